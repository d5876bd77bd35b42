// Convex hulls of the limit strains and the limit strain planes walked along them.
//
// The hull record is one block owned by the section (header, lower points, upper points,
// lower and upper breakpoints); it grows and never shrinks.  After a build the point arrays
// hold the hull chains ordered by u; breakpoint i and i + 1 bound the curvatures for which
// point i governs (lower chain: slopes falling, upper chain: slopes rising).
#include "general_section/general_section_hull.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/base.h"
#include "general_section/general_section_laws.h"
#include "general_section/general_section_transform.h"

namespace {

int Block_Size(int capacity) {
    return static_cast<int>(sizeof(MaskHull) + 2 * capacity * sizeof(MaskHullPoint) +
                            2 * (capacity + 1) * sizeof(double));
}

void Set_Arrays(MaskHull* hull) {
    int cap = hull->capacity;
    hull->lower = reinterpret_cast<MaskHullPoint*>(hull + 1);
    hull->upper = hull->lower + cap;
    hull->lower_breaks = reinterpret_cast<double*>(hull->upper + cap);
    hull->upper_breaks = hull->lower_breaks + cap + 1;
}

// Room for capacity points per chain; the old record is freed when memory is short.
MaskHull* Hull_Record(MaskSection* section, int capacity) {
    MaskHull* hull = section->hull;
    if (hull != nullptr && hull->capacity >= capacity) return hull;
    void* block = Realloc_Mem(MEM_HERE, hull, Block_Size(capacity));
    if (block == nullptr) {
        Free_Mem(MEM_HERE, hull);
        section->hull = nullptr;
        return nullptr;
    }
    hull = static_cast<MaskHull*>(block);
    hull->capacity = capacity;
    Set_Arrays(hull);
    section->hull = hull;
    return hull;
}

double Cross(const MaskHullPoint& a, const MaskHullPoint& b, const MaskHullPoint& c) {
    return (b.u - a.u) * (c.value - a.value) - (b.value - a.value) * (c.u - a.u);
}

// Sorts the points, keeps per u the most restrictive one and reduces them to the hull chain:
// upper hull (upper = true) for the lower limits, lower hull for the upper limits.
int Make_Chain(MaskHullPoint* p, int n, bool upper) {
    std::sort(p, p + n, [](const MaskHullPoint& a, const MaskHullPoint& b) {
        return a.u < b.u || (a.u == b.u && a.value < b.value);
    });
    int m = 0;
    for (int i = 0; i < n; i++) {
        if (m > 0 && p[m - 1].u == p[i].u) {
            if (upper) p[m - 1] = p[i];  // the largest lower limit of equal u comes last
            continue;                    // the smallest upper limit came first
        }
        while (m >= 2) {
            double c = Cross(p[m - 2], p[m - 1], p[i]);
            if (upper ? c >= 0.0 : c <= 0.0)
                m--;  // the middle point is not strictly outside the chord
            else
                break;
        }
        p[m++] = p[i];
    }
    return m;
}

void Set_Breaks(const MaskHullPoint* p, int n, double* breaks, double first, double last) {
    breaks[0] = first;
    double slope = 0.0;
    for (int i = 1; i < n; i++) {
        double du = p[i].u - p[i - 1].u;
        if (du > 0.0) slope = (p[i].value - p[i - 1].value) / du;
        breaks[i] = slope;
    }
    breaks[n] = last;
}

// Positive curvature at which the lower bound max(c_i - k u_i) meets the upper bound
// min(d_j - k u_j): walks both chains from zero curvature.  1 with the two points found.
int Find_Diagonal(const MaskHull* h, int* a, int* b) {
    int i = h->lower_zero, j = h->upper_zero;
    double k = 0.0;
    while (i >= 0 && j < h->upper_count) {
        double k_end = std::min(h->lower_breaks[i], h->upper_breaks[j + 1]);
        const MaskHullPoint& p = h->lower[i];
        const MaskHullPoint& q = h->upper[j];
        if (q.u > p.u) {
            double root = (q.value - p.value) / (q.u - p.u);
            if (root >= k && root <= k_end) {
                *a = i;
                *b = j;
                return 1;
            }
        }
        if (k_end >= MaskNoStrainLimit) break;
        if (h->lower_breaks[i] <= h->upper_breaks[j + 1])
            i--;
        else
            j++;
        k = k_end;
    }
    return 0;
}

}  // namespace

int Convex_Hull(MaskSection* section) {
    if (section == nullptr) return 0;
    section->flags &= ~MaskHullValid;
    Update_Mask_Section(section, 0);
    int capacity = 1;
    int nodes = Get_Mask_Node_Count(section);
    for (int i = 0; i < nodes; i++) {
        const MaskNode* node = Get_Mask_Node(section, i);
        if (node != nullptr && node->header.reference_count > 0)
            capacity += node->header.reference_count;
    }
    MaskHull* h = Hull_Record(section, capacity);
    if (h == nullptr) return 0;
    h->angle = section->transformation.angle;
    h->lower_count = h->upper_count = 0;
    h->start_curvature = h->diagonal_curvature = h->end_curvature = 0.0;
    h->lower_zero = h->lower_diagonal = h->upper_diagonal = h->upper_zero = -1;

    bool pivot = false, compression_points = false;
    double max_strength = -MaskNoStrainLimit, max_lower = -MaskNoStrainLimit;
    double u_min = MaskNoStrainLimit, u_max = -MaskNoStrainLimit;
    bool fits = true;
    int groups = Get_Mask_Group_Count(section);
    for (int gi = 0; gi < groups && fits; gi++) {
        MaskGroup* group = Get_Mask_Group(section, gi);
        if (group == nullptr || group->line == nullptr) continue;
        const MaskStressStrainLine* line = group->line;
        double pre[4] = {0.0, 0.0, 0.0, 0.0};
        if ((section->flags & MaskHullWithPrestrain) != 0) {
            MaskStrainState relative = line->law.prestrain;
            relative.angle -= h->angle;
            Convert_Mask_Polar_To_Linear(&relative, pre);
        }
        double lower, upper;
        bool compression = Get_Mask_Line_Strain_Limits(line, &lower, &upper) == 1;
        if (compression) {
            if (line->parameters[2] > lower) {
                pivot = true;
                max_strength = std::max(max_strength, line->parameters[2]);
                max_lower = std::max(max_lower, lower);
            }
        }
        int group_start = h->lower_count;
        auto add = [&](MaskNode* node) {
            if (node == nullptr || !fits) return;
            for (int k = group_start; k < h->lower_count; k++)
                if (h->lower[k].node == node) return;  // once per group
            if (h->lower_count >= h->capacity || h->upper_count >= h->capacity) {
                fits = false;
                return;
            }
            double u = node->yt, p = pre[0] + pre[1] * u + pre[2] * node->zt;
            h->lower[h->lower_count++] = MaskHullPoint{u, lower - p, node, group};
            if (!compression) {
                h->upper[h->upper_count++] = MaskHullPoint{u, upper - p, node, group};
            } else {
                compression_points = true;
                u_min = std::min(u_min, u);
                u_max = std::max(u_max, u);
            }
        };
        switch (group->kind) {
            case MaskArea:
                for (int k = 0; k < Get_Mask_Area_Edge_Count(group); k++) {
                    MaskEdge* e = Get_Mask_Area_Edge(group, k);
                    if (e == nullptr) continue;
                    add(e->start);
                    add(e->end);
                }
                break;
            case MaskLineGroup:
                for (int k = 0; k < Get_Mask_Line_Member_Count(group); k++) {
                    MaskGroupMember* m = Get_Mask_Line_Member(group, k);
                    if (m == nullptr || m->element == nullptr) continue;
                    MaskEdge* e = reinterpret_cast<MaskEdge*>(m->element);
                    add(e->start);
                    add(e->end);
                }
                break;
            case MaskPointGroup:
                for (int k = 0; k < Get_Mask_Point_Count(group); k++) {
                    MaskGroupMember* m = Get_Mask_Point(group, k);
                    if (m != nullptr) add(reinterpret_cast<MaskNode*>(m->element));
                }
                break;
            default:
                break;  // circles add no points
        }
    }
    if (!fits) return 0;
    // Pivot: the strain at strength eps_c2 at the depth (eps_cu - eps_c2) / eps_cu from the
    // compressed edge bounds a fully compressed concrete section.
    if (pivot && compression_points && max_lower < max_strength && max_lower < 0.0) {
        if (h->lower_count >= h->capacity) return 0;
        double r = (max_lower - max_strength) / max_lower;
        h->lower[h->lower_count++] =
            MaskHullPoint{u_max * r + (1.0 - r) * u_min, max_strength, nullptr, nullptr};
    }

    h->lower_count = Make_Chain(h->lower, h->lower_count, true);
    Set_Breaks(h->lower, h->lower_count, h->lower_breaks, MaskNoStrainLimit, -MaskNoStrainLimit);
    for (int i = 0; i < h->lower_count; i++)
        if (h->lower_zero < 0 || h->lower[i].value > h->lower[h->lower_zero].value)
            h->lower_zero = i;
    h->upper_count = Make_Chain(h->upper, h->upper_count, false);
    Set_Breaks(h->upper, h->upper_count, h->upper_breaks, -MaskNoStrainLimit, MaskNoStrainLimit);
    // the upper point that governs for curvatures just above zero
    for (int i = 0; i < h->upper_count; i++)
        if (h->upper_breaks[i] <= 0.0 && 0.0 <= h->upper_breaks[i + 1]) h->upper_zero = i;

    if (h->upper_count > 0 && h->lower_count > 0) {
        if (h->lower[h->lower_zero].value > h->upper[h->upper_zero].value)
            std::fputs("Convex_Hull: Druck > Zug !!!\n", stdout);
        int a = 0, b = 0;
        if (Find_Diagonal(h, &a, &b)) {
            h->lower_diagonal = a;
            h->upper_diagonal = b;
        } else {
            std::fputs("Convex_Hull: Keine Diagonale gefunden !!!\n", stdout);
            h->lower_diagonal = h->lower_zero;
            h->upper_diagonal = h->upper_zero;
        }
        const MaskHullPoint& pa = h->lower[h->lower_diagonal];
        const MaskHullPoint& pb = h->upper[h->upper_diagonal];
        h->diagonal_curvature = pb.u == pa.u ? 1.0 : (pb.value - pa.value) / (pb.u - pa.u);
    } else if (h->lower_count > 0) {
        h->lower_diagonal = h->lower_zero;  // no diagonal: the walk stays without curvature
    }
    section->flags |= MaskHullValid;
    return 1;
}

int Ensure_Mask_Hull(MaskSection* section) {
    if (section == nullptr) return 0;
    if ((section->flags & MaskHullValid) != 0 && section->hull != nullptr &&
        section->hull->angle == section->transformation.angle)
        return 1;
    return Convex_Hull(section);
}

int Calc_Mask_Hull_Limit_Strain(MaskSection* section, const MaskHullRequest* request,
                                MaskStrainState* state) {
    if (section == nullptr || request == nullptr || state == nullptr) return 0;
    const MaskTransformation saved = section->transformation;
    double da = request->angle_increment, t = request->t;
    *state = MaskStrainState{da, 0.0, 0.0, 0.0};
    if (da != 0.0) section->transformation.angle += da;
    Update_Mask_Section(section, 0);
    if (Ensure_Mask_Hull(section) && section->hull != nullptr) {
        const MaskHull* h = section->hull;
        const MaskHullPoint* point = nullptr;
        double k;
        if (t <= 16.0) {
            k = h->start_curvature +
                (h->diagonal_curvature - h->start_curvature) * std::max(t, 0.0) / 16.0;
            int lo = std::min(h->lower_diagonal, h->lower_zero);
            int hi = std::max(h->lower_diagonal, h->lower_zero);
            for (int i = std::max(lo, 0); i <= hi && point == nullptr; i++)
                if (h->lower_breaks[i] >= k && k >= h->lower_breaks[i + 1]) point = &h->lower[i];
        } else {
            k = h->diagonal_curvature +
                (h->end_curvature - h->diagonal_curvature) * (std::min(t, 33.0) - 16.0) / 17.0;
            int lo = std::min(h->upper_diagonal, h->upper_zero);
            int hi = std::max(h->upper_diagonal, h->upper_zero);
            for (int i = std::max(lo, 0); i <= hi && point == nullptr; i++)
                if (h->upper_breaks[i] <= k && k <= h->upper_breaks[i + 1]) point = &h->upper[i];
        }
        state->curvature = k;
        state->strain = point != nullptr ? point->value - point->u * k : 0.0;
    }
    if (da != 0.0) section->transformation = saved;
    return 1;
}
