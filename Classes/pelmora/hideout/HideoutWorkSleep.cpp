// The prince's daily rhythm as the server keeps it (greetings, sleep, the present) and the
// room music: the player's choice while its period runs, else the default cue.
#include <string>

#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MHideoutBgmDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutLifeTimeData.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Value.h"
#include "engine/platform/UserDefault.h"

namespace {
// These three keys carry no character id, so the settings hold for all princes alike.
constexpr const char* kLifeTimePushKey = "pelmora:hideout:life_time_push";
constexpr const char* kBgmIdKey = "pelmora:hideout:bgm_id";
constexpr const char* kSleepingBgmKey = "pelmora:hideout:sleeping_bgm_flag";

void storeBool(const char* key, bool flag) {
    auto* store = engine::UserDefault::getInstance();
    store->setBoolForKey(key, flag);
    store->flush();
}

// An empty date leaves that side open, so a row with neither date is always enabled. Both ends
// belong to the period.
bool enabledNow(const MHideoutBgm& row, std::int64_t now) {
    if (!row.startDate.empty() && now < DateUtil::timeValueOf(row.startDate.str())) return false;
    if (!row.endDate.empty() && now > DateUtil::timeValueOf(row.endDate.str())) return false;
    return true;
}
} // namespace

bool HideoutWork::canGoodMorning() {
    return getUserHideoutRecord().goodMorningFlg == 1;
}
bool HideoutWork::canGoodNight() {
    return getUserHideoutRecord().goodNightFlg == 1;
}
bool HideoutWork::canReceivePresent() {
    return getUserHideoutRecord().presentReceiveFlg == 1;
}
// Follows the state in the account's record, not the clock. It also decides the time slot of the
// furniture files and, with the player's setting, the room music.
bool HideoutWork::isSleeping() {
    return getUserHideoutRecord().sleepStatus == 1;
}

// The record keeps the time as text with a zone; the result is the converted local time.
std::int64_t HideoutWork::getGoodMorningPlayTime() {
    return PelmoraTimeUtils::zonedTextToLocalTime(getUserHideoutRecord().goodMorningPlayDate);
}
std::int64_t HideoutWork::getGoodNightPlayTime() {
    return PelmoraTimeUtils::zonedTextToLocalTime(getUserHideoutRecord().goodNightPlayDate);
}

// Counts as on until the player has stored a choice.
bool HideoutWork::getLifeTimePushEnabled() {
    return engine::UserDefault::getInstance()->getBoolForKey(kLifeTimePushKey, true);
}
void HideoutWork::setLifeTimePushEnabled(bool flag) {
    storeBool(kLifeTimePushKey, flag);
}

MVoice HideoutWork::getCurrentCharacterGoodMorningVoiceMaster() {
    return MVoiceDao::selectById(getCurrentHideoutPrinceMaster().goodMorningVoiceId);
}
MVoice HideoutWork::getCurrentCharacterGoodNightVoiceMaster() {
    return MVoiceDao::selectById(getCurrentHideoutPrinceMaster().goodNightVoiceId);
}
MVoice HideoutWork::getCurrentCharacterPresentVoiceMaster() {
    return MVoiceDao::selectById(getCurrentHideoutPrinceMaster().presentVoiceId);
}

// The time is read once, so the whole list is judged at the same moment.
std::vector<MHideoutBgm> HideoutWork::getEnabledBgmMasterList() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<MHideoutBgm> rows;
    const auto [begin, end] = MHideoutBgmDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (enabledNow(it->second, now)) rows.push_back(it->second);
    return rows;
}

// The configuration names a cue, while the player's choice is stored as a row id, so the cue is
// looked up among the enabled rows. 0 means that no enabled row has it.
std::int64_t HideoutWork::getDefaultHideoutBgmId() {
    const std::string cue = HideoutConfigWork::getDefaultBgmId();
    for (const MHideoutBgm& row : getEnabledBgmMasterList())
        if (row.bgmId.view() == cue) return row.hideoutBgmId;
    return 0;
}

// The stored choice, or the default's id when none is stored. The choice is returned even if its
// period is over; playHideoutBgm deals with that.
std::int64_t HideoutWork::getHideoutBgmId() {
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey(
        kBgmIdKey, std::to_string(getDefaultHideoutBgmId()));
    // The id is 64 bits wide and stored as text by setHideoutBgmId, so it is turned back into a
    // number here.
    return engine::Value(stored).asInt64();
}

// Only stores the choice; the music changes with the next call of playHideoutBgm.
void HideoutWork::setHideoutBgmId(std::int64_t id) {
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(kBgmIdKey, std::to_string(id));
    store->flush();
}

bool HideoutWork::isHideoutDefaultSleepingBgmEnable() {
    return engine::UserDefault::getInstance()->getBoolForKey(kSleepingBgmKey, false);
}
void HideoutWork::setHideoutDefaultSleepingBgmEnable(bool flag) {
    storeBool(kSleepingBgmKey, flag);
}

void HideoutWork::playHideoutSleepingBgm() {
    PelmoraSoundManager::getInstance()->playBGM(HideoutConfigWork::getDefaultSleepingBgmId().c_str(), true);
}

// Picks the cue in this order: the sleeping cue, the player's choice, the default.
void HideoutWork::playHideoutBgm() {
    // Both are needed: a sleeping prince alone does not change the music while the setting is off,
    // which it is by default.
    if (isSleeping() && isHideoutDefaultSleepingBgmEnable()) {
        playHideoutSleepingBgm();
        return;
    }
    const std::int64_t id = getHideoutBgmId();
    // Starts with the default and is replaced only if the chosen id is among the enabled rows. A
    // choice whose period is over therefore plays the default, but stays stored and is used again
    // if its row becomes enabled once more.
    std::string cue = HideoutConfigWork::getDefaultBgmId();
    for (const MHideoutBgm& row : getEnabledBgmMasterList())
        if (row.hideoutBgmId == id) cue = row.bgmId.str();
    PelmoraSoundManager::getInstance()->playBGM(cue.c_str(), true);
}

// Wake-up and bed time come from the account's record; the two default methods below use fixed
// times and do not read it.
std::shared_ptr<HideoutLifeTimeData> HideoutWork::getWakeUpTime() {
    return HideoutLifeTimeData::makeShared(getUserHideoutRecord().goodMorningTime);
}
std::shared_ptr<HideoutLifeTimeData> HideoutWork::getBedTime() {
    return HideoutLifeTimeData::makeShared(getUserHideoutRecord().goodNightTime);
}
// 7:00 in the morning.
std::shared_ptr<HideoutLifeTimeData> HideoutWork::getDefaultWakeUpTime() {
    return HideoutLifeTimeData::makeShared(7, 0);
}
// 23:30 in the evening.
std::shared_ptr<HideoutLifeTimeData> HideoutWork::getDefaultBedTime() {
    return HideoutLifeTimeData::makeShared(23, 30);
}
