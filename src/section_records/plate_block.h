// Plate block of the input pages: the number fields of a plate's thickness, width and length,
// optionally its steel grade with the modulus of elasticity, added to a view area.
//
// State: the caption mode (long, short or no captions), one for the run, and the choice entries
// of the steel-grade list, built on first use.
#pragma once

#include "section_records/plate_record.h"

// Flags of Add_Plate_Rows_to_Register.
enum {
    PLATE_BLOCK_GRADE = 0x01,      // steel grade choice
    PLATE_BLOCK_BETA_W = 0x02,     // with the grade: correlation factor of fillet welds
    PLATE_BLOCK_MODULUS = 0x04,    // with the grade: modulus of elasticity
    PLATE_BLOCK_LENGTH = 0x10,
    PLATE_BLOCK_WIDTH = 0x20,
    PLATE_BLOCK_THICKNESS = 0x40,
};

// Columns of a row from the block's x (c the caption column's width): caption at x + 8, symbol
// at x + c - 8, value at x + c + 12; owners that add rows beside a block use the same columns.
enum { PLATE_BLOCK_CAPTION_X = 8, PLATE_BLOCK_SYMBOL_DX = -8, PLATE_BLOCK_VALUE_DX = 12 };

// Caption mode: 0 long captions ("Blechdicke", ...), 1 short ("Dicke", ...), 2 none.  Returns
// the width of the caption column in pixels: 110, 80 or 30.
int Set_Plate_Rows_Caption_Mode(int mode);
int Get_Plate_Rows_Caption_Width(void);

// Adds one row per selected field at (x, *y): caption, symbol with the subscript text ("t",
// "b", "l" with index) and value in the columns above, the value ("%6.1f" mm;
// the modulus "%8.0f" N/mm²) and its unit; with PLATE_BLOCK_GRADE a choice of the 48 list
// grades on the plate's material.  active is the item-active flag of every field, caption the
// colour of the captions.  Each row advances *y by step.  Dimensions and the modulus are kept
// non-negative when entered.
void Add_Plate_Rows_to_Register(PlateRecord* plate, int area, int x, int* y, int step, int sub_step, int right_edge,
                                 int* active, int caption, int flags, const char* subscript);
