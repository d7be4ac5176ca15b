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
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

constexpr int kPlatformNormal = 2;
constexpr int kPlatformBeginner = 22;
constexpr int kItemMonthCard = 2;
constexpr int kPackBeginner = 1;
constexpr int kPackNever = 998;
constexpr int kPackReturning = 999;

std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

ShopCoinBase::Items candidates(bool (*matches)(const MPaymentItem&)) {
    ShopCoinBase::Items result;
    auto [it, end] = MPaymentItemDao::selectAll();
    for (; it != end; ++it)
        if (matches(it->second)) result.push_back(it->second);
    return result;
}

void sortBySortNo(ShopCoinBase::Items& items) {
    std::sort(items.begin(), items.end(),
              [](const MPaymentItem& a, const MPaymentItem& b) { return a.sortNo < b.sortNo; });
}

// The parents that an open sale item stands in for.
std::set<int> replacedParents(const ShopCoinBase::Items& candidates, ShopCoinBase::Items* saleItems) {
    std::set<int> replaced;
    for (const MPaymentItem& item : candidates) {
        if (item.saleId == 0) continue;
        const MSale& sale = MSaleDao::selectById(item.saleId);
        if (!PaymentSalesLogic::isInsideWindow(sale) || PaymentSalesLogic::remainingPurchases(sale) <= 0)
            continue;
        if (saleItems) saleItems->push_back(item);
        replaced.insert(item.parentPaymentItemId);
    }
    return replaced;
}

// Kind and position of a coin table row.
std::pair<int, std::int64_t> rowOf(std::int64_t index, const ShopCoinBase::Items& beginner,
                                   const ShopCoinBase::Items& pack, const ShopCoinBase::Items& normal,
                                   bool saleRow) {
    const auto nP = static_cast<std::int64_t>(pack.size());
    const auto nB = static_cast<std::int64_t>(beginner.size());
    const auto nN = static_cast<std::int64_t>(normal.size());
    if (index < 0) return {ShopCoinBase::kRowClosing, 0};
    std::int64_t first = 0; // the first row after the packs and the beginner block
    if (nP > 0) {
        if (index == 0) return {ShopCoinBase::kRowTitle, 0};
        if (index <= nP) return {ShopCoinBase::kRowPack, index - 1};
        if (nB > 0) {
            if (index == nP + 1) return {ShopCoinBase::kRowSpacer, 0};
            if (index == nP + 2) return {ShopCoinBase::kRowBeginnerSale, 0};
            if (index <= nP + 2 + nB) return {ShopCoinBase::kRowBeginnerItem, index - nP - 3};
            first = nP + nB + 3;
        } else {
            first = nP + 1;
        }
    } else if (nB > 0) {
        if (index == 0) return {ShopCoinBase::kRowTitle, 0};
        if (index == 1) return {ShopCoinBase::kRowBeginnerSale, 0};
        if (index <= nB + 1) return {ShopCoinBase::kRowBeginnerItem, index - 2};
        first = nB + 2;
    }
    if (nN == 0 || index < first) return {ShopCoinBase::kRowClosing, 0};
    if (index == first) return {ShopCoinBase::kRowSeparator, 0};
    std::int64_t itemsStart = first + 1;
    if (saleRow) {
        if (index == first + 1) return {ShopCoinBase::kRowNormalSale, 0};
        itemsStart = first + 2;
    }
    if (index < itemsStart + nN) return {ShopCoinBase::kRowNormalItem, index - itemsStart};
    return {ShopCoinBase::kRowClosing, 0};
}

} // namespace

ShopCoinBase::Items ShopCoinBase::getPlatformTypeList() const {
    return candidates(
        [](const MPaymentItem& i) { return i.platformType == kPlatformNormal && i.packId == 0; });
}

ShopCoinBase::Items ShopCoinBase::getPlatformTypeBeginnerList() const {
    return candidates(
        [](const MPaymentItem& i) { return i.platformType == kPlatformBeginner && i.packId == 0; });
}

ShopCoinBase::Items ShopCoinBase::getPlatformTypePackList() const {
    return candidates([](const MPaymentItem& i) {
        return (i.platformType == kPlatformNormal || i.platformType == kPlatformBeginner) && i.packId > 0;
    });
}

void ShopCoinBase::findBeginnerPaymentItem(const Items& list, Items& out) const {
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

void ShopCoinBase::findPaymentItem(const Items& list, Items& out) const {
    Items saleItems;
    const std::set<int> replaced = replacedParents(list, &saleItems);
    out.insert(out.end(), saleItems.begin(), saleItems.end());
    for (const MPaymentItem& item : list)
        if (item.saleId == 0 && !replaced.count(item.paymentItemId) && item.itemType != kItemMonthCard)
            out.push_back(item);
    sortBySortNo(out);
}

void ShopCoinBase::findMonthCardPaymentItem(const Items& list, Items& out) const {
    const std::set<int> replaced = replacedParents(list, nullptr);
    for (const MPaymentItem& item : list)
        if (item.saleId == 0 && !replaced.count(item.paymentItemId) && item.itemType == kItemMonthCard)
            out.push_back(item);
    sortBySortNo(out);
}

void ShopCoinBase::findPackPaymentItem(const Items& list, Items& out) const {
    const bool beginner = PaymentSalesLogic::isInBeginnerTerm();
    for (const MPaymentItem& item : list) {
        if (!MPackDao::isById(item.packId) || !MSaleDao::isById(item.saleId)) continue;
        const MPack& pack = MPackDao::selectById(item.packId);
        const MSale& sale = MSaleDao::selectById(item.saleId);
        if (!PaymentSalesLogic::isInsideWindow(sale)) continue;
        if (pack.packType == kPackBeginner && !beginner) continue;
        if (pack.packType == kPackReturning && getThisIsReturnAccount() == 0) continue;
        if (pack.packType == kPackNever) continue;
        if (sale.completedSaleId != 0 && MSaleDao::isById(sale.completedSaleId) &&
            PaymentSalesLogic::remainingPurchases(MSaleDao::selectById(sale.completedSaleId)) > 0)
            continue;
        if (PaymentSalesLogic::remainingPurchases(sale) <= 0) continue;
        out.push_back(item);
    }
    sortBySortNo(out);
}

bool ShopCoinBase::hasNormalSaleRow(const Items& normal) {
    return std::any_of(normal.begin(), normal.end(),
                       [](const MPaymentItem& i) { return MSaleDao::isById(i.saleId); });
}

std::int64_t ShopCoinBase::fitIdx(std::int64_t index, const Items& beginner, const Items& pack,
                                  const Items& normal) {
    return fitIdx(index, beginner, pack, normal, hasNormalSaleRow(normal));
}

std::int64_t ShopCoinBase::fitIdx(std::int64_t index, const Items& beginner, const Items& pack,
                                  const Items& normal, bool normalSaleRow) {
    const auto [kind, position] = rowOf(index, beginner, pack, normal, normalSaleRow);
    return kind == kRowBeginnerItem || kind == kRowNormalItem || kind == kRowPack ? position : 0;
}

int ShopCoinBase::listItemTypeByIdx(std::int64_t index, const Items& beginner, const Items& pack,
                                    const Items& normal) {
    return listItemTypeByIdx(index, beginner, pack, normal, hasNormalSaleRow(normal));
}

int ShopCoinBase::listItemTypeByIdx(std::int64_t index, const Items& beginner, const Items& pack,
                                    const Items& normal, bool normalSaleRow) {
    return rowOf(index, beginner, pack, normal, normalSaleRow).first;
}

std::int64_t ShopCoinBase::fitVipCardIdx(std::int64_t index, const std::vector<MPaymentItem*>& items) {
    return index >= 0 && index < static_cast<std::int64_t>(items.size()) ? index : 0;
}

int ShopCoinBase::listItemVipCardTypeByIdx(std::int64_t index, const std::vector<MPaymentItem*>& items) {
    return index >= 0 && index < static_cast<std::int64_t>(items.size()) ? kRowPack : kRowClosing;
}

bool ShopCoinBase::isPaymentItemLimitOver(int limit, int monthAmount, std::int64_t amount) {
    return limit != 0 && static_cast<std::int64_t>(limit) < static_cast<std::int64_t>(monthAmount) + amount;
}

void ShopCoinBase::filterPaymentItemByLimit(Items& items, int limit) {
    if (limit == 0) return;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [limit](const MPaymentItem& i) {
                                   return PaymentSalesLogic::isAboveLimit(limit, i.amount);
                               }),
                items.end());
}

const MSale* ShopCoinBase::findNowSale() {
    _saleList.clear();
    auto [it, end] = MSaleDao::selectAll();
    for (; it != end; ++it)
        _saleList.push_back(it->second);
    const std::int64_t t = now();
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
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}
