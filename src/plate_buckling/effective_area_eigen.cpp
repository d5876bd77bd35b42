// Critical load factors α_cr of the plate parts and their sub-panels from the eigenvalue tool,
// for the effective-area method with combined loading (σ, τ and σ_z together).  No state; the
// tool keeps its own cache.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "plate_buckling/eigen/alpha_cr_tool.h"
#include "plate_buckling/effective_area_internal.h"
#include "plate_buckling/patch_loading.h"
#include "printlist/printlist.h"

namespace {

// Transverse stress of the web under the load F and its load length l_F.
void Web_Patch_Stress(const EffectiveAreaRun& run, double* sigma_z, double* l_F) {
    const ProfileRecord& g = run.girder;
    const PlateBucklingCalcRecord& c = *run.calc;
    const double a = c.panel_length;
    *sigma_z = *l_F = 0.0;
    if (std::fabs(run.F) <= 0.001) return;
    double load = run.F;
    // The stiff bearing length counts up to h_w as in patch loading (EN 1993-1-5 6.3(1)): for one
    // load, and for the total of two loads that act together (6.3(2), Decide_Load_Pair), spread
    // over their distance a_R.  Loads farther apart act alone: the stress under one load.
    const double h_w = g.h - g.t_fo - g.t_fu;
    double l_y = 0.0;
    const LoadPair pair = Decide_Run_Load_Pair(run, &l_y);
    if (pair.kind == LOAD_PAIR_TOGETHER) {
        *l_F = std::min(pair.s_s, a);
        load = 2.0 * run.F;
    } else {
        const bool bottom = c.load_at_bottom != 0;
        const double b_f = bottom ? g.b_fu : g.b_fo, t_f = bottom ? g.t_fu : g.t_fo;
        const double s_s = Counted_Stiff_Bearing_Length(c.s_s, h_w);
        if (b_f > 0.001 && t_f > 0.001) {
            const double e = c.check_location < 2 ? t_f : std::min(t_f, c.end_distance);
            *l_F = std::min(s_s + t_f + e, a);
        } else {
            *l_F = std::min(s_s, a);
        }
    }
    if (*l_F > 0.001 && g.t_w > 0.001) *sigma_z = load / (g.t_w * *l_F);
    if (std::fabs(*sigma_z) < 0.001) *sigma_z = 0.0;
}

// The separator before a sub-panel's entry: six entries a line.
void Write_Entry_Separator(FILE* stream, int* counter) {
    if (*counter == 6) {
        Write_OLI_Line(stream, "\n%s", LinePrefixText);
        *counter = 1;
    } else {
        Write_OLI_Line(stream, ",");
        ++*counter;
    }
}

// The plate of part p as the tool takes it (the girder's material, the part's thickness and
// width b between its supports, the panel length), with its label.
PlateRecord Part_Plate(const EffectiveAreaRun& run, int p, double* b, const char** label) {
    const ProfileRecord& g = run.girder;
    const bool stiffened = run.calc->groups[p].count > 0;
    const double t = p == CALC_GROUP_WEB ? g.t_w : p == CALC_GROUP_UPPER_FLANGE ? g.t_fo : g.t_fu;
    PlateRecord plate = Girder_Plate(g, t, 0.0, run.calc->panel_length);
    if (p == CALC_GROUP_WEB) {
        *b = stiffened ? g.h - g.t_fo - g.t_fu : g.d_w;
        *label = "Steg: ";
    } else if (p == CALC_GROUP_UPPER_FLANGE) {
        *b = stiffened ? g.b_fo - 2.0 * g.t_w : g.c_fo;
        *label = "Flansch oben: ";
    } else {
        *b = stiffened ? g.b_fu - 2.0 * g.t_w : g.c_fu;
        *label = "Flansch unten: ";
    }
    plate.width = *b;
    return plate;
}

// A panel whose edges are both in tension buckles under its shear and transverse stress alone:
// the tension would stabilise it, and α_cr of that field, taken as τ_cr = α_cr τ_Ed of 5.3 or for
// σ_z, would stand for shear or transverse buckling under the tension (α_cr = 482 against 85 for
// the shear alone of a sub-panel 1377 × 5840 × 16 under 1.7 N/mm² shear and 5 N/mm² tension).
// The tension is left out; at detail the line says so, " (reines Schubbeulen)" without σ_z.
void Drop_Tension(bool detailed, double sigma_start, double sigma_end, double sigma_z, FILE* s, int* counter) {
    if (!detailed || !(sigma_start < -0.1 || sigma_end < -0.1)) return;
    Write_OLI_Line(s, std::fabs(sigma_z) <= 0.001 ? " (reines Schubbeulen)" : " (ohne Zugspannungen)");
    ++*counter;
}

// The effective width method takes τ_cr = α_cr τ_Ed for shear buckling (EN 1993-1-5 5.3), τ_cr
// of the shear (with σ_z) alone.  A panel partly in tension is stabilised by its tension in the
// combined field, and α_cr rises above that of its shear: 1.006 against 0.828 for a web 1500 × 10
// under 66.7 N/mm² shear with σ = 10 N/mm² at one edge and -50 N/mm² at the other.  With
// shear_bound the smaller of the two is kept (*governs then true); σ_cr,p = α_cr σ_Ed of the
// same factor only falls with it.
double Bounded_By_Shear_Alone(bool shear_bound, double alpha, const PlateRecord& plate, double sigma_a, double sigma_b,
                              double tau, double sigma_z, int load_at_bottom, double load_length,
                              const CalcStiffenerGroup* group, int suppress_local, FILE* s, bool* governs) {
    *governs = false;
    if (!shear_bound || !(tau > 0.001) || std::min(sigma_a, sigma_b) >= -0.001 || alpha <= 0.001) return alpha;
    const double shear = Calc_Alpha_Cr_With_Eigenvalue_Tool(&plate, 0.0, 0.0, tau, sigma_z, load_at_bottom, load_length,
                                                            0.0, group, suppress_local, s);
    if (shear <= 0.001 || shear >= alpha) return alpha;
    *governs = true;
    return shear;
}

void Write_Shear_Alone(bool detailed, bool governs, FILE* s, int* counter) {
    if (!detailed || !governs) return;
    Write_OLI_Line(s, " (Schub allein)");
    ++*counter;
}

// α_cr of every sub-panel j of the stiffened part p (plate as Part_Plate gives it) under the
// linear stresses σ_start … σ_end across it, τ and the web's transverse stress σ_z over l_F,
// into alpha[j].  A sub-panel that neither compression, shear nor σ_z reaches gets 0, and so does
// one that σ_z reaches where z_by_formulas (its α_cr then comes from (10.6), the tool models no
// transverse stress).  The tool reports to s; with print each factor is printed there, six a line.
void Subpanel_Load_Factors(const EffectiveAreaRun& run, int p, const PlateRecord& plate, double sigma_start,
                           double sigma_end, double tau, double sigma_z, double l_F, double* alpha, FILE* s,
                           bool print, int* counter, bool z_by_formulas = false) {
    const PlateBucklingCalcRecord& c = *run.calc;
    const CalcStiffenerGroup& group = c.groups[p];
    const bool detailed = print && run.level >= 2;
    const double b = plate.width;
    const int n = std::min(group.count, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS));
    const double b_st = Calc_Stiffener_Width_at_Plate(&group.stiffener, plate.thickness);
    const bool load_below = c.load_at_bottom != 0;
    double start = 0.0, width = 0.0;
    for (int j = 0; j <= n; ++j) {
        if (j == 0)
            width = group.distance[0] - b_st / 2.0;
        else {
            start += width + b_st;
            width = j < n ? group.distance[j] - b_st : b - start;
        }
        const double slope = b > 0.001 ? (sigma_end - sigma_start) / b : 0.0;
        double s_start = sigma_start + slope * start;
        double s_end = sigma_start + slope * (start + width);
        double sub_sigma_z = 0.0, sub_length = 0.0;
        if (p == CALC_GROUP_WEB && sigma_z > 0.001)
            Calc_Patch_Stress_at_Subpanel(&sub_sigma_z, &sub_length, sigma_z, l_F,
                                          load_below ? b - start - width : start, b);
        alpha[j] = 0.0;
        if (z_by_formulas && sub_sigma_z > 0.001) {
            if (print) {
                Write_Entry_Separator(s, counter);
                Write_OLI_Line(s, "  ║╬\\cr,%d╬r nach (10.6)"_cp, j + 1);
            }
            continue;
        }
        if (s_start <= 0.001 && s_end <= 0.001) {
            if (!(tau > 0.001) && std::fabs(sub_sigma_z) <= 0.001) continue;
            Drop_Tension(detailed, s_start, s_end, sub_sigma_z, s, counter);
            s_start = s_end = 0.0;
        }
        PlateRecord sub = plate;
        sub.width = width;
        alpha[j] = Calc_Alpha_Cr_With_Eigenvalue_Tool(&sub, s_end, s_start, tau, sub_sigma_z, c.load_at_bottom,
                                                      sub_length, 0.0, nullptr, 0, s);
        bool shear_alone = false;
        alpha[j] = Bounded_By_Shear_Alone(!z_by_formulas, alpha[j], sub, s_start, s_end, tau, sub_sigma_z,
                                          c.load_at_bottom, sub_length, nullptr, 0, s, &shear_alone);
        if (print) {
            Write_Entry_Separator(s, counter);
            Write_OLI_Line(s, "  ║╬\\cr,%d╬r = %.3lf"_cp, j + 1, alpha[j]);
            Write_Shear_Alone(detailed, shear_alone, s, counter);
        }
    }
}

// One plate part p: its own α_cr and that of every sub-panel between its stiffeners.  With
// z_by_formulas a panel under σ_z takes its α_cr from (10.6) in its check: the tool, which models
// no transverse stress, is not run for it and the line says so instead of a factor left unused.
void Part_Load_Factors(EffectiveAreaRun& run, int p, double l_F, double web_sigma_z, bool z_by_formulas) {
    const ProfileRecord& g = run.girder;
    PlateBucklingCalcRecord& c = *run.calc;
    CalcStiffenerGroup& group = c.groups[p];
    FILE* s = run.stream;
    const bool stiffened = group.count > 0;
    const double h = g.h, dsigma = run.sigma_u - run.sigma_o;
    auto sigma_at = [&](double z) { return h > 0.001 ? run.sigma_o + dsigma * z / h : run.sigma_o; };
    double b = 0.0, sigma_start = 0.0, sigma_end = 0.0, tau = 0.0, sigma_z = 0.0, load_length = 0.0;
    const char* label = "";
    PlateRecord plate = Part_Plate(run, p, &b, &label);
    if (p == CALC_GROUP_WEB) {
        const double r_o = stiffened ? 0.0 : run.r_o, r_u = stiffened ? 0.0 : run.r_u;
        sigma_start = sigma_at(g.t_fo + r_o);
        sigma_end = sigma_at(h - g.t_fu - r_u);
        tau = run.tau;
        sigma_z = web_sigma_z;
        load_length = l_F;
    } else {
        sigma_start = sigma_end = sigma_at(p == CALC_GROUP_UPPER_FLANGE ? g.t_fo / 2.0 : h - g.t_fu / 2.0);
    }
    const bool detailed = run.print && run.level >= 2;
    if (run.print) Write_OLI_Line(s, "%s%s", LinePrefixText, label);
    int counter = 2;
    bool call_tool = true;
    if (sigma_start <= 0.001 && sigma_end <= 0.001) {
        if (tau > 0.001 || sigma_z > 0.001) {
            Drop_Tension(detailed, sigma_start, sigma_end, sigma_z, s, &counter);
            sigma_start = sigma_end = 0.0;
        } else {
            call_tool = false;
        }
    }
    const bool by_formulas = z_by_formulas && sigma_z > 0.001;
    if (by_formulas)
        c.alpha_cr_given[p] = 0.0;
    bool shear_alone = false;
    if (by_formulas) {
        c.alpha_cr_given[p] = 0.0;
    } else if (call_tool) {
        const CalcStiffenerGroup* stiffeners = stiffened ? &group : nullptr;
        c.alpha_cr_given[p] = Calc_Alpha_Cr_With_Eigenvalue_Tool(&plate, sigma_end, sigma_start, tau, sigma_z,
                                                                  c.load_at_bottom, load_length, 0.0, stiffeners,
                                                                  c.suppress_local, s);
        c.alpha_cr_given[p] = Bounded_By_Shear_Alone(!z_by_formulas, c.alpha_cr_given[p], plate, sigma_start, sigma_end,
                                                     tau, sigma_z, c.load_at_bottom, load_length, stiffeners,
                                                     c.suppress_local, s, &shear_alone);
    }
    if (run.print && by_formulas) {
        Write_OLI_Line(s, "║╬\\cr╬r nach (10.6)"_cp);
    } else if (run.print) {
        Write_OLI_Line(s, "║╬\\cr╬r = %.3lf"_cp, c.alpha_cr_given[p]);
        Write_Shear_Alone(detailed, shear_alone, s, &counter);
        if (c.suppress_local && !(tau > 0.001) && !(sigma_z > 0.001)) Write_OLI_Line(s, "%s", "╬/*╬r"_cp);
    }
    if (stiffened)
        Subpanel_Load_Factors(run, p, plate, sigma_start, sigma_end, tau, sigma_z, l_F, group.alpha_cr_panel, s,
                              run.print, &counter, z_by_formulas);
    if (run.print && by_formulas) Write_OLI_Line(s, " (das Y3-Werkzeug erfasst keine Querlasten)");
    if (run.print) Write_OLI_Line(s, "\n");
}

}  // namespace

void Calc_Eigenvalue_Load_Factors(EffectiveAreaRun* run, bool z_by_formulas) {
    if (run->print) Write_OLI_Line(run->stream, "%s╬_Beulwerte╬r ╬S(Y3-Werkzeug)╬r\n"_cp, LinePrefixText);
    double sigma_z = 0.0, l_F = 0.0;
    Web_Patch_Stress(*run, &sigma_z, &l_F);
    Part_Load_Factors(*run, CALC_GROUP_WEB, l_F, sigma_z, z_by_formulas);
    if (Has_Two_Webs(&run->girder)) {
        Part_Load_Factors(*run, CALC_GROUP_UPPER_FLANGE, 0.0, 0.0, false);
        Part_Load_Factors(*run, CALC_GROUP_LOWER_FLANGE, 0.0, 0.0, false);
    }
}

double Calc_Pass_Load_Factors(const EffectiveAreaRun* run, int p, double sigma_start, double sigma_end,
                              double* alpha_panels) {
    const PlateBucklingCalcRecord& c = *run->calc;
    const CalcStiffenerGroup& group = c.groups[p];
    const bool stiffened = group.count > 0;
    double b = 0.0;
    const char* label = "";
    const PlateRecord plate = Part_Plate(*run, p, &b, &label);
    int counter = 0;
    if (stiffened)
        Subpanel_Load_Factors(*run, p, plate, sigma_start, sigma_end, 0.0, 0.0, 0.0, alpha_panels, nullptr, false,
                              &counter);
    if (sigma_start <= 0.001 && sigma_end <= 0.001) return 0.0;
    return Calc_Alpha_Cr_With_Eigenvalue_Tool(&plate, sigma_end, sigma_start, 0.0, 0.0, c.load_at_bottom, 0.0, 0.0,
                                              stiffened ? &group : nullptr, c.suppress_local, nullptr);
}
