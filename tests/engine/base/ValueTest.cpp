/*
 * Pins down how a Value converts, compares, copies and prints. A table drives the scalar
 * conversions, and further tests cover text that must read back to the same number. The later
 * tests build a fresh nested reply for each value they need, so a change to one tree cannot reach
 * another. Log output is watched only where container access replaces a value of another kind.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Log.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueMapIntKey;
using engine::ValueVector;

namespace {

// One value and what each conversion must give for it. The name appears in the failure trace.
struct ConversionCase {
    const char* name;
    Value value;
    unsigned char asByte;
    int asInt;
    long long asInt64;
    unsigned asUnsigned;
    double asDouble; // asFloat is checked against (float)asDouble
    bool asBool;
    std::string asString;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Covers each kind of value, with the rows chosen at the edges: zero, negative, too large for the
// target, not finite, and text that is only partly a number.
std::vector<ConversionCase> conversionCases() {
    // asInt clamps to its range, while asByte and asUnsignedInt keep the low bits of the 64-bit
    // result. So 9007199254740993 (2^53 + 1) gives 2147483647 as int but 1 as byte and as
    // unsigned, and rounds to 2^53 as double. Doubles are cut toward zero first: -3.99 becomes -3,
    // then 253 as byte. 1e300 clamps to the int64 maximum, whose low bits are all ones, hence 255.
    // As bool, text is false only for "0" and "false" in these rows, and containers are false even
    // when filled.
    return {
        {"none", Value(), 0, 0, 0, 0, 0.0, false, ""},
        {"byte", Value(static_cast<unsigned char>(200)), 200, 200, 200, 200, 200.0, true, "200"},
        {"byte zero", Value(static_cast<unsigned char>(0)), 0, 0, 0, 0, 0.0, false, "0"},
        {"int", Value(-7), 249, -7, -7, 4294967289u, -7.0, true, "-7"},
        {"int zero", Value(0), 0, 0, 0, 0, 0.0, false, "0"},
        {"int64 large", Value(9007199254740993LL), 1, 2147483647, 9007199254740993LL, 1u, 9007199254740992.0,
         true, "9007199254740993"},
        {"int64 negative", Value(-5000000000LL), 0, -2147483647 - 1, -5000000000LL,
         static_cast<unsigned>(-5000000000LL), -5000000000.0, true, "-5000000000"},
        {"float", Value(2.5f), 2, 2, 2, 2, 2.5, true, "2.5"},
        {"float whole", Value(16777216.0f), 0, 16777216, 16777216, 16777216u, 16777216.0, true, "16777216"},
        {"double truncates toward zero", Value(-3.99), 253, -3, -3, 4294967293u, -3.99, true, "-3.99"},
        {"double id", Value(1234567890123.0), static_cast<unsigned char>(1234567890123LL), 2147483647,
         1234567890123LL, static_cast<unsigned>(1234567890123LL), 1234567890123.0, true, "1234567890123"},
        {"double 2^53", Value(9007199254740992.0), 0, 2147483647, 9007199254740992LL, 0u, 9007199254740992.0,
         true, "9007199254740992"},
        {"double one tenth", Value(0.1), 0, 0, 0, 0, 0.1, true, "0.1"},
        {"double negative zero", Value(-0.0), 0, 0, 0, 0, -0.0, false, "0"},
        {"double huge", Value(1e300), 255, 2147483647, 9223372036854775807LL, 4294967295u, 1e300, true,
         "1e+300"},
        {"double nan", Value(kNaN), 0, 0, 0, 0, kNaN, true, "nan"},
        {"double -inf", Value(-kInf), 0, -2147483647 - 1, -9223372036854775807LL - 1, 0u, -kInf, true,
         "-inf"},
        {"bool true", Value(true), 1, 1, 1, 1, 1.0, true, "true"},
        {"bool false", Value(false), 0, 0, 0, 0, 0.0, false, "false"},
        {"text digits", Value("42"), 42, 42, 42, 42, 42.0, true, "42"},
        {"text leading digits", Value("12ab"), 12, 12, 12, 12, 12.0, true, "12ab"},
        {"text no digits", Value("abc"), 0, 0, 0, 0, 0.0, true, "abc"},
        {"text empty is true", Value(""), 0, 0, 0, 0, 0.0, true, ""},
        {"text zero", Value("0"), 0, 0, 0, 0, 0.0, false, "0"},
        {"text false", Value("false"), 0, 0, 0, 0, 0.0, false, "false"},
        {"text FALSE is true", Value("FALSE"), 0, 0, 0, 0, 0.0, true, "FALSE"},
        {"text spaces and sign", Value("  -17 apples"), 239, -17, -17, 4294967279u, -17.0, true,
         "  -17 apples"},
        {"text plus sign", Value("+8"), 8, 8, 8, 8, 8.0, true, "+8"},
        {"text fraction", Value("3.75"), 3, 3, 3, 3, 3.75, true, "3.75"},
        {"text int64 id", Value("9223372036854775807"), 255, 2147483647, 9223372036854775807LL, 4294967295u,
         9223372036854775807.0, true, "9223372036854775807"},
        {"text beyond int64 clamps", Value("99999999999999999999"), 255, 2147483647, 9223372036854775807LL,
         4294967295u, 1e20, true, "99999999999999999999"},
        {"text int64 min", Value("-9223372036854775808"), 0, -2147483647 - 1, -9223372036854775807LL - 1, 0u,
         -9223372036854775808.0, true, "-9223372036854775808"},
        {"text below int64 clamps", Value("-99999999999999999999"), 0, -2147483647 - 1,
         -9223372036854775807LL - 1, 0u, -1e20, true, "-99999999999999999999"},
        {"vector", Value(ValueVector{Value(1)}), 0, 0, 0, 0, 0.0, false, ""},
        {"map", Value(ValueMap{{"a", Value(1)}}), 0, 0, 0, 0, 0.0, false, ""},
        {"int-key map", Value(ValueMapIntKey{{1, Value(1)}}), 0, 0, 0, 0, 0.0, false, ""},
    };
}

// NaN is unequal to itself, so a plain EXPECT_EQ would fail on a correct result. The sign of zero
// is not checked, since -0.0 equals 0.0.
void expectSameDouble(double expected, double actual, const char* what) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what;
    } else {
        EXPECT_EQ(expected, actual) << what;
    }
}

TEST(ValueTest, ConversionTable) {
    for (const auto& c : conversionCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.asByte, c.value.asByte());
        EXPECT_EQ(c.asInt, c.value.asInt());
        EXPECT_EQ(c.asInt64, c.value.asInt64());
        EXPECT_EQ(c.asUnsigned, c.value.asUnsignedInt());
        expectSameDouble(c.asDouble, c.value.asDouble(), "asDouble");
        // The expected double is narrowed first, because a value like -3.99 has a different
        // nearest float than double.
        expectSameDouble(static_cast<float>(c.asDouble), c.value.asFloat(), "asFloat");
        EXPECT_EQ(c.asBool, c.value.asBool());
        EXPECT_EQ(c.asString, c.value.asString());
    }
}

TEST(ValueTest, NumbersToTextReadBack) {
    // Every non-whole double prints with enough digits to read back exactly.
    for (double d : {0.1, 1.0 / 3.0, -2.5e-9, 123456.789, 6.02214076e23, 1e-300}) {
        const std::string s = Value(d).asString();
        EXPECT_EQ(d, Value(s).asDouble()) << s;
    }
    // These are read back as float, so the text needs enough digits to identify the float, not the
    // wider double. The last two lie near the largest float and at the smallest normal one.
    for (float f : {0.1f, 1.0f / 3.0f, 3.4e38f, -1.17549435e-38f}) {
        const std::string s = Value(f).asString();
        EXPECT_EQ(f, Value(s).asFloat()) << s;
    }
    // Whole doubles print as plain digits, so an id read from a JSON number survives
    // the trip through its text form.
    for (long long id : {0LL, 1LL, -1LL, 1000000LL, 4294967296LL, 9007199254740991LL, -9007199254740991LL}) {
        // The ids stop at 2^53 - 1 in both directions, the range in which a double holds each
        // whole number exactly.
        const std::string s = Value(static_cast<double>(id)).asString();
        EXPECT_EQ(std::to_string(id), s);
        EXPECT_EQ(id, Value(s).asInt64());
    }
    // Text is returned as it was given and not passed through a number, so digits beyond int64
    // survive.
    EXPECT_EQ("100000000000000000000", Value("100000000000000000000").asString());
    // 1e19 is whole but above the int64 maximum of about 9.22e18, so it prints with an exponent.
    // -2^63 on the next line just fits and prints as digits.
    EXPECT_EQ("1e+19", Value(1e19).asString());
    EXPECT_EQ("-9223372036854775808", Value(-9223372036854775808.0).asString());
}

TEST(ValueTest, FloatOutOfRangeIsInfinite) {
    // The largest float is about 3.4e38. Larger magnitudes become infinite with their sign kept,
    // from a number or from text.
    EXPECT_EQ(std::numeric_limits<float>::infinity(), Value(1e300).asFloat());
    EXPECT_EQ(-std::numeric_limits<float>::infinity(), Value("-1e300").asFloat());
    // Text outside the range of a double goes to zero when too small and to infinity when too
    // large.
    EXPECT_EQ(0.0, Value("1e-400").asDouble());
    EXPECT_EQ(kInf, Value("1e400").asDouble());
    EXPECT_EQ(0.5, Value(".5").asDouble());
    // Only one sign is accepted, so "+-1" has no leading number and reads as 0.
    EXPECT_EQ(0.0, Value("+-1").asDouble());
    EXPECT_EQ(0, Value("+-1").asInt());
}

TEST(ValueTest, KindsAndEquality) {
    EXPECT_EQ(Value::Type::NONE, Value().getType());
    EXPECT_TRUE(Value::Null.isNull());
    EXPECT_EQ(Value::Type::BYTE, Value(static_cast<unsigned char>(1)).getType());
    EXPECT_EQ(Value::Type::INTEGER, Value(1).getType());
    EXPECT_EQ(Value::Type::INT64, Value(1LL).getType());
    // std::int64_t is long on some platforms and long long on others, and both must end up as
    // INT64.
    EXPECT_EQ(Value::Type::INT64, Value(static_cast<std::int64_t>(1)).getType());
    EXPECT_EQ(Value::Type::FLOAT, Value(1.0f).getType());
    EXPECT_EQ(Value::Type::DOUBLE, Value(1.0).getType());
    EXPECT_EQ(Value::Type::BOOLEAN, Value(true).getType());
    EXPECT_EQ(Value::Type::STRING, Value("x").getType());
    // A null C string still makes a STRING value, not a none value.
    EXPECT_EQ(Value::Type::STRING, Value(static_cast<const char*>(nullptr)).getType());
    EXPECT_EQ(Value::Type::STRING, Value(std::string("x")).getType());
    EXPECT_EQ(Value::Type::VECTOR, Value(ValueVector{}).getType());
    EXPECT_EQ(Value::Type::MAP, Value(ValueMap{}).getType());
    EXPECT_EQ(Value::Type::INT_KEY_MAP, Value(ValueMapIntKey{}).getType());

    // Equality needs the same kind on both sides and converts nothing, so 1 differs from 1.0, from
    // 1LL and from true.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value(1LL));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_EQ(Value(), Value::Null);
    EXPECT_NE(Value(ValueMap{}), Value());
    EXPECT_NE(Value(ValueVector{}), Value(ValueMap{}));
}

// A reply as a JSON document would give it, nested.
ValueMap sampleReply() {
    // The id is a double because JSON has a single number type.
    ValueMap card{{"id", Value(1234567890123.0)}, {"name", Value("Slime")}, {"rare", Value(true)}};
    ValueVector cards{Value(card), Value(card), Value()};
    // Only the second card is renamed. The first keeps "Slime", as each Value holds its own copy
    // of card.
    cards[1].asValueMap()["name"] = "Dragon";
    // The keys are given as 3 then 1, so the sorted dump cannot come from insertion order.
    ValueMapIntKey byLevel{{3, Value(0.5)}, {1, Value("low")}};
    return ValueMap{{"result", Value("ok")},
                    {"cards", Value(std::move(cards))},
                    {"levels", Value(byLevel)},
                    {"empty", Value(ValueMap{})},
                    {"count", Value(3)}};
}

TEST(ValueTest, NestedEqualityIsDeep) {
    // The two replies are built separately, so they can only be equal by comparing content.
    const Value a(sampleReply());
    Value b(sampleReply());
    EXPECT_EQ(a, b);

    // The accessors return references on a non-const value, so this write lands three levels down
    // inside b itself.
    b.asValueMap()["cards"].asValueVector()[0].asValueMap()["rare"] = false;
    EXPECT_NE(a, b);

    Value c(sampleReply());
    c.asValueMap()["levels"].asIntKeyMap()[3] = 0.5f; // same number, other kind
    EXPECT_NE(a, c);

    Value d(sampleReply());
    // This drops the none value at the end of the list, which still counts as an element.
    d.asValueMap()["cards"].asValueVector().pop_back();
    EXPECT_NE(a, d);

    Value e(sampleReply());
    // A key that holds none is not the same as a missing key.
    e.asValueMap()["extra"] = Value();
    EXPECT_NE(a, e);
}

TEST(ValueTest, CopyAndMoveKeepContent) {
    const Value original(sampleReply());
    Value copy = original;
    EXPECT_EQ(original, copy);
    Value moved = std::move(copy);
    EXPECT_EQ(original, moved);
    EXPECT_TRUE(copy.isNull()); // NOLINT: a moved-from value is none

    // Assigning a value that lives inside the target itself.
    Value nested(sampleReply());
    // The source lives in the map that the assignment replaces. It must be secured before the old
    // content is freed, or it would be read after its destruction. The move below has the same
    // need.
    nested = nested.asValueMap()["cards"];
    EXPECT_EQ(original.asValueMap().at("cards"), nested);
    Value nestedMove(sampleReply());
    nestedMove = std::move(nestedMove.asValueMap()["levels"]);
    EXPECT_EQ(original.asValueMap().at("levels"), nestedMove);

    Value self(sampleReply());
    Value& alias = self;
    // A self-assignment that cleared the target first would lose the content it is about to copy.
    self = alias;
    EXPECT_EQ(original, self);

    Value v = 5;
    // A string literal converts to bool more readily than to std::string, so without an overload
    // for C strings this could store true.
    v = "text";
    EXPECT_EQ(Value("text"), v);
    v = ValueVector{Value(1), Value(2)};
    EXPECT_EQ(2u, v.asValueVector().size());
    v = 2.0;
    EXPECT_EQ(Value::Type::DOUBLE, v.getType());
}

TEST(ValueTest, ContainerAccessOnOtherKinds) {
    // On a const value of another kind, the accessors give an empty container and leave the value
    // as it is.
    const Value text("abc");
    EXPECT_TRUE(text.asValueVector().empty());
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(text.asIntKeyMap().empty());
    EXPECT_EQ(Value("abc"), text);

    std::vector<std::string> errors;
    // The sink writes to the local errors vector by reference, so it must be removed before that
    // vector goes away.
    const int sink = engine::addLogSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    Value fresh;
    fresh.asValueMap()["k"] = 1; // a none value becomes a map quietly
    EXPECT_EQ(Value(ValueMap{{"k", Value(1)}}), fresh);
    EXPECT_TRUE(errors.empty());

    Value number(7);
    number.asValueVector().push_back(Value(1)); // another kind: replaced, and said so
    EXPECT_EQ(Value(ValueVector{Value(1)}), number);
    // Removed ahead of the ASSERT below, which leaves the test at once on failure and would
    // otherwise keep the sink registered.
    engine::removeLogSink(sink);
    ASSERT_EQ(1u, errors.size());
    // The message names the kind that was replaced.
    EXPECT_NE(std::string::npos, errors[0].find("integer"));
}

TEST(ValueTest, DescriptionIsStableAndSorted) {
    // Map keys are sorted and each level is indented by two spaces. Integer keys stand without
    // quotes, and the id, a whole double, prints as plain digits.
    const std::string expected = R"({
  "cards": [
    {
      "id": 1234567890123,
      "name": "Slime",
      "rare": true
    },
    {
      "id": 1234567890123,
      "name": "Dragon",
      "rare": true
    },
    null
  ],
  "count": 3,
  "empty": {},
  "levels": {
    1: "low",
    3: 0.5
  },
  "result": "ok"
})";
    EXPECT_EQ(expected, Value(sampleReply()).getDescription());

    // The same content built in another order dumps the same.
    ValueMap reordered;
    for (const char* key : {"result", "levels", "empty", "count", "cards"}) {
        // Each pass copies one entry out of a temporary reply, which lives until the end of the
        // statement.
        reordered[key] = sampleReply().at(key);
    }
    EXPECT_EQ(expected, Value(reordered).getDescription());

    EXPECT_EQ(R"("a\"b\\c\n\u0001")", Value("a\"b\\c\n\x01").getDescription());
    // Empty containers stay on one line, without a break between the brackets.
    EXPECT_EQ("[]", Value(ValueVector{}).getDescription());
    EXPECT_EQ("null", Value().getDescription());
}

} // namespace
