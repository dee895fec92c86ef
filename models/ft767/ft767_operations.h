// The FT-767GX's accessors and operations, in the radio's own terms; the shared application
// reaches them through the driver (ft767_driver.h).
#pragma once

#include <cstdint>
#include <iterator>

#include "cat/radio_driver.h"
#include "models/ft767/ft767_caps.h"

constexpr SlotCode FT767_SLOT_VFO_A = 0;
constexpr SlotCode FT767_SLOT_VFO_B = 1;
constexpr SlotCode FT767_SLOT_MEM = 2;  // the current memory channel
constexpr SlotCode FT767_SLOT_VFO = 3;  // the clarifier while on, else the VFO in use
constexpr SlotCode FT767_SLOT_CLARIFIER = 4;
constexpr SlotCode FT767_SLOT_DISPLAY = 5;   // the memory in MEM mode, else FT767_SLOT_VFO
constexpr SlotCode FT767_SLOT_MEMORY_0 = 7;  // memory channel k is FT767_SLOT_MEMORY_0 + k

constexpr int FT767_MEMORY_CHANNELS = 10;
constexpr int FT767_MODE_COUNT = 6;
constexpr int FT767_TONE_COUNT = static_cast<int>(std::size(FT767_TONES));

// Band modules as bits: 4 the 6 m module, 2 the 2 m module, 1 the 70 cm module.
extern int ft767_installed_modules;

// Installs the FT-767GX's protocol into the CAT engine; called once before any command.
void ft767_driver_init();

// The 8 BCD digits as DDD.DDD.DD; out holds 11 bytes.
char* ft767_bcd_to_freq10(const uint8_t* bcd4, char* out);

// Accessors: the image only.
int ft767_image_freq_offset(SlotCode slot);  // -1 for a code without a record
int ft767_get_freq_text(char* out, SlotCode slot);
int ft767_get_mode(SlotCode slot);
int ft767_get_tone(SlotCode slot);
int ft767_cat_on();
int ft767_clarifier_on();
int ft767_split_on();
int ft767_gen_coverage();
int ft767_current_vfo();
SlotCode ft767_vfo_or_mem();
SlotCode ft767_current_memory();

// Operations: 0 done, -1 failed.
int ft767_cat_switch(int op);
int ft767_read_status();
int ft767_hook_before_write();
int ft767_hook_after_write();
int ft767_set_freq_bcd(const uint8_t* bcd4);
int ft767_set_mode(int mode);
int ft767_set_tone(const char* digits, bool c_flag);
int ft767_select(SlotCode slot);
int ft767_select_memory(SlotCode slot);
int ft767_set_split(int op);
int ft767_set_clarifier(int op);
int ft767_set_coverage(int gen);
int ft767_function(uint8_t param);  // the 0x0A command with this first parameter
int ft767_set_freq_text(const char* text);
// HF, or the band of an installed module.
int ft767_set_freq_mode_tone(const char* text, int mode, int tone);
int ft767_step_tune(int down, const char* steptext);
void ft767_probe_modules();
