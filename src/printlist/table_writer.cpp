// Generic table writer: column widths, header lines, reduced row sets, marks, sums, footnotes.
//
// State rules: the footnote list lives until Clear_OLI_Table_Footnotes (used flags stay set
// across tables); the row threshold and the allocated column count are set by their setters;
// the key column and the rule-line flags hold only for one Write_OLI_Table call.  The writer
// never changes the caller's columns: it works on copies.
#include "printlist/table_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/base.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/heading_writer.h"
#include "printlist/print_list_writer.h"
#include "printlist/text_lines.h"
#include "printlist/reinforcement_bar_record.h"

const double OLI_INFINITE = 1e100;
const double OLI_NOT_EXISTING = 2e100;
const double OLI_AUTOMATIC = 3.0 * 1e100;

namespace {

enum class Kind { Numeric, Text, Char, Reinforcement, RowNumber };

struct Footnote {
    std::string key;
    std::string text;
    int index;
    int used;
};

std::vector<Footnote> footnotes;
int row_threshold = 100;
int allocated_columns = 0;
int call_key_column = -1;
const int32_t* call_rule_line_flags = nullptr;

constexpr std::size_t kHeaderLimit = 399;

Kind Kind_Of(const char* kind) {
    if (std::strncmp(kind, "TXT", 3) == 0) return Kind::Text;
    if (std::strncmp(kind, "CHAR", 4) == 0) return Kind::Char;
    if (std::strncmp(kind, "GEW", 3) == 0) return Kind::Reinforcement;
    if (std::strncmp(kind, "ZZ", 2) == 0) return Kind::RowNumber;
    return Kind::Numeric;
}

double Value(const OliTableColumn& c, int row) {
    if (c.data == nullptr) return 0.0;
    if (c.stride > 0) {
        double v;
        std::memcpy(&v, static_cast<const char*>(c.data) + static_cast<std::size_t>(row) * c.stride, sizeof v);
        return v;
    }
    return static_cast<const double*>(c.data)[row];
}

// The special words; null for an ordinary number.
const char* Special_Word(double v) {
    if (v == -OLI_INFINITE) return "-\xEC  ";
    if (v == OLI_INFINITE) return " \xEC  ";
    if (v == OLI_NOT_EXISTING) return "n.e. ";
    if (v == OLI_AUTOMATIC) return "auto";
    if (v == -OLI_NOT_EXISTING) return "---";
    if (v == -OLI_AUTOMATIC) return "    ";
    return nullptr;
}

bool Excluded_From_Extremes(double v) {
    return v == OLI_NOT_EXISTING || v == -OLI_NOT_EXISTING || v == OLI_AUTOMATIC || v == -OLI_AUTOMATIC;
}

// Printable length less 0.2 per character inside a subscript or superscript.
double Visible_Length(const std::string& text) {
    int raised = 0;
    bool inside = false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.c_str());
    while (*p != '\0') {
        if (*p != 0xCE) {
            if (inside) ++raised;
            ++p;
            continue;
        }
        ++p;
        if (*p == '\0') break;
        if (*p == '{') {
            while (*p != '\0' && *p != '}') ++p;
            if (*p == '}') ++p;
            continue;
        }
        if (*p == '\\' || *p == '/') inside = true;
        else if (*p == 'r') inside = false;
        ++p;
    }
    return MT_String_Length(text.c_str()) - 0.2 * raised;
}

int Visible_Floor(const std::string& text) { return static_cast<int>(std::floor(Visible_Length(text) + 1e-9)); }

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// The text cut or padded to n printable characters; mark-up is kept whole and not counted.
std::string Fit(const std::string& text, int n) {
    std::string out;
    int count = 0;
    std::size_t i = 0;
    // Printable characters up to n; mark-up right behind the last one is kept.
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c != 0xCE) {
            if (count >= n) break;
            out += text[i++];
            ++count;
            continue;
        }
        std::size_t start = i++;
        if (i < text.size() && text[i] == '{') {
            while (i < text.size() && text[i] != '}') ++i;
            if (i < text.size()) ++i;
        } else if (i < text.size()) {
            ++i;
        }
        out.append(text, start, i - start);
    }
    return out + Blanks(n - MT_String_Length(out.c_str()));
}

std::string Right_Align(const std::string& text, int n) { return Blanks(n - MT_String_Length(text.c_str())) + text; }

std::string Unit_Of(const OliTableColumn& c, Kind kind) {
    switch (kind) {
        case Kind::Numeric: return c.kind;
        case Kind::Text:
        case Kind::Reinforcement: return std::strlen(c.kind) > 4 ? std::string(c.kind + 4) : std::string();
        default: return std::string();
    }
}

std::string Number_Text(double v, int width, int decimals) {
    char buffer[400];
    formatNumber(v, decimals == 0 ? 16u : 0u, width, 0, decimals, buffer);
    return buffer;
}

Footnote* Find_Footnote(int index) {
    for (Footnote& f : footnotes)
        if (f.index == index) return &f;
    return nullptr;
}

int Longest_Key() {
    std::size_t n = 0;
    for (const Footnote& f : footnotes) n = std::max(n, f.key.size());
    return static_cast<int>(n);
}

std::string Reinforcement_Text(const ReinforcementBarRecord& r) {
    if (r.bar_count == 0) return std::string();
    if (r.bar_count < 0) return "---  ";
    char buffer[120];
    double diameter = r.diameter_index >= 0 && r.diameter_index < 12 ? BarDiameterTable[r.diameter_index] * 1000.0 : 0.0;
    std::snprintf(buffer, sizeof buffer, "%d \x8C %.0f", r.bar_count, diameter);
    std::string text = "╬b╬u"_cp + std::string(buffer);
    if (r.bundle_size >= 2) text += " " + std::to_string(r.bundle_size) + "er Bnd.";
    return text + "╬r"_cp;
}

// One cell of w + 1 printable characters (more when a number does not fit).
std::string Format_Cell(const OliTableColumn& c, Kind kind, int row, int w, bool underline, bool bold,
                        int key_length) {
    switch (kind) {
        case Kind::Text: {
            std::size_t row_length = static_cast<std::size_t>(std::max(c.width, c.decimals));
            const char* base = static_cast<const char*>(c.data);
            if (base == nullptr) return "  " + Blanks(w - 1);
            const char* p = c.stride > 0 ? base + static_cast<std::size_t>(row) * c.stride : base + row * row_length;
            std::size_t n = strnlen(p, c.stride > 0 ? 1000 : std::max<std::size_t>(row_length, 1));
            std::string text = n > 999 ? std::string("???") : std::string(p, n);
            std::string cell = Fit(text, w - 1);
            return bold ? "  ╬b"_cp + cell + "╬r"_cp : "  " + cell;
        }
        case Kind::Char: {
            std::string cell = Blanks(w);
            if (w > 0 && c.data != nullptr) cell[w / 2] = static_cast<const char*>(c.data)[row];
            return " " + cell;
        }
        case Kind::Reinforcement: {
            ReinforcementBarRecord r{};
            if (c.data != nullptr) {
                const char* base = static_cast<const char*>(c.data);
                std::size_t step = c.stride > 0 ? static_cast<std::size_t>(c.stride) : sizeof r;
                std::memcpy(&r, base + static_cast<std::size_t>(row) * step, sizeof r);
            }
            return Right_Align(Reinforcement_Text(r), w + 1);
        }
        case Kind::RowNumber: {
            std::string text = Blanks(w);
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%*d", w, row + std::max(c.decimals, 1));
            text = buffer;
            if (underline) return " ╬u"_cp + text + "╬r"_cp;
            if (bold) return " ╬b"_cp + text + "╬r"_cp;
            return " " + text;
        }
        case Kind::Numeric: break;
    }
    double raw = Value(c, row);
    const char* word = Special_Word(raw);
    std::string text;
    if (word != nullptr) {
        text = Right_Align(word, w);
    } else {
        double v = raw * c.factor;
        if (std::strstr(c.kind, "cm\xCE/2") != nullptr && std::fabs(v) < 1e-8) {
            text = Blanks(w);
            if (w > 0) text[w / 2] = '-';
        } else {
            text = Number_Text(v, w, c.decimals);
        }
    }
    std::string key_part;
    if (key_length > 0) {
        text.erase(0, std::min(text.size(), static_cast<std::size_t>(key_length)));
        Footnote* f = c.footnote_indexes ? Find_Footnote(c.footnote_indexes[row]) : nullptr;
        if (f != nullptr) {
            key_part = "╬/"_cp + f->key + "╬r"_cp;
            f->used = 1;
        }
        key_part += Blanks(key_length - (f ? static_cast<int>(f->key.size()) : 0));
    }
    std::string cell;
    if (underline && word == nullptr) cell = " ╬u"_cp + text + "╬r"_cp;
    else if (bold) cell = " ╬b"_cp + text + "╬r"_cp;
    else cell = " " + text;
    return cell + key_part;
}

// Index of the largest / smallest / largest |x| / smallest |x| entry among the masked rows;
// the first wins a tie; -1 when none qualifies.
int Find_Extreme_Index(int kind, const std::vector<double>& values, const std::vector<char>& mask) {
    int best = -1;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!mask[i] || Excluded_From_Extremes(values[i])) continue;
        if (best < 0) {
            best = static_cast<int>(i);
            continue;
        }
        double v = values[i], b = values[best];
        bool better = kind == 0 ? v > b : kind == 1 ? v < b : kind == 2 ? std::fabs(v) > std::fabs(b)
                                                                         : std::fabs(v) < std::fabs(b);
        if (better) best = static_cast<int>(i);
    }
    return best;
}

// The rows marked by a marking code (1, -1, 2, -2, 3).
std::vector<int> Marked_Rows(int code, const std::vector<double>& values, const std::vector<char>& mask) {
    std::vector<int> rows;
    switch (code) {
        case 1: rows.push_back(Find_Extreme_Index(0, values, mask)); break;
        case -1: rows.push_back(Find_Extreme_Index(1, values, mask)); break;
        case 2: rows.push_back(Find_Extreme_Index(2, values, mask)); break;
        case -2: rows.push_back(Find_Extreme_Index(3, values, mask)); break;
        case 3:
            rows.push_back(Find_Extreme_Index(2, values, mask));
            rows.push_back(Find_Extreme_Index(3, values, mask));
            break;
        default: break;
    }
    return rows;
}

bool Contains(const std::vector<int>& rows, int row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

int Sign(double x) { return x > 0.0 ? 1 : (x < 0.0 ? -1 : 0); }

std::string Rule_Mark(double a, double b) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, " %s{%sL 0 -1 -1 %f %f }", "╬"_cp, "╬"_cp, a, b);
    return buffer;
}

// Title placed in a span of n characters: after the reset mark-up, left ("-"), right ("+") or
// centred; a centred title over a numeric column with decimals ends no further left than
// (span - decimals).
std::string Place_Title(const std::string& raw, int span, int decimals_rule) {
    std::string title = raw;
    char align = 'c';
    if (!title.empty() && (title[0] == '-' || title[0] == '+')) {
        align = title[0];
        title.erase(0, 1);
    }
    int vis = static_cast<int>(std::lround(Visible_Length(title)));
    int before = 0;
    if (align == '-') {
        before = 1;
    } else if (align == '+') {
        before = span - vis;
    } else {
        before = static_cast<int>(std::lround((span - vis) / 2.0));
        if (decimals_rule > 0 && before + vis < span - decimals_rule) before = span - decimals_rule - vis;
    }
    before = std::max(before, 0);
    return Blanks(before) + "╬r"_cp + title + Blanks(span - before - vis);
}

std::string Cut_Header(const std::string& line) { return line.size() > kHeaderLimit ? line.substr(0, kHeaderLimit) : line; }

}  // namespace

void OliTabelle(FILE* stream, int column_count, int row_count, const OliTableColumn* columns,
                const int32_t* row_mask, const int32_t* row_rule_flags, int extreme, int flags,
                const int32_t* caption_counts, const char* const* caption_lines, int note_count,
                const char* const* notes) {
    if (stream == nullptr || column_count < 1 || row_count < 1 || columns == nullptr) return;
    if (column_count > allocated_columns) {
        Set_Message_Output_Mode(0);
        Emit_Message("%s", "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
        std::exit(0);
    }
    flags &= 0xFFFF;
    const int n = column_count, m = row_count;
    std::vector<OliTableColumn> cols(columns, columns + n);
    std::vector<Kind> kinds(n);
    for (int c = 0; c < n; ++c) kinds[c] = Kind_Of(cols[c].kind);

    if (flags & OLI_TABLE_FLAGS_896) Set_OLI_Layout_Flags(stream, 896);
    else if ((flags & OLI_TABLE_LONG_FLAGS) || m >= row_threshold) Set_OLI_Layout_Flags(stream, 640);

    // Values of the numeric columns.
    std::vector<std::vector<double>> values(n);
    for (int c = 0; c < n; ++c)
        if (kinds[c] == Kind::Numeric) {
            values[c].resize(m);
            for (int r = 0; r < m; ++r) values[c][r] = Value(cols[c], r);
        }
    auto rounded = [&](int c, int r) { return Round_To_Decimals(values[c][r] * cols[c].factor, cols[c].decimals); };

    // Row selection.
    std::vector<char> all(m, 1), selected(m, 1);
    if (flags & (OLI_TABLE_REDUCED_ROWS | OLI_TABLE_EXTREME_ROWS)) {
        std::fill(selected.begin(), selected.end(), 0);
        for (int c = 0; c < n; ++c) {
            if (kinds[c] != Kind::Numeric) continue;
            for (int kind = 0; kind < 2; ++kind) {
                int r = Find_Extreme_Index(kind, values[c], all);
                if (r >= 0) selected[r] = 1;
            }
        }
        if (flags & OLI_TABLE_REDUCED_ROWS) {
            selected[0] = selected[m - 1] = 1;
            int key = call_key_column;
            bool key_numeric = key >= 0 && key < n && kinds[key] == Kind::Numeric;
            for (int c = 0; c < n; ++c) {
                if (kinds[c] != Kind::Numeric) continue;
                int dec = cols[c].decimals;
                for (int r = 0; r + 2 < m; ++r) {
                    double d1 = Round_To_Decimals((values[c][r + 1] - values[c][r]) * cols[c].factor, dec);
                    double d2 = Round_To_Decimals((values[c][r + 2] - values[c][r + 1]) * cols[c].factor, dec);
                    if (d1 != 0.0 && d2 != 0.0 && Sign(d1) != Sign(d2)) selected[r + 1] = 1;
                    double a = rounded(c, r), b = rounded(c, r + 1);
                    if (a != 0.0 && b != 0.0 && Sign(a) != Sign(b)) selected[r] = selected[r + 1] = 1;
                    if (key_numeric &&
                        Round_To_Decimals(values[key][r] * cols[key].factor, cols[key].decimals) ==
                            Round_To_Decimals(values[key][r + 1] * cols[key].factor, cols[key].decimals) &&
                        a != b)
                        selected[r] = selected[r + 1] = 1;
                }
            }
        }
    }
    if (row_mask != nullptr)
        for (int r = 0; r < m; ++r)
            if (row_mask[r] == 0) selected[r] = 0;

    // Marks and noted widths of the numeric columns.
    std::vector<std::vector<int>> underlined(n), bolded(n);
    std::vector<int> noted_width(n, 0);
    for (int c = 0; c < n; ++c) {
        if (kinds[c] != Kind::Numeric) continue;
        underlined[c] = Marked_Rows(cols[c].underline_marking, values[c], selected);
        bolded[c] = Marked_Rows(cols[c].bold_marking, values[c], selected);
        if (flags & OLI_TABLE_WIDEN_TO_VALUES) {
            int r = Find_Extreme_Index(2, values[c], selected);
            if (r >= 0 && Special_Word(values[c][r]) == nullptr)
                noted_width[c] = static_cast<int>(Number_Text(values[c][r] * cols[c].factor, 0, cols[c].decimals).size()) + 1;
        }
    }
    // The cell chosen by the extreme selector.
    int chosen_column[2] = {-1, -1}, chosen_row[2] = {-1, -1};
    bool chosen_bold = extreme == 999 || extreme == -999 || extreme == 999999;
    if (extreme != 0) {
        bool all_max = extreme > n || extreme == 999 || extreme == 9999 || extreme == 999999;
        bool all_min = extreme < -n || extreme == -999 || extreme == 9999 || extreme == 999999;
        if (all_max || all_min) {
            for (int which = 0; which < 2; ++which) {
                if ((which == 0 && !all_max) || (which == 1 && !all_min)) continue;
                for (int c = 0; c < n; ++c) {
                    if (kinds[c] != Kind::Numeric) continue;
                    int r = Find_Extreme_Index(which, values[c], selected);
                    if (r < 0) continue;
                    if (chosen_row[which] < 0 || (which == 0 ? values[c][r] > values[chosen_column[which]][chosen_row[which]]
                                                             : values[c][r] < values[chosen_column[which]][chosen_row[which]])) {
                        chosen_column[which] = c;
                        chosen_row[which] = r;
                    }
                }
            }
        } else {
            int c = std::abs(extreme) - 1;
            if (kinds[c] == Kind::Numeric) {
                int which = extreme > 0 ? 0 : 1;
                chosen_column[which] = c;
                chosen_row[which] = Find_Extreme_Index(which, values[c], selected);
            }
        }
    }

    // Sums over all rows.
    bool any_sum = false;
    std::vector<double> sums(n, 0.0);
    for (int c = 0; c < n; ++c) {
        if (!cols[c].sum) continue;
        any_sum = true;
        if (kinds[c] != Kind::Numeric) continue;
        for (int r = 0; r < m; ++r) {
            double p = values[c][r] * cols[c].factor;
            double p3 = Round_To_Decimals(p, 3);
            if (p3 == Round_To_Decimals(-OLI_NOT_EXISTING, 3) || p3 == Round_To_Decimals(-OLI_AUTOMATIC, 3)) continue;
            if (p3 == Round_To_Decimals(OLI_NOT_EXISTING, 3)) {
                sums[c] = OLI_NOT_EXISTING;
                break;
            }
            sums[c] += p;
        }
    }

    // Widths.
    const int longest_key = footnotes.empty() ? 0 : Longest_Key();
    std::vector<std::string> units(n);
    std::vector<int> widths(n);
    for (int c = 0; c < n; ++c) {
        units[c] = Unit_Of(cols[c], kinds[c]);
        int w = cols[c].width;
        if (!(flags & OLI_TABLE_FIXED_WIDTHS)) {
            std::string title = cols[c].title;
            if (!title.empty() && (title[0] == '-' || title[0] == '+')) title.erase(0, 1);
            w = std::max(w, Visible_Floor(title) + (c > 0 ? 1 : 0));
            w = std::max(w, Visible_Floor(units[c]) + 1);
        }
        if (flags & OLI_TABLE_WIDEN_TO_VALUES) w = std::max(w, noted_width[c]);
        if (cols[c].footnote_indexes != nullptr && longest_key > 0) w += longest_key;
        widths[c] = w;
    }
    auto is_group_title = [&](int c) { return cols[c].group_title[0] != '\0' && std::strcmp(cols[c].group_title, "=") != 0; };
    bool group_line = false;
    for (int c = 0; c < n; ++c) {
        if (!is_group_title(c)) continue;
        group_line = true;
        int end = c + 1;
        while (end < n && !is_group_title(end)) ++end;
        int title_length = Visible_Floor(cols[c].group_title);
        int members = end - c;
        auto total = [&] {
            int s = 0;
            for (int k = c; k < end; ++k) s += widths[k];
            return s;
        };
        while (total() < title_length + members)
            for (int k = c; k < end; ++k) ++widths[k];
    }

    // Header lines.
    std::string group_text, title_text, unit_text;
    int covered = 0;  // columns of the group line written so far
    for (int c = 0; c < n; ++c) {
        int span = widths[c] + 1;
        int decimals_rule = kinds[c] == Kind::Numeric ? cols[c].decimals : 0;
        if (group_line && c >= covered) {
            if (is_group_title(c)) {
                int group_span = span, k = c + 1;
                for (; k < n && std::strcmp(cols[k].group_title, "=") == 0; ++k) group_span += widths[k] + 1;
                group_text += Place_Title(cols[c].group_title, group_span, 0);
                covered = k;
            } else {
                group_text += Blanks(span);
                covered = c + 1;
            }
        }
        title_text += Place_Title(cols[c].title, span, decimals_rule);
        unit_text += Place_Title(units[c], span, decimals_rule);
    }

    // The block.
    if (!(flags & OLI_TABLE_NO_SPACE)) Move_OLI_Y_CM(stream, 0.1);
    Close_OLI_Open_Text(stream);
    StdioFprintf out = RVQ_Fprintf();
    out(stream, "#SHOWTABLE\n");
    if (caption_counts != nullptr && caption_lines != nullptr) {
        out(stream, " %d %d %d\n", caption_counts[0], caption_counts[1], caption_counts[2]);
        int lines = caption_counts[0] + caption_counts[1] + caption_counts[2];
        for (int i = 0; i < lines; ++i) out(stream, " %s\n", caption_lines[i] ? caption_lines[i] : "");
    } else {
        out(stream, " 0 0 0\n");
    }
    std::vector<double> rules;
    double position = 0.0;
    for (int c = 0; c + 1 < n; ++c) {
        position += widths[c] + 1;
        bool followed_by_group = std::strcmp(cols[c + 1].group_title, "=") == 0;
        if (cols[c].rule_after && !followed_by_group) rules.push_back(position);
    }
    out(stream, " %d %d -1 -1 %d", group_line ? 2 : 1, (flags & OLI_TABLE_NO_UNITS) ? 0 : 1,
        static_cast<int>(rules.size()));
    if (flags & OLI_TABLE_LAYOUT_EXTENSION) out(stream, " 0 0 0 0 0 0 0 %d", 2);
    out(stream, "\n");
    if (n > 1) {
        for (double p : rules) out(stream, " %f", p);
        out(stream, "\n");
    }
    if (group_line) out(stream, " %s\n", Cut_Header(group_text).c_str());
    out(stream, " %s\n", Cut_Header(title_text).c_str());
    if (!(flags & OLI_TABLE_NO_UNITS)) out(stream, " %s\n", Cut_Header(unit_text).c_str());

    // Rows in printed order.
    std::vector<int> order;
    for (int i = 0; i < m; ++i) {
        int r = (flags & OLI_TABLE_REVERSED) ? m - 1 - i : i;
        if (!selected[r]) continue;
        if (flags & OLI_TABLE_SKIP_ZERO_ROWS) {
            bool all_zero = true;
            for (int c = 0; c < n && all_zero; ++c)
                if (kinds[c] == Kind::Numeric && rounded(c, r) != 0.0) all_zero = false;
            if (all_zero) continue;
        }
        order.push_back(r);
    }
    for (std::size_t place = 0; place < order.size(); ++place) {
        int r = order[place];
        std::string line;
        for (int c = 0; c < n; ++c) {
            bool underline = false, bold = cols[c].bold_rows != nullptr && cols[c].bold_rows[r] != 0;
            if (kinds[c] == Kind::Numeric) {
                underline = Contains(underlined[c], r);
                bold = bold || Contains(bolded[c], r);
                for (int which = 0; which < 2; ++which)
                    if (chosen_column[which] == c && chosen_row[which] == r) (chosen_bold ? bold : underline) = true;
            }
            int key_length = cols[c].footnote_indexes != nullptr ? longest_key : 0;
            line += Format_Cell(cols[c], kinds[c], r, widths[c], underline, bold, key_length);
        }
        if (call_rule_line_flags != nullptr && call_rule_line_flags[place]) line += "\n" + Rule_Mark(0.5, 0.5);
        if (row_rule_flags != nullptr && row_rule_flags[r] && place + 1 < order.size()) line += Rule_Mark(1.0, 1.0);
        out(stream, "%s\n", line.c_str());
    }
    if (any_sum) {
        std::string line;
        bool marked = false;
        for (int c = 0; c < n; ++c) {
            int w = widths[c];
            std::string cell;
            if (cols[c].sum && kinds[c] == Kind::Numeric) {
                cell = sums[c] == OLI_NOT_EXISTING ? Right_Align("n.e. ", w) : Number_Text(sums[c], w, cols[c].decimals);
            } else {
                cell = Blanks(w);
                if (!cols[c].sum && !marked && w > 0) {
                    cell[kinds[c] == Kind::RowNumber ? w - 1 : std::min(1, w - 1)] = '\xB2';
                    marked = true;
                }
            }
            line += " " + cell;
        }
        out(stream, "%s%s\n", line.c_str(), Rule_Mark(0.0, 0.0).c_str());
    }
    out(stream, "#END_OF_TEXT\n");
    if (!(flags & OLI_TABLE_NO_SPACE)) Move_OLI_Y_CM(stream, -0.4);

    if (!footnotes.empty()) {
        Reserve_OLI_Small_Lines(stream, static_cast<double>(footnotes.size()));
        Move_OLI_Y_CM(stream, -0.114);
        for (const Footnote& f : footnotes)
            if (f.used) Write_OLI_Small_Line(stream, "%s%s%s %s", "╬/"_cp, f.key.c_str(), "╬r"_cp, f.text.c_str());
        Move_OLI_Y_CM(stream, 0.228);
        Apply_OLI_Margins(stream);
    }
    if (note_count > 0 && notes != nullptr) {
        Reserve_OLI_Small_Lines(stream, note_count);
        Move_OLI_Y_CM(stream, -0.19);
        for (int i = 0; i < note_count; ++i) Write_OLI_Small_Line(stream, "%s", notes[i] ? notes[i] : "");
        Move_OLI_Y_CM(stream, 0.19);
    }
    if (flags & OLI_TABLE_LONG_FLAGS) Set_OLI_Layout_Flags(stream, 896);
}

void Write_OLI_Table(FILE* stream, int row_count, int column_count, const OliTableColumn* columns,
                     const OliTableOptions* options) {
    OliTableOptions defaults;
    bool own = options == nullptr;
    if (own) {
        Init_OLI_Table_Options(&defaults, row_count);
        options = &defaults;
    }
    call_key_column = options->key_column;
    call_rule_line_flags = options->rule_line_flags;
    OliTabelle(stream, column_count, row_count, columns, options->row_mask, options->row_rule_flags, 0,
               options->flags, nullptr, nullptr, options->note_count, options->notes);
    call_key_column = -1;
    call_rule_line_flags = nullptr;
    if (own) Free_OLI_Table_Options(&defaults);
}

void Write_OLI_Transposed_Table(FILE* stream, int quantity_count, int case_count, const OliTransposedRow* rows) {
    if (stream == nullptr || quantity_count < 1 || case_count < 1 || rows == nullptr) return;
    for (int q = 0; q < quantity_count; ++q)
        if (rows[q].data == nullptr) return;
    // Each quantity as a column record, so that its cells format like table cells.
    std::vector<OliTableColumn> cols(quantity_count);
    std::vector<Kind> kinds(quantity_count);
    for (int q = 0; q < quantity_count; ++q) {
        OliTableColumn& c = cols[q];
        std::memset(&c, 0, sizeof c);
        std::snprintf(c.kind, sizeof c.kind, "%s", rows[q].kind);
        c.width = rows[q].width;
        c.decimals = rows[q].decimals;
        c.data = rows[q].data;
        c.stride = -1;
        c.factor = rows[q].factor;
        kinds[q] = Kind_Of(c.kind) == Kind::Reinforcement ? Kind::Reinforcement : Kind::Numeric;
    }
    int w1 = 0, w2 = 0, w3 = 0;
    for (int q = 0; q < quantity_count; ++q) {
        bool gew = kinds[q] == Kind::Reinforcement;
        w1 = std::max(w1, static_cast<int>(std::lround(Visible_Length(rows[q].name))));
        if (!gew) w2 = std::max(w2, static_cast<int>(std::lround(Visible_Length(rows[q].kind))));
        for (int k = 0; k < case_count; ++k) {
            std::string cell;
            if (gew) {
                ReinforcementBarRecord r = static_cast<const ReinforcementBarRecord*>(rows[q].data)[k];
                cell = Reinforcement_Text(r);
            } else {
                double v = Value(cols[q], k);
                cell = Special_Word(v) ? Special_Word(v) : Number_Text(v * cols[q].factor, 0, cols[q].decimals);
            }
            w3 = std::max(w3, MT_String_Length(cell.c_str()));
        }
    }
    Move_OLI_Y_CM(stream, 0.1);
    Close_OLI_Open_Text(stream);
    StdioFprintf out = RVQ_Fprintf();
    out(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", case_count + 1);
    double position = w1 + 1;
    out(stream, " %f", position);
    position = w1 + w2 + 3;
    out(stream, " %f", position);
    for (int k = 1; k < case_count; ++k) {
        position += w3 + 1;
        out(stream, " %f", position);
    }
    out(stream, "\n");
    for (int q = 0; q < quantity_count; ++q) {
        bool gew = kinds[q] == Kind::Reinforcement;
        std::string name = (gew ? "╬u╬b"_cp : "╬b"_cp) + std::string(rows[q].name) + "╬r"_cp;
        std::string unit = gew ? std::string() : std::string(rows[q].kind) + "╬r"_cp;
        std::string line = " " + Fit(name, w1) + " " + " " + Fit(unit, w2);
        for (int k = 0; k < case_count; ++k) line += Format_Cell(cols[q], kinds[q], k, w3, false, gew, 0);
        if (q + 1 < quantity_count) line += Rule_Mark(1.0, 1.0);
        out(stream, "%s\n", line.c_str());
    }
    out(stream, "#END_OF_TEXT\n");
    Move_OLI_Y_CM(stream, -0.4);
}

void Alloc_OLI_Table_Columns(int count, OliTableColumn** columns) {
    if (columns == nullptr) return;
    if (count < 1) {
        Free_And_Null(columns);
        allocated_columns = 0;
        return;
    }
    *columns = static_cast<OliTableColumn*>(
        Realloc_Or_Exit(*columns, count * static_cast<int>(sizeof(OliTableColumn)), 1));
    for (int i = 0; i < count; ++i) {
        OliTableColumn& c = (*columns)[i];
        std::memset(&c, 0, sizeof c);
        std::strcpy(c.title, "Nr");
        std::strcpy(c.kind, "ZZ");
        c.width = 4;
        c.stride = -1;
        c.factor = 1.0;
        c.rule_after = 1;
    }
    allocated_columns = count;
}

bool Is_Numeric_OLI_Column(const OliTableColumn* column) {
    return column != nullptr && Kind_Of(column->kind) == Kind::Numeric;
}

int Get_OLI_Visible_Length(const char* text) {
    if (text == nullptr) return 0;
    return static_cast<int>(std::lround(Visible_Length(text)));
}

void Add_OLI_Table_Footnote(int index, const char* key, const char* text) {
    std::string k = key ? std::string(key).substr(0, 9) : std::string();
    for (const Footnote& f : footnotes)
        if (f.index == index || f.key == k) return;
    if (footnotes.size() == footnotes.capacity()) footnotes.reserve(footnotes.size() + 5);
    footnotes.push_back(Footnote{k, text ? std::string(text).substr(0, 199) : std::string(), index, 0});
}

int Count_OLI_Table_Footnotes(void) { return static_cast<int>(footnotes.size()); }
void Clear_OLI_Table_Footnotes(void) { footnotes.clear(); }

void Init_OLI_Table_Options(OliTableOptions* options, int row_count) {
    if (options == nullptr) return;
    options->flags = 0;
    options->row_mask = nullptr;
    if (row_count > 0) {
        options->row_mask = static_cast<int32_t*>(Calloc_Or_Exit(row_count * static_cast<int>(sizeof(int32_t))));
        for (int i = 0; i < row_count; ++i) options->row_mask[i] = 1;
    }
    options->row_rule_flags = nullptr;
    options->rule_line_flags = nullptr;
    options->key_column = -1;
    options->note_count = 0;
    options->notes = nullptr;
}

void Free_OLI_Table_Options(OliTableOptions* options) {
    if (options != nullptr) Free_And_Null(&options->row_mask);
}

void Set_OLI_Table_Row_Threshold(int rows) { row_threshold = rows; }

void Reset_OLI_Table_Writer(void) {
    footnotes.clear();
    row_threshold = 100;
    allocated_columns = 0;
    call_key_column = -1;
    call_rule_line_flags = nullptr;
}
