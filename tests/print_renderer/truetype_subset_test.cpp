// TrueType faces and their subsets, checked against FreeType as the second reader: the glyphs and
// advances of characters in the eight DejaVu faces the print lists use, subsets loaded back with
// their outlines, composite glyphs and advances, the subset's table directory, damaged files,
// and a subset embedded in a small PDF that poppler reads and draws.  The faces are read from
// /usr/share/fonts/truetype/dejavu; a test skips where they are missing.
#include "print_renderer/truetype_subset.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H

#include <cstdint>
#include <fstream>
#include <sstream>

#include "test_support.h"

namespace {

const char* const kFaces[] = {"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",     "DejaVuSans-Oblique.ttf",     "DejaVuSans-BoldOblique.ttf",
                              "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf", "DejaVuSansMono-BoldOblique.ttf"};

std::string Font_Bytes(const std::string& name) {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string U8_Text(const char8_t* text) { return reinterpret_cast<const char*>(text); }


unsigned Get16(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b[at]) << 8 | static_cast<unsigned char>(b[at + 1]); }
std::uint32_t Get32(const std::string& b, std::size_t at) { return static_cast<std::uint32_t>(Get16(b, at)) << 16 | Get16(b, at + 2); }
void Set16(std::string& b, std::size_t at, unsigned v) {
    b[at] = static_cast<char>(v >> 8);
    b[at + 1] = static_cast<char>(v);
}
void Set32(std::string& b, std::size_t at, std::uint32_t v) {
    Set16(b, at, v >> 16);
    Set16(b, at + 2, v & 0xFFFF);
}

// One entry of a font's table directory, read here from the OpenType layout (independent of the
// reader under test): tag, checksum, offset, length.
struct Entry {
    std::string tag;
    std::uint32_t checksum, offset, length;
};
std::vector<Entry> Directory(const std::string& font) {
    std::vector<Entry> entries;
    for (unsigned i = 0; i < Get16(font, 4); ++i) {
        std::size_t at = 12 + 16 * i;
        entries.push_back({font.substr(at, 4), Get32(font, at + 4), Get32(font, at + 8), Get32(font, at + 12)});
    }
    return entries;
}
Entry Table(const std::string& font, const std::string& tag) {
    for (const Entry& e : Directory(font))
        if (e.tag == tag) return e;
    return {tag, 0, 0, 0};
}

// FreeType's library and a face over bytes that the caller keeps.
struct FreeType {
    FT_Library library = nullptr;
    FreeType() { FT_Init_FreeType(&library); }
    ~FreeType() { FT_Done_FreeType(library); }
};
struct FtFace {
    FT_Face face = nullptr;
    FtFace(FT_Library library, const std::string& bytes) {
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
            face = nullptr;
    }
    ~FtFace() {
        if (face) FT_Done_Face(face);
    }
};

// An outline as FreeType loads it in font units, unhinted (composites with their components
// placed), with the advance.
struct Outline {
    std::vector<long> points;  // x, y pairs
    std::vector<int> tags, contours;
    long advance = 0;
    bool operator==(const Outline&) const = default;
};
Outline Outline_Of(FT_Face face, unsigned glyph) {
    Outline o;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) {
        o.advance = -1;
        return o;
    }
    const FT_Outline& ol = face->glyph->outline;
    for (int i = 0; i < ol.n_points; ++i) {
        o.points.push_back(ol.points[i].x);
        o.points.push_back(ol.points[i].y);
        o.tags.push_back(ol.tags[i] & 3);  // on-curve and the curve order
    }
    for (int i = 0; i < ol.n_contours; ++i) o.contours.push_back(ol.contours[i]);
    o.advance = face->glyph->advance.x;
    return o;
}

// The glyphs a composite glyph refers to directly, as FreeType reads them (none for a simple one).
std::vector<unsigned> Components_Of(FT_Face face, unsigned glyph) {
    std::vector<unsigned> components;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_RECURSE) != 0) return components;
    if (face->glyph->format != FT_GLYPH_FORMAT_COMPOSITE) return components;
    for (FT_UInt i = 0; i < face->glyph->num_subglyphs; ++i) {
        FT_Int index, arg1, arg2;
        FT_UInt sub_flags;
        FT_Matrix transform;
        FT_Get_SubGlyph_Info(face->glyph, i, &index, &sub_flags, &arg1, &arg2, &transform);
        components.push_back(static_cast<unsigned>(index));
    }
    return components;
}

// The characters every face must map (the brief's set: Latin, umlaut, sharp s, Greek sigma, the
// relation sign, the middle dot) and two no DejaVu face has (a CJK ideograph, a private-use one).
const char32_t kCharacters[] = {U'A', 0x00E4 /* a umlaut */, 0x00DF /* sharp s */, 0x03C3 /* sigma */, 0x2264 /* less or equal */,
                                0x00B7 /* middle dot */, 0x22C5 /* dot operator */, 0x221A /* root sign */,
                                0x2212 /* minus sign */, 0x4E2D, 0xF8FF};

// The glyph of each character of text in face.
std::vector<unsigned> Glyphs_Of(const TrueTypeFace& face, const std::u32string& text) {
    std::vector<unsigned> glyphs{0};
    for (char32_t c : text) glyphs.push_back(TrueType_Glyph_Of(face, c));
    return glyphs;
}

// Reads a face; false (and a failure) where the file is missing or unreadable.
bool Read_Face(const char* name, TrueTypeFace* face) {
    std::string bytes = Font_Bytes(name), error;
    if (bytes.empty()) return false;
    EXPECT_TRUE(Read_TrueType_Face(bytes, face, &error)) << name << ": " << error;
    return error.empty();
}

#define SKIP_WITHOUT_DEJAVU()                                                                                                              \
    if (Font_Bytes(kFaces[0]).empty()) GTEST_SKIP() << "the DejaVu faces (fonts-dejavu-core) are not installed"

TEST(TrueTypeFace, MetricsGlyphsAndAdvancesAgreeWithFreeType) {
    SKIP_WITHOUT_DEJAVU();
    FreeType ft;
    for (const char* name : kFaces) {
        SCOPED_TRACE(name);
        TrueTypeFace face;
        if (!Read_Face(name, &face)) continue;
        FtFace ref(ft.library, std::string(face.bytes));
        ASSERT_NE(ref.face, nullptr);
        ASSERT_EQ(FT_Select_Charmap(ref.face, FT_ENCODING_UNICODE), 0);
        // The descriptor's metrics: head, hhea, maxp, post and OS/2 as FreeType reads them.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ref.face, FT_SFNT_OS2));
        const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(ref.face, FT_SFNT_POST));
        const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(ref.face, FT_SFNT_HHEA));
        ASSERT_TRUE(os2 && post && hhea);
        EXPECT_EQ(face.units_per_em, ref.face->units_per_EM);
        EXPECT_EQ(face.ascender, hhea->Ascender);
        EXPECT_EQ(face.descender, hhea->Descender);
        EXPECT_EQ(face.x_min, ref.face->bbox.xMin);
        EXPECT_EQ(face.y_min, ref.face->bbox.yMin);
        EXPECT_EQ(face.x_max, ref.face->bbox.xMax);
        EXPECT_EQ(face.y_max, ref.face->bbox.yMax);
        EXPECT_EQ(face.glyph_count, ref.face->num_glyphs);
        EXPECT_EQ(face.fixed_pitch, FT_IS_FIXED_WIDTH(ref.face) != 0);
        EXPECT_EQ(face.fixed_pitch, std::string(name).find("Mono") != std::string::npos);
        EXPECT_EQ(face.italic_angle, post->italicAngle / 65536.0);
        EXPECT_EQ(face.italic_angle != 0, std::string(name).find("Oblique") != std::string::npos);
        EXPECT_EQ(face.weight_class, os2->usWeightClass);
        EXPECT_EQ(face.weight_class, std::string(name).find("Bold") != std::string::npos ? 700 : 400);
        EXPECT_EQ(face.cap_height, os2->version >= 2 ? os2->sCapHeight : hhea->Ascender);

        for (char32_t c : kCharacters) {
            SCOPED_TRACE(static_cast<unsigned>(c));
            const unsigned glyph = TrueType_Glyph_Of(face, c);
            EXPECT_EQ(glyph, FT_Get_Char_Index(ref.face, c));
            const bool in_dejavu = c != 0x4E2D && c != 0xF8FF;
            EXPECT_EQ(glyph != 0, in_dejavu);
            ASSERT_EQ(FT_Load_Glyph(ref.face, glyph, FT_LOAD_NO_SCALE), 0);
            EXPECT_EQ(TrueType_Advance(face, glyph), ref.face->glyph->advance.x);
        }
        // Every code point of the first two planes, and the advance of every glyph.
        for (char32_t c = 0; c < 0x20000; ++c)
            if (TrueType_Glyph_Of(face, c) != FT_Get_Char_Index(ref.face, c)) {
                ADD_FAILURE() << "code point " << static_cast<unsigned>(c);
                break;
            }
        for (int g = 0; g < face.glyph_count; ++g) {
            FT_Fixed advance = 0;
            FT_Get_Advance(ref.face, g, FT_LOAD_NO_SCALE, &advance);
            if (TrueType_Advance(face, g) != advance) {
                ADD_FAILURE() << "advance of glyph " << g;
                break;
            }
        }
        EXPECT_EQ(TrueType_Advance(face, face.glyph_count), 0);
    }
}

// The glyphs of "Aäσ≤1" in each face: the subset has them in the order asked, the components of
// composite glyphs after them, and FreeType loads each glyph of the subset with the outline (the
// composite's placed components included) and the advance of the face's glyph.
TEST(TrueTypeSubset, OutlinesCompositesAndAdvancesEqualTheFaces) {
    SKIP_WITHOUT_DEJAVU();
    FreeType ft;
    for (const char* name : kFaces) {
        SCOPED_TRACE(name);
        TrueTypeFace face;
        if (!Read_Face(name, &face)) continue;
        FtFace ref(ft.library, std::string(face.bytes));
        ASSERT_NE(ref.face, nullptr);
        const std::vector<unsigned> glyphs = Glyphs_Of(face, U"A\u00E4\u03C3\u22641");

        // The order expected: the glyphs asked, then the components FreeType names, each once.
        std::vector<unsigned> expected = glyphs;
        for (std::size_t i = 0; i < expected.size(); ++i)
            for (unsigned c : Components_Of(ref.face, expected[i]))
                if (std::find(expected.begin(), expected.end(), c) == expected.end()) expected.push_back(c);
        // In every DejaVu face 'ä' is a composite of 'a' and the diaeresis, neither of them asked.
        ASSERT_EQ(Components_Of(ref.face, glyphs[2]).size(), 2u);
        EXPECT_EQ(Components_Of(ref.face, glyphs[2])[0], FT_Get_Char_Index(ref.face, U'a'));
        ASSERT_EQ(expected.size(), 8u);

        std::string font, error;
        std::vector<unsigned> order;
        ASSERT_TRUE(TrueType_Subset(face, glyphs, &font, &order, &error)) << error;
        EXPECT_EQ(order, expected);
        // A few glyphs with the hinting programs: a small part of the file, below 8,000 bytes
        // (DejaVu Sans: 759,720 bytes; its name table alone takes 15,624, the subset with it was
        // 19,444).
        EXPECT_LT(font.size(), 8000u) << font.size() << " of " << face.bytes.size();

        FtFace sub(ft.library, font);
        ASSERT_NE(sub.face, nullptr);
        EXPECT_EQ(sub.face->num_glyphs, static_cast<FT_Long>(expected.size()));
        EXPECT_EQ(sub.face->units_per_EM, ref.face->units_per_EM);
        for (std::size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE("glyph " + std::to_string(i) + " of the subset, " + std::to_string(order[i]) + " of the face");
            const Outline was = Outline_Of(ref.face, order[i]), is = Outline_Of(sub.face, static_cast<unsigned>(i));
            EXPECT_EQ(is, was);
            EXPECT_GE(was.advance, 0);
            // A composite's components point at the subset's glyphs of the face's components.
            std::vector<unsigned> components;
            for (unsigned c : Components_Of(sub.face, static_cast<unsigned>(i))) components.push_back(c < order.size() ? order[c] : ~0u);
            EXPECT_EQ(components, Components_Of(ref.face, order[i]));
        }
        // The glyphs drawn with hinting too (the copied cvt, fpgm and prep run).
        ASSERT_EQ(FT_Set_Pixel_Sizes(sub.face, 0, 13), 0);
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(FT_Load_Glyph(sub.face, static_cast<unsigned>(i), FT_LOAD_DEFAULT), 0);
    }
}

// The subset's file after the OpenType layout: tables sorted by tag on 4-byte boundaries, each
// checksum the sum of its words, the whole file summing to 0xB1B0AFBA with head's adjustment,
// long loca, glyph counts of maxp and hhea, post format 3.
TEST(TrueTypeSubset, TableDirectoryAndChecksums) {
    SKIP_WITHOUT_DEJAVU();
    TrueTypeFace face;
    if (!Read_Face("DejaVuSans.ttf", &face)) return;
    std::string font, error;
    std::vector<unsigned> order;
    ASSERT_TRUE(TrueType_Subset(face, Glyphs_Of(face, U"Tr\u00E4ger"), &font, &order, &error)) << error;
    ASSERT_EQ(font.size() % 4, 0u);
    auto sum = [&](std::size_t at, std::size_t length) {
        std::uint32_t s = 0;
        for (std::size_t i = 0; i < length; i += 4) s += Get32(font, at + i);
        return s;
    };
    std::vector<std::string> tags;
    for (const Entry& e : Directory(font)) {
        SCOPED_TRACE(e.tag);
        tags.push_back(e.tag);
        EXPECT_EQ(e.offset % 4, 0u);
        ASSERT_LE(e.offset + ((e.length + 3) & ~3u), font.size());
        std::uint32_t expected = sum(e.offset, (e.length + 3) & ~3u);
        if (e.tag == "head") expected -= Get32(font, e.offset + 8);  // its checksum is taken with the adjustment 0
        EXPECT_EQ(e.checksum, expected);
    }
    // No name table: an embedded font is found by the PDF's font dictionary, and DejaVu's names
    // (15,624 bytes) would be most of the subset.
    EXPECT_EQ(tags, (std::vector<std::string>{"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "post", "prep"}));
    EXPECT_EQ(Get16(font, 6), 16u * 8);  // searchRange for 10 tables: 16 * 2^3
    EXPECT_EQ(Get16(font, 8), 3u);       // entrySelector
    EXPECT_EQ(Get16(font, 10), 16u * 10 - 128);
    EXPECT_EQ(sum(0, font.size()), 0xB1B0AFBAu);
    const std::size_t n = order.size();  // 0 and T r ä g e r (r twice, kept twice); ä adds a and the diaeresis
    EXPECT_EQ(n, 9u);
    EXPECT_EQ(Get16(font, Table(font, "head").offset + 50), 1u);
    EXPECT_EQ(Get16(font, Table(font, "maxp").offset + 4), n);
    EXPECT_EQ(Get16(font, Table(font, "hhea").offset + 34), n);
    EXPECT_EQ(Table(font, "hmtx").length, 4 * n);
    EXPECT_EQ(Table(font, "loca").length, 4 * (n + 1));
    EXPECT_EQ(Get32(font, Table(font, "post").offset), 0x00030000u);
    EXPECT_EQ(Table(font, "post").length, 32u);
    // The hinting programs byte for byte.
    const std::string original(face.bytes);
    for (const char* tag : {"cvt ", "fpgm", "prep"})
        EXPECT_EQ(font.substr(Table(font, tag).offset, Table(font, tag).length),
                  original.substr(Table(original, tag).offset, Table(original, tag).length))
            << tag;
}

// A subset whose glyphs are all empty (a face whose .notdef has no outline, and a blank) still
// has its glyf table, of length 0, beside loca: a loca without glyf is no font FreeType opens.
TEST(TrueTypeSubset, EmptyGlyphsAloneStillGiveAGlyfTable) {
    SKIP_WITHOUT_DEJAVU();
    std::string bytes = Font_Bytes("DejaVuSans.ttf");
    ASSERT_FALSE(bytes.empty());
    const Entry head = Table(bytes, "head"), loca = Table(bytes, "loca");
    ASSERT_EQ(Get16(bytes, head.offset + 50), 1u);  // long loca offsets
    Set32(bytes, loca.offset + 4, Get32(bytes, loca.offset));  // .notdef: from 0 to 0, empty
    TrueTypeFace face;
    std::string error;
    ASSERT_TRUE(Read_TrueType_Face(bytes, &face, &error)) << error;
    std::string font;
    std::vector<unsigned> order;
    const std::vector<unsigned> glyphs = Glyphs_Of(face, U" ");  // 0 and the blank
    ASSERT_TRUE(TrueType_Subset(face, glyphs, &font, &order, &error)) << error;
    std::vector<std::string> tags;
    for (const Entry& e : Directory(font)) tags.push_back(e.tag);
    EXPECT_EQ(tags, (std::vector<std::string>{"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "post", "prep"}));
    EXPECT_EQ(Table(font, "glyf").length, 0u);
    EXPECT_EQ(Table(font, "loca").length, 4 * (order.size() + 1));
    FreeType ft;
    FtFace subset(ft.library, font);
    ASSERT_NE(subset.face, nullptr);
    for (unsigned g = 0; g < order.size(); ++g) {
        EXPECT_EQ(FT_Load_Glyph(subset.face, g, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING), 0) << g;
        EXPECT_EQ(subset.face->glyph->outline.n_points, 0) << g;
    }
}

// Cut or damaged files and bad glyph lists: false with a message, nothing read past the end
// (the sanitizer build runs this too).
TEST(TrueTypeFace, CutFilesAreRefused) {
    SKIP_WITHOUT_DEJAVU();
    const std::string whole = Font_Bytes("DejaVuSansMono.ttf");
    const Entry glyf = Table(whole, "glyf"), last = Directory(whole).back();
    const std::size_t cuts[] = {0, 4, 11, 12 + 16 * 5 + 7, glyf.offset + 1000, last.offset + last.length - 1};
    for (std::size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        TrueTypeFace face;
        std::string error;
        EXPECT_FALSE(Read_TrueType_Face(whole.substr(0, cut), &face, &error));
        EXPECT_FALSE(error.empty());
    }
    // Not TrueType at all: CFF outlines, a font collection, text.
    for (const std::string& start : {std::string("OTTO"), std::string("ttcf"), std::string("%PDF")}) {
        TrueTypeFace face;
        std::string error;
        EXPECT_FALSE(Read_TrueType_Face(start + whole.substr(4), &face, &error)) << start;
        EXPECT_FALSE(error.empty());
    }
}

TEST(TrueTypeSubset, DamagedGlyphsAndBadGlyphNumbersAreRefused) {
    SKIP_WITHOUT_DEJAVU();
    TrueTypeFace face;
    if (!Read_Face("DejaVuSans.ttf", &face)) return;
    const std::string whole(face.bytes);
    const unsigned a = TrueType_Glyph_Of(face, U'A'), a_umlaut = TrueType_Glyph_Of(face, 0x00E4);
    const Entry loca = Table(whole, "loca"), glyf = Table(whole, "glyf");
    ASSERT_EQ(Get16(whole, Table(whole, "head").offset + 50), 1u);  // long loca offsets
    const std::uint32_t umlaut_at = glyf.offset + Get32(whole, loca.offset + 4 * a_umlaut);

    // Where the damage goes: the loca table, 'A' and the composite 'ä' (long loca offsets).
    struct Where {
        std::uint32_t loca;
        std::uint32_t glyf_length;
        unsigned a, a_umlaut;
        std::uint32_t umlaut_at;
    };
    const Where where{loca.offset, glyf.length, a, a_umlaut, umlaut_at};
    using Damage = void (*)(std::string& bytes, const Where& w);
    struct Case {
        const char* what;
        std::vector<unsigned> glyphs;
        Damage damage;
        const char* says;  // part of the message
    };
    const Case cases[] = {
        {"glyph number beyond the face (6253 glyphs)", {0, a, 6253}, nullptr, "Glyphe 6253 gibt es nicht"},
        {"glyph number far beyond the face", {0, 0xFFFFFFFFu}, nullptr, "Glyphe 4294967295 gibt es nicht"},
        {"list without .notdef first", {a, 0}, nullptr, "0 (.notdef)"},
        {"empty list", {}, nullptr, "0 (.notdef)"},
        {"loca end of 'A' beyond glyf", {0, a}, [](std::string& b, const Where& w) { Set32(b, w.loca + 4 * (w.a + 1), w.glyf_length + 4); },
         "'loca'"},
        {"loca of 'A' running backwards", {0, a},
         [](std::string& b, const Where& w) { Set32(b, w.loca + 4 * w.a, Get32(b, w.loca + 4 * (w.a + 1)) + 8); }, "'loca'"},
        {"'A' shorter than a glyph header", {0, a},
         [](std::string& b, const Where& w) { Set32(b, w.loca + 4 * (w.a + 1), Get32(b, w.loca + 4 * w.a) + 6); }, "kuerzer als ihr Kopf"},
        {"component of a-umlaut beyond the face", {0, a_umlaut}, [](std::string& b, const Where& w) { Set16(b, w.umlaut_at + 12, 0xFFFF); },
         "Bestandteil 65535"},
        {"a-umlaut saying more components than it holds", {0, a_umlaut},
         [](std::string& b, const Where& w) {
             // The glyph ends after its first record (header 10 bytes; flags, glyph, two byte
             // arguments, no scale), whose flags say another record follows.
             Set32(b, w.loca + 4 * (w.a_umlaut + 1), Get32(b, w.loca + 4 * w.a_umlaut) + 10 + 6);
             Set16(b, w.umlaut_at + 10, (Get16(b, w.umlaut_at + 10) & ~0x00C9u) | 0x0020);
         },
         "ueber ihr Ende"},
    };
    ASSERT_EQ(face.glyph_count, 6253);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = whole;
        if (c.damage) c.damage(bytes, where);
        const std::vector<unsigned>& glyphs = c.glyphs;
        TrueTypeFace damaged;
        std::string error, font = "old";
        ASSERT_TRUE(Read_TrueType_Face(bytes, &damaged, &error)) << error;
        std::vector<unsigned> order{1, 2};
        EXPECT_FALSE(TrueType_Subset(damaged, glyphs, &font, &order, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(font.empty());
        EXPECT_TRUE(order.empty());
    }
}

// Bytes of the parts the reader and the subset parse (the directory, head, hhea, maxp, cmap,
// loca and a composite glyph) overwritten at random: whatever comes of it, no read past the
// file (the sanitizer build) and a message with every refusal.
TEST(TrueTypeSubset, RandomDamageNeverReadsPastTheFile) {
    SKIP_WITHOUT_DEJAVU();
    TrueTypeFace face;
    if (!Read_Face("DejaVuSansMono.ttf", &face)) return;
    const std::string whole(face.bytes);
    const unsigned a_umlaut = TrueType_Glyph_Of(face, 0x00E4);
    const Entry loca = Table(whole, "loca"), glyf = Table(whole, "glyf");
    const std::uint32_t umlaut_at = glyf.offset + Get32(whole, loca.offset + 4 * a_umlaut);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> regions = {{0, 12 + 16 * Get16(whole, 4)}, {umlaut_at, 40}};
    for (const char* tag : {"head", "hhea", "maxp", "cmap", "OS/2", "post"})
        regions.push_back({Table(whole, tag).offset, Table(whole, tag).length});
    regions.push_back({loca.offset + 4 * a_umlaut - 16, 40});
    std::uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    int refused = 0, read = 0, subset_refused = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string bytes = whole;
        for (int k = 0; k < 3; ++k) {
            const auto& [at, length] = regions[next() % regions.size()];
            bytes[at + next() % length] = static_cast<char>(next() >> 24);
        }
        TrueTypeFace damaged;
        std::string error, font;
        std::vector<unsigned> order;
        if (!Read_TrueType_Face(bytes, &damaged, &error)) {
            EXPECT_FALSE(error.empty());
            ++refused;
            continue;
        }
        ++read;
        std::vector<unsigned> glyphs{0};
        for (char32_t c : {U'A', char32_t{0x00E4}, char32_t{0x2264}, char32_t{0x1D400}}) {
            glyphs.push_back(TrueType_Glyph_Of(damaged, c));
            EXPECT_LT(glyphs.back(), static_cast<unsigned>(damaged.glyph_count));
            TrueType_Advance(damaged, glyphs.back());
        }
        if (!TrueType_Subset(damaged, glyphs, &font, &order, &error)) {
            EXPECT_FALSE(error.empty());
            ++subset_refused;
        }
    }
    // Each outcome met: files refused, subsets refused, subsets made.
    EXPECT_GT(refused, 0);
    EXPECT_GT(subset_refused, 0);
    EXPECT_GT(read, subset_refused);
}

// A one-page PDF with the subset as a Type0 font (Identity-H, CIDs = the subset's glyphs) and a
// ToUnicode map: pdffonts lists it embedded, pdftotext gives the text back and pdftoppm draws it.
TEST(TrueTypeSubset, PopplerReadsAndDrawsTheSubsetInAPdf) {
    SKIP_WITHOUT_DEJAVU();
    if (!Have_Tool("pdftotext") || !Have_Tool("pdftoppm") || !Have_Tool("pdffonts")) GTEST_SKIP() << "poppler-utils are missing";
    TrueTypeFace face;
    if (!Read_Face("DejaVuSans.ttf", &face)) return;
    const std::u32string text = U"\u00E4\u03C3\u2264A";  // "äσ≤A"
    std::string font, error;
    std::vector<unsigned> order;
    ASSERT_TRUE(TrueType_Subset(face, Glyphs_Of(face, text), &font, &order, &error)) << error;

    char hex[8];
    std::string shown, map, widths;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(i + 1) & 0xFFFF);
        shown += hex;
        map += "<" + std::string(hex) + "> <";
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(text[i]) & 0xFFFF);
        map += std::string(hex) + ">\n";
        widths += std::to_string(TrueType_Advance(face, order[i + 1]) * 1000 / face.units_per_em) + " ";
    }
    const std::string content = "BT /F1 48 Tf 72 700 Td <" + shown + "> Tj ET";
    const std::string cmap = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                             "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                             "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                             "1 begincodespacerange <0000> <FFFF> endcodespacerange\n" +
                             std::to_string(text.size()) + " beginbfchar\n" + map +
                             "endbfchar\nendcmap CMapName currentdict /CMap defineresource pop end end";
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type0 /BaseFont /ABCDEF+DejaVuSans /Encoding /Identity-H /DescendantFonts [6 0 R] /ToUnicode 9 0 R >>",
        "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /ABCDEF+DejaVuSans /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) "
        "/Supplement 0 >> /FontDescriptor 7 0 R /CIDToGIDMap /Identity /W [1 [" + widths + "]] >>",
        "<< /Type /FontDescriptor /FontName /ABCDEF+DejaVuSans /Flags 32 /FontBBox [" + std::to_string(face.x_min) + " " +
            std::to_string(face.y_min) + " " + std::to_string(face.x_max) + " " + std::to_string(face.y_max) +
            "] /ItalicAngle 0 /Ascent " + std::to_string(face.ascender) + " /Descent " + std::to_string(face.descender) +
            " /CapHeight " + std::to_string(face.cap_height) + " /StemV 80 /FontFile2 8 0 R >>",
        "<< /Length " + std::to_string(font.size()) + " /Length1 " + std::to_string(font.size()) + " >>\nstream\n" + font + "\nendstream",
        "<< /Length " + std::to_string(cmap.size()) + " >>\nstream\n" + cmap + "\nendstream"};
    std::string pdf = "%PDF-1.7\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t at : offsets) {
        char line[24];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", at);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";

    TempFolder folder;
    const std::string path = folder.file("subset.pdf");
    Write_File(path, pdf);
    int status = -1;
    const std::string fonts = Output_Of("pdffonts '" + path + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << fonts;
    EXPECT_NE(fonts.find("ABCDEF+DejaVuSans"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("CID TrueType"), std::string::npos) << fonts;
    const std::string words = Output_Of("pdftotext '" + path + "' - 2>&1", &status);
    EXPECT_EQ(words.substr(0, words.find('\n')), U8_Text(u8"äσ≤A")) << words;
    EXPECT_EQ(status, 0);
    // The glyphs drawn: dark pixels on the page's white (none without a font poppler could use).
    EXPECT_EQ(std::system(("pdftoppm -gray -r 30 -f 1 -l 1 '" + path + "' '" + folder.file("page") + "'").c_str()), 0);
    const std::string image = Read_File(folder.file("page-1.pgm"));
    ASSERT_GT(image.size(), 100u);
    std::size_t dark = 0;
    for (std::size_t i = image.size() - 248 * 351; i < image.size(); ++i) dark += static_cast<unsigned char>(image[i]) < 128;
    EXPECT_GT(dark, 50u);
    const std::string errors = Output_Of("pdftoppm -r 30 '" + path + "' 2>&1 >/dev/null");
    EXPECT_EQ(errors, "");
}

}  // namespace
