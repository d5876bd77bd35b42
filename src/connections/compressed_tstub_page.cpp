// Input page of the equivalent T-stub in compression (a base plate under a column plate or a
// T-stub flange under its web, bearing on concrete or grout) and its live sketch.  No state of
// its own beyond the sketch height of the frame.
#include <algorithm>

#include "connections/connection_page_frame.h"
#include "connections/connection_pages.h"
#include "platform/platform.h"
#include "section_records/section_records.h"

namespace {

const int kSymbol = 210, kSub = 218, kValue = 240, kUnit = 305;

// One row of the left column; unit_in_caption_colour for the units of strengths and factors.
void Row(int area, int x, int y, const char* caption, const char* symbol, const char* sub, int sub_x, double* value,
         const char* format, const char* unit, bool unit_in_caption_colour, const PageSlot& s,
         ViewAreaValueCallback cb, int symbol_x = kSymbol) {
    if (caption != nullptr) Add_Page_Caption_Fitted(area, x, y, x + std::min(symbol_x, kSymbol), caption, s);
    Add_Page_Symbol(area, x + symbol_x, y, symbol, sub, sub_x - symbol_x, s);
    Add_Page_Number(area, x + kValue, y, value, format, s, cb);
    Add_Text_to_View_Area(area, x + kUnit, y, unit, GuiColours.font_normal, unit_in_caption_colour ? s.caption : s.unit,
                          0);
}

// The sketch's extents (mm): the plate's length under a column plate, else the flange's c1 + t_s +
// c2 across; the plate and 1.2 t of the plate above it high.
double Sketch_Width(const CompressedTStubRecord* r) {
    return r->c2 < 0.1 ? r->plate.length : r->c1 + r->c2 + r->tColumnPlate;
}
double Sketch_Height(const CompressedTStubRecord* r) { return 2.2 * r->plate.thickness; }
// Pixels above the column plate for its dimension lines: a base plate's overall length l_p on top
// and c1, t_s below it (each label of 13 rows above its line, 3 rows clear of the line above); a
// flange's c1, t_s, c2 in one row.  The sketch has 10 px more below, the grout under the plate.
int Sketch_Top(const CompressedTStubRecord* r) { return r->c2 < 0.1 ? 30 : 14; }

}  // namespace

void Draw_Screen_Weld_Triangle(int x, int y, int c, int flag, int colour) {
    int saved = 0;
    pxQFgc(&saved);
    const int xs[3] = {x, flag == 0 ? x + c : x, flag == 0 ? x : x - c};
    const int ys[3] = {y, flag == 0 ? y : y - c, flag == 0 ? y - c : y};
    pxFgc(colour);
    pxFill(3, xs, ys);
    pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
    pxTkLn(xs[0], ys[0], xs[2], ys[2], 1);
    pxFgc(GuiColours.black);
    pxTkLn(xs[1], ys[1], xs[2], ys[2], 1);
    pxFgc(saved);
}

CompressedTStubRecord* Scale_Compressed_TStub_for_Dialog(CompressedTStubRecord* r) {
    if (r != nullptr) r->compressionForce *= 0.001;
    return r;
}

CompressedTStubRecord* Rescale_Compressed_TStub_from_Dialog(CompressedTStubRecord* r) {
    if (r != nullptr) r->compressionForce *= 1000.0;
    return r;
}

int Build_Compressed_TStub_Page(CompressedTStubRecord* r, int area, int x, int* y, int step, int sub_step,
                                int right_edge, int enabled) {
    if (r == nullptr || y == nullptr) return y != nullptr ? *y : 0;
    const int top = *y;
    const bool flange = r->c2 >= 0.1;
    Set_Input_Field(&r->compressionForce, INPUT_SECTION_FORCE);
    const PageSlot s = Take_Page_Slot(enabled);
    // top: the sketch left, the plate right
    // the sketch in the size its drawing fits it to: the page lays out before the sketch draws
    int w = 452, h = 160;
    Fitted_Connection_Sketch_Size(Sketch_Width(r), Sketch_Height(r), 20, Sketch_Top(r) + 10, 452, 160, &w, &h);
    Add_Owner_Drawn_to_View_Area(area, x + 10, top, x + 10 + std::min(w + 1, 452), top + std::min(h + 1, 160), r,
                                 Draw_Compressed_TStub_Sketch);
    const int left_end = top + h + step;
    int yr = top;
    Add_Page_Bold(area, x + 492, yr, flange ? "T-Stummelflansch" : "Fußplatte"_cp, s.caption);
    yr += step;
    const int flags = (flange ? 96 : 112) + (r->commonMaterial ? 0 : 1);
    Add_Plate_Block_to_Register(&r->plate, area, x + 492 + PAGE_PLATE_CAPTION_X, &yr, step, sub_step, *s.active, GuiColours.black,
                                flags, flange ? "f" : "p");
    const int end = std::max(yr + 5, left_end);
    Add_Line_to_View_Area(area, x + 472, top - step, x + 472, end - step, GuiColours.dark_grey);
    Add_Page_Separator(area, x, right_edge - 10, end);

    const int yn = end + step;
    Add_Page_Bold(area, x, yn, "Nachweisparameter", s.caption);
    int yl = yn + step;
    // beta_j above 0 up to 1 (0 typed: 2/3), A_c1/A_c0 from 1 (below: 1) up to 10000, the
    // ranges of the job's reader
    Row(area, x, yl, "Anschlussbeiwert", "╗"_cp, "j", kSub, &r->betaJ, "%6.4f", "", true, s,
        Clamp_Input_Joint_Coefficient_Callback);
    Set_Input_Field(&r->betaJ, INPUT_JOINT_COEFFICIENT);
    yl += step;
    Row(area, x, yl, "Lastausbreitungsfaktor", "A   /A", "c1", 177, &r->spreadRatio, "%6.3f", "", true, s,
        Keep_Spread_Ratio_In_Range, 167);
    Set_Input_Field(&r->spreadRatio, INPUT_SPREAD_RATIO);
    Add_Page_Small(area, x + 215, yl + 2, "c0", s.caption);  // behind the second "A" of the screen font
    yl += step;
    // each value held in its range (a value outside brings the hint naming it and is not taken):
    // f_ck of the concrete classes of EN 1992-1-1 Table 3.1 (at least 5, up to C90/105), the
    // projections from 0 up to 5000 mm (c1 of at least 1 mm is asked by the check, c2 = 0 is
    // computed), the column plate's thickness above 0 up to 250 mm and its width up to 5000 mm
    Row(area, x, yl, "Beton-/Mörteldruckfestigkeit"_cp, "f", "ck", 216, &r->fck, "%6.1f", "N/mm²"_cp, true, s,
        Keep_Input_In_Range);
    Set_Input_Field(&r->fck, INPUT_CONCRETE_STRENGTH);
    yl += step;
    Row(area, x, yl, "zusätzliches Ausbreitungsmaß"_cp, "c", "1", kSub, &r->c1, "%6.1f", "mm", false, s,
        Keep_Input_In_Range);
    Set_Input_Field(&r->c1, INPUT_PROJECTION);
    yl += step;
    Row(area, x, yl, nullptr, "c", "2", kSub, &r->c2, "%6.1f", "mm", false, s, Keep_Input_In_Range);
    Set_Input_Field(&r->c2, INPUT_PROJECTION);
    Add_Page_Small(area, x + 335, yl, "= 0: wird berechnet", GuiColours.hint_brown);
    yl += step;
    Row(area, x, yl, "Dicke des Stützenblechs"_cp, "t", "s", 216, &r->tColumnPlate, "%6.1f", "mm", false, s,
        Keep_Input_In_Range);
    Set_Input_Range(&r->tColumnPlate, DIMENSION_THICKNESS);
    Add_Page_Small(area, x, yl + 14, "= Stegdicke des T-Stummels", s.caption);
    yl += 14 + step;
    if (!flange) {
        Row(area, x, yl, "Breite des Stützenblechs"_cp, "b", "s", 216, &r->bColumnPlate, "%6.1f", "mm", false, s,
            Keep_Input_In_Range);
        Set_Input_Range(&r->bColumnPlate, DIMENSION_WIDTH);
        yl += step;
    }

    int yr2 = yn;
    if (r->designForcesGiven) {
        const PageSlot f = Take_Page_Slot(enabled);
        Add_Page_Bold(area, x + 492, yr2, "Belastung", f.caption);
        yr2 += step;
        Add_Page_Caption_Fitted(area, x + 492, yr2, x + 692, "Bemessungswert der Druckkraft", f);
        Add_Page_Symbol(area, x + 692, yr2, "F", "c,Ed", 8, f);
        Add_Page_Number(area, x + 742, yr2, &r->compressionForce, "%6.1f", f, Keep_Input_Amount_In_Range);
        Add_Page_Unit(area, x + 807, yr2, "kN", f);
        const int force_row = yr2;
        yr2 += step;
        if (enabled) {
            yr2 += 12;
            Add_Line_to_View_Area(area, x + 692, force_row + 17, x + 827, force_row + 17, f.caption);
            Add_Connection_Result_Line(area, x + 492, x + 692, x + 742, yr2, r->utilisation, r->tolerance, f.caption,
                                       right_edge - 10);
            yr2 += step;
        }
        yr2 += 5;
        Add_Page_Separator(area, x + 492, right_edge - 10, yr2);
        yr2 += step;
    }
    Take_Page_Slot(enabled);
    if (r->utilisation > 0.01) {
        Add_Page_Small(area, x + 492, yr2,
                       "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung"_cp,
                       GuiColours.value_blue);
        Add_Page_Small(area, x + 492, yr2 + 14, "- einer Fußplatte mit Biegung aufgrund der Lagerpressung"_cp,
                       GuiColours.value_blue);
        Add_Page_Small(area, x + 492, yr2 + 26, "- von Beton und/oder Mörtelfüllung unterhalb eines Lagers"_cp,
                       GuiColours.value_blue);
        yr2 += 26 + step;
    }
    const int new_y = std::max(yl, yr2);
    Add_Line_to_View_Area(area, x + 472, yn, x + 472, new_y - step, GuiColours.dark_grey);
    Take_Page_Slot(enabled);
    *y = new_y;
    return new_y;
}

void Draw_Compressed_TStub_Sketch(int x1, int y1, int x2, int y2, void* user) {
    CompressedTStubRecord* r = static_cast<CompressedTStubRecord*>(user);
    if (r == nullptr) return;
    Rescale_Compressed_TStub_from_Dialog(r);
    Check_Compressed_TStub_Input(r, nullptr, 0, 0);
    Set_Last_Sketch_Height(0);
    const double t = r->plate.thickness, c1 = r->c1, ts = r->tColumnPlate;
    if (Check_Compressed_TStub_Input(r, nullptr, 0, 0) != 0) {
        Draw_Connection_Sketch_Error(x1, y1);
        Scale_Compressed_TStub_for_Dialog(r);
        return;
    }
    const bool base = r->c2 < 0.1;
    const double W = Sketch_Width(r);
    const double c2 = base ? r->plate.length - (c1 + ts) : r->c2;
    const double H = Sketch_Height(r);
    // the column plate is cut at the lowest dimension line, its sides leading up to it
    const int top = Sketch_Top(r);
    const double s = Fit_Connection_Sketch(W, H, 20, top + 10, &x1, y1, &x2, &y2, false);
    if (s > 0.0) {
        const int Tp = Round_Double_To_Int(t * s), C1 = Round_Double_To_Int(c1 * s), Wp = Round_Double_To_Int(W * s);
        const int C2 = Round_Double_To_Int(c2 * s), G = Round_Double_To_Int(1.2 * t * s);
        const int L = Round_Double_To_Int(0.25 * t * s);
        const int x0 = x1 + 10, cx = x0 + Wp / 2, xe = cx + Wp / 2, y0 = y1 + top;
        const int yp = y0 + G, yb = yp + Tp;
        const int pl = static_cast<int>(cx - Wp / 2.0), pr = static_cast<int>(cx + Wp / 2.0);
        const int xl = static_cast<int>(cx - Wp / 2.0 + C1), xr = static_cast<int>(cx + Wp / 2.0 - C2);
        // concrete or grout below the plate
        pxFgc(GuiColours.light_grey_224);
        pxRect(x1, yb, x2, y2);
        pxFgc(GuiColours.black);
        pxTkLn(x1, yb, x2, yb, 1);
        // fillet welds at the foot of the column plate, the column plate, the plate
        Draw_Screen_Weld_Triangle(xl, yp, L, 1, GuiColours.light_grey_224);
        Draw_Screen_Weld_Triangle(xr, yp, L, 0, GuiColours.light_grey_224);
        pxFgc(GuiColours.pale_blue);
        pxRect(xl, y0, xr, yp);
        pxFgc(GuiColours.black);
        pxTkLn(xl, yp, xl, y0, 1);
        pxTkLn(xr, yp, xr, y0, 1);
        const int px[4] = {pl, pr, pr, pl}, py[4] = {yp, yp, yb, yb};
        Draw_Sketch_Polygon(4, px, py, GuiColours.light_blue);
        // the plate's ends dashed up to the top dimension line
        pxSLn(3);
        pxTkLn(x0, yp - 5, x0, y1 + 14, 1);
        pxTkLn(xe, yp - 5, xe, y1 + 14, 1);
        pxSLn(0);
        if (!base) {
            Draw_Screen_Dimension_Line(x1 + 20, yp, x1 + 20, yb, "tf", 1);
            Draw_Screen_Dimension_Line(x0 + C1, y0, x0, y0, "c1", 0);
            Draw_Screen_Dimension_Line(xe, y0, xe - C2, y0, "c2", 0);
            Draw_Screen_Dimension_Line(xe - C2, y0, x0 + C1, y0, "ts", 0);
        } else {
            Draw_Screen_Dimension_Line(x1 + 20, yp, x1 + 20, yb, "tp", 1);
            Draw_Screen_Dimension_Line(x0 + C1, y0, x0, y0, "c1", 0);
            Draw_Screen_Dimension_Line(xe - C2, y0, x0 + C1, y0, "ts", 0);
            Draw_Screen_Dimension_Line(xe, y1 + 14, x0, y1 + 14, "lp", 0);
        }
        pxFgc(GuiColours.black);
    }
    Scale_Compressed_TStub_for_Dialog(r);
}
