/*
 * Checks how a story line and its two companion records, the send item and the animation, are
 * filled and written back. A line is read either from a parsed JSON row or from a value map, and
 * toValueMap gives the map that setup takes again. The round trips fill a record, write it to a
 * map, set up a fresh record from that map and compare the two. Numbered keys count from 1 while
 * the arrays behind them count from 0.
 */
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/MStoryTextSendItem.h"
#include "tests/support/RecordValues.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The json must parse, since cJSON_Parse gives null otherwise and that would go straight to setup.
// The tree is freed before the record is returned, so the record must own its texts.
MStoryText fromJson(const char* json) {
    MStoryText t;
    cJSON* object = cJSON_Parse(json);
    t.setup(object);
    cJSON_Delete(object);
    return t;
}

} // namespace

TEST(MStoryTextTest, ReadsTheKeysARowCarriesAndKeepsDefaultsForTheRest) {
    MStoryText t = fromJson(R"({"unitId": "12345678901", "seqNo": 3, "textString": "Hello",
        "backgroundImageId": "bg_01", "allEffectId1": 7, "allEffectId10": 9000,
        "rightCharaEffectId4": 2, "choiceText2": "Yes", "choiceNextUnitId3": 44, "nextUnitId": 5,
        "unknownKey": 1})");
    EXPECT_EQ(t.unitId, 12345678901LL);
    EXPECT_EQ(t.seqNo, 3);
    EXPECT_EQ(t.textString, "Hello");
    EXPECT_EQ(t.backgroundImageId, "bg_01");
    EXPECT_EQ(t.allEffectId[0], 7);
    EXPECT_EQ(t.allEffectId[9], 9000);
    // Keys 1 and 10 were given, which are slots 0 and 9. Slot 1 staying 0 shows that
    // "allEffectId10" does not spill into a neighbour.
    EXPECT_EQ(t.allEffectId[1], 0);
    EXPECT_EQ(t.rightCharaEffectId[3], 2);
    EXPECT_EQ(t.leftCharaEffectId[3], 0);
    EXPECT_EQ(t.choiceText[0], ""); // the second choice alone
    EXPECT_EQ(t.choiceText[1], "Yes");
    EXPECT_EQ(t.choiceNextUnitId[2], 44);
    EXPECT_EQ(t.nextUnitId, 5);
    EXPECT_EQ(t.speakerName, "");
}

TEST(MStoryTextTest, OnlyTheUnitIdIsWideTheNextUnitsAreIntegers) {
    MStoryText t = fromJson(R"({"unitId": "12345678901", "nextUnitId": 700104,
        "choiceNextUnitId1": 700103, "choiceNextUnitId2": 700102})");
    EXPECT_EQ(t.unitId, 12345678901LL);
    EXPECT_EQ(t.nextUnitId, 700104);
    EXPECT_EQ(t.choiceNextUnitId[0], 700103);
    EXPECT_EQ(t.choiceNextUnitId[1], 700102);
    const engine::ValueMap map = t.toValueMap();
    EXPECT_EQ(map.at("unitId").asString(), "12345678901");
    // The type is checked as well as the number, because a wide id is written as text and this one
    // must not be.
    EXPECT_EQ(map.at("nextUnitId").getType(), engine::Value::Type::INTEGER);
    EXPECT_EQ(map.at("nextUnitId").asInt(), 700104);
    EXPECT_EQ(map.at("choiceNextUnitId1").getType(), engine::Value::Type::INTEGER);
}

TEST(MStoryTextTest, ValueMapRoundTripKeepsEveryField) {
    MStoryText t;
    t.unitId = 9000000001LL;
    t.seqNo = 2;
    t.textString = "line";
    t.speakerName = "Alto";
    t.voiceId = "v_1";
    t.mist = 1;
    // Within each array every slot gets its own value, so two slots swapped on the way would show
    // in the comparison. The left, center and right arrays start at 10, 20 and 30, which also
    // tells them apart.
    for (int i = 0; i < 10; ++i) {
        t.allEffectId[static_cast<std::size_t>(i)] = i + 1;
        t.leftCharaEffectId[static_cast<std::size_t>(i)] = 10 + i;
        t.centerCharaEffectId[static_cast<std::size_t>(i)] = 20 + i;
        t.rightCharaEffectId[static_cast<std::size_t>(i)] = 30 + i;
    }
    t.centerCharaImageId = "1001";
    t.centerCharaFaceId = 28;
    t.choicePointFlg = 1;
    t.choiceText = {"a", "b", "c"};
    t.changeTendType = {0, 1, 0};
    t.changeTendValue = {5, -5, 2};
    t.choiceNextUnitId = {11, 12, 13};
    t.forceDesignVersion = 2;

    const engine::ValueMap map = t.toValueMap();
    // The map has keys for fields left at their defaults too, such as nextUnitId, which is not set
    // above.
    EXPECT_EQ(map.size(), 75u);
    EXPECT_EQ(map.at("unitId").asString(), "9000000001");
    EXPECT_EQ(map.at("allEffectId10").asInt(), 10);
    EXPECT_EQ(map.at("choiceText3").asString(), "c");
    MStoryText back;
    back.setup(map);
    EXPECT_TRUE(recordvalues::same(back, t));
}

// A unit's send item and animations travel through value maps as its lines do: the wide
// ids as decimal text, each of the five sounds under its own key.
TEST(MStoryTextTest, SendItemAndAnimationValueMapsKeepEveryField) {
    MStoryTextSendItem item;
    item.unitId = 9000000002LL;
    item.seqNo = 4;
    item.lotteryId = 8000000003LL;
    item.itemEffect = "fx";
    item.soundEffect = {"s1", "s2", "s3", "s4", "s5"};
    item.animationId = 7000000004LL;
    const engine::ValueMap map = item.toValueMap();
    for (const auto& [key, text] : {std::pair<const char*, const char*>{"unitId", "9000000002"},
                                    {"lotteryId", "8000000003"},
                                    {"animationId", "7000000004"},
                                    {"soundEffect1", "s1"},
                                    {"soundEffect5", "s5"}}) {
        // A missing key has to stop the test here, because at() would throw on it.
        ASSERT_TRUE(map.count(key)) << key;
        EXPECT_EQ(map.at(key).asString(), text) << key;
    }
    MStoryTextSendItem itemBack;
    itemBack.setup(map);
    EXPECT_TRUE(recordvalues::same(itemBack, item));

    MStoryTextAnimation animation;
    animation.unitId = 9000000002LL;
    animation.startSeqNo = 2;
    animation.endSeqNo = 5;
    animation.animationId = 7000000005LL;
    animation.frameVisibleFlg = 1;
    const engine::ValueMap animationMap = animation.toValueMap();
    EXPECT_EQ(animationMap.at("animationId").asString(), "7000000005");
    MStoryTextAnimation animationBack;
    animationBack.setup(animationMap);
    EXPECT_TRUE(recordvalues::same(animationBack, animation));
}
