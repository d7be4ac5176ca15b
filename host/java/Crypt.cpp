/*
 * Runs one AES-128-CBC pass over a byte buffer through OpenSSL's EVP interface, with one code path
 * for both directions. The arguments are checked before a cipher context exists, and a failure
 * gives an empty optional rather than partial output.
 */
#include "host/java/Crypt.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/base/Log.h"

namespace host {

std::optional<std::vector<uint8_t>> Crypt::crypt(int mode, const std::vector<uint8_t>& data,
                                                 const std::string& key, const std::string& iv) {
    using engine::log;
    using engine::LogLevel;
    if (mode != 0 && mode != 1) {
        log(LogLevel::Error, "Crypt: unknown mode %d", mode);
        return std::nullopt;
    }
    // Never log the key or the data.
    if (key.size() != 16 || iv.size() != 16) {
        log(LogLevel::Error, "Crypt: key and IV must be 16 bytes (got %zu and %zu)", key.size(), iv.size());
        return std::nullopt;
    }
    // EVP takes and returns lengths as int, so the input and its padding must fit in one.
    if (data.size() > static_cast<size_t>(INT_MAX) - 32) {
        log(LogLevel::Error, "Crypt: %zu bytes is too much data", data.size());
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    auto k = reinterpret_cast<const unsigned char*>(key.data());
    auto v = reinterpret_cast<const unsigned char*>(iv.data());
    // EVP pads by default, so nothing sets it here; the last argument is 1 to encrypt, 0 to
    // decrypt.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, mode == 0 ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes: 5 bytes encrypt to 16, and 16 to 32.
    std::vector<uint8_t> out(data.size() + 16);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) {
        log(LogLevel::Warn, "Crypt: %s of %zu bytes failed", mode == 0 ? "encryption" : "decryption",
            data.size());
        return std::nullopt;
    }
    // Decryption drops the padding, so the buffer shrinks to what was written.
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

} // namespace host
