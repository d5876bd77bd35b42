// Profile screen figure, the stage on top of the filled outline: leg numbers of an L, weld marks
// of welded sections (fillet welds as grey triangles in the root corners, the halves of the
// corner squares that two welded plates share) and the axis and centre markers.  Works on the
// final pixels of the outline (flipped and turned); no state.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/platform.h"
#include "toolkit/toolkit.h"
#include "drawings/profile_screen_figure.h"
#include "drawings/profile_screen_internal.h"
#include "drawings/screen_primitives.h"
#include "drawings/screen_primitives_internal.h"

namespace {

const double kMarksPi = 3.141592653589793;

int Leg_Pixels(double mm, double scale) { return Round_Double_To_Int(mm * scale); }

// Fillet-weld triangle at outline point i: legs along the directions theta and theta + sweep of
// the unturned section (0 along +x, pi/2 upwards), turned with the figure.  A leg below one
// pixel draws nothing (a butt-welded junction has leg 0).
void Fillet_Triangle(const ScreenFigureState& f, int i, double leg_mm, double theta, double sweep) {
    const int leg = Leg_Pixels(leg_mm, f.scale);
    if (leg < 1) return;
    Draw_Screen_Sector_Triangle(f.ox[i], f.oy[i], leg, theta + f.angle, sweep, GuiColours.dark_grey, 1,
                                f.line_colour);
}

// Junction triangle at (x, y) in the corner square of two welded plates: legs u along x and v
// along y of the unturned section, in the quadrant of the square (0: -u, +v; 1: +u, +v; 2: +u,
// -v; 3: -u, -v), mirrored with a horizontal flip of the outline and turned with the figure.
void Junction_Triangle(const ScreenFigureState& f, int x, int y, double u_mm, double v_mm, int quadrant,
                       bool mirrored) {
    const int u = Leg_Pixels(u_mm, f.scale), v = Leg_Pixels(v_mm, f.scale);
    if (u < 1 || v < 1) return;
    int s = quadrant == 0 || quadrant == 3 ? u : -u;
    const int h = quadrant <= 1 ? v : -v;
    if (mirrored) s = -s;
    Draw_Screen_Weld_Triangle(x, y, s, h, f.angle, 1, GuiColours.dark_grey, f.line_colour);
}

// The triangle of the weld-triangle primitive with legs u, v (pixels of thicknesses in mm) and
// its own turn, at the inner corner (x, y); both legs at least one pixel.  Mirrored: the x leg
// reversed (the caller passes the own turn of the mirror image).
void Own_Turn_Triangle(const ScreenFigureState& f, int x, int y, double u_mm, double v_mm, double turn, int flag,
                       bool mirrored = false) {
    const int u = Leg_Pixels(u_mm, f.scale), v = Leg_Pixels(v_mm, f.scale);
    if (u < 1 || v < 1) return;
    Draw_Screen_Weld_Triangle(x, y, mirrored ? -u : u, v, f.angle + turn, flag, GuiColours.dark_grey, f.line_colour);
}

void Joint_Line(const ScreenFigureState& f, int i, int j, int width) {
    Draw_Screen_Thick_Line(f.ox[i], f.oy[i], f.ox[j], f.oy[j], f.line_colour, width);
}

void Draw_Weld_Marks(const ScreenFigureState& f) {
    const ProfileRecord& r = *f.profile;
    const ScreenProfilePlacement& pl = *f.placement;
    const ProfileOutline& o = f.outline;
    if (r.type == PROFILE_BOX) {  // welded or not: the webs are always welded to the plates
        const double a = o.web_inclination, t = o.web_width;
        Fillet_Triangle(f, 2, t, 0.0, a - kMarksPi / 2);
        Fillet_Triangle(f, 9, t, kMarksPi, kMarksPi / 2 - a);
        Fillet_Triangle(f, 3, t, 0.0, a + kMarksPi / 2);
        Fillet_Triangle(f, 8, t, kMarksPi, -kMarksPi / 2 - a);
        return;
    }
    if (r.rolled) return;
    const bool mirrored = pl.flip_horizontal != 0;
    if (Is_Profile_Type_of_Family(PROFILE_I, r.type)) {
        // Joint lines between the weld toes of both sides.
        Joint_Line(f, 6, 37, 1);
        Joint_Line(f, 15, 28, 1);
        Fillet_Triangle(f, 8, o.R1, kMarksPi, kMarksPi / 2);
        Fillet_Triangle(f, 35, o.R1, 3 * kMarksPi / 2, kMarksPi / 2);
        Fillet_Triangle(f, 13, o.R2, kMarksPi / 2, kMarksPi / 2);
        Fillet_Triangle(f, 30, o.R2, 0.0, kMarksPi / 2);
    } else if (Is_Profile_Type_of_Family(PROFILE_T, r.type)) {
        Fillet_Triangle(f, 8, o.R1, pl.flip_vertical ? kMarksPi / 2 : kMarksPi, kMarksPi / 2);
        Fillet_Triangle(f, 15, o.R1, pl.flip_vertical ? 0.0 : 3 * kMarksPi / 2, kMarksPi / 2);
        if (f.line_width >= 0) Joint_Line(f, 4, 15, f.line_width);
    } else if (r.type == PROFILE_ANGLE) {
        // The half of the heel square toward the heel and the lower face of leg 1.  A horizontal
        // flip mirrors the triangle: M R(b) = R(-b) M, so the own turn changes sign.
        const int x = f.ox[10], y = f.oy[10];
        if (!pl.flip_vertical)
            Own_Turn_Triangle(f, x, y, r.t_fo, r.t_w, 0.0, 0, mirrored);
        else
            Own_Turn_Triangle(f, x, y, r.t_w, r.t_fo, mirrored ? kMarksPi / 2 : 3 * kMarksPi / 2, 1, mirrored);
    } else if (r.type == PROFILE_C || r.type == PROFILE_U) {
        Junction_Triangle(f, f.ox[21], f.oy[21], r.t_w, r.t_fo, 0, mirrored);
        Junction_Triangle(f, f.ox[2], f.oy[2], r.t_w, r.t_fo, 3, mirrored);
    } else if (r.type == PROFILE_Z) {
        Junction_Triangle(f, f.ox[14], f.oy[14], r.t_w, r.t_fo, 0, mirrored);
        Junction_Triangle(f, f.ox[2], f.oy[2], r.t_w, r.t_fo, 2, mirrored);
    } else if (r.type == PROFILE_RHS && f.ni > 0) {
        // The halves of the corner squares that adjoin the top and bottom walls.
        Own_Turn_Triangle(f, f.ix[2], f.iy[2], r.t_w, r.t_fo, kMarksPi, 0);
        Own_Turn_Triangle(f, f.ix[7], f.iy[7], r.t_fo, r.t_w, kMarksPi / 2, 1);
        Own_Turn_Triangle(f, f.ix[12], f.iy[12], r.t_w, r.t_fo, 0.0, 0);
        Own_Turn_Triangle(f, f.ix[17], f.iy[17], r.t_fo, r.t_w, 3 * kMarksPi / 2, 1);
    }
}

void Draw_Leg_Numbers(const ScreenFigureState& f) {
    const int keep = pxQFgc();
    pxFgc(GuiColours.black);
    const struct { int a, b; const char* text; } legs[2] = {{0, 12, "2"}, {1, 7, "1"}};
    for (const auto& leg : legs) {
        const int x = (f.ox[leg.a] + f.ox[leg.b]) / 2, y = (f.oy[leg.a] + f.oy[leg.b]) / 2;
        pxCrcl(x, y, 6);
        pxBTxt(x - 6, y - 6, x + 6, y + 6, leg.text, 1, 0xC0);
    }
    pxFgc(keep);
}

void Draw_Axis_Markers(const ScreenFigureState& f) {
    const ProfileRecord& r = *f.profile;
    const ScreenProfilePlacement& pl = *f.placement;
    const int keep = pxQFgc();
    pxFgc(GuiColours.ok_green);
    const int la = Round_Double_To_Int(std::max(r.b_fo, r.h) * 0.2 * f.scale);
    const double a = f.angle;
    if (r.type == PROFILE_ANGLE) {
        Draw_Screen_Labelled_Arrow(f.Sx, f.Sy, la, "z", a);
        Draw_Screen_Labelled_Arrow(f.Sx, f.Sy, la, "y", pl.flip_vertical ? a - kMarksPi / 2 : a + kMarksPi / 2);
    } else {
        Draw_Screen_Labelled_Arrow(f.Sx, f.Sy, la, "y", a);
        Draw_Screen_Labelled_Arrow(f.Sx, f.Sy, la, "z", a + kMarksPi / 2);
    }
    pxText(f.Sx + 4, f.Sy, "S", 1);
    if (std::fabs(r.y_M) > 0.1 || std::fabs(r.z_M) > 0.1) {
        // M seen from S, mirrored with the outline; turned with it by the outline's own rule,
        // so that M stays on the section whatever the flips and angle.
        double sx = 0.0, sz = 0.0, dx = 0.0, dy = 0.0;
        Calc_Profile_Centre_Points(&r, pl.flip_vertical, pl.flip_horizontal, &sx, &sz, &dx, &dy);
        const double c = std::cos(a), sn = std::sin(a);
        const int Mx = static_cast<int>(f.Sx + f.scale * (c * dx + sn * dy));
        const int My = static_cast<int>(f.Sy + f.scale * (c * dy - sn * dx));
        pxText(Mx + 4, My, "M", 1);
        static const unsigned char dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
        pxMask(Mx - 2, My - 2, Mx + 2, My + 2, dot, 1);
    }
    pxFgc(keep);
}

}  // namespace

void Draw_Screen_Figure_Marks(const ScreenFigureState& f) {
    const ProfileRecord& r = *f.profile;
    const bool polygon = f.n > 0;
    if (polygon && r.type == PROFILE_ANGLE && (f.options & SCREEN_FIGURE_LEG_NUMBERS)) Draw_Leg_Numbers(f);
    const bool solid_rhs = r.type == PROFILE_RHS && (f.options & SCREEN_FIGURE_SOLID_RHS);
    if (polygon && !solid_rhs) Draw_Weld_Marks(f);
    if (polygon && (f.rib_on || f.web_plate_sides > 0)) Draw_Screen_Web_Parts(f);
    if (f.placement->show_axes) Draw_Axis_Markers(f);
}
