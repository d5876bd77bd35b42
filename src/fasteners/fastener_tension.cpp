// Tension resistance, preloads and elongation length of a fastener.  Formula texts use the
// raised multiplication dot between factors; forces print in kN (x 0.001).  No state.
#include "fasteners/fastener_tension.h"

#include <cmath>

#include "platform/platform.h"
#include "fasteners/fastener_catalogue.h"
#include "printlist/printlist.h"

namespace {

const char* Dot() { return MultiplyDotText; }

void Print_Tension_Formula(const FastenerRecord* r, int rupture, double gamma_M2, double k2, double f_ur, double A_0,
                           double F, FILE* stream, int level) {
    bool characteristic = std::fabs(gamma_M2 - 1.0) < 0.001;
    Write_OLI_Line(stream, characteristic ? "F╬\\t,Rk╬r = "_cp : "F╬\\t,Rd╬r = "_cp);
    if (level <= 0) {
        Write_OLI_Line(stream, "%.2lf kN", F * 0.001);
        return;
    }
    if (r->kind == FASTENER_RIVET) {
        if (r->countersunk) Write_OLI_Line(stream, "0.7%s", Dot());
        Write_OLI_Line(stream,
                       characteristic ? "0.6%sf╬\\ur╬r%sA╬\\0╬r = %.2lf kN"_cp
                                      : "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                       Dot(), Dot(), F * 0.001);
        if (level != 1) {
            if (r->countersunk) Write_OLI_Line(stream, " (Senkniet)");
            Write_OLI_Line(stream, ",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²"_cp, f_ur, A_0);
        }
    } else if (rupture) {
        Write_OLI_Line(stream,
                       characteristic ? "f╬\\ub╬r%sA╬\\s╬r = %.2lf kN"_cp : "(f╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                       Dot(), F * 0.001);
        if (level != 1) Write_OLI_Line(stream, " (Bruchversagen),  f╬\\ub╬r = %.1lf N/mm²"_cp, r->f_ub);
    } else {
        Write_OLI_Line(stream,
                       characteristic ? "k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.2lf kN"_cp
                                      : "(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                       Dot(), Dot(), F * 0.001);
        Write_OLI_Line(stream, ",  k╬\\2╬r = %.2lf"_cp, k2);
        if (level != 1) {
            if (r->countersunk) Write_OLI_Line(stream, " (Senkschraube)");
            Write_OLI_Line(stream, ",  f╬\\ub╬r = %.1lf N/mm²"_cp, r->f_ub);
        }
    }
}

// Washer thickness of the elongation length: the catalogue value of a standard size.
double Elongation_Washer_Thickness(const FastenerRecord* r) {
    if (r->nonstandard_size) return r->t_p;
    return Get_Washer_Thickness(r->size_index, r->t_p, r->large_key_width);
}

}  // namespace

double Calc_Fastener_Tension_Resistance(const FastenerRecord* r, int rupture, double gamma_M2, FILE* stream, int level) {
    if (r == nullptr || gamma_M2 < 0.001) return 0.0;
    double F = 0.0, k2 = 0.9, f_ur = 0.0, A_0 = 0.0;
    if (r->kind == FASTENER_RIVET) {
        A_0 = M_PI * r->d0 * r->d0 / 4.0;
        f_ur = r->material.f_u;
        F = (r->countersunk ? 0.42 : 0.6) * f_ur * A_0 / gamma_M2;
    } else {
        // Table 3.4 holds for a preloaded bolt as for any (category E of Table 3.2): the preload
        // F_p,C is no limit of the tension resistance.
        k2 = rupture ? 1.0 : (r->countersunk ? 0.63 : 0.9);
        F = k2 * r->f_ub * r->A_s / gamma_M2;
    }
    if (stream != nullptr) Print_Tension_Formula(r, rupture, gamma_M2, k2, f_ur, A_0, F, stream, level);
    return F;
}

double Calc_Fastener_Preload(double f_ub, double A_s, double gamma, FILE* stream, int level) {
    double F = 0.7 * f_ub * A_s;
    bool design = gamma > 0.001;
    if (design) F /= gamma;
    if (stream != nullptr) {
        Write_OLI_Line(stream, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r"_cp, design ? "d" : "", Dot(), Dot());
        if (design) Write_OLI_Line(stream, " / └╬\\M7╬r"_cp);
        Write_OLI_Line(stream, " = %.1lf kN", F * 0.001);
        if (level > 1) Write_OLI_Line(stream, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, f_ub, A_s);
    }
    return F;
}

double Calc_Standard_Preload(double f_yb, double A_s, FILE* stream, int level) {
    double F = 0.7 * f_yb * A_s;
    if (stream != nullptr) {
        Write_OLI_Line(stream, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"_cp, Dot(), Dot());
        Write_OLI_Line(stream, " = %.1lf kN", F * 0.001);
        if (level > 1) Write_OLI_Line(stream, ",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, f_yb, A_s);
    }
    return F;
}

double Calc_Preload_Against_Loosening(double f_yb, double A_s, FILE* stream, int level) {
    double F_full = 0.7 * f_yb * A_s;
    double F = 0.5 * F_full;
    if (stream != nullptr) {
        Write_OLI_Line(stream, "0.5%sF╬\\p,C╬r*"_cp, Dot());
        Write_OLI_Line(stream, " = %.1lf kN", F * 0.001);
        if (level > 0) {
            Write_OLI_Line(stream, "\n%s  ", LinePrefixText);
            Write_OLI_Line(stream, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"_cp, Dot(), Dot());
            Write_OLI_Line(stream, " = %.1lf kN", F_full * 0.001);
        }
    }
    return F;
}

double Calc_Bolt_Elongation_Length(const FastenerRecord* r, double t_ges, FILE* stream, int level) {
    if (r == nullptr) return 0.0;
    double t_p = Elongation_Washer_Thickness(r);
    double L_b = 0.0;
    bool countersunk_head_term = r->countersunk && r->t_ks < 0.001;
    bool countersunk_washer_term = countersunk_head_term && r->washer_sides == 2;
    if (r->kind == FASTENER_ANCHOR_BOLT) {
        L_b = 8.0 * r->d + t_ges + t_p + r->t_k / 2.0;
    } else if (r->countersunk) {
        L_b = t_ges;
        if (countersunk_head_term) {
            L_b += r->t_k / 2.0;
            if (countersunk_washer_term) L_b += t_p;
        }
        if (r->t_ms < 0.001) L_b += t_p + r->t_m / 2.0;
    } else {
        L_b = t_ges + (r->washer_sides == 2 ? 2.0 : 1.0) * t_p + (r->t_k + r->t_m) / 2.0;
    }
    if (stream != nullptr) {
        if (level != 1) {
            const char* heading = r->kind == FASTENER_ANCHOR_BOLT ? "%sDehnlänge einer Ankerschraube "_cp
                                  : r->countersunk                ? "%sDehnlänge einer Senkschraube "_cp
                                                                  : "%sDehnlänge einer Schraube "_cp;
            Write_OLI_Line(stream, heading, LinePrefixText);
        }
        if (r->kind == FASTENER_ANCHOR_BOLT) {
            Write_OLI_Line(stream, "L╬\\b╬r = 8%sd + t╬\\ges╬r + t╬\\p╬r + t╬\\k╬r/2 = %.1lf mm"_cp, Dot(), L_b);
        } else if (r->countersunk) {
            Write_OLI_Line(stream, "L╬\\b╬r = t╬\\ges╬r"_cp);
            if (countersunk_head_term) {
                Write_OLI_Line(stream, " + t╬\\k╬r/2"_cp);
                if (countersunk_washer_term) Write_OLI_Line(stream, " + t╬\\p╬r"_cp);
            }
            if (r->t_ms < 0.001) Write_OLI_Line(stream, " + t╬\\p╬r + t╬\\m╬r/2"_cp);
            Write_OLI_Line(stream, " = %.1lf mm", L_b);
        } else {
            char two[32];
            std::snprintf(two, sizeof two, "2%s", Dot());
            Write_OLI_Line(stream, "L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm"_cp,
                           r->washer_sides == 2 ? two : "", L_b);
        }
        // Every term of the sum with its value, so that the grip length can be added up.
        Write_OLI_Line(stream, ",  t╬\\ges╬r = %.1lf mm"_cp, t_ges);
        const bool washer = r->kind == FASTENER_ANCHOR_BOLT || !r->countersunk ||
                            (countersunk_head_term && countersunk_washer_term) || r->t_ms < 0.001;
        const bool head = r->kind == FASTENER_ANCHOR_BOLT || !r->countersunk || countersunk_head_term;
        const bool nut = r->kind != FASTENER_ANCHOR_BOLT && (!r->countersunk || r->t_ms < 0.001);
        if (washer) Write_OLI_Line(stream, ",  t╬\\p╬r = %.1lf mm"_cp, t_p);
        if (head) Write_OLI_Line(stream, ",  t╬\\k╬r = %.1lf mm"_cp, r->t_k);
        if (nut) Write_OLI_Line(stream, ",  t╬\\m╬r = %.1lf mm"_cp, r->t_m);
        if (r->kind == FASTENER_ANCHOR_BOLT) Write_OLI_Line(stream, ",  d = %.1lf mm", r->d);
        if (level != 1) Write_OLI_Line(stream, "\n");
    }
    return L_b;
}
