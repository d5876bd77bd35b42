// Drawing of a welded plate connection: extents by weld type, the plates of T, angle and in-line
// joints, the seam cross-sections and the plan of slot and plug welds.  No state.
//
// Coordinates: x across plate 2, y up; plate 1's lower face at y0 = H - tA.  A fillet seam is
// the isosceles triangle in its corner whose height over the seam face is the throat a: legs
// a / cos(theta / 2) in a corner of angle theta.
//
// At a scale given in the print settings the plates' thicknesses, the opening angle and the seams
// are drawn to scale; the lengths of the plate stubs are not (a detail figure), so they are drawn
// at least long enough on the paper to hold the texts beside the seam.  A plate too thin on the
// paper for its number gets it beside the plate, and a throat shorter than 0.5 cm on the paper
// gets "a = ..." on a leader from the middle of the seam's face; a slot or plug plan keeps the
// hole to scale, draws the plates around it wide enough for plate 1's number and puts its throat
// on a leader where the weld's band cannot hold it.  Fitted figures keep the stubs of the
// structure and their texts inside.
#include "connections/welded_connection_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "connections/connection_figure_frame.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

namespace {

const double kWeldPi = 3.141592653589793;
const int kWeldPlatePattern = 59;
const int kPlate1Colour = 6, kPlate2Colour = 5, kPackingColour = 14, kWeldColour = 10;
const int kLeftSeamPattern = 34, kRightSeamPattern = 43;

// On the paper (cm): the lettering of the figure's texts, the room a plate needs across for its
// number inside (the lettering and 0.05 on each side), the gap between a plate and its number
// beside it, the least drawn length of plate 2's stub and of plate 1 on each side of it (T and
// angle joints) and of each plate in line, and the leader of a throat text: 0.5 along the
// throat, a shoulder of 0.3 and a gap of 0.05 before the text.
const double kFigureLetteringCm = 0.3;
const double kNumberRoomCm = kFigureLetteringCm + 0.1;
const double kNumberGapCm = 0.1;
const double kLeastStubCm = 2.0, kLeastInLineCm = 1.5;
const double kLeaderCm = 0.5, kShoulderCm = 0.3, kLeaderTextGapCm = 0.05;
// The least throat on the paper that is dimensioned in its seam: twice the dimension lettering
// (0.25 cm), so that its text and end marks stand clear of the seam's outline.  (A text that
// merely fits between the extension lines, 0.21 cm for one digit, covers a seam of 1:2.)
const double kLeastThroatCm = 0.5;

// How the figure meets the paper: F in cm per mm, and whether the scale was given (the stubs and
// texts laid out for the paper) or fitted (the figure as the structure's proportions give it).
struct WeldPaper {
    double F;
    bool given;
    // True when a plate of the thickness holds its number inside.
    bool Number_Inside(double t) const { return !given || t * F >= kNumberRoomCm - 1e-9; }
};

// A plate's number centred at (x, y), kept for the dimension texts that follow.
void Write_Plate_Number(double x, double y, int number, const WeldPaper& paper) {
    char label[16];
    std::snprintf(label, sizeof label, "%d", number);
    Set_Plot_Colour(0);
    Write_OLI_Text_Rotated(x, y, label);
    // The text is centred on its middle; its base line lies 0.375 of the lettering lower.
    Keep_Connection_Label(x, y + 0.375 * kFigureLetteringCm / paper.F, label, kFigureLetteringCm);
}

// A throat shorter on the paper than kLeastThroatCm: a leader from the middle of the seam's
// face (fx, fy) outwards along the throat (unit vector (dx, dy) from the root), a shoulder
// across towards the side s (-1 left, +1 right) and "a = 5" beyond it.
void Draw_Throat_Leader(double fx, double fy, double dx, double dy, double s, double a, const WeldPaper& paper) {
    const double k = 1.0 / paper.F;
    const double ex = fx + dx * kLeaderCm * k, ey = fy + dy * kLeaderCm * k;
    const double sx = ex + s * kShoulderCm * k;
    Set_Connection_Pen(1);
    Draw_Connection_Line(fx, fy, ex, ey);
    Draw_Connection_Line(ex, ey, sx, ey);
    char value[32], text[48];
    std::snprintf(value, sizeof value, "%.1lf", a);
    const std::size_t n = std::strlen(value);
    if (n > 2 && std::strcmp(value + n - 2, ".0") == 0) value[n - 2] = 0;
    std::snprintf(text, sizeof text, "a = %s", value);
    const double tx = sx + s * kLeaderTextGapCm * k;
    Set_Plot_Colour(0);
    Write_OLI_Text_Rotated_Aligned(tx, ey, 4, s < 0 ? 1 : 3, "%s", text);
    const double w = Dimension_Text_Width(text, nullptr, kFigureLetteringCm) * k;
    Keep_Connection_Label(tx + s * w / 2, ey + 0.375 * kFigureLetteringCm * k, text, kFigureLetteringCm);
    Set_Connection_Pen(2);
}

// One seam cross-section: filled (left or right pattern) and outlined, or only outlined; a
// fillet seam's throat dimensioned from the root to the middle of its face.
void Draw_Weld_Seam_Triangle(int right, double rx, double ry, double fx, double fy, double sx, double sy,
                             int dimension, int outline_only) {
    double xs[3] = {rx, fx, sx}, ys[3] = {ry, fy, sy};
    if (outline_only) Outline_Connection_Area(3, xs, ys);
    else Draw_Connection_Area(3, xs, ys, kWeldColour, right ? kRightSeamPattern : kLeftSeamPattern);
    if (dimension) Draw_Connection_Dimension(rx, ry, (fx + sx) / 2, (fy + sy) / 2, 2);
}

struct WeldPlateTwo {
    double x_l, w2;     // left edge of plate 2's cut at plate 1's face and its width there
    double dx, dy;      // unit vector down along plate 2
};

WeldPlateTwo Weld_Plate_Two(const WeldedConnectionLayout& L, double x) {
    WeldPlateTwo p;
    p.w2 = L.tB / std::sin(L.phi_left);
    p.x_l = x - p.w2 / 2;
    p.dx = -std::cos(L.phi_left);
    p.dy = -std::sin(L.phi_left);
    return p;
}

// Plates of fillet and butt welds; (x, y) the middle of plate 2's cut at plate 1's lower face.
void Draw_Weld_Joint_Plates(double u, double x, double y, const WeldedConnectionLayout& L, double a, double W,
                            const WeldPaper& paper) {
    Set_Connection_Pen(2);
    const double tA = L.tA, tB = L.tB;
    // A number outside its plate stands kNumberGapCm off the face, centred half the lettering further.
    const double beside = (kNumberGapCm + kFigureLetteringCm / 2) / paper.F;
    if (L.phi_left < 0) {
        // Plates in line, lower faces flush; the outer ends stay open.  A number that does not fit
        // in its plate stands beyond the flush faces.
        const double P = L.L;
        Draw_Connection_Rectangle(x - P, y, x, y + tA, kPlate1Colour, kWeldPlatePattern, true, true, true, false);
        Draw_Connection_Rectangle(x, y, x + P, y + tB, kPlate1Colour, kWeldPlatePattern, true, false, true, true);
        Write_Plate_Number(x - P / 2, paper.Number_Inside(tA) ? y + tA / 2 : y - beside, L.labelA, paper);
        Write_Plate_Number(x + P / 2, paper.Number_Inside(tB) ? y + tB / 2 : y - beside, L.labelB, paper);
        Draw_Connection_Dimension(-0.6 * u, y, -0.6 * u, y + tA, 2);
        Draw_Connection_Dimension(W + 0.6 * u, y, W + 0.6 * u, y + tB, 2);
        Set_Connection_Pen(1);
        return;
    }
    const WeldPlateTwo p = Weld_Plate_Two(L, x);
    const double E = std::max(std::fabs(1.0 / std::tan(L.phi_left)) * L.L, L.L);
    // Plate 1: only its long edges.
    Draw_Connection_Rectangle(p.x_l - E, y, p.x_l + p.w2 + E, y + tA, kPlate1Colour, kWeldPlatePattern, true, false, true,
                              false);
    // Plate 1's number half-way between plate 2 and its right end, in it or below it.
    Write_Plate_Number(p.x_l + p.w2 + E / 2, paper.Number_Inside(tA) ? y + tA / 2 : y + tA + beside, L.labelA, paper);
    Draw_Connection_Dimension(W + 0.6 * u, y, W + 0.6 * u, y + tA, 2);
    // Plate 2 below the packing plate, running down by L at the angle; the far end stays open.
    const double yt = y - L.tp;
    const double x0 = p.x_l + L.tp * p.dx / -p.dy;
    const double run = L.L / -p.dy;  // length along the plate for a drop of L
    double xs[4] = {x0, x0 + run * p.dx, x0 + run * p.dx + p.w2, x0 + p.w2};
    double ys[4] = {yt, yt - L.L, yt - L.L, yt};
    Fill_Connection_Area(4, xs, ys, kPlate2Colour, kWeldPlatePattern);
    Draw_Connection_Line(xs[0], ys[0], xs[1], ys[1]);
    Draw_Connection_Line(xs[3], ys[3], xs[2], ys[2]);
    Draw_Connection_Line(xs[0], ys[0], xs[3], ys[3]);
    // Plate 2's number in the middle of its stub, or right beside it there.
    const double mx = (xs[0] + xs[2]) / 2, my = (ys[0] + ys[2]) / 2;
    if (paper.Number_Inside(tB)) {
        Write_Plate_Number(mx, my, L.labelB, paper);
    } else {
        const double half = Dimension_Text_Width("0", nullptr, kFigureLetteringCm) / 2 / paper.F;
        Write_Plate_Number(mx + p.w2 / 2 + kNumberGapCm / paper.F + half, my, L.labelB, paper);
    }
    // tB across plate 2 at its far end, from the corner with the obtuse angle square to the other side.
    if (std::fabs(L.phi_left - kWeldPi / 2) < 0.001) {
        Draw_Connection_Dimension(xs[1], ys[1], xs[2], ys[2], 2);
    } else {
        const bool left_obtuse = p.dx > 0;  // plate 2 leans right: its lower left corner is obtuse
        const double cx = left_obtuse ? xs[1] : xs[2], cy = ys[1];
        const double ox = left_obtuse ? xs[2] : xs[1];  // the other corner, on the other long side
        const double t = (cx - ox) * p.dx;                 // projection onto the plate direction
        Draw_Connection_Dimension(cx, cy, ox + t * p.dx, cy + t * p.dy, 2);
    }
    // Packing plate across plate 2's cut, 2a wider on both sides when the seams sit on it.
    if (L.tp > 0.001) {
        const double widen = L.packing_wide ? 2 * a : 0.0;
        const double left = std::min(p.x_l, x0) - widen, right = std::max(p.x_l, x0) + p.w2 + widen;
        Draw_Connection_Rectangle(left, yt, right, y, kPackingColour, kWeldPlatePattern, true, true, true, true);
        Draw_Connection_Dimension(W + 0.6 * u, yt, W + 0.6 * u, y, -2);
    }
    Set_Connection_Pen(1);
}

// Seams of fillet and butt welds.
void Draw_Weld_Seams(double x, double y, const WeldCheckRecord* j, const WeldedConnectionLayout& L, int sides,
                     int outline_other, const WeldPaper& paper) {
    const int type = j->weld.weld_type;
    Set_Connection_Pen(2);
    if (L.phi_left < 0) {
        // Butt weld with the plates in line, in the joint at x; V seams of 60 degrees opening.
        const double tB = L.tB, half = std::tan(kWeldPi / 6);
        double top = tB, bottom = 0;  // depths from the upper and the lower face
        if (j->weld.full_penetration) {
            top = sides == 0 ? tB / 2 : tB;
            bottom = sides == 0 ? tB / 2 : 0;
        } else {
            top = std::min(j->weld.throat, sides == 0 ? tB / 2 : tB);
            bottom = sides == 0 ? std::min(j->weld.throat, tB / 2) : 0;
        }
        const double yu = y + tB;
        if (top > 0.001) Draw_Weld_Seam_Triangle(0, x, yu - top, x + top * half, yu, x - top * half, yu, 0, 0);
        if (bottom > 0.001) Draw_Weld_Seam_Triangle(1, x, y + bottom, x - bottom * half, y, x + bottom * half, y, 0, 0);
        Set_Connection_Pen(1);
        return;
    }
    const WeldPlateTwo p = Weld_Plate_Two(L, x);
    const bool left = sides == 0 || sides == 1, right = sides == 0 || sides == 2;
    // A one-sided butt weld through the whole plate leaves no place for a seam on the other side.
    if (type == WELD_BUTT && j->weld.full_penetration) outline_other = 0;
    for (int side = 0; side < 2; ++side) {
        const bool wanted = side == 0 ? left : right;
        if (!wanted && !outline_other) continue;
        const double s = side == 0 ? -1.0 : 1.0;  // outward along plate 1's face
        if (type == WELD_FILLET) {
            // Root where plate 2's face meets the packing plate (when the seam sits on it) or plate 1.
            const double drop = L.packing_wide ? L.tp : 0.0;
            const double run = drop / -p.dy;
            const double rx = (side == 0 ? p.x_l : p.x_l + p.w2) + run * p.dx, ry = y - drop;
            const double z = side == 0 ? L.leg_left : L.leg_right;
            const double a = j->weld.throat;
            const bool leader = wanted && paper.given && a * paper.F < kLeastThroatCm;
            Draw_Weld_Seam_Triangle(side, rx, ry, rx + s * z, ry, rx + z * p.dx, ry + z * p.dy, wanted && !leader,
                                    !wanted);
            if (leader) {
                // The face's middle lies a from the root along the corner's bisector.
                const double fx = (2 * rx + s * z + z * p.dx) / 2 - rx, fy = (z * p.dy) / 2;
                const double n = std::hypot(fx, fy);
                Draw_Throat_Leader(rx + fx, ry + fy, fx / n, fy / n, s, a, paper);
            }
        } else {
            // Butt weld in a T or angle joint: the bevel in plate 2's end, from its corner at
            // plate 1's face inwards - through the whole plate one-sided with full penetration,
            // half of it from each side, or the throat a deep.
            double depth = j->weld.throat;
            if (j->weld.full_penetration) depth = sides == 0 ? L.tB / 2 : L.tB;
            const double across = depth / std::sin(L.phi_left);  // along plate 1's face
            const double rx = side == 0 ? p.x_l : p.x_l + p.w2, ry = y;
            Draw_Weld_Seam_Triangle(side, rx, ry, rx - s * across, ry, rx + depth * p.dx, ry + depth * p.dy, 0, !wanted);
        }
    }
    Set_Connection_Pen(1);
}

// True when "a = ..." of a slot or plug weld stands in the weld's band: always in a fitted figure;
// at a given scale where the band holds the lettering across and the text's width along.
bool Slot_Text_Inside(const WeldCheckRecord* j, const WeldPaper& paper) {
    if (!paper.given) return true;
    const double d = j->weld.slot_diameter, a = j->weld.throat;
    const double h = j->weld.weld_type == WELD_SLOT ? a * std::sqrt(2.0) : d / 2;
    char text[48];
    std::snprintf(text, sizeof text, "a = %.1lf mm", a);
    return h * paper.F >= kNumberRoomCm && Dimension_Text_Width(text, nullptr, kFigureLetteringCm) <= j->weld.slot_length * paper.F;
}

// The plates' measure of a slot or plug plan: the hole's diameter d, at a given scale at least
// kLeastSlotPlateCm on the paper, so that plate 1's number fits beside the hole.
const double kLeastSlotPlateCm = 0.8;
double Slot_Plate_Measure(double d, const WeldPaper& paper) {
    return paper.given ? std::max(d, kLeastSlotPlateCm / paper.F) : d;
}

// Plan of a slot or plug weld centred at (xc, yc); D the plates' measure (d in a fitted figure).
// Plate 2 reaches 1.5 D beyond the slot's left centre, D beyond its right one and D to each
// side, plate 1 D beyond the left, 1.5 D beyond the right and 0.75 D to each side.
void Draw_Slot_Plan(double u, double xc, double yc, double D, const WeldCheckRecord* j, const WeldPaper& paper) {
    const double d = j->weld.slot_diameter, l = j->weld.slot_length, a = j->weld.throat, h2 = (l - d) / 2;
    Set_Connection_Pen(2);
    // Plate 2 with its left edge dashed.
    const double p2l = xc - h2 - 1.5 * D, p2r = xc + h2 + D;
    Draw_Connection_Rectangle(p2l, yc - D, p2r, yc + D, kPlate2Colour, kWeldPlatePattern, true, true, true, false);
    Set_Connection_Line_Type(2);
    Draw_Connection_Line(p2l, yc + D, p2l, yc - D);
    Set_Connection_Line_Type(0);
    // Plate 1 on it, its right edge dashed.
    const double p1l = xc - h2 - D, p1r = xc + h2 + 1.5 * D;
    Draw_Connection_Rectangle(p1l, yc - 0.75 * D, p1r, yc + 0.75 * D, kPlate1Colour, kWeldPlatePattern, true, false, true,
                              true);
    Set_Connection_Line_Type(2);
    Draw_Connection_Line(p1r, yc - 0.75 * D, p1r, yc + 0.75 * D);
    Set_Connection_Line_Type(0);
    Write_Plate_Number(p1r - D / 2, yc, 1, paper);
    // The slot (a circle for a plug weld of l = d) filled with weld; a slot weld shows only its
    // band of width a sqrt 2 along the edge.
    auto slot = [&](double width, int colour, int pattern) {
        Set_OLI_Hatch_Pattern(pattern);
        Set_Plot_Colour(static_cast<unsigned>(colour));
        if (h2 > 0.001) Fill_OLI_Rectangle(xc - h2, yc - width / 2, xc + h2, yc + width / 2);
        Fill_OLI_Sector(xc - h2, yc, width, 90, 180);
        Fill_OLI_Sector(xc + h2, yc, width, 270, 180);
        Set_Plot_Colour(0);
        if (h2 > 0.001) {
            Draw_OLI_Line(xc - h2, yc + width / 2, xc + h2, yc + width / 2);
            Draw_OLI_Line(xc - h2, yc - width / 2, xc + h2, yc - width / 2);
        }
        Draw_OLI_Arc(xc - h2, yc, width, 90, 180);
        Draw_OLI_Arc(xc + h2, yc, width, 270, 180);
    };
    slot(d, kWeldColour, kLeftSeamPattern);
    const double band = a * std::sqrt(2.0);
    if (j->weld.weld_type == WELD_SLOT && d - 2 * band > 0.001) slot(d - 2 * band, kPlate2Colour, kWeldPlatePattern);
    Draw_Connection_Dimension(-0.6 * u, yc - d / 2, -0.6 * u, yc + d / 2, 2);
    const double h = j->weld.weld_type == WELD_SLOT ? band : d / 2;
    Set_Plot_Colour(0);
    char text[48];
    std::snprintf(text, sizeof text, "a = %.1lf mm", a);
    const double yb = yc - d / 2 + h / 2;  // the middle of the weld's band (the whole hole of a plug)
    if (!Slot_Text_Inside(j, paper)) {
        // A leader at 45 degrees from the band's middle to 0.3 cm beyond plate 2's edge, a shoulder
        // of 0.3 cm and the text 0.05 cm beyond it.
        const double k = 1.0 / paper.F, ye = yc - D - 0.3 * k, xe = xc + (yb - ye);
        Set_Connection_Pen(1);
        Draw_Connection_Line(xc, yb, xe, ye);
        Draw_Connection_Line(xe, ye, xe + kShoulderCm * k, ye);
        Set_Plot_Colour(0);
        Write_OLI_Text_Rotated_Aligned(xe + (kShoulderCm + kLeaderTextGapCm) * k, ye, 4, 3, "%s", text);
        Set_Connection_Pen(2);
    } else {
        Write_OLI_Text_Centred(xc, yb, text);
    }
    // The slot's length: at a given scale below plate 2, clear of its edge.
    const double yl = paper.given ? yc + D + 0.5 * u : yc + d / 2 + 0.6 * u;
    Draw_Connection_Dimension(xc - l / 2, yl, xc + l / 2, yl, 2);
    Set_Connection_Pen(1);
}

}  // namespace

int Calc_Welded_Connection_Layout(const WeldCheckRecord* j, WeldedConnectionLayout* L) {
    const int type = j->weld.weld_type;
    if (type < WELD_FILLET || type > WELD_PLUG) return 1;
    const double a = j->weld.throat, alpha = j->weld.opening_angle;
    const double t1 = j->plate1.thickness, t2 = j->plate2.thickness;
    *L = WeldedConnectionLayout{};
    L->tp = type == WELD_FILLET && j->packing_plate ? j->packing_thickness : 0.0;
    L->tA = t1, L->tB = t2, L->labelA = 1, L->labelB = 2;
    if (type == WELD_SLOT || type == WELD_PLUG) {
        const double d = j->weld.slot_diameter;
        L->H = 2 * d;
        L->W = d + j->weld.slot_length + 2 * d;
        return 0;
    }
    if (type == WELD_BUTT && alpha < 0.001) {
        // Plates in line: the thicker one on the left.
        L->tA = std::max(t1, t2), L->tB = std::min(t1, t2);
        L->labelA = t2 <= t1 ? 1 : 2, L->labelB = t2 <= t1 ? 2 : 1;
        L->H = L->tA;
        L->L = 1.5 * L->tA;
        L->W = 2 * L->L;
        L->phi_left = -1;
        return 0;
    }
    // A fillet weld without an opening angle cannot be drawn.
    if (alpha < 0.001) return 1;
    double phi = alpha * kWeldPi / 180, s = 1 / std::cos(phi / 2), psi = kWeldPi * (1 - alpha / 180);
    if (j->side == 2) phi = kWeldPi - phi, s = 1 / std::cos(phi / 2), psi = kWeldPi - psi;
    double c;
    if (type == WELD_BUTT) c = j->weld.full_penetration ? t2 : a;
    else c = j->side == 0 && phi + 0.001 < psi ? a / std::cos(psi / 2) : a * s;
    const double k = L->tp <= std::sin(phi) * a * s ? 0.0 : 2 * a;
    L->packing_wide = k > 0;
    L->L = std::max(1.2 * c, 1.5 * t1) + k;
    L->H = L->tp + t1 + L->L;
    L->W = 2 * std::max(std::fabs(1 / std::tan(phi)) * L->L, L->L) + t2 / std::sin(phi);
    L->phi_left = j->side == 2 ? kWeldPi - alpha * kWeldPi / 180 : alpha * kWeldPi / 180;
    L->leg_left = a / std::cos(L->phi_left / 2);
    L->leg_right = a / std::cos((kWeldPi - L->phi_left) / 2);
    return 0;
}

void Stretch_Welded_Connection_Layout(WeldedConnectionLayout* L, double F) {
    if (L->W <= 0 || F <= 1e-12) return;
    if (L->phi_left < 0) {
        L->L = std::max(L->L, kLeastInLineCm / F);
        L->W = 2 * L->L;
        return;
    }
    if (L->L * F >= kLeastStubCm) return;
    // Plate 2 runs down by L and plate 1 reaches max(|cot phi| L, L) beyond plate 2's cut on
    // each side: both grow with L.
    const double w2 = L->W - 2 * std::max(std::fabs(1 / std::tan(L->phi_left)) * L->L, L->L);
    L->H += kLeastStubCm / F - L->L;
    L->L = kLeastStubCm / F;
    L->W = 2 * std::max(std::fabs(1 / std::tan(L->phi_left)) * L->L, L->L) + w2;
}

void Draw_Welded_Connection(const WeldCheckRecord* joint, FILE* stream, double scale) {
    if (joint == nullptr) return;
    WeldCheckRecord j;
    Copy_Weld_Check_Record(joint, &j);
    j.partial_factors = joint->partial_factors;
    if (Validate_Weld_Check_Record(&j, nullptr, 0, 0) != 0) return;
    WeldedConnectionLayout L;
    if (Calc_Welded_Connection_Layout(&j, &L) != 0) return;
    const double F = Connection_Figure_Factor(scale, L.W, L.H, 14.0, 20.6);
    const double u = 1.0 / F;
    const WeldPaper paper{F, scale >= 0.001};
    const int type = j.weld.weld_type;
    const bool section = type == WELD_FILLET || type == WELD_BUTT;
    if (paper.given && section) Stretch_Welded_Connection_Layout(&L, F);
    // Room below plate 1 (T and angle joints) for its number where it does not fit in it.
    double bottom = section && L.phi_left > 0 && !paper.Number_Inside(L.tA) ? 0.6 : 0.4;
    // A slot or plug plan: plates of the measure D around the hole, centred at xc; a throat text
    // on a leader reaches right, the slot's length goes below plate 2.
    const double D = Slot_Plate_Measure(j.weld.slot_diameter, paper);
    double xc = L.W / 2;
    if (!section && paper.given) {
        const double d = j.weld.slot_diameter, l = j.weld.slot_length, a = j.weld.throat;
        L.H = 2 * D;
        L.W = l - d + 4 * D;  // 3 d + l with D = d: the plates and 0.5 D beside them
        xc = L.W / 2;
        if (!Slot_Text_Inside(&j, paper)) {
            const double h = type == WELD_SLOT ? a * std::sqrt(2.0) : d / 2;
            char text[48];
            std::snprintf(text, sizeof text, "a = %.1lf mm", a);
            const double rise = D - d / 2 + h / 2 + 0.3 * u;  // from the band's middle to the leader's end
            const double w = Dimension_Text_Width(text, nullptr, kFigureLetteringCm);
            const double end = xc + rise + (kShoulderCm + kLeaderTextGapCm + w) * u;
            L.W = std::max(L.W, end - 0.8 * u);  // the text ends 0.2 cm inside the window
        }
        bottom = 0.8;
    }
    Init_Plot_Colour_Table();
    Open_Connection_Figure(stream, -u, L.H + bottom * u, L.W + u, -u, F, scale, -u, -u);
    if (section) {
        const int outline_other = j.side != 0 && !(j.options & WELD_OPTION_ONE_SIDED);
        Draw_Weld_Joint_Plates(u, L.W / 2, L.H - L.tA, L, j.weld.throat, L.W, paper);
        Draw_Weld_Seams(L.W / 2, L.H - L.tA, &j, L, j.side, outline_other, paper);
    } else {
        Draw_Slot_Plan(u, xc, L.H / 2, D, &j, paper);
    }
    Close_Connection_Figure(stream);
}
