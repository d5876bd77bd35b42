// Figures of the print list on pages: the window of a "#SHOWGRAFIC" block set at its scale (or
// smaller, when it is wider than the column or taller than the page), its captions, and its
// commands (docs/graphic-commands.md) turned into lines, fills and texts.
//
// The drawing state of a figure (colour, line weight and type, fill pattern, text height and
// angle) starts fresh with each figure; commands 30/52 save it on a stack of at most 64 copies
// and 31/53 take the last copy back.  Commands this layout has no use for are passed over.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "print_renderer/oli_layout_engine.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::size_t kStateStackMax = 64;
constexpr double kLeastScale = 0.6;          // smallest share of its size a figure is drawn at
constexpr double kLeastTextCm = OLI_LEAST_FIGURE_TEXT_CM;
constexpr double kScriptGap = OLI_SCRIPT_GAP_SHARE;  // of the text size, before a superscript
// How far below its middle the writer sets a dimension's line, in the size asked for its text: 0.8
// times twice the dimension's height under a text of 2.1 heights.
constexpr double kDimensionLineOffset = 1.6 / 2.1;
// A point label that finds no clear place within six rings of a quarter of its height around
// its point goes further out, up to kLeaderRings rings, on a leader of kLeaderWidthCm that
// stops kLeaderGapCm short of the label's box.
constexpr int kLeaderRings = 16;
constexpr double kLeaderGapCm = 0.03;
constexpr double kLeaderWidthCm = 0.01;
// A label's box is drawn in by this share of its size where lines are counted, so that it may
// touch the edge it stands beside.
constexpr double kLabelInset = 0.02;

struct DrawState {
    unsigned colour = 0x000000;
    double line_width = 0.02;
    std::vector<double> dashes;
    int pattern = 64;
    double text_height = 0.3;
    double text_angle = 0.0;  // degrees
};

struct FigureMap {
    double x0, x1, y0, y1;   // window
    double left, top;        // page place of the window's (x0, y1) corner
    double width, height;    // on the page
    double scale;            // page cm per print unit
    double shrink;           // share of the size asked for that a figure in print units is drawn at

    double X(double x) const { return left + (x - x0) / (x1 - x0) * width; }
    double Y(double y) const { return top + (y1 - y) / (y1 - y0) * height; }
};

// The last text set in a figure: where its base line starts and ends on the page, its direction
// and size, and the size it was asked for (before the least legible size held it up).
struct PlacedText {
    bool valid = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double angle = 0, size = 0, asked = 0;
    int page = -1;                   // its items on the page: [first, end)
    std::size_t first = 0, end = 0;
};

// The count of items on the current page.
std::size_t Items_So_Far(const OliLayoutEngine& e) {
    if (e.out == nullptr || e.page < 0 || static_cast<std::size_t>(e.page) >= e.out->pages.size()) return 0;
    return e.out->pages[static_cast<std::size_t>(e.page)].items.size();
}

// The whole units of a dimension and its raised tenths copy as the one number they print,
// "67" with "3" raised as "67.3" (the tenths then copy as nothing), and metres with a raised
// half centimetre, "1.25" with "5", as "1.255".
void Copy_As_One_Number(OliLayoutEngine& e, const PlacedText& base, std::size_t tenths) {
    if (base.page != e.page || base.first >= base.end || Items_So_Far(e) <= tenths) return;
    std::vector<OliPageItem>& items = e.out->pages[static_cast<std::size_t>(e.page)].items;
    if (tenths != base.end || tenths >= items.size()) return;
    // digits (a sign and one decimal point where the whole number may have them)
    auto number = [](const std::string& t, bool whole, bool* point) {
        std::size_t i = whole && !t.empty() && t[0] == '-' ? 1 : 0, digits = 0;
        *point = false;
        for (; i < t.size(); ++i) {
            if (t[i] >= '0' && t[i] <= '9') ++digits;
            else if (whole && t[i] == '.' && !*point && digits > 0) *point = true;
            else return false;
        }
        return digits > 0 && t.back() != '.';
    };
    std::string whole;
    for (std::size_t i = base.first; i < base.end; ++i) whole += items[i].text;
    bool point = false, small_point = false;
    if (!number(whole, true, &point) || !number(items[tenths].text, false, &small_point)) return;
    for (std::size_t i = base.first; i <= tenths; ++i) {
        items[i].has_actual = true;
        items[i].actual.clear();
    }
    items[base.first].actual = whole + (point ? "" : ".") + items[tenths].text;
}

// A figure text at a point: anchor 200 + 1 / 2 / 4 (left, centre, right) + 0 / 8 / 24 (top,
// middle, base line), + 256 turned by a quarter; the state's angle turns it further.  A smaller
// text whose point lies on the text set just before it, at its angle, is that text's superscript
// (the tenths of a dimension, placed where the text would end at the size asked for): it follows
// the text's end, raised and at the script size, also where the text was set larger than asked.
void Place_Text(OliLayoutEngine& e, const FigureMap& m, const DrawState& s, double x, double y, int anchor,
                const std::string& given, PlacedText* last) {
    if (given.empty()) return;
    std::string text = given;
    const std::string scale_head = "Ma\xE1stab 1:";  // "Maßstab 1:" in code page 850
    double asked_scale = 0.0;
    if (m.shrink < 0.999 && text.compare(0, scale_head.size(), scale_head) == 0 &&
        std::sscanf(text.c_str() + scale_head.size(), "%lf", &asked_scale) == 1 && asked_scale > 0.0) {
        // A figure drawn smaller than asked names the scale it is drawn at.
        char used[64];
        std::snprintf(used, sizeof used, "%.1f", asked_scale / m.shrink);
        text = scale_head + used;
    }
    int code = anchor >= 200 ? anchor - 200 : 1 + 24;
    double angle = s.text_angle * kPi / 180.0;
    if (code >= 256) {
        code -= 256;
        angle += kPi / 2;
    }
    const int horizontal = code & 7, vertical = code - horizontal;
    const double asked = s.text_height * m.scale;
    double size = std::clamp(asked, kLeastTextCm, 5.0);
    const double ux = std::cos(angle), uy = -std::sin(angle), nx = std::sin(angle), ny = std::cos(angle);
    if (last->valid && std::fabs(last->angle - angle) < 1e-6 && asked < 0.9 * last->asked && anchor < 200) {
        // Along the last text from its start, and across it downwards from its base line.
        const double qx = m.X(x) - last->x0, qy = m.Y(y) - last->y0;
        const double along = qx * ux + qy * uy, across = qx * nx + qy * ny;
        const double length = (last->x1 - last->x0) * ux + (last->y1 - last->y0) * uy;
        if (along > -1e-9 && along < length + 0.5 * last->size && across < 0.3 * last->size && across > -last->size) {
            OliTextStyle style{};
            style.script = 1;
            style.colour = s.colour;
            const double gap = kScriptGap * last->size;
            const double shift = Oli_Script_Shift(last->size, style);
            const std::size_t tenths = Items_So_Far(e);
            Oli_Add_Text(e, OLI_ROLE_FIGURE, last->x1 + ux * gap + nx * shift, last->y1 + uy * gap + ny * shift, 0,
                         last->size, style, text, angle);
            Copy_As_One_Number(e, *last, tenths);
            last->valid = false;
            return;
        }
    }
    OliFont font{0, size, size, size * 0.55};
    std::vector<OliMarkupPiece> pieces = Split_Oli_Markup(text.data(), text.size());
    double total = 0;
    for (const OliMarkupPiece& p : pieces)
        if (p.kind == OLI_PIECE_TEXT) total += Oli_Piece_Width(e, font, p.style, p.text);
    double dx = horizontal == 2 ? -total / 2 : horizontal == 4 ? -total : 0.0;
    double dy = vertical == 0 ? 0.75 * size : vertical == 8 ? 0.375 * size : vertical == 16 ? -0.2 * size : 0.0;
    if (vertical == 8 && size > asked) {
        // A text set by its middle and held up to the least lettering grows away from the line
        // it stands over (a dimension's text over its dimension line, whose middle the writer
        // places 0.8 of the asked size off the line): its base line stays where the asked size
        // sets it, unless it would then stand further out of the figure's window (into the
        // text above the figure) than set by its middle.
        auto out = [&](double d) {  // how far the text's box stands out of the window
            double most = 0.0;
            for (double a : {0.0, total})
                for (double b : {0.2 * size, -0.75 * size}) {
                    const double qx = m.X(x) + ux * (dx + a) + nx * (d + b), qy = m.Y(y) + uy * (dx + a) + ny * (d + b);
                    most = std::max({most, m.left - qx, qx - (m.left + m.width), m.top - qy, qy - (m.top + m.height)});
                }
            return most;
        };
        const double kept = 0.375 * asked;
        if (out(kept) <= out(dy) + 1e-9) dy = kept;
        // Never onto the line itself, though: the text's box (0.1 em below its base line) stays
        // clear of it, standing out of the window instead where the window leaves no room.
        else dy = std::min(dy, std::max(kept, kDimensionLineOffset * asked - 0.1 * size - 0.005));
    }
    // Along the text (u) and across it downwards (n) on the page, whose y runs down.
    double px = m.X(x) + ux * dx + nx * dy, py = m.Y(y) + uy * dx + ny * dy;
    *last = PlacedText{true, px, py, px, py, angle, size, asked};
    last->page = e.page;
    last->first = Items_So_Far(e);
    for (const OliMarkupPiece& p : pieces) {
        if (p.kind != OLI_PIECE_TEXT) continue;
        double shift = Oli_Script_Shift(size, p.style);
        OliTextStyle style = p.style;
        if (style.colour == 0) style.colour = s.colour;
        Oli_Add_Text(e, OLI_ROLE_FIGURE, px + nx * shift, py + ny * shift, 0, size, style, p.text, angle);
        double w = Oli_Piece_Width(e, font, p.style, p.text);
        px += ux * w;
        py += uy * w;
    }
    last->x1 = px, last->y1 = py;
    last->end = Items_So_Far(e);
}

// A point label of a figure: its text items on the page and the point it belongs to.
struct Label {
    std::size_t first, end;
    double x, y;
};

// True when the segment from (x0, y0) to (x1, y1) passes through the box (Liang-Barsky clipping).
bool Segment_Meets_Box(double x0, double y0, double x1, double y1, double left, double top, double right, double bottom) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(p[i]) < 1e-12) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// True when the segments from (ax, ay) to (bx, by) and from (cx, cy) to (dx, dy) cross or touch.
bool Segments_Cross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    auto turn = [](double px, double py, double qx, double qy, double rx, double ry) {
        const double t = (qx - px) * (ry - py) - (qy - py) * (rx - px);
        return t > 1e-12 ? 1 : t < -1e-12 ? -1 : 0;
    };
    auto within = [](double p, double q, double r) { return std::min(p, q) - 1e-12 <= r && r <= std::max(p, q) + 1e-12; };
    const int d1 = turn(cx, cy, dx, dy, ax, ay), d2 = turn(cx, cy, dx, dy, bx, by);
    const int d3 = turn(ax, ay, bx, by, cx, cy), d4 = turn(ax, ay, bx, by, dx, dy);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    if (d1 == 0 && within(cx, dx, ax) && within(cy, dy, ay)) return true;
    if (d2 == 0 && within(cx, dx, bx) && within(cy, dy, by)) return true;
    if (d3 == 0 && within(ax, bx, cx) && within(ay, by, cy)) return true;
    return d4 == 0 && within(ax, bx, dx) && within(ay, by, dy);
}

// True when the filled triangle (x, y pairs) is an arrow's head: a line of the figure from item
// first on (the arrow's shaft) starts or ends at the middle of one of its sides.
bool Is_Arrow_Head(const std::vector<OliPageItem>& items, std::size_t first, const std::vector<double>& p) {
    if (p.size() != 6) return false;
    const double near = 0.01;  // cm: the writer's coordinates carry 6 decimals of print units
    for (int k = 0; k < 3; ++k) {
        const int j = (k + 1) % 3;
        const double mx = (p[2 * k] + p[2 * j]) / 2, my = (p[2 * k + 1] + p[2 * j + 1]) / 2;
        for (std::size_t i = first; i < items.size(); ++i) {
            const OliPageItem& it = items[i];
            if (it.kind != OLI_ITEM_LINE) continue;
            if (std::hypot(it.x - mx, it.y - my) < near || std::hypot(it.x1 - mx, it.y1 - my) < near) return true;
        }
    }
    return false;
}

// True when the triangle (x, y pairs) meets the box: a side runs through it, or it lies inside.
bool Triangle_Meets_Box(const std::vector<double>& p, double left, double top, double right, double bottom) {
    for (int k = 0; k < 3; ++k) {
        const int j = (k + 1) % 3;
        if (Segment_Meets_Box(p[2 * k], p[2 * k + 1], p[2 * j], p[2 * j + 1], left, top, right, bottom)) return true;
    }
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    double side[3];
    for (int k = 0; k < 3; ++k) {
        const int j = (k + 1) % 3;
        side[k] = (p[2 * j] - p[2 * k]) * (cy - p[2 * k + 1]) - (p[2 * j + 1] - p[2 * k + 1]) * (cx - p[2 * k]);
    }
    return (side[0] > 0 && side[1] > 0 && side[2] > 0) || (side[0] < 0 && side[1] < 0 && side[2] < 0);
}

// Moves point labels that cover lines or arrow heads of their figure, or run into its other
// texts, to the side of their point where they cover the fewest (above or below, right or left,
// level; further off where all near places cover one; where none near is clear, further out
// on a leader from its point), staying inside the column and inside the figure's height (above
// it stands the text before the figure); a label that covers nothing stays where the figure put
// it.
void Move_Labels_Off_Lines(OliLayoutEngine& e, const std::vector<Label>& labels, std::size_t figure_first,
                           double column_left, double column_right, double figure_top, double figure_bottom) {
    std::vector<OliPageItem>& items = e.out->pages[static_cast<std::size_t>(e.page)].items;
    // The box of a text item on the page (left, top, right, bottom): its advance along the base
    // line, 0.75 em up and 0.2 em down, turned with the text.
    auto text_box = [&](const OliPageItem& it, double b[4]) {
        OliFont font{0, it.size, it.size, 0.55 * it.size};
        const double w = Oli_Piece_Width(e, font, Oli_Plain_Style(), it.text);
        const double ux = std::cos(it.angle), uy = -std::sin(it.angle), nx = uy, ny = -ux;  // nx, ny: up
        const double up = 0.75 * it.size, down = 0.2 * it.size;
        const double xs[4] = {it.x - nx * down, it.x + nx * up, it.x + ux * w - nx * down, it.x + ux * w + nx * up};
        const double ys[4] = {it.y - ny * down, it.y + ny * up, it.y + uy * w - ny * down, it.y + uy * w + ny * up};
        b[0] = *std::min_element(xs, xs + 4), b[2] = *std::max_element(xs, xs + 4);
        b[1] = *std::min_element(ys, ys + 4), b[3] = *std::max_element(ys, ys + 4);
    };
    // The gap inside a merged label of coinciding points ("12, 13"): the advance of ", " in its
    // size; 0 for a text that holds none.
    auto inner_gap = [&](const OliPageItem& it) {
        if (it.text.find(", ") == std::string::npos) return 0.0;
        OliFont font{0, it.size, it.size, 0.55 * it.size};
        return Oli_Piece_Width(e, font, Oli_Plain_Style(), ", ");
    };
    // The advance of a blank in the size.
    auto blank = [&](double size) {
        OliFont font{0, size, size, 0.55 * size};
        return Oli_Piece_Width(e, font, Oli_Plain_Style(), " ");
    };
    // The arrow heads of the figure (a wheel's load on its flange): a label under one is unreadable.
    std::vector<std::size_t> heads;
    for (std::size_t i = figure_first; i < items.size(); ++i)
        if (items[i].kind == OLI_ITEM_FILL && Is_Arrow_Head(items, figure_first, items[i].points)) heads.push_back(i);
    // The lines and arrow heads a box meets, and the figure's other texts it covers or runs into
    // (a text less than a blank apart along the line reads as one with it: "50" just before "25"
    // reads "5025", "11" and "37" of two points "11 37"); a text or an arrow head counts as much
    // as two lines, since a number set over another is unreadable.  A merged label keeps further
    // off: a neighbour no further from it than the gap inside it reads as one more of its points
    // ("12, 13 27"), so both keep the gap and a fifth more apart.  The box asked about is the
    // label's drawn in by a fiftieth of its size, so that it may touch a line; that distance is
    // given back for the texts, whose blank apart counts from the label's full box (a throat
    // "a6" and a notch number 0.093 cm apart, a blank of 0.095 cm, read "a6 34").
    const Label* moving = nullptr;
    double moving_gap = 0.0, moving_size = 0.0;
    auto crossings = [&](double left, double top, double right, double bottom) {
        int n = 0;
        for (std::size_t i = figure_first; i < items.size(); ++i) {
            const OliPageItem& it = items[i];
            if (it.kind == OLI_ITEM_LINE && Segment_Meets_Box(it.x, it.y, it.x1, it.y1, left, top, right, bottom)) ++n;
            if (it.kind != OLI_ITEM_TEXT || moving == nullptr || (i >= moving->first && i < moving->end)) continue;
            if (it.text.find_first_not_of(' ') == std::string::npos) continue;
            double b[4];
            text_box(it, b);
            const double gap = std::max(moving_gap, inner_gap(it));
            const double reach = std::max(blank(std::max(it.size, moving_size)), gap > 0.0 ? gap + 0.2 * it.size : 0.0) +
                                 kLabelInset * moving_size;
            if (b[0] - reach < right && left < b[2] + reach && b[1] < bottom && top < b[3]) n += 2;
        }
        for (std::size_t i : heads)
            if (Triangle_Meets_Box(items[i].points, left, top, right, bottom)) n += 2;
        return n;
    };
    // A leader of the label from (x0, y0) to (x1, y1): whether it runs through a text of the
    // figure other than the label's own; and how many lines and arrow heads it crosses.
    auto leader_meets_text = [&](const Label& own, double x0, double y0, double x1, double y1) {
        for (std::size_t i = figure_first; i < items.size(); ++i) {
            const OliPageItem& it = items[i];
            if (it.kind != OLI_ITEM_TEXT || (i >= own.first && i < own.end)) continue;
            if (it.text.find_first_not_of(' ') == std::string::npos) continue;
            double b[4];
            text_box(it, b);
            if (Segment_Meets_Box(x0, y0, x1, y1, b[0], b[1], b[2], b[3])) return true;
        }
        return false;
    };
    auto lines_met = [&](double x0, double y0, double x1, double y1) {
        int n = 0;
        for (std::size_t i = figure_first; i < items.size(); ++i) {
            const OliPageItem& it = items[i];
            if (it.kind == OLI_ITEM_LINE && Segments_Cross(x0, y0, x1, y1, it.x, it.y, it.x1, it.y1)) ++n;
        }
        for (std::size_t i : heads) {
            const std::vector<double>& p = items[i].points;
            for (int k = 0; k < 3; ++k)
                if (Segments_Cross(x0, y0, x1, y1, p[2 * k], p[2 * k + 1], p[2 * ((k + 1) % 3)], p[2 * ((k + 1) % 3) + 1])) {
                    n += 2;
                    break;
                }
        }
        return n;
    };
    for (const Label& l : labels) {
        moving = &l;
        if (l.end <= l.first || l.end > items.size()) continue;
        moving_gap = 0.0;
        for (std::size_t i = l.first; i < l.end; ++i) moving_gap = std::max(moving_gap, inner_gap(items[i]));
        double left = items[l.first].x, right = left, size = 0.0;
        const double baseline = items[l.first].y;
        for (std::size_t i = l.first; i < l.end; ++i) {
            const OliPageItem& it = items[i];
            OliFont font{0, it.size, it.size, 0.55 * it.size};
            right = std::max(right, it.x + Oli_Piece_Width(e, font, Oli_Plain_Style(), it.text));
            size = std::max(size, it.size);
        }
        moving_size = size;
        const double w = right - left, up = 0.75 * size, down = 0.2 * size, shrink = kLabelInset * size;
        int best = crossings(left + shrink, baseline - up + shrink, right - shrink, baseline + down - shrink);
        if (best == 0) continue;
        // A quarter of its height off the point; where every such place still covers a line (a
        // point on a thin part between two edges), places further off in rings of a quarter
        // more across or up and down (up to eight: a stiffener welded on all round beside a point at
        // its cut-out leaves the near rings crossed), the nearest place that covers fewest first.
        const double gap = 0.25 * size;
        // The places of one ring, in their order: below, above and level with the point, each
        // right then left of it, within the column and the figure; visit(x, baseline) each.
        auto ring_places = [&](int ring, const auto& visit) {
            for (int v = 0; v < 3; ++v)
                for (int ky = 1; ky <= (v == 2 ? 1 : ring); ++ky)
                    for (int kx = 1; kx <= ring; ++kx) {
                        if (std::max(kx, v == 2 ? kx : ky) != ring) continue;
                        const double b = v == 0 ? l.y - ky * gap - down : v == 1 ? l.y + ky * gap + up : l.y + 0.5 * (up - down);
                        for (int side = 0; side < 2; ++side) {
                            const double x = side == 0 ? l.x + kx * gap : l.x - kx * gap - w;
                            if (x < column_left || x + w > column_right) continue;
                            if (b - up < figure_top - 1e-9 || b + down > figure_bottom + 1e-9) continue;
                            visit(x, b);
                        }
                    }
        };
        double dx = 0.0, dy = 0.0;
        for (int ring = 1; ring <= 8 && best > 0; ++ring)
            ring_places(ring, [&](double x, double b) {
                const int n = crossings(x + shrink, b - up + shrink, x + w - shrink, b + down - shrink);
                if (n < best) {
                    best = n;
                    dx = x - left;
                    dy = b - baseline;
                }
            });
        if (best > 0 && l.end - l.first == 1) {
            // Nothing near is clear (a point in a crowded corner: the root of a web between its
            // welds, the cope beside it and the bolts): a label of one piece (a point's number or
            // name; a caption set in pieces, with its indices, has no point to lead to) goes on
            // further out, to the nearest ring up to kLeaderRings that holds a place covering
            // nothing, and a leader runs from its point to it.  The leader meets no text; of the
            // clear places of that ring, the one whose leader crosses fewest lines (an arrow's
            // head as two), then the shortest, is taken.  Where there is none, the label keeps its
            // best near place.
            bool found = false;
            int fewest = 0;
            double shortest = 0.0, fx = 0.0, fy = 0.0, ex = 0.0, ey = 0.0;
            for (int ring = 7; ring <= kLeaderRings && !found; ++ring)
                ring_places(ring, [&](double x, double b) {
                    if (crossings(x + shrink, b - up + shrink, x + w - shrink, b + down - shrink) != 0) return;
                    // From the point to the nearest point of the label's box, a gap short of it.
                    const double qx = std::clamp(l.x, x, x + w), qy = std::clamp(l.y, b - up, b + down);
                    const double length = std::hypot(qx - l.x, qy - l.y);
                    if (length <= kLeaderGapCm) return;
                    const double tx = qx - (qx - l.x) / length * kLeaderGapCm;
                    const double ty = qy - (qy - l.y) / length * kLeaderGapCm;
                    if (leader_meets_text(l, l.x, l.y, tx, ty)) return;
                    const int crossed = lines_met(l.x, l.y, tx, ty);
                    if (found && (crossed > fewest || (crossed == fewest && length >= shortest))) return;
                    found = true, fewest = crossed, shortest = length;
                    fx = x, fy = b, ex = tx, ey = ty;
                });
            if (found) {
                dx = fx - left;
                dy = fy - baseline;
                Oli_Add_Line(e, OLI_ROLE_FIGURE, l.x, l.y, ex, ey, kLeaderWidthCm, items[l.first].colour, {});
            }
        }
        for (std::size_t i = l.first; i < l.end; ++i) {
            items[i].x += dx;
            items[i].y += dy;
        }
    }
}

// The name a picture is shown by: the file name of its path (an embedded picture carries only
// its extension, which is shown as it is).
std::string Picture_Name(const std::string& reference) {
    const std::size_t slash = reference.find_last_of("\\/");
    return slash == std::string::npos ? reference : reference.substr(slash + 1);
}

void Fill_Polygon(OliLayoutEngine& e, const FigureMap& m, const DrawState& s, const std::vector<double>& xy) {
    std::vector<double> points;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        points.push_back(m.X(xy[i]));
        points.push_back(m.Y(xy[i + 1]));
    }
    Oli_Add_Fill(e, OLI_ROLE_FIGURE, points, Oli_Pattern_Colour(s.pattern, s.colour));
}

void Do_Command(OliLayoutEngine& e, const FigureMap& m, DrawState& s, std::vector<DrawState>& saved,
                std::vector<Label>& labels, PlacedText& last, const OliFigureCommand& c) {
    const std::vector<double>& n = c.numbers;
    switch (c.code) {
        case 1:
            if (n.size() >= 4)
                Oli_Add_Line(e, OLI_ROLE_FIGURE, m.X(n[0]), m.Y(n[1]), m.X(n[2]), m.Y(n[3]), s.line_width, s.colour,
                             s.dashes);
            break;
        case 2:
        case 3:
            if (n.size() >= 2) Place_Text(e, m, s, n[0], n[1], 1 + 24, c.text, &last);
            break;
        case 9:
        case 10:
            if (n.size() >= 5) {
                const std::size_t first = e.out->pages[static_cast<std::size_t>(e.page)].items.size();
                const int anchor = static_cast<int>(std::clamp(n[4], 0.0, 1000.0));
                Place_Text(e, m, s, n[0], n[1], anchor, c.text, &last);
                // A point label (set beside its point, level) may be moved off the lines it covers,
                // and so may a level text set by its middle with command 9 (anchor 210: an axis's
                // name beside its arrow); texts that turn with the figure (command 10: dimension
                // texts, numbers set in their part) stay where they are.
                const int code = anchor >= 200 ? anchor - 200 : 0;
                if (code < 256 && ((code & 7) != 2 || (code == 2 + 8 && c.code == 9)) &&
                    std::fabs(std::fmod(s.text_angle, 360.0)) < 1e-9)
                    labels.push_back(Label{first, e.out->pages[static_cast<std::size_t>(e.page)].items.size(), m.X(n[0]),
                                           m.Y(n[1])});
            }
            break;
        case 6:
            if (!n.empty()) s.line_width = std::clamp(n[0], 0.01, 0.1);
            break;
        case 13:
            if (!n.empty() && n[0] > 0) s.text_height = std::min(n[0], 10.0);
            break;
        case 14:
            if (!n.empty()) s.text_angle = std::fmod(n[0], 360.0);
            break;
        case 18: {
            if (n.empty()) break;
            std::size_t count = static_cast<std::size_t>(std::clamp(n[0], 0.0, 1e6));
            count = std::min(count, (n.size() - 1) / 2);
            if (count >= 3) Fill_Polygon(e, m, s, std::vector<double>(n.begin() + 1, n.begin() + 1 + 2 * count));
            break;
        }
        case 20:
            if (!n.empty()) s.pattern = static_cast<int>(std::clamp(n[0], 0.0, 64.0));
            break;
        case 24:  // first x, second y, second x, first y
            if (n.size() >= 4) Fill_Polygon(e, m, s, {n[0], n[1], n[2], n[1], n[2], n[3], n[0], n[3]});
            break;
        case 30:
        case 52:
            if (saved.size() < kStateStackMax) saved.push_back(s);
            break;
        case 31:
        case 53:
            if (!saved.empty()) {
                s = saved.back();
                saved.pop_back();
            }
            break;
        case 38: {
            s.dashes.clear();
            std::size_t count = n.empty() ? 0 : static_cast<std::size_t>(std::clamp(n[0], 0.0, 16.0));
            if (count == 0 || n.size() < count + 1) break;
            for (std::size_t i = 1; i <= count; ++i) s.dashes.push_back(std::clamp(n[i], 0.0, 5.0) * m.scale);
            bool drawn = false;
            for (double d : s.dashes) drawn = drawn || d > 0.001;
            if (!drawn) s.dashes.clear();
            break;
        }
        case 50:
            if (n.size() >= 3) {
                auto c8 = [](double v) { return static_cast<unsigned>(std::clamp(v, 0.0, 255.0)); };
                s.colour = (c8(n[0]) << 16) | (c8(n[1]) << 8) | c8(n[2]);
            }
            break;
        case 75:  // a picture: this renderer loads none, so its grey frame with the picture's name
            if (n.size() >= 3) {
                double x = n[1], y = n[2], w = 2.5, h = 1.5;
                if (n.size() >= 6 && n[4] > 0 && n[5] > 0) {
                    w = n[4];
                    h = n[5];
                }
                DrawState grey = s;
                grey.colour = 0x808080;
                grey.line_width = 0.01;
                double corners[5][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
                for (int i = 0; i < 4; ++i)
                    Oli_Add_Line(e, OLI_ROLE_FIGURE, m.X(corners[i][0]), m.Y(corners[i][1]), m.X(corners[i + 1][0]),
                                 m.Y(corners[i + 1][1]), grey.line_width, grey.colour, {});
                grey.text_angle = 0.0;
                grey.text_height = std::min(0.25, std::fabs(h) / 2);
                Place_Text(e, m, grey, x + w / 2, y + h / 2, 210, Picture_Name(c.text), &last);
            }
            break;
        default:
            break;  // pens, text styles, figure values, caption style, pattern groups, symbols
    }
}

// The box (cm on the page) of the items of the page from first on: texts with their glyphs
// (0.72 em up and 0.25 em down from the base line, along their advance at any angle), lines and
// fills; left > right when there are none.
struct DrawnBox {
    double left = 1e9, right = -1e9, top = 1e9, bottom = 0.0;
};

DrawnBox Drawn_Box(const OliLayoutEngine& e, std::size_t first) {
    DrawnBox b;
    if (e.out == nullptr || static_cast<std::size_t>(e.page) >= e.out->pages.size()) return b;
    const std::vector<OliPageItem>& items = e.out->pages[static_cast<std::size_t>(e.page)].items;
    auto take = [&b](double x, double y) {
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
    };
    for (std::size_t i = first; i < items.size(); ++i) {
        const OliPageItem& it = items[i];
        if (it.kind == OLI_ITEM_LINE) {
            take(it.x, it.y), take(it.x1, it.y1);
        } else if (it.kind == OLI_ITEM_FILL) {
            for (std::size_t k = 1; k < it.points.size(); k += 2) take(it.points[k - 1], it.points[k]);
        } else if (it.kind == OLI_ITEM_TEXT) {
            const double length =
                e.metrics->text_width(e.metrics->context, it.face, it.size, it.text.data(), it.text.size(), it.symbols);
            const double ux = std::cos(it.angle), uy = -std::sin(it.angle);  // along the text
            const double nx = uy, ny = -ux;                                  // up its glyphs
            for (double along : {0.0, length})
                for (double up : {-0.25 * it.size, 0.72 * it.size})
                    take(it.x + ux * along + nx * up, it.y + uy * along + ny * up);
        }
    }
    return b;
}

// True for a window in print units (cm at scale 1).
bool Print_Units(const OliFigure& f) { return f.mode == -1 || f.mode == 1 || f.mode == 3; }

// The scale of a figure drawn in full: print units at 1, other windows fitted into 9 cm; never
// wider than the column or taller than nine tenths of the body.
double Full_Scale(const OliFigure& f, double width, double height, double column) {
    double scale = Print_Units(f) ? 1.0 : std::min(9.0 / width, 9.0 / height);
    const double body = OLI_BODY_BOTTOM_CM - OLI_BODY_TOP_CM;
    return std::min({scale, column / width, body * 0.9 / height});
}

// How far below its window a figure drawn at its top reaches at most: its lettering, held up to
// the least size, under the lowest line (a dimension under the bottom flange).  A figure ending
// further above the page's foot than this is not drawn on trial.
constexpr double kOverhangReach = 3.0;

// Draws the figure's commands into the window m on the engine's page from item first on, and
// moves its point labels off its lines; returns the box of what it drew.
DrawnBox Draw_Figure(OliLayoutEngine& e, const OliFigure& f, const FigureMap& m, std::size_t first) {
    DrawState s;
    std::vector<DrawState> saved;
    std::vector<Label> labels;
    PlacedText last;
    for (const OliFigureCommand& c : f.commands) Do_Command(e, m, s, saved, labels, last, c);
    if (!labels.empty())
        Move_Labels_Off_Lines(e, labels, first, OLI_TEXT_LEFT_CM, OLI_TEXT_LEFT_CM + OLI_TEXT_WIDTH_CM, m.top,
                              m.top + m.height);
    return Drawn_Box(e, first);
}

// How far what the figure draws at the scale reaches beyond the top and the foot of its window
// (0 or more each): drawn on trial on a page of its own, in the engine's column.
struct Reach {
    double above = 0.0, below = 0.0;
};
Reach Reach_Beyond_Window(const OliLayoutEngine& e, const OliFigure& f, double scale) {
    const double* w = f.window;
    const double width = std::fabs(w[1] - w[0]), height = std::fabs(w[3] - w[2]);
    OliLayout scratch;
    scratch.pages.resize(1);
    OliLayoutEngine t{};
    t.metrics = e.metrics;
    t.out = &scratch;
    t.page = 0;
    t.page_used.assign(1, false);
    t.margin_left = e.margin_left, t.margin_right = e.margin_right;
    t.symbols = e.symbols;
    const FigureMap m{w[0], w[1], w[2], w[3], Oli_Column_Left(t), OLI_BODY_TOP_CM, width * scale, height * scale, scale,
                      Print_Units(f) ? scale : 1.0};
    const DrawnBox drawn = Draw_Figure(t, f, m, 0);
    if (!(drawn.left < drawn.right)) return Reach{};
    return Reach{std::max(0.0, m.top - drawn.top), std::max(0.0, drawn.bottom - (m.top + m.height))};
}

double Overhang_Below(const OliLayoutEngine& e, const OliFigure& f, double scale) {
    return Reach_Beyond_Window(e, f, scale).below;
}

// How far a figure set at y moves down to keep what it draws above its window (a load's arrow
// and its name over the section) out of the line of the chapter heading just above it, and a
// tenth of a cm below that line.
double Clearance_Under_Heading(const OliLayoutEngine& e, const OliFigure& f, double scale) {
    constexpr double kBelowHeading = 0.1;
    if (!e.heading_foot_set || e.heading_foot.page != e.page || e.heading_foot.y < e.y - kOverhangReach) return 0.0;
    const double above = Reach_Beyond_Window(e, f, scale).above;
    return above > 0.0 ? std::max(0.0, e.heading_foot.y + kBelowHeading - (e.y - above)) : 0.0;
}

// How a figure met at y is set: its scale, and the height that it takes with its captions and
// what its lettering reaches below its window.
struct FigurePlan {
    double scale;
    double needed;
};

// A figure that does not fit the rest of the page is drawn smaller, down to kLeastScale of its
// size, before it moves to the next page; near the foot of a page the lettering below its
// window counts, so that its caption below stays on its page.
FigurePlan Plan_Figure(const OliLayoutEngine& e, const OliFigure& f, double width, double height) {
    const double full = Full_Scale(f, width, height, Oli_Column_Width(e));
    double scale = full;
    const double captions = f.captions[0].size() * Oli_Font_Of_Class(4, false).line_height +
                            f.captions[1].size() * Oli_Font_Of_Class(3, false).line_height;
    const double room = OLI_BODY_BOTTOM_CM - e.y - captions;
    if (height * scale > room && height * scale * kLeastScale <= room) scale = room / height;
    double overhang = 0.0;
    if (e.y > OLI_BODY_TOP_CM + 1e-6 && e.y + captions + height * scale + kOverhangReach > OLI_BODY_BOTTOM_CM) {
        overhang = Overhang_Below(e, f, scale);
        const double smaller = (room - overhang) / height;
        if (height * scale + overhang > room + 1e-6 && smaller >= full * kLeastScale && smaller < scale) {
            scale = smaller;
            overhang = Overhang_Below(e, f, scale);
        }
    }
    return FigurePlan{scale, Clearance_Under_Heading(e, f, scale) + captions + height * scale + overhang};
}

}  // namespace

bool Oli_Figure_Moves_On(const OliLayoutEngine& e, const OliFigure& f) {
    const double* w = f.window;
    const double width = std::fabs(w[1] - w[0]), height = std::fabs(w[3] - w[2]);
    if (!(width > 1e-9) || !(height > 1e-9) || !std::isfinite(width) || !std::isfinite(height)) return false;
    const FigurePlan plan = Plan_Figure(e, f, width, height);
    return e.y + plan.needed > OLI_BODY_BOTTOM_CM + 1e-6 && e.y > OLI_BODY_TOP_CM + 1e-6;
}

void Oli_Lay_Out_Figure(OliLayoutEngine& e, const OliFigure& f) {
    const double* w = f.window;
    const double width = std::fabs(w[1] - w[0]), height = std::fabs(w[3] - w[2]);
    if (!(width > 1e-9) || !(height > 1e-9) || !std::isfinite(width) || !std::isfinite(height)) return;
    FigurePlan plan = Plan_Figure(e, f, width, height);
    const int page_before = e.page;
    Oli_Need_Space(e, plan.needed);
    if (e.page != page_before) plan = Plan_Figure(e, f, width, height);
    const double scale = plan.scale;

    const OliFont above = Oli_Font_Of_Class(4, false), below = Oli_Font_Of_Class(3, false);
    Oli_Set_Flowing_Lines(e, f.captions[0], above, OLI_ROLE_CAPTION);
    if (e.y + height * scale > OLI_BODY_BOTTOM_CM + 1e-6) Oli_Next_Page(e);
    Oli_Advance(e, Clearance_Under_Heading(e, f, scale));

    const FigureMap m{w[0], w[1], w[2], w[3], Oli_Column_Left(e), e.y, width * scale, height * scale, scale,
                      Print_Units(f) ? scale : 1.0};
    const std::size_t first = e.out->pages[static_cast<std::size_t>(e.page)].items.size();
    // The figure reserves what it draws: its lettering keeps its least size when the drawing is
    // made smaller, so a dimension under the bottom flange may reach below the window.  What it
    // draws is occupied, so that no text set after it (also after a step back up) covers it.
    const DrawnBox drawn = Draw_Figure(e, f, m, first);
    Oli_Advance(e, std::max(height * scale, drawn.bottom - m.top));
    if (drawn.left < drawn.right) Oli_Occupy(e, drawn.left, drawn.right, m.top, std::max(drawn.bottom, m.top + 0.01));
    Oli_Set_Flowing_Lines(e, f.captions[1], below, OLI_ROLE_CAPTION);
}

double Oli_Figure_Least_Share(double width, double height) {
    if (!(width > 1e-9) || !(height > 1e-9) || !std::isfinite(width) || !std::isfinite(height)) return 1.0;
    OliFigure f{};
    f.mode = 1;
    return Full_Scale(f, width, height, OLI_TEXT_WIDTH_CM) * kLeastScale;
}

double Oli_Figure_Least_Height(const OliFigure& f) {
    const double* w = f.window;
    const double width = std::fabs(w[1] - w[0]), height = std::fabs(w[3] - w[2]);
    if (!(width > 1e-9) || !(height > 1e-9) || !std::isfinite(width) || !std::isfinite(height)) return 0.0;
    const double captions = f.captions[0].size() * Oli_Font_Of_Class(4, false).line_height;
    return captions + height * Full_Scale(f, width, height, OLI_TEXT_WIDTH_CM) * kLeastScale;
}
