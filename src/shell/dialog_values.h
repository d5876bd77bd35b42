// Dialog values of the input pages: while the pages are shown, the position record holds a few
// values in the units of the dialogs (kN, cm) and some choices live in dialog variables of their
// own.  The conversion of the record into that form and back, and the step that runs after every
// change on a page: the dependent rail choices, the conversion back, the silent validation and
// the conversion forth again.
//
// State: DialogValuesInstance, one for the program; its transverse-load flag is taken from the
// record on the first conversion of the run only (Reset_Dialog_Values for tests).
#pragma once

#include "shell/position_operations.h"

struct DialogValues {
    PlateRecord plate;         // web panel of a buckling field, or the rib plate of the load introduction
    int form_a_index;          // rail size of a form-A rail (0..6)
    int form_f_index;          // rail size of a form-F rail (0..1)
    int weld_flag;             // rail on welds (connection above 0)
    int interrupted_flag;      // intermittent welds (above 1)
    int staggered_flag;        // staggered intermittent welds (above 2)
    int transverse_load_flag;  // "Querbelastung" of the fatigue variant
    int transverse_load_set;   // 1 once the flag was taken from the record
    double stiffener_counts[STIFFENER_GROUP_COUNT];
};

extern DialogValues DialogValuesInstance;

// Record (N, mm) to dialog form (kN, cm): dialog plate, unit factors, rail sizes, fastening flags
// (those of a floating rail's clamps left as they were),
// clamp bolts, transverse-load flag (fatigue variant, first call of the run), plate-buckling
// parameters, gamma_Mf settings, stiffener counts.
void Record_To_Dialog(PositionRecord* record);
// The reverse: the dialog plate into the girder (single buckling panel) or the rib profile (load
// introduction), units back, rail size and connection (0, clamps, for a floating rail), clamp bolts, F_z_Ed cleared in the fatigue
// variant without crane runway and transverse load, parameters, gamma_Mf, counts (value + 0.1, cut).
void Dialog_To_Record(PositionRecord* record);
// After a change on a page: the rail sizes of the other form following, the dialog values taken back, the
// girder and dialog plate matched, Check_Position_Input with message_flag (no print list), the
// damage-equivalence factors, and the record back in dialog form.  Returns the validation result.
int Apply_Input_Page_Values(PositionRecord* record, int message_flag);

// Back to the start of the run: dialog values zero, the transverse-load flag not yet taken.
void Reset_Dialog_Values(void);
