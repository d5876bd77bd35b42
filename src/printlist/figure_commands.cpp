// Command writers shared by the composite figures; no state of their own.
#include "printlist/figure_commands.h"

#include "printlist/graphics_writer.h"

void Write_OLI_Pen(int pen) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 4 %d\n", pen); }
void Write_OLI_Line_Weight(double weight) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 6 %lf\n", weight); }
void Write_OLI_Command_7(int n) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 7 %d\n", n); }
void Write_OLI_Command_8(int n) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 8 %d\n", n); }
void Write_OLI_Text_Height(double height) {
    Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 13 %lf\n", height);
}
void Write_OLI_Command_16(double value) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 16 %lf\n", value); }
bool OLI_Patterns_On(void) { return Get_OLI_Graphic_State().patterns_on != 0; }
bool Has_OLI_Text(const char* text) { return text != nullptr && text[0] != '\0'; }
const char* OLI_Text_Or_Empty(const char* text) { return text == nullptr ? "" : text; }
void Write_OLI_Dash_Line_Type(int count, const char* dashes) {
    Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 38 %d %s %d\n", count, dashes, 0);
}
