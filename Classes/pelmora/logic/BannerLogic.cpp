/*
 * Decides which banners a place shows at the moment of the call, and in what order. The two find
 * methods read the clock and the account start once, walk the place's groups by sort order, and
 * put each group's banners by priority through isShown, which hands the display condition to
 * isVisibleBanner. They differ in priority direction and in whether a group stops at its first
 * shown banner. The ByBannerId variants filter the finished list, so they can only narrow it. No
 * result is kept between calls; tables and clock are read anew.
 */
#include "Classes/pelmora/logic/BannerLogic.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateActivationConditionLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MBannerCustomDao.h"
#include "Classes/pelmora/data/MBannerGroupCustomDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/MShopItemUnitConditionDao.h"
#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TIncentiveStatusDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/data/TShopBuyCountDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/scene/Application.h"

namespace {

// On Android, banners marked "never on Android" (2) are left out; elsewhere those marked
// "Android only" (3) are.
constexpr int kPlatformNotAndroid = 2;
constexpr int kPlatformAndroidOnly = 3;
// Values of a banner's displayControlType, compared as ints in isVisibleBanner. A value without a
// case there hides the banner, so a new type needs both a constant and a case.
constexpr int kDisplayAlways = 0;
constexpr int kDisplayBeginnerSale = 1;
constexpr int kDisplayBeginnerGacha = 2;
constexpr int kDisplayHasItem = 3;
constexpr int kDisplayIncentiveNotReceived = 4;
constexpr int kDisplayPack = 6;
constexpr int kDisplaySale = 8;
constexpr int kDisplayStoryNotRead = 7;
constexpr int kDisplayQuestNotCleared = 9;
constexpr int kDisplayLacksItem = 10;
constexpr int kDisplayAlsoAlways = 5;
constexpr int kConditionBuyCountLimit = 3;

// Synced time in seconds: isShown compares it with the account start plus hours times 3600.
std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

std::vector<MBannerGroup> groupsOf(BannerPlaceType place) {
    std::vector<MBannerGroup> groups = MBannerGroupCustomDao::selectByBannerPlace(place).collectTo();
    // A stable sort, so groups that share a sortOrder stay in the order the DAO gave them.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const MBannerGroup& a, const MBannerGroup& b) { return a.sortOrder < b.sortOrder; });
    return groups;
}

std::vector<MBanner> bannersOf(int bannerGroupId) {
    return MBannerCustomDao::selectByBannerGroupId(bannerGroupId).collectTo();
}

// The group's banners by priority, the lowest first or (highFirst) the highest; ties keep
// their table order.
std::vector<MBanner> bannersByPriority(int bannerGroupId, bool highFirst) {
    std::vector<MBanner> banners = bannersOf(bannerGroupId);
    // Both directions use a strict comparison, which the sort requires and which keeps ties in
    // table order. Sorting ascending and then reversing would flip the ties.
    std::stable_sort(banners.begin(), banners.end(), [highFirst](const MBanner& a, const MBanner& b) {
        return highFirst ? a.priority > b.priority : a.priority < b.priority;
    });
    return banners;
}

// The platform the app runs on; without an application delegate, the Android build's answer.
bool runsOnAndroid() {
    engine::Application* app = engine::Application::getInstance();
    return !app || app->getTargetPlatform() == engine::Platform::OS_ANDROID;
}

// Whether a banner may be shown at `time` (date window, hours after the account's start,
// display condition, platform), tested in that order.
bool isShown(const MBanner& banner, std::int64_t time, std::int64_t accountStart) {
    // The date window comes first, so a banner outside it costs no item, sale or quest lookup.
    if (!DateActivationConditionLogic::isActive(banner.dateActivationId, static_cast<long>(time)))
        return false;
    // With disableFromStart 24 and an account start of 1000000, the banner stays hidden until
    // 1086400 and may show from that very second. Zero or a negative value means no delay. The
    // hours are widened before multiplying, so a large value cannot overflow an int.
    if (banner.disableFromStart > 0 &&
        time < accountStart + static_cast<std::int64_t>(banner.disableFromStart) * 3600)
        return false;
    if (!BannerLogic::isVisibleBanner(banner.displayControlType, banner.displayControlParam)) return false;
    // Only one mark excludes on each platform: on Android a banner marked 3 passes, elsewhere one
    // marked 2 does, and other values pass on both.
    if (runsOnAndroid() ? banner.platform == kPlatformNotAndroid : banner.platform == kPlatformAndroidOnly)
        return false;
    return true;
}

std::int64_t accountStart() {
    return DateUtil::timeValueOf(
        TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).startGameDate);
}

// Keeps the order of the banners, not of the ids. An id without a banner is ignored, a repeated id
// does not repeat its banner, and an empty id list gives an empty result.
std::list<MBanner> keepIds(const std::list<MBanner>& banners, const std::list<long>& ids) {
    std::list<MBanner> kept;
    for (const MBanner& banner : banners)
        if (std::find(ids.begin(), ids.end(), static_cast<long>(banner.bannerId)) != ids.end())
            kept.push_back(banner);
    return kept;
}

// A sale that is open (when it has a period) and that the player may still buy.
bool saleOpen(int saleId) {
    const MSale& sale = MSaleDao::selectById(saleId);
    // The dates count only when termFlg is 1; with another value the sale is limited by the
    // purchase count alone.
    if (sale.termFlg == 1 && !DateUtil::isStillValidNow(now(), sale.startDate, sale.endDate)) return false;
    const int bought =
        TSaleBuyCountDao::selectById(PlatformUtils::getAccountId<long long>(), sale.saleId).buyCount;
    // With a maxBuyCount of 3, two purchases leave the sale open and the third closes it.
    return bought < sale.maxBuyCount;
}

// A shop unit never bought, or one whose buy-count limit (condition type 3) is still above
// the player's purchases of it.
bool shopUnitStillBuyable(int unitId) {
    const int bought =
        TShopBuyCountDao::selectById(PlatformUtils::getAccountId<long long>(), unitId).buyCount;
    // Without a purchase the condition rows do not matter, so the table scan is skipped.
    if (bought == 0) return true;
    const int shopItemUnitId = MShopItemUnitDao::selectById(unitId).shopItemUnitId;
    auto [it, end] = MShopItemUnitConditionDao::selectAll();
    // One matching row with a limit above the count is enough: a limit of 3 passes after two
    // purchases and fails after three. A unit already bought that has no such row counts as used
    // up.
    for (; it != end; ++it) {
        const MShopItemUnitCondition& condition = it->second;
        if (condition.shopItemUnitId == shopItemUnitId &&
            condition.conditionType == kConditionBuyCountLimit &&
            std::atoi(condition.conditionParam.c_str()) > bought)
            return true;
    }
    return false;
}

// For "101,205" the first pass cuts "101" and moves start to 4; the second finds no comma, takes
// the rest and ends the loop. A part that is not a number becomes 0, and an empty text yields a
// single 0, which is why isVisibleBanner tests for empty first.
std::list<int> splitPackIds(const std::string& text) {
    std::list<int> ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        ids.push_back(std::atoi(text.substr(start, comma - start).c_str()));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

} // namespace

std::list<MBanner> BannerLogic::findBannerList(BannerPlaceType place) {
    // Taken once so that every banner of the list is held against the same instant for its date
    // window and start delay.
    const std::int64_t time = now();
    const std::int64_t start = accountStart();
    std::list<MBanner> result;
    for (const MBannerGroup& group : groupsOf(place)) {
        std::vector<MBanner> banners = bannersByPriority(group.bannerGroupId, false);
        // If banners of priority 1, 2 and 3 are all shown and only the first is of type 3, the
        // group gives 1 and 2. Hidden banners are passed over without ending the group.
        for (const MBanner& banner : banners) {
            if (!isShown(banner, time, start)) continue;
            result.push_back(banner);
            // An item banner lets the group's next shown banner in as well.
            if (static_cast<int>(banner.displayControlType) != kDisplayHasItem) break;
        }
    }
    return result;
}

std::list<MBanner> BannerLogic::findBannerListByBannerId(BannerPlaceType place, std::list<long> bannerIds) {
    // The filter runs after the pick per group, so a listed banner that lost its place to an
    // earlier one in the group is not returned.
    return keepIds(findBannerList(place), bannerIds);
}

std::list<MBanner> BannerLogic::findInformationBannerList(BannerPlaceType place) {
    const std::int64_t time = now();
    const std::int64_t start = accountStart();
    std::list<MBanner> result;
    for (const MBannerGroup& group : groupsOf(place)) {
        std::vector<MBanner> banners = bannersByPriority(group.bannerGroupId, true);
        for (const MBanner& banner : banners)
            if (isShown(banner, time, start)) result.push_back(banner);
    }
    return result;
}

std::list<MBanner> BannerLogic::findInformationBannerListByBannerId(BannerPlaceType place,
                                                                    std::list<long> bannerIds) {
    return keepIds(findInformationBannerList(place), bannerIds);
}

// Tests at most the date window. Start delay, display condition and platform are not looked at, so
// the result can hold banners that findBannerList would leave out.
std::list<MBanner> BannerLogic::getBannersFromGroupId(int bannerGroupId, bool checkActive) {
    std::vector<MBanner> banners = bannersByPriority(bannerGroupId, false);
    const std::int64_t time = now();
    std::list<MBanner> result;
    for (const MBanner& banner : banners)
        if (!checkActive ||
            DateActivationConditionLogic::isActive(banner.dateActivationId, static_cast<long>(time)))
            result.push_back(banner);
    return result;
}

// The type decides how param is read: as one id, as a comma-separated list of pack ids, or not at
// all.
bool BannerLogic::isVisibleBanner(const DisplayControlType& type, const std::string& param) {
    const int t = static_cast<int>(type);
    switch (t) {
    case kDisplayAlways:
    case kDisplayAlsoAlways:
        return true;
    case kDisplayBeginnerSale:
        if (PaymentSalesLogic::findBeginnerSaleList().empty()) return false;
        // An empty param ties the banner to no shop unit, so an existing beginner sale is enough.
        return param.empty() || shopUnitStillBuyable(std::atoi(param.c_str()));
    case kDisplayBeginnerGacha:
        return isBeginnerGachaListed() && PaymentSalesLogic::isInBeginnerTerm();
    case kDisplayHasItem:
        return UserItemLogic::hasSpecificItem(std::strtoll(param.c_str(), nullptr, 10));
    // The exact opposite of the has-item case, so of two banners naming the same item one is
    // visible and the other hidden.
    case kDisplayLacksItem:
        return !UserItemLogic::hasSpecificItem(std::strtoll(param.c_str(), nullptr, 10));
    case kDisplayIncentiveNotReceived:
        return !isExistTIncentiveStatus(param);
    case kDisplayStoryNotRead: {
        const std::int64_t storyId = std::strtoll(param.c_str(), nullptr, 10);
        return TStoryStatusDao::selectById(PlatformUtils::getAccountId<long long>(), storyId).playStatus != 2;
    }
    case kDisplayQuestNotCleared: {
        const std::int64_t questId = std::atoi(param.c_str());
        const std::int64_t account = PlatformUtils::getAccountId<long long>();
        return TQuestStatusDao::selectById(account, questId).playStatus != 2;
    }
    case kDisplayPack:
        return !param.empty() && PaymentSalesLogic::findPackActivePaymentItemId(splitPackIds(param)) > 0;
    case kDisplaySale:
        return !param.empty() && saleOpen(std::atoi(param.c_str()));
    default:
        return false;
    }
}

bool BannerLogic::isExistTIncentiveStatus(const std::string& param) {
    const int incentiveId = std::atoi(param.c_str());
    auto [it, end] = TIncentiveStatusDao::selectAll();
    // Only sequence 1 counts: an incentive with just a row of sequence 2 still leaves its type 4
    // banner visible.
    for (; it != end; ++it)
        if (it->second.incentiveId == incentiveId && it->second.incentiveSeq == 1) return true;
    return false;
}
