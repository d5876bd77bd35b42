// Directional and simplified verification of one weld (EN 1993-1-8 4.5.3.2, 4.5.3.3) and of a
// full-penetration butt weld (4.7.1), with the utilisation rule shared by the weld checks.
// No state of its own.
#include "welds/weld_verification.h"

#include <cmath>
#include <cstdarg>

#include "platform/platform.h"
#include "base/base.h"
#include "printlist/printlist.h"
#include "welds/weld_forces.h"
#include "welds/weld_internal.h"
#include "welds/weld_strengths.h"

namespace {

const double kTolerance = 0.001;

// Text of a comparison "design  sign  resistance  ->  " built from a format with two values.
struct Comparison {
    char text[300];
};

Comparison Compare(const char* format, double design, double resistance, double scale) {
    Comparison c;
    std::snprintf(c.text, sizeof c.text, format, design * scale, Get_Relation_Sign_LE(design, resistance),
                  resistance * scale);
    return c;
}

const char* const kForceComparison = "F╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m  ê  "_cp;

// The checks as the end result names the one that governs.
const char* const kSimplifiedCheck =
    "vereinfachtes Verfahren: F╬\\w,Ed╬r gegen F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra (EN 1993-1-8 4.5.3.3)"_cp;
const char* const kDirectionalCheck1 =
    "richtungsbezogenes Verfahren: ╠╬\\1,w,Ed╬r gegen f╬\\u╬r/(╗╬\\w╬r╬/.╬r└╬\\M2╬r) (EN 1993-1-8 4.5.3.2(6))"_cp;
const char* const kDirectionalCheck2 =
    "richtungsbezogenes Verfahren: |╠╬\\s╬r| gegen 0.9╬/.╬rf╬\\u╬r/└╬\\M2╬r (EN 1993-1-8 4.5.3.2(6))"_cp;
const char* const kButtCheck = "durchgeschweißte Stumpfnaht: F╬\\w,Ed╬r gegen F╬\\w,Rd╬r (EN 1993-1-8 4.7.1)"_cp;

// The index of a utilisation: the caller's label, else the check's own (U_1, U_2 of the two
// conditions of the directional method, U_w of a weld's force per length).
const char* Index_Or(const char* label, const char* own) { return label != nullptr && label[0] != '\0' ? label : own; }

void Write_Error(FILE* stream, const char* what) {
    Write_OLI_Line(stream, "%s╬HFehler╬r: %s < 0 %s\n"_cp, LinePrefixText, what, Get_Verdict_Failed_Marks());
}

// A strength of 0: the check is not carried out; under load that is an error, never a pass.
int Write_Not_Carried_Out(FILE* stream, const char* what, double design) {
    Write_OLI_Line(stream, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n"_cp, LinePrefixText, what,
                   Get_Verdict_Warning_Marks());
    return design > kTolerance ? 1 : 0;
}

int Verify_Simplified(WeldCheckRecord& r, FILE* stream, int level, const char* label) {
    if (r.check_mode && Calc_Weld_Resultant_Force(&r, stream, level) != 0) {
        r.u_max = 1000.0;
        return 1;
    }
    const WeldMaterialBasis b = Weld_Weaker_Plate(r);
    if (!Weld_Strength_Determinable(b.f_u, b.beta_w, Weld_Gamma_M2(r), true)) {
        Write_Weld_Strength_Not_Determinable(stream, b.f_u, b.beta_w, Weld_Gamma_M2(r));
        return 1;
    }
    Calc_Fillet_Weld_Record_Fwrd(&r, stream, level);  // a negative F_w,Rd is reported below
    if (!r.check_mode) {
        if (stream != nullptr && level <= 0)
            Write_OLI_Line(stream, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n"_cp, LinePrefixText,
                           r.f_w_rd * 0.001);
        return r.f_w_rd < -kTolerance ? 1 : 0;
    }
    if (r.f_w_ed < -kTolerance) {
        Write_Error(stream, "F╬\\w,Ed╬r"_cp);
        return 1;
    }
    if (r.f_w_rd < -kTolerance) {
        Write_Error(stream, "F╬\\w,Rd╬r"_cp);
        return 1;
    }
    if (r.f_w_rd < kTolerance) return Write_Not_Carried_Out(stream, "F╬\\w,Rd╬r"_cp, r.f_w_ed);
    Comparison c = Compare(kForceComparison, r.f_w_ed, r.f_w_rd, 0.001);
    Write_Weld_Utilisation(r, r.f_w_ed, r.f_w_rd, stream, level, Index_Or(label, "w"), c.text, kSimplifiedCheck);
    return 0;
}

int Verify_Directional(WeldCheckRecord& r, FILE* stream, int level, const char* label) {
    const WeldMaterialBasis b = Weld_Weaker_Plate(r);
    const double gamma_M2 = Weld_Gamma_M2(r);
    if (r.check_mode) {
        if (r.input_mode != WELD_INPUT_STRESSES && Calc_Weld_Area_Stresses(&r, stream, level) != 0) {
            r.sigma_1_w_ed = 0.0;
            r.u_max = 1000.0;
            return 1;
        }
        r.sigma_1_w_ed = std::sqrt(r.sigma_s * r.sigma_s + 3.0 * (r.tau_s * r.tau_s + r.tau_p * r.tau_p));
    }
    if (!Weld_Strength_Determinable(b.f_u, b.beta_w, gamma_M2, true)) {
        Write_Weld_Strength_Not_Determinable(stream, b.f_u, b.beta_w, gamma_M2);
        return 1;
    }
    const bool printing = stream != nullptr;
    int error = 0;
    if (printing && level >= 2) {
        Write_OLI_Line(stream, "%sBedingung 1:\n", LinePrefixText);
        if (r.check_mode)
            Write_OLI_Line(stream, "%s╠╬\\1,w,Ed╬r = √(╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²)) = %.1lf N/mm²\n"_cp,
                           LinePrefixText, "s", MultiplyDotText, "s", "p", r.sigma_1_w_ed);
    }
    // Condition 1: f_1w,d = f_u / (beta_w gamma_M2).
    r.f_1wd = b.f_u / (gamma_M2 * b.beta_w);
    if (printing && level >= 1) {
        Write_OLI_Line(stream, "%sTragfähigkeit einer Kehlnaht (Bed.1):  "_cp, LinePrefixText);
        Write_OLI_Line(stream, "f╬\\1w,d╬r = f╬\\u%s╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp, "", MultiplyDotText, r.f_1wd);
        if (level != 1) {
            Write_OLI_Line(stream, ",  f╬\\u╬r = %.1lf N/mm²"_cp, b.f_u);
            Write_OLI_Line(stream, ",  ╗╬\\w╬r = %.2lf"_cp, b.beta_w);
        }
        Write_OLI_Line(stream, "\n");
    }
    if (r.check_mode) {
        if (r.f_1wd < -kTolerance) {
            Write_Error(stream, "f╬\\1w,d╬r"_cp);
            error = 1;
        } else if (r.f_1wd < kTolerance) {
            error |= Write_Not_Carried_Out(stream, "f╬\\1w,d╬r"_cp, r.sigma_1_w_ed);
        } else {
            // Below the detailed list the line says what σ_1,w,Ed is, in the short list with its stresses.
            char lead[200] = "";
            if (level <= 0)
                std::snprintf(lead, sizeof lead, "√(╠╬\\s╬r² + 3%s(Í╬\\s╬r² + Í╬\\p╬r²)) = √(%.1lf² + 3%s(%.1lf² + %.1lf²)) = "_cp,
                              MultiplyDotText, r.sigma_s, MultiplyDotText, r.tau_s, r.tau_p);
            else if (level == 1)
                std::snprintf(lead, sizeof lead, "√(╠╬\\s╬r² + 3%s(Í╬\\s╬r² + Í╬\\p╬r²)) = "_cp, MultiplyDotText);
            char format[300];
            std::snprintf(format, sizeof format, "╠╬\\1,w,Ed╬r = %s%%.1lf N/mm²  %%s  f╬\\1w,d╬r = %%.1lf N/mm²  ê  "_cp, lead);
            Comparison c = Compare(format, r.sigma_1_w_ed, r.f_1wd, 1.0);
            Write_Weld_Utilisation(r, r.sigma_1_w_ed, r.f_1wd, stream, level, Index_Or(label, "1"), c.text,
                                   kDirectionalCheck1);
        }
    }
    // Condition 2: |sigma_perp| <= 0.9 f_u / gamma_M2.
    r.sigma_2_w_ed = std::fabs(r.sigma_s);
    if (r.check_mode && r.sigma_2_w_ed <= kTolerance) return error;
    if (printing && level >= 2) {
        Write_OLI_Line(stream, "%sBedingung 2:\n", LinePrefixText);
        if (r.check_mode)
            Write_OLI_Line(stream, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.1lf N/mm²\n"_cp, LinePrefixText, "s", r.sigma_2_w_ed);
    }
    r.f_2wd = b.f_u * 0.9 / gamma_M2;
    if (printing && level >= 1) {
        Write_OLI_Line(stream, "%sTragfähigkeit einer Kehlnaht (Bed.2):  "_cp, LinePrefixText);
        Write_OLI_Line(stream, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.1lf N/mm²"_cp, MultiplyDotText, r.f_2wd);
        if (level != 1) Write_OLI_Line(stream, ",  f╬\\u╬r = %.1lf N/mm²"_cp, b.f_u);
        Write_OLI_Line(stream, "\n");
    }
    if (r.check_mode) {
        int error_2 = 0;
        if (r.sigma_2_w_ed < -kTolerance) {
            Write_Error(stream, "╠╬\\2,w,Ed╬r"_cp);
            error_2 = 1;
        } else if (r.f_2wd < -kTolerance) {
            Write_Error(stream, "f╬\\2w,d╬r"_cp);
            error_2 = 1;
        } else if (r.f_2wd < kTolerance) {
            error_2 = Write_Not_Carried_Out(stream, "f╬\\2w,d╬r"_cp, r.sigma_2_w_ed);
        } else {
            Comparison c = Compare(level <= 1 ? "╠╬\\2,w,Ed╬r = |╠╬\\s╬r| = %.1lf N/mm²  %s  f╬\\2w,d╬r = %.1lf N/mm²  ê  "_cp
                                              : "╠╬\\2,w,Ed╬r = %.1lf N/mm²  %s  f╬\\2w,d╬r = %.1lf N/mm²  ê  "_cp,
                                   r.sigma_2_w_ed, r.f_2wd, 1.0);
            Write_Weld_Utilisation(r, r.sigma_2_w_ed, r.f_2wd, stream, level, Index_Or(label, "2"), c.text,
                                   kDirectionalCheck2);
        }
        error |= error_2;
    } else if (printing && level <= 0) {
        Write_OLI_Line(stream, "%sTragfähigkeiten einer Schweißnaht:"_cp, LinePrefixText);
        Write_OLI_Line(stream, "  f╬\\1w,d╬r = %.1lf N/mm²"_cp, r.f_1wd);
        Write_OLI_Line(stream, ", f╬\\2w,d╬r = %.1lf N/mm²"_cp, r.f_2wd);
        Write_OLI_Line(stream, "\n");
    }
    return error;
}

// The red error line of a butt weld without a strength f_y / gamma_M0.
void Write_Butt_Strength_Not_Determinable(FILE* stream, double f_y, double gamma_M0) {
    Write_OLI_Line(stream,
                   "%s╬HFehler╬r: Festigkeit der Schweißnaht nicht ermittelbar (└╬\\M0╬r = %.2lf, f╬\\y╬r = %.1lf N/mm²) %s\n"_cp,
                   LinePrefixText, gamma_M0, f_y, Get_Verdict_Failed_Marks());
}

// The butt weld, once it counts as fully penetrated; the record's throat is t_eff meanwhile.
int Verify_Full_Butt(WeldCheckRecord& r, double t_eff, FILE* stream, int level, const char* label) {
    const bool printing = stream != nullptr;
    if (r.check_mode) {
        if (r.options & WELD_OPTION_DIRECTIONAL) {
            if (r.input_mode != WELD_INPUT_STRESSES && Calc_Weld_Area_Stresses(&r, stream, level) != 0) {
                r.f_w_ed = 0.0;
                r.u_max = 1000.0;
                return 1;
            }
            const double sigma = std::sqrt(r.sigma_s * r.sigma_s + 3.0 * (r.tau_s * r.tau_s + r.tau_p * r.tau_p));
            if (printing && level >= 1) {
                Write_OLI_Line(stream, "%s╠ = √(╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²)) = %.1lf N/mm²"_cp,
                               LinePrefixText, "s", MultiplyDotText, "s", "p", sigma);
                if (level >= 2 && r.input_mode == WELD_INPUT_STRESSES) {
                    const char* separator = "  mit ";
                    auto given = [&](const char* format, const char* index, double value) {
                        if (std::fabs(value) <= kTolerance) return;
                        Write_OLI_Line(stream, "%s", separator);
                        Write_OLI_Line(stream, format, index, value);
                        separator = ", ";
                    };
                    given("╠╬\\%s╬r = %.1lf N/mm²"_cp, "s", r.sigma_s);
                    given("Í╬\\%s╬r = %.1lf N/mm²"_cp, "s", r.tau_s);
                    given("Í╬\\%s╬r = %.1lf N/mm²"_cp, "p", r.tau_p);
                }
                Write_OLI_Line(stream, "\n");
            }
            r.f_w_ed = sigma * t_eff * 1000.0;
            if (printing && level >= 1)
                Write_OLI_Line(stream, "%sBelastung F╬\\w,Ed╬r = ╠%sa = %.2lf kN/m\n"_cp, LinePrefixText, MultiplyDotText,
                               r.f_w_ed * 0.001);
        } else if (r.input_mode == WELD_INPUT_FORCES) {
            if (Calc_Weld_Resultant_Force(&r, stream, level) != 0) {
                r.u_max = 1000.0;
                return 1;
            }
        } else if (r.input_mode == WELD_INPUT_STRESSES) {
            r.f_w_ed = t_eff * r.sigma_w_ed * 1000.0;
            if (printing && level >= 1)
                Write_OLI_Line(stream, "%sBelastung F╬\\w,Ed╬r = ╠%sa = %.2lf kN/m\n"_cp, LinePrefixText, MultiplyDotText,
                               r.f_w_ed * 0.001);
        } else {
            r.f_w_ed = r.f_w_ed_input;
        }
    }
    // EN 1993-1-8 4.7.1(1): f_y of the weaker part and gamma_M0.
    const double f_y = std::fmin(r.plate1.material.f_y, r.plate2.material.f_y);
    if (!Weld_Strength_Determinable(f_y, 0.0, Weld_Gamma_M0(r), false)) {
        Write_Butt_Strength_Not_Determinable(stream, f_y, Weld_Gamma_M0(r));
        return 1;
    }
    int error = Calc_Butt_Weld_Record_Fwrd(&r, stream, level);
    if (r.check_mode && r.f_w_ed > kTolerance) {
        if (error) {
            Write_Error(stream, "F╬\\w,Rd╬r"_cp);
        } else if (r.f_w_rd < kTolerance) {
            error = Write_Not_Carried_Out(stream, "F╬\\w,Rd╬r"_cp, r.f_w_ed);
        } else {
            Comparison c = Compare(kForceComparison, r.f_w_ed, r.f_w_rd, 0.001);
            Write_Weld_Utilisation(r, r.f_w_ed, r.f_w_rd, stream, level, Index_Or(label, "w"), c.text, kButtCheck);
        }
    }
    return error;
}

}  // namespace

double Round_Weld_Utilisation(double u) { return u > 1.0 && u < 1.0 + 0.001 ? 1.0 : u; }

const char* Weld_Utilisation_Sign(const WeldCheckRecord& r, double u) {
    if (r.options & WELD_OPTION_NO_VERDICTS) return Get_Relation_Sign_LE(static_cast<float>(u), 1.0f);
    return Get_Utilisation_Sign(u, r.tolerance);
}

double Write_Weld_Utilisation(WeldCheckRecord& r, double design, double resistance, FILE* stream, int /*level*/,
                              const char* label, const char* comparison, const char* check) {
    const double u = Round_Weld_Utilisation(design / resistance);
    if (stream != nullptr) {
        Write_OLI_Line(stream, "%s", LinePrefixText);
        // the comparison at every level: a bare "U = 0.491" would not say what it compares
        if (comparison != nullptr) Write_OLI_Line(stream, "%s", comparison);
        Write_OLI_Line(stream, "U╬\\%s╬r = %.3lf  %s  1"_cp, label == nullptr ? "" : label, u, Weld_Utilisation_Sign(r, u));
        if (!(r.options & WELD_OPTION_NO_VERDICTS)) Write_OLI_Line(stream, "%s", Get_Utilisation_Tail(u, r.tolerance));
        Write_OLI_Line(stream, "\n");
    }
    Raise_Weld_U_max(r, u, check);
    return u;
}

void Raise_Weld_U_max(WeldCheckRecord& r, double u, const char* check) {
    if (u > r.u_max) {
        r.u_max = u;
        r.governing_check = check;
    }
}

void Shift_Weld_Indent(double cm) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + cm); }

void Show_Weld_Message(int message_boxes, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Show_Flagged_Message_V(message_boxes, 400, format, args);
    va_end(args);
}

bool Read_Weld_Int(FILE* file, int* value) { return std::fscanf(file, "%d", value) == 1; }

bool Read_Weld_Finite(FILE* file, double* value) {
    return std::fscanf(file, "%lf", value) == 1 && std::isfinite(*value);
}

int Verify_Fillet_Weld(WeldCheckRecord* record, FILE* stream, int level, const char* label) {
    if (record == nullptr) return 1;
    return (record->options & WELD_OPTION_DIRECTIONAL) ? Verify_Directional(*record, stream, level, label)
                                                       : Verify_Simplified(*record, stream, level, label);
}

int Verify_Butt_Weld(WeldCheckRecord* record, FILE* stream, int level, const char* label) {
    if (record == nullptr) return 1;
    WeldCheckRecord& r = *record;
    WeldRecord& w = r.weld;
    // The butt weld carries the thickness of the connected plate, or of the thinner plate of a
    // joint in line.
    double t_eff = r.plate2.thickness;
    if (w.opening_angle < 0.001) t_eff = std::fmin(r.plate1.thickness, r.plate2.thickness);
    if (!w.full_penetration) {
        const double filled = r.side == 0 ? t_eff / 2.0 : t_eff;
        if (r.side < 0 || std::fabs(w.throat - filled) >= kTolerance) return Verify_Fillet_Weld(record, stream, level, label);
        if (stream != nullptr && level >= 2)
            Write_OLI_Line(stream, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n"_cp, LinePrefixText, w.throat);
    }
    const double throat = w.throat;
    const int full_penetration = w.full_penetration;
    w.throat = t_eff;
    w.full_penetration = 1;
    int result = Verify_Full_Butt(r, t_eff, stream, level, label);
    w.throat = throat;
    w.full_penetration = full_penetration;
    return result;
}
