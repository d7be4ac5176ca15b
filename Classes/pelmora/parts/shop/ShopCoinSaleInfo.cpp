/*
 * Fills the banner rows above the coin items: the normal sale with its remaining time and
 * purchases, the beginner sale with its remaining term, and the title. The times are worked out
 * once, when setDispData is called, and do not count down by themselves. Both sale parts leave
 * their picture to showBanner, and btnEvent handles the taps on a banner's buttons.
 */
#include "Classes/pelmora/parts/shop/ShopCoinSaleInfo.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

namespace {
std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}
} // namespace

// Reacts to a release inside or outside the button. The button is disabled first, so a second tap
// cannot run this again while the part hides. Only btn_banner plays the sound and calls onTap; any
// other button just closes the part.
void ShopCoinSaleBanner::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!sender || getIsMovePage() || !button || (event != kTouchUpInside && event != kTouchUpOutside))
        return;
    button->setEnabled(false);
    if (button->getName() == "btn_banner") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        if (onTap) onTap();
    }
    PartsBase::hide(0);
}

// A sale without a picture hides the whole banner node, not just the button image.
void ShopCoinSaleBanner::showBanner(const MSale& sale) {
    if (!sale.saleImageId.empty())
        setImg("btn_banner", resourcenames::join("images/ui/", sale.saleImageId));
    else
        setNodeVisible("node_banner", false);
}

ShopCoinSaleInfo* ShopCoinSaleInfo::create() {
    return engine::createAutoreleased<ShopCoinSaleInfo>();
}

void ShopCoinSaleInfo::setDispData(MSale sale) {
    // Whole hours and minutes: 9000 seconds left gives 2 and 30.
    const std::int64_t left = DateUtil::timeValueOf(sale.endDate) - now();
    setText("_saleTimeLabel", PelmoraFormat::format(shopcell::lang("02515"), static_cast<int>(left / 3600),
                                                    static_cast<int>((left % 3600) / 60)));
    setText("_saleCountLabel", std::to_string(PaymentSalesLogic::remainingPurchases(sale)));
    showBanner(sale);
}

ShopCoinSaleBeginnerInfo* ShopCoinSaleBeginnerInfo::create() {
    return engine::createAutoreleased<ShopCoinSaleBeginnerInfo>();
}

void ShopCoinSaleBeginnerInfo::setDispData(MSale sale) {
    const int hours = PelmoraAppConfig::getAsInt(APP_CONFIG_BEGINNER_TERM_HOUR, 0);
    const std::int64_t termEnd = PaymentSalesLogic::beginnerTermEnd();
    // The text for 0 minutes stays when no term is configured or the term is over.
    std::string text = PelmoraFormat::format(shopcell::lang("02514"), 0);
    if (hours > 0 && now() < termEnd) {
        const std::int64_t secs = termEnd - now();
        // Exactly 3600 seconds still uses the minutes text, with 60; 3601 gives 1 hour and 0
        // minutes. Under a minute shows 0.
        text = secs > 3600 ? PelmoraFormat::format(shopcell::lang("02513"), static_cast<int>(secs / 3600),
                                                   static_cast<int>((secs % 3600) / 60))
                           : PelmoraFormat::format(shopcell::lang("02514"), static_cast<int>(secs / 60));
    }
    setText("_saleTimeLabel", text);
    showBanner(sale);
}

ShopCoinTitleInfo* ShopCoinTitleInfo::create() {
    return engine::createAutoreleased<ShopCoinTitleInfo>();
}

// The flag picks the colour and the timeline together, so the layout needs both a "popup" and a
// "scene" sequence.
void ShopCoinTitleInfo::setDispData(const std::string& title, bool inPopup) {
    setText("title", title);
    setTextColor("title", inPopup ? _color3BSubBeige : _color3BWhite);
    runAnimationsForSequenceNamed(inPopup ? "popup" : "scene", 0);
}
