// The stress check of a section descriptor and its protocol.
#include "section_checks/descriptor_stress_check.h"

#include <cmath>

#include "platform/platform.h"
#include "section_checks/check_word.h"
#include "section_checks/plastic_method_hooks.h"
#include "section_checks/profile_check_internal.h"
#include "section_checks/steel_section_check.h"

namespace {

void Tab_Stops(std::initializer_list<double> stops) {
    double p[2];
    int n = 0;
    for (double s : stops) p[n++] = s;
    Set_OLI_Tab_Stops(2, nullptr, p, n);
}

// " = %.3lf  <=  1  ok" after a symbol.
void Verdict_Tail(FILE* s, double U) { Write_OLI_Line(s, "  %s  1  %s╬r"_cp, Relation_To_One(U), Verdict_Of(U)); }

// The forces of the header line: four on the first line, the rest after a tab on the second.
void Header_Forces(FILE* s, const ProfileForces& f) {
    const ForceListEntry entries[] = {
        {f.N, "%sN = %.2lf kN", nullptr},
        {f.M_y, "%sM╬\\%s╬r = %.2lf kNm"_cp, "y"},
        {f.V_z, "%sV╬\\%s╬r = %.2lf kN"_cp, "z"},
        {f.M_z, "%sM╬\\%s╬r = %.2lf kNm"_cp, "z"},
        {f.V_y, "%sV╬\\%s╬r = %.2lf kN"_cp, "y"},
        {f.T_t, "%sT╬\\t╬r = %.2lf kNm"_cp, nullptr},
        {f.M_w, "%sT╬\\ð╬r = %.2lf kNm"_cp, nullptr},
        {f.B, "%sB = %.2lf kNm²"_cp, nullptr},
    };
    Write_Force_List(s, entries, 8, 0.01, "\n", "╬t"_cp);
}

// The c/t block of the protocol.
void CT_Block(FILE* s, const SectionCheckResult& r, uint32_t flags, bool tube, int level) {
    Write_OLI_Line(s, "%sc/t-Verhältnis"_cp, LinePrefixText);
    if (flags & CHECK_RESULT_CT) {
        Write_OLI_Line(s, " (bzgl. Querschnittsklasse %d):\n", r.class_index + 1);
        Tab_Stops({2.0});
    } else {
        Write_OLI_Line(s, ": ");
    }
    const auto line = [&](double U, const char* words) {
        Write_OLI_Line(s, "╬t"_cp);
        if (!tube) Write_OLI_Line(s, "%s", words);
        Write_OLI_Line(s, "Ausnutzung U╬\\c/t╬r"_cp);
        Write_OLI_Line(s, " = %.3lf", U);
        Verdict_Tail(s, U);
        Write_OLI_Line(s, "\n");
    };
    if (r.U_ct_o > 0.01) line(r.U_ct_o, "einseitig gestützt: "_cp);
    if (r.U_ct_i > 0.01) line(r.U_ct_i, "beidseitig gestützt: "_cp);
    if (r.U_ct_o > 0.01 && r.U_ct_i > 0.01 && r.U_ct > 0.01 && level != 1) line(r.U_ct, "gesamt: ");
    Clear_OLI_Tab_Stops();
}

// The partial-internal-force block (TSV result: value n at v[n - 1]; kN, kNcm, kN/cm²).
void TSV_Block(FILE* s, const SectionCheckResult& r, int level) {
    const double* v = r.tsv.values;
    const double sigma_Rd = 10 * v[23], tau_Rd = 10 * v[24];
    Tab_Stops({10.0});
    if (level >= 2)
        Write_OLI_Line(s, "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, sigma_Rd, tau_Rd);
    struct Flange {
        const char *head, *shear, *torsion, *tau, *U_tau, *bending, *sigma, *U_sigma, *limits;
        double V, T, M, N_max, N_min, U_t, U_s, k;
    };
    const auto bending_factor = [](double rho) { return rho >= 0 ? 1 - rho : 1.0; };
    const Flange flanges[2] = {
        {"%sObergurt: ╬t"_cp, "Querkraft V╬\\O╬r = %.2lf kN"_cp, "Torsion T╬\\pO╬r = %.2lf kNm"_cp,
         "Schubspg. Í╬\\O╬r = %.2lf N/mm²"_cp, "  ê  U╬\\Í,O╬r = %.3lf"_cp, "Gurtbiegung M╬\\╠,O╬r = %.2lf kNm"_cp,
         "Biegespannung ╠╬\\O╬r = %.2lf N/mm²"_cp, "  ê  U╬\\╠,O╬r = %.3lf"_cp,
         "Grenznormalkräfte N╬\\max,O╬r = %.2lf kN, N╬\\min,O╬r = %.2lf kN"_cp, v[0], 0.01 * v[3], 0.01 * v[6], v[12],
         v[11], v[29], v[33], bending_factor(v[25])},
        {"%sUntergurt: ╬t"_cp, "Querkraft V╬\\U╬r = %.2lf kN"_cp, "Torsion T╬\\pU╬r = %.2lf kNm"_cp,
         "Schubspg. Í╬\\U╬r = %.2lf N/mm²"_cp, "  ê  U╬\\Í,U╬r = %.3lf"_cp, "Gurtbiegung M╬\\╠,U╬r = %.2lf kNm"_cp,
         "Biegespannung ╠╬\\U╬r = %.2lf N/mm²"_cp, "  ê  U╬\\╠,U╬r = %.3lf"_cp,
         "Grenznormalkräfte N╬\\max,U╬r = %.2lf kN, N╬\\min,U╬r = %.2lf kN"_cp, v[1], 0.01 * v[4], 0.01 * v[7], v[14],
         v[13], v[30], v[34], bending_factor(v[26])},
    };
    const auto present = [](double x) { return std::fabs(x) > 0.001; };
    if (level >= 2) {
        for (const Flange& g : flanges) {
            if (!(present(g.V) || present(g.T) || present(g.M) || present(g.N_max) || present(g.N_min) || present(g.U_t)))
                continue;
            Write_OLI_Line(s, g.head, LinePrefixText);
            bool printed = false;
            if (present(g.V)) Write_OLI_Line(s, g.shear, g.V), printed = true;
            if (present(g.T)) Write_OLI_Line(s, "%s", printed ? ", " : ""), Write_OLI_Line(s, g.torsion, g.T), printed = true;
            if (g.U_t > 0.001) {
                Write_OLI_Line(s, ", ");
                Write_OLI_Line(s, g.tau, g.U_t * tau_Rd);
                Write_OLI_Line(s, g.U_tau, g.U_t);
                printed = true;
            }
            if (present(g.M)) {
                if (printed) Write_OLI_Line(s, "\n%s ╬t"_cp, LinePrefixText);
                Write_OLI_Line(s, g.bending, g.M);
                Write_OLI_Line(s, ", ");
                if (g.U_s > 0.001) {
                    Write_OLI_Line(s, g.sigma, g.U_s * sigma_Rd * g.k);
                    Write_OLI_Line(s, g.U_sigma, g.U_s);
                } else {
                    Write_OLI_Line(s, "keine weitere Lastaufnahme möglich %s"_cp, Get_Verdict_Failed_Marks());
                }
                printed = true;
            }
            if (present(g.N_max) || present(g.N_min)) {
                if (printed) Write_OLI_Line(s, "\n%s ╬t"_cp, LinePrefixText);
                Write_OLI_Line(s, g.limits, g.N_max, g.N_min);
            }
            Write_OLI_Line(s, "\n");
        }
        const double V = v[2], T = 0.01 * v[5], N_max = v[16], N_min = v[15], U_t = v[31];
        if (present(V) || present(T) || present(N_max) || present(N_min) || U_t > 0.001) {
            Write_OLI_Line(s, "%sSteg: ╬t"_cp, LinePrefixText);
            bool printed = false;
            if (present(V)) Write_OLI_Line(s, "Querkraft V╬\\S╬r = %.2lf kN"_cp, V), printed = true;
            if (present(T)) Write_OLI_Line(s, "%s", printed ? ", " : ""), Write_OLI_Line(s, "Torsion T╬\\pS╬r = %.2lf kNm"_cp, T), printed = true;
            if (U_t > 0.001) {
                Write_OLI_Line(s, ", ");
                Write_OLI_Line(s, "Schubspg. Í╬\\S╬r = %.2lf N/mm²"_cp, U_t * tau_Rd);
                Write_OLI_Line(s, "  ê  U╬\\Í,S╬r = %.3lf"_cp, U_t);
                printed = true;
            }
            if (present(N_max) || present(N_min)) {
                if (printed) Write_OLI_Line(s, "\n%s ╬t"_cp, LinePrefixText);
                Write_OLI_Line(s, "Grenznormalkräfte N╬\\max,S╬r = %.2lf kN, N╬\\min,S╬r = %.2lf kN"_cp, N_max, N_min);
            }
            Write_OLI_Line(s, "\n");
        }
    }
    const double N = v[8], N_max = v[18], N_min = v[17], U_N = v[35];
    const double M = 0.01 * v[10], M_max = 0.01 * v[22], M_min = 0.01 * v[21], U_M = v[36];
    if (present(N) || present(M)) {
        Write_OLI_Line(s, "%sHauptbieg.: ╬t"_cp, LinePrefixText);
        if (present(N)) {
            Write_OLI_Line(s, "N = %.2lf kN", N);
            if (present(N_max) || present(N_min)) {
                Write_OLI_Line(s, ", ");
                Write_OLI_Line(s, "Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN"_cp, N_max, N_min);
            }
            if (U_N > 0.001) Write_OLI_Line(s, "  ê  U╬\\N╬r = %.3lf"_cp, U_N);
        }
        if (present(M)) {
            if (present(N)) Write_OLI_Line(s, "\n ╬t"_cp);
            Write_OLI_Line(s, "M╬\\y╬r = %.2lf kNm"_cp, M);
            Write_OLI_Line(s, ", ");
            if (U_M > 0.001) {
                Write_OLI_Line(s, "Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm"_cp, M_max, M_min);
                Write_OLI_Line(s, "  ê  U╬\\My╬r = %.3lf"_cp, U_M);
            } else {
                Write_OLI_Line(s, "keine weitere Lastaufnahme möglich %s"_cp, Get_Verdict_Failed_Marks());
            }
        }
        Write_OLI_Line(s, "\n");
    }
    const double U = Round_Utilisation(v[37]);
    Write_OLI_Line(s, "%sGesamt (ggf. aus Laststeigerung): max U = %.3lf", LinePrefixText, U);
    Write_OLI_Line(s, "  %s  1  %s", Relation_To_One(U), Verdict_Of(U));
    Write_OLI_Line(s, "\n");
}

// The elastic part of the protocol at levels above 0.
void Elastic_Block(FILE* s, const SectionCheckResult& r, int kind, int level, double sigma_v) {
    const SectionCheckPoint* p = r.points;
    if (level != 1) {
        const double sigma = std::fmax(std::fabs(p[CHECK_POINT_SIGMA_MIN].sigma), std::fabs(p[CHECK_POINT_SIGMA_MAX].sigma));
        const double tau = std::fmax(std::fabs(p[CHECK_POINT_TAU_MIN].tau), std::fabs(p[CHECK_POINT_TAU_MAX].tau));
        Write_OLI_Line(s, "%selastische Spannungen: ", LinePrefixText);
        Write_OLI_Line(s, "max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²"_cp, 10 * sigma, 10 * tau);
        Write_OLI_Line(s, ",  max ╠╬\\v╬r = %.2lf N/mm²"_cp, 10 * p[CHECK_POINT_SIGMA_V_MAX].sigma_v);
        Write_OLI_Line(s, "\n");
    }
    const double indent = Get_OLI_Left_Indent();
    Set_OLI_Left_Indent(indent + 0.3);
    Tab_Stops({9.0, 35.0});
    const bool straight = kind == DESCRIPTOR_FLAT_BAR || kind == DESCRIPTOR_RECTANGULAR_HOLLOW || level == 1;
    const auto back = [&] {
        Set_OLI_Left_Indent(indent);
        Tab_Stops({7.0, 33.0});
    };
    const double U_s = r.U_sigma, U_t = r.U_tau;
    if (straight) back();
    if (level == 1) {
        Tab_Stops({8.0});
        Write_OLI_Line(s, "%sNachweis: ", LinePrefixText);
    } else {
        if (!straight) {
            const auto point = [&](const char* format, const SectionCheckPoint& q, double tau) {
                Write_OLI_Line(s, format, LinePrefixText, 10 * q.y, 10 * q.z, 10 * q.sigma, 10 * tau, 10 * q.sigma_v);
            };
            if (std::fabs(p[CHECK_POINT_SIGMA_MAX].sigma) > 0.0001)
                point("%smax ╠╬\\x╬r ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = %.2lf N/mm²\n"_cp,
                      p[CHECK_POINT_SIGMA_MAX], p[CHECK_POINT_SIGMA_MAX].tau);
            if (std::fabs(p[CHECK_POINT_SIGMA_MIN].sigma) > 0.0001)
                point("%smin ╠╬\\x╬r ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = %.2lf N/mm²\n"_cp,
                      p[CHECK_POINT_SIGMA_MIN], p[CHECK_POINT_SIGMA_MIN].tau);
            const bool min_tau = std::fabs(p[CHECK_POINT_TAU_MIN].tau) > std::fabs(p[CHECK_POINT_TAU_MAX].tau);
            const SectionCheckPoint& t = min_tau ? p[CHECK_POINT_TAU_MIN] : p[CHECK_POINT_TAU_MAX];
            if (std::fabs(t.tau) > 0.0001)
                point("%smax Í ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = %.2lf N/mm²\n"_cp,
                      t, min_tau ? -t.tau : t.tau);
            if (std::fabs(p[CHECK_POINT_SIGMA_V_MAX].sigma_v) > 0.0001)
                point("%smax ╠╬\\v╬r ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = %.2lf N/mm²\n"_cp,
                      p[CHECK_POINT_SIGMA_V_MAX], p[CHECK_POINT_SIGMA_V_MAX].tau);
            back();
        }
        Write_OLI_Line(s, "%s", LinePrefixText);
        Write_OLI_Line(s, "zul. ");
        if (U_s > 0.001) Write_OLI_Line(s, "Normal-, ");
        if (U_t > 0.001) Write_OLI_Line(s, "Schub-, ");
        Write_OLI_Line(s, "Vergleichsspannung: ");
        if (U_s > 0.001) Write_OLI_Line(s, "╠╬\\x,Rd╬r = %.1lf N/mm²,  "_cp, 10 * r.f_yd);
        if (U_t > 0.001) Write_OLI_Line(s, "Í╬\\Rd╬r = %.1lf N/mm²,  "_cp, 10 * r.tau_Rd);
        Write_OLI_Line(s, "╠╬\\v,Rd╬r = %.1lf N/mm²\n"_cp, 10 * r.sigma_v_Rd);
        Tab_Stops({8.0});
        Write_OLI_Line(s, "%sNachweis: ", LinePrefixText);
        if (U_s > 0.001) {
            const double sigma = U_s * 10 * r.f_yd;
            Write_OLI_Line(s, "╬tmax |╠╬\\x╬r| = %.2lf N/mm²  %s  ╠╬\\x,Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = %.3lf  %s  1  %s\n"_cp,
                           sigma, Get_Relation_Sign_LE(static_cast<float>(sigma), static_cast<float>(10 * r.f_yd)),
                           10 * r.f_yd, U_s, Relation_To_One(U_s), Verdict_Of(U_s));
        }
        if (U_t > 0.001) {
            const double tau = U_t * 10 * r.tau_Rd;
            Write_OLI_Line(s, "╬tmax Í = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  %s  1  %s\n"_cp, tau,
                           Get_Relation_Sign_LE(static_cast<float>(tau), static_cast<float>(10 * r.tau_Rd)),
                           10 * r.tau_Rd, U_t, Relation_To_One(U_t), Verdict_Of(U_t));
        }
    }
    const double sigma_v_Rd = 10 * r.sigma_v_Rd, U_v = r.U_v;
    const bool parts = U_s > 0.001 || U_t > 0.001;
    Write_OLI_Line(s, "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U╬\\╠%s╬r = %.3lf  %s  1  %s\n"_cp, sigma_v,
                   Get_Relation_Sign_LE(static_cast<float>(sigma_v), static_cast<float>(sigma_v_Rd)), sigma_v_Rd,
                   parts && level != 1 ? "v" : "", U_v, Relation_To_One(U_v), Verdict_Of(U_v));
    if (level != 1 && parts)
        Write_OLI_Line(s, "╬tGesamt: U╬\\╠╬r = %.3lf  %s  1  %s\n"_cp, r.U_el, Relation_To_One(r.U_el), Verdict_Of(r.U_el));
    Clear_OLI_Tab_Stops();
}

}  // namespace

int Check_Descriptor_Stresses(const SectionDescriptor* descriptor, const DescriptorCheckOptions* options,
                              int with_check, double gamma_M, int tube, double N, double M_y, double M_z,
                              double V_y, double V_z, double T_t, double M_w, double B, double* U_max,
                              double* U_res, double* U_ct, double* sigma_max, double* sigma_min, double* tau_max,
                              double* sigma_v, double* M_pl_NV, FILE* stream, int level) {
    for (double* out : {U_max, U_res, U_ct, sigma_max, sigma_min, tau_max, sigma_v, M_pl_NV})
        if (out) *out = 0;
    const DescriptorCheckOptions o = options ? *options : DescriptorCheckOptions{0, 0, 0, 0};
    const bool plastic = o.method >= 1;

    // The calculation input; a descriptor that gives none ends the check here.
    // The code word is -1 until the input is made, then 2; no closed-form shape.
    SectionCheckHead head{};
    SectionDimensionRecord record{};
    char text[SECTION_TEXT_SIZE] = {};
    head.code_word = static_cast<unsigned>(-1);
    head.shape_kind = -1;
    if (descriptor == nullptr || !Make_Section_Calc_Input(descriptor, 0.5, &head.calc, record.dims, text)) {
        if (stream && level > 0) Write_OLI_Line(stream, "%sNachweis wurde nicht geführt\n"_cp, LinePrefixText);
        return 0;
    }
    head.code_word = 2;
    head.grade_id = head.calc.owner;
    int method = plastic ? 3 : 2;
    if (plastic) {
        const PlasticMethodHooks& hooks = Get_Plastic_Method_Hooks();
        const int prepared = hooks.calc_tsv_section_values ? hooks.calc_tsv_section_values(3, &head, &record, text, 0) : 2;
        if (prepared != 3) method = prepared;
    }
    record.check_options[CHECK_OPTION_METHOD] = Make_Check_Option(method);
    record.check_options[CHECK_OPTION_CT] = Make_Check_Option(o.ct_wanted);
    record.check_options[CHECK_OPTION_ELASTIC] = Make_Check_Option(4 + (o.switch_1 ? 1 : 0) + (o.switch_2 ? 2 : 0));
    record.check_options[CHECK_OPTION_EXTRAS] = Make_Check_Option(4096);

    const ProfileForces f{N, M_y, M_z, V_y, V_z, T_t, M_w, B};
    if (stream && level > 0) {
        Tab_Stops({1.5});
        Write_OLI_Line(stream, "%s%slastische%s für  "_cp, LinePrefixText, plastic ? "p" : "e",
                       with_check ? "r Spannungsnachweis" : " Spannungen");
        Header_Forces(stream, f);
    }
    const SectionCheckOptions check_options{CHECK_STANDARD_EN1993, 0};
    double out[CHECK_OUTPUTS];
    SectionCheckResult r{};
    uint32_t flags = Check_Steel_Cross_Section(&check_options, N, V_y, V_z, T_t, M_y, M_z, M_w, B, &head, text, &record, gamma_M, out, 0, 1,
                                               nullptr, &r);
    if (!(flags & CHECK_RESULT_MADE)) {
        if (stream && level > 0) Write_OLI_Line(stream, "%sNachweis wurde nicht geführt\n"_cp, LinePrefixText);
        return 0;
    }

    // c/t of the library model: a box's outstands are real outstands only where its flange
    // overhangs the webs; a flat bar modelled as a hollow rectangle has walls of half its
    // thickness, so its c/t is twice the bar's.
    const bool plastic_results = (r.final_check_word & CHECK_WORD_METHOD_BITS) != 0;
    const double* d = descriptor->start;
    if (descriptor->kind == DESCRIPTOR_BOX_INNER_PLATE && d[5] <= 0.0001) r.U_ct_o = 0;
    if (descriptor->kind == DESCRIPTOR_RECTANGULAR_HOLLOW && !plastic_results &&
        (std::fabs(2 * d[6] - d[1]) < 0.0001 || std::fabs(2 * d[5] - d[0]) < 0.0001))
        r.U_ct_i *= 0.5, r.U_ct_o *= 0.5, r.U_ct *= 0.5;
    r.U_ct = std::fmax(r.U_ct_i, r.U_ct_o);
    if (plastic_results) {
        for (int i : {29, 30, 31, 32, 33, 34, 35, 36, 37}) r.tsv.values[i] = Round_Utilisation(r.tsv.values[i]);
    } else {
        r.U_sigma = Round_Utilisation(r.U_sigma), r.U_tau = Round_Utilisation(r.U_tau);
        r.U_v = Round_Utilisation(r.U_v), r.U_el = Round_Utilisation(r.U_el);
    }
    r.U_ct_i = Round_Utilisation(r.U_ct_i), r.U_ct_o = Round_Utilisation(r.U_ct_o), r.U_ct = Round_Utilisation(r.U_ct);
    r.U = Round_Utilisation(r.U), r.U_all = Round_Utilisation(std::fmax(std::fmax(r.U, r.U_ct), r.U_b));

    // Outputs: the stresses always, the utilisations with a check.
    if (sigma_max) *sigma_max = std::fmax(out[CHECK_OUT_SIGMA_O], out[CHECK_OUT_SIGMA_U]);
    if (sigma_min) *sigma_min = std::fmin(out[CHECK_OUT_SIGMA_O], out[CHECK_OUT_SIGMA_U]);
    if (tau_max) *tau_max = out[CHECK_OUT_TAU_MAX];
    if (sigma_v) *sigma_v = out[CHECK_OUT_SIGMA_V_MAX];
    if (M_pl_NV) *M_pl_NV = out[CHECK_OUT_M_GR];
    if (with_check) {
        if (U_res) *U_res = r.U;
        if (U_ct) *U_ct = r.U_ct;
        if (U_max) *U_max = U_ct ? r.U_all : Round_Utilisation(std::fmax(r.U, r.U_b));
    } else {
        r.U_ct_i = r.U_ct_o = r.U_ct = 0;
    }
    if (!U_ct) r.U_ct_i = r.U_ct_o = r.U_ct = 0;

    const bool reasons = (r.final_check_word & CHECK_WORD_REASONS) != 0;
    const uint32_t result = plastic && !(flags & DESCRIPTOR_CHECK_PLASTIC_NOT_POSSIBLE) && reasons
                                ? flags | DESCRIPTOR_CHECK_PLASTIC_NOT_POSSIBLE
                                : flags;
    if (stream == nullptr) return static_cast<int>(result);
    if (flags & CHECK_RESULT_NOT_VERIFIABLE) {
        Write_OLI_Line(stream, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", LinePrefixText, Get_Verdict_Failed_Marks());
        return static_cast<int>(result);
    }
    if (plastic && !plastic_results) {
        Write_OLI_Line(stream, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden", LinePrefixText);
        if (reasons) Write_OLI_Line(stream, " %s", Get_Verdict_Failed_Marks());
        Write_OLI_Line(stream, "\n");
        if (!reasons) return static_cast<int>(result);
    }
    if (!with_check) {
        Write_OLI_Line(stream, "%s", LinePrefixText);
        if ((flags & 0x4000) && level > 0) {
            Write_OLI_Line(stream, "plastisches Grenzmoment: ");
            Write_OLI_Line(stream, "M╬\\pl,N,Q╬r = %.2lf kNm\n"_cp, out[CHECK_OUT_M_GR]);
        }
        return static_cast<int>(result);
    }
    const bool tsv_results = (r.final_check_word & CHECK_WORD_TSV) != 0;
    const bool ct_lines = r.U_ct_i > 0.01 || r.U_ct_o > 0.01;
    if (level > 0 || (level < 0 && tsv_results)) {
        if (!plastic_results && level > 0) Elastic_Block(stream, r, descriptor->kind, level, out[CHECK_OUT_SIGMA_V_MAX]);
        if (tsv_results) TSV_Block(stream, r, level < 0 ? 1 : level);
        if (ct_lines && (!plastic_results || tsv_results)) {
            Tab_Stops({10.0});
            if (level != 1) Add_OLI_Space_Before(0.3);
            CT_Block(stream, r, flags, tube != 0, level);
        }
    } else if (r.U > 0.001 || r.U_ct > 0.001) {
        Write_OLI_Line(stream, "%s", LinePrefixText);
        Write_OLI_Line(stream, "U╬\\╠╬r = %.3lf"_cp, r.U);
        Verdict_Tail(stream, r.U);
        if (r.U_ct > 0.001) {
            Write_OLI_Line(stream, ",  ");
            Write_OLI_Line(stream, "U╬\\c/t╬r = %.3lf"_cp, r.U_ct);
            Verdict_Tail(stream, r.U_ct);
        }
        Write_OLI_Line(stream, "\n");
    }
    return static_cast<int>(result);
}
