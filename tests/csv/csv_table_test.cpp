// CSV text read through libcsv and written with quotes where they are needed.
#include "csv/csv_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

struct ReadCase {
    const char* name;
    std::string text;
    // Counted from 1 in lines of the text, not in records.
    std::vector<int> lines;  // each record's first line
    std::vector<Fields> records;
};

TEST(CsvTable, ReadsRecordsAndTheLinesTheyBeginOn) {
    const ReadCase cases[] = {
        {"CrLf", "a,b\r\nc,d\r\n", {1, 2}, {{"a", "b"}, {"c", "d"}}},
        {"LfAlone", "a,b\nc,d\n", {1, 2}, {{"a", "b"}, {"c", "d"}}},
        {"CrAlone", "a,b\rc,d\r", {1, 2}, {{"a", "b"}, {"c", "d"}}},
        {"NoLastLineEnd", "a,b\r\nc,d", {1, 2}, {{"a", "b"}, {"c", "d"}}},
        {"EmptyFields", ",,\r\n", {1}, {{"", "", ""}}},
        {"EmptyLinesGiveNoRecord", "\r\na\r\n\r\n\nb\r\n", {2, 5}, {{"a"}, {"b"}}},
        {"BlanksAreData", " a , b \r\n", {1}, {{" a ", " b "}}},
        {"TabsAreData", "\ta\t\r\n", {1}, {{"\ta\t"}}},
        {"QuotedComma", "\"a,b\",c\r\n", {1}, {{"a,b", "c"}}},
        {"DoubledQuotes", "\"say \"\"hi\"\"\",x\r\n", {1}, {{"say \"hi\"", "x"}}},
        {"QuotedEmpty", "\"\",x\r\n", {1}, {{"", "x"}}},
        {"QuotedLineEnds", "\"one\r\ntwo\",x\r\nnext\r\n", {1, 3}, {{"one\r\ntwo", "x"}, {"next"}}},
        {"QuotedLfCounted", "\"a\nb\nc\"\nd\n", {1, 4}, {{"a\nb\nc"}, {"d"}}},
        {"Utf8Kept", "caf\xC3\xA9,\xE2\x82\xAC\r\n", {1}, {{"caf\xC3\xA9", "\xE2\x82\xAC"}}},
        {"Nothing", "", {}, {}},
    };
    for (const ReadCase& c : cases) {
        const CsvTable table = csv_table_read(c.text);
        // The reason is read only if the check fails, which is when there is a refusal to read it
        // from.
        EXPECT_FALSE(table.refusal) << c.name << ": " << table.refusal->reason;
        std::vector<int> lines;
        std::vector<Fields> records;
        for (const CsvRecord& record : table.records) {
            lines.push_back(record.line);
            records.push_back(record.fields);
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(records, c.records) << c.name;
    }
}

struct RefusalCase {
    const char* name;
    std::string text;
    // For a quote that is never closed, this is the line where it was opened, not the one where
    // the text ran out.
    int line;
    const char* reason;
};

TEST(CsvTable, RefusesQuotesOutOfPlace) {
    const RefusalCase cases[] = {
        {"QuoteInAnUnquotedField", "a,b\r\nc\"d,e\r\n", 2, "a quote out of place"},
        {"TextAfterTheClosingQuote", "a\r\n\r\n\"b\"c\r\n", 3, "a quote out of place"},
        {"BlankAfterTheClosingQuote", "\"b\" ,c\r\n", 1, "a quote out of place"},
        {"NoClosingQuote", "a\r\n\"b,c\r\nd\r\n", 2, "a quoted field without its closing quote"},
        {"NoClosingQuoteOnTheLastLine", "a\r\n\"b", 2, "a quoted field without its closing quote"},
    };
    for (const RefusalCase& c : cases) {
        const CsvTable table = csv_table_read(c.text);
        // Must stop the test on failure, because the next lines read through the refusal.
        ASSERT_TRUE(table.refusal) << c.name;
        EXPECT_EQ(table.refusal->line, c.line) << c.name;
        EXPECT_EQ(table.refusal->reason, c.reason) << c.name;
    }
}

// Commas, quotes and line ends need quotes, and so do blanks at either end of a field; blanks
// between words and UTF-8 letters do not.
TEST(CsvTable, QuotesAFieldOnlyWhereItNeedsThem) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"in between", "in between"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"one\r\ntwo", "\"one\r\ntwo\""},
        {"line\n", "\"line\n\""},
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& [field, text] : cases) EXPECT_EQ(csv_field(field), text) << field;
    EXPECT_EQ(csv_record(Fields{"1", "a,b", ""}), "1,\"a,b\",\r\n");
    // Without the quotes this record would be an empty line, which reads back as no record at all.
    EXPECT_EQ(csv_record(Fields{""}), "\"\"\r\n");
}

TEST(CsvTable, WhatIsWrittenReadsBackTheSame) {
    const std::vector<Fields> records = {
        {"0", "", "14.200000"},
        {"a,b", "say \"hi\", twice", " lead", "trail "},
        {"one\r\ntwo", "\"", "", ","},
        {"caf\xC3\xA9", "\t", "x"},
        {""},
        {"last"},
    };
    std::string text;
    for (const Fields& fields : records) text += csv_record(fields);
    const CsvTable table = csv_table_read(text);
    ASSERT_FALSE(table.refusal);
    // A different count must end the test here, since the loop indexes both lists by the same
    // number.
    ASSERT_EQ(table.records.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(table.records[i].fields, records[i]);
    EXPECT_EQ(table.records[3].line, 5);
    EXPECT_EQ(table.records[5].line, 7);
}

}  // namespace
