// T-stub record: one equivalent T-stub in tension after EN 1993-1-8, 6.2.4 — the T-stub flange
// (a column flange, an end plate between the beam flanges or the extended part of an end
// plate) with its bolt rows, the second plate (tension stiffener or beam tension flange),
// optional backing plates, the bolt, the design tension per bolt of every row, the link block a
// connection job fills before a run and the results of the tension check; and its text
// sub-record (record version 8, geometry version 7).
//
// The record is a plain value: it owns its plates and its fastener; partialFactors only refers
// to a PartialFactorSet that the job keeps alive for the run.  Lengths in mm, forces in N,
// strengths in N/mm².
#pragma once

#include <cstdio>

#include "fasteners/fasteners.h"
#include "section_records/section_records.h"

enum {
    TSTUB_RECORD_VERSION = 8,
    TSTUB_GEOMETRY_VERSION = 7,
    TSTUB_MAX_ROWS = 20,
};

// flangeKind: what the T-stub flange is.
enum {
    TSTUB_COLUMN_FLANGE = 0,
    TSTUB_END_PLATE = 1,           // end plate between the beam flanges
    TSTUB_END_PLATE_EXTENDED = 2,  // extended part of an end plate, outside the tension flange
};

// Bit of resultFlags: the input or the check failed.
enum { TSTUB_FAULT = 0x1 };

struct TStubRecord {
    // Geometry head (reset by Reset_TStub_Geometry).
    int boltsPerRow;         // 2 or 4
    int rowCount;            // n_b, 1..20; also the number of valid loads
    int rowsIndividually;    // the effective lengths of the row considered individually are used
    int innerRow;            // 0 end row
    int nextToStiffener;     // next to a stiffener (column flange) or the beam tension flange
    int freeTensionEdge;     // row at the free tension edge (end plate)
    int endPlateStiffener;   // the extended end plate has an end-plate stiffener
    double e;                // bolt axis to the flange edge / side edge of the end plate
    double p;                // spacing of the bolt rows
    double m;                // bolt axis to the web (weld toe)
    double m2;               // bolt axis to the next stiffener or the beam flange
    double e1;               // end row to the free end (0: none); e_x of the extended part
    double e1Last;           // e1': the (last) row to a second free end beyond it (0: none)
    double mx;               // m_x of the extended part
    double w;                // bolt spacing of the extended part; <= 0.1 means b_p - 2e
    double bp;               // width b_p of the end plate
    double wOuter;           // four bolts: outer to inner bolt
    double lengthUsed;       // flange length used by the four-bolt rules (set by the input check)
    double aWeld;            // weld throat at the beam tension flange
    int fourBoltMethod;      // 0, 1 or 2
    int givenLengths;        // leff1 and leff2 are given, not computed
    int washerCheck;         // 0 off, 1 errors, 2 notes only
    double leff1;            // l_eff,1 for mode 1 (-1 while not determined)
    double leff2;            // l_eff,2 for mode 2
    // Plates, bolt and further input.
    PlateRecord flange;      // t_f, material, length l_f (width cleared by the check)
    PlateRecord second;      // tension stiffener or beam tension flange: t_st, length b_st
    int backingPlates;
    double tBacking;         // t_bp
    FastenerRecord fastener;
    int flangeKind;          // TSTUB_COLUMN_FLANGE ...
    int modeOneProcedure;    // 0 standard, 1 alternative (with e_w)
    double tCounterpart;     // clamped part; <= 0.1 means a second flange of thickness t_f
    double tWeb;             // t_w of the T-stub web (four bolts)
    int ih2;                 // four bolts, method 1: 1 IH2, 0 IH4 connection
    int weldCheckOff;        // web welds not checked
    int lStub;               // computed as L-stub (reduced T-stub)
    int oneBoltInExtension;  // check for only one bolt in the extension
    double loads[TSTUB_MAX_ROWS];  // F_t,Ed per bolt of each row, row 1 first
    // Link block, filled by Link_TStub_Record before a run.
    int commonMaterial;
    int designForcesGiven;
    int linked;
    const PartialFactorSet* partialFactors;  // not owned
    double tolerance;        // the job's tolerance on U in per cent (print settings); 0 unless linked
    double eMin;             // e_min used by the resistance
    double mUsed;            // m used by the resistance
    int ultimateVariant;     // plastic moments with f_u and γM2, bolt tension with k2 = 1
    int weldMethod;          // 1: web welds with f_vw,d on two welds, else f1w,d and √2
    double reserved;
    // Results of the last tension check.
    int resultFlags;         // TSTUB_FAULT
    double resistance;       // F_T,Rd after all limits
    double governingLength;  // effective length of the governing mode (for the welds)
    double etaF;             // η_F of the flange part (four bolts, method 1)
    double reserved2;
    double utilisation;      // largest U; -1 after an input error
    const char* governingMode;  // the mode or component that gives F_T,Rd, as the end result names
                                // it (a static text); null: none
    int governingFirstRow;      // the rows first..last (1-based) of a group whose own check with
    int governingLastRow;       // their own loads governs; 0: the T-stub as a whole
};

// Geometry head: boltsPerRow 0, rowCount 1, fourBoltMethod 2, washerCheck 1, every other field
// from boltsPerRow to leff2 zero.  Returns the record.
TStubRecord* Reset_TStub_Geometry(TStubRecord* record);
// Geometry head as above, both plates and the fastener reset, every other field up to reserved
// zero except weldMethod 1; the results stay.  A null record is ignored.
void Reset_TStub_Record(TStubRecord* record);
// Resets the destination, then copies every field up to reserved (link block included);
// results are not copied.  Nothing for a null destination.
void Copy_TStub_Record(const TStubRecord* source, TStubRecord* destination);
// The T-stub of a new connection job: end row considered individually, e 50, e1 60, m 30,
// mx 25, flange 20 mm thick and 140 mm long, the default bolt (M20, 10.9).
void Set_TStub_Defaults(TStubRecord* record);

// Fills the link block: the job's common-material and design-force switches, linked 1, the
// job's partial factors (not owned), ultimateVariant 0, weldMethod 1, reserved 0.
void Link_TStub_Record(TStubRecord* record, int commonMaterial, int designForcesGiven,
                       const PartialFactorSet* partialFactors);
// The lengths that the four-bolt rules take from the plates: lengthUsed, the flange length (for
// rows of four bolts by method 1 the second plate's length b_st, with the end plate's width b_p
// = the flange length).  The input check sets them; a calculation sets them before it works out
// the effective lengths, so that no value of an earlier input stays in them.
void Set_TStub_Used_Lengths(TStubRecord* record);
// 1 when lStub is set and the lengths are given or the flange is an extended end plate.
int Is_TStub_L_Stub(const TStubRecord* record);
// e1' where it counts: a group of two-bolt rows of a column flange or an end plate between the
// flanges, or a single end row of a column flange considered individually; lengths not given,
// the (last) row not next to the stiffener or beam flange, e1' above 0.001; else 0 (the row then
// has no free end beyond it, whatever e1Last holds).
double Get_TStub_Second_Free_End(const TStubRecord* record);

// Module-wide prefixes of the input messages: for message boxes (ends in a line feed) and for
// the print list.  Set by Check_TStub_Input; empty at the start and after a reset.
const char* Get_TStub_Box_Prefix();
const char* Get_TStub_Print_Prefix();
void Reset_TStub_Message_Prefixes();

// Normalises the record (bolt kind, widths, four-bolt method, lengthUsed) and checks bolt
// positions, dimensions, plates and bolt; reports into message boxes with message_flag and
// into the print list with a stream.  With prefix_flag the messages carry the T-stub prefix;
// without it a failed check closes with the failure line and returns 1.  Non-zero on an error.
int Check_TStub_Input(TStubRecord* record, FILE* stream, int message_flag, int prefix_flag);
// Normalises the bolt-row switches for the flange kind and checks the four-bolt rules, given
// lengths and (by washerCheck) the distances against the washer diameter d_p.  Non-zero on an
// error.
int Check_TStub_Bolt_Positions(TStubRecord* record, int flange_kind, double d_p, FILE* stream,
                               int message_flag);

// Text sub-record.  Write: 1 for a null argument or a failed write.  Read: versions up to 8
// (geometry up to 7; a file before geometry 7 has no second free end), older converted, newer
// refused; 1 on any failure, the record then holding what was read so far.  A rowCount outside
// 1..20 or a number that is not finite is a read error.
int Write_TStub_Record(FILE* stream, const TStubRecord* record);
int Read_TStub_Record(FILE* stream, TStubRecord* record);
