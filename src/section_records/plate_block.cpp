// Plate block of the input pages.  State: the caption mode of the run and the choice entries of
// the steel-grade list (built once; the texts point into the static name table).
#include "section_records/plate_block.h"

#include "base/base.h"
#include "platform/platform.h"
#include "section_records/material_record.h"
#include "toolkit/toolkit.h"

namespace {

int CaptionMode = 0;
ViewAreaChoiceEntry GradeChoices[STEEL_GRADE_LIST_COUNT];
char GradeTexts[STEEL_GRADE_LIST_COUNT][STEEL_GRADE_LIST_NAME_SIZE];
bool GradeChoicesBuilt = false;

const int kCaptionWidth[3] = {110, 80, 30};

void Build_Grade_Choices() {
    if (GradeChoicesBuilt) return;
    for (int i = 0; i < STEEL_GRADE_LIST_COUNT; ++i) {
        Copy_String_Trim_Pad(SteelGradeNameTable[i], GradeTexts[i], STEEL_GRADE_LIST_NAME_SIZE, 2);
        GradeChoices[i] = {GuiColours.black, GradeTexts[i]};
    }
    GradeChoicesBuilt = true;
}

// One number row: caption, symbol with subscript, value, unit (the unit behind a field of
// digits characters).
void Add_Row(int area, int x, int y, const char* caption, const char* symbol, const char* subscript, double* value,
             const char* format, int digits, const char* unit, int* active, int caption_colour) {
    const int c = kCaptionWidth[CaptionMode];
    const int unit_colour = (active == nullptr || *active) ? GuiColours.grey_160 : GuiColours.dark_grey;
    if (CaptionMode < 2 && caption != nullptr)
        Add_Text_to_View_Area(area, x + PLATE_BLOCK_CAPTION_X, y, caption, GuiColours.font_normal, caption_colour, 0);
    Add_Text_to_View_Area(area, x + c + PLATE_BLOCK_SYMBOL_DX, y, symbol, GuiColours.font_normal, caption_colour, 0);
    if (subscript != nullptr && subscript[0] != '\0')
        Add_Text_to_View_Area(area, x + c + PLATE_BLOCK_SYMBOL_DX + 8, y + 2, subscript, GuiColours.font_small,
                              caption_colour, 0);
    Add_Float_Field_to_View_Area(area, x + c + PLATE_BLOCK_VALUE_DX, y, value, format, GuiColours.font_normal,
                                 GuiColours.black, active);
    Set_Item_Value_Callback(area, Input_Clamp_Nonnegative);
    Add_Text_to_View_Area(area, x + c + PLATE_BLOCK_VALUE_DX + 10 * digits + 5, y, unit, GuiColours.font_normal,
                          unit_colour, 0);
}

}  // namespace

int Set_Plate_Rows_Caption_Mode(int mode) {
    CaptionMode = (mode >= 0 && mode <= 2) ? mode : 0;
    return kCaptionWidth[CaptionMode];
}

int Get_Plate_Rows_Caption_Width(void) { return kCaptionWidth[CaptionMode]; }

void Add_Plate_Rows_to_Register(PlateRecord* plate, int area, int x, int* y, int step, int /*sub_step*/,
                                 int /*right_edge*/, int* active, int caption, int flags, const char* subscript) {
    if (plate == nullptr || y == nullptr) return;
    const bool long_captions = CaptionMode == 0;
    if (flags & PLATE_BLOCK_THICKNESS) {
        Add_Row(area, x, *y, long_captions ? "Blechdicke" : "Dicke", "t", subscript, &plate->thickness, "%6.1f", 6, "mm",
                active, caption);
        *y += step;
    }
    if (flags & PLATE_BLOCK_WIDTH) {
        Add_Row(area, x, *y, long_captions ? "Blechbreite" : "Breite", "b", subscript, &plate->width, "%6.1f", 6, "mm",
                active, caption);
        *y += step;
    }
    if (flags & PLATE_BLOCK_LENGTH) {
        Add_Row(area, x, *y, long_captions ? "Blechlänge"_cp : "Länge"_cp, "l", subscript, &plate->length, "%6.1f",
                6, "mm", active, caption);
        *y += step;
    }
    if (flags & PLATE_BLOCK_GRADE) {
        Build_Grade_Choices();
        const int c = kCaptionWidth[CaptionMode];
        if (CaptionMode < 2)
            Add_Text_to_View_Area(area, x + PLATE_BLOCK_CAPTION_X, *y, "Stahlsorte", GuiColours.font_normal, caption, 0);
        if (plate->material.grade < 0 || plate->material.grade >= STEEL_GRADE_LIST_COUNT) plate->material.grade = 0;
        Add_Choice_List_to_View_Area(area, x + c + PLATE_BLOCK_VALUE_DX, *y, GradeChoices, GuiColours.font_normal, 12, STEEL_GRADE_LIST_COUNT,
                                     &plate->material.grade, active);
        *y += step;
        if (flags & PLATE_BLOCK_MODULUS) {
            Add_Row(area, x, *y, long_captions ? "E-Modul" : nullptr, "E", "", &plate->material.E, "%8.0f", 8,
                    "N/mm²"_cp, active, caption);
            *y += step;
        }
        if (flags & PLATE_BLOCK_BETA_W) {
            Add_Row(area, x, *y, long_captions ? "Beiwert" : nullptr, "╗"_cp, "w", &plate->material.beta_w,
                    "%6.2f", 6, "", active, caption);
            *y += step;
        }
    }
}
