/*
 * Keeps two chosen option ids, a playing policy and a favourite card, and shows their names on
 * labels bound from the layout. An edit button opens a choice popup whose callback stores the new
 * id and calls updateContent, so the ids are the state and the label texts are derived from them.
 * The form's own button is bound under a selector given at construction and ends in onFormButton.
 * The back key closes at most one popup per press and leaves the screen only when it finds none to
 * close.
 */
#include "Classes/pelmora/Scene/guild/GuildPolicyCardFormLayer.h"

#include <string>

#include "Classes/pelmora/logic/GuildOptionLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

// Takes the two labels this form knows and passes other names, other targets and a null name on to
// BackgroundReplacerMixin.
bool GuildPolicyCardFormLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        // Picks the address of the matching member, or null for a name that isn't one of the two,
        // so the type check below is written once for both labels.
        engine::RefPtr<engine::Label>* field = n == "_playingPolicyLabel"  ? &_playingPolicyLabel
                                               : n == "_favoriteCardLabel" ? &_favoriteCardLabel
                                                                           : nullptr;
        // A node that is null or not a Label is reported and leaves the field as it was. The name
        // still counts as handled, so true is returned and the mixin isn't asked about it.
        if (field) {
            if (auto* label = dynamic_cast<engine::Label*>(node))
                *field = label;
            else
                layoutmembers::reportAssertion(_source, __LINE__);
            return true;
        }
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

// The table is built on each call because its last entry uses _buttonSelector, which differs from
// one instance to another. Targets other than this layer get nullptr.
engine::SEL_CCControlHandler GuildPolicyCardFormLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    using L = GuildPolicyCardFormLayer;
    // The form button's name is the one this form was made with.
    const handlertable::Button<L> buttons[] = {
        {"onClickedPlayingPolicyEditButton", &L::onClickedPlayingPolicyEditButton},
        {"onClickedFavoriteCardEditButton", &L::onClickedFavoriteCardEditButton},
        {_buttonSelector, &L::onClickedFormButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(buttons, name);
}

// Call this after changing either chosen id, since nothing else here refreshes the texts. A label
// the layout hasn't bound is skipped, so the ids may be set before the labels exist.
void GuildPolicyCardFormLayer::updateContent() {
    if (_playingPolicyLabel)
        _playingPolicyLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_PLAYING_POLICY, _chosenPlayingPolicy).name);
    // A favourite card that is no option names the card.
    if (_favoriteCardLabel)
        _favoriteCardLabel->setString(
            GuildOptionLogic::findGuildOption(GUILD_OPTION_GROUP_FAVORITE_CARD, _chosenFavoriteCard).name);
}

void GuildPolicyCardFormLayer::onClickedPlayingPolicyEditButton(engine::Ref*, unsigned int event) {
    if (event != 32 || hasPendingAction()) return;
    // The id is stored before updateContent runs, because the label text is looked up from the
    // member and not from the callback's argument.
    openPlayingPolicyPopup([this](int id) {
        _chosenPlayingPolicy = id;
        updateContent();
    });
}

void GuildPolicyCardFormLayer::onClickedFavoriteCardEditButton(engine::Ref*, unsigned int event) {
    if (event != 32 || hasPendingAction()) return;
    openFavoriteCardPopup([this](int id) {
        _chosenFavoriteCard = id;
        updateContent();
    });
}

void GuildPolicyCardFormLayer::onClickedFormButton(engine::Ref*, unsigned int event) {
    // Stricter than the two edit buttons: the form's button is also ignored while isBusy() holds.
    // Events other than 32 do nothing.
    if (event != 32 || hasPendingAction() || isBusy()) return;
    onFormButton();
}

// Tries the current popup first, then the playing policy popup, then the favourite card popup, and
// goes back only when none of them took the key.
void GuildPolicyCardFormLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        // The name is copied before hidePopup, so popupClosedByBackKey gets a string that doesn't
        // depend on the popup still being there.
        const std::string name = currentPopup->getName();
        hidePopup(true);
        popupClosedByBackKey(name);
        return;
    }
    // The || stops at the first popup that closes, so with both open one press closes only the
    // playing policy popup.
    if (closeChildPopup(kPlayingPolicyPopupName) || closeChildPopup(kFavoriteCardPopupName)) return;
    pressedBack(nullptr);
}
