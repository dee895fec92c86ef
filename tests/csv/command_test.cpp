// The command torva-csv: its files, its reports and exit status, the files it refuses whole, and
// the failures that leave every file as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "csv/csv_command.h"
#include "csv/csv_exit.h"
#include "memories/exmem_list.h"
#include "memories/safe_file.h"
#include "models/programs.h"
#include "tests/csv/model_files.h"

namespace fs = std::filesystem;

namespace {

// Runs the command in a directory that starts empty: run hands the arguments to csv_main with
// string streams for its output and reports, and the tests compare the exit status, the reports,
// the names in the directory and the bytes of the files. Exports come first, then imports, files
// refused whole, usage errors and failed reads and writes. The last test starts the built program
// through the shell. Input files come from exmem_file_of and row_line, and the expected ExMem
// files are built the same way.
class CsvCommand : public InTempDir {
protected:
    // err holds the reports of the latest run alone, as run empties it first, so it must be
    // checked before the next run. out is not emptied and collects over the runs of a test.
    std::ostringstream out, err;
    int run(const std::vector<std::string>& args) {
        err.str("");
        return csv_main(args, MODEL_PROGRAMS, out, err);
    }
};

// The ExMem file of the model with entry n at the frequency, all else its start values.
std::string exmem_with(const std::string& key, int n, const char* freq) {
    return exmem_file_of(key, [&](ExMemEntry(&list)[100]) {
        // The + 1 takes the closing NUL along, so "03.700.00" copies 10 bytes; what lies behind
        // them in the field keeps its start value. memcpy checks nothing: the text and its NUL
        // must fit the field, and n must be 0 to 99.
        const size_t size = std::strlen(freq) + 1;
        std::memcpy(list[n].freq, freq, size);
    });
}

TEST_F(CsvCommand, ExportWritesTheFilesNameWithCsv) {
    file_write("EXMEMS.EM", exmem_file_of("ft980"));
    EXPECT_EQ(run({"export", "EXMEMS.EM"}), CSV_EXIT_DONE);
    EXPECT_EQ(err.str(), "EXMEMS.csv: 100 rows written\n");
    const std::string csv = file_bytes("EXMEMS.csv");
    // Frequencies are written in MHz with six decimals. Entries still at their start values get a
    // row too, which makes the 100.
    EXPECT_TRUE(csv.starts_with(CSV_HEADER +
                                "0,,7.310000,,0.000000,,88.5,88.5,023,NN,AM,5.00,,Extended "
                                "memories give you 100-channel ability,,,\r\n"
                                "1,,1.000000,,0.000000,,88.5,88.5,023,NN,LSB,5.00,,~,,,\r\n"))
        << csv;
    EXPECT_EQ(out.str(), "");
    // The listing also shows that no temporary file is left behind.
    EXPECT_EQ(names(), (std::vector<std::string>{"EXMEMS.EM", "EXMEMS.csv"}));
}

TEST_F(CsvCommand, AnExistingCsvIsKeptWithoutForce) {
    file_write("EXMEMS.EM", exmem_file_of("ft747"));
    file_write("EXMEMS.csv", "an earlier list");
    file_write("target.csv", "an earlier list");
    // The link leads to a file with contents, so writing through it would lose them just as
    // writing to the file itself would.
    fs::create_symlink("target.csv", "link.csv");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"export", "EXMEMS.EM"}, {"export", "EXMEMS.EM", "link.csv"}}) {
        EXPECT_EQ(run(args), CSV_EXIT_FAILED);
        // The report names the output: the third argument where one is given, otherwise the name
        // made from the input's.
        const std::string name = args.size() > 2 ? args[2] : "EXMEMS.csv";
        EXPECT_EQ(err.str(),
                  "torva-csv: " + name + " exists; nothing written (--force replaces it)\n");
    }
    EXPECT_EQ(file_bytes("EXMEMS.csv"), "an earlier list");
    EXPECT_EQ(file_bytes("target.csv"), "an earlier list");
    EXPECT_EQ(run({"export", "--force", "EXMEMS.EM"}), CSV_EXIT_DONE);
    EXPECT_TRUE(file_bytes("EXMEMS.csv").starts_with(CSV_HEADER));
    // --force is taken before or after the names. Given a link, it replaces the contents of
    // target.csv and leaves the link standing; a new file put in the place of link.csv would fail
    // the two checks below.
    EXPECT_EQ(run({"export", "EXMEMS.EM", "link.csv", "--force"}), CSV_EXIT_DONE);
    EXPECT_TRUE(fs::is_symlink("link.csv"));
    EXPECT_TRUE(file_bytes("target.csv").starts_with(CSV_HEADER));
}

TEST_F(CsvCommand, DashIsTheStandardOutput) {
    file_write("EXMEMS.EM", exmem_file_of("ft757"));
    // A real file of that name must keep its bytes, which shows that the dash is not used as a
    // path.
    file_write("-", "a file named -");
    EXPECT_EQ(run({"export", "EXMEMS.EM", "-"}), CSV_EXIT_DONE);
    // No count of rows is reported here, unlike an export to a file.
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(out.str().starts_with(CSV_HEADER +
                                      "0,,7.310000,,0.000000,,88.5,88.5,023,NN,,5.00,,Extended "
                                      "memories give you 100-channel ability,,,\r\n"));
    EXPECT_EQ(file_bytes("-"), "a file named -");
}

// One input and the report it earns, used for the refusals of export and of import alike.
struct RefusedFile {
    const char* name;
    std::string bytes;
    // For export, the text behind the file's name. For import it begins with the line number, and
    // a report that ends in ": " gets the list of expected columns added by the test.
    const char* report;
};

TEST_F(CsvCommand, ExportRefusesFilesOfNoRadioProgram) {
    // Several cases are cut from this one good file. The header put in for Newer has 24
    // characters, CR LF and 0x1A, 27 bytes in all, as many as substr(27) drops, so what follows
    // keeps its place.
    const std::string exmem = exmem_file_of("ft980");
    const RefusedFile cases[] = {
        {"Empty", "", "not an ExMem or SnapShot file of the radio programs"},
        {"Text", "Location,Name\r\n", "not an ExMem or SnapShot file of the radio programs"},
        {"OtherProgram", "  ExMems   OTHER/v1.00\r\n\x1a",
         "not an ExMem or SnapShot file of the radio programs"},
        {"OtherKind", "  QuickL  TORVA980/v0.95\r\n\x1a",
         "not an ExMem or SnapShot file of the radio programs"},
        {"EndsEarly", exmem.substr(0, 500), "file ends early"},
        {"Damaged", exmem.substr(0, 249) + "x" + exmem.substr(250), "damaged line 5"},  // a comma
        {"Newer", "  ExMems  TORVA980/v9.00\r\n\x1a" + exmem.substr(27),
         "from another model/version"},
    };
    for (const RefusedFile& c : cases) {
        file_write("IN.EM", c.bytes);
        EXPECT_EQ(run({"export", "IN.EM"}), CSV_EXIT_FAILED) << c.name;
        EXPECT_EQ(err.str(), std::string("IN.EM: ") + c.report + "\n") << c.name;
    }
    // The cases share one input name, so an IN.csv written by one of them would show up here.
    EXPECT_EQ(names(), std::vector<std::string>{"IN.EM"});
}

TEST_F(CsvCommand, AnOlderVersionOfTheProgramIsItsOwn) {
    std::string file = exmem_file_of("ft767");
    // Both version texts have 5 characters, so the rest of the file keeps its place. An earlier
    // version passes where v9.00 is refused in the test above.
    const size_t version = file.find("v0.95");
    file.replace(version, 5, "v0.90");
    file_write("OLD.EM", file);
    EXPECT_EQ(run({"export", "OLD.EM", "-"}), CSV_EXIT_DONE) << err.str();
    EXPECT_NE(out.str().find("\r\n0,,7.310000,,0.000000,Tone,67.0,67.0,023,NN,AM,"),
              std::string::npos);
}

TEST_F(CsvCommand, ImportIntoANewFileGivesTheStartValuesElsewhere) {
    file_write("LIST.csv", CSV_HEADER + row_line({.location = "5", .frequency = "14.2"}));
    EXPECT_EQ(run({"import", "LIST.csv", "--model", "ft980"}), CSV_EXIT_DONE);
    EXPECT_EQ(err.str(), "EXMEMS.EM: 1 row imported\n");
    // 14.2 MHz is stored as the text 14.200.00, and the 55 places of the comment come out blank
    // rather than with a start text. The comparison covers the whole file, so the 99 other entries
    // must hold their start values byte for byte.
    const std::string expected = exmem_file_of("ft980", [](ExMemEntry(&list)[100]) {
        std::strcpy(list[5].freq, "14.200.00");
        list[5].mode = 1;
        std::memset(list[5].comment, ' ', 55);
    });
    EXPECT_EQ(file_bytes("EXMEMS.EM"), expected);
}

TEST_F(CsvCommand, ImportKeepsTheOtherEntriesOfAnExistingFile) {
    // Entry 7 differs from the start values: an import that made the file afresh instead of
    // changing it would lose this frequency.
    file_write("MINE.EM", exmem_with("ft747", 7, "03.700.00"));
    file_write("LIST.csv",
               CSV_HEADER + row_line({.location = "5", .frequency = "14.2", .mode = "NFM"}));
    EXPECT_EQ(run({"import", "--model", "ft747", "LIST.csv", "MINE.EM"}), CSV_EXIT_DONE);
    const std::string expected = exmem_file_of("ft747", [](ExMemEntry(&list)[100]) {
        std::strcpy(list[7].freq, "03.700.00");
        std::strcpy(list[5].freq, "14.200.00");
        // NFM in the list is mode number 7 of this model.
        list[5].mode = 7;
        std::memset(list[5].comment, ' ', 55);
    });
    EXPECT_EQ(file_bytes("MINE.EM"), expected);
}

TEST_F(CsvCommand, ImportRefusesAnExMemFileOfAnotherRadio) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {exmem_file_of("ft747"), "OUT.EM: not an ExMem file of TORVA980\n"},
        {snapshot_file_of("ft980"), "OUT.EM: not an ExMem file of TORVA980\n"},
        {exmem_file_of("ft980").substr(0, 400), "OUT.EM: file ends early\n"},
        {"plain text\n", "OUT.EM: not an ExMem file of TORVA980\n"},
    };
    // One list serves the four cases, so the reports differ by OUT.EM alone. The file is judged
    // before it is changed, and its bytes must be the same after the refusal.
    file_write("LIST.csv", CSV_HEADER + row_line({}));
    for (const auto& [bytes, report] : cases) {
        file_write("OUT.EM", bytes);
        EXPECT_EQ(run({"import", "LIST.csv", "--model", "ft980", "OUT.EM"}), CSV_EXIT_FAILED);
        EXPECT_EQ(err.str(), report);
        EXPECT_EQ(file_bytes("OUT.EM"), bytes);
    }
}

TEST_F(CsvCommand, RowsTheModelCannotHoldAreReportedAndSkipped) {
    // The numbers count lines of the file, not rows: the comment with a line end inside covers 4
    // and 5, so the next row is on 6. The rows on 2, 4 and 13 are taken and the eight others
    // passed over, which gives the counts of the last report.
    const std::string list = CSV_HEADER +
                             row_line({.location = "1", .frequency = "14.2"}) +         // line 2
                             row_line({.location = "2", .frequency = "45.000000"}) +    // 3
                             row_line({.location = "3", .comment = "two\r\nlines"}) +   // 4-5
                             row_line({.location = "100"}) +                            // 6
                             row_line({.location = "-1"}) +                             // 7
                             row_line({.location = "x"}) +                              // 8
                             row_line({.location = "4", .duplex = "-"}) +               // 9
                             row_line({.location = "5", .mode = "DV"}) +                // 10
                             row_line({.location = "1", .frequency = "7.0"}) +          // 11
                             "6,,14.2\r\n" +                                            // 12
                             row_line({.location = "7", .comment = "5 \xE2\x82\xAC"});  // 13
    file_write("LIST.csv", list);
    // Skipped rows change the exit status although the file is written with the rows that fit.
    EXPECT_EQ(run({"import", "LIST.csv", "--model", "ft980"}), CSV_EXIT_SKIPPED);
    EXPECT_EQ(err.str(),
              "LIST.csv:3: frequency 45.000000 MHz is outside every range the model receives; "
              "skipped\n"
              "LIST.csv:6: location '100' is not 0 to 99; skipped\n"
              "LIST.csv:7: location '-1' is not 0 to 99; skipped\n"
              "LIST.csv:8: location 'x' is not 0 to 99; skipped\n"
              "LIST.csv:9: duplex '-': the memories hold no transmit offset; skipped\n"
              "LIST.csv:10: mode 'DV' is not one the model has; skipped\n"
              "LIST.csv:11: location 1 was given on line 2 already; skipped\n"
              "LIST.csv:12: 3 fields where the header has 17; skipped\n"
              "LIST.csv:13: characters that code page 437 lacks are written as ?\n"
              "EXMEMS.EM: 3 rows imported, 8 skipped\n");
    EXPECT_EQ(run({"export", "EXMEMS.EM", "-"}), CSV_EXIT_DONE);
    EXPECT_NE(out.str().find("\r\n1,,14.200000,"), std::string::npos);
    // CR and LF inside the comment each became a blank, hence the two blanks.
    EXPECT_NE(out.str().find(",two  lines,"), std::string::npos);
    EXPECT_NE(out.str().find(",5 ?,"), std::string::npos);
}

TEST_F(CsvCommand, ALastDvcodeColumnAndAByteOrderMarkAreRead) {
    std::string row = row_line({.location = "9", .frequency = "3.5"});
    // size - 2 is the place before the closing CR LF. The comma put there adds an empty eighteenth
    // field, to match the DVCODE column that the header below gets in the same place.
    row.insert(row.size() - 2, ",");
    file_write("LIST.csv",
               "\xEF\xBB\xBF" + CSV_HEADER.substr(0, CSV_HEADER.size() - 2) + ",DVCODE\r\n" + row);
    EXPECT_EQ(run({"import", "LIST.csv", "--model", "ft757ii"}), CSV_EXIT_DONE) << err.str();
    EXPECT_EQ(err.str(), "EXMEMS.EM: 1 row imported\n");
}

// A text that is no memory list leaves the output as it was, or not there.
TEST_F(CsvCommand, ATextThatIsNoMemoryListIsRefusedWhole) {
    const std::string columns =
        "not the columns of a memory list (Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,"
        "cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL)";
    // Taken without its CR LF so that columns can be added. Further down, substr(13) drops
    // "Location,Name" and substr(8) drops "Location", to put other words in their place.
    const std::string header = CSV_HEADER.substr(0, CSV_HEADER.size() - 2);
    const std::string row = row_line({});
    const RefusedFile cases[] = {
        {"Empty", "", "1: "},
        {"RowsWithoutHeader", row + row, "1: "},
        {"ForeignColumns", "Channel,Frequency,Mode\r\n1,14.2,USB\r\n", "1: "},
        {"AColumnMore", header + ",Bank\r\n" + row, "1: "},
        {"AColumnLess", "Location,Name\r\n" + row, "1: "},
        {"OtherOrder", "Name,Location" + header.substr(13) + "\r\n" + row, "1: "},
        {"LowerCase", "location" + header.substr(8) + "\r\n" + row, "1: "},
        {"AfterEmptyLines", "\r\n\r\n" + row, "3: "},
        {"Binary", CSV_HEADER + row + std::string("\0\x01\x02", 3), "3: not text (a NUL byte)"},
        {"NotUtf8", CSV_HEADER + row + "9,,14.2,caf\xE9\r\n", "3: not UTF-8 text"},
        {"QuoteOutOfPlace", CSV_HEADER + row + "1,a\"b,14.2\r\n", "3: a quote out of place"},
        {"NoClosingQuote", CSV_HEADER + row + "1,\"open\r\n" + row,
         "3: a quoted field without its closing quote"},
        {"AnExMemFile", exmem_file_of("ft980"), "1: "},
    };
    const std::string earlier = exmem_file_of("ft980");
    for (const RefusedFile& c : cases) {
        std::string report = c.report;
        if (report.ends_with(": ")) report += columns;
        file_write("LIST.csv", c.bytes);
        EXPECT_EQ(run({"import", "LIST.csv", "--model", "ft980"}), CSV_EXIT_FAILED) << c.name;
        EXPECT_EQ(err.str(), "LIST.csv:" + report + "; nothing written\n") << c.name;
        EXPECT_EQ(names(), std::vector<std::string>{"LIST.csv"}) << c.name;
        // The first run had no file to change and must not make one; the second has one to lose
        // and must leave it alone.
        file_write("OUT.EM", earlier);
        EXPECT_EQ(run({"import", "LIST.csv", "--model", "ft980", "OUT.EM"}), CSV_EXIT_FAILED);
        EXPECT_EQ(file_bytes("OUT.EM"), earlier) << c.name;
        // Removed so that the listing in the next case finds LIST.csv alone.
        fs::remove("OUT.EM");
    }
}

TEST_F(CsvCommand, UsageErrors) {
    // Neither a nor LIST.csv exists, and still the usage text is the answer: the arguments are
    // judged before the files are looked for. A dash is refused as the input, and --force is
    // refused for import.
    const std::vector<std::string> cases[] = {
        {},
        {"convert", "a"},
        {"export"},
        {"export", "a", "b", "c"},
        {"export", "-"},
        {"export", "a", "-x"},
        {"export", "a", "--model", "ft980"},
        {"import", "LIST.csv"},
        {"import", "LIST.csv", "--model"},
        {"import", "LIST.csv", "--model", "ft980", "--model", "ft747"},
        {"import", "LIST.csv", "--model", "ft980", "a", "b"},
        {"import", "-", "--model", "ft980"},
        {"import", "LIST.csv", "--model", "ft980", "--force"},
        {"--force"},
    };
    for (const std::vector<std::string>& args : cases) {
        EXPECT_EQ(run(args), CSV_EXIT_FAILED) << testing::PrintToString(args);
        EXPECT_EQ(err.str(), CSV_USAGE) << testing::PrintToString(args);
    }
    // Well-formed arguments with an unknown model bring the list of models instead of the usage
    // text, again ahead of the missing LIST.csv.
    EXPECT_EQ(run({"import", "LIST.csv", "--model", "ft1000"}), CSV_EXIT_FAILED);
    EXPECT_EQ(err.str(), "torva-csv: no model ft1000 (ft747, ft757, ft757ii, ft767, ft980)\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(names().empty());
}

TEST_F(CsvCommand, FilesThatCannotBeReadOrWritten) {
    EXPECT_EQ(run({"export", "NONE.EM"}), CSV_EXIT_FAILED);
    EXPECT_EQ(err.str(), "NONE.EM: No such file or directory\n");
    EXPECT_EQ(run({"import", "NONE.csv", "--model", "ft980"}), CSV_EXIT_FAILED);
    EXPECT_EQ(err.str(), "NONE.csv: No such file or directory\n");
    file_write("EXMEMS.EM", exmem_file_of("ft980"));
    EXPECT_EQ(run({"export", "EXMEMS.EM", "none/out.csv"}), CSV_EXIT_FAILED);
    EXPECT_EQ(err.str(), "none/out.csv: No such file or directory\n");
    // /dev/full is a Linux device on which writes fail with ENOSPC. It exists, yet the export is
    // not stopped for want of --force: the failure comes from the write itself.
    EXPECT_EQ(run({"export", "EXMEMS.EM", "/dev/full"}), CSV_EXIT_FAILED);
    EXPECT_EQ(err.str(), "/dev/full: No space left on device\n");
    fs::create_directory("DIR.EM");
    file_write("LIST.csv", CSV_HEADER + row_line({}));
    EXPECT_EQ(run({"import", "LIST.csv", "--model", "ft980", "DIR.EM"}), CSV_EXIT_FAILED);
    EXPECT_EQ(err.str(), "DIR.EM: Is a directory\n");
    // The failed runs leave neither an output nor a temporary file beside the three names made
    // here.
    EXPECT_EQ(names(), (std::vector<std::string>{"DIR.EM", "EXMEMS.EM", "LIST.csv"}));
}

TEST_F(CsvCommand, NeitherCommandWritesOverTheFileItReads) {
    file_write("EXMEMS.EM", exmem_file_of("ft980"));
    fs::create_symlink("EXMEMS.EM", "link.csv");
    // --force gets past the check for an existing file, so the refusal comes from link.csv leading
    // back to the input. The names differ as text, as do LIST.csv and ./LIST.csv below, so
    // comparing the names as given would not find it.
    EXPECT_EQ(run({"export", "--force", "EXMEMS.EM", "link.csv"}), CSV_EXIT_FAILED);
    EXPECT_EQ(err.str(), "link.csv: would replace the file it is made from, which is only read\n");
    file_write("LIST.csv", CSV_HEADER + row_line({}));
    EXPECT_EQ(run({"import", "LIST.csv", "--model", "ft980", "./LIST.csv"}), CSV_EXIT_FAILED);
    EXPECT_EQ(err.str(), "./LIST.csv: would replace the memory list, which is only read\n");
    EXPECT_EQ(file_bytes("LIST.csv"), CSV_HEADER + row_line({}));
}

// A disk that fills up during the write leaves the earlier file and nothing beside it.
TEST_F(CsvCommand, AFailedWriteLeavesTheEarlierFile) {
    const std::string earlier = exmem_file_of("ft980");
    file_write("EXMEMS.EM", earlier);
    file_write("LIST.csv", CSV_HEADER + row_line({}));
    // Takes the place of the system's write: -1 with errno set is how a full disk answers, and
    // errno gives the text of the report.
    safe_file_set_writer([](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_EQ(run({"import", "LIST.csv", "--model", "ft980"}), CSV_EXIT_FAILED);
    EXPECT_EQ(err.str(), "EXMEMS.EM: No space left on device\n");
    // The import had a file to replace, this export has one to create. The listing below shows
    // neither OUT.csv nor a temporary file.
    EXPECT_EQ(run({"export", "EXMEMS.EM", "OUT.csv"}), CSV_EXIT_FAILED);
    EXPECT_EQ(file_bytes("EXMEMS.EM"), earlier);
    EXPECT_EQ(names(), (std::vector<std::string>{"EXMEMS.EM", "LIST.csv"}));
}

// The program itself, run in the directory: its files and its exit status for each outcome.
TEST_F(CsvCommand, TheProgramsExitStatus) {
    // The two output files land in the test's directory and are written over by the next call, so
    // they must be read before it. The quotes keep a program path with blanks in one piece, while
    // args is left for the shell to split.
    const auto status = [&](const std::string& args) {
        const int result = std::system(
            ("'" + std::string(TORVA_CSV_PATH) + "' " + args + " 2>stderr.txt >stdout.txt")
                .c_str());
        // An end other than a normal exit gives -1, which no exit status equals.
        return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    };
    const std::string file = exmem_file_of("ft767");
    file_write("EXMEMS.EM", file);
    EXPECT_EQ(status("export EXMEMS.EM"), CSV_EXIT_DONE);
    EXPECT_EQ(file_bytes("stderr.txt"), "EXMEMS.csv: 100 rows written\n");
    EXPECT_EQ(status("export EXMEMS.EM"), CSV_EXIT_FAILED);
    EXPECT_EQ(file_bytes("stderr.txt"),
              "torva-csv: EXMEMS.csv exists; nothing written (--force replaces it)\n");
    // The 100 rows just exported go into a new file, which must match the first byte for byte: the
    // list carries what is needed to rebuild these entries.
    EXPECT_EQ(status("import EXMEMS.csv --model ft767 BACK.EM"), CSV_EXIT_DONE);
    EXPECT_EQ(file_bytes("BACK.EM"), file);
    file_write("LIST.csv", CSV_HEADER + row_line({.location = "3"}) +
                               row_line({.location = "4", .frequency = "14.2", .mode = "DV"}));
    EXPECT_EQ(status("import LIST.csv --model ft767 BACK.EM"), CSV_EXIT_SKIPPED);
    EXPECT_EQ(file_bytes("stderr.txt"),
              "LIST.csv:3: mode 'DV' is not one the model has; skipped\n"
              "BACK.EM: 1 row imported, 1 skipped\n");
    file_write("LIST.csv", "no,such,list\n");
    // Read afresh, since the import before this one wrote to BACK.EM and the bytes in file are no
    // longer the measure.
    const std::string before = file_bytes("BACK.EM");
    EXPECT_EQ(status("import LIST.csv --model ft767 BACK.EM"), CSV_EXIT_FAILED);
    EXPECT_EQ(file_bytes("BACK.EM"), before);
    EXPECT_EQ(status("export EXMEMS.EM -"), CSV_EXIT_DONE);
    EXPECT_TRUE(file_bytes("stdout.txt").starts_with(CSV_HEADER));
    EXPECT_EQ(status("export"), CSV_EXIT_FAILED);
    EXPECT_EQ(file_bytes("stderr.txt"), CSV_USAGE);
    // Help that was asked for counts as success and goes to standard output; after a wrong call
    // the same usage text goes to standard error with the failure status.
    EXPECT_EQ(status("--help"), CSV_EXIT_DONE);
    EXPECT_TRUE(file_bytes("stdout.txt").starts_with(CSV_USAGE));
    EXPECT_NE(file_bytes("stdout.txt").find("ft767 (FT-767GX)"), std::string::npos);
}

}  // namespace
