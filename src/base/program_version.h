// Program version file and the edition switches of the standards catalogue.
//
// The version text heads the print list and the results file; it is read from
// %EXEC%/<product folder>/VERSION (the product folder of application 160 is "Y3-EC370").
// The three switches select which editions of design codes the standards catalogue names.
#pragma once

// Stores the pointer whose non-null value makes EN 1993-1-1 and EN 1993-1-8 be named in their
// 2025 editions (short names and references); returns it.  Null by default.
const void* Set_Standards_Edition(const void* edition);
const void* Get_Standards_Edition(void);
// On (1, the default): DIN 1045-1 in its edition 7.01 and the DIN-Fachberichte 101 to 104 in
// 3.03; off: 8.08 and 3.09.
void Set_Older_Concrete_Editions(int value);
int Get_Older_Concrete_Editions(void);
// Non-null: the references of EN 1992-1-2 name the pre-standard ENV 1992-1-2.  Null by default.
void Set_Prestandard_Fire_Edition(const void* value);
const void* Get_Prestandard_Fire_Edition(void);
// Back to the defaults above (tests).
void Reset_Standards_Editions(void);

// Reads "%EXEC%/<folder>/VERSION": the first line (at most 255 characters) without its line end;
// for every later line and every '<' in it followed by two characters on that line, these two
// characters replace the last two characters of the text (the last '<' of the file wins; a text
// shorter than two characters is left alone).  Returns one static text of 256 bytes, zero-filled
// behind the text, or null when EXEC is not set or the file cannot be opened.
const char* Read_Program_Version(const char* folder);
