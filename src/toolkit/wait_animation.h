// The wait animation: a second thread that draws a turning ring of dots on the screen every
// 100 ms while a long computation runs on the main thread (the eigenvalue solution of the
// plate-buckling check).  The main thread draws nothing meanwhile; the screen under the picture
// is saved at the start and restored at the stop.
#pragma once

// Size in pixels of the square picture.
enum { WAIT_ANIMATION_SIZE = 60 };

// Starts the thread drawing the picture with its top left corner at (x, y); nothing when the
// animation runs already.
void Start_Wait_Animation(int x, int y);
// Clears the run flag, wakes the thread, waits for its end and restores the screen under the
// picture; nothing when the animation does not run.
void Stop_Wait_Animation(void);
// 1 while the animation runs.
int Is_Wait_Animation_Running(void);
// How often the animation was started in this run (a diagnostic for callers' tests).
int Get_Wait_Animation_Starts(void);
