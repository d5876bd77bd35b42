// Concrete and reinforcing-steel records: class tables, set-ups, material formulas, the EN 1992-1-1
// factor cache and the data-file records.
//
// State: Ec2Factors, the factor cache of the active national-annex set.
#include "section_records/concrete_records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "base/base.h"
#include "nad/nad.h"

namespace {

struct ConcreteClass {
    const char* name;
    const char* lightweight_name;
    double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

// DIN 1045-1 Table 9 / EN 1992-1-1 Table 3.1 (f_ck in kN/m²).
const ConcreteClass kClasses[CONCRETE_CLASS_COUNT] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", "", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", "", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", "", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", "", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

// DIN 1045 (7.88), B15 to B55 (kN/m²).
struct OldConcrete {
    const char* name;
    double beta_WN, beta_R, tau_011, tau_012, tau_02, bond_good, bond_moderate, E_b;
};
const OldConcrete kOldConcretes[5] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

struct OldSteel {
    const char* name;
    double beta_S, tensile, coefficient;
};
const OldSteel kOldSteels[3] = {
    {"BSt 220/340", 220000, 340000, 1.01}, {"BSt 420 S", 420000, 420000, 1.3}, {"BSt 500 S", 500000, 500000, 1.4}};

EC2ConcreteFactors Ec2Factors = {};

int Clamp(int index, int last) { return std::max(0, std::min(index, last)); }

// The strains of lightweight concrete: -1.2 f_cm / E_c0m with f_cm = f_ck + 8 N/mm² (all kN/m²).
double Lightweight_Strain(double f_ck) {
    if (std::fabs(std::cbrt(f_ck / 1000.0 + 8.0)) < 1.0526315789473685e-12) return 0.0;
    return Calc_Neg_Product_Ratio(1.2, f_ck + 8000.0, Calc_Concrete_E_c0m(f_ck));
}

void Set_Class(ConcreteRecord* c, int cls, int lightweight, double density, bool ec2) {
    if (c == nullptr) return;
    c->lightweight = lightweight;
    c->density = lightweight ? density : 2200.0;
    if (cls < 0 || cls >= CONCRETE_CLASS_COUNT) return;
    const ConcreteClass& k = kClasses[cls];
    Copy_String_Zero_Padded(c->name, lightweight ? k.lightweight_name : k.name, CONCRETE_NAME_SIZE);
    c->f_ck = k.f_ck;
    c->alpha = lightweight ? 0.8 : 0.85;
    if (!lightweight) c->eps_c1 = k.eps_c1, c->eps_c1u = k.eps_c1u;
    c->eps_c2 = k.eps_c2, c->eps_c2u = k.eps_c2u, c->n = k.n;
    c->auto_E = 1;
    c->E = ec2 ? Calc_Concrete_E_cm_EC2(c->f_ck) : Calc_Concrete_E_Modulus(c->f_ck);
    if (lightweight) {
        c->eps_c1 = c->eps_c1u = Lightweight_Strain(c->f_ck);
        c->E *= c->density * c->density / (2200.0 * 2200.0);
    }
}

// The E modulus of a record read without one: from f_ck, scaled for lightweight concrete.
double Default_E(const ConcreteRecord* c) {
    double E = Calc_Concrete_E_Modulus(c->f_ck);
    if (c->lightweight) E *= c->density * c->density / (2200.0 * 2200.0);
    return E;
}

}  // namespace

void Set_Concrete_Class(ConcreteRecord* concrete, int concrete_class, int lightweight, double density) {
    Set_Class(concrete, concrete_class, lightweight, density, false);
}

void Set_Concrete_Class_EC2(ConcreteRecord* concrete, int concrete_class, int lightweight, double density) {
    Set_Class(concrete, concrete_class, lightweight, density, true);
}

void Interpolate_Concrete_Strains(double f_ck, double* eps_c1, double* eps_c1u) {
    double a = -0.0018, b = -0.0035;
    if (f_ck > 100000.0) {
        a = b = -0.003;
    } else if (f_ck > 12000.0) {
        int k = 1;
        while (k < CONCRETE_CLASS_COUNT - 1 && f_ck > kClasses[k].f_ck) ++k;
        const ConcreteClass& lo = kClasses[k - 1];
        const ConcreteClass& hi = kClasses[k];
        double t = (f_ck - lo.f_ck) / (hi.f_ck - lo.f_ck);
        a = lo.eps_c1 + t * (hi.eps_c1 - lo.eps_c1);
        b = lo.eps_c1u + t * (hi.eps_c1u - lo.eps_c1u);
    }
    if (eps_c1 != nullptr) *eps_c1 = a;
    if (eps_c1u != nullptr) *eps_c1u = b;
}

void Set_DIN1045_Concrete_as_Class(ConcreteRecord* concrete, int index) {
    if (concrete == nullptr) return;
    const OldConcrete& o = kOldConcretes[Clamp(index, 4)];
    std::memset(concrete->name, 0, sizeof concrete->name);
    std::snprintf(concrete->name, sizeof concrete->name, "%s (nicht mehr genormt!)", o.name);
    concrete->f_ck = 0.78125 * o.beta_WN;
    concrete->alpha = 0.85;
    Interpolate_Concrete_Strains(concrete->f_ck, &concrete->eps_c1, &concrete->eps_c1u);
    concrete->eps_c2 = -0.002, concrete->eps_c2u = -0.0035, concrete->n = 2.0;
    concrete->lightweight = 0, concrete->density = 2200.0;
    concrete->auto_E = 1;
    concrete->E = o.E_b;
}

void Set_Reinforcing_Steel_Grade(ReinforcingSteelRecord* steel, int index) {
    if (steel == nullptr || index < 0 || index > 1) return;
    Copy_String_Zero_Padded(steel->name, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)", CONCRETE_NAME_SIZE);
    steel->f_yk = 500000.0;
    steel->f_tk = 1.05 * steel->f_yk;
    steel->eps_uk = 0.025;
    steel->E_s = 200000000.0;
}

void Set_Reinforcing_Steel_Grade_EC2(ReinforcingSteelRecord* steel, int index) {
    if (steel == nullptr || index < 0 || index > 1) return;
    Set_Reinforcing_Steel_Grade(steel, index);
    Copy_String_Zero_Padded(steel->name, index == 0 ? "B500A" : "B500B", CONCRETE_NAME_SIZE);
}

void Set_DIN1045_Steel_as_Grade(ReinforcingSteelRecord* steel, int index) {
    if (steel == nullptr) return;
    const OldSteel& o = kOldSteels[Clamp(index, 2)];
    std::memset(steel->name, 0, sizeof steel->name);
    std::snprintf(steel->name, sizeof steel->name, "%s (nicht mehr genormt!)", o.name);
    steel->f_yk = o.beta_S;
    steel->f_tk = o.tensile;
    steel->eps_uk = 0.005;
    steel->E_s = 210000000.0;
}

int Set_DIN1045_Concrete_Record(DIN1045ConcreteRecord* concrete, int index) {
    index = Clamp(index, 4);
    if (concrete == nullptr) return index + 5;
    const OldConcrete& o = kOldConcretes[index];
    Copy_String_Zero_Padded(concrete->name, o.name, DIN1045_NAME_SIZE);
    concrete->beta_WN = o.beta_WN, concrete->beta_R = o.beta_R;
    concrete->tau_011 = o.tau_011, concrete->tau_012 = o.tau_012, concrete->tau_02 = o.tau_02;
    concrete->bond_good = o.bond_good, concrete->bond_moderate = o.bond_moderate;
    concrete->E_b = o.E_b;
    return index + 5;
}

void Set_DIN1045_Steel_Record(DIN1045SteelRecord* steel, int index) {
    if (steel == nullptr) return;
    const OldSteel& o = kOldSteels[Clamp(index, 2)];
    Copy_String_Zero_Padded(steel->name, o.name, DIN1045_NAME_SIZE);
    steel->beta_S = o.beta_S;
    steel->strain = 0.005;
    steel->coefficient = o.coefficient;
    steel->E_s = 210000000.0;
}

int Init_Free_DIN1045_Concrete(DIN1045ConcreteRecord* concrete) {
    std::printf("%s", Text_For_Terminal("Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit B25."_cp).c_str());
    Set_DIN1045_Concrete_Record(concrete, 1);
    return 1;
}

int Init_Free_DIN1045_Steel(DIN1045SteelRecord* steel) {
    std::printf("%s", Text_For_Terminal("Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit BSt 500 S."_cp).c_str());
    Set_DIN1045_Steel_Record(steel, 2);
    return 1;
}

void Copy_Concrete_Record(ConcreteRecord* destination, const ConcreteRecord* source) {
    if (destination == nullptr || source == nullptr || destination == source) return;
    *destination = *source;
    char text[50];
    std::snprintf(text, sizeof text, "%.*s", 49, source->name);
    Copy_String_Zero_Padded(destination->name, text, 50);
}

double Calc_Concrete_E_c0m(double f_ck) { return 9500000.0 * std::cbrt(f_ck / 1000.0 + 8.0); }

double Calc_Concrete_E_Modulus(double f_ck) {
    double factor = f_ck < 79999.99999999997 ? (f_ck / 1000.0 + 8.0) / 440.0 + 0.8 : 1.0;
    return Calc_Concrete_E_c0m(f_ck) * factor;
}

double Calc_Concrete_E_cm_EC2(double f_ck) { return 22000000.0 * std::pow((f_ck / 1000.0 + 8.0) * 0.1, 0.3); }

double Calc_Lightweight_Eta1(double density) { return 0.4 + density * 0.00027272727272727274; }

namespace {

double F_ct(double f_ck, double density, double factor) {
    double f_ctm = Round_To_Decimals(f_ck, 0) < 55000.0 ? 0.3 * std::pow(f_ck / 1000.0, 2.0 / 3.0)
                                                        : 2.12 * std::log(1.0 + (f_ck / 1000.0 + 8.0) / 10.0);
    return Round_To_Decimals(f_ctm, 1) * Calc_Lightweight_Eta1(density) * factor;
}

}  // namespace

double Calc_Concrete_F_ctm(double f_ck, double density) { return F_ct(f_ck, density, 1000.0); }

double Calc_Concrete_F_ctk005(double f_ck, double density) { return F_ct(f_ck, density, 700.0); }

double Calc_Concrete_Beta_cc(double days, int cement_class) {
    if (days <= 1.0) return 1.0;
    double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.2 : 0.21;
    return std::exp(s * (1.0 - std::sqrt(28.0 / days)));
}

double Get_Concrete_Gamma_c(double f_ck, int situation) {
    double gamma = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    return gamma * std::max(1.0 / (1.1 - f_ck * 0.000002), 1.0);
}

double Get_Steel_Gamma_s(int situation) { return situation == 1 ? 1.0 : 1.15; }

double Calc_Neg_Product_Ratio(double a, double b, double c) { return std::fabs(c) >= 0.00001 ? -a * b / c : 0.0; }

void Load_EC2_Concrete_Factors(void) {
    const NADEC2Record* r = Get_NAD_EC2();
    if (r == nullptr) return;
    // Record order of the design situations: persistent and transient, fatigue, earthquake,
    // accidental.
    const int from[5] = {0, 3, 2, 1, 3};
    Ec2Factors.flags = r->flags;
    for (int i = 0; i < 5; ++i) {
        Ec2Factors.gamma_c[i] = r->gamma_c[from[i]];
        Ec2Factors.factors[i] = r->gamma_s[from[i]];
    }
    Ec2Factors.factors[5] = r->gamma_c_sls;
    Ec2Factors.factors[6] = r->gamma_s_sls;
    Ec2Factors.factors[7] = r->alpha_cc;
    Ec2Factors.factors[8] = r->alpha_lct;
}

double Get_EC2_Gamma_c(int situation) { return Ec2Factors.gamma_c[situation >= 0 && situation < 5 ? situation : 0]; }

double Get_EC2_Factor(int index) { return index >= 0 && index < 9 ? Ec2Factors.factors[index] : 0.0; }

const EC2ConcreteFactors* Get_EC2_Concrete_Factors(void) {
    Load_EC2_Concrete_Factors();
    return &Ec2Factors;
}

int Get_EC2_Flag_Word(void) {
    Load_EC2_Concrete_Factors();
    return Ec2Factors.flags;
}

double Calc_EC2_Concrete_Design_Strength(double f_ck, int situation) {
    Load_EC2_Concrete_Factors();
    double gamma_c = Get_EC2_Gamma_c(situation);
    return gamma_c > 0.0 ? f_ck * Ec2Factors.factors[7] / gamma_c : 0.0;
}

namespace {

// A record's name: a text field of the data file cut to the name's size - 1 bytes.
int Read_Record_Name(char* name, int size) {
    char text[DATAFILE_TEXT_MAX + 1] = {0};
    int bad = Read_DataFile_Field(text, 't', 0.0, 0.0);
    std::snprintf(name, size, "%s", text);
    return bad;
}

// The structure version of a record: 1 when it cannot be read or is newer than the program's
// (that version is taken off the stack again).
int Open_Record_Version(double program_version) {
    int result = Read_DataFile_Structure_Version(program_version);
    if (result == 2) Pop_DataFile_Structure_Version();
    return result != 0 ? 1 : 0;
}

}  // namespace

int Write_Concrete_Record(const ConcreteRecord* concrete) {
    if (concrete == nullptr) return 1;
    const double unused = 0.0;
    int bad = Write_DataFile_Structure_Version(1.2) != 0;
    bad |= Write_DataFile_Field(concrete->name, 't') != 0;
    for (const double* v : {&concrete->f_ck, &concrete->alpha, &concrete->eps_c2, &concrete->eps_c2u, &concrete->n})
        bad |= Write_DataFile_Field(v, 'd') != 0;
    bad |= Write_DataFile_Field(&concrete->lightweight, 'i') != 0;
    bad |= Write_DataFile_Field(&concrete->density, 'd') != 0;
    bad |= Write_DataFile_Field(&unused, 'd') != 0;
    bad |= Write_DataFile_Field(&concrete->auto_E, 'i') != 0;
    bad |= Write_DataFile_Field(&concrete->E, 'd') != 0;
    bad |= Write_DataFile_Line_End() != 0;
    return bad ? 1 : 0;
}

int Read_Concrete_Record(ConcreteRecord* concrete) {
    if (concrete == nullptr) return 1;
    long position = Tell_DataFile_Position();
    // A versioned record begins with its structure version; an old one with its name.
    if (Push_DataFile_Structure_Version(0.0) != 0) return 1;
    int bad = Read_Record_Name(concrete->name, CONCRETE_NAME_SIZE);
    Pop_DataFile_Structure_Version();
    if (bad) return 1;
    if (concrete->name[0] >= '0' && concrete->name[0] <= '9') {
        Seek_DataFile_Position(position);
        if (Open_Record_Version(1.2) != 0) return 1;
        bad = Read_Record_Name(concrete->name, CONCRETE_NAME_SIZE);
    } else if (Push_DataFile_Structure_Version(0.0) != 0) {
        return 1;
    }
    double unused = 0.0;
    for (double* v : {&concrete->f_ck, &concrete->alpha, &concrete->eps_c2, &concrete->eps_c2u, &concrete->n})
        bad |= Read_DataFile_Field(v, 'd', 0.0, 0.0);
    bad |= Read_DataFile_Field(&concrete->lightweight, 'i', 0.0, 0.0);
    bad |= Read_DataFile_Field(&concrete->density, 'd', 0.0, 0.0);
    bad |= Read_DataFile_Field(&unused, 'd', 0.0, 0.0);
    if (!concrete->lightweight) concrete->density = 2200.0;
    bad |= Read_DataFile_Field(&concrete->auto_E, 'i', 1.2, 1.0);
    bad |= Read_DataFile_Field(&concrete->E, 'd', 1.1, Default_E(concrete));
    Pop_DataFile_Structure_Version();
    // f_cd, f_ctm and E follow from these: a value that is no finite number is a damaged record
    for (double v : {concrete->f_ck, concrete->alpha, concrete->eps_c2, concrete->eps_c2u, concrete->n,
                     concrete->density, concrete->E})
        bad |= !std::isfinite(v);
    return bad ? 1 : 0;
}

int Write_Reinforcing_Steel_Record(const ReinforcingSteelRecord* steel) {
    if (steel == nullptr) return 1;
    const double unused = 0.0;
    int bad = Write_DataFile_Structure_Version(1.0) != 0;
    bad |= Write_DataFile_Field(steel->name, 't') != 0;
    for (const double* v : {&steel->f_yk, &steel->f_tk, &steel->eps_uk, &steel->E_s, &unused})
        bad |= Write_DataFile_Field(v, 'd') != 0;
    bad |= Write_DataFile_Line_End() != 0;
    return bad ? 1 : 0;
}

int Read_Reinforcing_Steel_Record(ReinforcingSteelRecord* steel) {
    if (steel == nullptr) return 1;
    if (Open_Record_Version(1.0) != 0) return 1;
    double unused = 0.0;
    int bad = Read_Record_Name(steel->name, CONCRETE_NAME_SIZE);
    for (double* v : {&steel->f_yk, &steel->f_tk, &steel->eps_uk, &steel->E_s, &unused})
        bad |= Read_DataFile_Field(v, 'd', 0.0, 0.0);
    Pop_DataFile_Structure_Version();
    for (double v : {steel->f_yk, steel->f_tk, steel->eps_uk, steel->E_s}) bad |= !std::isfinite(v);
    return bad ? 1 : 0;
}
