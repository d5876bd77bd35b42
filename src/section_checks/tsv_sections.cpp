// TSV method, preparation of a section: the method word and data of a section, the plate
// idealisation of the standard shapes and rolled profiles (with the catalogue fit of a rolled
// I), and the plastic shape factors of the prepared section.
//
// No state: the plate record and the method word live in the caller's dimension record.
#include "section_checks/tsv_method.h"

#include <cmath>
#include <string>

#include "catalogues/catalogues.h"
#include "section_checks/section_checks_internal.h"

namespace {

constexpr int kImportedType = SECTION_TYPE_IMPORTED;

// Plates of one idealisation, entries as the plate record (reference point and shape factors
// left 0).
struct Plates {
    int kind = 0;
    float e[TSV_PLATE_ENTRIES] = {};
    void Top(double y, double z, double b, double t) {
        e[TSV_PLATE_Y_O] = static_cast<float>(y), e[TSV_PLATE_Z_O] = static_cast<float>(z);
        e[TSV_PLATE_B_O] = static_cast<float>(b), e[TSV_PLATE_T_O] = static_cast<float>(t);
    }
    void Bottom(double y, double z, double b, double t) {
        e[TSV_PLATE_Y_U] = static_cast<float>(y), e[TSV_PLATE_Z_U] = static_cast<float>(z);
        e[TSV_PLATE_B_U] = static_cast<float>(b), e[TSV_PLATE_T_U] = static_cast<float>(t);
    }
    void Web(double y, double z, double h, double t) {
        e[TSV_PLATE_Y_W] = static_cast<float>(y), e[TSV_PLATE_Z_W] = static_cast<float>(z);
        e[TSV_PLATE_H_W] = static_cast<float>(h), e[TSV_PLATE_T_W] = static_cast<float>(t);
    }
};

// Whether the type code is idealised with these options: one rule for the idealisation and
// for the support query, so that both always give the same answer.
bool Type_Code_Accepted(int type, bool opt0) {
    switch (type) {
    case 1: case 2: case 3: case 7: case 11: case 12: case 13: return true;
    case 4: case 8: case 9: case 10: case 14: return opt0;
    case 5: case 6: return !opt0;
    default: return false;
    }
}

// Whether a rolled profile of the profile type is idealised with these options.
bool Profile_Type_Accepted(int type, bool opt0, char mark) {
    switch (type) {
    case PROFILE_TYPE_I: case PROFILE_TYPE_ROUND_TUBE: case PROFILE_TYPE_FLAT_BAR: case PROFILE_TYPE_ROUND_BAR:
        return true;
    case PROFILE_TYPE_T: return !opt0 || mark != '-';
    case PROFILE_TYPE_CHANNEL: return !opt0 || mark == '-';
    case PROFILE_TYPE_RECTANGULAR_HOLLOW: return opt0;
    case PROFILE_TYPE_ANGLE: case PROFILE_TYPE_Z: return !opt0;
    default: return false;
    }
}

// Idealisation of a parametric section from d0 .. d7; false when the type or the options do
// not fit.
bool Idealise_Type(int type, const float* dims, bool opt0, Plates* p) {
    if (!Type_Code_Accepted(type, opt0)) return false;
    const double d0 = dims[0], d1 = dims[1], d2 = dims[2], d3 = dims[3];
    const double d4 = dims[4], d5 = dims[5], d6 = dims[6], d7 = dims[7];
    p->kind = TSV_KIND_TWO_FLANGES_AND_WEB;
    switch (type) {
    case 1:
    case 3:
    case 4:
        p->Top(0, -(d0 - d3) / 2, d1, d3);
        p->Bottom(0, (d0 - d3) / 2, d1, d3);
        if (type == 1) p->Web(0, 0, d0 - 2 * d3, d2);
        if (type == 3) p->Web((d1 - d2) / 2, 0, d0 - 2 * d3, d2);
        if (type == 4) p->Web(0, 0, d0 - 2 * d3, 2 * d2);  // both webs of the box as one
        break;
    case 2:
        p->kind = TSV_KIND_FLANGE_AND_WEB;
        p->Top(0, (d3 - d0) / 2, d1, d3);
        p->Web(0, d3 / 2, d0 - d3, d2);
        break;
    case 5:
        p->kind = TSV_KIND_FLANGE_AND_WEB;
        p->Bottom(0, (d0 - d3) / 2, d1, d3);
        p->Web((d1 - d2) / 2, -d3 / 2, d0 - d3, d2);
        break;
    case 6:
        p->Top((2 * d1 - d3) / 4, -(d0 - d3) / 2, (2 * d1 - d3) / 2, d3);
        p->Bottom(-(2 * d1 - d3) / 4, (d0 - d3) / 2, (2 * d1 - d3) / 2, d3);
        p->Web(0, 0, d0 - 2 * d3, d2);
        break;
    case 7:
        p->kind = TSV_KIND_TUBE;
        p->Web(0, 0, d0, d2);
        break;
    case 8:
    case 9:
        p->Top(0, (d5 - d7) / 2, d4, d5);
        p->Bottom(0, (d7 - d1) / 2, type == 9 ? 2 * d0 : d0, d1);
        p->Web(0, (d5 - d1) / 2, d7 - d1 - d5, d6);
        break;
    case 10:
        p->Top(0, (d5 - d7) / 2, d4, d5);
        p->Bottom(0, d7 / 2 - d3, d4 - (d6 / 2 + 2 * d2), d1);
        p->Web(0, d5 / 2, d7 - d5, d6);
        break;
    case 11:
        p->kind = TSV_KIND_RECTANGLE;
        p->Web(0, 0, d0, d1);
        break;
    case 12:
        p->kind = TSV_KIND_CIRCULAR_BAR;
        p->Web(0, 0, d0, (d0 - d2) / 2);
        break;
    case 13:
        p->Top(0, (d1 - d0) / 2, d4, d1);
        p->Bottom(0, (d0 - d2) / 2, d5, d2);
        p->Web(0, (d1 - d2) / 2, d0 - d2 - d1, d3);
        break;
    case 14:
        p->kind = TSV_KIND_FLANGE_AND_WEB;
        p->Bottom(0, 0, d0 - 2 * d3, d2);
        p->Web(0, 0, d1, 2 * d3);
        break;
    default: return false;
    }
    return true;
}

// Plates of a rolled I fitted to the catalogue's shear area A_v = A - 2 A_f + (t_w + 2 r) t_f
// and plastic moduli: the web carries W_w of W_pl,y with h_w = 4 W_w / A_v, the flanges the
// rest and all of W_pl,z.  False when the catalogue values do not allow the fit.
bool Fit_Rolled_I(const float* v, Plates* p) {
    const double H = v[PROFILE_VALUE_H], B = v[PROFILE_VALUE_B], S = v[PROFILE_VALUE_T_W], T = v[PROFILE_VALUE_T_F];
    const double A = v[PROFILE_VALUE_A], Wy = v[PROFILE_VALUE_W_PL_1], Wz = v[PROFILE_VALUE_W_PL_2];
    const double r = v[PROFILE_VALUE_R];
    const double A_f = B * T;
    const double A_v = A - 2 * A_f + (S + 2 * r) * T;
    const double W_w = (T - H) * A_f + Wy + (H - 1.5 * T) * (S + 2 * r) * T * 0.5;
    if (!(A > 0 && Wy > 0 && Wz > 0 && r >= 0 && A_v > 0 && A_v < A && W_w > 0 && W_w < Wy)) return false;
    const double A_F = 2 * A_f - (S + 2 * r) * T;
    const double h_w = 4 * W_w / A_v;
    const double b = 4 * Wz / A_F, t = 0.5 * A_F / b, z = (Wy - W_w) / A_F;
    p->kind = TSV_KIND_TWO_FLANGES_AND_WEB;
    p->Top(0, -z, b, t);
    p->Bottom(0, z, b, t);
    p->Web(0, 0, h_w, A_v / h_w);
    return true;
}

// Idealisation of a rolled profile of the profile type from its catalogue values.
bool Idealise_Profile(int type, const float* v, char mark, int options, Plates* p) {
    const bool opt0 = (options & TSV_OPTION_ALTERNATIVE) != 0;
    if (!Profile_Type_Accepted(type, opt0, mark)) return false;
    const double H = v[PROFILE_VALUE_H], B = v[PROFILE_VALUE_B], S = v[PROFILE_VALUE_T_W], T = v[PROFILE_VALUE_T_F];
    p->kind = TSV_KIND_TWO_FLANGES_AND_WEB;
    switch (type) {
    case PROFILE_TYPE_I:
        if (mark == '-' && opt0) {  // turned: both flanges as one web, the web as a flange
            p->kind = TSV_KIND_FLANGE_AND_WEB;
            p->Bottom(0, 0, H - T, S);
            p->Web(0, 0, B, 2 * T);
        } else if (!((options & TSV_OPTION_CATALOGUE_FIT) && Fit_Rolled_I(v, p))) {
            p->Top(0, -(H - T) / 2, B, T);
            p->Bottom(0, (H - T) / 2, B, T);
            p->Web(0, 0, H - T, S);
        }
        break;
    case PROFILE_TYPE_T:
        p->kind = TSV_KIND_FLANGE_AND_WEB;
        p->Top(0, (T - H) / 2, B, T);
        p->Web(0, T / 2, H - T, S);
        break;
    case PROFILE_TYPE_CHANNEL:
        if (!opt0) {
            p->Top(0, -(H - T) / 2, B, T);
            p->Bottom(0, (H - T) / 2, B, T);
            p->Web((B - S) / 2, 0, H - 2 * T, S);
        } else {  // turned
            p->kind = TSV_KIND_FLANGE_AND_WEB;
            p->Bottom(0, (B - S) / 2, H - 2 * T, S);
            p->Web(0, 0, B, 2 * T);
        }
        break;
    case PROFILE_TYPE_RECTANGULAR_HOLLOW: {
        const bool turned = mark == '-';
        const double H1 = turned ? B : H, B1 = turned ? H : B, S1 = turned ? T : S, T1 = turned ? S : T;
        p->Top(0, -(H1 - T1) / 2, B1, T1);
        p->Bottom(0, (H1 - T1) / 2, B1, T1);
        p->Web(0, 0, H1 - 2 * T1, 2 * S1);
        break;
    }
    case PROFILE_TYPE_ANGLE:
        p->kind = TSV_KIND_FLANGE_AND_WEB;
        p->Bottom(0, (H - T) / 2, B, T);
        p->Web((B - S) / 2, -T / 2, H - T, S);
        break;
    case PROFILE_TYPE_Z:
        p->Top((B - S / 2) / 2, -(H - T) / 2, (B + S) / 2, T);
        p->Bottom(-(B - S / 2) / 2, (H - T) / 2, (B + S) / 2, T);
        p->Web(0, 0, H - 2 * T, S);
        break;
    case PROFILE_TYPE_ROUND_TUBE:
        p->kind = TSV_KIND_TUBE;
        p->Web(0, 0, H, S);
        break;
    case PROFILE_TYPE_FLAT_BAR:
        p->kind = TSV_KIND_RECTANGLE;
        if (mark == '-')
            p->Web(0, 0, B, H);
        else
            p->Web(0, 0, H, B);
        break;
    case PROFILE_TYPE_ROUND_BAR:
        p->kind = TSV_KIND_CIRCULAR_BAR;
        p->Web(0, 0, H, H / 2);
        break;
    default: return false;
    }
    return true;
}

// The idealisation of the input; false when the section cannot be idealised.
bool Idealise(const SectionCheckHead* head, const SectionDimensionRecord* record, const char* text, int options,
              Plates* p) {
    if (head->calc.type_code == kImportedType) return false;
    if (head->calc.catalogue_number > 0) {
        const std::string name = Section_Profile_Name(text);
        const int type = Get_Profile_Type(name.c_str());
        if (type > PROFILE_TYPE_ROUND_BAR) return false;
        float values[PROFILE_VALUE_COUNT] = {};
        char type_text[5];
        if (Get_Rolled_Profile_Values(name.c_str(), values, type_text) != head->calc.catalogue_number) return false;
        return Idealise_Profile(type, values, text[0], options, p);
    }
    return Idealise_Type(head->calc.type_code, record->dims, (options & TSV_OPTION_ALTERNATIVE) != 0, p);
}

// 1/U of the check under the elastic moment of one axis (0 when not determined).
double Shape_Factor(const SectionCheckHead* head, const SectionDimensionRecord* record, const char* text, double f_y,
                    double W_1, double W_2, bool about_y) {
    const double M = f_y * std::fmin(std::fabs(W_1), std::fabs(W_2));
    SectionInternalForces forces{};
    (about_y ? forces.M_y : forces.M_z) = M;
    const SectionStrengths strengths{f_y, f_y};
    TSVResult result;
    if (Check_TSV_Section(&forces, &strengths, head, record, text, &result) == 0) return 0.0;
    if ((result.flags & TSV_FLAG_EVALUATED) == 0 || result.U <= 0.0) return 0.0;
    return 1.0 / result.U;
}

}  // namespace

uint32_t Get_Section_Method_Word(const SectionCheckHead*, const SectionDimensionRecord* record) {
    return record ? record->method_word : 0;
}

void Set_Section_Method_Word(const SectionCheckHead*, SectionDimensionRecord* record, uint32_t word) {
    if (record) record->method_word = word;
}

float* Get_Section_Method_Data(const SectionCheckHead*, SectionDimensionRecord* record) {
    return record ? record->method_data : nullptr;
}

int Calc_TSV_Section_Values(int mode, const SectionCheckHead* head, SectionDimensionRecord* record, const char* text,
                            int options) {
    if (!head || !record || !text) return 2;
    Set_Section_Method_Word(head, record, 0);
    float* data = Get_Section_Method_Data(head, record);
    for (int i = 0; i < SECTION_METHOD_DATA; ++i) data[i] = 0.0f;
    Plates p;
    if (!Idealise(head, record, text, options, &p)) return 2;

    p.e[TSV_PLATE_Y_REF] = p.e[TSV_PLATE_Y_W];
    p.e[TSV_PLATE_Z_REF] = p.e[TSV_PLATE_Z_W];
    for (int i = 0; i < TSV_PLATE_ENTRIES; ++i) data[i] = p.e[i];
    const uint32_t word = static_cast<uint32_t>(p.kind) |
                          ((static_cast<uint32_t>(mode) & TSV_WORD_MODE_MASK) << TSV_WORD_MODE_SHIFT) | TSV_WORD_MARKED;
    Set_Section_Method_Word(head, record, word);

    if (Calc_DWQB_Section(nullptr, &head->calc, text, record->dims, 1, nullptr, nullptr) > 0) return 3;
    const DWQBResults& r = Get_DWQB_Model()->results;
    const double f_y = 0.1 * Get_Steel_Grade_Fy_By_Id(head->grade_id, 10.0 * r.t_max);
    // The engine's moduli are read before the checks; each check reads the engine again.
    const double Wy1 = r.W_1_top, Wy2 = r.W_1_bottom, Wz1 = r.W_2_top, Wz2 = r.W_2_bottom;
    data[TSV_PLATE_ALPHA_PL_Y] = static_cast<float>(Shape_Factor(head, record, text, f_y, Wy1, Wy2, true));
    data[TSV_PLATE_ALPHA_PL_Z] = static_cast<float>(Shape_Factor(head, record, text, f_y, Wz1, Wz2, false));
    return 3;
}

int Calc_TSV_Section_Values_Default(int mode, const SectionCheckHead* head, SectionDimensionRecord* record,
                                    const char* text) {
    return Calc_TSV_Section_Values(mode, head, record, text, 0);
}

int Is_TSV_Section_Supported(const SectionCheckHead* head, const SectionDimensionRecord* record, const char* text,
                             int options) {
    if (!head || !record || !text) return 0;
    if (head->calc.type_code == kImportedType) return 0;
    const bool opt0 = (options & TSV_OPTION_ALTERNATIVE) != 0;
    if (head->calc.catalogue_number > 0)
        return Profile_Type_Accepted(Get_Profile_Type(Section_Profile_Name(text).c_str()), opt0, text[0]) ? 1 : 0;
    return Type_Code_Accepted(head->calc.type_code, opt0) ? 1 : 0;
}

int Is_TSV_Section_Supported_Default(const SectionCheckHead* head, const SectionDimensionRecord* record,
                                     const char* text) {
    return Is_TSV_Section_Supported(head, record, text, 0);
}
