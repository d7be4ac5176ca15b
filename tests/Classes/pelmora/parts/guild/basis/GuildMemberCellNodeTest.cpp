// A guild member row from its layout: which management button each mode shows for each
// role (the player's own row and the master's included), and a button calling back with
// the shown member.
#include "Classes/pelmora/parts/guild/basis/GuildMemberCellNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

// Runs one member cell through a table of modes, accounts and roles, checking after each
// setDispData which management button, info button and role icon are visible. The cell is shared
// by the whole table, so a button left over from the row before makes the next one fail.
// Afterwards the handlers are called directly, first without a callback and then with one.
class GuildMemberCellNodeTest : public screenfixture::ScreenRequestTest {};

TEST_F(GuildMemberCellNodeTest, ButtonsByModeAndRole) {
    struct Case {
        GuildMemberCellNode::ControlType type;
        std::int64_t accountId; // 100001 is the player
        int role;
        // Compared with the name of each management button in turn; "" matches none of them, so
        // all four must then be hidden.
        const char* shown; // the one management button shown, "" for none
        bool info;
    };
    // The info button is missing only on the player's own row. Role 1 can be neither assigned,
    // released nor dismissed, and role 2 turns assign into release. The player's own row offers no
    // dismissal or change of master, but with role 0 it still shows the assign button.
    const Case cases[] = {
        {GuildMemberCellNode::ChangeMaster, 200, 0, "_changeButton", true},
        {GuildMemberCellNode::ChangeMaster, 100001, 1, "", false},
        {GuildMemberCellNode::AssignSubmaster, 200, 0, "_assignButton", true},
        {GuildMemberCellNode::AssignSubmaster, 200, 2, "_releaseButton", true},
        {GuildMemberCellNode::AssignSubmaster, 200, 1, "", true},
        {GuildMemberCellNode::AssignSubmaster, 100001, 0, "_assignButton", false},
        {GuildMemberCellNode::DismissMember, 200, 2, "_dismissButton", true},
        {GuildMemberCellNode::DismissMember, 200, 1, "", true},
        {GuildMemberCellNode::DismissMember, 100001, 2, "", false},
        {GuildMemberCellNode::ViewOnly, 200, 0, "", true},
    };
    GuildMemberCellNode* cell = GuildMemberCellNode::createFromFile();
    ASSERT_NE(cell, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(cell);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.accountId) + "/" +
                     std::to_string(c.role));
        GuildMemberDto member;
        member.accountId = c.accountId;
        member.guildRole = c.role;
        // Set ahead of the data, so the new mode is already in place when setDispData runs.
        cell->setControlType(c.type);
        cell->setDispData(member);
        for (const char* button : {"_changeButton", "_releaseButton", "_assignButton", "_dismissButton"})
            EXPECT_EQ(cell->getChildByName(button)->isVisible(), std::string(button) == c.shown) << button;
        EXPECT_EQ(cell->getChildByName("btn_info")->isVisible(), c.info);
        // Role 1 shows the master icon and role 2 the submaster icon; role 0 shows neither.
        EXPECT_EQ(cell->getChildByName("_masterIcon")->isVisible(), c.role == 1);
        EXPECT_EQ(cell->getChildByName("_submasterIcon")->isVisible(), c.role == 2);
    }
    std::vector<std::int64_t> dismissed;
    cell->onClickedInfoButton(nullptr, 32); // no callback: nothing
    cell->setCallbackOnClickedDismissButton(
        [&](const GuildMemberDto& m) { dismissed.push_back(m.accountId); });
    // The last table row left member 200 in the cell in ViewOnly mode. The dismiss button is
    // hidden there, but the handler still reports the member shown.
    cell->onClickedDismissButton(nullptr, 32);
    EXPECT_EQ(dismissed, std::vector<std::int64_t>{200});
    cell->removeFromParent();
}

} // namespace
