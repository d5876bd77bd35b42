// EN 1993 (Eurocode 3) part of a national-annex set: the partial factors of members and joints,
// bow imperfections, lateral-torsional buckling, shear lag and shear buckling of plated members,
// the fatigue factors and the serviceability factor of crane runways.  The record is a leading
// flags word and two parts with a record version each; the copies take the destination first.
#pragma once

#include <cstdio>

// EN 1993-1-1 part (with the fire factor of EN 1993-1-2).
struct NADEC3GeneralRecord {
    int version;              // record version; the reader stores the version it read
    double gamma_M0;          // 6.1(1) resistance of cross-sections
    double gamma_M1;          // 6.1(1) resistance of members to instability
    double gamma_M2;          // 6.1(1) rupture in tension; bolts, welds, plates in bearing
    double gamma_M0_acc;      // the three factors of the accidental situation
    double gamma_M1_acc;
    double gamma_M2_acc;
    int use_f_for_chi_LT;     // 6.3.2.2(2): factor f applied in the general case (0 or 1)
    double gamma_M_fi;        // EN 1993-1-2 2.3(1)
    double lambda_LT0;        // 6.3.2.3(1), equation (6.57)
    double beta_LT;
    int f_given;              // 6.3.2.3(2): f given by f_value (0 or 1)
    double f_value;
    int kc_from_table;        // 6.3.2.3(2): kc from Table 6.6 (0 or 1)
    double kc_value;
    double e0_elastic[5];     // 5.3.2(3)b): e0/L = 1/value, curves a0, a, b, c, d
    double e0_plastic[5];
};

// EN 1993-1-8, -1-5, -1-9 and -6 part.
struct NADEC3PartsRecord {
    int version;
    double gamma_M3;          // EN 1993-1-8 2.2(2): slip resistance, category C, ULS
    double gamma_M4;          // injection bolts
    double gamma_M5;          // joints of hollow sections in lattice girders
    double gamma_M6_ser;      // pins, SLS
    double gamma_M7;          // preload of high-strength bolts
    double gamma_M3_ser;      // slip resistance, category B, SLS
    int shear_lag_note;       // EN 1993-1-5 3.1(1): note by which shear lag is allowed for (2 or 3)
    double eta;               // EN 1993-1-5 5.1(2)
    double gamma_Mf[4];       // EN 1993-1-9 3(7): index 2 x consequence class + concept (EC3_MF_*)
    double gamma_M_ser;       // EN 1993-6 7.5(1)
    double gamma_Mu;          // anchorages
};

// Slots of gamma_Mf: the assessment concept (damage tolerant, safe life) with low and high
// consequence.
enum {
    EC3_MF_DAMAGE_TOLERANT_LOW = 0,
    EC3_MF_SAFE_LIFE_LOW = 1,
    EC3_MF_DAMAGE_TOLERANT_HIGH = 2,
    EC3_MF_SAFE_LIFE_HIGH = 3,
};

struct NADEC3Record {
    int flags;  // the set's flags word after a load; non-zero for sets after the German annex
    NADEC3GeneralRecord general;
    NADEC3PartsRecord parts;
};

// Neutral defaults: flags 0, both parts reset (versions 5).
void Reset_NAD_EC3(NADEC3Record* record);
void Reset_NAD_EC3_General(NADEC3GeneralRecord* part);
void Reset_NAD_EC3_Parts(NADEC3PartsRecord* part);
// Values of the German national annex: flags 1 and the German values of both parts.
void Set_NAD_EC3_NA_DE_Defaults(NADEC3Record* record);
void Set_NAD_EC3_General_NA_DE(NADEC3GeneralRecord* part);
void Set_NAD_EC3_Parts_NA_DE(NADEC3PartsRecord* part);
// Stores the set's flags word in the record.
void Apply_NAD_Flags_EC3(NADEC3Record* record, int flags);

// Writes the content of the "#EC3" section (both parts, always record version 5; flags is not
// written; a real with six decimals when they hold it exactly, else with every digit it needs).
// 0 on success, 1 on a write error; a null stream or record writes nothing (0).
int Write_NAD_EC3(FILE* stream, const NADEC3Record* record);
int Write_NAD_EC3_General(FILE* stream, const NADEC3GeneralRecord* part);
int Write_NAD_EC3_Parts(FILE* stream, const NADEC3PartsRecord* part);
// Resets the record and reads it from the current position: format 1 the set-file section,
// format 0 the old single-file store and old position blocks.  Returns the format for a null
// argument, 1 when a part failed, else the result of the last keyword search (0 or 1 when read,
// 2 / 0 when a part's key line is missing).  Unread fields keep their defaults.
int Read_NAD_EC3(FILE* stream, NADEC3Record* record, int format);
// The same as format 1, for callers that must know whether the section was sound: 0 only when
// both parts were found and read completely in a version this program knows, 1 when a part is
// missing or damaged, 2 when a part carries a newer record version than this program writes.
int Read_NAD_EC3_Section(FILE* stream, NADEC3Record* record);
// Part readers: defaults first (version 0), then the part; 0 on success (version = the file's),
// 1 on failure: a short part or a switch outside its range (fields read so far keep their
// values, the version stays 0).
int Read_NAD_EC3_General(FILE* stream, NADEC3GeneralRecord* part);
int Read_NAD_EC3_Parts(FILE* stream, NADEC3PartsRecord* part);

// 1 when every partial factor γM of both parts is in its range (Is_NAD_Partial_Factor), else 0
// (a section that was never filled holds zeros, and no check may divide by such a factor).
int Has_Valid_NAD_EC3_Factors(const NADEC3Record* record);
// Tests the switches of both parts (use_f_for_chi_LT, f_given, kc_from_table 0 or 1,
// shear_lag_note 2 or 3) and the partial factors; with repair a field out of range gets its
// default.  The number of fields out of range, 0 for null.
int Check_NAD_EC3_Ranges(NADEC3Record* record, int repair);

// 0 when equal, 1 when different (reals within 0.0001).  A general part with version below 2 or
// a parts record with version 0 or below compares equal to anything; a missing record differs.
int Compare_NAD_EC3(const NADEC3Record* a, const NADEC3Record* b);
int Compare_NAD_EC3_General(const NADEC3GeneralRecord* a, const NADEC3GeneralRecord* b);
int Compare_NAD_EC3_Parts(const NADEC3PartsRecord* a, const NADEC3PartsRecord* b);
// Copies every field but the versions (and, for the record, but flags); destination first.
void Copy_NAD_EC3(NADEC3Record* destination, const NADEC3Record* source);
void Copy_NAD_EC3_General(NADEC3GeneralRecord* destination, const NADEC3GeneralRecord* source);
void Copy_NAD_EC3_Parts(NADEC3PartsRecord* destination, const NADEC3PartsRecord* source);

// Newest record version of both parts (written by this program).
enum { NAD_EC3_RECORD_VERSION = 5 };
