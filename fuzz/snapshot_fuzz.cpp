// The SnapShot reader on any bytes from the start values, then a save of what it loaded.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "memories/model_files.h"
#include "memories/snapshot_file.h"
#include "radio/model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    model_defaults_load();
    snapshot_reserved = 0;
    snapshot_text_load(std::string_view(reinterpret_cast<const char*>(data), size));
    snapshot_text_load(snapshot_file_text());
    return 0;
}
