// Icon bars: a row of picture buttons drawn from one picture strip into a fixed screen rectangle,
// with hover, disabled and pressed pictures, tooltips and optional pop-out sub-bars.  The owner
// draws the bar on every pass of its loop and, when the sheet reports an event in the bar's
// area, tracks the mouse with Track_Icon_Bar until a button is chosen or the mouse leaves.
//
// State of the module (one tooltip box, one pop-out box, the background-fill switch, the
// colours looked up once) lives in icon_bar.cpp; Reset_Icon_Bars clears it.
#pragma once

struct IconBar;

struct IconBarButton {
    int width, height;
    int normal_x, normal_y;      // cells of the picture strip (top left corners)
    int hover_x, hover_y;
    int disabled_x, disabled_y;
    int pressed_x, pressed_y;
    int x, y;                    // offset from the bar's x1, y1
    int enabled;                 // > 0 enabled
    unsigned int command;        // returned when the button is chosen
    const char* tooltip;         // lines separated by "\n"; null: none
    IconBar* sub_bar;            // pops out while the mouse rests on the button; null: none
};

struct IconBar {
    int count;
    int x1, y1, x2, y2;          // screen pixels, inclusive
    const char* picture;         // the picture strip (a bitmap file)
    IconBarButton* buttons;
};

enum { ICON_HOVER = 2, ICON_DISABLED = 3, ICON_PRESSED = 4 };

// Draws every button of the bar (nothing for a count of 0 or less).
void Draw_Icon_Bar(IconBar* bar);
// Draws the button's normal cell, or its disabled cell when it is not enabled.
void Draw_Icon_Button(int x1, int y1, IconBarButton* button, IconBar* bar);
// Kind ICON_HOVER, ICON_DISABLED or ICON_PRESSED, any other value the normal cell; a button that
// is not enabled always gets its disabled cell.
void Draw_Icon_Button_State(int x1, int y1, IconBarButton* button, IconBar* bar, int kind);
// On (initially): each button's rectangle is filled in the window background before its cell.
void Set_Icon_Bar_Background_Fill(int on);
// Follows the mouse over the bar: the command of the chosen button, or 0 when the mouse left
// the bar without a choice (at once when it is outside the bar).
unsigned int Track_Icon_Bar(IconBar* bar);
// The screen rectangle of the tooltip box shown last (x1, y1, x2, y2; zeros before any).
void Get_Icon_Bar_Tooltip_Box(int box[4]);
// Forgets the boxes and the switch (tests).
void Reset_Icon_Bars(void);
