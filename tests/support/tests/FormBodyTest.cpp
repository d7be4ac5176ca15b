/*
 * Checks form decoding in two steps: percentDecode on single strings, then parseFormBody on a
 * whole body, which must split into ordered name and value pairs.
 */
#include "tests/support/FormBody.h"

#include <gtest/gtest.h>

namespace fixture {
namespace {

TEST(FormBodyTest, PercentDecodeCases) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"%7b%22a%22%3a1%7d", "{\"a\":1}"}, // the client's lowercase escapes
        {"%7B%22A%22%3A1%7D", "{\"A\":1}"},
        {"a+b%20c", "a b c"},
        {"%e5%a5%b3", "\xe5\xa5\xb3"},
        {"100%", "100%"}, // a stray "%" stays
        {"%4", "%4"},
        {"%zz%41", "%zzA"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(percentDecode(c.in), c.out) << c.in;
    // With false as the second argument a plus sign stays a plus sign instead of becoming a space.
    EXPECT_EQ(percentDecode("a+b", false), "a+b");
}

TEST(FormBodyTest, ParsesFieldsInOrder) {
    // Six pieces give five fields: the empty one between "&&" is dropped, and the closing CR LF is
    // not part of the last value.
    auto fields = parseFormBody("param=%7b%7d&hash=ab%2bc&flag&empty=&&x=1\r\n");
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"param", "{}"}));
    EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"hash", "ab+c"}));
    EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"flag", ""}));
    EXPECT_EQ(fields[3], (std::pair<std::string, std::string>{"empty", ""}));
    EXPECT_EQ(fields[4], (std::pair<std::string, std::string>{"x", "1"}));
    EXPECT_TRUE(parseFormBody("").empty());
}

} // namespace
} // namespace fixture
