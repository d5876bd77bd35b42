// Profile check: the one gate every profile passes before it is used.  It checks the profile
// selection and the cross-section description of the record's type, normalises the dimensions
// (fields the type does not use become 0, flange values fill each other, radii are limited, weld
// throats raised to the minimum), decides the hot-finished flag of rolled hollow sections, derives
// the section values and completes the material for the largest plate thickness.  No state; a
// passed check can be kept by its caller (KeptProfileCheck) to stand for the same check again.
#pragma once

#include <cstdio>

#include "section_records/profile_record.h"

// 0 when the profile is usable, 1 on an error: a rolled name shorter than 3 characters ("Fehler bei
// der Profilauswahl"), a type above 17 or dimensions the type cannot take ("Fehler bei der
// Querschnittsbeschreibung"; a trapezoid whose foot is narrower than its flange has its own text),
// section values that cannot be determined ("Querschnittswerte nicht ermittelbar") or a material
// error.  Error lines go into the stream (null: none), message boxes are shown with message_flag,
// both preceded by text (null: "").  Imported sections and type 0 pass unchanged.  Corrected weld
// throats are noted in the stream but are no error.
int Check_Profile_Record(ProfileRecord* record, FILE* stream, int message_flag, const char* text);

// A passed profile check kept with the record it started from and the record it gave.  Besides
// the record, the check reads two switches of the run: whether the plastic moduli are worked out
// (Get_Plastic_Moduli_Wanted) and whether the active national-annex set has its flags (beta_w of
// S420 and S460); both are kept with it.  The engine's model is built anew by every analysis and
// read only right after it, so a kept check leaves nothing behind that a fresh one would set.
struct KeptProfileCheck {
    int kept;     // 0: nothing kept
    int plastic;  // the plastic-moduli switch of the check
    int annex;    // 1: the national-annex set had its flags
    ProfileRecord input;
    ProfileRecord output;
};

// Nothing kept.
void Reset_Kept_Profile_Check(KeptProfileCheck* kept);
// Check_Profile_Record of *record, standing in for it by the kept check where that gives the
// same record, result and lines: under the kept switches, a record byte for byte the kept input
// (with a stream only when the check corrected no weld throat, whose note it would write again)
// or the kept output (a checked record, which a second check leaves as it is; not where its weld
// throat lies below the minimum, which a second check would raise with a note) takes the kept
// output and 0.  Otherwise the check runs and, when it passed, is kept.  kept null: the check.
int Check_Profile_Record_Kept(KeptProfileCheck* kept, ProfileRecord* record, FILE* stream, int message_flag,
                              const char* text);
