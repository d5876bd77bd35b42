// Load-case loop of the local checks: every load combination of one table is checked at one point
// of the stiffened girder section with the global stresses of the combination added to the local
// stresses of the transverse load (Check_Local_Stresses).  The loop finds the governing
// combination, stores each combination's utilisation in its result row and prints what the detail
// level asks for: every combination, a table with one combination repeated, or the governing one.
// No state beyond one call.
#pragma once

#include <cstdio>

#include "crane_runway/local_stress_points.h"

// The uses of the loop: the point and the way a row's stresses are formed.
enum {
    LOOP_WEB_ULS = 0,        // web junction, ULS table, U_local_uls
    LOOP_WEB_SLS = 1,        // web junction, SLS table, U_local_sls
    LOOP_FLANGE_SLS = 2,     // top flange, SLS table
    LOOP_BOTTOM_ULS = 3,     // bottom-flange resistance: middle of the bottom flange, no shear
    LOOP_BOTTOM_SLS = 4,     // bottom-flange bending: three point pairs at the flange underside
};

struct LoadCaseLoop {
    PositionRecord* position;
    const ProfileRecord* prof;  // girder with the stiffened section values
    LocalStressRecord* rec;     // load, allowed stresses and local data set; check_mode as wanted
    int use;                    // LOOP_*
    int class_check;            // elastic-elastic class check of every row
    int flipped;                // the girder was turned over: printed My' and forces negated
    double z_old, y_old, z_new, y_new;  // centroid before and after the stiffened section values
    double U_R;                 // rib utilisation (the ULS summary line)
    FILE* stream;
    int level;
    // Results.
    double U_gov;               // governing utilisation (negative wins)
    int gov;                    // 1-based governing row, 0 none
    int error;
};

// Output rule of the local checks: the stream and level as given up to detail level 2, else no
// stream and level 1; output is on at detail level 3 and more or a level of 1 and more.
FILE* Local_Output_Stream(const PositionRecord* position, FILE* stream);
int Local_Output_Level(const PositionRecord* position, int level);
int Local_Output_On(const PositionRecord* position, int level);

// Runs the loop; U_gov, gov and error are written.  Rows that are checked get their result field
// (U_local_uls of a ULS row, U_local_sls of an SLS row); a row whose section stresses cannot be
// computed gets -1.
void Run_Load_Case_Loop(LoadCaseLoop* loop);

// The summary line "Maximale Ausnutzung: max U_index = …" of one part of the local checks, judged
// by the run's tolerance; a check that failed with no resistance (unbounded U) names the
// combination row (1-based) instead of a value, one that could not be carried out (U below 0)
// says so.
void Write_Max_Utilisation_Line(FILE* stream, const char* index, double U, int row);

// Raises the running maximum m by u when m is not yet negative and u is larger or negative.
void Raise_Negative_Wins(double* m, double u);

// The local utilisation of a result row: U_local_uls of a ULS row and U_local_sls of an SLS row
// are kept in the row's first and second reserved slot.  Null when the table has no result rows.
double* Local_Result_Field(PositionRecord* position, int uls, int row);
