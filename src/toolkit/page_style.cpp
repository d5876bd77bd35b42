// Page style: one static PageStyle read by all page functions; the label family; the lines that
// the message output shows on the page (handed to it as its page writer when a page begins).
#include "toolkit/page_style.h"

#include <cstdlib>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/view_areas.h"

namespace {

struct PageStyle {
    int view_area = -1;
    int font = 0x1000;
    int text_colour = 0;
    int fill_colour = 0;
};

PageStyle style;

int Style_Bonus(int font) { return (font & 0x70000) ? 2 : 0; }

int Text_Width(const char* text, int font) {
    return Get_Text_Pixel_Width_In_Font(text, font & ~0x70000);
}

int Grey() { return Nearest_RGB_Color(198, 195, 198); }

enum { MESSAGE_LINE_LENGTH = 500 };  // the longest text of the message output

void Add_Colour_Text(int& x, int y, const char* text, int colour) {
    int keep = Get_Page_Text_Colour();
    Set_Page_Text_Colour(colour);
    x += Add_Page_Label(x, y, text, nullptr);
    Set_Page_Text_Colour(keep);
}

// Adds a text with print-list mark-up codes (0xCE, code letter, code text, 0xCE, letter) as
// labels on the current dialog page, advancing x by each label's width.
void Add_Markup_Line(int x, int y, const char* text) {
    const char mark = static_cast<char>(0xCE);
    char piece[MESSAGE_LINE_LENGTH + 1];
    const char* p = text;
    while (*p != '\0') {
        const char* open = std::strchr(p, mark);
        std::size_t plain = open ? static_cast<std::size_t>(open - p) : std::strlen(p);
        if (plain > 0) {
            std::memcpy(piece, p, plain);
            piece[plain] = '\0';
            x += Add_Page_Label(x, y, piece, nullptr);
        }
        if (open == nullptr) break;
        char code = open[1];
        if (code == '\0') break;
        const char* body = open + 2;
        const char* close = std::strchr(body, mark);
        std::size_t length = close ? static_cast<std::size_t>(close - body) : std::strlen(body);
        std::memcpy(piece, body, length);
        piece[length] = '\0';
        if (code == 'C' || code == 'c') {
            char* blank = std::strchr(piece, ' ');
            if (blank != nullptr && blank[1] != '\0') Add_Colour_Text(x, y, blank + 1, std::atoi(piece));
        } else if ((code == 'B' || code == 'b') && piece[0] != '\0') {
            x += Add_Shadow_Label(x, y, piece, nullptr);
        }
        if (close == nullptr) break;
        p = close + 1;
        if (*p != '\0') ++p;  // the letter after the closing byte
    }
}

// One message line: leading "^" pairs choose the font ("^b" bold, "^p" the other size) and the
// step to the next line ("^2" half a step); the rest is shown by Add_Markup_Line.
int Show_Message_Page_Line(int x, int y, const char* text) {
    int font = 0x1000;
    int step = 16;
    const char* p = text;
    while (p[0] == '^' && p[1] != '\0') {
        if (p[1] == 'b') font |= 0x10000;
        else if (p[1] == 'p') font ^= 0x1000;
        else if (p[1] == '2') step = 8;
        p += 2;
    }
    Set_Page_Font(font);
    Add_Markup_Line(x, y, p);
    return step;
}

}  // namespace

void Begin_Page_Items(int area) {
    style.view_area = area;
    style.font = 0x1000;
    style.text_colour = Nearest_RGB_Color(0, 0, 0);
    style.fill_colour = Nearest_RGB_Color(255, 255, 255);
    Set_Message_Page_Writer(Show_Message_Page_Line);
}

int Get_Page_View_Area(void) { return style.view_area; }
void Set_Page_Font(int font) { style.font = font; }
int Get_Page_Font(void) { return style.font; }
void Set_Page_Text_Colour(int colour) { style.text_colour = colour; }
int Get_Page_Text_Colour(void) { return style.text_colour; }
void Set_Page_Fill_Colour(int colour) { style.fill_colour = colour; }
int Get_Page_Fill_Colour(void) { return style.fill_colour; }

int Measure_Page_Text(const char* text, int font) {
    if (text == nullptr || *text == '\0') return Style_Bonus(font);
    return Text_Width(text, font) + 3 + Style_Bonus(font);
}

int Add_Page_Label(int x, int y, const char* text, const int* active) {
    if (style.view_area < 0) return 0;
    int colour = (active == nullptr || *active) ? style.text_colour : Grey();
    Add_Text_to_View_Area(style.view_area, x, y, text, style.font, colour, 0);
    return Measure_Page_Text(text, style.font);
}

int Add_Shadow_Label(int x, int y, const char* text, const int* active) {
    if (style.view_area < 0) return 0;
    int font = style.font | 0x20000;
    int colour = (active == nullptr || *active) ? style.text_colour : Grey();
    Add_Text_to_View_Area(style.view_area, x, y, text, font, colour, 0);
    if (text == nullptr || *text == '\0') return 2;
    return Text_Width(text, font) + 5;
}

void Reset_Page_Style(void) { style = PageStyle{}; }
