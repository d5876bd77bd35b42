// Timing of the thin-walled section analysis (reset, model build and Calc_DWQB_Model) for
// representative sections in the outline analysis and the classic analysis along the centre
// lines; of the plastic moduli of the same sections from their outline masks; and of the
// limit state of a reinforced-concrete rectangle.  Lengths in cm (thin-walled) and m (mask).
#include "section_engine/section_engine.h"
#include "general_section/general_section.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Keeps a result alive.  Passed as a const reference: GCC 12 with the library's "+m,r"
// constraint for a non-const double may hand back a clobbered value.
inline void Keep(const double& value) { benchmark::DoNotOptimize(value); }

struct Node {
    int id;
    double y, z;
};

struct Line {
    int id, a, e;
    double t;
    double sagitta = 0.0;
    double radius[4] = {0, 0, 0, 0};
};

struct Section {
    std::vector<Node> nodes;
    std::vector<Line> lines;
};

// HEB 300: b = h = 30, tf = 1.9, tw = 1.1, r = 2.7.
Section RolledI() {
    const double b = 30, hm = 30 - 1.9, tf = 1.9, tw = 1.1, r = 2.7;
    return {{{1, -b / 2, hm / 2}, {2, 0, hm / 2}, {3, b / 2, hm / 2}, {4, -b / 2, -hm / 2}, {5, 0, -hm / 2}, {6, b / 2, -hm / 2}},
            {{1, 1, 2, tf, 0, {0, 0, 0, r}}, {2, 2, 3, tf, 0, {0, r, 0, 0}}, {3, 4, 5, tf, 0, {0, 0, r, 0}},
             {4, 5, 6, tf, 0, {r, 0, 0, 0}}, {5, 5, 2, tw, 0, {r, r, r, r}}}};
}

// Welded box girder 80 x 160 with overhanging flanges (t = 2.5, width 100) and webs t = 1.2,
// each web with two flat longitudinal stiffeners 12 x 1.2 inside at a third and two thirds of
// its height.
Section BoxGirder() {
    const double b = 80, h = 160, tf = 2.5, tw = 1.2, ts = 1.2, ls = 12, over = 10;
    Section s;
    s.nodes = {{1, -b / 2 - over, h / 2}, {2, -b / 2, h / 2}, {3, b / 2, h / 2}, {4, b / 2 + over, h / 2},
               {5, -b / 2 - over, -h / 2}, {6, -b / 2, -h / 2}, {7, b / 2, -h / 2}, {8, b / 2 + over, -h / 2}};
    s.lines = {{1, 1, 2, tf}, {2, 2, 3, tf}, {3, 3, 4, tf}, {4, 5, 6, tf}, {5, 6, 7, tf}, {6, 7, 8, tf}};
    int node = 9, line = 7;
    for (double y : {-b / 2, b / 2}) {
        const int top = y < 0 ? 2 : 3, bottom = y < 0 ? 6 : 7;
        const double inward = y < 0 ? ls : -ls;
        int below = bottom;
        for (int k = 1; k <= 2; ++k) {
            const double z = -h / 2 + h * k / 3;
            s.nodes.push_back({node, y, z});
            s.nodes.push_back({node + 1, y + inward, z});
            s.lines.push_back({line++, below, node, tw});
            s.lines.push_back({line++, node, node + 1, ts});
            below = node;
            node += 2;
        }
        s.lines.push_back({line++, below, top, tw});
    }
    return s;
}

// Channel UPN 300-like: b = 10, h = 28.4 between flange centre lines, tf = 1.6, tw = 1.0.
Section Channel() {
    const double b = 10, h = 28.4, tf = 1.6, tw = 1.0;
    return {{{1, b, h / 2}, {2, 0, h / 2}, {3, 0, -h / 2}, {4, b, -h / 2}}, {{1, 1, 2, tf}, {2, 2, 3, tw}, {3, 3, 4, tf}}};
}

// Circular tube of centre-line radius 15 and wall 0.8, from eight arcs.
Section Tube() {
    const double R = 15, t = 0.8, half = 3.141592653589793 / 8;
    Section s;
    for (int i = 0; i < 8; ++i) s.nodes.push_back({i + 1, R * std::cos(2 * half * i), R * std::sin(2 * half * i)});
    for (int i = 0; i < 8; ++i) s.lines.push_back({i + 1, i + 1, (i + 1) % 8 + 1, t, -R * (1 - std::cos(half))});
    return s;
}

void Analyse(benchmark::State& state, Section (*make)(), int outline) {
    const Section s = make();
    DWQBModel* m = Get_DWQB_Model();
    for (auto _ : state) {
        Reset_DWQB_Model();
        m->DWQBOutlineMode = outline;
        for (const Node& n : s.nodes) Add_DWQB_Node(n.id, n.y, n.z);
        for (const Line& l : s.lines) {
            const double v[9] = {l.t, l.t, l.sagitta, 0, 0, l.radius[0], l.radius[1], l.radius[2], l.radius[3]};
            Add_DWQB_Line(l.id, 0, l.a, l.e, v);
        }
        const int status = Calc_DWQB_Model();
        if (status != DWQB_STATUS_OK) {
            state.SkipWithError("analysis failed");
            break;
        }
        Keep(m->results.I_w);
    }
    state.counters["lines"] = static_cast<double>(s.lines.size());
}

void Build_And_Analyse(const Section& s) {
    Reset_DWQB_Model();
    Get_DWQB_Model()->DWQBOutlineMode = 1;
    for (const Node& n : s.nodes) Add_DWQB_Node(n.id, n.y, n.z);
    for (const Line& l : s.lines) {
        const double v[9] = {l.t, l.t, l.sagitta, 0, 0, l.radius[0], l.radius[1], l.radius[2], l.radius[3]};
        Add_DWQB_Line(l.id, 0, l.a, l.e, v);
    }
    Calc_DWQB_Model();
}

// Plastic moduli of an analysed section: the outline mask and eight limit states (four
// bending directions, neutral axis parallel and free).  The mask is built anew every time.
void PlasticModuli(benchmark::State& state, Section (*make)()) {
    Build_And_Analyse(make());
    DWQBPlasticModuli pm{};
    for (auto _ : state) {
        Free_DWQB_Masks();
        if (!Calc_DWQB_Plastic_Moduli(&pm)) {
            state.SkipWithError("plastic moduli failed");
            break;
        }
        Keep(pm.blocks[0].W_pl);
    }
    state.counters["W_pl_y"] = pm.blocks[0].W_pl;
    state.counters["W_pl_z"] = pm.blocks[1].W_pl;
    state.counters["W_pl_y_line"] = Get_DWQB_Model()->results.W_pl_y;
    state.counters["W_pl_z_line"] = Get_DWQB_Model()->results.W_pl_z;
}

// Limit state of a B25 rectangle 0.3 x 0.5 m with four bars of 5 cm^2 BSt 500 SA 0.05 m inside
// the corners under N = -500 kN, M_y = -150 kNm, M_z = 30 kNm.
void ConcreteLimitState(benchmark::State& state) {
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    const double by[4] = {-0.1, 0.1, 0.1, -0.1}, bz[4] = {-0.2, -0.2, 0.2, 0.2};
    const double ba[4] = {5e-4, 5e-4, 5e-4, 5e-4};
    MaskSection* section = Build_Mask_Polygon_Section(1, 4, y, z, 4, by, bz, ba, "B25", "BSt 500 SA");
    const MaskSectionForces F{{-500.0, -150.0, 30.0, 0.0}};
    MaskLimitStateResult r{};
    for (auto _ : state) {
        r = MaskLimitStateResult{};
        if (!Iterate_Mask_Limit_Strain_State(section, &F, 1.0, nullptr, &r, 0)) {
            state.SkipWithError("limit state failed");
            break;
        }
        Keep(r.load_factor);
    }
    state.counters["lambda"] = r.load_factor;
    state.counters["iterations"] = r.iterations;
    Free_Mask_Section(section);
}

}  // namespace

BENCHMARK_CAPTURE(PlasticModuli, rolled_I, RolledI);
BENCHMARK_CAPTURE(PlasticModuli, box_girder, BoxGirder);
BENCHMARK_CAPTURE(PlasticModuli, channel, Channel);
BENCHMARK_CAPTURE(PlasticModuli, tube, Tube);
BENCHMARK(ConcreteLimitState);

BENCHMARK_CAPTURE(Analyse, rolled_I_outline, RolledI, 1);
BENCHMARK_CAPTURE(Analyse, rolled_I_classic, RolledI, 0);
BENCHMARK_CAPTURE(Analyse, box_girder_outline, BoxGirder, 1);
BENCHMARK_CAPTURE(Analyse, box_girder_classic, BoxGirder, 0);
BENCHMARK_CAPTURE(Analyse, channel_outline, Channel, 1);
BENCHMARK_CAPTURE(Analyse, channel_classic, Channel, 0);
BENCHMARK_CAPTURE(Analyse, tube_outline, Tube, 1);
BENCHMARK_CAPTURE(Analyse, tube_classic, Tube, 0);
