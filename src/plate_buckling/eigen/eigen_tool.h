// Entry of the energy-method eigenvalue tool: critical load factors of a simply supported
// rectangular plate with stiffener lines under in-plane load cases (and its free-vibration
// form).  The tool keeps one static workspace and is not re-entrant: one caller at a time.
#pragma once

#include <cstdint>

#include "plate_buckling/eigen/eigen_records.h"

// Solves, for every load case and every kind wanted in options->kinds (low eight bits), the
// buckling eigenproblem of the model and writes the load factors into result (reset first).
// Kinds 3 and 4 reuse the solutions of other kinds of the same case where their stresses are
// the same.  Returns 1 when every requested solution succeeded; 0 for a null argument, a
// failed preparation or any failed solution (the result's status tells: -1 memory, else the
// solver's code).  A working set above EigenMemoryLimitBytes is refused with status -1 before
// anything is allocated.  With no load case or fewer than one eigenvalue wanted, K is still
// prepared and 1 returned.
int Solve_Plate_Eigenproblems(const PlateModel* model, const LoadCaseArray* load_cases, const EigenOptions* options,
                              EigenResult* result);
// Free vibration: one zero load case, kind 0 only, the other option fields taken from options
// (its kinds field ignored).  With a mass in the model the values are squared circular
// frequencies (Get_Eigen_Frequency).
int Solve_Plate_Natural_Frequencies(const PlateModel* model, const EigenOptions* options, EigenResult* result);

// Sets the constants pi, pi^2, pi^4, 1/pi, 1/pi^2 of the integral tables.
void Init_Plate_Constants(void);

// The packed stiffness matrix of the last preparation and the packed geometric matrix of the
// last load case and kind solved, with their order in *order (null and 0 before the first
// use).  They stay valid until the next call of the tool.
const double* Get_Eigen_Stiffness_Matrix(int* order);
const double* Get_Eigen_Geometric_Matrix(int* order);
// Gives back the tool's static workspace, matrices and tables; the next call starts anew.
void Release_Eigen_Tool_Workspace(void);
