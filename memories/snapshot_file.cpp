#include "memories/snapshot_file.h"

#include "memories/file_command.h"
#include "memories/model_files.h"
#include "radio/frame_state.h"
#include "radio/update_modes.h"

char snapshot_file_name[FILE_NAME_LENGTH + 1] = "RADIO.SNP   ";
int snapshot_reserved = 0;

namespace {

FileNameDialog snapshot_dialog("SnapShot File", 21, snapshot_file_name);

}  // namespace

std::string snapshot_file_text() {
    std::string file;
    file_header_write(file, SNAPSHOT_KIND);
    for (const ExMemEntry* row : snapshot_rows()) file_row_write(file, *row);
    snapshot_status_write(file);
    return file;
}

FileLoad snapshot_text_load(std::string_view text) {
    FileScan file(text);
    FileHeader header;
    if (file_header_read(file, header) == SCAN_EOF) return FileLoad::ENDED;
    if (!snapshot_header_accepted(header.kind, header.tag)) return FileLoad::REFUSED;
    for (ExMemEntry* row : snapshot_rows())
        if (file_row_read(file, *row) == SCAN_EOF) return FileLoad::ENDED;
    return snapshot_status_read(file) == SCAN_EOF ? FileLoad::ENDED : FileLoad::LOADED;
}

void snapshot_save() {
    file_command_save(snapshot_dialog, snapshot_file_name, snapshot_file_text);
}

void snapshot_load() {
    if (file_command_load(snapshot_dialog, snapshot_file_name, snapshot_text_load))
        image_to_radio_update();
}
