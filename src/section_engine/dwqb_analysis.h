// Section analysis driver of the thin-walled engine: checks the model, runs the outline
// analysis over the part tree (or the classic analysis along the centre lines) and fills
// DWQBResults; the plate elements for c/t classification close every run.
#pragma once

#include "section_engine/dwqb_model.h"

// Flags and totals of the current analysis run, fixed at its start.
struct DWQBAnalysisFlags {
    unsigned int options;  // copy of DWQBOptions taken at the start of the run
    int own_moments;       // count each line's own t^3 terms (option 0x1 or the start-up flag)
    int outline;           // outline analysis (option 0x1000 or DWQBOutlineMode)
    double A;              // computed area of the lines (centre-line model)
    double y_s, z_s;       // computed centroid of the lines
};

// The flags of the current (or last) run.
DWQBAnalysisFlags* Get_DWQB_Analysis_Flags(void);

// Analyses the model and marks cached generator input invalid; returns Calc_DWQB_Analysis's
// result.
int Calc_DWQB_Model(void);

// Analyses the model.  0 when the analysis ran to its end (DWQBStatus may then hold 5: a
// principal second moment below 0.0001); otherwise the failure code, also left in
// DWQBStatus, with DWQBResults as the caller left them: 1 empty model, 2 zero-length line,
// 3 zero thickness, 4 not connected (classic analysis), 6 unknown node, 7 topology, 8 Euler's
// relation, 9 shear paths, 10 no memory, 11 a table limit.  A non-zero DWQBStatus at the start
// is returned at once.
int Calc_DWQB_Analysis(void);

// How many times Calc_DWQB_Analysis has been called in the run (a caller that keeps analysed
// sections, such as the section generator, can be checked not to analyse again).
int Get_DWQB_Analysis_Count(void);

struct DWQBSectionValues;

// The work copy of the principal-axis record that the last outline analysis adopted its results
// from (the given values of option 0x2 in place); kept until the next outline analysis.
DWQBSectionValues* Get_DWQB_Principal_Axis_Work_Copy(void);

// Section summary record: number of parts, cell count, then 85 values (see
// dwqb_elastic.h for their order).
struct DWQBSectionSummary;

// Clears the summary and fills it from the last outline analysis; 1, or 0 when the result
// buffer, the principal-axis record or the shear-centre record is missing.
int Get_DWQB_Section_Summary(DWQBSectionSummary* summary);
