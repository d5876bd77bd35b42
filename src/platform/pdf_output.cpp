// cairo's output of the PDF made cheaper where it costs most without changing what the pages
// show: the fixed-point decimal conversion of its numbers on whole numbers, and the compression
// level of its streams.
//
// A finite double is m * 2^e with a whole m below 2^53.  Its value times 10^p is then
// m * 10^p * 2^e: for e >= 0 (a whole number below 2^53) exact in 128 bits, for e < 0 the whole
// part of m * 10^p (below 2^113) shifted right by -e, rounded by the bits shifted out - the
// exact rounding of printf.  Values whose shift passes 127 bits (below about 10^-21 for p = 18)
// are left to the C library.
//
// cairo writes each number of a page with snprintf ("%f", "%.18f" or "%.*f" and a double) into
// a buffer of its own; its archive is linked into the renderer with its calls of the C library's
// checked snprintf (cairo is built with _FORTIFY_SOURCE) bound to Pdf_Checked_Snprintf below
// (the linker's --wrap, CMakeLists.txt).  Every other format goes on to the C library unchanged.
//
// cairo compresses each stream of the PDF (a page's content, a font) with zlib's default level
// 6, whose lazy matching takes an eighth of a run; its deflateInit is bound (--wrap again) to
// Pdf_Deflate_Init, which asks for PDF_DEFLATE_LEVEL instead.  The streams hold the same bytes
// once inflated, so the pages, their text and fonts are the same; the file grows a little.
#include "platform/pdf_output.h"

#include <zlib.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

using Wide = unsigned __int128;

constexpr std::uint64_t kPowersOfTen[19] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL,
                                            100000000000000000ULL,
                                            1000000000000000000ULL};

// The decimal digits of n, most significant first, into digits; their count.
int Decimal_Digits(Wide n, char* digits) {
    char reversed[40];
    int count = 0;
    while (n >= (Wide{1} << 64)) {
        reversed[count++] = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    }
    std::uint64_t small = static_cast<std::uint64_t>(n);
    do {
        reversed[count++] = static_cast<char>('0' + small % 10);
        small /= 10;
    } while (small != 0);
    for (int i = 0; i < count; ++i) digits[i] = reversed[count - 1 - i];
    return count;
}

}  // namespace

int Format_Pdf_Fixed(char* out, std::size_t size, double v, int precision) {
    if (!std::isfinite(v) || precision < 0 || precision > 18 || !(std::fabs(v) < 9007199254740992.0)) return -1;
    // The bits of the double: sign, biased exponent, 52 stored bits of the mantissa.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t stored = bits & ((std::uint64_t{1} << 52) - 1);
    // |v| = mantissa / 2^shift: normal numbers carry the hidden bit, subnormal ones do not.
    const std::uint64_t mantissa = biased == 0 ? stored : stored | (std::uint64_t{1} << 52);
    const int shift = biased == 0 ? 1074 : 1075 - biased;
    const Wide scaled = Wide{mantissa} * kPowersOfTen[precision];
    Wide units = 0;  // the value times 10^precision, rounded
    if (mantissa == 0) {
        units = 0;
    } else if (shift <= 0) {  // a whole number of 2^52 or more (below 2^53: shift 0)
        units = scaled << -shift;
    } else if (shift < 128) {
        units = scaled >> shift;
        const Wide rest = scaled & ((Wide{1} << shift) - 1);
        const Wide half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (units & 1) != 0)) ++units;
    } else {
        return -1;
    }
    char digits[48];
    int count = Decimal_Digits(units, digits);
    // At least one digit before the point: "0.000123" for 123 units at six places.
    char text[64];
    int length = 0;
    if (negative) text[length++] = '-';
    const int whole = count > precision ? count - precision : 0;
    if (whole == 0) text[length++] = '0';
    else std::memcpy(text + length, digits, static_cast<std::size_t>(whole)), length += whole;
    if (precision > 0) {
        text[length++] = '.';
        for (int i = 0; i < precision - count; ++i) text[length++] = '0';
        const int from = count > precision ? count - precision : 0;
        std::memcpy(text + length, digits + from, static_cast<std::size_t>(count - from));
        length += count - from;
    }
    if (static_cast<std::size_t>(length) + 1 > size) return -1;
    std::memcpy(out, text, static_cast<std::size_t>(length));
    out[length] = '\0';
    return length;
}

// The C library's checked vsnprintf, for the formats that are not cairo's numbers.
extern "C" int Libc_Checked_Vsnprintf(char* out, std::size_t size, int flag, std::size_t room, const char* format,
                                      std::va_list arguments) asm("__vsnprintf_chk");

// Stands for the C library's checked snprintf in the objects linked with --wrap=__snprintf_chk
// (cairo's): the three formats of cairo's numbers are written by Format_Pdf_Fixed, the rest (and
// a number it leaves) by the C library as before.
extern "C" int Pdf_Checked_Snprintf(char* out, std::size_t size, int flag, std::size_t room, const char* format, ...)
    asm("__wrap___snprintf_chk");

extern "C" int Pdf_Checked_Snprintf(char* out, std::size_t size, int flag, std::size_t room, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    int written = -1;
    if (room >= size && format[0] == '%') {
        std::va_list numbers;
        va_copy(numbers, arguments);
        if (std::strcmp(format, "%f") == 0) {
            written = Format_Pdf_Fixed(out, size, va_arg(numbers, double), 6);
        } else if (std::strcmp(format, "%.18f") == 0) {
            written = Format_Pdf_Fixed(out, size, va_arg(numbers, double), 18);
        } else if (std::strcmp(format, "%.*f") == 0) {
            const int precision = va_arg(numbers, int);
            written = Format_Pdf_Fixed(out, size, va_arg(numbers, double), precision);
        }
        va_end(numbers);
    }
    if (written < 0) written = Libc_Checked_Vsnprintf(out, size, flag, room, format, arguments);
    va_end(arguments);
    return written;
}

// The level that cairo's streams are compressed with: zlib's 1 to 3 match greedily (a quarter
// of the default level's time); 3 looks furthest among them.
#define PDF_DEFLATE_LEVEL 3

#ifdef STEGBLECH_PDF_WRAPPED
extern "C" int Zlib_Deflate_Init(z_streamp stream, int level, const char* version, int stream_size)
    asm("__real_deflateInit_");

// Stands for zlib's deflateInit in the objects linked with --wrap=deflateInit_ (cairo's, and
// zlib's own compress): the default level becomes PDF_DEFLATE_LEVEL, a level asked for stays.
extern "C" int Pdf_Deflate_Init(z_streamp stream, int level, const char* version, int stream_size)
    asm("__wrap_deflateInit_");

extern "C" int Pdf_Deflate_Init(z_streamp stream, int level, const char* version, int stream_size) {
    return Zlib_Deflate_Init(stream, level == Z_DEFAULT_COMPRESSION ? PDF_DEFLATE_LEVEL : level, version, stream_size);
}
#endif

int Pdf_Deflate_Level(void) {
#ifdef STEGBLECH_PDF_WRAPPED
    return PDF_DEFLATE_LEVEL;
#else
    return 6;
#endif
}
