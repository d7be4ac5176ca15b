// Rows of the story lists built from a card story played as a quest group: the group's
// own columns, the owned card's, and none of the quest row's time or play limit.
#include "Classes/pelmora/parts/quest/CellQuestStory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MAppConfig.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardStory.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusInfo.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"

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
    TUserCardStoryStatusInfo status(0, 0, 0);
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

// A timed group's remaining time is shown only within the configured number of hours (none
// configured: always), in whole hours or minutes.
TEST(CellQuestStoryTest, TheRemainingTimeShowsOnlyWithinTheConfiguredHours) {
    TimeSyncLogic::getInstance()->setServerTime("2026-06-15 12:00:00");
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    CCINIParserManager::destroyInstance();
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    ASSERT_NE(texts->getCNLang("02667"), "");
    const std::string hour = PelmoraFormat::format(texts->getCNLang("02666"), 1);
    const std::string minutes = PelmoraFormat::format(texts->getCNLang("02667"), 30);
    struct Case {
        const char* maxHours; // "" none configured
        const char* end;
        std::string text;
    } cases[] = {
        {"1", "2026-06-15 13:30:00", ""},      {"2", "2026-06-15 13:30:00", hour},
        {"", "2026-06-15 13:30:00", hour},     {"1", "2026-06-15 12:30:00", minutes},
        {"2", "2026-06-15 12:30:00", minutes}, {"", "2026-06-15 12:30:00", minutes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.maxHours) + " " + c.end);
        MAppConfigDao::destroyInstance();
        if (*c.maxHours) {
            MAppConfig row;
            row.name = PelmoraAppConfig::getConfigKeyString(APP_CONFIG_QUEST_REMAIN_TIME_MAX_HOURS);
            row.val = c.maxHours;
            MAppConfigDao::updateEntity(row);
        }
        MQuestGroup group;
        group.questGroupId = 601;
        group.questGroupType = 16;
        group.joinConditionType = 0;
        group.playableStartDate = "2026-06-01 00:00:00";
        group.playableEndDate = c.end;
        EXPECT_EQ(CellQuestStory::mQuestToCell(group).remainTimeText, c.text);
    }
    MAppConfigDao::destroyInstance();
    CCINIParserManager::destroyInstance();
}

// A quest group's type picks the row's layout; every type not listed, also one out of range,
// is an area quest group.
TEST(CellQuestStoryTest, TheGroupTypePicksTheDisplayType) {
    const struct {
        int groupType;
        int dispType;
    } cases[] = {
        {1, CellQuestStory::DISP_QUEST},       {3, CellQuestStory::DISP_QUEST},
        {18, CellQuestStory::DISP_QUEST},      {22, CellQuestStory::DISP_QUEST},
        {-5, CellQuestStory::DISP_QUEST},      {2, CellQuestStory::DISP_FREE_QUEST},
        {4, CellQuestStory::DISP_SIDE_STORY},  {15, CellQuestStory::DISP_STORY_ONLY},
        {16, CellQuestStory::DISP_STORY_ONLY}, {17, CellQuestStory::DISP_STORY_ONLY},
        {20, CellQuestStory::DISP_STORY_ONLY}, {21, CellQuestStory::DISP_STORY_ONLY},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellQuestStory::dicideDispType(static_cast<QuestGroupType>(c.groupType)), c.dispType)
            << c.groupType;
}

} // namespace
