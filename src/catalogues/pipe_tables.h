// Pipe size table (outer diameters with their wall-thickness ranges) with the mapping between a
// pair of list positions and the round-tube name in DATA/PROFIL, and the profile family lists
// (the rolled-profile names of 13 families).  Both catalogues are fixed for the run.
#pragma once

enum {
    PIPE_THICKNESS_COUNT = 38,
    PIPE_DIAMETER_COUNT = 55,
    PIPE_TUBE_BLOCK_LIMIT = 1237,  // round tubes at most in the table's block of "R" names
    PROFILE_FAMILY_COUNT = 13,
};

struct PipeSizeRow {
    char diameter[8];  // outer diameter in mm, right-aligned in six characters ("  10.2", "1016.0")
    int first;         // first and last index into the thickness table
    int last;
};

// Thickness text of an index 0 to 37 (" 1.0" ... "65.0"); null outside.
const char* Get_Pipe_Thickness_Text(int thickness_index);
// Row of a diameter index 0 to 54; null outside.
const PipeSizeRow* Get_Pipe_Size_Row(int diameter_index);

// Writes the table name of the round tube (diameter index, thickness index) into name (room for
// at least 16 characters): the name field as stored, 15 characters with its blanks; " ??? " when
// the indexes do not name a tube of the table or the table holds no such tube.
void Get_Pipe_Profile_Name(int diameter_index, int thickness_index, char* name);
// 1 when name (R<diameter>X<thickness>) is a tube of the tables: writes its diameter index,
// position in the row's thickness range and thickness index.  0 otherwise, with all three -1
// except a found diameter index when only the thickness is missing.
int Parse_Pipe_Profile_Name(const char* name, int* diameter_index, int* position, int* thickness_index);
// Brings the diameter index into 0 to 54 and the thickness index into the row's range; writes
// and returns the position within the range.
int Clamp_Pipe_Size_Indexes(int* diameter_index, int* thickness_index, int* position);
// Adds the 55 diameter texts / the thickness texts of one row to a choice list (owner, list id).
void Fill_Pipe_Diameter_List(void* owner, int list_id);
void Fill_Pipe_Thickness_List(int diameter_index, void* owner, int list_id);

// Number of names of a profile family 1 to 13 (0 for family 0 and unknown families).
int Get_Profile_Family_Count(int family);
// Name at a position of a family list; null outside the list.
const char* Get_Profile_Family_Name(int family, int position);
