#include "Classes/pelmora/option/PelmoraOptionManager.h"

#include <cstdlib>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/platform/UserDefault.h"

namespace {
// The store's route: straight to the engine's store, shared by every account.
engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// The present box receives these categories together until the player changes them.
constexpr unsigned int kDefaultPresentCategory = 15;

constexpr const char* kBGMVolume = "pelmora:bgm_volume";
constexpr const char* kSEVolume = "pelmora:se_volume";
constexpr const char* kVoiceVolume = "pelmora:voice_volume";
constexpr const char* kAutoSpeed = "pelmora:auto_speed";
constexpr const char* kTextSpeed = "pelmora:text_speed";
constexpr const char* kNoticeST = "pelmora:notice_st";
constexpr const char* kSkillCutIn = "pelmora:skill_cutin";
constexpr const char* kReviewPopup = "pelmora:review_popup";
constexpr const char* kGoodbyeShowGR = "pelmora:goodbye_show_gr";
constexpr const char* kTrainingEducation = "pelmora:training_education";
constexpr const char* kShowPaymentAlert = "pelmora:show_payment_alert";
constexpr const char* kPresentCategory = "pelmora:present_category";
constexpr const char* kLatestAreaGroupId = "pelmora:latest_area_group_id";
constexpr const char* kBattleSpeedFlag = "pelmora:battle_speed_flag";
constexpr const char* kAuto = "pelmora:auto";
constexpr const char* kAutoSkill = "pelmora:auto_skill";
constexpr const char* kKeepScreenOn = "pelmora:keep_screen_on_flag";
constexpr const char* kChoiceInfo = "choiceInfo";
constexpr const char* kEventChoiceInfo = "pelmora:eventChoiceInfo";
constexpr const char* kAutoResourceDelete = "pelmora:auto_resource_delete";
constexpr const char* kAutoEditStatus = "pelmora:auto_edit_setting_status";
constexpr const char* kAutoEditAttr = "pelmora:auto_edit_setting_attr";
constexpr const char* kAutoEditPrince = "pelmora:auto_edit_target_prince";
constexpr const char* kAutoEditMemopi = "pelmora:auto_edit_target_memopi";
constexpr const char* kAutoSupportStatus = "pelmora:auto_support_edit_setting_status";
constexpr const char* kAutoSupportPrince = "pelmora:auto_support_edit_target_prince";
constexpr const char* kAutoSupportMemopi = "pelmora:auto_support_edit_target_memopi";
constexpr const char* kArchivePrince = "pelmora:archive_sort_prince";
constexpr const char* kArchiveActor = "pelmora:archive_sort_actor";
constexpr const char* kArchiveAge = "pelmora:archive_sort_age";
constexpr const char* kArchiveAttribute = "pelmora:archive_sort_attribute";
constexpr const char* kArchiveMeet = "pelmora:archive_sort_meet";
constexpr const char* kArchiveMemopiPrince = "pelmora:archive_sort_memopi_prince";
constexpr const char* kArchiveMemopiRarity = "pelmora:archive_sort_memopi_rarity";
constexpr const char* kArchiveMemopiOnlyHave = "pelmora:archive_sort_memopi_only_have";
constexpr const char* kArchiveStillPrince = "pelmora:archive_sort_still_prince";
constexpr const char* kArchiveStillOnlyHave = "pelmora:archive_sort_still_only_have";
constexpr const char* kMemopiModePrince = "pelmora:memopi_mode_sort_memopi_prince";
constexpr const char* kMemopiModeRarity = "pelmora:memopi_mode_sort_memopi_rarity";
constexpr const char* kCardStoryPrince = "pelmora:card_story_sort_prince";
constexpr const char* kCardStoryActor = "pelmora:card_story_sort_actor";
constexpr const char* kCardStoryEvent = "pelmora:card_story_sort_event";
constexpr const char* kCardStorySortType = "pelmora:card_story_sort_type";
constexpr const char* kCardStoryCondition = "pelmora:card_story_condition_type";
constexpr const char* kCardStoryDescend = "pelmora:card_story_descend_order";
constexpr const char* kInformationOpenTime = "pelmora:information_open_time";
constexpr const char* kMapInTime = "pelmora:map_in_time";
constexpr const char* kAreaStoryOpenTime = "pelmora:areaStory_open_time";
constexpr const char* kCampaignInfoOpen = "pelmora:campaign_info_open";
constexpr const char* kCNAIBattleOn = "pelmora:cn_ai_battle_on";
constexpr const char* kCNAgreement = "pelmora:cn_agreement";

std::string withId(const char* key, long id) {
    return std::string(key) + std::to_string(id);
}
std::string awardKey(const char* key, const std::string& award) {
    return std::string(key) + ":" + award;
}
std::string agreementKey() {
    return std::string(kCNAgreement) + "_" + PlatformUtils::getUUID();
}

template <class E> std::vector<E> enumList(const std::string& text) {
    std::vector<E> out;
    for (int v : PelmoraOptionManager::splitList(text))
        out.push_back(static_cast<E>(v));
    return out;
}
template <class E> std::string listText(const std::vector<E>& list) {
    std::vector<int> values;
    for (E e : list)
        values.push_back(static_cast<int>(e));
    return PelmoraOptionManager::joinList(values);
}
} // namespace

namespace {
PelmoraOptionManager* s_pelmoraOptionManager = nullptr;
} // namespace

PelmoraOptionManager* PelmoraOptionManager::getInstance() {
    if (!s_pelmoraOptionManager) {
        s_pelmoraOptionManager = new PelmoraOptionManager();
        s_pelmoraOptionManager->init();
    }
    return s_pelmoraOptionManager;
}

void PelmoraOptionManager::destroyInstance() {
    delete s_pelmoraOptionManager;
    s_pelmoraOptionManager = nullptr;
}

void PelmoraOptionManager::flush() {
    CNUserDefault::flush();
}

#define PELMORA_FLUSH_IF(f)                                                                                  \
    do {                                                                                                     \
        if (f) this->flush();                                                                                \
    } while (0)

std::string PelmoraOptionManager::joinList(const std::vector<int>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ",";
        out += std::to_string(values[i]);
    }
    return out;
}

std::vector<int> PelmoraOptionManager::splitList(const std::string& text) {
    std::vector<int> out;
    if (text.empty()) return out;
    // Every separator counts, so an empty piece reads as 0 like a piece that is no number.
    size_t start = 0;
    while (true) {
        size_t at = text.find(',', start);
        std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        out.push_back(std::atoi(piece.c_str()));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// Volumes
bool PelmoraOptionManager::isBGMVolumeKeyExist() {
    return CNUserDefault::getFloatForKey(kBGMVolume, -1.0f) >= 0.0f;
}
bool PelmoraOptionManager::isSEVolumeKeyExist() {
    return CNUserDefault::getFloatForKey(kSEVolume, -1.0f) >= 0.0f;
}
float PelmoraOptionManager::getBGMVolume() {
    float d = (isBGMVolumeKeyExist() || isSEVolumeKeyExist()) ? 1.0f : 0.5f;
    return CNUserDefault::getFloatForKey(kBGMVolume, d);
}
float PelmoraOptionManager::getSEVolume() {
    float d = (isBGMVolumeKeyExist() || isSEVolumeKeyExist()) ? 1.0f : 0.5f;
    return CNUserDefault::getFloatForKey(kSEVolume, d);
}
void PelmoraOptionManager::setBGMVolume(float v, bool f) {
    if (!isSEVolumeKeyExist()) CNUserDefault::setFloatForKey(kSEVolume, 0.5f);
    CNUserDefault::setFloatForKey(kBGMVolume, v);
    PELMORA_FLUSH_IF(f);
}
void PelmoraOptionManager::setSEVolume(float v, bool f) {
    if (!isBGMVolumeKeyExist()) CNUserDefault::setFloatForKey(kBGMVolume, 0.5f);
    CNUserDefault::setFloatForKey(kSEVolume, v);
    PELMORA_FLUSH_IF(f);
}
float PelmoraOptionManager::getVoiceVolume() {
    return CNUserDefault::getFloatForKey(kVoiceVolume, 1.0f);
}
void PelmoraOptionManager::setVoiceVolume(float v, bool f) {
    CNUserDefault::setFloatForKey(kVoiceVolume, v);
    PELMORA_FLUSH_IF(f);
}

// Simple settings: getter default, setter with flush flag.
#define WRAPPER_BOOL(Get, Set, key, def)                                                                     \
    bool PelmoraOptionManager::Get() {                                                                       \
        return CNUserDefault::getBoolForKey(key, def);                                                       \
    }                                                                                                        \
    void PelmoraOptionManager::Set(bool v, bool f) {                                                         \
        CNUserDefault::setBoolForKey(key, v);                                                                \
        PELMORA_FLUSH_IF(f);                                                                                 \
    }
#define STORE_BOOL(Get, Set, key, def)                                                                       \
    bool PelmoraOptionManager::Get() {                                                                       \
        return store()->getBoolForKey(key, def);                                                             \
    }                                                                                                        \
    void PelmoraOptionManager::Set(bool v, bool f) {                                                         \
        store()->setBoolForKey(key, v);                                                                      \
        PELMORA_FLUSH_IF(f);                                                                                 \
    }
#define WRAPPER_STRING(Get, Set, key)                                                                        \
    std::string PelmoraOptionManager::Get() {                                                                \
        return CNUserDefault::getStringForKey(key, "");                                                      \
    }                                                                                                        \
    void PelmoraOptionManager::Set(const std::string& v, bool f) {                                           \
        CNUserDefault::setStringForKey(key, v);                                                              \
        PELMORA_FLUSH_IF(f);                                                                                 \
    }
#define STORE_STRING(Get, Set, key)                                                                          \
    std::string PelmoraOptionManager::Get() {                                                                \
        return store()->getStringForKey(key, "");                                                            \
    }                                                                                                        \
    void PelmoraOptionManager::Set(const std::string& v, bool f) {                                           \
        store()->setStringForKey(key, v);                                                                    \
        PELMORA_FLUSH_IF(f);                                                                                 \
    }
#define STORE_INT(Get, Set, key, def)                                                                        \
    int PelmoraOptionManager::Get() {                                                                        \
        return store()->getIntegerForKey(key, def);                                                          \
    }                                                                                                        \
    void PelmoraOptionManager::Set(int v, bool f) {                                                          \
        store()->setIntegerForKey(key, v);                                                                   \
        PELMORA_FLUSH_IF(f);                                                                                 \
    }

ScenarioAutoPlaySpeed PelmoraOptionManager::getAutoPlaySpeed() {
    return static_cast<ScenarioAutoPlaySpeed>(CNUserDefault::getIntegerForKey(kAutoSpeed, 1));
}
void PelmoraOptionManager::setAutoPlaySpeed(ScenarioAutoPlaySpeed s, bool f) {
    CNUserDefault::setIntegerForKey(kAutoSpeed, s);
    PELMORA_FLUSH_IF(f);
}
DrawTextSpeed PelmoraOptionManager::getDrawTextSpeed() {
    return static_cast<DrawTextSpeed>(CNUserDefault::getIntegerForKey(kTextSpeed, 0));
}
void PelmoraOptionManager::setDrawTextSpeed(DrawTextSpeed s, bool f) {
    CNUserDefault::setIntegerForKey(kTextSpeed, s);
    PELMORA_FLUSH_IF(f);
}
float PelmoraOptionManager::getDrawTextIntervalTime() {
    switch (getDrawTextSpeed()) {
    case DRAW_TEXT_SPEED_FAST:
        return 0.0125f;
    case DRAW_TEXT_SPEED_ALL:
        return 0.0f;
    default:
        return 0.025f; // also any value the settings screen never writes
    }
}

WRAPPER_BOOL(getPushNoticeST, setPushNoticeST, kNoticeST, true)
WRAPPER_BOOL(getSkillCutIn, setSkillCutIn, kSkillCutIn, true)

ShowReviewPopup PelmoraOptionManager::getReviewPopup() {
    return static_cast<ShowReviewPopup>(CNUserDefault::getIntegerForKey(kReviewPopup, 0));
}
void PelmoraOptionManager::setReviewPopup(ShowReviewPopup s, bool f) {
    CNUserDefault::setIntegerForKey(kReviewPopup, s);
    PELMORA_FLUSH_IF(f);
}

WRAPPER_BOOL(getShowGoldRace, setShowGoldRace, kGoodbyeShowGR, true)
WRAPPER_BOOL(getShowEducation, setShowEducation, kTrainingEducation, true)
// The spending alert's key belongs to the payment-limit rules; it is read and
// written here in the same form they use.
WRAPPER_BOOL(getShowPaymentAlert, setShowPaymentAlert, kShowPaymentAlert, true)

unsigned int PelmoraOptionManager::getPresentCategory() {
    return static_cast<unsigned int>(
        CNUserDefault::getIntegerForKey(kPresentCategory, static_cast<int>(kDefaultPresentCategory)));
}
void PelmoraOptionManager::setPresentCategory(unsigned int c, bool f) {
    CNUserDefault::setIntegerForKey(kPresentCategory, static_cast<int>(c));
    PELMORA_FLUSH_IF(f);
}

void PelmoraOptionManager::saveLatestAreaGroupId(long id, bool f) {
    CNUserDefault::setDoubleForKey(kLatestAreaGroupId, static_cast<double>(id));
    PELMORA_FLUSH_IF(f);
}
long PelmoraOptionManager::getLatestAreaGroupId() {
    const double v = CNUserDefault::getDoubleForKey(kLatestAreaGroupId, 0.0);
    // A damaged value that no id can be (NaN, an infinity, beyond 64 bits) reads as none
    // instead of an undefined conversion.
    if (!(v > -9.2e18 && v < 9.2e18)) return 0;
    return static_cast<long>(v);
}
WRAPPER_BOOL(getBattleSpeedFlag, setBattleSpeedFlag, kBattleSpeedFlag, false)

unsigned int PelmoraOptionManager::getAutoStatus() {
    // The battle asks several times a frame: the value is kept until the settings change.
    // The count is read first, so a change made while reading is picked up next time.
    const std::uint64_t changes = engine::UserDefault::changeCount();
    if (!_autoStatusKept || changes != _autoStatusChanges) {
        _autoStatus = static_cast<unsigned int>(store()->getIntegerForKey(kAuto, 0));
        _autoStatusChanges = changes;
        _autoStatusKept = true;
    }
    return _autoStatus;
}
void PelmoraOptionManager::setAutoStatus(unsigned int mode, bool f) {
    store()->setIntegerForKey(kAuto, static_cast<int>(mode));
    PELMORA_FLUSH_IF(f);
}
STORE_BOOL(getAutoSkill, setAutoSkill, kAutoSkill, false)
bool PelmoraOptionManager::getKeepScreenOn() {
    return store()->getIntegerForKey(kKeepScreenOn, 0) != 0;
}
void PelmoraOptionManager::setKeepScreenOn(bool on, bool f) {
    store()->setIntegerForKey(kKeepScreenOn, on ? 1 : 0);
    PELMORA_FLUSH_IF(f);
}

std::string PelmoraOptionManager::getChoiceInfo() {
    return CNUserDefault::getStringForKey(kChoiceInfo, "");
}
void PelmoraOptionManager::setChoiceInfo(std::string v, bool f) {
    CNUserDefault::setStringForKey(kChoiceInfo, v);
    PELMORA_FLUSH_IF(f);
}
std::string PelmoraOptionManager::getEventChoiceInfo() {
    return CNUserDefault::getStringForKey(kEventChoiceInfo, "");
}
void PelmoraOptionManager::setEventChoiceInfo(std::string v, bool f) {
    CNUserDefault::setStringForKey(kEventChoiceInfo, v);
    PELMORA_FLUSH_IF(f);
}
WRAPPER_BOOL(getAutoResourceDelete, setAutoResourceDelete, kAutoResourceDelete, true)

void PelmoraOptionManager::setAutoEditSetting(int status, int attr, bool f) {
    CNUserDefault::setIntegerForKey(kAutoEditStatus, status);
    CNUserDefault::setIntegerForKey(kAutoEditAttr, attr);
    PELMORA_FLUSH_IF(f);
}
std::pair<int, int> PelmoraOptionManager::getAutoEditSetting() {
    return {CNUserDefault::getIntegerForKey(kAutoEditStatus, 1),
            CNUserDefault::getIntegerForKey(kAutoEditAttr, 0)};
}
void PelmoraOptionManager::setAutoEditTarget(bool prince, bool memopi, bool f) {
    CNUserDefault::setBoolForKey(kAutoEditPrince, prince);
    CNUserDefault::setBoolForKey(kAutoEditMemopi, memopi);
    PELMORA_FLUSH_IF(f);
}
std::pair<bool, bool> PelmoraOptionManager::getAutoEditTarget() {
    return {CNUserDefault::getBoolForKey(kAutoEditPrince, true),
            CNUserDefault::getBoolForKey(kAutoEditMemopi, true)};
}
void PelmoraOptionManager::setAutoSupportEditSetting(int status, bool f) {
    store()->setIntegerForKey(kAutoSupportStatus, status);
    PELMORA_FLUSH_IF(f);
}
int PelmoraOptionManager::getAutoSupportEditSetting() {
    return store()->getIntegerForKey(kAutoSupportStatus, 1);
}
void PelmoraOptionManager::setAutoSupportEditTarget(bool prince, bool memopi, bool f) {
    store()->setBoolForKey(kAutoSupportPrince, prince);
    store()->setBoolForKey(kAutoSupportMemopi, memopi);
    PELMORA_FLUSH_IF(f);
}
std::pair<bool, bool> PelmoraOptionManager::getAutoSupportEditTarget() {
    return {store()->getBoolForKey(kAutoSupportPrince, true),
            store()->getBoolForKey(kAutoSupportMemopi, true)};
}

WRAPPER_STRING(getArchivePrinceSetting, setArchivePrinceSetting, kArchivePrince)
WRAPPER_STRING(getArchiveActorSetting, setArchiveActorSetting, kArchiveActor)
WRAPPER_STRING(getArchiveAgeSetting, setArchiveAgeSetting, kArchiveAge)
void PelmoraOptionManager::setArchiveAttributeSetting(const std::vector<CardAttr>& list, bool f) {
    CNUserDefault::setStringForKey(kArchiveAttribute, listText(list));
    PELMORA_FLUSH_IF(f);
}
std::vector<CardAttr> PelmoraOptionManager::getArchiveAttributeSetting() {
    return enumList<CardAttr>(CNUserDefault::getStringForKey(kArchiveAttribute, ""));
}
WRAPPER_BOOL(getArchiveViewOnlyMeetFlg, setArchiveViewOnlyMeetFlg, kArchiveMeet, false)
WRAPPER_STRING(getArchiveMemopiPrinceSetting, setArchiveMemopiPrinceSetting, kArchiveMemopiPrince)
void PelmoraOptionManager::setArchiveMemopiRaritySetting(const std::vector<MemoryPieceRarityType>& list,
                                                         bool f) {
    CNUserDefault::setStringForKey(kArchiveMemopiRarity, listText(list));
    PELMORA_FLUSH_IF(f);
}
std::vector<MemoryPieceRarityType> PelmoraOptionManager::getArchiveMemopiRaritySetting() {
    return enumList<MemoryPieceRarityType>(CNUserDefault::getStringForKey(kArchiveMemopiRarity, ""));
}
WRAPPER_BOOL(getArchiveViewMemopiOnlyHaveFlg, setArchiveViewMemopiOnlyHaveFlg, kArchiveMemopiOnlyHave, false)
WRAPPER_STRING(getArchiveStillPrinceSetting, setArchiveStillPrinceSetting, kArchiveStillPrince)
WRAPPER_BOOL(getArchiveViewStillOnlyHaveFlg, setArchiveViewStillOnlyHaveFlg, kArchiveStillOnlyHave, false)
WRAPPER_STRING(getMemopiModePrinceSetting, setMemopiModePrinceSetting, kMemopiModePrince)
void PelmoraOptionManager::setMemopiModeRaritySetting(const std::vector<MemoryPieceRarityType>& list,
                                                      bool f) {
    CNUserDefault::setStringForKey(kMemopiModeRarity, listText(list));
    PELMORA_FLUSH_IF(f);
}
std::vector<MemoryPieceRarityType> PelmoraOptionManager::getMemopiModeRaritySetting() {
    return enumList<MemoryPieceRarityType>(CNUserDefault::getStringForKey(kMemopiModeRarity, ""));
}

STORE_STRING(getCardStoryPrinceSetting, setCardStoryPrinceSetting, kCardStoryPrince)
STORE_STRING(getCardStoryActorSetting, setCardStoryActorSetting, kCardStoryActor)
STORE_STRING(getCardStoryEventSetting, setCardStoryEventSetting, kCardStoryEvent)
STORE_INT(getCardStorySortTypeSetting, setCardStorySortTypeSetting, kCardStorySortType, 0)
STORE_INT(getCardStoryConditionTypeValSetting, setCardStoryConditionTypeValSetting, kCardStoryCondition, 0)
STORE_INT(getCardStoryDescendOrderValSetting, setCardStoryDescendOrderSetting, kCardStoryDescend, 0)

STORE_STRING(getInformationOpenTime, setInformationOpenTime, kInformationOpenTime)
void PelmoraOptionManager::setMapInTime(long id, const std::string& time, bool f) {
    store()->setStringForKey(withId(kMapInTime, id).c_str(), time);
    PELMORA_FLUSH_IF(f);
}
std::string PelmoraOptionManager::getMapInTime(long id) {
    return store()->getStringForKey(withId(kMapInTime, id).c_str(), "");
}
void PelmoraOptionManager::setVisibleMapVignetteNewMark(long id, bool on, bool f) {
    store()->setBoolForKey(withId(kAreaStoryOpenTime, id).c_str(), on);
    PELMORA_FLUSH_IF(f);
}
bool PelmoraOptionManager::getVisibleMapVignetteNewMark(long id) {
    return store()->getBoolForKey(withId(kAreaStoryOpenTime, id).c_str(), false);
}
void PelmoraOptionManager::setCampaignInfoOpenId(int id, bool f) {
    store()->setBoolForKey(withId(kCampaignInfoOpen, id).c_str(), true);
    PELMORA_FLUSH_IF(f);
}
bool PelmoraOptionManager::getCampaignInfoOpenId(int id) {
    return store()->getBoolForKey(withId(kCampaignInfoOpen, id).c_str(), false);
}

WRAPPER_BOOL(getCNAIBattleOn, setCNAIBattleOn, kCNAIBattleOn, false)
bool PelmoraOptionManager::getCNUserAgreement() {
    return CNUserDefault::getBoolForKey(agreementKey().c_str(), false);
}
void PelmoraOptionManager::setCNUserAgreement(bool on, bool f) {
    CNUserDefault::setBoolForKey(agreementKey().c_str(), on);
    PELMORA_FLUSH_IF(f);
}

// Award screens
void PelmoraOptionManager::setAwardAttributeSetting(const std::string& award,
                                                    const std::vector<CardAttr>& list, bool f) {
    CNUserDefault::setStringForKey(awardKey("pelmora:award_search_attribute", award).c_str(), listText(list));
    PELMORA_FLUSH_IF(f);
}
std::vector<CardAttr> PelmoraOptionManager::getAwardAttributeSetting(const std::string& award) {
    return enumList<CardAttr>(
        CNUserDefault::getStringForKey(awardKey("pelmora:award_search_attribute", award).c_str(), ""));
}
#define AWARD_STRING(Get, Set, key)                                                                          \
    void PelmoraOptionManager::Set(const std::string& award, const std::string& v, bool f) {                 \
        CNUserDefault::setStringForKey(awardKey(key, award).c_str(), v);                                     \
        PELMORA_FLUSH_IF(f);                                                                                 \
    }                                                                                                        \
    std::string PelmoraOptionManager::Get(const std::string& award) {                                        \
        return CNUserDefault::getStringForKey(awardKey(key, award).c_str(), "");                             \
    }
AWARD_STRING(getAwardPrinceSetting, setAwardPrinceSetting, "pelmora:award_search_prince")
AWARD_STRING(getAwardActorSetting, setAwardActorSetting, "pelmora:award_search_actor")
AWARD_STRING(getAwardAgeSetting, setAwardAgeSetting, "pelmora:award_search_age")
void PelmoraOptionManager::setAwardViewOnlyVotedFlg(const std::string& award, bool on, bool f) {
    CNUserDefault::setBoolForKey(awardKey("pelmora:arward_search_vote", award).c_str(), on);
    PELMORA_FLUSH_IF(f);
}
bool PelmoraOptionManager::getAwardViewOnlyVotedFlg(const std::string& award) {
    return CNUserDefault::getBoolForKey(awardKey("pelmora:arward_search_vote", award).c_str(), false);
}
WRAPPER_BOOL(getAwardShowPrinceSwipeEnable, setAwardShowPrinceSwipeEnable, "pelmora:award_show_princes_swipe",
             true)

// Caller-keyed settings
void PelmoraOptionManager::setSortPopupBool(const std::string& key, bool v, bool f) {
    store()->setBoolForKey(key.c_str(), v);
    PELMORA_FLUSH_IF(f);
}
bool PelmoraOptionManager::getSortPopupBool(const std::string& key, bool d) {
    return store()->getBoolForKey(key.c_str(), d);
}
void PelmoraOptionManager::setSortPopupString(const std::string& key, const std::string& v, bool f) {
    store()->setStringForKey(key.c_str(), v);
    PELMORA_FLUSH_IF(f);
}
std::string PelmoraOptionManager::getSortPopupString(const std::string& key) {
    return store()->getStringForKey(key.c_str(), "");
}
void PelmoraOptionManager::setSortPopupInt64_t(const std::string& key, long v, bool f) {
    store()->setDoubleForKey(key.c_str(), static_cast<double>(v));
    PELMORA_FLUSH_IF(f);
}
long PelmoraOptionManager::getSortPopupInt64_t(const std::string& key) {
    const double v = store()->getDoubleForKey(key.c_str(), 0.0);
    // A damaged value that no id can be reads as none instead of overflowing.
    if (!(v > -9.2e18 && v < 9.2e18)) return 0;
    return static_cast<long>(v);
}
void PelmoraOptionManager::setSortPopupInt(const std::string& key, int v, bool f) {
    store()->setIntegerForKey(key.c_str(), v);
    PELMORA_FLUSH_IF(f);
}
int PelmoraOptionManager::getSortPopupInt(const std::string& key, int d) {
    return store()->getIntegerForKey(key.c_str(), d);
}
void PelmoraOptionManager::saveIntByKey(const std::string& key, int v, bool f) {
    store()->setIntegerForKey(key.c_str(), v);
    PELMORA_FLUSH_IF(f);
}
int PelmoraOptionManager::getIntByKey(const std::string& key) {
    return store()->getIntegerForKey(key.c_str(), 0);
}
void PelmoraOptionManager::saveStringByKey(const std::string& key, const std::string& v, bool f) {
    store()->setStringForKey(key.c_str(), v);
    PELMORA_FLUSH_IF(f);
}
std::string PelmoraOptionManager::getStringByKey(const std::string& key) {
    return store()->getStringForKey(key.c_str(), "");
}

// PelmoraDataManager
namespace {
PelmoraDataManager* s_pelmoraDataManager = nullptr;
} // namespace

PelmoraDataManager* PelmoraDataManager::getInstance() {
    if (!s_pelmoraDataManager) {
        s_pelmoraDataManager = new PelmoraDataManager();
        s_pelmoraDataManager->init();
    }
    return s_pelmoraDataManager;
}

void PelmoraDataManager::destroyInstance() {
    delete s_pelmoraDataManager;
    s_pelmoraDataManager = nullptr;
}

void PelmoraDataManager::flush() {
    store()->flush();
}

bool PelmoraDataManager::getEventShowNotifFlg(long eventId) {
    std::string text = CNUserDefault::getStringForKey(m_key, "");
    if (text.empty()) return true;
    engine::ValueMap map = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
    auto it = map.find("v1");
    if (it == map.end()) return false;
    if (it->second.getType() != engine::Value::Type::VECTOR) return true;
    for (const engine::Value& v : it->second.asValueVector())
        if (std::atoll(v.asString().c_str()) == static_cast<long long>(eventId)) return false;
    return true;
}

void PelmoraDataManager::setEventShowNotifFlg(long eventId, bool flush) {
    std::string text = CNUserDefault::getStringForKey(m_key, "");
    engine::ValueMap map;
    engine::ValueVector list;
    if (!text.empty()) {
        map = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
        auto it = map.find("v1");
        if (it != map.end() && it->second.getType() == engine::Value::Type::VECTOR)
            list = it->second.asValueVector();
    }
    list.push_back(engine::Value(std::to_string(static_cast<long long>(eventId))));

    // Only events that are running now stay, so the list never grows past them.
    std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    engine::ValueVector kept;
    for (const engine::Value& v : list) {
        long long id = std::atoll(v.asString().c_str());
        auto [begin, end] = MPlanEventDao::selectAll();
        for (auto row = begin; row != end; ++row) {
            const MPlanEvent& e = row->second;
            if (e.planEventId == id &&
                DateUtil::isStillValidNow(now, e.planEventStartDate, e.planEventEndDate)) {
                kept.push_back(v);
                break;
            }
        }
    }
    map["v1"] = engine::Value(kept);
    char* json = CCJSONConverter::getInstance()->strFrom(map);
    if (!json) return;
    CNUserDefault::setStringForKey(m_key, json);
    std::free(json);
    if (flush) this->flush();
}
