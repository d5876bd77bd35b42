// Profiles set up as a whole: the default profiles of the position and of the load-introduction
// parameters, a flat bar from a plate, the replacement of a record by the rolled profile of a
// given name and the net area of an angle with holes.  Every set-up ends with the profile check,
// so the record leaves with normalised dimensions, section values and a completed material.
#pragma once

#include "section_records/plate_record.h"
#include "section_records/profile_record.h"

// Each resets the record, sets it up and returns the result of Check_Profile_Record (no print
// list, no message box): the rolled profiles "HE280A" (type H), "IPE200" (I), the angles
// L 150 × 100 × 10, L 120 × 10, L 100 × 10 (names with blanks when the profile manager serves as
// the catalogue), "½ IPE200" (half I), the tube "R 88.9 x 5.0(w)", each with the default material
// (S235); the parametric flat bar 100 × 10; and the flat bar of a plate (h its width, t_w its
// thickness, its material).
int Set_Profile_Default_HE280A(ProfileRecord* record);
int Set_Profile_Default_IPE200(ProfileRecord* record);
int Set_Profile_Default_L150x100x10(ProfileRecord* record);
int Set_Profile_Default_L120x10(ProfileRecord* record);
int Set_Profile_Default_L100x10(ProfileRecord* record);
int Set_Profile_Default_Flat_Bar(ProfileRecord* record);
int Set_Profile_Default_Half_IPE200(ProfileRecord* record);
int Set_Profile_Default_Tube(ProfileRecord* record);
int Set_Profile_from_Plate(const PlateRecord* plate, ProfileRecord* record);
// Replaces the record by the rolled profile of the name, keeping its material: the type comes
// from the shape of the name.  1 for a null record or a name whose shape fits no type (the
// record then stays rolled, type 0, with the reset material, unchecked), else 0 whatever the
// check reports.
int Set_Rolled_Profile_by_Name(ProfileRecord* record, const char* name);
// Net area of the record less n holes of length_1 × length_2.  For an angle whose connected leg
// (connected_leg_2 set: b_fo, t_fo; clear: h, t_w) is shorter than the other by more than 0.1 mm,
// the area of the equal-leg angle of the connected leg; 0 for a null record.
double Calc_Angle_Net_Area(const ProfileRecord* record, int connected_leg_2, int holes, double length_1,
                           double length_2);
