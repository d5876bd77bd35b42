// Load transfer by ribs: rib geometry and forces, the rib sections at the flange and at the web
// (basic plate component) and the rib welds (weld check, or basic weld component).  No state.
#include "crane_runway/rib_load_transfer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/base.h"
#include "fasteners/fasteners.h"
#include "printlist/printlist.h"
#include "section_records/section_records.h"
#include "welds/welds.h"

namespace {

constexpr double kTol = 0.001;
constexpr double kHalfRoot2 = 0.7071067811865476;  // sin 45° = cos 45°

void Indent(double cm) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + cm); }

// The junction fillet of the loaded flange (the lower one of the record): root radius, or the
// leg a√2 of a fillet weld, 0 at a butt weld.
double Loaded_Flange_Fillet(const ProfileRecord* g) {
    if (g->rolled) return g->r_u;
    double upper = 0.0, lower = 0.0;
    Get_Profile_Junction_Fillets(g, &upper, &lower, nullptr, nullptr);
    return lower;
}

// U = F_Ed / F_Rd, exactly 1 between 1 and 1.001.
double Ratio(double F_Ed, double F_Rd) {
    const double U = F_Ed / F_Rd;
    return (U > 1.0 && U < 1.001) ? 1.0 : U;
}

// "F_Ed = … U = …" of one verified value; unit "kN" or "kN/m" (values in N or N/m).
void Write_Result_Line(FILE* s, double F_Ed, double F_Rd, double U, const char* unit) {
    Write_OLI_Line(s, "%sF╬\\Ed╬r = %.2lf %s  %s  F╬\\Rd╬r = %.2lf %s  ê  U = %.3lf  %s  1%s\n"_cp, LinePrefixText,
                   F_Ed * 0.001, unit, Get_Relation_Sign_LE(static_cast<float>(F_Ed), static_cast<float>(F_Rd)),
                   F_Rd * 0.001, unit, U, Get_Check_Line_Sign(U), Get_Check_Line_Tail(U));
}

// The common geometry and forces of one rib.
struct Rib {
    double b_max, b_R, l_R, r_R, b_1, e_F, l_1, e_H;
    bool two_sided;
    double F_rib, F_web, H, c;
    int section_class;
};

// Heading of a section or weld check: at the flange ("am Flansch" / "an der Stütze") or at the
// web ("am Steg" / "am Träger").
void Write_Part_Heading(FILE* s, int level, const char* what, int load_type, bool at_web) {
    if (s == nullptr) return;
    const bool joint = load_type == RIB_LOAD_JOINT_COMPRESSION;
    const char* where = at_web ? (joint ? " am Träger"_cp : " am Steg") : (joint ? " an der Stütze"_cp : " am Flansch");
    Write_OLI_Line(s, "%s%s%s%s%s", LinePrefixText, level >= 1 ? "╬_"_cp : "", what, where, level == 0 ? ":  " : "\n");
}

// Rib section as a plate of width b (class from the rib, tension for load type 1); shear plate
// when shear is set.  Returns F_Rd (0 when it cannot be established; *error set).
double Plate_Resistance(const PlateRecord* rib, double b, int load_type, int section_class, bool shear,
                        double gamma_M0, double gamma_M2, FILE* s, int level, int* error) {
    PlateComponentRecord pc;
    Reset_Plate_Component(&pc);
    pc.standard_factors = 0;
    pc.gamma_M0 = gamma_M0;
    pc.gamma_M2 = gamma_M2;
    pc.t = rib->thickness;
    pc.b = b;
    Copy_Material_Record(&rib->material, &pc.material);
    if (shear) {
        pc.shear = 1;
        pc.b_net = b;
    } else if (load_type == RIB_LOAD_TENSION) {
        pc.tension = 1;
        pc.b_net = b;
    } else {
        pc.compression = 1;
        pc.section_class = section_class;
    }
    if (Check_Plate_Component_Input(&pc, s, 0)) {
        *error = 1;
        return 0.0;
    }
    if (Calc_Plate_Component_Resistance(&pc, level != 0 ? s : nullptr, 0)) *error = 1;
    if (shear) return pc.V_Rd;
    return load_type == RIB_LOAD_TENSION ? pc.N_t_Rd : pc.N_c_Rd;
}

// A seam verified per unit length: the default weld with throat a, no length, 90 degrees, a
// fillet weld or a full-penetration butt weld.
void Set_Unit_Length_Weld(WeldRecord* weld, double a, bool butt) {
    Set_Default_Weld_Record(weld);
    weld->weld_type = butt ? WELD_BUTT : WELD_FILLET;
    weld->full_penetration = butt ? 1 : 0;
    weld->throat = a;
    weld->weld_length = 0.0;
    weld->opening_angle = 90.0;
}

}  // namespace

double Directional_Weld(const PlateRecord& plate1, const PlateRecord& plate2, double a, bool butt, double F_sigma,
                        double F_tau, double gamma_M2, FILE* s, int weld_level, int* error) {
    WeldCheckRecord r;
    PartialFactorSet factors;
    Init_Weld_Check_Record(&r);
    Clear_Partial_Factor_Set(&factors);
    factors.gamma_M2 = gamma_M2;
    r.partial_factors = &factors;
    Set_Unit_Length_Weld(&r.weld, a, butt);
    r.plate1 = plate1;
    r.plate2 = plate2;
    r.options = WELD_OPTION_DIRECTIONAL;
    r.input_mode = WELD_INPUT_FORCES_PER_LENGTH;
    const double on_throat = butt ? F_sigma : F_sigma * kHalfRoot2;
    r.f_sigma_s = on_throat;
    r.f_tau_s = butt ? 0.0 : on_throat;
    r.f_tau_p = F_tau;
    r.check_mode = 1;
    if (Check_Weld_Resistance(&r, s, weld_level, 0, "") != 0 || r.u_max < -kTol) {
        *error = 1;  // an undeterminable weld never counts as verified
        return -1.0;
    }
    return r.u_max;
}

namespace {

// Simplified method (EN 1993-1-8 4.5.3.3) of one seam per unit length against F_Ed (N/m);
// design_line (or null) is written before the result.  Returns U, or -1 with *error set.
double Simplified_Weld(const PlateRecord& plate1, const PlateRecord& plate2, double a, bool butt, double F_Ed,
                       double gamma_M2, FILE* s, int weld_level, const char* design_line, int* error) {
    WeldComponentRecord wc;
    Reset_Weld_Component(&wc);
    wc.standard_factors = 0;
    wc.gamma_M2 = gamma_M2;
    Set_Unit_Length_Weld(&wc.weld, a, butt);
    wc.plate1 = plate1;
    wc.plate2 = plate2;
    // F_Ed is the force on one seam: the resistance is that of one seam.
    wc.one_sided = 1;
    wc.method = 0;
    if (Check_Weld_Component_Input(&wc, s, 0, 0) || Calc_Weld_Component_Resistance(&wc, s, weld_level)) {
        *error = 1;
        return -1.0;
    }
    if (s != nullptr && weld_level > 1) {
        Write_OLI_Line(s, "%s╬HNachweis\n"_cp, LinePrefixText);
        Indent(0.3);
    }
    if (s != nullptr && design_line != nullptr) Write_OLI_Line(s, "%s", design_line);
    double U = 0.0;
    if (wc.F_w_Rd > kTol) {
        U = Ratio(F_Ed, wc.F_w_Rd);
        if (s != nullptr) Write_Result_Line(s, F_Ed, wc.F_w_Rd, U, "kN/m");
    }
    if (s != nullptr && weld_level > 1) Indent(-0.3);
    return U;
}

// One weld (flange or web): forces per unit length F_sigma (perpendicular) and F_tau (parallel)
// in N/m.  Returns its utilisation (negative: not determinable; *error set).
double Check_Rib_Weld(const ProfileRecord* g, const PlateRecord* rib, bool at_web, const Rib& k, double a,
                      int weld_method, double gamma_M2, int load_type, FILE* s, int level, int* error) {
    const int weld_level = std::max(level, 1) - 1;
    const char* D = MultiplyDotText;
    Write_Part_Heading(s, level, "Schweißnähte"_cp, load_type, at_web);
    if (s != nullptr && level >= 2) {
        Indent(0.3);
        Write_OLI_Line(s, "%sKehlnaht mit a = %.1lf mm\n", LinePrefixText, a);
    }
    const double length = at_web ? k.l_1 : k.b_1;
    double F_sigma, F_tau;
    if (!at_web) {
        F_sigma = 1000.0 * k.F_rib / (2.0 * k.b_1);
        F_tau = 1000.0 * k.H / (2.0 * k.b_1);
    } else if (!k.two_sided) {
        F_sigma = 0.0;
        F_tau = 1000.0 * k.F_rib / (2.0 * k.l_1);
    } else {
        F_sigma = 1000.0 * k.H / (2.0 * k.l_1);
        F_tau = 1000.0 * k.F_rib / (2.0 * k.l_1);
    }
    const bool scaled = k.c > kTol && k.c < 0.999;
    if (scaled) {
        F_sigma *= k.c;
        F_tau *= k.c;
        if (s != nullptr)
            Write_OLI_Line(s, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n"_cp, LinePrefixText, (1.0 - k.c) * 100.0);
    }
    const char* l_name = at_web ? "l" : "b";
    PlateRecord girder_plate;
    Reset_Plate_Record(&girder_plate);
    girder_plate.thickness = at_web ? g->t_w : g->t_fu;
    Copy_Profile_Plate_Material(g, girder_plate.thickness, &girder_plate.material);
    double U;
    if (weld_method == 1) {
        if (s != nullptr && level >= 1) {
            Write_OLI_Line(s, "%s", LinePrefixText);
            if (!at_web) {
                Write_OLI_Line(s, "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = F / (2%sb╬\\1╬r) = %.2lf kN/m"_cp, "s", D,
                               F_sigma * 0.001);
                Write_OLI_Line(s, ",  F╬\\Ed╬r(Í╬\\%s╬r) = H / (2%sb╬\\1╬r) = %.2lf kN/m"_cp, "p", D, F_tau * 0.001);
            } else if (k.two_sided) {
                Write_OLI_Line(s, "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = H / (2%sl╬\\1╬r) = %.2lf kN/m"_cp, "s", D,
                               F_sigma * 0.001);
                Write_OLI_Line(s, ",  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/m"_cp, "p", D, F_tau * 0.001);
            } else {
                Write_OLI_Line(s, "Bemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/m"_cp, "p", D,
                               F_tau * 0.001);
            }
            if (level == 1) Write_OLI_Line(s, ",  %s╬\\1╬r = %.1lf mm"_cp, l_name, length);
            Write_OLI_Line(s, "\n");
        }
        U = Directional_Weld(girder_plate, *rib, a, false, F_sigma, F_tau, gamma_M2, s, weld_level, error);
    } else {
        double F_Ed;
        if (!at_web || k.two_sided)
            F_Ed = 1000.0 * std::sqrt(k.F_rib * k.F_rib + k.H * k.H) / (2.0 * length);
        else
            F_Ed = 1000.0 * k.F_rib / (2.0 * length);
        if (scaled) F_Ed *= k.c;
        const char* line = nullptr;
        if (level >= 1) {
            if (!at_web || k.two_sided)
                line = Format_To_Static_Buffer("%sBemessungsgröße:  F╬\\Ed╬r = √(F² + H²) / (2%s%s╬\\1╬r) = %.2lf kN/m\n"_cp,
                                               LinePrefixText, D, l_name, F_Ed * 0.001);
            else
                line = Format_To_Static_Buffer("%sBemessungsgröße:  F╬\\Ed╬r = F / (2%sl╬\\1╬r) = %.2lf kN/m\n"_cp,
                                               LinePrefixText, D, F_Ed * 0.001);
        }
        U = Simplified_Weld(girder_plate, *rib, a, false, F_Ed, gamma_M2, s, weld_level, line, error);
    }
    if (s != nullptr && level >= 2) Indent(-0.3);
    return U;
}

// The rib (pair) as a strut, EN 1993-1-5 9.4 with the cross-section of 9.1: the rib or the rib
// pair with a web strip of 15 eps t_w each side, but not more than the web there (9.1(2)): up to
// a girder end all of it, up to the next transverse stiffener half the clear distance, as the
// strip between two stiffeners is shared.  Buckling length (9.4(2)): a rib over the full web
// height welded to both flanges is held at both ends, l = 0.75 h_w; one not welded to them is
// held only through its web strip, which is welded to the flanges: pinned ends, l = h_w.  A rib
// that ends in the web is taken as a cantilever from the loaded flange with its far end free,
// l = 2 l_R, carrying the whole force over its length (the force in fact drops to nothing
// towards the free end as the web weld hands it to the web, which leaves a margin for the
// partial fixity at the flange).  Curve c.  A pair is symmetric about the web's mid-plane.  A
// single rib has its centroid at e beside the mid-plane, where the load acts: N_Ed and
// M_Ed = N_Ed e by EN 1993-1-1 6.3.3 (6.61), k_yy of Annex B for a class 3 section with
// C_my = 1.0 (the same moment along the strut, psi = 1), W_el at the compressed web face, no
// lateral-torsional buckling (the web holds the strip).  Returns U, or -1 with *error set when
// the section or the material gives no resistance.
double Check_Rib_Strut(const ProfileRecord* g, const PlateRecord* rib, const Rib& k, bool pair, double F_Ed,
                       int strut_count, const char* index, const RibSurroundings* around, double gamma_M1, FILE* s,
                       int level, int* error) {
    const char* D = MultiplyDotText;
    if (s != nullptr)
        Write_OLI_Line(s, "%s%sKnicken als Druckstab (EN 1993-1-5 9.4)%s"_cp, LinePrefixText, level >= 1 ? "╬_"_cp : "",
                       level == 0 ? ":  " : "\n");
    if (s != nullptr && level >= 2) Indent(0.3);
    const double t_R = rib->thickness, b_R = k.b_R, t_w = g->t_w;
    // The rib with its web strips: the lower of the rib's and the web's own strengths, ε of the web.
    const double f_yw = Get_Profile_Plate_Yield_Strength(g, t_w);
    const double f_y = std::min(rib->material.f_y, f_yw), E = rib->material.E;
    const double h_w = g->h - g->t_fo - g->t_fu;
    if (t_R <= kTol || t_w <= kTol || f_y <= kTol || f_yw <= kTol || E <= kTol || h_w <= kTol ||
        gamma_M1 <= kTol) {
        if (s != nullptr) Write_Red_Message(s, "Knicknachweis der Rippe nicht möglich: Werte fehlen"_cp);
        if (s != nullptr && level >= 2) Indent(-0.3);
        *error = 1;
        return -1.0;
    }
    const double eps = std::sqrt(235.0 / f_yw);
    const double strip = 15.0 * eps * t_w;
    // The web strip on each side: 15 eps t_w, or the web that the girder end or the next
    // stiffener leaves (9.1(2)).
    double side_strip[2] = {strip, strip};
    bool limited[2] = {false, false};
    for (int j = 0; j < 2 && around != nullptr; ++j) {
        const RibWebSide& w = around->side[j];
        const double clear = std::max(0.0, w.clear);
        double available = strip;
        if (w.kind == RIB_WEB_TO_GIRDER_END) available = clear;
        if (w.kind == RIB_WEB_TO_STIFFENER) available = 0.5 * clear;
        if (available < strip) side_strip[j] = available, limited[j] = true;
    }
    const double b_w = side_strip[0] + side_strip[1] + t_R;
    const double A_R = (pair ? 2.0 : 1.0) * b_R * t_R;
    const double A = A_R + b_w * t_w;
    double e = 0.0, I;
    if (pair) {
        I = t_R * (std::pow(2.0 * b_R + t_w, 3) - std::pow(t_w, 3)) / 12.0 + b_w * std::pow(t_w, 3) / 12.0;
    } else {
        const double z_R = 0.5 * (t_w + b_R);
        e = A_R * z_R / A;
        I = t_R * std::pow(b_R, 3) / 12.0 + A_R * (z_R - e) * (z_R - e) + b_w * std::pow(t_w, 3) / 12.0 +
            b_w * t_w * e * e;
    }
    const double i = std::sqrt(I / A);
    // Buckling length by the rib's ends (9.4(2)).
    const bool full_height = !k.two_sided;
    const bool welded = around != nullptr && around->welded_to_flanges != 0;
    const double l = !full_height ? 2.0 * k.l_R : (welded ? 0.75 * h_w : h_w);
    const std::string l_text = !full_height ? std::string("2") + D + "l╬\\R╬r"_cp
                                            : (welded ? std::string("0.75") + D + "h╬\\w╬r"_cp : std::string("h╬\\w╬r"_cp));
    const char* l_symbol = l_text.c_str();
    const double lambda_1 = M_PI * std::sqrt(E / f_y);
    const double lambda = l / (i * lambda_1);
    constexpr double alpha = 0.49;  // curve c
    const double phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
    const double chi = std::min(1.0, 1.0 / (phi + std::sqrt(std::max(0.0, phi * phi - lambda * lambda))));
    const double N_b_Rd = chi * A * f_y / gamma_M1;
    if (s != nullptr && level >= 2) {
        Write_OLI_Line(s, "%s%s mit Stegstreifen 15%s¥%st╬\\w╬r je Seite (EN 1993-1-5 9.1)%s\n"_cp, LinePrefixText,
                       pair ? (strut_count > 1 ? "je Rippenpaar" : "Rippenpaar") : "einseitige Rippe", D, D,
                       pair ? "" : ", Last in der Stegmittelebene");
        Write_OLI_Line(s, "%s¥ = √(235/f╬\\y,w╬r) = %.3lf,  15%s¥%st╬\\w╬r = %.1lf mm"_cp, LinePrefixText, eps, D, D,
                       strip);
        if (!limited[0] && !limited[1]) {
            Write_OLI_Line(s, ",  b╬\\w╬r = 2%s15%s¥%st╬\\w╬r+t╬\\R╬r = %.1lf mm\n"_cp, D, D, D, b_w);
        } else {
            // On a line of its own: the full strips first, then the narrowed ones, and why.
            Write_OLI_Line(s, "\n%sb╬\\w╬r = "_cp, LinePrefixText);
            for (int j = 0; j < 2; ++j)
                if (!limited[j]) Write_OLI_Line(s, "15%s¥%st╬\\w╬r+"_cp, D, D);
            for (int j = 0; j < 2; ++j)
                if (limited[j]) Write_OLI_Line(s, "%.1lf+", side_strip[j]);
            Write_OLI_Line(s, "t╬\\R╬r = %.1lf mm  ("_cp, b_w);
            const bool same = limited[0] && limited[1] && around->side[0].kind == around->side[1].kind &&
                              std::fabs(side_strip[0] - side_strip[1]) < 0.05;
            for (int j = 0; j < (same ? 1 : 2); ++j) {
                if (!limited[j]) continue;
                if (j == 1 && limited[0]) Write_OLI_Line(s, ", ");
                if (around->side[j].kind == RIB_WEB_TO_GIRDER_END)
                    Write_OLI_Line(s, "%szum Trägerende nur %.1lf mm Steg"_cp, same ? "beidseits " : "", side_strip[j]);
                else
                    Write_OLI_Line(s, "%slichter Abstand zur Nachbarsteife %.1lf mm halbiert"_cp, same ? "beidseits " : "",
                                   std::max(0.0, around->side[j].clear));
            }
            Write_OLI_Line(s, ")\n");
        }
        if (pair) {
            Write_OLI_Line(s, "%sA = 2%sb╬\\R╬r%st╬\\R╬r+b╬\\w╬r%st╬\\w╬r = %.2lf cm²,  "_cp, LinePrefixText, D, D, D, A * 0.01);
            Write_OLI_Line(s, "I = t╬\\R╬r%s((2%sb╬\\R╬r+t╬\\w╬r)·−t╬\\w╬r·)/12+b╬\\w╬r%st╬\\w╬r·/12 = %.1lf cm╬/4╬r\n"_cp, D,
                           D, D, I * 1e-4);
        } else {
            Write_OLI_Line(s, "%sA = b╬\\R╬r%st╬\\R╬r+b╬\\w╬r%st╬\\w╬r = %.2lf cm²,  "_cp, LinePrefixText, D, D, A * 0.01);
            Write_OLI_Line(s, "Schwerpunkt neben der Stegmittelebene e = b╬\\R╬r%st╬\\R╬r%s(t╬\\w╬r+b╬\\R╬r)/(2%sA) = %.1lf mm\n"_cp, D,
                           D, D, e);
            Write_OLI_Line(s, "%sI = %.1lf cm╬/4╬r (um die Schwerachse parallel zum Steg)\n"_cp, LinePrefixText, I * 1e-4);
        }
        Write_OLI_Line(s, "%si = √(I/A) = %.1lf mm,  Knicklänge l = %s = %.1lf mm\n"_cp, LinePrefixText, i, l_symbol, l);
        if (!full_height)
            Write_OLI_Line(s, "%sRippe endet im Steg: Annahme Kragstab vom Lastflansch, ganze Kraft am freien Ende\n"_cp,
                           LinePrefixText);
        else if (welded)
            Write_OLI_Line(s, "%sRippe an beide Flansche geschweißt: beide Rippenenden seitlich gehalten (EN 1993-1-5 9.4(2))\n"_cp,
                           LinePrefixText);
        else
            Write_OLI_Line(s, "%sRippe nicht an die Flansche geschweißt: Enden nur über den Stegstreifen gehalten, l = h╬\\w╬r (EN 1993-1-5 9.4(2))\n"_cp,
                           LinePrefixText);
        Write_OLI_Line(s, "%s┼╬\\1╬r = ╔%s√(E/f╬\\y╬r) = %.1lf,  Knicklinie c (║ = 0.49)\n"_cp, LinePrefixText, D, lambda_1);
        Write_OLI_Line(s, "%sbezogener Schlankheitsgrad ┼ = l/(i%s┼╬\\1╬r) = %.3lf\n"_cp, LinePrefixText, D, lambda);
        Write_OLI_Line(s, "%sÑ = 0.5%s(1+║%s(┼−0.2)+┼²) = %.3lf,  ╝ = 1/(Ñ+√(Ñ²−┼²)) = %.3lf  ¾  1\n"_cp, LinePrefixText,
                       D, D, phi, chi);
        Write_OLI_Line(s, "%sN╬\\b,Rd╬r = ╝%sA%sf╬\\y╬r/└╬\\M1╬r = %.2lf kN  mit  f╬\\y╬r = %.1lf N/mm²\n"_cp, LinePrefixText, D,
                       D, N_b_Rd * 0.001, f_y);
    } else if (s != nullptr && level == 1) {
        Write_OLI_Line(s, "%sA = %.2lf cm²,  I = %.1lf cm╬/4╬r,  i = %.1lf mm,  l = %s = %.1lf mm\n"_cp, LinePrefixText,
                       A * 0.01, I * 1e-4, i, l_symbol, l);
        Write_OLI_Line(s, "%sbezogener Schlankheitsgrad ┼ = %.3lf,  ╝ = %.3lf (Knicklinie c),  N╬\\b,Rd╬r = %.2lf kN\n"_cp, LinePrefixText, lambda, chi,
                       N_b_Rd * 0.001);
    }
    if (s != nullptr && level >= 1) {
        Write_OLI_Line(s, "%sBemessungsgröße:  F╬\\Ed╬r = F╬\\%s,Ed╬r"_cp, LinePrefixText, index);
        if (strut_count > 1) Write_OLI_Line(s, "/%d", strut_count);
        Write_OLI_Line(s, " = %.2lf kN\n", F_Ed * 0.001);
    }
    double U;
    if (pair) {
        U = Ratio(F_Ed, N_b_Rd);
        if (s != nullptr) Write_Result_Line(s, F_Ed, N_b_Rd, U, "kN");
    } else {
        const double M_Ed = F_Ed * e;
        const double W_el = I / (e + 0.5 * t_w);
        const double n = F_Ed / N_b_Rd;
        const double k_yy = std::min(1.0 + 0.6 * lambda * n, 1.0 + 0.6 * n);
        const double u_M = k_yy * M_Ed / (W_el * f_y / gamma_M1);
        U = n + u_M;
        if (U > 1.0 && U < 1.001) U = 1.0;
        if (s != nullptr && level >= 1) {
            Write_OLI_Line(s, "%sExzentrizität (EN 1993-1-5 9.4(3), EN 1993-1-1 6.3.3):  M╬\\Ed╬r = F╬\\Ed╬r%se = %.2lf kNm\n"_cp,
                           LinePrefixText, D, M_Ed * 1e-6);
            Write_OLI_Line(s, "%sW╬\\el╬r = I/(e+t╬\\w╬r/2) = %.1lf cm· (Druckrand Stegseite)\n"_cp, LinePrefixText, W_el * 1e-3);
            Write_OLI_Line(s, "%sk╬\\yy╬r = C╬\\my╬r%s(1+0.6%s┼%sF╬\\Ed╬r/N╬\\b,Rd╬r) = %.3lf  mit  C╬\\my╬r = 1.0 (gleiches Moment über die Länge)\n"_cp,
                           LinePrefixText, D, D, D, k_yy);
        }
        if (s != nullptr)
            Write_OLI_Line(s, "%sF╬\\Ed╬r/N╬\\b,Rd╬r+k╬\\yy╬r%sM╬\\Ed╬r/(W╬\\el╬r%sf╬\\y╬r/└╬\\M1╬r) = %.3lf+%.3lf  ê  U = %.3lf  %s  1%s\n"_cp,
                           LinePrefixText, D, D, n, u_M, U, Get_Check_Line_Sign(U), Get_Check_Line_Tail(U));
    }
    if (s != nullptr && level >= 2) Indent(-0.3);
    return U;
}

// Torsional buckling of the flat rib, a precondition like its class: EN 1993-1-5 9.2.1(8)
// Eq. (9.3) I_T/I_p >= 5.3 f_y/E with St. Venant's torsion constant I_T = beta b t³ of the solid
// rectangle (the series solution; b t³/3 is its thin limit, 6-11 % high for ribs of b/t 5 to 15)
// and I_p about the edge at the web, t b³/3 + b t³/12.  Returns 0 when it holds, 1 when the rib
// may twist off (it then carries no load) or the values are missing.
int Check_Rib_Torsional_Buckling(const PlateRecord* rib, double b_R, FILE* s, int level) {
    const char* D = MultiplyDotText;
    const double t = rib->thickness, f_y = rib->material.f_y, E = rib->material.E;
    if (s != nullptr) {
        Write_OLI_Line(s, "%sVoraussetzung: kein Drillknicken der Flachrippe (EN 1993-1-5 9.2.1(8)):"_cp, LinePrefixText);
        Write_OLI_Line(s, level >= 2 ? "\n" : "  ");
    }
    if (t <= kTol || b_R <= kTol || f_y <= kTol || E <= kTol) {
        if (s != nullptr) Write_Red_Message(s, "Werte fehlen"_cp);
        return 1;
    }
    const double I_T = Calc_Rectangle_Torsion_Values(b_R, t, nullptr);
    const double beta = I_T / (b_R * t * t * t);
    const double I_p = t * b_R * b_R * b_R / 3.0 + b_R * t * t * t / 12.0;
    const double ratio = I_T / I_p, limit = 5.3 * f_y / E;
    const bool ok = ratio >= limit;
    if (s != nullptr) {
        if (level >= 2)
            Write_OLI_Line(s, "%sI╬\\T╬r = ╗%sb╬\\R╬r%st╬\\R╬r· = %.3lf cm╬/4╬r (St. Venant, ╗ = %.4lf für b╬\\R╬r/t╬\\R╬r = %.2lf)\n"_cp
                              "%sI╬\\p╬r = t╬\\R╬r%sb╬\\R╬r·/3+b╬\\R╬r%st╬\\R╬r·/12 = %.1lf cm╬/4╬r (um den Rand am Steg)\n%s"_cp,
                           LinePrefixText, D, D, I_T * 1e-4, beta, b_R / t, LinePrefixText, D, D, I_p * 1e-4, LinePrefixText);
        Write_OLI_Line(s, "I╬\\T╬r/I╬\\p╬r = %.5lf  %s  5.3%sf╬\\y╬r/E = %.5lf  %s\n"_cp, ratio,
                       Get_Relation_Sign_GE(static_cast<float>(ratio), static_cast<float>(limit)),
                       D, limit, ok ? Get_Verdict_Ok() : Get_Verdict_Not_Ok());
        if (!ok) Write_Red_Message(s, "Drillknicken der Rippe nicht ausgeschlossen: die Rippe trägt keine Last"_cp);
    }
    return ok ? 0 : 1;
}

}  // namespace

int Check_Rib_Load_Transfer(const ProfileRecord* g, int load_type, int check_selection, int weld_method, double F,
                            int w, const PlateRecord* rib, double r_st, double a_f, double a_w, double contact_share,
                            const RibSurroundings* around, double gamma_M0, double gamma_M1, double gamma_M2, double* U_out,
                            double* F_web_out, FILE* s, int level) {
    if (U_out != nullptr) *U_out = 0.0;
    if (F_web_out != nullptr) *F_web_out = 0.0;
    if (g == nullptr || rib == nullptr) return 1;
    if (weld_method < 0) weld_method = 0;
    if (w < 1) w = 1;
    const char* D = MultiplyDotText;
    Rib k{};
    // 1. Geometry.
    k.b_max = Calc_Min_Flange_Outstand(g);
    const bool b_given = rib->width >= 0.01;
    const bool l_given = rib->length >= 0.01;
    k.b_R = b_given ? rib->width : k.b_max;
    const double clear_web = g->h - g->t_fo - g->t_fu;
    k.l_R = l_given ? rib->length : clear_web;
    if (r_st > 0.01)
        k.r_R = r_st;
    else
        k.r_R = g->rolled ? 1.5 * g->r_u : 1.5 * std::sqrt(2.0) * g->a_u;
    if (r_st < -kTol) {
        k.r_R = 0.0;
        k.b_1 = k.b_R;
    } else {
        k.b_1 = k.b_R - k.r_R;
    }
    k.e_F = k.b_R - 0.5 * k.b_1;
    // 2. Two-sided (flange and web) or three-sided (also against the opposite flange).
    k.two_sided = k.l_R > kTol && k.l_R < g->h - kTol - g->t_fo - g->t_fu;
    if (k.two_sided) {
        k.l_1 = k.l_R - k.r_R;
        k.e_H = k.l_R - k.l_1 / 3.0;
    } else {
        k.l_1 = k.l_R - 2.0 * k.r_R;
        k.e_H = k.l_R;
    }
    // Welds and sections spread over b_1 and l_1, the eccentricity over e_H: none may vanish.
    if (k.b_1 <= kTol || k.l_1 <= kTol || k.e_H <= kTol) {
        if (s != nullptr)
            Write_Red_Message(s, Format_To_Static_Buffer("Rippenabmessungen ungültig: b╬\\1╬r = %.1lf mm, l╬\\1╬r = %.1lf mm"_cp,
                                                         k.b_1, k.l_1));
        return 1;
    }
    // 3. Forces per rib.  The load over the web's strip t_w + 2 s of the loaded flange (s its
    // junction fillet: the root radius of a rolled girder, the weld leg a√2 of a welded one, none
    // at a butt weld) bears on the web directly; the ribs take the flange width beyond it.
    const double s_f = Loaded_Flange_Fillet(g);
    k.F_rib = F / w;
    if (g->b_fu > kTol) k.F_rib *= std::max(0.0, g->b_fu - g->t_w - 2.0 * s_f) / g->b_fu;
    k.F_web = std::max(0.0, F - w * k.F_rib);
    k.H = k.e_F * k.F_rib / k.e_H;
    k.c = load_type == RIB_LOAD_COMPRESSION ? 1.0 - contact_share : 0.0;
    static const char* const kIndex[4] = {"c", "t", "d", "c"};
    const char* index = kIndex[(load_type >= 0 && load_type <= 3) ? load_type : 0];

    // 4. Header.
    const double indent_at_entry = Get_OLI_Left_Indent();
    if (s != nullptr && level >= 2) {
        if ((a_f > 0.1 || a_w > 0.1) && weld_method >= 0)
            Write_OLI_Line(s, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"_cp, LinePrefixText,
                           weld_method == 1 ? "richtungsbezogenen" : "vereinfachten");
        Write_OLI_Line(s, "%s╬_Abmessungen, Hebelarme, Kräfte%s\n"_cp, LinePrefixText, w > 1 ? " je Rippe" : "");
        Indent(0.3);
        Write_OLI_Line(s, "%s", LinePrefixText);
        if (b_given)
            Write_OLI_Line(s, "b╬\\R╬r = b╬\\st╬r = %.1lf mm,  "_cp, k.b_R);
        else
            Write_OLI_Line(s, "b╬\\R╬r = %.1lf mm (maximale Breite),  "_cp, k.b_R);
        Write_OLI_Line(s, "b╬\\1╬r = b╬\\R╬r−r╬\\R╬r = %.1lf mm,  "_cp, k.b_1);
        Write_OLI_Line(s, "e╬\\F╬r = b╬\\R╬r−0.5%sb╬\\1╬r = %.1lf mm"_cp, D, k.e_F);
        if (r_st > kTol)
            Write_OLI_Line(s, "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm"_cp, k.r_R);
        else
            Write_OLI_Line(s, "  mit  r╬\\R╬r = %.1lf mm"_cp, k.r_R);
        Write_OLI_Line(s, "\n");
        if (k.two_sided) {
            Write_OLI_Line(s, "%szweiseitiger Rippenanschluss:\n", LinePrefixText);
            Write_OLI_Line(s, "%sl╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, LinePrefixText, k.l_R);
            Write_OLI_Line(s, "l╬\\1╬r = l╬\\R╬r−r╬\\R╬r = %.1lf mm,  "_cp, k.l_1);
            Write_OLI_Line(s, "e╬\\H╬r = l╬\\R╬r−l╬\\1╬r/3 = %.1lf mm,  "_cp, k.e_H);
        } else {
            Write_OLI_Line(s, "%sdreiseitiger Rippenanschluss:\n", LinePrefixText);
            Write_OLI_Line(s, "%s", LinePrefixText);
            if (l_given)
                Write_OLI_Line(s, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, k.l_R);
            else
                Write_OLI_Line(s, "l╬\\R╬r = h−2%st╬\\f╬r = %.1lf mm,  "_cp, D, k.l_R);
            Write_OLI_Line(s, "l╬\\1╬r = l╬\\R╬r−2%sr╬\\R╬r = %.1lf mm,  "_cp, D, k.l_1);
            Write_OLI_Line(s, "e╬\\H╬r = l╬\\R╬r = %.1lf mm,  "_cp, k.e_H);
        }
        Write_OLI_Line(s, "t╬\\R╬r = %.1lf mm\n"_cp, rib->thickness);
    } else if (s != nullptr && level == 1) {
        Write_OLI_Line(s, "%s╬_Kräfte%s\n"_cp, LinePrefixText, w > 1 ? " je Rippe" : "");
    }
    // 5. Forces.
    if (s != nullptr && level >= 1) {
        Write_OLI_Line(s, "%sF = ", LinePrefixText);
        if (w > 1) Write_OLI_Line(s, "%.1lf%s", 1.0 / w, D);
        Write_OLI_Line(s, "F╬\\%s,Ed╬r"_cp, index);
        if (g->rolled)
            Write_OLI_Line(s, " %s (b╬\\f╬r−2%sr−t╬\\w╬r)/b╬\\f╬r"_cp, D, D);
        else if (s_f > kTol)
            Write_OLI_Line(s, " %s (b╬\\f╬r−2%s√2%sa−t╬\\w╬r)/b╬\\f╬r"_cp, D, D, D);
        else
            Write_OLI_Line(s, " %s (b╬\\f╬r−t╬\\w╬r)/b╬\\f╬r"_cp, D);
        Write_OLI_Line(s, " = %.2lf kN", k.F_rib * 0.001);
        Write_OLI_Line(s, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN"_cp, D, k.H * 0.001);
        Write_OLI_Line(s, "\n");
        if (F_web_out != nullptr && k.F_web > 0.1)
            Write_OLI_Line(s, "%sSteglastanteil F╬\\%s,Ed╬r−%d%sF = %.2lf kN\n"_cp, LinePrefixText, index, w, D,
                           k.F_web * 0.001);
    }
    // 6. Local buckling of the rib (not in tension).
    if (load_type != RIB_LOAD_TENSION) {
        const double c_R = k.two_sided ? std::min(k.l_R, k.b_R) : k.b_R;
        if (Check_Stiffener_Class(c_R, rib->thickness, &rib->material, k.F_rib, gamma_M0, s, level)) {
            Set_OLI_Left_Indent(indent_at_entry);
            return 1;
        }
        k.section_class = Classify_Plate_Part(1, c_R, rib->thickness, &rib->material, k.F_rib, gamma_M0, nullptr, 0);
        if (Check_Rib_Torsional_Buckling(rib, k.b_R, s, level)) {
            Set_OLI_Left_Indent(indent_at_entry);
            return 1;
        }
    }
    // 7. Weld around the rib end.
    if (s != nullptr && level >= 1 && r_st > kTol && (k.b_R < 0.1 || k.b_R > k.b_max - a_f + kTol))
        Write_OLI_Line(s, "%sHinweis: b╬\\R╬r > %.1lf mm  ê  Umschweißung nicht möglich, auf Korrosionsschutz achten %s\n"_cp,
                       LinePrefixText, k.b_max - a_f, Get_Verdict_Warning_Marks());

    int error = 0;
    double U = 0.0;
    auto take = [&](double u) {
        if (u > U) U = u;
    };
    auto section_result = [&](double F_Ed, double F_Rd) {
        if (F_Ed > kTol && F_Rd > kTol) {
            const double u = Ratio(F_Ed, F_Rd);
            if (s != nullptr) Write_Result_Line(s, F_Ed, F_Rd, u, "kN");
            take(u);
        }
        if (s != nullptr && level >= 2) Indent(-0.3);
    };
    // 8. Section at the flange.
    if (check_selection == 1 || check_selection == 2) {
        Write_Part_Heading(s, level, "Querschnitt", load_type, false);
        if (s != nullptr && level >= 2) Indent(0.3);
        const double F_Rd = Plate_Resistance(rib, k.b_1, load_type, k.section_class, false, gamma_M0, gamma_M2, s,
                                             level, &error);
        const double F_Ed = std::sqrt(k.F_rib * k.F_rib + 3.0 * k.H * k.H);
        if (s != nullptr && level >= 1)
            Write_OLI_Line(s, "%sBemessungsgröße:  F╬\\Ed╬r = √(F² + 3%sH²) = %.2lf kN\n"_cp, LinePrefixText, D,
                           F_Ed * 0.001);
        section_result(F_Ed, F_Rd);
    }
    // 9. Section at the web.
    if (check_selection == 1 || check_selection == 3) {
        Write_Part_Heading(s, level, "Querschnitt", load_type, true);
        if (s != nullptr && level >= 2) Indent(0.3);
        double F_Rd, F_Ed;
        if (!k.two_sided) {
            F_Rd = Plate_Resistance(rib, k.l_1, load_type, k.section_class, true, gamma_M0, gamma_M2, s, level, &error);
            F_Ed = k.F_rib;
            if (s != nullptr && level >= 1)
                Write_OLI_Line(s, "%sBemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN\n"_cp, LinePrefixText, F_Ed * 0.001);
        } else {
            F_Rd = Plate_Resistance(rib, k.l_1, load_type, k.section_class, false, gamma_M0, gamma_M2, s, level, &error);
            F_Ed = std::sqrt(k.H * k.H + 3.0 * k.F_rib * k.F_rib);
            if (s != nullptr && level >= 1)
                Write_OLI_Line(s, "%sBemessungsgröße:  F╬\\Ed╬r = √(H² + 3%sF²) = %.2lf kN\n"_cp, LinePrefixText, D,
                               F_Ed * 0.001);
        }
        section_result(F_Ed, F_Rd);
    }
    // 10. Welds.
    if (a_f > 0.1) take(Check_Rib_Weld(g, rib, false, k, a_f, weld_method, gamma_M2, load_type, s, level, &error));
    if (a_w > 0.1) take(Check_Rib_Weld(g, rib, true, k, a_w, weld_method, gamma_M2, load_type, s, level, &error));
    // 11. A compressed rib as a strut with its web strip, and the flat rib against torsional buckling.
    if (load_type != RIB_LOAD_TENSION) {
        const bool pair = w >= 2;
        const int struts = pair ? w / 2 : 1;
        take(Check_Rib_Strut(g, rib, k, pair, F / struts, struts, index, around, gamma_M1, s, level, &error));
    }
    if (s != nullptr) Set_OLI_Left_Indent(indent_at_entry);
    if (U_out != nullptr) *U_out = U;
    if (F_web_out != nullptr) *F_web_out = k.F_web;
    return error;
}

int Check_Cleat_Load_Transfer(const ProfileRecord* g, int load_kind, int weld_method, double F,
                              const PlateRecord* cleat, int butt_weld, double a_f, double a_w, double /*ignored*/,
                              double gamma_M0, double gamma_M2, double* U_out, FILE* s, int level) {
    if (U_out != nullptr) *U_out = 0.0;
    if (g == nullptr || cleat == nullptr) return 1;
    if (weld_method < 0) weld_method = 0;
    const char* D = MultiplyDotText;
    const double b_k = cleat->width >= 0.1 ? cleat->width : g->b_fo;
    const double t_k = cleat->thickness;
    const double indent_at_entry = Get_OLI_Left_Indent();
    if (s != nullptr && level >= 2) {
        if ((a_f > 0.1 || a_w > 0.1))
            Write_OLI_Line(s, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"_cp, LinePrefixText,
                           weld_method == 1 ? "richtungsbezogenen" : "vereinfachten");
        Write_OLI_Line(s, "%s╬_Abmessungen\n"_cp, LinePrefixText);
        Indent(0.3);
        Write_OLI_Line(s, "%st╬\\k╬r = %.1lf mm, b╬\\k╬r = %.1lf mm,  l╬\\k╬r = %.1lf mm\n"_cp, LinePrefixText, t_k, b_k,
                       cleat->length);
        Indent(-0.3);
        Write_OLI_Line(s, "%s╬_Querschnitt\n"_cp, LinePrefixText);
        Indent(0.3);
    } else if (s != nullptr && level == 1) {
        Write_OLI_Line(s, "%s╬_Querschnitt\n"_cp, LinePrefixText);
    } else if (s != nullptr) {
        Write_OLI_Line(s, "%sQuerschnitt:  ", LinePrefixText);
    }
    int error = 0;
    double U = 0.0;
    // The cleat section carries F (EN 1993-1-1 6.2.3, 6.2.4).
    PlateRecord plate = *cleat;
    plate.width = b_k;
    int section_class = 0;
    if (load_kind == 1) {
        section_class = Classify_Plate_Part(1, b_k, t_k, &cleat->material, F, gamma_M0, level >= 2 ? s : nullptr, level);
        if (section_class == 4 && s != nullptr)
            Write_OLI_Line(s, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", LinePrefixText,
                           Get_Verdict_Failed_Marks());
    }
    PlateComponentRecord pc;
    Reset_Plate_Component(&pc);
    pc.standard_factors = 0;
    pc.gamma_M0 = gamma_M0;
    pc.gamma_M2 = gamma_M2;
    pc.t = t_k;
    pc.b = b_k;
    Copy_Material_Record(&cleat->material, &pc.material);
    if (load_kind == 0) {
        pc.tension = 1;
        pc.b_net = b_k;
    } else {
        pc.compression = 1;
        pc.section_class = section_class;
        pc.b_eff = b_k;
    }
    double F_Rd = 0.0;
    if (Check_Plate_Component_Input(&pc, s, 0)) {
        error = 1;
    } else {
        if (Calc_Plate_Component_Resistance(&pc, level != 0 ? s : nullptr, 0)) error = 1;
        F_Rd = load_kind == 0 ? pc.N_t_Rd : pc.N_c_Rd;
    }
    if (s != nullptr && level >= 2) Write_OLI_Line(s, "%sBemessungsgröße:  F╬\\Ed╬r = %.2lf kN\n"_cp, LinePrefixText, F * 0.001);
    if (F > kTol && F_Rd > kTol) {
        U = Ratio(F, F_Rd);
        if (s != nullptr) Write_Result_Line(s, F, F_Rd, U, "kN");
    }
    if (s != nullptr && level >= 2) Indent(-0.3);

    // The welds: a rolled girder passes part of F through its root radii to the web directly.
    const int weld_level = std::max(level, 1) - 1;
    double F_w = F;
    if (g->rolled && !butt_weld && g->b_fu > kTol) F_w *= (g->b_fu - g->t_w - 2.0 * g->r_u) / g->b_fu;
    PlateRecord flange_plate, web_plate;
    Reset_Plate_Record(&flange_plate);
    web_plate = flange_plate;
    flange_plate.thickness = g->t_fo;
    web_plate.thickness = g->t_w;
    // Each joined plate with the strengths of its own thickness.
    Copy_Profile_Plate_Material(g, g->t_fo, &flange_plate.material);
    Copy_Profile_Plate_Material(g, g->t_w, &web_plate.material);
    if (a_f > 0.1) {
        if (s != nullptr)
            Write_OLI_Line(s, "%s%s%s", LinePrefixText, level >= 1 ? "╬_"_cp : "",
                           weld_method == 1 ? "Schweißnähte Flansch"_cp : "Schweißnaht Flansch"_cp);
        if (s != nullptr) Write_OLI_Line(s, level == 0 ? ":  " : "\n");
        const double share = butt_weld ? 1.0 : 0.5;
        const double F_sigma = share * 1000.0 * F_w / b_k;
        if (s != nullptr && level >= 1)
            Write_OLI_Line(s, "%sBemessungsgröße:  F╬\\Ed╬r = %sF / b╬\\z╬r = %.2lf kN/m\n"_cp, LinePrefixText,
                           butt_weld ? "" : Format_To_Static_Buffer("0.5%s", D), F_sigma * 0.001);
        const double u = weld_method == 1
                             ? Directional_Weld(flange_plate, plate, a_f, butt_weld != 0, F_sigma, 0.0, gamma_M2, s,
                                                weld_level, &error)
                             : Simplified_Weld(flange_plate, plate, a_f, butt_weld != 0, F_sigma, gamma_M2, s,
                                               weld_level, nullptr, &error);
        if (u > U) U = u;
    }
    if (a_w > 0.1) {
        if (g->d_w <= kTol) {
            // The web welds run along d_w: without it they have no length.
            if (s != nullptr) Write_Red_Message(s, "Steghöhe d╬\\w╬r nicht definiert"_cp);
            error = 1;
        } else {
            if (s != nullptr)
                Write_OLI_Line(s, "%s%sSchweißnähte am Steg%s"_cp, LinePrefixText, level >= 1 ? "╬_"_cp : "",
                               level == 0 ? ":  " : "\n");
            const double F_tau = 1000.0 * F_w / (2.0 * g->d_w);
            if (s != nullptr && level >= 1)
                Write_OLI_Line(s, "%sBemessungsgröße:  F╬\\Ed╬r = F / (2%sd╬\\w╬r) = %.2lf kN/m\n"_cp, LinePrefixText, D,
                               F_tau * 0.001);
            const double u = weld_method == 1
                                 ? Directional_Weld(web_plate, plate, a_w, false, 0.0, F_tau, gamma_M2, s, weld_level,
                                                    &error)
                                 : Simplified_Weld(web_plate, plate, a_w, false, F_tau, gamma_M2, s, weld_level,
                                                   nullptr, &error);
            if (u > U) U = u;
        }
    }
    if (s != nullptr) Set_OLI_Left_Indent(indent_at_entry);
    if (U_out != nullptr) *U_out = U;
    return error;
}
