/*
 * Fills a small layout block with the master data of one card and passes presses of its info
 * button on to a callback. createFromFile reads the layout, which binds the nodes; setupPrinceInfo
 * comes after that, since it writes only to nodes already bound.
 */
#include "Classes/pelmora/parts/prince/PrinceInfo.h"

#include <string_view>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"

PrinceInfo* PrinceInfo::create() {
    return engine::createAutoreleased<PrinceInfo>();
}

PrinceInfo* PrinceInfo::createFromFile() {
    // A layout with a root of another class gives null here, just as one that can't be loaded; it
    // is logged and the caller has to check.
    auto* info = dynamic_cast<PrinceInfo*>(PartsBase::loadUI(kLayout));
    if (!info) engine::log(engine::LogLevel::Error, "PrinceInfo: no block from %s", kLayout);
    return info;
}

// Gives back the references taken when the layout bound these nodes.
PrinceInfo::~PrinceInfo() {
    memberbinding::release(_attrImage);
    memberbinding::release(_nameLabel);
    memberbinding::release(_shortDetailLabel);
    memberbinding::release(_rarityStars);
    memberbinding::release(_newIcon);
}

engine::SEL_CCControlHandler PrinceInfo::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                       const char* name) {
    static constexpr handlertable::Button<PrinceInfo> kButtons[] = {
        {"onClickedInfoButton", &PrinceInfo::onClickedInfoButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool PrinceInfo::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // False tells the loader that the name was not taken here, which also holds for names not in
    // the list below.
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("img_attr", _attrImage)
    PELMORA_BIND_MEMBER("name", _nameLabel)
    PELMORA_BIND_MEMBER("short_detail", _shortDetailLabel)
    PELMORA_BIND_MEMBER("rarity_stars", _rarityStars)
    PELMORA_BIND_MEMBER("new_icon", _newIcon)
    return false;
}

void PrinceInfo::setupPrinceInfo(long cardId) {
    // Kept for getCardId, which returns 0 until this has run. Calling again with another id
    // refills the same block.
    _cardId = cardId;
    const MCard& card = MCardDao::selectById(cardId);
    // Each node is checked on its own, so a layout lacking one still gets the others filled.
    if (_attrImage) {
        const std::string path = PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1);
        // If the image can't be loaded, the sprite keeps the texture it had, which after an
        // earlier call is the previous card's attribute.
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
            _attrImage->setTexture(texture);
    }
    if (_nameLabel) _nameLabel->setString(card.name);
    if (_shortDetailLabel) _shortDetailLabel->setString(card.shortDetail);
    if (_rarityStars) _rarityStars->setRarity(card.rare);
    // Not in the player's card book yet.
    if (_newIcon) _newIcon->setVisible(CardMeetLogic::getMeetStatus(cardId) != 0);
}

void PrinceInfo::onClickedInfoButton(engine::Ref*, unsigned int) {
    // Calling an empty std::function throws, so a block without a callback must skip the call.
    if (_callbackInfoButton) _callbackInfoButton();
}
