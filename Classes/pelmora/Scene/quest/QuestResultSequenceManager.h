#pragma once
// The chain of screens after a battle: the quest-finish request, treasure, event
// animations, the friend request, mission and score results, the story reward, the
// give-up check, the party animation and the after story, then back to where the quest
// was started. Each step opens its screen and waits, or passes on at once; an opened
// screen hands control back with resumeSequence.
#include <deque>
#include <functional>
#include <string>

#include "Classes/zelklib/network/INetworkManager.h"
#include "engine/base/Ref.h"

class SceneParameter;

class QuestResultSequenceManager : public INetworkManager, public engine::Ref {
public:
    using Step = std::function<void()>;

    static QuestResultSequenceManager* getInstance();
    // The instance when there is one; never creates it.
    static QuestResultSequenceManager* peekInstance() { return s_instance; }
    // Tests: drops the instance; the next getInstance starts empty.
    static void destroyInstance();

    // Each start replaces the queue, takes the listener and runs the first step.
    void startSequence(INetworkManager* listener);
    void startPointEventGiveupSequence(INetworkManager* listener);
    void startAfterStoryOnlySequence(INetworkManager* listener);
    void startSpecialQuestAfterStorySequence(INetworkManager* listener);
    void resumeSequence(INetworkManager* listener);
    void nextSequence(float elapsed);
    void wait(float seconds);

    // --- steps ---
    void sendQuestPlayFinish();
    void startItemAcquisitionScene();
    void startEventAnimCoinLayer();
    void startEventAnim();
    void startFriendRequest();
    void showPuzzleMissionScoreResult();
    void showScoreAttackResult();
    void startStoryReward();
    void checkGiveup();
    void startPartyAnim();
    void startAfterStory();
    void startAfterStoryFromSaveData();
    void startLevelup();
    void startGachaAnim();
    void finishSequence();
    void backToQuestList();
    void backToTutorial();

    // --- request events: the reply moves the chain on, the rest goes to the listener ---
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionMaintenance(const engine::ValueMap& reply) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool flag) override;

    // A screen that goes away stops being the listener, so no event reaches it afterwards.
    void forgetListener(INetworkManager* listener) {
        if (networkListener == listener) networkListener = nullptr;
    }

    std::deque<Step> sequenceList;
    INetworkManager* networkListener = nullptr; // not owned: the screen opened last
    int questListSceneType = 0;

private:
    QuestResultSequenceManager() = default;
    void replace(std::initializer_list<void (QuestResultSequenceManager::*)()> steps,
                 INetworkManager* listener);
    void open(int sceneType, SceneParameter* parameter = nullptr);
    static QuestResultSequenceManager* s_instance;
};
