/*
 * Carries one file command from the dialog to the disk and back. field must be the buffer the
 * dialog edits, since the path is taken from it after run returns. When run returns false, nothing
 * is read or written.
 */
#include "memories/file_command.h"

#include <cerrno>
#include <cstring>

#include "memories/safe_file.h"
#include "panel/error_box.h"

namespace {

// Far more than a SnapShot or ExMem file holds; what lies beyond is never read.
constexpr size_t FILE_READ_LIMIT = 1 << 20;

}  // namespace

void file_command_save(FileNameDialog& dialog, const char* field, std::string (*text)()) {
    if (!dialog.run(FILE_COMMAND_SAVE)) return;
    const std::string name = file_name_from_field(field);
    if (safe_file_replace(name.c_str(), text()) != 0) error_box_file(field, std::strerror(errno));
}

bool file_command_load(FileNameDialog& dialog, const char* field,
                       FileLoad (*load)(std::string_view text)) {
    if (!dialog.run(FILE_COMMAND_LOAD)) return false;
    const std::string name = file_name_from_field(field);
    std::string text;
    // A file cut at the limit still counts as read; the loader judges what it got.
    if (safe_file_read(name.c_str(), text, FILE_READ_LIMIT) != 0) {
        error_box_file(field, std::strerror(errno));
        return false;
    }
    return file_load_reported(load(text), field);
}
