// FT-980 reply maps: which part of the image each command's answer refreshes.
#include <algorithm>
#include <cstring>
#include <span>

#include "models/ft980/ft980_commands.h"
#include "models/ft980/ft980_image.h"
#include "models/ft980/ft980_reply_map.h"

namespace {

// Offsets and lengths in the maps are single bytes, so the image size has to stay within 255.
constexpr uint8_t FULL = RADIO_IMAGE_SIZE;

// Entries that share a key describe one answer cut into pieces, in the order the bytes are taken
// from it. For 0x07 the first 5 bytes go to offset 0 and the sixth goes to offset 24, so its two
// rows must keep their order.
constexpr ReplyMapEntry REPLY_MAP_BY_OPCODE[] = {
    {0x00, 0, FULL}, {0x01, 0, FULL}, {0x02, 0, 5},  {0x03, 0, 5}, {0x04, 22, 1}, {0x05, 25, 1},
    {0x06, 23, 1},   {0x07, 0, 5},    {0x07, 24, 1}, {0x08, 0, 5}, {0x09, 28, 1},
};

// Used for OPCODE_SELECT, where the parameter decides what comes back. Parameters 25, 26, 42 and
// 46 have no row, so their length comes out as 0 and no byte is placed.
constexpr ReplyMapEntry REPLY_MAP_BY_PARAM[] = {
    {0, 0, 22},    {1, 0, 22},    {2, 0, 22},  {3, 0, 22},  {4, 0, 22},  {5, 0, 22},  {6, 0, 22},
    {7, 0, 22},    {8, 0, 22},    {9, 0, 22},  {10, 0, 22}, {11, 0, 22}, {12, 0, 22}, {13, 0, 22},
    {14, 0, 22},   {15, 0, 22},   {16, 0, 22}, {17, 0, 22}, {18, 0, 22}, {19, 0, 22}, {20, 0, 22},
    {21, 0, 22},   {22, 0, 22},   {23, 0, 22}, {24, 0, 5},  {27, 0, 22}, {28, 0, 22}, {29, 0, 22},
    {30, 0, 22},   {31, 0, 22},   {32, 0, 5},  {33, 0, 22}, {34, 0, 22}, {35, 0, 22}, {36, 0, 22},
    {37, 0, 22},   {38, 0, 22},   {39, 0, 22}, {40, 0, 22}, {41, 0, 22}, {43, 0, 5},  {44, 0, 5},
    {45, 0, FULL}, {47, 0, FULL},
};

// The bytes of a key's answer: the lengths of its entries added up.
constexpr int map_length(std::span<const ReplyMapEntry> map, uint8_t key) {
    int length = 0;
    for (const ReplyMapEntry& entry : map)
        if (entry.key == key) length += entry.length;
    return length;
}

// Measures the whole answer of each key, not single entries, because an answer split over several
// rows needs room for their sum.
constexpr int map_longest(std::span<const ReplyMapEntry> map) {
    int longest = 0;
    for (const ReplyMapEntry& entry : map) longest = std::max(longest, map_length(map, entry.key));
    return longest;
}

// Sized at compile time from both maps, so a longer entry added to either one enlarges the buffer
// by itself.
uint8_t reply_buffer[std::max(map_longest(REPLY_MAP_BY_OPCODE), map_longest(REPLY_MAP_BY_PARAM))];

// The map and key that describe the answer to the command now in cat_block.
std::span<const ReplyMapEntry> current_map(uint8_t& key) {
    // Reads the command globals, so reply_length and image_place_reply give matching results only
    // while the same command is still in place.
    if (cat_opcode == OPCODE_SELECT) {
        key = cat_params[0];
        return REPLY_MAP_BY_PARAM;
    }
    key = cat_opcode;
    return REPLY_MAP_BY_OPCODE;
}

// The offset functions return -1 for a slot that has no record at the moment; the copy is then
// skipped.
void copy_record(int to, int from, int length) {
    if (to >= 0 && from >= 0)
        std::memmove(radio_image.bytes + to, radio_image.bytes + from, length);
}

}  // namespace

int reply_length() {
    uint8_t key;
    const std::span<const ReplyMapEntry> map = current_map(key);
    return map_length(map, key);
}

void image_place_reply(const uint8_t* reply, int len) {
    uint8_t key;
    int j = 0;
    // current_map runs once, before the first pass, so key is already set when the entries are
    // compared with it.
    for (const ReplyMapEntry& entry : current_map(key)) {
        if (entry.key != key) continue;
        if (j >= len) break;
        // A short answer fills only as much as it holds: with len 5, opcode 0x07 refreshes offsets
        // 0 to 4 and leaves offset 24 alone.
        const int count = std::min<int>(entry.length, len - j);
        std::memcpy(radio_image.bytes + entry.offset, reply + j, count);
        j += count;
    }
}

void cat_fixup_display(int len) {
    copy_record(image_freq_offset(SLOT_DISPLAY), IMAGE_DISPLAY_FREQ, 4);
    // Both offsets are found before the mode and band bytes move, since in VFO mode the lookup
    // itself reads IMAGE_DISPLAY_BAND.
    const int mode = image_mode_offset(SLOT_DISPLAY);
    const int band = image_band_offset(SLOT_DISPLAY);
    // The 5-byte answers in the maps refresh only offsets 0 to 4, so the display's mode and band
    // are taken from the selected record. After an answer of another length the copy runs the
    // other way, from the display bytes into the record.
    if (len == 5) {
        copy_record(IMAGE_DISPLAY_MODE, mode, 1);
        copy_record(IMAGE_DISPLAY_BAND, band, 1);
    } else {
        copy_record(mode, IMAGE_DISPLAY_MODE, 1);
        copy_record(band, IMAGE_DISPLAY_BAND, 1);
    }
}

const CatProtocol FT980_PROTOCOL = {
    .flush = true,
    .block_delay_ms = 0,
    .echo = true,
    .status_request = true,
    .status_request_opcode = OPCODE_STATUS_REQUEST,
    .reversed_reply = true,
    .tries = CAT_TRIES,
    .report_failure = true,
    .offline_done = true,
    .status_read = true,
    .status_read_opcode = OPCODE_READ_STATUS,
    .reply_buffer = reply_buffer,
    .reply_length = reply_length,
    .place_reply = image_place_reply,
    .fixup_display = cat_fixup_display,
};
