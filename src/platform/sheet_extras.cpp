// Call-always routine, element activity and the frameless-sheet switch: a defined routine with
// its on/off state, and one flag for the next sheet.  The routine runs only when both are set.
#include "platform/sheet_extras.h"

#include "platform/prop_sheets.h"
#include "platform/prop_sheets_internal.h"

namespace {

CallAllwaysFunction AllwaysFunction = nullptr;
int AllwaysActive = 0;
int NoFrameNext = 0;
int AllwaysRunning = 0;  // the routine is not entered again from inside itself

}  // namespace

void Define_Call_Allways_Function(CallAllwaysFunction function) {
    AllwaysFunction = function;
    AllwaysActive = 0;
}

void Activate_Call_Allways_Function(int on) { AllwaysActive = on != 0 ? 1 : 0; }

int Is_Call_Allways_Function_Active(void) { return AllwaysFunction != nullptr && AllwaysActive; }

void Run_Call_Allways_Function(void) {
    if (!Is_Call_Allways_Function_Active() || AllwaysRunning) return;
    AllwaysRunning = 1;
    AllwaysFunction();
    AllwaysRunning = 0;
}

int ActivState_of_Button_PS(int element) { return Get_Element_Activity(element); }

void Set_NoFrameFlag_to_Next_PropSheet(void) { NoFrameNext = 1; }

void Set_Windows_Break_Button(int value) {
    Sheet* sheet = Top_Sheet();
    if (sheet != nullptr) sheet->break_value = value;
}
int Get_NoFrameFlag_of_Next_PropSheet(void) { return NoFrameNext; }

void Reset_Sheet_Extras(void) {
    AllwaysFunction = nullptr;
    AllwaysActive = 0;
    NoFrameNext = 0;
    AllwaysRunning = 0;
}
