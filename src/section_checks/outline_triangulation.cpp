// Outline triangulation: the nodes and triangles of the three strips of every line (first end
// strip on the outline segments 1 and 8, main strip on 2 and 7, last end strip on 3 and 6, closed
// by the node cuts 0, 9 and 4, 5), their refinement, and the node stresses with their extremes.
//
// No state: a triangulation belongs to its caller; its arrays grow by 20 entries at a time.
#include "section_checks/outline_triangulation.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/base.h"

namespace {

constexpr int kGrowth = 20;

// A slot counts only when it is set and not marked empty; the strips treat all other slots as a
// missing side.
bool Present(const DWQBOutlineSegment& s) {
    return (s.flags & DWQB_SEGMENT_SET) && !(s.flags & DWQB_SEGMENT_EMPTY);
}

const DWQBOutlineSegment* Segment_If_Present(const DWQBOutlineSegment* outline, int slot) {
    return Present(outline[slot]) ? &outline[slot] : nullptr;
}

// Appends a node at (y, z) of the line with its unit stresses; its index, or -1.
int Add_Point_Node(DWQBTriangulation* tri, int line_index, int line_id, double y, double z,
                   const DWQBPointSettings* p) {
    // Growing may move the array, so pointers and references into nodes do not survive a call of
    // this function; indices do. The pointer and capacity are replaced only after the allocation
    // succeeded.
    if (tri->node_count >= tri->node_capacity) {
        const int capacity = tri->node_capacity + kGrowth;
        void* nodes = Realloc_Mem(MEM_HERE, tri->nodes, static_cast<int>(sizeof(DWQBTriangulationNode)) * capacity);
        if (!nodes) return -1;
        tri->nodes = static_cast<DWQBTriangulationNode*>(nodes);
        tri->node_capacity = capacity;
    }
    DWQBPointStresses record;
    Calc_DWQB_Point_Stresses(line_id, y, z, 0, p->reference_mode, p->reference_y, p->reference_z, p->axis_mode,
                             p->axis_angle, p->pole_mode, p->pole_y, p->pole_z, &record);
    DWQBTriangulationNode& n = tri->nodes[tri->node_count];
    std::memset(&n, 0, sizeof n);
    n.index = tri->node_count;
    n.line_index = line_index;
    n.line_id = line_id;
    n.y = record.y, n.z = record.z;
    n.omega = record.omega;
    // The line coordinates are kept because the strips place their centre nodes by averaging them.
    n.xi = record.u, n.eta = record.v;
    // This order is a contract with Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses, which
    // multiplies entry k by force k. Reordering one side alone would pair stresses with the wrong
    // forces.
    const double s[8] = {record.sigma_N, record.sigma_My, record.sigma_Mz, record.tau_Vy,
                         record.tau_Vz,  record.tau_Mt,   record.sigma_Mw, record.tau_Mtw};
    std::memcpy(n.s, s, sizeof s);
    // The returned index is the node's position in the array, which the triangles store as their
    // corners.
    return tri->node_count++;
}

// Extremes over the nodes that select() accepts.
template <typename Select>
int Node_Extremes(const DWQBTriangulation* tri, const double* forces, double* minima, double* maxima, Select select) {
    // The outputs are cleared before the arguments are tested, so a null triangulation or null
    // forces return 0 with zero extremes.
    for (double* out : {minima, maxima})
        if (out) out[0] = out[1] = out[2] = 0.0;
    if (!tri || !forces) return 0;
    int result = 1;
    bool first = true;
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    // Only nodes are examined, so a peak between two nodes shows up only with more cells or a
    // higher refinement order. The three stresses are compared separately, and their extremes may
    // come from different nodes.
    for (int i = 0; i < tri->node_count; ++i) {
        const DWQBTriangulationNode& n = tri->nodes[i];
        if (!select(n)) continue;
        double s[3];
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&n, forces, s)) {
            std::printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n");
            result = 0;
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            // The first accepted node sets both bounds. Starting from 0 instead would report a
            // minimum of 0 for stresses of 50 and 80, where 50 is right.
            lo[k] = first ? s[k] : std::fmin(lo[k], s[k]);
            hi[k] = first ? s[k] : std::fmax(hi[k], s[k]);
        }
        first = false;
    }
    // When no node was accepted, zeros are written and the result is still 1, so the return value
    // does not tell whether the line exists.
    if (minima) std::memcpy(minima, lo, sizeof lo);
    if (maxima) std::memcpy(maxima, hi, sizeof hi);
    return result;
}

// Triangulates one line of the model.  False on a failure.
bool Triangulate_Line(DWQBTriangulation* tri, int line_index, int line_id, const DWQBTriangulationOptions& o,
                      const DWQBPointSettings* p) {
    const DWQBLine* line = Find_DWQB_Line(line_id);
    if (!line) return false;
    // A skipped line of type 1 is a success; returning false would make the caller discard the
    // whole triangulation.
    if (Get_DWQB_Line_Type(line) == 1 && !(o.flags & TRIANGULATE_SHEAR_LINES)) return true;
    const DWQBOutlineSegment* outline = Get_DWQB_Line_Outline(line_id);
    if (!outline) return false;
    auto segment_node = [&](int slot, double parameter) {
        return Add_DWQB_Segment_Point_Node(tri, line_index, line_id, &outline[slot], parameter, p);
    };
    const DWQBOutlineSegment *s1 = Segment_If_Present(outline, 1), *s8 = Segment_If_Present(outline, 8);
    const DWQBOutlineSegment *s2 = Segment_If_Present(outline, 2), *s7 = Segment_If_Present(outline, 7);
    const DWQBOutlineSegment *s3 = Segment_If_Present(outline, 3), *s6 = Segment_If_Present(outline, 6);

    // Closure at the start node: the cuts 0 (to the corner of side A) and 9 (from side B).
    int start[3] = {-1, -1, -1};  // A0, C0, B0
    // On cut 0 the parameter 1 is the corner of side A and -1 the centre; on cut 9 it is -1 for
    // side B and 1 for the centre. The centre is taken from cut 9 only if cut 0 has not supplied
    // it, so both cuts share one node.
    if (Present(outline[0])) {
        if ((start[0] = segment_node(0, 1.0)) < 0) return false;
        if ((start[1] = segment_node(0, -1.0)) < 0) return false;
    }
    if (Present(outline[9])) {
        if ((start[2] = segment_node(9, -1.0)) < 0) return false;
        if (start[1] < 0 && (start[1] = segment_node(9, 1.0)) < 0) return false;
    }
    // First end strip: its end corners start the main strip.
    int first[6] = {start[0], start[1], start[2], s1 ? -1 : start[0], -1, s8 ? -1 : start[2]};
    // A missing side has the same start node as both its corners, which shrinks that side to a
    // point. Corners of -1 are created by the strip and written back into first, where the main
    // strip picks them up.
    if (s1 || s8) {
        if (!Triangulate_DWQB_Outline_Strip(line, line_index, line_id, tri, p, first, s1, s8, o.n_min_end, o.n_max_end,
                                            o.refinement))
            return false;
    } else {
        // Without an end strip the main strip starts directly at the cut. Corners that are still
        // -1 are then created from segments 2 and 7.
        first[3] = start[0], first[4] = start[1], first[5] = start[2];
    }
    // Closure at the end node: the cuts 4 (from side A) and 5 (to side B).
    int end[3] = {-1, -1, -1};  // A1', C1', B1'
    if (Present(outline[4])) {
        if ((end[0] = segment_node(4, -1.0)) < 0) return false;
        if ((end[1] = segment_node(4, 1.0)) < 0) return false;
    }
    if (Present(outline[5])) {
        if ((end[2] = segment_node(5, 1.0)) < 0) return false;
        if (end[1] < 0 && (end[1] = segment_node(5, -1.0)) < 0) return false;
    }
    // Last end strip: its start corners end the main strip.
    int last[6] = {s3 ? -1 : end[0], -1, s6 ? -1 : end[2], end[0], end[1], end[2]};
    // This mirrors the first end strip: here the far corners come from the cuts, and the strip
    // fills in the near ones.
    if (s3 || s6) {
        if (!Triangulate_DWQB_Outline_Strip(line, line_index, line_id, tri, p, last, s3, s6, o.n_min_end, o.n_max_end,
                                            o.refinement))
            return false;
    } else {
        last[0] = end[0], last[1] = end[1], last[2] = end[2];
    }
    // Main strip.
    if (s2 || s7) {
        // The main strip comes after both end strips because it reuses their corner indices. The
        // strips therefore meet in common nodes.
        int main[6] = {first[3], first[4], first[5], last[0], last[1], last[2]};
        if (!Triangulate_DWQB_Outline_Strip(line, line_index, line_id, tri, p, main, s2, s7, o.n_min_main,
                                            o.n_max_main, o.refinement))
            return false;
    }
    return true;
}

}  // namespace

// Returns 1, or 0 when the array cannot grow. The corner indices are stored unchecked, so the
// nodes must have been added before.
int Add_DWQB_Triangle(DWQBTriangulation* tri, int line_index, int line_id, int a, int b, int c) {
    if (tri->triangle_count >= tri->triangle_capacity) {
        const int capacity = tri->triangle_capacity + kGrowth;
        void* t = Realloc_Mem(MEM_HERE, tri->triangles, static_cast<int>(sizeof(DWQBTriangulationTriangle)) * capacity);
        if (!t) return 0;
        tri->triangles = static_cast<DWQBTriangulationTriangle*>(t);
        tri->triangle_capacity = capacity;
    }
    tri->triangles[tri->triangle_count] = {tri->triangle_count, line_index, line_id, {a, b, c}};
    ++tri->triangle_count;
    return 1;
}

int Add_DWQB_Segment_Point_Node(DWQBTriangulation* tri, int line_index, int line_id, const DWQBOutlineSegment* segment,
                                double parameter, const DWQBPointSettings* settings) {
    double y = 0, z = 0;
    Calc_DWQB_Outline_Segment_Point(parameter, segment, &y, &z);
    return Add_Point_Node(tri, line_index, line_id, y, z, settings);
}

int Add_DWQB_Line_Point_Node(DWQBTriangulation* tri, int line_index, int line_id, const DWQBLine* line, double xi,
                             double eta, const DWQBPointSettings* settings) {
    double y = 0, z = 0;
    Calc_DWQB_Line_Outline_Point(line, xi, eta, &y, &z);
    return Add_Point_Node(tri, line_index, line_id, y, z, settings);
}

// Order 3 splits the triangle into 9 with 10 nodes, and any other order above 1 into 4 with 6
// nodes. The stresses of each new node are calculated at its own point, not interpolated. The
// corners are added again as new nodes, so neighbouring refined triangles do not share nodes.
int Add_DWQB_Refined_Triangle(DWQBTriangulation* tri, int line_index, int line_id, int a, int b, int c, int order,
                              const DWQBPointSettings* settings) {
    if (order <= 1) return Add_DWQB_Triangle(tri, line_index, line_id, a, b, c);
    // Barycentric weights (w_a, w_b) of the new nodes and the sub-triangles over them.
    static const double kWeights3[10][2] = {{1, 0},         {2.0 / 3, 1.0 / 3}, {1.0 / 3, 2.0 / 3}, {0, 1},
                                            {2.0 / 3, 0},   {1.0 / 3, 1.0 / 3}, {0, 2.0 / 3},       {1.0 / 3, 0},
                                            {0, 1.0 / 3},   {0, 0}};
    static const int kTriangles3[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                                          {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};
    static const double kWeights2[6][2] = {{1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 0}, {0, 0.5}, {0, 0}};
    static const int kTriangles2[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};
    const bool third = order == 3;
    const int nodes = third ? 10 : 6, triangles = third ? 9 : 4;
    const double (*weights)[2] = third ? kWeights3 : kWeights2;
    const int (*subs)[3] = third ? kTriangles3 : kTriangles2;

    // Copies are needed: Add_Point_Node may move the node array inside the loop and would leave
    // references dangling.
    const DWQBTriangulationNode na = tri->nodes[a], nb = tri->nodes[b], nc = tri->nodes[c];
    int index[10];
    for (int k = 0; k < nodes; ++k) {
        // The third weight is the remainder to 1: the pair {0.5, 0} gives wc = 0.5, the midpoint
        // between a and c.
        const double wa = weights[k][0], wb = weights[k][1], wc = 1 - wa - wb;
        index[k] = Add_Point_Node(tri, line_index, line_id, wa * na.y + wb * nb.y + wc * nc.y,
                                  wa * na.z + wb * nb.z + wc * nc.z, settings);
        // Falls back to the unrefined triangle. Nodes added up to here stay in the array and still
        // take part in the extremes.
        if (index[k] < 0) return Add_DWQB_Triangle(tri, line_index, line_id, a, b, c);
    }
    for (int k = 0; k < triangles; ++k)
        if (!Add_DWQB_Triangle(tri, line_index, line_id, index[subs[k][0]], index[subs[k][1]], index[subs[k][2]]))
            return Add_DWQB_Triangle(tri, line_index, line_id, a, b, c);
    return 1;
}

// The corners are input and output: an index of -1 asks for a new node, which is written back for
// the neighbouring strip. A null side cannot create nodes, so both of its corners must be given.
// Returns 1, or 0 on a failure, after which nodes and triangles already added remain for the
// caller to free.
int Triangulate_DWQB_Outline_Strip(const DWQBLine* line, int line_index, int line_id, DWQBTriangulation* tri,
                                   const DWQBPointSettings* p, int corners[6], const DWQBOutlineSegment* side_a,
                                   const DWQBOutlineSegment* side_b, int min_cells, int max_own_cells, int order) {
    int& A0 = corners[0];
    int& C0 = corners[1];
    int& B0 = corners[2];
    int& A1 = corners[3];
    int& C1 = corners[4];
    int& B1 = corners[5];
    auto side_node = [&](const DWQBOutlineSegment* side, double parameter) {
        return Add_DWQB_Segment_Point_Node(tri, line_index, line_id, side, parameter, p);
    };
    auto line_node = [&](double xi, double eta) {
        return Add_DWQB_Line_Point_Node(tri, line_index, line_id, line, xi, eta, p);
    };
    // 1. Side corners: side A runs from -1 at the strip's start to +1 at its end, side B the
    // other way.
    if (side_a) {
        if (A0 < 0 && (A0 = side_node(side_a, -1.0)) < 0) return 0;
        if (A1 < 0 && (A1 = side_node(side_a, 1.0)) < 0) return 0;
    }
    if (side_b) {
        if (B0 < 0 && (B0 = side_node(side_b, 1.0)) < 0) return 0;
        if (B1 < 0 && (B1 = side_node(side_b, -1.0)) < 0) return 0;
    }
    // Catches a missing side whose corners the caller could not supply; the indices are used to
    // access the node array right after this.
    if (A0 < 0 || A1 < 0 || B0 < 0 || B1 < 0) return 0;
    // 2. Centre corners between the side corners.
    auto centre = [&](int a, int b) {
        // The mean is taken in the line coordinates xi and eta, and the line turns it into y and
        // z.
        const DWQBTriangulationNode na = tri->nodes[a], nb = tri->nodes[b];
        return line_node((na.xi + nb.xi) / 2, (na.eta + nb.eta) / 2);
    };
    if (C0 < 0 && (C0 = centre(A0, B0)) < 0) return 0;
    if (C1 < 0 && (C1 = centre(A1, B1)) < 0) return 0;
    // 3. Cell count: the sides' own counts (at least 2, capped), at least the minimum.
    int n = min_cells;
    bool own = false;
    // Only curved sides raise the count. With a minimum of 1 and a cap of 20, sides of 12 and 30
    // points give 12 and then 20 cells. The cap limits the sides' own counts but not the minimum:
    // a minimum of 10 with a cap of 5 remains 10.
    for (const DWQBOutlineSegment* side : {side_a, side_b}) {
        if (!side || !(side->flags & DWQB_SEGMENT_CURVED) || side->point_count < 2) continue;
        const int c = side->point_count < max_own_cells ? side->point_count : max_own_cells;
        if (c > n) n = c;
        own = true;
    }
    if (!own && n < 1) n = 1;
    // Reached with n below 1 only when a curved side was counted and both the cap and the minimum
    // are below 1. The strip then has its corners but no triangles, and this is no failure.
    if (n < 1) return 1;
    // 4./5. Nodes of each step and the four triangles of each cell.
    const double xi0 = tri->nodes[C0].xi, xi1 = tri->nodes[C1].xi;
    // Ap, Cp and Bp are the nodes of the previous step; each cell lies between them and A, C and
    // B.
    int Ap = A0, Cp = C0, Bp = B0;
    for (int i = 1; i <= n; ++i) {
        int A, C, B;
        if (i < n) {
            // The sides run in opposite directions, so their parameters have opposite signs: for n
            // = 4 and i = 1 side A is at -0.5 and side B at 0.5. A missing side stays at its end
            // corner.
            A = side_a ? side_node(side_a, 2.0 * i / n - 1) : A1;
            if (A < 0) return 0;
            B = side_b ? side_node(side_b, 1 - 2.0 * i / n) : B1;
            if (B < 0) return 0;
            // The centre node lies midway between the sides in eta, while its xi advances in equal
            // steps between the two centre corners.
            const double eta = (tri->nodes[A].eta + tri->nodes[B].eta) / 2;
            C = line_node(xi0 + i * (xi1 - xi0) / n, eta);
            if (C < 0) return 0;
        } else {
            // The last step takes the existing corners instead of calculating them again, so the
            // strip closes exactly on the nodes it shares with its neighbour.
            A = A1, C = C1, B = B1;
        }
        auto add = [&](int a, int b, int c) {
            return Add_DWQB_Refined_Triangle(tri, line_index, line_id, a, b, c, order, p);
        };
        // The diagonals alternate: in odd cells they run from the new side nodes to Cp, in even
        // cells from the old side nodes to C. They therefore meet in every second centre node,
        // first C0, then the one of step 2.
        const bool odd = i % 2 == 1;
        bool ok = true;
        // Equal nodes mean that this side does not advance, so the half cell is a single triangle;
        // the usual pair would include one without area. This holds from step 1 when both corners
        // are the same node, and from step 2 when a missing side has two different ones.
        if (A == Ap)
            ok = ok && add(A, C, Cp);
        else if (odd)
            ok = ok && add(Ap, A, Cp) && add(A, C, Cp);
        else
            ok = ok && add(Ap, C, Cp) && add(Ap, A, C);
        if (B == Bp)
            ok = ok && (odd ? add(C, B, Cp) : add(B, Cp, C));
        else if (odd)
            ok = ok && add(C, B, Cp) && add(B, Bp, Cp);
        else
            ok = ok && add(C, B, Bp) && add(Bp, Cp, C);
        if (!ok) return 0;
        Ap = A, Cp = C, Bp = B;
    }
    return 1;
}

// Returns null when the model has no outline, when memory runs out or when a line fails. Otherwise
// the caller owns the result and releases it with Free_DWQB_Outline_Triangulation.
DWQBTriangulation* Calc_DWQB_Outline_Triangulation(int reference_mode, double reference_y, double reference_z,
                                                   int axis_mode, double axis_angle, int pole_mode, double pole_y,
                                                   double pole_z, const DWQBTriangulationOptions* options) {
    const DWQBModel* model = Get_DWQB_Model();
    if (!(model->DWQBOptions & DWQB_OPTION_OUTLINE) && !model->DWQBOutlineMode) return nullptr;
    static const DWQBTriangulationOptions kDefaults{10, 20, 1, 10, 1, 0};
    const DWQBTriangulationOptions& o = options ? *options : kDefaults;
    auto* tri = static_cast<DWQBTriangulation*>(Alloc_Mem(MEM_HERE, static_cast<int>(sizeof(DWQBTriangulation))));
    if (!tri) return nullptr;
    // The zeroed counts and capacities make the first node and triangle allocate their arrays, and
    // the null pointers let the release function work after an early failure.
    std::memset(tri, 0, sizeof *tri);
    const DWQBPointSettings p{reference_mode, reference_y, reference_z, axis_mode, axis_angle,
                              pole_mode,      pole_y,      pole_z};
    int line_index = 0;
    // line_index also counts the skipped lines, so it remains the position in the model's list,
    // whereas line_id is the line's own number.
    for (const DWQBLine* l = model->line_head; l; l = l->next, ++line_index) {
        // One failed line discards everything, so a caller does not receive a partial
        // triangulation.
        if (!Triangulate_Line(tri, line_index, l->id, o, &p)) {
            Free_DWQB_Outline_Triangulation(tri);
            return nullptr;
        }
    }
    return tri;
}

// The arrays go first because their pointers are stored in the structure freed last. Null is
// accepted.
void Free_DWQB_Outline_Triangulation(DWQBTriangulation* tri) {
    if (!tri) return;
    if (tri->nodes) Free_Mem(MEM_HERE, tri->nodes);
    if (tri->triangles) Free_Mem(MEM_HERE, tri->triangles);
    Free_Mem(MEM_HERE, tri);
}

// F holds eight values in the order N, M_y, M_z, V_y, V_z, M_t, M_w, M_tw. Entries 0, 1, 2 and 6
// give the normal stress, the others the shear stress. The third output is the von Mises stress:
// sigma = 100 and tau = 50 give √(10000 + 7500) = 132.3.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQBTriangulationNode* node, const double* F, double* out) {
    if (!node || !F || !out) return 0;
    const double* s = node->s;
    const double sigma = F[0] * s[0] + F[1] * s[1] + F[2] * s[2] + F[6] * s[6];
    const double tau = F[3] * s[3] + F[4] * s[4] + F[5] * s[5] + F[7] * s[7];
    out[0] = sigma;
    out[1] = tau;
    out[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(const DWQBTriangulation* tri, const double* forces,
                                                         double* minima, double* maxima) {
    return Node_Extremes(tri, forces, minima, maxima, [](const DWQBTriangulationNode&) { return true; });
}

// Selects by the position in the model's list, counted from 0; the LINE_NR variant below selects
// by the line's id.
int Calc_DWQB_OUTLINE_TRIANGULATION_PART_NR_Stresses_MinMax(const DWQBTriangulation* tri, int line_index,
                                                            const double* forces, double* minima, double* maxima) {
    return Node_Extremes(tri, forces, minima, maxima,
                         [line_index](const DWQBTriangulationNode& n) { return n.line_index == line_index; });
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(const DWQBTriangulation* tri, int line_id,
                                                            const double* forces, double* minima, double* maxima) {
    return Node_Extremes(tri, forces, minima, maxima,
                         [line_id](const DWQBTriangulationNode& n) { return n.line_id == line_id; });
}

// The Match_Item functions return 1 on a match and 0 otherwise, also for a null item. The key is
// the array index here and the line id in Match_Item_Line.
int Match_Item_Index(const DWQBTriangulationNode* node, int key) {
    return node && node->index == key;
}
int Match_Item_Index(const DWQBTriangulationTriangle* triangle, int key) {
    return triangle && triangle->index == key;
}
int Match_Item_Line(const DWQBTriangulationNode* node, int key) {
    return node && node->line_id == key;
}
int Match_Item_Line(const DWQBTriangulationTriangle* triangle, int key) {
    return triangle && triangle->line_id == key;
}
