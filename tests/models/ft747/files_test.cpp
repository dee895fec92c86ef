// FT-747GX SnapShot files: the status block with the coverage and the memory-mode flag, and the
// tag rule that takes this build's own files and those of older tags.
#include <gtest/gtest.h>

#include <string>

#include "memories/exmem_file.h"
#include "memories/exmem_list_ops.h"
#include "memories/snapshot_file.h"
#include "models/ft747/ft747_model.h"
#include "radio/frame_state.h"
#include "tests/snapshot_checks.h"

namespace {

class Ft747Files : public testing::Test {
protected:
    void SetUp() override { frame_model().defaults_load(); }
};

// The files of the start values, byte for byte (the golden files also seed the fuzzers).
TEST_F(Ft747Files, StartValuesAsTheGoldenFiles) {
    exmem_init();
    EXPECT_EQ(snapshot_file_text(), golden_file("RADIO.SNP"));
    EXPECT_EQ(exmem_file_text(), golden_file("EXMEMS.EM"));
}

TEST_F(Ft747Files, StatusBlockOrder) {
    StatusFrameState& s = status_frame_state;
    s.clarifier_state = 1;
    s.split_index = 1;
    s.band_indicator = 3;
    s.memory_digit[0] = '7';
    s.step_target = 1;
    s.coverage_index = 0;
    const std::string text = snapshot_file_text();
    EXPECT_EQ(text.substr(0, 27), "SnapShot  TORVA747/v0.95\r\n\x1a");
    EXPECT_EQ(text.substr(text.size() - 34), "01.000.00\r\n 07.214.56\r\n1,1,3,7,1,0");

    frame_model().defaults_load();
    ASSERT_EQ(snapshot_text_load(text).fault, FileFault::NONE);
    EXPECT_EQ(s.clarifier_state, 1);
    EXPECT_EQ(s.split_index, 1);
    EXPECT_EQ(s.band_indicator, 3);
    EXPECT_STREQ(s.memory_digit, "7");
    EXPECT_EQ(s.step_target, 1);
    EXPECT_EQ(s.coverage_index, 0);
}

TEST_F(Ft747Files, TagsUpToOwnAreTaken) {
    expect_snapshot_tags({{"TORVA747/v0.95", FileFault::NONE},
                          {"TORVA747/v0.90", FileFault::NONE},
                          {"TORVA740/v1.00", FileFault::NONE},
                          {"TORVA747/v0.96", FileFault::OTHER_TAG},
                          {"TORVA757/v0.95", FileFault::OTHER_TAG},
                          {"TORVA980/v0.95", FileFault::OTHER_TAG}});
}

}  // namespace
