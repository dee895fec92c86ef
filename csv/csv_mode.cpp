/*
 * Finds a model's mode for a mode name from a CSV file, trying the exact name first and then the
 * same mode in another width. Names are compared in upper case, so the models' csv_mode names must
 * be in capitals to be found.
 */
#include "csv/csv_mode.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr char NARROW = 'N', WIDE = 'W';

std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// The mode without its width letter: "NFM" and "WFM" are "FM"; "FM" is itself.
std::string_view base_of(std::string_view name) {
    // More than two characters are required, so that at least two remain once the width letter is
    // gone.
    return name.size() > 2 && (name.front() == NARROW || name.front() == WIDE) ? name.substr(1)
                                                                               : name;
}

int index_named(const RadioCaps& caps, std::string_view name) {
    for (size_t i = 0; i < caps.modes.size(); ++i)
        if (name == caps.modes[i].csv_mode) return static_cast<int>(i);
    return -1;
}

}  // namespace

int csv_mode_index(const RadioCaps& caps, std::string_view name) {
    const std::string wanted = upper(name);
    if (const int exact = index_named(caps, wanted); exact >= 0) return exact;
    const std::string_view base = base_of(wanted);
    // A name without a width letter has only its narrow form left to try: "FM" becomes "NFM".
    if (base == wanted) return index_named(caps, std::string(1, NARROW) + wanted);
    if (const int wide = index_named(caps, base); wide >= 0) return wide;
    // "WFM" comes here when the model has neither WFM nor FM, and "NFM" is tried last.
    return index_named(caps, std::string(1, NARROW) + std::string(base));
}
