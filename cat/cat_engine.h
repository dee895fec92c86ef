// The CAT command engine: one 5-byte command block to the radio and the radio's answer placed
// into the model's image, in the way the model's protocol settings say: with or without an echo,
// a status request, a pause before each block.
#pragma once

#include <cstdint>
#include <span>

constexpr int CAT_BLOCK_SIZE = 5;
constexpr int CAT_FLUSH_LIMIT = 1000;
constexpr int CAT_TRIES = 3;  // the usual number of exchanges before a failure is reported

// How a radio carries commands over the link, and what differs per model around its answers.
struct CatProtocol {
    bool flush;           // stale bytes are dropped before each block
    int block_delay_ms;   // pause before each block
    bool echo;            // each block comes back byte for byte, and is checked
    bool status_request;  // after the echo, a block with this opcode asks for the answer
    uint8_t status_request_opcode;
    bool reversed_reply;  // answers arrive last byte first
    int tries;            // exchanges before the failure is reported (1: nothing is sent again)
    bool report_failure;  // a failure is reported (a send-only radio cannot tell one)
    bool offline_done;    // offline, every command counts as done; else it fails at once
    // The command whose answer is the whole status, to learn whether a toggle whose answer was
    // lost was carried out; none where the radio gives no status.
    bool status_read;
    uint8_t status_read_opcode;
    // The model's own room for an answer, as long as its longest one; an answer is put there
    // in image order. A command whose answer would not fit fails.
    std::span<uint8_t> reply_buffer;
    int (*reply_length)();  // bytes expected for cat_block's command
    void (*place_reply)(const uint8_t* reply,
                        int len);    // the answer, in image order, into the image
    void (*fixup_display)(int len);  // touch-up after every answer
};
// Installed by the model's driver before any command; until then (and after nullptr) every
// command fails at once without traffic or report.
void cat_set_protocol(const CatProtocol* protocol);

// 1 = commands go to the radio; 0 = offline (see CatProtocol::offline_done).
extern int cat_link_active;

// The command block: opcode, then four parameter bytes. Each command sets the whole block:
// nothing carries over from the command before.
extern uint8_t cat_block[CAT_BLOCK_SIZE];
inline uint8_t& cat_opcode = cat_block[0];
inline uint8_t* const cat_params = cat_block + 1;

// The length of the answer to the last command.
extern int reply_len;

// The block of a command with one parameter byte, the other three zero.
void cat_block_set(uint8_t opcode, uint8_t param);
// 0 done, -1 failed (reported once the tries are spent).
int cat_command(uint8_t opcode, uint8_t param);
int cat_transact();
int cat_exchange();
// A command that toggles a state of the radio that state() reads from the image. When its
// answer is lost the radio may still have carried it out: before it is sent again, the whole
// status (where the radio gives one) tells whether the state changed. The status reads count
// among the tries.
int cat_toggle(uint8_t opcode, uint8_t param, int (*state)());
int cat_send_block(const uint8_t* block);
// A block (as cat_block, opcode first) the program sends unanswered, after the protocol's pause,
// should it end now: what puts the radio back as the program leaves it between jobs. nullptr for
// none.
void cat_last_word_set(const uint8_t* block);

// While one lives, every exchange first asks stop(): true ends that exchange as a failure before
// anything goes out, and so every later one of the command.
class CatInterrupt {
public:
    explicit CatInterrupt(bool (*stop)());
    ~CatInterrupt();
    CatInterrupt(const CatInterrupt&) = delete;
    CatInterrupt& operator=(const CatInterrupt&) = delete;

    bool fired() const;
};
int cat_read_echo();
int cat_send_status_request();
int cat_read_reply();
