/*
 * Fills one cell of the coin shop's lists from a payment item and reports taps on its buy and
 * intro buttons. dispItemInfo looks up the item's pack and sale by id, while dispVipCardItemInfo
 * takes what it shows from the item itself. Taps arrive through the selector names of the layout
 * and leave through the stored callbacks, with the cell as the argument. The greyed state is only
 * kept and drawn here; whoever receives the buy callback reads it from the cell and decides what a
 * tap means.
 */
#include "Classes/pelmora/parts/shop/ShopCoinPackItemCell.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {
// Pack types whose cell shows the purchases left but no sale period; dispItemInfo treats both
// alike.
constexpr int kPackReturning = 999;
constexpr int kPackReturningToo = 1000;
} // namespace

ShopCoinPackItemCell* ShopCoinPackItemCell::create() {
    return engine::createAutoreleased<ShopCoinPackItemCell>();
}

// Each handler is listed with and without a trailing colon, so a layout may spell the selector
// either way. A name outside the table goes on to PartsBase.
engine::SEL_CCControlHandler ShopCoinPackItemCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<ShopCoinPackItemCell> kButtons[] = {
        {"onClickedBtnBuy", &ShopCoinPackItemCell::onClickedBtnBuy},
        {"onClickedBtnBuy:", &ShopCoinPackItemCell::onClickedBtnBuy},
        {"onClickedBtnIntro", &ShopCoinPackItemCell::onClickedBtnIntro},
        {"onClickedBtnIntro:", &ShopCoinPackItemCell::onClickedBtnIntro},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// Makes the banner visible only once a texture was obtained. With an empty name or a failed load
// it stays as it was, which is why both callers hide it first.
void ShopCoinPackItemCell::showBanner(const std::string& image) {
    auto* banner = getObjectAs<engine::Sprite>("_bannerImg");
    if (!banner || image.empty()) return;
    if (engine::Texture2D* texture =
            engine::TextureCache::getInstance()->addImage(resourcenames::join("images/ui/", image))) {
        setImg(banner, texture);
        banner->setVisible(true);
    }
}

// Writes the text only; whether the label is seen is up to the caller.
void ShopCoinPackItemCell::showRemaining(int count) {
    setText("_buyLimitedCountLabel", PelmoraFormat::format(shopcell::lang("02510"), count));
}

// The count label and the banner are hidden up front because the paths below return early and only
// ever turn them on.
void ShopCoinPackItemCell::dispItemInfo(MPaymentItem item, bool showIntro) {
    _item = std::move(item);
    setNodeVisible("node_intro_btn", showIntro);
    setNodeVisible("_buyLimitedCountLabel", false);
    setNodeVisible("_bannerImg", false);
    setText("_itemPriceLabel", _item.dispAmount);
    const MPack& pack = MPackDao::selectById(_item.packId);
    if (MPackDao::isById(_item.packId)) showBanner(pack.packImage);
    // An item without a sale is finished here, with its price, banner and intro button set; the
    // period label is not written.
    if (_item.saleId == 0) return;
    const MSale& sale = MSaleDao::selectById(_item.saleId);
    const int left = PaymentSalesLogic::remainingPurchases(sale);
    // Has to come before the period code: these packs hide the period label and its background,
    // and show a count only while at least one purchase is left.
    if (pack.packType == kPackReturning || pack.packType == kPackReturningToo) {
        setNodeVisible("_buyLimitedLabel", false);
        setNodeVisible("_buyLimitedBkImg", false);
        if (left >= 1) {
            showRemaining(left);
            setNodeVisible("_buyLimitedCountLabel", true);
        }
        return;
    }
    if (!MSaleDao::isById(_item.saleId)) return;
    if (left > 0) {
        showRemaining(left);
        setNodeVisible("_buyLimitedCountLabel", true);
    }
    // The sale's end date is the default text; the beginner term below may replace it.
    const std::int64_t saleEnd = DateUtil::timeValueOf(sale.endDate);
    std::string period =
        PelmoraFormat::format(shopcell::lang("02511"), DateUtil::format("%Y/%m/%d %H:%M", saleEnd));
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const std::int64_t termEnd = PaymentSalesLogic::beginnerTermEnd();
    // The countdown replaces the date only for a beginner item with a term of at least one hour
    // configured, while that term still runs and ends before the sale does. So the earlier of the
    // two ends is shown; if the sale ends first or at the same moment, its date stays.
    if (_item.platformType == kPlatformBeginner &&
        PelmoraAppConfig::getAsInt(APP_CONFIG_BEGINNER_TERM_HOUR, 0) >= 1 && termEnd > now && termEnd > 0 &&
        saleEnd > termEnd) {
        // Seconds to whole hours and minutes: 7500 left gives 2 and 5, and the odd seconds are
        // dropped.
        const std::int64_t left = termEnd - now;
        period = PelmoraFormat::format(shopcell::lang("02512"), static_cast<int>(left / 3600),
                                       static_cast<int>((left % 3600) / 60));
    }
    setText("_buyLimitedLabel", period);
}

void ShopCoinPackItemCell::dispVipCardItemInfo(MPaymentItem* item) {
    if (!item) return;
    _item = *item;
    setNodeVisible("node_intro_btn", false);
    setNodeVisible("_bannerImg", false);
    setText("_itemPriceLabel", _item.dispAmount);
    // Here the picture name comes from the item, not from a pack row.
    showBanner(_item.imageId);
    setText("_buyLimitedLabel", _item.endDate);
    setText("btn_txt_buy", "查看");
    // A limit of 0 is shown as a count of 0, not as unlimited. A negative limit means no limit:
    // the count is hidden and another label says so.
    if (_item.limitBuy == 0) {
        showRemaining(0);
        setNodeVisible("_buyLimitedCountLabel", true);
    } else if (_item.limitBuy > 0) {
        showRemaining(_item.limitBuy);
    } else {
        setNodeVisible("_buyLimitedCountLabel", false);
        setText("_itemLimitLabel", "不限购买次数");
    }
}

// Tints only on a change, so repeated calls with the same value do nothing. The button stays
// enabled: a greyed cell still reports its taps.
void ShopCoinPackItemCell::setGrayedOut(bool grey) {
    if (grey == _grayedOut) return;
    shopcell::tintHolder(getObject("node_btn_buy"), grey);
    _grayedOut = grey;
}

void ShopCoinPackItemCell::setButtonEnable(bool enable) {
    if (auto* button = getObjectAs<engine::ControlButton>("_buyButton")) button->setEnabled(enable);
}

// The callback is tested first because calling an empty std::function throws.
void ShopCoinPackItemCell::onClickedBtnBuy(engine::Ref*, unsigned int) {
    if (_onBuy) _onBuy(this);
}

void ShopCoinPackItemCell::onClickedBtnIntro(engine::Ref*, unsigned int) {
    if (_onIntro) _onIntro(this);
}

// Names the nodes this cell looks up and the type it expects of each. A name or type used above
// and its entry here have to change together. The contract is a function static, so the returned
// pointer stays valid.
static const layoutmembers::Contract* membersOfShopCoinPackItemCell() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_bannerImg", engine::Sprite),
        LAYOUT_MEMBER("_buyLimitedLabel", engine::Label),
        LAYOUT_MEMBER("_buyLimitedBkImg", engine::Sprite),
        LAYOUT_MEMBER("_itemPriceLabel", engine::Label),
        LAYOUT_MEMBER("_buyLimitedCountLabel", engine::Label),
        LAYOUT_MEMBER("node_btn_buy", engine::Node),
        LAYOUT_MEMBER("node_intro_btn", engine::Node),
        LAYOUT_MEMBER("_buyButton", engine::ControlButton),
        LAYOUT_MEMBER("btn_txt_buy", engine::Label),
        LAYOUT_MEMBER("_itemLimitLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/shop/ShopCoinPackItemCell",
                                                   kMembers, true);
    return &kContract;
}
// Exists for its initializer, which registers the contract during static initialization; nothing
// has to read the value.
[[maybe_unused]] const bool kShopCoinPackItemCellRegistered =
    registerMemberContract<ShopCoinPackItemCell>(&membersOfShopCoinPackItemCell);
