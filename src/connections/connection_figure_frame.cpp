// Frame of the connection drawings: scale, opening and closing of a figure and the drawing terms
// the connection figures share.  State: the figure's scale factor, the boxes of the texts set in
// the open figure, the dimension lines it holds or announced and the lines drawn in it; opening
// a figure empties them.
#include "connections/connection_figure_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "base/base.h"
#include "drawings/drawings.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

namespace {

// An axis-parallel box in mm of the structure.
struct TextBox {
    double x0, y0, x1, y1;
};

// A dimension line as Draw_Connection_Dimension draws it (points in reading order).
struct DimensionSpan {
    double x0, y0, x1, y1;
};

struct FigureTexts {
    double F = 0.0;
    bool given_scale = false;  // drawn at a scale given in the print settings
    double top = 0.0;  // the drawing's smallest y, below the caption's row
    std::vector<TextBox> texts;
    std::vector<DimensionSpan> spans;
    std::vector<DimensionSpan> lines;  // the figure's own lines drawn so far (outlines, edges)
};

FigureTexts& Figure_Texts() {
    static FigureTexts state;
    return state;
}

const double kDimensionH = 0.1;        // height unit of the connection dimensions (print units)
const double kTextAcross = 0.16;       // the text's centre off the line: 2 h 0.8
// A further row of dimension texts: the first one (0.56 cm out) clears the extension strokes,
// which reach 4 h = 0.4 cm to the text's side, by 0.04 cm with the text's foot below its base
// line (0.475 of the 0.25 cm lettering under its middle).
const double kRowStep = 0.4;
const double kClearance = 0.03;        // kept between two texts (cm on the page)
const double kCaptionSize = 0.3;       // lettering of the scale caption (cm)
const double kLineTouch = 0.02;        // depth a line may reach into a text's box (cm): touching

// Points in reading order (horizontal lines right to left, others with y growing); true when
// they were swapped.
bool Reading_Order(double* x0, double* y0, double* x1, double* y1) {
    const double dx = *x1 - *x0, dy = *y1 - *y0;
    const bool horizontal = std::fabs(dx) >= std::fabs(dy);
    if ((horizontal && dx > 0) || (!horizontal && dy < 0)) {
        std::swap(*x0, *x1);
        std::swap(*y0, *y1);
        return true;
    }
    return false;
}

// The box of a text of width w and height size (cm) centred at `along` from the middle of the
// line and `across` to its text side, as Draw_OLI_Dimension_Text_At places it.
TextBox Text_Box(const DimensionSpan& d, double F, double along, double across, double w, double size) {
    const double L = std::hypot(d.x1 - d.x0, d.y1 - d.y0);
    const double c = (d.x1 - d.x0) / L, s = (d.y1 - d.y0) / L;
    const double cx = (d.x0 + d.x1) / 2 + (c * along - s * across) / F;
    const double cy = (d.y0 + d.y1) / 2 + (s * along + c * across) / F;
    const double hx = (std::fabs(c) * w / 2 + std::fabs(s) * size / 2) / F;
    const double hy = (std::fabs(s) * w / 2 + std::fabs(c) * size / 2) / F;
    return TextBox{cx - hx, cy - hy, cx + hx, cy + hy};
}

// The band a dimension's own text takes when set between its extension lines: from the line to
// the top of a text of the size in the standard row, over its whole length.
TextBox Own_Text_Band(const DimensionSpan& d, double F, double size) {
    const double L = std::hypot(d.x1 - d.x0, d.y1 - d.y0) * F;
    const double top = kTextAcross + size / 2;
    return Text_Box(d, F, 0.0, top / 2, L, top);
}

bool Overlap(const TextBox& a, const TextBox& b, double margin) {
    return a.x0 < b.x1 + margin && b.x0 < a.x1 + margin && a.y0 < b.y1 + margin && b.y0 < a.y1 + margin;
}

bool Same_Span(const DimensionSpan& a, const DimensionSpan& b) {
    return std::fabs(a.x0 - b.x0) < 1e-6 && std::fabs(a.y0 - b.y0) < 1e-6 && std::fabs(a.x1 - b.x1) < 1e-6 &&
           std::fabs(a.y1 - b.y1) < 1e-6;
}

// True when a line of the figure drawn so far runs through the box deeper than kLineTouch.
bool Line_Crosses_Box(const TextBox& box) {
    const FigureTexts& f = Figure_Texts();
    const double in = kLineTouch / f.F;
    for (const DimensionSpan& l : f.lines)
        if (Segment_Crosses_Open_Box(l.x0, l.y0, l.x1, l.y1, box.x0 + in, box.y0 + in, box.x1 - in, box.y1 - in)) return true;
    return false;
}

// The same for the box of a dimension's text as it stands, turned with the dimension d: w along
// and size across (cm), centred at `along` from the middle of the line and `across` to its text
// side.  A text set along an inclined line (a seam's throat) is tested by its own box, not by
// the larger upright box around it.
bool Line_Crosses_Turned_Box(const DimensionSpan& d, double along, double across, double w, double size) {
    const FigureTexts& f = Figure_Texts();
    const double L = std::hypot(d.x1 - d.x0, d.y1 - d.y0);
    if (L < 1e-12 || f.F <= 1e-12) return false;
    const double c = (d.x1 - d.x0) / L, s = (d.y1 - d.y0) / L;
    const double mx = (d.x0 + d.x1) / 2, my = (d.y0 + d.y1) / 2;
    // A point in the dimension's frame on the paper (cm): along the line and to its text side.
    auto frame = [&](double x, double y, double* a, double* b) {
        *a = ((x - mx) * c + (y - my) * s) * f.F;
        *b = (-(x - mx) * s + (y - my) * c) * f.F;
    };
    for (const DimensionSpan& l : f.lines) {
        double a0, b0, a1, b1;
        frame(l.x0, l.y0, &a0, &b0);
        frame(l.x1, l.y1, &a1, &b1);
        if (Segment_Crosses_Open_Box(a0, b0, a1, b1, along - w / 2 + kLineTouch, across - size / 2 + kLineTouch,
                                along + w / 2 - kLineTouch, across + size / 2 - kLineTouch))
            return true;
    }
    return false;
}

// True when the box is clear of every text set in the figure, of the own-text bands of the
// figure's other dimensions and of the figure's lines drawn so far.
bool Box_Is_Free(const TextBox& box, const DimensionSpan& own, double size) {
    const FigureTexts& f = Figure_Texts();
    const double margin = kClearance / f.F;
    for (const TextBox& t : f.texts)
        if (Overlap(box, t, margin)) return false;
    if (Line_Crosses_Box(box)) return false;
    for (const DimensionSpan& d : f.spans)
        if (!Same_Span(d, own) && Overlap(box, Own_Text_Band(d, f.F, size), 0.0)) return false;
    return true;
}

// The same for the text of the dimension own set at along/across: clear of the texts and the
// other dimensions' bands by the upright box around it, of the lines by its own turned box.
bool Turned_Place_Is_Free(const DimensionSpan& own, double along, double across, double w, double size) {
    const FigureTexts& f = Figure_Texts();
    const TextBox box = Text_Box(own, f.F, along, across, w, size);
    const double margin = kClearance / f.F;
    for (const TextBox& t : f.texts)
        if (Overlap(box, t, margin)) return false;
    if (Line_Crosses_Turned_Box(own, along, across, w, size)) return false;
    for (const DimensionSpan& d : f.spans)
        if (!Same_Span(d, own) && Overlap(box, Own_Text_Band(d, f.F, size), 0.0)) return false;
    return true;
}

// Keeps the lines Draw_OLI_Dimension draws for the dimension (points in reading order) with
// the figure's lines: the line, h longer at both ends, and the extension strokes at its ends,
// 4 h to the side of its text and 2 h to the other.
void Keep_Dimension_Lines(double x0, double y0, double x1, double y1) {
    FigureTexts& f = Figure_Texts();
    const double L = std::hypot(x1 - x0, y1 - y0);
    if (f.F <= 1e-12 || L < 1e-9) return;
    const double c = (x1 - x0) / L, s = (y1 - y0) / L, h = kDimensionH / f.F;
    f.lines.push_back(DimensionSpan{x0 - c * h, y0 - s * h, x1 + c * h, y1 + s * h});
    for (int k = 0; k < 2; ++k) {
        const double px = k == 0 ? x0 : x1, py = k == 0 ? y0 : y1;
        f.lines.push_back(DimensionSpan{px - s * 4 * h, py + c * 4 * h, px + s * 2 * h, py - c * 2 * h});
    }
}

void Add_Span(const DimensionSpan& d) {
    for (const DimensionSpan& e : Figure_Texts().spans)
        if (Same_Span(d, e)) return;
    Figure_Texts().spans.push_back(d);
}

}  // namespace

double Connection_Figure_Factor(double scale, double W, double H, double width_cm, double height_cm) {
    if (scale >= 0.001) return 0.1 / scale;
    return Calc_Drawing_Scale_Factor(W, H, width_cm, height_cm, 1);
}

ConnectionTextPlace Place_Connection_Dimension_Text(double length, double F, int side) {
    char label[64], small[32];
    Format_Dimension_Line_Texts(length, label, sizeof label, small, sizeof small);
    const double printed = length * F, chars = static_cast<double>(std::strlen(label));
    const double value = std::trunc(Round_To_Decimals(length, 1) + 0.0001);
    const double sign = side < 0 ? -1.0 : 1.0;
    // The writer's test: a text 2 h a character long against the value.
    const bool writer_outside = chars * 2.0 * kDimensionH / F > value;
    if (writer_outside) return ConnectionTextPlace{false, true, sign * (printed / 2 + chars * kDimensionH)};
    if (Dimension_Text_Fits(printed, label, small, kDimensionH)) return ConnectionTextPlace{true, true, 0.0};
    // Beyond the end mark (a circle of 0.075 cm), a gap of 0.1 of the text size before the text.
    const double size = Dimension_Text_Size(kDimensionH);
    const double w = Dimension_Text_Width(label, small, size);
    return ConnectionTextPlace{false, false,
                               sign * (printed / 2 + 0.0375 + kDimensionTextGapShare * size + w / 2)};
}

void Open_Connection_Figure(FILE* stream, double x0, double y0, double x1, double y1, double F, double scale,
                            double cx, double cy) {
    // The scale caption gets a row of its own, 0.5 cm on the paper, above the drawing's top
    // edge (its smallest y): at a small scale the drawing's margin is too narrow for a text of
    // the least figure height, which would stand over the top dimension.
    const bool caption = scale > 0.001 && F > 1e-12;
    if (caption) {
        const double row = 0.5 / F;
        if (y1 <= y0) {
            if (cy <= y1 + 1e-9) cy = y1 - row;
            y1 -= row;
        } else {
            if (cy <= y0 + 1e-9) cy = y0 - row;
            y0 -= row;
        }
    }
    Figure_Texts() = FigureTexts{};
    Figure_Texts().F = F;
    Figure_Texts().given_scale = caption;
    Figure_Texts().top = std::min(y0, y1);
    Begin_OLI_Figure(stream, x0, y0, x1, y1, F, F, 0.0, nullptr);
    Set_OLI_Extended_Commands(1);
    Save_OLI_Graphic_State();
    Write_Print_Figure_Setup();
    Set_OLI_Extended_Commands(1);
    if (caption) {
        Set_Plot_Colour(10);
        Write_OLI_Text_Aligned(cx, cy, 0, 3, "Maßstab 1:%.1lf"_cp, scale);
        // Its box, set from the top left corner in lettering of kCaptionSize, kept for the
        // labels; its letters taken as wide as "M".
        char text[64];
        std::snprintf(text, sizeof text, "Maßstab 1:%.1lf"_cp, scale);
        const double w = Dimension_Text_Width(text, nullptr, kCaptionSize) / F;
        Figure_Texts().texts.push_back(TextBox{cx, cy, cx + w, cy + kCaptionSize / F});
        Set_Plot_Colour(0);
    }
}

void Close_Connection_Figure(FILE* stream) {
    Restore_OLI_Graphic_State();
    Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " -1\n");
    OLI_setYPositionCM(stream, 1, -0.5f);
}

void Set_Connection_Pen(int pen) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 4 %d\n", pen); }

void Set_Connection_Line_Type(int type) {
    FILE* g = Get_OLI_Graphic_Stream();
    if (type == 2) Write_OLI_Graphic_Command(g, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    else if (type == 4) Write_OLI_Graphic_Command(g, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    else Write_OLI_Graphic_Command(g, " 38 %d %s %d\n", 0, " ", 0);
}

void Draw_Connection_Line(double x0, double y0, double x1, double y1) {
    Set_Plot_Colour(0);
    Draw_OLI_Line(x0, y0, x1, y1);
    if (Figure_Texts().F > 1e-12) Figure_Texts().lines.push_back(DimensionSpan{x0, y0, x1, y1});
}

void Fill_Connection_Area(int n, double* xs, double* ys, int colour, int pattern) {
    Set_OLI_Hatch_Pattern(pattern);
    Set_Plot_Colour(static_cast<unsigned>(colour));
    Fill_OLI_Polygon(n, xs, ys);
}

void Outline_Connection_Area(int n, const double* xs, const double* ys) {
    Set_Plot_Colour(0);
    Draw_OLI_Polyline(n, xs, ys);
    for (int i = 0; i + 1 < n && Figure_Texts().F > 1e-12; ++i)
        Figure_Texts().lines.push_back(DimensionSpan{xs[i], ys[i], xs[i + 1], ys[i + 1]});
}

void Draw_Connection_Area(int n, double* xs, double* ys, int colour, int pattern) {
    Fill_Connection_Area(n, xs, ys, colour, pattern);
    Outline_Connection_Area(n, xs, ys);
}

void Draw_Connection_Rectangle(double x0, double y0, double x1, double y1, int colour, int pattern, bool bottom,
                               bool right, bool top, bool left) {
    Set_OLI_Hatch_Pattern(pattern);
    Set_Plot_Colour(static_cast<unsigned>(colour));
    Fill_OLI_Rectangle(x0, y0, x1, y1);
    if (bottom) Draw_Connection_Line(x0, y0, x1, y0);
    if (right) Draw_Connection_Line(x1, y0, x1, y1);
    if (top) Draw_Connection_Line(x1, y1, x0, y1);
    if (left) Draw_Connection_Line(x0, y1, x0, y0);
}

void Draw_Connection_Dimension(double x0, double y0, double x1, double y1, int side) {
    if (Reading_Order(&x0, &y0, &x1, &y1)) side = -side;
    Set_Plot_Colour(0);
    const FigureTexts& f = Figure_Texts();
    const double L = std::hypot(x1 - x0, y1 - y0);
    const double size = Dimension_Text_Size(kDimensionH);
    char label[64], small[32];
    Format_Dimension_Line_Texts(L, label, sizeof label, small, sizeof small);
    const double w = Dimension_Text_Width(label, small, size);
    const DimensionSpan own{x0, y0, x1, y1};
    if (side == 0 && f.F > 1e-12 && L * f.F >= 0.001 && !Dimension_Text_Fits(L * f.F, label, small, kDimensionH)) {
        // At a given scale a centred text that does not fit between its extension lines is set as
        // side code 2 sets it (the writer's staggered rows stand over the neighbouring texts).
        // In a fitted figure the writer sets a text it takes as too long (2 h a character against
        // the length) in its staggered row, 2.8 times 2 h off the middle of the line; where that
        // row crosses a line or a text of the figure (the thickness of a thin plate beside the
        // plate's end) the text is set as side code 2 sets it too.
        const bool staggered = std::strlen(label) * 2.0 * kDimensionH / f.F > Round_To_Decimals(L, 2);
        if (f.given_scale || (staggered && !Turned_Place_Is_Free(own, 0.0, 2.8 * 2.0 * kDimensionH, w, size))) side = 2;
    }
    if (f.F <= 1e-12 || L * f.F < 0.001 || (side != 2 && side != -2)) {
        Draw_OLI_Dimension_Line(x0, y0, x1, y1, kDimensionH, side);
        Keep_Dimension_Lines(x0, y0, x1, y1);
        return;
    }
    Add_Span(own);
    const ConnectionTextPlace place = Place_Connection_Dimension_Text(L, f.F, side);
    // The writer's own placements where they stand clear: its outside place beyond the end the
    // side code names (centre n h beyond it), or between the extension lines.
    auto box_at = [&](double along, double across) { return Text_Box(own, f.F, along, across, w, size); };
    double along = place.along, across = kTextAcross;
    bool placed = place.inside ? true : Box_Is_Free(box_at(along, across), own, size);
    if (place.inside && Line_Crosses_Turned_Box(own, along, across, w, size)) {
        // A text between the extension lines that a line of the figure runs through (a seam's
        // throat along the bisector of its corner, the text reaching over the plate's face on
        // its side): on the line's other side, else beyond the end the side code names (the
        // seam's face, out of the seam; the root's end lies in the corner of the plates), on
        // either side of the line, the first place clear of what the figure holds.
        const double beyond = (side < 0 ? -1.0 : 1.0) * (L * f.F / 2 + 0.0375 + kDimensionTextGapShare * size + w / 2);
        const double places[3][2] = {{0.0, -kTextAcross}, {beyond, kTextAcross}, {beyond, -kTextAcross}};
        for (const auto& p : places)
            if (Turned_Place_Is_Free(own, p[0], p[1], w, size)) {
                along = p[0], across = p[1];
                break;
            }
    }
    if (!placed) {
        // Beyond the other end, then one and two rows further out over the middle.
        const double other = -place.along;
        if (Box_Is_Free(box_at(other, across), own, size)) along = other, placed = true;
        for (int row = 1; !placed && row <= 2; ++row)
            if (Box_Is_Free(box_at(0.0, kTextAcross + row * kRowStep), own, size))
                along = 0.0, across = kTextAcross + row * kRowStep, placed = true;
        if (!placed) along = place.along;
    }
    Figure_Texts().texts.push_back(box_at(along, across));
    if (place.standard && along == place.along && across == kTextAcross)
        Draw_OLI_Dimension_Line(x0, y0, x1, y1, kDimensionH, side);
    else
        Draw_OLI_Dimension_Text_At(x0, y0, x1, y1, kDimensionH, label, small, along, across);
    Keep_Dimension_Lines(x0, y0, x1, y1);
}

void Plan_Connection_Dimension(double x0, double y0, double x1, double y1) {
    Reading_Order(&x0, &y0, &x1, &y1);
    if (std::hypot(x1 - x0, y1 - y0) > 1e-9) Add_Span(DimensionSpan{x0, y0, x1, y1});
}

namespace {

// The box of a label of the size (cm) set centred on its base line at (x, y): the drawings' y
// runs down the page, so the text stands towards smaller y.
TextBox Label_Box(double x, double y, const char* text, double size) {
    const double F = Figure_Texts().F;
    const double w = Dimension_Text_Width(text, nullptr, size) / F;
    return TextBox{x - w / 2, y - 0.75 * size / F, x + w / 2, y + 0.2 * size / F};
}

}  // namespace

void Keep_Connection_Label(double x, double y, const char* text, double size) {
    if (Figure_Texts().F > 1e-12) Figure_Texts().texts.push_back(Label_Box(x, y, text, size));
}

bool Connection_Label_Is_Free(double x, double y, const char* text, double size) {
    const FigureTexts& f = Figure_Texts();
    if (f.F <= 1e-12) return true;
    const TextBox box = Label_Box(x, y, text, size);
    if (box.y0 < f.top) return false;
    for (const TextBox& t : f.texts)
        if (Overlap(box, t, kClearance / f.F)) return false;
    return !Line_Crosses_Box(box);
}

bool Connection_Plate_Holds_Number(double thickness) {
    const double F = Figure_Texts().F;
    return F <= 1e-12 || thickness * F >= 0.85 * kCaptionSize;
}

double Connection_Label_Width(const char* text) {
    const double F = Figure_Texts().F;
    return F <= 1e-12 ? 0.0 : Dimension_Text_Width(text, nullptr, kCaptionSize) / F;
}

void Write_Connection_Plate_Number(double x, double y_a, double y_b, int side, const char* text) {
    const double size = kCaptionSize;  // the figure's lettering: no text height is set in it
    const double F = Figure_Texts().F;
    const double lo = std::min(y_a, y_b), hi = std::max(y_a, y_b);
    if (side != 0 && !Connection_Plate_Holds_Number(hi - lo)) {
        // The base line below the digits (0.72 of the size high): beside the smaller-y face the
        // text's foot (0.2 of the size under its base line) stays 0.05 clear of it, beside the
        // larger-y face the digits' top 0.15.
        const double base = side < 0 ? lo - 0.25 * size / F : hi + 0.87 * size / F;
        if (Connection_Label_Is_Free(x, base, text, size)) {
            Keep_Connection_Label(x, base, text, size);
            Write_OLI_Text_Rotated_Aligned(x, base, 2, 4, "%s", text);
            return;
        }
    }
    Write_OLI_Text_Rotated(x, (lo + hi) / 2, text);
}
