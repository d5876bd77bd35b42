// Shear buckling of a girder web after EN 1993-1-5 section 5 and Annex A.3 with its protocol
// lines.  No state.
#include "plate_buckling/shear_buckling.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/eigen/alpha_cr_tool.h"
#include "plate_buckling/formula_support.h"
#include "plate_buckling/moment_resistances.h"
#include "plate_buckling/reduction_factors.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

namespace {

const double kSqrt3 = 1.7320508075688772;

void Shift_Indent(double cm) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + cm); }

bool Usable_Web(const PlateRecord* web) {
    return web != nullptr && web->thickness > 0.001 && web->width > 0.001 && web->length > 0.001;
}

// One flange's values of EN 1993-1-5 5.4(1).
struct FlangeShare {
    double t_f, b_f, limit, c, N_f, f_y;
};

// per_web > 0: the flange's share of one web of two, t_w and the flange on each side of it up
// to 15 ε t_f, worked out by the caller from the flange that exists there.
FlangeShare Flange_Values(const PlateRecord* flange, double area, double t_w, double h_w, double a, double f_yw,
                          double per_web) {
    FlangeShare s{};
    if (flange == nullptr || area < 0.001) return s;
    s.t_f = flange->thickness;
    s.f_y = flange->material.f_y;
    double eps = Calc_Epsilon_Factor(s.f_y, 0.0, nullptr);
    s.limit = t_w + 30.0 * eps * s.t_f;
    s.b_f = per_web > 0.001 ? per_web : std::min(flange->width, s.limit);
    s.c = a * (0.25 + 1.6 * s.b_f * s.t_f * s.t_f * s.f_y / (t_w * h_w * h_w * f_yw));
    s.N_f = s.b_f * s.t_f * s.f_y;
    return s;
}

// k_τ of Calc_Shear_Buckling_Coefficient; depth is the index of the panel depth in the printed
// formulas ("w" for the whole web, "wi" for a sub-panel between longitudinal stiffeners).  With
// stiffness_shown the stiffeners' minimum stiffness (and their co-acting width) is not printed:
// the requirement check of the same panel printed it just before.
double Shear_Coefficient(const PlateRecord* web, const BucklingStiffenerGroup* group, double b1, double b2,
                         int use_group_count, FILE* stream, int level, const char* depth,
                         bool stiffness_shown = false) {
    if (!Usable_Web(web)) return 0.0;
    double t = web->thickness, h_w = web->width, a = web->length;
    double alpha = a / h_w;
    bool print = stream != nullptr && level >= 1;
    if (stream != nullptr && level >= 2)
        Write_OLI_Line(stream, "%s╬SEC 3-1-5, Anhang A.3 (Schubbeulwert):\n"_cp, LinePrefixText);
    bool stiffened = Is_Stiffened_Group(group);
    bool long_panel = alpha > 1.001;
    double base = long_panel ? 5.34 + 4.0 / (alpha * alpha) : 4.0 + 5.34 / (alpha * alpha);
    const char* D = MultiplyDotText;
    if (!stiffened) {
        if (print) {
            Write_OLI_Line(stream, "%sSchubbeulwert für a/h╬\\%s╬r = %.2lf %s 1:  k╬\\Í╬r = "_cp, LinePrefixText, depth,
                           alpha, long_panel ? ">" : "¾"_cp);
            if (long_panel)
                Write_OLI_Line(stream, "5.34 + 4/(a/h╬\\%s╬r)² = %.2lf"_cp, depth, base);
            else
                Write_OLI_Line(stream, "4 + 5.34/(a/h╬\\%s╬r)² = %.2lf"_cp, depth, base);
            if (level >= 2) Write_OLI_Line(stream, ",  a = %.1lf mm,  h╬\\%s╬r = %.1lf mm"_cp, a, depth, h_w);
            Write_OLI_Line(stream, "\n");
        }
        return base;
    }
    int count = use_group_count ? group->count : 1;
    // I_sl of A.3 is that of each stiffener with the plate strip of 15 ε t on each side (Figure
    // 5.3, 9.1(2)), summed over the stiffeners: a side with a flange beyond its sub-panel has the
    // whole sub-panel available, a side towards a neighbouring stiffener only half of it.  A
    // single stiffener has flanges on both sides; of several, the outer ones each on one side,
    // and each stiffener takes its own strip from the sub-panels of the group.  The plate
    // strips are geometry: neither the model chosen for σ_cr,p (the equivalent orthotropic plate
    // of A.1, which spreads the whole plate over the stiffeners) nor the stresses change them.
    // With A.1's half sub-panels on each side k_τ took the strips of the stiffener next to the
    // more compressed edge, b_1 reaching to the plate's edge once its neighbour left the
    // compression zone (A.2.2): k_τ = 41.56, then 43.32 for three angles 103 × 37 × 8 on a web
    // 2502 × 6, a = 4334, where the strips of 15 ε t give 33.58 (τ_cr 20 % too high).
    int edges = group->count == 1 ? STIFFENER_EDGE_B1 | STIFFENER_EDGE_B2 : 0;
    double subpanels[BUCKLING_GROUP_MAX_PANELS];
    // (A group without positions keeps the strips of the sub-panels b1, b2 handed over.)
    bool several = count > 1 && Calc_Group_Subpanel_Widths(group, h_w, t, subpanels) == count;
    for (int i = 0; several && i <= count; ++i) several = subpanels[i] > 0.001;
    double I_sl = Check_Stiffener_Minimum_Stiffness(web, count, &group->stiffener, b1, b2, 0,
                                                    stiffness_shown ? nullptr : stream, level, edges,
                                                    several ? subpanels : nullptr, Stiffener_Faces(group));
    double s = I_sl / (t * t * t * h_w);
    if (count <= 2 && alpha < 2.999) {
        // A.3(3): one or two stiffeners, α < 3.
        double k = 4.1 + (6.3 + 0.18 * s) / (alpha * alpha) + 2.2 * std::cbrt(s);
        if (print) {
            Write_OLI_Line(stream, "%sSchubbeulwert für a/h╬\\w╬r = %.2lf < 3:  k╬\\Í╬r"_cp, LinePrefixText, alpha);
            Write_OLI_Line(stream,
                           " = 4.1 + (6.3+0.18%sI╬\\sl╬r/(h╬\\w╬r%st╬\\w╬r·))/(a/h╬\\w╬r)² + "_cp
                           "2.2%s(I╬\\sl╬r/(h╬\\w╬r%st╬\\w╬r·))╬/1/3╬r = %.2lf"_cp,
                           D, D, D, D, k);
            if (level >= 2)
                Write_OLI_Line(stream, ",\n%s  a = %.1lf mm,  h╬\\w╬r = %.1lf mm,  %sI╬\\sl╬r = %.1lf cm╬/4╬r"_cp,
                               LinePrefixText, a, h_w, "", I_sl * 0.0001);
            Write_OLI_Line(stream, "\n");
        }
        return k;
    }
    // A.3(2): k_τ,sl = 9 (h_w/a)² (I_sl/(t³ h_w))^¾, not below (2.1/t) (I_sl/h_w)^⅓.
    double k_sl = std::max(9.0 * std::pow(std::max(s, 0.0), 0.75) / (alpha * alpha),
                           2.1 / t * std::cbrt(std::max(I_sl, 0.0) / h_w));
    double k = base + k_sl;
    if (print) {
        Write_OLI_Line(stream, "%sSchubbeulwert für a/h╬\\w╬r = %.2lf %s 1:  k╬\\Í╬r%s + k╬\\Í,sl╬r = %.2lf"_cp,
                       LinePrefixText, alpha, long_panel ? ">" : "¾"_cp,
                       long_panel ? " = 5.34 + 4/(a/h╬\\w╬r)²"_cp : " = 4 + 5.34/(a/h╬\\w╬r)²"_cp, k);
        if (level >= 2) Write_OLI_Line(stream, ",  a = %.1lf mm,  h╬\\w╬r = %.1lf mm"_cp, a, h_w);
        Write_OLI_Line(stream, "\n%s  mit k╬\\Í,sl╬r = 9/(a/h╬\\w╬r)²%s((I╬\\sl╬r/(h╬\\w╬r%st╬\\w╬r·))·)╬/1/4╬r = %.2lf"_cp,
                       LinePrefixText, D, D, k_sl);
        if (level >= 2) Write_OLI_Line(stream, ",  %sI╬\\sl╬r = %.2lf cm╬/4╬r"_cp, "", I_sl * 0.0001);
        Write_OLI_Line(stream, "\n");
    }
    return k;
}

// τ_cr of Calc_Shear_Critical_Stress with the depth index of Shear_Coefficient.
double Shear_Critical_Stress(const PlateRecord* web, const BucklingStiffenerGroup* group, double b1, double b2,
                             FILE* stream, int level, const char* depth, bool stiffness_shown = false) {
    if (!Usable_Web(web)) return 0.0;
    double k = Shear_Coefficient(web, group, b1, b2, 1, stream, level, depth, stiffness_shown);
    double sigma_E = Calc_Euler_Stress(web, web->width);
    double tau_cr = k * sigma_E;
    if (stream != nullptr && level >= 1) {
        Write_OLI_Line(stream, "%skritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r%s╠╬\\E╬r = %.1lf N/mm²"_cp,
                       LinePrefixText, MultiplyDotText, tau_cr);
        if (level == 1) {
            Write_OLI_Line(stream, ",  ╠╬\\E╬r = %.1lf N/mm²"_cp, sigma_E);
        } else {
            Write_OLI_Line(stream, ",  ");
            Write_Euler_Stress_Text(stream, "E", sigma_E, web->width);
        }
        Write_OLI_Line(stream, "\n");
    }
    return tau_cr;
}

}  // namespace

double Calc_Shear_Buckling_Coefficient(const PlateRecord* web, const BucklingStiffenerGroup* group, double b1,
                                       double b2, int use_group_count, int /*plate_width_rule*/, FILE* stream,
                                       int level) {
    return Shear_Coefficient(web, group, b1, b2, use_group_count, stream, level, "w");
}

double Calc_Shear_Critical_Stress(const PlateRecord* web, const BucklingStiffenerGroup* group, double b1, double b2,
                                  int /*plate_width_rule*/, FILE* stream, int level) {
    return Shear_Critical_Stress(web, group, b1, b2, stream, level, "w");
}

int Check_Shear_Buckling_Required(const PlateRecord* web, const BucklingStiffenerGroup* group, double b1, double b2,
                                  int use_group_count, int plate_width_rule, FILE* stream, int level,
                                  const char* subscript) {
    if (web == nullptr || web->thickness <= 0.001) {
        Report_Unusable_Panel(stream);
        return 1;
    }
    if (subscript == nullptr) subscript = "";
    double eta = Get_Shear_Buckling_Eta(&web->material, web->material.f_y);
    double eps = Calc_Epsilon_Factor(web->material.f_y, 0.0, nullptr);
    bool stiffened = Is_Stiffened_Group(group);
    double limit = 72.0 * eps / eta;
    if (stiffened) {
        double k = Calc_Shear_Buckling_Coefficient(web, group, b1, b2, use_group_count, plate_width_rule, stream, level);
        limit = 31.0 * eps * std::sqrt(std::max(k, 0.0)) / eta;
    }
    double ratio = web->width / web->thickness;
    bool required = ratio > limit + 0.001;
    if (stream != nullptr) {
        const char* D = MultiplyDotText;
        Write_OLI_Line(stream, "%s", LinePrefixText);
        if (level >= 1) Write_OLI_Line(stream, "Schubbeulen: ");
        Write_OLI_Line(stream, "h╬\\%s╬r/t╬\\w╬r = %.2lf"_cp, subscript, ratio);
        // A slender web only asks for the shear-buckling check that follows: no failure, no red.
        if (required)
            Write_OLI_Line(stream, " > ");
        else
            Write_OLI_Line(stream, " ¾ "_cp);
        if (stiffened)
            Write_OLI_Line(stream, "31%s¥%s√k╬\\Í╬r/┴ = %.2lf"_cp, D, D, limit);
        else
            Write_OLI_Line(stream, "72%s¥/┴ = %.2lf"_cp, D, limit);
        if (level >= 2)
            Write_OLI_Line(stream, ",  h╬\\%s╬r = %.1lf mm,  t╬\\w╬r = %.1lf mm"_cp, subscript, web->width,
                           web->thickness);
        if (required)
            Write_OLI_Line(stream, "  ê  genauer Nachweis"_cp);
        else
            Write_OLI_Line(stream, "  %s", Get_Verdict_Ok());
        Write_OLI_Line(stream, "\n");
    }
    return required;
}

double Calc_Shear_Buckling_Resistance(ShearBucklingRecord* record, FILE* stream, int level) {
    if (record == nullptr) return 0.0;
    record->V_bw_Rd_out = 0.0;
    const PlateRecord* web = record->web;
    double h_w = record->h_w, gamma_M1 = record->gamma_M1;
    if (!Usable_Web(web) || h_w <= 0.001 || gamma_M1 <= 0.001 || web->material.f_y <= 0.001) {
        Report_Unusable_Panel(stream);
        return 0.0;
    }
    double t_w = web->thickness, a = web->length, f_yw = web->material.f_y;
    // A sub-panel between longitudinal stiffeners gives only λ_w (EN 1993-1-5 5.3(5)); V_bw,Rd
    // of 5.2 takes the whole web depth h_w.  The print names the sub-panel's depth h_wi.
    bool sub_panel = record->sub_panel != 0;
    bool print = stream != nullptr && level >= 1;
    bool detailed = stream != nullptr && level >= 2;
    const char* D = MultiplyDotText;
    double V_bf = 0.0;
    bool own_strengths = false;  // a flange's f_yf differs from the web's f_yw
    bool flange_part = record->A_f1 > 0.001 || record->A_f2 > 0.001;
    if (flange_part) {
        if (print) {
            Write_OLI_Line(stream, "%sBeitrag der Flansche:\n", LinePrefixText);
            Shift_Indent(0.3);
            Write_OLI_Line(stream, "%saufnehmbares Moment ", LinePrefixText);
            if (detailed) {
                Write_OLI_Line(stream, "alleine der wirksamen Flächen der Flansche:\n"_cp);
                Shift_Indent(0.3);
            }
        }
        double M_f_Rd = Calc_Flange_Moment_Resistance(record->flange_1, record->A_f1, record->flange_2, record->A_f2,
                                                      h_w, record->gamma_M0, record->N_Ed, stream, level);
        double M_Ed = std::fabs(record->M_Ed);
        if (M_Ed > M_f_Rd - 0.001) {
            if (print)
                Write_OLI_Line(stream,
                               "%s|M╬\\Ed╬r| ‗ M╬\\f,Rd╬r:  Flansche voll ausgenutzt, Beanspruchbarkeit V╬\\bf,Rd╬r = 0\n"_cp,
                               LinePrefixText);
        } else {
            if (stream != nullptr) {
                double position = level <= 1 ? 9.0 : 12.0;
                Set_OLI_Tab_Stops(2, nullptr, &position, 1);
            }
            if (print)
                Write_OLI_Line(stream, "%s|M╬\\Ed╬r| = %.2lf kNm < M╬\\f,Rd╬r = %.2lf kNm:\n"_cp, LinePrefixText, M_Ed * 1e-6,
                               M_f_Rd * 1e-6);
            const bool per_web = record->web_count > 1 &&
                                 (record->web_flange_width_1 > 0.001 || record->web_flange_width_2 > 0.001);
            FlangeShare f[2] = {
                Flange_Values(record->flange_1, record->A_f1, t_w, h_w, a, f_yw, record->web_flange_width_1),
                Flange_Values(record->flange_2, record->A_f2, t_w, h_w, a, f_yw, record->web_flange_width_2)};
            // Flanges and web of their own yield strengths (each plate of its own thickness): the
            // formulas name f_yf and f_yw where they differ.
            for (const FlangeShare& share : f)
                if (share.c > 0.001 && std::fabs(share.f_y - f_yw) > 0.001) own_strengths = true;
            for (int i = 0; i < 2 && print; ++i) {
                if (per_web) {  // the flange that exists beside each web, up to 15 ε t_f on each side
                    Write_OLI_Line(stream,
                                   "%sFlansch %d: ╬tt╬\\f╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm je Steg (t╬\\w╬r + vorhandener "_cp
                                   "Flansch je Seite ¾ 15%st╬\\f╬r%s¥),  a = %.1lf mm\n"_cp,
                                   LinePrefixText, i + 1, f[i].t_f, f[i].b_f, D, D, a);
                } else {
                    Write_OLI_Line(stream,
                                   "%sFlansch %d: ╬tt╬\\f╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm ¾ t╬\\w╬r+2%s15%st╬\\f╬r%s¥ = "_cp
                                   "%.1lf mm,  a = %.1lf mm\n"_cp,
                                   LinePrefixText, i + 1, f[i].t_f, f[i].b_f, D, D, D, f[i].limit, a);
                }
                if (own_strengths)
                    Write_OLI_Line(stream,
                                   "%s           ╬tc = a%s(0.25+(1.6%sb╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(t╬\\w╬r%sh╬\\w╬r²%sf╬\\yw╬r)) = "_cp
                                   "%.1lf mm,  f╬\\yf╬r = %.0lf N/mm²\n"_cp,
                                   LinePrefixText, D, D, D, D, D, D, f[i].c, f[i].f_y);
                else
                    Write_OLI_Line(stream,
                                   "%s           ╬tc = a%s(0.25+(1.6%sb╬\\f╬r%st╬\\f╬r²%sf╬\\y╬r)/(t╬\\w╬r%sh╬\\w╬r²%sf╬\\y╬r)) = "_cp
                                   "%.1lf mm\n"_cp,
                                   LinePrefixText, D, D, D, D, D, D, f[i].c);
            }
            // EN 1993-1-5 5.4(1): b_f and t_f of the flange with the least axial resistance.  Two
            // flanges of the same resistance (480 × 25 and 300 × 40) leave the choice open: the
            // smaller V_bf,Rd, whichever flange is named first (the girder turned upside down
            // otherwise took the other).
            double ratio = M_Ed / M_f_Rd;
            auto flange_V_bf = [&](const FlangeShare& s) {
                return s.c > 0.001 ? s.b_f * s.t_f * s.t_f * s.f_y / (s.c * gamma_M1) * (1.0 - ratio * ratio) : 0.0;
            };
            const bool same_resistance = std::fabs(f[0].N_f - f[1].N_f) <= 0.001;
            int g = f[0].N_f > f[1].N_f ? 1 : 0;
            if (same_resistance && flange_V_bf(f[1]) < flange_V_bf(f[0])) g = 1;
            V_bf = flange_V_bf(f[g]);
            if (print) {
                Write_OLI_Line(stream,
                               "%sBeanspruchbarkeit V╬\\bf,Rd╬r = (b╬\\f╬r%st╬\\f╬r²%sf╬\\y%s╬r)/(c%s└╬\\M1╬r)%s"_cp
                               "(1−(M╬\\Ed╬r/M╬\\f,Rd╬r)²) = %.2lf kN"_cp,
                               LinePrefixText, D, D, own_strengths ? "f" : "", D, D, V_bf * 0.001);
                if (per_web) Write_OLI_Line(stream, " je Steg");
                if (!same_resistance || std::fabs(flange_V_bf(f[0]) - flange_V_bf(f[1])) > 0.001)
                    Write_OLI_Line(stream, "  (Flansch %d maßgeb.)"_cp, g + 1);
                Write_OLI_Line(stream, "\n");
            }
            // Each web anchors its own tension field in the flanges beside it: both count.
            if (per_web) {
                V_bf *= record->web_count;
                if (print)
                    Write_OLI_Line(stream, "%s%d Stege  ê  V╬\\bf,Rd╬r = %.2lf kN\n"_cp, LinePrefixText,
                                   record->web_count, V_bf * 0.001);
            }
        }
        if (print) {
            Shift_Indent(detailed ? -0.6 : -0.3);
            Write_OLI_Line(stream, "%sBeitrag des Stegs", LinePrefixText);
            if (own_strengths) Write_OLI_Line(stream, " (f╬\\y╬r = f╬\\yw╬r = %.0lf N/mm²)"_cp, f_yw);
            Write_OLI_Line(stream, ":\n");
            Shift_Indent(0.3);
        }
    }

    double tau_cr = 0.0;
    bool tool_failed = false;
    double tau_Ed = std::fabs(record->tau_Ed);
    switch (record->cr_method) {
    case 0:
        tau_cr = Shear_Critical_Stress(web, record->group, record->adjacent_width_1, record->adjacent_width_2,
                                       stream, level, sub_panel ? "wi" : "w",
                                       record->stiffness_shown != 0);
        break;
    case 1:
    case 2: {
        double alpha_cr = record->alpha_cr_known;
        if (record->cr_method == 1 && alpha_cr < 0.001) {
            alpha_cr = Calc_Alpha_Cr_With_Eigenvalue_Tool(web, 0, 0, record->tau_Ed, 0, 0, 0, 0, record->group, 0, stream);
            if (alpha_cr < -0.001) {
                tool_failed = true;
                Write_Critical_Stress_Not_Determinable(stream, level, 1);
            }
        }
        // The direction of the shear stress does not matter for its critical value.
        if (!tool_failed && alpha_cr > 0.001) {
            tau_cr = alpha_cr * tau_Ed;
            if (print) {
                Write_OLI_Line(stream, "%skritische Beulspannung Í╬\\cr╬r = ║╬\\cr╬r%s%sÍ╬\\Ed╬r%s = %.1lf N/mm²"_cp,
                               LinePrefixText, D, record->cr_method == 1 ? "|" : "", record->cr_method == 1 ? "|" : "",
                               tau_cr);
                Write_OLI_Line(stream, ",  ║╬\\cr╬r = %.3lf %s"_cp, alpha_cr,
                               record->cr_method == 1 ? "╬S(Y3-Werkzeug)╬r"_cp : "╬S(extern ermittelt)╬r"_cp);
                if (detailed)
                    Write_OLI_Line(stream, ",  %sÍ╬\\Ed╬r%s = %.1lf N/mm²"_cp, record->cr_method == 1 ? "|" : "",
                                   record->cr_method == 1 ? "|" : "", tau_Ed);
                Write_OLI_Line(stream, "\n");
            }
        }
        break;
    }
    default:
        break;
    }
    if (tau_cr < 0.001) {
        // Without a critical shear stress the web cannot be verified: no resistance at all.
        if (stream != nullptr && (!tool_failed || level < 1))
            Write_OLI_Line(stream, "%skritische Schubbeulspannung nicht ermittelbar %s\n", LinePrefixText,
                           Get_Verdict_Failed_Marks());
        if (print && flange_part) Shift_Indent(-0.3);
        return 0.0;
    }
    double lambda_w = 0.76 * std::sqrt(f_yw / tau_cr);
    if (print)
        Write_OLI_Line(stream, "%sbezogener Schlankheitsgrad ┼╬\\w╬r = 0.76%s√(f╬\\y╬r/Í╬\\cr,p╬r) = %.3lf\n"_cp,
                       LinePrefixText, D, lambda_w);
    double chi_w = Calc_Shear_Reduction_Factor(&web->material, record->support_stiffener, stream, level, lambda_w);
    double plastic = f_yw * h_w * t_w / (kSqrt3 * gamma_M1);
    double V_bw = chi_w * plastic;
    if (print)
        Write_OLI_Line(stream,
                       "%sBeanspruchbarkeit V╬\\bw,Rd╬r = (╝╬\\w╬r%sf╬\\y╬r%sh╬\\w╬r%st╬\\w╬r) / (√3%s└╬\\M1╬r) = "_cp
                       "%.2lf kN\n"_cp,
                       LinePrefixText, D, D, D, D, V_bw * 0.001);
    if (print && sub_panel)
        Write_OLI_Line(stream, "%s  mit h╬\\w╬r = %.1lf mm (ganzer Steg, ╝╬\\w╬r aus h╬\\wi╬r = %.1lf mm),  t╬\\w╬r = %.1lf mm\n"_cp,
                       LinePrefixText, h_w, web->width, t_w);
    int webs = std::max(record->web_count, 1);
    if (webs > 1) {
        V_bw *= webs;
        if (print)
            Write_OLI_Line(stream, "%s%d Stege  ê  V╬\\bw,Rd╬r = %.2lf kN\n"_cp, LinePrefixText, webs, V_bw * 0.001);
    }
    if (print && flange_part) Shift_Indent(-0.3);

    // Without an end post the web carries no shear beyond λ_w = 0.83/η (χ_w = 0): the flanges'
    // share, which anchors in the web's panel, does not stand alone (it verified the web on
    // V_bf,Rd, as the reduced-stress method verified it on σ alone).
    const bool flanges_dropped = V_bw <= 0.001 && V_bf > 1.0;
    if (V_bw <= 0.001) V_bf = 0.0;
    double V_b = V_bw + V_bf;
    double eta = Get_Shear_Buckling_Eta(&web->material, f_yw);
    double lim = eta * webs * plastic;
    double result = std::fabs(V_b - lim) < 0.01 ? V_b : std::min(V_b, lim);
    record->V_bw_Rd_out = V_bw;
    record->V_bf_Rd_out = V_bf;
    record->V_b_Rd_limit_out = lim;
    if (print) {
        Write_OLI_Line(stream, "%sBemessungswert der Beanspruchbarkeit V╬\\b,Rd╬r = V╬\\bw,Rd╬r"_cp, LinePrefixText);
        if (V_bf > 1.0) Write_OLI_Line(stream, " + V╬\\bf,Rd╬r"_cp);
        Write_OLI_Line(stream, " = %.1lf kN", V_b * 0.001);
        if (flanges_dropped) Write_OLI_Line(stream, "  (V╬\\bf,Rd╬r entfällt mit V╬\\bw,Rd╬r = 0)"_cp);
        if (level == 1 && V_b <= lim + 0.001) {
            Write_OLI_Line(stream, "\n");
        } else {
            Write_OLI_Line(stream, "  %s  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = %.1lf kN\n"_cp,
                           Get_Relation_Sign_LE(static_cast<float>(V_b), static_cast<float>(lim)), result * 0.001);
            Write_OLI_Line(stream,
                           "%s  mit lim V╬\\b,Rd╬r = %d%s(┴%sf╬\\y╬r%sh╬\\w╬r%st╬\\w╬r)/(√3%s└╬\\M1╬r) = %.2lf kN\n"_cp,
                           LinePrefixText, webs, D, D, D, D, D, lim * 0.001);
        }
    }
    return result;
}
