// Cut and damaged files: the readers stop where the format says and never read past the text.
#include <cstring>
#include <initializer_list>
#include <random>
#include <span>
#include <string>

#include "memories/exmem_frame.h"
#include "panel/menu.h"
#include "tests/models/ft980/files_fixture.h"

namespace {

class FilesGarbage : public FilesTest {};

// A file cut short ends early and changes nothing; only from loads_from on does it load. Before
// each load, reset sets values that differ from the file's.
void every_prefix(const std::string& text, size_t loads_from, void (*reset)(),
                  FileLoad (*load)(std::string_view)) {
    for (size_t n = 0; n <= text.size(); ++n) {
        reset();
        const LoadedState before = LoadedState::now();
        const FileLoad result = load(std::string_view(text.data(), n));
        EXPECT_EQ(result.fault, n >= loads_from ? FileFault::NONE : FileFault::ENDS_EARLY) << n;
        if (result.fault != FileFault::NONE) {
            EXPECT_TRUE(LoadedState::now() == before) << n;
        }
    }
}

// The status block's last number ends the SnapShot: only the whole file loads.
TEST_F(FilesGarbage, EveryPrefixOfTheSnapShot) {
    const std::string text = golden("RADIO.SNP");
    every_prefix(
        text, text.size(),
        [] {
            frame_model().defaults_load();
            comment_set(memory_table[0], "before the load");
            snapshot_reserved = 7;
        },
        snapshot_text_load);
}

// An ExMem file that reaches the closing quote of its 100th row loads.
TEST_F(FilesGarbage, EveryPrefixOfTheExMemFile) {
    every_prefix(
        golden("EXMEMS.EM"), 27 + 99 * 71 + 69,
        [] {
            exmem_init();
            comment_set(exmem_list[0], "before the load");
        },
        exmem_text_load);
}

// The first of the results that failed, or success.
testing::AssertionResult first_failure(std::initializer_list<testing::AssertionResult> results) {
    for (const testing::AssertionResult& result : results)
        if (!result) return result;
    return testing::AssertionSuccess();
}

// MM.KKK.HH: digits and dots at their places, then the terminator.
testing::AssertionResult freq_valid(const char* what, const char (&freq)[FREQ_TEXT_SIZE]) {
    const std::string text(freq, strnlen(freq, sizeof freq));
    std::string shape = text;
    for (char& c : shape)
        if (c >= '0' && c <= '9') c = '9';
    if (shape == "99.999.99") return testing::AssertionSuccess();
    return testing::AssertionFailure() << what << " \"" << text << '"';
}

testing::AssertionResult in_range(const char* what, int value, int low, int high) {
    if (value >= low && value <= high) return testing::AssertionSuccess();
    return testing::AssertionFailure() << what << ' ' << value;
}

// A row as the frames and files take it: its frequency in the layout, a mode with a name and a
// comment of the full length.
testing::AssertionResult row_valid(const ExMemEntry& row) {
    const FrameModel& model = frame_model();
    const int comment = static_cast<int>(strnlen(row.comment, sizeof row.comment));
    return first_failure(
        {freq_valid("frequency", row.freq),
         in_range("mode", row.mode, 0, menu_item_count(model.mode_menu) - 1),
         in_range("comment length", comment, model.comment_length, model.comment_length)});
}

testing::AssertionResult rows_valid(const char* what, std::span<const ExMemEntry> rows) {
    for (size_t n = 0; n < rows.size(); ++n)
        if (testing::AssertionResult valid = row_valid(rows[n]); !valid)
            return valid << " in " << what << " row " << n;
    return testing::AssertionSuccess();
}

// Every row a load may change, and the values of the status block inside their ranges.
testing::AssertionResult loaded_values_valid() {
    const StatusFrameState& s = status_frame_state;
    return first_failure(
        {rows_valid("band VFO", s.band_rows), rows_valid("memory", std::span(&s.memory_row, 1)),
         rows_valid("memory table", memory_table), rows_valid("ExMem", exmem_list),
         freq_valid("tune step", s.tune_step), freq_valid("clarifier", s.clarifier_freq),
         in_range("clarifier state", s.clarifier_state, 0, 1),
         in_range("band indicator", s.band_indicator, 0, 3),
         in_range("memory channel", s.memory_digit[0] - '0', 0, 9),
         in_range("step target", s.step_target, 0, 1)});
}

// Bytes changed at random (a fixed seed), every other text also cut short, each loaded as a
// SnapShot and as an ExMem file: a load with a fault changes nothing, whatever is loaded stays
// valid, and the frames can still be drawn. Enough of the texts load for that to mean something.
TEST_F(FilesGarbage, DamagedFilesLoadOrFailQuietly) {
    constexpr struct {
        const char* kind;
        FileLoad (*load)(std::string_view);
    } LOADS[] = {{"SnapShot", snapshot_text_load}, {"ExMem", exmem_text_load}};
    constexpr int ROUNDS = 1000;
    std::mt19937 random(980);
    for (const char* name : {"RADIO.SNP", "EXMEMS.EM"}) {
        const std::string original = golden(name);
        int loaded = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            std::string text = original;
            const int changes = 1 + static_cast<int>(random() % 8);
            for (int c = 0; c < changes; ++c)
                text[random() % text.size()] = static_cast<char>(random() % 256);
            if (round % 2 == 1) text.resize(random() % (text.size() + 1));
            for (const auto& [kind, load] : LOADS) {
                const LoadedState before = LoadedState::now();
                const FileFault fault = load(text).fault;
                loaded += fault == FileFault::NONE;
                ASSERT_TRUE(fault == FileFault::NONE || LoadedState::now() == before)
                    << name << " round " << round << " as " << kind;
                ASSERT_TRUE(loaded_values_valid()) << name << " round " << round << " as " << kind;
            }
        }
        EXPECT_GT(loaded, ROUNDS / 4) << name;
    }
    exmem_show();
}

// A mode far out of range is not taken: the entry keeps the mode it had.
TEST_F(FilesGarbage, HugeNumbers) {
    std::string text = golden("EXMEMS.EM");
    text.replace(text.find(",4,"), 3, ",99999999999999999999,");
    exmem_list[0].mode = 1;
    EXPECT_EQ(exmem_text_load(text).fault, FileFault::NONE);
    EXPECT_EQ(exmem_list[0].mode, 1);
    exmem_index = 0;
    exmem_show();
    EXPECT_EQ(screen_text(19, 21, 3), "USB");
}

}  // namespace
