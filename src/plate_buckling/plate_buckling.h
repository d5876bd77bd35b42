// Plate buckling of the stiffened web: the parameters of the check.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "plate_buckling/plate_buckling_parameters.h"
