// Imported sections for the tests: exchange-file texts with an OBJECT block of the given section
// type and a name of 24 characters, followed by the test's own keyword blocks, and list entries
// that hold them.
#pragma once

#include <string>

#include "section_engine/imported_sections.h"

namespace imported_test {

inline std::string Section_Text(int type, const std::string& blocks) {
    return "\nOBJECT\n" + std::to_string(type) + " 1000 1001\n\xAE" + std::string("Querschnitt             ") + "\xAF\n" +
           blocks;
}

// A new list entry holding the text.
inline ImportedSection* New_Section(int type, const std::string& blocks) {
    ImportedSection* entry = New_Imported_Section();
    const std::string text = Section_Text(type, blocks);
    Set_Imported_Section_Text(entry, text.data(), static_cast<int>(text.size()));
    return entry;
}

}  // namespace imported_test
