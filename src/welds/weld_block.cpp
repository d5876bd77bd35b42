// Weld block of the input pages and the weld sketch.  State: the choice entries of the weld
// kinds, built once.
#include "welds/weld_block.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "toolkit/toolkit.h"
#include "welds/weld_verification.h"

namespace {

ViewAreaChoiceEntry KindChoices[4];
bool ChoicesBuilt = false;
const int kValueColumn = 200;

int Caption_Colour(const int* active) { return (active == nullptr || *active) ? GuiColours.black : GuiColours.dark_grey; }
int Unit_Colour(const int* active) { return (active == nullptr || *active) ? GuiColours.grey_160 : GuiColours.dark_grey; }

void Number_Row(int area, int x, int y, const char* caption, const char* symbol, const char* subscript, double* value,
                const char* unit, int* active) {
    const int colour = Caption_Colour(active);
    Add_Text_to_View_Area(area, x, y, caption, GuiColours.font_normal, colour, 0);
    Add_Text_to_View_Area(area, x + kValueColumn - 40, y, symbol, GuiColours.font_normal, colour, 0);
    Add_Text_to_View_Area(area, x + kValueColumn - 32, y + 2, subscript, GuiColours.font_small, colour, 0);
    Add_Float_Field_to_View_Area(area, x + kValueColumn, y, value, "%6.1f", GuiColours.font_normal, GuiColours.black,
                                 active);
    Set_Item_Value_Callback(area, Input_Clamp_Nonnegative);
    Add_Text_to_View_Area(area, x + kValueColumn + 65, y, unit, GuiColours.font_normal, Unit_Colour(active), 0);
}

void Polygon(int n, const int* xs, const int* ys, int fill) {
    pxFgc(fill);
    pxFill(n, xs, ys);
    pxFgc(GuiColours.black);
    for (int i = 0; i < n; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n], 1);
}

}  // namespace

void Add_Weld_Rows_to_Register(WeldCheckRecord* r, int area, int x, int* y, int step, int /*sub_step*/,
                                int /*right_edge*/, int* active, int /*option1*/, int /*option2*/) {
    if (r == nullptr || y == nullptr) return;
    if (!ChoicesBuilt) {
        KindChoices[0] = {GuiColours.black, "Kehlnaht"};
        KindChoices[1] = {GuiColours.black, "Schlitznaht"};
        KindChoices[2] = {GuiColours.black, "Stumpfnaht"};
        KindChoices[3] = {GuiColours.black, "Lochschweißung"_cp};
        ChoicesBuilt = true;
    }
    WeldRecord& w = r->weld;
    Add_Text_to_View_Area(area, x, *y, "Nahtart", GuiColours.font_normal, Caption_Colour(active), 0);
    Add_Choice_List_to_View_Area(area, x + kValueColumn, *y, KindChoices, GuiColours.font_normal, 15, 4, &w.weld_type,
                                 active);
    *y += step;
    const bool hole = w.weld_type == WELD_SLOT || w.weld_type == WELD_PLUG;
    Number_Row(area, x, *y, w.weld_type == WELD_PLUG ? "Dicke der Lochschweißung"_cp : "Nahtdicke", "a", "", &w.throat,
               "mm", active);
    *y += step;
    if (hole) {
        Number_Row(area, x, *y, "Lochdurchmesser", "d", "", &w.slot_diameter, "mm", active);
        *y += step;
        Number_Row(area, x, *y, "Lochlänge"_cp, "l", "", &w.slot_length, "mm", active);
        *y += step;
        return;
    }
    Number_Row(area, x, *y, "Nahtlänge"_cp, "l", "w", &w.weld_length, "mm", active);
    *y += step;
    Number_Row(area, x, *y, "Öffnungswinkel"_cp, "Grad", "", &w.opening_angle, "", active);
    *y += step;
    if (w.weld_type == WELD_FILLET) {
        Number_Row(area, x, *y, "Einbrandtiefe", "e", "", &w.penetration, "mm", active);
        *y += step;
        Add_Check_Box_to_View_Area(area, x + 20, *y, "über die ganze Länge ausgeführt"_cp, GuiColours.font_normal,
                                   Caption_Colour(active), &w.full_length, active);
    } else {
        Add_Check_Box_to_View_Area(area, x + 20, *y, "durchgeschweißt"_cp, GuiColours.font_normal,
                                   Caption_Colour(active), &w.full_penetration, active);
    }
    *y += step;
}

void Prepare_Weld_Rows(WeldCheckRecord* /*record*/) {}

void Check_Weld_Joint_Quiet(WeldCheckRecord* record) {
    if (record != nullptr) Check_Weld_Resistance(record, nullptr, 0, 0, "");
}

void Draw_Weld_Plates_Sketch(const WeldSketchGeometry* g) {
    if (g == nullptr) return;
    int saved = 0;
    pxQFgc(&saved);
    const int yb = g->y_top + g->t1;
    if (g->in_line) {
        // the thicker plate left, the thinner right, both standing on the same bottom line
        const int l[4] = {g->cx - g->m_wide, g->cx, g->cx, g->cx - g->m_wide};
        const int ly[4] = {yb - g->t1, yb - g->t1, yb, yb};
        Polygon(4, l, ly, GuiColours.pale_blue);
        const int r[4] = {g->cx, g->cx + g->m_wide, g->cx + g->m_wide, g->cx};
        const int ry[4] = {yb - g->t2, yb - g->t2, yb, yb};
        Polygon(4, r, ry, GuiColours.light_blue);
        Draw_Screen_Dimension_Line(g->cx - g->m_wide + 8, yb - g->t1, g->cx - g->m_wide + 8, yb, "t1", 1);
        Draw_Screen_Dimension_Line(g->cx + g->m_wide - 24, yb - g->t2, g->cx + g->m_wide - 24, yb, "t2", 1);
        pxFgc(saved);
        return;
    }
    const int half = g->m_wide + g->p / 2;
    const int p1x[4] = {g->cx - half, g->cx + half, g->cx + half, g->cx - half};
    const int p1y[4] = {g->y_top, g->y_top, yb, yb};
    Polygon(4, p1x, p1y, GuiColours.pale_blue);
    Draw_Screen_Dimension_Line(g->cx - half + 8, g->y_top, g->cx - half + 8, yb, "t1", 1);
    const int foot = g->y_top - g->tp;
    if (g->tp > 0) {
        const int w = g->p / 2 + g->m_wide / 2;
        const int px[4] = {g->cx - w, g->cx + w, g->cx + w, g->cx - w};
        const int py[4] = {foot, foot, g->y_top, g->y_top};
        Polygon(4, px, py, GuiColours.pale_khaki);
        Draw_Screen_Dimension_Line(g->cx + w - 12, foot, g->cx + w - 12, g->y_top, "tp", 1);
    }
    // plate 2 rises from its footprint at the opening angle
    const double c = std::cos(g->angle), s = std::sin(g->angle);
    const int dx = std::fabs(s) > 1e-9 ? Round_Double_To_Int(g->m_high * c / s) : 0;
    const int xl = g->cx - g->p / 2, xr = xl + g->p;
    const int p2x[4] = {xl, xr, xr + dx, xl + dx};
    const int p2y[4] = {foot, foot, foot - g->m_high, foot - g->m_high};
    Polygon(4, p2x, p2y, GuiColours.light_blue);
    const int ym = foot - g->m_high * 3 / 4;
    const int xm = xl + dx * 3 / 4;
    Draw_Screen_Dimension_Line(xm, ym, xm + g->p, ym, "t2", 0);
    pxFgc(saved);
}

void Draw_Weld_Seam_Sketch(const WeldSketchGeometry* g, int kind, int d, int leg, int side) {
    if (g == nullptr) return;
    int saved = 0;
    pxQFgc(&saved);
    const double c = std::cos(g->angle), s = std::sin(g->angle);
    if (g->in_line) {
        const int yb = g->y_top + g->t1;
        // a V seam over the welded depth at the joint
        const int top = yb - std::min(g->t1, g->t2);
        const int xs[3] = {g->cx - d / 2, g->cx + d / 2, g->cx};
        const int ys[3] = {top, top, top + d};
        Polygon(3, xs, ys, GuiColours.sketch_green);
        pxFgc(saved);
        return;
    }
    const int foot = g->y_top - g->tp;
    const int xl = g->cx - g->p / 2, xr = xl + g->p;
    if (kind == WELD_BUTT) {
        // the welded depth across the foot of plate 2
        const int h = std::max(2, leg);
        const int dx = std::fabs(s) > 1e-9 ? Round_Double_To_Int(h * c / s) : 0;
        const int xw = std::min(g->p, d <= 0 ? g->p : d);
        const int xs[4] = {xl, xl + xw, xl + xw + dx, xl + dx};
        const int ys[4] = {foot, foot, foot - h, foot - h};
        Polygon(4, xs, ys, GuiColours.sketch_green);
    } else {
        if (side != 2) {  // left seam, in the angle 180 - alpha
            const int xs[3] = {xl, xl - leg, xl + Round_Double_To_Int(leg * c)};
            const int ys[3] = {foot, foot, foot - Round_Double_To_Int(leg * s)};
            Polygon(3, xs, ys, GuiColours.sketch_green);
            pxFgc(GuiColours.black);
            pxSFnt(0x1000);
            pxText(xl - leg - 12, foot - 4, "a", 1);
        }
        if (side != 1) {  // right seam, in the angle alpha
            const int xs[3] = {xr, xr + leg, xr + Round_Double_To_Int(leg * c)};
            const int ys[3] = {foot, foot, foot - Round_Double_To_Int(leg * s)};
            Polygon(3, xs, ys, GuiColours.sketch_green);
            pxFgc(GuiColours.black);
            pxSFnt(0x1000);
            pxText(xr + leg + 4, foot - 4, "a", 1);
        }
    }
    pxFgc(saved);
}
