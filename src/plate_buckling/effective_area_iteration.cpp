// The effective cross-section of the effective-area method: the passes under N and M (together,
// or A_eff under N alone and W_eff under M alone, EN 1993-1-5 4.3(3), (4)), the iteration of the
// effective section until its stress distribution settles (4.4(3)), its resistances N_Rd and M_Rd
// with their lines and figure, and the verification η1 = N_Ed/N_Rd + M_Ed'/M_Rd (4.6).  No state
// of its own.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "plate_buckling/effective_area_internal.h"
#include "plate_buckling/effective_section.h"
#include "printlist/printlist.h"
#include "section_records/section_records.h"

namespace {

// Kinds of pass.
enum { PASS_COMBINED = 0, PASS_AXIAL = 1, PASS_BENDING = 2 };

// The convergence of the iteration: web edge stresses that change by no more than this (N/mm²).
const double kStressTolerance = 0.1;

// Values of the effective section of one iteration step.
struct EffectiveValues {
    double A, y_s, z_s, I;
    double e;             // shift of the centroid against the gross section
    double W, W_o, W_u;   // the governing section modulus, those at the upper and lower flange
    bool W_at_tension;    // W is taken at the tension flange, whose mid-plane lies farther out
};

void Write_Moment_Resistance(FILE* s, bool* any, const char* separator, bool print, const char* text, double value,
                             const char* gamma_index) {
    if (*any) Write_OLI_Line(s, separator, LinePrefixText);
    if (print) Write_OLI_Line(s, "%s", "╬t"_cp);
    Write_OLI_Line(s, text, MultiplyDotText, gamma_index, value * 1e-6);
    *any = true;
}

// Lines of the effective section of the pass and its resistances; beside: the figure stands
// beside the text.
// Every stiffener of a group enters the section with one profile, thinned to the group's smallest
// effective area: on the safe side of the areas printed stiffener by stiffener, and said so where
// those differ.
void Print_Thinned_Stiffeners(const EffectiveAreaRun& run, FILE* step) {
    const PlateBucklingCalcRecord& c = *run.calc;
    for (int g = 0; g < CALC_GROUP_COUNT; ++g) {
        const int n = std::min(c.groups[g].count, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS));
        // A_st,eff is that of a stiffener place: both profiles of a pair on the two faces.
        const double A = Stiffener_Faces(&c.groups[g]) * c.groups[g].stiffener.A;
        if (n <= 0 || A <= 0.001) continue;
        double A_min = A, A_max = 0.0;
        for (int i = 0; i < n; ++i) {
            A_min = std::min(A_min, c.zones[g].A_st_eff[i]);
            A_max = std::max(A_max, std::min(A, c.zones[g].A_st_eff[i]));
        }
        if (A_min >= A - 0.001 || A_max - A_min < 0.5) continue;
        Write_OLI_Line(step, "%sjede Längssteife der Gruppe mit der kleinsten wirksamen Fläche A╬\\st,eff╬r = %.2lf cm²\n"_cp,
                       LinePrefixText, A_min * 0.01);
    }
}

void Print_Pass_Results(EffectiveAreaRun& run, FILE* step, const EffectiveValues& v, int kind, double N_p,
                        double M_p, bool beside) {
    const ProfileRecord& g = run.girder;
    const bool print = step != nullptr && run.level > 0;
    const double h = g.h;
    if (print) {
        if (beside) {
            End_OLI_Paragraph(step);
            OLI_storeYPosition(step, 1);
            OLI_reserveSpaceCM(step, 5.0f);
        }
        Write_OLI_Line(step, "%s", LinePrefixText);
        Write_OLI_Line(step, "Traglasten%s:\n",
                       std::fabs(v.A - g.A) > 0.001 ? " bezogen auf den reduzierten Querschnitt" : "");
        Shift_Run_Indent(true, 0.3);
        Print_Thinned_Stiffeners(run, step);
        if (kind == PASS_COMBINED && v.A > 0.001 && v.I > 0.001) {
            const double k = (M_p - run.delta_M) / v.I;
            Write_OLI_Line(step, "%sres. Spannungen ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp, LinePrefixText,
                           N_p / v.A - k * v.z_s, N_p / v.A + k * (h - v.z_s));
        }
        Write_OLI_Line(step, "%sAbstand des Schwerpunkts von oben z╬\\s,eff╬r = %.1lf mm"_cp, LinePrefixText, v.z_s);
        Write_OLI_Line(step, "\n");
        if (std::fabs(run.delta_M_step) * 1e-6 > 0.001)
            Write_OLI_Line(step, "%sDifferenzmoment aus úz╬\\s╬r = %.1lf mm: úM╬\\Ed╬r = %.2lf kNm\n"_cp, LinePrefixText,
                           v.e, Printed_Moment(run.delta_M) * 1e-6);
        if (v.A > 0.001) Write_OLI_Line(step, "%sQuerschnittsfläche A╬\\eff╬r = %.2lf cm²\n"_cp, LinePrefixText, v.A * 0.01);
        if (v.I > 0.001)
            Write_OLI_Line(step, "%sFlächenträgheitsmoment I╬\\y,eff╬r = %.2lf cm╬/4╬r\n"_cp, LinePrefixText, v.I * 1e-4);
        if (v.W > 0.001) {
            Write_OLI_Line(step, "%sWiderstandsmoment W╬\\y,eff╬r = %.2lf cm·"_cp, LinePrefixText, v.W * 1e-3);
            if (run.level >= 2) {
                if (beside)
                    Write_OLI_Line(step, "\n%s", LinePrefixText);
                else
                    Write_OLI_Line(step, " ");
                Write_OLI_Line(step, v.W_at_tension ? "╬Sbez. auf die Mittelebene des Zugflanschs\n"_cp
                                                    : "╬Sbez. auf die Mittelebene des Druckflanschs\n"_cp);
            } else {
                Write_OLI_Line(step, "\n");
            }
        } else if (v.W_o > 0.001 || v.W_u > 0.001) {
            const double stop = 18.0;
            Set_OLI_Tab_Stops(2, nullptr, &stop, 1);
            Write_OLI_Line(step, "%sWiderstandsmomente ╬tW╬\\y,eff,o╬r = %.2lf cm·"_cp, LinePrefixText, v.W_o * 1e-3);
            if (beside) {
                Write_OLI_Line(step, "\n%s", LinePrefixText);
                Write_OLI_Line(step, "%s", "╬t"_cp);
            } else {
                Write_OLI_Line(step, ",  ");
            }
            Write_OLI_Line(step, "W╬\\y,eff,u╬r = %.2lf cm·\n"_cp, v.W_u * 1e-3);
        }
    }

    const double f_y = g.material.f_y, gamma = run.gamma > 0.001 ? run.gamma : 1.0;
    if (v.A > 0.001) run.N_Rd += f_y / gamma * v.A;
    if (v.W > 0.001) run.M_Rd += f_y / gamma * v.W;
    if (v.W_o > 0.001) run.M_Rd_o += f_y / gamma * v.W_o;
    if (v.W_u > 0.001) run.M_Rd_u += f_y / gamma * v.W_u;

    if (step == nullptr) return;
    const double stop = 11.0;
    Set_OLI_Tab_Stops(2, nullptr, &stop, 1);
    Write_OLI_Line(step, "%s", LinePrefixText);
    if (print) {
        Write_OLI_Line(step, "Traglasten ");
        Write_OLI_Line(step, "%s", "╬t"_cp);
    }
    bool any = false;
    if (v.A > 0.001) {
        Write_OLI_Line(step, "N╬\\Rd╬r = (f╬\\y╬r%sA╬\\eff╬r) / └╬\\M%s╬r = %.2lf kN"_cp, MultiplyDotText, run.gamma_index,
                       run.N_Rd * 1e-3);
        any = true;
    }
    const char* pair = beside ? "\n%s" : ",  ";
    if (v.W > 0.001) {
        if (run.M_Rd > 0.001)
            Write_Moment_Resistance(step, &any, pair, print, "M╬\\Rd╬r = (f╬\\y╬r%sW╬\\eff╬r) / └╬\\M%s╬r = %.2lf kNm"_cp,
                                    run.M_Rd, run.gamma_index);
    } else if (v.W_o > 0.001) {
        Write_Moment_Resistance(step, &any, "\n%s", print,
                                "M╬\\Rd,o╬r = (f╬\\y╬r%sW╬\\eff,o╬r) / └╬\\M%s╬r = %.2lf kNm"_cp, run.M_Rd_o,
                                run.gamma_index);
        if (v.W_u > 0.001)
            Write_Moment_Resistance(step, &any, pair, print,
                                    "M╬\\Rd,u╬r = (f╬\\y╬r%sW╬\\eff,u╬r) / └╬\\M%s╬r = %.2lf kNm"_cp, run.M_Rd_u,
                                    run.gamma_index);
    } else if (v.W_u > 0.001) {
        Write_Moment_Resistance(step, &any, "\n%s", print,
                                "M╬\\Rd,u╬r = (f╬\\y╬r%sW╬\\eff,u╬r) / └╬\\M%s╬r = %.2lf kNm"_cp, run.M_Rd_u,
                                run.gamma_index);
    }
    Write_OLI_Line(step, "\n");
    // The section's resistances take one f_y, that of its thickest plate: the smallest strength of
    // its plates, on the safe side where web and flanges differ (EN 1993-1-1 3.2.1).
    // Named wherever a plate's own strength differs from it: a thick web below thinner flanges
    // gives f_y the web's, which only the flanges' differ from.
    bool differ = false;
    for (const double t : {g.t_w, g.t_fo, g.t_fu}) {
        const double f_plate = t > 0.001 ? Get_Profile_Plate_Yield_Strength(&g, t) : 0.0;
        if (f_plate > 0.001 && std::fabs(f_plate - f_y) > 0.001) differ = true;
    }
    if (print && differ)
        Write_OLI_Line(step, "%s  mit f╬\\y╬r = %.0lf N/mm² (kleinste Streckgrenze der Bleche)\n"_cp, LinePrefixText, f_y);
    Shift_Run_Indent(print, -0.3);
}

// The figure of the effective section beside (or below) its values.
void Draw_Pass_Figure(EffectiveAreaRun& run, int kind, const ProfileRecord& effective, const CalcStiffenerGroup* groups,
                      const EffectiveValues& v, double N_p, double M_p, double* scale) {
    FILE* s = run.stream;
    const ProfileRecord& g = run.girder;
    End_OLI_Paragraph(s);
    double width = 16.0, height = 16.0;
    if (g.type != PROFILE_BOX && run.scale == 0.0) {
        if (run.calc->groups[CALC_GROUP_WEB].count <= 2) height = 10.0;
        OLI_restoreYPosition(s, 1);
        OLI_setMarginsCM(s, 1, 8.0f, 0.0f);
        width = 8.0;
    }
    double sigma_top = 0.0, sigma_bottom = 0.0;
    if (v.A != 0.0) sigma_top = sigma_bottom = N_p / v.A;
    if (v.I != 0.0) {
        // The bending pass runs under its own total M_Ed - ΔM_Ed already; a combined pass carries
        // M_Ed and the shift's moment apart.
        const double k = (kind == PASS_BENDING ? M_p : M_p - run.delta_M) / v.I;
        sigma_top -= k * v.z_s;
        sigma_bottom += k * (g.h - v.z_s);
    }
    // The caption says which section it is, under which action, and the units of its values.
    char action[80], units[80];
    if (kind == PASS_AXIAL)
        std::snprintf(action, sizeof action, "Bild: Effektiver Querschnitt für N╬\\Ed╬r = %.1lf kN (%s), M╬\\Ed╬r = 0"_cp,
                      Printed_Axial_Force(run.N) * 1e-3, Axial_Force_Kind(run.N));
    else if (kind == PASS_BENDING && std::fabs(run.delta_M) > 0.001)
        std::snprintf(action, sizeof action, "Bild: Effektiver Querschnitt für M╬\\Ed╬r' = %.1lf kNm, N╬\\Ed╬r = 0"_cp,
                      Printed_Moment(M_p) * 1e-6);
    else if (kind == PASS_BENDING)
        std::snprintf(action, sizeof action, "Bild: Effektiver Querschnitt für M╬\\Ed╬r = %.1lf kNm, N╬\\Ed╬r = 0"_cp,
                      Printed_Moment(M_p) * 1e-6);
    else
        std::snprintf(action, sizeof action, "Bild: Effektiver Querschnitt für N╬\\Ed╬r = %.1lf kN, M╬\\Ed╬r = %.1lf kNm"_cp,
                      Printed_Axial_Force(run.N) * 1e-3, Printed_Moment(run.M) * 1e-6);
    const bool stresses = std::fabs(sigma_top) > 0.001 || std::fabs(sigma_bottom) > 0.001;
    std::snprintf(units, sizeof units, "%s", stresses ? "Maße in mm, Spannungen ╠ in N/mm²"_cp : "Maße in mm"_cp);
    // The centroid's shift from the web's axis (a box's middle) of this very section: the y_s of
    // another record (the girder before its flanges or overhangs were reduced) refers to another
    // edge.
    const double y_shift = effective.y_s - Get_Profile_Axis_y_s(&effective);
    EffectiveSectionFigure figure = {&g,    groups, run.calc->groups, run.calc->zones, y_shift,
                                     v.z_s, *scale, width,            height,          sigma_top,
                                     sigma_bottom, {action, units, nullptr}};
    Draw_Effective_Section_Figure(&figure, s);
    // The second figure of the separate mode takes the scale the first one chose.
    if (run.calc->separate_A_W && run.scale == 0.0 && g.type != PROFILE_BOX) *scale = figure.scale;
    OLI_setMarginsCM(s, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(s, 4, 0.0f);
    OLI_setYPositionCM(s, 1, -0.5f);
}

// The iteration steps of one pass.  1 on an error (the closing stream is set).
int Iterate_Pass(EffectiveAreaRun& run, int kind, double N_p, double M_p, double* scale) {
    const PlateBucklingCalcRecord& c = *run.calc;
    const ProfileRecord& g = run.girder;
    FILE* s = run.stream;
    const bool combined = kind == PASS_COMBINED;
    FILE* step = !combined || (run.intermediate && run.level >= 2) ? s : nullptr;
    static ProfileRecord effective;
    static CalcStiffenerGroup groups[CALC_GROUP_COUNT];
    const double h = g.h;
    const bool web_stiffened = c.groups[CALC_GROUP_WEB].count > 0;
    const double r_o = web_stiffened ? 0.0 : run.r_o, r_u = web_stiffened ? 0.0 : run.r_u;
    EffectiveValues v{};
    int k = 0;
    bool first = true;
    for (;;) {
        if (Calc_Plate_Part_Zones(&run, N_p, M_p, step, first, combined) != 0) {
            run.closing_stream = step;
            return 1;
        }
        Copy_Profile_Record(&g, &effective);
        Thin_Stiffener_Groups(c, groups);
        // Only the elastic values of the step's section are read (A, z_s, I_y, the figure): its
        // plastic moduli, most of the cost of a section analysis, are left out.
        const int plastic = Get_Plastic_Moduli_Wanted();
        Set_Plastic_Moduli_Wanted(0);
        const int built = Build_Effective_Girder_Section(&effective, groups, c.zones, step);
        Set_Plastic_Moduli_Wanted(plastic);
        if (built != 0 || effective.A <= 0.001 || effective.I_y <= 0.001) {
            run.closing_stream = step;
            return 1;
        }
        v = EffectiveValues{effective.A, effective.y_s, effective.z_s, effective.I_y, 0, 0, 0, 0, false};
        v.e = v.z_s - run.z_s_gross;
        if (!combined) {
            if (kind == PASS_AXIAL)
                v.I = 0.0;
            else
                v.A = 0.0;
            run.delta_M_step = v.e * N_p;
            run.delta_M += run.delta_M_step;
            break;
        }
        const double dM = v.e * N_p;
        const double sigma_N = N_p / v.A, kappa = (M_p - dM) / v.I;
        const double start = sigma_N + kappa * (g.t_fo - v.z_s + r_o);
        const double end = sigma_N + kappa * (h - v.z_s - g.t_fu - r_u);
        const bool moved = std::fabs(run.sigma_start[CALC_GROUP_WEB] - start) > kStressTolerance ||
                           std::fabs(run.sigma_end[CALC_GROUP_WEB] - end) > kStressTolerance;
        if (moved && k < c.max_iterations) {
            run.sigma_start[CALC_GROUP_WEB] = start;
            run.sigma_end[CALC_GROUP_WEB] = end;
            if (Has_Two_Webs(&g)) {
                run.sigma_start[CALC_GROUP_UPPER_FLANGE] = run.sigma_end[CALC_GROUP_UPPER_FLANGE] =
                    sigma_N + kappa * (g.t_fo / 2.0 - v.z_s);
                run.sigma_start[CALC_GROUP_LOWER_FLANGE] = run.sigma_end[CALC_GROUP_LOWER_FLANGE] =
                    sigma_N + kappa * (h - v.z_s - g.t_fu / 2.0);
            }
            if (step != nullptr && run.level > 0) {
                Write_OLI_Line(step, "%s%d. Iterationsschritt: ", LinePrefixText, k + 2);
                if (run.intermediate && run.level >= 2)
                    Write_OLI_Line(step,
                                   "neue extremale Spannungsverteilung ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²  "_cp
                                   "(úz╬\\s╬r = %.1lf mm)"_cp,
                                   sigma_N - kappa * v.z_s, sigma_N + kappa * (h - v.z_s), v.e);
                Write_OLI_Line(step, "\n");
            }
            ++k;
            first = false;
            continue;
        }
        if (step == s) {
            run.delta_M_step = dM;
            run.delta_M += dM;
            break;
        }
        // The silent steps have settled: the last one once more, now with its lines.
        if (k > 0 && run.print) Write_OLI_Line(s, "%snach %d Iterationsschritt%s:\n", LinePrefixText, k + 1, "en");
        step = s;
        first = false;
    }
    if (v.I > 0.001) {
        if (v.z_s - g.t_fo / 2.0 > 0.001) v.W_o = v.I / (v.z_s - g.t_fo / 2.0);
        if (h - v.z_s - g.t_fu / 2.0 > 0.001) v.W_u = v.I / (h - v.z_s - g.t_fu / 2.0);
        if (!combined) {
            // The elastic moment resistance of the effective section is that of its smaller
            // modulus (EN 1993-1-1 6.2.5(2), 6.2.9.3(2)): with the centroid shifted towards the
            // compression flange, the tension flange reaches the yield stress first.
            // The compression flange is that of the pass's own moment: M_Ed + N_Ed·e_N, whose
            // sense the shift of the centroid may have turned round (EN 1993-1-5 4.6(1)).
            const double W_c = M_p < -0.001 ? v.W_o : v.W_u, W_t = M_p < -0.001 ? v.W_u : v.W_o;
            v.W_at_tension = W_t > 0.001 && W_t < W_c;
            v.W = v.W_at_tension ? W_t : W_c;
        }
    }
    const bool figure = run.print && run.figures && std::fabs(v.A - g.A) > 0.001;
    Print_Pass_Results(run, step, v, kind, N_p, M_p, figure && g.type != PROFILE_BOX);
    if (figure) Draw_Pass_Figure(run, kind, effective, groups, v, N_p, M_p, scale);
    return 0;
}

}  // namespace

void Thin_Stiffener_Groups(const PlateBucklingCalcRecord& c, CalcStiffenerGroup* groups) {
    for (int g = 0; g < CALC_GROUP_COUNT; ++g) {
        Copy_Stiffener_Group(&c.groups[g], &groups[g]);
        const int n = std::min(groups[g].count, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS));
        ProfileRecord& p = groups[g].stiffener;
        if (n <= 0 || p.A <= 0.001) continue;
        double ratio = 1.0;
        // Both profiles of a pair are thinned alike: the ratio is that of the place's area.
        const double A = Stiffener_Faces(&groups[g]) * p.A;
        for (int i = 0; i < n; ++i) ratio = std::min(ratio, c.zones[g].A_st_eff[i] / A);
        if (ratio >= 1.0) continue;
        for (double* t : {&p.t_w, &p.t_fo, &p.t_fu})
            if (*t * ratio > 0.001) *t *= ratio;
    }
}

int Run_Effective_Cross_Section(EffectiveAreaRun* run_pointer) {
    EffectiveAreaRun& run = *run_pointer;
    PlateBucklingCalcRecord& c = *run.calc;
    ProfileRecord& g = run.girder;
    FILE* s = run.stream;
    Write_Phase_Heading(run, "Plattenbeulen");
    const double b_fo = g.b_fo, b_fu = g.b_fu, b_ueo = g.b_ueo, b_ueu = g.b_ueu;
    run.delta_M = run.delta_M_step = 0.0;
    run.N_Rd = run.M_Rd = run.M_Rd_o = run.M_Rd_u = 0.0;
    double scale = run.scale;

    struct Pass {
        int kind;
        double N, M;
    };
    // The separate mode takes W_eff for the moment that the section carries in bending,
    // M_Ed + N_Ed·e_N of EN 1993-1-5 4.6(1) eq. (4.14): the axial pass gives the shift e_N of
    // the centroid, so the bending pass is decided after it.  It runs also for M_Ed = 0, and
    // takes the sense of the total, which N_Ed·e_N may have turned against M_Ed.
    Pass passes[2];
    int count = 0;
    if (!c.separate_A_W) {
        passes[count++] = {PASS_COMBINED, run.N, run.M};
    } else {
        if (std::fabs(run.N) >= 0.001) passes[count++] = {PASS_AXIAL, run.N, 0.0};
        passes[count++] = {PASS_BENDING, 0.0, run.M};
    }
    for (int i = 0; i < count; ++i) {
        Pass pass = passes[i];
        if (pass.kind == PASS_BENDING) {
            pass.M = run.M - run.delta_M;
            if (std::fabs(pass.M) < 0.001) break;
        }
        if (pass.kind == PASS_COMBINED) {
            if (run.print) Write_OLI_Line(s, "%s╬_Effektive Querschnittsfläche\n"_cp, LinePrefixText);
        } else if (pass.kind == PASS_AXIAL) {
            if (run.print)
                Write_OLI_Line(s, "%s╬_Effektive Querschnittsfläche╬r für N╬\\Ed╬r = %.1lf kN (%s), M╬\\Ed╬r = 0\n"_cp,
                               LinePrefixText, Printed_Axial_Force(run.N) * 1e-3, Axial_Force_Kind(run.N));
        } else {
            if (run.print) {
                if (std::fabs(run.delta_M) > 0.001)
                    Write_OLI_Line(s,
                                   "%s╬_Effektives Widerstandsmoment╬r für M╬\\Ed╬r' = M╬\\Ed╬r − úM╬\\Ed╬r = %.1lf kNm, "_cp
                                   "N╬\\Ed╬r = 0\n"_cp,
                                   LinePrefixText, Printed_Moment(pass.M) * 1e-6);
                else
                    Write_OLI_Line(s, "%s╬_Effektives Widerstandsmoment╬r für M╬\\Ed╬r = %.1lf kNm, N╬\\Ed╬r = 0\n"_cp,
                                   LinePrefixText, Printed_Moment(pass.M) * 1e-6);
            }
            // W_eff under bending alone starts from the gross section: the zones and reduced
            // flanges and overhangs of the axial pass take no part.
            g.b_fo = b_fo;
            g.b_fu = b_fu;
            g.b_ueo = b_ueo;
            g.b_ueu = b_ueu;
            std::memset(c.zones, 0, sizeof c.zones);
            if (Analyse_Working_Girder(run, WORKING_ANALYSIS_STIFFENED, nullptr, 0, 0) != 0) {
                if (s != nullptr)
                    Write_OLI_Line(s, "%sQuerschnittswerte nicht ermittelbar %s\n", LinePrefixText,
                                   Get_Verdict_Failed_Marks());
                return 2;
            }
        }
        if (Prepare_Effective_Width_Pass(&run, pass.N, pass.M) != 0) {
            run.closing_stream = s;
            return 1;
        }
        if (Iterate_Pass(run, pass.kind, pass.N, pass.M, &scale) != 0) return 1;
    }
    Verify_Direct_Stresses(&run);
    return 0;
}

void Verify_Direct_Stresses(EffectiveAreaRun* run_pointer) {
    EffectiveAreaRun& run = *run_pointer;
    const bool separate = run.calc->separate_A_W != 0;
    const double N = run.N, M = run.M - run.delta_M;
    if (std::fabs(N) <= 0.001 && std::fabs(M) <= 0.001) return;
    double N_Rd = run.N_Rd, M_Rd = run.M_Rd, M_Rd_o = run.M_Rd_o, M_Rd_u = run.M_Rd_u;
    if (std::fabs(N) > 0.001 && std::fabs(M) < 0.001) M_Rd = M_Rd_o = M_Rd_u = 0.0;
    if (std::fabs(N) <= 0.001) N_Rd = 0.0;

    double eta_N = 0.0, eta_M = 0.0, eta = 0.0;
    bool n_minus = false;
    const char* sign = "+";
    const char* suffix = "";
    if (separate) {
        eta_N = N_Rd > 0.001 ? std::fabs(N) / N_Rd : 0.0;
        eta_M = M_Rd > 0.001 ? std::fabs(M) / M_Rd : 0.0;
        eta = eta_N + eta_M;
    } else {
        // The edge whose utilisation is larger in magnitude governs; the lower edge unless the
        // upper one exceeds it by more than the tolerance.
        eta_N = N_Rd > 0.001 ? N / N_Rd : 0.0;
        const double eta_u = M_Rd_u > 0.001 ? eta_N + M / M_Rd_u : eta_N;
        if (M_Rd_o > 0.001 && std::fabs(eta_N - M / M_Rd_o) > std::fabs(eta_u) + 0.001) {
            eta = eta_N - M / M_Rd_o;
            eta_M = -M / M_Rd_o;
            suffix = ",o";
        } else if (M_Rd_o <= 0.001 && std::fabs(eta_N) > std::fabs(eta_u) + 0.001) {
            eta = eta_N;
            eta_M = 0.0;
            suffix = ",o";
        } else {
            eta = eta_u;
            eta_M = M_Rd_u > 0.001 ? M / M_Rd_u : 0.0;
            suffix = ",u";
        }
        // Printed as magnitudes with the signs between them.
        n_minus = eta_N < 0.0;
        eta_N = std::fabs(eta_N);
        if (eta_M < -0.001) {
            eta_M = std::fabs(eta_M);
            if (eta < -0.001) {
                eta = std::fabs(eta);
                n_minus = !n_minus;
                sign = "+";
            } else {
                sign = "−"_cp;
            }
        } else if (eta < -0.001) {
            eta = std::fabs(eta);
            n_minus = !n_minus;
            sign = "−"_cp;
        }
    }
    if (eta > 1.0 && eta < 1.0 + 0.001) eta = 1.0;
    run.calc->eta[ETA_PLATE_BUCKLING] = eta;

    FILE* s = run.stream;
    if (s == nullptr) return;
    const bool headed = run.level >= 1;
    const bool n_term = eta_N > 0.001, m_term = eta_M > 0.001;
    const bool shifted = std::fabs(run.delta_M) > 0.001;
    const char* n_sign = n_minus ? "−"_cp : "";
    Write_OLI_Line(s, "%s", LinePrefixText);
    if (headed) Write_OLI_Line(s, "%s", "╬_Nachweis"_cp);
    if (n_term && !m_term) {
        if (headed) Write_OLI_Line(s, "\n");
        Write_OLI_Line(s, "%s|N╬\\Ed╬r|/N╬\\Rd╬r"_cp, n_sign);
    } else {
        if (headed) {
            if (n_term && separate) Write_OLI_Line(s, " (M-N-Interaktion)");
            Write_OLI_Line(s, "\n");
        }
        if (m_term && shifted) {
            Write_OLI_Line(s, "%s", LinePrefixText);
            if (headed) Write_OLI_Line(s, "Einwirkendes Moment ");
            Write_OLI_Line(s, "M╬\\Ed╬r' = M╬\\Ed╬r − úM╬\\Ed╬r = %.2lf kNm\n"_cp, Printed_Moment(M) * 1e-6);
        }
        if (n_term) {
            Write_OLI_Line(s, "%s|N╬\\Ed╬r|/N╬\\Rd╬r"_cp, n_sign);
            if (m_term) Write_OLI_Line(s, " %s ", sign);
        }
        if (eta_M != 0.0) {
            Write_OLI_Line(s, "%s", shifted ? "|M╬\\Ed╬r'|"_cp : "|M╬\\Ed╬r|"_cp);
            if (!headed || separate)
                Write_OLI_Line(s, "%s", "/M╬\\Rd╬r"_cp);
            else
                Write_OLI_Line(s, "/M╬\\Rd%s╬r"_cp, suffix);
            if (headed && n_term && m_term) {
                Write_OLI_Line(s, " = ");
                Write_OLI_Line(s, "%s%.3lf", n_sign, eta_N);
                Write_OLI_Line(s, " %s ", sign);
                Write_OLI_Line(s, "%.3lf", eta_M);
            }
        }
    }
    Write_OLI_Line(s, " = %.3lf  %s  1%s\n", eta, Get_Check_Line_Sign(eta), Get_Check_Line_Tail(eta));
}
