// The sheet "Darstellungsoptionen" of the national-annex tables: all rules, or only the rules of
// one application of the catalogue.  The sheet edits a copy of the choice; OK hands it to the
// display options, cancel drops it.  State: the centre where the user left the sheet (the screen
// centre at the first opening) and the copy while the sheet is open.
#include <algorithm>
#include <cstdio>

#include "nad/display_options.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace {

enum { OPTIONS_EV_LIST = 1, OPTIONS_EV_OK = 2, OPTIONS_EV_CANCEL = 3 };

int options_centre_x = -1, options_centre_y = -1;
int choice_optimise = 0;
int choice_index = 0;
int optimise_offered = 1;  // the choice "optimieren" needs at least one application

int Options_Text_Width(const char* text, int font) {
    Pop_RFont(font);
    int left = 0, top = 0, right = 0, bottom = 0;
    pxQTxX(text, &left, &top, &right, &bottom);
    Push_RFont();
    return right - left;
}

void Build_Options_List(int area) {
    const ApplicationCatalogue* c = Get_Application_Catalogue();
    const int black = Nearest_RGB_Color(0, 0, 0), grey = Nearest_RGB_Color(150, 150, 150);
    Clear_Scrollable_View_Area(area);
    Add_Radio_Button_to_View_Area(area, 30, 20, "alle Regeln darstellen", 0x1000, black, 0, &choice_optimise, nullptr);
    Add_Radio_Button_to_View_Area(area, 30, 38, "Darstellung optimieren für"_cp, 0x1000, black, 1, &choice_optimise,
                                  &optimise_offered);
    for (int i = 0; i < c->count; ++i) {
        const ApplicationCatalogueEntry& e = c->entries[i];
        const int y = 58 + 18 * i;
        Add_Radio_Button_to_View_Area(area, 50, y, e.name, 0x11000, black, i, &choice_index, &choice_optimise);
        // The service text stands behind the name, at x 120 when the name leaves room for it.
        const int name_end = 50 + Options_Text_Width(e.name, 0x11000) + 8;
        char service[120];
        std::snprintf(service, sizeof service, "(%s)", e.service_text);
        Add_Text_to_View_Area(area, std::max(120, name_end), y, service, 0x1000, grey, 0);
    }
    Show_Scrollable_View_Area(area);
}

}  // namespace

int Edit_NAD_Display_Options(void) {
    Scan_Application_Catalogue();
    const ApplicationCatalogue* c = Get_Application_Catalogue();
    const NADDisplayOptions* o = Get_NAD_Display_Options();
    choice_optimise = c->count > 0 ? o->optimise : 0;
    choice_index = o->chosen_index >= 0 && o->chosen_index < c->count ? o->chosen_index : 0;
    optimise_offered = c->count > 0 ? 1 : 0;
    if (options_centre_x < 0) {
        options_centre_x = Get_NPIXEL_X() / 2;
        options_centre_y = Get_NPIXEL_Y() / 2;
    }
    const int wanted = 130 + 18 * c->count;
    const int height = wanted < Get_NPIXEL_Y() - 59 ? wanted : Get_NPIXEL_Y();
    int x1 = options_centre_x - 160, y1 = options_centre_y - height / 2;
    int x2 = x1 + 319, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    options_centre_x = (x1 + x2 + 1) / 2;
    options_centre_y = (y1 + y2 + 1) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "Darstellungsoptionen", 0, 0);
    Add_Single_Button_to_PS(x1 + 12, y2 - 34, 1, OPTIONS_EV_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    Add_Single_Button_to_PS(x2 - 68, y2 - 34, 1, OPTIONS_EV_OK, nullptr, SYMBOLIC_OK_RASTER, 1);
    Add_Escape_Area_to_PS(x1 + 8, y1 + 30, x2 - 25, y2 - 42, 0, OPTIONS_EV_LIST);
    const int list = Create_Scrollable_View_Area(x1 + 8, y1 + 30, x2 - 8, y2 - 42, 0, 1);
    Build_Options_List(list);
    Activate_Prop_Sheet();
    int event = 0;
    while (event != OPTIONS_EV_OK && event != OPTIONS_EV_CANCEL) {
        event = Edit_Prop_Sheet();
        if (event == OPTIONS_EV_LIST && Handle_Scrollable_View_Area_Event(list)) Build_Options_List(list);
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    options_centre_x += dx;
    options_centre_y += dy;
    Remove_Scrollable_View_Area(list);
    Undefine_Prop_Sheet();
    if (event != OPTIONS_EV_OK) return 0;
    Set_NAD_Display_Choice(choice_optimise, choice_index);
    return 1;
}

void Reset_NAD_Display_Options_Sheet(void) {
    options_centre_x = options_centre_y = -1;
    choice_optimise = choice_index = 0;
    optimise_offered = 1;
}
