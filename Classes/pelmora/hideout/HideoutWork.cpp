/*
 * Answers questions about the player's hideout by joining the account's rows, the master tables,
 * the last reply's store and saved settings. Many getters start from the character id in the
 * account's hideout row and follow it to the prince, card or clothes. Season and time slot are
 * worked out from the synced clock read as local time, and together they choose the folder and
 * file name of pictures. Rows are looked up again on each call; the state kept here is a pair of
 * reader functions for the date flags, handed in through setHomeDateFlags().
 */
#include "Classes/pelmora/hideout/HideoutWork.h"

#include <algorithm>
#include <ctime>
#include <set>

#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraUserDefault.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutDao.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPresentDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {
// Asked for on each call rather than cached, so lookups follow a change of account.
std::int64_t accountId() {
    return PlatformUtils::getAccountId<long long>();
}
HideoutApiResponseManager& store() {
    return *HideoutApiResponseManager::getInstance();
}
} // namespace

// Passes on a reference to the row; the getters below copy the single field they need straight
// away instead of holding on to it.
const TAccountHideout& getUserHideoutRecord() {
    return TAccountHideoutDao::selectById(accountId());
}

const TAccountHideoutPrince& getUserHideoutPrinceRecord(const std::string& characterId) {
    return TAccountHideoutPrinceDao::selectById(accountId(), characterId);
}

const TAccountHideoutPresent& getUserHideoutPresentRecord(const std::string& characterId,
                                                          std::int64_t itemId) {
    return TAccountHideoutPresentDao::selectById(accountId(), characterId, itemId);
}

std::int64_t HideoutWork::getTargetCharacterClothesId(const std::string& characterId) {
    return getUserHideoutPrinceRecord(characterId).hideoutClothesId;
}

std::int64_t HideoutWork::getCurrentHideoutId() {
    // Comes from the configuration, not from the player's row, so the name and background below
    // are those of the default hideout.
    return HideoutConfigWork::getDefaultHideoutId();
}

std::string HideoutWork::getCurrentCharacterId() {
    return getUserHideoutRecord().setCharacterId;
}

std::int64_t HideoutWork::getCurrentCardId() {
    // Goes from the account row to the character row and from there to its main card.
    return getCurrentCharacterMaster().cardId;
}

MCharacter HideoutWork::getCurrentCharacterMaster() {
    return getTargetCharacterMaster(getCurrentCharacterId());
}

MCharacter HideoutWork::getTargetCharacterMaster(const std::string& characterId) {
    return MCharacterDao::selectById(characterId);
}

MHideoutPrince HideoutWork::getCurrentHideoutPrinceMaster() {
    return MHideoutPrinceDao::selectById(getCurrentCharacterId());
}

std::string HideoutWork::getCurrentHideoutName() {
    return MHideoutDao::selectById(getCurrentHideoutId()).hideoutName.str();
}

std::string HideoutWork::getCurrentHideoutBackgroundImage() {
    return MHideoutDao::selectById(getCurrentHideoutId()).backgroundImage.str();
}

std::string HideoutWork::getCurrentCharacterName() {
    return getCurrentCharacterMaster().characterName.str();
}

std::string HideoutWork::getTargetCharacterName(const std::string& characterId) {
    return getTargetCharacterMaster(characterId).characterName.str();
}

std::vector<MHideoutPrince> HideoutWork::getHideoutPrinceList() {
    std::vector<MHideoutPrince> rows;
    const auto [begin, end] = MHideoutPrinceDao::selectAll();
    for (auto it = begin; it != end; ++it)
        rows.push_back(it->second);
    // Sorted here so that callers get a fixed order whatever order the table walk gives.
    std::stable_sort(rows.begin(), rows.end(), [](const MHideoutPrince& a, const MHideoutPrince& b) {
        return a.characterId < b.characterId;
    });
    return rows;
}

// Tries the cheapest proof first: the main card, then its alternatives, then the evolutions of
// either. With main card 10, an alternative 11 and an evolution row from 11 to 21, owning any one
// of 10, 11 or 21 is enough. A character without a hideout prince row is refused before any card
// is looked at.
bool HideoutWork::isSelectableHideoutPrince(const MCharacter& character) {
    if (!MHideoutPrinceDao::isById(character.characterId.str())) return false;
    const long long account = PlatformUtils::getAccountId<long long>();
    auto owned = [account](std::int64_t cardId) { return TUserCardBookDao::isById(account, cardId); };
    if (owned(character.cardId)) return true;
    // Collects the main card and its alternatives as starting points for the evolution check. None
    // of them is owned once that check is reached, since an owned one has already returned true.
    std::set<std::int64_t> candidates{character.cardId};
    {
        const auto [begin, end] = MAlternativeCardDao::selectAll();
        for (auto it = begin; it != end; ++it) {
            if (it->second.mainCardId != character.cardId) continue;
            candidates.insert(it->second.cardId);
            if (owned(it->second.cardId)) return true;
        }
    }
    // One evolution step only.
    const auto [begin, end] = MCardEvolutionDao::selectAll();
    // The evolved card is not added to the candidates, so a chain does not continue: with rows 10
    // to 20 and 20 to 30, owning only 30 does not make the prince selectable.
    for (auto it = begin; it != end; ++it)
        if (candidates.count(it->second.cardId) && owned(it->second.evoAfterCardId)) return true;
    return false;
}

bool HideoutWork::isSelectableHideoutPrince(const std::string& characterId) {
    return isSelectableHideoutPrince(getTargetCharacterMaster(characterId));
}

namespace {
// These names are the stored keys themselves: renaming one makes the getters return their defaults
// for players who had already saved a value.
constexpr const char* kSearchNameKey = "pelmora:hideout::prince_search_name";
constexpr const char* kSearchSortKey = "pelmora:hideout::prince_search_sort_type";
constexpr const char* kSearchOrderKey = "pelmora:hideout::prince_search_order_state_asc";
} // namespace

void HideoutWork::savePrinceSearchName(const std::string& name) {
    PelmoraUserDefault::getInstance()->setStringForKey(kSearchNameKey, name);
    // Each save flushes at once, so the choice does not depend on a later write to be kept.
    PelmoraUserDefault::getInstance()->flush();
}

std::string HideoutWork::getPrinceSearchName() {
    return PelmoraUserDefault::getInstance()->getStringForKey(kSearchNameKey, "");
}

void HideoutWork::savePrinceSearchSortTypeValue(int value) {
    PelmoraUserDefault::getInstance()->setIntegerForKey(kSearchSortKey, value);
    PelmoraUserDefault::getInstance()->flush();
}

int HideoutWork::getPrinceSearchSortTypeValue() {
    return PelmoraUserDefault::getInstance()->getIntegerForKey(kSearchSortKey, 0);
}

void HideoutWork::savePrinceSearchOrderStateAsc(bool asc) {
    PelmoraUserDefault::getInstance()->setBoolForKey(kSearchOrderKey, asc);
    PelmoraUserDefault::getInstance()->flush();
}

bool HideoutWork::getPrinceSearchOrderStateAsc() {
    // Ascending is the order until the player has saved another.
    return PelmoraUserDefault::getInstance()->getBoolForKey(kSearchOrderKey, true);
}

std::int64_t HideoutWork::getCurrentClothesId() {
    return getUserHideoutPrinceRecord(getCurrentCharacterId()).hideoutClothesId;
}

MHideoutClothes HideoutWork::getHideoutClothesMaster(std::int64_t hideoutClothesId) {
    return MHideoutClothesDao::selectById(hideoutClothesId);
}

bool HideoutWork::hasClothesGroup(std::int64_t hideoutClothesGroupId) {
    // Takes a clothes group id, not a clothes id: ownership is recorded per group.
    return TAccountHideoutClothesDao::isById(accountId(), hideoutClothesGroupId);
}

namespace {
// The synced clock rather than the device's own, so seasons and slots follow the time agreed with
// the server.
std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

// The moment is passed in, so that a walk over the table judges its rows by one and the same time.
bool inForce(const MHideoutSeason& season, std::int64_t t) {
    return DateUtil::isStillValidNow(t, DateUtil::timeValueOf(season.startDate.str()),
                                     DateUtil::timeValueOf(season.endDate.str()));
}

// Local time converted back. The year is not held at 2037: the slot bounds of a later year
// would all lie in the past, leaving only a slot across midnight current all day. The
// daylight-saving flag is the converted day's own: the flag of the time broken down would put
// midnight and the slot bounds an hour off on the day the clocks change.
std::int64_t toTime(std::tm tm) {
    // Works on a copy, as mktime rewrites the fields it is given. The -1 leaves it to mktime to
    // find out whether daylight saving applies.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

// Breaks the time down in the device's time zone, so slot bounds are local clock times.
// localtime_r fills the caller's struct and so avoids the static buffer of localtime.
std::tm localOf(std::int64_t t) {
    const std::time_t value = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&value, &tm);
    return tm;
}

// The slot tables write 24-hour clocks ("22:00"), which a 12-hour reading turns into
// midnight; a 12-hour text with its morning or afternoon word is read as such.
std::tm clockOf(const std::string& text) {
    // The whole text has to match. "22:00" fails the first format for want of seconds and fits the
    // second; "10:00 PM" leaves a rest after the minutes and goes on to the 12-hour reader. Each
    // round starts with a zeroed struct, so a failed attempt leaves nothing behind.
    for (const char* format : {"%H:%M:%S", "%H:%M"}) {
        std::tm tm{};
        const char* end = strptime(text.c_str(), format, &tm);
        if (end && *end == '\0') return tm;
    }
    return PelmoraTimeUtils::createTimeStringToTm(text);
}

// Puts a clock time on the day of the given midnight. The fields are replaced and converted back
// instead of adding seconds, because on a day when the clocks change 22:00 is not 22 times 3600
// seconds after midnight.
std::int64_t atClockOf(std::int64_t midnight, const std::string& clock) {
    std::tm tm = localOf(midnight);
    const std::tm time = clockOf(clock);
    tm.tm_hour = time.tm_hour;
    tm.tm_min = time.tm_min;
    tm.tm_sec = time.tm_sec;
    return toTime(tm);
}
} // namespace

MHideoutSeason HideoutWork::getDefaultSeason() {
    const std::int64_t t = now();
    const auto [begin, end] = MHideoutSeasonDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.defaultFlg == 1 && inForce(it->second, t)) return it->second;
    return MHideoutSeasonDao::NullObject;
}

MHideoutSeason HideoutWork::getCurrentSeason() {
    const std::int64_t t = now();
    const auto [begin, end] = MHideoutSeasonDao::selectAll();
    // Default rows are left out here even when they are in force. Otherwise one that stands
    // earlier in the table would hide a dated season.
    for (auto it = begin; it != end; ++it)
        if (it->second.defaultFlg != 1 && inForce(it->second, t)) return it->second;
    return getDefaultSeason();
}

// Lays each slot's clock times on today's date and compares them with the present moment. Where
// two slots share a bound, both contain that second and the one earlier in the table is returned.
MHideoutTimeSlot HideoutWork::getCurrentTimeSlot() {
    const std::int64_t t = now();
    std::tm day = localOf(t);
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    const std::int64_t midnight = toTime(day);
    const auto [begin, end] = MHideoutTimeSlotDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MHideoutTimeSlot& slot = it->second;
        // Leaves out the sleeping slot, which has no times, and a slot with just one bound, which
        // cannot be placed.
        if (slot.startTime.empty() || slot.endTime.empty()) continue;
        const std::int64_t from = atClockOf(midnight, slot.startTime.str());
        const std::int64_t to = atClockOf(midnight, slot.endTime.str());
        // An end before the start means the slot crosses midnight. For 22:00 to 05:00 both bounds
        // lie on today's date, so 23:00 passes by being after the start and 03:00 by being before
        // the end, while 12:00 passes neither test. A plain slot has to pass both.
        const bool inside = to < from ? (t >= from || t <= to) : (from <= t && t <= to);
        if (inside) return slot;
    }
    return MHideoutTimeSlotDao::NullObject;
}

MHideoutTimeSlot HideoutWork::getSleepingTimeSlot() {
    const auto [begin, end] = MHideoutTimeSlotDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.startTime.empty() && it->second.endTime.empty()) return it->second;
    return MHideoutTimeSlotDao::NullObject;
}

// Not the opposite of the daytime check below: a slot whose id is neither 1 nor 2 makes both
// answer false.
bool HideoutWork::isItNightNowByDateTimeSlot() {
    return getCurrentTimeSlot().hideoutTimeSlotId == 2;
}

bool HideoutWork::isItDaytimeNowByDateTimeSlot() {
    return getCurrentTimeSlot().hideoutTimeSlotId == 1;
}

namespace {
// Season folders and slot texts go into file paths: only a plain name may.
std::string plainName(const std::string& text) {
    // An empty text passes without a log entry, as a missing name is no error. The separate search
    // for a slash turns away names of several parts, which would lead into another folder.
    if (text.empty() || (SafePathJoin::isSafeRelativeName(text) && text.find('/') == std::string::npos))
        return text;
    engine::log(engine::LogLevel::Error, "hideout: refused resource name part %s", text.c_str());
    return "";
}
} // namespace

// With season folder "spring", default folder "common" and slot text "night", "room_$$.png" gives
// "spring/room_night.png" and "common/room_night.png". Nothing is looked up on disk here; choosing
// between the two is left to the caller. The name is taken by value because the replacement edits
// it.
std::pair<std::string, std::string> HideoutWork::getResourceNameWithSeasonAndTimeSlot(std::string name) {
    const std::string season = plainName(getCurrentSeason().folderName.str());
    const std::string fallback = plainName(getDefaultSeason().folderName.str());
    const MHideoutTimeSlot slot = isSleeping() ? getSleepingTimeSlot() : getCurrentTimeSlot();
    StrUtil::strReplace(name, "$$", plainName(slot.replaceText.str()));
    return {season + "/" + name, fallback + "/" + name};
}

void HideoutWork::updateBackgroundMenuType(engine::Sprite* sprite, const std::string& pattern) {
    if (!sprite) return;
    // Uses the slot by the clock even while the prince sleeps, unlike the resource names above.
    const MHideoutTimeSlot slot = getCurrentTimeSlot();
    // When no slot matched, the null row comes back; its id is looked up so that the sprite is
    // left as it is.
    if (!MHideoutTimeSlotDao::isById(slot.hideoutTimeSlotId)) return;
    std::string path = pattern;
    const std::size_t at = path.find("%s");
    // Plain text replacement, not formatting: the first "%s" is filled and any other percent sign
    // in the path stays as written.
    if (at != std::string::npos) path.replace(at, 2, plainName(slot.replaceText.str()));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) return;
    sprite->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    // Sets the visible area to the whole new picture, which may differ in size from the one
    // before.
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

std::vector<std::int64_t> HideoutWork::getPrinceCardIdList(const std::string& characterId) {
    std::vector<std::int64_t> ids;
    const engine::ValueMap& list = store().princeCharacterIdList;
    auto it = list.find(characterId);
    // A prince the reply does not mention gives an empty list, the same as one listed without
    // cards.
    if (it == list.end()) return ids;
    for (const engine::Value& id : it->second.asValueVector())
        ids.push_back(id.asInt64());
    return ids;
}

std::int64_t HideoutWork::getDearnessFountainLimit() {
    return store().dearnessFountainLimit;
}
std::int64_t HideoutWork::getDearnessFountainPointRecoveryCycleMilliSec() {
    return store().recoveryCycleMilliSec;
}
int HideoutWork::getCurrentCharacterLimitDearnessLevel() {
    return store().limitDearnessLevel;
}
bool HideoutWork::neverPlayTakeWalkQuestToday() {
    return store().hideoutQuestFlg;
}

// Two missing rows mean opposite things. Without the limit row the walk is not offered; without
// the player's status row nothing has been counted yet, so it is playable. With a limit of 3, a
// count of 2 still allows a walk and a count of 3 does not.
bool HideoutWork::isPlayableTakeWalkQuest() {
    const std::int64_t id = HideoutConfigWork::getTakeWalkLimitCountId();
    if (!MQuestPlayLimitCountDao::isById(id)) return false;
    if (!TQuestLimitStatusDao::isById(accountId(), id)) return true;
    return TQuestLimitStatusDao::selectById(accountId(), id).questPlayCount <
           MQuestPlayLimitCountDao::selectById(id).playLimitCount;
}
bool HideoutWork::getDateAskFlg() {
    return store().dateAskFlg;
}
// Clears the flag in the reply store alone, so that the question is not put again from the same
// reply.
void HideoutWork::dateAskEnd() {
    store().dateAskFlg = false;
}
bool HideoutWork::getDateBonusFlg() {
    return store().dateBonusFlg;
}
std::shared_ptr<HideoutRewardDto> HideoutWork::getDatePresent() {
    return store().datePresentDto;
}

// Any spot type other than NORMAL searches the special list. Empty entries are skipped and the
// first match is returned, or null when there is none. The result is shared with the store, so a
// change made through it shows up there too.
std::shared_ptr<DateMemoriesDto> HideoutWork::getCurrentDatePresentList(std::int64_t dateSpotId,
                                                                        DateTimeType dateTimeType,
                                                                        DateSpotType spotType) {
    const auto& list =
        spotType != DateSpotType::NORMAL ? store().specialDateMemoriesList : store().normalDateMemoriesList;
    for (const auto& memory : list)
        if (memory && memory->dateSpotId == dateSpotId && memory->dateTimeType == dateTimeType) return memory;
    return nullptr;
}

namespace {
// Plain function pointers that stay null until the home state hands them in; the getters below
// check for that before calling.
HideoutWork::HomeFlag homeDateToday = nullptr;
HideoutWork::HomeFlag homeDateReserve = nullptr;
} // namespace

void HideoutWork::setHomeDateFlags(HomeFlag today, HomeFlag reserve) {
    homeDateToday = today;
    homeDateReserve = reserve;
}
void HideoutWork::setDateTodayFlg(bool flag) {
    store().dateTodayFlg = flag;
}
bool HideoutWork::getDateTodayFlg() {
    // The home reader is asked first and the store only when it says no. Setting the flag to false
    // therefore does not make this false while the home state still reports a date.
    return (homeDateToday && homeDateToday()) || store().dateTodayFlg;
}
void HideoutWork::setDateReserveFlg(bool flag) {
    store().dateReserveFlg = flag;
}
bool HideoutWork::getDateReserveFlg() {
    // Combined in the same way as the flag for today, with its own reader and its own store field.
    return (homeDateReserve && homeDateReserve()) || store().dateReserveFlg;
}
