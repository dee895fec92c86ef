// Session log records as the radio programs write them: each model's QuickLog installed and the
// records made by the QuickLog's own writer.
#pragma once

#include <string>
#include <vector>

#include "quicklog/log_entry.h"
#include "shell/radio_model.h"

struct ModelUnderTest {
    const char* name;
    const RadioModel& model;
};
extern const std::vector<ModelUnderTest> MODELS;         // all five
const RadioModel& model_named(const std::string& name);  // "FT980" .. "FT767"

// What is typed into the QuickLog frame; each text is blank-padded to its field.
struct EntryTexts {
    const char* date = "03/07/89";
    const char* frequency = "14.250.00";  // in the model's layout
    const char* power = "100W";
    const char* time_on = "09:05";
    const char* time_off = "09:12";
    const char* station = "K1ABC";
    const char* rst_sent = "5-7-9";
    const char* rst_received = "5-8-9";
    int qsl_state = 1;  // "Sent"
    const char* qsl_text = "QSL via the bureau";
    const char* remark = "Antenna: dipole";
};

// The model's mode names, by mode index.
std::vector<std::string> model_mode_names(const RadioModel& model);
// The record "Write Log Entry" of the model appends for the texts and the mode.
std::string model_record(const RadioModel& model, const EntryTexts& texts, int mode);
