// The relations the sweep checks on every generated position.  Each holds whatever clause of
// the Eurocode a check follows; where a clause itself breaks one, the relation is narrowed here
// with the clause named.
//
//   complete    nothing silently lost: every utilisation finite, the list ends with its end
//               result, no "Nachweis erbracht" beside a utilisation above 1 (with the print
//               settings' tolerance) or a check that could not be carried out, no input error
//               passed as verified, no "nan" or "inf" printed.
//   loads*1.5   every load times 1.5: no utilisation falls (resistances do not depend on the
//               loads but through the effective section, which only shrinks as stresses grow),
//               and a position that failed does not pass.
//   order       the load combinations in reverse order and renamed: each combination keeps its
//               utilisations, the position its maximum.
//   file        the position saved and read again is the same position (the save's own check)
//               and gives the same utilisations.
//   turned      160: the welded girder turned upside down (flanges swapped, stiffener levels
//               measured from the other edge, one-sided stiffeners on the other face, M_y, V_z,
//               M_z and V_y reversed, a wheel load on the other flange): the same utilisations.
//   mirrored    160: one-sided stiffeners on the other face with M_z and V_y reversed: the same.
//   monotone    160: a thinner web, a weaker grade, a larger γ_M1 (sweep_160_monotone.cpp).
//   eigenvalue tool  160: its k of an unstiffened web panel against the closed formulas
//               (sweep_160_eigen.cpp).
//   class+1     162: the next higher crane class does not lower a notch point's utilisation (the
//               damage-equivalence factors λ of EN 1993-6 Table 9.1 grow with the class).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>

#include "base/base.h"
#include "sweep/sweep.h"

namespace {

constexpr double kPlaceholder = -0.001;  // a utilisation below marks a check not carried out

std::string Number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

std::map<std::string, double> Value_Map(const SweepResult& r) {
    return std::map<std::string, double>(r.values.begin(), r.values.end());
}

// A printed "nan" or "inf" as a word of its own (not inside "Einfluss").
bool Prints_Non_Finite(const std::string& list) {
    for (const char* word : {"nan", "inf"}) {
        for (std::size_t at = list.find(word); at != std::string::npos; at = list.find(word, at + 1)) {
            const char before = at > 0 ? list[at - 1] : ' ';
            const char after = at + 3 < list.size() ? list[at + 3] : ' ';
            if (!std::isalpha(static_cast<unsigned char>(before)) && !std::isalpha(static_cast<unsigned char>(after)))
                return true;
        }
    }
    return false;
}

// A resistance that a clause makes 0 gives an infinite utilisation, which the list prints as
// "Widerstand 0" and fails: the bottom flange under an underslung crane's wheel, F_z,Rd of
// EN 1993-6 6.7 eq. (6.2) times [1 - (σ_f,Ed/(f_y/γ_M0))²], once the flange's own stress reaches
// f_y/γ_M0.
bool Zero_Resistance(const SweepResult& r, double v) {
    // (the verdict fails, or another combination could not be determined)
    return v > 0 && std::isinf(v) && r.verdict != SWEEP_VERDICT_OK && r.verdict != SWEEP_VERDICT_NONE &&
           r.list.find("Widerstand 0") != std::string::npos;
}

void Complete(const SweepResult& r, double tolerance_percent, const char* which, std::vector<SweepViolation>& out) {
    const std::string tag = std::string("complete") + which;
    for (const auto& [name, v] : r.values)
        if (!std::isfinite(v) && !Zero_Resistance(r, v)) out.push_back({tag, name + " = " + Number(v)});
    if (Prints_Non_Finite(r.list)) out.push_back({tag, "the list prints nan or inf"});
    if (!r.input_error.empty()) {
        if (r.verdict == SWEEP_VERDICT_OK) out.push_back({tag, "verified despite the input error " + r.input_error});
        return;
    }
    if (r.verdict == SWEEP_VERDICT_NONE) {
        out.push_back({tag, "the list ends without its end result"});
        return;
    }
    if (r.verdict != SWEEP_VERDICT_OK) return;
    const double bound = 1.0 + std::max(0.0, tolerance_percent) / 100.0 + 0.0005;
    for (const auto& [name, v] : r.values) {
        // 163: U_Rippen is the ribs' utilisation under the whole load; above 1 they carry only
        // their resistance (at U_R = 1) and the web the rest, at -1 (torsional buckling of a flat
        // rib not excluded, EN 1993-1-5 9.2.1(8)) the web carries all.  The checks that decide are
        // those of the web with its share and U_R itself, in U_lokal.
        if (name == "U_Rippen") continue;
        if (v < kPlaceholder) out.push_back({tag, "verified, but " + name + " could not be determined (" + Number(v) + ")"});
        else if (v > bound) out.push_back({tag, "verified, but " + name + " = " + Number(v)});
    }
}

// Every load of the record times k: both load tables, the crane-load block, the given stresses.
void Scale_Loads(PositionRecord* r, double k) {
    for (LoadRow* rows : {r->force_rows, r->gzt_rows}) {
        const int n = rows == r->force_rows ? r->force_count : r->gzt_count;
        for (int i = 0; rows != nullptr && i < n; ++i) {
            LoadRow& row = rows[i];
            row.N *= k, row.Vz *= k, row.My *= k, row.Vy *= k, row.Mz *= k, row.Mx *= k;
        }
    }
    r->F_z_Ed *= k, r->H_Ed *= k, r->F_z_Ed_uls *= k, r->H_Ed_uls *= k;
    PlateBucklingParameters& p = r->plate_buckling;
    for (int i = 0; i < PLATE_BUCKLING_STRESS_COMBINATIONS; ++i)
        p.sigma_top[i] *= k, p.sigma_bottom[i] *= k, p.tau[i] *= k, p.sigma_z[i] *= k;
}

void Reverse_Rows(LoadRow* rows, int n) {
    for (int i = 0; rows != nullptr && i < n / 2; ++i) std::swap(rows[i], rows[n - 1 - i]);
    for (int i = 0; rows != nullptr && i < n; ++i) std::snprintf(rows[i].name, sizeof rows[i].name, "umbenannt %d", n - i);
}

// The row number a value of the reversed position stands for in the base ("Lk 3 u_p" of three
// rows is "Lk 1 u_p").
std::string Reversed_Name(const std::string& name, int force_count, int gzt_count) {
    for (const auto& [table, n] : {std::pair<std::string, int>{"Lk ", force_count}, {"GZT ", gzt_count}}) {
        if (name.compare(0, table.size(), table) != 0) continue;
        const std::size_t end = name.find(' ', table.size());
        const int row = std::atoi(name.substr(table.size(), end - table.size()).c_str());
        return table + std::to_string(n + 1 - row) + name.substr(end);
    }
    return name;
}

bool Close(double a, double b, double relative) {
    if (a == b) return true;  // also two infinite utilisations of a zero resistance
    return std::fabs(a - b) <= relative * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// The values of both results that differ by more than the tolerance (names of the second mapped
// back by rename), at most four named.
void Same_Values(const SweepResult& base, const SweepResult& other, double relative, const std::string& tag,
                 const std::function<std::string(const std::string&)>& rename, std::vector<SweepViolation>& out) {
    const std::size_t first = out.size();
    const auto theirs = Value_Map(other);
    int named = 0;
    for (const auto& [name, v] : base.values) {
        const auto it = theirs.find(rename ? rename(name) : name);
        if (it == theirs.end()) {
            if (named++ < 4) out.push_back({tag, name + " missing"});
            continue;
        }
        if (!Close(v, it->second, relative) && named++ < 4)
            out.push_back({tag, name + ": " + Number(v) + " against " + Number(it->second)});
    }
    if (base.verdict != other.verdict) out.push_back({tag, "end result " + std::to_string(base.verdict) + " against " + std::to_string(other.verdict)});
    for (std::size_t i = first; i < out.size(); ++i) out[i].list = other.list;
}

// 160: a welded I girder without flange stiffeners, whose turned copy the record can hold.  An
// angle stiffener is not: the record keeps the direction of its outstanding leg, which turning
// the girder over reverses (the stiffener's centroid moves along the web by about half the leg,
// and with it the girder's section values).
bool Can_Turn(const PositionRecord* r) {
    const ProfileRecord& p = r->girder_profile;
    const bool angles = r->longitudinal_stiffeners && r->stiffener_groups[0].count > 0 &&
                        Is_Profile_Type_of_Family(PROFILE_ANGLE, r->stiffener_groups[0].profile.type);
    return r->plate_buckling_variant && !r->single_panel && !r->crane_runway && p.source == PROFILE_PARAMETRIC &&
           p.type == PROFILE_I && r->stiffener_groups[1].count == 0 && r->stiffener_groups[2].count == 0 && !angles;
}

void Other_Face(StiffenerGroup& g) {
    if (g.side == STIFFENER_RIGHT) g.side = STIFFENER_LEFT;
    else if (g.side == STIFFENER_LEFT) g.side = STIFFENER_RIGHT;
}

void Reverse_Lateral(PositionRecord* r) {
    for (LoadRow* rows : {r->force_rows, r->gzt_rows}) {
        const int n = rows == r->force_rows ? r->force_count : r->gzt_count;
        for (int i = 0; rows != nullptr && i < n; ++i) rows[i].Mz = -rows[i].Mz, rows[i].Vy = -rows[i].Vy;
    }
}

void Turn_Over(PositionRecord* r) {
    ProfileRecord& p = r->girder_profile;
    std::swap(p.b_fo, p.b_fu), std::swap(p.t_fo, p.t_fu), std::swap(p.a_o, p.a_u), std::swap(p.butt_o, p.butt_u);
    std::swap(p.r_o, p.r_u), std::swap(p.r2_o, p.r2_u), std::swap(p.b_ueo, p.b_ueu);
    StiffenerGroup& g = r->stiffener_groups[0];
    if (r->longitudinal_stiffeners && g.count > 0) {
        g.first_distance = p.h - g.first_distance - (g.count - 1) * g.spacing;
        Other_Face(g);
    }
    for (LoadRow* rows : {r->force_rows, r->gzt_rows}) {
        const int n = rows == r->force_rows ? r->force_count : r->gzt_count;
        for (int i = 0; rows != nullptr && i < n; ++i) rows[i].My = -rows[i].My, rows[i].Vz = -rows[i].Vz;
    }
    Reverse_Lateral(r);
    r->wheel_load_position = 1 - r->wheel_load_position;
    PlateBucklingParameters& b = r->plate_buckling;
    for (int i = 0; i < PLATE_BUCKLING_STRESS_COMBINATIONS; ++i) std::swap(b.sigma_top[i], b.sigma_bottom[i]);
}

// The result of the position that make builds and change changes; false when it cannot be made.
bool Calculated(const SweepMaker& make, const std::function<void(PositionRecord*)>& change, SweepResult* result,
                double* tolerance) {
    PositionRecord r{};
    const bool made = make(&r);
    if (made) {
        if (change) change(&r);
        *result = Sweep_Calculate(&r);
        if (tolerance != nullptr) *tolerance = r.print_settings.tolerance;
    }
    Free_Position_Record(&r);
    return made;
}

// The position written into a file and read back, then calculated.  A state that the pages'
// combination table refuses (variant_records/input_combinations.h) is written too: the reader
// must refuse it with the table's reason, never compute it as another state; *table_fault gets
// that reason (the coverage counts such states apart).
bool Read_Back(int application, const SweepMaker& make, SweepResult* result, std::string* fault,
               std::string* table_fault) {
    PositionRecord r{};
    if (!make(&r)) return false;
    *table_fault = Position_Combination_Fault(&r);
    int refused = 0;
    const char* part = table_fault->empty() ? Position_Save_Fault(&r, &refused) : nullptr;
    if (part != nullptr) *fault = std::string(part) + (refused ? " (refused)" : " (read otherwise)");
    char path[] = "/tmp/stegblech-sweep-XXXXXX";
    const int fd = mkstemp(path);
    if (fd >= 0) close(fd);
    const bool written = fd >= 0 && Sweep_Write_Position(&r, path);
    Free_Position_Record(&r);
    bool read = false;
    std::string reason;
    if (written) {
        PositionRecord back{};
        read = Sweep_Read_Record(application, path, &back);
        if (!read) reason = Position_Input_Combination();
        if (read && table_fault->empty()) {
            back.print_settings.detail_level = 1;
            *result = Sweep_Calculate(&back);
        }
        Free_Position_Record(&back);
    }
    std::remove(path);
    if (!table_fault->empty()) {
        // refused by the table: the reader refuses the file with the same reason
        if (!written) *fault = "a state the table refuses: its file cannot be written";
        else if (read) *fault = "the reader took a state the table refuses (" + *table_fault + ")";
        else if (reason != *table_fault)
            *fault = "the reader refused a state the table refuses (" + *table_fault + ") for another reason (" +
                     (reason.empty() ? std::string("not the table") : reason) + ")";
        return true;
    }
    if (!read) *fault = "the saved file cannot be read";
    return read;
}

}  // namespace

std::vector<SweepViolation> Sweep_Check_Relations(int application, const SweepMaker& make, std::string* base_list) {
    std::vector<SweepViolation> out;
    SweepResult base;
    double tolerance = 0.0;
    if (!Calculated(make, nullptr, &base, &tolerance)) return {{"build", "the position cannot be built"}};
    Sweep_Coverage_Outcome(base);
    Complete(base, tolerance, "", out);
    Sweep_Coverage_Relation("complete");
    if (application == 160 || application == 162 || application == 163) Sweep_Check_Printed_Stored(application, base, out);
    if (base_list != nullptr) *base_list = base.list;

    SweepResult scaled;
    Calculated(make, [](PositionRecord* r) { Scale_Loads(r, 1.5); }, &scaled, nullptr);
    const std::size_t first_scaled = out.size();
    Complete(scaled, tolerance, " (loads*1.5)", out);
    {
        const auto theirs = Value_Map(scaled);
        int named = 0;
        // A check that cannot be carried out under the larger loads fails the position
        // ("Tragfähigkeit nicht ermittelbar"): its values are no utilisations.
        Sweep_Coverage_Relation("loads*1.5", scaled.verdict == SWEEP_VERDICT_UNDETERMINED
                                                 ? "not determinable under the larger loads" : "");
        for (const auto& [name, v] : base.values) {
            const auto it = theirs.find(name);
            if (scaled.verdict == SWEEP_VERDICT_UNDETERMINED) break;
            if (it == theirs.end() || v < kPlaceholder || it->second < kPlaceholder) continue;
            if (it->second < v - 1e-4 * std::max(1.0, v) && named++ < 4)
                out.push_back({"loads*1.5", name + ": " + Number(v) + " falls to " + Number(it->second)});
        }
        if (base.verdict == SWEEP_VERDICT_FAILED && scaled.verdict == SWEEP_VERDICT_OK)
            out.push_back({"loads*1.5", "failed, but verified under the larger loads"});
        if (application == 163 && base.input_error.empty() && scaled.input_error.empty() &&
            scaled.verdict != SWEEP_VERDICT_UNDETERMINED)
            Sweep_Check_Printed_Scaling("163", base.list, scaled.list, 1.5, out);
        if ((application == 160 || application == 162) && scaled.verdict != SWEEP_VERDICT_UNDETERMINED)
            Sweep_Check_Printed_160_162(application, base, scaled, 1.5, out);
        for (std::size_t i = first_scaled; i < out.size(); ++i) out[i].list = scaled.list;
    }

    int force_count = 0, gzt_count = 0;
    SweepResult reversed;
    Calculated(make, [&](PositionRecord* r) {
        force_count = r->force_count, gzt_count = r->gzt_count;
        Reverse_Rows(r->force_rows, r->force_count);
        Reverse_Rows(r->gzt_rows, r->gzt_count);
    }, &reversed, nullptr);
    Sweep_Coverage_Relation("order");
    Same_Values(base, reversed, 1e-6, "order",
                [&](const std::string& name) { return Reversed_Name(name, force_count, gzt_count); }, out);

    SweepResult back;
    std::string fault, table_fault;
    if (!Read_Back(application, make, &back, &fault, &table_fault) || !fault.empty()) out.push_back({"file", fault});
    else if (table_fault.empty()) Same_Values(base, back, 1e-4, "file", nullptr, out);
    // a state the table refuses is compared with the reader's refusal, not with a computed list
    Sweep_Coverage_Relation("file", table_fault.empty() ? "" : "refused by the combination table: " + table_fault);

    // 162: the next higher crane class (EN 1993-6 Table 9.1, λ grows with the class) never
    // lowers a notch point's utilisation.
    PositionRecord crane{};
    const bool higher_class = make(&crane) && crane.fatigue_variant && crane.crane_runway && crane.rail.crane_class < 9 &&
                              crane.fatigue.lambda_standard;
    Free_Position_Record(&crane);
    if (higher_class) {
        SweepResult next;
        Calculated(make, [](PositionRecord* r) { ++r->rail.crane_class; }, &next, nullptr);
        Sweep_Coverage_Relation("class+1", !base.input_error.empty() ? "the position refused"
                                           : !next.input_error.empty() ? "the next class refused: " + next.input_error
                                                                       : "");
        const auto theirs = Value_Map(next);
        int named = 0;
        // A class whose conditions the input does not meet is refused (the eccentricity of
        // EN 1993-6 5.7.2 for S4 and above): no utilisation to compare.
        for (const auto& [name, v] : next.input_error.empty() ? base.values : decltype(base.values){}) {
            const auto it = theirs.find(name);
            if (it == theirs.end() || v < kPlaceholder || it->second < kPlaceholder) continue;
            if (it->second < v - 1e-4 * std::max(1.0, v) && named++ < 4)
                out.push_back({"class+1", name + ": " + Number(v) + " falls to " + Number(it->second), next.list});
        }
    }

    PositionRecord probe{};
    const bool turnable = make(&probe) && Can_Turn(&probe);
    const bool one_sided = turnable && probe.longitudinal_stiffeners && probe.stiffener_groups[0].count > 0 &&
                           probe.stiffener_groups[0].side != STIFFENER_BOTH_SIDES;
    Free_Position_Record(&probe);
    if (turnable) {
        SweepResult turned;
        Calculated(make, Turn_Over, &turned, nullptr);
        // the eigenvalue tool's series cut short at its bounds: its terms are not symmetric in the
        // panel's depth, so the last values and the safe side taken from them differ turned over
        // (α_cr 963.6 against -2.9 of a web nearly all in tension, which the list fails as not
        // determinable)
        const char* const cut_short = "Fehlertoleranz nicht eingehalten";
        if (Sweep_Count(base.list, cut_short) + Sweep_Count(turned.list, cut_short) > 0) {
            Sweep_Coverage_Relation("turned", "the eigenvalue tool's series cut short");
        } else {
            Sweep_Coverage_Relation("turned");
            Same_Values(base, turned, 1e-3, "turned", nullptr, out);
        }
    }
    if (one_sided) {
        SweepResult mirrored;
        Calculated(make, [](PositionRecord* r) {
            Other_Face(r->stiffener_groups[0]);
            Reverse_Lateral(r);
        }, &mirrored, nullptr);
        Sweep_Coverage_Relation("mirrored");
        Same_Values(base, mirrored, 1e-6, "mirrored", nullptr, out);
    }
    if (application == 160) {
        Sweep_Check_160_Monotone(make, base, out);
        Sweep_Check_160_Eigen(make, out);
    }
    Sweep_Check_Crane_Relations(application, make, out);
    Sweep_Check_Load_Introduction(application, make, base, out);
    Sweep_Check_Local_Welds(application, make, base, out);
    return out;
}
