// A scratch directory for the installer's tests, removed afterwards, and the environment variable
// of a drive set for the length of a test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "installer/install_models.h"

class ScratchDir {
public:
    ScratchDir() {
        std::string name =
            (std::filesystem::temp_directory_path() / "torva-install-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = name;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets (or with nullopt unsets) a variable and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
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

inline std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void file_write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The directory field as the form holds it: blank-padded to its 53 characters.
inline std::string dir_field(const std::string& text) {
    std::string field = text;
    field.resize(53, ' ');
    return field;
}

// The installer as its main binds it: the five radio programs, the FT-767GX's first.
inline const char* const TEST_MODEL_NAMES[] = {"FT-747GX", "FT-757GX", "FT-757GX/II", "FT-767GX",
                                               "FT-980", nullptr};
inline const char* const TEST_PROGRAMS[] = {"TORVA747", "TORVA757", "TORVAMK2", "TORVA767",
                                            "TORVA980"};
class InstallModelsEnvironment : public testing::Environment {
public:
    void SetUp() override { install_models_set({TEST_MODEL_NAMES, TEST_PROGRAMS, 3}); }
};
inline const testing::Environment* const INSTALL_MODELS_ENVIRONMENT =
    testing::AddGlobalTestEnvironment(new InstallModelsEnvironment);
