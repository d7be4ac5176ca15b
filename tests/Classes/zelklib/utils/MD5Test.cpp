/*
 * Checks the incremental MD5 routines against known digests and against OpenSSL on pseudo-random
 * data. A context goes through Init, zero or more Update calls and one Final, which writes 16
 * bytes and clears the context, so it needs a new Init before further use. Digests are compared as
 * lower-case hex, which keeps failures readable.
 */
#include "file-magic-pro/MD5.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// d must point to at least 16 bytes. The buffer holds two digits and the terminator snprintf adds;
// %02x keeps leading zeros, so 0x0c becomes "0c".
std::string hex(const unsigned char* d) {
    std::string s;
    char b[3];
    for (int i = 0; i < 16; ++i) {
        std::snprintf(b, sizeof b, "%02x", d[i]);
        s += b;
    }
    return s;
}

std::string ours(const std::string& data) {
    MD5_EX_CTX ctx;
    MD5_EX_Init(&ctx);
    MD5_EX_Update(&ctx, data.data(), data.size());
    unsigned char out[16];
    MD5_EX_Final(out, &ctx);
    return hex(out);
}

std::string openssl(const void* data, std::size_t size) {
    // Sized for OpenSSL's largest digest; MD5 fills the first 16 bytes, which is all that hex
    // reads.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EXPECT_EQ(1, EVP_Digest(data, size, out, &len, EVP_md5(), nullptr));
    return hex(out);
}

TEST(MD5, Rfc1321TestSuite) {
    struct Case {
        const char* input;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.digest, ours(c.input)) << '"' << c.input << '"';
}

// Sizes around the final block's boundaries, and a few multi-block ones.
TEST(MD5, BlockBoundariesMatchOpenSsl) {
    std::mt19937 rng(7);
    // Padding adds one byte and an 8-byte length, so 55 bytes still fit one 64-byte block (55 + 1
    // + 8 = 64) and 56 need a second. 119 and 120 repeat that edge one block later.
    for (std::size_t n : {0u, 1u, 55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 127u, 128u, 129u, 1000u, 4096u}) {
        std::string data(n, '\0');
        for (char& c : data)
            c = static_cast<char>(rng());
        EXPECT_EQ(openssl(data.data(), n), ours(data)) << n << " bytes";
    }
}

TEST(MD5, SplitFeedingGivesSameDigest) {
    std::mt19937 rng(11);
    for (int round = 0; round < 50; ++round) {
        std::vector<unsigned char> data(rng() % 5000);
        for (auto& c : data)
            c = static_cast<unsigned char>(rng());
        MD5_EX_CTX ctx;
        MD5_EX_Init(&ctx);
        std::size_t at = 0;
        while (at < data.size()) {
            // Capped by the bytes left, so the last piece ends exactly at the end of data.
            std::size_t piece = std::min<std::size_t>(rng() % 150, data.size() - at);
            MD5_EX_Update(&ctx, data.data() + at, piece); // pieces of 0 included
            at += piece;
        }
        unsigned char out[16];
        MD5_EX_Final(out, &ctx);
        EXPECT_EQ(openssl(data.data(), data.size()), hex(out)) << data.size() << " bytes";
    }
}

TEST(MD5, ContextIsZeroAfterFinal) {
    MD5_EX_CTX ctx;
    MD5_EX_Init(&ctx);
    // 34 bytes do not fill a block, so they wait in the context until Final.
    MD5_EX_Update(&ctx, "some bytes that stay in the buffer", 34);
    unsigned char out[16];
    MD5_EX_Final(out, &ctx);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&ctx);
    for (std::size_t i = 0; i < sizeof ctx; ++i)
        ASSERT_EQ(0, bytes[i]) << "byte " << i;
}

// The byte count wraps its low word at 2^29 bytes (512 MB) and carries into hi.
TEST(MD5, CountCarriesIntoHighWord) {
    MD5_EX_CTX ctx;
    MD5_EX_Init(&ctx);
    ctx.lo = 0x1fffffc0; // a whole number of blocks, 64 bytes short of the wrap
    unsigned char block[100] = {};
    MD5_EX_Update(&ctx, block, 64);
    EXPECT_EQ(0u, ctx.lo);
    EXPECT_EQ(1u, ctx.hi);
    // The low word starts again from 0 and reads 100, while hi keeps its carry.
    MD5_EX_Update(&ctx, block, 100);
    EXPECT_EQ(100u, ctx.lo);
    EXPECT_EQ(1u, ctx.hi);
}

} // namespace
