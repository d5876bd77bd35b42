// The stress-check driver of profiles: route by method and profile, the closed formulas of round
// bars and stocky flat bars, and the library route with the c/t check.
//
// State: the suffix index and its text.
#include "section_checks/profile_stress_check.h"

#include <cmath>
#include <cstdio>

#include "catalogues/catalogues.h"
#include "platform/platform.h"
#include "section_checks/descriptor_stress_check.h"
#include "section_checks/profile_check_internal.h"
#include "section_checks/profile_ct_check.h"

namespace {

// Set through Set_Stress_Check_Suffix_Index and turned into text when Get_Stress_Check_Suffix is
// called; it plays no part in the checks themselves.
int SuffixIndex = 0;
// Twelve bytes hold the underscore, ten digits and the terminating zero, enough for a non-negative
// 32-bit index.
char SuffixText[12] = "";

// DIRECT evaluates closed formulas in Direct_Check, LIBRARY builds a section descriptor and checks
// that, and NOT_POSSIBLE ends the driver with a message and 0.
enum Route { NOT_POSSIBLE, LIBRARY, DIRECT };

struct RouteChoice {
    Route route;
    int mode;               // model of a flat bar (Make_Profile_Section_Descriptor)
    bool warping_notice;    // warping torsion is not taken into account (EN 1993-1-1 6.2.7(7))
    int refusal;            // text of a route that is not possible: 1 imported, 2 no plastic check
};

// The values match the numbers named at RouteChoice::refusal. The driver compares with
// REFUSE_PLASTIC alone, so a further reason would print the text for imported profiles until that
// choice is extended.
enum { NO_REFUSAL, REFUSE_IMPORTED, REFUSE_PLASTIC };

// Mode of a thin flat bar: the plate that carries the forces as a thin wall.
int Thin_Flat_Bar_Mode(const ProfileRecord& p, const ProfileForces& f) {
    if (p.source == PROFILE_IMPORTED) return 1;
    // Reached when M_z and V_y are practically zero and the height exceeds four thicknesses. A bar
    // with h = 100 and t_w = 10 gives 25 > 10 and so mode 2; the same bar with M_z acting falls
    // through to mode 1.
    if (std::fabs(f.M_z) < 0.01 && std::fabs(f.V_y) < 0.01 && 0.25 * p.h > p.t_w) return 2;
    // The mirrored case for a bar lying flat: h = 10 and t_w = 100 gives 10 < 25 and so mode 3.
    if (std::fabs(f.M_y) < 0.01 && std::fabs(f.V_z) < 0.01) return p.h < 0.25 * p.t_w ? 3 : 1;
    return 1;
}

// The order of the tests decides the result: methods from 1 up come first, then negative ones, and
// what remains is method 0. Within each group the earlier return wins, so an imported profile is
// settled before its type is looked at, except for negative methods, which treat all profiles
// alike apart from the warping notice.
RouteChoice Choose_Route(const ProfileRecord& p, int method, const ProfileForces& f) {
    const bool imported = p.source == PROFILE_IMPORTED, round = p.type == PROFILE_ROUND_BAR;
    const bool tube = p.type == PROFILE_TUBE, flat = p.type == PROFILE_FLAT_BAR;
    if (method >= 1) {
        if (imported && method == 1) return {NOT_POSSIBLE, 0, false, REFUSE_IMPORTED};
        if (imported) return {LIBRARY, 0, false, NO_REFUSAL};
        if (round) return {NOT_POSSIBLE, 0, false, REFUSE_PLASTIC};
        // Must stay ahead of the refusal of flat bars below, which would otherwise catch method 3
        // as well.
        if (method == 3 && (tube || flat)) return {LIBRARY, 0, true, NO_REFUSAL};
        if (flat) return {NOT_POSSIBLE, 0, false, REFUSE_PLASTIC};
        if (method == 1 && Is_Profile_Type_of_Family(9, p.type)) return {NOT_POSSIBLE, 0, false, REFUSE_PLASTIC};
        return {LIBRARY, 0, tube, NO_REFUSAL};
    }
    if (method < 0) return {LIBRARY, 0, tube || flat || round, NO_REFUSAL};
    if (imported) return {LIBRARY, 1, false, NO_REFUSAL};
    if (tube) return {LIBRARY, 1, true, NO_REFUSAL};
    if (round) return {DIRECT, 0, true, NO_REFUSAL};
    if (flat) {
        // Both ratios are tested because either side may be the longer one. The limit lies just
        // above 5 so that a ratio of exactly 5 still counts as stocky despite rounding: 50 x 10
        // takes the closed formulas, 60 x 10 goes to the library as a thin plate.
        if (p.h / p.t_w < 5.001 && p.t_w / p.h < 5.001) return {DIRECT, 0, true, NO_REFUSAL};
        return {LIBRARY, Thin_Flat_Bar_Mode(p, f), true, NO_REFUSAL};
    }
    return {LIBRARY, 1, false, NO_REFUSAL};
}

// The forces of the direct route's header: N, M_y, V_z, M_z, V_y, T_t, four to a line.
void Direct_Header(FILE* s, const ProfileForces& f, bool round) {
    Write_OLI_Line(s, "%s", LinePrefixText);
    Write_OLI_Line(s, "elastischer Spannungsnachweis");
    Write_OLI_Line(s, " für  "_cp);
    const ForceListEntry entries[] = {
        {f.N, "%sN╬\\Ed╬r = %.2lf kN"_cp, nullptr},
        {f.M_y, "%sM╬\\%s,Ed╬r = %.2lf kNm"_cp, round ? "" : "y"},
        {f.V_z, "%sV╬\\%s,Ed╬r = %.2lf kN"_cp, round ? "" : "z"},
        {f.M_z, "%sM╬\\%s,Ed╬r = %.2lf kNm"_cp, "z"},
        {f.V_y, "%sV╬\\%s,Ed╬r = %.2lf kN"_cp, "y"},
        {f.T_t, "%sT╬\\t,Ed╬r = %.2lf kNm"_cp, nullptr},
    };
    Write_Force_List(s, entries, 6, 0.001, "\n%s  ", "");
}

// The closed formulas of a round bar or a stocky flat bar (N, mm).
int Direct_Check(const ProfileRecord& p, double gamma_M, int no_raise, int steel_E, int with_check, ProfileForces f,
                 double* U_max, double* U_res, double* U_ct, double* sigma_max, double* sigma_min, double* tau_max,
                 double* sigma_v_out, double* M_pl_NV, FILE* stream, int level) {
    const bool round = p.type == PROFILE_ROUND_BAR;
    const double sigma_Rd = Calc_Sigma_Rd(p.material.f_y, gamma_M);
    // The formulas need magnitudes, but N keeps its sign because it shifts both extreme stresses.
    // The signed forces remain in f for the classification further down.
    ProfileForces a{f.N, std::fabs(f.M_y), std::fabs(f.M_z), std::fabs(f.V_y), std::fabs(f.V_z), std::fabs(f.T_t), f.M_w, f.B};
    if (round) {
        // A circle has no preferred axis, so both directions merge into one resultant: 3 and 4 kNm
        // give 5 kNm. This has to happen before the components are cleared on the next line.
        a.M_y = std::hypot(a.M_y, a.M_z), a.V_z = std::hypot(a.V_y, a.V_z);
        a.M_z = a.V_y = 0;
    }
    const double sigma_N = p.A > 0 ? 1000 * a.N / p.A : 0.0;
    double sigma_M, tau, W_t = 0;
    if (round) {
        sigma_M = p.I_y > 0 ? 1e6 * a.M_y / p.I_y * p.h / 2 : 0.0;
        // Peak shear of a solid circle, 4/3 of the mean value: 30 kN on 2000 mm² gives 20 N/mm².
        tau = p.A > 0 ? (4000.0 / 3) * a.V_z / p.A : 0.0;
        // Torsion modulus π r³ / 2, with p.h as the diameter.
        W_t = M_PI / 2 * std::pow(p.h / 2, 3);
    } else {
        // Stress at the corner where both bending parts add up; h belongs to I_y and t_w to I_z.
        sigma_M = 1e6 * ((p.I_y > 0 ? a.M_y / p.I_y * p.h / 2 : 0.0) + (p.I_z > 0 ? a.M_z / p.I_z * p.t_w / 2 : 0.0));
        // Peak of the parabolic distribution in a rectangle, 1.5 times the mean, taken for the
        // resultant of both shear forces.
        tau = p.A > 0 ? 1500 * std::hypot(a.V_y, a.V_z) / p.A : 0.0;
        Calc_Rectangle_Torsion_Values(p.t_w, p.h, &W_t);
    }
    // The peaks from shear force and torsion are added as if they occurred at the same point. The
    // guard avoids dividing by a vanishing modulus.
    if (W_t > 0.001) tau += 1e6 * a.T_t / W_t;
    const double s_max = sigma_N + sigma_M, s_min = sigma_N - sigma_M;
    // Normal and shear stress are compared separately, not combined at one point. With extremes of
    // 150 and -50 N/mm² and a shear stress of 100 N/mm², the result is max(150, 50, 173.2) = 173.2
    // N/mm².
    const double sigma_v = std::fmax(std::fmax(std::fabs(s_max), std::fabs(s_min)), std::sqrt(3.0) * tau);
    const double U = Round_Utilisation(sigma_Rd > 0 ? sigma_v / sigma_Rd : 0.0);
    double U_class = 0;
    if (U_ct) {
        // Classify_Profile takes a modifiable record, so it works on a copy and the caller's
        // profile stays unchanged.
        ProfileRecord copy = p;
        // Passes the signed forces with reversed sign, in N and N·mm, since which parts are in
        // compression depends on the direction of the moments.
        Classify_Profile(&copy, -1000 * f.N, -1e6 * f.M_y, -1e6 * f.M_z, gamma_M, no_raise, steel_E, nullptr, nullptr,
                         nullptr, 3, &U_class, stream, level, "");
        U_class = Round_Utilisation(U_class);
    }
    if (sigma_max) *sigma_max = s_max;
    if (sigma_min) *sigma_min = s_min;
    if (tau_max) *tau_max = tau;
    if (sigma_v_out) *sigma_v_out = sigma_v;
    if (M_pl_NV) *M_pl_NV = 0;
    // Assigned outright, not raised from an earlier value: the larger of stress and c/t
    // utilisation. U_res keeps the stress part alone.
    if (U_max) *U_max = std::fmax(U, std::fmax(U_class, 0.0));
    if (U_res) *U_res = U;
    if (U_ct) *U_ct = U_class;
    // All results are stored by now, so a call without a stream yields the same numbers as a
    // printing one.
    if (stream == nullptr) return PROFILE_CHECK_DIRECT;

    if (level >= 1) Direct_Header(stream, a, round);
    if (level >= 2) {
        Write_OLI_Line(stream, "%selastische Spannungen: ", LinePrefixText);
        Write_OLI_Line(stream, "min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  max ╠╬\\v╬r = %.2lf N/mm²\n"_cp,
                       s_min, s_max, tau, sigma_v);
        if (with_check) {
            Write_OLI_Line(stream, "%szul. ", LinePrefixText);
            Write_OLI_Line(stream, "Vergleichsspannung: ");
            Write_OLI_Line(stream, "╠╬\\v,Rd╬r = %.1lf N/mm²\n"_cp, sigma_Rd);
        }
    }
    const double stop = 8.0;
    Set_OLI_Tab_Stops(2, nullptr, &stop, 1);
    Write_OLI_Line(stream, "%s", LinePrefixText);
    if (level >= 1) Write_OLI_Line(stream, "Nachweis: ╬t"_cp);
    Write_OLI_Line(stream, "╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1  %s\n"_cp, sigma_v,
                   Get_Relation_Sign_LE(static_cast<float>(sigma_v), static_cast<float>(sigma_Rd)), sigma_Rd,
                   level >= 2 ? "╬\\╠v╬r"_cp : "", U, Relation_To_One(U), Verdict_Of(U));
    // The summary of both utilisations appears when each is noticeable; without U_ct, U_class
    // stays 0 and the line is dropped.
    if (U > 0.001 && U_class > 0.001) {
        Write_OLI_Line(stream, "%s", LinePrefixText);
        if (level >= 1) Write_OLI_Line(stream, "Ausnutzungen: ");
        Write_OLI_Line(stream, "Tragfähigkeit "_cp);
        Write_OLI_Line(stream, "U╬\\╠╬r = %.3lf"_cp, U);
        Write_OLI_Line(stream, "  %s  1  %s╬r"_cp, Relation_To_One(U), Verdict_Of(U));
        Write_OLI_Line(stream, ",  ");
        if (level >= 1) Write_OLI_Line(stream, "c/t-Verhältnis "_cp);
        Write_OLI_Line(stream, "U╬\\c/t╬r = %.3lf"_cp, U_class);
        Write_OLI_Line(stream, "  %s  1  %s╬r"_cp, Relation_To_One(U_class), Verdict_Of(U_class));
        if (level >= 1) Write_OLI_Line(stream, "  (bzgl. Querschnittsklasse 3)");
        Write_OLI_Line(stream, "\n");
    }
    Clear_OLI_Tab_Stops();
    return PROFILE_CHECK_DIRECT;
}

}  // namespace

// Returns before a route has run leave the output pointers untouched, so a caller that reads them
// must preset them. This includes the return for a yield strength mismatch.
int Check_Profile_Stresses(const ProfileRecord* profile, double gamma_M, int no_raise, int steel_E, int with_check,
                           int method, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                           double M_w, double B, double* U_max, double* U_res, double* U_ct, double* sigma_max,
                           double* sigma_min, double* tau_max, double* sigma_v, double* M_pl_NV, FILE* stream,
                           int level) {
    if (profile == nullptr) return 0;
    const ProfileRecord& p = *profile;
    const bool printing = stream != nullptr && level > 0;
    ProfileForces f{N, M_y, M_z, V_y, V_z, T_t, M_w, B};
    // Comes before the zero test and the routing, as both decide on the values in f.
    Apply_Zero_Thresholds(f, 0.01, 0.0001, 0.000001);
    // With with_check 0 the run continues even for zero forces.
    if (with_check && All_Forces_Below(f, 0.001)) {
        if (printing)
            Write_OLI_Line(stream, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp, LinePrefixText,
                           Get_Verdict_Warning_Marks());
        return 0;
    }
    const RouteChoice choice = Choose_Route(p, method, f);
    if (choice.route == NOT_POSSIBLE) {
        if (printing) Write_OLI_Line(stream, choice.refusal == REFUSE_PLASTIC ? "%splastischer Nachweis für dieses Profil nicht möglich %s\n"_cp
                                                                          : "%sZ3-UVID-Profil: Nachweis nicht möglich %s\n"_cp,
                                     LinePrefixText, Get_Verdict_Failed_Marks());
        return 0;
    }
    if (choice.warping_notice && (std::fabs(f.M_w) > 0.0001 || std::fabs(f.B) > 0.000001)) {
        if (printing) {
            const char* text = p.type == PROFILE_TUBE ? "%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp
                               : p.type == PROFILE_FLAT_BAR ? "%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp
                                                            : "%sRundstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp;
            Write_OLI_Line(stream, text, LinePrefixText);
        }
        // Cleared whether or not the notice is printed, so the results do not depend on the
        // stream.
        f.M_w = f.B = 0;
    }
    if (choice.route == DIRECT)
        return Direct_Check(p, gamma_M, no_raise, steel_E, with_check, f, U_max, U_res, U_ct, sigma_max, sigma_min,
                            tau_max, sigma_v, M_pl_NV, stream, level);

    const SectionDescriptor* d = Make_Profile_Section_Descriptor(&p, choice.mode);
    if (d == nullptr) return 0;
    const double f_y_catalogue = Get_Steel_Grade_Fy_By_Id(Get_Material_Grade_Id(&p.material), Get_Profile_Max_Thickness(&p));
    // The yield strength in the record must agree with the catalogue value for its grade and
    // largest thickness within 1 N/mm²: 355 against 354.5 passes, 355 against 335 ends here. The
    // direct route has returned earlier and is not bound by this.
    if (std::fabs(f_y_catalogue - p.material.f_y) > 1.0) return PROFILE_CHECK_FY_MISMATCH;
    const DescriptorCheckOptions options{method, 0, 0, method <= 0 && U_ct ? 1 : 0};
    int flags = Check_Descriptor_Stresses(d, &options, with_check, gamma_M, p.type == PROFILE_TUBE, f.N, f.M_y, f.M_z,
                                          f.V_y, f.V_z, f.T_t, f.M_w, f.B, U_max, U_res, U_ct, sigma_max, sigma_min,
                                          tau_max, sigma_v, M_pl_NV, stream, level);
    // Leaving out U_ct switches off the c/t check on this route, as it does in Direct_Check.
    if (U_ct == nullptr) return flags;
    if (stream && level > 1) Add_OLI_Space_Before(0.3);
    // Runs after the stress check, whose U_max it may raise: 0.80 from stresses and 0.95 from c/t
    // give 0.95. If it fails, the flag is added to those already set and U_max keeps the stress
    // value.
    if (Check_Profile_CT_Ratios(&p, gamma_M, no_raise, 0, 0.0, method, f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.M_w,
                                f.B, U_ct, stream, level) != 0)
        flags |= PROFILE_CHECK_CT_FAILED;
    else if (U_max && *U_ct > *U_max)
        *U_max = *U_ct;
    return flags;
}

int Set_Stress_Check_Suffix_Index(int n) {
    SuffixIndex = n;
    return n;
}

// The text lives in one shared buffer, so the next call overwrites what an earlier pointer shows;
// copy it to keep it. Index 3 gives "_3".
const char* Get_Stress_Check_Suffix(void) {
    std::snprintf(SuffixText, sizeof SuffixText, "_%d", SuffixIndex);
    return SuffixText;
}
