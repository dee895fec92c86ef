// The tools' mode names as each model's modes: the mode of that name or the nearest.
#include "csv/csv_mode.h"

#include <gtest/gtest.h>

#include <string>

#include "caps/radio_caps.h"
#include "tests/csv/model_files.h"

namespace {

struct ModeCase {
    const char* model;
    const char* tool_name;
    const char* mode;  // the model's name for it; nullptr for none
};

TEST(CsvMode, ToolNamesAsTheModelsModes) {
    const ModeCase cases[] = {
        {"ft980", "LSB", "LSB"},    {"ft980", "usb", "USB"},   {"ft980", "CW", "CWW"},
        {"ft980", "NCW", "CWN"},    {"ft980", "AM", "AMW"},    {"ft980", "NAM", "AMN"},
        {"ft980", "RTTY", "FSK"},   {"ft980", "FM", "FM"},     {"ft980", "NFM", "FM"},
        {"ft980", "WFM", "FM"},     {"ft980", "DV", nullptr},  {"ft980", "", nullptr},
        {"ft980", "N", nullptr},    {"ft980", "NRTTY", "FSK"}, {"ft980", "Auto", nullptr},
        {"ft747", "FM", "FMW"},     {"ft747", "NFM", "FMN"},   {"ft747", "WFM", "FMW"},
        {"ft747", "RTTY", nullptr}, {"ft747", "NCW", "CWN"},   {"ft757ii", "NAM", "AM"},
        {"ft757ii", "NFM", "FM"},   {"ft757ii", "NCW", "CWN"}, {"ft757ii", "RTTY", nullptr},
        {"ft767", "NCW", "CW"},     {"ft767", "CW", "CW"},     {"ft767", "NAM", "AM"},
        {"ft767", "RTTY", "FSK"},   {"ft767", "nfm", "FM"},
    };
    for (const ModeCase& c : cases) {
        const RadioCaps& caps = *model_installed(c.model).entry->caps;
        const int index = csv_mode_index(caps, c.tool_name);
        const ModeCaps* mode = caps_mode_at(caps, index);
        if (c.mode == nullptr)
            EXPECT_EQ(index, -1) << c.model << " " << c.tool_name;
        else
            EXPECT_STREQ(mode ? mode->name : "none", c.mode) << c.model << " " << c.tool_name;
    }
}

// What the tools name each mode of every model reads back as that mode.
TEST(CsvMode, EachModesOwnNameIsThatMode) {
    for (const std::string& key : model_keys()) {
        const RadioCaps& caps = *model_installed(key).entry->caps;
        for (size_t i = 0; i < caps.modes.size(); ++i)
            EXPECT_EQ(csv_mode_index(caps, caps.modes[i].csv_mode), static_cast<int>(i))
                << key << " " << caps.modes[i].name;
    }
}

}  // namespace
