/*
 * Reads the command line of torva-csv and hands the work to csv_export or csv_import. csv_main
 * takes the first argument as the command word, command_args sorts the rest into options and
 * names, and the function for the command checks that this mix suits it before it calls on. A mix
 * that does not suit prints the usage and ends with CSV_EXIT_FAILED, before any file is opened.
 */
#include "csv/csv_command.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "csv/csv_exit.h"
#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/csv_models.h"

namespace fs = std::filesystem;

const char* const CSV_USAGE =
    "usage: torva-csv export [--force] FILE [OUT.csv | -]\n"
    "       torva-csv import IN.csv --model MODEL [OUT]\n";

namespace {

constexpr const char* FORCE = "--force";
constexpr const char* MODEL = "--model";
constexpr const char* CSV_EXTENSION = ".csv";
constexpr const char* DEFAULT_EXMEM_FILE = "EXMEMS.EM";
constexpr const char* STANDARD_OUTPUT = "-";

// model is optional so that an absent --model differs from an empty name.
struct CommandArgs {
    std::vector<std::string> names;
    bool force = false;
    std::optional<std::string> model;
};

// The options anywhere among the arguments, the rest the names; nullopt for a usage error: an
// option of neither kind, --model without its name or twice.
std::optional<CommandArgs> command_args(std::span<const std::string> args) {
    CommandArgs parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == FORCE) {
            parsed.force = true;
        } else if (arg == MODEL) {
            // The test for an earlier --model comes first, so i moves on only for the first one.
            // The argument after it is taken as the model whatever it looks like, even with a
            // leading '-'.
            if (parsed.model || ++i == args.size()) return std::nullopt;
            parsed.model = args[i];
        } else if (arg.starts_with('-') && arg != STANDARD_OUTPUT) {
            // A lone "-" is no option and goes on to the names.
            return std::nullopt;
        } else {
            parsed.names.push_back(arg);
        }
    }
    return parsed;
}

int usage_error(std::ostream& err) {
    err << CSV_USAGE;
    return CSV_EXIT_FAILED;
}

int export_command(const CommandArgs& args, std::span<const ModelProgram> programs,
                   std::ostream& out, std::ostream& err) {
    const std::vector<std::string>& names = args.names;
    // Export takes the radio from the file's header, so --model is an error here. The test for no
    // names must stand before names[0] is read.
    if (args.model || names.empty() || names.size() > 2 || names[0] == STANDARD_OUTPUT)
        return usage_error(err);
    // Without a second name the list goes beside its source: "radio/MEM.EM" gives "radio/MEM.csv".
    const std::string output =
        names.size() > 1 ? names[1] : fs::path(names[0]).replace_extension(CSV_EXTENSION).string();
    return csv_export(programs, names[0], output, args.force, out, err);
}

int import_command(const CommandArgs& args, std::span<const ModelProgram> programs,
                   std::ostream& err) {
    const std::vector<std::string>& names = args.names;
    // --force belongs to export alone; import changes an existing output in place of refusing it.
    if (args.force || !args.model || names.empty() || names.size() > 2) return usage_error(err);
    for (const std::string& name : names)
        if (name == STANDARD_OUTPUT) return usage_error(err);
    const ModelProgram* program = csv_model_named(programs, *args.model);
    // The report lists the key of each program in the build, parted by commas, so the user can
    // pick one.
    if (!program) {
        std::string known;
        for (const ModelProgram& p : programs)
            known += (known.empty() ? "" : ", ") + std::string(p.entry->key);
        return csv_failed(err, "torva-csv", "no model " + *args.model + " (" + known + ")");
    }
    return csv_import(*program, names[0], names.size() > 1 ? names[1] : DEFAULT_EXMEM_FILE, err);
}

}  // namespace

int csv_main(std::span<const std::string> args, std::span<const ModelProgram> programs,
             std::ostream& out, std::ostream& err) {
    if (args.empty()) return usage_error(err);
    // The options are parsed before the command word is compared, so a bad option is a usage error
    // under any word.
    const std::optional<CommandArgs> parsed = command_args(args.subspan(1));
    if (!parsed) return usage_error(err);
    if (args[0] == "export") return export_command(*parsed, programs, out, err);
    if (args[0] == "import") return import_command(*parsed, programs, err);
    return usage_error(err);
}
