// Concrete and reinforcing-steel grade pickers and the definition dialogs of free grades.

#include "section_records/grade_pickers.h"

#include <cstring>

#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace {

int FreeGradeDialogMode = 0;
// A click on a link stores its marker; the picker's next build (which the click causes) opens the
// dialog.  One variable per material.
const int kLinkMarker = 1;
int ConcreteLink = 0;
int SteelLink = 0;

const int kEditable = 1;
const int kReadOnly = -1;

// The picture beside the parameters: white-green paper taken as transparent.
void Parameter_Picture(int area, const char* name, int x1, int y1, int x2, int y2) {
    Add_Bitmap_to_View_Area(area, name, x1, y1, x2, y2, Nearest_Color_Index(239, 253, 238));
}

// A row of the parameters: the label (symbol with index, or a plain label) at x0, the scaled field
// at x0 + 75 and the unit 3 px behind it.  Returns the x behind the unit.
int Parameter_Row(int x0, int y, const char* symbol, const char* index, double* value, double factor,
                  int decimals, const char* unit, const int* state) {
    if (index != nullptr)
        Add_Symbol(x0, y, symbol, index, nullptr);
    else
        Add_Page_Label(x0, y, symbol, nullptr);
    const int field = Add_Scaled_Float_Field(x0 + 75, y, value, factor, 8, decimals, state);
    const int unit_x = x0 + 75 + field + 3;
    if (unit == nullptr) return unit_x;
    Add_Page_Label(unit_x, y, unit, nullptr);
    return unit_x + Measure_Page_Text(unit, Get_Page_Font());
}

// A blue link that opens a definition dialog at the picker's next build.
void Definition_Link(int x, int y, const char* text, int* link) {
    const int keep = Get_Page_Text_Colour();
    Set_Page_Text_Colour(Nearest_Color_Index(0, 0, 255));
    Add_Link_Label(x, y, text, kLinkMarker, link, nullptr);
    Set_Page_Text_Colour(keep);
}

}  // namespace

void Set_Free_Grade_Dialog_Mode(int flag) { FreeGradeDialogMode = flag; }

int Add_Concrete_Parameters(int area, int x0, int y0, ConcreteRecord* c) {
    Parameter_Picture(area, "tools\\bemop_fcd.bmp", x0 + 200, y0, x0 + 420, y0 + 192);
    static int density_active = 1;
    density_active = 1;
    Add_Page_Label(x0, y0 + 57, "Rohdichte", nullptr);
    const int density_width = Add_Density_Field(x0 + 75, y0 + 57, &c->density, &density_active);
    Add_Page_Label(x0 + 75 + density_width + 3, y0 + 57, "kg/m·"_cp, nullptr);
    Parameter_Row(x0, y0 + 80, "\xBA", "c", &c->alpha, 1.0, 3, nullptr, &kEditable);
    Parameter_Row(x0, y0 + 103, "f", "ck", &c->f_ck, 0.001, 2, "MN/m²"_cp, &kEditable);
    // compressive strains are shown positive in per mille, the "-" before the field says so
    Parameter_Row(x0, y0 + 126, "\xBE", "c2", &c->eps_c2, -1000.0, 3, "\x89", &kEditable);
    Add_Page_Label(x0 + 65, y0 + 126, "-", nullptr);
    Add_Page_Label(x0 + 68, y0 + 126, "-", nullptr);
    Parameter_Row(x0, y0 + 149, "\xBE", "c2u", &c->eps_c2u, -1000.0, 3, "\x89", &kEditable);
    Add_Page_Label(x0 + 65, y0 + 149, "-", nullptr);
    Add_Page_Label(x0 + 68, y0 + 149, "-", nullptr);
    Parameter_Row(x0, y0 + 172, "n", "c", &c->n, 1.0, 2, nullptr, &kEditable);
    const int unit_end =
        Parameter_Row(x0, y0 + 207, "E", "cm", &c->E, 0.001, 1, "MN/m²"_cp, c->auto_E ? &kReadOnly : &kEditable);
    // while the page is open both fields hold MN/m²: the modulus follows from the shown strength
    if (c->auto_E) c->E = Calc_Concrete_E_Modulus(c->f_ck * 1000.0) * 0.001;
    const int bonus = (Get_Page_Font() & 0x70000) != 0 ? 0 : -2;
    Add_Check_Option(unit_end + 20 + bonus, y0 + 207, "E-Modul automatisch ermitteln", &c->auto_E, &kEditable);
    return 183;
}

int Add_Rebar_Parameters(int area, int x0, int y0, ReinforcingSteelRecord* s) {
    Parameter_Picture(area, "tools\\bemop_fyk.bmp", x0 + 220, y0, x0 + 436, y0 + 141);
    Parameter_Row(x0, y0 + 23, "f", "yk", &s->f_yk, 0.001, 2, "MN/m²"_cp, &kEditable);
    Parameter_Row(x0, y0 + 46, "f", "tk", &s->f_tk, 0.001, 2, "MN/m²"_cp, &kEditable);
    Parameter_Row(x0, y0 + 69, "\xBE", "su", &s->eps_uk, 1000.0, 3, "\x89", &kEditable);
    Parameter_Row(x0, y0 + 92, "E", "s", &s->E_s, 0.001, 1, "MN/m²"_cp, &kEditable);
    return 107;
}

int Add_Rebar_Grade_Picker(int area, int x, int y, ReinforcingSteelRecord* steel, const GradeList* list,
                           int* index) {
    if (SteelLink == kLinkMarker) Edit_Free_Rebar(steel);
    SteelLink = 0;
    Set_Page_Text_Colour(BLACK_CI);
    Add_Shadow_Label(x, y, "Stahlgüte"_cp, nullptr);
    Add_List_Choice_Field(x + 75, y, list, index, &kEditable);
    int value = -1;
    Get_Grade_List_Value(list, *index, &value, nullptr);
    if (value != GRADE_FREE_STEEL_VALUE) return 0;
    if (FreeGradeDialogMode == 0) return Add_Rebar_Parameters(area, x, y, steel);
    Definition_Link(x, y + 23, "-> Stahlparameter definieren", &SteelLink);
    return 23;
}

int Add_Concrete_Grade_Picker(int area, int x, int y, ConcreteRecord* concrete, const GradeList* list, int* index) {
    if (ConcreteLink == kLinkMarker) Edit_Free_Concrete(concrete);
    ConcreteLink = 0;
    Add_List_Choice_Field(x, y, list, index, &kEditable);
    int used = 0;
    if (*index < list->count) {
        int value = -1, flags = 0;
        Get_Grade_List_Value(list, *index, &value, &flags);
        if (value == GRADE_FREE_CONCRETE_VALUE) {
            if (FreeGradeDialogMode == 0) return Add_Concrete_Parameters(area, x - 75, y - 34, concrete);
            Definition_Link(x - 75, y + 23, "-> Betonparameter definieren", &ConcreteLink);
            return 23;
        }
        if ((flags & GRADE_LIGHTWEIGHT) != 0) {
            static int density_active = 1;
            density_active = 1;
            Add_Page_Label(x - 75, y + 23, "Rohdichte", nullptr);
            const int w = Add_Density_Field(x, y + 23, &concrete->density, &density_active);
            Add_Page_Label(x + w + 3, y + 23, "kg/m·"_cp, nullptr);
            used = 23;
        }
    }
    if (list->option) {
        used += 23;
        Add_Symbol(x - 75, y + used, "\xBA", "c", nullptr);
        Add_Scaled_Float_Field(x, y + used, &concrete->alpha, 1.0, 8, 3, &kEditable);
    }
    return used;
}

int Add_Labelled_Concrete_Grade_Picker(int area, int x, int y, ConcreteRecord* concrete, const GradeList* list,
                                       int* index) {
    Add_Page_Label(x, y, "Betongüte"_cp, nullptr);
    return Add_Concrete_Grade_Picker(area, x + 75, y, concrete, list, index);
}

namespace {

ConcreteRecord* ConcreteSubject = nullptr;
ReinforcingSteelRecord* SteelSubject = nullptr;

void Build_Free_Concrete_Page(int area, int) { Add_Concrete_Parameters(area, 20, 0, ConcreteSubject); }
void Build_Free_Rebar_Page(int area, int) { Add_Rebar_Parameters(area, 20, 15, SteelSubject); }

// One page, no sliders, the given caption, builder, title and page area.
int Run_Definition_Dialog(const char* caption, void (*builder)(int, int), const char* title, int width,
                          int height) {
    DialogDescriptor descriptor;
    DialogPage page;
    Init_Dialog_Descriptor(&descriptor);
    Init_Dialog_Pages(1, &page);
    std::strncpy(page.caption, caption, sizeof page.caption - 1);
    page.horizontal_slider = 0;
    page.vertical_slider = 0;
    page.builder = builder;
    std::strncpy(descriptor.title, title, sizeof descriptor.title - 1);
    descriptor.width = width;
    descriptor.height = height;
    descriptor.type = 0;
    return Run_Single_Page_Dialog(&descriptor, &page);
}

}  // namespace

// The page is 500 px wide (not 440): the screen font's 8 px per character needs it for the check
// box of the automatic modulus.  The dialog starts from a standard grade.  A cancel restores the record as it was before the
// dialog (the user's earlier free definition), not the standard grade.
int Edit_Free_Concrete(ConcreteRecord* concrete) {
    const ConcreteRecord before = *concrete;
    Set_Concrete_Class(concrete, 3, 0, 2200.0);
    ConcreteSubject = concrete;
    const int result = Run_Definition_Dialog("Betonparameter", Build_Free_Concrete_Page,
                                             "Freie Definition des Betons", 500, 220);
    if (result == 0) *concrete = before;
    ConcreteSubject = nullptr;
    return result;
}

int Edit_Free_Rebar(ReinforcingSteelRecord* steel) {
    const ReinforcingSteelRecord before = *steel;
    Set_Reinforcing_Steel_Grade(steel, 0);
    SteelSubject = steel;
    const int result =
        Run_Definition_Dialog("Stahlparameter", Build_Free_Rebar_Page, "Freie Definition des Stahls", 470, 170);
    if (result == 0) *steel = before;
    SteelSubject = nullptr;
    return result;
}
