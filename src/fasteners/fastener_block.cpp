// Fastener block of the input pages and the fastener of the screen sketches.  State: the choice
// entries, built on first use (their texts are copied out of the catalogue's rotating buffers).
#include "fasteners/fastener_block.h"

#include <cmath>
#include <cstring>

#include "fasteners/fastener_catalogue.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace {

ViewAreaChoiceEntry KindChoices[5];
ViewAreaChoiceEntry SizeChoices[BOLT_SIZE_COUNT];
ViewAreaChoiceEntry ClassChoices[BOLT_CLASS_COUNT];
ViewAreaChoiceEntry HoleChoices[6];
ViewAreaChoiceEntry RivetChoices[2], PinChoices[2];
char SizeTexts[BOLT_SIZE_COUNT][8], ClassTexts[BOLT_CLASS_COUNT][8], RivetTexts[2][32], PinTexts[2][32];
bool ChoicesBuilt = false;

const int kValueColumn = 200;  // the value column from the block's x

void Copy_Text(char* destination, std::size_t size, const char* text) {
    std::strncpy(destination, text, size - 1);
    destination[size - 1] = '\0';
}

void Build_Choices() {
    if (ChoicesBuilt) return;
    static const char* const kinds[5] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen", "Ankerschraube"};
    static const char* const holes_cp[6] = {"normales Loch"_cp,        "übergroßes Loch"_cp,
                                            "kurzes Langloch quer"_cp, "kurzes Langloch längs"_cp,
                                            "langes Langloch quer"_cp, "langes Langloch längs"_cp};
    const int black = GuiColours.black;
    for (int i = 0; i < 5; ++i) KindChoices[i] = {black, kinds[i]};
    for (int i = 0; i < 6; ++i) HoleChoices[i] = {black, holes_cp[i]};
    for (int i = 0; i < BOLT_SIZE_COUNT; ++i) {
        Copy_Text(SizeTexts[i], sizeof SizeTexts[i], Get_Bolt_Size_Text(i));
        SizeChoices[i] = {black, SizeTexts[i]};
    }
    for (int i = 0; i < BOLT_CLASS_COUNT; ++i) {
        Copy_Text(ClassTexts[i], sizeof ClassTexts[i], Get_Bolt_Class_Text(i));
        ClassChoices[i] = {black, ClassTexts[i]};
    }
    for (int i = 0; i < 2; ++i) {
        Copy_Text(RivetTexts[i], sizeof RivetTexts[i], Get_Rivet_Steel_Text(i));
        RivetChoices[i] = {black, RivetTexts[i]};
        Copy_Text(PinTexts[i], sizeof PinTexts[i], Get_Pin_Material_Text(i));
        PinChoices[i] = {black, PinTexts[i]};
    }
    ChoicesBuilt = true;
}

int Caption_Colour(const int* active) { return (active == nullptr || *active) ? GuiColours.black : GuiColours.dark_grey; }
int Unit_Colour(const int* active) { return (active == nullptr || *active) ? GuiColours.grey_160 : GuiColours.dark_grey; }

void Add_Choice_Row(int area, int x, int y, const char* caption, const ViewAreaChoiceEntry* entries, int width,
                    int count, int* index, int* active) {
    Add_Text_to_View_Area(area, x, y, caption, GuiColours.font_normal, Caption_Colour(active), 0);
    Add_Choice_List_to_View_Area(area, x + kValueColumn, y, entries, GuiColours.font_normal, width, count, index, active);
}

void Add_Number_Row(int area, int x, int y, const char* caption, const char* symbol, const char* subscript,
                    double* value, const char* unit, int* active) {
    const int colour = Caption_Colour(active);
    Add_Text_to_View_Area(area, x, y, caption, GuiColours.font_normal, colour, 0);
    Add_Text_to_View_Area(area, x + kValueColumn - 40, y, symbol, GuiColours.font_normal, colour, 0);
    Add_Text_to_View_Area(area, x + kValueColumn - 32, y + 2, subscript, GuiColours.font_small, colour, 0);
    Add_Float_Field_to_View_Area(area, x + kValueColumn, y, value, "%6.1f", GuiColours.font_normal, GuiColours.black,
                                 active);
    Set_Item_Value_Callback(area, Input_Clamp_Nonnegative);
    Add_Text_to_View_Area(area, x + kValueColumn + 65, y, unit, GuiColours.font_normal, Unit_Colour(active), 0);
}

void Add_Check_Row(int area, int x, int y, const char* caption, int* flag, int* active) {
    // the view area draws the box 20 px before the label
    Add_Check_Box_to_View_Area(area, x + 20, y, caption, GuiColours.font_normal, Caption_Colour(active), flag, active);
}

// Pixel length of a size in mm, at least min pixels.
int Px(double mm, double scale, int min = 0) {
    const int v = Round_Double_To_Int(mm * scale);
    return v < min ? min : v;
}

void Box(int x1, int y1, int x2, int y2, int fill) {
    if (y2 < y1 || x2 < x1) return;
    pxFgc(fill);
    pxRect(x1, y1, x2, y2);
    pxFgc(GuiColours.black);
    pxTkLn(x1, y1, x2, y1, 1);
    pxTkLn(x2, y1, x2, y2, 1);
    pxTkLn(x2, y2, x1, y2, 1);
    pxTkLn(x1, y2, x1, y1, 1);
}

// A rivet head: a half disc of the diameter, bulging up (dir -1) or down (dir 1) from y.
void Rivet_Head(int x, int y, int diameter, int height, int dir, int fill) {
    int xs[19], ys[19];
    for (int i = 0; i <= 16; ++i) {
        const double a = 3.141592653589793 * i / 16.0;
        xs[i] = x + Round_Double_To_Int(-0.5 * diameter * std::cos(a));
        ys[i] = y + dir * Round_Double_To_Int(height * std::sin(a));
    }
    pxFgc(fill);
    pxFill(17, xs, ys);
    pxFgc(GuiColours.black);
    for (int i = 0; i < 16; ++i) pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], 1);
    pxTkLn(xs[0], ys[0], xs[16], ys[16], 1);
}

}  // namespace

void Add_Fastener_Rows_to_Register(FastenerRecord* f, int area, int x, int* y, int step, int /*sub_step*/,
                                    int /*right_edge*/, int* active, int options, int preload_switch) {
    if (f == nullptr || y == nullptr) return;
    Build_Choices();
    if ((options & FASTENER_BLOCK_NO_KIND) == 0) {
        Add_Choice_Row(area, x, *y, "Verbindungsmittel", KindChoices, 18, 5, &f->kind, active);
        *y += step;
    }
    switch (f->kind) {
        case FASTENER_RIVET:
            Add_Number_Row(area, x, *y, "Lochdurchmesser", "d", "0", &f->d0, "mm", active);
            *y += step;
            Add_Choice_Row(area, x, *y, "Nietwerkstoff", RivetChoices, 12, 2, &f->material_choice, active);
            *y += step;
            break;
        case FASTENER_PIN:
            Add_Number_Row(area, x, *y, "Bolzendurchmesser", "d", "", &f->d_pin, "mm", active);
            *y += step;
            Add_Number_Row(area, x, *y, "Lochdurchmesser", "d", "0", &f->d0, "mm", active);
            *y += step;
            Add_Choice_Row(area, x, *y, "Werkstoff", PinChoices, 12, 2, &f->material_choice, active);
            *y += step;
            Add_Check_Row(area, x, *y, "Bolzen soll austauschbar sein", &f->pin_replaceable, active);
            *y += step;
            break;
        default:
            Add_Choice_Row(area, x, *y, "Schraubengröße"_cp, SizeChoices, 4, BOLT_SIZE_COUNT, &f->size_index, active);
            *y += step;
            Add_Choice_Row(area, x, *y, "Festigkeitsklasse", ClassChoices, 4, BOLT_CLASS_COUNT, &f->class_index,
                           active);
            *y += step;
            if (f->kind == FASTENER_ANCHOR_BOLT) {
                Add_Number_Row(area, x, *y, "Verankerungstiefe", "l", "e", &f->l_e, "mm", active);
                *y += step;
                break;
            }
            Add_Choice_Row(area, x, *y, "Lochart", HoleChoices, 21, 6, &f->kind_of_hole, active);
            *y += step;
            if (f->kind == FASTENER_INJECTION_BOLT) {
                Add_Number_Row(area, x, *y, "Festigkeit des Harzes", "f", "b,resin", &f->f_b_resin, "N/mm²"_cp,
                               active);
                *y += step;
                break;
            }
            Add_Check_Row(area, x, *y, "Bohrloch mit Gewinde", &f->threaded_hole, active);
            if (f->threaded_hole) Add_Number_Row(area, x + 170, *y, "", "l", "e", &f->l_e, "mm", active);
            *y += step;
            if (preload_switch && (options & FASTENER_BLOCK_NO_FITTED) == 0) {
                Add_Check_Row(area, x, *y, "Passschraube", &f->fitted, active);
                *y += step;
            }
            if (preload_switch && (options & FASTENER_BLOCK_NO_SLIP) == 0) {
                Add_Check_Row(area, x, *y, "planmäßig vorgespannt"_cp, &f->slip_resistant, active);
                *y += step;
            }
            break;
    }
}

void Draw_Clamped_Fastener_Sketch(int x, int y_ref, double scale, const FastenerRecord* f, int t_above, int t_below,
                          int t_packing, int gap) {
    if (f == nullptr || scale <= 0.0) return;
    int saved = 0;
    pxQFgc(&saved);
    const int top = y_ref - t_above, bottom = y_ref + t_packing + t_below;
    const int fill = GuiColours.pink;
    switch (f->kind) {
        case FASTENER_RIVET: {
            const int d = Px(f->d0, scale, 2), h = Px(0.6 * f->d0, scale, 1), D = Px(1.6 * f->d0, scale, 3);
            Box(x - d / 2, top, x + d / 2, bottom, fill);
            Rivet_Head(x, top, D, h, -1, fill);
            Rivet_Head(x, bottom, D, h, 1, fill);
            break;
        }
        case FASTENER_PIN: {
            const int d = Px(f->d_pin, scale, 2), a = Px(0.15 * f->d_pin, scale, 1);
            Box(x - d / 2, top - gap - a, x + d / 2, bottom + gap + a, fill);
            break;
        }
        default: {
            const int d = Px(f->d, scale, 2), k = Px(f->t_k, scale, 1), m = Px(f->t_m, scale, 1);
            const int w = Px(f->t_p, scale), dw = Px(f->d_p, scale, d + 2), ds = Px(f->d_s, scale, d + 2);
            const int a = f->kind == FASTENER_ANCHOR_BOLT ? 0 : Px(0.15 * f->d, scale);
            if (f->kind == FASTENER_ANCHOR_BOLT) {
                // nut and washer on the anchor plate, the shank down to the embedment depth
                const int end = y_ref + t_packing + Px(f->l_e, scale, 0);
                Box(x - d / 2, top - w - m - Px(0.15 * f->d, scale), x + d / 2, end > bottom ? bottom : end, fill);
                if (w > 0) Box(x - dw / 2, top - w, x + dw / 2, top, fill);
                Box(x - ds / 2, top - w - m, x + ds / 2, top - w, fill);
                break;
            }
            // nothing below the reference (a flange seen on its own): the shank is cut short
            // below the package, without washer and nut
            const bool threaded = f->threaded_hole != 0 || t_below <= 0;
            const int engaged = y_ref + t_packing + Px(f->l_e, scale, 0);
            const int shank_end = t_below <= 0 ? bottom + a
                                  : threaded ? (f->l_e > 0.001 && engaged < bottom ? engaged : bottom)
                                             : bottom + (f->washer_sides == 2 ? w : 0) + m + a;
            Box(x - d / 2, top - (w > 0 ? w : 0), x + d / 2, shank_end, fill);
            if (w > 0) Box(x - dw / 2, top - w, x + dw / 2, top, fill);
            Box(x - ds / 2, top - w - k, x + ds / 2, top - w, fill);
            if (!threaded) {
                const int w2 = f->washer_sides == 2 ? w : 0;
                if (w2 > 0) Box(x - dw / 2, bottom, x + dw / 2, bottom + w2, fill);
                Box(x - ds / 2, bottom + w2, x + ds / 2, bottom + w2 + m, fill);
            }
            break;
        }
    }
    pxFgc(saved);
}
