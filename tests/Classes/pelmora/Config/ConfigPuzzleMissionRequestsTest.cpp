// The puzzle-mission selection, still, reward and ranking requests: their bodies (64-bit
// ids whole, the flag as text) and which fields each reply replaces, keeps or hands to the
// current event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventPuzzleMission.h"
#include "Classes/pelmora/Config/ConfigPuzzleMissionRanking.h"
#include "Classes/pelmora/Config/ConfigPuzzleMissionReward.h"
#include "Classes/pelmora/Config/ConfigPuzzleMissionStill.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// Test subclass of a request class C: it writes the inherited result code and path directly and
// feeds reply text to setup, so no server takes part. The names need this-> because C is a
// template parameter and its members are not looked up otherwise.
template <class C> struct Probe : C {
    void code(int c) { this->m_resultCode = c; }
    void path(const std::string& p) { this->m_apiPath = p; }
    // Sets neither the result code nor the path, so a test that depends on them has to call code()
    // or path() before this.
    void reply(const std::string& text) {
        this->setup(CCJSONConverter::getInstance()->dictionaryFrom(text.c_str()));
    }
};

// The new object starts with one reference and the RefPtr adds its own; the release then drops the
// first, leaving the returned pointer as sole owner. Releasing before the RefPtr exists would
// destroy the object.
template <class C> engine::RefPtr<Probe<C>> make() {
    auto* p = new Probe<C>();
    engine::RefPtr<Probe<C>> held(p);
    p->release();
    return held;
}

// Builds integer Values, used both as input and as the expected list when the stored Values were
// set by the test itself.
engine::ValueVector pieces(std::initializer_list<int> ids) {
    engine::ValueVector v;
    for (int id : ids)
        v.emplace_back(id);
    return v;
}

// Replies carry numbers as JSON numbers: compared by value.
std::vector<int> ints(const engine::ValueVector& v) {
    std::vector<int> out;
    for (const engine::Value& e : v)
        out.push_back(e.asInt());
    return out;
}

TEST(ConfigEventPuzzleMissionTest, SendsTheChoiceAndTheFlagAsText) {
    auto mission = make<ConfigEventPuzzleMission>();
    // The test never sets the piece type, so the 1 expected in the body further down is the
    // initial value.
    EXPECT_EQ(mission->getSelectedPieceType(), PuzzlePieceType{1});
    mission->setPuzzleEventStillId(4);
    mission->setSelectedMissionIdList(pieces({11, 12}));
    engine::ValueMap body = mission->putBack();
    EXPECT_EQ(body["autoSelectMissionMode"], engine::Value("0"));
    EXPECT_EQ(body["missionIds"], engine::Value(pieces({11, 12})));
    EXPECT_EQ(body["pieceType"], engine::Value(1));
    EXPECT_EQ(body["puzzleEventStillId"], engine::Value(4));
    // Only the flag travels as text, "0" or "1"; the ids, the piece type and the still id stay
    // integers in the body.
    mission->setAutoSelectMissionMode(true);
    EXPECT_EQ(mission->putBack()["autoSelectMissionMode"], engine::Value("1"));
}

TEST(ConfigEventPuzzleMissionTest, AReplyReplacesOnlyWhatItCarries) {
    auto mission = make<ConfigEventPuzzleMission>();
    // Fills every field once, so that the shorter reply after it can show which ones survive.
    mission->reply(R"({"result":{"missionStatusDtoList":[{"puzzleMissionId":1}],"selectedPieceType":2,
                                 "selectedMissionIdList":[1],"puzzleEventStillId":5}})");
    // Carries the still id alone: 5 becomes 6, while the status list, the piece type 2 and the
    // selected ids remain from the reply before.
    mission->reply(R"({"result":{"puzzleEventStillId":6}})");
    EXPECT_EQ(mission->getMissionStatusDtoList().size(), 1u);
    EXPECT_EQ(mission->getSelectedPieceType(), PuzzlePieceType{2});
    EXPECT_EQ(mission->getSelectedMissionIdList().size(), 1u);
    EXPECT_EQ(mission->getPuzzleEventStillId(), 6);
    // A result code other than 0 stops setup from reading the result, so the 7 in the next reply
    // never replaces the 6.
    mission->code(3);
    mission->reply(R"({"result":{"puzzleEventStillId":7}})");
    EXPECT_EQ(mission->getPuzzleEventStillId(), 6) << "a failed reply is not read";
}

TEST(ConfigPuzzleMissionStillTest, TheStillIdGoesToTheEventAndOnlyAChangeSetsThePieces) {
    // The event is a shared singleton that outlives the test, so each test here first sets the
    // event values it relies on.
    ConfigEvent* event = ConfigEvent::getInstance();
    event->setOwnedPiecesVector(pieces({0, 1}));
    auto still = make<ConfigPuzzleMissionStill>();
    // 5000000000 does not fit in 32 bits; the body has to carry it as text with every digit
    // intact.
    still->setPlanEventId(5000000000LL);
    still->setPuzzleEventStillId(3);
    EXPECT_EQ(still->putBack()["planEventId"], engine::Value("5000000000"));

    // The path tells setup which of the two replies it is reading, and with that whether the
    // event's pieces are touched.
    still->path("puzzlemission/still/top");
    // The still id 9 goes to the event and not into this object, which keeps the 3 it was given
    // for its own request.
    still->reply(R"({"result":{"stillStatusDtoList":[{},{}],"selectedStillId":2,"puzzleEventStillId":9}})");
    EXPECT_EQ(event->getPuzzleEventStillId(), 9);
    EXPECT_EQ(still->getPuzzleEventStillId(), 3) << "the object's own still stays";
    EXPECT_EQ(still->getSelectedStillId(), 2);
    EXPECT_EQ(event->getOwnedPiecesVector(), pieces({0, 1})) << "the top leaves the pieces";

    still->path("puzzlemission/still/change");
    still->reply(R"({"result":{"ownedPiecesJson":{"l":[4,5,6]}}})");
    // Compared through ints() because these Values came from parsed JSON and may hold another
    // number type than the ones pieces() builds.
    EXPECT_EQ(ints(event->getOwnedPiecesVector()), (std::vector<int>{4, 5, 6}));
    // The change reply has no status list, so the two entries read from the top reply are still
    // there.
    EXPECT_EQ(still->getStillStatusDtoList().size(), 2u);
    still->reply(R"({"result":{"selectedStillId":3}})");
    EXPECT_TRUE(event->getOwnedPiecesVector().empty()) << "a change without pieces empties them";
}

TEST(ConfigPuzzleMissionRewardTest, ListsAreRebuiltStillInfoKeptAndTheEventsStillSent) {
    // The still id in the request body is taken from the event at the time of putBack; the reward
    // object is never given one.
    ConfigEvent::getInstance()->setPuzzleEventStillId(8);
    auto reward = make<ConfigPuzzleMissionReward>();
    reward->setPlanEventId(5000000000LL);
    reward->setSelectedStillId(2);
    engine::ValueMap body = reward->putBack();
    EXPECT_EQ(body["eventId"], engine::Value("5000000000"));
    EXPECT_EQ(body["puzzleEventStillId"], engine::Value(8));

    // The still information is nested one level down, under stillInfo, yet ends up in the object's
    // own status list and selected still id, where 4 replaces the 2 set above.
    reward->reply(
        R"({"result":{"rewardList":[{"stillNo":1}],"missionRewardList":[{},{}],"requirePieceCount":12,
                                "stillInfo":{"stillStatusDtoList":[{}],"selectedStillId":4}}})");
    EXPECT_EQ(reward->rewardList.size(), 1u);
    EXPECT_EQ(reward->missionRewardList.size(), 2u);
    EXPECT_EQ(reward->getRequirePieceCount(), 12);
    // The two reward lists are rebuilt by each reply: the absent one becomes empty and the other
    // holds 1 entry, not 2 + 1. The piece count 12 and the still information are kept when absent.
    reward->reply(R"({"result":{"missionRewardList":[{}]}})");
    EXPECT_TRUE(reward->rewardList.empty());
    EXPECT_EQ(reward->missionRewardList.size(), 1u);
    EXPECT_EQ(reward->getRequirePieceCount(), 12);
    EXPECT_EQ(reward->getStillStatusDtoList().size(), 1u);
    EXPECT_EQ(reward->getSelectedStillId(), 4);
}

class ConfigPuzzleMissionRankingTest : public ::testing::Test {
protected:
    // The orb values of a reply are written to the account row of the current account, so the id
    // must be set before any reply is read; the tests look the row up as 100001.
    void SetUp() override { PlatformUtils::set64AccoutId("100001"); }
};

TEST_F(ConfigPuzzleMissionRankingTest, ReadsRowsOrbStateAndProgress) {
    auto ranking = make<ConfigPuzzleMissionRanking>();
    // Ids and amounts arrive as text, ranks and states as numbers. Account 1234567890123 is in
    // both lists, and only its guild row has a style and a dearness level; the friend row reads 0
    // for both.
    ranking->reply(R"({"result":{"orbAccountDto":{"orb":4,"lastOrbRecoveryTime":"2026-06-01 10:00:00"},
        "presentedOrb":2,
        "friendRankingList":[{"accountId":"1234567890123","nickName":"A","leaderCardId":"7000001",
            "highScore":"99","orbSendableStatus":0,"ranking":1,"isLeaderLimitBreakMax":true,"isLove":false}],
        "guildRankingList":[{"accountId":"1234567890123","nickName":"A","leaderCardId":"1","highScore":"1",
            "orbSendableStatus":2,"ranking":2,"isLeaderLimitBreakMax":false,"isLove":true,
            "princeStyleId":"31","dearnessLevel":5},
            {"accountId":"5","nickName":"B","leaderCardId":"1","highScore":"1","orbSendableStatus":0,
            "ranking":3,"isLeaderLimitBreakMax":false,"isLove":false}],
        "missionDescText":"Clear","targetAmount":"300","progressAmount":"120","eventOpenFlg":false}})");
    ASSERT_EQ(ranking->getFriendRankingList().size(), 1u);
    const auto& friendRow = ranking->getFriendRankingList()[0];
    EXPECT_EQ(friendRow.accountId, 1234567890123LL);
    EXPECT_EQ(friendRow.princeStyleId, 0);
    EXPECT_EQ(friendRow.dearnessLevel, 0);
    EXPECT_TRUE(friendRow.isLeaderLimitBreakMax);
    EXPECT_EQ(ranking->getGuildRankingList()[0].princeStyleId, 31);
    EXPECT_EQ(ranking->getGuildRankingList()[0].dearnessLevel, 5);
    EXPECT_EQ(TAccountDao::selectById(100001).orb, 4);
    EXPECT_EQ(TAccountDao::selectById(100001).lastOrbRecoveryTime, "2026-06-01 10:00:00");
    EXPECT_EQ(ConfigScoreMode::getInstance()->getPresentedOrb(), 2);
    EXPECT_EQ(ranking->getMissionDescText(), "Clear");
    EXPECT_EQ(ranking->getTargetAmount(), 300);
    EXPECT_EQ(ranking->getProgressAmount(), 120);
    EXPECT_EQ(ConfigEvent::getInstance()->puzzleMissionProgressAmount, 120);
    EXPECT_FALSE(ranking->getEventOpenFlg());

    // The new state goes to every row of that account, in the friend list and the guild list
    // alike; the guild row of account 5 keeps its own.
    ranking->updateRankingListAfterSendingOrb(1234567890123LL, ORB_INVALID_RECEIVED);
    EXPECT_EQ(ranking->getFriendRankingList()[0].orbSendableStatus, ORB_INVALID_RECEIVED);
    EXPECT_EQ(ranking->getGuildRankingList()[0].orbSendableStatus, ORB_INVALID_RECEIVED);
    EXPECT_EQ(ranking->getGuildRankingList()[1].orbSendableStatus, ORB_SENDABLE);
    // No row has account 999, so nothing changes in either list.
    ranking->updateRankingListAfterSendingOrb(999, ORB_ALREADY_SENT);
    EXPECT_EQ(ranking->getGuildRankingList()[1].orbSendableStatus, ORB_SENDABLE);
    // Unlike the update by account, this marks the rows of both lists whatever their state was.
    ranking->disableRankingListSendOrb();
    for (const auto* list : {&ranking->getFriendRankingList(), &ranking->getGuildRankingList()})
        for (const auto& row : *list)
            EXPECT_EQ(row.orbSendableStatus, ORB_ALREADY_SENT);
}

TEST_F(ConfigPuzzleMissionRankingTest, AResultWithoutListsStillUpdatesTheOrbAndAmounts) {
    auto ranking = make<ConfigPuzzleMissionRanking>();
    // Without a result nothing is read, and the event counts as open until a reply says otherwise.
    ranking->reply(R"({"status":0})");
    EXPECT_TRUE(ranking->getEventOpenFlg());
    // The account part may carry any subset of its fields; here only the recovery seconds reach
    // the account row.
    ranking->reply(R"({"result":{"orbAccountDto":{"lastOrbModSec":30},"progressAmount":8}})");
    EXPECT_TRUE(ranking->getFriendRankingList().empty());
    EXPECT_EQ(TAccountDao::selectById(100001).lastOrbModSec, 30);
    EXPECT_EQ(ranking->getProgressAmount(), 8);
}

} // namespace
