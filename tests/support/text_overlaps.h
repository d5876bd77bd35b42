// Text over text on a page (tests only): the boxes of the words of every text item, of the
// labels of check boxes and radio buttons and of the frames of number fields of a view area,
// and the pairs of them that overlap.  A word's box is its character cells (the normal font 11
// rows above the base line and 2 below, the small font 10 and 2); a number field's box is the
// dotted frame the area draws around its value (7 pixels beside it, 13 above and 5 below the
// base line).  A picture of the area (a bitmap, or an owner-drawn sketch in the rectangle it is given)
// is a box as well: no text and no other picture may stand on it.  Blanks inside a text are no ink: a subscript set into the gap a label leaves for
// it overlaps nothing, and neither does a subscript set after its one-letter symbol.  Items of the
// same text (a bold word drawn twice) are not compared.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace text_overlaps {

struct Box {
    int x1, y1, x2, y2;  // half-open: x1 <= x < x2, y1 <= y < y2
    std::string what;
    int font = 0;
    int baseline = 0;
    int characters = 0;
};

inline bool Small_Font(int font) { return (font & 0xFF) == 2; }

// The words of a text at (x, y) in the font, one box each.
inline void Add_Words(std::vector<Box>& boxes, const char* text, int x, int y, int font, const char* kind) {
    if (text == nullptr) return;
    const int ascent = Small_Font(font) ? 10 : 11;
    const std::string s = text;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n')) ++i;
        if (i >= s.size()) break;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\n') ++j;
        const int left = x + Get_Text_Pixel_Width_In_Font(s.substr(0, i).c_str(), font);
        const int right = x + Get_Text_Pixel_Width_In_Font(s.substr(0, j).c_str(), font);
        boxes.push_back(Box{left, y - ascent, right, y + 2, std::string(kind) + " '" + s.substr(i, j - i) + "'", font, y,
                            static_cast<int>(j - i)});
        i = j;
    }
}

inline std::vector<Box> Boxes(int area) {
    std::vector<Box> boxes;
    for (const ViewAreaItem* i = Get_View_Area_First_Item(area); i != nullptr; i = i->next) {
        switch (i->kind) {
            case VIEW_ITEM_TEXT:
                Add_Words(boxes, i->text, i->x1, i->y1, i->font, "text");
                break;
            case VIEW_ITEM_CHECK_BOX:
            case VIEW_ITEM_RADIO_BUTTON:
                Add_Words(boxes, i->text, i->x1, i->y1, i->font, "label");
                break;
            case VIEW_ITEM_NUMBER_FIELD: {
                char shown[128] = "";
                if (i->number != nullptr && i->text != nullptr) std::snprintf(shown, sizeof shown, i->text, *i->number);
                const int w = Get_Text_Pixel_Width_In_Font(shown, i->font);
                boxes.push_back(Box{i->x1 - 7, i->y1 - 13, i->x1 + w + (w & 1) + 8, i->y1 + 6,
                                    std::string("field '") + shown + "'"});
                break;
            }
            case VIEW_ITEM_BITMAP:
            case VIEW_ITEM_OWNER_DRAWN:
                // corners inclusive
                boxes.push_back(Box{i->x1, i->y1, i->x2 + 1, i->y2 + 1,
                                    std::string(i->kind == VIEW_ITEM_BITMAP ? "picture '" : "sketch '") +
                                        (i->kind == VIEW_ITEM_BITMAP && i->text != nullptr ? i->text : "") + "'"});
                break;
            default:
                break;
        }
    }
    return boxes;
}

// A subscript set after its one-letter symbol: the small font 1 to 3 pixels below the symbol's
// base line, beginning within the symbol's cell but past the symbol's ink (a narrow letter such
// as l or t inks the first 4 columns of its 8-pixel cell, the others the first 6).
inline bool Subscript_Of(const Box& symbol, const Box& index) {
    const int drop = index.baseline - symbol.baseline;
    if (symbol.characters != 1 || Small_Font(symbol.font) || !Small_Font(index.font) || drop < 1 || drop > 3)
        return false;
    const char letter = symbol.what[symbol.what.size() - 2];  // kind 'c'
    const bool narrow = std::string("iIjlt1f").find(letter) != std::string::npos;
    return index.x1 >= symbol.x1 + (narrow ? 4 : 6);
}

// "a / b" for every pair of boxes of the area that overlap.
inline std::vector<std::string> Overlaps(int area) {
    const std::vector<Box> boxes = Boxes(area);
    std::vector<std::string> found;
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const Box &p = boxes[a], &q = boxes[b];
            const bool apart = p.x2 <= q.x1 || q.x2 <= p.x1 || p.y2 <= q.y1 || q.y2 <= p.y1;
            const bool same = p.x1 == q.x1 && p.y1 == q.y1 && p.what == q.what;
            if (!apart && !same && !Subscript_Of(p, q) && !Subscript_Of(q, p))
                found.push_back(p.what + " at (" + std::to_string(p.x1) + ", " + std::to_string(p.y1) + ") / " + q.what +
                                " at (" + std::to_string(q.x1) + ", " + std::to_string(q.y1) + ")");
        }
    return found;
}

// Words of texts and labels that a line of the area (a column line, a rule) runs through:
// "word / line" each.  A line is every point along it; a word is its box as in Boxes.
inline std::vector<std::string> Words_On_Lines(int area) {
    std::vector<Box> words;
    for (const ViewAreaItem* i = Get_View_Area_First_Item(area); i != nullptr; i = i->next) {
        if (i->kind == VIEW_ITEM_TEXT) Add_Words(words, i->text, i->x1, i->y1, i->font, "text");
        if (i->kind == VIEW_ITEM_CHECK_BOX || i->kind == VIEW_ITEM_RADIO_BUTTON)
            Add_Words(words, i->text, i->x1, i->y1, i->font, "label");
    }
    std::vector<std::string> found;
    for (const ViewAreaItem* k = Get_View_Area_First_Item(area); k != nullptr; k = k->next) {
        if (k->kind != VIEW_ITEM_LINE) continue;
        const int steps = 2 * std::max(std::abs(k->x2 - k->x1), std::abs(k->y2 - k->y1)) + 1;
        for (const Box& w : words) {
            bool crosses = false;
            for (int i = 0; i <= steps && !crosses; ++i) {
                const int x = k->x1 + static_cast<int>(std::lround((k->x2 - k->x1) * static_cast<double>(i) / steps));
                const int y = k->y1 + static_cast<int>(std::lround((k->y2 - k->y1) * static_cast<double>(i) / steps));
                crosses = x >= w.x1 && x < w.x2 && y >= w.y1 && y < w.y2;
            }
            if (crosses)
                found.push_back(w.what + " at (" + std::to_string(w.x1) + ", " + std::to_string(w.y1) + ") / line (" +
                                std::to_string(k->x1) + ", " + std::to_string(k->y1) + ") - (" + std::to_string(k->x2) +
                                ", " + std::to_string(k->y2) + ")");
        }
    }
    return found;
}

// Labels of a sketch that a line of it runs through: of the texts and lines the screen noted
// while recording (Record_Screen_Text_Colours), those within the rectangle x1..x2, y1..y2; a
// label is the character cells of its text, a line every point along it.  "label / line" each.
inline std::vector<std::string> Labels_On_Lines(int x1, int y1, int x2, int y2) {
    std::vector<std::string> found;
    const ScreenTextColour* texts = Get_Screen_Text_Colours();
    const ScreenLineNote* lines = Get_Screen_Line_Notes();
    auto inside = [&](int x, int y) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; };
    for (int t = 0; t < Get_Screen_Text_Colour_Count(); ++t) {
        const ScreenTextColour& n = texts[t];
        if (!inside(n.x, n.y) || !inside(n.x + n.width - 1, n.y + n.height - 1)) continue;
        for (int l = 0; l < Get_Screen_Line_Note_Count(); ++l) {
            const ScreenLineNote& k = lines[l];
            if (!inside(k.x1, k.y1) || !inside(k.x2, k.y2)) continue;
            const int steps = 2 * std::max(std::abs(k.x2 - k.x1), std::abs(k.y2 - k.y1)) + 1;
            bool crosses = false;
            for (int i = 0; i <= steps && !crosses; ++i) {
                const int x = k.x1 + static_cast<int>(std::lround((k.x2 - k.x1) * static_cast<double>(i) / steps));
                const int y = k.y1 + static_cast<int>(std::lround((k.y2 - k.y1) * static_cast<double>(i) / steps));
                crosses = x >= n.x && x < n.x + n.width && y >= n.y && y < n.y + n.height;
            }
            if (crosses)
                found.push_back("'" + std::string(n.text) + "' at (" + std::to_string(n.x) + ", " + std::to_string(n.y) +
                                ") / line (" + std::to_string(k.x1) + ", " + std::to_string(k.y1) + ") - (" +
                                std::to_string(k.x2) + ", " + std::to_string(k.y2) + ")");
        }
    }
    return found;
}

}  // namespace text_overlaps
