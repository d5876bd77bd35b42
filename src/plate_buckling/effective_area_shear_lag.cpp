// Shear lag in the flanges (EN 1993-1-5 section 3).  The effective-area method takes the factors
// of the ultimate limit state by the note of 3.3(1) that the national annex names, β^κ (note 3,
// elastic-plastic, not below β) or β_ult (note 2, α_0 replaced by α_0* = (A_c,eff/(b_0 t_f))^½).
// They act on the area of each flange part after its plate buckling, A_eff = A_c,eff·factor (for a
// flange in tension on its gross area): the flange is buckled over its whole width first, never
// narrowed for shear lag before.  The reduced-stress method takes its elastic stresses from the
// section with the elastic effective widths β b_0 (3.2.1, 3.3(1) a): the stresses at the webs,
// which it checks against the stress limits of the flange panels buckled over their whole widths.
// Each flange part has its own b_0: the half width of an I girder's flange, half the width between
// the webs of a box girder (its stiffeners in α_0), and a box girder's overhang beyond the web.
// No state.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "nad/nad.h"
#include "platform/platform.h"
#include "plate_buckling/effective_area_internal.h"
#include "plate_buckling/effective_section.h"
#include "plate_buckling/shear_lag.h"
#include "printlist/printlist.h"
#include "section_records/section_records.h"

namespace {

// The note of EN 1993-1-5 3.3(1) for the ultimate limit state.  Only notes 2 and 3 have rules
// here; any other number of the annex falls back to note 3, which EN 1993-1-5 recommends (the
// German annex takes the recommendation), and is reported.
int Shear_Lag_Note(const EffectiveAreaRun& run) {
    const NADEC3Record* nad = Get_NAD_EC3();
    const int note = nad != nullptr ? nad->parts.shear_lag_note : 3;
    if (note == 2 || note == 3) return note;
    if (run.print)
        Write_OLI_Line(run.stream,
                       "%sSchubverzerrung: Anmerkung %d des Nationalen Anhangs ist nicht vorgesehen, es gilt "
                       "Anmerkung 3 (Empfehlung EN 1993-1-5) %s\n",
                       LinePrefixText, note, Get_Verdict_Warning_Marks());
    return 3;
}

// b_0 of flange part k (SHEAR_LAG_UPPER ... SHEAR_LAG_LOWER_OVERHANG); 0 when the part is absent.
double Part_b0(const ProfileRecord& g, int k) {
    const bool two_webs = Has_Two_Webs(&g);
    switch (k) {
        case SHEAR_LAG_UPPER: return g.b_fo > 0.001 && g.t_fo > 0.001 ? g.b_fo / 2.0 - (two_webs ? g.t_w / 2.0 : 0.0) : 0.0;
        case SHEAR_LAG_LOWER: return g.b_fu > 0.001 && g.t_fu > 0.001 ? g.b_fu / 2.0 - (two_webs ? g.t_w / 2.0 : 0.0) : 0.0;
        case SHEAR_LAG_UPPER_OVERHANG: return g.type == PROFILE_BOX && g.t_fo > 0.001 ? g.b_ueo : 0.0;
        default: return g.type == PROFILE_BOX && g.t_fu > 0.001 ? g.b_ueu : 0.0;
    }
}

// A_sl of EN 1993-1-5 3.2.1(2): the stiffeners within b_0 (half those of a flange between webs).
double Part_A_sl(const EffectiveAreaRun& run, int k) {
    if (k > SHEAR_LAG_LOWER || !Has_Two_Webs(&run.girder)) return 0.0;
    const CalcStiffenerGroup& group = run.calc->groups[k == SHEAR_LAG_UPPER ? CALC_GROUP_UPPER_FLANGE : CALC_GROUP_LOWER_FLANGE];
    return group.count > 0 ? 0.5 * group.count * Stiffener_Faces(&group) * group.stiffener.A : 0.0;
}

const char* const kPartTexts[SHEAR_LAG_PARTS][2] = {
    {"%sFlansch oben: b╬\\0╬r = b╬\\fo╬r/2 = %.1lf mm  <  L╬\\e╬r/50 = %.1lf mm  ê  ohne Schubverzerrung\n"_cp,
     "%sFlansch oben: b╬\\0╬r = b╬\\fo╬r/2 = %.1lf mm  ‗  L╬\\e╬r/50 = %.1lf mm:\n"_cp},
    {"%sFlansch unten: b╬\\0╬r = b╬\\fu╬r/2 = %.1lf mm  <  L╬\\e╬r/50 = %.1lf mm  ê  ohne Schubverzerrung\n"_cp,
     "%sFlansch unten: b╬\\0╬r = b╬\\fu╬r/2 = %.1lf mm  ‗  L╬\\e╬r/50 = %.1lf mm:\n"_cp},
    {"%sÜberstand oben: b╬\\0╬r = b╬\\üo╬r = %.1lf mm  <  L╬\\e╬r/50 = %.1lf mm  ê  ohne Schubverzerrung\n"_cp,
     "%sÜberstand oben: b╬\\0╬r = b╬\\üo╬r = %.1lf mm  ‗  L╬\\e╬r/50 = %.1lf mm:\n"_cp},
    {"%sÜberstand unten: b╬\\0╬r = b╬\\üu╬r = %.1lf mm  <  L╬\\e╬r/50 = %.1lf mm  ê  ohne Schubverzerrung\n"_cp,
     "%sÜberstand unten: b╬\\0╬r = b╬\\üu╬r = %.1lf mm  ‗  L╬\\e╬r/50 = %.1lf mm:\n"_cp},
};

// One flange part: whether shear lag acts on it, and under note 3 its factor max(β^κ, β).
// Elastic-plastic shear lag (EN 1993-1-5 3.3(1), note 3): β_ult = β^κ, not below β; the line of
// the factor when the run prints.
double Elastic_Plastic_Shear_Lag_Factor(EffectiveAreaRun& run, double beta, double kappa) {
    const double beta_kappa = kappa > 0.0 ? std::pow(beta, kappa) : 1.0;
    if (run.print) {
        FILE* s = run.stream;
        Write_OLI_Line(s, "%sFaktor ╗╬\\ult╬r = ╗╬/ı╬r = %.3lf"_cp, LinePrefixText, beta_kappa);
        if (beta > beta_kappa)
            Write_OLI_Line(s, " < ╗  ê  ╗╬\\ult╬r = ╗ = %.3lf"_cp, beta);
        else
            Write_OLI_Line(s, ",  ╗ = %.3lf"_cp, beta);
        Write_OLI_Line(s, ",  ı = %.3lf"_cp, kappa);
        Write_OLI_Line(s, "\n");
    }
    return std::max(beta, beta_kappa);
}

void Part_Factor(EffectiveAreaRun& run, int k) {
    const ProfileRecord& g = run.girder;
    const PlateBucklingCalcRecord& c = *run.calc;
    FILE* s = run.stream;
    run.shear_lag_acts[k] = false;
    run.shear_lag_factor[k] = 1.0;
    const double b_0 = Part_b0(g, k);
    if (b_0 <= 0.001) return;
    const double L_e = c.shear_lag_length, limit = 0.02 * L_e;
    if (b_0 < limit - 0.001) {
        if (run.print)
            Write_OLI_Line(s, kPartTexts[k][0], LinePrefixText, b_0, limit);
        return;
    }
    run.shear_lag_acts[k] = true;
    const bool detailed = run.print && run.level >= 2;
    if (run.print) Write_OLI_Line(s, kPartTexts[k][1], LinePrefixText, b_0, limit);
    Shift_Run_Indent(detailed, 0.3);
    FILE* factor_stream = detailed ? s : nullptr;
    const double t_f = k == SHEAR_LAG_UPPER || k == SHEAR_LAG_UPPER_OVERHANG ? g.t_fo : g.t_fu;
    double kappa = 0.0;
    const double beta = Calc_Shear_Lag_Factor(c.check_location, 0.0, b_0, t_f, L_e, Part_A_sl(run, k), &kappa,
                                              factor_stream);
    if (run.shear_lag_note == 3) {
        run.shear_lag_factor[k] = Elastic_Plastic_Shear_Lag_Factor(run, beta, kappa);
    } else if (run.print) {
        Write_OLI_Line(s, "%s╗╬\\ult╬r aus Tabelle 3.1 mit ║╬\\0╬r* = √(A╬\\c,eff╬r/(b╬\\0╬r%st╬\\f╬r)) nach dem "_cp
                          "Plattenbeulen\n"_cp,
                       LinePrefixText, MultiplyDotText);
    }
    Shift_Run_Indent(detailed, -0.3);
}

// Elastic shear lag of flange part k for the stresses of the reduced-stress method (EN 1993-1-5
// 3.2.1, Table 3.1, α_0 with the part's stiffeners): β, 1 where b_0 < L_e/50; with its lines.
double Elastic_Part_Factor(EffectiveAreaRun& run, int k) {
    const ProfileRecord& g = run.girder;
    const PlateBucklingCalcRecord& c = *run.calc;
    FILE* s = run.stream;
    const double b_0 = Part_b0(g, k);
    if (b_0 <= 0.001) return 1.0;
    const double L_e = c.shear_lag_length, limit = 0.02 * L_e;
    if (b_0 < limit - 0.001) {
        if (run.print) Write_OLI_Line(s, kPartTexts[k][0], LinePrefixText, b_0, limit);
        return 1.0;
    }
    const bool detailed = run.print && run.level >= 2;
    if (run.print) Write_OLI_Line(s, kPartTexts[k][1], LinePrefixText, b_0, limit);
    Shift_Run_Indent(detailed, 0.3);
    const double t_f = k == SHEAR_LAG_UPPER || k == SHEAR_LAG_UPPER_OVERHANG ? g.t_fo : g.t_fu;
    double beta = Calc_Shear_Lag_Factor(c.check_location, 0.0, b_0, t_f, L_e, Part_A_sl(run, k), nullptr,
                                        detailed ? s : nullptr);
    beta = beta > 0.0 ? std::min(beta, 1.0) : 1.0;
    if (run.print)
        Write_OLI_Line(s, "%smittragende Breite b╬\\eff╬r = ╗%sb╬\\0╬r = %.1lf mm,  ╗ = %.3lf\n"_cp, LinePrefixText,
                       MultiplyDotText, beta * b_0, beta);
    Shift_Run_Indent(detailed, -0.3);
    return beta;
}

}  // namespace

void Calc_Shear_Lag_Factors(EffectiveAreaRun* run) {
    for (int k = 0; k < SHEAR_LAG_PARTS; ++k) run->shear_lag_acts[k] = false, run->shear_lag_factor[k] = 1.0;
    FILE* s = run->stream;
    if (run->print) Write_OLI_Line(s, "%s%sSchubverzerrung\n", LinePrefixText, "╬_"_cp);
    run->shear_lag_note = Shear_Lag_Note(*run);
    bool any = false;
    for (int k = 0; k < SHEAR_LAG_PARTS; ++k) {
        Part_Factor(*run, k);
        any |= run->shear_lag_acts[k];
    }
    if (any && run->print)
        Write_OLI_Line(s, "%swirksame Fläche A╬\\eff╬r = A╬\\c,eff╬r%s╗╬\\ult╬r mit A╬\\c,eff╬r nach dem Plattenbeulen "_cp
                          "(EN 1993-1-5 3.3(1))\n"_cp,
                       LinePrefixText, MultiplyDotText);
}

double Shear_Lag_Area_Factor(const EffectiveAreaRun& run, int k, double A_c_eff) {
    if (k < 0 || k >= SHEAR_LAG_PARTS || !run.shear_lag_acts[k]) return 1.0;
    if (run.shear_lag_note == 3) return run.shear_lag_factor[k];
    // Note 2: β_ult of Table 3.1 with α_0* = (A_c,eff/(b_0 t_f))^½, A_c,eff of the part within b_0.
    const ProfileRecord& g = run.girder;
    const double b_0 = Part_b0(g, k);
    const double t_f = k == SHEAR_LAG_UPPER || k == SHEAR_LAG_UPPER_OVERHANG ? g.t_fo : g.t_fu;
    if (b_0 <= 0.001 || t_f <= 0.001 || A_c_eff <= 0.001) return 1.0;
    const double alpha_star = std::sqrt(A_c_eff / (b_0 * t_f));
    const double beta = Calc_Shear_Lag_Factor(run.calc->check_location, std::max(alpha_star, 0.001), b_0, t_f,
                                              run.calc->shear_lag_length, 0.0, nullptr, nullptr);
    return beta > 0.0 ? std::min(beta, 1.0) : 1.0;
}

int Build_Shear_Lag_Stress_Section(EffectiveAreaRun* run, ProfileRecord* section) {
    const ProfileRecord& g = run->girder;
    const PlateBucklingCalcRecord& c = *run->calc;
    FILE* s = run->stream;
    if (run->print) Write_OLI_Line(s, "%s%sSchubverzerrung\n", LinePrefixText, "╬_"_cp);
    double beta[SHEAR_LAG_PARTS];
    bool any = false;
    for (int k = 0; k < SHEAR_LAG_PARTS; ++k) {
        beta[k] = Elastic_Part_Factor(*run, k);
        any |= beta[k] < 1.0 - 1e-9;
    }
    Copy_Profile_Record(&g, section);
    if (!any) return 0;
    // The stiffener groups and zone tables of the section (the stiffeners of a flange between
    // two webs thinned by its β, the plate's share removed from the middle of its sub-panels).
    static CalcStiffenerGroup groups[CALC_GROUP_COUNT];
    static CalcZoneTable zones[CALC_GROUP_COUNT];
    std::memset(static_cast<void*>(zones), 0, sizeof zones);
    for (int p = 0; p < CALC_GROUP_COUNT; ++p) Copy_Stiffener_Group(&c.groups[p], &groups[p]);
    section->source = PROFILE_PARAMETRIC;
    if (Has_Two_Webs(&g)) {
        for (int f = 0; f < 2; ++f) {
            const int p = f == 0 ? CALC_GROUP_UPPER_FLANGE : CALC_GROUP_LOWER_FLANGE;
            const double b = f == 0 ? beta[SHEAR_LAG_UPPER] : beta[SHEAR_LAG_LOWER];
            const double t = f == 0 ? g.t_fo : g.t_fu, b_f = f == 0 ? g.b_fo : g.b_fu;
            if (b >= 1.0 - 1e-9 || t <= 0.001) continue;
            const bool stiffened = c.groups[p].count > 0;
            const int n = stiffened ? std::min(c.groups[p].count, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS)) : 0;
            double widths[BUCKLING_GROUP_MAX_PANELS] = {};
            Flange_Subpanel_Widths(*run, p, stiffened, t, widths);
            double total = 0.0;
            for (int i = 0; i <= n; ++i) total += std::max(widths[i], 0.0);
            // A_eff = β (b_f - t_w) t + β A_sl between the webs' centre lines (2 b_0 = b_f - t_w).
            const double removed = (1.0 - b) * (b_f - g.t_w);
            const double b_st = stiffened ? Calc_Stiffener_Width_at_Plate(&c.groups[p].stiffener, t) : 0.0;
            double start = g.t_w + (!stiffened && g.type == PROFILE_RHS ? run->r2_o : 0.0);
            for (int i = 0; i <= n; ++i) {
                if (total > 0.001 && widths[i] > 0.001) {
                    zones[p].width[i] = std::min(widths[i], removed * widths[i] / total);
                    zones[p].centre[i] = start + widths[i] / 2.0;
                }
                start += widths[i] + b_st;
            }
            ProfileRecord& stiffener = groups[p].stiffener;
            if (stiffened)
                for (double* thickness : {&stiffener.t_w, &stiffener.t_fo, &stiffener.t_fu})
                    if (*thickness * b > 0.001) *thickness *= b;
        }
        if (g.type == PROFILE_BOX) {
            section->b_ueo *= beta[SHEAR_LAG_UPPER_OVERHANG];
            section->b_ueu *= beta[SHEAR_LAG_LOWER_OVERHANG];
        }
    } else {
        section->b_fo *= beta[SHEAR_LAG_UPPER];
        section->b_fu *= beta[SHEAR_LAG_LOWER];
    }
    Check_Profile_Record(section, nullptr, 0, "");
    const int plastic = Get_Plastic_Moduli_Wanted();
    Set_Plastic_Moduli_Wanted(0);
    const int built = Build_Effective_Girder_Section(section, groups, zones, nullptr);
    Set_Plastic_Moduli_Wanted(plastic);
    if (built != 0 || section->A <= 0.001 || section->I_y <= 0.001) {
        if (s != nullptr)
            Write_OLI_Line(s, "%sQuerschnittswerte mit den mittragenden Breiten nicht ermittelbar %s\n", LinePrefixText,
                           Get_Verdict_Failed_Marks());
        return 1;
    }
    if (run->print) {
        Write_OLI_Line(s, "%sSpannungen aus dem Querschnitt mit den mittragenden Breiten (EN 1993-1-5 3.2.1):\n"_cp,
                       LinePrefixText);
        Write_OLI_Line(s, "%sA = %.2lf cm²,  z╬\\s╬r = %.1lf mm,  I╬\\y╬r = %.2lf cm╬/4╬r;  "_cp, LinePrefixText,
                       section->A * 0.01, section->z_s, section->I_y * 1e-4);
        Write_OLI_Line(s, "Beulfelder mit ganzer Breite\n"_cp);
    }
    return 0;
}
