// The SnapShot reader on any bytes from the start values, then a save of what it loaded.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "memories/model_files.h"
#include "memories/snapshot_file.h"
#include TORVA_MODEL_HEADER

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    radio_model_install(TORVA_MODEL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    frame_model().defaults_load();
    snapshot_reserved = 0;
    snapshot_text_load(std::string_view(reinterpret_cast<const char*>(data), size));
    snapshot_text_load(snapshot_file_text());
    return 0;
}
