// Input callbacks of the number fields on the input pages.
#pragma once

#include "toolkit/toolkit.h"  // the general corrections: Clamp_Input_Nonnegative, Make_Input_Absolute, ...

// A value below 0 becomes 0, above 1 becomes 1.
void Clamp_Input_Zero_To_One(double* value);
// A value below 30 becomes 30 (the least width of a flat-bar rail, mm).
void Clamp_Input_At_Least_30(double* value);
