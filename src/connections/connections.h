// Connection module: the connection drawings of the print list (fastener views, bolted and
// welded connections).
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "connections/connection_drawings.h"
