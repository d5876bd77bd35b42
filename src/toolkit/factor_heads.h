// Factor column heads: the column records of pages that list factors or coefficients one per
// column, the two-line heads drawn from them (symbol with index above, unit below, a rule under
// both) and the legend that explains each symbol by its name.
//
// A table's columns stand side by side from base x + 8, each taking its width plus the gap
// behind it; the heads are drawn onto the current page (Begin_Page_Items).
#pragma once

struct FactorColumn {
    char name[101];   // long name, used by the legend
    char symbol[51];  // symbol of the head's first line
    char index[11];   // index drawn lowered behind the symbol ("" none)
    char unit[21];    // text of the head's second line ("" none)
    int x;            // left edge relative to the heads' x, px
    int value;        // kept for the table's owner
    int width;        // column width, px
    int gap;          // space after the column, px
};
static_assert(sizeof(FactorColumn) == 200);

struct FactorColumnTable {
    int owner_word1;     // 0, kept for the owner
    int base_x;          // 0: columns start at base x + 8
    int owner_word3;     // 0
    int owner_word4;     // 1
    int owner_word5;     // 1
    int owner_word6;     // 0
    int owner_word7;     // 0
    int count;           // records appended
    FactorColumn* columns;
    int min_right_end;   // the rule reaches at least here when above 0 (-1: none)
};

// Sets the words to their start values (count 0), makes the array hold n records (ends the
// program when memory runs out) and fills all n with the defaults.
void Init_Factor_Column_Table(FactorColumnTable* table, int n);
// The same for a header whose array pointer the caller keeps in *columns; the header's first
// two words stay as they were and its array pointer is set to *columns.
void Init_Factor_Columns(FactorColumnTable* header, int n, FactorColumn** columns);
// Fills the next record (texts cut to 99, 49, 9 and 19 characters) and places it behind the
// records before it.  The array must hold it already (the initialiser's n).
void Append_Factor_Column(FactorColumnTable* table, const char* name, const char* symbol, const char* index,
                         const char* unit, int value, int width, int gap);
// Base x + 8 + the widths and gaps of the counted records.
int Get_Factor_Columns_Width(const FactorColumnTable* table);
// Count 0, array freed.
void Free_Factor_Columns(FactorColumnTable* table);

// The heads of a table above y: symbols in bold at y - 31 (y - 16 when no record has a unit),
// units in grey at y - 15, a rule at y - 9; each centred 4 px left of its column's middle.  The
// page font and text colour are restored.
void Add_Factor_Table_Heads(int x, int y, const FactorColumnTable* table);
// The same two lines for count records without the tests: symbols always at y - 31, centred on
// the column middles, the rule to the last column's end + gap.  Leaves font 0x1000, black.
void Add_Factor_Column_Heads(int x, int y, int unused, int count, const FactorColumn* columns);
// One grey line per named record, 18 px apart from y down: the symbol with its index at x and
// the name at x + max(50, 8 x symbol length + 6 x index length + 5).  Leaves font 0x1000 and
// the grey text colour set.
void Add_Factor_Legend(int x, int y, int count, const FactorColumn* columns);
