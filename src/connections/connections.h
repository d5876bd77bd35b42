// Connection module: the equivalent T-stubs of EN 1993-1-8 in tension (record, bolt-row
// geometry and effective lengths, tension resistance of the flange) and in compression (base
// plate or T-stub flange on concrete), and their input print; the connection drawings of the
// print list (fastener views, bolted and welded connections, T-stubs).
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "connections/compressed_tstub.h"
#include "connections/connection_drawings.h"
#include "connections/connection_job.h"
#include "connections/connection_job_driver.h"
#include "connections/connection_pages.h"
#include "connections/tstub_geometry.h"
#include "connections/tstub_print.h"
#include "connections/tstub_record.h"
#include "connections/tstub_tension.h"
