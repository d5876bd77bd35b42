// Protocol of the fatigue verification at the notch points: stress ranges, factored ranges,
// fatigue strengths and verification lines.  No state.
#include "crane_runway/fatigue_protocol.h"

#include <cmath>
#include <string>

#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

const double kRangesTabs[] = {3, 6, 29, 31, 34, 51, 68};
const double kStrengthTabs[] = {3, 6, 34, 51, 68};
const double kVerificationTabs[] = {3, 6, 29, 61};

bool Any_Design_Range(const NotchWorkRow& row) {
    return row.delta_sigma_x_Ed > 0.001 || row.delta_tau_Ed > 0.001 || row.delta_sigma_z_Ed > 0.001 ||
           row.delta_sigma_y_Ed > 0.001;
}

// The index of a point's normal range: "1" where it is the principal-stress range (a weld that
// ends in the web), else "x".  Chooses between the two formats of a column.
const char* Normal_Format(const NotchWorkRow& row, const char* x_format, const char* principal_format) {
    return (row.flags & PRINCIPAL_RANGE) ? principal_format : x_format;
}

// Points i and j (0-based) stand at one place with the same detail categories: their stresses,
// ranges and checks are the same (a rolled profile without tip radii puts 2 and 3 at the flange's
// edge), so the protocol lists them once.
bool Same_Point(const FatigueWorkRecord& w, int i, int j) {
    const NotchWorkRow &a = w.rows[i], &b = w.rows[j];
    return a.kind >= 0 && b.kind >= 0 && std::fabs(a.y - b.y) < 0.01 && std::fabs(a.z - b.z) < 0.01 &&
           a.delta_sigma_x_C == b.delta_sigma_x_C && a.delta_tau_C == b.delta_tau_C &&
           a.delta_sigma_z_C == b.delta_sigma_z_C && a.delta_sigma_y_C == b.delta_sigma_y_C && a.flags == b.flags;
}

// The label of point i (0-based) with the later points that coincide with it ("2, 3"); empty
// when an earlier point names it.
std::string Point_Label(const FatigueWorkRecord& w, int i) {
    for (int j = 0; j < i; ++j)
        if (Same_Point(w, j, i)) return "";
    std::string label = std::to_string(i + 1);
    for (int j = i + 1; j < NOTCH_ROWS; ++j)
        if (Same_Point(w, i, j)) label += ", " + std::to_string(j + 1);
    return label;
}

// The label of the place of point i: that of the first point there.
std::string Place_Label(const FatigueWorkRecord& w, int i) {
    for (int j = 0; j < i; ++j)
        if (Same_Point(w, j, i)) return Point_Label(w, j);
    return Point_Label(w, i);
}

// The note under the checks that names the points listed once for their place.
void Write_Coinciding_Points_Note(const FatigueWorkRecord& w, FILE* stream) {
    for (int i = 0; i < NOTCH_ROWS; ++i) {
        const std::string label = Point_Label(w, i);
        if (w.rows[i].kind < 0 || label.find(',') == std::string::npos) continue;
        Write_OLI_Line(stream, "%sPkt. %s fallen zusammen (gleiche Lage und Kerbfälle): einmal aufgeführt\n"_cp,
                       LinePrefixText, label.c_str());
    }
}

// The head of a point's line: "Pkt." before the first point, its number and place, the place in
// the short form "y_f/z_f = -150.0/390.0 mm" so that four columns of ranges stand beside it.
void Write_Point_Head(FILE* stream, const std::string& label, const NotchWorkRow& row, bool* first) {
    Write_OLI_Line(stream, "%s%s", LinePrefixText, *first ? "Pkt." : "");
    *first = false;
    Write_OLI_Line(stream, "╬t%s:"_cp, label.c_str());
    Write_OLI_Line(stream, "╬ty╬\\f╬r/z╬\\f╬r = %.1lf/%.1lf mm"_cp, row.y, row.z);
}

// The four value columns of a table line, each opened when its stresses exist and filled when
// its category and value exceed 0.001.
void Write_Columns(FILE* stream, const FatigueProtocolState& s, const NotchWorkRow& row, const double values[4],
                   const char* const formats[4]) {
    const bool present[4] = {s.normal_stresses || s.transverse_stresses != 0, s.shear_stresses != 0,
                             s.vertical_stresses != 0, s.transverse_stresses != 0};
    const double categories[4] = {row.delta_sigma_x_C, row.delta_tau_C, row.delta_sigma_z_C, row.delta_sigma_y_C};
    for (int k = 0; k < 4; ++k) {
        if (!present[k]) continue;
        Write_OLI_Line(stream, "%s", "╬t"_cp);
        if (categories[k] > 0.001 && values[k] > 0.001) Write_OLI_Line(stream, formats[k], values[k]);
    }
    Write_OLI_Line(stream, "\n");
}

void Print_Ranges(const FatigueWorkRecord& w, const FatigueProtocolState& s, FILE* stream, int level, int show) {
    const char* D = MultiplyDotText;
    Set_OLI_Tab_Stops(2, nullptr, kRangesTabs, 7);
    Write_Fatigue_Section_Heading(stream, level, show ? "elastische Spannungen / Spannungsschwingbreiten"
                                                      : "Spannungsschwingbreiten");
    if (show) {
        if (s.top_flange_loading) {
            Write_OLI_Line(stream,
                           "%s╬Sú╠╬\\x╬r╬S = ╠╬\\x,max╬r╬S−╠╬\\x,min╬r╬S,  úÍ╬S = Í╬\\xz,max╬r╬S−Í╬\\xz,min╬r╬S"_cp,
                           LinePrefixText);
            if (s.wheel_load > 0.001) Write_OLI_Line(stream, " + 2%s╬SÍ╬\\o╬r╬S"_cp, D);
            if (s.vertical_stresses) Write_OLI_Line(stream, "%s", ",  ú╠╬\\z╬r╬S = −╠╬\\oz╬r╬S"_cp);
            if (std::fabs(s.sigma_T) > 0.001) Write_OLI_Line(stream, "%s", " ╬_+╬r╬S ╠╬\\T╬r╬S"_cp);
            Write_OLI_Line(stream, "\n");
        } else {
            Write_OLI_Line(stream,
                           "%s╬Sú╠╬\\x╬r╬S = ╠╬\\x,max╬r╬S−╠╬\\x,min╬r╬S + |╠╬\\ux╬r|,  úÍ╬S = Í╬\\xz,max╬r╬S−Í╬\\xz,min╬r╬S,  ú╠╬\\y╬r╬S = |╠╬\\uy╬r|\n"_cp,
                           LinePrefixText);
        }
        // EN 1993-1-9 Table 8.5 detail 8 and Table 8.10 detail 4: the welds' stresses on their throats.
        if (s.weld_throats) {
            Write_OLI_Line(stream, "%san den Halsnähten in der Nahtdicke: Í╬\\xz╬r = Í╬\\Steg╬r%st╬\\w╬r/(2%sa)"_cp,
                           LinePrefixText, D, D);
            if (s.top_flange_loading && s.wheel_load > 0.001)
                Write_OLI_Line(stream, ", ╠╬\\oz╬r = −F/(2%sa%ss╬\\w╬r)"_cp, D, D);
            Write_OLI_Line(stream, "\n");
        }
    }
    const char* const formats[4] = {"ú╠╬\\x╬r = %.1lf N/mm²"_cp, "úÍ = %.1lf N/mm²"_cp,
                                    "ú╠╬\\z╬r = %.1lf N/mm²"_cp, "ú╠╬\\y╬r = %.1lf N/mm²"_cp};
    bool first = true;
    for (int i = 0; i < NOTCH_ROWS; ++i) {
        const NotchWorkRow& row = w.rows[i];
        if (row.kind < 0 || !Any_Design_Range(row)) continue;
        const std::string label = Point_Label(w, i);
        if (label.empty()) continue;
        Write_Point_Head(stream, label, row, &first);
        if (w.load_row_count > 1 && show) {
            Write_OLI_Line(stream, "%s", "╬tLk"_cp);
            for (int r = 0; r < w.load_row_count; ++r) {
                if (r > 0) Write_OLI_Line(stream, "%s", "╬t╬t╬t"_cp);
                if (r == 99 && w.load_row_count > 100) {
                    Write_OLI_Line(stream, "%s", "╬t...\n"_cp);
                    break;
                }
                const FatigueLoadRow& load = w.load_rows[r];
                Write_OLI_Line(stream, "╬t%d:"_cp, r + 1);
                if (s.normal_stresses && row.delta_sigma_x_C > 0.001)
                    Write_OLI_Line(stream, "╬t╠╬\\x╬r = %.1lf N/mm²"_cp, load.sigma_x[i]);
                if (s.shear_stresses && row.delta_tau_C > 0.001)
                    Write_OLI_Line(stream, "╬tÍ╬\\xz╬r = %.1lf N/mm²"_cp,
                                   Get_Point_Shear_Stress(&load, i, s.torsion_face[i]));
                Write_OLI_Line(stream, "\n");
            }
            Write_OLI_Line(stream, "%s", "╬t╬t╬t╬t"_cp);
        } else {
            Write_OLI_Line(stream, "%s", "╬t╬t"_cp);
        }
        const double values[4] = {row.delta_sigma_x_Ed, row.delta_tau_Ed, row.delta_sigma_z_Ed, row.delta_sigma_y_Ed};
        const char* const own[4] = {Normal_Format(row, formats[0], "ú╠╬\\1╬r = %.1lf N/mm²"_cp), formats[1],
                                    formats[2], formats[3]};
        Write_Columns(stream, s, row, values, own);
        if ((row.flags & PRINCIPAL_RANGE) && row.delta_sigma_x_C > 0.001) {
            // EN 1993-1-9 Table 8.4 detail 7: the range of a weld that ends in the web by
            // principal stresses, from the two ranges of the line above.
            const double half = row.principal_sigma_x / 2.0;
            Write_OLI_Line(stream, "%s╬t╬tNaht endet im Steg (EN 1993-1-9 Tab. 8.4(7)): Hauptspannungsschwingbreite\n"_cp,
                           LinePrefixText);
            Write_OLI_Line(stream,
                           "%s╬t╬tú╠╬\\1╬r = ú╠╬\\x╬r/2 + √((ú╠╬\\x╬r/2)² + úÍ²) = %.1lf + √(%.1lf² + %.1lf²) = %.1lf N/mm²\n"_cp,
                           LinePrefixText, half, half, row.principal_tau, row.delta_sigma_x_Ed);
        }
    }
    Add_OLI_Space_Before(0.3);
}

void Print_Factored_Ranges(const FatigueWorkRecord& w, const FatigueProtocolState& s, FILE* stream, int level,
                           int show) {
    const char* D = MultiplyDotText;
    Set_OLI_Tab_Stops(2, nullptr, kRangesTabs, 7);
    Write_Fatigue_Section_Heading(stream, level, "Spannungsschwingbreiten infolge Ermüdung"_cp);
    if (show) {
        Write_OLI_Line(stream, "%s╬Sú╠╬\\E,2,x╬r╬S = ┼╬\\╠╬r╬S%s╬Sú╠╬\\x╬r╬S,  úÍ╬\\E,2╬r╬S = ┼╬\\Í╬r╬S%s╬SúÍ╬S"_cp,
                       LinePrefixText, D, D);
        // The local ranges of the wheel take the factor of the next crane class: the factors are
        // those of EN 1991-3 2.12.1, Table 2.12, and each wheel passing the point is a cycle of the
        // local stress, twice the cycles of the crane's passages for two wheels a rail; one class up
        // in that table is twice the cycles (λ_σ grows by 2^(1/3), λ_τ by 2^(1/5)).  EN 1993-6 9.4.2
        // is the factor of several cranes on one girder, not this rule.
        if (s.top_flange_loading && s.vertical_stresses)
            Write_OLI_Line(stream, ",  ú╠╬\\E,2,z╬r╬S = ┼╬\\╠+╬r%s╬Sú╠╬\\z╬r╬S"_cp, D);
        else if (!s.top_flange_loading && s.transverse_stresses)
            Write_OLI_Line(stream, ",  ú╠╬\\E,2,y╬r╬S = ┼╬\\╠+╬r%s╬Sú╠╬\\y╬r╬S"_cp, D);
        // EN 1993-6 9.2(1): γFf = 1.0; the ranges below are the action γFf·Δσ_E,2 of EN 1993-1-9 8(1).
        Write_OLI_Line(stream, ",  └╬\\Ff╬r = 1.00\n"_cp);
    }
    const char* const formats[4] = {"ú╠╬\\E,2,x╬r = %.1lf N/mm²"_cp, "úÍ╬\\E,2╬r = %.1lf N/mm²"_cp,
                                    "ú╠╬\\E,2,z╬r = %.1lf N/mm²"_cp, "ú╠╬\\E,2,y╬r = %.1lf N/mm²"_cp};
    bool first = true;
    for (int i = 0; i < NOTCH_ROWS; ++i) {
        const NotchWorkRow& row = w.rows[i];
        if (row.kind < 0 || !Any_Design_Range(row)) continue;
        const std::string label = Point_Label(w, i);
        if (label.empty()) continue;
        Write_Point_Head(stream, label, row, &first);
        // At a point under the wheel the shear and the local transverse ranges take the factors of
        // the next crane class; the mark names each such factor of a printed range (the
        // longitudinal range keeps lambda_sigma).
        const bool tau_plus = (row.flags & LOCAL_WHEEL_STRESSES) && row.delta_tau_C > 0.001 && row.delta_tau_f > 0.001;
        const bool sigma_plus = (row.flags & LOCAL_WHEEL_STRESSES) &&
                                ((row.delta_sigma_z_C > 0.001 && row.delta_sigma_z_f > 0.001) ||
                                 (row.delta_sigma_y_C > 0.001 && row.delta_sigma_y_f > 0.001));
        if ((tau_plus || sigma_plus) && show) {
            Write_OLI_Line(stream, "%s", "╬t("_cp);
            if (tau_plus) Write_OLI_Line(stream, "%s", "┼╬\\Í+╬r"_cp);
            if (sigma_plus) Write_OLI_Line(stream, "%s%s", tau_plus ? ", " : "", "┼╬\\╠+╬r"_cp);
            Write_OLI_Line(stream, ")");
        } else if (w.load_row_count > 1 || s.wheel_load > 0.001 || ((row.flags & LOCAL_WHEEL_STRESSES) && show)) {
            // The column of the marks stays empty: the ranges stand under those of the marked points.
            Write_OLI_Line(stream, "%s", "╬t"_cp);
        }
        const double values[4] = {row.delta_sigma_x_f, row.delta_tau_f, row.delta_sigma_z_f, row.delta_sigma_y_f};
        const char* const own[4] = {Normal_Format(row, formats[0], "ú╠╬\\E,2,1╬r = %.1lf N/mm²"_cp), formats[1],
                                    formats[2], formats[3]};
        Write_Columns(stream, s, row, values, own);
    }
    Add_OLI_Space_Before(0.3);
}

void Print_Strengths(const FatigueWorkRecord& w, const FatigueProtocolState& s, FILE* stream, int level, int show) {
    Set_OLI_Tab_Stops(2, nullptr, kStrengthTabs, 5);
    Write_Fatigue_Section_Heading(stream, level, "zul. Kerbspannungen");
    if (show) {
        Write_OLI_Line(stream,
                       "%s╬SBemessungswerte der Ermüdungsfestigkeit ú╠╬\\C╬r/└╬\\Mf╬r, úÍ╬\\C╬r/└╬\\Mf╬r,  └╬\\Mf╬r = %.2lf╬S"_cp,
                       LinePrefixText, w.gamma_Mf > 0.001 ? w.gamma_Mf : 1.0);
        Write_OLI_Line(stream, "\n");
    }
    const char* const formats[4] = {"ú╠╬\\C,x╬r/└╬\\Mf╬r = %.1lf N/mm²"_cp, "úÍ╬\\C╬r/└╬\\Mf╬r = %.1lf N/mm²"_cp,
                                    "ú╠╬\\C,z╬r/└╬\\Mf╬r = %.1lf N/mm²"_cp, "ú╠╬\\C,y╬r/└╬\\Mf╬r = %.1lf N/mm²"_cp};
    const double gamma = w.gamma_Mf > 0.001 ? w.gamma_Mf : 1.0;
    bool first = true;
    for (int i = 0; i < NOTCH_ROWS; ++i) {
        const NotchWorkRow& row = w.rows[i];
        if (row.kind < 0) continue;
        const std::string label = Point_Label(w, i);
        if (label.empty()) continue;
        Write_Point_Head(stream, label, row, &first);
        const double values[4] = {row.delta_sigma_x_C / gamma, row.delta_tau_C / gamma, row.delta_sigma_z_C / gamma,
                                  row.delta_sigma_y_C / gamma};
        const char* const own[4] = {Normal_Format(row, formats[0], "ú╠╬\\C,1╬r/└╬\\Mf╬r = %.1lf N/mm²"_cp), formats[1],
                                    formats[2], formats[3]};
        Write_Columns(stream, s, row, values, own);
    }
    Add_OLI_Space_Before(0.3);
}

// A fatigue utilisation below 1.001 counts as 1 (three decimals are printed).
double Judged(double U) { return U > 1.0 && U < 1.001 ? 1.0 : U; }
// The verdict by the run's tolerance, as the end result judges U.
const char* Verdict(double U) { return Get_Check_Line_Verdict(Judged(U)); }
// The plain relation of a stress range to its resistance (U to 1).
const char* Sign(double U) { return Get_Relation_Sign_LE(static_cast<float>(Judged(U)), 1.0f); }

// One verification line: factored range, sign, strength, utilisation and verdict.
void Write_Check(FILE* stream, int check, const NotchWorkRow& row, double gamma) {
    static const char* const kFormats[4] = {
        "└╬\\Ff╬r╬/.╬rú╠╬\\E,2,x╬r = %.1lf N/mm²  ╬H%s╬r  ú╠╬\\C,x╬r/└╬\\Mf╬r = %.1lf N/mm²  ╬tê  U╬\\ú╠x╬r = %.3lf  %s╬r\n"_cp,
        "└╬\\Ff╬r╬/.╬rúÍ╬\\E,2╬r = %.1lf N/mm²  ╬H%s╬r  úÍ╬\\C╬r/└╬\\Mf╬r = %.1lf N/mm²  ╬tê  U╬\\úÍ╬r = %.3lf  %s╬r\n"_cp,
        "└╬\\Ff╬r╬/.╬rú╠╬\\E,2,z╬r = %.1lf N/mm²  ╬H%s╬r  ú╠╬\\C,z╬r/└╬\\Mf╬r = %.1lf N/mm²  ╬tê  U╬\\ú╠z╬r = %.3lf  %s╬r\n"_cp,
        "└╬\\Ff╬r╬/.╬rú╠╬\\E,2,y╬r = %.1lf N/mm²  ╬H%s╬r  ú╠╬\\C,y╬r/└╬\\Mf╬r = %.1lf N/mm²  ╬tê  U╬\\ú╠y╬r = %.3lf  %s╬r\n"_cp,
    };
    static const char* const kPrincipalFormat =
        "└╬\\Ff╬r╬/.╬rú╠╬\\E,2,1╬r = %.1lf N/mm²  ╬H%s╬r  ú╠╬\\C,1╬r/└╬\\Mf╬r = %.1lf N/mm²  ╬tê  U╬\\ú╠1╬r = %.3lf  %s╬r\n"_cp;
    const double f[4] = {row.delta_sigma_x_f, row.delta_tau_f, row.delta_sigma_z_f, row.delta_sigma_y_f};
    const double C[4] = {row.delta_sigma_x_C, row.delta_tau_C, row.delta_sigma_z_C, row.delta_sigma_y_C};
    const double U[4] = {row.U_sigma_x, row.U_tau, row.U_sigma_z, row.U_sigma_y};
    const char* format = check == 0 ? Normal_Format(row, kFormats[0], kPrincipalFormat) : kFormats[check];
    Write_OLI_Line(stream, format, f[check], Sign(U[check]), C[check] / gamma, U[check], Verdict(U[check]));
}

void Write_Interaction(FILE* stream, const NotchWorkRow& row, bool with_terms) {
    Write_OLI_Line(stream, "%s", "Interaktion U╬\\i╬r = "_cp);
    if (with_terms) {
        const double U[3] = {row.U_sigma_x, row.U_sigma_z, row.U_sigma_y};
        const char* const terms[3] = {"U╬\\ú╠x╬r╬/3╬r"_cp, "U╬\\ú╠z╬r╬/3╬r"_cp, "U╬\\ú╠y╬r╬/3╬r"_cp};
        bool before = false;
        for (int k = 0; k < 3; ++k) {
            if (U[k] <= 0.001) continue;
            Write_OLI_Line(stream, "%s%s", before ? "+" : "", terms[k]);
            before = true;
        }
        Write_OLI_Line(stream, "%s", "+U╬\\úÍ╬r╬/5╬r = "_cp);
    }
    const double U = Judged(row.U_interaction);
    Write_OLI_Line(stream, "%.3lf  ╬H%s╬r  1%s╬r\n"_cp, row.U_interaction, Get_Check_Line_Sign(U), Get_Check_Line_Tail(U));
}

void Print_Verification(const FatigueWorkRecord& w, FILE* stream, int level) {
    Set_OLI_Tab_Stops(2, nullptr, kVerificationTabs, 4);
    Write_Fatigue_Section_Heading(stream, level, "Nachweis der Kerbspannungen");
    const double gamma = w.gamma_Mf > 0.001 ? w.gamma_Mf : 1.0;
    auto head = [&](int i, bool first) {
        Write_OLI_Line(stream, "%s%s", LinePrefixText, first ? "Pkt." : "");
        Write_OLI_Line(stream, "╬t%s: "_cp, Place_Label(w, i).c_str());
        Write_OLI_Line(stream, "╬ty = %.1lf mm, z = %.1lf mm"_cp, w.rows[i].y, w.rows[i].z);
        Write_OLI_Line(stream, "%s", "╬t"_cp);
    };
    if (level <= 0) {
        // governing_indices: sigma_x, sigma_z, sigma_y, tau, interaction; printed x, tau, z, y.
        const int order[4][2] = {{0, 0}, {3, 1}, {1, 2}, {2, 3}};
        for (const auto& o : order) {
            const int i = w.governing_indices[o[0]];
            if (i < 0 || i >= NOTCH_ROWS) continue;
            head(i, true);
            Write_Check(stream, o[1], w.rows[i], gamma);
        }
        const int i = w.governing_indices[4];
        if (i >= 0 && i < NOTCH_ROWS) {
            head(i, true);
            Write_Interaction(stream, w.rows[i], false);
        }
        Write_Coinciding_Points_Note(w, stream);
        return;
    }
    bool first = true;
    for (int i = 0; i < NOTCH_ROWS; ++i) {
        const NotchWorkRow& row = w.rows[i];
        const double U[4] = {row.U_sigma_x, row.U_tau, row.U_sigma_z, row.U_sigma_y};
        const bool any = U[0] > 0.001 || U[1] > 0.001 || U[2] > 0.001 || U[3] > 0.001 || row.U_interaction > 1e-8;
        if (row.kind < 0 || !any || Point_Label(w, i).empty()) continue;
        head(i, first);
        first = false;
        bool line_before = false;
        for (int k = 0; k < 4; ++k) {
            if (U[k] <= 0.001) continue;
            if (line_before) Write_OLI_Line(stream, "%s", "╬t╬t╬t"_cp);
            Write_Check(stream, k, row, gamma);
            line_before = true;
        }
        if (row.U_interaction > 1e-8) {
            if (line_before) Write_OLI_Line(stream, "%s", "╬t╬t╬t"_cp);
            Write_Interaction(stream, row, true);
        }
    }
    Write_Coinciding_Points_Note(w, stream);
}

}  // namespace

void Write_Fatigue_Section_Heading(FILE* stream, int level, const char* title) {
    if (level >= 2)
        Write_OLI_Line(stream, "%s╬_%s\n"_cp, LinePrefixText, title);
    else
        Write_OLI_Line(stream, "%s%s:\n", LinePrefixText, title);
}

double Get_Point_Shear_Stress(const FatigueLoadRow* row, int point, int face) {
    return row->tau_xz[point] + face * row->tau_torsion[point];
}

void Print_Notch_Point_Verification(const FatigueWorkRecord* work, const FatigueProtocolState* state, FILE* stream,
                                    int level, int show_intermediate) {
    if (stream == nullptr || work == nullptr || state == nullptr) return;
    const bool any_stresses = state->normal_stresses || state->shear_stresses || state->vertical_stresses ||
                              state->transverse_stresses;
    if (level >= 1 && any_stresses) {
        Print_Ranges(*work, *state, stream, level, show_intermediate);
        Print_Factored_Ranges(*work, *state, stream, level, show_intermediate);
    }
    if (level >= 2 || (level >= 1 && show_intermediate)) Print_Strengths(*work, *state, stream, level, show_intermediate);
    Print_Verification(*work, stream, level);
    Add_OLI_Space_Before(0.3);
}
