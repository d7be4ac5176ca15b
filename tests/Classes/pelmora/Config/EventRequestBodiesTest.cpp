// What the event requests put on the wire, against the fixture game server: 64-bit ids
// whole, the award story list as a list even when empty, the vote's card id as text.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigAwardEventVote.h"
#include "Classes/pelmora/Config/ConfigAwardTop.h"
#include "Classes/pelmora/Config/ConfigCollaborateJoin.h"
#include "Classes/pelmora/Config/ConfigPuzzleMissionRanking.h"
#include "Classes/pelmora/Config/ConfigRaffle.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;

// Fixture that makes a request of any type with its delegate set and keeps it alive for the whole
// test. A test fills in the request's fields, sends it, waits until idle and compares the body the
// server received.
class EventRequestBodiesTest : public GameRequestTest {
protected:
    template <class C> C* request() {
        auto* r = new C();
        // The held pointer takes its reference before the one from new is released; the other way
        // round the request would be freed at once.
        held.emplace_back(r);
        r->release();
        r->setDelegate(&listener);
        return r;
    }
    Listener listener;
    // Declared after the listener and so destroyed before it: the requests hold a pointer to the
    // listener as their delegate.
    std::vector<engine::RefPtr<ConfigBase>> held;
};

TEST_F(EventRequestBodiesTest, ThePuzzleRankingSendsTheWholeEventId) {
    // The amount comes as text and is read back as the number 5.
    server->setReply("puzzlemission/disp/ranking", R"({"status":0,"result":{"progressAmount":"5"}})");
    auto* ranking = request<ConfigPuzzleMissionRanking>();
    ASSERT_TRUE(ranking->sendToRankingApi(5000000001LL));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"eventId":5000000001})");
    EXPECT_EQ(ranking->getProgressAmount(), 5);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"end puzzlemission/disp/ranking"}));
}

TEST_F(EventRequestBodiesTest, TheAwardTopAndVoteBodies) {
    server->setReply("event/award/top", R"({"status":0,"result":{}})");
    server->setReply("event/award/vote", R"({"status":0,"result":{"voteCount":3}})");
    auto* top = request<ConfigAwardTop>();
    top->awardEventId = 12;
    ASSERT_TRUE(top->sendTo("event/award/top", false, false));
    waitIdle();
    // The story list was left unset, yet the key goes out with an empty list instead of being
    // dropped.
    EXPECT_EQ(lastBody(), R"({"awardEventId":12,"completeAwardStoryIdList":[]})");
    auto* vote = request<ConfigAwardEventVote>();
    vote->awardEventId = 12;
    vote->cardId = 5000000001LL;
    vote->voteCount = 3;
    // Main goes out as 1, and the sub type, which is not set here, as 0.
    vote->votingType = VotingType::Main;
    ASSERT_TRUE(vote->sendTo("event/award/vote", false, false));
    waitIdle();
    EXPECT_EQ(lastBody(),
              R"({"awardEventId":12,"cardId":"5000000001","voteCount":3,"votingSubType":0,"votingType":1})");
}

TEST_F(EventRequestBodiesTest, TheRaffleReceiptAndOpenIdBodies) {
    server->setReply("raffle/prize/receive", R"({"status":0,"result":{}})");
    server->setReply("raffle/user/enterUID", R"({"status":0,"result":{"raffleOpenId":"o2"}})");
    auto* raffle = request<ConfigRaffle>();
    // In each pair the box part id comes first and the prize id second.
    ASSERT_TRUE(raffle->sendToReceiveApi({{5000000002LL, 5000000003LL}, {1, 2}}));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"prizeBoxPartDtoList":[{"boxPartId":5000000002,"prizeId":5000000003},)"
                          R"({"boxPartId":1,"prizeId":2}]})");
    // The open id call takes its box id from the stored top page, so that is filled in first. The
    // reply then replaces the open id: "o1" is sent and "o2" kept.
    raffle->topPageInfo.raffleBoxId = "55";
    ASSERT_TRUE(raffle->sendToOpenIdApi("o1"));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"raffleBoxId":"55","raffleOpenId":"o1"})");
    EXPECT_EQ(raffle->topPageInfo.raffleOpenId, "o2");
}

} // namespace
