/*
 * Turns the command line into a SimOptions and a model, and puts the usage text together. The
 * model is created from the first argument, because the later ones can be checked only once it can
 * say which names it knows. Each option is looked up among the wire options first and then offered
 * to the model, so a wire option hides a model option of the same name. The first error ends the
 * parse and leaves earlier settings in place. Help and version return no error but may leave the
 * model null, so callers test those flags before using it.
 */
#include "sim/sim_options.h"

#include <string_view>

namespace radiosim {

namespace {

constexpr std::uint64_t COUNT_MAX = 1000000000;

// Ten characters is the length of COUNT_MAX itself and can't overflow 64 bits. So 1000000000
// passes, 1000000001 fails the last comparison, and eleven characters fail even when they are
// leading zeros. value may hold a partial number after a failure.
bool count_parse(std::string_view text, std::uint64_t& value) {
    if (text.empty() || text.size() > 10) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value <= COUNT_MAX;
}

// Options of the wire itself; counted ones take N.
struct WireOption {
    std::string_view name;
    bool takes_value;
};
constexpr WireOption WIRE_OPTIONS[] = {
    {"log", true},
    {"state", true},
    {"pace", false},
    {"silent", false},
    {"silent-after", true},
    {"wrong-echo", false},
    {"wrong-echo-after", true},
    {"cut-reply", true},
    {"drop-answer", true},
    {"stale", true},
    {"vanish-after", true},
    {"power-cycle-after", true},
};

const WireOption* wire_option_find(std::string_view name) {
    for (const WireOption& option : WIRE_OPTIONS) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// Flags ignore value. Any name without a branch of its own lands in the last one and must be a
// count, so a new flag in WIRE_OPTIONS needs a branch here too.
std::string wire_option_set(std::string_view name, std::string_view value, SimOptions& options) {
    FaultOptions& faults = options.faults;
    if (name == "log") {
        options.log_path = value;
    } else if (name == "state") {
        options.state_path = value;
    } else if (name == "pace") {
        options.pace = true;
    } else if (name == "silent") {
        faults.silent = true;
    } else if (name == "wrong-echo") {
        faults.wrong_echo = true;
    } else {
        std::uint64_t n = 0;
        if (!count_parse(value, n)) return "--" + std::string(name) + ": expected a count";
        // These fields are optional, so a given 0 stays distinct from an option not given; stale
        // is a plain number whose 0 means no junk.
        if (name == "silent-after") faults.silent_after = n;
        if (name == "wrong-echo-after") faults.wrong_echo_after = n;
        if (name == "cut-reply") faults.cut_reply = n;
        if (name == "drop-answer") faults.drop_answer = n;
        if (name == "stale") faults.stale = n;
        if (name == "vanish-after") faults.vanish_after = n;
        if (name == "power-cycle-after") faults.power_cycle_after = n;
    }
    return "";
}

}  // namespace

std::string sim_options_parse(int argc, char** argv, SimOptions& options,
                              std::unique_ptr<SimModel>& model) {
    if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        options.help = true;
        return "";
    }
    // Only when it stands alone; with more arguments "--version" is taken as a model name.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        options.version = true;
        return "";
    }
    if (argc < 2) return "no model named";
    model = sim_model_create(argv[1]);
    if (!model) return "unknown model '" + std::string(argv[1]) + "'";
    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        // The model exists by now, so the usage shows its options alone. The short -h is accepted
        // only in place of the model.
        if (arg == "--help") {
            options.help = true;
            return "";
        }
        if (arg.substr(0, 2) != "--") return "unexpected argument '" + std::string(arg) + "'";
        arg.remove_prefix(2);
        std::string_view name = arg, value;
        bool inline_value = false;
        // Splits at the first '=' only, so "--mem=3=14.250.00/USB" gives the name "mem" and the
        // value "3=14.250.00/USB".
        if (std::size_t eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inline_value = true;
        }
        const WireOption* wire = wire_option_find(name);
        if (!wire && !model->option_known(name)) {
            return "unknown option '--" + std::string(name) + "'";
        }
        // Model options always take a value. inline_value records the '=' and not the value's
        // length: "--pace=" is refused, and "--log=" takes an empty value without using up the
        // next argument.
        bool takes_value = !wire || wire->takes_value;
        if (!takes_value && inline_value) return "--" + std::string(name) + " takes no value";
        if (takes_value && !inline_value) {
            if (i + 1 >= argc) return "--" + std::string(name) + " needs a value";
            // The next argument is taken whatever it looks like: "--log --pace" logs to a file
            // named "--pace".
            value = argv[++i];
        }
        std::string error =
            wire ? wire_option_set(name, value, options) : model->option_set(name, value);
        if (!error.empty()) return error;
    }
    return "";
}

std::string sim_usage(const SimModel* model) {
    return "usage: radiosim MODEL [options]\nmodels: " + sim_model_names() +
           "\n"
           "Prints the device path, then runs until SIGTERM, SIGINT or the end of stdin;\n"
           "a terminal as stdin is not read, so it can run in the background.\n"
           "options (all models):\n"
           "  --log FILE  --state FILE  --pace\n"
           "  --silent  --silent-after N  --wrong-echo  --wrong-echo-after N\n"
           "  --cut-reply N  --drop-answer N  --stale N  --vanish-after N\n"
           "  --power-cycle-after N\n" +
           (model ? model->option_usage() : sim_model_usages());
}

}  // namespace radiosim
