// Detail screen sketch, second part: the longitudinal stiffeners of the drawing model - on the
// web (both webs of a box girder, following inclined webs), under the top flange and on the
// bottom flange of a box girder - with their fillet welds and the dimension chains of their
// positions.  Web positions count from the girder's top edge, flange positions from the flange's
// right edge to the left.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "toolkit/toolkit.h"
#include "drawings/detail_figure_internal.h"
#include "drawings/detail_sketch_internal.h"
#include "drawings/profile_screen_figure.h"
#include "drawings/screen_primitives.h"

namespace {

const double kSketchDegreesPerRadian = 57.29577951308232;

// Positions of the group's stiffeners in mm from the reference edge (the girder's top edge, the
// flange's right edge): the model counts them from the flange's underside or the web.
int Sketch_Positions(const SketchFrame& f, int group, double* positions) {
    const DrawingStiffenerGroup& g = f.model->groups[group];
    const int n = Get_Detail_Stiffener_Positions(g, positions);
    const double reference = group == DRAWING_GROUP_WEB ? f.model->girder.t_fo : f.model->girder.t_w;
    for (int i = 0; i < n; ++i) positions[i] += reference;
    return n;
}

// Pixel depth of stiffener i: the first position and the distance from the first, each rounded.
int Sketch_Offset(const SketchFrame& f, const double* positions, int i) {
    return Sketch_Px(f, positions[0]) + Sketch_Px(f, positions[i] - positions[0]);
}

void Sketch_Stiffener(ScreenProfilePlacement* pl, int x, int y, double angle, int flip_h, int flip_v) {
    pl->x1 = x, pl->y1 = y, pl->angle = angle;
    pl->flip_horizontal = flip_h, pl->flip_vertical = flip_v;
    Draw_Profile_Screen_Figure(pl, 0);
}

void Sketch_Weld(int x, int y, int leg, double start, double sweep) {
    Draw_Screen_Sector_Triangle(x, y, leg, start, sweep, GuiColours.dark_grey, 1, GuiColours.black);
}

// The chain of a group: extension lines across the chain line at the reference edge and at each
// stiffener, dimension lines "dst0" to the first and "dst" between the others.
void Sketch_Chain(const int* at, int n, bool vertical, int line, int half) {
    auto extension = [&](int p) {
        if (vertical)
            Draw_Screen_Thick_Line(line - half, p, line + half, p, GuiColours.black, 1);
        else
            Draw_Screen_Thick_Line(p, line - half, p, line + half, GuiColours.black, 1);
    };
    extension(at[0]);
    for (int i = 1; i <= n; ++i) {
        extension(at[i]);
        const char* label = i == 1 ? "dst0" : "dst";
        if (vertical)
            Draw_Screen_Dimension_Line(line, at[i - 1], line, at[i], label, 1);
        else
            Draw_Screen_Dimension_Line(at[i - 1], line, at[i], line, label, 0);
    }
}

// The placement of a stiffener profile in the sketch: at the sketch's scale, filled light grey
// with a black outline 1 px wide.
ScreenProfilePlacement Stiffener_Placement(const SketchFrame& f, const ProfileRecord& p) {
    ScreenProfilePlacement pl;
    Reset_Screen_Profile_Placement(&pl);
    pl.scale = f.s, pl.fill_colour = GuiColours.light_grey_224, pl.line_width = 1, pl.line_colour = 0;
    pl.profile = &p;
    return pl;
}

void Sketch_Web_Group(const SketchFrame& f) {
    const DrawingModel& m = *f.model;
    const DrawingStiffenerGroup& group = m.groups[DRAWING_GROUP_WEB];
    const ProfileRecord& g = m.girder;
    double positions[DRAWING_STIFFENER_SLOTS];
    const int n = Sketch_Positions(f, DRAWING_GROUP_WEB, positions);
    if (n == 0) return;
    const ProfileRecord& p = group.profile;
    ScreenProfilePlacement pl = Stiffener_Placement(f, p);

    const bool box = g.type == PROFILE_BOX;
    const double alpha = box ? Calc_Profile_Web_Inclination(&g) : 0.0;
    const bool inclined = std::fabs(alpha) > 0.001;
    const double t_web = inclined ? g.t_w / std::cos(alpha) : g.t_w;
    int left_axis = f.xc, right_axis = f.xc;
    if (box) {
        left_axis = f.xc - (Sketch_Px(f, g.b_fo / 2) - Sketch_Px(f, t_web / 2));
        right_axis = f.xc + (Sketch_Px(f, g.b_fo / 2) - Sketch_Px(f, t_web / 2));
    }
    const int half_web = Sketch_Px(f, t_web / 2);
    const DetailStiffenerPose pose = Get_Detail_Stiffener_Pose(p);
    const double width = Get_Detail_Stiffener_Width(p);
    const int outstand = Sketch_Px(f, width);
    const bool right = group.side == STIFFENER_RIGHT || group.side == STIFFENER_BOTH_SIDES;
    const bool left = group.side == STIFFENER_LEFT || group.side == STIFFENER_BOTH_SIDES;
    const double sin_a = std::sin(alpha), cos_a = std::cos(alpha), tan_a = std::tan(alpha);
    const double alpha_deg = alpha * kSketchDegreesPerRadian;
    const int shift = inclined ? Sketch_Px(f, g.t_fo * tan_a) : 0;
    // x of a point on the left web at depth y (inclined webs lean in toward the top).
    auto on_left = [&](int x, int y) { return inclined ? static_cast<int>(x + shift - (y - f.y0) * tan_a) : x; };
    auto on_right = [&](int x, int y) { return inclined ? static_cast<int>(x - shift + (y - f.y0) * tan_a) : x; };
    const bool channel = p.type == PROFILE_C || p.type == PROFILE_U;
    const double beta = p.type == PROFILE_TRAPEZOID ? Calc_Profile_Web_Inclination(&p) : 0.0;
    const int leg = p.type == PROFILE_TRAPEZOID
                        ? Sketch_Px(f, group.weld / std::cos((kSketchPi / 2 + beta) / 2))
                        : Sketch_Px(f, group.weld * kSketchSqrt2);
    const double sweep = kSketchPi / 2 + beta;
    int chain_at[DRAWING_STIFFENER_SLOTS + 1];
    chain_at[0] = f.y0;

    for (int i = 0; i < n; ++i) {
        const int base = f.y0 + Sketch_Offset(f, positions, i);
        const double along = pose.o;
        // On an inclined web the stiffeners stand square to it: the outer end of one on the inner
        // face (either web) lies lower than its root, of one on the outer face higher.
        int y = base + Sketch_Px(f, along), y_outer = y;
        if (inclined) {
            y = base + Sketch_Px(f, width * sin_a) + Sketch_Px(f, along * cos_a);
            y_outer = base - Sketch_Px(f, width * sin_a) + Sketch_Px(f, along * cos_a);
        }
        if (right) {
            const int x = left_axis + half_web + outstand;
            Sketch_Stiffener(&pl, on_left(x, y), y, pose.angle - alpha_deg, pose.flip_horizontal, 0);
        }
        if (left) {
            const int x = left_axis - half_web - outstand;
            Sketch_Stiffener(&pl, on_left(x, y_outer), y_outer, pose.angle + 180.0 - alpha_deg,
                             p.type == PROFILE_FLAT_BAR ? 0 : pose.flip_horizontal, p.type == PROFILE_ANGLE ? 1 : 0);
        }
        // Welds of the left web: right face upper, left face upper, right face lower, left face
        // lower.
        const double r = Get_Detail_Stiffener_Root_Half(p) * (inclined ? cos_a : 1.0);
        const int upper = base - Sketch_Px(f, r), lower = base + Sketch_Px(f, r);
        if (group.weld > 0.1) {
            const int xr = left_axis + half_web, xl = left_axis - half_web;
            if (right) Sketch_Weld(on_left(xr, upper), upper, leg, -alpha - beta, sweep);
            if (left) Sketch_Weld(on_left(xl, upper), upper, leg, kSketchPi + beta - alpha, -sweep);
            if (right) Sketch_Weld(on_left(xr, lower), lower, leg, 3 * kSketchPi / 2 - alpha, sweep);
            if (left) Sketch_Weld(on_left(xl, lower), lower, leg, kSketchPi - beta - alpha, sweep);
        }
        chain_at[i + 1] = base;
        if (box) {  // repeated on the inner face of the right web, whatever the side
            const int x = right_axis - half_web - outstand;
            const bool turned = channel || p.type == PROFILE_ANGLE;
            Sketch_Stiffener(&pl, on_right(x, y), y, (turned ? 0.0 : 90.0) + alpha_deg, 0,
                             p.type == PROFILE_ANGLE ? 1 : 0);
            if (group.weld > 0.1) {
                const int xi = right_axis - half_web;
                Sketch_Weld(on_right(xi, upper), upper, leg, kSketchPi / 2 + alpha, sweep);
                Sketch_Weld(on_right(xi, lower), lower, leg, kSketchPi - beta + alpha, sweep);
            }
        }
    }
    if (f.options->stiffener_dimensions) Sketch_Chain(chain_at, n, true, f.chain_x, 10);
}

void Sketch_Flange_Group(const SketchFrame& f, int index) {
    const DrawingModel& m = *f.model;
    const DrawingStiffenerGroup& group = m.groups[index];
    const ProfileRecord& g = m.girder;
    double positions[DRAWING_STIFFENER_SLOTS];
    const int n = Sketch_Positions(f, index, positions);
    if (n == 0) return;
    const ProfileRecord& p = group.profile;
    ScreenProfilePlacement pl = Stiffener_Placement(f, p);
    const bool top = index == DRAWING_GROUP_TOP;
    const int edge = f.xc + Sketch_Px(f, (top ? g.b_fo : g.b_fu) / 2);
    const int face = top ? f.y0 + Sketch_Px(f, g.t_fo) : f.y0 + Sketch_Px(f, g.h) - Sketch_Px(f, g.t_fu);
    const bool channel = p.type == PROFILE_C || p.type == PROFILE_U;
    const int outstand = Sketch_Px(f, Get_Detail_Stiffener_Width(p));
    const int half_t = Sketch_Px(f, p.t_w / 2);
    const int root = Sketch_Px(f, Get_Detail_Stiffener_Root_Half(p));
    const double beta = p.type == PROFILE_TRAPEZOID ? Calc_Profile_Web_Inclination(&p) : 0.0;
    int chain_at[DRAWING_STIFFENER_SLOTS + 1];
    chain_at[0] = edge;
    for (int i = 0; i < n; ++i) {
        const int x = edge - Sketch_Offset(f, positions, i);
        chain_at[i + 1] = x;
        double angle;
        int x1 = x, flip_v = 0;
        const int y1 = top ? face + outstand : face - outstand;
        if (top) {
            angle = channel || p.type == PROFILE_ANGLE ? 90.0 : 180.0;
            if (p.type == PROFILE_ANGLE) x1 -= half_t, flip_v = 1;
            if (p.type == PROFILE_FLAT_BAR) x1 += half_t;
        } else {
            angle = channel || p.type == PROFILE_ANGLE ? -90.0 : 0.0;
            if (p.type == PROFILE_ANGLE) x1 += half_t, flip_v = 1;
            if (p.type == PROFILE_FLAT_BAR) x1 -= half_t;
        }
        Sketch_Stiffener(&pl, x1, y1, angle, 0, flip_v);
        if (group.weld <= 0.1) continue;
        if (p.type == PROFILE_TRAPEZOID) {
            const int leg = Sketch_Px(f, group.weld / std::cos((kSketchPi / 2 + beta) / 2));
            const double sweep = kSketchPi / 2 + beta;
            Sketch_Weld(x + root, face, leg, top ? 3 * kSketchPi / 2 - beta : 0.0, sweep);
            Sketch_Weld(x - root, face, leg, top ? kSketchPi : kSketchPi / 2 - beta, sweep);
        } else {
            const int leg = Sketch_Px(f, group.weld * kSketchSqrt2);
            Draw_Screen_Quadrant_Triangle(x + root, face, leg, top ? 3 : 0, GuiColours.dark_grey, 1, GuiColours.black);
            Draw_Screen_Quadrant_Triangle(x - root, face, leg, top ? 2 : 1, GuiColours.dark_grey, 1, GuiColours.black);
        }
    }
    if (f.options->stiffener_dimensions) {
        const int line = top ? f.y0 - 15 : f.y0 + Sketch_Px(f, g.h) + 20;
        Sketch_Chain(chain_at, n, false, line, 10);
    }
}

}  // namespace

void Get_Sketch_Chain_Room(const SketchFrame& f, int* above, int* below) {
    *above = *below = 0;
    if (!f.options->stiffener_dimensions || f.model->girder.type != PROFILE_BOX) return;
    // Extension lines 25 pixels out, the label of the normal font above the top chain's line.
    if (Get_Drawing_Stiffener_Count(&f.model->groups[DRAWING_GROUP_TOP]) > 0) *above = 32;
    if (Get_Drawing_Stiffener_Count(&f.model->groups[DRAWING_GROUP_BOTTOM]) > 0) *below = 32;
}

void Draw_Sketch_Stiffeners(const SketchFrame& f) {
    Sketch_Web_Group(f);
    if (f.model->girder.type != PROFILE_BOX) return;
    Sketch_Flange_Group(f, DRAWING_GROUP_TOP);
    Sketch_Flange_Group(f, DRAWING_GROUP_BOTTOM);
}
