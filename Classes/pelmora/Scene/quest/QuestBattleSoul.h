#pragma once
// Souls that fly from erased pieces to the princes of their colour, the recovery a chain
// earns, the party's HP changes, and recovery by stage and by turn. The battle derives
// from it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class ParticleSystem;
} // namespace engine

class QuestBattleSoul : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleSoul& soul() override { return *this; }
    const QuestBattleSoul& soul() const override { return *this; }
    using Done = std::function<void()>;
    // The party's shared HP.
    float getPlayerHP() const { return _playerHP; }
    void setPlayerHP(float hp) { _playerHP = hp; }
    float getPlayerHPMax() const { return _playerHPMax; }
    void setPlayerHPMax(float hp) { _playerHPMax = hp; }
    engine::Node* playerHPBarBody() const { return _playerHPBarBody.get(); }

    virtual void moveSoul(const engine::Vec2& point);
    // --- souls ---
    void moveSoulToCharacter(const engine::Vec2& from, int colour, bool* triggered);
    engine::ParticleSystem* takeParticle(int kind);
    void removeParticle(engine::ParticleSystem* particle);
    // --- recovery and the party's HP ---
    int getPopRecoveryPointValue(int chainCount, bool* show);
    void popRecoveryPointToFade(int value);
    void popRecoveryPointByTurnToFade(int value);
    void popRecoveryPointToFade(PartsBase*& part, int& valueRef, int value);
    void execRecoveryToPlayerHP(float amount, Done done);
    void execRecoveryToScore(float amount, Done done);
    // The controller's recovery phase at a stage start (the battle forwards its view override).
    void beginRecoveryByStage();
    bool isRecoveryByTurn() const;
    void execRecoveryByTurn(Done done);
    void setPlayerHPLevel(float hp);
    void applyRecoveryToPlayerHP(float amount);
    void updatePlayerHPMax(float change);
    int getPlayerTotalHP() const;

protected:
    virtual ~QuestBattleSoul();

    // --- what the soul of the battle ---

    float _playerHP = -1;
    float _playerHPMax = 1;
    // The HP gauge's body (a layout member).
    engine::RefPtr<engine::Node> _playerHPBarBody;
};
