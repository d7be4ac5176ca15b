/*
 * Turns three item lists into the rows of one table and starts the purchase of a chosen item.
 * build and setPacks fill the lists, rowCount then works out whether there is a normal sale row,
 * and rowSize and cellAt use that stored answer, so the count has to be taken again after the
 * lists change. A row index becomes a kind and a position in one list, and a buy tap hands back
 * that pair, which itemOf turns into the item. The tags that cellAt puts on the parts are how
 * setBuyButtonsEnabled finds them later.
 */
#include "Classes/pelmora/parts/shop/ShopCoinRows.h"

#include <algorithm>
#include <iterator>

#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/parts/shop/ShopCoinMenuItem.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackItemCell.h"
#include "Classes/pelmora/parts/shop/ShopCoinSaleInfo.h"
#include "Classes/pelmora/parts/shop/ShopGateParts.h"
#include "Classes/pelmora/sdk/PayManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

namespace {
// The first item in list order whose sale row exists decides the banner; items with an unknown
// sale id are skipped. Null means that no listed item has a known sale.
const MSale* firstSale(const ShopCoinRows::Items& items) {
    for (const MPaymentItem& i : items)
        if (MSaleDao::isById(i.saleId)) return &MSaleDao::selectById(i.saleId);
    return nullptr;
}

// An empty list asks for sale id 0, because front() on an empty vector is undefined.
const MSale& beginnerSale(const ShopCoinRows::Items& beginner) {
    return MSaleDao::selectById(beginner.empty() ? 0 : beginner.front().saleId);
}

// The normal sale banner's layout and height, by its picture and the term count.
const char* saleInfoLayout(bool hasImage, bool showsTerm, float* height) {
    // These defaults hold whenever no term is shown, with or without a picture. With a term, a
    // picture gives the banner layout at 60 and no picture gives the third layout at 1.
    float h = 50.f;
    const char* layout = "ccbi/cn/parts/shop/ShopCoinSaleInfo_2.ccbi";
    if (hasImage && showsTerm) {
        layout = "ccbi/cn/parts/shop/ShopCoinSaleInfoWithBanner_2.ccbi";
        h = 60.f;
    } else if (!hasImage && showsTerm) {
        layout = "ccbi/cn/parts/shop/ShopCoinSaleInfo_3.ccbi";
        h = 1.f;
    }
    if (height) *height = h;
    return layout;
}

} // namespace

// Only item rows have a position; titles, spacers and sale rows give 0. A 0 alone therefore does
// not prove that there is an item, so it has to be read together with the kind.
std::int64_t ShopCoinRows::fitIdx(std::int64_t index, const Items& beginner, const Items& pack,
                                  const Items& normal, bool normalSaleRow) {
    using namespace shopcoinrow;
    const auto [kind, position] = rowOf(index, beginner, pack, normal, normalSaleRow);
    return kind == kRowBeginnerItem || kind == kRowNormalItem || kind == kRowPack ? position : 0;
}

int ShopCoinRows::listItemTypeByIdx(std::int64_t index, const Items& beginner, const Items& pack,
                                    const Items& normal, bool normalSaleRow) {
    return shopcoinrow::rowOf(index, beginner, pack, normal, normalSaleRow).first;
}

// Reaching the limit exactly is allowed: with a limit of 5000 and 4500 already spent, a price of
// 500 passes and 501 is over. A limit of 0 means no limit.
bool ShopCoinRows::isPaymentItemLimitOver(int limit, int monthAmount, std::int64_t amount) {
    // Summed in 64 bits: a 32-bit sum of a month near the int's top and a price wraps negative,
    // and an item past the limit would be left ungreyed and could be bought.
    return limit != 0 && static_cast<std::int64_t>(limit) < static_cast<std::int64_t>(monthAmount) + amount;
}

// Tests each price on its own, without the month's total. The remaining items keep their order but
// move up, so a position taken before the filter may name another item after it.
void ShopCoinRows::filterPaymentItemByLimit(Items& items, int limit) {
    if (limit == 0) return;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [limit](const MPaymentItem& i) {
                                   return PaymentSalesLogic::isAboveLimit(limit, i.amount);
                               }),
                items.end());
}

// The pack list is not refilled here, only filtered along with the other two when a limit applies.
// Each find call gets a cleared list.
void ShopCoinRows::build(const ShopCoinBase& base, bool filterByLimit, int limit) {
    beginner.clear();
    base.findBeginnerPaymentItem(base.getPlatformTypeBeginnerList(), beginner);
    normal.clear();
    base.findPaymentItem(base.getPlatformTypeList(), normal);
    if (filterByLimit)
        for (ShopCoinRows::Items* list : {&beginner, &pack, &normal})
            filterPaymentItemByLimit(*list, limit);
    for (const MPaymentItem& item : normal)
        if (MSaleDao::isById(item.saleId))
            saturate::addTo(saleTermCount, MSaleDao::selectById(item.saleId).showTerm);
    // Has to follow the filter: a sale whose items were all dropped must not get a row.
    _normalSale = firstSale(normal) != nullptr;
}

// Replaces the packs without applying a spending limit. Positions and item pointers into the old
// pack list are no longer valid afterwards.
void ShopCoinRows::setPacks(const ShopCoinBase& base) {
    pack.clear();
    base.findPackPaymentItem(base.getPlatformTypePackList(), pack);
    _normalSale = firstSale(normal) != nullptr;
}

// Packs without a master row are skipped, so the result can be shorter than the pack list and its
// indexes do not match it. Names are passed on unchecked, including empty or repeated ones.
std::vector<std::string> ShopCoinRows::packImages() const {
    std::vector<std::string> images;
    for (const MPaymentItem& item : pack)
        if (MPackDao::isById(item.packId)) images.push_back(MPackDao::selectById(item.packId).packImage);
    return images;
}

// The sum has to agree with the rows that shopcoinrow::rowOf hands out, or an index would get the
// wrong kind. With 2 beginner items, 3 packs and 4 normal items with a sale it is 1 + 4 + 1 + 3 +
// 6 = 15.
std::int64_t ShopCoinRows::rowCount() const {
    const auto b = static_cast<std::int64_t>(beginner.size());
    const auto p = static_cast<std::int64_t>(pack.size());
    const auto n = static_cast<std::int64_t>(normal.size());
    // The table asks for the count before the rows: the lists may have changed since build.
    _normalSale = firstSale(normal) != nullptr;
    const bool sale = _normalSale;
    std::int64_t rows = 1; // the closing row
    // This extra row is counted even when there are only beginner items: 2 of them alone make 1 +
    // 1 + 3 = 5 rows.
    if (p > 0 || b > 0) rows += 1 + p;
    if (p > 0 && b > 0) rows += 1;
    if (b > 0) rows += 1 + b;
    if (n > 0) rows += 1 + (sale ? 1 : 0) + n;
    return rows;
}

// Heights have to fit the layouts that cellAt loads, so both make the same tests on the sale
// picture and the term count. Kinds without a case, such as the closing row, are 1 high.
engine::Size ShopCoinRows::rowSize(std::int64_t index) const {
    float height = 1.f;
    switch (listItemTypeByIdx(index, beginner, pack, normal, _normalSale)) {
    case shopcoinrow::kRowTitle:
        height = 30.f;
        break;
    case shopcoinrow::kRowPack:
        height = 160.f;
        break;
    case shopcoinrow::kRowSpacer:
        height = 10.f;
        break;
    case shopcoinrow::kRowBeginnerSale:
        height = beginnerSale(beginner).saleImageId.empty() ? 30.f : 90.f;
        break;
    case shopcoinrow::kRowBeginnerItem:
    case shopcoinrow::kRowNormalItem:
        height = 85.f;
        break;
    case shopcoinrow::kRowNormalSale:
        // The row still exists in the count and only takes no space, so the indexes of the rows
        // after it are the same with either look.
        if (!_look.saleRow) {
            height = 0.f;
            break;
        }
        if (const MSale* sale = firstSale(normal))
            saleInfoLayout(!sale->saleImageId.empty(), saleTermCount != 0, &height);
        else
            saleInfoLayout(false, saleTermCount != 0, &height);
        break;
    default:
        break;
    }
    return engine::Size(kRowWidth, height);
}

// Kinds without an item, negative positions and positions past the end give null, so a tap that
// outlives its list is caught here when the list got shorter. The pointer goes into the vector and
// must not be kept across build, setPacks or the filter.
const MPaymentItem* ShopCoinRows::itemOf(int kind, std::int64_t position) const {
    const ShopCoinRows::Items* list = kind == shopcoinrow::kRowBeginnerItem ? &beginner
                                      : kind == shopcoinrow::kRowNormalItem ? &normal
                                      : kind == shopcoinrow::kRowPack       ? &pack
                                                                            : nullptr;
    if (!list || position < 0 || position >= static_cast<std::int64_t>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(position)];
}

engine::TableViewCell* ShopCoinRows::cellAt(engine::TableView* table, std::int64_t index,
                                            const LimitTest& limitOver, const BuyHandler& onBuy,
                                            const IntroHandler& onIntro) const {
    engine::TableViewCell* cell = table->dequeueCell();
    // A reused cell still holds the part of its earlier row, which would otherwise stay under the
    // new one.
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    const int kind = listItemTypeByIdx(index, beginner, pack, normal, _normalSale);
    const std::int64_t position = fitIdx(index, beginner, pack, normal, _normalSale);
    const MPaymentItem* item = itemOf(kind, position);
    PartsBase* part = nullptr;
    int tag = 0;
    switch (kind) {
    case shopcoinrow::kRowTitle:
        if (auto* title = dynamic_cast<ShopCoinTitleInfo*>(PartsBase::loadUI(ShopCoinTitleInfo::kLayout))) {
            title->setDispData(CCINIParserManager::getInstance()->getCNLang(_look.titleText), _look.inPopup);
            part = title;
            tag = kTagTitle;
        }
        break;
    case shopcoinrow::kRowPack:
        if (auto* cellPart =
                dynamic_cast<ShopCoinPackItemCell*>(PartsBase::loadUI(ShopCoinPackItemCell::kLayout));
            cellPart && item) {
            cellPart->dispItemInfo(*item, _look.packIntro);
            if (limitOver && limitOver(*item)) cellPart->setGrayedOut(true);
            // Captures the position instead of an item pointer, since the lists may be refilled
            // before the tap. The greyed state is read at the time of the tap, not now.
            cellPart->setCallbackOnClickedBtnBuy([onBuy, position](ShopCoinPackItemCell* c) {
                onBuy(shopcoinrow::kRowPack, position, c->isGrayedOut());
            });
            // The intro handler gets the item itself, so the callback owns a copy that does not
            // depend on the list.
            const MPaymentItem copy = *item;
            cellPart->setCallbackOnClickedBtnIntro([onIntro, copy](ShopCoinPackItemCell*) {
                if (onIntro) onIntro(copy);
            });
            part = cellPart;
            tag = kTagPack;
        }
        break;
    case shopcoinrow::kRowBeginnerSale: {
        const MSale& sale = beginnerSale(beginner);
        const char* layout = sale.saleImageId.empty() ? ShopCoinSaleBeginnerInfo::kLayout
                                                      : ShopCoinSaleBeginnerInfo::kLayoutWithBanner;
        if (auto* banner = dynamic_cast<ShopCoinSaleBeginnerInfo*>(PartsBase::loadUI(layout))) {
            banner->setDispData(sale);
            part = banner;
            tag = kTagBeginnerSale;
        }
        break;
    }
    case shopcoinrow::kRowNormalSale: {
        // Leaves the cell empty, in line with the height of 0 from rowSize.
        if (!_look.saleRow) break;
        const MSale* sale = firstSale(normal);
        const char* layout = saleInfoLayout(sale && !sale->saleImageId.empty(), saleTermCount != 0, nullptr);
        if (auto* banner = dynamic_cast<ShopCoinSaleInfo*>(PartsBase::loadUI(layout))) {
            banner->setDispData(sale ? *sale : MSale());
            part = banner;
            tag = kTagSale;
        }
        break;
    }
    case shopcoinrow::kRowBeginnerItem:
    case shopcoinrow::kRowNormalItem:
        if (auto* row = dynamic_cast<ShopCoinMenuItem*>(PartsBase::loadUI(ShopCoinMenuItem::kLayout));
            row && item) {
            row->setItemLabel(*item);
            if (limitOver && limitOver(*item)) row->setGrayedOut(true);
            // Beginner and normal rows share this part; the kind is captured too, as a position
            // alone would not tell which list it belongs to.
            row->setCallbackOnClickedBtnBuy(
                [onBuy, kind, position](ShopCoinMenuItem* c) { onBuy(kind, position, c->isGrayedOut()); });
            part = row;
            tag = kind == shopcoinrow::kRowNormalItem ? kTagNormal : kTagBeginner;
        }
        break;
    default:
        break;
    }
    // If the layout did not load as the expected type, or the item is missing, the cell is
    // returned empty rather than null.
    if (part) {
        part->setTag(tag);
        // Centred in the view's width, and raised by half of the part's own height.
        part->setPosition(engine::Vec2(table->getViewSize().width / 2, part->getContentSize().height / 2));
        cell->addChild(part);
    }
    return cell;
}

// Reaches only the cells that are in the table's container at the time of the call.
void ShopCoinRows::setBuyButtonsEnabled(engine::TableView* table, bool enable, bool allRows,
                                        bool switchTableTouch) {
    if (!table) return;
    if (switchTableTouch) table->setTouchEnabled(enable);
    for (engine::Node* cell : table->getContainer()->getChildren()) {
        // Each lookup asks for one tag; where a cell has no such child, the cast of null stays
        // null and the line does nothing.
        if (auto* row = dynamic_cast<ShopCoinMenuItem*>(cell->getChildByTag(kTagNormal)))
            row->setButtonEnable(enable);
        if (auto* policy = dynamic_cast<ShopUserPolicyInformation*>(cell->getChildByTag(kTagPolicy)))
            policy->setButtonsEnabled(enable);
        // Normal rows and policy buttons are switched on every call; the parts below only when all
        // rows are asked for.
        if (!allRows) continue;
        if (auto* minor = dynamic_cast<ShopCoinYoungUserInfo*>(cell->getChildByTag(kTagMinorInfo)))
            minor->setButtonEnable(enable);
        if (auto* row = dynamic_cast<ShopCoinMenuItem*>(cell->getChildByTag(kTagBeginner)))
            row->setButtonEnable(enable);
        if (auto* packCell = dynamic_cast<ShopCoinPackItemCell*>(cell->getChildByTag(kTagPack)))
            packCell->setButtonEnable(enable);
    }
}

// Collects the order first and touches the manager's sale, payment and item only after the busy
// test, so a refused start leaves a running purchase as it was. The sale, payment and item have to
// be set before the start call at the end.
void ShopCoinRows::startPurchase(const MPaymentItem& item, bool sendItemId, bool anySaleId,
                                 PelmoraPurchaseManager* manager) {
    SendPayment payment;
    payment.paymentItemId = sendItemId ? item.paymentItemId : 0;
    payment.ageGroup = TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).ageCheckStatus;
    // The test comes before the cast because the amount is wider than an int and could be cut to
    // some other price.
    payment.productId = item.productId;
    // A price no payment can carry goes over as 0, which the purchase refuses.
    payment.paymentMoney = PayManager::isPayableAmount(item.amount) ? static_cast<int>(item.amount) : 0;
    if (payment.paymentMoney == 0)
        engine::log(engine::LogLevel::Error, "ShopCoinRows: coin item %d costs %lld, which cannot be paid",
                    item.paymentItemId, static_cast<long long>(item.amount));
    payment.platformType = item.platformType;
    payment.itemName = item.itemName;
    payment.itemType = item.itemType;
    if (!manager) manager = PelmoraPurchaseManager::getInstance();
    // The running purchase still reads its payment and sale; a start now would be refused anyway.
    if (manager->isBusy()) {
        engine::log(engine::LogLevel::Warn, "ShopCoinRows: a purchase runs, %s is not started",
                    item.productId.c_str());
        return;
    }
    // An item without a sale clears the sale of an earlier purchase, so that sale's count stays.
    manager->setSaleId(anySaleId || MSaleDao::isById(item.saleId) ? item.saleId : 0);
    manager->setSendPayment(payment);
    manager->setSendItem({item.num, item.bonusNum});
    manager->sendSalesPurchaseStart(0);
}

// The array is static, so the pointer stays valid after the return; count is its length and the
// only bound the caller gets.
const layoutmembers::Member* ShopCoinRows::screenMembers(std::size_t& count) {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_saleTimeLabel", engine::Label),    LAYOUT_MEMBER("_saleCountLabel", engine::Label),
        LAYOUT_MEMBER("node_saleInfo", engine::Node),      LAYOUT_MEMBER("node_base", engine::Node),
        LAYOUT_MEMBER("node_scroll", engine::Node),        LAYOUT_MEMBER("node_position", engine::Node),
        LAYOUT_MEMBER("_limitAmountLabel", engine::Label), LAYOUT_MEMBER("_topBarSprite", engine::Sprite),
        LAYOUT_MEMBER("_amountNode", engine::Node),        LAYOUT_MEMBER("_minorInfoNode", engine::Node),
        LAYOUT_MEMBER("_minorInfoLabel", engine::Label),
    };
    count = std::size(kMembers);
    return kMembers;
}
