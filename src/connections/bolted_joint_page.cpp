// Input page of the bolted, riveted or pinned joint of a connection job.
//
// State: the dialog copies of the joint's user switches (BoltedJointDialogSwitches, one record
// at a time), the long-joint switch of the run (undecided until the first record is converted,
// then changed only by the page's check box), and the choice lists of the categories and slip
// classes, built on the first page of the run.
#include <algorithm>
#include <cstdio>

#include "connections/connection_page_frame.h"
#include "connections/connection_pages.h"
#include "platform/platform.h"
#include "section_records/section_records.h"

namespace {

BoltedJointDialogSwitches Switches{};
int LongJointSwitch = -1;

// Slip factor mu of the slip-surface classes A to D (EN 1993-1-8 Table 3.7).
const double SlipFactorTable[SLIP_CLASS_COUNT] = {0.5, 0.4, 0.3, 0.2};

ViewAreaChoiceEntry ShearCategoryChoices[4], TensionCategoryChoices[3], SlipClassChoices[4];
bool ChoicesBuilt = false;

void Build_Choices() {
    if (ChoicesBuilt) return;
    ShearCategoryChoices[0] = {GuiColours.error_red, "--"};
    ShearCategoryChoices[1] = {GuiColours.black, " A"};
    ShearCategoryChoices[2] = {GuiColours.black, " B"};
    ShearCategoryChoices[3] = {GuiColours.black, " C"};
    TensionCategoryChoices[0] = {GuiColours.error_red, "--"};
    TensionCategoryChoices[1] = {GuiColours.black, " D"};
    TensionCategoryChoices[2] = {GuiColours.black, " E"};
    SlipClassChoices[0] = {GuiColours.black, "A"};
    SlipClassChoices[1] = {GuiColours.black, "B"};
    SlipClassChoices[2] = {GuiColours.black, "C"};
    SlipClassChoices[3] = {GuiColours.black, "D"};
    ChoicesBuilt = true;
}

const int kUserSwitchBits =
    JOINT_THREAD_IN_SHEAR_PLANE | JOINT_SINGLE_LAP_ONE_ROW | JOINT_CENTRIC_GROUP | JOINT_PLATE2_UNCHECKED |
    JOINT_PLATE1_UNCHECKED;

double* Forces(BoltedJointRecord* r, int i) {
    double* f[7] = {&r->F_v_Ed, &r->F_v_Ed_ser, &r->sum_F_v_Ed, &r->F_t_Ed, &r->F_t_Ed_ser, &r->V_eff_Ed, &r->N_Ed};
    return f[i];
}

// Left-column columns of a number row.
struct Row {
    int area, x;
};
const int kSymbol = 250, kSub = 258, kValue = 310, kUnit = 375, kColumnLine = 472;

void Number_Row(const Row& c, int y, const char* caption, int caption_dx, const char* symbol, const char* sub,
                double* value, const char* unit, const PageSlot& s, ViewAreaValueCallback cb,
                const char* format = "%6.1f", int value_x = kValue, int sub_x = kSub) {
    if (caption != nullptr) Add_Page_Caption_Fitted(c.area, c.x + caption_dx, y, c.x + kSymbol, caption, s);
    Add_Page_Symbol_Fitted(c.area, c.x + kSymbol, y, symbol, sub, sub_x - kSymbol, c.x + value_x, s);
    Add_Page_Number(c.area, c.x + value_x, y, value, format, s, cb);
    Add_Page_Unit(c.area, c.x + kUnit, y, unit, s);
}

// Anchor bolts come only from a job: the fastener block offers bolts, rivets, injection bolts
// and pins.  Their rows show the kind fixed and edit size, property class and the embedment;
// returns the column's end.
ViewAreaChoiceEntry AnchorSizeChoices[BOLT_SIZE_COUNT], AnchorClassChoices[BOLT_CLASS_COUNT];
char AnchorSizeTexts[BOLT_SIZE_COUNT][8], AnchorClassTexts[BOLT_CLASS_COUNT][8];

int Anchor_Bolt_Rows(FastenerRecord* f, const Row& c, int y, int step, const PageSlot& s) {
    for (int i = 0; i < BOLT_SIZE_COUNT; ++i) {
        std::snprintf(AnchorSizeTexts[i], sizeof AnchorSizeTexts[i], "%s", Get_Bolt_Size_Text(i));
        AnchorSizeChoices[i] = {GuiColours.black, AnchorSizeTexts[i]};
    }
    for (int i = 0; i < BOLT_CLASS_COUNT; ++i) {
        std::snprintf(AnchorClassTexts[i], sizeof AnchorClassTexts[i], "%s", Get_Bolt_Class_Text(i));
        AnchorClassChoices[i] = {GuiColours.black, AnchorClassTexts[i]};
    }
    // the choice column of the fastener block: "Festigkeitsklasse" (136 px), a free character
    // cell and the 7 px of the choice's frame before its text
    const int column = 152;
    Add_Page_Bold(c.area, c.x, y, "Verbindungsmittel", s.caption);
    Add_Page_Caption(c.area, c.x + column, y, "Ankerschraube", s);
    y += step;
    Add_Page_Caption(c.area, c.x, y, "Schraubengröße"_cp, s);
    Add_Choice_List_to_View_Area(c.area, c.x + column, y, AnchorSizeChoices, GuiColours.font_normal, 3,
                                 BOLT_SIZE_COUNT, &f->size_index, s.active);
    y += step;
    Add_Page_Caption(c.area, c.x, y, "Festigkeitsklasse", s);
    Add_Choice_List_to_View_Area(c.area, c.x + column, y, AnchorClassChoices, GuiColours.font_normal, 4,
                                 BOLT_CLASS_COUNT, &f->class_index, s.active);
    y += step;
    Add_Page_Caption(c.area, c.x, y, "Verankerungstiefe", s);
    Add_Page_Symbol(c.area, c.x + 155, y, "l", "e", 8, s);
    // up to 10000 mm as the job's reader holds it; a negative depth becomes 0
    Add_Page_Number(c.area, c.x + 215, y, &f->l_e, "%6.1f", s, Keep_Input_Nonnegative_In_Range);
    Set_Input_Field(&f->l_e, INPUT_LENGTH_MM);
    Add_Page_Unit(c.area, c.x + 280, y, "mm", s);
    return y + step;
}

// Left column of a pin joint; returns the column's end.
int Pin_Rows(BoltedJointRecord* r, const Row& c, int y, int step, int enabled) {
    const PageSlot s = Take_Page_Slot(enabled);
    // up to 250 mm as the job's reader holds it; a negative gap becomes 0
    Number_Row(c, y, "Lochspiel zw. den Anschlussblechen", 0, "út"_cp, "", &r->pin_gap, "mm", s,
               Keep_Input_Nonnegative_In_Range);
    Set_Input_Field(&r->pin_gap, INPUT_OPTIONAL_DIMENSION);
    y += step;
    if (r->pin_geometry_option > 0) {
        r->e1_2 = r->e1_1;
        Add_Page_Caption(c.area, c.x, y, "Abstand der Bolzenachse", s);
        Add_Page_Caption(c.area, c.x + 155, y, "vom Zugrand", s);
        Number_Row(c, y, nullptr, 0, "e", "1", &r->e1_1, "mm", s, Keep_Input_Nonnegative_In_Range);
        y += step;
        Number_Row(c, y, "zum seitl. Rand", 155, "e", "2", &r->e2, "mm", s, Keep_Input_Nonnegative_In_Range);
        y += step;
    }
    if (r->forces_given) {
        Add_Page_Bold(c.area, c.x, y, "Belastung je Bolzen", s.caption);
        y += step;
        const PageSlot f = Take_Page_Slot(enabled);
        Number_Row(c, y, "Zugkraft im GZT", 0, "F", "Ed", Forces(r, 0), "kN", f, Keep_Input_Amount_In_Range);
        y += step;
        const PageSlot g = Take_Page_Slot(enabled, r->fastener.pin_replaceable != 0);
        Number_Row(c, y, "Zugkraft im GZG", 0, "F", "Ed,ser", Forces(r, 1), "kN", g, Keep_Input_Amount_In_Range);
        y += step;
    }
    return y;
}

// Left column of bolts, rivets, injection bolts and anchor bolts; returns the column's end.
int Fastener_Rows(BoltedJointRecord* r, const Row& c, int y, int step, int enabled) {
    const int kind = r->fastener.kind;
    const bool anchor = kind == FASTENER_ANCHOR_BOLT, bolt = kind == FASTENER_BOLT;
    const bool slip_kind = bolt || kind == FASTENER_INJECTION_BOLT;
    const PageSlot s = Take_Page_Slot(enabled);
    if (bolt && r->fastener.threaded_hole) {
        Add_Page_Caption(c.area, c.x, y, "Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss", s);
    } else if (anchor) {
        Add_Check_Box_to_View_Area(c.area, c.x + 20 + PAGE_BOX_LABEL_OFFSET, y, "Nachweis gegen Abscheren / Lochleibungsversagen",
                                   GuiColours.font_normal, s.caption, &r->shear_category, s.active);
    } else {
        Add_Radio_Button_to_View_Area(c.area, c.x + 20 + PAGE_BOX_LABEL_OFFSET, y, "einschnittiger", GuiColours.font_normal, s.caption, 1,
                                      &r->shear_planes, s.active);
        Add_Radio_Button_to_View_Area(c.area, c.x + 170 + PAGE_BOX_LABEL_OFFSET, y, "zweischnittiger Anschluss", GuiColours.font_normal,
                                      s.caption, 2, &r->shear_planes, s.active);
    }
    y += step;
    if (!anchor) {
        Add_Page_Caption(c.area, c.x, y, "Kategorie der Scherverbindungen", s);
        Add_Choice_List_to_View_Area(c.area, c.x + kValue, y, ShearCategoryChoices, GuiColours.font_normal, 4, 4,
                                     &r->shear_category, s.active);
        y += step;
    }
    const int cat = r->shear_category;
    const PageSlot k = Take_Page_Slot(enabled, cat > 0);
    if (bolt) {
        Add_Radio_Button_to_View_Area(c.area, c.x + 20 + PAGE_BOX_LABEL_OFFSET, y, "Gewinde", GuiColours.font_normal, k.caption, 1,
                                      &Switches.thread_in_shear_plane, k.active);
        Add_Radio_Button_to_View_Area(c.area, c.x + 150 + PAGE_BOX_LABEL_OFFSET, y, "Schaft liegt in der Scherfuge", GuiColours.font_normal,
                                      k.caption, 0, &Switches.thread_in_shear_plane, k.active);
        y += step;
    }
    Add_Page_Caption(c.area, c.x, y, "in Kraftrichtung:", k);
    y += step;
    Number_Row(c, y, "Randabstand (Blech 1)", 20, "e", "1,1", &r->e1_1, "mm", k, Keep_Input_Nonnegative_In_Range);
    y += step;
    if (!anchor) {
        Number_Row(c, y, "Randabstand (Blech 2)", 20, "e", "1,2", &r->e1_2, "mm", k, Keep_Input_Nonnegative_In_Range);
        y += step;
    }
    Number_Row(c, y, "Lochabstand", 20, "p", "1", &r->p1, "mm", k, Keep_Input_Nonnegative_In_Range);
    y += step;
    if (!anchor) {
        const PageSlot l = Take_Page_Slot(enabled, cat > 0 && r->p1 > 0.001);
        if (LongJointSwitch < 0) LongJointSwitch = 0;
        Add_Check_Box_to_View_Area(c.area, c.x + 40 + PAGE_BOX_LABEL_OFFSET, y, "langer Anschluss", GuiColours.font_normal, l.caption,
                                   &LongJointSwitch, l.active);
        if (LongJointSwitch == 1)
            Number_Row(c, y, nullptr, 0, "L", "j", &r->L_j, "mm", l, Keep_Input_Nonnegative_In_Range);
        y += step;
        const PageSlot o = Take_Page_Slot(enabled, cat > 0 && r->shear_planes == 1 && r->p1 < 0.001);
        // the long label keeps left of the column line
        const char* one_row = "einschnittiger Anschluss mit nur einer Schraubenreihe";
        Add_Check_Box_to_View_Area(c.area, Page_Fit_Left_Of(c.x + 40 + PAGE_BOX_LABEL_OFFSET, c.x + kColumnLine, one_row, GuiColours.font_normal),
                                   y, one_row, GuiColours.font_normal, o.caption, &Switches.single_lap_one_row, o.active);
        y += step;
    }
    const PageSlot q = Take_Page_Slot(enabled, cat > 0);
    Add_Page_Caption(c.area, c.x, y, "quer zur Kraftrichtung:", q);
    y += step;
    Number_Row(c, y, "Randabstand", 20, "e", "2", &r->e2, "mm", q, Keep_Input_Nonnegative_In_Range);
    y += step;
    Number_Row(c, y, "Lochabstand", 20, "p", "2", &r->p2, "mm", q, Keep_Input_Nonnegative_In_Range);
    y += step;
    if (slip_kind) {
        const PageSlot g = Take_Page_Slot(enabled, cat == SHEAR_CATEGORY_B || cat == SHEAR_CATEGORY_C);
        Add_Page_Caption(c.area, c.x, y, "Gleitflächenklasse"_cp, g);
        Add_Choice_List_to_View_Area(c.area, c.x + kValue, y, SlipClassChoices, GuiColours.font_normal, 4,
                                     SLIP_CLASS_COUNT, &r->slip_class, g.active);
        y += step;
        const PageSlot n = Take_Page_Slot(enabled, cat == SHEAR_CATEGORY_C);
        Number_Row(c, y, "Nettoquerschnitt im kritischen Schnitt", 0, "A", "net", &r->A_net, "cm²"_cp, n,
                   Keep_Input_Nonnegative_In_Range, "%8.3f", 294, 260);
        y += step;
    }
    const PageSlot u = Take_Page_Slot(enabled, cat > 0);
    Add_Check_Box_to_View_Area(c.area, c.x + 20 + PAGE_BOX_LABEL_OFFSET, y, "Loch-/Randabstände nicht überprüfen"_cp, GuiColours.font_normal,
                               GuiColours.black, &r->spacings_unchecked, u.active);
    y += step;
    if (r->forces_given) {
        const PageSlot f = Take_Page_Slot(enabled, cat > 0);
        Add_Page_Bold(c.area, c.x, y, kind == FASTENER_RIVET ? "Belastung je Niet" : "Belastung je Schraube", f.caption);
        y += step;
        Number_Row(c, y, "Abscherkraft im GZT", 0, "F", "v,Ed", Forces(r, 0), "kN", f, Keep_Input_Amount_In_Range);
        y += step;
        if (!anchor) {
            const PageSlot b = Take_Page_Slot(enabled, cat == SHEAR_CATEGORY_B);
            Number_Row(c, y, "Abscherkraft im GZG", 0, "F", "v,Ed,ser", Forces(r, 1), "kN", b,
                       Keep_Input_Amount_In_Range);
            y += step;
            const PageSlot n = Take_Page_Slot(enabled, cat == SHEAR_CATEGORY_C);
            Number_Row(c, y, "Summe aller Abscherkräfte"_cp, 0, "▓ F"_cp, "v,Ed", Forces(r, 2), "kN", n,
                       Keep_Input_Amount_In_Range, "%6.1f", kValue, kSymbol + 26);
            // under the sum (a note beside the unit column would run over the column line)
            Add_Text_to_View_Area(c.area, c.x + 20, y + 18, "Nachweis des Querschnittsversagens (Netto)",
                                  GuiColours.font_normal, GuiColours.hint_brown, 0);
            y += 18 + step;
        }
    }
    // The checks that belong to the kind.
    r->check_shear = 1;
    r->check_bearing = 1;
    r->check_slip = anchor ? 0 : 1;
    r->check_net_section = slip_kind ? 1 : 0;
    return y;
}

// Right column of the check parameters; returns its end.
int Tension_Rows(BoltedJointRecord* r, int area, int x, int y, int step, int sub_step, int right_edge, int enabled) {
    const int kind = r->fastener.kind;
    const bool anchor = kind == FASTENER_ANCHOR_BOLT;
    if (kind == FASTENER_BOLT || kind == FASTENER_RIVET || anchor) {
        const PageSlot s = Take_Page_Slot(enabled);
        if (anchor) {
            Add_Check_Box_to_View_Area(area, x + 512 + PAGE_BOX_LABEL_OFFSET, y, "Nachweis gegen Zug", GuiColours.font_normal, s.caption,
                                       &r->tension_category, s.active);
        } else {
            Add_Page_Caption(area, x + 492, y, "Kategorie der Zugverbindungen", s);
            Add_Choice_List_to_View_Area(area, x + 802, y, TensionCategoryChoices, GuiColours.font_normal, 4, 3,
                                         &r->tension_category, s.active);
        }
        y += step;
        r->check_tension = 1;
        r->check_punching = anchor ? 0 : 1;
        if (r->forces_given) {
            const PageSlot t = Take_Page_Slot(enabled, r->tension_category > 0);
            Add_Page_Bold(area, x + 492, y, kind == FASTENER_RIVET ? "Belastung je Niet" : "Belastung je Schraube",
                          t.caption);
            y += step;
            Add_Page_Caption(area, x + 492, y, "Zugkraft", t);
            Add_Page_Symbol(area, x + 742, y, "F", "t,Ed", 8, t);
            Add_Page_Number(area, x + 802, y, Forces(r, 3), "%6.1f", t, Keep_Input_Amount_In_Range);
            Add_Page_Unit(area, x + 867, y, "kN", t);
            y += step;
            const PageSlot g = Take_Page_Slot(enabled, r->tension_category > 0 && r->shear_category == SHEAR_CATEGORY_B);
            Add_Page_Caption(area, x + 492, y, "Zugkraft im GZG", g);
            Add_Page_Symbol_Fitted(area, x + 742, y, "F", "t,Ed,ser", 8, x + 802, g);
            Add_Page_Number(area, x + 802, y, Forces(r, 4), "%6.1f", g, Keep_Input_Amount_In_Range);
            Add_Page_Unit(area, x + 867, y, "kN", g);
            y += step;
        }
        if (kind == FASTENER_BOLT) {
            r->check_block_tearing = 0;
            r->check_angle = 0;
            Add_Page_Separator(area, x + 492, right_edge - 10, y);
            y += step;
        }
    } else if (kind == FASTENER_PIN) {
        const PageSlot s = Take_Page_Slot(enabled);
        Add_Check_Box_to_View_Area(area, x + 512 + PAGE_BOX_LABEL_OFFSET, y, "Geometrische Anforderungen an die Augenstäbe"_cp,
                                   GuiColours.font_normal, s.caption, &Switches.pin_geometry_check, s.active);
        if (Switches.pin_geometry_check) {
            y += step;
            Add_Radio_Button_to_View_Area(area, x + 532 + PAGE_BOX_LABEL_OFFSET, y, "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"_cp,
                                          GuiColours.font_normal, s.caption, 1, &Switches.pin_geometry_option,
                                          s.active);
            y += sub_step;
            Add_Radio_Button_to_View_Area(area, x + 532 + PAGE_BOX_LABEL_OFFSET, y, "Möglichkeit B: Geometrie ist vorgegeben"_cp,
                                          GuiColours.font_normal, s.caption, 2, &Switches.pin_geometry_option,
                                          s.active);
        }
        y += step;
        Add_Page_Separator(area, x + 492, right_edge - 10, y);
        y += step;
    }
    if (enabled && r->forces_given) {
        Add_Connection_Result_Line(area, x + 492, x + 742, x + 802, y, r->U_max, r->tolerance, GuiColours.black,
                                   right_edge - 10);
        y += step;
        if (r->result_flags & JOINT_FAULT_GEOMETRY) {
            Add_Page_Bold(area, x + 742, y, "Geometrie !!", GuiColours.error_red);
            y += step;
        }
        if (r->result_flags & JOINT_FAULT_SCREW_IN) {
            Add_Page_Bold(area, x + 742, y, "Einschraubtiefe !!", GuiColours.error_red);
            y += step;
        }
        if (!anchor) {
            Add_Page_Separator(area, x + 492, right_edge - 10, y);
            y += step;
        }
    }
    return y;
}

}  // namespace

BoltedJointDialogSwitches* Get_Bolted_Joint_Dialog_Switches(void) { return &Switches; }
int* Get_Long_Joint_Switch(void) { return &LongJointSwitch; }

void Reset_Connection_Pages(void) {
    Switches = BoltedJointDialogSwitches{};
    LongJointSwitch = -1;
    Set_Last_Sketch_Height(0);
    // the bolt size each fastener block shows is taken from its record at the block's first
    // build after this reset, not from a job shown earlier in the run
    Reset_Fastener_Block_Choices();
    Reset_Welded_Joint_Page();
    Reset_TStub_Page();
}

void Scale_Bolted_Joint_for_Dialog(BoltedJointRecord* r) {
    if (r == nullptr) return;
    if (r->tension_category > 0) r->tension_category -= 3;
    Switches.thread_in_shear_plane = (r->joint_flags & JOINT_THREAD_IN_SHEAR_PLANE) ? 1 : 0;
    Switches.single_lap_one_row = (r->joint_flags & JOINT_SINGLE_LAP_ONE_ROW) ? 1 : 0;
    for (int i = 0; i < 7; ++i) *Forces(r, i) *= 0.001;
    r->A_net *= 0.01;
    if (LongJointSwitch == -1) LongJointSwitch = r->L_j > 0.001 ? 1 : 0;
    Switches.symmetric_group = (r->joint_flags & JOINT_CENTRIC_GROUP) ? 1 : 0;
    Switches.plate2_unchecked = (r->joint_flags & JOINT_PLATE2_UNCHECKED) ? 1 : 0;
    Switches.eye_bar1_unchecked =
        r->fastener.kind == FASTENER_PIN && (r->joint_flags & JOINT_PLATE1_UNCHECKED) ? 1 : 0;
    Switches.pin_geometry_option = r->pin_geometry_option > 0 ? r->pin_geometry_option : 1;
    Switches.pin_geometry_check = r->pin_geometry_option > 0 ? 1 : 0;
    Switches.angle_bolts = r->angle_bolts;
    Switches.slip_factor = SlipFactorTable[std::clamp(r->slip_class, 0, SLIP_CLASS_COUNT - 1)];
    Scale_Fastener_Record_for_Dialog(&r->fastener);
}

void Rescale_Bolted_Joint_from_Dialog(BoltedJointRecord* r) {
    if (r == nullptr) return;
    if (r->tension_category > 0) r->tension_category += 3;
    int flags = r->joint_flags & ~kUserSwitchBits;  // the pin-check bits are no user switches here
    if (Switches.thread_in_shear_plane) flags |= JOINT_THREAD_IN_SHEAR_PLANE;
    if (Switches.single_lap_one_row) flags |= JOINT_SINGLE_LAP_ONE_ROW;
    if (Switches.symmetric_group) flags |= JOINT_CENTRIC_GROUP;
    if (Switches.plate2_unchecked) flags |= JOINT_PLATE2_UNCHECKED;
    if (Switches.eye_bar1_unchecked) flags |= JOINT_PLATE1_UNCHECKED;
    r->joint_flags = flags;
    for (int i = 0; i < 7; ++i) *Forces(r, i) *= 1000.0;
    r->A_net *= 100.0;
    if (LongJointSwitch == 0) r->L_j = 0.0;
    r->angle_bolts = static_cast<int>(Switches.angle_bolts + 0.1);
    r->pin_geometry_option = Switches.pin_geometry_check ? Switches.pin_geometry_option : 0;
    Rescale_Fastener_Record_from_Dialog(&r->fastener);
}

int Build_Bolted_Joint_Page(BoltedJointRecord* r, int area, int x, int* y, int step, int sub_step, int right_edge,
                            int enabled) {
    if (r == nullptr || y == nullptr) return y != nullptr ? *y : 0;
    Build_Choices();
    // the forces (kN while the page is up), the distances, the net area (cm² while the page is up)
    // and the filler held to the ranges the job's reader holds them to; a negative distance, area
    // or filler stands for "not used" and becomes 0
    for (int i = 0; i < 7; ++i) Set_Input_Field(Forces(r, i), INPUT_SECTION_FORCE);
    for (double* d : {&r->e1_1, &r->e1_2, &r->e2, &r->p1, &r->p2, &r->L_j}) Set_Input_Field(d, INPUT_LENGTH_MM);
    Set_Input_Field(&r->A_net, INPUT_NET_AREA);
    Set_Input_Field(&r->t_filler, INPUT_OPTIONAL_DIMENSION);
    const int kind = r->fastener.kind;
    const int top = *y;
    const PageSlot page = Take_Page_Slot(enabled);

    // Top part: fastener left, plates right.
    int yl = top;
    if (kind == FASTENER_ANCHOR_BOLT) {
        yl = Anchor_Bolt_Rows(&r->fastener, Row{area, x}, yl, step, page);
    } else {
        Set_Fastener_Block_Index(0);
        Add_Fastener_Block_to_Register(&r->fastener, area, x, &yl, step, sub_step, *page.active, 0, 1);
    }
    int yr = top;
    if (kind != FASTENER_ANCHOR_BOLT) {
        const int flags = r->common_material ? 68 : 69;
        Add_Page_Bold(area, x + 492, yr, "Anschlussbleche", page.caption);
        yr += step;
        const bool pin = kind == FASTENER_PIN;
        const int bx = x + (pin ? 582 : 552);
        Add_Page_Caption(area, x + 492, yr, pin ? "Augenstab 1:" : "Blech 1:", page);
        if (pin)
            Add_Check_Box_to_View_Area(area, x + 824 + PAGE_BOX_LABEL_OFFSET, yr, "ohne Nachweis", GuiColours.font_normal, page.caption,
                                       &Switches.eye_bar1_unchecked, page.active);
        Add_Plate_Block_to_Register(&r->plate1, area, bx + PAGE_PLATE_CAPTION_X, &yr, step, sub_step, *page.active, page.caption,
                                    flags, "1");
        yr += 5;
        Add_Page_Caption(area, x + 492, yr, pin ? "Augenstab 2:" : "Blech 2:", page);
        Add_Check_Box_to_View_Area(area, x + (pin ? 824 : 794) + PAGE_BOX_LABEL_OFFSET, yr, "ohne Nachweis", GuiColours.font_normal,
                                   page.caption, &Switches.plate2_unchecked, page.active);
        Add_Plate_Block_to_Register(&r->plate2, area, bx + PAGE_PLATE_CAPTION_X, &yr, step, sub_step, *page.active, page.caption,
                                    flags, "2");
        if (!pin) {
            yr += 5;
            Add_Check_Box_to_View_Area(area, x + 512 + PAGE_BOX_LABEL_OFFSET, yr, "Futterblech", GuiColours.font_normal, page.caption,
                                       &r->filler_present, page.active);
            if (r->filler_present) {
                const PageSlot f = Take_Page_Slot(enabled);
                const int c = PAGE_PLATE_VALUE_COLUMN;
                Add_Page_Caption(area, x + 587, yr, "mit", f);
                // in the columns of the plate blocks above
                const int bc = bx + c;
                Add_Page_Symbol(area, bc + PAGE_PLATE_SYMBOL_DX, yr, "t", "p", 8, f);
                Add_Page_Number(area, bc, yr, &r->t_filler, "%6.1f", f, Keep_Input_Nonnegative_In_Range);
                Add_Page_Unit(area, bc + PAGE_PLATE_UNIT_DX, yr, "mm", f);
            }
            yr += step;
        }
    }
    int end = std::max(yl, yr);
    Add_Line_to_View_Area(area, x + kColumnLine, top - step, x + kColumnLine, end - step, GuiColours.dark_grey);
    Add_Page_Separator(area, x, right_edge - 10, end);

    // Bottom part: check parameters.
    const int yn = end + step;
    Add_Page_Bold(area, x, yn, "Nachweisparameter", page.caption);
    const Row col{area, x};
    const int left_end = kind == FASTENER_PIN ? Pin_Rows(r, col, yn + step, step, enabled)
                                              : Fastener_Rows(r, col, yn + step, step, enabled);
    const int sketch_top = Tension_Rows(r, area, x, yn + step, step, sub_step, right_edge, enabled);
    // the sketch in the height its drawing fits it to (the page lays out before the sketch draws,
    // and whatever sketch was drawn last was of another record)
    const int sketch_width = right_edge - 10 - (x + 492);
    int w = sketch_width, h = 200;
    Bolted_Joint_Sketch_Size(r, sketch_width, 200, &w, &h);
    Add_Owner_Drawn_to_View_Area(area, x + 492, sketch_top, right_edge - 10, sketch_top + std::min(h + 1, 200), r,
                                 Draw_Bolted_Joint_Sketch);
    const int new_y = std::max(left_end, sketch_top + h + step);
    Add_Line_to_View_Area(area, x + kColumnLine, yn, x + kColumnLine, new_y - step, GuiColours.dark_grey);
    Take_Page_Slot(enabled);
    *y = new_y;
    return new_y;
}
