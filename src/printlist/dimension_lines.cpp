// Dimension lines and chains of the graphics writer.  State used from the graphic state: the
// dimension style bits, the staggering switch and toggle, orientation sign, y_down and the
// scales.  The toggle alternates the text offset within a run of short centred texts and falls
// back to 0 with every dimension whose text is not short (and with every figure start).
#include "printlist/dimension_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/graphic_arcs.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_texts.h"
#include "printlist/graphics_writer.h"
#include "printlist/plot_file.h"

namespace {

const double kPi = 3.141592653589793;
const double kTickFactor = 0.5656854249492381 * 1.5;

struct Placement {
    int side;
    double threshold;
};

// Side and threshold of the side codes for a text of model width t beside a value n.
Placement Place_By_Side_Code(int side_code, double t, double n, double threshold) {
    switch (side_code) {
        case -2: return t > n ? Placement{-1, 0.0} : Placement{0, 0.0};
        case 2: return t > n ? Placement{1, 0.0} : Placement{0, 0.0};
        case -1:
        case 1: return Placement{side_code, threshold};
        default: return Placement{0, threshold};
    }
}

double Distance(double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0); }

bool Plot_Open(void) { return Get_Plot_File_State().stream != nullptr; }

double* Point_Of(const void* item) { return static_cast<double*>(const_cast<void*>(item)); }

int Compare(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

// The dimension of one gap of a chain by the unit text.
double Chain_Gap(const char* unit, const double* p, const double* q, double h, double divisor, int side_code) {
    if (unit != nullptr && std::strcmp(unit, "cm") == 0) {
        if (std::fabs(divisor) < 0.00001) return 0.0;
        return Draw_OLI_Dimension_In_Units(side_code, p[0], p[1], q[0], q[1], h, divisor);
    }
    if (unit != nullptr && std::strcmp(unit, "mm") == 0) return Draw_OLI_Dimension_Line(p[0], p[1], q[0], q[1], h, side_code);
    return Draw_OLI_Dimension_Metres(p[0], p[1], q[0], q[1], h);
}

// Frees every point of the chain and clears the array.
void Free_Chain(PointerArray* points) {
    for (int i = 0; i < Get_Ptr_Array_Count(points); ++i) Free_Mem(MEM_HERE, Get_Ptr_Array_Item(points, i));
    Clear_Ptr_Array(points);
}

// Chain at an angle: every point moved onto the line through (x0, y0), then sorted and
// dimensioned gap by gap.
double Chain_On_Angle(PointerArray* points, const char* unit, double x0, double y0, double angle, double h,
                      double divisor, int side_code, int order) {
    if (points == nullptr || Get_Ptr_Array_Count(points) < 2) return 0.0;
    double ox = x0, oy = y0;
    Transform_Points_To_Local(&ox, &oy, 1, 0.0, 0.0, angle, 1.0);
    int n = Get_Ptr_Array_Count(points);
    for (int i = 0; i < n; ++i) {
        double* p = Point_Of(Get_Ptr_Array_Item(points, i));
        if (p == nullptr) continue;
        Transform_Points_To_Local(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
        p[1] = oy;
        Transform_Points_To_Global(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
    }
    switch (order) {
        case 1: Sort_Ptr_Array(points, Compare_Point_X_Descending); break;
        case 2: Sort_Ptr_Array(points, Compare_Point_X_Ascending); break;
        case 3: Sort_Ptr_Array(points, Compare_Point_Y_Descending); break;
        case 4: Sort_Ptr_Array(points, Compare_Point_Y_Ascending); break;
        default: break;
    }
    double level = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const double* p = Point_Of(Get_Ptr_Array_Item(points, i));
        const double* q = Point_Of(Get_Ptr_Array_Item(points, i + 1));
        if (p == nullptr || q == nullptr) continue;
        level = std::max(level, Chain_Gap(unit, p, q, h, divisor, side_code));
    }
    Free_Chain(points);
    return level;
}

}  // namespace

namespace {

// The geometry of a dimension being drawn: its end points turned, the direction's cosine and
// sine; valid false below a length of 0.01 (nothing drawn, the state restored).
struct DimensionFrame {
    bool valid;
    double x0, y0, x1, y1, c, s;
};

// Saves the state, draws the line one height unit beyond both ends, the extension strokes, the
// end marks, and sets the text's angle, font and size (the size of the text's box follows).
DimensionFrame Draw_Dimension_Line_And_Marks(double x0, double y0, double x1, double y1, double h) {
    OliGraphicState& g = Get_OLI_Graphic_State();
    Save_OLI_Graphic_State();
    Turn_OLI_Point(&x0, &y0);
    Turn_OLI_Point(&x1, &y1);
    g.rotation = 0.0;

    double length = Round_To_Decimals(Distance(x0, y0, x1, y1), 2);
    if (length < 0.01) {
        Restore_OLI_Graphic_State();
        return DimensionFrame{false, x0, y0, x1, y1, 1.0, 0.0};
    }
    Write_OLI_Graphic_Command(g.stream, " 4 %d\n", 1);
    Set_OLI_Line_Type(0);
    if (Plot_Open()) {
        Set_Plenko_Pen(1);
        Set_Plenko_Line_Type(0);
    }

    double a = Calc_Line_Direction_Angle(x0, y0, x1, y1);
    double c = std::cos(a), s = std::sin(a);
    double ex = c * h / g.x_scale, ey = s * h / g.y_scale;
    Draw_OLI_Line(x0 - ex, y0 - ey, x1 + ex, y1 + ey);

    const double px[2] = {x0, x1}, py[2] = {y0, y1};
    bool mark[2] = {!(g.dimension_style & 1), !(g.dimension_style & 2)};
    for (int k = 0; k < 2; ++k)
        if (mark[k])
            Draw_OLI_Line(px[k] - 4.0 * s * h / g.x_scale, py[k] + 4.0 * c * h / g.y_scale,
                          px[k] + 2.0 * s * h / g.x_scale, py[k] - 2.0 * c * h / g.y_scale);
    if (g.dimension_style & 8) {
        if (mark[0] || mark[1]) Write_OLI_Graphic_Command(g.stream, " 20  0\n");
        double diameter = 0.075 / g.x_scale;
        for (int k = 0; k < 2; ++k)
            if (mark[k]) {
                Fill_OLI_Circle(px[k], py[k], diameter);
                Draw_OLI_Arc(px[k], py[k], diameter, 0.0, 360.0);
            }
    } else {
        double dx = std::cos(a + kPi / 4.0) * h * kTickFactor / g.x_scale;
        double dy = std::sin(a + kPi / 4.0) * h * kTickFactor / g.y_scale;
        if (g.y_down == 1) dy = -dy;
        for (int k = 0; k < 2; ++k)
            if (mark[k]) Draw_OLI_Line(px[k] - dx, py[k] - dy, px[k] + dx, py[k] + dy);
    }

    Set_OLI_Text_Angle(g.y_down == 1 ? a + kPi : a);
    if (Plot_Open()) Set_Plenko_Font(2);
    Write_OLI_Graphic_Command(g.stream, " 13 %lf\n", 2.1 * h);
    Write_OLI_Graphic_Command(g.stream, " 8 %d\n", 6);
    return DimensionFrame{true, x0, y0, x1, y1, c, s};
}

// The length's text centred at (tx, ty), its small second text after it, and the state restored.
void Write_Dimension_Texts(const DimensionFrame& f, double tx, double ty, double h, const char* label,
                           const char* small_text) {
    OliGraphicState& g = Get_OLI_Graphic_State();
    Write_OLI_Text_Rotated(tx, ty, label);
    if (small_text != nullptr && small_text[0] != '\0') {
        const double n = static_cast<double>(std::strlen(label));
        Write_OLI_Graphic_Command(g.stream, " 13 %lf\n", 0.75 * 2.1 * h);
        double dx = g.orientation_sign * 0.4 * n * 2.1 * h / g.x_scale;
        double dy = 0.25 * 2.1 * h / g.y_scale;
        Write_OLI_Text_At_Angle(tx + f.c * dx - f.s * dy, ty + f.s * dx + f.c * dy, small_text);
    }
    Restore_OLI_Graphic_State();
}

// DejaVu Sans advance widths (of its 2048 units an em), the face the print list is set in:
// digits 1303, full stop, comma and blank 651, minus 838; other characters taken as wide as
// "M" (1767) so that an unknown text is never thought to fit.
double Advance_Em(char c) {
    if (c >= '0' && c <= '9') return 1303.0 / 2048.0;
    if (c == '.' || c == ',' || c == ' ') return 651.0 / 2048.0;
    if (c == '-') return 838.0 / 2048.0;
    return 1767.0 / 2048.0;
}

}  // namespace

double Draw_OLI_Dimension(double x0, double y0, double x1, double y1, double h, const char* main_text,
                          const char* small_text, double threshold, int side) {
    OliGraphicState& g = Get_OLI_Graphic_State();
    const DimensionFrame f = Draw_Dimension_Line_And_Marks(x0, y0, x1, y1, h);
    if (!f.valid) return 0.0;
    x0 = f.x0, y0 = f.y0, x1 = f.x1, y1 = f.y1;
    const double c = f.c, s = f.s;
    double length = Round_To_Decimals(Distance(x0, y0, x1, y1), 2);

    bool is_short = threshold > length && side == 0;
    double factor, level;
    if (is_short && g.stagger_dimension_texts && g.stagger_toggle == 1) {
        factor = 4.0;
        level = 3.2;
        g.stagger_toggle = 0;
    } else if (is_short) {
        factor = 2.8;
        level = 2.0;
        g.stagger_toggle = 1;
    } else {
        factor = 0.8;
        level = 0.0;
        g.stagger_toggle = 0;
    }
    const char* label = main_text == nullptr ? "" : main_text;
    double n = static_cast<double>(std::strlen(label));
    double o = 2.0 * h * factor / g.y_scale;
    double tx, ty;
    if (side == -1) {
        tx = x0 - s * o - c * n * h / g.x_scale;
        ty = y0 + c * o - s * n * h / g.y_scale;
    } else if (side == 1) {
        tx = x1 - s * o + c * n * h / g.x_scale;
        ty = y1 + c * o + s * n * h / g.y_scale;
    } else {
        tx = (x0 + x1) / 2.0 - s * o;
        ty = (y0 + y1) / 2.0 + c * o;
    }
    Write_Dimension_Texts(f, tx, ty, h, label, small_text);
    return level;
}

void Draw_OLI_Dimension_Text_At(double x0, double y0, double x1, double y1, double h, const char* main_text,
                                const char* small_text, double along, double across) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    const DimensionFrame f = Draw_Dimension_Line_And_Marks(x0, y0, x1, y1, h);
    if (!f.valid) return;
    const double tx = (f.x0 + f.x1) / 2.0 + f.c * along / g.x_scale - f.s * across / g.y_scale;
    const double ty = (f.y0 + f.y1) / 2.0 + f.s * along / g.x_scale + f.c * across / g.y_scale;
    Write_Dimension_Texts(f, tx, ty, h, main_text == nullptr ? "" : main_text, small_text);
}

void Format_Dimension_Line_Texts(double length, char* label, std::size_t label_size, char* small_text,
                                 std::size_t small_size) {
    double G = Round_To_Decimals(length, 1);
    double n = std::trunc(G + 0.0001);
    if (G - n < 0.05) std::snprintf(small_text, small_size, " ");
    else std::snprintf(small_text, small_size, "%.0lf", (G - n) * 10.0);
    std::snprintf(label, label_size, "%.0f", n);
}

double Dimension_Text_Size(double h) { return std::max(2.1 * h, OLI_LEAST_FIGURE_TEXT_CM); }

double Dimension_Text_Width(const char* main_text, const char* small_text, double size) {
    double em = 0.0;
    for (const char* p = main_text; p != nullptr && *p != '\0'; ++p) em += Advance_Em(*p);
    double width = em * size;
    double small_em = 0.0;
    for (const char* p = small_text; p != nullptr && *p != '\0'; ++p)
        if (*p != ' ') small_em += Advance_Em(*p);
    if (small_em > 0.0) width += OLI_SCRIPT_GAP_SHARE * size + small_em * OLI_SCRIPT_SIZE_SHARE * size;
    return width;
}

bool Dimension_Text_Fits(double printed_length, const char* main_text, const char* small_text, double h) {
    const double size = Dimension_Text_Size(h);
    const double longer_half = Dimension_Text_Width(main_text, small_text, size) - Dimension_Text_Width(main_text, nullptr, size) / 2;
    return 2.0 * (longer_half + kDimensionTextGapShare * size) <= printed_length;
}

double Draw_OLI_Dimension_Line(double x0, double y0, double x1, double y1, double h, int side_code) {
    char small[32], label[64];
    Format_Dimension_Line_Texts(Distance(x0, y0, x1, y1), label, sizeof label, small, sizeof small);
    const double n = std::trunc(Round_To_Decimals(Distance(x0, y0, x1, y1), 1) + 0.0001);
    const OliGraphicState& g = Get_OLI_Graphic_State();
    double t = static_cast<double>(std::strlen(label)) * 2.0 * h / g.max_scale;
    Placement p = Place_By_Side_Code(side_code, t, n, t);
    return Draw_OLI_Dimension(x0, y0, x1, y1, h, label, small, p.threshold, p.side);
}

double Draw_OLI_Dimension_Line_Offset(double x0, double y0, double x1, double y1, double offset, double h,
                                      int side_code) {
    double a = std::atan2(y1 - y0, x1 - x0);
    double dx = -std::sin(a) * offset, dy = std::cos(a) * offset;
    return Draw_OLI_Dimension_Line(x0 + dx, y0 + dy, x1 + dx, y1 + dy, h, side_code);
}

double Draw_OLI_Dimension_In_Units(int side_code, double x0, double y0, double x1, double y1, double h,
                                   double divisor) {
    double f = std::fabs(divisor);
    double G = Round_To_Decimals(Distance(x0, y0, x1, y1) / f, 1);
    double n = std::trunc(G + 0.0001);
    double value = n;
    char small[32] = "", label[64];
    if (divisor <= 0.0) {
        std::snprintf(small, sizeof small, "%.0lf", (G - n) * 10.0);
    } else if (G - n >= 0.74999) {
        value = Round_To_Decimals(G, 0);
    } else if (G - n >= 0.25) {
        std::snprintf(small, sizeof small, "5");
    }
    const OliGraphicState& g = Get_OLI_Graphic_State();
    if (value < 100.0 || (g.dimension_style & 16)) std::snprintf(label, sizeof label, "%.0f", value);
    else std::snprintf(label, sizeof label, "%.2f", value * 0.01);
    double t = static_cast<double>(std::strlen(label)) * 2.0 * h / (f * g.max_scale);
    Placement p = Place_By_Side_Code(side_code, t, value, f * t);
    return Draw_OLI_Dimension(x0, y0, x1, y1, h, label, small, p.threshold, p.side);
}

double Draw_OLI_Dimension_In_Units_Guarded(double x0, double y0, double x1, double y1, double h, double divisor,
                                           int side_code) {
    if (std::fabs(divisor) < 0.00001) return 0.0;
    return Draw_OLI_Dimension_In_Units(side_code, x0, y0, x1, y1, h, divisor);
}

double Draw_OLI_Dimension_Metres(double x0, double y0, double x1, double y1, double h) {
    double G = Round_To_Decimals(Distance(x0, y0, x1, y1), 3);
    if (G < 0.01) return 0.0;
    double C = 100.0 * G;
    double n = std::trunc(C + 0.0001);
    double F = Round_To_Decimals(C - n, 2);
    bool half = F >= 0.25 && F < 0.74999;
    const OliGraphicState& g = Get_OLI_Graphic_State();
    char small[8] = "", label[64];
    if (G < 1.0 && !(g.dimension_style & 16)) {
        if (half) {
            std::snprintf(label, sizeof label, "%.0f", n);
            std::snprintf(small, sizeof small, "5");
        } else {
            std::snprintf(label, sizeof label, "%.0f", C);
        }
    } else {
        double m = Round_To_Decimals(C - 0.75 - n, 2) >= 0.0 ? n + 1.0 : n;
        std::snprintf(label, sizeof label, "%.2f", m * 0.01);
        if (half) std::snprintf(small, sizeof small, "5");
    }
    double threshold = static_cast<double>(std::strlen(label)) * 1.68 * h / g.x_scale;
    return Draw_OLI_Dimension(x0, y0, x1, y1, h, label, small, threshold, 0);
}

int Add_Dimension_Point(PointerArray* points, double x, double y) {
    if (points == nullptr) return 0;
    double* p = static_cast<double*>(std::malloc(2 * sizeof(double)));
    if (p == nullptr) return 0;
    p[0] = x;
    p[1] = y;
    if (Insert_Ptr_Array_Item(points, Get_Ptr_Array_Count(points), p) == nullptr) {
        std::free(p);
        return 0;
    }
    return 1;
}

double Draw_OLI_Dimension_Chain_At_Angle(PointerArray* points, const char* unit, double x0, double y0, double angle,
                                         double h, double divisor, int side_code) {
    return Chain_On_Angle(points, unit, x0, y0, angle, h, divisor, side_code, 2);
}

double Draw_OLI_Dimension_Chain_Sorted(PointerArray* points, const char* unit, double x0, double y0, double angle,
                                       double h, double divisor, int side_code, int order) {
    return Chain_On_Angle(points, unit, x0, y0, angle, h, divisor, side_code, order);
}

double Draw_OLI_Dimension_Chain_Axis(PointerArray* points, const char* unit, int kind, double position, double h,
                                     double divisor, int side_code) {
    if (points == nullptr || Get_Ptr_Array_Count(points) < 2) return 0.0;
    if (kind < 0 || kind > 3) return 0.0;
    static const PtrArrayCompare orders[4] = {Compare_Point_X_Descending, Compare_Point_Y_Descending,
                                              Compare_Point_X_Ascending, Compare_Point_Y_Ascending};
    Sort_Ptr_Array(points, orders[kind]);
    int along = kind % 2 == 0 ? 0 : 1, across = 1 - along;
    double level = 0.0;
    int n = Get_Ptr_Array_Count(points);
    for (int i = 0; i + 1 < n; ++i) {
        double* p = Point_Of(Get_Ptr_Array_Item(points, i));
        double* q = Point_Of(Get_Ptr_Array_Item(points, i + 1));
        if (p == nullptr || q == nullptr || std::fabs(p[along] - q[along]) < 0.00001) continue;
        p[across] = position;
        q[across] = position;
        level = std::max(level, Chain_Gap(unit, p, q, h, divisor, side_code));
    }
    Free_Chain(points);
    return level;
}

void Draw_OLI_Dimension_Chain_On_Line(int count, const double* xs, const double* ys, double x0, double y0, double x1,
                                      double y1, double h) {
    if (count < 1 || xs == nullptr || ys == nullptr) return;
    double* cx = nullptr;
    double* cy = nullptr;
    Store_Double_Array_Copy(count, &cx, xs);
    Store_Double_Array_Copy(count, &cy, ys);
    int* index = static_cast<int*>(Calloc_Or_Exit(count * static_cast<int>(sizeof(int))));
    Project_Points_On_Line(count, cx, cy, x0, y0, x1, y1);
    if (Round_To_Decimals(std::fabs(x1 - x0), 5) != 0.0) Sort_Index_By_Values(count, cx, index, x0 < x1);
    else Sort_Index_By_Values(count, cy, index, y0 < y1);
    for (int k = 0; k + 1 < count; ++k)
        Draw_OLI_Dimension_Metres(cx[index[k]], cy[index[k]], cx[index[k + 1]], cy[index[k + 1]], h);
    Free_And_Null(&index);
    Free_And_Null(&cx);
    Free_And_Null(&cy);
}

int Compare_Point_X_Descending(const void* a, const void* b) { return Compare(Point_Of(b)[0], Point_Of(a)[0]); }
int Compare_Point_X_Ascending(const void* a, const void* b) { return Compare(Point_Of(a)[0], Point_Of(b)[0]); }
int Compare_Point_Y_Descending(const void* a, const void* b) { return Compare(Point_Of(b)[1], Point_Of(a)[1]); }
int Compare_Point_Y_Ascending(const void* a, const void* b) { return Compare(Point_Of(a)[1], Point_Of(b)[1]); }
