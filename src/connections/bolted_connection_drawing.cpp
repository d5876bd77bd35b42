// Drawing of a bolted connection: extents and positions by fastener kind, the plate stack with
// its dimensions, the fasteners in side view and the plan of a pin's eye bar.  No state; the
// fastener views' primary flag is cleared around the second bolt row and set back.
//
// Coordinates: x along the plates (force direction), y along the fastener axis, plate 2 above
// plate 1; the figure's window leaves 1 cm of paper left, right and below and 1.6 cm above.
#include "connections/bolted_connection_drawing.h"

#include "connections/connection_figure_frame.h"
#include "connections/fastener_views.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

namespace {

const int kBoltedPlatePattern = 59;
const int kBoltedFillerColour = 14;
const int kResinColour = 13, kResinPattern = 43;

// The joint's quantities with the layout and the drawn end distances.
struct BoltedFigure {
    const BoltedJointRecord* j;
    const FastenerRecord* f;
    BoltedConnectionLayout L;
    double t1, t2, tp, e1, e12, gap, d, u;
    bool pin, anchor, two_rows, e1_given, e12_given;
    double a1, b12;  // the parts of plate 1 and plate 2 beyond the drawn end distances
    int colour1, colour2;
    double x_L, x_R, y_B, y_T;  // the four dimension lines
};

// Plate 2 (or the second plate 2 below plate 1) from yb to yt; the upper one carries the
// blind threaded hole and the end distance of plate 2.
void Draw_Plate2(const BoltedFigure& g, double yb, double yt, bool upper) {
    const BoltedConnectionLayout& L = g.L;
    const double r = L.r;
    const double x_l = L.first - (g.a1 + L.e1_drawn), x_r = L.last + L.e12_drawn;
    const bool close_right = g.e12_given && !g.anchor;
    const FastenerRecord* f = g.f;
    const bool blind = upper && (f->kind == FASTENER_BOLT || g.anchor) && f->threaded_hole && f->l_e > 0.1 &&
                       f->l_e < g.t2 - 0.2;
    if (blind) {
        // One outline around the blind holes, from the lower face up to the engagement depth plus
        // the hole clearance.
        const double depth = f->l_e + (2 * r - f->d);
        double xs[12], ys[12];
        int n = 0;
        xs[n] = x_l, ys[n++] = yb;
        for (double ax : {L.first, L.last}) {
            xs[n] = ax - r, ys[n++] = yb;
            xs[n] = ax - r, ys[n++] = yb + depth;
            xs[n] = ax + r, ys[n++] = yb + depth;
            xs[n] = ax + r, ys[n++] = yb;
            if (!g.two_rows) break;
        }
        xs[n] = x_r, ys[n++] = yb;
        xs[n] = x_r, ys[n++] = yt;
        xs[n] = x_l, ys[n++] = yt;
        Fill_Connection_Area(n, xs, ys, g.colour2, kBoltedPlatePattern);
        for (int i = 0; i + 1 < n; ++i) {
            const bool right_end = i == n - 3;
            if (right_end && !close_right) continue;
            Draw_Connection_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
        }
        Draw_Connection_Dimension(g.x_R, yb, g.x_R, yb + f->l_e, 2);
    } else {
        Draw_Connection_Rectangle(L.last + r, yb, x_r, yt, g.colour2, kBoltedPlatePattern, true, close_right, true, true);
        if (g.two_rows)
            Draw_Connection_Rectangle(L.first + r, yb, L.last - r, yt, g.colour2, kBoltedPlatePattern, true, true, true, true);
        Draw_Connection_Rectangle(x_l, yb, L.first - r, yt, g.colour2, kBoltedPlatePattern, true, true, true, false);
    }
    Set_Plot_Colour(0);
    // Its free face: the nut's side for the plate 2 below plate 1 on the page, the head's side
    // for the second one.
    Write_Connection_Plate_Number((x_l + L.first - r) / 2, yb, yt, upper ? 1 : -1, "2");
    Draw_Connection_Dimension(g.x_L, yb, g.x_L, yt, upper ? 2 : -2);
}

void Draw_Filler(const BoltedFigure& g, double yb, double yt, int side) {
    const BoltedConnectionLayout& L = g.L;
    const double r = L.r;
    const bool close_right = g.e12_given && !g.anchor;
    Draw_Connection_Rectangle(L.last + r, yb, L.last + L.e12_drawn, yt, kBoltedFillerColour, kBoltedPlatePattern, true,
                              close_right, true, true);
    if (g.two_rows)
        Draw_Connection_Rectangle(L.first + r, yb, L.last - r, yt, kBoltedFillerColour, kBoltedPlatePattern, true, true, true, true);
    Draw_Connection_Rectangle(L.first - L.e1_drawn, yb, L.first - r, yt, kBoltedFillerColour, kBoltedPlatePattern, true, true, true,
                              g.e1_given);
    Draw_Connection_Dimension(g.x_L, yb, g.x_L, yt, side);
}

// The resin of injection bolts in every hole, between the hole edge and the shank.
void Draw_Resin(const BoltedFigure& g, double yb, double yt) {
    for (double ax : {g.L.first, g.L.last}) {
        double xs[4], ys[4] = {yb, yt, yt, yb};
        for (double s : {-1.0, 1.0}) {
            xs[0] = xs[1] = ax + s * g.L.r;
            xs[2] = xs[3] = ax + s * g.d / 2;
            Draw_Connection_Area(4, xs, ys, kResinColour, kResinPattern);
        }
        if (!g.two_rows) break;
    }
}

// Eye bars 2 of a pin joint: the two bars right of the pin that join into a fork on its left.
void Draw_Pin_Eye_Bars(const BoltedFigure& g) {
    const BoltedConnectionLayout& L = g.L;
    const double ax = L.x_axis, r = L.r, y1 = L.y1, e = L.e1_drawn, t1 = g.t1, t2 = g.t2, gap = g.gap;
    const int colour = g.j->joint_flags & JOINT_PLATE2_UNCHECKED ? 2 : 6;
    const double upper_b = y1 + gap, lower_t = y1 - t1 - gap;
    Draw_Connection_Rectangle(ax + r, upper_b, ax + e, upper_b + t2, colour, kBoltedPlatePattern, true, true, true, true);
    Draw_Connection_Rectangle(ax + r, lower_t - t2, ax + e, lower_t, colour, kBoltedPlatePattern, true, true, true, true);
    Set_Plot_Colour(0);
    Write_OLI_Text_Rotated(ax + (r + e) / 2, upper_b + t2 / 2, "2");
    Write_OLI_Text_Rotated(ax + (r + e) / 2, lower_t - t2 / 2, "2");
    if (g.j->pin_geometry_option > 0) Draw_Connection_Dimension(ax, g.y_B, ax + e, g.y_B, 2);
    const double x_f = ax - (gap + e), h = t1 / 2 + gap, y_l = y1 - t1 - gap - t2;
    const double x_end = x_f - 2 * h - e / 2;
    double xs[12] = {ax - r, x_f, x_f, ax - r, ax - r, x_f - h, x_f - 2 * h, x_end, x_end, x_f - 2 * h, x_f - h, ax - r};
    double ys[12] = {upper_b, upper_b, lower_t, lower_t, y_l, y_l, y_l + h, y_l + h, y_l + h + 2 * t2,
                     y_l + h + 2 * t2, y_l + 2 * h + 2 * t2, y_l + 2 * h + 2 * t2};
    Draw_Connection_Area(12, xs, ys, colour, kBoltedPlatePattern);
    // The bars go on to the left: the far end stays open.
    Set_Plot_Colour(1);
    Draw_OLI_Line(x_end, y_l + h, x_end, y_l + h + 2 * t2);
    Set_Plot_Colour(0);
    const double x_d = ax + e + g.u;
    Draw_Connection_Dimension(x_d, lower_t - t2, x_d, lower_t, -2);
    Draw_Connection_Dimension(x_d, upper_b, x_d, upper_b + t2, 2);
    Draw_Connection_Dimension(g.x_R, lower_t, g.x_R, y1 - t1, -2);
    Draw_Connection_Dimension(g.x_R, y1, g.x_R, upper_b, 2);
}

// Section A-A: the plan of eye bar 1 with its rounded end above the elevation.
void Draw_Pin_Section(const BoltedFigure& g, double Hb) {
    const BoltedConnectionLayout& L = g.L;
    const double ax = L.x_axis, e = L.e1_drawn, R = g.j->e2;
    Draw_OLI_Section_Cut_Line(ax - (g.gap / 2 + e), Hb / 2 + 0.2 * g.t1, L.W + g.gap / 2, Hb / 2 + 0.2 * g.t1, 0.2, "A",
                              "A");
    const double y_A = Hb + 1.2 * g.u;
    FILE* gs = Get_OLI_Graphic_Stream();
    Write_OLI_Graphic_Command(gs, " 7 %d\n", 4);
    Write_OLI_Text_Aligned(0, y_A, 0, 3, "Schnitt A-A");
    Write_OLI_Graphic_Command(gs, " 7 %d\n", 9);
    const double y_c = y_A + R, cx = ax - e + R, x_end = ax + 1.5 * e;
    Set_Connection_Pen(2);
    Set_OLI_Hatch_Pattern(kBoltedPlatePattern);
    Set_Plot_Colour(static_cast<unsigned>(g.colour1));
    Fill_OLI_Sector(cx, y_c, 2 * R, 90, 180);
    Fill_OLI_Rectangle(cx, y_c - R, x_end, y_c + R);
    Set_Connection_Line_Type(2);
    Draw_Connection_Line(cx, y_c - R, cx, y_c + R);
    Set_Connection_Line_Type(0);
    Set_OLI_Hatch_Pattern(0);
    Set_Plot_Colour(1);
    Fill_OLI_Circle(ax, y_c, g.f->d0);
    Set_Plot_Colour(0);
    Draw_OLI_Arc(cx, y_c, 2 * R, 90, 180);
    Draw_OLI_Line(cx, y_c + R, x_end, y_c + R);
    Draw_OLI_Line(cx, y_c - R, x_end, y_c - R);
    Draw_OLI_Arc(ax, y_c, g.f->d0, 0, 360);
    Draw_Connection_Dimension(cx, y_c - R - 0.6 * g.u, ax - e, y_c - R - 0.6 * g.u, 2);
    Draw_Connection_Dimension(ax, y_c, ax - e, y_c, 2);
    Draw_Connection_Dimension(g.x_R, y_c - R, g.x_R, y_c, 0);
    Draw_Connection_Dimension(g.x_R, y_c, g.x_R, y_c + R, 0);
    Set_Connection_Pen(1);
}

}  // namespace

int Calc_Bolted_Connection_Layout(const BoltedJointRecord* j, BoltedConnectionLayout* L) {
    const FastenerRecord* f = &j->fastener;
    if (f->kind < FASTENER_BOLT || f->kind > FASTENER_ANCHOR_BOLT) return 1;
    const bool pin = f->kind == FASTENER_PIN;
    const double t1 = j->plate1.thickness, t2 = j->plate2.thickness, tp = j->filler_present ? j->t_filler : 0.0;
    const double d = pin ? f->d_pin : f->d, k = f->t_k, m = f->t_m, tw = f->t_p;
    const double a_h = f->washer_sides == 2 ? tw : 0.0;  // washer under the head
    const double p1 = pin ? 0.0 : j->p1;
    double e1 = j->e1_1 < 0.001 ? 2 * d : j->e1_1;
    const double e12 = j->e1_2 < 0.001 ? 2 * d : j->e1_2;
    L->T = j->shear_planes > 1 ? t1 + t2 + tp : t1;
    const double H0 = L->T + 1.5 * k + t2 + tp + a_h;
    switch (f->kind) {
    case FASTENER_ANCHOR_BOLT: {
        const double base = j->e1_1 < 0.001 ? 4 * d : 2 * j->e1_1;
        L->H = H0 + 0.15 * d;
        L->W = t2 + p1 + base;
        L->x_axis = e1 + t2 / 2 + p1 / 2;
        L->y1 = 1.5 * k + a_h + 0.15 * d + L->T;
        break;
    }
    case FASTENER_RIVET:
        L->H = L->T + tp + 1.4 * f->d0 + t2;
        L->W = 1.5 * (e12 + e1) + p1;
        L->x_axis = 1.5 * e1 + p1 / 2;
        L->y1 = 0.7 * f->d0 + L->T;
        break;
    case FASTENER_PIN: {
        if (j->pin_geometry_option == 0) e1 = 1.5 * f->d0;
        const double Hb = t1 + 2 * (t2 + j->pin_gap + 0.65 * f->d_pin);
        L->H = Hb + (j->pin_geometry_option > 0 ? 2 * j->e2 : 0.0);
        L->W = 3 * e1 + 3 * j->pin_gap + t1;
        L->x_axis = 1.5 * e1 + 3 * j->pin_gap + t1;
        L->y1 = t1 / 2 + Hb / 2;
        break;
    }
    default:  // bolts and injection bolts
        L->H = f->threaded_hole ? H0 : H0 + 0.15 * d + tw + m;
        L->W = 1.5 * (e12 + e1) + p1;
        L->x_axis = 1.5 * e1 + p1 / 2;
        L->y1 = k + a_h + L->T;
        break;
    }
    const bool two_rows = !pin && p1 > 0.1;
    L->first = two_rows ? L->x_axis - p1 / 2 : L->x_axis;
    L->last = two_rows ? L->x_axis + p1 / 2 : L->x_axis;
    double hole;
    if (f->kind == FASTENER_RIVET || pin) hole = f->d0;
    else if (f->kind_of_hole == HOLE_OVERSIZED) hole = f->d + f->extra_clearance;
    else if (f->kind == FASTENER_BOLT &&
             (f->kind_of_hole == HOLE_SHORT_SLOT_ALONG || f->kind_of_hole == HOLE_LONG_SLOT_ALONG))
        hole = f->d + f->extra_clearance;
    else hole = f->d + f->delta_d;
    L->r = hole / 2;
    // Drawn end distances: 3d where none is given; a pin's as its extents take it.
    if (pin) {
        L->e1_drawn = L->e12_drawn = j->pin_geometry_option == 0 ? 1.5 * f->d0 : e1;
    } else {
        L->e1_drawn = j->e1_1 >= 0.1 ? j->e1_1 : 3 * d;
        L->e12_drawn = f->kind == FASTENER_ANCHOR_BOLT ? L->e1_drawn : j->e1_2 >= 0.1 ? j->e1_2 : 3 * d;
    }
    return 0;
}

void Draw_Bolted_Connection(const BoltedJointRecord* joint, FILE* stream, double scale) {
    if (joint == nullptr) return;
    BoltedJointRecord j;
    Copy_Bolted_Joint_Record(joint, &j);
    if (Check_Bolted_Joint_Input(&j, nullptr, 0) != 0) return;
    BoltedFigure g{};
    g.j = &j;
    g.f = &j.fastener;
    if (Calc_Bolted_Connection_Layout(&j, &g.L) != 0) return;
    const FastenerRecord* f = g.f;
    const BoltedConnectionLayout& L = g.L;
    g.pin = f->kind == FASTENER_PIN;
    g.anchor = f->kind == FASTENER_ANCHOR_BOLT;
    g.t1 = j.plate1.thickness, g.t2 = j.plate2.thickness, g.tp = j.filler_present ? j.t_filler : 0.0;
    g.e1 = j.e1_1, g.e12 = j.e1_2, g.gap = j.pin_gap;
    g.d = g.pin ? f->d_pin : f->d;
    g.two_rows = L.first < L.last;
    g.e1_given = g.e1 >= 0.1;
    g.e12_given = g.anchor ? g.e1_given : g.e12 >= 0.1;
    g.a1 = g.e1_given ? g.e1 / 2 : 0.0;
    g.b12 = g.e12_given ? g.e12 / 2 : 0.0;
    if (g.anchor) {
        g.a1 = g.e1_given ? g.t2 / 2 : g.t2 / 2 - g.d;
        g.b12 = g.a1;
    }
    if (g.pin) g.a1 = L.e1_drawn / 2;
    g.colour1 = j.joint_flags & JOINT_PLATE1_UNCHECKED ? 2 : 6;
    g.colour2 = j.joint_flags & JOINT_PLATE2_UNCHECKED || g.anchor ? 2 : 5;

    const double F = Connection_Figure_Factor(scale, L.W, L.H, 14.0, 19.4);
    const double u = 1.0 / F;
    g.u = u;
    g.x_L = -0.6 * u, g.x_R = L.W + 0.6 * u, g.y_B = -0.6 * u, g.y_T = L.H + 0.6 * u;
    Init_Plot_Colour_Table();
    Open_Connection_Figure(stream, -u, L.H + 1.6 * u, L.W + u, -u, F, scale, -u, -u);

    const double r = L.r, y1 = L.y1, t1 = g.t1;
    Set_Connection_Pen(2);
    // Plate 1 (eye bar 1), broken at the holes.
    Draw_Connection_Rectangle(L.first - L.e1_drawn, y1 - t1, L.first - r, y1, g.colour1, kBoltedPlatePattern, true, true,
                              true, g.e1_given || g.pin);
    if (scale > 0.001 && g.two_rows) {
        // At a given scale the end distances' texts set beyond their ends keep clear of the
        // spacing's text between the bolts.
        Plan_Connection_Dimension(L.first, g.y_B, L.last, g.y_B);
    }
    if (g.e1_given && (!g.pin || j.pin_geometry_option > 0))
        Draw_Connection_Dimension(L.first, g.y_B, L.first - L.e1_drawn, g.y_B, 2);
    if (g.two_rows) {
        Draw_Connection_Rectangle(L.first + r, y1 - t1, L.last - r, y1, g.colour1, kBoltedPlatePattern, true, true, true, true);
        Draw_Connection_Dimension(L.first, g.y_B, L.last, g.y_B, 0);
    }
    double x_end1 = L.last + L.e12_drawn + g.b12;
    if (g.pin) x_end1 = L.last + 1.5 * L.e1_drawn;
    if (g.anchor) x_end1 = L.last + L.e1_drawn + g.a1;
    Draw_Connection_Rectangle(L.last + r, y1 - t1, x_end1, y1, g.colour1, kBoltedPlatePattern, true, g.anchor && g.e1_given,
                              true, true);
    Draw_Connection_Dimension(g.x_R, y1 - t1, g.x_R, y1, 0);
    Set_Plot_Colour(0);
    // Plate 1's free face is the head's side, none between two plates 2 or eye bars 2.  A plate 1
    // too thin for its number between two plates 2 has free faces where it reaches beyond
    // them: the number goes beside that part, on the face a single-shear joint gives it, where
    // the part is long enough for it (its width and 0.1 cm to either end).
    double x_number = (L.last + r + x_end1) / 2;
    int face = j.shear_planes > 1 || g.pin ? 0 : -1;
    const double x_r2 = L.last + L.e12_drawn;  // where the plates 2 end
    if (face == 0 && !g.pin && !Connection_Plate_Holds_Number(t1) &&
        x_end1 - x_r2 >= Connection_Label_Width("1") + 0.2 * u) {
        x_number = (x_r2 + x_end1) / 2;
        face = -1;
    }
    Write_Connection_Plate_Number(x_number, y1 - t1, y1, face, "1");

    if (g.pin) {
        Draw_Pin_Eye_Bars(g);
    } else {
        const double yb = y1 + g.tp, yt = yb + g.t2;
        Draw_Plate2(g, yb, yt, true);
        if (g.e12 > 0.001 && j.shear_category > 0)
            Draw_Connection_Dimension(L.last + L.e12_drawn, g.y_B, L.last, g.y_B, 2);
        const bool double_shear = j.shear_planes > 1;
        if (f->kind == FASTENER_INJECTION_BOLT)
            Draw_Resin(g, double_shear ? y1 - t1 - g.tp - g.t2 : y1 - t1, yt);
        if (j.filler_present && g.tp > 0.001) Draw_Filler(g, y1, y1 + g.tp, -2);
        if (double_shear) {
            const double lt = y1 - t1 - g.tp;
            Draw_Plate2(g, lt - g.t2, lt, false);
            if (j.filler_present && g.tp > 0.001) Draw_Filler(g, lt, y1 - t1, 2);
        }
        if (f->kind == FASTENER_BOLT && (f->kind_of_hole == HOLE_OVERSIZED || f->kind_of_hole == HOLE_SHORT_SLOT_ALONG ||
                                         f->kind_of_hole == HOLE_LONG_SLOT_ALONG))
            Draw_Connection_Dimension(L.first - r, g.y_T, L.first + r, g.y_T, 0);
    }

    // The fasteners; a pin is centred on eye bar 1.
    Set_Connection_Pen(1);
    const int thread = j.joint_flags & JOINT_THREAD_IN_SHEAR_PLANE ? 1 : 0;
    if (g.pin) {
        Draw_Fastener_Elevation(stream, u, L.x_axis, y1 - t1 / 2, f, t1, g.t2, 0.0, g.gap, thread);
    } else {
        Draw_Fastener_Elevation(stream, u, L.first, y1, f, L.T, g.t2, g.tp, g.gap, thread);
        if (g.two_rows) {
            Set_Primary_Fastener_Flag(0);
            Draw_Fastener_Elevation(stream, u, L.last, y1, f, L.T, g.t2, g.tp, g.gap, thread);
            Set_Primary_Fastener_Flag(1);
        }
    }
    if (g.pin && j.pin_geometry_option > 0) Draw_Pin_Section(g, t1 + 2 * (g.t2 + g.gap + 0.65 * f->d_pin));
    Close_Connection_Figure(stream);
}
