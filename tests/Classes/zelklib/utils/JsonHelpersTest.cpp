/*
 * Exercises the JSON converter, the typed map getters, the random sequence, the clock readings and
 * the localisation table in one program. The converter tests parse a text into a ValueMap, or
 * print a map and parse the result again. The localisation tests write table files into a
 * temporary folder and then ask for keys. The loaded table and the random seed outlive a single
 * call, so the fixture resets the table around each test and the random test sets its seed before
 * reading.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/utils/DictUtil.h"
#include "Classes/zelklib/utils/LocalizedString.h"
#include "Classes/zelklib/utils/RandomUtil.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/scene/Application.h"
#include "tests/Classes/sub2support/TempDir.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// strFrom hands over a C string that has to be released with free, so the text is copied before
// that. A null result becomes an empty string, which parses back as an empty map.
std::string print(const ValueMap& m) {
    char* text = CCJSONConverter::getInstance()->strFrom(m);
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

TEST(CCJSONConverter, ConvertsEveryJsonKind) {
    ValueMap m =
        CCJSONConverter::getInstance()->dictionaryFrom(R"({"a":1,"b":[true,null,"x"],"c":{"d":2.5}})");
    ASSERT_EQ(3u, m.size());
    EXPECT_EQ(Value(1.0), m["a"]);
    const ValueVector& b = m["b"].asValueVector();
    // A fatal check, because b[0] to b[2] are indexed below and a shorter list would be read past
    // its end.
    ASSERT_EQ(3u, b.size());
    EXPECT_EQ(Value(true), b[0]);
    EXPECT_TRUE(b[1].isNull());
    EXPECT_EQ(Value("x"), b[2]);
    EXPECT_EQ(Value(2.5), m["c"].asValueMap().at("d"));
}

TEST(CCJSONConverter, FirstOfRepeatedNamesWins) {
    ValueMap m = CCJSONConverter::getInstance()->dictionaryFrom(R"({"a":1,"a":2})");
    EXPECT_EQ(Value(1.0), m["a"]);
}

// Broken JSON, an array, a bare string, an empty text and a bare number each give an empty map, so
// a caller cannot tell a parse failure from a wrong kind of root by the result alone.
TEST(CCJSONConverter, NonObjectRootsGiveEmptyMaps) {
    for (const char* text : {"{not json", "[1,2]", "\"x\"", "", "3"}) {
        EXPECT_TRUE(CCJSONConverter::getInstance()->dictionaryFrom(text).empty()) << text;
    }
    EXPECT_TRUE(CCJSONConverter::getInstance()->dictionaryFrom(nullptr).empty());
}

// Seven entries go in and five come back: byte and ikm are dropped without an error, while n
// survives as a key that holds null.
TEST(CCJSONConverter, PrintsKindsAndLeavesOutByteAndIntKeyMaps) {
    ValueMap m;
    m["n"] = Value();
    m["byte"] = Value(static_cast<unsigned char>(7));
    m["ikm"] = Value(engine::ValueMapIntKey{{1, Value(1)}});
    m["i"] = Value(42);
    m["f"] = Value(0.5f);
    m["s"] = Value("t\"q");
    m["l"] = Value(ValueVector{Value(1), Value(static_cast<unsigned char>(1)), Value(false)});
    std::string text = print(m);
    ValueMap back = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
    EXPECT_EQ(5u, back.size()) << text;
    EXPECT_TRUE(back.count("n") && back["n"].isNull());
    EXPECT_FALSE(back.count("byte"));
    EXPECT_FALSE(back.count("ikm"));
    // The int and the float return as doubles. 0.5 is exact in binary, so widening it from float
    // changes nothing and plain equality holds.
    EXPECT_EQ(Value(42.0), back["i"]);
    EXPECT_EQ(Value(0.5), back["f"]);
    EXPECT_EQ(Value("t\"q"), back["s"]);
    // The byte element is skipped, so the list shrinks to two.
    EXPECT_EQ(Value(ValueVector{Value(1.0), Value(false)}), back["l"]);
    // The tab after the colon belongs to cJSON's formatted output; compact printing would not
    // match this search.
    EXPECT_NE(std::string::npos, text.find("\"i\":\t42")) << text;
    EXPECT_EQ(std::string::npos, text.find("42.")) << "whole numbers print without a fraction";
}

// Every JSON number travels as a double: integers above 2^53 lose their low bits both
// ways. Readers that need exact large ids must take them as texts.
TEST(CCJSONConverter, IntegersBeyond2To53AreNotExact) {
    // ok is 2^53 itself and big is 2^53 + 1, which lies midway between the neighbouring doubles
    // 2^53 and 2^53 + 2.
    ValueMap in =
        CCJSONConverter::getInstance()->dictionaryFrom(R"({"big":9007199254740993,"ok":9007199254740992})");
    EXPECT_EQ(Value::Type::DOUBLE, in["big"].getType());
    EXPECT_EQ(9007199254740992LL, in["big"].asInt64()); // ...993 rounded to even
    EXPECT_EQ(9007199254740992LL, in["ok"].asInt64());

    // On the way out a 64-bit integer becomes the nearest double, printed exactly.
    ValueMap out;
    out["v"] = Value(static_cast<long long>(9007199254740993LL));
    out["id"] = Value(static_cast<long long>(1234567890123456LL)); // 16 digits, below 2^53
    out["x"] = Value(0.1);
    std::string text = print(out);
    EXPECT_NE(std::string::npos, text.find("9007199254740992")) << text;
    ValueMap back = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
    EXPECT_EQ(9007199254740992LL, back["v"].asInt64());
    EXPECT_EQ(1234567890123456LL, back["id"].asInt64());
    // 0.1 has no exact binary form, so it compares equal only if enough digits were printed to
    // lead back to the same double.
    EXPECT_EQ(Value(0.1), back["x"]);
}

TEST(DictUtil, TypedReadsAndDefaults) {
    ValueMap m = DictUtil::cstrToDictionary(R"({"d":2.9,"t":"12ab","f":"false","z":"0","no":"no","n":null})");
    // The fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(2, DictUtil::asInt(m, "d"));
    EXPECT_EQ(12, DictUtil::asInt(m, "t"));
    EXPECT_EQ(0, DictUtil::asInt(m, "absent"));
    EXPECT_FLOAT_EQ(2.9f, DictUtil::asFloat(m, "d"));
    EXPECT_FLOAT_EQ(0.0f, DictUtil::asFloat(m, "absent"));
    EXPECT_FALSE(DictUtil::asBool(m, "f"));
    EXPECT_FALSE(DictUtil::asBool(m, "z"));
    // A text is not read for its meaning: "no" counts as true, unlike "0" and "false" above.
    EXPECT_TRUE(DictUtil::asBool(m, "no"));
    EXPECT_FALSE(DictUtil::asBool(m, "absent"));
    EXPECT_EQ("", DictUtil::asString(m, "absent"));
    EXPECT_EQ("12ab", DictUtil::asString(m, "t"));
    EXPECT_TRUE(DictUtil::hasDataForKey(m, "n"));
    EXPECT_FALSE(DictUtil::hasDataForKey(m, "absent"));
    EXPECT_EQ("", DictUtil::asString(ValueMap{}, "x"));
}

TEST(RandomUtil, SequenceAndSeedRange) {
    RandomUtil::setSeed(0);
    EXPECT_EQ(12345, RandomUtil::next());
    // -1 has all its bits set, and keeping the low 31 of them gives 2147483647.
    RandomUtil::setSeed(-1);
    EXPECT_EQ(2147483647, RandomUtil::getSeed());
    // The seed belongs to the class, not to r: constructing an instance changes what the static
    // getSeed and next answer.
    RandomUtil r(1);
    EXPECT_EQ(1, RandomUtil::getSeed());
    // One step is seed * 1103515245 + 12345, cut to its low 31 bits. With seed 0 the product
    // vanishes, which leaves the 12345 expected above.
    EXPECT_EQ((1103515245LL + 12345) & 0x7fffffff, RandomUtil::next());
    for (int i = 0; i < 1000; ++i) {
        int64_t v = RandomUtil::next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2147483647);
    }
}

TEST(TimeUtil, SecondsAndMillisecondsAgree) {
    double s = TimeUtil::getTime();
    double ms = TimeUtil::getMSecTime();
    // The lower bound rules out a clock that counts from program start instead of from the Unix
    // epoch. The two readings are taken one after the other, so up to a second between them is
    // tolerated.
    EXPECT_GT(s, 1.6e9);
    EXPECT_NEAR(s * 1000.0, ms, 1000.0);
}

// An application that reports a fixed language. LocalizedString is never handed the object, so
// constructing it is enough to make its language count.
class JapaneseApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    engine::LanguageType getCurrentLanguage() override { return language; }
    engine::LanguageType language = engine::LanguageType::JAPANESE;
};

// The loaded table outlives a test, so it is dropped before and after each one; otherwise a later
// test could be answered from an earlier test's file.
class LocalizedStringTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizedStringResetForTests(); }
    void TearDown() override { LocalizedStringResetForTests(); }
    sub2test::TempDir dir;
};

// Fixes how each form of line is read. Quotes and the closing semicolon are optional, tabs around
// the equals sign are skipped, and the first of repeated keys wins. The line without an equals
// sign does not stop the lines after it from being read.
TEST_F(LocalizedStringTest, ParsesEntryLines) {
    dir.write("Localized_en", "/* header */\n"
                              "\"TITLE\" = \"Network error\";\n"
                              "KEY=value\n"
                              "\"ESC\" = \"x\\ny\";\n"
                              "\"URL\" = \"http://x\";\n"
                              "\"CR\" = \"x\";\r\n"
                              "\"DUP\" = \"first\";\n"
                              "\"DUP\" = \"second\";\n"
                              "\"EMPTY\" = \"\";\n"
                              "noequals\n"
                              "\t\"LAST\"\t=\t\"end\";");
    EXPECT_STREQ("Network error", LocalizedString("TITLE", nullptr));
    EXPECT_STREQ("value", LocalizedString("KEY", nullptr));
    EXPECT_STREQ("x\ny", LocalizedString("ESC", nullptr));
    EXPECT_STREQ("URL", LocalizedString("URL", nullptr));
    EXPECT_STREQ("x\";\r", LocalizedString("CR", nullptr));
    EXPECT_STREQ("first", LocalizedString("DUP", nullptr));
    EXPECT_STREQ("end", LocalizedString("LAST", nullptr));
    EXPECT_STREQ("MISSING", LocalizedString("MISSING", nullptr));
    EXPECT_STREQ("", LocalizedString("EMPTY", nullptr)); // table already loaded
}

// The call that loads the table treats an empty value like a missing key and answers the key. Once
// the table is in memory, the same entry is returned as it stands, so two equal calls give
// different results.
TEST_F(LocalizedStringTest, EmptyValueOnLoadingCallAnswersKey) {
    dir.write("Localized_en", "\"EMPTY\" = \"\";\n\"A\" = \"a\";\n");
    EXPECT_STREQ("EMPTY", LocalizedString("EMPTY", nullptr));
    EXPECT_STREQ("", LocalizedString("EMPTY", nullptr));
}

// Finding no file must not leave an empty table behind as loaded, or the file written later would
// stay unseen until a reset.
TEST_F(LocalizedStringTest, MissingFileRetriesLater) {
    EXPECT_STREQ("A", LocalizedString("A", nullptr));
    dir.write("Localized_en", "\"A\" = \"a\";\n");
    EXPECT_STREQ("a", LocalizedString("A", nullptr));
}

TEST_F(LocalizedStringTest, JapaneseDeviceReadsJapaneseFile) {
    dir.write("Localized_en", "\"A\" = \"en\";\n");
    dir.write("Localized_jp", "\"A\" = \"jp\";\n");
    JapaneseApp app;
    EXPECT_STREQ("jp", LocalizedString("A", nullptr));
}

} // namespace
