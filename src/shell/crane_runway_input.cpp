// Input blocks of the crane-runway pages.  The items of each block depend on the variant, the
// crane-runway switch, the wheel-load position and the rail kind; values that a choice hides are
// set to 0 at the build so that no hidden value reaches the calculation.
#include "shell/crane_runway_input.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "shell/dialog_values.h"
#include "crane_runway/crane_runway.h"
#include "fasteners/fasteners.h"
#include "shell/input_page_items.h"
#include "shell/input_protocol.h"
#include "section_records/section_records.h"

namespace {

// A number field of a block held in the range of its field (section_records/input_ranges.h,
// shared with the reader of the input file): a value outside is refused with the hint that
// names the range, and the field keeps the value it showed.
void CriRanged_Field(const InputBlockColumns& c, int y, const char* label, const char* symbol, const char* index,
                     double* value, const char* format, const char* unit, int field, int* active,
                     const char* remark = nullptr) {
    Item_Field_Row(c, y, label, symbol, index, value, format, unit, Keep_Input_In_Range, active, remark);
    Set_Input_Field(value, field);
}
void CriRanged_Row(const InputBlockColumns& c, int y, const char* label, const char* symbol, const char* index,
                   double* value, int field, int* active, const char* remark = nullptr) {
    CriRanged_Field(c, y, label, symbol, index, value, "%6.1f", "mm", field, active, remark);
}

// A vertical wheel or transverse load (F_z of the fatigue variant, F_z,Ed and F_z,Ed,ser of the
// load introduction) acts towards the flange: a negative value or a load beyond the range of
// every load is a typing slip, refused with the hint before it reaches the checks or the file.
void Cri_Take_Vertical_Force(std::intptr_t value_address) { Keep_Input_Without_Sign_In_Range(value_address); }
void CriVertical_Force_Row(const InputBlockColumns& c, int y, const char* index, double* value, int* active,
                           const char* remark) {
    Item_Field_Row(c, y, nullptr, "F", index, value, "%7.1f", "kN", Cri_Take_Vertical_Force, active, remark);
    Set_Input_Field(value, INPUT_FORCE);
}

// Value callback of the flat-bar width: below 30 mm or above 500 mm it is refused with the range's
// hint and the field keeps its value.
void CriKeep_Rail_Width(std::intptr_t value_address) { Keep_Input_In_Range(value_address); }

// Texts of the lists (code page 850) and their entries.
struct CriChoiceLists {
    int ready = 0;
    char sizes_a[7][8];
    char sizes_f[2][8];
    char crane_classes[10][4];
    char hoisting_classes[4][4];
    ViewAreaChoiceEntry entries[INPUT_CHOICE_LISTS][10];
    int counts[INPUT_CHOICE_LISTS];
};
CriChoiceLists CriLists;


void CriFill_List(int list, const char* const* texts, int count, int colour) {
    for (int i = 0; i < count; ++i) CriLists.entries[list][i] = ViewAreaChoiceEntry{colour, texts[i]};
    CriLists.counts[list] = count;
}

void CriChoice(int area, int x, int y, int list, int width, int* index, int* active) {
    int count = 0;
    const ViewAreaChoiceEntry* entries = Get_Input_Choice_List(list, &count);
    Add_Choice_List_to_View_Area(area, x, y, entries, GuiColours.font_normal, width, count, index, active);
}

// A picture beside the fields of a block, right of the unit column: the rectangle from 12 above
// the line at y, size wide and height (default: size) high, far corners inclusive; the picture
// files are drawn in that size (91 x 91 for size 90) so that they are copied one to one.
void CriPicture(const InputBlockColumns& c, const char* file, int y, int size, int height = -1) {
    const int px = c.field_x + 150;
    if (height < 0) height = size;
    Add_Bitmap_to_View_Area(c.area, file, px, y - 12, px + size, y - 12 + height, GuiColours.white);
}

bool CriNo_Transverse_Stiffeners(const PositionRecord* record) {
    return !record->transverse_stiffeners || record->transverse_spacing < 0.01;
}

// Step 4: the kind of load of a girder that is no crane runway (load-introduction variant).
void CriLoad_Kind_Items(PositionRecord* record, const InputBlockColumns& c, int* y, int dy, int enabled) {
    LoadIntroductionParameters* li = &record->load_introduction;
    int* on = Item_Flag(enabled);
    *y += dy;
    Item_Text(c.area, c.x, *y, "Art der Belastung", on);
    CriChoice(c.area, c.symbol_x, *y, CHOICE_LOAD_CARRIER, 22, &li->load_kind, on);
    const int picture_y = *y + dy;
    switch (li->load_kind) {
    case LOAD_CROSSING_GIRDER: {
        *y += dy;
        Item_Text(c.area, c.x, *y, "Lastträger:"_cp, on);
        int count = 0;
        const int* types = Load_Carrier_Profile_Types(&count);
        *y += dy;
        Build_Profile_Block(&li->load_carrier_profile, c.area, c.x, y, dy, dy - 4, enabled, types, count);
        break;
    }
    case LOAD_WELDED_PLATE:
        *y += dy;
        CriRanged_Row(c, *y, "Blechdicke", "t", "p", &li->t_p_or_b_eff, INPUT_WELD_THROAT, on);
        *y += dy;
        // the plate is welded on: its welds have a throat
        CriRanged_Row(c, *y, "Schweißnahtdicke"_cp, "a", "w", &li->a_w, INPUT_WELD_THROAT, on);
        break;
    case LOAD_SUPPORT:
        *y += dy;
        CriRanged_Row(c, *y, "wirksame Auflagerlänge"_cp, "b", "eff", &li->t_p_or_b_eff, INPUT_LENGTH_MM, on);
        break;
    default:
        *y += dy;
        Item_Text(c.area, c.x, *y, "Lastangriff am", on);
        CriChoice(c.area, c.symbol_x, *y, CHOICE_FLANGE, 10, &record->wheel_load_position, on);
        break;
    }
    *y += dy;
    CriRanged_Row(c, *y, "starre Lasteinleitungslänge"_cp, "s", "s", &record->s_s, INPUT_LENGTH_MM, on);
    if (li->load_kind == LOAD_OTHER) {
        // Two such loads a_R apart, on either flange: the patch-loading check takes their total
        // where they act together (EN 1993-1-5 6.3(2)); 0 is one load.
        *y += dy;
        CriRanged_Field(c, *y, "Abstand zweier Einzellasten", "a", "R", &record->a_R, "%7.1f", "cm", INPUT_LENGTH_CM, on);
        *y += dy;
        Item_Small(c.area, c.symbol_x, *y, "=0: nur eine Einzellast maßgebend"_cp, Item_Text_Colour(on));
    }
    static const char* const pictures[3] = {"querlast_ss_0f.bmp", "querlast_ss_1f.bmp", "querlast_ss_2f.bmp"};
    if (li->load_kind >= 0 && li->load_kind <= 2) CriPicture(c, pictures[li->load_kind], picture_y, 90);
}

// Step 9: the rail (crane runway with the wheel load on the top flange).
void CriRail_Items(PositionRecord* record, const InputBlockColumns& c, int* y, int dy, int enabled) {
    RailRecord* rail = &record->rail;
    DialogValues& d = DialogValuesInstance;
    int* on = Item_Flag(enabled);
    const bool flat = rail->kind == RAIL_FLAT_BAR, special = rail->kind == RAIL_SPECIAL;
    const bool form_a = rail->kind == RAIL_FORM_A, form_f = rail->kind == RAIL_FORM_F;
    int* free_size = Item_Flag(enabled, flat || special);
    int* worn = Item_Flag(enabled, special);
    *y += dy;
    Item_Bold(c.area, c.x, *y, "Schiene", on);
    *y += dy;
    Item_Text(c.area, c.x, *y, "Typ", on);
    CriChoice(c.area, c.x + 40, *y, CHOICE_RAIL_KIND, 11, &rail->kind, on);
    if (form_a) CriChoice(c.area, c.symbol_x + 20, *y, CHOICE_FORM_A_SIZE, 4, &d.form_a_index, on);
    if (form_f) CriChoice(c.area, c.symbol_x + 20, *y, CHOICE_FORM_F_SIZE, 4, &d.form_f_index, on);
    CriPicture(c, flat ? "schiene_flach.bmp" : form_f ? "schiene_typ_f.bmp" : "schiene_typ_a.bmp", *y + dy, 90);
    if (form_a || form_f) {
        *y += dy;
        CriRanged_Row(c, *y, "Kopfbreite", "b", "k", &rail->head_width, INPUT_RAIL_DIMENSION, free_size);
        *y += dy;
        CriRanged_Row(c, *y, "Fußbreite"_cp, "b", "f", &rail->foot_width, INPUT_RAIL_DIMENSION, free_size);
    } else {
        // a flat bar or special rail: one width, the head as wide as the foot
        *y += dy;
        if (rail->foot_width < 30.0) rail->foot_width = 30.0;
        Item_Field_Row(c, *y, "Breite", "b", nullptr, &rail->foot_width, "%6.1f", "mm", CriKeep_Rail_Width, free_size);
        Set_Input_Field(&rail->foot_width, INPUT_RAIL_WIDTH);
        rail->head_width = rail->foot_width;
    }
    if (!special) {
        *y += dy;
        CriRanged_Row(c, *y, "Höhe"_cp, "h", nullptr, &rail->height, INPUT_RAIL_DIMENSION, free_size);
        *y += dy;
        Item_Text(c.area, c.x, *y, "Abnutzung", on);
        CriChoice(c.area, c.field_x, *y, CHOICE_RAIL_WEAR, 10, &rail->wear, on);
    }
    *y += dy;
    CriRanged_Row(c, *y, "Höhe (abgenutzt)"_cp, "h'", nullptr, &rail->worn_height, INPUT_RAIL_DIMENSION, worn);
    if (!Application145Flag) {
        *y += dy;
        CriRanged_Field(c, *y, "Fläche (abgenutzt)"_cp, "A'", nullptr, &rail->area, "%8.1f", "mm²"_cp,
                        INPUT_WORN_RAIL_AREA, worn);
        *y += dy;
        Item_Text(c.area, c.x, *y, "Trägheitsmomente (abgenutzt)"_cp, on);
        *y += dy;
        Add_Symbol_With_Exponent(c.symbol_x, *y, "I'", "y", nullptr, worn);
        Add_Float_Field_to_View_Area(c.area, c.field_x, *y, &rail->I_y, "%10.1f", GuiColours.font_normal,
                                     GuiColours.black, worn);
        Set_Item_Value_Callback(c.area, Keep_Input_In_Range);
        Set_Input_Field(&rail->I_y, INPUT_WORN_RAIL_BENDING);
        Add_Symbol_With_Exponent(Unit_X(c, "%10.1f"), *y, "mm", nullptr, "4", worn);
        *y += dy;
        Add_Symbol(c.symbol_x, *y, "I'", "t", worn);
        Add_Float_Field_to_View_Area(c.area, c.field_x, *y, &rail->I_t, "%10.1f", GuiColours.font_normal,
                                     GuiColours.black, worn);
        Set_Item_Value_Callback(c.area, Keep_Input_In_Range);
        Set_Input_Field(&rail->I_t, INPUT_WORN_RAIL_TORSION);
        Add_Symbol_With_Exponent(Unit_X(c, "%10.1f"), *y, "mm", nullptr, "4", worn);
    }
}

// The rail's choices as the page holds them that the page does not offer together (the rail's
// kind changed under its fastening): the combination table's reason in red, in lines of at most
// 90 characters of the small font (540 px, the block's width), below the fastening.  The choices
// stay as made; the validation refuses the position with the same reason.
void CriRail_Choice_Reason(const PositionRecord* record, const InputBlockColumns& c, int* y, int dy, int enabled) {
    const RailRecord& rail = record->rail;
    const DialogValues& d = DialogValuesInstance;
    const int connection = rail.fastening == RAIL_FLOATING ? 0
                           : !d.weld_flag                  ? 0
                           : !d.interrupted_flag           ? 1
                           : !d.staggered_flag             ? 2
                                                           : 3;
    const std::string reason =
        Rail_Choice_Fault(rail.kind, rail.fastening, connection, rail.weld_throat, record->load_introduction_variant);
    if (reason.empty()) return;
    const std::size_t width = 90;
    std::size_t start = 0;
    while (start < reason.size()) {
        std::size_t end = reason.size();
        if (end - start > width) {
            end = reason.rfind(' ', start + width);
            if (end == std::string::npos || end <= start) end = start + width;
        }
        *y += dy - 6;
        Add_Text_to_View_Area(c.area, c.x + 20, *y, reason.substr(start, end - start).c_str(), GuiColours.font_small,
                              enabled ? GuiColours.error_red : GuiColours.inactive_silver, 0);
        start = end;
        while (start < reason.size() && reason[start] == ' ') ++start;
    }
}

// Step 10: the fastening of the rail on the girder.  The page offers the choices of the
// combination table; a choice it no longer offers (the kind changed) is kept, shown greyed, and
// named with its reason below the fastening.
void CriFastening_Items(PositionRecord* record, const InputBlockColumns& c, int* y, int dy, int enabled) {
    RailRecord* rail = &record->rail;
    DialogValues& d = DialogValuesInstance;
    int* on = Item_Flag(enabled);
    const int x = c.x;
    *y += dy;
    Item_Bold(c.area, x, *y, "Verbindung der Schiene mit dem Träger"_cp, on);
    *y += dy;
    // what goes with what: the table the reader of the input file holds a file to
    const int kind = rail->kind, intro = record->load_introduction_variant;
    Item_Radio(c.area, x, *y, "schubfest", 1, &rail->fastening,
               Item_Flag(enabled, Rail_Fastening_Offered(kind, RAIL_SHEAR_RIGID)));
    Item_Radio(c.area, x + 150, *y, "schwimmend", 2, &rail->fastening,
               Item_Flag(enabled, Rail_Fastening_Offered(kind, RAIL_FLOATING)));
    CriRail_Choice_Reason(record, c, y, dy, enabled);
    if (rail->fastening == 1) {
        *y += dy;
        Item_Radio(c.area, x + 20, *y, "Verbindung mit Kehlnähten"_cp, 1, &d.weld_flag,
                   Item_Flag(enabled, Rail_Connection_Offered(kind, RAIL_SHEAR_RIGID, 1, intro)));
        Item_Small(c.area, x + 330, *y, "nur Flachstahl bzw. Sonderform", GuiColours.value_blue);
        *y += dy;
        Item_Radio(c.area, x + 20, *y, "Verbindung mit HV-Schrauben", 0, &d.weld_flag,
                   Item_Flag(enabled, Rail_Connection_Offered(kind, RAIL_SHEAR_RIGID, 0, intro)));
        Item_Small(c.area, x + 330, *y, "nur Schienenform A bzw. Sonderform", GuiColours.value_blue);
        if (d.weld_flag) {
            *y += dy;
            // fillet welds chosen: they carry the wheel, so their throat is at least 3 mm
            // (EN 1993-1-8 4.5.2(2)), as the reader holds a file to it
            CriRanged_Row(c, *y, "Schweißnahtdicke"_cp, "a", "w", &rail->weld_throat, INPUT_FILLET_THROAT, on);
            *y += dy;
            Item_Radio(c.area, x + 20, *y, "durchlaufende Nähte"_cp, 0, &d.interrupted_flag, on);
            Item_Radio(c.area, x + 220, *y, "unterbrochene Nähte"_cp, 1, &d.interrupted_flag, on);
            if (d.interrupted_flag && record->load_introduction_variant) {
                *y += dy;
                // intermittent welds have segments: l_w above 0, as the reader holds a file to it
                CriRanged_Row(c, *y, "Abschnittslänge"_cp, "l", "w", &rail->weld_segment_length,
                              INPUT_WELD_SEGMENT_LENGTH, on);
                *y += dy;
                Item_Radio(c.area, x + 20, *y, "gegenüberliegende Anordnung"_cp, 0, &d.staggered_flag, on);
                Item_Radio(c.area, x + 220, *y, "versetzte Anordnung", 1, &d.staggered_flag, on);
            }
            return;
        }
    } else {
        const bool bottom = record->wheel_load_position == 1;
        *y += dy;
        Add_Text_to_View_Area(c.area, x + 20, *y, "(mit Klemmen)", GuiColours.font_normal,
                              bottom || !*on ? GuiColours.inactive_silver : GuiColours.black, 0);
        Item_Small(c.area, x + 330, *y, "nur Schienenform A, F bzw. Sonderform", GuiColours.value_blue);
    }
    *y += dy;
    Build_Fastener_Block(&rail->clamp_bolts, c.area, x, y, dy, enabled, 134);
    *y += dy;
    CriRanged_Row(c, *y, "Abstand einer Schraube", "e", "s", &rail->bolt_edge_distance, INPUT_CLAMP_DISTANCE, on,
                  "vom Schienenfußrand"_cp);
    if (rail->fastening == 2) {
        *y += dy;
        Item_Box(c.area, x, *y, "elastische Schienenunterlage", &rail->elastic_pad, on);
    }
}

// Step 8: where the wheel on the bottom flange stands.
void CriCheck_Location_Items(PositionRecord* record, const InputBlockColumns& c, int* y, int dy, int enabled) {
    int* on = Item_Flag(enabled);
    const int x = c.x;
    *y += dy;
    Item_Bold(c.area, x, *y, "Nachweisort", on);
    *y += dy;
    Item_Radio(c.area, x, *y, "Rad außerhalb der Trägerendbereiche"_cp, 1, &record->check_location, on);
    *y += dy;
    Item_Radio(c.area, x, *y, "Rad am Trägerende (ungestützter Unterflansch)"_cp, 0, &record->check_location, on);
    if (record->check_location == 0) {
        *y += dy;
        Item_Box(c.area, x + 20, *y, "Unterflansch verstärkt"_cp, &record->bottom_flange_reinforced, on);
    }
    *y += dy;
    Item_Radio(c.area, x, *y, "Rad am Trägerende (gestützter Unterflansch)"_cp, 3, &record->check_location, on);
    if (record->check_location == 3) {
        *y += dy;
        CriRanged_Field(c, *y, "Abstand des Rads", "x", "e", &record->x_e, "%7.1f", "cm", INPUT_LENGTH_CM, on,
                        "vom Trägerende"_cp);
    }
    *y += dy;
    Item_Radio(c.area, x, *y, "Rad am Trägerende (Prellbock)"_cp, 2, &record->check_location, on);
    if (record->check_location == 2) {
        *y += dy;
        CriRanged_Field(c, *y, "Abstand des Rads", "x", "e", &record->x_e, "%7.1f", "cm", INPUT_LENGTH_CM, on,
                        "vom Prellbock");
    }
}

}  // namespace

void Init_Input_Choice_Lists(int enabled) {
    (void)enabled;
    if (CriLists.ready) return;
    Init_GUI_Colours();
    const int colour = GuiColours.black;
    static const char* const rail_kinds[] = {"Flachstahl", "Form A", "Form F", "Sonderform"};
    CriFill_List(CHOICE_RAIL_KIND, rail_kinds, 4, colour);
    const char* a[7];
    for (int i = 0; i < 7; ++i) {
        std::snprintf(CriLists.sizes_a[i], sizeof CriLists.sizes_a[i], "%.0f", Get_A_Rail_Size(static_cast<unsigned>(i)));
        a[i] = CriLists.sizes_a[i];
    }
    CriFill_List(CHOICE_FORM_A_SIZE, a, 7, colour);
    const char* f[2];
    for (int i = 0; i < 2; ++i) {
        std::snprintf(CriLists.sizes_f[i], sizeof CriLists.sizes_f[i], "%.0f", Get_F_Rail_Size(static_cast<unsigned>(i)));
        f[i] = CriLists.sizes_f[i];
    }
    CriFill_List(CHOICE_FORM_F_SIZE, f, 2, colour);
    const char* s[10];
    for (int i = 0; i < 10; ++i) {
        std::snprintf(CriLists.crane_classes[i], sizeof CriLists.crane_classes[i], "S%d", i);
        s[i] = CriLists.crane_classes[i];
    }
    CriFill_List(CHOICE_CRANE_CLASS, s, 10, colour);
    const char* h[4];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(CriLists.hoisting_classes[i], sizeof CriLists.hoisting_classes[i], "HC%d", i + 1);
        h[i] = CriLists.hoisting_classes[i];
    }
    CriFill_List(CHOICE_HOISTING_CLASS, h, 4, colour);
    static const char* const wear[] = {"neuwertig", "12.5%    ", "25%      "};
    CriFill_List(CHOICE_RAIL_WEAR, wear, 3, colour);
    static const char* const carriers[] = {"Trägerkreuzung      "_cp, "aufgeschweißtes Blech"_cp,
                                           "Auflager            ", "Sonstiges           "};
    CriFill_List(CHOICE_LOAD_CARRIER, carriers, 4, colour);
    static const char* const flanges[] = {"Obergurt ", "Untergurt"};
    CriFill_List(CHOICE_FLANGE, flanges, 2, colour);
    static const char* const positions[] = {"Radlast am Obergurt ", "Radlast am Untergurt"};
    CriFill_List(CHOICE_WHEEL_LOAD_POSITION, positions, 2, colour);
    CriLists.ready = 1;
}

const ViewAreaChoiceEntry* Get_Input_Choice_List(int list, int* count) {
    Init_Input_Choice_Lists(1);
    if (list < 0 || list >= INPUT_CHOICE_LISTS) {
        if (count != nullptr) *count = 0;
        return nullptr;
    }
    if (count != nullptr) *count = CriLists.counts[list];
    return CriLists.entries[list];
}

void Build_Profile_Block(ProfileRecord* profile, int area, int x, int* y, int line_step, int small_step, int enabled,
                         const int* types, int type_count) {
    int allowed[PROFILE_ALLOWED_TYPES_MAX + 1];
    int n = 0;
    for (; n < type_count && n < PROFILE_ALLOWED_TYPES_MAX; ++n) allowed[n] = types[n];
    allowed[n] = -1;
    Add_Profile_Block_to_Register(profile, area, x, y, line_step, small_step, enabled, allowed, 0, 0, 26, 0, nullptr);
    *y -= line_step;  // the block leaves y on the next free line
}

void Build_Plate_Block(PlateRecord* plate, int area, int x, int* y, int line_step, int small_step, int enabled,
                       int field_flags, const char* index) {
    Add_Plate_Block_to_Register(plate, area, x, y, line_step, small_step, enabled, GuiColours.black, field_flags, index);
    *y -= line_step;  // the block leaves y on the next free line
}

void Build_Fastener_Block(FastenerRecord* fastener, int area, int x, int* y, int line_step, int enabled, int flags) {
    // the block leaves y on the next free line, its small notes standing just above it
    Add_Fastener_Block_to_Register(fastener, area, x, y, line_step, line_step - 4, enabled, flags, 0);
}

void Build_Crane_Runway_Load_Input(PositionRecord* record, int area, int x, int* y, int line_step, int half_step,
                                   int width, int enabled) {
    if (record == nullptr || y == nullptr) return;
    (void)half_step;
    Init_Input_Choice_Lists(enabled);
    const InputBlockColumns c = Input_Block_Columns(area, x, width);
    const int dy = line_step;
    const bool fatigue = record->fatigue_variant != 0;
    const bool load_intro = record->load_introduction_variant != 0;
    const bool crane = record->crane_runway != 0;
    int& transverse = DialogValuesInstance.transverse_load_flag;
    int* on = Item_Flag(enabled);

    // 1. head
    if (fatigue) {
        Item_Box(area, x, *y, "Kranbahnträger"_cp, &record->crane_runway, on, true);
        *y += dy;
        if (crane)
            Item_Bold(area, x, *y, "Belastung aus der Kranbahn", on);
        else
            Item_Box(area, x, *y, "Querbelastung", &transverse, on);
    } else {
        Item_Bold(area, x, *y, crane ? "Belastung aus der Kranbahn" : "Belastung", on);
    }
    const bool bottom = record->wheel_load_position == 1;

    // 2. load position
    if (crane) {
        *y += dy;
        CriChoice(area, x, *y, CHOICE_WHEEL_LOAD_POSITION, 21, &record->wheel_load_position, on);
    } else if (load_intro || transverse) {
        *y += dy;
        Item_Text(area, x, *y, "resultierende Einzellast", on);
    }

    // 3. vertical loads
    if (load_intro) {
        *y += dy;
        CriVertical_Force_Row(c, *y, "z,Ed", &record->F_z_Ed_uls, on, crane && bottom ? "(GZT)  je Rad" : "(GZT)");
    }
    if (!fatigue || transverse || crane) {
        *y += dy;
        const char* remark = load_intro ? (crane && bottom ? "(GZG)  je Rad" : "(GZG)")
                             : (fatigue && crane && bottom) ? "je Rad"
                                                            : nullptr;
        // In the load introduction this is the serviceability wheel load, F_z,Ed,ser as the print
        // writes it (EN 1993-6 7.3(1)); in the fatigue variant the crane's fatigue load F_z, no
        // design value.
        CriVertical_Force_Row(c, *y, load_intro ? "z,Ed,ser" : "z", &record->F_z_Ed, on, remark);
    } else {
        record->H_Ed = record->H_Ed_uls = record->e_y = 0.0;
        *y += dy;
        return;
    }

    // 4. kind of load of a girder that is no crane runway
    if (load_intro && !crane) {
        CriLoad_Kind_Items(record, c, y, dy, enabled);
        *y += dy;
        return;
    }
    // 4a. fatigue variant: a transverse load on a girder that is no crane runway
    if (fatigue && !crane) {
        *y += dy;
        CriRanged_Field(c, *y, "starre Lasteinleitungslänge"_cp, "s", "s", &record->s_s, "%7.1f", "mm", INPUT_LENGTH_MM, on);
        // the patch-load picture of the plate-buckling page, in its own proportions (91 x 61)
        CriPicture(c, "querlast_ss_o.bmp", *y, 90, 60);
        *y += dy;
        Item_Small(area, c.symbol_x, *y, bottom ? "auf Innenkante des Untergurts" : "auf Außenkante des Obergurts"_cp,
                   Item_Text_Colour(on));
        *y += dy;
        return;
    }

    // 5. eccentricity or wheel distance
    const int picture_y = *y + dy;
    if (!bottom) {
        *y += dy;
        // either side of the web: the amount is held
        CriRanged_Row(c, *y, "Exzentrizität"_cp, "e", "y", &record->e_y, INPUT_ECCENTRICITY, on);
        if (std::fabs(record->e_y) > 0.001 && CriNo_Transverse_Stiffeners(record)) {
            *y += dy;
            Item_Small(area, c.symbol_x, *y, "Quersteifen erforderlich !", *on ? GuiColours.error_red : GuiColours.inactive_silver);
        } else if (fatigue) {
            *y += dy;
            Item_Small(area, c.symbol_x, *y, "erf. bei Kranklassen ‗ S4"_cp, *on ? GuiColours.value_blue : GuiColours.inactive_silver);
        }
    } else {
        record->e_y = 0.0;
        *y += dy;
        CriRanged_Field(c, *y, "Abstand der Räder"_cp, "n", "y", &record->n_y, "%7.1f", "mm", INPUT_LENGTH_MM, on);
        *y += dy;
        Item_Small(area, c.symbol_x, *y, "vom seitlichen Flanschrand", Item_Text_Colour(on));
    }

    // 6. horizontal loads (load introduction, wheel on the top flange).  A horizontal load whose
    // vertical load is 0 is hidden and set to 0 as well.
    const bool uls = record->F_z_Ed_uls > 0.1, sls = record->F_z_Ed > 0.1;
    if (load_intro && !bottom && (uls || sls)) {
        *y += dy;
        Item_Text(area, x, *y, "seitliche Horizontallast", on);
        if (uls) {
            *y += dy;
            CriRanged_Field(c, *y, nullptr, "H", "Ed", &record->H_Ed_uls, "%7.1f", "kN", INPUT_FORCE, on,
                            "(GZT)");
        } else {
            record->H_Ed_uls = 0.0;
        }
        if (sls) {
            *y += dy;
            CriRanged_Field(c, *y, nullptr, "H", "Ed,ser", &record->H_Ed, "%7.1f", "kN", INPUT_FORCE, on,
                            "(GZG)");
        } else {
            record->H_Ed = 0.0;
        }
    } else {
        record->H_Ed = record->H_Ed_uls = 0.0;
    }

    // 7. picture and wheel spacing.  The wheels of a crane come in pairs on either flange: the
    // patch-loading check of the top flange takes their distance as that of the bottom flange
    // does (EN 1993-1-5 6.3(2)), so the page asks for it on both.
    if (!bottom) {
        CriPicture(c, "querlast_o.bmp", picture_y, 90);
        if (crane && load_intro) {
            *y += dy;
            CriRanged_Field(c, *y, "Abstand der Radachsen", "a", "R", &record->a_R, "%7.1f", "cm", INPUT_LENGTH_CM, on);
        }
    } else {
        *y += dy;
        const char* label = crane || record->a_R <= 0.001 ? "Abstand der Radachsen" : "Abstand zweier Einzellasten";
        CriRanged_Field(c, *y, label, "a", "R", &record->a_R, "%7.1f", "cm", INPUT_LENGTH_CM, on);
        if (record->a_R > 0.001) CriPicture(c, "querlast_2u.bmp", picture_y, 90);
        // 8. where the wheel stands
        CriCheck_Location_Items(record, c, y, dy, enabled);
    }

    // 9., 10. rail and its fastening: crane runway with the wheel on the top flange
    if (crane && !bottom) {
        *y += half_step;
        CriRail_Items(record, c, y, dy, enabled);
        *y += half_step;
        CriFastening_Items(record, c, y, dy, enabled);
    }
    *y += dy;
}

void Build_Fatigue_Factor_Input(PositionRecord* record, int area, int x, int* y, int line_step, int half_step,
                                int width, int enabled) {
    if (record == nullptr || y == nullptr) return;
    (void)half_step;
    Init_Input_Choice_Lists(enabled);
    const InputBlockColumns c = Input_Block_Columns(area, x, width);
    const int dy = line_step;
    FatigueParameters* f = &record->fatigue;
    const bool crane = record->crane_runway != 0;
    const bool standard = crane && f->lambda_standard;
    const int crane_class = record->rail.crane_class;
    int* on = Item_Flag(enabled);
    const char* head = "schadensäquivalente Beiwerte ("_cp;
    Item_Text(area, x, *y, crane ? "schadensäquivalente Beiwerte ("_cp : "schadensäquivalente Beiwerte:"_cp, on);
    if (crane) {
        const int bx = x + Measure_Page_Text(head, GuiColours.font_normal) - 1;
        Item_Box(area, bx, *y, "genormt):", &f->lambda_standard, on);
    }
    if (standard) {
        *y += dy;
        Item_Text(area, x, *y, "Kranklasse", on);
        CriChoice(area, c.field_x, *y, CHOICE_CRANE_CLASS, 3, &record->rail.crane_class, on);
    }
    *y += dy;
    Item_Text(area, x, *y, "Schadensäquivalenzfaktoren"_cp, on);
    char note[40];
    int* own = Item_Flag(enabled, !standard);
    const auto factor_row = [&](const char* index, double* value, int* active, int shown_class) {
        *y += dy;
        Add_Symbol(c.symbol_x, *y, "┼"_cp, index, active);
        Add_Float_Field_to_View_Area(area, c.field_x, *y, value, "%6.3f", GuiColours.font_normal, GuiColours.black,
                                     active);
        Set_Item_Value_Callback(area, Keep_Input_In_Range);
        Set_Input_Field(value, INPUT_DAMAGE_FACTOR);
        if (shown_class >= 0) {
            std::snprintf(note, sizeof note, "für Kranklasse S%d"_cp, shown_class);
            Item_Text(area, Unit_X(c, "%6.3f"), *y, note, on);
        }
    };
    factor_row("╠"_cp, &f->lambda_sigma, own, standard ? crane_class : -1);
    factor_row("Í"_cp, &f->lambda_tau, own, standard ? crane_class : -1);
    if (crane) {
        // the factors of the next crane class; S9, the last, takes its own
        const int next = standard ? Local_Factor_Crane_Class(crane_class) : -1;
        factor_row("╠+"_cp, &f->lambda_sigma_plus, own, next);
        factor_row("Í+"_cp, &f->lambda_tau_plus, own, next);
    }
    if (!Application145Flag) {
        *y += dy;
        Item_Box(area, x, *y, "Mittelspannungseinfluss berücksichtigen"_cp, &f->mean_stress_influence, on);
        *y += dy;
        Item_Box(area, x, *y, "Überprüfung der Spannungsschwingbreiten"_cp, &f->check_stress_ranges, on);
    }
    *y += dy;
}

void Build_Load_Introduction_Check_Input(PositionRecord* record, int area, int x, int* y, int line_step,
                                         int half_step, int width, int enabled) {
    if (record == nullptr || y == nullptr) return;
    (void)half_step;
    (void)width;
    LoadIntroductionParameters* li = &record->load_introduction;
    const bool crane = record->crane_runway != 0;
    const bool bottom = record->wheel_load_position == 1;
    int* on = Item_Flag(enabled);
    Item_Box(area, x, *y,
             crane && bottom ? "Nachweis der Unterflanschtragfähigkeit (GZT)"_cp : "Nachweis der Stegpressung (GZT)",
             &li->check_uls, on);
    const char* sls = crane ? (bottom ? "Nachweis der Unterflanschbiegung (GZG)" : "Nachweis des elastischen Verhaltens (GZG)")
                      : record->load_introduction_variant ? "Nachweis der Flanschbiegung (GZG)"
                                                          : nullptr;
    if (sls != nullptr) {
        *y += line_step;
        Item_Box(area, x, *y, sls, &li->check_sls, on);
    }
    *y += line_step;
}

void Register_Input_Page_Services(void) {
    CraneRunwayPageServices services{};
    services.crane_runway_load_input = Build_Crane_Runway_Load_Input;
    services.fatigue_factor_input = Build_Fatigue_Factor_Input;
    services.load_introduction_check_input = Build_Load_Introduction_Check_Input;
    services.fill_detail_model = Fill_Detail_Drawing_Model;
    Set_Crane_Runway_Page_Services(&services);
}
