#pragma once
// The puzzle battle screen: the top layer of the battle scene. The controller reads it from
// its layout, hands it the configuration and drives its start-up phases through view events.
// The screen keeps its lifecycle, wiring and layout members; each theme is a room it derives
// from (docs/battle-rooms.md).
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/CN/QuestBattleAI.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAuto.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDebugParam.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEffects.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemyPoison.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemySkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFever.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFinish.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowRequest.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowSave.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleNextStage.h"
#include "Classes/pelmora/Scene/quest/QuestBattlePhases.h"
#include "Classes/pelmora/Scene/quest/QuestBattlePopups.h"
#include "Classes/pelmora/Scene/quest/QuestBattleQuestConfig.h"
#include "Classes/pelmora/Scene/quest/QuestBattleQueue.h"
#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSmallFigure.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBackground.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBoss.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageEvent.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageMission.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageStart.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageTutorial.h"
#include "Classes/pelmora/Scene/quest/QuestBattleTurn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/Scene/quest/QuestBattleViewRing.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Value.h"
#include "engine/layout/StockLoaders.h"
#include "engine/math/Geometry.h"

namespace layoutmembers {
struct Contract;
}
class BattleMemberLogicManager;
class DebugPrimitive;
class RenderEffectNode;
namespace engine {
class ControlButton;
class EventListenerCustom;
class LayerColor;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

// The controller drives the screen through QuestBattleView (QuestBattlePhases).
class QuestBattle : public PelmoraCoreLayer,
                    public QuestBattlePhases,
                    public QuestBattleStageTutorial,
                    public QuestBattleStageBackground,
                    public QuestBattleBoard,
                    public QuestBattleChain,
                    public QuestBattleGauges,
                    public QuestBattleDisplay,
                    public QuestBattleStageBoss,
                    public QuestBattleSkillGuard,
                    public QuestBattlePopups,
                    public QuestBattleFlowCutIn,
                    public QuestBattleBoardFx,
                    public QuestBattleStageMission,
                    public QuestBattleSoul,
                    public QuestBattleStageStart,
                    public QuestBattleSmallFigure,
                    public QuestBattleEnemyPoison,
                    public QuestBattleEffects,
                    public QuestBattleAttack,
                    public QuestBattleUnits,
                    public QuestBattleEnemySkill,
                    public QuestBattleStageEvent,
                    public QuestBattleNextStage,
                    public QuestBattleFever,
                    public QuestBattleFlowSave,
                    public QuestBattleSkill,
                    public QuestBattleSkillBoard,
                    public QuestBattleViewRing,
                    public QuestBattleDebugParam,
                    public QuestBattleFlowRequest,
                    public QuestBattleQueue,
                    public QuestBattleAuto,
                    public QuestBattleAI,
                    public QuestBattleTurn,
                    public QuestBattleFinish,
                    public QuestBattleQuestConfig,
                    public QuestBattleIds {
public:
    using Done = std::function<void()>;
    // A queued step: runs, calls its continuation once when done.
    using QueueStep = QuestBattleRooms::QueueStep;
    using CutInCallback = std::function<void(int)>;
    using PopupCallback = std::function<bool(int)>;
    using Cells = QuestBattleBoard::Cells;

    static constexpr const char* kLayout = "ccbi/scene/quest/QuestBattleImproved";

    static QuestBattle* create();
    QuestBattle();
    ~QuestBattle() override;
    const char* getTypeName() const override { return "QuestBattle"; }

    // --- framework overrides ---
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A touch the system takes away: the trace it was making is dropped, not judged.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void preloadItems() override;
    void unloadItems() override;
    void buildViews() override {}
    void pause() override;
    // The mode in the scene dump lets a walk wait for the ready board.
    void dumpProperties(engine::DumpWriter& out) const override;
    void onGamePause() override;
    void notify(int eventId, void* data) override;
    int executeCommand(int command, void* argument) override;
    // The connection events: the requests room answers them.
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override {
        QuestBattleFlowRequest::eventConnectionEnd(std::move(apiPath), request);
    }
    void eventConnectionError(std::string apiPath, engine::Ref* request) override {
        QuestBattleFlowRequest::eventConnectionError(std::move(apiPath), request);
    }
    void eventConnectionUpdateApplication() override {
        QuestBattleFlowRequest::eventConnectionUpdateApplication();
    }
    void eventConnectionUpdateResource() override { QuestBattleFlowRequest::eventConnectionUpdateResource(); }
    void eventConnectionUpdateMaster(bool flag) override {
        QuestBattleFlowRequest::eventConnectionUpdateMaster(flag);
    }
    void eventConnectionMaintenance(const engine::ValueMap& reply) override {
        QuestBattleFlowRequest::eventConnectionMaintenance(reply);
    }
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::NodeLoader* getLoader() override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    // Each member the battle's layout left out writes the engine's assertion line; called by
    // whoever read the battle's own file, once it is read.
    void reportMissingMembers() const;

    // --- the controller's phases some rooms run (QuestBattlePhases answers the controller;
    // called on the battle, the names are the rooms') ---
    using QuestBattleEnemySkill::beginEnemiesPreemptiveAttack, QuestBattleEnemySkill::beginEnemySkillEffect,
        QuestBattleEnemySkill::beginEnemySkillEffectTutorial, QuestBattleEnemySkill::endEnemyPreemptiveAttack;
    using QuestBattleStageEvent::playStageEventBeforeTransformStart,
        QuestBattleStageEvent::playStageEventBeforeStageStart,
        QuestBattleStageEvent::playStageEventStageStart;
    using QuestBattleStageStart::playLeaderAndFriendSkillCutIn,
        QuestBattleStageStart::playMemoryPieceSkillCutIn, QuestBattleStageStart::beginLeaderSkillEffect,
        QuestBattleStageStart::beginFriendSkillEffect, QuestBattleStageStart::beginMemoryPieceSkillEffectAll,
        QuestBattleStageStart::beginPlayerStageStartSkillEffectAll,
        QuestBattleStageStart::beginPlayerStageStartSkillEffect,
        QuestBattleStageStart::beginPlayerStageStartSkillEffectAllAtOnce;
    using QuestBattleUnits::entryPartyBeforeQuestStartPhase, QuestBattleUnits::entryPartyAfterQuestStartPhase,
        QuestBattleUnits::entryEnemyBeforeQuestStartPhase,
        QuestBattleUnits::transformEnemyBeforeQuestStartPhase;
    using QuestBattleViewRing::playRingPieceAppearAnimation, QuestBattleSoul::beginRecoveryByStage,
        QuestBattleStageTutorial::playBattleStartSectionTutorial;

    // --- the rooms' view of the screen (each room names what it needs) ---
    std::unique_ptr<BattleMemberLogicManager>& memberLogicSlot() override {
        return _battleMemberLogicManager;
    }
    void setStageCounter(int counter) override { _stageCounter = counter; }
    const std::unique_ptr<BattleMemberLogicManager>& partyMembers() const override {
        return _battleMemberLogicManager;
    }
    bool isLeavingScene() const override { return _leavingScene; }
    engine::Sprite* puzzleBoardDim() const override { return _puzzleBoardDim.get(); }
    engine::Node* puzzleBack() const override { return _puzzleBack.get(); }
    bool isShowSkillCutIn() const override { return _showSkillCutIn; }
    engine::LayerColor* dimLayer() const override { return _dimLayer.get(); }
    BattleMemberLogicManager* memberLogic() const override { return _battleMemberLogicManager.get(); }
    int& pendingActionCount() override { return _pendingActionCount; }
    void advanceStageCounter() override { ++_stageCounter; }
    // The popups' purchase cover, not the screen base's.
    using QuestBattlePopups::hidePurchaseLoading;
    using QuestBattlePopups::showPurchaseLoading;
    // The gauges' rect, not the screen base's.
    using QuestBattleGauges::getMenuButtonRect;
    engine::Node* headerBar() const override { return _headerBar.get(); }
    PelmoraCoreLayer* screenLayer() override { return this; }
    PuzzleMissionLogic* getPuzzleMissionLogic() const override { return _puzzleMissionLogic; }
    float boardHeightOnScreen() const override;

    // --- the battle's own virtual operations, in slot order ---
    virtual void setupQuestView();
    virtual void pauseInternal();
    virtual void resumeInternal(float delay);
    virtual void render(float dt);
    void execReady() override;
    void completedSoulCSAAction(engine::Node* node) override;
    virtual void changeAnimationInterval(double seconds);
    virtual QuestPlayer* getPlayerRandom();
    virtual bool isSpecial() { return false; }
    virtual bool isVisibleEnemyRemainTurn() { return true; }
    virtual bool isShowStageStepCutIn() { return true; }
    // Battles that can be taken up again after a kill write their resume data. A scripted
    // tutorial battle writes none: the title would offer it at the next launch as an interrupted
    // ordinary battle, without its script.
    virtual bool writesResumeData() const { return true; }
    virtual int calcRingAttackDamage();
    // The steps of a resumed battle, one per saved phase; virtual so that a kind of battle can
    // replace one of them.
    virtual void resumeQuestBattleReady();
    virtual void resumeQuestBattleEnemyTurn();
    virtual void resumeQuestBattleStageEnd();
    virtual void resumeQuestBattleQuestClear();
    virtual void resumeQuestBattleQuestLose();

    // --- configuration and queries ---
    void setConfig(std::shared_ptr<ConfigQuestBattle> config) override;
    std::vector<QuestPlayer*> getPlayerList() const override;
    int getQuestMode() const { return _questMode; }
    void setQuestMode(int mode);
    bool isWaitAuto() const { return _pauseCount > 0 || _movingPeaceCount > 0; }
    float getPlayerHpRate() const;
    void prohibitChangingTimeScale();
    int getPauseCount() const { return _pauseCount; }

    // --- wiring and controls ---
    void pressedMenu(engine::Ref* sender, unsigned int controlEvent);
    void onClickAuto(engine::Ref* sender, unsigned int controlEvent);
    void onClickAutoSkill(engine::Ref* sender, unsigned int controlEvent);
    void pressedAutoplay(engine::Ref* sender, unsigned int controlEvent);
    bool CanUseSysReturnBtn() const;
    void restoreSetting() override;
    void changeScene(int sceneType);
    bool isExistNavigationBar() const;
    // Prepares the information banner of the next turn.
    void prepareBannerInfo();
    // The figures' view scale: 0.85 with a navigation bar, else 1.
    float unitViewScale() const { return isExistNavigationBar() ? 0.85f : 1.0f; }
    void playQuestStartCutIn() override;
    // The stage's music: the boss music in the last stage, else the normal music.
    void playStageBgm() const override;
    int currentStageIndex() const;
    void removeEffectAction(engine::Node* node) override;
    int getRestorePhase() const override;

    // --- the controller's phases with a cut-in, and the resume ---
    void beforeTransformEffectPhase() override;
    void playStageStepCutIn() override;
    void playBoostItemCutIn() override;
    // The dark cover fades out; the restored phase picks the step (0 and 1 ready, 2 enemy
    // turn, 3 quest clear, 4 quest lose, 5 stage end; others none).
    void resumeQuestBattle() override;

    int getStageCounter() const override { return _stageCounter; }

    // --- resume data ---
    void setKeepSaveDataOnExit(bool keep) { _keepSaveDataOnExit = keep; }
    void setReturningToTitle(bool returning) { _isReturningToTitle = returning; }

    // The screen parts drawn last among their siblings, in a fixed order (after guide
    // parts have moved them).
    void resetPartsZOrder();

    // The board's refill and shuffle, which the flow runs (QuestBattleFlow.cpp).
    void onEndFillTheGap() override;
    void doShuffle();

protected:
    void bindMember(const char* name, engine::Node* node);
    // Half a second on, the party's victory motions and the quest's finish.
    void finishResumedQuest();
    void scheduleRender();
    void unscheduleRender();

    bool _isScoremodeUltimate = false;
    bool _touchBeganFlag = false;

    // Layout members: retained.
    engine::RefPtr<engine::Sprite> _puzzleBoardDim;
    engine::RefPtr<engine::Node> _puzzleLayer, _headerBar;
    engine::RefPtr<engine::Node> _puzzleBack;
    engine::RefPtr<engine::Node> _puzzleHeader, _puzzleEffect, _effectLayer, _cutInLayer;
    engine::RefPtr<engine::ControlButton> _speedButton;
    // The six skill slots of the party row and their tap-wait marks, slot 6 the friend's.
    engine::RefPtr<engine::Node> _skillPeace1, _skillPeace2, _skillPeace3, _skillPeace4, _skillPeace5,
        _skillPeace6;
    engine::RefPtr<PartsBase> _partsTapWait1, _partsTapWait2, _partsTapWait3, _partsTapWait4, _partsTapWait5,
        _partsTapWait6;
    // Slot index 0-5; null past the six.
    struct MemberRow;
    static const MemberRow* memberRows(std::size_t* count);
    void releaseLayoutMembers();
    static constexpr std::size_t kMemberRowsMax = 96;
    // Rows the layout offered: without it a row offered with the wrong type would be reported
    // twice, once as it comes and again as missing after loading.
    std::bitset<kMemberRowsMax> _offeredMembers;
    engine::RefPtr<engine::Node>* skillPeaceSlot(int index);
    engine::RefPtr<PartsBase>* partsTapWaitSlot(int index);
    engine::Node* getSkillPeaceNode(int index) const;
    engine::RefPtr<engine::LayerColor> _dimLayer;
    bool _showSkillCutIn = true;
    std::unique_ptr<BattleMemberLogicManager> _battleMemberLogicManager;
    int _questMode = QUEST_MODE_NONE;
    engine::EventListenerCustom* _appStateListener = nullptr; // held by the dispatcher
    engine::RefPtr<engine::Node> _princeTouchLayer;
    engine::RefPtr<engine::Sprite> _feverTextSprite;
    engine::RefPtr<PartsBase> _startRing;
    engine::RefPtr<engine::Node> _guardSkillFrameLeft, _guardSkillFrameRight, _frameSideTop, _frameSideLeft,
        _frameSideRight, _frameEdgeLeft, _frameEdgeRight;
    DebugPrimitive* _debugPrimitive = nullptr;
    int _savedPixelFormat = 0;
    int _stageCounter = 0;
    int _pendingCommandId = -1;
    int _pendingActionCount = 0;
    int _pauseCount = 0;
    PuzzleMissionLogic* _puzzleMissionLogic = nullptr; // owned (one reference), made on entry
    bool _leavingScene = false;
    bool _timeScaleFixed = false;
    float _timeScale = 1.0f;
    std::bitset<13> _viewFlags;

    // Flow state of this screen.
    bool _keepSaveDataOnExit = false;
    bool _isReturningToTitle = false;
    // The resume data's "puzzleMissionState", for the mission's later set-up; empty when new.
    engine::ValueMap _savedPuzzleMissionState;

public:
    bool isTimeScaleFixed() const override { return _timeScaleFixed; }
    bool isCountdownBackHeld() const override { return _viewFlags.test(3); }
    bool isBoardShown() const override { return _viewFlags.test(2); }
    void setBoardShown(bool shown) override { _viewFlags.set(2, shown); }
    bool isPartyEntered() const override { return _viewFlags.test(1); }
    void setPartyEntered() override { _viewFlags.set(1); }
    void setTimeScaleFixed(bool fixed) override { _timeScaleFixed = fixed; }

private:
    friend struct testsupport::TestAccess;
    // The members the battle's layouts bind, each with its kind.
    static const layoutmembers::Contract* memberContract();
    // --- entry steps (onEnter calls them; tests may too) ---
    // Restores the resume file when it reads, else starts a new battle saved at phase 0.
    void enterBattle();
    void warmUpParts();
    // The header, gauges and counters as a battle starts.
    void setupHeadUpDisplay();
    // The header of the battle's mode, and a puzzle mission's logic, plate and boost items.
    void setupBattleModeHeader();
    // What the last bosses' and small-figure battles hold back as they start.
    void holdSpecialBattleStart();
    void setupPuzzleMissionLogic();
    void applyPuzzleMissionBonusEffects();
    // Each type of effect runs through one member per step, found in one table by the type
    // (QuestBattle.cpp): a prince's skill (the skill room's), its board effect (the skill
    // board's), and an enemy's skill with its hit and end.
    struct SkillEffectRow {
        QuestBattleSkill::SkillEffectHandler prince = nullptr;
        QuestBattleSkillBoard::BoardSkillHandler board = nullptr; // a prince's skill on the board
        EnemySkillHandler enemy = nullptr;
        EnemySkillHitHandler enemyHit = nullptr;
        EnemySkillEndHandler enemyEnd = nullptr;
    };
    static constexpr int kSkillEffectTypes = 102;
    static const SkillEffectRow& skillEffectRow(int type);
    SkillEffectHandler princeSkillHandler(int type) const override { return skillEffectRow(type).prince; }
    BoardSkillHandler boardSkillHandler(int type) const override { return skillEffectRow(type).board; }
    EnemySkillHandler enemySkillHandler(int type) const override { return skillEffectRow(type).enemy; }
    EnemySkillHitHandler enemySkillHitHandler(int type) const override {
        return skillEffectRow(type).enemyHit;
    }
    EnemySkillEndHandler enemySkillEndHandler(int type) const override {
        return skillEffectRow(type).enemyEnd;
    }

public:
    bool isScoremodeUltimate() const override { return _isScoremodeUltimate; }
    void setShowSkillCutIn(bool on) override { _showSkillCutIn = on; }

    // The battle's animation speed, from the options unless the time scale is held.
    void updateAnimationSpeed();

    using QuestBattleAttack::doKnockBackMonsterWithCallback;
};

PELMORA_NAMED_NODE_LOADER(QuestBattleLoader, QuestBattle, engine::LayerLoader);
