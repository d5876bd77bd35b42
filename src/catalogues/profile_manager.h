// Link to the environment's profile manager: starts the manager with a preselected profile and a
// filter of profile types, shows a waiting box while its window is open, and returns the chosen
// profile name from its answer file TEMP/PROFIL (then deleted).
//
// The new manager EXEC/Deredud runs when the profile manager is switched on and available
// (profile_database.h), otherwise the old manager EXEC/PROFILE.  The default and filter texts
// stay set until set again; the answer stays in one static buffer until the next run.
#pragma once

// Sets the preselected profile (null: none); blanks travel as '~'.
void Set_Profile_Manager_Default(const char* text);
// Sets the filter of database type letters (null: none).
void Set_Profile_Manager_Filter(const char* text);
// Mode 0 only starts the old manager without arguments and returns null.  Any other mode runs
// the manager, waits for its window to close and returns the chosen name (trimmed, in a static
// buffer of 101 characters), or null: manager already running (with a message), no EXEC or
// TEMP, the program could not be started, or no answer file.
const char* Run_Profile_Manager(int mode);
// Test support: forgets the default, the filter and the last answer.
void Reset_Profile_Manager(void);
