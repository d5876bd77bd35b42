// National-annex binding of the position: the "ACTIV_NADNAME" section and the old
// "ACTIV_NAD_EC2" block matched against the definitions of the old store.
#include "nad/nad_binding.h"

#include <gtest/gtest.h>

#include <string>

#include "nad_fixture.h"
#include "test_support.h"

namespace {

using NadBinding = NADFixture;

const char* const kTriples =
    " 0.7 0.5 0.3 0.7 0.7 0.6 1.0 0.9 0.8 0.7 0.7 0.6 0.7 0.5 0.3 0 0 0\n"
    " 0.5 0.2 0 0.7 0.5 0.2 0.6 0.2 0 0.6 0.5 0 1.0 1.0 1.0 0.8 0.7 0.5\n";

std::string Written_EC2(double gamma_c) {
    NADEC2Record r;
    Reset_NAD_EC2(&r);
    r.gamma_c[EC2_PERSISTENT] = gamma_c;
    return Text_Written_By([&](FILE* f) { Write_NAD_EC2(f, &r); });
}

std::string Written_EC5(double gamma_M_solid) {
    NADEC5Record r;
    Reset_NAD_EC5(&r);
    r.gamma_M_solid = gamma_M_solid;
    return Text_Written_By([&](FILE* f) { Write_NAD_EC5(f, &r); });
}

// One definition's parts in the old layout: the EN 1992 content, EN 1993 with its flags word,
// EN 1995 and the load factors, whose first factor is given.
std::string Old_Parts(int flags, double gamma_M1, double first_load_factor, double gamma_c = 1.5,
                      double gamma_M_solid = 1.3) {
    return Written_EC2(gamma_c) + " EC3 Parameter\n " + std::to_string(flags) +
           "\n EC3-1 Parameter\n 2 1.0 " + std::to_string(gamma_M1) +
           " 1.25 1.0 1.0 1.15 1\n EC3-8 Parameter\n 2 1.25 1 1 1 1.1 1.1 3 1.2\n EC5 Parameter\n" +
           Written_EC5(gamma_M_solid) + " Lastfaktoren 0\n " + std::to_string(first_load_factor) +
           " 1.0 1.5 0 1.35 0 1.0 0 1.0 1.0 0 0 0 0\n" + kTriples;
}

std::string Old_Store(void) {
    return "#NAD\n 7 \xAE" "Alt\xAF\n" + Old_Parts(0, 1.05, 1.35) +  //
           "#NAD\n 18 \xAE" "Firma\xAF\n" + Old_Parts(0, 1.1, 1.40) +
           "#NAD\n 9 \xAE" "Mit NA\xAF\n" + Old_Parts(1, 1.1, 1.35);
}

int Read_Old_Position(const std::string& block) {
    return Read_From_Text("22\n 1 2 3\nTEXT\n" + std::string("ACTIV_NAD_EC2\n") + block, Read_Position_Old_NAD);
}

// The position's section as Write_Position_NAD writes it (successfully).
std::string Position_Section(void) {
    return Text_Written_By([](FILE* f) { EXPECT_EQ(Write_Position_NAD(f), 0); });
}

}  // namespace

TEST_F(NadBinding, SectionNamesTheChosenSetAndReadsBack) {
    Write_User_Set(1, "NAD/Version 1\n\n 20 \xAE" "Werk 2\xAF 0\n" + Neutral_Sections());
    EXPECT_EQ(Select_NAD_By_Name("Werk 2"), 0);
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Position_NAD(f), 0);
    std::rewind(f);
    EXPECT_EQ(Rest_Of(f), "\n\nACTIV_NADNAME\n\xAE" "Werk 2\xAF\n");

    // The next position load, in a fresh run.
    Reset_NAD_Module();
    std::rewind(f);
    EXPECT_EQ(Read_Position_NAD(f), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Werk 2");
    EXPECT_TRUE(Platform_Messages().empty()) << Shown();

    // On a computer without that set: the warning sheet and "Deutschland".
    Reset_NAD_Module();
    TempFolder elsewhere;
    setenv("DRAM", elsewhere.path().c_str(), 1);
    std::rewind(f);
    EXPECT_EQ(Read_Position_NAD(f), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    ASSERT_EQ(Platform_Messages().size(), 1u);
    EXPECT_EQ(Platform_Messages()[0].title, "Warnung");
    std::fclose(f);
}

TEST_F(NadBinding, PositionSavedBeforeAnyChoiceCarriesDeutschland) {
    EXPECT_EQ(Position_Section(), "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
}

TEST_F(NadBinding, EmptyOrMissingSectionActivatesDeutschlandWithoutWarning) {
    const char* files[] = {"22\nTEXT\n\n\nACTIV_NADNAME\n\xAE\xAF\n", "22\nTEXT\n"};
    for (const char* text : files) {
        Reset_NAD_Module();
        FILE* f = Stream_Of(text);
        EXPECT_EQ(Read_Position_NAD(f), 1) << text;  // the set file of "Deutschland" was read
        EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
        EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.10);
        std::fclose(f);
    }
    EXPECT_TRUE(Platform_Messages().empty()) << Shown();
}

TEST_F(NadBinding, UnreadableSetKeepsThePositionsChoice) {
    Write_User_Set(1, "NAD/Version 1\n\n 20 \xAE" "Werk 2\xAF 0\n\n\n#EC3\n EC3-1 Parameter\n 5 1.0\n");
    std::string before = Read_File(dram.path() + "/NADS/1.NAD");
    EXPECT_EQ(Select_NAD_By_Name("Werk 2"), 0);
    EXPECT_STREQ(Get_NAD_Label(), "EC-Standardparameter");
    EXPECT_EQ(Position_Section(), "\n\nACTIV_NADNAME\n\xAE" "Werk 2\xAF\n");
    EXPECT_EQ(Read_File(dram.path() + "/NADS/1.NAD"), before);
}

TEST_F(NadBinding, OldBlockSelectsTheDefinitionWithEqualValues) {
    Write_File(dram.file("NADs-EC2.DEF"), Old_Store());
    EXPECT_STREQ(Get_Old_NAD_Name(), "Firma");  // definition 18 is current at the start
    int count = Get_Legacy_NAD_List()->count;
    EXPECT_EQ(count, 4);

    struct Case {
        std::string block;
        const char* name;
        int added;  // definitions left in the list by the block
    } cases[] = {
        {Old_Parts(0, 1.1, 1.40), "Firma", 0},                           // equal to definition 18
        {Old_Parts(0, 1.05, 1.35), "Alt", 0},                            // equal to definition 7
        {Old_Parts(0, 1.1, 1.35), "lokale Definitionen", 1},             // load factors differ from 18
        {Old_Parts(0, 1.1, 1.40, 1.35), "lokale Definitionen", 1},       // gamma_c differs from 18
        {Old_Parts(0, 1.1, 1.40, 1.5, 1.25), "lokale Definitionen", 1},  // timber gamma_M differs
        // Both follow the German annex, but the values differ: no binding to "Mit NA".
        {Old_Parts(1, 1.2, 1.50), "lokale Definitionen", 1},
        {Old_Parts(1, 1.1, 1.35), "Mit NA", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read_Old_Position(c.block), 1) << c.name;
        EXPECT_STREQ(Get_Old_NAD_Name(), c.name);
        count += c.added;
        EXPECT_EQ(Get_Legacy_NAD_List()->count, count) << c.name;
    }
}

// A block that equals no definition is told and bound to a set of its own values.
TEST_F(NadBinding, UnmatchedBlockIsBoundToItsOwnValues) {
    Write_File(dram.file("NADs-EC2.DEF"), Old_Store());
    EXPECT_EQ(Read_Old_Position(Old_Parts(1, 1.3, 1.45, 1.4)), 1);
    EXPECT_EQ(Select_NAD_By_Name(Get_Old_NAD_Name()), 0);
    EXPECT_STREQ(Get_NAD_Name(), "lokale Definitionen");
    EXPECT_EQ(Is_Own_NAD_Set_Active(), 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.3);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->gamma_c[EC2_PERSISTENT], 1.4);
    // the load factors
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->building_factors[EC0_PERSISTENT][EC0_BUILDING_PERMANENT][EC0_SUP], 1.45);
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->building_psi[EC0_CATEGORY_E][EC0_PSI2], 0.8);
    EXPECT_EQ(Get_NAD_Set_Flags(), 1);
    EXPECT_EQ(Get_NAD_EC2()->flags, 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC6()->gamma_M_persistent, 1.5);  // parts the block lacks: neutral
    EXPECT_NE(Shown().find("entsprechen keinem bekannten NAD."), std::string::npos) << Shown();
    const char* texts[2];
    ASSERT_EQ(Get_NAD_Load_Notices(texts), 1);
    EXPECT_NE(std::string(texts[0]).find("entsprechen keinem NAD"), std::string::npos);

    // Saved, the position keeps its values: a later run reads them back from the old block.
    std::string saved = Position_Section();
    EXPECT_EQ(saved.rfind("\n\nACTIV_NADNAME\n\xAElokale Definitionen\xAF\n\nACTIV_NAD_EC2\n", 0), 0u) << saved;
    Reset_NAD_Module();
    Reset_Legacy_NAD_List();
    Set_Batch_Refresh_Flag(1);
    ASSERT_EQ(Read_From_Text("22\n 1 2 3\n" + saved, Read_Position_Old_NAD), 1);
    EXPECT_EQ(Select_NAD_By_Name(Get_Old_NAD_Name()), 0);
    EXPECT_STREQ(Get_NAD_Name(), "lokale Definitionen");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.3);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->gamma_c[EC2_PERSISTENT], 1.4);
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->building_factors[EC0_PERSISTENT][EC0_BUILDING_PERMANENT][EC0_SUP], 1.45);
    EXPECT_EQ(Get_NAD_Load_Notices(texts), 1);
}

// A block whose value lies just beyond the compare tolerance of a definition is the position's
// own values, and stays so through a save: the values are saved with every digit they carry.
TEST_F(NadBinding, OwnValuesJustBeyondTheToleranceSurviveASave) {
    Set_Batch_Refresh_Flag(1);
    Write_File(dram.file("NADs-EC2.DEF"), Old_Store());
    EXPECT_EQ(Read_Old_Position(Old_Parts(0, 1.1, 1.40, 1.50010004)), 1);
    EXPECT_EQ(Select_NAD_By_Name(Get_Old_NAD_Name()), 0);
    ASSERT_EQ(Is_Own_NAD_Set_Active(), 1);
    const std::string saved = Position_Section();
    EXPECT_NE(saved.find(" 1.50010004 1.150000"), std::string::npos) << saved;
    Reset_NAD_Module();
    Reset_Legacy_NAD_List();
    ASSERT_EQ(Read_From_Text("22\n" + saved, Read_Position_Old_NAD), 1);
    EXPECT_EQ(Select_NAD_By_Name(Get_Old_NAD_Name()), 0);
    EXPECT_EQ(Is_Own_NAD_Set_Active(), 1);
    EXPECT_EQ(Get_NAD_EC2()->gamma_c[EC2_PERSISTENT], 1.50010004);
    EXPECT_EQ(Position_Section(), saved);
}

// A set chosen by name is no longer the position's own values.
TEST_F(NadBinding, ChoosingASetLeavesTheOwnValues) {
    EXPECT_EQ(Read_Old_Position(Old_Parts(0, 1.3, 1.35)), 1);
    EXPECT_EQ(Select_NAD_By_Name(Get_Old_NAD_Name()), 0);
    EXPECT_EQ(Is_Own_NAD_Set_Active(), 1);
    EXPECT_EQ(Select_NAD_By_Name("Deutschland"), 0);
    EXPECT_EQ(Is_Own_NAD_Set_Active(), 0);
    EXPECT_EQ(Get_NAD_Load_Problems(), 0);
    EXPECT_EQ(Position_Section(), "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
}

// An old block tells no damage: a switch or partial factor out of its range takes its fallback
// before the block is matched, and the position's own values hold the fallback.
TEST_F(NadBinding, OldBlockValuesOutOfRangeTakeTheirFallbacks) {
    NADEC2Record ec2;
    Reset_NAD_EC2(&ec2);
    ec2.nu_v_mode = 0;
    ec2.gamma_s[EC2_PERSISTENT] = 0.0;
    ec2.gamma_c[EC2_PERSISTENT] = 1.4;  // equals no definition
    NADEC5Record ec5;
    Reset_NAD_EC5(&ec5);
    ec5.w_net_fin_combination = 3;
    const std::string block = Text_Written_By([&](FILE* f) { Write_NAD_EC2(f, &ec2); }) +
                              " EC3 Parameter\n 1\n EC3-1 Parameter\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n"
                              " EC3-8 Parameter\n 2 0.0 1 1 1 1.1 1.1 9 1.2\n EC5 Parameter\n" +
                              Text_Written_By([&](FILE* f) { Write_NAD_EC5(f, &ec5); }) + " Lastfaktoren 0\n";
    EXPECT_EQ(Read_Old_Position(block), 1);
    EXPECT_EQ(Select_NAD_By_Name(Get_Old_NAD_Name()), 0);
    ASSERT_EQ(Is_Own_NAD_Set_Active(), 1);
    EXPECT_EQ(Get_NAD_EC2()->nu_v_mode, 2);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->gamma_s[EC2_PERSISTENT], 1.15);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->gamma_c[EC2_PERSISTENT], 1.4);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->parts.gamma_M3, 1.25);
    EXPECT_EQ(Get_NAD_EC3()->parts.shear_lag_note, 3);
    EXPECT_EQ(Get_NAD_EC5()->w_net_fin_combination, 1);
}

// Names are one line: a position whose name holds a line break names no set ("Deutschland",
// no warning, and no old block found inside the name); the section is written with the name's
// first line only.
TEST_F(NadBinding, NameWithALineBreakIsNoName) {
    Write_User_Set(1, "NAD/Version 1\n\n 20 \xAE" "Werk 2\xAF 0\n" + Neutral_Sections());
    const std::string file = "22\nTEXT\n\n\nACTIV_NADNAME\n\xAEWerk 2\nACTIV_NAD_EC2\n\xAF\n";
    EXPECT_EQ(Read_From_Text(file, Read_Position_NAD), 1);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_TRUE(Platform_Messages().empty()) << Shown();

    EXPECT_EQ(Select_NAD_By_Name("Werk 2\nACTIV_NAD_EC2"), 0);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Werk 2");
    EXPECT_EQ(Position_Section(), "\n\nACTIV_NADNAME\n\xAE" "Werk 2\xAF\n");
}

TEST_F(NadBinding, FileWithoutOldBlockIsNotOld) {
    EXPECT_EQ(Read_From_Text("22\nTEXT\n\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n", Read_Position_Old_NAD), 0);
    EXPECT_STREQ(Get_Old_NAD_Name(), "EC-Standardparameter");  // no old store: the neutral one
}

TEST_F(NadBinding, LoadFactorBlockNeedsItsKeyword) {
    LoadFactorBlock block;
    Set_Load_Factor_Defaults(&block);
    auto read = [&](FILE* f) { return Read_Load_Factor_Block(f, &block); };
    EXPECT_EQ(Read_From_Text(" Faktoren 0 9 9 9\n", read), 1);
    EXPECT_DOUBLE_EQ(block.groups[EC0_PERSISTENT][EC0_BUILDING_PERMANENT][EC0_SUP], 1.35);
    EXPECT_DOUBLE_EQ(block.groups[EC0_PERSISTENT][EC0_BUILDING_VARIABLE][EC0_SUP], 1.5);
    EXPECT_DOUBLE_EQ(block.triples[EC0_OTHER_ACTIONS][EC0_PSI2], 0.5);

    // Count 1: all four groups follow.
    std::string all = " Lastfaktoren 1\n";
    for (int g = 0; g < 4; ++g) all += " 2 2 2 2 2 2 2 2 2 2 2 2 2 2\n";
    all += kTriples;
    EXPECT_EQ(Read_From_Text(all, read), 3);
    EXPECT_DOUBLE_EQ(block.groups[EC0_SERVICEABILITY][EC0_BUILDING_SEISMIC][EC0_INF], 2.0);
    EXPECT_DOUBLE_EQ(block.triples[EC0_CATEGORY_E][EC0_PSI1], 0.9);
}
