// Section resistance checks: c/t limits of plate elements and of the lines of a thin-walled
// section (EN 1993-1-1, DIN 18800, EN 1999-1-1), the steel and aluminium cross-section check with
// its check word, plastic-method step, flexural buckling, settings and protocols, verification
// data, plate element stresses, and the cross-section check of profiles by stresses (the driver,
// the library check of a section descriptor, the c/t check under the forces and the plastic
// check after EN 1993-1-1 6.2); the plastic methods on the section engine's last generated
// section — the method of partial internal forces (TSV) with its plate idealisation and
// load-increase search, the extended TSV of general thin-walled sections through the engine's
// hook table, the plastic limit state by strain iteration with shear-reduced line laws, the
// partial internal forces of the section lines, and the outline triangulation with its node
// stresses; Install_Section_Check_Methods puts these methods into the check's method table.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "section_checks/check_protocols.h"
#include "section_checks/check_settings.h"
#include "section_checks/check_word.h"
#include "section_checks/ct_limits.h"
#include "section_checks/descriptor_stress_check.h"
#include "section_checks/flexural_buckling.h"
#include "section_checks/outline_triangulation.h"
#include "section_checks/plate_element_stresses.h"
#include "section_checks/plo_method.h"
#include "section_checks/profile_ct_check.h"
#include "section_checks/profile_plastic_check.h"
#include "section_checks/profile_stress_check.h"
#include "section_checks/section_check_methods.h"
#include "section_checks/steel_section_check.h"
#include "section_checks/tsg_line_forces.h"
#include "section_checks/tsv_ex.h"
#include "section_checks/tsv_method.h"
#include "section_checks/verification_data.h"
