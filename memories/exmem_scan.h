// Scanning: the radio tuned through the non-empty extended memories, by key or by itself.
#pragma once

// Automatic scanning waits this long for a key before it takes the next step.
constexpr int SCAN_STEP_PAUSE_MS = 400;

extern int scan_mode;  // 0 ManualScan, 1 AutoScan

// Sends the current entry's frequency and mode to the radio.
int exmem_tune();
// The next key of the scan in last_key: mode 0 a new key press; mode 1 a key if one comes,
// otherwise the last direction key again after the pause.
void scan_key_poll(int mode);
// "ManualScan ExMems" (0) and "AutoScan ExMems" (1).
void exmem_scan(int mode);
