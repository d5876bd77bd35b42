// Check of a profile record before it is used: the name of a rolled profile, dimensions that
// describe the type, the web-flange throats of a welded section, the straight plate widths
// between fillets (d_w, c_fo, c_fu), the centroid and area of a parametric section from its
// plates, and the material for the largest plate thickness.
#pragma once

#include <cstdio>

#include "section_records/profile_record.h"

// Returns 0 when the profile can be used (also for a null profile, an imported section and
// type 0), 1 after an error, which goes to the print list (stream) and a message box (flag).
// Sets r_u = r_o and r2_u = r2_o; a butt-welded flange gets the throat t_w / 2, a throat
// between 0.01 and 3 mm becomes 3 mm (with a notice), one above the thinner of web and flange
// that thickness.  Fills d_w, c_fo, c_fu and the hot-finished flag; a parametric section also
// gets A, y_s, z_s from its plates without fillets or welds (y_M = z_M = 0).
int Check_Profile_Record(ProfileRecord* profile, FILE* stream, int message_flag, const char* text);
