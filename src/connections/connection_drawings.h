// The connection drawings of the print list: fastener views, the drawings of bolted and welded
// connections and of the T-stubs in tension and in compression.
#pragma once

#include "connections/bolted_connection_drawing.h"
#include "connections/fastener_views.h"
#include "connections/tstub_compression_drawing.h"
#include "connections/tstub_tension_drawing.h"
#include "connections/welded_connection_drawing.h"
