// Outline polygons: the program-wide set of loops, contours and holes, built from a profile
// outline model or directly, and the queries on it.
//
// State: one OutlinePolygonSet.  Chains and loops own their points (each allocated on its own, a
// failed allocation drops the point); a point belongs to exactly one chain or loop.  Contours
// refer to loops; a hole loop hangs on the hole list of exactly one contour.  Every calculation
// or build frees the set it replaces.
#include "section_engine/outline_polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/base.h"
#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_elastic.h"
#include "section_engine/dwqb_model.h"
#include "section_engine/dwqb_outlines.h"
#include "section_engine/profile_outline_model_internal.h"

namespace {

OutlinePolygonSet set{};

constexpr double kJoinDistance2 = 1e-6;   // chain ends closer than this (squared) are one point
constexpr double kDropDistance2 = 1e-10;  // a point this close (squared) to its predecessor goes
constexpr double kMinChord2 = 1e-8;       // chords shorter (squared) have no segment area
constexpr double kHalfCircleTolerance = 0.0001;  // |c - 2r| / c below: a half circle
// pi / 2 and pi to ten digits, the values the segment areas have always been computed with.
constexpr double kHalfPiTenDigits = 1.570796327;
constexpr double kPiTenDigits = 3.141592654;
constexpr double kTwoPi = 6.283185307178;
constexpr double kDegreesPerRadian = 57.295779516178975;
constexpr double kPointsPerDegreeCoarse = 0.06666666666666667;  // arc mode 0: a point per 15 degrees
constexpr double kPointsPerDegreeFine = 0.16666666666666669;    // arc mode 1: a point per 6 degrees
constexpr double kCircleStep = 6.283185307;
constexpr double kQuarterPi = 0.785398;  // the circle's area is d^2 times this
constexpr double kThousandths = 1000.0;  // Is_Point_In_Polygon works on these units
constexpr double kThousandthsLimit = 1e15;
constexpr int kChainFirstSlot[2] = {1, 6};  // the slots of the chains of a line: 1-4 and 6-9
constexpr int kEdgeSlotRight = 2;
constexpr int kEdgeSlotLeft = 7;

// ---- Points, chains and loops ----

OutlinePoint* New_Point(double y, double z, double arc_height) {
    OutlinePoint* p = static_cast<OutlinePoint*>(Calloc_Mem(MEM_HERE, 1, sizeof(OutlinePoint)));
    if (p == nullptr) return nullptr;
    p->y = y;
    p->z = z;
    p->arc_height = arc_height;
    return p;
}

OutlinePoint* Append_Point(OutlineChain* chain, double y, double z, double arc_height) {
    OutlinePoint* p = New_Point(y, z, arc_height);
    if (p == nullptr) return nullptr;
    p->previous = chain->last;
    if (chain->last != nullptr) chain->last->next = p;
    else chain->first = p;
    chain->last = p;
    return p;
}

// Inserts a new point after p; null when memory is short.
OutlinePoint* Insert_After(OutlinePoint* p, double y, double z) {
    OutlinePoint* q = New_Point(y, z, 0.0);
    if (q == nullptr) return nullptr;
    q->previous = p;
    q->next = p->next;
    if (p->next != nullptr) p->next->previous = q;
    p->next = q;
    return q;
}

// Unlinks and frees p (never the first point of its list).
void Remove_Point(OutlinePoint* p) {
    p->previous->next = p->next;
    if (p->next != nullptr) p->next->previous = p->previous;
    Free_Mem(MEM_HERE, p);
}

void Free_Points(OutlinePoint* first) {
    while (first != nullptr) {
        OutlinePoint* next = first->next;
        Free_Mem(MEM_HERE, first);
        first = next;
    }
}

void Free_Chains() {
    for (int i = 0; i < set.chain_count && set.chains != nullptr; ++i) Free_Points(set.chains[i].first);
    Free_Mem(MEM_HERE, set.chains);
    set.chains = nullptr;
    set.chain_count = 0;
}

int Count_Points(const OutlinePoint* first) {
    int n = 0;
    for (const OutlinePoint* p = first; p != nullptr; p = p->next) ++n;
    return n;
}

double Distance2(const OutlinePoint* a, const OutlinePoint* b) {
    const double dy = a->y - b->y, dz = a->z - b->z;
    return dy * dy + dz * dz;
}

// Frees the set and reserves chains and as many loop records.
bool Reserve_Set(int chains) {
    Free_Profile_Outline_Polygons();
    const int n = std::max(chains, 1);
    set.chains = static_cast<OutlineChain*>(Calloc_Mem(MEM_HERE, n, sizeof(OutlineChain)));
    set.loops = static_cast<OutlineLoop*>(Calloc_Mem(MEM_HERE, n, sizeof(OutlineLoop)));
    if (set.chains == nullptr || set.loops == nullptr) {
        Free_Profile_Outline_Polygons();
        set.status = OUTLINE_POLYGONS_NO_MEMORY;
        return false;
    }
    set.chain_count = std::max(chains, 0);
    set.loop_count = 0;
    return true;
}

// Signed area: the shoelace sum over consecutive points plus the circular segments of the arcs.
double Loop_Area(const OutlinePoint* first) {
    double twice = 0.0, segments = 0.0;
    for (const OutlinePoint* p = first; p != nullptr && p->next != nullptr; p = p->next) {
        const OutlinePoint* q = p->next;
        twice += p->y * q->z - p->z * q->y;
        if (p->arc_height != 0.0) segments += Calc_Arc_Segment_Area(p->y, p->z, q->y, q->z, p->arc_height);
    }
    return twice / 2.0 + segments;
}

void Set_Extents() {
    bool any = false;
    set.y_min = set.y_max = set.z_min = set.z_max = 0.0;
    for (int i = 0; i < set.loop_count; ++i)
        for (const OutlinePoint* p = set.loops[i].first; p != nullptr; p = p->next) {
            if (!any) {
                set.y_min = set.y_max = p->y;
                set.z_min = set.z_max = p->z;
                any = true;
            }
            set.y_min = std::min(set.y_min, p->y);
            set.y_max = std::max(set.y_max, p->y);
            set.z_min = std::min(set.z_min, p->z);
            set.z_max = std::max(set.z_max, p->z);
        }
}

// Loops of positive area become the outer contours, in loop order; each loop of negative area
// becomes a hole of the smallest contour that holds its first point (so a hole inside a contour
// that lies in the hole of another counts once).  Returns the number of contours.
int Sort_Loops() {
    set.contour_count = 0;
    set.total_area = 0.0;
    int positive = 0;
    for (int i = 0; i < set.loop_count; ++i)
        if (set.loops[i].first != nullptr && set.loops[i].area > 0.0) ++positive;
    if (positive == 0) return 0;
    set.contours = static_cast<OutlineContour*>(Calloc_Mem(MEM_HERE, positive, sizeof(OutlineContour)));
    if (set.contours == nullptr) {
        set.status = OUTLINE_POLYGONS_NO_MEMORY;
        return 0;
    }
    for (int i = 0; i < set.loop_count; ++i) {
        OutlineLoop* loop = &set.loops[i];
        loop->next_hole = nullptr;
        if (loop->first == nullptr || !(loop->area > 0.0)) continue;
        set.contours[set.contour_count++] = {0, loop->area, loop};
        set.total_area += loop->area;
    }
    for (int i = 0; i < set.loop_count; ++i) {
        OutlineLoop* hole = &set.loops[i];
        if (hole->first == nullptr || !(hole->area < 0.0)) continue;
        OutlineContour* owner = nullptr;
        for (int c = 0; c < set.contour_count; ++c) {
            OutlineContour* contour = &set.contours[c];
            if (!Is_Point_In_Polygon(contour->loop->first, hole->first->y, hole->first->z)) continue;
            if (owner == nullptr || contour->loop->area < owner->loop->area) owner = contour;
        }
        if (owner == nullptr) continue;
        OutlineLoop** end = &owner->loop->next_hole;
        while (*end != nullptr) end = &(*end)->next_hole;
        *end = hole;
        ++owner->hole_count;
        owner->net_area += hole->area;
        set.total_area += hole->area;
    }
    return set.contour_count;
}

// Loop 0 of the contour (itself) or its hole loop 1, 2, ...; null when out of range.
const OutlineLoop* Find_Loop(int contour, int loop) {
    if (contour < 0 || contour >= set.contour_count || loop < 0) return nullptr;
    const OutlineContour& c = set.contours[contour];
    if (loop > c.hole_count) return nullptr;
    const OutlineLoop* l = c.loop;
    for (int k = 0; k < loop && l != nullptr; ++k) l = l->next_hole;
    return l;
}

long long To_Thousandths(double v) {
    const double scaled = v * kThousandths;
    if (!(scaled == scaled)) return 0;
    return static_cast<long long>(std::clamp(scaled, -kThousandthsLimit, kThousandthsLimit));
}

// ---- Polygons of a profile outline model ----

// Points per segment and their parameter step (step 1 of the model's polygons).
void Segment_Points(int slot, const DWQBOutlineSegment& s, int mode, int* p, double* step) {
    const int k = s.point_count;
    *p = 1;
    *step = 2.0;
    if (!(s.flags & DWQB_SEGMENT_CURVED) || k <= 1) return;
    if (slot == kEdgeSlotRight || slot == kEdgeSlotLeft) {
        if (mode == 1) *p = 2 * k, *step = 1.0 / k;
        else if (mode == 2) *p = 6, *step = 1.0 / 3.0;
        else *p = k, *step = 2.0 / k;
    } else {
        if (mode == 0 || mode == 2) *p = 2, *step = 1.0;
        else *p = k, *step = 2.0 / k;
    }
}

// The two chains of every line, relative to the centroid (y_s, z_s).
void Fill_Chains(const ProfileOutlineModel* model, int mode, double y_s, double z_s) {
    for (int line = 0; line < model->line_count; ++line) {
        const DWQBOutlineSegment* segments = Get_DWQB_Line_Outline(line);
        if (segments == nullptr) continue;
        for (int side = 0; side < 2; ++side) {
            OutlineChain* chain = &set.chains[2 * line + side];
            for (int slot = kChainFirstSlot[side]; slot < kChainFirstSlot[side] + 4; ++slot) {
                const DWQBOutlineSegment& s = segments[slot];
                if (!Is_Outline_Segment_Present(s.flags)) continue;
                int p = 1;
                double step = 2.0;
                Segment_Points(slot, s, mode, &p, &step);
                for (int j = 0; j < p; ++j) {
                    double y = 0.0, z = 0.0;
                    Calc_DWQB_Outline_Segment_Point(-1.0 + j * step, &s, &y, &z);
                    OutlinePoint* point = Append_Point(chain, y - y_s, z - z_s, 0.0);
                    if (point != nullptr && mode == 2 && j % 2 == 1) point->middle = 1;
                }
            }
        }
    }
}

// One line end at a node, with the direction in which the line leaves the node.
struct StarEntry {
    double angle;
    int line;
    bool at_start;
};

// The angle of the unit tangent with which the line leaves its start or end node: the chord for
// a straight line, for an arc perpendicular to the radius, turned the way the arc runs.
double Leaving_Angle(const ProfileOutlineModel* model, const ProfileOutlineLine& l, bool at_start) {
    const ProfileOutlineNode& A = model->nodes[l.start_node];
    const ProfileOutlineNode& E = model->nodes[l.end_node];
    const double dy = E.y - A.y, dz = E.z - A.z;
    const double c = std::hypot(dy, dz);
    const double s = l.arc_height;
    if (s == 0.0 || !(c > 0.0)) return at_start ? std::atan2(dz, dy) : std::atan2(-dz, -dy);
    // The centre lies R - s from the chord's middle, on the right of start -> end.
    const double R = (s * s + c * c / 4.0) / (2.0 * s);
    const double cy = (A.y + E.y) / 2.0 + (R - s) * dz / c;
    const double cz = (A.z + E.z) / 2.0 - (R - s) * dy / c;
    const double sign = s > 0.0 ? 1.0 : -1.0;
    // An arc bulging to the left runs clockwise from start to end.
    if (at_start) return std::atan2(-sign * (A.y - cy), sign * (A.z - cz));
    return std::atan2(sign * (E.y - cy), -sign * (E.z - cz));
}

// The lines at every node in the order of increasing leaving angle; false when a line names a
// node outside the table.
bool Build_Stars(const ProfileOutlineModel* model, std::vector<std::vector<StarEntry>>* stars) {
    stars->assign(model->node_count, {});
    for (int i = 0; i < model->line_count; ++i) {
        const ProfileOutlineLine& l = model->lines[i];
        if (l.start_node < 0 || l.start_node >= model->node_count || l.end_node < 0 || l.end_node >= model->node_count)
            return false;
        (*stars)[l.start_node].push_back({Leaving_Angle(model, l, true), i, true});
        (*stars)[l.end_node].push_back({Leaving_Angle(model, l, false), i, false});
    }
    for (auto& star : *stars)
        std::stable_sort(star.begin(), star.end(), [](const StarEntry& a, const StarEntry& b) { return a.angle < b.angle; });
    return true;
}

// The chain that follows chain d around the node where d ends: the next line in angle order
// (after the last the first), its chain that leaves the node.  -1 when d's line is not at the node.
int Next_Chain(const ProfileOutlineModel* model, const std::vector<std::vector<StarEntry>>& stars, int d) {
    const int line = d / 2;
    const bool at_start = d % 2 == 1;  // an odd chain runs back to the start node
    const ProfileOutlineLine& l = model->lines[line];
    const std::vector<StarEntry>& star = stars[at_start ? l.start_node : l.end_node];
    for (std::size_t k = 0; k < star.size(); ++k) {
        if (star[k].line != line || star[k].at_start != at_start) continue;
        const StarEntry& next = star[(k + 1) % star.size()];
        return next.at_start ? 2 * next.line : 2 * next.line + 1;
    }
    return -1;
}

// Joins the chains into loops (step 2).  A walk takes at most one step per chain and one more to
// close; one that takes twice as many never comes back to its start, and the join fails.
bool Join_Chains(const ProfileOutlineModel* model) {
    std::vector<std::vector<StarEntry>> stars;
    if (!Build_Stars(model, &stars)) return false;
    const int max_steps = 2 * set.chain_count + 2;
    for (int start = 0; start < set.chain_count; ++start) {
        if (set.chains[start].first == nullptr) continue;
        OutlinePoint* first = set.chains[start].first;
        OutlinePoint* Q = set.chains[start].last;
        set.chains[start] = {nullptr, nullptr};
        OutlineLoop* loop = &set.loops[set.loop_count++];
        *loop = {0, 0.0, first, nullptr};
        int current = start;
        for (int steps = 0;; ++steps) {
            const int next = Next_Chain(model, stars, current);
            if (next < 0 || steps >= max_steps) {
                DWQB_Console("Join_Outline_Chains: Umriss ab Kette %d schliesst sich nicht.\n", start);
                return false;
            }
            if (next == start) {
                // Closed: the loop ends with its first point or a copy of it.
                if (Distance2(Q, first) >= kJoinDistance2) {
                    OutlineChain tail{first, Q};
                    Append_Point(&tail, first->y, first->z, 0.0);
                }
                break;
            }
            current = next;
            OutlineChain& chain = set.chains[next];
            if (chain.first == nullptr) continue;  // already in a loop: go on from where it ends
            OutlinePoint* F = chain.first;
            OutlinePoint* last = chain.last;
            chain = {nullptr, nullptr};
            if (Distance2(Q, F) < kJoinDistance2) {
                // The shared corner point: keep Q, drop F.
                OutlinePoint* after = F->next;
                Free_Mem(MEM_HERE, F);
                if (after == nullptr) continue;
                Q->next = after;
                after->previous = Q;
            } else {
                Q->next = F;
                F->previous = Q;
            }
            Q = last;
        }
    }
    return true;
}

// Step 3.3: every marked middle point with both neighbours goes, its predecessor takes the arc
// through it as its arc height.
void Merge_Middle_Points(OutlinePoint* first) {
    for (OutlinePoint* p = first; p != nullptr;) {
        OutlinePoint* next = p->next;
        if (p->middle && p->previous != nullptr && next != nullptr) {
            OutlinePoint* B = p->previous;
            const double dy = next->y - B->y, dz = next->z - B->z;
            const double chord = std::hypot(dy, dz);
            B->arc_height = chord > 0.0 ? (dy * (p->z - B->z) - dz * (p->y - B->y)) / chord : 0.0;
            Remove_Point(p);
        }
        p = next;
    }
}

// ---- Building directly ----

// Reverses the loop that begins at first (its last point a copy of the first); each arc height
// moves to the new start of its edge with its sign changed.  Returns the new first point.
OutlinePoint* Reverse_Loop(OutlinePoint* first) {
    std::vector<OutlinePoint*> points;
    for (OutlinePoint* p = first; p != nullptr; p = p->next) points.push_back(p);
    const std::size_t n = points.size();
    std::vector<double> arcs(n);
    for (std::size_t i = 0; i < n; ++i) arcs[i] = points[i]->arc_height;
    std::reverse(points.begin(), points.end());
    for (std::size_t i = 0; i < n; ++i) {
        points[i]->previous = i > 0 ? points[i - 1] : nullptr;
        points[i]->next = i + 1 < n ? points[i + 1] : nullptr;
        // New edge i runs from old point n-1-i back to old point n-2-i.
        points[i]->arc_height = i + 1 < n ? -arcs[n - 2 - i] : 0.0;
    }
    return points.empty() ? nullptr : points.front();
}

// Replaces the arc of the edge P -> P.next by points slightly outside the arc, so that the chords
// enclose the arc's area about as well from outside as from inside.
void Replace_Arc(OutlinePoint* P, double points_per_degree) {
    const OutlinePoint* Q = P->next;
    const double s = P->arc_height;
    const double c = std::sqrt(Distance2(P, Q));
    if (!(c > 0.0)) return;
    const double R = (4.0 * s * s + c * c) / (8.0 * s);
    const double cy = (P->y + Q->y) / 2.0 + (s - R) * (P->z - Q->z) / c;
    const double cz = (P->z + Q->z) / 2.0 + (s - R) * (Q->y - P->y) / c;
    double theta = 2.0 * std::atan2(c / 2.0, R - s);
    if (s < 0.0) theta = kTwoPi - theta;
    const int k = std::max(1, static_cast<int>(std::floor(kDegreesPerRadian * theta * points_per_degree + 1.0)));
    double phi = theta / (k + 1);
    if (s > 0.0) phi = -phi;
    const double scale = 1.0 + (phi / std::sin(phi) - 1.0) / 2.0;
    const double py = (P->y - cy) * scale, pz = (P->z - cz) * scale;
    OutlinePoint* at = P;
    for (int j = 1; j <= k; ++j) {
        const double ca = std::cos(j * phi), sa = std::sin(j * phi);
        OutlinePoint* q = Insert_After(at, cy + ca * py - sa * pz, cz + sa * py + ca * pz);
        if (q != nullptr) at = q;
    }
    P->arc_height = 0.0;
}

}  // namespace

const OutlinePolygonSet* Get_Profile_Outline_Polygon_Set(void) { return &set; }

int Get_Profile_Outline_Polygon_Status(void) { return set.status; }

void Free_Profile_Outline_Polygons(void) {
    Free_Chains();
    for (int i = 0; i < set.loop_count && set.loops != nullptr; ++i) Free_Points(set.loops[i].first);
    Free_Mem(MEM_HERE, set.loops);
    Free_Mem(MEM_HERE, set.contours);
    set = OutlinePolygonSet{};
}

int Calc_Profile_Outline_Polygons(const ProfileOutlineModel* model, int mode) {
    Free_Profile_Outline_Polygons();
    set.status = OUTLINE_POLYGONS_NO_RESULT;
    if (model == nullptr) return 0;
    Analyse_Profile_Outline_Model(model);
    DWQBSectionSummary summary;
    if (!Get_DWQB_Section_Summary(&summary)) return 0;
    if (!Reserve_Set(2 * model->line_count)) return 0;
    Fill_Chains(model, mode, summary.values[DWQB_SUM_Y_S], summary.values[DWQB_SUM_Z_S]);
    if (!Join_Chains(model)) {
        Free_Profile_Outline_Polygons();
        set.status = OUTLINE_POLYGONS_OPEN_LOOP;
        return 0;
    }
    Free_Chains();
    for (int i = 0; i < set.loop_count; ++i) {
        OutlinePoint* p = set.loops[i].first;
        while (p != nullptr && p->next != nullptr) {
            if (Distance2(p->next, p) < kDropDistance2) Remove_Point(p->next);
            else p = p->next;
        }
    }
    Set_Extents();
    for (int i = 0; i < set.loop_count; ++i) {
        OutlineLoop& loop = set.loops[i];
        if (mode == 2) Merge_Middle_Points(loop.first);
        loop.area = Loop_Area(loop.first);
    }
    set.status = OUTLINE_POLYGONS_OK;
    Sort_Loops();
    for (int i = 0; i < set.loop_count; ++i) set.loops[i].edge_count = Count_Points(set.loops[i].first) - 1;
    return set.contour_count;
}

int Get_Profile_Outline_Extents(double* y_min, double* y_max, double* z_min, double* z_max) {
    if (set.contour_count <= 0) return 0;
    if (y_min != nullptr) *y_min = set.y_min;
    if (y_max != nullptr) *y_max = set.y_max;
    if (z_min != nullptr) *z_min = set.z_min;
    if (z_max != nullptr) *z_max = set.z_max;
    return 1;
}

int Get_Profile_Outline_Contour_Count(void) { return set.contour_count; }

int Get_Profile_Outline_Hole_Count(int contour) {
    if (contour < 0 || contour >= set.contour_count) return 0;
    return set.contours[contour].hole_count;
}

int Get_Profile_Outline_Loop_Edge_Count(int contour, int loop) {
    const OutlineLoop* l = Find_Loop(contour, loop);
    return l != nullptr ? l->edge_count : 0;
}

int Get_Profile_Outline_Point(int contour, int loop, int k, double* y, double* z, double* arc_height) {
    const OutlineLoop* l = Find_Loop(contour, loop);
    if (l == nullptr || k < 0 || k >= l->edge_count) return 0;
    const OutlinePoint* p = l->first;
    for (int j = 0; j < k && p != nullptr; ++j) p = p->next;
    if (p == nullptr) return 0;
    if (y != nullptr) *y = p->y;
    if (z != nullptr) *z = p->z;
    if (arc_height != nullptr) *arc_height = p->arc_height;
    return 1;
}

void Get_Profile_Outline_Loop_Start(int contour, int loop, double* y, double* z, double* arc_height) {
    const OutlineLoop* l = Find_Loop(contour, loop);
    if (l == nullptr || l->first == nullptr || l->first->next == nullptr) return;
    if (y != nullptr) *y = l->first->y;
    if (z != nullptr) *z = l->first->z;
    if (arc_height != nullptr) *arc_height = l->first->arc_height;
}

double Calc_Arc_Segment_Area(double y1, double z1, double y2, double z2, double s) {
    const double c2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
    if (c2 < kMinChord2 || s == 0.0) return 0.0;
    const double c = std::sqrt(c2);
    const double r = std::fabs(s);
    const double sign = s < 0.0 ? 1.0 : -1.0;
    if (std::fabs(c - 2.0 * r) / c < kHalfCircleTolerance) return sign * kHalfPiTenDigits * s * s;
    const double R = (c2 / 4.0 + s * s) / (2.0 * r);
    const double w = std::sqrt(std::max(0.0, R * R - c2 / 4.0));
    const double alpha = std::asin(std::min(1.0, c / (2.0 * R)));
    if (c > 2.0 * r) return sign * (R * R * alpha - c * w / 2.0);  // minor segment
    return sign * (kPiTenDigits * R * R - R * R * alpha + c * w / 2.0);
}

int Is_Point_In_Polygon(const OutlinePoint* first, double y, double z) {
    if (first == nullptr) return 0;
    const long long py = To_Thousandths(y), pz = To_Thousandths(z);
    for (const OutlinePoint* p = first; p != nullptr; p = p->next) {
        const long long dy = To_Thousandths(p->y) - py, dz = To_Thousandths(p->z) - pz;
        if (dy >= -1 && dy <= 1 && dz >= -1 && dz <= 1) return 0;
    }
    // A ray towards smaller y at half a unit above the point: it never passes through a vertex.
    const double ray = static_cast<double>(pz) + 0.5;
    int crossings = 0;
    for (const OutlinePoint* p = first; p != nullptr; p = p->next) {
        const OutlinePoint* q = p->next != nullptr ? p->next : first;
        const double y1 = static_cast<double>(To_Thousandths(p->y)), z1 = static_cast<double>(To_Thousandths(p->z));
        const double y2 = static_cast<double>(To_Thousandths(q->y)), z2 = static_cast<double>(To_Thousandths(q->z));
        if (!((z1 < ray && ray < z2) || (z2 < ray && ray < z1))) continue;
        const double edge_y = y1 + (ray - z1) * (y2 - y1) / (z2 - z1);
        if (static_cast<double>(py) > edge_y) ++crossings;
    }
    return crossings % 2;
}

void Dump_Temporary_Polygons(void) {
    std::printf("---------------------------------------------------------\n");
    for (int i = 0; i < set.chain_count && set.chains != nullptr; ++i) {
        if (set.chains[i].first == nullptr) continue;
        std::printf("TMP POLY %d:\n", i);
        int k = 0;
        for (const OutlinePoint* p = set.chains[i].first; p != nullptr; p = p->next, ++k)
            std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", k, p->y, p->z, p->arc_height);
    }
}

int Begin_Profile_Outline_Polygons(int polygons, int arc_mode) {
    if (!Reserve_Set(polygons)) return 0;
    set.reserved = set.chain_count;
    set.loop_count = set.chain_count;
    set.current = 0;
    set.arc_mode = arc_mode;
    set.status = OUTLINE_POLYGONS_OK;
    return 1;
}

void Next_Profile_Outline_Polygon(void) { set.current = std::abs(set.current) + 1; }

OutlinePoint* Add_Profile_Outline_Point(double y, double z, double arc_height) {
    if (set.current < 1 || set.current > set.reserved || set.chains == nullptr) return nullptr;
    return Append_Point(&set.chains[set.current - 1], y, z, arc_height);
}

void Close_Profile_Outline_Polygon(int orientation) {
    if (set.current < 1) return;
    const int number = set.current;
    set.current = -number;
    if (number > set.reserved || set.chains == nullptr) return;
    OutlineChain* chain = &set.chains[number - 1];
    if (chain->first == nullptr) return;
    Append_Point(chain, chain->first->y, chain->first->z, 0.0);
    OutlinePoint* first = chain->first;
    *chain = {nullptr, nullptr};
    double area = Loop_Area(first);
    if ((orientation == 1 && area < 0.0) || (orientation == -1 && area > 0.0)) {
        first = Reverse_Loop(first);
        area = -area;
    }
    if (set.arc_mode < 2) {
        const double per_degree = set.arc_mode == 1 ? kPointsPerDegreeFine : kPointsPerDegreeCoarse;
        for (OutlinePoint* p = first; p != nullptr && p->next != nullptr;) {
            OutlinePoint* next = p->next;
            if (p->arc_height != 0.0) Replace_Arc(p, per_degree);
            p = next;
        }
    }
    set.loops[number - 1] = {Count_Points(first) - 1, area, first, nullptr};
}

int End_Profile_Outline_Polygons(void) {
    if (set.loops == nullptr) return 0;
    Set_Extents();
    Sort_Loops();
    Free_Chains();
    return set.contour_count;
}

const OutlineContour* Make_Circle_Outline_Polygons(double diameter, int mode) {
    if (!Reserve_Set(1)) return nullptr;
    set.status = OUTLINE_POLYGONS_OK;
    const double r = diameter / 2.0;
    const int count = mode == 1 ? 60 : mode == 2 ? 2 : 24;
    OutlineChain chain{nullptr, nullptr};
    for (int j = 0; j < count; ++j) {
        const double angle = j * kCircleStep / count;
        Append_Point(&chain, r * std::cos(angle), r * std::sin(angle), mode == 2 ? -r : 0.0);
    }
    Append_Point(&chain, r, 0.0, 0.0);
    set.contours = static_cast<OutlineContour*>(Calloc_Mem(MEM_HERE, 1, sizeof(OutlineContour)));
    if (set.contours == nullptr) {
        Free_Points(chain.first);
        Free_Profile_Outline_Polygons();
        set.status = OUTLINE_POLYGONS_NO_MEMORY;
        return nullptr;
    }
    const double area = diameter * diameter * kQuarterPi;
    set.loops[0] = {Count_Points(chain.first) - 1, area, chain.first, nullptr};
    set.loop_count = 1;
    set.contours[0] = {0, area, &set.loops[0]};
    set.contour_count = 1;
    set.total_area = area;
    set.y_min = set.z_min = -r;
    set.y_max = set.z_max = r;
    Free_Chains();
    return set.contours;
}
