// The plate-buckling check of the stiffened girder web for one load combination (or one column
// of given stresses): builds the working record from the position, runs the effective-area or
// the reduced-stress method and folds the results into the combination's result row and the
// governing values of the plate-buckling parameters.  No state of its own.
#pragma once

#include <cstdio>

#include "plate_buckling/calc_record.h"
#include "variant_records/variant_records.h"

// Checks the combination `row` (forces N, V_z, M_y, V_y, M_z, M_x in N and N·mm; null: none) of
// `position` into `result`; `index` is the given-stress column 0..3 in that mode (else unused).
// level, sketches and additional go to the method's protocol (null stream: compute only).
// Changes result and position->plate_buckling.max_utilisation / result_flags only.  Returns 0
// when the check was carried out (fulfilled or not: U > 1 and failed prerequisites stand in the
// result row, judged by the end result with the tolerance), 1 when it cannot be determined or a
// stiffener profile is faulty.  Without a result row: 0, nothing changed.
int Check_Plate_Buckling_Load_Case(PositionRecord* position, const LoadRow* row, CheckResultRow* result,
                                   unsigned index, FILE* stream, int level, int sketches, int additional);
// The working record of the combination: reset, then filled from the position (girder, stiffener
// groups with at most 200 positions each, transverse stiffener, partial factors, loads, options of
// the chosen method) with the forces N' = -N, M_y' = -M_y, V' = |V| (M_z, V_y, M_x only for
// biaxial loading with the reduced-stress method) or, in the given-stress mode, column index.
// 1 when filled, 0 when nothing acts (no row outside the given-stress mode, forces and
// transverse load within 0.001), -1 when a stiffener profile is faulty.
int Fill_Plate_Buckling_Calc_Record(const PositionRecord* position, const LoadRow* row, unsigned index,
                                    PlateBucklingCalcRecord* calc);
// The prerequisites that failed in the combination being checked, each named with its values as
// the print list gives them ("Drillknicken der Längssteifen: I_T,st/I_p,st = ... < ..."): the
// checks note them in printf style (code page 850), in the order they fail; a note of a check
// already noted (the same text up to its first ": ", e.g. a check repeated in a later iteration
// step) is ignored until the reset.  Check_Plate_Buckling_Load_Case clears them when it starts,
// so after the call they belong to that combination.
void Note_Failed_Prerequisite(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The first note, "" when none failed; the count of notes and the note i (0-based; "" beyond).
const char* Get_Failed_Prerequisite(void);
int Get_Failed_Prerequisite_Count(void);
const char* Get_Failed_Prerequisite_At(int i);
void Reset_Failed_Prerequisite(void);
// Update rule of a governing utilisation: g takes u when u is larger or u is below -0.001 (not
// determinable); a g below -0.001 stays.
void Update_Governing_Utilisation(double* g, double u);
