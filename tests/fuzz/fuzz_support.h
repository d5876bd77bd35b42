// Shared pieces of the fuzz targets (libFuzzer): the input as a stream, the text a writer makes,
// the check of a property, and the seed files that the project's own writers produce.
//
// Each target defines LLVMFuzzerTestOneInput and Fuzz_Seeds.  Started with the variable
// STEGBLECH_FUZZ_SEEDS set to a folder, a target writes its seeds there and ends; scripts/fuzz.sh
// does that before it fuzzes.  A broken property aborts, so the fuzzer keeps the input as a crash.
#pragma once

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/base.h"
#include "platform/platform.h"

// The seed inputs of the target: files as the project's writers write them.
std::vector<std::string> Fuzz_Seeds();

[[noreturn]] inline void Fuzz_Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: fuzz property broken: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(condition) \
    do {                      \
        if (!(condition)) Fuzz_Fail(#condition, __FILE__, __LINE__); \
    } while (0)

// The bytes as a read-only stream positioned at their start (an empty stream for no bytes).
inline FILE* Fuzz_Stream(const uint8_t* data, std::size_t size) {
    FILE* stream = std::tmpfile();
    if (stream == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, stream) != size) std::abort();
    std::rewind(stream);
    return stream;
}

// The text that write puts into a stream; *ok (when given) tells whether write returned 0.
inline std::string Fuzz_Written_Text(const std::function<int(FILE*)>& write, bool* ok = nullptr) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (stream == nullptr) std::abort();
    int result = write(stream);
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    if (ok != nullptr) *ok = result == 0;
    return text;
}

// Reads text back through read (which returns 0 on success, as the readers do).
inline int Fuzz_Read_Text(const std::string& text, const std::function<int(FILE*)>& read) {
    FILE* stream = Fuzz_Stream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    int result = read(stream);
    std::fclose(stream);
    return result;
}

// Records read with the version of their file: the first input byte chooses the version among
// first to last, the other bytes are the record.  A seed for a version begins with its byte.
struct FuzzVersionedInput {
    int version;
    FILE* stream;  // the record's bytes; the caller closes it
};
inline bool Fuzz_Versioned_Input(const uint8_t* data, std::size_t size, int first, int last, FuzzVersionedInput* in) {
    if (size == 0) return false;
    in->version = first + data[0] % (last - first + 1);
    in->stream = Fuzz_Stream(data + 1, size - 1);
    return true;
}
inline std::string Fuzz_Versioned_Seed(int version, int first, const std::string& text) {
    return std::string(1, static_cast<char>(version - first)) + text;
}

// A record that was read writes a text which reads back (read returns 0 into a fresh record)
// to a record that writes the same text again.
template <typename Record>
void Fuzz_Check_Rewrite(const std::string& text, const std::function<void(Record*)>& fresh,
                        const std::function<int(FILE*, Record*)>& read,
                        const std::function<std::string(const Record&)>& text_of) {
    Record back;
    fresh(&back);
    FUZZ_CHECK(Fuzz_Read_Text(text, [&](FILE* f) { return read(f, &back); }) == 0);
    FUZZ_CHECK(text_of(back) == text);
}

// The run state of every input: the batch run (no message box is recorded, so nothing grows from
// one input to the next), the C locale, the shipped data.
inline void Fuzz_Start_Input() {
    Reset_Platform();
    Reset_Message_Output();
    Set_Message_Output_Mode(MESSAGE_MODE_DISCARD);
    Set_Batch_Refresh_Flag(1);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    setenv("DATA", STEGBLECH_SOURCE_DIR "/data", 0);
    setenv("EXEC", STEGBLECH_SOURCE_DIR "/data/exec", 0);
    Set_Message_Output_Mode(MESSAGE_MODE_DISCARD);
    if (const char* folder = std::getenv("STEGBLECH_FUZZ_SEEDS")) {
        int number = 0;
        for (const std::string& seed : Fuzz_Seeds()) {
            std::string path = std::string(folder) + "/seed_" + std::to_string(++number);
            FILE* file = std::fopen(path.c_str(), "wb");
            if (file == nullptr || std::fwrite(seed.data(), 1, seed.size(), file) != seed.size()) std::exit(2);
            std::fclose(file);
        }
        std::_Exit(0);  // written: nothing to fuzz in this run
    }
    return 0;
}
