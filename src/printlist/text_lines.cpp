// Text lines, comparison texts and column lines of the print list.
//
// State rules: the text font class and the trim-zeros switch live in the page-layout state of
// the heading writer; the column-line state is static here and runs from a column setup to
// End_OLI_Columns.  The comparison texts use static buffers overwritten by the next call.
#include "printlist/text_lines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "base/base.h"
#include "printlist/graphics_writer.h"
#include "printlist/heading_writer.h"
#include "printlist/print_list_writer.h"

namespace {

constexpr int kLineLimit = 255;
constexpr int kComparisonLimit = 199;

struct ColumnLineState {
    int font_class = 7;
    int count = 0;
    int current = -1;
    int active = 0;
    int pending_end = 0;
    int first_at_margin = 0;
    // The setup, kept so that it can be applied again after the running block was ended.
    int stop_count = 0;
    double stops[OLI_MAX_TAB_STOPS] = {};
};

ColumnLineState columns;

std::string Format_Limited(const char* format, va_list args, int limit) {
    if (format == nullptr) return std::string();
    std::string text(static_cast<std::size_t>(limit) + 1, '\0');
    int n = std::vsnprintf(text.data(), text.size(), format, args);
    if (n < 0) return std::string();
    Drop_Zero_Minus_Signs(text.data());
    text.resize(std::strlen(text.c_str()));
    text.resize(std::min(text.size(), static_cast<std::size_t>(limit)));
    return text;
}

std::string Fixed(double value, int decimals) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(decimals, 0), value);
    return buffer;
}

std::string Cut(const std::string& text, int limit) {
    return text.size() > static_cast<std::size_t>(limit) ? text.substr(0, limit) : text;
}

// Drops the trailing zeros of every number ("12.500" -> "12.5", "3.00" -> "3", "2." -> "2").
std::string Trim_Zeros(const std::string& in) {
    std::string out;
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        char c = in[i];
        bool number_point = c == '.' && i > 0 && i + 1 < n &&
                            std::isdigit(static_cast<unsigned char>(in[i - 1]));
        if (!number_point) {
            out += c;
            continue;
        }
        std::size_t j = i + 1;
        while (j < n && std::isdigit(static_cast<unsigned char>(in[j]))) ++j;
        std::size_t keep = j;
        while (keep > i + 1 && in[keep - 1] == '0') --keep;
        if (keep > i + 1) out.append(in, i, keep - i);
        i = j - 1;
    }
    return out;
}

// 0xFD and 0xFA as superscript 2 and 3, with the open mark-up opened again behind them.
std::string Convert_Exponents(const std::string& in, std::size_t limit) {
    static const char kReopened[] = {'\\', '/', '_', 'u', 'b', 's'};
    std::string out;
    for (char c : in) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u != 0xFD && u != 0xFA) {
            out += c;
            continue;
        }
        std::string reopen;
        for (char code : kReopened)
            if (Is_OLI_Markup_Open(out.c_str(), code, static_cast<int>(out.size())))
                reopen += std::string("\xCE") + code;
        out += std::string("\xCE/") + (u == 0xFD ? '2' : '3') + "\xCEr" + reopen;
    }
    return out.size() > limit ? out.substr(0, limit) : out;
}

void Write_Line_In_Class(FILE* stream, int font_class, const std::string& text) {
    Set_OLI_Font_Class(font_class);
    if (text.empty() || text.back() != '\n') Write_OLI_Line(stream, "%s\n", text.c_str());
    else Write_OLI_Line(stream, "%s", text.c_str());
    End_OLI_Paragraph(stream);
}

bool Older_Graphics_Format() { return Get_OLI_Graphic_Format_Level() <= 334; }

void Write_Text(FILE* stream, const std::string& formatted) {
    std::string text = formatted;
    if (Get_OLI_Trim_Zeros()) text = Trim_Zeros(text);
    text = Convert_Exponents(text, formatted.size() + 19);
    if (!Older_Graphics_Format()) {
        Write_Line_In_Class(stream, Get_OLI_Text_Font(), text);
        return;
    }
    // The older viewers take a line as a one-row table block.
    bool underscore = text.find("\xCE_") != std::string::npos;
    Close_OLI_Open_Text(stream);
    StdioFprintf out = RVQ_Fprintf();
    out(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n %s%s", text.c_str(),
        !text.empty() && text.back() == '\n' ? "" : "\n");
    if (underscore) out(stream, " \n");
    out(stream, "#END_OF_TEXT\n");
    if (underscore) Move_OLI_Y_CM(stream, -0.38);
    Move_OLI_Y_CM(stream, -0.6011333);
}

// Small (class 3) and title (class 5) lines; in the older graphics format as a caption block.
void Write_Caption_Line(FILE* stream, int font_class, const std::string& text) {
    if (!Older_Graphics_Format()) {
        Write_Line_In_Class(stream, font_class, text);
        return;
    }
    bool small = font_class == 3;
    Close_OLI_Open_Text(stream);
    std::string line = !text.empty() && text.back() == '\n' ? text.substr(0, text.size() - 1) : text;
    RVQ_Fprintf()(stream, "#SHOWTABLE\n %s\n %s\n 0 0 0 0\n", small ? "0 0 1" : "1 0 0", line.c_str());
    Move_OLI_Y_CM(stream, small ? -0.85 : -0.9);
}

bool Round_Zero(double x, int decimals) { return Round_To_Decimals(x, decimals) == 0.0; }

// Whether the relation holds after rounding; known is false for an unknown relation text.
bool Relation_Holds(double a, const char* relation, double b, int decimals, bool* known) {
    double d = Round_To_Decimals(a - b, decimals);
    std::string r = relation ? relation : "";
    *known = true;
    if (r == "<=" || r == "=<") return !(d > 0.0);
    if (r == ">=" || r == "=>") return !(d < 0.0);
    if (r == "<") return d < 0.0;
    if (r == ">") return d > 0.0;
    *known = false;
    return false;
}

void Apply_Column_Setup() {
    Set_OLI_Font_Class(columns.font_class);
    if (columns.stop_count > 0) Set_OLI_Tab_Stops(2, nullptr, columns.stops, columns.stop_count);
}

void Clear_Column_State() {
    columns.count = 0;
    columns.current = -1;
    columns.active = 0;
    columns.pending_end = 0;
    columns.first_at_margin = 0;
    columns.stop_count = 0;
}

void Write_Cell_Text(FILE* stream, const std::string& cell) {
    if (stream == nullptr || !columns.active) return;
    if (columns.pending_end) {
        // A new setup while the previous columns were running: end their block first, then
        // the new setup takes effect.
        End_OLI_Paragraph(stream);
        columns.pending_end = 0;
        Apply_Column_Setup();
    }
    Set_OLI_Font_Class(columns.font_class);
    bool last = columns.current >= columns.count - 1;
    std::string text = (columns.current == 0 && columns.first_at_margin) ? cell : "╬t"_cp + cell;
    if (last) text += '\n';
    Write_OLI_Line(stream, "%s", text.c_str());
    columns.current = last ? 0 : columns.current + 1;
}

}  // namespace

void Write_OLI_Text_Line(FILE* stream, const char* format, ...) {
    if (stream == nullptr) return;
    va_list args;
    va_start(args, format);
    std::string text = Format_Limited(format, args, kLineLimit);
    va_end(args);
    Write_Text(stream, text);
}

void Write_OLI_Tabbed_Text(FILE* stream, double tab_position, const char* text) {
    if (stream == nullptr) return;
    Set_OLI_Font_Class(Get_OLI_Text_Font());
    Set_OLI_Tab_Stops(0x32, nullptr, &tab_position, 1);
    Write_OLI_Line(stream, "%s", text ? text : "");
    Clear_OLI_Tab_Stops();
    End_OLI_Paragraph(stream);
}

void Write_OLI_Tabbed_Line(FILE* stream, double tab_position, const char* format, ...) {
    if (stream == nullptr) return;
    va_list args;
    va_start(args, format);
    std::string text = Format_Limited(format, args, kLineLimit);
    va_end(args);
    Write_OLI_Tabbed_Text(stream, tab_position, text.c_str());
}

void Write_OLI_Text_Line_Marked(FILE* stream, const char* text, int ok) {
    if (stream == nullptr) return;
    Reserve_OLI_Space_CM(stream, 0.76);
    Write_Text(stream, Cut(text ? text : "", kLineLimit));
    if (ok) return;
    double margin = Get_OLI_Left_Margin();
    Move_OLI_Y_CM(stream, -0.38);
    Set_OLI_Left_Margin(stream, Get_OLI_Text_Width());
    Write_Text(stream, "╬b!!"_cp);
    Set_OLI_Left_Margin(stream, margin);
}

// The formatted line in a font class: small lines 3, title lines 5.
#define WRITE_CAPTION_LINE(font_class)                                  \
    do {                                                                \
        if (stream == nullptr) return;                                  \
        va_list args;                                                   \
        va_start(args, format);                                         \
        std::string text = Format_Limited(format, args, kLineLimit);    \
        va_end(args);                                                   \
        Write_Caption_Line(stream, font_class, text);                   \
    } while (0)

void Write_OLI_Small_Line(FILE* stream, const char* format, ...) { WRITE_CAPTION_LINE(3); }

void Write_OLI_Small_Line_Forced(FILE* stream, const char* format, ...) { WRITE_CAPTION_LINE(3); }

void Write_OLI_Title_Line(FILE* stream, const char* format, ...) { WRITE_CAPTION_LINE(5); }

#undef WRITE_CAPTION_LINE

void Write_OLI_Version_Line(FILE* stream, const char* folder) {
    if (stream == nullptr || folder == nullptr) return;
    char name[99];
    std::snprintf(name, sizeof name, "%s", folder);
    const char* version = Read_Program_Version(name);
    std::string text;
    if (version != nullptr) {
        text = version;
    } else {
        Make_Upper_Case(name);
        text = Cut(std::string(name) + " Version: ???", 99);
    }
    if (text.empty()) return;
    double margin = Get_OLI_Left_Margin();
    Set_OLI_Left_Margin(stream, margin + Get_OLI_Text_Width() + 1.0 - static_cast<double>(text.size()) * 0.13333);
    Write_OLI_Small_Line_Forced(stream, "%s", text.c_str());
    Set_OLI_Left_Margin(stream, margin);
}

void Set_OLI_Text_Font(int font_class) { Get_OLI_Page_Layout().text_font_class = font_class; }
int Get_OLI_Text_Font(void) { return Get_OLI_Page_Layout().text_font_class; }
void Set_OLI_Trim_Zeros(int on) { Get_OLI_Page_Layout().trim_zeros = on; }
int Get_OLI_Trim_Zeros(void) { return Get_OLI_Page_Layout().trim_zeros; }

bool Is_OLI_Markup_Open(const char* text, char code, int position) {
    if (text == nullptr) return false;
    int last_code = -1, last_reset = -1;
    for (int i = 0; i + 1 < position && text[i] != '\0'; ++i) {
        if (static_cast<unsigned char>(text[i]) != 0xCE) continue;
        if (text[i + 1] == code) last_code = i;
        else if (text[i + 1] == 'r') last_reset = i;
    }
    return last_code >= 0 && last_reset < last_code;
}

bool Is_OLI_Subscript_Open(const char* text, int position) { return Is_OLI_Markup_Open(text, '\\', position); }
bool Is_OLI_Superscript_Open(const char* text, int position) { return Is_OLI_Markup_Open(text, '/', position); }
bool Is_OLI_Markup_Underscore_Open(const char* text, int position) { return Is_OLI_Markup_Open(text, '_', position); }
bool Is_OLI_Markup_b_Open(const char* text, int position) { return Is_OLI_Markup_Open(text, 'b', position); }
bool Is_OLI_Markup_s_Open(const char* text, int position) { return Is_OLI_Markup_Open(text, 's', position); }

char Get_Relation_Char(double a, double b, int decimals) {
    double d = Round_To_Decimals(a - b, decimals);
    if (d == 0.0) return '=';
    return d > 0.0 ? '>' : '<';
}

char Get_Relation_Char_With_Tolerance(double a, double b, int decimals, double tolerance) {
    double d = a - b;
    if (Round_Zero(std::fabs(d), decimals)) return '=';
    if (Round_To_Decimals(d, decimals) > 0.0) return '>';
    return Round_To_Decimals(std::fabs(d) - tolerance, decimals) > 0.0 ? '<' : '\xF7';
}

const char* Format_OLI_Comparison(double a, double b, int decimals, double tolerance, int mode,
                                  const char* name, const char* unit) {
    static char buffer[kComparisonLimit + 1];
    std::string u = unit ? std::string(" ") + unit : std::string();
    std::string text = Fixed(a, decimals) + u + " " +
                       Get_Relation_Char_With_Tolerance(a, b, decimals, tolerance) + " " +
                       Fixed(b, decimals) + u;
    if (name != nullptr) {
        double d = Round_To_Decimals(a - b, decimals);
        bool show = false;
        double value = a;
        switch (mode) {
            case 2: show = d > 0.0; value = a; break;
            case 3: show = d < 0.0; value = b; break;
            case 4: show = d > 0.0; value = b; break;
            default: show = d < 0.0; value = a; break;
        }
        if (show) text += "  \x88 " + std::string(name) + " = " + Fixed(value, decimals) + u;
    }
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    return buffer;
}

char* Format_OLI_Condition(const char* name, double a, const char* relation, double b, int decimals,
                           char* output) {
    if (output == nullptr) return output;
    std::string text = Fixed(a, decimals) + " " + Get_Relation_Char(a, b, decimals) + " " + Fixed(b, decimals);
    bool known = false;
    bool holds = Relation_Holds(a, relation, b, decimals, &known);
    if (known && !holds)
        text += "  \x88  " + std::string(name ? name : "") + " = " + Fixed(b, decimals);
    std::snprintf(output, kComparisonLimit + 1, "%s", text.c_str());
    return output;
}

int Write_OLI_Condition_Line(FILE* stream, const char* name, double a, const char* relation, double b,
                             int decimals, const char* middle, const char* ok_text, const char* fail_text) {
    bool known = false;
    bool holds = Relation_Holds(a, relation, b, decimals, &known) && known;
    if (stream != nullptr) {
        std::string bold = holds ? "" : "╬b"_cp;
        std::string line = std::string(name ? name : "") + " " + bold + Fixed(a, decimals) + " " +
                           Get_Relation_Char(a, b, decimals) + " " + Fixed(b, decimals) + "╬r"_cp + " " +
                           (middle ? middle : "") + " " + bold;
        const char* verdict = holds ? ok_text : fail_text;
        if (verdict != nullptr) line += verdict;
        Write_OLI_Text_Line_Marked(stream, line.c_str(), holds || fail_text == nullptr);
    }
    return holds ? 1 : 0;
}

void Set_OLI_Columns(int count, const double* positions) {
    Set_OLI_Font_Class(columns.font_class);
    bool was_active = columns.active != 0;
    columns.count = count;
    columns.stop_count = 0;
    if (positions != nullptr && count > 0 && Round_Zero(positions[0], 2)) {
        columns.first_at_margin = 1;
        columns.stop_count = std::min(count - 1, static_cast<int>(OLI_MAX_TAB_STOPS));
        std::copy(positions + 1, positions + 1 + columns.stop_count, columns.stops);
    } else if (positions == nullptr || count < 1) {
        return;  // nothing to lay out: the column lines stay as they are
    } else {
        columns.first_at_margin = 0;
        columns.stop_count = std::min(count, static_cast<int>(OLI_MAX_TAB_STOPS));
        std::copy(positions, positions + columns.stop_count, columns.stops);
    }
    if (was_active) columns.pending_end = 1;
    else Apply_Column_Setup();
    columns.active = 1;
    columns.current = 0;
}

void Set_OLI_Two_Columns(double first, double second) {
    const double positions[] = {first, second};
    Set_OLI_Columns(2, positions);
}

void Set_OLI_Three_Columns(double first, double second, double third) {
    const double positions[] = {first, second, third};
    Set_OLI_Columns(3, positions);
}

void Write_OLI_Column_Cell(FILE* stream, const char* format, ...) {
    if (stream == nullptr || !columns.active) return;
    va_list args;
    va_start(args, format);
    std::string cell = Format_Limited(format, args, kLineLimit);
    va_end(args);
    Write_Cell_Text(stream, cell);
}

void Write_OLI_Three_Cells(FILE* stream, const char* first, const char* second, const char* format, ...) {
    if (stream == nullptr || !columns.active) return;
    va_list args;
    va_start(args, format);
    std::string third = Format_Limited(format, args, kLineLimit);
    va_end(args);
    Write_Cell_Text(stream, first ? first : "");
    Write_Cell_Text(stream, second ? second : "");
    Write_Cell_Text(stream, third);
}

namespace {

std::string Apply_Format(const char* format, double value) {
    char buffer[kComparisonLimit + 1];
    if (format == nullptr) return std::string();
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

void Write_OLI_Comparison_Cells(FILE* stream, const char* first, const char* second, const char* format_a,
                                double a, char relation, const char* format_b, double b) {
    Write_OLI_Comparison_Cells_Marked(stream, first, second, format_a, a, relation, format_b, b, 1, nullptr);
}

void Write_OLI_Comparison_Cells_Marked(FILE* stream, const char* first, const char* second,
                                       const char* format_a, double a, char relation,
                                       const char* format_b, double b, int ok, const char* suffix) {
    if (stream == nullptr || !columns.active) return;
    std::string sign = std::string(" ") + relation + " ";
    std::string third;
    if (ok) {
        third = Apply_Format(format_a, a) + sign + Apply_Format(format_b, b);
    } else {
        const std::string bold = "╬b"_cp;
        third = bold + Apply_Format(format_a, a) + bold + sign + bold + Apply_Format(format_b, b) + bold +
                "  " + (suffix ? suffix : "");
    }
    Write_Cell_Text(stream, first ? first : "");
    Write_Cell_Text(stream, second ? second : "");
    Write_Cell_Text(stream, Cut(third, kComparisonLimit));
    if (ok) return;
    Add_OLI_Space_Before(-0.38);
    double indent = Get_OLI_Left_Indent();
    Set_OLI_Left_Indent(Get_OLI_Text_Width());
    Write_OLI_Line(stream, "%s!!\n", "╬b"_cp);
    Set_OLI_Left_Indent(indent);
}

void Add_OLI_Space_Before_Lines(double lines) { Add_OLI_Space_Before(lines * OLI_LINE_HEIGHT_CM); }

void Set_OLI_Column_Font(int font_class) { columns.font_class = font_class; }
int Get_OLI_Column_Font(void) { return columns.font_class; }

void End_OLI_Columns(FILE* stream) {
    End_OLI_Paragraph(stream);
    Clear_Column_State();
}

void Reset_OLI_Text_Lines(void) {
    columns = ColumnLineState{};
    Get_OLI_Page_Layout().text_font_class = 7;
    Get_OLI_Page_Layout().trim_zeros = 0;
}
