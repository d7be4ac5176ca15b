/*
 * Runs the string helpers on fixed inputs and compares results: printf-style formatting,
 * conversion between UTF-8 and UTF-16, UTF-16 length and Base64. The converters and the Base64
 * decoder return a bool and write through an output argument. Their failing cases therefore start
 * with "keep" in the output and expect it back unchanged. No test depends on another's state.
 */
#include "engine/base/StringUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace su = engine::StringUtils;

namespace {

TEST(StringUtilsTest, Format) {
    EXPECT_EQ("id=9223372036854775807 name=abc 1.50",
              su::format("id=%lld name=%s %.2f", 9223372036854775807LL, "abc", 1.5));
    // With the "!" the result is 5001 characters, so output cut at a smaller fixed buffer would
    // fail here.
    const std::string longText(5000, 'x');
    EXPECT_EQ(longText + "!", su::format("%s!", longText.c_str()));
    EXPECT_EQ("", su::format("%s", ""));
}

TEST(StringUtilsTest, Utf8AndUtf16RoundTrip) {
    // One sequence each of one, two, three and four bytes. The 10 bytes become five units, as the
    // last character needs the pair D83D DE00.
    const std::string text = "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80"; // a é あ 😀
    std::u16string u16;
    ASSERT_TRUE(su::UTF8ToUTF16(text, u16));
    EXPECT_EQ((std::u16string{u'a', u'\u00E9', u'\u3042', 0xD83D, 0xDE00}), u16);
    std::string back;
    ASSERT_TRUE(su::UTF16ToUTF8(u16, back));
    EXPECT_EQ(text, back);

    // u16 still holds the five units from above, so success on empty text has to clear it.
    ASSERT_TRUE(su::UTF8ToUTF16("", u16));
    EXPECT_TRUE(u16.empty());
}

TEST(StringUtilsTest, InvalidUtf8LeavesOutputUntouched) {
    const char* invalid[] = {
        "\x80",             // stray continuation byte
        "a\xC3",            // truncated two-byte sequence
        "\xE3\x81",         // truncated three-byte sequence
        "\xC0\xAF",         // overlong '/'
        "\xE0\x80\xAF",     // overlong three-byte
        "\xED\xA0\x80",     // encoded surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xC3\x28", // bad continuation
        "\xFF",
    };
    for (const char* s : invalid) {
        std::u16string out = u"keep";
        EXPECT_FALSE(su::UTF8ToUTF16(s, out)) << s;
        EXPECT_EQ(u"keep", out);
    }
}

TEST(StringUtilsTest, InvalidUtf16LeavesOutputUntouched) {
    const std::u16string invalid[] = {
        std::u16string{0xD800},       // lone high surrogate at the end
        std::u16string{0xD800, u'a'}, // high surrogate without its low half
        std::u16string{0xDC00, u'a'}, // lone low surrogate
        std::u16string{u'a', 0xDBFF, 0xDBFF},
    };
    for (const auto& s : invalid) {
        std::string out = "keep";
        EXPECT_FALSE(su::UTF16ToUTF8(s, out));
        EXPECT_EQ("keep", out);
    }
}

} // namespace

namespace {

TEST(StringUtilsTest, Utf16LengthCountsPairsTwiceAndInvalidTextByItsLeadBytes) {
    // In the last row 'a' counts one unit and the stray 0xFF counts two, like the lead byte of a
    // four-byte sequence, which gives 3.
    struct Case {
        const char* text;
        int units;
    } cases[] = {{"", 0}, {"abc", 3}, {"\xE3\x81\x82", 1}, {"a\xF0\x9F\x98\x80", 3}, {"a\xFF", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(su::utf16Length(c.text), c.units) << c.text;
}

TEST(StringUtilsTest, Base64) {
    // The last row passes its length because the bytes start with a NUL, where a plain literal
    // would end. 00 FF 10 splits into the six-bit values 0, 15, 60 and 16, which are A, P, 8 and
    // Q.
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\0\xff\x10", 3), "AP8Q"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text,
                  su::base64Encode(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()));
        // The old "x" must be replaced, not appended to, even when the decoded text is empty.
        std::string decoded = "x";
        ASSERT_TRUE(su::base64Decode(c.text, decoded)) << c.text;
        EXPECT_EQ(c.bytes, decoded);
    }
    std::string decoded;
    // Spaces and line breaks between the characters are skipped.
    EXPECT_TRUE(su::base64Decode("Zm9v\n  Yg==\n", decoded));
    EXPECT_EQ("foob", decoded);
    // In turn: a character outside the alphabet, data after the padding, a lone character with
    // only six bits, and 'h' (33), whose four unused low bits are not zero.
    for (const char* bad : {"Zm9v!", "Zg==Zg==", "Z", "Zh=="}) {
        decoded = "keep";
        EXPECT_FALSE(su::base64Decode(bad, decoded)) << bad;
        EXPECT_EQ("keep", decoded);
    }
}

} // namespace
