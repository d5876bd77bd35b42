// Material record of a member, plate, profile, rail or connected part, and the program's list of
// 48 steel grades with their strengths for t <= 40 mm and 40 mm < t <= 80 mm (the steels for cold
// forming of EN 10149: up to 20 mm, S650MC and S700MC in two ranges split at 8 mm).
//
// A record holds the characteristic strengths of three thickness ranges (t <= 40, t <= 80,
// t > 80 mm; for a grade for cold forming its own two), the elastic constants, the weld correlation factor beta_w and the pair f_y / f_u
// for the thickness last given.  Its source is its kind: 0 the steel-grade list, 1 a grade of
// the steel-grade catalogue, 2 an aluminium alloy; with user_values set, the user's strengths
// replace the tabulated ones.  kind, matched_grade, f_y and f_u are not stored in the file:
// the owner and Check_Material_for_Thickness regain them.  Units: N/mm², mm.
#pragma once

#include <string>

#include <cstdio>

enum {
    STEEL_GRADE_LIST_COUNT = 48,     // rows of the steel-grade list
    STEEL_GRADE_LIST_NAME_SIZE = 17, // 16 characters, blank-padded, and the terminator
    MATERIAL_NAME_SIZE = 26,         // 25 characters, blank-padded, and the terminator
    MATERIAL_RECORD_VERSION = 3,
    MATERIAL_BUCKLING_CLASS_A = 0,   // aluminium buckling classes (EN 1999-1-1 Table 3.2)
    MATERIAL_BUCKLING_CLASS_B = 1,
};

struct MaterialRecord {
    int grade;                     // kind 0: list index 0..47; kind 1: 0..11; kind 2: alloy id
    char name[MATERIAL_NAME_SIZE]; // free designation, padded with blanks to 25 characters
    int user_values;               // non-zero: the user's strengths ("Vorgabe")
    double f_y_1, f_u_1;           // t <= 40 mm (aluminium: f_o and f_u)
    double f_y_2, f_u_2;           // 40 mm < t <= 80 mm
    double f_y_3, f_u_3;           // t > 80 mm
    double E;
    double beta_w;                 // correlation factor of fillet welds
    int buckling_class;            // aluminium: 0 = A, 1 = B
    int matched_grade;             // list row whose strengths the record corresponds to
    int kind;                      // 0 list steel, 1 catalogue steel, 2 aluminium
    double f_y;                    // for the thickness last given (aluminium: f_o)
    double f_u;
    double G;                      // E / 2.6
    double nu;                     // 0.3
    double alpha_T;                // 10^-5 / K: 1.2 steel, 2.3 aluminium
};

// Names of the steel-grade list, 16 characters each, padded with blanks.
extern const char SteelGradeNameTable[STEEL_GRADE_LIST_COUNT][STEEL_GRADE_LIST_NAME_SIZE];

// Zeroes the record, pads the name with blanks and sets the S235 constants (kind 0, grade 0,
// E 210000, beta_w 0.8, G = E / 2.6, nu 0.3, alpha_T 1.2); strengths stay 0.  Returns 0.
int Reset_Material_Record(MaterialRecord* material);
// Reset, then completion for t = 0 without stream or message; returns that result.
int Set_Material_Defaults(MaterialRecord* material);
// Completes and checks the record for plate thickness t (mm): f_y, f_u of the thickness range,
// the tabulated values of the kind (E 210000, the stainless grades of the list 200000), G and nu.
// Errors go to the print list (stream non-null) and to message boxes (message_flag non-zero),
// each preceded by text (null: "").  Returns 1
// when an error was reported or an invalid grade index was replaced, else 0.  A thickness for
// which the grade has no strengths is reported as outside the grade's range.
int Check_Material_for_Thickness(MaterialRecord* material, double t, FILE* stream, int message_flag,
                                 const char* text);
// The thickness range of the record's strengths that t (mm) lies in: 0 the first, 1 the second,
// 2 beyond the last.  A grade of the list counts by its product standard's limits (EN 10149-2:
// t <= 8 and 8 < t <= 20 mm for S650MC and S700MC, t <= 20 mm for the other steels for cold
// forming, t <= 75 mm for the stainless steels, 25 mm for 1.4003), every other record by
// EN 1993-1-1 Table 3.1 (t <= 40, 40 < t <= 80 mm).
int Get_Material_Thickness_Range(const MaterialRecord* material, double t);
// The text of that range for the print list ("t ¾ 40 mm", "8 < t ¾ 20 mm", "t > 80 mm"), code page 850.
std::string Get_Material_Range_Text(const MaterialRecord* material, int range);
// Where the strengths come from, with its leading blank: " (Vorgabe)" for own values, the
// table of a list grade (" (EN 1993-1-1 Tab. 3.1)", " (EN 10149-2)", " (EN 10149-3)"), else "".
const char* Get_Material_Strength_Source(const MaterialRecord* material);
// Resets the destination, then copies every field of the source (when not null).
void Copy_Material_Record(const MaterialRecord* source, MaterialRecord* destination);
// Copies, then sets f_y, f_u of the destination from the range of t (Get_Material_Thickness_Range;
// beyond the last the second range's pair when f_y_3 is below 1); no check.  A null source
// only resets the destination.
void Copy_Material_for_Thickness(const MaterialRecord* source, MaterialRecord* destination, double t);
// The material of one plate of a member (a welded girder's web or flange, a stiffener): a copy
// of the member's record with f_y, f_u of the plate's own thickness t (EN 1993-1-1 3.2.1, Table
// 3.1: each plate takes the nominal strength of its own thickness, not of the member's thickest
// plate), completed as Check_Material_for_Thickness does it, without any message.  t <= 0, or a
// member record that holds no range strengths (f_y_1 below 1), keeps the member's pair.  A null
// source only resets the destination.
void Copy_Material_for_Plate(const MaterialRecord* member, MaterialRecord* plate, double t);
// f_y of a plate of thickness t of the member's material, as Copy_Material_for_Plate gives it.
double Get_Plate_Yield_Strength(const MaterialRecord* member, double t);
// 1 when both exist and agree (user_values, grade, kind, buckling_class exactly; with user
// values the range strengths, E and beta_w within 0.01; always f_y, f_u, nu, G, alpha_T within
// 0.01); else 0.  name and matched_grade are not compared.
int Compare_Material_Records(const MaterialRecord* a, const MaterialRecord* b);

// Text sub-record of version 3; 1 on an error, else 0.  The reader accepts versions 0 to 3,
// refuses newer ones through Check_File_Version and does not reset the record first.  Its kind
// unknown, a stored grade must be a row of the steel list or the aluminium table (0..96) or a
// user alloy id (0x8000..0xFFFF); that, a buckling class of 0 or 1 and finite reals are
// required, anything else is a read error (a refused grade or class is not stored).
int Write_Material_Record(FILE* file, const MaterialRecord* material);
int Read_Material_Record(FILE* file, MaterialRecord* material);

// Print-list lines of the material (flags: 2 beta_w, 4 E, 0x80 alpha_T); index_text goes into
// the subscripts.  Nothing for a null stream or record, or for a kind above 2.
// A thickness t > 0 adds to f_y the range (Get_Material_Range_Text) that it was taken for, with
// its source (Get_Material_Strength_Source).
void Print_Material_Record(const MaterialRecord* material, FILE* stream, int flags, int with_parameters,
                           const char* index_text, double thickness = 0.0);
// The same for steel: aluminium goes to Print_Material_Record, every other kind prints as steel
// (without the alpha_T line).
void Print_Steel_Material_Record(const MaterialRecord* material, FILE* stream, int flags, int with_parameters,
                                 const char* index_text);

// Grade groups of a list index (callers pass matched_grade): 1 when the row belongs to it.
int Is_Steel_Grade_S235_Group(int grade);
int Is_Steel_Grade_S275_Group(int grade);
int Is_Steel_Grade_S355_Group(int grade);
int Is_Steel_Grade_S420_Group(int grade);
int Is_Steel_Grade_S460_Group(int grade);
int Is_Steel_Grade_S500_Group(int grade);
int Is_Steel_Grade_S550_Group(int grade);
int Is_Steel_Grade_S620_Group(int grade);
int Is_Steel_Grade_S690_Group(int grade);
int Is_Weathering_Steel_Grade(int grade);
// The stainless grades of EN 1993-1-4 in the list (1.4301, 1.4401, 1.4571, 1.4003, 1.4462).
int Is_Stainless_Steel_Grade(int grade);
// The high-strength rule sets of the joint checks never apply: always 0.
int Is_High_Strength_Material(double value);

// List name of index without trailing blanks, in one of ten rotating buffers of 20 characters;
// "" when skip is non-zero or index lies outside 0..47.
const char* Get_Steel_Grade_List_Name(int skip, int index);
// Catalogue id of a list row (-1 where the catalogue has none or index is outside 0..47), and
// the list row of a catalogue id (-1 for ids without one).
int Get_Steel_Grade_Library_Id(int index);
int Get_Steel_Grade_List_Index(int id);
