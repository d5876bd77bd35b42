// Basic weld component of a joint: one weld seam joining two plates, with an optional packing
// plate, the method (simplified or directional after EN 1993-1-8 4.5.3) and its partial factor
// gamma_M2.  The resistance comes from the weld check and is turned into the resistance of the
// component: per metre or in total, doubled for a two-sided fillet weld, or the two directional
// design strengths f1w,d and f2w,d.
//
// The record is a plain value.  Lengths in mm, strengths in N/mm², F_w,Rd in N (N/m without length).
#pragma once

#include <cstdio>

#include "section_records/section_records.h"
#include "welds/welds.h"

enum { WELD_COMPONENT_VERSION = 4 };

struct WeldComponentRecord {
    int standard_factors;  // 1: gamma_M2 from the national annex; 0: the user's
    double gamma_M2;
    WeldRecord weld;
    PlateRecord plate1;
    PlateRecord plate2;
    int packing_plate;     // fillet weld with a packing plate of thickness t_p
    double t_p;
    int one_sided;         // 0: two-sided seam
    int method;            // 0 simplified, otherwise directional
    double F_w_Rd;         // result: total in N, or per metre in N/m when the seam has no length
    double f1w_d;          // results of the directional method, N/mm²
    double f2w_d;
    int check_mode;        // handed to the weld check as its option 0x10; nothing is stored then
};

// Standard factors on, the weld initialised, both plates reset, everything else 0.  Nothing for null.
void Reset_Weld_Component(WeldComponentRecord* record);
// F_w,Rd back to 0.  Nothing for null.
void Clear_Weld_Component_Result(WeldComponentRecord* record);
// With standard factors, gamma_M2 from the active national-annex set (EN 1993).
void Refresh_Weld_Component_Factor(WeldComponentRecord* record);
// Reset, then the default fillet weld, plates of 13 and 20 mm in S235, two-sided, simplified
// method, gamma_M2 from the annex.  Nothing for null.
void Set_Weld_Component_Defaults(WeldComponentRecord* record);
// Resets the destination and copies every input field of the source; results stay as reset.
void Copy_Weld_Component(const WeldComponentRecord* source, WeldComponentRecord* destination);

// Constructive limits of the seam for the two plate thicknesses (print_all also prints the limits
// that are met) and the thickness and material of both plates ("Blech 1: ", "Blech 2: ").
// 1 on an error, else 0; 0 for null.
int Check_Weld_Component_Input(WeldComponentRecord* record, FILE* stream, int print_all, int message_flag);
// Resistance of the component from the weld check (stream and level go to it).  0 when the
// resistance was determined and every check passed, else non-zero.
int Calc_Weld_Component_Resistance(WeldComponentRecord* record, FILE* stream, int level);

// Text sub-record of version 4: factor and sides, the weld, both plates, the switches and a
// reserved profile block.  Write: 1 for a null argument or a failed write.  Read: 1 on a failure
// (a refused version, a short read, a real that is no finite number, a refused sub-record); a
// version of 0 or less reads nothing more.  Check mode and results are not stored.
int Write_Weld_Component(FILE* stream, const WeldComponentRecord* record);
int Read_Weld_Component(FILE* stream, WeldComponentRecord* record);
