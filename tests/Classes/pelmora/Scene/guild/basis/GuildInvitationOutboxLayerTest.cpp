// The sent invitations on a running director: a row per open invitation or the info label,
// a withdrawal asked first and sent once, the list following only when the result popup is
// closed (by its button or the back key), a refusal leaving the row; the cell's buttons.
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationOutboxLayer.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationBaseCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationOutboxCellNode.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"

namespace {

using namespace std::chrono_literals;

using guildscreen::member;

// Gives the members of a JSON object without the outer braces, for loadGuild(). The two
// invitations differ in both ids, 21 for account 301 and 22 for account 302; without invitations
// the outbox is an empty array, not a missing one.
std::string guild(bool withInvitations = true) {
    return std::string(R"("basisDto":{"guildId":301},"memberList":[)") + member("100001", 1, "Me") +
           R"(],"inviteOutbox":)" +
           (withInvitations ? R"([{"guildInviteId":"21","userInfo":{"accountId":"301","nickName":"Dahlia"}},
                               {"guildInviteId":"22","userInfo":{"accountId":"302","nickName":"Elm"}}])"
                            : "[]");
}

// Each test loads a guild, opens the screen and works the first row, which is invitation 21 to
// account 301. The withdrawal runs from the cell's button to the question, from its "OK" to the
// request, and from the reply to a result popup; rows() tells when the list catches up.
class GuildInvitationOutboxLayerTest : public guildscreen::GuildScreenTest<GuildInvitationOutboxLayer> {
protected:
    void SetUp() override {
        GuildScreenTest::SetUp();
        // The result is empty and names no invitation, so the client has to know by itself which
        // entry to take out.
        server->setReply("guild/invite/cancel", R"({"status":0,"result":{}})");
    }
    // Counts the rows of the list on the screen, not the entries in the Dao; the two can differ
    // while the result popup is open.
    std::size_t rows() { return layer->getInvitationList()->getRows().size(); }
    // Leaves the question open for the caller to answer: press(1) is "OK", the back key dismisses
    // it. A failed ASSERT here ends only this helper, not the test that called it.
    void cancelFirst() {
        auto cells = guildscreen::nodesOf<GuildInvitationOutboxCellNode>(layer);
        ASSERT_FALSE(cells.empty());
        cells.front()->onClickedCancelButton(nullptr, 32);
        PelmoraPopupBase* question = ownPopup();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getButtonLabels(), (std::vector<std::string>{"Cancel", "OK"}));
    }
};

TEST_F(GuildInvitationOutboxLayerTest, ARowPerInvitationOrTheInfoLabel) {
    for (bool withInvitations : {true, false}) {
        SCOPED_TRACE(withInvitations);
        loadGuild(guild(withInvitations));
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(rows(), withInvitations ? 2u : 0u);
        EXPECT_EQ(layer->getInfoLabel()->isVisible(), !withInvitations);
    }
    EXPECT_TRUE(guildPaths().empty());
}

TEST_F(GuildInvitationOutboxLayerTest, WithdrawingTheLastInvitations) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        server->clearRequests();
        // Loaded anew in each round, because the first one takes invitation 21 out and the second
        // needs both rows again.
        loadGuild(guild());
        ASSERT_NE(open(), nullptr);
        // The question dismissed with the back key sends nothing.
        cancelFirst();
        // The back key closes the question but not the screen, which is why the same row can be
        // asked about again right after.
        layer->keyBackClicked(nullptr);
        frames(20);
        EXPECT_TRUE(guildPaths().empty());

        cancelFirst();
        press(1);
        answered();
        EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/invite/cancel"});
        // The id of the first row, sent as a string and not as a number.
        EXPECT_EQ(lastBody(), R"({"guildInviteId":"21"})");
        PelmoraPopupBase* done = ownPopup();
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->getName(), "invite_cancel");
        EXPECT_EQ(rows(), 2u); // still shown behind the result popup
        if (byBackKey)
            layer->keyBackClicked(nullptr);
        else
            done->pressButton(0);
        frames(20);
        EXPECT_EQ(rows(), 1u);
        // One invitation, 22, is still listed, so the label for an empty outbox stays hidden.
        EXPECT_FALSE(layer->getInfoLabel()->isVisible());
        EXPECT_FALSE(GuildInvitationOutboxDao::getInstance()->containsAccountId(301));
    }
}

// The question opens with nothing on its way; a request sent since does not drop the answer.
TEST_F(GuildInvitationOutboxLayerTest, AWithdrawalGoesBehindAnotherRequestOnItsWay) {
    loadGuild(guild());
    ASSERT_NE(open(), nullptr);
    server->clearRequests();
    cancelFirst();
    // Sent after the question has opened and before it is answered, so that "OK" meets a request
    // already on its way.
    sendAnotherRequest();
    press(1);
    answered();
    // The withdrawal may go out only after the other request is done, hence the wait of up to 3
    // seconds. Its result is not used: if the time runs out, the comparison below fails and shows
    // the paths.
    pumpUntil([&] { return guildPaths().size() == 1; }, 3s);
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/invite/cancel"});
    EXPECT_EQ(lastBody(), R"({"guildInviteId":"21"})");
}

TEST_F(GuildInvitationOutboxLayerTest, ARefusedWithdrawalKeepsTheRow) {
    server->setReply("guild/invite/cancel",
                     R"({"status":10,"result":{"errorCode":10,"errorMsg":"no","closeAble":true}})");
    loadGuild(guild());
    ASSERT_NE(open(), nullptr);
    cancelFirst();
    press(1);
    press(1); // a second tap on the same question does nothing more
    answered();
    PelmoraPopupBase* error = ownPopup();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getButtonLabels(), std::vector<std::string>{"OK"});
    layer->keyBackClicked(nullptr);
    frames(20);
    EXPECT_EQ(rows(), 2u);
    // A single path proves two things: the second tap sent nothing, and closing the error did not
    // send the withdrawal again.
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/invite/cancel"});
}

TEST_F(GuildInvitationOutboxLayerTest, TheCellReportsTheRowItShowsNow) {
    // A cell on its own, without a screen or a list, so that the row it holds is set by the test
    // alone.
    GuildInvitationOutboxCellNode* cell = GuildInvitationOutboxCellNode::createFromFile();
    ASSERT_NE(cell, nullptr);
    auto base = guildscreen::nodesOf<GuildInvitationBaseCellNode>(cell);
    ASSERT_EQ(base.size(), 1u);
    // No callback yet: both buttons do nothing.
    cell->onClickedCancelButton(nullptr, 32);
    // The info button belongs to the base cell nested in this one, yet its taps are reported
    // through the callback set on the outer cell.
    base.front()->onClickedInfoButton(nullptr, 32);
    std::vector<std::int64_t> cancelled, infos;
    cell->setCallbackOnClickedCancelButton(
        [&](const GuildInvitationOutbox& row) { cancelled.push_back(row.guildInviteId); });
    cell->setCallbackOnClickedInfoButton(
        [&](const GuildInvitationOutbox& row) { infos.push_back(row.userInfo.accountId); });
    // The callbacks are set once and the row twice. A cell that kept its first row would report 21
    // and 21 instead of 21 and 22.
    for (std::int64_t id : {21, 22}) {
        GuildInvitationOutbox row;
        row.guildInviteId = id;
        // Keeps the two ids apart: invitation 21 belongs to account 1021, so a callback that
        // passed on the wrong one would show.
        row.userInfo.accountId = id + 1000;
        cell->setDispData(row);
        cell->onClickedCancelButton(nullptr, 32);
        base.front()->onClickedInfoButton(nullptr, 32);
    }
    EXPECT_EQ(cancelled, (std::vector<std::int64_t>{21, 22}));
    EXPECT_EQ(infos, (std::vector<std::int64_t>{1021, 1022}));
}

TEST_F(GuildInvitationOutboxLayerTest, TheInfoButtonOpensTheInvitedPlayersPrinces) {
    loadGuild(guild());
    ASSERT_NE(open(), nullptr);
    auto bases = guildscreen::nodesOf<GuildInvitationBaseCellNode>(layer);
    ASSERT_FALSE(bases.empty());
    bases.front()->onClickedInfoButton(nullptr, 32);
    pumpToSceneChange();
    // Has to hold before the parameter is read: back() on an empty vector is undefined.
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_OTHER_FAVORITE_PRINCE});
    auto* parameter = dynamic_cast<OtherFavoritePrinceLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(parameter, nullptr);
    // The account of the first row, 301, and not its invitation id 21. The flag below is false
    // since an invited player has not joined yet.
    EXPECT_EQ(parameter->accountId, 301);
    EXPECT_FALSE(parameter->isGuildMember);
}

} // namespace
