// The entry search form on a running director: the criteria handed in shown, the name typed
// taken as it is into both the kept criteria and the result's own copy, and the way back.
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchTopLayer.h"

#include "Classes/pelmora/navigation/GuildEntrySearchLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/Scene/guild/GuildSearchScreenFixture.h"

namespace {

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
    name->setText(" Rose ");
    form->onClickedSearchButton(nullptr, 32);
    ASSERT_TRUE(changedTo(SCENE_GUILD_ENTRY_SEARCH_RESULT));
    EXPECT_EQ(criteria.guildName, " Rose "); // as typed, kept for the way back
    auto* search = dynamic_cast<GuildEntrySearchResultLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->guildName, " Rose ");
    EXPECT_EQ(search->playingPolicy, 0);
    EXPECT_EQ(search->agreementPolicy, 2);
}

TEST_F(GuildEntrySearchTopLayerTest, TheBackKeyLeadsBackToTheEntrance) {
    visited({SCENE_GUILD_ENTRANCE, SCENE_GUILD_ENTRY_SEARCH_TOP});
    GuildEntrySearchTopLayerParameter criteria;
    auto* form = open<GuildEntrySearchTopLayer>(GuildEntrySearchTopLayer::kLayout, &criteria);
    ASSERT_NE(form, nullptr);
    form->keyBackClicked(nullptr);
    EXPECT_TRUE(changedTo(SCENE_GUILD_ENTRANCE));
}

} // namespace
