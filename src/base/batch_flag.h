// The batch flag: set for the whole run when the program was started with "-refresh" (load,
// write the print list, end without a window).  No message box is shown while it is set.
#pragma once

// Sets the flag (non-zero: on) and tells the GUI stand-in that the run has no window.
void Set_Batch_Refresh_Flag(int on);
// 1 in the batch run, else 0.
int Get_Batch_Refresh_Flag(void);
