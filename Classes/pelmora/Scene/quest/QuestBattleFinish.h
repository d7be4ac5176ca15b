#pragma once
// The end of a stage and of the battle: the player's phase end, the stage clear with its
// events and the quest clear, the party's loss with its continue, game over or undefeatable
// end. The battle derives from it.
#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"

class QuestBattleFinish : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleFinish& finish() override { return *this; }
    const QuestBattleFinish& finish() const override { return *this; }
    // The schedule key of the loss that follows the party's HP at zero.
    static constexpr const char* kLoseModeKey = "QuestBattle::setLoseMode";

    void onEndPlayerPhase(bool enemyActs);
    // The party's HP is gone: the loss follows in 2 s.
    bool onHPLevelZero();
    virtual void showStageClear();
    void setLoseModeWithContinueConfirm(bool confirm);
    void setLoseMode(float seconds);
    void applyContinue();
    void applyContinueDisable();
    void applyUndefeatableLose();
    void applyGameOver();
    // Every enemy is down: the turn's end, the drops, then the stage clear.
    void onDefeatAll(float delay) override;
    // After the stage's clear events: the quest's finish, or the next stage.
    void showStageClearEnd();

protected:
    virtual ~QuestBattleFinish() = default;

    // --- what the finish asks of the battle ---
    virtual void changeAnimationInterval(double seconds) = 0;
    virtual void advanceStageCounter() = 0;
    virtual void playStageBgm() const = 0;
};
