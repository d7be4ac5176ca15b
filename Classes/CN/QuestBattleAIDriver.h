#pragma once
// Runs this edition's automatic play inside a battle screen: a child node of the battle
// that steps QuestBattleAI with the frame time, starts a cycle at each new ready phase,
// switches it from the battle's automatic-play button and keeps the player's touches off
// the board while it plays. It answers the AI's questions from the battle.
#include <memory>

#include "Classes/CN/QuestBattleAI.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

class QuestBattle;
namespace engine {
class EventListenerTouchOneByOne;
}

class QuestBattleAIDriver : public engine::Node, public QuestBattleAIHost {
public:
    static constexpr const char* kName = "QuestBattleAIDriver";

    // Adds a driver to the battle (replacing one added before) and sets the button up for
    // the quest in play. The battle keeps the driver as its child; the layout members are
    // the battle's and may be null.
    static QuestBattleAIDriver* attach(QuestBattle* battle, engine::ControlButton* button,
                                       engine::Node* autoPlay, engine::Node* tips);
    ~QuestBattleAIDriver() override;
    const char* getTypeName() const override { return "QuestBattleAIDriver"; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void pressedAutoplay(engine::Ref* sender, unsigned int controlEvent);
    // The battle's ready set-up: a new cycle of the AI when it plays.
    void aiCheckContinue();
    QuestBattleAI& getAI() { return *_ai; }

    // --- QuestBattleAIHost ---
    int getQuestMode() const override;
    void countDownForTurnMode() override;
    int getFallingPeaceCount() const override;
    std::vector<QuestPlayer*> getPlayerList() const override;
    void onExecPlayerSkill(QuestPlayer* prince, const SkillData& skill) override;
    std::vector<PeaceView*> getPeaceViewList() const override;
    float getPlayerHP() const override;
    float getPlayerHPMax() const override;
    std::vector<engine::Vec2> getEnableToClearPeaceList() const override;
    bool isGroupSelect() const override;
    PeaceView* getPeaceFromMatrix(const engine::Vec2& position) const override;
    void setCurrentPeace(PeaceView* piece) override;
    std::vector<PeaceView*> getSelectedPeaceList() const override;
    void setSelectedPeaceList(std::vector<PeaceView*> pieces) override;
    void addRecoveryPeaceCounter(int count) override;
    void executeNoChainCommand() override;
    void executeBombCommand(const engine::Vec2& position) override;
    void doCheckResultAction() override;
    int getPopRecoveryPointValue(int multiplier, bool* shown) override;
    void popRecoveryPointEffect(int points) override;
    void resetSelectPeaceState() override;
    void selectGroup() override;
    void setHintMode(bool on) override;
    void setTapEnableSkillPeace(bool enable) override;
    void playSE(const char* cue, float pitch) override;
    void onAIOnChanged(bool on) override;

private:
    explicit QuestBattleAIDriver(QuestBattle* battle);
    bool isOnBoard(const engine::Vec2& worldPoint) const;

    QuestBattle* _battle; // the parent; not owned
    std::unique_ptr<QuestBattleAI> _ai;
    // Kept so that the driver can take its handler off the button when it goes: the
    // button does not retain its targets.
    engine::RefPtr<engine::ControlButton> _button;
    engine::EventListenerTouchOneByOne* _touchGuard = nullptr; // held by the dispatcher
    int _lastQuestMode = -1;
};
