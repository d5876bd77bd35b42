// A PDF file written page by page: lines, filled polygons and texts in TrueType faces that are
// embedded as subsets holding only the glyphs used, the outline and the document information.
// The pages are A4 or any size in points; items are given in points from the page's top left
// (y downwards), as the print-list renderer lays them out.
//
// The file is written through a sink as it grows: each page's content (compressed) as soon as
// the page ends, the fonts, outline, page tree and cross-reference table when it is finished.
// Texts are sequences of Unicode code points; each face maps them to its glyphs by its own cmap,
// a character the face lacks drawn as its empty glyph 0.  Glyphs are placed by the faces'
// advance widths, which the PDF carries exactly (no kerning), so a viewer sets each glyph where
// the layout measured it.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "print_renderer/truetype_subset.h"

// Receives the bytes of the file in order; false when they could not be written.
using PdfSink = bool (*)(void* context, const char* data, std::size_t length);

struct PdfFaceSource {
    // The face with the number (0-7), read when it is first drawn with; null when it cannot be
    // read (*error then says why).
    const TrueTypeFace* (*face)(void* context, int number, std::string* error);
    void* context;
    const char* names[8];  // PostScript names, e.g. "DejaVuSans-Bold"
};

struct PdfOutlineItem {
    int parent;  // index of an earlier item, or -1 at the top
    int page;    // 0-based
    double y;    // points from the page's top
    std::string title;  // UTF-8
};

class PdfDocument {
public:
    PdfDocument(double width_pt, double height_pt, PdfSink sink, void* sink_context, const PdfFaceSource& faces);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    void Begin_Page();
    // A straight line of the width, colour 0xRRGGBB, dashed by the lengths given (none: solid),
    // with butt ends.
    void Line(double x0, double y0, double x1, double y1, double width, unsigned colour, const double* dashes,
              std::size_t dash_count);
    // A polygon filled in the colour (points x0 y0 x1 y1 ..., at least three).
    void Fill(const double* points, std::size_t count, unsigned colour);
    // A text with its baseline starting at x, y, turned by angle (radians, counter-clockwise on
    // the page); underlined with a line 0.06 size thick, 0.12 size below the baseline.  With
    // actual, the text is marked as standing for that text (/ActualText): what a reader copies or
    // extracts, where the glyphs alone would read otherwise (an exponent "1/3" raised: "^(1/3)";
    // an empty actual text: nothing).
    void Text(int face, double size, double x, double y, double angle, const std::u32string& text, unsigned colour,
              bool underline, const std::u32string* actual = nullptr);
    void End_Page();

    // Writes the fonts, the outline, the information (title UTF-8, creator) and the page tree;
    // true when every byte was written and every face could be read.
    bool Finish(const std::vector<PdfOutlineItem>& outline, const std::string& title, const std::string& creator);
    const std::string& Error() const { return error_; }

    // The advance of the text in the face at the size (points), as it is set.
    double Advance(int face, double size, const std::u32string& text);

private:
    struct Face {
        const TrueTypeFace* font = nullptr;
        bool tried = false;
        int object = 0;                     // the Type0 font's object
        // One code per character drawn (code = index; code 0 the empty glyph 0): its glyph,
        // character and advance in font units.
        std::vector<unsigned> glyphs;
        std::vector<char32_t> characters;
        std::vector<int> advances;
        unsigned latin[256] = {};                       // code of the characters below 256
        std::unordered_map<char32_t, unsigned> other;  // and of the others
    };
    struct Page {
        int object, contents;
    };

    int New_Object();
    void Begin_Object(int number);
    void Write(const char* data, std::size_t length);
    void Write(const std::string& text) { Write(text.data(), text.size()); }
    void Write_Stream(int number, const std::string& data, const char* extra);
    Face* Use_Face(int face);
    unsigned Code_Of(Face& f, char32_t c);
    void Set_Fill(unsigned colour);
    void End_Text();
    void Set_Stroke(unsigned colour);
    void Write_Font(int number, Face& f);

    struct libdeflate_compressor* compressor_ = nullptr;
    double width_, height_;
    PdfSink sink_;
    void* sink_context_;
    PdfFaceSource sources_;
    Face faces_[8];
    std::vector<long> offsets_;  // of each object (index = number - 1), -1 until written
    long written_ = 0;
    // Two FNV-1a hashes of every byte written (different offsets): the document's /ID.
    unsigned long long id_hash_[2] = {0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL};
    bool id_hashed_ = true;  // false from the information dictionary on (it holds the date)
    bool failed_ = false;
    std::string error_;
    int pages_object_;
    std::vector<Page> pages_;
    std::string content_;
    std::string face_resources_;  // faces used on the page
    bool face_used_[8] = {};
    // Graphics state of the content being written, to leave out what does not change.
    unsigned fill_ = 0, stroke_ = 0;
    double line_width_ = -1.0;
    std::vector<double> dashes_;
    // The text object being written: its face and size, where its last text began, and whether
    // that one was not turned (the next is then placed by its move from it).
    bool in_text_ = false, text_plain_ = false;
    int text_face_ = -1;
    double text_size_ = -1.0, text_x_ = 0.0, text_y_ = 0.0;
};
