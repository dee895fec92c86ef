// Cut and damaged files: the readers stop where the format says and never read past the text.
#include <random>
#include <string>

#include "memories/exmem_frame.h"
#include "tests/models/ft980/files_fixture.h"

namespace {

struct PrefixRule {
    size_t refused_from, refused_to;  // prefixes of these lengths are refused by the header test
    size_t loads_from;                // from this length on, the file loads; between: it ends early
};

FileLoad expected_for(size_t n, const PrefixRule& rule) {
    if (n >= rule.refused_from && n <= rule.refused_to) return FileLoad::REFUSED;
    return n >= rule.loads_from ? FileLoad::LOADED : FileLoad::ENDED;
}

class FilesGarbage : public FilesTest {};

// Up to the 24 header characters the kind word or the tag is incomplete; the status block is
// the last 34 bytes, and a file that reaches into it loads.
TEST_F(FilesGarbage, EveryPrefixOfTheSnapShot) {
    const std::string text = golden("RADIO.SNP");
    const PrefixRule rule{1, 23, text.size() - 34 + 1};
    for (size_t n = 0; n <= text.size(); ++n) {
        model_defaults_load();
        EXPECT_EQ(snapshot_text_load(std::string_view(text.data(), n)), expected_for(n, rule)) << n;
    }
}

// A kind word of at most two blanks is no word at all; "ExMems" with an empty tag sorts low
// enough; a file that reaches into the 100th row loads.
TEST_F(FilesGarbage, EveryPrefixOfTheExMemFile) {
    const std::string text = golden("EXMEMS.EM");
    const PrefixRule rule{3, 7, 27 + 99 * 71 + 1};
    for (size_t n = 0; n <= text.size(); ++n)
        EXPECT_EQ(exmem_text_load(std::string_view(text.data(), n)), expected_for(n, rule)) << n;
}

// Bytes changed at random (a fixed seed): whatever is loaded, the frames can still be drawn.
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
    exmem_show();
    SUCCEED();
}

// A mode far out of range is not taken: the entry keeps the mode it had.
TEST_F(FilesGarbage, HugeNumbers) {
    std::string text = golden("EXMEMS.EM");
    text.replace(text.find(",4,"), 3, ",99999999999999999999,");
    exmem_list[0].mode = 1;
    EXPECT_EQ(exmem_text_load(text), FileLoad::LOADED);
    EXPECT_EQ(exmem_list[0].mode, 1);
    exmem_index = 0;
    exmem_show();
    EXPECT_EQ(screen_text(19, 21, 3), "USB");
}

}  // namespace
