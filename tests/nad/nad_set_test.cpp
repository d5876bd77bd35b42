// The active national-annex set: the shipped sets, the user's sets, the selection by name and
// what happens when a set cannot be found or read.
#include "nad/nad_set.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "nad/nad_set_file.h"
#include "nad_fixture.h"
#include "test_support.h"

namespace {

using NadSet = NADFixture;

std::string User_Set(int number, const std::string& name, double gamma_M1) {
    return "NAD/Version 1\n\n " + std::to_string(number) + " \xAE" + name + "\xAF 0\n" + NADFixture::Neutral_Sections("#EC2") +
           "\n\n#EC3\n EC3-1 Parameter\n 0 1.0 " + std::to_string(gamma_M1) +
           " 1.25\n EC3-8 Parameter\n 1 1.25 1 1 1 1.1 1.1\n" + NADFixture::Neutral_Sections("#EC9");
}

// The flags word and the EN 1993-1-1 values that both kinds of set are checked for.
struct GeneralValues {
    int flags;
    double gamma_M0, gamma_M1, gamma_M2, gamma_M2_acc;
    int use_f_for_chi_LT;
    double e0_elastic[5], e0_plastic[5];
};

void Expect_General_Values(const NADEC3Record* ec3, const GeneralValues& v) {
    EXPECT_EQ(ec3->flags, v.flags);
    EXPECT_DOUBLE_EQ(ec3->general.gamma_M0, v.gamma_M0);
    EXPECT_DOUBLE_EQ(ec3->general.gamma_M1, v.gamma_M1);
    EXPECT_DOUBLE_EQ(ec3->general.gamma_M2, v.gamma_M2);
    EXPECT_DOUBLE_EQ(ec3->general.gamma_M2_acc, v.gamma_M2_acc);
    EXPECT_EQ(ec3->general.use_f_for_chi_LT, v.use_f_for_chi_LT);
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(ec3->general.e0_elastic[k], v.e0_elastic[k]) << k;
        EXPECT_DOUBLE_EQ(ec3->general.e0_plastic[k], v.e0_plastic[k]) << k;
    }
}

// The partial factors of the German national annexes to EN 1993-1-1, -1-8, -1-9, -6 and to
// EN 1999-1-1, and the neutral values of the Eurocodes' recommendations as this program ships
// them, each written out here as the annex tables give them.
void Expect_German_Values(const NADEC3Record* ec3, const NADEC9Record* ec9) {
    ASSERT_NE(ec3, nullptr);
    Expect_General_Values(ec3, {1, 1.00, 1.10, 1.25, 1.15, 1, {600, 550, 350, 250, 150}, {600, 550, 350, 250, 150}});
    EXPECT_DOUBLE_EQ(ec3->parts.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(ec3->parts.gamma_M3_ser, 1.10);
    EXPECT_DOUBLE_EQ(ec3->parts.gamma_M7, 1.10);
    EXPECT_EQ(ec3->parts.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(ec3->parts.eta, 1.2);
    const double gamma_Mf[4] = {1.00, 1.15, 1.15, 1.35};  // DT/low, SL/low, DT/high, SL/high
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(ec3->parts.gamma_Mf[k], gamma_Mf[k]) << k;
    EXPECT_DOUBLE_EQ(ec3->parts.gamma_M_ser, 1.00);
    ASSERT_NE(ec9, nullptr);
    EXPECT_EQ(ec9->flags, 1);
    EXPECT_DOUBLE_EQ(ec9->gamma_M1, 1.10);
    EXPECT_DOUBLE_EQ(ec9->gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(ec9->gamma_Mw, 1.25);
}

void Expect_Neutral_Values(const NADEC3Record* ec3, const NADEC9Record* ec9) {
    ASSERT_NE(ec3, nullptr);
    Expect_General_Values(ec3, {0, 1.00, 1.00, 1.25, 1.25, 0, {350, 300, 250, 200, 150}, {300, 250, 200, 150, 100}});
    EXPECT_DOUBLE_EQ(ec3->parts.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(ec3->parts.eta, 1.2);
    ASSERT_NE(ec9, nullptr);
    EXPECT_EQ(ec9->flags, 0);
    EXPECT_DOUBLE_EQ(ec9->gamma_M0, 1.10);
    EXPECT_DOUBLE_EQ(ec9->gamma_Ma, 3.00);
}

// The one box shown so far and the one notice of the load.
void Expect_Box_And_Notice(const std::string& title, const std::string& text, const char* notice) {
    ASSERT_EQ(Platform_Messages().size(), 1u);
    EXPECT_EQ(Platform_Messages()[0].title, title);
    EXPECT_EQ(Platform_Messages()[0].text, text);
    const char* notices[2];
    ASSERT_EQ(Get_NAD_Load_Notices(notices), 1);
    EXPECT_STREQ(notices[0], notice);
}

}  // namespace

TEST_F(NadSet, FirstAccessorLoadsTheGermanSetFromData) {
    Expect_German_Values(Get_NAD_EC3(), Get_NAD_EC9());
    EXPECT_EQ(Get_NAD_Set_Flags(), 1);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_STREQ(Get_NAD_Label(), "Deutschland");
    EXPECT_EQ(Get_NAD_Number(), 18);
    EXPECT_EQ(Get_Active_NAD_Set()->user_set, 0);
    EXPECT_EQ(Get_NAD_Load_Problems(), 0);
    EXPECT_TRUE(Platform_Messages().empty()) << Shown();
}

TEST_F(NadSet, NeutralSetComesFromStandardNad) {
    EXPECT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    Expect_Neutral_Values(Get_NAD_EC3(), Get_NAD_EC9());
    EXPECT_EQ(Get_NAD_Set_Flags(), 0);
    EXPECT_STREQ(Get_NAD_Label(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_Number(), 19);
    EXPECT_TRUE(Platform_Messages().empty()) << Shown();
}

// The box names the file and its fault, and that nothing is computed with other values (the
// callers refuse the calculation while Get_NAD_Refusal names the set).
TEST_F(NadSet, MissingSetFileGivesNeutralValuesUnderTheirOwnName) {
    TempFolder empty;
    setenv("DATA", empty.path().c_str(), 1);
    Expect_Neutral_Values(Get_NAD_EC3(), Get_NAD_EC9());
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_STREQ(Get_NAD_Label(), "EC-Standardparameter");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");  // the position keeps its choice
    EXPECT_EQ(Get_NAD_Load_Problems(), NAD_PROBLEM_FILE_UNREADABLE);
    Expect_Box_And_Notice("Lesefehler",
                          "Die Datei des nationalen Anhangs \"Deutschland\"\n" + empty.path() +
                              "/NAD/Deutschland.NAD\nfehlt.\nMit anderen Werten wird nicht gerechnet: die Position\n"
                              "wird erst mit einem lesbaren nationalen Anhang berechnet.",
                          "Die Datei des NAD \"Deutschland\" ist nicht lesbar, es gelten die EC-Standardparameter");
}

TEST_F(NadSet, BatchRunShowsNoBoxButKeepsTheNotice) {
    Set_Batch_Refresh_Flag(1);
    TempFolder empty;
    setenv("DATA", empty.path().c_str(), 1);
    EXPECT_EQ(Select_NAD_By_Name("Deutschland"), 0);
    EXPECT_TRUE(Platform_Messages().empty()) << Shown();
    const char* notices[2];
    EXPECT_EQ(Get_NAD_Load_Notices(notices), 1);
}

TEST_F(NadSet, DamagedOrNewerGermanFileIsNotTakenInPart) {
    struct Case {
        const char* ec3;
        int problem;
        const char* title;
    } cases[] = {
        {" EC3-1 Parameter\n 5 1.0 1.1 1.25 1.0 1.0\n", NAD_PROBLEM_FILE_UNREADABLE, "Lesefehler"},
        {" EC3-1 Parameter\n 6 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n 0.4 0.75 0 1.0 1 1.0\n"
         " 600 550 350 250 150 600 550 350 250 150\n EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n"
         " 1 1.15 1.15 1.35\n 1 1.1\n",
         NAD_PROBLEM_FILE_NEWER, "!! ACHTUNG !!"},
    };
    for (const auto& c : cases) {
        SetUp();
        TempFolder data;
        ASSERT_EQ(std::system(("mkdir '" + data.path() + "/NAD'").c_str()), 0);
        std::string file = data.path() + "/NAD/Deutschland.NAD";
        std::string content = std::string("NAD/Version 1\n\n 18 \xAE" "Deutschland\xAF 1\n\n\n#EC3\n") + c.ec3;
        Write_File(file, content);
        setenv("DATA", data.path().c_str(), 1);
        Expect_Neutral_Values(Get_NAD_EC3(), Get_NAD_EC9());
        EXPECT_EQ(Get_NAD_Set_Flags(), 0) << c.ec3;
        EXPECT_STREQ(Get_NAD_Label(), "EC-Standardparameter") << c.ec3;
        EXPECT_EQ(Get_NAD_Load_Problems(), c.problem) << c.ec3;
        ASSERT_EQ(Platform_Messages().size(), 1u) << c.ec3;
        EXPECT_EQ(Platform_Messages()[0].title, c.title);
        EXPECT_EQ(Read_File(file), content);  // a failed read leaves the file as it was
    }
}

TEST_F(NadSet, UserSetsAreListedUpToTheFirstGap) {
    Write_User_Set(1, User_Set(20, "Büro Nord"_cp, 1.05));
    Write_User_Set(2, User_Set(21, "Werk 2", 1.15));
    Write_User_Set(4, User_Set(22, "Verloren", 1.2));
    Scan_NAD_Catalogue();
    const NADCatalogue* catalogue = Get_NAD_Catalogue();
    ASSERT_EQ(catalogue->count, 4);
    EXPECT_STREQ(catalogue->name[NAD_CATALOGUE_STANDARD], "EC-Standardparameter");
    EXPECT_STREQ(catalogue->name[NAD_CATALOGUE_GERMANY], "Deutschland");
    EXPECT_STREQ(catalogue->name[2], "B\x81ro Nord");
    EXPECT_EQ(catalogue->user_file[3], 2);
    EXPECT_EQ(catalogue->set_number[3], 21);

    EXPECT_EQ(Select_NAD_By_Name("Werk 2"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.15);
    EXPECT_EQ(Get_Active_NAD_Set()->user_set, 1);
    EXPECT_EQ(Get_NAD_Number(), 21);
    EXPECT_STREQ(Get_NAD_Label(), "Werk 2 (benutzerdefiniert)");
    EXPECT_TRUE(Platform_Messages().empty()) << Shown();

    unsetenv("DRAM");
    Scan_NAD_Catalogue();
    EXPECT_EQ(Get_NAD_Catalogue()->count, 2);
}

// The names the module keeps can be chosen again: a catalogue entry and the active name itself.
TEST_F(NadSet, NamesTheModuleKeepsCanBeChosenAgain) {
    Write_User_Set(1, User_Set(20, "Werk 2", 1.15));
    Scan_NAD_Catalogue();
    EXPECT_EQ(Select_NAD_By_Name(Get_NAD_Catalogue()->name[2]), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Werk 2");
    EXPECT_EQ(Select_NAD_By_Name(Get_Active_NAD_Name()), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Werk 2");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.15);
    EXPECT_TRUE(Platform_Messages().empty()) << Shown();
}

// A user set whose name holds a line break is listed by the name's first line; its file is
// damaged, so choosing it leaves the neutral values in force and says so.
TEST_F(NadSet, UserSetNamedOverTwoLinesIsListedByItsFirstLine) {
    Write_User_Set(1, User_Set(20, "Werk\n#EC3", 1.15));
    Set_Batch_Refresh_Flag(1);
    Scan_NAD_Catalogue();
    ASSERT_EQ(Get_NAD_Catalogue()->count, 3);
    EXPECT_STREQ(Get_NAD_Catalogue()->name[2], "Werk");
    EXPECT_EQ(Select_NAD_By_Name("Werk"), 0);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Werk");
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_Load_Problems(), NAD_PROBLEM_FILE_UNREADABLE);
}

TEST_F(NadSet, FirstOfTwoEqualNamesIsLoaded) {
    Write_User_Set(1, User_Set(20, "Doppelt", 1.05));
    Write_User_Set(2, User_Set(21, "Doppelt", 1.15));
    EXPECT_EQ(Select_NAD_By_Name("Doppelt"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.05);
}

TEST_F(NadSet, UnknownSetFallsBackToDeutschlandWithTheWarningSheet) {
    EXPECT_EQ(Select_NAD_By_Name("Anderer Rechner"), 0);
    Expect_German_Values(Get_NAD_EC3(), Get_NAD_EC9());
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    Expect_Box_And_Notice("Warnung",
                          "Das mit dem Programm verkn\x81pfte NAD\nAnderer Rechner\nkann nicht gefunden werden.\n"
                          "Um die Stabilit\x84t des Programms zu\ngew\x84hrleisten, wird auf das NAD\nDeutschland\n"
                          "umgeschaltet. Wenn Sie dies\nnicht w\x81nschen, w\x84hlen Sie\nbitte ein anderes NAD aus.",
                          "Das NAD \"Anderer Rechner\" kann nicht gefunden werden, es gilt das NAD \"Deutschland\"");
}

TEST_F(NadSet, UnknownSetInTheBatchRunDoesNotWait) {
    Set_Batch_Refresh_Flag(1);
    EXPECT_EQ(Select_NAD_By_Name("Anderer Rechner"), 0);
    EXPECT_TRUE(Platform_Messages().empty()) << Shown();
    EXPECT_EQ(Get_NAD_Load_Problems(), NAD_PROBLEM_SET_NOT_FOUND);
    EXPECT_STREQ(Get_NAD_Label(), "Deutschland");
}

TEST_F(NadSet, LocalDefinitionsOfOldPositionsMeanDeutschland) {
    EXPECT_EQ(Select_NAD_By_Name("lokale Definitionen"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Load_Problems(), 0);
    EXPECT_TRUE(Platform_Messages().empty()) << Shown();
    EXPECT_EQ(Select_NAD_By_Name(nullptr), 1);  // a null name loads "Deutschland" and reports the load
}

TEST_F(NadSet, LongUserNameIsCutInTheLabel) {
    std::string name(90, 'n');
    Write_User_Set(1, User_Set(20, name, 1.05));
    EXPECT_EQ(Select_NAD_By_Name(name.c_str()), 0);
    EXPECT_EQ(std::string(Get_NAD_Label()), std::string(63, 'n'));
}
