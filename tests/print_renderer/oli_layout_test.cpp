// Layout instructions of the print list.
#include "print_renderer/oli_layout.h"

#include <gtest/gtest.h>

#include "test_support.h"

TEST(OliLayout, InstructionsAreLinesOfTheirOwn) {
    FILE* f = std::tmpfile();
    OLI_reserveSpaceCM(f, 3.0f);
    OLI_setYPositionCM(f, 1, -0.5f);
    OLI_setMarginsCM(f, 65537, 9.5f, 0.0f);
    OLI_storeYPosition(f, 4);
    OLI_restoreYPosition(f, 4);
    OLI_setBookmark(f, 0x10, "1. Querschnitt\n2");
    OLI_setBookmark(f, 0x11, nullptr);
    OLI_setFlags(f, 0x380);
    OLI_setLayout(f, 4115);
    OLI_setConvertionFlags(f, 1);
    OLI_pushMargins(f);
    OLI_popMargins(f, 0x100000);
    OLI_resetMaxMargin(f);
    std::rewind(f);
    EXPECT_EQ(Rest_Of(f),
              "#LAYOUT reserve 3\n"
              "#LAYOUT ypos 1 -0.5\n"
              "#LAYOUT margins 65537 9.5 0\n"
              "#LAYOUT store 4\n"
              "#LAYOUT restore 4\n"
              "#LAYOUT bookmark 0x10 1. Querschnitt 2\n"
              "#LAYOUT bookmark 0x11\n"
              "#LAYOUT flags 0x380\n"
              "#LAYOUT layout 4115\n"
              "#LAYOUT convert 1\n"
              "#LAYOUT push_margins\n"
              "#LAYOUT pop_margins 0x100000\n"
              "#LAYOUT reset_max_margin\n");
    std::fclose(f);
    OLI_reserveSpaceCM(nullptr, 1.0f);  // a null stream writes nothing and does not crash
    OLI_setBookmark(nullptr, 0, "x");
}

TEST(OliLayout, PrintableLengthSkipsMarkup) {
    struct Case {
        const char* text;
        int length;
    } cases[] = {
        {"", 0},
        {"N\xCE\\Ed\xCEr = 5", 7},                          // N, Ed, " = 5"
        {"\xCE{C 1 40 140 255}rot\xCE{C 768}", 3},          // colour groups
        {"a\xCE{\xCEL 1 2\xCE{x}}b", 2},                    // nested group
        {"\xCEHQuerschnitt", 11},
        {"cut\xCE", 3},                                      // escape cut off by the end
        {nullptr, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MT_String_Length(c.text), c.length) << (c.text ? c.text : "null");
}
