// Protocols of the cross-section check: section description, check input, methods, round-part
// material and the elastic check line.
#include "section_checks/check_protocols.h"

#include <cmath>
#include <cstdarg>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "section_checks/check_internal.h"
#include "section_checks/check_word.h"
#include "section_checks/plastic_method_hooks.h"

namespace {

constexpr double kDegrees = 57.29577951308232;
const char* const P = kProtocolPrefix;

// The protocol stream's writer; keeps the result of the last write.
struct Protocol {
    FILE* stream = Get_Section_Check_Protocol_Stream();
    int last = 0;
    void operator()(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char text[1200];
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        last = n < 0 || n >= static_cast<int>(sizeof text) ? -1 : Write_OLI_Line(stream, "%s", text);
    }
};

// The section of a calculation object from the host's lookup: head, dimension record and text.
bool Lookup_Section(int object_id, CheckSectionRef* section) {
    void *first = nullptr, *second = nullptr, *third = nullptr;
    if (!Lookup_Check_Part(object_id, &first, &second, &third) || !first || !second || !third) return false;
    *section = CheckSectionRef{static_cast<const SectionCheckHead*>(first), static_cast<const SectionDimensionRecord*>(second),
                               static_cast<const char*>(third)};
    return true;
}

// The largest plate thickness of the generated section (cm; 0 when it cannot be generated).
double Generated_T_Max(const CheckSectionRef& in, int spatial) {
    const int type = Get_Section_Check_Transformation_Type(in.head->calc.type_code, spatial);
    return Generate_Check_Section(in, type, nullptr) > 0 ? 0.0 : Check_Section_Results().t_max;
}

// " (EN 1993)" and its kin after "Material".
const char* Standard_Text(const SectionCheckOptions* options) {
    if (options == nullptr) return " (EN 1993)";
    const int code = Check_Standard_Code(options);
    if (code == 1) return (options->standard_word & CHECK_EDITION_2025) ? " (EN 1993:2025)" : " (EN 1993)";
    if (code == 2) return " (EN 1999)";
    if (code != 0) return " (" "?????" ")";
    return " (DIN 18800)";
}

double Check_Fy(const SectionCheckOptions* options, int grade_id, double thickness) {
    return Get_Check_Material_Fy(options, grade_id, thickness);
}

// The list of the elastic checks of the word (bits 2, 3, 4) and of the plastic reserves (5, 6, 7).
void Elastic_Lists(Protocol& out, uint32_t w) {
    if (w & CHECK_WORD_REASONS) {
        out(",  Ausnutzung aus ");
        const char* sep = "";
        if (w & CHECK_WORD_SIGMA) out("%s%s", sep, "╠"_cp), sep = ", ";
        if (w & CHECK_WORD_TAU) out("%s%s", sep, "Í"_cp), sep = ", ";
        if (w & CHECK_WORD_SIGMA_V) out("%s%s╬\\v╬r"_cp, sep, "╠"_cp);
    }
    if (w & (CHECK_WORD_EL747 | CHECK_WORD_EL749 | CHECK_WORD_EL750)) {
        out("\n %sÖrtlich begrenzte Plastizierung nach "_cp, P);
        const char* sep = "";
        if (w & CHECK_WORD_EL747) out("%sEl. 747", sep), sep = ", ";
        if (w & CHECK_WORD_EL749) out("%sEl. 749", sep), sep = ", ";
        if (w & CHECK_WORD_EL750) out("%sEl. 750", sep);
    }
}

// "Elastischer Nachweis (...)" of the rule set with γ_M.
void Elastic_Heading(Protocol& out, const SectionCheckOptions& o, double gamma_M) {
    const int code = Check_Standard_Code(&o);
    if (code == 1)
        out((o.standard_word & CHECK_EDITION_2025) ? " %sElastischer Nachweis (EN 1993-1-1:2025 8.2.1(5)):  %s╬\\M╬r = %.2f"_cp
                                                    : " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f"_cp,
            P, "└"_cp, gamma_M);
    else if (code == 2)
        out(" %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = %.2f"_cp, P, "└"_cp, gamma_M,
            Get_EN1999_Constant_C());
    else
        out(" %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f"_cp, P, "└"_cp, gamma_M);
}

void Parametric_Geometry(Protocol& out, const CheckSectionRef& in, int spatial) {
    const int type = in.head->calc.type_code;
    const float* d = in.record->dims;
    int number = type;
    if (spatial && type >= 11 && type <= 13) {
        static const int spatial_numbers[] = {12, 13, 11};
        out("Querschnitts-Typ S%d", spatial_numbers[type - 11]);
    } else {
        if (!spatial) {
            static const int plane_numbers[15] = {0, 1, 2, 3, 2, 5, 6, 8, 6, 4, 5, 9, 10, 3, 7};
            if (type >= 4 && type <= 14) number = plane_numbers[type];
        }
        out("Querschnitts-Typ %d", number);
    }
    static const char* const names[15] = {"?????", "I-Querschnitt", "T-Querschnitt", "U-Querschnitt", "M-Querschnitt",
                                          "L-Querschnitt", "Z-Querschnitt", "Rohr", "doppeltsymm. Kasten",
                                          "Pi-Querschnitt", "einfachsymm. Kasten", "Flacheisen", "Rundstahl",
                                          "allg. I-Querschnitt", "gedrehter I-Querschnitt"};
    out(":  %s\n %sQuerschnittsgeometrie:  ", type >= 0 && type <= 14 ? names[type] : "?????", P);
    switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 14:
        out("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[0], d[2], d[1], d[3]);
        break;
    case 7: out("r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm"_cp, d[0] / 2, d[0] / 2 - d[2]); break;
    case 8:
        out("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm"_cp, d[7], d[6] / 2, d[4], d[2], d[5]);
        break;
    case 9:
        out("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm"_cp,
            d[7], d[6] / 2, d[4], d[2], d[5], P, d[0], d[3], d[1]);
        break;
    case 10:
        out("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm"_cp,
            d[7], d[6] / 2, d[4], d[2], d[5], P, d[3], d[1]);
        break;
    case 11: out("h = %.1f cm,  b = %.1f cm", d[0], d[1]); break;
    case 12: out("d = %.1f cm", d[0]); break;
    case 13:
        out("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.1f cm"_cp,
            d[0], d[3], d[4], d[1], d[5], d[2]);
        break;
    default: out("?????"); break;
    }
    out("\n");
}

void Closed_Form_Values(Protocol& out, const CheckSectionRef& in) {
    const float* x = in.record->closed_form;
    out(" %sInteraktionsbedingung %d:", P, in.head->shape_kind);
    switch (in.head->shape_kind) {
    case 1: out("  Biegung um y-Achse - doppeltsymmetrische I-Profile"); break;
    case 2: out("  Biegung um y-Achse - einfachsymmetrisch"); break;
    case 3: out("  Biegung um y-Achse - doppeltsymmetrisch"); break;
    case 4: out("  Biegung um z-Achse - doppeltsymmetrisch"); break;
    case 5: out("  Biegung um y- und z-Achse - Kreisring"); break;
    default: break;
    }
    out("\n %sInteraktionswerte:  ", P);
    switch (in.head->shape_kind) {
    case 1:
        out("A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f cm╬/3╬r"_cp, 1e4 * x[0], 100 * x[1],
            100 * x[2], 1e6 * x[3]);
        break;
    case 2:
        out("A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm"_cp, 1e4 * x[0],
            1e4 * x[1], 1e4 * x[2], 100 * x[3]);
        break;
    case 3: out("A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm"_cp, 1e4 * x[0], 1e4 * x[1], 100 * x[2]); break;
    case 4: out("A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm"_cp, 1e4 * x[0], 1e4 * x[1], 100 * x[2]); break;
    case 5: out("d╬\\M╬r = %.1f cm,  t = %.1f cm"_cp, 100 * x[0], 100 * x[1]); break;
    default: break;
    }
    out(",  %s╬\\S╬r = %.1f MN/m╬/2╬r\n"_cp, "╗"_cp, 0.001 * x[4]);
}

void TSV_Plates(Protocol& out, const CheckSectionRef& in, int spatial) {
    const float* p = in.record->method_data;
    const uint32_t kind = in.record->method_word & METHOD_WORD_KIND;
    if (kind == 2 || kind == 3) {
        out(" %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f °:\n"_cp, P,
            static_cast<int>(kind), "║"_cp, Check_Section_Results().alpha * kDegrees);
        if (p[9] > 0 && p[8] > 0)
            out(" %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  z╬\\o╬r = %.2f cm\n"_cp, P, p[8], p[9],
                p[2] - p[0], p[3] - p[1]);
        if (p[11] > 0 && p[10] > 0) out(" %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n"_cp, P, p[10], p[11]);
        if (p[13] > 0 && p[12] > 0)
            out(" %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  z╬\\u╬r = %.2f cm\n"_cp, P, p[12], p[13],
                p[6] - p[0], p[7] - p[1]);
    } else if (kind == 14) {
        const double D = p[10], t = p[11];
        if (0.00001 * D > D - 2 * t)
            out(" %sRundstahl-Querschnitt:  d = %.2f cm\n", P, D);
        else
            out(" %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n"_cp, P, D, D - 2 * t);
    } else if (kind == 15) {
        out(" %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", P, p[10], p[11]);
    } else if (kind == 1) {
        out(" %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", P, p[10], p[11]);
    }
    if (spatial)
        out(" %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n"_cp, P, "║"_cp, "┴"_cp, p[14], "║"_cp,
            "Ë"_cp, p[15]);
    else
        out(" %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n"_cp, P, "║"_cp, p[14]);
}

// The plastic limit forces of the TSV plates (f, τ in kN/m², plate data in m).
void TSV_Limit_Forces(Protocol& out, const CheckSectionRef& in, double f, double tau) {
    const float* p = in.record->method_data;
    const uint32_t kind = in.record->method_word & METHOD_WORD_KIND;
    if (kind == 1 || kind == 14) {
        const double r_a = 0.01 * p[10] / 2, r_i = r_a - 0.01 * p[11];
        const double a2 = r_a * r_a - r_i * r_i, a3 = r_a * r_a * r_a - r_i * r_i * r_i;
        out(" %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\pl╬r = %.2f kNm\n"_cp, P, 2 * a2 * tau,
            2.0943951023931953 * a3 * tau, M_PI * a2 * f, 1.3333333333333333 * a3 * f);
    } else if (kind == 2 || kind == 3) {
        out(" %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n"_cp, P);
        const double b[3] = {0.01 * p[8], 0.01 * p[10], 0.01 * p[12]}, t[3] = {0.01 * p[9], 0.01 * p[11], 0.01 * p[13]};
        double sum = 0;
        for (int i = 0; i < 3; ++i)
            if (b[i] > 0 && t[i] > 0) sum += b[i] * t[i] * t[i] * t[i];
        const auto part = [&](int i, double& A, double& M_xp, double& N, double& M, double& share) {
            A = b[i] * t[i];
            M_xp = tau * t[i] * t[i] * (2 * b[i] - t[i]) / 4;
            N = A * f;
            M = A * f * b[i] / 4;
            share = sum > 0 ? b[i] * t[i] * t[i] * t[i] / sum : 0;
        };
        double A, M_xp, N, M, share;
        if (b[0] > 0 && t[0] > 0) {
            part(0, A, M_xp, N, M, share);
            out(" %s  V╬\\pl,o╬r = %.1f,  M╬\\pl,xp,o╬r = %.2f,  N╬\\pl,o╬r = %.1f,  M╬\\pl,o╬r = %.2f,  I╬\\T,o╬r/I╬\\T╬r = %.2f,  %s╬\\o╬r = %.2f\n"_cp,
                P, A * tau, M_xp, N, M, share, "¢"_cp, 2 * 0.01 * (p[2] - p[0]) / b[0]);
        }
        if (b[1] > 0 && t[1] > 0) {
            part(1, A, M_xp, N, M, share);
            out(" %s  V╬\\pl,s╬r = %.1f,  M╬\\pl,xp,s╬r = %.2f,  N╬\\pl,s╬r = %.1f,  M╬\\pl,s╬r = %.2f,  I╬\\T,s╬r/I╬\\T╬r = %.2f\n"_cp,
                P, A * tau, M_xp, N, M, share);
        }
        if (b[2] > 0 && t[2] > 0) {
            part(2, A, M_xp, N, M, share);
            out(" %s  V╬\\pl,u╬r = %.1f,  M╬\\pl,xp,u╬r = %.2f,  N╬\\pl,u╬r = %.1f,  M╬\\pl,u╬r = %.2f,  I╬\\T,u╬r/I╬\\T╬r = %.2f,  %s╬\\u╬r = %.2f\n"_cp,
                P, A * tau, M_xp, N, M, share, "¢"_cp, 2 * 0.01 * (p[6] - p[0]) / b[2]);
        }
    } else if (kind == 15) {
        const double h = 0.01 * p[10], b = 0.01 * p[11];
        out(" %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\y,pl╬r = %.2f kNm,  M╬\\z,pl╬r = %.2f kNm\n"_cp,
            P, h * b * tau, tau * b * b * (2 * h - b) / 4, h * b * f, h * b * f * h / 4, h * b * f * b / 4);
    }
}

}  // namespace

int Print_Section_Description(const SectionCheckOptions* options, const SectionCheckHead* head,
                              const SectionDimensionRecord* record, const char* text, int spatial) {
    if (head == nullptr || record == nullptr || text == nullptr) return 0;
    const CheckSectionRef in{head, record, text};
    const int type = head->calc.type_code;
    // The generator keeps a bar's closed-formula values for the force type it was generated
    // with (the torsion values only for the spatial types): generate afresh for this one.
    Invalidate_DWQB_Section_Cache();
    const int status = Generate_Check_Section(in, Get_Section_Check_Transformation_Type(type, spatial), nullptr);
    if (status > 0) return status;
    (void)options;
    Protocol out;
    out(" %s", P);
    if (type < 0) {
        const float* d = record->dims;
        out("Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = %.1f cm╬/3╬r\n"_cp, d[0] * 1e4,
            std::fabs(d[2] * 1e6), std::fabs(d[3] * 1e6));
        return out.last;
    }
    if (type == SECTION_TYPE_IMPORTED) {
        out("Benutzerdefinierter Querschnitt aus Z3-UVID: %s\n", Get_DWQB_Model()->DWQBModelName);
    } else if (head->calc.catalogue_number > 0) {
        char name[SECTION_NAME_SIZE + 1];
        Copy_String_Trim_Pad(text + SECTION_TEXT_PREFIX, name, SECTION_NAME_SIZE + 1, 3);
        const bool turned = text[0] == '-';
        out("Profil %s", name);
        if (!spatial)
            out(", Biegung um die %s-Achse", turned ? "z" : "y");
        else if (turned)
            out(" (90° gedreht)"_cp);
        out("\n");
        if (type == SECTION_TYPE_ROLLED) return out.last;
    } else {
        Parametric_Geometry(out, in, spatial);
        if (type == 0) return out.last;
    }
    const DWQBResults& r = Check_Section_Results();
    out(" %sQuerschnittswerte:  ", P);
    if (!spatial) {
        out("A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n"_cp, r.A, r.I_y);
        return out.last;
    }
    out("A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  I╬\\mn╬r = %.1f cm╬/4╬r\n"_cp, r.A, r.I_y, r.I_z,
        r.I_yz);
    if (std::fabs(r.alpha) > 0.001)
        out(" %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f cm╬/4╬r,  %s = %.2f °\n"_cp, P,
            "┴"_cp, r.I_1, "Ë"_cp, r.I_2, "║"_cp, r.alpha * kDegrees);
    out(" %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f cm╬/6╬r\n"_cp, P, r.I_t, r.I_w);
    return out.last;
}

int Print_Section_Check_Input(const SectionCheckOptions* options, int object_id, int spatial) {
    CheckSectionRef in;
    if (!Lookup_Section(object_id, &in)) return 0;
    const uint32_t w = Calc_Section_Check_Word(options, in.head, in.text, in.record, spatial);
    const int grade = Make_Check_Grade_Id_From_Options(options, in.head->grade_id);
    const double t_max = Generated_T_Max(in, spatial);
    const double f_y = Check_Fy(options, grade, 10 * t_max);
    Protocol out;
    out(" %sMaterial%s:  %s %s,  t╬\\max╬r = %.0f mm"_cp, P, Standard_Text(options),
        Check_Standard_Code(options) == 2 ? "Aluminium" : "Stahl", Get_Check_Material_Name(options, grade), 10 * t_max);
    if (w & CHECK_WORD_FIRE)
        out("\n %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * %.4f MN/m╬/2╬r = %.2f MN/m╬/2╬r\n"_cp,
            P, in.record->T_fire, f_y, in.record->k_y_theta, in.record->k_y_theta * f_y);
    else
        out(",  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n"_cp, f_y);
    const int status = Print_Section_Description(options, in.head, in.record, in.text, spatial);
    if (status > 0) return out.last;
    if (w & CHECK_WORD_CLOSED_FORM)
        Closed_Form_Values(out, in);
    else if (w & CHECK_WORD_TSV)
        TSV_Plates(out, in, spatial);
    return out.last;
}

int Print_Section_Check_Methods(int object_id, const VerificationData* data, int spatial) {
    CheckSectionRef in;
    if (!Lookup_Section(object_id, &in)) return 0;
    const SectionCheckOptions o = Get_Verification_Check_Options(data);
    double gamma_M = data != nullptr && data->real_count > 0 ? data->reals[0] : 0.0;
    if (data != nullptr && data->kind == 214 && data->real_count > 2 && data->reals[2] > 0) gamma_M = data->reals[2];
    const uint32_t w = Calc_Section_Check_Word(&o, in.head, in.text, in.record, spatial);
    const int code = Check_Standard_Code(&o);
    const bool eurocode = code == 1 || code == 2;
    const int grade = Make_Check_Grade_Id_From_Options(&o, in.head->grade_id);
    const double f_y = Check_Fy(&o, grade, 10 * Generated_T_Max(in, spatial));
    Protocol out;
    double k = 1.0;
    if (w & CHECK_WORD_FIRE) {
        k = in.record->k_y_theta;
        out(" %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * %.4f MN/m╬/2╬r = %.2f MN/m╬/2╬r\n"_cp,
            P, in.record->T_fire, f_y, k, k * f_y);
    }
    if (!(o.standard_word & CHECK_NO_SECTION_CHECKS)) {
        if (w & CHECK_WORD_CLOSED_FORM) {
            if (!eurocode)
                out(" %sPlastischer Nachweis (El. 757):  Interaktion %d", P, in.head->shape_kind);
            else if (o.standard_word & CHECK_EDITION_2025)
                out(" %sPlastischer Nachweis (EN 1993-1-1:2025 8.2.1(6)):  Interaktion %d", P, in.head->shape_kind);
            else
                out(" %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d", P, in.head->shape_kind);
            out(",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n"_cp, "└"_cp, gamma_M, "╗"_cp,
                gamma_M != 0 ? 0.001 * in.record->closed_form[4] / gamma_M : 0.0);
        } else if (w & (CHECK_WORD_STRAIN_ITERATION | CHECK_WORD_EXTENDED_TSV | CHECK_WORD_TSV)) {
            const double f_yd = gamma_M != 0 ? f_y * k / gamma_M : 0.0, tau = f_yd * 0.5773502691896258;
            const bool tsv = !(w & (CHECK_WORD_STRAIN_ITERATION | CHECK_WORD_EXTENDED_TSV));
            if (w & CHECK_WORD_STRAIN_ITERATION) {
                out(" %sPlastischer Querschnittsnachweis: Dehnungsiteration", P);
                if (in.record->method_word & 0x2)
                    out(", ohne Iteration der Schubausnutzung");
                else
                    out(", Iteration der Schubausnutzung (tol = %.3g)", in.record->method_data[2]);
            } else if (w & CHECK_WORD_EXTENDED_TSV) {
                out(" %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren"_cp, P);
            } else {
                out(" %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren"_cp, P);
                const uint32_t mode = (in.record->method_word >> 4) & 0xFFFFF;
                if (mode == 0) out(" ohne Umlagerung");
                if (mode == 1) out(" mit Umlagerung");
            }
            out(":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n"_cp, P, "└"_cp, gamma_M,
                f_yd, "Í"_cp, tau);
            if (!(w & CHECK_WORD_NO_LIMITATION)) {
                const double r_y = tsv ? in.record->method_data[14] : in.record->method_data[0];
                const double r_z = tsv ? in.record->method_data[15] : in.record->method_data[1];
                out(" %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", P);
                out("  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n"_cp, "└"_cp, "┴"_cp, r_y > 1.25 ? 0.8 * r_y : 1.0, "└"_cp,
                    "Ë"_cp, r_z > 1.25 ? 0.8 * r_z : 1.0);
            } else if (!eurocode) {
                out(" %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n", P);
            } else {
                out(" %s Keine Begrenzung der Grenzbiegemomente.\n", P);
            }
            const PlasticMethodHooks& hooks = Get_Plastic_Method_Hooks();
            if ((w & CHECK_WORD_EXTENDED_TSV) && hooks.print_tsv_ex_section_lines)
                out.last = hooks.print_tsv_ex_section_lines(out.stream, 0, P);
            if (tsv) TSV_Limit_Forces(out, in, 1000 * f_yd, 1000 * tau);
        } else {
            Elastic_Heading(out, o, gamma_M);
            Elastic_Lists(out, w);
            out("\n");
        }
        out(" %s%sGrenzwerte grenz (%s)\n", P, (w & CHECK_WORD_CT) ? "" : "keine ", Get_Check_Symbols(&o).slenderness);
    }
    if (!(o.standard_word & CHECK_NO_BUCKLING)) {
        const auto buckling = [&](int which) {
            const double beta = which == 1 ? in.record->beta_1 : in.record->beta_2;
            const double L = which == 1 ? in.record->L_1 : in.record->L_2;
            if (spatial)
                out(" %sKnicken um die %s-Achse"_cp, P, which == 1 ? "┴"_cp : "Ë"_cp);
            else
                out(which == 1 ? " %sKnicken in der Ebene" : " %sKnicken aus der Ebene heraus", P);
            out(":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n"_cp, "╗"_cp, beta, 100 * L, 100 * beta * L);
        };
        if (w & CHECK_WORD_BUCKLING_1) buckling(1);
        if (w & CHECK_WORD_BUCKLING_2) buckling(2);
    }
    return out.last;
}

int Print_Round_Part_Material(const SectionCheckOptions* options, int object_id) {
    void *first = nullptr, *second = nullptr, *third = nullptr;
    if (!Lookup_Check_Part(object_id, &first, &second, &third) || first == nullptr) return 0;
    const RoundPartRecord& part = *static_cast<const RoundPartRecord*>(first);
    const int grade = Make_Check_Grade_Id_From_Options(options, part.grade_number);
    Protocol out;
    out(" %sMaterial%s:  %s %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n"_cp, P, Standard_Text(options),
        Check_Standard_Code(options) == 2 ? "Aluminium" : "Stahl", Get_Check_Material_Name(options, grade), 10 * part.d,
        Check_Fy(options, grade, 10 * part.d));
    return out.last;
}

int Print_Elastic_Check_Line(int object_id, const VerificationData* data) {
    void *first = nullptr, *second = nullptr, *third = nullptr;
    if (!Lookup_Check_Part(object_id, &first, &second, &third) || first == nullptr) return 0;
    const ElasticCheckWords& words = *static_cast<const ElasticCheckWords*>(first);
    SectionCheckOptions o = Get_Verification_Check_Options(data);
    const double gamma_M = data != nullptr && data->real_count > 0 ? data->reals[0] : 0.0;
    const bool en1993 = Check_Standard_Code(&o) == 1;
    if (!en1993) o.standard_word &= ~0xFFFFu;  // the DIN heading for every other code
    Protocol out;
    Elastic_Heading(out, o, gamma_M);
    const uint32_t w = en1993 ? words.eurocode : words.din;
    if (w & CHECK_WORD_REASONS) Elastic_Lists(out, w & ~static_cast<uint32_t>(CHECK_WORD_EL747 | CHECK_WORD_EL749 | CHECK_WORD_EL750));
    out("\n");
    return out.last;
}
