// Figure scale check and pattern chart: the choice of a drawing scale from a list of scale
// denominators with a message when none fits the print list, and a chart of the 65 fill
// patterns of command 20 written into a print list and shown in the viewer.
#pragma once

#include <cstdio>

// r = the smaller of available_a / needed_a and available_b / needed_b; the first index i for
// which 1 / denominators[i] < r.  When none qualifies (also for count 0) the message output is
// switched to the message window (it stays there), the message that the scale is too small is
// emitted and the result is -1.
int Find_OLI_Figure_Scale(double available_a, double available_b, double needed_a, double needed_b, int count,
                          const double* denominators);
// The bold heading line and a figure of the patterns 0 to 64 in cells of 2.5 x 2 with their
// numbers, six to a row, rows running down the page.
void Write_OLI_Pattern_Chart(FILE* stream);
// Writes the chart into the position file ".TMP" and hands it to the viewer; the viewer's
// result, 0 when the file cannot be opened.
int Show_OLI_Pattern_Chart(void);
