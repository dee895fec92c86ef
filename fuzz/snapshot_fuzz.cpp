// The SnapShot reader on any bytes from the start values, then on its own save.
#include "fuzz/file_fuzz.h"
#include "memories/model_files.h"
#include "memories/snapshot_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    frame_model().defaults_load();
    snapshot_reserved = 0;
    file_fuzz_check(data, size, snapshot_text_load, snapshot_file_text);
    return 0;
}
