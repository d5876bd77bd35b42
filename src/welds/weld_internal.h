// Helpers shared by the weld verification files: the material basis of the strengths, the test
// whether a strength can be determined, the utilisation rule with its protocol line and the
// indentation of protocol blocks.
#pragma once

#include <cstdio>

#include "welds/weld_check_record.h"

// f_u and beta_w on which a weld's strength rests.
struct WeldMaterialBasis {
    double f_u;
    double beta_w;
};

// The German-annex flag of the active national-annex set (a missing record counts as 0).
bool Weld_German_Annex(void);
// f_u of a plate, replaced by f_u of the range up to 40 mm for plates above 40.001 mm under the
// German annex.
double Weld_Plate_Ultimate_Strength(const PlateRecord& plate);
// The weaker plate of the record: the plain f_u(t) compared, plate 2 only when plate 1's is
// strictly greater; then the substitution above 40 mm and that plate's beta_w.
WeldMaterialBasis Weld_Weaker_Plate(const WeldCheckRecord& record);
// gamma_M2 of the record's partial factors (0 without a set).
double Weld_Gamma_M2(const WeldCheckRecord& record);
// gamma_M0 of the record's partial factors for full-penetration butt welds; where the set has
// none (below 0.01, or no set), gamma_M0 of the active national-annex set (0 without one).
double Weld_Gamma_M0(const WeldCheckRecord& record);
// A strength f_u / (beta_w gamma_M2) exists only for gamma_M2 and beta_w of at least 0.01 and
// f_u above 0.001; needs_beta 0 leaves beta_w out (butt welds).
bool Weld_Strength_Determinable(double f_u, double beta_w, double gamma_M2, bool needs_beta);
// The red error line of an undeterminable strength (nothing without a stream).
void Write_Weld_Strength_Not_Determinable(FILE* stream, double f_u, double beta_w, double gamma_M2);

// The utilisation rule: u = design / resistance with 1 < u < 1.001 taken as 1.  With a stream it
// writes the line prefix, the comparison text (may be null; at every level), "U_label = u  sign  1"
// and, unless the record suppresses verdicts, the verdict, both judged by the record's tolerance
// as the job judges its result ("≤  1 + 5 % Toleranz  ok"); u_max takes u when greater and the
// check's name (a static text) then becomes the governing check.  Returns u.
double Write_Weld_Utilisation(WeldCheckRecord& record, double design, double resistance, FILE* stream, int level,
                              const char* label, const char* comparison, const char* check);
// u_max takes u when greater, the check's name with it.
void Raise_Weld_U_max(WeldCheckRecord& record, double u, const char* check);
// u with the tolerance of the rule above.
double Round_Weld_Utilisation(double u);
// The sign before the 1 of a utilisation line: by the record's tolerance (Get_Utilisation_Sign),
// the plain comparison of u with 1 when the record suppresses verdicts.
const char* Weld_Utilisation_Sign(const WeldCheckRecord& record, double u);

// Left indent of the print list raised (positive) or lowered by cm.
void Shift_Weld_Indent(double cm);
// A message box with the formatted text when message_boxes is set (at most 399 characters).
void Show_Weld_Message(int message_boxes, const char* format, ...) __attribute__((format(printf, 2, 3)));
// One number of a text record: true when it was read (and, for reals, is finite).
bool Read_Weld_Int(FILE* file, int* value);
bool Read_Weld_Finite(FILE* file, double* value);
