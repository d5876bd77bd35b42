// Print-outs of welds: the one-paragraph description of a weld (kind, sidedness, throat, length,
// opening angle and the throat at the contact point of a penetrating fillet weld) and the input
// protocol of a welded plate connection (weld, plates, method and design loading).
#pragma once

#include <cstdio>

#include "welds/weld_check_record.h"
#include "welds/weld_record.h"

// Print modes of the weld description.
enum {
    WELD_PRINT_FULL = 0,        // heading with sidedness and the complementary angle
    WELD_PRINT_NO_HEADING = 1,  // without the heading of the kind
    WELD_PRINT_FULL_2 = 2,      // as 0
    WELD_PRINT_PLAIN = 3,       // heading without sidedness and complementary angle
};

// The description of the weld; side as in the weld check record (negative: no sidedness);
// packing_plate non-zero leaves out the penetration line.  Nothing with a null stream.
void Print_Weld_Description(const WeldRecord* weld, int side, int packing_plate, FILE* stream, int print_mode);
// The description for the weld components of joints: mode 1 prints fillet welds only, modes 2
// and 3 fillet and butt welds, any other mode every kind.  Returns the mode when it prints
// nothing (also with a null stream), else 0.  The two ints are not used.
int Print_Weld_Description_If_Applicable(const WeldRecord* weld, int side, int packing_plate, int unused,
                                         FILE* stream, int unused_2, int print_mode);
// The input protocol of a welded plate connection: "Verbindungsmittel", the plates (with their
// materials unless the job's material is shared), and in check mode the method and the design
// loading in the record's input form.  with_parameters adds the strengths of the materials.
void Print_Weld_Connection_Forces(const WeldCheckRecord* record, FILE* stream, int with_parameters);
