// Fuzz target: the answer of the member selection tool.  Every text field stays terminated
// inside its size, and the archive path is empty unless the archive flag is set.
#include <cmath>
#include <cstring>

#include "fuzz/fuzz_support.h"

std::vector<std::string> Fuzz_Seeds() {
    return {"4 7\n\xAE" "Tr\x84ger 1\xAF \xAE" "b\xAF \xAE" "c\xAF\n\xAE/projekt/P001\xAF \xAE" "e\xAF \xAE" "f\xAF\n1 "
            "\xAE/archiv/a.7z\xAF\n",
            "1 2 \xAE" "A\xAF x \xAE" "C\xAF"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    MemberSelectionResult result;
    std::memset(&result, 'z', sizeof result);  // a record that holds no texts yet
    result.member_name[0] = result.text2[0] = result.text3[0] = result.base_path[0] = '\0';
    result.text5[0] = result.text6[0] = result.archive_path[0] = '\0';
    FILE* stream = Fuzz_Stream(data, size);
    const int read = Read_Member_Selection_Answer(stream, &result);
    std::fclose(stream);
    FUZZ_CHECK(read == 0 || read == 1);
    FUZZ_CHECK(strnlen(result.member_name, sizeof result.member_name) < sizeof result.member_name);
    FUZZ_CHECK(strnlen(result.text2, sizeof result.text2) < sizeof result.text2);
    FUZZ_CHECK(strnlen(result.text3, sizeof result.text3) < sizeof result.text3);
    FUZZ_CHECK(strnlen(result.base_path, sizeof result.base_path) < sizeof result.base_path);
    FUZZ_CHECK(strnlen(result.text5, sizeof result.text5) < sizeof result.text5);
    FUZZ_CHECK(strnlen(result.text6, sizeof result.text6) < sizeof result.text6);
    FUZZ_CHECK(strnlen(result.archive_path, sizeof result.archive_path) < sizeof result.archive_path);
    if (result.archive_flag == 0) FUZZ_CHECK(result.archive_path[0] == '\0');
    return 0;
}
