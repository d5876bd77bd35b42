// Section resistance checks: the plastic methods on the section engine's last generated
// section — the method of partial internal forces (TSV) with its plate idealisation and
// load-increase search, the extended TSV of general thin-walled sections through the engine's
// hook table, the plastic limit state by strain iteration with shear-reduced line laws, the
// partial internal forces of the section lines, and the outline triangulation with its node
// stresses.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "section_checks/outline_triangulation.h"
#include "section_checks/plo_method.h"
#include "section_checks/tsg_line_forces.h"
#include "section_checks/tsv_ex.h"
#include "section_checks/tsv_method.h"
