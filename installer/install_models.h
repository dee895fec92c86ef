// The radio models and serial ports the installer offers, in the order of its choices.
#pragma once

constexpr int INSTALL_MODEL_COUNT = 5;
constexpr int INSTALL_PORT_COUNT = 4;

// Ended by nullptr, as a choice's items are.
inline constexpr const char* MODEL_NAMES[INSTALL_MODEL_COUNT + 1] = {
    "FT-747GX", "FT-757GX", "FT-757GX/II", "FT-767GX", "FT-980", nullptr};
// The program of model k is TORVA + its suffix.
inline constexpr const char* MODEL_SUFFIXES[INSTALL_MODEL_COUNT] = {"747", "757", "MK2", "767",
                                                                    "980"};
inline constexpr const char* PORT_NAMES[INSTALL_PORT_COUNT + 1] = {"COM1", "COM2", "COM3", "COM4",
                                                                   nullptr};
