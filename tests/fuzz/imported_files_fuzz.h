// Shared pieces of the fuzz targets of the files of imported sections: a position "P001" in the
// fuzz folder with the cross-section program and its model editor installed below EXEC (so that
// the section list file carries its extended rows), the file texts the writers make, and the
// checks of an imported section.
#pragma once

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_support.h"
#include "section_engine/section_engine.h"

// Base path of the position; the list, the file names and the link start afresh.
inline std::string Fuzz_Start_Position() {
    Reset_Imported_Sections();
    Reset_Section_Exchange_File_Name();
    Reset_Imported_Section_Store_Extension();
    Reset_Section_List_File_Name();
    Reset_SELV_Link();
    Fuzz_Put_File("exec/Z3-UVID/S.exe", "", 0);
    Fuzz_Put_File("exec/Z3-UVID/Zevuzo.exe", "", 0);
    setenv("EXEC", (std::string(Fuzz_Folder()) + "/exec").c_str(), 1);
    const std::string base = std::string(Fuzz_Folder()) + "/P001";
    Set_Base_Path(base.c_str());
    return base;
}

// An answer of the cross-section program: a channel of four nodes and three lines with their
// extended rows, the given values and a few section values.
inline std::string Fuzz_Thin_Walled_Answer() {
    return "\nOBJECT\n1 1000 1001\n\xAE" "U 100                   \xAF\nNODES 4\n1 5 10\n2 0 10\n3 0 0\n4 5 0\n"
           "LINES 3\n1 1 2 0.85\n2 2 3 0.6\n3 3 4 0.85\n"
           "NEWLINES\n1 1 2 0 0 0.85 0.85 0 0 0 0 0 0.5 1 90 0 0\n2 2 3 0 0 0.6 0.6 0 0 0 0 0 0 1 0 0 0\n"
           "3 3 4 0 0 0.85 0.85 0 0 0 0.5 0 0 1 0 90 0\n -1\n"
           "FEMVALUES\n10 2.12 414 1 2 3 4 5 6 7 8\nVALUES\n.A__ 13.5\n.I11 206\n.ALF 0\n";
}

// A thick-walled answer: two contours of a hollow rectangle.
inline std::string Fuzz_Thick_Walled_Answer() {
    return "\nOBJECT\n2 1000 1001\n\xAE" "Hohlkasten              \xAF\nPOLYS 1\n"
           "4\n1 0 0 0\n2 10 0 0\n3 10 8 0\n4 0 8 0\n4\n5 1 1 0\n6 9 1 0\n7 9 7 0.5\n8 1 7 0\n"
           "PICTURE 1\n4\n0 0\n10 0\n10 8\n0 8\n4\n1 1\n9 1\n9 7\n1 7\n";
}

// The list holds a channel, a thick-walled section and the channel again.
inline void Fuzz_Fill_List() {
    for (const std::string& text : {Fuzz_Thin_Walled_Answer(), Fuzz_Thick_Walled_Answer(), Fuzz_Thin_Walled_Answer()}) {
        ImportedSection* entry = New_Imported_Section();
        Set_Imported_Section_Text(entry, text.data(), static_cast<int>(text.size()));
    }
}

// A section that reads holds a 24-character name and a text of size - 1 characters whose end is
// zero; an empty one holds nothing.
inline void Fuzz_Check_Section(const ImportedSection* entry) {
    FUZZ_CHECK(entry != nullptr);
    if (entry->size == 0) {
        FUZZ_CHECK(entry->text == nullptr);
        return;
    }
    FUZZ_CHECK(entry->text != nullptr && entry->size >= 1 && entry->text[entry->size - 1] == '\0');
    FUZZ_CHECK(std::strlen(entry->name) == IMPORTED_SECTION_NAME_SIZE);
}
