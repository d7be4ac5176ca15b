/*
 * Computes the SHA-1 digest of a C string: SHA1 mixes one 64-byte block into the running state
 * m_h, and getSHA1 cuts the text into blocks, pads the end and prints the state as hex. The state
 * is set only in the constructor, so each text needs a new object.
 */
#include "Classes/pelmora/core/PelmoraCrypt.h"

#include <cstdio>
#include <cstring>

namespace {
std::uint32_t rol(std::uint32_t v, int n) {
    // n must lie between 1 and 31, as a shift by 32 is undefined.
    return (v << n) | (v >> (32 - n));
}
} // namespace

PelmoraCrypt::PelmoraCrypt() : m_h{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u} {}

PelmoraCrypt& PelmoraCrypt::SHA1(unsigned char* block) {
    std::uint32_t w[80];
    // Words are read big-endian, whatever the device's byte order.
    for (int i = 0; i < 16; ++i)
        w[i] = (std::uint32_t(block[i * 4]) << 24) | (std::uint32_t(block[i * 4 + 1]) << 16) |
               (std::uint32_t(block[i * 4 + 2]) << 8) | std::uint32_t(block[i * 4 + 3]);
    for (int i = 16; i < 80; ++i)
        w[i] = rol(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = m_h[0], b = m_h[1], c = m_h[2], d = m_h[3], e = m_h[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f, k;
        if (i < 20)
            f = (b & c) | (~b & d), k = 0x5A827999u;
        else if (i < 40)
            f = b ^ c ^ d, k = 0x6ED9EBA1u;
        else if (i < 60)
            f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDCu;
        else
            f = b ^ c ^ d, k = 0xCA62C1D6u;
        std::uint32_t t = rol(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rol(b, 30);
        b = a;
        a = t;
    }
    m_h[0] += a;
    m_h[1] += b;
    m_h[2] += c;
    m_h[3] += d;
    m_h[4] += e;
    return *this;
}

void PelmoraCrypt::getSHA1(char* text, char* out) {
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text);
    std::uint64_t length = std::strlen(text);
    unsigned char block[64];
    std::uint64_t left = length;
    while (left > 64) {
        std::memcpy(block, in, 64);
        SHA1(block);
        in += 64;
        left -= 64;
    }
    std::memset(block, 0, 64);
    std::memcpy(block, in, left);
    if (left == 64) {
        SHA1(block);
        std::memset(block, 0, 64);
        block[0] = 0x80;
    } else {
        block[left] = 0x80;
        // The last 8 bytes hold the length in bits, so the marker must fit before byte 56: 55
        // bytes left still fit in one block, 60 push the length into a second.
        if (left + 1 > 56) {
            SHA1(block);
            std::memset(block, 0, 64);
        }
    }
    std::uint64_t bits = length * 8;
    for (int i = 0; i < 8; ++i)
        block[56 + i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    SHA1(block);
    // out needs room for 41 characters, 40 hex digits and the NUL.
    std::snprintf(out, 41, "%08x%08x%08x%08x%08x", m_h[0], m_h[1], m_h[2], m_h[3], m_h[4]);
}
