// Shell widgets shared by the pages and the event loop: the end dialog, the utilisation bar and the
// tooltip of the member-import button.
//
// State kept for the run: the end dialog's choice and centre.
#pragma once

// "BEARBEITUNG BEENDEN": 1 save and end, 0 end without saving, -1 cancel (also the window's
// close button and, without a window, no input left).
int Show_End_Editing_Dialog(void);
// A bar of 100 px for the utilisation u at (x, y) (its bottom line): ten green lines of
// round(100 u) px, or a red field with "xxxxxxxxxxxx" for u below 0 or above 1.
void Add_Utilisation_Bar(int view_area, int x, int y, double u);
// The three-line tooltip of the member-import button.
const char* Get_Force_Import_Tooltip(void);
// Back to the start of the run (tests).
void Reset_Shell_Dialogs(void);
