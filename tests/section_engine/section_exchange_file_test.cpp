// The section exchange file: what the writers write byte for byte, the entry they read back, the
// OBJECT line, the name, the values line, the refusals and the reader.
#include "section_engine/imported_files_fixture.h"

namespace {

// An angle section of two legs: node 2 is the heel.  Line 1 tapers from 1.0 to 0.5 cm, so the
// thickness written in the LINES block is their mean, (1.0 + 0.5) / 2 = 0.75; its free end at
// node 1 is cut at 90 degrees and its heel corner has a fillet of 0.2 cm.
const SectionExchangeNode kNodes[] = {{1, 0.0, 10.0}, {2, 0.0, 0.0}, {3, 5.0, 0.0}};
const SectionExchangeLine kLines[] = {
    {1, 1, 2, 0, {1.0, 0.5, 0.0, 90.0, 0.0, 0.2, 0.0, 0.0, 0.0}},
    {2, 2, 3, 3, {0.8, 0.8, 0.0, 0.0, 45.0, 0.0, 0.0, 0.0, 0.0}},
};

const char kAngleBlocks[] =
    "\nNODES 3\n1 0 10\n2 0 0\n3 5 0\n"
    "\nLINES 2\n1 1 2 0.75\n2 2 3 0.8\n"
    "\nNEWLINES\n1 1 2 0 0 1 0.5 0 0 0.2 0 0 0 1 90 0 0\n2 2 3 0 0 0.8 0.8 0 3 0 0 0 0 1 0 45 0\n -1\n";

SectionExchangeModel Angle(const char* name, int object_number, const SectionExchangeValues* values) {
    return {name, object_number, 3, 2, kNodes, kLines, values};
}

int Plain_Node(int i, int* number, double* y, double* z, void*) {
    if (i < 0 || i >= 3) return 0;
    *number = kNodes[i].number;
    *y = kNodes[i].y;
    *z = kNodes[i].z;
    return 1;
}

int Plain_Line(int i, int* number, int* start, int* end, double* thickness, void*) {
    if (i < 0 || i >= 2) return 0;
    *number = kLines[i].number;
    *start = kLines[i].start_node;
    *end = kLines[i].end_node;
    *thickness = kLines[i].values[1];
    return 1;
}

int Failing_Node(int i, int* number, double* y, double* z, void* user) {
    return i == 1 ? 0 : Plain_Node(i, number, y, z, user);
}

class SectionExchangeFile : public ImportedFiles {
protected:
    std::string Exchange_Path() const { return base + "XPRT.TMP"; }
};

TEST_F(SectionExchangeFile, ExportWritesTheBlocksAndReadsTheFileBackAsAnEqualSection) {
    const SectionExchangeValues values = {3, {12.5, 3.25, 0.5}};
    const SectionExchangeModel model = Angle("Winkel", 7, &values);
    ImportedSection* entry = Export_Section_To_Exchange_File(&model);
    ASSERT_NE(entry, nullptr);
    const std::string expected = std::string("\nOBJECT\n1 6 7\n\xAEWinkel                  \xAF\n") + kAngleBlocks +
                                 "3 12.5 3.25 0.5\n";
    EXPECT_EQ(Read_File(Exchange_Path()), expected);
    EXPECT_EQ(Get_Imported_Section_Type(entry), IMPORTED_SECTION_THIN_WALLED);
    EXPECT_STREQ(Get_Imported_Section_Name(entry), "Winkel                  ");
    EXPECT_EQ(std::string(entry->text), expected);
    EXPECT_EQ(entry->size, static_cast<int>(expected.size()) + 1);
    EXPECT_EQ(Count_Imported_Sections(), 1);

    // The rows of the kept text give the model's nodes again.
    int count = 0;
    ASSERT_EQ(Find_Imported_Section_Block(entry, "NODES", &count), 1);
    ASSERT_EQ(count, 3);
    for (const SectionExchangeNode& node : kNodes) {
        SectionExchangeNode back = {};
        ASSERT_EQ(std::sscanf(Next_Imported_Section_Line(), "%d%lf%lf", &back.number, &back.y, &back.z), 3);
        EXPECT_EQ(back.number, node.number);
        EXPECT_EQ(back.y, node.y);
        EXPECT_EQ(back.z, node.z);
    }
    // Reading the file again gives a section equal to the one the writer returned.
    ImportedSection* again = New_Imported_Section();
    Read_Section_Exchange_File(again);
    EXPECT_EQ(Compare_Imported_Sections(entry, again), 0);
}

TEST_F(SectionExchangeFile, ObjectLineCountsFromTheObjectNumberOr1001) {
    const struct {
        int object_number;
        const char* line;
    } cases[] = {{0, "\nOBJECT\n1 1000 1001\n"}, {-4, "\nOBJECT\n1 1000 1001\n"}, {1, "\nOBJECT\n1 0 1\n"},
                 {7, "\nOBJECT\n1 6 7\n"}};
    for (const auto& c : cases) {
        const SectionExchangeModel model = Angle("Winkel", c.object_number, nullptr);
        ASSERT_NE(Export_Section_To_Exchange_File(&model), nullptr) << c.object_number;
        EXPECT_EQ(Read_File(Exchange_Path()).rfind(c.line, 0), 0u) << c.object_number;
    }
}

TEST_F(SectionExchangeFile, ValuesLineHoldsAtMostTenValuesAndIsLeftOutWithoutValues) {
    SectionExchangeValues twelve = {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    SectionExchangeValues none = {0, {1, 2}};
    SectionExchangeValues negative = {-2, {1, 2}};
    SectionExchangeValues two = {2, {0.4167, 1.5e-3}};
    const struct {
        const SectionExchangeValues* values;
        const char* tail;  // the file's end after the NEWLINES block
    } cases[] = {
        {&twelve, "10 1 2 3 4 5 6 7 8 9 10\n"},
        {&none, ""},
        {&negative, ""},
        {nullptr, ""},
        {&two, "2 0.4167 0.0015\n"},
    };
    for (const auto& c : cases) {
        const SectionExchangeModel model = Angle("Winkel", 1, c.values);
        ASSERT_NE(Export_Section_To_Exchange_File(&model), nullptr);
        const std::string file = Read_File(Exchange_Path());
        EXPECT_EQ(file.substr(file.rfind(" -1\n") + 4), c.tail) << c.tail;
    }
}

TEST_F(SectionExchangeFile, NameComesFromTheCallerTheCurrentObjectOrQImport) {
    const struct {
        const char* name;
        const char* basic_name;  // STEGBLECH_BASICNAME, null: unset
        const char* written;
    } cases[] = {
        {"Winkel", "Pos 12", "Winkel                  "},
        {nullptr, "Pos 12", "Pos 12                  "},
        {nullptr, nullptr, "QImport                 "},
        {"Ein sehr langer Querschnittsname", nullptr, "Ein sehr langer Querschn"},
    };
    for (const auto& c : cases) {
        if (c.basic_name != nullptr) setenv("STEGBLECH_BASICNAME", c.basic_name, 1);
        else unsetenv("STEGBLECH_BASICNAME");
        const SectionExchangeModel model = Angle(c.name, 1, nullptr);
        ImportedSection* entry = Export_Section_To_Exchange_File(&model);
        ASSERT_NE(entry, nullptr) << c.written;
        EXPECT_STREQ(Get_Imported_Section_Name(entry), c.written);
        EXPECT_NE(Read_File(Exchange_Path()).find(std::string("\xAE") + c.written + "\xAF\n"), std::string::npos);
    }
}

TEST_F(SectionExchangeFile, PlainWriterWritesNodesAndLinesOnly) {
    const SectionExchangeCallbacks callbacks = {"Winkel", 1, 3, 2, Plain_Node, Plain_Line, nullptr};
    ImportedSection* entry = Write_Section_Exchange_File(&callbacks);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Read_File(Exchange_Path()), std::string("\nOBJECT\n1 0 1\n\xAEWinkel                  \xAF\n") +
                                              "\nNODES 3\n1 0 10\n2 0 0\n3 5 0\n\nLINES 2\n1 1 2 0.5\n2 2 3 0.8\n");
    EXPECT_EQ(Find_Imported_Section_Block(entry, "NEWLINES", nullptr), 0);
}

TEST_F(SectionExchangeFile, WritersRefuseIncompleteDescriptorsAndFailingRecords) {
    const SectionExchangeCallbacks good = {"Winkel", 1, 3, 2, Plain_Node, Plain_Line, nullptr};
    SectionExchangeCallbacks no_nodes = good, no_lines = good, no_node_function = good, no_line_function = good,
                             failing = good;
    no_nodes.node_count = 0;
    no_lines.line_count = -1;
    no_node_function.node = nullptr;
    no_line_function.line = nullptr;
    failing.node = Failing_Node;
    const struct {
        const char* what;
        const SectionExchangeCallbacks* callbacks;
    } cases[] = {{"null", nullptr},
                 {"no nodes", &no_nodes},
                 {"no lines", &no_lines},
                 {"no node function", &no_node_function},
                 {"no line function", &no_line_function},
                 {"node 2 fails", &failing}};
    for (const auto& c : cases) {
        EXPECT_EQ(Write_Section_Exchange_File(c.callbacks), nullptr) << c.what;
        EXPECT_EQ(Count_Imported_Sections(), 0) << c.what;
    }
    // A model whose node records are missing ends the writing at its first node.
    SectionExchangeModel model = Angle("Winkel", 1, nullptr);
    model.nodes = nullptr;
    EXPECT_EQ(Export_Section_To_Exchange_File(&model), nullptr);
    EXPECT_EQ(Export_Section_To_Exchange_File(nullptr), nullptr);
    // No exchange file can be made in a folder that does not exist.
    Set_Base_Path(folder.file("fehlt/P001").c_str());
    EXPECT_EQ(Write_Section_Exchange_File(&good), nullptr);
    EXPECT_EQ(Count_Imported_Sections(), 0);
}

TEST_F(SectionExchangeFile, ReaderTakesTheWholeFileOrLeavesTheEntryEmpty) {
    const struct {
        const char* what;
        std::string file;  // empty: no file
        int type;
    } cases[] = {
        {"thin-walled answer", Thin_Walled_Text(), IMPORTED_SECTION_THIN_WALLED},
        {"thick-walled answer", Thick_Walled_Text(0), IMPORTED_SECTION_THICK_WALLED},
        {"no file", "", IMPORTED_SECTION_EMPTY},
        {"name of 23 characters", "\nOBJECT\n1 0 1\n\xAE" + std::string(23, 'x') + "\xAF\n", IMPORTED_SECTION_EMPTY},
        {"name of 25 characters", "\nOBJECT\n1 0 1\n\xAE" + std::string(25, 'x') + "\xAF\n", IMPORTED_SECTION_EMPTY},
        {"two numbers only", "\nOBJECT\n1 0\n\xAE" + std::string(24, 'x') + "\xAF\n", IMPORTED_SECTION_EMPTY},
        {"no OBJECT block", "\nNODES 1\n1 0 0\n", IMPORTED_SECTION_EMPTY},
    };
    for (const auto& c : cases) {
        std::remove(Exchange_Path().c_str());
        if (!c.file.empty()) Write_File(Exchange_Path(), c.file);
        ImportedSection* entry = Section_From(Thin_Walled_Text("Alter Text              "));
        Read_Section_Exchange_File(entry);
        EXPECT_EQ(Get_Imported_Section_Type(entry), c.type) << c.what;
        if (c.type != IMPORTED_SECTION_EMPTY) {
            EXPECT_EQ(std::string(entry->text), c.file) << c.what;
        } else {
            EXPECT_EQ(entry->text, nullptr) << c.what;
            EXPECT_EQ(entry->size, 0) << c.what;
        }
    }
    Read_Section_Exchange_File(nullptr);  // does nothing
}

TEST_F(SectionExchangeFile, FileNameFollowsTheWholeBasePath) {
    EXPECT_EQ(std::string(Get_Section_Exchange_File_Path()), base + "XPRT.TMP");
    EXPECT_EQ(Set_Section_Exchange_File_Name(nullptr), nullptr);
    EXPECT_EQ(std::string(Get_Section_Exchange_File_Path()), base + "XPRT.TMP");
    EXPECT_STREQ(Set_Section_Exchange_File_Name("ANTWORT.TMP"), "ANTWORT.TMP");
    EXPECT_EQ(std::string(Get_Section_Exchange_File_Path()), base + "ANTWORT.TMP");
    const std::string long_name(120, 'n');
    EXPECT_EQ(std::string(Set_Section_Exchange_File_Name(long_name.c_str())), long_name.substr(0, 99));
    // A name beyond 260 characters cannot be made.
    EXPECT_EQ(Set_Base_Path(std::string(200, 'p').c_str()) != nullptr, true);
    EXPECT_EQ(Get_Section_Exchange_File_Path(), nullptr);
}

}  // namespace
