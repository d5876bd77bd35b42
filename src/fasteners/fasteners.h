// Fasteners and bolted joints: the fastener catalogue, the fastener record, admissibility and
// distance checks, tension resistances and preloads, the print-list description, the bolted
// joint record with its input check, input print and check after EN 1993-1-8, the resistances of
// its fastener, pins and eye bars, block tearing and fastener groups, the basic plate component
// and the formulas and detailing rules of the joint components.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "fasteners/bolted_joint_check.h"
#include "fasteners/bolted_joint_record.h"
#include "fasteners/fastener_catalogue.h"
#include "fasteners/fastener_check.h"
#include "fasteners/fastener_groups.h"
#include "fasteners/fastener_input_block.h"
#include "fasteners/fastener_print.h"
#include "fasteners/fastener_record.h"
#include "fasteners/fastener_sketch.h"
#include "fasteners/fastener_tension.h"
#include "fasteners/joint_components.h"
#include "fasteners/joint_input_check.h"
#include "fasteners/joint_input_print.h"
#include "fasteners/pin_joint_check.h"
#include "fasteners/pin_resistances.h"
#include "fasteners/plate_component.h"
#include "fasteners/shear_bearing.h"
#include "fasteners/slip_tension.h"
#include "fasteners/weld_component.h"
