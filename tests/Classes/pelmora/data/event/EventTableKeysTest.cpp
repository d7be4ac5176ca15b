// The key order and lookups of the event tables with keys of several parts, and the
// filtered views the event screens walk (in key order, over the rows in place).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MExchangeItemDao.h"
#include "Classes/pelmora/data/MPlanEventCustomDao.h"
#include "Classes/pelmora/data/event/MEventCardCustomDao.h"
#include "Classes/pelmora/data/event/MEventCardVoiceDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillCustomDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"

namespace {

using cardtest::load;

// Joins the keys in the order the range yields them, so one string comparison checks both which
// rows came and their order. An empty range gives "".
template <class Range, class Key> std::string keysOf(const Range& range, Key key) {
    std::string out;
    for (const auto& r : range)
        out += (out.empty() ? "" : " ") + key(r);
    return out;
}

// Does the same for a whole table, where selectAll gives a pair of iterators and the record is the
// second half of each entry.
template <class Dao, class Key> std::string tableKeys(Key key) {
    std::string out;
    for (auto [it, end] = Dao::selectAll(); it != end; ++it)
        out += (out.empty() ? "" : " ") + key(it->second);
    return out;
}

std::string voiceKey(const MEventCardVoice& r) {
    return std::to_string(r.eventCardId) + "," + std::to_string(static_cast<int>(r.dispType)) + "," +
           std::to_string(static_cast<int>(r.termType));
}

// The casts let the tests use the codes as they stand in the JSON: disp(6) is the screen sent as
// "6".
EventVoiceDispType disp(int v) {
    return static_cast<EventVoiceDispType>(v);
}
EventVoiceTermType term(int v) {
    return static_cast<EventVoiceTermType>(v);
}

// The rows are sent out of order, with seqNo as a label to tell them apart. Screen 6 must come
// before 13, which holds for numbers but not for text, where "13" sorts before "6".
TEST(EventTableKeys, CardVoicesOrderByCardThenScreenThenPhase) {
    load<MEventCardVoiceDao>(R"({"meta":["eventCardId","dispType","termType","seqNo"],
                                 "records":[["5","13","1",3],["5","6","1",2],["5","6","0",1],["4","13","1",4]]})");
    EXPECT_EQ("4,13,1 5,6,0 5,6,1 5,13,1", tableKeys<MEventCardVoiceDao>(voiceKey));
    EXPECT_EQ(1, MEventCardVoiceDao::selectById(5, disp(6), term(0)).seqNo);
    EXPECT_EQ(2, MEventCardVoiceDao::selectById(5, disp(6), term(1)).seqNo);
    // Card 5 has screen 13 in phase 1 and phase 0 on screen 6, but not this combination, so a
    // match on two of the three parts is not enough.
    EXPECT_FALSE(MEventCardVoiceDao::isById(5, disp(13), term(0)));

    // A full load drops the earlier rows, so key 5,6,0 is gone. The lookup then gives a reference
    // to the shared null record itself, which is why addresses are compared.
    load<MEventCardVoiceDao>(
        R"({"meta":["eventCardId","dispType","termType","seqNo"],"records":[["5","6","1",2]]})");
    EXPECT_EQ(&MEventCardVoiceDao::NullObject, &MEventCardVoiceDao::selectById(5, disp(6), term(0)));
    EXPECT_EQ(0, MEventCardVoiceDao::NullObject.eventCardId);
}

TEST(EventTableKeys, ExchangeItemsOrderByItemThenEventAndNeedBoth) {
    // Ordering by event first would give 6/1 5/2 5/9, so the expected order proves that the item
    // leads.
    load<MExchangeItemDao>(R"({"meta":["itemId","exchangeEventId","boxColor"],
                               "records":[["6","1","2"],["5","9","3"],["5","2","1"]]})");
    EXPECT_EQ("5/2 5/9 6/1", tableKeys<MExchangeItemDao>([](const MExchangeItem& r) {
                  return std::to_string(r.itemId) + "/" + std::to_string(r.exchangeEventId);
              }));
    EXPECT_EQ(3, MExchangeItemDao::selectById(5, 9).boxColor);
    // Event 1 exists, but with item 6. The next check passes the parts of the stored key 5/9 the
    // wrong way round, which must not match either.
    EXPECT_FALSE(MExchangeItemDao::isById(5, 1));
    EXPECT_FALSE(MExchangeItemDao::isById(9, 5));
}

// voteCount labels the rows, sent as 1 2 3 4 and expected as 4 3 2 1. Account 6 leads in spite of
// its higher event 9, then type 1 precedes type 2 in spite of its higher card 200, and last, sub
// type 1 precedes 3.
TEST(EventTableKeys, VotesOfFivePartsTellCategoriesApart) {
    load<TVotingStatusDao>(
        R"({"meta":["accountId","awardEventId","votingType","votingSubType","cardId","voteCount"],
                               "records":[["7",5,"2","3","100",1],["7",5,"2","1","100",2],["7",5,"1","0","200",3],
                                          ["6",9,"2","1","100",4]]})");
    EXPECT_EQ("4 3 2 1", tableKeys<TVotingStatusDao>(
                             [](const TVotingStatus& r) { return std::to_string(r.voteCount); }));
    // The rows with 1 and 2 votes differ in the sub type alone, so this finds 2 only if that part
    // belongs to the key.
    EXPECT_EQ(2, TVotingStatusDao::selectById(7, 5, VotingType::Category, static_cast<VotingSubType>(1), 100)
                     .voteCount);
    // A vote never cast reads as zero votes with an empty date, so a caller can show it without a
    // check. Telling it from a stored row takes isById.
    const TVotingStatus& never = TVotingStatusDao::selectById(7, 5, VotingType::Main, VotingSubType{}, 100);
    EXPECT_EQ(0, never.voteCount);
    EXPECT_EQ("", never.lastVoteDate);
    EXPECT_FALSE(TVotingStatusDao::isById(7, 5, VotingType::Main, VotingSubType{}, 100));
}

// A view names the table's own rows, follows later loads and selects in key order.
struct FilterCase {
    // The query is a plain function pointer, which a lambda without captures converts to. It runs
    // inside the test body, after SetUp has filled the tables, and not while the cases are being
    // built.
    const char* what;
    std::string (*keys)();
    const char* expected;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.what;
}

class EventTableFilters : public ::testing::TestWithParam<FilterCase> {
protected:
    // Full loads before each test reset the shared tables, so rows added by one test do not reach
    // the next. The rows are sent out of key order on purpose.
    void SetUp() override {
        load<MEventCardDao>(R"({"meta":["eventCardId","planEventId","eventCardType","seqNo"],
                                "records":[["81","8","1",1],["73","7","1",2],["72","7","0",1],["71","7","1",3]]})");
        // For event 30 the seq runs against the ids: ordering by seq would give 12 11 10, where
        // the views must give 10 11 12.
        load<MPuzzleEventStillDao>(R"({"meta":["puzzleEventStillId","planEventId","seq"],
                                       "records":[[12,"30",1],[10,"30",3],[13,"31",1],[11,"30",2]]})");
        // Events 1 and 3 share a type, and events 1 and 4 share area 40, so the two filters pick
        // different pairs.
        load<MPlanEventDao>(R"({"meta":["planEventId","planEventType","escortFlg","escortCompAreaId"],
                                "records":[["3","3","0",0],["2","6","0",0],["1","3","1",40],["4","1","1",40]]})");
    }
};

TEST_P(EventTableFilters, YieldTheMatchingRowsInKeyOrder) {
    EXPECT_EQ(GetParam().expected, GetParam().keys());
}

std::string cardId(const MEventCard& r) {
    return std::to_string(r.eventCardId);
}
std::string stillId(const MPuzzleEventStill& r) {
    return std::to_string(r.puzzleEventStillId);
}
std::string eventId(const MPlanEvent& r) {
    return std::to_string(r.planEventId);
}

// In the role case, card 72 drops out of event 7 because its type was sent as "0". The empty
// results come from events 9 and 32, which have no rows in the tables.
INSTANTIATE_TEST_SUITE_P(
    Views, EventTableFilters,
    ::testing::Values(
        FilterCase{"cards of an event",
                   [] { return keysOf(MEventCardCustomDao::selectByPlanEventId(7), cardId); }, "71 72 73"},
        FilterCase{"cards of an event and role",
                   [] {
                       return keysOf(
                           MEventCardCustomDao::selectByEventCardType(7, EventCardType::RankingPrince),
                           cardId);
                   },
                   "71 73"},
        FilterCase{"no card of that role",
                   [] {
                       return keysOf(
                           MEventCardCustomDao::selectByEventCardType(9, EventCardType::RankingPrince),
                           cardId);
                   },
                   ""},
        FilterCase{"stills of an event, whatever their seq",
                   [] { return keysOf(MPuzzleEventStillCustomDao::selectByPlanEventId(30), stillId); },
                   "10 11 12"},
        FilterCase{"an event without stills",
                   [] { return keysOf(MPuzzleEventStillCustomDao::selectByPlanEventId(32), stillId); }, ""},
        FilterCase{
            "events of a kind sent as text",
            [] { return keysOf(MPlanEventCustomDao::selectByPlanEventType(PlanEventType::Point), eventId); },
            "1 3"},
        FilterCase{"events of an escort area",
                   [] { return keysOf(MPlanEventCustomDao::selectByEscortCompAreaId(40), eventId); },
                   "1 4"}));

// TEST_F borrows the fixture for its SetUp alone. There is no parameter in such a test, so
// GetParam must not be called here.
TEST_F(EventTableFilters, CopyNothingAndFollowTheTable) {
    const MEventCardCustomDao::View view = MEventCardCustomDao::selectByPlanEventId(7);
    // Equal addresses show that the view hands out the table's own row and not a copy.
    EXPECT_EQ(&MEventCardDao::selectById(71), &*view.begin());
    // The view was taken before this load. The update flag keeps 71 to 73 and adds 70, which the
    // old view then yields first, so it looks at the table anew on each walk.
    load<MEventCardDao>(R"({"meta":["eventCardId","planEventId"],"records":[["70","7"]]})", true);
    EXPECT_EQ("70 71 72 73", keysOf(view, cardId));
}

} // namespace
