// The cache of measured widths: keys that differ in one byte (the face, the symbol switch) are
// different texts, nothing is lost when the table grows, and it is emptied at its bound.
#include "print_renderer/oli_width_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Key(int face, bool symbols, const std::string& text) {
    return std::string(1, static_cast<char>(face)) + (symbols ? '1' : '0') + text;
}

TEST(OliWidthCache, KeysDifferingInFaceOrSymbolSwitchAreTheirOwn) {
    OliWidthCache cache(100);
    EXPECT_EQ(cache.Find(Key(0, true, "\xF3")), nullptr);
    cache.Insert(Key(0, true, "\xF3"), 8.379);
    cache.Insert(Key(0, false, "\xF3"), 9.692);
    cache.Insert(Key(2, false, "\xF3"), 10.352);
    cache.Insert(Key(1, false, "\xF3"), 6.021);
    const struct { int face; bool symbols; double width; } cases[] = {
        {0, true, 8.379}, {0, false, 9.692}, {2, false, 10.352}, {1, false, 6.021}};
    for (const auto& c : cases) {
        const double* w = cache.Find(Key(c.face, c.symbols, "\xF3"));
        ASSERT_NE(w, nullptr) << c.face << c.symbols;
        EXPECT_EQ(*w, c.width) << c.face << c.symbols;
    }
    EXPECT_EQ(cache.Find(Key(2, true, "\xF3")), nullptr);
    EXPECT_EQ(cache.Find(Key(0, true, "\xF3\xF3")), nullptr);  // a longer text is another key
    EXPECT_EQ(cache.Find(Key(0, true, "")), nullptr);
}

// 5,000 texts grow the table from 1,024 slots past 8,192 (never fuller than four fifths);
// every width is found again afterwards.  With a bound of 3,000 the cache is emptied when the
// 3,001st text comes: 5,000 - 3,000 = 2,000 texts are held at the end, the first 3,000 are gone.
TEST(OliWidthCache, GrowsWithoutLossAndIsEmptiedAtItsBound) {
    OliWidthCache big(100000), bounded(3000);
    for (int i = 0; i < 5000; ++i) {
        big.Insert(Key(i % 8, i % 2 == 0, "w" + std::to_string(i)), 0.5 * i);
        bounded.Insert(Key(i % 8, i % 2 == 0, "w" + std::to_string(i)), 0.5 * i);
    }
    EXPECT_EQ(big.Size(), 5000u);
    for (int i = 0; i < 5000; ++i) {
        const double* w = big.Find(Key(i % 8, i % 2 == 0, "w" + std::to_string(i)));
        ASSERT_NE(w, nullptr) << i;
        EXPECT_EQ(*w, 0.5 * i);
    }
    EXPECT_EQ(bounded.Size(), 2000u);
    EXPECT_EQ(bounded.Find(Key(0, true, "w0")), nullptr);
    EXPECT_EQ(bounded.Find(Key(2999 % 8, false, "w2999")), nullptr);
    ASSERT_NE(bounded.Find(Key(3000 % 8, true, "w3000")), nullptr);
    EXPECT_EQ(*bounded.Find(Key(4999 % 8, false, "w4999")), 2499.5);
}

}  // namespace
