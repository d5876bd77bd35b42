// Plate record: one plate of a joint or detail, a material with thickness, width and length.
// A round plate keeps its diameter in the width field.  One mask word tells the check and the
// print which dimensions the caller's plate has and whether its material belongs to it.
#pragma once

#include <cstdio>

#include "section_records/material_record.h"

enum {
    PLATE_RECORD_VERSION = 0,
    PLATE_MATERIAL = 0x01,        // the material belongs to the plate: check and print it
    PLATE_PRINT_BETA_W = 0x02,    // print beta_w with the material
    PLATE_PRINT_E = 0x04,         // print E with the material
    PLATE_HAS_LENGTH = 0x10,
    PLATE_HAS_WIDTH = 0x20,
    PLATE_HAS_THICKNESS = 0x40,
    PLATE_ROUND = 0x100,          // width and length stand for the diameter
    PLATE_CONCRETE = 0x200,       // print only: the material is a concrete
    PLATE_PRINT_RANGE = 0x400,    // print f_y with the thickness range it was taken for
};

struct PlateRecord {
    MaterialRecord material;
    double thickness;  // t, mm
    double width;      // b, mm; the diameter of a round plate
    double length;     // l, mm
};

// Resets the material (S235 constants) and the three dimensions to 0; returns 0.
int Reset_Plate_Record(PlateRecord* plate);
// Tests the dimensions that flags names against 0.1 mm and completes the material for the
// plate thickness (checked and reported with PLATE_MATERIAL, quietly otherwise).  A round
// plate gets its diameter as length.  Errors go to the print list and message boxes, each
// preceded by text (null: "").  1 when anything failed, else 0.  A material that has no
// strength for the plate thickness fails even when it does not belong to the plate.
int Check_Plate_Record(PlateRecord* plate, FILE* stream, int message_flag, int flags, const char* text);
// Resets the destination, then copies material and dimensions of the source (when not null).
void Copy_Plate_Record(const PlateRecord* source, PlateRecord* destination);
// 1 when both exist, the dimensions agree within 0.01 mm and the materials compare equal.
int Compare_Plate_Records(const PlateRecord* a, const PlateRecord* b);
// Table strengths end at 80 mm: a thickness above 80.1 mm switches the material to user values
// (message box with message_flag) and returns 1; above 80 up to 80.1 mm the thickness becomes
// 80 mm.  Materials with user values are never changed.  Returns 0 otherwise.
int Check_Plate_Thickness_Limit(PlateRecord* plate, const char* text, int message_flag);

// Text sub-record of version 0 (dimensions, then the material record); 1 on an error.  A
// dimension that is no finite number is a read error, as is any the material reader refuses.
int Write_Plate_Record(FILE* file, const PlateRecord* plate);
int Read_Plate_Record(FILE* file, PlateRecord* plate);

// Print-list line of the dimensions flags names, followed by the material or the concrete;
// nothing for a null stream, a null plate or a zero mask.
void Print_Plate_Record(const PlateRecord* plate, FILE* stream, int flags, int with_parameters, const char* index_text);
// "Betongüte " and the concrete lines of a material that holds a concrete (f_ck in f_y).
void Print_Concrete_Record(const MaterialRecord* material, FILE* stream, int with_parameters);
