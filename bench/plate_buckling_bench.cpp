// Timing of the plate-buckling check per load combination on a worked girder (welded I 1550,
// web 1500 × 12, flanges 400 × 25, S355, a = 2500; N = -600 kN, M_y = 2800 kNm, V_z = 900 kN),
// without and with two flat web stiffeners 120 × 12, by the effective-area method and by the
// reduced-stress method, side by side with two yardsticks in the same run: the effective-area
// method alone on a filled working record (what the per-combination entry adds is the filling),
// and one solve of the eigenvalue tool for the unstiffened web under the same stresses (cache
// emptied each time), the cost of a check with coefficient source 1.
//
// The reduced-stress run also times coefficient source 1 (the eigenvalue tool), with the cache
// emptied before each combination.
#include "plate_buckling/plate_buckling.h"
#include "base/base.h"
#include "variant_records/variant_records.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

ProfileRecord Welded(int type, double h, double t_w, double b_f, double t_f) {
    ProfileRecord p;
    Reset_Profile_Record(&p);
    p.type = type;
    p.h = h;
    p.t_w = t_w;
    p.b_fo = p.b_fu = b_f;
    p.t_fo = p.t_fu = t_f;
    Set_Material_Defaults(&p.material);
    p.material.grade = 2;  // S355
    Check_Profile_Record(&p, nullptr, 0, "");
    return p;
}

// The position of the worked girder; stiffened: two flat stiffeners at 325 and 625 from the top.
std::unique_ptr<PositionRecord> Make_Position(int method, bool stiffened, int source) {
    auto pos = std::make_unique<PositionRecord>();
    std::memset(static_cast<void*>(pos.get()), 0, sizeof(PositionRecord));
    PositionRecord& p = *pos;
    Init_Plate_Buckling_Parameters(&p.plate_buckling);
    p.plate_buckling.method = method;
    p.plate_buckling.support_stiffener = 1;
    p.plate_buckling.coefficient_source = source;
    p.partial_factors.gamma_M0 = 1.0;
    p.partial_factors.gamma_M1 = 1.1;
    p.girder_profile = Welded(PROFILE_I, 1550, 12, 400, 25);
    for (StiffenerGroup& g : p.stiffener_groups) Reset_Profile_Record(&g.profile);
    Reset_Profile_Record(&p.transverse_profile);
    p.transverse_spacing = 2500;
    if (stiffened) {
        p.longitudinal_stiffeners = 1;
        StiffenerGroup& g = p.stiffener_groups[0];
        g.count = 2;
        g.first_distance = 325;
        g.spacing = 300;
        g.profile = Welded(PROFILE_FLAT_BAR, 120, 12, 0, 0);
    }
    return pos;
}

LoadRow Worked_Row() {
    LoadRow row = {};
    row.N = -600e3;
    row.My = 2800e6;
    row.Vz = 900e3;
    return row;
}

void Run_Load_Case(benchmark::State& state, int method, int source) {
    Set_Batch_Refresh_Flag(1);
    auto pos = Make_Position(method, state.range(0) != 0, source);
    const LoadRow row = Worked_Row();
    CheckResultRow result = {};
    for (auto _ : state) {
        if (source == 1) Reset_Eigenvalue_Cache();
        std::memset(&result, 0, sizeof result);
        Clear_Plate_Buckling_Max_Utilisation(&pos->plate_buckling);
        benchmark::DoNotOptimize(Check_Plate_Buckling_Load_Case(pos.get(), &row, &result, 0, nullptr, 0, 0, 0));
    }
    state.counters["U"] = result.u_total;
}

void BM_LoadCase_EffectiveArea(benchmark::State& state) { Run_Load_Case(state, 1, 0); }
void BM_LoadCase_ReducedStress(benchmark::State& state) { Run_Load_Case(state, 2, 0); }
void BM_LoadCase_ReducedStress_Tool(benchmark::State& state) { Run_Load_Case(state, 2, 1); }

// Yardstick: the effective-area method alone on a working record filled once.
void BM_Yardstick_EffectiveAreaAlone(benchmark::State& state) {
    Set_Batch_Refresh_Flag(1);
    auto calc = std::make_unique<PlateBucklingCalcRecord>();
    for (auto _ : state) {
        state.PauseTiming();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        calc->girder = Welded(PROFILE_I, 1550, 12, 400, 25);
        calc->panel_length = 2500;
        calc->support_stiffener = 1;
        calc->gamma_M0 = 1.0;
        calc->gamma_M1 = 1.1;
        calc->max_iterations = 10;
        calc->stability_check = 1;
        calc->N_Ed = 600e3;
        calc->M_y_Ed = -2800e6;
        calc->V_z_Ed = 900e3;
        state.ResumeTiming();
        benchmark::DoNotOptimize(Check_Plate_Buckling_Effective_Area(calc.get(), nullptr, 0, 0, 0, 0));
    }
    state.counters["U"] = calc->utilisation;
}

// Yardstick: one eigenvalue solve of the unstiffened web 1500 × 12 × 2500 under the web's edge
// stresses 155.75 / -124.17 N/mm² and τ = 50 N/mm².
void BM_Yardstick_EigenvalueSolve(benchmark::State& state) {
    Set_Batch_Refresh_Flag(1);
    PlateRecord web;
    Reset_Plate_Record(&web);
    web.thickness = 12;
    web.width = 1500;
    web.length = 2500;
    web.material.f_y = 355;
    web.material.E = 210000;
    web.material.nu = 0.3;
    web.material.G = 80769;
    double alpha = 0.0;
    for (auto _ : state) {
        Reset_Eigenvalue_Cache();
        alpha = Calc_Alpha_Cr_With_Eigenvalue_Tool(&web, -124.17, 155.75, 50.0, 0.0, 0, 0.0, 0.0, nullptr, 0, nullptr);
        benchmark::DoNotOptimize(alpha);
    }
    state.counters["alpha_cr"] = alpha;
}

BENCHMARK(BM_LoadCase_EffectiveArea)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCase_ReducedStress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCase_ReducedStress_Tool)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Yardstick_EffectiveAreaAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Yardstick_EigenvalueSolve)->Unit(benchmark::kMillisecond);

}  // namespace
