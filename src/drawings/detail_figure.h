// Detail cross-section figure: the scaled cross-section of the detail in the print list - the
// girder with its longitudinal stiffeners and ineffective zones, the rib, the crane rail or the
// load-carrying member, the loads, the bolted end plate, dimension chains and labels, a stress
// diagram and the notch points - and, on request, the same drawing in the position's plot
// exchange file.
#pragma once

#include <cstdio>

#include "drawings/drawing_model.h"

// Draws the model into the print list; nothing without a stream.  dy, dz: offsets of the
// centroid from the girder's reference point (horizontal) and top (vertical), mm.  scale: the
// denominator n of 1:n; 0.001 or less chooses it for the paper width and height (cm).  plot:
// also write the plot file of the position (Get_Position_File_Names) and number the panels and
// stiffeners on the chains; the plot file of an earlier run is removed first, and one that
// cannot be created is named on standard error while the figure is drawn all the same.
// top_value, bottom_value: stress-diagram values at the web's top and bottom (drawn when one
// exceeds 0.001).  The scale denominator used goes into model->scale_used.
void Draw_Detail_Cross_Section_Figure(DrawingModel* model, double dy, double dz, FILE* stream, double scale,
                                      double width, double height, int plot, double top_value, double bottom_value);
