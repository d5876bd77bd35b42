// Fuzz target: the reader of bitmap pictures (Windows BMP).  Whatever the bytes, the reader reads
// no byte outside the file (the sanitizers watch that) and either refuses the file (size 0 x 0,
// nothing drawn, -1) or reads a picture of a sane size, which draws (0) only inside the viewport.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "support/bmp_files.h"

namespace {

const int kBackground = 0x123456;

// The input as a file of a name not used before in the run (the reader caches files by name).
std::string Input_File(const uint8_t* data, std::size_t size) {
    static int count = 0;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("stegblech_bmp_fuzz_" + std::to_string(getpid()) + "_" + std::to_string(++count) + ".bmp"))
                                 .string();
    if (!bmp_files::Write_File(path, std::string(reinterpret_cast<const char*>(data), size))) std::abort();
    return path;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    const std::vector<int> six = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00};
    const std::vector<int> two = {0, 0xFFFFFF, 0, 0xFFFFFF, 0xFFFFFF, 0};
    return {bmp_files::Bmp_File(3, 2, six, 24),       bmp_files::Bmp_File(3, 2, six, 24, true),
            bmp_files::Bmp_File(3, 2, six, 32),       bmp_files::Bmp_File(3, 2, six, 8),
            bmp_files::Bmp_File(3, 2, six, 4, true),  bmp_files::Bmp_File(3, 2, two, 1)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    const std::string path = Input_File(data, size);
    int width = -1, height = -1;
    const int read = Get_Bitmap_Size(path.c_str(), &width, &height);
    if (read == 0) FUZZ_CHECK(width == 0 && height == 0);
    else FUZZ_CHECK(width >= 1 && height >= 1 && width <= 32768 && height <= 32768);

    pxCol(kBackground);
    pxRect(0, 0, 40, 40);
    pxView(10, 10, 30, 30);
    const int drawn = pxDrawTransparentDIB(path.c_str(), 0, 0, 40, 40, 201, -1, 255, 255, 255);
    pxView(0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
    FUZZ_CHECK(drawn == (read != 0 ? 0 : -1));
    for (int y = 0; y <= 40; ++y)
        for (int x = 0; x <= 40; ++x)
            if (x < 10 || x > 30 || y < 10 || y > 30) FUZZ_CHECK(Screen_Pixel(x, y) == kBackground);
    std::remove(path.c_str());
    return 0;
}
