// Steel grade catalogue: material constants of named steel grades by a numeric grade id.
//
// Grade id: bits 0 to 15 hold the row index (0 to 52 for the built-in tables); bit 15 (0x8000)
// marks a user grade whose low 15 bits are its own number; bits 16 and up select the table
// family (1: the first or second table, chosen by bit 0 of the table switch; anything else: the
// third table).  An unknown id never fails: it yields the family's fallback record "?????".
// Units: N/mm², mm, 1/K.
#pragma once

struct SteelGradeRecord {
    int id;
    const char* name;
    double E;          // elastic modulus
    double G;          // shear modulus
    double nu;         // Poisson's ratio
    double alpha_T;    // thermal expansion coefficient
    double f_y;        // yield strength for thicknesses up to the limit
    double f_y_above;  // yield strength for thicknesses above the limit
    double limit;      // thickness limit between the two yield strengths
    double t_max;      // largest thickness of the grade
    double f_u;        // ultimate strength
    double factor;     // weld correlation factor beta_w
};

enum {
    STEEL_GRADE_ROWS = 53,        // rows of each built-in table
    STEEL_GRADE_USER_BIT = 0x8000,
    STEEL_GRADE_DEFAULT_ID = 5,   // the material records' default grade
};

// Stores the table switch word and returns the previous one; bit 0 set selects the first table
// for family 1, clear the second.  The switch starts at 0.
int Set_Steel_Grade_Table_Switch(int value);
int Get_Steel_Grade_Table_Switch(void);

// The record of a grade id; the family's fallback record for an unknown row or user number.
// The record stays valid until the next change of the user list.
const SteelGradeRecord* Get_Steel_Grade_By_Id(int id);
// The fallback record of a family (1, or any other value for the third table).
const SteelGradeRecord* Get_Steel_Grade_Default(int family);
// Yield strength for a plate thickness t (mm): f_y up to the record's limit, f_y_above beyond.
double Get_Steel_Grade_Fy_By_Id(int id, double thickness);
// Elastic modulus; writes the shear modulus into G when G is not null.
double Get_Steel_Grade_E_G_By_Id(int id, double* G);
// Name of the grade; "?????" for an unknown id.
const char* Get_Steel_Grade_Name_By_Id(int id);
// Design strengths for thickness t and partial factor gamma: out = {f_y/g, f_y/g, f_y/(g*sqrt 3),
// f_y/g}, all 0 when gamma is 0.  Returns 1 for a user id or a row index up to 52, else 0.
int Get_Steel_Grade_Design_Strengths_By_Id(int id, double thickness, double gamma, double out[4]);

// Adds a user grade or replaces the one with the same number (record->id AND 0x7FFF); the
// stored copy owns a copy of the name ("?????" when none).  Returns the stored id (number OR
// 0x8000), 0 for a null record or when the list cannot grow.
int Add_User_Steel_Grade(const SteelGradeRecord* record);
// Removes the user grade with the number of id; 1, or 0 when there is none.
int Remove_User_Steel_Grade(int id);
// Frees every user grade; the count becomes 0 and the capacity stays.
void Clear_User_Steel_Grades(void);
int Get_User_Steel_Grade_Count(void);
// User grade at a list index; the second table's fallback for an index out of range.
const SteelGradeRecord* Get_User_Steel_Grade(int index);

// Adds the name of each of the count ids to the choice list (through Fill_Stringlist_of_PS,
// colour BLACK_CI) and returns the position of current_id among the ids (0 when absent).
int Fill_Steel_Grade_Choice_List(void* choice_list, const int* ids, int count, int current_id);
// ids[index], or the default grade 5 for an index outside 0 .. count - 1.
int Get_Steel_Grade_Id_At(int index, const int* ids, int count);

// Test support: clears the user list (freeing it entirely) and sets the switch back to 0.
void Reset_Steel_Grades(void);
