// Gifts of the hideout princes, their own items and the stories released by the account's
// total dearness level.
#include <cstdio>
#include <set>
#include <string>

#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDearnessStoryRewardDao.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/MHideoutPrincePresentDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/UserDefault.h"

namespace {
constexpr const char* kStoryListKey = "pelmora:hideout:story_list";
// Default for reading the story list. It tells "never saved" from a saved list that is empty,
// which is stored as "".
constexpr const char* kNoData = "no-data";
// Trigger type for which a present's triggerObjectId is a clothes group id.
constexpr int kClothesGroupTrigger = 26;
// End date treated as no end. It is compared as text, so only this exact spelling counts.
constexpr const char* kNeverEnds = "2100-12-31 23:59:59.000+0900";

// Joins the base, the current character's id and the tail, for example base + "_" + id + "_12_3".
// The result depends on which prince is current at the time of the call. Stored values are found
// by this exact text, so a change to its form makes saved flags read as unset.
std::string keyWith(const char* base, const std::string& tail) {
    return std::string(base) + "_" + HideoutWork::getCurrentCharacterId() + tail;
}
std::string idsTail(std::int64_t a, std::int64_t b) {
    return "_" + std::to_string(a) + "_" + std::to_string(b);
}

// Ids as text, the same form in which they are stored, so that this set can be compared directly
// with the one read back.
std::set<std::string> enabledStoryIds() {
    std::set<std::string> ids;
    for (const MDearnessStoryReward& row : HideoutWork::getEnabledStoryList())
        ids.insert(std::to_string(row.dearnessStoryRewardId));
    return ids;
}

// Common filter of the gift lists: the current prince's presents whose needed level is within his
// limit level, then the caller's own test. It uses the limit, not the level reached so far, so
// presents he can still work towards are listed as well.
template <class Keep> std::vector<MHideoutPrincePresent> presentsOfCurrentPrince(Keep keep) {
    const std::string characterId = HideoutWork::getCurrentCharacterId();
    const int limit = HideoutWork::getCurrentCharacterLimitDearnessLevel();
    std::vector<MHideoutPrincePresent> rows;
    const auto [begin, end] = MHideoutPrincePresentDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MHideoutPrincePresent& row = it->second;
        if (row.characterId.view() == characterId && limit >= row.needDearnessLevel && keep(row))
            rows.push_back(row);
    }
    return rows;
}

bool byClothesGroup(const MHideoutPrincePresent& row) {
    return static_cast<int>(row.triggerObjectType) == kClothesGroupTrigger;
}
} // namespace

std::string LocalDataKey::getNewGiftKey() {
    return keyWith("pelmora:hideout:new_gift", "");
}
std::string LocalDataKey::getLastDearnessLevelKey() {
    return keyWith("pelmora:hideout:last_dearness_level", "");
}
std::string LocalDataKey::getRequiredItemFurnitureKey(std::int64_t furnitureId,
                                                      std::int64_t displayFurnitureId) {
    return keyWith("pelmora:hideout:required_item_furniture", idsTail(furnitureId, displayFurnitureId));
}
std::string LocalDataKey::getReleasedFurnitureByDearnessLevelKey(std::int64_t furnitureId,
                                                                 std::int64_t displayFurnitureId) {
    return keyWith("pelmora:hideout::released_furniture_by_dearness_level",
                   idsTail(furnitureId, displayFurnitureId));
}

// Count from the account's present record for the current prince; the same item given to another
// prince is counted separately.
int HideoutWork::getGiftHasCount(std::int64_t itemId) {
    return getUserHideoutPresentRecord(getCurrentCharacterId(), itemId).presentNum;
}

std::int64_t HideoutWork::getGiftReceivedDate(std::int64_t itemId) {
    return PelmoraTimeUtils::zonedTextToLocalTime(
        getUserHideoutPresentRecord(getCurrentCharacterId(), itemId).presentReceiveDate);
}

// Kept per prince through the key, and flushed at once so it is on disk before the caller goes on.
void HideoutWork::saveNewGiftReceivedFlag(bool flag) {
    auto* store = engine::UserDefault::getInstance();
    store->setBoolForKey(LocalDataKey::getNewGiftKey().c_str(), flag);
    store->flush();
}

bool HideoutWork::getNewGiftReceivedFlag() {
    return engine::UserDefault::getInstance()->getBoolForKey(LocalDataKey::getNewGiftKey().c_str(), false);
}

// Presents tied to a clothes group appear only when hasClothesGroup confirms that group; the
// others need no further condition.
std::vector<MHideoutPrincePresent> HideoutWork::getCurrentCharacterGiftList() {
    return presentsOfCurrentPrince([](const MHideoutPrincePresent& row) {
        return !byClothesGroup(row) || hasClothesGroup(row.triggerObjectId);
    });
}

// Does not ask whether the group is owned, so it can tell which presents a group would add. Level
// limit and prince still apply.
std::vector<MHideoutPrincePresent> HideoutWork::getAddGiftListByClothesGroupId(std::int64_t groupId) {
    return presentsOfCurrentPrince([groupId](const MHideoutPrincePresent& row) {
        return byClothesGroup(row) && row.triggerObjectId == groupId;
    });
}

bool HideoutWork::isAddGiftByClothesGroupId(std::int64_t groupId) {
    return !getAddGiftListByClothesGroupId(groupId).empty();
}

// Goes from the character to its prince row and from there to the item that row names.
MItem HideoutWork::getCharacterPrinceItem(const std::string& characterId) {
    return MItemDao::selectById(MHideoutPrinceDao::selectById(characterId).itemId);
}
MItem HideoutWork::getCurrentCharacterPrinceItem() {
    return getCharacterPrinceItem(getCurrentCharacterId());
}
int HideoutWork::getCharacterPrinceItemCount(const std::string& characterId) {
    return getUserHideoutPrinceRecord(characterId).hideoutItemNum;
}
int HideoutWork::getCurrentCharacterPrinceItemCount() {
    return getCharacterPrinceItemCount(getCurrentCharacterId());
}

// Text of the date until which the item can be used. Empty means there is nothing to show: the
// item is unknown, is outside its period, or has no end.
std::string HideoutWork::getItemUseLimitText(std::int64_t itemId) {
    if (!MItemDao::isById(itemId)) return {};
    const MItem& item = MItemDao::selectById(itemId);
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    if (!item.validStartDate.empty() && !item.validEndDate.empty() &&
        !DateUtil::isStillValidNow(now, item.validStartDate, item.validEndDate))
        return {};
    if (item.validEndDate.empty() || item.validEndDate == kNeverEnds) return {};
    const std::tm end = DateUtil::convertTimestampStringToTm(item.validEndDate);
    char text[64];
    // tm counts years from 1900 and months from 0, hence the additions: tm_year 125, tm_mon 0, day
    // 5, 9 hours, 7 minutes gives "2025/1/5 9:07". Five ints of at most 11 characters, four
    // separators and the end mark need 60 bytes, which fits.
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d", end.tm_year + 1900, end.tm_mon + 1, end.tm_mday,
                  end.tm_hour, end.tm_min);
    return text;
}

// A story is enabled from the very second of its open date on, and no end date is tested. Whether
// the account's level suffices is a separate question, answered by isUnreleased.
std::vector<MDearnessStoryReward> HideoutWork::getEnabledStoryList() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<MDearnessStoryReward> rows;
    const auto [begin, end] = MDearnessStoryRewardDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (now >= DateUtil::timeValueOf(it->second.openDate.str())) rows.push_back(it->second);
    return rows;
}

// Play status 2 is the read state; any other value counts as unread.
bool HideoutWork::isUnread(const MDearnessStoryReward& row) {
    return TStoryStatusDao::selectById(PlatformUtils::getAccountId<long long>(), row.storyId).playStatus != 2;
}

// Compares the total of the account, not the level of the current prince. Reaching the needed
// total exactly releases the story.
bool HideoutWork::isUnreleased(const MDearnessStoryReward& row) {
    return getTotalDearnessLevel() < row.needTotalDearnessLevel;
}

// With onlyReleased, stories that the total level does not reach yet are left out; otherwise each
// enabled unread story counts.
int HideoutWork::getUnreadStoryCount(bool onlyReleased) {
    int count = 0;
    for (const MDearnessStoryReward& row : getEnabledStoryList())
        if (isUnread(row) && !(onlyReleased && isUnreleased(row))) ++count;
    return count;
}

// Stores the enabled ids joined by ":", for example "3:7". This becomes the state that
// hasDifferentStoryListAndLocalData compares with, so saving makes the difference go away until
// the enabled list changes.
void HideoutWork::saveStoryListToLocalData() {
    std::string joined;
    for (const std::string& id : enabledStoryIds())
        joined += (joined.empty() ? "" : ":") + id;
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(kStoryListKey, joined);
    store->flush();
}

bool HideoutWork::hasDifferentStoryListAndLocalData() {
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey(kStoryListKey, kNoData);
    // Nothing was saved yet, so there is nothing to compare with and no change is reported.
    if (stored == kNoData) return false;
    std::set<std::string> saved;
    // An empty text is a saved empty list. Splitting it would yield one empty id, and the set
    // would then differ from an empty current list.
    if (!stored.empty()) {
        std::size_t from = 0;
        // For "3:7" the first round finds the colon at 1 and takes "3", then the search goes on
        // from 2, finds none and takes the rest, "7", before it stops.
        for (std::size_t at = stored.find(':');; at = stored.find(':', from)) {
            saved.insert(stored.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 1;
        }
    }
    // Differs both when a story was added and when one went away; order plays no part, since both
    // sides are sets.
    return saved != enabledStoryIds();
}
