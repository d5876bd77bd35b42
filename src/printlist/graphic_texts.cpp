// Text primitives of the graphics writer (commands 2, 3, 9, 10 with 14) and their plot records.
// No state of their own: they read the graphic state (scales, rotation, text angle, plot
// mirroring) and the plot file's font.  A null print-list stream drops the commands; the plot
// record is written all the same.
#include "printlist/graphic_texts.h"

#include <cstdarg>
#include <cstdio>

#include "platform/platform.h"
#include "printlist/graphics_writer.h"
#include "printlist/plot_file.h"
#include "printlist/print_list_writer.h"

namespace {

const double kDegrees = 57.29577951308232;

const char* Text_Or_Empty(const char* text) { return text == nullptr ? "" : text; }

// Command 14 with the text angle less the rotation, in degrees.
void Write_Angle_Command(const OliGraphicState& g) {
    Write_OLI_Graphic_Command(g.stream, " 14 %lf 0\n", (g.text_angle - g.rotation) * kDegrees);
}

// " 9" or " 10" with the point (print units) twice, the anchor and the text.
void Write_Anchored(const char* command, double x, double y, int anchor, const char* text) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    double px = x * g.x_scale, py = y * g.y_scale;
    Write_OLI_Graphic_Command(g.stream, " %s %lf %lf %lf %lf %d «%s»\n"_cp, command, px, py, px, py, anchor,
                              Text_Or_Empty(text));
}

// Plot text record at a model point (already turned where the operation turns).
void Plot_Text(const char* text, int alignment, double x, double y, double degrees) {
    Write_Plenko_Text_Record(Text_Or_Empty(text), alignment, x, Plot_OLI_Y(y), degrees);
}

void Plot_Text_Fixed(const char* text, int alignment, double x, double y, const char* angle) {
    Write_Plenko_Text_Record_Fixed(Text_Or_Empty(text), alignment, x, Plot_OLI_Y(y), angle);
}

double Plot_Angle(void) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    return (g.rotation + g.text_angle) * kDegrees;
}

void Turned_Command_10(double x, double y, int anchor, int alignment, const char* text) {
    Turn_OLI_Point(&x, &y);
    Write_Angle_Command(Get_OLI_Graphic_State());
    Write_Anchored("10", x, y, anchor, text);
    Plot_Text(text, alignment, x, y, Plot_Angle());
}

void Fixed_Command_9(double x, double y, int anchor, int alignment, const char* angle, const char* text) {
    Write_Anchored("9", x, y, anchor, text);
    Plot_Text_Fixed(text, alignment, x, y, angle);
}

}  // namespace

int Get_OLI_Text_Anchor(int vertical_code, int horizontal_code) {
    int h = horizontal_code == 1 ? 4 : horizontal_code == 4 ? 2 : 1;
    int v = vertical_code == 0 ? 0 : vertical_code == 4 ? 8 : 24;
    return 200 + h + v;
}

int Get_Plot_Text_Alignment(int vertical_code, int horizontal_code) {
    int column = horizontal_code == 3 ? 1 : horizontal_code == 4 ? 2 : horizontal_code == 1 ? 3 : 0;
    int row = vertical_code == 0 ? 0 : vertical_code == 4 ? 1 : vertical_code == 2 ? 2 : -1;
    if (column == 0 || row < 0) return 5;
    return 3 * row + column;
}

void Write_OLI_Text(double x, double y, const char* text) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    Write_OLI_Graphic_Command(g.stream, " 2 %lf %lf «%s»\n"_cp, x * g.x_scale, y * g.y_scale, Text_Or_Empty(text));
    Plot_Text_Fixed(text, 7, x, y, "0.");
}

void Write_OLI_Text_At_Angle(double x, double y, const char* text) {
    Turn_OLI_Point(&x, &y);
    const OliGraphicState& g = Get_OLI_Graphic_State();
    Write_Angle_Command(g);
    Write_OLI_Graphic_Command(g.stream, " 3 %lf %lf «%s»\n"_cp, x * g.x_scale, y * g.y_scale, Text_Or_Empty(text));
    Plot_Text(text, 7, x, y, Plot_Angle());
}

void Write_OLI_Text_Rotated(double x, double y, const char* text) { Turned_Command_10(x, y, 210, 5, text); }

void Write_OLI_Text_Rotated_Aligned(double x, double y, int vertical_code, int horizontal_code, const char* format,
                                    ...) {
    char text[255];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format == nullptr ? "" : format, args);
    va_end(args);
    Drop_Zero_Minus_Signs(text);
    Turned_Command_10(x, y, Get_OLI_Text_Anchor(vertical_code, horizontal_code),
                      Get_Plot_Text_Alignment(vertical_code, horizontal_code), text);
}

void Write_OLI_Text_Aligned(double x, double y, int vertical_code, int horizontal_code, const char* format, ...) {
    char text[255];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format == nullptr ? "" : format, args);
    va_end(args);
    Drop_Zero_Minus_Signs(text);
    Write_Anchored("9", x, y, Get_OLI_Text_Anchor(vertical_code, horizontal_code), text);
    Plot_Text(text, Get_Plot_Text_Alignment(vertical_code, horizontal_code), x, y, Plot_Angle());
}

void Write_OLI_Text_Centred(double x, double y, const char* text) { Fixed_Command_9(x, y, 210, 5, "0.", text); }
void Write_OLI_Text_Code_212(double x, double y, const char* text) { Fixed_Command_9(x, y, 212, 6, "0.", text); }
void Write_OLI_Text_Code_466(double x, double y, const char* text) { Fixed_Command_9(x, y, 466, 5, "90.", text); }
void Write_OLI_Text_Code_226(double x, double y, const char* text) { Fixed_Command_9(x, y, 226, 8, "0.", text); }
void Write_OLI_Text_Code_202(double x, double y, const char* text) { Fixed_Command_9(x, y, 202, 2, "0.", text); }
