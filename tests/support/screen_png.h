// Comparing a rectangle of the software screen with a reviewed PNG (tests only).
//
// Expect_Screen_Matches_Png(name, x1, y1, x2, y2) compares the rectangle (inclusive corners) with
// tests/<folder>/expected/<name>.png of the source tree.  With STEGBLECH_UPDATE_EXPECTED set it
// first writes the reference from the screen: look at the image before keeping it.  A failure
// writes the screen's rectangle to the test's temporary folder and names both files.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace screen_png {

inline bool Write_Rect(const std::string& path, int x1, int y1, int x2, int y2) {
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    std::vector<png_byte> rgb(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = Screen_Pixel(x1 + x, y1 + y);
            png_byte* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            p[0] = static_cast<png_byte>((c >> 16) & 0xFF);
            p[1] = static_cast<png_byte>((c >> 8) & 0xFF);
            p[2] = static_cast<png_byte>(c & 0xFF);
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// Pixels of the rectangle that differ from the PNG; -1 when the PNG cannot be read or its size
// differs.
inline long Differing(const std::string& path, int x1, int y1, int x2, int y2) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return -1;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return -1;
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    if (static_cast<int>(image.width) != w || static_cast<int>(image.height) != h) return -1;
    long differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const png_byte* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            const int c = (p[0] << 16) | (p[1] << 8) | p[2];
            if (c != Screen_Pixel(x1 + x, y1 + y)) ++differing;
        }
    return differing;
}

}  // namespace screen_png

// folder: the tests' folder below tests/ (for example "toolkit").
inline void Expect_Screen_Matches_Png(const char* folder, const char* name, int x1, int y1, int x2, int y2) {
    const std::string reference =
        std::string(STEGBLECH_SOURCE_DIR "/tests/") + folder + "/expected/" + name + ".png";
    if (std::getenv("STEGBLECH_UPDATE_EXPECTED") != nullptr) {
        ASSERT_TRUE(screen_png::Write_Rect(reference, x1, y1, x2, y2)) << reference;
    }
    const long differing = screen_png::Differing(reference, x1, y1, x2, y2);
    if (differing != 0) {
        const std::string actual = ::testing::TempDir() + name + ".png";
        screen_png::Write_Rect(actual, x1, y1, x2, y2);
        ADD_FAILURE() << (differing < 0 ? "cannot read the reference or its size differs: " : "the screen differs: ")
                      << "compare " << actual << " with " << reference << " (" << differing << " pixels)";
    }
}
