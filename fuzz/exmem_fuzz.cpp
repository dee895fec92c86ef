// The ExMem file reader on any bytes from a fresh list, then a save of what it loaded.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "memories/exmem_file.h"
#include "memories/exmem_list_ops.h"
#include TORVA_MODEL_HEADER

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    radio_model_install(TORVA_MODEL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    exmem_init();
    exmem_text_load(std::string_view(reinterpret_cast<const char*>(data), size));
    exmem_text_load(exmem_file_text());
    return 0;
}
