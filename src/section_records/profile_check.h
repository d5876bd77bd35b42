// Profile check: the one gate every profile passes before it is used.  It checks the profile
// selection and the cross-section description of the record's type, normalises the dimensions
// (fields the type does not use become 0, flange values fill each other, radii are limited, weld
// throats raised to the minimum), decides the hot-finished flag of rolled hollow sections, derives
// the section values and completes the material for the largest plate thickness.  No state.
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
