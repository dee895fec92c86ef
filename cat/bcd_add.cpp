/*
 * Adds packed BCD in place, one carry running through both digits of each byte.
 */
#include "cat/bcd_add.h"

int bcd_add(uint8_t* dst, const uint8_t* src, int n) {
    int carry = 0;
    for (int i = n - 1; i >= 0; --i) {
        int lo = (dst[i] & 0x0F) + (src[i] & 0x0F) + carry;
        // 58 + 67: 8 + 7 leaves 5, carry 1; 5 + 6 + 1 leaves 2, carry 1.
        carry = lo > 9;
        if (carry) lo -= 10;
        int hi = (dst[i] >> 4) + (src[i] >> 4) + carry;
        carry = hi > 9;
        if (carry) hi -= 10;
        dst[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return carry;
}
