// Chapter headings with bookmarks and the shared page-layout state of the print list.
//
// State rules: one HeadingNumbering and one PageLayoutState for the whole run.  Counters change
// only when a heading is written or counted on a real stream; the deeper counters are set to 0
// by every heading above them.  A position slot is in use from its store to its restore (or
// free).  The margins kept here are the ones last handed to the layout library.
#include "printlist/heading_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/graphics_writer.h"
#include "printlist/print_list_writer.h"

namespace {

HeadingNumbering numbering;
PageLayoutState layout;

constexpr int kHeadingTextLimit = 255;

void Start_Values() {
    std::memset(&numbering, 0, sizeof numbering);
    numbering.deepest_used_level = 3;
    for (int& f : numbering.width_flags) f = 1;
    numbering.output_switch = 1;
    std::strcpy(numbering.last_number, "???");
    numbering.bookmark_depth = 2;
    numbering.bookmark_node_depth = 3;
    numbering.open_bookmark_level = -1;

    std::memset(&layout, 0, sizeof layout);
    layout.text_width = 17.0;
    layout.text_font_class = 7;
}

struct StartValues {
    StartValues() { Start_Values(); }
} start_values;

int Clamp_Level(int level) { return std::clamp(level, 1, 6); }

std::string Format_Heading(const char* format, va_list args) {
    char text[kHeadingTextLimit + 1];
    if (format == nullptr) return std::string();
    int n = std::vsnprintf(text, sizeof text, format, args);
    if (n < 0) return std::string();
    return std::string(text);
}

void Compute_Widths() {
    for (int i = 0; i < 6; ++i) numbering.number_widths[i] = numbering.width_flags[i] == 1 ? 0.28 : 0.48;
}

void Close_Bookmark_Nodes(FILE* stream, int count) {
    for (int i = 0; i < count; ++i) Set_OLI_Bookmark(stream, 0x11, nullptr);
}

// Heading as a paragraph: numbering, bookmark and, with the output on, the text.
void Write_Heading_Paragraph(FILE* stream, int level, const std::string& heading, bool set_bookmark,
                             int flags) {
    HeadingNumbering& h = numbering;
    int depth = std::min(level, 6);
    h.deepest_used_level = std::max({h.deepest_used_level, 1, depth});
    if (level == 1) {
        ++h.counters[0];
        h.base_indent = 0.0;
    } else {
        ++h.counters[depth - 1];
    }
    for (int i = depth; i < 6; ++i) h.counters[i] = 0;

    const bool bold = level != 1;
    const bool output = h.output_switch != 0;
    if (output) {
        if (!h.inline_numbers) Set_OLI_Left_Margin(stream, h.base_indent);
        Move_OLI_Y_CM(stream, 0.254);
        Reserve_OLI_Space_CM(stream, 3.0);  // a heading never stands alone at a page foot
    }

    std::string printed = heading, bookmark = heading;
    double indent = 0.0;
    if (!h.no_numbers) {
        std::string number;
        for (int i = 0; i < depth; ++i) number += std::to_string(h.counters[i]) + ".";
        std::snprintf(h.last_number, sizeof h.last_number, "%s", number.c_str());
        printed = "╬@"_cp + number + (h.inline_numbers ? " " : "╬t"_cp) + heading;
        bookmark = "╬@"_cp + number + " " + heading;
        if (!h.inline_numbers) {
            for (int i = 0; i < h.deepest_used_level && i < 6; ++i) indent += h.number_widths[i];
            switch (h.deepest_used_level) {
                case 3: indent += 0.3; break;
                case 4: indent += 0.2; break;
                default: indent += 0.35; break;
            }
        }
    }
    if (set_bookmark && depth <= h.bookmark_depth) Set_OLI_Bookmark(stream, flags, bookmark.c_str());
    if (!output) return;

    Set_OLI_Font_Class(level == 1 ? 5 : 4);
    if (!h.no_numbers && !h.inline_numbers) Set_OLI_Tab_Stops(0x11, nullptr, &indent, 1);
    if (bold) Write_OLI_Line(stream, "%s%s%s\n", "╬H"_cp, printed.c_str(), "╬r"_cp);
    else Write_OLI_Line(stream, "%s\n", printed.c_str());
    if (level == 1) {
        Add_OLI_Space_Before(0.1);
        End_OLI_Paragraph(stream);
        Move_OLI_Y_CM(stream, 0.1);
    } else {
        End_OLI_Paragraph(stream);
    }
    if (!h.inline_numbers) Set_OLI_Left_Margin(stream, indent + h.base_indent);
}

// Heading as a small figure block, for viewers of the older graphics format (level 334 and
// below): the number parts and the text as graphic texts, bold ones drawn four times.
void Write_Heading_Graphic(FILE* stream, int level, const std::string& heading, bool set_bookmark, int flags) {
    HeadingNumbering& h = numbering;
    int depth = std::min(level, 6);
    h.deepest_used_level = std::max({h.deepest_used_level, 1, depth});
    if (level == 1) ++h.counters[0];
    else ++h.counters[depth - 1];
    for (int i = depth; i < 6; ++i) h.counters[i] = 0;

    int size_code = level == 1 ? 5 : 4;
    double base1 = level == 1 ? 0.2 : 0.1, base2 = level == 1 ? 0.21 : 0.11;
    double height = level == 1 ? 0.8 : 0.7;
    bool bold = level == 2 || level == 3;
    if (level == 1) h.base_indent = 0.0;
    const bool output = h.output_switch != 0;

    std::string number;
    for (int i = 0; i < depth; ++i) number += std::to_string(h.counters[i]) + ".";
    double indent = 0.0;
    for (int i = 0; i < h.deepest_used_level && i < 6; ++i) indent += h.number_widths[i];
    indent += h.deepest_used_level == 3 ? 0.3 : (h.deepest_used_level == 4 ? 0.2 : 0.35);
    if (!h.no_numbers) std::snprintf(h.last_number, sizeof h.last_number, "%s", number.c_str());
    std::string drawn = h.no_numbers ? heading : number + " " + heading;

    if (output) {
        Set_OLI_Left_Margin(stream, h.base_indent);
        Reserve_OLI_Space_CM(stream, 3.0);
        StdioFprintf out = RVQ_Fprintf();
        out(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n %lf %lf %lf %lf\n 7 %d\n", 0.0, 17.0, 0.0, height, size_code);
        auto text = [&](double x, const std::string& t) {
            out(stream, " 2 %lf %lf \xAE%s\xAF\n", x, base1, t.c_str());
            if (!bold) return;
            out(stream, " 2 %lf %lf \xAE%s\xAF\n", x + 0.01, base1, t.c_str());
            out(stream, " 2 %lf %lf \xAE%s\xAF\n", x, base2, t.c_str());
            out(stream, " 2 %lf %lf \xAE%s\xAF\n", x + 0.01, base2, t.c_str());
        };
        if (h.no_numbers || h.inline_numbers) {
            text(0.0, drawn);
        } else {
            for (int i = 0; i < depth; ++i) text(i * h.number_widths[i], std::to_string(h.counters[i]) + ".");
            text(indent, heading);
        }
        out(stream, " -1\n");
    }
    if (set_bookmark && depth <= h.bookmark_depth) {
        Set_OLI_Bookmark(stream, flags, drawn.c_str());
        Set_OLI_Bookmark(stream, 15, "");
    }
    if (!output) return;
    Move_OLI_Y_CM(stream, -0.6);
    bool hanging = !h.inline_numbers && h.base_indent == 0.0;
    Set_OLI_Left_Margin(stream, hanging && !h.no_numbers ? indent : 0.0);
}

// An unnumbered bold heading in font class 4: no counting, no bookmark.
void Write_Level0_Heading(FILE* stream, const std::string& heading) {
    if (!numbering.output_switch) return;
    int noted = Get_OLI_Font_Class();
    Move_OLI_Y_CM(stream, 0.114);
    if (noted != 4) Set_OLI_Font_Class(4);
    Write_OLI_Line(stream, "%s%s%s\n", "╬H"_cp, heading.c_str(), "╬r"_cp);
    End_OLI_Paragraph(stream);
    if (noted != 4) Set_OLI_Font_Class(noted);
}

// The common steps of the three heading writers; close_nodes with the node logic.
void Write_Heading(FILE* stream, int level, const std::string& heading, bool set_bookmark,
                   bool close_nodes, int flags) {
    if (stream == nullptr || level < 0) return;
    if (level == 0) {
        Write_Level0_Heading(stream, heading);
        return;
    }
    if (close_nodes) {
        int node_limit = std::min(numbering.bookmark_depth - 1, numbering.bookmark_node_depth);
        flags = 0;
        if (level <= node_limit) {
            int open = numbering.open_bookmark_level;
            if (open == level) Close_Bookmark_Nodes(stream, 1);
            else if (open > level) Close_Bookmark_Nodes(stream, open - level + 1);
            numbering.open_bookmark_level = level;
            flags = 0x10;
        }
    }
    if (Get_OLI_Graphic_Format_Level() > 334) Write_Heading_Paragraph(stream, level, heading, set_bookmark, flags);
    else Write_Heading_Graphic(stream, level, heading, set_bookmark, flags);
    if (level == 1) Move_OLI_Y_CM(stream, -0.19);
}

void Layout_Ypos(FILE* stream, int mode, double cm) {
    if (stream == nullptr) return;
    Close_OLI_Open_Text(stream);
    OLI_setYPositionCM(stream, mode, static_cast<float>(cm));
}

}  // namespace

HeadingNumbering& Get_OLI_Heading_Numbering(void) { return numbering; }
PageLayoutState& Get_OLI_Page_Layout(void) { return layout; }
void Reset_OLI_Heading_Writer(void) { Start_Values(); }

void Write_OLI_Section_Heading(FILE* stream, int level, const char* format, ...) {
    if (stream == nullptr || level < 0) return;
    va_list args;
    va_start(args, format);
    std::string heading = Format_Heading(format, args);
    va_end(args);
    Write_Heading(stream, level, heading, true, true, 0);
}

void Write_OLI_Section_Heading_Flags(FILE* stream, int level, int flags, const char* format, ...) {
    if (stream == nullptr || level < 0) return;
    va_list args;
    va_start(args, format);
    std::string heading = Format_Heading(format, args);
    va_end(args);
    Write_Heading(stream, level, heading, true, false, flags);
}

void Write_OLI_Section_Heading_No_Bookmark(FILE* stream, int level, const char* format, ...) {
    if (stream == nullptr || level < 0) return;
    va_list args;
    va_start(args, format);
    std::string heading = Format_Heading(format, args);
    va_end(args);
    Write_Heading(stream, level, heading, false, false, 0);
}

void Count_OLI_Section_Heading(FILE* stream, int level, const char* format, ...) {
    if (stream == nullptr || level < 0) return;
    va_list args;
    va_start(args, format);
    std::string heading = Format_Heading(format, args);
    va_end(args);
    numbering.output_switch = 0;
    Write_Heading(stream, level, heading, true, true, 0);
    numbering.output_switch = 1;
}

void Close_OLI_Bookmarks(FILE* stream) {
    if (stream == nullptr) return;
    Close_Bookmark_Nodes(stream, numbering.open_bookmark_level);
}

void Init_OLI_Heading_Numbering(int deepest, int width_flag, int style) {
    for (int& c : numbering.counters) c = 0;
    numbering.deepest_used_level = std::min(deepest, 6);
    for (int& f : numbering.width_flags) f = width_flag;
    Compute_Widths();
    numbering.inline_numbers = style & 1;
    numbering.no_numbers = (style >> 1) & 1;
    numbering.open_bookmark_level = -1;
}

void Set_OLI_Bookmark_Depth(int depth) { numbering.bookmark_depth = depth; }
void Set_OLI_Bookmark_Node_Depth(int depth) { numbering.bookmark_node_depth = depth; }

int Get_OLI_Heading_Counter(int level) { return numbering.counters[Clamp_Level(level) - 1]; }
void Set_OLI_Heading_Counter(int level, int value) { numbering.counters[Clamp_Level(level) - 1] = value; }
void Increment_OLI_Heading_Counter(int level) { ++numbering.counters[Clamp_Level(level) - 1]; }

void Set_OLI_Heading_Number_Widths(const int* flags) {
    if (flags != nullptr)
        for (int i = 0; i < numbering.deepest_used_level && i < 6; ++i) numbering.width_flags[i] = flags[i];
    Compute_Widths();
}

const char* Get_OLI_Heading_Number(void) { return numbering.no_numbers ? nullptr : numbering.last_number; }
void Switch_Off_OLI_Heading_Numbers(void) { numbering.no_numbers = 1; }
void Switch_On_OLI_Heading_Numbers(void) { numbering.no_numbers = 0; }

void Move_OLI_Y_Lines(FILE* stream, double lines) { Layout_Ypos(stream, 1, lines * OLI_LINE_HEIGHT_CM); }
void Move_OLI_Y_CM(FILE* stream, double cm) { Layout_Ypos(stream, 1, cm); }
void Set_OLI_Y_Position_Mode4(FILE* stream) { Layout_Ypos(stream, 4, 0.0); }

void Reserve_OLI_Space_CM(FILE* stream, double cm) {
    if (stream == nullptr) return;
    Close_OLI_Open_Text(stream);
    OLI_reserveSpaceCM(stream, static_cast<float>(cm));
}

void Reserve_OLI_Lines(FILE* stream, double lines) { Reserve_OLI_Space_CM(stream, lines * OLI_LINE_HEIGHT_CM); }

void Reserve_OLI_Small_Lines(FILE* stream, double lines) {
    Reserve_OLI_Space_CM(stream, lines * OLI_SMALL_LINE_HEIGHT_CM);
}

int Store_OLI_Y_Position(FILE* stream) {
    if (stream == nullptr) return -1;
    for (int slot = 0; slot < 10; ++slot) {
        if (layout.y_position_slots[slot]) continue;
        layout.y_position_slots[slot] = 1;
        Close_OLI_Open_Text(stream);
        OLI_storeYPosition(stream, slot);
        return slot;
    }
    std::printf("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    std::fflush(nullptr);
    return -1;
}

void Restore_OLI_Y_Position_Keep(FILE* stream, int slot) {
    if (stream == nullptr || slot < 0 || slot > 9 || !layout.y_position_slots[slot]) return;
    Close_OLI_Open_Text(stream);
    OLI_restoreYPosition(stream, slot);
}

void Restore_OLI_Y_Position(FILE* stream, int slot) {
    if (stream == nullptr || slot < 0 || slot > 9) return;
    Restore_OLI_Y_Position_Keep(stream, slot);
    layout.y_position_slots[slot] = 0;
}

void Free_OLI_Y_Position(int slot) {
    if (slot >= 0 && slot <= 9) layout.y_position_slots[slot] = 0;
}

void Free_All_OLI_Y_Positions(void) {
    for (int& s : layout.y_position_slots) s = 0;
}

void Apply_OLI_Margins(FILE* stream) {
    if (stream == nullptr) return;
    Close_OLI_Open_Text(stream);
    OLI_setMarginsCM(stream, 1, layout.left_margin, layout.right_margin);
}

void Set_OLI_Left_Margin(FILE* stream, double cm) {
    if (stream == nullptr) return;
    layout.left_margin = static_cast<float>(cm);
    Apply_OLI_Margins(stream);
}

void Set_OLI_Right_Margin(FILE* stream, double cm) {
    if (stream == nullptr) return;
    layout.right_margin = static_cast<float>(cm);
    Apply_OLI_Margins(stream);
}

double Get_OLI_Left_Margin(void) { return layout.left_margin; }
double Get_OLI_Right_Margin(void) { return layout.right_margin; }
double Get_OLI_Text_Width(void) { return layout.text_width; }
void Set_OLI_Text_Width(double cm) { layout.text_width = cm; }

int Get_OLI_Line_Characters(int font_class) {
    static const int kCharactersPer17cm[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    int per_width = font_class >= 0 && font_class <= 10 ? kCharactersPer17cm[font_class] : 96;
    if (layout.text_width == 0.0) return 0;
    return static_cast<int>(std::lround((layout.text_width - layout.left_margin) * per_width / layout.text_width));
}

int Get_OLI_Text_Line_Characters(void) { return Get_OLI_Line_Characters(layout.text_font_class); }

int Length_Without_Trailing_Blanks(const char* text) {
    if (text == nullptr) return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

void Set_OLI_Bookmark(FILE* stream, int flags, const char* text) {
    if (stream == nullptr) return;
    Close_OLI_Open_Text(stream);
    OLI_setBookmark(stream, flags, text);
}

void Set_OLI_Layout_Flags(FILE* stream, unsigned flags) {
    if (stream == nullptr) return;
    Close_OLI_Open_Text(stream);
    OLI_setFlags(stream, flags);
}

void Set_OLI_Conversion_Flags(FILE* stream, int flags) {
    if (stream == nullptr) return;
    Close_OLI_Open_Text(stream);
    OLI_setConvertionFlags(stream, flags);
}
