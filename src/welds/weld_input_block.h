// Weld input block: the items through which a register page edits one WeldRecord in place
// (kind, penetration, hole, length, throat, penetration depth, opening angle), the value
// callbacks of its fields and the hooks that the weld page runs around editing.
//
// The block holds no state; the page is rebuilt after every change.
#pragma once

#include <cstdint>
#include <string>

#include "welds/weld_record.h"

// Appends the block at (left, *y) and advances *y; returns y.  flags 0: the full form (every
// kind, penetration depth, "voll ausgeführt"); negative: the compact form (the field at left,
// no captions), otherwise as flags 1; other values restrict the form: 8 partially penetrated
// butt welds only, 1/4/8 no length, 2/0x20 the opening angle (0x20 right angles only), 4/0x20
// no thickness line of a fully penetrated butt weld, none of 2/4/8/0x20 fillet welds only.
// subscript (or null) is appended to the symbols a, e, d, l and the angle.
int* Add_Weld_Block_to_Register(WeldRecord* record, int area, int left, int* y, int line_step, int small_step,
                                int editable, int flags, const char* subscript);
// The first number of the record outside the range of the full block's field that shows it
// (section_records/input_ranges.h), in the reader's words: "l_w = 20000 mm (erlaubt: zwischen 0
// und 10000 mm)"; "" when all lie inside.  A value is held only where the block shows it for the
// weld's kind, and 0 (not given) is taken.  The opening angle is not held: the block corrects it
// to its kind's angles, and so do the checks.
std::string Weld_Value_Out_Of_Range(const WeldRecord* record);
// Runs after the record has been converted to dialog form; nothing to do.
void Prepare_Weld_Block(void);
// The constructive limits of the weld without plates, print list or message (the result of
// Check_Weld_Constructive_Limits; 0 for a null record).
int Check_Weld_Record_Quiet(WeldRecord* record);

// Corrections of an edited value, each returning its argument (null stays null):
// a butt weld's opening angle below 0.1 or above 179 degrees becomes 0 (a butt joint in line);
double* Clamp_Butt_Weld_Angle(double* value);
// below 0.1 becomes 0, every other value 90;
double* Snap_Weld_Angle_Right(double* value);
// a fillet weld's opening angle below 0.1 becomes 0, others are held within 60 .. 120 degrees
// (EN 1993-1-8 4.3.2.1(1)).
double* Clamp_Fillet_Weld_Angle(double* value);
