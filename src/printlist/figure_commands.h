// Small command writers shared by the composite figures of the graphics writer: pen, the
// commands 6, 7, 8, 13 and 16 as the figures write them, and the pattern switch.  Each writes
// one line to the stream of the open figure (nothing while it is null).
#pragma once

// " 4 %d": the print-list pen.
void Write_OLI_Pen(int pen);
// " 6 %lf": the line weight of the lines that follow, print units.
void Write_OLI_Line_Weight(double weight);
// " 7 %d" and " 8 %d": the text styles.
void Write_OLI_Command_7(int n);
void Write_OLI_Command_8(int n);
// " 13 %lf": the text height in print units.
void Write_OLI_Text_Height(double height);
// " 16 %lf".
void Write_OLI_Command_16(double value);
// True while fill patterns are switched on.
bool OLI_Patterns_On(void);
// True for a text that is not null and not empty; the text, or "" for null.
bool Has_OLI_Text(const char* text);
const char* OLI_Text_Or_Empty(const char* text);
// " 38 %d %s %d" with the count, the dash list and 0: a line type of the figure's own.
void Write_OLI_Dash_Line_Type(int count, const char* dashes);
