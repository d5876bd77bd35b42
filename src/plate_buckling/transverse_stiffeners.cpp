// Transverse stiffeners after EN 1993-1-5 section 9 with their protocol lines.  No state.
#include "plate_buckling/transverse_stiffeners.h"

#include <algorithm>
#include <cmath>

#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/formula_support.h"
#include "plate_buckling/load_case_check.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "variant_records/variant_records.h"

namespace {

const double kPi = 3.141592653589793;
const double kSqrt2 = 1.4142135623730951;

void Shift_Indent(double cm) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + cm); }

const char* Verdict(bool ok) { return ok ? Get_Verdict_Ok() : Get_Verdict_Not_Ok(); }

const char* Sign(double a, double b) { return Get_Relation_Sign_LE(static_cast<float>(a), static_cast<float>(b)); }

// Compressive force and compressed area of a panel of width b and thickness t with the edge
// stresses σ_1, σ_2 (compression positive, linear between them) and its longitudinal stiffeners,
// each at its centre line with its whole area.
struct PanelForce {
    double N_c, A_c;
};
PanelForce Compressive_Force(double sigma_1, double sigma_2, double b, double t, const BucklingStiffenerGroup* group) {
    PanelForce f{0.0, 0.0};
    if (b < 0.001) return f;
    const double s_hi = std::max(sigma_1, sigma_2), s_lo = std::min(sigma_1, sigma_2);
    if (s_hi <= 0.0) return f;
    // the web: a trapezoid, or the triangle of its compressed part
    const double b_c = s_lo >= 0.0 ? b : b * s_hi / (s_hi - s_lo);
    const double s_end = s_lo >= 0.0 ? s_lo : 0.0;
    f.N_c = (s_hi + s_end) / 2.0 * b_c * t;
    f.A_c = b_c * t;
    if (group == nullptr || !Is_Stiffened_Group(group)) return f;
    const int n = std::min(group->count, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS));
    const double A = Stiffener_Faces(group) * group->stiffener.A;
    double x = 0.0;
    for (int i = 0; i < n; ++i) {
        x += group->distance[i];
        const double sigma = sigma_1 + (sigma_2 - sigma_1) * x / b;
        if (sigma <= 0.0) continue;
        f.N_c += sigma * A;
        f.A_c += A;
    }
    return f;
}

}  // namespace

int Check_Transverse_Stiffener(const ProfileRecord* stiffener, const PlateRecord* web, double a_2, double sigma_1,
                               double sigma_2, double gamma_M1, int rigid_end_post, FILE* stream, int level,
                               const BucklingStiffenerGroup* longitudinal, int faces) {
    bool print = stream != nullptr && level >= 1;
    bool detailed = stream != nullptr && level >= 2;
    const char* D = MultiplyDotText;
    if (print) {
        Write_OLI_Line(stream, "%sQuersteifen:\n", LinePrefixText);
        Shift_Indent(0.3);
    }
    double b = web != nullptr ? web->width : 0.0, a_1 = web != nullptr ? web->length : 0.0;
    double t = web != nullptr ? web->thickness : 0.0;
    // f_y of the stiffener itself, of its own thickness (EN 1993-1-5 9.2.1(4), (5), (8)), not of the web.
    double E = web != nullptr ? web->material.E : 0.0, f_y = Get_Stiffener_Yield_Strength(stiffener, web);
    const bool own_f_y = web != nullptr && std::fabs(f_y - web->material.f_y) > 0.001;
    double sigma_c = std::max(sigma_1, sigma_2);
    if (sigma_c < 0.0) sigma_c = 0.0;
    if (stiffener == nullptr || b < 0.001 || a_1 < 0.001 || gamma_M1 < 0.001 || f_y < 0.001 || E < 0.001) {
        if (print) {
            Write_OLI_Line(stream, "%sDie Quersteifen sind gesondert nachzuweisen %s\n", LinePrefixText,
                           Get_Verdict_Warning_Marks());
            Shift_Indent(-0.3);
        }
        return 0;
    }
    if (print) {
        Write_OLI_Line(stream, "%sLagerung des Beulfelds:\n", LinePrefixText);
        if (detailed) Shift_Indent(0.3);
        Write_OLI_Line(stream, "%s╬SAnnahme: Quersteifen ohne Normalkraft%s.\n"_cp, LinePrefixText,
                       a_2 <= 0.001 ? ", benachbarte Beulfelder gleich groß"_cp : "");
    }
    if (a_2 <= 0.001) a_2 = a_1;
    int result = 0;
    // One reading of the faces for every criterion below (the stiffener's I_T and I_p are one
    // profile's whichever it is: each profile of a pair may twist on its own).
    const bool pair = faces == 2;
    const char* faces_name = Transverse_Faces_Name(pair ? TRANSVERSE_BOTH_FACES : TRANSVERSE_ONE_FACE);

    // 9.2.1(5): the stiffener as a rigid support of the panel, without the web's strip.  One
    // profile about its own centroid; a pair about the web's mid-plane, its extreme fibre the
    // outer edge of either profile, t/2 and the profile's outstand from it.
    double e_max, z_st;
    if (pair) {
        e_max = z_st = t / 2.0 + (Is_Channel_Stiffener(stiffener) ? stiffener->b_fo : stiffener->h);
    } else if (Is_Channel_Stiffener(stiffener)) {
        e_max = stiffener->b_fo + stiffener->y_s;
        z_st = -stiffener->y_s;
    } else if (Is_Profile_Type_of_Family(PROFILE_ANGLE, stiffener->type)) {
        e_max = stiffener->z_s;
        z_st = stiffener->h - stiffener->z_s;
    } else {
        e_max = stiffener->h - stiffener->z_s;
        z_st = stiffener->z_s;
    }
    // The second moment about the axis parallel to the web, as for the edge support below (a
    // channel's about its z axis: it stands on its flanges' tips).
    double I_st = 0.0;
    Calc_Stiffener_Second_Moment(1, stiffener, &I_st, 0.0, t, pair ? 2 : 1);
    // N_Ed is the compressive force of the panel, web and longitudinal stiffeners, but not less
    // than the largest compressive stress times half the compressed area (EN 1993-1-5 9.2.1(4)).
    const PanelForce force = Compressive_Force(sigma_1, sigma_2, b, t, longitudinal);
    const double N_Ed = std::max(force.N_c, sigma_c * force.A_c / 2.0);
    double sigma_m = (1.0 / a_1 + 1.0 / a_2) * N_Ed / b;
    double u = std::max(1.0, kPiSquared * E * e_max * gamma_M1 / (300.0 * b * f_y));
    double s = std::min(std::min(a_1, a_2), b);
    double w_0 = s / 300.0;
    double b_pi = b / kPi;
    double b_pi_4 = b_pi * b_pi * b_pi * b_pi;
    double I_req = sigma_m / E * b_pi_4 * (1.0 + 300.0 * w_0 * u / b);
    bool rigid_ok = I_st >= I_req - 0.001;
    if (detailed) Write_OLI_Line(stream, "%sMinimale Anforderung an das Trägheitsmoment:\n"_cp, LinePrefixText);
    if (stream != nullptr) {
        // Two second moments of one stiffener: here of the stiffener alone, for the edge support
        // below with the web's 15εt on each side (EN 1993-1-5 9.1(2)); each says which it is, and
        // on which faces the stiffener stands.
        Write_OLI_Line(stream, "%sI╬\\st╬r = %.2lf cm╬/4╬r (%s, %s)  %s  "_cp, LinePrefixText, I_st * 0.0001, faces_name,
                       pair ? "Steifenpaar um die Stegmittelebene"_cp : "Steife allein", Sign(I_st, I_req));
        // The short list names the required value by its symbol where the longer ones give its formula.
        if (print)
            Write_OLI_Line(stream, "╠╬\\m╬r/E %s (b/╔)╬/4╬r %s (1+w╬\\0╬r%s300%su/b) = "_cp, D, D, D, D);
        else
            Write_OLI_Line(stream, "I╬\\st,erf╬r = "_cp);
        Write_OLI_Line(stream, "%.2lf cm╬/4╬r  %s╬r\n"_cp, I_req * 0.0001, Verdict(rigid_ok));
    }
    if (detailed) {
        Shift_Indent(0.3);
        Write_OLI_Line(stream, "%s╠╬\\m╬r = ╠╬\\cr,c╬r/╠╬\\cr,p╬r %s N╬\\Ed╬r/b %s (1/a╬\\1╬r+1/a╬\\2╬r) = %.2lf N/mm²"_cp,
                       LinePrefixText, D, D, sigma_m);
        Write_OLI_Line(stream, ",  ╠╬\\cr,c╬r/╠╬\\cr,p╬r ¸ 1"_cp);
        Write_OLI_Line(stream, ",  N╬\\Ed╬r = max(N╬\\c╬r; ╠╬\\c╬r%sA╬\\c╬r/2) = %.1lf kN\n"_cp, D, N_Ed * 0.001);
        Write_OLI_Line(stream, "%sDruckkraft des Beulfelds N╬\\c╬r = %.1lf kN,  gedrückte Fläche A╬\\c╬r = %.2lf cm²,  "_cp
                       "╠╬\\c╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, force.N_c * 0.001, force.A_c * 0.01, sigma_c);
        Write_OLI_Line(stream, "%su = ╔²%sE%se╬\\max╬r / (f╬\\y╬r%s300%sb/└╬\\M1╬r) = %.2lf  mit  u ‗ 1"_cp, LinePrefixText,
                       D, D, D, D, u);
        Write_OLI_Line(stream, ",  e╬\\max╬r = %.1lf mm"_cp, e_max);
        if (own_f_y) Write_OLI_Line(stream, ",  f╬\\y╬r = %.0lf N/mm² (Steife)"_cp, f_y);
        Write_OLI_Line(stream, "\n");
        Write_OLI_Line(stream, "%sw╬\\0╬r = s/300 = %.2lf mm,  s = min(a╬\\1╬r,a╬\\2╬r,b) = %.1lf mm"_cp, LinePrefixText, w_0,
                       s);
        Write_OLI_Line(stream, ",  a╬\\1╬r = %.1lf mm,  a╬\\2╬r = %.1lf mm,  b = %.1lf mm\n"_cp, a_1, a_2, b);
        Shift_Indent(-0.3);
    }
    if (!rigid_ok) {
        result = 1;
        Note_Failed_Prerequisite("Quersteife als starre Lagerung: I╬\\st╬r = %.2lf cm╬/4╬r < I╬\\st,erf╬r = %.2lf cm╬/4╬r"_cp,
                                 I_st * 0.0001, I_req * 0.0001);
        if (print) Write_Red_Message(stream, "Erforderliches Trägheitsmoment nicht eingehalten"_cp);
        if (I_st > 0.001) {
            // 9.2.1(4): stress and deflection of the stiffener under the deviation forces.
            double w_el = b / 300.0;
            double q = sigma_m * (w_0 + w_el) * kPi / 4.0;
            double M_st = q * b_pi * b_pi;
            double sigma_st = M_st * z_st / I_st;
            double w_st = q * b_pi_4 / (E * I_st);
            double f_d = f_y / gamma_M1;
            bool stress_ok = sigma_st <= f_d + 0.001;
            if (detailed) Write_OLI_Line(stream, "%sSpannungsnachweis:\n", LinePrefixText);
            if (stream != nullptr)
                Write_OLI_Line(stream, "%s╠╬\\st╬r = M╬\\st╬r/W╬\\st╬r = %.2lf N/mm²  %s  ╠╬\\st╬r = f╬\\y╬r/└╬\\M1╬r = %.2lf N/mm²  %s╬r\n"_cp,
                               LinePrefixText, sigma_st, Sign(sigma_st, f_d), f_d, Verdict(stress_ok));
            if (detailed) {
                Shift_Indent(0.3);
                Write_OLI_Line(stream,
                               "%sM╬\\st╬r = q%s(b/╔)² = %.2lf kNm,  q = ╠╬\\m╬r%s(w╬\\0╬r+w╬\\el╬r)%s╔/4 = %.2lf kN/m,  "_cp
                               "w╬\\el╬r = b/300 = %.2lf mm\n"_cp,
                               LinePrefixText, D, M_st * 1e-6, D, D, q, w_el);
                Write_OLI_Line(stream, "%sW╬\\st╬r = I╬\\st╬r/z╬\\st╬r = %.2lf cm·,  z╬\\st╬r = %.1lf mm\n"_cp, LinePrefixText,
                               z_st > 0.001 ? I_st / z_st * 0.001 : 0.0, z_st);
                Shift_Indent(-0.3);
            }
            if (!stress_ok)
                Note_Failed_Prerequisite("Spannung der Quersteife: ╠╬\\st╬r = %.2lf N/mm² > f╬\\y╬r/└╬\\M1╬r = %.2lf N/mm²"_cp,
                                         sigma_st, f_d);
            if (print && !stress_ok) Write_Red_Message(stream, "maximale Spannung überschritten"_cp);
            // the stiffener's own deflection under the deviation forces, not beyond b/300
            bool deflection_ok = w_st <= w_el + 0.001;
            if (detailed) Write_OLI_Line(stream, "%sDurchbiegungsnachweis:\n", LinePrefixText);
            if (stream != nullptr)
                Write_OLI_Line(stream, "%sw╬\\st╬r = q%s(b/╔)╬/4╬r/(E%sI╬\\st╬r) = %.3lf mm  %s  w╬\\zul╬r = b/300 = %.2lf mm  %s╬r\n"_cp,
                               LinePrefixText, D, D, w_st, Sign(w_st, w_el), w_el, Verdict(deflection_ok));
            if (!deflection_ok)
                Note_Failed_Prerequisite("Durchbiegung der Quersteife: w╬\\st╬r = %.3lf mm > b/300 = %.2lf mm"_cp, w_st, w_el);
            if (print && !deflection_ok) Write_Red_Message(stream, "maximale Durchbiegung überschritten"_cp);
        }
    }
    if (detailed) Shift_Indent(-0.3);

    // 9.2.1(8): torsional buckling of an open stiffener.
    if (!Is_Closed_Stiffener_Type(stiffener)) {
        double I_p = Calc_Stiffener_Polar_Inertia(stiffener), I_T = stiffener->I_T;
        if (I_p < 0.001 || I_T < 0.001) {
            if (stream != nullptr)
                Write_OLI_Line(stream, "%sDrillknicken der Steife ist gesondert zu untersuchen %s\n", LinePrefixText,
                               Get_Verdict_Warning_Marks());
        } else {
            double r = 100.0 * I_T / I_p, r_lim = 100.0 * 5.3 * f_y / E;
            bool ok = r >= r_lim - 1e-6;
            if (print) {
                Write_OLI_Line(stream, "%sDrillknicken:\n", LinePrefixText);
                if (detailed) Shift_Indent(0.3);
            }
            if (stream != nullptr) {
                Write_OLI_Line(stream, "I╬\\T,st╬r/I╬\\p,st╬r = %.2lf%%  %s  5.3%sf╬\\y╬r/E = %.2lf%%  %s╬r"_cp, r,
                               Sign(r, r_lim), D, r_lim, Verdict(ok));
                if (detailed)
                    Write_OLI_Line(stream, "  mit I╬\\T,st╬r = %.1lf cm╬/4╬r,  I╬\\p,st╬r = %.1lf cm╬/4╬r"_cp, I_T * 0.0001,
                                   I_p * 0.0001);
                // The stiffener's own f_y named where it is not the web's.
                if (print && own_f_y)
                    Write_OLI_Line(stream, "%sf╬\\y╬r = %.0lf N/mm² (Steife)"_cp, detailed ? ",  " : "  ", f_y);
                Write_OLI_Line(stream, "\n");
            }
            if (!ok) {
                result = 1;
                Note_Failed_Prerequisite("Drillknicken der Quersteife: I╬\\T,st╬r/I╬\\p,st╬r = %.2lf %% < 5.3%sf╬\\y╬r/E = "_cp
                                         "%.2lf %%"_cp,
                                         r, D, r_lim);
                if (print) Write_Red_Message(stream, "Drillknicken kann nicht ausgeschlossen werden");
            }
            if (detailed) Shift_Indent(-0.3);
        }
    }

    // 9.3.3(3): minimum second moment for the edge support in shear buckling.
    // The second moment with its web strip comes from the longitudinal stiffeners' minimum-stiffness
    // test, whose bound I_sl/I_pl >= 25 is theirs: the transverse stiffener leaves their flag as it was.
    const int longitudinal_failed = StiffenerStiffnessFailedFlag;
    double I_st_edge =
        Check_Stiffener_Minimum_Stiffness(web, 1, stiffener, a_1, a_2, 0, nullptr, level, 0, nullptr, pair ? 2 : 1);
    if (longitudinal_failed == 0) Reset_Stiffener_Stiffness_Flag();
    bool short_panel = a_1 < kSqrt2 * b - 0.001;
    double I_min = short_panel ? 1.5 * b * b * b * t * t * t / (a_1 * a_1) : 0.75 * b * t * t * t;
    bool edge_ok = I_st_edge >= I_min - 0.001;
    if (print) {
        Write_OLI_Line(stream, "%sMindestträgheitsmoment zur Gewährleistung der Randlagerung:\n"_cp, LinePrefixText);
        if (detailed) Shift_Indent(0.3);
    }
    if (stream != nullptr) {
        Write_OLI_Line(stream, "%sI╬\\st╬r = %.2lf cm╬/4╬r (%s, %smit 2%s15¥t Stegblech)  %s  "_cp, LinePrefixText,
                       I_st_edge * 0.0001, faces_name, pair ? "Steifenpaar "_cp : "", D, Sign(I_st_edge, I_min));
        if (print) {
            if (short_panel)
                Write_OLI_Line(stream, "1.5%sh╬\\w╬r·%st·/a² = "_cp, D, D);
            else
                Write_OLI_Line(stream, "0.75%sh╬\\w╬r%st· = "_cp, D, D);
        } else {
            Write_OLI_Line(stream, "I╬\\st,min╬r = "_cp);
        }
        Write_OLI_Line(stream, "%.2lf cm╬/4╬r  %s╬r"_cp, I_min * 0.0001, Verdict(edge_ok));
        if (print) Write_OLI_Line(stream, "  für a/h╬\\w╬r = %.2lf %s √2"_cp, a_1 / b, short_panel ? "<" : "‗"_cp);
        Write_OLI_Line(stream, "\n");
    }
    if (!edge_ok) {
        result = 1;
        Note_Failed_Prerequisite("Randlagerung durch die Quersteife: I╬\\st╬r = %.2lf cm╬/4╬r < %.2lf cm╬/4╬r"_cp,
                                 I_st_edge * 0.0001, I_min * 0.0001);
        if (print) Write_Red_Message(stream, "Erforderliches Trägheitsmoment nicht eingehalten"_cp);
    }
    if (detailed) Shift_Indent(-0.3);

    // 9.3.1: a rigid end post of two double-sided stiffeners at e >= 0.1 h_w.
    if (rigid_end_post) {
        double e = 0.1 * b;
        double A_req = 4.0 * b * t * t / e;
        double A_2 = 2.0 * stiffener->A;
        bool area_ok = A_2 >= A_req - 0.001;
        if (print) {
            Write_OLI_Line(stream, "%sMindestquerschnittsfläche einer starren Auflagersteife:\n"_cp, LinePrefixText);
            if (detailed) Shift_Indent(0.3);
            Write_OLI_Line(stream,
                           "%sEs sind zwei doppelseitige Quersteifen im Abstand e ‗ 0.1%sh╬\\w╬r = %.1lf mm voneinander "_cp
                           "anzuordnen.\n"_cp,
                           LinePrefixText, D, e);
            if (detailed)
                Write_OLI_Line(stream, "%sJede der beiden Quersteifen hat die Mindestquerschnittsfläche aufzuweisen.\n"_cp,
                               LinePrefixText);
            // The end post is double-sided by its definition (9.3.1(3)), whatever the faces of the
            // intermediate stiffeners: said where these stand on one face only.
            if (!pair)
                Write_OLI_Line(stream, "%sDie Auflagersteife ist doppelseitig auszuführen, auch wenn die Quersteifen im Feld "_cp
                                       "einseitig sind.\n"_cp,
                               LinePrefixText);
        }
        if (stream != nullptr)
            Write_OLI_Line(stream, "%s2%sA╬\\st╬r = %.2lf cm²  %s  4%sh╬\\w╬r%st²/e = %.2lf cm²  %s╬r  mit e = %.1lf mm\n"_cp,
                           LinePrefixText, D, A_2 * 0.01, Sign(A_2, A_req), D, D, A_req * 0.01, Verdict(area_ok), e);
        if (!area_ok) {
            result = 1;
            Note_Failed_Prerequisite("starre Auflagersteife: 2%sA╬\\st╬r = %.2lf cm² < 4%sh╬\\w╬r%st²/e = %.2lf cm²"_cp, D,
                                     A_2 * 0.01, D, D, A_req * 0.01);
            if (print) Write_Red_Message(stream, "Erforderliche Querschnittsfläche nicht eingehalten"_cp);
        }
        if (detailed) Shift_Indent(-0.3);
    }
    if (print) Shift_Indent(-0.3);
    return result;
}
