// Formulas and detailing rules of the basic components of joints (EN 1993-1-8 6.2).  No state
// but the name buffer of Get_Basic_Component_Name.
#include "fasteners/joint_components.h"

#include <cmath>

#include "base/base.h"
#include "platform/platform.h"
#include "fasteners/joint_support.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

namespace {

const char* Dot() { return MultiplyDotText; }

const double kTwoSqrt2 = 2.8284271247461903;

// The positions of the bolt rows (y), the stiffeners (s) and the half-widths of the stiffener
// zones (g); n and m within the limits.
struct RowGeometry {
    double y[JOINT_COMPONENT_MAX_ROWS];
    double s[JOINT_COMPONENT_MAX_STIFFENERS];
    double g[JOINT_COMPONENT_MAX_STIFFENERS];
};

double At(const double* values, int i) { return values != nullptr ? values[i] : 0.0; }

void Build_Geometry(RowGeometry& geo, int n, const double* p, double a, int m, const double* q, double b,
                    const double* t, const double* w, double c) {
    geo.y[0] = a > 0.0 ? a : 0.0;
    for (int k = 1; k < n; ++k) geo.y[k] = geo.y[k - 1] + At(p, k - 1);
    for (int j = 0; j < m; ++j) {
        geo.s[j] = j == 0 ? geo.y[0] + b : geo.s[j - 1] + At(q, j - 1);
        geo.g[j] = At(t, j) / 2.0 + c / 2.0 + At(w, j);
    }
}

bool Within_Limits(int n, int m) { return n <= JOINT_COMPONENT_MAX_ROWS && m <= JOINT_COMPONENT_MAX_STIFFENERS; }

// A finding of the bolt-row check: its line with the failed verdict and its box.
void Report_Row(FILE* stream, int message_switch, const char* text, int row) {
    char line[200];
    std::snprintf(line, sizeof line, text, row);
    Write_OLI_Line(stream, "%s%s", LinePrefixText, line);
    Write_OLI_Line(stream, "  %s", Get_Verdict_Not_Ok());
    Write_OLI_Line(stream, "\n");
    Show_Flagged_Message(message_switch, "%s !", line);
}

// The "  %s" verdict of a printed rule line and its line end.
void End_Rule_Line(FILE* stream, int verdict, const char* word) {
    if (verdict) Write_OLI_Line(stream, "  %s", word);
    Write_OLI_Line(stream, "\n");
}

// The omega1 (and omega2) line with b_eff and t_w.
void Print_Omega_Line(FILE* stream, bool omega1, bool omega2, double w1, double w2, double b_eff, double t_w) {
    Write_OLI_Line(stream, "%s  mit  ", LinePrefixText);
    if (omega1)
        Write_OLI_Line(stream, "ð╬\\1╬r = 1 / √[1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r] = %.3lf"_cp, Dot(), Dot(),
                       "v", w1);
    if (omega1 && omega2) Write_OLI_Line(stream, ",  ");
    if (omega2)
        Write_OLI_Line(stream, "ð╬\\2╬r = 1 / √[1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\%s╬r)╬/2╬r] = %.3lf"_cp, Dot(), Dot(),
                       "v", w2);
    Write_OLI_Line(stream, ",  b╬\\eff╬r = %.1lf mm"_cp, b_eff);
    Write_OLI_Line(stream, ",  t╬\\w╬r = %.1lf mm"_cp, t_w);
}

void Print_Area_Line(FILE* stream, double A) {
    Write_OLI_Line(stream, "%s%sfläche A╬\\%s╬r = %.2lf cm²\n"_cp, LinePrefixText, "Schub", "v", A * 0.01);
}

}  // namespace

double Calc_Rect_Elastic_Modulus(double a, double b) { return b * b * (a / 6.0); }

double Calc_Rect_Plastic_Modulus(double a, double b) { return b * b * (a / 4.0); }

double Calc_Shear_Interaction_Factor(double b_eff, double t_w, double A_v, double beta, FILE* stream, int level) {
    bool print = stream != nullptr && level >= 1;
    if (print) Write_OLI_Line(stream, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung"_cp, LinePrefixText);
    if (A_v < 0.001) {
        // no shear area: omega cannot be formed
        if (print) Write_OLI_Line(stream, " nicht ermittelbar (A╬\\v╬r = 0)  %s\n"_cp, Get_Verdict_Not_Ok());
        return -1.0;
    }
    double q = Calc_Square(b_eff * t_w / A_v);
    double w1 = 1.0 / std::sqrt(1.0 + 1.3 * q), w2 = 1.0 / std::sqrt(1.0 + 5.2 * q);
    double omega = -1.0;
    if (beta < -0.001) {
        if (print) Write_OLI_Line(stream, " ╗ < 0  %s"_cp, Get_Verdict_Not_Ok());
    } else if (beta < 0.501) {
        omega = 1.0;
        if (print) {
            if (level >= 2) Write_OLI_Line(stream, ": 0 ¾ ╗ ¾ 0.5  ê "_cp);
            Write_OLI_Line(stream, " ð = %.3lf"_cp, omega);
        }
    } else if (beta < 0.999) {
        omega = w1 + 2.0 * (1.0 - beta) * (1.0 - w1);
        if (print) {
            Write_OLI_Line(stream, " 0.5 < ╗ < 1  ê "_cp);
            if (level == 1) {
                Write_OLI_Line(stream, " ð = %.3lf"_cp, omega);
            } else {
                Write_OLI_Line(stream, " ð = ð╬\\1╬r + 2%s(1−╗)%s(1−ð╬\\1╬r) = %.3lf\n"_cp, Dot(), Dot(), omega);
                Print_Omega_Line(stream, true, false, w1, w2, b_eff, t_w);
            }
        }
    } else if (beta < 1.001) {
        omega = w1;
        if (print) {
            Write_OLI_Line(stream, " ╗ = 1  ê "_cp);
            if (level == 1) {
                Write_OLI_Line(stream, " ð = %.3lf"_cp, omega);
            } else {
                Write_OLI_Line(stream, " ð = ð╬\\1╬r = %.3lf\n"_cp, omega);
                Print_Omega_Line(stream, true, false, w1, w2, b_eff, t_w);
            }
        }
    } else if (beta < 1.999) {
        omega = w1 + (beta - 1.0) * (w2 - w1);
        if (print) {
            Write_OLI_Line(stream, " 1 < ╗ < 2  ê "_cp);
            if (level == 1) {
                Write_OLI_Line(stream, " ð = %.3lf"_cp, omega);
            } else {
                Write_OLI_Line(stream, " ð = ð╬\\1╬r + (╗−1)%s(ð╬\\2╬r−ð╬\\1╬r) = %.3lf\n"_cp, Dot(), omega);
                Print_Omega_Line(stream, true, true, w1, w2, b_eff, t_w);
            }
        }
    } else if (beta < 2.001) {
        omega = w2;
        if (print) {
            Write_OLI_Line(stream, " ╗ = 2  ê "_cp);
            if (level == 1) {
                Write_OLI_Line(stream, " ð = %.3lf"_cp, omega);
            } else {
                Write_OLI_Line(stream, " ð = ð╬\\2╬r = %.3lf\n"_cp, omega);
                Print_Omega_Line(stream, false, true, w1, w2, b_eff, t_w);
            }
        }
    }
    if (print) Write_OLI_Line(stream, "\n");
    return omega;
}

double Calc_Web_Buckling_Factor(double b_eff_c, double d_w, double E, double t_w, double f_y, FILE* stream,
                                int level) {
    bool print = stream != nullptr && level >= 1;
    double E_tw2 = E * Calc_Square(t_w);
    double radicand = E_tw2 > 0.001 ? b_eff_c * d_w * f_y / E_tw2 : -1.0;
    if (radicand < 0.0) {
        // no web stiffness (E t_w² = 0) or a negative product: the slenderness cannot be formed
        if (print)
            Write_OLI_Line(stream, "%sAbminderungsbeiwert für Stegbeulen nicht ermittelbar  %s\n"_cp, LinePrefixText,
                           Get_Verdict_Not_Ok());
        return -1.0;
    }
    double lambda = 0.932 * std::sqrt(radicand);
    if (print) {
        Write_OLI_Line(stream,
                       "%sbezogener Schlankheitsgrad ┼╬\\p╬r = 0.932%s√[(b╬\\eff,c╬r%sd╬\\w╬r%sf╬\\y╬r) / (E%st╬\\w╬r╬/2╬r)] = %.3lf"_cp,
                       LinePrefixText, Dot(), Dot(), Dot(), Dot(), lambda);
        if (level != 1) Write_OLI_Line(stream, ",  E = %.0lf N/mm²"_cp, E);
        Write_OLI_Line(stream, "\n");
    }
    if (lambda > 0.72 + 0.001) {
        double rho = (lambda - 0.2) / Calc_Square(lambda);
        if (print)
            Write_OLI_Line(stream,
                           "%sAbminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r−0.2) / ┼╬\\p╬r╬/2╬r = %.3lf  für ┼╬\\p╬r > 0.72\n"_cp,
                           LinePrefixText, rho);
        return rho;
    }
    if (print)
        Write_OLI_Line(stream, "%sAbminderungsbeiwert für Stegbeulen ╦ = 1  für ┼╬\\p╬r ¾ 0.72\n"_cp, LinePrefixText);
    return 1.0;
}

double Get_Web_Panel_Shear_Area(double A, int, double, double, double, double, FILE*, int) { return A; }

double Calc_Shear_Area_With_Web_Plates(double A_v, int n_s, double b_s, double t_s, double, double t_wc, int,
                                       FILE* stream, int level) {
    bool print = stream != nullptr && level > 1;
    if (n_s <= 0) {
        if (print) Print_Area_Line(stream, A_v);
        return A_v;
    }
    double t = t_s < 0.1 ? t_wc : t_s;
    if (!print) {
        if (t > t_wc) t = t_wc;
        if (t < 0.001) return A_v;
        double A = A_v + b_s * t;
        if (stream != nullptr && level == 1) {
            Write_OLI_Line(stream, "%s%sfläche mit Verstärkung A╬\\%s╬r"_cp, LinePrefixText, "Schub", "v");
            Write_OLI_Line(stream, " = %.2lf cm²\n"_cp, A * 0.01);
        }
        return A;
    }
    Write_OLI_Line(stream, "%sAnordnung von zusätzlichen Stegblechen"_cp, LinePrefixText);
    Write_OLI_Line(stream, ":\n");
    Shift_OLI_Indent(0.3);
    Write_OLI_Line(stream, "%sStegblech an den Stützensteg geschweißt"_cp, LinePrefixText);
    if (n_s != 1) Write_OLI_Line(stream, ", nur ein Stegblech wird berücksichtigt %s"_cp, Get_Verdict_Warning_Marks());
    Write_OLI_Line(stream, "\n");
    if (t > t_wc) {
        if (t > t_wc + 0.1)
            Write_OLI_Line(stream, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n"_cp,
                           LinePrefixText, t_wc);
        t = t_wc;
    }
    Shift_OLI_Indent(-0.3);
    if (t < 0.001) {
        Print_Area_Line(stream, A_v);
        return A_v;
    }
    double delta_A = b_s * t;
    Write_OLI_Line(stream, "%s%sfläche ohne Verstärkung A╬\\%s╬r' = %.2lf cm²\n"_cp, LinePrefixText, "Schub", "v",
                   A_v * 0.01);
    Write_OLI_Line(stream, "%sVergrößerung der %sfläche um úA╬\\%s╬r = b╬\\s╬r%sút╬\\s╬r = %.2lf cm²,  b╬\\s╬r = %.1lf mm\n"_cp,
                   LinePrefixText, "Schub", "v", Dot(), delta_A * 0.01, b_s);
    Write_OLI_Line(stream, "%s%sfläche mit Verstärkung A╬\\%s╬r"_cp, LinePrefixText, "Schub", "v");
    Write_OLI_Line(stream, " = A╬\\%s╬r'+úA╬\\%s╬r"_cp, "v", "v");
    Write_OLI_Line(stream, " = %.2lf cm²\n"_cp, (A_v + delta_A) * 0.01);
    return A_v + delta_A;
}

int Check_Supplementary_Web_Plate(const PlateRecord* plate, double a_s, double t_wc, double d_c, double h_wc,
                                  const MaterialRecord* column, int verdict, FILE* stream, int print_all) {
    if (plate == nullptr) return 0;
    double t_s = plate->thickness, b_s = plate->width;
    double f_ys = plate->material.f_y, f_us = plate->material.f_u;
    double f_yc = column != nullptr ? column->f_y : f_ys, f_uc = column != nullptr ? column->f_u : f_us;
    int result = (b_s > 0.1 && b_s > h_wc + 0.05) ? 1 : 0;
    if (stream == nullptr) return result;
    double eps = Calc_Epsilon_Factor(f_yc, 0.0, nullptr);
    auto LE = [](double a, double b) { return Get_Relation_Sign_LE(static_cast<float>(a), static_cast<float>(b)); };
    auto GE = [](double a, double b) { return Get_Relation_Sign_GE(static_cast<float>(a), static_cast<float>(b)); };
    // plate thickness (6.2.6.1(13): t_s at least t_wc)
    if (t_s > 0.1) {
        bool broken = t_s < t_wc - 0.05;
        if (print_all || broken) {
            Write_OLI_Line(stream, "%sStegblechdicke t╬\\s╬r = %.1lf mm %s Stegdicke t╬\\wc╬r = %.1lf mm"_cp, LinePrefixText,
                           t_s, LE(t_s, t_wc), t_wc);
            End_Rule_Line(stream, verdict, broken ? Get_Verdict_EC3_Condition() : Get_Verdict_Ok_Purple());
        }
        if (broken) EC3_1_8_ConditionFlag = 1;
    } else {
        if (print_all)
            Write_OLI_Line(stream, "%sStegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = %.1lf mm\n"_cp, LinePrefixText, t_wc);
        t_s = t_wc;
    }
    if (b_s > 0.1) {
        // width against slenderness (6.2.6.1(10): b_s <= 40 eps t_s)
        double limit = 40.0 * eps * t_s;
        bool broken = b_s > limit + 0.05;
        if (print_all || broken) {
            Write_OLI_Line(stream, "%sStegblechbreite b╬\\s╬r = %.1lf mm %s 40%s¥%st╬\\s╬r = %.2lf mm"_cp, LinePrefixText,
                           b_s, GE(b_s, limit), Dot(), Dot(), limit);
            Write_OLI_Line(stream, ",  ¥ = %.2lf"_cp, eps);
            End_Rule_Line(stream, verdict, b_s > limit + 0.001 ? Get_Verdict_EC3_Condition() : Get_Verdict_Ok_Purple());
        }
        if (broken) EC3_1_8_ConditionFlag = 1;
        // width against the web height
        broken = b_s > h_wc + 0.05;
        if (print_all || broken) {
            Write_OLI_Line(stream, "%sStegblechbreite b╬\\s╬r = %.1lf mm  %s  h╬\\wc╬r = %.1lf mm"_cp, LinePrefixText, b_s,
                           GE(b_s, h_wc), h_wc);
            End_Rule_Line(stream, verdict, broken ? Get_Verdict_Not_Ok() : Get_Verdict_Ok_Purple());
        }
        // width against the straight part of the web (6.2.6.1(9))
        if (a_s > 0.001 || print_all) {
            double L = d_c - kTwoSqrt2 * a_s;
            broken = b_s < L - 0.05;
            if (print_all || broken) {
                Write_OLI_Line(stream, "%sStegblechbreite b╬\\s╬r = %.1lf mm %s d╬\\c╬r−2%sa╬\\s╬r%s√2 = %.1lf mm"_cp,
                               LinePrefixText, b_s, LE(b_s, L), Dot(), Dot(), L);
                End_Rule_Line(stream, verdict, broken ? Get_Verdict_EC3_Condition() : Get_Verdict_Ok_Purple());
            }
        } else {
            broken = b_s < d_c - 0.05;
            if (broken) {
                Write_OLI_Line(stream,
                               "%sStegblechbreite b╬\\s╬r = %.1lf mm %s Stützensteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm"_cp,
                               LinePrefixText, b_s, LE(b_s, d_c), d_c);
                End_Rule_Line(stream, verdict, Get_Verdict_EC3_Condition());
            }
        }
        if (broken) EC3_1_8_ConditionFlag = 1;
    }
    // steel strength (6.2.6.1(13)): a plate strength within 0.1 of the column's counts as equal
    double f_y_plate = std::fabs(f_ys - f_yc) <= 0.1 ? f_yc : f_ys;
    double f_u_plate = std::fabs(f_us - f_uc) <= 0.1 ? f_uc : f_us;
    bool broken = f_y_plate < f_yc || f_u_plate < f_uc;
    if (print_all || f_ys < f_yc - 0.05 || f_us < f_uc - 0.05) {
        Write_OLI_Line(stream, "%sStahlfestigkeit Stegblech %s Stahlfestigkeit Stützenprofil"_cp, LinePrefixText,
                       broken ? "<" : "‗"_cp);
        if (broken)
            End_Rule_Line(stream, verdict, Get_Verdict_EC3_Condition());
        else
            End_Rule_Line(stream, verdict && print_all, Get_Verdict_Ok_Purple());
    }
    if (broken) EC3_1_8_ConditionFlag = 1;
    return result;
}

int Check_Bolt_Rows_At_Stiffeners(int* n_rows, const double* p, double a, int m, const double* q, double b,
                                  const double* t, const double* w, double c, FILE* stream, int message_switch) {
    int n = n_rows != nullptr ? *n_rows : 0;
    if (n <= 0) return 0;
    if (!Within_Limits(n, m)) {
        // the positions are held for 20 rows and 20 stiffeners only
        Write_OLI_Line(stream, "%sMehr als %d Schraubenreihen oder Steifen (%d, %d)  %s\n", LinePrefixText,
                       JOINT_COMPONENT_MAX_ROWS, n, m, Get_Verdict_Not_Ok());
        Show_Flagged_Message(message_switch, "Mehr als %d Schraubenreihen oder Steifen !", JOINT_COMPONENT_MAX_ROWS);
        return 1;
    }
    if (m <= 0) return 0;
    RowGeometry geo;
    Build_Geometry(geo, n, p, a, m, q, b, t, w, c);
    int result = 0;
    double s1 = geo.s[0], g1 = geo.g[0], y1 = geo.y[0];
    if (s1 - g1 <= y1 && y1 <= s1 + g1) {
        Report_Row(stream, message_switch, "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)"_cp,
                   0);
        result = 1;
    } else if (y1 < s1 - g1 && n >= 2 && geo.y[1] < s1 - g1) {
        Report_Row(stream, message_switch,
                   "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)", 0);
        result = 1;
    }
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < m; ++j) {
            if (geo.s[j] - geo.g[j] + 0.001 < geo.y[k] && geo.y[k] < geo.s[j] + geo.g[j] - 0.001) {
                Report_Row(stream, message_switch, "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)"_cp,
                           k + 1);
                result = 1;
                break;
            }
        }
    }
    return result;
}

int Count_Bolt_Rows_Above_Last_Stiffener(int* n_rows, const double* p, double a, int m, const double* q, double b,
                                         const double* t, const double* w, double c) {
    if (n_rows == nullptr || *n_rows <= 1 || m <= 0) return 0;
    int n = *n_rows;
    if (!Within_Limits(n, m)) return 1;
    RowGeometry geo;
    Build_Geometry(geo, n, p, a, m, q, b, t, w, c);
    double bound = geo.s[m - 1] - geo.g[m - 1] + 0.001;
    int count = 0;
    while (count < n && geo.y[count] <= bound) ++count;
    *n_rows = count;
    return 0;
}

int Check_Stiffener_Min_Length(int kind_switch, const PlateRecord* stiffener, double r, double t, double F_Ed,
                               double f_y, double gamma_M0, const char* index_text, double* out, FILE* stream,
                               int level) {
    if (gamma_M0 < 0.001 || f_y < 0.001 || t < 0.001) return 1;
    const char* length_index = kind_switch ? "st" : "R";
    if (index_text == nullptr) index_text = "";
    double l = stiffener != nullptr ? stiffener->length : 0.0;
    double tau = Calc_Tau_Rd(f_y, gamma_M0);
    double l_min = r + 0.5 * F_Ed / (t * tau);
    int result = 0;
    if (l - 0.001 < l_min && l_min < l + 0.001)
        l_min = l;
    else if (l_min > l + 0.001)
        result = 1;
    if (stream != nullptr) {
        Write_OLI_Line(stream, "%sl╬\\%s,min╬r"_cp, LinePrefixText, length_index);
        if (level > 0) Write_OLI_Line(stream, " = 0.5%sF╬\\Ed╬r / (t╬\\%s╬r%sÍ╬\\Rd╬r)"_cp, Dot(), index_text, Dot());
        if (r > 0.1) Write_OLI_Line(stream, " + r╬\\%s╬r"_cp, length_index);
        Write_OLI_Line(stream, " = %.1lf mm  %s  %.1lf mm = l╬\\%s╬r"_cp, l_min,
                       Get_Relation_Sign_GE(static_cast<float>(l_min), static_cast<float>(l)), l, length_index);
        Write_OLI_Line(stream, "  %s\n", result ? Get_Verdict_Not_Ok() : Get_Verdict_Ok_Purple());
        if (level > 0) {
            Write_OLI_Line(stream, "%s  mit F╬\\Ed╬r = %.2lf kN"_cp, LinePrefixText, F_Ed * 0.001);
            Write_OLI_Line(stream, ",  Í╬\\Rd╬r = f╬\\y%s╬r/(√3%s└╬\\M0╬r) = %.1lf N/mm²"_cp, index_text, Dot(), tau);
            if (level != 1) {
                Write_OLI_Line(stream, ",  t╬\\%s╬r = %.1lf mm"_cp, index_text, t);
                if (r > 0.1) Write_OLI_Line(stream, ",  r╬\\%s╬r = %.1lf mm"_cp, length_index, r);
            }
            Write_OLI_Line(stream, "\n");
        }
    }
    if (out != nullptr) *out = l_min;
    return result;
}

bool Is_Value_In_Range_0_To_2_5(double x) { return x > 0.001 && x < 2.499; }

void Calc_Cumulative_Positions(int n, double* out, double start, const double* spacing) {
    if (n <= 0 || out == nullptr) return;
    out[0] = start;
    for (int i = 1; i < n; ++i) out[i] = out[i - 1] + At(spacing, i - 1);
}

const char* Get_Basic_Component_Name(int number, int short_form) {
    struct Name {
        int number;
        const char* long_form;
        const char* short_form;
    };
    static const Name names[] = {
        {1, "Stützenstegfeld mit Schubbeanspruchung"_cp, "Stützenstegfeld mit Schub"_cp},
        {2, "Stützensteg mit Querdruckbeanspruchung"_cp, "Stützensteg mit Querdruck"_cp},
        {3, "Stützensteg mit Querzugbeanspruchung"_cp, "Stützensteg mit Querzug"_cp},
        {4, "Stützenflansch mit Biegung"_cp, "Stützenflansch mit Biegung"_cp},
        {5, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
        {6, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
        {7, "Trägerflansch und -steg mit Druckbeanspruchung"_cp, "Trägerflansch und -steg mit Druck"_cp},
        {8, "Trägersteg mit Zugbeanspruchung"_cp, "Trägersteg mit Zug"_cp},
        {9, "Blech mit Zug-, Druck- oder Schubbeanspruchung", "Blech mit Zug, Druck oder Schub"},
        {10, "Schrauben mit Zugbeanspruchung", "Schrauben mit Zug"},
        {11, "Schrauben mit Abscherbeanspruchung", "Schrauben mit Abscheren"},
        {12, "Blech mit Lochleibungsbeanspruchung", "Blech mit Lochleibung"},
        {15, "Stirnblech mit thermischer Trennschicht", "Stirnblech mit Trennschicht"},
        {19, "Schweißnaht"_cp, "Schweißnaht"_cp},
        {20, "Gevouteter Träger mit Druckbeanspruchung"_cp, "Gevouteter Träger mit Druck"_cp},
    };
    static char buffer[64];
    for (const Name& name : names) {
        if (name.number != number) continue;
        std::snprintf(buffer, sizeof buffer, "%s", short_form ? name.short_form : name.long_form);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "Grundkomponente %d", number);
    return buffer;
}

int Print_TStub_Length_Not_Determinable(FILE* stream) {
    if (stream == nullptr) return 0;
    return Write_OLI_Line(stream, "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n"_cp,
                          LinePrefixText, Get_Red_Colour_Code(), Get_Colour_Off_Code());
}

int Print_TStub_Resistance_Not_Determinable(FILE* stream) {
    if (stream == nullptr) return 0;
    return Write_OLI_Line(stream, "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n"_cp,
                          LinePrefixText, Get_Red_Colour_Code(), Get_Colour_Off_Code());
}
