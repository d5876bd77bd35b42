// Plastic limit state by strain iteration: the section's marks and material, the shear-reduced
// mask, one evaluation of the normal-stress load factor, and the limit state with its shear
// iteration (a fixed point lambda = f(lambda) searched by steps towards the shear limit, then
// Brent's method on the bracket and bisection).
//
// State: the evaluation counter.  The mask's options, the integration flags and the result
// scales are given back as they were at the end of every limit state.
#include "section_checks/plo_method.h"

#include <cmath>
#include <cstdio>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "general_section/general_section.h"
#include "section_checks/root_search.h"
#include "section_checks/section_checks_internal.h"

namespace {

constexpr double kWarpingFactor = 4.1666666666666667e-7;  // 1 / 2,400,000
constexpr double kNoLoadFactor = 1000000.0;

int EvaluationCount = 0;

const PLOOptions kDefaultOptions{0, 0.001, 150.0, 0.001, 1.0};

bool Outline_Mode() {
    return Get_DWQB_Model()->DWQBOutlineMode != 0;
}

DWQBMaterialValues Material_Values(const PLOMaterial& m) {
    DWQBMaterialValues v{};
    v.v[DWQB_MATERIAL_F] = m.f_y;
    v.v[DWQB_MATERIAL_E] = m.E;
    v.v[DWQB_MATERIAL_LIMIT] = m.limit_strain;
    v.v[DWQB_MATERIAL_HARDENING] = m.hardening;
    v.v[DWQB_MATERIAL_STIFFNESS] = m.option_value;
    return v;
}

// The engine's limit-state iteration: the strain plane at the limit strains that carries the
// target times the largest load factor.  Option 0x1: start from the given state; 0x4: the
// warping part takes part (the search over limit planes, which knows no bimoment, is skipped).
bool Iterate_Load_Factor(MaskSection* mask, const double* target, const MaskStrainState* start,
                         MaskLimitStateResult* record, int options) {
    const MaskSectionForces F{{target[0], target[1], target[2], target[3]}};
    const MaskSolverControl control{1e-6, 100};
    *record = MaskLimitStateResult{};
    record->load_factor = -1.0;
    int flags = 0;
    if (start) {
        record->state = *start;
        flags |= MaskLimitStartFromResult;
    }
    if (options & 0x4) flags |= MaskLimitSkipDomain;
    return Iterate_Mask_Limit_Strain_State(mask, &F, 1.0, &control, record, flags) != 0;
}

// Linear form (strain at the origin, two curvatures, twist derivative) of a state.
void Strain_Components(const MaskStrainState& state, double* out) {
    Convert_Mask_Polar_To_Linear(&state, out);
}

// One evaluated point of the shear iteration.
struct Point {
    double lambda = 0;
    double g = 0;
    MaskLimitStateResult record{};
    uint32_t flags = 0;
};

// The shear iteration's working state.
struct ShearIteration {
    const SectionInternalForces* forces;
    const DWQBMaterialValues* material;
    const TSGResult* tsg;
    int warping;
    int mask_options;
    double iteration;
    Point lo, hi;
    Point last;          // the latest evaluation
    bool failed = false;
};

// g(lambda) = lambda - f(lambda), f the load factor of the mask reduced with s = lambda.
bool Evaluate_Point(ShearIteration* it, double lambda, const MaskStrainState* start, Point* p) {
    p->lambda = lambda;
    if (!Eval_PLO_Load_Factor(it->forces, it->material, start, lambda, it->warping, it->tsg, it->iteration,
                              &p->record, it->mask_options, &p->flags))
        return false;
    p->g = lambda - p->record.load_factor;
    return true;
}

// Brent's function: warm-started from the strain state interpolated between the bracket points
// (retried cold); a point strictly inside the bracket replaces one of its ends.
bool Bracket_Function(double lambda, double* g, void* user) {
    auto* it = static_cast<ShearIteration*>(user);
    const double width = it->hi.lambda - it->lo.lambda;
    const double w = width != 0.0 ? (lambda - it->lo.lambda) / width : 0.5;
    double a[4], b[4], c[4];
    Strain_Components(it->lo.record.state, a);
    Strain_Components(it->hi.record.state, b);
    for (int k = 0; k < 4; ++k) c[k] = a[k] + w * (b[k] - a[k]);
    MaskStrainState start;
    Convert_Mask_Linear_To_Polar(c, &start);
    Point p;
    if (!Evaluate_Point(it, lambda, &start, &p) && !Evaluate_Point(it, lambda, nullptr, &p)) {
        it->failed = true;
        return false;
    }
    if (lambda > it->lo.lambda && lambda < it->hi.lambda) (p.g <= 0 ? it->lo : it->hi) = p;
    it->last = p;
    *g = p.g;
    return true;
}

// The fixed point lambda = f(lambda) between the pure normal-stress start and the shear limit
// 1/U_tau,max.  *accepted receives the evaluation at the result.  False on a failed evaluation.
bool Shear_Fixed_Point(ShearIteration* it, const Point& start, double U_max, double tol, Point* accepted) {
    const double limit = 1.0 / U_max;
    double lambda = std::fmin(0.9 / U_max, start.record.load_factor);
    if (lambda > 1) tol *= lambda;
    it->lo = start;
    it->lo.lambda = 0.0;
    it->lo.g = -start.record.load_factor;
    bool bracketed = false;
    for (int step = 0; step < 30 && !bracketed; ++step) {
        Point p;
        if (!Evaluate_Point(it, lambda, nullptr, &p)) return false;
        if (std::fabs(p.g) <= tol) {
            *accepted = p;
            return true;
        }
        if (p.g < 0) {
            it->lo = p;
            if (limit - lambda <= tol) {
                *accepted = p;
                return true;
            }
            lambda += 0.9 * (limit - lambda);
        } else {
            it->hi = p;
            bracketed = true;
        }
    }
    const double x_tol = tol * 0.01;
    if (bracketed) {
        const RootSearchControl control{x_tol, tol, 31};
        double b = 0, gb = 0;
        Find_Root_Zeroin(Bracket_Function, it, it->lo.lambda, it->lo.g, it->hi.lambda, it->hi.g, &control, &b, &gb,
                         nullptr);
        if (it->failed) return false;
        if (std::fabs(b - it->lo.lambda) <= x_tol) {
            *accepted = it->lo;
            return true;
        }
        if (std::fabs(b - it->hi.lambda) <= x_tol) {
            *accepted = it->hi;
            return true;
        }
    } else {
        it->hi = Point{};
        it->hi.lambda = lambda;  // the next step, not evaluated
    }
    // Bisection on what is left of the bracket.
    while (it->hi.lambda - it->lo.lambda > tol) {
        Point p;
        if (!Evaluate_Point(it, (it->lo.lambda + it->hi.lambda) / 2, nullptr, &p)) return false;
        if (std::fabs(p.g) <= tol) {
            *accepted = p;
            return true;
        }
        (p.g > 0 ? it->hi : it->lo) = p;
    }
    *accepted = it->lo;
    return true;
}

// The global settings that a limit state changes, given back at its end.
struct SavedSettings {
    MaskSection* mask;
    MaskCalcOptions options;
    int integration;
    double scales[4];
    bool scaled;
    void Restore() const {
        Set_Mask_Integration_Flags(integration);
        if (mask) Set_Mask_Calc_Options(mask, &options);
        Set_Mask_Result_Scales(scaled ? scales : nullptr);
    }
};

}  // namespace

int Is_PLO_Section_Supported(const SectionCheckHead* head, const SectionDimensionRecord* record, const char* text) {
    if (!Outline_Mode() || !head || !record || !text) return 0;
    return Is_Section_Bar(head, text) ? 0 : 1;
}

int Calc_PLO_Section_Values(const PLOOptions* options, const SectionCheckHead* head, SectionDimensionRecord* record,
                            const char* text) {
    if (!Outline_Mode() || !head || !record || !text) return 2;
    float* data = Get_Section_Method_Data(head, record);
    for (int i = 0; i < 6; ++i) data[i] = 0.0f;
    if (Is_Section_Bar(head, text)) return 2;
    const PLOOptions& o = options ? *options : kDefaultOptions;
    data[0] = data[1] = 1.0f;
    data[2] = static_cast<float>(o.tolerance);
    data[3] = static_cast<float>(o.limit_strain);
    data[4] = static_cast<float>(o.hardening);
    data[5] = static_cast<float>(o.iteration);
    Set_Section_Method_Word(head, record, (o.options & TSV_WORD_MODE_MASK) | TSV_WORD_MARKED);
    return 4;
}

void Make_PLO_Material(double f_y, double f_yd, int grade_id, int aluminium, const float* method_data,
                       PLOMaterial* out) {
    if (!out) return;
    // The modulus of the section's own material: an aluminium alloy has E = 70000 N/mm², and its
    // elastic strains at the limit state follow from it, not from the modulus of steel.
    const double E = aluminium ? Get_Alu_Grade_E_G(grade_id, nullptr) : Get_Steel_Grade_E_G_By_Id(grade_id, nullptr);
    out->f_d = 0.1 * f_y;
    out->f_y = 0.1 * f_yd;
    out->E = 0.1 * E;
    out->limit_strain = method_data ? method_data[3] : kDefaultOptions.limit_strain;
    out->hardening = method_data ? method_data[4] : kDefaultOptions.hardening;
    out->option_value = 0.0;
    out->iteration = method_data ? method_data[5] : kDefaultOptions.iteration;
}

MaskSection* Get_DWQB_PLO_TSG_Querschnitt(const DWQBMaterialValues* material, const TSGResult* tsg, double s) {
    if (!material) return nullptr;
    MaskSection* mask = Get_DWQB_Material_Mask(material);
    if (!mask || !tsg) return mask;
    const double* v = material->v;
    const double f_y = v[DWQB_MATERIAL_F], E = v[DWQB_MATERIAL_E];
    const double eu = v[DWQB_MATERIAL_LIMIT] > 0 ? v[DWQB_MATERIAL_LIMIT] : 150.0;
    for (int i = 0; i < tsg->count; ++i) {
        const TSGLineForces& l = tsg->items[i];
        MaskGroup* group = Find_DWQB_Mask_Line_Part(mask, l.line_id);
        if (!group) {
            std::fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", l.line_id);
            continue;
        }
        // Von Mises: the normal stress left beside the shear utilisation h is sqrt(1 - h²) f_y
        // (the factor 10 turns kN/cm² into N/mm²).
        double h = s * l.U_tau;
        h = std::fmin(std::fmax(h, 0.0), 0.9999995);
        double law[14];
        if (!Make_Bilinear_Steel_Law(10 * E, std::sqrt(1 - h * h) * 10 * f_y, eu,
                                     10 * f_y * 1000 / eu * v[DWQB_MATERIAL_HARDENING], law) ||
            !Set_Mask_Stress_Strain_Line_Parameters(mask, group->line, law))
            return mask;
    }
    MaskCalcOptions options;
    Get_Mask_Calc_Options(mask, &options);
    if (v[DWQB_MATERIAL_STIFFNESS] > 0) {
        options.flags |= 0x1;
        options.factor = v[DWQB_MATERIAL_STIFFNESS];
    } else {
        options.flags &= ~0x1;
    }
    Set_Mask_Calc_Options(mask, &options);
    return mask;
}

int Eval_PLO_Load_Factor(const SectionInternalForces* forces, const DWQBMaterialValues* material,
                         const MaskStrainState* start, double s, int warping, const TSGResult* tsg, double,
                         MaskLimitStateResult* record, int mask_options, uint32_t* flags) {
    MaskSection* mask = Get_DWQB_PLO_TSG_Querschnitt(material, tsg, s);
    ++EvaluationCount;
    if (flags) *flags = 0;
    if (!mask || !forces || !record) return 0;
    const double target[4] = {forces->N, forces->M_y * 0.01, forces->M_z * 0.01, warping ? forces->M_w * 0.0001 : 0.0};
    if (target[0] * target[0] + target[1] * target[1] + target[2] * target[2] + target[3] * target[3] < 1e-12) {
        *record = MaskLimitStateResult{};
        for (int k = 0; k < 4; ++k) record->resultants.f[k] = target[k];
        record->load_factor = kNoLoadFactor;
        record->utilisation = 1.0;
        if (flags) *flags = PLO_FLAG_MASK_DONE | PLO_FLAG_NO_NORMAL_LOAD | PLO_FLAG_VALID;
        return 1;
    }
    if (!Iterate_Load_Factor(mask, target, start, record, mask_options)) return 0;
    if (flags) *flags |= PLO_FLAG_MASK_DONE | PLO_FLAG_VALID;
    return 1;
}

int Get_PLO_Evaluation_Count(void) {
    return EvaluationCount;
}

void Reset_PLO_Evaluation_Count(void) {
    EvaluationCount = 0;
}

int Check_PLO_Section(const SectionInternalForces* forces, const PLOMaterial* material, const SectionCheckHead* head,
                      SectionDimensionRecord* record, const char*, PLOResult* result, PLOLineList** lines) {
    const DWQBResults& r = Get_DWQB_Model()->results;
    PLOInput in{};
    in.options = Get_Section_Method_Word(head, record);
    in.alpha = r.alpha;
    in.y_S = r.y_s, in.z_S = r.z_s;
    in.y_M = r.y_M, in.z_M = r.z_M;
    const float* data = Get_Section_Method_Data(head, record);
    in.tolerance = data ? data[2] : kDefaultOptions.tolerance;
    in.L = 100.0;
    return Calc_PLO_Limit_State(forces, material, &in, result, lines);
}

int Calc_PLO_Limit_State(const SectionInternalForces* forces, const PLOMaterial* material, const PLOInput* input,
                         PLOResult* result, PLOLineList** lines) {
    // 1. The caller's old list is detached and reused for the output.
    PLOLineList* old = nullptr;
    if (lines) {
        old = *lines;
        *lines = nullptr;
    }
    if (!result || !forces || !material) {
        if (result) {
            *result = PLOResult{};
            result->U = -1.0;
        }
        Free_PLO_Line_List(old);
        return 0;
    }
    *result = PLOResult{};
    result->U = -1.0;

    // 2. Mask, line value table, saved settings.
    const DWQBMaterialValues mv = Material_Values(*material);
    MaskSection* mask = Get_DWQB_Material_Mask(&mv);
    DWQBLineValueTable* table = nullptr;
    TSGResult* tsg = nullptr;
    SavedSettings saved{mask, {}, Get_Mask_Integration_Flags(), {1, 1, 1, 1}, false};
    if (mask) Get_Mask_Calc_Options(mask, &saved.options);
    saved.scaled = Get_Mask_Result_Scales(saved.scales) != nullptr;
    auto finish = [&](int status) {
        saved.Restore();
        Free_DWQB_Line_Value_Table(table);
        Free_TSG_Result(tsg);
        Free_PLO_Line_List(old);
        return status;
    };
    if (!mask) return finish(0);
    if (!Fill_DWQB_Line_Value_Table(&table, 0)) return finish(0);
    Sort_DWQB_Line_Value_Table(table);
    result->flags |= PLO_FLAG_EVALUATED;

    // 3. Input.
    const DWQBResults& engine = Get_DWQB_Model()->results;
    PLOInput in{};
    if (input) {
        in = *input;
    } else {
        in.alpha = engine.alpha;
        in.y_S = engine.y_s, in.z_S = engine.z_s;
        in.y_M = engine.y_M, in.z_M = engine.z_M;
        in.tolerance = kDefaultOptions.tolerance;
        in.L = 100.0;
    }
    const double tol = std::fmax(in.tolerance, 1e-6);

    // 4. Warping: neglected where I_w <= L² I_T / 2.4e6 (closed sections) or when asked.
    const bool neglected =
        (in.options & PLO_OPTION_ST_VENANT) ||
        (!(in.options & PLO_OPTION_NO_WARPING_TEST) && engine.I_w <= engine.I_t * kWarpingFactor * in.L * in.L);
    MaskCalcOptions options = saved.options;
    int mask_options;
    if (neglected) {
        options.flags &= ~0x2000;
        Set_Mask_Integration_Flags(saved.integration & ~MaskIntegrateOwnStrains);
        const double scales[4] = {1, 1, 1, 0};
        Set_Mask_Result_Scales(scales);
        mask_options = 0;
    } else {
        options.flags |= 0x2000;
        Set_Mask_Integration_Flags(saved.integration | MaskIntegrateOwnStrains);
        mask_options = 4;
    }
    Set_Mask_Calc_Options(mask, &options);

    // 5. Forces in the section axes, moments about the origin with N at the centroid.
    SectionInternalForces f = *forces;
    if (in.alpha != 0.0) {
        const double c = std::cos(in.alpha), s = std::sin(in.alpha);
        f.V_y = c * forces->V_y - s * forces->V_z;
        f.V_z = c * forces->V_z + s * forces->V_y;
        f.M_y = c * forces->M_y - s * forces->M_z;
        f.M_z = s * forces->M_y + c * forces->M_z;
    }
    f.M_y += f.N * in.z_S;
    f.M_z -= f.N * in.y_S;

    // 6. Shear of the lines.
    if (!Calc_TSG_Line_Forces(&f, table, mv.v[DWQB_MATERIAL_F], &tsg, 0, 0)) return finish(0);
    const double U_max = tsg->U_tau_max;
    const double shear_limit = tol * 0.01;
    const double no_load = 100.0 / tol;

    // 7. Shear iteration.
    ShearIteration it{&f, &mv, tsg, neglected ? 0 : 1, mask_options, material->iteration, {}, {}, {}};
    Point accepted;
    double lambda = 0.0, s = 0.0;
    uint32_t decision = 0;
    bool without_iteration = false, done = false;
    if (in.options & PLO_OPTION_TRY_WITHOUT_SHEAR_ITERATION) {
        if (U_max >= shear_limit) {
            double lambda_tau = 1.0 / U_max;
            if (lambda_tau > 1) lambda_tau = (std::sqrt(lambda_tau) - 1) * 0.5 + 1;
            Point p;
            if (Evaluate_Point(&it, lambda_tau, nullptr, &p) && p.record.load_factor >= 1) {
                accepted = p;
                lambda = s = lambda_tau;
                if (p.flags & PLO_FLAG_NO_NORMAL_LOAD) lambda = 1.0 / U_max;
                without_iteration = done = true;
            }
        } else {
            Point p;
            if (Evaluate_Point(&it, 0.0, nullptr, &p)) {
                accepted = p;
                decision = PLO_FLAG_NO_SHEAR;
                lambda = no_load, s = 0.0;
                without_iteration = done = true;
            }
        }
    }
    if (!done) {
        Point start;
        if (!Evaluate_Point(&it, 0.0, nullptr, &start)) return finish(0);
        const double lambda_0 = start.record.load_factor;
        accepted = start;
        if ((start.flags & PLO_FLAG_NO_NORMAL_LOAD) || lambda_0 > no_load) {
            if (U_max >= shear_limit) {
                lambda = s = 1.0 / U_max;
                decision = PLO_FLAG_NO_NORMAL_LOAD;
            } else {
                decision = PLO_FLAG_NO_NORMAL_LOAD | PLO_FLAG_NO_SHEAR;
                lambda = no_load, s = 0.0;
            }
        } else if (U_max >= shear_limit) {
            if (!Shear_Fixed_Point(&it, start, U_max, tol, &accepted)) return finish(0);
            lambda = s = accepted.lambda;
        } else {
            decision = PLO_FLAG_NO_SHEAR;
            lambda = no_load, s = 0.0;
        }
    }

    // 8. Final state on the mask rebuilt with s.
    if (!Get_DWQB_PLO_TSG_Querschnitt(&mv, tsg, s)) return finish(0);
    *result = PLOResult{};
    result->flags = accepted.flags | decision | PLO_FLAG_EVALUATED | (neglected ? PLO_FLAG_NO_WARPING : 0u);
    result->lambda_tau = lambda;
    result->lambda_sigma = accepted.record.load_factor;
    result->lambda_pl = std::fmin(result->lambda_tau, result->lambda_sigma);
    result->U = result->lambda_pl > 0 ? 1.0 / result->lambda_pl : kNoLoadFactor;

    // 9. Without the shear iteration: the two utilisations combined by von Mises.
    if (without_iteration) {
        result->flags |= PLO_FLAG_NO_SHEAR_ITERATION;
        const double l_tau = result->lambda_tau, l_sigma = result->lambda_sigma;
        if (l_tau <= 0) {
            result->U = l_sigma <= 0 ? kNoLoadFactor : std::fmax(1.0 / l_sigma, kNoLoadFactor);
        } else {
            const double u_tau = 1.0 / l_tau;
            if (l_sigma <= 0) {
                result->U = std::fmax(u_tau, kNoLoadFactor);
            } else {
                double u_sigma = 1.0 / l_sigma;
                if (u_tau < 1 && u_sigma < 1) u_sigma = std::sqrt(u_tau * u_tau + (1 - u_tau * u_tau) * u_sigma * u_sigma);
                result->U = std::fmax(u_tau, u_sigma);
            }
        }
    }

    // 10. The limit strain plane, its neutral axis and its resultants.
    if (!(result->flags & PLO_FLAG_NO_NORMAL_LOAD)) {
        const MaskStrainState& state = accepted.record.state;
        Strain_Components(state, result->strain);
        double axis[3] = {0, 0, 0};
        Calc_Mask_Neutral_Axis(mask, &state, axis);
        result->phi = axis[0];
        result->y_0 = 100 * axis[1], result->z_0 = 100 * axis[2];
        double R[4];
        for (int k = 0; k < 4; ++k) R[k] = accepted.record.resultants.f[k];
        if (neglected) {
            // The bimoment that the state really carries: the own strains counted, no scaling.
            MaskCalcOptions full = options;
            full.flags |= 0x2000;
            Set_Mask_Calc_Options(mask, &full);
            Set_Mask_Integration_Flags(saved.integration | MaskIntegrateOwnStrains);
            Set_Mask_Result_Scales(nullptr);
            Calc_Mask_Stress_Resultants(mask, &state, 1.0, R);
        }
        result->N_lim = R[0];
        result->B_lim = 10000 * R[3];
        double My = 100 * R[1] - in.z_S * R[0], Mz = 100 * R[2] + in.y_S * R[0];
        if (in.alpha != 0.0) {
            const double c = std::cos(in.alpha), sn = std::sin(in.alpha);
            const double y = My * c + Mz * sn, z = Mz * c - My * sn;
            My = y, Mz = z;
        }
        result->M_y_lim = My, result->M_z_lim = Mz;
    }

    // 11. The shear forces at the limit.
    if (!(result->flags & PLO_FLAG_NO_SHEAR)) {
        result->V_y = forces->V_y * lambda;
        result->V_z = forces->V_z * lambda;
        result->M_xp = forces->M_xp * lambda;
        result->M_xs = forces->M_xs * lambda;
    }

    // 12. The lines of the limit state.
    if (lines) {
        PLOLineList* list = Grow_Line_List(old, tsg->count);
        if (!list) return finish(0);
        old = nullptr;
        list->count = tsg->count;
        for (int i = 0; i < tsg->count; ++i) {
            const DWQBLineValueEntry* e = Get_TSG_Line(table, i, 0, nullptr, nullptr);
            list->items[i] = PLOLineResult{e ? e->line_id : 0, e ? e->type : 0, tsg->items[i], e ? e->A : 0.0};
        }
        *lines = list;
    }
    return finish(1);
}

void Free_PLO_Line_List(PLOLineList* list) {
    Free_Line_List(list);
}

PLOLineResult* Find_PLO_Line_Result(const PLOLineList* list, int line_id) {
    return Find_Line_List_Item(list, line_id);
}

int Match_Item_Index(const PLOLineResult* item, int key) {
    return item && item->line_id == key;
}

int Match_Item_Line(const PLOLineResult* item, int key) {
    return item && item->forces.line_id == key;
}
