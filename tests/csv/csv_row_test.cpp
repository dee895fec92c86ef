// A model's entries as rows and rows as its entries: what the rows hold, what a row may give, and
// the reason for each row a model cannot hold.
#include "csv/csv_row.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "memories/exmem_model.h"
#include "tests/csv/model_files.h"

namespace {

// Asking for the form also installs the model, and it stays installed, so later calls that look at
// the installed model work on this one.
CsvRowForm form_of(const std::string& key) {
    return csv_row_form(*model_installed(key).model);
}

// The model must be installed first, because exmem_model() takes no key and answers for the
// installed one. The entry is returned as a copy, which a test may change without touching the
// model's own.
ExMemEntry empty_entry(const std::string& key) {
    model_installed(key);
    return *exmem_model().empty_entry;
}

std::string trimmed(const char* comment) {
    std::string text(comment);
    // For a text of blanks alone, or an empty one, the search gives npos, and npos + 1 wraps to 0,
    // so the result is empty. For "Home" and its padding it gives 3, and four characters are kept.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The comment length and the layout differ by model and steer the later tests: the length says
// where a long comment is cut, and the layout how many MHz digits an entry's text has, three for
// ft767, which goes up to 449.999990 MHz.
TEST(CsvRow, WhatEachModelsRowsHold) {
    const struct {
        const char* model;
        bool modes, tones;
        int comment_length;
        const char* layout;
    } cases[] = {
        {"ft980", true, false, 55, "01.000.00"},   {"ft747", true, false, 55, "01.000.00"},
        {"ft757ii", true, false, 55, "01.000.00"}, {"ft757", false, false, 60, "01.000.00"},
        {"ft767", true, true, 50, "001.000.00"},
    };
    for (const auto& c : cases) {
        const CsvRowForm form = form_of(c.model);
        EXPECT_EQ(form.modes, c.modes) << c.model;
        EXPECT_EQ(form.tones, c.tones) << c.model;
        EXPECT_EQ(form.comment_length, c.comment_length) << c.model;
        EXPECT_STREQ(form.freq_layout, c.layout) << c.model;
    }
}

struct FaultCase {
    const char* model;
    // Fields a case leaves out keep the defaults of RowFields (14.2 MHz, USB, no tone), so a fault
    // comes from the field the case names.
    RowFields row;
    const char* fault;  // "" for a row that is taken
};

TEST(CsvRow, RowsTheModelCannotHoldAndRowsItCan) {
    // A range's upper end is outside it: for ft980 29.999990 is taken and 30.000000 refused, one
    // step of 10 Hz apart. Ranges may have gaps, as ft767 takes 52 MHz and 449.999990 MHz but not
    // 100 MHz. A column the model's rows do not hold is not checked, so DV passes for ft757 and
    // DTCS for ft980.
    const FaultCase cases[] = {
        {"ft980", {.duplex = "+"}, "duplex '+': the memories hold no transmit offset"},
        {"ft980", {.duplex = "split"}, "duplex 'split': the memories hold no transmit offset"},
        {"ft980", {.duplex = "off"}, ""},
        {"ft980", {.duplex = "Off"}, ""},
        {"ft980", {.frequency = "abc"}, "frequency 'abc' is not a number of MHz"},
        {"ft980", {.frequency = ""}, "frequency '' is not a number of MHz"},
        {"ft980", {.frequency = "14.200005"}, "frequency 14.200005 MHz is finer than 10 Hz"},
        {"ft980",
         {.frequency = "30.000000"},
         "frequency 30.000000 MHz is outside every range the model receives"},
        {"ft980",
         {.frequency = "0.099990"},
         "frequency 0.099990 MHz is outside every range the model receives"},
        {"ft980", {.frequency = "0.100000"}, ""},
        {"ft980", {.frequency = "29.999990"}, ""},
        {"ft757",
         {.frequency = "0.499990"},
         "frequency 0.499990 MHz is outside every range the model receives"},
        {"ft757", {.frequency = "0.500000"}, ""},
        {"ft767", {.frequency = "52.000000", .mode = "FM"}, ""},  // a module's span, fitted or not
        {"ft767", {.frequency = "449.999990", .mode = "FM"}, ""},
        {"ft767",
         {.frequency = "450.000000", .mode = "FM"},
         "frequency 450.000000 MHz is outside every range the model receives"},
        {"ft767",
         {.frequency = "100.000000", .mode = "FM"},
         "frequency 100.000000 MHz is outside every range the model receives"},
        {"ft980", {.mode = "DV"}, "mode 'DV' is not one the model has"},
        {"ft747", {.mode = "RTTY"}, "mode 'RTTY' is not one the model has"},
        {"ft757", {.mode = "DV"}, ""},  // its rows hold no mode
        {"ft767", {.tone = "DTCS"}, "tone mode 'DTCS' is not one the model has"},
        {"ft767", {.tone = "Cross"}, "tone mode 'Cross' is not one the model has"},
        {"ft767", {.tone = "Tone", .rtone = "69.3"}, "tone 69.3 Hz is not one the model has"},
        {"ft767", {.tone = "TSQL", .ctone = "x"}, "tone 'x' is not a frequency in Hz"},
        {"ft767", {.tone = "tone", .rtone = "88.5"}, ""},
        {"ft980", {.tone = "DTCS"}, ""},  // its rows hold no tone
    };
    for (const FaultCase& c : cases) {
        const CsvRowForm form = form_of(c.model);
        // Kept aside to show that a refused row changes nothing in the entry.
        const ExMemEntry before = empty_entry(c.model);
        ExMemEntry entry = before;
        const CsvRowRead read = csv_row_read(form, row_fields(c.row), entry);
        EXPECT_EQ(read.fault, c.fault) << c.model << " " << c.row.frequency;
        if (*c.fault) {
            // A row is taken whole or not at all: a fault found in a late column must not leave an
            // earlier column's value behind. The whole struct is compared, so bytes after the end
            // of a text count too.
            EXPECT_EQ(std::memcmp(&entry, &before, sizeof entry), 0) << c.fault;
        }
    }
}

struct TakenCase {
    const char* model;
    RowFields row;
    // What the entry holds before the row is read. Modes and tones are indexes into the model's
    // lists, and starting from a value other than 0 tells a value that was kept from one that was
    // set to the first.
    int mode_before, tone_before;
    const char* freq;
    int mode, tone;
};

TEST(CsvRow, WhatARowGivesTheEntry) {
    // Tone takes its frequency from rtone and TSQL from ctone: with rtone 67.0 and ctone 100 the
    // result is 6, the index of 100.0. Indexes 0 and 33 are both 67.0 Hz, so an entry on 33 stays
    // there, while one on 5, another frequency, goes to 0. Where a case names no mode, the default
    // USB gives index 1 for ft767.
    const TakenCase cases[] = {
        {"ft980", {.frequency = "14.200000", .mode = "USB"}, 0, 0, "14.200.00", 1, 0},
        {"ft980", {.frequency = "0.1", .mode = "NFM"}, 0, 0, "00.100.00", 7, 0},
        {"ft980", {.frequency = "7.05", .mode = ""}, 3, 0, "07.050.00", 3, 0},  // mode kept
        {"ft747", {.frequency = "28.5", .mode = "NFM"}, 0, 0, "28.500.00", 7, 0},
        {"ft757", {.frequency = "21.3", .mode = "FM"}, 0, 0, "21.300.00", 0, 0},
        {"ft767",
         {.frequency = "147.31005", .tone = "Tone", .rtone = "100.0", .mode = "FM"},
         0,
         0,
         "147.310.05",
         4,
         6},
        {"ft767", {.tone = "Tone", .rtone = "74.7"}, 0, 0, "014.200.00", 1, 35},
        {"ft767", {.tone = "TSQL", .rtone = "67.0", .ctone = "100"}, 0, 0, "014.200.00", 1, 6},
        {"ft767", {.tone = "", .rtone = "100.0"}, 0, 9, "014.200.00", 1, 9},  // tone kept
        // A frequency both sets of tones have: the entry's own set is kept, else the first.
        {"ft767", {.tone = "Tone", .rtone = "67.0"}, 0, 33, "014.200.00", 1, 33},
        {"ft767", {.tone = "Tone", .rtone = "67.0"}, 0, 5, "014.200.00", 1, 0},
        {"ft767", {.tone = "Tone", .rtone = "88.5"}, 0, 40, "014.200.00", 1, 40},
        {"ft767", {.tone = "Tone", .rtone = "88.5"}, 0, 0, "014.200.00", 1, 4},
    };
    for (const TakenCase& c : cases) {
        const CsvRowForm form = form_of(c.model);
        ExMemEntry entry = empty_entry(c.model);
        // Set before the read, since an empty mode or tone keeps the entry's value and a repeated
        // frequency is settled by the tone already there.
        entry.mode = c.mode_before;
        entry.tone = c.tone_before;
        const CsvRowRead read = csv_row_read(form, row_fields(c.row), entry);
        EXPECT_EQ(read.fault, "") << c.model << " " << c.row.frequency;
        EXPECT_STREQ(entry.freq, c.freq) << c.model << " " << c.row.frequency;
        EXPECT_EQ(entry.mode, c.mode) << c.model << " " << c.row.frequency;
        EXPECT_EQ(entry.tone, c.tone) << c.model << " " << c.row.frequency;
    }
}

struct CommentCase {
    const char* model;
    std::string name, comment;
    std::string taken;  // without the blanks that pad it
    // True when a character has no counterpart in the entry's character set and becomes a question
    // mark, as the euro sign does; the row is still taken.
    bool lossy;
};

// Name and comment are joined by one blank when both are given, then cut to the model's length:
// for ft767 "Name " takes 5 of the 50 characters and leaves 45. Cutting is neither a fault nor
// lossy. CR and LF become a blank each, which keeps the comment on one line.
TEST(CsvRow, NameAndCommentAreTheComment) {
    const std::string long_text(70, 'x');
    const CommentCase cases[] = {
        {"ft980", "Home", "repeater, \"west\"", "Home repeater, \"west\"", false},
        {"ft980", "Home", "", "Home", false},
        {"ft980", "", "net at 8", "net at 8", false},
        {"ft980", "", "", "", false},
        {"ft980", "", "  indented", "  indented", false},
        {"ft980", "", long_text, std::string(55, 'x'), false},
        {"ft757", "", long_text, std::string(60, 'x'), false},
        {"ft767", "", long_text, std::string(50, 'x'), false},
        {"ft767", "Name", long_text, "Name " + std::string(45, 'x'), false},
        {"ft980", "", "M\xC3\xBCller", "M\x81ller", false},
        {"ft980", "", "5 \xE2\x82\xAC", "5 ?", true},
        {"ft980", "", "two\r\nlines", "two  lines", false},
    };
    for (const CommentCase& c : cases) {
        const CsvRowForm form = form_of(c.model);
        ExMemEntry entry = empty_entry(c.model);
        const RowFields row{.name = c.name, .comment = c.comment};
        const CsvRowRead read = csv_row_read(form, row_fields(row), entry);
        EXPECT_EQ(read.fault, "") << c.comment;
        EXPECT_EQ(read.lossy, c.lossy) << c.comment;
        EXPECT_EQ(trimmed(entry.comment), c.taken) << c.comment;
        // The comment always fills its whole width with blanks, even when the row gives none.
        EXPECT_EQ(std::strlen(entry.comment), static_cast<size_t>(form.comment_length))
            << c.comment;
    }
}

TEST(CsvRow, AnEntryAsARow) {
    const CsvRowForm form = form_of("ft767");
    ExMemEntry entry = empty_entry("ft767");
    std::strcpy(entry.freq, "147.310.05");
    entry.mode = 4;
    entry.tone = 35;
    // Nine bytes are copied without the terminating zero, so the padding of the empty entry still
    // follows them. A strcpy would end the comment here and the test would no longer show that the
    // padding is dropped.
    std::memcpy(entry.comment, " a, \"b\" \x81", 9);
    std::vector<std::string> fields;
    ASSERT_TRUE(csv_row_fields(form, 42, entry, fields));
    // The one tone of the entry goes into both tone columns. The comment loses its padding but
    // keeps its leading blank, and the single byte 81 becomes the two bytes of its UTF-8 form.
    EXPECT_EQ(fields, (std::vector<std::string>{"42", "", "147.310050", "", "0.000000", "Tone",
                                                "74.7", "74.7", "023", "NN", "FM", "5.00", "",
                                                " a, \"b\" \xC3\xBC", "", "", ""}));
    // This installs ft757 in place of ft767, so the entry must be fetched anew. Its rows hold no
    // mode or tone: those columns stay empty, and the tone frequency falls back to 88.5.
    const CsvRowForm no_modes = form_of("ft757");
    entry = empty_entry("ft757");
    ASSERT_TRUE(csv_row_fields(no_modes, 7, entry, fields));
    EXPECT_EQ(fields[CSV_FREQUENCY], "1.000000");
    EXPECT_EQ(fields[CSV_MODE], "");
    EXPECT_EQ(fields[CSV_TONE], "");
    EXPECT_EQ(fields[CSV_RTONE_FREQ], "88.5");
    EXPECT_EQ(fields[CSV_COMMENT], "~");
    // Not in the grouped form of a row's frequency, so no row can be made of the entry.
    std::strcpy(entry.freq, "14.2");
    EXPECT_FALSE(csv_row_fields(no_modes, 7, entry, fields));
}

}  // namespace
