// The story list's saved ids: what counts as new against what was saved, and a damaged
// entry read as never saved.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/quest/MAreaGroup.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/NewStoryLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {

class NewStoryLogicTest : public coretest::CoreTest {
protected:
    // The tests of the saved format all use this one key. The rules they check belong to the
    // shared save and read methods, not to one tab.
    static constexpr const char* kKey = NewStoryLogic::kMemopiStoryKey;
    // Saved values outlast a single test. Only kKey is removed here, so a test that deals with
    // another tab's key removes that one itself.
    void TearDown() override {
        engine::UserDefault::getInstance()->deleteValueForKey(kKey);
        CoreTest::TearDown();
    }
    // Writes the whole list in one go and creates the entry if there is none, unlike the overload
    // that takes a single id.
    static void save(const std::vector<long long>& ids) {
        engine::ValueVector values;
        for (long long id : ids)
            values.emplace_back(id);
        NewStoryLogic::saveIdsToLocalData(kKey, values);
    }
};

TEST_F(NewStoryLogicTest, ATabIsNewWhileItListsAnIdTheSavedListLacks) {
    // saved separates a missing entry from a saved empty list. With nothing listed, the first
    // counts as new and the second does not. Otherwise the ids decide and not their number: {5, 7}
    // against a saved {5, 6} is new although both hold two, while {6} against {5, 6, 7} is not.
    // Order plays no part.
    struct Case {
        const char* what;
        bool saved;
        std::vector<long long> stored;
        std::vector<std::int64_t> current;
        bool isNew;
    } cases[] = {
        {"nothing saved yet", false, {}, {5}, true},
        {"nothing saved, nothing listed", false, {}, {}, true},
        {"the same ids", true, {5, 6}, {6, 5}, false},
        {"one id more", true, {5}, {5, 6}, true},
        {"an id swapped for another", true, {5, 6}, {5, 7}, true},
        {"fewer ids than saved", true, {5, 6, 7}, {6}, false},
        {"an empty list saved, nothing listed", true, {}, {}, false},
    };
    for (const Case& c : cases) {
        // Removed for each case, so that an unsaved case does not find the list of the case before
        // it.
        engine::UserDefault::getInstance()->deleteValueForKey(kKey);
        if (c.saved) save(c.stored);
        EXPECT_EQ(NewStoryLogic::checkNewStoryWithLocalData(c.current, kKey), c.isNew) << c.what;
    }
}

// The bare check reports an empty list with nothing saved as new, as the table above shows. The
// tabs must not pass that on: with no story rows at all, a fresh player sees no mark.
TEST_F(NewStoryLogicTest, NothingToReadIsNeverNewEvenWithNothingSaved) {
    for (const char* key : {NewStoryLogic::kPrinceStoryKey, NewStoryLogic::kMemopiStoryKey,
                            NewStoryLogic::kCorrelativeStoryKey, NewStoryLogic::kSideStoryKey})
        engine::UserDefault::getInstance()->deleteValueForKey(key);
    EXPECT_FALSE(NewStoryLogic::hasNewPrinceStory());
    EXPECT_FALSE(NewStoryLogic::hasNewMemopiStory());
    EXPECT_FALSE(NewStoryLogic::hasNewStory()) << "the home screen shows no new story";
}

TEST_F(NewStoryLogicTest, IdsAreSavedUnderVersionOneAndReadBackWhole) {
    // The first id does not fit in 32 bits, so a narrow conversion on the way in or out would
    // change it.
    save({3000000001LL, 7});
    // The exact text matters because entries already on a device are read back in this form.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(kKey, ""), R"({"v1":[3000000001,7]})");
    // The flag reports whether an entry exists at all, which an empty result alone could not tell.
    bool saved = false;
    EXPECT_EQ(testsupport::TestAccess::storedIdsOf<NewStoryLogic>(kKey, &saved),
              (std::vector<std::int64_t>{3000000001LL, 7}));
    EXPECT_TRUE(saved);
}

// Ids past 2^53 come back as they were saved, so a seen list still matches them; a list
// saved with the ids as doubles is still read.
TEST_F(NewStoryLogicTest, IdsPastTheDoublesPrecisionComeBackWhole) {
    // 2^53 + 1 is 9007199254740993, the first whole number a double cannot hold. Passing through a
    // double would turn it into 9007199254740992, and the seen id would no longer match.
    const long long big = (1LL << 53) + 1;
    save({big, 7});
    EXPECT_EQ(testsupport::TestAccess::storedIdsOf<NewStoryLogic>(kKey), (std::vector<std::int64_t>{big, 7}));
    EXPECT_FALSE(NewStoryLogic::checkNewStoryWithLocalData({big}, kKey));
    // Taking an id out compares whole numbers too, so the large id is found and only 7 is left.
    NewStoryLogic::saveIdsToLocalData(kKey, big, false);
    EXPECT_EQ(testsupport::TestAccess::storedIdsOf<NewStoryLogic>(kKey), (std::vector<std::int64_t>{7}));
    // Both numbers are written as doubles but have whole values, so they are read as ids.
    engine::UserDefault::getInstance()->setStringForKey(kKey, R"({"v1":[3000000001.0,7e0]})");
    EXPECT_EQ(testsupport::TestAccess::storedIdsOf<NewStoryLogic>(kKey),
              (std::vector<std::int64_t>{3000000001LL, 7}));
}

TEST_F(NewStoryLogicTest, ADamagedEntryIsAnEmptySeenList) {
    // In turn: text cut off in the middle, a list where an object is expected, another version
    // key, and a v1 that is a string instead of a list.
    for (const char* text : {"{\"v1\":", "[1,2]", "{\"v2\":[1]}", "{\"v1\":\"1\"}"}) {
        engine::UserDefault::getInstance()->setStringForKey(kKey, text);
        bool saved = false;
        EXPECT_TRUE(testsupport::TestAccess::storedIdsOf<NewStoryLogic>(kKey, &saved).empty()) << text;
        // A damaged entry still counts as saved, which is what lets the single-id save below write
        // to it. A missing entry would stay missing.
        EXPECT_TRUE(saved) << text;
        EXPECT_TRUE(NewStoryLogic::checkNewStoryWithLocalData({1}, kKey)) << text;
        // The damaged text is replaced by a clean list holding just the added id.
        NewStoryLogic::saveIdsToLocalData(kKey, 5, true);
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(kKey, ""), R"({"v1":[5]})") << text;
    }
    // Numbers that are no id are passed over rather than converted out of range.
    engine::UserDefault::getInstance()->setStringForKey(kKey, R"({"v1":[1e300,2.5,-1e300,7]})");
    // 1e300 and -1e300 lie far outside 64 bits and 2.5 is not whole. Skipping them leaves the good
    // id 7 in place instead of losing the list.
    EXPECT_EQ(testsupport::TestAccess::storedIdsOf<NewStoryLogic>(kKey), (std::vector<std::int64_t>{7}));
}

TEST_F(NewStoryLogicTest, OneIdIsAddedOrTakenOutOnlyWhereAListIsSaved) {
    // Adding does not look for duplicates, so 5 added to [5] gives [5,5]. Taking out removes one
    // copy only, the first: [5,6,5] becomes [6,5]. With no entry nothing is written, because
    // creating one would end the "nothing saved yet" state that marks a tab as new.
    struct Case {
        const char* what;
        bool saved;
        std::vector<long long> stored;
        std::int64_t id;
        bool add;
        std::string after; // "" when nothing is stored
    } cases[] = {
        {"added even when present", true, {5}, 5, true, R"({"v1":[5,5]})"},
        {"its first copy taken out", true, {5, 6, 5}, 5, false, R"({"v1":[6,5]})"},
        {"an absent id leaves the text", true, {6}, 5, false, R"({"v1":[6]})"},
        {"nothing saved stays so", false, {}, 5, true, ""},
    };
    for (const Case& c : cases) {
        engine::UserDefault::getInstance()->deleteValueForKey(kKey);
        if (c.saved) save(c.stored);
        NewStoryLogic::saveIdsToLocalData(kKey, c.id, c.add);
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(kKey, ""), c.after) << c.what;
    }
}

TEST_F(NewStoryLogicTest, TheSideStoryTabListsTheFirstReadableSideStoryStillToClear) {
    // The account id is set as text but compared as a number, so every status row below has to
    // carry 77 to count as this player's.
    PlatformUtils::set64AccoutId("77");
    MQuestRoot root;
    root.questRootId = 10;
    root.questRootType = 6;
    MQuestRootDao::updateEntity(root);
    // Three groups of the same root, numbered 1 to 3 in its order. Group 101 is already cleared,
    // and the other two are still open to play.
    for (std::int64_t id : {101, 102, 103}) {
        MQuestGroup group;
        group.questGroupId = id;
        group.questRootId = 10;
        group.questRootSeqNo = static_cast<int>(id - 100);
        MQuestGroupDao::updateEntity(group);
        TQuestGroupStatus status;
        status.accountId = 77;
        status.questGroupId = id;
        status.playStatus = id == 101 ? 2 : 1;
        TQuestGroupStatusDao::updateEntity(status);
    }
    // This bonus belongs to facility 1 at level 1, the very facility the guild below owns. Its
    // second parameter is the last group it opens.
    MFacilityBonus bonus;
    bonus.facilityId = 1;
    bonus.facilityLevel = 1;
    bonus.bonusType = FACILITY_BONUS_SIDE_STORY;
    bonus.bonusParam2 = 102; // 103 stays closed
    MFacilityBonusDao::updateEntity(bonus);
    GuildBasis guild;
    // Facility and level both match the bonus row; the guild's own data is what links the player
    // to the opened stories.
    guild.facilityList.resize(1);
    guild.facilityList[0].facilityId = 1;
    guild.facilityList[0].facilityLevel = 1;
    GuildBasisDao::getInstance()->update(guild);

    EXPECT_EQ(NewStoryLogic::getSideStoryBadgeCount(), 0); // outside a guild nothing is readable
    EXPECT_FALSE(NewStoryLogic::hasNewSideStory());
    // Nothing else changes between the two sets of checks, so guild membership alone makes the
    // story readable.
    GuildBelongingDao::getInstance()->setJoinedGuild(true);
    // Group 101 is cleared and 103 is not opened by the bonus, which leaves 102.
    EXPECT_EQ(NewStoryLogic::getSideStoryQuestGroupIdList(), (std::vector<std::int64_t>{102}));
    EXPECT_EQ(NewStoryLogic::getSideStoryBadgeCount(), 1);
    // No list has been saved for this tab, so its one story counts as new.
    EXPECT_TRUE(NewStoryLogic::hasNewSideStory());
    // TearDown removes only kKey, so this tab's entry is removed here.
    engine::UserDefault::getInstance()->deleteValueForKey(NewStoryLogic::kSideStoryKey);
}

// Owned cards 1 (card 500) and 2 (card 600); each status row names a card story by its number.
struct CardStoryRow {
    std::int64_t userCardId;
    std::int64_t cardId;
    int seqNo;
    // Kept as a plain number and cast when the row is stored, so that a value below 0 can be tried
    // as well.
    int playStatus;
    int type;
    int subType;
    // The story id that the card story points to. It is looked up among the story headers and the
    // player's read stories.
    std::int64_t param;
};

TEST_F(NewStoryLogicTest, ThePrinceTabListsTheUnreadStoriesOfTheOwnedCards) {
    PlatformUtils::set64AccoutId("77");
    // Headers exist for 900 to 905 only. The row that points to 999 therefore has a story id but
    // no header.
    for (std::int64_t story : {900, 901, 902, 903, 904, 905}) {
        MStory header;
        header.storyId = story;
        MStoryDao::updateEntity(header);
    }
    // Story 902 is marked read in the player's general story status, while its card row still says
    // 0. Either record is enough to leave the story out.
    TStoryStatus read;
    read.accountId = 77;
    read.storyId = 902;
    read.playStatus = 2;
    TStoryStatusDao::updateEntity(read);
    // Only cards 1 and 2 are given to the player. The row for card 3 has a status and a story, but
    // no owned card to reach it from.
    for (auto [userCardId, cardId] : {std::pair<std::int64_t, std::int64_t>{1, 500}, {2, 600}}) {
        TUserCard card;
        card.userCardId = userCardId;
        card.cardId = cardId;
        card.accountId = 77;
        TUserCardDao::updateEntity(card);
    }
    const CardStoryRow rows[] = {
        {1, 500, 1, 0, 0, 0, 900},  // listed
        {1, 500, 2, 1, 0, 1, 901},  // subtype 1, opened: listed
        {1, 500, 3, 0, 0, 0, 902},  // already read: skipped
        {1, 500, 4, 0, 0, 2, 903},  // subtype 2: skipped
        {1, 500, 5, 2, 0, 0, 904},  // status finished: skipped
        {1, 500, 9, -1, 0, 0, 904}, // a status below 0 is not "not finished": skipped
        {1, 500, 6, 0, 1, 0, 905},  // a quest story with a header: its param
        {1, 500, 7, 0, 1, 0, 999},  // a quest story without one: skipped
        {1, 500, 8, 0, 3, 0, 905},  // another type: skipped
        {2, 600, 1, 0, 0, 0, 900},  // subtype 0 repeated: skipped
        {2, 600, 2, 0, 0, 1, 901},  // subtype 1 shared by two cards: listed again
        {3, 700, 1, 0, 0, 0, 905},  // a card the player does not own
    };
    // Each row is stored twice over: as the player's progress on that card, and as the description
    // of the card's story under the same card id and story number.
    for (const CardStoryRow& r : rows) {
        TUserCardStoryStatus status;
        status.userCardId = r.userCardId;
        status.cardId = r.cardId;
        status.cardStorySeqNo = r.seqNo;
        status.accountId = 77;
        status.playStatus = static_cast<PlayStatus>(r.playStatus);
        TUserCardStoryStatusDao::updateEntity(status);
        MCardStory story;
        story.cardId = r.cardId;
        story.cardStorySeqNo = r.seqNo;
        story.cardStoryType = r.type;
        story.cardStorySubType = r.subType;
        story.cardStoryTypeParam = r.param;
        MCardStoryDao::updateEntity(story);
    }
    // Card 1 gives 900, 901 and 905, then card 2 gives 901. Story 900 is not repeated for card 2
    // because it has subtype 0, while subtype 1 is listed once for each card.
    EXPECT_EQ(NewStoryLogic::getPrinceStoryIdList(), (std::vector<std::int64_t>{900, 901, 905, 901}));
    // The badge counts list entries, so the shared story 901 counts twice.
    EXPECT_EQ(NewStoryLogic::getPrinceStoryBadgeCount(), 4);
    engine::UserDefault::getInstance()->deleteValueForKey(NewStoryLogic::kPrinceStoryKey);
}

// A player with many cards, each with its story rows: every mark check walks the list,
// so each card reads only its own rows, and the odd cards' stories come out in card order.
TEST_F(NewStoryLogicTest, ThePrinceTabOfALargeCollectionReadsEachCardsOwnRows) {
    PlatformUtils::set64AccoutId("77");
    // Two status rows per card make 80000 rows, enough for a search through all of them per card
    // to miss the time limit below by a wide margin.
    constexpr std::int64_t kCards = 40000;
    for (std::int64_t c = 1; c <= kCards; ++c) {
        TUserCard card;
        card.userCardId = c;
        // Odd cards are card 501 and even ones card 500, so half of the collection has a story to
        // list.
        card.cardId = 500 + c % 2;
        card.accountId = 77;
        TUserCardDao::updateEntity(card);
        for (int seqNo : {1, 2}) {
            TUserCardStoryStatus status;
            status.userCardId = c;
            status.cardId = card.cardId;
            status.cardStorySeqNo = seqNo;
            status.accountId = 77;
            status.playStatus =
                seqNo == 1 ? PLAY_STATUS_NOT_PLAYED : PLAY_STATUS_CLEARED; // the second story is finished
            TUserCardStoryStatusDao::updateEntity(status);
        }
    }
    // One object is used for both descriptions. It is stored for card 501 first, then only its
    // type and card id change, so card 500 points to the same story 42 and is left out by its type
    // alone.
    MCardStory story; // card 501 has a quest story with a header, card 500 one of another type
    story.cardStoryType = 1;
    story.cardStorySeqNo = 1;
    story.cardId = 501;
    story.cardStoryTypeParam = 42;
    MCardStoryDao::updateEntity(story);
    story.cardStoryType = 3;
    story.cardId = 500;
    MCardStoryDao::updateEntity(story);
    MStory header;
    header.storyId = 42;
    MStoryDao::updateEntity(header);
    // The timing starts after all rows are in place and covers the single call. A steady clock
    // does not jump when the system time is adjusted.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::int64_t> ids = NewStoryLogic::getPrinceStoryIdList();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The parentheses matter: this is a vector of 20000 entries that are all 42, one for each odd
    // card. Braces would make a list of two numbers.
    EXPECT_EQ(ids, std::vector<std::int64_t>(kCards / 2, 42));
    // A walk of every row per card is 3.2e9 steps here: seconds, not a frame.
    EXPECT_LT(elapsed, std::chrono::milliseconds(500));
}

// An area's story is unread while it has a header, now is inside its window (both ends
// included) and the player has not finished it.
TEST_F(NewStoryLogicTest, AnAreasStoryIsUnreadOnlyInsideItsWindowUntilFinished) {
    PlatformUtils::set64AccoutId("77");
    const std::int64_t now = DateUtil::timeValueOf("2026-05-01 12:00:00");
    // The fixed time is in seconds and the device clock in milliseconds. Without a fixed time, the
    // cases that differ by one second could not be tested.
    TimeSyncLogic::setDeviceClockForTesting([now] { return now * 1000; });
    MStory header;
    header.storyId = 900;
    MStoryDao::updateEntity(header);
    // The window cases sit one second apart on either side of now. A start at 12:00:00 is open and
    // 12:00:01 is not yet; an end at 12:00:00 is still open and 11:59:59 is over. Story 901 has a
    // good window but no header.
    struct Case {
        const char* what;
        std::int64_t storyId;
        const char* start;
        const char* end;
        int playStatus; // -1: no status row
        bool unread;
    } cases[] = {
        {"no status row", 900, "2026-05-01 00:00:00", "2026-05-02 00:00:00", -1, true},
        {"started", 900, "2026-05-01 00:00:00", "2026-05-02 00:00:00", 1, true},
        {"finished", 900, "2026-05-01 00:00:00", "2026-05-02 00:00:00", 2, false},
        {"window opens now", 900, "2026-05-01 12:00:00", "2026-05-02 00:00:00", -1, true},
        {"window closes now", 900, "2026-04-01 00:00:00", "2026-05-01 12:00:00", -1, true},
        {"window opens a second later", 900, "2026-05-01 12:00:01", "2026-05-02 00:00:00", -1, false},
        {"window closed a second ago", 900, "2026-04-01 00:00:00", "2026-05-01 11:59:59", -1, false},
        {"no header", 901, "2026-05-01 00:00:00", "2026-05-02 00:00:00", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one story id, so the finished row of one case would hide the story in
        // all later ones if it stayed.
        TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        // Without a row the player has never opened the story, and that counts as unread just like
        // a started one.
        if (c.playStatus >= 0) {
            TStoryStatus status;
            status.accountId = 77;
            status.storyId = c.storyId;
            status.playStatus = c.playStatus;
            TStoryStatusDao::updateEntity(status);
        }
        MAreaGroup group;
        group.playStoryId = c.storyId;
        group.storyStartDate = c.start;
        group.storyEndDate = c.end;
        EXPECT_EQ(NewStoryLogic::hasUnreadAreaStory(group), c.unread);
    }
    // The fixed time is set for the whole process, so it is taken off again for the tests that
    // follow.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
}

TEST_F(NewStoryLogicTest, TheMemoryPieceMarkClearsOnceTheListIsSavedAndNeverStandsForAReadStory) {
    PlatformUtils::set64AccoutId("77");
    // Writes one status row for the player. Writing it again under a new story id adds a story,
    // which the test uses later to make the list grow.
    auto status = [](std::int64_t storyId, int storyType, int playStatus) {
        TStoryStatus row;
        row.accountId = 77;
        row.storyId = storyId;
        row.storyType = storyType;
        row.playStatus = playStatus;
        TStoryStatusDao::updateEntity(row);
    };
    status(30, 10, 2); // read
    status(31, 10, 1);
    status(32, 1, 0); // another kind
    // Story 30 is finished and 32 has another story type, which leaves 31.
    EXPECT_EQ(NewStoryLogic::getMemopiStoryIdList(), (std::vector<std::int64_t>{31}));
    EXPECT_TRUE(NewStoryLogic::hasNewMemopiStory()) << "nothing saved yet";
    // Saves just what the tab lists now, as if the player had looked at it.
    save({31});
    // The read story 30 is neither listed nor saved. Were it still listed, the saved {31} would
    // lack it and the mark would not go away.
    EXPECT_FALSE(NewStoryLogic::hasNewMemopiStory()) << "the read story 30 keeps no mark";
    // Story 33 is unread and missing from the saved list, so the mark returns.
    status(33, 10, 0);
    EXPECT_TRUE(NewStoryLogic::hasNewMemopiStory()) << "a second unread story";
    // The badge counts the unread stories 31 and 33, although 31 is in the saved list. Saving
    // clears the mark, not the count.
    EXPECT_EQ(NewStoryLogic::getMemopiStoryBadgeCount(), 2);
}

} // namespace
