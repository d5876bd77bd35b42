// Helpers shared by the T-stub files of this folder: the left indent of derivation blocks and the
// multiplication dot of formula lines.
#pragma once

#include <cstdio>

#include "base/base.h"

// Left indent of the print list raised (or lowered) by step cm.
void Shift_Connection_Indent(double step);
// The raised multiplication dot placed between the factors of a printed formula.
const char* Connection_Dot();
// A formula line: its "%s" places are the line prefix, then dots multiplication dots, then one
// value.
void Write_Formula_Line(FILE* stream, const char* format, int dots, double value);
// The same formula without the line prefix: its "%s" places are dots multiplication dots, then
// one value.
void Write_Formula_Text(FILE* stream, const char* format, int dots, double value);
