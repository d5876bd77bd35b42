// The steel and aluminium cross-section check: elastic stresses of the generated section, the
// plastic method step, the elastic checks of EN 1993-1-1 6.2.1(5) (von Mises) or DIN 18800-1
// (El. 747, 749, 750), the c/t check and the buckling step.  Stateless apart from the settings
// of check_settings.h and the section engine's model, which the check replaces.
#include "section_checks/steel_section_check.h"

#include <cmath>
#include <cstring>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "section_checks/check_internal.h"
#include "section_checks/check_word.h"
#include "section_checks/ct_limits.h"

namespace {

// 1/√3, the ratio of shear to normal resistance after von Mises: f_yd = 235 N/mm² gives τ_Rd = 235
// · 0.5774 = 135.7 N/mm².
constexpr double kInvSqrt3 = 0.5773502691896258;

void Trace_Forces(const CheckRun& run) {
    FILE* t = run.trace;
    const double* f = run.forces_input;  // N, V_y, V_z, T_t, M_y, M_z, T_w, B
    const char* shear = run.symbols.shear;
    // The spatial case prints all components, with T as the sum of the St. Venant part f[3] and
    // the warping part f[6]. The plane case prints only N, V_z and M_y.
    if (run.spatial) {
        Write_OLI_Line(t, "%sSchnittkräfte:  N = %.2f kN,  %s╬\\┴╬r = %.2f kN,  %s╬\\Ë╬r = %.2f kN\n%sMomente:  T = %.3f kNm,  M╬\\┴╬r = %.2f kNm,  M╬\\Ë╬r = %.2f kNm\n"_cp,
                       kTracePrefix, f[0], shear, f[1], shear, f[2], kTracePrefix, f[3] + f[6], f[4], f[5]);
        // The split of the torsion is shown only when a warping moment or bimoment acts; otherwise
        // T above already says it all.
        if (f[6] != 0 || f[7] != 0)
            Write_OLI_Line(t, "%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n"_cp, kTracePrefix,
                           run.symbols.torsion, f[3], run.symbols.warping, f[6], run.symbols.bimoment, f[7]);
    } else {
        Write_OLI_Line(t, "%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n"_cp, kTracePrefix, f[0], shear, f[2], f[4]);
    }
}

// The c/t trace line with the table of the rule set.
void Trace_CT(const CheckRun& run, double eps, double U_i, double U_o) {
    const char* s = run.symbols.slenderness;
    if (run.code == 1 || run.code == 2) {
        const char* table = run.code == 2 ? "EN 1999-1-1, Tab. 6.2"
                            : (run.options->standard_word & CHECK_EDITION_2025) ? "EN 1993-1-1:2025, Tab. 7.3-5"
                                                                                 : "EN 1993-1-1, Tab. 5.2";
        // The printed class is 3 - level: level 0 uses the class 3 limits, level 2 those of class
        // 1.
        Write_OLI_Line(run.trace, "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n"_cp,
                       kTracePrefix, s, table, 3 - run.level, "¥"_cp, eps, s, U_i, s, U_o);
    } else {
        const char* table = run.level == 0 ? "12-14" : run.level == 1 ? "15" : "18";
        Write_OLI_Line(run.trace, "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n"_cp,
                       kTracePrefix, s, table, "¥"_cp, eps, s, U_i, s, U_o);
    }
}

// The extreme points of the elastic analysis into the result record.
void Store_Extreme_Points(SectionCheckResult* result) {
    const GeneratorTables* t = Get_Generator_Tables();
    // Fixes the order of the result's points; entry k of the record takes the generator point
    // listed at position k here.
    static const int which[CHECK_POINTS] = {GENERATOR_SIGMA_MIN, GENERATOR_SIGMA_MAX, GENERATOR_SIGMA_ABS_MAX,
                                            GENERATOR_TAU_MIN, GENERATOR_TAU_MAX, GENERATOR_TAU_ABS_MAX,
                                            GENERATOR_SIGMA_V_MAX};
    for (int k = 0; k < CHECK_POINTS; ++k) {
        const int i = t->extreme_points[which[k]];
        // A point index outside the table is skipped, and that entry keeps the zeros the caller
        // put into the record.
        if (i < 0 || i >= t->point_count) continue;
        const GeneratorStressPoint& p = t->points[i];
        // Coordinates are stored relative to (y_s, z_s), while the stresses stay in the
        // generator's kN/cm², ten times smaller than the N/mm² of the checks.
        result->points[k] = SectionCheckPoint{p.y - t->y_s, p.z - t->z_s, p.sigma, p.tau, p.sigma_v};
    }
}

// The elastic-plastic stress terms of El. 750 (1e6/W_y, 1e6/W_z, the warping term), or false
// when they do not apply (bit 7 is then cleared).
struct PlasticTerms {
    // Factors that give N/mm² after multiplying by the moment and 0.001. With W_y = 1000 cm³, y is
    // 1000, and M_y = 100 kNm gives 100 · 1000 · 0.001 = 100 N/mm².
    double y, z, warping;
};

bool Elastic_Plastic_Terms(const CheckRun& run, PlasticTerms* terms) {
    const CheckSectionRef& in = run.input;
    // An imported section counts as having no catalogue number, whatever its head holds. Only
    // catalogue profiles get past the next line.
    const int source = in.head->calc.type_code == SECTION_TYPE_IMPORTED ? 0 : in.head->calc.catalogue_number;
    if (source <= 0) return false;
    const DWQBResults& r = Check_Section_Results();
    const bool din = run.code != 1 && run.code != 2;
    // Under DIN the plastic modulus is capped at 1.25 times the smaller elastic one: W_pl = 1400
    // and W_el = 1000 cm³ give 1250. The EN codes use W_pl unchanged.
    const auto modulus = [din](double W_pl, double W_1, double W_2) {
        return din ? std::fmin(W_pl, 1.25 * std::fmin(std::fabs(W_1), std::fabs(W_2))) : W_pl;
    };
    const double W_y = modulus(r.W_pl_y, r.W_1_top, r.W_1_bottom);
    double W_z = 1, omega = 0;
    *terms = PlasticTerms{W_y > 0 ? 1e6 / W_y : 0, 0, 0};
    if (run.spatial) {
        W_z = modulus(r.W_pl_z, r.W_2_top, r.W_2_bottom);
        omega = std::fmin(std::fabs(r.omega_min), std::fabs(r.omega_max));
        terms->z = W_z > 0 ? 1e6 / W_z : 0;
        terms->warping = r.I_w > 0 && omega > 0 ? omega / r.I_w * 1e8 : 0;
    }
    // A term that had to be set to 0 for want of a modulus would drop its stress from the sum, so
    // the whole rule is refused. A section with I_w = 0 needs no ω and passes.
    if (W_y <= 0 || (run.spatial && (W_z <= 0 || (r.I_w > 0 && omega <= 0)))) return false;
    char name[SECTION_TEXT_SIZE];
    Copy_String_Trim_Pad(in.text + SECTION_TEXT_PREFIX, name, SECTION_NAME_SIZE + 1, 3);
    // The name is cut out of the section text and looked up; only profile type 1 may use the rule.
    return Get_Profile_Type(name) == 1;
}

// Whether σ_v may reach 1.1 f_yd (El. 749): every corner stress of N and the moments at most
// 0.8 f_yd (spatial case; a zero modulus waives the test).
bool Corners_Below(const CheckRun& run, double max_abs_sigma, double inv_A) {
    // In the plane case the largest elastic stress already covers N and the one moment, so it is
    // compared directly.
    if (!run.spatial) return max_abs_sigma <= 0.8 * run.f_yd;
    const DWQBResults& r = Check_Section_Results();
    if (r.W_1_top == 0 || r.W_1_bottom == 0 || r.W_2_top == 0 || r.W_2_bottom == 0) return true;
    // inv_A is 10000/A with A in cm², so N = 100 kN on 50 cm² gives 0.001 · 100 · 200 = 20 N/mm².
    const double s_N = 0.001 * run.forces_input[0] * inv_A, M_y = run.forces_input[4], M_z = run.forces_input[5];
    // Each value joins N with one moment at a time; M_y and M_z are not added together. The minus
    // sign of M_z follows the sign convention of the stresses. For f_yd = 235 the limit is 188
    // N/mm².
    const double corners[4] = {s_N + 1000 * M_y / r.W_1_top, s_N + 1000 * M_y / r.W_1_bottom,
                               s_N - 1000 * M_z / r.W_2_top, s_N - 1000 * M_z / r.W_2_bottom};
    for (double c : corners)
        if (std::fabs(c) > 0.8 * run.f_yd) return false;
    return true;
}

struct Stresses {
    double max_abs_sigma, tau_max, sigma_v_max;  // N/mm²
};

// Step 11: the elastic checks; returns U.
double Elastic_Checks(CheckRun& run, const Stresses& s, double inv_A, const PlasticTerms& terms) {
    // A reference: bits changed below alter the run's check word, which the trace, the later steps
    // and the final result word then read.
    uint32_t& w = run.check_word;
    const double* f = run.forces_input;
    // Without any elastic check there is nothing to compute. The plastic utilisation is returned
    // if the elastic flag is already set, else 0.
    if (!(w & CHECK_WORD_ELASTIC_BITS)) return (run.result_flags & CHECK_RESULT_ELASTIC) ? run.U_pl : 0.0;
    const double f_yd = run.f_yd;
    const double U_sigma_el = (w & CHECK_WORD_SIGMA) ? s.max_abs_sigma / f_yd : 0.0;
    double U_sigma = U_sigma_el, U_sigma_pl = 0, U_v_pl = 0;
    bool el750 = false;
    if ((w & CHECK_WORD_SIGMA) && (w & CHECK_WORD_EL750)) {
        // Adds absolute values, so contributions of opposite sign cannot cancel. The biaxial and
        // warping parts count only in the spatial case.
        const double sigma_pl = (std::fabs(f[0]) * inv_A + std::fabs(f[4]) * terms.y +
                                 (run.spatial ? std::fabs(f[5]) * terms.z + std::fabs(f[7]) * terms.warping : 0.0)) * 0.001;
        U_sigma_pl = sigma_pl / f_yd;
        U_v_pl = std::sqrt(sigma_pl * sigma_pl + 3 * s.tau_max * s.tau_max) / f_yd;
        // The bit is taken out for now and el750 remembers the permission. It returns only if the
        // plastic stresses are really used, so afterwards it means "applied", not "allowed".
        w &= ~CHECK_WORD_EL750;
        el750 = true;
    }
    const double tau_Rd = f_yd * kInvSqrt3;
    const double U_tau = (w & CHECK_WORD_TAU) ? s.tau_max / tau_Rd : 0.0;
    double sigma_v_Rd = f_yd, U_v = 0;
    if (w & CHECK_WORD_SIGMA_V) {
        // Either small σ or small τ is enough. For f_yd = 235 that means σ up to 117.5 or τ up to
        // 67.8 N/mm²; U_v then stays 0.
        if ((w & CHECK_WORD_EL747) && (s.max_abs_sigma <= 0.5 * f_yd || s.tau_max <= 0.5 * tau_Rd)) {
            w &= ~CHECK_WORD_EL749;  // waived: bit 5 stays to say so
        } else {
            if (w & CHECK_WORD_EL749) {
                // Same pattern as for El. 750: the bit survives only if the corner stresses permit
                // the higher limit, here 1.1 · 235 = 258.5 N/mm².
                w &= ~CHECK_WORD_EL749;
                if (Corners_Below(run, s.max_abs_sigma, inv_A)) {
                    w |= CHECK_WORD_EL749;
                    sigma_v_Rd = 1.1 * f_yd;
                }
            }
            // The constant C bounds the square of the utilisation, so the stress limit grows by
            // its square root.
            if (run.code == 2) sigma_v_Rd *= std::sqrt(Get_EN1999_Constant_C());
            U_v = s.sigma_v_max / sigma_v_Rd;
            // The comparison was made, so the waiver bit goes; the trace below prints "El. 747"
            // only when it is still set.
            w &= ~CHECK_WORD_EL747;
        }
    }
    // The plastic stresses are taken only when an elastic check fails and they improve that same
    // check. U_sigma = 1.05 against U_sigma_pl = 0.95 switches over; U_sigma = 0.98 with U_v below
    // 1 stays elastic.
    if (el750 && ((U_sigma > 1 && U_sigma_pl < U_sigma) || (U_v > 1 && U_v_pl < U_v))) {
        // Plastic redistribution needs stockier plates, so level 0 rises to 1 and CT_Check then
        // reads the class 2 limits instead of class 3. A higher level is kept.
        if (run.level == 0) run.level = 1;
        w &= ~CHECK_WORD_EL747;
        w |= CHECK_WORD_EL750;
        // σ and σ_v change over together. The limit goes back to f_yd because U_v_pl was formed
        // with it, and the trace recovers the stress as U_v · sigma_v_Rd.
        U_sigma = U_sigma_pl, U_v = U_v_pl, sigma_v_Rd = f_yd;
    }
    // The plastic utilisation takes part, so the value returned governs over both kinds of check.
    const double U_el = std::fmax(std::fmax(U_sigma, U_v), std::fmax(U_tau, run.U_pl));
    run.result_flags |= CHECK_RESULT_ELASTIC;
    if (run.result) {
        SectionCheckResult& r = *run.result;
        // The record holds resistances in kN/cm², hence the factor 0.1: 235 N/mm² is stored as
        // 23.5.
        r.f_yd = 0.1 * f_yd, r.tau_Rd = 0.1 * tau_Rd, r.sigma_v_Rd = 0.1 * sigma_v_Rd;
        r.U_sigma = U_sigma, r.U_tau = U_tau, r.U_v = U_v, r.U_el = U_el;
    }
    if (run.trace) {
        FILE* t = run.trace;
        const char* sep = "";
        Write_OLI_Line(t, "%s", kTracePrefix);
        if (w & CHECK_WORD_SIGMA) {
            // The stress is recovered from the utilisation, so the line shows the plastic value
            // when El. 750 was applied.
            Write_OLI_Line(t, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, sep, "╠"_cp, "╠"_cp, U_sigma * f_yd, f_yd, U_sigma);
            sep = ",  ";
        }
        if (w & CHECK_WORD_TAU) {
            Write_OLI_Line(t, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, sep, "Í"_cp, "Í"_cp, U_tau * tau_Rd, tau_Rd, U_tau);
            sep = ",  ";
        }
        if (w & CHECK_WORD_SIGMA_V) {
            if (w & CHECK_WORD_EL747) {
                Write_OLI_Line(t, "  (El. 747)");
            } else {
                Write_OLI_Line(t, "%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f"_cp, sep, "╠"_cp, "╠"_cp, U_v * sigma_v_Rd,
                               sigma_v_Rd, U_v);
                if (w & CHECK_WORD_EL749) Write_OLI_Line(t, "  (El. 749)");
                if (w & CHECK_WORD_EL750) Write_OLI_Line(t, "  (El. 750)");
            }
        }
        Write_OLI_Line(t, "\n");
    }
    return U_el;
}

// Step 12: the c/t check of the generated section for the class of the plastic level.
void CT_Check(CheckRun& run, double f_y_cold, double eps_factor, double outputs[CHECK_OUTPUTS]) {
    uint32_t options = 1;
    if (run.code == 2) {
        uint32_t alu = 0;
        if (Is_Alu_Grade_Class_B(run.grade_id) == 1) alu |= CT_OPTION_ALU_CLASS_B;
        const int source = run.input.head->calc.type_code == SECTION_TYPE_IMPORTED ? 0 : run.input.head->calc.catalogue_number;
        // Any aluminium section without a catalogue number, imported ones included, is treated as
        // welded.
        if (source <= 0) alu |= CT_OPTION_ALU_WELDED;
        options = alu | 1;
        if (eps_factor != 1.0) options = alu | 5;
    } else if (eps_factor != 1.0) {
        options = 5;
    }
    const CTCheckInput in{run.options ? run.options->standard_word : 0, options, f_y_cold, run.E, run.f_yd, eps_factor, nullptr};
    CTSectionResult r{};
    // Levels 0, 1 and 2 give k = 3, 2 and 1 and so read entries 2, 1 and 0; run.level has to stay
    // in that range.
    const int k = 3 - run.level;
    double U_i = 0, U_o = 0, eps = 0;
    if (Calc_Section_CT_Result(&in, &r)) U_i = r.u_i[k - 1], U_o = r.u_o[k - 1], eps = r.eps[k - 1];
    run.result_flags |= CHECK_RESULT_CT;
    outputs[CHECK_OUT_U_CT_I] = U_i, outputs[CHECK_OUT_U_CT_O] = U_o;
    if (run.result) {
        run.result->U_ct_i = U_i, run.result->U_ct_o = U_o, run.result->U_ct = std::fmax(U_i, U_o);
        // Zero-based, so it equals k - 1: level 0 stores 2 for class 3. The value -1 set at the
        // start remains when this step does not run.
        run.result->class_index = 2 - run.level;
    }
    if (run.trace) Trace_CT(run, eps, U_i, U_o);
}

// Step 15: a section given by its values, checked by σ = N/A ± M/W.
void Given_Values_Check(CheckRun& run, double outputs[CHECK_OUTPUTS], double* U) {
    const float* d = run.input.record->dims;
    const double N = run.forces_input[0], M_y = run.forces_input[4];
    // The values are in metres here, not centimetres: kN over m² times 0.001 gives MN/m². A zero
    // area or modulus drops its term instead of dividing by zero.
    const double s_N = d[0] != 0 ? N / d[0] : 0.0;
    // Positive M_y compresses the upper edge, whatever the sign of the stored moduli. N = 100 kN,
    // A = 0.01 m², M_y = 50 kNm and both moduli 0.001 m³ give σ_o = (10000 - 50000) · 0.001 = -40
    // and σ_u = 60 MN/m².
    const double s_o = (s_N - (d[2] != 0 ? M_y * std::fabs(1 / d[2]) : 0.0)) * 0.001;
    const double s_u = (s_N + (d[3] != 0 ? M_y * std::fabs(1 / d[3]) : 0.0)) * 0.001;
    outputs[CHECK_OUT_SIGMA_O] = s_o, outputs[CHECK_OUT_SIGMA_U] = s_u;
    run.result_flags |= CHECK_RESULT_GIVEN_VALUES;
    if (run.trace)
        Write_OLI_Line(run.trace, "%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r"_cp,
                       kTracePrefix, "╠"_cp, s_o, "╠"_cp, s_u);
    if (run.check_word & CHECK_WORD_ELASTIC_BITS) {
        // No plate thickness is known for given values, so the steel strength is looked up with
        // thickness 0. The fire case reduces it by k_y_theta.
        double f_y = run.code == 2 ? Get_Alu_Grade_F0(run.grade_id) : Get_Steel_Grade_Fy_By_Id(run.grade_id, 0);
        if (run.check_word & CHECK_WORD_FIRE) f_y *= run.input.record->k_y_theta;
        const double sigma_gov = std::fmax(std::fabs(s_o), std::fabs(s_u));
        *U = sigma_gov / (f_y / run.gamma_M0);
        outputs[CHECK_OUT_SIGMA_GOV] = sigma_gov;
        outputs[CHECK_OUT_U] = *U;
        run.result_flags |= CHECK_RESULT_GIVEN_CHECKED;
        if (run.trace)
            Write_OLI_Line(run.trace, ",  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n"_cp, "╠"_cp, "╠"_cp, sigma_gov,
                           f_y / run.gamma_M0, *U);
    } else if (run.trace) {
        // The stress line was written without a line end, so it must be closed here when no
        // utilisation follows.
        Write_OLI_Line(run.trace, "\n");
    }
}

}  // namespace

// Resets all outputs, then takes one of two ways: given values are checked directly, other
// sections are generated, stressed and passed through the plastic, elastic and c/t steps. These
// share the CheckRun, whose check word, level and flags each step may change for the next. The
// outputs array must not be null.
uint32_t Calc_Steel_Cross_Section_Check(const SectionCheckOptions* options, double N, double V_y, double V_z,
                                        double T_t, double M_y, double M_z, double T_w, double B,
                                        const SectionCheckHead* head, const char* text,
                                        const SectionDimensionRecord* record, double gamma_M0, double gamma_M1,
                                        double outputs[CHECK_OUTPUTS], int method_flags, int spatial,
                                        const double* placement, SectionCheckResult* result, double* U_b) {
    CheckRun run{};
    run.options = options;
    run.input = CheckSectionRef{head, record, text};
    const CheckSectionRef& input = run.input;
    run.code = Check_Standard_Code(options);
    run.spatial = spatial;
    run.method_flags = method_flags;
    const double forces[8] = {N, V_y, V_z, T_t, M_y, M_z, T_w, B};
    std::memcpy(run.forces_input, forces, sizeof forces);
    run.gamma_M0 = gamma_M0;
    run.fallback = Get_Check_Fallback_Set(run.code);
    run.result = result;
    run.trace = Get_Section_Check_Trace_Stream();
    run.symbols = Get_Check_Symbols(options);
    if (result) {
        *result = SectionCheckResult{};
        // Marks that no c/t class has been evaluated, as 0 already stands for class 1.
        result->class_index = -1;
        result->standard_word = options ? options->standard_word : 0;
        result->case_word = options ? options->case_word : 0;
    }
    // Cleared before the null test below, so results kept from an earlier section cannot be taken
    // for this one, even when the check returns 0.
    if (KeptPlasticResults* kept = Get_Kept_Plastic_Results()) *kept = KeptPlasticResults{};
    for (int i = 0; i < CHECK_OUTPUTS; ++i) outputs[i] = 0;
    double U_b_local = 0;
    double* U_b_out = U_b ? U_b : &U_b_local;
    *U_b_out = 0;
    if (head == nullptr || record == nullptr || text == nullptr) return 0;

    run.grade_id = Make_Check_Grade_Id(run.code, head->grade_id);
    run.check_word = Calc_Section_Check_Word(options, head, text, record, spatial);
    if (run.trace && options && (options->case_word & 0xFFFF))
        Write_OLI_Line(run.trace, "%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n"_cp, kTracePrefix, "└"_cp, gamma_M0);
    if (run.trace) Trace_Forces(run);

    double U = 0;
    // A negative type code marks a section given by its values; it has no plates, so the plastic
    // and c/t steps do not apply.
    if (head->calc.type_code < 0) {
        if (result) result->initial_check_word = run.check_word;
        Given_Values_Check(run, outputs, &U);
    } else {
        const int type = Get_Section_Check_Transformation_Type(head->calc.type_code, spatial);
        // A positive return means that no section was generated. The flags are then set to this
        // one value, and the buckling step below is skipped too.
        if (Generate_Check_Section(input, type, placement) > 0) {
            run.result_flags = CHECK_RESULT_NOT_GENERATED;
        } else {
            // The engine works in kN and cm: kNm become kNcm with 100, kNm² become kNcm² with
            // 10000. It must run before the tables are read.
            Calc_DWQB_Section_Stresses(N, V_y, V_z, 100 * T_t, 100 * M_y, 100 * M_z, 100 * T_w, 1e4 * B);
            const GeneratorTables* t = Get_Generator_Tables();
            // Back from kN/cm² to N/mm², the unit of the strengths and of the checks that follow.
            const double sigma_min = 10 * t->extremes[GENERATOR_SIGMA_MIN], sigma_max = 10 * t->extremes[GENERATOR_SIGMA_MAX];
            const Stresses s{10 * t->extremes[GENERATOR_SIGMA_ABS_MAX], 10 * t->extremes[GENERATOR_TAU_ABS_MAX],
                             10 * t->extremes[GENERATOR_SIGMA_V_ABS_MAX]};
            if (result) Store_Extreme_Points(result);
            if (run.trace) {
                Write_OLI_Line(run.trace, "%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f MN/m╬/2╬r\n"_cp,
                               kTracePrefix, "╠"_cp, sigma_max, "╠"_cp, sigma_min);
                Write_OLI_Line(run.trace, "%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  %s╬\\v╬r = %.2f MN/m╬/2╬r\n"_cp,
                               kTracePrefix, "╠"_cp, s.max_abs_sigma, "Í"_cp, s.tau_max, "╠"_cp, s.sigma_v_max);
            }
            // Material for the thickest plate; the fire case reduces f_y (not for the c/t check).
            const DWQBResults& r = Check_Section_Results();
            // t_max is in cm and the steel lookup takes mm, hence the factor 10. The cold strength
            // is kept apart because CT_Check needs it beside the reduced design strength.
            const double f_y_cold = run.code == 2 ? Get_Alu_Grade_F0(run.grade_id) : Get_Steel_Grade_Fy_By_Id(run.grade_id, 10 * r.t_max);
            run.E = run.code == 2 ? Get_Alu_Grade_E_G(run.grade_id, nullptr) : Get_Steel_Grade_E_G_By_Id(run.grade_id, nullptr);
            double eps_factor = 1.0;
            run.f_y = f_y_cold;
            // In the fire case f_y falls by k_y_theta and ε by 0.85. An eps_factor other than 1
            // also makes CT_Check choose different options.
            if (run.check_word & CHECK_WORD_FIRE) run.f_y *= record->k_y_theta, eps_factor = 0.85;
            run.f_yd = run.f_y / gamma_M0;
            if (result) result->initial_check_word = run.check_word;
            const double inv_A = r.A > 0 ? 10000 / r.A : 0.0;

            PlasticTerms terms{};
            // Elastic_Checks trusts the bit, so it has to be cleared here when the terms are
            // missing or not permitted.
            if ((run.check_word & CHECK_WORD_EL750) && !Elastic_Plastic_Terms(run, &terms)) run.check_word &= ~CHECK_WORD_EL750;

            // In the plane case positive M_y puts the smaller stress on the upper edge, matching
            // the given-values check. In the spatial case there is no single upper edge, so the
            // first output is simply the maximum.
            const bool upper_is_max = spatial || (sigma_min - sigma_max) * M_y >= 0;
            outputs[CHECK_OUT_SIGMA_O] = upper_is_max ? sigma_max : sigma_min;
            outputs[CHECK_OUT_SIGMA_U] = upper_is_max ? sigma_min : sigma_max;
            outputs[CHECK_OUT_TAU_MAX] = s.tau_max;
            outputs[CHECK_OUT_SIGMA_V_MAX] = s.sigma_v_max;
            run.result_flags = CHECK_RESULT_STRESSES;
            run.sigma_v_max = s.sigma_v_max;

            // The order matters: the plastic step comes first because Elastic_Checks reads its
            // utilisation and level, and CT_Check comes last because El. 750 may still raise the
            // level.
            Run_Plastic_Methods(run);
            outputs[CHECK_OUT_M_GR] = run.M_gr;
            U = Elastic_Checks(run, s, inv_A, terms);
            outputs[CHECK_OUT_U] = U;
            if (!(run.check_word & CHECK_WORD_METHOD_BITS)) {
                run.result_flags |= CHECK_RESULT_NO_PLASTIC;
                // Without a plastic method the governing stress is recovered from the utilisation:
                // U = 0.8 with f_yd = 235 gives 188 N/mm².
                outputs[CHECK_OUT_SIGMA_GOV] = U * run.f_yd;
            }
            if (run.check_word & CHECK_WORD_CT) CT_Check(run, f_y_cold, eps_factor, outputs);
        }
    }
    // Also runs for given values, whose flags differ from the not-generated value.
    if (run.result_flags != CHECK_RESULT_NOT_GENERATED) Run_Buckling_Check(run, gamma_M1, U_b_out);
    if (result) {
        // Stored at the end, because the steps above clear and set bits. Compared with the initial
        // word it shows which rules were waived or applied.
        result->final_check_word = run.check_word;
        result->result_flags = run.result_flags;
        result->U = U;
        result->U_b = *U_b_out;
        // U_ct is still 0 when no c/t check ran, so it cannot govern then.
        result->U_all = std::fmax(std::fmax(U, result->U_ct), *U_b_out);
    }
    return run.result_flags;
}

// Uses gamma_M0 for the buckling step as well. The buckling utilisation reaches the caller only
// through the result record, as the local U_b is dropped.
uint32_t Check_Steel_Cross_Section(const SectionCheckOptions* options, double N, double V_y, double V_z, double T_t,
                                   double M_y, double M_z, double T_w, double B, const SectionCheckHead* head,
                                   const char* text, const SectionDimensionRecord* record, double gamma_M0, double outputs[CHECK_OUTPUTS], int method_flags, int spatial,
                                   const double* placement, SectionCheckResult* result) {
    double U_b = 0;
    return Calc_Steel_Cross_Section_Check(options, N, V_y, V_z, T_t, M_y, M_z, T_w, B, head, text, record, gamma_M0, gamma_M0,
                                          outputs, method_flags, spatial, placement, result, &U_b);
}

// The same check without a result record, so only the outputs array and the returned flags come
// back.
uint32_t Check_Steel_Cross_Section_Forces8(const SectionCheckOptions* options, double N, double V_y, double V_z,
                                           double T_t, double M_y, double M_z, double T_w, double B,
                                           const SectionCheckHead* head, const char* text,
                                           const SectionDimensionRecord* record, double gamma_M0,
                                           double outputs[CHECK_OUTPUTS], int method_flags, int spatial,
                                           const double* placement) {
    return Check_Steel_Cross_Section(options, N, V_y, V_z, T_t, M_y, M_z, T_w, B, head, text, record, gamma_M0, outputs,
                                     method_flags, spatial, placement, nullptr);
}

// For callers without a separate warping torsion moment: T_w is passed as 0 and T_t stands for the
// whole torsion, while the bimoment B still counts.
uint32_t Check_Steel_Cross_Section_Forces7(const SectionCheckOptions* options, double N, double V_y, double V_z,
                                           double T_t, double M_y, double M_z, double B,
                                           const SectionCheckHead* head, const char* text,
                                           const SectionDimensionRecord* record, double gamma_M0,
                                           double outputs[CHECK_OUTPUTS], int method_flags, int spatial,
                                           const double* placement) {
    return Check_Steel_Cross_Section(options, N, V_y, V_z, T_t, M_y, M_z, 0.0, B, head, text, record, gamma_M0, outputs,
                                     method_flags, spatial, placement, nullptr);
}
