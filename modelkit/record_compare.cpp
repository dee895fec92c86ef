/*
 * Fetches a slot's values from the installed driver and compares them with the frame's, frequency
 * text first, so that mode and tone are asked for only while everything before them agrees.
 */
#include "modelkit/record_compare.h"

#include <cstring>

bool slot_freq_differs(SlotCode slot, const char* freq) {
    return std::strncmp(radio_driver().freq_text(slot).text, freq, FREQ_TEXT_SIZE) != 0;
}

bool slot_record_differs(SlotCode slot, const ExMemEntry& row) {
    RadioDriver& radio = radio_driver();
    return slot_freq_differs(slot, row.freq) || radio.mode(slot) != row.mode ||
           radio.tone(slot) != row.tone;
}
