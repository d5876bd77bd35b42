// The plastic methods of this folder (TSV, extended TSV, strain iteration) behind the method
// table of the cross-section check: adapters that turn the table's plain arrays into the methods'
// own records and back, and the one call that installs them.
//
// Mapping: forces[8] are the eight SectionInternalForces in their order (kN, kNcm, kNcm²);
// strengths {f_y, f_yd} become SectionStrengths {f_first, f_y}, so the methods work with the
// design strength; a PlasticResultCopy holds a method's flags and its doubles in their order
// (value n at values[n - 1]); the line lists behind void* are PLOLineList and TSVExLineList.
#pragma once

#include "section_checks/plastic_method_hooks.h"
#include "section_checks/plo_method.h"
#include "section_checks/tsv_ex.h"
#include "section_checks/tsv_method.h"

// The table of this folder's methods (every entry set).
PlasticMethodHooks Get_Section_Check_Method_Table(void);
// Installs that table for the cross-section check (Install_Plastic_Method_Hooks); call once at
// start-up.  Install_Plastic_Method_Hooks(nullptr) takes it out again.
void Install_Section_Check_Methods(void);

