// What goes with what on the position's pages: the one table of the choices that the pages offer
// together (rail kind x fastening x pad, the rail's weld kind x throat, the profile types of the
// girder, of a load carrier and of a stiffener), read by the pages to offer their choices and by
// the reader of the input file to refuse a file that holds a combination no page can make.
// A combination outside the table is refused with its German reason, never mapped to another.
//
// Values that a page hides for the record's choices are not looked at: a rail is looked at only
// where the page shows it (a crane runway of 162 or 163 with the wheel on the top flange), a
// stiffener only where its group is switched on and counted.
//
// Crane class x eccentricity is no combination of the pages: every class takes every e_y that its
// field takes; the check applies EN 1993-6 5.7.3's eccentricity (crane_runway) and says so.
//
// State: none (the table is constant).
#pragma once

#include <string>

#include "section_records/section_records.h"
#include "variant_records/position_record.h"

// True when the pages offer the rail kind with the fastening (RAIL_SHEAR_RIGID, RAIL_FLOATING):
// a flat bar only shear-rigid, form F only floating, form A and a special rail both.
bool Rail_Fastening_Offered(int kind, int fastening);
// True when the pages offer the rail kind with the fastening and the connection (0 HV bolts or
// clamps, 1 continuous welds, 2 intermittent opposite, 3 intermittent staggered): welds only for a
// flat bar or a special rail, shear-rigid; HV bolts only for form A or a special rail; a floating
// rail lies in clamps (0); staggered welds only where the page asks for their segments (the
// load-introduction variant, load_introduction != 0).
bool Rail_Connection_Offered(int kind, int fastening, int connection, int load_introduction);

// The profile types that the pages offer: the girder (by variant; plate_buckling != 0 for 160),
// a crossing load carrier, a longitudinal or transverse stiffener.  *count gets the number.
const int* Girder_Profile_Types(int plate_buckling, int* count);
const int* Load_Carrier_Profile_Types(int* count);
const int* Stiffener_Profile_Types(int* count);
// True when the type is among the count types (type 0, no type chosen, is taken by each list:
// the checks make it the list's first form).
bool Profile_Type_Offered(int type, const int* types, int count);

// True when 163's page offers the check location of the patch loading (0 in the span, 1 at an
// intermediate support, 2 at the girder end) with the kind of load (LOAD_SUPPORT ...): a support
// stands over no free span, so the page greys "im Trägerfeld" for it (the validation of a record
// the page builds takes a support in the span to the intermediate support at once); a file is
// refused with it.  The load's kind and location are looked at where the page shows them: a
// girder that is no crane runway, with the patch-loading check switched on.
bool Load_Location_Offered(int load_kind, int location);

// The name of a choice of the intermediate transverse stiffeners' faces that 160's page offers
// ("einseitig" for TRANSVERSE_ONE_FACE, "beidseitig" for TRANSVERSE_BOTH_FACES), as the page's
// buttons, the input protocol and the check's lines name it; null for a value no page offers.
const char* Transverse_Faces_Name(int faces);

// True when the page offers a side for the longitudinal stiffeners of the group (einseitig rechts,
// einseitig links, beidseitig): the web of an I girder, not a single buckling panel.  Elsewhere
// the stiffeners stand on one face as the girder gives it (a box's inside, a panel's one face).
bool Stiffener_Side_Offered(const PositionRecord* record, int group);
// The side the checks and the drawings take for the group: its chosen one where the page offers
// a side, else STIFFENER_RIGHT (one face).  The record keeps what it holds: a side left from an
// earlier I girder has no meaning on a box and is neither computed nor printed there.
int Stiffener_Side_As_Checked(const PositionRecord* record, int group);

// The first combination of the record that no page can make (a rail's welds hold their throat to
// FILLET_WELD_MIN_THROAT, the lower bound of the page's field INPUT_FILLET_THROAT), as its German reason in code page
// 850 ("Kranschiene: Flachstahl schwimmend gelagert ist nicht möglich ...", "Kranschiene:
// Kehlnaht a_w = 2.5 mm ist zu dünn (mindestens 3 mm, EN 1993-1-8 4.5.2(2))"); "" when every
// combination is one the pages offer.  The variant flags of the record say which pages apply.
// This is the table's public entry: the reader refuses a file with it, and a generator of
// positions (the sweep) holds every state it writes to it.
std::string Position_Combination_Fault(const PositionRecord* record);
// The same for the rail alone (kind x fastening x connection, the welds' throat), where the page
// shows it (a crane runway of 162 or 163 with the wheel on the top flange); "" elsewhere.  The
// validation of the position refuses a record with it, so that a state made in the window (a rail
// kind changed under a fastening it does not take) is refused with the same reason as a file.
std::string Rail_Combination_Fault(const PositionRecord* record);
// The same reason for a rail's choices as a page holds them (connection 0..3 as in
// Rail_Connection_Offered, the welds' throat a_w in mm); "" when the page offers them together.
std::string Rail_Choice_Fault(int kind, int fastening, int connection, double weld_throat, int load_introduction);
