// Input page of the welded plate joint of a connection job, and its live sketch.
//
// State: the dialog copies of the method switches (directional method, eccentricity of a
// one-sided weld), one record at a time.
#include <algorithm>
#include <cmath>

#include "base/base.h"
#include "connections/connection_page_frame.h"
#include "connections/connection_pages.h"
#include "platform/platform.h"
#include "section_records/section_records.h"

namespace {

int DirectionalMethod = 0;
int EccentricitySwitch = 1;

double Effective_Length(const WeldCheckRecord* r) {
    const double L = Calc_Weld_Effective_Length(&r->weld, nullptr);
    return L < 0.001 ? r->weld.weld_length : L;
}

bool Hole_Weld(const WeldCheckRecord* r) { return r->weld.weld_type == WELD_SLOT || r->weld.weld_type == WELD_PLUG; }

// Weld-plane forces are edited per length (kN/m) for slot and plug welds and welds without a
// length, else as totals over the effective length (kN).
bool Per_Length(const WeldCheckRecord* r) { return r->weld.weld_length <= 0.001 || Hole_Weld(r); }

void Scale_Plane_Forces(WeldCheckRecord* r, double factor) {
    for (double* f : {&r->f_sigma_s, &r->f_tau_s, &r->f_tau_p, &r->f_w_ed_input}) *f *= factor;
}

const int kSymbol = 280, kValue = 320, kUnit = 401;

void Force_Row(int area, int x, int y, const char* caption, const char* symbol, const char* sub, int sub_x,
               double* value, const char* unit, const PageSlot& s, ViewAreaValueCallback cb = nullptr) {
    if (caption != nullptr) Add_Page_Caption_Fitted(area, x + 20, y, x + kSymbol, caption, s);
    // a long subscript (perpendicular, Ed) moves the symbol left rather than run into the field's frame
    Add_Page_Symbol_Fitted(area, x + kSymbol, y, symbol, sub, sub_x - kSymbol, x + kValue, s);
    Add_Page_Number(area, x + kValue, y, value, "%8.2f", s, cb);
    Add_Page_Unit(area, x + kUnit, y, unit, s);
}

// The bottom left column; returns its end.
int Parameter_Rows(WeldCheckRecord* r, int area, int x, int y, int step, int sub_step, int enabled) {
    const int kind = r->weld.weld_type;
    const bool hole = Hole_Weld(r), given = r->check_mode != 0, two_sided = r->side == 0;
    const PageSlot s = Take_Page_Slot(enabled);
    if (kind == WELD_PLUG) {
        if (!given) {
            Add_Page_Caption(area, x, y, "keine Parameter erforderlich", s);
            return y + step;
        }
    } else {
        Add_Radio_Button_to_View_Area(area, x + 20 + PAGE_BOX_LABEL_OFFSET, y, "Richtungsbezogenes Verfahren",
                                      GuiColours.font_normal, s.caption, 1, &DirectionalMethod, s.active);
        y += sub_step;
        Add_Radio_Button_to_View_Area(area, x + 20 + PAGE_BOX_LABEL_OFFSET, y, "Vereinfachtes Verfahren",
                                      GuiColours.font_normal, GuiColours.black, 0, &DirectionalMethod, s.active);
        y += step;
        if (!given) return y;
    }
    const PageSlot f = Take_Page_Slot(enabled);
    y += 5;
    if (hole) {
        Add_Page_Caption(area, x, y, "Bemessungsschnittgrößen im Anschlussblech 1"_cp, f);
        r->input_mode = WELD_INPUT_FORCES;
    } else {
        Add_Radio_Button_to_View_Area(area, x + 20 + PAGE_BOX_LABEL_OFFSET, y,
                                      "Bemessungsschnittgrößen im Anschlussblech 2"_cp, GuiColours.font_normal,
                                      f.caption, WELD_INPUT_FORCES, &r->input_mode, f.active);
    }
    if (r->input_mode != WELD_INPUT_FORCES) {
        y += sub_step;
    } else {
        if (r->weld.weld_length < 0.1 && !hole) {
            y += step;
            Add_Page_Bold(area, x + 20, y, "Schweißnahtlänge l  = 0  ê  kein Nachweis !!"_cp, GuiColours.error_red);
            Add_Page_Small(area, x + 132, y + 2, "w", GuiColours.error_red);
        }
        const PageSlot v = Take_Page_Slot(enabled, given);
        struct Row {
            const char* caption;
            const char* symbol;
            const char* sub;
            int sub_x;
            double* value;
            const char* unit;
            bool all;
        } rows[] = {
            {"Normalkraft", "N", "Ed", 290, &r->n_ed, "kN", false},
            {"Biegemoment senkrecht zur Nahtachse", "M", "ç,Ed"_cp, 290, &r->ms_ed, "kNm", false},
            {hole ? "Querkraft parallel zur Nahtlängsachse"_cp : "Querkraft parallel zur Nahtachse", "V", "å,Ed"_cp, 288,
             &r->vp_ed, "kN", true},
            {"Biegemoment parallel zur Nahtachse", "M", "å,Ed"_cp, 290, &r->mp_ed, "kNm", false},
            {hole ? "Querkraft senkrecht zur Nahtlängsachse"_cp : "Querkraft senkrecht zur Nahtachse", "V", "ç,Ed"_cp,
             288, &r->vs_ed, "kN", true},
        };
        for (const Row& row : rows) {
            if (hole && !row.all) continue;
            y += step;
            // of either sign, held to the range the job's reader holds them to
            Force_Row(area, x, y, row.caption, row.symbol, row.sub, row.sub_x, row.value, row.unit, v,
                      Keep_Input_In_Range);
            Set_Input_Field(row.value, row.value == &r->ms_ed || row.value == &r->mp_ed ? INPUT_JOINT_MOMENT
                                                                                        : INPUT_SECTION_FORCE);
        }
        y += step;
    }
    if (hole) return y;
    // forces in the effective weld plane
    const PageSlot p = Take_Page_Slot(enabled, given);
    const bool directional = DirectionalMethod != 0;
    Add_Radio_Button_to_View_Area(area, x + 20 + PAGE_BOX_LABEL_OFFSET, y,
                                  directional ? "Bemessungskräfte in der wirks. Nahtebene"_cp
                                              : "Bemessungskraft in der wirks. Nahtebene",
                                  GuiColours.font_normal, GuiColours.black, WELD_INPUT_FORCES_PER_LENGTH,
                                  &r->input_mode, p.active);
    const bool mode1 = r->input_mode == WELD_INPUT_FORCES_PER_LENGTH;
    // behind the radio's caption (it is wider in the screen font than the symbol column allows)
    if (two_sided) Add_Page_Small(area, x + 368, y, "(je Naht)", GuiColours.hint_brown);
    const bool per_length_unit = r->weld.weld_length <= 0.1 || hole;
    const char* unit = per_length_unit ? "kN/m" : "kN";
    // the range of the job's reader, up to 2500000 kN/m; given as the force over the effective
    // length (Scale_Weld_Check_Record_for_Dialog), up to that times l_w,eff
    InputBounds per_length = Input_Field_Range(INPUT_WELD_FORCE_PER_LENGTH).bounds;
    double file_scale = Input_Field_Range(INPUT_WELD_FORCE_PER_LENGTH).file_scale;  // N/m of kN/m
    if (!Per_Length(r)) {
        const double L = Effective_Length(r);
        per_length.upper *= L * 0.001, per_length.unit = "kN", file_scale = L > 0.0 ? 1e6 / L : 1.0;
    }
    for (double* f : {&r->f_sigma_s, &r->f_tau_s, &r->f_tau_p, &r->f_w_ed_input})
        Set_Input_Bounds(f, per_length, file_scale);
    if (given && mode1) {
        const PageSlot q = Take_Page_Slot(enabled);
        if (!directional) {
            // on a line of its own, as the directional forces: the radio's caption reaches into the
            // symbol column (and took the clicks meant for the field)
            y += step;
            Force_Row(area, x, y, nullptr, "F", "w,Ed", 288, &r->f_w_ed_input, unit, q, Keep_Input_Amount_In_Range);
            if (per_length_unit)
                Add_Page_Small(area, x + 20, y + 12,
                               two_sided ? "bezogen auf die gesamte wirksame Nahtlänge"_cp
                                         : "bezogen auf die wirksame Nahtlänge"_cp,
                               q.caption);
        } else {
            struct Row {
                const char* symbol;
                const char* sub;
                double* value;
                const char* note;
            } rows[] = {
                {"F(╠ )"_cp, "ç"_cp, &r->f_sigma_s, "senkrecht zur Nahtfläche"_cp},
                {"F(Í )"_cp, "ç"_cp, &r->f_tau_s, "in der Nahtfläche"_cp},
                {"F(Í )"_cp, "å"_cp, &r->f_tau_p, "in der Nahtfläche"_cp},
            };
            const char* captions[3] = {"Kraft senkrecht zur Nahtachse", "Kraft senkrecht zur Nahtachse",
                                       "Kraft parallel zur Nahtachse"};
            for (int i = 0; i < 3; ++i) {
                y += i == 0 ? step : 12 + step - 5;
                Force_Row(area, x, y, captions[i], rows[i].symbol, rows[i].sub, 299, rows[i].value, unit, q,
                          Keep_Input_In_Range);
                Add_Page_Small(area, x + 20, y + 12, rows[i].note, q.caption);
            }
        }
        y += step;
    } else {
        y += mode1 ? step : sub_step;
    }
    // stresses
    const PageSlot t = Take_Page_Slot(enabled, given);
    if (!directional) {
        if (r->input_mode == WELD_INPUT_STRESSES) r->input_mode = WELD_INPUT_FORCES_PER_LENGTH;
        y += step;
    } else {
        Add_Radio_Button_to_View_Area(area, x + 20 + PAGE_BOX_LABEL_OFFSET, y,
                                      "Bemessungsspannungen in der wirks. Nahtebene", GuiColours.font_normal,
                                      GuiColours.black, WELD_INPUT_STRESSES, &r->input_mode, t.active);
        if (r->input_mode == WELD_INPUT_STRESSES && r->weld.weld_length > 0.1) {
            const int colour = *t.active ? GuiColours.hint_brown : GuiColours.dark_grey;
            Add_Page_Small(area, x + 20, y + 12, "l    nicht relevant", colour);
            Add_Page_Small(area, x + 23, y + 14, "w", colour);
            y -= 5;
        }
        if (r->input_mode == WELD_INPUT_STRESSES && given) {
            const PageSlot u = Take_Page_Slot(enabled);
            const char* captions[3] = {"Spannung senkrecht zur Nahtachse", "Spannung senkrecht zur Nahtachse",
                                       "Spannung parallel zur Nahtachse"};
            const char* symbols[3] = {"╠"_cp, "Í"_cp, "Í"_cp};
            const char* subs[3] = {"ç,Ed"_cp, "ç,Ed"_cp, "å,Ed"_cp};
            double* values[3] = {&r->sigma_s, &r->tau_s, &r->tau_p};
            const char* notes[3] = {"senkrecht zur Nahtfläche"_cp, "in der Nahtfläche"_cp, "in der Nahtfläche"_cp};
            for (int i = 0; i < 3; ++i) {
                y += i == 0 ? step : 12 + step - 5;
                Force_Row(area, x, y, captions[i], symbols[i], subs[i], 288, values[i], "N/mm²"_cp, u, Keep_Input_In_Range);
                Set_Input_Field(values[i], INPUT_STRESS);
                Add_Page_Small(area, x + 20, y + 12, notes[i], u.caption);
            }
            y += 12;
        }
        y += step;
    }
    return y;
}


// The sketch's extents W x H (mm) and the sizes its drawing takes from them: the corner angle
// ar of the seam (the one-sided seam on the right in the mirrored angle), the plate overhang Mw,
// the drawn height M of plate 2 and, in line, the thicker plate T and the thinner t.
struct SketchGeometry {
    bool hole = false, in_line = false;
    double ar = 0, W = 0, H = 0, M = 0, Mw = 0, T = 0, t = 0;
};

SketchGeometry Sketch_Geometry(const WeldCheckRecord* r) {
    const WeldRecord& w = r->weld;
    const int kind = w.weld_type;
    const double t1 = r->plate1.thickness, t2 = r->plate2.thickness;
    const double tp = kind == WELD_FILLET && r->packing_plate ? r->packing_thickness : 0.0;
    const double a = w.throat, alpha = w.opening_angle;
    const double kDegree = 0.017453292519943295, kPi = 3.141592653589793;
    SketchGeometry g;
    double ar = alpha * kDegree;
    double c = std::fabs(std::cos(ar / 2)) > 0.0 ? 1.0 / std::cos(ar / 2) : 0.0;
    double beta = (1.0 - alpha / 180.0) * kPi;
    if (r->side == 2) {
        ar = kPi - ar;
        c = std::fabs(std::cos(ar / 2)) > 0.0 ? 1.0 / std::cos(ar / 2) : 0.0;
        beta = kPi - beta;
    }
    g.ar = ar;
    g.hole = kind == WELD_SLOT || kind == WELD_PLUG;
    g.in_line = kind == WELD_BUTT && alpha < 0.001;
    g.T = t1, g.t = t2;
    if (g.hole) {
        g.H = 2 * w.slot_diameter;
        g.W = w.slot_length + 3 * w.slot_diameter;
    } else if (g.in_line) {
        g.T = std::max(t1, t2), g.t = std::min(t1, t2);
        g.Mw = 1.5 * g.T;
        g.H = g.T;
        g.W = 3 * g.T;
    } else {
        const double s = std::sin(ar), tn = std::tan(ar);
        const double P = std::fabs(s) > 1e-12 ? t2 / s : 0.0;
        const double k = std::fabs(tn) > 1e-12 ? std::fabs(1.0 / tn) : 1.0;
        const double D = kind == WELD_BUTT && w.full_penetration ? t2 : a;
        double G;
        if (kind == WELD_BUTT) G = D;
        else G = (r->side == 0 && ar + 0.001 < beta) ? a / std::cos(beta / 2) : a * c;
        const double Q = s * D * c;
        const double Z = tp - 0.001 <= Q ? 0.0 : 2 * D;
        g.M = std::max(1.2 * G, 1.5 * t1) + Z;
        g.Mw = std::max(k * g.M, g.M);
        g.H = tp + t1 + g.M;
        g.W = 2 * g.Mw + P;
    }
    return g;
}


// ---- The picture of the design forces of plate 2 ----
//
// Plate 2 runs from the weld (joint J) to its free end P along u, as the sketch shows it: standing
// on plate 1 at the opening angle, or in line to the right or left.  At P the forces: N along u,
// V perpendicular to the weld axis across the plate (v, u turned by 90 degrees), V parallel to the
// weld axis out of the drawing (oblique), M parallel to the weld axis as a curved arrow in the
// drawing, M perpendicular to it as a double arrow.  All items of the view area; the picture
// takes kForcePictureWidth x kForcePictureHeight pixels from its top left corner.
const int kForcePictureWidth = 260, kForcePictureHeight = 200;

struct ScreenPoint {
    double x, y;
};
ScreenPoint operator+(ScreenPoint a, ScreenPoint b) { return {a.x + b.x, a.y + b.y}; }
ScreenPoint operator*(double k, ScreenPoint a) { return {k * a.x, k * a.y}; }

void Picture_Line(int area, ScreenPoint a, ScreenPoint b, int colour) {
    Add_Line_to_View_Area(area, Round_Double_To_Int(a.x), Round_Double_To_Int(a.y), Round_Double_To_Int(b.x),
                          Round_Double_To_Int(b.y), colour);
}

// An arrow head at tip pointing along the unit vector d: lines from the tip fill it.
void Picture_Head(int area, ScreenPoint tip, ScreenPoint d, int colour) {
    const ScreenPoint n{-d.y, d.x};
    for (int k = -3; k <= 3; ++k) Picture_Line(area, tip, tip + (-7.0) * d + (k * 1.0) * n, colour);
}

void Picture_Arrow(int area, ScreenPoint from, ScreenPoint to, int colour) {
    const double dx = to.x - from.x, dy = to.y - from.y, l = std::sqrt(dx * dx + dy * dy);
    Picture_Line(area, from, to, colour);
    if (l > 0.0) Picture_Head(area, to, {dx / l, dy / l}, colour);
}

// A symbol with its subscript, set beside the point a outward along the unit vector d so that its
// box stays clear of a.
void Picture_Label(int area, ScreenPoint a, ScreenPoint d, const char* symbol, const char* sub, int colour) {
    const int ws = Get_Text_Pixel_Width_In_Font(symbol, GuiColours.font_normal);
    const int w = ws + (sub != nullptr ? Get_Text_Pixel_Width_In_Font(sub, GuiColours.font_small) : 0);
    const double cx = a.x + d.x * (w / 2.0 + 5), cy = a.y + d.y * 13;
    const int x = Round_Double_To_Int(cx - w / 2.0), y = Round_Double_To_Int(cy + 5);
    Add_Text_to_View_Area(area, x, y, symbol, GuiColours.font_normal, colour, 0);
    if (sub != nullptr) Add_Text_to_View_Area(area, x + ws, y + 2, sub, GuiColours.font_small, colour, 0);
}

// u: the direction of plate 2 from the weld to its free end (screen pixels, y down); in_line: the
// plates in one plane (plate 1 continues plate 2 backwards), else plate 1 lies across the picture
// with plate 2 standing on its upper face.
void Add_Weld_Force_Picture(int area, int x, int y, ScreenPoint u, bool in_line) {
    const int black = GuiColours.black, force = GuiColours.error_red, moment = GuiColours.value_blue;
    const ScreenPoint v{-u.y, u.x};
    const ScreenPoint centre{x + kForcePictureWidth / 2.0, y + kForcePictureHeight / 2.0};
    const ScreenPoint P = centre + 30.0 * u, J = P + (-110.0) * u;
    const double half = 7.0;  // half the drawn thickness of a plate
    // plate 2: its two sides from the weld and its free end
    if (in_line) {
        Picture_Line(area, J + half * v, P + half * v, black);
        Picture_Line(area, J + (-half) * v, P + (-half) * v, black);
        // plate 1 beyond the joint, thicker, its far end open
        const ScreenPoint K = J + (-45.0) * u;
        Picture_Line(area, J + (half + 4) * v, K + (half + 4) * v, black);
        Picture_Line(area, J + (-half - 4) * v, K + (-half - 4) * v, black);
        Picture_Line(area, J + (half + 4) * v, J + (-half - 4) * v, black);
        Picture_Label(area, K + (half + 4) * v, v, "1", nullptr, black);
    } else {
        // the sides meet plate 1's upper face (the line through J across the picture)
        for (double side : {-half, half}) {
            const ScreenPoint start = J + side * v;
            const double back = std::fabs(u.y) > 1e-6 ? (start.y - J.y) / u.y : 0.0;
            const ScreenPoint foot = start + (-back) * u;
            Picture_Line(area, foot, P + side * v, black);
            // a fillet seam in the corner on each side
            const ScreenPoint out{side * v.x >= 0 ? 1.0 : -1.0, 0.0};
            Picture_Line(area, foot + 7.0 * out, foot + 7.0 * u, black);
        }
        Picture_Line(area, {J.x - 60, J.y}, {J.x + 60, J.y}, black);
        Picture_Line(area, {J.x - 60, J.y + 12}, {J.x + 60, J.y + 12}, black);
        Picture_Label(area, {J.x + 60, J.y + 6}, {1.0, 0.0}, "1", nullptr, black);
    }
    Picture_Line(area, P + half * v, P + (-half) * v, black);
    Picture_Label(area, J + 0.5 * (P + (-1.0) * J) + (-half) * v, -1.0 * v, "2", nullptr, black);
    // the forces at the free end
    Picture_Arrow(area, P, P + 50.0 * u, force);
    Picture_Label(area, P + 50.0 * u, u, "N", "Ed", force);
    Picture_Arrow(area, P, P + 45.0 * v, force);
    Picture_Label(area, P + 45.0 * v, v, "V", "ç,Ed"_cp, force);
    const double r2 = 0.7071067811865476;
    const ScreenPoint oblique = (-r2) * (u + v);
    Picture_Arrow(area, P, P + 40.0 * oblique, force);
    Picture_Label(area, P + 40.0 * oblique, oblique, "V", "å,Ed"_cp, force);
    // M parallel: about the weld axis, clockwise in the drawing from 200 to 330 degrees about C
    const ScreenPoint C = P + 28.0 * u + (-14.0) * v;
    auto on_arc = [&](double degrees) {
        const double t = degrees * 0.017453292519943295;
        return C + (20.0 * std::cos(t)) * u + (20.0 * std::sin(t)) * v;
    };
    for (int k = 200; k < 330; k += 10) Picture_Line(area, on_arc(k), on_arc(k + 10), moment);
    const ScreenPoint end = on_arc(330), tangent = (-std::sin(330 * 0.017453292519943295)) * u +
                                                    std::cos(330 * 0.017453292519943295) * v;
    Picture_Head(area, end, tangent, moment);
    Picture_Label(area, end, 0.05 * (end + (-1.0) * C), "M", "å,Ed"_cp, moment);
    // M perpendicular: a double arrow along -v beside the end
    const ScreenPoint m0 = P + 38.0 * u + 48.0 * v;
    Picture_Arrow(area, m0, P + 38.0 * u + 20.0 * v, moment);
    Picture_Head(area, P + 38.0 * u + 14.0 * v, -1.0 * v, moment);
    Picture_Label(area, m0, v, "M", "ç,Ed"_cp, moment);
}

}  // namespace

void Scale_Weld_Check_Record_for_Dialog(WeldCheckRecord* r) {
    if (r == nullptr) return;
    for (double* f : {&r->n_ed, &r->mp_ed, &r->ms_ed, &r->vp_ed, &r->vs_ed}) *f *= 0.001;
    if (Per_Length(r)) Scale_Plane_Forces(r, 0.001);
    else Scale_Plane_Forces(r, 1e-6 * Effective_Length(r));
    EccentricitySwitch = 1;
    DirectionalMethod = (r->options & WELD_OPTION_DIRECTIONAL) ? 1 : 0;
    Prepare_Weld_Block();
}

void Rescale_Weld_Check_Record_from_Dialog(WeldCheckRecord* r) {
    if (r == nullptr) return;
    for (double* f : {&r->n_ed, &r->mp_ed, &r->ms_ed, &r->vp_ed, &r->vs_ed}) *f *= 1000.0;
    if (Per_Length(r)) {
        Scale_Plane_Forces(r, 1000.0);
    } else {
        const double L = Effective_Length(r);
        Scale_Plane_Forces(r, L > 0.0 ? 1e6 / L : 0.0);
    }
    r->options = (DirectionalMethod ? WELD_OPTION_DIRECTIONAL : 0) | (EccentricitySwitch ? WELD_OPTION_ONE_SIDED : 0);
    // the quiet check: results into the record, and what the weld kind and input form do not
    // use is cleared before the page shows them again
    Check_Weld_Resistance(r, nullptr, 0, 0, "");
}

int* Get_Weld_Directional_Method_Switch(void) { return &DirectionalMethod; }

void Reset_Welded_Joint_Page(void) {
    DirectionalMethod = 0;
    EccentricitySwitch = 1;
}

int Build_Welded_Joint_Page(WeldCheckRecord* r, int area, int x, int* y, int step, int sub_step, int right_edge,
                            int enabled) {
    if (r == nullptr || y == nullptr) return y != nullptr ? *y : 0;
    const int top = *y, kind = r->weld.weld_type;
    const bool fillet_or_butt = kind == WELD_FILLET || kind == WELD_BUTT;
    const PageSlot page = Take_Page_Slot(enabled);
    int yl = top;
    Add_Weld_Block_to_Register(&r->weld, area, x, &yl, step, sub_step, *page.active, 0, nullptr);
    if (fillet_or_butt) {
        Add_Radio_Button_to_View_Area(area, x + 20 + PAGE_BOX_LABEL_OFFSET, yl, "einseitige Schweißnaht links"_cp,
                                      GuiColours.font_normal, page.caption, 1, &r->side, page.active);
        Add_Radio_Button_to_View_Area(area, x + 270 + PAGE_BOX_LABEL_OFFSET, yl, "... rechts", GuiColours.font_normal,
                                      page.caption, 2, &r->side, page.active);
        yl += sub_step;
        Add_Radio_Button_to_View_Area(area, x + 20 + PAGE_BOX_LABEL_OFFSET, yl, "beidseitige Schweißnaht"_cp,
                                      GuiColours.font_normal, page.caption, 0, &r->side, page.active);
        yl += step;
    }
    int yr = top;
    const int flags = r->shared_material ? 66 : 67;
    Add_Page_Bold(area, x + 492, yr, "Anschlussbleche", page.caption);
    yr += step;
    const int bx = x + 552;
    Add_Page_Caption(area, x + 492, yr, "Blech 1:", page);
    Add_Plate_Block_to_Register(&r->plate1, area, bx + PAGE_PLATE_CAPTION_X, &yr, step, sub_step, *page.active, page.caption, flags,
                                "1");
    if (fillet_or_butt) {
        yr += 5;
        Add_Page_Caption(area, x + 492, yr, "Blech 2:", page);
        Add_Plate_Block_to_Register(&r->plate2, area, bx + PAGE_PLATE_CAPTION_X, &yr, step, sub_step, *page.active, page.caption,
                                    flags, "2");
        yr += 5;
    }
    if (kind == WELD_FILLET) {
        Add_Check_Box_to_View_Area(area, x + 512 + PAGE_BOX_LABEL_OFFSET, yr, "Futterblech", GuiColours.font_normal,
                                   page.caption, &r->packing_plate, page.active);
        if (r->packing_plate) {
            const PageSlot f = Take_Page_Slot(enabled);
            const int bc = bx + PAGE_PLATE_VALUE_COLUMN;
            Add_Page_Caption(area, x + 587, yr, "mit", f);
            Add_Page_Symbol(area, bc + PAGE_PLATE_SYMBOL_DX, yr, "t", "p", 8, f);
            // a packing plate checked has a thickness: above 0 up to 250 mm
            Add_Page_Number(area, bc, yr, &r->packing_thickness, "%6.1f", f, Keep_Input_In_Range);
            Set_Input_Range(&r->packing_thickness, DIMENSION_THICKNESS);
            Add_Page_Unit(area, bc + PAGE_PLATE_UNIT_DX, yr, "mm", f);
        }
        yr += step;
    }
    const int end = std::max(yl, yr);
    Add_Line_to_View_Area(area, x + 472, top - step, x + 472, end - step, GuiColours.dark_grey);
    Add_Page_Separator(area, x, right_edge - 10, end);

    const int yn = end + step;
    const PageSlot n = Take_Page_Slot(enabled);
    Add_Page_Bold(area, x, yn, "Nachweisparameter", n.caption);
    int left = Parameter_Rows(r, area, x, yn + step, step, sub_step, enabled);
    if (enabled && r->check_mode) {
        Add_Line_to_View_Area(area, x, left, x + 462, left, GuiColours.dark_grey);
        left += step;
        // within the left column, clear of its line at x + 472
        Add_Connection_Result_Line(area, x, x + 280, x + 330, left, r->u_max, r->tolerance, GuiColours.black, x + 472);
        left += step;
        if (r->result_bits & WELD_RESULT_ERROR) {
            Add_Page_Bold(area, x + 280, left, "Fehler bei der Berechnung", GuiColours.error_red);
            left += step;
        }
    }
    // the sketch in the size its drawing fits it to (the page lays out before the sketch draws);
    // the picture of plate 2's design forces beside it where there is room, else below it
    const int sketch_x = x + 492, sketch_width = right_edge - 10 - sketch_x;
    const SketchGeometry g = Sketch_Geometry(r);
    int w = sketch_width, h = 200;
    Fitted_Connection_Sketch_Size(g.W, g.H, 20, 20, sketch_width, 200, &w, &h);
    Add_Owner_Drawn_to_View_Area(area, sketch_x, yn, sketch_x + std::min(w + 1, sketch_width), yn + 200, r,
                                 Draw_Welded_Joint_Sketch);
    int right = yn + h;
    if (fillet_or_butt && r->input_mode == WELD_INPUT_FORCES) {
        ScreenPoint u{1.0, 0.0};
        if (!g.in_line) {
            // plate 2 stands at the angle the sketch draws it in (a seam on the left mirrored)
            const double angle = r->side == 0 ? g.ar : 3.141592653589793 - g.ar;
            u = {std::cos(angle), -std::sin(angle)};
        } else if (r->plate2.thickness > r->plate1.thickness) {
            u = {-1.0, 0.0};  // the thicker plate stands left: plate 2 runs to the left
        }
        if (sketch_x + w + 20 + kForcePictureWidth <= right_edge - 10) {
            Add_Weld_Force_Picture(area, sketch_x + w + 20, yn, u, g.in_line);
            right = std::max(right, yn + kForcePictureHeight);
        } else {
            Add_Weld_Force_Picture(area, sketch_x, right + 10, u, g.in_line);
            right += 10 + kForcePictureHeight;
        }
    }
    const int new_y = std::max(left, right + step);
    Add_Line_to_View_Area(area, x + 472, yn, x + 472, new_y - step, GuiColours.dark_grey);
    Take_Page_Slot(enabled);
    *y = new_y;
    return new_y;
}

void Draw_Welded_Joint_Sketch(int x1, int y1, int x2, int y2, void* user) {
    WeldCheckRecord* r = static_cast<WeldCheckRecord*>(user);
    if (r == nullptr) return;
    Rescale_Weld_Check_Record_from_Dialog(r);
    Validate_Weld_Check_Record(r, nullptr, 0, 0);
    const WeldRecord& w = r->weld;
    const int kind = w.weld_type;
    const double t1 = r->plate1.thickness, t2 = r->plate2.thickness;
    const double tp = kind == WELD_FILLET && r->packing_plate ? r->packing_thickness : 0.0;
    const double a = w.throat;
    Set_Last_Sketch_Height(0);
    const double kPi = 3.141592653589793;
    if (Validate_Weld_Check_Record(r, nullptr, 0, 0) != 0) {
        Draw_Connection_Sketch_Error(x1, y1);
        Scale_Weld_Check_Record_for_Dialog(r);
        return;
    }
    const SketchGeometry g = Sketch_Geometry(r);
    const bool hole = g.hole, in_line = g.in_line;
    const double ar = g.ar, W = g.W, H = g.H, M = g.M, Mw = g.Mw, T = g.T, t = g.t;
    const double s = Fit_Connection_Sketch(W, H, 20, 20, &x1, y1, &x2, &y2, false);
    if (s > 0.0) {
        auto px = [s](double v) { return Round_Double_To_Int(v * s); };
        const int cx = (x1 + x2) / 2;
        if (hole) {
            const int cy = (y1 + y2) / 2, d = px(w.slot_diameter), l = px(w.slot_length), st = l - d;
            // a plate in plan; its right edge left out between hidden_top and hidden_bottom, where
            // the plate drawn over it covers it
            auto rect = [](int xa, int ya, int xb, int yb, int fill, int dashed_edge, int hidden_top = 0,
                           int hidden_bottom = -1) {
                pxFgc(fill);
                pxRect(xa, ya, xb, yb);
                pxFgc(GuiColours.black);
                const int xs[5] = {xa, xb, xb, xa, xa}, ys[5] = {ya, ya, yb, yb, ya};
                for (int i = 0; i < 4; ++i) {
                    pxSLn(i == dashed_edge ? 3 : 0);
                    if (i == 1 && hidden_bottom > hidden_top) {
                        pxTkLn(xb, ya, xb, hidden_top, 1);
                        pxTkLn(xb, hidden_bottom, xb, yb, 1);
                    } else {
                        pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], 1);
                    }
                }
                pxSLn(0);
            };
            // plate 2 below, plate 1 with the hole over it
            rect(cx - st / 2 - 3 * d / 2, cy - d, cx + st / 2 + d, cy + d, GuiColours.pale_blue, 3, cy - 3 * d / 4,
                 cy + 3 * d / 4);
            rect(cx - st / 2 - d, cy - 3 * d / 4, cx + st / 2 + 3 * d / 2, cy + 3 * d / 4, GuiColours.light_blue, 1);
            auto slot = [&](int half, int fill) {
                if (half <= 0) return;
                pxFgc(fill);
                pxRect(cx - st / 2, cy - half, cx + st / 2, cy + half);
                // the screen arcs count their angles from the left: 270..450 is the left half
                Draw_Screen_Arc_Polygon(cx - st / 2, cy, half, 270.0, 180.0, fill, GuiColours.black, 1);
                Draw_Screen_Arc_Polygon(cx + st / 2, cy, half, 90.0, 180.0, fill, GuiColours.black, 1);
                pxFgc(GuiColours.black);
                pxTkLn(cx - st / 2, cy - half, cx + st / 2, cy - half, 1);
                pxTkLn(cx - st / 2, cy + half, cx + st / 2, cy + half, 1);
            };
            slot(d / 2, GuiColours.sketch_green);
            int core = d / 2;  // half the width free of the slot weld's ring
            if (kind == WELD_SLOT) {
                const int ring = Round_Double_To_Int(a * 1.4142135623730951 * s);
                core = d / 2 - ring;
                slot(core, GuiColours.pale_blue);  // no core once the ring fills the hole
                Draw_Screen_Dimension_Line(cx + 15, cy - d / 2, cx + 15, cy - d / 2 + ring, "a", 1);
            }
            // d right of its line below l's line and l above it, each label's 13 px cells 1 px
            // clear of that line and of the core's edge; d below the hole where the core is too
            // narrow (in the hole's middle row d stood on the ring's inner edge, and l on d's line
            // where the hole is round)
            if (core >= 17) {
                Draw_Screen_Dimension_Line(cx, cy - d / 2, cx, cy + d / 2, nullptr, 1);
                pxText(cx + 2, cy + 13, "d", 1);
            } else {
                Draw_Screen_Dimension_Line(cx, cy - d / 2, cx, cy + d / 2, "d", 3);
            }
            Draw_Screen_Dimension_Line(cx - l / 2, cy, cx + l / 2, cy, nullptr, 0);
            pxText(cx + std::max(st / 4, 4), cy - 2, "l", 1);
            pxText(cx + st / 2 + 3 * d / 4, cy + 3, "Blech 1", 7);
        } else {
            const int p1 = px(in_line ? T : t1), p2 = px(in_line ? t : t2), top_1 = y2 - 10 - p1;
            // in line the thicker plate stands left; its label follows the plate it is
            const int label_1 = in_line && t2 > t1 ? 2 : 1, label_2 = 3 - label_1;
            // the sketch routines put a one-sided seam right of the standing plate, in the
            // opening angle: a seam on the left is drawn mirrored
            const double angle = r->side == 0 ? ar : kPi - ar;
            const int wide = px(Mw);
            Draw_Weld_Plates_Sketch(cx, top_1, wide / 2, wide, px(M), px(tp), p1, p2, label_1, label_2, angle, 1,
                                    in_line ? 1 : 0, 1);
            Draw_Weld_Seam_Sketch(cx, top_1, p1, p2, px(tp), px(a), kind == WELD_FILLET ? px(Fillet_Penetration_As_Taken(r, nullptr)) : 0,
                                  kind, w.full_penetration, r->side == 0 ? 1 : 0, angle, 1, in_line ? 1 : 0, 1);
        }
        pxFgc(GuiColours.black);
    }
    Scale_Weld_Check_Record_for_Dialog(r);
}
