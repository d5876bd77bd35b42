// Test support for the profile catalogue: environment settings restored on scope exit, a
// temporary folder removed on scope exit, the shipped data folder of the source tree and the
// fixture of the tests that read the shipped table.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "catalogues/profile_database.h"
#include "catalogues/profile_table.h"

namespace profile_test {

// The data folder of the source tree (what DATA points to in an installation).
inline std::string Source_Data_Folder() { return std::string(STEGBLECH_SOURCE_DIR) + "/data"; }

// Sets (or with a null value unsets) an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ScopedEnv(const char* name, const std::string& value) : ScopedEnv(name, value.c_str()) {}
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// A new empty folder below the system's temporary folder, removed with its contents.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "stegblech_profiles_XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        path_ = made != nullptr ? made : pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Writes a file with the given bytes; returns its path.
    std::string Write(const std::string& name, const std::string& bytes, bool executable = false) const {
        const std::string file = File(name);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        if (executable)
            std::filesystem::permissions(file, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        return file;
    }

private:
    std::string path_;
};

// DATA points at the shipped data folder; the table cache and the loaded database records start
// and end empty.
class ShippedTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Profile_Table();
        Reset_Profile_Database();
    }
    void TearDown() override { Reset_Profile_Table(); }
    ScopedEnv data_{"DATA", Source_Data_Folder()};
};

}  // namespace profile_test
