// Loads × k on 160 and 162: every printed value of a check against the list under the larger
// loads, matched by its place, and the printed end result against the values the program stores.
//
// 160: each utilisation the list compares with 1 (named by its combination's chapter, the panel
// or sub-panel it stands under and its label, sweep_printed.cpp).  162: each value of a notch
// point's rows (the stress-range limits, the damage-equivalent stress ranges, the fatigue
// strengths, the utilisations and their interaction), named by the point, the part of the list
// and the symbol; the end result as in 160.
//
// How a printed value follows the loads, decided per check (kRules160, kRules162): linear (k
// times, within the rounding of both prints), at least k times (a resistance that falls as the
// loads grow, a power of the loads, a maximum of such checks), between k³ and k⁵ times (the
// fatigue interaction's sum of powers) or unchanged (a resistance, a limit, a coordinate).
//
// A check printed in one list only is a finding unless the list that lacks it says why, in the
// same chapter, by the text of a clause's switch (kSwitches160_162).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "sweep/sweep.h"

namespace {

enum Scaling {
    LINEAR,        // k times
    AT_LEAST_K,    // no less than k times
    POWERS_3_5,    // between k³ and k⁵ times
    UNCHANGED,     // the same
};

const char* Scaling_Text(Scaling s) {
    switch (s) {
        case LINEAR: return "k times";
        case AT_LEAST_K: return "at least k times";
        case POWERS_3_5: return "k^3 to k^5 times";
        case UNCHANGED: return "unchanged";
    }
    return "";
}

// One printed value with its place and how many decimals it was printed with.
struct Printed {
    std::string key;       // place and label
    std::string chapter;   // its chapter heading (numbers kept, the chapter's own number left out)
    double value = 0.0;
    int decimals = 3;
    std::string line;
};

// How a check of 160 follows the loads (the first row whose text stands in the key or line).
//
// Under loads × k the critical stresses of the web and its sub-panels stay (σ_cr = α_cr·σ_Ed with
// α_cr ∝ 1/k, the tool's or the closed formulas' k_σ, k_τ of ψ, which the ratio of N to M fixes),
// so do ρ, χ_c, χ_w and χ_F (of λ̄ = √(f_y/σ_cr), √(F_y/F_cr)) and with them the effective section
// (the class-4 limit of an element takes ψ of the elastic stresses; A_eff is taken under N alone,
// W_eff under M alone).  What the effective section gives is then linear in the loads.
const struct {
    const char* text;
    Scaling scaling;
} kRules160[] = {
    // the reduction factors ρ, χ_c, χ_w, χ_F (printed where compared with 1) and the buckling
    // coefficients of a panel's geometry: unchanged
    {"Abminderungsfaktor", UNCHANGED},
    {"Schubbeulwert", UNCHANGED},
    // η1 = N_Ed/N_Rd + (M_Ed + N_Ed·e_N)/M_Rd of EN 1993-1-5 4.6 with A_eff, W_eff and e_N
    // fixed: linear
    {"N_Rd", LINEAR},
    // patch loading F_Ed/F_Rd (EN 1993-1-5 6.2, F_Rd = f_yw L_eff t_w/γM1 of χ_F(λ̄_F)) and its
    // interaction with bending η2 + 0.8 η1 (7.2): linear
    {"F_z,Ed/F_z,Rd", LINEAR},
    {"+ 0.8", LINEAR},
    // the interaction of patch loading and shear η2 + [η3 (1 − F_Ed/(2 V_Ed))]^1.6: the power
    // 1.6 makes it grow at least k-fold (k^1.6 ≥ k)
    {"1.6", AT_LEAST_K},
    // shear V_Ed/V_b,Rd (EN 1993-1-5 5.2): V_bw,Rd stays, but the flanges' V_bf,Rd of 5.4(1)
    // falls with [1 − (M_Ed/M_f,Rd)²] and with M_f,Rd reduced by N_Ed (5.4(2)): at least k-fold
    {"V_Ed/V_b,Rd", AT_LEAST_K},
    // the M-V interaction η̄1 + (1 − M_f,Rd/M_pl,Rd)(2 η̄3 − 1)² of 7.1(1) for η̄3 > 0.5:
    // (2kη̄3 − 1) ≥ k(2η̄3 − 1), the square grows faster than k; M_pl,Rd and M_f,Rd reduced by N_Ed
    // (7.1(4), 5.4(2)) fall: at least k-fold
    {"1,lim", AT_LEAST_K},
    {"(2.\xC1_3", AT_LEAST_K},
    // a web wholly in compression (7.1(5)): η1 of 4.6 in place of M_Ed/M_pl,Rd, the same power
    {"\xC1_1 + (1", AT_LEAST_K},
    // the reduced-stress method (EN 1993-1-5 10(5)): the von Mises sum of the stresses against
    // ρ_x f_y/γM1, ρ_z f_y/γM1, χ_w f_y/(√3 γM1), with ρ and χ of λ̄_p = √(α_ult,k/α_cr), which
    // stays (α_ult,k and α_cr both ∝ 1/k): its root is linear
    {"(\xCC_x,Ed", LINEAR},
    // a maximum of the checks above: at least k-fold
    {"Gesamtausnutzung", AT_LEAST_K},
    {"max U", AT_LEAST_K},
};

// How a value of a notch point of 162 follows the loads (first match in its symbol).  The
// stresses of a crane-runway girder are linear in its loads (the internal forces, the wheel's
// local σ_oz = F/(s t) and τ_o = 0.2 σ_oz, the web's bending σ_T of M_T = F e_y); a stress range
// Δσ = σ_max − σ_min and the damage-equivalent range γ_Ff λ Δσ (λ of EN 1993-6 Table 9.1 and
// 9.4.2, which the crane class fixes) are linear too, and with them each utilisation
// U = γ_Ff Δσ_E,2/(Δσ_C/γ_Mf).  The interaction of EN 1993-1-9 8(3), U_i = Σ U_σ³ + U_τ⁵, grows
// between k³ and k⁵ times.  The fatigue strengths Δσ_C/γ_Mf, the limits 1.5 f_y and 1.5 f_y/√3
// of 8(1) and a point's coordinates do not change.
const struct {
    const char* text;
    Scaling scaling;
} kRules162[] = {
    {"U_i", POWERS_3_5},
    {"U_", LINEAR},
    {"_C", UNCHANGED},
    {"f_y", UNCHANGED},
    {"y_f", UNCHANGED},
    {"y", UNCHANGED},  // "y = ..., z = ..." of the point
    {"z", UNCHANGED},
    {"", LINEAR},      // every stress and stress range
};

// Switches of a clause that make a check appear or disappear under larger loads: the list that
// lacks the check says why, in the chapter where the other prints it.
const struct {
    const char* check;   // in the check's key or line
    const char* reason;  // printed in the lacking list's chapter
} kSwitches160_162[] = {
    // EN 1993-1-5 7.1(1): the M-V interaction is verified only above η̄3 = 0.5 and for η̄1 at
    // least M_f,Rd/M_pl,Rd (below, the flanges carry M_Ed); as the loads grow it appears
    {"1,lim", "Nachweis nicht erforderlich"},
    {"(2.\xC1_3", "Nachweis nicht erforderlich"},
    {"\xC1_1 + (1", "Nachweis nicht erforderlich"},
    // 7.1(1) with 7.1(4), (5): a web wholly in compression takes η1 of 4.6 (η̄1,lim = 0), one
    // with a tensile part η̄1 = M_Ed/M_pl,Rd; the two print the check under different labels
    {"1,lim", "\xC1_1 + (1"},
    {"\xC1_1 + (1", "1,lim"},
    // 7.1(1) with M_pl,Rd reduced by N_Ed (EN 1993-1-1 6.2.9.1): once |N_Ed| reaches N_pl,Rd
    // the section keeps no plastic moment, the M-V interaction has no resistance ("M_pl,Rd = 0
    // → U > 1") and the combination's total and the maximum are printed as "Widerstand 0"
    {"1,lim", "M_pl,Rd = 0"},
    {"Gesamtausnutzung", "Widerstand 0"},
    {"max U", "Widerstand 0"},
    // the interaction of patch loading and bending (7.2(1)) where the load acts on the compressed
    // flange only ("Querlast wirkt auf den Zugflansch  →  Nachweis nicht erforderlich"); the sign
    // of the flange's stress does not change with the loads' size, but a stress within a
    // thousandth of a N/mm² of 0 is taken as tension
    {"+ 0.8", "nicht erforderlich"},
    // EN 1993-1-9 8(1): a stress range beyond 1.5 f_y (1.5 f_y/√3) stops the verification of
    // every notch point; the list says so
    {"", "berschreitet den zul\x84ssigen Wert"},
    // the end result names no maximum where a check could not be determined
    {"max U", "nicht ermittelbar"},
    {"U_i", "nicht ermittelbar"},
};

// A value printed as 0.000 or 0.001 (or a stress of 0.0) may appear or vanish: the program leaves
// out the check of a stress that vanishes (162: a point whose U are all at most 0.001).  A check
// that appears under loads × k vanished before where it lies within the growth of its scaling
// (growth: k, or k⁵ for the fatigue interaction).
bool Vanishing(const Printed& p, double growth = 1.0) {
    return std::fabs(p.value) <= growth * (p.decimals >= 3 ? 0.002 : 0.2);
}

bool Has(const std::string& s, const char* text) { return s.find(text) != std::string::npos; }

// The decimals of the number printed at s[at].
int Decimals_At(const std::string& s, std::size_t at) {
    std::size_t i = at;
    if (i < s.size() && (s[i] == '-' || s[i] == '\x13')) ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i >= s.size() || s[i] != '.') return 0;
    int n = 0;
    for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++n;
    return n;
}

bool Number_At(const std::string& s, std::size_t at, double* value) {
    std::size_t i = at;
    double sign = 1.0;
    if (i < s.size() && (s[i] == '-' || s[i] == '\x13')) sign = -1.0, ++i;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    *value = sign * std::strtod(s.c_str() + i, nullptr);
    return true;
}

std::string Trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The chapter heading without its number ("3.Lk 1: LK 1" → "Lk 1: LK 1").
std::string Chapter_Name(const std::string& line) {
    std::string s = Trim(line);
    std::size_t i = 0;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
    return Trim(s.substr(i));
}

// The line up to its value's "= ": the check's formula without its result.
std::string Label_Of(const std::string& line) {
    const std::size_t eq = line.rfind("= ");
    return eq == std::string::npos ? line : line.substr(0, eq);
}

// 160, the reduced-stress method: a panel's verdict of EN 1993-1-5 10(5) is printed for the
// panel's largest compression ("Nachweis: √(...)", "Nachweis: σ_Ed/σ_Rd") or for the edge that
// governs with its own stresses ("Nachweis am Rand o mit σ_z", "Nachweis am Zugrand u"), the one
// whose sum is larger (10(2), the most critical point).  Both sums are of the second degree in
// the loads, so the choice does not depend on their size; where they are equal (the edge of the
// largest compression carries the transverse stress) either may be printed.  It is one check.
bool Panel_Verdict(const std::string& label) {
    if (label.compare(0, 17, "Nachweis am Rand ") == 0 || label.compare(0, 20, "Nachweis am Zugrand ") == 0) return true;
    return label.compare(0, 10, "Nachweis: ") == 0 && (Has(label, "_Rd)") || Has(label, "\xCC_Ed/\xCC_Rd"));
}

// 160, the effective-area method: η1 of 4.6 prints each of its terms N_Ed/N_Rd and
// (M_Ed + ΔM_Ed)/M_Rd only above a thousandth, so a small term that the loads × k lift over it
// changes the line's formula ("|M_Ed'|/M_Rd = 0.189" becomes "|N_Ed|/N_Rd + |M_Ed'|/M_Rd = 0.001 +
// 0.282 = 0.283").  It is one check.
bool Eta1_Check(const std::string& label) {
    std::size_t i = 0;
    if (i < label.size() && (label[i] == '\x13' || label[i] == '-')) ++i;
    return label.compare(i, 11, "|N_Ed|/N_Rd") == 0 || label.compare(i, 5, "|M_Ed") == 0;
}

// The printed utilisations of a list (sweep_printed.cpp) with the chapter each stands in; 160's
// panel verdicts and η1 named alike (counted anew in their place).
std::vector<Printed> Utilisations(const std::string& list) {
    std::vector<Printed> out;
    std::map<std::string, int> seen;
    for (const SweepPrinted& u : Sweep_Printed_Utilisations(list)) {
        std::string key = u.key;
        const std::string label = Label_Of(u.line);
        if (Panel_Verdict(label) || Eta1_Check(label)) {
            std::string place = key.substr(0, key.rfind(" / "));
            key = place + (Eta1_Check(label) ? " / eta1 (4.6)" : " / Nachweis (10.5)");
            if (++seen[key] > 1) key += " #" + std::to_string(seen[key]);
        }
        out.push_back({key, u.chapter, u.value, 3, u.line});
    }
    return out;
}

// The chapters' texts of a list, by chapter name.
std::map<std::string, std::string> Chapter_Texts(const std::string& list) {
    std::map<std::string, std::string> texts;
    std::vector<bool> chapter;
    const std::vector<std::string> lines = Sweep_Printed_Lines(list, &chapter);
    std::string name;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (chapter[n]) name = Chapter_Name(lines[n]);
        else texts[name] += lines[n] + "\n";
    }
    return texts;
}

// 162: the rows of the notch points in the parts of the list that name them (the stress-range
// limits, the damage-equivalent ranges, the fatigue strengths, the verification), every
// "<symbol> = <number>" of a row named by the part, the point and the symbol.  A row's cells are
// set apart by tabs; a point's first row names it ("Pkt.", "4:"), its further rows follow.
const char* const kPointParts[] = {
    "Kontrolle der Spannungsschwingbreiten:",
    "Spannungsschwingbreiten infolge Erm\x81" "dung:",
    "zul. Kerbspannungen:",
    "Nachweis der Kerbspannungen:",
};

std::vector<Printed> Notch_Point_Values(const std::string& list) {
    // the list's tabs kept as '\t' (an empty group of mark-up before each, which the reader of
    // printed lines leaves out)
    std::string tabbed;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == '\xCE' && i + 1 < list.size() && list[i + 1] == 't') {
            tabbed += "\xCE{}\t";
            ++i;
            continue;
        }
        tabbed += list[i];
    }
    std::vector<Printed> out;
    std::vector<bool> chapter;
    const std::vector<std::string> lines = Sweep_Printed_Lines(tabbed, &chapter);
    std::string chapter_name, part;
    int point = 0;
    std::map<std::string, int> seen;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string line = lines[n];
        if (chapter[n]) {
            chapter_name = Chapter_Name(line), part.clear(), point = 0;
            continue;
        }
        const std::string trimmed = Trim(line);
        bool is_part = false;
        for (const char* p : kPointParts)
            if (trimmed == p) part = p, point = 0, is_part = true;
        if (is_part || part.empty()) continue;
        if (line.find('\t') == std::string::npos) {  // a line of its own ends the part
            if (!trimmed.empty() && trimmed.back() == ':') part.clear();
            continue;
        }
        std::vector<std::string> cells;
        for (std::size_t a = 0;;) {
            const std::size_t b = line.find('\t', a);
            cells.push_back(line.substr(a, b == std::string::npos ? std::string::npos : b - a));
            if (b == std::string::npos) break;
            a = b + 1;
        }
        // the point: "4:" in a cell of its own, or "Pkt. 4:" (the largest ranges of the short list)
        for (std::size_t c = 0; c < cells.size() && c < 3; ++c) {
            std::string t = Trim(cells[c]);
            if (t.compare(0, 4, "Pkt.") == 0) t = Trim(t.substr(4));
            if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0])) && t.find(':') != std::string::npos) {
                point = std::atoi(t.c_str());
                cells[c].clear();
            }
        }
        if (point == 0) continue;
        for (const std::string& cell : cells) {
            // the interaction "Interaktion U_i = U_1³+U_2⁵ = 3.644  >  1": its last number
            if (Has(cell, "U_i =")) {
                const std::size_t eq = cell.rfind("= ");
                double v = 0.0;
                std::string key = part + " / Pkt. " + std::to_string(point) + " / U_i";
                if (eq != std::string::npos && Number_At(cell, eq + 2, &v)) {
                    if (++seen[key] > 1) key += " #" + std::to_string(seen[key]);
                    out.push_back({key, chapter_name, v, Decimals_At(cell, eq + 2), line});
                }
                continue;
            }
            for (std::size_t eq = cell.find(" = "); eq != std::string::npos; eq = cell.find(" = ", eq + 1)) {
                double v = 0.0;
                if (!Number_At(cell, eq + 3, &v)) continue;
                // the symbol: back to the cell's start, two blanks, a comma or a comparison sign
                // (<, >, and the code-page-850 bytes of ≤ and ≥)
                std::size_t from = cell.rfind("  ", eq);
                from = from == std::string::npos ? 0 : from + 2;
                const std::size_t comma = cell.rfind(", ", eq);
                if (comma != std::string::npos && comma + 2 > from) from = comma + 2;
                const std::size_t sign = cell.find_last_of("<>\xF2\xF3", eq);
                if (sign != std::string::npos && sign + 1 > from) from = sign + 1;
                const std::string symbol = Trim(cell.substr(from, eq - from));
                std::string key = part + " / Pkt. " + std::to_string(point) + " / " + symbol;
                if (++seen[key] > 1) key += " #" + std::to_string(seen[key]);
                out.push_back({key, chapter_name, v, Decimals_At(cell, eq + 3), line});
            }
        }
    }
    return out;
}

std::vector<Printed> Values_Of(int application, const std::string& list) {
    std::vector<Printed> out;
    for (Printed& p : Utilisations(list)) {
        // 162's points are read by their rows
        if (application == 162 && Has(p.key, "Kerbspannungen")) continue;
        out.push_back(std::move(p));
    }
    if (application == 162)
        for (Printed& p : Notch_Point_Values(list)) out.push_back(std::move(p));
    return out;
}

Scaling Scaling_Of(int application, const Printed& p) {
    if (application == 162) {
        // the symbol of a point's value is the key's last part
        if (Has(p.key, " / Pkt. ")) {
            std::string symbol = p.key.substr(p.key.rfind(" / ") + 3);
            const std::size_t count = symbol.find(" #");
            if (count != std::string::npos) symbol.erase(count);
            for (const auto& r : kRules162) {
                const bool whole = std::strlen(r.text) == 1;  // "y", "z": the symbol itself
                if (whole ? symbol == r.text : Has(symbol, r.text)) return r.scaling;
            }
            return LINEAR;
        }
        // the end result: the largest U of the points (linear) and the largest interaction
        if (Has(p.line, "U_i")) return POWERS_3_5;
        return LINEAR;
    }
    if (Has(p.key, "Nachweis (10.5)") || Has(p.key, "eta1 (4.6)")) return LINEAR;
    const std::string label = Label_Of(p.line);
    for (const auto& r : kRules160)
        if (Has(label, r.text)) return r.scaling;
    // a check not named above: at least k-fold (the relation of every load × 1.5 holds for it)
    return AT_LEAST_K;
}

// 162: the stress component a symbol of a point's row belongs to: 'x', 'y', 'z' (Δσ_E,2,x,
// Δσ_C,x/γ_Mf, U_Δσx) or 't' for the shear (Δτ_E,2, Δτ_C/γ_Mf, U_Δτ); 0 for the coordinates.
char Component(std::string symbol) {
    const std::size_t count = symbol.find(" #");
    if (count != std::string::npos) symbol.erase(count);
    if (symbol == "y" || symbol == "z" || Has(symbol, "y_f")) return 0;
    if (symbol.compare(0, 2, "U_") == 0) {
        const char last = symbol.empty() ? 0 : symbol.back();
        return last == 'x' || last == 'y' || last == 'z' ? last : 't';
    }
    for (const char c : {'x', 'y', 'z'})
        if (Has(symbol, (std::string(",") + c).c_str())) return c;
    return 't';
}

// 162: the point's row of that component has no U above the vanishing in the list that prints
// the value (its verification rows): the program leaves out a row whose U is at most 0.001, and
// a point whose rows are all left out, in every part of the list.
bool Point_Vanishing(const Printed& p, const std::vector<Printed>& having) {
    const std::size_t at = p.key.find(" / Pkt. ");
    if (at == std::string::npos) return false;
    const std::size_t end = p.key.find(" / ", at + 3);
    const std::string point = p.key.substr(at, end - at + 3);
    const char component = Component(p.key.substr(end + 3));
    for (const Printed& q : having) {
        if (q.key.compare(0, 28, "Nachweis der Kerbspannungen:") != 0 || !Has(q.key, (point + "U_").c_str())) continue;
        const std::string symbol = q.key.substr(q.key.find(point) + point.size());
        if (symbol.compare(0, 3, "U_i") == 0) continue;
        if ((component == 0 || Component(symbol) == component) && !Vanishing(q)) return false;
    }
    return true;
}

// Whether a check printed in one list only is explained: the lacking list's chapters, the
// having list's values, growth as for Vanishing.
bool Switched(const Printed& p, const std::map<std::string, std::string>& lacking, const std::vector<Printed>& having,
              double growth) {
    if (Vanishing(p, growth) || Point_Vanishing(p, having)) return true;
    const auto chapter = lacking.find(p.chapter);
    std::string text = chapter != lacking.end() ? chapter->second : "";
    // the end result and the notch points' parts look at the whole list
    for (const auto& [name, t] : lacking) (void)name, text += t;
    for (const auto& s : kSwitches160_162) {
        const bool same_chapter_only = std::strcmp(s.check, "") != 0 && std::strcmp(s.check, "max U") != 0 &&
                                       std::strcmp(s.check, "U_i") != 0;
        const std::string& where = same_chapter_only && chapter != lacking.end() ? chapter->second : text;
        if ((Has(p.key, s.check) || Has(Label_Of(p.line), s.check)) && Has(where, s.reason)) return true;
    }
    return false;
}

// 160: a reduction factor or buckling coefficient (printed against 1, but no check) is compared
// where both lists print it; printed in one only it is no finding by itself: a panel whose stress
// lies within the program's tolerance of 0 prints none, the same panel under loads × k may print
// them beside "keine relevanten Spannungen vorhanden" (U = 0), and the checks they feed are
// compared on their own.
bool Factor_Only(int application, const Printed& p) {
    return application == 160 && Scaling_Of(application, p) == UNCHANGED;
}

std::string N(double v) { return Sweep_Number(v); }

}  // namespace

void Sweep_Check_Printed_160_162(int application, const SweepResult& base, const SweepResult& scaled, double k,
                                 std::vector<SweepViolation>& out) {
    const std::string tag = "loads*k printed (" + std::to_string(application) + ")";
    if (!base.input_error.empty() || !scaled.input_error.empty()) {
        Sweep_Coverage_Relation(tag, "an input error");
        return;
    }
    Sweep_Coverage_Relation(tag);
    const std::vector<Printed> ours = Values_Of(application, base.list), theirs = Values_Of(application, scaled.list);
    const auto our_chapters = Chapter_Texts(base.list), their_chapters = Chapter_Texts(scaled.list);
    std::map<std::string, const Printed*> by_key;
    for (const Printed& p : theirs) by_key[p.key] = &p;
    std::map<std::string, bool> matched;
    int named = 0;
    for (const Printed& p : ours) {
        const auto it = by_key.find(p.key);
        if (it == by_key.end()) {
            if (!Factor_Only(application, p) && !Switched(p, their_chapters, ours, 1.0) && named++ < 4)
                out.push_back({tag, "'" + p.key + "' (" + N(p.value) + ") not printed under loads x " + N(k), scaled.list});
            continue;
        }
        matched[p.key] = true;
        const Printed& q = *it->second;
        // both prints rounded, and a thousandth of the value for the rounding of what went in
        const double half = 0.5 * std::pow(10.0, -std::min(p.decimals, q.decimals));
        const double rounding = half * (1.0 + k) + 1e-3 * std::fabs(k * p.value);
        const Scaling s = Scaling_Of(application, p);
        const double v = q.value, u = p.value;
        bool broken = false;
        std::string expected;
        switch (s) {
            case LINEAR:
                broken = std::fabs(v - k * u) > rounding, expected = N(k * u);
                break;
            case AT_LEAST_K:
                broken = v < k * u - rounding, expected = "at least " + N(k * u);
                break;
            case POWERS_3_5: {
                const double k3 = k * k * k, k5 = k3 * k * k;
                // a thousandth in what went in is five thousandths in the fifth power
                const double r = half * (1.0 + k5) + 5e-3 * std::fabs(k5 * u);
                broken = v < k3 * u - r || v > k5 * u + r, expected = N(k3 * u) + " to " + N(k5 * u);
                break;
            }
            case UNCHANGED:
                broken = std::fabs(v - u) > 2.0 * half + 1e-3 * std::fabs(u), expected = N(u);
                break;
        }
        if (broken && named++ < 4)
            out.push_back({tag, "'" + p.key + "' [" + p.chapter + "]: " + N(u) + " becomes " + N(v) + " under loads x " +
                                    N(k) + " (" + expected + ", " + Scaling_Text(s) + ")",
                           scaled.list});
    }
    for (const Printed& p : theirs)
        if (!matched.count(p.key) && !Factor_Only(application, p) &&
            !Switched(p, our_chapters, theirs, Scaling_Of(application, p) == POWERS_3_5 ? std::pow(k, 5) : k) &&
            named++ < 4)
            out.push_back({tag, "'" + p.key + "' [" + p.chapter + "] (" + N(p.value) + ") printed only under loads x " + N(k),
                           scaled.list});
}

// 160, 162 and 163: what the list prints against what the program stores (sweep.h).
void Sweep_Check_Printed_Stored(int application, const SweepResult& r, std::vector<SweepViolation>& out) {
    const std::string tag = "printed = stored (" + std::to_string(application) + ")";
    if (!r.input_error.empty() || r.verdict == SWEEP_VERDICT_NONE || r.verdict == SWEEP_VERDICT_UNDETERMINED) {
        Sweep_Coverage_Relation(tag, r.input_error.empty() ? "no maximum" : "an input error");
        return;
    }
    std::map<std::string, double> stored(r.values.begin(), r.values.end());
    const std::vector<Printed> printed = Values_Of(application, r.list);
    auto same = [](double printed_value, double value) { return std::fabs(printed_value - value) <= 0.0005 + 1e-9; };
    int named = 0;
    // the end result: the largest utilisation it prints is the stored maximum
    double end = -1.0;
    for (const Printed& p : printed)
        if (p.chapter == "Endergebnis") end = std::max(end, p.value);
    // (163's end result prints its maximum only where a check is not verified)
    Sweep_Coverage_Relation(tag, end < 0.0 && application == 163 ? "no utilisation in the end result" : "");
    const auto max_u = stored.find("max U");
    if (end >= 0.0 && max_u != stored.end() && !same(end, max_u->second) && named++ < 4)
        out.push_back({tag, "the end result prints " + N(end) + ", the stored maximum is " + N(max_u->second)});
    if (application == 160) {
        // each combination's total, printed at the end of its chapter "Lk n: ..."
        for (const Printed& p : printed) {
            if (p.chapter.compare(0, 3, "Lk ") != 0 || !Has(p.key, "Gesamtausnutzung")) continue;
            const std::string row = "Lk " + std::to_string(std::atoi(p.chapter.c_str() + 3)) + " u_total";
            const auto it = stored.find(row);
            if (it != stored.end() && !same(p.value, it->second) && named++ < 4)
                out.push_back({tag, row + ": printed " + N(p.value) + ", stored " + N(it->second)});
        }
    }
    if (application == 162) {
        // each notch point's stored utilisation is the largest it prints (its checks and their
        // interaction)
        std::map<int, double> largest;
        for (const Printed& p : printed) {
            if (!Has(p.key, "Nachweis der Kerbspannungen / Pkt. ") || !Has(p.key, "/ U_")) continue;
            const int point = std::atoi(p.key.c_str() + p.key.find("Pkt. ") + 5);
            largest[point] = std::max(largest.count(point) ? largest[point] : 0.0, p.value);
        }
        for (const auto& [point, value] : largest) {
            const auto it = stored.find("Pkt. " + std::to_string(point));
            if (it != stored.end() && !same(value, it->second) && named++ < 4)
                out.push_back({tag, "Pkt. " + std::to_string(point) + ": printed " + N(value) + ", stored " + N(it->second)});
        }
    }
}
