#pragma once
// The player's turn: its timer and clock, the ready state before it, its start, its time
// running out and its end with the next ready step. The battle derives from it and runs it
// from its frame (render) and its touches.
#include <memory>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"

class CountdownClock;

class QuestBattleTurn : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleTurn& turn() override { return *this; }
    const QuestBattleTurn& turn() const override { return *this; }
    // Remaining turn time, in seconds, for the observers of a running turn.
    static constexpr int kEventRemainTurnTime = 65547;
    // The schedule key of the next ready step (the screen drops it as it leaves).
    static constexpr const char* kResetTurnModeKey = "QuestBattle::resetTurnMode";

    // A timer of this battle's interval and fever times.
    void initializeTurnTimer();
    // The ready state: saved as such, the turn's counts at zero, the ready look.
    void setupReadyMode();
    void startTurn();
    // The first touch of the ready state: the turn's frame rate, the clock away, the turn on.
    void countDownForTurnMode();
    void updateTurnTimer();
    void hideCountdownClock();
    // The time is up: the trace ends, the turn counts, its result plays.
    void onTurnTimeUp();
    // The turn's timed effects run out; with scheduleNext the ready state follows.
    void onEndTurn(bool longDelay, bool scheduleNext);
    void resetTurnMode();
    TurnTimer* getTurnTimer() const override { return _turnTimer.get(); }
    // The turn's clock; null when the screen has none.
    CountdownClock* countdownClock() const override { return _countdownClock; }
    int getStageTurnCount() const override { return _stageTurnCount; }
    void resetStageTurnCount() override { _stageTurnCount = 0; }
    virtual double getRemainTurnTime() const;
    virtual void createCountdownClock();
    // A turn started again with the chain counter kept (the timer, the mode, the clock).
    virtual void setTimerKeepChainCounter();

protected:
    virtual ~QuestBattleTurn();

    std::unique_ptr<TurnTimer> _turnTimer;
    engine::RefPtr<engine::Node> _countdownParent;
    CountdownClock* _countdownClock = nullptr;        // a child of _countdownParent; not owned
    engine::RefPtr<engine::Node> _countDownBackLayer; // layout member
    int _stageTurnCount = 0;
    int _turnCounter = 0;

    // --- what the turn asks of the battle ---
    virtual void changeAnimationInterval(double seconds) = 0;
    // Prepares the information banner of the next turn.
    virtual void prepareBannerInfo() = 0;
    // The countdown's backdrop is held hidden (view flag 3).
    virtual bool isCountdownBackHeld() const = 0;
};
