// Imported sections: the list with its references, the keyword blocks of the kept text, the value
// lookup and the renaming inside the text.
#include "section_engine/imported_sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An exchange-file text as the cross-section program answers, with a 24-character name.
std::string Exchange_Text(const std::string& name = "Kastentraeger           ") {
    return "\nOBJECT\n1 1000 1001\n\xAE" + name + "\xAF\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 0.5\n"
           "NEWLINES\n1 1 2 0 0 0.5 0.5 0 0 0 0 0 0 1 90 90 0\n -1\nVALUES\n.A__ 5.0\n.IT_ 0.4167\n.I11 41.67\n";
}

class ImportedSections : public ::testing::Test {
protected:
    void SetUp() override { Reset_Imported_Sections(); }
    void TearDown() override { Reset_Imported_Sections(); }
    ImportedSection* Entry_With(const std::string& text) {
        ImportedSection* entry = New_Imported_Section();
        Set_Imported_Section_Text(entry, text.data(), static_cast<int>(text.size()));
        return entry;
    }
};

TEST_F(ImportedSections, TextGivesTypeAndNameOnlyWithAName24CharactersLong) {
    const struct {
        std::string name;
        int type;
    } cases[] = {{"Kastentraeger           ", 1}, {std::string(23, 'x'), 0}, {std::string(25, 'x'), 0}};
    for (const auto& c : cases) {
        ImportedSection* entry = Entry_With(Exchange_Text(c.name));
        EXPECT_EQ(Get_Imported_Section_Type(entry), c.type) << c.name.size();
        if (c.type != 0) {
            EXPECT_STREQ(Get_Imported_Section_Name(entry), "Kastentraeger           ");
            EXPECT_EQ(entry->size, static_cast<int>(Exchange_Text().size()) + 1);
        } else {
            EXPECT_EQ(entry->text, nullptr);
            EXPECT_EQ(Find_Imported_Section_Block(entry, "NODES", nullptr), 0);
        }
    }
    ImportedSection* entry = Entry_With("OBJECT\n2 0 0\n\xAE" + std::string(24, 'y') + "\xAF\n");
    EXPECT_EQ(Get_Imported_Section_Type(entry), 2);  // the OBJECT line may open the text
}

TEST_F(ImportedSections, TextIsReadOnlyWithinItsLength) {
    // A buffer of two bytes and no closing zero ("OB"): no OBJECT line, and no byte beyond the
    // two is read (the sanitizer build sees any that is).
    const std::vector<char> two = {'O', 'B'};
    ImportedSection* entry = New_Imported_Section();
    EXPECT_EQ(Set_Imported_Section_Text(entry, two.data(), 2), 0);
    const std::string text = "OBJECT\n1 0 0\n\xAE" + std::string(24, 'x') + "\xAF\n";
    EXPECT_EQ(Set_Imported_Section_Text(entry, text.data(), 5), 0);
    EXPECT_EQ(Set_Imported_Section_Text(entry, text.data(), static_cast<int>(text.size())), 1);
}

TEST_F(ImportedSections, KeywordLinesFollowALineFeedAndMatchAsPrefix) {
    ImportedSection* entry = Entry_With("LINES 7\n" + Exchange_Text());
    int count = -1;
    // "LINES" on the first line is no keyword line, nor is "NEWLINES": the block of 1 line counts.
    ASSERT_EQ(Find_Imported_Section_Block(entry, "LINES", &count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(std::string(Next_Imported_Section_Line()).substr(0, 9).c_str(), "1 1 2 0.5");
    EXPECT_EQ(Find_Imported_Section_Block(entry, "NEWLINE", &count), 1);  // a prefix of "NEWLINES"
    EXPECT_EQ(count, 1);  // no number behind the keyword: unchanged
    EXPECT_EQ(Find_Imported_Section_Block(entry, "POLYS", nullptr), 0);
    EXPECT_EQ(Find_Imported_Section_Block(nullptr, "LINES", nullptr), 0);
    // The cursor walks to the end of the text and stops there.
    ASSERT_EQ(Find_Imported_Section_Block(entry, "VALUES", nullptr), 1);
    int lines = 0;
    while (Next_Imported_Section_Line() != nullptr) ++lines;
    EXPECT_EQ(lines, 3);
}

TEST_F(ImportedSections, ValuesByTheirFourCharacterKey) {
    ImportedSection* entry = Entry_With(Exchange_Text());
    const struct {
        const char* key;
        int found;
        double value;
    } cases[] = {{".A__", 1, 5.0}, {".IT_", 1, 0.4167}, {".I11", 1, 41.67}, {".CM_", 0, 0.0}};
    for (const auto& c : cases) {
        double value = 0.0;
        EXPECT_EQ(Get_Imported_Section_Value(entry, c.key, &value), c.found) << c.key;
        EXPECT_DOUBLE_EQ(value, c.value) << c.key;
    }
}

TEST_F(ImportedSections, ListPositionsReferencesAndMerging) {
    ImportedSection* a = Entry_With(Exchange_Text());
    ImportedSection* b = Entry_With(Exchange_Text("Anderer Querschnitt     "));
    ImportedSection* c = Copy_Imported_Section(a);
    EXPECT_EQ(Count_Imported_Sections(), 3);
    EXPECT_EQ(Get_Imported_Section_Index(c), 3);
    EXPECT_EQ(Get_Imported_Section_By_Index(0), nullptr);
    EXPECT_EQ(Get_Imported_Section_By_Index(4), nullptr);
    EXPECT_EQ(Compare_Imported_Sections(a, c), 0);
    EXPECT_EQ(Compare_Imported_Sections(a, b), 1);
    Add_Imported_Section_Reference(a, 1);
    Add_Imported_Section_Reference(c, 2);
    EXPECT_EQ(Merge_Imported_Section(c), a);  // the older equal entry takes the references
    EXPECT_EQ(a->references, 3);
    EXPECT_EQ(Count_Imported_Sections(), 2);
    // One character apart: two entries stay.
    std::string other = Exchange_Text();
    other[other.size() - 2] = '8';
    ImportedSection* d = Entry_With(other);
    EXPECT_EQ(Merge_Imported_Section(d), d);
    Purge_Imported_Sections();  // b and d have no references
    EXPECT_EQ(Count_Imported_Sections(), 1);
    EXPECT_EQ(Get_Imported_Section_Index(a), 1);
    Mark_Imported_Section(a);
    EXPECT_EQ(a->marked, 1);
    Unmark_Imported_Sections();
    EXPECT_EQ(a->marked, 0);
}

TEST_F(ImportedSections, RenamingWritesIntoTheNameFieldOfTheText) {
    ImportedSection* entry = Entry_With(Exchange_Text());
    const int size = entry->size;
    ASSERT_EQ(Rename_Imported_Section(entry, "Ein sehr langer Querschnittsname"), 1);
    EXPECT_STREQ(entry->name, "Ein sehr langer Querschn");
    EXPECT_NE(std::string(entry->text).find("\xAE" "Ein sehr langer Querschn\xAF"), std::string::npos);
    ASSERT_EQ(Rename_Imported_Section(entry, "A"), 1);
    EXPECT_STREQ(entry->name, ("A" + std::string(23, ' ')).c_str());
    EXPECT_NE(std::string(entry->text).find("\xAE" "A" + std::string(23, ' ') + "\xAF"), std::string::npos);
    EXPECT_EQ(entry->size, size);
    EXPECT_EQ(Rename_Imported_Section(New_Imported_Section(), "X"), 0);  // no text
}

}  // namespace
