// Weld symbols and radius labels of the print figures.
#include "drawings/print_weld_symbols.h"

#include <algorithm>
#include <cstdio>

#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

namespace {

enum { ONE_SIDED = 1, TWO_SIDED = 2 };

// Leader end E relative to the weld point, in units: the one-sided place of the text.
void Leader_Offset(int type, double u, double* dx, double* dy) {
    *dx = type == 0 || type == 3 ? u : -u;
    *dy = type == 0 || type == 1 ? -u : 2.0 * u;
}

void Write_Solid_Line_Type(void) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 38 %d %s %d\n", 0, " ", 0); }

void Fill_And_Outline_Triangle(double* xs, double* ys, int fill, int colour) {
    if (fill >= 0) {
        Set_Plot_Colour(static_cast<unsigned>(fill));
        Set_OLI_Hatch_Pattern(64);
        Fill_OLI_Polygon(3, xs, ys);
    }
    if (colour >= 0) Set_Plot_Colour(static_cast<unsigned>(colour));
    Draw_OLI_Polyline(3, xs, ys);
}

void Draw_Symbol(int type, int kind, int fill, double x, double y, double a, double size, double letter, int pen,
                 int colour) {
    // Types outside 0 to 3 have no direction: nothing is drawn for them.
    if (a < 0.001 || type < 0 || type > 3) return;
    Save_OLI_Graphic_State();
    if (pen >= 0) Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 4 %d\n", pen);
    Write_Solid_Line_Type();
    const double u = size / 10.0;
    double dx, dy;
    Leader_Offset(type, u, &dx, &dy);
    if (kind == TWO_SIDED) dy += type <= 1 ? -u : u;
    const double ex = x + dx, ey = y + dy;
    const bool along_plus_x = type == 0 || type == 3;
    char text[32];
    std::snprintf(text, sizeof text, "a%.0lf", a);
    // The throat stands on the reference line between the leader's elbow and the triangle (2 u
    // long at the line's end), a tenth of its lettering clear of both and a fifth of it above the
    // line, so that no stroke runs through it: the line is as long as that takes, at least 5 u
    // (6 u for a throat that prints with two digits, 9.45 and above).  Its width is taken at the
    // lettering the layout sets it in at the least share it draws the figure at.
    const double gap = 0.1 * letter, rise = 0.2 * letter;
    const double width = letter > 0.0 ? Dimension_Text_Width(text, nullptr, letter) : 0.0;
    const double length = std::max(a > 9.45 ? 6.0 * u : 5.0 * u, gap + width + gap + 2.0 * u);
    const double fx = along_plus_x ? ex + length : ex - length;
    Plot_Coloured_Line(x, y, ex, ey, colour, pen);
    if (pen >= 0) Plot_Coloured_Line(ex, ey, fx, ey, colour, pen);
    Set_Plot_Colour(0);
    Write_OLI_Text_Aligned(along_plus_x ? ex + gap : ex - gap, ey - rise, 2, along_plus_x ? 3 : 1, "%s", text);
    if (pen >= 0) {
        const double back = along_plus_x ? -2.0 * u : 2.0 * u;
        double xs[3] = {fx, fx + back, fx + back};
        double ys[3] = {ey, ey - 2.0 * u, ey};
        Fill_And_Outline_Triangle(xs, ys, fill, colour);
        if (kind == TWO_SIDED) {
            ys[2] = ey + 2.0 * u;
            Fill_And_Outline_Triangle(xs, ys, fill, colour);
        }
    }
    Restore_OLI_Graphic_State();
}

}  // namespace

void Draw_Print_Fillet_Weld_Symbol(double x, double y, double a, int type, double size, double letter, int fill,
                                   int pen, int colour) {
    Draw_Symbol(type, ONE_SIDED, fill, x, y, a, size, letter, pen, colour);
}

void Draw_Print_Double_Fillet_Weld_Symbol(double x, double y, double a, int type, double size, double letter, int fill,
                                          int pen, int colour) {
    Draw_Symbol(type, TWO_SIDED, fill, x, y, a, size, letter, pen, colour);
}

void Draw_Print_Radius_Label(double x, double y, double r, int type, double size, int /*fill*/, int /*pen*/,
                             int /*colour*/) {
    if (r < 0.001) return;
    Save_OLI_Graphic_State();
    Write_Solid_Line_Type();
    if (type >= 0 && type <= 3) {
        double dx, dy;
        Leader_Offset(type, size / 10.0, &dx, &dy);
        Set_Plot_Colour(0);
        Write_OLI_Text_Aligned(x + dx, y + dy, 2, type == 0 || type == 3 ? 3 : 1, "r%.0lf", r);
    }
    Restore_OLI_Graphic_State();
}
