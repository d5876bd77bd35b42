// Windows BMP files for the tests and the fuzzing program of the bitmap reader (tests only): a
// picture given as rows of 0xRRGGBB colours, top row first, written with 1, 4 or 8 bits per pixel
// (a palette of the colours in the order they first appear) or 24 or 32 bits, rows bottom-up as
// usual or top-down.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace bmp_files {

inline void Put16(std::string& s, std::size_t at, unsigned v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

inline void Put32(std::string& s, std::size_t at, unsigned long v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The bytes of the file; colours holds width * height values.
inline std::string Bmp_File(int width, int height, const std::vector<int>& colours, int bits, bool top_down = false) {
    std::vector<int> palette;
    if (bits <= 8)
        for (int c : colours) {
            bool known = false;
            for (int p : palette) known = known || p == c;
            if (!known) palette.push_back(c);
        }
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t offset = 14 + 40 + 4 * palette.size();
    std::string s(offset + stride * height, '\0');
    s[0] = 'B';
    s[1] = 'M';
    Put32(s, 2, s.size());
    Put32(s, 10, offset);
    Put32(s, 14, 40);
    Put32(s, 18, static_cast<unsigned long>(width));
    Put32(s, 22, static_cast<unsigned long>(top_down ? -height : height));
    Put16(s, 26, 1);
    Put16(s, 28, static_cast<unsigned>(bits));
    Put32(s, 46, palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        s[54 + 4 * i] = static_cast<char>(palette[i] & 0xFF);
        s[54 + 4 * i + 1] = static_cast<char>((palette[i] >> 8) & 0xFF);
        s[54 + 4 * i + 2] = static_cast<char>((palette[i] >> 16) & 0xFF);
    }
    for (int y = 0; y < height; ++y) {
        const std::size_t row = offset + stride * static_cast<std::size_t>(top_down ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const int c = colours[static_cast<std::size_t>(y * width + x)];
            if (bits >= 24) {
                const std::size_t p = row + static_cast<std::size_t>(x * (bits / 8));
                s[p] = static_cast<char>(c & 0xFF);
                s[p + 1] = static_cast<char>((c >> 8) & 0xFF);
                s[p + 2] = static_cast<char>((c >> 16) & 0xFF);
                continue;
            }
            unsigned index = 0;
            while (palette[index] != c) ++index;
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            unsigned char& byte = reinterpret_cast<unsigned char&>(s[row + bit / 8]);
            byte = static_cast<unsigned char>(byte | index << (8 - bits - bit % 8));
        }
    }
    return s;
}

inline bool Write_File(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace bmp_files
