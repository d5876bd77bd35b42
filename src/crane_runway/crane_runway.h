// Crane-runway load introduction and fatigue: the local effects of crane-wheel loads after
// EN 1993-6, the local stress check under a transverse load, and the fatigue check after
// EN 1993-1-9 at generated notch points (work record, notch points, detail categories, section
// stresses, stress ranges, protocol and driver).
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "crane_runway/fatigue_check.h"
#include "crane_runway/input_pages.h"
#include "crane_runway/local_stress_check.h"
#include "crane_runway/notch_categories.h"
#include "crane_runway/notch_point_generation.h"
#include "crane_runway/rib_load_transfer.h"
#include "crane_runway/wheel_load_effects.h"
#include "crane_runway/load_introduction_check.h"
#include "crane_runway/top_flange_checks.h"
