// Reinforced-concrete sections for the general section model: a builder from a polygon and a
// list of bars, and the section analysis tasks on one current section (forces of a strain
// state, strain state of forces, limit state, reinforcement design, compression zone), each
// filling one result record with resultants, strain data and up to 256 sample points.
// Forces N, My, Mz in the model's units; angles of the task interface in degrees.
#pragma once

#include "general_section/general_section_equilibrium.h"

enum { MaskTaskSamples = 256, MaskTaskHeaderSize = 22 };

// Result of a task.  header[k - 1] holds field k:
//   tasks 1 to 4: 1-3 the input forces about the centroid (tasks 2 to 4); 4-6 N, My, Mz of the
//   state about the centroid; 7 load factor (tasks 3, 4); 9 angle of the state in degrees;
//   10 angle of the neutral axis in degrees; 11, 12 foot of the neutral axis; 13 strain at
//   the origin; 15-18 smallest steel, smallest and largest concrete, largest steel strain;
//   19 reinforcement factor (task 4); 21, 22 centroid of the concrete groups.
//   task 5: 4-6 resultant of the tension parts and its point; 7-9 the same of the compression
//   parts; 10 lever arm; 11 depth of the compression zone; 12 effective depth.
// Sample points in group order: stress and strain of the state.
struct MaskTaskResult {
    double header[MaskTaskHeaderSize];
    double stresses[MaskTaskSamples];
    double strains[MaskTaskSamples];
    int closing;
};

// Task input: tasks 1 and 5 (angle in degrees, two fibre strains, selector: 1.0 the lowest and
// highest concrete fibre, else the lowest concrete and highest steel fibre); tasks 2 and 3
// (N, My, Mz); task 4 (N, My, Mz, safety factor (below 0.0001: from the steel strain),
// reinforcement percentage, largest reinforcement percentage).
struct MaskTaskInput {
    double v[6];
};

// Section of a polygon (n corners, counter-clockwise) of concrete and m bars of steel; null law
// names mean "B25" and "BSt 500 SA".  Corners become nodes 1..n, edges 1..n (the last closes
// the polygon), area group 1; bar j becomes node j + 1 and point group j + 2.  The laws are
// copies of the built-in laws.  Null on a missing array, an unknown law or short memory.
MaskSection* Build_Mask_Polygon_Section(int external_number, int n, const double* corner_y,
                                        const double* corner_z, int m, const double* bar_y,
                                        const double* bar_z, const double* bar_area,
                                        const char* concrete_law, const char* steel_law);

// Makes the section current (borrowed, never freed here); the task inputs are taken about
// the centroid of the concrete for mode 1, about the origin otherwise.  0 for a null section.
int Set_Mask_Task_Section(int unused1, int unused2, int unused3, MaskSection* section, int mode,
                          int replace);
// Drops the current section; 1 when one was set.
int Reset_Mask_Task_Section(void);
// Back to the start: no section, inputs about the centroid.
void Reset_Mask_Task_State(void);
// Runs task 1 to 5 on the current section; always 1 (a failed or unknown task leaves the
// result all zero).
int Run_Mask_Section_Task(int task, const MaskTaskInput* input, MaskTaskResult* result);
// Equilibrium state of forces (about the origin) with tolerance 1e-6 and 100 iterations.
int Solve_Mask_Task_Equilibrium(MaskSection* section, const MaskSectionForces* forces,
                                MaskStrainState* state);
// The first half of task 4 alone: forces about the origin, the concrete area and its centroid
// {A_c, y, z} given, no design fallback.  1 when the result was filled.
int Design_Mask_Reinforcement_By_Factor(MaskSection* section, const MaskSectionForces* forces,
                                        const MaskTaskInput* parameters,
                                        const double* geometry, MaskTaskResult* result);
