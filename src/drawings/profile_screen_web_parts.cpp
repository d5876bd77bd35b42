// Profile screen figure, plates beside the web of an I section: a transverse rib on both sides
// (12-point outline with corner cut-outs or following the root fillets or weld legs) and web
// plates on one or both sides with their fillet welds.  Light grey plates edged in grey, built
// unturned in pixels and turned about the section's reference point; no state.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "toolkit/toolkit.h"
#include "drawings/profile_screen_internal.h"
#include "drawings/screen_primitives.h"
#include "drawings/screen_primitives_internal.h"

namespace {

const double kPartsPi = 3.141592653589793;

int Px(double mm, double scale) { return Round_Double_To_Int(mm * scale); }

// Corner legs of the web's junctions for ribs and web plates: the root radii of a rolled
// section; the weld legs a sqrt 2 of a welded one, 0 for a butt weld or a throat that does not
// fit the thinner plate.
void Junction_Legs(const ProfileRecord& r, double* R1, double* R2) {
    if (r.rolled) {
        *R1 = r.r_o, *R2 = r.r_u;
        return;
    }
    const bool upper = !r.butt_o && r.a_o <= std::min(r.t_w, r.t_fo) - 0.001;
    const bool lower = !r.butt_u && r.a_u <= std::min(r.t_w, r.t_fu) - 0.001;
    *R1 = upper ? r.a_o * std::sqrt(2.0) : 0.0;
    *R2 = lower ? r.a_u * std::sqrt(2.0) : 0.0;
}

// Five points of a rib corner at the web-flange corner (xw, yc): from the flange face to the web
// face (upper, dir = +1: starting on the flange at yc and going down the web) or from the web
// face to the flange (lower, dir = -1).  A cut-out c (pixels) is a quarter circle about the
// corner; without one a welded section gets a straight chamfer over the weld leg R, a rolled one
// follows its root fillet of radius R.
void Rib_Corner(int xw, int yc, int dir, int cut, int R, bool cutout, bool rolled, int* xs, int* ys) {
    const double angles[3] = {kPartsPi / 8, kPartsPi / 4, 3 * kPartsPi / 8};
    int px[5], py[5];
    if (cutout) {
        px[0] = xw - cut, py[0] = yc;
        for (int j = 0; j < 3; ++j)
            px[j + 1] = xw - Round_Double_To_Int(cut * std::cos(angles[j])),
            py[j + 1] = yc + dir * Round_Double_To_Int(cut * std::sin(angles[j]));
        px[4] = xw, py[4] = yc + dir * cut;
    } else if (!rolled) {
        px[0] = px[1] = px[2] = px[3] = xw - R, py[0] = py[1] = py[2] = py[3] = yc;
        px[4] = xw, py[4] = yc + dir * R;
    } else {
        px[0] = xw - R, py[0] = yc;
        for (int j = 0; j < 3; ++j)
            px[j + 1] = xw - R + Round_Double_To_Int(R * std::sin(angles[j])),
            py[j + 1] = yc + dir * (R - Round_Double_To_Int(R * std::cos(angles[j])));
        px[4] = xw, py[4] = yc + dir * R;
    }
    for (int j = 0; j < 5; ++j) xs[j] = px[j], ys[j] = py[j];
}

void Plate_Polygon(const ScreenFigureState& f, int n, int* xs, int* ys, bool mirror) {
    if (mirror)
        for (int i = 0; i < n; ++i) xs[i] = 2 * f.X - xs[i];
    Rotate_Screen_Points(f.X, f.Y, xs, ys, n, f.angle);
    Draw_Screen_Polygon(n, xs, ys, GuiColours.light_grey_233, 1, GuiColours.dark_grey);
}

void Draw_Rib(const ScreenFigureState& f, double R1, double R2) {
    const ProfileRecord& r = *f.profile;
    const ScreenProfilePlacement& pl = *f.placement;
    const PlateRecord& rib = *pl.rib_plate;
    const double s = f.scale, d = r.h - r.t_fo - r.t_fu;
    const double L = rib.length >= 0.1 ? std::min(rib.length, d) : d;
    const double b = rib.width >= 0.1 ? rib.width : (std::min(r.b_fo, r.b_fu) - r.t_w) / 2;
    double cut_upper = 1.5 * R1, cut_lower = 1.5 * R2;
    if (pl.rib_cutout >= 0.1) cut_upper = cut_lower = pl.rib_cutout;
    const double cap = d - cut_lower;
    if (pl.rib_cutout < -0.001) cut_upper = cut_lower = 0.0;
    const int xw = f.X - Px(r.t_w / 2, s), yt = f.Y + Px(r.t_fo, s), yb = f.Y + Px(r.h, s) - Px(r.t_fu, s);
    for (int side = 0; side < 2; ++side) {
        int xs[12], ys[12];
        xs[0] = xw - Px(b, s), ys[0] = yt;
        Rib_Corner(xw, yt, 1, Px(cut_upper, s), Px(R1, s), cut_upper > 0.1, r.rolled != 0, xs + 1, ys + 1);
        int lx[5], ly[5];
        Rib_Corner(xw, yb, -1, Px(cut_lower, s), Px(R2, s), cut_lower > 0.1, r.rolled != 0, lx, ly);
        for (int j = 0; j < 5; ++j) xs[6 + j] = lx[4 - j], ys[6 + j] = ly[4 - j];  // web face to flange
        xs[11] = xs[0], ys[11] = yb;
        if (L < d - 0.1) {
            const int length = Px(std::min(L, cap), s);
            if (!pl.rib_at_top)
                for (int j = 0; j <= 5; ++j) ys[j] = yb - length;
            else
                for (int j = 6; j <= 11; ++j) ys[j] = yt + length;
        }
        Plate_Polygon(f, 12, xs, ys, side == 1);
    }
}

// Fillet weld of a web plate at (x, y) of the unturned left plate; the right plate's is its
// mirror image (direction pi - theta, sweep reversed).
void Plate_Weld(const ScreenFigureState& f, int x, int y, int leg, double theta, double sweep, bool mirror) {
    if (leg < 1) return;
    int px = mirror ? 2 * f.X - x : x, py = y;
    Rotate_Screen_Point(f.X, f.Y, &px, &py, f.angle);
    const double start = mirror ? kPartsPi - theta : theta, turn = mirror ? -sweep : sweep;
    Draw_Screen_Sector_Triangle(px, py, leg, start + f.angle, turn, GuiColours.dark_grey, 1, GuiColours.black);
}

void Draw_Web_Plates(const ScreenFigureState& f, double R1, double R2) {
    const ProfileRecord& r = *f.profile;
    const ScreenProfilePlacement& pl = *f.placement;
    const PlateRecord& plate = *pl.web_plate;
    const double s = f.scale, d = r.h - r.t_fo - r.t_fu;
    const double tp = plate.thickness >= 0.1 ? plate.thickness : r.t_w;
    const double wp = plate.width >= 0.1 ? plate.width : r.d_w;
    const double aw = pl.web_plate_throat;
    const bool full = aw > tp - 0.001;  // the weld fills the plate's thickness
    // Stand-off e of a plate taller than the straight web part, which reaches into the root
    // corners of radius r: it touches the fillet where its edge lies Delta beyond the straight part.
    double e = 0.0, phi = kPartsPi / 2;
    const bool into_roots = wp > r.d_w + 0.01;
    if (into_roots) {
        const double rr = std::max(R1, R2), delta = (wp - r.d_w) / 2;
        if (rr > 0 && delta / rr < 1) {
            const double theta = std::asin(delta / rr);
            e = rr * (1 - std::cos(theta));
            phi = std::atan2(rr - delta, rr * std::cos(theta));
        } else {
            phi = std::atan2(rr - delta, rr);
        }
    }
    const int xw = f.X - Px(r.t_w / 2, s), yt = f.Y + Px(r.t_fo, s);
    const int xi = xw - Px(e, s), y0 = yt + Px(R1, s) + Px(r.d_w / 2, s) - Px(wp / 2, s);
    const int yl = y0 + Px(wp, s), xo = xi - Px(tp, s);
    const int sides = pl.web_plate_sides >= 2 ? 2 : 1;
    for (int side = 0; side < sides; ++side) {
        const bool mirror = side == 1;
        int xs[4] = {xi, xi, xo, xo}, ys[4] = {y0, yl, yl, y0};
        Plate_Polygon(f, 4, xs, ys, mirror);
        if (aw <= 0.001) continue;
        if (full) {
            const int leg = Px(tp, s);
            Plate_Weld(f, xi, y0, leg, kPartsPi, kPartsPi / 2, mirror);
            Plate_Weld(f, xi, yl, leg, kPartsPi / 2, kPartsPi / 2, mirror);
        } else if (!into_roots) {
            const int leg = Px(aw * std::sqrt(2.0), s);
            Plate_Weld(f, xi, y0, leg, kPartsPi / 2, kPartsPi / 2, mirror);
            Plate_Weld(f, xi, yl, leg, kPartsPi, kPartsPi / 2, mirror);
        } else if (wp <= d - 0.1) {
            const int leg = Px(aw, s);
            Plate_Weld(f, xi, y0, leg, kPartsPi, -phi, mirror);
            Plate_Weld(f, xi, yl, leg, kPartsPi, phi, mirror);
        } else {
            const int leg = Px(aw * std::sqrt(2.0), s);
            Plate_Weld(f, xo, y0, leg, kPartsPi, kPartsPi / 2, mirror);
            Plate_Weld(f, xo, yl, leg, kPartsPi / 2, kPartsPi / 2, mirror);
        }
    }
}

}  // namespace

void Draw_Screen_Web_Parts(const ScreenFigureState& f) {
    double R1 = 0.0, R2 = 0.0;
    Junction_Legs(*f.profile, &R1, &R2);
    const int keep = pxQFgc();
    if (f.rib_on) Draw_Rib(f, R1, R2);
    if (f.web_plate_sides > 0) Draw_Web_Plates(f, R1, R2);
    pxFgc(keep);
}
