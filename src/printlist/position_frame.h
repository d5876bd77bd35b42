// The frame of a position's print list: opening the file with its contents entry and the
// version heading, closing it, the module code of the running variant, and small writers that
// several checks share (symbol graphic block, running list items, fixed-format table cells).
#pragma once

#include <cstdio>

// Suffix of the position's print list, formed at start-up from the File-Id ("_%02d.OLI").
// Open_Position_Print_List fails while it is empty.
void Set_Print_List_Suffix(const char* suffix);
const char* Get_Print_List_Suffix(void);

// Opens the print list (base path + suffix) and writes the frame: heading numbering set up
// (inline numbers; none with no_numbers), "#NEWPAGE" unless continue_flag, the reserved space,
// the "#CONTENTS" entry " POS. <number>: <title>" and, when the module's VERSION file is found,
// the one-cell heading table with the version text.  The list is written into a new file beside
// the print list, which replaces the earlier print list only at a successful close (whole files,
// base/whole_files.h).  Null when that file cannot be created (nothing is written then).
FILE* Open_Position_Print_List(const char* number, const char* title, int continue_flag,
                               double reserved_cm, int no_numbers);
// Ends the open paragraph, closes the stream and puts the new print list in place of the
// earlier one.  1 when the print list was written whole; 0 for null or when any write, the
// flush, the close or the rename failed: the earlier print list then stays as it was and the
// failure is kept with its reason.
int Close_Position_Print_List(FILE* stream);

// Module letters / digits of the running application (160 "QP" "70", 162 "QR" "72",
// 163 "QT" "73", else "??"): exactly two characters are stored; returns the buffer.
char* Get_Module_Letters(char* buffer);
char* Get_Module_Number(char* buffer);
// The same for the other product line (125 to 128): "??" in this program.
char* Get_Other_Module_Letters(char* buffer);
char* Get_Other_Module_Number(char* buffer);
// "Y3-EC3" and the module digits, e.g. "Y3-EC370": the folder of the module's VERSION file.
const char* Get_Module_Folder_Name(void);

// A graphic block showing the symbol file <name>.ocm of the viewer's symbol folder; nothing for
// a null stream, a null or empty name, a width below 1 cm or a height below 0.5 cm.  The
// caller ends the open paragraph first.
void Write_OLI_Symbol_Graphic(FILE* stream, const char* name, double width, double height);
// One item of a running list: ";  " before it, or a new line every items_per_line items
// (0 or less: 3).  The result of the write, or index for a null stream or an empty text.
int Write_OLI_List_Item(FILE* stream, int index, int items_per_line, const char* text);

// Table cells, written straight into a table row (nothing for a null stream).
// Utilisation with three decimals: red above 1.001, underlined when it is the governing value
// (|governing - value| < 0.0001), "---" for zero, a red "Fehler" for negative values; a
// governing value below -1.1 writes the bare number.
void Write_OLI_Ratio_Cell(FILE* stream, double governing, double value);
// The same with two decimals and without the red colour above 1.001.
void Write_OLI_Ratio_Cell_2(FILE* stream, double governing, double value);
// " " and the value with "%8.2lf" / "%8.3lf", underlined when within 0.001 / 0.0001 of either
// reference.
void Write_OLI_Cell_Marked_2(FILE* stream, double first, double second, double value);
void Write_OLI_Cell_Marked_3(FILE* stream, double first, double second, double value);
void Write_OLI_Cell_8_1(FILE* stream, double value);
void Write_OLI_Cell_7_1(FILE* stream, double value);
void Write_OLI_Cell_6_1(FILE* stream, double value);
void Write_OLI_Cell_4_1(FILE* stream, double value);
void Write_OLI_Cell_9_2(FILE* stream, double value);

// Directory of the path made absolute, with its final separator, in a static buffer of at most
// 260 characters ("" for null or a longer name).
const char* Get_Path_Directory(const char* path);
// Copies a file byte by byte over the destination; 0, or 1 when either cannot be opened or a
// read or write fails (the destination is then left as it was).
int Copy_Text_File(const char* source, const char* destination);
