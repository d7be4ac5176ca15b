// The awaiting registration on a running director: the stored registration shown, OK sending
// the chosen values once, the saved notice and the table row, and a refused one changing
// nothing.
#include "Classes/pelmora/Scene/guild/nonmember/GuildAwaitingLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/data/TGuildInviteAwaitingDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/Scene/guild/GuildSearchScreenFixture.h"
#include "tests/support/PressSelector.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Each test opens the layer, presses its OK handler and compares three things: the requests the
// server got, the popup shown and the row in the awaiting table. The inherited server answers with
// whatever reply was set before the press, and the inherited manager lists the scene changes asked
// for, so an empty list means the screen stayed.
class GuildAwaitingLayerTest : public guildsearch::GuildSearchScreenTest {
protected:
    // Keeps the layer in the member as well as returning it, so a test can check the result for
    // null once and use the member from then on.
    GuildAwaitingLayer* openAwaiting() {
        layer = open<GuildAwaitingLayer>(GuildAwaitingLayer::kLayout);
        return layer;
    }
    GuildAwaitingLayer* layer = nullptr;
};

TEST_F(GuildAwaitingLayerTest, OkSendsTheStoredValuesOnceAndKeepsWhatTheServerTook) {
    // The row has to be in the table before the layer opens, since the choices expected below, 2
    // and 10001, come from it.
    TGuildInviteAwaiting stored;
    stored.accountId = PlatformUtils::getAccountId<long long>();
    stored.playingPolicy = 2;
    stored.favoriteCardId = 10001;
    // Starts at 1 so that the 0 read back after the reply proves the row was rewritten and not
    // merely left alone.
    stored.awaitingStatus = 1;
    TGuildInviteAwaitingDao::updateEntity(stored);
    server->setReply("guild/invite/awaiting", R"({"status":0,"result":{}})");
    ASSERT_NE(openAwaiting(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::chosenPlayingPolicyOf(*layer), 2);
    EXPECT_EQ(testsupport::TestAccess::chosenFavoriteCardOf(*layer), 10001);
    testsupport::pressSelector(layer, "onClickedOkButton");
    testsupport::pressSelector(layer, "onClickedOkButton"); // the second tap finds the first on its way
    sent(1);
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/invite/awaiting"});
    EXPECT_EQ(field("playingPolicy"), "2");
    EXPECT_EQ(field("favoriteCardId"), "10001");
    PelmoraPopupBase* saved = ownPopup();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getName(), "normal");
    EXPECT_EQ(TGuildInviteAwaitingDao::selectById(stored.accountId).awaitingStatus, 0);
    // With the notice open the back key is spent on the popup; had it reached the screen, a scene
    // change would be listed below.
    layer->keyBackClicked(nullptr); // closes the notice, stays
    frames(20);
    EXPECT_TRUE(manager->types.empty());
    EXPECT_FALSE(layer->isBusy());
}

TEST_F(GuildAwaitingLayerTest, ARefusedRegistrationChangesNothingAndOkWorksAgain) {
    server->setReply("guild/invite/awaiting", R"({"status":10,"result":{"errorCode":2}})");
    ASSERT_NE(openAwaiting(), nullptr);
    // With no row in the table the choice falls back to 0, and OK can still be pressed in that
    // state.
    EXPECT_EQ(testsupport::TestAccess::chosenPlayingPolicyOf(*layer), 0); // no registration yet
    testsupport::pressSelector(layer, "onClickedOkButton");
    sent(1);
    PelmoraPopupBase* refused = ownPopup();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->getButtonLabels(), std::vector<std::string>{"OK"});
    // The table began empty, so a count of 0 shows that the refused values were not written.
    EXPECT_EQ(TGuildInviteAwaitingDao::countAll(), 0);
    refused->pressButton(0);
    frames(20);
    // Goes out only if the refusal has released the layer; a layer still busy would leave the
    // request count at 1.
    testsupport::pressSelector(layer, "onClickedOkButton");
    sent(2);
    EXPECT_EQ(guildPaths().size(), 2u);
}

TEST_F(GuildAwaitingLayerTest, AnErrorStatusFreesTheButtonOnceItsPopupHasGone) {
    // Status 2 takes another road than the status 10 above: the popup is the common one, fetched
    // through getCurrentPopup, and the layer stays busy for as long as it is open.
    server->setReply("guild/invite/awaiting", R"({"status":2,"result":{"errorCode":2,"closeAble":true}})");
    ASSERT_NE(openAwaiting(), nullptr);
    testsupport::pressSelector(layer, "onClickedOkButton");
    sent(1);
    frames(30);
    EXPECT_TRUE(layer->isBusy());
    PelmoraPopupBase* common = layer->getCurrentPopup();
    ASSERT_TRUE(common && common->isOpen());
    const std::vector<std::string> labels = common->getButtonLabels();
    // The button is looked up by its label, so the test does not depend on the order of the
    // buttons; the distance from the start of the list is the index to press.
    const auto closeButton = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(closeButton, labels.end()) << ::testing::PrintToString(labels);
    common->pressButton(static_cast<std::size_t>(closeButton - labels.begin()));
    pumpUntil([&] { return !layer->isBusy(); }, 5s);
    EXPECT_FALSE(layer->isBusy());
    EXPECT_EQ(guildPaths().size(), 1u); // closed without a retry: nothing sent again
}

} // namespace
