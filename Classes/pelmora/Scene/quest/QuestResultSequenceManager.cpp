/*
 * Runs the steps after a battle as a queue of callables on one shared instance. Each start method
 * loads its own list through replace and sets off the first step. A step with nothing to do calls
 * nextSequence at once; otherwise it opens a scene or sends a request, and the queue rests until
 * resumeSequence, a successful reply or a scene that could not be opened moves it on. Request
 * events are passed to the listener, which is the screen currently in charge.
 */
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Selectors.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"

QuestResultSequenceManager* QuestResultSequenceManager::s_instance = nullptr;

QuestResultSequenceManager* QuestResultSequenceManager::getInstance() {
    if (!s_instance) s_instance = new QuestResultSequenceManager();
    return s_instance;
}

// The scheduler may still hold a delayed nextSequence for this object, so that is cancelled before
// the release. A later getInstance creates a new instance with an empty queue.
void QuestResultSequenceManager::destroyInstance() {
    if (!s_instance) return;
    if (engine::Director* director = engine::Director::getInstance(); director && director->getScheduler())
        director->getScheduler()->unschedule(schedule_selector(QuestResultSequenceManager::nextSequence),
                                             s_instance);
    s_instance->release();
    s_instance = nullptr;
}

// Runs the first step before it returns, and steps that have nothing to do pass straight on, so
// several may be gone through within this one call.
void QuestResultSequenceManager::replace(std::initializer_list<void (QuestResultSequenceManager::*)()> steps,
                                         INetworkManager* listener) {
    // Also discards what an earlier chain left behind, for example the steps after a give-up.
    sequenceList.clear();
    for (auto step : steps)
        sequenceList.emplace_back([this, step] { (this->*step)(); });
    // Set before the first step, because that step may send a request whose events go to the
    // listener.
    networkListener = listener;
    nextSequence(0);
}

void QuestResultSequenceManager::startSequence(INetworkManager* listener) {
    using M = QuestResultSequenceManager;
    // During the forced tutorial the chain only shows the drops and returns to the tutorial scene;
    // the play-finish request is not sent.
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        replace({&M::startItemAcquisitionScene, &M::backToTutorial}, listener);
        return;
    }
    // The order carries meaning: the finish request goes out before the rewards are shown, and
    // checkGiveup stands ahead of the party animation and the after-story, so a quest that was
    // given up ends without them.
    replace({&M::sendQuestPlayFinish, &M::startItemAcquisitionScene, &M::startEventAnimCoinLayer,
             &M::startEventAnim, &M::startFriendRequest, &M::showPuzzleMissionScoreResult,
             &M::showScoreAttackResult, &M::startStoryReward, &M::checkGiveup, &M::startPartyAnim,
             &M::startAfterStory, &M::finishSequence},
            listener);
}

// checkGiveup ends the chain itself after a give-up; otherwise the last step does, leading to the
// same scene.
void QuestResultSequenceManager::startPointEventGiveupSequence(INetworkManager* listener) {
    using M = QuestResultSequenceManager;
    replace({&M::startEventAnim, &M::startStoryReward, &M::checkGiveup, &M::finishSequence}, listener);
}

// The first step records the scene to return to and the second one opens it, so the two belong
// together in this order.
void QuestResultSequenceManager::startAfterStoryOnlySequence(INetworkManager* listener) {
    using M = QuestResultSequenceManager;
    replace({&M::startAfterStoryFromSaveData, &M::backToQuestList}, listener);
}

void QuestResultSequenceManager::startSpecialQuestAfterStorySequence(INetworkManager* listener) {
    using M = QuestResultSequenceManager;
    replace({&M::sendQuestPlayFinish, &M::startAfterStory, &M::finishSequence}, listener);
}

// For a scene that a step opened and that is now done. The listener is exchanged first, so the
// next step's request events reach the new screen and not the previous one.
void QuestResultSequenceManager::resumeSequence(INetworkManager* listener) {
    networkListener = listener;
    nextSequence(0);
}

// The unused float gives the method the signature the scheduler needs, so that wait can call it
// with a delay.
void QuestResultSequenceManager::nextSequence(float) {
    // An empty queue also leads back to the scene the quest was started from, so an extra
    // resumeSequence does not leave the player stuck.
    if (sequenceList.empty()) {
        finishSequence();
        return;
    }
    // Taken off first, so a step that passes on finds the queue already advanced.
    Step step = sequenceList.front();
    // step is a copy because pop_front destroys the stored callable, and the step may itself
    // replace the whole queue while it runs.
    sequenceList.pop_front();
    step();
}

// Schedules a single call: zero interval and zero repeats, with the wait passed as the delay.
// destroyInstance cancels it if it is still pending.
void QuestResultSequenceManager::wait(float seconds) {
    engine::Director::getInstance()->getScheduler()->schedule(
        schedule_selector(QuestResultSequenceManager::nextSequence), this, 0, 0, seconds, false);
}

void QuestResultSequenceManager::open(int sceneType, SceneParameter* parameter) {
    // Read before the attempt, so that goOnIfDropped gets the count from before this scene was
    // tried.
    const int unbuilt = PelmoraSceneManager::getUnbuiltSceneCount();
    // On success the opened scene is in charge, and the queue stays where it is until
    // resumeSequence is called.
    if (ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter))) return;
    // The screen that handed the chain on has no way of its own left: once the player has read
    // that this step could not be opened, the chain goes on without it.
    PelmoraSceneManager::goOnIfDropped(unbuilt,
                                       [] { QuestResultSequenceManager::getInstance()->nextSequence(0); });
}

// --- steps ---

void QuestResultSequenceManager::sendQuestPlayFinish() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Puzzle missions and quests that play an after-story send nothing here and go straight to the
    // next step.
    if (quest->isPuzzleMission || quest->isPlayAfterScenario(MQuestDao::selectById(quest->questId))) {
        nextSequence(0);
        return;
    }
    // Set before sending so that the reply arrives at eventConnectionEnd, which takes the next
    // step. Nothing here calls nextSequence after the request is sent.
    quest->setDelegate(this);
    quest->sendApi(ConfigQuest::PLAY_FINISH);
}

void QuestResultSequenceManager::startItemAcquisitionScene() {
    if (ConfigQuest::getInstance()->dropList.empty()) {
        nextSequence(0);
        return;
    }
    open(SCENE_QUEST_RESULT_TREASURE);
}

void QuestResultSequenceManager::startEventAnimCoinLayer() {
    if (!ConfigQuest::getInstance()->isCoinEvent()) {
        nextSequence(0);
        return;
    }
    open(SCENE_EVENT_ANIM_COIN);
}

void QuestResultSequenceManager::startEventAnim() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Both conditions are needed: a ranking event in which no points were earned has nothing to
    // animate.
    if (!quest->isRankingEvent || quest->getPoint() == 0) {
        nextSequence(0);
        return;
    }
    open(SCENE_EVENT_ANIM);
}

void QuestResultSequenceManager::startFriendRequest() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const ConfigSupporter& supporter = quest->configSupporter;
    // No request is offered after a give-up, to someone who is already a friend, or for a
    // supporter that is an NPC.
    if (quest->getIsGiveUp() || supporter.isFriend || supporter.isNpc) {
        nextSequence(0);
        return;
    }
    open(SCENE_QUEST_FRIEND);
}

void QuestResultSequenceManager::showPuzzleMissionScoreResult() {
    if (!ConfigQuest::getInstance()->isPuzzleMission) {
        nextSequence(0);
        return;
    }
    open(SCENE_PUZZLE_MISSION_RESULT);
}

void QuestResultSequenceManager::showScoreAttackResult() {
    if (!ConfigQuest::getInstance()->isScoreAttackMode()) {
        nextSequence(0);
        return;
    }
    open(SCENE_SCORE_ATTACK_RESULT);
}

void QuestResultSequenceManager::startStoryReward() {
    // The event check comes first, so ConfigEvent is asked about a story reward only during a
    // ranking event.
    if (!ConfigQuest::getInstance()->isRankingEvent || !ConfigEvent::getInstance()->hasStoryReward()) {
        nextSequence(0);
        return;
    }
    open(SCENE_EVENT_ANIM_STORY_REWARD);
}

void QuestResultSequenceManager::checkGiveup() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (!quest->getIsGiveUp()) {
        nextSequence(0);
        return;
    }
    // Cleared before leaving, otherwise the next chain would stop here as well.
    quest->setIsGiveUp(false);
    finishSequence();
}

void QuestResultSequenceManager::startPartyAnim() {
    if (ConfigGacha::getInstance()->getPartyList().empty()) {
        nextSequence(0);
        return;
    }
    open(SCENE_PARTY_ANIM, new PartyAnimLayerParameter(PartyAnimLayerParameter::kCallerQuestResult));
}

void QuestResultSequenceManager::startAfterStory() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Looked up afresh from the current quest id; the same row decides whether a story is played
    // and which one.
    const MQuest row = MQuestDao::selectById(quest->questId);
    if (!quest->isPlayAfterScenario(row)) {
        nextSequence(0);
        return;
    }
    open(SCENE_SCENARIO_PLAY_TOP,
         new ScenarioLayerParameter(quest->getUserCardId(), quest->getRetiredSceneId(), row.questAfterStoryId,
                                    quest->questId));
}

void QuestResultSequenceManager::startAfterStoryFromSaveData() {
    // Must be read before the scenario opens, since the current scene changes with it.
    // backToQuestList uses the stored type; if the cast fails, the earlier value stays.
    if (auto* manager =
            dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager()))
        questListSceneType = manager->getCurrentPelmoraSceneType();
    const MQuest row = MQuestDao::selectById(ConfigQuest::getInstance()->questId);
    open(SCENE_SCENARIO_PLAY_TOP,
         new ScenarioLayerParameter(0, questListSceneType, row.questAfterStoryId, row.questId));
}

void QuestResultSequenceManager::startLevelup() {
    if (ConfigQuest::getInstance()->levelUpCardList.empty()) {
        nextSequence(0);
        return;
    }
    open(SCENE_LEVEL_UP);
}

void QuestResultSequenceManager::startGachaAnim() {
    const engine::ValueVector& drops = ConfigQuest::getInstance()->dropList;
    // One matching drop is enough. Entries that are not maps or lack the key are passed over, so
    // an irregular reply entry does not stop the search.
    const bool card = std::any_of(drops.begin(), drops.end(), [](const engine::Value& v) {
        if (v.getType() != engine::Value::Type::MAP) return false;
        auto it = v.asValueMap().find("o");
        return it != v.asValueMap().end() && it->second.asInt() == 1;
    });
    if (!card) {
        nextSequence(0);
        return;
    }
    // The index and mode are shared state in ConfigGacha, so they are set before the animation
    // scene opens.
    ConfigGacha::getInstance()->setGachaAnimeIndex(0);
    ConfigGacha::getInstance()->setGachaAnimMode(ConfigGacha::GACHA_ANIM_MODE_QUEST_RESULT);
    open(SCENE_GACHA_ANIM);
}

// Goes back to the parent scene directly instead of through open, so the fallback that moves the
// chain on does not apply here.
void QuestResultSequenceManager::finishSequence() {
    ApplicationManager::getInstance()->backToParentSceneExec(
        SceneBuildInfo(ConfigQuest::getInstance()->getRetiredSceneId(), nullptr));
}

// Returns to the scene type that startAfterStoryFromSaveData stored, not to the quest's retired
// scene.
void QuestResultSequenceManager::backToQuestList() {
    open(questListSceneType);
}

void QuestResultSequenceManager::backToTutorial() {
    open(SCENE_TUTORIAL_BASE);
}

// --- request events ---

void QuestResultSequenceManager::eventConnectionStart(std::string apiPath) {
    // The listener may be null; the event is then dropped, as in the other forwarding methods
    // below.
    if (networkListener) networkListener->eventConnectionStart(apiPath);
}
void QuestResultSequenceManager::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // A status the request layer lets through as a success has not finished the quest:
    // the screen shows it as a failure and may retry, and the chain waits.
    if (auto* config = dynamic_cast<ConfigBase*>(request); config && config->getResultCode() != 0) {
        engine::log(engine::LogLevel::Warn, "QuestResultSequenceManager: %s answered status %d",
                    apiPath.c_str(), config->getResultCode());
        if (networkListener) networkListener->eventConnectionError(apiPath, request);
        return;
    }
    // The finish is in: the chain lets go of the quest's requests, so a later one sent without
    // its own delegate neither moves the chain on nor reaches a screen that has gone.
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Cleared only if this object is still the delegate, so one set by someone else in the
    // meantime is kept. It happens before nextSequence, because the next step may open a scene
    // with requests of its own.
    if (quest->getDelegate() == this) quest->setDelegate(nullptr);
    nextSequence(0);
}
// Does not touch the queue. The failed step has already been taken off, so a retry that succeeds
// continues with the step after it through eventConnectionEnd.
void QuestResultSequenceManager::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (networkListener) networkListener->eventConnectionError(apiPath, request);
}
void QuestResultSequenceManager::eventConnectionReview() {
    if (networkListener) networkListener->eventConnectionReview();
}
void QuestResultSequenceManager::eventConnectionUpdateApplication() {
    if (networkListener) networkListener->eventConnectionUpdateApplication();
}
void QuestResultSequenceManager::eventConnectionUpdateResource() {
    if (networkListener) networkListener->eventConnectionUpdateResource();
}
void QuestResultSequenceManager::eventConnectionUpdateMaster(bool flag) {
    if (networkListener) networkListener->eventConnectionUpdateMaster(flag);
}
void QuestResultSequenceManager::eventConnectionMaintenance(const engine::ValueMap& reply) {
    if (networkListener) networkListener->eventConnectionMaintenance(reply);
}
// Only informs the listener of the retry; the chain moves on when the repeated request reports its
// end.
void QuestResultSequenceManager::eventConnectionRetryNotify(engine::Ref* request, bool flag) {
    if (networkListener) networkListener->eventConnectionRetryNotify(request, flag);
}
