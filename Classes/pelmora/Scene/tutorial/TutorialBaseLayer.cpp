#include "Classes/pelmora/Scene/tutorial/TutorialBaseLayer.h"

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"
#include "Classes/pelmora/analytics/AdwareManager.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/navigation/StartPelmoraLayerParameter.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"

namespace {
constexpr const char* kEnterKey = "TutorialBaseLayer.enter";
constexpr const char* kLastFinishKey = "TutorialBaseLayer.lastFinish";
constexpr int kLastRow = ConfigTutorialInfo::kStepCount - 1;

void markAccountRegistered() {
    auto [begin, end] = TAccountDao::selectAll();
    if (begin == end) return;
    TAccount row = begin->second;
    row.registerStatus = 1;
    TAccountDao::updateEntity(row);
}

void changeScene(int sceneType, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}
} // namespace

TutorialBaseLayer* TutorialBaseLayer::create() {
    return engine::createAutoreleased<TutorialBaseLayer>();
}

TutorialBaseLayer::~TutorialBaseLayer() {
    ConfigSectionTutorial::clearDelegate(this);
}

bool TutorialBaseLayer::isCheckPointOfScreen(int row) {
    return row == 5 || row == 12 || row == 14 || row == 18;
}

void TutorialBaseLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // The step is taken on the next frame, once the change to this screen is complete.
    ScheduleUtil::scheduleOne(this, 0.f, kEnterKey, [this](float) { enterStep(); });
}

void TutorialBaseLayer::onExit() {
    ConfigSectionTutorial::clearDelegate(this);
    PelmoraCoreLayer::onExit();
}

void TutorialBaseLayer::enterStep() {
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    const int row = info->getTutorialIndex();
    if (row > kLastRow) {
        // Past the table: the tutorial is over, whatever screen came back here late.
        completeTutorial();
        return;
    }
    _row = row;
    if (row == kLastRow) {
        if (info->getSelectPrinceCardId() <= 0) {
            // The last finish registers the account with its first prince: without one
            // the player chooses again.
            engine::log(engine::LogLevel::Error, "TutorialBaseLayer: no prince chosen; back to the choice");
            info->setNextTutorialIndex(kLastRow - 1);
            enterStep();
            return;
        }
        info->setNextTutorialSceneData();
        // The account counts as registered only once the server took the last finish.
        ConfigTutorialInfo::registerBattleLoader(ConfigTutorialInfo::BattleLoader::Ordinary);
        ScheduleUtil::scheduleOne(this, kLastFinishDelay, kLastFinishKey,
                                  [this](float) { sendLastFinish(); });
        return;
    }
    _checkPoint = info->getTutorialCheckPointId();
    _openingScene = info->getNextTutorialSceneType();
    info->setNextTutorialSceneData();
    if (_checkPoint >= 1 && !isCheckPointOfScreen(row)) {
        _phase = Phase::CheckPointStart;
        ConfigSectionTutorial::getInstance()->setSelectPrinceCardId(0);
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(static_cast<TutorialId>(_checkPoint),
                                                                       this);
        return;
    }
    openStep();
}

void TutorialBaseLayer::openStep() {
    _phase = Phase::Idle;
    switch (_openingScene) {
    case SCENE_SCENARIO_PLAY_TOP:
        changeScene(_openingScene, new ScenarioLayerParameter(0, SCENE_TUTORIAL_BASE, 0, 0));
        return;
    case SCENE_TUTORIAL_QUEST_BATTLE:
    case SCENE_TUTORIAL_SECOND_QUEST_BATTLE:
        changeScene(SCENE_LOADING_QUEST_BATTLE, new LoadingLayerParameter(0, "", _openingScene));
        return;
    case 0:
        engine::log(engine::LogLevel::Error, "TutorialBaseLayer: row %d has no screen; the tutorial ends",
                    _row);
        completeTutorial();
        return;
    default:
        changeScene(_openingScene, nullptr);
        return;
    }
}

void TutorialBaseLayer::sendLastFinish() {
    _phase = Phase::LastFinish;
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    section->setDelegate(this);
    section->setTutorialId(TUTORIAL_FORCE_LAST_CHECK_POINT);
    // The chosen prince is held by the tutorial state; the request sends its own copy.
    section->setSelectPrinceCardId(ConfigTutorialInfo::getInstance()->getSelectPrinceCardId());
    section->sendTo(ConfigSectionTutorial::kFinishPath.c_str());
}

void TutorialBaseLayer::completeTutorial() {
    if (_phase == Phase::Reloading) return;
    _phase = Phase::Reloading;
    markAccountRegistered();
    loadGameData(true, [] { changeScene(SCENE_APP_TOP, StartPelmoraLayerParameter::afterTutorial()); });
}

void TutorialBaseLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (request != ConfigSectionTutorial::getInstance()) return;
    if (ConfigSectionTutorial::getInstance()->getResultCode() != 0) {
        // A reply of another status is no success: the road holds, and the player may retry.
        PelmoraCoreLayer::eventConnectionError(std::move(apiPath), request);
        return;
    }
    static const replytable::Row<TutorialBaseLayer> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &TutorialBaseLayer::sectionStartReply},
        {ConfigSectionTutorial::kFinishPath, &TutorialBaseLayer::sectionFinishReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void TutorialBaseLayer::sectionStartReply() {
    if (_phase != Phase::CheckPointStart) return;
    if (_checkPoint >= 2) {
        _phase = Phase::CheckPointFinish;
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(
            static_cast<TutorialId>(_checkPoint - 1), this);
        return;
    }
    openStep();
}

void TutorialBaseLayer::sectionFinishReply() {
    if (_phase == Phase::CheckPointFinish) {
        openStep();
    } else if (_phase == Phase::LastFinish) {
        // Only the server's taking of the last finish counts as the tutorial's end for the
        // analytics; the fallback ends (a row past the table, a row without a screen) do not.
        AdwareManager::getInstance()->completeTutorial();
        completeTutorial();
    }
}

void TutorialBaseLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The screen's error popup offers the retry; the same request goes again, and the road
    // goes on from its reply.
    PelmoraCoreLayer::eventConnectionError(std::move(apiPath), request);
}
