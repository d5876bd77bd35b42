// Drawings of the equivalent T-stub in tension: elevation and plan, and their pieces.  No state.
//
// Elevation: the flange at the top from H - t_f to H, the web hanging down to 0, x across the
// flange.  Plan: the flange seen from the bolt heads, y along the flange, the plate drawn over
// [y0, y_t] with y_t the figure's height (y0 may lie a little below 0, where the root radius of
// the drawing exceeds that of the extents).
#include "connections/tstub_tension_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "connections/connection_figure_frame.h"
#include "connections/fastener_views.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

namespace {

const double kTStubPi = 3.141592653589793;
const int kTStubPattern = 59;
const int kFlangeColour = 6, kBeamColour = 5, kStiffenerColour = 3, kBackingColour = 14;

void TStub_Rectangle_Area(double x0, double y0, double x1, double y1, int colour) {
    double xs[4] = {x0, x0, x1, x1}, ys[4] = {y0, y1, y1, y0};
    Draw_Connection_Area(4, xs, ys, colour, kTStubPattern);
}

void TStub_Rectangle_Fill(double x0, double y0, double x1, double y1, int colour) {
    double xs[4] = {x0, x0, x1, x1}, ys[4] = {y0, y1, y1, y0};
    Fill_Connection_Area(4, xs, ys, colour, kTStubPattern);
}

struct TStubFrame {
    const TStubRecord* r;
    TStubFigureSizes s;
    double u, W, H, x_c, x_d;
};

void Draw_Elevation(const TStubFrame& fr, FILE* stream) {
    const TStubRecord& rec = *fr.r;
    const TStubFigureSizes& s = fr.s;
    const int kind = rec.flangeKind;
    const double t_f = rec.flange.thickness, r = s.r, D = s.D, tw = s.t_web, x_c = fr.x_c;
    const double a = kind == TSTUB_END_PLATE_EXTENDED ? rec.e1 : rec.e;
    const double b = kind == TSTUB_END_PLATE_EXTENDED ? rec.mx : rec.m;
    const double w = kind == TSTUB_END_PLATE_EXTENDED ? 0.0 : s.w_outer;
    const bool l_stub = Is_TStub_L_Stub(&rec) != 0;
    const double H = fr.H, H_f = H - t_f;
    const double B = 2 * (a + b + w + 0.8 * r) + tw;
    const double x_L = x_c - B / 2, x_R = x_c + B / 2;
    const double x1 = x_L + a, x4 = x_R - a, x2 = x1 + w, x3 = x4 - w;
    const double xi_l = w > 0 ? x2 : x1, xi_r = w > 0 ? x3 : x4;
    const double face_l = x_c - tw / 2, face_r = x_c + tw / 2;
    const int web_colour = kind == TSTUB_COLUMN_FLANGE ? kFlangeColour : kBeamColour;

    Set_Connection_Pen(2);
    // Flange pieces between the holes.
    TStub_Rectangle_Area(x_L, H_f, x1 - D / 2, H, kFlangeColour);
    if (!l_stub) TStub_Rectangle_Area(x4 + D / 2, H_f, x_R, H, kFlangeColour);
    if (w > 0) {
        TStub_Rectangle_Area(x1 + D / 2, H_f, x2 - D / 2, H, kFlangeColour);
        if (!l_stub) TStub_Rectangle_Area(x3 + D / 2, H_f, x4 - D / 2, H, kFlangeColour);
    }
    const double mid_r = l_stub ? face_r : xi_r - D / 2;
    TStub_Rectangle_Fill(xi_l + D / 2, H_f, mid_r, H, kFlangeColour);
    // Web (or beam web, beam flange).
    TStub_Rectangle_Fill(face_l, 0, face_r, H_f, web_colour);
    // Root fillets of a column, welds of an end plate.
    if (kind == TSTUB_COLUMN_FLANGE) {
        Draw_Root_Radius_Fillet(1, kFlangeColour, kTStubPattern, face_l, H_f, r);
        if (!l_stub) Draw_Root_Radius_Fillet(0, kFlangeColour, kTStubPattern, face_r, H_f, r);
    } else {
        double lx[3] = {face_l, face_l - r, face_l}, ly[3] = {H_f - r, H_f, H_f};
        Draw_Connection_Area(3, lx, ly, kFlangeColour, kTStubPattern);
        if (!l_stub) {
            double rx[3] = {face_r, face_r + r, face_r}, ry[3] = {H_f - r, H_f, H_f};
            Draw_Connection_Area(3, rx, ry, kFlangeColour, kTStubPattern);
        }
    }
    // Edges of the middle piece and of the web.
    const double toe_l = x_c - (tw / 2 + r), toe_r = x_c + (tw / 2 + r);
    Draw_Connection_Line(xi_l + D / 2, H, mid_r, H);
    Draw_Connection_Line(xi_l + D / 2, H, xi_l + D / 2, H_f);
    Draw_Connection_Line(xi_l + D / 2, H_f, toe_l, H_f);
    Draw_Connection_Line(face_l, H_f - r, face_l, 0);
    if (l_stub) {
        Draw_Connection_Line(face_r, H, face_r, 0);
    } else {
        Draw_Connection_Line(xi_r - D / 2, H, xi_r - D / 2, H_f);
        Draw_Connection_Line(xi_r - D / 2, H_f, toe_r, H_f);
        Draw_Connection_Line(face_r, H_f - r, face_r, 0);
    }
    if (kind != TSTUB_COLUMN_FLANGE) {
        Draw_Connection_Line(toe_l, H_f, l_stub ? face_r : toe_r, H_f);
        Draw_Connection_Line(face_l, H_f, face_l, H_f - r);
        if (!l_stub) Draw_Connection_Line(face_r, H_f, face_r, H_f - r);
    }
    // The m lines, 0.8 r before the web faces.
    Set_Connection_Pen(1);
    Set_Connection_Line_Type(2);
    const double m_l = xi_l + b, m_r = xi_r - b;
    Draw_Connection_Line(m_l - 0.2 * r, H_f, m_l, H_f);
    Draw_Connection_Line(m_l, H_f, m_l, 0);
    if (!l_stub) {
        Draw_Connection_Line(m_r + 0.2 * r, H_f, m_r, H_f);
        Draw_Connection_Line(m_r, H_f, m_r, 0);
    }
    Set_Connection_Pen(2);
    Set_Connection_Line_Type(0);
    // Dimensions.
    const double y_d = 0.25 * fr.u;
    Draw_Connection_Dimension(fr.x_d, H_f, fr.x_d, H, 2);
    Draw_Connection_Dimension(x1, y_d, x_L, y_d, 2);
    if (w > 0.001) Draw_Connection_Dimension(x2, y_d, x1, y_d, 2);
    Draw_Connection_Dimension(xi_l + b, y_d, xi_l, y_d, 2);
    if (rec.boltsPerRow == 4) Draw_Connection_Dimension(face_r, y_d, face_l, y_d, -2);
    // Bolts through backing plate and flange, their heads below.
    const double xs[4] = {x1, x4, x2, x3};
    for (int i = 0; i < (w > 0 ? 4 : 2); ++i) {
        if (l_stub && (i == 1 || i == 3)) continue;
        Draw_Fastener_Elevation(stream, fr.u, xs[i], H - s.t_b, &rec.fastener, t_f, 0, s.t_b, 0, 1);
    }
    if (rec.boltsPerRow != 4) {
        Draw_Backing_Plates_Section(x1, H_f - s.t_b, D, s.t_b, a, b - 0.2 * r, fr.x_d, 1);
        if (!l_stub) Draw_Backing_Plates_Section(x4, H_f - s.t_b, D, s.t_b, b - 0.2 * r, a, fr.x_d, 0);
    }
}

void Draw_Plan(const TStubFrame& fr, FILE* stream) {
    const TStubRecord& rec = *fr.r;
    const TStubFigureSizes& s = fr.s;
    const int kind = rec.flangeKind, n = kind == TSTUB_END_PLATE_EXTENDED ? 1 : rec.rowCount;
    const double r = s.r, x_c = fr.x_c, x_d = fr.x_d, u = fr.u;
    const double e = rec.e, m = rec.m, p = rec.p, w = s.w_outer;
    const bool next = rec.nextToStiffener != 0;
    // the second free end beyond the last row: the top edge of a column flange, the lower edge of
    // an end plate (whose last row the figure draws lowest, where the beam flange would be)
    const double e1_last = Get_TStub_Second_Free_End(&rec);
    const double W_p = kind == TSTUB_END_PLATE_EXTENDED ? rec.flange.length : 2 * (e + m + w) + s.A;
    // beyond X the plate runs on by r (a column flange, at the top) or 2 r (an end plate, at the
    // bottom, the beam flange's weld), but not past a free end
    const double beyond = e1_last > 0.0 ? 0.0 : kind == TSTUB_COLUMN_FLANGE ? r : 2 * r;
    double L;
    if (kind == TSTUB_END_PLATE_EXTENDED) L = rec.e1 + rec.mx + 2 * r;
    else L = (rec.rowCount - 1) * p + s.E + s.X + beyond;
    const double x_L = x_c - W_p / 2, x_R = x_c + W_p / 2, y_t = fr.H, y0 = y_t - L;

    Set_Connection_Pen(2);
    TStub_Rectangle_Fill(x_L, y0, x_R, y_t, kFlangeColour);
    Draw_Connection_Line(x_L, y0, x_L, y_t);
    Draw_Connection_Line(x_R, y0, x_R, y_t);
    if (kind != TSTUB_END_PLATE || e1_last > 0.0) Draw_Connection_Line(x_L, y0, x_R, y0);
    if (kind == TSTUB_END_PLATE_EXTENDED) Draw_Connection_Dimension(x_R, -1.2 * u, x_L, -1.2 * u, 2);
    if (kind != TSTUB_END_PLATE_EXTENDED) {
        // The web zone with the m lines and the toes of fillets or welds.
        const double A = s.A, bl = x_c - A / 2 + 0.8 * r, br = x_c + A / 2 - 0.8 * r;
        TStub_Rectangle_Fill(bl, y0, br, y_t, kBeamColour);
        const double from = kind == TSTUB_END_PLATE && next ? y0 + 1.2 * r : y0;
        Draw_Connection_Line(bl, from, bl, y_t);
        Draw_Connection_Line(br, from, br, y_t);
        if (kind == TSTUB_COLUMN_FLANGE) Draw_Connection_Line(bl, y0, br, y0);
        Set_Connection_Pen(1);
        Set_Connection_Line_Type(2);
        double lo = y0, hi = y_t;
        if (kind == TSTUB_COLUMN_FLANGE && next) hi = y_t - r;
        if (kind == TSTUB_END_PLATE && next) lo = y0 + 2 * r;
        for (double x : {x_c - A / 2, x_c + A / 2}) Draw_Connection_Line(x, lo, x, hi);
        Set_Connection_Line_Type(0);
        lo = y0, hi = y_t;
        if (kind == TSTUB_COLUMN_FLANGE && next) hi = y_t - 1.8 * r;
        if (kind == TSTUB_END_PLATE && next) lo = y0 + 2.2 * r;
        for (double x : {x_c - (A / 2 + 0.2 * r), x_c + (A / 2 + 0.2 * r)}) Draw_Connection_Line(x, lo, x, hi);
        Set_Connection_Pen(2);
    }
    // Plates crossing the flange.
    const double W_S = rec.boltsPerRow == 4 ? rec.lengthUsed : W_p;
    if (kind == TSTUB_COLUMN_FLANGE && next) Draw_Cross_Plate_Plan(0, x_c, y0, W_S, L, (W_S - W_p) / 2 + e, m + w, r);
    if (kind == TSTUB_END_PLATE && next) Draw_Cross_Plate_Plan(1, x_c, y0, W_S, L, (W_S - W_p) / 2 + e, m + w, r);
    if (kind == TSTUB_END_PLATE_EXTENDED) Draw_Cross_Plate_Plan(2, x_c, y0, W_S, L, W_S / 2, 0, r);
    Set_Connection_Pen(2);
    if (kind == TSTUB_END_PLATE && rec.e1 > 0.1) {
        Set_Connection_Pen(3);
        Draw_Connection_Line(x_L, y_t, x_R, y_t);
        Set_Connection_Pen(2);
    }
    if (kind == TSTUB_COLUMN_FLANGE && e1_last > 0.0) Draw_Connection_Line(x_L, y_t, x_R, y_t);
    if (kind == TSTUB_END_PLATE_EXTENDED && rec.endPlateStiffener)
        TStub_Rectangle_Area(x_c - r / 2, y0, x_c + r / 2, y_t - 1.2 * r, kBeamColour);

    // Bolt rows.
    double y1;
    if (kind == TSTUB_COLUMN_FLANGE) {
        if (rec.e1 > 0.1) Draw_Connection_Dimension(x_d, y0, x_d, y0 + rec.e1, 2);
        y1 = y0 + s.E;
    } else if (kind == TSTUB_END_PLATE) {
        y1 = y0 + beyond + s.X;
        if (next) Draw_Connection_Dimension(x_d, y0 + 2 * r, x_d, y0 + 2 * r + rec.m2, 2);
        if (e1_last > 0.0) Draw_Connection_Dimension(x_d, y0, x_d, y1, 2);
    } else {
        Draw_Connection_Dimension(x_d, y0, x_d, y0 + rec.e1, 2);
        Draw_Connection_Dimension(x_L + e, -0.6 * u, x_L, -0.6 * u, 2);
        if (rec.boltsPerRow == 4) {
            Draw_Connection_Dimension(x_L + e + rec.wOuter, -0.6 * u, x_L + e, -0.6 * u, 2);
            Draw_Connection_Dimension(x_R - e - rec.wOuter, -0.6 * u, x_L + e + rec.wOuter, -0.6 * u, 2);
        }
        y1 = y0 + rec.e1;
    }
    const bool skip_right =
        kind == TSTUB_END_PLATE_EXTENDED && rec.boltsPerRow != 4 && rec.designForcesGiven && rec.oneBoltInExtension;
    const double x1 = x_L + e, x4 = x_R - e;
    const double h = n > 1 ? std::min(2 * rec.fastener.d, p / 2) : 0.0;
    // A row's number stands in its bolts where the digits (0.3 cm lettering, from 0.345 above
    // to 0.475 of it below their middle with the text's foot) keep inside the shank's circle on
    // the page; else once, right of the plates, so that no circle runs through it.
    const double number_size = 0.3, number_width = Dimension_Text_Width("9", nullptr, number_size) * (n > 9 ? 2 : 1);
    const bool in_bolts = std::hypot(number_width / 2, 0.475 * number_size) <= rec.fastener.d / u / 2;
    const double x_number = std::max(x_R, x_c + W_S / 2) + 0.15 * u;
    for (int i = 1; i <= n; ++i) {
        const double y = y1 + (i - 1) * p;
        if (kind == TSTUB_COLUMN_FLANGE && s.t_b > 0.001) {
            const double down = i == 1 ? s.E : h;
            const double up = i < n ? h : next ? rec.m2 - 0.2 * r : s.X;
            Draw_Backing_Plate_Plan(x1, y, m - 0.2 * r, e, down, up);
            Draw_Backing_Plate_Plan(x4, y, e, m - 0.2 * r, down, up);
        }
        double xs[4];
        int count = 0;
        xs[count++] = x1;
        if (!skip_right) xs[count++] = x4;
        if (w > 0.001) xs[count++] = x1 + w, xs[count++] = x4 - w;
        // an end plate's row 1 is the one at the free end e1, drawn on top
        char number[16];
        std::snprintf(number, sizeof number, "%d", kind == TSTUB_END_PLATE ? n + 1 - i : i);
        for (int k = 0; k < count; ++k) {
            Draw_Fastener_Plan_View(stream, u, xs[k], y, &rec.fastener, 0);
            if (n > 1 && in_bolts) {
                Set_Plot_Colour(0);
                Write_OLI_Text_Rotated(xs[k], y, number);
            }
        }
        if (n > 1 && !in_bolts) {
            Set_Plot_Colour(0);
            Write_OLI_Text_Rotated_Aligned(x_number, y, 4, 3, "%s", number);
        }
        if (i >= 2) Draw_Connection_Dimension(x_d, y - p, x_d, y, 2);
    }
    const double y_n = y1 + (n - 1) * p;
    if (kind == TSTUB_COLUMN_FLANGE && next) Draw_Connection_Dimension(x_d, y_n, x_d, y_n + rec.m2, 2);
    if (kind == TSTUB_COLUMN_FLANGE && e1_last > 0.0) Draw_Connection_Dimension(x_d, y_n, x_d, y_n + e1_last, 2);
    if (kind == TSTUB_END_PLATE && rec.e1 > 0.1) Draw_Connection_Dimension(x_d, y_n, x_d, y_n + rec.e1, 2);
    if (kind == TSTUB_END_PLATE_EXTENDED) Draw_Connection_Dimension(x_d, y1, x_d, y1 + rec.mx, 2);
    // The T-stub's outline dash-dotted, and with one row the trace of the elevation's section.
    Set_Connection_Pen(1);
    Set_Connection_Line_Type(4);
    Set_Plot_Colour(0);
    Draw_OLI_Rectangle(x_L, y0, x_R, y_t);
    Set_Connection_Line_Type(0);
    if (n == 1) {
        Set_Connection_Pen(3);
        Set_Plot_Colour(2);
        if (kind == TSTUB_END_PLATE_EXTENDED) Draw_OLI_Line(x1, y0 - 0.3 * r, x1, y_t + 0.3 * r);
        else Draw_OLI_Line(x_L - 0.3 * r, y1, x_R + 0.3 * r, y1);
        Set_Plot_Colour(0);
    }
}

}  // namespace

int Calc_TStub_Figure_Sizes(const TStubRecord* rec, TStubFigureSizes* s) {
    const int kind = rec->flangeKind;
    if (kind < TSTUB_COLUMN_FLANGE || kind > TSTUB_END_PLATE_EXTENDED) return 1;
    const FastenerRecord& f = rec->fastener;
    const double t_f = rec->flange.thickness, m = rec->m, t_st = rec->second.thickness;
    const bool four = rec->boltsPerRow == 4;
    *s = TStubFigureSizes{};
    s->D = f.d + 2 * (f.kind_of_hole == HOLE_OVERSIZED ? f.extra_clearance : f.delta_d);
    s->r = std::min(m / 6, 2 * t_f / 3);
    s->r_extents = std::min(m / 6, t_f / 3);
    s->w_outer = four ? rec->wOuter : 0.0;
    s->t_b = !four && rec->backingPlates ? rec->tBacking : 0.0;
    double A_ext = 2 * t_f;
    if (kind == TSTUB_END_PLATE_EXTENDED) {
        s->t_web = four && t_st > 0.1 ? t_st : 2 * (t_f - s->r);
        if (four && t_st > 0.1) A_ext = t_st + 2 * s->r_extents;
    } else {
        s->t_web = four && rec->tWeb > 0.1 ? rec->tWeb : 2 * (t_f - s->r);
        if (four && rec->tWeb > 0.1) A_ext = rec->tWeb + 2 * s->r_extents;
    }
    s->A = four && rec->tWeb > 0.1 ? rec->tWeb + 2 * s->r : 2 * t_f;
    // X beyond the last row: the stiffener or beam flange, else the second free end e1'
    const double e1_last = Get_TStub_Second_Free_End(rec);
    if (kind == TSTUB_COLUMN_FLANGE) {
        s->E = rec->e1 >= 0.01 ? rec->e1 : 2 * s->D;
        s->X = rec->nextToStiffener ? rec->m2 : e1_last > 0.0 ? e1_last : s->E;
    } else if (kind == TSTUB_END_PLATE) {
        s->X = rec->nextToStiffener ? rec->m2 : e1_last > 0.0 ? e1_last : 2 * s->D;
        s->E = rec->e1 > 0.1 ? rec->e1 : s->X;
    }
    const double bolt = f.t_p + f.t_k, n = rec->rowCount;
    if (kind == TSTUB_END_PLATE_EXTENDED) {
        s->W_E = A_ext + 2 * (rec->e1 + rec->mx);
        s->H_E = t_f + 3 * bolt;
        s->W_P = rec->flange.length;
        s->H_P = rec->e1 + rec->mx + 2 * s->r_extents;
    } else {
        s->W_E = s->W_P = 2 * (rec->e + m + s->w_outer) + A_ext;
        s->H_E = t_f + 3 * bolt + (kind == TSTUB_COLUMN_FLANGE ? 3 * s->t_b : 0.0);
        s->H_P = (n - 1) * rec->p + s->E + s->X + (kind == TSTUB_COLUMN_FLANGE ? 1 : 2) * s->r_extents;
    }
    if (rec->givenLengths) s->W_P = s->H_P = 0;
    return 0;
}

void Draw_TStub_In_Tension(const TStubRecord* record, FILE* stream, double scale, int view) {
    if (record == nullptr) return;
    if (view == TSTUB_PLAN_VIEW && record->givenLengths) return;
    TStubRecord rec;
    Copy_TStub_Record(record, &rec);
    if (Check_TStub_Input(&rec, nullptr, 0, 0) != 0) return;
    TStubFrame fr;
    fr.r = &rec;
    if (Calc_TStub_Figure_Sizes(&rec, &fr.s) != 0) return;
    Init_Plot_Colour_Table();
    const bool extended_plan = view == TSTUB_PLAN_VIEW && rec.flangeKind == TSTUB_END_PLATE_EXTENDED;
    const double F = Connection_Figure_Factor(scale, std::max(fr.s.W_E, fr.s.W_P), std::max(fr.s.H_E, fr.s.H_P), 14.0,
                                              21.2 - (extended_plan ? 1.2 : 0.0));
    fr.u = 1.0 / F;
    fr.W = view != TSTUB_PLAN_VIEW ? fr.s.W_E : fr.s.W_P;
    fr.H = view != TSTUB_PLAN_VIEW ? fr.s.H_E : fr.s.H_P;
    fr.x_c = fr.W / 2;
    fr.x_d = -0.6 * fr.u;
    const double below = extended_plan ? 1.6 : 0.4;
    // The caption belongs to the elevation only.
    const double caption_scale = view != TSTUB_PLAN_VIEW ? scale : 0.0;
    Open_Connection_Figure(stream, -fr.u, fr.H + 0.4 * fr.u, fr.W + fr.u, -below * fr.u, F, caption_scale, -fr.u,
                           -0.4 * fr.u);
    if (view != TSTUB_PLAN_VIEW) Draw_Elevation(fr, stream);
    else Draw_Plan(fr, stream);
    Set_Connection_Pen(1);
    Set_Connection_Line_Type(0);
    Close_Connection_Figure(stream);
}

void Draw_Root_Radius_Fillet(int mode, int colour, int pattern, double x, double y, double r) {
    double xs[10], ys[10];
    xs[0] = x, ys[0] = y;
    const double cx = mode == 0 ? x + r : x - r, cy = y - r;
    for (int i = 0; i < 9; ++i) {
        const double deg = mode == 0 ? 90 + 11.25 * i : 11.25 * i;
        xs[i + 1] = cx + r * std::cos(deg * kTStubPi / 180);
        ys[i + 1] = cy + r * std::sin(deg * kTStubPi / 180);
    }
    Fill_Connection_Area(10, xs, ys, colour, pattern);
    for (int i = 1; i < 9; ++i) Draw_Connection_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void Draw_Cross_Plate_Plan(int mode, double xc, double y0, double W, double L, double a, double b, double r) {
    const double x_L = xc - W / 2, c = a + b, y_t = y0 + L;
    for (double side : {1.0, -1.0}) {
        // The left half, mirrored about xc for the right.
        auto X = [&](double x) { return side > 0 ? x : 2 * xc - x; };
        Set_Connection_Pen(1);
        double dashed, solid, solid_end = x_L + c - 0.2 * r, s0 = 0, s1 = 0;
        if (mode == 0) dashed = y_t - r, solid = y_t - 1.2 * r, s0 = y_t - 0.2 * r, s1 = y_t;
        else if (mode == 1) dashed = y0 + 2 * r, solid = y0 + 2.2 * r, s0 = y0, s1 = y0 + 1.2 * r;
        else dashed = y_t - 2 * r, solid = y_t - 2.2 * r, solid_end = x_L + c, s0 = y_t - 1.2 * r, s1 = y_t;
        Set_Connection_Line_Type(2);
        Draw_Connection_Line(X(x_L), dashed, X(x_L + c), dashed);
        Set_Connection_Line_Type(0);
        Draw_Connection_Line(X(x_L), solid, X(solid_end), solid);
        if (mode == 0) Draw_Connection_Line(X(x_L + c - 0.2 * r), y_t - 1.2 * r, X(x_L + c + 0.8 * r), y_t - 0.2 * r);
        if (mode == 1) Draw_Connection_Line(X(x_L + c - 0.2 * r), y0 + 2.2 * r, X(x_L + c + 0.8 * r), y0 + 1.2 * r);
        Set_Connection_Pen(2);
        const double inner = mode == 2 ? x_L + c : x_L + c + 0.8 * r;
        double xs[4] = {X(x_L), X(x_L), X(inner), X(inner)}, ys[4] = {s0, s1, s1, s0};
        Fill_Connection_Area(4, xs, ys, mode == 0 ? kStiffenerColour : kBeamColour, kTStubPattern);
        Draw_Connection_Line(X(x_L), s0, X(x_L), s1);  // outer end
        if (mode == 1) Draw_Connection_Line(X(x_L), s1, X(inner), s1);  // upper edge
        else Draw_Connection_Line(X(x_L), s0, X(inner), s0);            // lower edge
        if (mode == 0) Draw_Connection_Line(X(inner), s0, X(inner), s1);  // inner end
    }
    Set_Connection_Pen(1);
}

void Draw_Backing_Plate_Plan(double x, double y, double right, double left, double down, double up) {
    Set_Connection_Pen(2);
    TStub_Rectangle_Area(x - left, y - down, x + right, y + up, kBackingColour);
    Set_Connection_Pen(1);
}

void Draw_Backing_Plates_Section(double x, double y, double D, double t, double left, double right, double x_dim,
                                 int with_dimension) {
    Set_Connection_Pen(2);
    if (t > 0.001) {
        TStub_Rectangle_Area(x + D / 2, y, x + right, y + t, kBackingColour);
        TStub_Rectangle_Area(x - left, y, x - D / 2, y + t, kBackingColour);
        if (with_dimension) Draw_Connection_Dimension(x_dim, y, x_dim, y + t, -2);
    }
    Set_Connection_Pen(1);
}
