/*
 * Builds the two purchase popups from layout files and fills the confirmation with its texts and
 * picture. Both come from one template reader, which checks the type the layout produced and arms
 * removal on close. While the confirmation's layout is read, its named nodes are checked against a
 * contract and stored in fields that may stay null. For that reason the display code tests each
 * field before using it. Button names in a layout resolve through small tables to the click
 * methods, which run the owner's callbacks.
 */
#include "Classes/pelmora/parts/shop/ShopLimitedItemPopups.h"

#include <string_view>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {

constexpr const char* kPaidOnlyLayout = "ccbi/parts/shop/ShopLimitedItemBuyOnlyPopup";

} // namespace

namespace {

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

// The popup read from its layout, closed by leaving its parent; null (logged) when unreadable.
template <class Popup> Popup* readPopup(const char* layout) {
    auto* popup = dynamic_cast<Popup*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ShopLimitedItemPopups: no popup from %s", layout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

// The names and node kinds this popup accepts from its layout. Each entry needs a matching branch
// in onAssignCCBMemberVariable; without one the name is accepted there but its node is stored
// nowhere.
constexpr layoutmembers::Member kConfirmMembers[] = {
    LAYOUT_MEMBER("txt_title1_1", engine::Label), LAYOUT_MEMBER("txt_title1_2", engine::Label),
    LAYOUT_MEMBER("txt_title1_3", engine::Label), LAYOUT_MEMBER("_coin", engine::Label),
    LAYOUT_MEMBER("_img_item", engine::Sprite),   LAYOUT_MEMBER("_imgPrinceFrame", engine::Node),
    LAYOUT_MEMBER("_nodePrinceBg", engine::Node),
};
const layoutmembers::Contract kConfirmContract("Classes/pelmora/parts/shop/ShopLimitedItemConfirmPopup",
                                               kConfirmMembers, false);

// A node of another kind leaves the field null instead of holding a pointer of the wrong type.
template <class T> void keep(engine::RefPtr<T>& field, engine::Node* node) {
    field = dynamic_cast<T*>(node);
}

void setLabel(const engine::RefPtr<engine::Label>& label, const std::string& value) {
    if (label) label->setString(value);
}

float widthOf(const engine::RefPtr<engine::Label>& node) {
    return node ? node->getContentSize().width : 0.f;
}

} // namespace

ShopLimitedItemConfirmPopup* ShopLimitedItemConfirmPopup::create() {
    return engine::createAutoreleased<ShopLimitedItemConfirmPopup>();
}

// The flag picks the layout but is not stored, so setDispData takes it again. Pass the same value
// to both, or one layout shows the wording meant for the other.
ShopLimitedItemConfirmPopup* ShopLimitedItemConfirmPopup::createPopup(bool bothCoins) {
    return readPopup<ShopLimitedItemConfirmPopup>(bothCoins ? kLayout : kPaidOnlyLayout);
}

ShopLimitedItemConfirmPopup::~ShopLimitedItemConfirmPopup() = default;

// A name in the contract is claimed only when this popup is the target; a null name or another
// owner goes to the base. Once claimed, the answer is true even if the node was refused, so the
// base is not asked about it.
bool ShopLimitedItemConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                            engine::Node* node) {
    const layoutmembers::Member* member = target == this && name ? kConfirmContract.find(name) : nullptr;
    if (!member) return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    // None, or a node of another kind: reported, and the member stays null.
    if (!kConfirmContract.accepts(*member, node)) {
        kConfirmContract.report(*member);
        return true;
    }
    const std::string_view n = name;
    if (n == "txt_title1_1") keep(_title1_1, node);
    if (n == "txt_title1_2") keep(_title1_2, node);
    if (n == "txt_title1_3") keep(_title1_3, node);
    if (n == "_coin") keep(_coin, node);
    if (n == "_img_item") keep(_imgItem, node);
    if (n == "_imgPrinceFrame") keep(_imgPrinceFrame, node);
    if (n == "_nodePrinceBg") keep(_nodePrinceBg, node);
    return true;
}

engine::SEL_CCControlHandler ShopLimitedItemConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    static constexpr handlertable::Button<ShopLimitedItemConfirmPopup> kButtons[] = {
        {"onClickedOkButton", &ShopLimitedItemConfirmPopup::onClickedOkButton},
        {"onClickedCancelButton", &ShopLimitedItemConfirmPopup::onClickedCancelButton},
    };
    // This popup's own names win; a name missing from the table is left to the base.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Fills the popup after its layout has been read, since the fields are null before that. A missing
// field skips its own part and the rest is still shown.
void ShopLimitedItemConfirmPopup::setDispData(const std::string& name, int price, int coins,
                                              const std::string& picture, bool bothCoins, bool isCard) {
    setLabel(_title1_1, name);
    setLabel(_title1_2, PelmoraFormat::format(text(bothCoins ? "02522" : "02523"), price));
    // Widths are read after the price text is set, because they depend on it. Both labels get the
    // same x, (w2 - w3) / 2, the joint of a pair centred on 0. With widths 120 and 40 that is 120
    // - 80 = 40: text reaching 120 to the left of it and 40 to the right spans -80 to 80. A
    // missing label counts as width 0.
    const float w2 = widthOf(_title1_2);
    const float w3 = widthOf(_title1_3);
    if (_title1_2) _title1_2->setPositionX(w2 - (w2 + w3) / 2);
    if (_title1_3) _title1_3->setPositionX(w2 - (w2 + w3) / 2);
    setLabel(_coin, PelmoraFormat::format(text("02524"), coins));
    if (_imgPrinceFrame) _imgPrinceFrame->setVisible(isCard);
    if (_nodePrinceBg) _nodePrinceBg->setVisible(isCard);
    // An empty path or an image that cannot be loaded leaves the sprite as it was.
    if (!picture.empty() && _imgItem)
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(picture)) {
            _imgItem->setTexture(texture);
            const engine::Size size = texture->getContentSize();
            // The rect is set to the whole new texture, so the picture is not cut to the size of
            // the one before it.
            _imgItem->setTextureRect(engine::Rect(0, 0, size.width, size.height));
        }
}

ShopUnableBuyItemPopup* ShopUnableBuyItemPopup::create() {
    return engine::createAutoreleased<ShopUnableBuyItemPopup>();
}

// Unlike create, which only makes the bare object, this reads the layout and can return null.
ShopUnableBuyItemPopup* ShopUnableBuyItemPopup::createFromFile() {
    return readPopup<ShopUnableBuyItemPopup>(kLayout);
}

engine::SEL_CCControlHandler ShopUnableBuyItemPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<ShopUnableBuyItemPopup> kButtons[] = {
        {"onClickedOkButton", &ShopUnableBuyItemPopup::onClickedOkButton},
        {"onClickedCancelButton", &ShopUnableBuyItemPopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}
