// Detail and profile drawings: the print drawing primitives, the outline geometry of the profile
// types, the profile print figure and the weld-line cross-section check with its figure.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "drawings/print_primitives.h"
#include "drawings/profile_outline.h"
#include "drawings/profile_print_figure.h"
#include "drawings/weld_line_figure.h"
