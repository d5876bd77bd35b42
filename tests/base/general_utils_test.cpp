// General utilities: table interpolation, text copies, number lists and German number words,
// versions, the diagnostic channel, the periodic-function stack and the file functions.
#include "base/general_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/counting_allocator.h"
#include "file_limit_support.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

struct GeneralUtilsTest : ::testing::Test {
    void SetUp() override {
        Reset_General_Utils();
        Reset_Allocation_Counter();
    }
    void TearDown() override { Reset_General_Utils(); }
};

// A fresh folder under the system's temporary directory, removed with the fixture.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "stegblech_utils_XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
    std::string Write(const std::string& name, const std::string& text) const {
        fs::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << text;
        return (path / name).string();
    }
};

std::string Read_All(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets EXEC for the test and restores the previous value afterwards.
struct ExecVariable {
    std::string previous;
    bool had;
    explicit ExecVariable(const std::string& value) {
        const char* old = std::getenv("EXEC");
        had = old != nullptr;
        if (had) previous = old;
        setenv("EXEC", value.c_str(), 1);
    }
    ~ExecVariable() {
        if (had)
            setenv("EXEC", previous.c_str(), 1);
        else
            unsetenv("EXEC");
    }
};

TEST_F(GeneralUtilsTest, InterpolateUnsortedTable) {
    const double x[] = {2, 0, 1}, y[] = {20, 0, 10};
    struct Case {
        double x, expected;
    } cases[] = {{1.5, 15}, {3, 30}, {-1, -10}, {0.25, 2.5}, {1, 10}, {0, 0}};
    for (const auto& c : cases) EXPECT_NEAR(Interpolate_Table_Value(3, x, y, c.x), c.expected, 1e-12) << c.x;
    EXPECT_EQ(Interpolate_Table_Value(1, x, y, 99), 20);
    EXPECT_EQ(Interpolate_Table_Value(0, x, y, 1), 0);
    EXPECT_EQ(Interpolate_Table_Value(3, nullptr, y, 1), 0);

    // equal x: kept in their given order, a jump below the table's start gives -1e100
    const double jx[] = {1, 0, 1}, jy[] = {10, 0, 5};
    EXPECT_NEAR(Interpolate_Table_Value(3, jx, jy, 1), 10, 1e-12);
    const double sx[] = {0, 0, 1}, sy[] = {0, 5, 1};
    EXPECT_EQ(Interpolate_Table_Value(3, sx, sy, -1), -1e100);
    EXPECT_EQ(Get_Allocation_Counter(), 0);
}

TEST_F(GeneralUtilsTest, TrimAndPaddedCopies) {
    char text[] = "ab  ";
    EXPECT_EQ(Trim_Trailing_Blanks(text), 1);
    EXPECT_STREQ(text, "ab");
    char blanks[] = "   ";
    EXPECT_EQ(Trim_Trailing_Blanks(blanks), -1);
    EXPECT_STREQ(blanks, "");
    char line[] = "x \n";
    EXPECT_EQ(Trim_Trailing_Blanks(line), 0);
    EXPECT_STREQ(line, "x");
    EXPECT_EQ(line[2], '\n');
    EXPECT_EQ(Trim_Trailing_Blanks(nullptr), 0);

    char buffer[8];
    std::memset(buffer, 'Z', sizeof buffer);
    Copy_String_Zero_Padded(buffer, "abc", 6);
    EXPECT_EQ(std::string(buffer, 8), std::string("abc\0\0\0ZZ", 8));
    Copy_String_Zero_Padded(buffer, "abcdefgh", 4);
    EXPECT_EQ(std::string(buffer, 5), std::string("abc\0\0", 5));
    EXPECT_EQ(Copy_String_Zero_Padded(buffer, nullptr, 4), buffer);

    std::memset(buffer, 'Z', sizeof buffer);
    Copy_String_Blank_Padded(buffer, "ab", 5);
    EXPECT_EQ(std::string(buffer, 7), std::string("ab   \0Z", 7));
    Copy_String_Blank_Padded(buffer, "abcdefg", 3);
    EXPECT_STREQ(buffer, "abc");
    Copy_String_Blank_Padded(buffer, nullptr, 2);
    EXPECT_STREQ(buffer, "  ");
    EXPECT_EQ(Copy_String_Blank_Padded(nullptr, "a", 3), nullptr);
}

TEST_F(GeneralUtilsTest, NumberLists) {
    struct Case {
        std::vector<int> values;
        const char* expected;
    } cases[] = {
        {{1, 2, 3, 4, 7}, "1 bis 4 und 7"},
        {{1, 2, 3}, "1 bis 2 und 3"},  // a run never takes in the last entry
        {{5}, "5"},
        {{3, 8}, "3 und 8"},
        {{1, 2}, "1 und 2"},
        {{1, 2, 3, 4, 5, 9, 10, 11, 20}, "1 bis 5, 9 bis 11 und 20"},
        {{4, 9, 12}, "4, 9 und 12"},
        {{-2, -1, 0, 5}, "-2 bis 0 und 5"},
        {{2147483646, 2147483647, 1}, "2147483646 bis 2147483647 und 1"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Format_Number_List(static_cast<int>(c.values.size()), c.values.data()), c.expected)
            << c.expected;
    EXPECT_STREQ(Format_Number_List(0, nullptr), "");
    Reset_General_Utils();
    EXPECT_EQ(Get_Allocation_Counter(), 0);
}

TEST_F(GeneralUtilsTest, GermanNumberWords) {
    struct Case {
        unsigned int n;
        const char* words;
    } cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {16, "Sechszehn"},
        {21, "Einundzwanzig"},
        {30, "Dreissig"},
        {55, "Fünfundfünfzig"_cp},
        {100, "Einhundert"},
        {111, "Einhundertelf"},
        {1000, "Eintausend"},
        {1001, "Eintausendeins"},
        {21000, "Einundzwanzigtausend"},
        {123456, "Einhundertdreiundzwanzigtausendvierhundertsechsundfünfzig"_cp},
        {1000001, "Einemillioneins"},
        {2000000, "Zweimillionen"},
        {1000000000, "Einemilliarde"},
        {3000000012u, "Dreimilliardenzwölf"_cp},
        {4294967285u, "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausend"
                      "zweihundertfünfundachtzig"_cp},
        {4294967286u, "Zahl zu gross"},
        {4294967295u, "Zahl zu gross"},
    };
    for (const auto& c : cases) EXPECT_STREQ(Spell_Number(c.n), c.words) << c.n;

    EXPECT_STREQ(Number_Word_Below_20(1, 1), "eins");
    EXPECT_STREQ(Number_Word_Below_20(1, 0), "ein");
    EXPECT_STREQ(Number_Word_Below_20(12, 0), "zwölf"_cp);
    EXPECT_STREQ(Number_Word_Below_20(0, 0), "-Fehler-");
    EXPECT_STREQ(Number_Word_Below_20(20, 0), "-Fehler-");
    EXPECT_STREQ(Tens_Word(35), "dreissig");
    EXPECT_STREQ(Tens_Word(5), "-Fehler-");
    EXPECT_STREQ(Tens_Word(100), "-Fehler-");
    EXPECT_STREQ(Number_Words_Below_100(41, 1), "einundvierzig");
    EXPECT_STREQ(Number_Words_Below_1000(101, 1), "einhunderteins");
    EXPECT_STREQ(Number_Words_Below_1000(101, 0), "einhundertein");
    EXPECT_STREQ(Number_Words_Full(7), "sieben");

    struct Small {
        int n;
        const char* word;
    } small[] = {{0, "keiner"}, {1, "einer"}, {5, "fünf"_cp}, {9, "neun"}, {12, "12"}, {-1, "-1"}};
    for (const auto& s : small) EXPECT_STREQ(Spell_Small_Count(s.n), s.word) << s.n;
}

TEST_F(GeneralUtilsTest, VersionWords) {
    int a, b;
    char suffix[4];
    Parse_Version_Word("Programm 3.07-rc1x", &a, &b, suffix);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(std::string(suffix, 4), std::string("rc1\0", 4));
    Parse_Version_Word("Stand 05/2024", &a, &b, suffix);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 2024);
    EXPECT_STREQ(suffix, "???");
    Parse_Version_Word("ohne", &a, &b, suffix);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);

    struct Case {
        const char *a, *b;
        int expected;
    } cases[] = {
        {"Stand 05/2024", "Stand 11/2023", 1}, {"Stand 11/2023", "Stand 05/2024", -1},
        {"x 11/2023", "x 05/2023", 1},         {"V 1.2-a", "V 1.2-b", -1},
        {"V 1.2-b", "W 1.2-a", 1},             {"V 1.2-a", "W 1.2-a", 0},
        {nullptr, "V 0.0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compare_Versions(c.a, c.b), c.expected) << (c.a ? c.a : "null") << " / " << c.b;
}

TEST_F(GeneralUtilsTest, ProgramVersionNumberFromTheVersionFile) {
    TempFolder folder;
    ExecVariable exec(folder.path.string());
    folder.Write("prog/VERSION", "Stegblech Stand 05/2024\n");
    folder.Write("short/VERSION", "X\n");
    EXPECT_EQ(Get_Program_Version_Number("prog"), 2024);
    EXPECT_EQ(Get_Program_Version_Number("missing"), 2024);  // no text: the last value stays
    EXPECT_EQ(Get_Program_Version_Number("short"), 0);
}

TEST_F(GeneralUtilsTest, DebugChannelAndRunTime) {
    testing::internal::CaptureStdout();
    Print_Debug_Message("a %d|", 1);
    Set_Debug_Output(nullptr);
    Print_Debug_Message("b %d|", 2);
    int on = 1;
    Set_Debug_Output(&on);
    Set_Run_Time_Measurement(nullptr);  // off already: nothing announced
    Start_Run_Time(3);                  // not measuring: nothing
    Set_Run_Time_Measurement(&on);
    Start_Run_Time(3);
    Start_Run_Time(4);
    Stop_Run_Time(3, "Lauf");
    Stop_Run_Time(4, nullptr);
    Stop_Run_Time(100, "nie");
    Start_Run_Time(-1);
    Set_Run_Time_Measurement(nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "a 1|"
              "\n>> Rechenzeitmessung aktiviert\n"
              ">> Rechenzeit  3:       0.00 sec (Lauf)\n"
              ">> Rechenzeit  4:       0.00 sec\n"
              "\n>> Rechenzeitmessung deaktiviert\n");
}

int Calls = 0;
void Routine_A() { Calls += 1; }
void Routine_B() { Calls += 10; }

TEST_F(GeneralUtilsTest, StackOfPeriodicFunctions) {
    Push_Call_Sometimes_Func(Routine_A);
    Push_Call_Sometimes_Func(Routine_B);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Routine_B);
    Pop_Call_Sometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Routine_A);
    Suspend_Call_Sometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Resume_Call_Sometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Routine_A);
    Pop_Call_Sometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Pop_Call_Sometimes_Func();  // empty: stays empty
    Resume_Call_Sometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);

    for (int i = 0; i < 25; ++i) Push_Call_Sometimes_Func(i % 2 ? Routine_B : Routine_A);  // grows twice
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Routine_A);
    Pop_Call_Sometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Routine_B);
    Clear_Call_Sometimes_Funcs();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Resume_Call_Sometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Reset_General_Utils();
    EXPECT_EQ(Get_Allocation_Counter(), 0);
}

TEST_F(GeneralUtilsTest, ReplaceTextInFile) {
    TempFolder folder;
    std::string file = folder.Write("pos.txt", "abc abc\nxyz\nabcabc");
    chmod(file.c_str(), 0640);
    EXPECT_EQ(Replace_Text_In_File(file.c_str(), "abc", "Q"), 4);
    EXPECT_EQ(Read_All(file), "Q Q\nxyz\nQQ");
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    struct stat status;
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    // a replacement that contains the search text is not searched again
    folder.Write("grow.txt", "aXa\n");
    EXPECT_EQ(Replace_Text_In_File((folder.path / "grow.txt").c_str(), "a", "aa"), 2);
    EXPECT_EQ(Read_All((folder.path / "grow.txt").string()), "aaXaa\n");

    // an occurrence across the 1024-byte reads of a long line is found
    std::string longline = std::string(1020, '-') + "NAME" + std::string(3000, '-') + "\n";
    std::string long_file = folder.Write("long.txt", longline);
    EXPECT_EQ(Replace_Text_In_File(long_file.c_str(), "NAME", "neuer Name"), 1);
    EXPECT_EQ(Read_All(long_file), std::string(1020, '-') + "neuer Name" + std::string(3000, '-') + "\n");

    // no occurrence: rewritten unchanged, 0
    EXPECT_EQ(Replace_Text_In_File(file.c_str(), "nichts", "x"), 0);
    EXPECT_EQ(Read_All(file), "Q Q\nxyz\nQQ");

    // a zero byte is text like any other: its line stays whole and the next one separate
    const std::string with_zero("ab\0cd\nxy\n", 10);
    std::string zero_file = folder.Write("zero.txt", with_zero);
    EXPECT_EQ(Replace_Text_In_File(zero_file.c_str(), "xy", "Z"), 1);
    EXPECT_EQ(Read_All(zero_file), std::string("ab\0cd\nZ\n", 9));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator{}), 4);  // no leftovers
}

TEST_F(GeneralUtilsTest, ReplaceTextInFileKeepsTheOriginalOnFailure) {
    TempFolder folder;
    std::string file = folder.Write("pos.txt", "alt\n");
    // the copy cannot be written: on a full disk (files may not grow past 16 bytes here)
    std::string big = folder.Write("big.txt", std::string(100, 'a') + "\n");
    EXPECT_EQ(Run_With_File_Size_Limit(16, [&] { return Replace_Text_In_File(big.c_str(), "a", "b") == -1; }), 1);
    EXPECT_EQ(Read_All(big), std::string(100, 'a') + "\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator{}), 2);  // no leftovers

    EXPECT_EQ(Replace_Text_In_File((folder.path / "fehlt.txt").c_str(), "a", "b"), -1);
    EXPECT_FALSE(fs::exists(folder.path / "fehlt.txt.tmp"));
    EXPECT_EQ(Replace_Text_In_File(file.c_str(), "", "b"), -1);
    EXPECT_EQ(Replace_Text_In_File(file.c_str(), nullptr, "b"), -1);
    EXPECT_EQ(Replace_Text_In_File(nullptr, "a", "b"), -1);
    EXPECT_EQ(Replace_Text_In_File(file.c_str(), "a", nullptr), -1);
    EXPECT_EQ(Read_All(file), "alt\n");
}

TEST_F(GeneralUtilsTest, FileTimeStatusAndSectionProgram) {
    TempFolder folder;
    std::string file = folder.Write("a.txt", "x");
    struct timeval times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimes(file.c_str(), times), 0);
    EXPECT_EQ(Get_File_Time(file.c_str()), 1000000000);
    EXPECT_EQ(Get_File_Time((folder.path / "fehlt").c_str()), -1);
    EXPECT_EQ(Get_File_Time(nullptr), -1);
    EXPECT_EQ(Query_File_Status((folder.path / "fehlt").c_str()), 1);

    ExecVariable exec(folder.path.string());
    EXPECT_EQ(Check_Section_Program_Present(), 0);
    folder.Write("Z3-UVID/S.exe", "");
    EXPECT_EQ(Check_Section_Program_Present(), 0);  // the first answer is kept
    Reset_General_Utils();
    EXPECT_EQ(Check_Section_Program_Present(), 1);
}

}  // namespace
