// torva-csv's exit status, as torva-adif's, and the reports of a failure.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

constexpr int CSV_EXIT_DONE = 0;  // every row converted
constexpr int CSV_EXIT_SKIPPED =
    1;                              // some rows skipped or changed, each reported; the rest written
constexpr int CSV_EXIT_FAILED = 2;  // a usage error, an existing output kept, a file refused, or
                                    // a file that could not be read or written

// "NAME: reason" on err; returns CSV_EXIT_FAILED.
int csv_failed(std::ostream& err, const std::string& name, const std::string& reason);

// The whole file into bytes; false, with the reason reported, when it could not be read or is
// longer than limit.
bool csv_file_read(std::ostream& err, const std::string& name, size_t limit, std::string& bytes);

// The last line for a file written: "NAME: 3 rows written" (the verb), ", 1 skipped" added for
// rows skipped.
void csv_summary(std::ostream& err, const std::string& name, const char* verb, size_t rows,
                 size_t skipped);

// "torva-csv: NAME exists; nothing written (--force replaces it)"
int csv_output_kept(std::ostream& err, const std::string& name);
