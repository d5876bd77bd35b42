// TrueType fonts for the PDF writer: a face read from the bytes of a .ttf file (the metrics a
// font descriptor needs, the glyph of a character, its advance), and a subset of the face that
// holds only the glyphs a document uses, for embedding as a CIDFontType2 font with
// /CIDToGIDMap /Identity (the subset's glyph numbers are the CIDs).
//
// Every read of the file is checked against its length: a cut or damaged file gives false and a
// message, never a read past its end.  Messages are German, in plain ASCII.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where one table of the file lies (offset and length in bytes; length 0 where it is absent).
struct TrueTypeTable {
    std::uint32_t offset = 0, length = 0;
};

// A face parsed from the bytes of a .ttf file; the tables are checked to lie within the file.
struct TrueTypeFace {
    std::string_view bytes;                             // the whole file
    std::shared_ptr<const std::string> owned;          // its bytes where the face holds them
    int units_per_em = 0, ascender = 0, descender = 0;  // head, hhea
    int x_min = 0, y_min = 0, x_max = 0, y_max = 0;     // head: bounding box of all glyphs
    double italic_angle = 0;                            // post (16.16), 0 when absent
    int cap_height = 0;                                 // OS/2 version >= 2, else ascender
    int weight_class = 400;                             // OS/2 usWeightClass, 400 when absent
    bool fixed_pitch = false;                           // post isFixedPitch
    int glyph_count = 0;                                // maxp numGlyphs
    int number_of_hmetrics = 0;                         // hhea: full entries of hmtx
    int index_to_loc_format = 0;                        // head: 0 short loca, 1 long loca
    TrueTypeTable head, hhea, maxp, hmtx, loca, glyf, cvt, fpgm, prep, name, post, os2;
    std::uint32_t cmap_subtable = 0;                    // file offset of the Unicode subtable used
    std::uint32_t cmap_subtable_end = 0;                // its end (within the cmap table)
    int cmap_format = 0;                                // 12 (3,10) or 4 (3,1); 0: none
    std::string postscript_name;                        // name ID 6, PDF-safe ASCII; empty when absent
};

// Parses bytes (moved into the face, which shares them with its copies) as a TrueType font with
// glyf outlines.  true, or false with the reason in *error (face then undefined) for a file that
// is cut, damaged or not TrueType.
bool Read_TrueType_Face(std::string bytes, TrueTypeFace* face, std::string* error);
// The same for bytes that the caller keeps unchanged as long as the face is used (a mapped file).
bool Read_TrueType_Face_In(std::string_view bytes, TrueTypeFace* face, std::string* error);

// The glyph of a Unicode code point after the face's cmap ((3,10) format 12, else (3,1)
// format 4); 0 (.notdef) when the face has none for it.
unsigned TrueType_Glyph_Of(const TrueTypeFace& face, char32_t code_point);

// The advance width of a glyph in font units (hmtx); 0 for a glyph number beyond the face.
int TrueType_Advance(const TrueTypeFace& face, unsigned glyph);

// Writes into *font a TrueType font holding only the glyphs listed: its glyph i is the face's
// glyph glyphs[i] (glyphs[0] must be 0, .notdef).  The components of composite glyphs that are
// not listed follow them (recursively, in the order first met) and the composite records point at
// their new numbers; *order receives the face's glyph number of every glyph of the subset.
// Tables: head (long loca, checksum adjustment recomputed), hhea, maxp, hmtx (one full entry per
// glyph), loca, glyf (also when every glyph is empty: then of length 0), cvt/fpgm/prep copied where present, post format 3 (no name table: the
// PDF names the font).  false with *error (German) for an empty list or one not starting with 0, a glyph number beyond the face,
// more than 65535 glyphs, or a damaged glyf/loca; *font and *order are then empty.
bool TrueType_Subset(const TrueTypeFace& face, const std::vector<unsigned>& glyphs, std::string* font,
                     std::vector<unsigned>* order, std::string* error);
