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

class CountdownClock : public engine::Node {
public:
    static constexpr const char* kWarningImage = "pelmora/images/quest/countdown_tenmetu.png";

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

    engine::Node* getClockNode() const { return clockNode; }
    HitImageNumber* getCountdownNumber() const { return countdownNumber; }
    engine::Sprite* getWarningLeft() const { return warningLeft; }
    engine::Sprite* getWarningRight() const { return warningRight; }

protected:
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
    static constexpr const char* kBackImage = "pelmora/images/quest/countdown_tokei_03.png";
    static constexpr const char* kFillImage = "pelmora/images/quest/countdown_tokei_02.png";
    static constexpr const char* kFrontImage = "pelmora/images/quest/countdown_tokei_01.png";

    static NormalCountdownClock* create(int warningSeconds);
    engine::Node* createClockNode() override;
    engine::Vec2 getClockPosition() override;
    void updateClock(TurnTimer* timer) override;
    engine::Sprite* getFillSprite() const { return fillSprite; }

private:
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
    PartsBase* getTimerParts() const { return timerParts; }

private:
    explicit PuzzleMissionCountdownClock(int warningSeconds) : CountdownClock(warningSeconds) {}
    PartsBase* timerParts = nullptr;
};
