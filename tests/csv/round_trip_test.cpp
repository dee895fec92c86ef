// Every model's ExMem file exported and imported again gives the same bytes back, from its start
// values and from entries of every mode, tone, range and kind of comment; a SnapShot gives its
// memory channels as the frames number them.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "caps/radio_caps.h"
#include "csv/csv_command.h"
#include "csv/csv_exit.h"
#include "csv/csv_numbers.h"
#include "csv/csv_table.h"
#include "memories/exmem_list.h"
#include "models/programs.h"
#include "radio/model.h"
#include "tests/csv/model_files.h"

namespace {

class CsvRoundTrip : public InTempDir {
protected:
    std::ostringstream out, err;
    int run(const std::vector<std::string>& args) {
        return csv_main(args, MODEL_PROGRAMS, out, err);
    }
    // FILE exported, then imported into OUT.
    void round_trip(const std::string& key, const std::string& file, const std::string& output) {
        EXPECT_EQ(run({"export", "--force", file, "LIST.csv"}), CSV_EXIT_DONE) << key << err.str();
        EXPECT_EQ(run({"import", "LIST.csv", "--model", key, output}), CSV_EXIT_DONE)
            << key << err.str();
    }
};

// Comments with what CSV must quote and what code page 437 has beyond ASCII.
const char* const COMMENTS[] = {
    "Extended memories, \"quoted\" and all",
    "  leading blanks",
    "comma,at,every,word",
    "\"",
    "caf\x82 M\x81ller \x9C 5 \xF8"
    "C",
    "~",
    "^12",
    "box \xC4\xB3\xDA\xBF",
    "'single quotes'",
    "",
};

std::vector<int64_t> span_edges(const RadioCaps& caps) {
    std::vector<int64_t> edges;
    for (const FreqSpan& span : caps.rx) {
        edges.push_back(span.low_hz);
        edges.push_back(span.high_hz - 10);
        edges.push_back((span.low_hz + span.high_hz) / 2 / 10 * 10 + 50);
    }
    return edges;
}

// Whether an earlier tone of the model has this one's frequency.
bool tone_repeated(const RadioCaps& caps, size_t index) {
    for (size_t i = 0; i < index; ++i)
        if (caps.tones[i].tenths_hz == caps.tones[index].tenths_hz) return true;
    return false;
}

// Entries of every mode and tone of the model, at the edges of every span it receives (a module's
// spans too), with every comment. Where two tones have one frequency, only the first is among
// them unless every_tone: a fresh list starts each entry on the first.
void fill_varied(const std::string& key, ExMemEntry (&list)[100], bool every_tone) {
    const RadioCaps& caps = *model_installed(key).entry->caps;
    const int comment_length = frame_model().comment_length;
    const std::vector<int64_t> edges = span_edges(caps);
    std::vector<int> tones;
    for (size_t i = 0; i < caps.tones.size(); ++i)
        if (every_tone || !tone_repeated(caps, i)) tones.push_back(static_cast<int>(i));
    for (int i = 0; i < 100; ++i) {
        ExMemEntry& entry = list[i];
        csv_row_freq_set(entry.freq, edges[static_cast<size_t>(i) % edges.size()], entry.freq);
        entry.mode = i % static_cast<int>(caps.modes.size());
        if (!tones.empty()) entry.tone = tones[static_cast<size_t>(i) % tones.size()];
        const char* comment = COMMENTS[static_cast<size_t>(i) % std::size(COMMENTS)];
        std::memset(entry.comment, ' ', static_cast<size_t>(comment_length));
        std::memcpy(entry.comment, comment, std::strlen(comment));
    }
}

// From the start values and from entries of every mode, tone, range and comment.
TEST_F(CsvRoundTrip, EveryModelsExMemFileComesBack) {
    const struct {
        const char* name;
        bool varied;
    } cases[] = {{"START", false}, {"VARIED", true}};
    for (const auto& c : cases) {
        for (const std::string& key : model_keys()) {
            const std::string file = exmem_file_of(key, [&](ExMemEntry(&list)[100]) {
                if (c.varied) fill_varied(key, list, false);
            });
            const std::string name = std::string(c.name) + "-" + key;
            file_write(name + ".EM", file);
            round_trip(key, name + ".EM", name + "-BACK.EM");
            EXPECT_EQ(file_bytes(name + "-BACK.EM"), file) << name;
        }
    }
}

// Imported into the file itself, each entry keeps its own set of tones too; a fresh list starts
// each entry on the first tone of a frequency.
TEST_F(CsvRoundTrip, IntoTheFileItselfEveryToneComesBack) {
    for (const std::string& key : model_keys()) {
        const std::string file =
            exmem_file_of(key, [&](ExMemEntry(&list)[100]) { fill_varied(key, list, true); });
        const RadioCaps& caps = *model_installed(key).entry->caps;
        bool repeated = false;
        for (size_t i = 0; i < caps.tones.size(); ++i)
            repeated = repeated || tone_repeated(caps, i);
        file_write("ALL.EM", file);
        file_write("COPY.EM", file);
        EXPECT_EQ(run({"export", "--force", "ALL.EM", "LIST.csv"}), CSV_EXIT_DONE) << key;
        EXPECT_EQ(run({"import", "LIST.csv", "--model", key, "COPY.EM"}), CSV_EXIT_DONE) << key;
        EXPECT_EQ(file_bytes("COPY.EM"), file) << key;
        const std::string fresh = "FRESH-" + key + ".EM";
        EXPECT_EQ(run({"import", "LIST.csv", "--model", key, fresh}), CSV_EXIT_DONE) << key;
        EXPECT_EQ(file_bytes(fresh) == file, !repeated) << key;
    }
}

std::vector<CsvRecord> exported_rows(const std::string& text) {
    std::vector<CsvRecord> records = csv_table_read(text).records;
    records.erase(records.begin());
    return records;
}

// A SnapShot's memory channels, numbered as the frames number them.
TEST_F(CsvRoundTrip, ASnapShotGivesItsMemoryChannels) {
    for (const std::string& key : model_keys()) {
        const std::string file = snapshot_file_of(key, [](ExMemEntry* table, int count) {
            for (int k = 0; k < count; ++k) {
                csv_row_freq_set(table[k].freq, 3'500'000 + k * 1'000'010, table[k].freq);
                std::memcpy(table[k].comment, "ch", 2);
            }
        });
        const FrameModel& frames = frame_model();
        file_write("RADIO.SNP", file);
        out.str("");
        EXPECT_EQ(run({"export", "RADIO.SNP", "-"}), CSV_EXIT_DONE) << key << err.str();
        const std::vector<CsvRecord> rows = exported_rows(out.str());
        ASSERT_EQ(rows.size(), static_cast<size_t>(frames.memory_count)) << key;
        for (int k = 0; k < frames.memory_count; ++k) {
            const std::vector<std::string>& fields = rows[static_cast<size_t>(k)].fields;
            EXPECT_EQ(fields[0], std::to_string(frames.first_channel + k)) << key;
            EXPECT_EQ(fields[2], csv_decimal_text(3'500'000 + k * 1'000'010, 6)) << key;
            EXPECT_EQ(fields[13], "ch") << key;
        }
    }
}

}  // namespace
