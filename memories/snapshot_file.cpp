/*
 * Turns the frame values into a file's text and back. Writer and reader keep one order: header,
 * the rows of snapshot_rows(), status block. The row and status formats come from file_model(), so
 * a new section has to go into both functions at the same place.
 */
#include "memories/snapshot_file.h"

#include "frames/frames.h"
#include "memories/file_command.h"
#include "memories/model_files.h"
#include "radio/frame_state.h"
#include "radio/update_modes.h"

char snapshot_file_name[FILE_NAME_LENGTH + 1] = "RADIO.SNP   ";
int snapshot_reserved = 0;

namespace {

FileNameDialog snapshot_dialog("SnapShot File", 21, snapshot_file_name);
// The test looks up file_model() when it is called, so the model in use at load time judges the
// header.
const FileKind SNAPSHOT_FILE{SNAPSHOT_KIND, "not a SnapShot file",
                             [](const char* kind, const char* tag) {
                                 return file_model().snapshot_header_accepted(kind, tag);
                             }};

}  // namespace

std::string snapshot_file_text() {
    std::string file;
    file_header_write(file, SNAPSHOT_KIND);
    const FileModel& model = file_model();
    for (const ExMemEntry* row : model.snapshot_rows()) model.row_write(file, *row);
    model.status_write(file);
    return file;
}

FileLoad snapshot_text_load(std::string_view text) {
    FileLoader load(text, {file_load_place(status_frame_state), file_load_place(memory_table),
                           file_load_place(snapshot_reserved)});
    load.header(SNAPSHOT_FILE);
    const FileModel& model = file_model();
    for (ExMemEntry* row : model.snapshot_rows())
        load.section([&model, row](FileScan& file) { return model.row_read(file, *row); });
    load.section(model.status_read);
    return load.result();
}

void snapshot_save() {
    file_command_save(snapshot_dialog, snapshot_file_name, snapshot_file_text);
}

// The frames show the loaded values before they go to the radio: when the link fails on the
// way, the screen holds what the program holds, which the next update sends.
void snapshot_load() {
    // A false result ends the command here: nothing is redrawn and no update to the radio starts.
    if (!file_command_load(snapshot_dialog, snapshot_file_name, snapshot_text_load)) return;
    redraw_frames();
    image_to_radio_update();
}
