// Displays that a computing loop steps itself: a shared deadline, a sand clock, up to six
// progress bars, one saved screen rectangle and a rectangle zooming from one place to another.
// All draw into the screen on the calling thread and present what they drew (pxFlsh).
#pragma once

// ---- Deadline (seconds of a steady clock) ----
// The deadline is now + seconds.
void Set_Deadline(double seconds);
// 1 when the deadline has passed, else 0.
int Deadline_Passed(void);

// ---- Sand clock (31 x 62 pixels) ----
// Frame 0 at (x, y) on the background colour; the first step draws at once.
void Start_Sand_Clock(int x, int y, int background);
// Once the deadline has passed: draws the current frame, advances it (11 is followed by 0) and
// sets the deadline 0.05 s ahead; before it nothing.  Call it as often as you like.
void Step_Sand_Clock(void);
// The frame the next step draws (tests).
int Get_Sand_Clock_Frame(void);
// Frame k (0..11) of the sand clock drawn with code into (x, y, x + 30, y + 61): two glass bulbs
// in a frame, the sand running from the upper bulb into the lower one over the twelve frames.
// Drawn when the picture file "animsandclock.bmp" is missing.
void Draw_Sand_Clock_Frame(int k, int x, int y);

// ---- Progress bars ----
// Opens a bar whose fill area starts at (x, y), length pixels long and 8 high; with box the
// screen under (x - 10, y - 10, x + length + 20, y + 28) is saved (the shared saved rectangle)
// and a sheet box is drawn around the bar.  Returns the slot 0..5, or -1 and nothing drawn when
// all six are in use.
int Open_Progress_Bar(int x, int y, int length, int box);
// Fills the bar to fraction x length pixels (fractions outside 0..1 count as 0 or 1); waits the
// bar's delay after a change.
void Set_Progress_Bar(int slot, double fraction);
// Seconds waited after each change of the bar (0: none).
void Set_Progress_Bar_Delay(int slot, double seconds);
// Removes the bar: a boxed one gives back the shared saved rectangle, else its area is filled
// in the window background.  A free slot or one above 5 is left alone.
void Close_Progress_Bar(int slot);
// The filled pixels of the bar, -1 for a free slot (tests).
int Get_Progress_Bar_Fill(int slot);

// ---- The saved screen rectangle (one, shared with the boxed progress bars) ----
// Saves the screen under the rectangle (inclusive corners) and fills it in the window background.
void Save_And_Clear_Screen_Rect(int x1, int y1, int x2, int y2);
// Puts the screen saved last back (again each time it is called).
void Restore_Saved_Screen_Rect(void);

// ---- Zoom rectangle ----
// Steps and pause in ms of the animation (initially 10 and 15); a negative step count sets both
// back to the initial values.
void Set_Zoom_Rectangle_Animation(int steps, int pause_ms);
// An outline moving from the start rectangle towards the end rectangle, each step shown for the
// pause and erased again; the screen is as before when it returns.
void Animate_Zoom_Rectangle(int x1, int y1, int x2, int y2, int to_x1, int to_y1, int to_x2, int to_y2);

// Frees every bar, forgets the saved rectangle, the sand clock and the zoom settings (tests).
void Reset_Progress_Displays(void);
