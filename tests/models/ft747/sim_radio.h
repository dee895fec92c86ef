// Test fixture: the FT-747GX driver talking to radiosim ft747.
#pragma once

#include <algorithm>
#include <cstring>

#include "models/ft747/ft747_image.h"
#include "tests/status_link_fixture.h"

// The image a raw status reply decodes to.
inline Ft747Image ft747_decoded(const simtest::Bytes& raw) {
    const Ft747Image kept = ft747_image;
    ft747_image = {};
    std::copy_n(raw.begin(), std::min<std::size_t>(raw.size(), FT747_STATUS_LENGTH),
                ft747_image.bytes);
    ft747_decode_status();
    const Ft747Image decoded = ft747_image;
    ft747_image = kept;
    return decoded;
}

inline bool ft747_image_equal(const Ft747Image& a, const Ft747Image& b) {
    return std::memcmp(a.bytes, b.bytes, FT747_STATUS_LENGTH) == 0;
}

class Ft747SimRadio : public StatusLinkSimRadio {
protected:
    Ft747SimRadio()
        : StatusLinkSimRadio("ft747", [] {
              ft747_driver().link_init();
              ft747_image = {};
          }) {}
};
