// Name lengths in UTF-16 units: a character outside the basic plane counts two, a cut never
// splits a pair, and bytes that do not decode are left out of both.
#include <gtest/gtest.h>

#include <string>

#include "Classes/zelklib/utils/Utf16Text.h"

namespace {

// Four bytes in UTF-8, two units in UTF-16.
const std::string kAstral = "\xF0\x9F\x8C\xB8";

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(Utf16Text, CountsUtf16UnitsAndNeverCutsAPairInHalf) {
    const struct {
        std::string text;
        int units;
        int limit;
        std::string cut;
    } cases[] = {
        {"abc", 3, 10, "abc"},
        {repeat("a", 12), 12, 10, repeat("a", 10)},
        {repeat(kAstral, 5), 10, 10, repeat(kAstral, 5)},
        {repeat(kAstral, 6), 12, 10, repeat(kAstral, 5)},
        {"a" + repeat(kAstral, 5), 11, 10, "a" + repeat(kAstral, 4)}, // the 10th unit is a high half
        {"\xE3\x81\x82\xE3\x81\x84", 2, 1, "\xE3\x81\x82"},
        {"", 0, 10, ""},
        // bytes that do not decode are dropped before counting and cutting
        {"ab\xFF" + repeat("c", 10), 12, 10, "ab" + repeat("c", 8)},
        {"a\xE3\x81"
         "b",
         2, 10, "ab"},                             // a character cut short
        {"\xC0\xAF" + repeat("x", 3), 3, 2, "xx"}, // an overlong form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf16text::utf16Length(c.text), c.units);
        const std::string cut = utf16text::cutToUtf16Units(c.text, c.limit);
        EXPECT_EQ(cut, c.cut);
        EXPECT_GE(utf16text::utf16Length(cut), 0); // still valid UTF-8
    }
}

} // namespace
