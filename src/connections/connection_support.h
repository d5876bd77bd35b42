// Helpers shared by the T-stub files of this folder: message boxes formatted like printf, the
// left indent of derivation blocks and the multiplication dot of formula lines.
#pragma once

#include <cstdio>

// A message box formatted like printf, only when message_flag is set.
void Show_Connection_Message(int message_flag, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Left indent of the print list raised (or lowered) by step cm.
void Shift_Connection_Indent(double step);
// The raised multiplication dot placed between the factors of a printed formula.
const char* Connection_Dot();
// A formula line: its "%s" places are the line prefix, then dots multiplication dots, then one
// value.
void Write_Formula_Line(FILE* stream, const char* format, int dots, double value);
