// Rolled-profile access: the bridge between a profile record and the profile catalogue (the
// profile manager's database when it is available, else the table DATA/PROFIL).  A lookup
// handle lives on the caller's stack for one set-up: initialised, looked up, copied into one
// record.  The catalogue holds cm-based single-precision values; the record mm-based doubles.
//
// Process-wide state, set once in the run: ProfileAccessInitialised and ProfileManagerReady.
#pragma once

#include "catalogues/catalogues.h"
#include "section_records/profile_record.h"

struct RolledProfileHandle {
    char name[PROFILE_NAME_SIZE];                 // the name found, padded to 39 characters
    const ProfileTableRecord* table_entry;        // catalogue entry (static, valid until the next lookup)
    const ProfileDatabaseRecord* database_entry;  // profile-database entry, or null
};

extern int ProfileAccessInitialised;  // 1 after the first Init_Profile_Manager_Access
extern int ProfileManagerReady;       // 1 when the profile manager was available then

// On the first call of the run: switches the profile manager on, notes whether it is
// available and switches the section engine's outline mode on.  Clears a given handle on every
// call.  Returns ProfileManagerReady.
int Init_Profile_Manager_Access(RolledProfileHandle* handle);
// Looks the trimmed name up in the catalogue and the profile database; the handle's name
// becomes the trimmed name when the catalogue has it, and is padded to 39 characters.
void Lookup_Rolled_Profile(RolledProfileHandle* handle, const char* name);
// Copies the catalogue entry of the handle (looked up by the handle's name first when needed)
// into the record with the conversion to mm: dimensions, radii, name and section values.  A
// name the catalogue does not know leaves the record named "???" with zero dimensions and
// section values.  source, type, weld data and material stay.
void Copy_Rolled_Profile_to_Record(RolledProfileHandle* handle, ProfileRecord* record);
// Rewrites names of the form HEA200 as HE200A in place (HE followed by A, B or M and ending in
// no letter); other names stay exactly as given.
void Normalise_Rolled_Profile_Name(char* name);
// 1 when the shape of the named profile fits the profile type (or the type was 0 and has been
// set from the shape), else 0.
int Match_Profile_Type_to_Name(const char* name, int* type);

// Test support: both flags back to 0.
void Reset_Profile_Access(void);
