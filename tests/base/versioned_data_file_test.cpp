// Versioned data files: version refusal with its message, fields present or absent by the
// structure version, texts with blanks and the empty-text marker, comments between tokens.
#include "base/versioned_data_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

using namespace std::string_literals;

class DataFile : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_DataFile_State();
        Reset_Platform();
    }
    void TearDown() override {
        Reset_DataFile_State();
        Reset_Platform();
    }
    // A stream over the text, read from its start.
    FILE* Stream(const std::string& text) {
        FILE* f = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
        return f;
    }
};

TEST_F(DataFile, DataVersionAcceptedOrRefused) {
    const std::string text = "# Kommentar\n 1.200000  # Datenversionsnummer\n";
    FILE* f = Stream(text);
    EXPECT_EQ(Open_DataFile_Read(f, 1.2), 0);
    std::fclose(f);
    EXPECT_TRUE(Platform_Messages().empty());
    f = Stream(text);
    EXPECT_EQ(Open_DataFile_Read(f, 1.1), 2);
    std::fclose(f);
    ASSERT_EQ(Platform_Messages().size(), 1u);
    EXPECT_EQ(Platform_Messages()[0].text, "Alte Programmversion -> kann Daten nicht lesen!");
    f = Stream(" -1\n");
    EXPECT_EQ(Open_DataFile_Read(f, 1.0), -1);
    std::fclose(f);
    f = Stream(" x\n");
    EXPECT_EQ(Open_DataFile_Read(f, 1.0), 1);
    std::fclose(f);
}

TEST_F(DataFile, FieldsByStructureVersion) {
    FILE* f = Stream(" 1 2.000000 # Strukturversionsnummer\n 2.5e+00 7 text\n 1.5 3.25\n");
    ASSERT_EQ(Open_DataFile_Read(f, 1.0), 0);
    ASSERT_EQ(Read_DataFile_Structure_Version(2.0), 0);
    double d = 0;
    int i = 0;
    char t[8] = "x";
    EXPECT_EQ(Read_DataFile_Field(&d, 'd', 2.0, 9.0, 0), 0);  // equal versions count as present
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(Read_DataFile_Field(t, 't', 3.0, 0.0, sizeof t), 0);  // newer field: empty, nothing read
    EXPECT_EQ(t[0], '\0');
    EXPECT_EQ(Read_DataFile_Field(&i, 'i', 2.1, 4.5, 0), 0);  // default rounded half away from zero
    EXPECT_EQ(i, 5);
    EXPECT_EQ(Read_DataFile_Field(&i, 'i', 0.0, 0.0, 0), 0);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(Read_DataFile_Field(t, 's', 0.0, 0.0, 3), 0);  // cut to the destination
    EXPECT_STREQ(t, "te");
    Pop_DataFile_Structure_Version();
    // A structure of version 1.5 is accepted by 1.5 and refused by 1.4.
    EXPECT_EQ(Read_DataFile_Structure_Version(1.4), 2);
    Pop_DataFile_Structure_Version();
    EXPECT_EQ(Read_DataFile_Field(&d, 'd', 0.0, 0.0, 0), 0);
    EXPECT_EQ(d, 3.25);
    EXPECT_EQ(Read_DataFile_Field(&d, 'd', 0.0, 0.0, 0), 1);  // end of the input
    EXPECT_EQ(Read_DataFile_Field(&d, 'x', 0.0, 0.0, 0), 1);
    std::fclose(f);
}

TEST_F(DataFile, TextsRoundTrip) {
    FILE* out = std::tmpfile();
    ASSERT_EQ(Open_DataFile_Write(out, 1.0), 0);
    ASSERT_EQ(Write_DataFile_Structure_Version(1.0), 0);
    EXPECT_EQ(Write_DataFile_Field("a b", 't'), 0);
    EXPECT_EQ(Write_DataFile_Field("", 't'), 0);
    const double d = -0.0035;
    EXPECT_EQ(Write_DataFile_Field(&d, 'd'), 0);
    EXPECT_EQ(Write_DataFile_Field(&d, 'q'), 1);
    ASSERT_EQ(Write_DataFile_Line_End(), 0);
    std::rewind(out);
    char text[200] = {};
    std::fread(text, 1, sizeof text - 1, out);
    EXPECT_EQ(std::string(text), " 1.000000  # Datenversionsnummer\n 1.000000 # Strukturversionsnummer\n a\x8C" "b  "s +
                                     "!º$%&/()=?"_cp + "  -3.500000e-03 \n");
    std::rewind(out);
    ASSERT_EQ(Open_DataFile_Read(out, 1.0), 0);
    ASSERT_EQ(Read_DataFile_Structure_Version(1.0), 0);
    char t1[10], t2[10];
    double back = 0;
    EXPECT_EQ(Read_DataFile_Field(t1, 't', 0.0, 0.0, sizeof t1), 0);
    EXPECT_EQ(Read_DataFile_Field(t2, 't', 0.0, 0.0, sizeof t2), 0);
    EXPECT_EQ(Read_DataFile_Field(&back, 'd', 0.0, 0.0, 0), 0);
    EXPECT_STREQ(t1, "a b");
    EXPECT_STREQ(t2, "");
    EXPECT_EQ(back, d);
    std::fclose(out);
}

}  // namespace
