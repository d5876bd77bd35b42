// Plastic limit state by strain iteration, results at the nodes of the outline triangulation
// (strain and normal stress of the limit strain plane on the last material mask, the line's
// shear stress at the limit) with their extremes, and the print of a limit state.
//
// No state: the print triangulates the current section and frees the triangulation again.
#include "section_checks/plo_method.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "general_section/general_section.h"
#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

// Evaluates a finished limit state at the nodes of the outline triangulation and prints it in
// German. For each node, the strain plane held in the result is applied to a material mask for
// strain and normal stress, and the shear stress comes from the entry of the node's line. One
// collector folds the node values into extremes, and a selector decides whether the section, a
// line id or a list position is covered. The print uses the same path on a triangulation of its
// own. Since node values rest on the last material mask, they must be taken before another
// evaluation replaces it.
constexpr double kDegrees = 57.29577951308232;

const char* const kNodeError = "Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n";

// A value as printed with the given number of decimals: one that rounds to zero is printed as
// 0, never as -0 (the limit state leaves round-off of either sign at the neutral axis).
double Shown(double x, int decimals) {
    // Half a unit of the last printed place: with 2 decimals it is 0.005, so -0.004 becomes 0,
    // while -0.006 passes unchanged and prints as -0.01.
    const double half = 0.5 * std::pow(10.0, -decimals);
    return std::fabs(x) < half ? 0.0 : x;
}

// Extremes of strain and of (sigma, tau, sigma_v) over selected nodes.
struct Extremes {
    // The zeros stand as the result when no node was added; they are not starting bounds, because
    // the first node overwrites them.
    double strain_min = 0, strain_max = 0;
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    bool any = false;
    // The first node sets both bounds, so a section wholly in compression keeps a negative maximum
    // instead of 0. Each component is tracked on its own, hence the smallest sigma and the
    // smallest sigma_v may belong to different nodes.
    void Add(double strain, const double* s) {
        strain_min = any ? std::fmin(strain_min, strain) : strain;
        strain_max = any ? std::fmax(strain_max, strain) : strain;
        for (int k = 0; k < 3; ++k) {
            lo[k] = any ? std::fmin(lo[k], s[k]) : s[k];
            hi[k] = any ? std::fmax(hi[k], s[k]) : s[k];
        }
        any = true;
    }
};

// Collects the extremes over the nodes that select() accepts; false when a node failed.
template <typename Select>
bool Collect(const DWQBTriangulation* tri, const PLOResult* result, const PLOLineList* lines, Extremes* e,
             Select select) {
    bool ok = true;
    // A null triangulation counts as success, with the extremes left as they were.
    if (!tri) return ok;
    for (int i = 0; i < tri->node_count; ++i) {
        const DWQBTriangulationNode& n = tri->nodes[i];
        if (!select(n)) continue;
        double strain, s[3];
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&n, result, lines, &strain, s)) {
            std::printf("%s", kNodeError);
            // A failed node marks the whole collection as failed but does not end it. Its zeroed
            // outputs are skipped, as they would otherwise enter the extremes as real values.
            ok = false;
            continue;
        }
        e->Add(strain, s);
    }
    return ok;
}

// Common body of the three public MinMax functions. The outputs are written even when 0 is
// returned and then cover the nodes that could be evaluated. Any output may be null; minima and
// maxima need room for three doubles in the order sigma, tau, sigma_v.
template <typename Select>
int MinMax(const DWQBTriangulation* tri, const PLOResult* result, const PLOLineList* lines, double* strain_min,
           double* strain_max, double* minima, double* maxima, Select select) {
    Extremes e;
    const bool ok = Collect(tri, result, lines, &e, select);
    if (strain_min) *strain_min = e.strain_min;
    if (strain_max) *strain_max = e.strain_max;
    if (minima) std::memcpy(minima, e.lo, sizeof e.lo);
    if (maxima) std::memcpy(maxima, e.hi, sizeof e.hi);
    return ok ? 1 : 0;
}

// The node extremes of the section and of each line.
void Print_Stresses(FILE* f, const char* P, const PLOResult* r, const PLOLineList* lines) {
    // The triangulation is made from the section the engine holds now, so that must still be the
    // one the result and the last mask belong to. It is owned here, and the function has no early
    // return that would miss the release at the end.
    DWQBTriangulation* tri = Calc_DWQB_Outline_Triangulation(1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0, nullptr);
    Extremes e;
    if (!Collect(tri, r, lines, &e, [](const DWQBTriangulationNode&) { return true; })) {
        Write_OLI_Line(f, "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", P);
    } else {
        const char* sigma = "╠"_cp;
        const char* tau = "Í"_cp;
        if (!(r->flags & PLO_FLAG_NO_NORMAL_LOAD)) {
            Write_OLI_Line(f, "%sGrenzdehnungen des Querschnitts (plast.):", P);
            Write_OLI_Line(f, "  %s╬\\min╬r = %.2f %s, %s╬\\max╬r = %.2f %s\n"_cp, "¥"_cp, Shown(e.strain_min, 2), "ë"_cp,
                           "¥"_cp, Shown(e.strain_max, 2), "ë"_cp);
            Write_OLI_Line(f, "%sGrenznormalspannungen des Querschnitts (plast.):", P);
            // The factor 10 turns kN/cm² into MN/m²: 23.5 kN/cm² is printed as 235.00.
            Write_OLI_Line(f, "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n"_cp, sigma, Shown(10 * e.lo[0], 2),
                           sigma, Shown(10 * e.hi[0], 2));
        }
        if (!(r->flags & PLO_FLAG_NO_SHEAR)) {
            Write_OLI_Line(f, "%sGrenzschubspannungen des Querschnitts (plast.):", P);
            Write_OLI_Line(f, "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n"_cp, tau, Shown(10 * e.lo[1], 2), tau,
                           Shown(10 * e.hi[1], 2));
        }
        Write_OLI_Line(f, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", P);
        Write_OLI_Line(f, "  %s╬\\V,min╬r = %.2f MN/m╬/2╬r, %s╬\\V,max╬r = %.2f MN/m╬/2╬r\n"_cp, sigma, Shown(10 * e.lo[2], 2),
                       sigma, Shown(10 * e.hi[2], 2));
    }
    Write_OLI_Line(f, "%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n"_cp, P);
    for (int i = 0; i < lines->count; ++i) {
        const PLOLineResult& l = lines->items[i];
        // A weld seam gets its shear stress straight from the line forces, scaled to the limit
        // load level, and the node evaluation is skipped for it.
        if (l.kind == 1) {
            Write_OLI_Line(f, "%s%3d:  ", P, l.line_id);
            Write_OLI_Line(f, "Schweissnaht:  %s = %.2f\n", "Í"_cp, 10 * r->lambda_tau * l.forces.tau);
            continue;
        }
        // Fresh extremes for each line, so that no values of the previous line carry over.
        Extremes le;
        const int id = l.line_id;
        if (!Collect(tri, r, lines, &le, [id](const DWQBTriangulationNode& n) { return n.line_id == id; })) {
            Write_OLI_Line(f, "%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n", P, id);
            continue;
        }
        Write_OLI_Line(f, "%s%3d:  ", P, id);
        Write_OLI_Line(f, "%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f"_cp, "╠"_cp, Shown(10 * le.lo[0], 2), "╠"_cp,
                       Shown(10 * le.hi[0], 2));
        // One shear value is enough: tau is taken per line id, so all nodes of the line carry the
        // same value and minimum and maximum coincide.
        Write_OLI_Line(f, ",  %s = %.2f", "Í"_cp, Shown(10 * le.hi[1], 2));
        Write_OLI_Line(f, ",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n"_cp, "╠"_cp, Shown(10 * le.lo[2], 2), "╠"_cp,
                       Shown(10 * le.hi[2], 2));
    }
    Free_DWQB_Outline_Triangulation(tri);
}

}  // namespace

int Calc_PLO_Node_Result_In_Mask(MaskSection* mask, MaskGroup* group, const DWQBTriangulationNode* node,
                                 const PLOResult* result, const PLOLineList* lines, double* strain, double* stresses) {
    // Outputs are cleared before any check, so each failure return leaves zeros behind.
    if (strain) *strain = 0.0;
    if (stresses) stresses[0] = stresses[1] = stresses[2] = 0.0;
    if (!mask || !group || !node || !result) return 0;
    // Without warping equilibrium the twist derivative is forced to 0, so the strain stays a plane
    // over the section whatever the fourth entry holds.
    double linear[4] = {result->strain[0], result->strain[1], result->strain[2],
                        (result->flags & PLO_FLAG_NO_WARPING) ? 0.0 : result->strain[3]};
    MaskStrainState state;
    Convert_Mask_Linear_To_Polar(linear, &state);
    double eps = 0, sigma = 0;
    // Node coordinates are in cm and the mask works in m, so y = 15 cm is passed as 0.15.
    if (!Calc_Mask_Point_Strain_Stress(mask, group, &state, 0.01 * node->y, 0.01 * node->z, &eps, &sigma)) return 0;
    sigma *= 0.0001;  // kN/m² to kN/cm²
    const PLOLineResult* line = Find_PLO_Line_Result(lines, node->line_id);
    // The line forces hold tau at the given load, and lambda_tau raises it to the limit level. A
    // line id that is not in the list gives tau = 0, not a failure.
    const double tau = line ? result->lambda_tau * line->forces.tau : 0.0;
    if (strain) *strain = eps;
    if (stresses) {
        stresses[0] = sigma;
        stresses[1] = tau;
        // Von Mises equivalent stress: sigma = 20 and tau = 5 give sqrt(400 + 75) = 21.79 kN/cm².
        stresses[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    }
    return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQBTriangulationNode* node, const PLOResult* result,
                                                    const PLOLineList* lines, double* strain, double* stresses) {
    MaskSection* mask = Get_DWQB_Last_Material_Mask();
    // The node's line id picks the mask group whose material applies; when none is found, the
    // evaluation returns 0 with zero outputs.
    MaskGroup* group = node ? Find_DWQB_Mask_Line_Part(mask, node->line_id) : nullptr;
    return Calc_PLO_Node_Result_In_Mask(mask, group, node, result, lines, strain, stresses);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQBTriangulation* tri, const PLOResult* result,
                                                           const PLOLineList* lines, double* strain_min,
                                                           double* strain_max, double* minima, double* maxima) {
    return MinMax(tri, result, lines, strain_min, strain_max, minima, maxima,
                  [](const DWQBTriangulationNode&) { return true; });
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQBTriangulation* tri, const PLOResult* result,
                                                              const PLOLineList* lines, int line_id,
                                                              double* strain_min, double* strain_max, double* minima,
                                                              double* maxima) {
    return MinMax(tri, result, lines, strain_min, strain_max, minima, maxima,
                  [line_id](const DWQBTriangulationNode& n) { return n.line_id == line_id; });
}

// Selects by position in the line list, not by line id. A position without nodes yields zero
// extremes and still returns 1.
int Calc_DWQB_OUTLINE_TRIANGULATION_PART_NR_PLO_Result_MinMax(const DWQBTriangulation* tri, const PLOResult* result,
                                                              const PLOLineList* lines, int line_index,
                                                              double* strain_min, double* strain_max, double* minima,
                                                              double* maxima) {
    return MinMax(tri, result, lines, strain_min, strain_max, minima, maxima,
                  [line_index](const DWQBTriangulationNode& n) { return n.line_index == line_index; });
}

int Print_PLO_Result(FILE* stream, int, const char* prefix, const SectionInternalForces* forces,
                     const PLOResult* r, const PLOLineList* lines) {
    if (!stream || !r) return 0;
    // A result that was never evaluated prints nothing, yet counts as success.
    if (!(r->flags & PLO_FLAG_EVALUATED)) return 1;
    const char* P = prefix ? prefix : "";
    const bool normal = !(r->flags & PLO_FLAG_NO_NORMAL_LOAD), shear = !(r->flags & PLO_FLAG_NO_SHEAR);
    const bool warping = !(r->flags & PLO_FLAG_NO_WARPING);
    if (normal) {
        Write_OLI_Line(stream, "%sNulllinie der Grenzdehnungen (plast.):", P);
        Write_OLI_Line(stream, "  y╬\\0╬r = %.2f cm, z╬\\0╬r = %.2f cm, %s = %.3f °\n"_cp, Shown(r->y_0, 2),
                       Shown(r->z_0, 2), "║"_cp, Shown(r->phi * kDegrees, 3));
    }
    if (warping) {
        Write_OLI_Line(stream, "%sVerdrillungsableitung des Grenzzustands (plast.):", P);
        // The twist derivative is held per m², and 1/m² is 0.0001/cm², so 5000 prints as 0.500.
        Write_OLI_Line(stream, "  %s = %.3f %s/cm╬/2╬r\n"_cp, "╩"_cp, Shown(0.0001 * r->strain[3], 3), "ë"_cp);
    }
    if (lines) Print_Stresses(stream, P, r, lines);
    // The valid flag governs only the load factors; the utilisation further down is printed
    // without it.
    if (r->flags & PLO_FLAG_VALID) {
        if (shear) {
            // With shear alone, its load factor is itself the maximum and is labelled so. With
            // both kinds of stress, the shear factor is only the level at which the strength was
            // reduced, and the normal-stress factor carries the "max." label.
            if (!normal) {
                Write_OLI_Line(stream, "%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"_cp, P,
                               "Í"_cp, r->lambda_tau);
                Write_OLI_Line(stream, "%sKeine Normalspannungen vorhanden.\n", P);
            } else {
                Write_OLI_Line(stream, "%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"_cp, P, "Í"_cp,
                               r->lambda_tau);
                Write_OLI_Line(stream, "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"_cp, P,
                               "╠"_cp, r->lambda_sigma);
            }
        } else {
            Write_OLI_Line(stream, "%sKeine Schubspannungen vorhanden.\n", P);
            if (normal)
                Write_OLI_Line(stream, "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"_cp, P,
                               "╠"_cp, r->lambda_sigma);
            else
                Write_OLI_Line(stream, "%sKeine Normalspannungen vorhanden.\n", P);
        }
    }
    const bool no_iteration = r->flags & PLO_FLAG_NO_SHEAR_ITERATION;
    if (warping) {
        Write_OLI_Line(stream, "%sAusnutzung", P);
        if (no_iteration) Write_OLI_Line(stream, " (%s)", "ohne Iteration der Schubausnutzung");
    } else {
        const double M_w = forces ? forces->M_w : 0.0;
        // Bimoment left unbalanced: the applied one at the normal-stress load factor less the one
        // the limit state carries, from kNcm² to kNm². For M_w = 50000, a factor of 1.2 and B_lim
        // = 40000, the remaining 20000 kNcm² print as 2.000. Null forces count as M_w = 0.
        Write_OLI_Line(stream, "%sVerwölbungsungleichgewicht:  %sB = %.3f kNm╬/2╬r\n"_cp, P, "ú"_cp,
                       Shown(0.0001 * (M_w * r->lambda_sigma - r->B_lim), 3));
        Write_OLI_Line(stream, "%sAusnutzung", P);
        Write_OLI_Line(stream, " (%s", "ohne Verwölbungsgleichgewicht"_cp);
        if (no_iteration) Write_OLI_Line(stream, ", %s", "ohne Iteration der Schubausnutzung");
        Write_OLI_Line(stream, ")");
    }
    // Completes the line begun with "Ausnutzung" in either branch above, so those branches must
    // not end it themselves.
    Write_OLI_Line(stream, ":  U╬\\%s,pl╬r = %.3f\n"_cp, "╠"_cp, r->U);
    return 1;
}
