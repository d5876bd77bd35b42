// Record-file texts and the version check.
#include "base/record_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "base/program_version.h"
#include "base/batch_flag.h"
#include "test_support.h"

namespace {

class RecordText : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Platform();
        Set_Batch_Refresh_Flag(0);
    }
    void TearDown() override { Set_Batch_Refresh_Flag(0); }
};

}  // namespace

TEST_F(RecordText, VersionCheckAcceptsOlderAndSpecialVersions) {
    struct Case {
        int file, program, import;
        int expected;
    } cases[] = {
        {22, 22, 0, 1}, {0, 22, 0, 1}, {-1, 22, 0, 1}, {9999, 22, 0, 1}, {12000, 22, 1, 1},
        {23, 22, 0, 0}, {23, 22, 1, 0}, {9998, 22, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check_File_Version(c.file, c.program, c.import), c.expected) << c.file << " / " << c.program;
}

TEST_F(RecordText, NewerVersionShowsTheMessageOfItsFileKind) {
    EXPECT_EQ(Check_File_Version(23, 22, 0), 0);
    EXPECT_EQ(Check_File_Version(23, 22, 1), 0);
    const auto& shown = Platform_Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, "PrintMessage");
    EXPECT_EQ(shown[0].text,
              "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
              "Bitte aktualisieren Sie das Programm.");
    EXPECT_EQ(shown[1].text,
              "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
              "Bitte fordern Sie eine neue Programmversion an.");
}

TEST_F(RecordText, BatchRunRefusesSilently) {
    Set_Batch_Refresh_Flag(1);
    EXPECT_EQ(Check_File_Version(23, 22, 0), 0);
    EXPECT_TRUE(Platform_Messages().empty());
}

TEST_F(RecordText, ClearStandardsEditionResetsTheEdition) {
    static const int edition = 1;
    Set_Standards_Edition(&edition);
    SpecialModeText = "x";
    Clear_Standards_Edition("EC3", 0);
    EXPECT_EQ(Get_Standards_Edition(), nullptr);
    EXPECT_EQ(SpecialModeText, nullptr);
}

TEST(RecordTextInMemory, TildeAndBlankFunctions) {
    struct Case {
        const char* input;
        int (*function)(char*);
        const char* expected;
        int result;
    } cases[] = {
        {"~~", Restore_Blanks_From_Tilde, "  ", 0},
        {"", Restore_Blanks_From_Tilde, "", 0},
        {"HEB~300~S~235", Restore_Blanks_From_Tilde, "HEB 300 S 235", 1},
        {"HEB 300", Replace_Blanks_With_Tilde, "HEB~300", 1},
        {"  a b  ", Trim_Blanks, "a b", 1},
        {"", Trim_Blanks, "", 0},
        {"   ", Trim_Blanks, "", 1},
        {" a b c ", Remove_All_Blanks, "abc", 1},
        {"    ", Remove_All_Blanks, "", 0},
    };
    for (const auto& c : cases) {
        char text[64];
        std::snprintf(text, sizeof text, "%s", c.input);
        EXPECT_EQ(c.function(text), c.result) << '"' << c.input << '"';
        EXPECT_STREQ(text, c.expected) << '"' << c.input << '"';
    }
}

TEST(RecordTextInMemory, PaddingCuttingAndCopying) {
    char name[64];
    std::snprintf(name, sizeof name, "%s", std::string(50, 'x').c_str());
    Pad_With_Blanks(name, 41);
    EXPECT_EQ(std::string(name), std::string(40, 'x'));
    std::snprintf(name, sizeof name, "S235");
    Pad_With_Blanks(name, 8);
    EXPECT_STREQ(name, "S235   ");

    std::snprintf(name, sizeof name, "s355j2+n");
    Make_Upper_Case(name);
    EXPECT_STREQ(name, "S355J2+N");

    char destination[8] = "old";
    Copy_Text_Bounded(destination, "", 8);  // empty source: nothing changes
    EXPECT_STREQ(destination, "old");
    Copy_Text_Bounded(destination, "abcdefghij", 8);
    EXPECT_STREQ(destination, "abcdefg");

    char text[32] = " \t lead and trail \r\n";
    EXPECT_EQ(Trim_Spaces_By_Flags(text, 2), 17);
    EXPECT_STREQ(text, " \t lead and trail");
    EXPECT_EQ(Trim_Spaces_By_Flags(text, 1), 14);
    EXPECT_STREQ(text, "lead and trail");

    char out[10];
    EXPECT_EQ(Copy_String_Trim_Pad("  ab  ", out, 10, 1 | 2 | 4), 9);
    EXPECT_STREQ(out, "ab       ");
    EXPECT_EQ(Copy_String_Trim_Pad(nullptr, out, 10, 0), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(Copy_String_Trim_Pad("abc", nullptr, 10, 0), 0);
}

TEST(RecordTextInFiles, GuillemetTextIsCutAt99Characters) {
    std::string long_text(120, 'g');
    FILE* f = Stream_Of(" \n\t\xAE" + long_text + "\xAF rest");
    char buffer[100];
    EXPECT_EQ(Read_Guillemet_String(f, buffer), 99);
    EXPECT_EQ(std::string(buffer), std::string(99, 'g'));
    EXPECT_EQ(Rest_Of(f), std::string(21, 'g') + "\xAF rest");
    std::fclose(f);

    f = Stream_Of("  x\xAEtext\xAF");
    EXPECT_EQ(Read_Guillemet_String(f, buffer), 0);  // not a guillemet: the x is consumed
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(Rest_Of(f), "\xAEtext\xAF");
    std::fclose(f);
}

TEST(RecordTextInFiles, GuillemetRoundTrip) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Guillemet_String(f, "Träger Achse 3"_cp), 0);
    EXPECT_EQ(Write_Guillemet_String(f, nullptr), 0);
    std::rewind(f);
    char buffer[100];
    EXPECT_EQ(Read_Guillemet_String(f, buffer), 14);
    EXPECT_STREQ(buffer, "Träger Achse 3"_cp);
    EXPECT_EQ(Read_Guillemet_String(f, buffer), 0);
    std::fclose(f);
    EXPECT_EQ(Write_Guillemet_String(nullptr, "x"), 1);
}

TEST(RecordTextInFiles, DelimitedTextKeepsSizeMinusOne) {
    FILE* f = Stream_Of("  [abcdefghij] next");
    char buffer[5];
    EXPECT_EQ(Read_Delimited_String(f, buffer, 5, '[', ']'), 4);
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(Rest_Of(f), " next");
    std::fclose(f);
    EXPECT_EQ(Read_Delimited_String(nullptr, buffer, 5, '[', ']'), -1);
    EXPECT_EQ(Read_Delimited_String(f = Stream_Of("x"), buffer, 0, '[', ']'), -1);
    std::fclose(f);
}

TEST(RecordTextInFiles, LinesAndPrefixes) {
    FILE* f = Stream_Of("first line\n#EC3 12\nlast");
    EXPECT_EQ(Find_Line_With_Prefix(f, "#EC3", 0), 1);
    EXPECT_EQ(Rest_Of(f), "last");
    EXPECT_EQ(Find_Line_With_Prefix(f, "first", 1), 1);  // from the start again
    EXPECT_EQ(Find_Line_With_Prefix(f, "#EC9", 1), 0);
    EXPECT_EQ(Find_Line_With_Prefix(f, "", 1), 0);
    std::rewind(f);
    char buffer[6];
    EXPECT_EQ(Read_Line(f, buffer, 6), 6);  // cut: returns the size
    EXPECT_STREQ(buffer, "first");
    EXPECT_EQ(Read_Line(f, buffer, 6), 6);
    EXPECT_STREQ(buffer, "#EC3 ");
    EXPECT_EQ(Read_Line(f, buffer, 6), 5);  // "last" and the zero
    EXPECT_EQ(Read_Line(nullptr, buffer, 6), 1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(Read_Line(f, nullptr, 6), -1);
    std::fclose(f);
}

TEST(RecordTextInFiles, NumberLines) {
    FILE* f = Stream_Of("1.5 -2e3 7\n0x10 010 5\n 3.25\n4.5 6\n");
    double d[4];
    EXPECT_EQ(Read_Double_Line(f, d, 4), 1);
    EXPECT_DOUBLE_EQ(d[0], 1.5);
    EXPECT_DOUBLE_EQ(d[1], -2000.0);
    EXPECT_DOUBLE_EQ(d[2], 7.0);
    EXPECT_DOUBLE_EQ(d[3], 0.0);  // missing value
    int i[3];
    EXPECT_EQ(Read_Int_Line(f, i, 3), 1);
    EXPECT_EQ(i[0], 16);  // hexadecimal
    EXPECT_EQ(i[1], 8);   // octal
    EXPECT_EQ(i[2], 5);
    EXPECT_EQ(Read_Doubles(f, d, 4), 3);  // across lines, then end of file
    EXPECT_DOUBLE_EQ(d[0], 3.25);
    EXPECT_DOUBLE_EQ(d[2], 6.0);
    EXPECT_DOUBLE_EQ(d[3], 0.0);
    EXPECT_EQ(Read_Double_Line(f, d, 2), 0);
    std::fclose(f);
}
