// The mission lists' reply and the advert mission choice: the first request carries no fields
// of its own, a normal group's missions have no end or tag, a second reply replaces the
// lists, and the advert missions skip finished ones and keep the first of equals.
#include "Classes/pelmora/Config/ConfigMission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// Keeps the outer map, since setup() takes the reply with its "result" key and not the inner part.
engine::ValueMap json(const std::string& text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}

// create() returns an autoreleased object. The RefPtr holds a reference of its own, so the mission
// lives as long as the test's variable.
engine::RefPtr<ConfigMission> made() {
    engine::RefPtr<ConfigMission> mission = ConfigMission::create();
    return mission;
}

// putBack() changes the object: the first call gives an empty map and later ones the fields. An
// extra call, for example while logging, would therefore alter what the next request sends.
TEST(ConfigMissionTest, TheRequestFieldsComeFromTheSecondRequestOn) {
    auto mission = made();
    // This call counts as the first request, so it cannot be dropped or repeated without changing
    // the check that follows.
    EXPECT_TRUE(mission->putBack().empty());
    const engine::ValueMap second = mission->putBack();
    EXPECT_EQ(second.at("targetType").asInt(), 2);
    EXPECT_EQ(second.at("missionGroupId").asInt(), 0);
}

TEST(ConfigMissionTest, AReplyFillsTheHeaderAndListsAndTheNextReplaces) {
    auto mission = made();
    // The daily, event and normal missions are given the same end date, and each has a tag. A
    // normal mission that reads 0 for both therefore had its values ignored, not left out of the
    // reply.
    const std::string reply =
        R"({"result":{"cardId":10001,"voiceId":"7","bgImageId":"bg_1","totalMissionPoint":40,)"
        R"("missionPassRewardFlg":true,)"
        R"("dailyWeeklyList":[{"title":"Daily","missionId":5,"needCount":3,"clearCount":1,)"
        R"("endDate":"2026-12-31 00:00:00","tagType":2,"actionUrl":"REWARD_AD"}],)"
        R"("eventList":[{"missionGroupId":8,"groupName":"E","endDate":"2026-12-31 00:00:00",)"
        R"("missionList":[{"title":"e1","tagType":3,"endDate":"2026-12-31 00:00:00"}]}],)"
        R"("normalList":[{"missionGroupId":9,"missionList":[{"title":"n1","tagType":4,)"
        R"("endDate":"2026-12-31 00:00:00"},{"title":"n2"}]}]}})";
    // The same reply is applied twice to one object. If setup() added to the lists, the sizes
    // would be 2 in the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        mission->setup(json(reply));
        EXPECT_EQ(mission->getTopInfo().cardId, 10001);
        EXPECT_EQ(mission->getTopInfo().totalMissionPoint, 40);
        EXPECT_TRUE(mission->getTopInfo().missionPassRewardFlg);
        ASSERT_EQ(mission->getDailyWeeklyMissionList().size(), 1u) << pass;
        EXPECT_EQ(mission->getDailyWeeklyMissionList()[0].tagType, 2);
        EXPECT_NE(mission->getDailyWeeklyMissionList()[0].endDate, 0);
        ASSERT_EQ(mission->getEventGroupMissionList().size(), 1u) << pass;
        EXPECT_EQ(mission->getEventGroupMissionList()[0].missionList[0].tagType, 3);
        ASSERT_EQ(mission->getNormalGroupMissionList().size(), 1u) << pass;
        const auto normal = mission->getNormalGroupMissionList()[0].missionList;
        ASSERT_EQ(normal.size(), 2u);
        EXPECT_EQ(normal[0].tagType, 0) << "a normal mission has no tag";
        EXPECT_EQ(normal[0].endDate, 0) << "nor an end";
        // The reply of the top only fills the daily list among the flat ones.
        EXPECT_TRUE(mission->getEventMissionList().empty());
        EXPECT_TRUE(mission->getNormalMissionList().empty());
        EXPECT_TRUE(mission->getHowToInfoList().empty());
    }
    // This reply has none of the header or mission keys. They fall back to 0 and to empty lists
    // instead of keeping what the earlier reply gave.
    mission->setup(
        json(R"({"result":{"informationList":[{"seq":2,"imageId":"h1","message":"m","fontSize":12}]}})"));
    EXPECT_EQ(mission->getTopInfo().cardId, 0);
    EXPECT_TRUE(mission->getDailyWeeklyMissionList().empty());
    ASSERT_EQ(mission->getHowToInfoList().size(), 1u);
    EXPECT_EQ(mission->getHowToInfoList()[0].imageId, "h1");
    // A reply without a result clears as well: the how-to list filled just before is empty again.
    mission->setup(json(R"({"status":3})"));
    EXPECT_TRUE(mission->getHowToInfoList().empty());
}

TEST(ConfigMissionTest, TheAdvertMissionChoiceSkipsFinishedOnesAndKeepsTheFirstOfEquals) {
    struct Row {
        const char* action;
        int need;
        int clear;
    };
    // The choice compares needCount and not what is left to do. In the third case the unfinished
    // adverts are rows 1 to 4, needing 5, 3, 3 and 5. The least is 3, first met at row 2, and the
    // most is 5, first met at row 1. Row 3 has only one clear left, against three for row 2, and
    // still loses. The indexes count the other missions too, and -1 means that no advert is open.
    const struct {
        std::vector<Row> rows;
        int next, max;
    } cases[] = {
        {{}, -1, -1},
        {{{"REWARD_AD", 3, 3}, {"REWARD_AD", 2, 5}, {"QUEST", 4, 0}}, -1, -1},
        {{{"QUEST", 1, 0},
          {"REWARD_AD", 5, 1},
          {"REWARD_AD", 3, 0},
          {"REWARD_AD", 3, 2},
          {"REWARD_AD", 5, 4}},
         2,
         1},
        {{{"REWARD_AD", 3, 0}, {"x", 1, 0}, {"REWARD_AD", 3, 1}}, 0, 0},
    };
    for (const auto& c : cases) {
        std::string list;
        for (const Row& r : c.rows)
            list += std::string(list.empty() ? "" : ",") + R"({"actionUrl":")" + r.action +
                    R"(","needCount":)" + std::to_string(r.need) + R"(,"clearCount":)" +
                    std::to_string(r.clear) + "}";
        // One object per case, so an index cannot come from the list of the case before.
        auto mission = made();
        mission->setup(json(R"({"result":{"dailyWeeklyList":[)" + list + "]}}"));
        EXPECT_EQ(mission->getNextRewardAdMissionIndex(), c.next) << list;
        EXPECT_EQ(mission->getMaxRewardAdMissionIndex(), c.max) << list;
    }
}

} // namespace
