// The guild member list on a running director: the manage button by role, the player's own
// info button leading nowhere, another member's to his favourite princes.
#include "Classes/pelmora/Scene/guild/basis/GuildMemberLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

namespace {

using namespace std::chrono_literals;

// Feeds a complete guild reply straight into ConfigGuildInclusive, with no request for it, then
// opens the member list on that state and presses its buttons. guild() varies the role of account
// 100001, the player; account 200 stays at role 1. open() stores the screen in layer, which the
// tests act on and TearDown removes. Scene changes are read from the manager, or from
// hasPendingChange while the caption is still closing.
std::string guild(int myRole) {
    return R"({"status":0,"result":{"joinedGuild":true,"basisDto":{"guildId":301,"memberCount":2,"memberCountLimit":20},
        "memberList":[{"accountId":"100001","guildRole":)" +
           std::to_string(myRole) + R"(,"joinedDate":"2026-05-06 12:00:00"},
        {"accountId":"200","guildRole":1,"joinedDate":"2026-05-06 12:00:00"}]}})";
}

class GuildMemberLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // The screen goes first and two frames run, so that it is gone before the base takes down what
    // it ran on.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    GuildMemberLayer* open(int myRole) {
        // The guild state has to be in place before the screen is opened, as the button and the
        // rows are read from it; the 20 frames afterwards let the screen settle.
        ConfigGuildInclusive state;
        state.setup(CCJSONConverter::getInstance()->dictionaryFrom(guild(myRole).c_str()));
        layer = openScreen<GuildMemberLayer>(GuildMemberLayer::kLayout);
        frames(20);
        return layer;
    }
    // Not owning: whoever removes the screen must set this to null, or TearDown would call into a
    // layer already released.
    GuildMemberLayer* layer = nullptr;
};

TEST_F(GuildMemberLayerTest, TheManageButtonByRole) {
    for (int role : {0, 1, 2}) {
        SCOPED_TRACE(role);
        ASSERT_NE(open(role), nullptr);
        // Role 0 hides the button, 1 and 2 show it. The row count stays 2, the player's own row
        // included.
        EXPECT_EQ(layer->getChildByName("_manageButtonNode")->isVisible(), role != 0);
        EXPECT_EQ(layer->getMemberList()->getRows().size(), 2u);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The manage button: the confirm cue, then, once the caption has gone, member management with
// no parameter.
TEST_F(GuildMemberLayerTest, TheManageButtonLeadsToMemberManagement) {
    ASSERT_NE(open(1), nullptr);
    SoundCues sound;
    layer->onClickedManageButton(nullptr, 32);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11001"});
    EXPECT_TRUE(manager->types.empty()) << "not before the caption has closed";
    // Gives up after 3 seconds without failing by itself; the comparison of types below then
    // reports the missing change.
    pumpUntil([&] { return !manager->types.empty(); }, 3s);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_MEMBER_MANAGE});
    EXPECT_EQ(manager->parameters.back(), nullptr);
}

TEST_F(GuildMemberLayerTest, InfoButtonsLeadToAnotherMembersPrincesOnly) {
    ASSERT_NE(open(0), nullptr);
    GuildMemberDto me;
    me.accountId = 100001;
    // The player's own entry comes first, while nothing is pending yet, so a change wrongly
    // started by it shows at once and cannot be taken for the other member's.
    layer->movePrinceDetailScene(me);
    EXPECT_FALSE(layer->hasPendingChange());
    GuildMemberDto other;
    other.accountId = 200;
    layer->movePrinceDetailScene(other);
    pumpUntil([&] { return !manager->types.empty(); }, 3s);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_OTHER_FAVORITE_PRINCE});
    auto* parameter = dynamic_cast<OtherFavoritePrinceLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->accountId, 200);
    EXPECT_FALSE(parameter->isFriend);
    EXPECT_TRUE(parameter->isGuildMember);
}

TEST_F(GuildMemberLayerTest, TheBackKeyClosesAnOpenPopupFirstAndThenLeaves) {
    ASSERT_NE(open(0), nullptr);
    layer->viewSingleButtonPopup("message", "ok", nullptr, "guild-member-test");
    frames(30);
    engine::RefPtr<PelmoraPopupBase> popup(layer->getCurrentPopup()); // it goes once closed
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isOpen());

    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(layer->hasPendingChange()) << "the screen stays";

    layer->keyBackClicked(nullptr);
    // Checks that the change is pending and does not wait for it; TearDown removes the screen in
    // that state.
    EXPECT_TRUE(layer->hasPendingChange()) << "with nothing open the key goes back";
}

} // namespace
