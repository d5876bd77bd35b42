// The store of imported sections (ImportedSectionStore): the list of imported sections kept with
// the position between runs, and numbered copies of it.
//
// The store lies in the position's folder beside the position's other files: its name is the whole
// base path, for a numbered store the number ("%d"), then the store extension (default ".DUS"),
// so "…/P001" gives "…/P001.DUS" and "…/P0013.DUS".  Every store function uses this one rule.
//
// A text file: the line "DUMAK-SELV-ConversionFile V.1", then per section k = 1, 2, … in list
// order an empty line, "@SYNCk@" and "type size «name»" with the 24-character name, directly
// followed by the first size - 1 characters of the section's text and a line end.  A section's
// position in the store is its position in the list, which section descriptors write into their
// files: the store and the descriptors are written from the same list.
#pragma once

// Writes the whole list to the plain store (n < 0) or to the store numbered n.  The new file
// takes the old one's place only once it is complete: a store that cannot be written stays as it
// was, after the message "Dateieröffnungsfehler: ...".  An empty list deletes the store.
// 1 when the store holds the list afterwards, else 0.
int Write_Imported_Section_Store(int n);
// Replaces the sections that no section descriptor uses by the sections of the plain store
// (n < 0) or of the store numbered n, in store order.  Entries that descriptors still use stay
// (after the store's sections).  Reading stops silently at the first damaged block; sections read
// until then stay.  A missing store leaves only the entries in use.
void Read_Imported_Section_Store(int n);
// Deletes the numbered stores of the position (names of the base path, digits and the store
// extension); the plain store and other files stay.
void Delete_Numbered_Section_Stores(void);
// Puts the store numbered n in the plain store's place.  0 when done; 1 when the numbered store
// does not exist or cannot be renamed (the plain store then stays as it was).
int Restore_Numbered_Section_Store(int n);

// Sets the store extension (at most 99 characters kept); returns the stored text, or null and no
// change for null.
const char* Set_Imported_Section_Store_Extension(const char* extension);
// Path of the plain (n < 0) or numbered store in one static buffer; null when too long.
const char* Get_Imported_Section_Store_Path(int n);
// The extension back to ".DUS" (tests).
void Reset_Imported_Section_Store_Extension(void);
