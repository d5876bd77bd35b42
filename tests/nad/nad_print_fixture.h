// Fixture of the national-annex print tables: the national-annex fixture with a fresh print-list
// writer, a captured print list and display options from a catalogue entry of application 160;
// and the expected texts of the frames that the tables share.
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

// The heading table of the parameter block, naming the set.
inline std::string Parameter_Heading_Text(const std::string& set_name) {
    return "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp + (" " + set_name) +
           "\n0 0 -1 -1\n#END_OF_TEXT\n#LAYOUT ypos 1 -0.5\n";
}

// The title table of a code, the title as printed (with ", NA <set>" where the table names it),
// kept on one page with the head and first rows of its table.
inline std::string Code_Title_Text(const std::string& title) {
    return "#LAYOUT reserve 2.1\n#SHOWTABLE\n0 1 0\n " + title + "\n0 0 -1 -1\n#END_OF_TEXT\n#LAYOUT ypos 1 -0.5\n";
}

// The head of a chapter table.
inline const std::string kChapterHeadText =
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";
