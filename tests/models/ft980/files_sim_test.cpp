// A SnapShot load sends the loaded values to radiosim as "Image -> Radio Update" does.
#include <string>

#include "cat/cat_failure.h"
#include "models/ft980/ft980_driver.h"
#include "panel/error_box.h"
#include "radio/memory_frame.h"
#include "radio/push.h"
#include "tests/models/ft980/files_fixture.h"
#include "tests/models/ft980/screen_fixture.h"

namespace {

const std::string READ_STATUS_LINE = "01 00 00 00 00";

class FilesSim : public SimScreens {
protected:
    void SetUp() override {
        SimScreens::SetUp();
        files_state_reset();
    }
    void TearDown() override {
        SimScreens::TearDown();
        safe_file_set_writer(nullptr);
    }
    WorkingDirectory work;
};

// The frames hold the radio's values; saving and loading them again changes nothing there.
TEST_F(FilesSim, SaveThenLoadSendsNothingButTheStatusRead) {
    start_frames({"--ham-freq", "21.300.00", "--channel", "6"});
    con.push_keys({K_ENTER, K_ENTER});
    snapshot_save();
    const FrameValues before = FrameValues::now();
    mark();
    snapshot_load();
    EXPECT_EQ(since_mark(), with_status_requests({READ_STATUS_LINE}));
    EXPECT_TRUE(FrameValues::now() == before);
}

// The golden file holds the start values, which differ from the radio's: they are sent.
TEST_F(FilesSim, ALoadedFileReachesTheRadio) {
    start_frames({"--ham-freq", "21.300.00", "--channel", "6"});
    file_put("RADIO.SNP", golden("RADIO.SNP"));
    con.push_key(K_ENTER);
    snapshot_load();
    EXPECT_GT(since_mark().size(), with_status_requests({READ_STATUS_LINE}).size());
    mark();
    Ft980Driver& radio = ft980_driver();
    radio.read_status();
    EXPECT_STREQ(radio.freq_text(SLOT_HAM_VFO).text, "07.214.56");
    EXPECT_EQ(radio.channel_char(), '4');
}

// The link fails in the middle of the load's push: the frames already show what the program now
// holds, which is what the next update sends.
TEST_F(FilesSim, AFailedPushLeavesTheLoadedValuesShown) {
    start_frames({"--ham-freq", "21.300.00", "--channel", "6", "--vanish-after", "3"});
    memory_frame_show(1);
    file_put("RADIO.SNP", golden("RADIO.SNP"));
    con.push_key(K_ENTER);
    cat_set_failure_report([] { throw MenuReturn{}; });
    EXPECT_THROW(snapshot_load(), MenuReturn);
    constexpr int CHANNEL_ROW_FIRST = 10, FREQ_COLUMN = 9;
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(screen_text(FREQ_COLUMN, CHANNEL_ROW_FIRST + k, 9), memory_table[k].freq);
    }
}

struct CutCase {
    const char* name;
    size_t length;  // of the golden file's bytes
};

class FilesSimCut : public FilesSim, public testing::WithParamInterface<CutCase> {};

// A file cut short changes nothing: neither its load nor the next push sends anything.
TEST_P(FilesSimCut, NeitherTheLoadNorTheNextPushSends) {
    start_frames({"--ham-freq", "21.300.00", "--channel", "6"});
    file_put("RADIO.SNP", golden("RADIO.SNP").substr(0, GetParam().length));
    const FrameValues before = FrameValues::now();
    con.push_keys({K_ENTER, 'x'});
    snapshot_load();
    EXPECT_TRUE(since_mark().empty());
    EXPECT_TRUE(FrameValues::now() == before);
    radio_update_from_image();
    EXPECT_EQ(since_mark(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Cuts, FilesSimCut,
                         testing::Values(CutCase{"AfterSixRows", 27 + 6 * 71},
                                         CutCase{"InsideTheStatusBlock", 27 + 13 * 71 + 15}),
                         [](const testing::TestParamInfo<CutCase>& test_info) {
                             return std::string(test_info.param.name);
                         });

}  // namespace
