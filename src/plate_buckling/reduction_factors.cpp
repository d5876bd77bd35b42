// Buckling reduction factors of EN 1993-1-5 (4.4, 4.5.3, 4.5.4, Table 5.1) with their protocol
// lines.  No state.
#include "plate_buckling/reduction_factors.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/formula_support.h"
#include "printlist/printlist.h"

double Calc_Relative_Slenderness(const ProfileRecord* stiffener, FILE* stream, int level, double t, double b,
                                 double b_eff, double f_y, double sigma_cr, double, double, int subscript_index,
                                 int faces) {
    if (sigma_cr < 0.001) return 0.0;
    bool with_profile = Is_Usable_Stiffener_Profile(stiffener);
    double beta_A = 1.0;
    if (with_profile) {
        double W = Calc_Stiffener_Width_at_Plate(stiffener, t);
        const double A_s = faces * stiffener->A;
        double gross = A_s + t * (b + W);
        if (gross > 0.001) beta_A = (A_s + t * (b_eff + W)) / gross;
    }
    double lambda = std::sqrt(std::max(0.0, beta_A * f_y / sigma_cr));
    if (stream != nullptr && level > 0) {
        const char* sub = subscript_index == 1 ? "c" : "p";
        Write_OLI_Line(stream, "%sbezogener Schlankheitsgrad ┼╬\\%s╬r = √(%s"_cp, LinePrefixText, sub, "");
        if (with_profile) Write_OLI_Line(stream, "╗╬\\A╬r%s"_cp, MultiplyDotText);
        Write_OLI_Line(stream, "f╬\\y╬r/╠╬\\cr,%s╬r) = %.3lf"_cp, sub, lambda);
        if (with_profile) Write_OLI_Line(stream, ",  ╗╬\\A╬r = A╬\\sl,eff╬r/A╬\\sl╬r = %.3lf"_cp, beta_A);
        Write_OLI_Line(stream, "\n");
    }
    return lambda;
}

double Calc_Plate_Reduction_Factor(int internal, FILE* stream, int level, double lambda_p, double psi) {
    if (lambda_p < 0.001) return 0.0;
    double limit, rho = 1.0;
    // Below ψ = -3, where Table 4.1 ends, 0.055(3+ψ) would turn negative and raise ρ above 1/λ_p;
    // the element is reduced as for ψ = -3, like its k_σ.
    const bool beyond_table = internal && psi < -3.0;
    if (beyond_table) psi = -3.0;
    if (internal) {
        double root = 0.085 - 0.055 * psi;
        limit = root > 0.001 ? 0.5 + std::sqrt(root) : 0.5;
        if (lambda_p > limit) rho = std::min(1.0, (lambda_p - 0.055 * (3.0 + psi)) / (lambda_p * lambda_p));
    } else {
        limit = 0.748;
        if (lambda_p > limit) rho = std::min(1.0, (lambda_p - 0.188) / (lambda_p * lambda_p));
    }
    if (stream != nullptr && level > 0) {
        Write_OLI_Line(stream, "%sAbminderungsfaktor ╦ = "_cp, LinePrefixText);
        if (lambda_p > limit) {
            if (internal)
                Write_OLI_Line(stream, "(┼╬\\p╬r−0.055%s(3+Ê))/┼╬\\p╬r² = %.3lf ¾ "_cp, MultiplyDotText, rho);
            else
                Write_OLI_Line(stream, "(┼╬\\p╬r−0.188)/┼╬\\p╬r² = %.3lf ¾ "_cp, rho);
        }
        Write_OLI_Line(stream, "1");
        if (internal)
            Write_OLI_Line(stream, "  für ┼╬\\p╬r %s 0.5 + √(0.085−0.055%sÊ) = %.3lf"_cp,
                           Get_Relation_Sign_LE(static_cast<float>(lambda_p), static_cast<float>(limit)),
                           MultiplyDotText, limit);
        else
            Write_OLI_Line(stream, "  für ┼╬\\p╬r %s 0.748"_cp,
                           Get_Relation_Sign_LE(static_cast<float>(lambda_p), 0.748f));
        Write_OLI_Line(stream, ",  Ê = %.3lf%s\n"_cp, psi, beyond_table ? " (Ê < -3: wie für Ê = -3)"_cp : "");
    }
    return rho;
}

double Calc_Shear_Reduction_Factor(const MaterialRecord* web_material, int support_stiffener, FILE* stream, int level,
                                   double lambda_w) {
    const double eta = Get_Shear_Buckling_Eta(web_material, web_material != nullptr ? web_material->f_y : 0.0);
    bool print = stream != nullptr && level > 0;
    const bool plastic = lambda_w < 0.83 / eta - 0.001;
    if (support_stiffener == 0 && !plastic) {
        if (print) {
            // the reason at every level: without it a 0 reads as a fault of the calculation
            Write_OLI_Line(stream, "%sAbminderungsfaktor ╝╬\\w╬r = 0 (keine Auflagersteife)"_cp, LinePrefixText);
            Write_OLI_Line(stream, "\n");
        }
        return 0.0;
    }
    double chi;
    if (print) Write_OLI_Line(stream, "%sAbminderungsfaktor ╝╬\\w╬r = "_cp, LinePrefixText);
    if (plastic) {
        chi = eta;
        if (print) Write_OLI_Line(stream, "%.3lf = ┴  für ┼╬\\w╬r < 0.83/┴ = %.3lf"_cp, eta, 0.83 / eta);
    } else if (lambda_w > 1.079 && support_stiffener == 1) {
        chi = 1.37 / (0.7 + lambda_w);
        if (print) {
            Write_OLI_Line(stream, "1.37/(0.7+┼╬\\w╬r) = %.3lf  für ┼╬\\w╬r ‗ 1.08"_cp, chi);
            if (level != 1) Write_OLI_Line(stream, " (starre Auflagersteife)");
        }
    } else {
        chi = 0.83 / lambda_w;
        if (print) {
            if (lambda_w > 1.079) {
                Write_OLI_Line(stream, "0.83/┼╬\\w╬r = %.3lf  für ┼╬\\w╬r ‗ 1.08"_cp, chi);
                if (level != 1) Write_OLI_Line(stream, " (verformbare Auflagersteife)");
            } else {
                Write_OLI_Line(stream, "0.83/┼╬\\w╬r = %.3lf  für 0.83/┴ = %.3lf ¾ ┼╬\\w╬r < 1.08"_cp, chi,
                               0.83 / eta);
            }
        }
    }
    if (print) Write_OLI_Line(stream, "\n");
    return chi;
}

double Calc_Column_Reduction_Factor(const PlateRecord* plate, const ProfileRecord* stiffener, FILE* stream,
                                    double lambda_c, int level, int faces) {
    if (lambda_c < 0.001) return 0.0;
    bool print = stream != nullptr && level > 0;
    if (lambda_c < 0.201) {
        if (print) Write_OLI_Line(stream, "%sAbminderungsfaktor ╝╬\\c╬r = 1  für ┼╬\\c╬r ¾ 0.2\n"_cp, LinePrefixText);
        return 1.0;
    }
    bool with_profile = plate != nullptr && Is_Usable_Stiffener_Profile(stiffener);
    double alpha = 0.21, alpha_0 = 0.21, e = 0.0, i = 0.0, I_sl = 0.0, A_sl = 0.0;
    const char* curve = "a";
    if (with_profile) {
        bool closed = Is_Closed_Stiffener_Type(stiffener) != 0;
        alpha_0 = closed ? 0.34 : 0.49;
        curve = closed ? "b" : "c";
        double t = plate->thickness;
        double strip = plate->width + Calc_Stiffener_Width_at_Plate(stiffener, t);
        A_sl = faces * stiffener->A + t * strip;
        Calc_Stiffener_Second_Moment(1, stiffener, &I_sl, strip, t, faces);
        double v = Calc_Stiffener_Attachment_Distance(stiffener);
        if (faces == 2) {
            // A pair on both faces: the centroids of stiffener, plate and column coincide.
            e = 0.0;
        } else if (std::fabs(A_sl) < 0.001) {
            e = t / 2.0;
        } else {
            double z = (stiffener->A * (t + v) + t * strip * t / 2.0) / A_sl;
            e = std::max(z - t / 2.0, t + v - z);
        }
        // 4.5.3(4): α_e = α + 0.09/(i/e); a column without a radius of gyration keeps α.
        i = A_sl > 0.001 && I_sl > 0.0 ? std::sqrt(I_sl / A_sl) : 0.0;
        alpha = i > 0.001 ? alpha_0 + 0.09 * e / i : alpha_0;
    }
    double phi = 0.5 * (1.0 + alpha * (lambda_c - 0.2) + lambda_c * lambda_c);
    double chi = std::min(1.0, 1.0 / (phi + std::sqrt(std::max(0.0, phi * phi - lambda_c * lambda_c))));
    if (print) {
        Write_OLI_Line(stream, "%sAbminderungsfaktor ╝╬\\c╬r"_cp, LinePrefixText);
        if (level == 1) {
            Write_OLI_Line(stream, " = %.3lf ¾ 1  für ┼╬\\c╬r > 0.2\n"_cp, chi);
        } else {
            Write_OLI_Line(stream, " = 1/(Ñ+√(Ñ²−┼╬\\c╬r²)) = %.3lf ¾ 1  für ┼╬\\c╬r > 0.2\n"_cp, chi);
            Write_OLI_Line(stream, "  mit Ñ = 0.5%s(1+║%s(┼╬\\c╬r−0.2)+┼╬\\c╬r²) = %.3lf"_cp, MultiplyDotText,
                           MultiplyDotText, phi);
            if (with_profile) {
                Write_OLI_Line(stream, ",  ║ = ║'+0.09/(i/e) = %.3lf,  ║' = %.2lf für Knicklinie '%s',\n"_cp, alpha,
                               alpha_0, curve);
                Write_OLI_Line(stream, "%s  e = %.1lf mm,  i = √(I╬\\sl╬r/A╬\\sl╬r) = %.1lf mm"_cp, LinePrefixText,
                               e, i);
                Write_OLI_Line(stream, ",  I╬\\sl╬r = %.1lf cm╬/4╬r, A╬\\sl╬r = %.1lf cm²\n"_cp, I_sl * 0.0001,
                               A_sl * 0.01);
            } else {
                Write_OLI_Line(stream, ",  ║ = %.2lf für Knicklinie '%s'\n"_cp, alpha, curve);
            }
        }
    }
    return chi;
}

double Calc_Final_Reduction_Factor(const PlateRecord* plate, const ProfileRecord* stiffener, FILE* stream,
                                   double lambda_c, double sigma_1, double sigma_2, double sigma_sl,
                                   double sigma_cr_p, double rho, int level, const char* subscript, int switch_1,
                                   int switch_2, double* xi, int faces) {
    if (xi != nullptr) *xi = 0.0;
    if (rho <= 0.001) return rho;
    if (subscript == nullptr) subscript = "";
    bool print = stream != nullptr && level > 0;
    double sigma_cr_c =
        Calc_Column_Critical_Stress(plate, stiffener, stream, sigma_1, sigma_2, sigma_sl, level, switch_1, switch_2,
                                    faces);
    // A column whose critical stress cannot be found (0) leaves ρ; a real one of 1 N/mm² or less
    // is a very slender column (t/a <= 0.0023 unstiffened), whose χ_c applies all the more.
    if (sigma_cr_c <= 0.001) {
        if (stream != nullptr && level > 1) Write_OLI_Line(stream, "%skeine weitere Abminderung\n", LinePrefixText);
        return rho;
    }
    if (lambda_c <= 0.001) {
        if (print)
            Write_OLI_Line(stream, "%s┼╬\\%s╬r ¾ 0: Abminderungsfaktor ╦╬\\%s╬r = 0 %s\n"_cp, LinePrefixText, subscript,
                           subscript, Get_Verdict_Failed_Marks());
        return 0.0;
    }
    double chi_c = Calc_Column_Reduction_Factor(plate, stiffener, stream, lambda_c, level, faces);
    double q = sigma_cr_p / sigma_cr_c;
    double x, rho_c;
    if (q < 1.0) {
        x = 0.0;
        rho_c = chi_c;
    } else if (q > 2.0) {
        x = 1.0;
        rho_c = rho;
    } else {
        x = q - 1.0;
        rho_c = chi_c + x * (2.0 - x) * (rho - chi_c);
    }
    if (xi != nullptr) *xi = x;
    if (print) {
        // EN 1993-1-5 4.5.4(1): ρ_c = (ρ - χ_c) ξ (2 - ξ) + χ_c, the plate's ρ on the right.
        const bool indexed = subscript[0] != '\0';
        Write_OLI_Line(stream, "%sendgültiger Abminderungsfaktor ╦╬\\c%s%s╬r = (╦"_cp, LinePrefixText,
                       indexed ? "," : "", subscript);
        if (indexed) Write_OLI_Line(stream, "╬\\%s╬r"_cp, subscript);
        Write_OLI_Line(stream, "−╝╬\\c╬r)%sÐ%s(2−Ð) + ╝╬\\c╬r = %.3lf"_cp, MultiplyDotText, MultiplyDotText, rho_c);
        Write_OLI_Line(stream, "  mit  Ð"_cp);
        if (level == 1) {
            Write_OLI_Line(stream, " = %.3lf", x);
        } else {
            Write_OLI_Line(stream, " = ╠╬\\cr,p╬r/╠╬\\cr,c╬r−1 = %.3lf"_cp, q - 1.0);
            if (q < 1.0) Write_OLI_Line(stream, " < 0  ê  Ð = 0"_cp);
            if (q > 2.0) Write_OLI_Line(stream, " > 1  ê  Ð = 1"_cp);
        }
        Write_OLI_Line(stream, "\n");
    }
    return rho_c;
}
