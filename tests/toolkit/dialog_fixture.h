// Clean state for the tests of the dialogs (page dialogs, message dialogs, remarks dialog): the
// platform's records, the message output, input queue, mouse variables and sheets, the view
// areas, the page style, the value registries, the hover buttons, the sheet extras and the dialog
// stack, no window attached and a white screen.
#pragma once

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

inline void Reset_Dialog_Test_State() {
    Reset_Platform();
    Reset_Message_Output();  // messages on, to the message window (no console mode left behind)
    Reset_Input_Events();
    Reset_Mouse_Keys();
    Reset_Prop_Sheets();
    Reset_View_Areas();
    Reset_Page_Style();
    Reset_Value_Registries();
    Reset_Hover_Buttons();
    Reset_Sheet_Extras();
    Reset_Page_Dialogs();
    Reset_Dialog_Extras();
    Set_Input_Source_Attached(0);
    Screen_Clear(0xFFFFFF);
}

// Low-level input as the window delivers it: a mouse event at (x, y), a left click, a key, a
// typed character.
inline void Queue_Event(int kind, int x, int y) {
    InputEvent e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = 1;
    e.clicks = 1;
    Push_Input_Event(&e);
}
inline void Queue_Click(int x, int y) {
    Queue_Event(INPUT_BUTTON_DOWN, x, y);
    Queue_Event(INPUT_BUTTON_UP, x, y);
}
inline void Queue_Key(int key) {
    InputEvent e{};
    e.kind = INPUT_KEY;
    e.key = key;
    Push_Input_Event(&e);
}
inline void Queue_Char(char c) {
    InputEvent e{};
    e.kind = INPUT_TEXT;
    e.text[0] = c;
    Push_Input_Event(&e);
}
