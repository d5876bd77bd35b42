// Fasteners: the fastener catalogue, the fastener record, admissibility and distance checks,
// tension resistances and preloads, and the print-list description.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "fasteners/fastener_catalogue.h"
#include "fasteners/fastener_check.h"
#include "fasteners/fastener_print.h"
#include "fasteners/fastener_record.h"
#include "fasteners/fastener_tension.h"
