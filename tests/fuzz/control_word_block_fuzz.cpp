// Fuzz target: blocks of a control-word data file.  The first byte chooses the values per
// record (1 to 6) and whether names are read.  A read keeps within the caller's room, ends with
// records, none, or an error that says why; columns written from what was read read back to
// the same text.
#include <cmath>
#include <cstring>

#include "fuzz/fuzz_support.h"

namespace {

const int kRecords = 10;
const int kSlot = 41;

std::string Column_Text(const std::vector<double>& values, int per_record, int count) {
    std::vector<double> columns[3];
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < per_record; ++k) columns[k].push_back(values[static_cast<std::size_t>(i * per_record + k)]);
    return Fuzz_Written_Text([&](FILE* f) {
        return Write_Control_Word_Block(f, columns[0].data(), columns[1].data(), columns[2].data(), per_record, count,
                                        "S") == 1 ? 0 : 1;
    });
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    return {std::string(1, '\x0B') + "#A\n1 2 3\n#S Lasten\n10; 20,5; 30 Lk1\n4 5 6\n#T\n",
            std::string(1, '\x01') + "#S\r\n1 2\r\n3 4\r\n\r\n#S\n5 6\n",
            std::string(1, '\x02') + "#S\n1 2\n3 x\n"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    if (size == 0) return 0;
    const int per_record = 1 + data[0] % 6;
    const bool with_names = (data[0] & 8) != 0;
    std::vector<double> values(static_cast<std::size_t>(per_record * kRecords), 0.0);
    std::vector<char> names(static_cast<std::size_t>(kSlot * kRecords), 'z');
    int count = -1;
    FILE* stream = Fuzz_Stream(data + 1, size - 1);
    const int result = Read_Control_Word_Block(stream, values.data(), per_record, per_record, per_record * kRecords,
                                               with_names ? names.data() : nullptr, kSlot, 'S', &count);
    std::fclose(stream);
    FUZZ_CHECK(result == 1 || result == 0 || result == CONTROL_WORD_READ_ERROR);
    FUZZ_CHECK(count >= 0 && count <= kRecords);
    FUZZ_CHECK((result == 1) == (count > 0));
    if (result == CONTROL_WORD_READ_ERROR) FUZZ_CHECK(Get_Control_Word_Read_Error()[0] != '\0');
    for (int i = 0; with_names && i < count; ++i)
        FUZZ_CHECK(strnlen(&names[static_cast<std::size_t>(i * kSlot)], kSlot) < static_cast<std::size_t>(kSlot));
    for (int i = 0; i < count * per_record; ++i) FUZZ_CHECK(std::isfinite(values[static_cast<std::size_t>(i)]));

    if (result == 1 && per_record <= 3) {
        // Reads a written text back: its values into out, the record count returned.
        auto read_back = [&](const std::string& text, std::vector<double>& out) {
            out.assign(values.size(), 0.0);
            int again = -1;
            FUZZ_CHECK(Fuzz_Read_Text(text, [&](FILE* f) {
                           return Read_Control_Word_Block(f, out.data(), per_record, per_record, per_record * kRecords,
                                                          nullptr, 0, 'S', &again) == 1 ? 0 : 1;
                       }) == 0);
            return again;
        };
        const std::string text = Column_Text(values, per_record, count);
        std::vector<double> back, third;
        FUZZ_CHECK(read_back(text, back) == count);
        // Values come back in single precision: the text they write is the text read.
        const std::string text_back = Column_Text(back, per_record, count);
        FUZZ_CHECK(read_back(text_back, third) == count);
        FUZZ_CHECK(Column_Text(third, per_record, count) == text_back);
    }
    return 0;
}
