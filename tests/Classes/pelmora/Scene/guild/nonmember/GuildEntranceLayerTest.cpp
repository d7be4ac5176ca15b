// The guild entrance on a running director: the invitation badge follows the refreshed
// inbox, a player found to be a member is told so and led to the guild top (by the popup's
// button or the back key), and every way out waits for the caption to slide out.
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntranceLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/navigation/GuildEntrySearchLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Builds a JSON array with ids counted up from 7001, so two invitations get 7001 and 7002 and no
// id repeats. The comma goes before each entry but the first, and a count of 0 gives an empty
// array.
std::string invitations(int count) {
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + std::string(R"({"guildInviteId":")") + std::to_string(7001 + i) +
                R"(","guildInfo":{"guildId":301,"guildName":"Rose","memberCount":3,"memberCountLimit":20}})";
    return list + "]";
}

// The refresh reply for a player without a guild, with the given number of invitations in the
// inbox.
std::string outsider(int count) {
    return R"({"status":0,"result":{"joinedGuild":false,"entryOutbox":[],"inviteInbox":)" +
           invitations(count) + "}}";
}

// The joinedGuild flag is what sets this reply apart: with true the entrance shows its notice,
// with false it shows none.
const char* const kMember =
    R"({"status":0,"result":{"joinedGuild":true,"basisDto":{"guildId":301,"guildName":"Rose"},"memberList":[]}})";

// The entrance asks the server for a refresh as it opens, so the reply decides what a test finds:
// a badge for an outsider, a notice for a member. Tests then leave by a button or the back key and
// read the wanted scene from the manager's list. A test that opens the layer in a loop removes it
// and nulls the member before the next round.
class GuildEntranceLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void TearDown() override {
        if (layer) layer->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    GuildEntranceLayer* open(const std::string& reply) {
        // The reply has to be in place before the screen opens, since opening it is what sends the
        // refresh.
        server->setReply("guild/organize/refresh", reply);
        layer = openScreen<GuildEntranceLayer>(GuildEntranceLayer::kLayout);
        if (!layer) return nullptr;
        // Waits for the refresh to be finished; read earlier, the badge and the popup would not
        // yet reflect the reply.
        waitIdle();
        frames(10);
        return layer;
    }
    std::string badgeText() {
        auto* badge =
            dynamic_cast<LabeledAttensionBadge*>(testsupport::findNamed(layer, "_invitationButtonBadge"));
        // A badge that is missing and one that is invisible both count as hidden, so this text
        // alone does not prove that the badge exists.
        if (!badge || !badge->isVisible()) return "hidden";
        return testsupport::TestAccess::badgeTextOf(badge, "?");
    }
    void tap(const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getChildByName(name));
        // This assertion ends only the helper, not the test calling it; a missing button is then
        // reported here by its name.
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(32u);
    }
    // The caption slides out, then the change runs.
    bool leftFor(int type) {
        pumpUntil([&] { return !manager->types.empty(); }, 3s);
        // Compares the whole list, so a second scene change fails as well as a wrong one. When the
        // wait runs out the list is empty and the result is false.
        return manager->types == std::vector<int>{type};
    }
    PelmoraPopupBase* openPopup() {
        // A popup that is still opening is not enough: the wait goes on until its state is kOpen,
        // so that it can take a press. After three seconds the current popup is returned as it is,
        // possibly null.
        pumpUntil(
            [&] {
                PelmoraPopupBase* p = layer->getCurrentPopup();
                return p && p->getState() == PelmoraPopupBase::kOpen;
            },
            3s);
        return layer->getCurrentPopup();
    }

    GuildEntranceLayer* layer = nullptr;
};

TEST_F(GuildEntranceLayerTest, TheBadgeCountsTheRefreshedInvitations) {
    struct Case {
        int count;
        const char* badge;
    };
    // The counts sit on the edges: 0 hides the badge, 99 is the highest number written out, and
    // 100 turns into 99+.
    for (const Case& c : {Case{0, "hidden"}, Case{1, "1"}, Case{99, "99"}, Case{100, "99+"}}) {
        SCOPED_TRACE(c.count);
        ASSERT_NE(open(outsider(c.count)), nullptr);
        EXPECT_EQ(server->apiPaths().back(), "guild/organize/refresh");
        // The inbox holds the full count even where the badge is capped. It also must not add up
        // over the rounds: after 99 invitations the next refresh leaves 100, not 199.
        EXPECT_EQ(GuildInvitationInboxDao::getInstance()->findAll().size(),
                  static_cast<std::size_t>(c.count));
        EXPECT_EQ(badgeText(), c.badge);
        EXPECT_EQ(layer->getCurrentPopup(), nullptr);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(GuildEntranceLayerTest, AMemberIsToldAndLedToTheGuildTop) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        // The scene recorded in the first round would otherwise satisfy the wait of the second at
        // once.
        manager->types.clear();
        ASSERT_NE(open(kMember), nullptr);
        EXPECT_TRUE(GuildBelongingDao::getInstance()->isJoinedGuild());
        PelmoraPopupBase* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getName(), "guild-organize-inclusive");
        EXPECT_EQ(popup->getTexts().front(), "You have joined the guild.");
        if (byBackKey)
            layer->keyBackClicked(nullptr);
        else
            popup->pressButton(0);
        EXPECT_TRUE(leftFor(SCENE_GUILD_TOP));
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
        // Drops the membership learned in this round, so that the second one has to learn it from
        // its own reply.
        GuildBelongingDao::destroyInstance();
    }
}

TEST_F(GuildEntranceLayerTest, ButtonsLeaveOnceTheCaptionIsGone) {
    struct Case {
        const char* button; // null: the back key
        int type;
    };
    const Case cases[] = {{"btn_search", SCENE_GUILD_ENTRY_SEARCH_TOP},
                          {"btn_create", SCENE_GUILD_CREATION},
                          {"btn_awaiting", SCENE_GUILD_AWAITING},
                          {"btn_invitation", SCENE_GUILD_INVITATION_INBOX},
                          {"btn_help", SCENE_HELP_LIST},
                          {nullptr, SCENE_TOP_PAGE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "back key");
        manager->types.clear();
        manager->parameters.clear();
        // Sets a help code and a return scene other than those expected below, so the later
        // comparison shows that the help button wrote both.
        ConfigHelp::getInstance()->setHelpConfig("1", SCENE_TOP_PAGE);
        ASSERT_NE(open(outsider(1)), nullptr);
        if (c.button)
            tap(c.button);
        else
            layer->keyBackClicked(nullptr);
        // Read right after the press with no frame run in between; the change is expected only
        // from leftFor, which lets the frames go by.
        EXPECT_TRUE(manager->types.empty()); // not before the caption has gone
        EXPECT_TRUE(leftFor(c.type));
        if (c.type == SCENE_GUILD_ENTRY_SEARCH_TOP) {
            // The search gets its own parameter object, and coming from the entrance it must carry
            // no criteria: an empty name and 0 for both policies.
            auto* criteria =
                dynamic_cast<GuildEntrySearchTopLayerParameter*>(manager->parameters.back().get());
            ASSERT_NE(criteria, nullptr);
            EXPECT_EQ(criteria->guildName, "");
            EXPECT_EQ(criteria->playingPolicy, 0);
            EXPECT_EQ(criteria->agreementPolicy, 0);
        }
        if (c.type == SCENE_HELP_LIST) { // the guild's page, and back here afterwards
            EXPECT_EQ(ConfigHelp::getInstance()->startHelpCode, "1-12");
            EXPECT_EQ(ConfigHelp::getInstance()->returnSceneType, SCENE_GUILD_ENTRANCE);
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(GuildEntranceLayerTest, WithoutABannerTheBannerButtonStaysHidden) {
    ASSERT_NE(open(outsider(0)), nullptr);
    auto* banner = dynamic_cast<engine::ControlButton*>(layer->getChildByName("_bannerButton"));
    // The button must exist in the layout and be invisible; without this check a missing button
    // could not be told from a hidden one.
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());
}

} // namespace
