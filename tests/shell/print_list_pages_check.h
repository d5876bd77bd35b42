// The page check of the print-list page tests (print_list_pages_test.cpp and its neighbours
// print_list_pages_positions_test.cpp and print_list_pages_jobs_test.cpp): the PDF of a print list
// read back word by word (pdftotext -bbox, poppler-utils), the texts and lines of its figures and
// its laid-out pages, and the faults found in them - a word beyond the right margin of the text
// area, words covering each other (or a superscript its base), a page holding only its frame, a
// figure text on a line of its figure, under an arrow's head, over another or less than a blank
// from another on its line, anything a figure draws reaching into the
// text around it, a caption on a page without its figure; and the batch calculation of a position
// file whose print list it checks.  No state.
#pragma once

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

#include "base/base.h"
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

inline double Attribute(const std::string& tag, const char* name) {
    std::size_t at = tag.find(std::string(name) + "=\"");
    return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + std::string(name).size() + 2);
}

// The words of the PDF with their boxes in points from the page's top left; *pages the number of
// its pages.
inline std::vector<Word> Words_Of(const std::string& pdf, int* pages) {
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
inline std::vector<std::string> Page_Faults(const std::vector<Word>& words, int pages) {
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

inline std::string First_Faults(const std::vector<std::string>& faults) {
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
    double blank = 0.0;      // the advance of a blank in its face and size (cm)
};

// Two boxes whose texts run one after the other, b placed next after a: the pieces of one text
// (its mark-up, a subscript), which start exactly where the one before ends, and a superscript
// set smaller a little after its base.
inline bool Continues(const FigureText& a, const FigureText& b) {
    if (std::fabs(a.ux * b.uy - a.uy * b.ux) > 1e-6 || a.ux * b.ux + a.uy * b.uy < 0) return false;
    const double ex = a.x + a.ux * a.length, ey = a.y + a.uy * a.length;
    const double along = (b.x - ex) * a.ux + (b.y - ey) * a.uy;
    const double across = (b.x - ex) * a.uy - (b.y - ey) * a.ux;
    if (std::fabs(across) > 0.5 * a.size) return false;
    if (std::fabs(along) < 1e-6) return true;
    return b.size < 0.9 * a.size && along > -1e-6 && along < 0.15 * a.size;
}

// Faults of the figure texts: a text over another (their boxes share more than half a point
// along and 30 % of the lower one's height across) and two texts on one line that run together:
// their shown parts less than a blank of the larger apart, so that they read as one number or
// one group ("11" and "37" of two notch points 0.07 cm apart read "11 37"); beside a merged label
// of coinciding points, no further apart than the gap inside it and a fifth of the size ("12, 13"
// and "27" 3.1 pt apart read "12, 13 27").  The pieces of one text (its mark-up, a subscript, a
// dimension's raised tenths), each following the one before, are one text.  Texts turned by
// other than a quarter are left to the word check.
inline std::vector<std::string> Figure_Text_Faults(const std::vector<FigureText>& texts) {
    std::vector<std::string> faults;
    auto quarter = [](const FigureText& t) { return std::fabs(t.ux * t.uy) < 1e-6; };
    auto box = [](const FigureText& t, double b[4]) {  // left, top, right, bottom
        const double nx = -t.uy, ny = t.ux;  // across the text, downwards on the page (y down)
        const double xs[4] = {t.x + nx * 0.1 * t.size, t.x - nx * 0.72 * t.size, t.x + t.ux * t.length + nx * 0.1 * t.size,
                              t.x + t.ux * t.length - nx * 0.72 * t.size};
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
    // The text each piece belongs to: a piece that continues the one before joins its text.
    std::vector<std::size_t> text_of(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        text_of[i] = i > 0 && texts[i].page == texts[i - 1].page && Continues(texts[i - 1], texts[i]) ? text_of[i - 1] : i;
    const double tolerance = 0.5 / kPointsPerCm;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const FigureText& a = texts[i];
        if (!quarter(a)) continue;
        double ba[4];
        box(a, ba);
        for (std::size_t j = i + 1; j < texts.size() && texts[j].page == a.page; ++j) {
            const FigureText& b = texts[j];
            if (!quarter(b) || text_of[j] == text_of[i]) continue;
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
            // The gap between the shown parts, whichever stands first.
            const double start = (b.x - a.x) * a.ux + (b.y - a.y) * a.uy;
            const double gap = std::max(start + b.shown_from - a.shown_to, a.shown_from - (start + b.shown_to));
            const double inner = std::max(a.inner_gap, b.inner_gap);
            const double least = std::max(std::max(a.blank, b.blank), inner > 0.0 ? inner + 0.2 * size : 0.0);
            if (gap < least && narrower > 0)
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

// A filled triangle of a figure as laid out (an arrow's head), its corners in cm on its page.
struct FigureTriangle {
    int page;
    double x[3], y[3];
    unsigned colour;
};

// The figure texts of the print list as laid out with the renderer's font; *lines (when given)
// the figures' lines.
inline std::vector<FigureText> Figure_Texts_Of(const std::string& print_list,
                                               std::vector<FigureLine>* lines = nullptr,
                                               std::vector<FigureTriangle>* triangles = nullptr) {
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
            if (item.kind == OLI_ITEM_FILL && item.points.size() == 6 && triangles != nullptr)
                triangles->push_back(FigureTriangle{static_cast<int>(p) + 1,
                                                    {item.points[0], item.points[2], item.points[4]},
                                                    {item.points[1], item.points[3], item.points[5]},
                                                    item.colour});
            if (item.kind != OLI_ITEM_TEXT) continue;
            if (item.text.find_first_not_of(' ') == std::string::npos) continue;  // shows nothing
            auto width = [&](std::size_t count) {
                return metrics.text_width(metrics.context, item.face, item.size, item.text.data(), count, item.symbols);
            };
            const std::size_t first = item.text.find_first_not_of(' '), last = item.text.find_last_not_of(' ');
            const double inner = item.text.find(", ") == std::string::npos
                                     ? 0.0
                                     : metrics.text_width(metrics.context, item.face, item.size, ", ", 2, item.symbols);
            const double blank = metrics.text_width(metrics.context, item.face, item.size, " ", 1, item.symbols);
            texts.push_back(FigureText{static_cast<int>(p) + 1, item.x, item.y, std::cos(item.angle), -std::sin(item.angle),
                                       width(item.text.size()), item.size, item.text, width(first), width(last + 1),
                                       inner, blank});
        }
    return texts;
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
inline std::vector<std::string> Figure_Line_Faults(const std::vector<FigureText>& texts,
                                                   const std::vector<FigureLine>& lines) {
    std::vector<std::string> faults;
    const double touch = kLineTouchCm;
    for (const FigureText& t : texts) {
        const double nx = -t.uy, ny = t.ux;  // across the text, downwards on the page
        for (const FigureLine& l : lines) {
            if (l.page != t.page) continue;
            // The line's ends in the text's own frame: along its base line and up from it.
            const double a0 = (l.x0 - t.x) * t.ux + (l.y0 - t.y) * t.uy, u0 = -((l.x0 - t.x) * nx + (l.y0 - t.y) * ny);
            const double a1 = (l.x1 - t.x) * t.ux + (l.y1 - t.y) * t.uy, u1 = -((l.x1 - t.x) * nx + (l.y1 - t.y) * ny);
            if (!Segment_Crosses_Open_Box(a0, u0, a1, u1, t.shown_from + touch, -0.1 * t.size + touch, t.shown_to - touch,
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

// True when the filled triangle is an arrow's head: a line of its figure (the arrow's shaft)
// starts or ends at the middle of one of its sides.
inline bool Is_Arrow_Head(const FigureTriangle& f, const std::vector<FigureLine>& lines) {
    const double near = 0.01;  // cm: the writer's coordinates carry 6 decimals of print units
    for (int k = 0; k < 3; ++k) {
        const double mx = (f.x[k] + f.x[(k + 1) % 3]) / 2, my = (f.y[k] + f.y[(k + 1) % 3]) / 2;
        for (const FigureLine& l : lines)
            if (l.page == f.page && (std::hypot(l.x0 - mx, l.y0 - my) < near || std::hypot(l.x1 - mx, l.y1 - my) < near))
                return true;
    }
    return false;
}

// Faults of figure texts under an arrow: the filled head of an arrow (Is_Arrow_Head: a wheel's
// load standing on the label of the notch point under the wheel) that reaches into the box of a
// text's shown part deeper than kLineTouchCm.  Its shaft is a line of the figure
// (Figure_Line_Faults).  Other filled triangles (a weld's section with its throat set in it)
// are left alone.
inline std::vector<std::string> Figure_Arrow_Faults(const std::vector<FigureText>& texts,
                                                    const std::vector<FigureLine>& lines,
                                                    const std::vector<FigureTriangle>& triangles) {
    std::vector<std::string> faults;
    std::vector<const FigureTriangle*> heads;
    for (const FigureTriangle& f : triangles)
        if (Is_Arrow_Head(f, lines)) heads.push_back(&f);
    const double touch = kLineTouchCm;
    for (const FigureText& t : texts) {
        const double nx = -t.uy, ny = t.ux;  // across the text, downwards on the page
        const double left = t.shown_from + touch, right = t.shown_to - touch;
        const double bottom = -0.1 * t.size + touch, top = 0.72 * t.size - touch;
        if (left >= right || bottom >= top) continue;
        for (const FigureTriangle* f : heads) {
            if (f->page != t.page) continue;
            // The corners in the text's own frame: along its base line and up from it.
            double a[3], u[3];
            for (int k = 0; k < 3; ++k)
                a[k] = (f->x[k] - t.x) * t.ux + (f->y[k] - t.y) * t.uy, u[k] = -((f->x[k] - t.x) * nx + (f->y[k] - t.y) * ny);
            bool meets = false;
            for (int k = 0; k < 3 && !meets; ++k)
                meets = Segment_Crosses_Open_Box(a[k], u[k], a[(k + 1) % 3], u[(k + 1) % 3], left, bottom, right, top);
            if (!meets) {  // the box wholly under the head
                const double cx = (left + right) / 2, cy = (bottom + top) / 2;
                double side[3];
                for (int k = 0; k < 3; ++k)
                    side[k] = (a[(k + 1) % 3] - a[k]) * (cy - u[k]) - (u[(k + 1) % 3] - u[k]) * (cx - a[k]);
                meets = (side[0] > 0 && side[1] > 0 && side[2] > 0) || (side[0] < 0 && side[1] < 0 && side[2] < 0);
            }
            if (!meets) continue;
            char text[200];
            std::snprintf(text, sizeof text,
                          "page %d at %.2f cm, %.2f cm: figure text \"%s\" under the arrow's head at (%.2f, %.2f)", t.page,
                          t.x, t.y, t.text.c_str(), f->x[0], f->y[0]);
            faults.push_back(text);
            break;  // one arrow names the fault
        }
    }
    return faults;
}

// An item's box on its page (cm, y down): a text from its base line along its advance, 0.72 em
// up and 0.1 em down; a line between its ends; a fill around its corners.
struct ItemBox {
    double x0, y0, x1, y1;
};

inline ItemBox Box_Of(const OliPageItem& item, const OliFontMetrics& metrics) {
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
inline std::vector<std::string> Figure_Over_Text_Faults(const OliLayout& layout, const OliFontMetrics& metrics) {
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
                    if (!Segment_Crosses_Open_Box(item.x, item.y, item.x1, item.y1, b.x0 + touch, b.y0 + touch, b.x1 - touch,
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
inline std::vector<std::string> Caption_Faults(const OliLayout& layout) {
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

// The faults of the pages of a print list rendered to the PDF and of its figures' texts (over
// each other or running together, on lines of their figures, under arrow heads); *words the
// number of words read.
inline std::vector<std::string> Faults_Of_Rendered_Print_List(const std::string& print_list, const std::string& pdf,
                                                              std::size_t* words) {
    int pages = 0;
    std::vector<Word> all = Words_Of(pdf, &pages);
    *words = all.size();
    std::vector<std::string> faults = Page_Faults(all, pages);
    std::vector<FigureLine> lines;
    std::vector<FigureTriangle> triangles;
    const std::vector<FigureText> texts = Figure_Texts_Of(print_list, &lines, &triangles);
    for (const std::string& f : Figure_Text_Faults(texts)) faults.push_back(f);
    for (const std::string& f : Figure_Line_Faults(texts, lines)) faults.push_back(f);
    for (const std::string& f : Figure_Arrow_Faults(texts, lines, triangles)) faults.push_back(f);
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

// The same, the print list rendered first (to its PDF beside it).
inline std::vector<std::string> Faults_Of_Print_List(const std::string& print_list, std::size_t* words) {
    OliRenderReport report;
    const std::string pdf = Oli_Pdf_Name(print_list.c_str());
    if (Render_Oli_File_To_Pdf(print_list.c_str(), pdf.c_str(), &report) != 0) return {"not rendered: " + report.error};
    return Faults_Of_Rendered_Print_List(print_list, pdf, words);
}

// Runs the batch calculation of the position file as P001 in the folder; true when it wrote the
// print list P001_01.OLI.
inline bool Calculate_Position_In(const TempFolder& folder, const std::string& input, int application) {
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


// The faults of a print list's text, rendered in a fresh folder; *words the number of words.
inline std::vector<std::string> Faults_Of_Text(const std::string& text, std::size_t* words) {
    TempFolder folder;
    const std::string list = folder.file("LIST.OLI");
    Write_File(list, text);
    return Faults_Of_Print_List(list, words);
}

// With STEGBLECH_PAGES_KEEP naming a folder, a list's text is kept there as <name>.OLI (blanks
// and signs of the name as '_') for a reviewer to render and look at; otherwise nothing.
inline void Keep_For_Review(const std::string& name, const std::string& text) {
    const char* folder = std::getenv("STEGBLECH_PAGES_KEEP");
    if (folder == nullptr || folder[0] == '\0') return;
    std::string file;
    for (char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    Write_File(std::string(folder) + "/" + file.substr(0, 80) + ".OLI", text);
}

}  // namespace
