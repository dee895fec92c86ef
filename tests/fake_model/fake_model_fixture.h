// Test fixture: the shared application with the fake model installed on a probed headless
// screen, the radio in its start record and the frames loaded from it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "cat/cat_engine.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"
#include "tests/fake_model/fake_model.h"
#include "tests/unit/panel_fixture.h"

class FakeModelTest : public testing::Test {
protected:
    ProbedConsole con;

    void SetUp() override {
        screen_state_reset(con);
        radio_model_install(FAKE_MODEL);
        fake_radio_reset();
        frame_model().defaults_load();
        for (int k = FAKE_CHANNELS; k < MEMORY_TABLE_CAPACITY; ++k)
            std::strcpy(memory_table[k].freq, "untouched");
        cat_link_active = 1;
        refresh_from_image();
    }
    void TearDown() override { console_set(nullptr); }
};
