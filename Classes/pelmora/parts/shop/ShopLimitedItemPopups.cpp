#include "Classes/pelmora/parts/shop/ShopLimitedItemPopups.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"

namespace {
std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}
} // namespace

ShopLimitedItemConfirmPopup* ShopLimitedItemConfirmPopup::create() {
    return engine::createAutoreleased<ShopLimitedItemConfirmPopup>();
}

ShopLimitedItemConfirmPopup* ShopLimitedItemConfirmPopup::createPopup(bool bothCoins) {
    return readFrom<ShopLimitedItemConfirmPopup>(bothCoins ? kLayout : kPaidOnlyLayout);
}

engine::SEL_CCControlHandler ShopLimitedItemConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    static constexpr handlertable::Button<ShopLimitedItemConfirmPopup> kButtons[] = {
        {"onClickedOkButton", &ShopLimitedItemConfirmPopup::onClickedOkButton},
        {"onClickedCancelButton", &ShopLimitedItemConfirmPopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void ShopLimitedItemConfirmPopup::setDispData(const std::string& name, int price, int coins,
                                              const std::string& picture, bool bothCoins, bool isCard) {
    setText("txt_title1_1", name);
    setText("txt_title1_2", PelmoraFormat::format(text(bothCoins ? "02522" : "02523"), price));
    const float w2 = getNodeContentSizeWidth("txt_title1_2");
    const float w3 = getNodeContentSizeWidth("txt_title1_3");
    setNodePositionX("txt_title1_2", w2 - (w2 + w3) / 2);
    setNodePositionX("txt_title1_3", w2 - (w2 + w3) / 2);
    setText("_coin", PelmoraFormat::format(text("02524"), coins));
    setNodeVisible("_imgPrinceFrame", isCard);
    setNodeVisible("_nodePrinceBg", isCard);
    if (!picture.empty())
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(picture))
            setImg("_img_item", texture);
}

static const layoutmembers::Contract* membersOfShopLimitedItemConfirmPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("txt_title1_1", engine::Label), LAYOUT_MEMBER("txt_title1_2", engine::Label),
        LAYOUT_MEMBER("txt_title1_3", engine::Label), LAYOUT_MEMBER("_coin", engine::Label),
        LAYOUT_MEMBER("_img_item", engine::Sprite),   LAYOUT_MEMBER("_imgPrinceFrame", engine::Node),
        LAYOUT_MEMBER("_nodePrinceBg", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/shop/ShopLimitedItemConfirmPopup",
                                                   kMembers, true);
    return &kContract;
}
[[maybe_unused]] const bool kShopLimitedItemConfirmPopupRegistered =
    registerMemberContract<ShopLimitedItemConfirmPopup>(&membersOfShopLimitedItemConfirmPopup);

ShopUnableBuyItemPopup* ShopUnableBuyItemPopup::create() {
    return engine::createAutoreleased<ShopUnableBuyItemPopup>();
}

ShopUnableBuyItemPopup* ShopUnableBuyItemPopup::createFromFile() {
    return readFrom<ShopUnableBuyItemPopup>(kLayout);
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
