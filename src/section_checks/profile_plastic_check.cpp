// The plastic cross-section check of profiles after EN 1993-1-1 6.2: preconditions, resistances,
// torsion, shear and its reduction factors (the first half), axial force, bending and their
// interaction (the second half).  All values in N and mm; printed in kN, kNm, cm², cm³.
#include "section_checks/profile_plastic_check.h"

#include <cmath>
#include <cstdarg>
#include <string>

#include "platform/platform.h"
#include "section_checks/profile_check_internal.h"

namespace {

const char* const kClause = "6.2";
constexpr double kForce = 10, kMoment = 100;  // "present" above these (N, N·mm)

enum Kind { I_TYPE, RHS, CHS, FLAT };

// The working values of one run.
struct Run {
    ProfileRecord* p;
    Kind kind;
    FILE* s;       // null: nothing printed
    int level;
    double gamma_M, f_y;
    const char* gamma_index;  // "0" or ",fi"
    ProfileForces f;
    double N_Rd, M_y_Rd, M_z_Rd, V_y_Rd, V_z_Rd;
    double tau_Rd, tau_t = 0, U_t = 0, W_t = 0;
    double rho_y = 0, rho_z = 0;
    double A_V;
    std::string l_N = "pl,", l_My = "pl,", l_Mz = "pl,", l_Vy = "pl,", l_Vz = "pl,";
    const char* area_label = "";
    double U_res = 0;
    bool ended = false;

    bool present_N() const { return std::fabs(f.N) > kForce; }
    bool present_My() const { return std::fabs(f.M_y) > kMoment; }
    bool present_Mz() const { return std::fabs(f.M_z) > kMoment; }
    bool present_Vy() const { return std::fabs(f.V_y) > kForce; }
    bool present_Vz() const { return std::fabs(f.V_z) > kForce; }
    bool present_T() const { return std::fabs(f.T_t) > kMoment; }
    bool print(int at_level) const { return s != nullptr && level >= at_level; }
    void line(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    // A partial check: raises U_res and ends the run above 1.
    void take(double U) {
        U_res = std::fmax(U_res, U);
        if (U > 1) ended = true;
    }
};

void Run::line(const char* format, ...) const {
    if (s == nullptr) return;
    char text[1000];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Write_OLI_Line(s, "%s", text);
}

const char* Dot() { return MultiplyDotText; }

// " = 0.812  <  1  ok" and a line end.
void Verdict_Line(const Run& r, double U) {
    r.line(" = %.3lf  %s  1  %s╬r\n"_cp, U, Relation_To_One(U), Verdict_Of(U));
}

// The ratio of an action to its resistance; 1000 when the resistance is not above 0.001.
double Ratio(double action, double resistance) {
    return resistance > 0.001 ? std::fabs(action) / resistance : 1000.0;
}

// ---- First half: preconditions, resistances, torsion and shear ----

void Header(const Run& r) {
    const ProfileForces& f = r.f;
    r.line("%s", LinePrefixText);
    r.line("plastischer Spannungsnachweis");
    r.line(" für  "_cp);
    const bool chs = r.kind == CHS;
    const ForceListEntry entries[] = {
        {f.N * 1e-3, "%sN╬\\Ed╬r = %.2lf kN"_cp, nullptr},
        {f.M_y * 1e-6, chs ? "%sM╬\\Ed╬r = %.2lf kNm"_cp : "%sM╬\\%s,Ed╬r = %.2lf kNm"_cp, chs ? nullptr : "y"},
        {f.V_z * 1e-3, chs ? "%sV╬\\Ed╬r = %.2lf kN"_cp : "%sV╬\\%s,Ed╬r = %.2lf kN"_cp, chs ? nullptr : "z"},
        {f.M_z * 1e-6, "%sM╬\\%s,Ed╬r = %.2lf kNm"_cp, "z"},
        {f.V_y * 1e-3, "%sV╬\\%s,Ed╬r = %.2lf kN"_cp, "y"},
        {f.T_t * 1e-6, "%sT╬\\t,Ed╬r = %.2lf kNm"_cp, nullptr},
        {f.M_w * 1e-6, "%sM╬\\ð,Ed╬r = %.2lf kNm"_cp, nullptr},
        {f.B * 1e-9, "%sB╬\\Ed╬r = %.2lf kNm²"_cp, nullptr},
    };
    Write_Force_List(r.s, entries, 8, 0.0, "\n%s  ", "");
}

void Print_Resistances(const Run& r, bool all) {
    r.line("%s", LinePrefixText);
    r.line("plastische Kenngrößen: "_cp);
    int count = 0;
    const auto entry = [&](bool wanted, const char* format, double value, bool shear) {
        if (!wanted) return;
        const char* sep = count == 0 ? "" : ", ";
        if (count == 2) r.line("\n%s  ", LinePrefixText), sep = "";
        if (shear)
            r.line(format, sep, Dot(), Dot(), r.gamma_index, value);
        else
            r.line(format, sep, Dot(), r.gamma_index, value);
        ++count;
    };
    entry(all || r.present_N(), "%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN"_cp, r.N_Rd * 1e-3, false);
    if (r.kind == CHS) {
        entry(all || r.present_My(), "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, r.M_y_Rd * 1e-6, false);
        entry(all || r.present_Vz(), "%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(√3%s└╬\\M%s╬r) = %.2lf kN"_cp, r.V_z_Rd * 1e-3, true);
    } else {
        entry(all || r.present_My(), "%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, r.M_y_Rd * 1e-6, false);
        entry(all || r.present_Vz(), "%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(√3%s└╬\\M%s╬r) = %.2lf kN"_cp, r.V_z_Rd * 1e-3, true);
        entry(all || r.present_Mz(), "%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, r.M_z_Rd * 1e-6, false);
        entry(all || r.present_Vy(), "%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(√3%s└╬\\M%s╬r) = %.2lf kN"_cp, r.V_y_Rd * 1e-3, true);
    }
    r.line("\n");
}

// The torsion modulus of the section type (mm³).
double Torsion_Modulus(const ProfileRecord& p, Kind kind) {
    switch (kind) {
    case CHS: {
        const double r_m = (p.h - p.t_w) / 2;
        return 2 * M_PI * r_m * r_m * p.t_w;
    }
    case RHS: {
        const double h_m = p.h - p.t_fo, b_m = p.b_fo - p.t_w;
        double A_m = h_m * b_m;
        if (p.rolled) {
            double fillet = 0, second = 0;
            Get_Profile_Junction_Fillets(&p, &fillet, nullptr, &second, nullptr);
            const double r = (fillet + second) / 2;
            A_m -= (4 - M_PI) * r * r;
        }
        return 2 * std::fmin(p.t_fo, p.t_w) * A_m;
    }
    // The open section's largest St. Venant shear stress M_x t/I_T lies in its thickest plate; a
    // sloped flange (IPN) is thickest at the web's face, thicker than the tabulated mean t_f.
    case I_TYPE:
        return p.I_T / std::fmax(std::fmax(Get_Flange_Thickness_At(&p, 1, 0.0), Get_Flange_Thickness_At(&p, 0, 0.0)), p.t_w);
    case FLAT: {
        double W = 0;
        Calc_Rectangle_Torsion_Values(p.t_w, p.h, &W);
        return W;
    }
    }
    return 0;
}

void Torsion(Run& r) {
    const ProfileRecord& p = *r.p;
    if (r.print(1)) r.line("%s╬_Torsion\n"_cp, LinePrefixText);
    r.W_t = Torsion_Modulus(p, r.kind);
    if (r.W_t > 0.001) {
        r.tau_t = std::fabs(r.f.T_t) / r.W_t;
        if (std::fabs(r.tau_t - r.tau_Rd) < 0.01)
            r.tau_t = r.tau_Rd, r.U_t = 1;
        else
            r.U_t = Round_Utilisation(r.tau_t / r.tau_Rd);
    } else if (std::fabs(r.tau_Rd) < 0.01) {
        r.U_t = 1;
    } else {
        r.tau_t = 0, r.U_t = 0;
    }
    r.U_res = std::fmax(r.U_res, r.U_t);
    if (r.print(1)) {
        r.line(r.kind == CHS ? "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"_cp
                             : "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²"_cp,
               LinePrefixText, r.tau_t);
        if (r.print(2)) r.line(r.kind == CHS ? ",  W╬\\t╬r = %.2lf cm·"_cp : ",  min W╬\\t╬r = %.2lf cm·"_cp, r.W_t * 1e-3);
        r.line("\n");
    }
    if (r.U_t > 0.001 && r.s) {
        r.line("%s", LinePrefixText);
        if (r.print(1)) r.line("Nachweis: ");
        r.line("Í╬\\t,Ed╬r/Í╬\\Rd╬r"_cp);
        Verdict_Line(r, r.U_t);
    }
    if (r.U_t > 1) r.ended = true;
}

// √(1 − ratio) when the ratio is at most 1, else 0.
double Root_Factor(double ratio) { return ratio <= 1 ? std::sqrt(1 - ratio) : 0.0; }

// At level 2 the torsional shear stress of a reduction (the I-type's own form), then the
// continuation of the line.
void Reduction_Stress(const Run& r, const char* i_type_format, double tau, double W) {
    if (!r.print(2)) return;
    r.line(r.kind == I_TYPE ? i_type_format : "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²,  W╬\\t╬r = %.2lf cm·"_cp,
           LinePrefixText, tau, W * 1e-3);
    r.line("\n%s  ", LinePrefixText);
}

void Shear_With_Torsion(Run& r) {
    const ProfileRecord& p = *r.p;
    if (r.print(1)) r.line("%s╬_Querkraft und Torsion\n"_cp, LinePrefixText);
    const bool family9 = r.kind == RHS || r.kind == CHS;
    if (r.present_Vz()) {
        double f_T, tau = r.tau_t, W = r.W_t;
        if (family9) {
            f_T = std::fmax(1 - r.U_t, 0.0);
        } else if (r.kind == FLAT) {
            f_T = Root_Factor(r.U_t);
        } else {
            W = p.I_T / p.t_w;
            tau = W > 0.001 ? std::fabs(r.f.T_t) / W : 0.0;
            f_T = Root_Factor(tau / (1.25 * r.tau_Rd));
        }
        const double V_pl = r.V_z_Rd;
        r.V_z_Rd = std::fmax(f_T, 0.0) * V_pl;
        r.l_Vz += "T,";
        if (r.print(1)) {
            r.line(r.kind == CHS ? "%sAbminderung:  " : "%sAbminderung V╬\\z╬r:  "_cp, LinePrefixText);
            Reduction_Stress(r, "%sÍ╬\\t,z,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,z╬r = %.2lf N/mm²,  W╬\\t,z╬r = %.2lf cm·"_cp, tau, W);
            if (r.kind == CHS) {
                r.line("f╬\\T╬r = 1 − Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp, f_T);
            } else if (r.kind == RHS) {
                r.line("f╬\\T,z╬r = 1 − Í╬\\t,z,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp, f_T);
            } else {
                r.line("f╬\\T,z╬r = "_cp);
                if (f_T < 1)
                    r.line("√(1 − Í╬\\t,z,Ed╬r/%s)"_cp,
                           r.kind == I_TYPE ? Format_To_Static_Buffer("(1.25%sÍ╬\\Rd╬r)"_cp, Dot()) : "Í╬\\Rd╬r"_cp);
                r.line(" = %.3lf", f_T);
            }
            r.line("  ê  "_cp);
            if (r.kind == CHS)
                r.line("V╬\\%sRd╬r = V╬\\pl,Rd╬r%sf╬\\T╬r = %.2lf kN\n"_cp, r.l_Vz.c_str(), Dot(), r.V_z_Rd * 1e-3);
            else
                r.line("V╬\\%sz,Rd╬r = V╬\\pl,z,Rd╬r%sf╬\\T,z╬r = %.2lf kN\n"_cp, r.l_Vz.c_str(), Dot(), r.V_z_Rd * 1e-3);
        }
    }
    if (r.present_Vy() && r.kind != CHS) {
        double f_T, tau = r.tau_t, W = r.W_t;
        if (r.kind == RHS) {
            f_T = std::fmax(1 - r.tau_t / r.tau_Rd, 0.0);
        } else if (r.kind == FLAT) {
            f_T = Root_Factor(r.tau_t / r.tau_Rd);
        } else {
            // In the flanges, thickest (a sloped flange) at the web's face.
            W = p.I_T / std::fmax(Get_Flange_Thickness_At(&p, 1, 0.0), Get_Flange_Thickness_At(&p, 0, 0.0));
            tau = W > 0.001 ? std::fabs(r.f.T_t) / W : 0.0;
            f_T = Root_Factor(tau / r.tau_Rd);
        }
        r.V_y_Rd *= f_T;
        r.l_Vy += "T,";
        if (r.print(1)) {
            r.line("%sAbminderung V╬\\y╬r:  "_cp, LinePrefixText);
            Reduction_Stress(r, "%sÍ╬\\t,y,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,y╬r = %.2lf N/mm²,  W╬\\t,y╬r = %.2lf cm·"_cp, tau, W);
            if (r.kind == RHS) {
                r.line("f╬\\T,y╬r = 1 − Í╬\\t,y,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp, f_T);
            } else {
                r.line("f╬\\T,y╬r = "_cp);
                if (f_T < 1) r.line("√(1 − Í╬\\t,y,Ed╬r/Í╬\\Rd╬r)"_cp);
                r.line(" = %.3lf", f_T);
            }
            r.line("  ê  "_cp);
            r.line("V╬\\%sy,Rd╬r = V╬\\pl,y,Rd╬r%sf╬\\T,y╬r = %.2lf kN\n"_cp, r.l_Vy.c_str(), Dot(), r.V_y_Rd * 1e-3);
        }
    }
}

void Shear_Check(Run& r) {
    if (r.print(1)) r.line("%s╬_Querkraft\n"_cp, LinePrefixText);
    double U = 0;
    const auto check = [&](double V, double V_Rd, const char* symbol, const std::string& label) {
        const double u = std::fmax(Round_Utilisation(Ratio(V, V_Rd)), 0.0);
        if (r.s) {
            r.line("%s", LinePrefixText);
            if (r.print(1)) r.line("Nachweis: ");
            r.line(symbol, label.c_str());
            Verdict_Line(r, u);
        }
        U = std::fmax(U, u);
    };
    if (r.kind == CHS) {
        if (r.present_Vz()) check(r.f.V_z, r.V_z_Rd, "V╬\\Ed╬r/V╬\\%sRd╬r"_cp, r.l_Vz);
    } else {
        if (r.present_Vz()) check(r.f.V_z, r.V_z_Rd, "|V╬\\z,Ed╬r|/V╬\\%sz,Rd╬r"_cp, r.l_Vz);
        if (r.present_Vy()) check(r.f.V_y, r.V_y_Rd, "|V╬\\y,Ed╬r|/V╬\\%sy,Rd╬r"_cp, r.l_Vy);
    }
    r.take(U);
}

void Torsion_Reduction(Run& r) {
    const double q = r.tau_t / r.tau_Rd;
    const double rho = 1 - std::sqrt(std::fmax(1 - q * q, 0.0));
    r.rho_y = r.rho_z = rho;
    if (!r.print(1)) return;
    r.line(r.kind == CHS ? "%sAbminderungsfaktor" : "%sAbminderungsfaktoren", LinePrefixText);
    r.line(r.kind == CHS ? ":  ╦ = "_cp : ":  ╦╬\\y╬r = ╦╬\\z╬r = "_cp);
    if (rho > 0.001)
        r.line("1 − √(1−(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²) = %.3lf"_cp, rho);
    else
        r.line("%.0lf  (keine Abminderung)", rho);
    if (rho > 1.001) r.line(" > 1  ê  ╦╬\\y╬r = ╦╬\\z╬r = 1"_cp);
    r.line("\n");
}

// ρ = (2 V_Ed / V_Rd − 1)² above half the resistance (EN 1993-1-1 6.2.8(3)), at most 1.
double Shear_Rho(double V, double V_Rd, double* raw) {
    *raw = 0;
    if (std::fabs(V) <= 0.5 * V_Rd + 0.001) return 0;
    if (0.5 * V_Rd < 0.001) return *raw = 1;
    *raw = std::pow(std::fabs(V) / (0.5 * V_Rd) - 1, 2);
    return std::fmin(*raw, 1.0);
}

void Shear_Reduction(Run& r) {
    double raw_z = 0, raw_y = 0;
    r.rho_z = Shear_Rho(r.f.V_z, r.V_z_Rd, &raw_z);
    if (r.kind != CHS) r.rho_y = Shear_Rho(r.f.V_y, r.V_y_Rd, &raw_y);
    if (!r.print(1)) return;
    if (r.kind == CHS) {
        r.line("%sAbminderungsfaktor für "_cp, LinePrefixText);
        r.line("%.1lf%sV╬\\%sRd╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN"_cp, 0.5, Dot(), r.l_Vz.c_str(), 0.5 * r.V_z_Rd * 1e-3,
               Get_Relation_Sign_LE(static_cast<float>(0.5 * r.V_z_Rd), static_cast<float>(std::fabs(r.f.V_z))),
               std::fabs(r.f.V_z) * 1e-3);
        if (r.rho_z > 0.001)
            r.line(":  ╦ = (V╬\\Ed╬r/(%.1lf%sV╬\\%sRd╬r) − 1)² = %.3lf"_cp, 0.5, Dot(), r.l_Vz.c_str(), r.rho_z);
        else
            r.line(":  ╦ = %.0lf  (keine Abminderung)"_cp, r.rho_z);
        if (raw_z > 1.001) r.line(" > 1  ê  ╦ = 1"_cp);
        r.line("\n");
        return;
    }
    r.line("%sAbminderungsfaktoren:\n", LinePrefixText);
    const auto direction = [&](const char* part, const char* half, const char* rho_text, const char* none,
                               const char* capped, double V, double V_Rd, const std::string& label, double rho, double raw) {
        r.line("%s", LinePrefixText);
        r.line("%s", part);
        r.line(half, 0.5, Dot(), label.c_str(), 0.5 * V_Rd * 1e-3,
               Get_Relation_Sign_LE(static_cast<float>(0.5 * V_Rd), static_cast<float>(std::fabs(V))), std::fabs(V) * 1e-3);
        if (rho > 0.001)
            r.line(rho_text, 0.5, Dot(), label.c_str(), rho);
        else
            r.line(none, rho);
        if (raw > 1.001) r.line("%s", capped);
        r.line("\n");
    };
    const bool i_type = r.kind == I_TYPE;
    if (r.present_Vz())
        direction(i_type ? "Steg:  " : "z-Ri:  ", "%.1lf%sV╬\\%sz,Rd╬r = %.2lf kN  %s  |V╬\\z,Ed╬r| = %.2lf kN"_cp,
                  ":  ╦╬\\z╬r = (|V╬\\z,Ed╬r|/(%.1lf%sV╬\\%sz,Rd╬r) − 1)² = %.3lf"_cp,
                  ":  ╦╬\\z╬r = %.0lf  (keine Abminderung)"_cp, " > 1  ê  ╦╬\\z╬r = 1"_cp, r.f.V_z, r.V_z_Rd, r.l_Vz,
                  r.rho_z, raw_z);
    if (r.present_Vy())
        direction(i_type ? "Flansche:  " : "y-Ri:  ", "%.1lf%sV╬\\%sy,Rd╬r = %.2lf kN  %s  |V╬\\y,Ed╬r| = %.2lf kN"_cp,
                  ":  ╦╬\\y╬r = (|V╬\\y,Ed╬r|/(%.1lf%sV╬\\%sy,Rd╬r) − 1)² = %.3lf"_cp,
                  ":  ╦╬\\y╬r = %.0lf  (keine Abminderung)"_cp, " > 1  ê  ╦╬\\y╬r = 1"_cp, r.f.V_y, r.V_y_Rd, r.l_Vy,
                  r.rho_y, raw_y);
}

// ---- Second half: axial force, bending and interaction ----

// Web and flange areas of the section type (mm²).
void Web_And_Flange_Areas(const Run& r, double* A_w, double* A_f) {
    const ProfileRecord& p = *r.p;
    switch (r.kind) {
    case I_TYPE:
        *A_f = p.t_fo * p.b_fo + p.t_fu * p.b_fu;
        *A_w = p.A - *A_f;
        return;
    case FLAT:
        if (p.h >= 5 * p.t_w)
            *A_w = p.A, *A_f = 0;
        else if (p.t_w >= 5 * p.h)
            *A_w = 0, *A_f = p.A;
        else
            *A_w = 0.2 * p.A * p.h / p.t_w, *A_f = p.A - *A_w;
        return;
    default:
        *A_w = p.A_vz;
        *A_f = p.A - p.A_vz;
        return;
    }
}

void Axial_With_Shear(Run& r) {
    const ProfileRecord& p = *r.p;
    if (r.print(1)) {
        r.line("%s╬_Normalkraft und Querkraft"_cp, LinePrefixText);
        if (r.present_T()) r.line("/Torsion");
        r.line("\n");
    }
    if (r.kind == CHS) {
        r.N_Rd = p.A * (1 - r.rho_z) * r.f_y / r.gamma_M;
        r.l_N += "V,";
        if (r.print(1))
            r.line("%sN╬\\%sRd╬r = A╬\\%s╬r%s(1−╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n"_cp, LinePrefixText, r.l_N.c_str(),
                   r.area_label, Dot(), Dot(), r.N_Rd * 1e-3);
    } else {
        double A_w, A_f;
        Web_And_Flange_Areas(r, &A_w, &A_f);
        const bool web = r.rho_z > 0.001, flange = r.rho_y > 0.001;
        const double dA_w = web ? r.rho_z * A_w : 0.0, dA_f = flange ? r.rho_y * A_f : 0.0;
        r.A_V = p.A - dA_w - dA_f;
        r.N_Rd = r.A_V * r.f_y / r.gamma_M;
        r.l_N += "V,";
        r.area_label = "red";
        const bool i_type = r.kind == I_TYPE;
        if (r.print(2) && web)
            r.line("%s%súA╬\\w╬r = ╦╬\\z╬r%sA╬\\w╬r = %.2lf cm²,  A╬\\w╬r = %.2lf cm²\n"_cp, LinePrefixText,
                   i_type ? "Steg:  " : "z-Ri:  ", Dot(), dA_w * 0.01, A_w * 0.01);
        if (r.print(2) && flange)
            r.line("%s%súA╬\\f╬r = ╦╬\\y╬r%sA╬\\f╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²\n"_cp, LinePrefixText,
                   i_type ? "Flansche:  " : "y-Ri:  ", Dot(), dA_f * 0.01, A_f * 0.01);
        if (r.print(1)) {
            r.line("%s  ê  N╬\\%sRd╬r = A╬\\%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, LinePrefixText, r.l_N.c_str(),
                   r.area_label, Dot(), r.N_Rd * 1e-3);
            if (r.print(2)) {
                r.line(",  A╬\\%s╬r = A"_cp, r.area_label);
                if (web) r.line(" − úA╬\\w╬r"_cp);
                if (flange) r.line(" − úA╬\\f╬r"_cp);
                r.line(" = %.2lf cm²\n"_cp, r.A_V * 0.01);
            } else {
                r.line("\n");
            }
        }
    }
    if (r.N_Rd <= 0.001) {
        r.U_res = -1;
        r.ended = true;
    }
}

void Axial_Check(Run& r) {
    const double U = Round_Utilisation(Ratio(r.f.N, r.N_Rd));
    if (r.print(1)) r.line("%s╬_Normalkraft\n"_cp, LinePrefixText);
    if (r.s) {
        r.line("%s", LinePrefixText);
        if (r.print(1)) r.line("Nachweis: ");
        r.line("|N╬\\Ed╬r|/N╬\\%sRd╬r"_cp, r.l_N.c_str());
        Verdict_Line(r, U);
    }
    r.take(U);
}

void Bending_With_Shear(Run& r) {
    const ProfileRecord& p = *r.p;
    const auto f_yd = [&](double W) { return W * r.f_y / r.gamma_M; };
    if (r.print(1)) {
        r.line("%s╬_Biegung und Querkraft"_cp, LinePrefixText);
        if (r.present_T()) r.line("/Torsion");
        r.line("\n");
    }
    if (r.kind == CHS) {
        r.M_y_Rd = f_yd(p.W_pl_y * (1 - r.rho_z));
        r.l_My += "V,";
        if (r.print(1))
            r.line("%sM╬\\%sRd╬r = W╬\\pl╬r%s(1−╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp, LinePrefixText, r.l_My.c_str(),
                   Dot(), Dot(), r.M_y_Rd * 1e-6);
        return;
    }
    const bool i_type = r.kind == I_TYPE;
    if (r.present_My() && r.rho_z > 0.001) {
        double W_V;
        if (r.kind == FLAT) {
            W_V = (1 - r.rho_z) * p.W_pl_y;
            if (r.print(1)) r.line("%sz-Ri:  W╬\\V,y╬r = (1−╦╬\\z╬r)%sW╬\\pl,y╬r = %.2lf cm·\n"_cp, LinePrefixText, Dot(), W_V * 1e-3);
        } else {
            const double W_f = p.b_fu * p.t_fu * (p.h - p.z_s - p.t_fu / 2) + p.b_fo * p.t_fo * (p.z_s - p.t_fo / 2);
            const double W_w = p.W_pl_y - W_f;
            W_V = p.W_pl_y - r.rho_z * W_w;
            if (r.print(1))
                r.line("%s%sW╬\\V,y╬r = W╬\\pl,y╬r − ╦╬\\z╬r%sW╬\\pl,w╬r = %.2lf cm·,  W╬\\pl,w╬r = W╬\\pl,y╬r−W╬\\pl,y,f╬r = %.2lf cm·,  W╬\\pl,y,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = %.2lf cm·\n"_cp,
                       LinePrefixText, i_type ? "Steg:  " : "z-Ri:  ", Dot(), W_V * 1e-3, W_w * 1e-3, Dot(), Dot(), Dot(),
                       W_f * 1e-3);
        }
        r.M_y_Rd = f_yd(W_V);
        r.l_My += "V,";
        if (r.print(1))
            r.line("%s  ê  M╬\\%sy,Rd╬r = W╬\\V,y╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp, LinePrefixText, r.l_My.c_str(), Dot(),
                   r.M_y_Rd * 1e-6);
    }
    if (r.present_Mz() && r.rho_y > 0.001) {
        double W_V;
        if (r.kind == FLAT) {
            W_V = (1 - r.rho_y) * p.W_pl_z;
            if (r.print(1)) r.line("%sy-Ri:  W╬\\V,z╬r = (1−╦╬\\y╬r)%sW╬\\pl,z╬r = %.2lf cm·\n"_cp, LinePrefixText, Dot(), W_V * 1e-3);
        } else {
            const double W_f = (p.b_fo * p.b_fo * p.t_fo + p.b_fu * p.b_fu * p.t_fu) / 4;
            W_V = p.W_pl_z - r.rho_y * W_f;
            if (r.print(1))
                r.line("%s%sW╬\\V,z╬r = W╬\\pl,z╬r − ╦╬\\y╬r%sW╬\\pl,z,f╬r = %.2lf cm·,  W╬\\pl,z,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = %.2lf cm·\n"_cp,
                       LinePrefixText, i_type ? "Flansche:  " : "y-Ri:  ", Dot(), W_V * 1e-3, Dot(), Dot(), Dot(), W_f * 1e-3);
        }
        r.M_z_Rd = f_yd(W_V);
        r.l_Mz += "V,";
        if (r.print(1))
            r.line("%s  ê  M╬\\%sz,Rd╬r = W╬\\V,z╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp, LinePrefixText, r.l_Mz.c_str(), Dot(),
                   r.M_z_Rd * 1e-6);
    }
}

// (1 − n)/(1 − 0.5 a) of EN 1993-1-1 6.2.9.1(5): 0 when negative, no reduction from 1 on.
double Linear_Factor(double n, double a, double* raw) {
    *raw = (1 - n) / (1 - 0.5 * a);
    return *raw < 0 ? 0.0 : *raw >= 1 ? 1.0 : *raw;
}

void Bending_With_Axial(Run& r) {
    const ProfileRecord& p = *r.p;
    if (r.print(1)) r.line("%s╬_Biegung und Normalkraft\n"_cp, LinePrefixText);
    const double n = Ratio(r.f.N, r.N_Rd);
    const double h_w = p.h - p.t_fo - p.t_fu;
    const double f = r.f_y / r.gamma_M;
    const double A_V = r.A_V;
    double f_y = 1, f_z = 1, raw_y = 1, raw_z = 1;
    double a_y = 0, a_z = 0, A_f_red = 0, A_w_red_y = 0, A_w_red_z = 0, N_lim_y = 0, N_lim_z = 0;
    bool reduced_y = true, reduced_z = true;
    const auto share = [&](double part) { return A_V > 0 ? std::fmin((A_V - part) / A_V, 0.5) : 0.0; };
    switch (r.kind) {
    case FLAT:
        raw_y = raw_z = 1 - n * n;
        f_y = f_z = n * n > 1 ? 0.0 : raw_y;
        break;
    case CHS:
        raw_y = 1 - std::pow(n, 1.7);
        f_y = std::pow(n, 1.7) > 1 ? 0.0 : raw_y;
        break;
    case I_TYPE:
        A_w_red_y = p.t_w * h_w * (1 - r.rho_z);
        A_f_red = (1 - r.rho_y) * (p.t_fo * p.b_fo + p.t_fu * p.b_fu);
        a_y = share(A_f_red);
        N_lim_y = std::fmin(0.25 * r.N_Rd, 0.5 * A_w_red_y * f);
        reduced_y = std::fabs(r.f.N) > N_lim_y + 0.001;
        if (reduced_y) f_y = Linear_Factor(n, a_y, &raw_y);
        A_w_red_z = p.t_w * h_w * (1 - r.rho_y);
        N_lim_z = A_w_red_z * f;
        a_z = a_y;
        reduced_z = std::fabs(r.f.N) > N_lim_z + 0.001 && n > a_z + 0.001;
        if (reduced_z) {
            const double q = std::pow((n - a_z) / (1 - a_z), 2);
            raw_z = 1 - q;
            f_z = q > 1 ? 0.0 : raw_z;
        }
        break;
    case RHS:
        A_f_red = (1 - r.rho_y) * (p.t_fo * p.b_fo + p.t_fu * p.b_fu);
        a_y = share(A_f_red);
        f_y = Linear_Factor(n, a_y, &raw_y);
        A_w_red_z = 2 * p.t_w * (1 - r.rho_z) * h_w;
        a_z = share(A_w_red_z);
        f_z = Linear_Factor(n, a_z, &raw_z);
        break;
    }
    const auto resistance_line = [&](bool y, double factor, bool tail) {
        if (y)
            r.line("M╬\\%sy,Rd╬r = M╬\\pl,y,Rd╬r%sf╬\\N,y╬r = %.2lf kNm"_cp, r.l_My.c_str(), Dot(), r.M_y_Rd * 1e-6);
        else
            r.line("M╬\\%sz,Rd╬r = M╬\\pl,z,Rd╬r%sf╬\\N,z╬r = %.2lf kNm"_cp, r.l_Mz.c_str(), Dot(), r.M_z_Rd * 1e-6);
        if (tail) r.line(y ? ",  f╬\\N,y╬r = %.3lf"_cp : ",  f╬\\N,z╬r = %.3lf"_cp, factor);
        r.line("\n");
    };
    // The derivation of the factor at level 2 and more, up to the arrow before the resistance.
    const auto derivation = [&](bool y) {
        const double factor = y ? f_y : f_z, raw = y ? raw_y : raw_z;
        const char* ax = y ? "y" : "z";
        const auto n_part = [&](bool with_a, double a, const char* area) {
            if (!with_a) return;
            r.line(",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf,  a = (A╬\\%s╬r−A╬\\%s╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n"_cp, r.l_N.c_str(), n,
                   r.area_label, area, r.area_label, a);
        };
        const auto area_line = [&](bool flange, double value) {
            if (flange) {
                r.line("%s  A╬\\f╬r = 2%sb╬\\f╬r%st╬\\f╬r"_cp, LinePrefixText, Dot(), Dot());
                if (r.rho_y > 0.001) r.line("%s(1−╦╬\\y╬r)"_cp, Dot());
            } else {
                r.line("%s  A╬\\w╬r = 2%sh╬\\w╬r%st╬\\w╬r"_cp, LinePrefixText, Dot(), Dot());
                if (r.rho_z > 0.001) r.line("%s(1−╦╬\\z╬r)"_cp, Dot());
            }
            r.line(" = %.2lf cm²"_cp, value * 0.01);
            r.line(",  A╬\\%s╬r = %.2lf cm²"_cp, r.area_label, A_V * 0.01);
        };
        switch (r.kind) {
        case FLAT:
            r.line("f╬\\N,%s╬r = 1−n² = %.3lf  %s  1"_cp, ax, factor, Relation_To_One(raw));
            if (raw > 1.001) r.line(" ê f╬\\N,%s╬r = 1"_cp, ax);
            r.line(",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf"_cp, r.l_N.c_str(), n);
            r.line("  ê  "_cp);
            break;
        case CHS:
            r.line("f╬\\N,y╬r = 1−n╬/1.7╬r = %.3lf  %s  1"_cp, factor, Relation_To_One(raw));
            if (raw > 1.001) r.line(" ê f╬\\N,y╬r = 1"_cp);
            r.line(",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf\n"_cp, r.l_N.c_str(), n);
            r.line("  ê  "_cp);
            break;
        case I_TYPE:
            if (y) {
                r.line("N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN"_cp, Dot(), r.l_N.c_str(),
                       Dot(), Dot(), N_lim_y * 1e-3);
                r.line(",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r"_cp, Dot());
                if (r.rho_z > 0.001) r.line("%s(1−╦╬\\z╬r)"_cp, Dot());
                r.line(" = %.2lf cm²\n"_cp, A_w_red_y * 0.01);
                if (reduced_y) {
                    r.line("%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1−n)/(1−0.5%sa) = %.3lf  %s  1"_cp, LinePrefixText, Dot(),
                           factor, Relation_To_One(raw));
                    if (raw > 1.001) r.line(" ê f╬\\N,y╬r = 1"_cp);
                    n_part(true, a_y, "f");
                    area_line(true, A_f_red);
                    r.line("  ê  "_cp);
                } else {
                    r.line("%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1  ê  "_cp, LinePrefixText);
                }
            } else {
                r.line("N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, Dot(), N_lim_z * 1e-3);
                r.line(",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r"_cp, Dot());
                if (r.rho_y > 0.001) r.line("%s(1−╦╬\\y╬r)"_cp, Dot());
                r.line(" = %.2lf cm²\n"_cp, A_w_red_z * 0.01);
                if (reduced_z) {
                    r.line("%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = 1−((n−a)/(1−a))² = %.3lf  %s  1"_cp,
                           LinePrefixText, factor, Relation_To_One(raw));
                    n_part(true, a_z, "f");
                    area_line(true, A_f_red);
                    r.line("%s  ê  "_cp, LinePrefixText);
                } else {
                    r.line("%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1  ê  "_cp, LinePrefixText);
                }
            }
            break;
        case RHS:
            r.line(y ? "f╬\\N,y╬r = (1−n)/(1−0.5%sa) = %.3lf  %s  1"_cp : "f╬\\N,z╬r = (1−n)/(1−0.5%sa) = %.3lf  %s  1"_cp, Dot(),
                   factor, Relation_To_One(raw));
            if (raw > 1.001) r.line(y ? " ê f╬\\N,y╬r = 1"_cp : " ê f╬\\N,z╬r = 1"_cp);
            n_part(true, y ? a_y : a_z, y ? "f" : "w");
            area_line(y, y ? A_f_red : A_w_red_z);
            r.line("  ê  "_cp);
            break;
        }
    };
    const auto axis = [&](bool y) {
        if (!(y ? r.present_My() : r.present_Mz())) return;
        if (y) {
            r.M_y_Rd *= f_y;
            r.l_My += "N,";
        } else {
            r.M_z_Rd *= f_z;
            r.l_Mz += "N,";
        }
        if (!r.print(1)) return;
        r.line(y ? "%sAbminderung M╬\\y╬r:  "_cp : "%sAbminderung M╬\\z╬r:  "_cp, LinePrefixText);
        if (r.print(2)) {
            derivation(y);
            resistance_line(y, 0, false);
        } else {
            resistance_line(y, y ? f_y : f_z, true);
        }
    };
    axis(true);
    if (r.kind != CHS) axis(false);
}

void Bending_Check(Run& r) {
    if (r.print(1)) r.line("%s╬_Biegung\n"_cp, LinePrefixText);
    const bool both = r.present_My() && r.present_Mz();
    double U;
    if (both) {
        const double n = Ratio(r.f.N, r.N_Rd);
        double alpha = 1, beta = 1;
        switch (r.kind) {
        case RHS:
            alpha = 1.66 / (1 - 1.13 * n * n);
            alpha = alpha > 6 ? 6 : alpha < 1 ? 1 : alpha;
            beta = alpha;
            break;
        case CHS: alpha = beta = 2; break;
        case I_TYPE: alpha = 2, beta = n < 0.2 ? 1 : 5 * n; break;
        case FLAT: alpha = beta = 1; break;
        }
        const double t_y = std::pow(Ratio(r.f.M_y, r.M_y_Rd), alpha), t_z = std::pow(Ratio(r.f.M_z, r.M_z_Rd), std::fmax(beta, 1.0));
        U = std::fmax(Round_Utilisation(t_y + t_z), 0.0);
        if (r.s) {
            r.line("%s", LinePrefixText);
            if (r.print(1)) r.line("Nachweis: ");
            r.line(r.kind == FLAT ? "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r + |M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"_cp
                                  : "(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r"_cp,
                   r.l_My.c_str(), r.l_Mz.c_str());
            if (r.print(1)) r.line(" = %.3lf + %.3lf", t_y, t_z);
            Verdict_Line(r, U);
            if (r.print(1) && r.kind != FLAT) {
                r.line("%s  mit ║ = %.2lf,  ╗ = %.2lf"_cp, LinePrefixText, alpha, beta);
                if (r.kind == I_TYPE) r.line(" = 5%sn ‗ 1"_cp, Dot());
                r.line("\n");
            }
        }
    } else {
        const bool y = r.present_My();
        U = std::fmax(Round_Utilisation(y ? Ratio(r.f.M_y, r.M_y_Rd) : Ratio(r.f.M_z, r.M_z_Rd)), 0.0);
        if (r.s) {
            r.line("%s", LinePrefixText);
            if (r.print(1)) r.line("Nachweis: ");
            r.line(y ? "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r"_cp : "|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"_cp, y ? r.l_My.c_str() : r.l_Mz.c_str());
            Verdict_Line(r, U);
        }
    }
    r.U_res = std::fmax(r.U_res, U);
}

Kind Kind_Of(const ProfileRecord& p) {
    if (p.type == PROFILE_TUBE) return CHS;
    if (p.type == PROFILE_RHS) return RHS;
    if (p.type == PROFILE_FLAT_BAR) return FLAT;
    return I_TYPE;
}

// Refusal with the clause and the failed marks.
int Refuse(FILE* s, int level, const char* text) {
    if (s && level > 0) Write_OLI_Line(s, text, LinePrefixText, kClause, Get_Verdict_Failed_Marks());
    return 2;
}

}  // namespace

int Check_Profile_Plastic_EC3(ProfileRecord* profile, double gamma_M, int no_raise, int fire, int with_check,
                              double N, double M_y, double M_z, double V_y, double V_z, double T_t, double M_w,
                              double B, double* U_max, double* U_res, double* U_class, FILE* stream, int level) {
    for (double* out : {U_max, U_res, U_class})
        if (out) *out = 0;
    if (profile == nullptr) return 2;
    ProfileRecord& p = *profile;
    ProfileForces f{N, M_y, M_z, V_y, V_z, T_t, M_w, B};
    const auto cut = [](double& v, double limit) {
        if (std::fabs(v) < limit) v = 0;
    };
    cut(f.N, 10), cut(f.M_y, 100), cut(f.M_z, 100), cut(f.V_y, 10), cut(f.V_z, 10), cut(f.T_t, 100), cut(f.M_w, 100);
    cut(f.B, 1000);
    const bool printing = stream != nullptr && level > 0;
    if (with_check && All_Forces_Below(f, 0.001)) {
        if (printing)
            Write_OLI_Line(stream, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp, LinePrefixText,
                           Get_Verdict_Warning_Marks());
        return 0;
    }
    // Preconditions.
    if (p.source == PROFILE_IMPORTED) {
        if (printing) Write_OLI_Line(stream, "%sZ3-UVID-Profil: Berechnung nicht möglich %s\n"_cp, LinePrefixText, Get_Verdict_Failed_Marks());
        return 2;
    }
    const bool family4 = Is_Profile_Type_of_Family(4, p.type) != 0, family9 = Is_Profile_Type_of_Family(9, p.type) != 0;
    if (p.type == PROFILE_ROUND_BAR || !(family4 || family9 || p.type == PROFILE_FLAT_BAR))
        return Refuse(stream, level, "%sBerechnung nach EC 3-1-1, %s für dieses Profil nicht möglich %s\n"_cp);
    if (family4 && (std::fabs(p.b_fo - p.b_fu) > 0.1 * std::fmax(p.b_fo, p.b_fu) ||
                    std::fabs(p.t_fo - p.t_fu) > 0.1 * std::fmax(p.t_fo, p.t_fu)))
        return Refuse(stream, level, "%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, %s nicht möglich %s\n"_cp);

    Run r{};
    r.p = &p;
    r.kind = Kind_Of(p);
    r.s = stream;
    r.level = level;
    r.gamma_M = gamma_M;
    r.gamma_index = fire ? ",fi" : "0";
    r.f = f;
    double U_max_value = 0;
    if (with_check) {
        if (U_class && r.kind != FLAT) {
            *U_class = Calc_Class_CT_Utilisation(&p, 1, -f.N, -f.M_y, -f.M_z, gamma_M, no_raise, fire, stream, level);
            U_max_value = std::fmax(U_max_value, *U_class);
            if (stream && level > 1 && *U_class > 0.001) Add_OLI_Space_Before(0.3);
        }
        if (r.kind == CHS) {
            const double V = std::hypot(r.f.V_y, r.f.V_z), M = std::hypot(r.f.M_y, r.f.M_z);
            r.f.V_z = V, r.f.M_y = M, r.f.V_y = r.f.M_z = 0;
            if (r.print(1) && (r.present_Vz() || r.present_My())) {
                r.line("%sKreis-Hohlprofil:  ", LinePrefixText);
                if (r.present_Vz()) r.line("V = √(V╬\\y╬r²+V╬\\z╬r²) = %.2lf kN"_cp, V * 1e-3);
                if (r.present_Vz() && r.present_My()) r.line(",  ");
                if (r.present_My()) r.line("M = √(M╬\\y╬r²+M╬\\z╬r²) = %.2lf kNm"_cp, M * 1e-6);
                r.line("\n");
            }
        }
        if (r.print(1)) Header(r);
        if (r.kind == I_TYPE) {
            if (r.present_N() || r.present_My() || r.present_Mz()) {
                if (Check_Profile_Class_Limit(&p, 1, -r.f.N, -r.f.M_y, -r.f.M_z, gamma_M, no_raise, 0,
                                              level > 0 ? stream : nullptr, 1)) {
                    if (printing) Write_OLI_Line(stream, "%sNachweis nicht möglich %s\n"_cp, LinePrefixText, Get_Verdict_Failed_Marks());
                    return 2;
                }
            }
            if ((r.present_Vy() || r.present_Vz()) &&
                Check_Shear_Buckling_Slenderness(p.h - p.t_fo - p.t_fu, p.t_w, Get_Profile_Plate_Yield_Strength(&p, p.t_w),
                                                 p.material.E, &p.material,
                                                 level > 0 ? stream : nullptr, 1))
                return 2;
        }
        if (r.kind == CHS || r.kind == FLAT) {
            if (std::fabs(r.f.M_w) > 100 || std::fabs(r.f.B) > 1000) {
                if (printing)
                    Write_OLI_Line(stream, r.kind == CHS ? "%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht berücksichtigt.\n"_cp
                                                         : "%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht berücksichtigt.\n"_cp,
                                   LinePrefixText, "6.2.7(7)");
            }
            r.f.M_w = r.f.B = 0;
        } else if (std::fabs(r.f.M_w) > 0.001 || std::fabs(r.f.B) > 0.001) {
            return Refuse(stream, level, "%sWölbkrafttorsion: Nachweis nach EC 3-1-1, %s nicht möglich %s\n"_cp);
        }
    }
    // Section values with plastic moduli; a section whose values cannot be determined is an
    // error, never a section with zero moduli.
    Set_Plastic_Moduli_Wanted(1);
    const int failed = Check_Profile_Record(&p, nullptr, 0, "");
    Set_Plastic_Moduli_Wanted(0);
    if (failed || p.A <= 0 || p.W_pl_y <= 0 || p.W_pl_z <= 0) {
        if (stream) Write_Calculation_Error(stream, "Querschnittswerte nicht ermittelbar");
        return 2;
    }
    r.f_y = p.material.f_y;
    r.N_Rd = p.A * r.f_y / gamma_M;
    r.M_y_Rd = p.W_pl_y * r.f_y / gamma_M;
    r.M_z_Rd = p.W_pl_z * r.f_y / gamma_M;
    r.V_y_Rd = p.A_vy * r.f_y / (std::sqrt(3.0) * gamma_M);
    r.V_z_Rd = p.A_vz * r.f_y / (std::sqrt(3.0) * gamma_M);
    r.A_V = p.A;
    if (r.print(1)) Print_Resistances(r, !with_check);
    if (!with_check) return 0;

    r.tau_Rd = Calc_Tau_Rd(r.f_y, gamma_M);
    const bool shear = r.present_Vy() || r.present_Vz();
    const bool direct = r.present_N() || r.present_My() || r.present_Mz();
    if (r.present_T()) Torsion(r);
    if (!r.ended && r.present_T() && shear) Shear_With_Torsion(r);
    if (!r.ended && shear) Shear_Check(r);
    if (!r.ended && r.present_T() && !shear && direct) Torsion_Reduction(r);
    if (!r.ended && shear && direct) Shear_Reduction(r);
    // Second half.
    if (!r.ended && r.present_N() && (r.rho_y > 0.001 || r.rho_z > 0.001)) Axial_With_Shear(r);
    if (!r.ended && r.present_N()) Axial_Check(r);
    const bool moment = r.present_My() || r.present_Mz();
    if (!r.ended && moment) {
        if ((r.present_My() && r.rho_z > 0.001) || (r.present_Mz() && r.rho_y > 0.001)) Bending_With_Shear(r);
        if (r.present_N()) Bending_With_Axial(r);
        Bending_Check(r);
    }
    if (U_res) *U_res = r.U_res;
    U_max_value = std::fmax(U_max_value, r.U_res);
    if (U_max) *U_max = U_max_value;
    return 0;
}
