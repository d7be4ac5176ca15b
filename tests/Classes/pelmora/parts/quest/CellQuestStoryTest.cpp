// Rows of the story lists built from a card story played as a quest group: the group's
// own columns, the owned card's, and none of the quest row's time or play limit.
#include "Classes/pelmora/parts/quest/CellQuestStory.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/card/MCardStory.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusInfo.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Ref.h"

namespace {

TEST(CellQuestStoryTest, StoryQuestRowTakesGroupCardAndEpisode) {
    TimeSyncLogic::getInstance()->setServerTime("2026-06-15 12:00:00");
    MQuestPlayLimitCount limit;
    limit.questPlayLimitCountId = 3;
    limit.playLimitCount = 5;
    MQuestPlayLimitCountDao::updateEntity(limit);

    MQuestGroup group;
    group.questGroupId = 501;
    group.areaId = 12;
    group.questRootId = (7LL << 32) | 9; // the chapter is the low half
    group.questRootSeqNo = 4;
    group.questGroupName = "Moonlit walk";
    group.questGroupType = 3; // a quest row of this type shows its remaining time
    group.joinConditionType = 0;
    group.playableStartDate = "2026-06-01 00:00:00";
    group.playableEndDate = "2026-06-16 00:00:00";
    group.questPlayLimitCountId = 3;
    group.playCost = 12;
    group.compType = 1;
    TUserCardStoryStatusInfo status;
    status.userCardId = 9001;
    status.cardId = 42;
    status.updDate = 1780000000;
    MCardStory episode;
    episode.cardId = 42;
    episode.cardStorySeqNo = 3;

    const CellQuestStory row = CellQuestStory::mStoryQuestToCell(status, group, episode);
    EXPECT_EQ(row.dispType, CellQuestStory::DISP_STORY_QUEST);
    EXPECT_EQ(row.questGroupId, 501);
    EXPECT_EQ(row.areaId, 12);
    EXPECT_EQ(row.rootOrTotalSeqNo, 9);
    EXPECT_EQ(row.rootSeqNo, 4);
    EXPECT_EQ(row.questGroupName, "Moonlit walk");
    EXPECT_EQ(row.playCost, 12);
    EXPECT_EQ(row.compType, 1);
    EXPECT_EQ(row.userCardId, 9001);
    EXPECT_EQ(row.cardId, 42);
    EXPECT_EQ(row.statusUpdateTime, 1780000000);
    EXPECT_EQ(row.cardStorySeqNo, 3);
    EXPECT_TRUE(row.remainTimeText.empty());
    EXPECT_FALSE(row.hasPlayLimit);

    const CellQuestStory quest = CellQuestStory::mQuestToCell(group);
    EXPECT_FALSE(quest.remainTimeText.empty()) << "the same group as a quest row counts down";
    EXPECT_TRUE(quest.hasPlayLimit);
    EXPECT_EQ(quest.remainingPlays, 5);
    MQuestPlayLimitCountDao::destroyInstance();
    TimeSyncLogic::getInstance()->resetForTesting();
    CCINIParserManager::destroyInstance(); // the remaining time read its language text
    engine::AutoreleasePool::getInstance()->clear();
}

// Plays left under a limit: the player's own counter is taken off, never below nothing;
// no counter (or only another player's) leaves every play.
TEST(CellQuestStoryTest, PlaysLeftUnderALimitNeverGoBelowNothing) {
    struct Case {
        int limit;
        std::int64_t counterAccount; // 0: no counter
        int played;
        int left;
    };
    // Counts from the reply at the int limits: the difference neither wraps nor traps.
    const Case cases[] = {{3, 0, 0, 3},
                          {3, 77, 1, 2},
                          {3, 77, 3, 0},
                          {3, 77, 5, 0},
                          {3, 78, 5, 3},
                          {2147483647, 77, -1, 2147483647},
                          {0, 77, -2147483647 - 1, 2147483647},
                          {-2147483647 - 1, 77, 2147483647, 0}};
    PlatformUtils::set64AccoutId("77");
    for (const Case& c : cases) {
        MQuestPlayLimitCount limit;
        limit.questPlayLimitCountId = 4;
        limit.playLimitCount = c.limit;
        MQuestPlayLimitCountDao::updateEntity(limit);
        if (c.counterAccount) {
            TQuestLimitStatus used;
            used.accountId = c.counterAccount;
            used.questPlayLimitCountId = 4;
            used.questPlayCount = c.played;
            TQuestLimitStatusDao::updateEntity(used);
        }
        MQuestGroup group;
        group.questGroupId = 502;
        group.questPlayLimitCountId = 4;
        const CellQuestStory row = CellQuestStory::mQuestToCell(group);
        EXPECT_TRUE(row.hasPlayLimit);
        EXPECT_EQ(row.remainingPlays, c.left) << c.played << " played of " << c.limit;
        MQuestPlayLimitCountDao::destroyInstance();
        TQuestLimitStatusDao::destroyInstance();
    }
    PlatformUtils::resetForTests();
    CCINIParserManager::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace
