// The connection drawings of the print list: fastener views, the drawings of bolted and welded
// connections.
#pragma once

#include "connections/bolted_connection_drawing.h"
#include "connections/fastener_views.h"
#include "connections/welded_connection_drawing.h"
