/*
 * Converts the texts of one log record into ADIF fields in a fixed order. A text that can be read
 * becomes a field, and one that cannot becomes a labelled note. The builder collects both and
 * drops the empty ones, so the code that fills it need not test for blank texts. The call to
 * finish comes last, because it joins the remark and the notes into NOTES and moves the record
 * out.
 */
#include "adif/adif_record.h"

#include <string_view>

#include "adif/adif_date.h"
#include "adif/adif_freq.h"
#include "adif/adif_mode.h"
#include "adif/adif_power.h"
#include "adif/adif_text.h"

namespace {

// QSL_SENT N means "do not send", which no QuickLog state says: a card not yet sent gives no
// QSL_SENT ("" is no field).
struct QslState {
    const char* name;
    const char* sent;
    const char* received;
};
constexpr QslState QSL_STATES[] = {
    {"None", "", "N"}, {"Sent", "Y", "N"}, {"Rcvd", "", "Y"}, {"Both", "Y", "Y"}};

constexpr std::string_view NO_REPORT = "0-0-0";

// The fields of a record as they are found, and the notes on what they do not give back.
class RecordBuilder {
public:
    void field(const char* name, std::string value) {
        if (!value.empty()) record_.push_back({name, std::move(value)});
    }
    void note(const char* label, std::string_view text) {
        if (!text.empty()) notes_.push_back(std::string(label) + ": " + adif_escaped(text));
    }
    // A free text, in ASCII; noted as well when it holds other bytes.
    void text(const char* name, const char* label, std::string_view value) {
        // The field shows a byte such as 0x81 as "?", while the note keeps it as \x81.
        std::string ascii = adif_ascii(value);
        if (ascii != value) note(label, value);
        field(name, std::move(ascii));
    }
    // NOTES: the remark and the notes, one a line.
    AdifRecord finish(std::string_view remark) {
        std::string notes = adif_ascii(remark);
        // Added after all other notes, so the escaped remark is the last line of NOTES.
        if (notes != remark) note("Remark", remark);
        // The line break goes before a note only when some text precedes it: the remark "Hi" and
        // one note give "Hi", CR LF, "Power: QRP".
        for (const std::string& line : notes_) notes += (notes.empty() ? "" : "\r\n") + line;
        field("NOTES", std::move(notes));
        return std::move(record_);
    }

private:
    AdifRecord record_;
    std::vector<std::string> notes_;
};

// "5-9-9" as "599".
void report_add(RecordBuilder& builder, const char* name, const char* label,
                std::string_view text) {
    if (text == NO_REPORT) return;
    // The size is tested first, which keeps the indexes inside the text.
    if (text.size() == 5 && adif_digit(text[0]) && text[1] == '-' && adif_digit(text[2]) &&
        text[3] == '-' && adif_digit(text[4]))
        builder.field(name, {text[0], text[2], text[4]});
    else
        builder.note(label, text);
}

}  // namespace

AdifRecord adif_record_of(const SessionRecord& r) {
    RecordBuilder b;
    b.text("CALL", "Station worked", adif_trimmed(r.station));

    const std::optional<AdifDate> date = adif_date_read(r.date);
    if (date)
        b.field("QSO_DATE", adif_date_text(*date));
    else
        b.note("Date", adif_trimmed(r.date));
    const std::optional<std::string> on = adif_time_of(r.time_on), off = adif_time_of(r.time_off);
    if (on)
        b.field("TIME_ON", *on);
    else
        b.note("Time on", adif_trimmed(r.time_on));
    // Both times are four digits, so comparing the strings compares the times: on 2350 and off
    // 0010 give the next day, while equal times stay on the same day. If the date or either time
    // could not be read, there is no end date.
    if (date && on && off && *off < *on)
        b.field("QSO_DATE_OFF", adif_date_text(adif_date_next(*date)));
    if (off)
        b.field("TIME_OFF", *off);
    else
        b.note("Time off", adif_trimmed(r.time_off));

    const std::string_view frequency = adif_trimmed(r.frequency);
    if (const std::optional<int64_t> freq = adif_freq_read(frequency)) {
        b.field("FREQ", adif_freq_text(*freq));
        // A frequency outside the bands keeps its FREQ and just has no BAND.
        if (const char* band = adif_band_of(*freq)) b.field("BAND", band);
    } else {
        b.note("Frequency", frequency);
    }

    const std::string_view mode_name = adif_trimmed(r.mode);
    const ModeCaps* mode = adif_mode_of(mode_name);
    if (mode) {
        b.field("MODE", mode->adif_mode);
        b.field("SUBMODE", mode->adif_submode);
    }
    // The log's own name is noted unless MODE or SUBMODE repeats it exactly, since it could not be
    // recovered from them otherwise. Testing for no mode first keeps the null pointer from being
    // read.
    if (!mode || (mode_name != mode->adif_mode && mode_name != mode->adif_submode))
        b.note("Mode", mode_name);

    const std::string_view power = adif_trimmed(r.power);
    if (std::optional<std::string> watts = adif_power_of(power))
        b.field("TX_PWR", std::move(*watts));
    else
        b.note("Power", power);

    report_add(b, "RST_SENT", "R-S-T", adif_trimmed(r.rst_sent));
    report_add(b, "RST_RCVD", "My RST", adif_trimmed(r.rst_received));

    const std::string_view qsl = adif_trimmed(r.qsl_state);
    // Stays null for a name not in the table. A blank state ends there too, and note() then drops
    // it.
    const QslState* state = nullptr;
    for (const QslState& s : QSL_STATES)
        if (qsl == s.name) state = &s;
    if (state) {
        b.field("QSL_SENT", state->sent);
        b.field("QSL_RCVD", state->received);
    } else {
        b.note("QSL", qsl);
    }

    b.text("COMMENT", "QSL text", adif_trimmed(r.qsl_text));
    return b.finish(adif_trimmed(r.remark));
}
