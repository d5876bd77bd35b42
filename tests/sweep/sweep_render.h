// The sweep's rendering step: every print list the sweep generates becomes its PDF, read back
// and checked as the engineer gets it (sweep_render.cpp).
#pragma once

#include <string>
#include <vector>

#include "sweep/sweep.h"

// Renders the print list (code page 850) into a PDF in a fresh folder and reports, as broken
// relations "rendering ...": no PDF or lines left out (with the renderer's words), pages set
// otherwise when drawn than when counted, a word or number of the list's text (Oli_Plain_Text)
// that the PDF's text lacks, and with page_check text over text or beyond the margin and figure
// texts on lines or under arrow heads (the page check of the print-list page tests).  Counts
// "rendering" and "rendering page check" (compared, or skipped as switched off) in the coverage.
// Nothing for an empty list.
void Sweep_Check_Rendering(const std::string& list, const char* page_check_off, std::vector<SweepViolation>& out);
