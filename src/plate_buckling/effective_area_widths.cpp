// Effective widths of the plate parts for the effective-area method (EN 1993-1-5 section 4): the
// flange outstands of I girders and the overhangs of box girders (Table 4.2) once per pass, then
// in every iteration step the web and the flanges between two webs (unstiffened by Table 4.1,
// stiffened through the stiffened-plate check), their ineffective zones, and after the web the
// prerequisites of flange-induced buckling (section 8) and of the transverse stiffeners (section
// 9).  Shear lag (3.3(1)) takes its factor of each flange part after its plate buckling.  No
// state of its own.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/platform.h"
#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/effective_area_internal.h"
#include "plate_buckling/effective_section.h"
#include "plate_buckling/flange_induced_buckling.h"
#include "plate_buckling/stiffener_torsion.h"
#include "plate_buckling/transverse_stiffeners.h"
#include "printlist/printlist.h"
#include "section_records/section_records.h"

namespace {

const char* const kPartLabels[CALC_GROUP_COUNT] = {"Steg: ", "Flansch oben: ", "Flansch unten: "};

// σ(z) = N/A + M'/I_y (z - z_s) on the working copy, M' the moment about its centroid.
struct SectionStress {
    double N, M, A, I, z_s;
    double At(double z) const { return (A > 0.001 ? N / A : 0.0) + (I > 0.001 ? M / I * (z - z_s) : 0.0); }
};

// The moment about the working section's centroid: N_Ed acts at the gross section's centroid, so
// a section whose flanges were reduced carries N_Ed·(z_s − z_s,gross) beside M_Ed (4.4(3)).  The
// pass of A_eff under N_Ed alone (separate mode) takes uniform compression (EN 1993-1-5 4.3(3)):
// the shift e_N of its centroid enters the verification as ΔM_Ed = N_Ed·e_N (4.6), not the
// stresses of the pass.  A gradient there would pick the column of 4.5.3(3) by the edge that
// the reduced flanges happen to leave more compressed.
double Moment_About_Working_Centroid(const EffectiveAreaRun& run, double N_p, double M_p, double z_s) {
    const bool axial_alone = run.calc->separate_A_W && M_p == 0.0;
    return axial_alone ? 0.0 : M_p - N_p * (z_s - run.z_s_gross);
}

SectionStress Stress_Of(const EffectiveAreaRun& run, double N_p, double M_p) {
    const ProfileRecord& g = run.girder;
    return {N_p, Moment_About_Working_Centroid(run, N_p, M_p, g.z_s), g.A, g.I_y, g.z_s};
}

// Effective total width 2 (b_eff + r) + t_w of one outstand flange of an I girder; 0 when its
// effective width cannot be determined.
double Outstand_Flange_Width(EffectiveAreaRun& run, bool upper, double sigma) {
    const ProfileRecord& g = run.girder;
    FILE* s = run.stream;
    if (run.print) Write_OLI_Line(s, upper ? "%sFlansch oben:\n" : "%sFlansch unten:\n", LinePrefixText);
    Shift_Run_Indent(run.print, 0.3);
    PlateRecord plate = Girder_Plate(run.girder, upper ? g.t_fo : g.t_fu, upper ? g.c_fo : g.c_fu, run.calc->panel_length);
    PlatePartRecord& part = run.part;
    part.plate = &plate;
    part.support_kind = 0;
    part.sigma_1 = part.sigma_2 = sigma;
    part.column_check = run.column_check;
    part.group.count = 0;
    part.cr_method = 0;
    part.alpha_cr_known = 0.0;
    const double b_eff = Calc_Panel_Effective_Width(&part, s, run.level);
    part.plate = nullptr;
    double width = 0.0;
    if (b_eff >= 0.001) {
        width = 2.0 * (b_eff + (upper ? run.r_o : run.r_u)) + g.t_w;
        if (run.print && run.level >= 2)
            Write_OLI_Line(s, "%sGesamtbreite b = 2%sb╬\\eff╬r+t╬\\w╬r = %.1lf mm\n"_cp, LinePrefixText, MultiplyDotText,
                           width);
    }
    Shift_Run_Indent(run.print, -0.3);
    return width;
}

// The factor on the effective area A_c,eff (mm², within b_0) of flange part k for shear lag, with
// its line at level 2 and more; 1 where shear lag does not act.
double Shear_Lag_Of_Part(const EffectiveAreaRun& run, int k, double A_c_eff, FILE* stream) {
    if (!run.shear_lag_acts[k]) return 1.0;
    const double factor = Shear_Lag_Area_Factor(run, k, A_c_eff);
    static const char* const labels[SHEAR_LAG_PARTS] = {"Flansch oben", "Flansch unten", "Überstand oben"_cp,
                                                         "Überstand unten"_cp};
    if (stream != nullptr && run.level >= 2)
        Write_OLI_Line(stream,
                       "%sSchubverzerrung %s: A╬\\c,eff╬r = %.2lf cm²  ê  A╬\\eff╬r = A╬\\c,eff╬r%s╗╬\\ult╬r = %.2lf cm² "_cp
                       "(╗╬\\ult╬r = %.3lf)\n"_cp,
                       LinePrefixText, labels[k], A_c_eff * 0.01, MultiplyDotText, A_c_eff * factor * 0.01, factor);
    return factor;
}

// Effective width of one overhang of a box girder beyond its web: an outstand of width b_ü
// under the uniform stress σ of its flange (EN 1993-1-5 4.4(2), Table 4.2: ψ = 1, k_σ = 0.43,
// ρ of Eq. 4.3), whole in tension, then shear lag on its own b_0 = b_ü.  -1 when the effective
// width cannot be determined.
double Overhang_Width(EffectiveAreaRun& run, bool upper, double sigma) {
    const ProfileRecord& g = run.girder;
    FILE* s = run.stream;
    const double b_ue = upper ? g.b_ueo : g.b_ueu, t = upper ? g.t_fo : g.t_fu;
    double b_eff = b_ue;
    if (sigma > 0.001) {
        if (run.print) Write_OLI_Line(s, upper ? "%sÜberstand oben:\n"_cp : "%sÜberstand unten:\n"_cp, LinePrefixText);
        Shift_Run_Indent(run.print, 0.3);
        PlateRecord plate = Girder_Plate(g, t, b_ue, run.calc->panel_length);
        PlatePartRecord& part = run.part;
        part.plate = &plate;
        part.support_kind = 0;
        part.sigma_1 = part.sigma_2 = sigma;
        part.column_check = 0;
        part.group.count = 0;
        part.cr_method = 0;
        part.alpha_cr_known = 0.0;
        b_eff = Calc_Panel_Effective_Width(&part, s, run.level);
        part.plate = nullptr;
        Shift_Run_Indent(run.print, -0.3);
        if (b_eff < 0.001) return -1.0;
    }
    const int k = upper ? SHEAR_LAG_UPPER_OVERHANG : SHEAR_LAG_LOWER_OVERHANG;
    return b_eff * Shear_Lag_Of_Part(run, k, b_eff * t, s);
}

// The overhangs of a box girder beyond its webs, reduced once per pass like the outstands of an
// I girder; the working copy takes the reduced overhangs.  1 on an error.
int Reduce_Box_Overhangs(EffectiveAreaRun& run, double N_p, double M_p, double sigma_fo, double sigma_fu) {
    ProfileRecord& g = run.girder;
    FILE* s = run.stream;
    const bool upper = g.b_ueo > 0.001 && g.t_fo > 0.001, lower = g.b_ueu > 0.001 && g.t_fu > 0.001;
    if (!upper && !lower) return 0;
    if (run.print && run.level >= 2)
        Write_OLI_Line(s, "%sSpannungen in den Gurtblechen ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, sigma_fo, sigma_fu);
    const double b_ueo = upper ? Overhang_Width(run, true, sigma_fo) : g.b_ueo;
    const double b_ueu = lower ? Overhang_Width(run, false, sigma_fu) : g.b_ueu;
    if (b_ueo < 0.0 || b_ueu < 0.0) {
        if (s != nullptr)
            Write_OLI_Line(s, "%swirksame Breite des Überstands nicht ermittelbar %s\n"_cp, LinePrefixText,
                           Get_Verdict_Failed_Marks());
        return 1;
    }
    if (g.b_ueo - 0.001 <= b_ueo && g.b_ueu - 0.001 <= b_ueu) return 0;
    g.b_ueo = b_ueo;
    g.b_ueu = b_ueu;
    g.source = PROFILE_PARAMETRIC;
    Check_Profile_Record(&g, nullptr, 0, "");
    if (Analyse_Working_Girder(run, WORKING_ANALYSIS_EFFECTIVE, s, 0, 0) != 0) {
        if (s != nullptr)
            Write_OLI_Line(s, "%sQuerschnittswerte nicht ermittelbar %s\n", LinePrefixText, Get_Verdict_Failed_Marks());
        return 1;
    }
    if (run.print && run.level >= 2) {
        const SectionStress reduced = Stress_Of(run, N_p, M_p);
        Write_OLI_Line(s, "%swirksame Überstände b╬\\üo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm\n"_cp, LinePrefixText, g.b_ueo,
                       g.b_ueu);
        Write_OLI_Line(s,
                       "%sSpannungen in den Gurtblechen des reduzierten Querschnitts ╠╬\\o╬r = %.1lf N/mm², "_cp
                       "╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, reduced.At(g.t_fo / 2.0), reduced.At(g.h - g.t_fu / 2.0));
    }
    return 0;
}

// The flange outstands of the I family, reduced once per pass; the working copy takes the
// reduced flanges.  1 on an error.
int Reduce_Outstand_Flanges(EffectiveAreaRun& run, double N_p, double M_p) {
    ProfileRecord& g = run.girder;
    FILE* s = run.stream;
    const double h = g.h;
    const SectionStress st{N_p, M_p, g.A, g.I_y, g.z_s};
    const double sigma_fo = st.At(g.t_fo / 2.0), sigma_fu = st.At(h - g.t_fu / 2.0);
    if (sigma_fo < 0.001 && sigma_fu < 0.001) {
        if (s != nullptr)
            Write_OLI_Line(s,
                           g.type == PROFILE_FLAT_BAR
                               ? "%sSpannungen ╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0  ê  Nachweis nicht "_cp
                                 "erforderlich\n"_cp
                               : "%sSpannungen in den Gurtblechen ╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0  "_cp
                                 "ê  Nachweis nicht erforderlich\n"_cp,
                           LinePrefixText, sigma_fo, sigma_fu);
        return 0;
    }
    if (g.type == PROFILE_BOX) return Reduce_Box_Overhangs(run, N_p, M_p, sigma_fo, sigma_fu);
    if (!Is_Profile_Type_of_Family(PROFILE_I, g.type)) return 0;
    if (run.print && run.level >= 2)
        Write_OLI_Line(s, "%sSpannungen in den Gurtblechen ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, sigma_fo, sigma_fu);
    int error = 0;
    if (g.t_fo > 0.001 && g.b_fo > 0.001 && std::fabs(sigma_fo) > 0.001) {
        const double width = Outstand_Flange_Width(run, true, sigma_fo);
        if (width < 0.001) error = 1;
        run.b_f1 = std::min(width, run.b_f1);
    }
    if (g.t_fu > 0.001 && g.b_fu > 0.001 && std::fabs(sigma_fu) > 0.001) {
        const double width = Outstand_Flange_Width(run, false, sigma_fu);
        if (width < 0.001) error = 1;
        run.b_f2 = std::min(width, run.b_f2);
    }
    if (error) return 1;
    // Shear lag on the buckled flange, EN 1993-1-5 3.3(1): A_eff = A_c,eff β_ult, half of it
    // within each b_0 = b_f/2.
    if (g.t_fo > 0.001) run.b_f1 *= Shear_Lag_Of_Part(run, SHEAR_LAG_UPPER, run.b_f1 * g.t_fo / 2.0, s);
    if (g.t_fu > 0.001) run.b_f2 *= Shear_Lag_Of_Part(run, SHEAR_LAG_LOWER, run.b_f2 * g.t_fu / 2.0, s);
    if (g.b_fo - 0.001 > run.b_f1 || g.b_fu - 0.001 > run.b_f2) {
        g.b_fo = run.b_f1;
        g.b_fu = run.b_f2;
        g.source = PROFILE_PARAMETRIC;
        Check_Profile_Record(&g, nullptr, 0, "");
        if (Analyse_Working_Girder(run, WORKING_ANALYSIS_EFFECTIVE, s, 0, 0) != 0) {
            if (s != nullptr)
                Write_OLI_Line(s, "%sQuerschnittswerte nicht ermittelbar %s\n", LinePrefixText,
                               Get_Verdict_Failed_Marks());
            return 1;
        }
        if (run.print && run.level >= 2) {
            const SectionStress reduced = Stress_Of(run, N_p, M_p);
            Write_OLI_Line(s,
                           "%sSpannungen in den Gurtblechen des reduzierten Querschnitts ╠╬\\o╬r = %.1lf N/mm², "_cp
                           "╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                           LinePrefixText, reduced.At(g.t_fo / 2.0), reduced.At(h - g.t_fu / 2.0));
        }
    }
    return 0;
}

}  // namespace

void Flange_Subpanel_Widths(const EffectiveAreaRun& run, int p, bool stiffened, double t, double* widths) {
    const ProfileRecord& g = run.girder;
    const bool upper = p == CALC_GROUP_UPPER_FLANGE;
    if (!stiffened) {
        widths[0] = upper ? g.c_fo : g.c_fu;
        return;
    }
    const CalcStiffenerGroup& group = run.calc->groups[p];
    const int n = std::min(group.count, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS));
    const double b_st = Calc_Stiffener_Width_at_Plate(&group.stiffener, t);
    const double b = (upper ? g.b_fo : g.b_fu) - 2.0 * g.t_w;
    double used = 0.0;
    for (int i = 0; i <= n; ++i) {
        widths[i] = i == 0 ? group.distance[0] - b_st / 2.0 : i < n ? group.distance[i] - b_st : b - (used + n * b_st);
        used += widths[i];
    }
}

namespace {

// Shear lag on a flange between two webs, EN 1993-1-5 3.3(1): A_eff = A_c,eff β_ult, A_c,eff the
// flange between the webs' centre lines after plate buckling (plate without its ineffective zones,
// stiffeners with their effective areas; in tension the gross area).  The stiffeners keep the
// factor of their area (A_st_eff); the plate's share widens the zones of the sub-panels in
// proportion to their effective widths, about their centres (a sub-panel without a zone gets one
// in its middle), at most to the whole sub-panel.  Where the plate lies in y does not change
// A, z_s or I_y of the flange.  widths are the sub-panel widths b[0..n].  Returns the factor.
double Apply_Shear_Lag_To_Zones(EffectiveAreaRun& run, int p, bool stiffened, double t, const double* widths,
                                FILE* stream) {
    const int k = p == CALC_GROUP_UPPER_FLANGE ? SHEAR_LAG_UPPER : SHEAR_LAG_LOWER;
    if (!run.shear_lag_acts[k] || t <= 0.001) return 1.0;
    const ProfileRecord& g = run.girder;
    const CalcStiffenerGroup& group = run.calc->groups[p];
    CalcZoneTable& zone = run.calc->zones[p];
    const int n = stiffened ? std::min(group.count, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS)) : 0;
    const double b_st = stiffened ? Calc_Stiffener_Width_at_Plate(&group.stiffener, t) : 0.0;
    double zones = 0.0, effective = 0.0, A_st = 0.0;
    for (int i = 0; i <= n; ++i) {
        zones += zone.width[i];
        effective += std::max(0.0, widths[i] - zone.width[i]);
    }
    const double A_st_gross = Stiffener_Faces(&group) * group.stiffener.A;
    for (int i = 0; i < n; ++i) A_st += zone.A_st_eff[i] > 0.001 ? zone.A_st_eff[i] : A_st_gross;
    for (int i = 0; i < n; ++i) zones += zone.inner_width[i];
    const double plate = (p == CALC_GROUP_UPPER_FLANGE ? g.b_fo : g.b_fu) - g.t_w - zones;
    const double A_c_eff = t * plate + A_st;
    const double factor = Shear_Lag_Of_Part(run, k, A_c_eff / 2.0, stream);
    if (factor >= 1.0 - 1e-9) return 1.0;
    for (int i = 0; i < n; ++i)
        zone.A_st_eff[i] = factor * (zone.A_st_eff[i] > 0.001 ? zone.A_st_eff[i] : A_st_gross);
    const double removed = (1.0 - factor) * plate;
    double start = g.t_w + (!stiffened && g.type == PROFILE_RHS ? run.r2_o : 0.0);
    for (int i = 0; i <= n; ++i) {
        const double free = std::max(0.0, widths[i] - zone.width[i]);
        if (effective > 0.001 && free > 0.001) {
            if (zone.width[i] <= 0.001) zone.centre[i] = start + widths[i] / 2.0;
            zone.width[i] += std::min(free, removed * free / effective);
        }
        start += widths[i] + b_st;
    }
    return factor;
}

// Step 7: the zone table of part p from SubpanelResults; for a flange between two webs also its
// contribution to the shear resistance.
void Fill_Zone_Table(EffectiveAreaRun& run, int p, bool stiffened, double t, double sigma_start, double sigma_end,
                     FILE* stream) {
    const ProfileRecord& g = run.girder;
    const CalcStiffenerGroup& group = run.calc->groups[p];
    CalcZoneTable& zone = run.calc->zones[p];
    std::memset(&zone, 0, sizeof zone);
    const SubpanelResultTable& r = SubpanelResults;
    const int n = stiffened ? std::min(group.count, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS)) : 0;
    const double b_st = stiffened ? Calc_Stiffener_Width_at_Plate(&group.stiffener, t) : 0.0;
    const bool web = p == CALC_GROUP_WEB;
    double start = web ? g.t_fo : g.t_w;
    if (!stiffened) start += g.type == PROFILE_RHS ? run.r2_o : web ? run.r_o : 0.0;
    for (int i = 0; i <= n; ++i) {
        const double w = r.b_c[i] - r.b_start[i] - r.b_end[i];
        if (w > 0.001) {
            zone.width[i] = w;
            zone.centre[i] =
                sigma_start > sigma_end ? start + r.b_start[i] + w / 2.0 : start + r.b[i] - r.b_end[i] - w / 2.0;
        }
        start += r.b[i] + b_st;
    }
    for (int i = 0; i < n; ++i) {
        zone.A_st_eff[i] = r.A_st_eff[i];
        zone.inner_width[i] = r.inner_width[i];
    }
    if (web || !Has_Two_Webs(&g)) return;

    // The effective flange (EN 1993-1-5 5.4(1), (2) and 7.1(1) take M_f,Rd of the effective areas
    // of the flanges): the flange less its ineffective zones.  The effective parts b_e1, b_e2 beside
    // the webs belong to it; without them a class-4 flange kept only the webs' thicknesses
    // (2 t_w), M_f,Rd fell to a few per cent of that of the class-3 flange, V_bf,Rd to 0 and the
    // interaction of 7.1 vanished for a weaker steel whose flange stayed class 3.
    double b_f = p == CALC_GROUP_UPPER_FLANGE ? g.b_fo : g.b_fu;
    for (int i = 0; i <= n; ++i)
        if (zone.width[i] > 0.001) b_f -= zone.width[i];
    for (int i = 0; i < n; ++i) b_f -= zone.inner_width[i];
    double A_st = 0.0;
    for (int i = 0; i < n; ++i)
        A_st += r.A_st_eff[i] > 0.001 ? r.A_st_eff[i] : Stiffener_Faces(&group) * group.stiffener.A;
    // Shear lag takes its factor of the buckled flange, for the flange's share in shear too.
    const double factor = Apply_Shear_Lag_To_Zones(run, p, stiffened, t, r.b, stream);
    (p == CALC_GROUP_UPPER_FLANGE ? run.b_f1 : run.b_f2) = factor * b_f;
    (p == CALC_GROUP_UPPER_FLANGE ? run.A_st1 : run.A_st2) = factor * A_st;
}

// Depth z_pl below the girder's top of the plastic neutral axis of the gross girder with its web
// stiffeners under N (compression positive) and bending, the more compressed of the web's edge
// stresses on its compressed side: EN 1993-1-1 Table 5.2 takes the limits of classes 1 and 2
// from this distribution.  The bare girder's axis (Calc_Plastic_Web_Share) moves where each stiffener
// place, at yield on its side, is balanced by the web: G(d) = 2 n_w t_w f_yw (d - d_0) +
// sum(±S_i) = 0 with d the depth from the compressed edge, S_i = faces A_st f_y,st per web; an
// axis that falls on a stiffener stays there.  false where the axis is not known here (flange
// stiffeners, a section beyond flanges and webs).
bool Web_Plastic_Axis(const EffectiveAreaRun& run, double N, double sigma_start, double sigma_end, double* z_pl) {
    // A web under a uniform stress keeps it: the plastic share belongs to bending with N.
    if (std::fabs(sigma_start - sigma_end) < 0.001) return false;
    const bool top_compressed = sigma_start > sigma_end;
    const PlateBucklingCalcRecord& c = *run.calc;
    const ProfileRecord& g = c.girder;
    if (c.groups[CALC_GROUP_UPPER_FLANGE].count > 0 || c.groups[CALC_GROUP_LOWER_FLANGE].count > 0) return false;
    // The girder as given (its weld legs or root fillets with the web's ends, as its d_w counts
    // them): the axis is a depth of the girder, whatever the working copy's plates.
    double r_o = 0.0, r_u = 0.0, alpha = 0.0;
    Get_Profile_Junction_Fillets(&g, &r_o, &r_u, nullptr, nullptr);
    if (Calc_Plastic_Web_Share(&g, N, g.material.f_y, top_compressed ? 1 : 0, r_o, r_u, &alpha) < 0.0) return false;
    const double start = top_compressed ? g.t_fo + r_o : g.t_fu + r_u;
    double d = start + alpha * g.d_w;
    const CalcStiffenerGroup& group = c.groups[CALC_GROUP_WEB];
    const int n = std::min(group.count, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS));
    if (n > 0) {
        const double webs = Has_Two_Webs(&g) ? 2.0 : 1.0;
        const double rate = 2.0 * webs * g.t_w * Get_Profile_Plate_Yield_Strength(&g, g.t_w);
        const double S = webs * Stiffener_Faces(&group) * group.stiffener.A * group.stiffener.material.f_y;
        if (rate <= 0.001) return false;
        std::vector<double> places;
        double z = g.t_fo;
        for (int i = 0; i < n; ++i) {
            z += group.distance[i];
            places.push_back(top_compressed ? z : g.h - z);
        }
        std::sort(places.begin(), places.end());
        const double d_0 = d;
        for (int k = 0; k <= n; ++k) {
            // k places compressed, n - k in tension
            const double lo = k == 0 ? -std::numeric_limits<double>::infinity() : places[k - 1];
            const double hi = k == n ? std::numeric_limits<double>::infinity() : places[k];
            const double root = d_0 - S * (2 * k - n) / rate;
            if (root >= lo && root <= hi) {
                d = root;
                break;
            }
            const double before = rate * (hi - d_0) + S * (2 * k - n);  // G just above place k
            if (k < n && before <= 0.0 && before + 2.0 * S >= 0.0) {
                d = hi;
                break;
            }
        }
    }
    d = std::clamp(d, start, start + g.d_w);  // beyond c the web is wholly compressed or in tension
    *z_pl = top_compressed ? d : g.h - d;
    return true;
}

// The share of a plate from z_a (its σ_1 edge) to z_b that lies between z_a and the plastic
// neutral axis z_pl, 0 to 1.
double Plastic_Share(double z_pl, double z_a, double z_b) {
    return std::fabs(z_b - z_a) > 0.001 ? std::clamp((z_pl - z_a) / (z_b - z_a), 0.0, 1.0) : 0.0;
}

// Step 8: flange-induced buckling and transverse stiffeners, after the web.
void Check_Web_Prerequisites(EffectiveAreaRun& run, double sigma_start, double sigma_end, FILE* stream) {
    const ProfileRecord& g = run.girder;
    const PlateBucklingCalcRecord& c = *run.calc;
    PlateRecord web = Girder_Plate(run.girder, g.t_w, g.h - g.t_fo - g.t_fu, c.panel_length);
    double A_fc = 0.0, t_fc = 0.0;
    if (Get_Compression_Flange(g, sigma_start, sigma_end, &A_fc, &t_fc)) {
        if (Check_Flange_Induced_Buckling(&web, 1, A_fc, sigma_start, sigma_end, c.stability_check, c.gamma_M0,
                                          c.flange_radius, 0, stream, run.level,
                                          Get_Profile_Plate_Yield_Strength(&g, t_fc)))
            run.prerequisites = 1;
    }
    if (c.has_transverse &&
        Check_Transverse_Stiffener(&c.transverse, &web, c.panel_length, sigma_start, sigma_end, c.gamma_M1,
                                   c.support_stiffener == 1 ? 1 : 0, stream, run.level, &c.groups[CALC_GROUP_WEB],
                                   c.transverse_faces))
        run.prerequisites = 1;
}

// One plate part p of an iteration step (see Calc_Plate_Part_Zones); web_preset: the web's edge
// stresses of the first step are stored already.  1 on a calculation error.
int Part_Zones(EffectiveAreaRun& run, int p, double N_p, double M_p, FILE* step_stream, bool first_step, bool combined,
               bool web_preset) {
    PlateBucklingCalcRecord& c = *run.calc;
    const ProfileRecord& g = run.girder;
    const bool step_print = step_stream != nullptr && run.level > 0;
    const bool detailed = step_print && run.level >= 2;
    const double a = c.panel_length, h = g.h;
    const CalcStiffenerGroup& group = c.groups[p];
    const bool stiffened = group.count > 0;
    const double r_o = stiffened ? 0.0 : run.r_o, r_u = stiffened ? 0.0 : run.r_u;
    const bool indented = step_print && g.type != PROFILE_FLAT_BAR;
    if (indented) {
        Write_OLI_Line(step_stream, "%s%s", LinePrefixText, kPartLabels[p]);
        Write_OLI_Line(step_stream, "\n");
        Shift_Run_Indent(true, 0.3);
    }
    Clear_Subpanel_Results();
    if (combined) run.delta_M = run.N_Rd = run.M_Rd = run.M_Rd_o = run.M_Rd_u = 0.0;

    double sigma_start, sigma_end;
    if (first_step && !(web_preset && p == CALC_GROUP_WEB)) {
        const SectionStress st = Stress_Of(run, N_p, M_p);
        if (p == CALC_GROUP_WEB) {
            sigma_start = st.At(g.t_fo + r_o);
            sigma_end = st.At(h - g.t_fu - r_u);
        } else {
            sigma_start = sigma_end = st.At(p == CALC_GROUP_UPPER_FLANGE ? g.t_fo / 2.0 : h - g.t_fu / 2.0);
        }
        run.sigma_start[p] = sigma_start;
        run.sigma_end[p] = sigma_end;
    } else {
        sigma_start = run.sigma_start[p];
        sigma_end = run.sigma_end[p];
    }
    if (detailed && (first_step || combined))
        Write_OLI_Line(step_stream, "%sSpannungen am Blechrand ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, sigma_start, sigma_end);

    const double t = p == CALC_GROUP_WEB ? g.t_w : p == CALC_GROUP_UPPER_FLANGE ? g.t_fo : g.t_fu;
    // σ_cr = α_cr·σ_Ed holds only for the stress field that α_cr was found for (EN 1993-1-5
    // 4.4(2)): every step takes the tool's α_cr of its own direct stresses, the passes of A_eff
    // under N alone and W_eff under M alone as well as each step of N and M together, whose
    // stress ratio moves with the centroid of the effective section (4.4(3)).  The combination's
    // α_cr (with τ and σ_z) serves shear buckling and patch loading.
    double alpha_cr = c.alpha_cr_given[p];
    static double pass_alpha_panels[BUCKLING_GROUP_MAX_PANELS];
    const bool own_factors = c.coefficient_source == 1 && c.eigen_combined;
    if (own_factors && (sigma_start >= 0.001 || sigma_end >= 0.001))
        alpha_cr = Calc_Pass_Load_Factors(&run, p, sigma_start, sigma_end, pass_alpha_panels);
    if (sigma_start < 0.001 && sigma_end < 0.001) {
        if (step_print) {
            if (run.level == 1)
                Write_OLI_Line(step_stream,
                               "%sSpannungen am Blechrand ╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0"_cp,
                               LinePrefixText, sigma_start, sigma_end);
            Write_OLI_Line(step_stream, "  ê  keine Beulgefahr\n"_cp);
        }
        Shift_Run_Indent(indented, -0.3);
        std::memset(&c.zones[p], 0, sizeof c.zones[p]);
        if (p != CALC_GROUP_WEB) {
            // A flange in tension keeps its gross area, reduced for shear lag.
            double widths[BUCKLING_GROUP_MAX_PANELS] = {};
            Flange_Subpanel_Widths(run, p, stiffened, t, widths);
            const double factor = Apply_Shear_Lag_To_Zones(run, p, stiffened, t, widths, step_stream);
            const bool upper = p == CALC_GROUP_UPPER_FLANGE;
            (upper ? run.b_f1 : run.b_f2) = factor * (upper ? g.b_fo : g.b_fu);
            (upper ? run.A_st1 : run.A_st2) = factor * run.A_st_flange[upper ? 0 : 1];
        }
    } else {
        PlatePartRecord& part = run.part;
        PlateRecord plate;
        if (stiffened) {
            const double b = p == CALC_GROUP_WEB ? h - g.t_fo - g.t_fu
                             : p == CALC_GROUP_UPPER_FLANGE ? g.b_fo - 2.0 * g.t_w
                                                            : g.b_fu - 2.0 * g.t_w;
            plate = Girder_Plate(run.girder, t, a, b);
            part.plate = &plate;
            part.support_kind = 1;
            part.sigma_1 = sigma_start;
            part.sigma_2 = sigma_end;
            Copy_Stiffener_Group(&group, &part.group);
            if (own_factors)
                std::copy(std::begin(pass_alpha_panels), std::end(pass_alpha_panels), part.group.alpha_cr_panel);
            part.orthotropic_plate = c.orthotropic[p];
            part.cr_method = c.coefficient_source;
            part.alpha_cr_known = alpha_cr;
            part.prerequisites_failed = 0;
            // The sub-panels' classes 1 and 2 take the plastic distribution of the stiffened web.
            double z_pl = 0.0;
            part.plastic_known = p == CALC_GROUP_WEB && Web_Plastic_Axis(run, N_p, sigma_start, sigma_end, &z_pl);
            if (part.plastic_known) part.plastic_alpha = Plastic_Share(z_pl, g.t_fo, h - g.t_fu);
            if (Check_Stiffened_Plate_Part(&part, step_stream, run.level) != 0) run.error = 1;
            part.plastic_known = 0;
            if (part.prerequisites_failed) run.prerequisites = 1;
            if (!c.skip_prerequisites &&
                Check_Stiffener_Torsional_Buckling(&group.stiffener, &plate, step_stream, run.level,
                                                   Stiffened_Plate_Name(&g, p)))
                run.prerequisites = 1;
        } else {
            const double b = p == CALC_GROUP_WEB ? g.d_w : p == CALC_GROUP_UPPER_FLANGE ? g.c_fo : g.c_fu;
            plate = Girder_Plate(run.girder, t, b, a);
            run.column_check = b > 0.0 && a / b < 1.0 - 0.001;
            if (!run.column_check && detailed)
                Write_OLI_Line(step_stream,
                               "%sknickstabähnliches Verhalten wird nicht untersucht (a/b = %.1lf/%.1lf = %.2lf > 1)\n"_cp,
                               LinePrefixText, a, b, b > 0.0 ? a / b : 0.0);
            part.plate = &plate;
            part.support_kind = 1;
            part.sigma_1 = std::max(sigma_start, sigma_end);
            part.sigma_2 = std::min(sigma_start, sigma_end);
            part.column_check = run.column_check;
            part.group.count = 0;
            part.cr_method = c.coefficient_source;
            part.alpha_cr_known = alpha_cr;
            // The web's classes 1 and 2 take the plastic distribution (EN 1993-1-1 Table 5.2); its
            // σ_1 edge is the more compressed one.
            double z_pl = 0.0;
            const bool top_first = sigma_start >= sigma_end;
            part.plastic_known = p == CALC_GROUP_WEB && Web_Plastic_Axis(run, N_p, sigma_start, sigma_end, &z_pl);
            if (part.plastic_known) {
                const double z_top = g.t_fo + r_o, z_bottom = h - g.t_fu - r_u;
                part.plastic_alpha = top_first ? Plastic_Share(z_pl, z_top, z_bottom) : Plastic_Share(z_pl, z_bottom, z_top);
            }
            const double b_eff = Calc_Panel_Effective_Width(&part, step_stream, run.level);
            part.plastic_known = 0;
            if (b_eff < 0.001) run.error = 1;
            SubpanelResultTable& r = SubpanelResults;
            r.b_eff[0] = b_eff;
            const double b_e1 = part.b_e1_out;
            r.b_start[0] = sigma_start > sigma_end + 0.001 ? b_e1 : b_eff - b_e1;
            r.b_end[0] = sigma_start > sigma_end + 0.001 ? b_eff - b_e1 : b_e1;
            r.b_c[0] = b - part.b_t_eff_out;
            r.b[0] = b;
        }
        part.plate = nullptr;
        Shift_Run_Indent(indented, -0.3);
        if (run.error) return 1;
        Fill_Zone_Table(run, p, stiffened, t, sigma_start, sigma_end, step_stream);
    }
    if (p == CALC_GROUP_WEB && !c.skip_prerequisites && g.type != PROFILE_FLAT_BAR)
        Check_Web_Prerequisites(run, sigma_start, sigma_end, step_stream);
    return 0;
}

// The web's edge stresses of the first step of a girder with two webs, EN 1993-1-5 4.4(3): from
// the section with the effective flanges (their zones and reduced stiffeners, shear lag included)
// and the gross webs.  The flanges are reduced silently for it; the step reduces them again in
// its order.  1 on a calculation error.
int Web_Stresses_From_Effective_Flanges(EffectiveAreaRun& run, double N_p, double M_p, bool combined) {
    PlateBucklingCalcRecord& c = *run.calc;
    const ProfileRecord& g = run.girder;
    for (int p = CALC_GROUP_UPPER_FLANGE; p < CALC_GROUP_COUNT; ++p) {
        Clear_Subpanel_Results();
        if (Part_Zones(run, p, N_p, M_p, nullptr, true, combined, false) != 0) return 1;
    }
    static ProfileRecord section;
    static CalcStiffenerGroup groups[CALC_GROUP_COUNT];
    Copy_Profile_Record(&g, &section);
    std::memset(&c.zones[CALC_GROUP_WEB], 0, sizeof c.zones[CALC_GROUP_WEB]);
    Thin_Stiffener_Groups(c, groups);
    // Only the elastic values are read: the plastic moduli are left out.
    const int plastic = Get_Plastic_Moduli_Wanted();
    Set_Plastic_Moduli_Wanted(0);
    const int built = Build_Effective_Girder_Section(&section, groups, c.zones, nullptr);
    Set_Plastic_Moduli_Wanted(plastic);
    if (built != 0 || section.A <= 0.001 || section.I_y <= 0.001) return 1;
    const SectionStress st{N_p, Moment_About_Working_Centroid(run, N_p, M_p, section.z_s), section.A, section.I_y,
                           section.z_s};
    const bool stiffened = c.groups[CALC_GROUP_WEB].count > 0;
    const double r_o = stiffened ? 0.0 : run.r_o, r_u = stiffened ? 0.0 : run.r_u;
    run.sigma_start[CALC_GROUP_WEB] = st.At(g.t_fo + r_o);
    run.sigma_end[CALC_GROUP_WEB] = st.At(g.h - g.t_fu - r_u);
    return 0;
}

}  // namespace

int Prepare_Effective_Width_Pass(EffectiveAreaRun* run, double N_p, double M_p) {
    const PlateBucklingCalcRecord& c = *run->calc;
    run->b_f1 = run->girder.b_fo;
    run->b_f2 = run->girder.b_fu;
    run->A_st1 = run->A_st_flange[0];
    run->A_st2 = run->A_st_flange[1];
    std::memset(run->calc->zones, 0, sizeof run->calc->zones);
    for (int p = 0; p < CALC_GROUP_COUNT; ++p) run->sigma_start[p] = run->sigma_end[p] = 0.0;
    run->column_check = 0;
    PlatePartRecord& part = run->part;
    part.classify_without_stress = c.stability_check;
    part.gamma_M0 = c.gamma_M0;
    part.gamma_M1 = c.gamma_M1;
    part.skip_prerequisites = c.skip_prerequisites;
    part.with_plate_strips = 0;
    part.orthotropic_plate = 0;
    part.b_e1_out = part.b_t_eff_out = 0.0;
    part.prerequisites_failed = 0;
    part.plastic_known = 0;
    return Reduce_Outstand_Flanges(*run, N_p, M_p);
}

int Calc_Plate_Part_Zones(EffectiveAreaRun* run_pointer, double N_p, double M_p, FILE* step_stream, bool first_step,
                          bool combined) {
    EffectiveAreaRun& run = *run_pointer;
    Reset_Stiffener_Stiffness_Flag();
    const bool two_webs = Has_Two_Webs(&run.girder);
    const bool web_preset = first_step && two_webs;
    if (web_preset && Web_Stresses_From_Effective_Flanges(run, N_p, M_p, combined) != 0) return 1;
    const int parts = two_webs ? CALC_GROUP_COUNT : 1;
    for (int p = 0; p < parts; ++p)
        if (Part_Zones(run, p, N_p, M_p, step_stream, first_step, combined, web_preset) != 0) return 1;
    return 0;
}

bool Get_Compression_Flange(const ProfileRecord& g, double sigma_top, double sigma_bottom, double* A_fc,
                            double* t_fc) {
    *A_fc = 0.0, *t_fc = 0.0;
    double governing = 0.0;
    const struct {
        double b, t, sigma;
    } flanges[2] = {{g.b_fo, g.t_fo, sigma_top}, {g.b_fu, g.t_fu, sigma_bottom}};
    for (const auto& f : flanges) {
        if (f.t <= 0.001 || f.b <= 0.001 || f.sigma <= 0.001) continue;
        // Held in whole mm²; one web of a girder with two webs carries half the flange.
        double A = std::trunc(f.b * f.t);
        if (Has_Two_Webs(&g)) A = std::trunc(A / 2.0);
        const double weight = Get_Profile_Plate_Yield_Strength(&g, f.t) * std::sqrt(A);
        if (weight > governing) governing = weight, *A_fc = A, *t_fc = f.t;
    }
    return *A_fc > 0.0;
}
