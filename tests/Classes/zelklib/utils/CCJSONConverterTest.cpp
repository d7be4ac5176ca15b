#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "Classes/zelklib/utils/CCJSONConverter.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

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

TEST(CCJSONConverter, NonObjectRootsGiveEmptyMaps) {
    for (const char* text : {"{not json", "[1,2]", "\"x\"", "", "3"}) {
        EXPECT_TRUE(CCJSONConverter::getInstance()->dictionaryFrom(text).empty()) << text;
    }
    EXPECT_TRUE(CCJSONConverter::getInstance()->dictionaryFrom(nullptr).empty());
}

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
    EXPECT_EQ(Value(42.0), back["i"]);
    EXPECT_EQ(Value(0.5), back["f"]);
    EXPECT_EQ(Value("t\"q"), back["s"]);
    // The byte element is skipped, so the list shrinks to two.
    EXPECT_EQ(Value(ValueVector{Value(1.0), Value(false)}), back["l"]);
    EXPECT_NE(std::string::npos, text.find("\"i\":\t42")) << text;
    EXPECT_EQ(std::string::npos, text.find("42.")) << "whole numbers print without a fraction";
}

// Integers a double would round (past 2^53, within 64 bits) read from a text as 64-bit
// integers with all their digits, and integers print with all theirs: what was read as an
// integer is written as one.
TEST(CCJSONConverter, IntegersPast2To53KeepTheirDigitsBothWays) {
    ValueMap in = CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"big":9007199254740993,"ok":9007199254740992,"neg":-9223372036854775808,
            "max":9223372036854775807,"past":18446744073709551616,"frac":9007199254740993.0,
            "exp":9007199254740993e0,"text":"9007199254740993","list":[1,[12345678901234567]]})");
    EXPECT_EQ(Value(9007199254740993LL), in["big"]);
    EXPECT_EQ(Value(9007199254740992.0), in["ok"]); // a double holds it: read as before
    EXPECT_EQ(Value(std::numeric_limits<long long>::min()), in["neg"]);
    EXPECT_EQ(Value(std::numeric_limits<long long>::max()), in["max"]);
    // Past 64 bits, or not written as an integer: the double it always was.
    EXPECT_EQ(Value::Type::DOUBLE, in["past"].getType());
    EXPECT_EQ(Value::Type::DOUBLE, in["frac"].getType());
    EXPECT_EQ(Value::Type::DOUBLE, in["exp"].getType());
    EXPECT_EQ(Value("9007199254740993"), in["text"]);
    EXPECT_EQ(Value(12345678901234567LL), in["list"].asValueVector().at(1).asValueVector().at(0));

    ValueMap out;
    out["v"] = Value(9007199254740993LL);
    out["m"] = Value(std::numeric_limits<long long>::min());
    out["id"] = Value(1234567890123456LL); // 16 digits, below 2^53
    out["x"] = Value(0.1);
    out["read"] = in["big"];
    const std::string text = print(out);
    EXPECT_NE(std::string::npos, text.find("\"v\":\t9007199254740993\n")) << text;
    EXPECT_NE(std::string::npos, text.find("\"m\":\t-9223372036854775808")) << text;
    ValueMap back = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
    EXPECT_EQ(Value(9007199254740993LL), back["v"]);
    EXPECT_EQ(Value(9007199254740993LL), back["read"]);
    EXPECT_EQ(std::numeric_limits<long long>::min(), back["m"].asInt64());
    EXPECT_EQ(1234567890123456LL, back["id"].asInt64());
    EXPECT_EQ(Value(0.1), back["x"]);
    // Another round trip changes nothing.
    EXPECT_EQ(back, CCJSONConverter::getInstance()->dictionaryFrom(print(back).c_str()));
}

// A file written before integers kept their digits holds the nearest double's digits (or a
// fraction, an exponent): it reads to the same numbers as it did.
TEST(CCJSONConverter, AFileWrittenBeforeReadsAsItDid) {
    const char* old = "{\n\t\"id\":\t9007199254740992,\n\t\"small\":\t42,\n\t\"half\":\t0.5,\n"
                      "\t\"big\":\t1e+20,\n\t\"list\":\t[1, 2.5, -3]\n}";
    ValueMap m = CCJSONConverter::getInstance()->dictionaryFrom(old);
    EXPECT_EQ(Value(9007199254740992.0), m["id"]);
    EXPECT_EQ(Value(42.0), m["small"]);
    EXPECT_EQ(Value(0.5), m["half"]);
    EXPECT_EQ(Value(1e20), m["big"]);
    EXPECT_EQ(Value(ValueVector{Value(1.0), Value(2.5), Value(-3.0)}), m["list"]);
    const std::string again = print(m);
    EXPECT_NE(std::string::npos, again.find("\"id\":\t9007199254740992")) << again;
    EXPECT_EQ(m, CCJSONConverter::getInstance()->dictionaryFrom(again.c_str()));
}

// A tree parsed from a text keeps the exact digits on the numbers that need them, for the
// readers that take a tree (the table columns, the reply readers).
TEST(CCJSONConverter, ParsedTreesKeepTheDigitsOfLargeIntegers) {
    const std::string text =
        R"({"a":"x\"9007199254740995","b":[9007199254740993,2],"c":{"d":-9007199254740995}})";
    cJSON* tree = CCJSONConverter::parse(text.data(), text.size());
    ASSERT_NE(nullptr, tree);
    std::int64_t v = 0;
    EXPECT_FALSE(CCJSONConverter::exactInteger(cJSON_GetObjectItem(tree, "a"), &v));
    EXPECT_TRUE(CCJSONConverter::exactInteger(cJSON_GetArrayItem(cJSON_GetObjectItem(tree, "b"), 0), &v));
    EXPECT_EQ(9007199254740993LL, v);
    EXPECT_FALSE(CCJSONConverter::exactInteger(cJSON_GetArrayItem(cJSON_GetObjectItem(tree, "b"), 1), &v));
    EXPECT_TRUE(CCJSONConverter::exactInteger(cJSON_GetObjectItem(cJSON_GetObjectItem(tree, "c"), "d"), &v));
    EXPECT_EQ(-9007199254740995LL, v);
    // The tree is cJSON's own otherwise.
    EXPECT_TRUE(cJSON_IsNumber(cJSON_GetArrayItem(cJSON_GetObjectItem(tree, "b"), 0)));
    cJSON_Delete(tree);
    // Text after the value is not counted.
    const std::string trailing = R"({"b":9007199254740993} 5)";
    tree = CCJSONConverter::parse(trailing.data(), trailing.size());
    ASSERT_NE(nullptr, tree);
    EXPECT_TRUE(CCJSONConverter::exactInteger(cJSON_GetObjectItem(tree, "b"), &v));
    cJSON_Delete(tree);
}

} // namespace

namespace {

// What the text was before the converter printed maps itself: cJSON's formatted print of
// the converted tree. Stored resume files and requests were written this way, so the two
// must agree byte for byte, but for two kinds of number: a 64-bit integer past 2^53 goes
// with its exact digits, and a double whose cJSON text would read back as another double
// with 17 digits.
void exactNumbers(cJSON* node) {
    for (cJSON* child = node->child; child;) {
        cJSON* next = child->next;
        if (cJSON_IsNumber(child) && std::isfinite(child->valuedouble)) {
            std::int64_t exact = 0;
            std::string digits;
            if (CCJSONConverter::exactInteger(child, &exact)) {
                digits = std::to_string(static_cast<long long>(exact));
            } else {
                cJSON* alone = cJSON_CreateNumber(child->valuedouble);
                char* own = cJSON_PrintUnformatted(alone);
                cJSON_Delete(alone);
                if (std::strtod(own, nullptr) != child->valuedouble) {
                    char buf[32];
                    std::snprintf(buf, sizeof buf, "%1.17g", child->valuedouble);
                    digits = buf;
                }
                std::free(own);
            }
            if (!digits.empty()) {
                cJSON* raw = cJSON_CreateRaw(digits.c_str());
                raw->string = child->string;
                child->string = nullptr;
                cJSON_ReplaceItemViaPointer(node, child, raw);
            }
        } else if (cJSON_IsArray(child) || cJSON_IsObject(child)) {
            exactNumbers(child);
        }
        child = next;
    }
}

std::string treePrint(const ValueMap& m) {
    cJSON* tree = CCJSONConverter::getInstance()->convertDictionaryToJson(m);
    exactNumbers(tree);
    char* text = cJSON_Print(tree);
    cJSON_Delete(tree);
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

TEST(CCJSONConverter, PrintsTheSameTextAsTheFormattedTree) {
    const engine::ValueMapIntKey intKeys{{1, Value(1)}};
    const ValueMap inner{{"a", Value(1)}, {"b", Value(ValueVector{})}, {"c", Value(ValueMap{})}};
    const std::string withNul("be\0fore", 7);
    // Deeper than the indents that go over in one piece, with lists on the way down.
    Value deep(ValueMap{{"leaf", Value(1)}, {"e", Value(ValueMap{})}});
    for (int level = 0; level < 40; ++level)
        deep = level % 3 == 0 ? Value(ValueMap{{"m", deep}, {"n", Value(level)}})
                              : Value(ValueVector{deep, Value(level)});
    const struct {
        const char* name;
        ValueMap map;
    } cases[] = {
        {"empty", {}},
        {"empty containers", {{"m", Value(ValueMap{})}, {"v", Value(ValueVector{})}}},
        {"nesting",
         {{"m", Value(ValueMap{{"deep", Value(inner)}})},
          {"v",
           Value(ValueVector{Value(inner), Value(ValueVector{Value(inner), Value(1)}), Value(ValueMap{})})}}},
        {"kinds",
         {{"n", Value()}, {"t", Value(true)}, {"f", Value(false)}, {"s", Value("")}, {"i", Value(-7)}}},
        {"numbers",
         {{"imin", Value(std::numeric_limits<int>::min())},
          {"imax", Value(std::numeric_limits<int>::max())},
          {"l53", Value(static_cast<long long>(9007199254740993LL))},
          {"lmax", Value(std::numeric_limits<long long>::max())},
          {"lmin", Value(std::numeric_limits<long long>::min())},
          {"l16", Value(static_cast<long long>(-1234567890123456LL))},
          {"l0", Value(0LL)},
          {"lm1", Value(-1LL)},
          {"lp53", Value(9007199254740992LL)},
          {"lm53", Value(-9007199254740992LL)},
          {"lm53m1", Value(-9007199254740993LL)},
          {"lm53m3", Value(-9007199254740995LL)},
          {"f", Value(0.1f)},
          {"fw", Value(3.0f)},
          {"d", Value(0.1)},
          {"dneg0", Value(-0.0)},
          {"dbig", Value(1e300)},
          {"dsmall", Value(-2.5e-300)},
          {"nan", Value(std::nan(""))},
          {"inf", Value(std::numeric_limits<double>::infinity())},
          {"list", Value(ValueVector{Value(1.25f), Value(std::nan("")), Value(-1e19)})}}},
        {"texts",
         {{"esc", Value("q\" b\\ \b\f\n\r\t / \x01\x1f\x7f")},
          {"utf8", Value("h\xc3\xa9 \xe6\x97\xa5")},
          {"nul", Value(withNul)},
          {"k\"e\ty", Value(1)}}},
        {"left out",
         {{"byte", Value(static_cast<unsigned char>(7))},
          {"ikm", Value(intKeys)},
          {"x", Value(1)},
          {"v", Value(ValueVector{Value(static_cast<unsigned char>(1)), Value(1), Value(intKeys)})},
          {"vb", Value(ValueVector{Value(static_cast<unsigned char>(1))})},
          {"mb", Value(ValueMap{{"b", Value(static_cast<unsigned char>(1))}})}}},
        {"only left out", {{"byte", Value(static_cast<unsigned char>(7))}}},
        {"deep", {{"d", deep}}},
    };
    for (const auto& c : cases) {
        char* text = CCJSONConverter::getInstance()->strFrom(c.map);
        ASSERT_NE(nullptr, text) << c.name;
        EXPECT_EQ(treePrint(c.map), text) << c.name;
        std::string appended = "head";
        CCJSONConverter::getInstance()->appendText(c.map, appended);
        EXPECT_EQ("head" + std::string(text), appended) << c.name;
        std::free(text);
    }
}

// A stored text keeps its bytes, UTF-8 or not, as cJSON writes them. A request body must be
// JSON a server takes (a code typed into a box may be no UTF-8): there each broken sequence
// becomes U+FFFD, and well-formed text (up to four bytes a character) goes over unchanged.
TEST(CCJSONConverter, BrokenUtf8IsKeptInStoredTextsAndMendedInRequests) {
    const struct {
        const char* in;
        const char* request;
    } cases[] = {
        {"x\377\376\300\257y", "x\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdy"}, // the gift code
        {"\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80", "\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80"},
        {"a\xe6\x97", "a\xef\xbf\xbd"},                                           // cut short at the end
        {"\xe6\x97z", "\xef\xbf\xbdz"},                                           // cut short before ASCII
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},                 // a surrogate
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},                                 // overlong "/"
        {"\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // past U+10FFFF
        {"\x80q\"", "\xef\xbf\xbdq\""}, // a lone continuation, then a quote
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const ValueMap map{{"serialCode", Value(c.in)}};
        // Stored: cJSON's own text, which reads back to the same bytes.
        EXPECT_EQ(print(map), treePrint(map));
        ValueMap back = CCJSONConverter::getInstance()->dictionaryFrom(print(map).c_str());
        EXPECT_EQ(Value(c.in), back["serialCode"]);

        const std::string body = CCJSONConverter::requestText(map);
        if (std::string(c.in) != c.request) {
            EXPECT_EQ(body.find(c.in), std::string::npos) << "sent raw";
        }
        cJSON* parsed = cJSON_Parse(body.c_str());
        ASSERT_NE(parsed, nullptr) << body;
        const cJSON* code = cJSON_GetObjectItemCaseSensitive(parsed, "serialCode");
        ASSERT_TRUE(cJSON_IsString(code));
        EXPECT_STREQ(code->valuestring, c.request);
        cJSON_Delete(parsed);
    }
    // A broken key is kept or mended the same way.
    const ValueMap brokenKey{{"k\xff", Value(1)}};
    EXPECT_NE(print(brokenKey).find("\"k\xff\""), std::string::npos);
    const std::string key = CCJSONConverter::requestText(brokenKey);
    EXPECT_NE(key.find("\"k\xef\xbf\xbd\""), std::string::npos) << key;
}

// Numbers print by cJSON's rule (15 significant digits, 17 when those do not read back),
// but only an exact read-back takes the 15, and a 64-bit integer past 2^53 keeps its digits.
TEST(CCJSONConverter, NumbersPrintByCJsonsRuleAndReadBackExactly) {
    const struct {
        Value value;
        const char* text;
    } cases[] = {
        {Value(1e15), "1e+15"},
        {Value(1e20), "1e+20"},
        {Value(1234567890123456.0), "1234567890123456"},
        {Value(0.1), "0.1"},
        {Value(-2.5e-300), "-2.5e-300"},
        {Value(-0.0), "-0"},
        {Value(3.0f), "3"},
        {Value(-7), "-7"},
        {Value(1000000000000000LL), "1e+15"},
        {Value(9007199254740993LL), "9007199254740993"},
        // cJSON would print these as 0.3 and 1e+16, which read back as other numbers.
        {Value(0.1 + 0.2), "0.30000000000000004"},
        {Value(9999999999999998.0), "9999999999999998"},
        {Value(std::numeric_limits<double>::infinity()), "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = print(ValueMap{{"v", c.value}});
        EXPECT_EQ("{\n\t\"v\":\t" + std::string(c.text) + "\n}", text);
        if (std::string(c.text) == "null") continue;
        ValueMap back = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
        if (c.value.getType() == Value::Type::INT64)
            EXPECT_EQ(c.value.asInt64(), back["v"].asInt64());
        else
            EXPECT_EQ(c.value.asDouble(), back["v"].asDouble());
    }
}

// Seeded random maps: nested lists and maps of every kind, with texts that need escapes.
Value randomValue(std::mt19937& rng, int depth) {
    static const char* const kTexts[] = {"", "a", "q\"\\", "\t\n\x02", "h\xc3\xa9", "long text with spaces"};
    switch (rng() % (depth > 2 ? 8 : 10)) {
    case 0:
        return Value();
    case 1:
        return Value(rng() % 2 == 0);
    case 2:
        return Value(static_cast<int>(rng()));
    case 3:
        return Value(static_cast<long long>((std::uint64_t(rng()) << 32) | rng()));
    case 4:
        return Value(static_cast<float>(rng()) / 7.0f);
    case 5:
        return Value(static_cast<double>(static_cast<int>(rng())) / 1024.0);
    case 6:
        return Value(kTexts[rng() % 6]);
    case 7:
        return Value(static_cast<unsigned char>(rng()));
    case 8: {
        ValueVector v;
        for (unsigned n = rng() % 5; n > 0; --n)
            v.push_back(randomValue(rng, depth + 1));
        return Value(std::move(v));
    }
    default: {
        ValueMap m;
        for (unsigned n = rng() % 6; n > 0; --n)
            m[std::string(kTexts[rng() % 6]) + std::to_string(n)] = randomValue(rng, depth + 1);
        return Value(std::move(m));
    }
    }
}

TEST(CCJSONConverter, PrintsTheSameTextAsTheFormattedTreeForRandomMaps) {
    std::mt19937 rng(20261228);
    for (int round = 0; round < 300; ++round) {
        ValueMap m;
        for (unsigned n = rng() % 8; n > 0; --n)
            m["k" + std::to_string(n)] = randomValue(rng, 0);
        char* text = CCJSONConverter::getInstance()->strFrom(m);
        ASSERT_NE(nullptr, text);
        ASSERT_EQ(treePrint(m), text) << "round " << round;
        std::free(text);
    }
}

} // namespace
