// Profile parameters in the print list: name or type, dimensions in a compact or a worded form,
// how the profile is made (rolled with radii, welded with fillet or butt welds, hot-finished or
// cold-formed), on request its section values and its material.  No state.
#pragma once

#include <cstdio>

#include "section_records/profile_record.h"

// Writes the profile into the print list (nothing for a null record or stream).  long_form 1 gives
// each dimension with its German label, 0 symbols only.  with_values: the section values follow
// (the profile check runs first, with the plastic moduli, and changes the record as it does).
// material_flags bit 0 prints the material, passing bits 1 and 2 on as its flags.  The type part
// is indented by 0.3 cm.
void Print_Profile_Parameters(ProfileRecord* record, FILE* stream, int long_form, int with_values,
                              int material_flags);
