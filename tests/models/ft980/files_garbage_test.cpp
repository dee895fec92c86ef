// Cut and damaged files: the readers stop where the format says and never read past the text.
#include <cstring>
#include <random>
#include <string>

#include "memories/exmem_frame.h"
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
            model_defaults_load();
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

// Bytes changed at random (a fixed seed): whatever is loaded, the frames can still be drawn and
// every comment keeps its full length.
TEST_F(FilesGarbage, DamagedFilesLoadOrFailQuietly) {
    std::mt19937 random(980);
    for (const char* name : {"RADIO.SNP", "EXMEMS.EM"}) {
        const std::string original = golden(name);
        for (int round = 0; round < 1000; ++round) {
            std::string text = original;
            const int changes = 1 + static_cast<int>(random() % 8);
            for (int c = 0; c < changes; ++c)
                text[random() % text.size()] = static_cast<char>(random() % 256);
            text.resize(random() % (text.size() + 1));
            snapshot_text_load(text);
            exmem_text_load(text);
        }
    }
    for (const ExMemEntry& entry : exmem_list) EXPECT_EQ(std::strlen(entry.comment), 55u);
    for (const ExMemEntry& entry : memory_table) EXPECT_EQ(std::strlen(entry.comment), 55u);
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
