// Buckling coefficient k_F for patch loading after EN 1993-1-5 Figure 6.1 and 6.4 with its
// protocol lines.  No state.
#include "plate_buckling/patch_coefficient.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "nad/nad.h"
#include "platform/platform.h"
#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/formula_support.h"
#include "printlist/printlist.h"

namespace {

// The relation sign of a range condition; a violated one in bold red.
std::string Range_Sign(double a, double b, bool violated) {
    const char* sign = Get_Relation_Sign_LE(static_cast<float>(a), static_cast<float>(b));
    if (!violated) return sign;
    char text[80];
    std::snprintf(text, sizeof text, "%s╬H%s╬r%s"_cp, Get_Red_Colour_Code(), sign, Get_Colour_Off_Code());
    return text;
}

// The national rule for a web with a longitudinal stiffener near the loaded flange: F_cr from
// F_cr,1 of the whole web and F_cr,2 of the loaded sub-panel; returns the equivalent k_F.
double Combined_Coefficient(const PlateRecord* web, double k_F, double b1, double s_s, double t_f, FILE* stream,
                            int level) {
    double t_w = web->thickness, h_w = web->width, a = web->length;
    double sigma_E1 = Calc_Euler_Stress(web, h_w);
    double sigma_E2 = Calc_Euler_Stress(web, b1);
    double F_cr1 = k_F * sigma_E1 * t_w * h_w;
    double x = (s_s + 2.0 * t_f) / a;
    double k_F2 = (0.8 * x + 0.6) * std::pow(a / b1, 0.6 * x + 0.5);
    double F_cr2 = k_F2 * sigma_E2 * t_w * b1;
    double F_cr = F_cr1 + F_cr2 > 0.001 ? F_cr1 * F_cr2 / (F_cr1 + F_cr2) : 0.0;
    double reference = sigma_E1 * t_w * h_w;
    double k = reference > 0.001 ? F_cr / reference : 0.0;
    if (stream == nullptr || level <= 1) return k;
    const char* D = MultiplyDotText;
    Write_OLI_Line(stream, "%sk╬\\F,1╬r = k╬\\F╬r = %.2lf\n"_cp, LinePrefixText, k_F);
    char bearing[80], raised[80];
    if (t_f > 0.001) {
        std::snprintf(bearing, sizeof bearing, "(s╬\\s╬r+2%st╬\\f╬r)"_cp, D);
        std::snprintf(raised, sizeof raised, "(s╬\\s╬r╬/+2%s╬/t╬\\f╬r╬/)"_cp, D);
    } else {
        std::snprintf(bearing, sizeof bearing, "%s", "s╬\\s╬r"_cp);
        std::snprintf(raised, sizeof raised, "%s", "s╬\\s╬r"_cp);
    }
    Write_OLI_Line(stream, "%sk╬\\F,2╬r = (0.8%s%s/a+0.6)%s(a/b╬\\1╬r)╬/0.6%s╬/%s/a+0.5╬r = %.2lf\n"_cp, LinePrefixText,
                   D, bearing, D, D, raised, k_F2);
    Write_OLI_Line(stream, "%sF╬\\cr,1╬r = k╬\\F,1╬r%s╠╬\\E,1╬r%st╬\\w╬r%sh╬\\w╬r = %.1lf kN,  "_cp, LinePrefixText, D, D,
                   D, F_cr1 * 0.001);
    Write_Euler_Stress_Text(stream, "E,1", sigma_E1, h_w);
    Write_OLI_Line(stream, "\n");
    Write_OLI_Line(stream, "%sF╬\\cr,2╬r = k╬\\F,2╬r%s╠╬\\E,2╬r%st╬\\w╬r%sb╬\\1╬r = %.1lf kN,  "_cp, LinePrefixText, D, D,
                   D, F_cr2 * 0.001);
    Write_Euler_Stress_Text(stream, "E,2", sigma_E2, b1);
    Write_OLI_Line(stream, "\n");
    Write_OLI_Line(stream, "%sF╬\\cr╬r = F╬\\cr,1╬r%sF╬\\cr,2╬r / (F╬\\cr,1╬r+F╬\\cr,2╬r) = %.1lf kN\n"_cp, LinePrefixText,
                   D, F_cr * 0.001);
    Write_OLI_Line(stream, "%sBeulwert k╬\\F╬r = F╬\\cr╬r/(╠╬\\E╬r%st╬\\w╬r%sh╬\\w╬r) = %.2lf,  ╠╬\\E╬r = ╠╬\\E,1╬r\n"_cp,
                   LinePrefixText, D, D, k);
    return k;
}

}  // namespace

double Calc_Patch_Buckling_Coefficient(unsigned load_type, const PlateRecord* web, const BucklingStiffenerGroup* group,
                                       double b1, double b2, double s_s, double c, double t_f, FILE* stream,
                                       int level, int* stiffened) {
    if (stiffened != nullptr) *stiffened = 0;
    if (web == nullptr || web->length <= 0.001 || web->width <= 0.001 || web->thickness <= 0.001) {
        Report_Unusable_Panel(stream);
        return 0.0;
    }
    double t_w = web->thickness, h_w = web->width, a = web->length;
    bool detailed = stream != nullptr && level > 1;
    const char* D = MultiplyDotText;
    if (load_type >= 2) {
        // Figure 6.1, type (c): k_F = 2 + 6 (s_s + c)/h_w <= 6.
        double k_raw = 2.0 + 6.0 * (s_s + c) / h_w;
        double k = std::min(k_raw, 6.0);
        if (detailed) {
            Write_OLI_Line(stream, "%sBeulwert k╬\\F╬r = 2 + 6%s((s╬\\s╬r+c)/h╬\\w╬r)"_cp, LinePrefixText, D);
            if (k_raw > 6.0) Write_OLI_Line(stream, " = %.2lf > 6  ê  k╬\\F╬r"_cp, k_raw);
            Write_OLI_Line(stream, " = %.2lf  (Typ (c))\n", k);
        }
        return k;
    }
    // A web without transverse stiffeners comes with an infinite length: h_w/a = 0, the limit of
    // Figure 6.1 (type (a) 6, type (b) 3.5).
    const bool unbounded = !std::isfinite(a);
    double ratio = unbounded ? 0.0 : h_w / a;
    double k_F = (load_type == 0 ? 6.0 : 3.5) + 2.0 * ratio * ratio;
    if (detailed)
        Write_OLI_Line(stream, "%sBeulwert k╬\\F╬r = %.1lf + 2%s(h╬\\w╬r/a)² = %.2lf%s  (Typ (%s))\n"_cp, LinePrefixText,
                       load_type == 0 ? 6.0 : 3.5, D, k_F, unbounded ? " mit h╬\\w╬r/a = 0 (ohne Quersteifen)"_cp : "",
                       load_type == 0 ? "a" : "b");
    if (load_type == 1 || !Is_Stiffened_Group(group)) return k_F;

    double b1_a = b1 / a, b1_h = b1 / h_w;
    bool low = b1_a <= 0.051, high = b1_a >= 0.301, deep = b1_h >= 0.301;
    if (low || high || deep) {
        if (detailed) {
            Write_OLI_Line(stream,
                           "%sSteifen werden nicht berücksichtigt, da  0.05 %s  b╬\\1╬r/a = %.2lf  %s 0.3  bzw.  "_cp
                           "b╬\\1╬r/h╬\\w╬r = %.2lf  %s 0.3"_cp,
                           LinePrefixText, Range_Sign(0.05, b1_a, low).c_str(), b1_a,
                           Range_Sign(b1_a, 0.3, high).c_str(), b1_h, Range_Sign(b1_h, 0.3, deep).c_str());
            Write_OLI_Line(stream, ",  b╬\\1╬r = %.1lf mm\n"_cp, b1);
        }
        return k_F;
    }
    // 6.4(3): stiffener share of type (a).  The strip of 15 ε t_w on each side (9.1(2)) may take
    // the whole b1 towards the loaded flange, and the whole b2 where a single stiffener leaves it
    // running to the other flange; only towards a neighbouring stiffener is it held to half.
    const int edges = STIFFENER_EDGE_B1 | (group->count == 1 ? STIFFENER_EDGE_B2 : 0);
    double I_sl1 = Check_Stiffener_Minimum_Stiffness(web, 1, &group->stiffener, b1, b2, 0, stream, level, edges,
                                                     nullptr, Stiffener_Faces(group));
    double nu = web->material.nu;
    double gamma_1 = 12.0 * (1.0 - nu * nu) * I_sl1 / (h_w * t_w * t_w * t_w);
    double gamma_2 = 13.0 * std::pow(a / h_w, 3.0) + 210.0 * (0.3 - b1_a);
    double gamma_s = std::min(gamma_1, gamma_2);
    double k_sl = gamma_s > 0.0 ? (5.44 * b1_a - 0.21) * std::sqrt(gamma_s) : 0.0;
    if (detailed) {
        Write_OLI_Line(stream, "%sSteifenanteil k╬\\F,sl╬r = (5.44%sb╬\\1╬r/a−0.21)%s√└╬\\s╬r = %.2lf"_cp,
                       LinePrefixText, D, D, k_sl);
        if (k_sl < 0.001) Write_OLI_Line(stream, " < 0  ê  Steifen unwirksam"_cp);
        Write_OLI_Line(stream, ",  └╬\\s╬r = └╬\\s,%d╬r = %.2lf\n"_cp, gamma_1 <= gamma_2 ? 1 : 2, gamma_s);
        Write_OLI_Line(stream,
                       "%s  wobei └╬\\s,1╬r = 10.9%sI╬\\sl,1╬r/(h╬\\w╬r%st╬\\w╬r·) = %.2lf  %s  └╬\\s,2╬r = 13%s(a/h╬\\w╬r)· "_cp
                       "+ 210%s(0.3−b╬\\1╬r/a) = %.2lf,  I╬\\sl,1╬r = %.1lf cm╬/4╬r\n"_cp,
                       LinePrefixText, D, D, gamma_1,
                       Get_Relation_Sign_LE(static_cast<float>(gamma_1), static_cast<float>(gamma_2)), D, D, gamma_2,
                       I_sl1 * 0.0001);
    }
    if (k_sl <= 0.001) return k_F;
    if (detailed)
        Write_OLI_Line(stream, "%sBeulwert mit Steifenanteil k╬\\F╬r = %.2lf + %.2lf = %.2lf\n"_cp, LinePrefixText, k_F,
                       k_sl, k_F + k_sl);
    k_F += k_sl;
    if (Get_NAD_Set_Flags() != 0) k_F = Combined_Coefficient(web, k_F, b1, s_s, t_f, stream, level);
    if (stiffened != nullptr) *stiffened = 1;
    return k_F;
}
