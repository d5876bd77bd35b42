// The reduced-stress check of one buckling panel (EN 1993-1-5 section 10): stress state, α_ult by
// the von Mises criterion, α_cr by the formulas of sections 4, 5, 6 and Annex A combined after
// (10.6), by the eigenvalue tool or given, the slenderness, the reduction factors ρ_x (with the
// plate/column interaction of 4.5.4), ρ_z (Annex B with column-like behaviour across the panel),
// χ_w, the limit stresses and the interaction criterion (10.5).
#include "plate_buckling/reduced_stress_panel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/eigen/alpha_cr_tool.h"
#include "plate_buckling/formula_support.h"
#include "plate_buckling/patch_coefficient.h"
#include "plate_buckling/reduction_factors.h"
#include "plate_buckling/shear_buckling.h"
#include "printlist/printlist.h"

namespace {

constexpr double kTol = 0.001;
constexpr double kInvSqrt3 = 0.5773502691896258;
constexpr double kIndent = 0.3;

// What both halves of the check share.
struct Panel {
    ReducedStressPanelRecord* r;
    FILE* stream;
    int level;
    bool detailed;  // a stream at level 2 or more
    double s1, s2, sigma_Ed, tau, sz;  // s1, s2 and sigma_Ed: the compression for α_cr and ρ_x
    double e1, e2;                     // the edge stresses as they act, tension included
    double b, f_y;
    bool stiffened;
    int orthotropic;
    double psi_x = 0.0;
    double alpha_ult = 0.0, alpha_cr = 0.0, lambda_p = 0.0;
    bool cr_reported = false;  // the failure of α_cr has been written already
    // ρ_x and ρ_z of (10.5) as the page names them: ρ_c and ρ_c,z where the plate/column
    // interaction of 4.5.4 was printed (the plate's ρ and ρ_z stand above them), else ρ, ρ_z.
    const char* rho_x_name = "╦"_cp;
    const char* rho_z_name = "╦╬\\z╬r"_cp;
};

bool Acts(double value) { return std::fabs(value) > kTol; }

void Shift_Indent(const Panel& p, double by) {
    if (p.detailed) Set_OLI_Left_Indent(Get_OLI_Left_Indent() + by);
}

// The transverse stress counted at edge 0 or 1: at its own edge; one given at neither edge lies
// inside the panel and falls off away from the load, so an edge takes it where it raises the
// equivalent stress there (σ_z² - σ_x·σ_z > 0) and leaves it out where it lowers it.
bool Z_At(const Panel& p, int edge) {
    const int at = p.r->sigma_z_edge;
    if (!Acts(p.sz)) return false;
    if (at == 0 || at == 1) return at == edge;
    const double s = edge == 0 ? p.e1 : p.e2;
    return p.sz * p.sz - s * p.sz > 0.0;
}

// Steps of the stress protocol: the detailed lines or the one short line.
void Write_Stress_State(const Panel& p) {
    FILE* s = p.stream;
    if (s == nullptr) return;
    if (p.detailed) {
        Write_OLI_Line(s, "%s", LinePrefixText);
        Write_OLI_Line(s, "Beulspannungen ");
        const char* sep = "";
        if (Acts(p.e1) || Acts(p.e2)) {
            Write_OLI_Line(s, "%s╠╬\\1,Ed╬r = %.1lf N/mm²,  ╠╬\\2,Ed╬r = %.1lf N/mm²"_cp, sep, p.e1, p.e2);
            sep = ", ";
        }
        if (Acts(p.tau)) {
            Write_OLI_Line(s, "%sÍ╬\\Ed╬r = %.1lf N/mm²"_cp, sep, p.tau);
            sep = ", ";
        }
        if (Acts(p.sz)) Write_OLI_Line(s, "%s╠╬\\z,Ed╬r = %.1lf N/mm², l╬\\eff╬r = %.1lf mm"_cp, sep, p.sz, p.r->l_eff);
        Write_OLI_Line(s, "\n");
        Write_OLI_Line(s, "%s", LinePrefixText);
        Write_OLI_Line(s, "Beulfeld:  b = %.1lf mm, t = %.1lf mm", p.b, p.r->plate->thickness);
        if (Acts(p.sigma_Ed)) {
            Write_OLI_Line(s, ",  ");
            Write_OLI_Line(s, "╠╬\\Ed╬r"_cp);
            Write_OLI_Line(s, " = ╠╬\\Ed╬r'"_cp);
            Write_OLI_Line(s, " = %.1lf N/mm²"_cp, p.sigma_Ed);
        }
        if (Acts(p.sz)) Write_OLI_Line(s, ",  ╠╬\\z,Ed╬r = %.1lf N/mm²"_cp, p.sz);
        if (Acts(p.tau)) Write_OLI_Line(s, ",  Í╬\\Ed╬r = %.1lf N/mm²"_cp, p.tau);
        Write_OLI_Line(s, "\n");
        if (Acts(p.sigma_Ed))
            Write_OLI_Line(s, "%s  ╠╬\\Ed╬r = ╠╬\\Ed╬r' = %.1lf N/mm² größte Druckspannung (für ║╬\\ult╬r und ║╬\\cr╬r)\n"_cp,
                           LinePrefixText, p.sigma_Ed);
        return;
    }
    Write_OLI_Line(s, "%s", LinePrefixText);
    const char* sep = "";
    if (Acts(p.sigma_Ed)) {
        Write_OLI_Line(s, "%s╠╬\\Ed╬r"_cp, sep);
        Write_OLI_Line(s, " = %.1lf N/mm²"_cp, p.sigma_Ed);
        sep = ",  ";
    }
    if (Acts(p.sz)) {
        Write_OLI_Line(s, "%s╠╬\\z,Ed╬r = %.1lf N/mm²"_cp, sep, p.sz);
        sep = ",  ";
    }
    if (Acts(p.tau)) Write_OLI_Line(s, "%sÍ╬\\Ed╬r = %.1lf N/mm²"_cp, sep, p.tau);
    Write_OLI_Line(s, "\n");
}

// The terms under the root of the equivalent stress at one edge ("o" first, "u" second).
void Write_Edge_Terms(const Panel& p, const char* edge, double sigma, bool z_here) {
    FILE* s = p.stream;
    bool any = false;
    if (Acts(sigma)) {
        Write_OLI_Line(s, "╠╬\\%s╬r²"_cp, edge);
        any = true;
    }
    if (z_here) {
        Write_OLI_Line(s, "%s╠╬\\z╬r²"_cp, any ? "+" : "");
        if (Acts(sigma)) Write_OLI_Line(s, "−╠╬\\%s╬r%s╠╬\\z╬r"_cp, edge, MultiplyDotText);
        any = true;
    }
    if (Acts(p.tau)) Write_OLI_Line(s, "%s3%sÍ²"_cp, any ? "+" : "", MultiplyDotText);
}

// α_ult = f_y/σ_v with the von Mises equivalent stress (10.3) of the compressed part of the
// panel, as the slenderness λ_p = (α_ult/α_cr)^½ of every reduction factor takes it (EN 1993-1-5
// 10(5) note 2 applies the method to the compressed parts).  A tensile edge with a larger
// equivalent stress would lower λ_p and so raise ρ and χ_w for the whole panel: 100/-300 N/mm²
// with τ = 80 on 1000 x 10 S355 would take χ_w = 0.999 where its shear alone gives 0.68.  The
// tensile edge is verified on its own with ρ = 1 in (10.5).  With a transverse compression the
// two edges are compared and the larger equivalent stress governs; a transverse tension stays
// out as a longitudinal one does and enters (10.5) alone with ρ_z = 1.
void Calc_Alpha_Ult(Panel& p) {
    const double t2 = 3.0 * p.tau * p.tau;
    const bool transverse = p.sz > kTol;
    double v2 = 0.0, vo2 = 0.0, vu2 = 0.0;
    const char* which = "";
    if (!transverse) {
        v2 = p.sigma_Ed * p.sigma_Ed + t2;
    } else {
        vo2 = p.s1 * p.s1 + t2 + (p.r->sigma_z_edge == 0 ? p.sz * p.sz - p.s1 * p.sz : 0.0);
        vu2 = p.s2 * p.s2 + t2 + (p.r->sigma_z_edge == 1 ? p.sz * p.sz - p.s2 * p.sz : 0.0);
        v2 = std::max(vo2, vu2);
        which = vo2 > vu2 + kTol ? "╠╬\\vo╬r"_cp : vu2 > vo2 + kTol ? "╠╬\\vu╬r"_cp : "max(╠╬\\vo╬r,╠╬\\vu╬r)"_cp;
    }
    const double v = std::sqrt(std::max(v2, 0.0));
    p.alpha_ult = v2 > kTol ? p.f_y / v : 0.0;
    if (!p.detailed) return;
    FILE* s = p.stream;
    Write_OLI_Line(s, "%sLaststeigerungsfaktor für Spannungen ║╬\\ult╬r"_cp, LinePrefixText);
    Write_OLI_Line(s, " = f╬\\y╬r/╠╬\\v╬r"_cp);
    Write_OLI_Line(s, " = %.3lf", p.alpha_ult);
    Write_OLI_Line(s, ",  f╬\\y╬r = %.1lf N/mm²"_cp, p.f_y);
    Write_OLI_Line(s, ",  ╠╬\\v╬r = "_cp);
    if (!transverse) {
        if (Acts(p.sigma_Ed) && Acts(p.tau)) {
            Write_OLI_Line(s, "√("_cp);
            Write_OLI_Line(s, "╠╬\\x╬r²"_cp);
            Write_OLI_Line(s, "+");
            Write_OLI_Line(s, "3%sÍ²"_cp, MultiplyDotText);
            Write_OLI_Line(s, ")");
        } else if (Acts(p.sigma_Ed)) {
            Write_OLI_Line(s, "╠╬\\x╬r"_cp);
        } else {
            Write_OLI_Line(s, "√3%sÍ"_cp, MultiplyDotText);
        }
        Write_OLI_Line(s, " = %.1lf N/mm²"_cp, v);
    } else {
        Write_OLI_Line(s, "%s", which);
        Write_OLI_Line(s, " = %.1lf N/mm²,"_cp, v);
        Write_OLI_Line(s, "\n%s  ", LinePrefixText);
        Write_OLI_Line(s, "╠╬\\vo╬r = √("_cp);
        Write_Edge_Terms(p, "o", p.s1, p.r->sigma_z_edge == 0);
        Write_OLI_Line(s, ") = %.1lf N/mm²"_cp, std::sqrt(std::max(vo2, 0.0)));
        Write_OLI_Line(s, ",  ╠╬\\vu╬r = √("_cp);
        Write_Edge_Terms(p, "u", p.s2, p.r->sigma_z_edge == 1);
        Write_OLI_Line(s, ") = %.1lf N/mm²"_cp, std::sqrt(std::max(vu2, 0.0)));
    }
    Write_OLI_Line(s, "\n");
}

// The plate strip of a stiffener: the plate's width set to b, then to the strip width.
void Set_Strip_Width(const Panel& p, double sigma_sl, double b1, double b2) {
    PlateRecord* plate = p.r->plate;
    plate->width = p.b;
    plate->width = Calc_Stiffener_Plate_Strip_Width(plate, &p.r->stiffeners, p.s1, p.s2, sigma_sl, b1, b2);
}

// Area and second moment of one stiffener (a pair where the group stands on both faces) with its
// plate strip (the plate's current width).
void Strip_Values(const Panel& p, double* A, double* I) {
    const PlateRecord* plate = p.r->plate;
    const int faces = Stiffener_Faces(&p.r->stiffeners);
    *A = plate->thickness * plate->width + faces * p.r->stiffeners.stiffener.A;
    *I = 0.0;
    Calc_Stiffener_Second_Moment(1, &p.r->stiffeners.stiffener, I, plate->width, plate->thickness, faces);
}

void Write_Stiffener_Line(const Panel& p, const char* text, double b1, double b2, double sigma) {
    Write_OLI_Line(p.stream, "%s%s mit b╬\\1╬r = %.1lf mm, b╬\\2╬r = %.1lf mm, ╠╬\\sl╬r = %.1lf N/mm²\n"_cp,
                   LinePrefixText, text, b1, b2, sigma);
}

// σ_cr,p of the plate-like behaviour with the governing stiffener, and with two compressed open
// stiffeners also the second one and both lumped together (EN 1993-1-5 A.2.1).
double Calc_Plate_Like_Critical_Stress(Panel& p) {
    ReducedStressPanelRecord* r = p.r;
    PlateRecord* plate = r->plate;
    FILE* detail_stream = p.detailed ? p.stream : nullptr;
    const BucklingStiffenerGroup* group = &r->stiffeners;
    const double sl = r->sigma_sl, b1 = r->stiffener_edge_distance_1, b2 = r->stiffener_edge_distance_2;
    const bool open_pair = p.orthotropic == 0 && group->count > 1 && !Is_Closed_Stiffener_Type(&group->stiffener);
    if (sl > kTol && p.stiffened) {
        Set_Strip_Width(p, sl, b1, b2);
        if (p.stream != nullptr && p.level >= 1) {
            if (open_pair && r->second_sigma_sl < kTol) {
                Write_OLI_Line(p.stream, "%sAnnahme: Nur eine Längssteife in der Druckzone %s\n"_cp, LinePrefixText,
                               Get_Verdict_Warning_Marks());
                if (p.level >= 2) Write_Stiffener_Line(p, "maßgebende Drucksteife"_cp, b1, b2, sl);
            } else if (p.level >= 2) {
                Write_Stiffener_Line(p, "Steife", b1, b2, sl);
            }
        }
    } else {
        plate->width = p.b;
    }
    double A = 0.0, I = 0.0;
    Strip_Values(p, &A, &I);
    // A stiffened plate takes its edges in the order the panel prints them (σ_1,Ed, σ_2,Ed), so that
    // σ_cr,p names the edge it is extrapolated to; an unstiffened one the order of its support.
    const bool strut = sl > kTol && p.stiffened;
    const double sa = strut ? p.s1 : p.s2, sc = strut ? p.s2 : p.s1;
    double sigma_cr_p = Calc_Plate_Critical_Stress(plate, r->support_kind, group, sa, sc, p.b, sl, b1, b2, A, I,
                                                   p.orthotropic, detail_stream, p.level);
    if (open_pair && p.stiffened && sl > kTol && r->second_sigma_sl >= kTol) {
        const double sl2 = r->second_sigma_sl, b12 = r->second_edge_distance_1, b22 = r->second_edge_distance_2;
        Set_Strip_Width(p, sl2, b12, b22);
        if (p.detailed) Write_Stiffener_Line(p, "Steife", b12, b22, sl2);
        double A2 = 0.0, I2 = 0.0;
        Strip_Values(p, &A2, &I2);
        const double second = Calc_Plate_Critical_Stress(plate, r->support_kind, group, p.s1, p.s2, p.b, sl2, b12, b22,
                                                         A2, I2, 0, detail_stream, p.level);
        sigma_cr_p = std::min(sigma_cr_p, second);
        // Both stiffeners lumped at the resultant of their forces, measured from the edge beside
        // the governing stiffener: the side on which the second one lies, not the stress
        // gradient, says which edge that is (under uniform compression either may govern).
        const double A_L = A + A2, I_L = I + I2;
        double b1L = 0.0, b2L = 0.0, sigma_L = 0.0;
        const double F1 = sl * A, F2 = sl2 * A2;  // the two columns' forces
        if (r->second_towards_edge_2) {
            const double e = (b1 * F1 + (b1 + b12) * F2) / (F1 + F2);
            b1L = e;
            b2L = p.b - e;
            sigma_L = sl + (sl - sl2) * (b1 - e) / b12;
        } else {
            const double e = (b2 * F1 + (b2 + b22) * F2) / (F1 + F2);
            b2L = e;
            b1L = p.b - e;
            sigma_L = sl + (sl - sl2) * (b2 - e) / b22;
        }
        if (p.detailed) Write_Stiffener_Line(p, "beide Steifen", b1L, b2L, sigma_L);
        const double lumped = Calc_Plate_Critical_Stress(plate, r->support_kind, group, p.s1, p.s2, p.b, sigma_L, b1L,
                                                         b2L, A_L, I_L, 0, detail_stream, p.level);
        sigma_cr_p = std::min(sigma_cr_p, lumped);
        if (p.detailed)
            Write_OLI_Line(p.stream, "%smaßgebend: min ╠╬\\cr,p╬r = %.1lf N/mm²\n"_cp, LinePrefixText, sigma_cr_p);
    }
    return sigma_cr_p;
}

// The formula of (10.6) as it is printed, with the components that are present.
void Write_Combination(const Panel& p, bool x, bool z, bool t, double S, double S2_term, double tau_term) {
    FILE* s = p.stream;
    const char* D = MultiplyDotText;
    Write_OLI_Line(s, "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r"_cp, LinePrefixText);
    if (x) {
        Write_OLI_Line(s, " = 1 / [(1+Ê)/(4%s║╬\\cr,x╬r)"_cp, D);
        if (z) {
            Write_OLI_Line(s, " + (1+Ê╬\\z╬r)/(4%s║╬\\cr,z╬r)"_cp, D);
            Write_OLI_Line(s, "...\n%s  ...", LinePrefixText);
            Write_OLI_Line(s, " + √(((1+Ê)/(4%s║╬\\cr,x╬r)"_cp, D);
            Write_OLI_Line(s, "+(1+Ê╬\\z╬r)/(4%s║╬\\cr,z╬r)"_cp, D);
            Write_OLI_Line(s, ")² + (1−Ê)/(2%s║╬\\cr,x╬r²)"_cp, D);
            Write_OLI_Line(s, " + (1−Ê╬\\z╬r)/(2%s║╬\\cr,z╬r²)"_cp, D);
        } else {
            Write_OLI_Line(s, " + √(((1+Ê)/(4%s║╬\\cr,x╬r)"_cp, D);
            Write_OLI_Line(s, ")² + (1−Ê)/(2%s║╬\\cr,x╬r²)"_cp, D);
        }
        if (t) Write_OLI_Line(s, " + 1/║╬\\cr,Í╬r²"_cp);
        Write_OLI_Line(s, ")]");
    } else {
        Write_OLI_Line(s, " = 1 / [");
        const bool s_term = S > kTol;
        if (s_term) Write_OLI_Line(s, "(1+Ê╬\\z╬r)/(4%s║╬\\cr,z╬r)"_cp, D);
        if (S2_term > kTol || tau_term > kTol) {
            if (s_term) Write_OLI_Line(s, " + ");
            Write_OLI_Line(s, "√("_cp);
            bool any = false;
            if (S2_term > kTol) {
                Write_OLI_Line(s, "(");
                Write_OLI_Line(s, "(1+Ê╬\\z╬r)/(4%s║╬\\cr,z╬r)"_cp, D);
                Write_OLI_Line(s, ")²"_cp);
                any = true;
            }
            if (tau_term > kTol) Write_OLI_Line(s, "%s1/║╬\\cr,Í╬r²"_cp, any ? " + " : "");
            Write_OLI_Line(s, ")");
        }
        Write_OLI_Line(s, "]");
    }
}

// α_cr by the EN 1993-1-5 formulas: the critical stresses of each component and their
// combination (10.6); 0 when the combination gives no positive value.
void Calc_Alpha_Cr_By_Formulas(Panel& p) {
    ReducedStressPanelRecord* r = p.r;
    PlateRecord* plate = r->plate;
    FILE* detail_stream = p.detailed ? p.stream : nullptr;
    double sigma_cr_p = 0.0;
    if (Acts(p.sigma_Ed)) sigma_cr_p = Calc_Plate_Like_Critical_Stress(p);
    double tau_cr = 0.0;
    if (Acts(p.tau)) {
        plate->width = p.b;
        tau_cr = Calc_Shear_Critical_Stress(plate, &r->stiffeners, r->stiffener_edge_distance_1,
                                            r->stiffener_edge_distance_2, p.orthotropic, detail_stream, p.level);
    }
    // A transverse tension stays out of α_cr (its stabilising effect is not counted).
    double sigma_cr_z = 0.0, psi_z = 0.0;
    if (p.sz > kTol) {
        plate->width = p.b;
        const double sigma_E = Calc_Euler_Stress(plate, p.b);
        // The stiffener share of k_F belongs to the stiffener nearest the loaded edge, b_1 measured
        // from that edge, whichever stiffener governs the longitudinal stress.
        const bool loaded = r->loaded_b1 > kTol;
        const double b1 = loaded ? r->loaded_b1 : r->stiffener_edge_distance_1;
        const double b2 = loaded ? r->loaded_b2 : r->stiffener_edge_distance_2;
        const double k_F = Calc_Patch_Buckling_Coefficient(static_cast<unsigned>(r->load_type), plate, &r->stiffeners,
                                                           b1, b2, r->s_s, r->c, r->t_f, p.stream, p.level);
        // k_F σ_E is the critical load F_cr of 6.4(1) spread over the depth b, σ_z,Ed the load
        // spread over l_eff, the stress under it.  α_cr,z must compare one and the same stress:
        // σ_cr,z is referred to l_eff as σ_z,Ed is, k_F σ_E b/l_eff, so that α_cr,z = σ_cr,z/σ_z,Ed
        // = F_cr/F_Ed (k_F σ_E/σ_z,Ed was F_cr/F_Ed times l_eff/b, a tenth of it under a short load).
        // σ_z,Ed itself stays the stress under the load: α_ult (10.3) and (10.5) check the web
        // where the load stands, and the column of 4.5.4 across the panel is l_eff wide.  A
        // transverse stress without a load length acts over the whole depth.
        const bool under_load = r->l_eff > kTol;
        sigma_cr_z = k_F * sigma_E * (under_load ? p.b / r->l_eff : 1.0);
        psi_z = 1.0;
        if (p.detailed) {
            Write_OLI_Line(p.stream, "%skritische elastische Querbeulspannung ╠╬\\cr,z╬r = k╬\\F╬r%s╠╬\\E╬r"_cp,
                           LinePrefixText, MultiplyDotText);
            if (under_load) Write_OLI_Line(p.stream, "%sb/l╬\\eff╬r"_cp, MultiplyDotText);
            Write_OLI_Line(p.stream, " = %.1lf N/mm²,  ╠╬\\E╬r = %.1lf N/mm²\n"_cp, sigma_cr_z, sigma_E);
        }
    }
    const double a_x = Acts(p.sigma_Ed) ? sigma_cr_p / p.sigma_Ed : 0.0;
    const double a_t = Acts(p.tau) ? tau_cr / p.tau : 0.0;
    const double a_z = p.sz > kTol ? sigma_cr_z / p.sz : 0.0;
    const bool x = Acts(a_x), t = Acts(a_t), z = Acts(a_z);
    double S = 0.0;
    if (x) S += (1.0 + p.psi_x) / (4.0 * a_x);
    if (z) S += (1.0 + psi_z) / (4.0 * a_z);
    // S is negative where ψ < -1 (more tension than compression); its square still belongs under
    // the root, or α_cr of a panel with a large stress gradient collapses towards 0.
    const double S2 = S * S;
    const double tau_term = t ? 1.0 / (a_t * a_t) : 0.0;
    double R = S2;
    if (x) R += (1.0 - p.psi_x) / (2.0 * a_x * a_x);
    if (z) R += (1.0 - psi_z) / (2.0 * a_z * a_z);
    R += tau_term;
    // D = 1/α_cr: a stiff panel (α_cr above 1000) has D below 0.001 and is still determinable.
    const double D = std::sqrt(std::max(R, 0.0)) + S;
    const bool determinable = D > 1e-9;
    p.alpha_cr = determinable ? 1.0 / D : 0.0;
    if (!p.detailed) return;
    FILE* s = p.stream;
    Write_Combination(p, x, z, t, S, S2, tau_term);
    Write_OLI_Line(s, " = %.3lf\n", determinable ? p.alpha_cr : D);
    Write_OLI_Line(s, "%s  mit ", LinePrefixText);
    bool before = false;
    if (x) {
        Write_OLI_Line(s, "║╬\\cr,x╬r = "_cp);
        if (!Acts(p.sigma_Ed))
            Write_OLI_Line(s, "0");
        else
            Write_OLI_Line(s, "╠╬\\cr,p╬r/╠╬\\Ed╬r' = %.3lf"_cp, a_x);
        Write_OLI_Line(s, ", Ê╬\\x╬r = %.3lf"_cp, p.psi_x);
        before = true;
    }
    if (z) {
        if (before) Write_OLI_Line(s, ",  ");
        Write_OLI_Line(s, "║╬\\cr,z╬r = "_cp);
        if (!Acts(p.sz))
            Write_OLI_Line(s, "0");
        else
            Write_OLI_Line(s, "╠╬\\cr,z╬r/╠╬\\z,Ed╬r = %.3lf"_cp, a_z);
        Write_OLI_Line(s, ", Ê╬\\z╬r = %.2lf"_cp, psi_z);
        before = true;
    }
    if (t) {
        if (before) Write_OLI_Line(s, ",  ");
        Write_OLI_Line(s, "║╬\\cr,Í╬r = "_cp);
        if (!Acts(p.tau))
            Write_OLI_Line(s, "0");
        else
            Write_OLI_Line(s, "Í╬\\cr,p╬r/Í╬\\Ed╬r = %.3lf"_cp, a_t);
    }
    Write_OLI_Line(s, "\n");
}

// α_cr by the chosen method (steps of the tool and of a given value included).
void Calc_Alpha_Cr(Panel& p) {
    ReducedStressPanelRecord* r = p.r;
    p.alpha_cr = 0.0;
    switch (r->cr_method) {
    case 0:
        Calc_Alpha_Cr_By_Formulas(p);
        break;
    case 1: {
        double a = r->alpha_cr_known;
        if (!(a >= kTol)) {
            a = Calc_Alpha_Cr_With_Eigenvalue_Tool(r->plate, p.s2, p.s1, p.tau, std::max(p.sz, 0.0), r->sigma_z_edge, r->l_eff,
                                                   r->load_spacing, &r->stiffeners, r->with_plate_strips, p.stream);
            if (a < -kTol && p.stream != nullptr && p.level >= 1) {
                Write_Critical_Stress_Not_Determinable(p.stream, p.level, 1);
                p.cr_reported = true;
            }
        }
        p.alpha_cr = a > kTol ? a : 0.0;
        if (p.alpha_cr > kTol && p.detailed)
            Write_OLI_Line(p.stream, "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r = %.3lf ╬S(Y3-Werkzeug)╬r\n"_cp,
                           LinePrefixText, p.alpha_cr);
        break;
    }
    case 2:
        p.alpha_cr = r->alpha_cr_known > kTol ? r->alpha_cr_known : 0.0;
        if (p.detailed)
            Write_OLI_Line(p.stream,
                           "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r = %.3lf ╬S(extern ermittelt)╬r\n"_cp,
                           LinePrefixText, r->alpha_cr_known);
        break;
    default:
        break;
    }
}

void Write_Slenderness(const Panel& p) {
    if (p.stream == nullptr || p.level < 1) return;
    Write_OLI_Line(p.stream,
                   "%sbezogener Schlankheitsgrad ┼╬\\p╬r = ┼╬\\c╬r = ┼╬\\w╬r = √(║╬\\ult╬r/║╬\\cr╬r) = %.3lf"_cp,
                   LinePrefixText, p.lambda_p);
    if (p.level == 1) {
        Write_OLI_Line(p.stream, ",  ║╬\\ult╬r = %.3lf,  ║╬\\cr╬r = %.3lf"_cp, p.alpha_ult, p.alpha_cr);
        if (p.r->cr_method == 1 || p.r->cr_method == 2)
            Write_OLI_Line(p.stream, "%s", Get_Alpha_Cr_Source_Tag(p.r->cr_method));
    }
    Write_OLI_Line(p.stream, "\n");
}

// ρ_x with the plate/column interaction of EN 1993-1-5 4.5.4.
double Calc_Rho_x(const Panel& p) {
    ReducedStressPanelRecord* r = p.r;
    if (!(p.sigma_Ed > kTol)) return 0.0;
    if (p.detailed) Write_OLI_Line(p.stream, "%sPlattenbeulen:\n", LinePrefixText);
    Shift_Indent(p, kIndent);
    double rho = Calc_Plate_Reduction_Factor(r->support_kind, p.stream, p.level, p.lambda_p, p.psi_x);
    Shift_Indent(p, -kIndent);
    if (!(rho > kTol) || r->column_check == 0) return rho;
    if (p.detailed)
        Write_OLI_Line(p.stream, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n"_cp,
                       LinePrefixText);
    Shift_Indent(p, kIndent);
    const double sigma_cr_p = p.alpha_cr * p.sigma_Ed;
    if (p.stream != nullptr && p.level >= 1) {
        Write_OLI_Line(p.stream, "%skritische Beulspannung ╠╬\\cr,p╬r = ║╬\\cr╬r%s╠╬\\Ed╬r' = %.1lf N/mm²"_cp,
                       LinePrefixText, MultiplyDotText, sigma_cr_p);
        if (p.level == 1) Write_OLI_Line(p.stream, ",  ╠╬\\Ed╬r' = %.1lf N/mm²"_cp, p.sigma_Ed);
        Write_OLI_Line(p.stream, "\n");
    }
    r->plate->width = p.b;
    if (p.stiffened && r->sigma_sl > kTol)
        Set_Strip_Width(p, r->sigma_sl, r->stiffener_edge_distance_1, r->stiffener_edge_distance_2);
    // The edges in the order the panel prints them (σ_1,Ed, σ_2,Ed): the column's critical stress
    // names the edge it is extrapolated to.
    rho = Calc_Final_Reduction_Factor(r->plate, &r->stiffeners.stiffener, p.stream, p.lambda_p, p.s1, p.s2, r->sigma_sl,
                                      sigma_cr_p, rho, p.level, "", r->cr_method, p.orthotropic, nullptr,
                                      Stiffener_Faces(&r->stiffeners));
    Shift_Indent(p, -kIndent);
    return rho;
}

// ρ_z of Annex B (α_p 0.34, λ̄_p0 0.8) with column-like behaviour across the panel; 1 for a
// transverse tension, which does not buckle.
double Calc_Rho_z(const Panel& p) {
    ReducedStressPanelRecord* r = p.r;
    if (!Acts(p.sz)) return 0.0;
    FILE* s = p.stream;
    if (p.detailed) Write_OLI_Line(s, "%sPlattenbeulen bei Querspannungen:\n", LinePrefixText);
    Shift_Indent(p, kIndent);
    if (p.sz < 0.0) {
        if (s != nullptr && p.level >= 1)
            Write_OLI_Line(s, "%sAbminderungsfaktor ╦╬\\z╬r = 1  (╠╬\\z,Ed╬r = %.1lf N/mm²: Zug)\n"_cp, LinePrefixText, p.sz);
        Shift_Indent(p, -kIndent);
        return 1.0;
    }
    double rho = 0.0;
    if (p.lambda_p >= kTol) {
        const double lp = p.lambda_p;
        const double phi = (1.0 + 0.34 * (lp - 0.8) + lp) / 2.0;
        const double d = phi * phi - lp;
        const double rho_raw = d >= kTol ? 1.0 / (phi + std::sqrt(d)) : 1.0 / phi;
        rho = std::min(rho_raw, 1.0);
        if (s != nullptr && p.level >= 1) {
            Write_OLI_Line(s, "%s", LinePrefixText);
            Write_OLI_Line(s, "Abminderungsfaktor ");
            Write_OLI_Line(s, "╦╬\\z╬r = 1/(┌╬\\p╬r + √(┌╬\\p╬r²−┼╬\\p╬r)) = %.3lf"_cp, rho_raw);
            const bool note = rho_raw > 1.01;
            if (note) Write_OLI_Line(s, " > 1  ê  ╦╬\\z╬r = 1"_cp);
            if (p.level == 1) {
                Write_OLI_Line(s, "\n");
            } else {
                if (note) Write_OLI_Line(s, "\n%s", LinePrefixText);
                Write_OLI_Line(s, "  mit ┌╬\\p╬r = (1+║╬\\p╬r%s(┼╬\\p╬r−┼╬\\p0╬r)+┼╬\\p╬r)/2 = %.3lf"_cp, MultiplyDotText,
                               phi);
                Write_OLI_Line(s, ",  ║╬\\p╬r = %.2lf,  ┼╬\\p0╬r = %.1lf\n"_cp, 0.34, 0.8);
            }
        }
    }
    Shift_Indent(p, -kIndent);
    if (p.detailed)
        Write_OLI_Line(s, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n"_cp, LinePrefixText);
    Shift_Indent(p, kIndent);
    const double sigma_cr_p = p.alpha_cr * p.sz;
    if (s != nullptr && p.level >= 1)
        Write_OLI_Line(s, "%skritische Beulspannung ╠╬\\cr,p╬r = ║╬\\cr╬r%s╠╬\\z,Ed╬r = %.1lf N/mm²\n"_cp, LinePrefixText,
                       MultiplyDotText, sigma_cr_p);
    // The column spans the panel height: width l_eff, length b.
    r->plate->width = r->l_eff;
    r->plate->length = p.b;
    double xi = 0.0;
    rho = Calc_Final_Reduction_Factor(r->plate, nullptr, s, p.lambda_p, p.sz, p.sz, 0.0, sigma_cr_p, rho, p.level, "z",
                                      r->cr_method, p.orthotropic, &xi);
    Shift_Indent(p, -kIndent);
    return rho;
}

double Calc_Chi_w(const Panel& p) {
    if (!Acts(p.tau)) return 0.0;
    if (p.detailed) Write_OLI_Line(p.stream, "%sSchubbeulen:\n", LinePrefixText);
    Shift_Indent(p, kIndent);
    const double chi = Calc_Shear_Reduction_Factor(&p.r->plate->material, p.r->support_stiffener, p.stream, p.level, p.lambda_p);
    Shift_Indent(p, -kIndent);
    return chi;
}

void Write_Limit_Stresses(const Panel& p, double sx_Rd, double sz_Rd, double t_Rd) {
    FILE* s = p.stream;
    const char* D = MultiplyDotText;
    const int count = (sx_Rd > kTol) + (sz_Rd > kTol) + (t_Rd > kTol);
    Write_OLI_Line(s, "%s", LinePrefixText);
    Write_OLI_Line(s, "Grenzbeulspannung%s ", count >= 2 ? "en" : "");
    const char* sep = "";
    if (sx_Rd > kTol) {
        Write_OLI_Line(s, "╠╬\\Rd╬r = %s%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²"_cp, p.rho_x_name, D, sx_Rd);
        sep = ",  ";
    }
    if (sz_Rd > kTol) {
        Write_OLI_Line(s, "%s╠╬\\z,Rd╬r = %s%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²"_cp, sep, p.rho_z_name, D, sz_Rd);
        sep = ",  ";
    }
    if (t_Rd > kTol) {
        Write_OLI_Line(s, "%s", sep);
        if (count == 3) Write_OLI_Line(s, "\n%s  ", LinePrefixText);
        Write_OLI_Line(s, "Í╬\\Rd╬r = ╝╬\\w╬r%sf╬\\y╬r/(√3%s└╬\\M1╬r) = %.1lf N/mm²"_cp, D, D, t_Rd);
    }
    if (p.level >= 2) Write_OLI_Line(s, ",  f╬\\y╬r = %.1lf N/mm²"_cp, p.f_y);
    Write_OLI_Line(s, "\n");
}

void Write_Verdict(const Panel& p, double U, double V, double sx_Rd, double sz_Rd, double t_Rd) {
    FILE* s = p.stream;
    const char* D = MultiplyDotText;
    Write_OLI_Line(s, "%s", LinePrefixText);
    if (p.level >= 1) Write_OLI_Line(s, "Nachweis: ");
    if (U <= kTol) {
        Write_OLI_Line(s, "keine relevanten Spannungen vorhanden  %s\n", Get_Verdict_Ok());
        return;
    }
    if (Acts(p.sigma_Ed) && std::fabs(p.sz) < kTol && std::fabs(p.tau) < kTol) {
        Write_OLI_Line(s, "╠╬\\Ed╬r/╠╬\\Rd╬r"_cp);
    } else {
        Write_OLI_Line(s, "√("_cp);
        const bool x = Acts(p.sigma_Ed) && sx_Rd > kTol;
        const bool z = Acts(p.sz) && sz_Rd > kTol;
        if (x) Write_OLI_Line(s, "(╠╬\\Ed╬r/╠╬\\Rd╬r)²"_cp);
        if (z) Write_OLI_Line(s, "%s(╠╬\\z,Ed╬r/╠╬\\z,Rd╬r)²"_cp, x ? " + " : "");
        if (x && z) {
            Write_OLI_Line(s, " − "_cp);
            if (V > 0.01 && V < 0.99) Write_OLI_Line(s, "V%s", D);
            Write_OLI_Line(s, "(╠╬\\Ed╬r/╠╬\\Rd╬r)%s(╠╬\\z,Ed╬r/╠╬\\z,Rd╬r)"_cp, D);
        }
        if (Acts(p.tau) && t_Rd > kTol) Write_OLI_Line(s, "%s(Í╬\\Ed╬r/Í╬\\Rd╬r)²"_cp, x || z ? " + " : "");
        Write_OLI_Line(s, ")");
        if (p.detailed) Write_OLI_Line(s, " = √%.3lf"_cp, U * U);
    }
    Write_OLI_Line(s, " = %.3lf  %s  1%s\n", U, Get_Check_Line_Sign(U), Get_Check_Line_Tail(U));
    if (p.level >= 1 && V > 0.01 && V < 0.99) {
        Write_OLI_Line(s, "%s  mit V", LinePrefixText);
        Write_OLI_Line(s, " = %s%s%s"_cp, p.rho_x_name, D, p.rho_z_name);
        Write_OLI_Line(s, " = %.3lf\n", V);
    }
}

// The verdict of (10.5) at the edge that governs with its own stresses: a tensile edge with
// ρ = 1 and V = 1, or the edge of the transverse stress.
void Write_Edge_Verdict(const Panel& p, double U, double V, int edge, double f_d, double sx_Rd, double sz_Rd,
                        double t_Rd) {
    FILE* s = p.stream;
    const char* name = edge == 0 ? "o" : "u";
    const double e = edge == 0 ? p.e1 : p.e2;
    const bool tension = e < -kTol;
    const bool x = tension || (Acts(e) && sx_Rd > kTol);
    const bool z = Z_At(p, edge) && sz_Rd > kTol, t = Acts(p.tau) && t_Rd > kTol;
    const bool with_V = !tension && V > 0.01 && V < 0.99;
    // σ_o or σ_u over its limit: f_yd for tension, σ_Rd for compression.
    char quotient[64];
    std::snprintf(quotient, sizeof quotient, tension ? "╠╬\\%s╬r/f╬\\yd╬r"_cp : "╠╬\\%s╬r/╠╬\\Rd╬r"_cp, name);
    Write_OLI_Line(s, "%s", LinePrefixText);
    if (tension)
        Write_OLI_Line(s, p.level >= 1 ? "Nachweis am Zugrand %s: " : "Zugrand %s: ", name);
    else
        Write_OLI_Line(s, p.level >= 1 ? "Nachweis am Rand %s mit ╠╬\\z╬r: "_cp : "Rand %s mit ╠╬\\z╬r: "_cp, name);
    if (x && !z && !t) {
        Write_OLI_Line(s, "|%s|", quotient);
    } else {
        Write_OLI_Line(s, "√("_cp);
        if (x) Write_OLI_Line(s, "(%s)²"_cp, quotient);
        if (z) {
            Write_OLI_Line(s, "%s(╠╬\\z,Ed╬r/╠╬\\z,Rd╬r)²"_cp, x ? " + " : "");
            if (x) {
                Write_OLI_Line(s, " − "_cp);
                if (with_V) Write_OLI_Line(s, "V%s", MultiplyDotText);
                Write_OLI_Line(s, "(%s)%s(╠╬\\z,Ed╬r/╠╬\\z,Rd╬r)"_cp, quotient, MultiplyDotText);
            }
        }
        if (t) Write_OLI_Line(s, "%s(Í╬\\Ed╬r/Í╬\\Rd╬r)²"_cp, x || z ? " + " : "");
        Write_OLI_Line(s, ")");
        if (p.detailed) Write_OLI_Line(s, " = √%.3lf"_cp, U * U);
    }
    Write_OLI_Line(s, " = %.3lf  %s  1%s\n", U, Get_Check_Line_Sign(U), Get_Check_Line_Tail(U));
    if (p.level < 1) return;
    if (tension)
        Write_OLI_Line(s, "%s  mit ╠╬\\%s╬r = %.1lf N/mm² (Zug, ╦ = 1),  f╬\\yd╬r = f╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, name, e, f_d);
    else
        Write_OLI_Line(s, "%s  mit ╠╬\\%s╬r = %.1lf N/mm² am Rand der Querspannung\n"_cp, LinePrefixText, name, e);
    if (with_V && x && z)
        Write_OLI_Line(s, "%s  mit V = %s%s%s = %.3lf\n"_cp, LinePrefixText, p.rho_x_name, MultiplyDotText, p.rho_z_name,
                       V);
}

}  // namespace

void Reset_Reduced_Stress_Panel_Record(ReducedStressPanelRecord* record) {
    if (record == nullptr) return;
    std::memset(static_cast<void*>(record), 0, sizeof *record);
    Reset_Buckling_Stiffener_Group(&record->stiffeners);
}

double Check_Panel_By_Reduced_Stresses(ReducedStressPanelRecord* record, FILE* stream, int level) {
    if (record == nullptr || record->plate == nullptr) return -1.0;
    Panel p;
    p.r = record;
    p.stream = stream;
    p.level = level;
    p.detailed = stream != nullptr && level >= 2;
    p.s1 = p.e1 = record->sigma_1;
    p.s2 = p.e2 = record->sigma_2;
    p.tau = record->tau_Ed;
    p.sz = record->sigma_z_Ed;
    p.sigma_Ed = std::max(p.s1, p.s2);
    p.b = record->plate->width;
    p.f_y = record->plate->material.f_y;
    p.stiffened = Is_Stiffened_Group(&record->stiffeners) != 0;
    p.orthotropic = record->stiffeners.count >= 3 ? record->orthotropic_plate : 0;

    // 1. Stress state: tension along or across the panel does not buckle; a panel in tension alone
    // needs no check.  With shear or compression the longitudinal tension stays in the check of
    // the tensile edge and, beside a transverse compression, in α_ult; a transverse tension
    // enters (10.5) alone with ρ_z = 1 and V = 1.  Neither enters α_cr (leaving out its
    // stabilising effect is on the safe side).
    if (p.sigma_Ed < kTol && std::fabs(p.tau) < kTol && p.sz < kTol) {
        if (stream != nullptr) {
            Write_OLI_Line(stream, "%s", LinePrefixText);
            Write_OLI_Line(stream, "Beulspannungen ");
            if (p.sigma_Ed < -kTol) Write_OLI_Line(stream, "%s╠╬\\Ed╬r = %.1lf N/mm² ¾ 0"_cp, "", p.sigma_Ed);
            if (p.sz < -kTol)
                Write_OLI_Line(stream, "%s╠╬\\z,Ed╬r = %.1lf N/mm² ¾ 0"_cp, p.sigma_Ed < -kTol ? ", " : "", p.sz);
            Write_OLI_Line(stream, "  ê  Nachweis nicht erforderlich\n"_cp);
        }
        return 0.0;
    }
    if (p.sigma_Ed < kTol) p.s1 = p.s2 = p.sigma_Ed = 0.0;
    // Stress ratio of the longitudinal stresses, for α_cr and for ρ_x whichever way α_cr is found.
    if (Acts(p.sigma_Ed))
        p.psi_x = std::fabs(p.s1 - p.s2) < kTol ? 1.0 : p.s1 > p.s2 ? p.s2 / p.s1 : p.s1 / p.s2;
    Write_Stress_State(p);
    Calc_Alpha_Ult(p);
    if (record->cr_method == 1 && p.sz > kTol) {
        // The eigenvalue tool models direct stress and shear, no transverse stress: its α_cr would
        // belong to σ_x and τ alone and leave out σ_z, which (10.6) combines with them.  α_cr then
        // comes from the critical stresses of the formulas, σ_cr,z with k_F of 6.4.
        if (stream != nullptr && level >= 1)
            Write_OLI_Line(stream,
                           "%sLaststeigerungsfaktor ║╬\\cr╬r nach (10.6): das Y3-Werkzeug erfasst keine Querlasten\n"_cp,
                           LinePrefixText);
        record->cr_method = 0;
    }
    Calc_Alpha_Cr(p);
    if (!(p.alpha_cr > kTol)) {
        // Without α_cr there is no slenderness: the panel cannot be verified.
        if (stream != nullptr && !p.cr_reported)
            Write_Critical_Stress_Not_Determinable(stream, std::max(level, 1), record->cr_method);
        return -1.0;
    }
    p.lambda_p = std::sqrt(p.alpha_ult / p.alpha_cr);
    Write_Slenderness(p);

    const double rho_x = Calc_Rho_x(p);
    const double rho_z = Calc_Rho_z(p);
    if (rho_x > kTol && record->column_check != 0) p.rho_x_name = "╦╬\\c╬r"_cp;
    if (p.sz > kTol) p.rho_z_name = "╦╬\\c,z╬r"_cp;
    const double chi_w = Calc_Chi_w(p);
    const double sx_Rd = rho_x * p.f_y / record->gamma_M1;
    const double sz_Rd = rho_z * p.f_y / record->gamma_M1;
    const double t_Rd = chi_w * p.f_y * kInvSqrt3 / record->gamma_M1;
    // A shear stress the panel cannot carry (χ_w = 0: no end post at the support, λ_w >= 0.83/η)
    // fails it, as V_b,Rd = 0 fails the effective-area method; (10.5) without its shear term
    // would verify the panel on its direct stresses alone.
    if (Acts(p.tau) && !(t_Rd > kTol)) {
        if (stream != nullptr) {
            Write_OLI_Line(stream, "%s", LinePrefixText);
            if (level >= 1) Write_OLI_Line(stream, "Nachweis: ");
            Write_OLI_Line(stream, "Í╬\\Ed╬r/Í╬\\Rd╬r mit Í╬\\Rd╬r = 0  %s\n"_cp, Get_Verdict_Not_Ok());
        }
        return -1.0;
    }
    if (!(sx_Rd > kTol) && !(sz_Rd > kTol) && !(t_Rd > kTol)) return 0.0;
    // EN 1993-1-5 10(5): V = ρ_x·ρ_z where σ_x,Ed and σ_z,Ed are both compression, otherwise V = 1
    // (σ_Ed' of the sum is a compression; a tensile edge takes V = 1 below).
    const double V = !(rho_x > kTol && rho_z > kTol) ? 0.0
                     : p.sz > kTol                   ? std::min(1.0, std::max(0.0, rho_x * rho_z))
                                                     : 1.0;
    if (stream != nullptr && level >= 1) Write_Limit_Stresses(p, sx_Rd, sz_Rd, t_Rd);

    double sum = 0.0;
    if (sx_Rd > kTol) sum += Calc_Square(p.sigma_Ed / sx_Rd);
    if (sz_Rd > kTol) {
        sum += Calc_Square(p.sz / sz_Rd);
        if (sx_Rd > kTol) sum -= V * (p.sigma_Ed / sx_Rd) * (p.sz / sz_Rd);
    }
    if (t_Rd > kTol) sum += Calc_Square(p.tau / t_Rd);
    // (10.5) also at each edge with its own stresses, where that can exceed the check above with
    // the largest compression: a tensile edge (ρ = 1 for the tension, it does not buckle, and
    // V = 1, not both compression) and the edge of the transverse stress, whose smaller
    // longitudinal compression takes off less in the V term.  The most critical point governs
    // (EN 1993-1-5 10(2)).
    const double f_d = p.f_y / record->gamma_M1;
    int edge_governs = -1;
    double edge_sum = 0.0;
    for (int edge = 0; edge < 2 && f_d > kTol; ++edge) {
        const double e = edge == 0 ? p.e1 : p.e2;
        const bool z = Z_At(p, edge) && sz_Rd > kTol;
        const bool tension = e < -kTol;
        if (!tension && !z) continue;
        const double X = tension ? e / f_d : sx_Rd > kTol ? std::max(e, 0.0) / sx_Rd : 0.0;
        double q = Calc_Square(X);
        if (z) q += Calc_Square(p.sz / sz_Rd) - (tension ? 1.0 : V) * X * (p.sz / sz_Rd);
        if (t_Rd > kTol) q += Calc_Square(p.tau / t_Rd);
        if (q > edge_sum) {
            edge_sum = q;
            edge_governs = edge;
        }
    }
    if (edge_governs >= 0 && edge_sum > sum)
        sum = edge_sum;
    else
        edge_governs = -1;
    // sum is U²: a tolerance on it would drop every U below √kTol = 0.032.
    double U = 0.0;
    if (sum > 0.0) {
        U = std::sqrt(sum);
        if (sum > 1.0000000000000002 && U < 1.001) U = 1.0;
    }
    if (stream != nullptr) {
        if (edge_governs >= 0)
            Write_Edge_Verdict(p, U, V, edge_governs, f_d, sx_Rd, sz_Rd, t_Rd);
        else
            Write_Verdict(p, U, V, sx_Rd, sz_Rd, t_Rd);
    }
    return U;
}
