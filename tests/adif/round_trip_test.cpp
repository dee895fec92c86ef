// Records written by each radio's own QuickLog, converted to ADIF and read back by a reader of
// the format alone: every mode name of every radio, both frequency layouts, odd texts, the QSL
// states, and a broken record among good ones.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "adif/adif_file.h"
#include "adif/adif_record.h"
#include "adif/session_record.h"
#include "tests/adif/adi_reader.h"
#include "tests/adif/model_log.h"

namespace {

// Builds records with model_record, takes them through session_log_read, adif_record_of and
// adif_file_text, and compares what adi_read gets back with the fields expected. Many expectations
// are written as changes to BASE, where an empty value means that the field must be absent. The
// larger tests put their cases into one log, so results are matched to cases by position, after
// the counts are asserted. The timestamp is fixed because it is part of the header that round_trip
// compares.
constexpr const char* CREATED = "20240102 030405";

// The fields of an ADIF string: blank to tilde, and CR LF between the lines of NOTES.
void expect_ascii(const AdiFields& fields) {
    // A CR LF pair in NOTES counts as a blank, so a lone CR or LF still fails. Bytes from 0x80 up
    // fail too: they are below ' ' where char is signed and above '~' where it is not.
    for (const auto& [name, value] : fields) {
        std::string text = value;
        if (name == "NOTES")
            for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
                text.replace(at, 2, " ");
        for (const char c : text) EXPECT_TRUE(c >= ' ' && c <= '~') << name << ": " << value;
    }
}

// The log as ADIF, read back; the log must read whole.
std::vector<AdiFields> round_trip(const std::string& log_bytes) {
    // A fault is reported here without ending the test, so callers assert the number of records
    // before they index the result.
    const SessionLog log = session_log_read(log_bytes);
    EXPECT_TRUE(log.faults.empty());
    std::vector<AdifRecord> records;
    for (const SessionRecord& record : log.records) records.push_back(adif_record_of(record));
    const AdiFile file = adi_read(adif_file_text(records, CREATED));
    EXPECT_EQ(file.header, (AdiFields{{"ADIF_VER", "3.1.4"},
                                      {"PROGRAMID", "torva-adif"},
                                      {"CREATED_TIMESTAMP", CREATED}}));
    for (const AdiFields& fields : file.records) expect_ascii(fields);
    return file.records;
}

// What the default texts of EntryTexts give with the FT-980 in USB.
const AdiFields BASE = {
    {"CALL", "K1ABC"},
    {"QSO_DATE", "19890307"},
    {"TIME_ON", "0905"},
    {"TIME_OFF", "0912"},
    {"FREQ", "14.25000"},
    {"BAND", "20m"},
    {"MODE", "SSB"},
    {"SUBMODE", "USB"},
    {"TX_PWR", "100"},
    {"RST_SENT", "579"},
    {"RST_RCVD", "589"},
    {"QSL_SENT", "Y"},
    {"QSL_RCVD", "N"},
    {"COMMENT", "QSL via the bureau"},
    {"NOTES", "Antenna: dipole"},
};

// BASE with the changes; an empty value removes the field.
AdiFields changed(const std::vector<std::pair<std::string, std::string>>& changes) {
    AdiFields fields = BASE;
    for (const auto& [name, value] : changes) {
        if (value.empty())
            fields.erase(name);
        else
            fields[name] = value;
    }
    return fields;
}

struct ExpectedMode {
    const char* name;
    const char* mode;
    const char* submode;  // "" for none
};
// Only the two sidebands have a submode. Keep one row for each name: the test compares the number
// of rows with the number of different names it met.
const ExpectedMode EXPECTED_MODES[] = {
    {"LSB", "SSB", "LSB"}, {"USB", "SSB", "USB"}, {"CW", "CW", ""},  {"CWW", "CW", ""},
    {"CWN", "CW", ""},     {"AM", "AM", ""},      {"AMW", "AM", ""}, {"AMN", "AM", ""},
    {"FM", "FM", ""},      {"FMW", "FM", ""},     {"FMN", "FM", ""}, {"FSK", "RTTY", ""},
};
// Indexed by qsl_state, 0 to 3. A card not sent leaves QSL_SENT out, while a card not received is
// written as N.
const char* const QSL_SENT[] = {"", "Y", "", "Y"};  // None, Sent, Rcvd, Both; "" for none
const char* const QSL_RCVD[] = {"N", "N", "Y", "Y"};

// One record for each mode of each radio goes into a single log. log, expected and labels grow in
// step, so one index means the same record in each.
TEST(AdifRoundTrip, EveryModeOfEveryRadio) {
    std::string log;
    std::vector<AdiFields> expected;
    std::vector<std::string> labels;
    std::set<std::string> names_seen;
    for (const ModelUnderTest& m : MODELS) {
        // The length of the model's frequency text tells its layout: ten characters as in
        // 144.310.00, nine as in 14.250.00.
        const bool wide = std::strlen(m.model.quicklog.frequency) == 10;
        const std::vector<std::string> names = model_mode_names(m.model);
        for (int mode = 0; mode < static_cast<int>(names.size()); ++mode) {
            EntryTexts texts;
            texts.frequency = wide ? "144.310.00" : "14.250.00";
            texts.qsl_state = mode % 4;
            log += model_record(m.model, texts, mode);

            const std::string& name = names[mode];
            const ExpectedMode* want = nullptr;
            for (const ExpectedMode& e : EXPECTED_MODES)
                if (name == e.name) want = &e;
            ASSERT_NE(want, nullptr) << m.name << " has the mode " << name;
            names_seen.insert(name);
            // The radio's name goes into NOTES when neither ADIF field repeats it. USB equals its
            // submode and CW its mode, so neither is noted; CWN becomes CW without a submode, so
            // NOTES gets "Mode: CWN" after the remark.
            const bool noted = name != want->mode && name != want->submode;
            expected.push_back(changed(
                {{"FREQ", wide ? "144.31000" : "14.25000"},
                 {"BAND", wide ? "2m" : "20m"},
                 {"MODE", want->mode},
                 {"SUBMODE", want->submode},
                 {"QSL_SENT", QSL_SENT[mode % 4]},
                 {"QSL_RCVD", QSL_RCVD[mode % 4]},
                 {"NOTES", noted ? "Antenna: dipole\r\nMode: " + name : "Antenna: dipole"}}));
            labels.push_back(std::string(m.name) + " " + name);
        }
    }
    EXPECT_EQ(names_seen.size(), std::size(EXPECTED_MODES));  // each name on some radio
    const std::vector<AdiFields> got = round_trip(log);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << labels[i];
}

// model is a name, looked up when the test runs, so building the table needs no radio during
// static initialization, when globals of other source files may not exist yet. mode is an index
// into the model's mode names, or -1 for a mode without a name.
struct OddCase {
    const char* name;
    const char* model;
    EntryTexts texts;
    int mode;
    std::vector<std::pair<std::string, std::string>> changes;  // to BASE; "" removes
};

// Lets a row state only the texts it changes. The parameter is a plain function pointer, so the
// lambdas cannot capture; the string literals they assign outlive the returned copy.
EntryTexts texts_with(void (*change)(EntryTexts&)) {
    EntryTexts texts;
    change(texts);
    return texts;
}

// A date, time, power or frequency that cannot be converted leaves its field out and is kept in
// NOTES under a label, as with the power "QRP"; a blank power is dropped without a note, and so
// are reports of "0-0-0". Years have two digits: 99 gives 1999 and 00 gives 2000, which has a 29
// February. TX_PWR is in watts, so "1.5kW" becomes 1500. A frequency outside the bands keeps FREQ
// and loses BAND.
const std::vector<OddCase> ODD_CASES = {
    {"Kilowatt",
     "FT980",
     texts_with([](EntryTexts& t) { t.power = "1 kW"; }),
     1,
     {{"TX_PWR", "1000"}}},
    {"DecimalKilowatts",
     "FT980",
     texts_with([](EntryTexts& t) { t.power = "1.5kW"; }),
     1,
     {{"TX_PWR", "1500"}}},
    {"BareNumber", "FT980", texts_with([](EntryTexts& t) { t.power = "5"; }), 1, {{"TX_PWR", "5"}}},
    {"PowerInWords",
     "FT980",
     texts_with([](EntryTexts& t) { t.power = "QRP"; }),
     1,
     {{"TX_PWR", ""}, {"NOTES", "Antenna: dipole\r\nPower: QRP"}}},
    {"BlankPower", "FT980", texts_with([](EntryTexts& t) { t.power = ""; }), 1, {{"TX_PWR", ""}}},
    {"DateBeforeAnyUpdate",
     "FT980",
     texts_with([](EntryTexts& t) { t.date = "00/00/00"; }),
     1,
     {{"QSO_DATE", ""}, {"NOTES", "Antenna: dipole\r\nDate: 00/00/00"}}},
    {"LeapDayOf2000",
     "FT980",
     texts_with([](EntryTexts& t) { t.date = "02/29/00"; }),
     1,
     {{"QSO_DATE", "20000229"}}},
    {"PastMidnight",
     "FT980",
     texts_with([](EntryTexts& t) {
         // An end earlier than the start, 00:03 against 23:58, means the next day. From 12/31/99
         // that moves day, month and year together and gives QSO_DATE_OFF 20000101.
         t.date = "12/31/99";
         t.time_on = "23:58";
         t.time_off = "00:03";
     }),
     1,
     {{"QSO_DATE", "19991231"},
      {"TIME_ON", "2358"},
      {"QSO_DATE_OFF", "20000101"},
      {"TIME_OFF", "0003"}}},
    {"NoReports",
     "FT980",
     texts_with([](EntryTexts& t) { t.rst_sent = t.rst_received = "0-0-0"; }),
     1,
     {{"RST_SENT", ""}, {"RST_RCVD", ""}}},
    {"QslNone",
     "FT980",
     texts_with([](EntryTexts& t) { t.qsl_state = 0; }),
     1,
     {{"QSL_SENT", ""}, {"QSL_RCVD", "N"}}},
    {"QslReceived",
     "FT980",
     texts_with([](EntryTexts& t) { t.qsl_state = 2; }),
     1,
     {{"QSL_SENT", ""}, {"QSL_RCVD", "Y"}}},
    {"QslBoth",
     "FT980",
     texts_with([](EntryTexts& t) { t.qsl_state = 3; }),
     1,
     {{"QSL_SENT", "Y"}, {"QSL_RCVD", "Y"}}},
    {"Cp437Station",
     "FT980",
     texts_with([](EntryTexts& t) { t.station = "DL/M\x81ller"; }),
     1,
     {{"CALL", "DL/M?ller"}, {"NOTES", "Antenna: dipole\r\nStation worked: DL/M\\x81ller"}}},
    {"Cp437Remark",
     "FT980",
     texts_with([](EntryTexts& t) {
         // The literal is split after \xE1 because a hex escape takes in the hex digits that
         // follow, and the e would become part of it. Each byte above ASCII becomes ? in the
         // remark, and a second line keeps the original with those bytes spelled out.
         t.remark =
             "Gr\x81\xE1"
             "e, M\x81nchen";
     }),
     1,
     {{"NOTES", "Gr??e, M?nchen\r\nRemark: Gr\\x81\\xE1e, M\\x81nchen"}}},
    {"Cp437QslText",
     "FT980",
     texts_with([](EntryTexts& t) { t.qsl_text = "via \xAB bureau \xBB"; }),
     1,
     {{"COMMENT", "via ? bureau ?"},
      {"NOTES", "Antenna: dipole\r\nQSL text: via \\xAB bureau \\xBB"}}},
    {"BackslashStaysAsItIs",
     "FT980",
     texts_with([](EntryTexts& t) { t.remark = "C:\\TORVA"; }),
     1,
     {{"NOTES", "C:\\TORVA"}}},
    {"BlankTexts",
     "FT980",
     texts_with([](EntryTexts& t) { t.station = t.qsl_text = t.remark = ""; }),
     1,
     {{"CALL", ""}, {"COMMENT", ""}, {"NOTES", ""}}},
    {"NotesWithoutRemark",
     "FT980",
     texts_with([](EntryTexts& t) {
         // Without a remark, NOTES begins with the label itself, with no CR LF before it.
         t.remark = "";
         t.power = "QRP";
     }),
     1,
     {{"TX_PWR", ""}, {"NOTES", "Power: QRP"}}},
    {"OutsideTheBands",
     "FT980",
     texts_with([](EntryTexts& t) { t.frequency = "12.000.00"; }),
     1,
     {{"FREQ", "12.00000"}, {"BAND", ""}}},
    {"FrequencyTypedShort",
     "FT980",
     texts_with([](EntryTexts& t) { t.frequency = "14.25"; }),
     1,
     {{"FREQ", ""}, {"BAND", ""}, {"NOTES", "Antenna: dipole\r\nFrequency: 14.25"}}},
    {"TenHertz",
     "FT980",
     texts_with([](EntryTexts& t) { t.frequency = "03.799.99"; }),
     0,
     {{"FREQ", "3.79999"}, {"BAND", "80m"}, {"SUBMODE", "LSB"}}},
    {"ModeTheRadioCouldNotName", "FT980", {}, -1, {{"MODE", ""}, {"SUBMODE", ""}}},
    {"Ft767Forty",
     "FT767",
     texts_with([](EntryTexts& t) { t.frequency = "007.050.00"; }),
     2,
     {{"FREQ", "7.05000"}, {"BAND", "40m"}, {"MODE", "CW"}, {"SUBMODE", ""}}},
    {"Ft767Seventy",
     "FT767",
     texts_with([](EntryTexts& t) { t.frequency = "432.100.00"; }),
     4,
     {{"FREQ", "432.10000"}, {"BAND", "70cm"}, {"MODE", "FM"}, {"SUBMODE", ""}}},
    {"EverythingNoted",
     "FT747",
     texts_with([](EntryTexts& t) {
         // Month 13 and hour 25 are refused. Four notes in one record fix their order: date, time
         // on, mode, power. TIME_OFF stays, as it is valid by itself.
         t.date = "13/45/89";
         t.time_on = "25:00";
         t.power = "lots";
     }),
     3,
     {{"QSO_DATE", ""},
      {"TIME_ON", ""},
      {"MODE", "CW"},
      {"SUBMODE", ""},
      {"TX_PWR", ""},
      {"NOTES",
       "Antenna: dipole\r\nDate: 13/45/89\r\nTime on: 25:00\r\nMode: CWN\r\nPower: lots"}}},
};

TEST(AdifRoundTrip, OddTexts) {
    std::string log;
    for (const OddCase& c : ODD_CASES) log += model_record(model_named(c.model), c.texts, c.mode);
    const std::vector<AdiFields> got = round_trip(log);
    ASSERT_EQ(got.size(), ODD_CASES.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], changed(ODD_CASES[i].changes)) << ODD_CASES[i].name;
}

// Two radios take turns in one log. Their layouts, 14.250.00 and 014.250.00, must give the same
// FREQ, so the records differ from BASE in CALL alone.
TEST(AdifRoundTrip, ABrokenRecordIsSkippedAndTheOthersConverted) {
    const RadioModel& ft980 = model_named("FT980");
    const RadioModel& ft767 = model_named("FT767");
    std::string log;
    const char* const calls[] = {"K1AAA", "K2BBB", "K3CCC", "K4DDD"};
    for (int i = 0; i < 4; ++i) {
        EntryTexts texts;
        texts.station = calls[i];
        texts.frequency = i % 2 ? "014.250.00" : "14.250.00";
        log += model_record(i % 2 ? ft767 : ft980, texts, 1);
        if (i == 1) log += model_record(ft980, {}, 1).substr(0, 50) + "\r\n\r\n";
    }
    const SessionLog read = session_log_read(log);
    ASSERT_EQ(read.faults.size(), 1u);
    EXPECT_EQ(read.faults[0].line, 9);
    EXPECT_EQ(read.faults[0].first_line, 9);
    EXPECT_EQ(read.faults[0].last_line, 10);
    std::vector<AdifRecord> records;
    for (const SessionRecord& record : read.records) records.push_back(adif_record_of(record));
    const AdiFile file = adi_read(adif_file_text(records, CREATED));
    ASSERT_EQ(file.records.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(file.records[i], changed({{"CALL", calls[i]}})) << calls[i];
    }
}

// A missing file reads as empty and is reported here by name, not just later as a wrong number of
// records.
std::string golden(const char* name) {
    std::ifstream in(std::filesystem::path(FT980_DATA_DIR) / name, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

// The logs the FT-980 program's tests hold it to.
TEST(AdifRoundTrip, TheProgramsGoldenLogs) {
    const std::vector<AdiFields> got =
        round_trip(golden("session_usb.log") + golden("session_fm.log"));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (AdiFields{{"CALL", "K1ABC"},
                                 {"QSO_DATE", "19890307"},
                                 {"TIME_ON", "0905"},
                                 {"TIME_OFF", "0912"},
                                 {"FREQ", "14.25000"},
                                 {"BAND", "20m"},
                                 {"MODE", "SSB"},
                                 {"SUBMODE", "USB"},
                                 {"TX_PWR", "100"},
                                 {"RST_SENT", "579"},
                                 {"RST_RCVD", "589"},
                                 {"QSL_SENT", "Y"},
                                 {"QSL_RCVD", "N"},
                                 {"COMMENT", "QSL via the bureau"},
                                 {"NOTES", "Antenna: three-element beam at 12 m"}}));
    // MODE already says FM and there is no remark, so neither SUBMODE nor NOTES appears. The end
    // at 2359 is on the day of the start, so there is no QSO_DATE_OFF.
    EXPECT_EQ(got[1], (AdiFields{{"CALL", "Vard/Yaesu USA"},
                                 {"QSO_DATE", "19991231"},
                                 {"TIME_ON", "2358"},
                                 {"TIME_OFF", "2359"},
                                 {"FREQ", "29.60000"},
                                 {"BAND", "10m"},
                                 {"MODE", "FM"},
                                 {"TX_PWR", "50"},
                                 {"RST_SENT", "599"},
                                 {"RST_RCVD", "599"},
                                 {"QSL_SENT", "Y"},
                                 {"QSL_RCVD", "Y"},
                                 {"COMMENT", "QSL direct, SASE enclosed"}}));
}

// Lengths count the bytes of the value, CR LF included: 3 + 2 + 5 = 10 for NOTES. A reader that
// goes by the count can therefore pass over the line break inside it. The same record twice shows
// that each one gets its own end mark and CR LF.
TEST(AdifFile, FieldsByByteCountAndOneRecordALine) {
    const AdifRecord record = {{"CALL", "K1ABC"}, {"NOTES", "two\r\nlines"}};
    const std::string text = adif_file_text(std::vector<AdifRecord>{record, record}, CREATED);
    EXPECT_EQ(text,
              "Contacts of a TORVA session log, exported by torva-adif\r\n"
              "<ADIF_VER:5>3.1.4\r\n<PROGRAMID:10>torva-adif\r\n"
              "<CREATED_TIMESTAMP:15>20240102 030405\r\n<EOH>\r\n"
              "<CALL:5>K1ABC <NOTES:10>two\r\nlines <EOR>\r\n"
              "<CALL:5>K1ABC <NOTES:10>two\r\nlines <EOR>\r\n");
    EXPECT_EQ(adif_timestamp(0), "19700101 000000");
    // 951782400 is midnight UTC on 29 February 2000, and 3661 seconds are 1 hour, 1 minute and 1
    // second. The text expected is UTC, whatever the time zone of the machine.
    EXPECT_EQ(adif_timestamp(951782400 + 3661), "20000229 010101");
}

}  // namespace
