// The general modal query of the shell: a sheet "Nachfrage" (or "Info") whose content a callback
// of the caller draws into a view area, with cancel, OK and help buttons as the mode asks.
//
// State kept for the run: the dialog's centre (the screen centre at first, then where the user
// left the sheet).
#pragma once

// Draws the content into the view area from x on, starting at *y and advancing it.
typedef void (*QueryDialogDrawCallback)(int view_area, int x, int* y, void* user);

// Shows the dialog with a content of width x height pixels (a content higher than the screen
// scrolls).  Mode below 0: "Info" with only the cancel button; 0 and 1: "Nachfrage" with cancel
// and OK (the mouse put on OK in mode 1, else on cancel); 2 and more: "Nachfrage" with cancel
// only.  A help topic adds the help button.  Returns 1 for OK, 0 for cancel.
int Show_Query_Dialog(int mode, int width, int height, const char* help_topic, void* user,
                      QueryDialogDrawCallback draw);

// The dialog's place back to the start of the run (tests).
void Reset_Query_Dialog(void);
