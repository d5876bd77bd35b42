// Input callbacks of the number fields on the input pages.
#pragma once

// A value below 0 becomes 0 / below 1 becomes 1.
void Clamp_Input_Nonnegative(double* value);
void Clamp_Input_At_Least_One(double* value);
