// Buttons, hover pictures and tooltips of dialog pages.
//
// Everything that reacts to the mouse without a click (a tooltip over an item, a button picture
// that changes while the mouse is over it) is done by one tracking routine that the GUI library
// calls continuously while a sheet waits (its call-always routine).  Tracking is on exactly while
// at least one page area is registered as a hover area; Begin_Page_Items empties the tooltip and
// hover-picture tables and takes the hover context of the page's view area.
//
// Clicks work through the view area: a button carries a value and a pointer to a variable; a
// click stores the value and the view area reports a change.  Buttons draw into the view area
// given first, or into the page style's view area when it is below 0; coordinates are view-area
// pixels; the mouse cursor over every clickable part is 18.
#pragma once

// ---- Hover areas (20 at most) ----
// Appends a page area (escape area, view area, its rectangle on the screen as the sheet was
// defined, the sheet's displacement); the first switches tracking on.
void Register_Hover_Area(int escape_area, int view_area, int x1, int y1, int x2, int y2, int* displacement_x,
                         int* displacement_y);
// Drops the last entry; the last one switches tracking off.
void Unregister_Hover_Area(void);
// Switches the tracking routine on (flag non-zero and tracking on) or off.
void Resume_Hover_Tracking(int flag);
int Is_Hover_Tracking_On(void);

// ---- Tooltips (100 per page build) ----
// Gives the item added last a tooltip (nothing while tracking is off or the item is inactive).
// Lines split at newlines; a line reaching 99 characters continues in the next; at most 5 lines.
// Vertical placement 0 above the item, else below; horizontal 3 left of the item's middle, else
// right of it.
void Set_Last_Item_Tooltip(const char* text, int v_placement, int h_placement);

// ---- Buttons ----
// A picture rectangle placed by the anchors (horizontal 1 right end at x, 4 centred, else left
// at x; vertical 2 bottom at y, 4 centred, else top at y): active (active_value non-zero), the
// active picture and a click region storing value; inactive, the inactive picture alone.
// Pictures may be null.  Returns the width.
int Add_Image_Click_Area(int area, int x, int y, int height, int width, int v_anchor, int h_anchor,
                         const char* active_picture, const char* inactive_picture, int transparent, int value,
                         int* target, int active_value);
// The same with hover pictures shown while the mouse is over it; only while tracking is on
// (else nothing and 0).
int Add_Hover_Image_Button(int area, int x, int y, int height, int width, int v_anchor, int h_anchor,
                           const char* active_picture, const char* inactive_picture, const char* active_hover,
                           const char* inactive_hover, int transparent, int value, int* target, int active_value);
// A framed text button 18 px high whose text turns bold under the mouse; only while tracking.
int Add_Frame_Button(int area, int x, int y, int width, int v_anchor, int h_anchor, int text_colour,
                     int frame_colour, int unused, const char* text, int value, int* target, int active_value);
// A text button on the background pictures "TextButtonBg.bmp" (and their hover pictures);
// only while tracking.
int Add_Text_Button(int area, int x, int y, int width, int v_anchor, int h_anchor, const char* text, int value,
                    int* target, int active_value);
// A radio button / check box drawn as a 12 x 12 picture at (x, y - 10) matching its state.
void Add_Image_Radio(int area, int x, int y, int own, int* variable, const char* selected_active,
                     const char* unselected_active, const char* selected_inactive, const char* unselected_inactive,
                     int* active);
void Add_Image_Check(int area, int x, int y, int* flag, const char* set_active, const char* clear_active,
                     const char* set_inactive, const char* clear_inactive, int* active);
// The bitmap button for deleting all load collectives with its label; returns the label width.
int Add_Delete_All_Button(int x, int y, const char* tooltip, int value, int* target, int* active);
// Import from another member of the environment (offered only when the selection tool exists).
int Add_Member_Import_Button(int x, int y, const char* label, int value, int* target, int* active);
// Import from a text file; returns the label width + 54.
int Add_File_Import_Button(int x, int y, const char* label, int value, int* target, int* active);
// The explorer button (38 x 38) with its tooltip; returns 38.
int Add_Explorer_Button(int x, int y, int value, int* target, int* active);

// ---- Tracking ----
// The call-always routine: shows the tooltip and the hover picture under the mouse and puts the
// screen back when the mouse leaves them.
void Track_Hover_Help(void);

// Table counts (tests).
int Get_Tooltip_Count(void);
int Get_Hover_Image_Count(void);
// Box of the tooltip entry i (width, height; lines) for tests.
void Get_Tooltip_Box(int i, int* width, int* height, int* lines);
const char* Get_Tooltip_Line(int i, int line);
// Forgets hover areas, tables and what is shown; switches tracking off (tests).
void Reset_Hover_Buttons(void);
