// Drop-down lists of concrete classes and reinforcing-steel grades with coloured groups, and the
// labelled choice fields that offer them on a page.
//
// A list holds its entries in order; separator entries ("-------", value -1) divide the groups
// and are never a choice of their own: a chosen separator falls back to the entry above it.
// Concrete values: old classes B15..B55 0..4, standard and lightweight classes 5 + class index
// (told apart by the entry flag), "frei" 20.  Steel values: 0..4 for the grades, "frei" 5.
#pragma once

enum {
    GRADE_LIST_MAX = 35,
    GRADE_OLD_CONCRETE = 0x1,
    GRADE_LIGHTWEIGHT = 0x2,
    GRADE_FREE_CONCRETE = 0x4,
    GRADE_OLD_STEEL = 0x10,
    GRADE_FREE_STEEL = 0x20,
    GRADE_SEPARATOR = 0x1000,
    GRADE_FREE_CONCRETE_VALUE = 20,
    GRADE_FREE_STEEL_VALUE = 5,
};

struct GradeList {
    int mode;
    int option;      // concrete: 1 = the picker also shows the record's factor alpha
    int count;
    int text_width;  // bytes per text slot including the terminating zero: 9 concrete, 13 steel
    char texts[GRADE_LIST_MAX * 13];
    int colours[GRADE_LIST_MAX];
    int flags[GRADE_LIST_MAX];
    int values[GRADE_LIST_MAX];
};

// flags: bit 0 the old classes of DIN 1045 (7.88), bit 1 the lightweight classes, bit 2 "frei",
// bit 3 the factor field in the picker.  mode 0 holds the old classes only.
GradeList* Make_Concrete_Grade_List(int mode, int flags);
// mode 0: the old steels only; 2 names the current grades B500A/B500B, others BSt 500 (A)/(B).
GradeList* Make_Rebar_Grade_List(int mode);
void Free_Grade_List(GradeList* list);
// The first index with this value (and, with a mask, a flag in the mask); the count when none.
int Find_Grade_List_Entry(const GradeList* list, int value, int flag_mask);
// Value and flags of an entry, a separator passed over to the entry above; -1 and 0 beyond the end.
void Get_Grade_List_Value(const GradeList* list, int index, int* value, int* flags);
// The text of an entry ("" beyond the end).
const char* Grade_List_Text(const GradeList* list, int index);

// A choice field over the list; a chosen separator is first moved to the entry above.
int Add_List_Choice_Field(int x, int y, const GradeList* list, int* index, const int* state);
// The shadow label "Betongüte" / "Stahlgüte" at (x, y) and an always editable choice at x + 75;
// the page text becomes black.  Return 0.
int Add_Concrete_Grade_Field(int x, int y, const GradeList* list, int* index);
int Add_Rebar_Grade_Field(int x, int y, const GradeList* list, int* index);
