// Input callbacks of the number fields: they hold an edited value inside its range.
#include "shell/input_callbacks.h"

#include <algorithm>

void Clamp_Input_0_To_5(double* value) {
    if (value != nullptr) *value = std::clamp(*value, 0.0, 5.0);
}

void Clamp_Input_0_To_15(double* value) {
    if (value != nullptr) *value = std::clamp(*value, 0.0, 15.0);
}
