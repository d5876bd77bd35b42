// National-annex set files: round trip, sections in any order, damaged and newer files, the
// section finder and the set-up of the user folder.
#include "nad/nad_set_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "nad/nad_set.h"
#include "file_limit_support.h"
#include "nad_fixture.h"
#include "test_support.h"

namespace {

const char* const kEc3German =
    " EC3-1 Parameter\n 5 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n 0.4 0.75 0 1.0 1 1.0\n"
    " 600 550 350 250 150 600 550 350 250 150\n"
    " EC3-8 Parameter\n 5 1.25 1.0 1.0 1.0 1.1 1.1\n 3 1.2\n 1.0 1.15 1.15 1.35\n 1.0 1.1\n";
const char* const kEc9 = " 5\n 1\n 1.0 1.3 1.25 1.25 1.1 1.25 3.0 1.0 1.2 1.05\n";

std::string Header(int number, const char* name, int flags) {
    return "NAD/Version 1\n\n " + std::to_string(number) + " \xAE" + name + "\xAF " + std::to_string(flags) + "\n";
}

int Read(const std::string& content, NADSet* set) {
    Set_NAD_Neutral_Defaults(set);
    return Read_From_Text(content, [&](FILE* f) { return Read_NAD_Set_File(f, set); });
}

// The section content that the record's writer writes.
template <typename Write, typename Record>
std::string Section_Of(Write write, const Record& record) {
    return Text_Written_By([&](FILE* f) { write(f, &record); });
}

// A set file and the status that reading it must give.
struct FileCase {
    std::string text;
    int status;
};

// Reads each file; one read soundly holds the neutral EN 1996 factors, as it carries no "#EC6"
// section or a short one.
template <std::size_t N>
void Expect_Read_Statuses(const FileCase (&cases)[N]) {
    for (const FileCase& c : cases) {
        NADSet set;
        EXPECT_EQ(Read(c.text, &set), c.status) << c.text;
        if (c.status == NAD_SET_FILE_READ) {
            EXPECT_DOUBLE_EQ(set.ec6.gamma_M_persistent, 1.5);
            EXPECT_DOUBLE_EQ(set.ec6.gamma_M_seismic, 1.5);
            EXPECT_DOUBLE_EQ(set.ec6.gamma_M_sls, 1.0);
        }
    }
}

using NadSetFile = NADFixture;

}  // namespace

TEST_F(NadSetFile, WrittenSetReadsBackEqual) {
    NADSet set;
    Set_NAD_Neutral_Defaults(&set);
    set.number = 4;
    set.flags = 1;
    std::snprintf(set.name, sizeof set.name, "%s", "Büro Süd"_cp);
    Set_NAD_EC3_NA_DE_Defaults(&set.ec3);
    set.ec3.parts.eta = 1.0;
    set.ec9.gamma_M1 = 1.05;
    set.ec9.flags = 1;
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_NAD_Set_File(f, &set), 0);
    std::rewind(f);
    std::string text = Rest_Of(f);
    EXPECT_EQ(text.rfind(std::string("NAD/Version 1\n\n 4 \xAE") + "B\x81ro S\x81" "d\xAF 1\n\n\n#EC0\n 1.35 1.00\n", 0), 0u)
        << text;
    // The sections in the order EN 1990, 1992, 1993, 1995, 1996, 1999.
    std::size_t at[6];
    const char* keys[6] = {"\n\n#EC0\n", "\n\n#EC2\n", "\n\n#EC3\n EC3-1 Parameter\n", "\n\n#EC5\n 17\n", "\n\n#EC6\n 1\n",
                           "\n\n#EC9\n 5\n"};
    for (int i = 0; i < 6; ++i) at[i] = text.find(keys[i]);
    for (int i = 0; i < 6; ++i) EXPECT_NE(at[i], std::string::npos) << keys[i];
    for (int i = 1; i < 6; ++i) EXPECT_LT(at[i - 1], at[i]) << keys[i];
    std::rewind(f);
    NADSet back;
    Set_NAD_Neutral_Defaults(&back);
    EXPECT_EQ(Read_NAD_Set_File(f, &back), NAD_SET_FILE_READ);
    std::fclose(f);
    EXPECT_EQ(back.number, 4);
    EXPECT_EQ(back.flags, 1);
    EXPECT_STREQ(back.name, set.name);
    back.ec3.flags = set.ec3.flags;
    EXPECT_EQ(Compare_NAD_EC3(&back.ec3, &set.ec3), 0);
    EXPECT_EQ(Equal_NAD_EC9(&back.ec9, &set.ec9), 1);
}

TEST_F(NadSetFile, SectionsAreFoundInAnyOrderAndMissingOnesStayNeutral) {
    NADSet set;
    NADEC0Record ec0;
    Reset_NAD_EC0(&ec0);
    ec0.building_factors[EC0_PERSISTENT][EC0_BUILDING_VARIABLE][EC0_SUP] = 1.45;
    std::string ec0_section = Section_Of(Write_NAD_EC0, ec0);
    std::string reversed =
        Header(7, "Nord", 0) + "\n\n#EC9\n" + kEc9 + "\n\n#EC3\n" + kEc3German + "\n\n#EC0\n" + ec0_section;
    EXPECT_EQ(Read(reversed, &set), NAD_SET_FILE_READ);
    EXPECT_DOUBLE_EQ(set.ec3.general.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(set.ec9.gamma_M1, 1.05);
    EXPECT_DOUBLE_EQ(set.ec0.building_factors[EC0_PERSISTENT][EC0_BUILDING_VARIABLE][EC0_SUP], 1.45);
    EXPECT_EQ(set.ec0.version, 5);
    EXPECT_EQ(set.ec2.version, 20);  // no "#EC2": neutral
    EXPECT_DOUBLE_EQ(set.ec2.alpha_cc, 1.0);

    // Without "#EC9": the neutral EN 1999 values.
    EXPECT_EQ(Read(Header(7, "Nord", 0) + "\n\n#EC3\n" + kEc3German, &set), NAD_SET_FILE_READ);
    EXPECT_DOUBLE_EQ(set.ec9.gamma_M0, 1.10);
    EXPECT_DOUBLE_EQ(set.ec9.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(set.ec9.C_6_15, 1.20);
}

TEST_F(NadSetFile, AnotherVersionNumberOfTheFirstLineIsAccepted) {
    NADSet set;
    std::string text = "NAD/Version 7\n\n 5 \xAE" "Ost\xAF 0\n\n\n#EC3\n" + std::string(kEc3German);
    EXPECT_EQ(Read(text, &set), NAD_SET_FILE_READ);
    EXPECT_EQ(set.number, 5);
    EXPECT_STREQ(set.name, "Ost");
}

TEST_F(NadSetFile, DamagedOrNewerFilesAreNotReportedAsRead) {
    const FileCase cases[] = {
        {"NAD Version 1\n\n 5 \xAE" "Ost\xAF 0\n", NAD_SET_FILE_DAMAGED},                   // first line
        {"NAD/Version 1\n\n", NAD_SET_FILE_DAMAGED},                                          // no header
        {Header(-3, "Ost", 0), NAD_SET_FILE_DAMAGED},                                          // negative number
        {"NAD/Version 1\n\n 5 \xAE" "Ost\xAF\n", NAD_SET_FILE_DAMAGED},                       // no flags word
        {Header(5, "Ost", 1) + "\n\n#EC3\n EC3-1 Parameter\n 5 1.0 1.1\n", NAD_SET_FILE_DAMAGED},
        {Header(5, "Ost", 1) + "\n\n#EC9\n 5\n 1\n 1.0 1.3\n", NAD_SET_FILE_DAMAGED},
        {Header(5, "Ost", 1) + "\n\n#EC9\n 6\n 1\n 1 1.3 1.25 1.25 1.1 1.25 3 1 1.2 1.05\n", NAD_SET_FILE_NEWER},
        {Header(5, "Ost", 1) + "\n\n#EC9\n 5\n 1\n 1 1.3 1.25 0 1.1 1.25 3 1 1.2 1.05\n", NAD_SET_FILE_DAMAGED},
        {Header(5, "Ost", 1) + "\n\n#EC3\n EC3-1 Parameter\n 0 1.0 0.0 1.25\n EC3-8 Parameter\n 1 1.25 1 1 1 1.1 1.1\n",
         NAD_SET_FILE_DAMAGED},  // γM1 = 0
        {Header(5, "Ost", 1), NAD_SET_FILE_READ},
    };
    Expect_Read_Statuses(cases);
}

TEST_F(NadSetFile, UnfilledAluminiumSectionOfAMovedSetGivesTheNeutralValues) {
    NADSet set;
    std::string moved = Header(6, "Alt", 0) + "\n\n#EC3\n" + kEc3German +
                        "\n\n#EC9\n 5\n 0\n 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
                        " 0.000000 0.000000 0.000000\n";
    EXPECT_EQ(Read(moved, &set), NAD_SET_FILE_READ);
    // EN 1999-1-1 recommended values: γM0 = γM1 = 1.10, γM2 = 1.25, γMa = 3.0, C = 1.2
    EXPECT_DOUBLE_EQ(set.ec9.gamma_M0, 1.10);
    EXPECT_DOUBLE_EQ(set.ec9.gamma_M1, 1.10);
    EXPECT_DOUBLE_EQ(set.ec9.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(set.ec9.gamma_Ma, 3.0);
    EXPECT_DOUBLE_EQ(set.ec9.C_6_15, 1.2);
    EXPECT_DOUBLE_EQ(set.ec3.general.gamma_M1, 1.1);
}

// The set that the checks compute with must hold the sections they take values from: a shipped
// set cut off before one of them (at a line end, so that every section before the cut reads
// whole) would give the neutral values under the set's name - gamma_M1 = 1.00 for the German
// annex's 1.10 (NA to EN 1993-1-1 6.1), alpha_cc = 1.00 for 0.85 (NA to EN 1992-1-1 3.1.6).
// Read as a set of the catalogue, such a file is read as far as it goes.
TEST_F(NadSetFile, SetComputedWithHoldsTheSectionsOfTheChecks) {
    const std::string whole = Read_File(Shipped_Data() + "/NAD/Deutschland.NAD");
    const struct {
        const char* cut_before;  // "" the whole file
        int for_checks;
    } cases[] = {
        {"#EC0", NAD_SET_FILE_DAMAGED}, {"#EC2", NAD_SET_FILE_DAMAGED}, {"#EC3", NAD_SET_FILE_DAMAGED},
        {"#EC5", NAD_SET_FILE_DAMAGED}, {"#EC6", NAD_SET_FILE_DAMAGED}, {"#EC9", NAD_SET_FILE_DAMAGED},
        {"", NAD_SET_FILE_READ},
    };
    for (const auto& c : cases) {
        const std::size_t at = c.cut_before[0] == '\0' ? whole.size() : whole.find(std::string("\n") + c.cut_before);
        ASSERT_NE(at, std::string::npos) << c.cut_before;
        Write_User_Set(1, whole.substr(0, at + 1));
        NADSet set;
        Set_NAD_Neutral_Defaults(&set);
        EXPECT_EQ(Load_NAD_Set_File_Status(1, nullptr, &set, nullptr, 0), NAD_SET_FILE_READ) << c.cut_before;
        Set_NAD_Neutral_Defaults(&set);
        EXPECT_EQ(Load_NAD_Set_File_For_Checks(1, nullptr, &set, nullptr, 0), c.for_checks) << c.cut_before;
        if (c.for_checks == NAD_SET_FILE_READ) {
            EXPECT_DOUBLE_EQ(set.ec3.general.gamma_M1, 1.10);
            EXPECT_DOUBLE_EQ(set.ec2.alpha_cc, 0.85);
        }
    }
    // Sections of the parts these programs do not check (EN 1990, 1995, 1996) may be missing.
    std::string without = whole;
    for (const char* part : {"\n#EC0", "\n#EC5", "\n#EC6"}) {
        const std::size_t from = without.find(part);
        without.erase(from, without.find("\n#EC", from + 1) - from);
    }
    Write_User_Set(1, without);
    NADSet set;
    Set_NAD_Neutral_Defaults(&set);
    EXPECT_EQ(Load_NAD_Set_File_For_Checks(1, nullptr, &set, nullptr, 0), NAD_SET_FILE_READ) << without;
    EXPECT_DOUBLE_EQ(set.ec3.general.gamma_M1, 1.10);
}

// A set's name is kept whole up to the 99 characters that a position can name, so that a
// position naming it finds it again and a store writes it back unchanged; a longer one is no
// set's name and makes the file damaged.
TEST_F(NadSetFile, LongNamesAreKeptWholeUpToWhatAPositionNames) {
    const struct {
        std::size_t length;
        int status;
    } cases[] = {{28, NAD_SET_FILE_READ}, {60, NAD_SET_FILE_READ}, {99, NAD_SET_FILE_READ}, {100, NAD_SET_FILE_DAMAGED},
                 {150, NAD_SET_FILE_DAMAGED}};
    for (const auto& c : cases) {
        NADSet set;
        const std::string name(c.length, 'x');
        EXPECT_EQ(Read(Header(5, name.c_str(), 0), &set), c.status) << c.length;
        if (c.status == NAD_SET_FILE_READ) {
            EXPECT_EQ(std::string(set.name), name) << c.length;
        }
    }
}

TEST_F(NadSetFile, LoaderHandsTheFlagsWordToTheRecords) {
    Write_User_Set(1, Header(3, "Werk", 1) + "\n\n#EC3\n" + kEc3German + "\n\n#EC9\n 5\n 0\n 1 1.3 1.25 1.25 1.1 1.25 3 1 1.2 1.05\n");
    NADSet set;
    Set_NAD_Neutral_Defaults(&set);
    EXPECT_EQ(Load_NAD_Set_File(1, nullptr, &set), 1);
    EXPECT_EQ(set.user_set, 1);
    EXPECT_EQ(set.ec3.flags, 1);
    EXPECT_EQ(set.ec9.flags, 1);  // the section's own word gives way to the set's

    char path[512];
    EXPECT_EQ(Load_NAD_Set_File_Status(2, nullptr, &set, path, sizeof path), NAD_SET_FILE_MISSING);
    EXPECT_EQ(std::string(path), dram.path() + "/NADS/2.NAD");
    unsetenv("DATA");
    EXPECT_EQ(Load_NAD_Set_File(0, "Deutschland", &set), 0);
}

TEST_F(NadSetFile, SkipToKeywordStopsAtTheStopKeyword) {
    FILE* f = Stream_Of("a line\n#EC5 7\nnext\n#NAD\n#EC9\n");
    int out = 0;
    EXPECT_EQ(Skip_To_Keyword(f, "#EC5", "#NAD", &out), 1);
    EXPECT_EQ(out, 7);
    EXPECT_EQ(Rest_Of(f), "next\n#NAD\n#EC9\n");
    std::rewind(f);
    EXPECT_EQ(Skip_To_Keyword(f, "#EC9", "#NAD", nullptr), 2);
    EXPECT_EQ(std::ftell(f), 0);
    EXPECT_EQ(Skip_To_Keyword(f, "#EC7", nullptr, nullptr), 0);
    EXPECT_EQ(std::ftell(f), 0);
    std::fclose(f);
}

TEST_F(NadSetFile, UserFolderIsSetUpOnce) {
    std::string folder = dram.path() + "/NADS";
    struct stat info;
    Safeguard_Proper_Version();
    EXPECT_EQ(stat(folder.c_str(), &info), 0);  // an empty folder for the user's sets
    Write_File(dram.file("NADs-EC2.DEF"), "#NAD\n 3 \xAE" "Neu\xAF\n");
    Safeguard_Proper_Version();  // the folder exists: nothing is moved any more
    EXPECT_NE(stat((folder + "/1.NAD").c_str(), &info), 0);
}

// The definitions of the old store become user sets 1, 2, 3 in their order, with every part
// they carry and the neutral values of the parts they lack.
TEST_F(NadSetFile, OldStoreMovesIntoUserSets) {
    NADEC2Record ec2;
    Reset_NAD_EC2(&ec2);
    NADEC5Record ec5;
    Reset_NAD_EC5(&ec5);
    auto definition = [&](int number, const char* name, int flags, double gamma_M1, double gamma_c, double gamma_G) {
        ec2.gamma_c[EC2_PERSISTENT] = gamma_c;
        return "#NAD\n " + std::to_string(number) + " \xAE" + name + "\xAF\n" + Section_Of(Write_NAD_EC2, ec2) +
               " EC3 Parameter\n " + std::to_string(flags) + "\n EC3-1 Parameter\n 2 1.0 " + std::to_string(gamma_M1) +
               " 1.25 1.0 1.0 1.15 1\n EC3-8 Parameter\n 2 1.25 1 1 1 1.1 1.1 3 1.2\n EC5 Parameter\n" +
               Section_Of(Write_NAD_EC5, ec5) + " Lastfaktoren 0\n " + std::to_string(gamma_G) +
               " 1.0 1.5 0 1.35 0 1.0 0 1.0 1.0 0 0 0 0\n"
               " 0.7 0.5 0.3 0.7 0.7 0.6 1.0 0.9 0.8 0.7 0.7 0.6 0.7 0.5 0.3 0 0 0\n"
               " 0.5 0.2 0 0.7 0.5 0.2 0.6 0.2 0 0.6 0.5 0 1.0 1.0 1.0 0.8 0.7 0.5\n";
    };
    std::string store = definition(7, "Alt", 0, 1.05, 1.5, 1.35) + definition(18, "Firma", 1, 1.1, 1.45, 1.40) +
                        definition(9, "Drei", 0, 1.0, 1.5, 1.35);
    Write_File(dram.file("NADs-EC2.DEF"), store);
    Safeguard_Proper_Version();
    NADSet set;
    ASSERT_EQ(Load_NAD_Set_File(2, nullptr, &set), 1);
    EXPECT_EQ(set.number, 18);
    EXPECT_STREQ(set.name, "Firma");
    EXPECT_EQ(set.flags, 1);
    EXPECT_DOUBLE_EQ(set.ec3.general.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(set.ec2.gamma_c[EC2_PERSISTENT], 1.45);
    EXPECT_DOUBLE_EQ(set.ec0.building_factors[EC0_PERSISTENT][EC0_BUILDING_PERMANENT][EC0_SUP], 1.40);
    // block version 0: persistent pairs only
    EXPECT_DOUBLE_EQ(set.ec0.building_factors[EC0_ACCIDENTAL][EC0_BUILDING_PERMANENT][EC0_SUP], 1.00);
    EXPECT_DOUBLE_EQ(set.ec6.gamma_M_persistent, 1.5);          // never carried by the old store
    EXPECT_DOUBLE_EQ(set.ec9.gamma_M1, 1.10);
    ASSERT_EQ(Load_NAD_Set_File(1, nullptr, &set), 1);
    EXPECT_STREQ(set.name, "Alt");
    EXPECT_EQ(set.flags, 0);
    ASSERT_EQ(Load_NAD_Set_File(3, nullptr, &set), 1);
    EXPECT_STREQ(set.name, "Drei");
    EXPECT_EQ(Load_NAD_Set_File(4, nullptr, &set), 0);
    EXPECT_EQ(Read_File(dram.file("NADs-EC2.DEF")), store);  // the old store stays
    // The catalogue lists the moved sets.
    Scan_NAD_Catalogue();
    ASSERT_EQ(Get_NAD_Catalogue()->count, 5);
    EXPECT_STREQ(Get_NAD_Catalogue()->name[3], "Firma");
}

TEST_F(NadSetFile, StoringAUserSetWritesAndDeletesItsFile) {
    NADSet set;
    Set_NAD_Neutral_Defaults(&set);
    Safeguard_Proper_Version();
    EXPECT_EQ(Store_User_NAD_Set(3, &set), 1);
    NADSet back;
    EXPECT_EQ(Load_NAD_Set_File(3, nullptr, &back), 1);
    EXPECT_EQ(Store_User_NAD_Set(3, nullptr), 1);
    EXPECT_EQ(Load_NAD_Set_File(3, nullptr, &back), 0);
    unsetenv("DRAM");
    EXPECT_EQ(Store_User_NAD_Set(3, &set), 0);
}

// On a full disk (files may not grow past 512 bytes; a set file is several kB) storing a set
// fails and the user's set stays as it was, with no half-written file beside it.
TEST_F(NadSetFile, AFailedStoreLeavesTheUsersSetAsItWas) {
    NADSet set;
    Set_NAD_Neutral_Defaults(&set);
    Safeguard_Proper_Version();
    std::snprintf(set.name, sizeof set.name, "%s", "Erste Fassung");
    ASSERT_EQ(Store_User_NAD_Set(3, &set), 1);
    const std::string path = dram.file("NADS/3.NAD");
    const std::string before = Read_File(path);
    ASSERT_GT(before.size(), 512u);
    std::snprintf(set.name, sizeof set.name, "%s", "Zweite Fassung");
    EXPECT_EQ(Run_With_File_Size_Limit(512, [&] { return Store_User_NAD_Set(3, &set); }), 0);
    EXPECT_EQ(Read_File(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dram.file("NADS")),
                            std::filesystem::directory_iterator{}), 1);
    const std::string stem = dram.file("P1");
    EXPECT_EQ(Run_With_File_Size_Limit(512, [&] { return Write_Active_NAD_Set_File(stem.c_str()); }), 0);
    EXPECT_FALSE(std::filesystem::exists(stem + "_EC2.NAD"));
}

// A section of EN 1992 or EN 1995 that is short, newer or holds a partial factor of 0 makes the
// file unusable, like one of EN 1993; the short EN 1996 section reads as the neutral values.
TEST_F(NadSetFile, DamagedSectionsOfTheOtherPartsAreReported) {
    NADEC2Record ec2;
    Reset_NAD_EC2(&ec2);
    NADEC5Record ec5;
    Reset_NAD_EC5(&ec5);
    std::string good2 = Section_Of(Write_NAD_EC2, ec2);
    std::string good5 = Section_Of(Write_NAD_EC5, ec5);
    ec2.gamma_c[EC2_ACCIDENTAL] = 0.0;
    ec5.gamma_M_glulam = 0.0;
    std::string head = Header(5, "Ost", 0) + "\n\n#EC3\n" + kEc3German;
    const FileCase cases[] = {
        {head + "\n\n#EC2\n" + good2 + "\n\n#EC5\n" + good5 + "\n\n#EC6\n 1\n 0\n 1.5\n", NAD_SET_FILE_READ},
        {head + "\n\n#EC2\n" + good2.substr(0, good2.size() / 2), NAD_SET_FILE_DAMAGED},
        {head + "\n\n#EC2\n" + Section_Of(Write_NAD_EC2, ec2), NAD_SET_FILE_DAMAGED},
        {head + "\n\n#EC5\n" + Section_Of(Write_NAD_EC5, ec5), NAD_SET_FILE_DAMAGED},
        {head + "\n\n#EC5\n 18\n 0\n" + good5.substr(good5.find(" 0\n 0\n") + 5), NAD_SET_FILE_NEWER},
    };
    Expect_Read_Statuses(cases);
}

// Names are one line: a name with a line break makes the file damaged (the next read would find
// a section keyword inside it), and the writer writes a name only up to its first line break.
TEST_F(NadSetFile, NamesWithALineBreakAreRefusedAndNeverWritten) {
    const FileCase cases[] = {
        // the name "\n#EC9" holds the keyword of a section on a line of its own
        {"NAD/Version1 1\xAE\n#EC9\xAF\n0 0", NAD_SET_FILE_DAMAGED},
        {Header(5, "Ost\n#EC3\n EC3-1 Parameter", 0), NAD_SET_FILE_DAMAGED},
        {Header(5, "Ost\r", 0), NAD_SET_FILE_DAMAGED},
        {Header(5, "Ost #EC9", 0), NAD_SET_FILE_READ},
    };
    Expect_Read_Statuses(cases);

    NADSet set;
    Set_NAD_Neutral_Defaults(&set);
    std::snprintf(set.name, sizeof set.name, "%s", "Nord\n#EC9\n 5\n 1");
    set.ec9.gamma_M1 = 1.05;
    const std::string text = Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_NAD_Set_File(f, &set), 0); });
    EXPECT_EQ(text.rfind("NAD/Version 1\n\n 19 \xAENord\xAF 0\n", 0), 0u) << text;
    NADSet back;
    EXPECT_EQ(Read(text, &back), NAD_SET_FILE_READ);
    EXPECT_STREQ(back.name, "Nord");
    EXPECT_DOUBLE_EQ(back.ec9.gamma_M1, 1.05);
}

// A partial factor is a finite number of at least 0.01 (a smaller one would be saved as 0); a
// set file with one out of range is damaged, whichever part holds it.
TEST_F(NadSetFile, PartialFactorsOutOfRangeMakeTheFileDamaged) {
    const struct {
        const char* field;
        double stored;
        int status;
    } cases[] = {
        {"EC2 gamma_c", 0.01, NAD_SET_FILE_READ},       {"EC2 gamma_c", 0.0099, NAD_SET_FILE_DAMAGED},
        {"EC2 gamma_c", INFINITY, NAD_SET_FILE_DAMAGED}, {"EC2 gamma_c", NAN, NAD_SET_FILE_DAMAGED},
        {"EC3 gamma_M1", 0.01, NAD_SET_FILE_READ},      {"EC3 gamma_M1", 0.005, NAD_SET_FILE_DAMAGED},
        {"EC3 gamma_Mf", -1.15, NAD_SET_FILE_DAMAGED},  {"EC5 gamma_M_lvl", 0.0099, NAD_SET_FILE_DAMAGED},
        {"EC5 gamma_M_lvl", 5.0, NAD_SET_FILE_READ},    {"EC9 C", 0.002, NAD_SET_FILE_DAMAGED},
        {"EC9 gamma_M0", INFINITY, NAD_SET_FILE_DAMAGED},
    };
    for (const auto& c : cases) {
        NADSet set;
        Set_NAD_Neutral_Defaults(&set);
        const std::string field = c.field;
        if (field == "EC2 gamma_c") set.ec2.gamma_c[EC2_SEISMIC] = c.stored;
        if (field == "EC3 gamma_M1") set.ec3.general.gamma_M1 = c.stored;
        if (field == "EC3 gamma_Mf") set.ec3.parts.gamma_Mf[EC3_MF_SAFE_LIFE_HIGH] = c.stored;
        if (field == "EC5 gamma_M_lvl") set.ec5.gamma_M_lvl = c.stored;
        if (field == "EC9 C") set.ec9.C_6_15 = c.stored;
        if (field == "EC9 gamma_M0") set.ec9.gamma_M0 = c.stored;
        const std::string text = Text_Written_By([&](FILE* f) { Write_NAD_Set_File(f, &set); });
        NADSet back;
        EXPECT_EQ(Read(text, &back), c.status) << c.field << " " << c.stored;
    }
}

// The old store tells no damage: its switches and partial factors out of range take their
// fallbacks, so that every set moved from it reads soundly.
TEST_F(NadSetFile, OldStoreValuesOutOfRangeTakeTheirFallbacks) {
    NADEC2Record ec2;
    Reset_NAD_EC2(&ec2);
    ec2.k2_mode = 7;
    ec2.gamma_c[EC2_PERSISTENT] = 0.0;
    NADEC5Record ec5;
    Reset_NAD_EC5(&ec5);
    ec5.ltb_na = 4;
    ec5.gamma_M_lvl = -1.0;
    Write_File(dram.file("NADs-EC2.DEF"),
               "#NAD\n 7 \xAE" "Alt\n#EC9\xAF\n" + Section_Of(Write_NAD_EC2, ec2) +
                   " EC3 Parameter\n 0\n EC3-1 Parameter\n 2 1.0 0.0 1.25 1.0 1.0 1.15 1\n"
                   " EC3-8 Parameter\n 2 1.25 1 1 1 1.1 1.1 7 1.2\n EC5 Parameter\n" +
                   Section_Of(Write_NAD_EC5, ec5) + " Lastfaktoren 0\n");
    Safeguard_Proper_Version();
    NADSet set;
    ASSERT_EQ(Load_NAD_Set_File(1, nullptr, &set), 1);
    EXPECT_STREQ(set.name, "Alt");
    EXPECT_EQ(set.ec2.k2_mode, 2);
    EXPECT_DOUBLE_EQ(set.ec2.gamma_c[EC2_PERSISTENT], 1.5);
    EXPECT_DOUBLE_EQ(set.ec3.general.gamma_M1, 1.0);
    EXPECT_EQ(set.ec3.parts.shear_lag_note, 3);
    EXPECT_EQ(set.ec5.ltb_na, 0);
    EXPECT_DOUBLE_EQ(set.ec5.gamma_M_lvl, 1.2);
}
