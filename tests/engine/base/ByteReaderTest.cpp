/*
 * Writes values into a byte vector with the put functions and reads them back through a
 * ByteReader. Reads must come in the order of the writes, since the bytes carry no type or name. A
 * read that does not fit returns false and leaves the position where it was, which the tests check
 * through left(). The header check is separate: it works on the raw bytes and gives its reason as
 * text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ByteReader.h"

namespace {

using namespace engine::bytes;

TEST(ByteReaderTest, ReadsBackWhatWasWritten) {
    std::vector<std::uint8_t> v;
    put16(v, 0xBEEF);
    put32(v, 0xDEADBEEF);
    put64(v, 0x0123456789ABCDEFull);
    putString(v, "name");
    v.push_back(7);
    EXPECT_EQ(0xEF, v[0]); // low byte first

    ByteReader r(v.data(), v.size());
    std::uint16_t a = 0;
    std::uint32_t b = 0;
    std::uint64_t c = 0;
    std::string s;
    std::uint8_t d = 0;
    // The && chain keeps the reads in writing order and stops at the first that fails.
    ASSERT_TRUE(r.u16(a) && r.u32(b) && r.u64(c) && r.str(s) && r.u8(d));
    EXPECT_EQ(0xBEEF, a);
    EXPECT_EQ(0xDEADBEEFu, b);
    EXPECT_EQ(0x0123456789ABCDEFull, c);
    EXPECT_EQ("name", s);
    EXPECT_EQ(7, d);
    EXPECT_EQ(0u, r.left());
    // The buffer is used up, so even a single byte is refused.
    EXPECT_FALSE(r.u8(d));
}

TEST(ByteReaderTest, ShortBuffersAndLongStringsAreRefused) {
    std::vector<std::uint8_t> v;
    putString(v, "abcdef");
    // The three ways to refuse a string: one byte is too few for the length, five bytes cannot
    // hold six characters, and a complete string of six is over a limit of 5.
    struct Case {
        const char* name;
        std::size_t size;
        std::size_t maxLength;
    } cases[] = {{"length cut", 1, 0xFFFF}, {"bytes cut", 5, 0xFFFF}, {"over the limit", v.size(), 5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ByteReader r(v.data(), k.size);
        std::string s = "kept";
        EXPECT_FALSE(r.str(s, k.maxLength));
        EXPECT_EQ("kept", s);
        EXPECT_EQ(k.size, r.left()); // a refused read moves nothing
    }
    // Numbers follow the same rule: 3 bytes are too few for a 32-bit value, and all 3 stay unread.
    ByteReader r(v.data(), 3);
    std::uint32_t x = 0;
    EXPECT_FALSE(r.u32(x));
    EXPECT_EQ(3u, r.left());
}

TEST(ByteReaderTest, HeadNamesWhatIsWrong) {
    static constexpr Head kHead = {"ABCD", 2, 8, "bad magic", "bad version"};
    const std::vector<std::uint8_t> ok = {'A', 'B', 'C', 'D', 2, 0, 0, 0};
    // Each bad entry differs from the good header in one point, so its reason can have only one
    // cause.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"good", ok, ""},
        {"short", std::vector<std::uint8_t>(ok.begin(), ok.begin() + 7), "truncated header"},
        {"magic", {'A', 'B', 'C', 'X', 2, 0, 0, 0}, "bad magic"},
        {"version", {'A', 'B', 'C', 'D', 1, 0, 0, 0}, "bad version"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::string reason;
        // An empty reason marks the header that must be accepted; it must also leave the text
        // empty.
        EXPECT_EQ(*k.reason == 0, checkHead(k.bytes.data(), k.bytes.size(), kHead, reason));
        EXPECT_EQ(k.reason, reason);
    }
}

} // namespace
