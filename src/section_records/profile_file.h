// Text sub-record of a profile (record version 11) inside the position input and export files
// and the load-introduction parameters: writer, reader with the branches of versions 0 to 11,
// and the notices about the profile manager that reading can raise.
//
// State: ManagerNoticeShown and NoManagerNoticeShown, each set once its notice has been shown
// in this run (Reset_Profile_File_Notices for tests).
#pragma once

#include <cstdio>

#include "section_records/profile_record.h"

enum { PROFILE_RECORD_VERSION = 11 };

extern int ManagerNoticeShown;    // "profile manager available" notice shown in this run
extern int NoManagerNoticeShown;  // "profile manager missing" notice shown in this run

// Writes the sub-record: version line, dimensions, the name with '~' for every blank, the
// material, then r2_o / manager flag, overhangs and butt welds, hot_finished with r_u, r2_u.
// 0 on success, 1 for a null argument or a failed write.
int Write_Profile_Record(FILE* stream, const ProfileRecord* record);
// Resets the record and reads a sub-record of version 0 to 11 (newer ones are refused through
// Check_File_Version).  0 on success, 1 on a null argument, a refused version, a short read, a
// source outside 0..2, a type outside 0..17 (0..16 for a parametric or imported profile before
// version 2, whose types 2 and above move up by one), a real that is no finite number or a
// material the material reader refuses; after a failure the record is partly filled.  Section
// values are not stored: the caller derives them again.
int Read_Profile_Record(FILE* stream, ProfileRecord* record);

// Both notice flags back to 0 (tests).
void Reset_Profile_File_Notices(void);
