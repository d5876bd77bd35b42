// Effective widths of a stiffened plate part with its sub-panels, closed-stiffener panels and the
// reduction of its compressed stiffeners (EN 1993-1-5 4.4, 4.5).  No state of its own; writes
// SubpanelResults.
#include "plate_buckling/stiffened_plate_part.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/flange_induced_buckling.h"
#include "plate_buckling/load_case_check.h"
#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

void Indent(bool on, double cm) {
    if (on) Set_OLI_Left_Indent(Get_OLI_Left_Indent() + cm);
}

// Local buckling of the plate parts that close the cell of stiffener j with the plate: σ_e, σ_f
// the stresses at the stiffener's two faces.
void Check_Closed_Stiffener_Parts(PlatePartRecord* part, int k, double t, double w, double sigma_e, double sigma_f,
                                  FILE* stream, int level) {
    const bool print = stream != nullptr && level >= 1, detail = stream != nullptr && level >= 2;
    const ProfileRecord& s = part->group.stiffener;
    if (sigma_e <= 0.001 && sigma_f <= 0.001) {
        if (detail) {
            Write_OLI_Line(stream, "%sBeulfelder der Steife %d:  ", LinePrefixText, k);
            Write_OLI_Line(stream, "\n");
            Indent(true, 0.3);
            Write_OLI_Line(stream, "%s", LinePrefixText);
            Write_OLI_Line(stream, "╠╬\\o╬r = %.1lf N/mm² ¾ 0, ╠╬\\u╬r = %.1lf N/mm² ¾ 0  ê  "_cp, sigma_e, sigma_f);
            Write_OLI_Line(stream, "Steife im Zugbereich\n");
            Indent(true, -0.3);
        } else if (print) {
            Write_OLI_Line(stream, "%s", LinePrefixText);
            Write_OLI_Line(stream, "Steife im Zugbereich\n");
        }
        return;
    }
    if (print) Write_OLI_Line(stream, "%sBeulfelder der Steife %d:  ", LinePrefixText, k);
    if (detail) {
        Write_OLI_Line(stream, "\n");
        Indent(true, 0.3);
        Write_OLI_Line(stream, "%sSpannungen am Beulfeld der Steife ╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, sigma_e, sigma_f);
    }
    FILE* part_stream = detail ? stream : nullptr;
    // The walls that close the cell with the plate, each with its thickness and width; every wall
    // is examined so that the protocol shows all three.
    // Each wall is classed by the stresses at its own two edges (EN 1993-1-1 Table 5.2); only
    // whether it is of class 4 counts, so the elastic ψ and the class-3 limit are printed, not the
    // limits of classes 1 and 2 (the web's panels take those from the plastic distribution).
    ClosedStiffenerWall walls[CLOSED_STIFFENER_WALLS];
    Get_Closed_Stiffener_Walls(s, t, w, walls);
    int class_4 = 0;
    std::string failed;
    for (const ClosedStiffenerWall& wall : walls) {
        PlateRecord plate;
        Reset_Plate_Record(&plate);
        Copy_Material_Record(&part->plate->material, &plate.material);
        plate.thickness = wall.thickness;
        plate.width = wall.width;
        const double s_1 = Closed_Stiffener_Wall_Stress(sigma_e, sigma_f, w, wall.to);
        const double s_2 = Closed_Stiffener_Wall_Stress(sigma_e, sigma_f, w, wall.from);
        if (!Is_Closed_Stiffener_Wall_Class_4(&plate, wall.name, s_1, s_2, part->classify_without_stress,
                                              part->gamma_M0, part_stream, level))
            continue;
        if (!class_4)
            failed = std::string(wall.name) + ": " +
                     Describe_Panel_Class_3_Limit(&plate, 1, s_1, s_2,
                                                  part->classify_without_stress, part->gamma_M0);
        class_4 = 1;
    }
    if (class_4) {
        part->prerequisites_failed = 1;
        Note_Failed_Prerequisite("lokales Beulen der geschlossenen Steife %d, %s", k, failed.c_str());
        if (print) Write_Red_Message(stream, "lokales Beulen kann nicht ausgeschlossen werden");
    } else if (print) {
        Write_OLI_Line(stream, "lokales Beulen ausgeschlossen %s\n", Get_Verdict_Ok());
    }
    Indent(detail, -0.3);
}

// σ_cr,p of a pair of compressed stiffeners buckling together (EN 1993-1-5 A.2.1(4)): one lumped
// stiffener with the sum of their areas and second moments, placed at the resultant of their
// forces between the plate's edges, extrapolated to the edge as for a single stiffener.  X and
// strip give each stiffener's centre line and the plate widths that work with it.
double Pair_Critical_Stress(const PlatePartRecord& input, const double X[2], const double strip[2], double w,
                            FILE* stream, int level) {
    const PlateRecord& whole = *input.plate;
    const double t = whole.thickness, b = whole.length;
    const ProfileRecord& stiffener = input.group.stiffener;
    const int faces = Stiffener_Faces(&input.group);
    const double slope = b > 0.001 ? (input.sigma_2 - input.sigma_1) / b : 0.0;
    double A[2], I[2], F[2];
    for (int i = 0; i < 2; ++i) {
        I[i] = 0.0;
        Calc_Stiffener_Second_Moment(1, &stiffener, &I[i], strip[i] + w, t, faces);
        A[i] = t * (strip[i] + w) + faces * stiffener.A;
        F[i] = (input.sigma_1 + slope * X[i]) * A[i];
    }
    if (F[0] + F[1] < 0.001) return 0.0;
    const double e = (X[0] * F[0] + X[1] * F[1]) / (F[0] + F[1]);
    const double sigma_L = input.sigma_1 + slope * e;
    PlateRecord lumped;
    Reset_Plate_Record(&lumped);
    Copy_Material_Record(&whole.material, &lumped.material);
    lumped.thickness = t;
    lumped.length = whole.width;
    lumped.width = strip[0] + strip[1] + w;
    const bool print = stream != nullptr && level >= 1;
    if (print) Write_OLI_Line(stream, "%sGesamtfeld, beide Steifen:\n", LinePrefixText);
    Indent(print, 0.3);
    if (stream != nullptr && level >= 2)
        Write_OLI_Line(stream, "%sbeide Steifen mit b╬\\1╬r = %.1lf mm, b╬\\2╬r = %.1lf mm, ╠╬\\sl╬r = %.1lf N/mm²\n"_cp,
                       LinePrefixText, e, b - e, sigma_L);
    // The edge distances run to the lumped stiffener's centre line, less the half width the
    // critical-stress formula adds on either side.
    const double sigma_cr_p =
        Calc_Plate_Critical_Stress(&lumped, input.support_kind, &input.group, input.sigma_2, input.sigma_1, b, sigma_L,
                                   e - w / 2.0, b - e - w / 2.0, A[0] + A[1], I[0] + I[1], 0, stream, level);
    Indent(print, -0.3);
    return sigma_cr_p;
}

}  // namespace

int Check_Stiffened_Plate_Part(PlatePartRecord* part, FILE* stream, int level) {
    if (part == nullptr || part->plate == nullptr) return 1;
    const int n = part->group.count;
    if (n < 0) return 0;
    const bool print = stream != nullptr && level >= 1, detail = stream != nullptr && level >= 2;
    // The caller's inputs; the record serves as scratch below and gets them back at the end.
    const PlatePartRecord input = *part;
    const PlateRecord& whole = *input.plate;
    const int count = std::min(n, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS));
    const double t = whole.thickness, a = whole.width, b = whole.length;
    const double w = Calc_Stiffener_Width_at_Plate(&input.group.stiffener, t);
    const double slope = b > 0.001 ? (input.sigma_2 - input.sigma_1) / b : 0.0;
    auto sigma_at = [&](double x) { return input.sigma_1 + slope * x; };
    const double* distance = input.group.distance;

    PlateRecord sub;
    Reset_Plate_Record(&sub);
    Copy_Material_Record(&whole.material, &sub.material);
    SubpanelResultTable& r = SubpanelResults;
    int result = 0;
    bool in_tension[BUCKLING_GROUP_MAX_PANELS] = {};  // sub-panels wholly in tension
    double x = 0.0;
    for (int j = 0; j <= count; ++j) {
        double b_j;
        if (count == 0)
            b_j = b;
        else if (j == 0)
            b_j = distance[0] - w / 2.0;
        else if (j < count)
            b_j = distance[j] - w;
        else
            b_j = b - x;
        const double sigma_s = sigma_at(x), sigma_e = sigma_at(x + b_j);
        if (print) Write_OLI_Line(stream, "%sEinzelfeld %d:\n", LinePrefixText, input.group.panel_number[j]);
        Indent(print, 0.3);
        double b_eff, b_c, b_e1;
        if (sigma_s > 0.001 || sigma_e > 0.001) {
            sub.thickness = t;
            sub.width = b_j;
            sub.length = a;
            part->column_check = b_j > 0.0 && a / b_j < 0.999;
            if (!part->column_check && detail)
                Write_OLI_Line(stream,
                               "%sknickstabähnliches Verhalten wird nicht untersucht (a/b = %.1lf/%.1lf = %.2lf > 1)\n"_cp,
                               LinePrefixText, a, b_j, b_j > 0.0 ? a / b_j : 0.0);
            part->plate = &sub;
            part->sigma_1 = sigma_e;
            part->sigma_2 = sigma_s;
            // The plastic neutral axis of the whole plate, P from its start edge, as the share of
            // this sub-panel from its σ_1 edge (at x + b_j, towards x).
            if (input.plastic_known && b_j > 0.001)
                part->plastic_alpha = std::clamp((x + b_j - input.plastic_alpha * b) / b_j, 0.0, 1.0);
            part->panel_width = b_j;
            part->cr_method = input.cr_method == 1 ? 1 : 0;
            part->alpha_cr_known = input.group.alpha_cr_panel[j];
            part->group.count = 0;
            b_eff = Calc_Panel_Effective_Width(part, stream, level);
            if (b_eff < 0.001) result = 1;
            b_c = b_j - part->b_t_eff_out;
            b_e1 = part->b_e1_out;
        } else {
            in_tension[j] = true;
            if (stream != nullptr && level >= 2)
                Write_OLI_Line(stream, "%sZugblech:  b = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n"_cp,
                               LinePrefixText, b_j, sigma_e, sigma_s);
            if (print) Write_OLI_Line(stream, "%swirksame Breite b╬\\t,eff╬r = b = %.1lf mm\n"_cp, LinePrefixText, b_j);
            b_eff = b_c = b_j;
            b_e1 = b_j / 2.0;
        }
        const double b_e2 = b_eff - b_e1;
        const bool start_more_compressed = sigma_s > sigma_e - 0.001;
        r.b_start[j] = start_more_compressed ? b_e1 : b_e2;
        r.b_end[j] = start_more_compressed ? b_e2 : b_e1;
        r.b_eff[j] = b_eff;
        r.b_c[j] = b_c;
        r.b[j] = b_j;
        Indent(print, -0.3);
        if (j < count && Is_Closed_Stiffener_Type(&input.group.stiffener) && !input.skip_prerequisites)
            Check_Closed_Stiffener_Parts(part, j + 1, t, w, sigma_e, sigma_at(x + b_j + w), stream, level);
        x += b_j + w;
    }

    if (count > 0) {
        // The stiffeners in the compression zone (EN 1993-1-5 A.2.1): those whose centre line is
        // compressed, whichever edge the compression comes from.  (Judged by the sub-panel edges at
        // their faces, a stiffener astride the zero line counted as compressed seen from one edge
        // and as in tension seen from the other: the same girder turned upside down took the
        // two-stiffener path in one position and the one-stiffener path in the other.)
        const bool grows = input.sigma_2 > input.sigma_1, falls = input.sigma_2 < input.sigma_1;
        int first_compressed = count + 1, last_compressed = 0;
        double X_k = 0.0;
        for (int k = 1; k <= count; ++k) {
            X_k += distance[k - 1];
            if (sigma_at(X_k) <= 0.001) continue;
            first_compressed = std::min(first_compressed, k);
            last_compressed = k;
        }
        // A_st of a stiffener place: both profiles of a pair on the two faces.
        const double A_st = Stiffener_Faces(&input.group) * input.group.stiffener.A;
        const double f_y = whole.material.f_y;
        PlateRecord column;
        Reset_Plate_Record(&column);
        Copy_Material_Record(&whole.material, &column.material);
        // A sub-panel wholly in tension gives a compressed stiffener beside it no plate (the
        // compressed width b_c of Table 4.1 shrinks to 0 as the zero line reaches the stiffener's
        // face): it is no part of the column (4.5.3(4), Figure A.1) and keeps its width.
        auto share = [&](int j, double part_width) {
            return !in_tension[j] && r.b_eff[j] > 0.001 ? part_width * r.b_c[j] / r.b_eff[j] : 0.0;
        };
        auto compressed_width = [&](int j, double part_width) { return in_tension[j] ? 0.0 : part_width; };
        auto strip_of = [&](int k) { return share(k - 1, r.b_end[k - 1]) + share(k, r.b_start[k]); };
        // Two compressed stiffeners may also buckle together; with the formulas their lumped
        // stiffener's critical stress bounds that of each one.  Three or more in the compression
        // zone make an orthotropic plate (A.1): A.2 treats one or two.
        const int compressed = last_compressed >= first_compressed ? last_compressed - first_compressed + 1 : 0;
        const int orthotropic =
            Use_Orthotropic_Plate(compressed, input.group.count > 2 ? input.orthotropic_plate : 0, input.cr_method,
                                  stream, level);
        double sigma_cr_p_pair = 0.0;
        int pair_source = 0;
        if (compressed == 2 && input.cr_method == 0 && !orthotropic) {
            double X_first = 0.0;
            for (int k = 0; k < first_compressed; ++k) X_first += distance[k];
            const double X_pair[2] = {X_first, X_first + distance[first_compressed]};
            const double strip_pair[2] = {strip_of(first_compressed), strip_of(first_compressed + 1)};
            sigma_cr_p_pair = Pair_Critical_Stress(input, X_pair, strip_pair, w, stream, level);
        }
        // The column of stiffener k set up in the record: its plate strip, its edge distances for
        // A.2.2 and its stress σ_sl at centre line X.
        auto set_up = [&](int k, double X) {
            column.thickness = t;
            column.length = a;
            column.width = strip_of(k);
            double b_1 = r.b[k - 1] + (k > 1 ? w / 2.0 : 0.0);
            double b_2 = r.b[k] + (k < count ? w / 2.0 : 0.0);
            // At the border to the tension zone the side facing it runs to the plate's edge.
            if (grows && k == first_compressed) b_1 = X - w / 2.0;
            if (falls && k == last_compressed) b_2 = b - X - w / 2.0;
            part->plate = &column;
            part->column_check = 1;
            part->sigma_1 = input.sigma_2;
            part->sigma_2 = input.sigma_1;
            part->cr_method = input.cr_method;
            part->alpha_cr_known = input.alpha_cr_known;
            part->panel_width = b;
            part->stiffener_edge_distance_1 = b_1;
            part->stiffener_edge_distance_2 = b_2;
            part->stiffener_plate_width = compressed_width(k, r.b_start[k]) + compressed_width(k - 1, r.b_end[k - 1]);
            part->sigma_sl = sigma_at(X);
            part->group.count = input.group.count;
            part->orthotropic_plate = orthotropic;
            part->sigma_cr_p_pair = 0.0;
            part->sigma_cr_p_pair_source = 0;
        };
        double centre[BUCKLING_GROUP_MAX_STIFFENERS + 1] = {};
        for (int k = 1; k <= count; ++k) centre[k] = centre[k - 1] + distance[k - 1];
        // One ρ_c for the whole compression zone (EN 1993-1-5 4.5.1(4), 4.5.4(1)): σ_cr,p the least
        // of the plate's (each stiffener alone with its neighbours rigid, A.2.2, both lumped,
        // A.2.1(4)); σ_cr,c that of the column of the stiffener next to the more compressed edge
        // (4.5.3(3)).  Under uniform compression either edge is the more compressed one: the
        // lower ρ_c of the two stiffeners next to the edges, on the safe side (uniform: edge
        // stresses within a share of them, Edges_Compressed_Alike, whatever the loads' size).
        int governing = first_compressed;
        double rho_c_common = -1.0;
        double sigma_cr_p_single[BUCKLING_GROUP_MAX_STIFFENERS + 1] = {};
        if (compressed >= 2) {
            double bound = sigma_cr_p_pair;
            int bound_source = 0;
            if (input.cr_method == 0 && !orthotropic) {
                for (int k = first_compressed; k <= last_compressed; ++k) {
                    set_up(k, centre[k]);
                    sigma_cr_p_single[k] = Calc_Plate_Critical_Stress(
                        &column, input.support_kind, &input.group, part->sigma_1, part->sigma_2, b, part->sigma_sl,
                        part->stiffener_edge_distance_1, part->stiffener_edge_distance_2, 0, 0, 0, nullptr, 0);
                }
            }
            const bool alike = Edges_Compressed_Alike(input.sigma_1, input.sigma_2);
            const int candidates[2] = {alike || input.sigma_1 > input.sigma_2 ? first_compressed : 0,
                                       alike || input.sigma_2 > input.sigma_1 ? last_compressed : 0};
            for (int g : candidates) {
                if (g == 0) continue;
                // The other stiffeners' and the pair's σ_cr,p bound this one's.
                double least = bound;
                int source = bound_source;
                for (int k = first_compressed; k <= last_compressed; ++k) {
                    if (k == g || sigma_cr_p_single[k] <= 0.001) continue;
                    if (least <= 0.001 || sigma_cr_p_single[k] < least) {
                        least = sigma_cr_p_single[k];
                        source = k;
                    }
                }
                set_up(g, centre[g]);
                part->sigma_cr_p_pair = least;
                part->sigma_cr_p_pair_source = source;
                const double rho_c = Calc_Stiffened_Panel_Reduction_Factor(part, nullptr, 0);
                if (rho_c_common < 0.0 || rho_c < rho_c_common) {
                    rho_c_common = rho_c;
                    governing = g;
                    sigma_cr_p_pair = least;
                    pair_source = source;
                }
            }
        }
        for (int k = 1; k <= count; ++k) {
            const double X = centre[k];
            const double sigma_sl = sigma_at(X);
            if (print) Write_OLI_Line(stream, "%sGesamtfeld, Steife %d:\n", LinePrefixText, k);
            Indent(print, 0.3);
            if (detail)
                Write_OLI_Line(stream, "%sSpannung in der Steife ╠╬\\sl╬r = %.1lf N/mm²\n"_cp, LinePrefixText, sigma_sl);
            r.inner_width[k - 1] = 0.0;
            if (k < first_compressed || k > last_compressed) {
                if (print) Write_OLI_Line(stream, "%sSteife im Zugbereich  ê  ╦ = 1\n"_cp, LinePrefixText);
                r.A_st_eff[k - 1] = A_st;
                Indent(print, -0.3);
                continue;
            }
            set_up(k, X);
            if (detail && input.cr_method == 0)
                Write_OLI_Line(stream,
                               "%sSteifendicke in der Stegachse t╬\\w,sl╬r = %.1lf mm, anteilige wirksame Breiten "_cp
                               "b╬\\%d,e2╬r = %.1lf mm, b╬\\%d,e1╬r = %.1lf mm\n"_cp,
                               LinePrefixText, w, k, r.b_end[k - 1], k + 1, r.b_start[k]);
            double rho_c;
            if (rho_c_common < 0.0 || k == governing) {
                part->sigma_cr_p_pair = sigma_cr_p_pair;
                part->sigma_cr_p_pair_source = pair_source;
                rho_c = Calc_Stiffened_Panel_Reduction_Factor(part, stream, level);
            } else {
                // Its own σ_cr,p shown where it enters the least one; its ρ_c is the zone's.
                if (stream != nullptr && level >= 2 && sigma_cr_p_single[k] > 0.001)
                    Calc_Plate_Critical_Stress(&column, input.support_kind, &input.group, part->sigma_1, part->sigma_2,
                                               b, sigma_sl, part->stiffener_edge_distance_1,
                                               part->stiffener_edge_distance_2, 0, 0, 0, stream, level);
                rho_c = rho_c_common;
                if (print)
                    Write_OLI_Line(stream,
                                   "%sAbminderungsfaktor ╦╬\\c╬r = %.3lf wie Steife %d (ein ╦╬\\c╬r für die Druckzone, "_cp
                                   "Knickstab der Steife am stärker gedrückten Rand)\n"_cp,
                                   LinePrefixText, rho_c, governing);
            }
            if (!input.skip_prerequisites) {
                const double gamma_M1 = input.gamma_M1 > 0.001 ? input.gamma_M1 : 1.0;
                const double limit = rho_c * f_y / gamma_M1;
                if (print)
                    Write_OLI_Line(stream, "%s╠╬\\sl╬r = %.1lf N/mm² %s ╦%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²  ê "_cp,
                                   LinePrefixText, sigma_sl,
                                   Get_Relation_Sign_LE(static_cast<float>(sigma_sl), static_cast<float>(limit)),
                                   MultiplyDotText, limit);
                if (sigma_sl > limit + 0.001) {
                    part->prerequisites_failed = 1;
                    Note_Failed_Prerequisite("Rotationsfähigkeit der Steife: ╠╬\\sl╬r = %.1lf N/mm² > ╦%sf╬\\y╬r/└╬\\M1╬r = "_cp
                                             "%.1lf N/mm²"_cp,
                                             sigma_sl, MultiplyDotText, limit);
                    if (print) Write_Red_Message(stream, "Rotationsfähigkeit der Steife nicht ausreichend"_cp);
                } else if (print) {
                    Write_OLI_Line(stream, "Rotationsfähigkeit der Steife ausreichend %s\n"_cp, Get_Verdict_Ok());
                }
            }
            if (!in_tension[k]) r.b_start[k] *= rho_c;
            if (!in_tension[k - 1]) r.b_end[k - 1] *= rho_c;
            r.A_st_eff[k - 1] = rho_c * A_st;
            // The plate under the stiffener's foot, w wide between the sub-panels beside it, is
            // part of A_c,eff,loc (EN 1993-1-5 4.5.1(3), (4)) and takes ρ_c like every part of the
            // compression zone but the edge parts: under a flat, an angle or a T the strip under
            // the stem, under a closed stiffener the plate between and under its walls (whose own
            // local buckling is excluded beforehand, Check_Closed_Stiffener_Parts, so ρ_loc = 1).
            // The width lost is centred on the stiffener's centre line.
            r.inner_width[k - 1] = (1.0 - std::clamp(rho_c, 0.0, 1.0)) * w;
            if (rho_c <= 0.001) {
                result = 1;
            } else if (print) {
                Write_OLI_Line(stream,
                               "%swirksame Breiten der angrenzenden Beulfelder b╬\\%d,e2,eff╬r = ╦%sb╬\\%d,c,eff╬r = "_cp
                               "%.1lf mm,  b╬\\%d,e1,eff╬r = ╦%sb╬\\%d,c,eff╬r = %.1lf mm\n"_cp,
                               LinePrefixText, k, MultiplyDotText, k, r.b_end[k - 1], k + 1, MultiplyDotText, k + 1,
                               r.b_start[k]);
                Write_OLI_Line(stream, "%swirksame Fläche der Steife A╬\\st,eff╬r = ╦%sA╬\\st╬r = %.2lf cm²\n"_cp,
                               LinePrefixText, MultiplyDotText, r.A_st_eff[k - 1] * 0.01);
                // sub-panels measured to the centre lines of open stiffeners leave no strip under them
                if (w > 0.0)
                    Write_OLI_Line(stream,
                                   "%swirksame Breite des Blechs unter der Steife ╦%sb╬\\st╬r = %.3lf%s%.1lf = %.1lf mm\n"_cp,
                                   LinePrefixText, MultiplyDotText, std::clamp(rho_c, 0.0, 1.0), MultiplyDotText, w,
                                   w - r.inner_width[k - 1]);
            }
            Indent(print, -0.3);
        }
    }
    const int failed = part->prerequisites_failed;
    *part = input;
    part->prerequisites_failed = failed;
    return result;
}
