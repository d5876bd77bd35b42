// Application shell: program start-up and the input callbacks of the pages.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "shell/input_callbacks.h"
#include "shell/program_start.h"
