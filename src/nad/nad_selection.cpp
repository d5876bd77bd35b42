// The selection sheet of the national-annex sets, the flags of the sets, and the making and
// changing of own sets.
//
// State (static, one instance): the centre where the user left the sheet (the screen centre at
// the first opening), the name marked_name in the list (the sheet's choice until OK makes it the
// active name), the row clicked last (taken over at the next drawing of the list), the list's
// view area while the sheet is open, and the registered editor of a set's values.  A shipped set
// is only ever read; own sets are written whole through Store_User_NAD_Set.
#include "nad/nad_selection.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/base.h"
#include "nad/nad_binding.h"
#include "nad/nad_names.h"
#include "nad/nad_set.h"
#include "nad/nad_set_file.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace {

// Sheet events.
enum { SELECT_EV_LIST = 1, SELECT_EV_OK = 2, SELECT_EV_CANCEL = 3, SELECT_EV_VALUES = 4, SELECT_EV_NEW = 5 };
// Events of the name dialog.
enum { NAME_EV_OK = 2, NAME_EV_CANCEL = 3, NAME_EV_FIELD = 5 };

constexpr int kSelectionSheetWidth = 320, kSelectionSheetHeight = 330;
constexpr int kSelectionRowPitch = 25;
constexpr int kSelectionNameWidthMax = 180;  // pixels of the normal font; longer names end in "..."
constexpr int kNeutralFlagCellIndex = 17;

int sheet_centre_x = -1, sheet_centre_y = -1;
char marked_name[NAD_ACTIVE_NAME_MAX + 1];
int selection_clicked_row = -1;
NADSetEditor selection_set_editor = nullptr;

int Row_Text_Width(const char* text, int font) {
    Pop_RFont(font);
    int left = 0, top = 0, right = 0, bottom = 0;
    pxQTxX(text, &left, &top, &right, &bottom);
    Push_RFont();
    return right - left;
}

// The name as the list shows it: cut by characters until it fits 180 pixels with "...".
void Fit_Row_Name(const char* name, char* out, int size) {
    std::snprintf(out, static_cast<std::size_t>(size), "%s", name);
    if (Row_Text_Width(out, 0x1000) <= kSelectionNameWidthMax) return;
    std::size_t n = std::strlen(out);
    char cut[NAD_ACTIVE_NAME_MAX + 4];
    do {
        --n;
        std::snprintf(cut, sizeof cut, "%.*s...", static_cast<int>(n), name);
    } while (n > 0 && Row_Text_Width(cut, 0x1000) > kSelectionNameWidthMax);
    std::snprintf(out, static_cast<std::size_t>(size), "%s", cut);
}

void User_Set_Path(int file_number, char* path, int size) {
    const char* dram = std::getenv("DRAM");
    std::snprintf(path, static_cast<std::size_t>(size), "%s/NADS/%d.NAD", dram != nullptr ? dram : "", file_number);
}

int Marked_Index(void) {
    const NADCatalogue* c = Get_NAD_Catalogue();
    for (int i = 0; i < c->count; ++i)
        if (std::strcmp(c->name[i], marked_name) == 0) return i;
    return -1;
}

void Tell_Set_Problem(const char* title, const char* first, const char* second, const char* third) {
    if (Get_Batch_Refresh_Flag()) return;
    Init_Message();
    Set_Message_Title(title);
    for (const char* line : {first, second, third})
        if (line != nullptr) Fill_Message(line);
    Draw_Message();
}

// A set of catalogue entry index read into a working copy (neutral defaults where its file
// lacks a part); null with a message when its file cannot be read soundly.
std::unique_ptr<NADSet> Read_Catalogue_Set(int index) {
    const NADCatalogue* c = Get_NAD_Catalogue();
    if (index < 0 || index >= c->count) return nullptr;
    auto set = std::make_unique<NADSet>();
    Set_NAD_Neutral_Defaults(set.get());
    const int file_number = c->user_file[index];
    const char* base = index == NAD_CATALOGUE_STANDARD ? "Standard" : "Deutschland";
    char path[1024];
    if (Load_NAD_Set_File_Status(file_number, base, set.get(), path, sizeof path) != NAD_SET_FILE_READ) {
        Tell_Set_Problem("Lesefehler", "Die Datei des nationalen Anhangs", path, "kann nicht gelesen werden.");
        return nullptr;
    }
    return set;
}

// 1 when the name can name a new set; else a message says why.
int Is_Acceptable_New_Name(const char* name) {
    const std::size_t n = std::strlen(name);
    if (n == 0) {
        Tell_Set_Problem("Neues NAD", "Bitte geben Sie einen Namen ein.", nullptr, nullptr);
        return 0;
    }
    if (n >= NAD_SET_NAME_SIZE || !Is_One_Line_NAD_Name(name) || std::strpbrk(name, "«»"_cp) != nullptr) {
        Tell_Set_Problem("Neues NAD", "Der Name darf höchstens 99 Zeichen lang sein"_cp,
                         "und keine Zeichen « » enthalten."_cp, nullptr);
        return 0;
    }
    const NADCatalogue* c = Get_NAD_Catalogue();
    bool taken = std::strcmp(name, OwnNADSetName) == 0;
    for (int i = 0; i < c->count && !taken; ++i) taken = std::strcmp(c->name[i], name) == 0;
    if (taken) {
        Tell_Set_Problem("Neues NAD", "Ein NAD mit diesem Namen gibt es schon:", name,
                         "Bitte geben Sie einen anderen Namen ein.");
        return 0;
    }
    return 1;
}

// A name not yet in the catalogue: "<source> (Kopie)", "<source> (Kopie 2)", ... within 99
// characters.
void Default_Copy_Name(const char* source, char* out, int size) {
    const NADCatalogue* c = Get_NAD_Catalogue();
    for (int k = 1; k < 1000; ++k) {
        char suffix[16];
        if (k == 1) std::snprintf(suffix, sizeof suffix, " (Kopie)");
        else std::snprintf(suffix, sizeof suffix, " (Kopie %d)", k);
        const int room = NAD_SET_NAME_SIZE - 1 - static_cast<int>(std::strlen(suffix));
        std::snprintf(out, static_cast<std::size_t>(size), "%.*s%s", room, source, suffix);
        bool taken = false;
        for (int i = 0; i < c->count && !taken; ++i) taken = std::strcmp(c->name[i], out) == 0;
        if (!taken) return;
    }
}

// The small sheet that asks for the name of a new set; 1 and the name in buffer (99 characters
// and the zero) after OK with an acceptable name, 0 after cancel.  The field shows 27 characters
// and scrolls over longer names.
int Ask_New_Set_Name(const char* source, char* buffer) {
    const int cx = Get_NPIXEL_X() / 2, cy = Get_NPIXEL_Y() / 2;
    int x1 = cx - 160, y1 = cy - 65, x2 = cx + 159, y2 = cy + 64;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "Neues NAD", 0, 0);
    char line[NAD_ACTIVE_NAME_MAX + 40];
    std::snprintf(line, sizeof line, "Kopie von \"%s\"", source);
    Draw_Funny_Text_to_PS(x1 + 16, y1 + 44, line, 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 16, y1 + 64, "Name:", 0x1000, 0);
    const int field = Add_Text_to_PS(NAME_EV_FIELD, x1 + 64, y1 + 52, 27, buffer);
    Set_Text_Button_to_ScrollMode(field, NAD_SET_NAME_SIZE - 1);
    Add_Single_Button_to_PS(x1 + 16, y2 - 34, 1, NAME_EV_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    Add_Single_Button_to_PS(x2 - 72, y2 - 34, 1, NAME_EV_OK, nullptr, SYMBOLIC_OK_RASTER, 1);
    Activate_Prop_Sheet();
    int result = -1;
    while (result < 0) {
        const int event = Edit_Prop_Sheet();
        if (event == NAME_EV_CANCEL) result = 0;
        if (event != NAME_EV_OK) continue;
        // Blanks at the ends of a typed name are no part of it.
        std::size_t n = std::strlen(buffer);
        while (n > 0 && buffer[n - 1] == ' ') buffer[--n] = '\0';
        const std::size_t lead = std::strspn(buffer, " ");
        std::memmove(buffer, buffer + lead, n - lead + 1);
        if (Is_Acceptable_New_Name(buffer)) result = 1;
    }
    Undefine_Prop_Sheet();
    return result;
}

void Scroll_Marked_Row_Into_View(int area, int row) {
    if (row < 0) return;
    int width = 0, height = 0, x = 0, y = 0;
    Get_Scrollable_View_Area_Size(area, &width, &height);
    Get_Scrollable_View_Area_Position(area, &x, &y);
    const int bottom = 5 + kSelectionRowPitch * row + 23;
    int target = y;
    if (target > bottom - 70) target = bottom - 70;
    if (target + height < bottom) target = bottom - height;
    int dx = 0, dy = target - y;
    Scroll_Scrollable_View_Area_By(area, &dx, &dy);
}

}  // namespace

void Set_NAD_Set_Editor(NADSetEditor editor) { selection_set_editor = editor; }
NADSetEditor Get_NAD_Set_Editor(void) { return selection_set_editor; }

void Draw_Flag_Cell(int x1, int y1, int x2, int y2, int mode, int index) {
    if (index < 0 || index > 19) index = kNeutralFlagCellIndex;
    pxDrawPartialTransparentDIB("EuroFlags.bmp", 0, 19 * index, 24, 19 * index + 17, x1, y1, x2, y2, mode, -1, 255,
                                251, 240);
}

void Draw_Catalogue_Flag(int x1, int y1, int, int, void* user) {
    Draw_Flag_Cell(x1, y1, x1 + 24, y1 + 17, 201, static_cast<int>(reinterpret_cast<std::intptr_t>(user)));
}

void Draw_NAD_Flag(int x, int y) { Draw_Flag_Cell(x, y, x + 24, y + 17, 201, Get_NAD_Number()); }

void Draw_NAD_Catalogue_List(int area) {
    const NADCatalogue* c = Get_NAD_Catalogue();
    const int row = selection_clicked_row;
    if (row >= 0 && row < c->count) std::snprintf(marked_name, sizeof marked_name, "%s", c->name[row]);
    selection_clicked_row = -1;
    Clear_Scrollable_View_Area(area);
    const int white = Nearest_RGB_Color(255, 255, 255), black = Nearest_RGB_Color(0, 0, 0);
    const int teal = Nearest_RGB_Color(0, 100, 150);
    int marked_row = -1;
    for (int i = 0; i < c->count; ++i) {
        const int y = 5 + kSelectionRowPitch * i;
        if (std::strcmp(c->name[i], marked_name) == 0) {
            marked_row = i;
            Add_Filled_Rectangle_to_View_Area(area, 2, y - 1, 240, y + 23, white);
            Add_Line_to_View_Area(area, 2, y - 1, 240, y - 1, black);
            Add_Line_to_View_Area(area, 240, y - 1, 240, y + 23, black);
            Add_Line_to_View_Area(area, 240, y + 23, 2, y + 23, black);
            Add_Line_to_View_Area(area, 2, y + 23, 2, y - 1, black);
        }
        Add_Owner_Drawn_to_View_Area(area, 5, y + 2, 29, y + 20,
                                     reinterpret_cast<void*>(static_cast<std::intptr_t>(c->set_number[i])),
                                     Draw_Catalogue_Flag);
        char shown[NAD_ACTIVE_NAME_MAX + 4];
        Fit_Row_Name(c->name[i], shown, sizeof shown);
        Add_Text_to_View_Area(area, 37, y + 14, shown, 0x11000, i < NAD_CATALOGUE_SHIPPED ? teal : black, 0);
        Add_Click_Region_to_View_Area(area, 2, y - 1, 240, y + 23, i, &selection_clicked_row);
    }
    Scroll_Marked_Row_Into_View(area, marked_row);
    Show_Scrollable_View_Area(area);
}

int Create_Own_NAD_Set(int index, const char* name) {
    Scan_NAD_Catalogue();
    const NADCatalogue* c = Get_NAD_Catalogue();
    if (std::getenv("DRAM") == nullptr) {
        Tell_Set_Problem("Neues NAD", "Ohne Benutzerordner (DRAM) können keine"_cp, "eigenen NAD angelegt werden."_cp,
                         nullptr);
        return 0;
    }
    if (name == nullptr || !Is_Acceptable_New_Name(name)) return 0;
    if (c->count >= NAD_CATALOGUE_MAX) {
        Tell_Set_Problem("Neues NAD", "Es können keine weiteren NAD angelegt werden."_cp, nullptr, nullptr);
        return 0;
    }
    std::unique_ptr<NADSet> set = Read_Catalogue_Set(index);
    if (set == nullptr) return 0;
    std::snprintf(set->name, sizeof set->name, "%s", name);
    set->user_set = 1;
    // The user files are numbered without gaps: the next one follows the last listed.
    const int file_number = c->count - NAD_CATALOGUE_SHIPPED + 1;
    char path[1024];
    User_Set_Path(file_number, path, sizeof path);
    FILE* existing = std::fopen(path, "r");
    if (existing != nullptr) {  // a file the list does not show (a damaged header): keep it
        std::fclose(existing);
        Tell_Set_Problem("Neues NAD", "Die Datei des neuen NAD gibt es schon:", path, "Sie bleibt unverändert."_cp);
        return 0;
    }
    if (!Store_User_NAD_Set(file_number, set.get())) {
        const char* reason = Whole_File_Failure_Reason(Whole_File_Failure_Count() - 1);
        char why[120];
        std::snprintf(why, sizeof why, "(%s)", reason != nullptr ? reason : "Schreibfehler");
        Tell_Set_Problem("Schreibfehler", "Das neue NAD kann nicht gespeichert werden:", path, why);
        Scan_NAD_Catalogue();
        return 0;
    }
    Scan_NAD_Catalogue();
    return file_number;
}

int Edit_NAD_Set_Values(int index) {
    if (selection_set_editor == nullptr) return 0;
    Scan_NAD_Catalogue();
    const NADCatalogue* c = Get_NAD_Catalogue();
    if (index < 0 || index >= c->count) return 0;
    const int file_number = c->user_file[index];
    char name[NAD_ACTIVE_NAME_MAX + 1];
    std::snprintf(name, sizeof name, "%s", c->name[index]);
    std::unique_ptr<NADSet> set = Read_Catalogue_Set(index);
    if (set == nullptr) return 0;
    if (file_number == 0) {  // a shipped set is shown, never changed
        selection_set_editor(set.get(), 0);
        return 0;
    }
    // The editor stores each confirmed part whole in the set's file (and says so when it cannot);
    // the set is not stored a second time here.
    if (selection_set_editor(set.get(), file_number) != 1) return 0;
    // The values in force follow the changed file.
    if (std::strcmp(Get_Active_NAD_Name(), name) == 0) Load_Active_NAD_Set();
    return 1;
}

int Run_NAD_Selection_Sheet(void) {
    if (sheet_centre_x < 0) {
        sheet_centre_x = Get_NPIXEL_X() / 2;
        sheet_centre_y = Get_NPIXEL_Y() / 2;
    }
    Scan_NAD_Catalogue();
    char saved[NAD_ACTIVE_NAME_MAX + 1];
    std::snprintf(saved, sizeof saved, "%s", Get_Active_NAD_Name());
    std::snprintf(marked_name, sizeof marked_name, "%s", saved);
    selection_clicked_row = -1;
    const int buffering = pxBuff(-1);

    int x1 = sheet_centre_x - kSelectionSheetWidth / 2, y1 = sheet_centre_y - kSelectionSheetHeight / 2;
    int x2 = x1 + kSelectionSheetWidth - 1, y2 = y1 + kSelectionSheetHeight - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    sheet_centre_x = (x1 + x2 + 1) / 2;
    sheet_centre_y = (y1 + y2 + 1) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "Nationale Anwendungsdokumente", 0, 0);

    const int cancel =
        Add_Single_Button_to_PS(x1 + 12, y2 - 34, 1, SELECT_EV_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    Add_Help_to_PS(x1 + 100, y2 - 34, "NAD_SELECTION_SHEET");
    const int create = Add_Single_Button_to_PS(x1 + 132, y2 - 34, 1, SELECT_EV_NEW, "Neu", 0, 1);
    Set_Comment_to_Button_PS(create, "eigenes NAD als Kopie\ndes markierten anlegen");
    if (std::getenv("DRAM") == nullptr) Change_Activity_PS(create, 0);  // no folder for own sets
    const int values = Add_Single_Button_to_PS(x1 + 180, y2 - 34, 1, SELECT_EV_VALUES, "Werte", 0, 1);
    Set_Comment_to_Button_PS(values, "Werte des markierten\nNAD ansehen, eigene\nNAD bearbeiten");
    if (selection_set_editor == nullptr) Change_Activity_PS(values, 0);
    Add_Single_Button_to_PS(x2 - 68, y2 - 34, 1, SELECT_EV_OK, nullptr, SYMBOLIC_OK_RASTER, 1);

    // The head line over the list.
    const int head = Create_Scrollable_View_Area(x1 + 12, y1 + 35, x2 - 15, y1 + 52, 0, 0);
    Set_Scrollable_View_Area_Background(head, GetRVQColor(-1));
    Set_Scrollable_View_Area_Frameflag(head, 0);
    Clear_Scrollable_View_Area(head);
    Add_Text_to_View_Area(head, 3, 13, "Auswahl:", 0x1000, Nearest_RGB_Color(0, 0, 0), 0);
    Show_Scrollable_View_Area(head);

    Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x2 - 32, y2 - 45, 0, SELECT_EV_LIST);
    const int list = Create_Scrollable_View_Area(x1 + 12, y1 + 60, x2 - 15, y2 - 45, 0, 1);
    Draw_NAD_Catalogue_List(list);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();
    pxBuff(buffering);

    int leave = 0;
    while (leave == 0) {
        const int event = Edit_Prop_Sheet();
        if (event == SELECT_EV_LIST) {
            if (Handle_Scrollable_View_Area_Event(list)) Draw_NAD_Catalogue_List(list);
        } else if (event == SELECT_EV_NEW) {
            const int source = Marked_Index();
            char name[NAD_SET_NAME_SIZE] = "";
            if (source >= 0) {
                Default_Copy_Name(Get_NAD_Catalogue()->name[source], name, sizeof name);
                char source_name[NAD_ACTIVE_NAME_MAX + 1];
                std::snprintf(source_name, sizeof source_name, "%s", Get_NAD_Catalogue()->name[source]);
                if (Ask_New_Set_Name(source_name, name) && Create_Own_NAD_Set(source, name) > 0)
                    std::snprintf(marked_name, sizeof marked_name, "%s", name);  // the new set is marked_name
            }
            Draw_NAD_Catalogue_List(list);
        } else if (event == SELECT_EV_VALUES) {
            const int index = Marked_Index();
            if (index >= 0) Edit_NAD_Set_Values(index);
            Scan_NAD_Catalogue();
            Draw_NAD_Catalogue_List(list);
        } else if (event == SELECT_EV_OK || event == SELECT_EV_CANCEL) {
            leave = event;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    sheet_centre_x += dx;
    sheet_centre_y += dy;
    Remove_Scrollable_View_Area(list);
    Remove_Scrollable_View_Area(head);
    Undefine_Prop_Sheet();
    // OK takes the marked_name set (a set no longer listed falls back as every load does).
    Set_Active_NAD_Name(leave == SELECT_EV_OK ? marked_name : saved);
    if (NADTraceSwitch) std::printf("\nSELECT: Preparing %s ...\n", Text_For_Terminal(Get_Active_NAD_Name()).c_str());
    return Load_Active_NAD_Set();
}

void Reset_NAD_Selection_Sheet(void) {
    sheet_centre_x = sheet_centre_y = -1;
    marked_name[0] = '\0';
    selection_clicked_row = -1;
    selection_set_editor = nullptr;
}
