// EN 1990 (basis of structural design) part of a national-annex set: partial factors on actions
// and combination factors psi for buildings (annex A1) and bridges (annex A2: road bridges,
// footbridges, railway bridges).
//
// Index s of the factor tables is the design situation: 0 persistent and transient,
// 1 accidental, 2 seismic, 3 serviceability and fatigue; the last index holds gamma_F,sup and
// gamma_F,inf.  The psi tables hold psi0, psi1, psi2 (buildings also psi2 of the seismic
// situation) per action.
#pragma once

#include <cstdio>

enum {
    EC0_SITUATIONS = 4,
    EC0_BUILDING_KINDS = 7,
    EC0_BUILDING_ACTIONS = 12,
    EC0_BRIDGE_KINDS = 15,
    EC0_ROAD_ACTIONS = 14,
    EC0_FOOTBRIDGE_ACTIONS = 7,
    EC0_RAILWAY_ACTIONS = 31,
    EC0_VALUE_COUNT = 383,   // every double of the record
    EC0_RECORD_VERSION = 5,  // version of the section written
};

// The slots of the tables, in the order of the section and the print tables.
// Design situations (first index of the factor tables).
enum { EC0_PERSISTENT = 0, EC0_ACCIDENTAL = 1, EC0_SEISMIC = 2, EC0_SERVICEABILITY = 3 };
// The pair of a factor table: gamma_F,sup and gamma_F,inf.
enum { EC0_SUP = 0, EC0_INF = 1 };
// Columns of the psi tables; psi2 of the seismic situation only for buildings.
enum { EC0_PSI0 = 0, EC0_PSI1 = 1, EC0_PSI2 = 2, EC0_PSI2_SEISMIC = 3 };
// Kinds of action of buildings (rows of building_factors).
enum {
    EC0_BUILDING_PERMANENT = 0,
    EC0_BUILDING_VARIABLE = 1,
    EC0_BUILDING_FLUID_PRESSURE = 2,  // fluid pressure and machinery
    EC0_BUILDING_RESTRAINT = 3,
    EC0_BUILDING_PRESTRESS = 4,
    EC0_BUILDING_ACCIDENTAL = 5,
    EC0_BUILDING_SEISMIC = 6,
};
// Actions of the combination factors of buildings (rows of building_psi).
enum {
    EC0_CATEGORY_A_B = 0,  // domestic, residential and office areas
    EC0_CATEGORY_C_D = 1,  // congregation and shopping areas
    EC0_CATEGORY_E = 2,    // storage areas
    EC0_CATEGORY_F = 3,    // traffic, vehicles up to 30 kN
    EC0_CATEGORY_G = 4,    // traffic, vehicles up to 160 kN
    EC0_CATEGORY_H = 5,    // roofs
    EC0_SNOW_UP_TO_1000_M = 6,
    EC0_SNOW_ABOVE_1000_M = 7,
    EC0_WIND = 8,
    EC0_TEMPERATURE = 9,
    EC0_SETTLEMENTS = 10,
    EC0_OTHER_ACTIONS = 11,
};
// Kinds of action of bridges (rows of bridge_factors).
enum {
    EC0_BRIDGE_PERMANENT = 0,
    EC0_BRIDGE_PRESTRESS_LINEAR = 1,
    EC0_BRIDGE_PRESTRESS_NONLINEAR = 2,
    EC0_BRIDGE_PRESTRESS_LOCAL = 3,
    EC0_BRIDGE_SETTLEMENT_LINEAR = 4,
    EC0_BRIDGE_SETTLEMENT_NONLINEAR = 5,
    EC0_BRIDGE_ROAD_TRAFFIC = 6,
    EC0_BRIDGE_PEDESTRIAN_TRAFFIC = 7,
    EC0_BRIDGE_RAIL_TRAFFIC = 8,      // load groups 11 to 31
    EC0_BRIDGE_RAIL_TRAFFIC_SW2 = 9,  // load groups 16, 17 and SW/2
    EC0_BRIDGE_VARIABLE = 10,
    EC0_BRIDGE_EXECUTION = 11,
    EC0_BRIDGE_TEMPERATURE = 12,
    EC0_BRIDGE_ACCIDENTAL = 13,
    EC0_BRIDGE_SEISMIC = 14,
};
// Rows of road_bridge_psi and railway_bridge_psi that are addressed one by one.
enum {
    EC0_ROAD_GR1A_TANDEM = 0,         // gr1a, tandem system
    EC0_RAIL_LM71 = 0,                // psi1 holds the marker of the factor a
    EC0_RAIL_SW0 = 1,                 // likewise
    EC0_RAIL_EARTH_PRESSURE = 8,      // horizontal earth pressure from traffic; likewise
    EC0_RAIL_MAINTENANCE = 25,        // general loads from maintenance of service walkways
    EC0_RAIL_WIND = 26,               // first of the five rows of wind, temperature, snow, construction
    EC0_RAIL_WIND_WITH_TRAFFIC = 27,  // F_W**
    EC0_RAIL_CONSTRUCTION = 30,       // Q_c
};
// Factor a of railway bridges (railway_a) by the number of tracks loaded.
enum { EC0_ONE_TRACK = 0, EC0_TWO_TRACKS = 1, EC0_THREE_OR_MORE_TRACKS = 2 };

struct NADEC0Record {
    int version;  // version of the last section read; 0 after a reset
    double building_factors[EC0_SITUATIONS][EC0_BUILDING_KINDS][2];
    double building_psi[EC0_BUILDING_ACTIONS][4];
    double bridge_factors[EC0_SITUATIONS][EC0_BRIDGE_KINDS][2];
    double road_bridge_psi[EC0_ROAD_ACTIONS][3];
    double footbridge_psi[EC0_FOOTBRIDGE_ACTIONS][3];
    // psi1 of rows 0, 1 and 8 holds a marker (-0.10, -0.10, -0.20) standing for the factor a.
    double railway_bridge_psi[EC0_RAILWAY_ACTIONS][3];
    double railway_a[3];  // factor a with one, two, three or more tracks loaded
};

// Version 0 and every value its default.
void Reset_NAD_EC0(NADEC0Record* record);
// Writes the section content (every value with two decimals, the version line after the building
// combination factors, the seismic psi2 column last without line end); result of the last write.
int Write_NAD_EC0(FILE* stream, const NADEC0Record* record);
// Reads one section over the record without resetting it (unread values keep what they held):
// format 1 from the current position of a set file, format 0 the block of the old single-file
// store behind its " Lastfaktoren" line (a number behind the keyword is the block version; 0
// means only the persistent building factors).  Older layouts (versions 2 to 4) are brought up to
// date: version 3 and below get the road-traffic pair as footbridge pair.  Returns 0 when every
// value that the section's version carries was read, 1 when a scan failed (reading goes on) or
// the old block is missing, 2 for a section of a newer version than 5.
int Read_NAD_EC0(FILE* stream, NADEC0Record* record, int format);
// 1 when any of the 383 values differs by more than 0.0001, else 0; the version is ignored.
int Compare_NAD_EC0(const NADEC0Record* a, const NADEC0Record* b);
// Copies the 383 values (destination first), not the version; nothing when either is null.
void Copy_NAD_EC0(NADEC0Record* destination, const NADEC0Record* source);
