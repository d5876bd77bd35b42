// Input blocks of the crane-runway pages (fatigue and load-introduction variants): the loads,
// wheel position, rail and its fastening; the damage-equivalence factors; the choice of the
// load-introduction checks.  Each block adds its items to the view area from (x, *y) downwards
// (line step, half step, width of the area) and leaves the new y in *y; with enabled 0 every item
// is grey.  The blocks keep no state: every build reads the record (in dialog units: kN, cm) and
// the dialog values, and fields that a choice makes meaningless are set to 0 at the build.
//
// State: the choice lists, built once per run by Init_Input_Choice_Lists.
#pragma once

#include "shell/position_operations.h"
#include "toolkit/toolkit.h"

// The choice lists of the blocks (rail kind, form A and F sizes, crane class, hoisting class, rail
// wear, load carrier, flange, wheel-load position).
enum InputChoiceList {
    CHOICE_RAIL_KIND,
    CHOICE_FORM_A_SIZE,
    CHOICE_FORM_F_SIZE,
    CHOICE_CRANE_CLASS,
    CHOICE_HOISTING_CLASS,
    CHOICE_RAIL_WEAR,
    CHOICE_LOAD_CARRIER,
    CHOICE_FLANGE,
    CHOICE_WHEEL_LOAD_POSITION,
    INPUT_CHOICE_LISTS
};

// Fills the lists on the first call of the run (the entries in the black text colour); later calls
// do nothing.
void Init_Input_Choice_Lists(int enabled);
// The entries of a list and their count.
const ViewAreaChoiceEntry* Get_Input_Choice_List(int list, int* count);

void Build_Crane_Runway_Load_Input(PositionRecord* record, int area, int x, int* y, int line_step, int half_step,
                                   int width, int enabled);
void Build_Fatigue_Factor_Input(PositionRecord* record, int area, int x, int* y, int line_step, int half_step,
                                int width, int enabled);
void Build_Load_Introduction_Check_Input(PositionRecord* record, int area, int x, int* y, int line_step,
                                         int half_step, int width, int enabled);

// The profile and plate blocks of the section records in the rows of these blocks: they start on
// the line *y and leave *y on their last line, as every row here does; small_step spaces their
// radio buttons.  types: the allowed profile
// types; field_flags and index: the plate's rows and the subscript of their symbols.
void Build_Profile_Block(ProfileRecord* profile, int area, int x, int* y, int line_step, int small_step, int enabled,
                         const int* types, int type_count);
void Build_Plate_Block(PlateRecord* plate, int area, int x, int* y, int line_step, int small_step, int enabled,
                       int field_flags, const char* index);
// The fastener block of the rail's clamp bolts (flags of the fastener block); *y is left on the
// next free line, below the notes of the block.
void Build_Fastener_Block(FastenerRecord* fastener, int area, int x, int* y, int line_step, int enabled, int flags);

// Hands the blocks above and the drawing model of the detail down to the pages of the crane-runway
// variants (crane_runway/input_pages.h); the interactive start calls it once.
void Register_Input_Page_Services(void);
