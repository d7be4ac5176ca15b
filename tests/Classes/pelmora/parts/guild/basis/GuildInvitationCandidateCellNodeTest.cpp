// A player the guild may invite, from its layout: the invite button, or the disabled one
// while an invitation to that player is pending; both buttons hand back the shown player.
#include "Classes/pelmora/parts/guild/basis/GuildInvitationCandidateCellNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationBaseCellNode.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

// Loads a guild state with one pending invitation, then shows two players in turn in a single cell
// and checks which of the two invite buttons is visible. The cell is never handed that state; it
// finds the pending invitation by itself when setDispData gives it a player. At the end both click
// handlers are called to see which player they report.
class GuildInvitationCandidateCellNodeTest : public screenfixture::ScreenRequestTest {};

TEST_F(GuildInvitationCandidateCellNodeTest, TheButtonFollowsTheSentInvitations) {
    ConfigGuildInclusive state;
    // The account id arrives as the string "300" and still has to match the numeric accountId 300
    // used below.
    state.setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":{"joinedGuild":true,"inviteOutbox":[{"guildInviteId":"9","userInfo":{"accountId":"300"}}]}})"));
    GuildInvitationCandidateCellNode* cell = GuildInvitationCandidateCellNode::createFromFile();
    ASSERT_NE(cell, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(cell);
    std::vector<std::int64_t> invited, shown;
    cell->setCallbackOnClickedInviteButton([&](const GuildUser& u) { invited.push_back(u.accountId); });
    cell->setCallbackOnClickedInfoButton([&](const GuildUser& u) { shown.push_back(u.accountId); });
    // The pending player comes first, so the pass for 400 also proves that a reused cell hides the
    // disabled button and brings the invite button back.
    for (std::int64_t account : {300, 400}) {
        SCOPED_TRACE(account);
        GuildUser user;
        user.accountId = account;
        cell->setDispData(user);
        const bool pending = account == 300;
        EXPECT_EQ(cell->getChildByName("_disabledButton")->isVisible(), pending);
        EXPECT_EQ(cell->getChildByName("_inviteButton")->isVisible(), !pending);
    }
    cell->onClickedInviteButton(nullptr, 32);
    // The info button's handler belongs to the nested base cell, yet the callback was set on the
    // outer cell, so the click has to be passed on between them.
    auto* block = dynamic_cast<GuildInvitationBaseCellNode*>(cell->getChildByName("_invitationBaseNode"));
    ASSERT_NE(block, nullptr);
    block->onClickedInfoButton(nullptr, 32);
    // One entry each, and it is 400: the callbacks follow the last player shown, not the first.
    EXPECT_EQ(invited, std::vector<std::int64_t>{400});
    EXPECT_EQ(shown, std::vector<std::int64_t>{400});
    cell->removeFromParent();
}

} // namespace
