// Text block lists, framed boxes and inline marks.
//
// State rules: eleven static lists; a list runs from a begin to its write, which always
// deactivates it and sets its kind back to 1.  The column positions are shared by all lists:
// beginning a two-column list changes the positions of every list written later.
#include "printlist/text_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphics_writer.h"
#include "printlist/heading_writer.h"
#include "printlist/print_list_writer.h"
#include "printlist/text_lines.h"

namespace {

constexpr int kLists = 11;
constexpr int kMaxLines = 100;
constexpr int kLineLimit = 299;

struct TextBlockList {
    int active = 0;
    int kind = 1;
    std::vector<std::string> lines;
    int blank = 0;
    int non_blank = 0;
    int widest = 0;
};

TextBlockList lists[kLists];
double positions[3] = {0.0, 50.0, -1.0};

TextBlockList* List(int list) { return list >= 0 && list < kLists ? &lists[list] : nullptr; }

bool Is_Blank(const std::string& line) {
    std::size_t n = std::min<std::size_t>(line.size(), 99);
    for (std::size_t i = 0; i < n; ++i)
        if (line[i] != ' ') return false;
    return true;
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

void Finish(TextBlockList& l) {
    l.active = 0;
    l.kind = 1;
}

void Write_Columns(TextBlockList& l, FILE* stream) {
    if (l.kind == 2) Set_OLI_Two_Columns(positions[0], positions[1]);
    else Set_OLI_Three_Columns(positions[0], positions[1], positions[2]);
    for (const std::string& line : l.lines) {
        std::string text = !line.empty() && line[0] == '+' ? line.substr(1) : line;
        if (Is_Blank(line)) Add_OLI_Space_Before(0.19);
        else Write_OLI_Column_Cell(stream, "%s", text.c_str());
    }
    End_OLI_Columns(stream);
}

void Write_Table_Rows(const TextBlockList& l, int style, FILE* stream) {
    Close_OLI_Open_Text(stream);
    StdioFprintf out = RVQ_Fprintf();
    out(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (std::size_t i = 0; i < l.lines.size(); ++i) {
        const std::string& line = l.lines[i];
        bool continuation = !line.empty() && line[0] == '+';
        std::string text = continuation ? line.substr(1) : line;
        if (Is_Blank(text)) {
            out(stream, " \n");
            continue;
        }
        switch (style) {
            case 1:
                if (continuation) out(stream, "   %s\n", text.c_str());
                else out(stream, " %s %s\n", "╬/o╬r"_cp, text.c_str());
                break;
            case 2:
                if (continuation) out(stream, "    %s\n", text.c_str());
                else out(stream, " %2d %s\n", static_cast<int>(i), text.c_str());
                break;
            case 3:
                if (continuation) out(stream, "     %s !\n", text.c_str());
                else out(stream, " >>> %s !\n", text.c_str());
                break;
            default: out(stream, " %s\n", text.c_str()); break;
        }
    }
    out(stream, "#END_OF_TEXT\n");
}

void Write_Framed(FILE* stream, int list, double width, bool small) {
    TextBlockList* l = List(list);
    if (l == nullptr || !l->active) return;
    const double h = small ? OLI_SMALL_LINE_HEIGHT_CM : OLI_LINE_HEIGHT_CM;
    double height = 0.0;
    switch (l->kind) {
        case 2: height = (l->non_blank / 2.0 + 0.8) * h + l->blank * 0.19; break;
        case 3: height = (l->non_blank / 3.0 + 0.8) * h + l->blank * 0.19; break;
        default: height = (l->non_blank + 0.8) * h + l->blank * OLI_LINE_HEIGHT_CM; break;
    }
    if (width < 0.0) width = l->widest * 0.18;
    Reserve_OLI_Space_CM(stream, height + 0.5);
    int slot = Store_OLI_Y_Position(stream);
    if (stream != nullptr) {
        Begin_OLI_Figure_Uniform(stream, 0.0, 0.0, width, height, 1.0, 0.0, nullptr);
        Draw_OLI_Rectangle(0.0, 0.0, width, height);
        Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " -1\n");
    }
    if (stream == nullptr) {
        Finish(*l);
        return;
    }
    Restore_OLI_Y_Position(stream, slot);
    Move_OLI_Y_CM(stream, 0.19);
    double margin = Get_OLI_Left_Margin();
    Set_OLI_Left_Margin(stream, margin + 0.3);
    Write_OLI_Text_Block_Lines(list, small ? 4 : 0, stream);
    Set_OLI_Left_Margin(stream, margin);
}

std::string Format_Number(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", v);
    return buffer;
}

}  // namespace

void Begin_OLI_Text_Block(int list) {
    TextBlockList* l = List(list);
    if (l == nullptr) return;
    l->active = 1;
    l->lines.clear();
    l->blank = l->non_blank = l->widest = 0;
}

void Begin_OLI_Text_Block_2(int list, double first, double second) {
    if (List(list) == nullptr) return;
    positions[0] = first;
    positions[1] = second;
    lists[list].kind = 2;
    Begin_OLI_Text_Block(list);
}

void Begin_OLI_Text_Block_3(int list, double first, double second, double third) {
    if (List(list) == nullptr) return;
    positions[0] = first;
    positions[1] = second;
    positions[2] = third;
    lists[list].kind = 3;
    Begin_OLI_Text_Block(list);
}

int Is_OLI_Text_Block_Active(int list) {
    TextBlockList* l = List(list);
    return l ? l->active : 0;
}

void Add_OLI_Text_Block_Line(int list, const char* format, ...) {
    TextBlockList* l = List(list);
    if (l == nullptr || !l->active || static_cast<int>(l->lines.size()) >= kMaxLines || format == nullptr) return;
    char text[kLineLimit + 1];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0) text[0] = '\0';
    Drop_Zero_Minus_Signs(text);
    std::string line(text);
    l->lines.push_back(line);
    if (Is_Blank(line)) {
        ++l->blank;
        return;
    }
    ++l->non_blank;
    int visible = MT_String_Length(text);
    if (l->kind == 1) l->widest = std::max(l->widest, visible);
    else if (l->kind == 2 && l->non_blank % 2 == 0)
        l->widest = std::max(l->widest, static_cast<int>(std::lround(visible + positions[1])));
    else if (l->kind == 3 && l->non_blank % 3 == 0)
        l->widest = std::max(l->widest, static_cast<int>(std::lround(visible + positions[2])));
}

const char* Get_OLI_Text_Block_Line(int list, int line) {
    TextBlockList* l = List(list);
    if (l == nullptr || !l->active || line < 0 || line >= static_cast<int>(l->lines.size())) return "?????";
    return l->lines[static_cast<std::size_t>(line)].c_str();
}

int Count_OLI_Text_Block_Lines(int list) {
    TextBlockList* l = List(list);
    return l ? l->blank + l->non_blank : 0;
}

void Drop_OLI_Text_Block_Lines(int list, int n) {
    TextBlockList* l = List(list);
    if (l != nullptr) l->non_blank = std::max(l->non_blank - n, 0);
}

void Write_OLI_Text_Block_Lines(int list, int style, FILE* stream) {
    TextBlockList* l = List(list);
    if (l == nullptr || !l->active) return;
    if (stream == nullptr) {
        Finish(*l);
        return;
    }
    if (l->kind == 2 || l->kind == 3) {
        Write_Columns(*l, stream);
    } else if (style >= 0 && style <= 3) {
        Write_Table_Rows(*l, style, stream);
    } else if (style == 4) {
        for (const std::string& line : l->lines) {
            if (Is_Blank(line)) Write_OLI_Line(stream, "\n");
            else if (line[0] != '+') Write_OLI_Small_Line(stream, "%s", line.c_str());
        }
        End_OLI_Paragraph(stream);
    } else {
        // Plain text lines: each is one line of a paragraph (" text").
        for (const std::string& line : l->lines) {
            std::string text = !line.empty() && line[0] == '+' ? line.substr(1) : line;
            Write_OLI_Line(stream, "%s\n", Is_Blank(text) ? "" : text.c_str());
        }
        End_OLI_Paragraph(stream);
    }
    Finish(*l);
}

void Write_OLI_Text_Block(FILE* stream, int list, double width) { Write_Framed(stream, list, width, false); }
void Write_OLI_Small_Text_Block(FILE* stream, int list, double width) { Write_Framed(stream, list, width, true); }

void Write_OLI_Line_Mark(FILE* stream, double a, double b, double c, double d) {
    if (stream == nullptr) return;
    RVQ_Fprintf()(stream, " %s{%sL 0 %f %f %f %f } ", "╬"_cp, "╬"_cp, a, b, Clamp01(c), Clamp01(d));
}

void Write_OLI_Rule_Mark(FILE* stream, double t) {
    if (stream == nullptr) return;
    t = Clamp01(t);
    RVQ_Fprintf()(stream, " %s{%sL 0 -1 -1 %f %f }", "╬"_cp, "╬"_cp, t, t);
}

void Write_OLI_Double_Rule_Mark(FILE* stream, double t) {
    if (stream == nullptr) return;
    t = Clamp01(t);
    StdioFprintf out = RVQ_Fprintf();
    out(stream, " %s{%sL 0 -1 -1 %f %f } ", "╬"_cp, "╬"_cp, t - 0.1, t - 0.1);
    out(stream, " %s{%sL 0 -1 -1 %f %f } ", "╬"_cp, "╬"_cp, t + 0.1, t + 0.1);
}

void Write_OLI_Shade_Mark(FILE* stream, int style, int pattern, double a, double b, double c, double d) {
    if (stream == nullptr) return;
    int code = (pattern >= 65 ? 0 : pattern) + (style ? 0xF00 : 0);
    double lo = Clamp01(std::min(c, d)), hi = Clamp01(std::max(c, d));
    RVQ_Fprintf()(stream, " %s{%sR %d %s %s %s %s } ", "╬"_cp, "╬"_cp, code, Format_Number(a).c_str(),
                  Format_Number(b).c_str(), Format_Number(lo).c_str(), Format_Number(hi).c_str());
}

void Write_OLI_Shade_Mark_Full(FILE* stream, int style, int pattern) {
    if (stream == nullptr) return;
    int code = (pattern >= 65 ? 0 : pattern) + (style ? 0xF00 : 0);
    RVQ_Fprintf()(stream, " %s{%sR %d -1 -1 -1 -1} ", "╬"_cp, "╬"_cp, code);
}

void Reset_OLI_Text_Blocks(void) {
    for (TextBlockList& l : lists) l = TextBlockList{};
    positions[0] = 0.0;
    positions[1] = 50.0;
    positions[2] = -1.0;
}
