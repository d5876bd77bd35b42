// Patch loading of a girder web after EN 1993-1-5 section 6 with its protocol lines.  No state.
#include "plate_buckling/patch_loading.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "nad/nad.h"
#include "platform/platform.h"
#include "plate_buckling/eigen/alpha_cr_tool.h"
#include "plate_buckling/formula_support.h"
#include "plate_buckling/patch_coefficient.h"
#include "printlist/printlist.h"

namespace {

void Shift_Indent(double cm) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + cm); }

// The constant values of the web for both passes.
struct PatchWeb {
    double a, h_w, t_w, f_yw, E;
    double F_ref;        // 0.9 E t_w³/h_w of EN 1993-1-5 (6.5): F_cr = k_F F_ref
    double length_unit;  // E t_w²/(2 f_yw h_w) of 6.5(3): l_e = k_F times it
    double b_f, t_f, m_1, m_2_full;
    double f_yf;         // the loaded flange's yield strength; m_1 names it where it is not f_yw
};

// The line m_1 = f_yf b_f/(f_yw t_w) of 6.5(3) eq. (6.8), shortened to b_f/t_w where both
// plates have one yield strength.
void Write_M1(FILE* stream, const PatchWeb& w) {
    if (std::fabs(w.f_yf - w.f_yw) < 0.001)
        Write_OLI_Line(stream, "m╬\\1╬r = b╬\\f╬r/t╬\\w╬r = %.2lf"_cp, w.m_1);
    else
        Write_OLI_Line(stream, "m╬\\1╬r = f╬\\yf╬r%sb╬\\f╬r/(f╬\\yw╬r%st╬\\w╬r) = %.2lf (f╬\\yf╬r = %.0lf N/mm²)"_cp,
                       MultiplyDotText, MultiplyDotText, w.m_1, w.f_yf);
}

// l_y of 6.5(2) for the bearing length s and m_2; writes its lines at level >= 2.
double Loaded_Length(const PatchLoadRecord* r, const PatchWeb& w, double s, double l_e, double m_2, FILE* stream,
                     bool detailed) {
    const char* D = MultiplyDotText;
    if (r->load_type >= 2 && w.m_1 <= 0.001) {
        if (detailed)
            Write_OLI_Line(stream, "%swirksame Lastausbreitungslänge l╬\\y╬r = s╬\\s╬r = %.1lf mm\n"_cp, LinePrefixText, s);
        return s;
    }
    if (r->load_type >= 2) {
        double l_y2 = l_e + w.t_f * std::sqrt(w.m_1 / 2.0 + (l_e / w.t_f) * (l_e / w.t_f) + m_2);
        double l_y3 = l_e + w.t_f * std::sqrt(w.m_1 + m_2);
        double l_y = std::min(l_y2, l_y3);
        if (detailed) {
            const char* with_m2 = m_2 > 0.0 ? "+m╬\\2╬r"_cp : "";
            Write_OLI_Line(stream, "%swirksame Lastausbreitungslänge l╬\\y╬r = min(l╬\\y,2╬r,l╬\\y,3╬r) = %.1lf mm   mit\n"_cp,
                           LinePrefixText, l_y);
            Write_OLI_Line(stream, "%s  l╬\\y,2╬r = l╬\\e╬r + t╬\\f╬r%s√(m╬\\1╬r/2+(l╬\\e╬r/t╬\\f╬r)²%s) = %.1lf mm"_cp,
                           LinePrefixText, D, with_m2, l_y2);
            Write_OLI_Line(stream,
                           ",  l╬\\e╬r = min(k╬\\F╬r/2%sE/f╬\\y╬r%st╬\\w╬r²/h╬\\w╬r, s╬\\s╬r+c) = %.1lf mm\n"_cp, D, D,
                           l_e);
            Write_OLI_Line(stream, "%s  l╬\\y,3╬r = l╬\\e╬r + t╬\\f╬r%s√(m╬\\1╬r%s) = %.1lf mm"_cp, LinePrefixText, D,
                           with_m2, l_y3);
            Write_OLI_Line(stream, ",  ");
            Write_M1(stream, w);
            if (m_2 > 0.0) Write_OLI_Line(stream, ",  m╬\\2╬r = 0.02%s(h╬\\w╬r/t╬\\f╬r)² = %.2lf"_cp, D, m_2);
            Write_OLI_Line(stream, "\n");
        }
        return l_y;
    }
    double l_raw = s + 2.0 * w.t_f * (1.0 + std::sqrt(w.m_1 + m_2));
    double l_y = std::min(l_raw, w.a);
    if (detailed) {
        Write_OLI_Line(stream, "%swirksame Lastausbreitungslänge l╬\\y╬r = s╬\\s╬r + 2%st╬\\f╬r%s(1+√%s) = %.1lf mm"_cp,
                       LinePrefixText, D, D, m_2 > 0.0 ? "(m╬\\1╬r+m╬\\2╬r)"_cp : "m╬\\1╬r"_cp, l_raw);
        if (l_raw <= w.a + 0.001)
            Write_OLI_Line(stream, ",  ");
        else
            Write_OLI_Line(stream, " > a  ê  l╬\\y╬r = a = %.1lf mm\n%s  "_cp, l_y, LinePrefixText);
        Write_M1(stream, w);
        if (m_2 > 0.0) Write_OLI_Line(stream, ",  m╬\\2╬r = 0.02%s(h╬\\w╬r/t╬\\f╬r)² = %.2lf"_cp, D, m_2);
        Write_OLI_Line(stream, "\n");
    }
    return l_y;
}

// Check_Web_Patch_Loading; l_y_single, when given, receives the single load's l_y (0 when its
// pass found none).
double Check_Patch(PatchLoadRecord* record, FILE* stream, int level, double* l_y_single) {
    if (l_y_single != nullptr) *l_y_single = 0.0;
    if (record == nullptr || record->F_Ed < -0.001) return 0.0;
    bool print = stream != nullptr && level >= 1;
    bool detailed = stream != nullptr && level >= 2;
    const char* D = MultiplyDotText;
    const PlateRecord* web = record->web;
    PatchWeb w{};
    w.b_f = record->b_f;
    w.t_f = record->t_f;
    if (w.b_f < 0.001 || w.t_f < 0.001) w.b_f = w.t_f = 0.0;
    if (web != nullptr) {
        w.a = web->length;
        w.h_w = web->width;
        w.t_w = web->thickness;
        w.f_yw = web->material.f_y;
        w.E = web->material.E;
    }
    // a enters k_F and l_y of types (a) and (b) only; a web without transverse stiffeners comes
    // with an infinite a (h_w/a = 0), which is named instead of a length.
    const bool type_c = record->load_type >= 2;
    const bool unbounded = !std::isfinite(w.a);
    if (detailed) {
        Write_OLI_Line(stream, "%sBeulfeld ", LinePrefixText);
        if (!type_c && !unbounded) Write_OLI_Line(stream, "a = %.1lf mm, ", w.a);
        Write_OLI_Line(stream, "h╬\\w╬r = %.1lf mm, t╬\\w╬r = %.1lf mm"_cp, w.h_w, w.t_w);
        if (type_c)
            Write_OLI_Line(stream, " (Typ (c): a geht nicht ein)");
        else if (unbounded)
            Write_OLI_Line(stream, ", ohne Quersteifen: a unbegrenzt");
        Write_OLI_Line(stream, "\n");
    }
    if (web == nullptr || w.a < 0.001 || w.h_w < 0.001 || w.t_w < 0.001 || w.f_yw < 0.001 ||
        record->gamma_M1 < 0.001) {
        // A panel without dimensions, strength or partial factor has no resistance.
        Report_Unusable_Panel(stream);
        return -1.0;
    }
    int flags = Get_NAD_Set_Flags();
    int method = record->cr_method;
    if (method > 0 && flags != 0) {
        if (detailed)
            Write_OLI_Line(stream, "%sAndere Verfahren zur Ermittlung der Beulwerte ╬S(%s)╬r sind nicht zugelassen %s\n"_cp,
                           LinePrefixText, method == 1 ? "Y3-Werkzeug" : "extern ermittelt", Get_Verdict_Failed_Marks());
        method = record->cr_method = 0;
    }
    if (unbounded && method == 1) method = 0;  // the eigenvalue tool needs a panel of finite length
    if (method == 1) {
        // The eigenvalue tool models direct stress and shear, no transverse load: a load alone
        // gives it nothing, and with σ or τ its α_cr belongs to them, so that α_cr F_Ed is no
        // critical load of F (a web under a small moment got many times the F_cr of 6.4).  The
        // critical load comes from k_F of EN 1993-1-5 6.4 instead.
        if (print)
            Write_OLI_Line(stream, "%skritische Beullast mit k╬\\F╬r: das Y3-Werkzeug erfasst keine Querlasten\n"_cp,
                           LinePrefixText);
        method = 0;
    }
    // EN 1993-1-5 6.5(3) eq. (6.8): m_1 = f_yf b_f/(f_yw t_w), each plate with the yield strength
    // of its own thickness (a thick flange may have a lower one than the web).
    w.f_yf = record->f_yf > 0.001 ? record->f_yf : w.f_yw;
    w.m_1 = w.f_yf * w.b_f / (w.f_yw * w.t_w);
    w.m_2_full = w.t_f > 0.001 && flags == 0 ? 0.02 * (w.h_w / w.t_f) * (w.h_w / w.t_f) : 0.0;
    w.F_ref = 0.9 * w.E * w.t_w * w.t_w * w.t_w / w.h_w;
    w.length_unit = w.E * w.t_w * w.t_w / (2.0 * w.f_yw * w.h_w);
    bool national_curve = flags != 0 && record->load_type == 0 && Is_Stiffened_Group(record->group);

    // With a second load s_s_double apart the single load is headed as one of two; their total
    // follows where Decide_Load_Pair takes them together (EN 1993-1-5 6.3(2)).
    const bool two_passes = record->s_s_double > 0.001;
    double result = 0.0, F_cr = 0.0, l_y_first = 0.0;
    LoadPair pair{LOAD_PAIR_NONE, 0.0};
    for (int pass = 1; pass <= (two_passes ? 2 : 1); ++pass) {
        if (pass == 2) {
            if (l_y_first <= 0.001) break;  // the single load found no resistance: nothing to compare
            pair = Decide_Load_Pair(record->s_s_double, record->s_s, l_y_first, w.a, w.h_w);
            if (pair.kind != LOAD_PAIR_TOGETHER) {
                if (print) Write_Loads_Act_Alone(stream, pair, record->s_s_double, l_y_first, w.a);
                break;
            }
        }
        double F = pass == 1 ? record->F_Ed : 2.0 * record->F_Ed;
        // The stiff bearing length is not taken longer than h_w (EN 1993-1-5 6.3(1)), for the single
        // load and for the total of two loads, which spreads over the distance a_R of their centres
        // (6.3(2)) but never over less than one load's own s_s.
        const double s_given = pass == 1 ? record->s_s : std::max(record->s_s_double, record->s_s);
        double s = Counted_Stiff_Bearing_Length(s_given, w.h_w);
        if (two_passes && print) {
            if (pass == 1)
                Write_OLI_Line(stream, "%sEinzellast F╬\\z,Ed╬r = %.1lf kN, s╬\\s╬r = %.1lf mm:\n"_cp, LinePrefixText,
                               F * 0.001, s);
            else
                Write_Load_Pair_Heading(stream, pair, F, record->s_s_double, record->s_s, l_y_first);
            Shift_Indent(0.3);
        }
        if (print && s < s_given)
            Write_OLI_Line(stream, "%ss╬\\s╬r = %.1lf mm > h╬\\w╬r  ê  s╬\\s╬r = h╬\\w╬r = %.1lf mm\n"_cp, LinePrefixText,
                           s_given, s);
        // 1. Critical load.
        double k_F = 0.0;
        bool tool_failed = false;
        if (method == 0) {
            int stiffened = 0;
            k_F = Calc_Patch_Buckling_Coefficient(record->load_type, web, record->group, record->stiffener_distance_b1,
                                                  record->stiffener_next_width, s, record->c, w.t_f, stream, level,
                                                  &stiffened);
            // The curve of longitudinally stiffened webs only where the stiffener entered k_F; a
            // stiffener outside the limits of b_1 leaves an unstiffened web.
            if (!stiffened) national_curve = false;
            F_cr = k_F * w.F_ref;
            if (detailed)
                Write_OLI_Line(stream, "%skritische Beullast F╬\\cr╬r = 0.9%sk╬\\F╬r%sE%st╬\\w╬r·/h╬\\w╬r = %.1lf kN\n"_cp,
                               LinePrefixText, D, D, D, F_cr * 0.001);
        } else if (method == 1 || method == 2) {
            double alpha_cr = method == 1 && pass == 2 ? 0.0 : record->alpha_cr_known;
            if (method == 1 && alpha_cr < 0.001) {
                double L = record->tool_load_length > 0.001 ? record->tool_load_length : s;
                alpha_cr = L > 0.001 ? Calc_Alpha_Cr_With_Eigenvalue_Tool(web, 0, 0, 0, F / (w.t_w * L), 0, L, 0,
                                                                          record->group, 0, stream)
                                     : 0.0;
                if (alpha_cr < -0.001) {
                    tool_failed = true;
                    Write_Critical_Stress_Not_Determinable(stream, level, 1);
                }
            }
            F_cr = !tool_failed && alpha_cr > 0.001 ? alpha_cr * F : 0.0;
            k_F = F_cr / w.F_ref;
            if (print && F_cr > 0.001) {
                Write_OLI_Line(stream, "%skritische Beullast F╬\\cr╬r = ║╬\\cr╬r%sF╬\\z,Ed╬r = %.1lf kN"_cp, LinePrefixText,
                               D, F_cr * 0.001);
                Write_OLI_Line(stream, ",  ║╬\\cr╬r = %.3lf %s"_cp, alpha_cr,
                               method == 1 ? "╬S(Y3-Werkzeug)╬r"_cp : "╬S(extern ermittelt)╬r"_cp);
                if (method == 2 && detailed) Write_OLI_Line(stream, ",  F╬\\z,Ed╬r = %.1lf kN"_cp, F * 0.001);
                Write_OLI_Line(stream, "\n");
            }
        } else {
            k_F = F_cr / w.F_ref;  // the previous pass's critical load
        }
        if (F_cr <= 0.001) {
            // A critical load that cannot be found leaves the web without a resistance: the
            // check fails instead of passing with nothing verified.
            if (F > 0.001) {
                if (!tool_failed || level < 1) Report_Not_Determinable(stream);
                result = -1.0;
            }
            if (two_passes && print) Shift_Indent(-0.3);
            if (result < -0.001 && !two_passes) return -1.0;
            continue;
        }
        // 2. to 5. Loaded length, yield load and slenderness; m_2 only above λ_F = 0.5.
        double l_e = std::min(k_F * w.length_unit, s + record->c);
        double m_2 = w.m_2_full;
        double l_y = 0.0, F_y = 0.0, lambda = 0.0;
        for (int evaluation = 0; evaluation < 2; ++evaluation) {
            l_y = Loaded_Length(record, w, s, l_e, m_2, stream, detailed);
            F_y = w.f_yw * w.t_w * l_y;
            lambda = std::sqrt(F_y / F_cr);
            if (detailed) {
                Write_OLI_Line(stream, "%sFließlast F╬\\y╬r = f╬\\y╬r%st╬\\w╬r%sl╬\\y╬r = %.1lf kN\n"_cp, LinePrefixText, D,
                               D, F_y * 0.001);
                Write_OLI_Line(stream, "%sbezogener Schlankheitsgrad ┼╬\\F╬r = √(F╬\\y╬r/F╬\\cr╬r) = %.3lf\n"_cp,
                               LinePrefixText, lambda);
            }
            if (m_2 > 0.001 && lambda < 0.501) {
                if (detailed)
                    Write_OLI_Line(stream, "%s┼╬\\F╬r = %.3lf ¾ 0.5  ê  m╬\\2╬r = 0\n"_cp, LinePrefixText, lambda);
                m_2 = 0.0;
                continue;
            }
            break;
        }
        if (pass == 1) l_y_first = l_y;
        if (print && !detailed) {
            // Level 1 names every value behind λ_F: F_cr with k_F (EN 1993-1-5 6.4) and l_y with m_1, m_2 (6.5).
            if (method == 0) {
                Write_OLI_Line(stream,
                               "%skritische Beullast F╬\\cr╬r = 0.9%sk╬\\F╬r%sE%st╬\\w╬r·/h╬\\w╬r = %.1lf kN,  k╬\\F╬r = %.2lf"_cp,
                               LinePrefixText, D, D, D, F_cr * 0.001, k_F);
                if (!type_c && unbounded)
                    Write_OLI_Line(stream, "  (ohne Quersteifen: h╬\\w╬r/a = 0)"_cp);
                else if (!type_c)
                    Write_OLI_Line(stream, ",  a = %.1lf mm", w.a);
                Write_OLI_Line(stream, "\n");
            }
            Write_OLI_Line(stream, "%sbezogener Schlankheitsgrad ┼╬\\F╬r = √(F╬\\y╬r/F╬\\cr╬r) = %.3lf,  F╬\\y╬r = %.1lf kN"_cp
                                   ",  m╬\\1╬r = %.2lf,  m╬\\2╬r = %.2lf\n"_cp,
                           LinePrefixText, lambda, F_y * 0.001, w.m_1, m_2);
        }
        // 7., 8. Reduction factor.
        double chi;
        if (!national_curve) {
            double raw = 0.5 / lambda;
            chi = std::min(raw, 1.0);
            if (detailed) {
                Write_OLI_Line(stream, "%sAbminderungsfaktor ╝╬\\F╬r = 0.5/┼╬\\F╬r"_cp, LinePrefixText);
                if (raw > 1.0) Write_OLI_Line(stream, " = %.3lf  >  1  ê  ╝╬\\F╬r"_cp, raw);
                Write_OLI_Line(stream, " = %.3lf\n", chi);
            } else if (print) {
                Write_OLI_Line(stream, "%sAbminderungsfaktor ╝╬\\F╬r = %.3lf\n"_cp, LinePrefixText, chi);
            }
        } else {
            // χ_F = 1/(φ + (φ² - λ_F)^½) with α_p = 0.21, λ_p0 = 0.8, at most 1.
            double phi = (1.0 + 0.21 * (lambda - 0.8) + lambda) / 2.0;
            double root = phi * phi - lambda;
            double raw = root > 0.001 ? 1.0 / (phi + std::sqrt(root)) : 0.0;
            chi = std::min(raw, 1.0);
            if (print) {
                Write_OLI_Line(stream, "%sAbminderungsfaktor ╝╬\\F╬r = 1/(┌╬\\p╬r + √(┌╬\\p╬r²−┼╬\\F╬r)) = %.3lf"_cp,
                               LinePrefixText, raw);
                if (raw > 1.0) Write_OLI_Line(stream, "  >  1  ê  ╝╬\\F╬r = %.3lf"_cp, chi);
                if (level == 1) {
                    Write_OLI_Line(stream, ",  ┌╬\\p╬r = %.2lf"_cp, phi);
                } else {
                    Write_OLI_Line(stream, "  mit ┌╬\\p╬r = (1+║╬\\p╬r%s(┼╬\\F╬r−┼╬\\p0╬r)+┼╬\\F╬r)/2 = %.2lf"_cp, D, phi);
                    Write_OLI_Line(stream, ",  ║╬\\p╬r = %.2lf,  ┼╬\\p0╬r = %.1lf"_cp, 0.21, 0.8);
                }
                Write_OLI_Line(stream, "\n");
            }
        }
        // 9. Resistance.
        double L_eff = chi * l_y;
        double F_Rd = w.f_yw * L_eff * w.t_w / record->gamma_M1;
        if (detailed) {
            Write_OLI_Line(stream, "%swirksame Beullänge L╬\\eff╬r = ╝╬\\F╬r%sl╬\\y╬r = %.1lf mm\n"_cp, LinePrefixText, D,
                           L_eff);
            Write_OLI_Line(stream, "%sBeulwiderstand F╬\\z,Rd╬r = f╬\\y╬r%sL╬\\eff╬r%st╬\\w╬r/└╬\\M1╬r = %.2lf kN\n"_cp,
                           LinePrefixText, D, D, F_Rd * 0.001);
        } else if (print) {
            Write_OLI_Line(stream, "%sBeulwiderstand F╬\\z,Rd╬r = f╬\\y╬r%sL╬\\eff╬r%st╬\\w╬r/└╬\\M1╬r = %.2lf kN"_cp,
                           LinePrefixText, D, D, F_Rd * 0.001);
            Write_OLI_Line(stream, ",  L╬\\eff╬r = ╝╬\\F╬r%sl╬\\y╬r = %.1lf mm,  l╬\\y╬r = %.1lf mm\n"_cp, D, L_eff, l_y);
        }
        // 10. Verification.
        if (F_Rd <= 0.001) {
            if (F > 0.001) {
                Report_Not_Determinable(stream);
                result = -1.0;
            }
        } else {
            double r = Round_Utilisation(F / F_Rd);
            if (print) {
                Write_OLI_Line(stream, "%s", LinePrefixText);
                if (level == 1)
                    Write_OLI_Line(stream, "Nachweis╬r: "_cp);
                else
                    Write_OLI_Line(stream, "╬_Nachweis\n"_cp);
            }
            if (stream != nullptr)
                Write_OLI_Line(stream, "%sF╬\\z,Ed╬r/F╬\\z,Rd╬r = %.3lf  %s  1%s\n"_cp, LinePrefixText, r,
                               Get_Check_Line_Sign(r), Get_Check_Line_Tail(r));
            if (result > -0.001 && r > result) result = r;
        }
        if (two_passes && print) Shift_Indent(-0.3);
        if (result < -0.001 && !two_passes) return -1.0;
    }
    if (l_y_single != nullptr) *l_y_single = l_y_first;
    return result;
}

}  // namespace

double Counted_Stiff_Bearing_Length(double s_s, double h_w) { return h_w > 0.0 && s_s > h_w ? h_w : s_s; }

LoadPair Decide_Load_Pair(double a_R, double s_s, double l_y, double a, double h_w) {
    LoadPair pair{LOAD_PAIR_NONE, 0.0};
    if (!(a_R > 0.001)) return pair;
    if (std::isfinite(a) && a > 0.001 && a_R > a + 0.001) {
        // A transverse stiffener stands between the loads: each panel carries one.
        pair.kind = LOAD_PAIR_TWO_PANELS;
    } else if (!(a_R < l_y)) {
        pair.kind = LOAD_PAIR_APART;
    } else {
        pair.kind = LOAD_PAIR_TOGETHER;
        pair.s_s = Counted_Stiff_Bearing_Length(std::max(a_R, s_s), h_w);
    }
    return pair;
}

void Write_Loads_Act_Alone(FILE* stream, const LoadPair& pair, double a_R, double l_y, double a) {
    if (stream == nullptr) return;
    if (pair.kind == LOAD_PAIR_APART)
        Write_OLI_Line(stream,
                       "%sDoppellast: a╬\\R╬r = %.1lf mm ‗ l╬\\y╬r = %.1lf mm  ê  die Lasten wirken einzeln "_cp
                       "(EN 1993-1-5 6.3(2))\n"_cp,
                       LinePrefixText, a_R, l_y);
    else if (pair.kind == LOAD_PAIR_TWO_PANELS)
        Write_OLI_Line(stream, "%sDoppellast: a╬\\R╬r = %.1lf mm > a = %.1lf mm  ê  je Beulfeld eine Last\n"_cp,
                       LinePrefixText, a_R, a);
}

void Write_Load_Pair_Heading(FILE* stream, const LoadPair& pair, double F_total, double a_R, double s_s, double l_y) {
    if (stream == nullptr || pair.kind != LOAD_PAIR_TOGETHER) return;
    Write_OLI_Line(stream, "%sDoppellast 2%sF╬\\z,Ed╬r = %.1lf kN, "_cp, LinePrefixText, MultiplyDotText, F_total * 0.001);
    if (a_R < s_s)
        Write_OLI_Line(stream, "a╬\\R╬r = %.1lf mm < s╬\\s╬r  ê  s╬\\s╬r = %.1lf mm:\n"_cp, a_R, s_s);
    else
        Write_OLI_Line(stream, "s╬\\s╬r = a╬\\R╬r = %.1lf mm < l╬\\y╬r = %.1lf mm:\n"_cp, a_R, l_y);
}

void Clear_Patch_Load_Record(PatchLoadRecord* record) {
    if (record != nullptr) std::memset(static_cast<void*>(record), 0, sizeof *record);
}

double Check_Web_Patch_Loading(PatchLoadRecord* record, FILE* stream, int level) {
    return Check_Patch(record, stream, level, nullptr);
}

double Calc_Single_Load_Loaded_Length(const PatchLoadRecord* record) {
    if (record == nullptr) return 0.0;
    PatchLoadRecord single = *record;
    single.s_s_double = 0.0;
    double l_y = 0.0;
    Check_Patch(&single, nullptr, 0, &l_y);
    return l_y;
}
