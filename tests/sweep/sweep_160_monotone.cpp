// 160: a weaker girder never carries more.  Each change below (one per position) only lowers a
// resistance of EN 1993-1-5 (or leaves it), so no utilisation of the position may fall and a
// position that failed may not pass:
//
//   thinner web   t_w - 2 mm (a parametric girder; the web alone, flanges and stiffeners kept):
//                 every plate slenderness grows, every area and W_eff shrinks.
//   weaker grade  the next weaker grade, girder and stiffeners, at the same
//                 thicknesses: f_y falls, and the resistances fall with it (ρ·λ̄_p² = λ̄_p -
//                 0.055(3 + ψ) grows with λ̄_p ∝ √f_y, so ρ·f_y falls; likewise χ_w·f_y with
//                 χ_w = 0.83/λ̄_w and χ_F·f_y with χ_F = 0.5/λ̄_F).
//   larger γ_M1   γ_M1 × 1.25 (the factors entered by the user, the others kept): every
//                 resistance divided by γ_M1 falls, the others stay.
//
// Where a clause itself breaks one of them, it is narrowed below with that clause named: the
// prerequisites whose limits relax with f_y or t_w, a wheel pair that the thinner web no longer
// takes together (EN 1993-1-5 6.3(2)), the M-V interaction changing its rule (7.1), a panel
// that the weaker grade no longer verifies for shear (5.1(2)) where the eigenvalue tool gives
// τ_cr, and a stiffened web verified by reduced stresses (A.1(2), A.3, 4.5.3(3)).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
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

// A web with longitudinal stiffeners verified by reduced stresses is left out of "thinner web":
// its critical stresses rise as the web thins, by the clauses themselves.  k_σ,p of A.1(2) grows
// with γ = I_sl/I_p (I_p = b t³/10.92), so σ_cr,p ≈ 2γ σ_E/(α²(1+ψ)(1+δ)) ∝ I_sl/(t + A_sl/b);
// σ_cr,c = π²E I_sl/(A_sl a²) of 4.5.3(3) grows as the web's share 15εt of A_sl shrinks; k_τ,sl =
// 9 (h_w/a)² (I_sl/(t³h_w))^¾ of A.3 grows as t^-9/4.  Where the stiffeners govern, σ_Rd and τ_Rd
// of 10(5) then rise faster than the stresses (seen: 1 - 2 % lower utilisations).  The effective
// width method keeps the relation: its resistances are forces and areas, which shrink with t.
bool Stiffened_In_Stresses(const PositionRecord* r) {
    return r->plate_buckling.method == PLATE_BUCKLING_METHOD_REDUCED_STRESS && r->longitudinal_stiffeners &&
           r->stiffener_groups[0].count > 0;
}

// A stiffened web verified by reduced stresses stays left out: 10 % thinner breaks the relation
// too (the kept position 160_reduced_stress_stiffened_web_thinned: 2.56487 falls to 2.56422).
bool Parametric_Girder(const PositionRecord* r) {
    return r->plate_buckling_variant && !r->single_panel && r->girder_profile.source == PROFILE_PARAMETRIC &&
           r->girder_profile.t_w > 6.0 && !Stiffened_In_Stresses(r);
}

void Thinner_Web(PositionRecord* r) { r->girder_profile.t_w -= 2.0; }

// The line of a wheel pair whose loads act each alone (EN 1993-1-5 6.3(2)), plain ASCII.
constexpr const char* kLoadsAlone = "die Lasten wirken einzeln";

// The line of an M-V interaction below its limit (EN 1993-1-5 7.1(1)), plain ASCII.
constexpr const char* kBelowInteractionLimit = "da Ausnutzung aus Plattenbeulen";

// The M-V interaction taking η1 of the effective section with η̄1,lim = 0: the web wholly in
// compression, or the axial force taking the whole section (EN 1993-1-5 7.1(4), (5)).
const std::string& Web_Wholly_In_Compression() {
    static const std::string marker = "(┴╬\\1,lim╬r = 0)"_cp;
    return marker;
}

// True for a load case's u_pvi, and for its u_total and max U where u_pvi gave them.
bool Interaction_Or_Its_Total(const std::string& name, const SweepResult& r) {
    const auto ends = [](const std::string& s, const std::string& e) {
        return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
    };
    if (ends(name, "u_pvi")) return true;
    const std::map<std::string, double> values(r.values.begin(), r.values.end());
    const auto pvi = [&](const std::string& row) {
        const auto it = values.find(row + "u_pvi");
        return it != values.end() ? it->second : -1.0;
    };
    if (ends(name, "u_total")) {
        const double total = values.at(name);
        return std::fabs(pvi(name.substr(0, name.size() - 7)) - total) < 1e-9;
    }
    if (name == "max U") {
        for (const auto& [n, v] : r.values)
            if (ends(n, "u_pvi") && std::fabs(v - values.at(name)) < 1e-9) return true;
    }
    return false;
}

// Shear buckling is verified only beyond h_w/t = 72ε/η (31ε√k_τ/η for a stiffened whole
// panel), EN 1993-1-5 5.1(2).  ε = √(235/f_y) grows as the grade weakens, so the weaker girder
// may leave a panel unverified that the stronger one verified, and V_b,Rd,min no longer takes
// it.  With τ_cr of the closed formulas the step cannot lower the utilisation: at the weaker
// grade's limit the panel's λ̄_w = (72ε_w/η)/(37.4 ε_s √k_τ) <= 0.6943 ε_w/ε_s with k_τ >= 5.34,
// so χ_w f_ys >= 1.1955 √(f_ys f_yw) > η f_yw, the most the weaker web can carry, for every
// step of the generator's list (f_ys/f_yw >= 420/460; S355 N/NL and S355 share f_y up to 40 mm);
// a stiffened whole panel at 31ε√k_τ/η has λ̄_w = 31/(37.4 η) < 0.83/η, χ_w = η.  Where τ_cr =
// α_cr τ_Ed comes from the eigenvalue tool, α_cr is that of the panel's whole stress field (its
// direct and transverse stresses with the shear), far below that of the shear alone under a
// large compression: the panel the stronger girder verified may govern with χ_w well below η
// (seed 140004 of the sweep, its case 2070: the girder's steel S460 N/NL weakened to S420 N/NL: a
// web strip 521 mm high and 12 mm thick beyond the limit 72ε/η = 42.89 at h_wi/t = 43.42, below
// 44.88 in S420 N/NL; under σ up to 497 N/mm² α_cr = 1.014, τ_cr =
// 110.1 N/mm², λ̄_w = 0.76 (460/110.1)^½ = 1.553, χ_w = 1.37/(0.7 + 1.553) = 0.608, χ_w f_y =
// 279.7 N/mm²; the whole panel left in S420 N/NL: τ_cr = 138.8 N/mm², λ̄_w = 1.322, χ_w = 0.678,
// χ_w f_y = 284.8 N/mm²: u_v 0.7399 → 0.7272).  So where the weaker list of such a position
// verifies fewer panels for shear in a combination, that combination's shear utilisation and
// those taking η3 = V_Ed/V_bw,Rd,min (the M-V interaction u_pvi of 7.1, the interaction with a
// transverse load u_vfi of 7.2) are not compared, nor the total and max U they gave.
constexpr const char* kShearVerified = "genauer Nachweis";            // plain ASCII
constexpr const char* kClassNotVerified = "genauer Nachweis erforderlich";  // the class check's line

// The panels each combination's chapter verifies for shear buckling ("Lk 2" → count).
std::map<std::string, int> Shear_Verifications(const std::string& list) {
    std::map<std::string, int> counts;
    std::vector<bool> chapter;
    const std::vector<std::string> lines = Sweep_Printed_Lines(list, &chapter);
    std::string row;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (chapter[n]) {
            row.clear();
            const std::size_t at = line.find("Lk ");
            std::size_t end = at == std::string::npos ? at : at + 3;
            while (end != std::string::npos && end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
                ++end;
            if (end != std::string::npos && end > at + 3 && end < line.size() && line[end] == ':')
                row = line.substr(at, end - at);
            continue;
        }
        if (!row.empty() && line.find(kShearVerified) != std::string::npos &&
            line.find(kClassNotVerified) == std::string::npos)
            ++counts[row];
    }
    return counts;
}

// True for a combination's value ending in one of the suffixes where rows holds its combination
// ("Lk 2"), and for its u_total and max U where such a value gave them.
bool Value_Or_Its_Total(const std::string& name, const SweepResult& r, const std::vector<std::string>& rows,
                        const std::vector<std::string>& suffixes) {
    const auto ends = [](const std::string& s, const std::string& e) {
        return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
    };
    const auto in_rows = [&](const std::string& n) {
        for (const std::string& row : rows)
            if (n.compare(0, row.size() + 1, row + " ") == 0) return true;
        return false;
    };
    const std::map<std::string, double> values(r.values.begin(), r.values.end());
    const auto named = [&](const std::string& n) {
        if (!in_rows(n)) return false;
        for (const std::string& e : suffixes)
            if (ends(n, e)) return true;
        return false;
    };
    if (named(name)) return true;
    if (ends(name, "u_total") && in_rows(name)) {
        const std::string row = name.substr(0, name.size() - 7);
        for (const std::string& e : suffixes) {
            const auto it = values.find(row + e);
            if (it != values.end() && std::fabs(it->second - values.at(name)) < 1e-9) return true;
        }
    }
    if (name == "max U") {
        for (const auto& [n, v] : r.values)
            if (named(n) && std::fabs(v - values.at(name)) < 1e-9) return true;
    }
    return false;
}

SweepResult Without_Pair(const SweepMaker& make, const Weakening* w) {
    PositionRecord r{};
    SweepResult result;
    if (make(&r)) {
        if (w != nullptr) w->change(&r);
        r.a_R = 0.0;
        result = Sweep_Calculate(&r);
    }
    Free_Position_Record(&r);
    return result;
}

// The grades of the generator in rising strength: S235, S275, S355, S355 N/NL, S420 N/NL,
// S460 N/NL; the next weaker one, -1 for S235 or a grade not in the list.
int Next_Weaker_Grade(int grade) {
    static const int kGrades[] = {0, 1, 2, 5, 6, 7};
    for (int i = 1; i < 6; ++i)
        if (kGrades[i] == grade) return kGrades[i - 1];
    return -1;
}

bool Above_S235(const PositionRecord* r) {
    return r->plate_buckling_variant && r->girder_profile.material.kind == 0 &&
           !r->girder_profile.material.user_values && Next_Weaker_Grade(r->girder_profile.material.grade) >= 0;
}

void To_Grade(MaterialRecord* m, int grade) {
    Reset_Material_Record(m);
    m->kind = 0;
    m->grade = grade;
    Check_Material_for_Thickness(m, 0.0, nullptr, 0, nullptr);
}

// One grade step down, girder and stiffeners alike.
void Weaker_Grade(PositionRecord* r) {
    const int grade = Next_Weaker_Grade(r->girder_profile.material.grade);
    To_Grade(&r->girder_profile.material, grade);
    for (StiffenerGroup& g : r->stiffener_groups) To_Grade(&g.profile.material, grade);
    To_Grade(&r->transverse_profile.material, grade);
    // the position's grade is the girder's (the validation refuses two contradicting ones)
    Copy_Material_Record(&r->girder_profile.material, &r->girder_material);
}

bool Any_160(const PositionRecord* r) { return r->plate_buckling_variant && r->partial_factors.gamma_M1 > 0.5; }

void Larger_Gamma_M1(PositionRecord* r) {
    r->partial_factors.mode = 0;
    r->partial_factors.gamma_M1 *= 1.25;
}

bool Any_160_M0(const PositionRecord* r) { return r->plate_buckling_variant && r->partial_factors.gamma_M0 > 0.5; }

// γ_M0 × 1.25: the cross-section resistances (f_y/γ_M0 of the effective section, EN 1993-1-5
// 4.6, the flanges' M_f,Rd of 5.4 and 7.1) fall, the others stay.
void Larger_Gamma_M0(PositionRecord* r) {
    r->partial_factors.mode = 0;
    r->partial_factors.gamma_M0 *= 1.25;
}

const Weakening kWeakenings[] = {
    {"thinner web", Parametric_Girder, Thinner_Web},
    {"weaker grade", Above_S235, Weaker_Grade},
    {"larger gamma_M1", Any_160, Larger_Gamma_M1},
    {"larger gamma_M0", Any_160_M0, Larger_Gamma_M0},
};

}  // namespace

void Sweep_Check_160_Monotone(const SweepMaker& make, const SweepResult& base, std::vector<SweepViolation>& out) {
    if (!base.input_error.empty() || base.verdict == SWEEP_VERDICT_UNDETERMINED) {
        Sweep_Coverage_Relation("monotone", "the position not computed");
        return;
    }
    // One weakening per position, drawn from its dimensions (a run's time stays that of its
    // cases; the three take turns across them).
    PositionRecord probe{};
    const bool probed = make(&probe);
    const double h = probe.girder_profile.h, a = probe.transverse_spacing, t = probe.girder_profile.t_w;
    Free_Position_Record(&probe);
    if (!probed) return;
    // The weakening is drawn among those that apply (an S235 girder is thinned or given larger
    // partial factors, never skipped for having no weaker grade).
    std::vector<const Weakening*> applicable;
    {
        PositionRecord r{};
        if (make(&r))
            for (const Weakening& w : kWeakenings)
                if (w.applies(&r)) applicable.push_back(&w);
        Free_Position_Record(&r);
    }
    if (applicable.empty()) {
        Sweep_Coverage_Relation("monotone", "no weakening applies");
        return;
    }
    const int turn = static_cast<int>(std::fmod(std::round(h) * 5.0 + std::round(a) * 11.0 + std::round(t),
                                                static_cast<double>(applicable.size())));
    {
        const Weakening& w = *applicable[turn];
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
        const std::string tag = std::string("monotone ") + w.name;
        if (!made || !weaker.input_error.empty() || weaker.verdict == SWEEP_VERDICT_UNDETERMINED) {
            Sweep_Coverage_Relation(tag, !made ? "does not apply" : !weaker.input_error.empty()
                                                                        ? "the weaker girder refused: " + weaker.input_error
                                                                        : "the weaker girder not determinable");
            return;
        }
        // Two wheels closer than one load's effective loaded length l_y are verified together too
        // (EN 1993-1-5 6.3(2)); l_y = l_e + t_f √m_1 or s_s + 2 t_f (1 + √m_1) of 6.5 shrinks
        // with the web (l_e ∝ t_w², m_1 ∝ 1/t_w), so a thinner web may take the loads each alone,
        // and the pair's utilisation leaves the list with the line saying so.  Then both girders
        // are compared with one wheel each: every other check must still hold the relation.
        const SweepResult* mine = &base;
        SweepResult base_single;
        if (Sweep_Count(weaker.list, kLoadsAlone) > Sweep_Count(base.list, kLoadsAlone)) {
            base_single = Without_Pair(make, nullptr);
            weaker = Without_Pair(make, &w);
            if (!base_single.input_error.empty() || base_single.verdict == SWEEP_VERDICT_UNDETERMINED ||
                !weaker.input_error.empty() || weaker.verdict == SWEEP_VERDICT_UNDETERMINED) {
                Sweep_Coverage_Relation(tag, "one wheel each refused or not determinable");
                return;
            }
            mine = &base_single;
        }
        // The M-V interaction is verified for η̄1 >= M_f,Rd/M_pl,Rd only (EN 1993-1-5 7.1(1)):
        // a thinner web lowers M_pl,Rd, so η̄1 = M_Ed/M_pl,Rd and the limit both rise, and where
        // M_Ed lies at M_f,Rd the interaction η̄1 + (1 − η̄1)(2η̄3 − 1)² may give way to "not
        // required" (0).  Where the weaker list says so in more places, u_pvi is not compared
        // (the total and max U are, unless u_pvi was theirs).
        // Where the whole web is in compression, 7.1(4) sends the interaction to 7.1(5): η1 of the
        // effective section (4.6) in place of η̄1 = M_Ed/M_pl,Rd with M_pl,Rd reduced by N_Ed
        // (EN 1993-1-1 6.2.9.1), and η̄1,lim = 0.  The two measures differ, most of all far beyond
        // failure, so a thinner web that turns its web wholly compressed (N/A grows faster than the
        // bending stress) may change u_pvi either way: where the lists take different rules in
        // different places, u_pvi is not compared either.
        const bool below_limit = Sweep_Count(weaker.list, kBelowInteractionLimit) >
                                     Sweep_Count(mine->list, kBelowInteractionLimit) ||
                                 Sweep_Count(weaker.list, Web_Wholly_In_Compression()) !=
                                     Sweep_Count(mine->list, Web_Wholly_In_Compression());
        const std::map<std::string, double> theirs(weaker.values.begin(), weaker.values.end());
        // α_cr of the eigenvalue tool is converged within ALPHA_CR_RELATIVE_TOLERANCE (0.25 %),
        // λ̄ ∝ α_cr^-½ within half of it: a utilisation of its lists may move by 0.125 % either
        // way (u_v 0.549039 against 0.548789 for a web 2 mm thinner)
        const bool tool = Sweep_Count(mine->list, "Werkzeug") > 0 || Sweep_Count(weaker.list, "Werkzeug") > 0;
        const double tolerance = tool ? 0.00125 : 1e-4;
        // A panel the weaker grade no longer verifies for shear (5.1(2), above): only where the
        // tool gives τ_cr, only the combinations where it happened.
        std::vector<std::string> shear_left;
        if (tool && w.change == Weaker_Grade) {
            const std::map<std::string, int> ours = Shear_Verifications(mine->list);
            std::map<std::string, int> others = Shear_Verifications(weaker.list);
            for (const auto& [row, count] : ours)
                if (others[row] < count) shear_left.push_back(row);
        }
        Sweep_Coverage_Relation(tag);
        const std::size_t first = out.size();
        int named = 0;
        for (const auto& [name, v] : mine->values) {
            const auto it = theirs.find(name);
            if (it == theirs.end() || v < kPlaceholder || it->second < kPlaceholder) continue;
            if (below_limit && Interaction_Or_Its_Total(name, *mine)) continue;
            if (!shear_left.empty() && Value_Or_Its_Total(name, *mine, shear_left, {"u_v", "u_pvi", "u_vfi"})) continue;
            if (it->second < v - tolerance * std::max(1.0, v) && named++ < 4)
                out.push_back({tag, name + ": " + Sweep_Number(v) + " falls to " + Sweep_Number(it->second)});
        }
        // A position failed only on a prerequisite may pass: their limits relax with f_y and t_w
        // by the clauses themselves (torsional buckling of stiffeners I_T/I_p >= 5.3 f_y/E,
        // EN 1993-1-5 9.2.1(8); flange-induced buckling h_w/t_w <= k E/f_yf (A_w/A_fc)^½, 8(1);
        // a rigid end post 2 A_st >= 4 h_w t_w²/e, 9.3.1).  One failed on a utilisation may not.
        bool failed_by_utilisation = false;
        for (const auto& [name, v] : mine->values) failed_by_utilisation |= v > 1.0005;
        if (mine->verdict == SWEEP_VERDICT_FAILED && weaker.verdict == SWEEP_VERDICT_OK && failed_by_utilisation)
            out.push_back({tag, "failed, but verified with the weaker girder"});
        for (std::size_t i = first; i < out.size(); ++i) out[i].list = weaker.list;
    }
}
