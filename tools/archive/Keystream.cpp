#include "Keystream.h"

namespace archivetool {

void XorshiftKeystream::apply(uint8_t* data, size_t size) const {
    uint64_t x = _seeds[0], y = _seeds[1], z = _seeds[2], w = _seeds[3];
    for (size_t i = 0; i < size; ++i) {
        uint64_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        data[i] ^= uint8_t(w & 0xFF);
    }
}

std::unique_ptr<Keystream> makeKeystream(const std::string& name, const std::array<uint32_t, 4>& seeds) {
    if (name == "xorshift") return std::make_unique<XorshiftKeystream>(seeds);
    return nullptr;
}

} // namespace archivetool
