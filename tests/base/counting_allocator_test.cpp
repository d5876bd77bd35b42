// Counting allocator.
#include "base/counting_allocator.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/memory_blocks.h"
#include "test_support.h"
#include "base/message_output.h"

namespace {

class CountingAllocator : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Allocation_Counter();
        Set_Allocation_Margin(0);
    }
    void TearDown() override { Set_Allocation_Margin(0); }
};

}  // namespace

TEST(MemoryBlocks, NullHandling) {
    Free_Mem(MEM_HERE, nullptr);  // nothing happens
    EXPECT_EQ(Strdup_Mem(MEM_HERE, nullptr), nullptr);
    char* block = static_cast<char*>(Realloc_Mem(MEM_HERE, nullptr, 16));  // as Alloc_Mem
    ASSERT_NE(block, nullptr);
    block[15] = 'x';
    auto* zeros = static_cast<unsigned char*>(Calloc_Mem(MEM_HERE, 4, 8));
    ASSERT_NE(zeros, nullptr);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(zeros[i], 0);
    Free_Mem(MEM_HERE, zeros);
    Free_Mem(MEM_HERE, block);
}

TEST_F(CountingAllocator, MarginAndZeroSize) {
    EXPECT_EQ(Realloc_Or_Exit(nullptr, 0, 0), nullptr);  // margin 0: nothing
    EXPECT_EQ(Get_Allocation_Counter(), 0);
    EXPECT_EQ(Set_Allocation_Margin(-3), 0);
    EXPECT_EQ(Set_Allocation_Margin(8), 8);
    auto* block = static_cast<unsigned char*>(Realloc_Or_Exit(nullptr, 0, 1));
    ASSERT_NE(block, nullptr);  // a block of the margin's 8 bytes
    for (int i = 0; i < 8; ++i) EXPECT_EQ(block[i], 0);
    EXPECT_EQ(Get_Allocation_Counter(), 1);
    block = static_cast<unsigned char*>(Realloc_Or_Exit(block, 32, 0));  // resize: not a new block
    EXPECT_EQ(Get_Allocation_Counter(), 1);
    Free_And_Null(&block);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(Get_Allocation_Counter(), 0);
    Free_And_Null(&block);  // a null block changes nothing, not even the counter
    EXPECT_EQ(Get_Allocation_Counter(), 0);
}

TEST_F(CountingAllocator, DoubleMatrixRowsLieBehindThePointerTable) {
    double** m = Alloc_Double_Matrix(nullptr, 2, 3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(reinterpret_cast<char*>(m[0]), reinterpret_cast<char*>(m) + 2 * sizeof(double*));
    EXPECT_EQ(m[1], m[0] + 3);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = 10 * i + j;
    EXPECT_EQ(m[1][2], 12.0);
    EXPECT_EQ(Alloc_Double_Matrix(nullptr, 0, 3), nullptr);
    EXPECT_EQ(Alloc_Double_Matrix(nullptr, 2, 0), nullptr);
    Free_And_Null(&m);
    EXPECT_EQ(Get_Allocation_Counter(), 0);
}

TEST_F(CountingAllocator, DoubleArrayCopy) {
    const double values[] = {1.5, -2.0, 3.25};
    double* block = nullptr;
    ASSERT_NE(Store_Double_Array_Copy(3, &block, values), nullptr);
    EXPECT_EQ(block[0], 1.5);
    EXPECT_EQ(block[2], 3.25);
    double* kept = block;
    EXPECT_EQ(Store_Double_Array_Copy(0, &block, values), nullptr);  // margin 0: null, block kept
    EXPECT_EQ(block, kept);
    char* text = Strdup_Counted("Stegblech");
    EXPECT_STREQ(text, "Stegblech");
    EXPECT_EQ(Get_Allocation_Counter(), 2);
    Free_And_Null(&text);
    Free_And_Null(&block);
    EXPECT_EQ(Get_Allocation_Counter(), 0);
}

TEST(CountingAllocatorDeathTest, OutOfMemoryEndsWithCodeZeroAndItsMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Set_Message_Output_Mode(MESSAGE_MODE_WINDOW);
            Set_Allocation_Margin(8);
            Realloc_Or_Exit(nullptr, INT_MAX, 0);  // plus the margin: more than can be asked for
        },
        ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
}

TEST(CountingAllocatorDeathTest, OutOfMemoryEndFlushesOpenFiles) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child shares the parent's folder
    TempFolder folder;
    std::string path = folder.file("half.OLI");
    EXPECT_EXIT(
        {
            FILE* f = std::fopen(path.c_str(), "w");
            std::fputs("written before the end", f);
            Check_Alloc_Or_Exit(nullptr);
        },
        ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    EXPECT_EQ(Read_File(path), "written before the end");
}
