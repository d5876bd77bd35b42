// Fixture of the national-annex tests: a clean module, DATA at the shipped sets of the
// repository, a fresh user folder DRAM, no EXEC (all display rules shown) and no batch run.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "nad/display_options.h"
#include "nad/nad_binding.h"
#include "nad/nad_set.h"
#include "nad/nad_set_file.h"
#include "base/base.h"
#include "platform/platform.h"
#include "test_support.h"

class NADFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_NAD_Module();
        Reset_Legacy_NAD_List();
        Reset_NAD_Display_Options();
        Reset_Standards_Editions();
        Reset_Platform();
        Set_Batch_Refresh_Flag(0);
        setenv("DATA", Shipped_Data().c_str(), 1);
        setenv("DRAM", dram.path().c_str(), 1);
        unsetenv("EXEC");
        unsetenv("STEGBLECH_APPLICATION");
    }
    void TearDown() override {
        Reset_NAD_Module();
        Reset_Legacy_NAD_List();
        Reset_NAD_Display_Options();
        Set_Batch_Refresh_Flag(0);
    }

    static std::string Shipped_Data() { return std::string(STEGBLECH_SOURCE_DIR) + "/data"; }

public:
    // The sections of the neutral set as the writer writes them ("\n\n#EC0\n" ... to the end), or
    // only the one of the keyword given ("#EC2"): every set file written holds all six, and the set
    // computed with must hold those of the checks, so a test's own set file takes them from here.
    static std::string Neutral_Sections(const char* keyword = nullptr) {
        NADSet set;
        Set_NAD_Neutral_Defaults(&set);
        const std::string all = Text_Written_By([&](FILE* f) { Write_NAD_Set_File(f, &set); });
        std::size_t from = all.find("\n\n#EC0\n");
        if (keyword != nullptr) from = all.find(std::string("\n\n") + keyword + "\n");
        const std::size_t to = keyword != nullptr ? all.find("\n\n#EC", from + 2) : std::string::npos;
        return all.substr(from, to == std::string::npos ? std::string::npos : to - from);
    }

protected:
    // Writes user set n into the user folder.
    void Write_User_Set(int n, const std::string& content) {
        std::string folder = dram.path() + "/NADS";
        std::string command = "mkdir -p '" + folder + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        Write_File(folder + "/" + std::to_string(n) + ".NAD", content);
    }

    // The boxes shown so far, as "title: text".
    std::string Shown() const {
        std::string all;
        for (const auto& m : Platform_Messages()) all += m.title + ": " + m.text + "\n";
        return all;
    }

    TempFolder dram;
};
