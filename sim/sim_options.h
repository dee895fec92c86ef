// The command line of radiosim: the model name, the wire faults, the log and state files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sim/model.h"

namespace radiosim {

struct FaultOptions {
    bool silent = false;
    std::optional<std::uint64_t> silent_after;
    bool wrong_echo = false;
    std::optional<std::uint64_t> wrong_echo_after;
    std::optional<std::uint64_t> cut_reply;
    std::optional<std::uint64_t> drop_answer;
    std::uint64_t stale = 0;
    std::optional<std::uint64_t> vanish_after;
    std::optional<std::uint64_t> power_cycle_after;
};

struct SimOptions {
    std::string log_path;
    std::string state_path;
    bool pace = false;
    bool help = false;
    bool version = false;  // --version alone
    FaultOptions faults;
};

// Parses argv: model name first, then options. Creates the model and hands it its own options.
// Returns an empty string on success, else the error text.
std::string sim_options_parse(int argc, char** argv, SimOptions& options,
                              std::unique_ptr<SimModel>& model);

// The whole usage text: with a model its start options, else those of every model.
std::string sim_usage(const SimModel* model);

}  // namespace radiosim
