#pragma once
// A prince's skill button under the board: portrait, gauge, full-gauge glow, seal,
// paralysis and lock looks, and the pop-up of the prince's attack points.
#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"

class PartsBase;
namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
} // namespace engine

class QuestSkillPeace : public engine::Node {
public:
    using SkillCallback = std::function<void(QuestSkillPeace*)>;
    using TapCheckCallback = std::function<bool(QuestSkillPeace*)>;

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
    void setSkillExecCallback(SkillCallback callback) { _skillExec = std::move(callback); }
    void setTapCheckCallback(TapCheckCallback callback);
    void setSkillFullEffectCallback(SkillCallback callback) { _skillFull = std::move(callback); }

    // 0.0 to 1.0; a full gauge lights the button once.
    void setSkillRate(float rate);
    float getSkillRate() const { return _skillRate; }
    void onSkillFull();
    void removeEffect();
    // type: 13 seal, 16 paralysis.
    void applySealEffect(int remain, int type);
    void setSealRemainValue(int remain);
    int getSealRemainValue() const { return _sealRemain; }
    void removeSealEffect();
    void deleteSealEffect();
    void applyLockffect();
    void removeLockffect();
    bool isSealed() const { return _sealEffect != nullptr; }
    bool isLocked() const { return _locked; }

    // A tap: the skill callback fires when the check allows it.
    bool tap();

private:
    std::int64_t _cardId = 0;
    int _attr = 0;
    bool _tapEnable = true;
    float _skillRate = 0.0f;
    bool _full = false;
    int _sealRemain = 0;
    int _sealType = 0;
    bool _locked = false;
    engine::Size _maskSize;
    engine::Sprite* _portrait = nullptr;                          // child
    engine::Sprite* _gauge = nullptr;                             // child
    engine::Node* _fullEffect = nullptr;                          // child while lit
    engine::Node* _sealEffect = nullptr;                          // child while sealed
    engine::Label* _sealLabel = nullptr;                          // child of the seal effect
    engine::Node* _lockEffect = nullptr;                          // child while locked
    engine::EventListenerTouchOneByOne* _touchListener = nullptr; // owned by the dispatcher
    SkillCallback _skillExec;
    TapCheckCallback _tapCheck;
    SkillCallback _skillFull;
};
