// Shell widgets shared by the pages and the event loop: the end dialog, the utilisation bar, the
// tooltip of the member-import button and the exporter information file.
//
// State kept for the run: the end dialog's choice and centre.
#pragma once

#include <cstdio>

// "BEARBEITUNG BEENDEN": 1 save and end, 0 end without saving, -1 cancel (also the window's
// close button and, without a window, no input left).
int Show_End_Editing_Dialog(void);
// A bar of 100 px for the utilisation u at (x, y) (its bottom line): ten green lines of
// round(100 u) px, or a red field with "xxxxxxxxxxxx" for u below 0 or above 1.
void Add_Utilisation_Bar(int view_area, int x, int y, double u);
// The three-line tooltip of the member-import button.
const char* Get_Force_Import_Tooltip(void);
// The exporter information file (base path + ".EXP"), which a member program that exported
// internal forces leaves beside the position: remove non-zero deletes it (null); otherwise it is
// opened for reading (read non-zero) or appending, null when that fails.
FILE* Open_Exporter_Info_File(int remove, int read);
// Its lines (pieces of up to 199 characters), 0 without the file.
int Count_Exporter_Info_Lines(void);
// Draw callback of the query dialog: a heading and the file's lines 18 px apart from *y + 22,
// *y advanced past them; nothing without the file.
void Draw_Exporter_Info(int view_area, int x, int* y, void* user);
// Back to the start of the run (tests).
void Reset_Shell_Dialogs(void);
