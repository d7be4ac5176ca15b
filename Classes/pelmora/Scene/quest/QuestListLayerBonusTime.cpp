// The quest list's bonus-time chain: for an event whose bonus runs in two daily hours the
// player chooses, the setting, choice and confirmation popups and the registration.
#include <sstream>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEventBonusTime.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"
#include "Classes/pelmora/parts/event/EventBonusTimePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

// Leads the player through choosing two daily bonus hours for a running event and registers them
// with the server. The setting popup opens the choice of one hour, which returns to the setting
// popup, and from there the confirmation leads to the request. Both hours and the event travel
// from popup to popup as captured values, so the layer holds no half-made choice. The request
// object is kept as a member, and its answer decides between the completion popup, a return to the
// area scene and the shared connection error. The back key finds the open popup by its name.
constexpr const char* kBonusTimeCompleteLayout = "ccbi/parts/event/EventChangedBonusTimePopup";

} // namespace

namespace {
// These names link the popups to bonusTimeBackKey, which looks them up with getChildByName; a
// popup set up under another name would no longer be found.
constexpr const char* kBonusTimeSelectPopupName = "QuestListLayer-BonusTimeSelectPopup";
constexpr const char* kBonusTimeConfirmPopupName = "QuestListLayer-BonusTimeConfirmPopup";

// The bonusTimeType that marks an event whose hours the player picks; findBonusTimeEvent passes
// over the others.
constexpr int kBonusHoursChosen = 1;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Both ends of the period count as inside. Types 3 and 4 are the two for which hasBonusQuest knows
// a bonus type.
bool isCandidateEvent(const MPlanEvent& e, std::int64_t now) {
    return (e.planEventType == 3 || e.planEventType == 4) &&
           DateUtil::timeValueOf(e.planEventStartDate) <= now &&
           now <= DateUtil::timeValueOf(e.planEventEndDate);
}

} // namespace

// Collects the events behind the enabled rows. Only neighbouring repeats are dropped, so rows of
// events 7, 7, 9, 7 give 7, 9, 7, which is enough because the caller merely asks whether an id is
// present.
std::vector<std::int64_t> QuestListLayer::findPlanEventIds() const {
    std::vector<std::int64_t> ids;
    for (const CellQuestStory& row : _cellList) {
        if (row.isDisabled) continue;
        const std::int64_t id = MQuestGroupDao::selectById(row.questGroupId).planEventId;
        // An id of 0 or less means the group belongs to no event.
        if (id > 0 && (ids.empty() || ids.back() != id)) ids.push_back(id);
    }
    return ids;
}

// Searches the event table, not the rows, so when several events fit, the table's order decides
// which is returned. With no match the result is a default MPlanEvent, which isBonusTimeEvent
// tells by its planEventId of 0.
MPlanEvent QuestListLayer::findBonusTimeEvent() const {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const std::vector<std::int64_t> ids = findPlanEventIds();
    auto [it, end] = MPlanEventDao::selectAll();
    for (; it != end; ++it) {
        const MPlanEvent& e = it->second;
        if (!isCandidateEvent(e, now) || e.bonusTimeType != kBonusHoursChosen) continue;
        for (std::int64_t id : ids)
            if (id == e.planEventId) return e;
    }
    return MPlanEvent();
}

bool QuestListLayer::isBonusTimeEvent() const {
    return findBonusTimeEvent().planEventId != 0;
}

// Tells whether an enabled row really gets the bonus the event is about, so that hours are not
// asked for when no listed quest would gain from them.
bool QuestListLayer::hasBonusQuest(const MPlanEvent& event) const {
    // A point event's bonus is type 4, a gacha-coin event's type 8, aimed at the row's group or
    // at the group's event.
    const int wanted = event.planEventType == 3 ? 4 : event.planEventType == 4 ? 8 : -1;
    for (const CellQuestStory& row : _cellList) {
        if (row.isDisabled) continue;
        const MQuestGroup& group = MQuestGroupDao::selectById(row.questGroupId);
        for (const MQuestGroupBonusEffectTerm& term :
             QuestOpenConditionCheckLogic::getQuestBonusEffect(0, group, false)) {
            if (MBonusEffectDao::selectById(term.bonusEffectId).bonusEffectType != wanted) continue;
            // The target type says what targetParam is compared with. For a row of group 120 in
            // event 7, type 1 with 120 or type 3 with 7 matches, while type 1 with 7 does not.
            if ((term.bonusTargetType == 1 && term.targetParam == row.questGroupId) ||
                (term.bonusTargetType == 3 && term.targetParam == group.planEventId))
                return true;
        }
    }
    return false;
}

// Starts the chain when a fitting event runs, a listed quest has its bonus and this account has
// not chosen yet.
bool QuestListLayer::showBonusTimePopup() {
    if (!isBonusTimeEvent()) return false;
    const MPlanEvent event = findBonusTimeEvent();
    if (!hasBonusQuest(event)) return false;
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // A row carrying this account's id means the hours for the event are already registered, so
    // the player is not asked again.
    if (TEventBonusEffectTimeDao::selectById(account, event.planEventId).accountId == account) return false;
    // The first showing starts from the configured defaults; later showings carry the player's own
    // picks.
    showChangePopup(PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_FIRST_DEFAULT, 0),
                    PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_SECOND_DEFAULT, 0), event,
                    nullptr);
    return true;
}

void QuestListLayer::showChangePopup(int first, int second, const MPlanEvent& event, BonusTimeDone done) {
    EventBonusTimePopup* popup = EventBonusTimePopup::createPopup();
    if (!popup) return;
    popup->setDispData(first, second, event);
    // The event is captured by value because the button is pressed after this method has returned,
    // when the caller's reference may be gone.
    popup->setCallbackOnFirst([this, event, done](EventBonusTimePopup* p) {
        playSE("11001");
        p->close();
        showChoosePopup(0, p->getSelectedFirst(), p->getSelectedSecond(), event, done);
    });
    popup->setCallbackOnSecond([this, event, done](EventBonusTimePopup* p) {
        playSE("11001");
        p->close();
        showChoosePopup(1, p->getSelectedFirst(), p->getSelectedSecond(), event, done);
    });
    // Confirms the configured defaults, not the hours on display: with defaults 12 and 20 and
    // picks 8 and 21, this goes on with 12 and 20.
    popup->setCallbackOnNoChange([this, event, done](EventBonusTimePopup* p) {
        playSE("11001");
        p->close();
        showConfirmPopup(PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_FIRST_DEFAULT, 0),
                         PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_SECOND_DEFAULT, 0), event,
                         done);
    });
    // Here the picked hours go on to the confirmation, 8 and 21 in the same case.
    popup->setCallbackOnChange([this, event, done](EventBonusTimePopup* p) {
        playSE("11001");
        p->close();
        showConfirmPopup(p->getSelectedFirst(), p->getSelectedSecond(), event, done);
    });
    popup->setName(kBonusTimePopupName);
    addChild(popup, 2147483646);
    popup->open();
}

// Offers the hours for one slot. Both hours are passed in so that the one not being chosen comes
// back to the setting popup as it was.
void QuestListLayer::showChoosePopup(int slot, int first, int second, const MPlanEvent& event,
                                     BonusTimeDone done) {
    EventSelectBonusTimePopup* popup = EventSelectBonusTimePopup::createPopup();
    if (!popup) return;
    const bool isFirst = slot == 0; // 0 the first hour, 1 the second
    std::vector<std::string> hours;
    std::stringstream list(PelmoraAppConfig::getAsString(
        isFirst ? APP_CONFIG_EVENT_BONUS_TIME_FIRST_LIST : APP_CONFIG_EVENT_BONUS_TIME_SECOND_LIST, ""));
    // The configured list is split at commas and empty entries are skipped, so "8,,12," gives 8
    // and 12. Blanks are not trimmed.
    for (std::string hour; std::getline(list, hour, ',');)
        if (!hour.empty()) hours.push_back(hour);
    // The popup is given the hour of the other slot, not the one being replaced, along with the
    // length of the bonus.
    popup->setDispData(CCINIParserManager::getInstance()->getCNLang(isFirst ? "01182" : "01183"), hours,
                       isFirst ? second : first,
                       PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_EFFECT_PERIOD, 0));
    // The choice closes before the setting popup opens (the popup's own close after the
    // click then finds it closing).
    popup->setCallbackOnClick(
        [this, isFirst, first, second, event, done](EventSelectBonusTimePopup* p, int hour) {
            playSE("11001");
            p->close();
            // Only the chosen slot changes: with 12 and 20, picking 18 for the second slot reopens
            // the setting popup with 12 and 18.
            showChangePopup(isFirst ? hour : first, isFirst ? second : hour, event, done);
        });
    // Puts the slot being chosen to its configured default and leaves the other alone. With a
    // default of 12, a first hour of 8 becomes 12 again.
    popup->setCallbackOnNoChange([this, isFirst, first, second, event, done](EventSelectBonusTimePopup* p) {
        playSE("11002");
        p->close();
        showChangePopup(
            isFirst ? PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_FIRST_DEFAULT, 0) : first,
            isFirst ? second : PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_SECOND_DEFAULT, 0),
            event, done);
    });
    popup->setName(kBonusTimeSelectPopupName);
    addChild(popup, 2147483646);
    popup->open();
}

// The last step before the request. Both buttons use the captured hours, so what is registered is
// what was displayed.
void QuestListLayer::showConfirmPopup(int first, int second, const MPlanEvent& event, BonusTimeDone done) {
    EventChangeBonusTimePopup* popup = EventChangeBonusTimePopup::createPopup();
    if (!popup) return;
    popup->setDispData(first, second,
                       PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_EFFECT_PERIOD, 0), event);
    popup->setCallbackOnOk([this, first, second, event](EventChangeBonusTimePopup* p) {
        playSE("11001");
        registerBonusTime(first, second, event);
        p->close();
    });
    // Going back reopens the setting popup with the same two hours, so the player's picks are not
    // lost.
    popup->setCallbackOnBack([this, first, second, event](EventChangeBonusTimePopup* p) {
        playSE("11002");
        p->close();
        showChangePopup(first, second, event, nullptr);
    });
    popup->setName(kBonusTimeConfirmPopupName);
    addChild(popup, 2147483646);
    popup->open();
}

// The back key over the chain: the choice keeps its window unchanged, the confirmation goes
// back, the completion closes; the setting popup leaves it to the screen's own back.
bool QuestListLayer::bonusTimeBackKey() {
    // Finds a popup by name only while its state is kOpen. One still opening or already closing is
    // passed over, so the key cannot act on it twice.
    auto open = [this](const char* name) {
        auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(name));
        return popup && popup->getState() == PelmoraPopupBase::kOpen ? popup : nullptr;
    };
    if (auto* choose = dynamic_cast<EventSelectBonusTimePopup*>(open(kBonusTimeSelectPopupName))) {
        // Calls the popup's own button handler, so the back key follows the same path as a tap.
        choose->onClickedNoChange(nullptr, PartsBase::kTouchUpInside);
        return true;
    }
    if (auto* confirm = dynamic_cast<EventChangeBonusTimePopup*>(open(kBonusTimeConfirmPopupName))) {
        confirm->onClickedBackButton(nullptr, PartsBase::kTouchUpInside);
        return true;
    }
    // The name has to match the one set in showCompletePopup.
    if (PelmoraPopupBase* complete = open("QuestListLayer-BonusTimeCompletePopup")) {
        playSE("11002");
        complete->close();
        return true;
    }
    // False leaves the key to the caller, which is also the answer while only the setting popup is
    // open.
    return false;
}

// Sends the confirmed hours. The request object is created on first use and kept, because the
// answer handler reads the result code from it and the completion popup the event id.
void QuestListLayer::registerBonusTime(int first, int second, const MPlanEvent& event) {
    if (!_bonusTimeApi) {
        _bonusTimeApi = new ConfigEventBonusTime();
        _bonusTimeApi->init();
        _bonusTimeApi->setDelegate(this);
    }
    _bonusTimeApi->planEventId = event.planEventId;
    _bonusTimeApi->firstTime = first;
    _bonusTimeApi->secondTime = second;
    _bonusTimeApi->send();
    showLoadingConnect();
    _isBackKeyEnabled = false; // no back out of the screen while the hours are on their way
}

void QuestListLayer::onBonusTimeRegistered(engine::Ref* request) {
    // Undoes the lock set when sending, before the result is looked at, so a failure does not
    // leave the back key dead.
    _isBackKeyEnabled = true;
    // The connecting cover goes with the answer, whatever it is: left up under the completion
    // popup it would take every touch of the list once that popup is closed.
    hideLoadingConnect();
    // Without a request object the result is -1, which ends in the connection error below.
    const int result = _bonusTimeApi ? _bonusTimeApi->getResultCode() : -1;
    if (result == 0) {
        showCompletePopup();
        return;
    }
    // The hours can no longer be registered, so the button hides the popup and goes back to the
    // area scene.
    if (result == ConfigEventBonusTime::kResultNotAvailable) {
        viewSingleButtonPopup(CCINIParserManager::getInstance()->getCNLang("01197"),
                              CCINIParserManager::getInstance()->getCNLang("10001"),
                              engine::CallFunc::create([this] {
                                  playSE("11001");
                                  hidePopup(false);
                                  ApplicationManager::getInstance()->backToParentSceneExec(
                                      SceneBuildInfo(SCENE_KEYQUEST_AREA, nullptr));
                              }),
                              "");
        return;
    }
    eventConnectionError(reqpath::ConfigEventBonusTime::url, request);
}

// Confirms a successful registration; its button leaves the list by way of the parent scene.
void QuestListLayer::showCompletePopup() {
    PelmoraSingleButtonPopupBase* popup =
        PelmoraSingleButtonPopupBase::createFromFile(kBonusTimeCompleteLayout);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "QuestListLayer: %s unreadable", kBonusTimeCompleteLayout);
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    popup->setNodePosition("base", win.width / 2, win.height / 2);
    // The title depends on the event that was sent, read back from the request. Types other than 3
    // and 4 keep the text of the layout.
    const int type = MPlanEventDao::selectById(_bonusTimeApi ? _bonusTimeApi->planEventId : 0).planEventType;
    if (type == 3) popup->setText("txt_title", CCINIParserManager::getInstance()->getCNLang("01180"));
    if (type == 4) popup->setText("txt_title", CCINIParserManager::getInstance()->getCNLang("01181"));
    popup->setCallbackOnButton([this, popup] {
        playSE("11001");
        ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(_sceneType, nullptr));
        popup->close();
    });
    popup->setName("QuestListLayer-BonusTimeCompletePopup");
    addChild(popup, 2147483646);
    popup->open();
}
