// Crane runways: the crane rail record, the fatigue parameters with their notch points and the
// load-introduction parameters.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "crane_runway/fatigue_parameters.h"
#include "crane_runway/load_introduction_parameters.h"
#include "crane_runway/rail_record.h"
