/*
 * Makes the session log texts that the ADIF tests convert, through the QuickLog code of the radio
 * models themselves. A test picks a model by name or goes through MODELS, and model_record fills a
 * LogEntry from the texts and has log_record_text format it. The model's QuickLog is installed
 * anew for each record, so records of different models can follow each other in one log.
 */
#include "tests/adif/model_log.h"

#include <cstring>
#include <stdexcept>

#include "models/ft747/ft747_model.h"
#include "models/ft757/ft757_model.h"
#include "models/ft757ii/ft757ii_model.h"
#include "models/ft767/ft767_model.h"
#include "models/ft980/ft980_model.h"
#include "panel/menu.h"
#include "quicklog/quicklog_model.h"
#include "quicklog/session_log.h"

const std::vector<ModelUnderTest> MODELS = {
    {"FT980", FT980_MODEL}, {"FT747", FT747_MODEL}, {"FT757II", FT757II_MODEL},
    {"FT757", FT757_MODEL}, {"FT767", FT767_MODEL},
};

const RadioModel& model_named(const std::string& name) {
    for (const ModelUnderTest& m : MODELS)
        if (name == m.name) return m.model;
    throw std::invalid_argument(name);
}

std::vector<std::string> model_mode_names(const RadioModel& model) {
    const MenuItems& menu = *model.quicklog.mode_menu;
    // The menu items lie in one row, so a name's place in the result is its mode index.
    return {menu.items, menu.items + menu_item_count(&menu)};
}

std::string model_record(const RadioModel& model, const EntryTexts& t, int mode) {
    quicklog_model_install(model.quicklog);
    LogEntry e{};
    log_text_set(e.date, t.date);
    // The frequency field is as wide as the model's frequency layout.
    const size_t width = std::strlen(model.quicklog.frequency);
    const size_t len = std::min(std::strlen(t.frequency), width);
    // Blanks first, then the text over them: 14.25 in a field nine wide leaves four blanks, and a
    // longer text is cut at the width.
    std::memset(e.frequency, ' ', width);
    std::memcpy(e.frequency, t.frequency, len);
    e.mode = mode;
    log_text_set(e.power, t.power);
    log_text_set(e.time_on, t.time_on);
    log_text_set(e.time_off, t.time_off);
    log_text_set(e.station, t.station);
    log_text_set(e.rst_sent, t.rst_sent);
    log_text_set(e.rst_received, t.rst_received);
    e.qsl_state = t.qsl_state;
    log_text_set(e.qsl_text, t.qsl_text);
    log_text_set(e.remark, t.remark);
    return log_record_text(e);
}
