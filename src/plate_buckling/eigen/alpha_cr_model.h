// The eigenvalue tool's model of one web panel for Calc_Alpha_Cr_With_Eigenvalue_Tool: plate,
// stiffener lines, load case, options and series sizes.  Internal to the tool.
#pragma once

#include "plate_buckling/eigen/alpha_cr_tool.h"
#include "plate_buckling/eigen/eigen_records.h"

// The panel's load state in the caller's units (N/mm2, mm).
struct PanelLoad {
    double sigma_1, sigma_2, tau, F;
    int load_kind;
    double s_s, load_spacing;
    int with_plate_strips;  // already reduced to 0 unless the panel is stiffened and in direct stress only
};

// Series sizes of the first solution: k = trunc(a/b + 0.1) in 1..10, n across and m along the
// panel from the narrowest sub-panel.
void Calc_Alpha_Cr_Series_Sizes(const PlateRecord* plate, const BucklingStiffenerGroup* group, int* k, int* m, int* n);
// Fills model (reset first; 3 longitudinal line slots per stiffener), the one load case of cases
// and options from the panel.  0 when the stiffener lines cannot be made (no second-moment
// formula handed over, or memory), else 1.
int Build_Alpha_Cr_Model(const PlateRecord* plate, const BucklingStiffenerGroup* group, const PanelLoad* load,
                         PlateModel* model, LoadCaseArray* cases, EigenOptions* options);
