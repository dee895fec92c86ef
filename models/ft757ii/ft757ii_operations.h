// The FT-757GX/II's accessors and operations, in the radio's own terms; the shared application
// reaches them through the driver (ft757ii_driver.h).
#pragma once

#include <cstdint>

#include "cat/radio_driver.h"

constexpr SlotCode FT757_SLOT_VFO_A = 0;  // the clarifier record while on and VFO-A is in use
constexpr SlotCode FT757_SLOT_VFO_B = 1;  // likewise for VFO-B
constexpr SlotCode FT757II_SLOT_CLARIFIER = 2;
constexpr SlotCode FT757II_SLOT_SPARE = 3;     // a record the radio sends that nothing uses
constexpr SlotCode FT757II_SLOT_MEMORY_0 = 4;  // memory channel k is FT757II_SLOT_MEMORY_0 + k
constexpr SlotCode FT757II_SLOT_VFO = 14;        // the VFO in use
constexpr SlotCode FT757II_SLOT_MEM = 15;        // the current memory channel
constexpr SlotCode FT757II_SLOT_OPERATING = 16;  // the VFO or the memory, by the mode

// Installs the FT-757GX/II's protocol into the CAT engine; called once before any command.
void ft757ii_driver_init();

// Accessors: read the image only, never talk to the radio.
int ft757ii_get_mode(SlotCode slot);
void ft757ii_copy_freq(SlotCode slot, uint8_t* out4);
int ft757ii_get_freq_text(char* out, SlotCode slot);
int ft757ii_current_vfo();  // 0 VFO-A, 1 VFO-B
SlotCode ft757ii_vfo_or_mem();
SlotCode ft757ii_current_memory();
int ft757ii_split_on();
int ft757ii_clarifier_on();
int ft757ii_coverage();  // 0 Ham, 1 Gen
// Into the image only, no traffic: 0, or -1 for a slot without a record.
int ft757ii_image_put_freq(const uint8_t* bcd4, SlotCode slot);

// Operations: 0 done, -1 failed, unless said otherwise.
int ft757ii_set_freq_bcd(const uint8_t* bcd4);
int ft757ii_select(SlotCode slot);  // FT757II_SLOT_VFO when already in VFO mode
int ft757ii_select_memory(SlotCode slot);
int ft757ii_set_split(int op);      // the new state 0 or 1; 0 with nothing sent in memory mode
int ft757ii_set_clarifier(int op);  // 0 off, 1 on, FT757II_SLOT_MEM when not in VFO mode
int ft757ii_set_coverage(int value);
int ft757ii_swap_vfo_memory();
int ft757ii_set_freq_text(const char* text);
int ft757ii_set_mode_current(int mode);
int ft757ii_set_freq_mode(const char* text, int mode);
int ft757ii_memory_up();
int ft757ii_memory_down();
int ft757ii_step_tune(int down, const char* steptext);
