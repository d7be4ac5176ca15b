/*
 * Builds the lists of sales on offer by walking the paid items and looking up the sale each one
 * points to. The three list methods share one walk and differ in the two tests they hand it: one
 * on the item alone, one on the item with its sale. Normal and pack sales must be inside their
 * window and have purchases left. Beginner items also depend on a term counted from the account's
 * start. Times are compared with the synced server clock, and nothing is cached, so each call
 * reads the tables anew.
 */
#include "Classes/pelmora/logic/PaymentSalesLogic.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPaymentAgeLimitDao.h"
#include "Classes/pelmora/data/MPaymentItemCustomDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/logic/AccountLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

int remainingPurchases(const MSale& sale) {
    return PaymentSalesLogic::remainingPurchases(sale);
}

bool insideWindow(const MSale& sale) {
    return PaymentSalesLogic::isInsideWindow(sale);
}

// Walks the paid items in key order and collects each accepted sale once.
std::vector<MSale> collect(const std::function<bool(const MPaymentItem&)>& rowMatches,
                           const std::function<bool(const MPaymentItem&, const MSale&)>& accept) {
    std::vector<MSale> result;
    auto [it, end] = MPaymentItemDao::selectAll();
    for (; it != end; ++it) {
        const MPaymentItem& item = it->second;
        // The cheap test on the item comes first, so the sale is looked up just for items of the
        // wanted kind.
        if (item.saleId == 0 || !rowMatches(item)) continue;
        const MSale& sale = MSaleDao::selectById(item.saleId);
        if (sale.saleId == 0 || !accept(item, sale)) continue;
        // Items can share a sale: accepted items with sales 7, 3, 7 give 7, 3. Only accepted sales
        // are compared, so a sale refused through one item can still enter through a later one.
        if (std::any_of(result.begin(), result.end(),
                        [&](const MSale& s) { return s.saleId == sale.saleId; }))
            continue;
        result.push_back(sale);
    }
    return result;
}

bool openNormal(const MSale& sale) {
    return insideWindow(sale) && remainingPurchases(sale) > 0;
}

} // namespace

int PaymentSalesLogic::remainingPurchases(const MSale& sale) {
    const TSaleBuyCount& bought =
        TSaleBuyCountDao::selectById(PlatformUtils::getAccountId<long long>(), sale.saleId);
    // Goes negative when the player has bought more than the maximum, so callers test for > 0 and
    // not for != 0.
    return saturate::sub(sale.maxBuyCount, bought.buyCount); // two int columns at any value
}

bool PaymentSalesLogic::isInsideWindow(const MSale& sale) {
    // A sale without a term is open at any time; its dates are not read.
    if (sale.termFlg != 1) return true;
    return DateUtil::isStillValidNow(now(), sale.startDate, sale.endDate);
}

std::int64_t PaymentSalesLogic::beginnerTermEnd() {
    const int hours = PelmoraAppConfig::getAsInt(APP_CONFIG_BEGINNER_TERM_HOUR, 0);
    // 0 stands for "no end" here, so compare the clock with this result only after ruling that
    // case out, as isInBeginnerTerm does.
    if (hours <= 0) return 0;
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    // In 64 bits: a huge "beginner_term_hour" overflows a 32-bit product (undefined, and a term
    // that ends before it began).
    return DateUtil::timeValueOf(account.startGameDate) + static_cast<std::int64_t>(hours) * 3600;
}

bool PaymentSalesLogic::isInBeginnerTerm() {
    // Without this check a term with no end would give an end of 0, and every player would count
    // as past it.
    if (PelmoraAppConfig::getAsInt(APP_CONFIG_BEGINNER_TERM_HOUR, 0) <= 0) return true;
    return now() < beginnerTermEnd();
}

int PaymentSalesLogic::getPaymentLimitAmount() {
    const int age = AccountLogic::getMyAge();
    int limit = 0;
    auto [it, end] = MPaymentAgeLimitDao::selectAll();
    for (; it != end; ++it) {
        const MPaymentAgeLimit& band = it->second;
        // There is no break, so a later band overwrites an earlier one, and both ends count: with
        // bands 0-15 and 15-19, age 15 gets the second band's amount.
        if (band.limitMinAge <= age && age <= band.limitMaxAge) limit = band.paymentLimitAmount;
    }
    return limit;
}

std::vector<MSale> PaymentSalesLogic::findBeginnerSaleList() {
    if (!isInBeginnerTerm()) return {};
    return collect([](const MPaymentItem& i) { return i.platformType == kPlatformBeginner && i.packId == 0; },
                   [](const MPaymentItem&, const MSale& s) { return remainingPurchases(s) > 0; });
}

std::vector<MSale> PaymentSalesLogic::findNormalSaleList() {
    return collect([](const MPaymentItem& i) { return i.platformType == kPlatformNormal && i.packId == 0; },
                   [](const MPaymentItem&, const MSale& s) { return openNormal(s); });
}

std::vector<MSale> PaymentSalesLogic::findPackSaleList() {
    // Read once before the walk, so that one answer holds for all items even if the term ends
    // meanwhile.
    const bool beginner = isInBeginnerTerm();
    return collect(
        [](const MPaymentItem& i) {
            return (i.platformType == kPlatformNormal || i.platformType == kPlatformBeginner) &&
                   i.packId != 0;
        },
        [beginner](const MPaymentItem& i, const MSale& s) {
            // Normal packs skip this test; beginner packs need both the term and an open sale.
            if (i.platformType == kPlatformBeginner && !beginner) return false;
            return openNormal(s);
        });
}

int PaymentSalesLogic::findPackActivePaymentItemId(std::list<int> packIds) {
    for (int packId : packIds) {
        // Pack id 0 marks an item outside any pack, as the list methods above use it, so it is
        // never looked up.
        if (packId == 0) continue;
        // Only the pack's first paid item counts.
        const MPaymentItemCustomDao::View items = MPaymentItemCustomDao::selectByPackId(packId);
        auto it = items.begin();
        const MPaymentItem* first = it == items.end() ? nullptr : &*it;
        // A pack that fails here or below does not end the search; the next id in the list gets
        // its turn.
        if (!first || first->saleId == 0 || !MSaleDao::isById(first->saleId)) continue;
        if (first->platformType == kPlatformBeginner && !isInBeginnerTerm()) continue;
        if (!openNormal(MSaleDao::selectById(first->saleId))) continue;
        return first->paymentItemId;
    }
    return 0;
}
