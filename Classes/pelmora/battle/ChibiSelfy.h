#pragma once
// A small skeletal-animated prince figure with the motions run, wait, attack, pose,
// damage and win. The attack falls back to waiting by itself.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/zelklib/node/GameObject.h"

class ChibiSelfy : public GameObject {
public:
    using TouchCallback = std::function<void(ChibiSelfy*)>;
    enum Motion { kRun = 0, kWait = 1, kAttack = 2, kPose = 3, kDamage = 4, kWin = 5 };

    static ChibiSelfy* create();
    const char* getTypeName() const override { return "ChibiSelfy"; }

    // Loads the card's figure, puts its body at (0, -14) and plays "wait"; no body when
    // the card's files are missing.
    void setupView(std::int64_t cardId);
    // The same with the colour applied to the figure.
    void setupView(std::int64_t cardId, const engine::Color3B& colour);
    void doRunAction();
    void doWaitAction();
    void doAttackAction();
    void doPoseAction();
    void doDamageAction();
    void doVictoryAction();
    // Run once when the current motion ends, then emptied.
    void setAnimEndedCallback(std::function<void()> action) { m_animEnded = std::move(action); }
    void setTouchEnable(bool enabled) { setUseTouchEvent(enabled); }
    // Called with the figure when a touch ends inside its body's bounding box.
    virtual TouchCallback getonTouchCallback() const { return m_onTouch; }
    virtual void setonTouchCallback(TouchCallback callback) { m_onTouch = std::move(callback); }

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onAnimationEnded() override;
    void dumpProperties(engine::DumpWriter& out) const override;

private:
    // The name of the motion of the state: "run", "wait", "attack", "pose", "damage" or "win".
    std::string getCurrentMotion() const;
    void play(Motion motion);
    void placeBody();

    std::int64_t m_cardId = 0;
    int m_motionState = kWait;
    std::function<void()> m_animEnded;
    TouchCallback m_onTouch;
};
