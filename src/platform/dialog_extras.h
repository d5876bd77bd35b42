// Stand-in for a few further services of the GUI library that the page dialogs use: the colour
// of button faces and the limits of the frame window's size.
//
// The stand-in's window has the fixed size of the software screen, so the size limits are only
// recorded (tests read them back).
#pragma once

// Colour value of button faces (status boxes of dialogs are drawn on it).
extern const int BUTTON_CI;

// Fixes the smallest and largest size of the frame window (pixels).
void RVQSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);
// The limits set last (all -1 before any call or after the reset).
void Get_RVQ_Min_Max_Size(int* min_width, int* min_height, int* max_width, int* max_height);
// Forgets the limits (tests).
void Reset_Dialog_Extras(void);
