// 160: a weaker girder never carries more.  Each change below (one per position) only lowers a
// resistance of EN 1993-1-5 (or leaves it), so no utilisation of the position may fall and a
// position that failed may not pass:
//
//   thinner web   t_w - 2 mm (a parametric girder; the web alone, flanges and stiffeners kept):
//                 every plate slenderness grows, every area and W_eff shrinks.
//   weaker grade  S235 instead of a higher grade, girder and stiffeners, at the same
//                 thicknesses: f_y falls, and the resistances fall with it (ρ·λ̄_p² = λ̄_p -
//                 0.055(3 + ψ) grows with λ̄_p ∝ √f_y, so ρ·f_y falls; likewise χ_w·f_y with
//                 χ_w = 0.83/λ̄_w and χ_F·f_y with χ_F = 0.5/λ̄_F).
//   larger γ_M1   γ_M1 × 1.25 (the factors entered by the user, the others kept): every
//                 resistance divided by γ_M1 falls, the others stay.
//
// Where a clause itself breaks one of them, it is narrowed below with that clause named: the
// prerequisites whose limits relax with f_y or t_w, and a wheel pair that the thinner web checks
// load by load (EN 1993-1-5 6.3(2) with l_y of 6.5(3), type (c)).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/base.h"
#include "sweep/sweep.h"

namespace {

constexpr double kPlaceholder = -0.001;  // a utilisation below marks a check not carried out

struct Weakening {
    const char* name;
    bool (*applies)(const PositionRecord*);
    void (*change)(PositionRecord*);
};

bool Parametric_Girder(const PositionRecord* r) {
    return r->plate_buckling_variant && !r->single_panel && r->girder_profile.source == PROFILE_PARAMETRIC &&
           r->girder_profile.t_w > 6.0;
}

void Thinner_Web(PositionRecord* r) { r->girder_profile.t_w -= 2.0; }

bool Above_S235(const PositionRecord* r) {
    return r->plate_buckling_variant && r->girder_profile.material.kind == 0 &&
           !r->girder_profile.material.user_values && r->girder_profile.material.grade != 0;
}

void To_S235(MaterialRecord* m) {
    Reset_Material_Record(m);
    m->kind = 0;
    m->grade = 0;
    Check_Material_for_Thickness(m, 0.0, nullptr, 0, nullptr);
}

void Weaker_Grade(PositionRecord* r) {
    To_S235(&r->girder_profile.material);
    for (StiffenerGroup& g : r->stiffener_groups) To_S235(&g.profile.material);
    To_S235(&r->transverse_profile.material);
}

bool Any_160(const PositionRecord* r) { return r->plate_buckling_variant && r->partial_factors.gamma_M1 > 0.5; }

void Larger_Gamma_M1(PositionRecord* r) {
    r->partial_factors.mode = 0;
    r->partial_factors.gamma_M1 *= 1.25;
}

// The print-list section of load case n: from its heading "Lk n: " to the next load case's
// heading (or the end result).
std::string Load_Case_Section(const std::string& list, int n) {
    const std::string heading = "#LAYOUT bookmark 0x10 ";
    const std::string name = ". Lk " + std::to_string(n) + ": ";
    for (std::size_t at = list.find(heading); at != std::string::npos; at = list.find(heading, at + 1)) {
        const std::size_t line_end = list.find('\n', at);
        if (list.substr(at, line_end - at).find(name) == std::string::npos) continue;
        std::size_t end = list.find(heading, line_end);
        if (end == std::string::npos) end = list.find("Endergebnis", line_end);
        return list.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return "";
}

// EN 1993-1-5 6.3(2): two wheel loads closer than l_y are checked together, 2 F on s_s =
// max(a_R, s_s); farther apart each alone.  At a girder end (type (c) of 6.5(3)) l_y grows with
// l_e = k_F E t_w²/(2 f_yw h_w): a thinner web shortens it, and a pair the base checked together
// ("Doppellast 2·F") the thinner web checks load by load ("die Lasten wirken einzeln"), its
// utilisations falling by the second load (t_w 10 -> 8 mm, S275, b_f 290 × 15, h_w 1628,
// k_F = 6: l_y = l_e + t_f (m_1)^½ = 221.5 -> 180.4 mm across a_R = 219 mm).  True for load
// case n when its section in the weaker list says so and the base's checked the pair together.
bool Pair_Split(const std::string& base_list, const std::string& weaker_list, int n) {
    static const std::string together = "Doppellast 2", alone = "die Lasten wirken einzeln";
    const std::string a = Load_Case_Section(base_list, n), b = Load_Case_Section(weaker_list, n);
    return Sweep_Count(a, together) > 0 && Sweep_Count(b, alone) > Sweep_Count(a, alone);
}

// The load case a value belongs to ("Lk 3 u_total": 3), 0 for the position's ("max U").
int Load_Case_Of(const std::string& name) {
    return name.rfind("Lk ", 0) == 0 ? std::atoi(name.c_str() + 3) : 0;
}

const Weakening kWeakenings[] = {
    {"thinner web", Parametric_Girder, Thinner_Web},
    {"weaker grade", Above_S235, Weaker_Grade},
    {"larger gamma_M1", Any_160, Larger_Gamma_M1},
};

}  // namespace

void Sweep_Check_160_Monotone(const SweepMaker& make, const SweepResult& base, std::vector<SweepViolation>& out) {
    if (!base.input_error.empty() || base.verdict == SWEEP_VERDICT_UNDETERMINED) return;
    // One weakening per position, drawn from its dimensions (a run's time stays that of its
    // cases; the three take turns across them).
    PositionRecord probe{};
    const bool probed = make(&probe);
    const double h = probe.girder_profile.h, a = probe.transverse_spacing, t = probe.girder_profile.t_w;
    Free_Position_Record(&probe);
    if (!probed) return;
    const int turn = static_cast<int>(std::fmod(std::round(h) * 5.0 + std::round(a) * 11.0 + std::round(t), 3.0));
    {
        const Weakening& w = kWeakenings[turn];
        PositionRecord r{};
        const bool made = make(&r) && w.applies(&r);
        SweepResult weaker;
        if (made) {
            w.change(&r);
            weaker = Sweep_Calculate(&r);
        }
        Free_Position_Record(&r);
        // An input the weaker girder breaks (a stiffener no longer fitting) is refused, and a
        // check it cannot carry out fails it: no utilisations to compare.
        if (!made || !weaker.input_error.empty() || weaker.verdict == SWEEP_VERDICT_UNDETERMINED) return;
        const std::map<std::string, double> theirs(weaker.values.begin(), weaker.values.end());
        const std::string tag = std::string("monotone ") + w.name;
        const std::size_t first = out.size();
        int named = 0;
        // The load cases whose wheel pair the weaker girder splits (6.3(2) above), 1-based; the
        // position's own values (max U) follow the load cases and are left to them then.
        std::vector<bool> split(1, false);
        for (const auto& [name, v] : base.values) {
            const int n = Load_Case_Of(name);
            if (n <= 0 || n < static_cast<int>(split.size())) continue;
            split.resize(n + 1, false);
            split[n] = Pair_Split(base.list, weaker.list, n);
            split[0] = split[0] || split[n];
        }
        for (const auto& [name, v] : base.values) {
            const auto it = theirs.find(name);
            if (it == theirs.end() || v < kPlaceholder || it->second < kPlaceholder) continue;
            const int n = Load_Case_Of(name);
            if (n < static_cast<int>(split.size()) && split[n]) continue;
            if (it->second < v - 1e-4 * std::max(1.0, v) && named++ < 4)
                out.push_back({tag, name + ": " + Sweep_Number(v) + " falls to " + Sweep_Number(it->second)});
        }
        // A position failed only on a prerequisite may pass: their limits relax with f_y and t_w
        // by the clauses themselves (torsional buckling of stiffeners I_T/I_p >= 5.3 f_y/E,
        // EN 1993-1-5 9.2.1(8); flange-induced buckling h_w/t_w <= k E/f_yf (A_w/A_fc)^½, 8(1);
        // a rigid end post 2 A_st >= 4 h_w t_w²/e, 9.3.1).  One failed on a utilisation may not.
        bool failed_by_utilisation = false;
        for (const auto& [name, v] : base.values) failed_by_utilisation |= v > 1.0005;
        if (base.verdict == SWEEP_VERDICT_FAILED && weaker.verdict == SWEEP_VERDICT_OK && failed_by_utilisation &&
            !split[0])
            out.push_back({tag, "failed, but verified with the weaker girder"});
        for (std::size_t i = first; i < out.size(); ++i) out[i].list = weaker.list;
    }
}
