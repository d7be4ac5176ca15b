// The date rules of the hideout: when dates are open, which princes date at which time
// of day, the presents and memories of past dates, the running date and the once-a-day
// invitation.
#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDatePresentDao.h"
#include "Classes/pelmora/data/MDatePrinceDao.h"
#include "Classes/pelmora/data/MDateSpotDao.h"
#include "Classes/pelmora/data/TAccountDateDao.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/UserDefault.h"

namespace {
// Both keys name values kept in UserDefault between runs. Changing a string orphans what is
// stored: the push setting would read as true again and the last invitation as empty.
constexpr const char* kDatePushKey = "pelmora:hideout:date_push";
constexpr const char* kDateInviteLastDateKey = "pelmora:hideout:date_invite_last_date";

std::int64_t accountId() {
    return PlatformUtils::getAccountId<long long>();
}
// An empty id stands for the current prince. The overloads without a parameter rely on this by
// passing an empty string.
std::string princeOrCurrent(const std::string& characterId) {
    return characterId.empty() ? HideoutWork::getCurrentCharacterId() : characterId;
}
DateConditionType conditionOf(const std::string& characterId) {
    return MDatePrinceDao::selectById(princeOrCurrent(characterId)).dateConditionType;
}
} // namespace

// An empty opening date means there is no time limit, so dates count as open. The check has to
// come before the text is parsed as a time.
bool HideoutWork::openedDate() {
    const std::string opening = HideoutConfigWork::getDateEnablingDate();
    if (opening.empty()) return true;
    return TimeSyncLogic::getInstance()->getSyncedUnixTime() >= DateUtil::timeValueOf(opening);
}

MDatePrince HideoutWork::getCurrentDatePrinceMaster() {
    return MDatePrinceDao::selectById(getCurrentCharacterId());
}

// Follows two links: the current prince's id selects the date prince row, and that row's
// askVoiceId selects the voice. The invite variant differs only in the voice id column.
MVoice HideoutWork::getCurrentDatePrinceVoiceMaster() {
    return MVoiceDao::selectById(getCurrentDatePrinceMaster().askVoiceId);
}

MVoice HideoutWork::getCurrentDatePrinceInviteVoiceMaster() {
    return MVoiceDao::selectById(getCurrentDatePrinceMaster().inviteVoiceId);
}

bool HideoutWork::isNightDateOnlyPrince(const std::string& characterId) {
    return conditionOf(characterId) == DateConditionType::NIGHT;
}
bool HideoutWork::isNightDateOnlyPrince() {
    return isNightDateOnlyPrince(std::string());
}
bool HideoutWork::isDaytimeDateOnlyPrince(const std::string& characterId) {
    return conditionOf(characterId) == DateConditionType::DAYTIME;
}
bool HideoutWork::isDaytimeDateOnlyPrince() {
    return isDaytimeDateOnlyPrince(std::string());
}

// True when the prince dates in one time slot only and the present slot is not that one. A NIGHT
// prince gives true while isItNightNowByDateTimeSlot is false, and false once it turns true. A
// prince with neither condition always gives false. An empty id works here too, since both checks
// resolve it to the current prince.
bool HideoutWork::isDateConditionTypeSpecial(const std::string& characterId) {
    if (isNightDateOnlyPrince(characterId)) return !isItNightNowByDateTimeSlot();
    if (isDaytimeDateOnlyPrince(characterId)) return !isItDaytimeNowByDateTimeSlot();
    return false;
}

// Unlike the condition checks above, this looks the id up as given, so an empty one does not fall
// back to the current prince.
bool HideoutWork::equalsDatePrinceTypeforTargetPrince(const std::string& characterId, DatePrinceType type) {
    return MDatePrinceDao::selectById(characterId).datePrinceType == type;
}
bool HideoutWork::equalsDatePrinceTypeforCurrentPrince(DatePrinceType type) {
    return equalsDatePrinceTypeforTargetPrince(getCurrentCharacterId(), type);
}

// The isById test guards the lookup after it: an account without a date row gives false, and
// selectById is not called.
bool HideoutWork::equalsCurrentPrinceAndDatePrince() {
    return TAccountDateDao::isById(accountId()) &&
           TAccountDateDao::selectById(accountId()).characterId == getCurrentCharacterId();
}

std::shared_ptr<DateMemoriesDto> HideoutWork::getCurrentNormalDatePresentList(std::int64_t dateSpotId,
                                                                              DateTimeType dateTimeType) {
    return getCurrentDatePresentList(dateSpotId, dateTimeType, DateSpotType::NORMAL);
}
std::shared_ptr<DateMemoriesDto> HideoutWork::getCurrentSpecialDatePresentList(std::int64_t dateSpotId,
                                                                               DateTimeType dateTimeType) {
    return getCurrentDatePresentList(dateSpotId, dateTimeType, DateSpotType::SPECIAL);
}

// The item id is left out of the match on purpose of listing: one prince, spot and time of day can
// yield several rows, one for each item. getDatePresentSeqNo takes all four values and reads a
// single row instead.
std::vector<MDatePresent> HideoutWork::getPresentListBy(const std::string& characterId,
                                                        std::int64_t dateSpotId, DateTimeType dateTimeType) {
    std::vector<MDatePresent> rows;
    const auto [begin, end] = MDatePresentDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.characterId == characterId && it->second.dateSpotId == dateSpotId &&
            it->second.dateTimeType == dateTimeType)
            rows.push_back(it->second);
    return rows;
}

// Counts master rows for the current prince, not presents the account has received. Three table
// rows for the spot and time of day give 3.
int HideoutWork::getDatePresentKindCount(std::int64_t dateSpotId, DateTimeType dateTimeType) {
    return static_cast<int>(getPresentListBy(getCurrentCharacterId(), dateSpotId, dateTimeType).size());
}

int HideoutWork::getDatePresentSeqNo(const std::string& characterId, std::int64_t dateSpotId,
                                     DateTimeType dateTimeType, std::int64_t itemId) {
    return MDatePresentDao::selectById(characterId, dateSpotId, dateTimeType, itemId).seqNo;
}

// Only 1 and 2 have a text; any other number gives an empty string. The enum overload casts to int
// and lands here, so the numeric values of DateTimeType must stay in step with these two cases.
std::string HideoutWork::convertTimeTypeToString(int dateTimeType) {
    if (dateTimeType == 1) return CCINIParserManager::getInstance()->getCNLang("03146");
    if (dateTimeType == 2) return CCINIParserManager::getInstance()->getCNLang("03147");
    return {};
}
std::string HideoutWork::convertTimeTypeToString(DateTimeType dateTimeType) {
    return convertTimeTypeToString(static_cast<int>(dateTimeType));
}

std::vector<MDateSpot> HideoutWork::getDateSpotListByDateSpotType(DateSpotType type) {
    std::vector<MDateSpot> spots;
    const auto [begin, end] = MDateSpotDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.dateSpotType == type) spots.push_back(it->second);
    return spots;
}

// The response flag is checked first: while it is unset, the status row is not consulted and the
// answer is false, even if a row exists.
bool HideoutWork::hasUncompletedDate() {
    if (!HideoutApiResponseManager::getInstance()->hasDateStatusInfoFlg) return false;
    if (!TAccountDateStatusDao::isById(accountId())) return false;
    const int status = TAccountDateStatusDao::selectById(accountId()).dateStatus;
    // Statuses 0, 1 and 2 count as a date still under way. A status of 3 or -1 gives false.
    return status >= 0 && status <= 2;
}

// The first string is the loading background, the second the character id of the date. Both are
// empty if the account has no status row or its spot is not in the master table, so callers should
// expect a blank pair.
std::pair<std::string, std::string> HideoutWork::getChibiMovingLoadingInfo() {
    std::pair<std::string, std::string> info;
    if (!TAccountDateStatusDao::isById(accountId())) return info;
    const TAccountDateStatus& status = TAccountDateStatusDao::selectById(accountId());
    if (!MDateSpotDao::isById(status.dateSpotId)) return info;
    const MDateSpot& spot = MDateSpotDao::selectById(status.dateSpotId);
    // The background follows the time of day stored with the date, not the present time. If the
    // stored type is neither of the two, the first string stays empty while the character id is
    // still filled in.
    if (status.dateTimeType == DateTimeType::DAYTIME) info.first = spot.loadingDaytimeBackground.str();
    if (status.dateTimeType == DateTimeType::NIGHT) info.first = spot.loadingNightBackground.str();
    info.second = status.characterId;
    return info;
}

// The time is stored as text and parsed again by displayedDateInvitePopup through
// DateUtil::timeValueOf, so this format has to remain one that function can read. The synced time
// is used, the same source as the opening checks.
void HideoutWork::saveDateInviteLastDate() {
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(
        kDateInviteLastDateKey,
        DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime()));
    store->flush();
}

// Stores an empty text, which reads the same as a key that was never set. The next call of
// displayedDateInvitePopup therefore returns true.
void HideoutWork::resetDateInviteLastDate() {
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(kDateInviteLastDateKey, "");
    store->flush();
}

std::string HideoutWork::getDateInviteLastDate() {
    return engine::UserDefault::getInstance()->getStringForKey(kDateInviteLastDateKey, "");
}

// True means that no invitation is recorded for the current game day: either nothing is saved or
// the saved time falls on another day. The call changes nothing itself, so it keeps returning true
// until saveDateInviteLastDate runs. After that it is false until the game day changes, which is
// what limits the invitation to once a day.
bool HideoutWork::displayedDateInvitePopup() {
    const std::string last = getDateInviteLastDate();
    if (last.empty()) return true;
    return !DateUtil::isGameToday(DateUtil::timeValueOf(last));
}

// Push counts as enabled until the player's choice is first saved.
bool HideoutWork::getDatePushEnabled() {
    return engine::UserDefault::getInstance()->getBoolForKey(kDatePushKey, true);
}

void HideoutWork::setDatePushEnabled(bool flag) {
    auto* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kDatePushKey, flag);
    store->flush();
}
