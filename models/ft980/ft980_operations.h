// The FT-980's accessors and operations, in the radio's own terms; the shared application
// reaches them through the driver (ft980_driver.h).
#pragma once

#include <cstdint>

#include "cat/radio_driver.h"

extern const SlotCode SLOT_CLARIFIER;
extern const SlotCode SLOT_MEMORY_0;  // memory channel k is SLOT_MEMORY_0 + k
extern const SlotCode SLOT_MEM;
extern const SlotCode SLOT_VFO;
extern const SlotCode SLOT_SPLIT_RXV;
extern const SlotCode SLOT_SPLIT_RXM;
extern const SlotCode SLOT_DISPLAY;

// Installs the FT-980's protocol into the CAT engine; called once before any command.
void radio_driver_init();

// Accessors: read the radio image only, never talk to the radio.
int radio_get_mode(SlotCode slot);
void radio_copy_freq(SlotCode slot, uint8_t* out4);
int radio_get_freq_text(char* out, SlotCode slot);
int radio_get_channel_text(char* out);
int radio_current_band();
SlotCode radio_vfo_or_mem();
SlotCode radio_current_memory();
int radio_split_on();
SlotCode radio_split_mode();
int radio_clarifier_active();
int radio_clarifier_on();
int radio_mem_tune();
int radio_cat_on();
int radio_fsk_shift();

// Operations: 0 done, -1 rejected (or, during start-up only, a link failure).
int radio_cat_switch(int op);
int radio_read_status();
int radio_set_freq_bcd(const uint8_t* bcd4);
int radio_set_mode(int mode);
int radio_select(SlotCode slot);
int radio_select_memory(SlotCode slot);
int radio_set_clarifier(int op);
int radio_set_fsk_shift(int index);
int radio_store_memory(const uint8_t* bcd4, int mode);
int radio_freq_settable();
int radio_set_freq_text(const char* text);
int radio_set_mode_current(int mode);
int radio_set_freq_mode(const char* text, int mode);
int radio_step_tune(int down, const char* steptext);

// Called by the shared code around work on the radio.
int radio_hook_before_write();
int radio_hook_after_write();
