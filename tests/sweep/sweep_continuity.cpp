// Continuity: one input of a position swept in small steps across the limits of the clauses it
// passes (ψ of the web across -1, c/t across the class limits, λ_w across 0.83/η, the distance
// a_R of a wheel pair across l_y and h_w, a wheel's distance c to the girder end).  A utilisation
// that jumps between two neighbouring steps is a fault unless the clause itself makes the jump;
// such an intended jump is known by the text that the clause's switch adds to the print list,
// listed below with the clause (and in docs/sweep.md).
//
// A refused point is dropped alone (counted in the coverage).  A step of a utilisation larger
// than 1 % of its largest value in the sweep (and 0.001) that departs from the change its
// neighbours' mean slope predicts by more than twice that change is halved six times towards its
// larger part; a change that keeps a quarter of its size in 1/64 of the step (and 0.5 % of the
// largest value) is a jump.  A smooth curve or a kink shrinks with the step; a jump does not.
// The sweep calculates at the position's detail level; the two sides of a jump again at level 2,
// whose lists name every switch (and are written out with a reported jump).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "base/base.h"
#include "sweep/sweep.h"

namespace {

constexpr int kSteps = 24;                 // 25 positions per sweep, more where a step is halved
constexpr double kPlaceholder = -0.001;    // a utilisation below marks a check not carried out

// A switch of a clause that makes a utilisation jump, known by a text that stands in the print
// list on one side of the limit and not on the other (counted: a second sub-panel turning
// class 4 counts too).
struct IntendedJump {
    const char* clause;
    const char* marker;  // plain ASCII, the same in code page 850
    const char* value;   // the utilisation it concerns (the end of its name); nullptr: any
    // 1: the jump is the clause's only where the list with more markers has the higher
    // utilisation (the side of the switch that the clause makes the safer one); -1 only where it
    // has the lower; 0 either way (where the comment shows the clauses going both ways).
    int direction = 0;
    // A text that both lists must hold for the row to apply (the method it belongs to); nullptr: any.
    const char* context = nullptr;
};

const IntendedJump kIntended[] = {
    // A class-3 plate element is fully effective; a class-4 one is reduced by ρ, which at the
    // class-3 limit is below 1 (ψ = 1: λ_p = 42/(28.4·2) = 0.739, ρ = 0.950).
    {"EN 1993-1-1 Tab. 5.2 / EN 1993-1-5 4.4(1)", "Querschnittsklasse 4", nullptr},
    // Two loads closer than l_y are checked together on their centre distance; farther apart
    // each alone.
    {"EN 1993-1-5 6.3(2)", "die Lasten wirken einzeln", nullptr},
    {"EN 1993-1-5 6.3(2) (Quersteife zwischen den Lasten)", "je Beulfeld eine Last", nullptr},
    // 160: two loads farther apart than the panel length a have a transverse stiffener between
    // them; each panel carries one.
    {"EN 1993-1-5 6.3(2) (a_R > a)", "Doppellast wird nicht untersucht", nullptr},
    // k_τ of a web with one or two longitudinal stiffeners: (A.5) for a/h_w >= 3, the formula of
    // A.3(3) below, which does not meet it there (13.49 against 10.56 for I_sl/(t³ h_w) = 16.2).
    {"EN 1993-1-5 A.3(3)", "= 4.1 + (6.3+0.18", nullptr},
    // The interaction of shear with bending is verified only where η3 > 0.5; below, its
    // utilisation is reported as 0 (the total is continuous: at η3 = 0.5 the interaction gives
    // η̄1 = M_Ed/M_pl,Rd <= η1).
    {"EN 1993-1-5 7.1(1)", "Nachweis nicht erforderlich", "u_pvi", -1},
    // A longitudinal stiffener that leaves the compression zone is no longer a column: while it
    // is compressed, however little, its column's critical stress is extrapolated to the edge
    // (σ_cr,c = σ_cr,sl·b_c/b_sl,1, which grows without bound as the stiffener nears the zero
    // line), ξ = σ_cr,p/σ_cr,c − 1 is then held at 0 and the reduced-stress method takes χ_c of
    // λ̄_p (column-like); in tension the panel is plate-like.  Leaving the compression zone
    // mostly lowers the utilisation; it may raise it too: in tension the stiffener is left out of
    // σ_cr,p, which is then the unstiffened panel's (A.2.1 counts a stiffener in the compression
    // zone only), below the extrapolated one (a web 1820 × 14 under ψ = -0.19 with the stiffener
    // at the zero line: k_σ = 9.38, σ_cr,p = 105 N/mm², ρ = 0.50 in tension, against
    // σ_cr,p → ∞ while compressed, ρ = 1 and χ_c = 0.815: 1.378 against 0.839, the sub-panel
    // below the stiffener then governing at 1.287).  Both ways are the clauses'.
    {"EN 1993-1-5 4.5.3(3) / 4.5.4(1), A.2.1", "cr,c,sl", nullptr},
    // The second of two longitudinal stiffeners leaving the compression zone (reduced-stress
    // method): while it is compressed, however little, A.2.1(4) takes the least σ_cr,p of each
    // stiffener with the other as a rigid support and of both lumped, the lumped strut with the sum
    // of both areas and second moments at the resultant of their forces (which nears the first
    // stiffener as the second's stress vanishes, but keeps the second's A and I); in tension the
    // second is left out and the first is the one stiffener of A.2.2 with b_1 + b_2 = b.  Here the
    // lumped strut is the stiffer one (a web 2348 × 16, a = 2020, flats at 691 and 1139 mm: lumped
    // σ_cr,p = 215.9 N/mm² (A_sl 144.4 cm², I_sl 206.9 cm⁴ over 691.3 | 1656.7 mm), the first alone
    // over 691 | 1657 mm 194.7 N/mm²: 0.611 against 0.732).  Only that direction is the clause's:
    // the list that still lumps both ("beide Steifen", printed at level 2) has the lower utilisation.
    {"EN 1993-1-5 A.2.1(4) / A.2.2 (second stiffener in tension)", "beide Steifen mit b", nullptr, -1,
     "Methode der reduzierten Spannungen"},
    // Patch loading of a longitudinally stiffened web: k_F with the stiffener (6.6) and the German
    // annex's F_cr,1/F_cr,2 with its χ_F curve hold for b_1/h_w <= 0.3 only; beyond, the web is
    // taken unstiffened with χ_F = 0.5/λ_F (6.3), lower than the annex's curve.  Only the rise on
    // leaving that range is the clauses'; a fall is reported.
    {"EN 1993-1-5 6.4(3) / NA", "Steifen werden nicht ber", nullptr, 1},
    // The reduced-stress method takes σ_cr,z of the same k_F (10(5)) but no χ_F: within the range
    // the annex's F_cr = F_cr,1·F_cr,2/(F_cr,1 + F_cr,2) holds, which the loaded sub-panel's
    // F_cr,2 (k_F,2 of b_1) can hold below the unstiffened web's k_F = 6 + 2(h_w/a)² taken
    // beyond it (k_F 3.66 against 6.93 for b_1 = 682 mm, h_w = 2266 mm, a = 3322 mm): the
    // utilisation may fall as well as rise on leaving the range.
    {"EN 1993-1-5 6.4(3) / NA, 10(5)", "Steifen werden nicht ber", nullptr, 0,
     "Methode der reduzierten Spannungen"},
    // Shear buckling of a web or sub-panel is verified only beyond h_w/t = 72ε/η (31ε√k_τ/η when
    // stiffened); at that limit the closed k_τ of rigid edges gives λ̄_w = 0.83/η and χ_w = η,
    // but where τ_cr = α_cr τ_Ed comes from the eigenvalue tool, α_cr is that of the panel's whole
    // stress field (its direct and transverse stresses with the shear; the whole panel's with its
    // stiffeners' own stiffness), λ̄_w of the sub-panel lies higher (0.878 against 0.684 for
    // h_wi/t = 60 in S235) and χ_w below η.  Only the rise on entering the verification is the
    // clause's; a fall is reported.
    {"EN 1993-1-5 5.1(2)", "genauer Nachweis", nullptr, 1},
    // 163, an underslung crane's wheel on the bottom flange: a neighbouring wheel closer than
    // 1.5 b_fu superposes its local bending stresses, taken as twice those of one wheel; farther
    // apart each wheel alone.
    {"EN 1993-6 6.7 (Radabstand < 1.5 b)", "Spannungen werden überlagert"_cp, nullptr, 1},
    // 163, a load on the top flange: a second load closer than the spread length of the local
    // stress (s_w at the web's root, l_eff at its top edge) adds its load where the two uniform
    // spreads of EN 1993-6 5.7.1 overlap, σ_oz = (F_1 + F_2)/(t_w l); farther apart each load
    // alone (the same as the underslung crane's 1.5 b_fu below).  The check of σ_oz rises on
    // entering the overlap; the equivalent stress σ_v² = σ_x² + σ_oz² - σ_x σ_oz + 3τ² may fall,
    // where σ_x and σ_oz have the same sign (σ_oz -24.1 against -12.1 N/mm²: σ_v 61.5 against 63.4):
    // both ways are the model's.
    {"EN 1993-6 5.7.1 (a_R < s_w, l_eff)", "zweite Last im Abstand a", nullptr},
    // 163, the welds of a rail on the top flange: a second wheel closer than the rail's spread
    // length s_s loads the same weld length, the welds there carry both wheels (the same uniform
    // spreads of 5.7.1); farther apart each wheel alone: the weld's utilisation halves.  Only the
    // rise on entering the overlap is the model's.
    {"EN 1993-6 5.7.1 (a_R < s_s, rail welds)", "zweites Rad im Abstand a", nullptr, 1},
    // The M-V interaction of a web entirely in compression takes η̄1 = η1 of 4.6 with
    // M_f,Rd = 0 (7.1(4), (5)); with a tensile part η̄1 = M_Ed/M_pl,Rd and M_f,Rd of 5.4(2): the
    // interaction jumps where the web's edge stress crosses zero (0.229 against 0.556 for
    // η3 = 0.569, M_Ed/M_pl,Rd = 0.213, η1 = 0.537).  Known by the heading of the partial case's
    // detailed lines.
    {"EN 1993-1-5 7.1(4), (5)", "Ausnutzung aus Plattenbeulen:", nullptr},
    // The interaction of a transverse load with bending, η2 + 0.8 η1 <= 1.4, is verified for a load
    // on the compression flange only (7.2(1)); a load on the tension flange is checked alone.
    // Where the loaded flange's stress changes sign as the girder changes (N with M_y, the stress
    // there near 0), the interaction enters or leaves (η1 0.053, η2 0.047: (0.047 + 0.8·0.053)/1.4
    // = 0.063 against 0.053).  Only the fall on the tension flange's side is the clause's.
    {"EN 1993-1-5 7.2(1)", "Querlast wirkt auf den Zugflansch", nullptr, -1},
    // The M-V criterion holds for η̄1 >= M_f,Rd/M_pl,Rd only (7.1(1)); below, the flanges carry
    // M_Ed.  At the limit it is 1 - (1 - η̄1)(1 - (2η3 - 1)²), which lies above η3 where the
    // shear alone fails (η3 = 1.356, η̄1 = 0.328: 2.299, then 1.667 of the next check).
    {"EN 1993-1-5 7.1(1) (eta1 < eta1,lim)", "da Ausnutzung aus Plattenbeulen", nullptr},
    // 163, the flange bent as a cantilever by a load that is no crane wheel: below U = 0.1 the
    // simplified check is not relevant ("Nachweis nicht relevant") and counts 0; only that fall is
    // the model's.
    {"163 flange cantilever (U < 0.1)", "Nachweis nicht relevant", nullptr, -1},
    // The eigenvalue tool's series cut short at its bounds (red "Fehlertoleranz nicht
    // eingehalten"): the value handed on lies below the last by the geometric tail of the last two
    // changes, or is half the last where they do not shrink; the series' sizes are whole numbers
    // that follow the panel's shape, so the pattern of its changes, and with it the rule, can turn
    // between two neighbouring points (α_cr 6.584 = 13.168/2 after changes 0.111, 0.111, then
    // 13.021 = 13.174 − 0.153).  Only the rise of the utilisation where the tail or the floor is
    // taken is the tool's.
    {"eigenvalue tool, series cut short (tail)", "der extrapolierten Rest", nullptr, 1},
    {"eigenvalue tool, series cut short (floor)", "halber letzter Wert", nullptr, 1},
};

std::string Number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// The clause whose switch lies between the two lists for the utilisation of that name (u_a and
// u_b on either side), or nullptr.
const char* Intended_Between(const std::string& a, const std::string& b, const std::string& name, double u_a,
                             double u_b) {
    for (const IntendedJump& j : kIntended) {
        const std::string value = j.value != nullptr ? j.value : "";
        if (name.size() < value.size() || name.compare(name.size() - value.size(), value.size(), value) != 0) continue;
        if (j.context != nullptr && (Sweep_Count(a, j.context) == 0 || Sweep_Count(b, j.context) == 0)) continue;
        const int n_a = Sweep_Count(a, j.marker), n_b = Sweep_Count(b, j.marker);
        if (n_a == n_b) continue;
        const double marked = n_a > n_b ? u_a : u_b, unmarked = n_a > n_b ? u_b : u_a;
        if (j.direction > 0 && marked < unmarked) continue;
        if (j.direction < 0 && marked > unmarked) continue;
        return j.clause;
    }
    return nullptr;
}

// One input of a position and how it is swept: x runs from 0 to 1.
struct ContinuityInput {
    const char* name;
    bool (*applies)(const PositionRecord*);
    void (*set)(PositionRecord*, double x);
};

bool Welded_I_160(const PositionRecord* r) {
    const ProfileRecord& p = r->girder_profile;
    return r->plate_buckling_variant && !r->crane_runway && !r->single_panel && p.source == PROFILE_PARAMETRIC &&
           p.type == PROFILE_I;
}

double Yield(const PositionRecord* r) {
    const double f_y = r->girder_profile.material.f_y_1;
    return f_y > 0 ? f_y : 235.0;
}

// One combination of the record: N, V_z, M_y (N, N·mm).
void One_Row(PositionRecord* r, double N, double V, double M) {
    if (r->force_count < 1 || r->force_rows == nullptr) return;
    r->force_count = 1;
    LoadRow& row = r->force_rows[0];
    row = LoadRow{};
    std::snprintf(row.name, sizeof row.name, "LK 1");
    row.N = std::round(N), row.Vz = std::round(V), row.My = std::round(M);
}

// 160, ψ of the web across -1: M_y at 0.3 of the elastic moment, N from compression to tension
// (0.15 of the squash load), no wheel.
void Set_Psi(PositionRecord* r, double x) {
    const ProfileRecord& p = r->girder_profile;
    const double A = p.b_fo * p.t_fo + p.b_fu * p.t_fu + p.h * p.t_w;
    const double W = (p.b_fo * p.t_fo + p.b_fu * p.t_fu) / 2 * p.h + p.t_w * p.h * p.h / 6;
    One_Row(r, (2.0 * x - 1.0) * 0.15 * A * Yield(r), 0.0, 0.3 * W * Yield(r));
    r->plate_buckling.transverse_load = 0;
}

// 160, c/t of the web and its sub-panels across the class limits and λ_w across 0.83/η: the
// girder 0.85 to 1.15 times as high under the same loads.
void Set_Height(PositionRecord* r, double x) { r->girder_profile.h = std::round(r->girder_profile.h * (0.85 + 0.3 * x) * 10) / 10; }

// 160, the plate slendernesses λ̄_p across their limits (ρ = 1 up to 0.5 + √(0.085 - 0.055ψ),
// EN 1993-1-5 4.4(2); χ_w = η up to 0.83/η, Table 5.1; h_w/t_w across 72ε/η, 5.1(2)): the web
// 0.6 to 1.5 times as thick, or the yield strength of girder and stiffeners 0.6 to 1.3 times
// the grade's (the user's strengths, at most 460 N/mm², where η of the annex changes).
void Set_Web_Thickness(PositionRecord* r, double x) {
    // to a thousandth of a millimetre: a tenth is 1 % of a 10 mm web, as large as a halved step
    r->girder_profile.t_w = std::round(r->girder_profile.t_w * (0.6 + 0.9 * x) * 1000) / 1000;
}

void Scale_Strength(MaterialRecord* m, double k) {
    if (m->f_y_1 <= 0) return;
    m->user_values = 1;
    for (double* f_y : {&m->f_y_1, &m->f_y_2, &m->f_y_3}) *f_y = std::min(std::round(*f_y * k * 10) / 10, 460.0);
    for (double* f_u : {&m->f_u_1, &m->f_u_2, &m->f_u_3}) *f_u = std::max(*f_u, 510.0);
}

void Set_Yield(PositionRecord* r, double x) {
    const double k = 0.6 + 0.7 * x;
    Scale_Strength(&r->girder_profile.material, k);
    for (StiffenerGroup& g : r->stiffener_groups) Scale_Strength(&g.profile.material, k);
    Scale_Strength(&r->transverse_profile.material, k);
}

bool Wheel_160(const PositionRecord* r) { return Welded_I_160(r) && r->plate_buckling.transverse_load && r->F_z_Ed > 0; }

// 160 and 163, a wheel pair's distance a_R across l_y and h_w: 0.1 to 3 girder heights.
void Set_Pair_Distance(PositionRecord* r, double x) { r->a_R = std::round((0.1 + 2.9 * x) * r->girder_profile.h); }

bool Load_Introduction(const PositionRecord* r) { return r->load_introduction_variant != 0; }

// 163, the wheel at the girder end at c = 0 to 1.5 girder heights from it.
void Set_End_Distance(PositionRecord* r, double x) {
    r->load_introduction.check_location = 2;
    r->load_introduction.end_distance = std::round(1.5 * x * r->girder_profile.h);
}

const ContinuityInput kInputs[] = {
    {"psi", Welded_I_160, Set_Psi},
    {"height", Welded_I_160, Set_Height},
    {"t_w", Welded_I_160, Set_Web_Thickness},
    {"f_y", Welded_I_160, Set_Yield},
    {"a_R", Wheel_160, Set_Pair_Distance},
    {"a_R", Load_Introduction, Set_Pair_Distance},
    {"c", Load_Introduction, Set_End_Distance},
};

}  // namespace

void Sweep_Find_Jumps(const std::string& input, const std::function<SweepSample(double, int)>& at,
                      std::vector<SweepViolation>& out) {
    // A point the program refuses (an input pushed out of what it accepts, a check it cannot
    // carry out) is dropped alone: the steps beside it span the gap, judged by their slope.  A
    // sweep keeps at least three points; each dropped point and sweep is counted in the coverage.
    std::vector<SweepSample> samples;
    std::vector<double> xs;
    for (int i = 0; i <= kSteps; ++i) {
        const double x = static_cast<double>(i) / kSteps;
        SweepSample sample = at(x, 0);
        if (!sample.usable) {
            Sweep_Coverage_Relation("continuity points", "refused point dropped");
            continue;
        }
        samples.push_back(std::move(sample));
        xs.push_back(x);
    }
    const int last = static_cast<int>(samples.size()) - 1;
    if (last < 2) {
        Sweep_Coverage_Relation("continuity " + input, "fewer than three points accepted");
        return;
    }
    Sweep_Coverage_Relation("continuity " + input);
    std::map<std::string, std::vector<double>> series;
    for (const SweepSample& sample : samples)
        for (const auto& [name, v] : sample.values) series[name].push_back(v);
    auto value = [](const SweepSample& sample, const std::string& name) {
        for (const auto& [n, v] : sample.values)
            if (n == name) return v;
        return 0.0;
    };
    int named = 0;
    for (const auto& [name, u] : series) {
        if (static_cast<int>(u.size()) != last + 1) continue;
        if (*std::min_element(u.begin(), u.end()) < kPlaceholder) continue;
        // A zero resistance (an infinite utilisation) somewhere on the way: no size to compare.
        if (std::any_of(u.begin(), u.end(), [](double v) { return !std::isfinite(v); })) continue;
        const double scale = *std::max_element(u.begin(), u.end());
        const double floor = 0.005 * scale + 0.0005;
        // The slope of each step (per unit of x, so that a step across a dropped point counts
        // by its width).
        auto slope = [&](int k) { return (u[k + 1] - u[k]) / (xs[k + 1] - xs[k]); };
        for (int i = 0; i < last && named < 4; ++i) {
            const double d = std::fabs(u[i + 1] - u[i]);
            // Judged against the local slope: the change the neighbouring steps' mean slope
            // predicts over this step.  A step that departs from it by more than twice the
            // prediction (and by more than the floor) is suspect, however steep the stretch
            // beside it; a smooth curve or a kink is then told apart by halving.
            double predicted = 0.0;
            int neighbours = 0;
            if (i > 0) predicted += slope(i - 1), ++neighbours;
            if (i + 1 < last) predicted += slope(i + 1), ++neighbours;
            predicted = neighbours > 0 ? predicted / neighbours * (xs[i + 1] - xs[i]) : 0.0;
            const double departure = std::fabs(u[i + 1] - u[i] - predicted);
            if (d <= 2.0 * floor || departure <= 2.0 * floor || departure <= 2.0 * std::fabs(predicted)) continue;
            // Halve the step six times towards the larger change: a jump keeps its size in a step
            // of 1/64, a kink or a steep but smooth stretch shrinks with it.
            double lo = xs[i], hi = xs[i + 1];
            SweepSample below = samples[i], above = samples[i + 1];
            bool usable = true;
            for (int k = 0; k < 6 && usable; ++k) {
                const double mid = 0.5 * (lo + hi);
                SweepSample m = at(mid, 0);
                usable = m.usable;
                if (std::fabs(value(m, name) - value(below, name)) > std::fabs(value(above, name) - value(m, name)))
                    hi = mid, above = std::move(m);
                else
                    lo = mid, below = std::move(m);
            }
            const double rest = std::fabs(value(above, name) - value(below, name));
            if (!usable || rest <= 0.25 * d || rest <= floor) continue;
            // One halving more tells a steep but smooth stretch at the step's end (σ_z ∝ 1/a_R of
            // a double load near the sweep's lower end: 2.986 to 2.930 over 254 to 259 mm), whose
            // change halves with the step, from a jump, which keeps its size in one of the halves.
            const SweepSample last = at(0.5 * (lo + hi), 0);
            if (last.usable && std::max(std::fabs(value(last, name) - value(below, name)),
                                        std::fabs(value(above, name) - value(last, name))) < 0.75 * rest)
                continue;
            // The switches are told by the detailed lists (level 2) on either side.
            const SweepSample detail_below = at(lo, 2), detail_above = at(hi, 2);
            if (Intended_Between(detail_below.list, detail_above.list, name, value(below, name),
                                 value(above, name)) != nullptr)
                continue;
            ++named;
            out.push_back({"continuity " + input,
                           name + " jumps from " + Number(value(below, name)) + " to " + Number(value(above, name)) +
                               " between x = " + Number(lo) + " and " + Number(hi),
                           detail_above.list, detail_below.list});
        }
    }
}

std::vector<SweepViolation> Sweep_Check_Continuity(const SweepMaker& make, int* sweeps, bool quick) {
    std::vector<SweepViolation> out;
    PositionRecord probe{};
    // Quick: no position whose critical stresses come from the eigenvalue tool (some seconds a step).
    const bool made = make(&probe) && !(quick && probe.plate_buckling_variant && probe.plate_buckling.coefficient_source == 1);
    std::vector<const ContinuityInput*> inputs;
    for (const ContinuityInput& input : kInputs)
        if (made && input.applies(&probe)) inputs.push_back(&input);
    Free_Position_Record(&probe);
    for (const ContinuityInput* input : inputs) {
        if (sweeps != nullptr) ++*sweeps;
        Sweep_Find_Jumps(input->name, [&](double x, int level) {
            SweepSample sample;
            PositionRecord r{};
            if (make(&r)) {
                input->set(&r, x);
                if (level > 0) r.print_settings.detail_level = level;
                SweepResult result = Sweep_Calculate(&r);
                sample.usable = result.input_error.empty() && result.verdict != SWEEP_VERDICT_UNDETERMINED;
                sample.values = std::move(result.values);
                sample.list = std::move(result.list);
            }
            Free_Position_Record(&r);
            return sample;
        }, out);
    }
    return out;
}
