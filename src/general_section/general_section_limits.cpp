// Strain ranges, strain utilisation and limit strain planes of the general section model.
//
// No state of its own: every operation turns the section by the state's angle (and per group
// by the angle of the group's composed state) and leaves it with its own transformation; the
// nodes are transformed again at the next update.
#include "general_section/general_section_limits.h"

#include <cmath>
#include <numbers>

#include "general_section/general_section_hull.h"
#include "general_section/general_section_integration.h"
#include "general_section/general_section_laws.h"
#include "general_section/general_section_transform.h"

namespace {

int Material_Type(const MaskGroup* group) {
    if (group == nullptr || group->line == nullptr) return 0;
    int type = group->line->function_word & MaskLineTypeMask;
    return type == MaskLineTypeConcrete || type == MaskLineTypeSteel ? type : 0;
}

// The state one group sees in the current system: the section state along y', the line's own
// strain state while the section's bit 0x4000 is set, and minus chi times the group's own
// strain while own strains take part.
MaskStrainState Effective_State(const MaskSection* section, const MaskGroup* group,
                                const MaskStrainState& state) {
    MaskStrainState effective{0.0, state.strain, state.curvature, 0.0};
    const MaskStrainState& L = group->line->law.prestrain;
    if ((section->flags & MaskHullWithPrestrain) != 0 && (L.strain != 0.0 || L.curvature != 0.0)) {
        MaskStrainState pre = L;
        pre.angle -= section->transformation.angle;  // given in the input axes
        pre.factor = 0.0;
        Add_Mask_Strain_States(&effective, &pre, &effective);
    }
    if ((section->options.flags & 0x2000) != 0 && Is_Mask_Triple_Set(&group->own_strain) &&
        state.factor != 0.0) {
        const MaskTransformation& t = section->transformation;
        MaskTriple g;
        Transform_Mask_Triple(&group->own_strain, t.y0, t.z0, t.angle, &g);
        MaskStrainState own;
        Make_Mask_Own_Strain_State(&g, state.factor, &own);
        Add_Mask_Strain_States(&effective, &own, &effective);
    }
    return effective;
}

// Smallest and largest strain of a group under the state, with their y'.
int Group_Strains(MaskSection* section, const MaskGroup* group, const MaskStrainState& state,
                  double* lo, double* hi, double* y_lo, double* y_hi) {
    MaskStrainState e = Effective_State(section, group, state);
    const MaskTransformation saved = section->transformation;
    bool turned = e.curvature != 0.0 && std::fabs(e.angle) > 1e-10;
    if (turned) {
        section->transformation.angle += e.angle;
        Update_Mask_Section(section, 0);
    }
    double y_min = 0.0, y_max = 0.0;
    int ok = Get_Mask_Group_Extent(group, &y_min, &y_max);
    if (turned) {
        section->transformation = saved;
        Update_Mask_Section(section, 0);
    }
    if (!ok) return 0;
    double a = e.strain + e.curvature * y_min, b = e.strain + e.curvature * y_max;
    if (a <= b) {
        *lo = a, *y_lo = y_min, *hi = b, *y_hi = y_max;
    } else {
        *lo = b, *y_lo = y_max, *hi = a, *y_hi = y_min;
    }
    return 1;
}

void Extent_Of(const MaskNode* node, bool* any, double* min, double* max) {
    if (node == nullptr) return;
    if (!*any || node->yt < *min) *min = node->yt;
    if (!*any || node->yt > *max) *max = node->yt;
    *any = true;
}

MaskStrainState Unit_State(double angle, double strain, double curvature) {
    return MaskStrainState{angle, strain, curvature, 0.0};
}

}  // namespace

int Get_Mask_Group_Extent(const MaskGroup* group, double* min, double* max) {
    if (group == nullptr || min == nullptr || max == nullptr) return 0;
    bool any = false;
    switch (group->kind) {
        case MaskPointGroup:
            for (int i = 0; i < Get_Mask_Point_Count(group); i++) {
                const MaskGroupMember* m = Get_Mask_Point(group, i);
                if (m != nullptr) Extent_Of(reinterpret_cast<const MaskNode*>(m->element), &any, min, max);
            }
            break;
        case MaskArea:
            for (int i = 0; i < Get_Mask_Area_Edge_Count(group); i++) {
                const MaskEdge* e = Get_Mask_Area_Edge(group, i);
                if (e == nullptr) continue;
                Extent_Of(e->start, &any, min, max);
                Extent_Of(e->end, &any, min, max);
            }
            break;
        case MaskCircle:
            if (group->centre == nullptr || group->radius < 0.0) return 0;
            *min = group->centre->yt - group->radius;
            *max = group->centre->yt + group->radius;
            return 1;
        case MaskLineGroup:
            for (int i = 0; i < Get_Mask_Line_Member_Count(group); i++) {
                const MaskGroupMember* m = Get_Mask_Line_Member(group, i);
                if (m == nullptr || m->element == nullptr) continue;
                const MaskEdge* e = reinterpret_cast<const MaskEdge*>(m->element);
                Extent_Of(e->start, &any, min, max);
                Extent_Of(e->end, &any, min, max);
            }
            break;
        default:
            return 0;
    }
    return any ? 1 : 0;
}

int Calc_Mask_Strain_Ranges(MaskSection* section, const MaskStrainState* state,
                            MaskStrainRanges* ranges) {
    if (section == nullptr || state == nullptr || ranges == nullptr) return 0;
    MaskStrainRanges& r = *ranges;
    r.angle = state->angle;
    r.strain[0] = r.strain[2] = MaskNoStrainLimit;
    r.strain[1] = r.strain[3] = -MaskNoStrainLimit;
    for (double& p : r.position) p = 0.0;
    const MaskTransformation saved = section->transformation;
    if (state->angle != 0.0) section->transformation.angle += state->angle;
    Update_Mask_Section(section, 0);
    int result = 1;
    bool filled[2] = {false, false};
    int n = Get_Mask_Group_Count(section);
    for (int i = 0; i < n; i++) {
        const MaskGroup* group = Get_Mask_Group(section, i);
        int type = Material_Type(group);
        if (type == 0) continue;
        double lo, hi, y_lo, y_hi;
        if (!Group_Strains(section, group, *state, &lo, &hi, &y_lo, &y_hi)) {
            result = 0;
            continue;
        }
        int slot = type == MaskLineTypeConcrete ? 0 : 2;
        filled[slot / 2] = true;
        if (lo < r.strain[slot]) {
            r.strain[slot] = lo;
            r.position[slot] = y_lo;
        }
        if (hi > r.strain[slot + 1]) {
            r.strain[slot + 1] = hi;
            r.position[slot + 1] = y_hi;
        }
    }
    if (filled[0] != filled[1]) {
        int from = filled[0] ? 0 : 2, to = 2 - from;
        for (int k = 0; k < 2; k++) {
            r.strain[to + k] = r.strain[from + k];
            r.position[to + k] = r.position[from + k];
        }
    } else if (!filled[0]) {
        for (double& s : r.strain) s = 0.0;
    }
    section->transformation = saved;
    return result;
}

int Calc_Mask_Plane_From_Fibre_Strains(MaskSection* section, const double* input, int flags,
                                       MaskStrainState* state) {
    if (section == nullptr || input == nullptr || state == nullptr) return 0;
    *state = MaskStrainState{input[0], 0.0, 0.0, 0.0};
    MaskStrainState unit_strain = Unit_State(input[0], 1.0, 0.0);
    MaskStrainState unit_curvature = Unit_State(input[0], 0.0, 1.0);
    MaskStrainRanges r1, r2;
    Calc_Mask_Strain_Ranges(section, &unit_strain, &r1);
    Calc_Mask_Strain_Ranges(section, &unit_curvature, &r2);
    int a = (flags & 0x2) != 0 ? 2 : 0;
    int b = (flags & 0x10) != 0 ? 1 : 3;
    double ua = r1.strain[a], ub = r1.strain[b], va = r2.strain[a], vb = r2.strain[b];
    double det = ua * vb - ub * va;
    if (det == 0.0) return 0;
    double ea = input[1], eb = input[2];
    state->strain = (ea * vb - eb * va) / det;
    state->curvature = (eb * ua - ea * ub) / det;
    return 1;
}

int Calc_Mask_Limit_Strain_Plane(MaskSection* section, const MaskLimitPlane* plane,
                                 MaskStrainState* state) {
    if (section == nullptr || plane == nullptr || state == nullptr) return 0;
    if ((section->flags & MaskHullLimitPlanes) != 0) {
        MaskHullRequest request{plane->angle, plane->t};
        return Calc_Mask_Hull_Limit_Strain(section, &request, state);
    }
    *state = MaskStrainState{plane->angle, 0.0, 0.0, 0.0};
    MaskStrainState unit = Unit_State(plane->angle, 0.0, 1.0);
    MaskStrainRanges r;
    if (!Calc_Mask_Strain_Ranges(section, &unit, &r)) return 0;
    double yc1 = r.position[0], yc2 = r.position[1], ys2 = r.position[3];
    double ecu = section->strain_limits[1], ec2 = section->strain_limits[2];
    double esu = section->strain_limits[4];
    double t = plane->t, e1, e2, yb;
    if (t <= 5.0) {
        if (t < 0.0) t = 0.0;
        e1 = ec2 + (ecu - ec2) * t / 5.0;
        e2 = ec2 * (5.0 - t) / 5.0;
        yb = yc2;
    } else if (t <= 6.0) {
        e1 = ecu;
        e2 = 0.0;
        yb = (6.0 - t) * yc2 + (t - 5.0) * ys2;
    } else if (t <= 16.0) {
        e1 = ecu;
        e2 = esu * (t - 6.0) / 10.0;
        yb = ys2;
    } else {
        if (t > 33.0) t = 33.0;
        e1 = ecu + (esu - ecu) * (t - 16.0) / 17.0;
        e2 = esu;
        yb = ys2;
    }
    if (yb > yc1) {
        state->curvature = (e2 - e1) / (yb - yc1);
        state->strain = (e2 * yc1 - e1 * yb) / (yc1 - yb);
    }
    return 1;
}

int Calc_Mask_Limit_Plane_Ranges(MaskSection* section, const MaskLimitPlane* plane,
                                 MaskStrainRanges* ranges) {
    if (section == nullptr || plane == nullptr || ranges == nullptr) return 0;
    MaskStrainState state;
    if (!Calc_Mask_Limit_Strain_Plane(section, plane, &state)) return 0;
    return Calc_Mask_Strain_Ranges(section, &state, ranges);
}

int Calc_Mask_Limit_Plane_Resultants(MaskSection* section, const MaskLimitPlane* plane, double x,
                                     double* out) {
    if (out != nullptr)
        for (int i = 0; i < 4; i++) out[i] = 0.0;
    if (section == nullptr || plane == nullptr || out == nullptr) return 0;
    MaskStrainState state;
    if (!Calc_Mask_Limit_Strain_Plane(section, plane, &state)) return 0;
    MaskIntegrationResult r{};
    int result = Integrate_Mask_Section(section, &state, &r, x, 1);
    out[0] = r.N;
    out[1] = r.My;
    out[2] = r.Mz;
    out[3] = r.S;
    return result;
}

int Calc_Mask_Limit_Plane_Sensitivity(MaskSection* section, const MaskLimitPlane* plane, double h,
                                      double* out) {
    if (section == nullptr || plane == nullptr || out == nullptr) return 0;
    for (int i = 0; i < 4; i++) out[i] = 0.0;
    if (h <= 0.0) h = 1e-4;
    double da = 2.0 * std::numbers::pi * h, dt = 33.0 * h;
    const MaskLimitPlane planes[4] = {{plane->angle - da, plane->t},
                                      {plane->angle + da, plane->t},
                                      {plane->angle, plane->t - dt},
                                      {plane->angle, plane->t + dt}};
    MaskStrainState s[4];
    for (int i = 0; i < 4; i++)
        if (!Calc_Mask_Limit_Strain_Plane(section, &planes[i], &s[i])) return 0;
    double a = (s[1].strain - s[0].strain) / (2.0 * da);
    double c = (s[1].curvature - s[0].curvature) / (2.0 * da);
    double b = (s[3].strain - s[2].strain) / (2.0 * dt);
    double d = (s[3].curvature - s[2].curvature) / (2.0 * dt);
    double det = c * b - a * d;
    if (det != 0.0) {
        out[1] = c / det;
        out[2] = -a / det;
    } else {
        if (a == 0.0 && b != 0.0) out[1] = 1.0 / b;
        if (d != 0.0 && c == 0.0) out[2] = 1.0 / d;
    }
    return 1;
}

int Calc_Mask_Strain_Utilisation(MaskSection* section, const MaskStrainState* state, double* out) {
    if (section == nullptr || state == nullptr || out == nullptr) return 0;
    MaskStrainRanges ranges;
    if (!Calc_Mask_Strain_Ranges(section, state, &ranges)) return 0;
    double R2 = ranges.strain[1];
    out[0] = out[1] = out[2] = 0.0;
    auto take = [&](double ratio) {
        if (ratio > 0.0 && ratio > out[1]) out[1] = ratio;
        if (ratio < 0.0 && ratio < out[0]) out[0] = ratio;
    };
    const double ecu = section->strain_limits[1], ec2 = section->strain_limits[2];
    const double esc = section->strain_limits[3], esu = section->strain_limits[4];
    const MaskTransformation saved = section->transformation;
    if (state->angle != 0.0) section->transformation.angle += state->angle;
    Update_Mask_Section(section, 0);
    int n = Get_Mask_Group_Count(section);
    for (int i = 0; i < n; i++) {
        const MaskGroup* group = Get_Mask_Group(section, i);
        int type = Material_Type(group);
        if (type == 0) continue;
        double lo, hi, y_lo, y_hi;
        if (!Group_Strains(section, group, *state, &lo, &hi, &y_lo, &y_hi)) continue;
        if (type == MaskLineTypeSteel) {
            if (esu > 0.0) {
                take(lo / esu);
                take(hi / esu);
            }
            if (esc < 0.0) {
                take(lo / esc);
                take(hi / esc);
            }
        } else if (ec2 < 0.0 && R2 <= 0.0 && hi <= 0.0 && ecu != 0.0) {
            // Whole concrete compressed: the edge limit runs linearly from eps_cu (far edge at
            // zero strain) to eps_c2 (uniform compression); r scales the state onto it.
            double Q = R2 * (ecu - ec2) / ec2;
            double ratio;
            if (Q >= 0.0) {
                ratio = lo / ecu;
            } else {
                double r = (lo + Q) / ecu;
                if (lo > ec2 * r)
                    ratio = lo / ec2;
                else if (ecu * r <= lo)
                    ratio = r;
                else
                    ratio = lo / ecu;
            }
            take(ratio);
        } else {
            if (ec2 > 0.0) {
                take(lo / ec2);
                take(hi / ec2);
            }
            if (ecu < 0.0) {
                take(lo / ecu);
                take(hi / ecu);
            }
        }
        out[2] = out[1];
    }
    section->transformation = saved;
    return 1;
}
