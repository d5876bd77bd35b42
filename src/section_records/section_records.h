// Cross-section, material and partial-factor records of the girder: profile and rolled-profile
// records with their file lines, materials and design strengths, plates, partial factors, the
// stiffened section and its stiffener geometry, the section values of profiles (closed formulas and
// the thin-walled engine), and the c/t classification of plate parts and
// profiles with the class checks of the verification methods; concrete and reinforcing-steel
// records with the reinforcing-bar arithmetic.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "section_records/class_checks.h"
#include "section_records/concrete_records.h"
#include "section_records/ct_classification.h"
#include "section_records/grade_pickers.h"
#include "section_records/input_ranges.h"
#include "section_records/default_profiles.h"
#include "section_records/design_strengths.h"
#include "section_records/material_grade_ids.h"
#include "section_records/material_record.h"
#include "section_records/partial_factors.h"
#include "section_records/plate_input_blocks.h"
#include "section_records/plate_record.h"
#include "section_records/profile_check.h"
#include "section_records/profile_classification.h"
#include "section_records/profile_descriptor.h"
#include "section_records/profile_file.h"
#include "section_records/profile_formulas.h"
#include "section_records/profile_print.h"
#include "section_records/profile_record.h"
#include "section_records/profile_section_values.h"
#include "section_records/profile_selection_block.h"
#include "section_records/rebar_arithmetic.h"
#include "section_records/rectangle_torsion.h"
#include "section_records/rolled_profiles.h"
#include "section_records/stiffened_section.h"
#include "section_records/stiffened_section_values.h"
#include "section_records/stiffener_geometry.h"
#include "section_records/weld_sketches.h"
