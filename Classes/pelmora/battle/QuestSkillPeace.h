#pragma once
// A prince's skill button under the board: portrait, gauge, full-gauge glow, seal,
// paralysis and lock looks, and the pop-up of the prince's attack points.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Node.h"

class PartsBase;
namespace engine {
class EventListenerTouchOneByOne;
class ProgressTimer;
class Sprite;
class Touch;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class QuestSkillPeace : public engine::Node {
public:
    enum SkillEffectType { kSeal = 0, kParalysis = 1 };
    using Callback = std::function<void()>;
    using TapCheckCallback = std::function<bool()>;

    // None when the portrait or the mask picture is missing.
    static QuestSkillPeace* createWithCardId(std::int64_t cardId, int attr);
    ~QuestSkillPeace() override;
    const char* getTypeName() const override { return "QuestSkillPeace"; }

    virtual bool initWithCardId(std::int64_t cardId, int attr);
    engine::Rect getBoundingBox() const override;
    virtual bool getTapEnable() const { return _tapEnable; }
    virtual void setTapEnable(bool enable) { _tapEnable = enable; }
    void onEnter() override;
    void onExit() override;

    std::int64_t getCardId() const { return _cardId; }
    void setSkillExecCallback(Callback callback) { _skillExec = std::move(callback); }
    // An empty check is ignored: the current one stays.
    void setTapCheckCallback(TapCheckCallback callback);
    void setSkillFullEffectCallback(Callback callback) { _skillFull = std::move(callback); }
    // The member's effect part in the battle layout; not owned.
    void setEffect(PartsBase* effect);

    void setSkillRate(float rate);
    void onSkillFull();
    void removeEffect();
    void applySealEffect(int remain, SkillEffectType type);
    void setSealRemainValue(int remain);
    void removeSealEffect();
    void deleteSealEffect();
    void applyLockffect();
    void removeLockffect();
    bool isLocked() const { return _locked; }

    void popAttackPointValue(int value);
    // Scheduled every frame while the confirmed number's timeline runs: attackPointValue again.
    void popAttackPointValuePerFrame(float dt);
    void popAttackPointEffect(int value);
    void popAttackPointEnd();
    // The confirmed attack: the number's timeline plays out and hides it; long chains get a rating.
    void popAttackPointToFade(int chainCount, int value);
    // A fresh copy of the attack-point part with its number, placed where the shown one
    // stands and added beside the effect; null when there is none to copy. The button's own
    // number is hidden and back at 0 either way.
    PartsBase* clonePartsAttackPoint();

private:
    friend struct testsupport::TestAccess;

    // The touch-began step; true when the touch is taken.
    bool handleTouch(engine::Touch* touch);
    void fadeOutOverlay(PartsBase* overlay, const Callback& then);

    bool _tapEnable = false;
    std::int64_t _cardId = 0;
    int _attr = 0;
    engine::ProgressTimer* _skillGauge = nullptr; // child of the clipping node
    engine::Size _maskSize;
    Callback _skillExec;
    TapCheckCallback _tapCheck = [] { return true; };
    Callback _skillFull;
    PartsBase* _effect = nullptr;          // not owned: the battle layout's
    engine::Sprite* _gaugeFrame = nullptr; // child of the clipping node
    PartsBase* _attackPointParts = nullptr;
    PartsBase* _tapAvailableParts = nullptr;
    int _attackPointValue = 0;
    PartsBase* _sealParts = nullptr;
    bool _skillFullFlag = false;
    bool _sealed = false;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr; // owned by the dispatcher
    PartsBase* _lockParts = nullptr;
    bool _locked = false;
    // The attack number and the overlays live in the battle layout and may outlast the
    // button (the party rebuilt): their callbacks check this before calling back in.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
