// Load-introduction parameters: the checks switched on, the kind of load and its bearing data,
// the check location, ribs and the results of the load-introduction checks (EN 1993-6 and
// EN 1993-1-5 section 6); their lines in the position input file, their validation and the
// default rib dimensions that drawings, protocol and validation work with.
//
// Lengths in mm.  State: one set of save slots for the rib dimensions the user gave, filled by
// Apply_Default_Rib_Dimensions and emptied by Restore_Rib_Dimensions; nested pairs only count
// (the outermost pair saves and restores).  Reset_Rib_Dimension_Slots for tests.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

enum {
    LOAD_CROSSING_GIRDER = 0,   // "Trägerkreuzung"
    LOAD_WELDED_PLATE = 1,      // "aufgeschweißtes Blech"
    LOAD_SUPPORT = 2,           // "Auflager"
    LOAD_OTHER = 3,             // "Sonstiges"
};

// The check switches and with_ribs are 0 or 1.
struct LoadIntroductionParameters {
    int check_sls;                       // serviceability check of the load introduction
    int check_uls;                       // ultimate check (web crippling / bottom flange)
    int check_patch_loading;             // EN 1993-1-5 section 6 with the interaction
    int load_kind;                       // LOAD_*
    ProfileRecord load_carrier_profile;  // the crossing girder of load kind 0
    double t_p_or_b_eff;                 // kind 1: plate thickness t_p; kind 2: bearing length b_eff
    double a_w;                          // kind 1: throat of the plate's welds
    int check_location;                  // 0 span, 1 intermediate support, 2 girder end
    double end_distance;                 // c from the girder end (location 2)
    int with_ribs;
    double U_sls_max;                    // results, never stored
    double U_uls_max;
    double U_patch;
    double U_ribs;
    double U_interaction;
    double U_local_max;                  // -1: not determinable
    int ribs_full_height;                // set by the validation
    double F_web_uls;                    // result: the ultimate load the web keeps beside the ribs,
                                         // N (-1: the ribs were not checked)
    int ribs_carry_uls;                  // result: 1 where the ribs carried the ultimate load
                                         // (checked, not overloaded)
};

// The fields of the position that the validation and the rib defaults read or change.  The rib
// is the transverse-stiffener profile: its web thickness the rib thickness, its height h the
// rib width b, its top-flange width b_fo the rib length l along the web.
struct LoadIntroductionPositionFields {
    int is_crane_runway;
    int has_transverse_stiffeners;
    int load_application_side;                 // 0 top flange, 1 bottom flange
    const ProfileRecord* girder_profile;
    ProfileRecord* transverse_stiffener_profile;
    double* rib_cutout;                        // corner cut-out c at the flanges
};

// Defaults: all three checks on, crossing girder HE 280 A, in the span, without ribs.
void Init_Load_Introduction_Parameters(LoadIntroductionParameters* parameters);
// The same switches and values with the load carrier's profile left reset (no profile): for a
// reader that reads the carrier from its file or sets the default itself.
void Init_Load_Introduction_Switches(LoadIntroductionParameters* parameters);
// U_local_max 0 before a calculation run.
void Clear_Load_Introduction_Max_Utilisation(LoadIntroductionParameters* parameters);

// Lines in the position input file (no version line of its own).  Write: 0, or 1 when a line
// fails.  Read: resets first; version is the position file's record version (the caller reads
// nothing for versions up to 9); 0, or 1 on a short line, a failing profile, a switch other
// than 0 and 1 (up to version 13 only the ultimate check is read), a load kind or check
// location outside its list, or a length that is no finite value.
int Write_Load_Introduction_Parameters(FILE* stream, const LoadIntroductionParameters* parameters);
int Read_Load_Introduction_Parameters(FILE* stream, LoadIntroductionParameters* parameters, int version);

// Validation: no ribs on crane runways; ribs_full_height by Rib_Reaches_Both_Flanges (the rib
// length stays as entered); supports are not checked in the span (location 0 becomes 1), other
// loads keep their location on either flange.  Returns 0.
int Validate_Load_Introduction_Input(LoadIntroductionParameters* parameters,
                                     const LoadIntroductionPositionFields* position);

// The corner cut-out of a rib not given one: 1.5 x the larger fillet (root radius or weld leg)
// of the girder's web-flange junctions, so that it clears either flange's.
double Default_Rib_Cutout(const ProfileRecord* girder);
// The cut-out of a transverse stiffener (162) or rib (163) at the web-flange junctions as the
// checks take it: one given (above 0.01 mm) narrower by more than 0.001 mm than the larger fillet (root radius r, or
// weld leg a·√2 of a welded girder) is taken as wide as that fillet, since the stiffener cannot
// reach into it; a cut-out not given is returned as it is.  The record keeps what was entered.
double Cleared_Stiffener_Cutout(const ProfileRecord* girder, double given);
// Writes the list's two lines for a given cut-out taken wider so: the entered and the computed
// value and why; nothing when the cut-out is taken as entered.
void Write_Cleared_Stiffener_Cutout_Note(FILE* stream, const ProfileRecord* girder, double given);
// 1 when a rib of the given length l (the transverse-stiffener profile's b_fo) reaches over the
// full clear web height h_w = h - t_fo - t_fu: not given (below 0.01 mm, the default length h_w),
// or longer than h_w less the larger fillet of the web-flange junctions (root radius r, or weld
// leg a·√2; at least 0.01 mm).  Such a rib ends in the fillet (or beyond the web) at the other
// flange: it cannot stand there free, and is a full-height rib.  Else 0: the rib ends in the web.
int Rib_Reaches_Both_Flanges(const ProfileRecord* girder, double given);
// The rib length the checks take: h_w for a given rib that reaches both flanges, else the
// length as given (also one not given).  The record keeps what was entered.
double Rib_Length_As_Checked(const ProfileRecord* girder, double given);
// Writes the list's two lines for a rib length taken as h_w: the entered and the computed value
// and why; nothing when the length is taken as entered.
void Write_Rib_Length_Note(FILE* stream, const ProfileRecord* girder, double given);
// Fill the rib dimensions not given (l: clear web height, b: smaller flange outstand, c: the
// default cut-out) and put the user's values back afterwards; always as a pair.
void Apply_Default_Rib_Dimensions(const LoadIntroductionPositionFields* position);
void Restore_Rib_Dimensions(const LoadIntroductionPositionFields* position);
void Reset_Rib_Dimension_Slots(void);
