// Plain driver of a fuzz target outside libFuzzer: runs the target's seeds and every file of the
// folders or files given on the command line through it once.  A broken property aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Defined by the target (fuzz_support.h gives the initialisation).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
std::vector<std::string> Fuzz_Seeds();

namespace {

bool finished = false;

// A reader that ends the program (the out-of-memory path ends it with code 0) must not pass.
void Check_Finished() {
    if (!finished) {
        std::fprintf(stderr, "the program ended inside the fuzz target\n");
        std::_Exit(3);
    }
}

int Run(const std::string& bytes) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::atexit(Check_Finished);
    LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    for (const std::string& seed : Fuzz_Seeds()) {
        Run(seed);
        ++count;
    }
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else if (std::filesystem::exists(path)) {
            files.push_back(path);
        }
    }
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        Run(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        ++count;
    }
    std::printf("%d inputs replayed\n", count);
    finished = true;
    return 0;
}
