/*
 * Decides which paid items the selling screens offer and what each row of their tables shows. The
 * getPlatformType lists pick candidates by platform type and pack id, and the find filters then
 * narrow them by sale window, purchases left, beginner term and returning status. The table layout
 * lives in rowOf alone; fitIdx and listItemTypeByIdx both ask it, so a row's kind and its position
 * agree as long as they get the same three lists. Apart from the returning mark and the sale
 * copies behind findNowSale, no state is kept.
 */
#include "Classes/pelmora/logic/ShopCoinBase.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <utility>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/logic/ShopCoinRowKinds.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

constexpr int kItemMonthCard = 2;
constexpr int kPackBeginner = 1;
// Packs of this type are offered to nobody.
constexpr int kPackNever = 998;
constexpr int kPackReturning = 999;

std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

// The filter is a plain function pointer, so a lambda passed here cannot capture anything.
std::vector<MPaymentItem> candidates(bool (*matches)(const MPaymentItem&)) {
    std::vector<MPaymentItem> result;
    auto [it, end] = MPaymentItemDao::selectAll();
    for (; it != end; ++it)
        if (matches(it->second)) result.push_back(it->second);
    return result;
}

// The sort is not stable: items with equal sortNo may come out in either order.
void sortBySortNo(std::vector<MPaymentItem>& items) {
    std::sort(items.begin(), items.end(),
              [](const MPaymentItem& a, const MPaymentItem& b) { return a.sortNo < b.sortNo; });
}

// The parents that an open sale item stands in for.
std::set<int> replacedParents(const std::vector<MPaymentItem>& candidates,
                              std::vector<MPaymentItem>* saleItems) {
    std::set<int> replaced;
    for (const MPaymentItem& item : candidates) {
        // An item without a sale is an ordinary one and replaces nothing.
        if (item.saleId == 0) continue;
        const MSale& sale = MSaleDao::selectById(item.saleId);
        if (!PaymentSalesLogic::isInsideWindow(sale) || PaymentSalesLogic::remainingPurchases(sale) <= 0)
            continue;
        // A caller that needs only the parent ids passes null.
        if (saleItems) saleItems->push_back(item);
        replaced.insert(item.parentPaymentItemId);
    }
    return replaced;
}

} // namespace

bool shopcoinrow::hasNormalSaleRow(const std::vector<MPaymentItem>& normal) {
    return std::any_of(normal.begin(), normal.end(),
                       [](const MPaymentItem& i) { return MSaleDao::isById(i.saleId); });
}

std::pair<int, std::int64_t> shopcoinrow::rowOf(std::int64_t index, const std::vector<MPaymentItem>& beginner,
                                                const std::vector<MPaymentItem>& pack,
                                                const std::vector<MPaymentItem>& normal, bool saleRow) {
    // Example with 2 packs, 3 beginner items, 4 normal items and a sale row: title 0, packs 1 and
    // 2, spacer 3, beginner sale 4, beginner items 5 to 7, separator 8, normal sale 9, normal
    // items 10 to 13, closing from 14 on.
    const auto nP = static_cast<std::int64_t>(pack.size());
    const auto nB = static_cast<std::int64_t>(beginner.size());
    const auto nN = static_cast<std::int64_t>(normal.size());
    if (index < 0) return {kRowClosing, 0};
    std::int64_t first = 0; // the first row after the packs and the beginner block
    if (nP > 0) {
        if (index == 0) return {kRowTitle, 0};
        if (index <= nP) return {kRowPack, index - 1};
        if (nB > 0) {
            if (index == nP + 1) return {kRowSpacer, 0};
            if (index == nP + 2) return {kRowBeginnerSale, 0};
            if (index <= nP + 2 + nB) return {kRowBeginnerItem, index - nP - 3};
            first = nP + nB + 3;
        } else {
            // Without a beginner block there is no spacer either: after 2 packs the normal part
            // starts at row 3.
            first = nP + 1;
        }
    } else if (nB > 0) {
        // Without packs the title heads the beginner block: 3 items take rows 2 to 4 and the
        // normal part starts at 5.
        if (index == 0) return {kRowTitle, 0};
        if (index == 1) return {kRowBeginnerSale, 0};
        if (index <= nB + 1) return {kRowBeginnerItem, index - 2};
        first = nB + 2;
    }
    // Without normal items the separator is dropped too and the closing row follows at once. If
    // packs and beginner items are also absent, first is 0 and the separator opens the table.
    if (nN == 0 || index < first) return {kRowClosing, 0};
    if (index == first) return {kRowSeparator, 0};
    std::int64_t itemsStart = first + 1;
    if (saleRow) {
        if (index == first + 1) return {kRowNormalSale, 0};
        itemsStart = first + 2;
    }
    if (index < itemsStart + nN) return {kRowNormalItem, index - itemsStart};
    return {kRowClosing, 0};
}

std::vector<MPaymentItem> ShopCoinBase::getPlatformTypeList() const {
    // Pack id 0 marks a single item; packs go through getPlatformTypePackList, so no item is in
    // both lists.
    return candidates(
        [](const MPaymentItem& i) { return i.platformType == kPlatformNormal && i.packId == 0; });
}

std::vector<MPaymentItem> ShopCoinBase::getPlatformTypeBeginnerList() const {
    return candidates(
        [](const MPaymentItem& i) { return i.platformType == kPlatformBeginner && i.packId == 0; });
}

std::vector<MPaymentItem> ShopCoinBase::getPlatformTypePackList() const {
    return candidates([](const MPaymentItem& i) {
        return (i.platformType == kPlatformNormal || i.platformType == kPlatformBeginner) && i.packId > 0;
    });
}

void ShopCoinBase::findBeginnerPaymentItem(const std::vector<MPaymentItem>& list,
                                           std::vector<MPaymentItem>& out) const {
    // Outside the beginner term nothing is appended. Inside it the items keep the order of the
    // list, as this filter does not sort.
    if (!PaymentSalesLogic::isInBeginnerTerm()) return;
    for (const MPaymentItem& item : list) {
        const MSale& sale = MSaleDao::selectById(item.saleId);
        // A chained sale waits until the one before it is bought out.
        if (sale.completedSaleId != 0 &&
            PaymentSalesLogic::remainingPurchases(MSaleDao::selectById(sale.completedSaleId)) > 0)
            continue;
        if (PaymentSalesLogic::remainingPurchases(sale) <= 0) continue;
        out.push_back(item);
    }
}

void ShopCoinBase::findPaymentItem(const std::vector<MPaymentItem>& list,
                                   std::vector<MPaymentItem>& out) const {
    std::vector<MPaymentItem> saleItems;
    const std::set<int> replaced = replacedParents(list, &saleItems);
    out.insert(out.end(), saleItems.begin(), saleItems.end());
    // An ordinary item gives way to its open sale item: if item 12 has parent 5 and its sale is
    // open with purchases left, 12 is listed and 5 is not. Once 12 is bought out, 5 comes back.
    for (const MPaymentItem& item : list)
        if (item.saleId == 0 && !replaced.count(item.paymentItemId) && item.itemType != kItemMonthCard)
            out.push_back(item);
    // The sort covers all of out, including anything the caller had put there before.
    sortBySortNo(out);
}

void ShopCoinBase::findMonthCardPaymentItem(const std::vector<MPaymentItem>& list,
                                            std::vector<MPaymentItem>& out) const {
    // Only the parent ids are wanted here: a month card with an open sale item is left out, and
    // this filter does not add the sale item.
    const std::set<int> replaced = replacedParents(list, nullptr);
    for (const MPaymentItem& item : list)
        if (item.saleId == 0 && !replaced.count(item.paymentItemId) && item.itemType == kItemMonthCard)
            out.push_back(item);
    sortBySortNo(out);
}

void ShopCoinBase::findPackPaymentItem(const std::vector<MPaymentItem>& list,
                                       std::vector<MPaymentItem>& out) const {
    const bool beginner = PaymentSalesLogic::isInBeginnerTerm();
    for (const MPaymentItem& item : list) {
        // Both rows must exist before they are read; a pack that names an unknown pack or sale is
        // skipped.
        if (!MPackDao::isById(item.packId) || !MSaleDao::isById(item.saleId)) continue;
        const MPack& pack = MPackDao::selectById(item.packId);
        const MSale& sale = MSaleDao::selectById(item.saleId);
        if (!PaymentSalesLogic::isInsideWindow(sale)) continue;
        if (pack.packType == kPackBeginner && !beginner) continue;
        // The getter is virtual, so a screen that overrides it decides here.
        if (pack.packType == kPackReturning && getThisIsReturnAccount() == 0) continue;
        if (pack.packType == kPackNever) continue;
        // A chained pack waits until the sale before it is bought out. A predecessor missing from
        // the table does not hold it back.
        if (sale.completedSaleId != 0 && MSaleDao::isById(sale.completedSaleId) &&
            PaymentSalesLogic::remainingPurchases(MSaleDao::selectById(sale.completedSaleId)) > 0)
            continue;
        if (PaymentSalesLogic::remainingPurchases(sale) <= 0) continue;
        out.push_back(item);
    }
    sortBySortNo(out);
}

std::int64_t ShopCoinBase::fitIdx(std::int64_t index, const std::vector<MPaymentItem>& beginner,
                                  const std::vector<MPaymentItem>& pack,
                                  const std::vector<MPaymentItem>& normal) {
    using namespace shopcoinrow;
    const auto [kind, position] = rowOf(index, beginner, pack, normal, hasNormalSaleRow(normal));
    // Rows without a list entry, such as titles and separators, also give 0, which is the first
    // position too. Check the kind with listItemTypeByIdx before using the result.
    return kind == kRowBeginnerItem || kind == kRowNormalItem || kind == kRowPack ? position : 0;
}

int ShopCoinBase::listItemTypeByIdx(std::int64_t index, const std::vector<MPaymentItem>& beginner,
                                    const std::vector<MPaymentItem>& pack,
                                    const std::vector<MPaymentItem>& normal) {
    return shopcoinrow::rowOf(index, beginner, pack, normal, shopcoinrow::hasNormalSaleRow(normal)).first;
}

std::int64_t ShopCoinBase::fitVipCardIdx(std::int64_t index, const std::vector<MPaymentItem*>& items) {
    // An index outside the list gives 0 even when the list is empty; listItemVipCardTypeByIdx
    // reports such a row as closing.
    return index >= 0 && index < static_cast<std::int64_t>(items.size()) ? index : 0;
}

int ShopCoinBase::listItemVipCardTypeByIdx(std::int64_t index, const std::vector<MPaymentItem*>& items) {
    // This table has no title or separators: with 3 items, rows 0 to 2 are items and row 3 closes
    // it.
    return index >= 0 && index < static_cast<std::int64_t>(items.size()) ? shopcoinrow::kRowPack
                                                                         : shopcoinrow::kRowClosing;
}

const MSale* ShopCoinBase::findNowSale() {
    // The returned pointer points into this member, so the list is filled completely before the
    // search; a later push_back could move the elements.
    _saleList.clear();
    auto [it, end] = MSaleDao::selectAll();
    for (; it != end; ++it)
        _saleList.push_back(it->second);
    const std::int64_t t = now();
    // The start moment belongs to the sale, the end moment does not.
    for (const MSale& sale : _saleList)
        if (DateUtil::timeValueOf(sale.startDate) <= t && t < DateUtil::timeValueOf(sale.endDate) &&
            PaymentSalesLogic::remainingPurchases(sale) > 0)
            return &sale;
    return nullptr;
}

std::int64_t ShopCoinBase::getBeginMonthDate() {
    const std::time_t t = static_cast<std::time_t>(now());
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_mday = 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out whether daylight saving holds on the first of the month. Keeping
    // today's flag could shift the result by an hour when the clocks changed in between.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}
