// Bitmap pictures (Windows BMP files) drawn into the software screen, and the library's small
// tree-view images drawn with lines.
//
// State: a cache of the last few decoded files (at most kCacheSize, the one used longest ago
// dropped first), each keyed by its resolved path, size and modification time, so that a file
// replaced on disk is read again.  Files that cannot be read are not cached.
//
// The reader takes the uncompressed forms only: 1, 4 and 8 bits per pixel with a palette, 24 bits
// BGR and 32 bits BGRx (plain or with the standard bit-field masks), rows bottom-up or top-down,
// padded to four bytes.  Every offset and length of the headers is checked against the file's
// size before it is used: a truncated or lying file is refused as a whole, never half drawn.
#include "platform/bitmaps.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gui_library.h"
#include "platform/screen.h"

namespace {

const std::size_t kCacheSize = 16;
// Limits of a picture that the reader accepts: larger ones are no dialog pictures, and the limits
// keep a lying header from asking for gigabytes.
const long kMaxSide = 32768;
const long long kMaxPixels = 1LL << 26;
const long long kMaxFileBytes = 256LL << 20;

struct Picture {
    int width = 0, height = 0;
    std::vector<int> pixels;  // 0xRRGGBB, rows top to bottom
};

struct CacheEntry {
    std::string path;
    long long size = 0;
    long long mtime_ns = 0;
    Picture picture;
};

std::vector<CacheEntry>& Cache() {
    static std::vector<CacheEntry> cache;
    return cache;
}

unsigned U16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<unsigned>(b[at]) | static_cast<unsigned>(b[at + 1]) << 8;
}

std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Decodes the bytes of a BMP file; false (and *out untouched) when the file is not one of the
// accepted forms or does not hold what its headers promise.
bool Decode_Bmp(const std::vector<unsigned char>& b, Picture* out) {
    const std::uint64_t size = b.size();
    if (size < 14 + 40 || b[0] != 'B' || b[1] != 'M') return false;
    const std::uint64_t data_offset = U32(b, 10);
    const std::uint64_t header_size = U32(b, 14);
    if (header_size < 40 || 14 + header_size > size) return false;
    const long long width = static_cast<std::int32_t>(U32(b, 18));
    long long height = static_cast<std::int32_t>(U32(b, 22));
    const unsigned planes = U16(b, 26), bits = U16(b, 28);
    const std::uint32_t compression = U32(b, 30), colours_used = U32(b, 46);
    const bool top_down = height < 0;
    height = std::llabs(height);
    if (planes != 1 || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        width * height > kMaxPixels)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    if (compression == 3) {
        // Bit fields: only the plain BGRx layout of 32 bits; the masks follow the 40 bytes of the
        // basic header (in it for the longer headers, at the same place).
        if (bits != 32 || size < 14 + 40 + 12) return false;
        if (U32(b, 54) != 0xFF0000u || U32(b, 58) != 0xFF00u || U32(b, 62) != 0xFFu) return false;
    } else if (compression != 0) {
        return false;
    }

    std::vector<int> palette;
    if (bits <= 8) {
        const std::uint64_t most = 1u << bits;
        const std::uint64_t count = colours_used == 0 ? most : colours_used;
        if (count > most) return false;
        const std::uint64_t at = 14 + header_size;
        if (at + 4 * count > size) return false;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::size_t p = static_cast<std::size_t>(at + 4 * i);
            palette.push_back(b[p + 2] << 16 | b[p + 1] << 8 | b[p]);
        }
    }

    const std::uint64_t row_bytes = (static_cast<std::uint64_t>(width) * bits + 7) / 8;
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    // The last row may lack its padding (some writers leave it off).
    if (data_offset < 14 + header_size || data_offset + stride * (height - 1) + row_bytes > size) return false;

    Picture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.assign(static_cast<std::size_t>(width * height), 0);
    for (long long r = 0; r < height; ++r) {
        const std::size_t row = static_cast<std::size_t>(data_offset + stride * r);
        int* target = &picture.pixels[static_cast<std::size_t>((top_down ? r : height - 1 - r) * width)];
        for (long long x = 0; x < width; ++x) {
            int colour = 0;
            if (bits >= 24) {
                const std::size_t p = row + static_cast<std::size_t>(x * (bits / 8));
                colour = b[p + 2] << 16 | b[p + 1] << 8 | b[p];
            } else {
                const std::uint64_t bit = static_cast<std::uint64_t>(x) * bits;
                const unsigned byte = b[row + static_cast<std::size_t>(bit / 8)];
                const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index past a short palette shows black rather than reading beyond it.
                colour = index < palette.size() ? palette[index] : 0;
            }
            target[x] = colour;
        }
    }
    *out = std::move(picture);
    return true;
}

bool Regular_File(const std::string& path, struct stat* info) {
    return ::stat(path.c_str(), info) == 0 && S_ISREG(info->st_mode);
}

// The decoded picture of a file name (as given, else in DATA/bitmaps), or null.
const Picture* Load(const char* name) {
    if (name == nullptr || *name == '\0') return nullptr;
    std::string path = name;
    struct stat info;
    if (!Regular_File(path, &info)) {
        const char* data = DOZIzoVir("DATA");
        if (data == nullptr || *data == '\0') return nullptr;
        // the program names pictures in sub-folders with the DOS separator ("tools\\x.bmp")
        std::string relative = name;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        path = std::string(data) + "/bitmaps/" + relative;
        if (!Regular_File(path, &info)) return nullptr;
    }
    const long long size = static_cast<long long>(info.st_size);
    const long long mtime_ns = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;

    auto& cache = Cache();
    for (std::size_t i = 0; i < cache.size(); ++i) {
        if (cache[i].path != path) continue;
        if (cache[i].size == size && cache[i].mtime_ns == mtime_ns) {
            std::rotate(cache.begin() + static_cast<long>(i), cache.begin() + static_cast<long>(i) + 1, cache.end());
            return &cache.back().picture;
        }
        cache.erase(cache.begin() + static_cast<long>(i));  // changed on disk
        break;
    }

    if (size < 14 + 40 || size > kMaxFileBytes) return nullptr;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return nullptr;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    const bool read = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    CacheEntry entry;
    if (!read || !Decode_Bmp(bytes, &entry.picture)) return nullptr;
    entry.path = path;
    entry.size = size;
    entry.mtime_ns = mtime_ns;
    if (cache.size() >= kCacheSize) cache.erase(cache.begin());
    cache.push_back(std::move(entry));
    return &cache.back().picture;
}

// Colour of a mix of two colours: weight of the first one in percent.
int Mix(int a, int b, int percent) {
    int r = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        r |= ((ca * percent + cb * (100 - percent)) / 100) << shift;
    }
    return r;
}

// A solid line of single pixels, whatever line style the caller has set.
void Solid_Line(int x1, int y1, int x2, int y2) {
    const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= n; ++i) {
        const double t = n == 0 ? 0.0 : static_cast<double>(i) / n;
        pxPixel(x1 + static_cast<int>(std::lround(t * (x2 - x1))), y1 + static_cast<int>(std::lround(t * (y2 - y1))));
    }
}

}  // namespace

int pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int tx0, int ty0, int tx1,
                                int ty1, int, int, int red, int green, int blue) {
    const Picture* picture = Load(file);
    if (picture == nullptr) return -1;
    if (sx1 < 0) sx1 = picture->width - 1;
    if (sy1 < 0) sy1 = picture->height - 1;
    if (sx1 < sx0) std::swap(sx0, sx1);
    if (sy1 < sy0) std::swap(sy0, sy1);
    if (tx1 < tx0) std::swap(tx0, tx1);
    if (ty1 < ty0) std::swap(ty0, ty1);
    const bool transparent = red >= 0 && green >= 0 && blue >= 0;
    const int key = transparent ? Nearest_RGB_Color(red, green, blue) : -1;

    // Nearest neighbour: target pixel t of a side of n pixels shows source pixel s0 + t * m / n
    // (m source pixels), so equal sizes copy one to one and a source one pixel longer than the
    // target still maps the first n pixels one to one.
    const long long sw = static_cast<long long>(sx1) - sx0 + 1, sh = static_cast<long long>(sy1) - sy0 + 1;
    const long long tw = static_cast<long long>(tx1) - tx0 + 1, th = static_cast<long long>(ty1) - ty0 + 1;
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    const int keep = pxQFgc();
    for (int y = std::max(ty0, vy0); y <= std::min(ty1, vy1); ++y) {
        const long long sy = sy0 + (static_cast<long long>(y) - ty0) * sh / th;
        if (sy < 0 || sy >= picture->height) continue;
        const int* row = &picture->pixels[static_cast<std::size_t>(sy * picture->width)];
        for (int x = std::max(tx0, vx0); x <= std::min(tx1, vx1); ++x) {
            const long long sx = sx0 + (static_cast<long long>(x) - tx0) * sw / tw;
            if (sx < 0 || sx >= picture->width) continue;
            const int colour = row[sx];
            if (colour == key) continue;
            pxCol(colour);
            pxPixel(x, y);
        }
    }
    pxCol(keep);
    return 0;
}

int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int code, int red, int green,
                         int blue) {
    return pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, x1, y1, x2, y2, mode, code, red, green, blue);
}

int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2) {
    return pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, x1, y1, x2, y2, 0, -1, -1, -1, -1);
}

int Get_Bitmap_Size(const char* file, int* width, int* height) {
    const Picture* picture = Load(file);
    if (width != nullptr) *width = picture != nullptr ? picture->width : 0;
    if (height != nullptr) *height = picture != nullptr ? picture->height : 0;
    return picture != nullptr ? 1 : 0;
}

void Draw_TreeViewImage(int image, int x, int y, int colour) {
    const int keep = pxQFgc();
    const int white = 0xFFFFFF;
    colour &= 0xFFFFFF;
    switch (image) {
        case TREEVIEW_CHECKBOX_OFF:
        case TREEVIEW_CHECKBOX_ON:
            pxCol(white);
            pxRect(x - 5, y - 5, x + 5, y + 5);
            pxCol(colour);
            pxFrame(x - 6, y - 6, x + 6, y + 6);
            if (image == TREEVIEW_CHECKBOX_ON) {
                // A tick two pixels thick: down from the left, then up to the right.
                for (int d = 0; d <= 1; ++d) {
                    Solid_Line(x - 3, y - 1 + d, x - 1, y + 1 + d);
                    Solid_Line(x - 1, y + 1 + d, x + 3, y - 3 + d);
                }
            }
            break;
        case TREEVIEW_RADIO_OFF:
        case TREEVIEW_RADIO_ON:
            pxCol(white);
            pxCircle(x, y, 5, 1);
            pxCol(colour);
            pxCircle(x, y, 6, 0);
            if (image == TREEVIEW_RADIO_ON) pxCircle(x, y, 2, 1);
            break;
        case TREEVIEW_FOLDER_CLOSED:
        case TREEVIEW_FOLDER_OPEN:
            // Tab on the upper left, body below it; the open folder shows its front flap
            // tilted down and out.
            // The inside of an open folder lies in shadow behind the lighter flap.
            pxCol(Mix(colour, white, image == TREEVIEW_FOLDER_OPEN ? 60 : 40));
            pxRect(x - 6, y - 5, x - 1, y - 3);
            pxRect(x - 6, y - 3, x + 6, y + 5);
            pxCol(colour);
            pxFrame(x - 6, y - 5, x - 1, y - 3);
            pxFrame(x - 6, y - 3, x + 6, y + 5);
            if (image == TREEVIEW_FOLDER_OPEN) {
                const int xs[4] = {x - 6, x + 3, x + 6, x - 3}, ys[4] = {y + 5, y + 5, y - 1, y - 1};
                pxCol(Mix(colour, white, 25));
                pxFill(4, xs, ys);
                pxCol(colour);
                for (int i = 0; i < 4; ++i) Solid_Line(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4]);
            }
            break;
        case TREEVIEW_DOCUMENT:
            // A page with its upper right corner folded over and three lines of text.
            pxCol(white);
            pxRect(x - 4, y - 5, x + 1, y + 5);
            pxRect(x + 2, y - 2, x + 4, y + 5);
            pxCol(colour);
            Solid_Line(x - 5, y - 6, x + 2, y - 6);
            Solid_Line(x + 2, y - 6, x + 5, y - 3);
            Solid_Line(x + 5, y - 3, x + 5, y + 6);
            Solid_Line(x + 5, y + 6, x - 5, y + 6);
            Solid_Line(x - 5, y + 6, x - 5, y - 6);
            Solid_Line(x + 2, y - 6, x + 2, y - 3);
            Solid_Line(x + 2, y - 3, x + 5, y - 3);
            for (int line = 0; line < 3; ++line) Solid_Line(x - 3, y - 1 + 2 * line, x + 3, y - 1 + 2 * line);
            break;
        default:
            break;
    }
    pxCol(keep);
}
