/*
 * Reads and writes the player's settings over two routes, CNUserDefault and the engine's
 * UserDefault, and records which events had their popup shown. A getter asks its route for a key
 * and names a default; a setter writes the key at once and then, if its flag asks, calls flush().
 * That call goes on to CNUserDefault::flush or, while a FlushBatch is open on the thread, leaves a
 * mark that the outermost batch acts on when it closes. The getter and setter of one setting must
 * agree on route, key and value type, or the saved value is not found again. Macros generate the
 * plain pairs, and lists are kept as comma-joined numbers.
 */
#include "Classes/pelmora/option/PelmoraOptionManager.h"

#include <climits>
#include <cstdlib>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/platform/UserDefault.h"

namespace {
// The store's route: straight to the engine's store, shared by every account.
engine::UserDefault* store() {
    // Calls made through here bypass CNUserDefault, so nothing that wrapper does with a key
    // applies to them. Moving a setting from one route to the other can therefore lose sight of
    // the value already saved.
    return engine::UserDefault::getInstance();
}

// The present box receives these categories together until the player changes them.
constexpr unsigned int kDefaultPresentCategory = 15;

// Nothing separates the key from the id: "pelmora:map_in_time" with 12 gives
// "pelmora:map_in_time12". A new per-id key must therefore not equal another one followed by
// digits, or two settings would share an entry.
std::string withId(const char* key, long id) {
    return std::string(key) + std::to_string(id);
}
// Award "1-2-3" with "pelmora:award_search_age" gives "pelmora:award_search_age:1-2-3", so the
// filters of one award do not touch those of another.
std::string awardKey(const char* key, const std::string& award) {
    return std::string(key) + ":" + award;
}
// The UUID is part of the key, so under a different UUID the agreement is looked up in another
// entry and reads as not given.
std::string agreementKey(const char* key) {
    return std::string(key) + "_" + PlatformUtils::getUUID();
}

// The values of a list text; a piece that is no number, or past the int range, reads as 0.
std::vector<int> splitList(const std::string& text) {
    std::vector<int> out;
    // An empty list is saved as an empty text and has to come back empty. Without this return the
    // loop below would find one empty piece and give a list holding a single 0.
    if (text.empty()) return out;
    // Every separator counts, so an empty piece reads as 0 like a piece that is no number.
    size_t start = 0;
    // The last piece is the one with no comma after it, and it is added before the loop ends.
    // "4,,7" gives 4, 0, 7, and "4," gives 4, 0.
    while (true) {
        size_t at = text.find(',', start);
        // After a trailing comma start equals the text's length, which substr accepts and answers
        // with an empty piece; it throws only for a larger start.
        std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        // A damaged file's piece past the int range reads as 0, like a piece that is no number.
        bool overflowed = false;
        const long long value = gamedata::parseDecimal(piece.c_str(), &overflowed);
        // The value is held in a long long until it has been compared with the int limits, so
        // 3000000000 becomes 0 here instead of being cut down by the cast to some unrelated
        // number.
        out.push_back(overflowed || value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}
// The cast does not check that a number is one of the enum's values, so a damaged text can yield
// elements with no enumerator. Code that switches on them needs a default.
template <class E> std::vector<E> enumList(const std::string& text) {
    std::vector<E> out;
    for (int v : splitList(text))
        out.push_back(static_cast<E>(v));
    return out;
}
// The reverse of enumList: order and duplicates are kept, and what is stored is the enumerators'
// numbers. Renumbering such an enum would change the meaning of lists already saved.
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

// The object is made on first use and init runs once for it. Later calls return the same pointer
// until destroyInstance.
PelmoraOptionManager* PelmoraOptionManager::getInstance() {
    if (!s_pelmoraOptionManager) {
        s_pelmoraOptionManager = new PelmoraOptionManager();
        s_pelmoraOptionManager->init();
    }
    return s_pelmoraOptionManager;
}

// Saved settings are unaffected, because the object holds only key texts. Pointers taken from
// getInstance before this call must not be used after it.
void PelmoraOptionManager::destroyInstance() {
    delete s_pelmoraOptionManager;
    s_pelmoraOptionManager = nullptr;
}

namespace {
// The depth counts the open batches of this thread, and the flag remembers that at least one flush
// was asked for meanwhile. Both live outside the manager, so destroying and recreating it does not
// disturb an open batch.
thread_local int t_batchDepth = 0;
thread_local bool t_flushHeld = false;
} // namespace

void PelmoraOptionManager::flush() {
    // Only the flush is postponed. The setters have already written their values, so a getter
    // called inside the batch is answered from the store as usual. Further requests just set the
    // same flag again.
    if (t_batchDepth > 0) {
        t_flushHeld = true;
        return;
    }
    // Serves both routes: the setters that write straight to the store also end up here when they
    // flush.
    CNUserDefault::flush();
}

PelmoraOptionManager::FlushBatch::FlushBatch() {
    ++t_batchDepth;
}

PelmoraOptionManager::FlushBatch::~FlushBatch() {
    // The decrement comes first in the condition because it must happen for each batch that
    // closes. With two nested batches and one held request, the inner close takes the depth from 2
    // to 1 and returns, and the outer one takes it to 0 and flushes. If nothing asked for a flush,
    // closing the outermost batch does none.
    if (--t_batchDepth > 0 || !t_flushHeld) return;
    // Cleared before flushing, so the next batch on this thread starts with no request pending.
    t_flushHeld = false;
    CNUserDefault::flush();
}

// Goes through the member flush(), not CNUserDefault::flush, so that an open FlushBatch can hold
// it back. The do/while form makes the macro a single statement that takes a semicolon like a
// call.
#define PELMORA_FLUSH_IF(f)                                                                                  \
    do {                                                                                                     \
        if (f) this->flush();                                                                                \
    } while (0)

std::string PelmoraOptionManager::joinList(const std::vector<int>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        // The comma is put in front of each value but the first, so none is left at the end for
        // splitList to read as an extra 0: {3, 0, 12} gives "3,0,12".
        if (i) out += ",";
        out += std::to_string(values[i]);
    }
    return out;
}

// Volumes
bool PelmoraOptionManager::isBGMVolumeKeyExist() {
    // The default of -1 stands for a missing key, as a real volume is not negative. A saved 0
    // (muted) still counts as existing.
    return CNUserDefault::getFloatForKey(_bgmVolume, -1.0f) >= 0.0f;
}
bool PelmoraOptionManager::isSEVolumeKeyExist() {
    return CNUserDefault::getFloatForKey(_seVolume, -1.0f) >= 0.0f;
}
float PelmoraOptionManager::getBGMVolume() {
    // With neither volume saved the default is 0.5. Once one of the two exists, the missing one
    // defaults to 1.0, a case the setters below avoid by writing both.
    float d = (isBGMVolumeKeyExist() || isSEVolumeKeyExist()) ? 1.0f : 0.5f;
    return CNUserDefault::getFloatForKey(_bgmVolume, d);
}
float PelmoraOptionManager::getSEVolume() {
    float d = (isBGMVolumeKeyExist() || isSEVolumeKeyExist()) ? 1.0f : 0.5f;
    return CNUserDefault::getFloatForKey(_seVolume, d);
}
void PelmoraOptionManager::setBGMVolume(float v, bool f) {
    // Without this line, saving only the music volume would make the effects volume jump from 0.5
    // to 1.0, since getSEVolume changes its default as soon as either key exists. On a fresh
    // store, setBGMVolume(0.8) leaves 0.8 for music and 0.5 for effects.
    if (!isSEVolumeKeyExist()) CNUserDefault::setFloatForKey(_seVolume, 0.5f);
    CNUserDefault::setFloatForKey(_bgmVolume, v);
    PELMORA_FLUSH_IF(f);
}
void PelmoraOptionManager::setSEVolume(float v, bool f) {
    // Pins the music volume in the same way, and only when it is missing, so a level the player
    // chose earlier is not overwritten.
    if (!isBGMVolumeKeyExist()) CNUserDefault::setFloatForKey(_bgmVolume, 0.5f);
    CNUserDefault::setFloatForKey(_seVolume, v);
    PELMORA_FLUSH_IF(f);
}
float PelmoraOptionManager::getVoiceVolume() {
    // Independent of the other two volumes: full until set, and setting it pins nothing.
    return CNUserDefault::getFloatForKey(_voiceVolume, 1.0f);
}
void PelmoraOptionManager::setVoiceVolume(float v, bool f) {
    CNUserDefault::setFloatForKey(_voiceVolume, v);
    PELMORA_FLUSH_IF(f);
}

// Simple settings: getter default, setter with flush flag.
#define WRAPPER_BOOL(Get, Set, key, def)                                                                     \
    bool PelmoraOptionManager::Get() const {                                                                 \
        return CNUserDefault::getBoolForKey(key, def);                                                       \
    }                                                                                                        \
    void PelmoraOptionManager::Set(bool v, bool f) {                                                         \
        CNUserDefault::setBoolForKey(key, v);                                                                \
        PELMORA_FLUSH_IF(f);                                                                                 \
    }
// The same pair as WRAPPER_BOOL on the direct route. The expansion is a member function body, so
// the key argument can be one of the private key fields or a literal. A new setting needs its two
// declarations in the class, a key and one such line.
#define STORE_BOOL(Get, Set, key, def)                                                                       \
    bool PelmoraOptionManager::Get() const {                                                                 \
        return store()->getBoolForKey(key, def);                                                             \
    }                                                                                                        \
    void PelmoraOptionManager::Set(bool v, bool f) {                                                         \
        store()->setBoolForKey(key, v);                                                                      \
        PELMORA_FLUSH_IF(f);                                                                                 \
    }
// Text settings have no default of their own: a key never saved and a key saved as "" read the
// same.
#define WRAPPER_STRING(Get, Set, key)                                                                        \
    std::string PelmoraOptionManager::Get() const {                                                          \
        return CNUserDefault::getStringForKey(key, "");                                                      \
    }                                                                                                        \
    void PelmoraOptionManager::Set(const std::string& v, bool f) {                                           \
        CNUserDefault::setStringForKey(key, v);                                                              \
        PELMORA_FLUSH_IF(f);                                                                                 \
    }
#define STORE_STRING(Get, Set, key)                                                                          \
    std::string PelmoraOptionManager::Get() const {                                                          \
        return store()->getStringForKey(key, "");                                                            \
    }                                                                                                        \
    void PelmoraOptionManager::Set(const std::string& v, bool f) {                                           \
        store()->setStringForKey(key, v);                                                                    \
        PELMORA_FLUSH_IF(f);                                                                                 \
    }
// The arguments are getter, setter, key and default. The names are pasted as given and must match
// the declarations in the class exactly.
#define STORE_INT(Get, Set, key, def)                                                                        \
    int PelmoraOptionManager::Get() const {                                                                  \
        return store()->getIntegerForKey(key, def);                                                          \
    }                                                                                                        \
    void PelmoraOptionManager::Set(int v, bool f) {                                                          \
        store()->setIntegerForKey(key, v);                                                                   \
        PELMORA_FLUSH_IF(f);                                                                                 \
    }

ScenarioAutoPlaySpeed PelmoraOptionManager::getAutoPlaySpeed() {
    // The default 1 is SCENARIO_AUTO_PLAY_SPEED_NORMAL. The stored number is cast without a check,
    // so code using the result should cope with values outside the enum.
    return static_cast<ScenarioAutoPlaySpeed>(CNUserDefault::getIntegerForKey(_autoSpeed, 1));
}
void PelmoraOptionManager::setAutoPlaySpeed(ScenarioAutoPlaySpeed s, bool f) {
    CNUserDefault::setIntegerForKey(_autoSpeed, s);
    PELMORA_FLUSH_IF(f);
}
DrawTextSpeed PelmoraOptionManager::getDrawTextSpeed() {
    // Here 0 is the normal speed, unlike the auto play speed, where 0 is the slow one.
    return static_cast<DrawTextSpeed>(CNUserDefault::getIntegerForKey(_textSpeed, 0));
}
void PelmoraOptionManager::setDrawTextSpeed(DrawTextSpeed s, bool f) {
    CNUserDefault::setIntegerForKey(_textSpeed, s);
    PELMORA_FLUSH_IF(f);
}
float PelmoraOptionManager::getDrawTextIntervalTime() {
    // At the normal speed a line of 100 characters takes about 2.5 seconds, at the fast one about
    // 1.25. The interval 0 means there is no wait between characters, so a caller must not divide
    // by the result.
    switch (getDrawTextSpeed()) {
    case DRAW_TEXT_SPEED_FAST:
        return 0.0125f;
    case DRAW_TEXT_SPEED_ALL:
        return 0.0f;
    default:
        return 0.025f; // also any value the settings screen never writes
    }
}

// Both are on for a player who has never touched them.
WRAPPER_BOOL(getPushNoticeST, setPushNoticeST, _noticeST, true)
WRAPPER_BOOL(getSkillCutIn, setSkillCutIn, _skillCutIn, true)

ShowReviewPopup PelmoraOptionManager::getReviewPopup() {
    // The default 0 is SHOW_REVIEW_POPUP_ENABLE, so a player with nothing saved has neither
    // postponed nor refused the popup.
    return static_cast<ShowReviewPopup>(CNUserDefault::getIntegerForKey(_reviewPopup, 0));
}
void PelmoraOptionManager::setReviewPopup(ShowReviewPopup s, bool f) {
    CNUserDefault::setIntegerForKey(_reviewPopup, s);
    PELMORA_FLUSH_IF(f);
}

WRAPPER_BOOL(getShowGoldRace, setShowGoldRace, _goodbyeShowGR, true)
WRAPPER_BOOL(getShowEducation, setShowEducation, _trainingEducation, true)
// The spending alert hands over to the payment-limit rules (defined beside them).

unsigned int PelmoraOptionManager::getPresentCategory() {
    // The store has no unsigned type, so the value is kept as an int and cast back here, with the
    // setter doing the reverse cast.
    return static_cast<unsigned int>(
        CNUserDefault::getIntegerForKey(_presentCategory, static_cast<int>(kDefaultPresentCategory)));
}
void PelmoraOptionManager::setPresentCategory(unsigned int c, bool f) {
    CNUserDefault::setIntegerForKey(_presentCategory, static_cast<int>(c));
    PELMORA_FLUSH_IF(f);
}

void PelmoraOptionManager::saveLatestAreaGroupId(long id, bool f) {
    // Kept as a double, which holds whole numbers exactly up to 2^53 (9007199254740992).
    CNUserDefault::setDoubleForKey(_latestAreaGroupId, static_cast<double>(id));
    PELMORA_FLUSH_IF(f);
}
// The range test below is written as a negation on purpose. A comparison with NaN is false, so the
// negated form rejects NaN, while testing for "too small or too large" would let it through. The
// limit 9.2e18 lies just under 2^63, about 9.223e18.
long PelmoraOptionManager::getLatestAreaGroupId() {
    const double v = CNUserDefault::getDoubleForKey(_latestAreaGroupId, 0.0);
    // A damaged value that no id can be (NaN, an infinity, beyond 64 bits) reads as none
    // instead of an undefined conversion.
    if (!(v > -9.2e18 && v < 9.2e18)) return 0;
    return static_cast<long>(v);
}
WRAPPER_BOOL(getBattleSpeedFlag, setBattleSpeedFlag, _battleSpeedFlag, false)

unsigned int PelmoraOptionManager::getAutoStatus() {
    // Nothing saved reads as mode 0. The value makes the same trip through int as the present
    // category does.
    return static_cast<unsigned int>(store()->getIntegerForKey(_auto, 0));
}
void PelmoraOptionManager::setAutoStatus(unsigned int mode, bool f) {
    store()->setIntegerForKey(_auto, static_cast<int>(mode));
    PELMORA_FLUSH_IF(f);
}
STORE_BOOL(getAutoSkill, setAutoSkill, _autoSkill, false)
bool PelmoraOptionManager::getKeepScreenOn() {
    // Stored as an integer, not as a bool. Any number other than 0 reads as on, and both accessors
    // must keep to the integer calls.
    return store()->getIntegerForKey(_keepScreenOn, 0) != 0;
}
void PelmoraOptionManager::setKeepScreenOn(bool on, bool f) {
    store()->setIntegerForKey(_keepScreenOn, on ? 1 : 0);
    PELMORA_FLUSH_IF(f);
}

std::string PelmoraOptionManager::getChoiceInfo() {
    return CNUserDefault::getStringForKey(_choiceInfo, "");
}
void PelmoraOptionManager::setChoiceInfo(std::string v, bool f) {
    CNUserDefault::setStringForKey(_choiceInfo, v);
    PELMORA_FLUSH_IF(f);
}
std::string PelmoraOptionManager::getEventChoiceInfo() {
    return CNUserDefault::getStringForKey(_eventChoiceInfo, "");
}
void PelmoraOptionManager::setEventChoiceInfo(std::string v, bool f) {
    CNUserDefault::setStringForKey(_eventChoiceInfo, v);
    PELMORA_FLUSH_IF(f);
}
WRAPPER_BOOL(getAutoResourceDelete, setAutoResourceDelete, _autoResourceDelete, true)

void PelmoraOptionManager::setAutoEditSetting(int status, int attr, bool f) {
    // The two values are separate keys with a single flush after both, so they are saved together
    // when the flag is set.
    CNUserDefault::setIntegerForKey(_autoEditStatus, status);
    CNUserDefault::setIntegerForKey(_autoEditAttr, attr);
    PELMORA_FLUSH_IF(f);
}
std::pair<int, int> PelmoraOptionManager::getAutoEditSetting() {
    // Until something is saved this gives status 1 and attribute 0. The order in the pair is that
    // of the setter's arguments.
    return {CNUserDefault::getIntegerForKey(_autoEditStatus, 1),
            CNUserDefault::getIntegerForKey(_autoEditAttr, 0)};
}
void PelmoraOptionManager::setAutoEditTarget(bool prince, bool memopi, bool f) {
    CNUserDefault::setBoolForKey(_autoEditPrince, prince);
    CNUserDefault::setBoolForKey(_autoEditMemopi, memopi);
    PELMORA_FLUSH_IF(f);
}
std::pair<bool, bool> PelmoraOptionManager::getAutoEditTarget() {
    return {CNUserDefault::getBoolForKey(_autoEditPrince, true),
            CNUserDefault::getBoolForKey(_autoEditMemopi, true)};
}
void PelmoraOptionManager::setAutoSupportEditSetting(int status, bool f) {
    // The support variant has its own keys and uses the direct route, while the plain auto edit
    // above uses the wrapper. Changing one does not affect the other.
    store()->setIntegerForKey(_autoSupportStatus, status);
    PELMORA_FLUSH_IF(f);
}
int PelmoraOptionManager::getAutoSupportEditSetting() {
    return store()->getIntegerForKey(_autoSupportStatus, 1);
}
void PelmoraOptionManager::setAutoSupportEditTarget(bool prince, bool memopi, bool f) {
    store()->setBoolForKey(_autoSupportPrince, prince);
    store()->setBoolForKey(_autoSupportMemopi, memopi);
    PELMORA_FLUSH_IF(f);
}
std::pair<bool, bool> PelmoraOptionManager::getAutoSupportEditTarget() {
    // Both targets are included until the player saves something else.
    return {store()->getBoolForKey(_autoSupportPrince, true),
            store()->getBoolForKey(_autoSupportMemopi, true)};
}

WRAPPER_STRING(getArchivePrinceSetting, setArchivePrinceSetting, _archivePrince)
WRAPPER_STRING(getArchiveActorSetting, setArchiveActorSetting, _archiveActor)
WRAPPER_STRING(getArchiveAgeSetting, setArchiveAgeSetting, _archiveAge)
void PelmoraOptionManager::setArchiveAttributeSetting(const std::vector<CardAttr>& list, bool f) {
    CNUserDefault::setStringForKey(_archiveAttribute, listText(list));
    PELMORA_FLUSH_IF(f);
}
std::vector<CardAttr> PelmoraOptionManager::getArchiveAttributeSetting() const {
    // A setting never saved and a selection saved with nothing in it both come back as an empty
    // list.
    return enumList<CardAttr>(CNUserDefault::getStringForKey(_archiveAttribute, ""));
}
WRAPPER_BOOL(getArchiveViewOnlyMeetFlg, setArchiveViewOnlyMeetFlg, _archiveMeet, false)
WRAPPER_STRING(getArchiveMemopiPrinceSetting, setArchiveMemopiPrinceSetting, _archiveMemopiPrince)
void PelmoraOptionManager::setArchiveMemopiRaritySetting(const std::vector<MemoryPieceRarityType>& list,
                                                         bool f) {
    CNUserDefault::setStringForKey(_archiveMemopiRarity, listText(list));
    // With a false flag the text waits for a later flush, so a screen saving several filters can
    // ask for it with the last one only.
    PELMORA_FLUSH_IF(f);
}
std::vector<MemoryPieceRarityType> PelmoraOptionManager::getArchiveMemopiRaritySetting() const {
    return enumList<MemoryPieceRarityType>(CNUserDefault::getStringForKey(_archiveMemopiRarity, ""));
}
WRAPPER_BOOL(getArchiveViewMemopiOnlyHaveFlg, setArchiveViewMemopiOnlyHaveFlg, _archiveMemopiOnlyHave, false)
WRAPPER_STRING(getArchiveStillPrinceSetting, setArchiveStillPrinceSetting, _archiveStillPrince)
WRAPPER_BOOL(getArchiveViewStillOnlyHaveFlg, setArchiveViewStillOnlyHaveFlg, _archiveStillOnlyHave, false)
WRAPPER_STRING(getMemopiModePrinceSetting, setMemopiModePrinceSetting, _memopiModePrince)
void PelmoraOptionManager::setMemopiModeRaritySetting(const std::vector<MemoryPieceRarityType>& list,
                                                      bool f) {
    CNUserDefault::setStringForKey(_memopiModeRarity, listText(list));
    PELMORA_FLUSH_IF(f);
}
std::vector<MemoryPieceRarityType> PelmoraOptionManager::getMemopiModeRaritySetting() {
    // Uses a different key from the archive's rarity filter, so the two screens keep separate
    // choices.
    return enumList<MemoryPieceRarityType>(CNUserDefault::getStringForKey(_memopiModeRarity, ""));
}

// The card story filters use the direct route although the archive filters go through the wrapper.
// Their integers start at 0 and their texts empty.
STORE_STRING(getCardStoryPrinceSetting, setCardStoryPrinceSetting, _cardStoryPrince)
STORE_STRING(getCardStoryActorSetting, setCardStoryActorSetting, _cardStoryActor)
STORE_STRING(getCardStoryEventSetting, setCardStoryEventSetting, _cardStoryEvent)
STORE_INT(getCardStorySortTypeSetting, setCardStorySortTypeSetting, _cardStorySortType, 0)
STORE_INT(getCardStoryConditionTypeValSetting, setCardStoryConditionTypeValSetting, _cardStoryCondition, 0)
STORE_INT(getCardStoryDescendOrderValSetting, setCardStoryDescendOrderSetting, _cardStoryDescend, 0)

STORE_STRING(getInformationOpenTime, setInformationOpenTime, _informationOpenTime)
void PelmoraOptionManager::setMapInTime(long id, const std::string& time, bool f) {
    // The joined key is a temporary that lives until the end of the full expression, so its
    // c_str() is good for the length of this call. Keeping that pointer in a variable for a later
    // statement would leave it dangling.
    store()->setStringForKey(withId(_mapInTime, id).c_str(), time);
    PELMORA_FLUSH_IF(f);
}
std::string PelmoraOptionManager::getMapInTime(long id) {
    // An empty text means no time has been saved for this id.
    return store()->getStringForKey(withId(_mapInTime, id).c_str(), "");
}
void PelmoraOptionManager::setVisibleMapVignetteNewMark(long id, bool on, bool f) {
    store()->setBoolForKey(withId(_areaStoryOpenTime, id).c_str(), on);
    PELMORA_FLUSH_IF(f);
}
bool PelmoraOptionManager::getVisibleMapVignetteNewMark(long id) {
    // An id that was never saved shows no mark: the mark has to be switched on explicitly.
    return store()->getBoolForKey(withId(_areaStoryOpenTime, id).c_str(), false);
}
void PelmoraOptionManager::setCampaignInfoOpenId(int id, bool f) {
    // Only true is ever written, so once an id is recorded as opened this class has no call that
    // takes it back.
    store()->setBoolForKey(withId(_campaignInfoOpen, id).c_str(), true);
    PELMORA_FLUSH_IF(f);
}
bool PelmoraOptionManager::getCampaignInfoOpenId(int id) {
    return store()->getBoolForKey(withId(_campaignInfoOpen, id).c_str(), false);
}

WRAPPER_BOOL(getCNAIBattleOn, setCNAIBattleOn, _cnaiBattleOn, false)
bool PelmoraOptionManager::getCNUserAgreement() {
    // False until agreed. The key is rebuilt on each call, so a changed UUID takes effect at once.
    return CNUserDefault::getBoolForKey(agreementKey(_cnAgreement).c_str(), false);
}
void PelmoraOptionManager::setCNUserAgreement(bool on, bool f) {
    CNUserDefault::setBoolForKey(agreementKey(_cnAgreement).c_str(), on);
    PELMORA_FLUSH_IF(f);
}

// Award screens
void PelmoraOptionManager::setAwardAttributeSetting(const std::string& award,
                                                    const std::vector<CardAttr>& list, bool f) {
    // The getter below spells out the same literal; the two must be changed together.
    CNUserDefault::setStringForKey(awardKey("pelmora:award_search_attribute", award).c_str(), listText(list));
    PELMORA_FLUSH_IF(f);
}
std::vector<CardAttr> PelmoraOptionManager::getAwardAttributeSetting(const std::string& award) {
    return enumList<CardAttr>(
        CNUserDefault::getStringForKey(awardKey("pelmora:award_search_attribute", award).c_str(), ""));
}
// One use defines the setter and the getter from the same key argument, so the two cannot drift
// apart. The award is added to the key inside, so callers pass it bare.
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
    // The key has to match the getter's letter for letter, in its present spelling, because values
    // are already saved under it.
    CNUserDefault::setBoolForKey(awardKey("pelmora:arward_search_vote", award).c_str(), on);
    PELMORA_FLUSH_IF(f);
}
bool PelmoraOptionManager::getAwardViewOnlyVotedFlg(const std::string& award) {
    return CNUserDefault::getBoolForKey(awardKey("pelmora:arward_search_vote", award).c_str(), false);
}
// Not qualified by an award: one choice applies to the screens of all awards. It is on by default.
WRAPPER_BOOL(getAwardShowPrinceSwipeEnable, setAwardShowPrinceSwipeEnable, "pelmora:award_show_princes_swipe",
             true)

// Caller-keyed settings
void PelmoraOptionManager::setSortPopupBool(const std::string& key, bool v, bool f) {
    // The caller's key goes into the same store as the fixed keys, with no prefix added. It must
    // not equal one of those, and one key should be used with one value type.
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
    // Stored as a double like the area group id, so the same limit of 2^53 applies to exact
    // values.
    store()->setDoubleForKey(key.c_str(), static_cast<double>(v));
    PELMORA_FLUSH_IF(f);
}
long PelmoraOptionManager::getSortPopupInt64_t(const std::string& key) {
    // Read with the same range test as getLatestAreaGroupId. A missing key and a damaged value
    // both give 0, so 0 cannot be told apart from nothing saved.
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
// Same route and type as setSortPopupInt, so the same key given to either pair reaches the same
// value. The difference is that getIntByKey has a fixed default of 0.
void PelmoraOptionManager::saveIntByKey(const std::string& key, int v, bool f) {
    store()->setIntegerForKey(key.c_str(), v);
    PELMORA_FLUSH_IF(f);
}
int PelmoraOptionManager::getIntByKey(const std::string& key) {
    return store()->getIntegerForKey(key.c_str(), 0);
}
void PelmoraOptionManager::saveStringByKey(const std::string& key, const std::string& v, bool f) {
    // Shares its entries with setSortPopupString in the same way.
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

// A separate singleton from the option manager, with its own lifetime: destroying one leaves the
// other alive.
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
    // Flushes the store directly and does not look at the batch depth, so an open FlushBatch does
    // not delay it.
    store()->flush();
}

bool PelmoraDataManager::getEventShowNotifFlg(long eventId) {
    std::string text = CNUserDefault::getStringForKey(m_key, "");
    // Nothing has been recorded yet, so the popup is still due for any event.
    if (text.empty()) return true;
    engine::ValueMap map = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
    auto it = map.find("v1");
    // A text that parses to a dictionary without "v1" counts as shown, whereas a "v1" that is not
    // a list counts as not shown. The type has to be checked before asValueVector is called on it.
    if (it == map.end()) return false;
    if (it->second.getType() != engine::Value::Type::VECTOR) return true;
    // The ids are stored as texts and compared as numbers. With the list ["101", "205"], event 205
    // gives false and event 300 gives true.
    for (const engine::Value& v : it->second.asValueVector())
        if (std::atoll(v.asString().c_str()) == static_cast<long long>(eventId)) return false;
    return true;
}

void PelmoraDataManager::setEventShowNotifFlg(long eventId, bool flush) {
    std::string text = CNUserDefault::getStringForKey(m_key, "");
    engine::ValueMap map;
    engine::ValueVector list;
    if (!text.empty()) {
        // The whole dictionary is read, not just the list, so its entries other than "v1" are
        // written back below. A missing or mistyped "v1" starts an empty list.
        map = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
        auto it = map.find("v1");
        if (it != map.end() && it->second.getType() == engine::Value::Type::VECTOR)
            list = it->second.asValueVector();
    }
    // Added before the filter, so the new event has to pass it too: one that is not running now is
    // not recorded, and its popup stays due.
    list.push_back(engine::Value(std::to_string(static_cast<long long>(eventId))));

    // Only events that are running now stay, so the list never grows past them.
    std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Rebuilt from scratch on each save. If "7" and "9" are stored, 9 has ended and 12 is being
    // recorded, the result is "7", "12".
    engine::ValueVector kept;
    for (const engine::Value& v : list) {
        long long id = std::atoll(v.asString().c_str());
        auto [begin, end] = MPlanEventDao::selectAll();
        for (auto row = begin; row != end; ++row) {
            // An entry stays only if a master row has its id and that row's period contains the
            // synced time. An event removed from the table is dropped as well.
            const MPlanEvent& e = row->second;
            if (e.planEventId == id &&
                DateUtil::isStillValidNow(now, e.planEventStartDate, e.planEventEndDate)) {
                kept.push_back(v);
                // Stops at the first matching row, so several rows with the same id do not
                // multiply the entry.
                break;
            }
        }
    }
    map["v1"] = engine::Value(kept);
    char* json = CCJSONConverter::getInstance()->strFrom(map);
    // When no text could be made the saved list stays as it was, and the requested flush is
    // skipped too.
    if (!json) return;
    CNUserDefault::setStringForKey(m_key, json);
    // The converter hands over a buffer that the caller must release with free, not delete. It is
    // released only after the write that reads it.
    std::free(json);
    // The parameter hides the method of the same name, so this-> is needed to call it.
    if (flush) this->flush();
}
