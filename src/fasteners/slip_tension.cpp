// Slip resistance (EN 1993-1-8 3.9, Tables 3.6 and 3.7), tension and punching shear resistance
// (Table 3.4) of the fastener of a bolted joint.  No state.
#include "fasteners/slip_tension.h"

#include <cmath>

#include "platform/platform.h"
#include "fasteners/fastener_tension.h"
#include "fasteners/joint_support.h"
#include "printlist/printlist.h"

namespace {

const char* Dot() { return MultiplyDotText; }

// Hole texts of the slip checks by kind_of_hole; the ULS form names the slot direction with
// "s" (across) and "p" (along).
const char* Slip_Hole_Text(int kind_of_hole, bool uls, char* buffer, std::size_t size) {
    static const char* const sls[6] = {
        "normales Lochspiel",
        "übergroßes Loch"_cp,
        "kurzes Langloch, Längsachse quer zur Kraftrichtung"_cp,
        "kurzes Langloch, Längsachse parallel zur Kraftrichtung"_cp,
        "großes Langloch, Längsachse quer zur Kraftrichtung"_cp,
        "großes Langloch, Längsachse parallel zur Kraftrichtung"_cp,
    };
    if (!uls || kind_of_hole < HOLE_SHORT_SLOT_ACROSS) return sls[kind_of_hole];
    const char* format = kind_of_hole <= HOLE_SHORT_SLOT_ALONG ? "kurzes Langloch %s zur Kraftrichtung"
                                                               : "großes Langloch %s zur Kraftrichtung"_cp;
    bool across = kind_of_hole == HOLE_SHORT_SLOT_ACROSS || kind_of_hole == HOLE_LONG_SLOT_ACROSS;
    std::snprintf(buffer, size, format, across ? "s" : "p");
    return buffer;
}

// The common path of both slip checks; uls selects category C (gamma_M3, F_t_Ed, a given
// preload) or B (gamma_M3,ser, F_t_Ed_ser).
int Calc_Slip_Resistance(BoltedJointRecord* j, FILE* stream, int level, bool uls) {
    const FastenerRecord* f = &j->fastener;
    double& stored = uls ? j->F_s_Rd : j->F_s_Rd_ser;
    if (f->kind == FASTENER_RIVET) return 0;
    if (!f->slip_resistant) {
        Write_Red_Message(stream, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        return 1;
    }
    double k_s = Get_Slip_Hole_Factor(f->kind_of_hole);
    double mu = Get_Slip_Friction_Coefficient(j->slip_class);
    double gamma = uls ? Joint_Gamma_M3(j) : Joint_Gamma_M3_ser(j);
    if (k_s < 0.0 || mu < 0.0) {
        char text[80];
        if (k_s < 0.0)
            std::snprintf(text, sizeof text, "Lochart %d nicht definiert", f->kind_of_hole);
        else
            std::snprintf(text, sizeof text, "Gleitflächenklasse %d nicht definiert"_cp, j->slip_class);
        Write_Red_Message(stream, text);
        stored = 0.0;
        return 1;
    }
    if (gamma < 0.001) {
        stored = 0.0;
        return 1;
    }
    int n = j->shear_planes;
    bool detail = stream != nullptr && level >= 2;
    bool printing = stream != nullptr && level >= 1;
    if (detail) {
        char buffer[80];
        Write_OLI_Line(stream, uls ? "%sBemessungswert des Gleitwiderstands:\n"
                                   : "%sBemessungswert des Gleitwiderstands im GZG:\n",
                       LinePrefixText);
        Write_OLI_Line(stream, "%s%s  ê  Beiwert k╬\\s╬r = %.2lf\n"_cp, LinePrefixText,
                       Slip_Hole_Text(f->kind_of_hole, uls, buffer, sizeof buffer), k_s);
        Write_OLI_Line(stream, "%sAnzahl Reibflächen n = %d\n"_cp, LinePrefixText, n);
    }
    if (printing) Write_OLI_Line(stream, "%sVorspannkraft ", LinePrefixText);
    double F_pC = Calc_Fastener_Preload(f->f_ub, f->A_s, 0.0, uls ? nullptr : (printing ? stream : nullptr), level);
    if (uls) {
        if (f->F_pC > 0.001 && f->F_pC < F_pC + 0.1) {
            F_pC = f->F_pC;
            if (printing) Write_OLI_Line(stream, "F╬\\p,C╬r = %.1lf kN"_cp, F_pC * 0.001);
        } else if (printing) {
            Calc_Fastener_Preload(f->f_ub, f->A_s, 0.0, stream, level);
        }
    }
    j->F_p_C = F_pC;
    double F_t = uls ? j->F_t_Ed : j->F_t_Ed_ser;
    bool combined = f->kind == FASTENER_BOLT && j->tension_category >= 1 && F_t > 0.001;
    double F = combined ? k_s * n * mu * (F_pC - 0.8 * F_t) / gamma : k_s * n * mu * F_pC / gamma;
    // A tension beyond F_p,C/0.8 leaves no clamping force: the friction cannot turn negative,
    // F_s,Rd is held at 0 and the step fails whatever the shear.
    const bool used_up = combined && F_pC - 0.8 * F_t < 0.0;
    if (printing) {
        const char* colon = Level_Colon(level);
        if (combined) {
            // the tension of the limit state checked: F_t,Ed,ser in the serviceability check
            Write_OLI_Line(stream, uls ? ",  Zugkraft F╬\\t,Ed╬r = %.1lf kN\n"_cp : ",  Zugkraft F╬\\t,Ed,ser╬r = %.1lf kN\n"_cp,
                           F_t * 0.001);
            Write_OLI_Line(stream,
                           uls ? "%sGleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)%s\n"
                               : "%sGleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)%s\n",
                           LinePrefixText, colon);
            Write_OLI_Line(stream,
                           uls ? "%s  F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r−0.8%sF╬\\t,Ed╬r)) / └╬\\M3╬r = %.2lf kN"_cp
                               : "%s  F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r−0.8%sF╬\\t,Ed,ser╬r)) / └╬\\M3,ser╬r = %.2lf kN"_cp,
                           LinePrefixText, Dot(), Dot(), Dot(), Dot(), F * 0.001);
            if (used_up)
                Write_OLI_Line(stream,
                               uls ? " < 0  ê  F╬\\s,Rd╬r = 0 (Vorspannung durch F╬\\t,Ed╬r aufgehoben)"_cp
                                   : " < 0  ê  F╬\\s,Rd,ser╬r = 0 (Vorspannung durch F╬\\t,Ed,ser╬r aufgehoben)"_cp);
        } else {
            Write_OLI_Line(stream, "\n");
            Write_OLI_Line(stream,
                           uls ? "%sGleitwiderstand im GZT%s F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3╬r = %.2lf kN"_cp
                               : "%sGleitwiderstand im GZG%s F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3,ser╬r = %.2lf kN"_cp,
                           LinePrefixText, colon, Dot(), Dot(), Dot(), F * 0.001);
        }
        if (level == 1) Write_OLI_Line(stream, ",  k╬\\s╬r = %.2lf,  n = %d"_cp, k_s, n);
        Write_OLI_Line(stream, "\n");
    }
    if (used_up) {
        stored = 0.0;
        return JOINT_STEP_NO_RESISTANCE;
    }
    stored = F;
    return F < -0.001 ? 1 : 0;
}

}  // namespace

double Get_Slip_Hole_Factor(int kind_of_hole) {
    static const double k_s[6] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};
    return (kind_of_hole >= HOLE_NORMAL && kind_of_hole <= HOLE_LONG_SLOT_ALONG) ? k_s[kind_of_hole] : -1.0;
}

double Get_Slip_Friction_Coefficient(int slip_class) {
    static const double mu[SLIP_CLASS_COUNT] = {0.5, 0.4, 0.3, 0.2};
    return (slip_class >= 0 && slip_class < SLIP_CLASS_COUNT) ? mu[slip_class] : -1.0;
}

char Get_Slip_Class_Letter(int slip_class) {
    return (slip_class >= 0 && slip_class < SLIP_CLASS_COUNT) ? static_cast<char>('A' + slip_class) : '?';
}

int Calc_Slip_Resistance_SLS(BoltedJointRecord* joint, FILE* stream, int level) {
    return Calc_Slip_Resistance(joint, stream, level, false);
}

int Calc_Slip_Resistance_ULS(BoltedJointRecord* joint, FILE* stream, int level) {
    return Calc_Slip_Resistance(joint, stream, level, true);
}

int Calc_Tension_Resistance(BoltedJointRecord* j, FILE* stream, int level) {
    const FastenerRecord* f = &j->fastener;
    if (f->kind == FASTENER_INJECTION_BOLT || f->kind == FASTENER_PIN) return 0;
    double gamma_M2 = Joint_Gamma_M2(j);
    if (gamma_M2 < 0.001) {
        j->F_t_Rd = 0.0;
        return 1;
    }
    FILE* print = level >= 1 ? stream : nullptr;
    if (print != nullptr)
        Write_OLI_Line(print, f->kind == FASTENER_RIVET ? "%sZugtragfähigkeit eines Niets%s "_cp
                                                        : "%sZugtragfähigkeit einer Schraube%s "_cp,
                       LinePrefixText, Level_Colon(level));
    double F = Calc_Fastener_Tension_Resistance(f, j->k2_one, gamma_M2, print, level);
    if (print != nullptr) Write_OLI_Line(print, "\n");
    j->F_t_Rd = F;
    return F < -0.001 ? 1 : 0;
}

int Calc_Punching_Resistance(BoltedJointRecord* j, FILE* stream, int level) {
    const FastenerRecord* f = &j->fastener;
    if ((f->kind == FASTENER_BOLT && f->threaded_hole) || f->kind == FASTENER_ANCHOR_BOLT ||
        (f->kind == FASTENER_RIVET && !f->countersunk))
        return 0;
    double gamma_M2 = Joint_Gamma_M2(j);
    if (gamma_M2 < 0.001) {
        j->B_p_Rd = 0.0;
        return 1;
    }
    const PlateRecord* plate = &j->plate2;
    if (j->shear_planes != 2 &&
        j->plate1.thickness * j->plate1.material.f_u < j->plate2.thickness * j->plate2.material.f_u)
        plate = &j->plate1;
    double t_p = plate->thickness, f_u = plate->material.f_u;
    double d_m = (f->d_s + f->d_e) / 2.0;
    if (f->kind == FASTENER_BOLT && f->countersunk && f->d_m < d_m) d_m = f->d_m;
    double B = 0.6 * M_PI * d_m * t_p * f_u / gamma_M2;
    j->B_p_Rd = B;
    if (stream != nullptr) {
        Write_OLI_Line(stream, "%s", LinePrefixText);
        if (level <= 0) {
            Write_OLI_Line(stream, "B╬\\p,Rd╬r"_cp);
            Write_OLI_Line(stream, " = %.2lf kN", B * 0.001);
        } else {
            Write_OLI_Line(stream, "Durchstanztragfähigkeit %s%s "_cp,
                           f->kind == FASTENER_BOLT ? "einer Schraube" : "eines Niets", Level_Colon(level));
            Write_OLI_Line(stream, "B╬\\p,Rd╬r"_cp);
            Write_OLI_Line(stream, " = 0.6%s╔%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r / └╬\\M2╬r"_cp, Dot(), Dot(), Dot(), Dot());
            Write_OLI_Line(stream, " = %.2lf kN", B * 0.001);
            if (level >= 2) Write_OLI_Line(stream, ",  d╬\\m╬r = %.1lf mm"_cp, d_m);
            Write_OLI_Line(stream, ",  t╬\\p╬r = %.1lf mm"_cp, t_p);
        }
        Write_OLI_Line(stream, "\n");
    }
    return B < -0.001 ? 1 : 0;
}
