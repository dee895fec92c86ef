/*
 * Defines the extended memory list and its current index; exmem_init gives them their start
 * values.
 */
#include "memories/exmem_list.h"

ExMemEntry exmem_list[EXMEM_COUNT];
int16_t exmem_index = 0;
