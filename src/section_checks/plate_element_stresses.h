// Stresses of a plate or shell element from its membrane forces, transverse shear forces and
// plate moments per unit width: direct and principal stresses at both faces, the largest shear,
// the largest von Mises equivalent stress through the thickness with a parabolic transverse shear,
// and their check against the design strengths of the element's steel grade.
//
// Forces in kN/m and kNm/m, thickness in cm, stresses in N/mm².  Face 1 is the face where the
// bending stress is subtracted (ζ = −1), face 2 where it is added (ζ = +1).
#pragma once

#include <cstdint>

// n_x, n_y, n_xy, q_x, q_y, m_x, m_y, m_xy.
struct PlateForces {
    double n_x, n_y, n_xy, q_x, q_y, m_x, m_y, m_xy;
};

// Positions of a PlateStressRecord.
enum {
    PLATE_FACE1_SX, PLATE_FACE1_SY, PLATE_FACE1_TXY, PLATE_FACE1_S1, PLATE_FACE1_S2, PLATE_FACE1_R, PLATE_FACE1_DIR,
    PLATE_FACE2_SX, PLATE_FACE2_SY, PLATE_FACE2_TXY, PLATE_FACE2_S1, PLATE_FACE2_S2, PLATE_FACE2_R, PLATE_FACE2_DIR,
    PLATE_TAU_XZ, PLATE_TAU_YZ,
    PLATE_S_MAX,        // largest principal stress of both faces
    PLATE_S_MIN,        // smallest principal stress
    PLATE_TAU_MAX,      // largest shear stress
    PLATE_SV_MAX,       // largest equivalent stress through the thickness
    PLATE_S_ABS_MAX,    // largest absolute principal stress
    PLATE_S_MAX_FACE,   // +1 face 2, -1 face 1
    PLATE_S_MIN_FACE,
    PLATE_TAU_SOURCE,   // 0 transverse shear, +1 face 2, -1 face 1
    PLATE_SV_ZETA,      // position ζ of the equivalent stress
    PLATE_S_ABS_FACE,
    PLATE_STRESS_VALUES
};

struct PlateStressRecord {
    double v[PLATE_STRESS_VALUES];
};

// f_y/γ (compression), f_y/γ (tension), f_y/(γ√3) (shear), f_y/γ (equivalent stress).
struct DesignStrengths {
    double compression, tension, shear, equivalent;
};

// Compression, tension, shear and equivalent-stress ratios, the largest ratio, the larger of the
// compression and tension ratios, and the position (face or ζ) of the largest.
struct PlateStressRatios {
    double compression, tension, shear, equivalent, largest, direct, position;
};

struct PlateElementRecord {
    double t;            // cm
    uint32_t check_flags;  // 0x4 or 0x100 compression, 0x4 or 0x200 tension, 0x8 shear, 0x10 equivalent
    int32_t grade_id;
    double gamma_M;
};

// The stresses of the forces in a plate of thickness t (cm; 0 gives all stresses 0).  Returns 1.
int Calc_Plate_Stresses(const PlateForces* forces, PlateStressRecord* stresses, double t);
// The same with the record's thickness; 0 when a reference is null.
int Calc_Plate_Stresses_Of_Record(const PlateElementRecord* record, const PlateForces* forces,
                                  PlateStressRecord* stresses);
// The ratios of the stresses to the strengths for the checks of the flags; 1, or 0 when a
// reference is null.
int Check_Plate_Stresses(const uint32_t* check_flags, const DesignStrengths* strengths,
                         const PlateStressRecord* stresses, PlateStressRatios* ratios);
// Stresses with the record's thickness, strengths of its grade for 10 t mm and γ_M, and the
// ratios.  1 when the grade is known (both determined), else 0; 0 for a null reference.
int Check_Plate_Element(const PlateElementRecord* record, const PlateForces* forces, PlateStressRecord* stresses,
                        PlateStressRatios* ratios);
