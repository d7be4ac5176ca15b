/*
 * Checks PelmoraBase64 in both directions against known vectors, then pins down what decoding
 * yields for padding and malformed text. The helpers take ownership of the arrays that encode and
 * decode return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/pelmora/core/PelmoraBase64.h"

namespace {

std::string enc(std::string in) {
    PelmoraBase64 b;
    std::unique_ptr<char[]> out(b.encode(in.data(), in.size()));
    return out.get();
}
// decode returns no length, so the caller states how many bytes to compare.
std::string dec(std::string in, size_t bytes) {
    PelmoraBase64 b;
    std::unique_ptr<char[]> out(b.decode(in.data()));
    return std::string(out.get(), bytes);
}

TEST(PelmoraBase64, Rfc4648Vectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, coded] : cases) {
        EXPECT_EQ(enc(plain), coded) << plain;
        EXPECT_EQ(dec(coded, std::string(plain).size()), plain) << coded;
    }
    // The length is given because the text contains a zero byte. 80 ff 00 becomes gP8A, and the
    // single fe left over becomes /g==.
    EXPECT_EQ(enc(std::string("\x80\xff\x00\xfe", 4)), "gP8A/g==");
}

TEST(PelmoraBase64, PaddingDecodesToZeroBytesAndBadTextToEmpty) {
    EXPECT_EQ(dec("Zm8=", 4), std::string("fo\0\0", 4));
    EXPECT_EQ(dec("Zg==", 4), std::string("f\0\0\0", 4));
    // Three characters are not a full group of four, and the asterisk below is outside the
    // alphabet; both leave a zero as the first byte.
    EXPECT_EQ(dec("Zm9", 1), std::string("\0", 1));
    EXPECT_EQ(dec("Zm9*", 1), std::string("\0", 1));
}

} // namespace
