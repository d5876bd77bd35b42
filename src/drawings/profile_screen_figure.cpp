// Profile screen figure: gate, fitting into a rectangle, reference point and centroid, the
// outline in whole pixels with its flips and turn, fill and outline.  The weld marks, plates and
// markers on top are drawn by profile_screen_marks.cpp.  No state survives a call.
#include "drawings/profile_screen_figure.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"
#include "drawings/profile_screen_internal.h"
#include "drawings/screen_primitives_internal.h"

namespace {

const double kScreenDegrees = 0.017453292519943295;

int Rnd(double v) { return Round_Double_To_Int(v); }

bool Centred_On_Reference(int type) {
    return type != PROFILE_FLAT_BAR && type != PROFILE_ANGLE && type != PROFILE_C && type != PROFILE_U;
}

bool Mirrors_Horizontally(int type) {
    return type == PROFILE_FLAT_BAR || type == PROFILE_ANGLE || type == PROFILE_C || type == PROFILE_U;
}

// Reference point of a section fitted with its bounding box's top-left corner at (left, top).
// A horizontal flip of a flat bar, L, C or U draws the section to the left of its reference
// point, which then lies on the box's right edge.
void Fitted_Reference(const ProfileRecord& r, const ScreenProfilePlacement& pl, int left, int top, double w, double s,
                      int* X, int* Y) {
    *X = left;
    if (Centred_On_Reference(r.type)) *X = left + Rnd(w / 2 * s);
    else if (pl.flip_horizontal) *X = left + Rnd(w * s);
    *Y = top;
    if (r.type == PROFILE_ANGLE && !pl.flip_vertical) *Y = top + Rnd(r.b_fo * s);
    if (r.type == PROFILE_C || r.type == PROFILE_U) *Y = top + Rnd(r.h / 2 * s);
    if ((r.type == PROFILE_T || r.type == PROFILE_HALF_I) && pl.flip_vertical) *Y = top + Rnd(r.h * s);
}

// Width and height in mm of the section's outline flipped and turned as the placement says
// (the turned bounding box; circles are not turned).
void Turned_Extents(const ProfileRecord& r, const ScreenProfilePlacement& pl, double angle, int solid, double* w,
                    double* h) {
    Calc_Profile_Outline_Extents(&r, w, h);
    ProfileOutline o;
    const int n = Build_Profile_Outline(&r, 0.0, 0.0, pl.flip_vertical, pl.flip_horizontal, angle, solid, &o);
    if (n <= 0 || std::fabs(angle) < 0.001) return;
    double x_min = o.outer_x[0], x_max = x_min, z_min = o.outer_z[0], z_max = z_min;
    for (int i = 1; i < n; ++i) {
        x_min = std::min(x_min, o.outer_x[i]), x_max = std::max(x_max, o.outer_x[i]);
        z_min = std::min(z_min, o.outer_z[i]), z_max = std::max(z_max, o.outer_z[i]);
    }
    *w = x_max - x_min, *h = z_max - z_min;
}

// Centroid of the unflipped, unturned outline from the record's centroid coordinates (y_s the
// negative distance from the left edge, z_s from the top), then mirrored with a vertical flip
// and, for the sections that mirror horizontally, with a horizontal flip.
void Centroid_Point(const ProfileRecord& r, const ScreenProfilePlacement& pl, int X, int Y, double s, double w,
                    int* Sx, int* Sy) {
    if (r.type == PROFILE_ANGLE) {
        *Sx = X + Rnd(r.h * s) - Rnd(r.z_s * s), *Sy = Y + Rnd(r.y_s * s);
    } else if (r.type == PROFILE_Z || r.type == PROFILE_TRAPEZOID) {
        *Sx = X, *Sy = Y + Rnd(r.z_s * s);
    } else {
        const int xl = Centred_On_Reference(r.type) ? X - Rnd(w / 2 * s) : X;
        const int yt = r.type == PROFILE_C || r.type == PROFILE_U ? Y - Rnd(r.h / 2 * s) : Y;
        *Sx = xl - Rnd(r.y_s * s), *Sy = yt + Rnd(r.z_s * s);
    }
    const bool flips_v = r.type == PROFILE_ANGLE || r.type == PROFILE_T || r.type == PROFILE_HALF_I;
    if (flips_v && pl.flip_vertical) *Sy = 2 * Y - *Sy;
    if (Mirrors_Horizontally(r.type) && pl.flip_horizontal) *Sx = 2 * X - *Sx;
}

void Draw_Edges(int n, const int* xs, const int* ys, int width) {
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        pxTkLn(xs[i], ys[i], xs[j], ys[j], width);
    }
}

// Round bar and tube: polygons of 32 points, never turned.
void Draw_Circles(const ScreenFigureState& f, int second_colour) {
    const ScreenProfilePlacement& pl = *f.placement;
    const ProfileRecord& r = *f.profile;
    const int ro = Rnd(r.h / 2 * f.scale), cx = f.X, cy = f.Y + ro;
    if (r.type == PROFILE_ROUND_BAR) {
        Draw_Screen_Circle_Polygon(cx, cy, ro, 32, pl.fill_colour, pl.line_width, pl.line_colour);
        return;
    }
    const int ri = ro - Rnd(r.t_w * f.scale);
    const bool no_inner = (f.options & SCREEN_FIGURE_NO_INNER) != 0;
    if (pl.line_width <= 2) {
        if (no_inner)
            Draw_Screen_Circle_Polygon(cx, cy, ro, 32, pl.fill_colour, pl.line_width, pl.line_colour);
        else
            Draw_Screen_Ring_Polygon(cx, cy, ro, ri, 32, pl.fill_colour, pl.line_width, pl.line_colour);
        return;
    }
    // A thick outline lies outside the tube: a disk half the width larger, the tube's edge and
    // its cell drawn on it.
    Draw_Screen_Circle_Polygon(cx, cy, ro + pl.line_width / 2, 32, pl.fill_colour, pl.line_width, pl.line_colour);
    Draw_Screen_Circle_Polygon(cx, cy, ro, 32, -1, 1, GuiColours.black);
    if (!no_inner) Draw_Screen_Circle_Polygon(cx, cy, ri, 32, second_colour, 1, GuiColours.black);
}

// Fill and outline of the polygon types.
void Draw_Polygon_Section(ScreenFigureState& f, int second_colour) {
    const ScreenProfilePlacement& pl = *f.placement;
    const ProfileRecord& r = *f.profile;
    const bool inner_lines = !(f.options & (SCREEN_FIGURE_NO_INNER | SCREEN_FIGURE_SOLID_RHS)) && f.ni > 0;
    if (pl.fill_colour >= 0) {
        pxFgc(pl.fill_colour);
        if (r.type == PROFILE_BOX) {
            pxFill(f.n, f.ox, f.oy);
            pxFgc(second_colour);
            pxFill(f.ni, f.ix, f.iy);
        } else if (f.ni > 0) {
            ProfileOutline o = f.outline;
            for (int i = 0; i < f.n; ++i) o.outer_x[i] = f.ox[i], o.outer_z[i] = f.oy[i];
            for (int i = 0; i < f.ni; ++i) o.inner_x[i] = f.ix[i], o.inner_z[i] = f.iy[i];
            o.outer_count = f.n, o.inner_count = f.ni;
            double xs[PROFILE_OUTLINE_AREA], zs[PROFILE_OUTLINE_AREA];
            const int m = Get_Profile_Area_Polygon(&o, r.type, xs, zs);
            int ax[PROFILE_OUTLINE_AREA], ay[PROFILE_OUTLINE_AREA];
            for (int i = 0; i < m; ++i) ax[i] = static_cast<int>(xs[i]), ay[i] = static_cast<int>(zs[i]);
            pxFill(m, ax, ay);
        } else {
            pxFill(f.n, f.ox, f.oy);
        }
    }
    if (pl.line_colour < 0) return;
    pxFgc(pl.line_colour);
    if (pl.line_width <= 2) {
        Draw_Edges(f.n, f.ox, f.oy, pl.line_width);
        pxFgc(GuiColours.black);
        if (inner_lines) Draw_Edges(f.ni, f.ix, f.iy, pl.line_width);
        return;
    }
    // A thick line centred half its width outside the outline, so that the section keeps its
    // size, then the exact outline in thin black.
    double xs[PROFILE_OUTLINE_OUTER], ys[PROFILE_OUTLINE_OUTER];
    for (int i = 0; i < f.n; ++i) xs[i] = f.ox[i], ys[i] = f.oy[i];
    Offset_Polygon_Outline(f.n, xs, ys, pl.line_width / 2.0);
    for (int i = 0; i < f.n; ++i) {
        const int j = (i + 1) % f.n;
        pxTkLn(static_cast<int>(xs[i]), static_cast<int>(ys[i]), static_cast<int>(xs[j]), static_cast<int>(ys[j]),
               pl.line_width);
    }
    pxFgc(GuiColours.black);
    Draw_Edges(f.n, f.ox, f.oy, 1);
    if (inner_lines) Draw_Edges(f.ni, f.ix, f.iy, 1);
}

}  // namespace

void Draw_Profile_Screen_Figure(const ScreenProfilePlacement* placement, int options) {
    if (placement == nullptr || placement->profile == nullptr) return;
    const ScreenProfilePlacement& pl = *placement;
    // The check completes the section values of a copy; the caller's record is only read.
    ProfileRecord r = *pl.profile;
    if (Check_Profile_Record(&r, nullptr, 0, "") != 0) return;
    if (r.source == PROFILE_IMPORTED || r.type <= PROFILE_DEFAULT || r.type > PROFILE_TRAPEZOID) return;
    const int second_colour = pl.second_colour < 0 ? GetRVQColor(-21) : pl.second_colour;

    ScreenFigureState f{};
    f.placement = &pl, f.profile = &r, f.options = options;
    f.line_colour = pl.line_colour, f.line_width = pl.line_width;
    const bool i_family = Is_Profile_Type_of_Family(PROFILE_I, r.type) != 0;
    f.web_plate_sides = i_family && pl.web_plate_sides > 0 && pl.web_plate != nullptr ? pl.web_plate_sides : 0;
    f.rib_on = i_family && pl.rib_on > 0 && pl.rib_plate != nullptr && pl.rib_plate->thickness >= 0.1;
    f.angle = pl.angle * kScreenDegrees;
    const bool circle = r.type == PROFILE_ROUND_BAR || r.type == PROFILE_TUBE;
    const bool turned = !circle && std::fabs(f.angle) >= 0.001;
    const int solid = (options & SCREEN_FIGURE_SOLID_RHS) != 0;

    // Scale and reference point.
    bool fitted = false;
    int area_x1 = pl.x1, area_y1 = pl.y1, area_x2 = pl.x2, area_y2 = pl.y2;
    if (pl.scale >= 0.001) {
        f.scale = pl.scale, f.X = pl.x1, f.Y = pl.y1;
    } else {
        double w = 0.0, h = 0.0;
        Turned_Extents(r, pl, turned ? f.angle : 0.0, solid, &w, &h);
        if (w < 1.0 || h < 1.0) return;
        const int room_x = pl.x2 - pl.x1 - 20, room_y = pl.y2 - pl.y1 - 20;
        if (room_x < 1 || room_y < 1) return;  // no room inside the margins
        const double sx = room_x / w, sy = room_y / h;
        if (sy <= sx) {
            f.scale = sy;
            area_x2 = std::min(pl.x2, pl.x1 + 20 + Rnd(w * sy));
        } else {
            f.scale = sx;
            area_y2 = std::min(pl.y2, pl.y1 + 20 + Rnd(h * sx));
        }
        const int keep = pxQFgc();
        pxFgc(GetRVQColor(-21));
        pxRect(area_x1, area_y1, area_x2, area_y2);
        pxFgc(keep);
        double w0 = 0.0, h0 = 0.0;
        Calc_Profile_Outline_Extents(&r, &w0, &h0);
        Fitted_Reference(r, pl, pl.x1 + 10, pl.y1 + 10, w0, f.scale, &f.X, &f.Y);
        fitted = true;
    }
    {
        double w0 = 0.0, h0 = 0.0;
        Calc_Profile_Outline_Extents(&r, &w0, &h0);
        Centroid_Point(r, pl, f.X, f.Y, f.scale, w0, &f.Sx, &f.Sy);
    }

    const int keep = pxQFgc();
    if (circle) {
        Build_Profile_Outline(&r, 0.0, 0.0, 0, 0, 0.0, 0, &f.outline);
        Draw_Circles(f, second_colour);
        Draw_Screen_Figure_Marks(f);
        pxFgc(keep);
        return;
    }

    // The outline in whole pixels, flipped; then turned about the centroid (rectangular hollow,
    // box and Z sections) or about the reference point (all others), the centroid with them.
    const OutlineUnits pixels{f.scale, 1};
    f.n = Build_Profile_Outline_in_Units(&r, f.X, f.Y, pl.flip_vertical, pl.flip_horizontal, 0.0, solid, pixels,
                                         &f.outline);
    f.ni = f.outline.inner_count;
    if (f.n <= 0) {
        pxFgc(keep);
        return;
    }
    for (int i = 0; i < f.n; ++i) f.ox[i] = static_cast<int>(f.outline.outer_x[i]), f.oy[i] = static_cast<int>(f.outline.outer_z[i]);
    for (int i = 0; i < f.ni; ++i) f.ix[i] = static_cast<int>(f.outline.inner_x[i]), f.iy[i] = static_cast<int>(f.outline.inner_z[i]);
    const bool about_centroid = r.type == PROFILE_RHS || r.type == PROFILE_BOX || r.type == PROFILE_Z;
    const int pivot_x = about_centroid ? f.Sx : f.X, pivot_y = about_centroid ? f.Sy : f.Y;
    Rotate_Screen_Points(pivot_x, pivot_y, f.ox, f.oy, f.n, f.angle);
    if (r.type == PROFILE_BOX)
        Rotate_Screen_Quad(pivot_x, pivot_y, f.ix, f.iy, f.angle);
    else
        Rotate_Screen_Points(pivot_x, pivot_y, f.ix, f.iy, f.ni, f.angle);
    if (!about_centroid) Rotate_Screen_Point(pivot_x, pivot_y, &f.Sx, &f.Sy, f.angle);

    // A turned section fitted into a rectangle: its turned outline moved so that its bounding
    // box starts at the inner corner of the margins.
    if (fitted && turned) {
        int x_min = INT_MAX, y_min = INT_MAX;
        for (int i = 0; i < f.n; ++i) x_min = std::min(x_min, f.ox[i]), y_min = std::min(y_min, f.oy[i]);
        const int dx = pl.x1 + 10 - x_min, dy = pl.y1 + 10 - y_min;
        for (int i = 0; i < f.n; ++i) f.ox[i] += dx, f.oy[i] += dy;
        for (int i = 0; i < f.ni; ++i) f.ix[i] += dx, f.iy[i] += dy;
        f.X += dx, f.Y += dy, f.Sx += dx, f.Sy += dy;
    }

    Draw_Polygon_Section(f, second_colour);
    Draw_Screen_Figure_Marks(f);
    pxFgc(keep);
}
