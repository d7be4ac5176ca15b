#pragma once
// SHA-1 (FIPS 180-4) of a C string as 40 lowercase hex digits. One object, one digest.
#include <cstdint>

class PelmoraCrypt {
public:
    PelmoraCrypt();
    ~PelmoraCrypt() = default;

    // Processes one 64-byte block into the chaining words.
    PelmoraCrypt& SHA1(unsigned char* block);
    // out must hold 41 bytes.
    void getSHA1(char* text, char* out);

private:
    std::uint32_t m_h[5];
};
