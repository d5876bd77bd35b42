// PDF writer of the print-list renderer (see pdf_document.h).
//
// Each page's content is drawn in the page's own points with its y turned downwards by the one
// matrix at its start ("1 0 0 -1 0 h cm"), so that the layout's places are written as they are.
// Places of lines and fills are rounded to 1/256 pt and written with three decimals, widths,
// sizes and text places with six; what the state already holds (colour, line width, dashes) is
// not written again.  Texts are Type0 fonts with Identity-H codes: each face gives one font whose
// codes are numbered in the order the characters are first drawn (code 0 is the empty glyph
// 0); the embedded font holds exactly the glyphs of its codes in that order (glyph n for code n,
// /CIDToGIDMap /Identity) and a ToUnicode map gives every code its character back, so that text
// can be searched and copied.  The widths (/W) are the faces' advances in thousandths of the em
// to three decimals, where the layout measured them.
#include "print_renderer/pdf_document.h"

#include <libdeflate.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// libdeflate at level 2: the contents of examples/160 (681 KB) in 3.1 ms to 135 KB, where zlib
// took 6.0 ms at level 3 for 139 KB and 14.1 ms at its default level 6 for 122 KB.
constexpr int kDeflateLevel = 2;

void Put_Unsigned(std::string& out, unsigned long long n) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (count > 0) out.push_back(digits[--count]);
}

constexpr unsigned long long Power_Of_Ten(int n) { return n == 0 ? 1 : 10 * Power_Of_Ten(n - 1); }

// v rounded to the decimals half to even, trailing zeros and point left out, no "-0".
template <int Decimals>
void Put_Number(std::string& out, double v) {
    constexpr unsigned long long kPower = Power_Of_Ten(Decimals);
    double scaled = std::nearbyint(v * static_cast<double>(kPower));
    if (!(std::fabs(scaled) < 9.0e15)) scaled = 0.0;  // never a place on a page
    const long long n = static_cast<long long>(scaled);
    unsigned long long magnitude = n < 0 ? static_cast<unsigned long long>(-n) : static_cast<unsigned long long>(n);
    char digits[32];
    char* const end = digits + sizeof digits;
    char* p = end;
    unsigned long long part = magnitude % kPower, whole = magnitude / kPower;
    if (part != 0) {
        int places = Decimals;
        while (part % 10 == 0) {
            part /= 10;
            --places;
        }
        for (int i = 0; i < places; ++i) {
            *--p = static_cast<char>('0' + part % 10);
            part /= 10;
        }
        *--p = '.';
    }
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (n < 0) *--p = '-';
    out.append(p, static_cast<std::size_t>(end - p));
}

// A place on the 1/256 pt grid, as a PDF viewer's path coordinates are kept.
double Snap(double v) { return std::nearbyint(v * 256.0) / 256.0; }

void Put_Place(std::string& out, double x, double y) {
    Put_Number<3>(out, Snap(x));
    out.push_back(' ');
    Put_Number<3>(out, Snap(y));
}

void Put_Colour(std::string& out, unsigned colour, const char* op) {
    for (int shift = 16; shift >= 0; shift -= 8) {
        Put_Number<6>(out, ((colour >> shift) & 0xFF) / 255.0);
        out.push_back(' ');
    }
    out += op;
    out.push_back('\n');
}

const char kHex[] = "0123456789ABCDEF";

void Put_Hex4(std::string& out, unsigned v) {
    out.push_back(kHex[(v >> 12) & 15]);
    out.push_back(kHex[(v >> 8) & 15]);
    out.push_back(kHex[(v >> 4) & 15]);
    out.push_back(kHex[v & 15]);
}

// The character's UTF-16 code units in hex (a surrogate pair beyond the basic plane).
void Put_Utf16_Hex(std::string& out, char32_t c) {
    if (c >= 0x10000 && c <= 0x10FFFF) {
        const unsigned v = static_cast<unsigned>(c) - 0x10000;
        Put_Hex4(out, 0xD800 + (v >> 10));
        Put_Hex4(out, 0xDC00 + (v & 0x3FF));
    } else {
        Put_Hex4(out, c > 0xFFFF ? 0xFFFD : static_cast<unsigned>(c));
    }
}

// A text string of the document (title, outline) as UTF-16BE in hex with its byte-order mark.
std::string Text_String(const std::string& utf8) {
    std::string out = "<FEFF";
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        char32_t c = 0xFFFD;
        std::size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + length > utf8.size()) length = 1;
        if (length == 1) {
            c = b < 0x80 ? b : 0xFFFD;
        } else {
            c = b & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        Put_Utf16_Hex(out, c);
        i += length;
    }
    out.push_back('>');
    return out;
}

// Six capital letters naming a subset, from the face's name and its glyphs (the same subset
// gets the same letters in every run).
std::string Subset_Tag(const char* name, const std::vector<unsigned>& glyphs) {
    unsigned long long h = 1469598103934665603ULL;
    auto mix = [&h](unsigned v) {
        h ^= v;
        h *= 1099511628211ULL;
    };
    for (const char* p = name; *p != '\0'; ++p) mix(static_cast<unsigned char>(*p));
    for (unsigned g : glyphs) mix(g);
    std::string tag(6, 'A');
    for (char& c : tag) {
        c = static_cast<char>('A' + h % 26);
        h /= 26;
    }
    return tag;
}

// Font units (of the em) in thousandths of the em, whole as a viewer's boxes take them.
long Thousandths(int units, int units_per_em) {
    return static_cast<long>(static_cast<double>(units) * 1000.0 / units_per_em);
}

}  // namespace

PdfDocument::~PdfDocument() {
    if (compressor_ != nullptr) libdeflate_free_compressor(compressor_);
}

PdfDocument::PdfDocument(double width_pt, double height_pt, PdfSink sink, void* sink_context,
                         const PdfFaceSource& faces)
    : width_(width_pt), height_(height_pt), sink_(sink), sink_context_(sink_context), sources_(faces) {
    Write("%PDF-1.5\n%\xB5\xED\xAE\xFB\n", 15);
    pages_object_ = New_Object();
}

int PdfDocument::New_Object() {
    offsets_.push_back(-1);
    return static_cast<int>(offsets_.size());
}

void PdfDocument::Begin_Object(int number) {
    offsets_[static_cast<std::size_t>(number - 1)] = written_;
    std::string head;
    Put_Unsigned(head, static_cast<unsigned>(number));
    head += " 0 obj\n";
    Write(head);
}

void PdfDocument::Write(const char* data, std::size_t length) {
    if (failed_ || length == 0) return;
    if (!sink_(sink_context_, data, length)) {
        failed_ = true;
        if (error_.empty()) error_ = "Schreibfehler";
        return;
    }
    written_ += static_cast<long>(length);
    if (!id_hashed_) return;
    for (std::size_t i = 0; i < length; ++i)
        for (unsigned long long& h : id_hash_) h = (h ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ULL;
}

// A stream object compressed (zlib format, /FlateDecode); extra goes into its dictionary
// (" /Length1 n").
void PdfDocument::Write_Stream(int number, const std::string& data, const char* extra) {
    if (compressor_ == nullptr) compressor_ = libdeflate_alloc_compressor(kDeflateLevel);
    std::string packed;
    std::size_t length = 0;
    if (compressor_ != nullptr) {
        packed.resize(libdeflate_zlib_compress_bound(compressor_, data.size()));
        length = libdeflate_zlib_compress(compressor_, data.data(), data.size(), packed.data(), packed.size());
    }
    if (length == 0) {
        failed_ = true;
        if (error_.empty()) error_ = "PDF nicht erzeugt: Kompression fehlgeschlagen";
        return;
    }
    packed.resize(length);
    Begin_Object(number);
    std::string head = "<< /Length ";
    Put_Unsigned(head, length);
    head += " /Filter /FlateDecode";
    head += extra;
    head += " >>\nstream\n";
    Write(head);
    Write(packed);
    Write("\nendstream\nendobj\n", 18);
}

void PdfDocument::Begin_Page() {
    content_.clear();
    content_ += "1 0 0 -1 0 ";
    Put_Number<6>(content_, height_);
    content_ += " cm\n";
    fill_ = stroke_ = 0;
    line_width_ = 1.0;
    dashes_.clear();
    in_text_ = false;
    text_face_ = -1;
    text_size_ = -1.0;
    for (bool& used : face_used_) used = false;
}

void PdfDocument::Set_Fill(unsigned colour) {
    if (colour == fill_) return;
    fill_ = colour;
    Put_Colour(content_, colour, "rg");
}

void PdfDocument::Set_Stroke(unsigned colour) {
    if (colour == stroke_) return;
    stroke_ = colour;
    Put_Colour(content_, colour, "RG");
}

void PdfDocument::Line(double x0, double y0, double x1, double y1, double width, unsigned colour,
                       const double* dashes, std::size_t dash_count) {
    // A line of no length with butt ends shows nothing.
    if (Snap(x0) == Snap(x1) && Snap(y0) == Snap(y1)) return;
    End_Text();
    Set_Stroke(colour);
    if (width != line_width_) {
        line_width_ = width;
        Put_Number<6>(content_, width);
        content_ += " w\n";
    }
    if (dash_count != dashes_.size() || !std::equal(dashes_.begin(), dashes_.end(), dashes)) {
        dashes_.assign(dashes, dashes + dash_count);
        content_.push_back('[');
        for (std::size_t i = 0; i < dash_count; ++i) {
            if (i > 0) content_.push_back(' ');
            Put_Number<6>(content_, dashes[i]);
        }
        content_ += "] 0 d\n";
    }
    Put_Place(content_, x0, y0);
    content_ += " m ";
    Put_Place(content_, x1, y1);
    content_ += " l S\n";
}

void PdfDocument::Fill(const double* points, std::size_t count, unsigned colour) {
    if (count < 6) return;
    End_Text();
    Set_Fill(colour);
    Put_Place(content_, points[0], points[1]);
    content_ += " m";
    for (std::size_t i = 2; i + 1 < count; i += 2) {
        content_.push_back(' ');
        Put_Place(content_, points[i], points[i + 1]);
        content_ += " l";
    }
    content_ += " h f\n";
}

PdfDocument::Face* PdfDocument::Use_Face(int face) {
    Face& f = faces_[face & 7];
    if (!f.tried) {
        f.tried = true;
        std::string why;
        f.font = sources_.face(sources_.context, face & 7, &why);
        if (f.font == nullptr) {
            failed_ = true;
            if (error_.empty()) error_ = "Schrift nicht lesbar: " + why;
        } else {
            f.object = New_Object();
            f.glyphs.push_back(0);
            f.characters.push_back(0);
            f.advances.push_back(TrueType_Advance(*f.font, 0));
        }
    }
    return f.font != nullptr ? &f : nullptr;
}

unsigned PdfDocument::Code_Of(Face& f, char32_t c) {
    if (c < 256) {
        if (f.latin[c] != 0) return f.latin[c];
    } else {
        auto found = f.other.find(c);
        if (found != f.other.end()) return found->second;
    }
    // Codes are two bytes: a face that ran out draws further characters as the empty glyph.
    if (f.glyphs.size() >= 0xFFFF) return 0;
    const unsigned code = static_cast<unsigned>(f.glyphs.size());
    const unsigned glyph = TrueType_Glyph_Of(*f.font, c);
    f.glyphs.push_back(glyph);
    f.characters.push_back(c);
    f.advances.push_back(TrueType_Advance(*f.font, glyph));
    if (c < 256) f.latin[c] = code;
    else f.other.emplace(c, code);
    return code;
}

double PdfDocument::Advance(int face, double size, const std::u32string& text) {
    Face* f = Use_Face(face);
    if (f == nullptr) return 0.0;
    long units = 0;
    for (char32_t c : text) units += f->advances[Code_Of(*f, c)];
    return static_cast<double>(units) * size / f->font->units_per_em;
}

void PdfDocument::End_Text() {
    if (!in_text_) return;
    content_ += "ET\n";
    in_text_ = false;
}

void PdfDocument::Text(int face, double size, double x, double y, double angle, const std::u32string& text,
                       unsigned colour, bool underline, const std::u32string* actual) {
    if (text.empty() || !(size > 0)) return;
    Face* f = Use_Face(face);
    if (f == nullptr) return;
    const int number = face & 7;
    face_used_[number] = true;
    x = Snap(x);
    y = Snap(y);
    if (!in_text_) {
        content_ += "BT\n";
        in_text_ = true;
        text_plain_ = false;
    }
    if (number != text_face_ || size != text_size_) {
        text_face_ = number;
        text_size_ = size;
        content_ += "/F";
        content_.push_back(static_cast<char>('0' + number));
        content_.push_back(' ');
        Put_Number<6>(content_, size);
        content_ += " Tf\n";
    }
    Set_Fill(colour);
    // Text space (y upwards) onto the page turned downwards, turned by the angle counter-clockwise
    // as seen on the page.  A text that is not turned, after one that was not either, is placed
    // by its move from that one (both on the 1/256 grid, so the move is exact in 8 decimals).
    const double c = std::cos(-angle), s = std::sin(-angle);
    if (angle == 0.0 && text_plain_) {
        Put_Number<8>(content_, x - text_x_);
        content_.push_back(' ');
        Put_Number<8>(content_, text_y_ - y);
        content_ += " Td\n";
    } else {
        const double matrix[6] = {c, s, s, -c, x, y};
        for (double m : matrix) {
            Put_Number<8>(content_, m);
            content_.push_back(' ');
        }
        content_ += "Tm\n";
    }
    text_plain_ = angle == 0.0;
    text_x_ = x;
    text_y_ = y;
    if (actual != nullptr) {
        // A marked-content span whose /ActualText (UTF-16BE with its byte-order mark) replaces
        // the glyphs when the text is copied or extracted.
        static const char kHex[] = "0123456789ABCDEF";
        content_ += "/Span <</ActualText <FEFF";
        for (char32_t ch : *actual) {
            const unsigned u = ch < 0x10000 ? static_cast<unsigned>(ch) : 0xFFFDu;
            for (int shift = 12; shift >= 0; shift -= 4) content_.push_back(kHex[(u >> shift) & 0xF]);
        }
        content_ += ">>> BDC\n";
    }
    // The codes as a string of two bytes each, escaped where a string needs it.
    content_.push_back('(');
    long units = 0;
    for (char32_t ch : text) {
        const unsigned code = Code_Of(*f, ch);
        units += f->advances[code];
        for (const unsigned byte : {code >> 8, code & 0xFF}) {
            if (byte == '(' || byte == ')' || byte == '\\') content_.push_back('\\');
            if (byte == '\r') {
                content_ += "\\r";
                continue;
            }
            content_.push_back(static_cast<char>(byte));
        }
    }
    content_ += ") Tj\n";
    if (actual != nullptr) content_ += "EMC\n";
    if (underline) {
        const double advance = static_cast<double>(units) * size / f->font->units_per_em;
        const double v = 0.12 * size;
        Line(x - v * s, y + v * c, x + advance * c - v * s, y + advance * s + v * c, 0.06 * size, colour, nullptr, 0);
    }
}

void PdfDocument::End_Page() {
    End_Text();
    Page page{New_Object(), New_Object()};
    Write_Stream(page.contents, content_, "");
    Begin_Object(page.object);
    std::string d = "<< /Type /Page /Parent ";
    Put_Unsigned(d, static_cast<unsigned>(pages_object_));
    d += " 0 R /MediaBox [0 0 ";
    Put_Number<6>(d, width_);
    d.push_back(' ');
    Put_Number<6>(d, height_);
    d += "] /Contents ";
    Put_Unsigned(d, static_cast<unsigned>(page.contents));
    d += " 0 R /Resources << /Font <<";
    for (int i = 0; i < 8; ++i) {
        if (!face_used_[i]) continue;
        d += " /F";
        d.push_back(static_cast<char>('0' + i));
        d.push_back(' ');
        Put_Unsigned(d, static_cast<unsigned>(faces_[i].object));
        d += " 0 R";
    }
    d += " >> >> >>\nendobj\n";
    Write(d);
    pages_.push_back(page);
    content_.clear();
    std::string().swap(content_);
}

// The Type0 font of the face with its CID font, descriptor, subset and ToUnicode map.
void PdfDocument::Write_Font(int number, Face& f) {
    const TrueTypeFace& font = *f.font;
    // The PDF names the face it embeds: the file's own PostScript name (where fontconfig put
    // another file in place of a missing face, that file's), else the name asked for.
    const char* name = !font.postscript_name.empty() ? font.postscript_name.c_str() : sources_.names[number];
    std::string subset, why;
    std::vector<unsigned> order;
    if (!TrueType_Subset(font, f.glyphs, &subset, &order, &why)) {
        failed_ = true;
        if (error_.empty()) error_ = std::string("Schrift ") + name + " nicht einzubetten: " + why;
        return;
    }
    const std::string base = Subset_Tag(name, f.glyphs) + "+" + name;
    const int cid_font = New_Object(), descriptor = New_Object(), file = New_Object(), to_unicode = New_Object();
    const int em = font.units_per_em;

    Begin_Object(f.object);
    std::string d = "<< /Type /Font /Subtype /Type0 /BaseFont /" + base + " /Encoding /Identity-H /DescendantFonts [";
    Put_Unsigned(d, static_cast<unsigned>(cid_font));
    d += " 0 R] /ToUnicode ";
    Put_Unsigned(d, static_cast<unsigned>(to_unicode));
    d += " 0 R >>\nendobj\n";
    Write(d);

    Begin_Object(cid_font);
    d = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + base +
        " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
    Put_Unsigned(d, static_cast<unsigned>(descriptor));
    d += " 0 R /CIDToGIDMap /Identity /DW 0 /W [0 [";
    for (std::size_t i = 0; i < f.advances.size(); ++i) {
        d.push_back(i % 16 == 0 ? '\n' : ' ');
        Put_Number<3>(d, f.advances[i] * 1000.0 / em);
    }
    d += "]] >>\nendobj\n";
    Write(d);

    Begin_Object(descriptor);
    d = "<< /Type /FontDescriptor /FontName /" + base + " /Flags ";
    Put_Unsigned(d, 4u | (font.fixed_pitch ? 1u : 0u) | (font.italic_angle != 0.0 ? 64u : 0u));
    d += " /FontBBox [";
    for (int v : {font.x_min, font.y_min, font.x_max, font.y_max}) {
        d.push_back(' ');
        Put_Number<0>(d, static_cast<double>(Thousandths(v, em)));
    }
    d += " ] /ItalicAngle ";
    Put_Number<3>(d, font.italic_angle);
    d += " /Ascent ";
    Put_Number<0>(d, static_cast<double>(Thousandths(font.ascender, em)));
    d += " /Descent ";
    Put_Number<0>(d, static_cast<double>(Thousandths(font.descender, em)));
    d += " /CapHeight ";
    Put_Number<0>(d, static_cast<double>(Thousandths(font.cap_height, em)));
    d += " /StemV 80 /FontFile2 ";
    Put_Unsigned(d, static_cast<unsigned>(file));
    d += " 0 R >>\nendobj\n";
    Write(d);

    std::string length1 = " /Length1 ";
    Put_Unsigned(length1, subset.size());
    Write_Stream(file, subset, length1.c_str());

    std::string map =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (std::size_t first = 1; first < f.characters.size(); first += 100) {
        const std::size_t last = std::min(f.characters.size(), first + 100);
        Put_Unsigned(map, last - first);
        map += " beginbfchar\n";
        for (std::size_t code = first; code < last; ++code) {
            map.push_back('<');
            Put_Hex4(map, static_cast<unsigned>(code));
            map += "> <";
            Put_Utf16_Hex(map, f.characters[code]);
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    Write_Stream(to_unicode, map, "");
}

bool PdfDocument::Finish(const std::vector<PdfOutlineItem>& outline, const std::string& title,
                         const std::string& creator) {
    for (int i = 0; i < 8; ++i)
        if (faces_[i].font != nullptr) Write_Font(i, faces_[i]);

    // The outline: every item open, each under its parent in the order given.
    int outlines = 0;
    if (!outline.empty()) {
        outlines = New_Object();
        const std::size_t n = outline.size();
        std::vector<int> object(n), parent(n, -1), first(n, -1), last(n, -1), prev(n, -1), next(n, -1), count(n, 0);
        int top_first = -1, top_last = -1;
        for (std::size_t i = 0; i < n; ++i) {
            object[i] = New_Object();
            const int p = outline[i].parent >= 0 && static_cast<std::size_t>(outline[i].parent) < i ? outline[i].parent : -1;
            parent[i] = p;
            int& head = p < 0 ? top_first : first[static_cast<std::size_t>(p)];
            int& tail = p < 0 ? top_last : last[static_cast<std::size_t>(p)];
            if (head < 0) head = static_cast<int>(i);
            if (tail >= 0) {
                next[static_cast<std::size_t>(tail)] = static_cast<int>(i);
                prev[i] = tail;
            }
            tail = static_cast<int>(i);
            for (int a = p; a >= 0; a = parent[static_cast<std::size_t>(a)]) ++count[static_cast<std::size_t>(a)];
        }
        auto ref = [&](std::string& d, const char* key, int item) {
            if (item < 0) return;
            d += key;
            Put_Unsigned(d, static_cast<unsigned>(object[static_cast<std::size_t>(item)]));
            d += " 0 R";
        };
        Begin_Object(outlines);
        std::string d = "<< /Type /Outlines";
        ref(d, " /First ", top_first);
        ref(d, " /Last ", top_last);
        d += " /Count ";
        Put_Unsigned(d, n);
        d += " >>\nendobj\n";
        Write(d);
        for (std::size_t i = 0; i < n; ++i) {
            Begin_Object(object[i]);
            d = "<< /Title " + Text_String(outline[i].title) + " /Parent ";
            Put_Unsigned(d, static_cast<unsigned>(parent[i] < 0 ? outlines : object[static_cast<std::size_t>(parent[i])]));
            d += " 0 R";
            ref(d, " /Prev ", prev[i]);
            ref(d, " /Next ", next[i]);
            ref(d, " /First ", first[i]);
            ref(d, " /Last ", last[i]);
            if (count[i] > 0) {
                d += " /Count ";
                Put_Unsigned(d, static_cast<unsigned>(count[i]));
            }
            const int page = pages_.empty() ? -1 : std::clamp(outline[i].page, 0, static_cast<int>(pages_.size()) - 1);
            if (page >= 0) {
                d += " /Dest [";
                Put_Unsigned(d, static_cast<unsigned>(pages_[static_cast<std::size_t>(page)].object));
                d += " 0 R /XYZ 0 ";
                Put_Number<6>(d, height_ - std::nearbyint(std::max(0.0, outline[i].y) * 100.0) / 100.0);
                d += " 0]";
            }
            d += " >>\nendobj\n";
            Write(d);
        }
    }

    Begin_Object(pages_object_);
    std::string d = "<< /Type /Pages /Kids [";
    for (const Page& p : pages_) {
        d.push_back(' ');
        Put_Unsigned(d, static_cast<unsigned>(p.object));
        d += " 0 R";
    }
    d += " ] /Count ";
    Put_Unsigned(d, pages_.size());
    d += " >>\nendobj\n";
    Write(d);

    // The creation date changes with every second: the identifier is made from the bytes up to
    // the information dictionary, so that the same print list gives the same /ID.
    id_hashed_ = false;
    const int info = New_Object();
    Begin_Object(info);
    d = "<< /Creator " + Text_String(creator);
    if (!title.empty()) d += " /Title " + Text_String(title);
    char date[40];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    if (gmtime_r(&now, &utc) != nullptr && std::strftime(date, sizeof date, "(D:%Y%m%d%H%M%SZ)", &utc) > 0)
        d += std::string(" /CreationDate ") + date;
    d += " >>\nendobj\n";
    Write(d);

    const int catalog = New_Object();
    Begin_Object(catalog);
    d = "<< /Type /Catalog /Pages ";
    Put_Unsigned(d, static_cast<unsigned>(pages_object_));
    d += " 0 R";
    if (outlines > 0) {
        d += " /Outlines ";
        Put_Unsigned(d, static_cast<unsigned>(outlines));
        d += " 0 R";
    }
    d += " >>\nendobj\n";
    Write(d);

    const long xref = written_;
    d = "xref\n0 ";
    Put_Unsigned(d, offsets_.size() + 1);
    d += "\n0000000000 65535 f \n";
    for (long offset : offsets_) {
        if (offset < 0) {  // an object never written (a page's font that failed): free
            d += "0000000000 65535 f \n";
            continue;
        }
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010ld 00000 n \n", offset);
        d += entry;
    }
    d += "trailer\n<< /Size ";
    Put_Unsigned(d, offsets_.size() + 1);
    d += " /Root ";
    Put_Unsigned(d, static_cast<unsigned>(catalog));
    d += " 0 R /Info ";
    Put_Unsigned(d, static_cast<unsigned>(info));
    // The file identifier (ISO 32000-1 14.4): made from the document's pages, fonts and outline
    // (the bytes before the information dictionary), so that the same print list gives the same
    // identifier; both parts alike, as the file is written once.
    char id[40];
    std::snprintf(id, sizeof id, "%016llx%016llx", id_hash_[0], id_hash_[1]);
    d += " 0 R /ID [<";
    d += id;
    d += "> <";
    d += id;
    d += ">] >>\nstartxref\n";
    Put_Unsigned(d, static_cast<unsigned long long>(xref));
    d += "\n%%EOF\n";
    Write(d);
    return !failed_;
}
