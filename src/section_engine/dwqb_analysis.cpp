// Section analysis driver of the thin-walled engine.
//
// State: the flags of the current run, the centre-line principal values of the whole section
// of the last outline analysis and the work copy of its principal-axis record.  A run either ends with complete results and status
// 0 (or 5), or restores DWQBResults as the caller left them and leaves the failure code in
// DWQBStatus; it never hands out a partial analysis as a success.
#include "section_engine/dwqb_analysis.h"

#include "section_engine/dwqb_cells.h"
#include "section_engine/dwqb_classic.h"
#include "section_engine/dwqb_elastic.h"
#include "section_engine/dwqb_integrals.h"
#include "section_engine/dwqb_lines_internal.h"
#include "section_engine/dwqb_outlines.h"
#include "section_engine/dwqb_outlines_internal.h"
#include "section_engine/dwqb_plastic.h"
#include "section_engine/dwqb_plate_elements.h"
#include "section_engine/dwqb_plate_elements_internal.h"
#include "section_engine/dwqb_results_internal.h"
#include "section_engine/dwqb_shear_pass.h"
#include "section_engine/dwqb_topology.h"
#include "section_engine/dwqb_tree.h"
#include "section_engine/section_generator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Rebuilt at the start of every Calc_DWQB_Analysis. Like the model it is shared state, so two
// analyses must not overlap.
DWQBAnalysisFlags flags;
DWQBSectionValues centre_line_axes;  // part principal values of the whole (centre lines)
// Given values are written into this copy, so the principal-axis record itself keeps the
// calculated ones. A classic analysis does not touch it.
DWQBSectionValues principal_work_copy;  // the principal-axis record with the given values
int analysis_count = 0;                 // calls of Calc_DWQB_Analysis in the run

// A slot counts only when it has been set and is not marked as empty; both flags are needed.
bool InUse(const DWQBOutlineSegment& s) {
    return (s.flags & DWQB_SEGMENT_SET) && !(s.flags & DWQB_SEGMENT_EMPTY);
}

// Chords of a segment: the segment itself, or n chords of a curved one (n its point count,
// doubled unless the segment is a cut at a node, at least 1).
template <typename F>
void SegmentChords(const DWQBOutlineSegment& s, F chord) {
    // A straight segment is its own single chord, so callers can treat both forms alike.
    if (!(s.flags & DWQB_SEGMENT_CURVED)) {
        chord(s.y_a, s.z_a, s.y_e, s.z_e);
        return;
    }
    // A point count of 4 gives 8 chords, or 4 for an inner cut; a count of 0 still gives one chord
    // from end to end.
    const int n = std::max(1, (s.flags & DWQB_SEGMENT_INNER_CUT) ? s.point_count : 2 * s.point_count);
    // The points as Calc_DWQB_Outline_Segment_Point gives them, the arc's geometry made once.
    DWQBLineGeometry arc;
    // Needed only without a carrying line; otherwise the points are offsets from that line's own
    // geometry.
    if (!s.carrying_line) Calc_Line_Geometry(s.y_a, s.z_a, s.y_e, s.z_e, s.arc_height, 0.0, 0.0, 0.001, &arc);
    double y0 = s.y_a, z0 = s.z_a;
    for (int k = 1; k <= n; ++k) {
        // The last chord takes the stored end point instead of a computed one, so that adjoining
        // segments meet without a rounding gap.
        double y = s.y_e, z = s.z_e;
        if (k < n) {
            // p runs from -1 to 1 along the segment: for n = 4 the inner points lie at -0.5, 0 and
            // 0.5.
            const double p = -1.0 + 2.0 * k / n;
            if (s.carrying_line) {
                // Linear between the ends: p = -1 gives u_a and p = 1 gives u_e, likewise for v.
                const double u = ((s.u_e - s.u_a) * p + (s.u_a + s.u_e)) / 2.0;
                const double v = ((s.v_e - s.v_a) * p + (s.v_a + s.v_e)) / 2.0;
                Line_Geometry_Offset_Point(u, v, &s.carrying_line->geometry, &y, &z);
            } else {
                // This function returns z before y, the other way round than
                // Line_Geometry_Offset_Point; exchanging the two would mirror the arc.
                Line_Geometry_Point(&arc, p, &z, &y);
            }
        }
        chord(y0, z0, y, z);
        y0 = y;
        z0 = z;
    }
}

// Takes the given values from DWQBResults as the caller left them, so it must run before the
// analysis writes there. The whole table is filled on each run; the option bits decide later which
// entries are used.
void FillGivenValues(DWQBModel* m) {
    const DWQBResults& r = m->results;
    double* given = m->DWQBGivenValues;
    given[DWQB_GIVEN_A] = r.A;
    given[DWQB_GIVEN_Y_S] = r.y_s;
    given[DWQB_GIVEN_Z_S] = r.z_s;
    given[DWQB_GIVEN_ALPHA] = r.alpha;
    given[DWQB_GIVEN_I_1] = r.I_1;
    given[DWQB_GIVEN_I_2] = r.I_2;
    given[DWQB_GIVEN_W_1_TOP] = r.W_1_top;
    given[DWQB_GIVEN_W_1_BOTTOM] = r.W_1_bottom;
    given[DWQB_GIVEN_W_2_TOP] = r.W_2_top;
    given[DWQB_GIVEN_W_2_BOTTOM] = r.W_2_bottom;
    given[DWQB_GIVEN_I_T] = r.I_t;
    given[DWQB_GIVEN_I_W] = r.I_w;
    given[DWQB_GIVEN_I_W_S] = r.I_w_S;
    given[DWQB_GIVEN_Y_M] = r.y_M;
    given[DWQB_GIVEN_Z_M] = r.z_M;
    given[DWQB_GIVEN_R_OMEGA] = r.r_omega;
    given[DWQB_GIVEN_R_OMEGA_Z] = r.R_omega_z;
    given[DWQB_GIVEN_R_OMEGA_Y] = r.R_omega_y;
    given[DWQB_GIVEN_W_PL_Y] = r.W_pl_y;
    given[DWQB_GIVEN_W_PL_Z] = r.W_pl_z;
}

// Step 10: the values of one line leaf.
void LeafValues(DWQBResultNode* leaf) {
    // Fills the leaf's value block from two models of the same line: the outline gives the region
    // integrals and extremes, the centre line with its thickness gives the CL values.
    // Sum_Part_Values later adds up what is stored here.
    DWQBLine* l = leaf->line;
    double* v = leaf->values;
    std::memset(v, 0, DWQB_VALUE_BLOCK * sizeof(double));

    // The region enclosed by the line's outline; its perimeter.
    DWQBPolygonIntegrals region{};
    int first = 0;
    double outer = 0.0, inner = 0.0;
    // An end without neighbouring lines is open to the outside, so its end faces belong to the
    // perimeter. At a connected end the same slots lie inside the section and are left out.
    const bool free_start = !l->start_next && !l->start_prev;
    const bool free_end = !l->end_next && !l->end_prev;
    for (int slot = 0; slot < 10; ++slot) {
        const DWQBOutlineSegment& s = l->outline[slot];
        if (!InUse(s)) continue;
        double length = 0.0;
        SegmentChords(s, [&](double y1, double z1, double y2, double z2) {
            // Every used segment goes into the region, because the polygon has to close. The
            // conditions after this call only decide what counts as perimeter.
            Add_Polygon_Edge(&region, &first, y1, z1, y2, z2);
            length += std::hypot(y2 - y1, z2 - z1);
        });
        // Leaves of the other kind keep their region values but get perimeters of 0.
        if (leaf->kind != DWQB_KIND_LINE) continue;
        if ((slot == 0 || slot == 9) && !free_start) continue;
        if ((slot == 4 || slot == 5) && !free_end) continue;
        // Slots 0 to 3 and 9 lie on the right side, 4 to 8 on the left. A side flagged as a cell
        // side and having a face adds to the inner perimeter, any other to the outer.
        const bool right = slot <= 3 || slot == 9;
        const unsigned int side = right ? l->right_flags : l->left_flags;
        const DWQBLine* face = right ? l->right_face : l->left_face;
        ((side & DWQB_SIDE_CELL) && face ? inner : outer) += length;
    }
    // Relies on the region values and the entries from DWQB_V_A on having the same order.
    for (int k = 0; k < DWQB_POLYGON_VALUES; ++k) DWQB_Value(v, DWQB_V_A + k) = region.values[k];
    DWQB_Value(v, DWQB_V_Y_MIN) = region.y_min;
    DWQB_Value(v, DWQB_V_Y_MAX) = region.y_max;
    DWQB_Value(v, DWQB_V_Z_MIN) = region.z_min;
    DWQB_Value(v, DWQB_V_Z_MAX) = region.z_max;
    DWQB_Value(v, DWQB_V_T_MIN) = std::min(l->t_a, l->t_e);
    DWQB_Value(v, DWQB_V_T_MAX) = std::max(l->t_a, l->t_e);

    // Centre-line values.
    double A, Sy, Sz, Iyy, Izz, Iyz;
    Calc_Line_Part_Values(l, 1.0, &A, &Sy, &Sz, &Iyy, &Izz, &Iyz);
    DWQB_Value(v, DWQB_V_CL_A) = A;
    DWQB_Value(v, DWQB_V_CL_INT_Y) = Sy;
    DWQB_Value(v, DWQB_V_CL_INT_Z) = Sz;
    DWQB_Value(v, DWQB_V_CL_INT_YY) = Iyy;
    DWQB_Value(v, DWQB_V_CL_INT_YZ) = Iyz;
    DWQB_Value(v, DWQB_V_CL_INT_ZZ) = Izz;
    // The third-order integrals are summed over Gauss points. The thickness varies linearly, so
    // t_a = 1 and t_e = 2 give 1.5 at mid-length. The sums start from the zeros set at the top of
    // this function.
    double pu[20], pw[20];
    const int n = Line_Gauss_Points(l, -1.0, 1.0, 0, pu, pw);
    const double L = l->geometry.length;
    for (int i = 0; i < n; ++i) {
        double y, z;
        Line_Geometry_Point(&l->geometry, pu[i], &z, &y);
        const double dA = (l->t_a * (1.0 - pu[i]) + l->t_e * (1.0 + pu[i])) / 2.0 * L * pw[i];
        DWQB_Value(v, DWQB_V_CL_INT_YYY) += y * y * y * dA;
        DWQB_Value(v, DWQB_V_CL_INT_YYZ) += y * y * z * dA;
        DWQB_Value(v, DWQB_V_CL_INT_YZZ) += y * z * z * dA;
        DWQB_Value(v, DWQB_V_CL_INT_ZZZ) += z * z * z * dA;
    }

    // Torsion pieces, perimeters.
    const double dt = l->t_e - l->t_a;
    // The integral of t^3 / 3 for a linearly varying thickness, with t_m as the mean. For L = 10,
    // t_a = 1 and t_e = 3 it gives 10 * 2 * (4 + 1) / 3 = 33.3, whereas the mean thickness alone
    // would give 26.7.
    DWQB_Value(v, DWQB_V_IT_OPEN) = L * l->t_m * (l->t_m * l->t_m + dt * dt / 4.0) / 3.0;
    Calc_DWQB_Line_Torsion_Piece(l, &DWQB_Value(v, DWQB_V_IT_WIDENED));
    DWQB_Value(v, DWQB_V_PERIMETER_OUTER) = outer;
    DWQB_Value(v, DWQB_V_PERIMETER_INNER) = inner;
}

// Adoption of the results of the outline analysis.
int AdoptResults(DWQBModel* m) {
    // The order matters: given values first enter the work copy and the summary, then everything
    // goes into DWQBResults, and the plastic and warping steps at the end build on that. A failure
    // of the summary returns before any result is written.
    DWQBResults& r = m->results;
    const double* given = m->DWQBGivenValues;
    DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;

    // 1.
    Fill_DWQB_Export_Arrays();
    m->cell_count = 0;
    DWQBSectionValues& W = principal_work_copy;
    W = *Get_DWQB_Principal_Axis_Record();

    // 2. Given elastic values.
    if (flags.options & DWQB_OPTION_GIVEN_ELASTIC) {
        // The given values replace the principal ones; the values about y and z and the integrals
        // about the origin are then derived again, so that the summary works with one consistent
        // set.
        W.A = given[DWQB_GIVEN_A];
        W.y_s = given[DWQB_GIVEN_Y_S];
        W.z_s = given[DWQB_GIVEN_Z_S];
        W.alpha = given[DWQB_GIVEN_ALPHA];
        W.I_1 = given[DWQB_GIVEN_I_1];
        W.I_2 = given[DWQB_GIVEN_I_2];
        W.W_1_max = given[DWQB_GIVEN_W_1_TOP];
        W.W_1_min = given[DWQB_GIVEN_W_1_BOTTOM];
        W.W_2_max = given[DWQB_GIVEN_W_2_TOP];
        W.W_2_min = given[DWQB_GIVEN_W_2_BOTTOM];
        // Rotates the principal moments back by alpha. For alpha = 0 this leaves I_y = I_1, I_z =
        // I_2 and I_yz = 0.
        const double c = std::cos(W.alpha), s = std::sin(W.alpha);
        W.I_y = W.I_1 * c * c + W.I_2 * s * s;
        W.I_z = W.I_1 * s * s + W.I_2 * c * c;
        W.I_yz = (W.I_2 - W.I_1) * s * c;
        W.int_y = W.A * W.y_s;
        W.int_z = W.A * W.z_s;
        // Parallel-axis shift to the origin. The integral of z^2 belongs to I_y: I_y = 100, A = 10
        // and z_s = 2 give 140.
        W.int_zz = W.I_y + W.A * W.z_s * W.z_s;
        W.int_yy = W.I_z + W.A * W.y_s * W.y_s;
        W.int_yz = W.I_yz + W.A * W.y_s * W.z_s;
    }

    // 3. Summary.
    DWQBSectionSummary S;
    if (!Fill_Section_Summary(&S, root, &W, Get_DWQB_Shear_Centre_Record())) return DWQB_STATUS_NO_MEMORY;
    double* v = S.values;

    // 4. Given torsion and warping values.
    const double It_given = given[DWQB_GIVEN_I_T], Iw_given = given[DWQB_GIVEN_I_W];
    // Only a positive given value replaces the calculated one; with 0 the option has no effect.
    if ((flags.options & DWQB_OPTION_GIVEN_IT) && It_given > 0.0) v[DWQB_SUM_I_T] = It_given;
    if ((flags.options & DWQB_OPTION_GIVEN_IW) && Iw_given > 0.0) {
        v[DWQB_SUM_I_W] = Iw_given;
        // Carries I_w from the shear centre to the centroid and never lets the result fall below
        // I_w. It uses the calculated shear centre, since the given one is entered only
        // afterwards.
        v[DWQB_SUM_I_W_S] = std::max(Iw_given, Iw_given + (v[DWQB_SUM_Y_M] - v[DWQB_SUM_Y_S]) * v[DWQB_SUM_R_OMEGA_Z] +
                                                   (v[DWQB_SUM_Z_S] - v[DWQB_SUM_Z_M]) * v[DWQB_SUM_R_OMEGA_Y]);
    }
    // Comes last so that a given I_w_S also replaces the one just derived from a given I_w.
    if (flags.options & DWQB_OPTION_GIVEN_SHEAR_CENTRE) {
        v[DWQB_SUM_Y_M] = given[DWQB_GIVEN_Y_M];
        v[DWQB_SUM_Z_M] = given[DWQB_GIVEN_Z_M];
        v[DWQB_SUM_R_OMEGA] = given[DWQB_GIVEN_R_OMEGA];
        v[DWQB_SUM_R_OMEGA_Z] = given[DWQB_GIVEN_R_OMEGA_Z];
        v[DWQB_SUM_R_OMEGA_Y] = given[DWQB_GIVEN_R_OMEGA_Y];
        v[DWQB_SUM_I_W_S] = given[DWQB_GIVEN_I_W_S];
    }

    // 5. Into the results.
    m->cell_count = S.cells;
    r.y_min = v[DWQB_SUM_Y_MIN];
    r.y_max = v[DWQB_SUM_Y_MAX];
    r.z_min = v[DWQB_SUM_Z_MIN];
    r.z_max = v[DWQB_SUM_Z_MAX];
    r.t_max = v[DWQB_SUM_T_MAX];
    r.A = v[DWQB_SUM_A];
    r.y_s = v[DWQB_SUM_Y_S];
    r.z_s = v[DWQB_SUM_Z_S];
    // Second moments about the origin of the input axes; I_y, I_z and I_yz below refer to the
    // centroid.
    r.I_y0 = v[DWQB_SUM_INT_ZZ];
    r.I_z0 = v[DWQB_SUM_INT_YY];
    r.I_yz0 = v[DWQB_SUM_INT_YZ];
    r.I_t = v[DWQB_SUM_I_T];
    r.I_y = v[DWQB_SUM_I_Y];
    r.I_z = v[DWQB_SUM_I_Z];
    r.I_yz = v[DWQB_SUM_I_YZ];
    r.alpha = v[DWQB_SUM_ALPHA];
    r.I_1 = v[DWQB_SUM_I_1];
    r.I_2 = v[DWQB_SUM_I_2];
    r.y_M = v[DWQB_SUM_Y_M];
    r.z_M = v[DWQB_SUM_Z_M];
    r.r_omega = v[DWQB_SUM_R_OMEGA];
    r.R_omega_z = v[DWQB_SUM_R_OMEGA_Z];
    r.R_omega_y = v[DWQB_SUM_R_OMEGA_Y];
    r.I_w_S = v[DWQB_SUM_I_W_S];
    r.I_w = v[DWQB_SUM_I_W];
    r.kappa_y = v[DWQB_SUM_KAPPA_Y];
    r.kappa_z = v[DWQB_SUM_KAPPA_Z];
    r.omega_min = v[DWQB_SUM_OMEGA_MIN];
    r.omega_max = v[DWQB_SUM_OMEGA_MAX];
    // The moduli and radii come straight from the work copy, so given moduli arrive here without
    // passing through the summary.
    r.W_1_top = W.W_1_max;
    r.W_1_bottom = W.W_1_min;
    r.W_2_top = W.W_2_max;
    r.W_2_bottom = W.W_2_min;
    r.r_1 = W.r_1;
    r.r_2 = W.r_2;
    r.S_z = r.A * r.y_s;
    r.S_y = r.A * r.z_s;
    r.I_p = r.I_1 + r.I_2;
    // A vanishing area gives 0 instead of a division by almost nothing.
    r.i_p2 = std::fabs(r.A) > 0.001 ? r.I_p / r.A : 0.0;

    // 6. Extremes of the St Venant flows, unit shear flows and unit shear stresses.
    double min_s[DWQB_POINT_VALUES], max_s[DWQB_POINT_VALUES];  // stresses
    double min_f[DWQB_POINT_VALUES], max_f[DWQB_POINT_VALUES];  // flows
    Find_Shear_Extremes(2, 11, min_s, 0.0, max_s, 1);
    Find_Shear_Extremes(2, 11, min_f, 0.0, max_f, 0);
    r.warping_value_min = min_s[DWQB_SHEAR_Q_T];
    r.warping_value_max = max_s[DWQB_SHEAR_Q_T];
    // The results carry the opposite sign, so the largest flow supplies the minimum. Unit flows
    // between -3 and 5 become q_min = -5 and q_max = 3.
    r.q_min = -std::max(max_f[DWQB_SHEAR_Q_1], max_f[DWQB_SHEAR_Q_2]);
    r.q_max = -std::min(min_f[DWQB_SHEAR_Q_1], min_f[DWQB_SHEAR_Q_2]);
    r.tau_min = -std::max(max_s[DWQB_SHEAR_Q_1], max_s[DWQB_SHEAR_Q_2]);
    r.tau_max = -std::min(min_s[DWQB_SHEAR_Q_1], min_s[DWQB_SHEAR_Q_2]);

    // 7. Plastic moduli of the line model.
    if (!((flags.options & DWQB_OPTION_GIVEN_PLASTIC) && given[DWQB_GIVEN_W_PL_Y] != 0.0 &&
          given[DWQB_GIVEN_W_PL_Z] != 0.0)) {
        // Skipped only when the option is set and both given moduli are nonzero; a single 0 has
        // both calculated. It works with the centre-line area and needs the centroid already
        // stored in r.
        Calc_Plastic_Axes(DWQB_Value(root, DWQB_V_CL_A), r.y_s, r.z_s);
    }

    // The lines' warping ordinates about the shear centre at their ends.
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        // The parameter -1 is the start of the line and 1 its end, as for the points of a segment.
        double p[DWQB_POINT_VALUES] = {0, 0, 0, 0, 0};
        Line_Warping_Point_Values(l, 2, p, -1.0, 0.0, 0.0, 0);
        l->omega_a = p[DWQB_WARPING_OMEGA];
        Line_Warping_Point_Values(l, 2, p, 1.0, 0.0, 0.0, 0);
        l->omega_e = p[DWQB_WARPING_OMEGA];
    }
    // A singular section still returns OK, so its results are kept and not rolled back. The
    // finding is visible only in DWQBStatus, which callers must read besides the return value.
    if (std::fabs(r.I_1) < 0.0001 || std::fabs(r.I_2) < 0.0001) m->DWQBStatus = DWQB_STATUS_SINGULAR;
    return DWQB_STATUS_OK;
}

// Each step needs the one before it: leaves need outlines, sums need leaves, and the shear pass
// needs the section values. Errors are only returned; Calc_DWQB_Analysis stores the status and
// restores the results.
int OutlineAnalysis(DWQBModel* m) {
    // 5. Topology and outlines.
    int status = Winged_Edge_Structure();
    if (status != DWQB_STATUS_OK) return status;
    status = Set_Line_Outlines();
    if (status != DWQB_STATUS_OK) return status;

    // 6. Fresh coordinate records, no tree, clean node work values.
    Reset_DWQB_Coordinate_Records();
    Clear_Result_Buffer();
    for (DWQBNode* n = m->node_head; n; n = n->next) {
        n->index = n->use_count;
        n->mark = 0;
        for (double& w : n->work) w = 0.0;
    }

    // 7.-9. Result buffer with parts, leaves and shear paths.
    status = Init_Result_Buffer();
    if (status != DWQB_STATUS_OK) return status;
    DWQBResultBuffer* buffer = Get_DWQB_Result_Buffer();
    // An OK status alone is not enough, since the steps below follow both roots without further
    // checks.
    if (!buffer->root || !buffer->flat_root) return DWQB_STATUS_NO_MEMORY;

    // 10. Values of the line leaves.
    for (int i = 0; i < buffer->flat_root->count; ++i) {
        // Only leaves standing for exactly one line are filled here; other entries, including null
        // ones, are passed over.
        DWQBResultNode* leaf = buffer->flat_root->children[i];
        if (leaf && leaf->line && leaf->count == 1 &&
            (leaf->kind == DWQB_KIND_LINE || leaf->kind == DWQB_KIND_SHEAR_LINE)) {
            LeafValues(leaf);
        }
    }

    // 11. Sums and the section values of the whole.
    Sum_Part_Values(buffer->root);
    // Reads the sums just formed in the root and fills the principal-axis record that AdoptResults
    // copies later.
    Calc_DWQB_Sum_Section_Values(buffer->root, buffer->root->values, Get_DWQB_Principal_Axis_Record());
    Calc_Part_Principal_Values(buffer->root->values, &centre_line_axes);

    // 12. Shear pass, warping step.
    Get_DWQB_Cell_Buffer()->failed = 0;
    // Neither this pass nor the warping step has its outcome checked directly; a lack of memory is
    // reported through the flag cleared just before, so it has to be read after both.
    Run_DWQB_Shear_Pass();
    Calc_DWQB_Tree_Warping();
    if (Get_DWQB_Cell_Buffer()->failed) return DWQB_STATUS_NO_MEMORY;

    // 13. Results.
    return AdoptResults(m);
}

}  // namespace

DWQBAnalysisFlags* Get_DWQB_Analysis_Flags(void) {
    return &flags;
}

// Sets up the flags, checks the model, runs the outline or the classic analysis and finally forms
// the plate elements. Any status other than OK from an earlier step ends the run at once, so it
// must be cleared before the next analysis, and that includes the singular status.
int Calc_DWQB_Analysis(void) {
    DWQBModel* m = Get_DWQB_Model();
    ++analysis_count;

    // 1. Flags of the run and the given values.
    flags = DWQBAnalysisFlags{};
    flags.options = m->DWQBOptions;
    // Either source is enough to switch the mode on: the option bit of this run or the model's own
    // setting.
    flags.own_moments = (flags.options & DWQB_OPTION_LINE_OWN_MOMENTS) || m->DWQBStartupFlag;
    flags.outline = (flags.options & DWQB_OPTION_OUTLINE) || m->DWQBOutlineMode;
    FillGivenValues(m);

    // 2.-4. The model.
    if (m->DWQBStatus != DWQB_STATUS_OK) return m->DWQBStatus;
    int status = DWQB_STATUS_OK;
    if (!m->node_head || !m->line_head) status = DWQB_STATUS_EMPTY;
    for (DWQBLine* l = m->line_head; l && status == DWQB_STATUS_OK; l = l->next) {
        if (!l->start || !l->end) {
            status = DWQB_STATUS_UNKNOWN_NODE;
            break;
        }
        // The length is stored while checking, so the analysis can rely on it: dy = 3 and dz = 4
        // give 5. Only exactly coinciding ends count as zero length, and this is reported ahead of
        // a missing thickness. The loop stops at the first faulty line.
        const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
        const double d2 = dy * dy + dz * dz;
        l->length = std::sqrt(d2);
        if (d2 == 0.0) {
            status = DWQB_STATUS_ZERO_LENGTH;
        } else if (l->t_m <= 0.0) {
            status = DWQB_STATUS_ZERO_THICKNESS;
        }
    }
    if (status != DWQB_STATUS_OK) {
        m->DWQBStatus = status;
        return status;
    }

    // The analysis; a failed step restores the caller's results.
    const DWQBResults saved = m->results;
    if (!flags.outline) {
        // No part tree and no coordinate records after a classic analysis.
        Clear_Result_Buffer();
        // With the records set to null, Get_DWQB_Section_Summary returns 0 instead of values from
        // an earlier outline analysis.
        Set_DWQB_Principal_Axis_Record(nullptr);
        Set_DWQB_Shear_Centre_Record(nullptr);
    }
    status = flags.outline ? OutlineAnalysis(m) : Calc_Classic_Analysis();
    if (status != DWQB_STATUS_OK) {
        // Only DWQBResults is rolled back; line lengths, the part tree and the coordinate records
        // keep what the failed run wrote.
        m->results = saved;
        m->DWQBStatus = status;
        return status;
    }

    // Plate elements for the c/t classification.
    if (flags.outline) {
        // The second call is made only when the first returns 2 and the root counts a single line.
        // It needs the tree of the finished outline analysis.
        const int elements = Calc_Plate_Elements(1, 0);
        const DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
        if (elements == 2 && root && root->count == 1) Calc_Plate_Elements(1, 1);
    } else {
        Calc_Plate_Elements(0, 0);
    }
    return DWQB_STATUS_OK;
}

// The address stays the same, but the next outline analysis overwrites the contents; callers that
// need the values longer must copy them.
DWQBSectionValues* Get_DWQB_Principal_Axis_Work_Copy(void) {
    return &principal_work_copy;
}

// The cache is dropped after failed runs too, because the model may have changed in either case.
int Calc_DWQB_Model(void) {
    const int status = Calc_DWQB_Analysis();
    Invalidate_DWQB_Section_Cache();
    return status;
}

// Runs that end early are counted as well, and nothing here resets the counter. Comparing it
// before and after a call shows whether an analysis took place.
int Get_DWQB_Analysis_Count(void) {
    return analysis_count;
}

// The summary is cleared first, so a return of 0 for missing records leaves zeros. It is built
// from the calculated principal-axis record, not from the work copy, so given values do not appear
// in it.
int Get_DWQB_Section_Summary(DWQBSectionSummary* summary) {
    if (!summary) return 0;
    std::memset(summary, 0, sizeof *summary);
    const DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
    const DWQBSectionValues* axes = Get_DWQB_Principal_Axis_Record();
    const double* sc = Get_DWQB_Shear_Centre_Record();
    if (!root || !axes || !sc) return 0;
    return Fill_Section_Summary(summary, root, axes, sc);
}
