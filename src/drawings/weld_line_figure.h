// Weld-line cross-section of a welded profile connection with its figure: the check of the weld
// lines (welds/welds.h) and, between its two halves, the block "Berechnungsquerschnitt" - the
// profile drawn to scale, the weld lines in colour with their numbers, the numbered end points
// and the list of lines with throat and length beside or below the figure.
#pragma once

#include <cstdio>

#include "welds/welds.h"

// The figure and the list of lines of a line table built by Begin_Weld_Line_Cross_Section.
// Draws nothing without a stream; only the heading when the profile figure returns no scale.
void Draw_Weld_Line_Figure(const WeldLineSection* section, const WeldLineGroupRecord* group, FILE* stream,
                           int level);
// Verifies a welded profile connection: the table of lines with their constructive limits, the
// figure (draw_figure and a stream), the section values, the distribution of the forces
// (printed with print_distribution), the stresses at the line end points and the weld checks
// there.  show_limits prints every constructive limit (with print_distribution also the end
// points).  Results go into the group (max_utilisation, line_utilisation, governing point).
// Returns 0 when the check ran through; 1 after a violated limit, an empty or overloaded line
// cross-section or an error at a weld point.
int Check_Weld_Line_Cross_Section(WeldLineGroupRecord* group, FILE* stream, int level, int show_limits,
                                  int draw_figure, int print_distribution);
