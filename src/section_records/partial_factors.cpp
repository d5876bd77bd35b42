// Partial-factor set: filling from the active national-annex set, the text sub-record and the
// print-list lines.  No state of its own; the factors of a set in mode 0 are never touched by a
// refresh.
#include "section_records/partial_factors.h"

#include <cmath>

#include "platform/platform.h"
#include "base/base.h"
#include "nad/nad.h"
#include "printlist/printlist.h"

namespace {

void Block_Of(const PartialFactorSet* s, double b[PARTIAL_FACTOR_BLOCK_SIZE]) {
    b[0] = s->gamma_M0, b[1] = s->gamma_M1, b[2] = s->gamma_M2, b[3] = s->gamma_M3, b[4] = s->gamma_M4;
    b[5] = s->gamma_M5, b[6] = s->gamma_M6_ser, b[7] = s->gamma_M7, b[8] = s->gamma_M3_ser;
}

void Set_Block(PartialFactorSet* s, const double b[PARTIAL_FACTOR_BLOCK_SIZE]) {
    s->gamma_M0 = b[0], s->gamma_M1 = b[1], s->gamma_M2 = b[2], s->gamma_M3 = b[3], s->gamma_M4 = b[4];
    s->gamma_M5 = b[5], s->gamma_M6_ser = b[6], s->gamma_M7 = b[7], s->gamma_M3_ser = b[8];
}

// The print-list line of each factor with the mask bits that select it.
struct FactorLine {
    double PartialFactorSet::*field;
    int mask;
    const char* format;
};

const FactorLine kFactorLines[] = {
    {&PartialFactorSet::gamma_M0, 0x154, "%sBeanspruchbarkeit von Querschnitten └╬\\M0╬r = %.2lf\n"_cp},
    {&PartialFactorSet::gamma_M1, 0x008, "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = %.2lf\n"_cp},
    {&PartialFactorSet::gamma_M2, 0x073,
     "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = %.2lf\n"_cp},
    {&PartialFactorSet::gamma_M3, 0x100, "%sGleitfestigkeit (Kategorie C) └╬\\M3╬r = %.2lf\n"_cp},
    {&PartialFactorSet::gamma_M3_ser, 0x080, "%sGleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = %.2lf\n"_cp},
    {&PartialFactorSet::gamma_M4, 0x020, "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = %.2lf\n"_cp},
    {&PartialFactorSet::gamma_M6_ser, 0x040, "%sBeanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = %.2lf\n"_cp},
    {&PartialFactorSet::gamma_M5, 0x1000, "%sBeanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = %.2lf\n"_cp},
    {&PartialFactorSet::gamma_M7, 0x200, "%sVorspannung hochfester Schrauben └╬\\M7╬r = %.2lf\n"_cp},
    {&PartialFactorSet::gamma_M_ser, 0x400, "%sGebrauchstauglichkeit └╬\\M,ser╬r = %.2lf\n"_cp},
    {&PartialFactorSet::gamma_M_fi, 0x800, "%sBeanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = %.2lf\n"_cp},
};

// One factor of the file: a finite number, held at 0 from below as the input field holds it.
bool Read_Factor(FILE* file, double* factor) {
    double value = 0.0;
    if (std::fscanf(file, "%lf", &value) != 1 || !std::isfinite(value)) return false;
    *factor = value < 0.0 ? 0.0 : value;
    return true;
}

}  // namespace

const void* Get_Partial_Factors_from_NAD(int source, double* factors) {
    if (source == PARTIAL_FACTORS_EC3) {
        const NADEC3Record* ec3 = Get_NAD_EC3();
        if (ec3 != nullptr && factors != nullptr) {
            factors[0] = ec3->general.gamma_M0;
            factors[1] = ec3->general.gamma_M1;
            factors[2] = ec3->general.gamma_M2;
            factors[3] = ec3->parts.gamma_M3;
            factors[4] = ec3->parts.gamma_M4;
            factors[5] = ec3->parts.gamma_M5;
            factors[6] = ec3->parts.gamma_M6_ser;
            factors[7] = ec3->parts.gamma_M7;
            factors[8] = ec3->parts.gamma_M3_ser;
        }
        return ec3;
    }
    if (source == PARTIAL_FACTORS_EC9) {
        const NADEC9Record* ec9 = Get_NAD_EC9();
        if (ec9 != nullptr && factors != nullptr) {
            factors[0] = ec9->gamma_M0;
            factors[1] = ec9->gamma_M1;
        }
        return ec9;
    }
    if (factors != nullptr)
        for (int i = 0; i < PARTIAL_FACTOR_BLOCK_SIZE; ++i) factors[i] = 0.0;
    return nullptr;
}

double Get_NAD_Gamma_M_ser(void) {
    const NADEC3Record* ec3 = Get_NAD_EC3();
    return ec3 != nullptr ? ec3->parts.gamma_M_ser : 0.0;
}

double Get_NAD_Gamma_M_fi(void) {
    const NADEC3Record* ec3 = Get_NAD_EC3();
    return ec3 != nullptr ? ec3->general.gamma_M_fi : 0.0;
}

int Refresh_Partial_Factor_Set(PartialFactorSet* set) {
    if (set == nullptr || set->mode == 0) return 0;
    double block[PARTIAL_FACTOR_BLOCK_SIZE];
    Block_Of(set, block);
    Get_Partial_Factors_from_NAD(set->source, block);
    Set_Block(set, block);
    set->gamma_M_ser = Get_NAD_Gamma_M_ser();
    set->gamma_M_fi = Get_NAD_Gamma_M_fi();
    return 1;
}

void Clear_Partial_Factor_Set(PartialFactorSet* set) {
    if (set == nullptr) return;
    *set = PartialFactorSet{};
}

void Copy_Partial_Factor_Set(const PartialFactorSet* source, PartialFactorSet* destination) {
    if (destination == nullptr) return;
    Clear_Partial_Factor_Set(destination);
    if (source != nullptr) *destination = *source;
}

int Compare_Partial_Factor_Sets(const PartialFactorSet* a, const PartialFactorSet* b) {
    if (a == nullptr || b == nullptr || a->mode != b->mode) return 0;
    for (const FactorLine& line : kFactorLines)
        if (std::fabs(a->*line.field - b->*line.field) > 0.01) return 0;
    return 1;
}

int Write_Partial_Factor_Set(FILE* file, const PartialFactorSet* set) {
    if (file == nullptr || set == nullptr) return 1;
    if (std::fprintf(file, " %d\n", PARTIAL_FACTOR_SET_VERSION) < 0) return 1;
    if (std::fprintf(file, " %d\n", set->mode) < 0) return 1;
    double block[PARTIAL_FACTOR_BLOCK_SIZE];
    Block_Of(set, block);
    for (double value : block)
        if (std::fprintf(file, " %lf", value) < 0) return 1;
    if (std::fprintf(file, " %lf %lf %lf\n", set->gamma_M_ser, set->gamma_M_fi, 0.0) < 0) return 1;
    return 0;
}

int Read_Partial_Factor_Set(FILE* file, PartialFactorSet* set) {
    if (file == nullptr || set == nullptr) return 1;
    int version = 0;
    if (std::fscanf(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, PARTIAL_FACTOR_SET_VERSION, 0)) return 1;
    if (std::fscanf(file, "%d", &set->mode) != 1) return 1;
    double block[PARTIAL_FACTOR_BLOCK_SIZE];
    Block_Of(set, block);
    for (int i = 0; i < PARTIAL_FACTOR_BLOCK_SIZE; ++i) {
        if (!Read_Factor(file, &block[i])) {
            Set_Block(set, block);
            return 1;
        }
    }
    Set_Block(set, block);
    if (version >= 1 && !Read_Factor(file, &set->gamma_M_ser)) return 1;
    if (version >= 2 && !Read_Factor(file, &set->gamma_M_fi)) return 1;
    double spare = 0.0;
    if (version >= 3 && std::fscanf(file, "%lf", &spare) != 1) return 1;
    return 0;
}

void Print_Partial_Factor_Set(const PartialFactorSet* set, FILE* stream, int flags) {
    if (set == nullptr || stream == nullptr) return;
    if (set->mode == 0)
        Write_OLI_Line(stream, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"_cp, LinePrefixText);
    for (const FactorLine& line : kFactorLines) {
        bool print = flags == 0 ? line.field != &PartialFactorSet::gamma_M5 : (flags & line.mask) != 0;
        if (print) Write_OLI_Line(stream, line.format, LinePrefixText, set->*line.field);
    }
}
