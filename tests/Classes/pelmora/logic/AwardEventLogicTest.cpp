// The award vote's rules: which event is current and its term, the vote windows' bounds,
// the player's totals and best five, the vote item and the address templates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfig.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/event/MAwardEventDao.h"
#include "Classes/pelmora/data/event/MVotingItemDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/logic/AwardEventLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/scene/Node.h"

namespace {

// Checks the award vote's static functions by writing rows straight into the DAOs and reading back
// what the logic derives from them. The fixture freezes the device clock, so a test moves through
// the voting and result windows by calling clock(), and the event's term has to be read after that
// move. Rows written with vote() belong to the player kMe and event 1 unless a test says
// otherwise, which lets foreign rows be mixed in to prove they are left out. The last two tests
// need no event: one expands address templates, the other does arithmetic on node edges.
constexpr long long kMe = 100001;
std::int64_t s_now = 0;

class AwardEventLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCINIParserManager::destroyInstance(); // no language file: a text is its own key
        // Sets the time before any row or query, so a test that never calls clock() runs at noon
        // on 10 June, inside the voting window of event().
        clock("2026-06-10 12:00:00");
        // s_now counts seconds and the device clock is read in milliseconds, hence the factor of
        // 1000. The lambda reads the static on each call, so a later clock() takes effect without
        // registering it again.
        TimeSyncLogic::setDeviceClockForTesting([] { return s_now * 1000; });
        PlatformUtils::set64AccoutId(std::to_string(kMe));
    }
    void TearDown() override {
        // The time logic is a singleton that outlives the test: without these two calls the next
        // suite in the process would run on this frozen clock.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    static void clock(const char* date) {
        s_now = DateUtil::timeValueOf(date);
        // Resets the time logic along with the move, so that no state it kept at the earlier
        // moment shifts the new one.
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    // Events differ just in id and in start and end. The windows are the same for all: votes from
    // 1 to 15 June, results from 20 to 25 June, so a change of term in a test comes from the
    // clock.
    static void event(int id, const char* start, const char* end) {
        MAwardEvent row;
        row.awardEventId = id;
        row.startDate = start;
        row.endDate = end;
        row.votingStartDate = "2026-06-01 00:00:00";
        row.votingEndDate = "2026-06-15 00:00:00";
        row.resultStartDate = "2026-06-20 00:00:00";
        row.resultEndDate = "2026-06-25 00:00:00";
        row.votingBackground = "vote.png";
        row.votedBackgournd = "voted.png";
        MAwardEventDao::updateEntity(row);
    }
    // The last two parameters exist for rows that must not be counted: another player's, or
    // another event's.
    static void vote(std::int64_t card, VotingType type, int sub, int count, const char* date,
                     long long account = kMe, int awardEventId = 1) {
        TVotingStatus row;
        row.accountId = account;
        row.awardEventId = awardEventId;
        row.votingType = type;
        row.votingSubType = VotingSubType{sub};
        row.cardId = card;
        row.voteCount = count;
        row.lastVoteDate = date;
        TVotingStatusDao::updateEntity(row);
    }
};

TEST_F(AwardEventLogicTest, TheEarliestStartedOpenEventIsCurrentAndItsTermFollowsTheClock) {
    // Written with id 3 before id 2 and the same start date: event 2 must win by its lower id, not
    // by the order of writing.
    event(3, "2026-06-01 00:00:00", "2026-06-30 00:00:00");
    event(2, "2026-06-01 00:00:00", "2026-06-30 00:00:00");
    // The lowest id, but a later start: it would win if ids were compared before start dates.
    event(1, "2026-06-05 00:00:00", "2026-06-30 00:00:00");
    event(4, "2026-05-01 00:00:00", "2026-06-10 12:00:00"); // ends this very second
    struct Case {
        const char* now;
        int id;
        int term;
    };
    // Term 1 is the vote, 2 begins at the very second the vote ends, 3 at the start of the
    // results. On 26 June the results are over, so the term is 0 while event 2 is still current;
    // at its end second there is no event left and the id is 0 too.
    for (const Case& c : {Case{"2026-06-10 12:00:00", 2, 1}, Case{"2026-06-15 00:00:00", 2, 2},
                          Case{"2026-06-20 00:00:00", 2, 3}, Case{"2026-06-26 00:00:00", 2, 0},
                          Case{"2026-06-30 00:00:00", 0, 0}}) {
        clock(c.now);
        const AwardEventInfoDto current = AwardEventLogic::getCurrentEvent();
        EXPECT_EQ(current.awardEventId, c.id) << c.now;
        EXPECT_EQ(current.term, c.term) << c.now;
    }
}

TEST_F(AwardEventLogicTest, VotingIsOpenUpToTheEndSecondWhileTheTermIsAlreadyCounting) {
    event(2, "2026-06-01 00:00:00", "2026-06-30 00:00:00");
    clock("2026-06-15 00:00:00");
    // Fetched once and reused below: the term in this copy stays 2, whatever the clock does later.
    const AwardEventInfoDto current = AwardEventLogic::getCurrentEvent();
    EXPECT_TRUE(AwardEventLogic::canVote(current));
    EXPECT_EQ(current.term, 2);
    EXPECT_EQ(AwardEventLogic::getBackgroundPathAndName(current), "images/backgrounds/vote.png");
    // One second on, the same copy can no longer be voted on, so canVote compares the dates with
    // the clock at each call and does not rely on the term.
    clock("2026-06-15 00:00:01");
    EXPECT_FALSE(AwardEventLogic::canVote(current));
    // Inside the result window, so the event is fetched again to get term 3, which selects the
    // other picture. Term 2 above still showed the voting one.
    clock("2026-06-21 00:00:00");
    EXPECT_EQ(AwardEventLogic::getBackgroundPathAndName(AwardEventLogic::getCurrentEvent()),
              "images/backgrounds/voted.png");
}

TEST_F(AwardEventLogicTest, ABackgroundNameThatLeavesItsFolderGivesNoPath) {
    // In the two rejected rows the name that the term does not select is a good one, so it is the
    // selected name that is checked. The result is an empty string, not a fallback picture.
    const struct {
        int term;
        const char* voting;
        const char* voted;
        const char* path;
    } cases[] = {
        {1, "vote.png", "voted.png", "images/backgrounds/vote.png"},
        {3, "vote.png", "voted.png", "images/backgrounds/voted.png"},
        {1, "../../../save/account.json", "voted.png", ""},
        {3, "vote.png", "/etc/passwd", ""},
    };
    for (const auto& c : cases) {
        // Filled by hand, without a DAO row or the clock: the term alone decides which name is
        // used.
        AwardEventInfoDto event;
        event.term = c.term;
        event.votingBackground = c.voting;
        event.votedBackgournd = c.voted;
        EXPECT_EQ(AwardEventLogic::getBackgroundPathAndName(event), c.path) << c.voting << " " << c.voted;
    }
}

TEST_F(AwardEventLogicTest, TotalsVotedCardsAndTheBestFiveAreThePlayersOwn) {
    // Cards 11 and 12 tie at 5 votes. Card 12 was voted for a day later, so it comes first of the
    // two.
    vote(11, VotingType::Main, 0, 5, "2026-06-02 00:00:00");
    vote(12, VotingType::Main, 0, 5, "2026-06-03 00:00:00");
    vote(13, VotingType::Main, 0, 9, "2026-06-01 00:00:00");
    vote(14, VotingType::Category, 3, 50, "2026-06-04 00:00:00");
    vote(15, VotingType::Category, 3, 0, "2026-06-04 00:00:00");
    vote(16, VotingType::Main, 0, 99, "2026-06-04 00:00:00", 7);      // another player
    vote(17, VotingType::Main, 0, 99, "2026-06-04 00:00:00", kMe, 2); // another event
    MAwardEvent row;
    row.awardEventId = 1;
    // 5 + 5 + 9 = 19; the two rows of 99 votes and the category's 50 stay out.
    EXPECT_EQ(AwardEventLogic::getTotalVoteCountByVoteType(row, VotingType::Main), 19u);
    EXPECT_EQ(AwardEventLogic::getTotalVoteCountByVoteType(row, VotingType::Category), 50u);
    EXPECT_EQ(AwardEventLogic::getTopFiveVotedPrinceIdList(1), (std::vector<std::int64_t>{13, 12, 11}))
        << "equal counts: the latest vote first; no category votes";
    EXPECT_EQ(AwardEventLogic::getVotedCardIdList(1, VotingType::Category, VotingSubType{3}),
              (std::set<std::int64_t>{14}))
        << "a row of 0 votes is no vote";
}

TEST_F(AwardEventLogicTest, TotalsNearTheLimitAreKeptThere) {
    vote(11, VotingType::Main, 0, 2147483647, "2026-06-02 00:00:00");
    vote(12, VotingType::Main, 0, 2147483647, "2026-06-02 00:00:00");
    // Two such rows give 4294967294, which still fits an unsigned 32-bit total. The third makes
    // 6442450941, which would wrap round to 2147483645 if the sum were not held at the maximum.
    vote(13, VotingType::Main, 0, 2147483647, "2026-06-02 00:00:00");
    MAwardEvent row;
    row.awardEventId = 1;
    EXPECT_EQ(AwardEventLogic::getTotalVoteCountByVoteType(row, VotingType::Main), 4294967295u);
}

TEST_F(AwardEventLogicTest, AnItemOutsideItsDatesIsTheEmptyItemButKeepsItsIdAndCount) {
    event(1, "2026-06-01 00:00:00", "2026-06-30 00:00:00");
    MVotingItem voting;
    // The vote item is found through this row, by event and voting type; the item's name, type and
    // dates come from MItem and the count from the player's TUserItem.
    voting.awardEventId = 1;
    voting.votingType = VotingType::Main;
    voting.seqNo = 1;
    voting.itemId = 94001;
    MVotingItemDao::updateEntity(voting);
    MItem item;
    item.itemId = 94001;
    item.itemName = "Rose";
    item.itemType = 3;
    item.validStartDate = "2026-06-01 00:00:00";
    item.validEndDate = "2026-06-12 00:00:00";
    MItemDao::updateEntity(item);
    TUserItem owned;
    owned.accountId = kMe;
    owned.itemId = 94001;
    owned.num = 25;
    TUserItemDao::updateEntity(owned);
    const AwardEventInfoDto current = AwardEventLogic::getCurrentEvent();
    VotingItemInfo info = AwardEventLogic::getVotingItemInfoByVotingType(current, VotingType::Main);
    EXPECT_EQ(info.itemName, "Rose");
    EXPECT_EQ(info.itemType, 3);
    EXPECT_TRUE(AwardEventLogic::haveVoteItem(current, VotingType::Main));
    // No voting item row exists for this type, so there is nothing to own.
    EXPECT_FALSE(AwardEventLogic::haveVoteItem(current, VotingType::Category));
    // A day after the item's last date but still within the event, so the item's own dates are
    // what empties it.
    clock("2026-06-13 00:00:00");
    info = AwardEventLogic::getVotingItemInfoByVotingType(current, VotingType::Main);
    EXPECT_EQ(info.itemName, "");
    EXPECT_EQ(info.itemType, 0);
    EXPECT_EQ(info.itemId, 94001);
    EXPECT_EQ(info.possessionCount, 25);
    // Stays true for an item out of its dates, so it cannot serve as a date check.
    EXPECT_TRUE(info.isValid);
    EXPECT_EQ(AwardEventLogic::getSendItemText(VotingType::Main), "01670");
}

TEST_F(AwardEventLogicTest, AddressTemplatesTakeTheCardIdPlainOrPadded) {
    struct Case {
        const char* in;
        long long card;
        const char* out;
    };
    // The number after the colon is a minimum width filled with zeros on the left: 7 at width 3
    // gives 007, while 12345 at width 2 is not cut. An empty width means plain, and a tag without
    // its closing brace is left as it stands.
    for (const Case& c :
         {Case{"https://h/p/${CARD_ID}.png", 7, "https://h/p/7.png"},
          Case{"a${CARD_ID:3}b${CARD_ID}", 7, "a007b7"}, Case{"${CARD_ID:2}", 12345, "12345"},
          Case{"${CARD_ID:}", 5, "5"}, Case{"no tag", 7, "no tag"}, Case{"${CARD_ID:4", 7, "${CARD_ID:4"},
          Case{"${CARD_ID}/${CARD_ID:12}", 5000000001LL, "5000000001/005000000001"}})
        EXPECT_EQ(AwardEventLogic::expandCardIdTags(c.in, c.card), c.out) << c.in;
    EXPECT_EQ(AwardEventLogic::getPosterImageURL(7), "") << "no entry: no address";
    MAppConfig row;
    row.name = "award_event_tweet_url";
    row.val = "https://h/t/${CARD_ID:5}.jpg";
    MAppConfigDao::updateEntity(row);
    EXPECT_EQ(AwardEventLogic::getTweetImageURL(42), "https://h/t/00042.jpg");
    // Ten digits exceed both the width of 5 and a 32-bit integer, and must come out unshortened.
    EXPECT_EQ(AwardEventLogic::getTweetImageURL(5000000001LL), "https://h/t/5000000001.jpg")
        << "the whole id";
}

TEST_F(AwardEventLogicTest, NodesArePlacedByTheirEdges) {
    engine::Node* node = engine::Node::create();
    engine::Node* base = engine::Node::create();
    node->setContentSize({40, 10});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPositionX(100);
    base->setContentSize({20, 10});
    base->setAnchorPoint({0, 0.5f});
    base->setScaleX(2);
    base->setPositionX(150);
    // The node spans 100 - 40 * 0.5 = 80 to 120. The base is scaled to a width of 40 and anchored
    // at its left edge, so it spans 150 to 190. The flag picks the left edge when true.
    EXPECT_FLOAT_EQ(AwardEventLogic::calcNodeSidePositionX(node, true), 80);
    EXPECT_FLOAT_EQ(AwardEventLogic::calcNodeSidePositionX(base, false), 190);
    // From the node's right edge to the base's left edge: 150 - 120 = 30.
    EXPECT_FLOAT_EQ(AwardEventLogic::calcLengthXNodeToNode(node, base), 30);
    // The inverse of the line above: a gap of 30 left of the base puts the right edge at 120, and
    // the result is the anchor's position, 120 - 20 = 100, not the edge.
    EXPECT_FLOAT_EQ(AwardEventLogic::calcPositionXbyBaseNode(node, base, 30, true), 100);
    EXPECT_FLOAT_EQ(AwardEventLogic::calcPositionXbyBaseNode(nullptr, base, 30, true), 0);
}

} // namespace
