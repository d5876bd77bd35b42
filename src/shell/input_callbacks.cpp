// Input callbacks of the number fields: they hold an edited value inside its range.
#include "shell/input_callbacks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "shell/input_page_items.h"

void Clamp_Input_At_Least_30(double* value) {
    if (value != nullptr && *value < 30.0) *value = 30.0;
}

// The same as value callbacks of view-area number fields: the word is the address of the double.
void Input_Clamp_At_Least_30(std::intptr_t value) { Clamp_Input_At_Least_30(reinterpret_cast<double*>(value)); }

void Clamp_Input_Zero_To_One(double* value) {
    if (value == nullptr) return;
    if (*value < 0.0) *value = 0.0;
    if (*value > 1.0) *value = 1.0;
}
