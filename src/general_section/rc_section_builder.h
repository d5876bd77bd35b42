// Reinforced-concrete sections for the general section model: a builder from a polygon and a
// list of bars, and the section analysis tasks on one current section (forces of a strain
// state, strain state of forces, limit state, reinforcement design, compression zone), each
// filling one result record with resultants, strain data and up to 256 sample points.
// Forces N, My, Mz in the model's units; angles of the task interface in degrees.
#pragma once

#include "general_section/general_section_equilibrium.h"

enum { MaskTaskSamples = 256, MaskTaskHeaderSize = 22 };

// Field numbers k of a task result; header[k - 1] holds field k.  Fields 8, 14 and 20 stay 0.
enum {
    // Tasks 1 to 4.
    MaskTaskFieldInputN = 1,   // 1 to 3: the input forces about the centroid (tasks 2 to 4)
    MaskTaskFieldInputMy = 2,
    MaskTaskFieldInputMz = 3,
    MaskTaskFieldN = 4,        // 4 to 6: resultants of the state about the centroid
    MaskTaskFieldMy = 5,
    MaskTaskFieldMz = 6,
    MaskTaskFieldLoadFactor = 7,           // tasks 3 and 4
    MaskTaskFieldStateAngle = 9,           // degrees
    MaskTaskFieldAxisAngle = 10,           // neutral axis: angle in degrees and its foot
    MaskTaskFieldAxisY = 11,
    MaskTaskFieldAxisZ = 12,
    MaskTaskFieldOriginStrain = 13,        // strain at the origin
    MaskTaskFieldSteelStrainMin = 15,
    MaskTaskFieldConcreteStrainMin = 16,
    MaskTaskFieldConcreteStrainMax = 17,
    MaskTaskFieldSteelStrainMax = 18,
    MaskTaskFieldReinforcementFactor = 19,  // task 4
    MaskTaskFieldConcreteY = 21,           // centroid of the concrete groups
    MaskTaskFieldConcreteZ = 22,
    // Task 5.
    MaskTaskFieldTensionN = 4,       // 4 to 6: resultant of the tension parts and its point
    MaskTaskFieldTensionY = 5,
    MaskTaskFieldTensionZ = 6,
    MaskTaskFieldCompressionN = 7,   // 7 to 9: the same of the compression parts
    MaskTaskFieldCompressionY = 8,
    MaskTaskFieldCompressionZ = 9,
    MaskTaskFieldLeverArm = 10,
    MaskTaskFieldZoneDepth = 11,     // depth of the compression zone
    MaskTaskFieldEffectiveDepth = 12,
};

// Result of a task: the fields above and the sample points in group order (stress and strain
// of the state).
struct MaskTaskResult {
    double header[MaskTaskHeaderSize];
    double stresses[MaskTaskSamples];
    double strains[MaskTaskSamples];
    int closing;
};

// Positions of MaskTaskInput::v.
enum {
    // Tasks 1 and 5: a strain plane by the strains of two fibres.
    MaskTaskInputAngle = 0,    // degrees
    MaskTaskInputStrain1 = 1,
    MaskTaskInputStrain2 = 2,
    MaskTaskInputFibres = 3,   // 1.0: the lowest and highest concrete fibre, else the lowest
                               // concrete and the highest steel fibre
    // Tasks 2 to 4: forces.
    MaskTaskInputN = 0,
    MaskTaskInputMy = 1,
    MaskTaskInputMz = 2,
    // Task 4.
    MaskTaskInputSafetyFactor = 3,    // below 0.0001: from the steel strain
    MaskTaskInputPercentage = 4,      // reinforcement percentage
    MaskTaskInputMaxPercentage = 5,   // largest reinforcement percentage
    MaskTaskInputCount = 6,
};

struct MaskTaskInput {
    double v[MaskTaskInputCount];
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
