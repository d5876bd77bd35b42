// The selection sheet of the national-annex sets as the engineer operates it with the mouse and
// the keyboard: choosing the set of a position, making an own set as a copy of a shipped one,
// looking at and changing a set's values through the registered editor, and the flags.
//
// Geometry on the 1280 x 1024 screen: the sheet is 320 x 330 around the centre (640, 512), so it
// spans x 480 .. 799, y 347 .. 676.  The list's view lies at (492, 407); row i is 25 pixels high
// from content y 5 + 25 i, so its middle is at screen y 407 + 16 + 25 i.  The buttons stand at
// y 676 - 34 = 642: "Abbrechen" at x 492, "Neu" at 612, "Werte" at 660, "OK" at 799 - 68 = 731.
// The name sheet is 320 x 130 around the centre: x 480 .. 799, y 447 .. 576, its name field at
// (544, 499), its "OK" at (727, 542).
#include "nad/nad_selection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

#include "nad/nad_binding.h"
#include "nad/nad_set.h"
#include "nad/nad_set_file.h"
#include "nad_fixture.h"
#include "support/screen_png.h"
#include "test_support.h"
#include "toolkit/dialog_fixture.h"
#include "support/input_thread.h"

namespace {

constexpr int kRowX = 592;
int Row_Y(int row) { return 407 + 16 + 25 * row; }

class NADSelection : public NADFixture {
protected:
    void SetUp() override {
        NADFixture::SetUp();
        Reset_Dialog_Test_State();
        Reset_NAD_Selection_Sheet();
    }
    void TearDown() override {
        Reset_NAD_Selection_Sheet();
        Reset_Dialog_Test_State();
        NADFixture::TearDown();
    }
    static void Click(int x, int y) { Queue_Click(x, y); }
    static void Key(int key) { Queue_Key(key); }
    static void Type(const std::string& text) {
        for (char c : text) Queue_Char(c);
    }
    // In the name sheet: replaces the proposed name (of n characters) by the text, then "OK".
    static void Enter_Name(std::size_t proposed, const std::string& text) {
        Click(560, 505);
        for (std::size_t i = 0; i < proposed; ++i) Key(INPUT_KEY_BACKSPACE);
        Type(text);
        Key(INPUT_KEY_ENTER);
        Click(750, 552);
    }
    std::string Shipped(const char* base) const { return Read_File(Shipped_Data() + "/NAD/" + base + ".NAD"); }
    std::string User_File(int n) const { return dram.file("NADS/" + std::to_string(n) + ".NAD"); }
    // The position section as Write_Position_NAD writes it.
    static std::string Position_Section() {
        FILE* f = std::tmpfile();
        EXPECT_EQ(Write_Position_NAD(f), 0);
        std::rewind(f);
        std::string text;
        for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
        std::fclose(f);
        return text;
    }
};

// A stand-in for the parameter editors: remembers the mode and, when allowed, changes γM1.
int editor_mode = -1;
int editor_calls = 0;
// Does what the part editors do on confirm: changes the working copy and stores it whole in the
// own set's file (the store says why when it fails, and the editor then reports no change).
// After a store, every further write fails as on a full disk, so a second store would be seen.
int Raise_Gamma_M1(NADSet* set, int mode) {
    editor_mode = mode;
    ++editor_calls;
    if (mode == 0) return 0;
    set->ec3.general.gamma_M1 = 1.15;
    if (!Store_User_NAD_Set(mode, set)) return 0;
    Set_Whole_File_Write_Limit(0);
    return 1;
}

}  // namespace

// Germany's annex sets γM1 = 1.10 (DIN EN 1993-1-1/NA to 6.1(1)), the Eurocode recommends 1.00:
// the set in force after the sheet is told by its values, not only by its name.
TEST_F(NADSelection, ChoosingDeutschlandBindsThePositionToIt) {
    ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.00);

    // A click on the second row, then OK.
    Click(kRowX, Row_Y(1));
    Click(758, 652);
    EXPECT_EQ(Edit_NAD_Selection(), 1);
    EXPECT_EQ(Get_Last_Prop_Sheet_Title(), std::string("Nationale Anwendungsdokumente"));
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.10);
    EXPECT_NE(Get_NAD_Set_Flags(), 0);
    EXPECT_EQ(Position_Section(), "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0);

    // A click on the first row and cancel: the set before stays in force.
    Click(kRowX, Row_Y(0));
    Click(530, 652);
    EXPECT_EQ(Edit_NAD_Selection(), 1);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.10);
    EXPECT_EQ(Shown(), "");
}

TEST_F(NADSelection, AnOwnSetAsACopyOfDeutschlandLeavesTheShippedFileAlone) {
    const std::string shipped = Shipped("Deutschland");
    ASSERT_EQ(Select_NAD_By_Name("Deutschland"), 0);
    // Deutschland is marked as the set in force; "Neu" proposes "Deutschland (Kopie)" (19
    // characters), the user types another name; OK in both sheets.
    Click(625, 652);
    Enter_Name(19, "Stahlbau Nord");
    Click(758, 652);
    EXPECT_EQ(Edit_NAD_Selection(), 1);
    EXPECT_EQ(Shown(), "");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Stahlbau Nord");
    EXPECT_EQ(Get_Active_NAD_Set()->user_set, 1);
    EXPECT_STREQ(Get_NAD_Label(), "Stahlbau Nord (benutzerdefiniert)");
    EXPECT_EQ(Get_NAD_Number(), 18) << "the copy keeps the set number, and so the flag, of its source";
    EXPECT_EQ(Position_Section(), "\n\nACTIV_NADNAME\n\xAE" "Stahlbau Nord\xAF\n");

    // The user file holds Germany's values under the new name; the shipped file is unchanged.
    const std::string own = Read_File(User_File(1));
    EXPECT_EQ(own.rfind("NAD/Version 1\n\n 18 \xAE" "Stahlbau Nord\xAF 1\n", 0), 0u) << own.substr(0, 60);
    EXPECT_EQ(Shipped("Deutschland"), shipped);
    NADSet copy{}, germany{};
    Set_NAD_Neutral_Defaults(&copy);
    Set_NAD_Neutral_Defaults(&germany);
    ASSERT_EQ(Load_NAD_Set_File(1, nullptr, &copy), 1);
    ASSERT_EQ(Load_NAD_Set_File(0, "Deutschland", &germany), 1);
    EXPECT_EQ(Compare_NAD_EC0(&copy.ec0, &germany.ec0), 0);
    EXPECT_EQ(Compare_NAD_EC2(&copy.ec2, &germany.ec2), 0);
    EXPECT_EQ(Compare_NAD_EC3(&copy.ec3, &germany.ec3), 0);
    EXPECT_EQ(Compare_NAD_EC5(&copy.ec5, &germany.ec5), 0);
    EXPECT_DOUBLE_EQ(copy.ec3.general.gamma_M1, 1.10);
    Free_Load_Tables(&copy.ec1);
    Free_Load_Tables(&germany.ec1);
    const NADCatalogue* c = Get_NAD_Catalogue();
    ASSERT_EQ(c->count, 3);
    EXPECT_EQ(c->user_file[2], 1);
}

TEST_F(NADSelection, NamesThatCannotNameANewSet) {
    Write_User_Set(1, "NAD/Version 1\n\n 18 \xAE" "Werk\xAF 1\n" + Neutral_Sections());
    const std::string shipped = Shipped("Standard");
    const struct {
        const char* name;
        const char* told;  // a piece of the message
    } cases[] = {
        {"", "Bitte geben Sie einen Namen ein."},
        {"Deutschland", "gibt es schon"},
        {"Werk", "gibt es schon"},
        {"lokale Definitionen", "gibt es schon"},
        {"Einhundert Zeichen lang: ..........................................................................!", "99 Zeichen"},
        {"mit \xAE" "Klammer\xAF", "99 Zeichen"},
        {"zwei\nZeilen", "99 Zeichen"},
    };
    for (const auto& c : cases) {
        Reset_Platform();
        EXPECT_EQ(Create_Own_NAD_Set(NAD_CATALOGUE_STANDARD, c.name), 0) << c.name;
        EXPECT_NE(Shown().find(c.told), std::string::npos) << c.name << ": " << Shown();
        EXPECT_EQ(std::fopen(User_File(2).c_str(), "r"), nullptr) << c.name;
    }
    // 99 characters are taken whole; the copy of the Eurocode's set keeps its number 19 and flags 0.
    const std::string longest = "Neunundneunzig Zeichen: " + std::string(75, 'x');
    ASSERT_EQ(longest.size(), 99u);
    EXPECT_EQ(Create_Own_NAD_Set(NAD_CATALOGUE_STANDARD, longest.c_str()), 2);
    EXPECT_EQ(Read_File(User_File(2)).rfind("NAD/Version 1\n\n 19 \xAE" + longest + "\xAF 0\n", 0), 0u);
    EXPECT_EQ(Shipped("Standard"), shipped);
    // Without the user's folder no own set can be made.
    unsetenv("DRAM");
    Reset_Platform();
    EXPECT_EQ(Create_Own_NAD_Set(NAD_CATALOGUE_STANDARD, "Werk Süd"_cp), 0);
    EXPECT_NE(Shown().find("DRAM"), std::string::npos) << Shown();
}

TEST_F(NADSelection, TheEditorShowsShippedSetsAndChangesOwnSetsWhole) {
    Set_NAD_Set_Editor(Raise_Gamma_M1);
    editor_mode = -1;
    editor_calls = 0;
    const std::string shipped = Shipped("Deutschland");
    // A shipped set is shown read-only and never written.
    EXPECT_EQ(Edit_NAD_Set_Values(NAD_CATALOGUE_GERMANY), 0);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(Shipped("Deutschland"), shipped);

    ASSERT_EQ(Create_Own_NAD_Set(NAD_CATALOGUE_GERMANY, "Werk"), 1);
    ASSERT_EQ(Select_NAD_By_Name("Werk"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.10);

    // A write that fails half way (a full disk) leaves the own file as it was.
    const std::string before = Read_File(User_File(1));
    Set_Whole_File_Write_Limit(100);
    EXPECT_EQ(Edit_NAD_Set_Values(2), 0);
    Set_Whole_File_Write_Limit(-1);
    Reset_Whole_Files();
    EXPECT_EQ(Read_File(User_File(1)), before);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.10);

    // A confirmed change is written once, by the editor, and, the set being in force, taken at
    // once; the selection does not store it a second time (whose failure would be reported
    // although the file was written).
    EXPECT_EQ(Edit_NAD_Set_Values(2), 1);
    EXPECT_EQ(Whole_File_Failure_Count(), 0);
    Set_Whole_File_Write_Limit(-1);
    EXPECT_EQ(editor_mode, 1);
    EXPECT_NE(Read_File(User_File(1)), before);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->general.gamma_M1, 1.15);
    EXPECT_EQ(Shipped("Deutschland"), shipped);
    EXPECT_EQ(editor_calls, 3);
}

TEST_F(NADSelection, ValuesButtonOpensTheEditorOnTheMarkedSet) {
    Set_NAD_Set_Editor(Raise_Gamma_M1);
    editor_mode = -1;
    ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    Click(kRowX, Row_Y(1));  // Deutschland
    Click(675, 652);         // "Werte"
    Click(530, 652);         // cancel
    EXPECT_EQ(Edit_NAD_Selection(), 1);
    EXPECT_EQ(editor_mode, 0) << "Deutschland is shown read-only";
    EXPECT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
}

// The sheet with the two shipped sets (teal) and two own sets, the second marked and its long
// name cut to 180 pixels; each row shows the flag of its set number (Germany 18, Europe 19).
TEST_F(NADSelection, PictureOfTheSheet) {
    Write_User_Set(1, "NAD/Version 1\n\n 18 \xAE" "Werk Nord\xAF 1\n" + Neutral_Sections());
    Write_User_Set(2, "NAD/Version 1\n\n 19 \xAE" "Sehr langer Name eines NAD\xAF 0\n" + Neutral_Sections());
    ASSERT_EQ(Select_NAD_By_Name("Sehr langer Name eines NAD"), 0);
    Screen_Clear(0x808080);
    InputThread sheet(Run_NAD_Selection_Sheet);
    EXPECT_TRUE(sheet.Waits()) << "the sheet waits";
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 1);
    EXPECT_EQ(Screen_Pixel(730, 492), 0xFFFFFF) << "the sheet is drawn";
    Expect_Screen_Matches_Png("nad", "nad_selection_sheet", 480, 347, 799, 676);
    EXPECT_EQ(sheet.Finish(), 1);  // the wait woken runs dry: the sheet is cancelled
    EXPECT_STREQ(Get_Active_NAD_Name(), "Sehr langer Name eines NAD");
}

// With 20 own sets the marked row of the last one (row 21, content y 530 .. 553) lies far below
// the view (about 220 pixels high): the list opens scrolled so that its white frame shows.
TEST_F(NADSelection, TheListOpensWithTheMarkedRowInView) {
    for (int n = 1; n <= 20; ++n)
        Write_User_Set(n, "NAD/Version 1\n\n 18 \xAE" "Werk " + std::to_string(n) + "\xAF 1\n" + Neutral_Sections());
    ASSERT_EQ(Select_NAD_By_Name("Werk 20"), 0);
    Screen_Clear(0x808080);
    Set_Input_Source_Attached(1);
    std::thread sheet([&] { Run_NAD_Selection_Sheet(); });
    // The frame's right edge: a white column at content x 238 inside the view (y 407 .. 630).
    auto marked_row_shown = [] {
        for (int y = 407; y <= 630; ++y)
            if (Screen_Pixel(730, y) == 0xFFFFFF) return true;
        return false;
    };
    EXPECT_TRUE(Input_Settled()) << "the sheet waits";
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 1);
    EXPECT_TRUE(marked_row_shown());
    Set_Input_Source_Attached(0);
    Queue_Event(INPUT_MOUSE_MOVE, 0, 0);
    sheet.join();
    EXPECT_STREQ(Get_Active_NAD_Name(), "Werk 20");
}

TEST_F(NADSelection, FlagCellsOfTheStrip) {
    // Cell 18 is Germany's black, red and gold in three bars of six rows; cell 17, the neutral
    // grey, stands in for every set number outside 0 .. 19.
    Screen_Clear(0x808080);
    Draw_Flag_Cell(10, 10, 34, 27, 201, 18);
    EXPECT_EQ(Screen_Pixel(20, 12), 0x000000);
    EXPECT_EQ(Screen_Pixel(20, 18), 0xDD0000);
    EXPECT_EQ(Screen_Pixel(20, 25), 0xFFCE00);
    for (int index : {17, 20, 99, -1}) {
        Draw_Flag_Cell(50, 10, 74, 27, 201, index);
        EXPECT_EQ(Screen_Pixel(60, 12), 0x969696) << index;
    }
    // Without the picture nothing is drawn.
    setenv("DATA", dram.path().c_str(), 1);
    Screen_Clear(0x808080);
    Draw_Flag_Cell(10, 10, 34, 27, 201, 18);
    EXPECT_EQ(Screen_Pixel(20, 12), 0x808080);
}

TEST_F(NADSelection, NewLegacyDefinitionIsTheNeutralOne) {
    LegacyNADDefinition* d = New_Legacy_NAD_Definition();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->number, 19);
    EXPECT_EQ(d->kind, 0);
    EXPECT_STREQ(d->name, "EC-Standardparameter");
    EXPECT_EQ(d->previous, nullptr);
    EXPECT_EQ(d->next, nullptr);
    // The first group's first pair is γG,sup = 1.35 and γG,inf = 1.00 of EN 1990 Table A1.2(B).
    EXPECT_DOUBLE_EQ(d->load_factors.groups[0][0][0], 1.35);
    EXPECT_DOUBLE_EQ(d->load_factors.groups[0][0][1], 1.0);
    NADEC3Record neutral{};
    Reset_NAD_EC3(&neutral);
    EXPECT_EQ(Compare_NAD_EC3(&d->ec3, &neutral), 0);
    Free_Mem(MEM_HERE, d);
}
