// Symbol legend and literature list.
//
// State rules: both lists are static and live until cleared; entries keep the order of their
// addition; a symbol is stored once; additions beyond 75 legend or 20 literature entries are
// not stored.
#include "printlist/legend_literature.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/heading_writer.h"
#include "printlist/text_lines.h"

namespace {

struct LegendEntry {
    std::string symbol;   // at most 25 characters
    std::string meaning;  // at most 200
    std::string joined;   // at most 235: symbol, reset, " - ", meaning, reset
};

std::vector<LegendEntry> legend;
int saved_count = 0;
std::vector<std::string> literature;

std::string Cut(const std::string& text, std::size_t n) { return text.size() > n ? text.substr(0, n) : text; }

std::string Vformat(const char* format, va_list args) {
    if (format == nullptr) return std::string();
    char buffer[256];
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    return n < 0 ? std::string() : std::string(buffer);
}

std::string Format_Int(const char* format, int value) {
    if (format == nullptr) return std::string();
    char buffer[256];
    int n = std::snprintf(buffer, sizeof buffer, format, value);
    return n < 0 ? std::string() : std::string(buffer);
}

void Add(const std::string& symbol_text, const std::string& meaning_text) {
    if (legend.size() >= OLI_LEGEND_MAX) return;
    std::string symbol = Cut(symbol_text, 25);
    for (const LegendEntry& e : legend)
        if (e.symbol == symbol) return;
    std::string meaning = Cut(meaning_text, 200);
    legend.push_back({symbol, meaning, Cut(symbol + "╬r - "_cp + meaning + "╬r"_cp, 235)});
}

}  // namespace

void Clear_OLI_Legend(void) {
    legend.clear();
    saved_count = 0;
}

void Add_OLI_Legend_Entry(const char* symbol, const char* meaning_format, ...) {
    va_list args;
    va_start(args, meaning_format);
    std::string meaning = Vformat(meaning_format, args);
    va_end(args);
    Add(symbol ? symbol : "", meaning);
}

void Add_OLI_Legend_Entry_Fmt(const char* symbol_format, const char* meaning_format, int value, ...) {
    va_list args;
    va_start(args, value);
    std::string meaning = Vformat(meaning_format, args);
    va_end(args);
    Add(Format_Int(symbol_format, value), meaning);
}

void Add_OLI_Legend_Entry_Ref(const char* symbol_format, const char* meaning_format, const char* literature_text, ...) {
    int number = Add_OLI_Literature(literature_text);
    va_list args;
    va_start(args, literature_text);
    std::string symbol = Vformat(symbol_format, args);
    va_end(args);
    Add(symbol, Format_Int(meaning_format, number));
}

void Add_OLI_Legend_Entry_Fmt_Ref(const char* symbol_format, const char* meaning_format, int symbol_value,
                                  const char* literature_text) {
    int number = Add_OLI_Literature(literature_text);
    Add(Format_Int(symbol_format, symbol_value), Format_Int(meaning_format, number));
}

void Remove_OLI_Legend_Entries(int n) {
    int count = std::max(static_cast<int>(legend.size()) - std::max(n, 0), 0);
    legend.resize(static_cast<std::size_t>(count));
}

int Count_OLI_Legend_Entries(void) { return static_cast<int>(legend.size()); }
void Save_OLI_Legend_Count(void) { saved_count = static_cast<int>(legend.size()); }

void Restore_OLI_Legend_Count(void) {
    if (saved_count < static_cast<int>(legend.size())) legend.resize(static_cast<std::size_t>(saved_count));
}

const char* Get_OLI_Legend_Entry(int i) {
    if (i < 0 || i >= static_cast<int>(legend.size())) return nullptr;
    return legend[static_cast<std::size_t>(i)].joined.c_str();
}

void Write_OLI_Legend_Lines(FILE* stream) {
    if (stream == nullptr || legend.empty()) return;
    double width = Get_OLI_Text_Width();
    long limit = width > 0.0 ? std::lround((width - Get_OLI_Left_Margin()) * 160.0 / width) : 160;
    std::vector<std::string> lines;
    std::string line;
    long running = 0;
    auto close = [&] {
        std::string done = line.size() >= 3 ? line.substr(0, line.size() - 3) : line;
        if (lines.size() < 50) lines.push_back(Cut(done, 159));
        line.clear();
        running = 0;
    };
    for (const LegendEntry& e : legend) {
        long add = static_cast<long>(e.joined.size()) + 4;
        if (running + add > limit && !line.empty()) close();
        line += e.joined + "     ";
        running += add;
    }
    close();
    for (const std::string& l : lines) Write_OLI_Small_Line(stream, "%s", l.c_str());
    Move_OLI_Y_CM(stream, 0.4);
}

void Write_OLI_Legend_List(FILE* stream) {
    if (stream == nullptr || legend.empty()) return;
    int longest = 0;
    for (const LegendEntry& e : legend) longest = std::max(longest, MT_String_Length(e.symbol.c_str()));
    int font = Get_OLI_Column_Font();
    Set_OLI_Column_Font(3);
    Set_OLI_Two_Columns(0.0, longest + 1.0);
    for (const LegendEntry& e : legend) {
        Write_OLI_Column_Cell(stream, "%s", e.symbol.c_str());
        Write_OLI_Column_Cell(stream, "%s", e.meaning.c_str());
    }
    End_OLI_Columns(stream);
    Set_OLI_Column_Font(font);
}

void Clear_OLI_Literature(void) { literature.clear(); }

int Add_OLI_Literature(const char* text) {
    std::string entry = Cut(text ? text : "", 199);
    for (std::size_t i = 0; i < literature.size(); ++i)
        if (literature[i] == entry) return static_cast<int>(i) + 1;
    if (literature.size() >= OLI_LITERATURE_MAX) return 0;
    literature.push_back(entry);
    return static_cast<int>(literature.size());
}

int Count_OLI_Literature(void) { return static_cast<int>(literature.size()); }

void Write_OLI_Literature(FILE* stream) {
    if (stream == nullptr || literature.empty()) return;
    const int count = static_cast<int>(literature.size());
    Reserve_OLI_Small_Lines(stream, count + 3);
    StdioFprintf out = RVQ_Fprintf();
    out(stream, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n");
    Move_OLI_Y_CM(stream, -0.8);
    Set_OLI_Conversion_Flags(stream, 1);
    out(stream, "#SHOWTABLE\n 0 0 %d\n", count);
    for (int i = 0; i < count; ++i) out(stream, "  [%d] %s\n", i + 1, literature[static_cast<std::size_t>(i)].c_str());
    out(stream, "0 0 -1 -1\n#END_OF_TEXT\n");
    Set_OLI_Conversion_Flags(stream, 0);
}
