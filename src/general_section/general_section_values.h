// Geometric section values of the general section model: area, centroid, second moments,
// principal axes and the own-strain moment, obtained by running the integration kernels with
// fixed unit laws (constant stress 1, stress = y'); the mean own strain of the lines; the
// bounding box of the nodes.
#pragma once

#include "general_section/general_section_model.h"

// Positions of MaskSectionValues::v.  The values are initialised to 0 (0 to 11), 1.0 (12 to
// 15), 0 (16) and 1.0 (17 to 19) before every calculation.
enum {
    MaskValueArea = 0,
    MaskValueCentroidY = 1,        // first moments divided by the area (when it is not 0)
    MaskValueCentroidZ = 2,
    MaskValueIntegralZZ = 3,       // integral z'^2 dA, about the transformed origin
    MaskValueIntegralYY = 4,       // integral y'^2 dA
    MaskValueIntegralYZ = 5,       // integral y'z' dA
    MaskValuePrincipal1 = 6,       // principal moment about the axis nearer y'
    MaskValuePrincipal2 = 7,       // principal moment about the other axis
    MaskValuePrincipalAngle = 8,   // in [-pi/4, pi/4]
    MaskValueOwnStrainMoment = 9,  // integral e^2 dA of the groups' own strains
    MaskValueReserved = 10,        // 10 to 19: never written, they keep their start values
    MaskValueCount = 20,
};

struct MaskSectionValues {
    double v[MaskValueCount];
};

// Group selection: 0x1 concrete lines (type 1), 0x2 reinforcing-steel lines (type 2) of groups
// whose options flags are not 0, 0x4 those with flags 0, 0x10000 lines of any other type.
enum {
    MaskSelectConcrete = 0x1,
    MaskSelectSteelFlagged = 0x2,
    MaskSelectSteelPlain = 0x4,
    MaskSelectOther = 0x10000,
};

// Values of the selected groups, each weighted by its factor.  Order <= 0 means 1000; order 1
// stops after area and centroid, order 2 leaves out the own-strain moment.  1 when every
// selected group was integrated; 0 for a null section or values (values initialised first).
int Calc_Mask_Section_Values(MaskSection* section, int selection, int order,
                             MaskSectionValues* values);
// (direction angle, mean own strain of the lines, length of the mean own-strain moment, 0)
// over the selected groups; 1 when all were integrated (out cleared first).
int Calc_Mask_Mean_Line_Prestrain(MaskSection* section, int selection, double* out);
// (min y, max y, min z, max z) over all nodes, input (transformed 0) or transformed
// coordinates; out unchanged without nodes; 1, 0 for null arguments.
int Get_Mask_Node_Bounds(const MaskSection* section, double* out, int transformed);
