// Drawing of the equivalent T-stub in compression.  No state.
//
// Coordinates: x along the plate, y up; the column plate fills 0 .. 1.2 t, the plate
// 1.2 t .. 2.2 t, the bedding lies above 2.2 t.
#include "connections/tstub_compression_drawing.h"

#include "connections/connection_figure_frame.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

namespace {

const int kCompressionPlatePattern = 59;
const int kColumnColour = 5, kPlateColour = 6;
const int kBeddingColour = 2, kBeddingPattern = 26;

}  // namespace

CompressedTStubFigure Calc_Compressed_TStub_Figure(const CompressedTStubRecord* r) {
    CompressedTStubFigure g;
    const double t = r->plate.thickness, c1 = r->c1, ts = r->tColumnPlate;
    if (r->c2 < 0.1) {
        // Base plate: c2 follows from the plate's length.
        g.W = g.l = r->plate.length;
        g.c2 = r->plate.length - (c1 + ts);
    } else {
        g.W = g.l = c1 + r->c2 + ts;
        g.c2 = r->c2;
    }
    g.H = 2.2 * t;
    g.x_P = (g.W - g.l) / 2, g.x_Q = (g.W + g.l) / 2;
    g.x_a = g.x_P + c1, g.x_b = g.x_Q - g.c2;
    return g;
}

void Draw_TStub_In_Compression(const CompressedTStubRecord* record, FILE* stream, double scale) {
    if (record == nullptr) return;
    CompressedTStubRecord r;
    Copy_Compressed_TStub_Record(record, &r);
    if (Check_Compressed_TStub_Input(&r, nullptr, 0, 0) != 0) return;
    const CompressedTStubFigure g = Calc_Compressed_TStub_Figure(&r);
    const double t = r.plate.thickness;
    Init_Plot_Colour_Table();
    const double F = Connection_Figure_Factor(scale, g.W, g.H, 14.0, 20.6);
    const double u = 1.0 / F;
    // Where the column plate's thickness does not fit between its extension lines on the paper
    // and c1 and c2 hold both its ends, its text stands a row further out, and the plate's
    // length moves out by 0.3 cm.
    const bool tight_chain = g.x_a - g.x_P > 0.001 && g.x_Q - g.x_b > 0.001 &&
                             !Place_Connection_Dimension_Text(g.x_b - g.x_a, F, 2).inside;
    const double y_L = -(tight_chain ? 0.9 : 0.6) * u, top = tight_chain ? -1.3 * u : -u;
    Open_Connection_Figure(stream, -u, g.H + 0.4 * u, g.W + u, top, F, scale, -u, top);
    Set_Connection_Pen(2);
    // The bedding: a grey band 0.3 cm of paper high over the dimension lines' span, its
    // surface black.
    const double y_s = 2.2 * t;
    {
        double xs[4] = {-0.6 * u, -0.6 * u, g.W + 0.6 * u, g.W + 0.6 * u};
        double ys[4] = {y_s, y_s + 0.3 * u, y_s + 0.3 * u, y_s};
        Fill_Connection_Area(4, xs, ys, kBeddingColour, kBeddingPattern);
    }
    Draw_Connection_Line(g.W + 0.6 * u, y_s, -0.6 * u, y_s);
    // Column plate: filled, only its two faces drawn.
    Draw_Connection_Rectangle(g.x_a, 0, g.x_b, 1.2 * t, kColumnColour, kCompressionPlatePattern, false, true, false, true);
    // Fillet welds of leg t/4 in the corners under the plate.
    const double w = t / 4, y_w = 1.2 * t;
    double lx[3] = {g.x_a, g.x_a - w, g.x_a}, ly[3] = {y_w - w, y_w, y_w};
    double rx[3] = {g.x_b, g.x_b + w, g.x_b}, ry[3] = {y_w - w, y_w, y_w};
    Draw_Connection_Area(3, lx, ly, kPlateColour, kCompressionPlatePattern);
    Draw_Connection_Area(3, rx, ry, kPlateColour, kCompressionPlatePattern);
    // The plate.
    Draw_Connection_Rectangle(g.x_P, 1.2 * t, g.x_Q, 2.2 * t, kPlateColour, kCompressionPlatePattern, true, true, true, true);
    // Dimensions.
    // The chain c1 | t | c2 under the plate announced first, so that a text set outside keeps
    // clear of its neighbours.
    if (g.x_a - g.x_P > 0.001) Plan_Connection_Dimension(g.x_a, 0, g.x_P, 0);
    if (g.x_Q - g.x_b > 0.001) Plan_Connection_Dimension(g.x_Q, 0, g.x_b, 0);
    Plan_Connection_Dimension(g.x_b, 0, g.x_a, 0);
    Draw_Connection_Dimension(-0.6 * u, 1.2 * t, -0.6 * u, 2.2 * t, 2);
    if (g.x_a - g.x_P > 0.001) Draw_Connection_Dimension(g.x_a, 0, g.x_P, 0, 2);
    if (g.x_Q - g.x_b > 0.001) Draw_Connection_Dimension(g.x_Q, 0, g.x_b, 0, 2);
    Draw_Connection_Dimension(g.x_b, 0, g.x_a, 0, 2);
    Draw_Connection_Dimension(g.x_Q, y_L, g.x_P, y_L, 2);
    Set_Connection_Pen(1);
    Close_Connection_Figure(stream);
}
