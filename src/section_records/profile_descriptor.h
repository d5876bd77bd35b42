// The profile as a section of the cross-section library: the descriptor of a ProfileRecord with
// its material registered as a library steel grade, and the stresses of a set of internal forces
// at the stress points of the library's thin-walled model of the profile.
//
// State: ProfileSectionDescriptor, the one descriptor that every call describes the profile in
// (initialised at the first call, then the generator's cache is invalidated instead), and the two
// user-grade numbers of material_grade_ids.h.  A descriptor is valid until the next call.
#pragma once

#include "section_engine/section_engine.h"
#include "section_records/profile_record.h"

// The descriptor of the profile, its section values computed at mid-length; null when the profile
// cannot be described (type 0 or above 17, a rolled name the library does not know) or its
// calculation fails.  Mode selects the model of a flat bar: 0 and 1 the solid bar, 2 a hollow
// rectangle whose two webs fill its width, 3 one whose two flanges fill its height.  A material
// with its own strengths (or the grade one past the list) is stored first as the user grade of
// its kind.  Imported profiles use the descriptor as it stands (it holds the imported section).
SectionDescriptor* Make_Profile_Section_Descriptor(const ProfileRecord* profile, int mode);

// Normal and shear stresses (N/mm²) of the forces N, V (kN), M_y, M_z, M_t, M_t,w (kNm) and the
// bimoment M_w (kNm²) at the stress points of the profile's library model: the largest and
// smallest normal stress, the largest shear stress and the angle of the model's principal axes
// (the value the force transformation reads).  Every output may be null and is set to 0 first.
// 0 on success and when all eight forces are below 0.001 (the descriptor is then not touched);
// 1 when the profile cannot be described.
int Calc_Profile_Model_Stresses(const ProfileRecord* profile, double N, double M_y, double M_z, double V_y,
                                double V_z, double M_t, double M_tw, double M_w, double* sigma_max,
                                double* sigma_min, double* tau_max, double* fourth);

// Test support: the descriptor counts as never initialised again.
void Reset_Profile_Section_Descriptor(void);
