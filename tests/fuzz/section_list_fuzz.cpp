// Fuzz target: the reader of one block of the section list file.  The first input byte chooses the
// block's position (1 to 4) and whether the extended rows are read; the other bytes are the file.
// A block that reads holds at most 100 nodes and 100 lines, lines between nodes it holds, a name
// of at most 27 characters and given values only with their flag.
#include "fuzz/imported_files_fuzz.h"

namespace {

bool Has_Node(const SectionListBlock& b, int number) {
    for (int i = 0; i < b.node_count; ++i)
        if (b.nodes[i].number == number) return true;
    return false;
}

void Check_Block(const SectionListBlock& b, int read_extension) {
    FUZZ_CHECK(b.type == IMPORTED_SECTION_THIN_WALLED);
    FUZZ_CHECK(b.node_count >= 0 && b.node_count <= SECTION_LIST_MAX_NODES);
    FUZZ_CHECK(b.line_count >= 0 && b.line_count <= SECTION_LIST_MAX_LINES);
    FUZZ_CHECK(b.name[SECTION_LIST_NAME_MAX] == '\0');
    for (int i = 0; i < b.line_count; ++i)
        FUZZ_CHECK(Has_Node(b, b.lines[i].start_node) && Has_Node(b, b.lines[i].end_node));
    FUZZ_CHECK(b.extension == 0 || read_extension);
    FUZZ_CHECK((b.given & ~(SECTION_LIST_GIVEN_TORSION | SECTION_LIST_GIVEN_WARPING |
                            SECTION_LIST_GIVEN_SHEAR_CENTRE)) == 0);
    FUZZ_CHECK(b.given == 0 || b.extension);
    if (!(b.given & SECTION_LIST_GIVEN_TORSION)) FUZZ_CHECK(b.torsion_constant == 0.0);
    if (!(b.given & SECTION_LIST_GIVEN_WARPING)) FUZZ_CHECK(b.warping_constant == 0.0);
    if (!b.extension)
        for (int i = 0; i < b.line_count; ++i) FUZZ_CHECK(b.lines[i].kind == 0 && b.lines[i].values[2] == 0.0);
}

}  // namespace

// List files as the writer makes them, with the extended rows: a channel, a thick-walled section
// and the channel again; each seed reads another of their blocks.
std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    const std::string base = Fuzz_Start_Position();
    Fuzz_Fill_List();
    if (Write_Section_List_File() == 0) {
        const std::string file = Fuzz_File_Text(base + "SELV.EIN");
        for (char choice : {'\x00', '\x05', '\x02', '\x04'}) seeds.push_back(std::string(1, choice) + file);
    }
    Reset_Imported_Sections();
    Fuzz_Clear_Folder();
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Fuzz_Start_Input();
    const int position = 1 + data[0] % 4;
    const int read_extension = (data[0] / 4) % 2;
    FILE* stream = Fuzz_Stream(data + 1, size - 1);
    SectionListBlock block;
    const int status = Read_Section_List_Block(stream, position, read_extension, &block);
    std::fclose(stream);
    FUZZ_CHECK(status >= SECTION_LIST_BLOCK_READ && status <= SECTION_LIST_TOO_MANY_LINES);
    if (status == SECTION_LIST_BLOCK_READ) Check_Block(block, read_extension);
    return 0;
}
