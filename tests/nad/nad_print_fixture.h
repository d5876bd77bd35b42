// Fixture of the national-annex print tables: the national-annex fixture with a fresh print-list
// writer, a captured print list and display options from a catalogue entry of application 160.
#pragma once

#include <cstdlib>
#include <string>

#include "nad_fixture.h"
#include "printlist/print_list_capture.h"
#include "printlist/printlist.h"

class NADPrintFixture : public NADFixture {
protected:
    void SetUp() override {
        NADFixture::SetUp();
        Reset_OLI_Writer();
    }
    // The running application 160 with the given "#NADS" section in its catalogue file.
    void Use_Rules(const std::string& nads_section) {
        setenv("EXEC", exec.path().c_str(), 1);
        setenv("STEGBLECH_APPLICATION", "160", 1);
        ASSERT_EQ(std::system(("mkdir -p '" + exec.file("Y3-EC370") + "'").c_str()), 0);
        Write_File(exec.file("Y3-EC370/APP160.DEF"), nads_section);
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    TempFolder exec;
    PrintListCapture out;
};
