// Stand-in for a few further operations of the GUI library's property sheets: the routine that
// the library calls continuously while a sheet waits for events (the call-always routine), the
// activity query of sheet elements, and the switch that defines the next sheet without a frame.
//
// The call-always routine is kept here with its activation; Run_Call_Allways_Function calls it
// when one is defined and active.  A loop that waits for events calls it after each mouse event
// it takes (Edit_Prop_Sheet does).
#pragma once

typedef void (*CallAllwaysFunction)(void);

// Installs the routine (null: none); it starts inactive.
void Define_Call_Allways_Function(CallAllwaysFunction function);
// 1 switches the defined routine on, 0 off.
void Activate_Call_Allways_Function(int on);
// 1 while a routine is defined and switched on.
int Is_Call_Allways_Function_Active(void);
// Calls the routine once when it is defined and switched on.
void Run_Call_Allways_Function(void);

// Activity state of a sheet element (button, escape area): 1 active, 0 inactive, -1 hidden,
// -2 for an unknown handle.
int ActivState_of_Button_PS(int element);

// The next sheet is to be drawn without a frame of its own.  The stand-in records the request;
// its sheets look alike either way.
void Set_NoFrameFlag_to_Next_PropSheet(void);
int Get_NoFrameFlag_of_Next_PropSheet(void);

// The window's close request, while the sheet on top waits, reports this value from
// Edit_Prop_Sheet instead of asking the close callback (a modal dialog treats it as its cancel).
// 0 restores the question.  The value belongs to the sheet and goes with it.
void Set_Windows_Break_Button(int value);

// Forgets the routine and the switch (tests).
void Reset_Sheet_Extras(void);
