/*
 * Shows an object's picture and its name with the count, both looked up by type and id.
 * setDataWithTitle goes through setData after writing the title, so a change to the item line
 * reaches both ways of filling; plain setData leaves the title label untouched.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftBonusPopup.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

HideoutGiftBonusPopup* HideoutGiftBonusPopup::create() {
    return engine::createAutoreleased<HideoutGiftBonusPopup>();
}

HideoutGiftBonusPopup* HideoutGiftBonusPopup::createFromCcb() {
    return dynamic_cast<HideoutGiftBonusPopup*>(PartsBase::loadUI(kLayout));
}

void HideoutGiftBonusPopup::setData(GameObjectType type, std::int64_t objectId, int count) {
    setImg("_itemSprite", PelmoraResourceUtil::getObjectImagePath(type, objectId));
    setText("_nameAndCountLabel",
            PelmoraResourceUtil::createItemNameAndCountString(type, count, objectId, "\u3000", false));
}

void HideoutGiftBonusPopup::setDataWithTitle(const std::string& title, GameObjectType type,
                                             std::int64_t objectId, int count) {
    setText("_titleLabel", title);
    setData(type, objectId, count);
}
