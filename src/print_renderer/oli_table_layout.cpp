// Tables of the print list on pages: caption lines, head rows, body rows in fixed character
// columns with their vertical rules and frame, and the head set again on every page that a long
// table continues on.  Also the setting of one line in fixed columns, which paragraphs aligned
// by blanks share.
#include <algorithm>
#include <cmath>

#include "print_renderer/oli_layout.h"
#include "print_renderer/oli_layout_engine.h"

namespace {

constexpr double kSpaceBefore = 0.2;  // cm above a table block
constexpr double kSpaceAfter = 0.4;   // cm below it (the table writer takes it back where it wants)
constexpr double kFrameWidth = 0.02;
constexpr double kCaptionGap = 0.1;   // cm between a caption and the frame below it
constexpr double kBorderGap = 0.1;    // cm that text keeps below a frame
// The fixed-pitch face at 7 pt: the smallest that a table is set in where it can be widened.
constexpr double kLegibleSize = 7.0 / 72.0 * 2.54;
constexpr double kLegibleMonoWidth = kLegibleSize * 0.602;

// The frame of the part of a table on one page: box, rule under the head, vertical rules.  The
// box runs from left over width; the character columns (and the rules between them) start at
// text_left, half a column inside the box, so that no text touches the box.
void Draw_Frame(OliLayoutEngine& e, double left, double width, double top, double bottom, double head_bottom,
                const std::vector<double>& rules, double char_width, double text_left) {
    const int role = OLI_ROLE_TABLE_FRAME;
    const double right = left + width;
    Oli_Add_Line(e, role, left, top, right, top, kFrameWidth, 0, {});
    Oli_Add_Line(e, role, left, bottom, right, bottom, kFrameWidth, 0, {});
    Oli_Add_Line(e, role, left, top, left, bottom, kFrameWidth, 0, {});
    Oli_Add_Line(e, role, right, top, right, bottom, kFrameWidth, 0, {});
    if (head_bottom > top && head_bottom < bottom) Oli_Add_Line(e, role, left, head_bottom, right, head_bottom, kFrameWidth, 0, {});
    for (double r : rules) {
        double x = text_left + (r + 0.5) * char_width;
        if (x > left && x < right) Oli_Add_Line(e, role, x, top, x, bottom, kFrameWidth, 0, {});
    }
}

// The column where a tab at col continues: after the next rule, or at the next multiple of 8;
// always right of col.
double Tab_Target(double col, const std::vector<double>& rules) {
    for (double r : rules)
        if (std::floor(r) + 1.0 > col + 1e-9) return std::floor(r) + 1.0;
    return (std::floor(col / 8.0) + 1.0) * 8.0;
}

// A table of one cell and no frame is a text line (a heading line, the version of the program):
// it is set in the running text's face at the column's right edge, and where it is wider than
// the column, at the right edge of the text area on a line of its own.  Lines set after it keep
// clear of it.
void Set_Text_Line_Table(OliLayoutEngine& e, const OliTextLine& row) {
    OliFont font = Oli_Font_Of_Class(4, false);
    double width = 0.0;
    for (const OliMarkupPiece& p : Split_Oli_Markup(row.text.data(), row.text.size()))
        if (p.kind == OLI_PIECE_TEXT) width += Oli_Piece_Width(e, font, p.style, p.text);
    if (width > OLI_TEXT_WIDTH_CM - 0.1) {
        // Smaller, down to 7 pt, to stand on one line; what is still too long wraps.
        const double factor = std::max(kLegibleSize / font.size, (OLI_TEXT_WIDTH_CM - 0.1) / width);
        font.size *= factor;
        font.char_width *= factor;
        width *= factor;
    }
    const double saved_left = e.margin_left, saved_right = e.margin_right;
    const double right = Oli_Column_Left(e) + Oli_Column_Width(e);
    const double left = std::max(OLI_TEXT_LEFT_CM, std::min(Oli_Column_Left(e), right - width - 0.05));
    e.margin_left = left - OLI_TEXT_LEFT_CM;
    Oli_Clear_Of_Occupied(e, left, right, font.line_height);
    const double top = e.y;
    const int page = e.page;
    Oli_Set_Flowing_Lines(e, {row}, font, OLI_ROLE_PARAGRAPH);
    if (e.page == page) Oli_Occupy(e, left, right, top, e.y);
    e.margin_left = saved_left;
    e.margin_right = saved_right;
    e.y += kSpaceAfter;
}

}  // namespace

void Oli_Set_Column_Line(OliLayoutEngine& e, const OliTextLine& line, const OliFont& font, double left,
                         double width, const std::vector<double>& rules, int role, bool repeated_head) {
    const double top = e.y, h = font.line_height, cw = font.char_width;
    const double baseline = top + h / 2 + 0.35 * font.size;
    // The line's text with its tabs set out, kept where the placed lines are recorded.
    const bool record = e.record_lines;
    std::string plain;
    if (line.text.find('\xCE') == std::string::npos) {
        // No mark-up (most rows of a table): one text piece in the plain style from column 0.
        const std::string& text = line.text;
        const OliTextStyle style = Oli_Plain_Style();
        const double col = 0.0;
        const std::size_t first = text.find_first_not_of(' ');
        if (first != std::string::npos) {
            const std::size_t last = text.find_last_not_of(' ');
            Oli_Add_Text(e, role, left + (col + static_cast<double>(first)) * cw,
                         baseline + Oli_Script_Shift(font.size, style), font.face, font.size, style,
                         std::string_view(text).substr(first, last - first + 1), 0.0);
        }
        Oli_Advance(e, h);
        if (record) {
            const std::size_t end = text.find_last_not_of(' ');
            Oli_Record_Line(e, role, line.line, top, h, end == std::string::npos ? "" : text.substr(0, end + 1),
                            repeated_head);
        }
        return;
    }
    std::vector<OliMarkupPiece> pieces = Split_Oli_Markup(line.text.data(), line.text.size());
    auto mark_x = [&](double v, double otherwise) { return v < 0 ? otherwise : left + std::min(v, 400.0) * cw; };
    auto mark_y = [&](double v) { return top + std::clamp(v, 0.0, 1.0) * h; };
    // Shaded rectangles first, so that the text stands on them.
    for (const OliMarkupPiece& p : pieces) {
        if (p.kind != OLI_PIECE_SHADE) continue;
        double a = mark_x(p.values[0], left), b = mark_x(p.values[1], left + width);
        double c = p.values[2] < 0 ? top : mark_y(p.values[2]), d = p.values[3] < 0 ? top + h : mark_y(p.values[3]);
        Oli_Add_Fill(e, role, {a, c, b, c, b, d, a, d}, Oli_Pattern_Colour(p.pattern & 0xFF, 0x000000));
    }
    double shift = 0.0;
    for (const OliMarkupPiece& p : pieces) {
        double col = p.column + shift;
        if (p.kind == OLI_PIECE_TAB) {
            double target = Tab_Target(col, rules);
            if (record) plain.append(static_cast<std::size_t>(std::min(target - col, 400.0)), ' ');
            shift += target - col;
        } else if (p.kind == OLI_PIECE_TEXT) {
            if (record) {
                // The column is held to what a line can hold before it becomes a length.
                const double at = std::min(col, static_cast<double>(OLI_LINE_MAX_BYTES + OLI_TABLE_COLUMNS_MAX));
                if (static_cast<double>(plain.size()) < at) plain.resize(static_cast<std::size_t>(at), ' ');
                plain += p.text;
            }
            std::size_t first = p.text.find_first_not_of(' ');
            std::size_t last = p.text.find_last_not_of(' ');
            if (first != std::string::npos)
                Oli_Add_Text(e, role, left + (col + static_cast<double>(first)) * cw,
                             baseline + Oli_Script_Shift(font.size, p.style), font.face, font.size, p.style,
                             std::string_view(p.text).substr(first, last - first + 1), 0.0);
        } else if (p.kind == OLI_PIECE_LINE) {
            Oli_Add_Line(e, role, mark_x(p.values[0], left), mark_y(p.values[2]), mark_x(p.values[1], left + width),
                         mark_y(p.values[3]), kFrameWidth, p.style.colour, {});
        }
    }
    Oli_Advance(e, h);
    if (!record) return;
    std::size_t end = plain.find_last_not_of(' ');
    Oli_Record_Line(e, role, line.line, top, h, end == std::string::npos ? "" : plain.substr(0, end + 1), repeated_head);
}

void Oli_Lay_Out_Table(OliLayoutEngine& e, const OliTable& t) {
    e.y += kSpaceBefore;
    if (e.y > OLI_BODY_BOTTOM_CM) Oli_Next_Page(e);
    const int head = t.head_rows;
    const int rows = static_cast<int>(t.rows.size());
    const bool framed = head > 0 || !t.rules.empty();
    if (!framed && rows == 1 && t.captions.empty()) {
        Set_Text_Line_Table(e, t.rows[0]);
        return;
    }
    double available = Oli_Column_Width(e);
    double left = Oli_Column_Left(e);
    const OliFont normal = Oli_Font_Of_Class(4, true);
    int widest = 1;
    for (const OliTextLine& r : t.rows) widest = std::max(widest, MT_String_Length(r.text.c_str()));
    for (double r : t.rules) widest = std::max(widest, static_cast<int>(std::clamp(r, 0.0, 400.0)) + 1);
    // A framed table keeps half a column free inside its box on either side.
    const double columns = widest + (framed ? 1.0 : 0.0);
    double cw = std::min(normal.char_width, available / columns);
    if (cw < kLegibleMonoWidth && available < OLI_TEXT_WIDTH_CM - 1e-6) {
        // Too small to read in its column: the table takes the text area's width, at the column's
        // right edge where it fits there.
        cw = std::min(normal.char_width, OLI_TEXT_WIDTH_CM / columns);
        const double right = left + available;
        left = std::max(OLI_TEXT_LEFT_CM, right - columns * cw);
        available = OLI_TEXT_LEFT_CM + OLI_TEXT_WIDTH_CM - left;
    }
    const OliFont font = Oli_Mono_Font(cw, std::max(0.15, normal.line_height * cw / normal.char_width));
    const double h = font.line_height;
    const double table_width = columns * cw;
    const double text_left = left + (framed ? 0.5 * cw : 0.0);
    const double text_width = widest * cw;

    // Captions: large, normal and small lines in the running text's fonts.
    std::vector<OliTextLine> groups[3];
    for (std::size_t i = 0, g = 0; i < t.captions.size(); ++i) {
        while (g < 2 && static_cast<int>(groups[g].size()) >= t.caption_counts[g]) ++g;
        groups[g].push_back(t.captions[i]);
    }
    const OliFont caption_fonts[3] = {Oli_Font_Of_Class(5, false), Oli_Font_Of_Class(4, false),
                                      Oli_Font_Of_Class(3, false)};
    double caption_height = 0;
    for (int g = 0; g < 3; ++g) caption_height += groups[g].size() * caption_fonts[g].line_height;
    const double caption_gap = framed && caption_height > 0 ? kCaptionGap : 0.0;

    // Captions, head and the first body row stay together.
    Oli_Need_Space(e, caption_height + caption_gap + (head + (rows > head ? 1 : 0)) * h);
    Oli_Clear_Of_Occupied(e, left, left + table_width, caption_height + caption_gap + h);
    for (int g = 0; g < 3; ++g) Oli_Set_Flowing_Lines(e, groups[g], caption_fonts[g], OLI_ROLE_CAPTION);
    e.y += caption_gap;

    double segment_top = e.y;
    auto close_segment = [&]() {
        if (framed) Draw_Frame(e, left, table_width, segment_top, e.y, segment_top + head * h, t.rules, cw, text_left);
        // What follows keeps clear of the frame, also where the writer moves back up.
        Oli_Occupy(e, left, left + table_width, segment_top, e.y + (framed ? kBorderGap : 0.0));
    };
    auto set_head = [&](bool repeated) {
        for (int i = 0; i < head; ++i)
            Oli_Set_Column_Line(e, t.rows[static_cast<std::size_t>(i)], font, text_left, text_width, t.rules,
                                OLI_ROLE_TABLE_HEAD, repeated);
    };
    set_head(false);
    for (int i = head; i < rows; ++i) {
        if (e.y + h > OLI_BODY_BOTTOM_CM + 1e-6 && e.y > OLI_BODY_TOP_CM + 1e-6) {
            close_segment();
            Oli_Next_Page(e);
            segment_top = e.y;
            set_head(true);
        }
        Oli_Set_Column_Line(e, t.rows[static_cast<std::size_t>(i)], font, text_left, text_width, t.rules,
                            OLI_ROLE_TABLE_ROW, false);
    }
    if (rows > 0) close_segment();
    e.y += kSpaceAfter;
}
