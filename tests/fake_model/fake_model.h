// A radio model unlike the FT-980, for the tests of the shared application: 8 memory channels
// numbered 1 to 8, frequencies of 10 digits (DDD.DDD.DD), rows without a mode, 50-character
// comments, and a driver that keeps its own record of the radio, as a send-only radio must, so
// its frames load also while offline; the Memory Channel Frame yields its area to the QuickLog
// frame on a refresh. The driver logs every write it is asked for.
#pragma once

#include <string>
#include <vector>

#include "shell/radio_model.h"

constexpr int FAKE_CHANNELS = 8;
constexpr int FAKE_COMMENT_LENGTH = 50;

// The driver's record of the radio and what was written to it.
struct FakeRadio {
    std::string channels[FAKE_CHANNELS];  // frequency texts
    std::string vfo;
    int channel = 0;           // the memory table row the radio is on
    bool keeps_writes = true;  // false: writes are taken but the radio keeps its old values
    std::vector<std::string> writes;
    int freq_sets = 0;                        // frequencies set, kept or not
    int hooks_before = 0, hooks_after = 0;    // the hooks around radio work
};
extern FakeRadio fake_radio;

// The radio's start record; writes forgotten.
void fake_radio_reset();

extern const RadioModel FAKE_MODEL;
