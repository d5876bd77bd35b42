// Crane-runway load introduction and fatigue: the local effects of crane-wheel loads after
// EN 1993-6.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "crane_runway/wheel_load_effects.h"
