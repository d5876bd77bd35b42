// Shared pieces of the national-annex parameter editors.
//
// State: the colours (looked up once), the table of guarded number fields of the page built last
// (address, last value in range, range; refilled at every build, so a value refused goes back to
// what the page showed), and the working copy of the part being edited while its dialog runs.
#include "nad/nad_editor_support.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/base.h"
#include "nad/nad_set.h"
#include "nad/nad_factor_range.h"
#include "nad/nad_set_file.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace {

struct GuardedField {
    double* address;
    double last_good;
    int range;
    const char* format;
};
std::vector<GuardedField> Guards;

// The working copy and the part of the dialog that runs (one at a time: the editors are modal).
struct EditSession {
    const NADPartEditor* part = nullptr;
    NADSet* set = nullptr;
    int file_number = 0;
    int editable = 0;
    std::vector<unsigned char> work;
    int stored = 0;
};
EditSession Session;

const char* Range_Text(int range) {
    switch (range) {
    case NAD_RANGE_PARTIAL_FACTOR: return "Ein Teilsicherheitsbeiwert muss mindestens 0.01 betragen.";
    case NAD_RANGE_NON_NEGATIVE: return "Der Wert darf nicht negativ sein.";
    case NAD_RANGE_COMBINATION: return "Ein Kombinationsbeiwert liegt zwischen 0.00 und 1.00.";
    case NAD_RANGE_POSITIVE: return "Der Wert muss größer als 0 sein."_cp;
    default: return "Der Wert muss eine endliche Zahl sein.";
    }
}

// Value callback of the guarded fields: the address of the double that was edited.
void Guard_Value(std::intptr_t address) {
    double* value = reinterpret_cast<double*>(address);
    for (GuardedField& g : Guards) {
        if (g.address != value) continue;
        if (Is_NAD_Value_In_Range(*value, g.range)) {
            g.last_good = *value;
            return;
        }
        *value = g.last_good;
        char kept[80];
        std::snprintf(kept, sizeof kept, g.format, g.last_good);
        const char* shown = kept;
        while (*shown == ' ') ++shown;
        char line[160];
        std::snprintf(line, sizeof line, "Der Wert wird nicht übernommen; es bleibt %s."_cp, shown);
        Init_Message();
        Set_Message_Title("Ungültiger Wert"_cp);
        Fill_Message(Range_Text(g.range));
        Fill_Message(line);
        Draw_Message();
        return;
    }
}

void Build_Session_Page(int area, int) {
    if (Session.part == nullptr) return;
    Session.part->show(area, Session.work.data(), Session.editable);
}

void Tell(const char* first, const char* second) {
    Init_Message();
    Set_Message_Title("Parametersatz");
    Fill_Message(first);
    if (second != nullptr) Fill_Message(second);
    Draw_Message();
}

// Confirm: a read-only view just closes; an editable one is checked as a whole and stored.
int Store_On_Confirm(void) {
    if (!Session.editable) return 0;
    const NADPartEditor* part = Session.part;
    if (part->count_invalid != nullptr && part->count_invalid(Session.work.data()) != 0) {
        Tell("Der Parametersatz enthält Werte außerhalb ihres Bereichs"_cp, "und wird nicht gespeichert."_cp);
        return 1;
    }
    std::vector<unsigned char> before(part->size);
    std::memcpy(before.data(), part->record, part->size);
    std::memcpy(part->record, Session.work.data(), part->size);
    if (!Store_User_NAD_Set(Session.file_number, Session.set)) {
        std::memcpy(part->record, before.data(), part->size);
        const char* reason = Whole_File_Failure_Reason(Whole_File_Failure_Count() - 1);
        char first[200], line[160];
        std::snprintf(first, sizeof first, "Der Parametersatz konnte nicht gespeichert werden (%s).",
                      reason != nullptr ? reason : "Schreibfehler");
        std::snprintf(line, sizeof line, "Die Datei NADS/%d.NAD des Benutzerordners ist unverändert."_cp,
                      Session.file_number);
        Tell(first, line);
        return 1;
    }
    Session.stored = 1;
    return 0;
}

}  // namespace

const NADEditorColours& Get_NAD_Editor_Colours(void) {
    static NADEditorColours colours{};
    static bool taken = false;
    if (!taken) {
        colours.shading = Nearest_RGB_Color(234, 255, 251);
        colours.band = Nearest_RGB_Color(205, 254, 244);
        colours.grey = Nearest_RGB_Color(96, 96, 96);
        colours.rule = Nearest_RGB_Color(96, 96, 96);
        colours.black = Nearest_RGB_Color(0, 0, 0);
        taken = true;
    }
    return colours;
}

int Is_NAD_Value_In_Range(double value, int range) {
    if (!std::isfinite(value)) return 0;
    switch (range) {
    case NAD_RANGE_PARTIAL_FACTOR: return Is_NAD_Partial_Factor(value);
    case NAD_RANGE_NON_NEGATIVE: return value >= 0.0 ? 1 : 0;
    case NAD_RANGE_COMBINATION: return value >= 0.0 && value <= 1.0 ? 1 : 0;
    case NAD_RANGE_POSITIVE: return value > 0.0 ? 1 : 0;
    default: return 1;
    }
}

void Reset_NAD_Value_Guards(void) { Guards.clear(); }

void Add_NAD_Value_Field(int area, int x, int y, double* value, const char* format, int* active, int range) {
    Add_Float_Field_to_View_Area(area, x, y, value, format, NAD_FONT_NORMAL, Get_NAD_Editor_Colours().black, active);
    Set_Item_Value_Callback(area, Guard_Value);
    for (GuardedField& g : Guards)
        if (g.address == value) {
            g.last_good = *value;
            return;
        }
    Guards.push_back(GuardedField{value, *value, range, format});
}

void Add_NAD_Block_Title(int area, int y, const char* title, int* open) {
    static int always_active = 1;
    always_active = 1;
    const NADEditorColours& c = Get_NAD_Editor_Colours();
    Add_Filled_Rectangle_to_View_Area(area, 4, y - 13, NAD_PAGE_RIGHT, y + 6, c.band);
    Add_Check_Box_to_View_Area(area, 26, y, title, NAD_FONT_BOLD, c.black, open, &always_active);
}

void Add_NAD_Column_Heads(int area, int y) {
    Add_NAD_Row_Texts(area, y, "Kapitel", "Parameter", "Erläuterung"_cp, NAD_FONT_BOLD);
    Add_Line_to_View_Area(area, 4, y + 6, NAD_PAGE_RIGHT, y + 6, Get_NAD_Editor_Colours().black);
}

void Add_NAD_Row_Shading(int area, int top, int bottom) {
    const int shading = Get_NAD_Editor_Colours().shading;
    Add_Filled_Rectangle_to_View_Area(area, 4, top, 56, bottom, shading);
    Add_Filled_Rectangle_to_View_Area(area, 200, top, NAD_PAGE_RIGHT, bottom, shading);
}

void Add_NAD_Row_Texts(int area, int y, const char* chapter, const char* parameter, const char* explanation, int font) {
    const int black = Get_NAD_Editor_Colours().black;
    if (chapter != nullptr && chapter[0] != '\0') Add_Text_to_View_Area(area, NAD_COLUMN_CHAPTER, y, chapter, font, black, 0);
    if (parameter != nullptr && parameter[0] != '\0')
        Add_Text_to_View_Area(area, NAD_COLUMN_PARAMETER, y, parameter, font, black, 0);
    if (explanation != nullptr && explanation[0] != '\0')
        Add_Text_to_View_Area(area, NAD_COLUMN_EXPLANATION, y, explanation, font, black, 0);
}

int Add_NAD_Symbol(int area, int x, int y, const char* symbol, const char* index, const int* active) {
    const NADEditorColours& c = Get_NAD_Editor_Colours();
    const int colour = active != nullptr && *active == 0 ? c.grey : c.black;
    Add_Text_to_View_Area(area, x, y, symbol, NAD_FONT_NORMAL, colour, 0);
    x += Measure_Page_Text(symbol, NAD_FONT_NORMAL) - 2;
    if (index != nullptr && index[0] != '\0') {
        Add_Text_to_View_Area(area, x, y + 2, index, NAD_FONT_SMALL, colour, 0);
        x += Measure_Page_Text(index, NAD_FONT_SMALL) - 2;
    }
    return x;
}

int Run_NAD_Part_Editor(const NADPartEditor* part, NADSet* set, int file_number) {
    if (part == nullptr || set == nullptr || part->record == nullptr || part->show == nullptr) return 0;
    if (Session.part != nullptr) return 0;  // one editor at a time
    Session.part = part;
    Session.set = set;
    Session.file_number = file_number;
    Session.editable = file_number > 0 ? 1 : 0;
    Session.stored = 0;
    Session.work.assign(static_cast<const unsigned char*>(part->record),
                        static_cast<const unsigned char*>(part->record) + part->size);

    DialogDescriptor d;
    Init_Dialog_Descriptor(&d);
    d.type = Session.editable ? 0 : 6;  // a shipped set: the confirm button alone closes the view
    // A long name of a set is cut where the title ends.
    const std::string title = std::string(part->title) + " - " + set->name + (Session.editable ? "" : " (schreibgeschützt)"_cp);
    std::snprintf(d.title, sizeof d.title, "%s", title.c_str());
    d.width = part->width;
    d.height = part->height;
    d.confirm_veto = Store_On_Confirm;
    DialogPage page;
    Init_Dialog_Pages(1, &page);
    page.vertical_slider = 1;
    page.builder = Build_Session_Page;
    Run_Single_Page_Dialog(&d, &page);

    const int stored = Session.stored;
    Session = EditSession{};
    Reset_NAD_Value_Guards();
    return stored;
}
