// Classification of plate parts (EN 1993-1-1 Table 5.2, EN 1993-1-5 4.4(3)) and of the girder
// profile for the plate-buckling check, with their protocol lines.  No state.
#include "plate_buckling/buckling_classification.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

namespace {

enum { KIND_OUTSTAND = 0, KIND_INTERNAL = 1, KIND_TUBE = 2 };

// k_σ of an outstand whose supported edge is the more compressed one (tip less compressed or in
// tension), EN 1993-1-5 Table 4.2, from its compressed share u (ψ = 1 - 1/u for u < 1); a
// wholly compressed outstand (u = 1, ψ unknown) takes the uniform value 0.43.
double Outstand_K_Sigma(double u) {
    if (u >= 1.0) return 0.43;
    double psi = 1.0 - 1.0 / u;
    if (psi <= -1.0) return 23.8;
    return 1.7 - 5.0 * psi + 17.1 * psi * psi;
}

// Class-3 limit of an internal part, per ε (EN 1993-1-1 Table 5.2): 42/(0.67 + 0.33 ψ) for
// ψ > -1, 62 (1 - ψ)(-ψ)^½ for ψ <= -1.  (126/(2 + ψ) is not the same: up to 2 % higher near
// ψ = -1.)  A share within 0.001 of 1 says only "wholly compressed": it is taken as uniform
// compression (ψ = 1, 42); a share above carries ψ = 1 - 1/u.
double Internal_Class_3_Limit(double u) {
    if (u > 0.999 && u <= 1.001) return 42.0;
    double psi = 1.0 - 1.0 / u;
    if (psi < -0.999) return 62.0 * (1.0 - psi) * std::sqrt(-psi);
    return 42.0 / (0.67 + 0.33 * psi);
}

// The c/t limits of classes 1, 2 and 3 of a plate part of the kind with the compressed share u
// (already swapped; an outstand wholly compressed takes u = 1) after EN 1993-1-1 Table 5.2, the
// class-3 limit of an internal part raised by (f_y/(γM0 σ_com,Ed))^½ (EN 1993-1-5 4.4(3)).
// false for an unknown kind.
bool Part_Limits(int kind, int swap, double u, double eps, double f_y, double sigma_com_Ed, double gamma_M0,
                 double limit[3]) {
    switch (kind) {
    case KIND_INTERNAL:
        if (u > 0.999) {
            limit[0] = 33.0 * eps;
            limit[1] = 38.0 * eps;
        } else if (u > 0.5) {
            limit[0] = 396.0 * eps / (13.0 * u - 1.0);
            limit[1] = 456.0 * eps / (13.0 * u - 1.0);
        } else {
            limit[0] = 36.0 * eps / u;
            limit[1] = 41.5 * eps / u;
        }
        limit[2] = Internal_Class_3_Limit(u) * eps;
        if (sigma_com_Ed > 0.001 && gamma_M0 > 0.001) {
            limit[2] *= std::sqrt(f_y / (gamma_M0 * sigma_com_Ed));
        }
        return true;
    case KIND_OUTSTAND: {
        // Tip in compression (no swap): the limits of uniform compression, which are the
        // smallest; tip less compressed (swap): 9ε/(u u^½), 10ε/(u u^½), 21ε k_σ^½.
        double root = swap ? u * std::sqrt(u) : 1.0;
        limit[0] = 9.0 * eps / root;
        limit[1] = 10.0 * eps / root;
        limit[2] = swap ? 21.0 * eps * std::sqrt(Outstand_K_Sigma(u)) : 13.770620901034201 * eps;
        return true;
    }
    case KIND_TUBE:
        limit[0] = 50.0 * eps * eps;
        limit[1] = 70.0 * eps * eps;
        limit[2] = 90.0 * eps * eps;
        return true;
    default:
        return false;
    }
}

// The class-3 formula that Part_Limits applies, in print-list mark-up, and the values that enter
// it (ψ, k_σ, σ_com,Ed; empty when none).
void Class_3_Formula(int kind, int swap, double u, double sigma_com_Ed, double gamma_M0, std::string* formula,
                     std::string* values) {
    char text[96];
    formula->clear();
    values->clear();
    auto add_value = [&](const char* what) {
        if (!values->empty()) *values += ", ";
        *values += what;
    };
    if (kind == KIND_INTERNAL) {
        const double psi = u > 0.999 && u <= 1.001 ? 1.0 : 1.0 - 1.0 / u;
        if (std::fabs(psi - 1.0) < 0.0005) {
            *formula = "42¥"_cp;
        } else {
            *formula = psi < -0.999 ? "62¥(1−Ê)√(−Ê)"_cp : "42¥/(0.67+0.33Ê)"_cp;
            std::snprintf(text, sizeof text, "Ê = %.2lf"_cp, psi);
            add_value(text);
        }
        if (sigma_com_Ed > 0.001 && gamma_M0 > 0.001) {
            *formula += "╬/.╬r√(f╬\\y╬r/(└╬\\M0╬r╬/.╬r╠╬\\com,Ed╬r))"_cp;
            std::snprintf(text, sizeof text, "╠╬\\com,Ed╬r = %.1lf N/mm²"_cp, sigma_com_Ed);
            add_value(text);
        }
    } else if (kind == KIND_OUTSTAND) {
        if (swap) {
            *formula = "21¥√k╬\\╠╬r"_cp;
            std::snprintf(text, sizeof text, "k╬\\╠╬r = %.2lf"_cp, Outstand_K_Sigma(u));
            add_value(text);
        } else {
            *formula = "21¥╬/.╬r√0.43"_cp;
        }
    } else {
        *formula = "90¥²"_cp;
    }
}

void Write_Label(FILE* stream, const char* label) {
    Write_OLI_Line(stream, "%s", LinePrefixText);
    if (label[0] != '\0') Write_OLI_Line(stream, "%s: ", label);
}

// Stress at depth z below the top edge, compression positive.
struct SectionStress {
    double N_A, M_I, z_c;
    double At(double z) const { return N_A + M_I * (z - z_c); }
};

// Share of a flange in compression from its stress.
double Flange_Share(double sigma) { return sigma > 0.001 ? 1e20 : sigma < -0.001 ? -1e20 : 0.0; }

// Classify_Plate_Part_For_Buckling with the compressed share of the limits of classes 1 and 2
// (alpha_12, plastic) apart from that of class 3 (alpha, elastic).
int Classify_Part(int swap, int kind, FILE* stream, double c_t, double f_y, double alpha, double alpha_12,
                  double sigma_com_Ed, double gamma_M0, int level, const char* label) {
    double eps = Calc_Epsilon_Factor(f_y, 0.0, nullptr);
    if (eps <= 0.0 || c_t / eps < 0.001) return 0;
    if (label == nullptr) label = "";
    bool print = stream != nullptr && level > 0;
    double u = swap ? 1.0 - alpha : alpha;
    if (u < 0.001) {
        if (print) {
            Write_Label(stream, label);
            Write_OLI_Line(stream, "Zugblech\n");
        }
        return 1;
    }
    if (u > 0.999 && kind != KIND_INTERNAL) u = 1.0;
    double limit[3];
    if (!Part_Limits(kind, swap, u, eps, f_y, sigma_com_Ed, gamma_M0, limit)) {
        if (print) {
            Write_Label(stream, label);
            Write_OLI_Line(stream, "Querschnittsklasse nicht ermittelbar %s\n", Get_Verdict_Failed_Marks());
        }
        return 0;
    }
    // A plastic share apart from the elastic one gives the limits of classes 1 and 2 (a web
    // wholly in tension under the plastic distribution: no limit, held at 0.001).
    double u_12 = swap ? 1.0 - alpha_12 : alpha_12;
    const bool plastic = std::fabs(u_12 - u) > 0.0005 && u_12 < 1.001 && !(u_12 > 0.999 && u > 0.999);
    if (plastic) {
        u_12 = std::max(u_12, 0.001);
        double limit_12[3];
        Part_Limits(kind, swap, u_12, eps, f_y, sigma_com_Ed, gamma_M0, limit_12);
        limit[0] = limit_12[0];
        limit[1] = limit_12[1];
    }
    // The limits are widened by the tolerance 0.001.  The classes nest: a part beyond the class-3
    // limit of its elastic stresses buckles before it yields, whatever the plastic distribution's
    // limits of classes 1 and 2 allow (they can lie above it where the plastic axis leaves the part
    // in tension while the elastic stresses compress it, e.g. a slender web under N with a small
    // moment).
    const bool within_3 = c_t <= limit[2] + 0.001;
    int cls = !within_3 ? 4 : c_t <= limit[0] + 0.001 ? 1 : c_t <= limit[1] + 0.001 ? 2 : 3;
    if (print) {
        double lower = cls == 1 ? 0.0 : limit[cls - 2];
        double upper = cls == 4 ? c_t : limit[cls - 1];
        Write_Label(stream, label);
        Write_OLI_Line(stream, "Querschnittsklasse %d für"_cp, cls);
        if (plastic) {
            // α of the plastic distribution for classes 1 and 2, ψ of the elastic one for class 3.
            Write_OLI_Line(stream, " ║ = %.3lf (plastisch)"_cp, u_12);
            if (cls >= 3) Write_OLI_Line(stream, ", Ê = %.2lf (elastisch)"_cp, u > 1.001 || u < 0.999 ? 1.0 - 1.0 / u : 1.0);
            Write_OLI_Line(stream, " und");
        } else if (u < 0.999) {
            Write_OLI_Line(stream, " ║ = %.3lf und"_cp, u);
        }
        if (lower > 0.001) Write_OLI_Line(stream, " %.2lf <", lower);
        Write_OLI_Line(stream, " c/t = %.2lf", c_t);
        // A part wholly in tension under the plastic distribution has no limit of class 1.
        const bool unbounded = cls == 1 && plastic && u_12 <= 0.001;
        if (std::fabs(c_t - upper) > 0.001 && !unbounded) {
            Write_OLI_Line(stream, " < %.2lf", upper);
            if (cls == 3 && kind != KIND_OUTSTAND && sigma_com_Ed > 0.001)
                Write_OLI_Line(stream, " (╠╬\\com,Ed╬r = %.1lf N/mm²)"_cp, sigma_com_Ed);
        }
        if (level != 1 && (kind == KIND_INTERNAL || kind == KIND_OUTSTAND))
            Write_OLI_Line(stream, " (%s gestützt)"_cp, kind == KIND_INTERNAL ? "beidseitig" : "einseitig");
        Write_OLI_Line(stream, "\n");
    }
    return cls;
}

}  // namespace

int Classify_Plate_Part_For_Buckling(int swap, int kind, FILE* stream, double c_t, double f_y, double alpha,
                                     double sigma_com_Ed, double gamma_M0, int level, const char* label) {
    return Classify_Part(swap, kind, stream, c_t, f_y, alpha, alpha, sigma_com_Ed, gamma_M0, level, label);
}

double Get_Plate_Part_Class_3_Limit(int swap, int kind, double f_y, double alpha, double sigma_com_Ed, double gamma_M0,
                                   std::string* formula, std::string* values) {
    if (formula != nullptr) formula->clear();
    if (values != nullptr) values->clear();
    const double eps = Calc_Epsilon_Factor(f_y, 0.0, nullptr);
    if (eps <= 0.0) return 0.0;
    double u = swap ? 1.0 - alpha : alpha;
    if (u < 0.001) return 0.0;
    if (u > 0.999 && kind != KIND_INTERNAL) u = 1.0;
    double limit[3];
    if (!Part_Limits(kind, swap, u, eps, f_y, sigma_com_Ed, gamma_M0, limit)) return 0.0;
    std::string f, v;
    Class_3_Formula(kind, swap, u, sigma_com_Ed, gamma_M0, &f, &v);
    if (formula != nullptr) *formula = f;
    if (values != nullptr) *values = v;
    return limit[2];
}

int Classify_Panel_Plate(const PlateRecord* plate, int swap, int kind, double alpha, double sigma_com_Ed,
                         double gamma_M0, FILE* stream, int level, double plastic_alpha) {
    if (plate == nullptr || plate->thickness < 0.001) return 0;
    return Classify_Part(swap, kind, stream, plate->width / plate->thickness, plate->material.f_y, alpha,
                         plastic_alpha < 0.0 ? alpha : std::min(plastic_alpha, 1.0), sigma_com_Ed, gamma_M0, level,
                         "");
}

int Classify_Section_For_Buckling(const ProfileRecord* profile, double N, double M_y, double M_z,
                                  int without_stress_raise, double gamma_M0, int* part_class_1, int* part_class_2,
                                  int* part_class_3, FILE* stream, int level, const char* label) {
    int dummy[3];
    if (part_class_1 == nullptr) part_class_1 = &dummy[0];
    if (part_class_2 == nullptr) part_class_2 = &dummy[1];
    if (part_class_3 == nullptr) part_class_3 = &dummy[2];
    *part_class_1 = *part_class_2 = *part_class_3 = 0;
    if (profile == nullptr) return 0;
    if (label == nullptr) label = "";
    bool detailed = stream != nullptr && level >= 2;
    bool print = stream != nullptr && level >= 1;
    const ProfileRecord& p = *profile;
    double f_y = p.material.f_y;
    double eps = Calc_Epsilon_Factor(f_y, 0.0, nullptr);
    // Each plate of a welded girder is classified with ε of its own thickness (EN 1993-1-1 3.2.1,
    // Table 5.2); where they differ, each part's line names its ε.
    const double f_web = Get_Profile_Plate_Yield_Strength(&p, p.t_w);
    const double f_top = p.t_fo > 0.001 ? Get_Profile_Plate_Yield_Strength(&p, p.t_fo) : f_web;
    const double f_bottom = p.t_fu > 0.001 ? Get_Profile_Plate_Yield_Strength(&p, p.t_fu) : f_web;
    const bool own = std::fabs(f_top - f_web) > 0.001 || std::fabs(f_bottom - f_web) > 0.001;
    auto part_label = [own](const char* name, double f) {
        if (!own) return std::string(name);
        char text[80];
        std::snprintf(text, sizeof text, "%s%s¥ = %.2lf"_cp, name, name[0] != '\0' ? ", " : "",
                      Calc_Epsilon_Factor(f, 0.0, nullptr));
        return std::string(text);
    };
    int type = p.type;
    bool bar = type == PROFILE_FLAT_BAR || type == PROFILE_ROUND_BAR;

    if (std::fabs(M_z) > 0.001 || bar) {
        // Case A: biaxial bending and bars, with fixed compressed shares.
        double alpha = 0.0;
        int swap = 0;
        bool has_N = std::fabs(N) >= 0.1, has_My = std::fabs(M_y) >= 0.1, has_Mz = std::fabs(M_z) >= 0.1;
        if (has_N && N > 0.001) {
            // Compression with or without bending: without a stress distribution the parts are
            // taken wholly in uniform compression (bending alone would leave half in tension).
            alpha = 1e20;
        } else if (has_My) {
            alpha = 0.5;
            swap = !has_Mz && M_y < -0.001;
        } else if (has_Mz) {
            alpha = 0.5;
            swap = M_z > 0.001;
        }
        bool indented = type != PROFILE_FLAT_BAR && type != PROFILE_ROUND_BAR && type != PROFILE_TUBE;
        if (detailed) {
            if (own)
                Write_OLI_Line(stream, "%sQuerschnittsklasse%s: "_cp, LinePrefixText, label);
            else
                Write_OLI_Line(stream, "%sQuerschnittsklasse%s (¥ = %.2lf): "_cp, LinePrefixText, label, eps);
            if (indented) {
                Write_OLI_Line(stream, "\n");
                Set_OLI_Left_Indent(Get_OLI_Left_Indent() + 0.3);
            }
        }
        int part_1 = 0, part_2 = 0;
        double c_w = p.t_w > 0.001 ? p.d_w / p.t_w : 0.0;
        double c_f = p.t_fo > 0.001 ? p.c_fo / p.t_fo : 0.0;
        switch (type) {
        case PROFILE_RHS:
        case PROFILE_BOX:
            // Flanges between two webs are internal parts.
            part_1 = Classify_Plate_Part_For_Buckling(0, KIND_INTERNAL, stream, c_f, f_top, alpha, 0, gamma_M0, level,
                                                      part_label("", f_top).c_str());
            part_2 = Classify_Plate_Part_For_Buckling(swap, KIND_INTERNAL, stream, c_w, f_web, alpha, 0, gamma_M0, level,
                                                      part_label("", f_web).c_str());
            break;
        case PROFILE_I:
        case PROFILE_H:
        case PROFILE_DIL:
        case PROFILE_S:
        case PROFILE_W:
        case PROFILE_Z:
        case PROFILE_C:
        case PROFILE_U:
        case PROFILE_T:
        case PROFILE_HALF_I:
            // c_fo is the flange outstand of these shapes: an outstand, taken in uniform
            // compression (its smallest limits).
            part_1 = Classify_Plate_Part_For_Buckling(0, KIND_OUTSTAND, stream, c_f, f_top, alpha, 0, gamma_M0, level,
                                                      part_label("", f_top).c_str());
            part_2 = Classify_Plate_Part_For_Buckling(swap, KIND_INTERNAL, stream, c_w, f_web, alpha, 0, gamma_M0, level,
                                                      part_label("", f_web).c_str());
            break;
        case PROFILE_ANGLE:
            part_1 = Classify_Plate_Part_For_Buckling(0, KIND_OUTSTAND, stream, c_w, f_y, alpha, 0, gamma_M0, level, "");
            part_2 = Classify_Plate_Part_For_Buckling(swap, KIND_OUTSTAND, stream, c_f, f_y, alpha, 0, gamma_M0, level,
                                                      "");
            break;
        case PROFILE_FLAT_BAR:
            part_2 = Classify_Plate_Part_For_Buckling(swap, KIND_INTERNAL, stream, p.t_w > 0.001 ? p.h / p.t_w : 0.0,
                                                      f_y, alpha, 0, gamma_M0, level, "");
            break;
        case PROFILE_TUBE:
            part_2 = Classify_Plate_Part_For_Buckling(0, KIND_INTERNAL, stream, c_w, f_y, alpha, 0, gamma_M0, level, "");
            break;
        case PROFILE_ROUND_BAR:
            part_2 = 1;
            break;
        default:
            break;
        }
        int cls = std::max(std::max(part_1, part_2), 0);
        if (indented && print) Write_OLI_Line(stream, "%sGesamt: Querschnittsklasse %d\n", LinePrefixText, cls);
        *part_class_1 = part_1;
        *part_class_3 = part_2;
        if (detailed && indented) Set_OLI_Left_Indent(Get_OLI_Left_Indent() - 0.3);
        return cls;
    }

    if (detailed) {
        if (own)
            Write_OLI_Line(stream, "%sQuerschnittsklasse%s, ¥ = √(235/f╬\\y╬r) je Blech nach seiner Dicke: \n"_cp,
                           LinePrefixText, label);
        else
            Write_OLI_Line(stream, "%sQuerschnittsklasse%s für ¥ = √(235/f╬\\y╬r) = %.2lf: \n"_cp, LinePrefixText,
                           label, eps);
        Set_OLI_Left_Indent(Get_OLI_Left_Indent() + 0.3);
    }
    int cls = 0;
    if (p.A <= 0.001 || p.I_y <= 0.001) {
        // No stresses without section values.
        if (stream != nullptr)
            Write_OLI_Line(stream, "%sQuerschnittsklasse nicht ermittelbar %s\n", LinePrefixText,
                           Get_Verdict_Failed_Marks());
    } else if (type == PROFILE_TUBE) {
        // Case B: round tube; a compressed tube is classified wholly compressed by d/t.
        SectionStress s{N / p.A, M_y / p.I_y, p.z_s};
        if (s.At(p.h) > 0.001 || s.At(0.0) > 0.001) {
            cls = Classify_Plate_Part_For_Buckling(0, KIND_TUBE, stream, p.t_w > 0.001 ? p.h / p.t_w : 0.0, f_y, 1.0,
                                                   0, 0, level, "Runder Hohlquerschnitt");
            if (cls > 0 && print)
                Write_OLI_Line(stream, "%sQuerschnittsklasse%s %d\n", LinePrefixText, detailed ? " des Profils:" : "",
                               cls);
        } else {
            cls = -1;
        }
    } else {
        // Case C: N and M_y.
        SectionStress s{N / p.A, M_y / p.I_y, p.z_s};
        double r_o = 0.0, r_u = 0.0;
        Get_Profile_Junction_Fillets(profile, &r_o, &r_u, nullptr, nullptr);
        double sigma_o = p.t_fo > 0.001 && p.b_fo > 0.001 ? s.At(p.t_fo / 2.0) : 0.0;
        double sigma_u = p.t_fu > 0.001 && p.b_fu > 0.001 ? s.At(p.h - p.t_fu / 2.0) : 0.0;
        double sigma_w1 = s.At(p.t_fo + r_o), sigma_w2 = s.At(p.h - r_u - p.t_fu);
        double sigma_w = std::max(sigma_w1, sigma_w2);
        double web_share;
        if (std::fabs(sigma_w1 - sigma_w2) < 0.001)
            web_share = Flange_Share(sigma_w1);
        else if (sigma_w1 > sigma_w2)
            web_share = sigma_w1 / (sigma_w1 - sigma_w2);
        else
            web_share = sigma_w2 / (sigma_w2 - sigma_w1);
        if (std::fabs(sigma_o) < 0.001 && std::fabs(sigma_u) < 0.001 && std::fabs(sigma_w) < 0.001) {
            cls = 1;
            *part_class_3 = 1;
            if (print) Write_OLI_Line(stream, "%sGesamt: Querschnittsklasse %d\n", LinePrefixText, cls);
        } else {
            bool raise = !without_stress_raise;
            int top = Classify_Plate_Part_For_Buckling(0, KIND_OUTSTAND, stream, p.t_fo > 0.001 ? p.c_fo / p.t_fo : 0.0,
                                                       f_top, Flange_Share(sigma_o), raise ? sigma_o : 0.0, gamma_M0,
                                                       level, part_label("Flansch oben", f_top).c_str());
            int bottom = Classify_Plate_Part_For_Buckling(0, KIND_OUTSTAND, stream,
                                                          p.t_fu > 0.001 ? p.c_fu / p.t_fu : 0.0, f_bottom,
                                                          Flange_Share(sigma_u), raise ? sigma_u : 0.0, gamma_M0,
                                                          level, part_label("Flansch unten", f_bottom).c_str());
            // Classes 1 and 2 take α of the plastic distribution (EN 1993-1-1 Table 5.2), class 3
            // ψ of the elastic one.
            double web_share_plastic = web_share;
            if (std::fabs(sigma_w1 - sigma_w2) >= 0.001 && p.t_w > 0.001 && p.d_w > 0.001 && f_web > 0.001)
                web_share_plastic = Calc_Plastic_Web_Share(&p, N, p.material.f_y > 0.001 ? p.material.f_y : f_web,
                                                           sigma_w1 > sigma_w2 ? 1 : 0, r_o, r_u);
            if (web_share_plastic < 0.0) web_share_plastic = web_share;
            int web = Classify_Part(0, KIND_INTERNAL, stream, p.t_w > 0.001 ? p.d_w / p.t_w : 0.0, f_web, web_share,
                                    web_share_plastic, raise ? sigma_w : 0.0, gamma_M0, level,
                                    part_label("Steg", f_web).c_str());
            cls = std::max(top, std::max(bottom, web));
            if (cls > 0 && print) Write_OLI_Line(stream, "%sGesamt: Querschnittsklasse %d\n", LinePrefixText, cls);
            *part_class_1 = top;
            *part_class_2 = bottom;
            *part_class_3 = web;
        }
    }
    if (detailed) Set_OLI_Left_Indent(Get_OLI_Left_Indent() - 0.3);
    return cls;
}
