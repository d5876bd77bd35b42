// The category checks of a bolted joint (EN 1993-1-8 Table 3.2): every single check is a
// resistance step (heading, resistance routine, utilisation, fault bits).  No state.
#include "fasteners/joint_category_checks.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "fasteners/fastener_groups.h"
#include "fasteners/joint_support.h"
#include "fasteners/shear_bearing.h"
#include "fasteners/slip_tension.h"
#include "printlist/printlist.h"

namespace {

const char* Dot() { return MultiplyDotText; }

using Resistance_Routine = int (*)(BoltedJointRecord*, FILE*, int);

const JointStepTexts kShear = {
    "%sF╬\\v,Rd╬r = %.2lf kN\n"_cp, "%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, 1, 0.001, "Abscheren"_cp,
    "%sF╬\\v,Rd╬r = 0  ê  Nachweis nicht möglich %s\n"_cp};
const JointStepTexts kBearing1 = {
    "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp, "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, 0, 0.001, "Lochleibung von Blech 1"_cp,
    "%sF╬\\b,Rd╬r = 0  ê  Nachweis nicht möglich %s\n"_cp};
const JointStepTexts kBearing2 = {
    "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp, "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, 1, 0.001, "Lochleibung von Blech 2"_cp,
    "%sF╬\\b,Rd╬r = 0  ê  Nachweis nicht möglich %s\n"_cp};
const JointStepTexts kSlipSLS = {
    "%sF╬\\s,Rd,ser╬r = %.2lf kN\n"_cp, "%s╬HFehler╬r: F╬\\s,Rd,ser╬r < 0 %s\n"_cp,
    "%sF╬\\s,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed,ser╬r = %.1lf kN  %s  F╬\\s,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, 0, 0.001, "Gleiten im GZG"_cp,
    "%sF╬\\s,Rd,ser╬r = 0  ê  Nachweis nicht möglich %s\n"_cp, " (Vorspannung durch F╬\\t,Ed,ser╬r aufgehoben)"_cp};
const JointStepTexts kSlipULS = {
    "%sF╬\\s,Rd╬r = %.2lf kN\n"_cp, "%s╬HFehler╬r: F╬\\s,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\s,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\s,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, 0, 0.001, "Gleiten im GZT"_cp,
    "%sF╬\\s,Rd╬r = 0  ê  Nachweis nicht möglich %s\n"_cp, " (Vorspannung durch F╬\\t,Ed╬r aufgehoben)"_cp};
const JointStepTexts kNetSection = {
    "%sN╬\\net,Rd╬r = %.2lf kN\n"_cp, "%s╬HFehler╬r: N╬\\net,Rd╬r < 0 %s\n"_cp,
    "%sN╬\\net,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%s▓F╬\\v,Ed╬r = %.1lf kN  %s  N╬\\net,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, 0, 0.001, "Querschnittsversagen"_cp,
    "%sN╬\\net,Rd╬r = 0  ê  Nachweis nicht möglich %s\n"_cp};
const JointStepTexts kResin = {
    "%sF╬\\b,Rd,resin╬r = %.2lf kN\n"_cp, "%s╬HFehler╬r: F╬\\b,Rd,resin╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd,resin╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd,resin╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, 0, 0.001, "Lochleibung des Injektionsharzes"_cp,
    "%sF╬\\b,Rd,resin╬r = 0  ê  Nachweis nicht möglich %s\n"_cp};
const JointStepTexts kTension = {
    "%sF╬\\t,Rd╬r = %.2lf kN\n"_cp, "%s╬HFehler╬r: F╬\\t,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\t,Ed╬r = %.1lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, 0, 0.001, "Zugversagen"_cp,
    "%sF╬\\t,Rd╬r = 0  ê  Nachweis nicht möglich %s\n"_cp};
const JointStepTexts kPunching = {
    "%sB╬\\p,Rd╬r = %.2lf kN\n"_cp, "%s╬HFehler╬r: B╬\\p,Rd╬r < 0 %s\n"_cp,
    "%sB╬\\p,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\t,Ed╬r = %.1lf kN  %s  B╬\\p,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, 0, 0.001, "Durchstanzen"_cp, nullptr};
const JointStepTexts kBlockTearing = {
    "%sV╬\\eff,Rd╬r = %.2lf kN\n"_cp, "%s╬HFehler╬r: V╬\\eff,Rd╬r < 0 %s\n"_cp,
    "%sV╬\\eff,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sV╬\\eff,Ed╬r = %.1lf kN  %s  V╬\\eff,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, 0, 0.001, "Blockversagen"_cp,
    "%sV╬\\eff,Rd╬r = 0  ê  Nachweis nicht möglich %s\n"_cp};
const JointStepTexts kAngle = {
    "%sN╬\\u,Rd╬r = %.2lf kN\n"_cp, "%s╬HFehler╬r: N╬\\u,Rd╬r < 0 %s\n"_cp,
    "%sN╬\\u,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sN╬\\Ed╬r = %.1lf kN  %s  N╬\\u,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, 0, 0.001, "einseitig angeschlossener Winkel"_cp,
    "%sN╬\\u,Rd╬r = 0  ê  Nachweis nicht möglich %s\n"_cp};

// Heading of a step: level 1 and above "╬_" (stand-alone checks "╬H" from level 2), the name
// and a line end; level 0 the name and ": " for the result on the same line.
void Step_Heading(FILE* stream, int level, const char* name, bool stand_alone) {
    if (stream == nullptr) return;
    if (level >= 1)
        Write_OLI_Line(stream, "%s%s%s\n", LinePrefixText, stand_alone && level >= 2 ? "╬H"_cp : "╬_"_cp, name);
    else
        Write_OLI_Line(stream, "%s%s: ", LinePrefixText, name);
}

// Steps 2 to 6 of a resistance step after the heading: the routine (its derivation indented
// from level 2, no print at level 0), then the bookkeeping of Finish_Joint_Step with the
// resistance it stored in *R.
void Resistance_Step(BoltedJointRecord* r, FILE* stream, int level, Resistance_Routine routine, const double* R,
                     const JointStepTexts& texts, double E, const char* suffix, int bits) {
    bool indent = stream != nullptr && level >= 2;
    if (indent) Shift_OLI_Indent(0.3);
    int faulty = routine(r, level >= 1 ? stream : nullptr, level);
    Finish_Joint_Step(r, texts, faulty, *R, E, suffix, bits, stream, level);
    if (indent) Shift_OLI_Indent(-0.3);
}

int Bearing_Plate_1(BoltedJointRecord* r, FILE* stream, int level) { return Calc_Bearing_Resistance(r, stream, level, 1); }
int Bearing_Plate_2(BoltedJointRecord* r, FILE* stream, int level) { return Calc_Bearing_Resistance(r, stream, level, 2); }

// Category C: N_net,Rd = A_net f_y / gamma_M0 of plate 1 (EN 1993-1-8 3.4.1(1) c).
int Calc_Net_Section_Resistance(BoltedJointRecord* r, FILE* stream, int level) {
    double gamma_M0 = Joint_Gamma_M0(r), f_y = r->plate1.material.f_y;
    if (gamma_M0 < 0.001) {
        r->N_net_Rd = 0.0;
        return 1;
    }
    double N = r->A_net * f_y / gamma_M0;
    r->N_net_Rd = N;
    if (level >= 2)
        Write_OLI_Line(stream,
                       "%sBemessungswert des plastischen Widerstands des Nettoquerschnitts längs der kritischen Risslinie:\n"_cp,
                       LinePrefixText);
    if (level >= 1) {
        Write_OLI_Line(stream, "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                       LinePrefixText, Dot(), N * 0.001);
        if (level >= 2) Write_OLI_Line(stream, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
        Write_OLI_Line(stream, "\n");
    }
    return N < -0.001 ? 1 : 0;
}

// EN 1993-1-8 3.6.2.2: F_b,Rd,resin = k_t k_s d t_b,resin beta f_b,resin / gamma_M4.
int Calc_Resin_Bearing_Resistance(BoltedJointRecord* r, FILE* stream, int level) {
    const FastenerRecord* f = &r->fastener;
    double gamma_M4 = Joint_Gamma_M4(r);
    double t1 = r->plate1.thickness, t2 = r->plate2.thickness, d = f->d;
    if (gamma_M4 < 0.001 || t2 < 0.001) {
        r->F_b_Rd_resin = 0.0;
        return 1;
    }
    bool sls = r->shear_category == SHEAR_CATEGORY_B;
    double k_t = sls ? 1.0 : 1.2;
    bool oversized = f->kind_of_hole == HOLE_OVERSIZED;
    // m of 3.6.2.2(5): the difference between the oversized and the normal hole
    double k_s_raw = oversized ? 1.0 - 0.1 * (f->extra_clearance - Get_Normal_Hole_Clearance(f)) : 1.0;
    double k_s = std::max(k_s_raw, 0.0);
    double ratio = t1 / t2, beta = 0.0, t_b = 0.0;
    if (ratio >= 2.0) {
        beta = 1.0, t_b = std::min(2.0 * t2, 1.5 * d);
    } else if (ratio > 1.0) {
        beta = 5.0 / 3.0 - ratio / 3.0, t_b = std::min(t1, 1.5 * d);
    } else {
        beta = 4.0 / 3.0, t_b = std::min(t1, 1.5 * d);
    }
    double F = k_t * k_s * d * t_b * beta * f->f_b_resin / gamma_M4;
    r->F_b_Rd_resin = F;
    if (level >= 2) {
        Write_OLI_Line(stream, "%s%s", LinePrefixText, oversized ? "übergroßes Loch"_cp : "normales Lochspiel");
        if (oversized) {
            Write_OLI_Line(stream, "  ê  Beiwert k╬\\s╬r = 1−0.1%s(úd╬\\groß╬r−úd) = %.3lf"_cp, Dot(), k_s_raw);
            if (k_s_raw < 0.0) Write_OLI_Line(stream, " < 0  ê  ks = 0"_cp);
        } else {
            Write_OLI_Line(stream, "  ê  Beiwert k╬\\s╬r = %.1lf"_cp, k_s);
        }
        Write_OLI_Line(stream, "\n");
        Write_OLI_Line(stream, "%sBeiwerte für t╬\\1╬r/t╬\\2╬r = %.2lf:  ╗ = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n"_cp,
                       LinePrefixText, ratio, beta, t_b);
    }
    if (level >= 1) {
        Write_OLI_Line(stream,
                       "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = (k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s╗%sf╬\\b,resin╬r) / └╬\\M4╬r = %.2lf kN"_cp,
                       LinePrefixText, Level_Colon(level), Dot(), Dot(), Dot(), Dot(), Dot(), F * 0.001);
        if (level >= 2) {
            Write_OLI_Line(stream, "\n");
            Write_OLI_Line(stream, "%s  mit k╬\\t╬r = %.1lf  (%s)"_cp, LinePrefixText, k_t, sls ? "GZG" : "GZT");
        } else {
            Write_OLI_Line(stream, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf"_cp, k_t, k_s);
        }
        Write_OLI_Line(stream, "\n");
    }
    return F < -0.001 ? 1 : 0;
}

// A stand-alone check (block tearing, angle) whose resistance comes from a function of its
// arguments: below -0.001 it is the fault of the step (JOINT_FAULT, U_max -1 with forces),
// otherwise the resistance step with the design action E.
void Net_Resistance_Step(BoltedJointRecord* r, FILE* stream, int level, double R, const JointStepTexts& texts,
                         double E) {
    if (R < -0.001) {
        if (r->forces_given) {
            Write_OLI_Line(stream, texts.fault_line, LinePrefixText, Get_Verdict_Failed_Marks());
            r->U_max = -1.0;
        }
        r->result_flags |= JOINT_FAULT;
        return;
    }
    Finish_Joint_Step(r, texts, 0, R, E, nullptr, JOINT_FAULT, stream, level);
}

// Category C, net section (EN 1993-1-8 Table 3.2): ΣF_v,Ed <= N_net,Rd.  The job holds a plate's
// thickness but not its width nor the holes across it, so N_net,Rd comes from the net area A_net
// given; without A_net, or without ΣF_v,Ed while the bolts carry F_v,Ed, the check cannot be made
// and the joint is not verified (an unmet condition, never a pass).
void Run_Net_Section_Check(BoltedJointRecord* r, FILE* stream, int level) {
    Step_Heading(stream, level, "Querschnittsversagen", false);
    const char* missing = nullptr;
    if (r->A_net <= 0.1) missing = "A╬\\net╬r nicht angegeben: N╬\\net,Rd╬r nicht ermittelbar"_cp;
    else if (r->forces_given && r->sum_F_v_Ed <= 0.001 && r->F_v_Ed > 0.001)
        missing = "▓F╬\\v,Ed╬r nicht angegeben (F╬\\v,Ed╬r > 0)"_cp;
    if (missing == nullptr) {
        Resistance_Step(r, stream, level, Calc_Net_Section_Resistance, &r->N_net_Rd, kNetSection, r->sum_F_v_Ed,
                        nullptr, JOINT_FAULT_TENSION | JOINT_FAULT_SHEAR | JOINT_FAULT);
        return;
    }
    r->N_net_Rd = 0.0;
    if (stream != nullptr) {
        if (level >= 2) Shift_OLI_Indent(0.3);
        Write_OLI_Line(stream, "%s%s  ê  Nachweis nicht möglich %s\n"_cp, LinePrefixText, missing, Get_Verdict_Failed_Marks());
        if (level >= 2) Shift_OLI_Indent(-0.3);
    }
    if (!r->forces_given) return;
    Note_Joint_Unmet_Condition(r, r->A_net <= 0.1 ? "Querschnittsversagen nicht nachweisbar (A_net nicht angegeben)"_cp
                                                  : "Querschnittsversagen nicht nachweisbar (▓F_v,Ed nicht angegeben)"_cp);
    r->U_max = -1.0;
    r->result_flags |= JOINT_FAULT_TENSION | JOINT_FAULT_SHEAR | JOINT_FAULT;
}

void Indent_Stand_Alone(FILE* stream, int level, double step) {
    if (stream != nullptr && level >= 2) Shift_OLI_Indent(step);
}

}  // namespace

void Run_Shear_Category_Checks(BoltedJointRecord* r, FILE* stream, int level) {
    int category = r->shear_category;
    if (category < SHEAR_CATEGORY_A || category > SHEAR_CATEGORY_C) return;
    const FastenerRecord* f = &r->fastener;
    bool anchor = f->kind == FASTENER_ANCHOR_BOLT, rivet = f->kind == FASTENER_RIVET;
    bool category_heading = stream != nullptr && level >= 2;
    if (category_heading) {
        const char* heading = category == SHEAR_CATEGORY_A
                                  ? (anchor ? "%s╬HScher-/Lochleibungsverbindung\n"_cp
                                            : "%s╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n"_cp)
                              : category == SHEAR_CATEGORY_B ? "%s╬HScherverbindung Kategorie B:  Gleitfeste Verbindung im GZG\n"_cp
                                                             : "%s╬HScherverbindung Kategorie C:  Gleitfeste Verbindung im GZT\n"_cp;
        Write_OLI_Line(stream, heading, LinePrefixText);
        Shift_OLI_Indent(0.3);
    }
    bool double_shear = r->shear_planes == 2;
    double E_half = double_shear ? 0.5 * r->F_v_Ed : r->F_v_Ed;
    const char* suffix = double_shear ? "/2" : "";
    const char* halved_note = double_shear && r->forces_given ? "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)"_cp : "";
    const char* fastener_name = rivet ? "Niet" : "Schraube";
    char name[160];
    if (category == SHEAR_CATEGORY_C && r->check_slip) {
        Step_Heading(stream, level, "Gleiten", false);
        Resistance_Step(r, stream, level, Calc_Slip_Resistance_ULS, &r->F_s_Rd, kSlipULS, r->F_v_Ed, nullptr,
                        JOINT_FAULT_SHEAR | JOINT_FAULT);
    }
    if (category != SHEAR_CATEGORY_C && r->check_shear) {
        std::snprintf(name, sizeof name, "Abscheren%s", halved_note);
        Step_Heading(stream, level, name, false);
        Resistance_Step(r, stream, level, Calc_Shear_Resistance, &r->F_v_Rd, kShear, E_half, suffix,
                        JOINT_FAULT_SHEAR | JOINT_FAULT);
    }
    if (r->check_bearing) {
        bool plate2_checked = !(r->joint_flags & JOINT_PLATE2_UNCHECKED) && !anchor;
        if (level == 0 || (r->joint_flags & JOINT_PLATE2_UNCHECKED))
            std::snprintf(name, sizeof name, "Lochleibung");
        else if (category == SHEAR_CATEGORY_A)
            std::snprintf(name, sizeof name, "Lochleibung von %s und %s", anchor ? "Stahlplatte" : "Blech 1",
                          fastener_name);
        else
            std::snprintf(name, sizeof name, "Lochleibung von Blech 1 und %s", fastener_name);
        Step_Heading(stream, level, name, false);
        Resistance_Step(r, stream, level, Bearing_Plate_1, &r->bearing[0].F_b_Rd, kBearing1, r->F_v_Ed, nullptr,
                        JOINT_FAULT_BEARING | JOINT_FAULT);
        if (plate2_checked) {
            if (stream != nullptr && level >= 1) {
                if (category == SHEAR_CATEGORY_A)
                    Write_OLI_Line(stream, "%s╬_Lochleibung von Blech 2 und %s╬r"_cp, LinePrefixText, fastener_name);
                else
                    Write_OLI_Line(stream, "%s╬_Lochleibung von Blech 2 und Schraube╬r"_cp, LinePrefixText);
                if (double_shear && r->forces_given) Write_OLI_Line(stream, "  ╬S(mit F╬\\v,Ed╬r╬S/2)"_cp);
                Write_OLI_Line(stream, "\n");
            }
            Resistance_Step(r, stream, level, Bearing_Plate_2, &r->bearing[1].F_b_Rd, kBearing2, E_half, suffix,
                            JOINT_FAULT_BEARING | JOINT_FAULT);
        }
    }
    if (category == SHEAR_CATEGORY_B && r->check_slip) {
        Step_Heading(stream, level, "Gleiten", false);
        Resistance_Step(r, stream, level, Calc_Slip_Resistance_SLS, &r->F_s_Rd_ser, kSlipSLS, r->F_v_Ed_ser, nullptr,
                        JOINT_FAULT_SHEAR | JOINT_FAULT);
    }
    if (category == SHEAR_CATEGORY_C && r->check_net_section) Run_Net_Section_Check(r, stream, level);
    if (category_heading) Shift_OLI_Indent(-0.3);
}

void Run_M12_Rule(BoltedJointRecord* r, FILE* stream, int level) {
    if (r->fastener.kind != FASTENER_BOLT || r->F_v_Rd <= 0.001 || r->bearing[0].F_b_Rd <= 0.001) return;
    if (!Get_M12_Shear_Factor(&r->fastener, nullptr)) return;
    double F_b = r->bearing[0].F_b_Rd;
    if (r->bearing[1].F_b_Rd > 0.001) F_b = std::min(F_b, r->bearing[1].F_b_Rd);
    Step_Heading(stream, level, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm"_cp, false);
    Write_OLI_Line(stream, "%s", LinePrefixText);
    if (r->F_v_Rd <= F_b) {
        Write_OLI_Line(stream, "F╬\\v,Rd╬r = %.2lf kN ¾ %.2lf kN = F╬\\b,Rd╬r  %s"_cp, r->F_v_Rd * 0.001, F_b * 0.001,
                       Get_Verdict_Ok());
    } else {
        Write_OLI_Line(stream, "F╬\\v,Rd╬r = %.2lf kN > %.2lf kN = F╬\\b,Rd╬r  %s"_cp, r->F_v_Rd * 0.001, F_b * 0.001,
                       Get_Verdict_Not_Ok());
        r->result_flags |= JOINT_FAULT_SHEAR | JOINT_FAULT;
    }
    Write_OLI_Line(stream, "\n");
}

void Run_Resin_Bearing_Check(BoltedJointRecord* r, FILE* stream, int level) {
    if (r->fastener.kind != FASTENER_INJECTION_BOLT || !r->check_bearing) return;
    Step_Heading(stream, level, "Lochleibung des Injektionsharzes", false);
    Resistance_Step(r, stream, level, Calc_Resin_Bearing_Resistance, &r->F_b_Rd_resin, kResin, r->F_v_Ed, nullptr,
                    JOINT_FAULT_BEARING | JOINT_FAULT);
}

void Run_Tension_Category_Checks(BoltedJointRecord* r, FILE* stream, int level) {
    int category = r->tension_category;
    if (category == TENSION_CATEGORY_D) r->fastener.preloaded = 0;
    if (category != TENSION_CATEGORY_D && category != TENSION_CATEGORY_E) {
        Check_Tension_Without_Category(r, stream);
        return;
    }
    bool rivet = r->fastener.kind == FASTENER_RIVET;
    bool category_heading = stream != nullptr && level >= 2;
    if (category_heading) {
        const char* heading = category == TENSION_CATEGORY_E ? "%s╬HZugverbindung Kategorie E:  Vorgespannt\n"_cp
                              : r->fastener.kind == FASTENER_ANCHOR_BOLT
                                  ? "%s╬HZugverbindung\n"_cp
                                  : "%s╬HZugverbindung Kategorie D:  Nicht vorgespannt\n"_cp;
        Write_OLI_Line(stream, heading, LinePrefixText);
        Shift_OLI_Indent(0.3);
    }
    if (r->check_tension) {
        if (!rivet) Step_Heading(stream, level, "Zugversagen", false);
        Resistance_Step(r, stream, level, Calc_Tension_Resistance, &r->F_t_Rd, kTension, r->F_t_Ed, nullptr,
                        JOINT_FAULT_TENSION | JOINT_FAULT);
    }
    if (r->check_punching && !rivet) {
        Step_Heading(stream, level, "Durchstanzen", false);
        Resistance_Step(r, stream, level, Calc_Punching_Resistance, &r->B_p_Rd, kPunching, r->F_t_Ed, nullptr,
                        JOINT_FAULT_PUNCHING | JOINT_FAULT);
    }
    if (category_heading) Shift_OLI_Indent(-0.3);
}

void Check_Tension_Without_Category(BoltedJointRecord* r, FILE* stream) {
    if (!r->forces_given) return;
    const bool tension = r->tension_category == TENSION_CATEGORY_D || r->tension_category == TENSION_CATEGORY_E;
    if (tension && r->fastener.kind != FASTENER_INJECTION_BOLT) return;
    const double F_t = r->F_t_Ed, F_t_ser = r->F_t_Ed_ser;
    if (F_t <= 0.001 && F_t_ser <= 0.001) return;
    Write_OLI_Line(stream, "%s╬HZug╬r\n"_cp, LinePrefixText);
    if (r->fastener.kind == FASTENER_INJECTION_BOLT)
        Write_OLI_Line(stream, "%sF╬\\t,Ed╬r = %.1lf kN angegeben: Injektionsschrauben werden nicht auf Zug nachgewiesen  ê  "_cp
                               "Nachweis nicht möglich %s\n"_cp,
                       LinePrefixText, std::max(F_t, F_t_ser) * 0.001, Get_Verdict_Failed_Marks());
    else
        Write_OLI_Line(stream, "%sF╬\\t,Ed╬r = %.1lf kN angegeben, aber keine Kategorie der Zugverbindung gewählt  ê  "_cp
                               "Zug und Kombination mit Abscheren nicht nachgewiesen %s\n"_cp,
                       LinePrefixText, std::max(F_t, F_t_ser) * 0.001, Get_Verdict_Failed_Marks());
    Note_Joint_Unmet_Condition(r, "Zugkraft F_t,Ed ohne Kategorie der Zugverbindung nicht nachgewiesen");
    r->U_max = -1.0;
    r->result_flags |= JOINT_FAULT_TENSION | JOINT_FAULT;
}

void Run_Further_Joint_Checks(BoltedJointRecord* r, FILE* stream, int level) {
    const FastenerRecord* f = &r->fastener;
    // Interaction of shear and tension (EN 1993-1-8 Table 3.4).
    if (r->forces_given && r->F_v_Rd > 0.001 && r->F_t_Rd > 0.001) {
        Step_Heading(stream, level, "Kombination von Abscheren und Zug", true);
        Indent_Stand_Alone(stream, level, 0.3);
        bool double_shear = r->shear_planes == 2;
        double v = (double_shear ? 0.5 : 1.0) * r->F_v_Ed / r->F_v_Rd + r->F_t_Ed * 0.7142857142857143 / r->F_t_Rd;
        r->U_shear_tension = v;
        if (v < -0.001) {
            Write_OLI_Line(stream, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n"_cp, LinePrefixText, Get_Verdict_Failed_Marks());
            r->result_flags |= JOINT_FAULT_TENSION | JOINT_FAULT_SHEAR | JOINT_FAULT;
        } else if (v <= 0.001) {
            if (level == 0) Write_OLI_Line(stream, "\n");  // ends the heading line
        } else {
            double U = v > 1.0 && v < 1.001 ? 1.0 : v;
            Write_OLI_Line(stream, "%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s  1"_cp, LinePrefixText,
                           double_shear ? "(F╬\\v,Ed╬r/2)"_cp : "F╬\\v,Ed╬r"_cp, Dot(), U,
                           Get_Utilisation_Sign(U, r->tolerance));
            Write_OLI_Line(stream, "%s\n", Get_Utilisation_Tail(U, r->tolerance));
            Raise_Joint_U_max(r, U, "Kombination von Abscheren und Zug");
        }
        Indent_Stand_Alone(stream, level, -0.3);
    }
    if (f->kind == FASTENER_RIVET) return;
    FILE* print = level >= 1 ? stream : nullptr;
    // Block tearing of the bolt group (3.10.2).
    if (r->check_block_tearing) {
        Step_Heading(stream, level, "Blockversagen von Schraubengruppen", true);
        if (level >= 1)
            Write_OLI_Line(stream, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n"_cp, LinePrefixText);
        Indent_Stand_Alone(stream, level, 0.3);
        if (level >= 2)
            Write_OLI_Line(stream, "%sBemessungswert für den Widerstand gegen Blockversagen:\n"_cp, LinePrefixText);
        r->V_eff_Rd = Calc_Block_Tearing_Resistance((r->joint_flags & JOINT_CENTRIC_GROUP) != 0, 1.0, r->A_nt, r->A_nv,
                                                    r->plate1.material.f_y, r->plate1.material.f_u, Joint_Gamma_M0(r),
                                                    Joint_Gamma_M2(r), print, level);
        Net_Resistance_Step(r, stream, level, r->V_eff_Rd, kBlockTearing, r->V_eff_Ed);
        Indent_Stand_Alone(stream, level, -0.3);
    }
    // Angle connected by one leg (3.10.3).
    if (r->check_angle) {
        Step_Heading(stream, level, "Einseitig angeschlossene Winkel unter Zugbeanspruchung", true);
        if (level >= 1)
            Write_OLI_Line(stream, "%s╬Sund andere unsymmetrisch angschlossene Bauteile\n"_cp, LinePrefixText);
        Indent_Stand_Alone(stream, level, 0.3);
        if (level >= 2) {
            Write_OLI_Line(stream, "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n"_cp,
                           LinePrefixText);
            Write_OLI_Line(stream, "%sAnschluss mit %d Schraube%s:\n", LinePrefixText, r->angle_bolts,
                           r->angle_bolts >= 2 ? "n" : "");
        }
        r->N_u_Rd = Calc_Angle_One_Leg_Resistance(r->angle_bolts, r->p1, r->e2, Get_Fastener_Hole_Diameter(f),
                                                  r->plate1.thickness, r->A_net_L, r->plate1.material.f_u,
                                                  Joint_Gamma_M2(r), print, level);
        Net_Resistance_Step(r, stream, level, r->N_u_Rd, kAngle, r->N_Ed);
        Indent_Stand_Alone(stream, level, -0.3);
    }
    // Screw-in depth in a threaded hole.
    if (r->forces_given && f->kind != FASTENER_ANCHOR_BOLT && f->threaded_hole) {
        Step_Heading(stream, level, "Einschraubtiefe bei Bohrlöchern mit Gewinde"_cp, true);
        Indent_Stand_Alone(stream, level, 0.3);
        if (Check_Screw_In_Depth(&r->plate2, r, stream, level) != 0) r->result_flags |= JOINT_FAULT_SCREW_IN | JOINT_FAULT;
        Indent_Stand_Alone(stream, level, -0.3);
    }
}
