// Aluminium alloy catalogue: material values of wrought aluminium alloys (EN 1999-1-1 Tables 3.2)
// by a numeric grade id.
//
// Grade id: the row index 0 to 96 of the built-in table, or a user number with bit 0x8000.  An
// unknown id never fails: it yields the fallback record "?????" (id 97, class A).  Units: N/mm²,
// mm, per cent, 1/K.
#pragma once

struct AluminiumGradeRecord {
    int id;
    const char* name;            // full designation
    const char* alloy;           // alloy part
    const char* temper;          // temper, with the thickness range where the row has one
    double t_from;               // smallest thickness of the row
    double t_to;                 // largest thickness of the row
    double E;
    double G;
    double nu;
    double alpha_T;
    double f0;                   // 0.2 % proof strength
    double fu;                   // ultimate strength
    double A;                    // elongation in per cent
    double f0_haz;               // proof strength in the heat-affected zone
    double fu_haz;               // ultimate strength in the heat-affected zone
    double rho_o_haz;            // reduction factor for f0 in the heat-affected zone
    double rho_u_haz;            // reduction factor for fu in the heat-affected zone
    const char* buckling_class;  // "A" or "B"
    int unused[2];               // kept 0
    double np;                   // exponent np
};

enum {
    ALU_GRADE_ROWS = 97,
    ALU_GRADE_USER_BIT = 0x8000,
};

// The record of an id; the fallback for a row above 96 or a user number not in the list.  The
// record and its texts stay valid until the next change of the user list.
const AluminiumGradeRecord* Get_Alu_Grade_By_Id(int id);
const AluminiumGradeRecord* Get_Alu_Grade_Default(void);
// Thickness range of the row (0 and 10 for unknown ids).
double Get_Alu_Grade_T_From(int id);
double Get_Alu_Grade_T_To(int id);
// Strengths (180 and 220 for unknown ids).
double Get_Alu_Grade_F0(int id);
double Get_Alu_Grade_Fu(int id);
// Elastic modulus; writes the shear modulus into G when G is not null.
double Get_Alu_Grade_E_G(int id, double* G);
// Texts; "?????" for unknown ids.
const char* Get_Alu_Grade_Name(int id);
const char* Get_Alu_Grade_Alloy(int id);
const char* Get_Alu_Grade_Temper(int id);
// 1 when the buckling class of the record is B (unknown ids: the fallback's class A), else 0.
int Is_Alu_Grade_Class_B(int id);

// Adds a user alloy or replaces the one with the same number (record->id AND 0x7FFF); the stored
// copy owns copies of its texts ("?????" for a missing text) and gets class "B" when the
// record's class text is "B" or "b", otherwise "A".  Returns the stored id (number OR 0x8000),
// 0 for a null record or when the list cannot grow.
int Add_User_Alu_Grade(const AluminiumGradeRecord* record);
// Removes the user alloy with the number of id; 1, or 0 when there is none.
int Remove_User_Alu_Grade(int id);
// Frees every user alloy; the count becomes 0 and the capacity stays.
void Clear_User_Alu_Grades(void);
int Get_User_Alu_Grade_Count(void);
// User alloy at a list index; the fallback for an index out of range.
const AluminiumGradeRecord* Get_User_Alu_Grade(int index);

// Test support: frees the user list entirely.
void Reset_Alu_Grades(void);
