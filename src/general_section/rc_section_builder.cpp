// Reinforced-concrete section builder and the section analysis tasks of the general section
// model.
//
// State: the current task section (borrowed: setting or dropping it never frees it) and the
// centroid flag (task forces given about the concrete centroid, 1 at start).  Every task
// clears its result first and again when it fails.
#include "general_section/rc_section_builder.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "general_section/general_section_integration.h"
#include "general_section/general_section_laws.h"
#include "general_section/general_section_limit_driver.h"
#include "general_section/general_section_limits.h"
#include "general_section/general_section_reinforcement.h"
#include "general_section/general_section_transform.h"
#include "general_section/general_section_values.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Degrees = 180.0 / Pi;

struct TaskState {
    MaskSection* section = nullptr;
    bool set = false;
    bool about_centroid = true;
};
TaskState Task;

const MaskSolverControl TaskControl{1e-06, 100};

double& At(MaskTaskResult* r, int position) { return r->header[position - 1]; }

void Clear(MaskTaskResult* r) { std::memset(r, 0, sizeof *r); }

int Type_Of(const MaskGroup* g) {
    return g != nullptr && g->line != nullptr ? g->line->function_word & MaskLineTypeMask : 0;
}

// Centroid of the concrete groups (and their area).
void Concrete_Centroid(MaskSection* section, double* area, double* y, double* z) {
    MaskSectionValues v;
    Calc_Mask_Section_Values(section, MaskSelectConcrete, 1, &v);
    *area = v.v[MaskValueArea];
    *y = v.v[MaskValueCentroidY];
    *z = v.v[MaskValueCentroidZ];
}

// Visits the sample points of every group in order: (group, y', z').
template <typename Visit>
void For_Each_Sample(MaskSection* section, Visit visit) {
    Update_Mask_Section(section, 0);
    for (int i = 0; i < Get_Mask_Group_Count(section); i++) {
        MaskGroup* g = Get_Mask_Group(section, i);
        if (g == nullptr) continue;
        switch (g->kind) {
            case MaskCircle: {
                if (g->centre == nullptr) break;
                const double dphi = 2.0 * Pi / 32.0;
                const double r = g->radius * std::sqrt(dphi / std::sin(dphi));
                for (int k = 0; k < 32; k++)
                    visit(g, g->centre->yt + r * std::cos(k * dphi),
                          g->centre->zt + r * std::sin(k * dphi));
                break;
            }
            case MaskPointGroup:
                for (int k = 0; k < Get_Mask_Point_Count(g); k++) {
                    const MaskGroupMember* m = Get_Mask_Point(g, k);
                    const MaskNode* n = m != nullptr ? reinterpret_cast<const MaskNode*>(m->element)
                                                     : nullptr;
                    if (n != nullptr) visit(g, n->yt, n->zt);
                }
                break;
            case MaskArea:
                for (int k = 0; k < Get_Mask_Area_Edge_Count(g); k++) {
                    const MaskEdge* e = Get_Mask_Area_Edge(g, k);
                    if (e != nullptr && e->start != nullptr) visit(g, e->start->yt, e->start->zt);
                }
                break;
            case MaskLineGroup:
                for (int k = 0; k < Get_Mask_Line_Member_Count(g); k++) {
                    const MaskGroupMember* m = Get_Mask_Line_Member(g, k);
                    const MaskEdge* e = m != nullptr ? reinterpret_cast<const MaskEdge*>(m->element)
                                                     : nullptr;
                    if (e == nullptr) continue;
                    if (e->start != nullptr) visit(g, e->start->yt, e->start->zt);
                    if (e->end != nullptr) visit(g, e->end->yt, e->end->zt);
                }
                break;
            default:
                break;
        }
    }
}

void Fill_Samples(MaskSection* section, const MaskStrainState* state, MaskTaskResult* r) {
    int count = 0;
    For_Each_Sample(section, [&](const MaskGroup* g, double y, double z) {
        if (count >= MaskTaskSamples) return;
        double strain = 0.0, stress = 0.0;
        Calc_Mask_State_Strain(section, state, y, z, &strain);
        Calc_Mask_Line_Stress(g->line, strain, &stress);
        r->strains[count] = strain;
        r->stresses[count] = stress;
        count++;
    });
}

// The fields of a state: resultants about the centroid (divided by lambda), angles, neutral
// axis, strains and the concrete centroid.
int Fill_State(MaskSection* section, const MaskStrainState* state, const double* resultants,
               double lambda, double ys, double zs, MaskTaskResult* r) {
    const double N = resultants[0] / lambda;
    At(r, MaskTaskFieldN) = N;
    At(r, MaskTaskFieldMy) = resultants[1] / lambda - zs * N;
    At(r, MaskTaskFieldMz) = resultants[2] / lambda + ys * N;
    At(r, MaskTaskFieldStateAngle) = state->angle * Degrees;
    At(r, MaskTaskFieldOriginStrain) = state->strain;
    At(r, MaskTaskFieldConcreteY) = ys;
    At(r, MaskTaskFieldConcreteZ) = zs;
    MaskStrainRanges ranges;
    if (!Calc_Mask_Strain_Ranges(section, state, &ranges)) return 0;
    At(r, MaskTaskFieldSteelStrainMin) = ranges.strain[2];
    At(r, MaskTaskFieldConcreteStrainMin) = ranges.strain[0];
    At(r, MaskTaskFieldConcreteStrainMax) = ranges.strain[1];
    At(r, MaskTaskFieldSteelStrainMax) = ranges.strain[3];
    double axis[3];
    if (!Calc_Mask_Neutral_Axis(section, state, axis)) return 0;
    At(r, MaskTaskFieldAxisAngle) = axis[0] * Degrees;
    At(r, MaskTaskFieldAxisY) = axis[1];
    At(r, MaskTaskFieldAxisZ) = axis[2];
    Fill_Samples(section, state, r);
    return 1;
}

bool Plane_Of_Input(MaskSection* section, const MaskTaskInput* in, MaskStrainState* state) {
    const double* v = in->v;
    const double plane[3] = {v[MaskTaskInputAngle] / Degrees, v[MaskTaskInputStrain1],
                             v[MaskTaskInputStrain2]};
    return Calc_Mask_Plane_From_Fibre_Strains(section, plane,
                                              v[MaskTaskInputFibres] == 1.0 ? 0x10 : 0x20,
                                              state) != 0;
}

// Forces of the input (about the centroid) into the result and about the origin into F.
void Input_Forces(const MaskTaskInput* in, double ys, double zs, MaskTaskResult* r,
                  MaskSectionForces* F) {
    const double* v = in->v;
    const double N = v[MaskTaskInputN], My = v[MaskTaskInputMy], Mz = v[MaskTaskInputMz];
    At(r, MaskTaskFieldInputN) = N;
    At(r, MaskTaskFieldInputMy) = My;
    At(r, MaskTaskFieldInputMz) = Mz;
    *F = MaskSectionForces{{N, My + zs * N, Mz - ys * N, 0.0}};
}

int Task_State_To_Forces(MaskSection* s, const MaskTaskInput* in, double ys, double zs,
                         MaskTaskResult* r) {
    MaskStrainState state;
    if (!Plane_Of_Input(s, in, &state)) return 0;
    double R[4];
    if (!Calc_Mask_Stress_Resultants(s, &state, 1.0, R)) return 0;
    return Fill_State(s, &state, R, 1.0, ys, zs, r);
}

int Task_Forces_To_State(MaskSection* s, const MaskTaskInput* in, double ys, double zs,
                         MaskTaskResult* r) {
    MaskSectionForces F;
    Input_Forces(in, ys, zs, r, &F);
    MaskEquilibriumState eq{};
    if (!Solve_Mask_Equilibrium_State(s, &F, 1.0, &TaskControl, &eq, 0)) return 0;
    MaskStrainState state = eq.state;
    double u;
    if (!Get_Mask_State_Utilisation(s, &state, &u)) return 0;
    if (u > 1.0) {
        // Just beyond the limits (flat branches of the laws): the limit state stands in,
        // provided it carries the forces.
        if (u >= 1.2) return 0;
        MaskLimitStateResult limit{};
        if (!Iterate_Mask_Limit_Strain_State(s, &F, 1.0, &TaskControl, &limit, 0)) return 0;
        if (limit.load_factor <= 0.995) return 0;
        state = limit.state;
    }
    double R[4];
    if (!Calc_Mask_Stress_Resultants(s, &state, 1.0, R)) return 0;
    return Fill_State(s, &state, R, 1.0, ys, zs, r);
}

int Task_Limit_State(MaskSection* s, const MaskTaskInput* in, double ys, double zs,
                     MaskTaskResult* r) {
    MaskSectionForces F;
    Input_Forces(in, ys, zs, r, &F);
    MaskLimitStateResult limit{};
    if (!Iterate_Mask_Limit_Strain_State(s, &F, 1.0, nullptr, &limit, 0)) return 0;
    if (limit.load_factor == 0.0) return 0;
    At(r, MaskTaskFieldLoadFactor) = limit.load_factor;
    return Fill_State(s, &limit.state, limit.resultants.f, limit.load_factor, ys, zs, r);
}

// Fields of a limit state at factor x (task 4).
int Fill_Reinforced(MaskSection* s, const MaskLimitStateResult& limit, double x, double ys,
                    double zs, MaskTaskResult* r) {
    if (limit.load_factor == 0.0) return 0;
    double R[4];
    if (!Calc_Mask_Stress_Resultants(s, &limit.state, x, R)) return 0;
    At(r, MaskTaskFieldLoadFactor) = limit.load_factor;
    At(r, MaskTaskFieldReinforcementFactor) = x;
    return Fill_State(s, &limit.state, R, limit.load_factor, ys, zs, r);
}

// Task 4's first half: the limit state with the given percentage and, when it has more
// capacity than required, with the factor scaled down.  F about the origin.  1 when filled.
int Reinforce_By_Factor(MaskSection* s, const MaskSectionForces* F, const MaskTaskInput* in,
                        double Ac, double ys, double zs, double* x0_out, MaskTaskResult* r) {
    MaskSectionValues steel;
    Calc_Mask_Section_Values(s, MaskSelectSteelFlagged, 1, &steel);
    const double As = steel.v[MaskValueArea];
    const double x0 = As != 0.0 ? Ac / As * 0.01 * in->v[MaskTaskInputPercentage] : 0.0;
    *x0_out = x0;
    MaskLimitStateResult limit{};
    if (!Iterate_Mask_Limit_Strain_State(s, F, x0, nullptr, &limit, 0)) return 0;
    double gamma = in->v[MaskTaskInputSafetyFactor];
    if (gamma < 0.0001) {
        MaskStrainRanges ranges;
        if (!Calc_Mask_Strain_Ranges(s, &limit.state, &ranges)) return 0;
        gamma = Mask_Strain_Safety_Factor(ranges.strain[3]);
    }
    const double rho = limit.load_factor / gamma;
    if (!(rho > 1.0)) return 0;
    const double x = x0 / rho;
    if (!Iterate_Mask_Limit_Strain_State(s, F, x, nullptr, &limit, MaskLimitStartFromResult) &&
        !Iterate_Mask_Limit_Strain_State(s, F, x, nullptr, &limit, 0))
        return 0;
    return Fill_Reinforced(s, limit, x, ys, zs, r);
}

int Task_Reinforcement(MaskSection* s, const MaskTaskInput* in, double ys, double zs,
                       MaskTaskResult* r) {
    MaskSectionForces F;
    Input_Forces(in, ys, zs, r, &F);
    double Ac, cy, cz;
    Concrete_Centroid(s, &Ac, &cy, &cz);
    double x0 = 0.0;
    if (Reinforce_By_Factor(s, &F, in, Ac, ys, zs, &x0, r)) return 1;
    // Not enough with the given percentage: design between it and the largest percentage.
    MaskSectionValues steel;
    Calc_Mask_Section_Values(s, MaskSelectSteelFlagged, 1, &steel);
    const double As = steel.v[MaskValueArea], largest = in->v[MaskTaskInputMaxPercentage];
    const double x_max = As != 0.0 ? Ac / As * 0.01 * largest : 0.0;
    const double gamma = in->v[MaskTaskInputSafetyFactor];
    MaskDesignBounds bounds{x0, x_max, largest * 100.0 * Ac, gamma >= 0.0001 ? gamma : 0.0};
    MaskLimitStateResult design{};
    Design_Mask_Reinforcement_Factor(s, &F, &bounds, nullptr, &design);
    if (design.status != 0 || design.outcome == MaskDesignNoLimitState) return 0;
    // Clear what the first attempt may have written, keep the input forces.
    double forces[3] = {At(r, MaskTaskFieldInputN), At(r, MaskTaskFieldInputMy),
                        At(r, MaskTaskFieldInputMz)};
    Clear(r);
    At(r, MaskTaskFieldInputN) = forces[0];
    At(r, MaskTaskFieldInputMy) = forces[1];
    At(r, MaskTaskFieldInputMz) = forces[2];
    return Fill_Reinforced(s, design, design.reinforcement_factor, ys, zs, r);
}

int Task_Compression_Zone(MaskSection* s, const MaskTaskInput* in, MaskTaskResult* r) {
    MaskStrainState state;
    if (!Plane_Of_Input(s, in, &state)) return 0;
    double parts[6];
    if (!Calc_Mask_Tension_Compression_Resultants(s, &state, 1.0, parts)) return 0;
    // Tension part (N, y, z) then compression part (N, y, z).
    for (int i = 0; i < 6; i++) At(r, MaskTaskFieldTensionN + i) = parts[i];
    if (parts[0] != 0.0 && parts[3] != 0.0)
        At(r, MaskTaskFieldLeverArm) = std::hypot(parts[4] - parts[1], parts[5] - parts[2]);
    double axis[3];
    if (!Calc_Mask_Neutral_Axis(s, &state, axis)) return 0;
    // Most compressed concrete point and most stretched bar point.
    double ec = 1e10, es = -1e10;
    double yc = 0, zc = 0, ysb = 0, zsb = 0;
    bool concrete = false, bar = false;
    For_Each_Sample(s, [&](const MaskGroup* g, double y, double z) {
        double e;
        Calc_Mask_State_Strain(s, &state, y, z, &e);
        int type = Type_Of(g);
        if (type == MaskLineTypeConcrete && (g->kind == MaskArea || g->kind == MaskCircle)) {
            if (e < 0.0 && e < ec) {
                ec = e;
                yc = y;
                zc = z;
                concrete = true;
            }
        } else if (type == MaskLineTypeSteel &&
                   (g->kind == MaskPointGroup || g->kind == MaskLineGroup)) {
            if (e > 0.0 && e > es) {
                es = e;
                ysb = y;
                zsb = z;
                bar = true;
            }
        }
    });
    if (concrete && bar) {
        const double a = axis[0], sa = std::sin(a), ca = std::cos(a);
        At(r, MaskTaskFieldZoneDepth) = (axis[1] - yc) * sa - (axis[2] - zc) * ca;
        At(r, MaskTaskFieldEffectiveDepth) = (ysb - yc) * sa - (zsb - zc) * ca;
    }
    Fill_Samples(s, &state, r);
    return 1;
}

}  // namespace

MaskSection* Build_Mask_Polygon_Section(int external_number, int n, const double* corner_y,
                                        const double* corner_z, int m, const double* bar_y,
                                        const double* bar_z, const double* bar_area,
                                        const char* concrete_law, const char* steel_law) {
    if (n > 2 && (corner_y == nullptr || corner_z == nullptr)) return nullptr;
    if (m > 0 && (bar_y == nullptr || bar_z == nullptr || bar_area == nullptr)) return nullptr;
    if (concrete_law == nullptr) concrete_law = "B25";
    if (steel_law == nullptr) steel_law = "BSt 500 SA";
    MaskSection* s = New_Mask_Section(external_number, 0);
    if (s == nullptr) return nullptr;
    auto fail = [&]() -> MaskSection* {
        s->flags &= ~MaskKeepSection;
        Free_Mask_Section(s);
        return nullptr;
    };
    MaskStressStrainLine* concrete =
        Duplicate_Mask_Stress_Strain_Line(Find_Built_In_Stress_Strain_Line(concrete_law));
    if (concrete == nullptr) return fail();
    if (!Add_Mask_Stress_Strain_Line(s, concrete)) {
        Free_Mask_Stress_Strain_Line(concrete);
        return fail();
    }
    MaskStressStrainLine* steel =
        Duplicate_Mask_Stress_Strain_Line(Find_Built_In_Stress_Strain_Line(steel_law));
    if (steel == nullptr) return fail();
    if (!Add_Mask_Stress_Strain_Line(s, steel)) {
        Free_Mask_Stress_Strain_Line(steel);
        return fail();
    }
    if (n > 2) {
        MaskGroup* area = New_Mask_Area(1, concrete);
        if (area == nullptr) return fail();
        if (!Add_Mask_Group(s, area)) {
            Free_Mask_Group(area);
            return fail();
        }
        MaskNode* first = nullptr;
        MaskNode* previous = nullptr;
        for (int i = 0; i < n; i++) {
            MaskNode* node = New_Mask_Node(i + 1, corner_y[i], corner_z[i]);
            if (node == nullptr) return fail();
            if (!Add_Mask_Node(s, node)) {
                Free_Mask_Node(node);
                return fail();
            }
            if (previous != nullptr) {
                MaskEdge* e = New_Mask_Edge(i, previous, node, 0.0);
                if (e == nullptr) return fail();
                if (!Add_Mask_Edge(s, e)) {
                    Free_Mask_Edge(e);
                    return fail();
                }
                if (!Add_Edge_To_Mask_Area(area, e)) return fail();
            } else {
                first = node;
            }
            previous = node;
        }
        MaskEdge* closing = New_Mask_Edge(n, previous, first, 0.0);
        if (closing == nullptr) return fail();
        if (!Add_Mask_Edge(s, closing)) {
            Free_Mask_Edge(closing);
            return fail();
        }
        if (!Add_Edge_To_Mask_Area(area, closing)) return fail();
    }
    for (int j = 0; j < m; j++) {
        MaskNode* node = New_Mask_Node(j + 1, bar_y[j], bar_z[j]);
        if (node == nullptr) return fail();
        if (!Add_Mask_Node(s, node)) {
            Free_Mask_Node(node);
            return fail();
        }
        MaskGroup* bar = New_Mask_Point_Group(j + 2, steel);
        if (bar == nullptr) return fail();
        if (!Add_Mask_Group(s, bar)) {
            Free_Mask_Group(bar);
            return fail();
        }
        if (Add_Mask_Point(bar, node, bar_area[j]) == nullptr) return fail();
    }
    return s;
}

int Set_Mask_Task_Section(int, int, int, MaskSection* section, int mode, int replace) {
    if (Task.set && replace != 0) Reset_Mask_Task_Section();
    if (section == nullptr) return 0;
    Task.section = section;
    Task.set = true;
    Task.about_centroid = mode == 1;
    return 1;
}

int Reset_Mask_Task_Section(void) {
    bool was = Task.set;
    Task.section = nullptr;
    Task.set = false;
    return was ? 1 : 0;
}

void Reset_Mask_Task_State(void) { Task = TaskState{}; }

int Run_Mask_Section_Task(int task, const MaskTaskInput* input, MaskTaskResult* result) {
    if (result == nullptr) return 1;
    Clear(result);
    MaskSection* s = Task.section;
    if (s == nullptr || input == nullptr) return 1;
    Clear_Mask_Section_Status(s, 0x10007);
    double Ac, ys, zs;
    Concrete_Centroid(s, &Ac, &ys, &zs);
    MaskTaskInput in = *input;
    // Forces given about the origin are taken to the concrete centroid (tasks 2 to 4 carry
    // forces; tasks 1 and 5 carry an angle and strains, which stay as they are).
    if (!Task.about_centroid && task >= 2 && task <= 4) {
        in.v[MaskTaskInputMy] -= zs * in.v[MaskTaskInputN];
        in.v[MaskTaskInputMz] += ys * in.v[MaskTaskInputN];
    }
    int ok = 0;
    switch (task) {
        case 1:
            ok = Task_State_To_Forces(s, &in, ys, zs, result);
            break;
        case 2:
            ok = Task_Forces_To_State(s, &in, ys, zs, result);
            break;
        case 3:
            ok = Task_Limit_State(s, &in, ys, zs, result);
            break;
        case 4:
            ok = Task_Reinforcement(s, &in, ys, zs, result);
            break;
        case 5:
            ok = Task_Compression_Zone(s, &in, result);
            break;
        default:
            break;
    }
    if (!ok) Clear(result);
    return 1;
}

int Solve_Mask_Task_Equilibrium(MaskSection* section, const MaskSectionForces* forces,
                                MaskStrainState* state) {
    MaskEquilibriumState eq{};
    int ok = Solve_Mask_Equilibrium_State(section, forces, 1.0, &TaskControl, &eq, 0);
    if (state != nullptr) *state = eq.state;
    return ok;
}

int Design_Mask_Reinforcement_By_Factor(MaskSection* section, const MaskSectionForces* forces,
                                        const MaskTaskInput* parameters,
                                        const double* geometry, MaskTaskResult* result) {
    if (result == nullptr) return 0;
    Clear(result);
    if (section == nullptr || forces == nullptr || parameters == nullptr || geometry == nullptr)
        return 0;
    const double N = forces->f[0];
    At(result, MaskTaskFieldInputN) = N;
    At(result, MaskTaskFieldInputMy) = forces->f[1] - geometry[2] * N;
    At(result, MaskTaskFieldInputMz) = forces->f[2] + geometry[1] * N;
    double x0;
    MaskSectionForces F{{forces->f[0], forces->f[1], forces->f[2], 0.0}};
    if (Reinforce_By_Factor(section, &F, parameters, geometry[0], geometry[1], geometry[2], &x0,
                            result))
        return 1;
    Clear(result);
    return 0;
}
