// The prince story state: the clear test and the first quest walk a group's quests in their
// sequence order, and the key-item reply updates the stored rows of the player's keys.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryQuestGroupDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/data/story/TUseStoryItemDao.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "tests/support/CoreTestSupport.h"

namespace {

constexpr std::int64_t kMe = 42;

class ConfigPrinceStoryTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kMe));
    }
    void TearDown() override {
        ConfigPrinceStory::destroyInstance();
        MQuestDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        MStoryQuestGroupDao::destroyInstance();
        TUseStoryItemDao::destroyInstance();
        TUserItemDao::destroyInstance();
        TCoinDao::destroyInstance();
        CoreTest::TearDown();
    }
    static void quest(std::int64_t questId, int seqNo) {
        MQuest q;
        q.questId = questId;
        q.questGroupId = 300;
        q.questSeqNo = seqNo;
        MQuestDao::updateEntity(q);
    }
    static void cleared(std::int64_t questId) {
        TQuestStatus s;
        s.accountId = kMe;
        s.questId = questId;
        s.playStatus = 2;
        TQuestStatusDao::updateEntity(s);
    }
};

// Quest ids run against the sequence: id 10 is the group's last quest, id 30 its first.
TEST_F(ConfigPrinceStoryTest, GroupQuestsWalkInSequenceOrder) {
    MStoryQuestGroup tie;
    tie.storyId = 7001;
    tie.questGroupId = 300;
    MStoryQuestGroupDao::updateEntity(tie);
    quest(10, 3);
    quest(20, 2);
    quest(30, 1);
    ConfigPrinceStory* state = ConfigPrinceStory::getInstance();

    EXPECT_EQ(state->getFirstCorrelativeQuestData(7001).questId, 30);

    struct Case {
        std::vector<std::int64_t> clearedIds;
        bool clear;
        std::int64_t open;
    };
    const Case cases[] = {
        {{}, false, 30},       {{30}, false, 20},
        {{10}, false, 30}, // the last quest cleared first leaves the first one open
        {{30, 20}, false, 10}, {{10, 20, 30}, true, -1},
    };
    for (const Case& c : cases) {
        TQuestStatusDao::destroyInstance();
        for (std::int64_t id : c.clearedIds)
            cleared(id);
        MQuest open;
        open.questId = -1;
        EXPECT_EQ(state->isCorrelativeStoryClear(7001, open), c.clear) << c.clearedIds.size();
        EXPECT_EQ(open.questId, c.open) << c.clearedIds.size();
    }
}

TEST_F(ConfigPrinceStoryTest, KeyItemReplyUpdatesTheRowsOfItsKeys) {
    TUserItem held;
    held.accountId = kMe;
    held.itemId = 90001;
    held.num = 3;
    TUserItemDao::updateEntity(held);
    TCoin coin;
    coin.accountId = kMe;
    coin.coin = 50;
    coin.fCoin = 20;
    TCoinDao::updateEntity(coin);

    ConfigPrinceStory* state = ConfigPrinceStory::getInstance();
    state->setStoryId(7001);
    state->setItemId(90001);
    // Maps without their key fields, and a coin map that names one balance only.
    ASSERT_TRUE(state->fromJSON(R"({"status":0,"result":{
        "tUseStoryItem":{"useCount":1,"objectId":"90001"},
        "tUserItem":{"num":2},
        "tCoin":{"fCoin":"15"}}})"));

    EXPECT_FALSE(TUseStoryItemDao::isById(0, 0)) << "no row under id 0";
    ASSERT_TRUE(TUseStoryItemDao::isById(kMe, 7001));
    EXPECT_EQ(TUseStoryItemDao::selectById(kMe, 7001).useCount, 1);
    EXPECT_FALSE(TUserItemDao::isById(0, 0));
    EXPECT_EQ(TUserItemDao::selectById(kMe, 90001).num, 2);
    EXPECT_FALSE(TCoinDao::isById(0));
    EXPECT_EQ(TCoinDao::selectById(kMe).coin, 50) << "a column the reply does not name is kept";
    EXPECT_EQ(TCoinDao::selectById(kMe).fCoin, 15);

    ASSERT_TRUE(state->fromJSON(R"({"status":3,"result":{"tCoin":{"fCoin":"0"}}})"));
    EXPECT_EQ(TCoinDao::selectById(kMe).fCoin, 15) << "a refused reply changes nothing";
}

// Free and area quest chapters: one per main root by root id, empty ones too; a group counts
// when its first quest by id has a story, whatever its later quests have.
TEST_F(ConfigPrinceStoryTest, FreeAndAreaChaptersHoldTheGroupsWhoseFirstQuestHasAStory) {
    for (std::int64_t id : {2, 1, 3}) {
        MQuestRoot root;
        root.questRootId = id;
        root.questRootType = id == 3 ? 6 : 0; // 3 is no main root
        root.seqNo = static_cast<int>(10 - id);
        MQuestRootDao::updateEntity(root);
    }
    auto group = [](std::int64_t id, std::int64_t root, int type) {
        MQuestGroup g;
        g.questGroupId = id;
        g.questRootId = root;
        g.questGroupType = type;
        MQuestGroupDao::updateEntity(g);
    };
    auto questOf = [](std::int64_t questId, std::int64_t groupId, std::int64_t before, std::int64_t after) {
        MQuest q;
        q.questId = questId;
        q.questGroupId = groupId;
        q.questBeforeStoryId = before;
        q.questAfterStoryId = after;
        MQuestDao::updateEntity(q);
    };
    group(11, 1, 2);
    questOf(110, 11, 0, 7110); // free, with a story
    group(12, 1, 2);
    questOf(120, 12, 0, 0);
    questOf(121, 12, 7121, 0); // free, but its first quest has none
    group(21, 2, 12);
    questOf(210, 21, 7210, 0); // area
    group(22, 2, 20);
    questOf(220, 22, 7220, 0); // area
    group(23, 2, 2);           // free without quests
    group(31, 3, 2);
    questOf(310, 31, 7310, 0); // not under a main root

    ConfigPrinceStory* state = ConfigPrinceStory::getInstance();
    state->createFreeQuestStoryData();
    state->createMainAreaStoryData();
    auto ids = [](const std::vector<ConfigPrinceStory::QuestGroupChapter>& chapters) {
        std::vector<std::vector<std::int64_t>> out;
        for (const auto& chapter : chapters) {
            out.emplace_back();
            for (const MQuestGroup& g : chapter)
                out.back().push_back(g.questGroupId);
        }
        return out;
    };
    using Chapters = std::vector<std::vector<std::int64_t>>;
    EXPECT_EQ(ids(state->getMQuestGroupListFreeWithStory()), (Chapters{{11}, {}}));
    EXPECT_EQ(ids(state->getMQuestGroupListMainAreaStory()), (Chapters{{}, {21, 22}}));
    state->createFreeQuestStoryData();
    EXPECT_EQ(state->getMQuestGroupListFreeWithStory().size(), 2u) << "rebuilt, not added to";
    MQuestRootDao::destroyInstance();
    MQuestGroupDao::destroyInstance();
}

// New prince-to-prince stories: released groups by their sequence, only with the key prince in
// the card book, each with its first unread story numbered by its place in the group.
TEST_F(ConfigPrinceStoryTest, NewRelationStoriesAreTheFirstUnreadOfGroupsWithTheirKeyPrince) {
    const std::int64_t savedTime = ConfigBase::_ttServerTime;
    ConfigBase::_ttServerTime = 1000;
    auto group = [](int id, int seqNo, std::int64_t keyCard, std::int64_t release) {
        MCorrelationStoryGroup g;
        g.correlationStoryGroupId = id;
        g.groupSeqNo = seqNo;
        g.keyCardId = keyCard;
        g.releaseDate = release;
        MCorrelationStoryGroupDao::updateEntity(g);
    };
    auto story = [](std::int64_t storyId, int groupId, bool read) {
        MStory row;
        row.storyId = storyId;
        row.correlationStoryGroupId = groupId;
        MStoryDao::updateEntity(row);
        if (!read) return;
        TStoryStatus status;
        status.accountId = kMe;
        status.storyId = storyId;
        status.playStatus = 2;
        TStoryStatusDao::updateEntity(status);
    };
    group(5, 2, 501, 1000); // released at the server time
    group(3, 1, 301, 10);
    group(4, 3, 401, 10);   // its key prince is not in the card book
    group(6, 0, 501, 1001); // not released yet
    for (std::int64_t card : {301, 501}) {
        TUserCardBook book;
        book.accountId = kMe;
        book.cardId = card;
        TUserCardBookDao::updateEntity(book);
    }
    story(8103, 3, false);
    story(8101, 3, true);
    story(8102, 3, true); // group 3: its third story by id is the first unread
    story(8501, 5, false);
    story(8401, 4, false);
    story(8601, 6, false);

    ConfigPrinceStory* state = ConfigPrinceStory::getInstance();
    state->createNewCorrelativeStoryData();
    const auto& list = state->getNewCorrelativeStoryList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].first.correlationStoryGroupId, 3);
    EXPECT_EQ(list[0].second.storyId, 8103);
    EXPECT_EQ(list[0].second.correlationGroupSeqNo, 3);
    EXPECT_EQ(list[1].first.correlationStoryGroupId, 5);
    EXPECT_EQ(list[1].second.correlationGroupSeqNo, 1);

    story(8103, 3, true);
    state->createNewCorrelativeStoryData();
    ASSERT_EQ(state->getNewCorrelativeStoryList().size(), 1u) << "a group read to its end adds nothing";
    EXPECT_EQ(state->getNewCorrelativeStoryList()[0].first.correlationStoryGroupId, 5);

    ConfigBase::_ttServerTime = savedTime;
    MCorrelationStoryGroupDao::destroyInstance();
    MStoryDao::destroyInstance();
    TStoryStatusDao::destroyInstance();
    TUserCardBookDao::destroyInstance();
}

// Main chapters: the first root's chapter is its first main group and two copies titled by the
// chapter's later stories; other roots keep their main groups by place, none of place 99; a root
// with nothing kept adds no chapter. Built once there is a chapter, not before.
TEST_F(ConfigPrinceStoryTest, MainChaptersFromTheMainRoots) {
    ConfigPrinceStory* state = ConfigPrinceStory::getInstance();
    state->createMainStoryData();
    EXPECT_TRUE(state->getMQuestGroupListMain().empty()) << "no main root yet";

    auto root = [](std::int64_t id, int type, int seqNo) {
        MQuestRoot r;
        r.questRootId = id;
        r.questRootType = type;
        r.seqNo = seqNo;
        MQuestRootDao::updateEntity(r);
    };
    auto group = [](std::int64_t id, std::int64_t rootId, int type, int place) {
        MQuestGroup g;
        g.questGroupId = id;
        g.questRootId = rootId;
        g.questGroupType = type;
        g.questRootSeqNo = place;
        MQuestGroupDao::updateEntity(g);
    };
    root(1, 0, 1);
    root(2, 0, 3);
    root(4, 0, 2);
    root(5, 0, 4);
    root(3, 6, 0);
    group(101, 1, 5, 1); // no main group in the first root
    group(201, 2, 17, 2);
    group(202, 2, 0, 1);
    group(203, 2, 0, 99);
    group(204, 2, 2, 0);
    group(401, 4, 2, 1);  // root 4: other kinds only
    group(501, 5, 0, 99); // root 5: left out by place
    group(301, 3, 0, 1);  // not a main root
    for (const auto& [id, title] :
         {std::pair<std::int64_t, const char*>{10000104, "second"}, {10000106, "third"}}) {
        MStory story;
        story.storyId = id;
        story.storyTitle = title;
        MStoryDao::updateEntity(story);
    }
    state->createMainStoryData();
    const auto& chapters = state->getMQuestGroupListMain();
    ASSERT_EQ(chapters.size(), 2u);
    ASSERT_EQ(chapters[0].size(), 3u);
    const struct {
        int place;
        const char* title;
    } first[] = {{0, ""}, {2, "second"}, {3, "third"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(chapters[0][i].questGroupId, 0) << i;
        EXPECT_EQ(chapters[0][i].questRootSeqNo, first[i].place) << i;
        EXPECT_EQ(chapters[0][i].questGroupName, first[i].title) << i;
    }
    ASSERT_EQ(chapters[1].size(), 2u);
    EXPECT_EQ(chapters[1][0].questGroupId, 202);
    EXPECT_EQ(chapters[1][1].questGroupId, 201);

    group(502, 5, 0, 1);
    state->createMainStoryData();
    EXPECT_EQ(state->getMQuestGroupListMain().size(), 2u) << "built once";
    MQuestRootDao::destroyInstance();
    MQuestGroupDao::destroyInstance();
    MStoryDao::destroyInstance();
}

// A story tied to no quest group is clear by its own read status; one tied to a group
// without quests is clear.
TEST_F(ConfigPrinceStoryTest, ClearWithoutQuestsFollowsTheStoryOrTheEmptyGroup) {
    ConfigPrinceStory* state = ConfigPrinceStory::getInstance();
    MStoryQuestGroup tie;
    tie.storyId = 7002;
    tie.questGroupId = 999;
    MStoryQuestGroupDao::updateEntity(tie);
    const struct {
        std::int64_t storyId;
        int playStatus; // -1: no status row
        bool clear;
    } cases[] = {{7001, -1, false}, {7001, 1, false}, {7001, 2, true}, {7002, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.storyId) + " " + std::to_string(c.playStatus));
        TStoryStatusDao::destroyInstance();
        if (c.playStatus >= 0) {
            TStoryStatus status;
            status.accountId = kMe;
            status.storyId = c.storyId;
            status.playStatus = c.playStatus;
            TStoryStatusDao::updateEntity(status);
        }
        MQuest open;
        EXPECT_EQ(state->isCorrelativeStoryClear(c.storyId, open), c.clear);
    }
    TStoryStatusDao::destroyInstance();
}

} // namespace
