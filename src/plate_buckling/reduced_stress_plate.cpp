// The plate record of the reduced-stress method and the check of a stiffened plate: sub-panels
// one by one, local buckling of closed stiffeners (class 4 of their plate parts, EN 1993-1-1
// Table 5.2), and the whole plate with the governing stiffener for column-like behaviour
// (EN 1993-1-5 4.5.3).  State: entries b of SubpanelResults.
#include "plate_buckling/reduced_stress_plate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "plate_buckling/calc_record.h"
#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/flange_induced_buckling.h"
#include "plate_buckling/load_case_check.h"
#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

constexpr double kTol = 0.001;
constexpr double kIndent = 0.3;

void Indent(bool on, double by) {
    if (on) Set_OLI_Left_Indent(Get_OLI_Left_Indent() + by);
}

void Write_Not_Needed(FILE* s, double sigma_a, double sigma_b) {
    Write_OLI_Line(s, "%s╠╬\\1╬r = %.1lf N/mm² ¾ 0, ╠╬\\2╬r = %.1lf N/mm² ¾ 0"_cp, LinePrefixText, sigma_a, sigma_b);
    Write_OLI_Line(s, ", Í = 0"_cp);
    Write_OLI_Line(s, ", ╠╬\\z╬r = 0"_cp);
    Write_OLI_Line(s, "  ê  Nachweis nicht erforderlich\n"_cp);
}

// Local buckling of the closed stiffener between sub-panels j and j + 1 with the stresses
// sigma_e and sigma_f at its two faces.  true when it cannot be excluded; then failed names the
// first wall of class 4 with its c/t and limit.
bool Closed_Stiffener_Class_4(const ReducedStressPlateRecord& r, PlateRecord* local, double w, double sigma_e,
                              double sigma_f, FILE* stream, int level, std::string* failed) {
    FILE* detail = level >= 2 ? stream : nullptr;
    // Each wall is classed by the stresses at its own two edges (EN 1993-1-1 Table 5.2): its
    // class-3 limit of the elastic ψ alone decides, as in the effective-area method.
    ClosedStiffenerWall walls[CLOSED_STIFFENER_WALLS];
    Get_Closed_Stiffener_Walls(r.stiffeners.stiffener, r.plate->thickness, w, walls);
    bool class_4 = false;
    for (const ClosedStiffenerWall& wall : walls) {
        local->thickness = wall.thickness;
        local->width = wall.width;
        local->length = r.plate->length;
        const double s_1 = Closed_Stiffener_Wall_Stress(sigma_e, sigma_f, w, wall.to);
        const double s_2 = Closed_Stiffener_Wall_Stress(sigma_e, sigma_f, w, wall.from);
        if (Is_Closed_Stiffener_Wall_Class_4(local, wall.name, s_1, s_2, 1, r.gamma_M0, detail, level) == 0) continue;
        if (!class_4) *failed = std::string(wall.name) + ": " + Describe_Panel_Class_3_Limit(local, 1, s_1, s_2, 1, r.gamma_M0);
        class_4 = true;
    }
    return class_4;
}

}  // namespace

void Reset_Reduced_Stress_Plate_Record(ReducedStressPlateRecord* record) {
    if (record == nullptr) return;
    std::memset(static_cast<void*>(record), 0, sizeof *record);
    Reset_Buckling_Stiffener_Group(&record->stiffeners);
}

double Check_Plate_Reduced_Stress(const ReducedStressPlateRecord* record, FILE* stream, int level) {
    if (record == nullptr || record->plate == nullptr) return -1.0;
    // The panel record holds a whole stiffener group: kept off the stack.
    static ReducedStressPanelRecord panel;
    const ReducedStressPlateRecord& r = *record;
    Reset_Reduced_Stress_Panel_Record(&panel);
    panel.plate = r.plate;
    panel.support_kind = r.support;
    panel.sigma_1 = r.sigma_1;
    panel.sigma_2 = r.sigma_2;
    panel.tau_Ed = r.tau;
    panel.sigma_z_Ed = r.sigma_z;
    panel.column_check = r.column_check;
    panel.gamma_M0 = r.gamma_M0;
    panel.gamma_M1 = r.gamma_M1;
    panel.stiffeners = r.stiffeners;
    panel.stiffener_edge_distance_1 = r.stiffener_b1;
    panel.stiffener_edge_distance_2 = r.stiffener_b2;
    panel.sigma_sl = r.stiffener_sigma;
    panel.second_edge_distance_1 = r.second_b1;
    panel.second_edge_distance_2 = r.second_b2;
    panel.second_sigma_sl = r.second_sigma;
    panel.second_towards_edge_2 = r.second_towards_edge_2;
    panel.loaded_b1 = r.loaded_b1;
    panel.loaded_b2 = r.loaded_b2;
    panel.l_eff = r.load_length;
    panel.load_spacing = r.load_distance;
    panel.cr_method = r.coefficient_source;
    panel.alpha_cr_known = r.alpha_cr;
    panel.support_stiffener = r.support_stiffener;
    panel.with_plate_strips = r.extra_option;
    panel.load_type = std::max(r.check_location, 0);
    panel.s_s = r.s_s;
    panel.c = r.end_distance;
    panel.t_f = r.t_f;
    panel.sigma_z_edge = r.load_at_bottom ? 1 : 0;
    panel.orthotropic_plate = r.orthotropic;
    return Check_Panel_By_Reduced_Stresses(&panel, stream, level);
}

double Check_Stiffened_Plate_Reduced_Stress(ReducedStressPlateRecord* record, FILE* stream, int level) {
    if (record == nullptr || record->plate == nullptr) return -1.0;
    ReducedStressPlateRecord& r = *record;
    const bool print = stream != nullptr && level >= 1;
    const bool detail = stream != nullptr && level >= 2;
    const double s1 = r.sigma_1, s2 = r.sigma_2, tau = r.tau, p = r.sigma_z, l = r.load_length;
    const int source = r.coefficient_source;
    const double alpha = r.alpha_cr;
    const double t = r.plate->thickness, b = r.plate->width, a = r.plate->length;
    CalcStiffenerGroup& group = r.stiffeners;
    const int n = std::clamp(group.count, 0, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS));
    const double w = Calc_Stiffener_Width_at_Plate(&group.stiffener, t);
    PlateRecord local;
    Reset_Plate_Record(&local);
    Copy_Material_Record(&r.plate->material, &local.material);
    const double slope = b > kTol ? (s2 - s1) / b : 0.0;
    auto sigma_at = [&](double x) { return s1 + x * slope; };
    const bool closed = group.stiffener.type == PROFILE_C || group.stiffener.type == PROFILE_U ||
                        group.stiffener.type == PROFILE_TRAPEZOID;
    bool undetermined = false;
    double U_max = 0.0;
    double x = 0.0;
    double widths[BUCKLING_GROUP_MAX_PANELS] = {};

    // 1. The sub-panels between the stiffeners, each an unstiffened internal plate.
    for (int j = 0; j <= n; ++j) {
        if (stream != nullptr) Write_OLI_Line(stream, "%sEinzelfeld %d:\n", LinePrefixText, group.panel_number[j]);
        Indent(print, kIndent);
        const double b_j = j == n ? b - x : j == 0 ? group.distance[0] - w / 2.0 : group.distance[j] - w;
        widths[j] = b_j;
        const double sigma_s = sigma_at(x), sigma_e = sigma_at(x + b_j);
        double p_j = 0.0, l_j = 0.0;
        if (p > kTol)
            Calc_Patch_Stress_at_Subpanel(&p_j, &l_j, p, l, r.load_at_bottom ? b - (x + b_j) : x, b);
        if (sigma_s >= kTol || sigma_e >= kTol || std::fabs(tau) >= kTol || std::fabs(p_j) >= kTol) {
            local.thickness = t;
            local.width = b_j;
            local.length = a;
            ReducedStressPlateRecord sub = r;
            sub.plate = &local;
            sub.support = 1;
            sub.sigma_1 = sigma_s;
            sub.sigma_2 = sigma_e;
            sub.sigma_z = p_j;
            sub.load_length = l_j;
            sub.column_check = 0;
            sub.stiffeners.count = 0;
            sub.coefficient_source = source == 1 ? 1 : 0;
            sub.alpha_cr = group.alpha_cr_panel[j];
            const double U_j = Check_Plate_Reduced_Stress(&sub, stream, level);
            if (U_j < -kTol) undetermined = true;
            else U_max = std::max(U_max, U_j);
        } else if (print) {
            Write_Not_Needed(stream, sigma_e, sigma_s);
        }
        Indent(print, -kIndent);
        SubpanelResults.b[j] = b_j;

        if (j < n && closed && !r.skip_prerequisites) {
            const double sigma_f = sigma_at(x + b_j + w);
            if (print) Write_OLI_Line(stream, "%sBeulfelder der Steife %d:  ", LinePrefixText, j + 1);
            if (sigma_e < kTol && sigma_f < kTol) {
                if (print && !detail) {
                    Write_OLI_Line(stream, "%s", LinePrefixText);
                    Write_OLI_Line(stream, "lokales Beulen ausgeschlossen %s\n", Get_Verdict_Ok());
                } else if (detail) {
                    Write_OLI_Line(stream, "\n");
                    Indent(true, kIndent);
                    Write_OLI_Line(stream, "%s", LinePrefixText);
                    Write_OLI_Line(stream, "╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0  ê  "_cp, sigma_e,
                                   sigma_f);
                    Write_OLI_Line(stream, "lokales Beulen ausgeschlossen %s\n", Get_Verdict_Ok());
                    Indent(true, -kIndent);
                }
            } else {
                if (detail) {
                    Write_OLI_Line(stream, "\n");
                    Indent(true, kIndent);
                    Write_OLI_Line(stream,
                                   "%sSpannungen am Beulfeld der Steife ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                                   LinePrefixText, sigma_e, sigma_f);
                }
                std::string failed;
                const bool class_4 = Closed_Stiffener_Class_4(r, &local, w, sigma_e, sigma_f, stream, level, &failed);
                if (class_4) {
                    r.prerequisites_failed = 1;
                    Note_Failed_Prerequisite("lokales Beulen der geschlossenen Steife %d, %s", j + 1, failed.c_str());
                    if (detail) Write_OLI_Line(stream, "%sGesamt: Querschnittsklasse %s 4  ê  "_cp, LinePrefixText, "=");
                    if (print) Write_Red_Message(stream, "lokales Beulen kann nicht ausgeschlossen werden");
                } else if (print) {
                    if (detail) Write_OLI_Line(stream, "%sGesamt: Querschnittsklasse %s 4  ê  "_cp, LinePrefixText, "<");
                    Write_OLI_Line(stream, "lokales Beulen ausgeschlossen %s\n", Get_Verdict_Ok());
                }
                Indent(detail, -kIndent);
            }
        }
        x += b_j + w;
    }

    // 2. The whole stiffened plate.
    if (stream != nullptr) Write_OLI_Line(stream, "%sGesamtfeld:\n", LinePrefixText);
    Indent(print, kIndent);
    if (!(s1 >= kTol || s2 >= kTol || std::fabs(tau) >= kTol || std::fabs(p) >= kTol)) {
        if (print) Write_Not_Needed(stream, s2, s1);
        Indent(print, -kIndent);
        return undetermined ? -1.0 : U_max;
    }
    // 3. The governing stiffener: next to the more compressed edge, or to the loaded edge, or
    // between the narrowest pair of sub-panels.  The transverse stress acts on the whole plate at
    // its loaded edge whichever edge is the more compressed (EN 1993-1-5 10(3), (5): α_ult,k and
    // α_cr of the whole stress field, (10.5) at the most critical point); the stiffener share of
    // its k_F belongs to the stiffener next to the loaded edge.
    // Uniform compression as in the effective-area method (Edges_Compressed_Alike: a share of the
    // stresses, so that the choice follows ψ alone).
    int i = 1;
    const bool alike = Edges_Compressed_Alike(s1, s2);
    if (!alike && s1 > s2) {
        i = 1;
    } else if (!alike && s2 > s1) {
        i = n;
    } else if (std::fabs(p) > kTol) {
        i = r.load_at_bottom ? n : 1;
    } else {
        for (int k = 2; k <= n; ++k)
            if (widths[k - 1] + widths[k] < widths[i - 1] + widths[i]) i = k;
    }
    auto centre = [&](int k) {
        double X = 0.0;
        for (int m = 0; m < k; ++m) X += group.distance[m];
        return X;
    };
    ReducedStressPlateRecord whole = r;
    whole.stiffener_b1 = widths[i - 1];
    whole.stiffener_b2 = widths[i];
    whole.stiffener_sigma = sigma_at(centre(i));
    // A neighbouring stiffener outside the compression zone is no support of the governing one:
    // its side runs to the plate's edge (EN 1993-1-5 A.2.2, b_1 + b_2 = b for one stiffener in the
    // compression zone), as in the effective width method.  Taken as a rigid support it raised
    // σ_cr,p to 427 N/mm² against 216 N/mm² with both stiffeners lumped while the second was still
    // compressed by 0.2 N/mm².
    if (i < n && sigma_at(centre(i + 1)) < kTol) {
        whole.stiffener_b2 = 0.0;
        for (int k = i; k <= n; ++k) whole.stiffener_b2 += widths[k] + (k < n ? w : 0.0);
    }
    if (i > 1 && sigma_at(centre(i - 1)) < kTol) {
        whole.stiffener_b1 = 0.0;
        for (int k = 0; k < i; ++k) whole.stiffener_b1 += widths[k] + (k < i - 1 ? w : 0.0);
    }
    whole.second_b1 = whole.second_b2 = whole.second_sigma = 0.0;
    whole.second_towards_edge_2 = 0;
    // One or two stiffeners in the compression zone are struts of A.2; three or more make the
    // plate an orthotropic one (A.1).
    int compressed = 0, other = 0;
    for (int k = 1; k <= n; ++k) {
        if (sigma_at(centre(k)) < kTol) continue;
        ++compressed;
        if (k != i) other = k;
    }
    whole.orthotropic = Use_Orthotropic_Plate(compressed, n >= 3 ? r.orthotropic : 0, source, stream, level);
    if (compressed == 2 && other != 0 && !whole.orthotropic) {
        whole.second_b1 = widths[other - 1];
        whole.second_b2 = widths[other];
        whole.second_sigma = sigma_at(centre(other));
        whole.second_towards_edge_2 = other > i ? 1 : 0;
    }
    local.thickness = t;
    local.width = b;
    local.length = a;
    whole.plate = &local;
    whole.support = 1;
    whole.column_check = 1;
    whole.stiffeners.count = n;
    whole.sigma_z = p;
    // b₁ of 6.4(3) is the clear depth of the loaded sub-panel, though the sub-panels here run
    // to the stiffeners' centre lines.
    whole.loaded_b1 = Calc_Loaded_Subpanel_Depth(&group, b, t, r.load_at_bottom, &whole.loaded_b2);
    whole.load_length = l;
    whole.coefficient_source = source;
    whole.alpha_cr = alpha;
    const double U = Check_Plate_Reduced_Stress(&whole, stream, level);
    Indent(print, -kIndent);
    if (U < -kTol) undetermined = true;
    else U_max = std::max(U_max, U);
    return undetermined ? -1.0 : U_max;
}
