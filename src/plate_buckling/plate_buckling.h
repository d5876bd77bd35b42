// Plate-buckling checks of the stiffened web after EN 1993-1-5, with the energy-method
// eigenvalue tool for the critical load amplifier of stiffened panels (plate_buckling/eigen/).
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "plate_buckling/eigen/eigen_records.h"
#include "plate_buckling/eigen/eigen_solvers.h"
#include "plate_buckling/eigen/eigen_tool.h"
#include "plate_buckling/eigen/alpha_cr_tool.h"
#include "plate_buckling/buckling_stiffener_group.h"
