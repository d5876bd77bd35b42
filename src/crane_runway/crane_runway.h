// The one header that other folders include; the headers of the folder not named here are
// internal to it.  Crane-runway load introduction and fatigue.
#pragma once

#include "crane_runway/local_stress_check.h"
