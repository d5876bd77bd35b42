// EN 1991 part of a national-annex set: up to ten numeric load tables (factors by zone and
// height and the like).  Their shape comes once per run from the definition file
// %DATA%/NAD/KAFT-Tabs.def; their values per set from a table-value file: %DATA%/NAD/KAFT-Tabs.val
// for the shipped sets, %DRAM%/KAFT-NADs.def for the user's sets.  A value file holds one block
// per set: "#NAD", the set name, the variant, a "~DATA" line and "~TAB<n>" blocks.
#pragma once

#include <cstdio>

// A table has 1 to EC1_TABLE_SIZE_MAX columns and as many rows at most.
enum { EC1_TABLE_COUNT = 10, EC1_SELECTION_COUNT = 10, EC1_TABLE_SIZE_MAX = 1000 };
// Tables of one annex only (their numbers as the files give them): table 8 belongs to the German
// annex, table 9 to the sets without it.
enum { EC1_GERMAN_TABLE = 8, EC1_NEUTRAL_TABLE = 9 };
// Slots of NADEC1Tables::numbers: the second and third number of the "~DATA" line.
enum { EC1_DATA_SECOND = 0, EC1_DATA_THIRD = 1 };

struct EC1LoadTable {
    char* title_1;         // first line after #TAB<n> in the definition file
    char* title_2;         // second line
    char* set_title;       // line after ~TAB<n> of the set's block, or null
    char* dimension_text;  // the word read with the column and row counts
    int columns;
    int rows;
    int loaded;            // 1 when the values of the current set were read
    int layout_a[4];
    int layout_b[4];       // its first two numbers stored minus those of layout_a (the
                           // difference fits an int, else the definition is damaged)
    double* values;        // rows x columns, row by row
};

// Every member starts zero (no table defined), also in a set declared without initialiser.
struct NADEC1Tables {
    int variant = 0;                          // 2 for a set with a non-zero flags word, else 1
    int numbers[2] = {};                      // second and third number of the "~DATA" line
    int selection[EC1_SELECTION_COUNT] = {};  // numbers of the "~TAB99" line
    EC1LoadTable* tables[EC1_TABLE_COUNT] = {};  // table n at index n - 1, null when not defined
};

// Frees every table and its texts and clears the pointers.
void Free_Load_Tables(NADEC1Tables* tables);
// Reads the definition file (replacing any tables defined before); the number of tables read.
// A file that cannot be opened leaves the tables as they are and gives 0; a damaged definition
// (a short one, a size outside 1 to EC1_TABLE_SIZE_MAX, layout numbers whose difference does
// not fit an int) stops the read there (the tables before it stay).
int Read_Load_Table_Definitions(NADEC1Tables* tables);
// The values of every table are dropped (zero, not loaded), the two numbers become 2 and 2, then
// the values of "EC-Standardparameter" are read from the shipped value file.
void Reset_Load_Tables(NADEC1Tables* tables);
// Reads the set's block from the user value file (file number not 0) or the shipped one.  The
// user's file, which Write_User_Load_Table_File writes, is read only when it is whole: every block
// ends with the selection line "~TAB99" and its numbers, written last in every block, and every
// table block holds all its values.  A file cut at a line end inside a block is named damaged in
// an error message and nothing of it is read.  The shipped file is refused the same way when it
// ends inside an item (a block's name and variant, the "~DATA" numbers, a defined table's title
// and values, the selection): a copy cut short.
void Read_NAD_EC1_Tables(int file_number, const char* set_name, NADEC1Tables* tables);
// Reads every block of the value file whose name line equals the set name (without trailing
// blanks); a later block overwrites an earlier one.  0 when the file cannot be opened, else 1.
int Read_Load_Table_Values_Of_Set(const char* path, const char* set_name, NADEC1Tables* tables);
// Reads one block's "~DATA" and "~TAB<n>" lines up to the next "#NAD" line (consumed) or the end
// of the file; a table's values end at the first item that is no number (the rest keep what
// they held).  Returns 1 when it stopped at a "#NAD" line, else 0.
int Read_Load_Table_Values(FILE* stream, NADEC1Tables* tables);
// Non-zero flags: variant 2 and the values of table 9 dropped; zero: variant 1 and table 8
// dropped (set title freed, loaded mark cleared).
void Apply_NAD_Flags_EC1(NADEC1Tables* tables, int flags);
// Writes the "~DATA" line, every loaded table and the selection line.
void Write_Load_Table_Values(FILE* stream, const NADEC1Tables* tables);
// Writes (or appends) the set's block to %DRAM%/KAFT-NADs.def; 0 when it cannot, else 1.
int Write_User_Load_Table_File(int append, const char* set_name, const NADEC1Tables* tables);
// 0 when equal, 1 when a table's loaded mark, dimensions or values (beyond 0.0001), the selection
// or the two numbers differ; the variant is not compared.
int Compare_Load_Tables(const NADEC1Tables* a, const NADEC1Tables* b);
// Reads the block "DIN 1055-(4+5)" of the shipped value file into the active set's tables.
void Read_NAD_EC1_Tables_By_Name(void);
// Copies the values of every loaded source table into the destination table of the same number
// (set title "benutzerdefiniert, editierbar"), clears the loaded mark of the others, and copies
// the selection and the two numbers.  Destination first.
void Copy_Load_Tables(NADEC1Tables* destination, const NADEC1Tables* source);
