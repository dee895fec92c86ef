// The rig-control commands on any bytes as a client would send them: each line (up to '\n') is
// asked whether it sets, then answered as the listener answers it, a set once refused as while
// the operator is inside a command and once run. One radio model is installed with its link
// off, so a set runs its radio job without serial traffic. Every reply is empty or ends with
// '\n', stays within a bound of the line's length, and asks to close only for q or Q; a refused
// set is answered with the refusal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cat/cat_engine.h"
#include "models/ft980/ft980_model.h"
#include "radio/model.h"
#include "shell/rig_commands.h"

namespace {

// The longest fixed reply (dump_state) is about 600 bytes; the extended form adds the
// command's name and its arguments again.
constexpr size_t REPLY_SLACK = 2048;
constexpr std::string_view REFUSED = "RPRT -9\n";

void check(bool ok) {
    if (!ok) std::abort();
}

void reply_check(const RigReply& reply, std::string_view line) {
    check(reply.text.empty() || reply.text.back() == '\n');
    check(reply.text.size() <= line.size() + REPLY_SLACK);
}

// The first word after an optional '+', as the parser splits words.
bool line_quits(std::string_view line) {
    size_t i = !line.empty() && line.front() == '+' ? 1 : 0;
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < line.size() && space(line[i])) ++i;
    size_t end = i;
    while (end < line.size() && !space(line[end])) ++end;
    const std::string_view word = line.substr(i, end - i);
    return word == "q" || word == "Q";
}

void line_serve(std::string_view line) {
    const bool sets = rig_line_sets(line);
    if (sets) {
        const RigReply busy = rig_busy(line);
        reply_check(busy, line);
        check(!busy.close);
        check(busy.text.size() >= REFUSED.size() &&
              busy.text.compare(busy.text.size() - REFUSED.size(), REFUSED.size(), REFUSED) == 0);
    }
    const RigReply reply = rig_command(line);
    reply_check(reply, line);
    check(reply.close == line_quits(line));
    check(!reply.close || !sets);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    radio_model_install(FT980_MODEL);
    cat_link_active = 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    frame_model().defaults_load();
    rig_refresh_reset();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        line_serve(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return 0;
}
