// Detail cross-section figure, measuring and labelling layer: the dimension chains of the
// stiffener positions with their panel and stiffener numbers, the chains of the effective and
// ineffective plate parts, flange widths and thicknesses and the girder height; the centroid axes
// with their distances and the girder's name; the stress diagram beside the web; the notch points.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <cstring>
#include <vector>

#include "base/base.h"
#include "print_renderer/print_renderer.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "drawings/detail_figure_internal.h"

namespace {

const double kPi = 3.141592653589793;

const double kDimensionH = 0.1;  // text height of the dimensions (print units)
// How far the end marks of a dimension reach beyond its end point (print units): the circles of
// 0.075 across, the oblique ticks 0.06 along the line.
const double kEndMarkReach = 0.06;

// The texts of the dimensions set so far in the figure's chains: the line they belong to (along
// the x axis or the z axis, at its place across), the stretch of it their text covers (mm) and
// their row: 0 on the line's text side (between the strokes, or beyond an end), 1, 2, ... beyond
// the strokes.  Cleared with each figure's chains.
struct RowText {
    bool vertical;
    double line, from, to;
    int row;
    bool inside;  // between its dimension's strokes
};
std::vector<RowText> RowTexts;

// A horizontal dimension of a chain: from x0 to x1 (mm) with its side code.
struct ChainPart {
    double x0, x1;
    int side;
};

// The boxes (mm) the texts of the flange chains' horizontal dimensions may take: along their
// stretch, across either way of their line as far as their text reaches out at the least
// share (its middle 0.16 print cm off the line or the staggered rows' 0.8, and a text's height
// in the least lettering).  Cleared with each figure's chains.
struct FlatText {
    double x0, x1, y0, y1;
};
std::vector<FlatText> FlatTexts;

// How far across its line a dimension's text set at `middle` print cm off it may reach (mm).
double Text_Reach(const DetailFrame& f, double middle) {
    return middle / f.k + Dimension_Text_Size(kDimensionH) / (f.paper > 1e-12 ? f.paper : f.k);
}

// True when the box meets none of the flange chains' texts.
bool Flat_Texts_Clear(double x0, double x1, double y0, double y1) {
    for (const FlatText& t : FlatTexts)
        if (x1 > t.x0 && x0 < t.x1 && y1 > t.y0 && y0 < t.y1) return false;
    return true;
}

// True when the stretch [from, to] of the line keeps a blank clear of every text set in the row.
// Rows 0 and 1 count as one: the first row beyond the strokes keeps clear of the strokes, not of
// a text on the line's text side, which a text held up to the least lettering reaches beyond
// them.  Two texts between the strokes of their dimensions stand apart by those strokes.
bool Row_Free(bool vertical, double line, double from, double to, int row, double blank, bool inside = false) {
    auto band = [](int r) { return r <= 1 ? 0 : r; };
    for (const RowText& t : RowTexts)
        if (t.vertical == vertical && std::fabs(t.line - line) < 1e-6 && band(t.row) == band(row) &&
            !(inside && t.inside) && to + blank > t.from && from - blank < t.to)
            return false;
    return true;
}

// The middle of a text of row 1, 2, ... across its dimension line (print units): the first row
// beyond the extension strokes where the writer staggers short texts (2.8 times twice the
// height), each further row a text's height in the least lettering and 0.05 cm further out on
// the page at the least share (the text's box 0.72 em up and 0.1 em down, its tenths raised
// within it).
double Row_Across(const DetailFrame& f, int row) {
    const double first = 2.0 * kDimensionH * 2.8;
    if (row <= 1 || f.paper <= 1e-12) return first;
    const double share = f.paper / f.k, size = Dimension_Text_Size(kDimensionH);
    return first + (row - 1) * (0.85 * size + 0.05) / share;
}

// The stretch a dimension's text covers along its line (mm, either way of its centre: the label
// by its centre, the tenths after it in reading order) and a blank in the least lettering.
void Text_Stretch(const DetailFrame& f, const char* label, const char* small, double* half, double* blank) {
    const double size = Dimension_Text_Size(kDimensionH);
    const double paper = f.paper > 1e-12 ? f.paper : f.k;
    *half = (Dimension_Text_Width(label, small, size) - Dimension_Text_Width(label, nullptr, size) / 2) / paper;
    *blank = Dimension_Text_Width(" ", nullptr, size) / paper;
}

// Width of the group's stiffeners on the plate of thickness t, as the effective parts were measured.
double Chain_Stiffener_Width(const DrawingStiffenerGroup& group, double t) {
    return group.has_plate_width ? group.plate_width : Calc_Stiffener_Width_at_Plate(&group.profile, t);
}

// How far to the right (mm) the girder's outline reaches beside the stretch [low, high] of a
// vertical line right of it: beside a flange (or a part of one) its widest part; between the
// flanges the right web's outer face (inclined: at the stretch's ends) and, on an open girder,
// the stiffeners on the web's right face whose outline meets the stretch.
double Girder_Right_Beside(const DetailFrame& f, double low, double high) {
    const ProfileRecord& g = f.model->girder;
    const double top = f.y_g + g.t_fo, bottom = f.y_g + g.h - g.t_fu;
    if (low < top || high > bottom) return f.W;
    const DetailWebLines web = Get_Detail_Web_Lines(f);
    const double tan_a = std::tan(web.alpha);
    double right = web.right + web.t_h / 2 + std::max(low - top, high - top) * std::max(tan_a, 0.0) +
                   std::min(low - top, high - top) * std::min(tan_a, 0.0);
    const DrawingStiffenerGroup& group = f.model->groups[DRAWING_GROUP_WEB];
    if (!web.hollow && (group.side == 0 || group.side == 2)) {
        double positions[DRAWING_STIFFENER_SLOTS];
        const int n = Get_Detail_Stiffener_Positions(group, positions);
        const double reach = std::max(Chain_Stiffener_Width(group, g.t_w) / 2,
                                      Calc_Stiffener_Outline_Reach(&group.profile, g.t_w));
        for (int j = 0; j < n; ++j)
            if (high > top + positions[j] - reach && low < top + positions[j] + reach)
                right = std::max(right, web.right + web.t_h / 2 + Get_Detail_Stiffener_Width(group.profile));
    }
    return right;
}

// A dimension whose text finds no room on its line's text side (it does not fit between its
// strokes, or stands there over a text set before): the text stands centred over the dimension
// beyond the strokes, in the first row where it keeps a blank clear of every text set there
// before on the same line (a run of short dimensions steps out row by row, a short one between
// long ones stays in the first).  On a vertical line right of the girder the rows step towards
// it: with hold_clear a row is taken only where its text keeps 0.05 cm clear of the girder's
// outline beside it (Girder_Right_Beside) at the least share; false, and nothing drawn, where
// that row does not.
bool Dimension_In_Free_Row(const DetailFrame& f, double x0, double y0, double x1, double y1, const char* label,
                           const char* small, bool hold_clear = false) {
    double half = 0.0, blank = 0.0;
    Text_Stretch(f, label, small, &half, &blank);
    const bool vertical = std::fabs(x1 - x0) < std::fabs(y1 - y0);
    const double line = vertical ? x0 : y0, middle = vertical ? (y0 + y1) / 2 : (x0 + x1) / 2;
    int row = 1;
    while (!Row_Free(vertical, line, middle - half, middle + half, row, blank)) ++row;
    if (hold_clear && vertical && line > 0.0 &&
        line - Text_Reach(f, Row_Across(f, row)) < Girder_Right_Beside(f, middle - half, middle + half) + 0.05 / f.paper)
        return false;
    RowTexts.push_back(RowText{vertical, line, middle - half, middle + half, row, false});
    Draw_OLI_Dimension_Text_At(x0, y0, x1, y1, kDimensionH, label, small, 0.0, Row_Across(f, row));
    return true;
}

// The farthest middle across its line (print units) of the texts set in rows beyond the
// strokes of the vertical line at x; 0 where none stands there.
double Farthest_Row_Text(const DetailFrame& f, double x) {
    int far = 0;
    for (const RowText& t : RowTexts)
        if (t.vertical && std::fabs(t.line - x) < 1e-6) far = std::max(far, t.row);
    return far > 0 ? Row_Across(f, far) : 0.0;
}

// The text of a vertical dimension right of the girder beyond its end (side code < 0 the start,
// else the end) on the far side of its line, away from the girder: its box (the text's middle
// `across` off the line, its base line 0.375 of 2.1 heights nearer, 0.75 of its size above and
// 0.2 below in the least lettering) 0.05 cm clear of the line at the least share, its near end
// that far beyond the line's extension of one height and the height's strokes beside it, below
// the window's top, clear of the texts set before and left of the stress diagram.  False, and
// nothing drawn, where it is not.
bool Beyond_End_On_Far_Side(const DetailFrame& f, double x0, double y0, double x1, double y1, int side,
                            const char* label, const char* small) {
    if (f.paper <= 1e-12 || f.k <= 1e-12) return false;
    const double L = std::fabs(y1 - y0), share = f.paper / f.k, size = Dimension_Text_Size(kDimensionH);
    const double s_u = size / share, g_u = 0.05 / share;  // print units
    const double w = Dimension_Text_Width(label, small, size), lw = Dimension_Text_Width(label, nullptr, size);
    const double reach = std::max(kEndMarkReach, kDimensionH + g_u);
    const double along = L * f.k / 2 + reach + (kDimensionTextGapShare * size + w - lw / 2) / share;
    double half = 0.0, blank = 0.0;
    Text_Stretch(f, label, small, &half, &blank);
    const double toward = (y1 - y0) / L, sign = side < 0 ? -1.0 : 1.0;
    const double centre = (y0 + y1) / 2 + toward * sign * along / f.k;
    if (centre - half < std::min(f.y0, f.y1)) return false;
    // The box from 0.05 cm beyond the line, moved on past a text set before that it meets
    // (a flange chain's text reaching out beyond the girder), a blank clear of it.
    double from = x0 + g_u / f.k, to = from + 0.95 * s_u / f.k;
    for (int pass = 0; pass < 8; ++pass) {
        bool moved = false;
        for (const FlatText& t : FlatTexts)
            if (to > t.x0 && from < t.x1 && centre + half > t.y0 && centre - half < t.y1) {
                from = t.x1 + blank, to = from + 0.95 * s_u / f.k, moved = true;
            }
        if (!moved) break;
    }
    if (!Flat_Texts_Clear(from, to, centre - half, centre + half)) return false;
    const double across = 0.375 * 2.1 * kDimensionH - 0.75 * s_u - (from - x0) * f.k;
    if (f.stress_diagram && to + g_u / f.k > f.W + f.aL * f.dl * f.s) return false;
    for (const RowText& t : RowTexts)
        if (t.vertical && t.line > x0 && t.line < to + g_u / f.k && centre + half > t.from && centre - half < t.to)
            return false;
    RowTexts.push_back(RowText{true, x0, centre - half, centre + half, 0, false});
    FlatTexts.push_back(FlatText{from, to, centre - half, centre + half});
    Draw_OLI_Dimension_Text_At(x0, y0, x1, y1, kDimensionH, label, small, sign * along, across);
    return true;
}

// A dimension line of the labels with the side code of Draw_OLI_Dimension_Line.  Its text is
// judged on the printed page at the least size the layout draws the figure at (f.paper cm per
// mm) in the least lettering.  Where it fits between the extension strokes, the writer sets it
// as the side code says.  Where it does not, a centred text (side code 0, a dimension inside a
// chain) goes to a free row beyond the strokes (Dimension_In_Free_Row) beside the web on the
// left, to the writer's staggered rows elsewhere; a text of side code -2/-1 or 2/1 goes beyond
// the start or the end, its near edge a tenth of its size clear of the end mark and of the first
// clear mm beyond that end (half a web, where the end lies on the web's axis).  A vertical
// dimension's text beyond an end that would reach above the figure's window (into the text above
// the figure) or meet a text set before stands beyond the other end.  Beside the web on the
// left, a text that finds no place beyond its end goes to a free row (beyond the other end it
// would stand over the next dimensions of the chain).  Right of the girder, a text over a text
// set before at both ends takes a free row only where it keeps clear of the girder, else it
// stands beyond its end on the line's far side (Beyond_End_On_Far_Side) where that is clear.
// In a flange's chain of effective widths a short text stands staggered beyond those that fit, in
// its row zone_row (1, 2, ... from Zone_Text_Rows) as far out as the least share the layout
// draws the figure at needs (Get_Detail_Staggered_Across), on the side the chain leaves room for
// (DetailFrame::zone_gap).
void Dimension(const DetailFrame& f, double x0, double y0, double x1, double y1, int side, double clear = 0.0,
               int zone_row = 0, bool beyond = false) {
    const double L = std::hypot(x1 - x0, y1 - y0);
    // A length that prints as 0.0 mm (a centroid shifted by a few hundredths of a millimetre)
    // says nothing: its strokes would stand through its "0".
    if (L < 0.05) return;
    char label[64], small[32];
    Format_Dimension_Line_Texts(L, label, sizeof label, small, sizeof small);
    const bool vertical = std::fabs(x1 - x0) < std::fabs(y1 - y0);
    if (f.paper <= 1e-12 || f.k <= 1e-12) {
        Draw_OLI_Dimension_Line(x0, y0, x1, y1, kDimensionH, side);
        return;
    }
    double half = 0.0, blank = 0.0;
    Text_Stretch(f, label, small, &half, &blank);
    const double line = vertical ? x0 : y0, middle = vertical ? (y0 + y1) / 2 : (x0 + x1) / 2;
    if (!vertical) {
        // The rows of a flange's chains stand a row's height apart, the texts of each between
        // it and the row before: a text that does not fit goes to the writer's staggered rows.
        const bool fits = !beyond && Dimension_Text_Fits(L * f.paper, label, small, kDimensionH);
        if (fits || side == 0) {
            const double reach = Text_Reach(f, fits ? 2.0 * kDimensionH * 0.8 : 2.0 * kDimensionH * 4.0);
            FlatTexts.push_back(FlatText{middle - half, middle + half, line - reach, line + reach});
            if (fits) Draw_OLI_Dimension_Line(x0, y0, x1, y1, kDimensionH, side);
            else if (zone_row > 0)
                Draw_OLI_Dimension_Text_At(x0, y0, x1, y1, kDimensionH, label, small, 0.0,
                                           Get_Detail_Staggered_Across(f, zone_row));
            else Draw_OLI_Dimension(x0, y0, x1, y1, kDimensionH, label, small, 1e30, 0);
            return;
        }
    }
    // Along the line (mm, in the coordinate it runs along) from the start towards the end.
    const double toward = vertical ? (y1 - y0) / L : (x1 - x0) / L;
    // Free rows open only beside the web on the left, where they step away from the girder; a
    // line right of it (the stiffeners' chain, the centroid's depth) has its text side towards
    // the girder and keeps the writer's staggered rows.
    const bool rows = line < 0.0;
    if (!beyond && Dimension_Text_Fits(L * f.paper, label, small, kDimensionH)) {
        if (rows && !Row_Free(vertical, line, middle - half, middle + half, 0, blank, true)) {
            Dimension_In_Free_Row(f, x0, y0, x1, y1, label, small);
            return;
        }
        RowTexts.push_back(RowText{vertical, line, middle - half, middle + half, 0, true});
        Draw_OLI_Dimension_Line(x0, y0, x1, y1, kDimensionH, side);
        return;
    }
    if (side == 0) {
        // Right of the girder (the stiffeners' chain) a run of short dimensions steps towards the
        // girder row by row while there is room; the writer's two staggered rows stand too close
        // for two texts side by side on a figure drawn small ("106" running into "106").
        if (!Dimension_In_Free_Row(f, x0, y0, x1, y1, label, small, !rows))
            Draw_OLI_Dimension(x0, y0, x1, y1, kDimensionH, label, small, 1e30, 0);
        return;
    }
    // Page cm per print unit at the least share; the text in page cm.  The label is set by its
    // centre with the tenths after it in reading order, which may face either end: its centre
    // stands so far out that neither the label nor the tenths reach back over the end.
    const double share = f.paper / f.k, size = Dimension_Text_Size(kDimensionH);
    const double w = Dimension_Text_Width(label, small, size), lw = Dimension_Text_Width(label, nullptr, size);
    const double reach = std::max(kEndMarkReach, clear * f.k);
    const double along = L * f.k / 2 + reach + (kDimensionTextGapShare * size + w - lw / 2) / share;
    // The text beyond the start (towards < 0) or the end: below the window's top (the layout
    // makes room for a figure reaching beyond its other edges, not for one reaching into the text
    // above it), and clear of the texts set before on the line's text side.
    enum { kPlaced, kAboveWindow, kOverText };
    auto place = [&](int towards) {
        const double sign = towards < 0 ? -1.0 : 1.0;
        const double far = (along / f.k + half) / L * sign;
        if ((y0 + y1) / 2 + (y1 - y0) * far < std::min(f.y0, f.y1)) return kAboveWindow;
        const double centre = middle + toward * sign * along / f.k, reach = Text_Reach(f, 2.0 * kDimensionH * 0.8);
        return Row_Free(vertical, line, centre - half, centre + half, 0, blank) &&
                       Flat_Texts_Clear(line - reach, line + reach, centre - half, centre + half)
                   ? kPlaced
                   : kOverText;
    };
    if (vertical) {
        const int here = place(side);
        if (here != kPlaced) {
            // A text that only reaches above the window stays there on a line right of the web,
            // where a free row would step onto the girder.  Beside the web on the left a free row
            // takes it: beyond the other end it would stand over the next dimensions of the chain,
            // across their strokes.
            if (!rows && place(-side) == kPlaced) side = -side;
            else if (rows || here == kOverText) {
                // Right of the girder a free row is taken while it keeps clear of the girder;
                // else the text stands beyond its end on the line's far side, where that is
                // clear (a box's flange thickness between the flange chain's texts above and
                // the stiffeners' first distance below).
                if (rows) Dimension_In_Free_Row(f, x0, y0, x1, y1, label, small);
                else if (!Dimension_In_Free_Row(f, x0, y0, x1, y1, label, small, true) &&
                         !Beyond_End_On_Far_Side(f, x0, y0, x1, y1, side, label, small))
                    Dimension_In_Free_Row(f, x0, y0, x1, y1, label, small);
                return;
            }
        }
    }
    const double centre = middle + toward * (side < 0 ? -1.0 : 1.0) * along / f.k;
    RowTexts.push_back(RowText{vertical, line, centre - half, centre + half, 0, false});
    if (!vertical) {
        const double reach = Text_Reach(f, 2.0 * kDimensionH * 0.8);
        FlatTexts.push_back(FlatText{centre - half, centre + half, line - reach, line + reach});
    }
    Draw_OLI_Dimension_Text_At(x0, y0, x1, y1, kDimensionH, label, small, side < 0 ? -along : along,
                               2.0 * kDimensionH * 0.8);
}

// A number in a colour row, then black again.
void Number(double x, double y, int vertical, int horizontal, int colour, int number) {
    Set_Plot_Colour(static_cast<unsigned>(colour));
    Write_OLI_Text_Aligned(x, y, vertical, horizontal, "%d", number);
    Set_Plot_Colour(DETAIL_BLACK);
}

// The dimensions of a flange's chain of effective widths from the right, each with its side code;
// none where the flange has no stiffeners or no ineffective zone.
std::vector<ChainPart> Zone_Parts(const DetailFrame& f, int index) {
    std::vector<ChainPart> parts;
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const DrawingStiffenerGroup& group = m.groups[index];
    double positions[DRAWING_STIFFENER_SLOTS];
    const int n = Get_Detail_Stiffener_Positions(group, positions);
    if (n <= 0 || !Has_Detail_Zone_Wider(f, index, 0.1)) return parts;
    const double b_f = index == DRAWING_GROUP_TOP ? g.b_fo : g.b_fu, tw = g.t_w;
    const double x_r = f.origin_x + b_f / 2, x_l = f.origin_x - b_f / 2;
    const double k = g.type == PROFILE_RHS ? g.r2_o : 0.0;
    const double c = Chain_Stiffener_Width(group, tw);
    const double* widths = m.ineffective[index][0];
    const double* centres = m.ineffective[index][1];
    for (int j = 0; j <= n; ++j) {
        const double w = widths[j], z = centres[j];
        if (w <= 0.1) continue;
        const double start = x_r - z + w / 2, end = x_r - z - w / 2;
        if (j == 0) parts.push_back({x_r - k - tw, start, -2});
        else parts.push_back({x_r - tw - positions[j - 1] - c / 2, start, 0});
        parts.push_back({start, end, 0});
        if (j == n) parts.push_back({end, x_l + tw + k, 2});
        else parts.push_back({end, x_r - tw - positions[j] + c / 2, 0});
    }
    return parts;
}

// The staggered row (1, 2, ...) of each part's text that does not fit between its strokes, 0 for
// one that fits or goes beyond an end (side code -2 or 2): each in the first row where it keeps a
// blank clear of the texts set there before, judged as Dimension sets them.
std::vector<int> Zone_Text_Rows(const DetailFrame& f, const std::vector<ChainPart>& parts) {
    std::vector<int> rows(parts.size(), 0);
    if (f.paper <= 1e-12 || f.k <= 1e-12) return rows;
    struct Placed {
        double from, to;
        int row;
    };
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double L = std::fabs(parts[i].x1 - parts[i].x0);
        if (parts[i].side != 0 || L < 0.05) continue;
        char label[64], small[32];
        Format_Dimension_Line_Texts(L, label, sizeof label, small, sizeof small);
        if (Dimension_Text_Fits(L * f.paper, label, small, kDimensionH)) continue;
        double half = 0.0, blank = 0.0;
        Text_Stretch(f, label, small, &half, &blank);
        const double middle = (parts[i].x0 + parts[i].x1) / 2;
        int row = 1;
        for (bool free = false; !free;) {
            free = true;
            for (const Placed& p : placed)
                if (p.row == row && middle + half + blank > p.from && middle - half - blank < p.to) free = false;
            if (!free) ++row;
        }
        placed.push_back({middle - half, middle + half, row});
        rows[i] = row;
    }
    return rows;
}

// The chains above (top) or below (bottom) a flange of a rectangular hollow or box girder:
// effective widths, stiffener positions and the flange width, counted outward from the girder.
void Draw_Flange_Chains(const DetailFrame& f, int index) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const DrawingStiffenerGroup& group = m.groups[index];
    const bool top = index == DRAWING_GROUP_TOP;
    const double dir = top ? -1.0 : 1.0, e0 = top ? 0.0 : f.H, row = f.row_pitch * f.s;
    // The row of effective widths has its texts on the side towards the top of the page: above a
    // top flange towards the rows beyond, below a bottom flange towards the flange.
    const double zone_gap = f.zone_gap[top ? 0 : 1] * f.s;
    const double b_f = top ? g.b_fo : g.b_fu, tw = g.t_w;
    const double x_r = f.origin_x + b_f / 2, x_l = f.origin_x - b_f / 2;
    const double face = top ? f.y_g + g.t_fo : f.y_g + g.h;
    double positions[DRAWING_STIFFENER_SLOTS];
    const int n = Get_Detail_Stiffener_Positions(group, positions);
    const bool zones = n > 0 && Has_Detail_Zone_Wider(f, index, 0.1);
    double out = 0.0;  // the last row's distance from the figure's edge
    if (zones) {  // effective widths between the ineffective zones
        out = top ? row : zone_gap;
        const double y = e0 + dir * out;
        const std::vector<ChainPart> parts = Zone_Parts(f, index);
        const std::vector<int> text_rows = Zone_Text_Rows(f, parts);
        for (std::size_t i = 0; i < parts.size(); ++i)
            Dimension(f, parts[i].x0, y, parts[i].x1, y, parts[i].side, 0.0, text_rows[i]);
        if (top) out += zone_gap - row;
    }
    if (n > 0) {  // stiffener positions with the panel and stiffener numbers
        out += row;
        const double y = e0 + dir * out;
        const int panel_v = top ? 0 : 2, stiffener_v = top ? 2 : 0;
        double x = x_r - tw;
        for (int j = 0; j < n; ++j) {
            const double d = group.distances[j];
            Dimension(f, x, y, x - d, y, j == 0 ? -2 : 0);
            x -= d;
            if (f.plot) {
                Number(x + d / 2, face - dir * 0.1 * f.s, panel_v, 4, DETAIL_GREEN, group.numbers[j]);
                Number(x, face + dir * 0.1 * f.s, stiffener_v, 4, DETAIL_BROWN, group.numbers[j]);
            }
        }
        Dimension(f, x, y, x_l + tw, y, 2);
        Dimension(f, x_r, y, x_r - tw, y, -2);
        Dimension(f, x_l + tw, y, x_l, y, 2);
        if (f.plot) Number((x + x_l + tw) / 2, face - dir * 0.1 * f.s, panel_v, 4, DETAIL_GREEN, group.numbers[n]);
    }
    const double y = e0 + dir * (out + row);  // the flange width
    Dimension(f, x_r, y, x_l, y, 0);
    if (g.type == PROFILE_BOX) {
        const double overhang = top ? g.b_ueo : g.b_ueu;
        Dimension(f, x_r + overhang, y, x_r, y, -2);
        Dimension(f, x_l, y, x_l - overhang, y, 2);
    }
}

// The chain of the web stiffeners on the right with the flange thicknesses and the height.
void Draw_Web_Chain_Right(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const DrawingStiffenerGroup& group = m.groups[DRAWING_GROUP_WEB];
    const double x1 = f.W + f.dl * f.s, top = f.y_g + g.t_fo, bottom = f.y_g + g.h - g.t_fu;
    const int n = Get_Drawing_Stiffener_Count(&group);
    if (n > 0) {
        const DetailWebLines web = Get_Detail_Web_Lines(f);
        const double tan_a = std::tan(web.alpha);
        const double x_t = web.right - web.t_h / 2 - 0.02 * f.s;
        auto at = [&](double y) { return x_t + (y - top) * tan_a; };  // beside the (inclined) web
        const bool numbers = f.plot && m.show_numbers;
        double y = top;
        for (int j = 0; j < n; ++j) {
            const double d = group.distances[j];
            Dimension(f, x1, y, x1, y + d, j == 0 ? -2 : 0);
            y += d;
            if (numbers) {
                Number(at(y - d / 2), y - d / 2, 4, 1, DETAIL_GREEN, group.numbers[j]);
                if (g.type == PROFILE_BOX)
                    Number(at(y) + web.t_h / 2 + 0.02 * f.s, y, 4, 3, DETAIL_BROWN, group.numbers[j]);
                else
                    Number(at(y), y, 4, 1, DETAIL_BROWN, group.numbers[j]);
            }
        }
        Dimension(f, x1, y, x1, bottom, 2);
        if (numbers) Number(at((y + bottom) / 2), (y + bottom) / 2, 4, 1, DETAIL_GREEN, group.numbers[n]);
    }
    if (g.type != PROFILE_FLAT_BAR) {
        // The flanges' thicknesses: a text wider than its flange goes beyond the girder's face,
        // above the top flange and below the bottom one.
        Dimension(f, x1, f.y_g, x1, top, -2);
        Dimension(f, x1, bottom, x1, f.y_g + g.h, 2);
    }
    // the height beyond, as far out as a text of the chain needs at the least share
    const double x_h = x1 + std::max(0.6, Get_Detail_Row_Pitch(f)) * f.s;
    Dimension(f, x_h, f.y_g, x_h, f.y_g + g.h, 0);
}

// The chains of the web on the left: effective widths, the clear web height, or for a box with
// web stiffeners the chain of the stiffener edges.
void Draw_Web_Chain_Left(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const DrawingStiffenerGroup& group = m.groups[DRAWING_GROUP_WEB];
    double positions[DRAWING_STIFFENER_SLOTS];
    const int n = Get_Detail_Stiffener_Positions(group, positions);
    const bool zones = Has_Detail_Zone_Wider(f, DRAWING_GROUP_WEB, 0.1);
    const double x_L = zones || n == 0 ? -0.4 * f.s : 0.0;
    const double k = g.type == PROFILE_RHS ? g.r2_o : 0.0;
    const double c = Chain_Stiffener_Width(group, g.t_w);
    const double top = f.y_g + g.t_fo, bottom = f.y_g + g.h - g.t_fu;
    if (zones) {
        const double* widths = m.ineffective[DRAWING_GROUP_WEB][0];
        const double* centres = m.ineffective[DRAWING_GROUP_WEB][1];
        for (int j = 0; j <= n; ++j) {
            const double w = widths[j];
            if (w <= 0.1) continue;
            const double start = f.y_g + centres[j] - w / 2, end = f.y_g + centres[j] + w / 2;
            if (j == 0) Dimension(f, x_L, top + k, x_L, start, -2);
            else Dimension(f, x_L, top + positions[j - 1] + c / 2, x_L, start, 0);
            Dimension(f, x_L, start, x_L, end, 0);
            if (j == n) Dimension(f, x_L, end, x_L, bottom - k, 2);
            else Dimension(f, x_L, end, x_L, top + positions[j] - c / 2, 0);
        }
    }
    // The clear web height (or a box's chain of stiffener edges) stands a row further out;
    // beside the effective widths at least so far that a text 8 heights off their line (its base
    // line 0.375 of 2.1 heights nearer, its digits 0.75 of the least lettering beyond) keeps 0.05
    // cm clear of it on the page at the least share, and the texts of the outer chain 0.05 cm
    // clear of a text in their farthest free row: the box of such a text is its font's, up to a
    // whole size above its base line (the digits' 0.75 and the font's ascent above them), and
    // an outer text's box reaches back over its own line by a quarter of the size (its
    // descent), so that the row's text takes 1.25 of the least lettering beyond its base line.
    double row = f.dl;
    if (zones && f.paper > 1e-12) {
        const double share = f.paper / f.k, size = Dimension_Text_Size(kDimensionH), base = 0.375 * 2.1 * kDimensionH;
        row = std::max(row, 8.0 * kDimensionH - base + (0.75 * size + 0.05) / share);
        const double far = Farthest_Row_Text(f, x_L);
        if (far > 0.0) row = std::max(row, far - base + (1.25 * size + 0.05) / share);
    }
    const double x = x_L - row * f.s;
    if (g.type != PROFILE_BOX || n == 0) {
        if (g.type != PROFILE_FLAT_BAR) Dimension(f, x, top + k, x, bottom - k, 2);
        return;
    }
    // Box with web stiffeners: edges of the stiffeners, numbered beside the left web.
    const DetailWebLines web = Get_Detail_Web_Lines(f);
    const double tan_a = std::tan(web.alpha);
    auto at = [&](double offset, double y) { return web.left + offset + (top - y) * tan_a; };
    double y = top;
    for (int j = 0; j < n; ++j) {
        const double upper = top + positions[j] - c / 2, lower = upper + c;
        Dimension(f, x, y, x, upper, j == 0 ? -2 : 0);
        Dimension(f, x, upper, x, lower, 0);
        if (f.plot) {
            Number(at(f.n, (y + upper) / 2), (y + upper) / 2, 4, 3, DETAIL_GREEN, group.numbers[j]);
            Number(at(f.n - 0.2 * f.s, top + positions[j]), top + positions[j], 4, 1, DETAIL_BROWN, group.numbers[j]);
        }
        y = lower;
    }
    Dimension(f, x, y, x, bottom, 2);
    if (f.plot) Number(at(f.n, (y + bottom) / 2), (y + bottom) / 2, 4, 3, DETAIL_GREEN, group.numbers[n]);
}

// The vertical dimension at x from y0 to y1 (mm) beside the web: its text is moved along the line
// off the web stiffeners whose outline its text's band across the line meets (their widest part
// 0.05 cm clear on the page at the least share, 0.02 cm where that leaves no place), to the
// nearest place within the dimension in steps of a quarter of the least lettering.  Where none
// is clear the line moves just past the outline of a stiffener it meets (in a box to either
// side, inside the webs; else to the right, short of the chains beside the girder); where no
// line finds a place, the text stands beyond the dimension's far end if that is clear; else on a
// line stepped further right, short of the chain beside the girder; where the text does not fit,
// or nothing is clear, as Dimension sets it.  A trapezoid stiffener counts as wide as it is
// where the text's band crosses it, its legs closing from the foot to the far flange.
void Dimension_Clear_Of_Stiffeners(const DetailFrame& f, double x, double y0, double y1) {
    const DrawingStiffenerGroup& group = f.model->groups[DRAWING_GROUP_WEB];
    const double L = std::fabs(y1 - y0);
    char label[64], small[32];
    Format_Dimension_Line_Texts(L, label, sizeof label, small, sizeof small);
    const int n = Get_Drawing_Stiffener_Count(&group);
    if (f.paper <= 1e-12 || !Dimension_Text_Fits(L * f.paper, label, small, kDimensionH)) {
        Dimension(f, x, y0, x, y1, -2);
        return;
    }
    double positions[DRAWING_STIFFENER_SLOTS];
    Get_Detail_Stiffener_Positions(group, positions);
    const ProfileRecord& g = f.model->girder;
    const double top = f.y_g + g.t_fo, c = Chain_Stiffener_Width(group, g.t_w);
    double clear = 0.05 / f.paper;  // 0.02 cm where no place keeps 0.05 cm
    // along the line each stiffener's widest part either way of its position (a T's or an
    // angle's flange, which the line crosses where it stands that far from the web)
    const double reach = std::max(c / 2, Calc_Stiffener_Outline_Reach(&group.profile, g.t_w));
    const double size = Dimension_Text_Size(kDimensionH);
    // Half the text along the line (mm): the label by its centre, the tenths after it either way.
    const double half = (Dimension_Text_Width(label, small, size) - Dimension_Text_Width(label, nullptr, size) / 2) / f.paper;
    const double low = std::min(y0, y1), high = std::max(y0, y1), middle = (y0 + y1) / 2;
    // Across the line the text stands left of it, as far as a text over its line reaches.
    const double band = Text_Reach(f, 2.0 * kDimensionH * 0.8);
    // What each stiffener covers across the web (mm) at its position, as Draw_Web_Group draws
    // it: from the web's face out by its width, on the faces of its side (a box's on the inner
    // faces of both webs), the webs' inclination taken at the stiffener's height.
    const DetailWebLines web = Get_Detail_Web_Lines(f);
    const double tan_a = std::tan(web.alpha), width = Get_Detail_Stiffener_Width(group.profile);
    const bool right = group.side == 0 || group.side == 2, left = group.side == 1 || group.side == 2;
    struct Span {
        double from, to;
        bool outward;  // the stiffener stands out to the right of its web face (at `from`)
    };
    std::vector<std::vector<Span>> spans(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        const double y = top + positions[j];
        const double xl = web.left + (top - y) * tan_a, xr = web.right + (y - top) * tan_a;
        if (right || g.type == PROFILE_BOX) spans[j].push_back({xl + web.t_h / 2, xl + web.t_h / 2 + width, true});
        if (left && g.type != PROFILE_BOX) spans[j].push_back({xl - web.t_h / 2 - width, xl - web.t_h / 2, false});
        if (g.type == PROFILE_BOX) spans[j].push_back({xr - web.t_h / 2 - width, xr - web.t_h / 2, false});
    }
    // How far along the line a stiffener reaches either way of its position within the text's
    // band: its widest part, but for a trapezoid whose legs close from the foot on the plate to
    // the far flange, its width at the band's nearest distance u from the plate (b_fu at the
    // foot, b_fo at the far flange, the foot's weld strip c at least at the plate), with the
    // turn of a stiffener square to an inclined web (its width times sin alpha) added.
    const ProfileRecord& rib = group.profile;
    auto reach_within = [&](double u) {
        if (rib.type != PROFILE_TRAPEZOID || rib.b_fo > rib.b_fu || width <= 1e-9) return reach;
        const double foot = std::max(c, rib.b_fu) / 2, share = std::clamp(u / width, 0.0, 1.0);
        return std::min(reach, foot + (rib.b_fo / 2 - foot) * share + width * std::fabs(std::sin(web.alpha)));
    };
    // The reach of stiffener j within the band of a text left of the line; -1 where the band
    // meets none of its outlines.
    auto crossing_reach = [&](int j, double line) {
        double most = -1.0;
        for (const Span& s : spans[j])
            if (line + clear > s.from && line - band - clear < s.to)
                most = std::max(most, reach_within(s.outward ? line - band - clear - s.from : s.to - line - clear));
        return most;
    };
    // A box's flange stiffeners hang down from its flange across the line: the text keeps as
    // clear of them as of a web stiffener ("288.7" beside a flat under the flange).  Under a
    // flange the text keeps clear of its inner face wherever it stands, at its middle too: a
    // rolled I's centroid lies so close under the flange that a text drawn small reaches up over
    // its face.
    auto depth = [&](int index) {
        const DrawingStiffenerGroup& flange = f.model->groups[index];
        const bool drawn = g.type == PROFILE_RHS || g.type == PROFILE_BOX;  // as Draw_Detail_Stiffener_Chains
        return drawn && Get_Drawing_Stiffener_Count(&flange) > 0 ? flange.profile.h : 0.0;
    };
    const double upper_face = top + depth(DRAWING_GROUP_TOP), lower_face = f.y_g + g.h - g.t_fu - depth(DRAWING_GROUP_BOTTOM);
    auto free_at = [&](double line, double centre, bool within = true) {
        if (within && (centre - half < low || centre + half > high)) return false;
        // the text's band left of the line under a flange
        auto under = [&](double b) { return line - band < f.origin_x + b / 2 && line > f.origin_x - b / 2; };
        if (under(g.b_fo) && centre - half < upper_face + clear) return false;
        if (under(g.b_fu) && centre + half > lower_face - clear) return false;
        for (int j = 0; j < n; ++j) {
            const double p = top + positions[j], e = crossing_reach(j, line);
            if (e >= 0.0 && centre + half > p - e - clear && centre - half < p + e + clear) return false;
        }
        return true;
    };
    // The lines tried: at x, then just past the outlines it meets, nearest first: to the right
    // of each, or in a box to the left of it too; inside a box's webs, else short of the chains
    // right of the girder.
    std::vector<double> lines;
    for (const std::vector<Span>& each : spans)
        for (const Span& s : each) {
            if (s.to + band + 2 * clear > x) lines.push_back(s.to + band + 2 * clear);
            if (g.type == PROFILE_BOX && s.from - 2 * clear < x) lines.push_back(s.from - 2 * clear);
        }
    std::sort(lines.begin(), lines.end(), [&](double a, double b) { return std::fabs(a - x) < std::fabs(b - x); });
    lines.insert(lines.begin(), x);
    const double step = 0.25 * size / f.paper, chains = f.W + 0.5 * f.dl * f.s;
    // a box's webs at the top and the foot of the dimension: the text clear inside them
    const double inner_left = web.left + web.t_h / 2 + std::fabs(y1 - y0) * std::fabs(tan_a) + band + clear;
    const double inner_right = web.right - web.t_h / 2 - std::fabs(y1 - y0) * std::fabs(tan_a) - clear;
    auto place_on = [&](const std::vector<double>& tried, double limit) {
        for (const double least : {0.05, 0.02}) {
            clear = least / f.paper;
            for (double line : tried) {
                if (line != x && line > limit) continue;
                if (line != x && g.type == PROFILE_BOX && (line < inner_left || line > inner_right)) continue;
                for (int k = 0; k <= 400; ++k) {
                    for (int sign : {1, -1}) {
                        const double centre = middle + sign * k * step;
                        if (!free_at(line, centre)) continue;
                        if (k == 0) Dimension(f, line, y0, line, y1, -2);
                        else Draw_OLI_Dimension_Text_At(line, y0, line, y1, kDimensionH, label, small,
                                                        (centre - middle) * (y1 > y0 ? 1.0 : -1.0) * f.k,
                                                        2.0 * kDimensionH * 0.8);
                        return true;
                    }
                    if (k * step > L) break;
                }
            }
        }
        return false;
    };
    if (place_on(lines, chains)) return;
    // No place on any line: the text beyond the dimension's far end (below the centroid), clear
    // of its end mark, where it meets no stiffener's outline and no flange's face.
    clear = 0.05 / f.paper;
    const double beyond = high + kEndMarkReach / f.k + clear + half;
    if (free_at(x, beyond, false)) {
        Draw_OLI_Dimension_Text_At(x, y0, x, y1, kDimensionH, label, small,
                                   (beyond - middle) * (y1 > y0 ? 1.0 : -1.0) * f.k, 2.0 * kDimensionH * 0.8);
        return;
    }
    // Nor there: lines stepped to the right of x by a quarter of the least lettering, between
    // the stiffeners' outlines where they narrow away from the web (trapezoids closing towards
    // their far flange leave room there that they do not leave nearer the web), as far as the
    // line and its end marks keep 0.05 cm clear of the texts of the chain beside the girder on
    // its text side (their middle 0.16 off it, or the writer's staggered rows where a text of
    // the chain does not fit between its strokes).
    const double x_chain = f.W + f.dl * f.s;
    bool staggered = false;
    double y = 0.0;
    for (int j = 0; j <= n; ++j) {
        const double d = j < n ? group.distances[j] : g.h - g.t_fo - g.t_fu - y;
        char part[64], part_small[32];
        Format_Dimension_Line_Texts(d, part, sizeof part, part_small, sizeof part_small);
        if (d >= 0.05 && !Dimension_Text_Fits(d * f.paper, part, part_small, kDimensionH)) staggered = true;
        y += d;
    }
    const double chain_texts = Text_Reach(f, 2.0 * kDimensionH * (staggered ? 2.8 : 0.8));
    const double limit = x_chain - chain_texts - kEndMarkReach / f.k - 0.05 / f.paper;
    std::vector<double> stepped;
    // (none along a flange's edge, where the line would stand over the edge's outline)
    const double edge_clear = kEndMarkReach / f.k + 0.05 / f.paper;
    auto on_edge = [&](double line) {
        return std::fabs(line - (f.origin_x + g.b_fo / 2)) < edge_clear ||
               std::fabs(line - (f.origin_x + g.b_fu / 2)) < edge_clear;
    };
    for (double line = x + step; line <= limit; line += step)
        if (!on_edge(line)) stepped.push_back(line);
    if (place_on(stepped, limit)) return;
    Dimension(f, x, y0, x, y1, -2);
}

void Draw_Flange_Widths(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const double row = f.db * f.s;
    if (Is_Profile_Type_of_Family(PROFILE_I, g.type)) {
        Dimension(f, f.origin_x + g.b_fo / 2, -row, f.origin_x - g.b_fo / 2, -row, -2);
        if (std::fabs(g.b_fo - g.b_fu) > 0.1) {
            const double y = f.H + row + (m.load_at_bottom == 0 ? 0.5 * row : 0.0);
            Dimension(f, f.origin_x + g.b_fu / 2, y, f.origin_x - g.b_fu / 2, y, -2);
        }
    } else if (g.type == PROFILE_FLAT_BAR) {
        const double y = f.H - 0.4 * f.s;
        Dimension(f, f.origin_x + g.t_w / 2, y, f.origin_x - g.t_w / 2, y, -2);
    }
}

// Triangle or quadrilateral of the diagram filled in a colour row.
void Fill_Part(int colour, int count, double* xs, double* ys) {
    Set_Plot_Colour(static_cast<unsigned>(colour));
    Fill_OLI_Polygon(count, xs, ys);
    Set_Plot_Colour(DETAIL_BLACK);
}

}  // namespace

double Get_Detail_Staggered_Across(const DetailFrame& f, int row) {
    // A text over its line stands by its middle 0.16 off it, its base line 0.375 of the 0.21
    // asked nearer, its box 0.75 of its size above the base line and 0.2 below; its size is
    // held up to the least lettering on the page.  Each row steps a box and 0.05 page cm out.
    const double staggered = 2.0 * kDimensionH * 2.8, fitting = 2.0 * kDimensionH * 0.8;
    if (f.paper <= 1e-12 || f.k <= 1e-12) return staggered + (row - 1) * staggered;
    const double share = f.paper / f.k;
    const double size = std::max(2.1 * kDimensionH, Dimension_Text_Size(kDimensionH) / share);
    const double step = 0.95 * size + 0.05 / share;
    return std::max(staggered, fitting + step) + std::max(row - 1, 0) * step;
}

namespace {

// How far beyond its line (print cm) a text set by its middle `across` off it reaches, and
// 0.05 page cm and an end mark's reach beyond that: the least room between the line and the
// next one on its texts' side.
double Room_For_Text(const DetailFrame& f, double across) {
    if (f.paper <= 1e-12 || f.k <= 1e-12) return 0.0;
    const double share = f.paper / f.k;
    const double size = std::max(2.1 * kDimensionH, Dimension_Text_Size(kDimensionH) / share);
    return across - 0.375 * 2.1 * kDimensionH + 0.75 * size + 0.05 / share + kEndMarkReach;
}

}  // namespace

double Get_Detail_Zone_Gap(const DetailFrame& f, int index) {
    const std::vector<int> rows = Zone_Text_Rows(f, Zone_Parts(f, index));
    const int most = rows.empty() ? 0 : *std::max_element(rows.begin(), rows.end());
    return Room_For_Text(f, most > 0 ? Get_Detail_Staggered_Across(f, most) : 2.0 * kDimensionH * 0.8);
}

double Get_Detail_Row_Pitch(const DetailFrame& f) { return Room_For_Text(f, 2.0 * kDimensionH * 0.8); }

void Draw_Detail_Stiffener_Chains(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    if (!m.show_labels) return;
    RowTexts.clear();
    FlatTexts.clear();
    Set_Plot_Colour(DETAIL_BLACK);
    const int type = m.girder.type;
    if (type == PROFILE_RHS || type == PROFILE_BOX) {
        Draw_Flange_Chains(f, DRAWING_GROUP_TOP);
        Draw_Flange_Chains(f, DRAWING_GROUP_BOTTOM);
    }
    Draw_Web_Chain_Right(f);
    Draw_Web_Chain_Left(f);
    Draw_Flange_Widths(f);
}

// True when a web stiffener stands beside the web's right face (right) or left face at the
// height y (mm), its outline along the web and the least lettering at the least share around it;
// false for a hollow girder.
bool Stiffener_Beside_Web_At(const DetailFrame& f, double y, bool right) {
    const DrawingStiffenerGroup& group = f.model->groups[DRAWING_GROUP_WEB];
    const ProfileRecord& g = f.model->girder;
    const int n = Get_Drawing_Stiffener_Count(&group);
    // (a box's stiffeners stand on its webs, away from the axis the shift is measured from)
    const bool on_face = right ? group.side == 0 || group.side == 2 : group.side == 1 || group.side == 2;
    if (n == 0 || !on_face || g.type == PROFILE_BOX || g.type == PROFILE_RHS) return false;
    double positions[DRAWING_STIFFENER_SLOTS];
    Get_Detail_Stiffener_Positions(group, positions);
    const double reach = std::max(Chain_Stiffener_Width(group, g.t_w) / 2, Calc_Stiffener_Outline_Reach(&group.profile, g.t_w));
    const double around = f.paper > 1e-12 ? Dimension_Text_Size(kDimensionH) / f.paper : 0.3 / f.k;
    for (int j = 0; j < n; ++j)
        if (std::fabs(f.y_g + g.t_fo + positions[j] - y) < reach + around) return true;
    return false;
}

void Draw_Detail_Centroid(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const bool cross = !(std::fabs(f.dy - f.origin_x) <= 0.001 && std::fabs(f.dz - f.y_g) <= 0.001);
    if (cross) {
        Set_Plot_Colour(DETAIL_GREEN);
        Draw_OLI_Axis_Cross(f.origin_x + f.dy, f.y_g + f.dz, "zs", "ys", 0.6, kPi / 2);
        Set_Plot_Colour(DETAIL_BLACK);
    }
    if (!m.show_labels) return;
    Set_Plot_Colour(DETAIL_BLACK);
    if (cross) {
        const double y = f.y_g + f.dz - f.dl * f.s;
        // The shift ends on the web's axis.  Its text stands between the strokes where it fits
        // in the part clear of the web (centred there, off the web's face); else beside the web,
        // on the face away from the centroid (where the stiffeners that shift it do not stand).
        bool shift_beyond = false;  // the shift's text beside the web
        if (std::fabs(f.dy) > 0.001) {
            const double x0 = f.dy > 0 ? f.origin_x + f.dy : f.origin_x, x1 = f.dy > 0 ? f.origin_x : f.origin_x + f.dy;
            char label[64], small[32];
            Format_Dimension_Line_Texts(std::fabs(f.dy), label, sizeof label, small, sizeof small);
            const double part = std::fabs(f.dy) - g.t_w / 2;
            const bool fits = f.paper > 1e-12 && Dimension_Text_Fits(std::fabs(f.dy) * f.paper, label, small, kDimensionH);
            shift_beyond = !(fits && part > 0.0 && Dimension_Text_Fits(part * f.paper, label, small, kDimensionH));
            if (!shift_beyond)
                // the line runs to the left: along it the clear part's middle lies a quarter web
                // towards the centroid's end (dy < 0) or towards its start (dy > 0)
                Draw_OLI_Dimension_Text_At(x0, y, x1, y, kDimensionH, label, small,
                                           (f.dy < 0 ? 1.0 : -1.0) * g.t_w / 4 * f.k, 2.0 * kDimensionH * 0.8);
            else if (!Stiffener_Beside_Web_At(f, y, f.dy < 0))
                Dimension(f, x0, y, x1, y, f.dy > 0 ? 2 : -2, g.t_w / 2, 0, fits);
            else if (Stiffener_Beside_Web_At(f, y, f.dy > 0)) {
                // stiffeners on both faces there: the shift's line moves up or down the web, a
                // quarter of the least lettering at a time, to the nearest height where its text
                // beside the web's other face stands clear of them (else it stays)
                const double step = 0.25 * (f.paper > 1e-12 ? Dimension_Text_Size(kDimensionH) / f.paper : 0.3 / f.k);
                const double top = f.y_g + g.t_fo, bottom = f.y_g + g.h - g.t_fu;
                double at = y;
                for (int k = 1; k <= 200 && at == y; ++k)
                    for (double sign : {-1.0, 1.0}) {
                        const double there = y + sign * k * step;
                        if (there > top && there < bottom && !Stiffener_Beside_Web_At(f, there, f.dy < 0)) {
                            at = there;
                            break;
                        }
                    }
                Dimension(f, x0, at, x1, at, f.dy > 0 ? 2 : -2, g.t_w / 2, 0, fits);
            } else {
                // a stiffener stands beside the web's other face there and none on the centroid's
                // side: the text goes beyond the centroid's end of the shift instead
                Dimension(f, x0, y, x1, y, f.dy > 0 ? -2 : 2, 0.0, 0, fits);
                shift_beyond = false;
            }
        }
        if (std::fabs(f.dz) > 0.001) {
            double x = std::max(f.origin_x + g.t_w / 2, f.origin_x + f.dy) + f.dl * f.s;
            // A shift to the left too short for its text beside the web sets the text beyond the
            // web's right face (Dimension, side -2): the centroid depth's line keeps 0.05 cm clear of its far
            // end, which stands the end mark's reach (or half the web) and a tenth of the
            // lettering beyond the web's axis, and then twice the text's width less the label's
            // (the label centred so that the tenths reach back over the end on neither side).
            char label[64], small[32];
            Format_Dimension_Line_Texts(-f.dy, label, sizeof label, small, sizeof small);
            if (f.dy < -0.001 && f.paper > 1e-12 && shift_beyond) {
                const double size = Dimension_Text_Size(kDimensionH);
                const double w = Dimension_Text_Width(label, small, size), lw = Dimension_Text_Width(label, nullptr, size);
                const double reach = std::max(kEndMarkReach, g.t_w / 2 * f.k) / f.k;
                const double far = f.origin_x + reach + (kDimensionTextGapShare * size + 2 * w - lw) / f.paper;
                x = std::max(x, far + 0.05 / f.paper);
            }
            Dimension_Clear_Of_Stiffeners(f, x, f.y_g, f.y_g + f.dz);
        }
    }
    if (g.source == PROFILE_ROLLED && Is_Profile_Type_of_Family(PROFILE_I, g.type)) {
        char name[PROFILE_NAME_SIZE];
        std::memcpy(name, g.name, sizeof name);
        name[sizeof name - 1] = '\0';
        Trim_Blanks(name);
        if (f.load_flag)
            Write_OLI_Text_Aligned(f.origin_x + g.b_fu / 2, f.y_g + g.h + f.n, 0, 1, "%s", name);
        else
            Write_OLI_Text_Aligned(f.origin_x + g.b_fu / 2 + f.n, f.y_g + g.h, 2, 3, "%s", name);
    }
}

void Draw_Detail_Stress_Diagram(const DetailFrame& f) {
    if (!f.stress_diagram) return;
    const double top = f.top_value, bottom = f.bottom_value, h = f.model->girder.h, n = f.n;
    const double x0 = f.W + f.aL * f.dl * f.s;
    // Model mm per stress unit: the range takes one and a half rows, equal values one row.
    const bool differ = std::fabs(bottom - top) > 0.001;
    const double q = differ ? 3 * f.s * (f.dl / 2) / std::fabs(bottom - top) : f.s * f.dl / std::fabs(top);
    const double xz = x0 + std::max(top, bottom) * q;
    const double xt = xz - top * q, xb = xz - bottom * q;
    // The width (mm) of a text of the figure's lettering (0.3 print cm) at the least share the
    // layout draws it at, held up to the least lettering there; em the text's advance in ems.
    const double letter = Get_Detail_Lettering(f);
    // A value stands on the free side of its ordinate, right of the diagram's parts at its level:
    // beside the zero line where its part reaches left of it, beyond the ordinate's end where it
    // reaches right (left of the zero line stand the girder's height and the flanges'
    // thicknesses); where it would then reach beyond the window, left of the zero line as before.
    auto value = [&](double ordinate_end, double y, int vertical, double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0lf", v);
        const double width = Dimension_Text_Width(text, nullptr, letter);
        const double x = std::max(xz, ordinate_end) + n;
        if (ordinate_end <= xz + 0.001 || x + width <= f.x1) Write_OLI_Text_Aligned(x, y, vertical, 3, "%s", text);
        else Write_OLI_Text_Aligned(xz - n, y, vertical, 1, "%s", text);
    };
    Set_OLI_Hatch_Pattern(32);
    if (top >= -0.001 && bottom >= -0.001) {
        double xs[4] = {xz, xt, xb, xz}, ys[4] = {0.0, 0.0, h, h};
        Fill_Part(DETAIL_LOAD_RED, 4, xs, ys);
        Write_OLI_Text_Aligned(xz + n, 0.0, 0, 3, "%.0lf", top);
        if (differ) Write_OLI_Text_Aligned(xz + n, h, 2, 3, "%.0lf", bottom);
    } else {
        // One sign at the top, the other at the bottom: two triangles meeting at the zero line.
        const double y0 = std::fabs(top) / std::fabs(bottom - top) * h;
        double ux[3] = {xz, xt, xz}, uy[3] = {0.0, 0.0, y0};
        double lx[3] = {xz, xb, xz}, ly[3] = {y0, h, h};
        const bool compression_on_top = top < -0.001;
        Fill_Part(compression_on_top ? DETAIL_STIFFENER_BLUE : DETAIL_LOAD_RED, 3, ux, uy);
        Fill_Part(compression_on_top ? DETAIL_LOAD_RED : DETAIL_STIFFENER_BLUE, 3, lx, ly);
        value(xt, 0.0, 0, top);
        value(xb, h, 2, bottom);
    }
    Plot_Coloured_Line(xz, 0.0, xt, 0.0, DETAIL_BLACK, 1);
    Plot_Coloured_Line(xt, 0.0, xb, h, DETAIL_BLACK, 1);
    Plot_Coloured_Line(xb, h, xz, h, DETAIL_BLACK, 1);
    Plot_Coloured_Line(xz, 0.0, xz, h, DETAIL_BLACK, 2);
    // The caption names the stress drawn and its unit; it stands above the diagram from its left
    // end, its base line three paper mm above the top, so that its subscript keeps clear of the
    // value written below the top beside the zero line (also where a shrunk figure holds its
    // texts at their least height), and at least so far that the subscript (0.2 of the size
    // below the base line, its box 0.2 of its 0.7 further) stays 0.05 page cm above the top of
    // the zero line at the least share.  Where it would reach beyond the window's right edge
    // (into the margin, the figure filling the column), it ends there: "σ" with "x,Ed" at 0.7 of
    // the size and " [N/mm²]" are 6.69 ems of DejaVu Sans as the layout sets them, taken as 6.7.
    Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 7 %d\n", 4);
    const double caption = 6.7 * letter, left = std::min({xz, xt, xb});
    const double base = -std::max(3 * n, 0.34 * letter + (f.paper > 1e-12 ? 0.05 / f.paper : 0.0));
    if (left + caption <= f.x1) Write_OLI_Text_Aligned(left, base, 2, 3, "%s", "╠╬\\x,Ed╬r [N/mm²]"_cp);
    else Write_OLI_Text_Aligned(f.x1, base, 2, 1, "%s", "╠╬\\x,Ed╬r [N/mm²]"_cp);
}

void Draw_Detail_Notch_Points(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    if (m.notch_count < 1 || !Is_Profile_Type_of_Family(PROFILE_I, g.type)) return;
    if (m.show_notch_axes) {
        Set_Plot_Colour(DETAIL_GREEN);
        Draw_OLI_Axis_Cross(f.origin_x, f.y_g, "zf", "yf", 0.6, kPi / 2);
    }
    Set_OLI_Hatch_Pattern(64);
    Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 7 %d\n", 10);
    Set_Plot_Colour(DETAIL_STIFFENER_BLUE);
    const int count = std::min(m.notch_count, static_cast<int>(DRAWING_NOTCH_POINT_SLOTS));
    // Points at one place (a rolled profile without tip radii puts 2 and 3 at the flange's edge)
    // get one mark and one label that names them all: "2, 3".
    auto same_place = [&m](int a, int b) {
        const DrawingNotchPoint &p = m.notch_points[a - 1], &q = m.notch_points[b - 1];
        return q.number >= 0 && std::fabs(p.y - q.y) < 0.01 && std::fabs(p.z - q.z) < 0.01;
    };
    for (int k = 1; k <= count; ++k) {
        const DrawingNotchPoint& point = m.notch_points[k - 1];
        if (point.number < 0) continue;
        bool named = false;
        for (int j = 1; j < k && !named; ++j) named = same_place(k, j);
        if (named) continue;
        std::string label = std::to_string(k);
        for (int j = k + 1; j <= count; ++j)
            if (same_place(k, j)) label += ", " + std::to_string(j);
        const double x = f.origin_x - point.y, y = f.y_g + point.z;
        Fill_OLI_Circle(x, y, f.n);
        Draw_OLI_Arc(x, y, f.n, 0.0, 360.0);
        const bool right = x > f.origin_x + 0.001;
        const int vertical = y <= f.y_g + 0.001 + g.z_s ? 2 : 0;
        Write_OLI_Text_Aligned(right ? x + f.small : x - f.small, y, vertical, right ? 3 : 1, "%s", label.c_str());
    }
}
