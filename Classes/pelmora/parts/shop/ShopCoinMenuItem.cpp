/*
 * Fills one coin row from a payment item and hands taps on its buy button to the owner.
 * setItemLabel stores the item and picks one of three looks: no sale, normal sale or beginner
 * sale. A tap runs through the handler table to onClickedBtnBuy, which passes the row itself to
 * the callback, so the owner can read the item and the grey flag from it. The member list at the
 * end states which layout nodes the row expects and of what type.
 */
#include "Classes/pelmora/parts/shop/ShopCoinMenuItem.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {} // namespace

ShopCoinMenuItem* ShopCoinMenuItem::create() {
    return engine::createAutoreleased<ShopCoinMenuItem>();
}

engine::SEL_CCControlHandler ShopCoinMenuItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    // The layout may name the handler with or without a trailing colon, so both spellings lead to
    // the same method. Other names go on to PartsBase.
    static constexpr handlertable::Button<ShopCoinMenuItem> kButtons[] = {
        {"onClickedBtnBuy", &ShopCoinMenuItem::onClickedBtnBuy},
        {"onClickedBtnBuy:", &ShopCoinMenuItem::onClickedBtnBuy},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void ShopCoinMenuItem::setItemLabel(MPaymentItem item) {
    // The row keeps its own item, which getItem returns, so an owner handling a tap needs no
    // separate lookup.
    _item = std::move(item);
    setText("_itemNameLabel", _item.itemName);
    // Shows paid and bonus coins as one number: 100 and 20 give "120". The sum goes through
    // saturate::add instead of a plain +, whose signed overflow would be undefined.
    setText("_itemNumberLabel", std::to_string(saturate::add(_item.num, _item.bonusNum)));
    setText("_itemAmountLabel", _item.dispAmount);
    // Sale id 0 means no sale: the sale marks are hidden and the method ends here, so the number
    // label keeps the colour it had.
    if (_item.saleId == 0) {
        for (const char* member :
             {"_saleIcon", "_beginnerSaleNode", "_beginnerIcon", "_itemTrendLabel", "_nodeRemainCount"})
            setNodeVisible(member, false);
        return;
    }
    // Both sale branches set the same five marks on or off, so none of them depends on how the
    // layout left it.
    if (_item.platformType == kPlatformNormal) {
        setNodeVisible("_saleIcon", true);
        setNodeVisible("_beginnerSaleNode", false);
        setNodeVisible("_beginnerIcon", false);
        setText("_itemTrendLabel", shopcell::withLineBreaks(_item.itemText));
        setNodeVisible("_itemTrendLabel", true);
        setNodeVisible("_nodeRemainCount", false);
    } else if (_item.platformType == kPlatformBeginner) {
        setImg("img_bk", "images/ui/tab_00136.png");
        setNodeVisible("_saleIcon", false);
        setNodeVisible("_beginnerSaleNode", true);
        setNodeVisible("_beginnerIcon", true);
        setNodeVisible("_itemTrendLabel", false);
        setNodeVisible("_nodeRemainCount", true);
        // The term can only end when the configured hours are at least 1. With 0 or no setting the
        // time is not tested and the count comes from the sale; with 24 and a synced time at or
        // past the term's end, the row shows 0 left.
        const bool termOver =
            PelmoraAppConfig::getAsInt(APP_CONFIG_BEGINNER_TERM_HOUR, 0) >= 1 &&
            TimeSyncLogic::getInstance()->getSyncedUnixTime() >= PaymentSalesLogic::beginnerTermEnd();
        const int left =
            termOver ? 0 : PaymentSalesLogic::remainingPurchases(MSaleDao::selectById(_item.saleId));
        setText("_remainCount", PelmoraFormat::format(shopcell::lang("02505"), left));
        setNodeVisible("_remainTime", false);
    }
    setTextColor("_itemNumberLabel", engine::Color3B(0, 187, 125));
}

void ShopCoinMenuItem::setGrayedOut(bool grey) {
    // The holder is tinted only when the state changes, which keeps tint and flag in step. This
    // does not disable the button: a greyed row still calls the owner on a tap.
    if (grey == _grayedOut) return;
    shopcell::tintHolder(getObject("_nodeBuyButton"), grey);
    _grayedOut = grey;
}

void ShopCoinMenuItem::setButtonEnable(bool enable) {
    if (auto* button = getObjectAs<engine::ControlButton>("_buyButton")) button->setEnabled(enable);
}

void ShopCoinMenuItem::onClickedBtnBuy(engine::Ref*, unsigned int) {
    // Without a callback a tap is ignored.
    if (_onBuy) _onBuy(this);
}

static const layoutmembers::Contract* membersOfShopCoinMenuItem() {
    // The table is static because the contract is returned by pointer and has to outlive this
    // call.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_buyButton", engine::ControlButton), LAYOUT_MEMBER("img_bk", engine::Sprite),
        LAYOUT_MEMBER("_itemNameLabel", engine::Label),     LAYOUT_MEMBER("_itemNumberLabel", engine::Label),
        LAYOUT_MEMBER("_itemAmountLabel", engine::Label),   LAYOUT_MEMBER("_itemTrendLabel", engine::Label),
        LAYOUT_MEMBER("_saleIcon", engine::Sprite),         LAYOUT_MEMBER("_beginnerSaleNode", engine::Node),
        LAYOUT_MEMBER("_beginnerIcon", engine::Sprite),     LAYOUT_MEMBER("_nodeRemainCount", engine::Node),
        LAYOUT_MEMBER("_remainCount", engine::Label),       LAYOUT_MEMBER("_remainTime", engine::Label),
        LAYOUT_MEMBER("_nodeBuyButton", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/shop/ShopCoinMenuItem", kMembers,
                                                   true);
    return &kContract;
}
// Nothing reads this constant; it exists so that its initializer registers the member list when
// the program's static objects are set up.
[[maybe_unused]] const bool kShopCoinMenuItemRegistered =
    registerMemberContract<ShopCoinMenuItem>(&membersOfShopCoinMenuItem);
