// Detail screen sketch, first part: the fitting of the girder with what stands on it into the
// sketch rectangle, the order of the parts, the girder itself and the transverse stiffener (or
// the load-introduction ribs) beside its web.  The geometry is the drawing model's, the heights
// above the girder and the girder's width those of the print figure.
//
// State: DetailSketchScale and the layout of the latest sketch (Get_Detail_Sketch_Layout).
#include "drawings/detail_sketch.h"

#include <algorithm>
#include <cmath>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"
#include "drawings/detail_figure_internal.h"
#include "drawings/detail_sketch_internal.h"
#include "drawings/screen_primitives.h"
#include "drawings/profile_screen_figure.h"

namespace {

double DetailSketchScale = 0.0;
DetailSketchLayout SketchLayout = {};

// Room right of the girder: 20 pixels for the web stiffeners' chain line with its extension
// lines, 36 more for its longest label "dst0" (4 characters of the normal font, 8 pixels each)
// beside the line when the chain is drawn.
const int kSketchChainRoom = 20, kSketchChainLabelRoom = 36;

bool Sketch_Has_Extents(const ProfileRecord& g) {
    return g.type >= 1 && g.type <= 17 && g.type != PROFILE_Z;
}

// Margins above and below at the frame's scale: the sketch's 20 pixels (40 below a girder loaded
// on its bottom flange, which then starts at the top of the rectangle), widened where the load
// arrows or the flange chains need more.
void Sketch_Margins(const SketchFrame& f, int* top, int* bottom) {
    int load_above = 0, load_below = 0, chain_above = 0, chain_below = 0;
    Get_Sketch_Load_Room(f, &load_above, &load_below);
    Get_Sketch_Chain_Room(f, &chain_above, &chain_below);
    *top = std::max(f.load_top ? 20 : 0, std::max(load_above, chain_above));
    *bottom = std::max(f.load_top ? 20 : 40, std::max(load_below, chain_below));
}

double Sketch_Scale_For(const SketchFrame& f, double width, double height, int top, int bottom) {
    const double sx = Round_To_Step(f.width / width, 0.001);
    const double sy = Round_To_Step(((f.y2 - f.y1) - top - bottom) / height, 0.001);
    return sy <= sx ? sy : sx;
}

// Points P1-P5 (top end, from the flange face to the web) or P6-P10 (bottom end, from the web to
// the flange face) of the rib's corner at a flange: the cope, the weld chamfer of a welded
// girder or the root fillet of a rolled one.
void Sketch_Rib_Corner(const SketchFrame& f, bool top, int xw, int y, int* xs, int* ys) {
    const ProfileRecord& g = f.model->girder;
    const int v = top ? 1 : -1;  // from the flange into the web
    int c, px[3], py[3];
    if (f.model->rib_cutout > 0.1) {
        c = Sketch_Px(f, f.model->rib_cutout);
        Calc_Ellipse_Quarter_Points(xw, y, c, c, px, py, top ? 4 : 0, 3, 1);
    } else if (g.rolled) {
        c = Sketch_Px(f, top ? g.r_o : g.r_u);
        Calc_Ellipse_Quarter_Points(xw + c, y + v * c, c, c, px, py, top ? 12 : 8, 3, -1);
    } else {
        c = Sketch_Px(f, (top ? g.a_o : g.a_u) * kSketchSqrt2);
        for (int j = 0; j < 3; ++j) {  // the straight chamfer along the weld
            const int k = top ? j + 1 : 3 - j;
            px[j] = xw + c * (4 - k) / 4, py[j] = y + v * c * k / 4;
        }
    }
    const int fx = xw + c, wy = y + v * c;
    const int first_x = top ? fx : xw, first_y = top ? y : wy, last_x = top ? xw : fx, last_y = top ? wy : y;
    xs[0] = first_x, ys[0] = first_y;
    for (int j = 0; j < 3; ++j) xs[1 + j] = px[j], ys[1 + j] = py[j];
    xs[4] = last_x, ys[4] = last_y;
}

}  // namespace

int Sketch_Px(const SketchFrame& f, double mm) { return Round_Double_To_Int(mm * f.s); }

void Draw_Sketch_Girder(const SketchFrame& f) {
    const ProfileRecord& girder = f.model->girder;
    ScreenProfilePlacement pl;
    Reset_Screen_Profile_Placement(&pl);
    // A flat bar's reference point is its corner: the plate is drawn centred on the axis.
    pl.x1 = girder.type == PROFILE_FLAT_BAR ? f.xc - Sketch_Px(f, girder.t_w / 2) : f.xc;
    pl.y1 = f.y0;
    pl.scale = f.s;
    pl.fill_colour = GuiColours.pale_blue;
    pl.line_width = 1;
    pl.line_colour = GuiColours.black;
    pl.profile = &girder;
    Draw_Profile_Screen_Figure(&pl, 0);
}

void Draw_Sketch_Rib(const SketchFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const ProfileRecord& rib = m.rib;
    if (!f.options->rib || !m.rib_shown || !Is_Profile_Type_of_Family(PROFILE_I, g.type)) return;
    const int xw = f.xc + Sketch_Px(f, g.t_w / 2);
    const int xr = xw + Sketch_Px(f, Get_Detail_Stiffener_Width(rib));
    const int yt = f.y0 + Sketch_Px(f, g.t_fo), yb = f.y0 + Sketch_Px(f, g.h) - Sketch_Px(f, g.t_fu);
    // A rib that does not span the clear web depth stands on the loaded flange only; its free end
    // is a straight edge.
    const bool top_drawn = m.rib_full_height || m.load_at_bottom == 0;
    const bool bottom_drawn = m.rib_full_height || m.load_at_bottom != 0;
    int xs[12], ys[12];
    if (top_drawn) {
        xs[0] = xr, ys[0] = yt;
        Sketch_Rib_Corner(f, true, xw, yt, xs + 1, ys + 1);
    } else {
        const int y = yb - Sketch_Px(f, rib.b_fo);
        for (int i = 0; i <= 5; ++i) xs[i] = xr + (xw - xr) * i / 5, ys[i] = y;
    }
    if (bottom_drawn) {
        Sketch_Rib_Corner(f, false, xw, yb, xs + 6, ys + 6);
        xs[11] = xr, ys[11] = yb;
    } else {
        const int y = yt + Sketch_Px(f, rib.b_fo);
        for (int i = 0; i <= 5; ++i) xs[6 + i] = xw + (xr - xw) * i / 5, ys[6 + i] = y;
    }
    const bool legged =
        Is_Profile_Type_of_Family(PROFILE_ANGLE, rib.type) || Is_Profile_Type_of_Family(PROFILE_T, rib.type);
    const int leg = legged ? Sketch_Px(f, rib.t_fo) : 0;
    for (int side = 0; side < 2; ++side) {
        // The right figure, then its mirror image about the centre line.
        auto X = [&](int x) { return side == 0 ? x : 2 * f.xc - x; };
        int px[12];
        for (int i = 0; i < 12; ++i) px[i] = X(xs[i]);
        Draw_Screen_Polygon(12, px, ys, GuiColours.pale_green_a, 1, GuiColours.black);
        if (legged) Draw_Screen_Thick_Line(X(xr - leg), ys[0], X(xr - leg), ys[11], GuiColours.black, 1);
        if (m.rib_weld_flange > 0.1) {
            const int w = Sketch_Px(f, m.rib_weld_flange * kSketchSqrt2);
            const int outer = xr - 2 - leg;
            if (top_drawn) Draw_Screen_Framed_Rectangle(X(xs[1] + 2), yt, X(outer), yt + w, GuiColours.grey_blue, 1,
                                                        GuiColours.dark_grey);
            if (bottom_drawn) Draw_Screen_Framed_Rectangle(X(xs[10] + 2), yb - w, X(outer), yb, GuiColours.grey_blue,
                                                           1, GuiColours.dark_grey);
        }
        if (m.rib_weld_web > 0.1) {
            const int w = Sketch_Px(f, m.rib_weld_web * kSketchSqrt2);
            Draw_Screen_Framed_Rectangle(X(xw), ys[5] + 2, X(xw + w), ys[6] - 2, GuiColours.grey_blue, 1,
                                         GuiColours.dark_grey);
        }
    }
}

void Draw_Detail_Screen_Sketch(int x1, int y1, int x2, int y2, const DetailSketchOptions* options) {
    if (options == nullptr || options->model == nullptr) return;
    const DrawingModel& m = *options->model;
    const ProfileRecord& g = m.girder;
    SketchFrame f = {};
    f.model = &m, f.options = options;
    f.x1 = x1, f.y1 = y1, f.x2 = x2, f.y2 = y2;
    f.load_top = m.load_at_bottom == 0;
    if (options->load_member) Get_Detail_Heights_Above(m, &f.rh, &f.rhb);
    // The girder fills the width left of the room for the web stiffeners' chain.
    const bool chain = options->stiffener_dimensions && Get_Drawing_Stiffener_Count(&m.groups[DRAWING_GROUP_WEB]) > 0;
    f.width = (x2 - x1) - kSketchChainRoom - (chain ? kSketchChainLabelRoom : 0);
    f.chain_x = x1 + f.width + 5;
    f.xc = x1 + f.width / 2;
    const double width = Get_Detail_Girder_Width(m);
    double height = g.h;
    if (f.rh > 0.1) height += f.rh;
    f.s = DetailSketchScale;
    int top = 0, bottom = 0;
    if (Sketch_Has_Extents(g) && width >= 1.0 && height >= 1.0) {
        // The room for the loads grows with the scale: fit with the plain margins first, then
        // once more with the room the arrows need at that scale (less or the same at the second).
        f.s = Sketch_Scale_For(f, width, height, f.load_top ? 20 : 0, f.load_top ? 20 : 40);
        Sketch_Margins(f, &top, &bottom);
        f.s = Sketch_Scale_For(f, width, height, top, bottom);
        if (f.s > 0.0) DetailSketchScale = f.s;
    }
    Sketch_Margins(f, &top, &bottom);
    f.y0 = y1 + top + (f.load_top ? Sketch_Px(f, f.rh) : 0);
    SketchLayout = {f.s, f.xc, f.y0, x1, y1, x2, y2};
    if (f.s <= 0.0) return;  // a rectangle too small for any drawing

    const int colour = pxQFgc();
    Draw_Sketch_Rib(f);
    Draw_Sketch_Girder(f);
    Draw_Sketch_Stiffeners(f);
    Draw_Sketch_Load_Member(f);
    Draw_Sketch_Loads(f);
    Draw_Sketch_Notch_Points(f);
    pxSLn(0);
    pxFgc(colour);
}

DetailSketchLayout Get_Detail_Sketch_Layout(void) { return SketchLayout; }

void Reset_Detail_Sketch_Scale(void) {
    DetailSketchScale = 0.0;
    SketchLayout = {};
}
