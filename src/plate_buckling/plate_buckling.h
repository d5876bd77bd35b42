// Plate-buckling checks of the stiffened girder web after EN 1993-1-5: the formula library
// (reduction factors, critical stresses, stiffener requirements, classification, shear lag,
// shear buckling, patch loading, flange-induced buckling) and the eigenvalue tool.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "plate_buckling/buckling_classification.h"
#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/eigenvalue_tool_link.h"
#include "plate_buckling/flange_induced_buckling.h"
#include "plate_buckling/moment_resistances.h"
#include "plate_buckling/panel_reduction.h"
#include "plate_buckling/patch_coefficient.h"
#include "plate_buckling/patch_loading.h"
#include "plate_buckling/reduction_factors.h"
#include "plate_buckling/shear_buckling.h"
#include "plate_buckling/shear_lag.h"
#include "plate_buckling/stiffener_group.h"
#include "plate_buckling/stiffener_torsion.h"
#include "plate_buckling/transverse_stiffeners.h"
