// The print lists as the engineer sees them: the PDFs of the shipped example positions and of
// further positions of each variant (run as batch calculations), of the reviewed print lists of
// every detail level and of the writers' sample are read back word by word (pdftotext -bbox,
// poppler-utils; skipped where it is missing).  No word may stand beyond the right margin of the
// text area, no two words may cover each other (nor a superscript its base), no figure text may
// stand on a line of its figure, nothing a figure draws may reach into the text around it, and no
// page may hold only its frame (the page number and the date).  Further positions and connection
// jobs are built from the examples: a failed check, a failed prerequisite, a tolerance, many
// combinations, the crane rails of each kind and fastening with their welds, clamps, bolts and
// transverse stiffeners, each connection kind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "connections/tstub_fixture.h"
#include "crane_runway/crane_runway.h"
#include "plate_buckling/plate_buckling.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "print_list_sample.h"
#include "printlist/print_list_capture.h"
#include "section_records/records_fixture.h"
#include "shell/end_result_check.h"
#include "shell/position_fixture.h"
#include "support/connection_example_jobs.h"
#include "test_support.h"

namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;
// The right edge of the text area (2.5 cm + 17 cm) in points, and what the glyph boxes of
// poppler may stand out beyond a correctly placed word (side bearings).
constexpr double kRightMarginPt = 19.5 * kPointsPerCm;
constexpr double kEdgeTolerancePt = 0.5;
// Two boxes cover each other when they share more than half a point across and more than 30 %
// of the lower box's height: lines of text 0.38 cm apart only touch where a subscript reaches
// into the ascenders of the line below.
constexpr double kOverlapAcrossPt = 0.5;
constexpr double kOverlapHeightShare = 0.3;
// Neighbours in reading order (a base and its superscript) may touch; one covering more than a
// third of the narrower box across is set over the other.
constexpr double kNeighbourAcrossShare = 0.34;
// The body of a page lies between the frame's head and foot lines.
constexpr double kBodyTopPt = 2.3 * kPointsPerCm, kBodyBottomPt = 28.2 * kPointsPerCm;



struct Word {
    int page;
    double x0, y0, x1, y1;
    std::string text;
};

double Attribute(const std::string& tag, const char* name) {
    std::size_t at = tag.find(std::string(name) + "=\"");
    return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + std::string(name).size() + 2);
}

// The words of the PDF with their boxes in points from the page's top left; *pages the number of
// its pages.
std::vector<Word> Words_Of(const std::string& pdf, int* pages) {
    std::vector<Word> words;
    const std::string xhtml = Output_Of("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    int page = 0;
    std::size_t at = 0;
    while (true) {
        std::size_t tag = xhtml.find('<', at);
        if (tag == std::string::npos) break;
        if (xhtml.compare(tag, 6, "<page ") == 0) ++page;
        if (xhtml.compare(tag, 6, "<word ") == 0) {
            std::size_t close = xhtml.find('>', tag);
            std::size_t end = xhtml.find("</word>", close);
            if (close == std::string::npos || end == std::string::npos) break;
            const std::string head = xhtml.substr(tag, close - tag);
            words.push_back(Word{page, Attribute(head, "xMin"), Attribute(head, "yMin"), Attribute(head, "xMax"),
                                 Attribute(head, "yMax"), xhtml.substr(close + 1, end - close - 1)});
        }
        at = tag + 1;
    }
    *pages = page;
    return words;
}

// The faults of the pages 1 to pages: words beyond the right margin, words over words, a page
// with no word between its head and foot.  Neighbours in poppler's reading order are one line's
// words, whose boxes may touch where a superscript follows its base (also in turned figure
// texts); they are faulted only where one covers a good part of the other.
std::vector<std::string> Page_Faults(const std::vector<Word>& words, int pages) {
    std::vector<std::string> faults;
    auto where = [](const Word& w) {
        char text[96];
        std::snprintf(text, sizeof text, "page %d at %.2f cm, %.2f cm: ", w.page, w.x0 / kPointsPerCm, w.y0 / kPointsPerCm);
        return std::string(text);
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& a = words[i];
        if (a.x1 > kRightMarginPt + kEdgeTolerancePt) faults.push_back(where(a) + "\"" + a.text + "\" beyond the margin");
        if (i + 1 < words.size() && words[i + 1].page == a.page) {
            const Word& b = words[i + 1];
            const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            const double narrower = std::min(a.x1 - a.x0, b.x1 - b.x0), lower = std::min(a.y1 - a.y0, b.y1 - b.y0);
            if (across > std::max(kOverlapAcrossPt, kNeighbourAcrossShare * narrower) &&
                down > kOverlapHeightShare * lower)
                faults.push_back(where(a) + "\"" + b.text + "\" set over its neighbour \"" + a.text + "\"");
        }
        for (std::size_t j = i + 2; j < words.size() && words[j].page == a.page; ++j) {
            const Word& b = words[j];
            const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (across > kOverlapAcrossPt && down > kOverlapHeightShare * std::min(a.y1 - a.y0, b.y1 - b.y0))
                faults.push_back(where(a) + "\"" + a.text + "\" over \"" + b.text + "\"");
        }
    }
    std::vector<bool> body(static_cast<std::size_t>(std::max(pages, 0)) + 1, false);
    for (const Word& w : words) {
        const double middle = (w.y0 + w.y1) / 2.0;
        if (w.page >= 1 && w.page <= pages && middle > kBodyTopPt && middle < kBodyBottomPt)
            body[static_cast<std::size_t>(w.page)] = true;
    }
    for (int page = 1; page <= pages; ++page)
        if (!body[static_cast<std::size_t>(page)]) faults.push_back("page " + std::to_string(page) + " holds only its frame");
    return faults;
}

std::string First_Faults(const std::vector<std::string>& faults) {
    std::string s;
    for (std::size_t i = 0; i < faults.size() && i < 10; ++i) s += "\n  " + faults[i];
    return s;
}

// The texts of the figures as the layout set them, one box each: poppler joins texts set close
// together into one word ("50" just before "25" reads "5025") and reads a label set over a
// number as neighbours, so the figures' texts are checked as set.  A box spans the text's
// advance along its base line and its digits' height across it (0.72 em up, 0.1 em down).
struct FigureText {
    int page;
    double x, y;       // start of the base line (cm)
    double ux, uy;     // along the text, on the page (y down)
    double length;     // advance (cm)
    double size;       // em (cm)
    std::string text;  // code page 850
    double shown_from = 0.0, shown_to = 0.0;  // along the base line, the part that shows: without
                                              // leading and trailing blanks (cm)
    double inner_gap = 0.0;  // a merged label of coinciding points ("12, 13"): the advance of ", "
};

// Two boxes whose texts run one after the other, b placed next after a: the pieces of one text
// (its mark-up, a subscript), which start exactly where the one before ends, and a superscript
// set smaller a little after its base.
bool Continues(const FigureText& a, const FigureText& b) {
    if (std::fabs(a.ux * b.uy - a.uy * b.ux) > 1e-6 || a.ux * b.ux + a.uy * b.uy < 0) return false;
    const double ex = a.x + a.ux * a.length, ey = a.y + a.uy * a.length;
    const double along = (b.x - ex) * a.ux + (b.y - ey) * a.uy;
    const double across = (b.x - ex) * a.uy - (b.y - ey) * a.ux;
    if (std::fabs(across) > 0.5 * a.size) return false;
    if (std::fabs(along) < 1e-6) return true;
    return b.size < 0.9 * a.size && along > -1e-6 && along < 0.15 * a.size;
}

// Faults of the figure texts: a text over another (their boxes share more than half a point
// along and 30 % of the lower one's height across) and two texts on one line that run together
// (less than a fifth of their size apart, so that they read as one number; beside a merged label
// of coinciding points, no further apart than the gap inside it and a fifth of the size, so that
// they read as one group: "12, 13" and "27" 3.1 pt apart read "12, 13 27").  Texts turned by
// other than a quarter are left to the word check.
std::vector<std::string> Figure_Text_Faults(const std::vector<FigureText>& texts) {
    std::vector<std::string> faults;
    auto quarter = [](const FigureText& t) { return std::fabs(t.ux * t.uy) < 1e-6; };
    auto box = [](const FigureText& t, double b[4]) {  // left, top, right, bottom
        const double nx = -t.uy, ny = t.ux;  // across the text, towards its top (page y down)
        const double xs[4] = {t.x - nx * 0.1 * t.size, t.x + nx * 0.72 * t.size, t.x + t.ux * t.length - nx * 0.1 * t.size,
                              t.x + t.ux * t.length + nx * 0.72 * t.size};
        const double ys[4] = {t.y + ny * 0.1 * t.size, t.y - ny * 0.72 * t.size, t.y + t.uy * t.length + ny * 0.1 * t.size,
                              t.y + t.uy * t.length - ny * 0.72 * t.size};
        b[0] = *std::min_element(xs, xs + 4), b[2] = *std::max_element(xs, xs + 4);
        b[1] = *std::min_element(ys, ys + 4), b[3] = *std::max_element(ys, ys + 4);
    };
    auto where = [](const FigureText& t) {
        char text[96];
        std::snprintf(text, sizeof text, "page %d at %.2f cm, %.2f cm: figure text ", t.page, t.x, t.y);
        return std::string(text);
    };
    const double tolerance = 0.5 / kPointsPerCm;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const FigureText& a = texts[i];
        if (!quarter(a)) continue;
        double ba[4];
        box(a, ba);
        for (std::size_t j = i + 1; j < texts.size() && texts[j].page == a.page; ++j) {
            const FigureText& b = texts[j];
            if (!quarter(b) || (j == i + 1 && Continues(a, b))) continue;
            double bb[4];
            box(b, bb);
            const double along = std::min(ba[2], bb[2]) - std::max(ba[0], bb[0]);
            const double down = std::min(ba[3], bb[3]) - std::max(ba[1], bb[1]);
            const double lower = std::min(ba[3] - ba[1], bb[3] - bb[1]);
            const double narrower = std::min(ba[2] - ba[0], bb[2] - bb[0]);
            if (along > tolerance && down > 0.3 * lower && down > tolerance) {
                faults.push_back(where(a) + "\"" + a.text + "\" over \"" + b.text + "\"");
                continue;
            }
            // On one line: the same direction, base lines less than a third of the size apart.
            const double size = std::min(a.size, b.size);
            if (std::fabs(a.ux * b.uy - a.uy * b.ux) > 1e-6 || a.ux * b.ux + a.uy * b.uy < 0) continue;
            const double across = (b.x - a.x) * a.uy - (b.y - a.y) * a.ux;
            if (std::fabs(across) > size / 3) continue;
            const double start = (b.x - a.x) * a.ux + (b.y - a.y) * a.uy;
            const double gap = std::max(start - a.length, -(start + b.length));
            const double inner = std::max(a.inner_gap, b.inner_gap);
            if (gap < (inner > 0.0 ? inner + 0.2 * size : 0.2 * size) && narrower > 0)
                faults.push_back(where(a) + "\"" + a.text + "\" runs into \"" + b.text + "\"");
        }
    }
    return faults;
}

// A line of a figure as laid out, in cm on its page.
struct FigureLine {
    int page;
    double x0, y0, x1, y1;
};

// The figure texts of the print list as laid out with the renderer's font; *lines (when given)
// the figures' lines.
std::vector<FigureText> Figure_Texts_Of(const std::string& print_list, std::vector<FigureLine>* lines = nullptr) {
    std::vector<FigureText> texts;
    OliDocument document;
    if (!Read_Oli_File(print_list.c_str(), &document)) return texts;
    OliLayout layout;
    const OliFontMetrics metrics = Oli_Face_Metrics();
    Lay_Out_Oli_Document(document, metrics, &layout);
    for (std::size_t p = 0; p < layout.pages.size(); ++p)
        for (const OliPageItem& item : layout.pages[p].items) {
            if (item.role != OLI_ROLE_FIGURE) continue;
            if (item.kind == OLI_ITEM_LINE && lines != nullptr)
                lines->push_back(FigureLine{static_cast<int>(p) + 1, item.x, item.y, item.x1, item.y1});
            if (item.kind != OLI_ITEM_TEXT) continue;
            if (item.text.find_first_not_of(' ') == std::string::npos) continue;  // shows nothing
            auto width = [&](std::size_t count) {
                return metrics.text_width(metrics.context, item.face, item.size, item.text.data(), count, item.symbols);
            };
            const std::size_t first = item.text.find_first_not_of(' '), last = item.text.find_last_not_of(' ');
            const double inner = item.text.find(", ") == std::string::npos
                                     ? 0.0
                                     : metrics.text_width(metrics.context, item.face, item.size, ", ", 2, item.symbols);
            texts.push_back(FigureText{static_cast<int>(p) + 1, item.x, item.y, std::cos(item.angle), -std::sin(item.angle),
                                       width(item.text.size()), item.size, item.text, width(first), width(last + 1),
                                       inner});
        }
    return texts;
}

// True when the segment from (x0, y0) to (x1, y1) passes through the inside of the box
// [left, right] x [bottom, top] (Liang-Barsky clipping, a segment along an edge stays out).
bool Segment_Crosses_Box(double x0, double y0, double x1, double y1, double left, double bottom, double right,
                         double top) {
    if (left >= right || bottom >= top) return false;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-(x1 - x0), x1 - x0, -(y1 - y0), y1 - y0};
    const double q[4] = {x0 - left, right - x0, y0 - bottom, top - y0};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(p[i]) < 1e-12) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

// Faults of figure texts standing on lines: a line of the figure that runs through the box of a
// text's shown part (along its base line without leading and trailing blanks, 0.72 em up and
// 0.1 em down) deeper than kLineTouchCm, at any angle of the text.  The layout marks every item
// of a figure with the one role OLI_ROLE_FIGURE, so a text's own lines are told by where they
// lie: a line along the text at or under its base line is the line the text is set on (the
// dimension line under a dimension's text, the underline of a leader label) and is its own.
// Its extension strokes, end marks and leader run across it and must keep clear like any other
// line: a text set beyond the end of a short dimension that sits on its strokes is a fault.
constexpr double kLineTouchCm = 0.02;  // about a line's width: a line may touch a text's box
std::vector<std::string> Figure_Line_Faults(const std::vector<FigureText>& texts, const std::vector<FigureLine>& lines) {
    std::vector<std::string> faults;
    const double touch = kLineTouchCm;
    for (const FigureText& t : texts) {
        const double nx = -t.uy, ny = t.ux;  // across the text, downwards on the page
        for (const FigureLine& l : lines) {
            if (l.page != t.page) continue;
            // The line's ends in the text's own frame: along its base line and up from it.
            const double a0 = (l.x0 - t.x) * t.ux + (l.y0 - t.y) * t.uy, u0 = -((l.x0 - t.x) * nx + (l.y0 - t.y) * ny);
            const double a1 = (l.x1 - t.x) * t.ux + (l.y1 - t.y) * t.uy, u1 = -((l.x1 - t.x) * nx + (l.y1 - t.y) * ny);
            if (!Segment_Crosses_Box(a0, u0, a1, u1, t.shown_from + touch, -0.1 * t.size + touch, t.shown_to - touch,
                                     0.72 * t.size - touch))
                continue;
            // A line along the text at or under its base line is the line it is set on: the
            // dimension line below a dimension's text, the underline of a leader label.
            if (std::fabs(u1 - u0) < 1e-3 * std::fabs(a1 - a0) && std::max(u0, u1) <= 0.0) continue;
            char text[200];
            std::snprintf(text, sizeof text, "page %d at %.2f cm, %.2f cm: figure text \"%s\" on the line (%.2f, %.2f)-(%.2f, %.2f)",
                          t.page, t.x, t.y, t.text.c_str(), l.x0, l.y0, l.x1, l.y1);
            faults.push_back(text);
            break;  // one line names the fault
        }
    }
    return faults;
}

// An item's box on its page (cm, y down): a text from its base line along its advance, 0.72 em
// up and 0.1 em down; a line between its ends; a fill around its corners.
struct ItemBox {
    double x0, y0, x1, y1;
};

ItemBox Box_Of(const OliPageItem& item, const OliFontMetrics& metrics) {
    if (item.kind == OLI_ITEM_TEXT) {
        const double length =
            metrics.text_width(metrics.context, item.face, item.size, item.text.data(), item.text.size(), item.symbols);
        const double ux = std::cos(item.angle), uy = -std::sin(item.angle), nx = uy, ny = -ux;  // n: up the glyphs
        const double xs[4] = {item.x - nx * 0.1 * item.size, item.x + nx * 0.72 * item.size,
                              item.x + ux * length - nx * 0.1 * item.size, item.x + ux * length + nx * 0.72 * item.size};
        const double ys[4] = {item.y - ny * 0.1 * item.size, item.y + ny * 0.72 * item.size,
                              item.y + uy * length - ny * 0.1 * item.size, item.y + uy * length + ny * 0.72 * item.size};
        return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
                *std::max_element(ys, ys + 4)};
    }
    if (item.kind == OLI_ITEM_LINE)
        return {std::min(item.x, item.x1), std::min(item.y, item.y1), std::max(item.x, item.x1), std::max(item.y, item.y1)};
    ItemBox b{1e9, 1e9, -1e9, -1e9};
    for (std::size_t i = 0; i + 1 < item.points.size(); i += 2) {
        b.x0 = std::min(b.x0, item.points[i]), b.x1 = std::max(b.x1, item.points[i]);
        b.y0 = std::min(b.y0, item.points[i + 1]), b.y1 = std::max(b.y1, item.points[i + 1]);
    }
    return b;
}

// Faults of figures over the text around them: anything a figure draws (its lines, fills and
// texts) that reaches into the box of a text of the list that is not the figure's (a paragraph,
// a caption, a table) by more than kLineTouchCm both ways.  The text's own box is cut to its
// glyphs that show (without trailing blanks).  A chapter heading owns its line across the text
// area: a figure set beside it or under it may not reach into its height ("F_z,Ed" over "1.
// Eingabeprotokoll", beside its last word).
std::vector<std::string> Figure_Over_Text_Faults(const OliLayout& layout, const OliFontMetrics& metrics) {
    std::vector<std::string> faults;
    const double touch = 0.02;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        std::vector<ItemBox> texts;
        std::vector<const OliPageItem*> owners;
        for (const OliPageItem& item : layout.pages[p].items) {
            if (item.kind != OLI_ITEM_TEXT || item.role == OLI_ROLE_FIGURE || item.role == OLI_ROLE_PAGE_FRAME) continue;
            if (item.text.find_first_not_of(' ') == std::string::npos) continue;
            OliPageItem shown = item;
            shown.text.erase(shown.text.find_last_not_of(' ') + 1);
            texts.push_back(Box_Of(shown, metrics));
            if (item.role == OLI_ROLE_HEADING)
                texts.back().x0 = OLI_TEXT_LEFT_CM, texts.back().x1 = OLI_TEXT_LEFT_CM + OLI_TEXT_WIDTH_CM;
            owners.push_back(&item);
        }
        for (const OliPageItem& item : layout.pages[p].items) {
            if (item.role != OLI_ROLE_FIGURE) continue;
            const ItemBox f = Box_Of(item, metrics);
            for (std::size_t t = 0; t < texts.size(); ++t) {
                const ItemBox& b = texts[t];
                if (item.kind == OLI_ITEM_LINE) {  // a line crosses the box, deeper than it may touch
                    if (!Segment_Crosses_Box(item.x, item.y, item.x1, item.y1, b.x0 + touch, b.y0 + touch, b.x1 - touch,
                                             b.y1 - touch))
                        continue;
                } else {
                    if (std::min(f.x1, b.x1) - std::max(f.x0, b.x0) <= touch) continue;
                    if (std::min(f.y1, b.y1) - std::max(f.y0, b.y0) <= touch) continue;
                }
                char where[160];
                std::snprintf(where, sizeof where, "page %zu at %.2f cm, %.2f cm: figure %s over the text \"", p + 1, f.x0,
                              f.y0, item.kind == OLI_ITEM_TEXT ? ("text \"" + item.text + "\"").c_str()
                                                               : item.kind == OLI_ITEM_LINE ? "line" : "fill");
                faults.push_back(where + owners[t]->text + "\"");
                break;
            }
        }
    }
    return faults;
}

// Faults of captions parted from what they name: a caption line on a page that holds nothing of
// a figure nor a table.  A figure set at the foot of a page left its caption below it ("Bild:
// Effektiver Querschnitt ...") with the text after it at the head of the next page.
std::vector<std::string> Caption_Faults(const OliLayout& layout) {
    std::vector<std::string> faults;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const std::vector<OliPageItem>& items = layout.pages[p].items;
        const bool named = std::any_of(items.begin(), items.end(), [](const OliPageItem& i) {
            return i.role == OLI_ROLE_FIGURE || i.role == OLI_ROLE_TABLE_HEAD || i.role == OLI_ROLE_TABLE_ROW;
        });
        if (named) continue;
        for (const OliPageItem& item : items)
            if (item.kind == OLI_ITEM_TEXT && item.role == OLI_ROLE_CAPTION) {
                char where[96];
                std::snprintf(where, sizeof where, "page %zu at %.2f cm: caption \"", p + 1, item.y);
                faults.push_back(where + item.text + "\" on a page without its figure");
                break;
            }
    }
    return faults;
}

// Renders the print list and returns the faults of its pages and of its figures' texts (over
// each other and on lines of their figures); *words the number of words read.
std::vector<std::string> Faults_Of_Print_List(const std::string& print_list, std::size_t* words) {
    OliRenderReport report;
    const std::string pdf = Oli_Pdf_Name(print_list.c_str());
    if (Render_Oli_File_To_Pdf(print_list.c_str(), pdf.c_str(), &report) != 0) return {"not rendered: " + report.error};
    int pages = 0;
    std::vector<Word> all = Words_Of(pdf, &pages);
    *words = all.size();
    std::vector<std::string> faults = Page_Faults(all, pages);
    std::vector<FigureLine> lines;
    const std::vector<FigureText> texts = Figure_Texts_Of(print_list, &lines);
    for (const std::string& f : Figure_Text_Faults(texts)) faults.push_back(f);
    for (const std::string& f : Figure_Line_Faults(texts, lines)) faults.push_back(f);
    OliDocument document;
    if (Read_Oli_File(print_list.c_str(), &document)) {
        OliLayout layout;
        const OliFontMetrics metrics = Oli_Face_Metrics();
        Lay_Out_Oli_Document(document, metrics, &layout);
        for (const std::string& f : Figure_Over_Text_Faults(layout, metrics)) faults.push_back(f);
        for (const std::string& f : Caption_Faults(layout)) faults.push_back(f);
    }
    return faults;
}

// Runs the batch calculation of the position file as P001 in the folder; true when it wrote the
// print list P001_01.OLI.
bool Calculate_Position_In(const TempFolder& folder, const std::string& input, int application) {
    std::filesystem::copy_file(input, folder.file("P001_01.INP"));
    Write_File(folder.file("P001_01.TXT"), "1:Position\n");
    const std::string source = STEGBLECH_SOURCE_DIR;
    const std::string command = "cd '" + folder.path() + "' && env STEGBLECH_APPLICATION=" +
                                std::to_string(application) + " EXEC=" + source + "/data/exec DATA=" + source +
                                "/data DRAM=" + folder.path() + " TEMP=" + folder.path() +
                                " STEGBLECH_PRIVATE_DATAPATH=" + folder.path() + " " + STEGBLECH_PROGRAM +
                                " P001 0 1 1 -refresh >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 1 && std::filesystem::exists(folder.file("P001_01.OLI"));
}

}  // namespace

TEST(PrintListPages, CheckFindsWordsOverWordsAndBeyondTheMargin) {
    // Boxes in points: a word 1 pt past the margin, a word set over another, the words of one
    // line and of two lines 0.38 cm apart that only touch; page 2 holds a line of its body.
    const std::vector<Word> words = {
        {1, 500.0, 100.0, kRightMarginPt + 1.0, 110.0, "rechts"},
        {1, 100.0, 200.0, 140.0, 210.0, "Deutschland"},
        {1, 400.0, 300.0, 420.0, 310.0, "a"},
        {1, 120.0, 203.0, 160.0, 207.0, "Stegblech"},
        {1, 100.0, 400.0, 130.0, 410.0, "oben"},
        {1, 131.0, 400.0, 150.0, 410.0, "daneben"},
        {1, 100.0, 410.0 + 0.38 * kPointsPerCm - 10.0 - 1.0, 130.0, 410.0 + 0.38 * kPointsPerCm - 1.0, "unten"},
        {2, 120.0, 203.0, 160.0, 207.0, "Seite2"},
    };
    const std::vector<std::string> faults = Page_Faults(words, 2);
    ASSERT_EQ(faults.size(), 2u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("\"rechts\" beyond the margin"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("\"Deutschland\" over \"Stegblech\""), std::string::npos) << faults[1];
}

TEST(PrintListPages, CheckFindsASuperscriptOverItsBaseAndAPageOfOnlyItsFrame) {
    // A dimension "1500" whose superscript tenths "5" stand over its last digits (the fault), a
    // "cm" with its "4" set after it (touching, as a superscript should stand), and in a turned
    // text a base with its superscript beside it.  Page 2 holds only "Seite 2 von 2" above the
    // body and the date below it; page 3 one line of text.
    const double top = 3.0 * kPointsPerCm;
    const std::vector<Word> words = {
        {1, 200.0, top, 220.0, top + 8.0, "1500"},
        {1, 214.0, top - 3.0, 218.0, top + 3.0, "5"},
        {1, 300.0, top, 310.0, top + 8.0, "cm"},
        {1, 309.7, top - 3.0, 313.0, top + 3.0, "4"},
        {1, 400.0, top, 408.0, top + 20.0, "2500"},
        {1, 404.0, top - 5.0, 410.0, top + 0.3, "3"},
        {2, 500.0, 1.4 * kPointsPerCm, 520.0, 1.4 * kPointsPerCm + 8.0, "Seite"},
        {2, 522.0, 1.4 * kPointsPerCm, 540.0, 1.4 * kPointsPerCm + 8.0, "2"},
        {2, 500.0, 28.8 * kPointsPerCm, 540.0, 28.8 * kPointsPerCm + 6.0, "16.12.2026"},
        {3, 100.0, top, 140.0, top + 8.0, "Text"},
    };
    const std::vector<std::string> faults = Page_Faults(words, 3);
    ASSERT_EQ(faults.size(), 2u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("\"5\" set over its neighbour \"1500\""), std::string::npos) << faults[0];
    EXPECT_EQ(faults[1], "page 2 holds only its frame");
}

TEST(PrintListPages, CheckFindsFigureTextsOverAndRunningIntoEachOther) {
    // A connection figure in print units (cm at scale 1), texts 0.3 cm high set left on their
    // base line: the weld label "a5" at (1, 1) with the dimension "33" 0.1 cm further right and
    // 0.05 cm higher over it; "50" at (3, 1) is 2 x 0.636 em x 0.3 = 0.38 cm long, so "25" at
    // 3.39 cm follows it 0.01 cm apart and reads "5025"; "80" and "90" stand 1 cm apart, a label
    // with its subscript is one text, a dimension "150" with its tenths "5" set after it too.
    // The four faulty texts are set centred (at the middle of where they stand), so that the
    // layout leaves them where they are: it moves point labels off the lines and texts they cover.
    TempFolder folder;
    const std::string list = folder.file("FIGURE.OLI");
    Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n"
                     " 9 1.17 1 1.17 1 226 \xAE" "a5\xAF\n 9 1.291 1.05 1.291 1.05 226 \xAE" "33\xAF\n"
                     " 9 3.191 1 3.191 1 226 \xAE" "50\xAF\n 9 3.581 1 3.581 1 226 \xAE" "25\xAF\n"
                     " 9 6 1 6 1 225 \xAE" "80\xAF\n 9 7 1 7 1 225 \xAE" "90\xAF\n"
                     " 9 6 3 6 3 225 \xAE" "F\xCE\\z,Ed\xCEr\xAF\n"
                     " 9 6 4 6 4 225 \xAE" "150\xAF\n 13 0.2\n 2 6.57 4 \xAE" "5\xAF\n"
                     " 13 0.3\n 9 2 2 2 2 226 \xAE" "12, 13\xAF\n 9 2.777 2 2.777 2 226 \xAE" "27\xAF\n"
                     " 9 2 4.5 2 4.5 226 \xAE" "8, 9\xAF\n 9 2.87 4.5 2.87 4.5 226 \xAE" "26\xAF\n -1\n");
    // The merged label "12, 13" of coinciding points, centred at x = 2: 4 digits, a comma and a
    // blank, (4 x 1303 + 2 x 651)/2048 x 0.3 = 0.954 cm, from 1.523 to 2.477 cm; the blank and
    // comma inside it 2 x 651/2048 x 0.3 = 0.191 cm.  "27" (0.382 cm) centred at 2.777 cm starts
    // 2.586 cm, 0.109 cm (3.1 pt) after it: more than a fifth of the size (0.06 cm), but less than
    // the gap inside the label and that fifth (0.251 cm), so "12, 13 27" reads as one group.
    // "8, 9" ((2 x 1303 + 2 x 651)/2048 x 0.3 = 0.572 cm, to 2.286 cm) and "26" from 2.679 cm
    // stand 0.393 cm apart, clear.
    const std::vector<FigureText> texts = Figure_Texts_Of(list);
    ASSERT_GE(texts.size(), 14u);
    const std::vector<std::string> faults = Figure_Text_Faults(texts);
    ASSERT_EQ(faults.size(), 3u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("\"a5\" over \"33\""), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("\"50\" runs into \"25\""), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("\"12, 13\" runs into \"27\""), std::string::npos) << faults[2];
}

// The labels of coinciding notch points are merged ("12, 13") and set beside their point like
// any point label (left or right of it, level).  Beside a neighbour's label on the same line
// they stood 3.1 pt apart, the gap inside "12, 13": the layout moves a label that comes closer
// to a merged one than its inner gap and a fifth of the size.  Texts of 0.3 cm: "12, 13" set
// right of its point (3, 2), 0.954 cm long, to 3.954; "27" right of its point at 4.063 cm, 0.109
// cm after it (3.1 pt).  Laid out, no two labels run together.
TEST(PrintListPages, MergedPointLabelsStandApartFromTheirNeighbours) {
    TempFolder folder;
    const std::string list = folder.file("LABELS.OLI");
    Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 6 0 4\n"
                     " 1 0 0.5 6 0.5\n 1 0 3.5 6 3.5\n"
                     " 9 3 2 3 2 225 \xAE" "12, 13\xAF\n 9 4.063 2 4.063 2 225 \xAE" "27\xAF\n -1\n");
    const std::vector<FigureText> texts = Figure_Texts_Of(list);
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_GT(texts[0].inner_gap, 0.19);
    const std::vector<std::string> faults = Figure_Text_Faults(texts);
    EXPECT_TRUE(faults.empty()) << First_Faults(faults);
}

TEST(PrintListPages, CheckFindsFigureTextsOnLinesOfTheirFigure) {
    // Texts of 0.3 cm set centred on their base line at y = 1 (print units, cm at scale 1, y up;
    // centred, so that the layout does not move them as point labels); a digit is 1303/2048 x
    // 0.3 = 0.191 cm wide, a box 0.72 x 0.3 = 0.216 cm up and 0.03 cm down.  Faults: a plate's
    // line 0.1 cm above the base line of "1" runs through its digit; the web line x = 3.1
    // through "40" (2.809 .. 3.191 cm).  Clear: "50" set on its underline (the base line
    // itself, its own line); "80" (6.809 .. 7.191) with a line 0.009 cm beyond its end and one at
    // y = 1.205, 0.011 cm into its box's top, less than the 0.02 cm a line may touch; "M20 "
    // (0.736 cm from 8.632) with a line at 9.32 through its trailing blank only: "M20" ends at
    // 8.632 + (1767 + 2 x 1303) / 2048 x 0.3 = 9.273 cm.
    TempFolder folder;
    const std::string list = folder.file("LINES.OLI");
    Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 11 0 3\n"
                     " 9 1 1 1 1 226 \xAE" "1\xAF\n 1 0.5 1.1 1.5 1.1\n"
                     " 9 3 1 3 1 226 \xAE" "40\xAF\n 1 3.1 0.5 3.1 1.5\n"
                     " 9 5 1 5 1 226 \xAE" "50\xAF\n 1 4.6 1 5.4 1\n"
                     " 9 7 1 7 1 226 \xAE" "80\xAF\n 1 7.2 0.5 7.2 1.5\n 1 6.6 1.205 7.4 1.205\n"
                     " 9 9 1 9 1 226 \xAE" "M20 \xAF\n 1 9.32 0.5 9.32 1.5\n -1\n");
    std::vector<FigureLine> lines;
    const std::vector<FigureText> texts = Figure_Texts_Of(list, &lines);
    ASSERT_EQ(texts.size(), 5u);
    ASSERT_EQ(lines.size(), 6u);
    const std::vector<std::string> faults = Figure_Line_Faults(texts, lines);
    ASSERT_EQ(faults.size(), 2u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("\"1\" on the line"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("\"40\" on the line"), std::string::npos) << faults[1];
}

// A chapter heading owns its line across the text area.  A page laid out by hand: the heading
// "1. Eingabeprotokoll" (0.387 cm, its base line at 3.3 cm: its box from 3.3 - 0.72 x 0.387 =
// 3.021 to 3.3 + 0.1 x 0.387 = 3.339 cm) and, 5 cm right of its end, a figure's "F" of 0.25 cm
// on the base line 3.45 cm (from 3.27 cm): 0.069 cm (2 pt) into the heading's line.  A figure
// text on 3.6 cm (from 3.42 cm) and a figure beside a paragraph line stay clear.
TEST(PrintListPages, CheckFindsAFigureReachingIntoAChapterHeadingsLine) {
    OliLayout layout;
    layout.pages.resize(1);
    auto text = [](int role, double x, double baseline, double size, const char* t) {
        OliPageItem item{};
        item.kind = OLI_ITEM_TEXT, item.role = role, item.x = x, item.y = baseline, item.size = size, item.text = t;
        return item;
    };
    std::vector<OliPageItem>& items = layout.pages[0].items;
    items.push_back(text(OLI_ROLE_HEADING, 2.5, 3.3, 0.387, "1. Eingabeprotokoll"));
    items.push_back(text(OLI_ROLE_FIGURE, 12.0, 3.45, 0.25, "F"));
    items.push_back(text(OLI_ROLE_FIGURE, 14.0, 3.6, 0.25, "G"));
    items.push_back(text(OLI_ROLE_PARAGRAPH, 2.5, 8.3, 0.3, "Stahlsorte"));
    items.push_back(text(OLI_ROLE_FIGURE, 12.0, 8.3, 0.25, "H"));
    const std::vector<std::string> faults = Figure_Over_Text_Faults(layout, Oli_Face_Metrics());
    ASSERT_EQ(faults.size(), 1u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("figure text \"F\" over the text \"1. Eingabeprotokoll\""), std::string::npos) << faults[0];
}

namespace {

// The first figure text of the print list whose shown text is the given one.
const FigureText* Figure_Text_Named(const std::vector<FigureText>& texts, const std::string& text) {
    for (const FigureText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

}  // namespace

// The effective section of a plate girder 2000 mm high, web 10 mm, flanges 300 x 20 mm, one
// flat 120 x 12 stiffener 480 mm below the top flange's underside, an ineffective zone of 42.5 mm
// centred 250 mm below the top, the centroid shifted 3 mm beside the web and 1000 mm deep,
// drawn at 1:5 (0.02 cm a mm in print units) alone in a print list.
//
// The window: 300 + 2 x 50 x 2.4 = 540 mm wide (10.8 cm) and 2000 + 50 x 1.0 below, 50 x 1.4012
// above (room for the top dimension's text at the least share, worked below) = 2120.06 mm, 42.40
// cm high.  The layout holds it to 0.9 x 25.9 / 42.40 = 0.5497 of that and may draw it down to
// 0.6 x 0.5497 = 0.3298 (0.0066 cm a mm) at the end of a page; here, at the top of a page, it is
// drawn at 0.5497 (0.011 cm a mm).  The least lettering is 0.25 cm: a digit 1303/2048 x 0.25 =
// 0.159 cm wide, the tenths 0.7 of that after a gap of 0.025; a text fits between its strokes
// with 0.025 cm to each.  Faults of each kind before the texts were placed on the page:
//  - the flange's 20 mm (0.22 cm printed) under "20" (0.318 cm) set between its strokes, which
//    ran through its digits 0.049 cm from each end; it goes beyond the girder's face, above the
//    top flange and below the bottom one.
//  - the centroid's shift of 3 mm (0.033 cm) with its "3" centred 0.1 print cm beyond the
//    centroid: (0.06 + 0.1) x 0.5497 = 0.088 cm off the web's axis, its digit from 0.0085 to
//    0.1675 cm over the web's face at 5 x 0.011 = 0.055 cm; it stands beside the web on the face
//    away from the centroid, its centre 0.03 + 0.1 + (0.025 + 0.159 - 0.0795) / 0.3298 = 0.4467
//    print cm from the shift's middle (0.03 right of the axis): 0.4167 x 0.5497 = 0.229 cm left
//    of the axis, its right end 0.150 cm left of it, 0.095 cm clear of the face at 0.055.
//  - the zone's 42.5 mm (0.4675 cm printed; the writer's test of 2 x 0.2 / 0.02 = 20 mm took it
//    for long) under "42" with its tenths "5" from 0.159 + 0.025 = 0.184 to 0.295 cm off its
//    middle, over the neighbour's stroke at 0.234: it goes to the staggered row beyond the
//    strokes, as it fits neither there (0.0066 x 42.5 = 0.28 cm against 0.318 + 0.025 + 0.111
//    + 0.05 = 0.504 cm).
//  - the centroid depth's "1000" over the stiffener crossing its line at its middle (500 mm
//    down): it moves along its line off the stiffener.
//  - the flange width's "300", 0.6 print cm above the girder with 0.4 above it in the window:
//    asked 0.21 x 0.5497 = 0.115 cm, held up to 0.25, it found no room above its line inside
//    the window and was set by its middle, its box 0.03 cm into its line; the window now keeps
//    0.6 + 0.16 - 0.079 + (0.1875 + 0.05) / 0.3298 = 1.40 print cm above the girder.
TEST(PrintListPages, EffectiveSectionTextsStandBesideTheirLines) {
    ProfileRecord girder = Make_Profile(PROFILE_I, 2000, 10, 300, 20, 300, 20);
    girder.a_o = girder.a_u = 5;
    CalcStiffenerGroup groups[CALC_GROUP_COUNT] = {};
    CalcZoneTable zones[CALC_GROUP_COUNT] = {};
    for (CalcStiffenerGroup& g : groups) Reset_Profile_Record(&g.stiffener);
    CalcStiffenerGroup& web = groups[CALC_GROUP_WEB];
    web.count = 1;
    web.stiffener = Make_Profile(PROFILE_FLAT_BAR, 120, 12, 0, 0, 0, 0);
    web.distance[0] = 480;
    web.panel_number[0] = 1, web.panel_number[1] = 2;
    zones[CALC_GROUP_WEB].width[0] = 42.5, zones[CALC_GROUP_WEB].centre[0] = 250;
    EffectiveSectionFigure figure{&girder, groups, nullptr, zones, 3.0, 1000.0, 5.0, 16, 10, 0.0, 0.0, {}};
    Reset_OLI_Writer();
    Reset_OLI_Graphic_State();
    PrintListCapture capture;
    Draw_Effective_Section_Figure(&figure, capture.stream());
    End_OLI_Paragraph(capture.stream());
    Reset_OLI_Writer();
    TempFolder folder;
    const std::string list = folder.file("SECTION.OLI");
    Write_File(list, capture.Text());
    std::vector<FigureLine> lines;
    const std::vector<FigureText> texts = Figure_Texts_Of(list, &lines);
    const std::vector<std::string> faults = Figure_Line_Faults(texts, lines);
    EXPECT_TRUE(faults.empty()) << First_Faults(faults);

    // On the page: the figure's top at 2.3 cm, its left at 2.5 cm; the web's axis 150 + 120 =
    // 270 mm right of the window's left, 2.5 + 270 x 0.011 = 5.469 cm, its left face 5.414 cm;
    // the girder's top 70.06 mm under the window's top, 2.3 + 70.06 x 0.011 = 3.070 cm, its
    // foot 2000 x 0.011 = 21.99 cm further down, 25.06 cm.
    const double scale = 0.9 * 25.9 / 42.4012 * 0.02;  // page cm a mm
    const double axis = 2.5 + 270 * scale, face = axis - 5 * scale;
    const double top = 2.3 + 70.058 * scale, foot = top + 2000 * scale;
    EXPECT_NEAR(axis, 5.469, 0.001);
    EXPECT_NEAR(top, 3.070, 0.001);
    const FigureText* shift = Figure_Text_Named(texts, "3");
    ASSERT_NE(shift, nullptr);
    EXPECT_NEAR(shift->x + shift->ux * shift->shown_to, axis - 0.150, 0.01);  // beside the web, left of it
    EXPECT_LT(shift->x + shift->ux * shift->shown_to, face);
    // The flanges' "20", turned: along the text runs up the page.  The upper one ends below the
    // girder's top, the lower one starts below its foot.
    int above = 0, below = 0;
    for (const FigureText& t : texts) {
        if (t.text != "20") continue;
        const double start = t.y + t.uy * t.shown_from, end = t.y + t.uy * t.shown_to;
        if (std::max(start, end) < top) ++above;
        if (std::min(start, end) > foot) ++below;
        EXPECT_LT(std::min(std::fabs(start - top), std::fabs(start - foot)), 0.6) << "next to its flange";
    }
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
    ASSERT_NE(Figure_Text_Named(texts, "42"), nullptr);
    ASSERT_NE(Figure_Text_Named(texts, "1000"), nullptr);
}

TEST(PrintListPages, NothingCutOffOrPrintedOverInThePrintListsOfEveryVariant) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const std::string source = STEGBLECH_SOURCE_DIR;
    struct Position {
        int application;
        std::string input;
    };
    // The shipped examples and the further positions of the input-file tests.
    std::vector<Position> positions;
    for (int application : {160, 162, 163}) {
        positions.push_back({application, source + "/examples/" + std::to_string(application) + "/P001_01.INP"});
        positions.push_back({application, source + "/tests/shell/files/position_" + std::to_string(application) + ".inp"});
    }
    for (const Position& p : positions) {
        TempFolder folder;
        ASSERT_TRUE(Calculate_Position_In(folder, p.input, p.application)) << p.input;
        std::size_t words = 0;
        const std::vector<std::string> faults =
            Faults_Of_Print_List(folder.file("P001_01.OLI"), &words);
        EXPECT_GT(words, 300u) << p.input;
        EXPECT_TRUE(faults.empty()) << p.input << First_Faults(faults);
    }
    // The reviewed print lists of the examples at every detail level, and of the example
    // connection jobs with their drawings.
    TempFolder folder;
    std::vector<std::filesystem::directory_entry> reviewed;
    for (const char* expected : {"/tests/shell/expected", "/tests/connections/expected"})
        for (const auto& entry : std::filesystem::directory_iterator(source + expected))
            if (entry.path().filename().string().rfind("example_", 0) == 0) reviewed.push_back(entry);
    for (const auto& entry : reviewed) {
        if (entry.path().extension() != ".oli") continue;
        const std::string copy = folder.file(entry.path().stem().string() + ".OLI");
        std::filesystem::copy_file(entry.path(), copy);
        std::size_t words = 0;
        const std::vector<std::string> faults = Faults_Of_Print_List(copy, &words);
        EXPECT_GT(words, 100u) << entry.path();
        EXPECT_TRUE(faults.empty()) << entry.path().filename() << First_Faults(faults);
    }
}

TEST(PrintListPages, NothingCutOffOrPrintedOverInTheWritersSample) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    setenv("EXEC", STEGBLECH_SOURCE_DIR "/data/exec", 1);
    setenv("STEGBLECH_APPLICATION", "160", 1);
    TempFolder folder;
    const std::string print_list = Write_Sample_Print_List(folder.path(), 3, 70);
    ASSERT_FALSE(print_list.empty());
    std::size_t words = 0;
    const std::vector<std::string> faults = Faults_Of_Print_List(print_list, &words);
    EXPECT_GT(words, 300u);
    EXPECT_TRUE(faults.empty()) << First_Faults(faults);
    unsetenv("STEGBLECH_APPLICATION");
}

namespace {

// The faults of a print list's text, rendered in a fresh folder; *words the number of words.
std::vector<std::string> Faults_Of_Text(const std::string& text, std::size_t* words) {
    TempFolder folder;
    const std::string list = folder.file("LIST.OLI");
    Write_File(list, text);
    return Faults_Of_Print_List(list, words);
}

// With STEGBLECH_PAGES_KEEP naming a folder, a list's text is kept there as <name>.OLI (blanks
// and signs of the name as '_') for a reviewer to render and look at; otherwise nothing.
void Keep_For_Review(const std::string& name, const std::string& text) {
    const char* folder = std::getenv("STEGBLECH_PAGES_KEEP");
    if (folder == nullptr || folder[0] == '\0') return;
    std::string file;
    for (char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    Write_File(std::string(folder) + "/" + file.substr(0, 80) + ".OLI", text);
}

void Scale_Rows(LoadRow* rows, int count, double factor) {
    for (int i = 0; rows != nullptr && i < count; ++i) {
        LoadRow& r = rows[i];
        r.N *= factor, r.My *= factor, r.Vz *= factor, r.Mz *= factor, r.Vy *= factor, r.Mx *= factor;
    }
}

// The example's row repeated to 8 combinations, the moment from 0.4 to 1.8 times the example's
// and a compression force from 200 to 2300 kN, as a girder checked at several sections carries
// them: each combination prints its effective sections for N alone and for M.
void Eight_Combinations(PositionRecord* r) {
    if (r->force_count < 1 || r->force_rows == nullptr) return;
    const LoadRow first = r->force_rows[0];
    Free_Mem(MEM_HERE, r->force_rows);
    r->force_count = 8;
    r->force_rows = static_cast<LoadRow*>(Calloc_Mem(MEM_HERE, 8, sizeof(LoadRow)));
    for (int k = 0; k < 8; ++k) {
        LoadRow& row = r->force_rows[k];
        row = first;
        std::snprintf(row.name, sizeof row.name, "LK %d", k + 1);
        row.My = first.My * (0.4 + 0.2 * k), row.N = -1e3 * (200.0 + 300.0 * k);  // N
    }
}

// The serviceability combinations (GZG) of the load-introduction variant: count rows carrying all
// six forces with values as wide as their columns take them (-12345.67), each named; from five
// rows on they print as a table, below as a list.
void Serviceability_Rows(PositionRecord* r, int count) {
    Free_Mem(MEM_HERE, r->force_rows);
    r->force_count = count;
    r->force_rows = static_cast<LoadRow*>(Calloc_Mem(MEM_HERE, count, sizeof(LoadRow)));
    for (int k = 0; k < count; ++k) {
        LoadRow& row = r->force_rows[k];
        std::snprintf(row.name, sizeof row.name, "GZG Kran %d", k + 1);
        row.N = row.Vz = row.Vy = -12345.67e3;  // N
        row.My = row.Mz = row.Mx = -12345.67e6;  // N·mm
    }
    r->load_introduction.check_sls = 1;
}

// The crane rail of a position: kind (flat bar 50 x 30, A 75 or F 100), fastening (CRANE_BOLTS:
// shear-rigid with HV bolts, CRANE_WELDS: continuous fillet welds a = 5 mm, CRANE_CLAMPS:
// floating on clamps, CRANE_CLAMPS_PAD: on clamps and an elastic pad), wear 0 or 25 %, and
// with points_side >= 0 transverse flat bars 120 x 10 welded with a = 5 mm whose notch points are
// generated on both faces (0) or one (1).  The fatigue variant takes every notch point anew.
enum { CRANE_BOLTS, CRANE_WELDS, CRANE_CLAMPS, CRANE_CLAMPS_PAD };
void Crane_Rail(PositionRecord* p, int kind, int fastening, int wear, int points_side) {
    p->crane_runway = 1;
    RailRecord& r = p->rail;
    r.kind = kind, r.size_index = kind == RAIL_FORM_F ? 0 : 3, r.wear = wear;
    if (kind == RAIL_FLAT_BAR) r.foot_width = 50, r.height = 30;
    r.fastening = fastening >= CRANE_CLAMPS ? RAIL_FLOATING : RAIL_SHEAR_RIGID;
    r.connection = fastening == CRANE_WELDS ? 1 : 0;
    r.elastic_pad = fastening == CRANE_CLAMPS_PAD ? 1 : 0;
    if (fastening == CRANE_WELDS) r.weld_throat = 5;
    Calc_Rail_Properties(&r);
    if (points_side >= 0) {
        p->transverse_stiffeners = 1;
        p->transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 10, 0, 0, 0, 0);
        p->transverse_weld_web = p->transverse_weld_flange = 5;
        if (p->transverse_spacing < 1) p->transverse_spacing = 2000;
        p->fatigue.notch_point_side = points_side;
    }
    if (p->fatigue_variant) {
        p->fatigue.governing_points_only = 0;
        Update_Fatigue_Notch_Points(p);
    }
}

// The girder's flanges 50 mm thick, in the next thickness range of its grade.
void Thick_Flanges(PositionRecord* r) {
    r->girder_profile.t_fo = r->girder_profile.t_fu = 50.0;
    Check_Profile_Record(&r->girder_profile, nullptr, 0, "");
}

// The EN recommended set, the eigenvalue tool for the critical stresses, a wheel load of 500 kN
// over s_s = 100 mm on the top flange verified as patch loading, by the effective-area method (1)
// or the reduced-stress method (2).
template <int Method>
void Tool_With_Wheel_Load(PositionRecord* r) {
    ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    r->plate_buckling.method = Method;
    r->plate_buckling.coefficient_source = 1;
    r->plate_buckling.transverse_load = 1;
    r->wheel_load_position = 0;
    r->F_z_Ed = 500e3, r->s_s = 100.0;
}

// The girder IPN 300 of the catalogue, S235, without a crane rail.
void Ipn_300(PositionRecord* r) {
    ProfileRecord g;
    Reset_Profile_Record(&g);
    g.source = PROFILE_ROLLED, g.type = PROFILE_H;
    RolledProfileHandle handle;
    Init_Profile_Manager_Access(&handle);
    Lookup_Rolled_Profile(&handle, "IPN300");
    Copy_Rolled_Profile_to_Record(&handle, &g);
    Reset_Material_Record(&g.material);
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    Copy_Profile_Record(&g, &r->girder_profile);
    r->crane_runway = 0;
}

// IPN 300 carrying an underslung wheel of 50 kN at n = 25 mm from the bottom flange's tip away
// from the girder's ends, with M_y = 80 kNm and a torque M_x = 2 kNm (serviceability); on the top
// flange a welded flat bar, so that no clamp bolt needs a wider flange.
void Ipn_Underslung(PositionRecord* r) {
    Ipn_300(r);
    Crane_Rail(r, RAIL_FLAT_BAR, CRANE_WELDS, 0, -1);
    r->check_location = 1;
    r->wheel_load_position = 1, r->n_y = 25, r->a_R = 3000, r->s_s = 200;
    r->load_introduction.check_sls = 1;
    r->F_z_Ed = 50e3;
    if (r->force_count > 0) r->force_rows[0].My = 80e6, r->force_rows[0].Mx = 2e6;
}

// IPN 300 under a load of 150 kN on its top flange over s_s = 200 mm (serviceability).
void Ipn_Top_Load(PositionRecord* r) {
    Ipn_300(r);
    r->wheel_load_position = 0, r->s_s = 200;
    r->load_introduction.check_sls = 1;
    r->F_z_Ed = 150e3;
}

// The example's web with one longitudinal stiffener (its first), its loads times the factor:
// at 1.3 the shear of the combinations interacts with their moments (EN 1993-1-5 7.1).
template <int Tenths>
void One_Stiffener(PositionRecord* r) {
    r->stiffener_groups[0].count = 1;
    r->stiffener_groups[0].spacing = 0.0;
    Scale_Rows(r->force_rows, r->force_count, Tenths / 10.0);
}

// The example's girder as a box of two webs with flanges 800 mm wide, shear lag over L_e =
// 12 m (EN 1993-1-5 3.2).
void Box_With_Shear_Lag(PositionRecord* r) {
    r->girder_profile.type = PROFILE_BOX;
    r->girder_profile.b_fo = r->girder_profile.b_fu = 800.0;
    Check_Profile_Record(&r->girder_profile, nullptr, 0, "");
    r->plate_buckling.shear_lag = 1;
    r->plate_buckling.shear_lag_length = 12000.0;
}

// The example's girder without a crane rail under a load on its top flange (brought in by a
// crossing girder, a welded plate 20 mm thick with welds a = 5 mm, or otherwise), ribs 120 x 20
// under the load (the transverse stiffeners), welded with a = 5 and 4 mm.
template <int Kind>
void Ribs_Under_The_Load(PositionRecord* r) {
    r->crane_runway = 0;
    r->wheel_load_position = 0, r->s_s = 200;
    r->load_introduction.load_kind = Kind;
    r->load_introduction.t_p_or_b_eff = 20.0, r->load_introduction.a_w = 5.0;
    r->load_introduction.with_ribs = 1;
    r->transverse_stiffeners = 1;
    r->transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 20, 0, 0, 0, 0);
    r->transverse_weld_web = 5.0, r->transverse_weld_flange = 4.0;
}

// A welded crane-runway girder 800 x 12 with flanges 400 x 25 of crane class S3, every notch
// point of the section checked.
void Welded_Girder_S3(PositionRecord* r) {
    ProfileRecord g = Make_Profile(PROFILE_I, 800, 12, 400, 25, 400, 25);
    g.material = r->girder_profile.material;
    g.a_o = g.a_u = 6;
    Copy_Profile_Record(&g, &r->girder_profile);
    Check_Profile_Record(&r->girder_profile, nullptr, 0, "");
    r->rail.crane_class = 3;
    r->fatigue.governing_points_only = 0;
    Update_Fatigue_Notch_Points(r);
}

class PrintListPagesOfPositions : public PositionFixture {};
class PrintListPagesOfConnectionJobs : public TStubFixture {};

}  // namespace

// Positions built from the shipped examples at the standard detail level: loads raised until a
// check fails, a prerequisite that fails, a tolerance that accepts a utilisation just above 1.
// Each case names a text its list must hold, so that it shows what it is meant to.
// The material block of a position stays on one page: "Stahlsorte", the grade and the values
// the checks take from it.  In the example of 160 the detail figure fills page 1 to 2 lines above
// its foot (the block needs 5 lines of 0.38 cm = 1.90 cm): heading and grade stood alone at the
// foot with f_y, E and η on page 2.  The same with the figure drawn at the page's full width.
TEST_F(PrintListPagesOfPositions, MaterialBlockStaysOnOnePage) {
    for (int level : {0, 1, 2, 3}) {
        ASSERT_TRUE(Read_Example(160));
        record.print_settings.detail_level = level;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        OliDocument document;
        Read_Oli_Document(text.data(), text.size(), &document);
        OliLayout layout;
        Lay_Out_Oli_Document(document, Oli_Face_Metrics(), &layout);
        int heading = -1, grade = -1, f_y = -1, eta = -1;
        for (const OliPlacedLine& line : layout.lines) {
            if (heading < 0 && line.text.find("Stahlsorte") != std::string::npos) heading = line.page;
            if (grade < 0 && line.text.find("Stahlgüte S355"_cp) != std::string::npos) grade = line.page;
            if (f_y < 0 && line.text.find("für t ¾ 40 mm"_cp) != std::string::npos) f_y = line.page;
            if (eta < 0 && line.text.find("┴ = 1.20"_cp) != std::string::npos) eta = line.page;
        }
        ASSERT_GE(heading, 0) << level;
        EXPECT_EQ(grade, heading) << level;
        EXPECT_EQ(f_y, heading) << level;
        EXPECT_EQ(eta, heading) << level;
    }
}

TEST_F(PrintListPagesOfPositions, NothingCutOffOrPrintedOverInFurtherPositions) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const struct {
        const char* name;
        int application;
        int level;
        void (*change)(PositionRecord*);
        const char* holds;  // code page 850
    } cases[] = {
        {"160 loads x 3: a check and a prerequisite fail", 160, 1,
         [](PositionRecord* r) { Scale_Rows(r->force_rows, r->force_count, 3.0); },
         "(Voraussetzungen nicht erfüllt)"_cp},
        {"160 loads x 1.6, level 2, 5 % tolerated", 160, 2,
         [](PositionRecord* r) {
             Scale_Rows(r->force_rows, r->force_count, 1.6);
             r->print_settings.tolerance = 5.0;
         },
         "Toleranz"},
        {"160 with 8 combinations, level 2: the effective sections of each", 160, 2, Eight_Combinations,
         "Effektives Widerstandsmoment"},
        {"160 with 8 combinations, level 3", 160, 3, Eight_Combinations, "Effektives Widerstandsmoment"},
        {"162 forces x 2.5: the fatigue check fails", 162, 1,
         [](PositionRecord* r) { Scale_Rows(r->force_rows, r->force_count, 2.5); }, "nicht gewährleistet"_cp},
        {"162 forces x 5: a range beyond 1.5 f_y", 162, 1,
         [](PositionRecord* r) { Scale_Rows(r->force_rows, r->force_count, 5.0); },
         "überschreitet den zulässigen Wert"_cp},
        // The crane figures with the rails of each kind and fastening.  Their labels stood on each
        // other: the rail welds' "a5" over the notch points 33 and 35 of the web's top (new flat
        // bar) or 34 (worn), the points 1 and 20 of the flange tips over 33 and 34 beside an A
        // rail's foot on clamps, and below the flange the clamp bolt's distance 25 over the
        // flange's rest of 50 measured from the rail's foot.
        {"162 flat bar welded a5, transverse stiffeners, points on both faces", 162, 1,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FLAT_BAR, CRANE_WELDS, 0, 0); }, "Flachstahlschiene"},
        {"162 flat bar welded a5, 25 % worn, points on one face", 162, 2,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FLAT_BAR, CRANE_WELDS, 2, 1); }, "Flachstahlschiene"},
        {"162 A 75 on clamps", 162, 1, [](PositionRecord* r) { Crane_Rail(r, RAIL_FORM_A, CRANE_CLAMPS, 0, -1); },
         "mit Klemmen"},
        {"162 A 75 on clamps and a pad, 25 % worn, transverse stiffeners", 162, 1,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FORM_A, CRANE_CLAMPS_PAD, 2, 0); }, "Kranschienenunterlage"},
        {"162 F 100 on HV bolts, transverse stiffeners", 162, 1,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FORM_F, CRANE_BOLTS, 0, 0); }, "F-Kranschiene"},
        {"163 with 8 serviceability combinations of six forces: the GZG table", 163, 1,
         [](PositionRecord* r) { Serviceability_Rows(r, 8); }, "M╬\\x,Ed,ser╬r"_cp},
        {"163 with 4 serviceability combinations of six forces: the GZG list", 163, 1,
         [](PositionRecord* r) { Serviceability_Rows(r, 4); }, "M╬\\x,Ed,ser╬r = -12345.67 kNm"_cp},
        {"163 A 75 on clamps and a pad", 163, 1,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FORM_A, CRANE_CLAMPS_PAD, 0, -1); }, "Kranschienenunterlage"},
        {"163 A 75 on clamps, 25 % worn", 163, 2,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FORM_A, CRANE_CLAMPS, 2, -1); }, "mit Klemmen"},
        {"163 flat bar welded a5", 163, 1, [](PositionRecord* r) { Crane_Rail(r, RAIL_FLAT_BAR, CRANE_WELDS, 0, -1); },
         "Flachstahlschiene"},
        {"163 wheel x 4", 163, 1,
         [](PositionRecord* r) {
             r->F_z_Ed *= 4.0, r->F_z_Ed_uls *= 4.0;
             Scale_Rows(r->gzt_rows, r->gzt_count, 4.0);
         },
         "nicht gewährleistet"_cp},
        {"163 ULS x 2.6, 5 % tolerated", 163, 1,
         [](PositionRecord* r) {
             r->F_z_Ed_uls *= 2.6;
             Scale_Rows(r->gzt_rows, r->gzt_count, 2.6);
             r->print_settings.tolerance = 5.0;
         },
         "Toleranz"},
        // A welded girder whose flanges of 50 mm lie in another thickness range than its web
        // (S355: 335 against 355 N/mm²): the material block's line per range, the shear print's
        // f_yw and f_yf, the section resistances with the smallest yield strength.
        {"160 welded girder, flanges 50 mm, level 2", 160, 2, Thick_Flanges, "kleinste Streckgrenze"},
        // The EN recommended set with the eigenvalue tool and a wheel load: patch loading takes
        // k_F, the reduced-stress method alpha_cr of (10.6).
        {"160 eigenvalue tool, F 500 kN, effective area", 160, 1, Tool_With_Wheel_Load<1>, "k╬\\F╬r"_cp},
        {"160 eigenvalue tool, F 500 kN, reduced stresses", 160, 1, Tool_With_Wheel_Load<2>, "(10.6)"},
        // IPN 300 (sloped flanges) under a wheel on its bottom flange with a torque, and under a
        // load on its top flange: tau_t of each point and the cantilever's root thickness.
        // At the web face (0) the sum of the stresses prints sigma_y with its sign, as sigma_v2
        // takes it (it printed 96.2).  EN 1993-6 5.8, Table 5.2, tapered flange:
        // mu = 2 n/(b - t_w) = 50/(125 - 10.8) = 0.43783, c_y0 = -1.096 + 1.095 mu +
        // 0.192 e^(-6.00 mu) = -0.60270, sigma_oy(0) = c_y0 F/t² = -0.60270 x 50 000/15.325² =
        // -128.3 N/mm² with t at the wheel, 75 % of it in the sum: -96.2 N/mm².
        {"163 IPN 300 underslung, torque, level 2", 163, 2, Ipn_Underslung, "╠╬\\uy,Ed,ser╬r(0) = -96.2 N/mm²"_cp},
        {"163 IPN 300 load on the top flange, level 2", 163, 2, Ipn_Top_Load, "am Anschnitt"},
        // Effective sections at the foot of a page kept their caption below them ("Bild:
        // Effektiver Querschnitt ...") on the next page: one stiffener, a box with shear lag, a
        // stiffened web in the interaction of shear and moment.
        {"160 one stiffener, level 1", 160, 1, One_Stiffener<10>, "Bild: Effektiver Querschnitt"},
        {"160 one stiffener, level 2", 160, 2, One_Stiffener<10>, "Bild: Effektiver Querschnitt"},
        {"160 one stiffener, loads x 1.3, level 1", 160, 1, One_Stiffener<13>, "Bild: Effektiver Querschnitt"},
        {"160 box with shear lag, level 1", 160, 1, Box_With_Shear_Lag, "Bild: Effektiver Querschnitt"},
        // Ribs under the load: the section figure beside the input protocol starts at its heading.
        {"163 ribs under a crossing girder", 163, 1, Ribs_Under_The_Load<LOAD_CROSSING_GIRDER>, "Rippen"},
        {"163 ribs under a crossing girder, level 2", 163, 2, Ribs_Under_The_Load<LOAD_CROSSING_GIRDER>, "Rippen"},
        {"163 ribs under a welded plate", 163, 1, Ribs_Under_The_Load<LOAD_WELDED_PLATE>, "Rippen"},
        {"163 ribs under a welded plate, level 0", 163, 0, Ribs_Under_The_Load<LOAD_WELDED_PLATE>, "Rippen"},
        {"163 ribs under another load", 163, 1, Ribs_Under_The_Load<LOAD_OTHER>, "Rippen"},
        {"163 ribs under another load, level 2", 163, 2, Ribs_Under_The_Load<LOAD_OTHER>, "Rippen"},
        {"162 welded girder, S3, every notch point", 162, 1, Welded_Girder_S3, "Interaktion"},
        {"162 welded girder, S3, every notch point, level 2", 162, 2, Welded_Girder_S3, "Interaktion"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Read_Example(c.application)) << c.name;
        c.change(&record);
        record.print_settings.detail_level = c.level;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        Keep_For_Review(c.name, text);
        EXPECT_NE(text.find(c.holds), std::string::npos) << c.name;
        EXPECT_EQ(End_Result_Fault(text), "") << c.name;
        // The check lines judge by the end result's tolerance: a list whose end result holds no
        // check line that says otherwise.
        if (text.find("Nachweis erbracht") != std::string::npos) {
            EXPECT_EQ(text.find("nicht ok"), std::string::npos) << c.name;
        }
        std::size_t words = 0;
        const std::vector<std::string> faults = Faults_Of_Text(text, &words);
        EXPECT_GT(words, 300u) << c.name;
        EXPECT_TRUE(faults.empty()) << c.name << First_Faults(faults);
    }
}

// The load introduction's local stresses of an underslung crane's bottom flange serve its
// serviceability checks (EN 1993-6 7.3): their block names the wheel load and the stresses Ed,ser
// as those checks do (they read F_z,Ed and σ_ux,Ed beside σ_ux,Ed,ser below).  IPN 300, F = 50 kN,
// n = 25 mm, EN 1993-6 Table 5.2 for a tapered flange, μ = 50/(125 - 10.8) = 0.43783,
// t = 15.325 mm at the wheel: c_x0 = -0.981 - 1.479 μ + 1.120 e^(1.322 μ) = 0.36942,
// σ_ox(0) = 0.36942 x 50 000/15.325² = 78.7 N/mm².
TEST_F(PrintListPagesOfPositions, BottomFlangeLocalStressesOfTheLoadIntroductionReadEdSer) {
    ASSERT_TRUE(Read_Example(163));
    Ipn_Underslung(&record);
    record.print_settings.detail_level = 2;
    Reset_OLI_Heading_Writer();
    const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
    const std::size_t block = text.find("lokale Spannungen aus der Kranbahn");
    ASSERT_NE(block, std::string::npos);
    EXPECT_NE(text.find("Vertikallast F╬\\z,Ed,ser╬r = 50.0 kN"_cp, block), std::string::npos);
    EXPECT_NE(text.find("╠╬\\ux,Ed,ser╬r'(0) = 78.7 N/mm²"_cp, block), std::string::npos);
    EXPECT_EQ(text.find("F╬\\z,Ed╬r = 50.0"_cp), std::string::npos);
    EXPECT_EQ(text.find("╠╬\\ux,Ed╬r"_cp), std::string::npos);
}

namespace {

// Three bolt rows in a column flange stiffened beside the first row (t_f 20 mm, e 50, m 40,
// p 80, m2 45 mm to the stiffener), 60 kN per bolt in each row, with the joint's bolts.
void Pages_Stiffened_Column_Flange_Job(ConnectionJobRecord* job) {
    Set_Connection_Job_Defaults(job);
    job->boltedJointOn = job->weldJointOn = job->tensionTStubOn = job->compressionTStubOn = 0;
    job->designForcesGiven = 1, job->commonMaterial = 0;
    Connection_Example_Beam_Column_Bolts(job, 25000.0, 60000.0, 50.0);
    job->tensionTStubOn = 1;
    TStubRecord& t = job->tensionTStub;
    Reset_TStub_Record(&t);
    Set_TStub_Defaults(&t);
    t.flangeKind = TSTUB_COLUMN_FLANGE;
    t.boltsPerRow = 2, t.rowCount = 3, t.rowsIndividually = 1;
    t.innerRow = 0, t.nextToStiffener = 1;
    t.e = 50.0, t.m = 40.0, t.p = 80.0, t.m2 = 45.0, t.e1 = 0.0, t.mx = 0.0;
    t.flange.thickness = 20.0, t.flange.length = 240.0;
    Set_Material_Defaults(&t.flange.material);
    t.fastener = Connection_Example_Bolt_M20_109();
    t.weldCheckOff = 1;
    for (int r = 0; r < 3; ++r) t.loads[r] = 60000.0;
    Connection_Example_Print_Settings(&job->printSettings);
}

// The stiffened column flange alone, without the regulations and the national annex.
void Pages_Column_Flange_Alone_Job(ConnectionJobRecord* job) {
    Pages_Stiffened_Column_Flange_Job(job);
    job->boltedJointOn = 0;
    job->printSettings.regulations = job->printSettings.national_annex_parameters = 0;
}

// The stiffened column flange at the standard detail level.
void Pages_Column_Flange_Level_1_Job(ConnectionJobRecord* job) {
    Pages_Stiffened_Column_Flange_Job(job);
    job->printSettings.detail_level = 1;
}

// The stiffened column flange drawn at a given scale: at 1:5 its scale caption has a row of its
// own above the drawings; at 1:10 its dimensions of 40 and 45 mm are 4 and 4.5 mm on the paper,
// at 1:20 2 and 2.25 mm, the bolt M20 1 mm across.
template <int Scale>
void Pages_Column_Flange_At_Job(ConnectionJobRecord* job) {
    Pages_Stiffened_Column_Flange_Job(job);
    job->printSettings.scale = Scale;
}

// The joint's bolts alone, per bolt F_v,Ed and F_t,Ed, end distance e1.
void Pages_Bolts_Alone_Job(ConnectionJobRecord* job, double F_v, double F_t, double e1) {
    Set_Connection_Job_Defaults(job);
    job->boltedJointOn = job->weldJointOn = job->tensionTStubOn = job->compressionTStubOn = 0;
    job->designForcesGiven = 1, job->commonMaterial = 0;
    Connection_Example_Beam_Column_Bolts(job, F_v, F_t, e1);
    Connection_Example_Print_Settings(&job->printSettings);
}

// F_v,Ed 200 kN per bolt against F_v,Rd 150.8 kN fails the check.
void Pages_Overloaded_Bolts_Job(ConnectionJobRecord* job) { Pages_Bolts_Alone_Job(job, 200000.0, 50000.0, 50.0); }

// The joint's bolts drawn at 1:20: its end distance of 50 mm and bolt spacing of 80 mm are 2.5 and
// 4 mm on the paper, its plates of 15 mm 0.75 mm thick.  A two-digit text of 0.25 cm is
// 2 · 1303/2048 · 0.25 = 0.318 cm wide, with its gaps 0.318 + 2 · 0.025 = 0.368 cm: "80" fits
// between its extension lines (0.4 cm), "50" (0.25 cm) and "15" (0.075 cm) go outside.
void Pages_Bolts_At_1_20_Job(ConnectionJobRecord* job) {
    Pages_Bolts_Alone_Job(job, 25000.0, 50000.0, 50.0);
    job->printSettings.scale = 20.0;
}

// An end distance of 15 mm, below 1.2 d0 = 26.4 mm (EN 1993-1-8 Table 3.3): the geometry
// prerequisite fails.
void Pages_Short_End_Distance_Job(ConnectionJobRecord* job) { Pages_Bolts_Alone_Job(job, 25000.0, 50000.0, 15.0); }

// The column base of the shipped example with the weld's forces 2.06 times (U 0.500 · 2.06 =
// 1.03) and the compressed flange's 1.2 times (U 0.848 · 1.2 = 1.018), 5 % tolerated.
void Pages_Tolerated_Base_Job(ConnectionJobRecord* job) {
    Build_Base_Plate_Job(job);
    WeldCheckRecord& w = job->weldJoint;
    w.n_ed *= 2.06, w.vp_ed *= 2.06;
    job->compressionTStub.compressionForce *= 1.2;
    job->printSettings.tolerance = 5.0;
}

// The column base's compressed T-stub drawn at a given scale: its chain c1 50 | t 15 | c2 55 mm
// under the base plate is 5 | 1.5 | 5.5 mm on the paper at 1:10.
template <int Scale>
void Pages_Base_At_Job(ConnectionJobRecord* job) {
    Pages_Tolerated_Base_Job(job);
    job->weldJointOn = 0;
    job->printSettings.scale = Scale;
}

// The column base's welds alone (flange t2 = 15 mm on the base plate t1 = 25 mm, 200 mm long)
// as one kind of welded joint, drawn at 1:Scale.  At 1:20 the flange is 0.75 mm and the base
// plate 1.25 mm thick on the paper, the throat a = 5 mm of a fillet weld 0.25 mm: no plate
// number or throat text of 2.5 mm fits in them.
enum PagesWeldKind {
    PAGES_DOUBLE_FILLET,    // fillet welds on both sides of the flange
    PAGES_ONE_FILLET,       // one fillet weld on the left, its eccentricity considered
    PAGES_BUTT_ONE_SIDED,   // single-bevel butt weld through the flange (HV)
    PAGES_BUTT_TWO_SIDED,   // double-bevel butt weld, half the flange from each side (K)
    PAGES_BUTT_IN_LINE_X,   // the plates in line, X seam
    PAGES_BUTT_IN_LINE_V,   // the plates in line, V seam from one side
    PAGES_FILLET_AT_60,     // one fillet weld in the 60 degree corner of a leaning flange
    PAGES_PACKED_FILLET,    // fillet welds on both sides, on a 12 mm packing plate
    PAGES_SLOT,             // slot weld d 20, l 60 in a 5 mm plate
    PAGES_PLUG,             // plug weld d 20 in a 10 mm plate
};

template <int Kind, int Scale>
void Pages_Weld_At_Job(ConnectionJobRecord* job) {
    Build_Base_Plate_Job(job);
    job->compressionTStubOn = 0;
    job->printSettings.scale = Scale;
    WeldCheckRecord& w = job->weldJoint;
    w.n_ed = 100000.0, w.vp_ed = 20000.0;
    if (Kind == PAGES_DOUBLE_FILLET) return;
    if (Kind == PAGES_FILLET_AT_60) {
        w.side = 1, w.weld.opening_angle = 60.0;
        return;
    }
    if (Kind == PAGES_PACKED_FILLET) {
        w.packing_plate = 1, w.packing_thickness = 12.0;
        return;
    }
    if (Kind == PAGES_SLOT || Kind == PAGES_PLUG) {
        w.side = 1;
        w.weld.weld_type = Kind == PAGES_SLOT ? WELD_SLOT : WELD_PLUG;
        w.plate1.thickness = Kind == PAGES_SLOT ? 5.0 : 10.0;
        w.weld.throat = Kind == PAGES_SLOT ? 5.0 : 10.0;
        w.weld.slot_diameter = 20.0, w.weld.slot_length = Kind == PAGES_SLOT ? 60.0 : 20.0;
        return;
    }
    if (Kind == PAGES_ONE_FILLET) {
        w.side = 1, w.options |= WELD_OPTION_ONE_SIDED, w.weld.throat = 7.0;
        return;
    }
    w.weld.weld_type = WELD_BUTT, w.weld.full_penetration = 1, w.weld.throat = 0.0;
    w.side = Kind == PAGES_BUTT_ONE_SIDED || Kind == PAGES_BUTT_IN_LINE_V ? 1 : 0;
    if (Kind == PAGES_BUTT_IN_LINE_X || Kind == PAGES_BUTT_IN_LINE_V) w.weld.opening_angle = 0.0;
}

}  // namespace

// Connection jobs of every kind beyond the shipped examples: a column flange with three bolt
// rows beside a stiffener, bolts that fail, bolts whose end distance fails the prerequisite, and
// a column base accepted within a tolerance; drawn at given scales, the column flange, the bolts,
// the column base and the welded joints of each kind (fillet welds on one or both sides, also at
// 60 degrees and on a packing plate, butt welds one- and two-sided in T joints and in line, the
// plans of slot and plug welds).
// Each case names a text its list must hold.
TEST_F(PrintListPagesOfConnectionJobs, NothingCutOffOrPrintedOverInFurtherJobs) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const struct {
        const char* name;
        void (*build)(ConnectionJobRecord*);
        const char* holds;  // code page 850
    } cases[] = {
        {"stiffened column flange, three rows", Pages_Stiffened_Column_Flange_Job, "Nachweis erbracht"},
        {"stiffened column flange alone", Pages_Column_Flange_Alone_Job, "Nachweis erbracht"},
        {"stiffened column flange, level 1", Pages_Column_Flange_Level_1_Job, "Nachweis erbracht"},
        {"overloaded bolts", Pages_Overloaded_Bolts_Job, "nicht gewährleistet"_cp},
        {"end distance too short", Pages_Short_End_Distance_Job, "Minimale Rand- und Lochabstände"_cp},
        {"column base, 5 % tolerated", Pages_Tolerated_Base_Job, "Toleranz"},
        {"stiffened column flange at 1:5", Pages_Column_Flange_At_Job<5>, "Maßstab 1:5.0"_cp},
        {"stiffened column flange at 1:10", Pages_Column_Flange_At_Job<10>, "Maßstab 1:10.0"_cp},
        {"stiffened column flange at 1:20", Pages_Column_Flange_At_Job<20>, "Maßstab 1:20.0"_cp},
        {"bolted joint at 1:20", Pages_Bolts_At_1_20_Job, "Maßstab 1:20.0"_cp},
        {"column base at 1:5", Pages_Base_At_Job<5>, "Maßstab 1:5.0"_cp},
        {"column base at 1:10", Pages_Base_At_Job<10>, "Maßstab 1:10.0"_cp},
        {"column base at 1:20", Pages_Base_At_Job<20>, "Maßstab 1:20.0"_cp},
        {"double fillet weld at 1:5", Pages_Weld_At_Job<PAGES_DOUBLE_FILLET, 5>, "Maßstab 1:5.0"_cp},
        {"one-sided fillet weld at 1:5", Pages_Weld_At_Job<PAGES_ONE_FILLET, 5>, "Maßstab 1:5.0"_cp},
        {"one-sided butt weld at 1:5", Pages_Weld_At_Job<PAGES_BUTT_ONE_SIDED, 5>, "Maßstab 1:5.0"_cp},
        {"two-sided butt weld at 1:5", Pages_Weld_At_Job<PAGES_BUTT_TWO_SIDED, 5>, "Maßstab 1:5.0"_cp},
        {"butt weld in line, X at 1:5", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_X, 5>, "Maßstab 1:5.0"_cp},
        {"butt weld in line, V at 1:5", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_V, 5>, "Maßstab 1:5.0"_cp},
        {"double fillet weld at 1:10", Pages_Weld_At_Job<PAGES_DOUBLE_FILLET, 10>, "Maßstab 1:10.0"_cp},
        {"one-sided fillet weld at 1:10", Pages_Weld_At_Job<PAGES_ONE_FILLET, 10>, "Maßstab 1:10.0"_cp},
        {"one-sided butt weld at 1:10", Pages_Weld_At_Job<PAGES_BUTT_ONE_SIDED, 10>, "Maßstab 1:10.0"_cp},
        {"two-sided butt weld at 1:10", Pages_Weld_At_Job<PAGES_BUTT_TWO_SIDED, 10>, "Maßstab 1:10.0"_cp},
        {"butt weld in line, X at 1:10", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_X, 10>, "Maßstab 1:10.0"_cp},
        {"butt weld in line, V at 1:10", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_V, 10>, "Maßstab 1:10.0"_cp},
        {"double fillet weld at 1:20", Pages_Weld_At_Job<PAGES_DOUBLE_FILLET, 20>, "Maßstab 1:20.0"_cp},
        {"one-sided fillet weld at 1:20", Pages_Weld_At_Job<PAGES_ONE_FILLET, 20>, "Maßstab 1:20.0"_cp},
        {"one-sided butt weld at 1:20", Pages_Weld_At_Job<PAGES_BUTT_ONE_SIDED, 20>, "Maßstab 1:20.0"_cp},
        {"two-sided butt weld at 1:20", Pages_Weld_At_Job<PAGES_BUTT_TWO_SIDED, 20>, "Maßstab 1:20.0"_cp},
        {"butt weld in line, X at 1:20", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_X, 20>, "Maßstab 1:20.0"_cp},
        {"butt weld in line, V at 1:20", Pages_Weld_At_Job<PAGES_BUTT_IN_LINE_V, 20>, "Maßstab 1:20.0"_cp},
        {"fillet weld at 60 degrees at 1:5", Pages_Weld_At_Job<PAGES_FILLET_AT_60, 5>, "Maßstab 1:5.0"_cp},
        {"fillet welds on a packing plate at 1:5", Pages_Weld_At_Job<PAGES_PACKED_FILLET, 5>, "Maßstab 1:5.0"_cp},
        {"fillet weld at 60 degrees at 1:10", Pages_Weld_At_Job<PAGES_FILLET_AT_60, 10>, "Maßstab 1:10.0"_cp},
        {"fillet welds on a packing plate at 1:10", Pages_Weld_At_Job<PAGES_PACKED_FILLET, 10>, "Maßstab 1:10.0"_cp},
        {"fillet weld at 60 degrees at 1:20", Pages_Weld_At_Job<PAGES_FILLET_AT_60, 20>, "Maßstab 1:20.0"_cp},
        {"fillet welds on a packing plate at 1:20", Pages_Weld_At_Job<PAGES_PACKED_FILLET, 20>, "Maßstab 1:20.0"_cp},
        {"slot weld at 1:5", Pages_Weld_At_Job<PAGES_SLOT, 5>, "Maßstab 1:5.0"_cp},
        {"plug weld at 1:5", Pages_Weld_At_Job<PAGES_PLUG, 5>, "Maßstab 1:5.0"_cp},
        {"slot weld at 1:10", Pages_Weld_At_Job<PAGES_SLOT, 10>, "Maßstab 1:10.0"_cp},
        {"plug weld at 1:10", Pages_Weld_At_Job<PAGES_PLUG, 10>, "Maßstab 1:10.0"_cp},
        {"slot weld at 1:20", Pages_Weld_At_Job<PAGES_SLOT, 20>, "Maßstab 1:20.0"_cp},
        {"plug weld at 1:20", Pages_Weld_At_Job<PAGES_PLUG, 20>, "Maßstab 1:20.0"_cp},
    };
    for (const auto& c : cases) {
        ConnectionJobRecord job;
        Init_Connection_Job(&job);
        Reset_Connection_Job(&job);
        c.build(&job);
        Reset_OLI_Writer();
        Reset_OLI_Heading_Writer();
        PrintListCapture capture;
        Calculate_Connection_Job(&job, capture.stream());
        End_OLI_Paragraph(capture.stream());
        const std::string text = capture.Text();
        Free_Connection_Job(&job);
        EXPECT_NE(text.find(c.holds), std::string::npos) << c.name;
        // The check lines judge by the end result's tolerance: a list whose end result holds no
        // check line that says otherwise.
        if (text.find("Nachweis erbracht") != std::string::npos) {
            EXPECT_EQ(text.find("nicht ok"), std::string::npos) << c.name;
        }
        std::size_t words = 0;
        const std::vector<std::string> faults = Faults_Of_Text(text, &words);
        EXPECT_GT(words, 300u) << c.name;
        EXPECT_TRUE(faults.empty()) << c.name << First_Faults(faults);
    }
}

namespace {

// The lowest point (cm from the page's top) that anything of the body reaches on the page: its
// text lines and its figures' lines and fills.
double Body_End_Of_Page(const OliLayout& layout, int page) {
    double end = OLI_BODY_TOP_CM;
    for (const OliPlacedLine& line : layout.lines)
        if (line.page == page && line.role != OLI_ROLE_PAGE_FRAME) end = std::max(end, line.top + line.height);
    for (const OliPageItem& item : layout.pages[static_cast<std::size_t>(page)].items) {
        if (item.role != OLI_ROLE_FIGURE) continue;
        if (item.kind == OLI_ITEM_LINE) end = std::max(end, std::max(item.y, item.y1));
        for (std::size_t i = 1; i < item.points.size(); i += 2) end = std::max(end, item.points[i]);
    }
    return end;
}

}  // namespace

// A joint's chapter after a page filled to two thirds: the page ends at most 15 % of the body
// (0.15 · 25.9 = 3.885 cm, above 28.2 - 3.885 = 24.315 cm) empty.  46 lines of 0.38 cm end at
// 2.3 + 46 · 0.38 = 19.78 cm and leave 8.42 cm (32.5 %); a chapter that asked for 10 cm before its
// heading (room for its whole drawing) went to the next page and left all of it empty.  The
// heading needs only its first lines: the layout keeps it with the drawing below it, draws the
// drawing smaller or sets it on the next page with the text after it filling this one.
TEST_F(PrintListPagesOfConnectionJobs, ChapterAfterAPartlyFilledPageLeavesNoLargeEmptyEnd) {
    const double fullest_end = OLI_BODY_BOTTOM_CM - 0.15 * (OLI_BODY_BOTTOM_CM - OLI_BODY_TOP_CM);
    const struct {
        const char* name;
        void (*build)(ConnectionJobRecord*);
    } cases[] = {
        {"bolts of the end plate",
         [](ConnectionJobRecord* j) { Build_End_Plate_Job(j), j->tensionTStubOn = 0; }},
        {"T-stub of the end plate",
         [](ConnectionJobRecord* j) { Build_End_Plate_Job(j), j->boltedJointOn = 0; }},
        {"welds of the column base",
         [](ConnectionJobRecord* j) { Build_Base_Plate_Job(j), j->compressionTStubOn = 0; }},
        {"base plate of the column base",
         [](ConnectionJobRecord* j) { Build_Base_Plate_Job(j), j->weldJointOn = 0; }},
    };
    for (const auto& c : cases) {
        ConnectionJobRecord job;
        Init_Connection_Job(&job);
        Reset_Connection_Job(&job);
        c.build(&job);
        job.printSettings.national_annex_parameters = job.printSettings.regulations = 0;
        Reset_OLI_Writer();
        Reset_OLI_Heading_Writer();
        PrintListCapture capture;
        for (int i = 1; i <= 46; ++i) Write_OLI_Line(capture.stream(), "%sZeile %d\n", LinePrefixText, i);
        End_OLI_Paragraph(capture.stream());
        Calculate_Connection_Job(&job, capture.stream());
        End_OLI_Paragraph(capture.stream());
        Free_Connection_Job(&job);
        const std::string text = capture.Text();
        OliDocument document;
        Read_Oli_Document(text.data(), text.size(), &document);
        OliLayout layout;
        Lay_Out_Oli_Document(document, Oli_Face_Metrics(), &layout);
        ASSERT_GE(layout.pages.size(), 2u) << c.name;
        const OliPlacedLine* last_filler = nullptr;
        for (const OliPlacedLine& line : layout.lines)
            if (line.text.find("Zeile 46") != std::string::npos) last_filler = &line;
        ASSERT_NE(last_filler, nullptr) << c.name;
        ASSERT_EQ(last_filler->page, 0) << c.name;
        EXPECT_NEAR(last_filler->top + last_filler->height, 19.78, 0.01) << c.name;  // the fixture shows the fault
        EXPECT_GE(Body_End_Of_Page(layout, 0), fullest_end) << c.name;
    }
}

namespace {

// The placed lines of a print list given as its text (code page 850).
std::vector<OliPlacedLine> Placed_Lines_Of(const std::string& text) {
    OliDocument document;
    Read_Oli_Document(text.data(), text.size(), &document);
    OliLayout layout;
    Lay_Out_Oli_Document(document, Oli_Face_Metrics(), &layout);
    return layout.lines;
}

// A notch point's checks as the fatigue check prints them on its four columns (stops 3, 6, 29,
// 61): a failed range, one within a tolerance of 1.5 %, one fulfilled and the interaction.  The
// first point of the list names them "Pkt." in the first column, the points after it stand with
// their labels in the second ("\t21: y = ..."), their further checks in the fourth.  Points 20
// and 11 to 18 with one check each come before point 21: read as one item with it (14 lines,
// more than are kept on one page), point 21's lines were parted.
std::string Notch_Point_Block(int filler_lines) {
    std::string text = "#SHOWPARA\n0x0\n4\n-1\n";
    for (int i = 0; i < filler_lines; ++i) text += " Zeile " + std::to_string(i + 1) + "\n";
    text += "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
    text += "#SHOWPARA\n0x40\n4\n0x0 4\n2 3\n2 6\n2 29\n2 61\n-1\n";
    text +=
        " Nachweis der Kerbspannungen:\n"_cp
        " Pkt.╬t20: ╬ty = -150.0 mm, z = 19.0 mm╬t└╬\\Ff╬r╬/.╬rú╠╬\\E,2,x╬r = 28.1 N/mm²  ╬H<╬r  ú╠╬\\C,x╬r/└╬\\Mf╬r = "_cp
        "139.1 N/mm²  ╬tê  U╬\\ú╠x╬r = 0.202  ╬{C 1 40 140 255}╬Hok╬{C 768}╬r\n"_cp;
    for (int point = 11; point <= 18; ++point)
        text += " ╬t"_cp + std::to_string(point) +
                ": ╬ty = 150.0 mm, z = 19.0 mm╬t└╬\\Ff╬r╬/.╬rú╠╬\\E,2,x╬r = 28.1 N/mm²  ╬H<╬r  ú╠╬\\C,x╬r/└╬\\Mf╬r = "_cp
                "139.1 N/mm²  ╬tê  U╬\\ú╠x╬r = 0.202  ╬{C 1 40 140 255}╬Hok╬{C 768}╬r\n"_cp;
    text +=
        " ╬t21: ╬ty = -150.0 mm, z = 0.0 mm╬t└╬\\Ff╬r╬/.╬rú╠╬\\E,2,z╬r = 53.5 N/mm²  ╬H>╬r  ú╠╬\\C,z╬r/└╬\\Mf╬r = "_cp
        "34.8 N/mm²  ╬tê  U╬\\ú╠z╬r = 1.538  ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}╬r\n"_cp
        " ╬t╬t╬t└╬\\Ff╬r╬/.╬rú╠╬\\E,2,x╬r = 133.7 N/mm²  ╬H<╬r  ú╠╬\\C,x╬r/└╬\\Mf╬r = 139.1 N/mm²  ╬tê  "_cp
        "U╬\\ú╠x╬r = 1.009  ╬H¾╬r  1 + 1,5 % Toleranz  ╬{C 1 40 140 255}╬Hok╬{C 768}╬r\n"_cp
        " ╬t╬t╬t└╬\\Ff╬r╬/.╬rúÍ╬\\E,2╬r = 77.5 N/mm²  ╬H<╬r  úÍ╬\\C╬r/└╬\\Mf╬r = 87.0 N/mm²  ╬tê  U╬\\úÍ╬r = 0.891  "_cp
        "╬{C 1 40 140 255}╬Hok╬{C 768}╬r\n"_cp
        " ╬t╬t╬tInteraktion U╬\\i╬r = U╬\\ú╠x╬r╬/3╬r+U╬\\ú╠z╬r╬/3╬r+U╬\\úÍ╬r╬/5╬r = 3.660  ╬H>╬r  1  ╬{C 1 230 0 0}╬Hnicht "_cp
        "ok !!╬{C 768}╬r\n"_cp
        " ╬t22: ╬ty = 150.0 mm, z = 0.0 mm╬t└╬\\Ff╬r╬/.╬rú╠╬\\E,2,x╬r = 30.0 N/mm²  ╬H<╬r  ú╠╬\\C,x╬r/└╬\\Mf╬r = "_cp
        "139.1 N/mm²  ╬tê  U╬\\ú╠x╬r = 0.216  ╬{C 1 40 140 255}╬Hok╬{C 768}╬r\n"_cp
        "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n"_cp;
    return text;
}

}  // namespace

// A verdict stays on the line of the utilisation it judges: where the comparison and the verdict
// do not fit on one line, "-> U = 1.538  nicht ok !!" stands whole on a line of its own (it was
// broken into "->" / "U = 1.538 nicht" / "ok !!" at the right margin), and so does the bound with
// its tolerance ("U = 1.009 <= 1 +" / "1,5 % Toleranz ok").  A point's checks stand on one page:
// with the filler moving the point over the foot of page 1 line by line (68 lines of 0.38 cm
// fill the body of 25.9 cm), all lines of point 21 share a page.
TEST(PrintListPages, VerdictStaysOnTheLineOfItsUtilisationAndAPointsChecksOnOnePage) {
    for (int filler = 0; filler <= 70; filler += (filler < 45 ? 45 : 1)) {
        const std::vector<OliPlacedLine> lines = Placed_Lines_Of(Notch_Point_Block(filler));
        int found = 0, point_page = -1;
        bool point = false;
        for (const OliPlacedLine& line : lines) {
            const std::string& t = line.text;
            if (t.find("21:") != std::string::npos) point = true;
            if (t.find("22:") != std::string::npos) point = false;
            if (point) {
                if (point_page < 0) point_page = line.page;
                EXPECT_EQ(line.page, point_page) << filler << ": " << t;
            }
            const std::size_t verdict = t.find("ok");
            if (verdict == std::string::npos) continue;
            // The line that holds a verdict holds its utilisation: "U... = <value>" before it.
            EXPECT_NE(t.find(" = "), std::string::npos) << filler << ": " << t;
            for (const char* value : {"1.538", "1.009", "0.891", "3.660", "0.216"})
                if (t.find(value) != std::string::npos) ++found;
            if (t.find("1.538") != std::string::npos) {
                EXPECT_NE(t.find("1.538  nicht ok !!"), std::string::npos) << t;
            }
            if (t.find("1.009") != std::string::npos) {
                EXPECT_NE(t.find("1.009  ¾  1 + 1,5 % Toleranz  ok"_cp), std::string::npos) << t;
            }
        }
        EXPECT_EQ(found, 5) << filler;
    }
}

// The effective sections of the plate-buckling example say what they show and stand after the
// text they belong to: each figure has its caption (the action and the units), and no line of the
// part after it stands between its text and the figure.  In the reviewed list of level 1 the
// section for N_Ed = -500 kN alone did not fit under its text and waited for the next page while
// the part "Effektives Widerstandsmoment für M_Ed = 3200.0 kNm" filled the page: the figure stood
// between its "Flansch unten" and "Steg".
TEST(PrintListPages, EffectiveSectionsStandAfterTheirTextWithTheirCaption) {
    for (int level : {1, 2}) {  // level 3 prints no section for N alone
        const std::string list =
            Read_File(STEGBLECH_SOURCE_DIR "/tests/shell/expected/example_160_level" + std::to_string(level) + ".oli");
        ASSERT_FALSE(list.empty()) << level;
        const std::vector<OliPlacedLine> lines = Placed_Lines_Of(list);
        auto first = [&](const std::string& text) {
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
            return -1;
        };
        const int caption = first("Bild: Effektiver Querschnitt f\x81r N");
        const int part = first("Effektives Widerstandsmoment f\x81r M");
        ASSERT_GE(caption, 0) << level;
        ASSERT_GE(part, 0) << level;
        EXPECT_LT(caption, part) << level;  // the figure closes its part before the next begins
        // Placed lines are recorded in reading order: page by page, downwards.
        EXPECT_TRUE(lines[caption].page < lines[part].page ||
                    (lines[caption].page == lines[part].page && lines[caption].top < lines[part].top))
            << level;
        // Every figure of the list has its caption, but for the sign sketch of the internal forces
        // set beside the load table (a symbol, no figure of the girder).
        std::size_t figures = 0, captions = 0;
        for (std::size_t at = list.find("#SHOWGRAFIC"); at != std::string::npos; at = list.find("#SHOWGRAFIC", at + 1))
            figures += list.substr(at, list.find("\n#", at + 1) - at).find("schnittgroessen") == std::string::npos;
        for (const OliPlacedLine& l : lines) captions += l.text.find("Bild: ") == 0;
        EXPECT_EQ(captions, figures) << level;
    }
}

// One length, one unit: the panel length a of the plate-buckling example (2500 mm) is printed in
// mm wherever the list names it (it read "a = 250.0 cm" in the input protocol and "a = 2500.0 mm"
// in the checks).
TEST(PrintListPages, PanelLengthIsPrintedInOneUnit) {
    for (int level : {0, 1, 2, 3}) {
        const std::string list =
            Read_File(STEGBLECH_SOURCE_DIR "/tests/shell/expected/example_160_level" + std::to_string(level) + ".oli");
        ASSERT_FALSE(list.empty()) << level;
        int found = 0;
        for (std::size_t at = list.find(" a = "); at != std::string::npos; at = list.find(" a = ", at + 1)) {
            const std::string value = list.substr(at + 5, list.find_first_of("\n,", at) - at - 5);
            EXPECT_EQ(value.find(" cm"), std::string::npos) << level << ": a = " << value;  // (the weld's a is 5 mm)
            found += value == "2500.0 mm";
        }
        EXPECT_GT(found, 0) << level;
    }
}

// The chapter of the national annex's parameters lists what the check uses: the fatigue check
// of 162 takes gamma_Mf of EN 1993-1-9 3(7), none of EN 1993-1-1's bow imperfections (5.3.2),
// partial factors gamma_M0/gamma_M1 (6.1) or lateral-torsional buckling (6.3.2); the plate-buckling
// check of 160 takes EN 1993-1-1's partial factors, so its list keeps that table.
TEST_F(PrintListPagesOfPositions, AnnexChapterListsOnlyTheParametersTheCheckUses) {
    const struct {
        int application;
        bool en1993_1_1;
    } cases[] = {{162, false}, {160, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Read_Example(c.application));
        record.print_settings.national_annex_parameters = 1;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        const std::size_t chapter = text.find("Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
        ASSERT_NE(chapter, std::string::npos) << c.application;
        const std::string annex = text.substr(chapter);
        EXPECT_EQ(annex.find("Vorkrümmung"_cp) != std::string::npos, c.en1993_1_1) << c.application;
        EXPECT_EQ(annex.find("Teilsicherheitsbeiwerte für Baustahl"_cp) != std::string::npos, c.en1993_1_1)
            << c.application;
        EXPECT_EQ(annex.find("Biegedrillknicken") != std::string::npos, c.en1993_1_1) << c.application;
        if (c.application == 162) {
            EXPECT_NE(annex.find("Teilsicherheitsbeiwert für Ermüdung"_cp), std::string::npos);
        }
    }
}

// Notch points at one place with the same detail categories are one point: HE 400 A of the
// crane-runway example has no tip radii in its notch points 2 and 3 (both at y = -150, z = 19 mm,
// the flange's underside at its edge, category 160).  Selected both, the figure, the tables and
// the checks, and the input protocol's table of the detail categories list them once as "2, 3"
// (each was listed twice, their labels on each other) and a note says that they coincide.
TEST_F(PrintListPagesOfPositions, CoincidingNotchPointsAreListedOnce) {
    ASSERT_TRUE(Read_Example(162));
    ASSERT_GE(record.fatigue.notch_point_count, 3);
    const NotchPoint& p2 = record.fatigue.notch_points[1];
    const NotchPoint& p3 = record.fatigue.notch_points[2];
    ASSERT_NEAR(p2.y_f, p3.y_f, 1e-9);
    ASSERT_NEAR(p2.z_f, p3.z_f, 1e-9);
    record.fatigue.notch_points[1].selected = record.fatigue.notch_points[2].selected = 1;
    record.fatigue.governing_points_only = 0;  // every selected point in the protocol
    record.print_settings.detail_level = 1;
    Reset_OLI_Heading_Writer();
    const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
    Keep_For_Review("162 coinciding notch points 2 and 3", text);
    const std::size_t checks = text.find("Nachweis der Kerbspannungen");
    ASSERT_NE(checks, std::string::npos);
    EXPECT_NE(text.find("╬t2, 3: ╬ty = -150.0 mm, z = 19.0 mm"_cp, checks), std::string::npos);
    for (const char* alone : {"╬t2:╬ty"_cp, "╬t3:╬ty"_cp, "╬t2: ╬ty"_cp, "╬t3: ╬ty"_cp})  // in no table
        EXPECT_EQ(text.find(alone), std::string::npos) << alone;
    EXPECT_NE(text.find("╬t2, 3:╬ty"_cp), std::string::npos);  // the tables' rows
    EXPECT_NE(text.find("Pkt. 2, 3 fallen zusammen"), std::string::npos);
    EXPECT_NE(text.find("\xAE" "2, 3\xAF"), std::string::npos);  // the figure's one label
    // The input protocol's table of the detail categories: one row "2, 3" (the point column
    // widens from 4 to 5 characters, a blank before the label), its note below the table,
    // before the checks.
    const std::size_t table = text.find("Kerbfälle: Ermüdungsfestigkeiten"_cp);
    ASSERT_NE(table, std::string::npos);
    const std::size_t table_end = text.find("#END_OF_TEXT", table);
    const std::string rows = text.substr(table, table_end - table);
    EXPECT_NE(rows.find("\n  2, 3  -150.0    19.0   160.0"), std::string::npos) << rows;
    for (const char* alone : {"\n     2  -150.0", "\n     3  -150.0", "\n    2  -150.0", "\n    3  -150.0"})
        EXPECT_EQ(rows.find(alone), std::string::npos) << rows;
    const std::size_t input_note = text.find("Pkt. 2, 3 fallen zusammen", table_end);
    EXPECT_LT(input_note, checks);
    std::size_t words = 0;
    const std::vector<std::string> faults = Faults_Of_Text(text, &words);
    EXPECT_TRUE(faults.empty()) << First_Faults(faults);
}

// The end of a list keeps together what belongs together: the chapter "Endergebnis" with its
// result lines and its closing verdict (the verdict stood alone at the top of a page), and the
// last lines of a long block (the standards list's last entry on a last page of its own).  The
// filler moves both over the foot of page 1 line by line (68 lines of 0.38 cm fill its body).
TEST(PrintListPages, EndResultAndTheLastLinesOfABlockStayTogether) {
    for (int filler = 56; filler <= 70; ++filler) {
        std::string text = "#SHOWPARA\n0x0\n4\n-1\n";
        for (int i = 0; i < filler; ++i) text += " Zeile " + std::to_string(i + 1) + "\n";
        text += "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
        text += "#SHOWPARA\n0x40\n5\n0x0 1\n1 0.3\n-1\n \xCE@3.\xCEtEndergebnis\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
                "#LAYOUT ypos 1 0.1\n#LAYOUT margins 1 0.3 0\n#LAYOUT ypos 1 -0.19\n\n"
                "#SHOWPARA\n0x50\n4\n2 0.3\n0x0 1\n2 25\n-1\n \xCEHMaximale Ausnutzung:\xCEr \xCEtmax U = 0.423  <  1  ok\n"
                "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x0 1\n2 25\n-1\n \xCE" "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n"
                "#LAYOUT margins 1 0 0\n#SHOWPARA\n0x0\n4\n-1\n";
        for (int i = 0; i < 12; ++i) text += " Norm " + std::to_string(i + 1) + "\n";
        text += "#END_OF_TEXT\n";
        const std::vector<OliPlacedLine> lines = Placed_Lines_Of(text);
        int heading = -1, verdict = -1, tail_first = -1, tail_last = -1;
        for (const OliPlacedLine& l : lines) {
            if (l.text.find("Endergebnis") != std::string::npos) heading = l.page;
            if (l.text.find("Nachweis erbracht") != std::string::npos) verdict = l.page;
            if (l.text == "Norm 10") tail_first = l.page;
            if (l.text == "Norm 12") tail_last = l.page;
        }
        ASSERT_GE(heading, 0) << filler;
        EXPECT_EQ(verdict, heading) << filler;
        EXPECT_EQ(tail_first, tail_last) << filler;
    }
}


// The list of the standards closes every list as a chapter of its own ("4. Vorschriften", its
// entries of two to five lines).  Where the page before could take only its first entries, the
// last page held 3 to 10 lines of it: the chapter now stands whole on one page with its heading.
// The filler moves the chapter of the fatigue example's list over the foot of page 1 line by
// line (68 lines of 0.38 cm fill the body of 25.9 cm; the chapter takes about 15 lines).
TEST(PrintListPages, ClosingListOfStandardsStandsWholeOnOnePage) {
    const std::string list = Read_File(STEGBLECH_SOURCE_DIR "/tests/shell/expected/example_162_level1.oli");
    const std::size_t heading = list.rfind("#LAYOUT bookmark 0x0 \xCE@4. Vorschriften");
    ASSERT_NE(heading, std::string::npos);
    const std::size_t start = list.rfind("#LAYOUT reserve", list.rfind("#LAYOUT margins", heading));
    ASSERT_NE(start, std::string::npos);
    const std::string chapter = list.substr(start);
    for (int filler = 40; filler <= 68; ++filler) {
        std::string text = "#SHOWPARA\n0x0\n4\n-1\n";
        for (int i = 0; i < filler; ++i) text += " Zeile " + std::to_string(i + 1) + "\n";
        text += "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n" + chapter;
        const std::vector<OliPlacedLine> lines = Placed_Lines_Of(text);
        int heading_page = -1, entries = 0;
        for (const OliPlacedLine& l : lines) {
            if (l.text.find("Vorschriften") != std::string::npos) heading_page = l.page;
            if (heading_page < 0 || l.text.find("EN 199") == std::string::npos) continue;
            ++entries;
            EXPECT_EQ(l.page, heading_page) << filler << ": " << l.text;
        }
        ASSERT_GE(heading_page, 0) << filler;
        EXPECT_GE(entries, 8) << filler;
    }
}

// A figure keeps its caption below it.  A figure in print units 16 x 10 cm (a section with its
// dimension below its lowest line: the text "1500" set by its middle 0.6 print cm under the
// window, at least 0.25 cm high) with its caption "Bild: ..." below it and the line after it,
// moved over the foot of page 1 line by line by the filler (lines of 0.38 cm).  Where the rest of
// the page takes the figure only smaller (from 6 cm of 10 on), it was drawn to end one caption
// line above the foot, the dimension's text reaching 0.6 x share + 0.125 cm below it: the caption
// stood alone at the head of the next page, before "Nachweis".  The figure is drawn smaller by
// what it draws below its window, or set on the next page with its caption.
TEST(PrintListPages, FigureKeepsItsCaptionBelowItAtTheFootOfAPage) {
    const std::string figure = "#SHOWGRAFIC\n 0 0 0\n 1 0 0\n Bild: Querschnitt, Ma\xE1" "e in mm\n-1\n0 16 0 10\n"
                               " 1 0 0 16 0\n 1 0 10 16 10\n 1 0 0 0 10\n 1 16 0 16 10\n"
                               " 13 0.25\n 9 8 -0.6 8 -0.6 210 \xAE" "1500\xAF\n -1\n";
    int smaller = 0;
    for (int filler = 30; filler <= 60; ++filler) {
        std::string text = "#SHOWPARA\n0x0\n4\n-1\n";
        for (int i = 0; i < filler; ++i) text += " Zeile " + std::to_string(i + 1) + "\n";
        text += "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n" + figure;
        text += "#SHOWPARA\n0x0\n4\n-1\n Nachweis: N/N╬\\Rd╬r = 0.500  <  1  ok\n#END_OF_TEXT\n"_cp;
        OliDocument document;
        Read_Oli_Document(text.data(), text.size(), &document);
        OliLayout layout;
        Lay_Out_Oli_Document(document, Oli_Face_Metrics(), &layout);
        const std::vector<std::string> faults = Caption_Faults(layout);
        EXPECT_TRUE(faults.empty()) << filler << First_Faults(faults);
        int caption_page = -1, figure_page = -1;
        double figure_height = 0.0, top = 1e9, bottom = -1e9;
        for (const OliPlacedLine& l : layout.lines)
            if (l.text.find("Bild: Querschnitt") != std::string::npos) caption_page = l.page;
        for (std::size_t p = 0; p < layout.pages.size(); ++p)
            for (const OliPageItem& item : layout.pages[p].items)
                if (item.role == OLI_ROLE_FIGURE && item.kind == OLI_ITEM_LINE) {
                    figure_page = static_cast<int>(p);
                    top = std::min({top, item.y, item.y1}), bottom = std::max({bottom, item.y, item.y1});
                }
        figure_height = bottom - top;
        EXPECT_EQ(caption_page, figure_page) << filler;
        smaller += figure_page == 0 && figure_height < 9.99;
    }
    EXPECT_GT(smaller, 0);  // the filler brought the figure to where it is drawn smaller
}
