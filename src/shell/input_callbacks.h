// Input callbacks of the number fields on the input pages.
#pragma once

#include "toolkit/toolkit.h"  // the general clamps: Clamp_Input_Nonnegative, Clamp_Input_At_Least_One

// The number of longitudinal stiffeners of a group: 0 to 5 on a girder, 0 to 15 on a single
// buckling panel.
void Clamp_Input_0_To_5(double* value);
void Clamp_Input_0_To_15(double* value);
