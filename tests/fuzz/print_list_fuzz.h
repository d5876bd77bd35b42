// The position print list of a fuzz target: opened with its frame in the target's scratch folder
// (base path <folder>/POS, print list POS_01.OLI), closed, and its text read back.
#pragma once

#include <string>

#include "base/base.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_support.h"
#include "printlist/printlist.h"

// The print list opened with the frame's contents entry for number and title; aborts when it
// cannot be created (the scratch folder is the target's own).
inline FILE* Fuzz_Open_Print_List(const char* number, const char* title, double reserved_cm, int no_numbers) {
    Set_Base_Path((std::string(Fuzz_Folder()) + "/POS").c_str());
    Set_Print_List_Suffix("_01.OLI");
    FILE* stream = Open_Position_Print_List(number, title, 1, reserved_cm, no_numbers);
    FUZZ_CHECK(stream != nullptr);
    return stream;
}

// Closes the print list, which must be written whole, and returns its text.
inline std::string Fuzz_Close_Print_List(FILE* stream) {
    FUZZ_CHECK(Close_Position_Print_List(stream) == 1);
    return Fuzz_File_Text(std::string(Fuzz_Folder()) + "/POS_01.OLI");
}
