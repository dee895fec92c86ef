// The QuickLog frame, its junctions with the other frames, and the commands that fill and edit
// the entry.
#include "quicklog/quicklog_frame.h"

#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "panel/keyboard.h"
#include "quicklog/log_entry.h"
#include "radio/memory_frame.h"
#include "radio/status_frame.h"
#include "frames/frames.h"
#include "tests/models/ft980/shell_fixture.h"

namespace {

// Full 80-column border rows in code page 437 line glyphs: one edge glyph, 78 horizontal lines and
// one edge glyph.
const std::string JUNCTION = "\xC3" + std::string(78, '\xC4') + "\xB4";
const std::string BOX_TOP = "\xDA" + std::string(78, '\xC4') + "\xBF";
const std::string BOX_BOTTOM = "\xC0" + std::string(78, '\xC4') + "\xD9";
constexpr int SEPARATORS[] = {11, 15, 19, 23, 37, 53};

// SEPARATORS holds screen columns counted from 1, while the string counts from 0, so column 11
// changes row[10]. The row is taken by value, which leaves JUNCTION itself unchanged.
std::string with_up_tees(std::string row) {
    for (int col : SEPARATORS) row[col - 1] = '\xC1';
    return row;
}

// std::tm counts years from 1900 and months from 0, so December 2031 is stored as year 131 and
// month 11. Seconds, weekday and the other members stay zero.
std::tm clock_at(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

class QuickLog : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // log_entry is global, so without this reset the edits of one test would show up in the
        // next.
        log_entry = log_entry_initial();
    }
};

// The twelve fields in edit order, by screen position of their first character.
const std::vector<std::pair<int, int>> FIELD_POSITIONS = {{3, 11},  {12, 11}, {23, 11}, {28, 11},
                                                          {34, 11}, {40, 11}, {46, 11}, {62, 11},
                                                          {68, 11}, {75, 11}, {5, 13},  {5, 14}};

TEST_F(QuickLog, ShowsTheInitialEntry) {
    quicklog_frame_show(1);
    EXPECT_EQ(frame_flags.quicklog, 1);
    const std::pair<int, const char*> labels[] = {
        {3, "Date"}, {12, "Frequency"},      {23, "Mode"},  {28, "Power"},  {34, "Time"},
        {40, "Off"}, {46, "Station Worked"}, {62, "R-S-T"}, {68, "My RST"}, {75, "QSL?"}};
    for (auto [col, text] : labels) EXPECT_EQ(screen_text(col, 10, std::strlen(text)), text);
    const std::pair<int, const char*> fields[] = {
        {3, "00/00/00"}, {12, "14.310.00"},       {23, "LSB"},   {28, "1 kW "}, {34, "17:27"},
        {40, "17:36"},   {46, "Vard/Yaesu USA "}, {62, "5-9-9"}, {68, "5-9-9"}, {75, "None"}};
    // The lengths come from the literals, so trailing blanks are compared too: "1 kW " checks all
    // five places of the power field.
    for (auto [col, text] : fields) EXPECT_EQ(screen_text(col, 11, std::strlen(text)), text);
    EXPECT_EQ(screen_text(3, 13, 1), "?");
    EXPECT_EQ(screen_text(3, 14, 1), "?");
    EXPECT_EQ(screen_text(5, 13, 8), "QSL to: ");
    EXPECT_EQ(screen_text(5, 13, 73), log_entry.qsl_text);
    EXPECT_EQ(screen_text(5, 14, 73), log_entry.remark);
    // The eight leading blanks are as wide as "QSL to: ", so the remark's text lines up below the
    // text after that prefix.
    EXPECT_EQ(std::string(log_entry.remark).substr(0, 9), std::string(8, ' ') + "L");
    // 73 characters from column 5 end at column 77, which leaves columns 78 and 79 blank before
    // the border in column 80.
    EXPECT_EQ(std::strlen(log_entry.qsl_text), 73u);
    EXPECT_EQ(screen_text(78, 13, 3), "  \xB3");  // nothing runs into the border
}

struct FramesShown {
    const char* name;
    bool status, memory;
    // The whole expected rows at the box's top border (9) and bottom border (15), the two rows it
    // can share with a neighbouring frame.
    std::string row9, row15;
};

class QuickLogJunctions : public QuickLog, public testing::WithParamInterface<FramesShown> {};

TEST_P(QuickLogJunctions, SharedBordersBecomeJunctions) {
    const FramesShown& c = GetParam();
    // The neighbours must be on the screen first, because the QuickLog frame picks its border
    // glyphs when it is drawn over them.
    if (c.status) status_frame_show(1);
    if (c.memory) memory_frame_show(1);
    quicklog_frame_show(1);
    EXPECT_EQ(screen_row_text(9), c.row9);
    EXPECT_EQ(screen_row_text(15), c.row15);
    EXPECT_EQ(screen_text(3, 10, 4), "Date");
    for (int row = 10; row < 15; ++row) {
        EXPECT_EQ(screen_text(1, row, 1), "\xB3") << row;
        EXPECT_EQ(screen_text(80, row, 1), "\xB3") << row;
    }
    if (c.status) {
        // The up tees end the status frame's column separators, so they are expected only when
        // that frame is shown.
        for (int col : SEPARATORS) EXPECT_EQ(screen_cell(col, 9).attr, 0x0F) << col;
    }
    if (c.memory) {
        EXPECT_EQ(screen_cell(1, 15).attr, 0x0F);  // the junction in high intensity
        EXPECT_EQ(frame_flags.memory, 1);          // still marked shown beneath
        // Channel n stands in row 10 + n. The QuickLog box covers rows 10 to 15, so channel 6 in
        // row 16 is the first one left visible.
        EXPECT_EQ(screen_text(2, 16, 5), "CH  6");
        EXPECT_EQ(screen_row_text(20), BOX_BOTTOM);
    } else {
        // With no memory frame, nothing may be drawn below the bottom border.
        EXPECT_EQ(screen_row_text(16), std::string(80, ' '));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, QuickLogJunctions,
    testing::Values(FramesShown{"Alone", false, false, BOX_TOP, BOX_BOTTOM},
                    FramesShown{"UnderStatus", true, false, with_up_tees(JUNCTION), BOX_BOTTOM},
                    FramesShown{"OverMemory", false, true, BOX_TOP, JUNCTION},
                    FramesShown{"BetweenStatusAndMemory", true, true, with_up_tees(JUNCTION),
                                JUNCTION}),
    [](const testing::TestParamInfo<FramesShown>& test_info) { return test_info.param.name; });

TEST_F(QuickLog, OpensItsBoxOnlyOnce) {
    quicklog_frame_show(1);
    // Row 12 lies inside the box but holds no label or field, so redrawing the entry cannot
    // overwrite the X; only clearing the inside would remove it.
    screen_goto(40, 12);
    screen_putc('X');
    quicklog_frame_show(1);
    EXPECT_EQ(screen_text(40, 12, 1), "X");  // the inside is not cleared again
}

TEST_F(QuickLog, WithoutOpeningDrawsTheEntryOnly) {
    quicklog_frame_show(0);
    EXPECT_EQ(frame_flags.quicklog, 0);
    EXPECT_EQ(screen_row_text(9), std::string(80, ' '));
    // Column 1 is blank where the side border would be, and the date still starts in column 3.
    EXPECT_EQ(screen_text(1, 11, 11), "  00/00/00 ");
}

TEST_F(QuickLog, MemoryFrameTakesTheAreaBackAtTheNextRedraw) {
    status_frame_show(1);
    memory_frame_show(1);
    quicklog_frame_show(1);
    // The memory flag stayed set under the QuickLog box, so the redraw draws the memory frame
    // again and drops the QuickLog flag.
    redraw_frames();
    EXPECT_EQ(frame_flags.quicklog, 0);
    EXPECT_EQ(frame_flags.memory, 1);
    EXPECT_EQ(screen_text(2, 10, 5), "CH  0");
    EXPECT_EQ(screen_text(2, 15, 5), "CH  5");
    EXPECT_EQ(screen_text(1, 15, 1), "\xB3");  // a plain side again, no junction
    // Row 9 looks the same as before, because the status frame meets the memory frame there just
    // as it met the QuickLog box.
    EXPECT_EQ(screen_row_text(9), with_up_tees(JUNCTION));
    EXPECT_EQ(screen_row_text(11).find("Station"), std::string::npos);
}

struct ClockCase {
    std::tm at;
    const char* date;
    const char* time;
};

class QuickLogUpdate : public QuickLog, public testing::WithParamInterface<ClockCase> {};

TEST_P(QuickLogUpdate, DateAndTimesFromTheClockFrequencyAndModeFromTheRxLine) {
    const ClockCase& c = GetParam();
    con.set_local_time(c.at);
    std::strcpy(status_frame_state.rx_freq, "21.074.50");
    status_frame_state.rx_mode = 6;
    // A copy taken before the update, to compare the fields that the update must leave alone.
    const LogEntry before = log_entry;
    log_entry_update();
    EXPECT_STREQ(log_entry.date, c.date);
    EXPECT_STREQ(log_entry.time_on, c.time);
    EXPECT_STREQ(log_entry.time_off, c.time);
    EXPECT_STREQ(log_entry.frequency, "21.074.50");
    EXPECT_EQ(log_entry.mode, 6);
    // What the user typed stays.
    EXPECT_STREQ(log_entry.power, before.power);
    EXPECT_STREQ(log_entry.station, before.station);
    EXPECT_STREQ(log_entry.qsl_text, before.qsl_text);
    // The entry is shown at once, also without the frame's box.
    EXPECT_EQ(screen_text(3, 11, 8), c.date);
    EXPECT_EQ(screen_text(12, 11, 9), "21.074.50");
    // Mode number 6 is shown by its name.
    EXPECT_EQ(screen_text(23, 11, 3), "FSK");
    EXPECT_EQ(screen_text(34, 11, 5), c.time);
    EXPECT_EQ(screen_text(40, 11, 5), c.time);
}

// The cases cover leading zeros in every part, midnight, and years from 2000 on, where only the
// last two digits are kept: 2000 gives "00" and 2031 gives "31".
INSTANTIATE_TEST_SUITE_P(Clock, QuickLogUpdate,
                         testing::Values(ClockCase{clock_at(1989, 3, 7, 9, 5), "03/07/89", "09:05"},
                                         ClockCase{clock_at(2000, 1, 1, 0, 0), "01/01/00", "00:00"},
                                         ClockCase{clock_at(2031, 12, 31, 23, 59), "12/31/31",
                                                   "23:59"}));

TEST_F(QuickLog, TimesStayWhenTheClockMovesOn) {
    con.set_local_time(clock_at(1989, 3, 7, 9, 5));
    log_entry_update();
    // Three minutes take the clock to 09:08. Showing the frame must draw the stored 09:05 and not
    // read the clock again.
    con.sleep_ms(3 * 60 * 1000);
    quicklog_frame_show(1);
    EXPECT_STREQ(log_entry.time_off, "09:05");
    EXPECT_EQ(screen_text(40, 11, 5), "09:05");
}

// Where the cursor stood at every key the editor read.
class QuickLogEdit : public QuickLog {
protected:
    std::vector<std::pair<int, int>> cursor_at_key;
    std::vector<uint8_t> label_attr_at_key;

    void SetUp() override {
        QuickLog::SetUp();
        quicklog_frame_show(1);
        // The probe runs at each key read, before the key takes effect, so entry n is the field
        // that key n found the cursor in. It is set after the frame is shown, when the labels are
        // already on the screen.
        con.probe = [this] {
            cursor_at_key.emplace_back(screen_cursor_col(), screen_cursor_row());
            // The first letter of the "Date" label stands for the label row, which is highlighted
            // while the editor runs.
            label_attr_at_key.push_back(screen_cell(3, 10).attr);
        };
    }
    void push_repeated(KeyCode key, int n) {
        for (int i = 0; i < n; ++i) con.push_key(key);
    }
};

TEST_F(QuickLogEdit, EnterWalksEveryFieldAndEndsAfterTheRemark) {
    // One Enter for each of the twelve fields; the last one, on the remark, ends the edit. Had the
    // editor wanted another key, the empty queue would have thrown.
    push_repeated(K_ENTER, 12);
    log_entry_modify();
    EXPECT_EQ(con.keys_left(), 0u);
    EXPECT_EQ(cursor_at_key, FIELD_POSITIONS);
    for (uint8_t attr : label_attr_at_key) EXPECT_EQ(attr, highlight_attr);
    EXPECT_EQ(screen_cell(3, 10).attr, ATTR_NORMAL_DEFAULT);  // labels normal again
}

TEST_F(QuickLogEdit, ElevenEntersStillEdit) {
    push_repeated(K_ENTER, 11);
    // Eleven Enters lead from the date to the remark. The exception at the twelfth read proves
    // that the editor was still open.
    EXPECT_THROW(log_entry_modify(), HeadlessKeysExhausted);
    EXPECT_EQ(screen_cursor_col(), 5);  // waiting for a key in the remark line
    EXPECT_EQ(screen_cursor_row(), 14);
}

TEST_F(QuickLogEdit, DownOnTheRemarkWrapsToTheDateWithoutEnding) {
    // Twelve Downs come back to the date, and twelve Enters then walk the fields again and end the
    // edit, which makes 24 key reads in two identical rounds.
    push_repeated(K_DOWN, 12);
    push_repeated(K_ENTER, 12);
    log_entry_modify();
    EXPECT_EQ(con.keys_left(), 0u);
    std::vector<std::pair<int, int>> expected = FIELD_POSITIONS;
    expected.insert(expected.end(), FIELD_POSITIONS.begin(), FIELD_POSITIONS.end());
    EXPECT_EQ(cursor_at_key, expected);
}

TEST_F(QuickLogEdit, UpFromTheDateGoesToTheRemark) {
    con.push_key(K_UP);
    // A single Enter is enough here, since Up has already moved to the last field.
    push_repeated(K_ENTER, 1);
    log_entry_modify();
    EXPECT_EQ(cursor_at_key,
              (std::vector<std::pair<int, int>>{FIELD_POSITIONS.front(), FIELD_POSITIONS.back()}));
}

TEST_F(QuickLogEdit, DoubleEscEndsAndKeepsTheEdits) {
    // Six Enters pass the date, frequency, mode, power and both times, and stop in the station
    // field.
    push_repeated(K_ENTER, 6);
    con.push_text("W1AW");
    // Enter keeps the station and moves to the sent report. The 4 would make it "4-9-9", but Esc
    // drops it.
    con.push_keys({K_ENTER, '4', K_ESC, K_ESC});
    log_entry_modify();
    EXPECT_EQ(con.keys_left(), 0u);
    EXPECT_STREQ(log_entry.station, "W1AW/Yaesu USA ");  // typed over
    EXPECT_STREQ(log_entry.rst_sent, "5-9-9");           // the field being edited is undone by Esc
    EXPECT_EQ(screen_text(46, 11, 15), "W1AW/Yaesu USA ");
    EXPECT_EQ(screen_cell(3, 10).attr, ATTR_NORMAL_DEFAULT);
}

TEST_F(QuickLogEdit, TypedDigitsSkipTheFixedPositions) {
    // The six digits land in places 0, 1, 3, 4, 6 and 7 of the date, and the slashes stay.
    con.push_text("123199");
    // Four Enters go from the date over frequency, mode and power to the start time.
    push_repeated(K_ENTER, 4);
    con.push_text("2358");
    con.push_key(K_ENTER);
    con.push_text("2359");
    // Two Enters go from the end time over the station to the sent report.
    push_repeated(K_ENTER, 2);
    con.push_text("47");  // a digit missing: the last place keeps its value
    con.push_key(K_ENTER);
    con.push_text("abc");  // not a digit: ignored
    // These leave the received report, the QSL state, the QSL text and the remark, which ends the
    // edit.
    push_repeated(K_ENTER, 4);
    log_entry_modify();
    EXPECT_STREQ(log_entry.date, "12/31/99");
    EXPECT_STREQ(log_entry.time_on, "23:58");
    EXPECT_STREQ(log_entry.time_off, "23:59");
    EXPECT_STREQ(log_entry.rst_sent, "4-7-9");
    EXPECT_STREQ(log_entry.rst_received, "5-9-9");
}

TEST_F(QuickLogEdit, CreateBlanksWhatWasTypedByHand) {
    con.set_local_time(clock_at(1989, 3, 7, 9, 5));
    std::strcpy(status_frame_state.rx_freq, "14.250.00");
    status_frame_state.rx_mode = 1;
    // A value other than the blank entry's 0, so that the reset can be seen.
    log_entry.qsl_state = 3;
    // The keys must be queued before the call, because log_entry_create runs the editor itself.
    // Enter alone changes no field, so the values checked below are those that create set.
    push_repeated(K_ENTER, 12);
    log_entry_create();
    EXPECT_EQ(con.keys_left(), 0u);
    EXPECT_EQ(cursor_at_key, FIELD_POSITIONS);  // the edit follows at once
    EXPECT_STREQ(log_entry.date, "03/07/89");
    EXPECT_STREQ(log_entry.time_on, "09:05");
    EXPECT_STREQ(log_entry.time_off, "09:05");
    EXPECT_STREQ(log_entry.frequency, "14.250.00");
    EXPECT_EQ(log_entry.mode, 1);
    EXPECT_STREQ(log_entry.power, "     ");
    EXPECT_STREQ(log_entry.station, std::string(15, ' ').c_str());
    EXPECT_STREQ(log_entry.qsl_text, std::string(73, ' ').c_str());
    EXPECT_STREQ(log_entry.remark, std::string(73, ' ').c_str());
    EXPECT_STREQ(log_entry.rst_sent, "0-0-0");
    EXPECT_STREQ(log_entry.rst_received, "0-0-0");
    EXPECT_EQ(log_entry.qsl_state, 0);
    // Columns 62 to 78 in one piece: two reports of five characters with one blank between them,
    // two blanks, then state 0 as "None".
    EXPECT_EQ(screen_text(62, 11, 17), "0-0-0 0-0-0  None");
    // "QSL to: " is part of the field's text and not a fixed label, so it is blanked as well.
    EXPECT_EQ(screen_text(5, 13, 73), std::string(73, ' '));
}

}  // namespace
