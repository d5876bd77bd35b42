// EN 1999-1-1 (aluminium, Eurocode 9) part of a national-annex set: ten partial factors and the
// constant C of equation (6.15), with the "#EC9" section of the set file and the print table.
// The record owns nothing; copies take the destination first.
#pragma once

#include <cstdio>

struct NADEC9Record {
    int flags;            // the set's flags word after a load
    int version;          // record version, 5 current; never compared or copied
    double gamma_M0;      // 6.1.3(1) resistance of cross-sections
    double gamma_M1;      // 6.1.3(1) instability
    double gamma_M2;      // 6.1.3(1) rupture in tension
    double gamma_Mp;      // 8.1.1(2) pin connections
    double gamma_Mw;      // welded connections
    double gamma_Ms_ser;  // slip resistance, serviceability
    double gamma_Ms_ult;  // slip resistance, ultimate limit state
    double gamma_Ma;      // adhesive joints
    double gamma_Mp_ser;  // pins, serviceability
    double C_6_15;        // 6.2.1(5), note 2: constant C of equation (6.15)
};

// The three rule switches of the EN 1999-1-1 table: S1 partial factors of 6.1.3, S2 the
// tension-fracture row, S3 joints (8.1.1).  Index 0 is unused.
struct EC9DisplaySwitches {
    int S[4];
};

enum { NAD_EC9_RECORD_VERSION = 5 };

// Neutral defaults (flags 0, version 5); returns the record (null for null).
NADEC9Record* Reset_NAD_EC9(NADEC9Record* record);
// The German annex takes the same values with flags 1; returns the record.
NADEC9Record* Set_NAD_EC9_NA_DE_Defaults(NADEC9Record* record);
void Apply_NAD_Flags_EC9(NADEC9Record* record, int flags);
// Writes the section content (version 5): " 5", " <flags>", then one line of ten values in the
// order γM0 γM2 γMp γMw γMs,ser γMs,ult γMa γMp,ser C γM1.  Returns the last write's count,
// negative on a failed write; 0 and nothing written for a null stream or record.
int Write_NAD_EC9(FILE* stream, const NADEC9Record* record);
// Resets the record and reads a section of version 0 to 5 from the current position.  Returns
// 1 when every value of the section's version was read, 0 when the section ended early or an
// argument is null (unread values keep their defaults).  A version above 5 reads as 5 would and
// returns 2: the caller decides whether to trust it.
int Read_NAD_EC9(FILE* stream, NADEC9Record* record);
// 1 when the nine partial factors and C are in the range of a partial factor
// (Is_NAD_Partial_Factor), else 0 (an unfilled section holds zeros).
int Has_Valid_NAD_EC9_Factors(const NADEC9Record* record);
// 1 when both exist, flags are equal and each of the ten values differs by at most 0.0001.
int Equal_NAD_EC9(const NADEC9Record* a, const NADEC9Record* b);
// Copies flags and the ten values (not version); nothing when either is null.
void Copy_NAD_EC9(NADEC9Record* destination, const NADEC9Record* source);

// Recomputes the switches from the display options and returns them.
const EC9DisplaySwitches* Compute_EC9_Display_Switches(void);
// The EN 1999-1-1 table of the active set's EC9 record; nothing for a null stream.
void Print_NAD_EN1999_1_1(FILE* stream);
