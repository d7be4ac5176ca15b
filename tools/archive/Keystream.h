#pragma once
// Encryption passes the archive tool can run over a file's contents. The game's own
// keystream lives in its code; the tool only needs to produce matching bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace archivetool {

class Keystream {
public:
    virtual ~Keystream() = default;
    // XORs the keystream over one file's bytes; every file starts the stream afresh.
    virtual void apply(uint8_t* data, size_t size) const = 0;
};

// Xorshift over four 64-bit words seeded from four 32-bit values; one byte a step.
class XorshiftKeystream : public Keystream {
public:
    explicit XorshiftKeystream(const std::array<uint32_t, 4>& seeds) : _seeds(seeds) {}
    void apply(uint8_t* data, size_t size) const override;

private:
    std::array<uint32_t, 4> _seeds;
};

// "xorshift" is the only built-in pass; null for an unknown name.
std::unique_ptr<Keystream> makeKeystream(const std::string& name, const std::array<uint32_t, 4>& seeds);

} // namespace archivetool
