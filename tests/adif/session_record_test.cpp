// Reading the session log: the records of both frequency layouts as the QuickLog writes them, and
// the records that do not fit, reported and passed over up to the next record.
#include "adif/session_record.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/adif/model_log.h"

namespace {

std::string ft980_record(const EntryTexts& texts = {}, int mode = 1) {
    return model_record(model_named("FT980"), texts, mode);
}
std::string ft767_record(const EntryTexts& texts, int mode = 1) {
    return model_record(model_named("FT767"), texts, mode);
}

// The record's lines with the one at index replaced.
std::string line_replaced(const std::string& record, int index, const std::string& line) {
    // Expects a record of four lines ended by CR LF and gives back the same shape, so calls can be
    // nested. The new line is passed without its line end, which is put on here; an empty text
    // leaves an empty line in that place rather than removing it.
    std::string result;
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t end = record.find("\r\n", pos);
        result += (i == index ? line : record.substr(pos, end - pos)) + "\r\n";
        pos = end + 2;
    }
    return result;
}

TEST(SessionLogRead, TheTextsOfARecordAsWritten) {
    const SessionLog log = session_log_read(ft980_record());
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_TRUE(log.faults.empty());
    const SessionRecord& r = log.records[0];
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(r.date, "03/07/89");
    EXPECT_EQ(r.frequency, "14.250.00 ");
    EXPECT_EQ(r.mode, "USB");
    EXPECT_EQ(r.power, "100W ");
    EXPECT_EQ(r.time_on, "09:05");
    EXPECT_EQ(r.time_off, "09:12");
    EXPECT_EQ(r.station, "K1ABC          ");
    EXPECT_EQ(r.rst_sent, "5-7-9");
    EXPECT_EQ(r.rst_received, "5-8-9");
    EXPECT_EQ(r.qsl_state, "Sent");
    // 18 characters of text and 55 blanks make the 73 of a full text line, as do the 15 and 58 of
    // the remark.
    EXPECT_EQ(r.qsl_text, "QSL via the bureau" + std::string(55, ' '));
    EXPECT_EQ(r.remark, "Antenna: dipole" + std::string(58, ' '));
}

TEST(SessionLogRead, TheTenCharacterFrequencyWithOneBlank) {
    EntryTexts texts;
    // Ten characters fill columns 9 to 18, counted from 0, so the single blank at 19 parts them
    // from the mode; the nine characters of 14.250.00 leave two blanks there.
    texts.frequency = "147.310.00";
    const std::string record = ft767_record(texts, 4);
    // Checks the written text first: if the layout itself moved, the test stops here and does not
    // blame the reader.
    ASSERT_EQ(record.substr(0, 24), "03/07/89 147.310.00 FM  ");
    const SessionLog log = session_log_read(record);
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].frequency, "147.310.00");
    EXPECT_EQ(log.records[0].mode, "FM");
    EXPECT_EQ(log.records[0].power, "100W ");
}

TEST(SessionLogRead, TwoAndThreeLetterModesAndNone) {
    const SessionLog log =
        session_log_read(ft980_record({}, 7) + ft980_record({}, 2) + ft980_record({}, -1));
    ASSERT_EQ(log.records.size(), 3u);
    EXPECT_EQ(log.records[0].mode, "FM");
    EXPECT_EQ(log.records[1].mode, "CWW");
    EXPECT_EQ(log.records[2].mode, "");
    // The fields behind the mode keep their columns whatever its length, even with no mode, so the
    // QSL state near the line's end still reads the same.
    for (const SessionRecord& r : log.records) EXPECT_EQ(r.qsl_state, "Sent");
    // Two records of four lines come before it: 2 * 4 + 1 = 9.
    EXPECT_EQ(log.records[2].line, 9);
}

TEST(SessionLogRead, LinesEndedByLfAloneAndEmptyLinesBetween) {
    std::string record = ft980_record();
    // Takes out one CR per round until find meets none, which leaves LF as the line end.
    for (size_t cr; (cr = record.find('\r')) != std::string::npos;) record.erase(cr, 1);
    const SessionLog log = session_log_read("\r\n" + record + "\n\n" + ft980_record());
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_TRUE(log.faults.empty());
    EXPECT_EQ(log.records[0].line, 2);
    EXPECT_EQ(log.records[1].line, 8);
    EXPECT_EQ(log.records[0].remark, log.records[1].remark);
}

TEST(SessionLogRead, ShortenedTextLinesStillRead) {
    // The emptied QSL text line must not be taken for the empty line that closes a record; what
    // counts is its place as the second of four lines. The remark has 6 characters in place of 73
    // and comes back without being filled up.
    const std::string record = line_replaced(line_replaced(ft980_record(), 1, ""), 2, "Dipole");
    const SessionLog log = session_log_read(record);
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].qsl_text, "");
    EXPECT_EQ(log.records[0].remark, "Dipole");
}

std::string trailing_blanks_cut(std::string text) {
    // For a text of nothing but blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // the whole text is erased. The fields left blank by BLANK_TEXTS need this to compare equal.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Texts that fill their fields, and texts left blank.
const EntryTexts FULL_TEXTS = {.date = "12/31/99",
                               .power = "1.5kW",
                               .time_on = "23:58",
                               .time_off = "00:03",
                               .station = "DL/M\x81ller/P/QRP",
                               .rst_sent = "3-3-9",
                               .rst_received = "4-4-8",
                               .qsl_text =
                                   "QSL via ......................................"
                                   "...........................",
                               .remark =
                                   "~ Remark, 73 characters long ........................."
                                   "..................."};
// The date, times and reports keep their slashes, colons and dashes even with nothing entered, as
// the reader refuses a record without them. The other texts are empty here and come back as
// blanks.
const EntryTexts BLANK_TEXTS = {.date = "00/00/00",
                                .power = "",
                                .time_on = "00:00",
                                .time_off = "00:00",
                                .station = "",
                                .rst_sent = "0-0-0",
                                .rst_received = "0-0-0",
                                .qsl_text = "",
                                .remark = ""};

// The reader takes back, text for text, what each model's QuickLog writes: every mode name, the
// QSL states, the model's frequency layout, full and blank texts.
TEST(SessionLogRead, EachModelsRecordsReadBackTextForText) {
    for (const ModelUnderTest& m : MODELS) {
        const std::vector<std::string> modes = model_mode_names(m.model);
        std::vector<std::pair<EntryTexts, int>> written;
        std::string log;
        // texts is a copy that is changed and then stored with its mode number, so written holds,
        // in file order, what the reader has to give back.
        for (EntryTexts texts : {EntryTexts{}, FULL_TEXTS, BLANK_TEXTS}) {
            // Takes the place of the frequency in the text sets, so that the model is read in its
            // own layout.
            texts.frequency = m.model.quicklog.frequency;
            for (int mode = 0; mode < static_cast<int>(modes.size()); ++mode) {
                texts.qsl_state = (mode + static_cast<int>(written.size())) % 4;
                written.emplace_back(texts, mode);
                log += model_record(m.model, texts, mode);
            }
        }
        const SessionLog read = session_log_read(log);
        EXPECT_TRUE(read.faults.empty()) << m.name;
        // Stops the test when a record is missing, since the loop below uses the positions of
        // written to index read.records.
        ASSERT_EQ(read.records.size(), written.size()) << m.name;
        for (size_t i = 0; i < written.size(); ++i) {
            const auto& [t, mode] = written[i];
            const SessionRecord& r = read.records[i];
            SCOPED_TRACE(std::string(m.name) + " record " + std::to_string(i));
            // Records of four lines with nothing between them: i = 2 gives 4 * 2 + 1 = 9.
            EXPECT_EQ(r.line, static_cast<int>(4 * i + 1));
            EXPECT_EQ(r.date, t.date);
            EXPECT_EQ(trailing_blanks_cut(r.frequency), t.frequency);
            EXPECT_EQ(r.mode, modes[mode]);
            EXPECT_EQ(trailing_blanks_cut(r.power), t.power);
            EXPECT_EQ(r.time_on, t.time_on);
            EXPECT_EQ(r.time_off, t.time_off);
            EXPECT_EQ(trailing_blanks_cut(r.station), t.station);
            EXPECT_EQ(r.rst_sent, t.rst_sent);
            EXPECT_EQ(r.rst_received, t.rst_received);
            EXPECT_EQ(r.qsl_state, QSL_NAMES[t.qsl_state]);
            EXPECT_EQ(trailing_blanks_cut(r.qsl_text), t.qsl_text);
            EXPECT_EQ(trailing_blanks_cut(r.remark), t.remark);
        }
    }
}

TEST(SessionLogRead, AnEmptyFileHasNoRecords) {
    const SessionLog log = session_log_read("");
    EXPECT_TRUE(log.records.empty());
    EXPECT_TRUE(log.faults.empty());
}

// A record of the FT-980 broken one way between two good ones: the fault's line, the lines left
// out and the reason; the records around it are read.
struct Damage {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    std::string broken;  // the middle record as it stands in the file
    // line is where the fault shows, first_line to last_line the stretch passed over. line is one
    // past last_line when the fault shows in the first line of the next record.
    int line, first_line, last_line;
    const char* reason;
};

class SessionLogDamage : public testing::TestWithParam<Damage> {};

TEST_P(SessionLogDamage, IsReportedAndTheNextRecordRead) {
    const Damage& d = GetParam();
    EntryTexts after;
    after.station = "W2XYZ";
    const SessionLog log = session_log_read(ft980_record() + d.broken + ft980_record(after, 7));
    ASSERT_EQ(log.faults.size(), 1u);
    EXPECT_EQ(log.faults[0].line, d.line);
    EXPECT_EQ(log.faults[0].first_line, d.first_line);
    EXPECT_EQ(log.faults[0].last_line, d.last_line);
    EXPECT_EQ(log.faults[0].reason, d.reason);
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_EQ(log.records[0].line, 1);
    EXPECT_EQ(log.records[1].station, "W2XYZ          ");
    // Reading must resume right behind the stretch left out, even when the fault was noticed in
    // the good record's own first line.
    EXPECT_EQ(log.records[1].line, d.last_line + 1);
}

// Made when the tests are registered, once the models exist.
std::vector<Damage> damages() {
    // The first line has 76 characters without its line end. Counted from 0, the date is at 0 to
    // 7, the mode from 20, the power from 25, the time off at 37 to 41 and My RST at 65 to 69. The
    // cases that alter a field keep the 76 characters, or the check of the length would answer
    // before the one meant.
    const std::string good = ft980_record();
    const std::string first = good.substr(0, good.find("\r\n"));
    return {
        Damage{"FirstLineCut", line_replaced(good, 0, first.substr(0, 60)), 5, 5, 8,
               "a line of 60 characters where a record begins (73 to 76)"},
        Damage{"FirstLineTooLong", line_replaced(good, 0, first + "X"), 5, 5, 8,
               "a line of 77 characters where a record begins (73 to 76)"},
        Damage{"DateWithoutSlashes", line_replaced(good, 0, "03-07-89" + first.substr(8)), 5, 5, 8,
               "the date is not laid out as MM/DD/YY"},
        Damage{"NoBlankAfterTheDate", line_replaced(good, 0, "03/07/891" + first.substr(9)), 5, 5,
               8, "no blank before the frequency"},
        Damage{"FrequencyRunIntoTheMode",
               line_replaced(good, 0, first.substr(0, 19) + "0" + first.substr(20)), 5, 5, 8,
               "no blank before the mode"},
        Damage{"PowerShifted", line_replaced(good, 0, first.substr(0, 24) + first.substr(25) + " "),
               5, 5, 8, "no blank before the power"},
        Damage{"TimeWithoutColon",
               line_replaced(good, 0, first.substr(0, 37) + "0912 " + first.substr(42)), 5, 5, 8,
               "the time off is not laid out as HH:MM"},
        Damage{"ReportWithoutDashes",
               line_replaced(good, 0, first.substr(0, 65) + "589  " + first.substr(70)), 5, 5, 8,
               "the My RST is not laid out as R-S-T"},
        Damage{"QslTextTooLong", line_replaced(good, 1, std::string(74, 'x')), 6, 5, 8,
               "the QSL text is longer than 73 characters"},
        Damage{"RemarkTooLong", line_replaced(good, 2, std::string(80, 'x')), 7, 5, 8,
               "the remark is longer than 73 characters"},
        Damage{"NoEmptyLine", good.substr(0, good.size() - 2), 8, 5, 7,
               "no empty line after the remark"},
        Damage{"TextLinesMissing", first + "\r\n", 6, 5, 5,
               "the QSL text is longer than 73 characters"},
        Damage{"Garbage", "garbage\r\n\x01\x02\r\n" + std::string(73, ' ') + "\r\n", 5, 5, 7,
               "a line of 7 characters where a record begins (73 to 76)"}};
}

INSTANTIATE_TEST_SUITE_P(Middle, SessionLogDamage, testing::ValuesIn(damages()),
                         [](const testing::TestParamInfo<Damage>& test_info) {
                             return test_info.param.name;
                         });

TEST(SessionLogRead, AFileCutInsideARecord) {
    const std::string good = ft980_record();
    const SessionLog log = session_log_read(good + good.substr(0, good.size() - 2));
    ASSERT_EQ(log.records.size(), 1u);
    ASSERT_EQ(log.faults.size(), 1u);
    EXPECT_EQ(log.faults[0].line, 7);
    EXPECT_EQ(log.faults[0].first_line, 5);
    EXPECT_EQ(log.faults[0].last_line, 7);
    EXPECT_EQ(log.faults[0].reason, "the file ends inside the record");

    const SessionLog cut = session_log_read(good.substr(0, 100));
    EXPECT_TRUE(cut.records.empty());
    ASSERT_EQ(cut.faults.size(), 1u);
    EXPECT_EQ(cut.faults[0].line, 2);
    EXPECT_EQ(cut.faults[0].reason, "the file ends inside the record");
}

}  // namespace
