// cairo's output of the PDF: the whole-number conversion of its numbers against printf's "%.*f"
// of the C library (exact, the second method) on the ties that cairo's fixed-point coordinates
// meet and on a sweep of values, the checked snprintf that cairo's calls are bound to, and the
// compression level of its streams.
#include "platform/pdf_output.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

extern "C" int Pdf_Checked_Snprintf(char* out, std::size_t size, int flag, std::size_t room, const char* format, ...)
    asm("__wrap___snprintf_chk");

namespace {

// printf's text through vsnprintf (never the checked snprintf, whatever the build's fortify).
std::string Libc(const char* format, ...) {
    char text[128];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

std::string Fixed(double v, int precision) {
    char text[128];
    int n = Format_Pdf_Fixed(text, sizeof text, v, precision);
    return n < 0 ? "(refused)" : std::string(text, static_cast<std::size_t>(n));
}

TEST(PdfNumbers, TiesGoToTheEvenDigitAsPrintfDoes) {
    // Coordinates are multiples of 1/256 pt in cairo: with three places many are exact ties
    // (0.0625 = 62.5/1000), which round to the even digit; a negative value that rounds to
    // nothing keeps its sign; "%.0f" writes no point.
    const struct { double v; int places; const char* text; } cases[] = {
        {0.0625, 3, "0.062"},          // 62.5 thousandths: 2 is even
        {0.1875, 3, "0.188"},          // 187.5: up to the even 8
        {97.5625, 3, "97.562"},        // 97562.5
        {97.6171875, 6, "97.617188"},  // 97617187.5: up to 8
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-0.0, 6, "-0.000000"},
        {-0.0004, 3, "-0.000"},
        {0.0, 18, "0.000000000000000000"},
        {841.8897637795275, 6, "841.889764"},  // 29.7 cm in points
        {0.1, 18, "0.100000000000000006"},     // the double nearest 0.1 is 0.1000000000000000055511...
        {1.0 / 3.0, 6, "0.333333"},
        {-28.346456692913385, 6, "-28.346457"},
        {123456789.5, 0, "123456790"},  // tie, 9 odd: up
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fixed(c.v, c.places), c.text) << c.v << " with " << c.places << " places";
        EXPECT_EQ(Libc("%.*f", c.places, c.v), c.text) << "printf itself, " << c.v;
    }
}

TEST(PdfNumbers, SameTextAsPrintfOverTheValuesOfAPage) {
    // Every multiple of 1/256 over the height of a page with three and six places, and random
    // values of the magnitudes that coordinates, widths and font matrices have with every
    // precision cairo asks for.
    for (int k = -2000; k <= 842 * 256; ++k) {
        const double v = k / 256.0;
        for (int places : {3, 6}) ASSERT_EQ(Fixed(v, places), Libc("%.*f", places, v)) << k << "/256";
    }
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> page(-1200.0, 1200.0);
    std::uniform_real_distribution<double> exponent(-20.0, 15.0);
    for (int i = 0; i < 200000; ++i) {
        const double v = i % 2 == 0 ? page(random) : std::pow(10.0, exponent(random)) * (i % 4 == 1 ? -1 : 1);
        const int places = static_cast<int>(random() % 19);
        ASSERT_EQ(Fixed(v, places), Libc("%.*f", places, v)) << v << " with " << places << " places";
    }
}

TEST(PdfNumbers, WhatItCannotWriteIsLeftToTheCLibrary) {
    char text[8];
    EXPECT_EQ(Format_Pdf_Fixed(text, sizeof text, std::numeric_limits<double>::infinity(), 6), -1);
    EXPECT_EQ(Format_Pdf_Fixed(text, sizeof text, std::nan(""), 6), -1);
    EXPECT_EQ(Format_Pdf_Fixed(text, sizeof text, 9007199254740992.0, 0), -1);  // 2^53
    EXPECT_EQ(Format_Pdf_Fixed(text, sizeof text, 1.0, 19), -1);
    EXPECT_EQ(Format_Pdf_Fixed(text, sizeof text, 1e-30, 18), -1);  // shifted past 127 bits
    EXPECT_EQ(Format_Pdf_Fixed(text, sizeof text, 12.5, 6), -1);     // "12.500000" and its NUL need 10
    EXPECT_EQ(Format_Pdf_Fixed(text, sizeof text, 12.5, 4), 7);
    EXPECT_STREQ(text, "12.5000");
}

TEST(PdfNumbers, CheckedSnprintfGivesTheCLibrarysText) {
    // The formats of cairo's numbers go through the whole-number conversion, the rest (and a
    // text cut short by the buffer) through the C library: the text and the length are printf's.
    char text[32], expected[32];
    const double values[] = {97.5625, -0.0004, 1e-7, 0.1, 1e-30, 1e300, std::numeric_limits<double>::infinity()};
    for (double v : values) {
        int n = Pdf_Checked_Snprintf(text, sizeof text, 1, sizeof text, "%f", v);
        int m = std::snprintf(expected, sizeof expected, "%f", v);
        EXPECT_EQ(n, m) << v;
        EXPECT_STREQ(text, expected) << v;
        n = Pdf_Checked_Snprintf(text, sizeof text, 1, sizeof text, "%.18f", v);
        m = std::snprintf(expected, sizeof expected, "%.18f", v);
        EXPECT_EQ(n, m) << v;
        EXPECT_STREQ(text, expected) << v;
        n = Pdf_Checked_Snprintf(text, sizeof text, 1, sizeof text, "%.*f", 9, v);
        m = std::snprintf(expected, sizeof expected, "%.*f", 9, v);
        EXPECT_EQ(n, m) << v;
        EXPECT_STREQ(text, expected) << v;
    }
    EXPECT_EQ(Pdf_Checked_Snprintf(text, sizeof text, 1, sizeof text, "%d %s", 42, "w"), 4);
    EXPECT_STREQ(text, "42 w");
    EXPECT_EQ(Pdf_Checked_Snprintf(text, 5, 1, sizeof text, "%f", 97.5625), 9);  // cut to "97.5"
    EXPECT_STREQ(text, "97.5");
}

// A page's content compressed as cairo does it (deflateInit with the default level), inflated.
std::string Deflated(const std::string& data, int level) {
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, level), Z_OK);
    std::string out(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string Inflated(const std::string& data) {
    std::string out(1 << 20, '\0');
    uLongf length = out.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(data.data()), data.size()),
              Z_OK);
    out.resize(length);
    return out;
}

TEST(PdfOutput, StreamsAreCompressedGreedilyAndInflateToTheSameBytes) {
    // cairo's default level is compressed as level 3 (zlib's greedy matching) where cairo is
    // linked in, a level asked for stays; either inflates to the content.
    std::string content;
    for (int i = 0; i < 3000; ++i) content += "q 1 0 0 1 0 0 cm\n" + std::to_string(90 + i % 97) + ".125 469.289 m 95.57 469.379 l S Q\n";
    const std::string by_default = Deflated(content, Z_DEFAULT_COMPRESSION);
    EXPECT_EQ(by_default, Deflated(content, Pdf_Deflate_Level()));
    if (Pdf_Deflate_Level() != 6) EXPECT_NE(by_default, Deflated(content, 6));
    EXPECT_EQ(Inflated(by_default), content);
    EXPECT_EQ(Inflated(Deflated(content, 9)), content);
}

}  // namespace
