// Stiffener stiffness and elastic critical plate-buckling stresses of EN 1993-1-5 (4.5.3, Tables
// 4.1 and 4.2, Annex A.1 and A.2.2) with their protocol lines.
//
// State: StiffenerStiffnessFailedFlag (see the header).
#include "plate_buckling/critical_stresses.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "plate_buckling/formula_support.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

int StiffenerStiffnessFailedFlag = 0;

namespace {
double failed_stiffness_ratio = 0.0;  // I_sl/I_pl of the failure that set the flag
}  // namespace

namespace {

// Ratio of the smaller to the larger of two stresses; 0 when they are equal.
double Stress_Ratio(double s, double far) {
    if (s > far) return far / s;
    if (s < far) return s / far;
    return 0.0;
}

// Buckling coefficient of an internal element, EN 1993-1-5 Table 4.1. The table ends at ψ = -3;
// below it the value of ψ = -3, 5.98·4² = 95.68, is kept: referred to the same compressed-edge
// stress, k_σ grows with the stress gradient (the compressed strip b/(1-ψ) narrows), so the value
// of ψ = -3 lies on the safe side.
double Internal_K_Sigma(double psi) {
    if (psi > 0.0) return 8.2 / (psi + 1.05);
    if (psi > -1.001 && psi < -0.999) return 23.88;
    if (psi > -1.0) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    if (psi >= -3.0) return 5.98 * (1.0 - psi) * (1.0 - psi);
    return 5.98 * 16.0;
}

// The note behind k_σ of an internal element whose stress ratio lies below Table 4.1.
void Write_Beyond_Table_Note(FILE* stream, int two_sided, double psi) {
    if (two_sided && psi < -3.0)
        Write_OLI_Line(stream, " (Ê < -3: k╬\\╠╬r wie für Ê = -3, auf der sicheren Seite)"_cp);
}

// Annex A.1(2) gives k_σ,p for ψ >= 0.5 only; a lower ψ (a steeper gradient, a stiffened plate
// partly in tension) is taken as 0.5, which gives the smaller k_σ,p (k_σ,p ∝ 1/(ψ + 1)).  The
// line says so with the ψ of the stresses.
void Write_Orthotropic_Psi_Note(FILE* stream, double psi) {
    Write_OLI_Line(stream,
                   "%sÊ = %.3lf < 0.5: k╬\\╠╬r nach Anhang A.1 mit Ê = 0.5 (die Formel gilt für Ê ‗ 0.5; "_cp
                   "kleineres k╬\\╠╬r, sichere Seite)\n"_cp,
                   LinePrefixText, psi);
}

// Outstand with the larger compression at its free edge, EN 1993-1-5 Table 4.2 (first case):
// k_σ = 0.57 - 0.21 ψ + 0.07 ψ² over 1 >= ψ >= -3, its value 1.83 at ψ = -3 beyond.
double Free_Edge_K_Sigma(double psi) {
    if (psi <= -3.0) return 1.83;
    return 0.57 - 0.21 * psi + 0.07 * psi * psi;
}

// Outstand with the larger compression at its supported edge, EN 1993-1-5 Table 4.2 (second
// case); held at 23.8 for ψ <= -1.
double Supported_Edge_K_Sigma(double psi) {
    if (psi > 0.0) return 0.578 / (psi + 0.34);
    if ((psi > -1.001 && psi < -0.999) || psi <= -1.0) return 23.8;
    return 1.7 - 5.0 * psi + 17.1 * psi * psi;
}

// The critical-stress line of the unstiffened and the orthotropic plate.
void Write_Sigma_Cr_P_Line(FILE* stream, double sigma_cr_p) {
    Write_OLI_Line(stream, "%skritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r%s╠╬\\E╬r = %.1lf N/mm²"_cp, LinePrefixText,
                   MultiplyDotText, sigma_cr_p);
}

// "σ_cr,x = σ_cr,x,sl·σ_1/σ_sl = ..." of an extrapolated critical stress (edge 1 or 2).
void Write_Extrapolation(FILE* stream, const char* kind, int edge, double value) {
    Write_OLI_Line(stream, "╠╬\\cr,%s╬r = ╠╬\\cr,%s,sl╬r%s╠╬\\%d╬r/╠╬\\sl╬r = %.1lf N/mm²"_cp, kind, kind, MultiplyDotText,
                   edge, value);
}

// The edge of a panel with the largest compressive stress (compression positive): 1 or 2, 0 when
// neither edge is compressed; edge 1 where both carry the same stress.
int Most_Compressed_Edge(double sigma_1, double sigma_2) {
    if (sigma_1 <= 0.001 && sigma_2 <= 0.001) return 0;
    return sigma_2 > sigma_1 ? 2 : 1;
}

// The short (level 1) line of a strut's critical stress, extrapolated to edge 1 or 2 or not (0).
void Write_Short_Critical_Stress(FILE* stream, const char* kind, int edge, double value, double ratio, double strut) {
    Write_OLI_Line(stream, "%skritische Beulspannung ", LinePrefixText);
    if (edge == 0) {
        Write_OLI_Line(stream, "╠╬\\cr,%s╬r = ╠╬\\cr,%s,sl╬r = %.1lf N/mm²"_cp, kind, kind, value);
    } else {
        Write_Extrapolation(stream, kind, edge, value);
        Write_OLI_Line(stream, ",  ╠╬\\%d╬r/╠╬\\sl╬r = %.3lf"_cp, edge, ratio);
        Write_OLI_Line(stream, ",  ╠╬\\cr,%s,sl╬r = %.1lf N/mm²"_cp, kind, strut);
    }
    Write_OLI_Line(stream, "\n");
}

}  // namespace

double Get_Stiffener_Yield_Strength(const ProfileRecord* stiffener, const PlateRecord* plate) {
    if (stiffener == nullptr) return 0.0;
    // The position has one steel for the girder and its stiffeners: the plate's record, at the
    // stiffener's thickness (the stiffener's own copy of it may be older).
    const MaterialRecord* material = plate != nullptr ? &plate->material : &stiffener->material;
    return Get_Plate_Yield_Strength(material, Get_Profile_Max_Thickness(stiffener));
}

double Calc_Stiffener_Polar_Inertia(const ProfileRecord* stiffener) {
    if (stiffener == nullptr) return 0.0;
    double e2;
    if (Is_Channel_Stiffener(stiffener)) {
        e2 = (stiffener->b_fo + stiffener->y_s) * (stiffener->b_fo + stiffener->y_s);
    } else if (Is_Profile_Type_of_Family(PROFILE_ANGLE, stiffener->type)) {
        double y = stiffener->t_w / 2.0 + stiffener->y_s;
        e2 = y * y + stiffener->z_s * stiffener->z_s;
    } else {
        e2 = (stiffener->h - stiffener->z_s) * (stiffener->h - stiffener->z_s);
    }
    return stiffener->I_y + stiffener->I_z + stiffener->A * e2;
}

void Calc_Stiffener_Second_Moment(int n, const ProfileRecord* stiffener, double* I_sl, double b, double t,
                                  int faces) {
    if (I_sl == nullptr) return;
    *I_sl = 0.0;
    if (stiffener == nullptr) return;
    double count = n < 1 ? 1.0 : n;
    double I_s = Is_Channel_Stiffener(stiffener) ? stiffener->I_z : stiffener->I_y;
    double A = stiffener->A;
    double A_p = t * b / count;
    double v = Calc_Stiffener_Attachment_Distance(stiffener);
    if (faces == 2) {
        // A pair, one profile on each face: symmetric about the plate's mid-plane, each profile's
        // centroid t/2 + v from it.
        *I_sl = 2.0 * count * (I_s + A * (t / 2.0 + v) * (t / 2.0 + v)) + b * t * t * t / 12.0;
        return;
    }
    if (std::fabs(A_p + A) < 0.001) {
        *I_sl = count * (I_s + A * t * t / 4.0) + b * t * t * t / 12.0;
        return;
    }
    double z = (A * (t + v) + A_p * t / 2.0) / (A_p + A);
    *I_sl = count * (I_s + A * (t + v - z) * (t + v - z)) + b * t * (t * t / 12.0 + (z - t / 2.0) * (z - t / 2.0));
}

double Check_Stiffener_Minimum_Stiffness(const PlateRecord* plate, int n, const ProfileRecord* stiffener, double b1,
                                         double b2, int full_widths, FILE* stream, int level, int edge_sides,
                                         const double* subpanels, int faces) {
    if (plate == nullptr || stiffener == nullptr) return 0.0;
    double t = plate->thickness;
    double eps = Calc_Epsilon_Factor(plate->material.f_y, 0.0, nullptr);
    double W = Calc_Stiffener_Footprint(stiffener, t);
    const double s15 = 15.0 * eps * t;
    // The strip of one stiffener between sub-panels b_a and b_b: 15 ε t each side (9.1(2)), at
    // most half a sub-panel towards a neighbouring stiffener, the whole one towards an edge.
    auto strip = [&](double b_a, double b_b, int edges) {
        if (full_widths) return W + (b_a + b_b) / 2.0;
        if (b_a > 0.001 || b_b > 0.001)
            return W + std::min(s15, (edges & STIFFENER_EDGE_B1) ? b_a : b_a / 2.0) +
                   std::min(s15, (edges & STIFFENER_EDGE_B2) ? b_b : b_b / 2.0);
        return W + 2.0 * s15;
    };
    int count = n < 1 ? 1 : n;
    double I_sl = 0.0;
    if (subpanels != nullptr && count > 1 && !full_widths) {
        // Each stiffener with its own strip, the outer ones reaching to the edges; I_sl is the sum
        // of the individual stiffeners' second moments (EN 1993-1-5 A.3(2)).
        double widest = 0.0, narrowest = 0.0;
        for (int i = 0; i < count; ++i) {
            const int edges = (i == 0 ? STIFFENER_EDGE_B1 : 0) | (i == count - 1 ? STIFFENER_EDGE_B2 : 0);
            const double b_sl = strip(subpanels[i], subpanels[i + 1], edges);
            double I_i = 0.0;
            Calc_Stiffener_Second_Moment(1, stiffener, &I_i, b_sl, t, faces);
            I_sl += I_i;
            widest = i == 0 ? b_sl : std::max(widest, b_sl);
            narrowest = i == 0 ? b_sl : std::min(narrowest, b_sl);
        }
        if (stream != nullptr && level > 1) {
            if (widest - narrowest < 0.05)
                Write_OLI_Line(stream, "%smitwirkende Breite einer Steife b╬\\sl╬r = %.1lf mm\n"_cp, LinePrefixText,
                               widest);
            else
                Write_OLI_Line(stream, "%smitwirkende Breite einer Steife b╬\\sl╬r = %.1lf bis %.1lf mm\n"_cp,
                               LinePrefixText, narrowest, widest);
        }
    } else {
        const double b_sl = strip(b1, b2, edge_sides);
        if (stream != nullptr && level > 1)
            Write_OLI_Line(stream, "%smitwirkende Breite %s Steife b╬\\sl╬r = %.1lf mm\n"_cp, LinePrefixText,
                           n > 1 ? "einer" : "der", b_sl);
        Calc_Stiffener_Second_Moment(count, stiffener, &I_sl, count * b_sl, t, faces);
    }
    double nu = plate->material.nu;
    double I_pl = nu * nu < 1.0 ? plate->width * t * t * t / (12.0 * (1.0 - nu * nu)) : 0.0;
    if (I_sl < 0.001 || I_pl < 0.001) {
        if (stream != nullptr && level > 1)
            Write_OLI_Line(stream, "%sMindeststeifigkeit der Längssteife ist gesondert zu untersuchen %s\n"_cp,
                           LinePrefixText, Get_Verdict_Warning_Marks());
        return I_sl;
    }
    double r = I_sl / I_pl;
    bool ok = r >= 24.999;
    if (stream != nullptr) {
        Write_OLI_Line(stream, "%s", LinePrefixText);
        if (level > 0) Write_OLI_Line(stream, "Mindeststeifigkeit der Längssteife "_cp);
        Write_OLI_Line(stream, "I╬\\sl╬r/I╬\\pl╬r = %.1lf  %s  %.0lf  %s╬r"_cp, r,
                       Get_Relation_Sign_LE(static_cast<float>(r), 25.0f), 25.0,
                       ok ? Get_Verdict_Ok() : Get_Verdict_Not_Ok());
        if (level < 1) {
            Write_OLI_Line(stream, "\n");
        } else {
            Write_OLI_Line(stream, "  mit I╬\\sl╬r = %.2lf cm╬/4╬r,  I╬\\pl╬r = %.2lf cm╬/4╬r\n"_cp, I_sl * 0.0001,
                           I_pl * 0.0001);
            if (!ok && level > 1) Write_Red_Message(stream, "Erforderliche Mindeststeifigkeit nicht eingehalten");
        }
    }
    if (!ok) {
        if (!StiffenerStiffnessFailedFlag) failed_stiffness_ratio = r;
        StiffenerStiffnessFailedFlag = 1;
    }
    return I_sl;
}

double Calc_Stiffener_Footprint(const ProfileRecord* stiffener, double t) {
    if (stiffener == nullptr) return 0.0;
    double W = Calc_Stiffener_Width_at_Plate(stiffener, t);
    // Mode 0 measures between the legs' centre lines (a flat covers nothing): add the legs.
    if (Get_Stiffener_Width_Mode() == 0 && stiffener->type != PROFILE_TRAPEZOID)
        W += Get_Stiffener_Web_Thickness(stiffener);
    return W;
}

double Calc_Loaded_Subpanel_Depth(const BucklingStiffenerGroup* group, double h_w, double t, int load_at_bottom,
                                  double* b2) {
    if (b2 != nullptr) *b2 = 0.0;
    const int n = group != nullptr ? std::clamp(group->count, 0, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS)) : 0;
    if (n == 0) return 0.0;
    const double W = Calc_Stiffener_Footprint(&group->stiffener, t);
    const double first = group->distance[0];
    double last = 0.0;
    for (int i = 0; i < n; ++i) last += group->distance[i];
    double b1, beyond;
    if (load_at_bottom) {
        b1 = h_w - last - W / 2.0;
        beyond = n == 1 ? first - W / 2.0 : group->distance[n - 1] - W;
    } else {
        b1 = first - W / 2.0;
        beyond = n == 1 ? h_w - first - W / 2.0 : group->distance[1] - W;
    }
    if (b2 != nullptr) *b2 = beyond;
    return b1;
}

int Calc_Group_Subpanel_Widths(const BucklingStiffenerGroup* group, double plate_width, double t, double* widths) {
    if (group == nullptr || widths == nullptr) return 0;
    const int n = std::clamp(group->count, 0, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS));
    if (n == 0) return 0;
    const double b_st = Calc_Stiffener_Width_at_Plate(&group->stiffener, t);
    double used = 0.0;
    for (int i = 0; i <= n; ++i) {
        widths[i] = i == 0  ? group->distance[0] - b_st / 2.0
                    : i < n ? group->distance[i] - b_st
                            : plate_width - (used + n * b_st);
        used += widths[i];
    }
    return n;
}

void Reset_Stiffener_Stiffness_Flag(void) {
    StiffenerStiffnessFailedFlag = 0;
    failed_stiffness_ratio = 0.0;
}

double Get_Failed_Stiffener_Stiffness_Ratio(void) { return failed_stiffness_ratio; }

double Calc_Stiffener_Plate_Strip_Width(const PlateRecord* plate, const BucklingStiffenerGroup* group,
                                        double sigma_a, double sigma_b, double sigma_s, double d1, double d2) {
    if (plate == nullptr || sigma_s < 0.001) return 0.0;
    double h = group != nullptr ? Calc_Stiffener_Width_at_Plate(&group->stiffener, plate->thickness) / 2.0 : 0.0;
    // Stress gradient across the plate; a plate without width has none.
    double m = plate->width > 0.001 ? (sigma_b - sigma_a) / plate->width : 0.0;
    double sigma_1 = sigma_s - (d1 + h) * m;
    double sigma_2 = sigma_s + (d2 + h) * m;
    bool changes_1 = std::fabs((d1 + h) * m) >= 0.001;
    bool changes_2 = std::fabs((d2 + h) * m) >= 0.001;
    double psi_1 = changes_1 ? Stress_Ratio(sigma_s, sigma_1) : 1.0;
    double psi_2 = changes_2 ? Stress_Ratio(sigma_s, sigma_2) : 1.0;
    double f_2 = changes_2 ? 2.0 / (5.0 - psi_2) : 0.5;
    // A sub-panel whose far edge is in tension counts up to the zero line only.  Its gradient m
    // is then of that sign however small the stresses (σ_s > 0 > σ_1): the zero line lies at
    // σ_s/|m| whatever the loads' size, never at the far edge.
    double c_1 = d1, c_2 = d2;
    if (sigma_1 <= -0.001) {
        double z = m > 0.0 ? sigma_s / m : d1 + h;
        c_1 = z < 0.0 ? -h : std::min(d1 + h, z) - h;
    }
    if (sigma_2 <= -0.001) {
        double z = m < 0.0 ? -sigma_s / m : d2 + h;
        c_2 = z < 0.0 ? -h : std::min(d2 + h, z) - h;
    }
    double share_1 = 0.0, share_2 = 0.0;
    if (c_1 >= 0.001) {
        share_1 = std::clamp(2.0 * c_1 / (5.0 - psi_1), 0.4 * c_1, 0.5 * c_1);
        if (psi_1 > 0.001 && sigma_s < sigma_1) share_1 = c_1 - share_1;
    }
    if (c_2 >= 0.001) {
        share_2 = std::clamp(f_2 * c_2, 0.4 * c_2, 0.5 * c_2);
        if (psi_2 > 0.001 && sigma_s < sigma_2) share_2 = c_2 - share_2;
    }
    return share_1 + share_2;
}

double Calc_Column_Critical_Stress(const PlateRecord* plate, const ProfileRecord* stiffener, FILE* stream,
                                   double sigma_1, double sigma_2, double sigma_sl, int level, int switch_1,
                                   int switch_2, int faces) {
    if (plate == nullptr) return 0.0;
    double t = plate->thickness, a = plate->length, E = plate->material.E;
    if (a < 0.001) return 0.0;
    if (!Is_Usable_Stiffener_Profile(stiffener) || sigma_sl <= 0.001) {
        double sigma = Calc_Euler_Stress(plate, a);
        if (stream != nullptr && level > 0) {
            Write_OLI_Line(stream, "%skritische Beulspannung ", LinePrefixText);
            Write_Euler_Stress_Text(stream, "cr,c", sigma, a);
            Write_OLI_Line(stream, "\n");
        }
        return sigma;
    }
    double b_sl = plate->width + Calc_Stiffener_Width_at_Plate(stiffener, t);
    double I_sl = 0.0;
    Calc_Stiffener_Second_Moment(1, stiffener, &I_sl, b_sl, t, faces);
    double A_sl = t * b_sl + faces * stiffener->A;
    if (A_sl < 0.001) return 0.0;
    double sigma_cr_sl = kPiSquared * E * I_sl / (A_sl * a * a);
    // EN 1993-1-5 4.5.3(3): the column's critical stress is extrapolated to the edge of the panel
    // with the largest compressive stress (b_c/b_sl,1 = that edge's σ over σ_sl).
    int edge = Most_Compressed_Edge(sigma_1, sigma_2);
    double edge_sigma = edge == 1 ? sigma_1 : sigma_2;
    double sigma_cr_c = edge != 0 ? sigma_cr_sl * edge_sigma / sigma_sl : sigma_cr_sl;
    if (stream == nullptr || level < 1) return sigma_cr_c;
    if (level == 1) {
        Write_Short_Critical_Stress(stream, "c", edge, sigma_cr_c, edge_sigma / sigma_sl, sigma_cr_sl);
        return sigma_cr_c;
    }
    Write_OLI_Line(stream, "%smitwirkende Breite der Steife b╬\\sl╬r = %.1lf mm"_cp, LinePrefixText, b_sl);
    if (switch_1 == 0 && switch_2 == 0) Write_OLI_Line(stream, " ╬S(s. Plattenbeulen)╬r"_cp);
    Write_OLI_Line(stream, "\n");
    Write_OLI_Line(stream, "%skritische Beulspannung ╠╬\\cr,c%s╬r = (╔²%sE%sI╬\\sl╬r)/(A╬\\sl╬r%sa²) = %.1lf N/mm²"_cp,
                   LinePrefixText, edge != 0 ? ",sl" : "", MultiplyDotText, MultiplyDotText, MultiplyDotText,
                   sigma_cr_sl);
    Write_OLI_Line(stream, ",  I╬\\sl╬r = %.1lf cm╬/4╬r,  A╬\\sl╬r = %.1lf cm²"_cp, I_sl * 0.0001, A_sl * 0.01);
    if (edge != 0) {
        Write_OLI_Line(stream, "\n%s    ê  "_cp, LinePrefixText);
        Write_Extrapolation(stream, "c", edge, sigma_cr_c);
        Write_OLI_Line(stream, ",  ╠╬\\%d╬r = %.1lf N/mm²,  ╠╬\\sl╬r = %.1lf N/mm²"_cp, edge, edge_sigma, sigma_sl);
    }
    Write_OLI_Line(stream, "\n");
    return sigma_cr_c;
}

double Calc_Plate_Critical_Stress(const PlateRecord* plate, int two_sided, const BucklingStiffenerGroup* group,
                                  double sigma_a, double sigma_c, double b_p, double sigma_sl, double b1, double b2,
                                  double A_sl_1, double I_sl_1, int orthotropic, FILE* stream, int level) {
    if (plate == nullptr) return 0.0;
    double t = plate->thickness, a = plate->length, E = plate->material.E, nu = plate->material.nu;
    bool print = stream != nullptr && level > 0;
    bool stiffened = Is_Stiffened_Group(group) && sigma_sl > 0.001;

    if (!stiffened) {
        double B = plate->width;
        double sigma_E = Calc_Euler_Stress(plate, B);
        double psi, k;
        if (sigma_a <= 0.001 && sigma_c <= 0.001) {
            psi = -3.0;
            k = two_sided ? 23.92 : sigma_c > sigma_a ? 1.83 : 23.8;
        } else if (std::fabs(sigma_a - sigma_c) < 0.001) {
            // A uniformly compressed outstand: k_σ = 0.43 of EN 1993-1-5 Table 4.2 for ψ = 1, whichever
            // edge is named first (0.578/(ψ + 0.34) reaches 0.4313 there, 0.3 % on the unsafe side).
            psi = 1.0;
            k = two_sided ? 4.0 : 0.43;
        } else if (sigma_c > sigma_a) {
            psi = sigma_a / sigma_c;
            k = psi > 1.001 ? 0.0 : two_sided ? Internal_K_Sigma(psi) : Free_Edge_K_Sigma(psi);
        } else {
            psi = sigma_c / sigma_a;
            k = two_sided ? Internal_K_Sigma(psi) : Supported_Edge_K_Sigma(psi);
        }
        if (stream != nullptr && level > 1) {
            Write_OLI_Line(stream, "%s%sBeulwert k╬\\╠╬r = %.2lf,  Ê = %.3lf"_cp, LinePrefixText,
                           two_sided ? "zweiseitig gestütztes Blechfeld: "_cp : "einseitig gestütztes Blechfeld: "_cp,
                           k, psi);
            Write_Beyond_Table_Note(stream, two_sided, psi);
            Write_OLI_Line(stream, "\n");
        }
        if (k <= 0.001) return 0.0;
        double sigma_cr_p = k * sigma_E;
        if (print) {
            Write_Sigma_Cr_P_Line(stream, sigma_cr_p);
            if (level == 1) {
                Write_OLI_Line(stream, ",  ╠╬\\E╬r = %.1lf N/mm²,  k╬\\╠╬r = %.2lf"_cp, sigma_E, k);
                Write_Beyond_Table_Note(stream, two_sided, psi);
            } else {
                Write_OLI_Line(stream, "  mit ");
                Write_Euler_Stress_Text(stream, "E", sigma_E, B);
            }
            Write_OLI_Line(stream, "\n");
        }
        return sigma_cr_p;
    }

    const ProfileRecord* stiffener = &group->stiffener;
    const int faces = Stiffener_Faces(group);
    if (orthotropic) {
        // EN 1993-1-5 Annex A.1: equivalent orthotropic plate of width b_p.
        if (b_p < 0.001 || t < 0.001 || a < 0.001) return 0.0;
        double psi;
        bool psi_held = false;  // the stresses' ψ below the formula's range, held at 0.5
        double psi_of_stresses = 0.5;
        if (std::fabs(sigma_a - sigma_c) < 0.001) {
            psi = 1.0;
        } else if (sigma_a <= 0.001 && sigma_c <= 0.001) {
            psi = 0.5;
        } else {
            psi_of_stresses = Stress_Ratio(sigma_a, sigma_c);
            psi_held = psi_of_stresses < 0.5;
            psi = std::max(psi_of_stresses, 0.5);
        }
        double I_sl = 0.0;
        Calc_Stiffener_Second_Moment(group->count, stiffener, &I_sl, b_p, t, faces);
        double alpha = std::max(a / b_p, 0.5);
        double gamma = 12.0 * (1.0 - nu * nu) * I_sl / (b_p * t * t * t);
        double delta = group->count * faces * stiffener->A / (t * b_p);
        bool long_panel = alpha > std::pow(std::max(gamma, 0.0), 0.25);
        double k = long_panel ? 4.0 * (1.0 + std::sqrt(std::max(gamma, 0.0))) / ((psi + 1.0) * (1.0 + delta))
                              : 2.0 * ((1.0 + alpha * alpha) * (1.0 + alpha * alpha) + gamma - 1.0) /
                                    (alpha * alpha * (psi + 1.0) * (1.0 + delta));
        double sigma_E = Calc_Euler_Stress(plate, b_p);
        double sigma_cr_p = k * sigma_E;
        if (print) {
            Write_OLI_Line(stream, "%s╬SEC 3-1-5, Anhang A.1 (Äquivalente orthotrope Platte):\n"_cp, LinePrefixText);
            if (level == 1) {
                if (psi_held) Write_Orthotropic_Psi_Note(stream, psi_of_stresses);
                Write_Sigma_Cr_P_Line(stream, sigma_cr_p);
                Write_OLI_Line(stream, ",  ╠╬\\E╬r = %.1lf N/mm²,  k╬\\╠╬r = %.2lf"_cp, sigma_E, k);
                Write_Beyond_Table_Note(stream, two_sided, psi);
            } else {
                if (psi_held) Write_Orthotropic_Psi_Note(stream, psi_of_stresses);
                Write_OLI_Line(stream, "%sBeulwert k╬\\╠╬r = "_cp, LinePrefixText);
                if (long_panel)
                    Write_OLI_Line(stream, "4%s(1+√└)/((Ê+1)%s(1+¢))"_cp, MultiplyDotText, MultiplyDotText);
                else
                    Write_OLI_Line(stream, "2%s((1+║²)²+└−1)/(║²%s(Ê+1)%s(1+¢))"_cp, MultiplyDotText, MultiplyDotText,
                                   MultiplyDotText);
                Write_OLI_Line(stream, " = %.2lf, ║ = %.2lf, └ = %.2lf, ¢ = %.2lf, Ê = %.3lf\n"_cp, k, alpha, gamma,
                               delta, psi);
                Write_Sigma_Cr_P_Line(stream, sigma_cr_p);
                Write_OLI_Line(stream, "  mit ");
                Write_Euler_Stress_Text(stream, "E", sigma_E, b_p);
            }
            Write_OLI_Line(stream, "\n");
        }
        return sigma_cr_p;
    }

    // EN 1993-1-5 Annex A.2.2: one stiffener as a strut on an elastic foundation.
    double W = Calc_Stiffener_Width_at_Plate(stiffener, t);
    double b1p = b1 + W / 2.0, b2p = b2 + W / 2.0, b = b1p + b2p;
    double b_sl = plate->width + W;
    if (A_sl_1 < 0.001 || I_sl_1 < 0.001) {
        Calc_Stiffener_Second_Moment(1, stiffener, &I_sl_1, b_sl, t, faces);
        A_sl_1 = t * b_sl + faces * stiffener->A;
    }
    if (b1p < 0.001 || b2p < 0.001 || t < 0.001 || a < 0.001 || A_sl_1 < 0.001 || nu * nu >= 1.0) return 0.0;
    double a_c = 4.33 * std::pow(I_sl_1 * b1p * b1p * b2p * b2p / (t * t * t * b), 0.25);
    bool short_panel = a < a_c - 0.001;
    double sigma_cr_sl =
        short_panel ? kPiSquared * E * I_sl_1 / (A_sl_1 * a * a) +
                          E * t * t * t * b * a * a / (4.0 * kPiSquared * (1.0 - nu * nu) * A_sl_1 * b1p * b1p * b2p * b2p)
                    : 1.05 * E / A_sl_1 * std::sqrt(I_sl_1 * t * t * t * b) / (b1p * b2p);
    // Extrapolated to the most compressed edge as the column's σ_cr,c (4.5.3(3)); a stiffener at
    // that edge's stress or above it keeps its own value.
    int edge = Most_Compressed_Edge(sigma_a, sigma_c);
    double edge_sigma = edge == 1 ? sigma_a : sigma_c;
    if (edge != 0 && edge_sigma <= sigma_sl) edge = 0;
    double sigma_cr_p = edge != 0 ? sigma_cr_sl * edge_sigma / sigma_sl : sigma_cr_sl;
    if (!print) return sigma_cr_p;
    Write_OLI_Line(stream, "%s╬SEC 3-1-5, Anhang A.2.2 (Ersatzstab mit elastischer Bettung):\n"_cp, LinePrefixText);
    if (level == 1) {
        Write_Short_Critical_Stress(stream, "p", edge, sigma_cr_p, edge_sigma / sigma_sl, sigma_cr_sl);
        return sigma_cr_p;
    }
    const char* D = MultiplyDotText;
    Write_OLI_Line(stream,
                   "%smitwirkende Breite der Steife b╬\\sl╬r = %.1lf mm, angrenzende Beulfelder b╬\\1╬r = %.1lf mm, "_cp
                   "b╬\\2╬r = %.1lf mm\n"_cp,
                   LinePrefixText, b_sl, b1p, b2p);
    Write_OLI_Line(stream, "%skritische Beulspannung ", LinePrefixText);
    Write_OLI_Line(stream,
                   "für a = %.1lf mm %s a╬\\c╬r = 4.33%s((I╬\\sl╬r%sb╬\\1╬r²%sb╬\\2╬r²)/(t·%s(b╬\\1╬r+b╬\\2╬r)))╬/1/4╬r = "_cp
                   "%.1lf mm:\n%s  "_cp,
                   a, Get_Relation_Sign_LE(static_cast<float>(a), static_cast<float>(a_c)), D, D, D, D, a_c,
                   LinePrefixText);
    Write_OLI_Line(stream, "╠╬\\cr,p%s╬r"_cp, edge != 0 ? ",sl" : "");
    if (short_panel)
        Write_OLI_Line(stream,
                       " = ╔²%sE%sI╬\\sl╬r/(A╬\\sl╬r%sa²) + E%st·%s(b╬\\1╬r+b╬\\2╬r)%sa²/(4%s╔²%s(1−ã²)%sA╬\\sl╬r%s"_cp
                       "b╬\\1╬r²%sb╬\\2╬r²)"_cp,
                       D, D, D, D, D, D, D, D, D, D, D);
    else
        Write_OLI_Line(stream, " = 1.05%sE/A╬\\sl╬r%s√(I╬\\sl╬r%st·%s(b╬\\1╬r+b╬\\2╬r))/(b╬\\1╬r%sb╬\\2╬r)"_cp, D,
                       D, D, D, D);
    Write_OLI_Line(stream, " = %.1lf N/mm²,  I╬\\sl╬r = %.1lf cm╬/4╬r,  A╬\\sl╬r = %.1lf cm²"_cp, sigma_cr_sl,
                   I_sl_1 * 0.0001, A_sl_1 * 0.01);
    if (edge != 0) {
        Write_OLI_Line(stream, "\n%s    ê  "_cp, LinePrefixText);
        Write_Extrapolation(stream, "p", edge, sigma_cr_p);
        Write_OLI_Line(stream, ",  ╠╬\\%d╬r = %.1lf N/mm²,  ╠╬\\sl╬r = %.1lf N/mm²"_cp, edge, edge_sigma, sigma_sl);
    }
    Write_OLI_Line(stream, "\n");
    return sigma_cr_p;
}

bool Edges_Compressed_Alike(double sigma_1, double sigma_2) {
    // An absolute 0.001 N/mm² took a web under N alone, whose stresses on the section shifted by
    // shear lag differed by 5·10⁻⁵ of them, as uniform at 15.0 N/mm² (the lower ρ_c of both edge
    // stiffeners, 0.584) and the bottom edge as the more compressed at 22.5 N/mm² (0.676).
    // Stresses that both vanish (the checks' tolerance of 0.001 N/mm²) compress neither edge.
    const double larger = std::max(std::fabs(sigma_1), std::fabs(sigma_2));
    return larger <= 0.001 || std::fabs(sigma_1 - sigma_2) <= 0.0005 * larger;
}

int Use_Orthotropic_Plate(int compressed_stiffeners, int chosen, int cr_method, FILE* stream, int level) {
    if (chosen) return 1;
    if (cr_method != 0 || compressed_stiffeners < 3) return 0;
    if (stream != nullptr && level >= 1)
        Write_OLI_Line(stream,
                       "%s%d Längssteifen in der Druckzone: äquivalente orthotrope Platte nach Anhang A.1 "_cp
                       "(A.2 nur für eine oder zwei Steifen)\n"_cp,
                       LinePrefixText, compressed_stiffeners);
    return 1;
}
