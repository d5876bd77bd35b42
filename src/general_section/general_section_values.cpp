// Geometric section values of the general section model through the integration kernels.
//
// State kept here: four one-segment unit laws; the own-strain and line-prestrain laws get
// their strain state per group.  Every pass that turns the section restores its
// transformation and brings the nodes up to date again.
#include "general_section/general_section_values.h"

#include <cmath>
#include <numbers>

#include "general_section/general_section_integration.h"
#include "general_section/general_section_laws.h"
#include "general_section/general_section_transform.h"

namespace {

// Constant unit stress (state: strain 1, no curvature).
MaskCompiledLaw Constant_Law() {
    MaskCompiledLaw law{};
    law.state = MaskStrainState{0.0, 1.0, 0.0, 0.0};
    law.segment_count = 1;
    law.segments[0] = MaskLawSegment{0.0, MaskNoStrainLimit, 0, 0, 1.0, 0.0, 1.0, 0.0, 0};
    return law;
}

// Stress equal to the strain; with strain 0 and curvature 1 the stress is y'.
MaskCompiledLaw Coordinate_Law() {
    MaskCompiledLaw law{};
    law.state = MaskStrainState{0.0, 0.0, 1.0, 0.0};
    law.segment_count = 1;
    law.segments[0] = MaskLawSegment{0.0, MaskNoStrainLimit, 0, 0, 0.0, 1.0, 1.0, 1.0, 1};
    return law;
}

const MaskCompiledLaw UnitLaw = Constant_Law();
const MaskCompiledLaw CoordinateLaw = Coordinate_Law();
MaskCompiledLaw OwnStrainLaw = Coordinate_Law();
MaskCompiledLaw PrestrainLaw = Coordinate_Law();

const MaskSectionValues DefaultValues = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0, 1.0, 1.0, 0, 1.0, 1.0, 1.0}};

bool Is_Selected(const MaskGroup* group, int selection) {
    if (group == nullptr || group->line == nullptr) return false;
    int type = group->line->function_word & MaskLineTypeMask;
    if (type == MaskLineTypeConcrete) return (selection & MaskSelectConcrete) != 0;
    if (type == MaskLineTypeSteel)
        return (selection & (group->options.flags != 0 ? MaskSelectSteelFlagged
                                                       : MaskSelectSteelPlain)) != 0;
    return (selection & MaskSelectOther) != 0;
}

// Resultants of one group under a law (kernel mode 1); own strain only for points and areas.
int Group_Forces(const MaskGroup* group, const MaskCompiledLaw* law, const MaskTriple* own,
                 double w, MaskIntegrationResult* r) {
    switch (group->kind) {
        case MaskPointGroup:
            return Integrate_Mask_Point_Group(own, law, group->members, w, r, 1);
        case MaskArea: {
            int ok = 1;
            int n = Get_Mask_Area_Edge_Count(group);
            for (int i = 0; i < n; i++) {
                const MaskEdge* e = Get_Mask_Area_Edge(group, i);
                if (e == nullptr || !Integrate_Mask_Area_Edge(own, law, e->start, e->end, w, r, 1))
                    ok = 0;
            }
            return ok;
        }
        case MaskCircle:
            return Integrate_Mask_Circle(law, group->centre, group->radius, r, w, 1);
        case MaskLineGroup:
            return Integrate_Mask_Line_Group_Forces(law, group->members, &r->N, &r->My, &r->Mz, w);
        default:
            return 0;
    }
}

// Turns the section's axes by a further angle and updates the nodes.
void Turn_Section(MaskSection* section, double angle) {
    section->transformation.angle += angle;
    Update_Mask_Section(section, 0);
}

void Restore_Section(MaskSection* section, const MaskTransformation& saved) {
    section->transformation = saved;
    Update_Mask_Section(section, 0);
}

// One group's contributions to the values, weighted by its factor.
int Add_Mask_Group_Section_Values(MaskSection* section, const MaskGroup* group, int order,
                                  double* v) {
    double w = group->options.factor;
    if (w == 0.0) return 1;
    MaskIntegrationResult r{};
    if (!Group_Forces(group, &UnitLaw, nullptr, w, &r)) return 0;
    v[MaskValueArea] += r.N;
    v[MaskValueCentroidY] += -r.Mz;
    v[MaskValueCentroidZ] += r.My;
    if (order == 1) return 1;

    r = MaskIntegrationResult{};
    if (!Group_Forces(group, &CoordinateLaw, nullptr, w, &r)) return 0;
    v[MaskValueIntegralYY] += -r.Mz;
    v[MaskValueIntegralYZ] += r.My;

    const MaskTransformation saved = section->transformation;
    Turn_Section(section, std::numbers::pi / 2.0);  // now y'' = z'
    r = MaskIntegrationResult{};
    int ok = Group_Forces(group, &CoordinateLaw, nullptr, w, &r);
    Restore_Section(section, saved);
    if (!ok) return 0;
    v[MaskValueIntegralZZ] += -r.Mz;

    if (order != 2 && (group->kind == MaskPointGroup || group->kind == MaskArea) &&
        Is_Mask_Triple_Set(&group->own_strain)) {
        MaskTriple g;
        Transform_Mask_Triple(&group->own_strain, saved.y0, saved.z0, saved.angle, &g);
        double a = std::atan2(g.g[2], g.g[1]);
        if (a < 0.0) a += 2.0 * std::numbers::pi;
        double k = std::sqrt(g.g[1] * g.g[1] + g.g[2] * g.g[2]);
        OwnStrainLaw.state = MaskStrainState{0.0, g.g[0], k, 0.0};
        bool turned = std::fabs(a) > 1e-10;
        if (turned) {
            Turn_Section(section, a);
            Transform_Mask_Triple(&g, 0.0, 0.0, a, &g);
        }
        r = MaskIntegrationResult{};
        ok = Group_Forces(group, &OwnStrainLaw, &g, w, &r);
        if (turned) Restore_Section(section, saved);
        if (!ok) return 0;
        v[MaskValueOwnStrainMoment] += r.S;
    }
    return 1;
}

}  // namespace

int Calc_Mask_Section_Values(MaskSection* section, int selection, int order,
                             MaskSectionValues* values) {
    if (values != nullptr) *values = DefaultValues;
    if (section == nullptr || values == nullptr) return 0;
    if (order <= 0) order = 1000;
    double* v = values->v;
    Update_Mask_Section(section, 0);
    int result = 1;
    int n = Get_Mask_Group_Count(section);
    for (int i = 0; i < n; i++) {
        const MaskGroup* group = Get_Mask_Group(section, i);
        if (!Is_Selected(group, selection)) continue;
        if (!Add_Mask_Group_Section_Values(section, group, order, v)) result = 0;
    }
    double A = v[MaskValueArea];
    if (A != 0.0) {
        v[MaskValueCentroidY] /= A;
        v[MaskValueCentroidZ] /= A;
    }
    if (order == 1) return result;

    double yc = v[MaskValueCentroidY], zc = v[MaskValueCentroidZ];
    double Iy = v[MaskValueIntegralZZ] - A * zc * zc;
    double Iz = v[MaskValueIntegralYY] - A * yc * yc;
    double Iyz = v[MaskValueIntegralYZ] - A * yc * zc;
    if (std::fabs(Iyz) <= (std::fabs(Iz) + std::fabs(Iy)) * 1e-10) {
        v[MaskValuePrincipal1] = Iy;
        v[MaskValuePrincipal2] = Iz;
        return result;
    }
    // The moment about the axis turned by phi is I1 for 2 phi = atan2(-2 Iyz, Iy - Iz); the
    // angle is brought into [-pi/4, pi/4], exchanging the two values on each quarter turn.
    double phi = 0.5 * std::atan2(-2.0 * Iyz, Iy - Iz);
    double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
    double I1 = 0.5 * (Iy + Iz + R), I2 = 0.5 * (Iy + Iz - R);
    while (phi > std::numbers::pi / 4.0) {
        phi -= std::numbers::pi / 2.0;
        std::swap(I1, I2);
    }
    while (phi < -std::numbers::pi / 4.0) {
        phi += std::numbers::pi / 2.0;
        std::swap(I1, I2);
    }
    v[MaskValuePrincipal1] = I1;
    v[MaskValuePrincipal2] = I2;
    v[MaskValuePrincipalAngle] = phi;
    return result;
}

int Calc_Mask_Mean_Line_Prestrain(MaskSection* section, int selection, double* out) {
    if (out != nullptr)
        for (int i = 0; i < 4; i++) out[i] = 0.0;
    if (section == nullptr || out == nullptr) return 0;
    Update_Mask_Section(section, 0);
    int result = 1;
    double area = 0.0, N = 0.0, My = 0.0, Mz = 0.0;
    int n = Get_Mask_Group_Count(section);
    for (int i = 0; i < n; i++) {
        const MaskGroup* group = Get_Mask_Group(section, i);
        if (!Is_Selected(group, selection)) continue;
        double w = group->options.factor;
        if (w == 0.0) continue;
        MaskIntegrationResult r{};
        if (!Group_Forces(group, &UnitLaw, nullptr, w, &r)) {
            result = 0;
            continue;
        }
        area += r.N;
        const MaskStrainState& L = group->line->law.prestrain;
        PrestrainLaw.state = MaskStrainState{0.0, L.strain, L.curvature, 0.0};
        r = MaskIntegrationResult{};
        if (!Group_Forces(group, &PrestrainLaw, nullptr, w, &r)) {
            result = 0;
            continue;
        }
        N += r.N;
        My += r.My;
        Mz += r.Mz;
    }
    double d = area > 0.0 ? 1.0 / area : area;
    out[1] = N * d;
    double m1 = Mz * d, m2 = My * d;
    out[2] = std::sqrt(m1 * m1 + m2 * m2);
    if (out[2] > 0.0) {
        double a = std::atan2(m2, -m1);
        if (a < 0.0) a += 2.0 * std::numbers::pi;
        out[0] = a;
    }
    return result;
}

int Get_Mask_Node_Bounds(const MaskSection* section, double* out, int transformed) {
    if (section == nullptr || out == nullptr) return 0;
    int n = Get_Mask_Node_Count(section);
    bool first = true;
    for (int i = 0; i < n; i++) {
        const MaskNode* node = Get_Mask_Node(section, i);
        if (node == nullptr) continue;
        double y = transformed ? node->yt : node->y;
        double z = transformed ? node->zt : node->z;
        if (first || y < out[0]) out[0] = y;
        if (first || y > out[1]) out[1] = y;
        if (first || z < out[2]) out[2] = z;
        if (first || z > out[3]) out[3] = z;
        first = false;
    }
    return 1;
}
