// The invitation search form on a running director: a playing policy chosen in its popup (the
// wild card offered) goes to the result with the favourite card, the back key closes an open
// choice popup before it leaves, and every entry starts from nothing chosen.
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchTopLayer.h"

#include <vector>

#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/navigation/GuildInvitationSearchResultLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/guild/basis/GuildFavoriteCardEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildOptionCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildPlayingPolicyEditPopup.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/guild/GuildSearchScreenFixture.h"
#include "tests/support/PressSelector.h"
#include "tests/support/TestAccess.h"

namespace {

class GuildInvitationSearchTopLayerTest : public guildsearch::GuildSearchScreenTest {};

TEST_F(GuildInvitationSearchTopLayerTest, TheChosenPolicyGoesToTheResultAndEachEntryStartsAfresh) {
    for (int id : {1, 2, 9}) {
        MGuildOption row;
        row.guildOptionGroupId = GUILD_OPTION_GROUP_PLAYING_POLICY;
        row.guildOptionId = id;
        row.guildOptionName = id == 9 ? "Any" : "Policy";
        row.sortOrder = id;
        row.wildCard = id == 9 ? 1 : 0;
        MGuildOptionDao::updateEntity(row);
    }
    visited({SCENE_GUILD_MANAGEMENT_MENU, SCENE_GUILD_INVITATION_SEARCH_TOP});
    auto* form = open<GuildInvitationSearchTopLayer>(GuildInvitationSearchTopLayer::kLayout);
    ASSERT_NE(form, nullptr);
    form->onClickedPlayingPolicyEditButton(nullptr, 32);
    frames(20);
    auto* popup = dynamic_cast<GuildPlayingPolicyEditPopup*>(
        form->getChildByName(GuildInvitationSearchTopLayer::kPlayingPolicyPopupName));
    ASSERT_NE(popup, nullptr);
    GuildOptionCellNode* any = nullptr;
    for (GuildOptionCellNode* cell : guildsearch::all<GuildOptionCellNode>(popup))
        if (cell->getDispData().optionId == 9) any = cell;
    ASSERT_NE(any, nullptr); // the wild card is offered
    guildsearch::all<engine::ControlButton>(any).front()->sendActionsForControlEvents(32u);
    frames(20);
    EXPECT_EQ(testsupport::TestAccess::chosenPlayingPolicyOf(*form), 9);

    // The favourite card's popup is open: the back key closes it and stays.
    testsupport::pressSelector(form, "onClickedFavoriteCardEditButton");
    frames(20);
    ASSERT_NE(form->getChildByName(GuildInvitationSearchTopLayer::kFavoriteCardPopupName), nullptr);
    form->keyBackClicked(nullptr);
    frames(20);
    EXPECT_EQ(form->getChildByName(GuildInvitationSearchTopLayer::kFavoriteCardPopupName), nullptr);
    EXPECT_TRUE(manager->types.empty());

    // A popup of the layer on its way out over an open choice popup: the back key goes on to
    // the choice popup.
    testsupport::pressSelector(form, "onClickedFavoriteCardEditButton");
    frames(20);
    form->viewSingleButtonPopup("Notice", "OK", engine::CallFunc::create([] {}), "normal");
    ASSERT_NE(ownPopup(), nullptr);
    form->hidePopup(false);
    ASSERT_EQ(form->getCurrentPopup()->getState(), PelmoraPopupBase::kClosing);
    form->keyBackClicked(nullptr);
    frames(20);
    EXPECT_EQ(form->getChildByName(GuildInvitationSearchTopLayer::kFavoriteCardPopupName), nullptr);
    EXPECT_TRUE(manager->types.empty());

    testsupport::pressSelector(form, "onClickedSearchButton");
    ASSERT_TRUE(changedTo(SCENE_GUILD_INVITATION_SEARCH_RESULT));
    auto* search = dynamic_cast<GuildInvitationSearchResultLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->playingPolicy, 9);
    EXPECT_EQ(search->favoriteCardId, 0);

    form->removeFromParent();
    screen = nullptr;
    frames(2);
    form = open<GuildInvitationSearchTopLayer>(GuildInvitationSearchTopLayer::kLayout);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(testsupport::TestAccess::chosenPlayingPolicyOf(*form), 0);
}

} // namespace
