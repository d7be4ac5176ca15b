#pragma once
// The AES-128 of the Java side's Crypt class: CBC with PKCS#7 padding, the key and IV
// being the 16 bytes of their texts. Mode 0 encrypts, 1 decrypts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

class Crypt {
public:
    // No buffer (and a logged error) for a key or IV that is not 16 bytes, an unknown
    // mode, or a ciphertext that does not decrypt (wrong length or padding).
    static std::optional<std::vector<uint8_t>> crypt(int mode, const std::vector<uint8_t>& data,
                                                     const std::string& key, const std::string& iv);
};

} // namespace host
