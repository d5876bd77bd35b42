// Bolt-row geometry of the T-stub in tension: the factor α of EN 1993-1-8 Figure 6.11, the
// effective lengths l_eff,cp (circular patterns) and l_eff,nc (non-circular patterns) of single
// bolt rows and groups after Tables 6.4, 6.5 and 6.6, extended to the extended part of an end
// plate with or without an end-plate stiffener and to rows of four bolts, and the distances m
// and e_min.  Every function prints its formulas into the print list at a protocol level (null
// stream or level 0: nothing).  Lengths in mm.  No state.
#pragma once

#include <cstdio>

#include "connections/tstub_record.h"

// Working record of one bolt row.
struct BoltRowGeometry {
    int single;             // 1 row considered individually, 0 as part of a group
    int nextToStiffener;    // next to a stiffener or the beam tension flange
    int innerRow;           // 0 end row
    int endPlateStiffener;  // extended part with end-plate stiffener
    int freeTensionEdge;    // row at the free tension edge
    int secondFreeEnd;      // end row at a group's second free end: e1 holds the record's e1'
    double m, e, e1, m2, p;
    double mx;              // m_x of the extended part
    double bp;              // width of the end plate
    double w;               // bolt spacing of the extended part (<= 0.1: b_p - 2e)
    double wOuter;          // four bolts: w2, outer to inner bolt (w3 = e)
    double bst;             // four bolts: flange length used
    double aWeld;           // four bolts: weld a_st at the beam tension flange
    double alpha;           // results: α of the row
    double ncI, cpI;        // inner row
    double ncSi, cpSi;      // inner row next to a stiffener or flange
    double ncA, cpA;        // end row
    double ncSa, cpSa;      // end row next to a stiffener or flange (extended part)
};

// α of Figure 6.11 for λ1 = m/(m+e), λ2 = m2/(m+e), between 4.45 and 8 where the curves
// reach; -1 when m or e is below 0.001 or no curve fits.
double Calc_TStub_Alpha(FILE* stream, int level, double m, double e, double m2);
// Tables 6.4 and 6.5: fills the results of the row (all eight cleared first; α below 0.001 for
// a row next to a stiffener leaves them 0).
void Calc_Column_Flange_Effective_Lengths(BoltRowGeometry* row, FILE* stream, int level);
// Table 6.6 and the extended part of the end plate (a single end row next to the flange).
void Calc_End_Plate_Effective_Lengths(BoltRowGeometry* row, FILE* stream, int level);
// Rows of four bolts after the method (0, 1 or 2); cases a method does not cover stay 0.
void Calc_Four_Bolt_Row_Effective_Lengths(BoltRowGeometry* row, int method, FILE* stream, int level);
// Distance m: m_x for the extended part; a given m of at least 0.001; else
// 0.5 (b_f - t_w) - w_s - e, 0 when not positive.
double Calc_TStub_Web_Distance(int flange_kind, double b_f, double t_w, double w_s, double e, double m_x, double m,
                               FILE* stream, int level);
// Distance e_min: e1 for the extended part; else e, reduced by (b_1 - b_2)/2 when
// 0.001 <= b_2 < b_1.
double Calc_TStub_Edge_Distance(int flange_kind, double b_1, double b_2, double e, double e1, FILE* stream, int level);
// leff1 = min(l_eff,nc, l_eff,cp) (l_eff,cp alone with circular_only) and leff2 = l_eff,nc of
// the record's row or group; nothing with given lengths; both -1 after a bolt-position error.
void Calc_TStub_Effective_Lengths(TStubRecord* record, int flange_kind, double d_p, FILE* stream, int level,
                                  int circular_only);
// Effective lengths of the rows first..last (1-based, 1 <= first <= last <= rowCount) of a
// record with two bolts per row: row 1 is the end row (free end e1 when e1 > 0.1), row rowCount
// lies next to the stiffener or beam flange when nextToStiffener is set, or else at the second
// free end e1' where Get_TStub_Second_Free_End gives one.  A single row takes its lengths as a
// row alone; a run of rows takes those of a group (EN 1993-1-8 Tables 6.4 and 6.6), its first
// and last rows as end rows, without a free end beyond them unless it is row 1 with e1 or row
// rowCount with e1', the last one as the row next to the stiffener when it is row rowCount.
// Writes Σl_eff,1 = min(Σl_eff,nc, Σl_eff,cp) and Σl_eff,2 = Σl_eff,nc; 0 when a length is
// missing (α not determinable).  Prints the row formulas at level 2 and more.
void Calc_TStub_Row_Run_Lengths(const TStubRecord* record, int flange_kind, int first, int last, double* leff1,
                                double* leff2, FILE* stream, int level);
