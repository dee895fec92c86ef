/*
 * Holds the reports that export and import share, all written to the stream they pass in, and the
 * file read with its size limit. Functions that report a failure return CSV_EXIT_FAILED, so a
 * caller can report and return in one statement.
 */
#include "csv/csv_exit.h"

#include <cerrno>
#include <cstring>

#include "memories/safe_file.h"

int csv_failed(std::ostream& err, const std::string& name, const std::string& reason) {
    err << name << ": " << reason << '\n';
    return CSV_EXIT_FAILED;
}

bool csv_file_read(std::ostream& err, const std::string& name, size_t limit, std::string& bytes) {
    // One byte more than the limit is asked for, so that the size test below can tell a file of
    // exactly limit bytes from a longer one.
    if (safe_file_read(name.c_str(), bytes, limit + 1) != 0) {
        csv_failed(err, name, std::strerror(errno));
        return false;
    }
    if (bytes.size() > limit) {
        // No call has failed here, so the reason comes from EFBIG and not from errno.
        csv_failed(err, name, std::strerror(EFBIG));
        return false;
    }
    return true;
}

void csv_summary(std::ostream& err, const std::string& name, const char* verb, size_t rows,
                 size_t skipped) {
    err << name << ": " << rows << (rows == 1 ? " row " : " rows ") << verb;
    if (skipped > 0) err << ", " << skipped << " skipped";
    err << '\n';
}

int csv_output_kept(std::ostream& err, const std::string& name) {
    err << "torva-csv: " << name << " exists; nothing written (--force replaces it)\n";
    return CSV_EXIT_FAILED;
}
