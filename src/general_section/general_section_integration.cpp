// Stress integration over the group kinds, the group driver and the section driver.
//
// State kept here: MaskLinePrestrainFactor (1.0 at start).  The drivers write the current
// strain state into each line's compiled law and turn the section's transformation for the
// time of one call; the section leaves them with its own transformation again.  Members are
// split where the strain crosses a segment end, so each piece of the law is integrated by a
// rule that is exact for it (closed forms for constant stress, Gauss-Legendre otherwise).
#include "general_section/general_section_integration.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "base/base.h"
#include "general_section/general_section_laws.h"
#include "general_section/general_section_transform.h"

double MaskLinePrestrainFactor = 1.0;

namespace {

const double Gauss3X[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double Gauss3W[3] = {5.0 / 18.0, 4.0 / 9.0, 5.0 / 18.0};
const double Gauss5X[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                           0.9530899229693319};
const double Gauss5W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                           0.239314335249683, 0.1184634425280945};
// Largest angle step of the rule on circles.
const double CirclePanel = std::numbers::pi / 8.0;

// Stress (with the side's stress factor) and tangent of a segment at a strain.
void Segment_Value(const MaskLawSegment& s, double strain, double* sigma, double* E) {
    double me, ms, mt;
    Get_Mask_Material_Side_Factors(strain, &me, &ms, &mt);
    double x = (me * strain - s.origin_strain) * s.strain_scale;
    *sigma = ms * (s.stress_offset + s.stress_range * Mask_Law_Shape(s.shape_kind, x,
                                                                     s.shape_parameter));
    *E = mt * s.stress_range * s.strain_scale *
         Mask_Law_Shape_Slope(s.shape_kind, x, s.shape_parameter);
}

double Stress_Factor(double strain) {
    double ms;
    Get_Mask_Material_Factors(strain, &ms, nullptr);
    return ms;
}

double Modified(double strain) {
    double me;
    Get_Mask_Material_Side_Factors(strain, &me, nullptr, nullptr);
    return me * strain;
}

// Segment of a single strain, or null above the last segment.
const MaskLawSegment* Find_Segment(const MaskCompiledLaw* law, double strain) {
    double e = Modified(strain);
    for (int i = 0; i < law->segment_count; i++)
        if (law->segments[i].end_strain >= e) return &law->segments[i];
    return nullptr;
}

// Walks the segments over a member whose strain runs from e_lo to e_hi (e_lo <= e_hi) and
// calls piece(segment, ta, tb) for every sub-interval [ta, tb] of the member's parameter 0..1.
template <typename Piece>
void Walk_Segments(const MaskCompiledLaw* law, double e_lo, double e_hi, Piece piece) {
    double m_lo = Modified(e_lo), m_hi = Modified(e_hi);
    double current = m_lo, t_current = 0.0;
    for (int i = 0; i < law->segment_count; i++) {
        const MaskLawSegment& s = law->segments[i];
        if (s.end_strain <= current) continue;
        if (s.end_strain < m_hi) {
            double t_end = (s.end_strain - m_lo) / (m_hi - m_lo);
            piece(s, t_current, t_end);
            current = s.end_strain;
            t_current = t_end;
        } else {
            piece(s, t_current, 1.0);
            return;
        }
    }
}

// Tangent sums of a member in the order E, Ez, Ey, Eyz, Eyy, Ezz.
struct TangentSums {
    double E = 0, Ez = 0, Ey = 0, Eyz = 0, Eyy = 0, Ezz = 0;
};

// Adds the nine curvature-plane stiffness terms of the point rule with a factor.
void Add_Plane_Stiffness(MaskIntegrationResult* r, const TangentSums& t, double f) {
    r->K[0][0] += f * t.E;
    r->K[0][1] += f * t.Ez;
    r->K[0][2] -= f * t.Ey;
    r->K[1][0] += f * t.Ey;
    r->K[1][1] += f * t.Eyz;
    r->K[1][2] -= f * t.Eyy;
    r->K[2][0] += f * t.Ez;
    r->K[2][1] += f * t.Ezz;
    r->K[2][2] -= f * t.Eyz;
}

// Turns moments and stiffness computed in a system turned by angle back into the unturned one.
void Rotate_Back(MaskIntegrationResult& r, double angle, bool stiffness) {
    double c = std::cos(angle), s = std::sin(angle);
    double My = c * r.My - s * r.Mz;
    double Mz = s * r.My + c * r.Mz;
    r.My = My;
    r.Mz = Mz;
    if (!stiffness) return;
    for (int row = 0; row < 4; row++) {
        double a = r.K[row][1], b = r.K[row][2];
        r.K[row][1] = c * a - s * b;
        r.K[row][2] = s * a + c * b;
    }
    for (int col = 0; col < 4; col++) {
        double a = r.K[1][col], b = r.K[2][col];
        r.K[1][col] = c * a - s * b;
        r.K[2][col] = s * a + c * b;
    }
}

// Line-group integration shared by the two line kernels.
void Line_Group(const MaskCompiledLaw* law, const PointerArray* members, double factor,
                bool stiffness, MaskIntegrationResult* r) {
    double e0 = law->state.strain, k = law->state.curvature;
    int n = Get_Ptr_Array_Count(members);
    for (int m = 0; m < n; m++) {
        const MaskGroupMember* member = static_cast<const MaskGroupMember*>(
            Get_Ptr_Array_Item(members, m));
        if (member == nullptr || member->element == nullptr) continue;
        const MaskEdge* edge = reinterpret_cast<const MaskEdge*>(member->element);
        const MaskNode* a = edge->start;
        const MaskNode* b = edge->end;
        if (a == nullptr || b == nullptr) continue;
        if (b->yt < a->yt) std::swap(a, b);
        double ya = a->yt, za = a->zt, dy = b->yt - ya, dz = b->zt - za;
        double length = std::sqrt(dy * dy + dz * dz);
        double Is = 0, Isz = 0, Isy = 0;
        TangentSums t;
        Walk_Segments(law, e0 + k * ya, e0 + k * b->yt,
                      [&](const MaskLawSegment& s, double ta, double tb) {
            if (s.shape_kind < 0) return;
            double L = length * (tb - ta);
            if (s.shape_kind == 0) {
                double c = s.stress_offset * Stress_Factor(s.end_strain);
                double tm = 0.5 * (ta + tb);
                Is += L * c;
                Isz += L * c * (za + tm * dz);
                Isy += L * c * (ya + tm * dy);
                return;
            }
            for (int i = 0; i < 3; i++) {
                double tp = ta + (tb - ta) * Gauss3X[i];
                double y = ya + tp * dy, z = za + tp * dz;
                double sigma, E;
                Segment_Value(s, e0 + k * y, &sigma, &E);
                double w = L * Gauss3W[i];
                Is += w * sigma;
                Isz += w * sigma * z;
                Isy += w * sigma * y;
                if (stiffness) {
                    t.E += w * E;
                    t.Ez += w * E * z;
                    t.Ey += w * E * y;
                    t.Eyz += w * E * y * z;
                    t.Eyy += w * E * y * y;
                    t.Ezz += w * E * z * z;
                }
            }
        });
        double ft = factor * member->value;
        r->N += ft * Is;
        r->My += ft * Isz;
        r->Mz -= ft * Isy;
        if (stiffness) Add_Plane_Stiffness(r, t, ft);
    }
}

// The kernel of the group's kind into block; 0 for another kind.
int Group_Kernel(const MaskGroup* group, const MaskCompiledLaw* law, double weight,
                 MaskIntegrationResult* block, int mode) {
    switch (group->kind) {
        case MaskPointGroup:
            return Integrate_Mask_Point_Group(nullptr, law, group->members, weight, block, mode);
        case MaskArea: {
            int ok = 1;
            int n = Get_Mask_Area_Edge_Count(group);
            for (int i = 0; i < n; i++) {
                const MaskEdge* edge = Get_Mask_Area_Edge(group, i);
                if (edge == nullptr ||
                    !Integrate_Mask_Area_Edge(nullptr, law, edge->start, edge->end, weight, block,
                                              mode))
                    ok = 0;
            }
            return ok;
        }
        case MaskCircle:
            return Integrate_Mask_Circle(law, group->centre, group->radius, block, weight, mode);
        case MaskLineGroup:
            return Integrate_Mask_Line_Group(law, group->members, weight, block, mode);
        default:
            return 0;
    }
}

}  // namespace

// ---- kernels ----

int Integrate_Mask_Point_Group(const MaskTriple* own, const MaskCompiledLaw* law,
                               const PointerArray* members, double factor,
                               MaskIntegrationResult* r, int mode) {
    if (law == nullptr || members == nullptr || r == nullptr) return 0;
    double e0 = law->state.strain, k = law->state.curvature;
    int n = Get_Ptr_Array_Count(members);
    for (int m = 0; m < n; m++) {
        const MaskGroupMember* member = static_cast<const MaskGroupMember*>(
            Get_Ptr_Array_Item(members, m));
        if (member == nullptr || member->element == nullptr) continue;
        const MaskNode* node = reinterpret_cast<const MaskNode*>(member->element);
        double y = node->yt, z = node->zt;
        double strain = e0 + k * y;
        const MaskLawSegment* s = Find_Segment(law, strain);
        if (s == nullptr || s->shape_kind < 0) continue;
        double sigma, E;
        Segment_Value(*s, strain, &sigma, &E);
        double A = factor * member->value;
        double F = A * sigma;
        r->N += F;
        r->My += F * z;
        r->Mz -= F * y;
        double e = 0.0;
        if (own != nullptr) {
            e = own->g[0] + own->g[1] * y + own->g[2] * z;
            r->S += F * e;
        }
        if ((mode & MaskAddStiffness) != 0 && s->shape_kind != 0) {
            double Ep = A * E;
            TangentSums t{Ep, Ep * z, Ep * y, Ep * y * z, Ep * y * y, Ep * z * z};
            Add_Plane_Stiffness(r, t, 1.0);
            if (own != nullptr) {
                r->K[0][3] += Ep * e;
                r->K[1][3] += Ep * y * e;
                r->K[2][3] += Ep * z * e;
                r->K[3][0] -= Ep * e;
                r->K[3][1] -= Ep * e * z;
                r->K[3][2] += Ep * e * y;
                r->K[3][3] -= Ep * e * e;
            }
        }
    }
    return 1;
}

int Integrate_Mask_Circle(const MaskCompiledLaw* law, const MaskNode* centre, double radius,
                          MaskIntegrationResult* r, double factor, int mode) {
    if (law == nullptr || centre == nullptr || r == nullptr) return 0;
    if (radius == 0.0) return 1;
    if (radius < 0.0) {  // a hole
        radius = -radius;
        factor = -factor;
    }
    double e0 = law->state.strain, k = law->state.curvature;
    double yc = centre->yt, zc = centre->zt, rr = radius * radius;
    bool stiffness = (mode & MaskAddStiffness) != 0;
    double Ns = 0, Sy = 0;  // integral sigma dA, integral sigma y' dA
    TangentSums t;
    // y' = yc - r cos(theta); the member parameter tp runs y' from yc - r to yc + r.
    auto theta_at = [&](double tp) {
        if (tp <= 0.0) return 0.0;
        if (tp >= 1.0) return std::numbers::pi;
        double d = radius - 2.0 * radius * tp;  // yc - y'
        return std::atan2(std::sqrt(std::fmax(0.0, rr - d * d)), d);
    };
    Walk_Segments(law, e0 + k * (yc - radius), e0 + k * (yc + radius),
                  [&](const MaskLawSegment& s, double ta, double tb) {
        if (s.shape_kind < 0) return;
        double qa = theta_at(ta), qb = theta_at(tb), dq = qb - qa;
        if (s.shape_kind == 0) {
            double sf = Stress_Factor(s.end_strain);
            double P = rr * (dq - std::cos(qa + qb) * std::sin(dq)) * sf;
            double sa = std::sin(qa), sb = std::sin(qb);
            Ns += s.stress_offset * P;
            Sy += s.stress_offset *
                  (yc * P + sf * (2.0 / 3.0) * rr * radius * (sa * sa * sa - sb * sb * sb));
            return;
        }
        // Five Gauss points on panels of at most pi/8: one rule over the whole half turn
        // misses the second moment of a circle by 1.7 %.
        int panels = static_cast<int>(std::ceil(dq / CirclePanel));
        if (panels < 1) panels = 1;
        double width = dq / panels;
        for (int i = 0; i < 5 * panels; i++) {
            double q = qa + width * (i / 5 + Gauss5X[i % 5]);
            double sq = std::sin(q);
            double A = 2.0 * width * Gauss5W[i % 5] * rr * sq * sq;
            double y = yc - radius * std::cos(q);
            double sigma, E;
            Segment_Value(s, e0 + k * y, &sigma, &E);
            Ns += A * sigma;
            Sy += A * sigma * y;
            if (stiffness) {
                double Ep = A * E;
                t.E += Ep;
                t.Ey += Ep * y;
                t.Eyy += Ep * y * y;
                t.Ezz += Ep * (rr * sq * sq / 3.0 + zc * zc);
            }
        }
    });
    // symmetry about the horizontal diameter
    t.Ez = zc * t.E;
    t.Eyz = zc * t.Ey;
    r->N += factor * Ns;
    r->My += factor * zc * Ns;
    r->Mz -= factor * Sy;
    if (stiffness) Add_Plane_Stiffness(r, t, factor);
    return 1;
}

int Integrate_Mask_Area_Edge(const MaskTriple* own, const MaskCompiledLaw* law,
                             const MaskNode* start, const MaskNode* end, double factor,
                             MaskIntegrationResult* r, int mode) {
    if (law == nullptr || start == nullptr || end == nullptr || r == nullptr) return 0;
    if (start->yt == end->yt) return 1;
    const MaskNode* a = start;
    const MaskNode* b = end;
    if (b->yt < a->yt) {  // run towards larger y'
        std::swap(a, b);
        factor = -factor;
    }
    double e0 = law->state.strain, k = law->state.curvature;
    double ya0 = a->yt, za0 = a->zt, DY = b->yt - ya0, DZ = b->zt - za0;
    bool stiffness = (mode & MaskAddStiffness) != 0;
    // line integrals over dy: sigma z, sigma z^2/2, sigma y z; tangents E z, E z^2/2, E y z,
    // E y z^2/2, E y^2 z, E z^3/3
    double Iz = 0, Izz = 0, Iyz = 0;
    double Ez = 0, Ezz = 0, Eyz = 0, Eyzz = 0, Eyyz = 0, Ezzz = 0;
    Walk_Segments(law, e0 + k * ya0, e0 + k * b->yt,
                  [&](const MaskLawSegment& s, double ta, double tb) {
        if (s.shape_kind < 0) return;
        double ya = ya0 + ta * DY, za = za0 + ta * DZ;
        double yb = ya0 + tb * DY, zb = za0 + tb * DZ;
        double dy = yb - ya;
        if (s.shape_kind == 0) {
            double c = s.stress_offset * Stress_Factor(s.end_strain);
            Iz += c * dy * (za + zb) / 2.0;
            Izz += c * dy * (za * za + za * zb + zb * zb) / 6.0;
            Iyz += c * dy * ((ya + yb) * (za + zb) + ya * za + yb * zb) / 6.0;
            return;
        }
        for (int i = 0; i < 3; i++) {
            double y = ya + Gauss3X[i] * dy, z = za + Gauss3X[i] * (zb - za);
            double sigma, E;
            Segment_Value(s, e0 + k * y, &sigma, &E);
            double w = dy * Gauss3W[i];
            Iz += w * sigma * z;
            Izz += w * sigma * z * z / 2.0;
            Iyz += w * sigma * y * z;
            if (stiffness) {
                Ez += w * E * z;
                Ezz += w * E * z * z / 2.0;
                Eyz += w * E * y * z;
                Eyzz += w * E * y * z * z / 2.0;
                Eyyz += w * E * y * y * z;
                Ezzz += w * E * z * z * z / 3.0;
            }
        }
    });
    double N = -factor * Iz, My = -factor * Izz, Mz = factor * Iyz;
    r->N += N;
    r->My += My;
    r->Mz += Mz;
    const double* g = own != nullptr ? own->g : nullptr;
    if (g != nullptr) r->S += g[0] * N + g[2] * My - g[1] * Mz;
    if (!stiffness) return 1;
    double K[3][3] = {{-factor * Ez, -factor * Ezz, factor * Eyz},
                      {-factor * Eyz, -factor * Eyzz, factor * Eyyz},
                      {-factor * Ezz, -factor * Ezzz, factor * Eyzz}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) r->K[i][j] += K[i][j];
    if (g != nullptr) {
        double K03 = g[0] * K[0][0] + g[2] * K[0][1] - g[1] * K[0][2];
        double K13 = g[0] * K[1][0] + g[2] * K[1][1] - g[1] * K[1][2];
        double K23 = g[0] * K[2][0] + g[2] * K[2][1] - g[1] * K[2][2];
        r->K[0][3] += K03;
        r->K[1][3] += K13;
        r->K[2][3] += K23;
        r->K[3][0] -= K03;
        r->K[3][1] -= K23;
        r->K[3][2] += K13;
        r->K[3][3] -= g[0] * K03 + g[1] * K13 + g[2] * K23;
    }
    return 1;
}

int Integrate_Mask_Line_Group(const MaskCompiledLaw* law, const PointerArray* members,
                              double factor, MaskIntegrationResult* r, int mode) {
    if (law == nullptr || members == nullptr || r == nullptr) return 0;
    Line_Group(law, members, factor, (mode & MaskAddStiffness) != 0, r);
    return 1;
}

int Integrate_Mask_Line_Group_Forces(const MaskCompiledLaw* law, const PointerArray* members,
                                     double* N, double* My, double* Mz, double factor) {
    if (law == nullptr || members == nullptr || N == nullptr || My == nullptr || Mz == nullptr)
        return 0;
    MaskIntegrationResult r{};
    Line_Group(law, members, factor, false, &r);
    *N += r.N;
    *My += r.My;
    *Mz += r.Mz;
    return 1;
}

// ---- drivers ----

int Integrate_Mask_Group(MaskSection* section, MaskStressStrainLine* line,
                         const MaskStrainState* state, MaskGroup* group, double weight,
                         MaskIntegrationResult* block, int mode) {
    if (section == nullptr || line == nullptr || group == nullptr || block == nullptr) return 0;
    if (group->kind < MaskPointGroup || group->kind > MaskLineGroup) return 0;
    if (weight == 0.0) return 1;
    const MaskStrainState st = state != nullptr ? *state : MaskStrainState{0.0, 0.0, 0.0, 0.0};
    MaskCompiledLaw& law = line->law;
    bool own = (section->options.flags & 0x2000) != 0 && Is_Mask_Triple_Set(&group->own_strain);
    MaskStrainState& L = law.prestrain;
    bool line_prestrain = L.strain != 0.0 || L.curvature != 0.0;
    if (!own && !line_prestrain) {
        law.state = MaskStrainState{0.0, st.strain, st.curvature, 0.0};
        return Group_Kernel(group, &law, weight, block, mode);
    }

    const MaskStrainState saved_prestrain = L;
    if (MaskLinePrestrainFactor != 1.0) {
        L.strain *= MaskLinePrestrainFactor;
        L.curvature *= MaskLinePrestrainFactor;
    }
    const MaskTransformation& tr = section->transformation;
    MaskTriple g{};
    MaskStrainState effective{0.0, st.strain, st.curvature, 0.0};
    if (line_prestrain) {
        // the line's own strain state is given in the section's input axes
        MaskStrainState pre = L;
        pre.angle -= tr.angle;
        pre.factor = 0.0;
        Add_Mask_Strain_States(&effective, &pre, &effective);
    }
    if (own) {
        Transform_Mask_Triple(&group->own_strain, tr.y0, tr.z0, tr.angle, &g);
        if (st.factor != 0.0) {
            MaskStrainState O;
            Make_Mask_Own_Strain_State(&g, st.factor, &O);
            Add_Mask_Strain_States(&effective, &O, &effective);
        }
    }
    law.state = MaskStrainState{0.0, effective.strain, effective.curvature, 0.0};

    const MaskTransformation saved_transformation = tr;
    double beta = effective.angle;
    bool rotated = effective.curvature != 0.0 && std::fabs(beta) > 1e-10;
    if (rotated) {
        section->transformation.angle += beta;
        Update_Mask_Section(section, 0);
        Transform_Mask_Triple(&g, 0.0, 0.0, beta, &g);
    }
    MaskIntegrationResult local{};
    MaskIntegrationResult* target = own || rotated ? &local : block;
    int result = Group_Kernel(group, &law, weight, target, mode);
    if (own) {
        const double* e = g.g;
        local.S = e[0] * local.N + e[2] * local.My - e[1] * local.Mz;
        if ((mode & MaskAddStiffness) != 0) {
            double(*K)[4] = local.K;
            K[0][3] = e[0] * K[0][0] + e[2] * K[0][1] - e[1] * K[0][2];
            K[1][3] = e[0] * K[1][0] + e[2] * K[1][1] - e[1] * K[1][2];
            K[2][3] = e[0] * K[2][0] + e[2] * K[2][1] - e[1] * K[2][2];
            K[3][0] = -K[0][3];
            K[3][1] = -K[2][3];
            K[3][2] = K[1][3];
            K[3][3] = e[0] * K[3][0] + e[2] * K[3][1] - e[1] * K[3][2];
        }
    }
    if (rotated) {
        Rotate_Back(local, beta, (mode & MaskAddStiffness) != 0);
        section->transformation = saved_transformation;
        Update_Mask_Section(section, 0);
    }
    if (target == &local) Add_Mask_Integration_Results(block, &local, block);
    L = saved_prestrain;
    return result;
}

int Integrate_Mask_Section(MaskSection* section, const MaskStrainState* state,
                           MaskIntegrationResult* block, double x, int mode) {
    if (section == nullptr || block == nullptr) return 0;
    const MaskStrainState st = state != nullptr ? *state : MaskStrainState{0.0, 0.0, 0.0, 0.0};
    const MaskTransformation saved = section->transformation;
    if (st.angle != 0.0) section->transformation.angle = saved.angle + st.angle;
    Update_Mask_Section(section, 0);

    int result = 1;
    int n = Get_Mask_Group_Count(section);
    for (int i = 0; i < n; i++) {
        MaskGroup* group = Get_Mask_Group(section, i);
        if (group == nullptr || group->line == nullptr) continue;
        MaskStressStrainLine* line = group->line;
        double w = group->options.factor;
        if ((line->function_word & MaskLineTypeMask) == MaskLineTypeSteel &&
            group->options.flags != 0)
            w *= x;
        if (!Integrate_Mask_Group(section, line, &st, group, w, block, mode)) {
            result = 0;
            continue;
        }
        MaskStressStrainLine* reference = line->reference;
        if (reference != nullptr && reference != line && line->reference_value != 0.0) {
            MaskIntegrationResult local{};
            if (!Integrate_Mask_Group(section, reference, &st, group, w * line->reference_value,
                                      &local, mode))
                result = 0;
            Add_Mask_Integration_Results(block, &local, block);
        }
    }

    bool stiffness = (mode & MaskAddStiffness) != 0;
    if (st.angle != 0.0) {
        Rotate_Back(*block, st.angle, stiffness);
        section->transformation = saved;
    }
    double scales[4];
    if (Get_Mask_Result_Scales(scales) != nullptr) {
        block->N *= scales[0];
        block->My *= scales[1];
        block->Mz *= scales[2];
        block->S *= scales[3];
        if (stiffness) {
            // rows: eps0 -> N, curvature along y' -> Mz, along z' -> My, chi -> S
            const double row[4] = {scales[0], scales[2], scales[1], scales[3]};
            for (int i = 0; i < 4; i++)
                for (int j = 0; j < 4; j++) block->K[i][j] *= row[i] * scales[j];
            const int pairs[4][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}};
            for (const auto& p : pairs)
                if (row[p[0]] == 0.0) block->K[p[0]][p[1]] = 1.0e-6;
        }
    }
    return result;
}

int Calc_Mask_Stress_Resultants(MaskSection* section, const MaskStrainState* state, double x,
                                double* out) {
    if (out == nullptr) return 0;
    for (int i = 0; i < 4; i++) out[i] = 0.0;
    if (section == nullptr || state == nullptr) return 0;
    MaskIntegrationResult r{};
    int result = Integrate_Mask_Section(section, state, &r, x, 1);
    out[0] = r.N;
    out[1] = r.My;
    out[2] = r.Mz;
    out[3] = r.S;
    return result;
}

int Calc_Mask_Section_Stiffness(MaskSection* section, const MaskStrainState* state, double x,
                                MaskIntegrationResult* result) {
    if (result == nullptr) return 0;
    *result = MaskIntegrationResult{};
    if (section == nullptr || state == nullptr) return 0;
    return Integrate_Mask_Section(section, state, result, x, 255);
}

int Add_Mask_Integration_Results(const MaskIntegrationResult* a, const MaskIntegrationResult* b,
                                 MaskIntegrationResult* out) {
    if (out == nullptr) return 0;
    const MaskIntegrationResult zero{};
    const MaskIntegrationResult& A = a != nullptr ? *a : zero;
    const MaskIntegrationResult& B = b != nullptr ? *b : zero;
    MaskIntegrationResult sum;
    sum.N = A.N + B.N;
    sum.My = A.My + B.My;
    sum.Mz = A.Mz + B.Mz;
    sum.S = A.S + B.S;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) sum.K[i][j] = A.K[i][j] + B.K[i][j];
    *out = sum;
    return 1;
}

int Add_Mask_Resultants(const double* a, const double* b, double* out) {
    if (out == nullptr) return 0;
    for (int i = 0; i < 4; i++) out[i] = (a != nullptr ? a[i] : 0.0) + (b != nullptr ? b[i] : 0.0);
    return 1;
}

int Calc_Mask_Tension_Compression_Resultants(MaskSection* section, const MaskStrainState* state,
                                             double x, double* out) {
    if (section == nullptr || state == nullptr || out == nullptr) return 0;
    for (int part = 0; part < 2; part++) {
        Compile_Mask_Section_Lines_Part(section, part + 1);
        MaskIntegrationResult r{};
        Integrate_Mask_Section(section, state, &r, x, 1);
        double* o = out + 3 * part;
        o[0] = r.N;
        o[1] = r.N != 0.0 ? -r.Mz / r.N : 0.0;
        o[2] = r.N != 0.0 ? r.My / r.N : 0.0;
    }
    Compile_Mask_Section_Lines_Part(section, 0);
    return 1;
}
