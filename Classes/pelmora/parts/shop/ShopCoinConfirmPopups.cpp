/*
 * Runs the coin shop's confirmations from the press to the callback. A button only records the
 * answer in _decided and starts the close; once the close has completed, onCompletedClose detaches
 * the popup and, after a decision, calls the stored callback. The outside touch and the back key
 * go through the cancel handler, so they share its input check and sound.
 */
#include "Classes/pelmora/parts/shop/ShopCoinConfirmPopups.h"

#include <cstring>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"

namespace {

// The end date of a sale that never ends.
constexpr const char* kNoEndDate = "2100/01/01 00:00";

} // namespace

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace

// Gives null, after logging, both when the layout does not load and when its root is of another
// class, so callers have to check the result.
template <class T> T* ShopCoinConfirmPopupBase::readFrom(const char* layout, const char* name) {
    auto* popup = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!popup) engine::log(engine::LogLevel::Error, "%s: no popup from %s", name, layout);
    return popup;
}

engine::SEL_CCControlHandler ShopCoinConfirmPopupBase::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* name) {
    // Each handler is listed with and without the colon, so either spelling in a layout finds it.
    static constexpr handlertable::Button<ShopCoinConfirmPopupBase> kButtons[] = {
        {"pressedDecision:", &ShopCoinConfirmPopupBase::pressedDecision},
        {"pressedDecision", &ShopCoinConfirmPopupBase::pressedDecision},
        {"pressedCancel:", &ShopCoinConfirmPopupBase::pressedCancel},
        {"pressedCancel", &ShopCoinConfirmPopupBase::pressedCancel},
    };
    return handlertable::find(kButtons, name);
}

void ShopCoinConfirmPopupBase::pressedDecision(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    playSE("11001");
    _decided = true;
    close();
}

void ShopCoinConfirmPopupBase::pressedCancel(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    playSE("11002");
    _decided = false;
    close();
}

void ShopCoinConfirmPopupBase::onTouchedOutOfFrame() {
    // Passes the touch-up event as a button would, since pressedCancel drops events that
    // isAllowInput refuses.
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}

void ShopCoinConfirmPopupBase::onKeyBackClicked(engine::Event*) {
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}

void ShopCoinConfirmPopupBase::onCompletedClose() {
    // The popup may be released with its parent: keep what runs after on the stack.
    Callback decision = std::move(_onDecision);
    // A moved-from function has no defined content; clearing it makes sure that a second
    // completion runs nothing.
    _onDecision = nullptr;
    const bool decided = _decided;
    // The extra reference lasts until the autorelease pool drains, so removeFromParent cannot
    // destroy the popup inside its own method.
    retain();
    autorelease();
    removeFromParent();
    // The callback comes last, when the popup has left the parent, and may itself open another
    // popup there.
    if (decided && decision) decision();
}

// ---- the coin item

ShopCoinConfirmBuyPopup* ShopCoinConfirmBuyPopup::create() {
    return engine::createAutoreleased<ShopCoinConfirmBuyPopup>();
}

ShopCoinConfirmBuyPopup* ShopCoinConfirmBuyPopup::createFromCcb() {
    return readFrom<ShopCoinConfirmBuyPopup>(kLayout, "ShopCoinConfirmBuyPopup");
}

void ShopCoinConfirmBuyPopup::setDisplayData(const MPaymentItem& item) {
    setText("_itemNameLabel", item.itemName);
    setText("_priceLabel", item.dispAmount);
    TextLabelUtil::centering(this, {"_pricePrefixLabel", "_priceLabel"});
    bool showPeriod = false;
    if (MSaleDao::isById(item.saleId)) {
        const MSale sale = MSaleDao::selectById(item.saleId);
        // The pattern has to match the form of kNoEndDate, because the two are compared as text
        // below. Seconds are dropped, so any time within that last minute counts as no end.
        const std::string date = DateUtil::format("%Y/%m/%d %H:%M", DateUtil::timeValueOf(sale.endDate));
        setText("_salesPeriodLabel",
                PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("10439"), date));
        // The period is hidden for an item without a known sale, a sale with an empty end date and
        // one that never ends.
        showPeriod = !sale.endDate.empty() && date != kNoEndDate;
    }
    setNodeVisible("_salesPeriodLabel", showPeriod);
}

// ---- the pack

ShopCoinPackBuyConfirmPopup* ShopCoinPackBuyConfirmPopup::create() {
    return engine::createAutoreleased<ShopCoinPackBuyConfirmPopup>();
}

ShopCoinPackBuyConfirmPopup* ShopCoinPackBuyConfirmPopup::createFromCcb() {
    return readFrom<ShopCoinPackBuyConfirmPopup>(kLayout, "ShopCoinPackBuyConfirmPopup");
}
