/*
 * Fills one row of the item shop and the popup that asks whether to buy it, both from a shop item
 * unit. The unit supplies picture, name, text and price, while the count per unit and the object
 * whose stock is shown come from the unit's first item row. A press on a button does not buy
 * anything here: it hands the row or popup to the owner's callback. Both must be loaded from their
 * layouts before their label setters can show anything.
 */
#include "Classes/pelmora/parts/shop/ShopItemMenuItem.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MShopItemDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"

namespace {

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

// The first item row of the unit in key order; the null row without one.
const MShopItem& itemOf(int shopItemUnitId) {
    // This walks the table on every call and stops at the first match, so for a unit with several
    // item rows the later ones have no effect on the display.
    auto [it, end] = MShopItemDao::selectAll();
    for (; it != end; ++it)
        if (it->second.shopItemUnitId == shopItemUnitId) return it->second;
    // Id 0 stands for the null row, which lets callers read num and objectId without a check of
    // their own.
    return MShopItemDao::selectById(0);
}

engine::Texture2D* pictureOf(const std::string& imageId) {
    if (imageId.empty()) return nullptr;
    return engine::TextureCache::getInstance()->addImage(resourcenames::join("images/ui/", imageId));
}

// An empty image id, or a texture that cannot be had, leaves the picture as the layout set it.
void setPicture(PartsBaseObj& part, const char* member, const std::string& imageId) {
    if (engine::Texture2D* texture = pictureOf(imageId)) part.setImg(member, texture);
}

void setPicture(engine::Sprite* sprite, const std::string& imageId) {
    if (engine::Texture2D* texture = pictureOf(imageId)) PartsBaseObj::setImg(sprite, texture);
}

} // namespace

long long shopCoinsOwned() {
    const TCoin& coin = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
    return coin.total();
}

ShopItemMenuItem* ShopItemMenuItem::create() {
    return engine::createAutoreleased<ShopItemMenuItem>();
}

engine::SEL_CCControlHandler ShopItemMenuItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    // Both spellings are listed because the name is matched as text, and a layout may write the
    // selector with or without the final colon.
    static constexpr handlertable::Button<ShopItemMenuItem> kButtons[] = {
        {"onClickedBtnBuy", &ShopItemMenuItem::onClickedBtnBuy},
        {"onClickedBtnBuy:", &ShopItemMenuItem::onClickedBtnBuy},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void ShopItemMenuItem::setItemLabel(MShopItemUnit unit) {
    // The unit must be stored first: the rest of the method, and updateUserItemCount at its end,
    // read _unit and not the moved-from parameter.
    _unit = std::move(unit);
    const MShopItem& item = itemOf(_unit.shopItemUnitId);
    setPicture(*this, "_img_item", _unit.itemUnitImageId);
    setText("_itemNameLabel", _unit.itemUnitName);
    setText("_itemNumberLabel", PelmoraFormat::format(text("02518"), item.num));
    setText("_itemAmountLabel", PelmoraFormat::format(text("02519"), _unit.coin));
    setText("_itemTrendLabel", _unit.itemUnitText);
    setNodeVisible("_saleIcon", false);
    updateUserItemCount();
}

void ShopItemMenuItem::updateUserItemCount() {
    // The item row is looked up again from the stored unit, so this can be called alone when the
    // player's stock changes, once setItemLabel has run.
    const MShopItem& item = itemOf(_unit.shopItemUnitId);
    const TUserItem& owned =
        TUserItemDao::selectById(PlatformUtils::getAccountId<long long>(), item.objectId);
    setText("_itemOwnValue", std::to_string(owned.num));
}

void ShopItemMenuItem::onClickedBtnBuy(engine::Ref*, unsigned int) {
    if (_onBuy) _onBuy(this);
}

ShopTendingPopup* ShopTendingPopup::create() {
    return engine::createAutoreleased<ShopTendingPopup>();
}

ShopTendingPopup* ShopTendingPopup::createPopup() {
    auto* popup = dynamic_cast<ShopTendingPopup*>(PartsBase::loadUI(kLayout));
    // The cast gives null both when loading fails and when the layout's root is of another class,
    // so one check covers both cases.
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ShopTendingPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

bool ShopTendingPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The base class gets the first try, so a name it accepts never reaches the comparisons below.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    if (!name) return false;
    const std::string n = name;
    if (n == "txt_title1_1")
        _title1 = dynamic_cast<engine::Label*>(node);
    else if (n == "txt_title1_2")
        _title2 = dynamic_cast<engine::Label*>(node);
    else if (n == "txt_title1_3")
        _title3 = dynamic_cast<engine::Label*>(node);
    else if (n == "txt_content2")
        _content2 = dynamic_cast<engine::Label*>(node);
    else if (n == "img_center")
        _centerImage = dynamic_cast<engine::Sprite*>(node);
    else
        return false;
    // The name counts as handled even when the node had the wrong type and the cast stored null.
    // That is why setPopupLabel tests each member before using it.
    return true;
}

engine::SEL_CCControlHandler ShopTendingPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<ShopTendingPopup> kButtons[] = {
        {"onClickedOkButton", &ShopTendingPopup::onClickedOkButton},
        {"onClickedCancelButton", &ShopTendingPopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void ShopTendingPopup::setPopupLabel(const MShopItemUnit& unit) {
    if (_centerImage) setPicture(_centerImage.get(), unit.itemUnitImageId);
    if (_title1) _title1->setString(PelmoraFormat::format(text("10365"), unit.coin));
    if (_title2) _title2->setString(unit.itemUnitName);
    if (_title2 && _title3) {
        // The widths are read after the second title has its new text, because the sum decides the
        // position. With widths 100 and 40 both titles get x = 30; if the second is anchored at
        // its right edge and the third at its left, the pair then spans -70 to 70 and is centred.
        const float w2 = _title2->getContentSize().width;
        const float w3 = _title3->getContentSize().width;
        _title2->setPositionX(-((w2 + w3) * 0.5f - w2));
        _title3->setPositionX((w2 + w3) * 0.5f - w3);
    }
    if (_content2) _content2->setString(PelmoraFormat::format(text("02529"), shopCoinsOwned()));
}

void ShopTendingPopup::show(engine::Node* node) {
    if (!node) return;
    // Climbing to the topmost parent keeps the popup from being moved or clipped with the row or
    // list it was opened from.
    while (node->getParent())
        node = node->getParent();
    node->addChild(this, PelmoraCoreLayer::kPopupZOrder);
}
