// Building and forgetting the tree of the result buffer (dwqb_results.h), shared inside the
// folder: the analysis driver builds it for every outline analysis, a reset forgets it.
#pragma once

#include "section_engine/dwqb_results.h"

// Forgets the tree (root and flat root null); the storage is kept.
void Clear_Result_Buffer(void);

// Builds the tree and the shear paths of the current model; needs the winged-edge topology and
// every node's index field at its use count (set here as well).  Returns DWQB_STATUS_OK,
// DWQB_STATUS_NO_MEMORY (no tree built) or DWQB_STATUS_SHEAR_PATHS (a line could not be placed
// or the counts of parts, leaves and entries do not match; the console says which).
int Init_Result_Buffer(void);
