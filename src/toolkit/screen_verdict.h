// The verdict of a utilisation on the result lines of the screen pages, one rule for every
// variant and the connection program: judged as the print list judges the end result
// (Get_Utilisation_Verdict with the tolerance of the print settings) and written as its bound.
#pragma once

// The text and colour of a utilisation u under the tolerance (per cent): "0.750  ¾ 1  ok" green,
// at a tolerance of 1.5 % "1.009  ¾ 1 + 1,5 % Toleranz  ok" green and "1.020  > 1 + 1,5 % Toleranz
// nicht ok !!" red, without one "1.020  > 1  nicht ok !!" red; "XXXXXX" grey below 0.01 and above
// 999.9.  A value above its bound shows as many decimals (3 to 6) as it takes to read above it:
// 1.0004 without a tolerance reads "1.0004  > 1", never "1.000  > 1".  Within the tolerance or
// beyond it the longest of the wordings "... + 1,5 % Toleranz  ok", "... + 1,5 %  ok",
// "1.009 ¾ 1 + 1,5 % ok", "1.009 ¾ 1+1,5% ok" with at most max_chars characters is taken (the
// last when none fits; max_chars 0: the first).  The unbounded utilisation of a resistance used
// up by another force (Is_Unbounded_Utilisation) reads "> 1 (Widerstand 0)  nicht ok !!" red,
// "> 1  nicht ok !!" where that does not fit.  text gets at most size bytes.
void Format_Screen_Utilisation(double u, double tolerance_percent, int max_chars, char* text, int size, int* colour);

// Whether u passes under the tolerance (per cent) as the end result does: U ≤ 1 + t / 100.
int Screen_Utilisation_Passes(double u, double tolerance_percent);
