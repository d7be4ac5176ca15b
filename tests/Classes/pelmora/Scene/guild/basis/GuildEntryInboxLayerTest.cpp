// The entry requests on a running director: a row per request or the no-result message, an
// acceptance asked once (refused on the client when the guild is full), a rejection twice,
// each sent once; the completion popups refresh by their button, less by the back key.
#include "Classes/pelmora/Scene/guild/basis/GuildEntryInboxLayer.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/parts/guild/basis/GuildEntryInboxCellNode.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using guildscreen::find;
using guildscreen::member;

std::string guild(int memberCount, bool withRequests = true) {
    return R"("basisDto":{"guildId":301,"memberCount":)" + std::to_string(memberCount) +
           R"(,"memberCountLimit":20},"memberList":[)" + member("100001", 1, "Me") + R"(],"entryInbox":)" +
           (withRequests
                ? R"([{"guildEntryId":"11","entryComment":"hi","userInfo":{"accountId":"300","nickName":"Briar"}},
                            {"guildEntryId":"12","userInfo":{"accountId":"301","nickName":"Cobalt"}}])"
                : "[]");
}

class GuildEntryInboxLayerTest : public guildscreen::GuildScreenTest<GuildEntryInboxLayer> {
protected:
    void SetUp() override {
        GuildScreenTest::SetUp();
        server->setReply("guild/entry/accept",
                         R"({"status":0,"result":{"accountId":"300","nickName":"Briar","guildRole":0,
                             "joinedDate":"2026-05-07 12:00:00"}})");
        server->setReply("guild/entry/reject", R"({"status":0,"result":{}})");
    }
    std::string memberCount() {
        return dynamic_cast<engine::Label*>(find(layer, "_memberCountLabel"))->getString();
    }
    std::size_t rows() { return testsupport::TestAccess::listViewOf(*layer)->getRows().size(); }
    // The confirm button of the first row: the question names its applicant.
    void askFirst() {
        auto cells = guildscreen::nodesOf<GuildEntryInboxCellNode>(layer);
        ASSERT_FALSE(cells.empty());
        cells.front()->onClickedConfirmButton(nullptr, 32);
        PelmoraPopupBase* question = ownPopup();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getName(), GuildEntryInboxLayer::kQuestionPopupName);
        EXPECT_EQ(question->getButtonLabels(), (std::vector<std::string>{"Reject", "Accept"}));
    }
};

TEST_F(GuildEntryInboxLayerTest, ARowPerRequestOrTheNoResultMessage) {
    loadGuild(guild(2));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(rows(), 2u);
    EXPECT_FALSE(layer->getNoResultMessageNode()->isVisible());
    EXPECT_EQ(memberCount(), "2/20");
    EXPECT_TRUE(guildPaths().empty()); // the screen asks for nothing

    loadGuild(guild(2, false));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(rows(), 0u);
    EXPECT_TRUE(layer->getNoResultMessageNode()->isVisible());
}

TEST_F(GuildEntryInboxLayerTest, AcceptingAsksOnceSendsOnceAndRefreshesByTheButton) {
    loadGuild(guild(2));
    ASSERT_NE(open(), nullptr);
    askFirst();
    press(1);
    untilSent();
    answered();
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/entry/accept"});
    EXPECT_EQ(lastBody(), R"({"guildEntryId":"11"})");
    PelmoraPopupBase* done = ownPopup();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getName(), "join-member");
    EXPECT_EQ(rows(), 2u); // the list changes once the popup is closed
    EXPECT_TRUE(GuildMemberDao::getInstance()->containsAccountId(300));
    done->pressButton(0);
    frames(20);
    EXPECT_EQ(rows(), 1u);
    EXPECT_EQ(memberCount(), "3/20");
    EXPECT_FALSE(layer->getNoResultMessageNode()->isVisible());
}

// The question opens with nothing on its way; a request sent since does not drop the answer.
TEST_F(GuildEntryInboxLayerTest, AnAnswerGoesBehindAnotherRequestOnItsWay) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        loadGuild(guild(2));
        ASSERT_NE(open(), nullptr);
        server->clearRequests();
        askFirst();
        if (!accept) { // a rejection asks a second time
            press(0);
            frames(20);
        }
        sendAnotherRequest();
        press(1);
        answered();
        pumpUntil([&] { return guildPaths().size() == 1; }, 10s);
        EXPECT_EQ(guildPaths(),
                  std::vector<std::string>{accept ? "guild/entry/accept" : "guild/entry/reject"});
        EXPECT_EQ(lastBody(), R"({"guildEntryId":"11"})");
    }
}

// The back key leaves even while an answer is on its way: the reply needs nothing of the
// screen once it has gone.
TEST_F(GuildEntryInboxLayerTest, TheBackKeyDoesNotWaitForTheAnswer) {
    loadGuild(guild(2));
    ASSERT_NE(open(), nullptr);
    askFirst();
    press(1);
    untilSent();
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->hasPendingChange());
    answered();
}

TEST_F(GuildEntryInboxLayerTest, AFullGuildRefusesOnTheClient) {
    loadGuild(guild(20));
    ASSERT_NE(open(), nullptr);
    askFirst();
    press(1);
    PelmoraPopupBase* full = nullptr;
    pumpUntil(
        [&] {
            full = layer->getCurrentPopup();
            return full && full->getName() == "normal" && full->isOpen();
        },
        10s);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getTexts(), std::vector<std::string>{"The guild is full."});
    frames(20);
    EXPECT_TRUE(guildPaths().empty());
}

TEST_F(GuildEntryInboxLayerTest, RejectingAsksTwiceAndTheBackKeyReloadsOnlyTheList) {
    loadGuild(guild(2));
    ASSERT_NE(open(), nullptr);
    askFirst();
    press(0);
    PelmoraPopupBase* second = nullptr;
    pumpUntil(
        [&] {
            second = layer->getCurrentPopup();
            return second && second->getName() == "join-question-reject" && second->isOpen();
        },
        10s);
    ASSERT_NE(second, nullptr);
    layer->keyBackClicked(nullptr); // the second question dismissed: nothing sent
    frames(20);
    EXPECT_TRUE(guildPaths().empty());

    askFirst();
    press(0);
    frames(20);
    press(1);
    answered();
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/entry/reject"});
    EXPECT_EQ(lastBody(), R"({"guildEntryId":"11"})");
    PelmoraPopupBase* done = ownPopup();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getName(), "reject-complete");
    EXPECT_FALSE(GuildMemberDao::getInstance()->containsAccountId(300));
    layer->keyBackClicked(nullptr);
    frames(20);
    EXPECT_EQ(rows(), 1u);
    EXPECT_EQ(memberCount(), "2/20");

    // A rejection whose reply carries a member stores it like an acceptance; the screen's
    // count label is left as it was.
    server->setReply("guild/entry/reject",
                     R"({"status":0,"result":{"accountId":"301","nickName":"Cobalt"}})");
    askFirst();
    press(0);
    frames(20);
    press(1);
    answered();
    ASSERT_NE(ownPopup(), nullptr);
    EXPECT_EQ(ownPopup()->getName(), "reject-complete");
    EXPECT_TRUE(GuildMemberDao::getInstance()->containsAccountId(301));
    EXPECT_EQ(GuildBasisDao::getInstance()->find().memberCount, 3);
    ownPopup()->pressButton(0);
    frames(20);
    EXPECT_EQ(rows(), 0u);
    EXPECT_EQ(memberCount(), "2/20");
}

// A refused answer shows its error; the entry leaves the boxes as for every answer, and
// nobody joins.
TEST_F(GuildEntryInboxLayerTest, ARefusedAnswerTakesTheEntryOutOfTheBoxesAndLeavesTheCount) {
    for (bool accept : {true, false}) {
        const std::string path = accept ? "guild/entry/accept" : "guild/entry/reject";
        SCOPED_TRACE(path);
        server->setReply(path,
                         R"({"status":10,"result":{"errorCode":10,"errorMsg":"gone","closeAble":true}})");
        server->clearRequests();
        loadGuild(guild(2));
        ASSERT_NE(open(), nullptr);
        askFirst();
        if (!accept) {
            press(0);
            frames(20);
        }
        press(1);
        answered();
        PelmoraPopupBase* error = ownPopup();
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->getName(), "");
        EXPECT_EQ(error->getButtonLabels(), std::vector<std::string>{"Cancel"});
        error->pressButton(0);
        frames(20);
        EXPECT_EQ(GuildEntryInboxDao::getInstance()->findAll().size(), 1u);
        EXPECT_EQ(memberCount(), "2/20");
        EXPECT_FALSE(GuildMemberDao::getInstance()->containsAccountId(300));
        EXPECT_EQ(guildPaths(), std::vector<std::string>{path});
    }
}

} // namespace
