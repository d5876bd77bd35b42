// Fuzz target: the position header file that the environment writes beside the input file.  Any
// content gives a number of at most 6 and a title of at most 50 characters, neither holding a
// line break, and a result of 0 or 1; a result of 0 means both lines were there.  Past the read,
// as the print run uses them: the print list opens with its frame, whose contents entry
// " POS. <number>: <title>" (the title alone without a number) stands on one line, and closes
// whole.
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/base.h"
#include "fuzz/print_list_fuzz.h"
#include "shell/shell.h"

namespace {

// The contents entry the frame documents for the header's two texts.
std::string Contents_Entry(const std::string& number, const std::string& title) {
    if (!number.empty()) return " POS. " + number + (title.empty() ? "" : ": " + title);
    return title.empty() ? "" : " " + title;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    for (const char* variant : {"160", "162", "163"}) {
        std::ifstream in(std::string(STEGBLECH_SOURCE_DIR) + "/examples/" + variant + "/P001_01.TXT",
                         std::ios::binary);
        seeds.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    seeds.push_back("Kopfzeile\n12\nKranbahn Achse 3\n");
    seeds.push_back("Kopfzeile\n1234567890123\n");
    seeds.push_back("7a: Träger mit Rippen\r\n"_cp);
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    const std::string path = Fuzz_Put_File("P001_01.TXT", data, size);
    const int result = Parse_Position_Header_File(path.c_str());
    FUZZ_CHECK(result == 0 || result == 1);
    const PositionFileNames& names = Get_Position_File_Names();
    FUZZ_CHECK(std::strlen(names.number) <= 6);
    FUZZ_CHECK(std::strlen(names.title) <= 50);
    FUZZ_CHECK(std::strchr(names.number, '\n') == nullptr && std::strchr(names.title, '\n') == nullptr);
    const std::string number = names.number, title = names.title;
    const std::string list = Fuzz_Close_Print_List(Fuzz_Open_Print_List(number.c_str(), title.c_str(), 6.0, 0));
    const std::string entry = "#CONTENTS\n" + Contents_Entry(number, title) + "\n";
    FUZZ_CHECK(list.find(entry) != std::string::npos);
    return 0;
}
