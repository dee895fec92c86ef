// The radio programs the installer offers, which its main hands it, and the serial ports.
#pragma once

// Each radio program: its model's name in the choice and the program's file, in the order of
// the choice, with the one chosen at first.
struct InstallModels {
    const char* const* names;     // ended by nullptr, as a choice's items are
    const char* const* programs;  // as many as names
    int first;
};

const InstallModels& install_models();
// Before the form is first shown.
void install_models_set(const InstallModels& models);

constexpr int INSTALL_PORT_COUNT = 4;
inline constexpr const char* PORT_NAMES[INSTALL_PORT_COUNT + 1] = {"COM1", "COM2", "COM3", "COM4",
                                                                   nullptr};
