// Points on the lines of the thin-walled model and the placement of a model.
//
// No state of its own: the queries read the lines' geometry and outlines; the extent writes the
// bounding box into DWQBResults, the placement moves the nodes and renews the line geometry.
#include "section_engine/dwqb_line_points.h"

#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_classic.h"
#include "section_engine/dwqb_lines_internal.h"
#include "section_engine/dwqb_outlines.h"
#include "section_engine/dwqb_outlines_internal.h"
#include "section_engine/dwqb_topology.h"

#include <algorithm>
#include <cmath>

namespace {

// The along-position at s on a range from u_from (s = -1) to u_to (s = +1).
double Along(double u_from, double u_to, double s) {
    return ((u_to - u_from) * s + u_from + u_to) / 2.0;
}

// The segment carrying the side of v at the along-position u: the side v <= 0 runs through the
// slots 1, 2, 3 (u rising), the side v > 0 through 8, 7, 6 (u falling along each segment).
const DWQBOutlineSegment* SideSegment(const DWQBOutlineSegment* o, bool plus, double u) {
    if (!plus) {
        for (int slot : {1, 2}) {
            if (DWQB_Segment_In_Use(o[slot]) && o[slot].u_e >= u) return &o[slot];
        }
        return &o[3];
    }
    for (int slot : {8, 7}) {
        if (DWQB_Segment_In_Use(o[slot]) && o[slot].u_a >= u) return &o[slot];
    }
    return &o[6];
}

int AddChord(double y_a, double z_a, double y_e, double z_e, double, double, double, double, void* user) {
    DWQBRunningBox* box = static_cast<DWQBRunningBox*>(user);
    box->Add(y_a, z_a);
    box->Add(y_e, z_e);
    return 1;
}

}  // namespace

const DWQBLine* Calc_DWQB_Line_Point(const DWQBLine* line, double s, double* y, double* z) {
    Line_Geometry_Point(line ? &line->geometry : nullptr, s, z, y);
    return line;
}

const DWQBLine* Calc_DWQB_Line_Local_Coordinates(const DWQBLine* line, double y, double z, double* s, double* v) {
    Line_Geometry_Parameters(y, z, line ? &line->geometry : nullptr, s, v);
    return line;
}

void Calc_DWQB_Line_Outline_Point(const DWQBLine* line, double s, double v, double* y, double* z) {
    double yy = 0.0, zz = 0.0;
    if (line) {
        const DWQBOutlineSegment* o = line->outline;
        const bool plus = v > 0.0;
        // Centre: over the caps' range (slot 0 to slot 4, or slot 9 to slot 5).
        const double u_c = plus ? Along(o[9].u_e, o[5].u_a, s) : Along(o[0].u_a, o[4].u_e, s);
        double cy, cz;
        Line_Geometry_Point(&line->geometry, u_c, &cz, &cy);
        // Edge: over the side's range (start of slot 1 to end of slot 3, or end of slot 8 to the
        // start of slot 6), on the segment that covers it.
        const double u = plus ? Along(o[8].u_e, o[6].u_a, s) : Along(o[1].u_a, o[3].u_e, s);
        const DWQBOutlineSegment* seg = SideSegment(o, plus, u);
        const double lo = std::min(seg->u_a, seg->u_e), hi = std::max(seg->u_a, seg->u_e);
        const double uc = std::clamp(u, lo, hi);
        const double p = seg->u_e != seg->u_a ? (2.0 * uc - seg->u_a - seg->u_e) / (seg->u_e - seg->u_a) : 0.0;
        double ey, ez;
        Calc_DWQB_Outline_Segment_Point(p, seg, &ey, &ez);
        const double f = std::fabs(v);
        yy = cy + f * (ey - cy);
        zz = cz + f * (ez - cz);
    }
    if (y) *y = yy;
    if (z) *z = zz;
}

int Walk_DWQB_Outline_Segment(const DWQBOutlineSegment* segment, int n, DWQBSegmentChordCallback callback,
                              void* user) {
    if (!segment || !callback) return 0;
    if (!(segment->flags & DWQB_SEGMENT_CURVED)) {
        n = 1;
    } else if (n < 0) {
        n = segment->point_count;
    }
    n = std::max(n, 1);
    double y0 = segment->y_a, z0 = segment->z_a, p0 = -1.0;
    int result = 0;
    for (int k = 1; k <= n; ++k) {
        const double p = k == n ? 1.0 : -1.0 + 2.0 * k / n;
        double y = segment->y_e, z = segment->z_e;
        if (k < n) Calc_DWQB_Outline_Segment_Point(p, segment, &y, &z);
        result = callback(y0, z0, y, z, Along(segment->v_a, segment->v_e, p0), Along(segment->v_a, segment->v_e, p),
                          Along(segment->u_a, segment->u_e, p0), Along(segment->u_a, segment->u_e, p), user);
        if (!result) return 0;
        y0 = y;
        z0 = z;
        p0 = p;
    }
    return result;
}

int Get_DWQB_Line_Plate_Element(int id, int* kind, int* first_chain, int* first_reversed, double* start_cut,
                                int* last_chain, int* last_forward, double* end_cut, double* c, double* t) {
    const DWQBLine* l = Find_DWQB_Line(id);
    if (!l) return 0;
    if (kind) *kind = l->element_kind;
    if (first_chain) *first_chain = l->element_first_chain;
    if (first_reversed) *first_reversed = l->element_first_reversed;
    if (start_cut) *start_cut = l->deductions[0];
    if (last_chain) *last_chain = l->element_last_chain;
    if (last_forward) *last_forward = l->element_last_forward;
    if (end_cut) *end_cut = l->deductions[1];
    if (c) *c = l->element_c;
    if (t) *t = l->element_t;
    return 1;
}

int Calc_DWQB_Section_Extent(double* y_min, double* z_min, double* y_max, double* z_max) {
    DWQBModel* m = Get_DWQB_Model();
    DWQBResults& r = m->results;
    int result = 0;
    if (!(r.y_max > r.y_min && r.z_max > r.z_min)) {
        result = 1;
        DWQBRunningBox box;
        if (!m->DWQBOutlineMode && !(m->DWQBOptions & DWQB_OPTION_OUTLINE)) {
            for (const DWQBLine* l = m->line_head; l; l = l->next) {
                if (!l->start || !l->end) continue;
                const double length = std::hypot(l->end->y - l->start->y, l->end->z - l->start->z);
                Widen_Centre_Line_Extent(l, length, &box.first, &box.y_min, &box.y_max, &box.z_min, &box.z_max);
            }
        } else {
            Winged_Edge_Structure();
            Set_Line_Outlines();
            for (const DWQBLine* l = m->line_head; l; l = l->next) {
                for (const DWQBOutlineSegment& s : l->outline) {
                    if (DWQB_Segment_In_Use(s)) Walk_DWQB_Outline_Segment(&s, -1, AddChord, &box);
                }
            }
        }
        r.y_min = box.y_min;
        r.y_max = box.y_max;
        r.z_min = box.z_min;
        r.z_max = box.z_max;
    }
    if (y_min) *y_min = r.y_min;
    if (z_min) *z_min = r.z_min;
    if (y_max) *y_max = r.y_max;
    if (z_max) *z_max = r.z_max;
    return result;
}

int Place_DWQB_Model(double dy, double dz, double gamma) {
    DWQBModel* m = Get_DWQB_Model();
    const double c = std::cos(gamma), s = std::sin(gamma);
    for (DWQBNode* n = m->node_head; n; n = n->next) {
        const double y = n->y + dy, z = n->z + dz;
        n->y = c * y - s * z;
        n->z = s * y + c * z;
    }
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        Calc_Line_Geometry(l->start->y, l->start->z, l->end->y, l->end->z, l->geometry.arc_height, l->t_a, l->t_e,
                           0.001, &l->geometry);
    }
    return 1;
}
