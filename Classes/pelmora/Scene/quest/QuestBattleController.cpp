/*
 * Runs a quest battle screen by loading its view from a layout, giving the view the model's
 * configuration and stepping it through the phases of a stage. Creation builds the model, then the
 * view, then one listener per entry of the event table. When an event from the table arrives, the
 * handler at the same index starts the next phase in the view, so the order of play lives in these
 * handlers and the work itself in the view. Pauses and server replies are passed on to the same
 * view object through its layer side.
 */
#include "Classes/pelmora/Scene/quest/QuestBattleController.h"

#include <new>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDream.h"
#include "Classes/pelmora/Scene/quest/QuestBattleModel.h"
#include "Classes/pelmora/Scene/quest/QuestBattleView.h"
#include "Classes/pelmora/battle/GatheringDreamQuestBattleWork.h"
#include "Classes/pelmora/core/PelmoraPreloader.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"

// Entry i here belongs to entry i of kViewEventHandlers, so both tables must be changed together.
// Custom events are matched by exact spelling: the one name that begins with a small v is reached
// only by an event sent that way.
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

// Swapping two entries in this table alone would start the wrong phase. Leaving one out would
// shift the later ones and end the table in a null member pointer, which registerEventListeners
// would still wire to an event.
const QuestBattleController::ViewEventHandler QuestBattleController::kViewEventHandlers[kViewEventCount] = {
    &QuestBattleController::viewEventHandlerEndSceneSetup,
    &QuestBattleController::viewEventHandlerEndEntryPartyBeforeQuestStartPhase,
    &QuestBattleController::viewEventHandlerEndEntryEnemyBeforeQuestStartPhase,
    &QuestBattleController::viewEventHandlerEndPlayStageEventBeforeTransformStartPhase,
    &QuestBattleController::viewEventHandlerEndPlayEffectBeforeTransformEnemyStartPhase,
    &QuestBattleController::viewEventHandlerEndTransformEnemyBeforeQuestStartPhase,
    &QuestBattleController::viewEventHandlerEndBeforeStartCutInTalkPhase,
    &QuestBattleController::viewEventHandlerEndQuestStartCutIn,
    &QuestBattleController::viewEventHandlerEndEntryPartyAfterQuestStartPhase,
    &QuestBattleController::viewEventHandlerEndStageStepCutIn,
    &QuestBattleController::viewEventHandlerEndLeaderAndFriendSkillCutIn,
    &QuestBattleController::viewEventHandlerEndLeaderSkillEffect,
    &QuestBattleController::viewEventHandlerEndFriendSkillEffect,
    &QuestBattleController::viewEventHandlerEndMemoryPieceSkillCutIn,
    &QuestBattleController::viewEventHandlerEndMemoryPieceSkillEffectAll,
    &QuestBattleController::viewEventHandlerEndStageStartEvent,
    &QuestBattleController::viewEventHandlerEndRecoveryByStage,
    &QuestBattleController::viewEventHandlerEndBoostItemCutIn,
    &QuestBattleController::viewEventHandlerEndBattleStartSectionTutorial,
    &QuestBattleController::viewEventHandlerEndEnemySkillCutIn,
    &QuestBattleController::viewEventHandlerEndEnemySkillEffectOne,
    &QuestBattleController::viewEventHandlerEndEnemySkillEffectAll,
    &QuestBattleController::viewEventHandlerEndEnemySkillEffectTutorialOne,
    &QuestBattleController::viewEventHandlerEndEnemySkillEffectTutorialAll,
    &QuestBattleController::viewEventHandlerEndEnemiesPreemptiveAttack,
    &QuestBattleController::viewEventHandlerEndPlayerStageSkillEffectOne,
    &QuestBattleController::viewEventHandlerEndPlayerStageSkillEffectAll,
    &QuestBattleController::viewEventHandlerEndPlayerStageSkillEffectAllAtOnce,
    &QuestBattleController::viewEventHandlerEndMoveNextStage,
    &QuestBattleController::viewEventHandlerEndRingPieceAppearAnimation,
};

namespace {
engine::Node* readLayout(const char* layout) {
    std::string file = std::string(layout) + ".ccbi";
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root =
        reader->readNodeGraphFromFile(file.c_str(), nullptr, engine::Director::getInstance()->getWinSize());
    // The reader was made with new, so the reference that came with it is given back here once the
    // node tree is built.
    reader->release();
    return root;
}

// A static inside the function is built on first use, so setViewReader works however early it is
// called. The reference lets that setter replace the reader in place.
QuestBattleController::ViewReader& viewReader() {
    static QuestBattleController::ViewReader reader = readLayout;
    return reader;
}

// Lists the same four types as registerScreens. A type registered there but absent here would make
// initView fail, and create would return null.
bool isBattleScene(int sceneType) {
    return sceneType == SCENE_QUEST_TOP || sceneType == SCENE_QUEST_BATTLE ||
           sceneType == SCENE_TUTORIAL_QUEST_BATTLE || sceneType == SCENE_TUTORIAL_SECOND_QUEST_BATTLE;
}

} // namespace

// The reader is shared by all controllers and takes effect for those created afterwards. An empty
// function brings back readLayout.
void QuestBattleController::setViewReader(ViewReader reader) {
    viewReader() = reader ? std::move(reader) : ViewReader(readLayout);
}

void QuestBattleController::registerScreens() {
    for (int type : {SCENE_QUEST_TOP, SCENE_QUEST_BATTLE, SCENE_TUTORIAL_QUEST_BATTLE,
                     SCENE_TUTORIAL_SECOND_QUEST_BATTLE}) {
        PelmoraSceneFactory::registerScreen(
            type, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter*) {
                // The type of the requested row picks the model and layout, so one factory
                // function serves all four screens. A null from create passes through the cast
                // unchanged.
                return static_cast<engine::Layer*>(QuestBattleController::create(row.type));
            });
    }
}

// Returns null when the allocation or init fails. A failed controller is deleted directly because
// it has not been handed to the autorelease pool yet; a finished one belongs to the pool, so the
// caller has to retain it or add it to a parent.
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
    // The callbacks hold a bare this and read _model, so they have to be gone before the model is.
    unregisterEventListeners();
    _model.reset();
}

// The order matters: initView hands the model's configuration to the view, and events may only
// arrive once both exist. If no model was made, init still succeeds, but without listeners no
// phase follows another.
bool QuestBattleController::init(int sceneType) {
    if (!CoreCCBLayer::init()) return false;
    if (!initModel(sceneType)) return false;
    if (!initView(sceneType)) return false;
    if (_model && _view) registerEventListeners();
    return true;
}

// Reports success even when no model comes back, which is why later code tests _model before using
// it.
bool QuestBattleController::initModel(int sceneType) {
    _model = QuestBattleModel::create(sceneType);
    return true;
}

// Reads the layout and keeps its root under two types: _view for the battle phases and _viewLayer
// for pauses and connection replies. A quest scene with the gathering-dream flag on gets the dream
// layout; a tutorial scene with the same flag gets the ordinary one.
bool QuestBattleController::initView(int sceneType) {
    if (!isBattleScene(sceneType)) return false;
    // The tutorial battles read the ordinary layout whatever the gathering-dream flag says.
    const bool questScene = sceneType == SCENE_QUEST_TOP || sceneType == SCENE_QUEST_BATTLE;
    const char* layout = questScene && GatheringDreamQuestBattleWork::isGatheringDreamQuestBattle()
                             ? GatheringDreamQuestBattle::kLayout
                             : QuestBattle::kLayout;
    engine::Node* root = viewReader()(layout);
    // A layout that could not be read gives a null root, and the cast of null is null, so both
    // failures end in the same error message.
    auto* view = dynamic_cast<QuestBattleView*>(root);
    if (!view) {
        engine::log(engine::LogLevel::Error, "battle: layout \"%s\" has no battle view", layout);
        return false;
    }
    _view = view;
    if (auto* battle = dynamic_cast<QuestBattle*>(root)) battle->reportMissingMembers();
    // Null when the root is not a PelmoraCoreLayer. The battle still runs then, but the forwarding
    // methods further down do nothing.
    _viewLayer = dynamic_cast<PelmoraCoreLayer*>(root);
    // Done before addChild, so the view already has its configuration when it joins the tree.
    if (_model) _view->setConfig(_model->getConfig());
    addChild(root); // retains the view
    return true;
}

void QuestBattleController::registerEventListeners() {
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    if (!dispatcher) return;
    for (int i = 0; i < kViewEventCount; ++i) {
        auto* listener = engine::EventListenerCustom::create(
            kViewEventNames[i], [this, i](engine::EventCustom* e) { (this->*kViewEventHandlers[i])(e); });
        // Binding the listeners to this node lets unregisterEventListeners remove them by target.
        // The index is captured by value, so each callback keeps its own table row after the loop
        // has moved on.
        dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
        _viewEventListeners.emplace_back(listener);
    }
}

void QuestBattleController::unregisterEventListeners() {
    // The layer base lets go of its touch and key listeners first: removed by target alone, they
    // would be released while the base still held them and removed them again from its destructor.
    removeListeners();
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->removeEventListenersForTarget(this);
    _viewEventListeners.clear();
}

// Entry point of the whole sequence. A battle is resumed only when saved data exists and
// restorePhase is not 0; saved data with phase 0 starts from the party's entry like a new battle.
// A missing model or configuration also means a new start.
void QuestBattleController::viewEventHandlerEndSceneSetup(engine::EventCustom*) {
    if (!_view) return;
    _view->playStageBgm();
    const ConfigQuestBattle* config = _model ? _model->getConfig().get() : nullptr;
    if (PelmoraSaveDataManager::getInstance()->isExistQuestSaveData() && config && config->restorePhase != 0)
        _view->resumeQuestBattle();
    else
        _view->entryPartyBeforeQuestStartPhase();
}

// From here on each handler ignores its event argument and starts one view phase. The opening goes
// from party to enemies, stage event, transform effect, enemy transformation, a second stage event
// and then the quest start cut-in.
void QuestBattleController::viewEventHandlerEndEntryPartyBeforeQuestStartPhase(engine::EventCustom*) {
    if (_view) _view->entryEnemyBeforeQuestStartPhase();
}

void QuestBattleController::viewEventHandlerEndEntryEnemyBeforeQuestStartPhase(engine::EventCustom*) {
    if (_view) _view->playStageEventBeforeTransformStart();
}

void QuestBattleController::viewEventHandlerEndPlayStageEventBeforeTransformStartPhase(engine::EventCustom*) {
    if (_view) _view->beforeTransformEffectPhase();
}

void QuestBattleController::viewEventHandlerEndPlayEffectBeforeTransformEnemyStartPhase(
    engine::EventCustom*) {
    if (_view) _view->transformEnemyBeforeQuestStartPhase();
}

void QuestBattleController::viewEventHandlerEndTransformEnemyBeforeQuestStartPhase(engine::EventCustom*) {
    if (_view) _view->playStageEventBeforeStageStart();
}

void QuestBattleController::viewEventHandlerEndBeforeStartCutInTalkPhase(engine::EventCustom*) {
    if (_view) _view->playQuestStartCutIn();
}

// The party has a second entry phase after the cut-in, separate from the one that opened the
// sequence.
void QuestBattleController::viewEventHandlerEndQuestStartCutIn(engine::EventCustom*) {
    if (_view) _view->entryPartyAfterQuestStartPhase();
}

void QuestBattleController::viewEventHandlerEndEntryPartyAfterQuestStartPhase(engine::EventCustom*) {
    if (_view) _view->playStageStepCutIn();
}

void QuestBattleController::viewEventHandlerEndStageStepCutIn(engine::EventCustom*) {
    if (_view) _view->playLeaderAndFriendSkillCutIn();
}

// One cut-in serves both skills, but their effects run in turn: the friend's waits for the end of
// the leader's.
void QuestBattleController::viewEventHandlerEndLeaderAndFriendSkillCutIn(engine::EventCustom*) {
    if (_view) _view->beginLeaderSkillEffect();
}

void QuestBattleController::viewEventHandlerEndLeaderSkillEffect(engine::EventCustom*) {
    if (_view) _view->beginFriendSkillEffect();
}

void QuestBattleController::viewEventHandlerEndFriendSkillEffect(engine::EventCustom*) {
    if (_view) _view->playMemoryPieceSkillCutIn();
}

void QuestBattleController::viewEventHandlerEndMemoryPieceSkillCutIn(engine::EventCustom*) {
    if (_view) _view->beginMemoryPieceSkillEffectAll();
}

// Last step that belongs to the opening alone. What starts here, the stage start event, is also
// where every later stage joins in.
void QuestBattleController::viewEventHandlerEndMemoryPieceSkillEffectAll(engine::EventCustom*) {
    if (_view) _view->playStageEventStageStart();
}

void QuestBattleController::viewEventHandlerEndStageStartEvent(engine::EventCustom*) {
    if (_view) _view->beginRecoveryByStage();
}

// The enemies act before the player's stage skills: their skill effects, then the tutorial
// effects, then the end of the preemptive attack, and only after that
// beginPlayerStageStartSkillEffectAll.
void QuestBattleController::viewEventHandlerEndRecoveryByStage(engine::EventCustom*) {
    if (_view) _view->beginEnemiesPreemptiveAttack();
}

// Runs later than its place in the tables suggests: the boost item cut-in is started only after
// the player's stage skills have all finished.
void QuestBattleController::viewEventHandlerEndBoostItemCutIn(engine::EventCustom*) {
    if (_view) _view->playBattleStartSectionTutorial();
}

// Final link of the chain: execReady is the last view call, and no handler here follows on from it
// directly.
void QuestBattleController::viewEventHandlerEndBattleStartSectionTutorial(engine::EventCustom*) {
    if (_view) _view->execReady();
}

void QuestBattleController::viewEventHandlerEndEnemySkillCutIn(engine::EventCustom*) {
    if (_view) _view->beginEnemySkillEffect();
}

// Makes the same call as the end of the cut-in, which forms a loop: after each single effect the
// view is asked for the next one. No count is kept here, so the view has to send the All event
// itself when none are left, or the sequence never moves on.
void QuestBattleController::viewEventHandlerEndEnemySkillEffectOne(engine::EventCustom*) {
    if (_view) _view->beginEnemySkillEffect();
}

void QuestBattleController::viewEventHandlerEndEnemySkillEffectAll(engine::EventCustom*) {
    if (_view) _view->beginEnemySkillEffectTutorial();
}

// The same loop for the tutorial effects, left through the matching All event.
void QuestBattleController::viewEventHandlerEndEnemySkillEffectTutorialOne(engine::EventCustom*) {
    if (_view) _view->beginEnemySkillEffectTutorial();
}

void QuestBattleController::viewEventHandlerEndEnemySkillEffectTutorialAll(engine::EventCustom*) {
    if (_view) _view->endEnemyPreemptiveAttack();
}

void QuestBattleController::viewEventHandlerEndEnemiesPreemptiveAttack(engine::EventCustom*) {
    if (_view) _view->beginPlayerStageStartSkillEffectAll();
}

// Repeats per skill in the same way. The All event then leads to the effects shown at once, and
// those lead to the boost items.
void QuestBattleController::viewEventHandlerEndPlayerStageSkillEffectOne(engine::EventCustom*) {
    if (_view) _view->beginPlayerStageStartSkillEffect();
}

void QuestBattleController::viewEventHandlerEndPlayerStageSkillEffectAll(engine::EventCustom*) {
    if (_view) _view->beginPlayerStageStartSkillEffectAllAtOnce();
}

void QuestBattleController::viewEventHandlerEndPlayerStageSkillEffectAllAtOnce(engine::EventCustom*) {
    if (_view) _view->playBoostItemCutIn();
}

// Start of the shorter path for a following stage: ring pieces appear, then the stage start event
// plays. Party entry, the quest start cut-in and the leader, friend and memory piece skills are
// not repeated, while recovery and the preemptive attack are.
void QuestBattleController::viewEventHandlerEndMoveNextStage(engine::EventCustom*) {
    if (_view) _view->playRingPieceAppearAnimation();
}

void QuestBattleController::viewEventHandlerEndRingPieceAppearAnimation(engine::EventCustom*) {
    if (_view) _view->playStageEventStageStart();
}

void QuestBattleController::onEnter() {
    PelmoraCoreLayer::onEnter();
}

void QuestBattleController::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
}

// Settings are restored as soon as the transition away begins, earlier than the preloaded data is
// dropped in onExit.
void QuestBattleController::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
    if (_view) _view->restoreSetting();
}

void QuestBattleController::onExit() {
    PelmoraCoreLayer::onExit();
    // The preloader is a shared instance and this empties it completely, so anything the next
    // screen wants to find there must be loaded after this point.
    PelmoraPreloader::getInstance()->removeAll();
}

void QuestBattleController::pause() {
    PelmoraCoreLayer::pause();
    if (_viewLayer) _viewLayer->pause();
}

// Only the view reacts to a game pause; unlike pause, nothing is done for the controller's own
// layer.
void QuestBattleController::onGamePause() {
    if (_viewLayer) _viewLayer->onGamePause();
}

// Server replies and errors are meant for the view, so this method and the connection methods
// after it only hand them on. The path is moved, so it must not be read here after the call.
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

void QuestBattleController::eventConnectionMaintenance(const engine::ValueMap& reply) {
    if (_viewLayer) _viewLayer->eventConnectionMaintenance(reply);
}

void QuestBattleController::startPreloadResource() {
    auto [begin, end] = TAccountDao::selectAll();
    // Only the first account row is looked at. The empty test has to come first, since the end
    // iterator must not be dereferenced; with no account, or one whose registerStatus is 0,
    // nothing is loaded.
    if (begin == end || begin->second.registerStatus == 0) return;
    ResourcePreloader* preloader = getResourcePreloader();
    if (!preloader) return;
    // Members and monsters are registered before download starts, so that they are part of what it
    // fetches.
    preloader->registerQuestMember(3);
    preloader->registerQuestMonster(3);
    preloader->download([] {}, true, true);
}

// Having no preloader counts as finished; otherwise a caller waiting for true would wait forever.
bool QuestBattleController::isFinishedPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    return !preloader || preloader->isFinished();
}
