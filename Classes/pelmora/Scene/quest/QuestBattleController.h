#pragma once
// The battle scene's top layer: owns the model, reads the battle view from its layout,
// and steps the view through its start-up phases: each phase ends with a view event
// (a custom event named "ViewEventEnd…") whose handler starts the next phase. Request
// and application events are forwarded to the view, which is every battle request's
// delegate.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"

class QuestBattleModel;
class QuestBattleView;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class EventCustom;
class EventListenerCustom;
} // namespace engine

class QuestBattleController : public PelmoraCoreLayer {
public:
    // A battle has no way back of its own: home is the way on.
    int sceneAfterDroppedChange() const override { return SCENE_TOP_PAGE; }

    // The view events, in registration order; index + 1 is the event's number.
    static constexpr int kViewEventCount = 30;
    static const char* const kViewEventNames[kViewEventCount];
    using ViewEventHandler = void (QuestBattleController::*)(engine::EventCustom*);
    // The handler of each view event, in the same order.
    static const ViewEventHandler kViewEventHandlers[kViewEventCount];

    // Null for a scene type other than 11, 12, 136 and 137, or when the view cannot be read.
    static QuestBattleController* create(int sceneType);
    // Scene types 11, 12, 136 and 137 open the battle through the scene factory.
    static void registerScreens();
    // Reads the view's node graph from a layout; tests put a stub view in its place.
    using ViewReader = std::function<engine::Node*(const char* layout)>;
    QuestBattleController();
    ~QuestBattleController() override;
    const char* getTypeName() const override { return "QuestBattleController"; }

    bool init(int sceneType);
    bool initModel(int sceneType);
    bool initView(int sceneType);
    void registerEventListeners();
    void unregisterEventListeners();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void pause() override;
    void onGamePause() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* reply) override;
    void eventConnectionError(std::string apiPath, engine::Ref* reply) override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionMaintenance(const engine::ValueMap& reply) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;

    // The resume-or-start decision at the end of scene set-up.
    void viewEventHandlerEndSceneSetup(engine::EventCustom* event);
    // Events 2-30: each ignores the event and starts the view's next phase.
    void viewEventHandlerEndEntryPartyBeforeQuestStartPhase(engine::EventCustom* event);
    void viewEventHandlerEndEntryEnemyBeforeQuestStartPhase(engine::EventCustom* event);
    void viewEventHandlerEndPlayStageEventBeforeTransformStartPhase(engine::EventCustom* event);
    void viewEventHandlerEndPlayEffectBeforeTransformEnemyStartPhase(engine::EventCustom* event);
    void viewEventHandlerEndTransformEnemyBeforeQuestStartPhase(engine::EventCustom* event);
    void viewEventHandlerEndBeforeStartCutInTalkPhase(engine::EventCustom* event);
    void viewEventHandlerEndQuestStartCutIn(engine::EventCustom* event);
    void viewEventHandlerEndEntryPartyAfterQuestStartPhase(engine::EventCustom* event);
    void viewEventHandlerEndStageStepCutIn(engine::EventCustom* event);
    void viewEventHandlerEndLeaderAndFriendSkillCutIn(engine::EventCustom* event);
    void viewEventHandlerEndLeaderSkillEffect(engine::EventCustom* event);
    void viewEventHandlerEndFriendSkillEffect(engine::EventCustom* event);
    void viewEventHandlerEndMemoryPieceSkillCutIn(engine::EventCustom* event);
    void viewEventHandlerEndMemoryPieceSkillEffectAll(engine::EventCustom* event);
    void viewEventHandlerEndStageStartEvent(engine::EventCustom* event);
    void viewEventHandlerEndRecoveryByStage(engine::EventCustom* event);
    void viewEventHandlerEndBoostItemCutIn(engine::EventCustom* event);
    void viewEventHandlerEndBattleStartSectionTutorial(engine::EventCustom* event);
    void viewEventHandlerEndEnemySkillCutIn(engine::EventCustom* event);
    void viewEventHandlerEndEnemySkillEffectOne(engine::EventCustom* event);
    void viewEventHandlerEndEnemySkillEffectAll(engine::EventCustom* event);
    void viewEventHandlerEndEnemySkillEffectTutorialOne(engine::EventCustom* event);
    void viewEventHandlerEndEnemySkillEffectTutorialAll(engine::EventCustom* event);
    void viewEventHandlerEndEnemiesPreemptiveAttack(engine::EventCustom* event);
    void viewEventHandlerEndPlayerStageSkillEffectOne(engine::EventCustom* event);
    void viewEventHandlerEndPlayerStageSkillEffectAll(engine::EventCustom* event);
    void viewEventHandlerEndPlayerStageSkillEffectAllAtOnce(engine::EventCustom* event);
    void viewEventHandlerEndMoveNextStage(engine::EventCustom* event);
    void viewEventHandlerEndRingPieceAppearAnimation(engine::EventCustom* event);

    QuestBattleView* getView() const { return _view; }
    QuestBattleModel* getModel() const { return _model.get(); }

private:
    std::unique_ptr<QuestBattleModel> _model;
    QuestBattleView* _view = nullptr;       // a child of this layer; not owned
    PelmoraCoreLayer* _viewLayer = nullptr; // the same node as a layer (null for a non-layer view)
    // The view-event listeners this layer added.
    std::vector<engine::RefPtr<engine::EventListenerCustom>> _viewEventListeners;

    friend struct testsupport::TestAccess;
    static void setViewReader(ViewReader reader);
};
