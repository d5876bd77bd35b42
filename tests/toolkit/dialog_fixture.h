// Clean state for the tests of the dialogs (page dialogs, message dialogs, remarks dialog): the
// platform's records, input queue, mouse variables and sheets, the view areas, the page style,
// the value registries, the hover buttons, the sheet extras and the dialog stack, no window
// attached and a white screen.
#pragma once

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

inline void Reset_Dialog_Test_State() {
    Reset_Platform();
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
