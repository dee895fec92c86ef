// A simulated radio model: its start options, its state and what it answers to each block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace radiosim {

using Bytes = std::vector<std::uint8_t>;

enum class AnswerKind { NONE, ECHO, REPLY };

// What the radio sends back for one received block: an echo of a command or a status reply.
struct Answer {
    AnswerKind kind = AnswerKind::NONE;
    Bytes bytes;
};

class SimModel {
public:
    virtual ~SimModel() = default;

    // Start options, all of the form --name VALUE. option_known tells whether the model takes
    // the name; option_set returns an empty string when the value was taken, else the error.
    virtual bool option_known(std::string_view name) const = 0;
    virtual std::string option_set(std::string_view name, std::string_view value) = 0;
    virtual const char* option_usage() const = 0;
    // Builds the start state from the options given.
    virtual void start() = 0;

    virtual std::size_t block_size() const = 0;
    // Acts on one complete block as the radio would and returns what goes back on the wire.
    virtual Answer block_answer(const std::uint8_t* block) = 0;
    // One log line (without newline) naming the block.
    virtual std::string block_log_line(const std::uint8_t* block) const = 0;
    // The radio's status image as it stands.
    virtual Bytes image() const = 0;
    // The radio switched off and on: it keeps its memories and VFOs, and a CAT switch comes up
    // off. A radio without one goes on as before.
    virtual void power_cycle() {}
};

// The model called name, or nullptr.
std::unique_ptr<SimModel> sim_model_create(std::string_view name);
// The model names, blank-separated, for the usage text.
std::string sim_model_names();
// The start options of every model, each under its name.
std::string sim_model_usages();

}  // namespace radiosim
