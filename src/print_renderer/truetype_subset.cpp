// TrueType faces read from their file and subset for embedding in a PDF.
//
// A TrueType file is a directory of tables (big-endian throughout).  Reading checks that every
// table lies within the file and that the fixed-size parts this file reads (head, hhea, maxp,
// hmtx, loca, the header of the Unicode cmap subtable) are as long as the glyph count and the
// metric count say; what varies with the glyph (a loca entry, the records of a composite glyph,
// a cmap glyph-array entry) is checked where it is read.
//
// The subset keeps the face's hinting (cvt, fpgm, prep are copied, maxp's limits stay valid for
// fewer glyphs) and its global metrics, not its names (the PDF names the font); the glyphs are copied byte for byte, only
// the component numbers of composite glyphs rewritten.  The output is sized first and written
// into one reserved buffer.
#include "print_renderer/truetype_subset.h"

#include <cctype>

#include <algorithm>
#include <cstring>

namespace {

using std::uint32_t;

unsigned U16(std::string_view b, std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 8 | static_cast<unsigned char>(b[at + 1]);
}
int S16(std::string_view b, std::size_t at) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16(b, at))); }
uint32_t U32(std::string_view b, std::size_t at) { return static_cast<uint32_t>(U16(b, at)) << 16 | U16(b, at + 2); }

void Put16(std::string& b, std::size_t at, unsigned v) {
    b[at] = static_cast<char>(v >> 8 & 0xFF);
    b[at + 1] = static_cast<char>(v & 0xFF);
}
void Put32(std::string& b, std::size_t at, uint32_t v) {
    Put16(b, at, v >> 16);
    Put16(b, at + 2, v & 0xFFFF);
}
void Append16(std::string& b, unsigned v) {
    b += static_cast<char>(v >> 8 & 0xFF);
    b += static_cast<char>(v & 0xFF);
}
void Append32(std::string& b, uint32_t v) {
    Append16(b, v >> 16);
    Append16(b, v & 0xFFFF);
}

std::size_t Pad4(std::size_t n) { return (n + 3) & ~static_cast<std::size_t>(3); }

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

// The sum of the big-endian 32-bit words of b[at, at + length), the last one padded with zeros.
uint32_t Checksum(std::string_view b, std::size_t at, std::size_t length) {
    uint32_t sum = 0;
    for (std::size_t i = 0; i < length; i += 4) {
        uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) word = word << 8 | (i + k < length ? static_cast<unsigned char>(b[at + i + k]) : 0u);
        sum += word;
    }
    return sum;
}

std::string Tag_Text(uint32_t tag) {
    std::string text = "'";
    for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>(tag >> shift & 0xFF);
    return text + "'";
}

constexpr uint32_t Tag(const char (&t)[5]) {
    return static_cast<uint32_t>(static_cast<unsigned char>(t[0])) << 24 | static_cast<uint32_t>(static_cast<unsigned char>(t[1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(t[2])) << 8 | static_cast<unsigned char>(t[3]);
}

// The face's PostScript name (name ID 6) as its file gives it: a Windows record (3, 1, UTF-16BE)
// or a Macintosh one (1, 0, Roman), kept to the letters, digits and "-_." that a PDF name takes
// plainly, at most 63; empty when the table has none or is damaged.
std::string PostScript_Name(std::string_view b, const TrueTypeTable& name) {
    if (name.length < 6) return std::string();
    const std::size_t count = U16(b, name.offset + 2), strings = name.offset + U16(b, name.offset + 4);
    if (6 + 12 * count > name.length) return std::string();
    std::string found;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t r = name.offset + 6 + 12 * i;
        const unsigned platform = U16(b, r), encoding = U16(b, r + 2), id = U16(b, r + 6);
        const std::size_t length = U16(b, r + 8), at = strings + U16(b, r + 10);
        if (id != 6 || at + length > name.offset + name.length) continue;
        const bool wide = platform == 3 && encoding == 1;
        if (!wide && !(platform == 1 && encoding == 0)) continue;
        std::string text;
        for (std::size_t k = wide ? 1 : 0; k < length; k += wide ? 2 : 1) {
            const char c = b[at + k];
            if ((wide && b[at + k - 1] != 0) || !(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'))
                continue;
            if (text.size() < 63) text.push_back(c);
        }
        if (!text.empty()) {
            found = text;
            if (wide) break;  // the Windows record first
        }
    }
    return found;
}

// Composite glyph records (the flags of the glyf table's component records).
constexpr unsigned ARG_1_AND_2_ARE_WORDS = 0x0001, WE_HAVE_A_SCALE = 0x0008, MORE_COMPONENTS = 0x0020,
                   WE_HAVE_AN_X_AND_Y_SCALE = 0x0040, WE_HAVE_A_TWO_BY_TWO = 0x0080;

// Where glyph g lies in the file (*at) and its length; false (*error) where its loca entries
// run backwards or past the glyf table, or it is too short for a glyph header.
bool Glyph_Range(const TrueTypeFace& face, unsigned g, std::size_t* at, std::size_t* length, std::string* error) {
    uint32_t start, end;
    if (face.index_to_loc_format == 0) {
        start = 2 * U16(face.bytes, face.loca.offset + 2 * g);
        end = 2 * U16(face.bytes, face.loca.offset + 2 * g + 2);
    } else {
        start = U32(face.bytes, face.loca.offset + 4 * g);
        end = U32(face.bytes, face.loca.offset + 4 * g + 4);
    }
    if (start > end || end > face.glyf.length)
        return Fail(error, "Glyphe " + std::to_string(g) + " beschaedigt: ihr Eintrag in 'loca' zeigt nicht in die Tabelle 'glyf'");
    if (end > start && end - start < 10) return Fail(error, "Glyphe " + std::to_string(g) + " beschaedigt: kuerzer als ihr Kopf");
    *at = face.glyf.offset + start;
    *length = end - start;
    return true;
}

bool Is_Composite(const TrueTypeFace& face, std::size_t at, std::size_t length) { return length > 0 && S16(face.bytes, at) < 0; }

// Calls visit(position of the component's glyph number within the glyph, that number) for each
// component of the composite glyph at b[at, at + length); false where a record runs past the
// glyph's end or visit says false.
template <typename Visit>
bool Walk_Components(std::string_view b, std::size_t at, std::size_t length, Visit visit) {
    std::size_t p = 10;
    for (;;) {
        if (p + 4 > length) return false;
        unsigned flags = U16(b, at + p);
        if (!visit(p + 2, U16(b, at + p + 2))) return false;
        p += 4 + ((flags & ARG_1_AND_2_ARE_WORDS) ? 4 : 2);
        if (flags & WE_HAVE_A_SCALE)
            p += 2;
        else if (flags & WE_HAVE_AN_X_AND_Y_SCALE)
            p += 4;
        else if (flags & WE_HAVE_A_TWO_BY_TWO)
            p += 8;
        if (p > length) return false;
        if (!(flags & MORE_COMPONENTS)) return true;
    }
}

// The first position of glyph g in order, or order.size().
std::size_t Position_Of(const std::vector<unsigned>& order, unsigned g) {
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), g) - order.begin());
}

// The Unicode subtable of the cmap at [at, at + length): (3,10) format 12 before (3,1) format 4,
// its header and arrays checked to lie within the table.
void Find_Unicode_Map(TrueTypeFace* face, std::size_t at, std::size_t length) {
    const std::string_view b = face->bytes;
    if (length < 4) return;
    std::size_t count = U16(b, at + 2), end = at + length;
    if (4 + 8 * count > length) return;
    for (int wanted : {12, 4}) {
        for (std::size_t i = 0; i < count; ++i) {
            unsigned platform = U16(b, at + 4 + 8 * i), encoding = U16(b, at + 6 + 8 * i);
            uint32_t offset = U32(b, at + 8 + 8 * i);
            if (platform != 3 || encoding != (wanted == 12 ? 10u : 1u) || offset >= length || length - offset < 4) continue;
            std::size_t sub = at + offset;
            if (static_cast<int>(U16(b, sub)) != wanted) continue;
            if (wanted == 12) {
                if (end - sub < 16 || (end - sub - 16) / 12 < U32(b, sub + 12)) continue;
            } else {
                if (end - sub < 14) continue;
                std::size_t seg_x2 = U16(b, sub + 6);
                if (seg_x2 == 0 || seg_x2 % 2 || 16 + 4 * seg_x2 > end - sub) continue;
            }
            face->cmap_subtable = static_cast<uint32_t>(sub);
            face->cmap_subtable_end = static_cast<uint32_t>(end);
            face->cmap_format = wanted;
            return;
        }
    }
}

}  // namespace

bool Read_TrueType_Face(std::string bytes, TrueTypeFace* face, std::string* error) {
    auto owned = std::make_shared<const std::string>(std::move(bytes));
    const bool read = Read_TrueType_Face_In(*owned, face, error);
    face->owned = std::move(owned);
    return read;
}

bool Read_TrueType_Face_In(std::string_view bytes, TrueTypeFace* face, std::string* error) {
    *face = TrueTypeFace{};
    face->bytes = bytes;
    const std::string_view b = face->bytes;
    const std::size_t size = b.size();
    if (size < 12) return Fail(error, "Schriftdatei zu kurz: kein Tabellenverzeichnis");
    uint32_t version = U32(b, 0);
    if (version == Tag("OTTO")) return Fail(error, "Schrift mit CFF-Umrissen: keine TrueType-Schrift");
    if (version == Tag("ttcf")) return Fail(error, "Schriftsammlung (.ttc): eine einzelne TrueType-Schrift erwartet");
    if (version != 0x00010000 && version != Tag("true")) return Fail(error, "keine TrueType-Schriftdatei");
    std::size_t tables = U16(b, 4);
    if (12 + 16 * tables > size) return Fail(error, "Schriftdatei abgeschnitten: Tabellenverzeichnis unvollstaendig");
    TrueTypeTable cmap;
    for (std::size_t i = 0; i < tables; ++i) {
        std::size_t entry = 12 + 16 * i;
        uint32_t tag = U32(b, entry);
        TrueTypeTable t{U32(b, entry + 8), U32(b, entry + 12)};
        if (t.offset > size || t.length > size - t.offset)
            return Fail(error, "Schriftdatei abgeschnitten: Tabelle " + Tag_Text(tag) + " reicht ueber das Dateiende");
        switch (tag) {
        case Tag("head"): face->head = t; break;
        case Tag("hhea"): face->hhea = t; break;
        case Tag("maxp"): face->maxp = t; break;
        case Tag("hmtx"): face->hmtx = t; break;
        case Tag("loca"): face->loca = t; break;
        case Tag("glyf"): face->glyf = t; break;
        case Tag("cvt "): face->cvt = t; break;
        case Tag("fpgm"): face->fpgm = t; break;
        case Tag("prep"): face->prep = t; break;
        case Tag("name"): face->name = t; break;
        case Tag("post"): face->post = t; break;
        case Tag("OS/2"): face->os2 = t; break;
        case Tag("cmap"): cmap = t; break;
        default: break;
        }
    }
    const std::pair<const char*, const TrueTypeTable*> required[] = {{"head", &face->head}, {"hhea", &face->hhea}, {"maxp", &face->maxp},
                                                                     {"hmtx", &face->hmtx}, {"loca", &face->loca}, {"glyf", &face->glyf},
                                                                     {"cmap", &cmap}};
    for (const auto& [tag, table] : required)
        if (table->length == 0) return Fail(error, std::string("Tabelle '") + tag + "' fehlt");

    if (face->head.length < 54 || U32(b, face->head.offset + 12) != 0x5F0F3CF5) return Fail(error, "Tabelle 'head' beschaedigt");
    face->units_per_em = static_cast<int>(U16(b, face->head.offset + 18));
    face->x_min = S16(b, face->head.offset + 36);
    face->y_min = S16(b, face->head.offset + 38);
    face->x_max = S16(b, face->head.offset + 40);
    face->y_max = S16(b, face->head.offset + 42);
    face->index_to_loc_format = S16(b, face->head.offset + 50);
    if (face->units_per_em == 0 || (face->index_to_loc_format != 0 && face->index_to_loc_format != 1))
        return Fail(error, "Tabelle 'head' beschaedigt");

    if (face->hhea.length < 36) return Fail(error, "Tabelle 'hhea' beschaedigt");
    face->ascender = S16(b, face->hhea.offset + 4);
    face->descender = S16(b, face->hhea.offset + 6);
    face->number_of_hmetrics = static_cast<int>(U16(b, face->hhea.offset + 34));

    if (face->maxp.length < 6) return Fail(error, "Tabelle 'maxp' beschaedigt");
    face->glyph_count = static_cast<int>(U16(b, face->maxp.offset + 4));
    if (face->glyph_count == 0) return Fail(error, "Tabelle 'maxp' beschaedigt: keine Glyphen");

    const std::size_t glyphs = static_cast<std::size_t>(face->glyph_count), metrics = static_cast<std::size_t>(face->number_of_hmetrics);
    if (metrics == 0 || metrics > glyphs || face->hmtx.length < 4 * metrics + 2 * (glyphs - metrics))
        return Fail(error, "Tabelle 'hmtx' beschaedigt: zu kurz fuer " + std::to_string(glyphs) + " Glyphen");
    if (face->loca.length < (glyphs + 1) * (face->index_to_loc_format ? 4 : 2))
        return Fail(error, "Tabelle 'loca' beschaedigt: zu kurz fuer " + std::to_string(glyphs) + " Glyphen");

    face->postscript_name = PostScript_Name(b, face->name);
    // post: italicAngle (16.16) at 4, isFixedPitch at 12 of its 32-byte header.
    if (face->post.length >= 32) {
        face->italic_angle = static_cast<std::int32_t>(U32(b, face->post.offset + 4)) / 65536.0;
        face->fixed_pitch = U32(b, face->post.offset + 12) != 0;
    }
    // OS/2: usWeightClass at 4, sCapHeight at 88 from version 2 on.
    face->cap_height = face->ascender;
    if (face->os2.length >= 6) {
        face->weight_class = static_cast<int>(U16(b, face->os2.offset + 4));
        if (U16(b, face->os2.offset) >= 2 && face->os2.length >= 90) face->cap_height = S16(b, face->os2.offset + 88);
    }

    Find_Unicode_Map(face, cmap.offset, cmap.length);
    if (face->cmap_format == 0) return Fail(error, "Tabelle 'cmap' ohne Unicode-Zuordnung (3,10 Format 12 oder 3,1 Format 4)");
    return true;
}

unsigned TrueType_Glyph_Of(const TrueTypeFace& face, char32_t code_point) {
    const std::string_view b = face.bytes;
    const std::size_t sub = face.cmap_subtable, end = face.cmap_subtable_end;
    unsigned glyph = 0;
    if (face.cmap_format == 12) {
        // Groups of 12 bytes (startCharCode, endCharCode, startGlyphID), sorted by code.
        uint32_t lo = 0, hi = U32(b, sub + 12);
        while (lo < hi) {
            uint32_t mid = lo + (hi - lo) / 2;
            std::size_t group = sub + 16 + 12 * static_cast<std::size_t>(mid);
            uint32_t first = U32(b, group), last = U32(b, group + 4);
            if (code_point < first)
                hi = mid;
            else if (code_point > last)
                lo = mid + 1;
            else {
                uint32_t g = U32(b, group + 8) + (code_point - first);
                glyph = g < U32(b, group + 8) ? 0 : g;  // 0 where the sum wraps
                break;
            }
        }
    } else if (face.cmap_format == 4 && code_point <= 0xFFFF) {
        // Segments: endCode[], pad, startCode[], idDelta[], idRangeOffset[], then glyphIdArray.
        const std::size_t seg_x2 = U16(b, sub + 6), ends = sub + 14, starts = ends + seg_x2 + 2, deltas = starts + seg_x2,
                          ranges = deltas + seg_x2;
        std::size_t lo = 0, hi = seg_x2 / 2;
        while (lo < hi) {  // the first segment whose end is at or above the code
            std::size_t mid = lo + (hi - lo) / 2;
            if (U16(b, ends + 2 * mid) < code_point)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo < seg_x2 / 2 && U16(b, starts + 2 * lo) <= code_point) {
            const unsigned start = U16(b, starts + 2 * lo), delta = U16(b, deltas + 2 * lo), range = U16(b, ranges + 2 * lo);
            if (range == 0)
                glyph = (code_point + delta) & 0xFFFF;
            else {
                std::size_t at = ranges + 2 * lo + range + 2 * (code_point - start);
                if (at + 2 <= end) {
                    glyph = U16(b, at);
                    if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
                }
            }
        }
    }
    return glyph < static_cast<unsigned>(face.glyph_count) ? glyph : 0;
}

int TrueType_Advance(const TrueTypeFace& face, unsigned glyph) {
    if (glyph >= static_cast<unsigned>(face.glyph_count)) return 0;
    // Glyphs past the last full entry take its advance.
    unsigned entry = std::min(glyph, static_cast<unsigned>(face.number_of_hmetrics) - 1);
    return static_cast<int>(U16(face.bytes, face.hmtx.offset + 4 * static_cast<std::size_t>(entry)));
}

bool TrueType_Subset(const TrueTypeFace& face, const std::vector<unsigned>& glyphs, std::string* font, std::vector<unsigned>* order,
                     std::string* error) {
    font->clear();
    order->clear();
    const unsigned count_in_face = static_cast<unsigned>(face.glyph_count);
    if (glyphs.empty() || glyphs[0] != 0) return Fail(error, "Teilschrift: die erste Glyphe muss 0 (.notdef) sein");
    for (unsigned g : glyphs)
        if (g >= count_in_face)
            return Fail(error, "Glyphe " + std::to_string(g) + " gibt es nicht: die Schrift hat " + std::to_string(count_in_face) + " Glyphen");
    if (glyphs.size() > 0xFFFF) return Fail(error, "Teilschrift: mehr als 65535 Glyphen");

    // The glyphs with the components they need; each one's range checked, the glyf size summed.
    *order = glyphs;
    std::size_t glyf_size = 0;
    for (std::size_t i = 0; i < order->size(); ++i) {
        const unsigned g = (*order)[i];
        std::size_t at, length;
        if (!Glyph_Range(face, g, &at, &length, error)) {
            order->clear();
            return false;
        }
        glyf_size += Pad4(length);
        if (!Is_Composite(face, at, length)) continue;
        std::string why;
        bool whole = Walk_Components(face.bytes, at, length, [&](std::size_t, unsigned component) {
            if (component >= count_in_face) {
                why = "Glyphe " + std::to_string(g) + " beschaedigt: ihr Bestandteil " + std::to_string(component) + " fehlt in der Schrift";
                return false;
            }
            if (Position_Of(*order, component) == order->size()) {
                if (order->size() == 0xFFFF) {
                    why = "Teilschrift: mehr als 65535 Glyphen";
                    return false;
                }
                order->push_back(component);
            }
            return true;
        });
        if (!whole) {
            order->clear();
            return Fail(error, why.empty() ? "Glyphe " + std::to_string(g) + " beschaedigt: Bestandteile reichen ueber ihr Ende" : why);
        }
    }
    const std::size_t count = order->size();

    // The tables in the order of their tags, each with its length.
    struct Out {
        uint32_t tag;
        std::size_t length;
        const TrueTypeTable* copy;  // copied whole from the face, or null: written here
        // Written even when empty: glyf goes with loca, also where every glyph listed is empty
        // (blanks alone), else loca would point into a table that is not there.
        bool always = false;
    };
    const std::size_t post_length = 32, maxp_length = std::min<std::size_t>(face.maxp.length, 32);
    const Out all[] = {{Tag("cvt "), face.cvt.length, &face.cvt},
                       {Tag("fpgm"), face.fpgm.length, &face.fpgm},
                       {Tag("glyf"), glyf_size, nullptr, true},
                       {Tag("head"), 54, nullptr},
                       {Tag("hhea"), 36, nullptr},
                       {Tag("hmtx"), 4 * count, nullptr},
                       {Tag("loca"), 4 * (count + 1), nullptr},
                       {Tag("maxp"), maxp_length, nullptr},
                       {Tag("post"), post_length, nullptr},
                       {Tag("prep"), face.prep.length, &face.prep}};
    std::size_t tables = 0, total = 12;
    for (const Out& t : all)
        if (t.length > 0 || t.always) ++tables, total += 16 + Pad4(t.length);
    if (total > 0xFFFFFFFFu) {
        order->clear();
        return Fail(error, "Teilschrift zu gross");
    }

    std::string& out = *font;
    out.reserve(total);
    // Offset table: searchRange = 16 * 2^floor(log2 n), entrySelector = floor(log2 n).
    unsigned selector = 0;
    while ((2u << selector) <= tables) ++selector;
    Append32(out, 0x00010000);
    Append16(out, static_cast<unsigned>(tables));
    Append16(out, 16u << selector);
    Append16(out, selector);
    Append16(out, static_cast<unsigned>(16 * tables - (16u << selector)));
    out.append(16 * tables, '\0');

    const std::string_view b = face.bytes;
    std::size_t entry = 12, head_at = 0;
    for (const Out& t : all) {
        if (t.length == 0 && !t.always) continue;
        const std::size_t at = out.size();
        if (t.copy) {
            out.append(b, t.copy->offset, t.copy->length);
        } else if (t.tag == Tag("glyf")) {
            for (unsigned g : *order) {
                std::size_t from, length;
                Glyph_Range(face, g, &from, &length, nullptr);
                const std::size_t glyph_at = out.size();
                out.append(b, from, length);
                out.append(Pad4(length) - length, '\0');
                if (Is_Composite(face, from, length))
                    Walk_Components(b, from, length, [&](std::size_t position, unsigned component) {
                        Put16(out, glyph_at + position, static_cast<unsigned>(Position_Of(*order, component)));
                        return true;
                    });
            }
        } else if (t.tag == Tag("head")) {
            head_at = at;
            out.append(b, face.head.offset, 54);
            Put32(out, at + 8, 0);  // checkSumAdjustment, set when the file is complete
            Put16(out, at + 50, 1);  // indexToLocFormat: long offsets
        } else if (t.tag == Tag("hhea")) {
            out.append(b, face.hhea.offset, 36);
            Put16(out, at + 34, static_cast<unsigned>(count));  // numberOfHMetrics
        } else if (t.tag == Tag("hmtx")) {
            const std::size_t metrics = static_cast<std::size_t>(face.number_of_hmetrics);
            for (unsigned g : *order) {
                std::size_t bearing = g < metrics ? face.hmtx.offset + 4 * g + 2 : face.hmtx.offset + 4 * metrics + 2 * (g - metrics);
                Append16(out, static_cast<unsigned>(TrueType_Advance(face, g)));
                Append16(out, U16(b, bearing));
            }
        } else if (t.tag == Tag("loca")) {
            uint32_t offset = 0;
            Append32(out, 0);
            for (unsigned g : *order) {
                std::size_t from, length;
                Glyph_Range(face, g, &from, &length, nullptr);
                offset += static_cast<uint32_t>(Pad4(length));
                Append32(out, offset);
            }
        } else if (t.tag == Tag("maxp")) {
            out.append(b, face.maxp.offset, maxp_length);
            Put16(out, at + 4, static_cast<unsigned>(count));  // numGlyphs
        } else if (t.tag == Tag("post")) {
            // Format 3: the header alone (no glyph names).
            if (face.post.length >= 32)
                out.append(b, face.post.offset, 32);
            else
                out.append(32, '\0');
            Put32(out, at, 0x00030000);
        }
        out.append(Pad4(out.size()) - out.size(), '\0');
        Put32(out, entry, t.tag);
        Put32(out, entry + 4, Checksum(out, at, t.length));
        Put32(out, entry + 8, static_cast<uint32_t>(at));
        Put32(out, entry + 12, static_cast<uint32_t>(t.length));
        entry += 16;
    }
    Put32(out, head_at + 8, 0xB1B0AFBAu - Checksum(out, 0, out.size()));
    return true;
}
