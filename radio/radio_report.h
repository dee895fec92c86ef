// What the radio frames tell the user when the radio did not keep what was written to it.
#pragma once

// The error box with "Radio did not take: " and the names, joined by ", " (counted instead
// when they do not fit); then back to the menu like every error box.
void radio_report_not_taken(const char* names);
