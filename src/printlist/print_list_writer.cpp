// Print-list writer: paragraph blocks, text lines, tab stops, relation signs and the mark-up
// stripper.
//
// State rules: one static PrintListWriterState for the whole process.  "written" is the format
// the viewer was last given and only changes when a block is written (or by
// Set_OLI_Block_End_Flag); every setter acts on "wanted".  A paragraph change is due when the
// two differ field by field or the two tab generations differ.  Nothing here allocates.
#include "printlist/print_list_writer.h"

#include <cstdarg>
#include <cstring>

#include "platform/platform.h"

namespace {

// Flag bits that the writer recomputes from the format whenever it writes a block.
constexpr unsigned kRecomputedBits = 0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800;

constexpr ParagraphFormat kDefaultFormat = {
    0, nullptr, nullptr, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2, 1.0, 0, 0, nullptr, nullptr,
};

PrintListWriterState writer;

// A kind word as it is written: 2 with bit 0x2, else 1 with bit 0x1, else 4.
int Kind_Code(unsigned kind) {
    if (kind & 0x2) return 2;
    if (kind & 0x1) return 1;
    return 4;
}

void Start_Writer() {
    writer.state = 1;
    writer.written = kDefaultFormat;
    writer.wanted = kDefaultFormat;
    writer.tab_count = 0;
    writer.written_tab_generation = 0;
    writer.wanted_tab_generation = 0;
}

void Start_If_Fresh() {
    if (writer.state == 0) Start_Writer();
}

bool Same_Format(const ParagraphFormat& a, const ParagraphFormat& b) {
    return a.flags == b.flags && a.first_extra_writer == b.first_extra_writer &&
           a.second_extra_writer == b.second_extra_writer && a.font_class == b.font_class &&
           a.space_before == b.space_before && a.second_spacing == b.second_spacing &&
           a.space_before_kind == b.space_before_kind &&
           a.second_spacing_kind == b.second_spacing_kind && a.left_indent == b.left_indent &&
           a.second_indent == b.second_indent && a.left_indent_kind == b.left_indent_kind &&
           a.second_indent_kind == b.second_indent_kind && a.line_spacing == b.line_spacing &&
           a.first_option == b.first_option && a.second_option == b.second_option &&
           a.tab_writer == b.tab_writer && a.user_data == b.user_data;
}

// The writer's own tab writer: the tab table as an explicit list or an interval.
int Write_Own_Tab_Stops(FILE* stream, void*) {
    if (writer.tab_count < 0)
        return Write_OLI_Tab_Interval_Line(stream, writer.tab_kinds[0], writer.tab_positions[0]);
    return Write_OLI_Tab_Stop_List(stream, 0, writer.tab_kinds, writer.tab_positions,
                                   writer.tab_count);
}

void Announce_Tab_Change() {
    ++writer.wanted_tab_generation;
    writer.wanted.tab_writer = Write_Own_Tab_Stops;
}

// The lines of a paragraph block from its flags line on, without the closing "-1".
int Write_Block(FILE* stream, const ParagraphFormat& f) {
    StdioFprintf out = RVQ_Fprintf();
    unsigned flags = f.flags & ~kRecomputedBits;
    if (f.first_extra_writer) flags |= 0x1;
    if (f.second_extra_writer) flags |= 0x2;
    if (f.space_before != 0.0) flags |= 0x10;
    if (f.left_indent != 0.0 || f.second_indent != 0.0) flags |= 0x20;
    if (f.tab_writer) flags |= 0x40;
    if (f.first_option != 0 || f.second_option != 0) flags |= 0x200;
    if (f.line_spacing != 1.0) flags |= 0x400;
    if (f.second_spacing != 0.0) flags |= 0x800;

    if (out(stream, "0x%x\n", flags) < 0) return -1;
    if ((flags & 0x1) && f.first_extra_writer(stream, f.user_data) == 0) return -1;
    if ((flags & 0x2) && f.second_extra_writer(stream, f.user_data) == 0) return -1;
    if (out(stream, "%d\n", f.font_class) < 0) return -1;
    if ((flags & 0x10) &&
        out(stream, "%d %.6g\n", Kind_Code(f.space_before_kind), f.space_before) < 0)
        return -1;
    if ((flags & 0x20) &&
        out(stream, "%d %.6g %d %.6g\n", Kind_Code(f.left_indent_kind), f.left_indent,
            Kind_Code(f.second_indent_kind), f.second_indent) < 0)
        return -1;
    if ((flags & 0x40) && f.tab_writer(stream, f.user_data) == 0) return -1;
    if ((flags & 0x400) && out(stream, "%.6g\n", f.line_spacing) < 0) return -1;
    if ((flags & 0x800) &&
        out(stream, "%d %.6g\n", Kind_Code(f.second_spacing_kind), f.second_spacing) < 0)
        return -1;
    if ((flags & 0x200) && out(stream, "%d %d\n", f.first_option, f.second_option) < 0) return -1;
    return 0;
}

// End record of the running text, built from the wanted and the written format.
ParagraphEndRecord Build_End_Record() {
    ParagraphEndRecord r = {0, 0.0, 2};
    if ((writer.wanted.flags & 0x80) && (writer.written.flags & 0x80)) r.flags = 0x100;
    if (writer.wanted.space_before != 0.0) {
        r.flags |= 0x1000;
        r.space = writer.wanted.space_before;
    }
    if (writer.written.flags & 0x2000) r.flags |= 0x2000;
    return r;
}

// The end record's flags line (with or without 0x4) and its space line.
int Write_End_Record(FILE* stream, const ParagraphEndRecord* end, bool change) {
    StdioFprintf out = RVQ_Fprintf();
    unsigned flags = end ? end->flags : 0;
    bool space = end != nullptr && end->space != 0.0;
    if (space) flags |= 0x1000;
    else flags &= ~0x1000u;
    if (change) flags |= 0x4;
    else flags &= ~0x4u;
    if (out(stream, "0x%x\n", flags) < 0) return -1;
    if (space && out(stream, "%d %.6g\n", Kind_Code(end->kind), end->space) < 0) return -1;
    return 0;
}

// Code page 850 to Windows-1252: the same character where Windows-1252 has it, otherwise the
// nearest plain sign (box drawings become "+", "-" or a broken bar, shades "_").
struct ConversionTable {
    unsigned char map[256];
    ConversionTable() {
        for (int b = 0; b < 128; ++b) map[b] = static_cast<unsigned char>(b);
        map[0x0F] = 0xA4;
        map[0x14] = 0xB6;
        map[0x15] = 0xA7;
        for (int b = 0x80; b < 0x100; ++b) {
            char32_t cp = cp850::kUpperHalf[b - 0x80];
            if (cp >= 0xA0 && cp <= 0xFF) map[b] = static_cast<unsigned char>(cp);
            else if (cp == 0x0192) map[b] = 0x83;  // f with hook
            else map[b] = '?';
        }
        for (int b : {0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xF2, 0xFE}) map[b] = '_';
        for (int b : {0xB3, 0xB4, 0xB9, 0xBA, 0xCC}) map[b] = 0xA6;
        for (int b : {0xBB, 0xBC, 0xBF, 0xC0, 0xC3, 0xC5, 0xC8, 0xC9, 0xCE, 0xD9, 0xDA}) map[b] = '+';
        for (int b : {0xC1, 0xC2, 0xC4, 0xCA, 0xCB, 0xCD}) map[b] = '-';
        map[0xD5] = 'i';
        map[0xDF] = 0xB7;
        map[0xFF] = ' ';
    }
};

const ConversionTable kToWindows;

}  // namespace

const PrintListWriterState& Get_OLI_Writer_State(void) { return writer; }

void Reset_OLI_Writer(void) {
    std::memset(&writer, 0, sizeof writer);
    writer.written = kDefaultFormat;
    writer.wanted = kDefaultFormat;
}

int Write_OLI_Line(FILE* stream, const char* format, ...) {
    if (stream == nullptr || format == nullptr) return -1;
    char text[OLI_LINE_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0 || n >= OLI_LINE_BUFFER_SIZE) return -1;
    Drop_Zero_Minus_Signs(text);

    StdioFprintf out = RVQ_Fprintf();
    if (writer.state == 0) Start_Writer();
    if (writer.state == 1) {
        if (out(stream, "\n#SHOWPARA\n") < 0 || Write_Block(stream, writer.wanted) < 0 ||
            out(stream, "-1\n") < 0)
            return -1;
        writer.wanted.space_before = 0.0;
        writer.written = writer.wanted;
        writer.state = 2;
        writer.written_tab_generation = 0;
        writer.wanted_tab_generation = 0;
    } else if (writer.state == 2 || writer.state == 3) {
        if (!Same_Format(writer.wanted, writer.written) ||
            writer.wanted_tab_generation != writer.written_tab_generation) {
            if (writer.state == 3) {
                if (out(stream, "\n") < 0) return -1;
                writer.state = 2;
            }
            if (out(stream, "#END_OF_TEXT\n") < 0) return -1;
            ParagraphEndRecord end = Build_End_Record();
            if (Write_End_Record(stream, &end, true) < 0) return -1;
            writer.wanted.space_before = 0.0;
            if (Write_Block(stream, writer.wanted) < 0 || out(stream, "-1\n") < 0) return -1;
            writer.written = writer.wanted;
            writer.written_tab_generation = writer.wanted_tab_generation;
        }
    } else {
        return -1;
    }

    // The text, piece by piece up to each line feed; every line starts with one blank.
    const char* p = text;
    while (*p != '\0') {
        const char* line_feed = std::strchr(p, '\n');
        std::size_t length = line_feed ? static_cast<std::size_t>(line_feed - p) : std::strlen(p);
        if (writer.state != 3) {
            if (out(stream, " ") < 0) return -1;
            writer.state = 3;
        }
        if (length > 0 && out(stream, "%.*s", static_cast<int>(length), p) < 0) return -1;
        if (line_feed == nullptr) break;
        if (out(stream, "\n") < 0) return -1;
        writer.state = 2;
        p = line_feed + 1;
    }
    return 0;
}

int End_OLI_Paragraph(FILE* stream) {
    int result = -1;
    if (writer.state == 0) {
        Start_Writer();
    } else if (writer.state == 2 || writer.state == 3) {
        StdioFprintf out = RVQ_Fprintf();
        if (writer.state == 3 && stream != nullptr) out(stream, "\n");
        if (stream != nullptr) {
            ParagraphEndRecord end = Build_End_Record();
            if (out(stream, "#END_OF_TEXT\n") >= 0 && Write_End_Record(stream, &end, false) >= 0 &&
                out(stream, "-1\n") >= 0)
                result = 0;
        }
    }
    writer.wanted = kDefaultFormat;
    writer.tab_count = 0;
    ++writer.wanted_tab_generation;
    writer.state = 1;
    return result;
}

int Close_OLI_Open_Text(FILE* stream) {
    if (stream == nullptr || (writer.state != 2 && writer.state != 3)) return 0;
    StdioFprintf out = RVQ_Fprintf();
    if (writer.state == 3 && out(stream, "\n") < 0) return -1;
    writer.state = 2;
    ParagraphEndRecord end = Build_End_Record();
    if (out(stream, "#END_OF_TEXT\n") < 0 || Write_End_Record(stream, &end, false) < 0 ||
        out(stream, "-1\n") < 0)
        return -1;
    writer.wanted.space_before = 0.0;
    writer.state = 1;
    return 0;
}

void Reset_OLI_Paragraph_Format(void) {
    if (writer.state == 0) {
        Start_Writer();
        writer.wanted_tab_generation = 1;
    } else {
        ++writer.wanted_tab_generation;
    }
    writer.tab_count = 0;
    writer.wanted = kDefaultFormat;
}

int Set_OLI_Font_Class(int font_class) {
    Start_If_Fresh();
    writer.wanted.font_class = font_class;
    return font_class;
}

int Get_OLI_Font_Class(void) {
    Start_If_Fresh();
    return writer.wanted.font_class;
}

void Add_OLI_Space_Before(double cm) {
    Start_If_Fresh();
    writer.wanted.space_before += cm;
}

void Set_OLI_Second_Spacing(double value) {
    Start_If_Fresh();
    writer.wanted.second_spacing = value;
}

double Get_OLI_Second_Spacing(void) {
    Start_If_Fresh();
    return writer.wanted.second_spacing;
}

void Set_OLI_Line_Spacing(double factor) {
    Start_If_Fresh();
    writer.wanted.line_spacing = factor;
}

double Get_OLI_Line_Spacing(void) {
    Start_If_Fresh();
    return writer.wanted.line_spacing;
}

void Set_OLI_Left_Indent(double cm) {
    Start_If_Fresh();
    writer.wanted.left_indent = cm;
}

double Get_OLI_Left_Indent(void) {
    Start_If_Fresh();
    return writer.wanted.left_indent;
}

void Set_OLI_Second_Indent(double value) {
    Start_If_Fresh();
    writer.wanted.second_indent = value;
}

double Get_OLI_Second_Indent(void) {
    Start_If_Fresh();
    return writer.wanted.second_indent;
}

unsigned Set_OLI_Paragraph_Options(unsigned bits) {
    Start_If_Fresh();
    constexpr unsigned kOptionBits = 0x8 | 0x80 | 0x100;
    writer.wanted.flags = (writer.wanted.flags & ~kOptionBits) | (bits & kOptionBits);
    return writer.wanted.flags;
}

void Set_OLI_Block_End_Flag(void) {
    Start_If_Fresh();
    writer.written.flags |= 0x2000;
}

void Set_OLI_Tab_Stops(int kind, const int* kinds, const double* positions, int count) {
    if (count > 0 && positions != nullptr) {
        if (count > OLI_MAX_TAB_STOPS) count = OLI_MAX_TAB_STOPS;
        for (int i = 0; i < count; ++i) {
            writer.tab_kinds[i] = kinds ? kinds[i] : kind;
            writer.tab_positions[i] = positions[i];
        }
        writer.tab_count = count;
        Announce_Tab_Change();
    } else {
        Clear_OLI_Tab_Stops();
    }
}

void Set_OLI_Tab_Interval(int kind, double distance) {
    if (distance > 0.0) {
        writer.tab_count = -1;
        writer.tab_kinds[0] = kind;
        writer.tab_positions[0] = distance;
        Announce_Tab_Change();
    } else {
        Clear_OLI_Tab_Stops();
    }
}

void Clear_OLI_Tab_Stops(void) {
    if (writer.tab_count == 0) return;
    writer.tab_count = 0;
    Announce_Tab_Change();
}

int Write_OLI_Paragraph_Start(FILE* stream, const ParagraphFormat* format) {
    if (stream == nullptr) return -1;
    if (RVQ_Fprintf()(stream, "\n#SHOWPARA\n") < 0) return -1;
    return Write_Block(stream, format ? *format : kDefaultFormat);
}

int Write_OLI_Paragraph_Change(FILE* stream, const ParagraphEndRecord* end,
                               const ParagraphFormat* format) {
    if (stream == nullptr) return -1;
    if (Write_End_Record(stream, end, true) < 0) return -1;
    return Write_Block(stream, format ? *format : kDefaultFormat);
}

int Write_OLI_Paragraph_End(FILE* stream, const ParagraphEndRecord* end) {
    if (stream == nullptr) return -1;
    if (Write_End_Record(stream, end, false) < 0) return -1;
    return RVQ_Fprintf()(stream, "-1\n") < 0 ? -1 : 0;
}

int Write_OLI_Block_Terminator(FILE* stream) {
    if (stream == nullptr) return -1;
    return RVQ_Fprintf()(stream, "-1\n") < 0 ? -1 : 0;
}

int Write_OLI_End_Of_Text(FILE* stream) {
    if (stream == nullptr) return -1;
    return RVQ_Fprintf()(stream, "#END_OF_TEXT\n") < 0 ? -1 : 0;
}

int Write_OLI_Tab_Stop_List(FILE* stream, int kind, const int* kinds, const double* positions,
                            int count) {
    if (stream == nullptr) return 0;
    StdioFprintf out = RVQ_Fprintf();
    if (count < 0) count = 0;
    if (count > 0 && positions == nullptr) count = 0;
    if (out(stream, "0x%x %d\n", 0u, count) < 0) return 0;
    for (int i = 0; i < count; ++i)
        if (out(stream, "%d %.6g\n", Kind_Code(static_cast<unsigned>(kinds ? kinds[i] : kind)),
                positions[i]) < 0)
            return 0;
    return 1;
}

int Write_OLI_Tab_Interval_Line(FILE* stream, int kind, double distance) {
    if (stream == nullptr) return 0;
    StdioFprintf out = RVQ_Fprintf();
    if (out(stream, "0x%x\n", 2u) < 0) return 0;
    if (out(stream, "%d %.6g\n", Kind_Code(static_cast<unsigned>(kind)), distance) < 0) return 0;
    return 1;
}

const char* Get_Relation_Sign_LE(float a, float b) {
    if (a < b) return "<";
    if (a > b) return ">";
    return "\xF3";
}

const char* Get_Relation_Sign_GE(float a, float b) {
    if (a > b) return ">";
    if (a < b) return "<";
    return "\xF2";
}

const char* Format_To_Static_Buffer(const char* format, ...) {
    static char buffer[100];
    buffer[0] = '\0';
    if (format == nullptr) return buffer;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0 || n >= static_cast<int>(sizeof buffer)) buffer[0] = '\0';
    Drop_Zero_Minus_Signs(buffer);
    return buffer;
}

void Drop_Zero_Minus_Signs(char* text) {
    if (text == nullptr) return;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    char* out = text;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '-' && p[1] == '0') {
            const char before = p == text ? ' ' : p[-1];
            const bool difference = digit(before) || letter(before) || before == '.' ||
                                    before == ')' || before == ']';
            const char* q = p + 1;
            while (*q == '0') ++q;
            if (*q == '.') ++q;
            while (*q == '0') ++q;
            const bool more = digit(*q) || *q == '.' || *q == 'e' || *q == 'E';
            if (!difference && !more) continue;  // the minus of a zero: dropped
        }
        *out++ = *p;
    }
    *out = '\0';
}

void Strip_OLI_Markup(char* text, int strip, int convert) {
    if (text == nullptr) return;
    if (strip) {
        const unsigned char* in = reinterpret_cast<const unsigned char*>(text);
        char* out = text;
        while (*in != '\0') {
            if (*in != 0xCE) {
                *out++ = static_cast<char>(*in++);
                continue;
            }
            ++in;
            if (*in == '\0') break;
            if (*in != '{') {
                ++in;
                continue;
            }
            // A group runs to the next "}"; a line feed before it ends the group and stays.
            while (*in != '\0' && *in != '}' && *in != '\n') ++in;
            if (*in == '}') ++in;
        }
        *out = '\0';
    }
    if (convert)
        for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p != '\0'; ++p)
            *p = kToWindows.map[*p];
}
