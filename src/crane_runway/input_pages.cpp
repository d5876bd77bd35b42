// Input pages of the crane-runway variants.  Every build reads the record afresh; the only state
// is the services handed down by the shell, the results-shown flag and the request of the
// "alle an/aus" button, which acts at the next build as every action button does.
#include "crane_runway/input_pages.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "section_records/section_records.h"
#include "toolkit/toolkit.h"

int CraneRunwayPageResultsShown = 0;

namespace {

CraneRunwayPageServices CrServices{};
int CrAllOnOffButton = 0;  // set by the action button at the build after its click

// "alle an/aus": every listed point on when the first of them is off, else all off.
void CrSwitch_All_Points(FatigueParameters* f) {
    CrAllOnOffButton = 0;
    f->governing_points_only = 0;
    int first = -1;
    for (const NotchPoint& p : f->notch_points)
        if (p.point_kind >= 0) {
            first = p.selected;
            break;
        }
    for (NotchPoint& p : f->notch_points)
        if (p.point_kind >= 0) p.selected = first == 0 ? 1 : 0;
}

int* CrFlag(int enabled, bool condition = true) { return Take_Item_Active_Flag(enabled && condition ? 1 : 0); }
int CrColour_Of(const int* active) { return *active ? GuiColours.black : GuiColours.inactive_silver; }

void CrText(int area, int x, int y, const char* text, const int* active, int font = -1) {
    Add_Text_to_View_Area(area, x, y, text, font < 0 ? GuiColours.font_normal : font, CrColour_Of(active), 0);
}
void CrRadio(int area, int x, int y, const char* label, int own, int* target, int* active, int font = -1) {
    Add_Radio_Button_to_View_Area(area, x + 20, y, label, font < 0 ? GuiColours.font_normal : font, GuiColours.black,
                                  own, target, active);
}
void CrBox(int area, int x, int y, const char* label, int* flag, int* active, int font = -1) {
    Add_Check_Box_to_View_Area(area, x + 20, y, label, font < 0 ? GuiColours.font_normal : font, GuiColours.black,
                               flag, active);
}

bool CrResults_On_Screen(const PositionRecord* record, int enabled, double u) {
    const bool not_possible = record->check_error && record->input_error[0] != '\0';
    return enabled && record->online_recalc && CraneRunwayPageResultsShown && (u > 0.01 || not_possible);
}

// The reason why the check cannot be made, in red where the utilisation would stand: the input
// error of the validation, broken at blanks into lines of at most width characters (44: 352 px
// of the normal font, the result column beside the notch-point sketch).
void CrReason_Lines(const PositionRecord* record, int area, int x, int* y, int dy, std::size_t width) {
    *y += dy;
    Add_Text_to_View_Area(area, x, *y, "Nachweis nicht möglich:"_cp, GuiColours.font_bold, GuiColours.error_red, 0);
    const std::string reason = record->input_error;
    std::size_t start = 0;
    while (start < reason.size()) {
        std::size_t end = reason.size();
        if (end - start > width) {
            end = reason.rfind(' ', start + width);
            if (end == std::string::npos || end <= start) end = start + width;
        }
        *y += dy;
        Add_Text_to_View_Area(area, x, *y, reason.substr(start, end - start).c_str(), GuiColours.font_normal,
                              GuiColours.error_red, 0);
        start = end;
        while (start < reason.size() && reason[start] == ' ') ++start;
    }
}

// "Maximale Ausnutzung", U_max and the verdict; the governing notch point when asked for.
void CrResult_Block(const PositionRecord* record, int area, int x, int* y, int dy, double u, int with_point) {
    int* on = CrFlag(1);
    *y += dy;
    CrText(area, x, *y, "Maximale Ausnutzung", on, GuiColours.font_bold);
    if (record->check_error && record->input_error[0] != '\0') {
        CrReason_Lines(record, area, x, y, dy, with_point ? 44 : 72);
        return;
    }
    *y += dy;
    int ux = x + Add_Symbol(x, *y, "U", "max", on);
    ux += Add_Symbol(ux, *y, "=", nullptr, on);
    char text[64];
    int colour = 0;
    Format_Screen_Utilisation(u, record->print_settings.tolerance, 0, text, sizeof text, &colour);
    Add_Text_to_View_Area(area, ux, *y, text, GuiColours.font_bold, colour, 0);
    if (with_point && record->fatigue.governing_point > 0) {
        *y += dy;
        char point[32];
        std::snprintf(point, sizeof point, "Kerbpunkt %d", record->fatigue.governing_point);
        CrText(area, x, *y, point, on);
    }
    *y += dy;
    CrText(area, x, *y, "Protokoll s. Druckliste", on);
}

void CrDraw_With_Switches(int x1, int y1, int x2, int y2, PositionRecord* record, const int switches[7]) {
    if (record == nullptr || CrServices.fill_detail_model == nullptr) return;
    auto model = std::make_unique<DrawingModel>();
    Reset_Drawing_Model(model.get());
    if (CrServices.fill_detail_model(record, model.get()) != 0) return;
    const DetailSketchOptions options{model.get(), switches[0], switches[1], switches[2],
                                      switches[3], switches[4], switches[5], switches[6]};
    Draw_Detail_Screen_Sketch(x1, y1, x2, y2, &options);
}

// The sketches of the fatigue pages see the gamma_Mf values as they stand on register 1.
void CrDraw_Fatigue_Sketch(int x1, int y1, int x2, int y2, void* user, const int switches[7]) {
    PositionRecord* record = static_cast<PositionRecord*>(user);
    if (record == nullptr) return;
    Copy_Gamma_Mf_From_Dialog(&record->fatigue.gamma_mf_settings);
    CrDraw_With_Switches(x1, y1, x2, y2, record, switches);
    Copy_Gamma_Mf_To_Dialog(&record->fatigue.gamma_mf_settings);
}

int CrNotch_Kind_Colour(int kind, const int* active) {
    if (!*active) return GuiColours.inactive_silver;
    const int colours[5] = {GuiColours.black, GuiColours.value_blue, GuiColours.mid_green, GuiColours.orange,
                            GuiColours.dark_red_170};
    return kind >= 0 && kind < 5 ? colours[kind] : GuiColours.black;
}

}  // namespace

void Set_Crane_Runway_Page_Services(const CraneRunwayPageServices* services) {
    CrServices = services != nullptr ? *services : CraneRunwayPageServices{};
}

void Reset_Crane_Runway_Pages(void) {
    CraneRunwayPageResultsShown = 0;
    CrAllOnOffButton = 0;
}

void Build_Gamma_Mf_Input(int area, int x, int* y, int line_height, int radio_spacing, int right_edge, int enabled) {
    if (y == nullptr) return;
    (void)right_edge;
    Init_GUI_Colours();
    GammaMfSettings& g = GammaMfDialogValues;
    int* on = CrFlag(enabled);
    int* standard = CrFlag(enabled, g.gamma_Mf_standard != 0);
    CrText(area, x, *y, "Materialsicherheit", on, GuiColours.font_bold);
    CrText(area, x + 160, *y, "(", on);
    Add_Check_Box_to_View_Area(area, x + 187, *y, "genormt)", GuiColours.font_normal, GuiColours.black,
                               &g.gamma_Mf_standard, on);
    if (g.gamma_Mf_standard) {
        *y += line_height;
        CrText(area, x, *y, "Bemessungskonzept:", standard);
        CrText(area, x + 300, *y, "Schadensfolgen:", standard);
        Add_Radio_Button_to_View_Area(area, x + 40, *y + radio_spacing, "Schadenstoleranz", GuiColours.font_normal,
                                      GuiColours.black, 0, &g.assessment_concept, standard);
        Add_Radio_Button_to_View_Area(area, x + 40, *y + 2 * radio_spacing, "Versagen ohne Vorankündigung"_cp,
                                      GuiColours.font_normal, GuiColours.black, 1, &g.assessment_concept, standard);
        Add_Radio_Button_to_View_Area(area, x + 340, *y + radio_spacing, "niedrig", GuiColours.font_normal,
                                      GuiColours.black, 0, &g.consequence_class, standard);
        Add_Radio_Button_to_View_Area(area, x + 340, *y + 2 * radio_spacing, "hoch", GuiColours.font_normal,
                                      GuiColours.black, 1, &g.consequence_class, standard);
        *y += 2 * radio_spacing;
    }
    *y += line_height;
    CrText(area, x, *y, "Ermüdungsfestigkeit"_cp, on);
    Add_Symbol(x + 300, *y, "└"_cp, "Mf", on);
    // the national-annex value stands while the standard flag is set
    int* own = CrFlag(enabled, g.gamma_Mf_standard == 0);
    Add_Float_Field_to_View_Area(area, x + 340, *y, &g.gamma_Mf, "%6.2f", GuiColours.font_normal, GuiColours.black, own);
    Set_Item_Value_Callback(area, Keep_Input_In_Range);
    Set_Input_Field(&g.gamma_Mf, INPUT_PARTIAL_FACTOR);
    *y += line_height;
}

void Build_Fatigue_Check_Page(PositionRecord* record, int area, int x, int* y, int line_height, int half_step,
                              int page_width, int enabled) {
    if (record == nullptr || y == nullptr) return;
    Init_GUI_Colours();
    const int top = *y;
    const int middle = page_width / 2;
    int* on = CrFlag(enabled);
    if (CrServices.crane_runway_load_input != nullptr)
        CrServices.crane_runway_load_input(record, area, x, y, line_height, half_step, middle - x - 20, enabled);
    Add_Line_to_View_Area(area, 10, *y - line_height / 2, middle - 10, *y - line_height / 2, GuiColours.grey_180);
    *y += line_height / 2;
    CrText(area, x, *y, "Ermüdungsnachweis"_cp, on, GuiColours.font_bold);
    *y += line_height;
    if (CrServices.fatigue_factor_input != nullptr)
        CrServices.fatigue_factor_input(record, area, x, y, line_height, half_step, middle - x - 20, enabled);
    const int side = page_width / 2 - 40;
    Add_Owner_Drawn_to_View_Area(area, middle, top - line_height + 10, middle + side, top - line_height + 10 + side,
                                 record, Draw_Fatigue_Page_Sketch);
    if (CrResults_On_Screen(record, enabled, record->fatigue.max_utilisation))
        CrResult_Block(record, area, x, y, line_height, record->fatigue.max_utilisation, 0);
    const int bottom = *y > top + side ? *y : top + side;
    Add_Line_to_View_Area(area, x - 8, top - line_height, x - 8, bottom, GuiColours.grey_180);
    *y = bottom;
}

void Build_Notch_Point_Page(PositionRecord* record, int area, int x, int* y, int line_height, int half_step,
                            int page_width, int enabled) {
    if (record == nullptr || y == nullptr) return;
    (void)half_step;
    Init_GUI_Colours();
    FatigueParameters* f = &record->fatigue;
    const int top = *y;
    const int dy = line_height;
    int* on = CrFlag(enabled);

    CrText(area, x, *y, "Kerbfälle"_cp, on, GuiColours.font_bold);
    CrText(area, x + 80, *y, "(", on);
    Add_Check_Box_to_View_Area(area, x + 107, *y, "genormt)", GuiColours.font_normal, GuiColours.black,
                               &f->notch_categories_standard, on);
    Add_Check_Box_to_View_Area(area, x + 270, *y, "maßgebende Kerbpunkte"_cp, GuiColours.font_normal, GuiColours.black,
                               &f->governing_points_only, on);
    CrText(area, x + 470, *y, "Kerbpunkte", on);
    Add_Radio_Button_to_View_Area(area, x + 610, *y, "linksseitig", GuiColours.font_normal, GuiColours.black, 2,
                                  &f->notch_point_side, on);
    Add_Radio_Button_to_View_Area(area, x + 735, *y, "rechtsseitig", GuiColours.font_normal, GuiColours.black, 1,
                                  &f->notch_point_side, on);
    Add_Radio_Button_to_View_Area(area, x + 870, *y, "beidseitig", GuiColours.font_normal, GuiColours.black, 0,
                                  &f->notch_point_side, on);

    const int col_coord = x + 40, col_field[3] = {x + 190, x + 270, x + 350}, col_box = x + 450, col_u = x + 470;
    *y += dy + dy / 2;
    CrText(area, x, *y, "Pkt.", on);
    int cx = col_coord + 10 + Add_Symbol(col_coord + 10, *y, "y", "f", on);
    cx += Add_Symbol(cx, *y, "/", nullptr, on);
    Add_Symbol(cx, *y, "z", "f", on);
    Add_Symbol(col_field[0], *y, "ú╠"_cp, "C,x", on);
    Add_Symbol(col_field[1], *y, "úÍ"_cp, "C", on);
    Add_Symbol(col_field[2], *y, "ú╠"_cp, "C,z", on);
    if (!f->governing_points_only) {
        Add_Filled_Rectangle_to_View_Area(area, col_box - 35, *y - 14, col_box + 90, *y + 5, GuiColours.light_yellow);
        CrAllOnOffButton = 0;
        Place_Action_Button(area, col_box - 10, *y, &CrAllOnOffButton, "alle an/aus", 0);
        if (CrAllOnOffButton) CrSwitch_All_Points(f);
    }
    *y += dy / 2;
    Add_Line_to_View_Area(area, x, *y, col_u + 60, *y, GuiColours.grey_180);

    int* fields = CrFlag(enabled, !f->notch_categories_standard);
    bool weld_mark = false;
    const bool online = record->online_recalc && CraneRunwayPageResultsShown;
    for (int i = 0; i < NOTCH_POINT_SLOTS; ++i) {
        NotchPoint& p = f->notch_points[i];
        if (p.point_kind < 0) continue;
        if (f->governing_points_only && !p.selected) continue;
        *y += dy;
        const int colour = CrNotch_Kind_Colour(p.point_kind, on);
        char text[48];
        if (p.location_flags & NOTCH_WELD) {
            Add_Text_to_View_Area(area, x, *y, "*", GuiColours.font_normal, colour, 0);
            weld_mark = true;
        }
        std::snprintf(text, sizeof text, "%2d", i + 1);
        Add_Text_to_View_Area(area, x + 8, *y, text, GuiColours.font_normal, colour, 0);
        std::snprintf(text, sizeof text, "%7.1lf / %-7.1lf", p.y_f, p.z_f);
        Add_Text_to_View_Area(area, col_coord, *y, text, GuiColours.font_normal, colour, 0);
        double* values[3] = {&p.delta_sigma_x_Rd, &p.delta_tau_Rd, &p.delta_sigma_z_Rd};
        for (int k = 0; k < 3; ++k) {
            Add_Float_Field_to_View_Area(area, col_field[k], *y, values[k], "%7.1f", GuiColours.font_normal, colour,
                                         fields);
            Set_Item_Value_Callback(area, Keep_Input_In_Range);
            Set_Input_Field(values[k], INPUT_FATIGUE_STRENGTH);
        }
        if (!f->governing_points_only)
            Add_Check_Box_to_View_Area(area, col_box + 20, *y, nullptr, GuiColours.font_normal, GuiColours.black,
                                       &p.selected, on);
        if (online && p.selected) {
            // each point judged as the end result is, by the tolerance of the print settings
            const double u = p.utilisation;
            const bool none = u > 999.9 || u < 0.01;
            const bool passes = Screen_Utilisation_Passes(u, record->print_settings.tolerance) != 0;
            Add_Text_to_View_Area(area, col_u + 20, *y, none ? "---" : passes ? "ok" : "nicht ok",
                                  GuiColours.font_normal,
                                  none ? GuiColours.dark_grey : passes ? GuiColours.ok_green : GuiColours.error_red, 0);
        }
    }
    if (weld_mark) {
        *y += dy;
        Add_Text_to_View_Area(area, x, *y, "*) Nachweis der Schweißnaht"_cp, GuiColours.font_small, CrColour_Of(on), 0);
    }

    const int sketch_x = col_u + 90;
    const int side = page_width - sketch_x - 20 < 360 ? page_width - sketch_x - 20 : 360;
    int right = top + dy;
    if (side > 40) {
        Add_Owner_Drawn_to_View_Area(area, sketch_x, right, sketch_x + side, right + side, record, Draw_Notch_Page_Sketch);
        right += side;
    }
    if (CrResults_On_Screen(record, enabled, f->max_utilisation)) CrResult_Block(record, area, sketch_x, &right, dy, f->max_utilisation, 1);
    *y += dy;
    if (right > *y) *y = right;
    Add_Line_to_View_Area(area, x - 8, top - dy, x - 8, *y, GuiColours.grey_180);
}

void Build_Load_Introduction_Page(PositionRecord* record, int area, int x, int* y, int line_height,
                                  int radio_spacing, int page_width, int enabled) {
    if (record == nullptr || y == nullptr) return;
    Init_GUI_Colours();
    LoadIntroductionParameters* li = &record->load_introduction;
    const int top = *y;
    const int dy = line_height;
    const int middle = page_width / 2;
    int* on = CrFlag(enabled);
    const bool crane = record->crane_runway != 0;
    const bool bottom = record->wheel_load_position == 1;
    const bool stiffened = record->transverse_stiffeners && record->transverse_spacing >= 0.01;

    CrRadio(area, x, *y, "Kranbahnträger"_cp, 1, &record->crane_runway, on, GuiColours.font_bold);
    CrRadio(area, x + 180, *y, "Biegeträger"_cp, 0, &record->crane_runway, on, GuiColours.font_bold);
    *y += dy / 2;
    Add_Line_to_View_Area(area, 10, *y, middle - 10, *y, GuiColours.grey_180);
    *y += dy;
    if (CrServices.crane_runway_load_input != nullptr)
        CrServices.crane_runway_load_input(record, area, x, y, dy, radio_spacing, middle - x - 20, enabled);
    Add_Line_to_View_Area(area, 10, *y - dy / 2, middle - 10, *y - dy / 2, GuiColours.grey_180);
    *y += dy / 2;
    CrText(area, x, *y, "Nachweis der Lasteinleitung", on, GuiColours.font_bold);
    *y += dy;
    if (CrServices.load_introduction_check_input != nullptr)
        CrServices.load_introduction_check_input(record, area, x, y, dy, radio_spacing, middle - x - 20, enabled);

    if (!(crane && bottom)) {
        CrBox(area, x, *y, "Nachweis der Querbelastung (GZT)", &li->check_patch_loading, on);
        if (li->check_patch_loading) {
            // the print then takes an unstiffened web of unbounded length, h_w/a = 0 (k_F of type (a))
            if (!stiffened && li->check_location != 2)
                Add_Text_to_View_Area(area, x + 300, *y, "ohne Quersteifen: h_w/a = 0", GuiColours.font_normal,
                                      *on ? GuiColours.value_blue : GuiColours.inactive_silver, 0);
            if (!crane) *y += dy;
            const int note_x = crane ? x + 300 : x + 40;
            if (crane) *y += dy;
            Add_Text_to_View_Area(area, note_x, *y, "rippenlose Lasteinleitung", GuiColours.font_small, CrColour_Of(on), 0);
            if (li->check_location != 2) {
                *y += dy - 6;
                Add_Text_to_View_Area(area, note_x, *y, "Quersteifen dienen als starre Lagerung des Blechfelds",
                                      GuiColours.font_small, CrColour_Of(on), 0);
            }
            // a support stands over no free span; any other load may stand in the span on either flange
            const bool no_span = !crane && !Load_Location_Offered(li->load_kind, 0);
            const int radio_top = *y;
            *y += radio_spacing;
            CrRadio(area, x + 20, *y, "Nachweis im Trägerfeld"_cp, 0, &li->check_location, CrFlag(enabled, !no_span));
            *y += radio_spacing;
            CrRadio(area, x + 20, *y, "Nachweis am Zwischenauflager", 1, &li->check_location, on);
            *y += radio_spacing;
            CrRadio(area, x + 20, *y, "Nachweis am Trägerende"_cp, 2, &li->check_location, on);
            if (li->check_location == 2) {
                Add_Symbol(x + 235, *y, "c", nullptr, on);
                Add_Float_Field_to_View_Area(area, x + 260, *y, &li->end_distance, "%7.1f", GuiColours.font_normal,
                                             GuiColours.black, on);
                Set_Item_Value_Callback(area, Keep_Input_In_Range);
                Set_Input_Field(&li->end_distance, INPUT_LENGTH_MM);
                CrText(area, x + 330, *y, "mm", on);
            }
            if (enabled) {
                static const char* const top_pictures[3] = {"querlast_af.bmp", "querlast_bf.bmp", "querlast_cf.bmp"};
                static const char* const bottom_pictures[3] = {"querlast_af1.bmp", "querlast_bf1.bmp",
                                                               "querlast_cf1.bmp"};
                const int k = li->check_location >= 0 && li->check_location <= 2 ? li->check_location : 0;
                Add_Bitmap_to_View_Area(area, bottom ? bottom_pictures[k] : top_pictures[k], middle - 130, radio_top,
                                        middle - 30, radio_top + 100, GuiColours.white);
            }
        }
        *y += dy;
        if (!crane) {
            CrBox(area, x, *y, "Lasteinleitung mit Rippen", &li->with_ribs, on);
            if (li->with_ribs) {
                if (record->transverse_stiffeners) {
                    *y += dy;
                    Add_Text_to_View_Area(area, x + 40, *y, "Zur Geometrie der Rippen s. Register 1 (Quersteifen)",
                                          GuiColours.font_small, CrColour_Of(on), 0);
                } else {
                    Add_Text_to_View_Area(area, x + 300, *y, "Quersteifen erforderlich !", GuiColours.font_normal,
                                          *on ? GuiColours.error_red : GuiColours.inactive_silver, 0);
                }
            }
            *y += dy;
        }
    }

    const int side = page_width / 2 - 40;
    Add_Owner_Drawn_to_View_Area(area, middle, top - dy + 10, middle + side, top - dy + 10 + side, record,
                                 Draw_Load_Introduction_Page_Sketch);
    if (CrResults_On_Screen(record, enabled, li->U_local_max))
        CrResult_Block(record, area, x, y, dy, li->U_local_max, 0);
    const int bottom_y = *y > top + side ? *y : top + side;
    Add_Line_to_View_Area(area, x - 8, top - dy, x - 8, bottom_y, GuiColours.grey_180);
    *y = bottom_y;
}

void Draw_Notch_Page_Sketch(int x1, int y1, int x2, int y2, void* record) {
    static const int switches[7] = {1, 0, 0, 1, 1, 1, 1};
    CrDraw_Fatigue_Sketch(x1, y1, x2, y2, record, switches);
}

void Draw_Fatigue_Page_Sketch(int x1, int y1, int x2, int y2, void* record) {
    static const int switches[7] = {1, 0, 1, 0, 1, 1, 0};
    CrDraw_Fatigue_Sketch(x1, y1, x2, y2, record, switches);
}

void Draw_Load_Introduction_Page_Sketch(int x1, int y1, int x2, int y2, void* user) {
    PositionRecord* record = static_cast<PositionRecord*>(user);
    if (record == nullptr) return;
    // the model fills rib dimensions the user left at 0 from the girder; the record keeps its 0
    const int ribs = record->transverse_stiffeners && record->load_introduction.with_ribs ? 1 : 0;
    const int switches[7] = {ribs, 0, 1, 0, 1, 1, 0};
    CrDraw_With_Switches(x1, y1, x2, y2, record, switches);
}
