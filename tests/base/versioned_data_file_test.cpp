// Versioned data files: version checks, the typed fields as written and read back, fields that a
// file's structure version does not hold, long texts, and the values the format cannot carry.
#include "base/versioned_data_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/counting_allocator.h"
#include "base/message_output.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

class VersionedDataFile : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_DataFile_State();
        Reset_Platform();
        Reset_Message_Output();
    }
    void TearDown() override { Reset_DataFile_State(); }
};

const char* kRefused = "Alte Programmversion -> kann Daten nicht lesen!";

TEST_F(VersionedDataFile, DataVersionIsAcceptedUpToTheProgramsOwn) {
    const std::string long_comment = "# " + std::string(400, 'x') + " 9.9\n";
    struct Case {
        const char* name;
        std::string text;
        double program_version;
        int result;
        bool message;
    } cases[] = {
        {"equal version after comments", "# Kopf\n 1.2 # Datenversionsnummer\n", 1.2, 0, false},
        {"older file", " 1.1\n", 1.2, 0, false},
        {"newer file", "# Kopf\n 1.2\n", 1.1, 2, true},
        {"-1 is taken unchecked", " -1\n", 0.5, -1, false},
        {"no number", " abc\n", 1.0, 1, false},
        {"empty file", "", 1.0, 1, false},
        // A comment longer than any line buffer still ends at its line end: its tail is no data.
        {"long comment line", long_comment + " 1.0\n", 1.0, 0, false},
    };
    for (const Case& c : cases) {
        Reset_Platform();
        FILE* f = Stream_Of(c.text);
        EXPECT_EQ(Open_DataFile_Read(f, c.program_version), c.result) << c.name;
        std::fclose(f);
        ASSERT_EQ(Platform_Messages().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(Platform_Messages()[0].text, kRefused) << c.name;
        }
    }
}

TEST_F(VersionedDataFile, FieldsAreWrittenInTheirFormsAndReadBack) {
    const int count = 5;
    const double length = 2.5;
    const std::string text = Text_Written_By([&](FILE* f) {
        EXPECT_EQ(Open_DataFile_Write(f, 1.2), 0);
        EXPECT_EQ(Write_DataFile_Structure_Version(1.0), 0);
        EXPECT_EQ(Write_DataFile_Field(&count, 'i'), 0);
        EXPECT_EQ(Write_DataFile_Field(&length, 'd'), 0);
        EXPECT_EQ(Write_DataFile_Field("HEA300", 's'), 0);
        EXPECT_EQ(Write_DataFile_Field("a b", 't'), 0);
        EXPECT_EQ(Write_DataFile_Field("", 't'), 0);
        EXPECT_EQ(Write_DataFile_Field("X", 'c'), 0);
        EXPECT_EQ(Write_DataFile_Comment("Ende\nder Daten"), 0);
    });
    EXPECT_EQ(text, std::string(" 1.200000  # Datenversionsnummer\n 1.000000 # Strukturversionsnummer\n"
                                " 5  2.500000e+00  HEA300  a\x8C"
                                "b  !\xA7$%&/()=?  X # Ende der Daten\n"));

    FILE* f = Stream_Of(text);
    ASSERT_EQ(Open_DataFile_Read(f, 1.2), 0);
    ASSERT_EQ(Read_DataFile_Structure_Version(1.0), 0);
    int i = 0;
    double d = 0;
    char s[256], t1[256], t2[256] = "old", c[256];
    EXPECT_EQ(Read_DataFile_Field(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(Read_DataFile_Field(&d, 'd', 1.0, 0), 0);
    EXPECT_EQ(Read_DataFile_Field(s, 's', 1.0, 0), 0);
    EXPECT_EQ(Read_DataFile_Text(t1, 1.0, nullptr), 0);
    EXPECT_EQ(Read_DataFile_Field(t2, 't', 1.0, 0), 0);
    EXPECT_EQ(Read_DataFile_Field(c, 'c', 1.0, 0), 0);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(d, 2.5);
    EXPECT_STREQ(s, "HEA300");
    EXPECT_STREQ(t1, "a b");
    EXPECT_STREQ(t2, "");
    EXPECT_EQ(c[0], 'X');
    EXPECT_EQ(Read_DataFile_Field(&i, 'i', 1.0, 0), 1);  // only the comment is left
    std::fclose(f);
}

TEST_F(VersionedDataFile, FieldsNewerThanTheStructureTakeTheirDefaults) {
    // Data version 2, one structure of version 2 holding the int 7 and the double 8.5.
    FILE* f = Stream_Of(" 2.0\n 2.0\n 7 8.5\n");
    ASSERT_EQ(Open_DataFile_Read(f, 3.0), 0);
    ASSERT_EQ(Read_DataFile_Structure_Version(3.0), 0);
    char t[256] = "old";
    int i = 0;
    double d = 0;
    EXPECT_EQ(Read_DataFile_Field(t, 't', 3.0, 0), 0);   // since 3: absent, nothing consumed
    EXPECT_STREQ(t, "");
    EXPECT_EQ(Read_DataFile_Text(t, 2.5, "Vorgabe"), 0);
    EXPECT_STREQ(t, "Vorgabe");
    EXPECT_EQ(Read_DataFile_Int_Since(2.5, 2.5), 3);      // default rounded half away from zero
    EXPECT_EQ(Read_DataFile_Int_Since(2.5, -2.5), -3);
    EXPECT_EQ(Read_DataFile_Field(&i, 'i', 2.0, 0), 0);  // equal versions count as present
    EXPECT_EQ(i, 7);
    EXPECT_EQ(Read_DataFile_Field(&d, 'd', 4.0, -1.0), 0);
    EXPECT_EQ(d, -1.0);
    EXPECT_EQ(Read_DataFile_Field(&d, 'd', 1.5, 0), 0);
    EXPECT_EQ(d, 8.5);
    EXPECT_EQ(Read_DataFile_Field(&d, 'x', 1.0, 0), 1);
    Pop_DataFile_Structure_Version();
    EXPECT_EQ(Get_DataFile_Structure_Version(), 2.0);
    std::fclose(f);
}

TEST_F(VersionedDataFile, StructuresNestNineteenDeep) {
    std::string text = " 1\n";
    for (int k = 0; k < 21; ++k) text += " 1\n";
    FILE* f = Stream_Of(text);
    ASSERT_EQ(Open_DataFile_Read(f, 1.0), 0);
    for (int k = 0; k < DATAFILE_MAX_STRUCTURES; ++k) ASSERT_EQ(Read_DataFile_Structure_Version(1.0), 0) << k;
    EXPECT_EQ(Read_DataFile_Structure_Version(1.0), 1);  // a twentieth would overrun the stack
    EXPECT_EQ(Read_DataFile_Structure_Version(1.0), 1);
    EXPECT_EQ(Get_DataFile_Structure_Version(), 1.0);
    EXPECT_EQ(Push_DataFile_Structure_Version(0.0), 1);
    std::fclose(f);
}

// A structure version that cannot be read leaves the stack as it was, so that the caller's
// structure still governs; a pushed version of an unversioned record governs until popped.
TEST_F(VersionedDataFile, UnreadableStructureVersionPushesNothing) {
    FILE* f = Stream_Of(" 2\n x\n");
    ASSERT_EQ(Open_DataFile_Read(f, 2.0), 0);
    EXPECT_EQ(Read_DataFile_Structure_Version(2.0), 1);
    EXPECT_EQ(Get_DataFile_Structure_Version(), 2.0);
    EXPECT_EQ(Push_DataFile_Structure_Version(0.0), 0);
    EXPECT_EQ(Get_DataFile_Structure_Version(), 0.0);
    Pop_DataFile_Structure_Version();
    EXPECT_EQ(Get_DataFile_Structure_Version(), 2.0);
    std::fclose(f);
}

TEST_F(VersionedDataFile, LongTextsRoundTripAndBadLengthsFail) {
    const char* texts[] = {nullptr, "", "zwei\nZeilen mit  Blanks"};
    for (const char* original : texts) {
        const std::string file = Text_Written_By([&](FILE* f) {
            Open_DataFile_Write(f, 1.0);
            EXPECT_EQ(Write_DataFile_Long_Text(&original), 0);
            const int after = 4;
            Write_DataFile_Field(&after, 'i');
        });
        if (original == nullptr || *original == '\0') {
            EXPECT_NE(file.find(" 0 \n"), std::string::npos) << "length 0, one blank, line end";
        }
        FILE* f = Stream_Of(file);
        ASSERT_EQ(Open_DataFile_Read(f, 1.0), 0);
        char* read = Strdup_Counted("old");
        EXPECT_EQ(Read_DataFile_Long_Text(&read, 1.0, nullptr), 0);
        if (original == nullptr || *original == '\0') {
            EXPECT_EQ(read, nullptr);
        } else {
            EXPECT_STREQ(read, original);
        }
        EXPECT_EQ(Read_DataFile_Int(), 4) << "the field after the long text";
        Free_And_Null(&read);
        std::fclose(f);
    }
    struct Bad {
        const char* name;
        std::string text;
    } bad[] = {{"length above 1 MiB", " 1 2000000 abc\n"}, {"negative length", " 1 -3 abc\n"},
               {"short read", " 1 10 abc\n"}, {"no length", " 1 abc\n"},
               // A text cannot hold a zero byte: it would read back as a shorter text.
               {"zero byte in the text", std::string(" 1 3 a\0b\n", 9)}};
    for (const Bad& b : bad) {
        FILE* f = Stream_Of(b.text);
        ASSERT_EQ(Open_DataFile_Read(f, 1.0), 0);
        char* read = Strdup_Counted("old");
        EXPECT_EQ(Read_DataFile_Long_Text(&read, 1.0, nullptr), 1) << b.name;
        EXPECT_EQ(read, nullptr) << b.name;
        std::fclose(f);
    }
}

TEST_F(VersionedDataFile, ValuesThatWouldNotReadBackAreRefusedOrMadeReadable) {
    // Words that would split or vanish between separators are refused and nothing is written.
    const std::string long_word(300, 'w');
    struct Refused {
        const char* name;
        const void* value;
        char type;
    } refused[] = {{"empty word", "", 's'},          {"word with blank", "HE A", 's'},
                   {"word of 300 bytes", long_word.c_str(), 's'}, {"character 0", "", 'c'},
                   {"blank character", " ", 'c'},  {"unknown letter", "x", 'q'},
                   // A value that begins with '#' would read back as a comment.
                   {"comment character", "#", 'c'}, {"comment word", "#1", 's'}, {"comment text", "#1 Feld", 't'}};
    for (const Refused& r : refused) {
        const std::string text = Text_Written_By([&](FILE* f) {
            Open_DataFile_Write(f, 1.0);
            EXPECT_EQ(Write_DataFile_Field(r.value, r.type), 1) << r.name;
        });
        EXPECT_EQ(text, " 1.000000  # Datenversionsnummer\n") << r.name;
    }
    // A text is cut to what the reader takes, and its separators become blanks.
    const std::string long_text = std::string(250, 'a') + " bcdefghij";
    const std::string file = Text_Written_By([&](FILE* f) {
        Open_DataFile_Write(f, 1.0);
        Write_DataFile_Field(long_text.c_str(), 't');
        Write_DataFile_Field("Tab\tund\nZeile", 't');
        const int after = 9;
        Write_DataFile_Field(&after, 'i');
    });
    FILE* f = Stream_Of(file);
    ASSERT_EQ(Open_DataFile_Read(f, 1.0), 0);
    char t[256];
    ASSERT_EQ(Read_DataFile_Field(t, 't', 0, 0), 0);
    EXPECT_EQ(std::string(t), long_text.substr(0, 255));
    ASSERT_EQ(Read_DataFile_Field(t, 't', 0, 0), 0);
    EXPECT_STREQ(t, "Tab und Zeile");
    EXPECT_EQ(Read_DataFile_Int(), 9);
    std::fclose(f);
    // A word in a file longer than any destination is a read error, not a write past it.
    FILE* g = Stream_Of(" 1 " + std::string(300, 'z') + "\n");
    ASSERT_EQ(Open_DataFile_Read(g, 1.0), 0);
    EXPECT_EQ(Read_DataFile_Field(t, 's', 0, 0), 1);
    std::fclose(g);
}

TEST_F(VersionedDataFile, PlaceholdersHaveTheirForms) {
    const std::string text = Text_Written_By([&](FILE* f) {
        Open_DataFile_Write(f, 1.0);
        for (char type : {'c', 'd', 'i', 's', 't'}) EXPECT_EQ(Write_DataFile_Placeholder(type), 0);
    });
    EXPECT_EQ(text, " 1.000000  # Datenversionsnummer\n *  -1.000000e+00  0  ***  *** ");
}

}  // namespace
