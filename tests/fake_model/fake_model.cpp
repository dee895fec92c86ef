/*
 * Supplies the shared application with a complete radio model whose radio is a record in memory.
 * Two states face each other: fake_radio is the radio's side, memory_table and status_frame_state
 * are the image that the frames show. A refresh reads the record through the driver into the
 * image, and a push compares the two and writes the rows that differ back to the record. Tables of
 * packets, file formats and menu texts tie that image to the shared code, and FAKE_MODEL at the
 * end gathers them. The record's texts are empty until fake_radio_reset fills them, so it has to
 * run before the first refresh.
 */
#include "tests/fake_model/fake_model.h"

#include <cstring>

#include "memories/exmem_frame.h"
#include "memories/exmem_list_ops.h"
#include "memories/snapshot_header.h"
#include "radio/front_panel.h"
#include "radio/memory_frame.h"
#include "radio/push.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"

FakeRadio fake_radio;

namespace {

// Ten characters wide like the frequency text, with # where the text has its dots: 014.250.00 has
// them at index 3 and 7.
constexpr const char* FREQ_MASK = "...#...#..";
// Channel slots run from 1 to 8, so 20 and 21 stay clear of the range test in freq_text.
constexpr SlotCode SLOT_VFO = 0, SLOT_MEMORY_0 = 1, SLOT_MEM = 20, SLOT_DISPLAY = 21;

// Copies the terminator too, and checks no size: the field must have room for text.size() + 1
// characters.
void text_set(char* field, const std::string& text) {
    std::memcpy(field, text.c_str(), text.size() + 1);
}

// A blank comment is 50 spaces and a terminator, not an empty string, so its length stays at
// FAKE_COMMENT_LENGTH.
void comment_blank(ExMemEntry& row) {
    std::memset(row.comment, ' ', FAKE_COMMENT_LENGTH);
    row.comment[FAKE_COMMENT_LENGTH] = '\0';
}

class FakeDriver final : public RadioDriver {
public:
    FakeDriver() : RadioDriver({SLOT_MEMORY_0, SLOT_MEM, SLOT_VFO, SLOT_DISPLAY}) {}

    void link_init() override {}

    // Slots 1 to 8 read rows 0 to 7, so slot 4 gives channels[3]. SLOT_MEM follows the channel
    // last selected, and whatever remains, SLOT_DISPLAY included, reads as the VFO.
    FreqText freq_text(SlotCode slot) override {
        FreqText freq{};
        const std::string& text = slot >= SLOT_MEMORY_0 && slot < SLOT_MEMORY_0 + FAKE_CHANNELS
                                      ? fake_radio.channels[slot - SLOT_MEMORY_0]
                                  : slot == SLOT_MEM ? fake_radio.channels[fake_radio.channel]
                                                     : fake_radio.vfo;
        text_set(freq.text, text);
        return freq;
    }
    int mode(SlotCode) override { return 0; }
    // Row 0 gives '1' and row 7 gives '8'; one character is enough because there are fewer than
    // ten channels.
    char channel_char() override { return static_cast<char>('1' + fake_radio.channel); }
    SlotCode vfo_or_mem() override { return SLOT_VFO; }
    SlotCode current_memory() override { return SLOT_MEMORY_0 + fake_radio.channel; }

    int select(SlotCode) override { return RADIO_DONE; }
    // The inverse of current_memory. It expects a channel slot from 1 to 8, because freq_text uses
    // the row stored here as an index without a check.
    int select_memory(SlotCode slot) override {
        fake_radio.channel = slot - SLOT_MEMORY_0;
        return RADIO_DONE;
    }
    // Reports done even when keeps_writes is false, so a caller learns of a dropped set only by
    // reading the frequency back. The count goes up either way, while the writes list is left to
    // the push steps.
    int set_freq_text(const char* text) override {
        ++fake_radio.freq_sets;
        if (fake_radio.keeps_writes) fake_radio.vfo = text;
        return RADIO_DONE;
    }
    void hook_before_write() override { ++fake_radio.hooks_before; }
    void hook_after_write() override { ++fake_radio.hooks_after; }
    // The mode is ignored, as this model has none, and the call counts as one frequency set.
    int set_freq_mode(const char* text, int) override { return set_freq_text(text); }
    int step_tune(int, const char*) override { return RADIO_DONE; }
};

FakeDriver driver;

// Push: channel k is written as "CH <k + 1> <frequency>", the VFO as "VFO <frequency>".
int write_as(std::string& record, const std::string& name, const char* freq) {
    // Logged before the keep test, so a write that the radio drops still appears in the list.
    fake_radio.writes.push_back(name + " " + freq);
    if (fake_radio.keeps_writes) record = freq;
    return RADIO_DONE;
}
// Called with the table row k from 0, while the name counts from 1: row 3 is reported as CH 4. The
// second function compares the text in the record with the image, so a row already equal needs no
// write.
const PushStep MEMORY_STEP{
    [](int k) { return "CH " + std::to_string(k + 1); },
    [](int k) { return fake_radio.channels[k] != memory_table[k].freq; },
    [](int k) {
        return write_as(fake_radio.channels[k], "CH " + std::to_string(k + 1),
                        memory_table[k].freq);
    },
    nullptr,
};
// The row index is ignored because there is one VFO, matching vfo_rows = 1 in PUSH.
const PushStep VFO_STEP{
    [](int) -> std::string { return "VFO"; },
    [](int) { return fake_radio.vfo != status_frame_state.band_rows[0].freq; },
    [](int) { return write_as(fake_radio.vfo, "VFO", status_frame_state.band_rows[0].freq); },
    nullptr,
};
const PushModel PUSH{.memory = &MEMORY_STEP, .vfo = &VFO_STEP, .vfo_rows = 1, .settings = {}};

// Frames: a VFO row on the status frame, eight channel rows, no mode fields.
constexpr int CHANNEL_ROW_FIRST = 10, FREQ_COLUMN = 9, COMMENT_COLUMN = 21;
StatusFrameState& s = status_frame_state;
Packet vfo_label = packet_label(2, 3, "VFO");
Packet vfo_freq = packet_field(P_FP, FREQ_COLUMN, 3, s.band_rows[0].freq, FREQ_MASK);
Packet vfo_comment = packet_field(P_USP, COMMENT_COLUMN, 3, s.band_rows[0].comment, nullptr);
Packet* const STATUS_SHOW[] = {&vfo_label, nullptr};
Packet* const STATUS_EDIT[] = {&vfo_freq, &vfo_comment, nullptr};
const Panel STATUS_PANEL{.edit = STATUS_EDIT, .show = STATUS_SHOW, .hook = front_panel_hook};
Packet status_panel = packet_panel(1, 1, &STATUS_PANEL);
// No step fields: the list holds just its terminator.
Packet* const STEP_FIELDS[] = {nullptr};
const int SEPARATORS[] = {0};

const char* const CHANNEL_LABELS[FAKE_CHANNELS] = {"CH 1", "CH 2", "CH 3", "CH 4",
                                                   "CH 5", "CH 6", "CH 7", "CH 8"};
// Builds the packets for the eight rows and the null-terminated lists that point to them. Channel
// n takes fields 2n for the frequency and 2n + 1 for the comment: n = 3 is screen row 13 with
// fields 6 and 7. The lists point into the object itself, so a copy would still refer to the
// original's packets.
struct MemoryRows {
    Packet labels[FAKE_CHANNELS];
    Packet fields[FAKE_CHANNELS * 2];
    Packet* show[FAKE_CHANNELS + 1];
    Packet* edit[FAKE_CHANNELS * 2 + 1];
    MemoryRows() {
        for (int n = 0; n < FAKE_CHANNELS; ++n) {
            const auto y = static_cast<uint8_t>(CHANNEL_ROW_FIRST + n);
            labels[n] = packet_label(2, y, CHANNEL_LABELS[n]);
            fields[2 * n] = packet_field(P_FP, FREQ_COLUMN, y, memory_table[n].freq, FREQ_MASK);
            fields[2 * n + 1] =
                packet_field(P_USP, COMMENT_COLUMN, y, memory_table[n].comment, nullptr);
            show[n] = &labels[n];
            edit[2 * n] = &fields[2 * n];
            edit[2 * n + 1] = &fields[2 * n + 1];
        }
        // The extra element of each list is for this terminator.
        show[FAKE_CHANNELS] = nullptr;
        edit[FAKE_CHANNELS * 2] = nullptr;
    }
};
MemoryRows memory_rows;
const Panel MEMORY_PANEL{
    .edit = memory_rows.edit, .show = memory_rows.show, .hook = memory_panel_hook};
Packet memory_panel = packet_panel(1, 1, &MEMORY_PANEL);

const char* const NO_MODES[] = {"   ", nullptr};
const MenuItems NO_MODE_MENU{NO_MODES};

// Gives the channels 001.800.00 to 008.800.00, which differ from the record's start values, so a
// test can tell defaults from loaded frequencies. Table rows past the eighth are not touched.
void defaults_load() {
    text_set(s.band_rows[0].freq, "014.250.00");
    comment_blank(s.band_rows[0]);
    std::strcpy(s.tune_step, "000.010.00");
    for (int k = 0; k < FAKE_CHANNELS; ++k) {
        text_set(memory_table[k].freq, "00" + std::to_string(k + 1) + ".800.00");
        comment_blank(memory_table[k]);
    }
}

// Takes just the frequency from the driver for the VFO row; the record holds no comments, so the
// row's comment stays as it is.
void status_refresh() {
    freq_text_copy(s.band_rows[0].freq, driver.freq_text(SLOT_VFO));
    status_memory_row_load();
}

const FrameModel FRAMES = {
    .mode_menu = &NO_MODE_MENU,
    .memory_count = FAKE_CHANNELS,
    .first_channel = 1,
    .comment_length = FAKE_COMMENT_LENGTH,
    .loads_offline = true,
    .memory_frame_yields = true,
    .status_separator_columns = SEPARATORS,
    .status_panel = &status_panel,
    .status_step_fields = STEP_FIELDS,
    .memory_panel = &memory_panel,
    .defaults_load = defaults_load,
    .status_refresh = status_refresh,
    .push = &PUSH,
};

// Files: a row is the frequency and the comment.
constexpr char TAG[] = "FAKE/v1.00";
// The VFO row comes first, then the channels in order. The rows are listed by hand, so a change of
// FAKE_CHANNELS has to be made here as well.
ExMemEntry* const SNAPSHOT_ROWS[] = {&s.band_rows[0],  &memory_table[0], &memory_table[1],
                                     &memory_table[2], &memory_table[3], &memory_table[4],
                                     &memory_table[5], &memory_table[6], &memory_table[7]};
const FileModel FILES = {
    .program_tag = TAG,
    .row_write =
        [](std::string& file, const ExMemEntry& entry) {
            file_print(file, "%10s,'%50s'\r\n", entry.freq, entry.comment);
        },
    .row_read =
        [](FileScan& file, ExMemEntry& entry) {
            // Scanned into a local first, so a line without a readable frequency leaves the row's
            // old one in place. The row counts as read only when both values were stored.
            char freq[FREQ_TEXT_SIZE] = "";
            const int stored =
                file.scan("%10s,%50q\r\n", {scan_word(freq), scan_quoted(entry.comment)});
            if (stored >= 1) text_set(entry.freq, freq);
            return stored == 2;
        },
    .snapshot_rows = [] { return std::span<ExMemEntry* const>(SNAPSHOT_ROWS); },
    .status_write = [](std::string& file) { file_print(file, "%10s", s.tune_step); },
    .status_read = [](FileScan& file) { return file.scan("%10s", {scan_word(s.tune_step)}) == 1; },
    .snapshot_header_accepted =
        [](const char* kind, const char* tag) {
            return std::strcmp(kind, SNAPSHOT_KIND) == 0 && std::strcmp(tag, TAG) == 0;
        },
};

// Extended memories.
ExMemEntry exmem_entry(const char* freq, const char* comment) {
    // The comment is laid over the blanks without its terminator, so it keeps its full length:
    // "greeting" is followed by 42 spaces. It may be at most 50 characters long.
    ExMemEntry entry{};
    text_set(entry.freq, freq);
    comment_blank(entry);
    std::memcpy(entry.comment, comment, std::strlen(comment));
    return entry;
}
const ExMemEntry GREETING = exmem_entry("007.100.00", "greeting");
const ExMemEntry EMPTY = exmem_entry("001.000.00", "~");
Packet exmem_label = packet_label(2, 21, "EM");
Packet exmem_index = packet_field(P_NP, 5, 21, exmem_view.index_digits, "..");
Packet exmem_freq = packet_field(P_FP, FREQ_COLUMN, 21, exmem_view.entry.freq, FREQ_MASK);
Packet exmem_comment = packet_field(P_USP, COMMENT_COLUMN, 21, exmem_view.entry.comment, nullptr);
Packet* const EXMEM_SHOW[] = {&exmem_label, nullptr};
Packet* const EXMEM_EDIT[] = {&exmem_index, &exmem_freq, &exmem_comment, nullptr};
const Panel EXMEM_PANEL{.edit = EXMEM_EDIT, .show = EXMEM_SHOW, .hook = exmem_edit_hook};
Packet exmem_panel = packet_panel(1, 1, &EXMEM_PANEL);
const ExMemModel EXMEMS = {.greeting = &GREETING, .empty_entry = &EMPTY, .panel = &exmem_panel};

const char* const LOG_MODES[] = {"---", nullptr};
const MenuItems LOG_MODE_MENU{LOG_MODES};
const QuickLogModel QUICKLOG = {
    .mode_menu = &LOG_MODE_MENU,
    .frequency = "014.250.00",
    .station = "Fake",
    .qsl_text = "QSL via the bureau",
    .remark = "Logged with a fake radio",
};

const UpdateItem UPDATE_ITEMS[] = {{"Image -> Radio Update", image_to_radio_update},
                                   {"Radio -> Image Update", radio_to_image_update}};
const char* const NOTICE[] = {"Set the radio to channel 1,", "then press a key.", nullptr};
const ShellModel SHELL = {
    .program_name = "FAKE",
    .splash = {"FAKE", "For no radio at all", "Version 1", "Tests"},
    .repeater_item = "Repeater",
    .exmem_file_items = {"Load ExMems", "Save ExMems"},
    .update_items = UPDATE_ITEMS,
    .startup_notice = NOTICE,
};

// No mode over the link; the log's one mode name; up to 100 MHz.
constexpr ModeCaps FAKE_MODES[] = {{"---", "", 0, "", "", ""}};
// In hertz: the text 021.074.00 stands for 21074000, so its last digit counts tens of hertz, the
// same 10 as in FAKE_STEPS.
constexpr FreqSpan FAKE_RANGE[] = {{0, 100'000'000}};
constexpr int FAKE_STEPS[] = {10};
constexpr RadioCaps FAKE_CAPS = {FAKE_MODES, false, FAKE_RANGE, FAKE_RANGE, FAKE_STEPS};

}  // namespace


void fake_radio_reset() {
    // A fresh object also puts the radio back on row 0, clears the counters and turns keeps_writes
    // on again.
    fake_radio = FakeRadio{};
    for (int k = 0; k < FAKE_CHANNELS; ++k)
        fake_radio.channels[k] = "01" + std::to_string(k) + ".125.50";
    // With the channels at 010.125.50 to 017.125.50, each text in the start record is different,
    // so a mixed-up slot shows.
    fake_radio.vfo = "021.074.00";
}

// Stands last because globals in one source file are initialized in order of definition and this
// one is built from those above. The extern declaration in the header gives the const object
// external linkage.
const RadioModel FAKE_MODEL = {
    .shell = SHELL,
    .frames = FRAMES,
    .files = FILES,
    .exmems = EXMEMS,
    .quicklog = QUICKLOG,
    .driver = driver,
    .caps = FAKE_CAPS,
};
