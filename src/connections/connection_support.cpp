// Helpers shared by the T-stub files: the print-list indent and formula lines.  No state.
#include "connections/connection_support.h"

#include <cstdarg>
#include <cstdio>

#include "platform/platform.h"
#include "printlist/printlist.h"

void Shift_Connection_Indent(double step) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + step); }

const char* Connection_Dot() { return MultiplyDotText; }

void Write_Formula_Line(FILE* stream, const char* format, int dots, double value) {
    const char* d = Connection_Dot();
    const char* p = LinePrefixText;
    switch (dots) {
        case 0: Write_OLI_Line(stream, format, p, value); break;
        case 1: Write_OLI_Line(stream, format, p, d, value); break;
        case 2: Write_OLI_Line(stream, format, p, d, d, value); break;
        case 3: Write_OLI_Line(stream, format, p, d, d, d, value); break;
        case 4: Write_OLI_Line(stream, format, p, d, d, d, d, value); break;
        case 5: Write_OLI_Line(stream, format, p, d, d, d, d, d, value); break;
        case 6: Write_OLI_Line(stream, format, p, d, d, d, d, d, d, value); break;
        case 7: Write_OLI_Line(stream, format, p, d, d, d, d, d, d, d, value); break;
        case 8: Write_OLI_Line(stream, format, p, d, d, d, d, d, d, d, d, value); break;
        default: Write_OLI_Line(stream, format, p, d, d, d, d, d, d, d, d, d, value); break;
    }
}

void Write_Formula_Text(FILE* stream, const char* format, int dots, double value) {
    const char* d = Connection_Dot();
    switch (dots) {
        case 0: Write_OLI_Line(stream, format, value); break;
        case 1: Write_OLI_Line(stream, format, d, value); break;
        case 2: Write_OLI_Line(stream, format, d, d, value); break;
        case 3: Write_OLI_Line(stream, format, d, d, d, value); break;
        case 4: Write_OLI_Line(stream, format, d, d, d, d, value); break;
        case 5: Write_OLI_Line(stream, format, d, d, d, d, d, value); break;
        default: Write_OLI_Line(stream, format, d, d, d, d, d, d, value); break;
    }
}
