// Figure scale check and pattern chart.  No state of their own; the chart draws through the
// graphics writer and leaves its pattern at 0.
#include "printlist/figure_scale.h"

#include "base/base.h"
#include "platform/platform.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_texts.h"
#include "printlist/graphics_writer.h"
#include "printlist/text_lines.h"

int Find_OLI_Figure_Scale(double available_a, double available_b, double needed_a, double needed_b, int count,
                          const double* denominators) {
    double ra = available_a / needed_a, rb = available_b / needed_b;
    double r = ra < rb ? ra : rb;
    for (int i = 0; denominators != nullptr && i < count; ++i)
        if (1.0 / denominators[i] < r) return i;
    Set_Message_Output_Mode(MESSAGE_MODE_WINDOW);
    Emit_Message("%s", "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"_cp
                       "  -> Geometriedaten überprüfen und korrigieren."_cp);
    return -1;
}

void Write_OLI_Pattern_Chart(FILE* stream) {
    Write_OLI_Text_Line(stream, "%s", "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"_cp);
    // The window's first y (26) lies above its second: rows run down the page.
    Begin_OLI_Figure(stream, 0, 26, 15, 0, 1, 1, 0, nullptr);
    double x = 0, y = 0;
    for (int i = 0; i <= 64; ++i) {
        Set_OLI_Hatch_Pattern(i);
        Fill_OLI_Rectangle(x, y, x + 2.5, y + 2);
        Draw_OLI_Rectangle(x, y, x + 2.5, y + 2);
        Set_OLI_Hatch_Pattern(0);
        Fill_OLI_Rectangle(x + 1, y + 0.75, x + 1.5, y + 1.25);  // blank field behind the number
        char number[12];
        std::snprintf(number, sizeof number, "%d", i);
        Write_OLI_Text_Centred(x + 1.25, y + 1, number);
        if (x >= 12.5) {
            x = 0;
            y += 2;
        } else {
            x += 2.5;
        }
    }
    Write_OLI_Graphic_Command(stream, " -1\n");
}

int Show_OLI_Pattern_Chart(void) {
    FILE* f = Open_Base_Path_File(".TMP", "w");
    if (f == nullptr) return 0;
    Write_OLI_Pattern_Chart(f);
    std::fclose(f);
    char name[261];
    if (Build_Base_Path_Name(name, ".TMP", static_cast<int>(sizeof name)) == nullptr) return 0;
    return Quick_OLI_View(Get_Base_Path(), name);
}
