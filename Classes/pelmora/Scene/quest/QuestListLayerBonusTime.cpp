// The quest list's bonus-time chain: for an event whose bonus runs in two daily hours the
// player chooses, the setting, choice and confirmation popups and the registration.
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
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kBonusHoursChosen = 1;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 1.0f);
}

bool isCandidateEvent(const MPlanEvent& e, std::int64_t now) {
    return (e.planEventType == 3 || e.planEventType == 4) &&
           DateUtil::timeValueOf(e.planEventStartDate) <= now &&
           now <= DateUtil::timeValueOf(e.planEventEndDate);
}

} // namespace

std::vector<std::int64_t> QuestListLayer::findPlanEventIds() const {
    std::vector<std::int64_t> ids;
    for (const CellQuestStory& row : _cellList) {
        if (row.isDisabled) continue;
        const std::int64_t id = MQuestGroupDao::selectById(row.questGroupId).planEventId;
        if (id > 0 && (ids.empty() || ids.back() != id)) ids.push_back(id);
    }
    return ids;
}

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

bool QuestListLayer::hasBonusQuest(const MPlanEvent&) const {
    // waits for QuestOpenConditionCheckLogic::getQuestBonusEffect: the bonuses that apply today.
    return false;
}

bool QuestListLayer::showBonusTimePopup() {
    if (!isBonusTimeEvent()) return false;
    const MPlanEvent event = findBonusTimeEvent();
    if (!hasBonusQuest(event)) return false;
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    if (TEventBonusEffectTimeDao::selectById(account, event.planEventId).accountId == account) return false;
    showChangePopup(PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_FIRST_DEFAULT, 0),
                    PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_SECOND_DEFAULT, 0), event,
                    nullptr);
    return true;
}

void QuestListLayer::showChangePopup(int first, int second, const MPlanEvent& event, BonusTimeDone done) {
    // waits for EventBonusTimePopup: the setting popup of the two hours and its four buttons.
    (void)first, (void)second, (void)event, (void)done;
}

void QuestListLayer::showChoosePopup(int slot, int first, int second, const MPlanEvent& event,
                                     BonusTimeDone done) {
    // waits for EventSelectBonusTimePopup: the choice of one hour among the slot's candidates.
    (void)slot, (void)first, (void)second, (void)event, (void)done;
}

void QuestListLayer::showConfirmPopup(int first, int second, const MPlanEvent& event, BonusTimeDone done) {
    // waits for EventChangeBonusTimePopup: its OK runs registerBonusTime, its back the setting popup.
    (void)first, (void)second, (void)event, (void)done;
}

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
}

void QuestListLayer::onBonusTimeRegistered(engine::Ref* request) {
    const int result = _bonusTimeApi ? _bonusTimeApi->getResultCode() : -1;
    if (result == 0) {
        showCompletePopup();
        return;
    }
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

void QuestListLayer::showCompletePopup() {
    PelmoraSingleButtonPopupBase* popup =
        PelmoraSingleButtonPopupBase::createFromFile(kBonusTimeCompleteLayout);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "QuestListLayer: %s unreadable", kBonusTimeCompleteLayout);
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    popup->setNodePosition("base", win.width / 2, win.height / 2);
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
