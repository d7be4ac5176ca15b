/*
 * Compares maps made by mapOf, which takes keys and values in turn, with maps made from a braced
 * list of the same pairs. Each map is flattened into "key=value" strings in the order it is
 * walked, so comparing two of these lists checks the entries and their order at once. The sizes go
 * from empty, through a pair and a repeated key, to thirty entries, where the number of buckets is
 * compared too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/ValueMapOf.h"

using engine::Value;
using engine::ValueMap;
using valuemapof::mapOf;

namespace {

// The strings are not sorted, since their order is what is being tested. Values are compared
// through asString, that is by their text and not by their type.
std::vector<std::string> walk(const ValueMap& map) {
    std::vector<std::string> out;
    for (const auto& [key, value] : map)
        out.push_back(key + "=" + value.asString());
    return out;
}

// Saved files print maps in the order they are walked: a map made key by key must walk
// as the braced list it replaces, past the sizes where the table grows.
TEST(ValueMapOf, WalksAsTheBracedList) {
    EXPECT_EQ(walk(ValueMap{}), walk(mapOf()));
    EXPECT_EQ(walk(ValueMap{{"status", Value("1")}, {"result", Value(2)}}),
              walk(mapOf("status", Value("1"), "result", Value(2))));
    // Three pairs give two entries: "a" keeps 1. Building the map by assignment would leave 3
    // there.
    EXPECT_EQ(walk(ValueMap{{"a", Value(1)}, {"b", Value(2)}, {"a", Value(3)}}),
              walk(mapOf("a", Value(1), "b", Value(2), "a", Value(3)))); // the first of a key stays
    const ValueMap braced{
        {"areaGroupId", Value("1")},
        {"areaType", Value(2)},
        {"areaId", Value("3")},
        {"selectAreaId", Value("4")},
        {"questId", Value("5")},
        {"keyquestId", Value(6)},
        {"playStatus", Value(7)},
        {"title", Value("t")},
        {"detail", Value("d")},
        {"expireDate", Value("e")},
        {"userCardId", Value("8")},
        {"questGroupId", Value("9")},
        {"isScoreMode", Value(0)},
        {"isPrinceStory", Value(1)},
        {"isRankingEvent", Value(0)},
        {"isPuzzleMission", Value(1)},
        {"cardExp", Value(10)},
        {"exp", Value(11)},
        {"stageList", Value()},
        {"eventPointTotal", Value("12")},
        {"eventCoinTotal", Value(13)},
        {"monsterList", Value()},
        {"monsterSkillList", Value()},
        {"supportUserCard", Value()},
        {"supportUserMemoryPiece", Value()},
        {"deckNo", Value(14)},
        {"configSupporter", Value()},
        {"_userCardId", Value("15")},
        {"missionId", Value(16)},
        {"_progress", Value("17")},
    };
    // The pairs stand in the same order as in the braced list, because the order of insertion can
    // affect how a hash table is walked.
    const ValueMap made = mapOf(
        "areaGroupId", Value("1"), "areaType", Value(2), "areaId", Value("3"), "selectAreaId", Value("4"),
        "questId", Value("5"), "keyquestId", Value(6), "playStatus", Value(7), "title", Value("t"), "detail",
        Value("d"), "expireDate", Value("e"), "userCardId", Value("8"), "questGroupId", Value("9"),
        "isScoreMode", Value(0), "isPrinceStory", Value(1), "isRankingEvent", Value(0), "isPuzzleMission",
        Value(1), "cardExp", Value(10), "exp", Value(11), "stageList", Value(), "eventPointTotal",
        Value("12"), "eventCoinTotal", Value(13), "monsterList", Value(), "monsterSkillList", Value(),
        "supportUserCard", Value(), "supportUserMemoryPiece", Value(), "deckNo", Value(14), "configSupporter",
        Value(), "_userCardId", Value("15"), "missionId", Value(16), "_progress", Value("17"));
    EXPECT_EQ(walk(braced), walk(made));
    // Equal walks could still come from tables of different sizes, which might part ways on a
    // later insertion.
    EXPECT_EQ(braced.bucket_count(), made.bucket_count());
}

} // namespace
