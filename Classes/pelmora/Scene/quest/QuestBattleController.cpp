#include "Classes/pelmora/Scene/quest/QuestBattleController.h"

#include <new>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneType.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDream.h"
#include "Classes/pelmora/Scene/quest/QuestBattleModel.h"
#include "Classes/pelmora/Scene/quest/QuestBattleView.h"
#include "Classes/pelmora/core/PelmoraPreloader.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/GatheringDreamQuestBattleWork.h"
#include "Classes/pelmora/resource/ResourcePreloader.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"

const char* const QuestBattleController::kViewEventNames[kViewEventCount] = {
    "ViewEventEndSceneSetup",
    "ViewEventEndEntryPartyBeforeQuestStartPhase",
    "ViewEventEndEntryEnemyBeforeQuestStartPhase",
    "ViewEventEndPlayStageEventBeforeTransformStartPhase",
    "ViewEventEndPlayEffectBeforeTransformEnemyStartPhase",
    "ViewEventEndTransformEnemyBeforeQuestStartPhase",
    "ViewEventEndBeforeStartCutInTalkPhase",
    "ViewEventEndQuestStartCutIn",
    "ViewEventEndEntryPartyAfterQuestStartPhase",
    "ViewEventEndStageStepCutIn",
    "ViewEventEndLeaderAndFriendSkillCutIn",
    "ViewEventEndLeaderSkillEffect",
    "ViewEventEndFriendSkillEffect",
    "ViewEventEndMemoryPieceSkillCutIn",
    "ViewEventEndMemoryPieceSkillEffectAll",
    "ViewEventEndStageStartEvent",
    "ViewEventEndRecoveryByStage",
    "ViewEventEndBoostItemCutIn",
    "viewEventEndBattleStartSectionTutorial",
    "ViewEventEndEnemySkillCutIn",
    "ViewEventEndEnemySkillEffectOne",
    "ViewEventEndEnemySkillEffectAll",
    "ViewEventEndEnemySkillEffectTutorialOne",
    "ViewEventEndEnemySkillEffectTutorialAll",
    "ViewEventEndEnemiesPreemptiveAttack",
    "ViewEventEndPlayerStageSkillEffectOne",
    "ViewEventEndPlayerStageSkillEffectAll",
    "ViewEventEndPlayerStageSkillEffectAllAtOnce",
    "ViewEventEndMoveNextStage",
    "ViewEventEndRingPieceAppearAnimation",
};

namespace {

engine::Node* readLayout(const char* layout) {
    std::string file = std::string(layout) + ".ccbi";
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root =
        reader->readNodeGraphFromFile(file.c_str(), nullptr, engine::Director::getInstance()->getWinSize());
    reader->release();
    return root;
}

QuestBattleController::ViewReader& viewReader() {
    static QuestBattleController::ViewReader reader = readLayout;
    return reader;
}

bool isBattleScene(int sceneType) {
    return sceneType == SCENE_QUEST_TOP || sceneType == SCENE_QUEST_BATTLE ||
           sceneType == SCENE_TUTORIAL_QUEST_BATTLE || sceneType == SCENE_TUTORIAL_SECOND_QUEST_BATTLE;
}

} // namespace

void QuestBattleController::setViewReader(ViewReader reader) {
    viewReader() = reader ? std::move(reader) : ViewReader(readLayout);
}

void QuestBattleController::registerScreens() {
    for (int type : {SCENE_QUEST_TOP, SCENE_QUEST_BATTLE, SCENE_TUTORIAL_QUEST_BATTLE,
                     SCENE_TUTORIAL_SECOND_QUEST_BATTLE}) {
        PelmoraSceneFactory::registerScreen(
            type, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter*) {
                return static_cast<engine::Layer*>(QuestBattleController::create(row.type));
            });
    }
}

QuestBattleController* QuestBattleController::create(int sceneType) {
    auto* controller = new (std::nothrow) QuestBattleController();
    if (!controller) return nullptr;
    if (!controller->init(sceneType)) {
        delete controller;
        return nullptr;
    }
    controller->autorelease();
    return controller;
}

QuestBattleController::QuestBattleController() = default;

QuestBattleController::~QuestBattleController() {
    unregisterEventListeners();
    _model.reset();
}

bool QuestBattleController::init(int sceneType) {
    if (!CoreCCBLayer::init()) return false;
    if (!initModel(sceneType)) return false;
    if (!initView(sceneType)) return false;
    registerEventListeners();
    return true;
}

bool QuestBattleController::initModel(int sceneType) {
    _model = QuestBattleModel::create(sceneType);
    return true;
}

bool QuestBattleController::initView(int sceneType) {
    if (!isBattleScene(sceneType)) return false;
    const char* layout = GatheringDreamQuestBattleWork::isGatheringDreamQuestBattle()
                             ? GatheringDreamQuestBattle::kLayout
                             : kBattleLayout;
    engine::Node* root = viewReader()(layout);
    auto* view = dynamic_cast<QuestBattleView*>(root);
    if (!view) {
        engine::log(engine::LogLevel::Error, "battle: layout \"%s\" has no battle view", layout);
        return false;
    }
    _view = view;
    _viewLayer = dynamic_cast<PelmoraCoreLayer*>(root);
    if (_model) _view->setConfig(_model->getConfig());
    addChild(root); // retains the view
    return true;
}

void QuestBattleController::registerEventListeners() {
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    if (!dispatcher) return;
    for (int i = 0; i < kViewEventCount; ++i) {
        const int number = i + 1;
        auto* listener =
            engine::EventListenerCustom::create(kViewEventNames[i], [this, number](engine::EventCustom* e) {
                if (number == 1)
                    viewEventHandlerEndSceneSetup(e);
                else
                    onViewEvent(number);
            });
        dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    }
}

void QuestBattleController::unregisterEventListeners() {
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->removeEventListenersForTarget(this);
}

void QuestBattleController::viewEventHandlerEndSceneSetup(engine::EventCustom*) {
    if (!_view) return;
    _view->playStageBgm();
    const ConfigQuestBattle* config = _model ? _model->getConfig().get() : nullptr;
    if (PelmoraSaveDataManager::getInstance()->isExistQuestSaveData() && config &&
        config->getRestorePhase() != 0)
        _view->resumeQuestBattle();
    else
        _view->entryPartyBeforeQuestStartPhase();
}

void QuestBattleController::onViewEvent(int number) {
    if (!_view) return;
    QuestBattleView& v = *_view;
    switch (number) {
    case 2:
        v.entryEnemyBeforeQuestStartPhase();
        break;
    case 3:
        v.playStageEventBeforeTransformStart();
        break;
    case 4:
        v.beforeTransformEffectPhase();
        break;
    case 5:
        v.transformEnemyBeforeQuestStartPhase();
        break;
    case 6:
        v.playStageEventBeforeStageStart();
        break;
    case 7:
        v.playQuestStartCutIn();
        break;
    case 8:
        v.entryPartyAfterQuestStartPhase();
        break;
    case 9:
        v.playStageStepCutIn();
        break;
    case 10:
        v.playLeaderAndFriendSkillCutIn();
        break;
    case 11:
        v.beginLeaderSkillEffect();
        break;
    case 12:
        v.beginFriendSkillEffect();
        break;
    case 13:
        v.playMemoryPieceSkillCutIn();
        break;
    case 14:
        v.beginMemoryPieceSkillEffectAll();
        break;
    case 15:
        v.playStageEventStageStart();
        break;
    case 16:
        v.beginRecoveryByStage();
        break;
    case 17:
        v.beginEnemiesPreemptiveAttack();
        break;
    case 18:
        v.playBattleStartSectionTutorial();
        break;
    case 19:
        v.execReady();
        break;
    case 20:
    case 21:
        v.beginEnemySkillEffect();
        break;
    case 22:
    case 23:
        v.beginEnemySkillEffectTutorial();
        break;
    case 24:
        v.endEnemyPreemptiveAttack();
        break;
    case 25:
        v.beginPlayerStageStartSkillEffectAll();
        break;
    case 26:
        v.beginPlayerStageStartSkillEffect();
        break;
    case 27:
        v.beginPlayerStageStartSkillEffectAllAtOnce();
        break;
    case 28:
        v.playBoostItemCutIn();
        break;
    case 29:
        v.playRingPieceAppearAnimation();
        break;
    case 30:
        v.playStageEventStageStart();
        break;
    default:
        break;
    }
}

void QuestBattleController::onEnter() {
    PelmoraCoreLayer::onEnter();
}

void QuestBattleController::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
}

void QuestBattleController::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
    if (_view) _view->restoreSetting();
}

void QuestBattleController::onExit() {
    PelmoraCoreLayer::onExit();
    PelmoraPreloader::getInstance()->removeAll();
}

void QuestBattleController::pause() {
    PelmoraCoreLayer::pause();
    if (_viewLayer) _viewLayer->pause();
}

void QuestBattleController::onGamePause() {
    if (_viewLayer) _viewLayer->onGamePause();
}

void QuestBattleController::eventConnectionEnd(std::string apiPath, engine::Ref* reply) {
    if (_viewLayer) _viewLayer->eventConnectionEnd(std::move(apiPath), reply);
}

void QuestBattleController::eventConnectionError(std::string apiPath, engine::Ref* reply) {
    if (_viewLayer) _viewLayer->eventConnectionError(std::move(apiPath), reply);
}

void QuestBattleController::eventConnectionUpdateApplication() {
    if (_viewLayer) _viewLayer->eventConnectionUpdateApplication();
}

void QuestBattleController::eventConnectionUpdateResource() {
    if (_viewLayer) _viewLayer->eventConnectionUpdateResource();
}

void QuestBattleController::eventConnectionUpdateMaster(bool flag) {
    if (_viewLayer) _viewLayer->eventConnectionUpdateMaster(flag);
}

void QuestBattleController::eventConnectionMaintenance(engine::ValueMap reply) {
    if (_viewLayer) _viewLayer->eventConnectionMaintenance(std::move(reply));
}

void QuestBattleController::startPreloadResource() {
    auto [begin, end] = TAccountDao::selectAll();
    if (begin == end || begin->second.registerStatus == 0) return;
    // The party's and the monsters' card registrations wait for the preloader's quest
    // registrations; with nothing registered the download ends at once.
}

bool QuestBattleController::isFinishedPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    return !preloader || preloader->isFinished();
}
