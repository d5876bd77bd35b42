// The operations of the variant records on the whole position: the records below the shell see
// only the fields of the position they work with (PlateBucklingPositionFields,
// LoadIntroductionPositionFields); these overloads fill those fields from the PositionRecord,
// call the record's operation and take changed fields back.
#pragma once

#include <cstdio>

#include "shell/position_operations.h"

// The plate-buckling section of the input file of record version `version`; files up to version 5
// also fill the stiffener groups, up to 8 the panel length, 2 to 5 the transverse stiffener.
// 0, or 1 on a read error (the fields read so far are kept).
int Read_Plate_Buckling_Parameters(FILE* stream, PositionRecord* record, int version);
// The "Parameter" block of the input protocol.
void Print_Plate_Buckling_Parameters(const PositionRecord* record, FILE* stream);
// Governing results of the variant checks back to their start values before a calculation.
void Clear_Plate_Buckling_Max_Utilisation(PositionRecord* record);
void Clear_Fatigue_Governing_Result(PositionRecord* record);

// Rib input of the load introduction checked and normalised (the full-height switch set); 0, or
// non-zero on a fault.
int Validate_Load_Introduction_Input(PositionRecord* record);
// Rib dimensions not given filled from the girder, and the user's values put back; always a pair.
void Apply_Default_Rib_Dimensions(PositionRecord* record);
void Restore_Rib_Dimensions(PositionRecord* record);
