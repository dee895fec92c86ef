/*
 * Turns the arguments into a log name and an output name, reads the whole log into memory,
 * converts it and writes the result in one piece. The checks on the names and on an existing
 * output come before the log is read, and the output is written only after the conversion, so a
 * log that cannot be read leaves an existing output as it was. Faulty records do not stop the run:
 * they are reported, and they change the exit status.
 */
#include "adif/adif_export.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "adif/adif_file.h"
#include "adif/adif_record.h"
#include "adif/session_record.h"
#include "memories/safe_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* USAGE = "usage: torva-adif [--force] [SESSION.LOG [OUT.adi | -]]\n";
constexpr const char* FORCE = "--force";
constexpr const char* DEFAULT_LOG = "SESSION.LOG";
constexpr const char* ADIF_EXTENSION = ".adi";
constexpr const char* STANDARD_OUTPUT = "-";
constexpr size_t LOG_LIMIT = size_t{256} << 20;  // far beyond any session log

int export_failed(std::ostream& err, const std::string& name, const char* reason) {
    err << name << ": " << reason << '\n';
    return ADIF_EXIT_FAILED;
}

struct ExportArgs {
    std::vector<std::string> names;
    bool force = false;
};

// --force anywhere among the arguments; the others are the names.
ExportArgs export_args_of(std::span<const std::string> args) {
    ExportArgs parsed;
    for (const std::string& arg : args) {
        if (arg == FORCE)
            parsed.force = true;
        else
            parsed.names.push_back(arg);
    }
    return parsed;
}

// File names only, "-" as the second; any other option is a usage error.
bool export_names_fit(std::span<const std::string> names) {
    if (names.size() > 2) return false;
    // Index 1 is the output name, the one place where a lone "-" passes; "-x" there, or "-" as the
    // log, is refused.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].starts_with('-') && !(i == 1 && names[i] == STANDARD_OUTPUT)) return false;
    return true;
}

std::string records_text(size_t count) {
    return std::to_string(count) + (count == 1 ? " record" : " records");
}

std::string export_text(const SessionLog& log) {
    std::vector<AdifRecord> records;
    for (const SessionRecord& record : log.records) records.push_back(adif_record_of(record));
    return adif_file_text(records, adif_timestamp(std::time(nullptr)));
}

}  // namespace

int adif_export_main(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const ExportArgs parsed = export_args_of(args);
    const std::vector<std::string>& names = parsed.names;
    // This has to come before export_names_fit, which refuses a leading "-". Since --force is
    // already taken out, "--force -h" shows the usage too.
    if (names.size() == 1 && (names[0] == "-h" || names[0] == "--help")) {
        out << USAGE;
        return ADIF_EXIT_DONE;
    }
    if (!export_names_fit(names)) {
        err << USAGE;
        return ADIF_EXIT_FAILED;
    }
    const std::string log_name = names.empty() ? DEFAULT_LOG : names[0];
    // Only the extension changes, so the output stays in the log's directory: logs/MAY.LOG gives
    // logs/MAY.adi.
    const std::string adif_name =
        names.size() > 1 ? names[1] : fs::path(log_name).replace_extension(ADIF_EXTENSION).string();

    std::error_code ignored;
    const bool to_file = adif_name != STANDARD_OUTPUT;
    // Compares the files and not the spelling of their names, so a link or another path to the log
    // is caught, even with --force. With the error code passed in, an output that does not exist
    // yet gives false instead of an exception.
    if (to_file && fs::equivalent(log_name, adif_name, ignored))
        return export_failed(err, adif_name, "would replace the session log, which is only read");
    if (to_file && !parsed.force && safe_file_output_exists(adif_name.c_str())) {
        err << ADIF_PROGRAM_ID << ": " << adif_name << " exists; nothing written (" << FORCE
            << " replaces it)\n";
        return ADIF_EXIT_FAILED;
    }
    std::string bytes;
    // Room for one byte over the limit lets the size check below tell a log of exactly LOG_LIMIT
    // bytes, which passes, from a longer one.
    if (safe_file_read(log_name.c_str(), bytes, LOG_LIMIT + 1) != 0)
        return export_failed(err, log_name, std::strerror(errno));
    if (bytes.size() > LOG_LIMIT) return export_failed(err, log_name, std::strerror(EFBIG));
    const SessionLog log = session_log_read(bytes);
    // Reported before the writing, so the faults are seen even when the output then fails.
    for (const SessionFault& fault : log.faults)
        err << log_name << ':' << fault.line << ": " << fault.reason << "; lines "
            << fault.first_line << " to " << fault.last_line << " skipped\n";

    const std::string text = export_text(log);
    if (!to_file) {
        if (!safe_stream_write(out, text))
            return export_failed(err, "standard output", std::strerror(errno));
    } else {
        if (safe_file_replace(adif_name.c_str(), text) != 0)
            return export_failed(err, adif_name, std::strerror(errno));
        err << adif_name << ": " << records_text(log.records.size()) << " written";
        if (!log.faults.empty()) err << ", " << log.faults.size() << " skipped";
        err << '\n';
    }
    // A log with neither records nor faults still counts as done.
    return log.faults.empty() ? ADIF_EXIT_DONE : ADIF_EXIT_SKIPPED;
}
