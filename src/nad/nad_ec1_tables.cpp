// EN 1991 load tables of a national-annex set: definitions, value files and their blocks.
//
// The tables are heap blocks owned by the NADEC1Tables that points to them; the definitions are
// read once per run and live until Free_Load_Tables.  Reading a set's values replaces the set
// titles (the old ones are freed) and overwrites the values in place.
#include "nad/nad_ec1_tables.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/base.h"
#include "nad/nad_set.h"
#include "platform/platform.h"

namespace {

const char kUserSetTitle[] = "benutzerdefiniert, editierbar";

// One line without its line end and the carriage returns before it (at most size - 1
// characters, the rest skipped); false at the end of the file when nothing was read.
bool Read_File_Line(FILE* stream, char* buffer, int size) {
    int n = 0;
    int c = std::fgetc(stream);
    if (c == EOF) {
        buffer[0] = '\0';
        return false;
    }
    while (c != EOF && c != '\n') {
        if (n < size - 1) buffer[n++] = static_cast<char>(c);
        c = std::fgetc(stream);
    }
    while (n > 0 && buffer[n - 1] == '\r') --n;
    buffer[n] = '\0';
    return true;
}

bool Starts_With(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Path of a file below an environment folder; empty when the folder is not set.
std::string Path_Below(const char* variable, const char* rest) {
    const char* folder = DOZIzoVir(variable);
    if (folder == nullptr || folder[0] == '\0') return std::string();
    return std::string(folder) + rest;
}

void Free_Table(EC1LoadTable* table) {
    if (table == nullptr) return;
    Free_Mem(MEM_HERE, table->title_1);
    Free_Mem(MEM_HERE, table->title_2);
    Free_Mem(MEM_HERE, table->set_title);
    Free_Mem(MEM_HERE, table->dimension_text);
    Free_Mem(MEM_HERE, table->values);
    Free_Mem(MEM_HERE, table);
}

void Drop_Values(EC1LoadTable* table) {
    if (table == nullptr) return;
    Free_Mem(MEM_HERE, table->set_title);
    table->set_title = nullptr;
    table->loaded = 0;
}

void Set_Title(EC1LoadTable* table, const char* title) {
    Free_Mem(MEM_HERE, table->set_title);
    table->set_title = Strdup_Mem(MEM_HERE, title);
}

// Reads the definition after a "#TAB<n>" line into a new table; null when the definition is
// damaged or memory runs out (the read stops there).
EC1LoadTable* Read_Definition(FILE* stream) {
    auto* table = static_cast<EC1LoadTable*>(Calloc_Mem(MEM_HERE, 1, sizeof(EC1LoadTable)));
    if (table == nullptr) return nullptr;
    char line[200];
    char dimension[64];
    bool ok = Read_File_Line(stream, line, sizeof line) && (table->title_1 = Strdup_Mem(MEM_HERE, line)) != nullptr &&
              Read_File_Line(stream, line, sizeof line) && (table->title_2 = Strdup_Mem(MEM_HERE, line)) != nullptr &&
              std::fscanf(stream, "%d%d%d%d", &table->layout_a[0], &table->layout_a[1], &table->layout_a[2],
                          &table->layout_a[3]) == 4 &&
              std::fscanf(stream, "%d%d%d%d", &table->layout_b[0], &table->layout_b[1], &table->layout_b[2],
                          &table->layout_b[3]) == 4 &&
              std::fscanf(stream, "%d%d%63s", &table->columns, &table->rows, dimension) == 3;
    // A table needs at least one cell; the size bound keeps a damaged line from asking for
    // gigabytes.  The first two numbers of layout B are kept relative to layout A: a difference
    // that does not fit an int marks a damaged definition.
    ok = ok && table->columns > 0 && table->rows > 0 && table->columns <= EC1_TABLE_SIZE_MAX &&
         table->rows <= EC1_TABLE_SIZE_MAX;
    for (int i = 0; ok && i < 2; ++i) {
        long long relative = static_cast<long long>(table->layout_b[i]) - table->layout_a[i];
        ok = relative >= INT_MIN && relative <= INT_MAX;
        if (ok) table->layout_b[i] = static_cast<int>(relative);
    }
    if (ok) {
        table->dimension_text = Strdup_Mem(MEM_HERE, dimension);
        table->values =
            static_cast<double*>(Calloc_Mem(MEM_HERE, table->rows * table->columns, sizeof(double)));
        ok = table->dimension_text != nullptr && table->values != nullptr;
    }
    if (!ok) {
        Free_Table(table);
        return nullptr;
    }
    return table;
}

// "~TAB<n>": the set title, then rows x columns values in row order.
void Read_Table_Block(FILE* stream, EC1LoadTable* table) {
    char line[300];
    Read_File_Line(stream, line, sizeof line);
    Set_Title(table, line);
    // Values end at the first item that is no number: every later scan would stop there too.
    for (int i = 0; i < table->rows * table->columns; ++i) {
        double value;
        if (std::fscanf(stream, "%lf", &value) != 1) break;
        table->values[i] = value;
    }
    table->loaded = 1;
}

void Read_Selection(FILE* stream, NADEC1Tables* tables) {
    int count = 0, ignored = 0;
    if (std::fscanf(stream, "%d%d", &count, &ignored) != 2) return;
    if (count > EC1_SELECTION_COUNT) count = EC1_SELECTION_COUNT;
    for (int i = 0; i < count; ++i) {
        int value;
        if (std::fscanf(stream, "%d", &value) != 1) break;
        tables->selection[i] = value;
    }
}

// The set name of a block's name line: the line without trailing blanks.
bool Is_Name_Line_Of(const char* line, const char* set_name) {
    std::size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\t')) --n;
    return std::strlen(set_name) == n && std::strncmp(line, set_name, n) == 0;
}

// Whether a value file is whole as its writer leaves it: every block from its "#NAD" line ends
// with the selection line "~TAB99" and its count of numbers (the writer writes it last in every
// block), and every table block of a defined table holds all its values.  A file cut at a line
// end inside a block fails; the stream is rewound afterwards.
bool Value_File_Is_Whole(FILE* stream, const NADEC1Tables* tables) {
    char line[300];
    bool open_block = false, whole = true;
    while (whole && Read_File_Line(stream, line, sizeof line)) {
        if (Starts_With(line, "#NAD")) {
            whole = !open_block;
            open_block = true;
            continue;
        }
        if (!open_block) continue;
        int n = 0;
        if (Starts_With(line, "~TAB") && std::sscanf(line + 4, "%d", &n) == 1) {
            if (n == 99) {
                int count = 0, ignored = 0;
                whole = std::fscanf(stream, "%d%d", &count, &ignored) == 2 && count >= 0;
                for (int i = 0; whole && i < count; ++i) whole = std::fscanf(stream, "%d", &ignored) == 1;
                open_block = !whole;
            } else if (n >= 1 && n <= EC1_TABLE_COUNT && tables->tables[n - 1] != nullptr) {
                const EC1LoadTable* table = tables->tables[n - 1];
                whole = Read_File_Line(stream, line, sizeof line);  // the set title
                double value = 0.0;
                for (int i = 0; whole && i < table->rows * table->columns; ++i)
                    whole = std::fscanf(stream, "%lf", &value) == 1;
            }
        } else if (Starts_With(line, "~DATA")) {
            int a = 0, b = 0, c = 0;
            whole = std::fscanf(stream, "%d%d%d", &a, &b, &c) == 3;
        }
    }
    std::rewind(stream);
    return whole && !open_block;
}

// Whether the shipped value file ends inside an item, as a copy cut short does (fscanf gives EOF
// there, and 0 at an item that is no number): after a "#NAD" line before its name line and
// variant, inside a "~DATA" line's three numbers, inside the title and the rows x columns values
// of a defined table, or inside the count, the ignored number and the (at most ten read) numbers
// of a "~TAB99" selection.  The file has neither an end mark nor a known count of blocks, so a
// cut right behind a whole item cannot be told from the end of a whole file.  An item that is
// no number ends its table or selection, as the reader ends it (that is no cut).  The stream is
// rewound afterwards.
bool Value_File_Ends_Inside_An_Item(FILE* stream, const NADEC1Tables* tables) {
    char line[300];
    bool cut = false;
    while (!cut && Read_File_Line(stream, line, sizeof line)) {
        int n = 0, number = 0;
        double value = 0.0;
        if (Starts_With(line, "#NAD")) {
            cut = !Read_File_Line(stream, line, sizeof line) || std::fscanf(stream, "%d", &number) == EOF;
        } else if (Starts_With(line, "~DATA")) {
            int result = 1;
            for (int i = 0; i < 3 && result == 1; ++i) result = std::fscanf(stream, "%d", &number);
            cut = result == EOF;
        } else if (Starts_With(line, "~TAB") && std::sscanf(line + 4, "%d", &n) == 1) {
            int result = 1;
            if (n == 99) {
                int count = 0;
                result = std::fscanf(stream, "%d", &count);
                if (result == 1) result = std::fscanf(stream, "%d", &number);
                for (int i = 0; result == 1 && i < count && i < EC1_SELECTION_COUNT; ++i)
                    result = std::fscanf(stream, "%d", &number);  // the reader takes ten at most
            } else if (n >= 1 && n <= EC1_TABLE_COUNT && tables->tables[n - 1] != nullptr) {
                const EC1LoadTable* table = tables->tables[n - 1];
                result = Read_File_Line(stream, line, sizeof line) ? 1 : EOF;  // the set title
                for (int i = 0; result == 1 && i < table->rows * table->columns; ++i)
                    result = std::fscanf(stream, "%lf", &value);
            }
            cut = result == EOF;
        }
    }
    std::rewind(stream);
    return cut;
}

int Read_Values_Of_Set(const char* path, const char* set_name, NADEC1Tables* tables, bool written_here);

}  // namespace

void Free_Load_Tables(NADEC1Tables* tables) {
    if (tables == nullptr) return;
    for (EC1LoadTable*& table : tables->tables) {
        Free_Table(table);
        table = nullptr;
    }
}

int Read_Load_Table_Definitions(NADEC1Tables* tables) {
    if (tables == nullptr) return 0;
    std::string path = Path_Below("DATA", "/NAD/KAFT-Tabs.def");
    FILE* stream = path.empty() ? nullptr : std::fopen(path.c_str(), "r");
    if (stream == nullptr) return 0;
    Free_Load_Tables(tables);
    std::memset(tables->selection, 0, sizeof tables->selection);
    int count = 0;
    char line[200];
    while (Read_File_Line(stream, line, sizeof line)) {
        int n = 0;
        if (!Starts_With(line, "#TAB") || std::sscanf(line + 4, "%d", &n) != 1 || n < 1 || n > EC1_TABLE_COUNT)
            continue;
        EC1LoadTable* table = Read_Definition(stream);
        if (table == nullptr) break;
        Free_Table(tables->tables[n - 1]);
        tables->tables[n - 1] = table;
        ++count;
    }
    std::fclose(stream);
    return count;
}

void Reset_Load_Tables(NADEC1Tables* tables) {
    if (tables == nullptr) return;
    // No value of the set read before survives the reset.
    for (EC1LoadTable* table : tables->tables) {
        if (table == nullptr) continue;
        Drop_Values(table);
        std::memset(table->values, 0, sizeof(double) * table->rows * table->columns);
    }
    std::memset(tables->selection, 0, sizeof tables->selection);
    tables->numbers[EC1_DATA_SECOND] = 2;
    tables->numbers[EC1_DATA_THIRD] = 2;
    std::string path = Path_Below("DATA", "/NAD/KAFT-Tabs.val");
    if (!path.empty()) Read_Load_Table_Values_Of_Set(path.c_str(), "EC-Standardparameter", tables);
}

void Read_NAD_EC1_Tables(int file_number, const char* set_name, NADEC1Tables* tables) {
    // the user's file is the one this program writes: it is read only when whole
    if (file_number != 0) {
        const std::string path = Path_Below("DRAM", "/KAFT-NADs.def");
        if (!path.empty()) Read_Values_Of_Set(path.c_str(), set_name, tables, true);
        return;
    }
    const std::string path = Path_Below("DATA", "/NAD/KAFT-Tabs.val");
    if (!path.empty()) Read_Load_Table_Values_Of_Set(path.c_str(), set_name, tables);
}

int Read_Load_Table_Values_Of_Set(const char* path, const char* set_name, NADEC1Tables* tables) {
    return Read_Values_Of_Set(path, set_name, tables, false);
}

namespace {

int Read_Values_Of_Set(const char* path, const char* set_name, NADEC1Tables* tables, bool written_here) {
    if (path == nullptr || set_name == nullptr || tables == nullptr) return 0;
    FILE* stream = std::fopen(path, "r");
    if (stream == nullptr) return 0;
    // the user's file must be whole as its writer leaves it; the shipped one must not end
    // inside an item (a copy cut short)
    if (written_here ? !Value_File_Is_Whole(stream, tables) : Value_File_Ends_Inside_An_Item(stream, tables)) {
        std::fclose(stream);
        Emit_Error_Message("Die Lasttabellen-Datei %s ist beschädigt (unvollständig); ihre Werte werden nicht übernommen"_cp,
                           path);
        return 0;
    }
    if (NADTraceSwitch) std::printf(" EC1: searching %s\n", Text_For_Terminal(set_name).c_str());
    char line[300];
    bool at_block = false;  // the "#NAD" line of the next block was read already
    while (at_block || Read_File_Line(stream, line, sizeof line)) {
        if (!at_block && !Starts_With(line, "#NAD")) continue;
        at_block = false;
        if (!Read_File_Line(stream, line, sizeof line)) break;
        if (!Is_Name_Line_Of(line, set_name)) continue;
        int variant;
        if (std::fscanf(stream, "%d", &variant) == 1) tables->variant = variant;
        at_block = Read_Load_Table_Values(stream, tables) == 1;
    }
    std::fclose(stream);
    return 1;
}

}  // namespace

int Read_Load_Table_Values(FILE* stream, NADEC1Tables* tables) {
    if (stream == nullptr || tables == nullptr) return 0;
    if (NADTraceSwitch) std::printf(" EC1: reading ... ");
    char line[300];
    int at_block = 0;
    while (Read_File_Line(stream, line, sizeof line)) {
        if (Starts_With(line, "#NAD")) {
            at_block = 1;
            break;
        }
        if (Starts_With(line, "~TAB")) {
            int n = 0;
            if (std::sscanf(line + 4, "%d", &n) != 1) continue;
            if (n == 99) {
                Read_Selection(stream, tables);
                if (NADTraceSwitch) std::printf("99");
            } else if (n >= 1 && n <= EC1_TABLE_COUNT && tables->tables[n - 1] != nullptr) {
                Read_Table_Block(stream, tables->tables[n - 1]);
                if (NADTraceSwitch) std::printf("%d.", n);
            }
        } else if (Starts_With(line, "~DATA")) {
            int ignored, first, second;
            if (std::fscanf(stream, "%d%d%d", &ignored, &first, &second) == 3) {
                tables->numbers[EC1_DATA_SECOND] = first;
                tables->numbers[EC1_DATA_THIRD] = second;
            }
        }
    }
    if (NADTraceSwitch) std::printf("\n");
    return at_block;
}

void Apply_NAD_Flags_EC1(NADEC1Tables* tables, int flags) {
    if (tables == nullptr) return;
    tables->variant = flags != 0 ? 2 : 1;
    Drop_Values(tables->tables[(flags != 0 ? EC1_NEUTRAL_TABLE : EC1_GERMAN_TABLE) - 1]);
}

void Write_Load_Table_Values(FILE* stream, const NADEC1Tables* tables) {
    if (stream == nullptr || tables == nullptr) return;
    std::fprintf(stream, "~DATA\n");
    std::fprintf(stream, "%d %d %d\n\n", 1, tables->numbers[EC1_DATA_SECOND], tables->numbers[EC1_DATA_THIRD]);
    for (int n = 1; n <= EC1_TABLE_COUNT; ++n) {
        const EC1LoadTable* table = tables->tables[n - 1];
        if (table == nullptr || !table->loaded) continue;
        std::fprintf(stream, "~TAB%d\n", n);
        std::fprintf(stream, "%s\n", table->set_title != nullptr ? table->set_title : "");
        for (int row = 0; row < table->rows; ++row) {
            for (int column = 0; column < table->columns; ++column)
                std::fprintf(stream, " %6.3f", table->values[row * table->columns + column]);
            std::fprintf(stream, "\n");
        }
        std::fprintf(stream, "\n");
    }
    std::fprintf(stream, "~TAB99\n %d 0", static_cast<int>(EC1_SELECTION_COUNT));
    for (int value : tables->selection) std::fprintf(stream, " %d", value);
    std::fprintf(stream, "\n\n");
}

int Write_User_Load_Table_File(int append, const char* set_name, const NADEC1Tables* tables) {
    if (tables == nullptr || set_name == nullptr) return 0;
    std::string path = Path_Below("DRAM", "/KAFT-NADs.def");
    FILE* stream = path.empty() ? nullptr : std::fopen(path.c_str(), append ? "a" : "w");
    if (stream == nullptr) return 0;
    std::fprintf(stream, "#NAD\n");
    std::fprintf(stream, "%s\n", set_name);
    std::fprintf(stream, "%d\n\n", tables->variant);
    Write_Load_Table_Values(stream, tables);
    std::fclose(stream);
    return 1;
}

int Compare_Load_Tables(const NADEC1Tables* a, const NADEC1Tables* b) {
    if (a == nullptr || b == nullptr) return 1;
    for (int i = 0; i < EC1_TABLE_COUNT; ++i) {
        const EC1LoadTable* x = a->tables[i];
        const EC1LoadTable* y = b->tables[i];
        if (x == nullptr || y == nullptr) continue;
        if ((x->loaded != 0) != (y->loaded != 0)) return 1;
        if (!x->loaded) continue;
        if (x->rows != y->rows || x->columns != y->columns) return 1;
        for (int k = 0; k < x->rows * x->columns; ++k)
            if (std::fabs(x->values[k] - y->values[k]) > 0.0001) return 1;
    }
    for (int i = 0; i < EC1_SELECTION_COUNT; ++i)
        if (a->selection[i] != b->selection[i]) return 1;
    return a->numbers[EC1_DATA_SECOND] != b->numbers[EC1_DATA_SECOND] ||
                   a->numbers[EC1_DATA_THIRD] != b->numbers[EC1_DATA_THIRD]
               ? 1
               : 0;
}

void Copy_Load_Tables(NADEC1Tables* destination, const NADEC1Tables* source) {
    if (destination == nullptr || source == nullptr) return;
    for (int i = 0; i < EC1_TABLE_COUNT; ++i) {
        EC1LoadTable* to = destination->tables[i];
        const EC1LoadTable* from = source->tables[i];
        if (to == nullptr) continue;
        if (from == nullptr || !from->loaded) {
            to->loaded = 0;
            continue;
        }
        Set_Title(to, kUserSetTitle);
        // Both come from the same definitions; a table of another shape is copied where they
        // overlap and keeps its own values elsewhere.
        for (int row = 0; row < to->rows && row < from->rows; ++row)
            for (int column = 0; column < to->columns && column < from->columns; ++column)
                to->values[row * to->columns + column] = from->values[row * from->columns + column];
        to->loaded = 1;
    }
    std::memcpy(destination->selection, source->selection, sizeof destination->selection);
    destination->numbers[EC1_DATA_SECOND] = source->numbers[EC1_DATA_SECOND];
    destination->numbers[EC1_DATA_THIRD] = source->numbers[EC1_DATA_THIRD];
}

void Read_NAD_EC1_Tables_By_Name(void) {
    std::string path = Path_Below("DATA", "/NAD/KAFT-Tabs.val");
    if (!path.empty()) Read_Load_Table_Values_Of_Set(path.c_str(), "DIN 1055-(4+5)", Get_NAD_EC1_Tables());
}
