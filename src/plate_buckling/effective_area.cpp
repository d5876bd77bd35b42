// The effective-area method of the plate-buckling check: its sequence with the entry tests, the
// gross section of the stiffened girder, the design stresses and the cross-section class, and
// the overall utilisation with the closing lines.  The phases between live in the other
// effective_area*.cpp files.  State: the kept analysis of the stiffened gross section
// (KeptGross), taken again for the same section; the stiffener-width mode is restored on return.
#include "plate_buckling/effective_area.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/base.h"
#include "nad/nad.h"
#include "platform/platform.h"
#include "plate_buckling/buckling_classification.h"
#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/effective_area_internal.h"
#include "plate_buckling/effective_section.h"
#include "plate_buckling/stiffener_torsion.h"
#include "printlist/printlist.h"
#include "section_records/section_records.h"

namespace {

void Write_Failed(FILE* stream, const char* text) {
    if (stream != nullptr) Write_OLI_Line(stream, text, LinePrefixText, Get_Verdict_Failed_Marks());
}

// An exit before the check could run: the record carries the utilisation of a check that cannot
// be determined, so that the driver never reads the cleared 0 as fulfilled.
int Fail(EffectiveAreaRun& run) {
    run.calc->utilisation = -1.0;
    return PLATE_BUCKLING_ERROR;
}

bool Is_Admitted_Type(int type) {
    return Is_Profile_Type_of_Family(PROFILE_I, type) || type == PROFILE_FLAT_BAR || type == PROFILE_RHS ||
           type == PROFILE_BOX;
}

}  // namespace

int Move_Moment_To_Stiffened_Centroid(EffectiveAreaRun& run) {
    ProfileRecord stiffened;
    Copy_Profile_Record(&run.girder, &stiffened);
    // Only the centroid of the stiffened section is read: its plastic moduli are left out.
    const int plastic = Get_Plastic_Moduli_Wanted();
    Set_Plastic_Moduli_Wanted(0);
    const int failed = Calc_Plate_Buckling_Section_Values(run.calc, &stiffened, nullptr, 0, 0);
    Set_Plastic_Moduli_Wanted(plastic);
    if (failed != 0) {
        Write_Failed(run.stream, "%sQuerschnittswerte (Brutto) nicht ermittelbar %s\n");
        return 1;
    }
    const double shift = run.girder.z_s - stiffened.z_s;
    run.M += shift * run.N;
    if (run.print) {
        Write_OLI_Line(run.stream,
                       "%sBiegemoment bezogen auf den versteiften Querschnitt: M╬\\y,Ed╬r = %.2lf kNm (úz╬\\s╬r = "_cp
                       "%.1lf mm)\n"_cp,
                       LinePrefixText, Printed_Moment(run.M) * 1e-6, shift);
        if (std::fabs(stiffened.y_s - run.girder.y_s) > 0.001)
            Write_OLI_Line(run.stream, "%s  ê  schiefe Biegung und Torsion werden nicht berücksichtigt %s\n"_cp,
                           LinePrefixText, Get_Verdict_Warning_Marks());
    }
    return 0;
}

namespace {

// Step 10: σ_o, σ_u at the extreme fibres, τ in the web and σ_z under the transverse load.
void Calc_Design_Stresses(EffectiveAreaRun& run) {
    const ProfileRecord& g = run.girder;
    const PlateBucklingCalcRecord& c = *run.calc;
    run.sigma_o = run.sigma_u = run.tau = run.sigma_z = 0.0;
    if (run.direct && g.A > 0.001 && g.I_y > 0.001) {
        run.sigma_o = run.N / g.A - g.z_s * run.M / g.I_y;
        run.sigma_u = run.N / g.A + (g.h - g.z_s) * run.M / g.I_y;
        if (std::fabs(run.sigma_o) < 0.001 && std::fabs(run.sigma_u) < 0.001) {
            run.direct = false;
            run.sigma_o = run.sigma_u = 0.0;
        }
    } else {
        run.direct = false;
    }
    run.shear = false;
    if (run.V > 0.001 && g.A_vz > 0.001) {
        run.tau = run.V / g.A_vz;
        if (std::fabs(run.tau) < 0.001) {
            run.tau = 0.0;
        } else {
            run.shear = true;
            if (!(c.coefficient_source == 1 && c.eigen_combined)) run.tau = std::fabs(run.tau);
        }
    }
    if (std::fabs(run.F) > 0.001 && c.s_s > 0.001 && g.t_w > 0.001) run.sigma_z = run.F / (c.s_s * g.t_w);
}

void Print_Design_Stresses(const EffectiveAreaRun& run) {
    if (!run.print) return;
    if (run.sigma_o == 0.0 && run.sigma_u == 0.0 && run.tau == 0.0 && run.sigma_z == 0.0) return;
    FILE* s = run.stream;
    Write_OLI_Line(s, "%s", LinePrefixText);
    if (run.level == 1) {
        Write_OLI_Line(s, "e");
        Write_OLI_Line(s, "xtremale Querschnittsspannungen");
        Write_OLI_Line(s, ": ");
    } else {
        Write_OLI_Line(s, "%s", "╬_E"_cp);
        Write_OLI_Line(s, "xtremale Querschnittsspannungen");
        Write_OLI_Line(s, "\n");
    }
    const char* separator = "";
    if (run.sigma_o != 0.0 || run.sigma_u != 0.0) {
        Write_OLI_Line(s, "╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²"_cp, run.sigma_o, run.sigma_u);
        separator = ", ";
    }
    if (run.shear) {
        Write_OLI_Line(s, "%sÍ = %.1lf N/mm²"_cp, separator, run.tau);
        separator = ", ";
    }
    if (run.sigma_z != 0.0) Write_OLI_Line(s, "%s╠╬\\z╬r = %.1lf N/mm²"_cp, separator, run.sigma_z);
    Write_OLI_Line(s, "\n");
}

}  // namespace

bool Classify_Buckling_Girder(EffectiveAreaRun& run) {
    const ProfileRecord& g = run.girder;
    const PlateBucklingCalcRecord& c = *run.calc;
    FILE* s = run.stream;
    int cls = 0;
    const bool classify = g.type == PROFILE_FLAT_BAR
                              ? run.sigma_o > 0.001 || run.sigma_u > 0.001
                              : (g.t_fo > 0.001 && g.b_fo > 0.001 && run.sigma_o > 0.001) ||
                                    (g.t_fu > 0.001 && g.b_fu > 0.001 && run.sigma_u > 0.001);
    const bool not_needed = c.class4_only && !run.shear && std::fabs(run.sigma_z) < 0.001;
    if (classify) {
        const bool detailed = run.level >= 2;
        if (run.print && detailed) {
            Write_OLI_Line(s, "%s", LinePrefixText);
            Write_OLI_Line(s, "%s", "╬_"_cp);
            Write_OLI_Line(s, "Querschnittsklasse");
            Write_OLI_Line(s, "\n");
        }
        int part_1 = 0, part_2 = 0, part_3 = 0;
        cls = Classify_Section_For_Buckling(&g, run.N, run.M, 0.0, c.stability_check, c.gamma_M0, &part_1, &part_2,
                                            &part_3, s, detailed ? run.level : 0, "");
        if (run.print) {
            if (!detailed) {
                Write_OLI_Line(s, "%s", LinePrefixText);
                Write_OLI_Line(s, "Querschnittsklasse");
                Write_OLI_Line(s, ": ");
                Write_OLI_Line(s, "%d", cls);
            }
            if (cls == 4) {
                Write_OLI_Line(s, "  ê  Nachweis für Plattenbeulen erforderlich"_cp);
                Write_OLI_Line(s, "\n");
            } else if (detailed) {
                Write_OLI_Line(s, "  ê  Nachweis für Plattenbeulen nicht erforderlich"_cp);
                if (!not_needed) Write_OLI_Line(s, " (zur Info)");
                Write_OLI_Line(s, "\n");
            } else {
                Write_OLI_Line(s, "\n");
            }
        }
    }
    if (cls <= 3 && not_needed) {
        if (run.print) {
            Write_OLI_Line(s, "%s  ê  Nachweis wird nicht geführt (Í = ╠╬\\z╬r = 0)"_cp, LinePrefixText);
            Write_OLI_Line(s, "\n");
        }
        return true;
    }
    return false;
}

namespace {

// Step 18: the overall utilisation from the six partial ones, the closing lines and the status.
int Close_Check(EffectiveAreaRun& run) {
    PlateBucklingCalcRecord& c = *run.calc;
    double U = 0.0;
    for (int i = 0; i < CALC_ETA_COUNT; ++i) {
        const double eta = c.eta[i];
        if (eta < -0.001 || eta > U || (i == 0 && eta > 0.0)) U = eta;
        if (U <= -0.001) break;
    }
    c.utilisation = U;
    // A longitudinal stiffener below its minimum stiffness in shear buckling (A.3) or in k_F of
    // patch loading (6.4(3)), tested after the stiffeners' own closing check of the direct
    // stresses, fails the prerequisites as a failure found there does.
    if (!c.skip_prerequisites && Note_Stiffener_Stiffness_Failure()) run.prerequisites = 1;
    c.prerequisites_failed = run.prerequisites;
    // An unbounded U (a load beyond a resistance, Is_Unbounded_Utilisation) is a check carried
    // out that fails, not a result beyond use.
    const bool failed = run.error != 0 || U < -0.001 || (U > 1000.0 - 0.001 && !Is_Unbounded_Utilisation(U));
    if (run.print) {
        FILE* s = run.closing_stream;
        Add_OLI_Space_Before(0.3);
        Write_Overall_Utilisation(s, U, failed, c.prerequisites_failed != 0, "╬H"_cp);
    }
    if (failed) return Fail(run);
    return U > 1.0 || c.prerequisites_failed ? PLATE_BUCKLING_NOT_FULFILLED : PLATE_BUCKLING_FULFILLED;
}

int Run_Sequence(EffectiveAreaRun& run) {
    PlateBucklingCalcRecord& c = *run.calc;
    FILE* s = run.stream;
    for (double& eta : c.eta) eta = 0.0;
    c.utilisation = 0.0;
    c.prerequisites_failed = 0;
    Reset_Stiffener_Stiffness_Flag();  // a combination without direct stresses never resets it below
    const int width_mode = c.coefficient_source == 1 && c.eigen_combined ? 0 : 1;
    Set_Stiffener_Width_Mode(width_mode);

    run.N = c.N_Ed, run.M = c.M_y_Ed, run.V = c.V_z_Ed, run.F = c.F_z_Ed;
    run.direct = std::fabs(run.N) > 0.001 || std::fabs(run.M) > 0.001;
    if (!run.direct) {
        if (std::fabs(run.F) <= 0.001 && std::fabs(run.V) <= 0.001) return PLATE_BUCKLING_FULFILLED;
        run.N = run.M = 0.0;
    }
    if (run.V <= 0.001) run.V = 0.0;

    if (run.print) {
        Write_OLI_Line(s, "%s%sVerfahren der wirksamen Querschnittsfläche\n"_cp, LinePrefixText, "╬H╬_"_cp);
        Write_OLI_Line(s, "%s╬SEC 3-Konvention, Druckspannungen positiv\n"_cp, LinePrefixText);
    }
    if (!Is_Admitted_Type(c.girder.type)) {
        Write_Failed(s, "%sDas Verfahren der wirksamen Querschnittsflächen ist für diesen Profiltyp nicht zugelassen %s\n"_cp);
        return Fail(run);
    }
    if (c.biaxial) {
        Write_Failed(s, "%sDas Verfahren der wirksamen Querschnittsflächen ist für zweiachsige Beanspruchung nicht "_cp
                        "möglich %s\n"_cp);
        return Fail(run);
    }
    if (Check_Plate_Buckling_Geometry(&c, s, !Get_Batch_Refresh_Flag()) != 0) return Fail(run);
    // The plastic moduli only where they are printed or read (Analyse_Working_Girder).
    Set_Plastic_Moduli_Wanted(0);

    ProfileRecord& g = run.girder;
    Make_Working_Girder(run);
    run.gamma = c.stability_check ? c.gamma_M1 : c.gamma_M0;
    run.gamma_index = c.stability_check ? "1" : "0";

    bool stiffened = false;
    for (const CalcStiffenerGroup& group : c.groups) stiffened |= group.count > 0;
    if (stiffened && c.forces_unstiffened == 1 && std::fabs(run.N) > 0.001 && Move_Moment_To_Stiffened_Centroid(run))
        return Fail(run);

    if (c.shear_lag_length > 0.001 && (g.b_fo > 0.001 || g.b_fu > 0.001)) {
        Calc_Shear_Lag_Factors(&run);
    } else if (run.print) {
        Write_OLI_Line(s, "%sSchubverzerrungen werden vernachlässigt.\n"_cp, LinePrefixText);
    }
    if (Analyse_Working_Girder(run, WORKING_ANALYSIS_STIFFENED, s, run.level, run.intermediate) != 0) {
        Write_Failed(s, "%sQuerschnittswerte nicht ermittelbar %s\n");
        return Fail(run);
    }
    run.z_s_gross = g.z_s;

    Calc_Design_Stresses(run);
    Print_Design_Stresses(run);
    if (!c.given_stresses && Classify_Buckling_Girder(run)) return PLATE_BUCKLING_FULFILLED;
    if (c.coefficient_source == 1 && c.eigen_combined) Calc_Eigenvalue_Load_Factors(&run, false);
    for (int f = 0; f < 2; ++f) {
        const CalcStiffenerGroup& group = c.groups[CALC_GROUP_UPPER_FLANGE + f];
        run.A_st_flange[f] = group.count > 0 ? group.count * Stiffener_Faces(&group) * group.stiffener.A : 0.0;
    }
    // Without direct stresses the flanges stay whole for the flange contribution to shear.
    run.b_f1 = g.b_fo, run.b_f2 = g.b_fu;
    run.A_st1 = run.A_st_flange[0], run.A_st2 = run.A_st_flange[1];

    run.closing_stream = s;
    bool ended = false;
    if (run.direct) {
        const int result = Run_Effective_Cross_Section(&run);
        if (result == 2) return Fail(run);
        ended = result != 0;
    }
    if (!ended) {
        if (run.shear) Verify_Shear_Buckling(&run);
        if (std::fabs(run.F) > 0.001) Verify_Patch_Loading(&run);
    }
    return Close_Check(run);
}

}  // namespace

bool Has_Two_Webs(const ProfileRecord* girder) {
    return girder != nullptr && (girder->type == PROFILE_RHS || girder->type == PROFILE_BOX);
}

int Calc_Web_Subpanel_Widths(const EffectiveAreaRun& run, double* widths) {
    const ProfileRecord& g = run.girder;
    return Calc_Group_Subpanel_Widths(&run.calc->groups[CALC_GROUP_WEB], g.h - g.t_fo - g.t_fu, g.t_w, widths);
}

void Write_Overall_Utilisation(FILE* s, double U, bool failed, bool prerequisites_failed, const char* markup) {
    if (failed) {
        Write_Calculation_Error(s, "");
    } else if (s != nullptr) {
        Write_OLI_Line(s, "%s", LinePrefixText);
        Write_OLI_Line(s, "%s", markup);
        Write_OLI_Line(s, "Gesamtausnutzung");
        Write_OLI_Line(s, "%s", ":  ╬r"_cp);
        if (Is_Unbounded_Utilisation(U))  // a load beyond a resistance: no finite value says by how much
            Write_OLI_Line(s, "%s  %s\n", Get_Unbounded_Utilisation_Text("U"), Get_Verdict_Not_Ok());
        else
            Write_OLI_Line(s, "U = %.3lf  %s  1%s\n", U, Get_Check_Line_Sign(U), Get_Check_Line_Tail(U));
    }
    if (prerequisites_failed && s != nullptr) {
        Write_OLI_Line(s, "%sVoraussetzungen", LinePrefixText);
        Write_OLI_Line(s, " %snicht erfüllt %s"_cp, Get_Red_Colour_Code(), Get_Verdict_Failed_Marks());
        Write_OLI_Line(s, "\n");
    }
}

void Make_Working_Girder(EffectiveAreaRun& run) {
    ProfileRecord& g = run.girder;
    Copy_Profile_Record(&run.calc->girder, &g);
    // A welded girder loses its weld throats, so that the web's straight part reaches the
    // flanges in the plate-buckling section.
    if (!g.rolled) g.a_o = g.a_u = 0.0;
    Check_Calc_Profile(CHECKED_WORKING_GIRDER, &g, nullptr, 0, "");
    Get_Profile_Junction_Fillets(&g, &run.r_o, &run.r_u, &run.r2_o, &run.r2_u);
}

namespace {

// The section values of a profile record: what its check and analysis work out from the rest.
void Clear_Section_Values(ProfileRecord& p) {
    p.d_w = p.c_fo = p.c_fu = p.A_vy = p.A_vz = p.A = p.U = 0.0;
    p.y_s = p.z_s = p.y_M = p.z_M = p.I_y = p.I_z = p.I_yz = p.I_T = p.I_w = p.alpha = 0.0;
    p.W_pl_y = p.W_pl_z = 0.0;
    p.symmetric = 0;
}

// The stiffened gross section's analysis kept for the next runs.
KeptStiffenedAnalysis KeptGross;

int Annex_Flags_Set(void) {
    const NADEC3Record* ec3 = Get_NAD_EC3();
    return ec3 != nullptr && ec3->flags != 0 ? 1 : 0;
}

// The record but for its section values, byte for byte.
bool Same_But_Section_Values(const ProfileRecord& a, const ProfileRecord& b) {
    static ProfileRecord x, y;  // scratch
    std::memcpy(static_cast<void*>(&x), &a, sizeof x);
    std::memcpy(static_cast<void*>(&y), &b, sizeof y);
    Clear_Section_Values(x);
    Clear_Section_Values(y);
    return std::memcmp(&x, &y, sizeof x) == 0;
}

}  // namespace

void Keep_Stiffened_Analysis(KeptStiffenedAnalysis* kept, const ProfileRecord& before,
                             const PlateBucklingCalcRecord& calc, const ProfileRecord& after, double bare_y_s) {
    std::memcpy(static_cast<void*>(&kept->input), &before, sizeof kept->input);
    std::memcpy(static_cast<void*>(kept->groups), calc.groups, sizeof kept->groups);
    std::memcpy(static_cast<void*>(kept->zones), calc.zones, sizeof kept->zones);
    std::memcpy(static_cast<void*>(&kept->output), &after, sizeof kept->output);
    kept->width_mode = Get_Stiffener_Width_Mode();
    kept->annex = Annex_Flags_Set();
    kept->bare_y_s = bare_y_s;
    kept->kept = 1;
}

bool Take_Stiffened_Analysis(const KeptStiffenedAnalysis& kept, ProfileRecord* girder,
                             const PlateBucklingCalcRecord& calc) {
    if (!kept.kept || kept.width_mode != Get_Stiffener_Width_Mode() || kept.annex != Annex_Flags_Set()) return false;
    if (!Same_But_Section_Values(kept.input, *girder)) return false;
    if (std::memcmp(kept.zones, calc.zones, sizeof kept.zones) != 0) return false;
    if (std::memcmp(kept.groups, calc.groups, sizeof kept.groups) != 0) return false;
    std::memcpy(static_cast<void*>(girder), &kept.output, sizeof *girder);
    girder->W_pl_y = girder->W_pl_z = 0.0;
    return true;
}

int Analyse_Working_Girder(EffectiveAreaRun& run, int kind, FILE* stream, int level, int print_plastic) {
    PlateBucklingCalcRecord& c = *run.calc;
    ProfileRecord& g = run.girder;
    // Printed W_pl (the intermediate values) are worked out at once.
    const bool now = print_plastic && stream != nullptr && level > 0;
    if (!now) {
        Copy_Profile_Record(&g, &run.plastic_source);
        for (int i = 0; i < CALC_GROUP_COUNT; ++i) Copy_Stiffener_Group(&c.groups[i], &run.plastic_groups[i]);
        std::memcpy(run.plastic_zones, c.zones, sizeof run.plastic_zones);
    }
    // The stiffened gross section once more (the bending pass, the next load combination): the
    // values of its kept analysis, printed as the analysis prints them; not where the plastic
    // moduli are printed.
    if (kind == WORKING_ANALYSIS_STIFFENED && !now && Take_Stiffened_Analysis(KeptGross, &g, c)) {
        Write_Stiffened_Section_Values(&g, KeptGross.bare_y_s, stream, level, 0);
        run.gross_analysed = true;
        run.plastic_pending = kind;
        return 0;
    }
    static ProfileRecord before;  // scratch: the working copy the analysis starts from
    if (kind == WORKING_ANALYSIS_STIFFENED) std::memcpy(static_cast<void*>(&before), &g, sizeof before);
    const int plastic = Get_Plastic_Moduli_Wanted();
    Set_Plastic_Moduli_Wanted(now ? 1 : 0);
    const int result = kind == WORKING_ANALYSIS_STIFFENED
                           ? Calc_Plate_Buckling_Section_Values(&c, &g, stream, level, print_plastic)
                           : Build_Effective_Girder_Section(&g, c.groups, nullptr, stream);
    Set_Plastic_Moduli_Wanted(plastic);
    if (kind == WORKING_ANALYSIS_STIFFENED && result == 0 && !run.gross_analysed) {
        // The bare girder's check is the one kept for the working copy (taken or made there).
        const KeptProfileCheck* bare = Get_Kept_Calc_Profile_Check(CHECKED_WORKING_GIRDER);
        Keep_Stiffened_Analysis(&KeptGross, before, c, g, bare->output.y_s);
        run.gross_analysed = true;
    }
    run.plastic_pending = now || result != 0 ? WORKING_ANALYSIS_NONE : kind;
    return result;
}

void Reset_Kept_Stiffened_Analysis(void) { std::memset(static_cast<void*>(&KeptGross), 0, sizeof KeptGross); }

void Complete_Working_Plastic_Moduli(EffectiveAreaRun& run) {
    const int kind = run.plastic_pending;
    if (kind == WORKING_ANALYSIS_NONE) return;
    run.plastic_pending = WORKING_ANALYSIS_NONE;
    // The same analysis once more, on a copy of what it started from, with the record's groups
    // and zones as they were then; the copy's moduli go to the working copy.
    PlateBucklingCalcRecord& c = *run.calc;
    static ProfileRecord section;
    static CalcStiffenerGroup groups[CALC_GROUP_COUNT];
    static CalcZoneTable zones[CALC_GROUP_COUNT];
    Copy_Profile_Record(&run.plastic_source, &section);
    for (int i = 0; i < CALC_GROUP_COUNT; ++i) {
        Copy_Stiffener_Group(&c.groups[i], &groups[i]);
        Copy_Stiffener_Group(&run.plastic_groups[i], &c.groups[i]);
    }
    std::memcpy(zones, c.zones, sizeof zones);
    std::memcpy(c.zones, run.plastic_zones, sizeof zones);
    const int plastic = Get_Plastic_Moduli_Wanted();
    Set_Plastic_Moduli_Wanted(1);
    const int result = kind == WORKING_ANALYSIS_STIFFENED
                           ? Calc_Plate_Buckling_Section_Values(&c, &section, nullptr, 0, 0)
                           : Build_Effective_Girder_Section(&section, c.groups, nullptr, nullptr);
    Set_Plastic_Moduli_Wanted(plastic);
    for (int i = 0; i < CALC_GROUP_COUNT; ++i) Copy_Stiffener_Group(&groups[i], &c.groups[i]);
    std::memcpy(c.zones, zones, sizeof zones);
    run.girder.W_pl_y = result == 0 ? section.W_pl_y : 0.0;
    run.girder.W_pl_z = result == 0 ? section.W_pl_z : 0.0;
}

PlateRecord Girder_Plate(const ProfileRecord& girder, double t, double width, double length) {
    PlateRecord plate;
    Reset_Plate_Record(&plate);
    // Each plate of a welded girder takes the strengths of its own thickness (EN 1993-1-1 3.2.1).
    Copy_Profile_Plate_Material(&girder, t, &plate.material);
    plate.thickness = t;
    plate.width = width;
    plate.length = length;
    return plate;
}

void Write_Phase_Heading(const EffectiveAreaRun& run, const char* title) {
    FILE* s = run.stream;
    if (s == nullptr) return;
    if (run.level >= 1) Add_OLI_Space_Before(0.3);
    Write_OLI_Line(s, "%s", LinePrefixText);
    if (run.level >= 1) Write_OLI_Line(s, "%s", "╬H"_cp);
    Write_OLI_Line(s, "%s", title);
    Write_OLI_Line(s, "\n");
}

void Shift_Run_Indent(bool on, double cm) {
    if (on) Set_OLI_Left_Indent(Get_OLI_Left_Indent() + cm);
}

int Check_Plate_Buckling_Effective_Area(PlateBucklingCalcRecord* calc, FILE* stream, int level, int figures,
                                        double scale, int intermediate) {
    if (calc == nullptr) return PLATE_BUCKLING_ERROR;
    // The run holds the plate-part record with a whole stiffener group: kept off the stack.
    static EffectiveAreaRun run;
    std::memset(static_cast<void*>(&run), 0, sizeof run);
    Reset_Profile_Record(&run.girder);
    run.calc = calc;
    run.stream = stream;
    run.level = level;
    run.figures = figures;
    run.scale = scale;
    run.intermediate = intermediate;
    run.print = stream != nullptr && level > 0;
    // Every combination must start from the same stiffener-width mode and the same switch of the
    // plastic moduli, whatever the phases set on the way.
    const int width_mode = Get_Stiffener_Width_Mode();
    const int status = Run_Sequence(run);
    Set_Stiffener_Width_Mode(width_mode);
    Set_Plastic_Moduli_Wanted(0);
    return status;
}
