// Concrete and reinforcing-steel records of reinforced-concrete sections: the strength classes of
// DIN 1045-1 / EN 1992-1-1 (and the old classes of DIN 1045 (7.88)), the formulas of the concrete
// material (E modulus, tensile strength, strength development, partial factors), the data-file
// records and a cache of the EN 1992-1-1 factors of the active national-annex set.
// Units: kN, m, kN/m²; strains negative in compression.
//
// State: the factor cache (flag word, gamma_c by design situation, nine further factors), filled by
// Load_EC2_Concrete_Factors.
#pragma once

enum {
    CONCRETE_CLASS_COUNT = 15,
    CONCRETE_NAME_SIZE = 56,
    DIN1045_NAME_SIZE = 24,
};

struct ConcreteRecord {
    char name[CONCRETE_NAME_SIZE];  // "C25/30", "LC20/22"
    double f_ck;                    // characteristic cylinder strength
    double alpha;                   // reduction of the compressive strength: 0.85, lightweight 0.8
    double eps_c1, eps_c1u;         // nonlinear curve: strain at peak stress, ultimate strain
    double eps_c2, eps_c2u;         // parabola-rectangle diagram
    double n;                       // exponent of the parabola
    int lightweight;                // 1 lightweight concrete
    double density;                 // oven-dry density, kg/m³ (2200 normal weight)
    int auto_E;                     // 1: E follows from f_ck
    double E;
};

struct ReinforcingSteelRecord {
    char name[CONCRETE_NAME_SIZE];
    double f_yk, f_tk, eps_uk, E_s;
};

// Old records of DIN 1045 (7.88).
struct DIN1045ConcreteRecord {
    char name[DIN1045_NAME_SIZE];
    double beta_WN, beta_R, tau_011, tau_012, tau_02, bond_good, bond_moderate, E_b;
};
struct DIN1045SteelRecord {
    char name[DIN1045_NAME_SIZE];
    double beta_S, strain, coefficient, E_s;
};

// Class 0..14 of DIN 1045-1 (name, f_ck, strains, n, alpha, E = Calc_Concrete_E_Modulus); the
// lightweight flag and density are stored first, a class above 14 ends there.  Normal weight takes
// the density 2200; lightweight concrete its own strains eps_c1 = eps_c1u and E scaled by
// (density / 2200)².
void Set_Concrete_Class(ConcreteRecord* concrete, int concrete_class, int lightweight, double density);
// The same with E = Calc_Concrete_E_cm_EC2 (EN 1992-1-1 Table 3.1).
void Set_Concrete_Class_EC2(ConcreteRecord* concrete, int concrete_class, int lightweight, double density);
// An old class "B15".."B55" (index 0..4) as a record: f_ck = 0.78125 beta_WN, E = E_b.
void Set_DIN1045_Concrete_as_Class(ConcreteRecord* concrete, int index);
// eps_c1 and eps_c1u interpolated between the classes (outside: the end classes).
void Interpolate_Concrete_Strains(double f_ck, double* eps_c1, double* eps_c1u);
// BSt 500 (A) or (B) (index 0, 1): f_yk 500000, f_tk 1.05 f_yk, eps_uk 0.025, E_s 2e8; the EC2
// variant names them "B500A", "B500B"; an index above 1 changes nothing.
void Set_Reinforcing_Steel_Grade(ReinforcingSteelRecord* steel, int index);
void Set_Reinforcing_Steel_Grade_EC2(ReinforcingSteelRecord* steel, int index);
// An old steel "BSt 220/340", "BSt 420 S", "BSt 500 S" (index 0..2) as a record.
void Set_DIN1045_Steel_as_Grade(ReinforcingSteelRecord* steel, int index);
// The old records from the DIN 1045 tables (index limited to 4 / 2); the concrete returns index + 5.
int Set_DIN1045_Concrete_Record(DIN1045ConcreteRecord* concrete, int index);
void Set_DIN1045_Steel_Record(DIN1045SteelRecord* steel, int index);
// Free definitions of the old records are not possible: a console note, then B25 / BSt 500 S; 1.
int Init_Free_DIN1045_Concrete(DIN1045ConcreteRecord* concrete);
int Init_Free_DIN1045_Steel(DIN1045SteelRecord* steel);
// Copies the name (at most 49 characters, zeros to byte 50) and every other field.
void Copy_Concrete_Record(ConcreteRecord* destination, const ConcreteRecord* source);

// Formulas (kN/m² unless stated).
double Calc_Concrete_E_c0m(double f_ck);          // 9500000 cbrt(f_ck/1000 + 8)
double Calc_Concrete_E_Modulus(double f_ck);      // E_c0m ((f_ck/1000 + 8)/440 + 0.8), 1 from 80 N/mm²
double Calc_Concrete_E_cm_EC2(double f_ck);       // 22000000 ((f_ck/1000 + 8)/10)^0.3
double Calc_Lightweight_Eta1(double density);     // 0.4 + density / 3666.7
double Calc_Concrete_F_ctm(double f_ck, double density);
double Calc_Concrete_F_ctk005(double f_ck, double density);
double Calc_Concrete_Beta_cc(double days, int cement_class);  // strength development, dimensionless
double Get_Concrete_Gamma_c(double f_ck, int situation);      // 1 persistent.. : see the source
double Get_Steel_Gamma_s(int situation);
double Calc_Neg_Product_Ratio(double a, double b, double c);  // -a b / c, 0 for |c| < 0.00001

// EN 1992-1-1 factor cache of the active national-annex set.
// gamma_c slots: 0 persistent and transient, 1 accidental, 2 earthquake, 3 fatigue, 4 accidental;
// factor slots 0..4 gamma_s the same way, 5 gamma_c and 6 gamma_s of the serviceability limit
// state, 7 alpha_cc, 8 alpha_lct.
struct EC2ConcreteFactors {
    int flags;
    double gamma_c[5];
    double factors[9];
};
void Load_EC2_Concrete_Factors(void);
double Get_EC2_Gamma_c(int situation);  // from the cache as it stands; slot 0 outside 0..4
double Get_EC2_Factor(int index);       // from the cache as it stands; 0 outside 0..8
// These three reload the cache first.
const EC2ConcreteFactors* Get_EC2_Concrete_Factors(void);
int Get_EC2_Flag_Word(void);
double Calc_EC2_Concrete_Design_Strength(double f_ck, int situation);  // f_ck alpha_cc / gamma_c

// Data-file records (through the versioned data file's current streams): the concrete of structure
// version 1.2, the reinforcing steel of version 1.  Writers 0 or 1 on a write error; readers 0 or 1
// on a field error or a newer structure.  A concrete record stored without a version (its name
// does not begin with a digit) is read as version 0.  eps_c1 and eps_c1u are not stored.  A real
// that is no finite number is a field error.
int Write_Concrete_Record(const ConcreteRecord* concrete);
int Read_Concrete_Record(ConcreteRecord* concrete);
int Write_Reinforcing_Steel_Record(const ReinforcingSteelRecord* steel);
int Read_Reinforcing_Steel_Record(ReinforcingSteelRecord* steel);
