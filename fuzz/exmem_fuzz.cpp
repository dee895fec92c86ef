// The ExMem file reader on any bytes from a fresh list, then on its own save.
#include "fuzz/file_fuzz.h"
#include "memories/exmem_file.h"
#include "memories/exmem_list_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    exmem_init();
    file_fuzz_check(data, size, exmem_text_load, exmem_file_text);
    return 0;
}
