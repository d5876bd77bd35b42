// Profile database of the environment's profile manager (DATA/ProfilData.bin) and the lookup of
// a rolled profile by name in the database or in the library's own table (DATA/PROFIL).
//
// The database is a file of 200-byte records sorted by their first name (ascending, without
// regard to case); docs/profile-database.md gives the layout and the name scrambling.  Records
// found are loaded once and kept for the run in LoadedProfileDatabaseRecords.  The profile
// manager is consulted only after Enable_Profile_Manager and when its program exists; its
// availability is tested once and kept.
#pragma once

#include <cstdio>

enum {
    PROFILE_DATABASE_RECORD_SIZE = 200,
    PROFILE_DATABASE_NAME_AREA = 39,
    PROFILE_DATABASE_VALUES = 39,
    PROFILE_TABLE_RECORD_VALUES = 27,
    PROFILE_TABLE_RECORD_NAME = 18,
};

// One loaded database record (heap-allocated, kept for the whole run).
struct ProfileDatabaseRecord {
    char* first_name;   // sort key; null when its length is 0
    char* second_name;  // name shown and handed back by the profile manager; null when empty
    int type_letter;    // 'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O' or 0
    int byte3;          // value 0 to 255 kept with the record
    int flag7;          // bit 7 of byte 4
    int flag6;          // bit 6 of byte 4
    int field_3_5;      // bits 3 to 5 of byte 4
    int field_0_2;      // bits 0 to 2 of byte 4
    float values[PROFILE_DATABASE_VALUES];  // values 12 and 13 times 0.1; 'Z': value 1 = 2 v1 - v2
    ProfileDatabaseRecord* next;
};

// Positions in ProfileDatabaseRecord::values that the library reads.  The profile manager
// defines the block; positions 0 to 8 go to the same positions of a profile table record,
// 10 to 27 to its positions 9 to 26 (PROFILE_VALUE_I_Y to PROFILE_VALUE_R2).
enum ProfileDatabaseValue {
    PROFILE_DATABASE_VALUE_H = 0,
    PROFILE_DATABASE_VALUE_B = 1,    // 'Z': read as 2 v1 - v2, the width over both flanges
    PROFILE_DATABASE_VALUE_T_W = 2,
    PROFILE_DATABASE_VALUE_T_F = 3,
    PROFILE_DATABASE_VALUE_TAN_ALPHA = 8,          // last of the positions copied unshifted
    PROFILE_DATABASE_VALUE_I_Y = 10,               // first of the positions shifted by one
    PROFILE_DATABASE_VALUE_RADIUS_OF_GYRATION_Y = 12,  // stored ten times larger
    PROFILE_DATABASE_VALUE_RADIUS_OF_GYRATION_Z = 13,  // stored ten times larger
    PROFILE_DATABASE_VALUE_Y_M = 18,  // shear centre from the centroid, cm (the girder records)
    PROFILE_DATABASE_VALUE_EXTRA = 29,        // goes to PROFILE_VALUE_EXTRA
    PROFILE_DATABASE_VALUE_EXTRA_BLOCK = 30,  // 30 to 34 go to PROFILE_VALUE_EXTRA_BLOCK ...
};

// Positions of the cm-based values of a rolled profile: ProfileTableRecord::values (0 to 26)
// and the 35-value profile vector of DATA/PROFIL and Get_Rolled_Profile_Values (0 to 34).
// docs/profile-database.md gives the axes and the reference edges.
enum ProfileValue {
    PROFILE_VALUE_H = 0,           // height (round tube: outer diameter)
    PROFILE_VALUE_B = 1,           // width
    PROFILE_VALUE_T_W = 2,         // web thickness (hollow sections, angles: wall thickness)
    PROFILE_VALUE_T_F = 3,         // flange thickness
    PROFILE_VALUE_A = 4,           // area, cm²
    PROFILE_VALUE_MASS = 5,        // kg/m
    PROFILE_VALUE_CENTROID_Z = 6,  // centroid from the edge z = 0
    PROFILE_VALUE_CENTROID_Y = 7,  // centroid from the edge y = 0
    PROFILE_VALUE_TAN_ALPHA = 8,   // tan of the angle of the first principal axis against y
    PROFILE_VALUE_I_Y = 9,         // cm⁴, about the centroidal axes parallel to y and z
    PROFILE_VALUE_I_Z = 10,
    PROFILE_VALUE_RADIUS_OF_GYRATION_Y = 11,  // i_y, i_z, cm
    PROFILE_VALUE_RADIUS_OF_GYRATION_Z = 12,
    PROFILE_VALUE_I_1 = 13,        // about the first principal axis, cm⁴
    PROFILE_VALUE_W_1_MIN = 14,    // elastic moduli for I_1 at the fibres of smallest and
    PROFILE_VALUE_W_1_MAX = 15,    // largest zeta, both positive, cm³
    PROFILE_VALUE_W_PL_1 = 16,     // plastic modulus about the first axis (the girder records)
    PROFILE_VALUE_W_PL_1_COPY = 17,  // the same value (the section generator)
    PROFILE_VALUE_I_2 = 18,        // about the second principal axis, cm⁴
    PROFILE_VALUE_W_2_MIN = 19,    // elastic moduli for I_2 at the fibres of smallest and
    PROFILE_VALUE_W_2_MAX = 20,    // largest eta
    PROFILE_VALUE_W_PL_2 = 21,     // plastic modulus about the second axis
    PROFILE_VALUE_W_PL_2_COPY = 22,
    PROFILE_VALUE_I_T = 23,        // torsion constant, cm⁴
    PROFILE_VALUE_I_W = 24,        // warping constant, cm⁶ (0: not given)
    PROFILE_VALUE_R = 25,          // root radius (hollow sections: inside corner radius)
    PROFILE_VALUE_R2 = 26,         // toe radius (hollow sections: outside corner); -1: none
    // 27 to 34 are 0 in the table.  From the database: 27 its value 29, 29 to 33 its values 30
    // to 34; 28 and 34 stay 0.
    PROFILE_VALUE_EXTRA = 27,
    PROFILE_VALUE_EXTRA_GAP = 28,
    PROFILE_VALUE_EXTRA_BLOCK = 29,
    PROFILE_VALUE_EXTRA_BLOCK_LAST = 33,
    PROFILE_VALUE_EXTRA_END = 34,
};

// The library's common profile record.
struct ProfileTableRecord {
    char type_letter;
    char name[PROFILE_TABLE_RECORD_NAME + 1];
    float values[PROFILE_TABLE_RECORD_VALUES];  // positions PROFILE_VALUE_H to PROFILE_VALUE_R2
};

// The run switch of the profile manager (0 at start); Enable_Profile_Manager of the section
// engine sets it together with the engine's outline mode.
void Set_Profile_Manager_Enabled(int on);
int Get_Profile_Manager_Enabled(void);
// 1 when the manager is enabled and EXEC/Deredud.exe is executable; tested once, then kept.
int Is_Profile_Manager_Available(void);
// 1 when EXEC/Z3-Uvid/Zevuzo.exe is executable; tested once, then kept.
int Is_Section_Modeller_Available(void);

// Reads one 200-byte record from an open stream into record (its previous names are not
// freed); 1 when a whole record was read, else 0.  A record whose names do not fit the name area
// is read with both names null.
int Read_Profile_Database_Record(FILE* stream, ProfileDatabaseRecord* record);
// Writes record as one 200-byte database record with scrambling parameter scramble (0 to 15),
// undoing the reader's adjustment of values 1, 12 and 13.  0 on success, 1 on a write error or
// when the names do not fit the name area.
int Write_Profile_Database_Record(FILE* stream, const ProfileDatabaseRecord* record, int scramble);
// Order of database names: bytes compared as unsigned values with a-z taken as A-Z (<0, 0, >0).
int Compare_Profile_Database_Names(const char* a, const char* b);
// Scrambling of one name byte with a parameter 0 to 15, and its inverse.
unsigned char Scramble_Profile_Name_Byte(unsigned char byte, int parameter);
unsigned char Unscramble_Profile_Name_Byte(unsigned char byte, int parameter);

// Searches DATA/ProfilData.bin for a first name (bisection) or a second name (scan); a new
// record (not yet in the list) or null, also for a damaged record (a value that is no finite
// number).
ProfileDatabaseRecord* Load_Profile_Database_Record(const char* name);
// The record whose first or second name equals name (case ignored): from the list of loaded
// records, else loaded from the file and appended.  Null when the file has none.
ProfileDatabaseRecord* Get_Profile_Database_Record(const char* name);
// Profile values PROFILE_VALUE_H to PROFILE_VALUE_R2 from a database record (its values 0 to 8
// and 10 to 27).
void Copy_Profile_Database_Values(const ProfileDatabaseRecord* record, float* values);
// Fills table record from the database record of name; 1, or 0 when not found.
int Copy_Database_Profile_to_Table_Record(const char* name, ProfileTableRecord* table_record);
// The catalogue entry of a rolled-profile name in one static record (overwritten by the next
// call), or null: from the database when the profile manager is available, else the first
// record of DATA/PROFIL whose name begins with the trimmed, upper-cased name.  In the batch run
// the record last found in the table is kept: the same name again is answered without reading
// the table while the file on the disk is unchanged (device, inode, size, modification time).
ProfileTableRecord* Find_Profile_By_Name(const char* name);
// How many times Find_Profile_By_Name has read DATA/PROFIL since the last reset (for the tests).
int Get_Profile_Table_Reads(void);

// Test support: frees the loaded records, forgets the kept table record and the read count, and
// sets the switches to their start values (profile manager off, availability untested).
void Reset_Profile_Database(void);
