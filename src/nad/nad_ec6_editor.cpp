// Editor page of the EN 1996-1-1 part of a national-annex set.
//
// State: the open flag of the section (kept for the run) and the active flag of the fields (set
// at every build from the editable flag).
#include "nad/nad_ec6_editor.h"

#include "base/base.h"
#include "nad/nad_ec6_print.h"
#include "nad/nad_ec6_record.h"
#include "nad/nad_editor_support.h"
#include "nad/nad_factor_range.h"
#include "nad/nad_set.h"
#include "toolkit/toolkit.h"

namespace {

int Open_Section = 1;
int Fields_Active = 0;

// A row of the form: stripes from y - 5 to y + height (none for height 0), the three texts in
// the font; returns y + height.
int Row(int area, int y, int height, const char* chapter, const char* parameter, const char* explanation, int font) {
    if (height != 0) Add_NAD_Row_Shading(area, y - 5, y + height);
    Add_NAD_Row_Texts(area, y, chapter, parameter, explanation, font);
    return y + height;
}

void Show_Record(int area, void* record, int editable) {
    Show_NAD_EC6_Editor(area, static_cast<NADEC6Record*>(record), editable);
}

int Count_Invalid(void* record) {
    const NADEC6Record* r = static_cast<const NADEC6Record*>(record);
    int invalid = 0;
    for (double v : {r->gamma_M_persistent, r->gamma_M_accidental, r->gamma_M_seismic, r->gamma_M_sls})
        invalid += Is_NAD_Partial_Factor(v) ? 0 : 1;
    return invalid;
}

}  // namespace

void Show_NAD_EC6_Editor(int area, NADEC6Record* record, int editable) {
    if (record == nullptr) return;
    const EC6DisplaySwitches s = *Compute_EC6_Display_Switches();
    const NADEditorColours& c = Get_NAD_Editor_Colours();
    Fields_Active = editable != 0 ? 1 : 0;
    Reset_NAD_Value_Guards();
    Clear_Scrollable_View_Area(area);
    Add_NAD_Block_Title(area, 20, "EN 1996-1-1 (Eurocode 6)", &Open_Section);
    if (Open_Section) {
        Row(area, 39, 11, nullptr, nullptr, nullptr, NAD_FONT_NORMAL);
        Row(area, 50, 30, "Kapitel", "Parameter", "Erläuterung"_cp, NAD_FONT_BOLD);
        Add_Line_to_View_Area(area, 4, 56, NAD_PAGE_RIGHT, 56, c.black);
        if (s.U1) {
            // 2.4.3(1): gamma_M of masonry in the ultimate limit state, per design situation.
            Row(area, 80, 23, "2.4.3", nullptr, nullptr, NAD_FONT_NORMAL);
            Add_Text_to_View_Area(area, 206, 75, "Materialsicherheitsbeiwerte", NAD_FONT_SMALL, c.black, 0);
            Add_Text_to_View_Area(area, 206, 86, "im Grenzzustand der Tragfähigkeit"_cp, NAD_FONT_SMALL, c.black, 0);
            Row(area, 103, 24, "(1)", nullptr, nullptr, NAD_FONT_NORMAL);
            Add_NAD_Symbol(area, 127, 103, "└"_cp, "M", &Fields_Active);
            Add_Text_to_View_Area(area, 206, 109, "Bemessungssituation:", NAD_FONT_SMALL, c.black, 0);
            Add_Line_to_View_Area(area, 67, 110, 186, 110, c.rule);
            Row(area, 127, 18, nullptr, nullptr, "ständig und vorübergehend"_cp, NAD_FONT_SMALL);
            Add_NAD_Value_Field(area, 106, 127, &record->gamma_M_persistent, "%5.2f", &Fields_Active,
                                NAD_RANGE_PARTIAL_FACTOR);
            int g = 145;
            if (s.U2) {
                Row(area, 145, 18, nullptr, nullptr, "außergewöhnlich"_cp, NAD_FONT_SMALL);
                Add_NAD_Value_Field(area, 106, 145, &record->gamma_M_accidental, "%5.2f", &Fields_Active,
                                    NAD_RANGE_PARTIAL_FACTOR);
                Row(area, 163, 18, nullptr, nullptr, "Erdbeben", NAD_FONT_SMALL);
                Add_NAD_Value_Field(area, 106, 163, &record->gamma_M_seismic, "%5.2f", &Fields_Active,
                                    NAD_RANGE_PARTIAL_FACTOR);
                g = 181;
            }
            // 2.4.4: gamma_M in the serviceability limit state.
            Row(area, g, 7, nullptr, nullptr, nullptr, NAD_FONT_NORMAL);
            Row(area, g + 7, 23, "2.4.4", nullptr, nullptr, NAD_FONT_NORMAL);
            Add_Text_to_View_Area(area, 206, g + 2, "Materialsicherheitsbeiwert", NAD_FONT_SMALL, c.black, 0);
            Add_Text_to_View_Area(area, 206, g + 13, "im Grenzzustand der Gebrauchstaugl."_cp, NAD_FONT_SMALL, c.black, 0);
            Add_NAD_Symbol(area, 67, g + 7, "└"_cp, "M", &Fields_Active);
            Add_NAD_Value_Field(area, 106, g + 7, &record->gamma_M_sls, "%5.2f", &Fields_Active,
                                NAD_RANGE_PARTIAL_FACTOR);
            Row(area, g + 25, 7, nullptr, nullptr, nullptr, NAD_FONT_NORMAL);
        }
    }
    Show_Scrollable_View_Area(area);
}

int Edit_NAD_EC6_Parameters(NADSet* set, int file_number) {
    if (set == nullptr) return 0;
    NADPartEditor part{"EN 1996 (Eurocode 6)", &set->ec6, sizeof set->ec6, Show_Record, Count_Invalid, 470, 260};
    return Run_NAD_Part_Editor(&part, set, file_number);
}

void Reset_NAD_EC6_Editor(void) { Open_Section = 1; }
