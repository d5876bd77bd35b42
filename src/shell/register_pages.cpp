// The register pages of the main sheet.

#include "shell/register_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "crane_runway/crane_runway.h"
#include "fasteners/fasteners.h"
#include "nad/nad.h"
#include "plate_buckling/plate_buckling.h"
#include "section_records/section_records.h"
#include "shell/girder_input.h"
#include "shell/input_validation.h"
#include "shell/load_table_editor.h"
#include "shell/position_controller.h"
#include "shell/shell_dialogs.h"
#include "toolkit/toolkit.h"

int ForceSelectionToolPresent = -1;

namespace {

int Light_Yellow() { return Nearest_RGB_Color(255, 255, 196); }
int Brown() { return Nearest_RGB_Color(128, 64, 0); }

// A single utilisation on its own row below the load table: the label, "U" with its subscript,
// "=" and the value with its verdict.  The verdict is drawn in the bold symbol face (byte 0xF3,
// the sign "≤", is drawn so by every face).
void Single_Utilisation(int view, int x0, int y, const char* label, const char* subscript, double u, int show_small) {
    char text[64];
    int rgb = 0;
    Format_Utilisation_Verdict(u, show_small, PositionRecordInstance.print_settings.tolerance, text, sizeof text, &rgb);
    const int colour = Nearest_RGB_Color((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    Add_Text_to_View_Area(view, x0 + 10, y, label, 0x10000, BLACK_CI, 0);
    const int u_x = x0 + 230;
    Add_Text_to_View_Area(view, u_x, y, "U", 0x10000, colour, 0);
    Add_Text_to_View_Area(view, u_x + 9, y + 2, subscript, 0x1002, colour, 0);
    const int equals_x = u_x + 9 + 6 * static_cast<int>(std::strlen(subscript)) + 6;
    Add_Text_to_View_Area(view, equals_x, y, "=", 0x10000, colour, 0);
    Add_Text_to_View_Area(view, equals_x + 17, y, text, 0x11000, colour, 0);
}

// In place of a single utilisation: the input error that keeps the check from being made.
void Single_Reason(int view, int x0, int y, const char* reason) {
    const int red = Nearest_RGB_Color(190, 0, 0);
    Add_Text_to_View_Area(view, x0 + 10, y, "Nachweis nicht möglich:"_cp, 0x10000, red, 0);
    Add_Text_to_View_Area(view, x0 + 230, y, reason, 0, red, 0);
}

// The page of a load table: heading with the reference of the forces, the note, the import row,
// the editor and, with online calculation, the utilisation.
int Force_Table_Page(int view, int x0, int y0, int table, int register_number) {
    PositionRecord* r = &PositionRecordInstance;
    const int application = CurOb_Application_Number();
    if (ForceSelectionToolPresent == -1) ForceSelectionToolPresent = Check_VirEriro_Present();
    Reset_Item_Active_Flags();
    Begin_Page_Items(view);
    int y = y0 + 25;
    Add_Text_to_View_Area(view, x0 + 10, y, "Schnittgrößen in der Schwerachse des"_cp, 0x10000, BLACK_CI, 0);
    const bool biaxial = register_number == 4 && application == 160 && r->biaxial_loading;
    if (biaxial) {
        Add_Text_to_View_Area(view, x0 + 315, y, "Querschnitts", 0, BLACK_CI, 0);
    } else {
        static int active = 1;
        // placed for the screen's fixed 8 px font behind the bold heading (37 characters)
        Add_Radio_Option(x0 + 310, y, "unversteiften", 1, &r->forces_on_unstiffened_section, &active);
        Add_Radio_Option(x0 + 450, y, "versteiften", 0, &r->forces_on_unstiffened_section, &active);
        Add_Text_to_View_Area(view, x0 + 580, y, "Querschnitts", 0, BLACK_CI, 0);
    }
    const int note_y = y + 12;
    Add_Text_to_View_Area(view, x0 + 12, note_y, "Die Schnittgrößen enthalten den Anteil aus"_cp, 0x1002, Brown(), 0);
    // the small font has 6 px per character: the note's parts follow each other without gaps
    Add_Text_to_View_Area(view, x0 + 270, note_y,
                          r->crane_runway ? "Radlast (s. Register 2)" : "Querbelastung (s. Register 2)", 0x1002, Brown(), 0);
    const char* limit_state = ",  Bemessungsgrößen im GZT"_cp;
    if (register_number == 4 && application == 162) limit_state = ",  Bemessungsgrößen im GZE"_cp;
    if (register_number == 4 && application == 163) limit_state = ",  Bemessungsgrößen im GZG"_cp;
    Add_Text_to_View_Area(view, x0 + 270 + (r->crane_runway ? 23 : 29) * 6, note_y, limit_state, 0x1002, Brown(), 0);
    if (biaxial)
        Add_Text_to_View_Area(view, x0 + 12, note_y + 12,
                              "Bei zweiachsiger Beanspruchung sind die Schnittgrößen stets auf den versteiften Querschnitt bezogen."_cp,
                              0x1002, Brown(), 0);
    y += 47;
    if (ForceSelectionToolPresent == 1) {
        Add_Text_to_View_Area(view, x0 + 10, y, "Schnittgrößen aus       Bauteil importieren"_cp, 0, BLACK_CI, 0);
        Add_Bitmap_to_View_Area(view, "SniY3.bmp", x0 + 120, y - 14, x0 + 175, y + 4, WHITE_CI);
        Add_Bitmap_Button_to_View_Area(view, x0 + 255, y - 22, 51, 33, "SniGrImportButton.bmp", 0, WHITE_CI, 18,
                                       Get_Force_Import_Tooltip(), 1, &MemberImportRequest, nullptr);
        Add_Text_to_View_Area(view, x0 + 360, y, "Schnittgrößen aus Text-Datei einlesen"_cp, 0, BLACK_CI, 0);
        Add_Bitmap_Button_to_View_Area(view, x0 + 595, y - 22, 51, 36, "SniGrImportButton.bmp", 76, WHITE_CI, 18,
                                       "Schnittgrößen\naus Text-Datei\neinlesen"_cp, 1, &TextImportRequest, nullptr);
        Add_Text_to_View_Area(view, x0 + 700, y, "Tabelle löschen"_cp, 0, BLACK_CI, 0);
        Add_Bitmap_Button_to_View_Area(view, x0 + 800, y - 22, 51, 36, "SniGrImportButton.bmp", 36, WHITE_CI, 18,
                                       "Tabelle löschen"_cp, 1, &ClearTableRequest, nullptr);
    } else {
        MemberImportRequest = 0;
        TextImportRequest = 0;
        Add_Filled_Rectangle_to_View_Area(view, x0 + 795, y - 13, x0 + 920, y + 5, Light_Yellow());
        Place_Action_Button(view, x0 + 820, y, &ClearTableRequest, "Tabelle löschen"_cp, 0);
    }
    y += 10;
    const int table_y = y;
    Build_Load_Table_Editor(r, view, x0 + 10, &y, table);
    Select_Load_Table_Editor(table);
    // a single utilisation stands on its own row below the table: its rows begin 70 px below the
    // head, one row of 22 px each and the row of the append button, then a row's space
    const int table_rows = std::max(Get_Edit_Table_Row_Count(Get_Load_Table_Editor(table)), 1);
    const int single_y = table_y + 70 + (table_rows + 1) * LOAD_EDITOR_ROW_HEIGHT + 30;
    if (r->online_recalc && ResultsShownFlag) {
        // 160 shows its input errors beside the fields; a national annex that cannot be read has
        // no field, so its reason stands where the utilisation would,
        const int annex = Get_NAD_Refusal(nullptr, nullptr, nullptr);
        const bool annex_refused = annex == NAD_PROBLEM_FILE_UNREADABLE || annex == NAD_PROBLEM_FILE_NEWER;
        // nor has the steel of a stainless girder, which 160 does not compute
        const bool refused = annex_refused || !Stainless_Steel_Refusal(r).empty();
        if ((application != 160 || refused) && r->check_error && r->input_error[0] != '\0') {
            Single_Reason(view, x0, single_y, r->input_error);
        } else if (register_number == 3 && application == 163) {
            Single_Utilisation(view, x0, single_y, "Ausnutzung", "GZT", r->load_introduction.U_uls_max, 0);
        } else if (register_number == 4 && application == 160) {
            const bool direct = r->single_panel && r->plate_buckling.method == 2 && r->plate_buckling.given_stresses;
            if (!direct) {
                const int column_x = x0 + 10 + LOAD_UTILISATION_COLUMN_DX;
                Add_Text_to_View_Area(view, column_x - 15, table_y + 60, "Ausnutzung", 0x10000, BLACK_CI, 0);
                // the table's rows begin 70 px below its head, each row's fields 10 px below the row's
                // top: the column's values stand on the same line as the forces of their row
                int column_y = table_y + 70 + 10;
                Build_Load_Table_Utilisation_Column(r, view, column_x, &column_y, 1);
            }
        } else if (register_number == 4 && application == 162) {
            Single_Utilisation(view, x0, single_y, "Maximale Ausnutzung", "max", r->max_utilisation, 0);
        } else if (register_number == 4 && application == 163) {
            const double u = r->load_introduction.U_sls_max;
            const bool small_shown = r->load_introduction.check_sls != 0;
            if (u > 0.01 || (small_shown && u > -0.1))
                Single_Utilisation(view, x0, single_y, "Ausnutzung", "GZG", u, 1);
        }
    }
    if (PreviewRequest == 1) Preview_Governing_Case();
    PreviewRequest = 0;
    return 0;
}

}  // namespace

void Format_Utilisation_Verdict(double u, int show_small, double tolerance_percent, char* text, int size, int* rgb) {
    (void)show_small;  // below 0.01 no value stands either way
    int colour = 0;
    Format_Screen_Utilisation(u, tolerance_percent, 0, text, size, &colour);
    if (u > 999.9 || u < 0.01)
        *rgb = 0x606060;
    else
        *rgb = Screen_Utilisation_Passes(u, tolerance_percent) ? 0x006E00 : 0xBE0000;
}

int Build_Register1_Page(int view, int x0, int y0, int right, int) {
    PositionRecord* r = &PositionRecordInstance;
    Set_Profile_Block_Index(0);
    Set_Steel_Grade_Block_Index(0);
    Set_Fastener_Block_Index(0);
    if (!r->plate_buckling_variant && !r->fatigue_variant && !r->load_introduction_variant) return 0;
    Begin_Page_Items(view);
    const int W = right - x0, Wi = W - 40;
    char letters[8] = "";
    Get_Module_Letters(letters);
    char label[32];
    std::snprintf(label, sizeof label, "Y3-EC3%s", letters);
    Add_Text_to_View_Area(view, right - 95, y0 + 10, label, 0x1002, Nearest_RGB_Color(96, 96, 96), 0);
    Reset_Item_Active_Flags();
    int* active = Take_Item_Active_Flag(1);
    // left column: the girder's material, then export and import of the data set
    int y = y0 + 30;
    Add_Text_to_View_Area(view, x0 + 20, y, "Material", 0x10000, BLACK_CI, 0);
    y += 22;
    Add_Steel_Grade_Block_to_Register(&r->girder_material, view, x0 + 20, &y, 22, 18, 1, BLACK_CI, 4);
    y += 22;
    Add_Filled_Rectangle_to_View_Area(view, x0 + 15, y - 13, x0 + 190, y + 5, Light_Yellow());
    Place_Action_Button(view, x0 + 40, y, &ExportRequest, "Daten exportieren", 0);
    y += 22;
    Add_Filled_Rectangle_to_View_Area(view, x0 + 15, y - 13, x0 + 190, y + 5, Light_Yellow());
    Place_Action_Button(view, x0 + 40, y, &ImportRequest, "Daten importieren", 0);
    const int left_end = y + 22;
    // right column: the partial factors of the variant
    const int x = x0 + 20 + Wi / 2;
    int ry = y0 + 30;
    if (r->fatigue_variant) {
        Build_Gamma_Mf_Input(view, x, &ry, 22, 18, Wi, 1);
    } else if (r->load_introduction_variant) {
        Add_Partial_Factor_Block_to_Register(&r->partial_factors, view, x, &ry, 22, 1, 1038, 1);
    } else {
        Add_Partial_Factor_Block_to_Register(&r->partial_factors, view, x, &ry, 22, 1, 12, 1);
        ry += 10;
        Add_Check_Option(x, ry, "Ergebnisse in Text-Datei schreiben", &r->write_results_file, active);
        if (r->write_results_file) {
            Add_Filled_Rectangle_to_View_Area(view, x + 235, ry - 13, x + 255, ry + 5, Light_Yellow());
            Place_Action_Button(view, x + 260, ry, &ResultsFileInfoRequest, "Info", 0);
        }
        ry += 22;
    }
    int bottom_y = std::max(left_end, ry) + 5;
    Add_Line_to_View_Area(view, 10, bottom_y, W - 50, bottom_y, Nearest_RGB_Color(160, 160, 160));
    bottom_y += 27;
    Build_Girder_Input(r, view, x0 + 20, &bottom_y, 22, 18, Wi, 1);
    return 0;
}

int Build_Register2_Page(int view, int x0, int y0, int right, int) {
    PositionRecord* r = &PositionRecordInstance;
    Set_Profile_Block_Index(0);
    // every build numbers its fastener blocks from 0: the bolt size chosen in the clamp-bolt block
    // is kept per block number, so a new number would forget it
    Set_Fastener_Block_Index(0);
    Reset_Item_Active_Flags();
    Begin_Page_Items(view);
    // the pages show the utilisation of the last silent calculation while it is valid
    PlateBucklingPageResultsShown = ResultsShownFlag;
    CraneRunwayPageResultsShown = ResultsShownFlag;
    int y = y0 + 30;
    const int width = right - x0 - 40;
    if (r->plate_buckling_variant)
        Build_Plate_Buckling_Page(r, view, x0 + 20, &y, 22, 18, width, 1);
    else if (r->fatigue_variant)
        Build_Fatigue_Check_Page(r, view, x0 + 20, &y, 22, 18, width, 1);
    else if (r->load_introduction_variant)
        Build_Load_Introduction_Page(r, view, x0 + 20, &y, 22, 18, width, 1);
    return 0;
}

int Build_Register3_Page(int view, int x0, int y0, int, int) {
    const int application = CurOb_Application_Number();
    if (application == 163) return Force_Table_Page(view, x0, y0, 1, 3);
    Reset_Item_Active_Flags();
    Begin_Page_Items(view);
    if (application == 162) {
        CraneRunwayPageResultsShown = ResultsShownFlag;
        int y = y0 + 30;
        Build_Notch_Point_Page(&PositionRecordInstance, view, x0 + 20, &y, 22, 18, Get_NPIXEL_X() - 1 - x0 - 40, 1);
    }
    return 0;
}

int Build_Register4_Page(int view, int x0, int y0, int, int) { return Force_Table_Page(view, x0, y0, 0, 4); }

int Build_Register5_Page(int view, int, int, int, int) {
    Begin_Page_Items(view);
    return 0;
}
