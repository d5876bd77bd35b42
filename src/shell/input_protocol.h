// Input protocol of the position in the print list: the cross-section with its stiffeners, the
// transverse stiffeners, the rail, the check parameters and the loads; the prerequisites under
// which the checks of the variant hold; and the detail cross-section figure filled from the
// record.  Lengths in mm, the transverse-stiffener spacing, the wheel distances and x_e in cm,
// forces in kN.  No state.
#pragma once

#include <cstdio>

#include "drawings/drawings.h"
#include "shell/position_operations.h"

// Writes the input protocol (level 0 minimal, 1 standard, 2 detailed; additional: the switch
// "zusätzliche Informationen").  Nothing without a stream.
void Print_Input_Protocol(PositionRecord* record, FILE* stream, int level, int additional);
// Writes, below the steel grade, the material values that the checks use: f_y of each thickness
// range that a plate of the girder falls in (EN 1993-1-1 Table 3.1 for the grades of the list)
// with ε = (235/f_y)^½, E and G, and in plate buckling η of EN 1993-1-5 5.1(2) from the
// national-annex set.  Nothing without a stream or for aluminium.
void Print_Material_Values(const PositionRecord* record, FILE* stream);
// The number of lines that Print_Material_Values writes for the record (0 for aluminium).
int Count_Material_Value_Lines(const PositionRecord* record);
// Writes the prerequisites of the variant's checks; 1 when a line was written, else 0 (and 0
// without a stream).
int Print_Prerequisites(PositionRecord* record, FILE* stream);
// Fills the drawing model of the detail (girder, stiffener groups, rib, rail or load member,
// loads, notch points) from the record, as the print figure and the screen sketch of the input
// pages draw it; missing rib dimensions of a load introduction take their defaults.  0, or 1
// when a stiffener profile fails its check (the model is then incomplete); 1 for null pointers.
int Fill_Detail_Drawing_Model(PositionRecord* record, DrawingModel* model);
// Draws the detail cross-section figure of the record; returns the scale denominator used, 0
// when nothing was drawn (no stream, graphic switch off, section values not computable).
double Print_Detail_Figure(PositionRecord* record, FILE* stream);
