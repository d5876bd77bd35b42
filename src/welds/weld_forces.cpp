// Forces and stresses on the effective weld area: the share of the loading that one seam
// carries, the force per unit length in its root (with the eccentricity of a one-sided weld),
// the turn onto the throat section and the stresses and resultant of EN 1993-1-8 4.5.3.
// No state of its own.
#include "welds/weld_forces.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "base/base.h"
#include "printlist/printlist.h"
#include "welds/weld_internal.h"

namespace {

const double kTolerance = 0.001;
const double kDegreesToRadians = 0.017453292519943295;
const double kRadiansToDegrees = 57.29577951308232;

const char* const kForcesHeader = "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n"_cp;
const char* const kStressesHeader = "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"_cp;
const char* const kResultantHeader =
    "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n"_cp;

bool Hole_Weld(const WeldRecord& w) { return w.weld_type == WELD_SLOT || w.weld_type == WELD_PLUG; }

bool Full_Butt(const WeldRecord& w) { return w.weld_type == WELD_BUTT && w.full_penetration; }

// Lever arm of N (in the middle of plate 2) about the throat of a one-sided weld: t2/2 to the
// root of a fillet weld at the face of plate 2; (t2 - a)/2 to the centre of a partial-penetration
// butt weld's throat, which runs from the welded face to the depth a.
double Root_Eccentricity(const WeldCheckRecord& r) {
    const double t2 = r.plate2.thickness;
    if (r.weld.weld_type == WELD_BUTT) return std::max(t2 - r.weld.throat, 0.0) / 2.0;
    return t2 / 2.0;
}

// Joins texts with a separator; the separator before the last is a line break when all are there.
std::string Join(const std::vector<std::string>& items, const char* separator, std::size_t all, bool break_last) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += break_last && items.size() == all && i + 1 == items.size() ? std::string(",\n") + LinePrefixText
                                                                                    : separator;
        text += items[i];
    }
    return text;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char buffer[400];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// The loads of one seam.
struct SeamLoads {
    double m;        // normal force, N
    double v;        // moment part divided by l_eff once more, N·mm
    double t;        // shear perpendicular, N
    double u;        // shear parallel, N
    double delta_m;  // eccentricity moment of a one-sided weld, N·mm (0 when not counted)
};

// The share of the loading that one seam carries (the loading is given in N and N·m).
SeamLoads Seam_Share(const WeldCheckRecord& r, FILE* stream, int level) {
    const double N = r.n_ed, Mp = r.mp_ed, Ms = r.ms_ed, Vp = r.vp_ed, Vs = r.vs_ed, t2 = r.plate2.thickness;
    SeamLoads s{0.0, 0.0, std::fabs(Vs), std::fabs(Vp), 0.0};
    const bool printing = stream != nullptr;
    if (Full_Butt(r.weld)) {
        // The whole section of plate 2: sigma = N / A + 6 M / t².
        s.m = std::fabs(N + 6000.0 * Mp / t2);
        s.v = 6000.0 * std::fabs(Ms);
    } else if (Hole_Weld(r.weld)) {
        // shear only
    } else if (r.side <= 0) {
        // Two seams share the loading; M_p forms a couple over the plate thickness.
        s.m = 1000.0 * std::fabs(Mp) / t2 + 0.5 * std::fabs(N);
        s.v = 3000.0 * std::fabs(Ms);
        s.t = 0.5 * std::fabs(Vs);
        s.u = 0.5 * std::fabs(Vp);
        if (printing && level >= 2 &&
            (std::fabs(N) > 0.01 || std::fabs(Ms) > 0.01 || std::fabs(Vp) > 0.01 || std::fabs(Vs) > 0.01)) {
            std::vector<std::string> items;
            if (std::fabs(N) > 0.01) items.push_back(Format("N╬\\w,Ed╬r = N╬\\Ed╬r/2 = %.2lf kN"_cp, N * 0.0005));
            if (std::fabs(Ms) > 0.01)
                items.push_back(Format("M╬\\%s,w,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm"_cp, "s", "s", Ms * 0.0005));
            if (std::fabs(Vp) > 0.01)
                items.push_back(Format("V╬\\%s,w,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"_cp, "p", "p", Vp * 0.0005));
            if (std::fabs(Vs) > 0.01)
                items.push_back(Format("V╬\\%s,w,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"_cp, "s", "s", Vs * 0.0005));
            Write_OLI_Line(stream, "%sje Naht: %s\n", LinePrefixText, Join(items, ", ", 4, true).c_str());
        }
    } else if (!(r.options & WELD_OPTION_ONE_SIDED)) {
        // A two-sided weld of which only this side is verified: half the normal force, the full
        // shear forces.
        if (printing && level >= 1)
            Write_OLI_Line(stream, "%szweiseitige Naht, nur eine Seite wird betrachtet\n", LinePrefixText);
        if (printing && level >= 2 && (std::fabs(N) > 0.01 || std::fabs(Ms) > 0.01)) {
            std::vector<std::string> items;
            if (std::fabs(N) > 0.01) items.push_back(Format("N╬\\w,Ed╬r = N╬\\Ed╬r/2 = %.2lf kN"_cp, N * 0.0005));
            if (std::fabs(Ms) > 0.01)
                items.push_back(Format("M╬\\%s,w,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm"_cp, "s", "s", Ms * 0.0005));
            Write_OLI_Line(stream, "%sje Naht: %s\n", LinePrefixText, Join(items, ",  ", 2, false).c_str());
        }
        s.m = std::fabs(0.5 * N + (r.side == 1 ? 1000.0 : -1000.0) * Mp / t2);
        s.v = 3000.0 * std::fabs(Ms);
    } else {
        // One-sided weld: N acts in the middle of plate 2; the moment counts while it opens the
        // root, and then bends the throat section (Calc_Weld_Area_Forces).  A fillet weld's
        // throat starts at the face of plate 2, t2/2 off N; a partial-penetration butt weld's
        // throat runs from the welded face to the depth a, its centre a/2 deep: (t2 - a)/2.
        const double e = Root_Eccentricity(r);
        double dm = r.side == 1 ? N * e - 1000.0 * Mp : N * e + 1000.0 * Mp;
        s.m = std::fabs(N);
        if (dm > kTolerance) s.delta_m = dm;
        s.v = 6000.0 * std::fabs(Ms);
    }
    return s;
}

// How near a seam comes to failing by the directional method with the throat forces per unit
// length: the larger of condition 1, (sigma² + 3 (tau² + tau_par²))^1/2 against f_u / (beta_w
// gamma_M2), and condition 2, |sigma| against 0.9 f_u / gamma_M2, both in units of condition 1.
double Seam_Severity(const WeldCheckRecord& r, double sigma, double tau, double tau_par) {
    double beta_w = Weld_Weaker_Plate(r).beta_w;
    if (beta_w < 0.01) beta_w = 1.0;
    const double condition_1 = std::sqrt(sigma * sigma + 3.0 * (tau * tau + tau_par * tau_par));
    return std::max(condition_1, std::fabs(sigma) / (0.9 * beta_w));
}

// The shear force lines of the root forces.
void Write_Shear_Lines(double F_Vs, double F_Vp, FILE* stream) {
    if (F_Vp * 0.001 > kTolerance)
        Write_OLI_Line(stream, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, LinePrefixText, "p", "p",
                       F_Vp * 0.001);
    if (F_Vs > kTolerance)
        Write_OLI_Line(stream, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, LinePrefixText, "s", "s",
                       F_Vs);
}

// The detailed protocol of the root forces (level 2 and above).
void Write_Root_Forces(const WeldCheckRecord& r, const SeamLoads& s, double F_N, double F_Vs, double F_Vp,
                       FILE* stream) {
    const bool one_sided = r.side > 0 && (r.options & WELD_OPTION_ONE_SIDED) && !Hole_Weld(r.weld) && !Full_Butt(r.weld);
    const bool single_side = r.side > 0 && !Hole_Weld(r.weld) && !Full_Butt(r.weld);
    Write_OLI_Line(stream, "%sBemessungswerte der ", LinePrefixText);
    if (!Full_Butt(r.weld) && !Hole_Weld(r.weld)) Write_OLI_Line(stream, "im Wurzelpunkt wirkenden ");
    Write_OLI_Line(stream, "maximalen Kräfte:\n"_cp);
    if (one_sided) {
        if (s.delta_m > kTolerance)
            Write_OLI_Line(stream,
                           "%sMoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%s%s %s M╬\\%s,Ed╬r = %.2lf kNm\n"_cp,
                           LinePrefixText, "p", MultiplyDotText,
                           r.weld.weld_type == WELD_BUTT ? "(t╬\\2╬r−a)/2"_cp : "t╬\\2╬r/2"_cp,
                           r.side == 1 ? "−"_cp : "+", "p", s.delta_m * 1e-6);
        else
            Write_OLI_Line(stream,
                           "%sMoment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in der Nahtwurzel)\n"_cp,
                           LinePrefixText);
    }
    if (F_N > kTolerance) {
        Write_OLI_Line(stream, "%sF╬\\N,Ed╬r = "_cp, LinePrefixText);
        const bool moments = (std::fabs(r.mp_ed) > kTolerance && !one_sided) || std::fabs(r.ms_ed) > kTolerance;
        if (!moments) {
            Write_OLI_Line(stream, "N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, F_N);
        } else {
            std::string terms;
            auto add = [&terms](const std::string& term) { terms += (terms.empty() ? "" : " + ") + term; };
            if (std::fabs(r.n_ed) > kTolerance) add(single_side && !one_sided ? "N╬\\Ed╬r/2"_cp : "N╬\\Ed╬r"_cp);
            if (std::fabs(r.mp_ed) > kTolerance) {
                if (Full_Butt(r.weld))
                    add(Format("M╬\\%s,Ed╬r%s6/t╬\\2╬r"_cp, "p", MultiplyDotText));
                else if (!single_side)
                    add(Format("M╬\\%s,Ed╬r/t╬\\2╬r"_cp, "p"));
                else if (!one_sided)
                    terms += Format(" %s M╬\\%s,Ed╬r/t╬\\2╬r"_cp, r.side == 1 ? "+" : "−"_cp, "p");
            }
            if (std::fabs(r.ms_ed) > kTolerance) add(Format("M╬\\%s,Ed╬r%s6/l╬\\eff╬r"_cp, "s", MultiplyDotText));
            Write_OLI_Line(stream, "(%s) / l╬\\eff╬r = %.2lf kN/m\n"_cp, terms.c_str(), F_N);
        }
    }
    Write_Shear_Lines(F_Vs, F_Vp, stream);
}

}  // namespace

int Calc_Weld_Area_Forces(WeldCheckRecord* record, FILE* stream, int level) {
    if (record == nullptr) return 1;
    WeldCheckRecord& r = *record;
    const WeldRecord& w = r.weld;
    if (r.l_eff < kTolerance) {
        if (stream != nullptr) {
            if (level >= 2) Write_OLI_Line(stream, kForcesHeader, LinePrefixText);
            Write_OLI_Line(stream, "%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n"_cp, LinePrefixText,
                           Get_Verdict_Failed_Marks());
        }
        r.f_sigma_s = r.f_tau_s = r.f_tau_p = 0.0;
        return 1;
    }
    // The throat plane of a fillet weld halves the opening angle; a butt weld's lies across it.
    double alpha = w.opening_angle * kDegreesToRadians;
    if (w.weld_type != WELD_BUTT) alpha /= 2.0;

    const SeamLoads s = Seam_Share(r, stream, level);
    const double R = 1.0 / r.l_eff;
    const double F_N = (s.v * R + s.m) * R;  // N/mm: N / l + 6 M / l²
    const double F_Vs = s.t * R;
    const double F_Vp = s.u * R * 1000.0;    // already N/m
    if (stream != nullptr && level >= 2) Write_Root_Forces(r, s, F_N, F_Vs, F_Vp, stream);

    const bool hole = Hole_Weld(w);
    double sin_a = std::sin(alpha), cos_a = std::cos(alpha);
    if (w.opening_angle < 0.1) {  // butt joint in line: the throat plane is the joint itself
        alpha = 90.0 * kDegreesToRadians;
        sin_a = 1.0, cos_a = 6.123233995736766e-17;
    }
    // EN 1993-1-8 4.12(1): a one-sided fillet weld should not carry a moment about its axis that
    // puts its root in tension.  Where the loading does, the moment bends the throat section
    // l_eff x a (W = l_eff a² / 6): sigma_b = 6 dM / (l_eff a²) normal to the throat, at the root
    // in tension, on top of the throat stresses of the forces; as a force per unit length
    // F(sigma_b) = sigma_b a = 6 dM / (l_eff a).
    double F_b = 0.0;
    if (s.delta_m > kTolerance && w.throat >= kTolerance) F_b = 6.0 * s.delta_m * R / w.throat;  // N/mm
    if (F_b > 0.0 && stream != nullptr && level >= 1) {
        Write_OLI_Line(stream, "%seinseitige Naht mit Zug in der Nahtwurzel (EN 1993-1-8 4.12(1)): Biegung des Nahtquerschnitts\n"_cp,
                       LinePrefixText);
        Write_OLI_Line(stream, "%s╠╬\\b╬r = úM╬\\p,Ed╬r / W = 6%súM╬\\p,Ed╬r / (l╬\\eff╬r%sa²) = %.1lf N/mm²,  "_cp
                               "F╬\\Ed╬r(╠╬\\b╬r) = ╠╬\\b╬r%sa = %.2lf kN/m\n"_cp,
                       LinePrefixText, MultiplyDotText, MultiplyDotText, F_b / w.throat, MultiplyDotText, F_b);
    }

    // A shear force across the weld turns onto the throat of a seam with one sign on one side of
    // plate 2 and the other sign on the other side (the throat planes are mirror images): one
    // seam gets sigma_perp = F_V cos + F_N sin, the other F_N sin - F_V cos with tau_perp =
    // F_N cos + F_V sin.  Its direction is not kept, so the worse seam is verified.
    bool reversed = false;
    if (hole) {
        r.f_sigma_s = 0.0;
        r.f_tau_s = F_Vs * 1000.0;
    } else {
        r.f_sigma_s = (F_Vs * cos_a + F_N * sin_a + F_b) * 1000.0;
        r.f_tau_s = (F_N * cos_a - F_Vs * sin_a) * 1000.0;
        if (F_Vs > kTolerance && !Full_Butt(w)) {
            const double sigma_other = (F_N * sin_a - F_Vs * cos_a + F_b) * 1000.0, tau_other = (F_N * cos_a + F_Vs * sin_a) * 1000.0;
            if (Seam_Severity(r, sigma_other, tau_other, F_Vp) > Seam_Severity(r, r.f_sigma_s, r.f_tau_s, F_Vp) + kTolerance) {
                r.f_sigma_s = sigma_other, r.f_tau_s = tau_other;
                reversed = true;
            }
        }
    }
    r.f_tau_p = F_Vp;
    if (stream == nullptr) return 0;

    auto tau_p_line = [&](const char* index, double value) {
        if (std::fabs(value) < kTolerance)
            Write_OLI_Line(stream, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n"_cp, LinePrefixText, index);
        else
            Write_OLI_Line(stream, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n"_cp, LinePrefixText, index, index,
                           value * 0.001);
    };
    if (level >= 2 && hole) {
        Write_OLI_Line(stream, kForcesHeader, LinePrefixText);
        tau_p_line("p", r.f_tau_p);
        tau_p_line("s", r.f_tau_s);
    } else if (level >= 2) {
        Write_OLI_Line(stream, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = %.2lf°):\n"_cp,
                       LinePrefixText, alpha * kRadiansToDegrees);
        if (reversed)
            Write_OLI_Line(stream, "%sungünstigere Naht: V╬\\s,Ed╬r wirkt auf ihre Nahtfläche mit umgekehrtem Vorzeichen\n"_cp,
                           LinePrefixText);
        if (std::fabs(r.f_sigma_s) < kTolerance) {
            Write_OLI_Line(stream, "%sF╬\\Ed╬r(╠╬\\%s╬r) = 0\n"_cp, LinePrefixText, "s");
        } else {
            Write_OLI_Line(stream, "%sF╬\\Ed╬r(╠╬\\%s╬r) = F╬\\N,Ed╬r%ssin(║)"_cp, LinePrefixText, "s", MultiplyDotText);
            if (std::fabs(F_Vs) > kTolerance)
                Write_OLI_Line(stream, " %s F╬\\V%s,Ed╬r%scos(║)"_cp, reversed ? "−"_cp : "+", "s", MultiplyDotText);
            if (F_b > 0.0) Write_OLI_Line(stream, " + F╬\\Ed╬r(╠╬\\b╬r)"_cp);
            Write_OLI_Line(stream, " = %.2lf kN/m\n", r.f_sigma_s * 0.001);
        }
        if (std::fabs(r.f_tau_s) < kTolerance) {
            Write_OLI_Line(stream, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n"_cp, LinePrefixText, "s");
        } else {
            Write_OLI_Line(stream, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\N,Ed╬r%scos(║)"_cp, LinePrefixText, "s", MultiplyDotText);
            if (std::fabs(F_Vs) > kTolerance)
                Write_OLI_Line(stream, " %s F╬\\V%s,Ed╬r%ssin(║)"_cp, reversed ? "+" : "−"_cp, "s", MultiplyDotText);
            Write_OLI_Line(stream, " = %.2lf kN/m\n", r.f_tau_s * 0.001);
        }
        tau_p_line("p", r.f_tau_p);
    } else if (level == 1 && (std::fabs(r.f_sigma_s) > kTolerance || std::fabs(r.f_tau_s) > kTolerance ||
                              std::fabs(r.f_tau_p) > kTolerance)) {
        std::vector<std::string> items;
        auto item = [&](const char* format, const char* index, double value) {
            if (std::fabs(value) > kTolerance) items.push_back(Format(format, index, value * 0.001));
        };
        const char* sigma = "F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/m"_cp;
        const char* tau = "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m"_cp;
        if (hole) {
            item(tau, "p", r.f_tau_p);
            item(tau, "s", r.f_tau_s);
        } else {
            item(sigma, "s", r.f_sigma_s);
            item(tau, "s", r.f_tau_s);
            item(tau, "p", r.f_tau_p);
        }
        Write_OLI_Line(stream, "%sKräfte auf der wirksamen Nahtfläche: %s\n"_cp, LinePrefixText,
                       Join(items, ", ", 0, false).c_str());
    }
    return 0;
}

int Calc_Weld_Area_Stresses(WeldCheckRecord* record, FILE* stream, int level) {
    if (record == nullptr) return 1;
    WeldCheckRecord& r = *record;
    if (r.input_mode == WELD_INPUT_FORCES) {
        int result = Calc_Weld_Area_Forces(record, stream, level);
        if (result != 0) {
            r.sigma_s = r.tau_s = r.tau_p = 0.0;
            return result;
        }
    }
    const double fs = std::fabs(r.f_sigma_s) * 0.001, fts = std::fabs(r.f_tau_s) * 0.001,
                 ftp = std::fabs(r.f_tau_p) * 0.001;
    const double a = r.weld.throat;
    if (a < kTolerance && (fs > kTolerance || fts > kTolerance || ftp > kTolerance)) {
        if (stream != nullptr) {
            if (level >= 2) Write_OLI_Line(stream, kStressesHeader, LinePrefixText);
            Write_OLI_Line(stream, "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n"_cp, LinePrefixText,
                           Get_Verdict_Failed_Marks());
        }
        r.sigma_s = r.tau_s = r.tau_p = 0.0;
        return 1;
    }
    if (r.input_mode != WELD_INPUT_FORCES && stream != nullptr && level >= 2) {
        std::vector<std::string> items;
        if (std::fabs(r.f_sigma_s) > 10.0)
            items.push_back(Format("F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/m"_cp, "s", r.f_sigma_s * 0.001));
        if (std::fabs(r.f_tau_s) > 10.0)
            items.push_back(Format("F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m"_cp, "s", r.f_tau_s * 0.001));
        if (std::fabs(r.f_tau_p) > 10.0)
            items.push_back(Format("F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m"_cp, "p", r.f_tau_p * 0.001));
        if (!items.empty())
            Write_OLI_Line(stream, "%sbezogene Nahtkräfte: %s\n"_cp, LinePrefixText, Join(items, ", ", 3, true).c_str());
    }
    // Each stress keeps the sign of its force (a compressive sigma_perp stays negative); the
    // checks take squares and |sigma_perp| (EN 1993-1-8 4.5.3.2(6)), so the sign changes no result.
    const bool carries = a >= kTolerance;
    r.sigma_s = carries && !Hole_Weld(r.weld) ? std::copysign(fs / a, r.f_sigma_s) : 0.0;
    r.tau_s = carries ? std::copysign(fts / a, r.f_tau_s) : 0.0;
    r.tau_p = carries ? std::copysign(ftp / a, r.f_tau_p) : 0.0;
    if (stream == nullptr) return 0;
    if (level >= 2) {
        Write_OLI_Line(stream, kStressesHeader, LinePrefixText);
        Write_OLI_Line(stream, "%s", LinePrefixText);
        if (std::fabs(r.sigma_s) < kTolerance)
            Write_OLI_Line(stream, "╠╬\\%s╬r = 0,"_cp, "s");
        else
            Write_OLI_Line(stream, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.1lf N/mm²,"_cp, "s", "s", r.sigma_s);
        if (std::fabs(r.tau_s) < kTolerance)
            Write_OLI_Line(stream, " Í╬\\%s╬r = 0,"_cp, "s");
        else
            Write_OLI_Line(stream, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²,"_cp, "s", "s", r.tau_s);
        if (std::fabs(r.tau_p) < kTolerance)
            Write_OLI_Line(stream, " Í╬\\%s╬r = 0\n"_cp, "p");
        else
            Write_OLI_Line(stream, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²\n"_cp, "p", "p", r.tau_p);
    } else if (level == 1 && (std::fabs(r.sigma_s) > kTolerance || std::fabs(r.tau_s) > kTolerance ||
                              std::fabs(r.tau_p) > kTolerance)) {
        std::vector<std::string> items;
        if (std::fabs(r.sigma_s) > kTolerance) items.push_back(Format("╠╬\\%s╬r = %.1lf N/mm²"_cp, "s", r.sigma_s));
        if (std::fabs(r.tau_s) > kTolerance) items.push_back(Format("Í╬\\%s╬r = %.1lf N/mm²"_cp, "s", r.tau_s));
        if (std::fabs(r.tau_p) > kTolerance) items.push_back(Format("Í╬\\%s╬r = %.1lf N/mm²"_cp, "p", r.tau_p));
        Write_OLI_Line(stream, "%sSpannungen auf der wirksamen Nahtfläche:  %s\n"_cp, LinePrefixText,
                       Join(items, ", ", 0, false).c_str());
    }
    return 0;
}

int Calc_Weld_Resultant_Force(WeldCheckRecord* record, FILE* stream, int level) {
    if (record == nullptr) return 1;
    WeldCheckRecord& r = *record;
    const double a = r.weld.throat;
    auto fail = [&](const char* text) {
        if (stream != nullptr) {
            if (level >= 2) Write_OLI_Line(stream, kResultantHeader, LinePrefixText);
            Write_OLI_Line(stream, "%swirksame Nahtdicke = 0  ê  %s %s\n"_cp, LinePrefixText, text,
                           Get_Verdict_Failed_Marks());
        }
        r.f_w_ed = 0.0;
        return 1;
    };
    if (r.input_mode == WELD_INPUT_FORCES) {
        int result = Calc_Weld_Area_Forces(record, stream, level);
        if (result != 0) {
            r.f_w_ed = 0.0;
            return result;
        }
        const bool hole = Hole_Weld(r.weld);
        const double F = std::sqrt(r.f_tau_p * r.f_tau_p + (hole ? 0.0 : r.f_sigma_s * r.f_sigma_s) +
                                   r.f_tau_s * r.f_tau_s) * 0.001;  // N/mm
        if (stream != nullptr && level >= 1) {
            if (level >= 2)
                Write_OLI_Line(stream, kResultantHeader, LinePrefixText);
            Write_OLI_Line(stream, "%s", LinePrefixText);
            if (level == 1) Write_OLI_Line(stream, "resultierende Nahtkraft: ");
            if (hole)
                Write_OLI_Line(stream, "F╬\\w,Ed╬r = √(F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)"_cp, "s", "p");
            else
                Write_OLI_Line(stream, "F╬\\w,Ed╬r = √(F╬\\Ed╬r(╠╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)"_cp,
                               "s", "s", "p");
            Write_OLI_Line(stream, " = %.2lf kN/m\n", F);
        }
        if (a < kTolerance && F > kTolerance) return fail("Kraft nicht ermittelbar");
        r.sigma_w_ed = a >= kTolerance ? F / a : 0.0;
        r.f_w_ed = r.f_w_ed_input = F * 1000.0;
        return 0;
    }
    if (r.input_mode == WELD_INPUT_FORCES_PER_LENGTH) {
        if (a < kTolerance && r.f_w_ed_input > kTolerance) return fail("Kraft nicht wirksam");
        r.f_w_ed = r.f_w_ed_input;
        if (stream != nullptr && level >= 1 && r.weld.weld_length > 0.1) {
            Write_OLI_Line(stream, "%s", LinePrefixText);
            Write_OLI_Line(stream, level == 1 ? "Nahtkraft "
                                              : "Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft "_cp);
            Write_OLI_Line(stream, "F╬\\w,Ed╬r = %.2lf kN/m\n"_cp, r.f_w_ed * 0.001);
        }
        r.sigma_w_ed = a >= kTolerance ? r.f_w_ed * 0.001 / a : 0.0;
        return 0;
    }
    if (r.input_mode == WELD_INPUT_STRESSES) {
        if (a < kTolerance && r.sigma_w_ed > kTolerance) return fail("Kraft nicht ermittelbar");
        r.f_w_ed = r.f_w_ed_input = r.sigma_w_ed * a * 1000.0;
        if (stream != nullptr && level >= 1) {
            if (level == 1) {
                Write_OLI_Line(stream, "%sresultierende Nahtkraft ", LinePrefixText);
            } else {
                Write_OLI_Line(stream, kResultantHeader, LinePrefixText);
                Write_OLI_Line(stream, "%s", LinePrefixText);
            }
            Write_OLI_Line(stream, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa"_cp, MultiplyDotText);
            Write_OLI_Line(stream, " = %.2lf kN/m\n", r.f_w_ed * 0.001);
        }
    }
    return 0;
}
