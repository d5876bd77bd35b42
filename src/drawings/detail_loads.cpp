// Detail cross-section figure: what stands on or under the girder and the loads acting there -
// the crane rail with its clamps, welds, pad and bolts, or the member of a single load (a
// crossing load beam, a welded-on plate, a support), then the wheel loads or the single load as
// arrows with their labels.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/base.h"
#include "fasteners/fasteners.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "drawings/detail_figure_internal.h"
#include "drawings/print_bolt_figures.h"
#include "drawings/print_primitives.h"
#include "drawings/print_weld_symbols.h"
#include "drawings/stiff_bearing_length.h"

namespace {

const double kPi = 3.141592653589793;
const double kSqrt2 = 1.4142135623730951;

void Dimension(double x0, double y0, double x1, double y1, int side) {
    Draw_OLI_Dimension_Line(x0, y0, x1, y1, 0.1, side);
}

void Write_Line_Type(int count, const char* dashes) {
    Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 38 %d %s %d\n", count, dashes, 0);
}

void Draw_Clamps(const DetailFrame& f, double x_r) {
    const RailRecord& rail = f.model->rail;
    const double hf = f.h_foot, er = rail.bolt_edge_distance, y = f.y_g;
    const double xs[8] = {x_r, x_r, x_r - hf, x_r - hf, x_r + std::min(er, hf) / 2, x_r + std::min(er, hf) / 2,
                          x_r + 1.5 * er, x_r + 1.5 * er};
    const double ys[8] = {y, y - hf, y - hf, y - 1.5 * hf, y - 1.5 * hf, y - hf / 2, y - hf / 2, y};
    for (int side = 0; side < 2; ++side) {
        double px[8], py[8];
        for (int i = 0; i < 8; ++i) px[i] = side == 0 ? xs[i] : 2 * f.origin_x - xs[i], py[i] = ys[i];
        Draw_Print_Polygon(8, px, py, DETAIL_LIGHT_GREY, 26, 1, DETAIL_WELD_GREY);
    }
}

// The distances of the row below the rail's bolts, each drawn from its right end (x0 > x1) so
// that its text reads upright.  A text is judged on the page at the least share the layout draws
// the figure at, a tenth of its size clear of the lines: where it fits between its strokes and
// keeps clear of every line crossing the row (the web's faces, a rib's edges), it stands there as
// usual (level 0); otherwise it goes to a staggered row above the strokes (level 1, as a chain's
// short dimensions), centred over its distance or moved along by as little as keeps it clear of
// those lines and of the texts planned before it, or to a second staggered row above the first
// (level 2) where that one has no room; level -1 where none is found within twice its width (set
// as Draw_OLI_Dimension_Line sets it).
struct RowText {
    double x0, x1;       // the distance (mm)
    double centre = 0;   // of the label (mm)
    double left = 0, right = 0;  // the text along the row (mm)
    int level = -1;
};
constexpr double kRowH = 0.1;  // dimension height (print cm)

// The middles of the row's texts off its line (print cm) at share page cm per print cm: level 0
// as Draw_OLI_Dimension sets them (0.16); level 1 above the strokes (0.4 up), its box (0.1 of the
// least lettering below its base line, the base line 0.375 of the 0.21 asked nearer the line than
// its middle) 0.03 cm clear of them, at least 0.56 as a chain's first staggered row; level 2 its
// box (0.875 of the lettering up to a raised tenth's top) 0.05 cm clear of level 1's.
void Row_Levels(double share, double levels[3]) {
    const double size = Dimension_Text_Size(kRowH), nearer = 0.375 * 2.1 * kRowH;
    levels[0] = 2.0 * kRowH * 0.8;
    levels[1] = std::max(0.56, 4.0 * kRowH + nearer + (0.1 * size + 0.03) / share);
    levels[2] = levels[1] + (0.1 * size + 0.875 * size + 0.05) / share;
}

void Row_Texts(double x0, double x1, char* label, std::size_t label_size, char* small, std::size_t small_size) {
    Format_Dimension_Line_Texts(std::fabs(x0 - x1), label, label_size, small, small_size);
}

// A line crossing the row: the x it takes up there, from lo to hi (an inclined web's face over
// the row's depth; lo = hi for an upright line), mm.
struct RowLine {
    double lo, hi;
};

void Plan_Row_Text(const DetailFrame& f, const std::vector<RowLine>& lines, const std::vector<RowText>& planned,
                   RowText* t) {
    char label[64], small[32];
    Row_Texts(t->x0, t->x1, label, sizeof label, small, sizeof small);
    t->level = -1;
    if (f.paper <= 1e-12 || std::fabs(t->x0 - t->x1) * f.paper < 0.001) return;
    const double size = Dimension_Text_Size(kRowH), clear = kDimensionTextGapShare * size / f.paper;
    // The label by its centre, the tenths after it to the right (mm from the centre).
    const double lw = Dimension_Text_Width(label, nullptr, size) / f.paper;
    const double w = Dimension_Text_Width(label, small, size) / f.paper;
    const double middle = (t->x0 + t->x1) / 2, lo = std::min(t->x0, t->x1), hi = std::max(t->x0, t->x1);
    auto free_at = [&](double centre, int level) {
        const double left = centre - lw / 2 - clear, right = centre - lw / 2 + w + clear;
        for (const RowLine& x : lines)
            if (x.hi > left && x.lo < right) return false;
        if (level == 0 && (left < lo || right > hi)) return false;  // between its strokes
        for (const RowText& o : planned)
            if (o.level == level && o.right > left && o.left < right) return false;
        return true;
    };
    auto take = [&](double centre, int level) {
        t->centre = centre, t->left = centre - lw / 2, t->right = centre - lw / 2 + w, t->level = level;
    };
    if (free_at(middle, 0)) return take(middle, 0);
    const double step = 0.25 * size / f.paper;
    for (int level = 1; level <= 2; ++level)
        for (int k = 0; k * step <= 2 * w; ++k)
            for (int sign : {1, -1})
                if (free_at(middle + sign * k * step, level)) return take(middle + sign * k * step, level);
}

void Draw_Rail_Bolts(const DetailFrame& f, double x_r, double x_l) {
    const DrawingModel& m = *f.model;
    const RailRecord& rail = m.rail;
    const FastenerRecord& b = rail.clamp_bolts;
    const bool bolted = rail.fastening == RAIL_SHEAR_RIGID;
    const double er = rail.bolt_edge_distance;
    const double washer = b.washer_sides == 2 ? b.t_p : 0.0;
    const double y_top = f.y_g - f.h_foot, y_bottom = f.y_g + m.girder.t_fo;
    const double xs[2] = {bolted ? x_r - er : x_r + er, bolted ? x_l + er : x_l - er};
    for (double x : xs)
        Draw_Print_Bolt(x, y_top, x, y_bottom, b.d / 2, b.d_e / 2, b.t_k, b.t_m, washer, b.t_p, b.d_p / 2, 1,
                        DETAIL_GREEN, 1, 0);
    // The distances below the flange: the bolts from the rail's foot; a clamp's bolt stands beyond
    // the foot, so the flange's rest from the bolt on follows in the same chain (measured from the
    // foot it lay over the bolt's distance, "25" over "50").
    const double flange_edge = f.origin_x - m.girder.b_fo / 2;
    std::vector<RowText> row_texts;
    row_texts.push_back(RowText{std::max(x_r, xs[0]), std::min(x_r, xs[0])});
    row_texts.push_back(RowText{std::max(x_l, xs[1]), std::min(x_l, xs[1])});
    if (!bolted) row_texts.push_back(RowText{std::max(xs[1], flange_edge), std::min(xs[1], flange_edge)});
    // The lines the row crosses: the web's faces (both webs' of a box, each face over the depth
    // from the flange's underside down to the lowest the row may stand at, where the webs are
    // inclined) and, where the rib is drawn, its outer edges, the line of its outer leg and the
    // outer edges of its welds' strips along the web (a leg of a * sqrt(2) out from the web's
    // faces: 11.3 mm for a = 8).
    std::vector<RowLine> lines;
    const DetailWebLines web = Get_Detail_Web_Lines(f);
    {
        double deepest = 2 * b.t_m + b.t_p + f.db * f.s;
        if (f.paper > 1e-12) {
            double levels[3] = {};
            const double share = f.paper / f.k;
            Row_Levels(share, levels);
            const double reach = (levels[2] - 0.375 * 2.1 * kRowH) * share + 0.875 * Dimension_Text_Size(kRowH) + 0.05;
            deepest = 2 * b.t_m + b.t_p + std::max(f.db * f.s, reach / f.paper) + 0.3 / f.paper;
        }
        const double shift = deepest * std::tan(web.alpha);  // of a face from the top down to the row
        for (double face : {-web.t_h / 2, web.t_h / 2}) {
            lines.push_back(RowLine{std::min(web.left + face, web.left + face - shift),
                                    std::max(web.left + face, web.left + face - shift)});
            if (web.hollow)
                lines.push_back(RowLine{std::min(web.right + face, web.right + face + shift),
                                        std::max(web.right + face, web.right + face + shift)});
        }
    }
    if (m.rib_shown && Is_Profile_Type_of_Family(PROFILE_I, m.girder.type)) {
        const double out = m.girder.t_w / 2 + Get_Detail_Stiffener_Width(m.rib);
        const bool legged = Is_Profile_Type_of_Family(PROFILE_ANGLE, m.rib.type) || Is_Profile_Type_of_Family(PROFILE_T, m.rib.type);
        for (double sign : {1.0, -1.0}) {
            const double x = f.origin_x + sign * out, leg = f.origin_x + sign * (out - m.rib.t_fo);
            const double weld = f.origin_x + sign * (m.girder.t_w / 2 + m.rib_weld_web * kSqrt2);
            lines.push_back(RowLine{x, x});
            if (legged) lines.push_back(RowLine{leg, leg});
            if (m.rib_weld_web > 0.1) lines.push_back(RowLine{weld, weld});
        }
    }
    std::vector<RowText> planned;
    for (RowText& t : row_texts) {
        Plan_Row_Text(f, lines, planned, &t);
        planned.push_back(t);
    }
    // The row stands a row below the nuts; lower where the least lettering, held up on a figure
    // drawn small, would reach up into the nuts from the highest level a text stands at: its base
    // line 0.375 of the 0.21 asked nearer the line than its middle, a tenth raised 0.35 of the
    // lettering and 0.7 of it high above that (0.875 of it above the base line), 0.05 cm clear.
    double levels[3] = {};
    double row = f.db * f.s;
    if (f.paper > 1e-12) {
        const double share = f.paper / f.k;  // page cm per print cm
        Row_Levels(share, levels);
        int highest = 0;
        for (const RowText& t : row_texts) highest = std::max(highest, t.level);
        const double reach = (levels[highest] - 0.375 * 2.1 * kRowH) * share + 0.875 * Dimension_Text_Size(kRowH) + 0.05;
        row = std::max(row, reach / f.paper);
    }
    double y_d = f.y_g + m.girder.t_fo + 2 * b.t_m + b.t_p + row;
    // The labels of the notch points under the flange (set beside their point, and moved off the
    // lines by up to their height): a text of the row above which one stands keeps 0.05 cm
    // below the label's reach, 0.3 cm under its point on the page.
    if (f.paper > 1e-12) {
        const double share = f.paper / f.k;
        int highest = 0;
        for (const RowText& t : row_texts) highest = std::max(highest, t.level);
        const double top = ((levels[highest] - 0.375 * 2.1 * kRowH) * share + 0.875 * Dimension_Text_Size(kRowH)) / f.paper;
        const double beside = 0.6 / f.paper;  // a label's width of three digits
        const int count = std::min(m.notch_count, static_cast<int>(DRAWING_NOTCH_POINT_SLOTS));
        for (int k = 0; k < count; ++k) {
            const DrawingNotchPoint& p = m.notch_points[k];
            const double x = f.origin_x - p.y, y = f.y_g + p.z;
            if (p.number < 0 || y > y_d || y < f.y_g) continue;
            bool above = false;
            for (const RowText& t : row_texts)
                above = above || (t.level >= 0 && x > t.left - beside && x < t.right + beside);
            if (above) y_d = std::max(y_d, y + (0.3 + 0.05) / f.paper + top);
        }
    }
    Set_Plot_Colour(DETAIL_BLACK);
    for (const RowText& t : row_texts) {
        if (t.level < 0) {
            Dimension(t.x0, y_d, t.x1, y_d, 0);
            continue;
        }
        char label[64], small[32];
        Row_Texts(t.x0, t.x1, label, sizeof label, small, sizeof small);
        // along runs from x0 towards x1, that is to the left
        Draw_OLI_Dimension_Text_At(t.x0, y_d, t.x1, y_d, kRowH, label, small, ((t.x0 + t.x1) / 2 - t.centre) * f.k,
                                   levels[t.level]);
    }
    if (m.show_labels && bolted && b.nonstandard_size == 0)
        for (double x : xs) Write_OLI_Text_Aligned(x, y_top - washer - b.t_k, 2, 4, "M%-3.0f", Get_Bolt_Diameter(b.size_index, b.d));
}

void Draw_Rail(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const RailRecord& rail = m.rail;
    const double x_r = f.origin_x + rail.foot_width / 2, x_l = f.origin_x - rail.foot_width / 2;
    const double y = f.y_g, top = y - rail.worn_height;
    if (rail.fastening == RAIL_FLOATING) Draw_Clamps(f, x_r);
    if (rail.kind == RAIL_FORM_A || rail.kind == RAIL_FORM_F) {
        const double head = Get_Detail_Rail_Head_Height(rail);
        const double bk = rail.head_width;
        Draw_Print_Framed_Rectangle(f.origin_x - bk / 2, top, f.origin_x + bk / 2, top + head, DETAIL_PLATE_VIOLET,
                                    43, 2, DETAIL_WELD_GREY);
        Draw_Print_Framed_Rectangle(f.origin_x - bk / 4, top + head, f.origin_x + bk / 4, y - f.h_foot,
                                    DETAIL_PLATE_VIOLET, 43, 2, DETAIL_WELD_GREY);
        if (m.show_labels)
            Write_OLI_Text_Aligned(f.origin_x, top + head / 2, 4, 4, "%s %.0lf", rail.kind == RAIL_FORM_A ? "A" : "F",
                                   bk);
    }
    Draw_Print_Framed_Rectangle(x_r, y, x_l, y - f.h_foot, DETAIL_PLATE_VIOLET, 43, 2, DETAIL_WELD_GREY);
    Plot_Coloured_Line(x_l, y, x_r, y, DETAIL_BLACK, 2);
    const double aw = rail.weld_throat, leg = aw * kSqrt2;
    if (rail.fastening == RAIL_SHEAR_RIGID && rail.connection >= 1 && leg > 0.1) {
        const double letter = Get_Detail_Lettering(f);
        Draw_Print_Quadrant_Triangle(x_r, y, leg, 0, DETAIL_WELD_GREY, 1, DETAIL_BLACK);
        Draw_Print_Quadrant_Triangle(x_l, y, leg, 1, DETAIL_WELD_GREY, 1, DETAIL_BLACK);
        Draw_Print_Fillet_Weld_Symbol(x_r + aw / 2, y - aw / 2, aw, 0, f.s, letter, -1, 1, DETAIL_BLACK);
        Draw_Print_Fillet_Weld_Symbol(x_l - aw / 2, y - aw / 2, aw, 1, f.s, letter, -1, 1, DETAIL_BLACK);
    }
    if (rail.fastening == RAIL_FLOATING && rail.elastic_pad)
        Draw_Print_Framed_Rectangle(x_r, y, x_l, y - 0.2 * f.h_foot, DETAIL_WELD_GREY, 64, 1, DETAIL_WELD_GREY);
    if ((rail.fastening == RAIL_SHEAR_RIGID || rail.fastening == RAIL_FLOATING) && rail.connection == 0)
        Draw_Rail_Bolts(f, x_r, x_l);
}

void Draw_Load_Beam(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const double xa = -2 * f.dl * f.s, xb = f.W + 2 * f.dl * f.s, y = f.y_g, height = f.h_foot;
    Draw_Print_Framed_Rectangle(xa, y - height, xb, y, DETAIL_GIRDER_BLUE, 34, -1, -1);
    const double tb = m.carrier_flange_bottom, tt = m.carrier_flange_top;
    if (tb <= height) {
        Draw_Print_Framed_Rectangle(xa, y - tb, xb, y, DETAIL_STIFFENER_BLUE, 26, -1, -1);
        Plot_Coloured_Line(xa, y - tb, xb, y - tb, DETAIL_BLACK, 1);
        Plot_Coloured_Line(xa, y, xb, y, DETAIL_BLACK, 2);
    }
    if (height > m.carrier_height - tt) {
        const double top = y - m.carrier_height;
        Draw_Print_Framed_Rectangle(xa, top, xb, top + tt, DETAIL_STIFFENER_BLUE, 26, -1, -1);
        Plot_Coloured_Line(xa, top + tt, xb, top + tt, DETAIL_BLACK, 1);
        Plot_Coloured_Line(xa, top, xb, top, DETAIL_BLACK, 2);
    }
    if (std::strlen(m.carrier_name) > 5) {
        char name[DRAWING_CARRIER_NAME_SIZE];
        std::memcpy(name, m.carrier_name, sizeof name);
        name[sizeof name - 1] = '\0';
        Trim_Blanks(name);
        Write_OLI_Text_Aligned(xb, y - tb - f.n, 2, 1, "%s", name);
    }
}

void Draw_Welded_Plate(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const double pw = m.plate_weld, b = m.girder.b_fo, y = f.y_g, top = y - f.h_foot;
    const double xl = f.origin_x - b / 2 + 2 * pw, xr = f.origin_x + b / 2 - 2 * pw;
    Draw_Print_Framed_Rectangle(xl, top, xr, y, DETAIL_PLATE_VIOLET, 43, -1, -1);
    Plot_Coloured_Line(xl, y, xr, y, DETAIL_BLACK, 2);
    Plot_Coloured_Line(xl, top, xl, y, DETAIL_BLACK, 2);
    Plot_Coloured_Line(xr, top, xr, y, DETAIL_BLACK, 2);
    Draw_Print_Sector_Triangle(xl, y, pw * kSqrt2, kPi / 2, kPi / 2, DETAIL_WELD_GREY, 1, DETAIL_BLACK);
    Draw_Print_Sector_Triangle(xr, y, pw * kSqrt2, 0.0, kPi / 2, DETAIL_WELD_GREY, 1, DETAIL_BLACK);
    Draw_Print_Double_Fillet_Weld_Symbol(xl - pw / 2, y - pw / 2, pw, 1, f.s, Get_Detail_Lettering(f), -1, 1, DETAIL_BLACK);
}

void Draw_Support(const DetailFrame& f) {
    const ProfileRecord& g = f.model->girder;
    const double xl = f.origin_x - g.b_fu / 2, xr = f.origin_x + g.b_fu / 2;
    const double y = f.y_g + g.h, bottom = y + f.h_above;
    Draw_Print_Framed_Rectangle(xl, y, xr, bottom, DETAIL_PLATE_VIOLET, 43, -1, -1);
    Plot_Coloured_Line(xl, y, xr, y, DETAIL_BLACK, 2);
    Plot_Coloured_Line(xl, y, xl, bottom, DETAIL_BLACK, 2);
    Plot_Coloured_Line(xr, y, xr, bottom, DETAIL_BLACK, 2);
}

void Arrow(double x, double y, double direction, double length, double head, double width) {
    Draw_OLI_Arrow(x, y, direction, length, head, width, 2);
}

// The three check points of a bottom flange under a wheel: at the wheel (1), at the flange tip
// (2) and at the root of the web (0), as dashed lines through the flange with their labels.
void Draw_Flange_Points(const DetailFrame& f, double x_w, double outward) {
    const ProfileRecord& g = f.model->girder;
    const double root = g.t_w / 2 + (g.rolled ? g.r_u : 0.0);
    const double y0 = std::trunc(f.y_g + g.h - g.t_fu), y1 = std::trunc(f.y_g + g.h);
    const struct {
        double x;
        const char* label;
    } points[3] = {{x_w, "(1)"}, {x_w + outward * f.model->wheel_edge_distance, "(2)"},
                   {f.origin_x + outward * root, "(0)"}};
    Write_Line_Type(2, "0.1 0.1");
    for (const auto& p : points) {
        const double x = std::trunc(p.x);
        Plot_Coloured_Line(x, y0, x, y1, DETAIL_WELD_GREY, 2);
        Write_OLI_Text_Aligned(x, y1, 0, 4, "%s", p.label);
    }
    Write_Line_Type(0, " ");
}

void Draw_Wheel_Loads(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const double L = std::max(0.5 * f.db * f.s, g.t_w);
    const double q = std::max(L / 2, g.t_w), width = std::max(L / 3, g.t_w);
    if (m.load_at_bottom == 0) {
        Set_Plot_Colour(DETAIL_LOAD_RED);
        Arrow(f.origin_x - m.load_eccentricity, f.y_g - f.h_above, kPi / 2, 2 * q, q, width);
        const double y_head = f.y_g - m.rail.worn_height;
        if (m.load_horizontal > 0.001) Arrow(f.origin_x + m.rail.head_width / 2, y_head, kPi, 2 * q, q, width);
        else if (m.load_horizontal < -0.001) Arrow(f.origin_x - m.rail.head_width / 2, y_head, 0.0, 2 * q, q, width);
        Set_Plot_Colour(DETAIL_BLACK);
        if (m.show_labels && std::fabs(m.load_eccentricity) > 0.1) {
            const double y = (1 - f.r) * f.db * f.s;
            if (m.load_eccentricity > 0)
                Dimension(f.origin_x, y, f.origin_x - m.load_eccentricity, y, -2);
            else
                Dimension(f.origin_x - m.load_eccentricity, y, f.origin_x, y, 2);
            // The web axis, dash-dotted from just below the dimension line to the flange.
            Set_OLI_Line_Type(3);
            Set_Plot_Colour(DETAIL_BLACK);
            Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 4 %d\n", 1);
            Draw_OLI_Line(f.origin_x, y + f.db, f.origin_x, f.y_g + g.t_fo);
            Set_OLI_Line_Type(0);
        }
        return;
    }
    const double y_end = f.y_g + g.h - g.t_fu;  // the bottom flange's upper face
    for (double outward : {1.0, -1.0}) {
        const double edge = f.origin_x + outward * g.b_fu / 2;
        const double x_w = edge - outward * m.wheel_edge_distance;
        Set_Plot_Colour(DETAIL_LOAD_RED);
        Arrow(x_w, y_end, kPi / 2, 2 * q, q, width);
        Set_Plot_Colour(DETAIL_BLACK);
        if (!m.show_labels) continue;
        const double y = y_end - f.db * f.s - L;
        if (outward > 0)
            Dimension(edge, y, x_w, y, -2);
        else
            Dimension(x_w, y, edge, y, 0);
        Draw_Flange_Points(f, x_w, outward);
    }
}

void Draw_Single_Load(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const bool top = m.load_at_bottom == 0;
    const bool positive = m.load_vertical > 0.001;
    const double above = f.h_above < 0.001 ? 1.2 * f.db * f.s : f.h_above;
    const double direction = top ? kPi / 2 : -kPi / 2;
    const double y_end = top ? f.y_g : f.y_g + g.h;
    double length, head;
    if (f.load_flag) {
        // The load spreads over the stiff bearing length of the loaded flange.
        const double s_s = Calc_Profile_Stiff_Bearing_Length(&g, top ? 1 : 0, nullptr, 0);
        const double t = top ? g.t_fo : g.t_fu;
        const double L = m.load_kind == 3 ? 0.9 * f.db * f.s : std::min(2 * std::min(g.t_w, t), above);
        Set_Plot_Colour(positive ? DETAIL_LOAD_LIGHT : DETAIL_GIRDER_BLUE);
        for (int k = 0; k <= 4; ++k) Arrow(f.origin_x - s_s / 2 + k * s_s / 4, y_end, direction, L, L / 2, L / 3);
        length = 2 * L, head = L;
    } else {
        length = 0.7 * above, head = length / 2;
    }
    const int colour = positive ? DETAIL_LOAD_RED : DETAIL_STIFFENER_BLUE;
    Set_Plot_Colour(colour);
    Arrow(f.origin_x, y_end, direction, length, head, length / 3);
    const double tail = top ? y_end - length : y_end + length;
    Plot_Coloured_Line(f.origin_x, y_end, f.origin_x, tail, colour, 2);
    Write_OLI_Text_Aligned(f.origin_x + 0.2 * f.s, tail, top ? 0 : 2, 3, "%s", m.fatigue_loads ? "Fz" : "Fz,Ed");
    Set_Plot_Colour(DETAIL_BLACK);
}

}  // namespace

void Draw_Detail_Rail_And_Carrier(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    if (m.wheel_load == 1) {
        if (m.load_at_bottom == 0) Draw_Rail(f);
        return;
    }
    if (!f.load_flag) return;
    if (m.load_at_bottom == 0) {
        if (m.load_kind == 0) Draw_Load_Beam(f);
        else if (m.load_kind == 1) Draw_Welded_Plate(f);
    } else if (m.load_kind == 2) {
        Draw_Support(f);
    }
}

void Draw_Detail_Loads(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    if (std::fabs(m.load_vertical) <= 0.001) return;
    if (m.wheel_load == 1)
        Draw_Wheel_Loads(f);
    else
        Draw_Single_Load(f);
}
