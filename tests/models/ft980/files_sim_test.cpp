// A SnapShot load sends the loaded values to radiosim as "Image -> Radio Update" does.
#include <string>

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
    radio_read_status();
    char text[10];
    radio_get_freq_text(text, SLOT_HAM_VFO);
    EXPECT_STREQ(text, "07.214.56");
    radio_get_channel_text(text);
    EXPECT_STREQ(text, "4");
}

TEST_F(FilesSim, ATruncatedFileSendsNothing) {
    start_frames({});
    file_put("RADIO.SNP", golden("RADIO.SNP").substr(0, 200));
    con.push_keys({K_ENTER, 'x'});
    snapshot_load();
    EXPECT_TRUE(since_mark().empty());
}

}  // namespace
