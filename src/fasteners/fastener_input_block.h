// Fastener input block: the items through which a register page edits one FastenerRecord in
// place (kind, rivet or pin material, bolt size and property class or own values, key width,
// preload, fitted bolt, hole kind, countersinking, threaded hole), and the note on T-stubs with
// four bolts per row.
//
// State for the run: the block index of the page being built and, per block index (200), the
// size choice taken once from the record and then kept (written back on every build) until
// Reset_Fastener_Block_Choices.  The record is edited in dialog form (fastener_record.h: areas in
// cm², the preload in kN, a slot by its length).
#pragma once

#include <string>

#include "fasteners/fastener_record.h"

enum { FASTENER_BLOCKS_PER_RUN = 200 };

// Appends the block at (left, *y) and advances *y; returns y.  flags, a sum of: 1 no nut
// countersink, 2 no countersunk bolt (1 or 2: bolts only, no kind choice), 4 no slip-resistant
// option ("planmäßig vorgespannt"), 8 high-strength bolts only, 0x10 no key-width choice and no
// high-strength note, 0x20 no size line, 0x40 the elongation line of own strengths, 0x80 no
// fitted bolt, 0x100 hole kinds even without the kind choice, 0x200 no stainless classes.
// detailed: key width with its notes, fitted bolt, slip-resistant connection and preload.
int* Add_Fastener_Block_to_Register(FastenerRecord* record, int area, int left, int* y, int line_step,
                                   int small_step, int editable, int flags, int detailed);
// The first number of the record outside the range of the block's field that shows it
// (section_records/input_ranges.h), in the reader's words: "d = 120 mm (erlaubt: zwischen 5 und
// 100 mm (M5 bis M100))"; "" when all lie inside.  The record in the file's form (mm², N, the
// slot by its clearance); a value is held only where the block shows it for the record's kind and
// switches, and 0 (not given) is taken.  The thread engagement l_e is the caller's.
std::string Fastener_Value_Out_Of_Range(const FastenerRecord* record);
// Sets the index of the next block of the page; returns n.
int Set_Fastener_Block_Index(int n);
// The next builds take the size choices from the records again.
void Reset_Fastener_Block_Choices(void);
// The five-line note on T-stubs with four bolts per row in the colour at (left, *y); returns
// the new y.
int Add_Four_Bolt_Row_Note_to_Register(int area, int left, int* y, int line_step, int colour);
