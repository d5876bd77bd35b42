// Page dialogs: modal property sheets whose pages the caller's builders fill, behind a row of
// registers when there is more than one page.
//
// A dialog is described by one DialogDescriptor and an array of DialogPage records.  The runner
// computes the sheet, adds its buttons and one page area (escape area and view area) per page,
// then loops: each pass rebuilds the current page from scratch, waits for one event of the sheet
// and hands it to the callbacks, to the page's editable table or to the page's view area.  On the way out the values edited
// through the registered fields of the input fields are converted back into their stored units.
//
// Dialogs nest (a callback may open another dialog); every open dialog is one level of a stack
// and the page functions work on the level on top.  Events: 100 cancel, 200 confirm, 1000 + i
// register of page i, 2000 + i page area of page i; runners return 1 when confirmed, 0 when
// cancelled.
#pragma once

#include "toolkit/edit_tables.h"

enum { DIALOG_EVENT_CANCEL = 100, DIALOG_EVENT_CONFIRM = 200, DIALOG_EVENT_REGISTER = 1000, DIALOG_EVENT_PAGE = 2000 };

// Frame and button set of a dialog (DialogDescriptor::type):
// 0 cancel, help, confirm (mouse to cancel); 1 "Weiter" reporting cancel; 2 no buttons;
// 3 "Weiter" reporting confirm; 4 the whole screen without frame and buttons; 5 as 0, mouse to
// confirm; 6 confirm only; 7 cancel and help; 8 the whole screen cleared, "Weiter" reporting
// confirm; 9 help and confirm.
struct DialogDescriptor {
    int type;                 // 0 .. 9
    int number;               // the sheet is defined with number + 100 + 5 x page count
    char title[100];
    int height;               // wanted size of the page area (pixels)
    int width;
    int top_margin, bottom_margin, left_margin, right_margin;
    int register_strip_height;  // below 1: 30 (with more than one page)
    int register_width;         // below 1: computed from the page area's width
    char register_bitmap[100];  // when not empty, drawn over the register strip in place of the captions
    char help_reference[52];    // when not empty, a help button with this topic
    void (*status_line)(char* buffer);                 // fills the status box (200 bytes), once per pass
    void (*sheet_callback)(int x1, int y1, int x2, int y2);  // once, after the sheet and its buttons exist
    int (*event_callback)(int event);                  // sees every other event first; non-zero: handled
    int (*confirm_veto)(void);                         // non-zero keeps the dialog open after a confirm
    int (*cancel_veto)(void);                          // non-zero keeps the dialog open after a cancel
    int (*page_change_veto)(int old_page, int new_page);  // non-zero returns to the old page
    void (*pass_callback)(int page);                   // at the start of every pass
    void (*end_callback)(void);                        // once at the close, after the values went back
    int page;          // in: the page to open on (below 0: the first); out: the page shown last
    int preset_event;  // 0 or above: the next pass takes this event instead of waiting
};

// One page of a dialog.
struct DialogPage {
    int state;                 // 1 enabled, 0 disabled (grey register), -2 hidden (no register, no area)
    char upper_caption[51];    // optional first line of the register caption
    char caption[53];
    int caption_colour;           // colour code (negative: environment colour code)
    int disabled_caption_colour;
    int area_x_offset, area_y_offset;  // with a width / height above 0: the area starts this far in
    int area_width, area_height;       // above 0: the area's size, at most to the standard edge
    int horizontal_slider, vertical_slider;
    int scroll_x, scroll_y;    // scroll position kept from the last close (fraction x 10000; -1 none)
    int table_row_size;        // record size of the page's editable table (0: a table without rows)
    int table_width;
    int table_x, table_y;
    EditTableCellCallback cell_callback;  // handed to the page's editable table
    void (*table_callback)(int table);
    void (*builder)(int view_area, int table);  // fills the page; none: the page has no area
    int (*check)(int table);                    // asked on confirm; non-zero keeps the dialog open
};

// Defaults: type 0, number 40, empty texts, 200 x 150, margins 8, no callbacks, page -1, preset
// event -1.
void Init_Dialog_Descriptor(DialogDescriptor* descriptor);
// Defaults of count pages: enabled, empty captions, colours -9 / -6, offsets and sizes -1, no
// sliders, scroll -1, table at (30, 10) with row size 0 and width -1, no callbacks.
void Init_Dialog_Pages(int count, DialogPage* pages);

// Runs the dialog; 1 confirmed, 0 cancelled (0 at once for a count below 1).
int Run_Page_Dialog(DialogDescriptor* descriptor, int count, DialogPage* pages);
// The same for exactly one page.
int Run_Single_Page_Dialog(DialogDescriptor* descriptor, DialogPage* page);
// A compact dialog with its own fixed geometry and events (1 cancel, 2 confirm, 1000 + i,
// 2000 + i); 1 confirmed, 0 cancelled or for a count below 1.
int Run_Register_Dialog(int height, int width, const char* title, int count, DialogPage* pages,
                        void (*status_line)(char* buffer), const char* help_reference);

// ---- The dialog on top (nothing, or -1 / 0, without one) ----
void Set_Dialog_Page_State(int page, int state);
int Get_Dialog_Page_State(int page);
// Makes the page current (its register selected); a page-change veto may keep the old one.
void Select_Dialog_Page(int page);
int Get_Current_Dialog_Page(void);
void Set_Dialog_Page_Table_Flag(int page, int flag);
// The sheet's top-left corner on the screen (with the user's dragging).
void Get_Dialog_Origin(int* x, int* y);
// Requests honoured at the end of the current event: close as by cancel (veto asked), as by
// confirm (checks and veto asked), build the page once more in the next pass.
void Request_Dialog_Cancel(void);
void Request_Dialog_Confirm(void);
void Request_Page_Rebuild(void);
// Whether the mouse pointer jumps onto the default button when a dialog opens (1 at start).
void Set_Dialog_Mouse_Jump(int flag);
void Enable_Dialog_Mouse_Jump(void);
void Disable_Dialog_Mouse_Jump(void);
// Converts the registered values of every open dialog back while the dialogs stay open and asks
// every page's check from the top level down; the first non-zero check, else 0.
int Commit_Open_Dialogs(void);
// Open dialog levels (tests).
int Get_Dialog_Level_Count(void);
// Forgets the remembered centres, the requests and the option (tests; no dialog may be open).
void Reset_Page_Dialogs(void);
