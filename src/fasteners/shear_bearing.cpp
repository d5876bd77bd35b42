// Shear and bearing resistance of a fastener (EN 1993-1-8 3.6, 3.8, 3.13, Tables 3.4 and 3.10),
// the long-joint reduction (of the shear resistance only) and the screw-in depth in threaded
// holes.  No state; results go into the joint record, formula lines into the print list.
#include "fasteners/shear_bearing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/platform.h"
#include "fasteners/fastener_catalogue.h"
#include "fasteners/joint_support.h"
#include "printlist/printlist.h"

namespace {

const char* Dot() { return MultiplyDotText; }

// alpha_v of Table 3.4 with the thread in the shear plane: 0.6 for 4.6, 5.6 and 8.8, else 0.5.
double Thread_Alpha_v(int nearest_class_index) {
    return (nearest_class_index == 0 || nearest_class_index == 2 || nearest_class_index == 5) ? 0.6 : 0.5;
}

bool Is_Slot_Along(int kind_of_hole) { return kind_of_hole == HOLE_SHORT_SLOT_ALONG || kind_of_hole == HOLE_LONG_SLOT_ALONG; }
bool Is_Slot_Across(int kind_of_hole) {
    return kind_of_hole == HOLE_SHORT_SLOT_ACROSS || kind_of_hole == HOLE_LONG_SLOT_ACROSS;
}

// An oversized hole whose clearance exceeds that of a normal hole (beyond 0.01 mm).
bool Is_Large_Clearance(const FastenerRecord* f) {
    return f->kind_of_hole == HOLE_OVERSIZED && f->extra_clearance > Get_Normal_Hole_Clearance(f) + 0.01;
}

// Filler plate factor beta_p = 9 d / (8 d + 3 t_p) <= 1 (EN 1993-1-8 3.6.1(12)).
double Filler_Factor(double d, double t_p) { return std::min(9.0 * d / (8.0 * d + 3.0 * t_p), 1.0); }

// Step 6 of the shear resistance: the filler plate (or the separating layer of a pin).
double Apply_Shear_Filler(const BoltedJointRecord* j, double d, double F, FILE* stream, int level) {
    const char* name = j->fastener.kind == FASTENER_PIN ? "%sTrennschicht" : "%sFutterblech";
    double t_p = j->t_filler;
    if (!j->filler_present || t_p <= 0.01) return F;
    if (t_p > d / 3.0 + 0.001) {
        double beta_p = Filler_Factor(d, t_p);
        F *= beta_p;
        if (level >= 1) {
            Write_OLI_Line(stream, name, LinePrefixText);
            Write_OLI_Line(stream, " mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor ╗╬\\p╬r"_cp, t_p,
                           d / 3.0);
            if (level >= 2) Write_OLI_Line(stream, " = 9%sd/(8%sd+3%st╬\\p╬r)"_cp, Dot(), Dot(), Dot());
            Write_OLI_Line(stream, " = %.2lf  ê  F╬\\v,Rd╬r = %.2lf kN\n"_cp, beta_p, F * 0.001);
        }
    } else if (level >= 2) {
        Write_OLI_Line(stream, name, LinePrefixText);
        Write_OLI_Line(stream, " mit t╬\\p╬r ¾ d/3 = %.1lf mm  ê  keine Abminderung\n"_cp, d / 3.0);
    }
    return F;
}

// Step 5 of the shear resistance: the result line.
void Print_Shear_Result(const BoltedJointRecord* j, double alpha_v, double F, FILE* stream, int level) {
    const FastenerRecord* f = &j->fastener;
    const char* colon = Level_Colon(level);
    if (f->kind == FASTENER_PIN) {
        Write_OLI_Line(stream,
                       "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / └╬\\M2╬r = %.2lf kN"_cp,
                       LinePrefixText, colon, alpha_v, Dot(), Dot(), F * 0.001);
        if (level >= 2) Write_OLI_Line(stream, ",  f╬\\up╬r = %.1lf N/mm²"_cp, f->material.f_u);
    } else if (f->kind == FASTENER_RIVET) {
        Write_OLI_Line(stream,
                       "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                       LinePrefixText, colon, Dot(), Dot(), F * 0.001);
        if (level >= 2) Write_OLI_Line(stream, ",  f╬\\ur╬r = %.1lf N/mm²"_cp, f->material.f_u);
    } else {
        Write_OLI_Line(stream, "%sAbschertragfähigkeit"_cp, LinePrefixText);
        if (j->shear_planes > 1) Write_OLI_Line(stream, " je Scherfuge%s", colon);
        Write_OLI_Line(stream, " F╬\\v,Rd╬r = "_cp);
        Write_OLI_Line(stream, "║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.2lf kN"_cp, Dot(), Dot(), F * 0.001);
        if (level == 1) Write_OLI_Line(stream, ",  ║╬\\v╬r = %.2lf"_cp, alpha_v);
        if (level >= 2) Write_OLI_Line(stream, ",  f╬\\ub╬r = %.1lf N/mm²"_cp, f->f_ub);
    }
    Write_OLI_Line(stream, "\n");
}

const char* const kSlotAlongBearingText =
    "Langloch in Kraftrichtung: EN 1993-1-8 Tab. 3.4 gibt keine Lochleibungstragfähigkeit an"_cp;

// The tensile strength and thickness of the plate a bearing check looks at.
const PlateRecord* Bearing_Plate(const BoltedJointRecord* j, int plate) { return plate == 2 ? &j->plate2 : &j->plate1; }

// The pin rule of Table 3.10: F_b,Rd = 1.5 t d f_y,min / gamma_M0.
int Calc_Pin_Bearing(BoltedJointRecord* j, FILE* stream, int level, int plate) {
    const PlateRecord* p = Bearing_Plate(j, plate);
    JointBearingResult& slot = j->bearing[plate == 2 ? 1 : 0];
    double gamma_M0 = Joint_Gamma_M0(j);
    if (gamma_M0 < 0.001) {
        slot.F_b_Rd = 0.0;
        return 1;
    }
    double f_y_min = std::min(p->material.f_y, j->fastener.material.f_y);
    double t = p->thickness;
    double F = 1.5 * t * j->fastener.d_pin * f_y_min / gamma_M0;
    if (level >= 1) {
        Write_OLI_Line(stream,
                       "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / └╬\\M0╬r = %.2lf kN"_cp,
                       LinePrefixText, Level_Colon(level), Dot(), Dot(), Dot(), F * 0.001);
        if (level >= 2) Write_OLI_Line(stream, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"_cp, f_y_min, t);
        Write_OLI_Line(stream, "\n");
    }
    slot.F_b_Rd = F;
    return F < -0.001 ? 1 : 0;
}

// Step 4 of the bearing resistance: alpha_b from the end distance and the spacing in force
// direction (printed at level 2).
double Bearing_Alpha_b(const FastenerRecord* f, double e1, double p1, double d0, double f_ub, double f_u,
                       bool stainless, FILE* stream, int level) {
    const char* lying = f->kind == FASTENER_RIVET ? "r Niet" : " Schraube";
    double ratio = f_ub / f_u;
    bool print = level >= 2;
    if (p1 <= 0.1 && e1 <= 0.1) {
        if (print) Write_OLI_Line(stream, "%sin Kraftrichtung wirkend:  ║╬\\b╬r = %.2lf\n"_cp, LinePrefixText, 1.0);
        return 1.0;
    }
    double alpha_d = 0.0;
    if (p1 > 0.1) {
        double alpha_d_i = p1 / (3.0 * d0) - 0.25;
        alpha_d = alpha_d_i;
        if (print)
            Write_OLI_Line(stream,
                           "%sin Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)−1/4 = %.2lf  (innen liegende%s)\n"_cp,
                           LinePrefixText, Dot(), alpha_d_i, lying);
    }
    if (e1 > 0.1) {
        double alpha_d_a = e1 / (3.0 * d0);
        alpha_d = p1 > 0.1 ? std::min(alpha_d, alpha_d_a) : alpha_d_a;
        if (print)
            Write_OLI_Line(stream,
                           "%sin Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  (am Rand liegende%s)\n"_cp,
                           LinePrefixText, Dot(), alpha_d_a, lying);
    }
    double alpha_b = std::min({alpha_d, ratio, 1.0});
    if (print) {
        Write_OLI_Line(stream,
                       "%s  ê  ║╬\\b╬r = %.2lf  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = %.2lf  oder  1.0)\n"_cp,
                       LinePrefixText, alpha_b, ratio);
        if (stainless)
            Write_OLI_Line(stream,
                           "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  (Edelstahl)\n"_cp,
                           LinePrefixText, Dot(), Dot(), f_u);
    }
    return alpha_b;
}

// Step 5 of the bearing resistance: k1 across the force (printed as k_m).
double Bearing_k1(const FastenerRecord* f, double e2, double p2, double d0, FILE* stream, int level) {
    const char* lying = f->kind == FASTENER_RIVET ? "r Niet" : " Schraube";
    bool has_e2 = e2 > 0.001, has_p2 = p2 > 0.001;
    double k1_a = has_e2 ? 2.8 * e2 / d0 - 1.7 : 0.0;
    double k1_i = has_p2 ? 1.4 * p2 / d0 - 1.7 : 0.0;
    double k1 = 2.5;
    bool limited = e2 > 0.1 || p2 > 0.1;
    if (limited) {
        if (has_e2) k1 = std::min(k1, k1_a);
        if (has_p2) k1 = std::min(k1, k1_i);
    }
    if (level < 2) return k1;
    if (has_p2)
        Write_OLI_Line(stream,
                       "%squer zur Kraftrichtung wirkend:  k╬\\m,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r−1.7 = %.2lf  (innen liegende%s)\n"_cp,
                       LinePrefixText, Dot(), k1_i, lying);
    if (has_e2) {
        char bracket[200];
        std::snprintf(bracket, sizeof bracket, "2.8%se╬\\2╬r/d╬\\0╬r−1.7"_cp, Dot());
        if (has_p2) {
            std::size_t n = std::strlen(bracket);
            std::snprintf(bracket + n, sizeof bracket - n, ", 1.4%sp╬\\2╬r/d╬\\0╬r−1.7"_cp, Dot());
        }
        Write_OLI_Line(stream,
                       "%squer zur Kraftrichtung wirkend:  k╬\\m,a╬r = min(%s) = %.2lf  (am Rand liegende%s)\n"_cp,
                       LinePrefixText, bracket, has_p2 ? std::min(k1_a, k1_i) : k1_a, lying);
    }
    if (limited)  // k1 of the bolt: the smaller of the edge and inner values above, at most 2.5
        Write_OLI_Line(stream, "%s  ê  k╬\\m╬r = %.2lf  (der kleinste Wert von  %s%s%s  oder  2.5)\n"_cp, LinePrefixText,
                       k1, has_e2 ? "k╬\\m,a╬r"_cp : "", has_e2 && has_p2 ? "  oder  " : "", has_p2 ? "k╬\\m,i╬r"_cp : "");
    else
        Write_OLI_Line(stream, "%squer zur Kraftrichtung wirkend:  k╬\\m╬r = %.2lf\n"_cp, LinePrefixText, 2.5);
    return k1;
}

// Step 8 of the bearing resistance: reductions by the hole kind (not rivets).
double Apply_Hole_Kind(const BoltedJointRecord* j, int M12, double F, FILE* stream, int level) {
    const FastenerRecord* f = &j->fastener;
    bool print = level >= 1;
    if (Is_Large_Clearance(f) && !M12) {
        F *= 0.8;
        if (print)
            Write_OLI_Line(stream,
                           "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                           LinePrefixText, F * 0.001);
    } else if (Is_Slot_Across(f->kind_of_hole)) {
        F *= 0.6;
        if (print)
            Write_OLI_Line(stream,
                           "%sLangloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.6 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                           LinePrefixText, F * 0.001);
    } else if (Is_Slot_Along(f->kind_of_hole)) {
        double P = j->slot_bearing_share;
        if (P > 99.9) {
            if (print)
                Write_OLI_Line(stream, "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird voll angesetzt\n"_cp,
                               LinePrefixText);
        } else if (P >= 0.1) {
            F *= P / 100.0;
            if (print)
                Write_OLI_Line(stream,
                               "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit %.1lf abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                               LinePrefixText, P / 100.0, F * 0.001);
        } else {
            F = 0.0;
            if (print)
                Write_OLI_Line(stream, "%sLangloch in Kraftrichtung  ê  keine Lochleibungstragfähigkeit (F╬\\b,Rd╬r = 0)\n"_cp,
                               LinePrefixText);
        }
    }
    return F;
}

}  // namespace

int Check_Screw_In_Depth(const PlateRecord* plate, const BoltedJointRecord* joint, FILE* stream, int level) {
    if (plate == nullptr || joint == nullptr) return 1;
    const FastenerRecord* f = &joint->fastener;
    if (f->kind == FASTENER_PIN) return 0;
    double f_u = plate->material.f_u, f_ub = f->f_ub;
    if (f_u > f_ub + 0.001) {
        Write_OLI_Line(stream, "%sFestigkeiten", LinePrefixText);
        Write_OLI_Line(stream, " f╬\\u╬r = %.1lf N/mm² > f╬\\ub╬r = %.1lf N/mm²"_cp, f_u, f_ub);
        Write_OLI_Line(stream, " nicht zugelassen %s\n", Get_Verdict_Failed_Marks());
        return 1;
    }
    if (f_u < 0.001) return 1;  // no tapped plate strength: no depth can be required
    double l_e = f->l_e;
    double min_l_e = f->d * (600.0 / f_u) * (0.3 + 0.0008 * f_ub);
    int result = 0;
    if (min_l_e > l_e && min_l_e < l_e + 0.01)
        min_l_e = l_e;
    else if (min_l_e >= l_e + 0.01)
        result = 1;
    if (stream == nullptr) return result;
    Write_OLI_Line(stream, "%smin úe"_cp, LinePrefixText);
    if (level >= 1) Write_OLI_Line(stream, " = d%s600/f╬\\u╬r%s(0.3+0.4%sf╬\\ub╬r/500)"_cp, Dot(), Dot(), Dot());
    Write_OLI_Line(stream, " = %.2lf mm", min_l_e);
    if (l_e > 0.01)
        Write_OLI_Line(stream, "  %s  úe = %.1lf mm  %s"_cp,
                       Get_Relation_Sign_LE(static_cast<float>(min_l_e), static_cast<float>(l_e)), l_e,
                       result ? Get_Verdict_Not_Ok() : Get_Verdict_Ok_Purple());
    if (level >= 2)
        Write_OLI_Line(stream, "╬r, d = %.1lf mm, f╬\\u╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm²"_cp, f->d, f_u, f_ub);
    Write_OLI_Line(stream, "\n");
    return result;
}

double Calc_Long_Joint_Reduction(const char* subscript, FILE* stream, int level, double p1, double L_j, double d,
                                 double F) {
    if (p1 <= 0.1 || L_j <= p1 + 0.001 || d < 0.001) return F;
    double t = (15.0 * d - L_j) * 0.005 / d;
    double beta_Lf = 1.0 + t;
    bool lower_limit = t < -0.25;
    bool reduced = lower_limit || beta_Lf < 0.999;
    double result = lower_limit ? 0.75 * F : (beta_Lf < 0.999 ? beta_Lf * F : F);
    if (stream == nullptr || level < 1) return result;
    Write_OLI_Line(stream, "%slanger Anschluss in Kraftrichtung:  ", LinePrefixText);
    Write_OLI_Line(stream, "╗╬\\Lf╬r"_cp);
    if (level == 1) {
        Write_OLI_Line(stream, " = %.3lf", lower_limit ? 0.75 : beta_Lf);
    } else {
        Write_OLI_Line(stream, " = 1−(L╬\\j╬r−15%sd)/(200%sd)"_cp, Dot(), Dot());
        Write_OLI_Line(stream, " = %.3lf", beta_Lf);
        if (lower_limit) Write_OLI_Line(stream, " < 0.75 = ╗╬\\Lf╬r"_cp);
    }
    if (reduced) {
        Write_OLI_Line(stream, "  ê  F╬\\%s,Rd╬r = ╗╬\\Lf╬r%s%.2lf = %.2lf kN\n"_cp, subscript, Dot(), F * 0.001,
                       result * 0.001);
    } else {
        if (level >= 2) Write_OLI_Line(stream, " ‗ 1"_cp);
        Write_OLI_Line(stream, "  ê  keine Abminderung\n"_cp);
    }
    return result;
}

int Get_M12_Shear_Factor(const FastenerRecord* f, double* factor) {
    if (factor != nullptr) *factor = 1.0;
    if (f == nullptr) return 0;
    double x = f->kind_of_hole == HOLE_OVERSIZED ? f->extra_clearance : f->delta_d;
    bool m12_hole = (f->kind == FASTENER_BOLT && f->nonstandard_size && f->nearest_size_index == 4 && x > 1.001 &&
                     x < 2.001) ||
                    f->two_mm_clearance;
    int c = f->nearest_class_index;
    bool m12_class = c == 1 || c == 3 || c == 4 || c == 5 || c == 6;
    if (!(m12_hole && m12_class)) return 0;
    if (factor != nullptr) *factor = 0.85;
    return 1;
}

int Calc_Shear_Resistance(BoltedJointRecord* j, FILE* stream, int level) {
    const FastenerRecord* f = &j->fastener;
    double gamma_M2 = Joint_Gamma_M2(j);
    j->F_v_Rd = 0.0;
    if (gamma_M2 < 0.001) return 1;
    int M12 = Get_M12_Shear_Factor(f, nullptr);
    bool thread = (j->joint_flags & JOINT_THREAD_IN_SHEAR_PLANE) != 0;
    double alpha_v = 0.6, A = 0.0, strength = f->f_ub;
    switch (f->kind) {
        case FASTENER_BOLT:
        case FASTENER_INJECTION_BOLT:
            // F_v,Rd of Table 3.4 holds in every hole: oversized holes and slots reduce the
            // bearing resistance (notes 2 and 3) or the slip factor k_s, never the shear.
            if (thread) {
                A = f->A_s;
                alpha_v = Thread_Alpha_v(f->nearest_class_index);
                if (level >= 2) {
                    Write_OLI_Line(stream, "%sGewinde in der Scherfuge: ║╬\\v╬r = %.1lf"_cp, LinePrefixText, alpha_v);
                    if (!f->own_strengths) Write_OLI_Line(stream, " für FK %s"_cp, Get_Bolt_Class_Text(f->class_index));
                    Write_OLI_Line(stream, ",  A = %.2lf cm²\n"_cp, A * 0.01);
                }
                break;
            }
            A = f->A;
            if (level >= 2)
                Write_OLI_Line(stream, "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.2lf cm²\n"_cp, LinePrefixText,
                               alpha_v, A * 0.01);
            break;
        case FASTENER_ANCHOR_BOLT:
            if (thread) {
                double f_yb = std::clamp(f->f_yb, 235.0, 640.0);
                A = f->A_s;
                alpha_v = 0.44 - 0.0003 * f_yb;
                if (level >= 2)
                    Write_OLI_Line(stream,
                                   "%sAnkerschraube:  ║╬\\v╬r = 0.44−0.0003%sf╬\\yb╬r = %.3lf,  f╬\\yb╬r = %.1lf N/mm²,  A = %.2lf cm²\n"_cp,
                                   LinePrefixText, Dot(), alpha_v, f_yb, A * 0.01);
            } else {
                A = f->A;
                if (level >= 2)
                    Write_OLI_Line(stream, "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.2lf cm²\n"_cp,
                                   LinePrefixText, alpha_v, A * 0.01);
            }
            break;
        case FASTENER_RIVET:
            A = M_PI * f->d0 * f->d0 / 4.0;
            strength = f->material.f_u;
            if (level >= 2)
                Write_OLI_Line(stream, "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = ╔%sd╬\\0╬r²/4 = %.2lf cm²\n"_cp,
                               LinePrefixText, Dot(), A * 0.01);
            break;
        case FASTENER_PIN: {
            bool bolt = (j->joint_flags & JOINT_PIN_IS_BOLT) != 0;
            alpha_v = bolt ? Thread_Alpha_v(f->nearest_class_index) : 0.6;
            A = M_PI * f->d_pin * f->d_pin / 4.0;
            strength = f->material.f_u;
            if (level >= 2)
                Write_OLI_Line(stream, "%sQuerschnittsfläche %s:  A = ╔%sd²/4 = %.2lf cm²\n"_cp, LinePrefixText,
                               bolt ? "der Schraube" : "des Bolzens", Dot(), A * 0.01);
            break;
        }
        default:
            return 0;
    }
    double F = alpha_v * strength * A / gamma_M2;
    if (level >= 1) Print_Shear_Result(j, alpha_v, F, stream, level);
    // Filler plates (separating layer of a pin that is a bolt); the rivet's diameter is its hole.
    double d = Get_Joint_Fastener_Diameter(f);
    bool filler_rule = f->kind == FASTENER_BOLT || f->kind == FASTENER_RIVET || f->kind == FASTENER_INJECTION_BOLT ||
                       (f->kind == FASTENER_PIN && (j->joint_flags & JOINT_PIN_IS_BOLT));
    if (filler_rule) F = Apply_Shear_Filler(j, d, F, stream, level);
    if (f->kind != FASTENER_PIN && f->kind != FASTENER_ANCHOR_BOLT) {
        if (M12) {
            double before = F;
            F *= 0.85;
            if (level >= 1) {
                Write_OLI_Line(stream, "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  "_cp, LinePrefixText);
                Write_OLI_Line(stream, "F╬\\v,Rd╬r = %.2lf%s%.2lf = %.2lf kN\n"_cp, 0.85, Dot(), before * 0.001,
                               F * 0.001);
            }
        }
        F = Calc_Long_Joint_Reduction("v", stream, level, j->p1, j->L_j, d, F);
    }
    j->F_v_Rd = F;
    return F < -0.001 ? 1 : 0;
}

int Calc_Bearing_Resistance(BoltedJointRecord* j, FILE* stream, int level, int plate) {
    const FastenerRecord* f = &j->fastener;
    if (f->kind == FASTENER_PIN) return Calc_Pin_Bearing(j, stream, level, plate);
    JointBearingResult& slot = j->bearing[plate == 2 ? 1 : 0];
    const PlateRecord* p = Bearing_Plate(j, plate);
    double gamma_M2 = Joint_Gamma_M2(j);
    // 1. Input values; a rivet fills its hole (d = d0).
    double d = Get_Joint_Fastener_Diameter(f);
    double d0 = Get_Fastener_Hole_Diameter(f);
    double f_ub = f->kind == FASTENER_RIVET ? f->material.f_u : f->f_ub;
    double f_u = p->material.f_u;
    double t = p->thickness;
    if (plate == 2 && f->kind == FASTENER_BOLT && f->threaded_hole) t = f->l_e;
    if (gamma_M2 < 0.001 || d0 < 0.001 || f_u < 0.001) {
        slot.F_b_Rd = 0.0;
        return 1;
    }
    int M12 = Get_M12_Shear_Factor(f, nullptr);
    // 2. Bolts: no bearing check in slots along the force; stainless bolts with reduced f_u.
    bool stainless = false;
    if (f->kind == FASTENER_BOLT) {
        if (Is_Slot_Along(f->kind_of_hole)) {
            // Table 3.4 gives a bearing resistance in a slot across the force (note 3) only:
            // none is computed, and the step that asks for it leaves the joint unverified.
            Note_Joint_Unmet_Condition(j, kSlotAlongBearingText);
            if (level >= 1) Write_OLI_Line(stream, "%s%s\n", LinePrefixText, kSlotAlongBearingText);
            slot.F_b_Rd = 0.0;
            return 0;
        }
        // EN 1993-1-4 5.2.3: a stainless plate bears with f_u,red = 0.5 f_y + 0.6 f_u <= f_u; a
        // carbon-steel plate keeps its own f_u whatever the bolt is made of.
        if (Is_Stainless_Steel_Grade(p->material.matched_grade)) {
            stainless = true;
            f_u = std::min(f_u, 0.5 * p->material.f_y + 0.6 * f_u);
        }
    }
    // 3. Countersinking of bolts and anchor bolts.
    bool countersunk_taken_off = false;
    if (f->countersunk && (f->kind == FASTENER_BOLT || f->kind == FASTENER_ANCHOR_BOLT)) {
        double c = plate == 2 ? f->t_ms : f->t_ks;
        if (j->shear_planes != 2) {
            t -= c / 2.0;
            countersunk_taken_off = c > 0.001;
        } else if (c > 0.001 && plate == 2) {
            t -= std::max(f->t_ks, f->t_ms) / 2.0;
            countersunk_taken_off = true;
        }
    }
    // 4. and 5. alpha_b and k1.
    double e1 = plate == 2 ? j->e1_2 : j->e1_1;
    double alpha_b = Bearing_Alpha_b(f, e1, j->p1, d0, f_ub, f_u, stainless, stream, level);
    double k1 = Bearing_k1(f, j->e2, j->p2, d0, stream, level);
    double product = k1 * alpha_b;
    // 6. Single-lap joint with one bolt row: k1 alpha_b <= 1.5 (EN 1993-1-8 3.6.1(10)).
    const bool single_lap = Is_Single_Lap_One_Row_Joint(j);
    if (single_lap) {
        bool limited = product > 1.5;
        if (level >= 2) {
            Write_OLI_Line(stream,
                           "%s1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  k╬\\m╬r%s║╬\\b╬r = %.2lf %s 1.5"_cp,
                           LinePrefixText, Dot(), product,
                           Get_Relation_Sign_LE(static_cast<float>(product), 1.5f));
            if (limited) Write_OLI_Line(stream, "  ê  k╬\\m╬r%s║╬\\b╬r = %.2lf"_cp, Dot(), 1.5);
            Write_OLI_Line(stream, "\n");
        }
        if (limited) product = 1.5;
        // 3.6.1(10): such a bolt needs washers under both its head and its nut
        if (level >= 1 && plate == 1) Write_Single_Lap_Washer_Requirement(j, stream);
    }
    // 7. The resistance.
    double F = product * f_u * d * t / gamma_M2;
    if (level >= 1) {
        Write_OLI_Line(stream,
                       "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\m╬r%s║╬\\b╬r%sf╬\\u╬r%sd%st) / └╬\\M2╬r = %.2lf kN"_cp,
                       LinePrefixText, Level_Colon(level), Dot(), Dot(), Dot(), Dot(), F * 0.001);
        if (level == 1) {
            if (single_lap)
                Write_OLI_Line(stream, ",  k╬\\m╬r%s║╬\\b╬r = %.2lf"_cp, Dot(), product);
            else
                Write_OLI_Line(stream, ",  k╬\\m╬r = %.2lf,  ║╬\\b╬r = %.2lf"_cp, k1, alpha_b);
        } else {
            Write_OLI_Line(stream, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm"_cp, f_u, stainless ? " (s.o.)" : "", t);
            if (countersunk_taken_off)
                Write_OLI_Line(stream, " (Senkschraube)");
            else
                Write_OLI_Line(stream, ",  d = %.1lf mm", d);
        }
        Write_OLI_Line(stream, "\n");
    }
    // 8. Hole kinds.  Packings (β_p, 3.6.1(12)) and long joints (β_Lf, 3.8(1)) reduce the shear
    // resistance F_v,Rd only, never the bearing resistance.
    if (f->kind != FASTENER_RIVET) F = Apply_Hole_Kind(j, M12, F, stream, level);
    slot.F_b_Rd = F;
    return F < -0.001 ? 1 : 0;
}
