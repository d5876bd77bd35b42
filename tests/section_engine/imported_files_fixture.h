// Fixture of the tests of the files of imported sections: a position "P001" in a fresh folder,
// an empty list, the default file names, the link off, and EXEC and STEGBLECH_BASICNAME restored
// afterwards.  Also the exchange texts that the cross-section program answers with.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "section_engine/section_engine.h"
#include "test_support.h"

// An answer of the cross-section program for a thin-walled section: two nodes, one line of 0.5 cm
// with a free end cut at 90 degrees, the given values of FEMVALUES and the VALUES block.
inline std::string Thin_Walled_Text(const std::string& name = "Flachstahl 100x5         ",
                                    const std::string& fem_values = "FEMVALUES\n2 0.4167 0.0\n") {
    return "\nOBJECT\n1 1000 1001\n\xAE" + name.substr(0, 24) + "\xAF\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 0.5\n" +
           "NEWLINES\n1 1 2 0 0 0.5 0.5 0 0 0 0 0 0 1 90 0 0\n -1\n" + fem_values + "VALUES\n.A__ 5.0\n";
}

// A thick-walled answer whose POLYS block has contours + 1 contours of three points each.
inline std::string Thick_Walled_Text(int contours) {
    std::string text = "\nOBJECT\n2 1000 1001\n\xAEVollquerschnitt         \xAF\nPOLYS " + std::to_string(contours) + "\n";
    for (int c = 0; c <= contours; ++c) text += "3\n1 0 0 0\n2 4 0 0\n3 0 3 0.5\n";
    return text;
}

class ImportedFiles : public ::testing::Test {
protected:
    TempFolder folder;
    std::string base;

    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            const char* value = std::getenv(kSaved[i]);
            saved_set[i] = value != nullptr;
            saved[i] = value != nullptr ? value : "";
        }
        unsetenv("EXEC");
        unsetenv("STEGBLECH_BASICNAME");
        base = folder.file("P001");
        Set_Base_Path(base.c_str());
        Reset_All();
    }
    void TearDown() override {
        Reset_All();
        Reset_Position_Files();
        for (int i = 0; i < 2; ++i)
            if (saved_set[i]) setenv(kSaved[i], saved[i].c_str(), 1);
            else unsetenv(kSaved[i]);
    }

    // A new entry at the tail holding text.
    ImportedSection* Section_From(const std::string& text) {
        ImportedSection* entry = New_Imported_Section();
        Set_Imported_Section_Text(entry, text.data(), static_cast<int>(text.size()));
        return entry;
    }

    // Makes $EXEC/Z3-UVID with the program (the script, executable) and, when asked, the model
    // editor, and sets EXEC to it.  Returns the program's folder.
    std::string Install_Program(const std::string& script, bool with_editor) {
        const std::string exec = folder.file("exec");
        std::filesystem::create_directories(exec + "/Z3-UVID");
        Write_File(exec + "/Z3-UVID/S.exe", script);
        chmod((exec + "/Z3-UVID/S.exe").c_str(), 0755);
        if (with_editor) Write_File(exec + "/Z3-UVID/Zevuzo.exe", "");
        setenv("EXEC", exec.c_str(), 1);
        return exec + "/Z3-UVID";
    }

private:
    static constexpr const char* kSaved[2] = {"EXEC", "STEGBLECH_BASICNAME"};
    bool saved_set[2] = {};
    std::string saved[2];

    static void Reset_All() {
        Reset_Imported_Sections();
        Reset_Platform();
        Reset_Section_Exchange_File_Name();
        Reset_Imported_Section_Store_Extension();
        Reset_Section_List_File_Name();
        Reset_SELV_Link();
    }
};
