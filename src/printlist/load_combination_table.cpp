// Load-combination table: factorization texts and the table through OliTabelle.
//
// State rules: the texts of the last written (or built) table stay until the next write.
#include "printlist/load_combination_table.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/base.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/heading_writer.h"
#include "printlist/table_writer.h"

namespace {

std::vector<std::string> stored_texts;

constexpr int kNameRow = 30;
constexpr int kTextRowLimit = 75;

bool Takes_Part(const LoadCombinationTable& t, const LoadCombination& c, int i) {
    return c.first_factors[i] != 0.0 && c.second_factors[i] != 0.0 && t.load_case_numbers[i] != -1;
}

std::string Factor_Text(double factor) {
    char buffer[400];
    formatNumber(factor, 0x372, 20, 5, 2, buffer);
    return std::string(buffer) + "╬/.╬r"_cp;
}

std::string Load_Case_Name(const LoadCombinationTable& t, int i) {
    if (t.load_case_name != nullptr) {
        const char* name = t.load_case_name(i);
        return std::string(name ? name : "") + "+";
    }
    return "Lf" + std::to_string(t.load_case_numbers[i]) + "+";
}

std::string Factorization(const LoadCombinationTable& t, const LoadCombination& c) {
    const int n = t.load_case_count;
    std::vector<char> marked(n, 0);
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (marked[i] || !Takes_Part(t, c, i)) continue;
        marked[i] = 1;
        std::vector<int> group{i};
        for (int j = i + 1; j < n; ++j) {
            if (marked[j] || !Takes_Part(t, c, j)) continue;
            if (c.first_factors[j] == c.first_factors[i] && c.second_factors[j] == c.second_factors[i]) {
                marked[j] = 1;
                group.push_back(j);
            }
        }
        if (c.first_factors[i] != 1.0) text += Factor_Text(c.first_factors[i]);
        if (c.second_factors[i] != 1.0) text += Factor_Text(c.second_factors[i]);
        bool bracket = group.size() > 1 && !(c.first_factors[i] == 1.0 && c.second_factors[i] == 1.0);
        std::string names;
        for (int k : group) names += Load_Case_Name(t, k);
        if (bracket) {
            names.back() = ')';
            text += "(" + names + "+";
        } else {
            text += names;
        }
    }
    if (!text.empty() && text.back() == '+') text.pop_back();
    return text;
}

// Texts in rows of row_length bytes (each cut to row_length - 1 and zero-terminated).
std::vector<char> Text_Rows(const std::vector<std::string>& texts, int row_length) {
    std::vector<char> rows(texts.size() * static_cast<std::size_t>(row_length), '\0');
    for (std::size_t i = 0; i < texts.size(); ++i)
        std::strncpy(&rows[i * row_length], texts[i].c_str(), static_cast<std::size_t>(row_length - 1));
    return rows;
}

void Text_Column(OliTableColumn& c, const char* title, int width, int row_length, const char* rows) {
    std::snprintf(c.title, sizeof c.title, "%s", title);
    std::strcpy(c.kind, "TXT");
    c.width = width;
    c.decimals = row_length;
    c.data = rows;
}

}  // namespace

void Init_Load_Combination_Table(int load_cases, int combinations, LoadCombinationTable* table) {
    if (table == nullptr) return;
    *table = LoadCombinationTable{};
    table->without_names = 1;
    table->load_case_count = std::max(load_cases, 0);
    table->combination_count = std::max(combinations, 0);
    const int n = table->load_case_count, m = table->combination_count;
    if (n > 0) {
        table->load_case_numbers = static_cast<int32_t*>(Calloc_Or_Exit(n * static_cast<int>(sizeof(int32_t))));
        for (int i = 0; i < n; ++i) table->load_case_numbers[i] = i + 1;
    }
    if (m > 0) {
        table->combinations =
            static_cast<LoadCombination*>(Calloc_Or_Exit(m * static_cast<int>(sizeof(LoadCombination))));
        for (int k = 0; k < m; ++k) {
            LoadCombination& c = table->combinations[k];
            c.name = nullptr;
            c.situation = 0;
            c.first_factors = nullptr;
            c.second_factors = nullptr;
            if (n > 0) {
                c.first_factors = static_cast<double*>(Calloc_Or_Exit(n * static_cast<int>(sizeof(double))));
                c.second_factors = static_cast<double*>(Calloc_Or_Exit(n * static_cast<int>(sizeof(double))));
                for (int i = 0; i < n; ++i) c.first_factors[i] = c.second_factors[i] = 1.0;
            }
        }
    }
}

void Free_Load_Combination_Table(LoadCombinationTable* table) {
    if (table == nullptr) return;
    for (int k = 0; k < table->combination_count && table->combinations != nullptr; ++k) {
        Free_And_Null(&table->combinations[k].first_factors);
        Free_And_Null(&table->combinations[k].second_factors);
    }
    Free_And_Null(&table->combinations);
    Free_And_Null(&table->load_case_numbers);
    table->load_case_count = 0;
    table->combination_count = 0;
    table->situation_text = nullptr;
    table->load_case_name = nullptr;
}

void Write_Load_Combination_Table(FILE* stream, const LoadCombinationTable* table) {
    if (table == nullptr) return;
    const LoadCombinationTable& t = *table;
    const int m = t.combinations != nullptr ? t.combination_count : 0;
    bool usable = t.load_case_count == 0 || t.load_case_numbers != nullptr;

    // Factorization texts: longest length and longest visible length, then stored cut.
    std::vector<std::string> texts(m);
    int longest = 0, longest_visible = 0;
    for (int k = 0; k < m; ++k) {
        if (usable && t.combinations[k].first_factors != nullptr && t.combinations[k].second_factors != nullptr)
            texts[k] = Factorization(t, t.combinations[k]);
        longest = std::max(longest, static_cast<int>(texts[k].size()));
        longest_visible = std::max(longest_visible, MT_String_Length(texts[k].c_str()));
    }
    const int row_length = std::min(longest + 1, kTextRowLimit);
    const int text_width = std::min(longest_visible + 1, kTextRowLimit);
    stored_texts.assign(m, std::string());
    for (int k = 0; k < m; ++k) stored_texts[k] = texts[k].substr(0, static_cast<std::size_t>(row_length - 1));

    std::vector<std::string> names(m), situations(m);
    int name_width = 0, situation_width = 0;
    for (int k = 0; k < m; ++k) {
        const char* name = t.combinations[k].name;
        names[k] = std::string(name ? name : "???").substr(0, kNameRow - 1);
        name_width = std::max(name_width, MT_String_Length(names[k].c_str()) + 1);
        const char* situation = t.situation_text ? t.situation_text(t.combinations[k].situation) : nullptr;
        situations[k] = std::string(situation ? situation : "???").substr(0, kNameRow - 1);
        situation_width = std::max(situation_width, MT_String_Length(situations[k].c_str()) + 1);
    }
    if (stream == nullptr || m == 0) return;

    if (m > 10) Set_OLI_Layout_Flags(stream, 640);
    std::vector<char> name_rows = Text_Rows(names, kNameRow);
    std::vector<char> situation_rows = Text_Rows(situations, kNameRow);
    std::vector<char> text_rows = Text_Rows(stored_texts, row_length);
    OliTableColumn* columns = nullptr;
    Alloc_OLI_Table_Columns(7, &columns);
    int count = 0;
    std::strcpy(columns[count].title, "LK");
    std::strcpy(columns[count].kind, "ZZ");
    columns[count].width = 3;
    columns[count].decimals = 1;
    ++count;
    if (!t.without_names) Text_Column(columns[count++], "Bezeichnung", name_width, kNameRow, name_rows.data());
    if (!t.without_situations)
        Text_Column(columns[count++], "Bemessungssit.", situation_width, kNameRow, situation_rows.data());
    Text_Column(columns[count++], "Faktorisierung", text_width, row_length, text_rows.data());
    OliTabelle(stream, count, m, columns, nullptr, nullptr, 0, t.layout_flag ? 9 : 1, nullptr, nullptr, 0, nullptr);
    Free_And_Null(&columns);
    Set_OLI_Layout_Flags(stream, 896);
}

const char* Get_Load_Combination_Text(int index) {
    if (index < 0 || index >= static_cast<int>(stored_texts.size())) return "???";
    return stored_texts[static_cast<std::size_t>(index)].c_str();
}
