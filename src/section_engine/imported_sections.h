// Imported sections: sections drawn in the environment's cross-section program, kept whole as the
// text of the section exchange file they came in, in one program-wide list with reference
// counts.  Nothing is converted on import; every use parses the kept text by its keyword blocks
// through one shared read cursor.
//
// The text consists of keyword blocks (OBJECT, NODES, LINES, NEWLINES, FEMVALUES, POLYS,
// NEWPOLYS, PICTURE, VALUES, ...).  A keyword line is a line that begins with the keyword directly
// after a line feed: the first line of a text is never a keyword line, and a keyword matches as a
// prefix of the line ("LINES" does not match "NEWLINES").  Lengths are in cm.
#pragma once

enum {
    IMPORTED_SECTION_EMPTY = 0,         // nothing read (a failed read)
    IMPORTED_SECTION_THIN_WALLED = 1,   // node/line model
    IMPORTED_SECTION_THICK_WALLED = 2,  // contour polygons
    IMPORTED_SECTION_NAME_SIZE = 24,    // the name is exactly this many characters once read
};

struct ImportedSection {
    int type;        // IMPORTED_SECTION_EMPTY, _THIN_WALLED or _THICK_WALLED
    int size;        // characters of the text plus the closing zero; 0 without text
    int references;  // section descriptors that use the entry
    int marked;      // non-zero: print this section
    char name[IMPORTED_SECTION_NAME_SIZE + 1];  // blank-padded to 24 characters once read
    char* text;      // the whole exchange file as read, zero-terminated; owned (Calloc_Mem)
    ImportedSection* previous;
    ImportedSection* next;
};

// ---- The list ----
// Appends an empty entry (type 0, no text) at the tail and returns it.
ImportedSection* New_Imported_Section(void);
// Unlinks the entry and frees it with its text; null does nothing.
void Delete_Imported_Section(ImportedSection* entry);
// A new entry at the tail with the same type, size, name and a copy of the text; references 0.
// Null gives null.
ImportedSection* Copy_Imported_Section(const ImportedSection* entry);
// Adds delta to the reference count and returns the entry (null passes through).
ImportedSection* Add_Imported_Section_Reference(ImportedSection* entry, int delta);
// Deletes every entry whose reference count is 0.
void Purge_Imported_Sections(void);
// 0 when type, size, name and the first size characters of the text are equal, else 1.
int Compare_Imported_Sections(const ImportedSection* a, const ImportedSection* b);
// Looks from the head for another entry equal to this one; when found, adds the entry's
// references to it, deletes the entry and returns the one found; otherwise returns the entry.
ImportedSection* Merge_Imported_Section(ImportedSection* entry);
// 1-based position in the list, 0 when the entry is not in it.
int Get_Imported_Section_Index(const ImportedSection* entry);
// The entry at a 1-based position; null below 1 or beyond the end.
ImportedSection* Get_Imported_Section_By_Index(int position);
int Count_Imported_Sections(void);
int Get_Imported_Section_Type(const ImportedSection* entry);       // 0 for null
const char* Get_Imported_Section_Name(const ImportedSection* entry);  // null for null
// Sets the print mark (null passes through); Unmark clears the mark of every entry.
ImportedSection* Mark_Imported_Section(ImportedSection* entry);
void Unmark_Imported_Sections(void);
// The head of the list (null when empty); the entries follow through their next links.
ImportedSection* Get_First_Imported_Section(void);
// Moves an entry of the list to its tail (the reader of the store puts the entries that
// descriptors still use behind the store's sections); null or an entry not in the list does
// nothing.
void Move_Imported_Section_To_Tail(ImportedSection* entry);
// Deletes every entry (tests).
void Reset_Imported_Sections(void);

// ---- Reading the kept text ----
// 1 when the text has a keyword line for keyword, else 0 (also for null or an entry without
// text).  With count given, the integer behind the keyword on its line is read into it (left
// unchanged when none can be read).  On success the cursor stands at the next line (null when
// the keyword line is the last line).
int Find_Imported_Section_Block(const ImportedSection* entry, const char* keyword, int* count);
// The line at the cursor, as a pointer into the text (read it with scanf formats, which stop at
// the line feed), or null at the end; the cursor moves to the next line.
const char* Next_Imported_Section_Line(void);
// 1 when the VALUES block holds a line that begins with the four-character key and a number can
// be read from its fifth character (the first such line from the VALUES line to the end of the
// text), else 0.
int Get_Imported_Section_Value(const ImportedSection* entry, const char* key, double* value);
// The entry's name becomes new_name cut or blank-padded to 24 characters, and the name field of
// the OBJECT block (between the bytes 0xAE and 0xAF on one line) is overwritten with it, padded
// with blanks; the text keeps its length.  1 on success, 0 when the entry, its OBJECT block or a
// name field on one line is missing.
int Rename_Imported_Section(ImportedSection* entry, const char* new_name);
// Takes text as the entry's text (copied; its old text is freed) with type and name from the
// text's OBJECT block; an entry whose OBJECT block is missing, short or whose name is not exactly
// 24 characters becomes empty.  1 when the entry holds a section afterwards, else 0.
int Set_Imported_Section_Text(ImportedSection* entry, const char* text, int length);
