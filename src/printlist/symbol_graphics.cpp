// Symbol graphics of the print list.  State: the folder prefix (at most 99 characters), which
// lives for the run until set again.
#include "printlist/symbol_graphics.h"

#include <cstring>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/print_list_writer.h"

namespace {

char g_symbol_folder[100] = "";

void Write_Block_Head(FILE* stream, double width, double height) {
    End_OLI_Paragraph(stream);
    std::fprintf(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n");
    std::fprintf(stream, "0 %.1lf 0 %.1lf\n", width, height);
}

}  // namespace

void Set_OLI_Symbol_Folder(const char* text) {
    std::snprintf(g_symbol_folder, sizeof g_symbol_folder, "%s", text == nullptr ? "" : text);
}

const char* Get_OLI_Symbol_Folder(void) { return g_symbol_folder; }

void Write_OLI_Symbol_Graphic(FILE* stream, double width, double height, const char* name) {
    if (stream == nullptr) return;
    Write_Block_Head(stream, width, height);
    std::fprintf(stream, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, g_symbol_folder, name == nullptr ? "" : name);
    std::fprintf(stream, "-1\n");
    OLI_setYPositionCM(stream, 1, -0.3f);
}

void Write_OLI_Framed_Symbol_Graphic(FILE* stream, double width, double height, const char* name) {
    if (stream == nullptr) return;
    Write_Block_Head(stream, width, height);
    std::fprintf(stream, " 27 0 %.1lf %%FONT%%\\%s\n", height, name == nullptr ? "" : name);
    std::fprintf(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
    std::fprintf(stream, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
    std::fprintf(stream, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
    std::fprintf(stream, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
    std::fprintf(stream, "-1\n");
    OLI_setYPositionCM(stream, 1, -0.3f);
}
