/*
 * Checks the SHA-1 hex text from PelmoraCrypt against published vectors and against OpenSSL at
 * lengths around the block boundaries.
 */
#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <cstdio>
#include <string>

#include "Classes/pelmora/core/PelmoraCrypt.h"

namespace {

std::string sha1(const std::string& text) {
    PelmoraCrypt c;
    // 40 hex digits and the terminating zero.
    char out[41];
    std::string copy = text;
    c.getSHA1(copy.data(), out);
    return out;
}
std::string reference(const std::string& text) {
    unsigned char d[20];
    ::SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), d);
    char hex[41];
    // Each call writes two digits and a zero that the next call overwrites; the last zero lands in
    // hex[40].
    for (int i = 0; i < 20; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", d[i]);
    return hex;
}

TEST(PelmoraCrypt, Fips180Vectors) {
    EXPECT_EQ(sha1(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // Padding adds at least 9 bytes to fill 64-byte blocks: 55 + 9 = 64 still fits one block, 56
    // needs a second, and 119 and 120 repeat this one block later.
    for (size_t n : {1, 55, 56, 57, 63, 64, 65, 119, 120, 128, 1000})
        EXPECT_EQ(sha1(std::string(n, 'a')), reference(std::string(n, 'a'))) << n;
}

} // namespace
