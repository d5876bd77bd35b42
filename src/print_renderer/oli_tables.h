// Stand-in for the table part of the print-list layout library: the table colours, reading a
// "#SHOWTABLE" block into a table and showing it in a sheet.  A shown sheet does not wait; what
// it would show is recorded for tests and tools.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The library's table colours: background of the title and body rows, text, rules, buttons.
struct OLITableColours {
    int words[8];
};
// Fills the record with the colours in use; non-zero on success.
int getOLITableColours(OLITableColours* colours);
// Takes the record over as the colours in use.
void setOLITableColours(const OLITableColours* colours);

// A table read from a print list: the caption lines and the rows (each without its leading
// blank).  The caption counts of a block (large, normal, small) are each 0 or more and together
// at most OLI_TABLE_CAPTION_LINES_MAX: far more than any writer of the print list puts above a
// table.
enum { OLI_TABLE_CAPTION_LINES_MAX = 10000 };
struct OLITable {
    std::vector<std::string> captions;
    std::vector<std::string> rows;
};
// Reads the "#SHOWTABLE" block that starts at the stream's position (up to "#END_OF_TEXT" or
// the end of the file).  Null when no block starts there or its caption counts are out of range.
OLITable* readOLITableFromFILE(FILE* stream);
// Shows the table in a sheet with the title; geometry holds 13 words (flags, corners, centre).
// Returns 0 when the sheet was closed.
int OLITablePropSheet(const char* title, int flags, const OLITable* table, const int* geometry);
void deleteOLITable(OLITable* table);

// What the sheets showed since the last reset.
struct OLITableSheet {
    std::string title;
    std::vector<std::string> rows;
    std::vector<int> geometry;
};
const std::vector<OLITableSheet>& Shown_OLI_Table_Sheets(void);
// Colours back to the start values, the sheet record cleared.
void Reset_OLI_Tables(void);
