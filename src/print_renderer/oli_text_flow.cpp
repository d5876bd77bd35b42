// Flowing text of the print list on pages: the words of a text line set from the left edge of the
// column and wrapped at its right edge, and blocks of tabbed lines set on one set of columns.
//
// Rules the setting keeps:
// - Nothing is set past the right edge of the column.  A line that does not fit is broken after
//   a word, and its continuation stands at a hanging indent (the start of the field it belongs
//   to), never back at the left edge under the wrong line.
// - A tab moves to the next column of its block: the k-th tab of every line of a paragraph block
//   to the k-th column, so that the same kind of line keeps one set of stops.  A column starts at
//   its stop or, where the fields before it are wider, just after the widest of them; when the
//   block then does not fit, the stops give way (the columns close up to their fields), and only
//   a line that still does not fit is broken.
// - A symbol, its relation sign and its value stay on one line ("psi = 1.000"), and so do a
//   number and its unit.
// - A line is moved down past any occupied area (a table set beside or above it) it would cover.
// - A block of a few lines stands whole on one page.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "print_renderer/oli_layout_engine.h"

namespace {

constexpr double kDefaultTabCm = 1.25;
constexpr double kMinGapEm = 0.5;        // least space between a field and the next column, in em
constexpr double kMinFieldRoom = 3.0;    // cm a field keeps beside its column before it is broken
constexpr double kHangCm = 0.5;          // indent of a continued line where the format gives none
constexpr int kWholeItemLines = 10;      // visual lines of an item that are kept on one page
constexpr std::size_t kLastLinesTogether = 3;  // the last lines of a long block kept together

enum AtomKind { ATOM_WORD, ATOM_BLANK, ATOM_TAB, ATOM_MARK };

struct Atom {
    int kind;
    std::string_view text;  // in the text bytes of its line
    OliTextStyle style;
    double width;
    int mark;    // ATOM_MARK: its piece in the marks of its line
    bool alone;  // a byte of a word too wide for a line: it wraps on its own
};

struct PlacedAtom {
    double x;
    const Atom* atom;
};

// A text line as atoms, split into fields at its tabs.  The atoms' texts lie in the line's text
// bytes and their marks in its marks, which stay where they are while the line is moved (never
// copied).
struct TabbedLine {
    TabbedLine() = default;
    TabbedLine(TabbedLine&&) = default;
    TabbedLine& operator=(TabbedLine&&) = default;
    TabbedLine(const TabbedLine&) = delete;
    std::vector<char> bytes;             // the text of the line without its mark-up
    std::vector<OliMarkupPiece> marks;   // its tabs and marks
    std::vector<Atom> atoms;
    std::vector<std::size_t> starts;  // first atom of each field (the atom after its tab)
    std::vector<std::size_t> ends;
    std::vector<double> widths;
};

// The atoms of a text line; words wider than max_word are split into their bytes.  The line's
// mark-up is walked once: a piece of text (adjacent runs of one style, as Split_Oli_Markup
// joins them) is split into words and blanks when the next piece begins.
// The width of one blank in each style met in a block (the commonest atom), measured once.
struct BlankWidths {
    std::vector<std::pair<OliTextStyle, double>> known;

    double Of(const OliLayoutEngine& e, const OliFont& font, const OliTextStyle& style) {
        for (const auto& k : known)
            if (Same_Oli_Style(k.first, style)) return k.second;
        known.emplace_back(style, Oli_Piece_Width(e, font, style, " "));
        return known.back().second;
    }
};

struct AtomSink final : OliMarkupSink {
    const OliLayoutEngine& e;
    const OliFont& font;
    double max_word;
    TabbedLine& t;
    BlankWidths& blanks;
    std::size_t piece_start = 0;  // the text piece being gathered: its first byte and its style
    OliTextStyle piece_style{};
    bool in_piece = false;

    AtomSink(const OliLayoutEngine& engine, const OliFont& f, double max, TabbedLine& line, BlankWidths& b)
        : e(engine), font(f), max_word(max), t(line), blanks(b) {}

    void Text(const char* bytes, std::size_t count, const OliTextStyle& given) override {
        // A raised period or raised digits are set as the characters they stand for (the
        // multiplication dot, superscript digits) at the base line: what is copied is what is
        // printed.  Control bytes of the list stay blanks, as they show.
        char raised[32];
        OliTextStyle style = given;
        if (style.script == 1 && count <= sizeof raised) {
            std::memcpy(raised, bytes, count);
            if (Oli_Raised_As_Characters(raised, count)) bytes = raised, style.script = 0;
        }
        if (in_piece && !Same_Oli_Style(piece_style, style)) End_Piece();
        if (!in_piece) {
            in_piece = true;
            piece_start = t.bytes.size();
            piece_style = style;
        }
        const std::size_t at = t.bytes.size();
        t.bytes.insert(t.bytes.end(), bytes, bytes + count);  // within the capacity reserved
        if (bytes != raised)
            for (std::size_t i = at; i < t.bytes.size(); ++i)
                if (t.bytes[i] == 0x10 || t.bytes[i] == 0x11 || (t.bytes[i] >= 0x16 && t.bytes[i] <= 0x1F)) t.bytes[i] = ' ';
    }

    void Mark(int kind, int pattern, const double* values, const OliTextStyle& style) override {
        End_Piece();
        OliMarkupPiece p{};
        p.kind = kind;
        p.style = style;
        p.pattern = pattern;
        for (int i = 0; i < 4; ++i) p.values[i] = values[i];
        t.marks.push_back(std::move(p));
        t.atoms.push_back(Atom{kind == OLI_PIECE_TAB ? ATOM_TAB : ATOM_MARK, {}, style, 0.0,
                               static_cast<int>(t.marks.size() - 1), false});
    }

    // The words and blanks of the piece gathered.
    void End_Piece() {
        if (!in_piece) return;
        in_piece = false;
        const std::string_view piece(t.bytes.data() + piece_start, t.bytes.size() - piece_start);
        std::vector<Atom>& atoms = t.atoms;
        std::size_t i = 0;
        while (i < piece.size()) {
            bool blank = piece[i] == ' ';
            std::size_t j = i;
            while (j < piece.size() && (piece[j] == ' ') == blank) ++j;
            Atom a{blank ? ATOM_BLANK : ATOM_WORD, piece.substr(i, j - i), piece_style, 0.0, -1, false};
            a.width = a.text == " " ? blanks.Of(e, font, a.style) : Oli_Piece_Width(e, font, a.style, a.text);
            if (!blank && a.width > max_word) {
                for (std::size_t c = 0; c < a.text.size(); ++c) {
                    Atom b = a;
                    b.text = a.text.substr(c, 1);
                    b.width = Oli_Piece_Width(e, font, b.style, b.text);
                    b.alone = true;
                    atoms.push_back(b);
                }
            } else {
                atoms.push_back(a);
            }
            i = j;
        }
    }
};

void Atoms_Of(const OliLayoutEngine& e, const OliFont& font, const std::string& text, double max_word, TabbedLine* t,
              BlankWidths& blanks) {
    t->bytes.reserve(text.size());  // the atoms' views into it stay valid
    t->atoms.reserve(text.size() / 3 + 8);  // words of a few bytes and the blanks between them
    AtomSink sink(e, font, max_word, *t, blanks);
    Walk_Oli_Markup(text.data(), text.size(), sink);
    sink.End_Piece();
}

// The end of the word (a run of word atoms over style changes) that starts at i.
std::size_t Word_End(const std::vector<Atom>& atoms, std::size_t i, std::size_t end) {
    std::size_t j = i;
    while (j < end && atoms[j].kind == ATOM_WORD && (j == i || !atoms[j].alone)) {
        if (atoms[j++].alone) break;
    }
    return j;
}

// What the gluing rules read of a word (atoms i to j, its style may change inside it): its
// length, first and last byte and whether it holds "=".
struct WordShape {
    std::size_t size;
    unsigned char first, last;
    bool equals;
    bool comma;     // holds "," (a number with a decimal comma: "1,5" of a tolerance)
    char head[12];  // its first bytes, for the words read whole ("nicht", "ok", "Toleranz")
};

WordShape Word_Shape(const std::vector<Atom>& atoms, std::size_t i, std::size_t j) {
    WordShape w{0, 0, 0, false, false, {}};
    for (std::size_t k = i; k < j; ++k) {
        const std::string_view t = atoms[k].text;
        if (t.empty()) continue;
        if (w.size == 0) w.first = static_cast<unsigned char>(t.front());
        for (std::size_t c = 0; c < t.size() && w.size + c < sizeof w.head - 1; ++c) w.head[w.size + c] = t[c];
        w.last = static_cast<unsigned char>(t.back());
        w.size += t.size();
        w.equals = w.equals || t.find('=') != std::string_view::npos;
        w.comma = w.comma || t.find(',') != std::string_view::npos;
    }
    return w;
}

bool Is_Word(const WordShape& w, std::string_view text) {
    return w.size == text.size() && text.size() < sizeof w.head && std::string_view(w.head, w.size) == text;
}

// The words of a verdict after its value: "nicht ok !!", "ok", and the tolerance "1 + 1,5 %
// Toleranz  ok".  A verdict stays on the line of the utilisation it judges.
bool Is_Verdict_Word(const WordShape& w) {
    return Is_Word(w, "ok") || Is_Word(w, "nicht") || Is_Word(w, "!!") || Is_Word(w, "Toleranz");
}

// A tolerance added to a bound: "+" before a number with a decimal comma ("1 + 1,5 %").
bool Is_Tolerance_Number(const WordShape& w) { return w.size > 0 && std::isdigit(w.first) && w.comma; }

// Relation signs of the print list: = < > and the symbol bytes for <=, >= and approximately.
bool Is_Relation(const WordShape& w) {
    if (w.size != 1) return false;
    const unsigned char c = w.first;
    return c == '=' || c == '<' || c == '>' || c == 0xF2 || c == 0xF3 || c == 0xF7;
}

// A unit after a number: short, beginning with a letter, a sign of the code page or "%".
bool Is_Unit_Word(const WordShape& w) {
    if (w.size == 0 || w.size > 7 || w.equals) return false;
    const unsigned char c = w.first;
    return std::isalpha(c) || c == '%' || c >= 0x80;
}

// True when the blank between the words a and b must not break the line.
bool Glued(const WordShape& a, const WordShape& b) {
    if (Is_Relation(a) || Is_Relation(b)) return true;
    if (Is_Verdict_Word(b) || (Is_Word(a, "+") && Is_Tolerance_Number(b))) return true;
    return a.size > 0 && std::isdigit(a.last) && Is_Unit_Word(b);
}

// A line of a block set from atoms: the placed atoms of the visual line being built and its marks.
struct Flow {
    OliLayoutEngine& e;
    const OliFont& font;
    int role;
    int source_line;
    double height;
    double left, right;  // page x of the column's edges
    std::vector<PlacedAtom> placed;
    std::vector<const OliMarkupPiece*> marks;
    std::string run;  // the text of a style run being placed (kept for its capacity)
    double x;
    double word_end; // right end of the last word placed on the visual line
    bool has_word;   // a word stands on the visual line being built
    bool wrapped;    // the visual line continues a broken text line
    int* counted = nullptr;  // a trial: the visual lines are counted here, nothing is placed
};

// The marks of a line (rules, shaded rectangles) between left and right at the line's place.
void Add_Marks(OliLayoutEngine& e, int role, const std::vector<const OliMarkupPiece*>& marks, bool fills, double left,
               double right, double char_width, double top, double height) {
    for (const OliMarkupPiece* mark : marks) {
        const OliMarkupPiece& m = *mark;
        double a = m.values[0] < 0 ? left : left + std::clamp(m.values[0], 0.0, 400.0) * char_width;
        double b = m.values[1] < 0 ? right : left + std::clamp(m.values[1], 0.0, 400.0) * char_width;
        double c = top + std::clamp(m.values[2], 0.0, 1.0) * height, d = top + std::clamp(m.values[3], 0.0, 1.0) * height;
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

// Places the visual line at y: fills, text (one item per style run), rules; then moves on.
void Emit(Flow& f) {
    while (!f.placed.empty() && f.placed.back().atom->kind == ATOM_BLANK) f.placed.pop_back();
    if (f.counted != nullptr) {
        ++*f.counted;
        f.placed.clear();
        f.marks.clear();
        return;
    }
    OliLayoutEngine& e = f.e;
    const std::vector<PlacedAtom>& placed = f.placed;
    Oli_Need_Space(e, f.height);
    if (!placed.empty()) {
        double x0 = placed.front().x, x1 = x0;
        for (const PlacedAtom& p : placed) x1 = std::max(x1, p.x + p.atom->width);
        Oli_Clear_Of_Occupied(e, x0, x1, f.height);
    }
    const double top = e.y, baseline = top + f.height / 2 + 0.35 * f.font.size;
    Add_Marks(e, f.role, f.marks, true, f.left, f.right, f.font.char_width, top, f.height);
    std::string plain;
    std::size_t i = 0;
    while (i < placed.size()) {
        // One item for a run of one style whose pieces follow each other without a gap.
        const Atom& first = *placed[i].atom;
        std::string& text = f.run;
        text.assign(first.text);
        std::size_t j = i + 1;
        while (j < placed.size() && Same_Oli_Style(placed[j].atom->style, first.style) &&
               std::fabs(placed[j].x - (placed[j - 1].x + placed[j - 1].atom->width)) < 1e-6)
            text += placed[j++].atom->text;
        // The line's text is kept only where the placed lines are recorded; a gap (a tab) shows
        // as a blank in it.
        if (e.record_lines) {
            if (i > 0 && std::fabs(placed[i].x - (placed[i - 1].x + placed[i - 1].atom->width)) >= 1e-6 &&
                (plain.empty() || plain.back() != ' '))
                plain += ' ';
            plain += text;
        }
        // Trailing blanks are not drawn.
        std::size_t end = text.find_last_not_of(' ');
        if (end != std::string::npos)
            Oli_Add_Text(e, f.role, placed[i].x, baseline + Oli_Script_Shift(f.font.size, first.style), f.font.face,
                         f.font.size, first.style, std::string_view(text).substr(0, end + 1), 0.0);
        i = j;
    }
    Add_Marks(e, f.role, f.marks, false, f.left, f.right, f.font.char_width, top, f.height);
    if (!placed.empty()) {
        double x1 = placed.front().x;
        for (const PlacedAtom& p : placed) x1 = std::max(x1, p.x + p.atom->width);
        Oli_Occupy(e, placed.front().x, x1, top, top + f.height);
    }
    Oli_Advance(e, f.height);
    if (f.role == OLI_ROLE_HEADING) {
        e.heading_foot = OliPagePlace{e.page, e.y};
        e.heading_foot_set = true;
    }
    std::size_t end = plain.find_last_not_of(' ');
    Oli_Record_Line(e, f.role, f.source_line, top, f.height, end == std::string::npos ? "" : plain.substr(0, end + 1),
                    false);
    f.placed.clear();
    f.marks.clear();
}

void Break_Line(Flow& f, double hang) {
    Emit(f);
    f.x = hang;
    f.has_word = false;
    f.wrapped = true;
}

// Sets atoms [from, to) from f.x on; a broken line continues at hang.
void Flow_Atoms(Flow& f, const TabbedLine& line, std::size_t from, std::size_t to, double hang) {
    const std::vector<Atom>& atoms = line.atoms;
    std::size_t i = from;
    while (i < to) {
        const Atom& a = atoms[i];
        if (a.kind == ATOM_BLANK) {
            // Blanks at the start of a continued line are dropped; leading blanks of a line indent it.
            if (!(f.wrapped && !f.has_word)) {
                f.placed.push_back(PlacedAtom{f.x, &a});
                f.x += a.width;
            }
            ++i;
            continue;
        }
        if (a.kind == ATOM_MARK) {
            f.marks.push_back(&line.marks[static_cast<std::size_t>(a.mark)]);
            ++i;
            continue;
        }
        if (a.kind == ATOM_TAB) {  // only where the caller sets no columns: blank-like
            ++i;
            continue;
        }
        // The unit: this word and the words glued to it by blanks.
        std::size_t j = Word_End(atoms, i, to);
        double w = 0.0;
        for (std::size_t k = i; k < j; ++k) w += atoms[k].width;
        WordShape last = Word_Shape(atoms, i, j);
        std::size_t unit_end = j;
        double unit_width = w;
        while (unit_end < to && atoms[unit_end].kind == ATOM_BLANK && unit_end + 1 < to &&
               atoms[unit_end + 1].kind == ATOM_WORD && !atoms[unit_end + 1].alone) {
            std::size_t next_end = Word_End(atoms, unit_end + 1, to);
            WordShape next = Word_Shape(atoms, unit_end + 1, next_end);
            bool glued = Glued(last, next);
            // A "+" that adds a tolerance to its bound stays with the bound.
            if (!glued && Is_Word(next, "+") && next_end + 1 < to && atoms[next_end].kind == ATOM_BLANK &&
                atoms[next_end + 1].kind == ATOM_WORD)
                glued = Is_Tolerance_Number(Word_Shape(atoms, next_end + 1, Word_End(atoms, next_end + 1, to)));
            if (!glued) break;
            for (std::size_t k = unit_end; k < next_end; ++k) unit_width += atoms[k].width;
            last = next;
            unit_end = next_end;
        }
        // A unit wider than a whole line breaks like single words.
        if (unit_width > f.right - hang + 1e-6) {
            unit_end = j;
            unit_width = w;
        }
        if (f.x + unit_width > f.right + 1e-6 && f.has_word) Break_Line(f, hang);
        for (std::size_t k = i; k < unit_end; ++k) {
            if (atoms[k].kind == ATOM_MARK) {
                f.marks.push_back(&line.marks[static_cast<std::size_t>(atoms[k].mark)]);
                continue;
            }
            f.placed.push_back(PlacedAtom{f.x, &atoms[k]});
            f.x += atoms[k].width;
        }
        f.word_end = f.x;
        f.has_word = true;
        i = unit_end;
    }
}

// Width of atoms [from, to) without trailing blanks.
double Field_Width(const std::vector<Atom>& atoms, std::size_t from, std::size_t to) {
    double w = 0.0, trimmed = 0.0;
    for (std::size_t k = from; k < to; ++k) {
        if (atoms[k].kind == ATOM_MARK) continue;
        w += atoms[k].width;
        if (atoms[k].kind == ATOM_WORD) trimmed = w;
    }
    return trimmed;
}

// Splits the atoms of the line into fields at its tabs.
void Split_Fields(TabbedLine& t) {
    t.starts.push_back(0);
    for (std::size_t k = 0; k < t.atoms.size(); ++k) {
        if (t.atoms[k].kind != ATOM_TAB) continue;
        t.ends.push_back(k);
        t.starts.push_back(k + 1);
    }
    t.ends.push_back(t.atoms.size());
    for (std::size_t f = 0; f < t.starts.size(); ++f) t.widths.push_back(Field_Width(t.atoms, t.starts[f], t.ends[f]));
}

}  // namespace

bool Oli_Keeps_With_Next(const OliTextLine& line, bool title_class) {
    if (line.text.find('\xCE') == std::string::npos) {
        // No mark-up: one piece in the plain style, which is no heading's.
        const std::size_t end = line.text.find_last_not_of(' ');
        return end != std::string::npos && (title_class || line.text[end] == ':');
    }
    // The last byte shown (a tab shows a blank) and whether every run that shows anything is
    // bold or underlined (a heading).
    struct Sink final : OliMarkupSink {
        bool any = false, all_bold = true;
        char last = ' ';
        void Text(const char* bytes, std::size_t count, const OliTextStyle& style) override {
            std::size_t end = count;
            while (end > 0 && bytes[end - 1] == ' ') --end;
            if (end == 0) return;
            last = bytes[end - 1];
            any = true;
            // A verdict set in bold and colour ("Nachweis erbracht" in blue) closes what stands
            // before it: no heading.
            all_bold = all_bold && (style.bold || style.underline) && style.colour == 0;
        }
        void Mark(int kind, int, const double*, const OliTextStyle&) override {
            if (kind == OLI_PIECE_TAB) last = ' ';
        }
    } sink;
    Walk_Oli_Markup(line.text.data(), line.text.size(), sink);
    return sink.any && (title_class || sink.last == ':' || sink.all_bold);
}

bool Oli_Opens_Part(const OliTextLine& line, bool title_class) {
    if (Oli_Keeps_With_Next(line, title_class)) return true;
    if (line.text.find('\xCE') == std::string::npos) return false;
    struct Sink final : OliMarkupSink {
        int first = -1;  // the style of the first run that shows anything: 1 bold or underlined, 0 not
        void Text(const char* bytes, std::size_t count, const OliTextStyle& style) override {
            if (first >= 0) return;
            for (std::size_t i = 0; i < count; ++i)
                if (bytes[i] != ' ') {
                    first = style.bold || style.underline ? 1 : 0;
                    return;
                }
        }
        void Mark(int, int, const double*, const OliTextStyle&) override {}
    } sink;
    Walk_Oli_Markup(line.text.data(), line.text.size(), sink);
    return sink.first == 1;
}

namespace {

// The columns of a block: x[k] (cm from the column's left edge) where the k-th field starts;
// lines without tabs take no part.
std::vector<double> Block_Columns(const std::vector<TabbedLine>& lines, const OliFlowFormat& f, double width, double gap) {
    std::size_t count = 0;
    for (const TabbedLine& t : lines) count = std::max(count, t.starts.size());
    std::vector<double> nominal(count, 0.0);
    for (std::size_t k = 1; k < count; ++k) {
        if (k <= f.stops.size()) nominal[k] = f.stops[k - 1];
        else if (f.stops.empty()) nominal[k] = k * (f.interval > 0.05 ? f.interval : kDefaultTabCm);
        else nominal[k] = 0.0;  // past the last stop: right after the field before
    }
    auto place = [&](bool use_stops) {
        std::vector<double> x(count, 0.0);
        x[0] = f.first_indent;
        for (std::size_t k = 1; k < count; ++k) {
            double need = x[k - 1];
            for (const TabbedLine& t : lines)
                if (t.starts.size() > k) need = std::max(need, x[k - 1] + t.widths[k - 1] + gap);
            // The first field starts at the line's own indent; a wrapped line has another.
            x[k] = use_stops ? std::max(nominal[k], need) : need;
        }
        return x;
    };
    auto fits = [&](const std::vector<double>& x) {
        for (const TabbedLine& t : lines) {
            if (t.starts.size() < 2) continue;  // a line without tabs is set on its own
            std::size_t last = t.starts.size() - 1;
            if (x[last] + t.widths[last] > width + 1e-6) return false;
        }
        return true;
    };
    std::vector<double> x = place(true);
    if (fits(x)) return x;
    std::vector<double> close = place(false);
    // Columns that end past the edge even closed up: those lines are broken where they overflow.
    return close;
}

// Sets one tabbed line on the columns.
void Set_Tabbed_Line(Flow& f, const TabbedLine& t, const std::vector<double>& columns, double gap, double wrap_left) {
    const double width = f.right - f.left;
    // Where a broken line continues: under the second column where there is room, else the indent.
    double hang = wrap_left;
    for (std::size_t k = 0; k < t.starts.size(); ++k) {
        double column = f.left + (k < columns.size() ? columns[k] : 0.0);
        if (k > 0) {
            double start = f.has_word ? std::max(column, f.word_end + gap) : std::max(column, f.x);
            const double indent = columns.size() > 1 ? std::min(f.left + columns[1], f.left + width / 2) : wrap_left;
            // A short field (a verdict "-> U = 1.538  nicht ok !!") is not broken: where it does not
            // fit beside the fields before it, it stands whole on the next line.
            const bool overflows = start + t.widths[k] > f.right + 1e-6;
            const bool whole = f.has_word && t.widths[k] <= std::min(f.right - indent, width / 2) + 1e-6;
            if (overflows && (whole || f.right - start < std::min(kMinFieldRoom, width / 3))) {
                // No room left for this field: it continues on the next line at the hanging indent.
                Break_Line(f, indent);
                start = std::max(indent, std::min(column, f.right - t.widths[k]));
            }
            f.x = start;
            hang = start;
        }
        Flow_Atoms(f, t, t.starts[k], t.ends[k], k == 0 ? wrap_left : hang);
    }
}

}  // namespace

void Oli_Set_Text_Block(OliLayoutEngine& e, const std::vector<OliTextLine>& lines, const OliFont& font,
                        const OliFlowFormat& format, int role, bool title_class, double keep_after) {
    const double left = Oli_Column_Left(e), right = left + Oli_Column_Width(e);
    const double width = right - left;
    // A continued line is indented against its first line, so it never reads as a line of its own.
    const double hanging = format.wrap_indent > format.first_indent + 1e-6 ? format.wrap_indent : format.first_indent + kHangCm;
    const double wrap_left = left + std::min(hanging, width / 2);
    const double gap = kMinGapEm * font.size;
    std::vector<TabbedLine> tabbed;
    BlankWidths blanks;  // the block is measured in one font and one symbol switch
    bool any_tab = false;
    tabbed.reserve(lines.size());
    for (const OliTextLine& l : lines) {
        if (l.text == "#NEWPAGE") {
            tabbed.push_back(TabbedLine{});
            continue;
        }
        tabbed.emplace_back();
        Atoms_Of(e, font, l.text, right - wrap_left, &tabbed.back(), blanks);
        Split_Fields(tabbed.back());
        any_tab = any_tab || tabbed.back().starts.size() > 1;
    }
    std::vector<double> columns;
    if (any_tab) columns = Block_Columns(tabbed, format, width, gap);
    std::vector<char> keeps(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) keeps[i] = Oli_Keeps_With_Next(lines[i], title_class);
    Flow f{e, font, role, 0, format.line_height, left, right, {}, {}, {}, left, left, false, false};
    // Sets line k, or counts its visual lines into *counted when given.
    auto set = [&](std::size_t k, int* counted) {
        Flow trial{e, font, role, 0, format.line_height, left, right, {}, {}, {}, left, left, false, false, counted};
        Flow& g = counted != nullptr ? trial : f;
        g.source_line = lines[k].line;
        g.x = left + std::min(format.first_indent, width - 0.5);
        g.has_word = false;
        g.wrapped = false;
        const TabbedLine& t = tabbed[k];
        if (t.starts.size() > 1) {
            Set_Tabbed_Line(g, t, columns, gap, wrap_left);
        } else {
            Flow_Atoms(g, t, 0, t.atoms.size(), wrap_left);
        }
        Emit(g);
    };
    // The first field of line k that holds anything (0 for an untabbed line).
    auto first_field = [&](std::size_t k) {
        const TabbedLine& t = tabbed[k];
        std::size_t n = 0;
        while (n + 1 < t.starts.size() && n < t.widths.size() && t.widths[n] <= 1e-9) ++n;
        return n;
    };
    // Line k goes on with the item that line head opened: a tabbed line whose first field is
    // empty and whose text starts in a later column than the head's.  The further checks of a
    // notch point ("\t\t\tInteraktion ...") go on with their point; the next point's line
    // ("\t22: y = ...", its label in the column of the first point's) opens an item of its own.
    auto continues = [&](std::size_t head, std::size_t k) {
        const TabbedLine& t = tabbed[k];
        return lines[k].text != "#NEWPAGE" && t.starts.size() > 1 && t.widths[0] <= 1e-9 && !keeps[k] &&
               first_field(k) > first_field(head);
    };
    // A short block (a standard's entry, a note of a few lines) is not split over two pages.
    if (!lines.empty() && lines.size() <= OLI_WHOLE_BLOCK_LINES &&
        std::none_of(lines.begin(), lines.end(), [](const OliTextLine& l) { return l.text == "#NEWPAGE"; }))
        Oli_Need_Space(e, static_cast<double>(lines.size()) * format.line_height);
    std::size_t head = 0;  // the line that opened the item being set
    // An item too long for one page is kept in parts: its lines whose text starts in the
    // earliest column after the head's open a part each (under "Pkt." the points after the
    // first: "\t21: y = ...", their further checks "\t\t\tInteraktion ..." with them).
    constexpr std::size_t kNoPart = static_cast<std::size_t>(-1);
    std::size_t part_field = kNoPart, item_end = 0;
    std::size_t kept_end = 0;  // the end of the lines last kept on one page as an item or part
    // The visual lines of the lines a to b (more than kWholeItemLines: stops counting).
    auto visual_lines = [&](std::size_t a, std::size_t b) {
        int visual = 0;
        for (std::size_t k = a; k < b && visual <= kWholeItemLines; ++k) set(k, &visual);
        return visual;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const OliTextLine& l = lines[i];
        if (l.text == "#NEWPAGE") {
            Oli_Break_Page(e);
            continue;
        }
        const bool opens_item = i == 0 || !continues(head, i);
        if (opens_item) head = i, part_field = kNoPart;
        // A heading or an introducing line stays with what follows it, a run of them with the
        // first line after the run.
        if (keeps[i] && (i == 0 || !keeps[i - 1])) {
            std::size_t j = i;
            while (j < lines.size() && keeps[j]) ++j;
            double need = static_cast<double>(j - i) * format.line_height;
            Oli_Need_Space(e, need + (j < lines.size() ? format.line_height : keep_after));
        }
        // The last lines of a long block do not stand alone at the top of the next page (the tail
        // of the standards list on a last page of its own): they go over together with the
        // lines before them, unless they belong to an item kept on one page from above.
        if (lines.size() > OLI_WHOLE_BLOCK_LINES && i + kLastLinesTogether == lines.size() && i >= kept_end &&
            std::none_of(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end(),
                         [](const OliTextLine& l) { return l.text == "#NEWPAGE"; }))
            Oli_Need_Space(e, kLastLinesTogether * format.line_height);
        // A line broken over several visual lines stands whole on one page, and so do the lines
        // of one item of a tabbed block: a line and the lines after it whose first field is
        // empty (the further checks of a notch point under its first), or of one part of an
        // item too long for that.
        const bool opens_part = !opens_item && part_field != kNoPart && i < item_end && first_field(i) == part_field;
        if (!keeps[i] && (opens_item || opens_part)) {
            std::size_t j = i + 1;
            if (opens_item) {
                while (j < lines.size() && continues(i, j)) ++j;
                item_end = j;
            } else {
                while (j < item_end && first_field(j) > part_field) ++j;
            }
            int visual = visual_lines(i, j);
            if (visual > kWholeItemLines && opens_item && j > i + 1) {
                part_field = first_field(i + 1);
                for (std::size_t k = i + 2; k < item_end; ++k) part_field = std::min(part_field, first_field(k));
                j = i + 1;
                while (j < item_end && first_field(j) > part_field) ++j;
                visual = visual_lines(i, j);
            }
            if (visual > kWholeItemLines) visual = 0, set(i, &visual);
            if (visual > 1) Oli_Need_Space(e, visual * format.line_height);
            if (visual > 1 && j > i + 1) kept_end = j;
        }
        set(i, nullptr);
    }
    if (!lines.empty()) e.after_heading = keeps.back() != 0;
}

void Oli_Set_Flowing_Lines(OliLayoutEngine& e, const std::vector<OliTextLine>& lines, const OliFont& font, int role) {
    OliFlowFormat f{0.0, 0.0, {}, 0.0, font.line_height};
    Oli_Set_Text_Block(e, lines, font, f, role, false, 0.0);
}

void Oli_Occupy(OliLayoutEngine& e, double x0, double x1, double y0, double y1) {
    if (!(x1 > x0 && y1 > y0)) return;
    const std::size_t page = static_cast<std::size_t>(e.page);
    if (e.occupied.size() <= page) {
        e.occupied.resize(page + 1);
        e.occupied_bottom.resize(page + 1, 0.0);
    }
    e.occupied[page].push_back(OliArea{x0, x1, y0, y1});
    e.occupied_bottom[page] = std::max(e.occupied_bottom[page], y1);
}

void Oli_Clear_Of_Occupied(OliLayoutEngine& e, double x0, double x1, double height) {
    for (int round = 0; round < 256; ++round) {
        const std::size_t page = static_cast<std::size_t>(e.page);
        if (page >= e.occupied.size()) return;
        bool moved = false;
        // Lines are set downwards: the latest areas are the likeliest to be met.
        const std::vector<OliArea>& areas = e.occupied[page];
        // Set downwards below everything on the page (the common case): nothing to meet.
        if (page < e.occupied_bottom.size() && e.occupied_bottom[page] <= e.y + 0.01) return;
        for (std::size_t i = areas.size(); i-- > 0;) {
            const OliArea& a = areas[i];
            if (a.x1 <= x0 + 0.01 || a.x0 >= x1 - 0.01) continue;
            if (a.y1 <= e.y + 0.01 || a.y0 >= e.y + height - 0.01) continue;
            e.y = a.y1;
            moved = true;
        }
        if (!moved) return;
        Oli_Need_Space(e, height);
    }
}
