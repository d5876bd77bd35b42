// Scrollable view areas of the open property sheet: a fixed table of 20 slots, each a rectangle
// that the GUI library scrolls with up to two sliders and that the toolkit fills with typed
// items, draws and operates.
//
// A page owner creates an area once, then for every build clears it, adds its items and shows
// it; the scroll position survives that cycle.  After Edit_Prop_Sheet reports the page's escape
// area the owner calls Handle_Scrollable_View_Area_Event.  Items are placed in content pixels:
// a content point (x, y) appears on the screen at (sheet displacement x + left + x - scroll x,
// sheet displacement y + top + y - scroll y).
//
// Every operation takes the area number first; a number outside 0..19 (the -1 of a failed
// creation included) or a free slot makes it do nothing (getters return -1 or leave their
// outputs untouched).
#pragma once

#include <cstdint>

enum { MAX_SCROLLABLE_VIEW_AREAS = 20, VIEW_AREA_RESERVED = 9999 };

// Kinds of view-area items.
enum ViewAreaItemKind {
    VIEW_ITEM_TEXT = 1,
    VIEW_ITEM_LINE = 2,
    VIEW_ITEM_BITMAP = 3,
    VIEW_ITEM_OWNER_DRAWN = 4,
    VIEW_ITEM_MASK_PICTURE = 5,
    VIEW_ITEM_ROTATED_TEXT = 6,
    VIEW_ITEM_CHECK_BOX = 7,
    VIEW_ITEM_RADIO_BUTTON = 8,
    VIEW_ITEM_SELECTABLE_TEXT = 9,
    VIEW_ITEM_NUMBER_FIELD = 10,
    VIEW_ITEM_FILLED_RECTANGLE = 11,
    VIEW_ITEM_CLICK_REGION = 12,
    VIEW_ITEM_MARKER = 13,
    VIEW_ITEM_IMAGE = 14,
    VIEW_ITEM_TEXT_FIELD = 15,
    VIEW_ITEM_CHOICE_LIST = 16,
    VIEW_ITEM_PICTURE_CHOICE = 17,
    VIEW_ITEM_BITMAP_BUTTON = 18,
    VIEW_ITEM_TEXT_EDITOR = 19,
};

// Style bits of the font argument that the toolkit interprets itself.
enum { VIEW_FONT_BOLD = 0x10000, VIEW_FONT_SOFT_SHADOW = 0x20000, VIEW_FONT_FAINT_SHADOW = 0x40000 };

struct TextEditorState;  // toolkit/text_editor.h

// Owner-drawn rectangle: (x1, y1, x2, y2 in screen pixels, user data).
typedef void (*ViewAreaDrawCallback)(int x1, int y1, int x2, int y2, void* user);
// Called after a value changed: the new int (check box, radio button), the address of the
// double (number field) or the new index (choices), as one machine word.
typedef void (*ViewAreaValueCallback)(std::intptr_t value);

// One entry of a drop-down choice; the caller owns the array and its texts.
struct ViewAreaChoiceEntry {
    int colour;
    const char* text;
};

// A one-bit picture (caller-owned): rows of (width + 7) / 8 bytes, leftmost pixel in the high bit.
struct ViewAreaMaskPicture {
    int width;
    int height;
    int mode;  // passed to pxMask
    const unsigned char* bits;
};

// One item of a view area (heap block owned by the area).  The use of each field by kind:
struct ViewAreaItem {
    int kind;    // ViewAreaItemKind
    int colour;  // colour index; choice: width in characters; bitmap button: mouse cursor;
                 // click region: tooltip colour
    int font;    // font code without the style bits; bitmap button: the value stored on a click
    int aux;     // bitmap: pinned; radio: own value; click region: cursor; number field: characters
                 // of the format applied to 0.0; text field: maximum length; choice: width in
                 // pixels; picture choice: value; bitmap button: row offset; marker: key;
                 // editor: frame flag
    int x1, y1;  // content pixels (texts and fields: the start of the baseline)
    int x2;      // rectangles: right; texts and fields: style (0 plain, 1 bold, 2/3 shadows);
                 // picture choice: cell width
    int y2;      // rectangles: bottom; rotated text: angle code; text field: visible length;
                 // picture choice: cell height
    int aux2;    // choices: entry count; selectable text: highlight colour; bitmap button:
                 // transparent colour; editor: background colour; click region: tooltip style
    int* value;   // check box flag; radio, choice, bitmap button: the int that receives the value
    int* active;  // item-active flag: 0 greys the item and makes it ignore the mouse (null: active)
    double* number;  // number field
    char* text;   // label, file name, format, caller's buffer (text field, editor), tooltip
    char* text2;  // number and text field: text shown while inactive; bitmap button: tooltip
    ViewAreaDrawCallback draw_callback;
    ViewAreaValueCallback value_callback;
    union {
        void* data;                        // owner-drawn: user data
        const ViewAreaMaskPicture* mask;   // mask picture
        std::intptr_t image;               // check box, radio: library image for "on" (0: mask)
    } user;
    union {
        std::intptr_t value;      // check box, radio: image for "off"; library image; selectable
                                  // text and click region: own value
        TextEditorState* editor;  // editor
    } aux3;
    union {
        const ViewAreaChoiceEntry* entries;  // drop-down choice
        int* shared;                         // selectable text, click region: receives the value
    } list;
    ViewAreaItem* next;
};

// One slot of the table.
struct ScrollableViewArea {
    int left, top, right, bottom;  // the visible view in sheet pixels, without the sliders
    int background;                // colour index
    int frame_flag;                // 1: a frame 2 pixels outside the view
    int content_width, content_height;
    int scroll_x, scroll_y;        // the remembered scroll position
    int position_pending;          // 1: scroll_x, scroll_y set for the next show, not yet applied
    int area;                      // library handle; negative: free; VIEW_AREA_RESERVED
    int vslider, hslider;          // slider handles, 0 when none
    int drawing;                   // 1: drawn and redrawn after events
    int key_wakeup;                // any key ends the hover wait
    int right_click_wakeup;        // the right button ends the hover wait
    int* stop_flag;                // the hover wait ends when the int becomes non-zero
    int hover_rect_flag;           // the hover wait watches only the hover rectangle
    int hover_x1, hover_y1, hover_x2, hover_y2;  // content pixels
    int esc_value;
    int* esc_target;
    int enter_value;
    int* enter_target;
    int f1_value;
    int* f1_target;
    ViewAreaItem* first;
    ViewAreaItem* last;
};

// The four short-key switches, read once per run from the user strings "UseSheetBreakShortKey"
// (Esc), "UseSheetOkShortKey" (Enter), "UseSheetHelpShortKey" (F1), "UseSheetJumpShortKey".
struct ViewAreaShortKeySettings {
    int break_key;
    int ok_key;
    int help_key;
    int jump_key;
};

// ---- Slots ----
// Takes the lowest free slot for the sheet rectangle (sliders included; the view loses 17
// pixels on each axis that has a slider) and adds the library's area and sliders.  The first
// call of the run reads the short-key settings.  Returns the number, or -1 with
// "maximale Anzahl Scrollable_View_Areas erreicht\n" on standard output when all 20 are taken.
int Create_Scrollable_View_Area(int left, int top, int right, int bottom, int h_slider, int v_slider);
// Reserves the lowest free slot without a library area (-1 when none); the area is made later
// by Create_Reserved_Scrollable_View_Area, which acts only on a reserved slot.
int Reserve_Scrollable_View_Area(void);
void Create_Reserved_Scrollable_View_Area(int number, int left, int top, int right, int bottom, int h_slider,
                                          int v_slider);
// Applies the content extent and the remembered scroll position, sets the sliders active only
// where the content exceeds the view, and lets the library draw the area.
void Show_Scrollable_View_Area(int number);
// Frees all items; the slot and its scroll position (read from the library when drawn) stay.
void Clear_Scrollable_View_Area(int number);
// Frees the items and the slot (the library area goes with its sheet).
void Remove_Scrollable_View_Area(int number);
void Remove_All_Scrollable_View_Areas(void);
// Moves the view to the screen rectangle (stored relative to the sheet; no slider reduction).
void Reshape_Scrollable_View_Area(int number, int left, int top, int right, int bottom);
// 1 active (drawn), 0 inactive; passed to the sliders and the area only when it changes.
void Set_Scrollable_View_Area_Activity(int number, int state);
void Set_Scrollable_View_Area_Background(int number, int colour);
int Get_Scrollable_View_Area_Background(int number);
void Set_Scrollable_View_Area_Frameflag(int number, int flag);

// ---- Scrolling ----
// Per axis with a slider and a fraction >= 0: remembered scroll = range * min(fraction, 1),
// applied by the next show.
void Set_Scrollable_View_Area_Scroll_Fraction(int number, double fraction_x, double fraction_y);
// scroll / (content - view) per axis; 0 without a slider or when the content fits.
void Get_Scrollable_View_Area_Scroll_Fraction(int number, double* fraction_x, double* fraction_y);
// Moves the remembered position by the deltas, kept within the range; the deltas come back as
// applied.  The caller shows the area afterwards.
void Scroll_Scrollable_View_Area_By(int number, int* dx, int* dy);
void Get_Scrollable_View_Area_Position(int number, int* x, int* y);
// Stores the library's current scroll position into the slot.
void Remember_Scrollable_View_Area_Position(int number);
// Scrolls (animated, 10 steps of 30 ms) until the content rectangle is visible; nothing when
// it already is.
void Scroll_Scrollable_View_Area_To_Rect(int number, int x1, int y1, int x2, int y2);

// ---- Geometry ----
void Get_Scrollable_View_Area_Origin(int number, int* x, int* y);  // screen position of the view
void Get_Scrollable_View_Area_Size(int number, int* width, int* height);
void Get_Scrollable_View_Area_Extent(int number, int* width, int* height);

// ---- The hover wait (Wait_On_Scrollable_View_Area) ----
void Set_View_Area_Key_Wakeup(int number, int flag);
void Set_View_Area_Right_Click_Wakeup(int number, int flag);
void Set_View_Area_Stop_Flag(int number, int* stop);
void Set_View_Area_Hover_Rect(int number, int x1, int y1, int x2, int y2);
// Targets of the short keys Esc, Enter and F1: the value is stored into *target when the key
// comes while its user-string switch is on.
void Set_View_Area_Break_Key_Target(int number, int value, int* target);
void Set_View_Area_Ok_Key_Target(int number, int value, int* target);
void Set_View_Area_Help_Key_Target(int number, int value, int* target);
// Follows the mouse over the area (cursors, tooltips, hover pictures) until an event is due.
void Wait_On_Scrollable_View_Area(int number);

// ---- Items (each adder appends one item and grows the content extent) ----
// Text; font may carry VIEW_FONT_BOLD, _SOFT_SHADOW or _FAINT_SHADOW; align 1: the text ends at x.
void Add_Text_to_View_Area(int number, int x, int y, const char* text, int font, int colour, int align);
void Add_Line_to_View_Area(int number, int x1, int y1, int x2, int y2, int colour);
// A bitmap file stretched to the rectangle; pixels of the transparent colour are left out.
void Add_Bitmap_to_View_Area(int number, const char* file, int x1, int y1, int x2, int y2, int transparent);
void Add_Owner_Drawn_to_View_Area(int number, int x1, int y1, int x2, int y2, void* user,
                                  ViewAreaDrawCallback callback);
void Add_Mask_Picture_to_View_Area(int number, int x, int y, const ViewAreaMaskPicture* picture, int colour);
// Text turned by angle 0, 90, 180 or 270 degrees (font may carry the bold bit).
void Add_Rotated_Text_to_View_Area(int number, int x, int y, const char* text, int font, int colour, int angle);
// Check box toggling *flag between 0 and 1; label may be null.
void Add_Check_Box_to_View_Area(int number, int x, int y, const char* label, int font, int colour, int* flag,
                                int* active);
// Radio button storing own into *target.
void Add_Radio_Button_to_View_Area(int number, int x, int y, const char* label, int font, int colour, int own,
                                   int* target, int* active);
// Text highlighted (highlight colour) while *shared == own; a click stores own into *shared.
void Add_Selectable_Text_to_View_Area(int number, int x, int y, const char* text, int font, int colour, int align,
                                      int highlight, int own, int* shared);
// Framed number shown with the printf format, edited in place.
void Add_Float_Field_to_View_Area(int number, int x, int y, double* value, const char* format, int font, int colour,
                                  int* active);
void Add_Filled_Rectangle_to_View_Area(int number, int x1, int y1, int x2, int y2, int colour);
// Invisible rectangle: a click stores value into *target.
void Add_Click_Region_to_View_Area(int number, int x1, int y1, int x2, int y2, int value, int* target);
// A marker for Remove_View_Area_Items_From_Marker.
void Add_Marker_to_View_Area(int number, int key);
// A library image (Draw_TreeViewImage) centred in the rectangle.
void Add_Image_to_View_Area(int number, int image, int x1, int y1, int x2, int y2, int colour);
// Framed text edited in place; the buffer (not copied) is padded by the page to the maximum length.
void Add_Text_Field_to_View_Area(int number, int x, int y, char* buffer, int font, int colour, int* active);
// Drop-down choice of count entries, width characters wide; *index outside 0..count-1 becomes 0.
void Add_Choice_List_to_View_Area(int number, int x, int y, const ViewAreaChoiceEntry* entries, int font, int width,
                                  int count, int* index, int* active);
// Choice among count pictures (one row of cells per choice in the file: column 0 active, 1
// inactive); *index outside 0..count-1 becomes 0.
void Add_Picture_Choice_to_View_Area(int number, int x, int y, const char* file, int cell_width, int cell_height,
                                     int count, int value, int* index, int* active);
// Button drawn from the cells of a picture file (0 inactive, 1 normal, 2 hover, 3 pressed) at
// the row offset; a click stores value into *target.  tooltip may be null.
void Add_Bitmap_Button_to_View_Area(int number, int x, int y, int width, int height, const char* file, int row_offset,
                                    int transparent, int cursor, const char* tooltip, int value, int* target,
                                    int* active);
// Multi-line editor of the buffer (size bytes of text at most; the buffer holds size + 1).
void Add_Text_Editor_to_View_Area(int number, int x1, int y1, int x2, int y2, char* buffer, int size, int colour,
                                  int background, int frame_flag, int* active);

// ---- Modifiers of the last item (nothing when the last item has another kind) ----
void Pin_Last_View_Area_Bitmap(int number);                          // bitmap: drawn without scrolling
void Set_Toggle_Item_Images(int number, int on_image, int off_image);  // check box, radio button
void Set_Click_Region_Cursor(int number, int cursor);
void Set_Click_Region_Tooltip(int number, const char* text, int font, int colour, int frame_flag);
void Set_Text_Field_Visible_Length(int number, int characters);     // at most the maximum length
void Set_Field_Inactive_Text(int number, const char* text);          // number and text field
void Set_Item_Value_Callback(int number, ViewAreaValueCallback callback);  // 7, 8, 10, 16, 17
void Set_Text_Editor_Font(int number, int font);

// Frees the first marker with this key and every item after it (nothing when there is none);
// the content extent stays.
void Remove_View_Area_Items_From_Marker(int number, int key);

// ---- Drawing and events ----
// Paints the area's frame, background and items at the scroll position, clipped to the view
// (screen pixels as the library reports them).
void Draw_Scrollable_View_Area_Items(int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                                     ScrollableViewArea* slot);
// Handles one event on the area after Edit_Prop_Sheet reported it: 1 when something was
// operated (a value set or edited, a button or click region pressed, a selection cleared, a
// short-key target stored), else 0.
int Handle_Scrollable_View_Area_Event(int number);
// While on (1), a field left with Enter ends the editing there (the caller then acts on the stored
// value, a table recalculating its results) instead of moving on to the next field; Tab still
// moves on.  Off (0) at the start.
void Set_View_Area_Enter_Ends_Editing(int on);
// While on (1), the next click that the area handles stands for a key that moved to the field
// (a table's arrow key stepping to the row above or below): the field opens with its text
// selected.  The click's handling turns it off again.
void Set_View_Area_Next_Click_By_Key(int on);
// Waits while the mouse moves over the area without a click; returns when an event is due.
void Track_View_Area_Hover(int number);

// ---- Access for the toolkit and tests ----
// The slot, or null for a bad number or a free slot.
ScrollableViewArea* Get_Scrollable_View_Area(int number);
// The first item of the area's list (null when none).
ViewAreaItem* Get_View_Area_First_Item(int number);
// The short-key switches as read (all 0 before the first creation).
ViewAreaShortKeySettings Get_View_Area_Short_Key_Settings(void);
// Frees every slot and its items and forgets the settings read once per run (tests).
void Reset_View_Areas(void);
