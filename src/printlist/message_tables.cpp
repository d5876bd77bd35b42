// Error boxes, message tables and small print-list file services.
//
// State rules: the table colours and the sheet geometry are adjusted once per run; the two
// flags record it.
#include "printlist/message_tables.h"

#include <cstring>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "base/base.h"
#include "printlist/position_frame.h"

namespace {

// The GUI's button face colour (the library's BUTTON_CI).
constexpr int kButtonColour = 0xD4D0C8;

int colours_tried = 0;
int colours_adjusted = 0;
int geometry_set = 0;
int sheet_geometry[13];

int Error_Box(const char* text, int code) {
    Show_Message_Box(text);
    return code;
}

}  // namespace

int Init_OLI_Table_Colours(void) {
    if (colours_tried) return colours_adjusted;
    colours_tried = 1;
    OLITableColours colours;
    if (getOLITableColours(&colours)) {
        colours.words[0] = Nearest_Color_Index(240, 240, 240);
        colours.words[1] = colours.words[0];
        colours.words[4] = kButtonColour;
        setOLITableColours(&colours);
        colours_adjusted = 1;
    }
    return colours_adjusted;
}

void Show_Message_Box(const char* text) {
    Init_Message();
    Fill_Message(text ? text : "");
    Draw_Message();
}

int Show_Read_Error_Box(void) { return Error_Box("Lesefehler !!!", 101); }
int Show_Write_Error_Box(void) { return Error_Box("Schreibfehler !!!", 102); }
int Show_Data_Error_Box(void) { return Error_Box("Datenfehler !!!", 103); }

FILE* Open_Message_Table(const char* suffix) {
    FILE* stream = Open_Base_Path_File(suffix, "w+");
    if (stream != nullptr) RVQ_Fprintf()(stream, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    return stream;
}

int Add_Message_Line(FILE* stream, int code, const char* text) {
    if (stream != nullptr) RVQ_Fprintf()(stream, " %s\n", text ? text : "");
    return code;
}

void Show_Message_Table(FILE* stream) {
    if (stream == nullptr) return;
    std::fseek(stream, 0, SEEK_END);
    RVQ_Fprintf()(stream, "#END_OF_TEXT\n");
    std::rewind(stream);
    Init_OLI_Table_Colours();
    if (!geometry_set) {
        const int g[13] = {512, 5, 5, Get_NPIXEL_X() - 12, Get_NPIXEL_Y() - 12, (Get_NPIXEL_X() - 7) / 2, (Get_NPIXEL_Y() - 7) / 2,
                           0, 0, 0, 0, 0, 0};
        std::memcpy(sheet_geometry, g, sizeof g);
        geometry_set = 1;
    }
    OLITable* table = readOLITableFromFILE(stream);
    OLITablePropSheet("Fehlermeldungen", 0, table, sheet_geometry);
    deleteOLITable(table);
}

int Append_Text_File(FILE* destination, FILE* source) {
    if (destination == nullptr || source == nullptr) return 1;
    std::rewind(source);
    char line[200];
    while (std::fgets(line, sizeof line, source) != nullptr) RVQ_Fprintf()(destination, "%s", line);
    RVQ_Fprintf()(destination, "#END_OF_TEXT\n");
    return 0;
}

int Append_Check_Failed_Note(FILE* destination, FILE* source) {
    if (destination == nullptr) return 1;
    RVQ_Fprintf()(destination, " %sDer Nachweis kann nicht geführt werden ==>%s\n#END_OF_TEXT\n"_cp,
                  "╬b"_cp, "╬r"_cp);
    if (source != nullptr) Append_Text_File(destination, source);
    return 0;
}

int Read_Guillemet_Field(FILE* stream, char* buffer) {
    if (stream == nullptr || buffer == nullptr) return 1;
    return std::fscanf(stream, " \xAE%100[^\xAF]\xAF", buffer) == 1 ? 0 : 1;
}

int Write_Guillemet_Line(FILE* stream, const char* text) {
    if (stream == nullptr || text == nullptr) return 1;
    return RVQ_Fprintf()(stream, "\xAE%s\xAF\n", text) < 0 ? -1 : 0;
}

FILE* Open_Simple_Print_List(const char* number, const char* title, int continue_flag) {
    const char* suffix = Get_Print_List_Suffix();
    if (suffix[0] == '\0') return nullptr;
    FILE* stream = Open_Base_Path_File(suffix, "w");
    if (stream == nullptr) return nullptr;
    StdioFprintf out = RVQ_Fprintf();
    if (!continue_flag) out(stream, "#NEWPAGE\n");
    OLI_setFlags(stream, 896);
    OLI_setLayout(stream, 4115);
    out(stream, "#CONTENTS\n");
    out(stream, " POS. %s: %s\n", number ? number : "", title ? title : "");
    return stream;
}

void No_Operation(void) {}

void Reset_Message_Tables(void) {
    colours_tried = 0;
    colours_adjusted = 0;
    geometry_set = 0;
}
