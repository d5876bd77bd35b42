// General (fibre) section model: nodes, edges and groups with stress-strain laws for steel,
// concrete and reinforcement, stress integration, equilibrium and limit-state iteration, and the
// reinforced-concrete section builder with its analysis tasks.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "general_section/general_section_equilibrium.h"
#include "general_section/general_section_integration.h"
#include "general_section/general_section_laws.h"
#include "general_section/general_section_limit_driver.h"
#include "general_section/general_section_limits.h"
#include "general_section/general_section_model.h"
#include "general_section/general_section_reinforcement.h"
#include "general_section/general_section_text.h"
#include "general_section/general_section_transform.h"
#include "general_section/general_section_values.h"
#include "general_section/rc_section_builder.h"
