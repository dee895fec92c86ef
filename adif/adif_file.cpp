/*
 * Renders the header and the records into one string, with every field going through the same tag
 * writer. Field values are taken as they come, so they must already be ASCII.
 */
#include "adif/adif_file.h"

namespace {

constexpr const char* LINE_END = "\r\n";

std::string field_text(std::string_view name, std::string_view value) {
    // The length is taken from the value itself, so the two cannot disagree: CALL with W1AW gives
    // <CALL:4>W1AW.
    return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" + std::string(value);
}

}  // namespace

std::string adif_file_text(std::span<const AdifRecord> records, std::string_view created) {
    // The header must not begin with "<", which in ADIF means that there is no header.
    std::string text = std::string("Contacts of a TORVA session log, exported by ") +
                       ADIF_PROGRAM_ID + LINE_END + field_text("ADIF_VER", "3.1.4") + LINE_END +
                       field_text("PROGRAMID", ADIF_PROGRAM_ID) + LINE_END +
                       field_text("CREATED_TIMESTAMP", created) + LINE_END + "<EOH>" + LINE_END;
    for (const AdifRecord& record : records) {
        for (const AdifField& field : record) text += field_text(field.name, field.value) + " ";
        text += std::string("<EOR>") + LINE_END;
    }
    return text;
}

std::string adif_timestamp(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d %H%M%S", &utc);
    return text;
}
