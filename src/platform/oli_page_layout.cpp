// Page layout of a print list: the running state, flowing paragraph text, the layout
// instructions, the outline and the page frame.  Tables and figures are set by
// oli_table_layout.cpp and oli_figure_layout.cpp through the helpers of oli_layout_engine.h.
//
// Every value read from the file is bounded before it moves anything: distances, indents and
// factors are clamped to the page, so no instruction can make the layout loop or leave the page.
#include <algorithm>
#include <cmath>

#include "platform/oli_layout_engine.h"
#include "platform/oli_layout.h"

namespace {

constexpr double kBodyHeight = OLI_BODY_BOTTOM_CM - OLI_BODY_TOP_CM;
constexpr double kDefaultTabCm = 1.25;
constexpr double kMonoAdvance = 0.602;  // advance of the fixed-pitch face in em
constexpr std::size_t kMarginStackMax = 64;

double Clamp(double v, double lo, double hi) {
    if (!(v >= lo)) return lo;  // also NaN
    return v > hi ? hi : v;
}

double Fixed_Width(void*, int face, double size, const char*, std::size_t length, bool) {
    double em = (face & OLI_FACE_MONO) ? kMonoAdvance : 0.55;
    if (face & OLI_FACE_BOLD) em *= 1.05;
    return static_cast<double>(length) * em * size;
}

// Page coordinates of items stay within a band around the page, whatever the file asked for.
double On_Page(double v) { return Clamp(v, -OLI_PAGE_HEIGHT_CM, 2 * OLI_PAGE_HEIGHT_CM); }

bool Later(const OliPagePlace& a, const OliPagePlace& b) { return a.page > b.page || (a.page == b.page && a.y > b.y); }

// Moves y by d; below the body it goes on at the top of the next page, above it stops at the top.
void Move_Y(OliLayoutEngine& e, double d) {
    e.y += Clamp(d, -kBodyHeight, kBodyHeight);
    if (e.y > OLI_BODY_BOTTOM_CM) Oli_Next_Page(e);
    if (e.y < OLI_BODY_TOP_CM) e.y = OLI_BODY_TOP_CM;
}

// ---- Flowing text ----

enum AtomKind { ATOM_WORD, ATOM_BLANK, ATOM_TAB, ATOM_MARK };

struct Atom {
    int kind;
    std::string text;
    OliTextStyle style;
    double width;
    OliMarkupPiece mark;
    bool alone;  // a byte of a word too wide for a line: it wraps on its own
};

struct PlacedAtom {
    double x;
    const Atom* atom;
};

struct FlowOptions {
    double first_indent;
    double wrap_indent;
    const std::vector<double>* stops;
    double interval;
    double line_height;
};

std::vector<Atom> Atoms_Of(const OliLayoutEngine& e, const OliFont& font, const std::string& text) {
    std::vector<Atom> atoms;
    for (const OliMarkupPiece& p : Split_Oli_Markup(text.data(), text.size())) {
        if (p.kind == OLI_PIECE_TAB) {
            atoms.push_back(Atom{ATOM_TAB, "", p.style, 0.0, p, false});
        } else if (p.kind != OLI_PIECE_TEXT) {
            atoms.push_back(Atom{ATOM_MARK, "", p.style, 0.0, p, false});
        } else {
            std::size_t i = 0;
            while (i < p.text.size()) {
                bool blank = p.text[i] == ' ';
                std::size_t j = i;
                while (j < p.text.size() && (p.text[j] == ' ') == blank) ++j;
                Atom a{blank ? ATOM_BLANK : ATOM_WORD, p.text.substr(i, j - i), p.style, 0.0, OliMarkupPiece{}, false};
                a.width = Oli_Piece_Width(e, font, a.style, a.text);
                atoms.push_back(a);
                i = j;
            }
        }
    }
    return atoms;
}

// The next tab stop right of x (page x), relative to the column's left edge.
double Next_Tab(double left, double x, const FlowOptions& o) {
    double at = x - left + 0.01;
    if (o.stops != nullptr)
        for (double s : *o.stops)
            if (s > at) return left + s;
    double step = o.interval > 0.05 ? o.interval : kDefaultTabCm;
    return left + (std::floor(at / step) + 1.0) * step;
}

// The marks of a line (rules, shaded rectangles) between left and right at the line's place.
void Add_Marks(OliLayoutEngine& e, int role, const std::vector<OliMarkupPiece>& marks, bool fills, double left,
               double right, double char_width, double top, double height) {
    for (const OliMarkupPiece& m : marks) {
        double a = m.values[0] < 0 ? left : left + Clamp(m.values[0], 0, 400) * char_width;
        double b = m.values[1] < 0 ? right : left + Clamp(m.values[1], 0, 400) * char_width;
        double c = top + Clamp(m.values[2], 0, 1) * height, d = top + Clamp(m.values[3], 0, 1) * height;
        if (m.kind == OLI_PIECE_SHADE && fills) {
            if (m.values[2] < 0 || m.values[3] < 0) {
                c = top;
                d = top + height;
            }
            Oli_Add_Fill(e, role, {a, c, b, c, b, d, a, d}, Oli_Pattern_Colour(m.pattern & 0xFF, 0x000000));
        } else if (m.kind == OLI_PIECE_LINE && !fills) {
            Oli_Add_Line(e, role, a, c, b, d, 0.02, m.style.colour, {});
        }
    }
}

// Places one visual line at y: fills, text (one item per style run), rules; then moves on.
void Emit_Visual_Line(OliLayoutEngine& e, const std::vector<PlacedAtom>& placed, const std::vector<OliMarkupPiece>& marks,
                      const OliFont& font, double height, int role, int source_line) {
    Oli_Need_Space(e, height);
    const double top = e.y, baseline = top + height / 2 + 0.35 * font.size;
    const double left = Oli_Column_Left(e), right = left + Oli_Column_Width(e);
    Add_Marks(e, role, marks, true, left, right, font.char_width, top, height);
    std::string plain;
    std::size_t i = 0;
    while (i < placed.size()) {
        // One item for a run of one style whose pieces follow each other without a gap.
        const Atom& first = *placed[i].atom;
        std::string text = first.text;
        std::size_t j = i + 1;
        while (j < placed.size() && Same_Oli_Style(placed[j].atom->style, first.style) &&
               std::fabs(placed[j].x - (placed[j - 1].x + placed[j - 1].atom->width)) < 1e-6)
            text += placed[j++].atom->text;
        // Trailing blanks are not drawn.
        std::size_t end = text.find_last_not_of(' ');
        if (end != std::string::npos)
            Oli_Add_Text(e, role, placed[i].x, baseline + Oli_Script_Shift(font.size, first.style), font.face,
                         font.size, first.style, text.substr(0, end + 1), 0.0);
        // A gap (a tab) shows as a blank in the line's text.
        if (i > 0 && std::fabs(placed[i].x - (placed[i - 1].x + placed[i - 1].atom->width)) >= 1e-6 &&
            (plain.empty() || plain.back() != ' '))
            plain += ' ';
        plain += text;
        i = j;
    }
    Add_Marks(e, role, marks, false, left, right, font.char_width, top, height);
    Oli_Advance(e, height);
    std::size_t end = plain.find_last_not_of(' ');
    Oli_Record_Line(e, role, source_line, top, height, end == std::string::npos ? "" : plain.substr(0, end + 1), false);
}

// Sets one text line of the file, wrapped at the column's right edge.
void Set_Flowing_Text(OliLayoutEngine& e, const OliTextLine& line, const OliFont& font, const FlowOptions& o, int role) {
    std::vector<Atom> atoms = Atoms_Of(e, font, line.text);
    const double left = Oli_Column_Left(e), right = left + Oli_Column_Width(e);
    const double wrap_left = std::min(left + o.wrap_indent, right - 0.5);
    std::vector<PlacedAtom> placed;
    std::vector<OliMarkupPiece> marks;
    double x = std::min(left + o.first_indent, right - 0.5);
    bool has_word = false;
    bool wrapped = false;  // at the start of a line that a long text wrapped onto
    auto flush = [&]() {
        while (!placed.empty() && placed.back().atom->kind == ATOM_BLANK) placed.pop_back();
        Emit_Visual_Line(e, placed, marks, font, o.line_height, role, line.line);
        placed.clear();
        marks.clear();
        x = wrap_left;
        has_word = false;
        wrapped = true;
    };
    // Words wider than a whole line are set byte by byte.
    std::vector<Atom> pieces;
    for (const Atom& a : atoms) {
        if (a.kind == ATOM_WORD && a.width > right - wrap_left) {
            for (char ch : a.text) {
                Atom b = a;
                b.text = std::string(1, ch);
                b.width = Oli_Piece_Width(e, font, b.style, b.text);
                b.alone = true;
                pieces.push_back(b);
            }
        } else {
            pieces.push_back(a);
        }
    }
    std::size_t i = 0;
    while (i < pieces.size()) {
        const Atom& a = pieces[i];
        if (a.kind == ATOM_BLANK) {
            // Blanks at the start of a wrapped line are dropped; leading blanks of a line indent it.
            if (!(wrapped && !has_word)) {
                placed.push_back(PlacedAtom{x, &a});
                x += a.width;
            }
            ++i;
            continue;
        }
        if (a.kind == ATOM_TAB) {
            x = Next_Tab(left, x, o);
            if (x > right) flush();  // no stop left on this line: the text goes on below
            ++i;
            continue;
        }
        if (a.kind == ATOM_MARK) {
            marks.push_back(a.mark);
            ++i;
            continue;
        }
        std::size_t j = i;
        double w = 0.0;
        // A word runs over style changes up to the next blank or tab; a long word's bytes stand alone.
        while (j < pieces.size() && pieces[j].kind == ATOM_WORD && (j == i || !pieces[j].alone)) {
            w += pieces[j].width;
            if (pieces[j++].alone) break;
        }
        if (x + w > right + 1e-6 && has_word) {
            flush();
        }
        for (std::size_t k = i; k < j; ++k) {
            placed.push_back(PlacedAtom{x, &pieces[k]});
            x += pieces[k].width;
        }
        has_word = true;
        i = j;
    }
    flush();
}

// True when a line aligns its columns with runs of blanks: such blocks are set in fixed columns.
bool Aligned_By_Blanks(const std::vector<OliTextLine>& lines) {
    for (const OliTextLine& l : lines) {
        std::string plain = Strip_Oli_Markup_Text(l.text);
        std::size_t first = plain.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        std::size_t run = plain.find("   ", first);
        if (run != std::string::npos && plain.find_first_not_of(' ', run) != std::string::npos) return true;
    }
    return false;
}

void Lay_Out_Paragraph(OliLayoutEngine& e, const OliParagraph& p) {
    const OliParagraphFormat& f = p.format;
    bool mono = Aligned_By_Blanks(p.lines);
    OliFont font = Oli_Font_Of_Class(f.font_class, mono);
    font.line_height *= Clamp(f.line_spacing, 0.5, 5.0);
    if (f.space_before > 0) Move_Y(e, Clamp(f.space_before, 0, kBodyHeight));
    const double width = Oli_Column_Width(e);
    FlowOptions o{Clamp(f.left_indent, 0, width), Clamp(f.left_indent + f.second_indent, 0, width), &f.tab_stops,
                  f.tab_interval, font.line_height};
    if (mono) {
        // Fixed columns: the widest line of the block decides the character width.
        int widest = 1;
        for (const OliTextLine& l : p.lines) widest = std::max(widest, MT_String_Length(l.text.c_str()));
        double available = std::max(0.5, width - o.first_indent);
        font = Oli_Mono_Font(std::min(font.char_width, available / widest), font.line_height);
    }
    for (const OliTextLine& l : p.lines) {
        if (l.text == "#NEWPAGE") {
            if (e.y > OLI_BODY_TOP_CM + 1e-6) Oli_Next_Page(e);
            continue;
        }
        if (mono) {
            Oli_Need_Space(e, font.line_height);
            Oli_Set_Column_Line(e, l, font, Oli_Column_Left(e) + o.first_indent, width - o.first_indent, {},
                                OLI_ROLE_PARAGRAPH, false);
        } else {
            Set_Flowing_Text(e, l, font, o, OLI_ROLE_PARAGRAPH);
        }
    }
    if (p.space_after > 0) Move_Y(e, Clamp(p.space_after, 0, kBodyHeight));
}

// ---- Instructions ----

void Add_Bookmark(OliLayoutEngine& e, long flags, const std::string& title) {
    const int parent = e.open_nodes.empty() ? -1 : e.open_nodes.back();
    const bool closes = flags == 0x11 || flags == 0x14;
    const bool opens = flags == 0x10 || flags == 0x13;
    if (closes) {
        if (!e.open_nodes.empty()) e.open_nodes.pop_back();
        return;
    }
    if (flags == 15) return;  // a mark without an entry
    std::string plain = Strip_Oli_Markup_Text(title);
    int index = parent;
    if (!plain.empty()) {
        e.out->outline.push_back(OliOutlineEntry{parent, plain, e.page, e.y});
        index = static_cast<int>(e.out->outline.size()) - 1;
    }
    if (opens && e.open_nodes.size() < 64) e.open_nodes.push_back(index);
}

void Do_Instruction(OliLayoutEngine& e, const OliInstruction& in) {
    switch (in.kind) {
        case OLI_DO_RESERVE:
            Oli_Need_Space(e, Clamp(in.values[0], 0, kBodyHeight));
            break;
        case OLI_DO_YPOS:
            if (in.mode == 4) {
                if (Later(e.lowest, OliPagePlace{e.page, e.y})) {
                    e.page = e.lowest.page;
                    e.y = e.lowest.y;
                }
            } else if (in.mode == 768) {
                e.figure_top = OliPagePlace{e.page, e.y};
            } else if (in.mode == 1024) {
                e.page = e.figure_top.page;
                e.y = e.figure_top.y;
            } else {
                Move_Y(e, in.values[0]);
            }
            break;
        case OLI_DO_MARGINS:
            e.margin_left = Clamp(in.values[0], 0, OLI_TEXT_WIDTH_CM - 1.0);
            e.margin_right = Clamp(in.values[1], 0, OLI_TEXT_WIDTH_CM - 1.0 - e.margin_left);
            break;
        case OLI_DO_STORE:
            if (in.mode >= 0 && in.mode < 10) {
                e.slots[in.mode] = OliPagePlace{e.page, e.y};
                e.slot_set[in.mode] = true;
            }
            break;
        case OLI_DO_RESTORE:
            if (in.mode >= 0 && in.mode < 10 && e.slot_set[in.mode]) {
                e.page = e.slots[in.mode].page;
                e.y = e.slots[in.mode].y;
            }
            break;
        case OLI_DO_BOOKMARK:
            Add_Bookmark(e, in.mode, in.text);
            break;
        case OLI_DO_CONVERT:
            e.symbols = in.mode == 0;
            break;
        case OLI_DO_PUSH_MARGINS:
            if (e.margin_stack.size() < 2 * kMarginStackMax) {
                e.margin_stack.push_back(e.margin_left);
                e.margin_stack.push_back(e.margin_right);
            }
            break;
        case OLI_DO_POP_MARGINS:
            if (e.margin_stack.size() >= 2) {
                e.margin_right = e.margin_stack.back();
                e.margin_stack.pop_back();
                e.margin_left = e.margin_stack.back();
                e.margin_stack.pop_back();
            }
            break;
        case OLI_DO_RESET_MAX_MARGIN:
            e.lowest = OliPagePlace{e.page, e.y};
            break;
        case OLI_DO_CONTENTS:
            e.contents = in.text;
            if (!e.page_used[static_cast<std::size_t>(e.page)]) e.out->pages[static_cast<std::size_t>(e.page)].header = in.text;
            break;
        default:
            break;  // layout flags and the page layout number change nothing here
    }
}

// The position header of every page: the contents entry at the left, the page number at the
// right, a rule below.
void Add_Page_Frames(OliLayoutEngine& e) {
    const OliFont font = Oli_Font_Of_Class(4, false);
    e.symbols = true;
    const double right = OLI_TEXT_LEFT_CM + OLI_TEXT_WIDTH_CM;
    for (std::size_t i = 0; i < e.out->pages.size(); ++i) {
        e.page = static_cast<int>(i);
        const bool used = e.page_used[i];
        const OliTextStyle plain = Oli_Plain_Style();
        OliTextStyle bold = plain;
        bold.bold = true;
        const std::string& header = e.out->pages[i].header;
        if (!header.empty())
            Oli_Add_Text(e, OLI_ROLE_PAGE_FRAME, OLI_TEXT_LEFT_CM, OLI_HEADER_BASELINE_CM, font.face, font.size, bold,
                         header, 0.0);
        std::string number = "Seite " + std::to_string(i + 1);
        double w = Oli_Piece_Width(e, font, plain, number);
        Oli_Add_Text(e, OLI_ROLE_PAGE_FRAME, right - w, OLI_HEADER_BASELINE_CM, font.face, font.size, plain, number, 0.0);
        Oli_Add_Line(e, OLI_ROLE_PAGE_FRAME, OLI_TEXT_LEFT_CM, OLI_HEADER_BASELINE_CM + 0.25, right,
                     OLI_HEADER_BASELINE_CM + 0.25, 0.02, 0x000000, {});
        e.page_used[i] = used;
    }
}

}  // namespace

// ---- Fonts and the engine's helpers ----

OliFontMetrics Oli_Fixed_Pitch_Metrics(void) { return OliFontMetrics{Fixed_Width, nullptr}; }

OliFont Oli_Font_Of_Class(int font_class, bool mono) {
    struct Class {
        int characters;  // on 17 cm
        double line_height;
    };
    static const Class kClasses[] = {{106, 0.38}, {106, 0.38}, {165, 0.25}, {125, 0.286}, {96, 0.38}, {73, 0.5},
                                     {106, 0.38}, {106, 0.38}, {132, 0.3},  {132, 0.3},   {165, 0.25}};
    const Class c = font_class >= 0 && font_class <= 10 ? kClasses[font_class] : Class{96, 0.38};
    OliFont f = Oli_Mono_Font(OLI_TEXT_WIDTH_CM / c.characters, c.line_height);
    if (!mono) f.face = 0;
    if (font_class == 5) f.face |= OLI_FACE_BOLD;
    return f;
}

OliFont Oli_Mono_Font(double char_width, double line_height) {
    return OliFont{OLI_FACE_MONO, char_width / kMonoAdvance, line_height, char_width};
}

double Oli_Column_Left(const OliLayoutEngine& e) { return OLI_TEXT_LEFT_CM + e.margin_left; }

double Oli_Column_Width(const OliLayoutEngine& e) {
    return std::max(1.0, OLI_TEXT_WIDTH_CM - e.margin_left - e.margin_right);
}

void Oli_Next_Page(OliLayoutEngine& e) {
    if (static_cast<std::size_t>(e.page + 1) >= e.out->pages.size()) {
        e.out->pages.push_back(OliPage{e.contents, {}});
        e.page_used.push_back(false);
    }
    ++e.page;
    e.y = OLI_BODY_TOP_CM;
}

void Oli_Need_Space(OliLayoutEngine& e, double height) {
    if (e.y + height > OLI_BODY_BOTTOM_CM + 1e-6 && e.y > OLI_BODY_TOP_CM + 1e-6) Oli_Next_Page(e);
}

void Oli_Advance(OliLayoutEngine& e, double height) {
    e.y += height;
    OliPagePlace here{e.page, e.y};
    if (Later(here, e.lowest)) e.lowest = here;
}

void Oli_Add_Text(OliLayoutEngine& e, int role, double x, double baseline, int face, double size,
                  const OliTextStyle& style, const std::string& text, double angle) {
    if (text.empty()) return;
    OliPageItem item{};
    item.kind = OLI_ITEM_TEXT;
    item.role = role;
    item.colour = style.colour;
    item.x = On_Page(x);
    item.y = On_Page(baseline);
    item.face = face | (style.bold ? OLI_FACE_BOLD : 0) | (style.italic ? OLI_FACE_ITALIC : 0);
    item.size = Oli_Script_Size(size, style);
    item.angle = angle;
    item.underline = style.underline;
    item.symbols = e.symbols;
    item.text = text;
    e.out->pages[static_cast<std::size_t>(e.page)].items.push_back(std::move(item));
    e.page_used[static_cast<std::size_t>(e.page)] = true;
}

void Oli_Add_Line(OliLayoutEngine& e, int role, double x0, double y0, double x1, double y1, double width,
                  unsigned colour, const std::vector<double>& dashes) {
    OliPageItem item{};
    item.kind = OLI_ITEM_LINE;
    item.role = role;
    item.colour = colour;
    item.x = On_Page(x0);
    item.y = On_Page(y0);
    item.x1 = On_Page(x1);
    item.y1 = On_Page(y1);
    item.width = width;
    item.dashes = dashes;
    e.out->pages[static_cast<std::size_t>(e.page)].items.push_back(std::move(item));
    e.page_used[static_cast<std::size_t>(e.page)] = true;
}

void Oli_Add_Fill(OliLayoutEngine& e, int role, const std::vector<double>& points, unsigned colour) {
    if (points.size() < 6) return;
    OliPageItem item{};
    item.kind = OLI_ITEM_FILL;
    item.role = role;
    item.colour = colour;
    item.points = points;
    for (double& v : item.points) v = On_Page(v);
    e.out->pages[static_cast<std::size_t>(e.page)].items.push_back(std::move(item));
    e.page_used[static_cast<std::size_t>(e.page)] = true;
}

void Oli_Record_Line(OliLayoutEngine& e, int role, int source_line, double top, double height, const std::string& text,
                     bool repeated_head) {
    e.out->lines.push_back(OliPlacedLine{e.page, top, height, role, source_line, repeated_head, text});
}

double Oli_Script_Size(double size, const OliTextStyle& style) { return style.script != 0 ? size * 0.7 : size; }

double Oli_Script_Shift(double size, const OliTextStyle& style) {
    return style.script < 0 ? 0.2 * size : style.script > 0 ? -0.35 * size : 0.0;
}

double Oli_Piece_Width(const OliLayoutEngine& e, const OliFont& font, const OliTextStyle& style, const std::string& text) {
    int face = font.face | (style.bold ? OLI_FACE_BOLD : 0) | (style.italic ? OLI_FACE_ITALIC : 0);
    double w = e.metrics->text_width(e.metrics->context, face, Oli_Script_Size(font.size, style), text.data(),
                                     text.size(), e.symbols);
    return std::isfinite(w) && w > 0 ? w : 0.0;
}

unsigned Oli_Pattern_Colour(int pattern, unsigned colour) {
    if (pattern <= 0) return 0xFFFFFF;
    double t = std::min(pattern, 64) / 64.0;
    unsigned out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        double c = (colour >> shift) & 0xFF;
        out |= static_cast<unsigned>(std::lround(255.0 + (c - 255.0) * t)) << shift;
    }
    return out;
}

void Oli_Set_Flowing_Lines(OliLayoutEngine& e, const std::vector<OliTextLine>& lines, const OliFont& font, int role) {
    FlowOptions o{0.0, 0.0, nullptr, 0.0, font.line_height};
    for (const OliTextLine& l : lines) Set_Flowing_Text(e, l, font, o, role);
}

void Lay_Out_Oli_Document(const OliDocument& document, const OliFontMetrics& metrics, OliLayout* layout) {
    *layout = OliLayout{};
    OliLayoutEngine e{};
    e.metrics = &metrics;
    e.out = layout;
    e.page = -1;
    e.symbols = true;
    Oli_Next_Page(e);
    e.lowest = OliPagePlace{0, e.y};
    e.figure_top = e.lowest;
    for (const OliBlock& b : document.blocks) {
        switch (b.kind) {
            case OLI_BLOCK_PARAGRAPH: Lay_Out_Paragraph(e, b.paragraph); break;
            case OLI_BLOCK_TABLE: Oli_Lay_Out_Table(e, b.table); break;
            case OLI_BLOCK_FIGURE: Oli_Lay_Out_Figure(e, b.figure); break;
            case OLI_BLOCK_INSTRUCTION: Do_Instruction(e, b.instruction); break;
            default: break;
        }
    }
    Add_Page_Frames(e);
}
