// Switches that tie the section engine to the environment's programs whose sections it analyses.
#pragma once

// Switches the profile manager on for the run (the catalogue's switch) and the thin-walled
// model's outline mode (DWQBOutlineMode) with it, so that every analysis computes the outlines
// that profiles from the manager need.
void Enable_Profile_Manager(void);
