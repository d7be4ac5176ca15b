// A card's episode list (states from the copy's reading records or the account's quest
// groups, the secret stories its balance hides, one open episode at a time) and counts.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include <vector>

#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/CardRuleTypes.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStory.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatus.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatus.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/CardEpisodeLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// Fills the card, story and status tables by hand and compares the episode lists that
// CardEpisodeLogic builds from them. The helpers write rows for one card, 100, and one owned copy,
// 7, so the rows of a test fit together without passing ids around. TearDown clears only the
// tables it names; the evolution, story and story status tables are cleared by the tests that fill
// them, and a new test that writes there has to do the same.
class CardEpisodeLogicTest : public ::testing::Test {
protected:
    // The tests that write account rows use accountId 5, so this id is what links those rows to
    // the current player.
    void SetUp() override { PlatformUtils::set64AccoutId("5"); }
    void TearDown() override {
        MCardStoryDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TQuestGroupStatusDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::resetForTests();
    }
    // The meaning of param depends on type: the tests give a quest group id with type 1 and a
    // story id with type 0. The last argument is the level the story asks for; its default of 10
    // lies below the level 20 of card().
    static void story(int seqNo, int subType, int type = 1, std::int64_t param = 0, int level = 10) {
        MCardStory s;
        s.cardId = 100;
        s.cardStorySeqNo = seqNo;
        s.cardStorySubType = subType;
        s.cardStoryType = type;
        s.cardStoryTypeParam = param;
        s.param = level;
        // Story 1 gets 9 and story 6 gets 4, so a list sorted by this column would come out
        // backwards. The expected lists run 1, 2, 3, which pins the order to the story number.
        s.seqNo = 10 - seqNo; // display order is not the story order
        MCardStoryDao::updateEntity(s);
    }
    static void read(int seqNo, int playStatus) {
        TUserCardStoryStatus r;
        r.userCardId = 7;
        r.cardId = 100;
        r.cardStorySeqNo = seqNo;
        r.playStatus = static_cast<PlayStatus>(playStatus);
        TUserCardStoryStatusDao::updateEntity(r);
    }
    // The card is only built here, not stored. Calls that take the card itself work without a row;
    // calls that look a copy up need it written with updateEntity first.
    static TUserCard card(int sun, int moon) {
        TUserCard c;
        c.userCardId = 7;
        c.cardId = 100;
        c.cardLevel = 20;
        c.characterSun = sun;
        c.characterMoon = moon;
        return c;
    }
    // Pairs let one comparison check the order, the choice of stories and the state of each.
    static std::vector<std::pair<int, int>> seqAndStatus(const std::list<CardEpisodeInfo>& list) {
        std::vector<std::pair<int, int>> out;
        for (const CardEpisodeInfo& e : list)
            out.emplace_back(e.cardStorySeqNo, e.status);
        return out;
    }
};

// The reading records turn into states: play status 2 gives 0 (read), 1 gives 1 (open), 0 gives 2,
// and no record gives 3. Story 5 also has play status 1 but shows 2, because story 2 comes before
// it and is already the open one.
TEST_F(CardEpisodeLogicTest, OneOpenEpisodeAtATimeAndSecretsByBalance) {
    story(1, 0);
    story(2, 0);
    story(3, 0);
    story(4, 0);
    story(5, 4); // sweet, sun side
    story(6, 5); // sweet, moon side
    read(1, 2);
    read(2, 1);
    read(3, 0);
    read(5, 1);
    read(6, 1);
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(seqAndStatus(CardEpisodeLogic::findUserCardEpisodeList(card(3, 1), true)),
              (V{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 2}}));
    EXPECT_EQ(seqAndStatus(CardEpisodeLogic::findUserCardEpisodeList(card(1, 3), true)),
              (V{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {6, 2}}));
    EXPECT_EQ(CardEpisodeLogic::findUserCardEpisodeList(card(2, 2), true).size(), 6u);
    // The moon-leaning card hides story 5 from its main list, yet asking for the sun side still
    // finds it. Here it shows 1, not 2, since no earlier open story stands in this list.
    EXPECT_EQ(seqAndStatus(CardEpisodeLogic::findUserCardExtraSweetEpisodeList(
                  card(1, 3), static_cast<CharacterType>(1))),
              (V{{5, 1}}));
    EXPECT_TRUE(CardEpisodeLogic::findUserCardExtraSweetEpisodeList(card(1, 3), static_cast<CharacterType>(3))
                    .empty());
    // Counts: the four plain stories; story 1 is read; 4 and the two sweet ones are reachable by level.
    EXPECT_EQ(CardEpisodeLogic::findTotalCardStoryCount(100), 4);
    // Three unread is the four plain stories less story 1; the sweet ones are not in this count.
    // The five below does include them: six stories less the one read.
    EXPECT_EQ(CardEpisodeLogic::findUnreadCardStoryCount(card(0, 0)), 3);
    EXPECT_EQ(CardEpisodeLogic::findWillOpenCardStoryCount(card(0, 0)), 5);
    // The next two calls receive no card object, so copy 7 has to be in the table. It is the only
    // copy there, which is why the count over all cards equals the count for this one.
    TUserCardDao::updateEntity(card(0, 0));
    EXPECT_EQ(CardEpisodeLogic::findUnreadCardStoryCount(7L), 3);
    EXPECT_EQ(CardEpisodeLogic::findUnreadCardStoryCount(), 3);
}

// The love stories: the sun side loses the third, the moon side the first, an even prince
// keeps all three.
TEST_F(CardEpisodeLogicTest, TheBalanceDropsOneEndOfTheLoveStories) {
    const int love = static_cast<int>(CardStorySubType::Love);
    for (int seq = 1; seq <= 3; ++seq)
        story(seq, love);
    struct Case {
        int sun, moon;
        std::vector<int> kept;
    } cases[] = {{3, 1, {1, 2}}, {1, 3, {2, 3}}, {2, 2, {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sun) + "/" + std::to_string(c.moon));
        std::vector<int> kept;
        for (const CardEpisodeInfo& e : CardEpisodeLogic::findUserCardEpisodeList(card(c.sun, c.moon), true))
            kept.push_back(e.cardStorySeqNo);
        // Only the choice of stories matters in this test, so sorting keeps the list's order out
        // of the comparison.
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(CardEpisodeLogicTest, QuestGroupEpisodesReadTheAccountsGroupState) {
    // Both stories point at quest groups, but only group 900 gets a name and a state. Story 2
    // therefore shows what a group without a status row gives: 3, the same as a missing reading
    // record.
    story(1, 0, 1, 900);
    story(2, 0, 1, 901);
    MQuestGroup group;
    group.questGroupId = 900;
    group.questGroupName = "Group";
    MQuestGroupDao::updateEntity(group);
    TQuestGroupStatus state;
    state.accountId = 5;
    state.questGroupId = 900;
    state.playStatus = 2;
    TQuestGroupStatusDao::updateEntity(state);
    // Passing false takes the states from the account's group rows; no reading record of the copy
    // is written in this test.
    const std::list<CardEpisodeInfo> list = CardEpisodeLogic::findUserCardEpisodeList(card(0, 0), false);
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(seqAndStatus(list), (V{{1, 0}, {2, 3}}));
    EXPECT_EQ(list.front().title, "Group");
    // The stored seqNo of story 1 is 9, so the 1 here does not come straight from that column.
    EXPECT_EQ(list.front().dispSeqNo, 1);
}

} // namespace

// The limited story of an evolution: nothing to read counts as read; a story counts as read
// only once its status says played (2) or cleared (3).
// A card no copy of which is owned takes its states from the account's story records, where a
// status 3 reads as read (for an owned copy it closes the episode); a twinkle form read without
// the copy's own records leaves out its love stories.
TEST_F(CardEpisodeLogicTest, UnownedCardsReadTheStoryRecordsAndTwinkleFormsDropLoveStories) {
    // Type 0 makes 500 a story id, which is matched by the TStoryStatus row below.
    story(1, 1, 0, 500);
    story(2, 3, 0, 501); // a love story
    TStoryStatus status;
    status.accountId = 5;
    status.storyId = 500;
    status.playStatus = 3;
    TStoryStatusDao::updateEntity(status);
    TUserCard unowned = card(0, 0);
    unowned.userCardId = 0;
    // The -1 for a story that is not listed lies outside the states, so a dropped story cannot be
    // mistaken for a closed one.
    const auto statusOf = [](const std::list<CardEpisodeInfo>& list, int seqNo) {
        for (const CardEpisodeInfo& e : list)
            if (e.cardStorySeqNo == seqNo) return e.status;
        return -1;
    };
    EXPECT_EQ(statusOf(CardEpisodeLogic::findUserCardEpisodeList(unowned, false), 1), CardEpisodeInfo::READ);
    EXPECT_EQ(statusOf(CardEpisodeLogic::findUserCardEpisodeList(card(0, 0), false), 1),
              CardEpisodeInfo::CLOSED);

    // This row makes card 100 the twinkle form of card 90. It is written after the two checks
    // above, which need the card to be an ordinary one.
    MCardEvolution twinkle;
    twinkle.cardId = 90;
    twinkle.characterType = CharacterType::Twinkle;
    twinkle.evoAfterCardId = 100;
    MCardEvolutionDao::updateEntity(twinkle);
    EXPECT_EQ(seqAndStatus(CardEpisodeLogic::findUserCardEpisodeList(card(0, 0), false)).size(), 1u);
    EXPECT_EQ(statusOf(CardEpisodeLogic::findUserCardEpisodeList(card(0, 0), false), 2), -1);
    // With the copy's own records asked for, the love story is back, so the flag and not the card
    // decides whether it is dropped.
    EXPECT_NE(statusOf(CardEpisodeLogic::findUserCardEpisodeList(card(0, 0), true), 2), -1);
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
    TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(CardEpisodeLogicTest, TheLimitedStoryIsReadOnlyWhenPlayed) {
    const struct {
        const char* name;
        bool storyExists;
        int playStatus; // -1: no status row
        bool read;
    } cases[] = {
        {"no such story", false, -1, true}, {"played", true, 2, true},      {"cleared", true, 3, true},
        {"started only", true, 1, false},   {"no status", true, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied in each pass; otherwise the row of the "cleared" case would
        // still answer for "started only" and "no status".
        MStoryDao::getInstance()->resetEntities(nullptr, false, false);
        TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolution evolution;
        evolution.cardId = 100;
        evolution.characterType = CharacterType::Sun;
        evolution.limitedStoryId = 900;
        MCardEvolutionDao::updateEntity(evolution);
        // The evolution names story 900 in each case. Without the story row that id leads nowhere,
        // and the result is true, so a missing story cannot leave something unread for good.
        if (c.storyExists) {
            MStory story;
            story.storyId = 900;
            MStoryDao::updateEntity(story);
        }
        if (c.playStatus >= 0) {
            TStoryStatus status;
            status.accountId = 5;
            status.storyId = 900;
            status.playStatus = c.playStatus;
            TStoryStatusDao::updateEntity(status);
        }
        EXPECT_EQ(CardEpisodeLogic::isReadLimitedStory(100, CharacterType::Sun), c.read);
    }
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
    MStoryDao::getInstance()->resetEntities(nullptr, false, false);
    TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
}
