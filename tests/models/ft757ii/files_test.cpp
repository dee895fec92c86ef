// FT-757GX/II SnapShot and ExMem files: the start values as written, and the tag rule that
// takes this build's own files and those of lower tags.
#include <gtest/gtest.h>

#include "memories/exmem_file.h"
#include "memories/exmem_list_ops.h"
#include "models/ft757ii/ft757ii_model.h"
#include "tests/snapshot_checks.h"

namespace {

class Ft757iiFiles : public testing::Test {
protected:
    void SetUp() override { frame_model().defaults_load(); }
};

// The golden files also seed the fuzzers.
TEST_F(Ft757iiFiles, StartValuesAsTheGoldenFiles) {
    exmem_init();
    EXPECT_EQ(snapshot_file_text(), golden_file("RADIO.SNP"));
    EXPECT_EQ(exmem_file_text(), golden_file("EXMEMS.EM"));
}

TEST_F(Ft757iiFiles, TagsUpToOwnAreTaken) {
    expect_snapshot_tags({{"TORVAMK2/v0.95", FileFault::NONE},
                          {"TORVA767/v0.95", FileFault::NONE},
                          {"TORVA980/v0.95", FileFault::NONE},
                          {"TORVAMK2/v0.96", FileFault::OTHER_TAG},
                          {"TORVAMK3/v0.95", FileFault::OTHER_TAG}});
}

}  // namespace
