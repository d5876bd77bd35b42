// Profile print figure: the filled outline of a profile with its weld marks, dimension lines and
// centroid marks in the print list.  State: ProfileFigureHeight and the outline store (static,
// overwritten by every call).
#include "drawings/profile_print_figure.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "base/base.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "drawings/print_primitives.h"
#include "drawings/print_primitives_internal.h"
#include "drawings/profile_outline.h"
#include "drawings/profile_web_parts.h"

int ProfileFigureHeight = 5;

namespace {

const double kPi = 3.141592653589793;
const double kDegreesToRadians = 0.017453292519943295;
const int kBlack = 0, kWeldGrey = 2, kCentroidGreen = 10;

ProfileOutline outline_store;

double Box_Width(const ProfileRecord& r) { return std::max(r.b_fo + 2 * r.b_ueo, r.b_fu + 2 * r.b_ueu); }

// The reference point that puts the bounding box at the origin of a figure of its own.
void Page_Reference(const ProfileDrawingPlacement& pl, double* x0, double* z0) {
    const ProfileRecord& r = *pl.profile;
    *x0 = 0.0, *z0 = 0.0;
    switch (r.type) {
        case PROFILE_FLAT_BAR: *x0 = pl.flip_horizontal ? r.t_w : 0.0; break;
        case PROFILE_ROUND_BAR: case PROFILE_TUBE: *x0 = r.h / 2; break;
        case PROFILE_ANGLE:
            *x0 = pl.flip_horizontal ? r.h : 0.0;
            *z0 = pl.flip_vertical ? 0.0 : r.b_fo;
            break;
        case PROFILE_C: case PROFILE_U:
            *x0 = pl.flip_horizontal ? r.b_fo : 0.0;
            *z0 = r.h / 2;
            break;
        case PROFILE_T: case PROFILE_HALF_I:
            *x0 = r.b_fo / 2;
            *z0 = pl.flip_vertical ? r.h : 0.0;
            break;
        case PROFILE_RHS: case PROFILE_Z: *x0 = r.b_fo / 2; break;
        case PROFILE_BOX: *x0 = Box_Width(r) / 2; break;
        default: *x0 = std::max(r.b_fo, r.b_fu) / 2; break;
    }
}

void Write_Pen(int pen) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 4 %d\n", pen); }

// Fillet-weld triangle at outline point i.
void Fillet_Mark(const ProfileOutline& o, int i, double leg, double theta, double sweep, double angle, int colour) {
    if (leg < 0.001) return;
    Draw_Print_Sector_Triangle(o.outer_x[i], o.outer_z[i], leg, theta + angle, sweep, kWeldGrey, 1, colour);
}

// Junction triangle at a point; a horizontal mirror turns quadrant 0 <-> 1 and 2 <-> 3.
void Junction_Mark(double x, double z, double u, double v, int quadrant, bool mirrored, double angle, int colour) {
    if (mirrored) quadrant = quadrant == 0 ? 1 : quadrant == 1 ? 0 : quadrant == 2 ? 3 : 2;
    Draw_Print_Weld_Triangle(quadrant, kWeldGrey, colour, x, z, u, v, angle);
}

void Joint_Line(const ProfileOutline& o, int i, int j, int colour, int pen) {
    Plot_Coloured_Line(o.outer_x[i], o.outer_z[i], o.outer_x[j], o.outer_z[j], colour, pen);
}

// Weld marks of a welded section at the fixed outline points of its type.
void Draw_Weld_Marks(const ProfileRecord& r, const ProfileOutline& o, const ProfileDrawingPlacement& pl,
                     double angle) {
    const int colour = pl.line_colour;
    if (r.type == PROFILE_BOX) {
        const double a = o.web_inclination, t = o.web_width;
        Fillet_Mark(o, 2, t, 0.0, a - kPi / 2, angle, colour);
        Fillet_Mark(o, 9, t, kPi, kPi / 2 - a, angle, colour);
        Fillet_Mark(o, 3, t, 0.0, a + kPi / 2, angle, colour);
        Fillet_Mark(o, 8, t, kPi, -kPi / 2 - a, angle, colour);
        return;
    }
    if (r.rolled) return;
    const bool thick = r.t_w >= 0.001 && r.t_fo >= 0.001;
    if (Is_Profile_Type_of_Family(PROFILE_I, r.type)) {
        Joint_Line(o, 8, 35, colour, pl.pen);
        Joint_Line(o, 13, 30, colour, pl.pen);
        if (!r.butt_o) {
            Fillet_Mark(o, 8, o.R1, kPi, kPi / 2, angle, colour);
            Fillet_Mark(o, 35, o.R1, 3 * kPi / 2, kPi / 2, angle, colour);
        }
        if (!r.butt_u) {
            Fillet_Mark(o, 13, o.R2, kPi / 2, kPi / 2, angle, colour);
            Fillet_Mark(o, 30, o.R2, 0.0, kPi / 2, angle, colour);
        }
    } else if (Is_Profile_Type_of_Family(PROFILE_T, r.type)) {
        Fillet_Mark(o, 8, o.R1, pl.flip_vertical ? kPi / 2 : kPi, kPi / 2, angle, colour);
        Fillet_Mark(o, 15, o.R1, pl.flip_vertical ? 0.0 : 3 * kPi / 2, kPi / 2, angle, colour);
        Joint_Line(o, 4, 15, colour, pl.pen);
    } else if (r.type == PROFILE_ANGLE && r.a_o > 0.1 && thick) {
        Junction_Mark(o.outer_x[10], o.outer_z[10], r.t_fo, r.t_w, pl.flip_vertical ? 3 : 0, pl.flip_horizontal != 0,
                      angle, colour);
    } else if ((r.type == PROFILE_C || r.type == PROFILE_U) && r.a_o > 0.1 && thick) {
        Junction_Mark(o.outer_x[21], o.outer_z[21], r.t_w, r.t_fo, 0, pl.flip_horizontal != 0, angle, colour);
        Junction_Mark(o.outer_x[2], o.outer_z[2], r.t_w, r.t_fo, 3, pl.flip_horizontal != 0, angle, colour);
    } else if (r.type == PROFILE_Z && r.a_o > 0.1 && thick) {
        Junction_Mark(o.outer_x[14], o.outer_z[14], r.t_w, r.t_fo, 0, pl.flip_horizontal != 0, angle, colour);
        Junction_Mark(o.outer_x[2], o.outer_z[2], r.t_w, r.t_fo, 2, pl.flip_horizontal != 0, angle, colour);
    } else if (r.type == PROFILE_RHS && o.inner_count > 0 && thick) {
        const int points[4] = {2, 7, 12, 17}, quadrants[4] = {2, 1, 0, 3};
        for (int k = 0; k < 4; ++k)
            Junction_Mark(o.inner_x[points[k]], o.inner_z[points[k]], r.t_w, r.t_fo, quadrants[k], false, angle, colour);
    }
}

// The dimension lines of the type (black, text height 0.1, side code -2 unless noted).
void Draw_Dimensions(const ProfileRecord& r, double x0, double z0, double s, bool flip_v, int centroid_marks,
                     bool solid) {
    const double d = 0.6, h = r.h;
    auto dim = [](double xa, double za, double xb, double zb, int side = -2) {
        Draw_OLI_Dimension_Line(xa, za, xb, zb, 0.1, side);
    };
    Set_Plot_Colour(kBlack);
    switch (r.type) {
        case PROFILE_FLAT_BAR:
            dim(x0 - 0.8 * d * s, z0, x0 - 0.8 * d * s, z0 + h);
            dim(x0 + r.t_w, z0 + h - 0.4 * s, x0, z0 + h - 0.4 * s);
            break;
        case PROFILE_ROUND_BAR: dim(x0 - h / 2 - d * s, z0, x0 - h / 2 - d * s, z0 + h); break;
        case PROFILE_TUBE:
            dim(x0 + h / 2 + d * s, z0, x0 + h / 2 + d * s, z0 + h);
            dim(x0 - h / 2 - d * s, z0 + r.t_w, x0 - h / 2 - d * s, z0 + h - r.t_w);
            break;
        case PROFILE_ANGLE:
            if (!flip_v) {
                dim(x0 - 0.8 * d * s, z0 - r.b_fo, x0 - 0.8 * d * s, z0);
                dim(x0 + h, z0 - r.b_fo + 0.8 * d * s, x0, z0 - r.b_fo + 0.8 * d * s);
            } else {
                dim(x0 + h + 0.8 * d * s, z0, x0 + h + 0.8 * d * s, z0 + r.b_fo);
                dim(x0 + h, z0 + r.b_fo + 0.8 * d * s, x0, z0 + r.b_fo + 0.8 * d * s);
            }
            break;
        case PROFILE_C: case PROFILE_U: {
            double xl = x0 - 0.8 * d * s;
            if (centroid_marks > 0 && std::fabs(r.y_M) > 0.1) xl -= r.y_M + r.y_s;
            dim(xl, z0 - h / 2, xl, z0 + h / 2);
            const double zc = z0 - h / 2 + r.t_fo + 0.8 * d * s;
            dim(x0 + r.b_fo, zc, x0, zc);
            break;
        }
        case PROFILE_RHS: {
            dim(x0 + r.b_fo / 2 + d * s, z0, x0 + r.b_fo / 2 + d * s, z0 + h);
            if (!solid) dim(x0 - r.b_fo / 2 - d * s, z0 + r.t_fo, x0 - r.b_fo / 2 - d * s, z0 + h - r.t_fo);
            const double zm = z0 + h / 2 + 0.5 * d * s, zi = z0 + h / 2 - 0.5 * d * s;
            dim(x0 + r.b_fo / 2, zm, x0 - r.b_fo / 2, zm);
            if (!solid) dim(x0 + r.b_fo / 2 - r.t_w, zi, x0 - r.b_fo / 2 + r.t_w, zi);
            break;
        }
        case PROFILE_T: case PROFILE_HALF_I: {
            const double xl = x0 - r.b_fo / 2 - 0.8 * d * s;
            if (!flip_v) {
                dim(xl, z0, xl, z0 + h);
                dim(x0 + r.b_fo / 2, z0 - 0.8 * d * s, x0 - r.b_fo / 2, z0 - 0.8 * d * s);
            } else {
                dim(xl, z0 - h, xl, z0);
                dim(x0 + r.b_fo / 2, z0 - h - 0.8 * d * s, x0 - r.b_fo / 2, z0 - h - 0.8 * d * s);
            }
            break;
        }
        case PROFILE_Z:
            dim(x0 - r.b_fo / 2 - 0.8 * d * s, z0, x0 - r.b_fo / 2 - 0.8 * d * s, z0 + h);
            dim(x0 + r.b_fo / 2, z0 + r.t_fo + 0.8 * d * s, x0 - r.b_fo / 2, z0 + r.t_fo + 0.8 * d * s);
            break;
        case PROFILE_BOX: {
            const double xl = x0 - Box_Width(r) / 2 - 0.8 * d * s;
            dim(xl, z0, xl, z0 + h);
            auto plates = [&](double b, double u, double z2) {
                dim(x0 + b / 2 + u, z2, x0 + b / 2, z2, 2);
                dim(x0 + b / 2, z2, x0 - b / 2, z2);
                dim(x0 - b / 2, z2, x0 - b / 2 - u, z2, 2);
            };
            const double z2 = z0 - 0.4 * d * s;
            plates(r.b_fo, r.b_ueo, z2);
            if (std::fabs(r.b_fu - r.b_fo) > 0.1 || std::fabs(r.b_ueu - r.b_ueo) > 0.1) plates(r.b_fu, r.b_ueu, z2 + h - r.t_fu);
            break;
        }
        case PROFILE_TRAPEZOID: {
            const double xl = x0 - std::max(r.b_fo, r.b_fu) / 2 - 0.8 * d * s;
            dim(xl, z0, xl, z0 + h);
            dim(x0 + r.b_fo / 2, z0 - 0.8 * d * s, x0 - r.b_fo / 2, z0 - 0.8 * d * s);
            dim(x0 + r.b_fu / 2, z0 + h - 0.8 * d * s, x0 - r.b_fu / 2, z0 + h - 0.8 * d * s);
            break;
        }
        default:
            if (Is_Profile_Type_of_Family(PROFILE_I, r.type)) {
                const double xl = x0 - std::max(r.b_fo, r.b_fu) / 2 - 0.8 * d * s;
                dim(xl, z0, xl, z0 + h);
                dim(x0 + r.b_fo / 2, z0 - 0.4 * d * s, x0 - r.b_fo / 2, z0 - 0.4 * d * s);
                if (std::fabs(r.b_fu - r.b_fo) > 0.1) {
                    const double z1 = z0 - 0.4 * d * s + h - r.t_fu;
                    dim(x0 + r.b_fu / 2, z1, x0 - r.b_fu / 2, z1);
                }
            }
            break;
    }
}

// A marked point of the centroid or the shear centre with its letter.
void Mark_Point(double x, double z, double s, const char* letter) {
    Set_OLI_Hatch_Pattern(64);
    Fill_OLI_Circle(x, z, 0.1 * s);
    Draw_OLI_Arc(x, z, 0.1 * s, 0.0, 360.0);
    Write_OLI_Text_Aligned(x + 0.15 * s, z, 4, 3, "%s", letter);
}

// Axes or dot at the centroid S, S itself and, when it lies off, the shear centre M; both
// placed and mirrored with the outline (the figure is unturned or carries the turn itself).
void Draw_Centroid_Marks(const ProfileRecord& r, double x0, double z0, double s, const ProfileDrawingPlacement& pl,
                         int marks) {
    double sx = 0.0, sz = 0.0, mdx = 0.0, mdz = 0.0;
    Calc_Profile_Centre_Points(&r, pl.flip_vertical, pl.flip_horizontal, &sx, &sz, &mdx, &mdz);
    const double Sx = x0 + sx, Sz = z0 + sz;
    const bool angle_section = r.type == PROFILE_ANGLE;
    Set_Plot_Colour(kCentroidGreen);
    if (marks == 1)
        Draw_OLI_Axis_Cross(Sx, Sz, angle_section ? "y" : "z", angle_section ? "z" : "y", 0.5, kPi / 2);
    else if (marks == 2)
        Draw_OLI_Axis_Cross(Sx, Sz, "", "", 1.0, kPi / 2);
    else
        Fill_OLI_Circle(Sx, Sz, 0.1 * s);
    Mark_Point(Sx, Sz, s, "S");
    if (std::fabs(r.y_M) > 0.1 || std::fabs(r.z_M) > 0.1) Mark_Point(Sx + mdx, Sz + mdz, s, "M");
}

}  // namespace

void Set_Profile_Figure_Height(double value) { ProfileFigureHeight = static_cast<int>(value); }

ProfileDrawingPlacement* Reset_Profile_Drawing_Placement(ProfileDrawingPlacement* placement) {
    if (placement != nullptr) *placement = ProfileDrawingPlacement{};
    return placement;
}

double Draw_Profile_Print_Figure(ProfileDrawingPlacement* placement, FILE* stream, int options, int centroid_marks,
                                 int with_dimensions) {
    if (placement == nullptr) return 0.0;
    ProfileDrawingPlacement& pl = *placement;
    if (pl.profile == nullptr) return pl.scale;
    const ProfileRecord& r = *pl.profile;
    double m = 0.4, mt = 0.4, ew = 0.0, eh = 0.0;
    if (with_dimensions) m = 1.0, mt = 1.0, ew = 1.2, eh = 0.6;
    if (r.type == PROFILE_FLAT_BAR) mt = 0.4, eh = 0.0;
    if (r.source == PROFILE_IMPORTED || r.type > PROFILE_TRAPEZOID || r.type == PROFILE_DEFAULT) return pl.scale;
    const ProfileWebParts web_parts = Select_Profile_Web_Parts(pl);

    const double angle = pl.angle * kDegreesToRadians;
    double s = pl.scale, x0 = pl.origin_x, z0 = pl.origin_z, outline_angle = angle;
    bool own_figure = false;
    if (s < 1e-8) {
        if (stream == nullptr) return pl.scale;
        double w = 0.0, t = 0.0;
        Calc_Profile_Outline_Extents(&r, &w, &t);
        if (w < 1.0 || t < 1.0) return pl.scale;
        const double f = Calc_Drawing_Scale_Factor(w, t, 15.2 - ew, (ProfileFigureHeight - 0.8) - eh, 1);
        s = 1.0 / f;
        Begin_OLI_Figure(stream, -m * s, t + 0.4 * s, w + m * s, -mt * s, f, f, angle, nullptr);
        Set_OLI_Extended_Commands(1);
        Write_Print_Figure_Setup();
        Page_Reference(pl, &x0, &z0);
        outline_angle = 0.0;  // the figure carries the rotation
        own_figure = true;
    } else if (std::fabs(angle) > 0.001) {
        centroid_marks = 0, with_dimensions = 0;
    }

    Save_OLI_Graphic_State();
    const int pattern = pl.fill_colour == 0 ? 0 : 34;
    const bool solid = (options & PROFILE_FIGURE_SOLID_RHS) != 0;
    ProfileOutline& o = outline_store;
    const int n = Build_Profile_Outline(&r, x0, z0, pl.flip_vertical, pl.flip_horizontal, outline_angle, solid, &o);
    if (o.circle) {
        if (pl.fill_colour >= 0) {
            Set_Plot_Colour(static_cast<unsigned>(pl.fill_colour));
            Set_OLI_Hatch_Pattern(pattern);
            if (o.circle == 1)
                Fill_OLI_Circle(o.centre_x, o.centre_z, o.diameter);
            else
                Fill_OLI_Ring(o.centre_x, o.centre_z, o.diameter, o.inner_diameter);
        }
        if (pl.line_colour >= 0) Set_Plot_Colour(static_cast<unsigned>(pl.line_colour));
        Write_Pen(pl.pen);
        Draw_OLI_Arc(o.centre_x, o.centre_z, o.diameter, 0.0, 360.0);
        if (o.circle == 2 && !(options & PROFILE_FIGURE_NO_INNER))
            Draw_OLI_Arc(o.centre_x, o.centre_z, o.inner_diameter, 0.0, 360.0);
    } else if (n > 0) {
        if (pl.fill_colour >= 0) {
            double xs[PROFILE_OUTLINE_AREA], zs[PROFILE_OUTLINE_AREA];
            const int area = Get_Profile_Area_Polygon(&o, r.type, xs, zs);
            Set_Plot_Colour(static_cast<unsigned>(pl.fill_colour));
            Set_OLI_Hatch_Pattern(pattern);
            Fill_OLI_Polygon(area, xs, zs);
        }
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            Plot_Coloured_Line(o.outer_x[i], o.outer_z[i], o.outer_x[j], o.outer_z[j], pl.line_colour, pl.pen);
        }
        if (!(options & PROFILE_FIGURE_NO_INNER))
            for (int i = 0; i < o.inner_count; ++i) {
                const int j = (i + 1) % o.inner_count;
                Plot_Coloured_Line(o.inner_x[i], o.inner_z[i], o.inner_x[j], o.inner_z[j], pl.line_colour, pl.pen);
            }
        if (r.type == PROFILE_ANGLE && (options & PROFILE_FIGURE_LEG_NUMBERS)) {
            Write_OLI_Text_Rotated((o.outer_x[1] + o.outer_x[2]) / 2, (o.outer_z[1] + o.outer_z[7]) / 2, "1");
            Write_OLI_Text_Rotated((o.outer_x[1] + o.outer_x[12]) / 2, (o.outer_z[0] + o.outer_z[1]) / 2, "2");
        }
        Draw_Weld_Marks(r, o, pl, outline_angle);
        Draw_Profile_Web_Parts(pl, web_parts, x0, z0, outline_angle);
    }
    if (with_dimensions) Draw_Dimensions(r, x0, z0, s, pl.flip_vertical != 0, centroid_marks, solid);
    if (centroid_marks >= 1) Draw_Centroid_Marks(r, x0, z0, s, pl, centroid_marks);
    Restore_OLI_Graphic_State();
    if (own_figure) {
        Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " -1\n");
        OLI_setYPositionCM(stream, 1, -0.5f);
    }
    return s;
}
