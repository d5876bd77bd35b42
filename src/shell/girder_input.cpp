// The girder block of register 1: girder or buckling panel, the detail sketch, the stiffeners.
// The items of a stiffener group appear with its count; switches that the girder's section rules
// out are cleared at the build.
#include "shell/girder_input.h"

#include <memory>

#include "drawings/drawings.h"
#include "platform/platform.h"
#include "section_records/section_records.h"
#include "shell/crane_runway_input.h"
#include "shell/dialog_values.h"
#include "shell/input_page_items.h"
#include "shell/input_protocol.h"
#include "shell/position_input_ranges.h"
#include "shell/position_record_access.h"

namespace {

// The stiffener's profile types from the table of what goes with what (variant_records).
int GikStiffenerTypeCount = 0;
const int* const GikStiffenerTypes = Stiffener_Profile_Types(&GikStiffenerTypeCount);

// T shapes (family 11) and hollow sections (family 9) take no stiffeners.
bool GiTakes_No_Stiffeners(const ProfileRecord& girder) {
    return Is_Profile_Type_of_Family(11, girder.type) || Is_Profile_Type_of_Family(9, girder.type);
}

void GiNo_Stiffeners_Here(int area, int x, int y, int enabled) {
    Add_Text_to_View_Area(area, x, y, "können bei diesem Profiltyp nicht berücksichtigt werden"_cp, GuiColours.font_bold,
                          enabled ? GuiColours.error_red : GuiColours.inactive_silver, 0);
}

// The throats of the transverse stiffeners' welds to the flanges and to the web, each held to the
// field of the record's choices (Transverse_Weld_Fields): above 0 for 162's stiffeners, whose weld
// toes the fatigue check takes, and for a rib's welds to the web; a rib may stand unwelded on the
// flanges (0, noted under the rows).
void GiTransverse_Weld_Rows(PositionRecord* record, const InputBlockColumns& c, int* y, int dy, int* on) {
    const TransverseWeldFields fields = Transverse_Weld_Fields(record);
    *y += dy;
    Item_Text(c.area, c.x, *y, "an den Steifen", on);
    *y += dy;
    Item_Field_Row(c, *y, "Schweißnahtdicke"_cp, "a", "st,f", &record->transverse_weld_flange, "%6.1f", "mm",
                   Keep_Input_In_Range, on, "am Flansch");
    Set_Input_Field(&record->transverse_weld_flange, fields.flange);
    *y += dy;
    Item_Field_Row(c, *y, nullptr, "a", "st,w", &record->transverse_weld_web, "%6.1f", "mm", Keep_Input_In_Range, on,
                   "am Steg");
    Set_Input_Field(&record->transverse_weld_web, fields.web);
    if (fields.flange == INPUT_OPTIONAL_DIMENSION) {
        *y += dy;
        Add_Symbol(c.symbol_x, *y, "a", "st,f", on);
        Item_Small(c.area, c.symbol_x + 20, *y, "      = 0:  nicht an die Flansche geschweißt"_cp, GuiColours.value_blue);
    }
}

// The transverse stiffeners when switched on.
void GiTransverse_Items(PositionRecord* record, const InputBlockColumns& c, int* y, int dy, int enabled) {
    int* on = Item_Flag(enabled);
    const int x = c.x;
    const bool load_intro = record->load_introduction_variant != 0;
    const bool ribs = load_intro && record->load_introduction.with_ribs;
    if (ribs) {
        *y += dy;
        Build_Plate_Block(&DialogValuesInstance.plate, c.area, x, y, dy, dy - 4, enabled, 0x70, "st");
        *y += dy;
        Add_Symbol(x, *y, "b", "st", on);
        Item_Small(c.area, x + 20, *y, "    = 0:  Flanschrand - Steg", GuiColours.value_blue);
        *y += dy;
        Add_Symbol(x, *y, "l", "st", on);
        Item_Small(c.area, x + 20, *y, "    = 0:  Flansch - Flansch", GuiColours.value_blue);
        *y += dy;
        Item_Field_Row(c, *y, "Aussparung", "c", "st", &record->transverse_cutout, "%6.1f", "mm",
                       Keep_Input_In_Range, on);
        Set_Input_Field(&record->transverse_cutout, INPUT_CUTOUT);
        *y += dy;
        char note[64];
        std::snprintf(note, sizeof note, "    = 0:  %.1lfx %s", 1.5,
                      record->girder_profile.rolled ? "Rundungsradius" : "Nahtschenkel");
        Add_Symbol(c.symbol_x, *y, "c", "st", on);
        Item_Small(c.area, c.symbol_x + 20, *y, note, GuiColours.value_blue);
        GiTransverse_Weld_Rows(record, c, y, dy, on);
    } else if (GiTakes_No_Stiffeners(record->girder_profile)) {
        *y += dy;
        GiNo_Stiffeners_Here(c.area, x, *y, enabled);
        record->transverse_stiffeners = 0;
        return;
    } else {
        *y += dy;
        Build_Profile_Block(&record->transverse_profile, c.area, x, y, dy, dy - 4, enabled, GikStiffenerTypes, GikStiffenerTypeCount);
        if (record->fatigue_variant) {
            *y += dy;
            Item_Field_Row(c, *y, "Aussparung", "c", "st,q", &record->transverse_cutout, "%6.1f", "mm",
                           Keep_Input_In_Range, on);
            Set_Input_Field(&record->transverse_cutout, INPUT_CUTOUT);
            if (record->transverse_cutout > 0.1) {
                *y += dy;
                Item_Small(c.area, c.symbol_x, *y,
                           record->girder_profile.rolled ? "‗ Trägerausrundung"_cp : "‗ 2 x Trägernahtdicke"_cp,
                           GuiColours.value_blue);
            }
            GiTransverse_Weld_Rows(record, c, y, dy, on);
        } else if (record->plate_buckling_variant) {
            record->transverse_cutout = record->transverse_weld_web = record->transverse_weld_flange = 0.0;
            // the faces of the web the stiffeners stand on, the choices of the combination table
            // (162 and 163 draw and check theirs on both faces)
            *y += dy;
            Item_Text(c.area, x, *y, "Anordnung der Quersteifen", on);
            *y += dy;
            int column = x;
            for (int faces : {TRANSVERSE_ONE_FACE, TRANSVERSE_BOTH_FACES}) {
                Item_Radio(c.area, column, *y, Transverse_Faces_Name(faces), faces, &record->transverse_faces, on);
                column += 170;
            }
        }
    }
    *y += dy;
    Item_Field_Row(c, *y, "Abstand der Quersteifen", "a", nullptr, &record->transverse_spacing, "%7.1f", "cm",
                   Keep_Input_In_Range, on, record->plate_buckling_variant ? nullptr : "nur Kranbahnträger"_cp);
    // in plate buckling the length of the buckling panel: above 0 up to 100 m
    Set_Input_Field(&record->transverse_spacing,
                    record->plate_buckling_variant ? INPUT_PANEL_LENGTH : INPUT_STIFFENER_SPACING);
}

// Where the stiffeners of a group may stand, in mm from the edge its distances are measured
// from: a web stiffener between the flanges (from the top of the girder: t_fo .. h - t_fu; in a
// single panel 0 .. the panel's depth), a flange stiffener within the flange's width.
void GiGroup_Bounds(const PositionRecord* record, int g, double* lower, double* upper) {
    const ProfileRecord& girder = record->girder_profile;
    if (g == GROUP_WEB && record->single_panel) {
        *lower = 0.0, *upper = DialogValuesInstance.plate.width;
    } else if (g == GROUP_WEB) {
        *lower = girder.t_fo, *upper = girder.h - girder.t_fu;
    } else {
        *lower = 0.0, *upper = g == 1 ? girder.b_fo : girder.b_fu;
    }
}

// One group of longitudinal stiffeners (web, top or bottom flange).
void GiGroup_Items(PositionRecord* record, int g, const char* heading, const InputBlockColumns& c, int* y, int dy,
                   int enabled) {
    int* on = Item_Flag(enabled);
    const int x = c.x;
    StiffenerGroup* group = &record->stiffener_groups[g];
    double& count = DialogValuesInstance.stiffener_counts[g];
    if (heading != nullptr) {
        *y += dy;
        Item_Bold(c.area, x, *y, heading, on);
    }
    *y += dy;
    // a count beyond the field is refused with the range's hint, never cut to 5 or 15
    Item_Field_Row(c, *y, "Anzahl", "n", "st", &count, "%6.0f", nullptr, Keep_Input_In_Range, on);
    Set_Input_Bounds(&count, InputBounds{0.0, false, record->single_panel ? 15.0 : 5.0, false, false, "", nullptr});
    if (count > 0.1) {
        const char* from = record->single_panel ? "von Oberkante Blech"
                           : g > 0              ? "vom Flanschrand rechts (ohne Überstand)"_cp
                                                : "von Oberkante Träger"_cp;
        *y += dy;
        // the stiffeners stand within the plate they stiffen: the first strictly between its edges,
        // the spacing such that the last one does too (refused with the range's hint otherwise)
        double lower = 0.0, upper = 0.0;
        GiGroup_Bounds(record, g, &lower, &upper);
        const bool sized = upper > lower;
        const char* within = g == GROUP_WEB ? "die Steife liegt im Steg" : "die Steife liegt im Flansch";
        Item_Field_Row(c, *y, count > 1.1 ? "Abstand der ersten Steife" : "Abstand der Steife", "d", "st,0",
                       &group->first_distance, "%6.1f", "mm", Keep_Input_In_Range, on);
        // before the plate is sized, the range of every length on the girder (the reader's)
        if (sized) Set_Input_Bounds(&group->first_distance, InputBounds{lower, true, upper, true, false, "mm", within});
        else Set_Input_Field(&group->first_distance, INPUT_LENGTH_MM);
        *y += dy;
        Item_Small(c.area, c.symbol_x, *y, from, Item_Text_Colour(on));
        if (count > 1.1) {
            *y += dy;
            Item_Field_Row(c, *y, "Abstand der Steifen", "d", "st", &group->spacing, "%6.1f", "mm",
                           Keep_Input_In_Range, on, "voneinander");
            if (sized) {
                // the last of n stiffeners at d_st,0 + (n - 1) d_st stays before the far edge; with
                // d_st,0 not yet inside, the spacing is held within the plate's depth alone
                const double first = group->first_distance;
                const double room = first > lower && first < upper ? upper - first : upper - lower;
                Set_Input_Bounds(&group->spacing, InputBounds{0.0, true, room / (count - 1.0), true, false, "mm",
                                                              within});
            } else {
                Set_Input_Field(&group->spacing, INPUT_LENGTH_MM);
            }
        }
        *y += dy;
        Build_Profile_Block(&group->profile, c.area, x, y, dy, dy - 4, enabled, GikStiffenerTypes, GikStiffenerTypeCount);
        if (record->fatigue_variant) {
            // the throat of the stiffener's welds on the web, kept with the group (the value the
            // fatigue check places the weld toe by), not in the stiffener's section, whose
            // normalisation clears the welds of a flat bar: the stiffener is welded on, so above 0
            // up to 250 mm like every weld throat
            *y += dy;
            Item_Field_Row(c, *y, "Schweißnahtdicke"_cp, "a", "st", &group->extra_length, "%6.1f", "mm",
                           Keep_Input_In_Range, on);
            Set_Input_Field(&group->extra_length, INPUT_WELD_THROAT);
        }
    }
}

}  // namespace

void Build_Stiffener_Input(PositionRecord* record, int area, int x, int* y, int line_step, int half_step, int width,
                           int enabled, int group_mode) {
    if (record == nullptr || y == nullptr) return;
    (void)group_mode;
    const InputBlockColumns c = Input_Block_Columns(area, x, width);
    const int dy = line_step;
    int* on = Item_Flag(enabled);
    const bool load_intro = record->load_introduction_variant != 0;

    Item_Box(area, x, *y, "Quersteifen", &record->transverse_stiffeners, on, true);
    const char* after = nullptr;
    if (load_intro && record->load_introduction.with_ribs)
        after = "zur Aussteifung der Lasteinleitung";
    else if ((load_intro && record->crane_runway) || record->plate_buckling_variant)
        after = "zur seitlichen Begrenzung des Beulfelds";
    if (after != nullptr) Item_Small(area, x + 130, *y, after, Item_Text_Colour(on));
    if (record->transverse_stiffeners) GiTransverse_Items(record, c, y, dy, enabled);
    if (Application145Flag) {
        *y += dy;
        return;
    }

    *y += dy + half_step;
    Item_Box(area, x, *y, "Längssteifen"_cp, &record->longitudinal_stiffeners, on, true);
    if (record->longitudinal_stiffeners) {
        if (GiTakes_No_Stiffeners(record->girder_profile)) {
            *y += dy;
            GiNo_Stiffeners_Here(area, x, *y, enabled);
            record->longitudinal_stiffeners = 0;
        } else if (record->girder_profile.type == 16 && !record->single_panel) {
            static const char* const headings[3] = {"Trägersteg:"_cp, "Flansch oben:", "Flansch unten:"};
            for (int g = 0; g < 3; ++g) GiGroup_Items(record, g, headings[g], c, y, dy, enabled);
        } else {
            GiGroup_Items(record, 0, nullptr, c, y, dy, enabled);
            if (Is_Profile_Type_of_Family(4, record->girder_profile.type) && !record->single_panel) {
                int* side = &record->stiffener_groups[0].side;
                *y += dy;
                Item_Text(area, x, *y, "Anordnung der Längssteifen"_cp, on);
                *y += dy;
                Item_Radio(area, x, *y, "einseitig rechts", STIFFENER_RIGHT, side, on);
                Item_Radio(area, x + 170, *y, "einseitig links", STIFFENER_LEFT, side, on);
                Item_Radio(area, x + 340, *y, "beidseitig", STIFFENER_BOTH_SIDES, side, on);
            }
        }
    }
    *y += dy;
}

void Build_Girder_Input(PositionRecord* record, int area, int x, int* y, int line_step, int half_step, int width,
                        int enabled) {
    if (record == nullptr || y == nullptr) return;
    Init_Input_Choice_Lists(enabled);
    const int dy = line_step;
    const int top = *y;
    int* on = Item_Flag(enabled);
    int left = top;
    if (record->plate_buckling_variant) {
        Item_Radio(area, x, left, "Beulfeld", 1, &record->single_panel, on, true);
        if (record->single_panel) {
            left += dy;
            Build_Plate_Block(&DialogValuesInstance.plate, area, x, &left, dy, dy - 4, enabled, 96, nullptr);
        }
        left += dy;
        Item_Radio(area, x, left, "Träger"_cp, 0, &record->single_panel, on, true);
        if (!record->single_panel) {
            int count = 0;
            const int* types = Girder_Profile_Types(1, &count);
            left += dy;
            Build_Profile_Block(&record->girder_profile, area, x, &left, dy, dy - 4, enabled, types, count);
            if (record->girder_profile.type == 16) {
                left += dy;
                Item_Box(area, x, left, "zweiachsige Beanspruchung", &record->biaxial_loading, on);
                left += dy;
                Item_Small(area, x + 20, left, "(nur Methode der reduzierten Spannungen)", Item_Text_Colour(on));
            }
        }
    } else {
        Item_Bold(area, x, left, "Träger"_cp, on);
        int count = 0;
        const int* types = Girder_Profile_Types(0, &count);
        left += dy;
        Build_Profile_Block(&record->girder_profile, area, x, &left, dy, dy - 4, enabled, types, count);
    }
    // the sketch below the girder's items
    const int u = width / 2 <= 340 ? width / 2 - 40 : 300;
    left += dy;
    Add_Owner_Drawn_to_View_Area(area, x, left, x + u, left + u, record, Draw_Input_Page_Sketch);
    left += u;

    int right = top;
    Build_Stiffener_Input(record, area, x + width / 2, &right, line_step, half_step, width / 2, enabled, 0);
    *y = left > right ? left : right;
    if (record->fatigue_variant || record->load_introduction_variant)
        Add_Line_to_View_Area(area, x + width / 2 - 20, top - dy, x + width / 2 - 20, *y, GuiColours.grey_180);
}

void Draw_Input_Page_Sketch(int x1, int y1, int x2, int y2, void* user) {
    PositionRecord* record = static_cast<PositionRecord*>(user);
    if (record == nullptr) return;
    Scale_Plate_Buckling_Parameters_From_Dialog(&record->plate_buckling);
    Copy_Gamma_Mf_From_Dialog(&record->fatigue.gamma_mf_settings);
    Apply_Default_Rib_Dimensions(record);
    auto model = std::make_unique<DrawingModel>();
    Reset_Drawing_Model(model.get());
    if (Fill_Detail_Drawing_Model(record, model.get()) == 0) {
        int show = 1;
        if (record->load_introduction_variant)
            show = record->transverse_stiffeners && record->load_introduction.with_ribs ? 1 : 0;
        const DetailSketchOptions options{model.get(), show, 1, 0, 0, 0, 0, 0};
        Draw_Detail_Screen_Sketch(x1, y1, x2, y2, &options);
    }
    Restore_Rib_Dimensions(record);
    Copy_Gamma_Mf_To_Dialog(&record->fatigue.gamma_mf_settings);
    Scale_Plate_Buckling_Parameters_For_Dialog(&record->plate_buckling);
}
