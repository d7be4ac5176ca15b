/*
 * Pins the results of the StrUtil text helpers, with literal input and the exact text, number or
 * flag expected back. Helpers that edit in place get a local string, which is compared after the
 * call. The calls do not depend on each other, except where one string is carried through several
 * edits. The user name replacement also reads a hook in the shared GameHooks object, so the test
 * that sets this hook has to put it back.
 */
#include "Classes/zelklib/utils/StrUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/zelklib/platform/GameHooks.h"

namespace {

using V = std::vector<std::string>;

TEST(StrUtilPaths, FileBaseAndExtension) {
    // A backslash wins over a slash: the cut comes after it and the slash behind it stays, which
    // gives b/c and not c. Without a backslash the last slash decides.
    EXPECT_EQ("b/c", StrUtil::getFileName("a\\b/c"));
    EXPECT_EQ("noslash", StrUtil::getFileName("noslash"));
    EXPECT_EQ("f.txt", StrUtil::getFileName("d/e/f.txt"));
    EXPECT_EQ("c", StrUtil::getExtension("a.b.c"));
    // The last dot of the whole text counts, even one in a directory name, so everything after
    // dir. comes back.
    EXPECT_EQ("x/file", StrUtil::getExtension("dir.x/file"));
    EXPECT_EQ("", StrUtil::getExtension("none"));
    EXPECT_EQ("a.b", StrUtil::getBaseName("a.b.c"));
    // The directory goes first, then only the part from the last dot on. In .hidden that dot is at
    // index 0, so nothing remains.
    EXPECT_EQ("archive.tar", StrUtil::getBaseName("dir/archive.tar.gz"));
    EXPECT_EQ("", StrUtil::getBaseName(".hidden"));
    EXPECT_EQ("file", StrUtil::getBaseName("dir/file"));
}

TEST(StrUtilNumbers, IntegerAndNumericTests) {
    // A true result does not promise that the text converts to a number: a single blank and 1-2
    // pass both checks, while a plus sign fails both.
    const struct {
        const char* text;
        bool integer, numeric;
    } cases[] = {{"", true, true},     {"123", true, true},  {"1-2", true, true},  {" ", true, true},
                 {"+1", false, false}, {"1e5", false, true}, {"1.5", false, true}, {"12a", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.integer, StrUtil::isInteger(c.text)) << c.text;
        EXPECT_EQ(c.numeric, StrUtil::isNumeric(c.text)) << c.text;
    }
    EXPECT_EQ(7, StrUtil::charToInt('7'));
    // A character outside the digits gives 0 and no error value, so a caller cannot detect bad
    // input from the result.
    EXPECT_EQ(0, StrUtil::charToInt('x'));
    EXPECT_EQ(15, StrUtil::xcharToInt('f'));
    EXPECT_EQ(10, StrUtil::xcharToInt('A'));
    EXPECT_EQ(0, StrUtil::xcharToInt('g'));
}

TEST(StrUtilEditing, ReplaceAppendRemoveBetween) {
    std::string s = "aXbXc";
    // The replacement holds the search text itself. The scan has to go on behind the inserted XX,
    // or it would find X again without end.
    StrUtil::strReplace(s, "X", "XX");
    EXPECT_EQ("aXXbXXc", s);
    std::string e;
    EXPECT_TRUE(StrUtil::appendString(e, ""));
    std::string abc = "abc";
    // Text is appended only if the string does not hold it yet: b is already in abc, so the call
    // reports false and changes nothing.
    EXPECT_FALSE(StrUtil::appendString(abc, "b"));
    EXPECT_EQ("abc", abc);
    EXPECT_TRUE(StrUtil::appendString(abc, "d"));
    EXPECT_EQ("abcd", abc);
    EXPECT_TRUE(StrUtil::removeString(abc, "bc"));
    EXPECT_EQ("ad", abc);
    EXPECT_FALSE(StrUtil::removeString(abc, "zz"));
    // Only the first pair of delimiters is filled and both delimiters stay, so z is untouched.
    EXPECT_EQ("<x>y<z>", StrUtil::replaceSpecifiedStringBetween("<a>y<z>", "<", ">", "x"));
    EXPECT_EQ("abc", StrUtil::replaceSpecifiedStringBetween("abc", "<", ">", "x"));
}

TEST(StrUtilEditing, UserNameWithoutAccountRowIsRemoved) {
    // With no name to put in, the placeholder is cut out and not left for the player to see.
    EXPECT_EQ("さん", StrUtil::getUserNameReplacedText("${USER_NAME}さん", "${USER_NAME}"));
    EXPECT_EQ("", StrUtil::getUserNameReplacedText("", "${USER_NAME}"));
}

// The character name of the account row replaces every placeholder, also a name that
// holds the placeholder itself (the replacement is not searched again).
TEST(StrUtilEditing, UserNameOfTheAccountRowReplacesEveryPlaceholder) {
    // The hook outlives this test, so the old one is kept and put back after the loop. The loop
    // uses EXPECT, which does not leave the test on failure, so the restore is still reached.
    auto saved = GameHooks::get().characterName;
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"X", "${USER_NAME}さん", "Xさん"},
        {"X", "${USER_NAME}と${USER_NAME}", "XとX"},
        {"${USER_NAME}!", "${USER_NAME}さん", "${USER_NAME}!さん"},
        {"X", "名前なし", "名前なし"},
    };
    for (const Case& c : cases) {
        const std::string name = c.name;
        // The lambda keeps its own copy of the name, because the loop's string is gone at the end
        // of the pass while the hook is still set.
        GameHooks::get().characterName = [name](long) { return name; };
        EXPECT_EQ(c.expected, StrUtil::getUserNameReplacedText(c.text, "${USER_NAME}")) << c.text;
    }
    GameHooks::get().characterName = saved;
}

TEST(StrUtilUrl, EncodeAndDecode) {
    EXPECT_EQ("a%20b~", StrUtil::urlencode("a b~"));
    // This byte is negative where char is signed; it has to be widened as unsigned to give just
    // two hex digits.
    EXPECT_EQ("%E3", StrUtil::urlencode("\xE3"));
    EXPECT_EQ("a bA", StrUtil::urldecode("a+b%41"));
    // At the end of the text a single digit is enough: %4 becomes the byte 4.
    EXPECT_EQ(std::string("\x04"), StrUtil::urldecode("%4"));
    EXPECT_EQ("%2F", StrUtil::urlencode("/"));
    // Both characters after the percent sign are used up even if they are not hex, so zz yields a
    // zero byte and b follows.
    EXPECT_EQ(std::string(1, '\0') + "b", StrUtil::urldecode("%zzb"));
    // A sign or a leading blank is read as the scan reads it.
    EXPECT_EQ(std::string("\x0F"), StrUtil::urldecode("%+F"));
    // Read as a signed hex number, -1 narrowed to one byte is 0xFF.
    EXPECT_EQ(std::string("\xFF"), StrUtil::urldecode("%-1"));
    EXPECT_EQ(std::string("\x0A"), StrUtil::urldecode("% A"));
}

TEST(StrUtilTrim, TrimSets) {
    EXPECT_EQ("x", StrUtil::trim("  x  ", " "));
    EXPECT_EQ("", StrUtil::trim("   ", " "));
    EXPECT_EQ("a b", StrUtil::trim("-a b-", "-"));
    // The three bytes E3 80 80 are one full-width space and must be matched as a unit, since kana
    // also begin with E3. Both kinds of space are trimmed in mixed runs, but a tab stops the trim.
    EXPECT_EQ("x", StrUtil::trimFirstLastSpace("\xE3\x80\x80 x \xE3\x80\x80"));
    EXPECT_EQ("\tx", StrUtil::trimFirstLastSpace(" \tx"));
    EXPECT_EQ("", StrUtil::trimFirstLastSpace(" \xE3\x80\x80 "));
}

// Character counts and cuts over mixed ASCII, CJK, emoji and cut characters.
TEST(StrUtilUtf8, LengthAndShortNames) {
    const struct {
        std::string text;
        int length;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"あa", 2},
        {"漢字かな", 4},
        {"a😀b", 3},       // 4-byte emoji
        {"x\xE3\x81", 2}, // cut last character still counts
        {"\xF0\x9F", 1},  // cut emoji
        {"\x80"
         "a",
         1}, // stray continuation byte starts a 2-byte character
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.length, StrUtil::utf8StringLength(c.text)) << c.text;

    // The limit counts characters and the ellipsis comes on top of it. Text that just fits gets
    // none, and -1 turns the cut off.
    EXPECT_EQ("あい…", StrUtil::toShortNameString("あいうえ", 2));
    EXPECT_EQ("あい", StrUtil::toShortNameString("あい", 2));
    EXPECT_EQ("…", StrUtil::toShortNameString("あ", 0));
    EXPECT_EQ("あいう", StrUtil::toShortNameString("あいう", -1));
    EXPECT_EQ("a😀…", StrUtil::toShortNameString("a😀b", 2));
}

TEST(StrUtilUtf8, Substring) {
    // The end is exclusive, so (1, 3) takes characters 1 and 2. An end equal to first, or -1, runs
    // to the end of the text: (1, 1) gives いう. Otherwise an end below first gives nothing, as in
    // (2, 1), and so does a negative first.
    const struct {
        std::string text;
        int first, end;
        std::string expected;
    } cases[] = {
        {"あいう", 1, 3, "いう"}, {"あいう", 1, 1, "いう"}, {"あいう", 3, 5, ""},      {"あいう", 0, 1, "あ"},
        {"あいう", 2, 1, ""},     {"あいう", -1, 2, ""},    {"あいう", 1, -1, "いう"}, {"", 0, 1, ""},
        {"a😀b", 1, 2, "😀"},       {"ab\xE3", 2, 3, "\xE3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, StrUtil::substringUTF8(c.text, c.first, c.end)) << c.text << c.first << c.end;
    // The length used ends at the first NUL byte.
    EXPECT_EQ("b", StrUtil::substringUTF8(std::string("ab\0cd", 5), 1, 9));
}

TEST(StrUtilUtf8, InsertAndLineFeeds) {
    // The insert follows each full group, also one that ends the text: abcdef gets a closing
    // comma, while the lone g here gets nothing after it.
    EXPECT_EQ("abc\ndef\ng", StrUtil::strInsertUTF8("abcdefg", "\n", 3));
    EXPECT_EQ("abc,def,", StrUtil::strInsertUTF8("abcdef", ",", 3));
    EXPECT_EQ("abc", StrUtil::strInsertUTF8("abc", ",", 0));
    EXPECT_EQ("", StrUtil::strInsertUTF8("", ",", 2));
    EXPECT_EQ("あい|う", StrUtil::strInsertUTF8("あいう", "|", 2));

    // The two-character spellings /n and \n both become a real line feed, and 0 turns off breaking
    // by count. With 2, abcd breaks once in the middle and not again at its end.
    EXPECT_EQ("a\nb", StrUtil::replaceLineFeed("a/nb", 0));
    EXPECT_EQ("a\nb", StrUtil::replaceLineFeed("a\\nb", 0));
    EXPECT_EQ("ab\ncd", StrUtil::replaceLineFeed("abcd", 2));
    EXPECT_EQ("a\n", StrUtil::replaceLineFeed("a/n", 0));
    EXPECT_EQ("a/", StrUtil::replaceLineFeed("a/", 0));
    EXPECT_EQ("あい\nう", StrUtil::replaceLineFeed("あいう", 2));
    // A real line feed is copied as a character and does not start a new count.
    EXPECT_EQ("a\n\nbc", StrUtil::replaceLineFeed("a\nbc", 2));
}

TEST(StrUtilUtf8, Components) {
    // Empty pieces are dropped, and the separator text is a set of single characters. Without
    // separators the text is split into whole UTF-8 characters.
    EXPECT_EQ((V{"a", "b"}), StrUtil::componentsSeparatedByString(",a,,b,", ","));
    EXPECT_EQ((V{"a", "b", "c"}), StrUtil::componentsSeparatedByString("a_b,c", ",_"));
    EXPECT_EQ((V{}), StrUtil::componentsSeparatedByString(",,,", ","));
    EXPECT_EQ((V{"あ", "a", "😀"}), StrUtil::componentsSeparatedByString("あa😀", ""));
    EXPECT_EQ((V{}), StrUtil::componentsSeparatedByString("", ""));
}

TEST(StrUtilKana, PureText) {
    // Hiragana become katakana, voicing marks are dropped and small kana become full size: が, っ,
    // こ, う turn into カ, ツ, コ, ウ. Other characters pass through.
    const std::pair<const char*, const char*> cases[] = {
        {"がっこう", "カツコウ"}, {"パン", "ハン"}, {"ー", "ー"},     {"abc", "abc"},
        {"ゔぁ", "ウア"},         {"ヴァ", "ウア"}, {"ゎヮ", "ワワ"}, {"漢字ぽ", "漢字ホ"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(out, StrUtil::getPureText(in)) << in;
}

TEST(StrUtilKana, RowOfFirstCharacter) {
    // Row 8 is ワ but also the answer for text that fits no row, such as a or empty text. がっこう
    // gives 8 as it stands, although its getPureText form begins with カ, row 1.
    const std::pair<const char*, int> cases[] = {
        {"カメラ", 1}, {"ワニ", 8}, {"ンゴ", 8}, {"がっこう", 8}, {"", 8},   {"アリ", 0},
        {"ヨル", 7},   {"モモ", 6}, {"a", 8},    {"ホシ", 5},     {"ノ", 4},
    };
    for (const auto& [text, row] : cases)
        EXPECT_EQ(row, StrUtil::getFirstCharKanaRowType(text)) << text;
    // These row numbers are not interchangeable with those above: m belongs to 5 here, while モモ is
    // in row 6. Only lower case matches.
    EXPECT_TRUE(StrUtil::isFirstCharContainsKanaRow(5, "mori"));
    EXPECT_FALSE(StrUtil::isFirstCharContainsKanaRow(5, "Mori"));
    EXPECT_TRUE(StrUtil::isFirstCharContainsKanaRow(8, "yuki"));
    EXPECT_TRUE(StrUtil::isFirstCharContainsKanaRow(8, "zen"));
    EXPECT_FALSE(StrUtil::isFirstCharContainsKanaRow(9, "a"));
    EXPECT_FALSE(StrUtil::isFirstCharContainsKanaRow(-1, "a"));
    EXPECT_FALSE(StrUtil::isFirstCharContainsKanaRow(0, ""));
}

TEST(StrUtilKana, WidthCaseAndSymbolFolding) {
    std::string s = "ＡＢｃ";
    StrUtil::convertAlphabetFullToHalf(s);
    EXPECT_EQ("ABc", s);
    s = "１２3";
    StrUtil::convertNumberFullToHalf(s);
    EXPECT_EQ("123", s);
    // Only ASCII letters are lowered; a full-width Ａ must go through convertAlphabetFullToHalf
    // first.
    s = "ＡB";
    StrUtil::convertAlphabetUpperToLower(s);
    EXPECT_EQ("Ａb", s);

    // A single percent sign is kept, but 50%% loses both. Blanks go, while tabs and line feeds
    // stay.
    const std::pair<const char*, const char*> symbols[] = {
        {"a, b！「c」", "abc"},     {"50%", "50%"}, {"50%%", "50"}, {"a×b", "ab"}, {"x\ty\n", "x\ty\n"},
        {"【限定】・ａ", "限定ａ"}, {"~!@#", ""},   {"", ""},
    };
    for (const auto& [in, out] : symbols) {
        std::string t = in;
        StrUtil::removeHalfAndFullSymbol(t);
        EXPECT_EQ(out, t) << in;
    }
}

} // namespace
