// Detail cross-section figure, first parts: the bolted end plate with its bolts, dimension
// chain and welds (with the second plate under the girder), the rib beside the web with its
// corner cut-outs and welds, the girder section, and the longitudinal stiffener groups with
// their ineffective zones and fillet welds.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/base.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "drawings/detail_figure_internal.h"
#include "drawings/print_bolt_figures.h"
#include "drawings/print_primitives.h"
#include "drawings/print_weld_symbols.h"

namespace {

const double kPi = 3.141592653589793;
const double kSqrt2 = 1.4142135623730951;
const double kRadiansToDegrees = 57.29577951308232;
const int kWeldPatternEndPlate = 59, kWeldPatternRib = 26;

void Weld_Strip(double x0, double y0, double x1, double y1, int pattern) {
    Draw_Print_Framed_Rectangle(x0, y0, x1, y1, DETAIL_WELD_GREY, pattern, 1, DETAIL_WELD_GREY);
}

void Dimension(double x0, double y0, double x1, double y1, int side) {
    Draw_OLI_Dimension_Line(x0, y0, x1, y1, 0.1, side);
}

// ---- End plate ----

void Draw_End_Plate_Bolts(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const int rows = std::clamp(m.bolt_rows, 0, static_cast<int>(DRAWING_BOLT_SPACING_SLOTS) + 1);
    const FastenerRecord& bolt = m.end_plate_bolt;
    const double y_top = f.y_g - m.plate_top_offset;
    double ys[DRAWING_BOLT_SPACING_SLOTS + 1];
    for (int i = 0; i < rows; ++i) ys[i] = i == 0 ? y_top + m.bolt_edge_vertical : ys[i - 1] + m.bolt_spacings[i - 1];
    const double offset = f.W / 2 - m.bolt_edge_horizontal;
    for (int i = 0; i < rows; ++i)
        for (double x : {f.origin_x - offset, f.origin_x + offset})
            Draw_Print_Bolt_Plan(x, ys[i], bolt.d / 2, bolt.d_e / 2, bolt.d_p / 2, DETAIL_GREEN, 59, DETAIL_BLACK, 1);
    if (rows < 1) return;
    Set_Plot_Colour(DETAIL_BLACK);
    const double x = -f.dl * f.s / 2;
    Dimension(x, y_top, x, ys[0], 0);
    for (int i = 1; i < rows; ++i) Dimension(x, ys[i - 1], x, ys[i], i == 1 ? -2 : 0);
    Dimension(x, ys[rows - 1], x, f.H, rows == 1 ? -2 : 0);
    const double y = f.H + f.dl * f.s;
    Dimension(m.bolt_edge_horizontal, y, 0.0, y, 0);
    Dimension(f.W, y, f.W - m.bolt_edge_horizontal, y, 0);
}

// The welds between a flange and the end plate: a strip on the flange's outer face and, where
// the plate reaches past the flange, strips on its inner face out to the web's corner.
void Draw_Flange_Welds(const DetailFrame& f, bool top) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const double a = top ? m.end_weld_top : m.end_weld_bottom;
    if (a <= 0.1) return;
    const double c = a * kSqrt2;
    const double b = std::min(top ? g.b_fo : g.b_fu, f.W);
    const double face = top ? f.y_g : f.y_g + g.h;              // outer face of the flange
    const double inner = top ? f.y_g + g.t_fo : f.y_g + g.h - g.t_fu;  // inner face
    const double dir = top ? -1.0 : 1.0;                        // outward from the girder
    Weld_Strip(f.origin_x - b / 2, face, f.origin_x + b / 2, face + dir * c, kWeldPatternEndPlate);
    const double offset = top ? m.plate_top_offset : m.plate_bottom_offset;
    const double thickness = top ? g.t_fo : g.t_fu;
    if (m.end_plate_bolted && offset <= -thickness) return;
    const double corner = g.rolled ? (top ? g.r_o : g.r_u) : (top ? g.a_o : g.a_u) * kSqrt2;
    const double length = b / 2 - g.t_w / 2 - corner;
    if (length <= 0.0) return;
    const double y0 = inner, y1 = inner - dir * c;
    Weld_Strip(f.origin_x - b / 2, y0, f.origin_x - b / 2 + length, y1, kWeldPatternEndPlate);
    Weld_Strip(f.origin_x + b / 2 - length, y0, f.origin_x + b / 2, y1, kWeldPatternEndPlate);
}

void Draw_Web_Welds(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    if (m.plate_weld <= 0.1) return;
    const double c = m.plate_weld * kSqrt2;
    const double upper = g.rolled ? g.r_o : g.a_o * kSqrt2, lower = g.rolled ? g.r_u : g.a_u * kSqrt2;
    const double y_top = f.y_g + g.t_fo + upper;
    double y_bottom = f.y_g + g.h - g.t_fu - lower;
    // A bolted plate that ends above the girder's bottom takes the welds only to its edge.
    if (m.end_plate_bolted && m.end_plate.length - m.plate_top_offset + 0.1 < g.h)
        y_bottom = f.y_g - m.plate_top_offset + m.end_plate.length;
    const double xl = f.origin_x - g.t_w / 2, xr = f.origin_x + g.t_w / 2;
    Weld_Strip(xl - c, y_top, xl, y_bottom, kWeldPatternEndPlate);
    Weld_Strip(xr, y_top, xr + c, y_bottom, kWeldPatternEndPlate);
}

void Draw_Second_Plate(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    if (!m.second_plate_shown || m.second_plate.length >= m.plate_bottom_offset + 0.001) return;
    const double t = m.second_plate.thickness, L = m.second_plate.length;
    const double yb = f.y_g + m.girder.h, xl = f.origin_x - t / 2, xr = f.origin_x + t / 2;
    if (m.second_plate_weld > 0.1) {
        const double c = m.second_plate_weld * kSqrt2;
        Draw_Print_Quadrant_Triangle(xl, yb, c, 2, DETAIL_WELD_GREY, 1, DETAIL_BLACK);
        Draw_Print_Quadrant_Triangle(xr, yb, c, 3, DETAIL_WELD_GREY, 1, DETAIL_BLACK);
        Weld_Strip(xl - c, yb + c, xl, yb + L, kWeldPatternEndPlate);
        Weld_Strip(xr, yb + c, xr + c, yb + L, kWeldPatternEndPlate);
        Weld_Strip(xl - c, yb + L, xr + c, yb + L + c, kWeldPatternEndPlate);
    }
    Draw_Print_Framed_Rectangle(xl, yb, xr, yb + L, DETAIL_LIGHT_GREY, 26, 2, DETAIL_BLACK);
}

// ---- Rib ----

// The rib's outline of 12 points right of the web: the top end (P0 outer, P1-P5 at the web),
// the bottom end (P6-P10 at the web, P11 outer).
struct RibOutline {
    double xs[12], ys[12];
    bool top_drawn, bottom_drawn;  // the rib reaches the flange at that end
};

// Points P1-P5 (top) or P6-P10 (bottom) of an end at the flange face y: the cut-out, the rolled
// root fillet or the weld chamfer.
void Rib_Corner(const DetailFrame& f, bool top, double y, double* xs, double* ys) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const double xw = f.origin_x + g.t_w / 2;
    const double v = top ? 1.0 : -1.0;  // from the flange into the web
    double c, px[3], py[3];
    if (m.rib_cutout > 0.1) {
        c = m.rib_cutout;
        Calc_Print_Ellipse_Quarter_Points(xw, y, c, c, px, py, top ? 4 : 0, 3, 1);
    } else if (g.rolled) {
        c = top ? g.r_o : g.r_u;
        Calc_Print_Ellipse_Quarter_Points(xw + c, y + v * c, c, c, px, py, top ? 12 : 8, 3, -1);
    } else {
        c = (top ? g.a_o : g.a_u) * kSqrt2;
        for (int j = 0; j < 3; ++j) {  // the straight chamfer along the weld
            const double t = (top ? j + 1 : 3 - j) / 4.0;
            px[j] = xw + c * (1 - t), py[j] = y + v * c * t;
        }
    }
    // Top: from the flange side (xw + c, y) to the web side (xw, y + c); bottom the other way.
    const double fx = xw + c, fy = y, wx = xw, wy = y + v * c;
    if (top) {
        xs[0] = fx, ys[0] = fy;
        for (int j = 0; j < 3; ++j) xs[1 + j] = px[j], ys[1 + j] = py[j];
        xs[4] = wx, ys[4] = wy;
    } else {
        xs[0] = wx, ys[0] = wy;
        for (int j = 0; j < 3; ++j) xs[1 + j] = px[j], ys[1 + j] = py[j];
        xs[4] = fx, ys[4] = fy;
    }
}

RibOutline Build_Rib(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const ProfileRecord& rib = m.rib;
    const double width = Get_Detail_Stiffener_Width(rib), height = rib.b_fo;
    const double xw = f.origin_x + g.t_w / 2, xo = xw + width;
    RibOutline o;
    o.top_drawn = m.rib_full_height || m.load_at_bottom == 0;
    o.bottom_drawn = m.rib_full_height || m.load_at_bottom != 0;
    const double yt = f.y_g + g.t_fo, yb = f.y_g + g.h - g.t_fu;
    if (o.top_drawn) {
        o.xs[0] = xo, o.ys[0] = yt;
        Rib_Corner(f, true, yt, o.xs + 1, o.ys + 1);
    } else {  // a straight top edge at the rib's height above the bottom flange
        const double y = yb - height;
        for (int i = 0; i <= 5; ++i) o.xs[i] = xo + (xw - xo) * i / 5.0, o.ys[i] = y;
    }
    if (o.bottom_drawn) {
        Rib_Corner(f, false, yb, o.xs + 6, o.ys + 6);
        o.xs[11] = xo, o.ys[11] = yb;
    } else {
        const double y = yt + height;
        for (int i = 0; i <= 5; ++i) o.xs[6 + i] = xw + (xo - xw) * i / 5.0, o.ys[6 + i] = y;
    }
    return o;
}

// The rib, its outer-leg line and its weld strips on one side; the symbols only on the right.
void Draw_Rib_Side(const DetailFrame& f, const RibOutline& o, bool mirrored) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& rib = m.rib;
    auto X = [&](double x) { return mirrored ? 2 * f.origin_x - x : x; };
    double xs[12], ys[12];
    for (int i = 0; i < 12; ++i) xs[i] = X(o.xs[i]), ys[i] = o.ys[i];
    Draw_Print_Polygon(12, xs, ys, DETAIL_GREEN, 43, 1, DETAIL_BLACK);
    const bool legged = Is_Profile_Type_of_Family(PROFILE_ANGLE, rib.type) || Is_Profile_Type_of_Family(PROFILE_T, rib.type);
    const double xo = o.xs[0];  // the outer edge
    if (legged) Plot_Coloured_Line(X(xo - rib.t_fo), o.ys[0], X(xo - rib.t_fo), o.ys[11], DETAIL_BLACK, 1);
    const double e = legged ? rib.t_fo : 0.0;
    const double letter = Get_Detail_Lettering(f);
    if (m.rib_weld_flange > 0.1) {
        const double a = m.rib_weld_flange, c = a * kSqrt2;
        const double outer = xo - f.small - e;
        if (o.top_drawn) {
            const double yt = o.ys[0];
            Weld_Strip(X(outer), yt, X(o.xs[1] + f.small), yt + c, kWeldPatternRib);
            if (!mirrored) Draw_Print_Double_Fillet_Weld_Symbol(outer, yt + c, a, 3, f.s, letter, -1, 1, DETAIL_BLACK);
        }
        if (o.bottom_drawn) {
            const double yb = o.ys[11];
            Weld_Strip(X(outer), yb - c, X(o.xs[10] + f.small), yb, kWeldPatternRib);
            if (!mirrored) Draw_Print_Double_Fillet_Weld_Symbol(outer, yb - c, a, 0, f.s, letter, -1, 1, DETAIL_BLACK);
        }
    }
    if (m.rib_weld_web > 0.1) {
        const double a = m.rib_weld_web, c = a * kSqrt2, xw = o.xs[5];
        const double y0 = o.ys[5] + f.small, y1 = o.ys[6] - f.small;
        Weld_Strip(X(xw), y0, X(xw + c), y1, kWeldPatternRib);
        if (!mirrored) Draw_Print_Double_Fillet_Weld_Symbol(xw + c, y1, a, 0, f.s, letter, -1, 1, DETAIL_BLACK);
    }
}

// ---- Stiffener groups ----

void Draw_Stiffener(const DetailFrame& f, const ProfileRecord& profile, double x, double z, double angle,
                    int flip_horizontal, int flip_vertical) {
    ProfileDrawingPlacement pl;
    Reset_Profile_Drawing_Placement(&pl);
    pl.profile = &profile;
    pl.fill_colour = DETAIL_STIFFENER_BLUE, pl.pen = 1, pl.line_colour = DETAIL_BLACK, pl.scale = f.s;
    pl.origin_x = x, pl.origin_z = z, pl.angle = angle;
    pl.flip_horizontal = flip_horizontal, pl.flip_vertical = flip_vertical;
    Draw_Profile_Print_Figure(&pl, f.stream, 0, 0, 0);
}

void Write_Stiffener_Name(const DetailFrame& f, const ProfileRecord& profile, double x, double y, int horizontal) {
    if (!f.model->show_labels || profile.source != PROFILE_ROLLED) return;
    char name[PROFILE_NAME_SIZE];
    std::memcpy(name, profile.name, sizeof name);
    name[sizeof name - 1] = '\0';
    Trim_Blanks(name);
    Write_OLI_Text_Aligned(x, y, 0, horizontal, "%s", name);
}

// A fillet weld in the corner at (x, y) between a stiffener and its plate: the triangle from the
// start direction over the corner's angle, legs a / cos(angle / 2) (a sqrt 2 in a right angle).
void Corner_Weld(double x, double y, double a, double start, double sweep) {
    const double leg = a / std::cos(std::fabs(sweep) / 2);
    Draw_Print_Sector_Triangle(x, y, leg, start, sweep, DETAIL_WELD_GREY, 1, DETAIL_BLACK);
}

void Draw_Web_Group(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const DrawingStiffenerGroup& group = m.groups[DRAWING_GROUP_WEB];
    const ProfileRecord& g = m.girder;
    const ProfileRecord& p = group.profile;
    double positions[DRAWING_STIFFENER_SLOTS];
    const int n = Get_Detail_Stiffener_Positions(group, positions);
    if (n == 0) return;
    const DetailWebLines web = Get_Detail_Web_Lines(f);
    const double tan_a = std::tan(web.alpha), sin_a = std::sin(web.alpha), cos_a = std::cos(web.alpha);
    const bool inclined = std::fabs(web.alpha) > 0.001;
    const double top = f.y_g + g.t_fo;  // underside of the top flange
    const double width = Get_Detail_Stiffener_Width(p);
    const bool right = group.side == 0 || group.side == 2, left = group.side == 1 || group.side == 2;
    const DetailStiffenerPose pose = Get_Detail_Stiffener_Pose(p);
    const double alpha_deg = web.alpha * kRadiansToDegrees;
    const bool channel = p.type == PROFILE_C || p.type == PROFILE_U;
    for (int j = 0; j < n; ++j) {
        const double base = top + positions[j];
        // Right of the web: on an inclined web the stiffener stands square to it.
        double z = base + pose.o, angle = pose.angle;
        if (inclined) z = base + sin_a * width + cos_a * pose.o, angle -= alpha_deg;
        const double x = web.left + web.t_h / 2 + width + (top - z) * tan_a;
        if (right) {
            Draw_Stiffener(f, p, x, z, angle, pose.flip_horizontal, pose.flip_vertical);
            Write_Stiffener_Name(f, p, x + f.n, z, 3);
        }
        if (left) {
            // The left face mirrors the right one about the web: the inclination is taken once,
            // the outer end rising where the right one falls.
            double zl = z;
            if (inclined) zl = base - sin_a * width + cos_a * pose.o;
            const double xl = web.left - web.t_h / 2 - width + (top - zl) * tan_a;
            const int flip_h = p.type == PROFILE_FLAT_BAR ? 0 : pose.flip_horizontal;
            const int flip_v = p.type == PROFILE_ANGLE ? 1 : pose.flip_vertical;
            Draw_Stiffener(f, p, xl, zl, angle + 180.0, flip_h, flip_v);
            if (!right) Write_Stiffener_Name(f, p, xl - f.n, zl, 1);
        }
        if (g.type == PROFILE_BOX) {  // repeated on the inner face of the right web
            const double xr = web.right - web.t_h / 2 - width + (z - top) * tan_a;
            const bool turned = channel || p.type == PROFILE_ANGLE;
            Draw_Stiffener(f, p, xr, z, (turned ? 0.0 : 90.0) + alpha_deg, 0, p.type == PROFILE_ANGLE ? 1 : 0);
        }
    }
    if (group.weld <= 0.1) return;
    const double a = group.weld, half_pi = kPi / 2, letter = Get_Detail_Lettering(f);
    const double st_alpha = p.type == PROFILE_TRAPEZOID ? Calc_Profile_Web_Inclination(&p) : 0.0;
    const double corner = half_pi + st_alpha;  // the angle between plate and stiffener web
    const double foot = Get_Detail_Stiffener_Root_Half(p);
    for (int j = 0; j < n; ++j) {
        const double ya = top + positions[j] - foot, yb = top + positions[j] + foot;
        auto face = [&](double x_line, double y, double sign) { return x_line + sign * web.t_h / 2 + (top - y) * tan_a; };
        const double turn = web.alpha;  // the start angles turn with the web
        if (right) {
            const double xa = face(web.left, ya, 1), xb = face(web.left, yb, 1);
            Corner_Weld(xa, ya, a, -st_alpha - turn, corner);
            Corner_Weld(xb, yb, a, -half_pi - turn, corner);
            const double leg = a * kSqrt2 / 2;
            if (channel || p.type == PROFILE_TRAPEZOID) {
                Draw_Print_Fillet_Weld_Symbol(xa + leg, ya - leg, a, 0, f.s, letter, -1, 1, DETAIL_BLACK);
                Draw_Print_Fillet_Weld_Symbol(xb + leg, yb + leg, a, 3, f.s, letter, -1, 1, DETAIL_BLACK);
            } else {
                Draw_Print_Double_Fillet_Weld_Symbol(xb + leg, yb + leg, a, 3, f.s, letter, -1, 1, DETAIL_BLACK);
            }
        }
        if (left) {
            const double xa = face(web.left, ya, -1), xb = face(web.left, yb, -1);
            Corner_Weld(xa, ya, a, half_pi - turn, corner);
            Corner_Weld(xb, yb, a, kPi - st_alpha - turn, corner);
        }
        if (g.type == PROFILE_BOX) {
            const double xa = web.right - web.t_h / 2 + (ya - top) * tan_a;
            const double xb = web.right - web.t_h / 2 + (yb - top) * tan_a;
            Corner_Weld(xa, ya, a, half_pi + web.alpha, half_pi);
            Corner_Weld(xb, yb, a, kPi + web.alpha, half_pi);
        }
    }
}

void Draw_Flange_Group(const DetailFrame& f, int index) {
    const DrawingModel& m = *f.model;
    const DrawingStiffenerGroup& group = m.groups[index];
    const ProfileRecord& g = m.girder;
    const ProfileRecord& p = group.profile;
    double positions[DRAWING_STIFFENER_SLOTS];
    const int n = Get_Detail_Stiffener_Positions(group, positions);
    if (n == 0) return;
    const bool top = index == DRAWING_GROUP_TOP;
    const double x_r = f.origin_x + (top ? g.b_fo : g.b_fu) / 2;
    const double face = top ? f.y_g + g.t_fo : f.y_g + g.h - g.t_fu;  // the flange's inner face
    const double width = Get_Detail_Stiffener_Width(p);
    const bool legged = p.type == PROFILE_C || p.type == PROFILE_U || p.type == PROFILE_ANGLE;
    for (int j = 0; j < n; ++j) {
        double x = x_r - g.t_w - positions[j];
        const double z = top ? face + width : face - width;
        double angle = top ? (legged ? 90.0 : 180.0) : (legged ? -90.0 : 0.0);
        if (p.type == PROFILE_ANGLE) x += top ? -p.t_w / 2 : p.t_w / 2;
        if (p.type == PROFILE_FLAT_BAR) x += top ? p.t_w / 2 : -p.t_w / 2;
        Draw_Stiffener(f, p, x, z, angle, 0, p.type == PROFILE_ANGLE ? 1 : 0);
    }
    if (group.weld <= 0.1) return;
    const double a = group.weld, half_pi = kPi / 2;
    const double st_alpha = p.type == PROFILE_TRAPEZOID ? Calc_Profile_Web_Inclination(&p) : 0.0;
    const double corner = half_pi + st_alpha, foot = Get_Detail_Stiffener_Root_Half(p);
    const double y = std::trunc(face);
    for (int j = 0; j < n; ++j) {
        const double x = x_r - g.t_w - positions[j];
        const double xa = std::trunc(x + foot), xb = std::trunc(x - foot);  // right and left corner
        if (top) {
            Corner_Weld(xa, y, a, 3 * half_pi - st_alpha, corner);
            Corner_Weld(xb, y, a, kPi, corner);
        } else {
            Corner_Weld(xa, y, a, 0.0, corner);
            Corner_Weld(xb, y, a, half_pi - st_alpha, corner);
        }
    }
}

void Draw_Zones(const DetailFrame& f, int index) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const int n = Get_Drawing_Stiffener_Count(&m.groups[index]);
    const double* widths = m.ineffective[index][0];
    const double* centres = m.ineffective[index][1];
    const DetailWebLines web = Get_Detail_Web_Lines(f);
    const double tan_a = std::tan(web.alpha), top = f.y_g + g.t_fo;
    // The zones of the sub-panels (0 … n), then those of the plate inside closed stiffeners, about
    // each stiffener's centre line (from the upper flange's inner face on a web, from the +y web's
    // outer face on a flange, as the zones are measured).
    const DrawingStiffenerGroup& group = m.groups[index];
    double position = index == DRAWING_GROUP_WEB ? g.t_fo : g.t_w;
    for (int j = 0; j <= 2 * n; ++j) {
        double w = 0.0, c = 0.0;
        if (j <= n) {
            w = widths[j], c = centres[j];
        } else {
            position += group.distances[j - n - 1];
            w = m.ineffective_inner[index][j - n - 1], c = position;
        }
        if (w <= 0.001) continue;
        if (index == DRAWING_GROUP_WEB) {
            const double ya = f.y_g + c - w / 2, yb = f.y_g + c + w / 2;
            auto band = [&](double line, double sign) {
                const double xa = line + sign * (top - ya) * tan_a, xb = line + sign * (top - yb) * tan_a;
                Draw_Print_Band(xa, ya, xb, yb, web.t_h, 0.0, DETAIL_LOAD_RED, 64, 1, DETAIL_LOAD_RED);
                Plot_Coloured_Line(xa - web.t_h / 2, ya, xa + web.t_h / 2, ya, DETAIL_BLACK, 1);
                Plot_Coloured_Line(xb - web.t_h / 2, yb, xb + web.t_h / 2, yb, DETAIL_BLACK, 1);
            };
            band(web.left, 1.0);
            if (web.hollow) band(web.right, -1.0);
        } else {
            const bool upper = index == DRAWING_GROUP_TOP;
            const double x_r = f.origin_x + (upper ? g.b_fo : g.b_fu) / 2;
            const double y0 = upper ? f.y_g : f.y_g + g.h - g.t_fu, y1 = upper ? f.y_g + g.t_fo : f.y_g + g.h;
            const double xa = x_r - c - w / 2, xb = x_r - c + w / 2;
            Draw_Print_Framed_Rectangle(xa, y0, xb, y1, DETAIL_LOAD_RED, 64, 1, DETAIL_LOAD_RED);
            Plot_Coloured_Line(xa, y0, xa, y1, DETAIL_BLACK, 1);
            Plot_Coloured_Line(xb, y0, xb, y1, DETAIL_BLACK, 1);
        }
    }
}

}  // namespace

void Draw_Detail_End_Plate(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    if (!m.end_plate_shown) return;
    Draw_Print_Framed_Rectangle(0.0, 0.0, f.W, f.H, DETAIL_PLATE_VIOLET, 43, 2, DETAIL_BLACK);
    if (m.end_plate_bolted) Draw_End_Plate_Bolts(f);
    Draw_Flange_Welds(f, true);
    Draw_Flange_Welds(f, false);
    Draw_Web_Welds(f);
    Draw_Second_Plate(f);
}

void Draw_Detail_Rib(const DetailFrame& f) {
    const DrawingModel& m = *f.model;
    if (!m.rib_shown || !Is_Profile_Type_of_Family(PROFILE_I, m.girder.type)) return;
    const RibOutline o = Build_Rib(f);
    Draw_Rib_Side(f, o, false);
    Draw_Rib_Side(f, o, true);
    Set_Plot_Colour(DETAIL_BLACK);
    Set_OLI_Hatch_Pattern(0);
}

void Draw_Detail_Girder(DetailFrame& f) {
    const ProfileRecord& g = f.model->girder;
    // A flat bar's reference point is its corner: the plate is drawn centred on the axis.
    const double shift = g.type == PROFILE_FLAT_BAR ? g.t_w / 2 : 0.0;
    f.placement.origin_x = f.origin_x - shift;
    Draw_Profile_Print_Figure(&f.placement, f.stream, 0, 0, 0);
    f.placement.origin_x = f.origin_x;
}

void Draw_Detail_Stiffener_Groups(const DetailFrame& f) {
    const int type = f.model->girder.type;
    const bool hollow = type == PROFILE_RHS || type == PROFILE_BOX;
    for (int index = DRAWING_GROUP_WEB; index <= DRAWING_GROUP_BOTTOM; ++index) {
        if (index != DRAWING_GROUP_WEB && !hollow) break;
        Draw_Zones(f, index);
        if (index == DRAWING_GROUP_WEB)
            Draw_Web_Group(f);
        else
            Draw_Flange_Group(f, index);
    }
}
