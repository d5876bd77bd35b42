// Plate-buckling checks of the stiffened girder web after EN 1993-1-5: the working record of one
// check with the effective-area method (effective widths, iteration of the effective section,
// shear buckling, patch loading and their interactions), the formula library
// (reduction factors, critical stresses, stiffener requirements, classification, shear lag,
// shear buckling, patch loading, flange-induced buckling) and the energy-method eigenvalue tool
// for the critical load amplifier of stiffened panels (plate_buckling/eigen/).
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "plate_buckling/buckling_classification.h"
#include "plate_buckling/calc_record.h"
#include "plate_buckling/critical_stresses.h"
#include "plate_buckling/eigen/alpha_cr_tool.h"
#include "plate_buckling/eigen/eigen_records.h"
#include "plate_buckling/eigen/eigen_solvers.h"
#include "plate_buckling/eigen/eigen_tool.h"
#include "plate_buckling/effective_area.h"
#include "plate_buckling/effective_section.h"
#include "plate_buckling/flange_induced_buckling.h"
#include "plate_buckling/moment_resistances.h"
#include "plate_buckling/panel_reduction.h"
#include "plate_buckling/patch_coefficient.h"
#include "plate_buckling/patch_loading.h"
#include "plate_buckling/plate_buckling_page.h"
#include "plate_buckling/load_case_check.h"
#include "plate_buckling/reduced_stress_method.h"
#include "plate_buckling/reduced_stress_panel.h"
#include "plate_buckling/reduced_stress_plate.h"
#include "plate_buckling/reduction_factors.h"
#include "plate_buckling/shear_buckling.h"
#include "plate_buckling/shear_lag.h"
#include "plate_buckling/stiffened_plate_part.h"
#include "plate_buckling/stiffener_group.h"
#include "plate_buckling/stiffener_torsion.h"
#include "plate_buckling/transverse_stiffeners.h"
