/*
 * Parses one JSON object into a map and reads it back through the typed getters, checking both the
 * conversions and what each getter answers for a key the map lacks.
 */
#include "Classes/zelklib/utils/DictUtil.h"

#include <gtest/gtest.h>

#include "engine/base/Value.h"

using engine::ValueMap;

namespace {

TEST(DictUtil, TypedReadsAndDefaults) {
    ValueMap m =
        DictUtil::cstrToDictionary(R"({"d":2.9,"t":"12ab","f":"false","z":"0","no":"no","e":"","n":null})");
    EXPECT_EQ(2, DictUtil::asInt(m, "d"));
    // Leading digits count and the rest is dropped, so "12ab" reads as 12.
    EXPECT_EQ(12, DictUtil::asInt(m, "t"));
    EXPECT_EQ(0, DictUtil::asInt(m, "absent"));
    EXPECT_FLOAT_EQ(2.9f, DictUtil::asFloat(m, "d"));
    EXPECT_FLOAT_EQ(0.0f, DictUtil::asFloat(m, "absent"));
    EXPECT_FALSE(DictUtil::asBool(m, "f"));
    EXPECT_FALSE(DictUtil::asBool(m, "z"));
    EXPECT_TRUE(DictUtil::asBool(m, "no"));
    EXPECT_TRUE(DictUtil::asBool(m, "e")); // an empty text is neither "0" nor "false"
    EXPECT_FALSE(DictUtil::asBool(m, "absent"));
    EXPECT_EQ("", DictUtil::asString(m, "absent"));
    EXPECT_EQ("12ab", DictUtil::asString(m, "t"));
    // Presence goes by key, so an entry holding null counts.
    EXPECT_TRUE(DictUtil::hasDataForKey(m, "n"));
    EXPECT_FALSE(DictUtil::hasDataForKey(m, "absent"));
    EXPECT_EQ("", DictUtil::asString(ValueMap{}, "x"));
}

} // namespace
