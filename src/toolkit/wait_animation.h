// The wait animation: a second thread that redraws a small turning picture every 100 ms while a
// long computation runs on the main thread without events (the eigenvalue solution of the
// plate-buckling check).  The main thread draws nothing in the picture's square meanwhile; the
// thread saves the screen under the square when it starts and gives it back before it ends.
#pragma once

#include <atomic>

// Size in pixels of the square picture.
enum { WAIT_ANIMATION_SIZE = 84 };

// 1 while the animation shall run (written by the main thread, read by the animation thread).
extern std::atomic<int> WaitAnimationFlag;
// Top left corner of the square; written before the thread starts, read only by it.
extern int WaitAnimationPosition[2];

// Starts the thread drawing the picture with its top left corner at (x, y); when x or y is
// negative the square is centred on the screen.  Returns 1, or 0 and nothing started when the
// animation runs already.
int Start_Wait_Animation(int x, int y);
// Clears the flag, wakes the thread and waits for its end (it restores the screen under the
// square first).  Returns 1, or 0 at once when the animation does not run.
int Stop_Wait_Animation(void);
// 1 while the animation runs.
int Is_Wait_Animation_Running(void);
// How often the animation was started in this run (a diagnostic for callers' tests).
int Get_Wait_Animation_Starts(void);
// Frames the thread has drawn since the last start (tests).
int Get_Wait_Animation_Frames(void);

// One frame k (0..11) of the turning picture drawn with code into the 84 x 84 square at (x, y):
// twelve dots on a ring, the dot of frame k lit and the two before it fading.  Drawn when the
// picture file "Anima2.bmp" is missing.
void Draw_Wait_Animation_Frame(int k, int x, int y);
