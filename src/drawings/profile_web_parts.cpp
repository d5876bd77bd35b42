// Web plates and ribs of the profile print figure.  The corner legs L1, L2 replace the fillets of
// the outline here: rolled roots by their radii, fillet welds by a sqrt 2 when the weld fits the
// plates it joins (a butt-welded or oversized weld gives 0).
#include "drawings/profile_web_parts.h"

#include <algorithm>
#include <cmath>

#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "drawings/print_primitives.h"
#include "drawings/profile_outline.h"

namespace {

const double kPi = 3.141592653589793;
const double kSqrt2 = 1.4142135623730951;
const int kBlack = 0, kGrey = 2, kWebPlateFill = 15, kRibFill = 17;

struct WebFrame {
    double xl, zt, zb, d;  // left web face, underside of the upper flange, top of the lower flange, clear depth
    double L1, L2;         // corner legs at the upper and lower junction
};

WebFrame Frame_Of(const ProfileRecord& p, double x0, double z0) {
    WebFrame f;
    f.xl = x0 - p.t_w / 2;
    f.zt = z0 + p.t_fo;
    f.zb = z0 + p.h - p.t_fu;
    f.d = p.h - p.t_fo - p.t_fu;
    if (p.rolled) {
        f.L1 = p.r_o, f.L2 = p.r_u;
    } else {
        f.L1 = p.butt_o || p.a_o > std::min(p.t_w, p.t_fo) - 0.001 ? 0.0 : p.a_o * kSqrt2;
        f.L2 = p.butt_u || p.a_u > std::min(p.t_w, p.t_fu) - 0.001 ? 0.0 : p.a_u * kSqrt2;
    }
    return f;
}

// Three points of a quarter circle about (cx, cz) of radius r from the direction (ax, az) to
// (bx, bz), at 22.5, 45 and 67.5 degrees.
void Quarter(double cx, double cz, double r, double ax, double az, double bx, double bz, double* xs, double* zs) {
    for (int j = 1; j <= 3; ++j) {
        const double phi = j * kPi / 8.0;
        xs[j - 1] = cx + r * (std::cos(phi) * ax + std::sin(phi) * bx);
        zs[j - 1] = cz + r * (std::cos(phi) * az + std::sin(phi) * bz);
    }
}

// The left rib's 12 points (P0 outer top, P1-P5 upper corner, P6-P10 lower corner, P11 outer
// bottom).
void Left_Rib(const ProfileDrawingPlacement& pl, const WebFrame& f, double* xs, double* zs) {
    const ProfileRecord& p = *pl.profile;
    const PlateRecord& rib = *pl.rib_plate;
    const double hr = rib.length >= 0.1 ? std::min(rib.length, f.d) : f.d;
    // Without a width of its own the rib fills the narrower flange's outstand; a T has only its
    // one flange to measure from.
    const double flange = p.b_fu > 0.1 ? std::min(p.b_fo, p.b_fu) : p.b_fo;
    const double br = rib.width >= 0.1 ? rib.width : (flange - p.t_w) / 2;
    double ct = 0.0, cb = 0.0;
    if (pl.rib_cutout >= 0.1) ct = cb = pl.rib_cutout;
    else if (pl.rib_cutout >= -0.001) ct = 1.5 * f.L1, cb = 1.5 * f.L2;
    const double xl = f.xl, zt = f.zt, zb = f.zb;
    xs[0] = xl - br, zs[0] = zt;
    if (ct > 0.1) {  // the cut-out clears the corner
        xs[1] = xl - ct, zs[1] = zt;
        Quarter(xl, zt, ct, -1, 0, 0, 1, xs + 2, zs + 2);
        xs[5] = xl, zs[5] = zt + ct;
    } else if (!p.rolled) {  // chamfered along the fillet weld
        for (int i = 1; i <= 4; ++i) xs[i] = xl - f.L1, zs[i] = zt;
        xs[5] = xl, zs[5] = zt + f.L1;
    } else {  // following the root fillet
        xs[1] = xl - f.L1, zs[1] = zt;
        Quarter(xl - f.L1, zt + f.L1, f.L1, 0, -1, 1, 0, xs + 2, zs + 2);
        xs[5] = xl, zs[5] = zt + f.L1;
    }
    if (cb > 0.1) {
        xs[6] = xl, zs[6] = zb - cb;
        Quarter(xl, zb, cb, 0, -1, -1, 0, xs + 7, zs + 7);
        xs[10] = xl - cb, zs[10] = zb;
    } else if (!p.rolled) {
        xs[6] = xl, zs[6] = zb - f.L2;
        for (int i = 7; i <= 10; ++i) xs[i] = xl - f.L2, zs[i] = zb;
    } else {
        xs[6] = xl, zs[6] = zb - f.L2;
        Quarter(xl - f.L2, zb - f.L2, f.L2, 1, 0, 0, 1, xs + 7, zs + 7);
        xs[10] = xl - f.L2, zs[10] = zb;
    }
    xs[11] = xl - br, zs[11] = zb;
    if (hr < f.d - 0.1) {
        const double reach = std::min(hr, f.d - cb);
        if (pl.rib_at_top == 0)
            for (int i = 0; i <= 5; ++i) zs[i] = zb - reach;  // standing on the lower flange
        else
            for (int i = 6; i <= 11; ++i) zs[i] = zt + reach;  // hanging from the upper flange
    }
}

void Draw_Rib(const ProfileDrawingPlacement& pl, double x0, double z0, double angle, const WebFrame& f) {
    double left_x[12], left_z[12];
    Left_Rib(pl, f, left_x, left_z);
    for (int side = 0; side < 2; ++side) {
        double xs[12], zs[12];
        for (int i = 0; i < 12; ++i) xs[i] = side == 0 ? left_x[i] : 2 * x0 - left_x[i], zs[i] = left_z[i];
        Rotate_Outline_Points(x0, z0, xs, zs, 12, angle);
        if (pl.fill_colour >= 0) {
            Set_Plot_Colour(kRibFill);
            Set_OLI_Hatch_Pattern(34);
            Fill_OLI_Polygon(12, xs, zs);
        }
        for (int i = 0; i < 12; ++i) {
            const int j = (i + 1) % 12;
            Plot_Coloured_Line(xs[i], zs[i], xs[j], zs[j], kGrey, 1);
        }
        Plot_Coloured_Line(xs[3], zs[3], xs[4], zs[4], kBlack, pl.pen);
        Plot_Coloured_Line(xs[1], zs[1], xs[2], zs[2], kBlack, pl.pen);
    }
}

// Shift of a plate wider than the straight web part away from the web (it reaches into the root
// corners of radius r by e on each side) and the angle theta_p of its corner welds.
void Plate_Shift(double b, double d_w, double r, double* shift, double* theta_p) {
    *shift = 0.0, *theta_p = kPi / 2;
    if (b <= d_w + 0.01) return;
    const double e = (b - d_w) / 2;
    *theta_p = std::atan2(r - e, r);
    if (r <= 0.0) return;
    const double q = e / r;
    if (std::fabs(q) < 1.0) {
        const double phi = std::asin(q);
        *shift = r * (1.0 - std::cos(phi));
        *theta_p = std::atan2(r - e, r * std::cos(phi));
    }
}

void Draw_Web_Plates(const ProfileDrawingPlacement& pl, double x0, double z0, double angle, const WebFrame& f) {
    const ProfileRecord& p = *pl.profile;
    const PlateRecord& plate = *pl.web_plate;
    const double tp = plate.thickness >= 0.1 ? plate.thickness : p.t_w;
    const double b = plate.width >= 0.1 ? plate.width : p.d_w;
    const double za = z0 + p.t_fo + f.L1 + (p.d_w - b) / 2, ze = za + b;
    double shift, theta_p;
    Plate_Shift(b, p.d_w, std::max(f.L1, f.L2), &shift, &theta_p);
    const bool in_corners = b > p.d_w + 0.01;
    const bool fills_depth = b > (p.h - 0.1) - (p.t_fo + p.t_fu);
    const double Lw = kSqrt2 * pl.web_plate_throat;
    const int sides = pl.web_plate_sides >= 2 ? 2 : 1;
    for (int side = 0; side < sides; ++side) {
        const double m = side == 0 ? 1.0 : -1.0;  // the right plate mirrors the left about x0
        const double xa = x0 + m * (f.xl - shift - x0), xb = x0 + m * (f.xl - shift - tp - x0);
        double xs[4] = {xa, xa, xb, xb}, zs[4] = {za, ze, ze, za};
        Rotate_Outline_Points(x0, z0, xs, zs, 4, angle);
        if (pl.fill_colour >= 0) {
            Set_Plot_Colour(kWebPlateFill);
            Set_OLI_Hatch_Pattern(34);
            Fill_OLI_Polygon(4, xs, zs);
        }
        for (int i = 0; i < 4; ++i) Plot_Coloured_Line(xs[i], zs[i], xs[(i + 1) % 4], zs[(i + 1) % 4], kGrey, 1);
        Plot_Coloured_Line(xs[0], zs[0], xs[1], zs[1], kBlack, 1);
        // Welds of the left plate by start angle and sweep; the right one takes pi - theta and -s.
        auto weld = [&](int i, double leg, double theta, double sweep) {
            if (side == 1) theta = kPi - theta, sweep = -sweep;
            Draw_Print_Sector_Triangle(xs[i], zs[i], leg, theta + angle, sweep, kGrey, 1, pl.line_colour);
        };
        if (pl.web_plate_weld == 2) {  // butt welds into plate and web at both ends
            weld(0, tp, kPi, kPi / 2);
            weld(0, p.t_w, 3 * kPi / 2, kPi / 2);
            weld(1, tp, kPi / 2, kPi / 2);
            weld(1, p.t_w, 0.0, kPi / 2);
        } else if (!in_corners) {  // fillet welds between the web face and the plate's ends
            weld(0, Lw, kPi / 2, kPi / 2);
            weld(1, Lw, kPi, kPi / 2);
        } else if (!fills_depth) {
            weld(0, pl.web_plate_throat, kPi, -theta_p);
            weld(1, pl.web_plate_throat, kPi, theta_p);
        } else {  // the plate fills the clear depth: welded to the flanges at its outer corners
            weld(3, Lw, kPi, kPi / 2);
            weld(2, Lw, kPi / 2, kPi / 2);
        }
    }
}

}  // namespace

ProfileWebParts Select_Profile_Web_Parts(const ProfileDrawingPlacement& pl) {
    ProfileWebParts parts = {false, false};
    if (pl.profile == nullptr) return parts;
    const int type = pl.profile->type;
    const bool i_family = Is_Profile_Type_of_Family(PROFILE_I, type) != 0;
    const bool t_family = type == PROFILE_T || type == PROFILE_HALF_I;
    if (!i_family && !t_family) return parts;
    parts.plates = pl.web_plate_sides > 0 && pl.web_plate != nullptr;
    parts.rib = pl.rib_on > 0 && pl.rib_plate != nullptr && (t_family || pl.rib_plate->thickness >= 0.1);
    return parts;
}

void Draw_Profile_Web_Parts(const ProfileDrawingPlacement& pl, ProfileWebParts parts, double x0, double z0,
                            double angle) {
    if (pl.profile == nullptr) return;
    const WebFrame f = Frame_Of(*pl.profile, x0, z0);
    if (parts.rib) Draw_Rib(pl, x0, z0, angle, f);
    if (parts.plates) Draw_Web_Plates(pl, x0, z0, angle, f);
}
