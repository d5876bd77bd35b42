// Table colours, table reading and the recorded table sheets of the layout-library stand-in.
#include "print_renderer/oli_tables.h"

#include <cstring>

namespace {

// Start colours (0xRRGGBB): title rows, body rows, text, rules, buttons.
constexpr OLITableColours kStartColours = {{0xE0E0E0, 0xFFFFFF, 0x000000, 0x808080, 0xD4D0C8, 0, 0, 0}};

OLITableColours colours = kStartColours;
std::vector<OLITableSheet> sheets;

std::string Read_Line(FILE* stream, bool* ok) {
    std::string line;
    int c;
    while ((c = std::fgetc(stream)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    *ok = c != EOF || !line.empty();
    return line;
}

}  // namespace

int getOLITableColours(OLITableColours* record) {
    if (record == nullptr) return 0;
    *record = colours;
    return 1;
}

void setOLITableColours(const OLITableColours* record) {
    if (record != nullptr) colours = *record;
}

OLITable* readOLITableFromFILE(FILE* stream) {
    if (stream == nullptr) return nullptr;
    bool ok = false;
    std::string line = Read_Line(stream, &ok);
    if (!ok || line != "#SHOWTABLE") return nullptr;
    int large = 0, normal = 0, small = 0;
    int captions = 0;
    line = Read_Line(stream, &ok);
    if (ok && std::sscanf(line.c_str(), "%d %d %d", &large, &normal, &small) == 3) {
        // Each count is bounded before they are added, so the sum cannot overflow.
        const int most = OLI_TABLE_CAPTION_LINES_MAX;
        if (large < 0 || normal < 0 || small < 0 || large > most || normal > most || small > most ||
            large + normal + small > most)
            return nullptr;
        captions = large + normal + small;
    }
    OLITable* table = new OLITable;
    for (int i = 0; i < captions; ++i) {
        line = Read_Line(stream, &ok);
        if (!ok) break;
        table->captions.push_back(line.empty() ? line : line.substr(1));
    }
    Read_Line(stream, &ok);  // the layout line
    while (true) {
        line = Read_Line(stream, &ok);
        if (!ok || line == "#END_OF_TEXT") break;
        table->rows.push_back(!line.empty() && line[0] == ' ' ? line.substr(1) : line);
    }
    return table;
}

int OLITablePropSheet(const char* title, int, const OLITable* table, const int* geometry) {
    OLITableSheet sheet;
    sheet.title = title ? title : "";
    if (table != nullptr) sheet.rows = table->rows;
    if (geometry != nullptr) sheet.geometry.assign(geometry, geometry + 13);
    sheets.push_back(sheet);
    return 0;
}

void deleteOLITable(OLITable* table) { delete table; }

const std::vector<OLITableSheet>& Shown_OLI_Table_Sheets(void) { return sheets; }

void Reset_OLI_Tables(void) {
    colours = kStartColours;
    sheets.clear();
}
