// Frame of the connection drawings: scale, opening and closing of a figure and the drawing terms
// the connection figures share.  No state of its own; everything goes to the open figure of
// the graphics writer.
#include "connections/connection_figure_frame.h"

#include <cmath>
#include <utility>

#include "base/base.h"
#include "drawings/drawings.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

double Connection_Figure_Factor(double scale, double W, double H, double width_cm, double height_cm) {
    if (scale >= 0.001) return 0.1 / scale;
    return Calc_Drawing_Scale_Factor(W, H, width_cm, height_cm, 1);
}

void Open_Connection_Figure(FILE* stream, double x0, double y0, double x1, double y1, double F, double scale,
                            double cx, double cy) {
    // The scale caption gets a row of its own, 0.5 cm on the paper, above the drawing's top
    // edge (its smallest y): at a small scale the drawing's margin is too narrow for a text of
    // the least figure height, which would stand over the top dimension.
    const bool caption = scale > 0.001 && F > 1e-12;
    if (caption) {
        const double row = 0.5 / F;
        if (y1 <= y0) {
            if (cy <= y1 + 1e-9) cy = y1 - row;
            y1 -= row;
        } else {
            if (cy <= y0 + 1e-9) cy = y0 - row;
            y0 -= row;
        }
    }
    Begin_OLI_Figure(stream, x0, y0, x1, y1, F, F, 0.0, nullptr);
    Set_OLI_Extended_Commands(1);
    Save_OLI_Graphic_State();
    Write_Print_Figure_Setup();
    Set_OLI_Extended_Commands(1);
    if (caption) {
        Set_Plot_Colour(10);
        Write_OLI_Text_Aligned(cx, cy, 0, 3, "Maßstab 1:%.1lf"_cp, scale);
        Set_Plot_Colour(0);
    }
}

void Close_Connection_Figure(FILE* stream) {
    Restore_OLI_Graphic_State();
    Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " -1\n");
    OLI_setYPositionCM(stream, 1, -0.5f);
}

void Set_Connection_Pen(int pen) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 4 %d\n", pen); }

void Set_Connection_Line_Type(int type) {
    FILE* g = Get_OLI_Graphic_Stream();
    if (type == 2) Write_OLI_Graphic_Command(g, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    else if (type == 4) Write_OLI_Graphic_Command(g, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    else Write_OLI_Graphic_Command(g, " 38 %d %s %d\n", 0, " ", 0);
}

void Draw_Connection_Line(double x0, double y0, double x1, double y1) {
    Set_Plot_Colour(0);
    Draw_OLI_Line(x0, y0, x1, y1);
}

void Fill_Connection_Area(int n, double* xs, double* ys, int colour, int pattern) {
    Set_OLI_Hatch_Pattern(pattern);
    Set_Plot_Colour(static_cast<unsigned>(colour));
    Fill_OLI_Polygon(n, xs, ys);
}

void Outline_Connection_Area(int n, const double* xs, const double* ys) {
    Set_Plot_Colour(0);
    Draw_OLI_Polyline(n, xs, ys);
}

void Draw_Connection_Area(int n, double* xs, double* ys, int colour, int pattern) {
    Fill_Connection_Area(n, xs, ys, colour, pattern);
    Outline_Connection_Area(n, xs, ys);
}

void Draw_Connection_Rectangle(double x0, double y0, double x1, double y1, int colour, int pattern, bool bottom,
                               bool right, bool top, bool left) {
    Set_OLI_Hatch_Pattern(pattern);
    Set_Plot_Colour(static_cast<unsigned>(colour));
    Fill_OLI_Rectangle(x0, y0, x1, y1);
    if (bottom) Draw_Connection_Line(x0, y0, x1, y0);
    if (right) Draw_Connection_Line(x1, y0, x1, y1);
    if (top) Draw_Connection_Line(x1, y1, x0, y1);
    if (left) Draw_Connection_Line(x0, y1, x0, y0);
}

void Draw_Connection_Dimension(double x0, double y0, double x1, double y1, int side) {
    const double dx = x1 - x0, dy = y1 - y0;
    const bool horizontal = std::fabs(dx) >= std::fabs(dy);
    if ((horizontal && dx > 0) || (!horizontal && dy < 0)) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        side = -side;
    }
    Set_Plot_Colour(0);
    Draw_OLI_Dimension_Line(x0, y0, x1, y1, 0.1, side);
}
