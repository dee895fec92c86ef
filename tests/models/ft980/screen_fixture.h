// Test fixtures for the FT-980 radio frames: the application's PC-side state at its start values
// on a headless screen, offline or talking to radiosim.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cat/cat_engine.h"
#include "frames/frames.h"
#include "memories/exmem_list.h"
#include "models/ft980/ft980_image.h"
#include "models/ft980/ft980_model.h"
#include "panel/box.h"
#include "panel/clock.h"
#include "panel/convert.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"
#include "tests/models/ft980/sim_radio.h"
#include "tests/unit/panel_fixture.h"

// The application's radio state as at start-up, before the first refresh.
inline void app_state_reset() {
    frame_model().defaults_load();
    frame_flags = {};
    auto_update = 0;
    exmem_index = 0;
    for (ExMemEntry& entry : exmem_list) entry = {};
    radio_image = {};
}

// A comment of exactly the field's width.
inline void comment_set(ExMemEntry& row, const char* text) {
    std::memset(row.comment, ' ', COMMENT_LENGTH);
    std::memcpy(row.comment, text, std::strlen(text));
    row.comment[COMMENT_LENGTH] = '\0';
}

// Offline: the link is down, the image is whatever the test builds by hand.
class OfflineScreens : public testing::Test {
protected:
    ProbedConsole con;

    void SetUp() override {
        screen_state_reset(con);
        app_state_reset();
        cat_link_active = 0;
    }
    void TearDown() override {
        windows_close_to(0);
        console_set(nullptr);
        cat_link_active = 1;
    }

    // Builds the image by hand and takes it as the radio's (the link counts as active for the
    // refresh only).
    static void refresh_from(const RadioImage& image) {
        radio_image = image;
        cat_link_active = 1;
        refresh_from_image();
        cat_link_active = 0;
    }
};

// Online: radiosim on the CAT port, the frames filled from its image.
class SimScreens : public SimRadio {
protected:
    ProbedConsole con;
    std::vector<size_t> lines_at_key;  // log lines since the mark at every key read

    void SetUp() override {
        screen_state_reset(con);
        app_state_reset();
    }
    void TearDown() override {
        SimRadio::TearDown();
        windows_close_to(0);
        console_set(nullptr);
    }

    // radiosim with CAT on and the options; the frames take its state; the log is marked.
    void start_frames(std::vector<std::string> options) {
        options.insert(options.begin(), {"--cat", "on"});
        start_synced(options);
        refresh_from_image();
        mark();
        lines_at_key.clear();
        con.probe = [this] { lines_at_key.push_back(since_mark().size()); };
    }
};

// Image construction helpers (FT-980 layout).
inline void image_freq(RadioImage& image, int offset, const char* text) {
    ASSERT_NE(freq_text_to_bcd(text, image.bytes + offset), nullptr) << text;
}
inline void image_memory(RadioImage& image, int channel, const char* text, int mode) {
    const int record = IMAGE_MEMORY_RECORDS + IMAGE_MEMORY_RECORD_SIZE * channel;
    image.bytes[record] = static_cast<uint8_t>(mode);
    image_freq(image, record + 2, text);
}
