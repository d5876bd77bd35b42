// Page style and labels: the view area that receives the items of a dialog page, its font and
// colours, and the labels that put texts onto the page.  Every label returns the pixel width it
// occupied so that builders can place the next item behind it.
//
// Widths: a text occupies its pixel width (measured in the font without the style bits) + 3,
// plus a bonus of 2 when the font carries a style bit (0x70000: bold, shadows), because bold and
// shadowed texts are drawn wider; an empty text occupies the bonus alone.  Without a current
// view area (below 0) every label adds nothing and returns 0.  Labels that take an active flag
// are drawn in the text colour when it is non-zero (or null) and in grey when it is 0.
#pragma once

// Makes the view area the target of the page functions and resets font 0x1000, text colour
// black and fill colour white; empties the tooltip and hover-picture tables and picks the hover
// context of the area.  From now on the message output's page mode writes its lines onto this
// page (with their mark-up: colour and bold pieces, "^" codes for font and step).
void Begin_Page_Items(int area);
int Get_Page_View_Area(void);
void Set_Page_Font(int font);
int Get_Page_Font(void);
void Set_Page_Text_Colour(int colour);
int Get_Page_Text_Colour(void);
void Set_Page_Fill_Colour(int colour);
int Get_Page_Fill_Colour(void);
// Background of read-only fields (-1: chosen by the first field that needs it).
void Set_Field_Background_Colour(int colour);
// 1: sketch lines are drawn; any other value suppresses them (filled shapes stay).
void Set_Sketch_Lines_Enabled(int flag);

// Width of a text that may hold print-list mark-up (0xCE, code letter, code text, 0xCE, letter)
// in the current font: the plain pieces, the text of colour codes behind their first blank and
// the text of bold codes longer than one character.
int Get_Markup_Text_Width(const char* text);
// Width a label of this text occupies in this font (see above).
int Measure_Page_Text(const char* text, int font);
// Width of a choice field for count texts stride bytes apart in the font:
// floor(m / 8) * 8 + 33, m the largest text width + 5 (2 when empty), less 2 without a style bit.
int Calc_Choice_List_Width(const char* texts, int stride, int count, int font);

// Text at (x, y) (base line) in the page font.
int Add_Page_Label(int x, int y, const char* text, const int* active);
// The formatted text (at most 255 characters) in the text colour.
int Add_Page_Label_Format(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Text centred on x (x less half the occupied width, halves rounded away from zero).
int Add_Centred_Label(int x, int y, const char* text, const int* active);
// Text centred on the middle of the visible part of the current view area.
int Add_Area_Centred_Label(int y, const char* text, const int* active);
int Add_Page_Centred_Label(int y, const char* text, const int* active);
// Text placed by anchors: vertical 0 y is the top (drawn at y + 9), 4 the middle (y + 5), else
// the base line; horizontal 1 the right end at x, 4 centred on x, else starting at x.
int Add_Anchored_Label(int x, int y, const char* text, int v_anchor, int h_anchor, const int* active);
// The page font plus the shadow bit 0x20000; occupies text width + 5 (2 when empty).
int Add_Shadow_Label(int x, int y, const char* text, const int* active);
int Add_Shadow_Label_Format(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The page font with the small-font bit 0x2 (0x1002); occupies text width + 3 + bonus.
int Add_Small_Label(int x, int y, const char* text, const int* active);
// The page font plus 0x10002 (small bold); occupies text width + 5 (2 when empty).
int Add_Small_Bold_Label(int x, int y, const char* text, const int* active);
// A symbol in the normal font with its index in the small font lowered by 1 px behind it (both
// bold when the page font is bold).  With b = 2 for a bold page font, else 0, and s = symbol
// width + 3 + b (b for an empty symbol): occupies s with an empty index, else s + b + index
// width + 4.
int Add_Symbol(int x, int y, const char* symbol, const char* index, const int* active);
int Add_Bold_Symbol(int x, int y, const char* symbol, const char* index, const int* active);
// Add_Symbol, then the exponent raised by 5 px in the index font; occupies w (Add_Symbol's
// width), else w + b + exponent width + 3, less 1 when an index was drawn.
int Add_Symbol_With_Exponent(int x, int y, const char* symbol, const char* index, const char* exponent,
                             const int* active);
// Symbol and index with the page font's style bits, placed by the anchors of
// Add_Anchored_Label.
int Add_Anchored_Symbol(int x, int y, const char* symbol, const char* index, int v_anchor, int h_anchor,
                        const int* active);
// The text; while active an invisible click region (x, y - 10) to (x + width, y) stores value
// into *target (mouse cursor 18).
int Add_Link_Label(int x, int y, const char* text, int value, int* target, const int* active);
// The text over a line from (x - 2, y + 3) to (x + width + 2, y + 3) in the text colour;
// occupies text width + 9 (6 when empty), less 2 without a style bit.
int Add_Underlined_Label(int x, int y, const char* text, const int* active);
// The text on a box (x - 3, y + 5) to (x + width + 3, y - 12) in the fill colour; occupies text
// width + 11 (8 when empty), less 2 without a style bit.
int Add_Boxed_Label(int x, int y, const char* text, const int* active);
// The same box under a shadow label; occupies the shadow label's width + 6.
int Add_Boxed_Shadow_Label(int x, int y, const char* text, const int* active);

// Back to the start values, page storage freed (tests).
void Reset_Page_Style(void);
