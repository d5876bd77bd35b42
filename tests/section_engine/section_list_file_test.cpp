// The section list file: the blocks written from the kept texts (with and without the model
// editor, thick-walled contours, the flag word of the given values) and the reader of one block.
#include <filesystem>

#include "section_engine/imported_files_fixture.h"

namespace {

const char kProgram[] = "#!/bin/sh\n";

class SectionListFile : public ImportedFiles {
protected:
    std::string List_File() const { return base + "SELV.EIN"; }

    // The block of the first section; the file is written first.
    int Read_First_Block(int read_extension, SectionListBlock* block) {
        EXPECT_EQ(Write_Section_List_File(), 0);
        FILE* stream = Open_Section_List_File("r");
        const int status = Read_Section_List_Block(stream, 1, read_extension, block);
        if (stream != nullptr) std::fclose(stream);
        return status;
    }
};

// The flat bar of Thin_Walled_Text: two nodes 10 cm apart, one line 0.5 cm thick whose free end at
// the start is cut at 90 degrees, written as pi / 2 = 1.570796 rad.
TEST_F(SectionListFile, ThinWalledBlockWithAndWithoutTheModelEditor) {
    Section_From(Thin_Walled_Text());
    const std::string head = " 0 /\n 'Flachstahl 100x5        ' /\n 2 /\n 1 0.000000 0.000000 /\n 2 10.000000 0.000000 /\n"
                             " 1 /\n 1 1 2 0.500000 /\n";
    ASSERT_EQ(Write_Section_List_File(), 0);
    EXPECT_EQ(Read_File(List_File()), "\n#Q000001\n 1" + head);

    Install_Program(kProgram, true);
    ASSERT_EQ(Write_Section_List_File(), 0);
    EXPECT_EQ(Read_File(List_File()),
              "\n#Q000001\n 1 1" + head.substr(2) +
                  " 1 /\n 0 1 1 2 0.500000 0.500000 0.000000 0.000000 0.000000 0.000000 0.000000 1.570796 0.000000 /\n"
                  " 12 0.416700 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n");
}

TEST_F(SectionListFile, GivenValuesGetTheirFlagWord) {
    Install_Program(kProgram, true);
    const std::string zeros6 = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000";
    const struct {
        const char* fem_values;
        std::string row;
    } cases[] = {
        {"FEMVALUES\n10 1 2 3 4 5 6 7 8 9 10\n",
         " 44 1.000000 2.000000 5.000000 6.000000 7.000000 8.000000 9.000000 10.000000 /\n"},
        {"FEMVALUES\n9 1 2 3 4 5 6 7 8 9 10\n", " 12 1.000000 2.000000" + zeros6 + " /\n"},
        {"FEMVALUES\n10 1 2 3\n", " 12 1.000000 2.000000" + zeros6 + " /\n"},
        {"FEMVALUES\n2 7.5\n", " 4 7.500000 0.000000" + zeros6 + " /\n"},
        {"FEMVALUES\n1\n", " 0 0.000000 0.000000" + zeros6 + " /\n"},
        {"", " 0 0.000000 0.000000" + zeros6 + " /\n"},
    };
    for (const auto& c : cases) {
        Reset_Imported_Sections();
        Section_From(Thin_Walled_Text("Flachstahl 100x5         ", c.fem_values));
        ASSERT_EQ(Write_Section_List_File(), 0);
        const std::string file = Read_File(List_File());
        EXPECT_EQ(file.substr(file.rfind('\n', file.size() - 2) + 1), c.row) << c.fem_values;
    }
}

TEST_F(SectionListFile, MissingBlocksAreWrittenAsMinusOne) {
    Install_Program(kProgram, true);
    const struct {
        const char* what;
        std::string text;
        const char* tail;  // the file after the name line
    } cases[] = {
        {"no NODES", "\nOBJECT\n1 0 1\n\xAE" + std::string(24, 'a') + "\xAF\nLINES 1\n1 1 2 0.5\n", " -1\n"},
        {"no LINES", "\nOBJECT\n1 0 1\n\xAE" + std::string(24, 'a') + "\xAF\nNODES 1\n1 0 0\n",
         " 1 /\n 1 0.000000 0.000000 /\n -1\n"},
        {"no NEWLINES", "\nOBJECT\n1 0 1\n\xAE" + std::string(24, 'a') + "\xAF\nNODES 1\n1 0 0\nLINES 1\n1 1 1 0.5\n",
         " 1 /\n 1 0.000000 0.000000 /\n 1 /\n 1 1 1 0.500000 /\n -1\n"
         " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
        {"no POLYS", "\nOBJECT\n2 0 1\n\xAE" + std::string(24, 'a') + "\xAF\nNODES 1\n1 0 0\n", " -1\n"},
        {"other type", "\nOBJECT\n5 0 1\n\xAE" + std::string(24, 'a') + "\xAF\nNODES 1\n1 0 0\n", ""},
    };
    for (const auto& c : cases) {
        Reset_Imported_Sections();
        Section_From(c.text);
        ASSERT_EQ(Write_Section_List_File(), 0);
        const std::string file = Read_File(List_File());
        EXPECT_EQ(file.substr(file.find("' /\n") + 4), c.tail) << c.what;
    }
}

TEST_F(SectionListFile, ThickWalledSectionsHaveOneContourMoreThanPolysSays) {
    const std::string contour = " 3 /\n 1 0.000000 0.000000 0.000000 /\n 2 4.000000 0.000000 0.000000 /\n"
                                " 3 0.000000 3.000000 0.500000 /\n";
    Section_From(Thick_Walled_Text(0));
    Section_From(Thick_Walled_Text(1));
    ASSERT_EQ(Write_Section_List_File(), 0);
    EXPECT_EQ(Read_File(List_File()), "\n#Q000001\n 2 0 /\n 'Vollquerschnitt         ' /\n 0 /\n" + contour +
                                          "\n#Q000002\n 2 0 /\n 'Vollquerschnitt         ' /\n 1 /\n" + contour + contour);
}

TEST_F(SectionListFile, EmptyListGivesAnEmptyFileAndAFileThatCannotBeMadeAMessage) {
    ASSERT_EQ(Write_Section_List_File(), 0);
    EXPECT_TRUE(std::filesystem::exists(List_File()));
    EXPECT_EQ(Read_File(List_File()), "");
    Set_Base_Path(folder.file("fehlt/P001").c_str());
    EXPECT_EQ(Write_Section_List_File(), 1);
    ASSERT_EQ(Platform_Messages().size(), 1u);
    EXPECT_EQ(Platform_Messages()[0].text,
              "Dateier\x94" "ffnungsfehler:\n\nDie Querschnittsdatei kann\nnicht erzeugt werden!");
    EXPECT_EQ(Set_Section_List_File_Name(nullptr), nullptr);
    EXPECT_STREQ(Set_Section_List_File_Name("QUER.EIN"), "QUER.EIN");
}

TEST_F(SectionListFile, ReaderGivesTheModelOfTheBlock) {
    Install_Program(kProgram, true);
    Section_From(Thick_Walled_Text(0));
    Section_From(Thin_Walled_Text("Flachstahl 100x5         ", "FEMVALUES\n10 1 2 3 4 5 6 7 8 9 10\n"));
    ASSERT_EQ(Write_Section_List_File(), 0);
    FILE* stream = Open_Section_List_File("r");
    ASSERT_NE(stream, nullptr);
    SectionListBlock block;
    EXPECT_EQ(Read_Section_List_Block(stream, 1, 1, &block), SECTION_LIST_BLOCK_DAMAGED);  // thick-walled
    EXPECT_EQ(Read_Section_List_Block(stream, 3, 1, &block), SECTION_LIST_BLOCK_MISSING);
    for (int read_extension : {0, 1}) {
        ASSERT_EQ(Read_Section_List_Block(stream, 2, read_extension, &block), SECTION_LIST_BLOCK_READ);
        EXPECT_STREQ(block.name, "Flachstahl 100x5        ");
        ASSERT_EQ(block.node_count, 2);
        EXPECT_EQ(block.nodes[1].number, 2);
        EXPECT_EQ(block.nodes[1].y, 10.0);
        ASSERT_EQ(block.line_count, 1);
        const SectionListLine& line = block.lines[0];
        EXPECT_EQ(line.start_node, 1);
        EXPECT_EQ(line.end_node, 2);
        EXPECT_EQ(line.values[0], 0.5);
        EXPECT_EQ(line.values[1], 0.5);
        EXPECT_EQ(block.extension, read_extension);
        // Line value 4 comes back in radians, to the six decimals of the file.
        EXPECT_NEAR(line.values[3], read_extension ? 1.570796 : 0.0, 1e-9);
        EXPECT_EQ(block.given, read_extension ? 44 : 0);
        EXPECT_EQ(block.torsion_constant, read_extension ? 1.0 : 0.0);
        EXPECT_EQ(block.shear_centre[5], read_extension ? 10.0 : 0.0);
    }
    std::fclose(stream);
    EXPECT_EQ(Read_Section_List_Block(nullptr, 1, 0, &block), SECTION_LIST_BLOCK_MISSING);
}

TEST_F(SectionListFile, ReaderRefusesDamagedBlocks) {
    auto nodes = [](int n) {
        std::string text = "NODES " + std::to_string(n) + "\n";
        for (int i = 1; i <= n; ++i) text += std::to_string(i) + " " + std::to_string(i) + " 0\n";
        return text;
    };
    auto lines = [](int m, int end_node) {
        std::string text = "LINES " + std::to_string(m) + "\n";
        for (int i = 1; i <= m; ++i) text += std::to_string(i) + " 1 " + std::to_string(end_node) + " 0.5\n";
        return text;
    };
    const std::string object = "\nOBJECT\n1 0 1\n\xAE" + std::string(24, 'a') + "\xAF\n";
    const struct {
        const char* what;
        std::string text;
        int status;
    } cases[] = {
        {"100 nodes and 100 lines", object + nodes(100) + lines(100, 2), SECTION_LIST_BLOCK_READ},
        {"101 nodes", object + nodes(101) + lines(1, 2), SECTION_LIST_TOO_MANY_NODES},
        {"101 lines", object + nodes(2) + lines(101, 2), SECTION_LIST_TOO_MANY_LINES},
        {"unknown end node", object + nodes(2) + lines(1, 3), SECTION_LIST_BLOCK_DAMAGED},
        {"no NODES block", object + lines(1, 2), SECTION_LIST_BLOCK_DAMAGED},
        {"fewer node rows than counted", object + "NODES 3\n1 0 0\n2 1 0\n", SECTION_LIST_BLOCK_DAMAGED},
    };
    for (const auto& c : cases) {
        Reset_Imported_Sections();
        Section_From(c.text);
        SectionListBlock block;
        EXPECT_EQ(Read_First_Block(0, &block), c.status) << c.what;
    }
}

}  // namespace
