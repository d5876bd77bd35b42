// Verification of welds after EN 1993-1-8: the directional method (4.5.3.2: condition 1
// (sigma_perp² + 3 (tau_perp² + tau_par²))^1/2 <= f_u / (beta_w gamma_M2), condition 2
// |sigma_perp| <= 0.9 f_u / gamma_M2), the simplified method (4.5.3.3: F_w,Ed <= f_vw,d a), full-
// penetration butt welds (4.7.1) and plug welds, and the weld resistance check that validates,
// verifies by weld kind, sizes welds with packing plates and closes with the summary.
//
// Every operation takes (record, print list or null, protocol level, ...); the label fills the
// subscript of "U_w" ("w" or empty).  u_max of the record grows with every utilisation.
#pragma once

#include <cstdio>

#include "welds/weld_check_record.h"

// Fillet, slot and partially penetrated butt welds by the method of the record's option bits.
// Returns 1 on an error (forces not determinable: u_max 1000; negative or undeterminable
// strengths or design values; a strength of 0 under load), else 0.
int Verify_Fillet_Weld(WeldCheckRecord* record, FILE* stream, int level, const char* label);
// Butt welds: a full penetration (by the flag, or a throat that fills the plate) verified with
// F_w,Rd = t f_y / gamma_M0 of the weaker plate (4.7.1(1)), anything else by Verify_Fillet_Weld.  Throat and flag of the
// record are the same on return as on entry.
int Verify_Butt_Weld(WeldCheckRecord* record, FILE* stream, int level, const char* label);
// The entry point of every weld check: resets the results, validates (unless the record says
// skip), verifies by weld kind (both seams of a two-sided oblique fillet weld), determines the
// throat needed with packing plates and writes the closing summary when asked for.  On an error
// or a failed validation u_max is -1 and the result 1; otherwise the result is 0 and u_max the
// largest utilisation (0 when nothing was verified).  message_boxes goes to the validation.
int Check_Weld_Resistance(WeldCheckRecord* record, FILE* stream, int level, int message_boxes, const char* label);
// The line "maßgebend: <check> (U = <u_max>)" of the check that gave u_max when u_max exceeds
// 1 + tolerance; nothing otherwise, without a governing check or with forces not determinable.
void Write_Governing_Weld_Check(const WeldCheckRecord* record, FILE* stream);
// The condition other than the utilisation that failed the weld, with its values, as the end
// results name it (a static buffer, overwritten by the next call): a length statically
// ineffective ("wirksame Nahtlänge l_eff = 20.0 mm < max(30 mm; 6·a = 24.0 mm) = 30.0 mm
// (EN 1993-1-8 4.5.1(2))") or a throat below the one required beside a packing plate; "" when
// the weld did not fail for such a condition.
const char* Get_Weld_Failed_Condition(const WeldCheckRecord* record);
