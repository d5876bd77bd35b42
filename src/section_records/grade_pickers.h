// Concrete and reinforcing-steel grade pickers of input pages: the drop-down of the grade lists
// (toolkit/grade_lists.h) with the record's parameters when "frei" is chosen, either shown at once
// below the picker or behind a link that opens a small definition dialog.
//
// The fields show the record's stresses in MN/m² and strains in per mille while the page is open
// (scaled fields); the record keeps kN/m² and plain ratios.
#pragma once

#include "section_records/concrete_records.h"

struct GradeList;

// 0 (the start): a free grade's parameters stand on the page; otherwise a link opens the dialog.
void Set_Free_Grade_Dialog_Mode(int flag);

// The picker line at (x, y) with "Stahlgüte" and the choice at x + 75.  Returns the height it
// added below the line: the parameters' height, 23 for the link, else 0.
int Add_Rebar_Grade_Picker(int area, int x, int y, ReinforcingSteelRecord* steel, const GradeList* list, int* index);
// x is the place of the choice; its labels stand 75 px to the left.  Returns 0, 23 or 46 below the
// line (density of a lightweight class, factor alpha), or 183 with the free parameters.
int Add_Concrete_Grade_Picker(int area, int x, int y, ConcreteRecord* concrete, const GradeList* list, int* index);
// "Betongüte" at (x, y), the picker at x + 75.
int Add_Labelled_Concrete_Grade_Picker(int area, int x, int y, ConcreteRecord* concrete, const GradeList* list,
                                       int* index);
// The parameter rows of a free grade; return 183 and 107.
int Add_Concrete_Parameters(int area, int x0, int y0, ConcreteRecord* concrete);
int Add_Rebar_Parameters(int area, int x0, int y0, ReinforcingSteelRecord* steel);
// The definition dialogs: the record starts as C25/30 / BSt 500 (A); 1 confirmed, 0 cancelled
// (the record then holds what it held before the dialog).
int Edit_Free_Concrete(ConcreteRecord* concrete);
int Edit_Free_Rebar(ReinforcingSteelRecord* steel);
