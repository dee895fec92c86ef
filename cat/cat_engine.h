// The CAT command engine: one 5-byte command block to the radio, its echo checked, a status
// request, and the radio's answer placed into the model's image.
#pragma once

#include <cstdint>

constexpr uint8_t CAT_STATUS_REQUEST = 0x0B;
constexpr int CAT_BLOCK_SIZE = 5;
constexpr int CAT_TRIES = 3;
constexpr int CAT_FLUSH_LIMIT = 1000;
constexpr int CAT_REPLY_CAPACITY = 344;  // longest status answer of any supported radio

// 1 = commands go to the radio; 0 = offline, every exchange succeeds at once without traffic.
extern int cat_link_active;

// The command block: opcode, then four parameter bytes. Parameter bytes carry over from one
// command to the next; cat_command overwrites only the first.
extern uint8_t cat_block[CAT_BLOCK_SIZE];
inline uint8_t& cat_opcode = cat_block[0];
inline uint8_t* const cat_params = cat_block + 1;

// The answer to the last command, as received and reversed into image order.
extern uint8_t reply_raw[CAT_REPLY_CAPACITY];
extern uint8_t reply_reversed[CAT_REPLY_CAPACITY];
extern int reply_len;

// What differs per radio model, installed by the model's driver.
struct CatModelHooks {
    int (*reply_length)();                               // bytes expected for cat_block's command
    void (*place_reply)(const uint8_t* reply, int len);  // reversed reply into the image
    void (*fixup_display)(int len);                      // touch-up after every reply
};
void cat_set_model_hooks(const CatModelHooks* hooks);

int cat_command(uint8_t opcode, uint8_t param);
int cat_transact();
int cat_exchange();
int cat_send_block(const uint8_t* block);
int cat_read_echo();
int cat_send_status_request();
int cat_read_reply();
