// The entry search form on a running director: the criteria handed in shown, the name typed
// taken as it is into both the kept criteria and the result's own copy, and the way back.
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchTopLayer.h"

#include <tuple>
#include <vector>

#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/navigation/GuildEntrySearchLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/guild/basis/GuildAgreementPolicyEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildOptionCellNode.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/Scene/guild/GuildSearchScreenFixture.h"

namespace {

// Adds nothing to the shared fixture. Each test keeps the criteria as a local and hands over its
// address, because the form writes the player's choices into that same object and the test reads
// them there.
class GuildEntrySearchTopLayerTest : public guildsearch::GuildSearchScreenTest {};

TEST_F(GuildEntrySearchTopLayerTest, TheSearchCopiesTheCriteriaAndKeepsThemForTheWayBack) {
    visited({SCENE_GUILD_ENTRANCE, SCENE_GUILD_ENTRY_SEARCH_TOP});
    GuildEntrySearchTopLayerParameter criteria; // as the scene history holds it
    criteria.guildName = "Old";
    criteria.agreementPolicy = 2;
    auto* form = open<GuildEntrySearchTopLayer>(GuildEntrySearchTopLayer::kLayout, &criteria);
    ASSERT_NE(form, nullptr);
    auto* name = dynamic_cast<engine::EditBox*>(guildsearch::find(form, "_guildNameField"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getText(), "Old");
    // The blanks on both sides show that the name is not trimmed on its way to either copy.
    name->setText(" Rose ");
    form->onClickedSearchButton(nullptr, 32);
    ASSERT_TRUE(changedTo(SCENE_GUILD_ENTRY_SEARCH_RESULT));
    EXPECT_EQ(criteria.guildName, " Rose "); // as typed, kept for the way back
    // The parameter that went with the latest scene change. It is an object of its own type,
    // separate from the form's criteria, so both have to be checked.
    auto* search = dynamic_cast<GuildEntrySearchResultLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->guildName, " Rose ");
    // The form was given no playing policy, so the default 0 is handed on, while the agreement
    // policy 2 comes from the criteria without the player touching it.
    EXPECT_EQ(search->playingPolicy, 0);
    EXPECT_EQ(search->agreementPolicy, 2);
}

TEST_F(GuildEntrySearchTopLayerTest, TheBackKeyLeadsBackToTheEntrance) {
    visited({SCENE_GUILD_ENTRANCE, SCENE_GUILD_ENTRY_SEARCH_TOP});
    GuildEntrySearchTopLayerParameter criteria;
    auto* form = open<GuildEntrySearchTopLayer>(GuildEntrySearchTopLayer::kLayout, &criteria);
    ASSERT_NE(form, nullptr);
    // No popup is open here, so the back key leaves the form at once.
    form->keyBackClicked(nullptr);
    EXPECT_TRUE(changedTo(SCENE_GUILD_ENTRANCE));
}

// The agreement popup offers the wild card too; a choice is kept in the criteria and named,
// and the back key closes an open popup before it leaves.
TEST_F(GuildEntrySearchTopLayerTest, APolicyChosenInItsPopupIsKeptAndTheBackKeyClosesThePopupFirst) {
    // Three options, of which only 9 is marked as the wild card. They have to be stored before the
    // popup opens, as that is where it takes its choices from.
    for (auto [id, name, wild] : {std::tuple{1, "At once", 0}, {2, "By request", 0}, {9, "Either", 1}}) {
        MGuildOption row;
        row.guildOptionGroupId = GUILD_OPTION_GROUP_AGREEMENT_POLICY;
        row.guildOptionId = id;
        row.guildOptionName = name;
        // The sort order follows the id, which gives the order 1, 2, 9 expected below.
        row.sortOrder = id;
        row.wildCard = wild;
        MGuildOptionDao::updateEntity(row);
    }
    visited({SCENE_GUILD_ENTRANCE, SCENE_GUILD_ENTRY_SEARCH_TOP});
    GuildEntrySearchTopLayerParameter criteria;
    auto* form = open<GuildEntrySearchTopLayer>(GuildEntrySearchTopLayer::kLayout, &criteria);
    ASSERT_NE(form, nullptr);
    form->onClickedAgreementPolicyEditButton(nullptr, 32);
    frames(20);
    auto* popup = dynamic_cast<GuildAgreementPolicyEditPopup*>(
        form->getChildByName(GuildEntrySearchTopLayer::kAgreementPolicyPopupName));
    ASSERT_NE(popup, nullptr);
    std::vector<int> offered;
    GuildOptionCellNode* either = nullptr;
    // One walk over the cells both records the order offered and picks out the wild card's cell
    // for the tap.
    for (GuildOptionCellNode* cell : guildsearch::all<GuildOptionCellNode>(popup)) {
        offered.push_back(cell->getDispData().optionId);
        if (cell->getDispData().optionId == 9) either = cell;
    }
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 9}));
    ASSERT_NE(either, nullptr);
    std::vector<engine::ControlButton*> buttons = guildsearch::all<engine::ControlButton>(either);
    ASSERT_FALSE(buttons.empty());
    // The event is sent to the button itself instead of calling a handler, so the link from the
    // button through the cell to the form is tested too.
    buttons.front()->sendActionsForControlEvents(32u);
    frames(20);
    // The choice is written straight into the object the test handed in, and the label takes its
    // text from the stored option's name.
    EXPECT_EQ(criteria.agreementPolicy, 9);
    EXPECT_EQ(dynamic_cast<engine::Label*>(guildsearch::find(form, "_agreementPolicyLabel"))->getString(),
              "Either");
    // Choosing an option closes the popup; no further tap is needed.
    EXPECT_EQ(form->getChildByName(GuildEntrySearchTopLayer::kAgreementPolicyPopupName), nullptr);

    form->onClickedAgreementPolicyEditButton(nullptr, 32);
    frames(20);
    // With the popup open the back key closes just that: the earlier choice of 9 stays, and no
    // scene change is recorded in the whole test.
    form->keyBackClicked(nullptr);
    frames(20);
    EXPECT_EQ(form->getChildByName(GuildEntrySearchTopLayer::kAgreementPolicyPopupName), nullptr);
    EXPECT_EQ(criteria.agreementPolicy, 9);
    EXPECT_TRUE(manager->types.empty());
}

} // namespace
