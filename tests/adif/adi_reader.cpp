/*
 * Splits ADIF text into a header map and one field map per record, in a single pass. adi_read goes
 * from one '<' to the next, takes the data by its byte count and gathers fields until <EOH> or
 * <EOR> moves them into the result. A fault it finds goes to broken, which throws with the byte
 * offset, so no partly read file is returned.
 */
#include "tests/adif/adi_reader.h"

#include <stdexcept>

namespace {

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return result;
}

[[noreturn]] void broken(const std::string& what, size_t at) {
    throw std::runtime_error(what + " at byte " + std::to_string(at));
}

}  // namespace

AdiFile adi_read(std::string_view text) {
    AdiFile file;
    AdiFields fields;
    bool in_header = !text.empty() && text[0] != '<';
    size_t pos = 0;
    for (size_t open; (open = text.find('<', pos)) != std::string_view::npos;) {
        const size_t close = text.find('>', open);
        if (close == std::string_view::npos) broken("a tag without '>'", open);
        const std::string tag = upper(text.substr(open + 1, close - open - 1));
        pos = close + 1;
        if (tag == "EOH" || tag == "EOR") {
            if (in_header != (tag == "EOH")) broken("<" + tag + "> out of place", open);
            (in_header ? file.header : file.records.emplace_back()) = std::move(fields);
            // A moved-from map has no promised content, so it is emptied before the next record.
            fields.clear();
            in_header = false;
            continue;
        }
        const size_t colon = tag.find(':');
        // Without a colon, colon + 1 wraps to 0, which keeps substr in range until the check below
        // rejects the tag.
        const size_t type_colon = tag.find(':', colon + 1);
        const std::string length = tag.substr(colon + 1, type_colon - colon - 1);
        if (colon == std::string::npos || colon == 0 || length.empty() ||
            length.find_first_not_of("0123456789") != std::string::npos)
            broken("a field without its length", open);
        const size_t size = std::stoul(length);
        if (pos + size > text.size()) broken("data past the end", open);
        if (!fields.emplace(tag.substr(0, colon), std::string(text.substr(pos, size))).second)
            broken("a field given twice", open);
        // Stepping over the data by its count lets a value contain '<' without starting a tag.
        pos += size;
    }
    if (in_header || !fields.empty()) broken("fields without <EOR>", text.size());
    return file;
}
