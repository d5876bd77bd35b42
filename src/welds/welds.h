// Weld checks after EN 1993-1-8: weld records and their constructive limits, weld check records
// with their validation, design strengths, forces and stresses on the effective weld area, the
// directional and simplified verification, the weld resistance check, the print-out of a welded
// plate connection, weld-line groups and the weld-line cross-section.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "welds/weld_check_record.h"
#include "welds/weld_forces.h"
#include "welds/weld_input_block.h"
#include "welds/weld_limits.h"
#include "welds/weld_line_group.h"
#include "welds/weld_line_section.h"
#include "welds/weld_print.h"
#include "welds/weld_record.h"
#include "welds/weld_strengths.h"
#include "welds/weld_verification.h"
