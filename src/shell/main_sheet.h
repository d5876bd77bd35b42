// The interactive program's one property sheet: frameless over the whole screen, the toolbar at
// the top right, the register tabs and the page area in which the selected register's page is
// built on every pass of the event loop.
//
// State: RegisterState (the selected register, 1 at start), the toolbar (MainToolbar) and the
// sheet's view area, page offsets and handles.
#pragma once

#include "toolkit/toolkit.h"

extern int RegisterState;
extern IconBar MainToolbar;

// Toolbar commands (the command codes of MainToolbar's buttons).
enum {
    TOOL_PRINT_SETTINGS = 1,
    TOOL_PREVIEW = 2,
    TOOL_PRINT = 3,
    TOOL_PLOT = 4,
    TOOL_HELP = 6,
    TOOL_END = 7,
    TOOL_NATIONAL_ANNEX = 8,
    TOOL_ONLINE = 9,
};
// Sheet events of the main sheet.
enum {
    MAIN_TOOLBAR_EVENT = 1,
    MAIN_PAGE_EVENT = 100,
    MAIN_REGISTER_1 = 10001,
};

// Start-up step of the sheet: defines it, fills the screen, draws the top strip, creates the
// register tabs, the toolbar's area, the page area and its view area (inactive until the loop).
void Setup_Main_Sheet(void);
// The event loop: builds the selected register's page, waits in the sheet and acts on the
// result, until the end command.  Returns the exit code: 1 saved and ended, 0 ended without
// saving.
int Run_Main_Loop(void);
// One toolbar command as the loop carries it out; returns -1 to go on, else the exit code of the
// end command.  register_of_pass is the register shown when the command came.
int Run_Toolbar_Command(int command, int register_of_pass);
// The help topic of a variant's register ("" when there is none).
const char* Main_Help_Topic(int application, int register_state);
// One register tab on the strip between x1 and x2: the frame of a tab not in front (the sheet
// draws the front tab) and the caption, centred in the small font, bold in front.
void Draw_Register_Tab(int x1, int x2, int front, const char* caption);
// The page view area of the main sheet (-1 before the set-up).
int Get_Main_View_Area(void);
// Back to the start of a run (tests).
void Reset_Main_Sheet(void);
