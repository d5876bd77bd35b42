// Page style and labels: the view area that receives the items of a dialog page, its font and
// colours, and the labels that put texts onto the page.  Every label returns the pixel width it
// occupied so that builders can place the next item behind it.
#pragma once

// Makes the view area the target of the page functions and resets font 0x1000, text colour
// black and fill colour white.  From now on the message output's page mode writes its lines
// onto this page (with their mark-up: colour and bold pieces, "^" codes for font and step).
void Begin_Page_Items(int area);
int Get_Page_View_Area(void);
void Set_Page_Font(int font);
int Get_Page_Font(void);
void Set_Page_Text_Colour(int colour);
int Get_Page_Text_Colour(void);
void Set_Page_Fill_Colour(int colour);
int Get_Page_Fill_Colour(void);

// Width a label of this text occupies in this font: text width + 3, plus 2 when the font has a
// style bit (0x70000); only the bonus for an empty text.
int Measure_Page_Text(const char* text, int font);
// Text at (x, y) in the page font, in the text colour when *active is non-zero (or active is
// null), else grey.  Returns the occupied width; 0 without a view area.
int Add_Page_Label(int x, int y, const char* text, const int* active);
// The same in the page font plus the shadow bit 0x20000; occupies text width + 5 (2 when empty).
int Add_Shadow_Label(int x, int y, const char* text, const int* active);

void Reset_Page_Style(void);
