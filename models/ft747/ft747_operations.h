// The FT-747GX's accessors and operations, in the radio's own terms; the shared application
// reaches them through the driver (ft747_driver.h).
#pragma once

#include <cstdint>

#include "cat/radio_driver.h"

constexpr SlotCode FT747_SLOT_VFO_A = 0;
constexpr SlotCode FT747_SLOT_VFO_B = 1;
constexpr SlotCode FT747_SLOT_MEMORY_0 = 2;  // memory channel k is FT747_SLOT_MEMORY_0 + k
constexpr SlotCode FT747_SLOT_DISPLAY = 22;
constexpr SlotCode FT747_SLOT_VFO = 23;        // the VFO in use
constexpr SlotCode FT747_SLOT_MEM = 24;        // the current memory channel
constexpr SlotCode FT747_SLOT_OPERATING = 25;  // clarifier, else memory or VFO by the mode
constexpr SlotCode FT747_SLOT_CLARIFIER = 26;

// Installs the FT-747GX's protocol into the CAT engine; called once before any command.
void ft747_driver_init();

// Accessors: read the image only, never talk to the radio.
int ft747_get_mode(SlotCode slot);
void ft747_copy_freq(SlotCode slot, uint8_t* out4);
int ft747_get_freq_text(char* out, SlotCode slot);
int ft747_current_vfo();  // 0 VFO-A, 1 VFO-B
SlotCode ft747_vfo_or_mem();
SlotCode ft747_current_memory();
int ft747_split_on();
int ft747_clarifier_on();
int ft747_coverage();  // 0 Ham, 1 Gen
// Into the image only, no traffic: 0, or -1 for a slot without a frequency.
int ft747_image_put_freq(const uint8_t* bcd4, SlotCode slot);

// Operations: 0 done, -1 failed, unless said otherwise.
int ft747_set_freq_bcd(const uint8_t* bcd4);
int ft747_select(SlotCode slot);
int ft747_select_memory(SlotCode slot);
int ft747_set_split(int op);      // the new state 0 or 1, or -1
int ft747_set_clarifier(int op);  // 0 off, 1 on, FT747_SLOT_MEM when not in VFO mode, or -1
// A status showing the clarifier off: the base saved when it went on no longer holds.
void ft747_clarifier_base_forget();
int ft747_store_memory(const uint8_t* bcd4, int mode);
int ft747_set_freq_text(const char* text);
int ft747_set_mode_current(int mode);
int ft747_set_freq_mode(const char* text, int mode);
int ft747_memory_up();
int ft747_memory_down();
int ft747_step_tune(int down, const char* steptext);
