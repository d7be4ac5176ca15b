/*
 * Declares a battle that leaves the flow to QuestBattle and changes it through overrides: making
 * the countdown clock does nothing, the battle reports itself as special, and the enemy turn count
 * and the stage-step cut-in are reported as not visible. The count, the ball, the counter and the
 * gauge are kept as members, so they last between the calls that move a soul and those that set
 * the count.
 */
#pragma once
// The gathering-dream battle: no time limit and no danger; every chained group sends a
// soul into the dream ball, and the stage ends once the dream count is reached.
#include <memory>

#include "Classes/pelmora/Scene/quest/QuestBattle.h"

class DreamBall;
class DreamCounter;
class DreamGauge;
namespace testsupport {
struct TestAccess;
}

class GatheringDreamQuestBattle : public QuestBattle {
public:
    static constexpr const char* kLayout = "ccbi/scene/quest/GatheringDreamQuestBattleImproved";

    static GatheringDreamQuestBattle* create();
    GatheringDreamQuestBattle();
    // Needs an out-of-line body: DreamGauge is only declared here, and the unique_ptr must see the
    // whole class to delete it.
    ~GatheringDreamQuestBattle() override;
    const char* getTypeName() const override { return "GatheringDreamQuestBattle"; }

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::NodeLoader* getLoader() override;
    void resumeInternal(float dt) override;
    void render(float dt) override;
    void execReady() override;
    double getRemainTurnTime() const override;
    void createCountdownClock() override {}
    engine::ValueMap serializeForData(RestorePhase phase) override;
    void moveSoul(const engine::Vec2& from) override;
    bool isSpecial() override { return true; }
    bool isVisibleEnemyRemainTurn() override { return false; }
    bool isShowStageStepCutIn() override { return false; }
    void resumeQuestBattleEnemyTurn() override;
    void resumeQuestBattleStageEnd() override;

    void setDreamCount(int count, bool immediate);
    void moveSoulToDreamBall(const engine::Vec2& from);
    void setupStageClear();

private:
    friend struct testsupport::TestAccess;
    int _restoredDreamCount = 0;
    bool _dreamPhaseStarted = false;
    engine::RefPtr<DreamBall> _dreamBall;
    engine::RefPtr<DreamCounter> _dreamCounter;
    engine::RefPtr<engine::Node> _dreamGaugeNode;
    // Declared after _dreamGaugeNode, so it is destroyed before that reference is dropped.
    std::unique_ptr<DreamGauge> _dreamGauge; // over _dreamGaugeNode, made at entry
};
