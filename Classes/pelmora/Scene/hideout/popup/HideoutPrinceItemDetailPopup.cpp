/*
 * Draws an owner and his item from their ids and sets whether the decision can be pressed. Nothing
 * passed to setData() is kept; acting on the choice is left to the base's _decisionCallback, which
 * runs only after a decision.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceItemDetailPopup.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/CardTypes.h"

HideoutPrinceItemDetailPopup* HideoutPrinceItemDetailPopup::create() {
    return engine::createAutoreleased<HideoutPrinceItemDetailPopup>();
}

HideoutPrinceItemDetailPopup* HideoutPrinceItemDetailPopup::createFromCcb() {
    // Null when the layout's root is of another class.
    return dynamic_cast<HideoutPrinceItemDetailPopup*>(PartsBase::loadUI(kLayout));
}

void HideoutPrinceItemDetailPopup::setData(std::int64_t cardId, const std::string& ownerName,
                                           std::int64_t itemId, int count, bool selectable) {
    setImg("_iconSprite", PelmoraResourceUtil::getCardImagePath(cardId, 1));
    setImg("_itemSprite", PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(19), itemId));
    setText("_ownerLabel", ownerName);
    setText("_itemLabel", PelmoraResourceUtil::getObjectName(GameObjectType::Item, itemId, false));
    setText("_countLabel", PelmoraResourceUtil::createItemCountAndUnitString(static_cast<GameObjectType>(19),
                                                                             count, itemId, false));
    // One colour serves both the button and its label, so they dim together: white keeps their own
    // colours, and 128 of 255 shows them at about half brightness.
    const engine::Color3B colour =
        selectable ? engine::Color3B(255, 255, 255) : engine::Color3B(128, 128, 128);
    // With the button disabled, the popup can still be cancelled, which runs no callback.
    setBtnEnableWithColor("_decisionButton", selectable, colour);
    setTextColor("_decisionButtonLabel", colour);
}
