// Settings of the cross-section check, material values by standard code, options from
// verification data and corner stresses.
//
// State: the settings below, set back by Reset_Section_Check_Settings.
#include "section_checks/check_settings.h"

#include <cmath>

#include "catalogues/catalogues.h"
#include "platform/platform.h"
#include "section_checks/check_internal.h"

namespace {

// The initialisers are the start values. Reset_Section_Check_Settings assigns a fresh Settings, so
// a new field needs its start value here to be restored with the others. The two streams are only
// held, and this code never closes them.
struct Settings {
    FILE* trace = nullptr;
    FILE* protocol = nullptr;
    int transformation = CHECK_TRANSFORMATION_AUTOMATIC;
    int keep = 0;
    KeptPlasticResults kept{};
    double C = 1.2;
    int notation = 0;
};

Settings settings;

const CheckSymbols kEurocodeSymbols{"c/t", "V", "T╬\\t╬r"_cp, "T╬\\w╬r"_cp, "B"};
const CheckSymbols kDinSymbols{"b/t", "Q", "T╬\\p╬r"_cp, "T╬\\s╬r"_cp, "M╬\\ð╬r"_cp};

}  // namespace

// The returned reference points to one of two constants and stays valid for the whole run. The
// notation flag matters only for codes other than 1 and 2, which get the Eurocode symbols in any
// case.
const CheckSymbols& Get_Check_Symbols(const SectionCheckOptions* options) {
    const int code = Check_Standard_Code(options);
    if (code == 1 || code == 2 || (settings.notation & 1)) return kEurocodeSymbols;
    return kDinSymbols;
}

// Fills the shared generator results that Check_Section_Results hands out, so callers read them
// only after this call. Calc_Section_Corner_Stresses takes a status above 0 as failure. A null
// reference is turned away before the generator is touched.
int Generate_Check_Section(const CheckSectionRef& input, int force_type, const double* placement) {
    if (input.head == nullptr || input.record == nullptr || input.text == nullptr) return SECTION_GENERATOR_FAILED_BEFORE;
    const SectionCalcHeader& header = input.head->calc;
    // Only an imported section needs the list file. For other types the generator gets a null
    // list, and the null test before fclose also covers a file that did not open.
    FILE* list = header.type_code == SECTION_TYPE_IMPORTED ? Open_Section_List_File("r") : nullptr;
    const int status = Calc_DWQB_Section(placement, &header, input.text, input.record->dims, force_type, list, nullptr);
    if (list != nullptr) std::fclose(list);
    return status;
}

FILE* Set_Section_Check_Trace_Stream(FILE* stream) {
    FILE* before = settings.trace;
    settings.trace = stream;
    return before;
}
FILE* Get_Section_Check_Trace_Stream(void) { return settings.trace; }

FILE* Set_Section_Check_Protocol_Stream(FILE* stream) {
    FILE* before = settings.protocol;
    settings.protocol = stream;
    return before;
}
FILE* Get_Section_Check_Protocol_Stream(void) { return settings.protocol; }

int Get_Section_Check_Transformation_Type(int type_code, int spatial) {
    // An explicit setting wins over both the type code and the spatial flag; only the automatic
    // value lets them decide.
    if (settings.transformation != CHECK_TRANSFORMATION_AUTOMATIC) return settings.transformation;
    if (!spatial) return GENERATOR_FORCES_RESTRAINED;
    return type_code == SECTION_TYPE_ROUND_BAR ? GENERATOR_FORCES_POINT_SYMMETRIC : GENERATOR_FORCES_AS_GIVEN;
}

int Set_Section_Check_Transformation_Type(int type) {
    const int before = settings.transformation;
    settings.transformation = type;
    // Setting the same type again keeps the cache, so saving and restoring an unchanged type costs
    // no new generation.
    if (type != before) Invalidate_DWQB_Section_Cache();
    return before;
}
int Get_Section_Check_Transformation_Setting(void) { return settings.transformation; }

int Set_Keep_Plastic_Results(int flag) {
    const int before = settings.keep;
    settings.keep = flag != 0 ? 1 : 0;
    return before;
}
int Get_Keep_Plastic_Results(void) { return settings.keep; }
// Null tells Run_Plastic_Methods that nobody keeps the line lists and that it has to free them
// itself.
KeptPlasticResults* Get_Kept_Plastic_Results(void) { return settings.keep ? &settings.kept : nullptr; }

double Get_EN1999_Constant_C(void) { return settings.C; }
double Set_EN1999_Constant_C(double value) {
    const double before = settings.C;
    // The comparison is also false for NaN, which therefore gives 1.2 like zero and negative
    // values. The start value in Settings has to stay equal to this one.
    settings.C = value > 0 ? value : 1.2;
    return before;
}

int Set_Section_Check_Notation(int flags) {
    const int before = settings.notation;
    settings.notation = flags;
    return before;
}
int Get_Section_Check_Notation(void) { return settings.notation; }

int Make_Check_Grade_Id(int standard_code, int grade_number) {
    // The mask keeps a larger or negative number from reaching bit 16. Grade number 5 gives
    // 0x10005 for code 1 and 5 for the other codes.
    return (grade_number & 0xFFFF) | (standard_code == 1 ? 0x10000 : 0);
}

int Make_Check_Grade_Id_From_Options(const SectionCheckOptions* options, int grade_number) {
    return options == nullptr ? (grade_number & 0xFFFF) | 0x10000 : Make_Check_Grade_Id(Check_Standard_Code(options), grade_number);
}

// The thickness counts only for steel grades; the aluminium branch ignores it.
double Get_Check_Material_Fy(const SectionCheckOptions* options, int grade_id, double thickness) {
    if (options == nullptr) return 235.0;
    if (Check_Standard_Code(options) == 2) return Get_Alu_Grade_F0(grade_id);
    return Get_Steel_Grade_Fy_By_Id(grade_id, thickness);
}

double Get_Check_Material_E(const SectionCheckOptions* options, int grade_id, double* G) {
    // The preset comes before the early return, so that a caller without options still gets G
    // together with the 210000 below.
    if (G) *G = 81000.0;
    if (options == nullptr) return 210000.0;
    if (Check_Standard_Code(options) == 2) return Get_Alu_Grade_E_G(grade_id, G);
    return Get_Steel_Grade_E_G_By_Id(grade_id, G);
}

const char* Get_Check_Material_Name(const SectionCheckOptions* options, int grade_id) {
    if (options == nullptr) return "?????";
    if (Check_Standard_Code(options) == 2) return Get_Alu_Grade_Name(grade_id);
    return Get_Steel_Grade_Name_By_Id(grade_id);
}

uint32_t Get_Verification_Standard_Word(const VerificationData* data) {
    if (data == nullptr) return 0;
    // A null or short option list reads as "not set", so a record with option_count 1 can only
    // switch option 0.
    const auto option = [data](int i) { return data->options != nullptr && data->option_count > i && data->options[i] != 0; };
    uint32_t word;
    switch (data->kind) {
    case 211: word = option(0) ? 0x10001 : 1; break;
    case 212:
    case 213:
    case 214: word = 0x10001; break;
    case 261: word = option(0) ? 0x10002 : 2; break;
    case 262:
    case 264: word = 0x10002; break;
    // Returning here keeps options 1 and 2 from adding their bits to a kind without a standard
    // code. For a known kind they do count: kind 211 with options 1, 0, 1 gives 0x10001 | 0x40000
    // = 0x50001.
    default: return 0;
    }
    if (option(1)) word |= CHECK_NO_SECTION_CHECKS;
    if (option(2)) word |= CHECK_NO_BUCKLING;
    return word;
}

SectionCheckOptions Get_Verification_Check_Options(const VerificationData* data) {
    if (data == nullptr) return SectionCheckOptions{0, 0};
    return SectionCheckOptions{Get_Verification_Standard_Word(data),
                               data->kind == 214 ? static_cast<uint32_t>(CHECK_CASE_FIRE_ALLOWED) : 0u};
}

uint32_t Get_Owner_Verification_Standard_Word(const VerificationOwner* owner) {
    return Get_Verification_Standard_Word(Get_Owner_Verification_Data(owner));
}

SectionCheckOptions Get_Owner_Verification_Check_Options(const VerificationOwner* owner) {
    return Get_Verification_Check_Options(Get_Owner_Verification_Data(owner));
}

int Calc_Section_Corner_Stresses(int unused, double N, double M_y, double M_z, const SectionCheckHead* head,
                                 const char* text, const SectionDimensionRecord* record, double stresses[4], int spatial,
                                 const double* placement) {
    (void)unused;
    // Zeroing comes before the tests, so each return of 0 leaves four defined zeros.
    for (int i = 0; i < 4; ++i) stresses[i] = 0;
    if (head == nullptr || record == nullptr || text == nullptr) return 0;
    const CheckSectionRef input{head, record, text};
    const unsigned code = head->code_word;
    if (code != 2 && code != 5 && code != 8) return 0;
    // A zero modulus or area drops its share instead of dividing by zero. The sign of the divisor
    // is dropped too, so the signs in the sums below decide tension or compression.
    const auto term = [](double value, double divisor) { return divisor != 0 ? value / std::fabs(divisor) : 0.0; };
    // For a section given by values, dims[0] divides N and dims[2] and dims[3] divide M_y; M_z has
    // no part. With N = 1000, dims[0] = 50, M_y = 5000 and both moduli 1000, s_N is 0.02 and the
    // moment share 0.005, so the stresses are 0.025, 0.025, 0.015, 0.015.
    if (head->calc.type_code < 0) {
        const float* d = record->dims;
        const double s_N = d[0] != 0 ? 0.001 * N / d[0] : 0.0;
        const double s_o = s_N - 0.001 * term(M_y, d[2]), s_u = s_N + 0.001 * term(M_y, d[3]);
        stresses[0] = stresses[1] = s_u;
        stresses[2] = stresses[3] = s_o;
        return 1;
    }
    const int type = Get_Section_Check_Transformation_Type(head->calc.type_code, spatial);
    if (Generate_Check_Section(input, type, placement) > 0) return 0;
    const DWQBResults& r = Check_Section_Results();
    const double s_N = 0.001 * term(N, r.A);
    const double m_y1 = term(M_y, r.W_1_top), m_y2 = term(M_y, r.W_1_bottom);
    const double m_z1 = term(M_z, r.W_2_top), m_z2 = term(M_z, r.W_2_bottom);
    // Corners 0 and 1 take the bottom share of M_y with plus, corners 2 and 3 the top share with
    // minus. For M_z, corners 0 and 3 subtract the W_2_top share and corners 1 and 2 add the
    // W_2_bottom share. A change of order would silently change which corner a caller reads.
    stresses[0] = s_N + 0.001 * (m_y2 - m_z1);
    stresses[1] = s_N + 0.001 * (m_y2 + m_z2);
    stresses[2] = s_N + 0.001 * (m_z2 - m_y1);
    stresses[3] = s_N + 0.001 * (-m_y1 - m_z1);
    return 1;
}

void Reset_Section_Check_Settings(void) { settings = Settings{}; }
