// The store of imported sections: its text, reading it back, damaged stores, numbered stores, a
// store that cannot be written, and the sections that descriptors use while the store is read.
#include <filesystem>

#include "file_limit_support.h"
#include "section_engine/imported_files_fixture.h"

namespace {

const char kHeader[] = "DUMAK-SELV-ConversionFile V.1\n";

// One block of the store as the writer makes it.
std::string Block(int k, const std::string& name, const std::string& text, int type = 1) {
    return "\n@SYNC" + std::to_string(k) + "@\n" + std::to_string(type) + " " + std::to_string(text.size() + 1) +
           " \xAE" + name + "\xAF" + text + "\n";
}

class SectionStore : public ImportedFiles {
protected:
    std::string Store(const std::string& middle = "") const { return base + middle + ".DUS"; }
};

TEST_F(SectionStore, TwoEqualSectionsAreTwoBlocksAndReadBackAsTwoEntries) {
    const std::string text = Thin_Walled_Text();
    Section_From(text);
    Section_From(text);
    ASSERT_EQ(Write_Imported_Section_Store(-1), 1);
    const std::string name = "Flachstahl 100x5         ";
    EXPECT_EQ(Read_File(Store()), kHeader + Block(1, name.substr(0, 24), text) + Block(2, name.substr(0, 24), text));

    Reset_Imported_Sections();
    Read_Imported_Section_Store(-1);
    ASSERT_EQ(Count_Imported_Sections(), 2);
    for (int k = 1; k <= 2; ++k) {
        const ImportedSection* entry = Get_Imported_Section_By_Index(k);
        EXPECT_EQ(entry->type, IMPORTED_SECTION_THIN_WALLED);
        EXPECT_EQ(entry->size, static_cast<int>(text.size()) + 1);
        EXPECT_STREQ(entry->name, name.substr(0, 24).c_str());
        EXPECT_EQ(std::string(entry->text), text);
        EXPECT_EQ(entry->references, 0);
    }
    EXPECT_EQ(Compare_Imported_Sections(Get_Imported_Section_By_Index(1), Get_Imported_Section_By_Index(2)), 0);
}

TEST_F(SectionStore, ReadingStopsAtTheFirstDamagedBlock) {
    const std::string text = Thin_Walled_Text();
    const std::string first = kHeader + Block(1, std::string(24, 'a'), text);
    const struct {
        const char* what;
        std::string second;
        int sections;
    } cases[] = {
        {"second block sound", Block(2, std::string(24, 'b'), text), 2},
        {"name of 20 characters", Block(2, std::string(20, 'b'), text), 1},
        {"name of 25 characters", Block(2, std::string(25, 'b'), text), 1},
        {"size 0", "\n@SYNC2@\n1 0 \xAE" + std::string(24, 'b') + "\xAF\n", 1},
        {"size beyond the end of the file", "\n@SYNC2@\n1 5000 \xAE" + std::string(24, 'b') + "\xAF" + text, 1},
        {"size missing", "\n@SYNC2@\n1 \xAE" + std::string(24, 'b') + "\xAF" + text, 1},
        {"mark of block 3", Block(3, std::string(24, 'b'), text), 1},
    };
    for (const auto& c : cases) {
        Write_File(Store(), first + c.second);
        Read_Imported_Section_Store(-1);
        EXPECT_EQ(Count_Imported_Sections(), c.sections) << c.what;
        EXPECT_EQ(std::string(Get_Imported_Section_By_Index(1)->text), text) << c.what;
    }
    std::remove(Store().c_str());
    Read_Imported_Section_Store(-1);
    EXPECT_EQ(Count_Imported_Sections(), 0);
}

TEST_F(SectionStore, EmptyListDeletesTheStore) {
    Section_From(Thin_Walled_Text());
    ASSERT_EQ(Write_Imported_Section_Store(-1), 1);
    ASSERT_TRUE(std::filesystem::exists(Store()));
    Reset_Imported_Sections();
    EXPECT_EQ(Write_Imported_Section_Store(-1), 1);
    EXPECT_FALSE(std::filesystem::exists(Store()));
}

// Entries that would not read back as they are keep their place, so that the sections behind them
// keep their positions: an empty entry (a failed import) and a name holding the closing guillemet.
TEST_F(SectionStore, EveryEntryKeepsItsPosition) {
    New_Imported_Section();
    ImportedSection* renamed = Section_From(Thin_Walled_Text());
    ASSERT_EQ(Rename_Imported_Section(renamed, "Blech \xAF 5"), 1);
    Section_From(Thick_Walled_Text(1));
    ASSERT_EQ(Write_Imported_Section_Store(-1), 1);
    Reset_Imported_Sections();
    Read_Imported_Section_Store(-1);
    ASSERT_EQ(Count_Imported_Sections(), 3);
    const ImportedSection* empty = Get_Imported_Section_By_Index(1);
    EXPECT_EQ(empty->type, IMPORTED_SECTION_EMPTY);
    EXPECT_STREQ(empty->name, std::string(24, ' ').c_str());
    EXPECT_STREQ(Get_Imported_Section_By_Index(2)->name, ("Blech   5" + std::string(15, ' ')).c_str());
    EXPECT_EQ(std::string(Get_Imported_Section_By_Index(3)->text), Thick_Walled_Text(1));
}

// A descriptor that still holds a section when the store is read keeps a valid section: the
// entries in use stay (behind the store's sections, whose positions the position's descriptors
// were written with), the others are replaced.
TEST_F(SectionStore, ReadingKeepsTheSectionsThatDescriptorsUse) {
    Section_From(Thick_Walled_Text(0));
    Section_From(Thick_Walled_Text(1));
    ASSERT_EQ(Write_Imported_Section_Store(-1), 1);
    Reset_Imported_Sections();
    ImportedSection* in_use = Add_Imported_Section_Reference(Section_From(Thin_Walled_Text()), 1);
    Section_From(Thin_Walled_Text("Nicht verwendet         "));
    Read_Imported_Section_Store(-1);
    ASSERT_EQ(Count_Imported_Sections(), 3);
    EXPECT_EQ(std::string(Get_Imported_Section_By_Index(1)->text), Thick_Walled_Text(0));
    EXPECT_EQ(std::string(Get_Imported_Section_By_Index(2)->text), Thick_Walled_Text(1));
    EXPECT_EQ(Get_Imported_Section_Index(in_use), 3);
    EXPECT_EQ(std::string(in_use->text), Thin_Walled_Text());
    EXPECT_EQ(in_use->references, 1);
}

// On a full disk (files may not grow past 64 bytes; the store is larger) the store stays as it
// was and the message tells the user.
TEST_F(SectionStore, AStoreThatCannotBeWrittenStaysAsItWas) {
    Section_From(Thin_Walled_Text());
    ASSERT_EQ(Write_Imported_Section_Store(-1), 1);
    const std::string before = Read_File(Store());
    Section_From(Thick_Walled_Text(2));
    const int reported = Run_With_File_Size_Limit(64, [] {
        const bool failed = Write_Imported_Section_Store(-1) == 0;
        const auto& messages = Platform_Messages();
        return failed && !messages.empty() &&
               messages.back().text == "Dateier\x94" "ffnungsfehler:\nDie aus Z3-UVID importierten\n"
                                       "Querschnitte k\x94nnen nicht\ngesichert werden!";
    });
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(Read_File(Store()), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator{}), 1);
}

TEST_F(SectionStore, NumberedStoresAreNamedAfterTheWholeBasePath) {
    EXPECT_EQ(std::string(Get_Imported_Section_Store_Path(-1)), Store());
    EXPECT_EQ(std::string(Get_Imported_Section_Store_Path(3)), Store("3"));
    Section_From(Thick_Walled_Text(0));
    ASSERT_EQ(Write_Imported_Section_Store(3), 1);
    const std::string numbered = Read_File(Store("3"));
    Reset_Imported_Sections();
    Section_From(Thick_Walled_Text(1));
    ASSERT_EQ(Write_Imported_Section_Store(-1), 1);

    EXPECT_EQ(Restore_Numbered_Section_Store(4), 1);  // none numbered 4: the plain store stays
    EXPECT_EQ(Read_File(Store()), kHeader + Block(1, "Vollquerschnitt         ", Thick_Walled_Text(1), 2));
    EXPECT_EQ(Restore_Numbered_Section_Store(3), 0);
    EXPECT_EQ(Read_File(Store()), numbered);
    EXPECT_FALSE(std::filesystem::exists(Store("3")));

    // Deleting the numbered stores leaves the plain store, files that are not numbered stores of
    // this position, and other positions' stores.
    for (const char* name : {"P0011.DUS", "P00112.DUS", "P001 Kopie.DUS", "P002.DUS", "P0011.TXT"})
        Write_File(folder.file(name), "x");
    Delete_Numbered_Section_Stores();
    for (const auto& [name, exists] : std::initializer_list<std::pair<const char*, bool>>{
             {"P001.DUS", true}, {"P0011.DUS", false}, {"P00112.DUS", false}, {"P001 Kopie.DUS", true},
             {"P002.DUS", true}, {"P0011.TXT", true}})
        EXPECT_EQ(std::filesystem::exists(folder.file(name)), exists) << name;

    EXPECT_EQ(Set_Imported_Section_Store_Extension(nullptr), nullptr);
    EXPECT_STREQ(Set_Imported_Section_Store_Extension(".QST"), ".QST");
    EXPECT_EQ(std::string(Get_Imported_Section_Store_Path(-1)), base + ".QST");
}

}  // namespace
