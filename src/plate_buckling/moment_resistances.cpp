// Flange and plastic moment resistances with their protocol lines.  No state.
#include "plate_buckling/moment_resistances.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "plate_buckling/formula_support.h"
#include "printlist/printlist.h"

double Calc_Flange_Moment_Resistance(const PlateRecord* flange_1, double A_f1, const PlateRecord* flange_2,
                                     double A_f2, double h_w, double gamma_M0, double N_Ed, FILE* stream, int level) {
    if (A_f1 < 0.001 || flange_1 == nullptr) A_f1 = 0.0;
    if (A_f2 < 0.001 || flange_2 == nullptr) A_f2 = 0.0;
    if (A_f1 == 0.0 && A_f2 == 0.0) return 0.0;
    if (gamma_M0 <= 0.001) {
        Report_Not_Determinable(stream);
        return 0.0;
    }
    double N_1 = A_f1 > 0.0 ? A_f1 * flange_1->material.f_y : 0.0;
    double N_2 = A_f2 > 0.0 ? A_f2 * flange_2->material.f_y : 0.0;
    double N_f = A_f1 > 0.0 && A_f2 > 0.0 ? std::min(N_1, N_2) : A_f1 > 0.0 ? N_1 : N_2;
    double t_f1 = flange_1 != nullptr ? flange_1->thickness : 0.0;
    double t_f2 = flange_2 != nullptr ? flange_2->thickness : 0.0;
    double M_f_k = N_f * (h_w + (t_f1 + t_f2) / 2.0);
    // EN 1993-1-5 5.4(2): an axial force of either sign takes its share of the flanges.
    bool axial = std::fabs(N_Ed) > 0.1;
    const double f_N_formula = axial && N_1 + N_2 > 0.001 ? 1.0 - gamma_M0 * std::fabs(N_Ed) / (N_1 + N_2) : 1.0;
    // An axial force beyond the flanges' own resistance leaves them no moment: f_N,f held at 0 (a
    // negative M_f,Rd would raise 1 - M_f,Rd/M_pl,Rd of 7.1(1) above 1).
    const double f_N = std::max(f_N_formula, 0.0);
    double M_f_Rd = f_N * M_f_k / gamma_M0;
    if (stream == nullptr || level < 1) return M_f_Rd;
    const char* D = MultiplyDotText;
    Write_OLI_Line(stream, "%sM╬\\f,Rd╬r = "_cp, LinePrefixText);
    if (axial) Write_OLI_Line(stream, "f╬\\N,f╬r%s"_cp, D);
    Write_OLI_Line(stream, "M╬\\f,k╬r/└╬\\M0╬r = %.1lf kNm"_cp, M_f_Rd * 1e-6);
    if (level == 1) {
        Write_OLI_Line(stream, ",  M╬\\f,k╬r = %.1lf kNm"_cp, M_f_k * 1e-6);
        if (axial) Write_OLI_Line(stream, ",  f╬\\N,f╬r = %.2lf"_cp, f_N);
    } else {
        Write_OLI_Line(stream, "\n");
        Write_OLI_Line(stream,
                       "%s  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/2)%sf╬\\y╬r = %.1lf kNm"_cp,
                       LinePrefixText, D, D, M_f_k * 1e-6);
        Write_OLI_Line(stream, ",  t╬\\f1╬r = %.1lf mm,  t╬\\f2╬r = %.1lf mm\n"_cp, t_f1, t_f2);
        if (axial)
            Write_OLI_Line(stream,
                           "%s  N╬\\Ed╬r = %.1lf kN (%s):  f╬\\N,f╬r = 1 − |N╬\\Ed╬r|/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = %.3lf"_cp,
                           LinePrefixText, Printed_Axial_Force(N_Ed) * 1e-3, Axial_Force_Kind(N_Ed), D, f_N_formula);
        if (f_N_formula < 0.0) Write_OLI_Line(stream, " < 0  ê  f╬\\N,f╬r = 0 (Flansche durch N╬\\Ed╬r ausgeschöpft)"_cp);
    }
    Write_OLI_Line(stream, "\n");
    return M_f_Rd;
}

double Calc_Plastic_Moment_Resistance(const ProfileRecord* profile, double h_w, double gamma_M0, double N_Ed,
                                      FILE* stream, int level) {
    if (profile == nullptr || h_w <= 0.001 || gamma_M0 <= 0.001) return 0.0;
    const ProfileRecord& p = *profile;
    double f_y = p.material.f_y;
    // EN 1993-1-1 6.2.9.1(4), (5) reduce M_pl for an axial force of either sign.
    bool axial = std::fabs(N_Ed) > 0.1;
    double f_N = 1.0, f_N_formula = 1.0, N_pl = 0.0, N_c_lim = 0.0, n = 0.0, a = 0.0;
    bool reduced = false;
    if (axial) {
        N_pl = p.A * f_y / gamma_M0;
        N_c_lim = std::min(0.25 * N_pl, 0.5 * h_w * p.t_w * f_y / gamma_M0);
        if (std::fabs(N_Ed) > N_c_lim + 0.001) {
            reduced = true;
            // Without an axial resistance (A or f_y zero) nothing of W_pl remains.
            n = N_pl > 0.001 ? std::fabs(N_Ed) / N_pl : 1.0;
            a = p.A > 0.001 ? std::min((p.A - p.b_fo * p.t_fo - p.b_fu * p.t_fu) / p.A, 0.5) : 0.5;
            f_N_formula = (1.0 - n) / (1.0 - 0.5 * a);
            f_N = std::clamp(f_N_formula, 0.0, 1.0);
        }
    }
    double M_pl = f_N * p.W_pl_y * f_y / gamma_M0;
    if (stream == nullptr || level < 1) return M_pl;
    const char* D = MultiplyDotText;
    Write_OLI_Line(stream, "%sM╬\\pl,Rd╬r = "_cp, LinePrefixText);
    if (axial) Write_OLI_Line(stream, "f╬\\N,pl╬r%s"_cp, D);
    Write_OLI_Line(stream, "W╬\\pl╬r%sf╬\\y╬r/└╬\\M0╬r = %.1lf kNm"_cp, D, M_pl * 1e-6);
    // One f_y for the whole section, that of its thickest plate: the smallest strength of its
    // plates where web and flanges differ, on the safe side for the interaction of 7.1.
    const double f_web = Get_Profile_Plate_Yield_Strength(&p, p.t_w);
    if (f_web > 0.001 && std::fabs(f_web - f_y) > 0.001)
        Write_OLI_Line(stream, ",  f╬\\y╬r = %.0lf N/mm² (kleinste der Bleche)"_cp, f_y);
    if (level == 1) {
        if (axial) Write_OLI_Line(stream, ",  f╬\\N,pl╬r = %.2lf"_cp, f_N);
    } else {
        Write_OLI_Line(stream, ",  W╬\\pl╬r = %.1lf cm·"_cp, p.W_pl_y * 0.001);
        if (axial) {
            Write_OLI_Line(stream, "\n");
            Write_OLI_Line(stream, "%s  mit N╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, LinePrefixText, D,
                           N_pl * 0.001);
            Write_OLI_Line(stream,
                           ",  N╬\\c,lim╬r = min(0.25%sN╬\\pl,Rd╬r,0.5%sh╬\\w╬r%st╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN\n"_cp,
                           D, D, D, D, N_c_lim * 0.001);
            if (reduced) {
                // The formula's own value, then the bound it is held at: below 0 where |N_Ed|
                // exceeds N_pl,Rd, above 1 just beyond N_c,lim of a section whose web h_w t_w is
                // less than A - 2 b t_f.
                Write_OLI_Line(stream, "%s  |N╬\\Ed╬r| > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1−n)/(1−0.5%sa) = %.3lf"_cp, LinePrefixText,
                               D, f_N_formula);
                if (f_N_formula < 0.0)
                    Write_OLI_Line(stream, " < 0  ê  f╬\\N,pl╬r = 0 (Querschnitt durch N╬\\Ed╬r ausgeschöpft)"_cp);
                else if (f_N_formula > 1.0)
                    Write_OLI_Line(stream, "  >  1  ê  f╬\\N,pl╬r = 1"_cp);
                else
                    Write_OLI_Line(stream, "  %s  1", Get_Relation_Sign_LE(static_cast<float>(f_N), 1.0f));
                Write_OLI_Line(stream, ",  n = |N╬\\Ed╬r|/N╬\\pl,Rd╬r = %.3lf,  a = (A−2%sb%st╬\\f╬r)/A = %.3lf ¾ 0.5\n"_cp,
                               n, D, D, a);
            } else {
                Write_OLI_Line(stream, "%s  |N╬\\Ed╬r| ¾ N╬\\c,lim╬r:  f╬\\N,pl╬r = 1\n"_cp, LinePrefixText);
            }
        }
    }
    Write_OLI_Line(stream, "\n");
    return M_pl;
}
