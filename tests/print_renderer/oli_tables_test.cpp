// Table blocks of the print list read back into a table: captions, rows and damaged blocks.
#include "print_renderer/oli_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// The table read from a text, or null.
OLITable* Read_Table(const std::string& text) {
    FILE* f = Stream_Of(text);
    OLITable* table = readOLITableFromFILE(f);
    std::fclose(f);
    return table;
}

}  // namespace

TEST(OliTables, ReadsCaptionsAndRows) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> captions, rows;
    } cases[] = {
        {"one normal caption", "#SHOWTABLE\n 0 1 0\n Literatur\n0 0 -1 -1\n Zeile 1\n Zeile 2\n#END_OF_TEXT\nRest\n",
         {"Literatur"}, {"Zeile 1", "Zeile 2"}},
        {"large, normal and small", "#SHOWTABLE\n 1 1 1\n A\n B\n C\n 0 0 -1 -1\n x\n", {"A", "B", "C"}, {"x"}},
        {"counts that are no numbers", "#SHOWTABLE\n a b c\n 0 0 -1 -1\n x\n#END_OF_TEXT\n", {}, {"x"}},
        {"captions cut by the end of the file", "#SHOWTABLE\n 0 0 3\n a\n", {"a"}, {}},
        {"all lines the limit allows", "#SHOWTABLE\n 10000 0 0\n", {}, {}},
    };
    for (const auto& c : cases) {
        OLITable* table = Read_Table(c.text);
        ASSERT_NE(table, nullptr) << c.name;
        EXPECT_EQ(table->captions, c.captions) << c.name;
        EXPECT_EQ(table->rows, c.rows) << c.name;
        deleteOLITable(table);
    }
}

// A block whose caption counts are out of range is no table: the reader gives null.
TEST(OliTables, CaptionCountsOutOfRangeGiveNoTable) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        // 4 + 1 + 2147483647 caption lines: the sum would overflow
        {"sum beyond int", "#SHOWTABLE\n4 1 2147483647"},
        {"negative count", "#SHOWTABLE\n 0 -1 0\n 0 0 -1 -1\n x\n"},
        {"one count above the limit", "#SHOWTABLE\n 0 0 10001\n"},
        {"sum above the limit", "#SHOWTABLE\n 5000 5000 1\n"},
        {"no block", "Text\n"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        OLITable* table = Read_Table(c.text);
        EXPECT_EQ(table, nullptr) << c.name;
        deleteOLITable(table);
    }
}
