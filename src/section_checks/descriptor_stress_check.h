// The elastic or plastic cross-section check of a section descriptor through the cross-section
// check of this library (EN 1993-1-1), with the protocol of its results: extreme stresses and
// their points, permissible stresses and utilisations, the partial internal forces of the plastic
// method, and the c/t utilisations of the class the method needs.
#pragma once

#include <cstdio>

#include "section_engine/section_engine.h"

struct DescriptorCheckOptions {
    int method;     // <= 0 elastic, >= 1 plastic (partial internal forces where the section admits it)
    int switch_1;   // adds the normal-stress check
    int switch_2;   // adds the shear-stress check
    int ct_wanted;  // 1: determine the c/t utilisations
};

enum {
    DESCRIPTOR_CHECK_PLASTIC_NOT_POSSIBLE = 0x4000,  // a plastic check asked for and not possible
};

// Forces in kN, kNm and kNm²; every output may be null.  with_check 0 gives the stresses only
// (utilisations 0); tube changes only the wording of the c/t lines.  Returns the check's result
// flags (0x100 made, 0x1000 class known, 0x8000 not verifiable) with 0x4000 added when a plastic
// check was asked for and is not possible; 0 when the check was not made (also when the section
// descriptor gives no calculation input).
int Check_Descriptor_Stresses(const SectionDescriptor* descriptor, const DescriptorCheckOptions* options,
                              int with_check, double gamma_M, int tube, double N, double M_y, double M_z,
                              double V_y, double V_z, double T_t, double M_w, double B, double* U_max,
                              double* U_res, double* U_ct, double* sigma_max, double* sigma_min, double* tau_max,
                              double* sigma_v, double* M_pl_NV, FILE* stream, int level);
