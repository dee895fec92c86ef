/*
 * Turns the form's drive and directory fields into a host directory and says what is there. The
 * field is split by DOS rules, the drive letter picks an environment variable that names the root,
 * and the parts are then applied below that root. Containment is checked twice: on the text, where
 * ".." may not climb above the root, and again after symbolic links are resolved.
 */
#include "installer/install_target.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The parts of a path below the drive, with "." dropped and ".." taken back; false when a ".."
// climbs above the drive's directory or a part holds the host's separator.
bool target_parts(std::string_view rest, std::vector<std::string_view>& parts) {
    while (!rest.empty()) {
        size_t end = rest.find('\\');
        std::string_view part = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // A leading, doubled or trailing backslash gives an empty part, which counts for nothing.
        if (part.empty() || part == ".") continue;
        if (part.find('/') != std::string_view::npos) return false;
        // \A\..\B leaves just B, while \A\..\..\B fails at the second "..", when no part is left
        // to take back.
        if (part != "..") {
            parts.push_back(part);
        } else if (parts.empty()) {
            return false;
        } else {
            parts.pop_back();
        }
    }
    return true;
}

// True when path, resolved, is root or lies below it.
bool target_inside(const fs::path& path, const fs::path& root) {
    // The comparison is purely textual, so both paths must be resolved beforehand. The root itself
    // gives ".", which counts as inside; a sibling gives a path that begins with "..".
    fs::path rel = path.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

DosPath dos_path_split(std::string_view text) {
    DosPath split;
    if (text.size() >= 2 && text[1] == ':') {
        split.drive = text.substr(0, 2);
        text.remove_prefix(2);
    }
    if (size_t slash = text.rfind('\\'); slash != std::string_view::npos) {
        split.dir = text.substr(0, slash + 1);
        text.remove_prefix(slash + 1);
    }
    // "." and ".." are names without an extension.
    size_t first = text.find_first_not_of('.');
    size_t dot = text.rfind('.');
    // The last dot starts an extension only after some other character: TORVA.NEW splits into
    // TORVA and .NEW, but .RC stays whole as a name.
    if (first != std::string_view::npos && dot != std::string_view::npos && dot > first) {
        split.ext = text.substr(dot);
        text = text.substr(0, dot);
    }
    split.name = text;
    return split;
}

std::string drive_variable(char letter) {
    // The cast matters because isalpha is undefined for a negative char.
    if (!std::isalpha(static_cast<unsigned char>(letter))) return {};
    return std::string("TORVA_DRIVE_") +
           static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

Target target_find(std::string_view drive, std::string_view dir) {
    const DosPath split = dos_path_split(dir);
    // The extension, and a drive typed in the directory field, are left out. Cutting at the first
    // blank removes the field's padding.
    std::string path = std::string(drive) + split.dir + split.name;
    path = path.substr(0, path.find(' '));
    // BAD_NAME is the answer of each return below that sets no other status.
    Target target{TargetStatus::BAD_NAME, path, {}};
    if (split.dir.empty()) return target;

    const std::string variable = drive_variable(drive.empty() ? ' ' : drive[0]);
    if (variable.empty()) {
        target.status = TargetStatus::BAD_DRIVE;
        return target;
    }
    const char* root_text = std::getenv(variable.c_str());
    if (root_text == nullptr || *root_text == '\0') {
        target.status = TargetStatus::NO_DRIVE;
        return target;
    }
    std::error_code ec;
    // The root is resolved here so that it can be compared with the resolved destination further
    // down.
    const fs::path root = fs::canonical(root_text, ec);
    if (ec || !fs::is_directory(root, ec)) {
        target.status = TargetStatus::DRIVE_MISSING;
        return target;
    }

    std::vector<std::string_view> parts;
    if (!target_parts(std::string_view(path).substr(std::min(drive.size(), path.size())), parts))
        return target;
    fs::path host = root;
    for (std::string_view part : parts) host /= part;
    // A symbolic link on the way may lead out of the drive.
    host = fs::weakly_canonical(host, ec);
    // weakly_canonical resolves the part of the path that exists and keeps the rest, so a
    // directory still to be created passes too.
    if (ec || !target_inside(host, root)) return target;

    const fs::file_status status = fs::status(host, ec);
    target.host = host;
    target.status = fs::is_directory(status) ? TargetStatus::EXISTS
                    : fs::exists(status)     ? TargetStatus::NOT_DIR
                                             : TargetStatus::ABSENT;
    return target;
}
