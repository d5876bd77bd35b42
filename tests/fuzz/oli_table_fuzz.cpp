// Fuzz target: a "#SHOWTABLE" block of a print list read into a table.  A table that reads holds
// no more caption lines than the limit allows, and the block formed again from its captions and
// rows reads back to the same table.
#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_support.h"
#include "nad/nad.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"

namespace {

// The table as a block: all captions as small lines, the rows, the end line.
std::string Block_Of(const OLITable& table) {
    std::string text = "#SHOWTABLE\n 0 0 " + std::to_string(table.captions.size()) + "\n";
    for (const std::string& caption : table.captions) text += " " + caption + "\n";
    text += "0 0 -1 -1\n";
    for (const std::string& row : table.rows) text += " " + row + "\n";
    return text + "#END_OF_TEXT\n";
}

// The blocks of a print-list text, each from its "#SHOWTABLE" line on.
std::vector<std::string> Blocks_In(const std::string& text) {
    std::vector<std::string> blocks;
    for (std::size_t at = text.find("#SHOWTABLE\n"); at != std::string::npos;) {
        std::size_t next = text.find("#SHOWTABLE\n", at + 1);
        blocks.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return blocks;
}

}  // namespace

// The tables of the national-annex prints: captions in all three sizes, rows with mark-up.
std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    Set_Batch_Refresh_Flag(1);
    setenv("DRAM", Fuzz_Folder(), 1);
    for (auto print : {Print_NAD_EN1990, Print_NAD_EC3_Tables, Print_NAD_EC2_Tables}) {
        const std::string text = Fuzz_Written_Text([&](FILE* f) {
            print(f);
            return 0;
        });
        for (const std::string& block : Blocks_In(text)) seeds.push_back(block);
    }
    Reset_NAD_Module();
    Fuzz_Clear_Folder();
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    FILE* stream = Fuzz_Stream(data, size);
    OLITable* table = readOLITableFromFILE(stream);
    std::fclose(stream);
    if (table != nullptr) {
        FUZZ_CHECK(table->captions.size() <= OLI_TABLE_CAPTION_LINES_MAX);
        const std::string text = Block_Of(*table);
        OLITable* back = nullptr;
        Fuzz_Read_Text(text, [&](FILE* f) {
            back = readOLITableFromFILE(f);
            return back != nullptr ? 0 : 1;
        });
        FUZZ_CHECK(back != nullptr);
        FUZZ_CHECK(back->captions == table->captions && back->rows == table->rows);
        FUZZ_CHECK(Block_Of(*back) == text);
        deleteOLITable(back);
    }
    deleteOLITable(table);
    return 0;
}
