// The reduced-stress method of EN 1993-1-5 section 10: the entry tests, the working copy of the
// girder with its section values, the design stresses (with the corner stresses of a box girder
// under biaxial loading) and the class; then the critical load factors, the flanges of I and T
// girders as outstands, the plates of the girder with their load passes and prerequisites, and
// the overall utilisation.  Shares the entry phases with the effective-area method through
// EffectiveAreaRun.  No state of its own; the stiffener-width mode is restored on return.
#include "plate_buckling/reduced_stress_method.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/effective_area.h"
#include "plate_buckling/effective_area_internal.h"
#include "plate_buckling/flange_induced_buckling.h"
#include "plate_buckling/patch_loading.h"
#include "plate_buckling/reduced_stress_plate.h"
#include "plate_buckling/stiffener_torsion.h"
#include "plate_buckling/transverse_stiffeners.h"
#include "printlist/printlist.h"

namespace {

constexpr double kTol = 0.001;
constexpr double kIndent = 0.3;

// One run: the phases shared with the effective-area method work on `ea`.
struct ReducedRun {
    EffectiveAreaRun ea;
    bool detail;       // a stream at level 2 or more
    bool box2;         // box girder under biaxial loading
    double M_z, V_y, M_x;
    double s_ol, s_or, s_ul, s_ur;      // corner stresses of the biaxial box
    double t_yo, t_yu, t_zl, t_zr;      // shear stresses of its four plates
    int web_side;      // the web of the biaxial box under check: 0 left, 1 right
    double W_t;
    bool transverse;   // a transverse load or stress acts on the web
    ProfileRecord stress_section;  // the section of the direct stresses (under shear lag: with
                                   // the flanges' elastic effective widths), the plates stay whole
    ReducedStressPlateRecord plate_record;
};

bool Acts(double value) { return std::fabs(value) > kTol; }
double Zero_Small(double value) { return Acts(value) ? value : 0.0; }

// σ(z) from N and M_y on the section of the direct stresses, z from the top fibre.  N acts at the
// centroid of the gross section: on a section whose centroid lies elsewhere (shear lag on flanges
// of unequal β) it adds the moment N (z_s,gross - z_s).
double Section_Stress(const ReducedRun& run, double z) {
    const EffectiveAreaRun& e = run.ea;
    const ProfileRecord& s = run.stress_section;
    if (s.A <= kTol || s.I_y <= kTol) return 0.0;
    const double M = e.M + e.N * (e.girder.z_s - s.z_s);
    return e.N / s.A + M / s.I_y * (z - s.z_s);
}

void Write_Failed(FILE* stream, const char* text) {
    if (stream != nullptr) Write_OLI_Line(stream, text, LinePrefixText, Get_Verdict_Failed_Marks());
}

int Fail(ReducedRun& run) {
    run.ea.calc->utilisation = -1.0;
    return PLATE_BUCKLING_ERROR;
}

bool Is_Admitted_Type(int type) {
    return Is_Profile_Type_of_Family(PROFILE_I, type) || type == PROFILE_FLAT_BAR || type == PROFILE_RHS ||
           type == PROFILE_BOX || Is_Profile_Type_of_Family(PROFILE_T, type) || type == PROFILE_Z ||
           Is_Profile_Type_of_Family(PROFILE_U, type);
}

bool Is_T_Family(int type) { return Is_Profile_Type_of_Family(PROFILE_T, type) != 0; }

// Step 12: the line of the acting forces, cut at 99 characters.
void Write_Forces_Line(const ReducedRun& run) {
    const EffectiveAreaRun& e = run.ea;
    FILE* s = e.stream;
    Write_OLI_Line(s, "%s", LinePrefixText);
    Write_OLI_Line(s, "%s", "╬_"_cp);
    Write_OLI_Line(s, "%s", "Schnittgrößen"_cp);
    Write_OLI_Line(s, "\n%s", LinePrefixText);
    const struct { const char* format; double value, scale; } items[] = {
        {"%sN╬\\Ed╬r = %.1lf kN"_cp, Printed_Axial_Force(e.N), 1e-3},
        {"%sM╬\\y,Ed╬r = %.1lf kNm"_cp, Printed_Moment(e.M), 1e-6},
        {"%sV╬\\z,Ed╬r = %.1lf kN"_cp, e.V, 1e-3},
        {"%sM╬\\z,Ed╬r = %.1lf kNm"_cp, Printed_Moment(run.M_z), 1e-6},
        {"%sV╬\\y,Ed╬r = %.1lf kN"_cp, run.V_y, 1e-3},   {"%sM╬\\x,Ed╬r = %.1lf kNm"_cp, run.M_x, 1e-6},
    };
    char line[256] = "";
    size_t used = 0;
    for (const auto& item : items) {
        if (!Acts(item.value) || used >= sizeof line) continue;
        const int n = std::snprintf(line + used, sizeof line - used, item.format, used > 0 ? ", " : "",
                                    item.value * item.scale);
        if (n > 0) used = std::min(used + static_cast<size_t>(n), sizeof line - 1);
    }
    if (std::strlen(line) > 99) {
        Pad_With_Blanks(line, 100);
        std::strcat(line, " ...");
    }
    Write_OLI_Line(s, "%s\n", line);
}

// Step 13: the design stresses of the forces on the working copy.
void Calc_Stresses(ReducedRun& run) {
    EffectiveAreaRun& e = run.ea;
    const ProfileRecord& g = e.girder;
    const PlateBucklingCalcRecord& c = *e.calc;
    e.sigma_o = e.sigma_u = e.tau = e.sigma_z = 0.0;
    if (c.given_stresses) {
        e.sigma_o = Zero_Small(c.sigma_o);
        e.sigma_u = Zero_Small(c.sigma_u);
        e.tau = Zero_Small(c.tau);
        e.sigma_z = Zero_Small(c.sigma_z);
    } else {
        e.sigma_o = Zero_Small(Section_Stress(run, 0.0));
        e.sigma_u = Zero_Small(Section_Stress(run, g.h));
        if (run.box2) {
            const double m_z = g.I_z > kTol ? run.M_z / g.I_z : 0.0;
            // The corners at the webs' outer faces, b_f/2 either side of the box's middle; the
            // centroid lies y beside it (y_s refers to the widest plate's edge, an overhang's
            // or the wider flange's, not to the corners).
            const double y = g.y_s - Get_Profile_Axis_y_s(&g);
            run.s_ol = Zero_Small(e.sigma_o - (g.b_fo / 2.0 + y) * m_z);
            run.s_or = Zero_Small(e.sigma_o + (g.b_fo / 2.0 - y) * m_z);
            run.s_ul = Zero_Small(e.sigma_u - (g.b_fu / 2.0 + y) * m_z);
            run.s_ur = Zero_Small(e.sigma_u + (g.b_fu / 2.0 - y) * m_z);
            const double t_T = run.W_t > kTol ? run.M_x / run.W_t : 0.0;
            const double t_y = g.A_vy > kTol ? run.V_y / g.A_vy : 0.0;
            const double t_z = g.A_vz > kTol ? e.V / g.A_vz : 0.0;
            const bool torsion = std::fabs(t_T) > 0.1;
            run.t_yo = t_y + (torsion ? t_T : 0.0);
            run.t_yu = t_y - (torsion ? t_T : 0.0);
            run.t_zl = t_z + (torsion ? t_T : 0.0);
            run.t_zr = t_z - (torsion ? t_T : 0.0);
            for (double* t : {&run.t_yo, &run.t_yu, &run.t_zl, &run.t_zr}) {
                *t = Zero_Small(*t);
                if (c.coefficient_source != 1) *t = std::fabs(*t);
            }
        } else if (g.A_vz > kTol) {
            e.tau = Zero_Small(e.V / g.A_vz);
        }
        if (Acts(e.F) && c.s_s > kTol && g.t_w > kTol) e.sigma_z = e.F / (c.s_s * g.t_w);
    }
    if (c.coefficient_source != 1) e.tau = std::fabs(e.tau);
    e.shear = Acts(e.tau) || (run.box2 && (Acts(run.t_yo) || Acts(run.t_yu) || Acts(run.t_zl) || Acts(run.t_zr)));
}

// Step 14: true when nothing is compressed, sheared or loaded across (the check is not needed).
bool Nothing_Compressed(const ReducedRun& run) {
    const EffectiveAreaRun& e = run.ea;
    double sigmas[4] = {e.sigma_o, e.sigma_u, 0.0, 0.0};
    if (run.box2) sigmas[0] = run.s_ol, sigmas[1] = run.s_or, sigmas[2] = run.s_ul, sigmas[3] = run.s_ur;
    for (double s : sigmas)
        if (s >= kTol) return false;
    return !e.shear && !Acts(e.sigma_z);
}

void Write_Not_Compressed(const ReducedRun& run) {
    const EffectiveAreaRun& e = run.ea;
    FILE* s = e.stream;
    if (run.box2)
        Write_OLI_Line(s,
                       "%sExtremale Spannungen ╠╬\\ol╬r = %.1lf N/mm² ¾ 0, ╠╬\\ul╬r = %.1lf N/mm² ¾ 0, ╠╬\\or╬r = "_cp
                       "%.1lf N/mm² ¾ 0, ╠╬\\ur╬r = %.1lf N/mm² ¾ 0"_cp,
                       LinePrefixText, run.s_ol, run.s_ul, run.s_or, run.s_ur);
    else if (e.girder.type == PROFILE_FLAT_BAR)
        Write_OLI_Line(s, "%sSpannungen ╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0"_cp, LinePrefixText,
                       e.sigma_o, e.sigma_u);
    else
        Write_OLI_Line(s,
                       "%sExtremale Spannungen in den Gurtblechen ╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0"_cp,
                       LinePrefixText, e.sigma_o, e.sigma_u);
    Write_OLI_Line(s, "  ê  Nachweis nicht erforderlich\n"_cp);
}

// Step 15: the extreme stresses.
void Write_Stresses(const ReducedRun& run) {
    const EffectiveAreaRun& e = run.ea;
    FILE* s = e.stream;
    Write_OLI_Line(s, "%s", LinePrefixText);
    if (run.detail) {
        Write_OLI_Line(s, "%s", "╬_"_cp);
        Write_OLI_Line(s, "Extremale Querschnittsspannungen");
        Write_OLI_Line(s, "\n%s", LinePrefixText);
    } else {
        Write_OLI_Line(s, "Extremale Querschnittsspannungen");
        Write_OLI_Line(s, ": ");
    }
    const char* sep = ", ";
    if (run.box2) {
        Write_OLI_Line(s, "╠╬\\ol╬r = %.1lf N/mm², ╠╬\\or╬r = %.1lf N/mm², ╠╬\\ul╬r = %.1lf N/mm², ╠╬\\ur╬r = %.1lf N/mm²"_cp,
                       run.s_ol, run.s_or, run.s_ul, run.s_ur);
        if (e.shear) {
            Write_OLI_Line(s, "\n%s", LinePrefixText);
            Write_OLI_Line(s, "%sÍ╬\\yo╬r = %.1lf N/mm², Í╬\\yu╬r = %.1lf N/mm², Í╬\\zl╬r = %.1lf N/mm², Í╬\\zr╬r = %.1lf N/mm²"_cp,
                           "", run.t_yo, run.t_yu, run.t_zl, run.t_zr);
        }
    } else {
        Write_OLI_Line(s, "╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²"_cp, e.sigma_o, e.sigma_u);
        if (Acts(e.tau)) Write_OLI_Line(s, "%sÍ = %.1lf N/mm²"_cp, sep, e.tau);
    }
    if (Acts(e.sigma_z)) Write_OLI_Line(s, "%s╠╬\\z╬r = %.1lf N/mm²"_cp, sep, e.sigma_z);
    Write_OLI_Line(s, "\n");
}

// Steps 1 to 17: true when the check goes on with the plates; *status holds the result otherwise.
bool Prepare(ReducedRun& run, int* status) {
    EffectiveAreaRun& e = run.ea;
    PlateBucklingCalcRecord& c = *e.calc;
    FILE* s = e.stream;
    *status = PLATE_BUCKLING_FULFILLED;
    c.utilisation = 0.0;
    c.prerequisites_failed = 0;
    for (double& eta : c.eta) eta = 0.0;
    run.box2 = c.biaxial && c.girder.type == PROFILE_BOX;
    e.N = c.N_Ed, e.M = c.M_y_Ed, e.V = c.V_z_Ed, e.F = c.F_z_Ed;
    if (run.box2) run.M_z = c.M_z_Ed, run.V_y = c.V_y_Ed, run.M_x = c.M_x_Ed;
    const double shear_lag_length = run.box2 ? 0.0 : c.shear_lag_length;
    if (c.given_stresses) {
        const bool normal = Acts(c.sigma_o) || Acts(c.sigma_u), shear = Acts(c.tau);
        if (!normal && !shear && !Acts(c.sigma_z)) return false;
        e.N = e.M = e.V = run.M_z = run.V_y = run.M_x = 0.0;
    } else {
        const bool normal = Acts(e.N) || Acts(e.M) || Acts(run.M_z);
        const bool shear = Acts(e.V) || Acts(run.V_y) || Acts(run.M_x);
        if (!normal && !shear && !Acts(e.F)) return false;
        if (!normal) e.N = e.M = run.M_z = 0.0;
        if (!shear) e.V = run.V_y = run.M_x = 0.0;
    }
    if (e.print) {
        Write_OLI_Line(s, "%s", LinePrefixText);
        Write_OLI_Line(s, "%s", "╬H╬_"_cp);
        Write_OLI_Line(s, "Methode der reduzierten Spannungen");
        Write_OLI_Line(s, "\n");
        Write_OLI_Line(s, "%s╬SEC 3-Konvention, Druckspannungen positiv\n"_cp, LinePrefixText);
    }
    if (!Is_Admitted_Type(c.girder.type)) {
        Write_Failed(s, "%sDie Methode der reduzierten Spannungen ist für diesen Profiltyp nicht zugelassen %s\n"_cp);
        *status = Fail(run);
        return false;
    }
    if (c.biaxial && !run.box2) {
        Write_Failed(s, "%sDie Methode der reduzierten Spannungen bei zweiachsiger Beanspruchung ist für diesen "_cp
                        "Profiltyp nicht möglich %s\n"_cp);
        *status = Fail(run);
        return false;
    }
    if (Check_Plate_Buckling_Geometry(&c, s, !Get_Batch_Refresh_Flag()) != 0) {
        *status = Fail(run);
        return false;
    }
    ProfileRecord& g = e.girder;
    Make_Working_Girder(e);
    int stiffeners = 0;
    for (const CalcStiffenerGroup& group : c.groups) stiffeners += std::max(group.count, 0);
    if (c.forces_unstiffened == 1 && stiffeners > 0 && Acts(e.N) && !c.given_stresses) {
        if (run.box2) {
            Write_Failed(s, "%sSchnittgrößen bezogen auf das unversteifte System %s\n"_cp);
            *status = Fail(run);
            return false;
        }
        if (Move_Moment_To_Stiffened_Centroid(e) != 0) {
            *status = Fail(run);
            return false;
        }
    }
    // Shear lag enters the elastic stresses through the section with the flanges' effective widths
    // (EN 1993-1-5 3.2.1, 3.3(1) a); the plates keep their whole widths for buckling (b between
    // the webs, overhangs and flange outstands whole), for the class and the prerequisites.
    const bool shear_lag = shear_lag_length > kTol && (g.b_fo > kTol || g.b_fu > kTol);
    if (!shear_lag && e.print) Write_OLI_Line(s, "%sSchubverzerrungen werden vernachlässigt.\n"_cp, LinePrefixText);
    Set_Stiffener_Width_Mode(0);
    if (Calc_Plate_Buckling_Section_Values(&c, &g, s, e.level, e.intermediate) != 0) {
        Write_Failed(s, "%sQuerschnittswerte nicht ermittelbar %s\n");
        *status = Fail(run);
        return false;
    }
    Copy_Profile_Record(&g, &run.stress_section);
    if (shear_lag && Build_Shear_Lag_Stress_Section(&e, &run.stress_section) != 0) {
        *status = Fail(run);
        return false;
    }
    if (run.box2) {
        // Bredt: W_t = 2 t_min A_m with the area enclosed by the centre lines of the box.
        const double t_min = std::min({g.t_w, g.t_fo, g.t_fu});
        const double A_m = (g.h - (g.t_fo + g.t_fu) / 2.0) * ((g.b_fo + g.b_fu) / 2.0 - g.t_w);
        run.W_t = 2.0 * t_min * A_m;
        if (run.detail) {
            Write_OLI_Line(s, "%sA╬\\vz╬r = %.2lf cm²,  A╬\\vy╬r = %.2lf cm²"_cp, LinePrefixText, g.A_vz * 0.01,
                           g.A_vy * 0.01);
            Write_OLI_Line(s, ",  W╬\\t╬r = %.2lf cm·"_cp, run.W_t * 0.001);
            if (stiffeners > 0) Write_OLI_Line(s, " (ohne Steifen)");
            Write_OLI_Line(s, "\n");
        }
    }
    if (run.detail && !c.given_stresses) Write_Forces_Line(run);
    Calc_Stresses(run);
    if (Nothing_Compressed(run)) {
        if (e.print) Write_Not_Compressed(run);
        return false;
    }
    if (e.print) Write_Stresses(run);
    // The class tells whether buckling governs; given stresses carry no forces to classify.
    if (!c.given_stresses && Classify_Buckling_Girder(e)) return false;
    return true;
}

// Step 18: α_cr of the plates and their sub-panels from the eigenvalue tool.
void Calc_Load_Factors(ReducedRun& run) {
    EffectiveAreaRun& e = run.ea;
    const PlateBucklingCalcRecord& c = *e.calc;
    const ProfileRecord& g = e.girder;
    const double kept_o = e.sigma_o, kept_u = e.sigma_u, kept_tau = e.tau, kept_F = e.F;
    if (c.given_stresses && Acts(e.sigma_z)) {
        // The tool takes the stress back from the load over the length of a loaded flat plate.
        e.F = e.sigma_z * g.t_w * std::min(c.panel_length, c.s_s);
    }
    if (run.box2) {
        // The web of run.web_side with its own stresses; the flanges take their mid-plane stress
        // from its corners.
        const bool right = run.web_side == 1;
        e.sigma_o = right ? run.s_or : run.s_ol;
        e.sigma_u = right ? run.s_ur : run.s_ul;
        e.tau = right ? run.t_zr : run.t_zl;
    }
    Calc_Eigenvalue_Load_Factors(&e, true);
    e.sigma_o = kept_o, e.sigma_u = kept_u, e.tau = kept_tau, e.F = kept_F;
}

// One plate check into the running maximum and the error flag.
void Take(ReducedRun& run, double U) {
    PlateBucklingCalcRecord& c = *run.ea.calc;
    if (U < -kTol) run.ea.error = 1;
    else c.utilisation = std::max(c.utilisation, U);
}

// An unstiffened outstand of the girder (a flange of an I or T girder, a box girder's overhang),
// thickness t and width b, under the uniform stress sigma: one plate check into the maximum.
void Check_Uniform_Outstand(ReducedRun& run, double t, double b, double sigma) {
    const EffectiveAreaRun& e = run.ea;
    PlateRecord plate = Girder_Plate(e.girder, t, b, e.calc->panel_length);
    ReducedStressPlateRecord& r = run.plate_record;
    r.plate = &plate;
    r.support = 0;
    r.column_check = 0;
    r.coefficient_source = 0;
    r.sigma_1 = r.sigma_2 = sigma;
    r.tau = r.sigma_z = 0.0;
    r.stiffeners.count = 0;
    r.alpha_cr = 0.0;
    Take(run, Check_Plate_Reduced_Stress(&r, e.stream, e.level));
}

// Step 20: the flanges of I and T girders as outstands under their mid-plane stress.
void Check_Outstand_Flanges(ReducedRun& run) {
    EffectiveAreaRun& e = run.ea;
    const PlateBucklingCalcRecord& c = *e.calc;
    const ProfileRecord& g = e.girder;
    FILE* s = e.stream;
    if (!Acts(e.sigma_o) && !Acts(e.sigma_u)) return;
    double s_fo = 0.0, s_fu = 0.0;
    if (c.given_stresses) {
        const double slope = g.h > kTol ? (e.sigma_u - e.sigma_o) / g.h : 0.0;
        s_fo = e.sigma_o + slope * g.t_fo / 2.0;
        s_fu = e.sigma_o + slope * (g.h - g.t_fu / 2.0);
    } else {
        s_fo = Section_Stress(run, g.t_fo / 2.0);
        s_fu = Section_Stress(run, g.h - g.t_fu / 2.0);
    }
    if (run.detail)
        Write_OLI_Line(s, "%sSpannungen in den Gurtblechen ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, s_fo, s_fu);
    const struct { const char* title; double t, c, sigma; } flanges[] = {
        {"%sFlansch oben:\n", g.t_fo, g.c_fo, s_fo},
        {"%sFlansch unten:\n", g.t_fu, g.c_fu, s_fu},
    };
    for (const auto& f : flanges) {
        // A T girder has no lower flange: a plate without thickness is no flange to check.
        if (!Acts(f.sigma) || f.t <= kTol || f.c <= kTol) continue;
        if (s != nullptr) Write_OLI_Line(s, f.title, LinePrefixText);
        Shift_Run_Indent(s != nullptr, kIndent);
        Check_Uniform_Outstand(run, f.t, f.c, f.sigma);
        Shift_Run_Indent(s != nullptr, -kIndent);
    }
}

// The overhangs of a box girder's flanges beyond its webs as outstands (EN 1993-1-5 4.4(2),
// Table 4.2) over their whole width b_ü, under the uniform stress of their flange's mid-plane
// (under biaxial bending the largest stress of the flange from tip to tip, on the safe side of
// its gradient).
void Check_Box_Overhangs(ReducedRun& run) {
    EffectiveAreaRun& e = run.ea;
    const PlateBucklingCalcRecord& c = *e.calc;
    const ProfileRecord& g = e.girder;
    FILE* s = e.stream;
    if (g.type != PROFILE_BOX || c.given_stresses) return;
    // The largest stress of a flange from its left to its right corner, extended by b_ü each way.
    auto largest = [](double left, double right, double b, double b_ue) {
        const double slope = b > kTol ? (right - left) / b : 0.0;
        return std::max({left, right, left - slope * b_ue, right + slope * b_ue});
    };
    const double s_fo = run.box2 ? largest(run.s_ol, run.s_or, g.b_fo, g.b_ueo) : Section_Stress(run, g.t_fo / 2.0);
    const double s_fu = run.box2 ? largest(run.s_ul, run.s_ur, g.b_fu, g.b_ueu)
                                 : Section_Stress(run, g.h - g.t_fu / 2.0);
    const struct { const char* title; double t, b, sigma; } overhangs[] = {
        {"%sÜberstand oben:\n"_cp, g.t_fo, g.b_ueo, s_fo},
        {"%sÜberstand unten:\n"_cp, g.t_fu, g.b_ueu, s_fu},
    };
    for (const auto& o : overhangs) {
        if (o.t <= kTol || o.b <= kTol || o.sigma < kTol) continue;
        if (s != nullptr) Write_OLI_Line(s, o.title, LinePrefixText);
        Shift_Run_Indent(s != nullptr, kIndent);
        if (run.detail) Write_OLI_Line(s, "%sSpannung im Gurtblech ╠ = %.1lf N/mm²\n"_cp, LinePrefixText, o.sigma);
        Check_Uniform_Outstand(run, o.t, o.b, o.sigma);
        Shift_Run_Indent(s != nullptr, -kIndent);
    }
}

// Edge stresses and shear of plate p (step 21.3).
void Plate_Stresses(const ReducedRun& run, int p, double r_o, double r_u, double* s1, double* s2, double* tau) {
    const EffectiveAreaRun& e = run.ea;
    const ProfileRecord& g = e.girder;
    const double h = g.h > kTol ? g.h : 1.0;
    auto line = [&](double top, double bottom, double z) { return top + z * (bottom - top) / h; };
    const double z1 = g.t_fo + r_o, z2 = g.h - g.t_fu - r_u;
    if (p == CALC_GROUP_WEB) {
        if (run.box2) {
            const bool right = run.web_side == 1;
            const double top = right ? run.s_or : run.s_ol, bottom = right ? run.s_ur : run.s_ul;
            *s1 = line(top, bottom, z1);
            *s2 = line(top, bottom, z2);
            *tau = right ? run.t_zr : run.t_zl;
        } else {
            *s1 = line(e.sigma_o, e.sigma_u, z1);
            *s2 = line(e.sigma_o, e.sigma_u, z2);
            *tau = e.calc->given_stresses ? e.calc->tau : e.tau;
        }
        return;
    }
    const bool upper = p == CALC_GROUP_UPPER_FLANGE;
    if (run.box2) {
        const double left = upper ? run.s_ol : run.s_ul, right = upper ? run.s_or : run.s_ur;
        const double b = upper ? g.b_fo : g.b_fu, r = upper ? r_o : r_u;
        const double slope = b > kTol ? (right - left) / b : 0.0;
        *s1 = left + (r + g.t_w) * slope;
        *s2 = left + (b - g.t_w - r) * slope;
        *tau = upper ? run.t_yo : run.t_yu;
    } else {
        *s1 = *s2 = line(e.sigma_o, e.sigma_u, upper ? g.t_fo / 2.0 : g.h - g.t_fu / 2.0);
        *tau = 0.0;
    }
}

// Step 21.4: loaded length and transverse stress of the web under one load; false when the load
// drops out.  Two loads a_R apart are checked one and, where they act together, both (Check_Girder_Plate),
// whichever source of α_cr is chosen: taken as one load 2F over a_R, the loads far apart got a
// σ_z below that of one load, and one load near its pair lost its own check.
bool Web_Transverse_Load(ReducedRun& run, double* l_eff, double* sigma_z, double* F) {
    EffectiveAreaRun& e = run.ea;
    const PlateBucklingCalcRecord& c = *e.calc;
    const ProfileRecord& g = e.girder;
    FILE* s = e.stream;
    const double a = c.panel_length;
    const double h_w = g.h - g.t_fo - g.t_fu;
    *F = e.F;
    double l = 0.0;
    if (c.given_stresses) {
        l = c.s_s;
        if (run.detail) {
            Write_OLI_Line(s, "%sLasteinleitungslänge einer Querlast auf dem Beulfeld l╬\\eff╬r"_cp, LinePrefixText);
            Write_OLI_Line(s, " = %.1lf mm", l);
        }
    } else {
        const bool bottom = c.load_at_bottom != 0;
        const double b_f = bottom ? g.b_fu : g.b_fo, t_f = bottom ? g.t_fu : g.t_fo;
        const bool flange = b_f > kTol && t_f > kTol;
        const double s_s = Counted_Stiff_Bearing_Length(c.s_s, h_w);
        l = s_s + (flange ? t_f + (c.check_location < 2 ? t_f : std::min(t_f, c.end_distance)) : 0.0);
        if (run.detail) {
            if (s_s < c.s_s)
                Write_OLI_Line(s, "%ss╬\\s╬r = %.1lf mm > h╬\\w╬r  ê  s╬\\s╬r = h╬\\w╬r = %.1lf mm\n"_cp, LinePrefixText,
                               c.s_s, s_s);
            Write_OLI_Line(s, "%sLasteinleitungslänge einer Querlast auf dem Beulfeld l╬\\eff╬r"_cp, LinePrefixText);
            if (flange) {
                const bool spread = c.check_location < 2 || c.end_distance > t_f;
                if (spread) Write_OLI_Line(s, bottom ? " = s╬\\s╬r + 2%st╬\\fu╬r"_cp : " = s╬\\s╬r + 2%st╬\\fo╬r"_cp, MultiplyDotText);
                else Write_OLI_Line(s, "%s", bottom ? " = s╬\\s╬r + t╬\\fu╬r + c"_cp : " = s╬\\s╬r + t╬\\fo╬r + c"_cp);
            }
            Write_OLI_Line(s, " = %.1lf mm", l);
        }
    }
    bool acts = true;
    if (a < l) {
        *l_eff = a;
        if (run.detail) Write_OLI_Line(s, " > a  ê  l╬\\eff╬r = a = %.1lf mm"_cp, a);
    } else if (l < kTol) {
        if (run.detail) Write_OLI_Line(s, "  ê  keine Querlast %s"_cp, Get_Verdict_Failed_Marks());
        *l_eff = 0.0;
        acts = false;
    } else {
        *l_eff = l;
    }
    if (run.detail) Write_OLI_Line(s, "\n");
    if (!acts) {
        *sigma_z = 0.0;
        return false;
    }
    if (c.given_stresses) *sigma_z = e.sigma_z;
    else *sigma_z = *l_eff > kTol && g.t_w > kTol ? *F / (*l_eff * g.t_w) : 0.0;
    return Acts(*sigma_z);
}

// Step 21.7: one load pass of plate p.
void Check_Plate_Pass(ReducedRun& run, int p, double s1, double s2, double tau, double sigma_z, double l_eff,
                      double load_distance) {
    EffectiveAreaRun& e = run.ea;
    PlateBucklingCalcRecord& c = *e.calc;
    const ProfileRecord& g = e.girder;
    FILE* s = e.stream;
    const CalcStiffenerGroup& group = c.groups[p];
    const double a = c.panel_length;
    const int web_support = Is_T_Family(g.type) ? 0 : 1;
    ReducedStressPlateRecord& r = run.plate_record;
    // The plate's strengths are those of its own thickness.
    const double t_p = p == CALC_GROUP_WEB ? g.t_w : p == CALC_GROUP_UPPER_FLANGE ? g.t_fo : g.t_fu;
    PlateRecord plate = Girder_Plate(g, t_p, 0.0, a);
    r.plate = &plate;
    r.support = p == CALC_GROUP_WEB ? web_support : 1;
    r.sigma_1 = s1;
    r.sigma_2 = s2;
    r.tau = tau;
    r.sigma_z = sigma_z;
    r.coefficient_source = c.coefficient_source;
    r.load_length = l_eff;
    r.load_distance = load_distance;
    r.alpha_cr = c.alpha_cr_given[p];
    double U = 0.0;
    if (group.count <= 0) {
        plate.width = p == CALC_GROUP_WEB ? g.d_w : p == CALC_GROUP_UPPER_FLANGE ? g.c_fo : g.c_fu;
        r.column_check = plate.width > kTol && a / plate.width < 0.999 ? 1 : 0;
        if (!r.column_check && run.detail && plate.width > kTol)
            Write_OLI_Line(s, "%sknickstabähnliches Verhalten wird nicht untersucht (a/b = %.1lf/%.1lf = %.2lf > 1)\n"_cp,
                           LinePrefixText, a, plate.width, a / plate.width);
        r.stiffeners.count = 0;
        if (s1 > kTol || s2 > kTol || Acts(tau) || Acts(sigma_z)) U = Check_Plate_Reduced_Stress(&r, s, e.level);
    } else {
        plate.width = p == CALC_GROUP_WEB ? g.h - g.t_fo - g.t_fu
                                          : (p == CALC_GROUP_UPPER_FLANGE ? g.b_fo : g.b_fu) - 2.0 * g.t_w;
        r.stiffeners = group;
        r.orthotropic = c.orthotropic[p];
        r.prerequisites_failed = 0;
        U = Check_Stiffened_Plate_Reduced_Stress(&r, s, e.level);
        if (r.prerequisites_failed) e.prerequisites = 1;
        // named as the plate's heading names it, a biaxial box's web by its side
        const char* named = Stiffened_Plate_Name(&g, p);
        const std::string name = std::string(named != nullptr ? named : "") +
                                 (run.box2 && p == CALC_GROUP_WEB ? (run.web_side == 1 ? " rechts" : " links") : "");
        if (!c.skip_prerequisites &&
            Check_Stiffener_Torsional_Buckling(&group.stiffener, &plate, s, e.level, name.c_str()) != 0)
            e.prerequisites = 1;
    }
    Take(run, U);
}

// Step 21.9: flange-induced buckling and the transverse stiffeners of plate p.
void Check_Plate_Prerequisites(ReducedRun& run, int p, double s1, double s2) {
    EffectiveAreaRun& e = run.ea;
    const PlateBucklingCalcRecord& c = *e.calc;
    const ProfileRecord& g = e.girder;
    FILE* s = e.stream;
    const double h_w = g.h - g.t_fo - g.t_fu;
    const int web_support = Is_T_Family(g.type) ? 0 : 1;
    if (p == CALC_GROUP_WEB) {
        if (g.type != PROFILE_FLAT_BAR) {
            double A_fc = 0.0, t_fc = 0.0;
            if (Get_Compression_Flange(g, s1, s2, &A_fc, &t_fc)) {
                PlateRecord web = Girder_Plate(g, g.t_w, h_w, c.panel_length);
                if (Check_Flange_Induced_Buckling(&web, web_support, A_fc, s1, s2, c.stability_check, c.gamma_M0,
                                                  c.flange_radius, 0, s, e.level,
                                                  Get_Profile_Plate_Yield_Strength(&g, t_fc)) != 0)
                    e.prerequisites = 1;
            }
        }
        if (c.has_transverse) {
            PlateRecord web = Girder_Plate(g, g.t_w, h_w, c.panel_length);
            if (Check_Transverse_Stiffener(&c.transverse, &web, c.panel_length, s1, s2, c.gamma_M1,
                                           c.support_stiffener == 1 ? 1 : 0, s, e.level, &c.groups[CALC_GROUP_WEB],
                                           c.transverse_faces) != 0)
                e.prerequisites = 1;
        }
        return;
    }
    if (run.box2 && g.t_w > kTol && g.h > kTol && (s1 > kTol || s2 > kTol)) {
        const double A_fc = std::trunc(std::trunc(g.t_w * g.h) / 2.0);
        // The flange under examination is the plate handed over.
        const bool upper = p == CALC_GROUP_UPPER_FLANGE;
        PlateRecord flange = Girder_Plate(g, upper ? g.t_fo : g.t_fu, (upper ? g.b_fo : g.b_fu) - 2.0 * g.t_w,
                                          c.panel_length);
        // The mirrored check: the web is the other part, with its own strength.
        if (Check_Flange_Induced_Buckling(&flange, 1, A_fc, s1, s2, c.stability_check, c.gamma_M0, c.flange_radius,
                                          1, s, e.level, Get_Profile_Plate_Yield_Strength(&g, g.t_w)) != 0)
            e.prerequisites = 1;
    }
}

// Step 21: plate p of the girder.
void Check_Girder_Plate(ReducedRun& run, int p) {
    EffectiveAreaRun& e = run.ea;
    const PlateBucklingCalcRecord& c = *e.calc;
    const ProfileRecord& g = e.girder;
    FILE* s = e.stream;
    const bool heading = s != nullptr && g.type != PROFILE_FLAT_BAR;
    if (heading) {
        Write_OLI_Line(s, "%s", LinePrefixText);
        if (p == CALC_GROUP_WEB) {
            Write_OLI_Line(s, "Steg");
            if (run.box2) Write_OLI_Line(s, "%s", run.web_side == 1 ? " rechts" : " links");
        } else {
            Write_OLI_Line(s, "%s", p == CALC_GROUP_UPPER_FLANGE ? "Flansch oben" : "Flansch unten");
        }
        if (e.level >= 2 && run.box2) Write_OLI_Line(s, " (Randspannungen)");
        Write_OLI_Line(s, ":\n");
    }
    Shift_Run_Indent(heading, kIndent);
    const bool stiffened = c.groups[p].count > 0;
    const double r_o = stiffened ? 0.0 : e.r_o, r_u = stiffened ? 0.0 : e.r_u;
    double s1 = 0.0, s2 = 0.0, tau = 0.0, sigma_z = 0.0, l_eff = 0.0, F = 0.0;
    Plate_Stresses(run, p, r_o, r_u, &s1, &s2, &tau);
    bool transverse = false;
    if (p == CALC_GROUP_WEB && run.transverse) transverse = Web_Transverse_Load(run, &l_eff, &sigma_z, &F);
    if (s1 < kTol && s2 < kTol && !Acts(tau) && !Acts(sigma_z)) {
        if (e.print) {
            Write_OLI_Line(s, "%s╠╬\\Ed╬r = %.1lf N/mm² ¾ 0"_cp, LinePrefixText, std::max(s1, s2));
            Write_OLI_Line(s, "  ê  Nachweis nicht erforderlich\n"_cp);
        }
        Shift_Run_Indent(heading, -kIndent);
        return;
    }
    if (run.detail) {
        Write_OLI_Line(s, "%sSpannungen am Blechrand ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²"_cp, LinePrefixText, s1, s2);
        if (Acts(tau)) Write_OLI_Line(s, ", Í = %.1lf N/mm²"_cp, tau);
        if (Acts(sigma_z)) Write_OLI_Line(s, ", ╠╬\\z╬r = %.1lf N/mm²"_cp, sigma_z);
        Write_OLI_Line(s, "\n");
    }
    // Two loads a_R apart (EN 1993-1-5 6.3(2)): the single load over its own length, then, where
    // they act together (Decide_Load_Pair), both over the pair's bearing length.
    double l_y = 0.0;
    const LoadPair pair = p == CALC_GROUP_WEB && transverse && !c.given_stresses
                              ? Decide_Run_Load_Pair(e, &l_y)
                              : LoadPair{LOAD_PAIR_NONE, 0.0};
    const bool together = pair.kind == LOAD_PAIR_TOGETHER;
    const double load_distance = together ? c.a_R : 0.0;
    if (pair.kind == LOAD_PAIR_NONE) {
        Check_Plate_Pass(run, p, s1, s2, tau, transverse ? sigma_z : 0.0, l_eff, load_distance);
    } else {
        if (e.print) Write_OLI_Line(s, "%sEinzellast F╬\\z,Ed╬r = %.1lf kN, l╬\\eff╬r = %.1lf mm:\n"_cp, LinePrefixText,
                                    F * 1e-3, l_eff);
        Shift_Run_Indent(e.print, kIndent);
        Check_Plate_Pass(run, p, s1, s2, tau, sigma_z, l_eff, load_distance);
        Shift_Run_Indent(e.print, -kIndent);
        if (!together) {
            if (e.print) Write_Loads_Act_Alone(s, pair, c.a_R, l_y, c.panel_length);
        } else {
            // The total spreads over the pair's bearing length (a_R, at least one load's s_s, at
            // most h_w), as patch loading takes it; k_F of a type (c) load takes that length too.
            const double l_pair = std::min(pair.s_s, c.panel_length);
            if (e.print) Write_Load_Pair_Heading(s, pair, 2.0 * F, c.a_R, c.s_s, l_y);
            Shift_Run_Indent(e.print, kIndent);
            if (e.print && pair.s_s < std::max(c.a_R, c.s_s))
                Write_OLI_Line(s, "%ss╬\\s╬r = %.1lf mm > h╬\\w╬r  ê  s╬\\s╬r = h╬\\w╬r = %.1lf mm\n"_cp, LinePrefixText,
                               std::max(c.a_R, c.s_s), pair.s_s);
            ReducedStressPlateRecord& r = run.plate_record;
            const double s_s_single = r.s_s;
            r.s_s = pair.s_s;
            Check_Plate_Pass(run, p, s1, s2, tau, 2.0 * F / (l_pair * g.t_w), l_pair, load_distance);
            r.s_s = s_s_single;
            Shift_Run_Indent(e.print, -kIndent);
        }
    }
    Shift_Run_Indent(heading, -kIndent);
    if (!c.skip_prerequisites) Check_Plate_Prerequisites(run, p, s1, s2);
}

// Steps 18 to 22.
int Check_Plates(ReducedRun& run) {
    EffectiveAreaRun& e = run.ea;
    PlateBucklingCalcRecord& c = *e.calc;
    const ProfileRecord& g = e.girder;
    FILE* s = e.stream;
    run.transverse = Acts(e.sigma_z) || (!c.given_stresses && Acts(e.F));
    // The flanges of a biaxial box take the critical load factors of the eigenvalue tool under the
    // corner stresses of the more compressed side (on the safe side of their own gradients).
    const int flange_side = run.s_ur > run.s_ul ? 1 : 0;
    run.web_side = flange_side;
    if (c.coefficient_source == 1) Calc_Load_Factors(run);

    ReducedStressPlateRecord& r = run.plate_record;
    Reset_Reduced_Stress_Plate_Record(&r);
    r.gamma_M0 = c.gamma_M0;
    r.gamma_M1 = c.gamma_M1;
    r.support_stiffener = c.support_stiffener;
    r.load_at_bottom = c.load_at_bottom;
    r.skip_prerequisites = c.skip_prerequisites;
    r.check_location = c.check_location;
    r.s_s = c.s_s;
    r.end_distance = c.end_distance;
    r.load_distance = c.a_R;
    r.t_f = c.load_at_bottom ? g.t_fu : g.t_fo;  // the loaded flange
    if (e.print) Write_OLI_Line(s, "%s╬_Reduzierte Spannungen\n"_cp, LinePrefixText);

    if (Is_Profile_Type_of_Family(PROFILE_I, g.type) || Is_T_Family(g.type)) Check_Outstand_Flanges(run);
    Check_Box_Overhangs(run);
    const int plates = Has_Two_Webs(&g) ? CALC_GROUP_COUNT : 1;
    for (int p = 0; p < plates; ++p) {
        if (p != CALC_GROUP_WEB || !run.box2) {
            Check_Girder_Plate(run, p);
            continue;
        }
        // Under biaxial bending and torsion each web has its own stresses, shear and α_cr: both
        // are checked, the left one first.
        for (int side = 0; side < 2; ++side) {
            run.web_side = side;
            if (c.coefficient_source == 1) Calc_Load_Factors(run);
            Check_Girder_Plate(run, p);
        }
        run.web_side = flange_side;
        if (c.coefficient_source == 1) Calc_Load_Factors(run);
    }

    // A minimum stiffness failed after the last stiffener check (k_F of patch loading) counts too.
    if (!c.skip_prerequisites && Note_Stiffener_Stiffness_Failure()) e.prerequisites = 1;
    c.prerequisites_failed = e.prerequisites;
    const bool failed = e.error != 0 || c.utilisation < -kTol ||
                        (c.utilisation > 1000.0 - kTol && !Is_Unbounded_Utilisation(c.utilisation));
    double U = c.utilisation;
    if (U > 1.0 && U < 1.0 + kTol) U = c.utilisation = 1.0;
    if (e.print) Write_Overall_Utilisation(s, U, failed, c.prerequisites_failed != 0, "╬_"_cp);
    if (failed) return Fail(run);
    return U > 1.0 || c.prerequisites_failed ? PLATE_BUCKLING_NOT_FULFILLED : PLATE_BUCKLING_FULFILLED;
}

}  // namespace

int Check_Plate_Buckling_Reduced_Stress(PlateBucklingCalcRecord* calc, FILE* stream, int level, int intermediate) {
    if (calc == nullptr) return PLATE_BUCKLING_ERROR;
    // The run holds two stiffener groups and a working profile: kept off the stack.
    static ReducedRun run;
    std::memset(static_cast<void*>(&run), 0, sizeof run);
    Reset_Profile_Record(&run.ea.girder);
    run.ea.calc = calc;
    run.ea.stream = stream;
    run.ea.level = level;
    run.ea.intermediate = intermediate;
    run.ea.print = stream != nullptr && level > 0;
    run.detail = stream != nullptr && level >= 2;
    run.ea.closing_stream = stream;
    Reset_Stiffener_Stiffness_Flag();
    const int width_mode = Get_Stiffener_Width_Mode();
    int status = PLATE_BUCKLING_FULFILLED;
    if (Prepare(run, &status)) status = Check_Plates(run);
    Set_Stiffener_Width_Mode(width_mode);
    Set_Plastic_Moduli_Wanted(0);
    return status;
}
