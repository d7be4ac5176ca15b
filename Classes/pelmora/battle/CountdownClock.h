#pragma once
// The remaining time of a player's turn on screen: a dial (normal battles) or a seconds
// counter (puzzle missions), and in the last seconds a large number with both screen
// edges flashing red once a second.
#include "engine/scene/Node.h"

class HitImageNumber;
class PartsBase;
class TurnTimer;
namespace engine {
class Sprite;
}
namespace testsupport {
struct TestAccess;
}

class CountdownClock : public engine::Node {
public:
    bool init() override;
    const char* getTypeName() const override { return "CountdownClock"; }
    virtual engine::Node* createClockNode() = 0;
    virtual engine::Vec2 getClockPosition() = 0;
    virtual void updateClock(TurnTimer* timer) = 0;

    void show(TurnTimer* timer);
    void hide();
    // The flag changes nothing.
    void adjustTime(TurnTimer* timer, bool flag);
    void updateCountdownAndWarning(TurnTimer* timer, bool flag);

protected:
    friend struct testsupport::TestAccess;

    explicit CountdownClock(int warningSeconds);
    HitImageNumber* createCountdownNumber();
    void createWarningNode();

    // Children (not owned).
    engine::Node* clockNode = nullptr;
    HitImageNumber* countdownNumber = nullptr;
    engine::Sprite* warningLeft = nullptr;
    engine::Sprite* warningRight = nullptr;
    int warningFrames = 0;
};

// The dial at the top centre; it empties from the top as the turn runs out.
class NormalCountdownClock : public CountdownClock {
public:
    static NormalCountdownClock* create(int warningSeconds);
    engine::Node* createClockNode() override;
    engine::Vec2 getClockPosition() override;
    void updateClock(TurnTimer* timer) override;

private:
    friend struct testsupport::TestAccess;

    explicit NormalCountdownClock(int warningSeconds) : CountdownClock(warningSeconds) {}
    engine::Sprite* fillSprite = nullptr;
    float fillHeight = 0;
};

// The seconds counter in the top-left corner of a puzzle-mission battle.
class PuzzleMissionCountdownClock : public CountdownClock {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/puzzleMission/QuestMissionTurnTimer";

    static PuzzleMissionCountdownClock* create(int warningSeconds);
    engine::Node* createClockNode() override;
    engine::Vec2 getClockPosition() override;
    void updateClock(TurnTimer* timer) override;

private:
    friend struct testsupport::TestAccess;

    explicit PuzzleMissionCountdownClock(int warningSeconds) : CountdownClock(warningSeconds) {}
    PartsBase* timerParts = nullptr;
};
