#pragma once
// Small self-removing effects over the board: the piece bursts that release the souls,
// sprite-sheet effects, the turn-start sign, the chain's guide and result numbers and the
// rising numbers. The battle derives from it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

struct EffectSheetRun;

class QuestBattleEffects : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleEffects& effects() override { return *this; }
    const QuestBattleEffects& effects() const override { return *this; }
    using Done = std::function<void()>;

    // --- effects over the board ---
    void showDisappearEffect(const engine::Vec2& position, const char* sound, float delay);
    bool showEffect(int kind, const engine::Vec2& position, float delay, float scale, int repeat);
    void showGoEffect();
    // The start sign goes (its second part stays).
    void removeGoEffect();
    void showHitGuideEffect();
    void showHitResultEffect(int chain, const engine::Vec2& position);
    void showNumTextInfo(int value, const engine::Vec2& position, const char* digitSet, float a, float b,
                         Done done);
    // One of the bursts started together: they play the frames the first one found.
    void showDisappearEffect(const engine::Vec2& position, const char* sound, float delay,
                             EffectSheetRun& frames);

protected:
    virtual ~QuestBattleEffects();

    // --- what the effects ask of the battle ---
    // The screen is on its way out: a burst's end sends no soul.
    virtual bool isLeavingScene() const = 0;
    // A burst's soul release, and its removal once it has played.
    virtual void completedSoulCSAAction(engine::Node* node) = 0;
    virtual void removeEffectAction(engine::Node* node) = 0;

    // The last guide number shown, and the digits of the ones taken down (HitImageNumber::SpritePool).
    engine::RefPtr<engine::Node> _hitGuideNumber;
    std::vector<engine::RefPtr<engine::Sprite>> _hitGuideSpritePool;
    PartsBase* _goEffect = nullptr;
    engine::Node* _goEffectSub = nullptr;
};
