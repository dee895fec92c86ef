// Checks of a model's SnapShot files: its golden files and which program tags it takes.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "memories/file_load.h"
#include "memories/snapshot_file.h"

// A golden file of the model's test data directory.
inline std::string golden_file(const char* name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TagCase {
    const char* tag;  // 14 characters, as this program's
    FileFault fault;
};

// The present values' SnapShot with each tag in place of the program's, loaded.
inline void expect_snapshot_tags(std::initializer_list<TagCase> cases) {
    const std::string own = snapshot_file_text();
    constexpr size_t TAG_AT = 10, TAG_LENGTH = 14;
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.tag);
        std::string text = own;
        text.replace(TAG_AT, TAG_LENGTH, c.tag);
        EXPECT_EQ(snapshot_text_load(text).fault, c.fault);
    }
}
