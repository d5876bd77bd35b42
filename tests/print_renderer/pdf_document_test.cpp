// The PDF writer of the print lists: what a page's content says (places, widths, colours, dashes),
// texts read back by poppler with their characters and boxes where the faces' advances put them,
// turned texts, and a face or a file that fails.
#include "print_renderer/pdf_document.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

#include "test_support.h"

namespace {

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";
const char* const kFiles[8] = {"DejaVuSans.ttf",         "DejaVuSansMono.ttf",         "DejaVuSans-Bold.ttf",
                               "DejaVuSansMono-Bold.ttf", "DejaVuSans-Oblique.ttf",     "DejaVuSansMono-Oblique.ttf",
                               "DejaVuSans-BoldOblique.ttf", "DejaVuSansMono-BoldOblique.ttf"};


bool Have_Faces() {
    for (const char* f : kFiles)
        if (!std::ifstream(std::string(kDejaVuFolder) + f)) return false;
    return true;
}

struct Faces {
    TrueTypeFace face[8];
    bool read[8] = {};
};

const TrueTypeFace* Face_From_Files(void* context, int number, std::string* error) {
    auto* faces = static_cast<Faces*>(context);
    if (!faces->read[number]) {
        std::ifstream in(std::string(kDejaVuFolder) + kFiles[number], std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!Read_TrueType_Face(std::move(bytes), &faces->face[number], error)) return nullptr;
        faces->read[number] = true;
    }
    return &faces->face[number];
}

const TrueTypeFace* No_Face(void*, int, std::string* error) {
    *error = "DejaVuSans.ttf nicht gefunden";
    return nullptr;
}

bool Append(void* context, const char* data, std::size_t length) {
    static_cast<std::string*>(context)->append(data, length);
    return true;
}

bool Refuse(void*, const char*, std::size_t) { return false; }

PdfFaceSource Source(Faces* faces) {
    return PdfFaceSource{Face_From_Files, faces,
                         {"DejaVuSans", "DejaVuSansMono", "DejaVuSans-Bold", "DejaVuSansMono-Bold", "DejaVuSans-Oblique",
                          "DejaVuSansMono-Oblique", "DejaVuSans-BoldOblique", "DejaVuSansMono-BoldOblique"}};
}

// The first stream of the file inflated (a page's content: the pages are written first).
std::string First_Stream(const std::string& pdf) {
    const std::size_t at = pdf.find(">>\nstream\n");
    if (at == std::string::npos) return "";
    const std::size_t begin = at + 10, end = pdf.find("\nendstream", begin);
    std::string out(1 << 20, '\0');
    uLongf length = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(pdf.data() + begin),
                   static_cast<uLong>(end - begin)) != Z_OK)
        return "";
    out.resize(length);
    return out;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

struct Box {
    double x0, y0, x1, y1;
    std::string text;
};

std::vector<Box> Boxes_Of(const std::string& pdf_file) {
    const std::string xhtml = Output_Of("pdftotext -bbox '" + pdf_file + "' - 2>/dev/null");
    std::vector<Box> boxes;
    const std::regex word("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(xhtml.begin(), xhtml.end(), word); it != std::sregex_iterator(); ++it)
        boxes.push_back(Box{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    return boxes;
}

// The advance of the text in the face's file in font units, and the face's units per em,
// ascender and descender, by FreeType (a second reading of the file).
struct FreeTypeFigures {
    long advance;
    int units_per_em, ascender, descender;
};

FreeTypeFigures By_FreeType(const char* file, const std::u32string& text) {
    FreeTypeFigures out{0, 0, 0, 0};
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return out;
    FT_Face face;
    if (FT_New_Face(library, (std::string(kDejaVuFolder) + file).c_str(), 0, &face) == 0) {
        for (char32_t c : text) {
            FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE);
            out.advance += face->glyph->advance.x;
        }
        out.units_per_em = face->units_per_EM;
        out.ascender = face->ascender;
        out.descender = face->descender;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return out;
}

}  // namespace

TEST(PdfDocument, PlacesWidthsColoursAndDashesOfAPage) {
    // Places on the 1/256 pt grid written with three decimals, rounded half to even as printf
    // does: 190.0625 = 48656/256 exactly, 190062.5 thousandths -> 190.062; 2.5 cm = 70.866142 pt
    // -> 18142/256 = 70.8671875 -> 70.867; -0.001 -> 0 on the grid, written "0" (no "-0").
    // Orange 0xFF8000: 128/255 = 0.50196078 -> 0.501961.  A line of no length is left out; the
    // width, colour and dashes are written once while they hold.
    std::string pdf;
    Faces faces;
    PdfDocument d(595.275591, 841.889764, Append, &pdf, Source(&faces));
    d.Begin_Page();
    const double dashes[] = {3.0, 1.5};
    d.Line(190.0625, 10, 2.5 * 72 / 2.54, 20.25, 0.566929, 0x000000, nullptr, 0);
    d.Line(-0.001, 30, 40, 30, 0.566929, 0x000000, nullptr, 0);
    d.Line(50, 50, 50, 50, 2.0, 0xFF8000, nullptr, 0);
    d.Line(60, 61, 62, 63, 2.0, 0xFF8000, dashes, 2);
    d.Line(64, 65, 66, 67, 2.0, 0xFF8000, dashes, 2);
    const double triangle[] = {1, 2, 3, 4, 5, 2};
    d.Fill(triangle, 6, 0x0000FF);
    d.End_Page();
    ASSERT_TRUE(d.Finish({}, "", "Stegblech")) << d.Error();
    const std::string content = First_Stream(pdf);
    ASSERT_FALSE(content.empty());
    const struct {
        const char* part;
        int times;
    } cases[] = {
        {"1 0 0 -1 0 841.889764 cm\n", 1},
        {"0.566929 w\n", 1},
        {"190.062 10 m 70.867 20.25 l S\n", 1},
        {"0 30 m 40 30 l S\n", 1},
        {"50 50 m", 0},
        {"1 0.501961 0 RG\n", 1},
        {"2 w\n", 1},
        {"[3 1.5] 0 d\n", 1},
        {"60 61 m 62 63 l S\n64 65 m 66 67 l S\n", 1},
        {"0 0 1 rg\n1 2 m 3 4 l 5 2 l h f\n", 1},
        {"-0", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Count(content, c.part), c.times) << c.part << "\n" << content;
}

TEST(PdfDocument, TextsComeBackWithTheirCharactersWhereTheAdvancesPutThem) {
    if (!Have_Faces() || !Have_Tool("pdftotext")) GTEST_SKIP() << "DejaVu's files or pdftotext are missing";
    // Size 10 at baseline 100 pt: the box of a word reaches from the face's ascent above the
    // baseline to its descent below, in whole thousandths of the em (DejaVu Sans: 1901/2048 ->
    // 0.928, -483/2048 -> -0.235, read from the file by FreeType here): 90.72 to 102.35.  Its
    // right end is x + 10 * advance / units_per_em, the advance summed by FreeType.  The Greek
    // mu and the micro sign, the same in shape, come back as the characters drawn.
    TempFolder folder;
    const std::string file = folder.file("text.pdf");
    std::u32string ascii;
    std::string ascii_text;
    for (char c = '!'; c <= '~'; ++c) {
        ascii.push_back(static_cast<char32_t>(c));
        ascii_text.push_back(c);
    }
    std::string pdf;
    Faces faces;
    {
        PdfDocument d(595.275591, 841.889764, Append, &pdf, Source(&faces));
        d.Begin_Page();
        d.Text(0, 10, 100, 100, 0, U"Spannung \u03c3 \u2264 f/\u03b3 \u00e4\u00f6\u00fc\u00df", 0, false);
        d.Text(2, 10, 100, 200, 0, U"Spannung \u03bc\u00b5", 0xFF0000, true);
        d.Text(0, 10, 100, 300, 0, U"\U0001F600x", 0, false);  // a character DejaVu lacks
        // 94 characters more: among their two-byte codes are the bytes a string escapes,
        // 13 (carriage return), 40 and 41 (parentheses) and 92 (backslash).
        d.Text(0, 6, 50, 400, 0, ascii, 0, false);
        d.End_Page();
        ASSERT_TRUE(d.Finish({}, "Titel", "Stegblech")) << d.Error();
    }
    Write_File(file, pdf);
    const std::string text = Output_Of("pdftotext '" + file + "' -");
    EXPECT_NE(text.find(reinterpret_cast<const char*>(u8"Spannung σ ≤ f/γ äöüß")), std::string::npos) << text;
    EXPECT_NE(text.find(reinterpret_cast<const char*>(u8"Spannung μµ")), std::string::npos) << text;
    EXPECT_NE(text.find(ascii_text), std::string::npos) << text;
    const std::vector<Box> boxes = Boxes_Of(file);
    ASSERT_GE(boxes.size(), 7u);
    const FreeTypeFigures regular = By_FreeType("DejaVuSans.ttf", U"Spannung");
    const FreeTypeFigures bold = By_FreeType("DejaVuSans-Bold.ttf", U"Spannung");
    ASSERT_GT(regular.units_per_em, 0);
    const double ascent = std::trunc(1000.0 * regular.ascender / regular.units_per_em) / 1000.0;
    const double descent = std::trunc(1000.0 * regular.descender / regular.units_per_em) / 1000.0;
    EXPECT_NEAR(ascent, 0.928, 1e-9);
    EXPECT_NEAR(descent, -0.235, 1e-9);
    const struct {
        std::size_t box;
        const char* text;
        double x0, y0, x1, y1;
    } cases[] = {
        {0, "Spannung", 100, 100 - 10 * ascent, 100 + 10.0 * regular.advance / regular.units_per_em, 100 - 10 * descent},
        {5, "Spannung", 100, 200 - 10 * ascent, 100 + 10.0 * bold.advance / bold.units_per_em, 200 - 10 * descent},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.box, boxes.size());
        const Box& b = boxes[c.box];
        EXPECT_EQ(b.text, c.text);
        EXPECT_NEAR(b.x0, c.x0, 0.01) << c.text;
        EXPECT_NEAR(b.y0, c.y0, 0.01) << c.text;
        EXPECT_NEAR(b.x1, c.x1, 0.01) << c.text;
        EXPECT_NEAR(b.y1, c.y1, 0.01) << c.text;
    }
    // The underline: 0.06 * 10 = 0.6 pt thick, 1.2 pt below the baseline, as long as the text.
    const std::string content = First_Stream(pdf);
    EXPECT_NE(content.find("0.6 w\n"), std::string::npos) << content;
    EXPECT_NE(content.find("100 201.199 m "), std::string::npos) << content;  // 201.2 on the grid: 51507/256 = 201.1992
}

TEST(PdfDocument, TurnedTextStandsUpFromItsBaselinePoint) {
    if (!Have_Faces() || !Have_Tool("pdftotext")) GTEST_SKIP() << "DejaVu's files or pdftotext are missing";
    // Turned by 90 degrees counter-clockwise at (200, 300): the text runs up the page from its
    // start, its glyphs' tops to the left; the box reaches from 200 - 9.28 to 200 + 2.35
    // across and from 300 - advance to 300 along the text.
    TempFolder folder;
    const std::string file = folder.file("turned.pdf");
    std::string pdf;
    Faces faces;
    {
        PdfDocument d(595.275591, 841.889764, Append, &pdf, Source(&faces));
        d.Begin_Page();
        d.Text(0, 10, 200, 300, M_PI / 2, U"Steg", 0, false);
        d.End_Page();
        ASSERT_TRUE(d.Finish({}, "", "Stegblech")) << d.Error();
    }
    Write_File(file, pdf);
    const std::vector<Box> boxes = Boxes_Of(file);
    ASSERT_EQ(boxes.size(), 1u);
    const FreeTypeFigures steg = By_FreeType("DejaVuSans.ttf", U"Steg");
    const double length = 10.0 * steg.advance / steg.units_per_em;
    EXPECT_EQ(boxes[0].text, "Steg");
    EXPECT_NEAR(boxes[0].x0, 200 - 9.28, 0.01);
    EXPECT_NEAR(boxes[0].x1, 200 + 2.35, 0.01);
    EXPECT_NEAR(boxes[0].y0, 300 - length, 0.01);
    EXPECT_NEAR(boxes[0].y1, 300, 0.01);
}

// Where the file found for a face is another face's (fontconfig's stand-in for a missing
// DejaVu Sans Oblique: the upright DejaVuSans.ttf), the PDF names the face it embeds - the
// file's own PostScript name - not the one asked for.
const TrueTypeFace* Upright_For_Every_Face(void* context, int, std::string* error) {
    return Face_From_Files(context, 0, error);
}

TEST(PdfDocument, NamesTheFaceItEmbedsNotTheOneAskedFor) {
    if (!Have_Faces()) GTEST_SKIP() << "DejaVu's files are missing";
    Faces faces;
    PdfFaceSource stand_in = Source(&faces);
    stand_in.face = Upright_For_Every_Face;
    std::string pdf;
    {
        PdfDocument d(595.275591, 841.889764, Append, &pdf, stand_in);
        d.Begin_Page();
        d.Text(4 /* oblique */, 10, 100, 100, 0, U"schr\u00e4g", 0, false);
        d.End_Page();
        ASSERT_TRUE(d.Finish({}, "Titel", "Stegblech")) << d.Error();
    }
    EXPECT_EQ(faces.face[0].postscript_name, "DejaVuSans");
    EXPECT_EQ(Count(pdf, "+DejaVuSans-Oblique"), 0) << "named the face asked for";
    EXPECT_EQ(Count(pdf, "/BaseFont /"), 2);  // the Type0 font and its CID font
    const std::size_t at = pdf.find("/BaseFont /");
    ASSERT_NE(at, std::string::npos);
    const std::string tag = pdf.substr(at + 11, 6);  // the subset's tag, six capitals
    EXPECT_EQ(pdf.substr(at + 17, 12), "+DejaVuSans ") << pdf.substr(at, 40);
    EXPECT_EQ(Count(pdf, "/FontName /" + tag + "+DejaVuSans "), 1) << pdf.substr(at, 40);
}

TEST(PdfDocument, MissingFaceOrRefusedBytesFailWithTheReason) {
    std::string pdf;
    PdfFaceSource none{No_Face, nullptr, {"DejaVuSans"}};
    PdfDocument d(595.275591, 841.889764, Append, &pdf, none);
    d.Begin_Page();
    d.Text(0, 10, 100, 100, 0, U"Steg", 0, false);
    d.End_Page();
    EXPECT_FALSE(d.Finish({}, "", "Stegblech"));
    EXPECT_EQ(d.Error(), "Schrift nicht lesbar: DejaVuSans.ttf nicht gefunden");

    Faces faces;
    PdfDocument refused(595.275591, 841.889764, Refuse, nullptr, Source(&faces));
    refused.Begin_Page();
    refused.Line(1, 2, 3, 4, 1, 0, nullptr, 0);
    refused.End_Page();
    EXPECT_FALSE(refused.Finish({}, "", "Stegblech"));
    EXPECT_EQ(refused.Error(), "Schreibfehler");
}
