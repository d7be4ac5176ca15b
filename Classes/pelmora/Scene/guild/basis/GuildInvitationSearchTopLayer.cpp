/*
 * Clears the form on entry and, on its button, hands the two chosen values to the search result
 * screen. No request is sent from here: the values travel in a scene parameter and the result
 * screen does the searching.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchTopLayer.h"

#include "Classes/pelmora/navigation/GuildInvitationSearchResultLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

GuildInvitationSearchTopLayer::GuildInvitationSearchTopLayer()
    : GuildPolicyCardFormLayer(SCENE_GUILD_INVITATION_SEARCH_TOP, "onClickedSearchButton",
                               "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchTopLayer") {}

GuildInvitationSearchTopLayer* GuildInvitationSearchTopLayer::create() {
    return engine::createAutoreleased<GuildInvitationSearchTopLayer>();
}

void GuildInvitationSearchTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen();
    // Reset before updateContent, so that the form is drawn with the cleared choices and not those
    // of an earlier visit.
    _chosenPlayingPolicy = 0;
    _chosenFavoriteCard = 0;
    updateContent();
}

void GuildInvitationSearchTopLayer::onFormButton() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    doSearch();
}

void GuildInvitationSearchTopLayer::doSearch() {
    // Not freed here: leaveTo takes the pointer along to the next scene.
    auto* search = new GuildInvitationSearchResultLayerParameter();
    search->playingPolicy = _chosenPlayingPolicy;
    search->favoriteCardId = _chosenFavoriteCard;
    leaveTo(SCENE_GUILD_INVITATION_SEARCH_RESULT, search);
}
