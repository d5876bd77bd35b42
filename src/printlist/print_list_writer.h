// Print-list writer: the paragraph state of the open print list (the position's .OLI file).
//
// Callers set properties of the wanted paragraph format and write text lines with
// Write_OLI_Line; the writer decides when a "#SHOWPARA" block is opened, when a format change
// must close the running text and open a new block, and starts every text line with one blank.
// Writers of other block kinds (tables, graphics, the document frame) call End_OLI_Paragraph
// first and then write their own blocks straight to the stream.
//
// All output goes through the fprintf entry of the stdio table (RVQ_Fprintf).  A null stream
// means "compute without printing": the line writer returns -1 without touching any state.
#pragma once

#include <cstdio>

// The open print list; null means compute without printing.
using PrintListStream = FILE*;

// Writer of extra block lines (extra writers, tab writer); non-zero means success.
typedef int (*OliBlockWriter)(FILE* stream, void* user_data);

// Paragraph parameters of the print list (all distances in cm).
struct ParagraphFormat {
    unsigned flags;                       // option bits; see the source for the recomputed ones
    OliBlockWriter first_extra_writer;    // lines right after the flags line
    OliBlockWriter second_extra_writer;   // lines after those of the first
    int font_class;                       // 4 by default; callers use 3, 4 and 5
    double space_before;                  // accumulates until the next block
    double second_spacing;
    unsigned space_before_kind;           // kind words: written as code 2 / 1 / 4
    unsigned second_spacing_kind;
    double left_indent;
    double second_indent;
    unsigned left_indent_kind;
    unsigned second_indent_kind;
    double line_spacing;                  // factor, 1.0 by default
    int first_option;
    int second_option;
    OliBlockWriter tab_writer;            // writes the tab-stop lines
    void* user_data;                      // handed to the three writers
};

// End record of a paragraph: flags, space in cm and its kind word (always 2).
struct ParagraphEndRecord {
    unsigned flags;
    double space;
    unsigned kind;
};

// The one paragraph state of the open print list.
struct PrintListWriterState {
    int state;  // 0 fresh, 1 no text open, 2 text open at a line start, 3 text open mid-line
    ParagraphFormat written;
    ParagraphFormat wanted;
    int written_tab_generation;
    int wanted_tab_generation;
    int tab_count;  // 0 none, 1..100 explicit stops, -1 a regular interval
    int tab_kinds[100];
    double tab_positions[100];
};

enum { OLI_LINE_BUFFER_SIZE = 1000, OLI_MAX_TAB_STOPS = 100 };

// Formats the text (printf rules, less than 1000 characters) and writes it into the open
// paragraph, opening or changing the paragraph block first when needed.  0, or -1 on a null
// stream, a too-long text (nothing written), a write error or a corrupt state.
int Write_OLI_Line(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Closes the open text ("#END_OF_TEXT", end record, "-1"); resets the wanted format and the
// tab stops in every case.  0 when a text was closed, -1 when none was open, on a null stream
// or a write error.
int End_OLI_Paragraph(FILE* stream);
// Wanted format back to the defaults and tab stops cleared, without writing; the next text
// always begins a new paragraph block.
void Reset_OLI_Paragraph_Format(void);

// Setters change only the wanted format (and start a fresh writer); getters read it.
int Set_OLI_Font_Class(int font_class);  // returns the number
int Get_OLI_Font_Class(void);
void Add_OLI_Space_Before(double cm);    // accumulates
void Set_OLI_Second_Spacing(double value);
double Get_OLI_Second_Spacing(void);
void Set_OLI_Line_Spacing(double factor);
double Get_OLI_Line_Spacing(void);
void Set_OLI_Left_Indent(double cm);
double Get_OLI_Left_Indent(void);
void Set_OLI_Second_Indent(double value);
double Get_OLI_Second_Indent(void);
// Copies bits 0x8, 0x80 and 0x100 of the argument into the flags; returns the new flags.
unsigned Set_OLI_Paragraph_Options(unsigned bits);
// Sets bit 0x2000 in the written format, so that the next paragraph end carries it.
void Set_OLI_Block_End_Flag(void);

// Tab stops (positions in cm).  They do not start a fresh writer.  At most 100 stops are kept;
// kinds come from the array or, when it is null, all from kind.  A count of 0 or no positions
// clears the stops.  Every change is announced to the viewer with the next block.
void Set_OLI_Tab_Stops(int kind, const int* kinds, const double* positions, int count);
// A regular interval (distance > 0), else clears the stops.
void Set_OLI_Tab_Interval(int kind, double distance);
void Clear_OLI_Tab_Stops(void);

// Direct block primitives: one piece of the block protocol each; they never touch the writer
// state.  -1 on a null stream or a write error, else 0.
int Write_OLI_Paragraph_Start(FILE* stream, const ParagraphFormat* format);
int Write_OLI_Paragraph_Change(FILE* stream, const ParagraphEndRecord* end, const ParagraphFormat* format);
int Write_OLI_Paragraph_End(FILE* stream, const ParagraphEndRecord* end);
int Write_OLI_Block_Terminator(FILE* stream);
int Write_OLI_End_Of_Text(FILE* stream);
// Tab-stop lines in the block format; 1 on success, 0 on a null stream or a write error.
int Write_OLI_Tab_Stop_List(FILE* stream, int kind, const int* kinds, const double* positions, int count);
int Write_OLI_Tab_Interval_Line(FILE* stream, int kind, double distance);

// Relation signs of check lines, compared in single precision: "<", ">" or the byte 0xF3
// (less or equal) / 0xF2 (greater or equal) when equal.  Static texts.
const char* Get_Relation_Sign_LE(float a, float b);
const char* Get_Relation_Sign_GE(float a, float b);
// printf into one static buffer of 100 bytes (overwritten by the next call); "" when the text
// needs 100 characters or more.
const char* Format_To_Static_Buffer(const char* format, ...) __attribute__((format(printf, 1, 2)));
// In place: drops the minus sign of every written number that rounded to zero ("-0.0",
// "-0.00", "-0"), so that "y_s = -0.0 mm" reads "y_s = 0.0 mm".  A minus after a digit, a
// letter, a point or a closing bracket is a difference sign and stays; so does the minus of
// a number with an exponent.  Write_OLI_Line and Format_To_Static_Buffer apply it to their
// text.  A null text is ignored.
void Drop_Zero_Minus_Signs(char* text);
// In place: strip removes every mark-up escape (0xCE + code, 0xCE "{...}"); convert maps
// every byte from code page 850 to Windows-1252.  A null text is ignored.
void Strip_OLI_Markup(char* text, int strip, int convert);

// Layout instructions and blocks of other kinds (tables, figures) stand between paragraphs,
// never inside a text: when a text is open, this closes it ("#END_OF_TEXT", end record with the
// pending space, "-1") and keeps the wanted format and tab stops, so the next text opens a new
// block with them.  Nothing when no text is open or the stream is null.  0, or -1 on a write
// error.
int Close_OLI_Open_Text(FILE* stream);

// Read access for tests and tools; Reset_OLI_Writer makes the writer fresh again.
const PrintListWriterState& Get_OLI_Writer_State(void);
void Reset_OLI_Writer(void);
