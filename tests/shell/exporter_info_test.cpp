// The exporter information file beside the position (base path + ".EXP"): counted, drawn into
// the query dialog's page, opened for appending and removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "shell/shell_dialogs.h"
#include "test_support.h"
#include "toolkit/dialog_fixture.h"

namespace {

class ExporterInfo : public ::testing::Test {
protected:
    TempFolder folder;
    int area = -1;
    void SetUp() override {
        Reset_Dialog_Test_State();
        Define_Prop_Sheet(0, 0, 800, 600, 0, 0, "Test", 0, 0);
        area = Create_Scrollable_View_Area(20, 20, 620, 420, 0, 0);
        ASSERT_NE(Set_Base_Path(folder.file("P001").c_str()), nullptr);
    }
    void TearDown() override {
        Reset_Position_Files();
        Reset_Dialog_Test_State();
    }
    // The texts the draw added, with their y.
    std::vector<std::pair<std::string, int>> Texts() {
        std::vector<std::pair<std::string, int>> texts;
        for (const ViewAreaItem* i = Get_View_Area_First_Item(area); i != nullptr; i = i->next)
            if (i->text != nullptr) texts.emplace_back(i->text, i->y1);
        return texts;
    }
};

TEST_F(ExporterInfo, MissingFileGivesNothing) {
    EXPECT_EQ(Open_Exporter_Info_File(0, 1), nullptr);
    EXPECT_EQ(Count_Exporter_Info_Lines(), 0);
    int y = 20;
    Draw_Exporter_Info(area, 20, &y, nullptr);
    EXPECT_EQ(y, 20);
    EXPECT_TRUE(Texts().empty());
}

// Three lines, the second empty, the third 250 characters long: fgets with 200 characters takes
// it in two pieces, so four pieces are counted and drawn 18 px apart below the heading.
TEST_F(ExporterInfo, LinesAreCountedAndDrawnBelowTheHeading) {
    const std::string long_line(250, 'x');
    Write_File(folder.file("P001.EXP"), "Bauteil: Stab 12\n\n" + long_line + "\n");
    EXPECT_EQ(Count_Exporter_Info_Lines(), 4);
    int y = 20;
    Draw_Exporter_Info(area, 20, &y, nullptr);
    EXPECT_EQ(y, 20 + 22 + 4 * 18);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u) << "heading, the first line and the two pieces of the long one";
    EXPECT_EQ(texts[0].first, "Schnittgr\x94\xE1""enimport: Informationen zum exportierenden Bauteil:");
    EXPECT_EQ(texts[0].second, 20);
    EXPECT_EQ(texts[1], std::make_pair(std::string("Bauteil: Stab 12"), 42));
    EXPECT_EQ(texts[2].first, std::string(199, 'x'));
    EXPECT_EQ(texts[2].second, 42 + 2 * 18) << "the empty line only advances";
    EXPECT_EQ(texts[3], std::make_pair(std::string(51, 'x'), 42 + 3 * 18));
}

TEST_F(ExporterInfo, AppendingCreatesAndRemovingDeletes) {
    FILE* f = Open_Exporter_Info_File(0, 0);
    ASSERT_NE(f, nullptr);
    std::fputs("Lk 1\n", f);
    std::fclose(f);
    EXPECT_EQ(Count_Exporter_Info_Lines(), 1);
    EXPECT_EQ(Open_Exporter_Info_File(1, 0), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder.file("P001.EXP")));
}

}  // namespace
