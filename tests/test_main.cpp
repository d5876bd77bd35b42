// Main of the test program: runs the tests, and fails a run that ends inside a test - the
// program's out-of-memory path and other fatal paths end the process with code 0, which would
// otherwise read as a pass.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

bool finished = false;

void Check_Finished() {
    // A death test's child is meant to end inside its test.
    if (!finished && !::testing::internal::InDeathTestChild()) {
        std::fprintf(stderr, "the program ended inside a test\n");
        std::_Exit(3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    std::atexit(Check_Finished);
    int result = RUN_ALL_TESTS();
    finished = true;
    return result;
}
