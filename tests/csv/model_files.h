// The radio programs' files as the tests make them: each model installed and its lists written by
// the programs' own writers, in a directory of its own for each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "radio/frame_state.h"
#include "shell/model_program.h"

// The model of radiosim's name, installed.
const ModelProgram& model_installed(const std::string& key);
// Every model's key, as the build registers them.
std::vector<std::string> model_keys();

// An ExMem file of the model: its start values, then change applied to the list.
std::string exmem_file_of(const std::string& key,
                          const std::function<void(ExMemEntry (&list)[100])>& change = {});
// A SnapShot file of the model: its start values, then change applied to the memory table.
std::string snapshot_file_of(const std::string& key,
                             const std::function<void(ExMemEntry* table, int count)>& change = {});

std::string file_bytes(const std::filesystem::path& path);
void file_write(const std::filesystem::path& path, const std::string& bytes);

// The columns' line, CR LF included, and a row of the 17 fields from the ones given by column.
extern const std::string CSV_HEADER;
struct RowFields {
    std::string location = "0", name = "", frequency = "14.200000", duplex = "",
                offset = "0.000000", tone = "", rtone = "88.5", ctone = "88.5", mode = "USB",
                comment = "";
};
std::vector<std::string> row_fields(const RowFields& row);
std::string row_line(const RowFields& row);

// Each test in a directory of its own, the current directory while it runs.
class InTempDir : public testing::Test {
protected:
    std::filesystem::path dir, home = std::filesystem::current_path();
    void SetUp() override;
    void TearDown() override;
    // The names in the directory, sorted.
    std::vector<std::string> names() const;
};
