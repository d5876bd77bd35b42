// Catalogues: steel and aluminium grades, the rolled-profile table and the profile database with
// the profile manager, tube tables and closed-formula section values of standard shapes.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "catalogues/aluminium_grades.h"
#include "catalogues/formula_values.h"
#include "catalogues/pipe_tables.h"
#include "catalogues/profile_database.h"
#include "catalogues/profile_manager.h"
#include "catalogues/profile_table.h"
#include "catalogues/steel_grades.h"
