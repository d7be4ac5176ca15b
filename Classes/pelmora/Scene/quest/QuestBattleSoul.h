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

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class QuestBattleAttack;
class QuestBattleEffects;
class QuestBattleGauges;
class QuestBattleStageBoss;
class QuestBattleDisplay;
class QuestBattleBoardFx;
class QuestBattleBoard;
class QuestBattleStageMission;
class ConfigMonster;
class ConfigPeaceLib;
class ConfigQuestBattle;
class DebugParam;
class PartsBase;
class PeaceView;
class PelmoraCoreLayer;
class QuestBattleChain;
class PuzzleMissionLogic;
class QuestMonster;
class QuestPlayer;
class TurnTimer;
enum class CardVoiceType : int;
namespace engine {
class FiniteTimeAction;
class Label;
class ParticleSystem;
class Node;
class Sprite;
} // namespace engine

class QuestBattleSoul {
public:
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
    bool isRecoveryByTurn() const;
    void execRecoveryByTurn(Done done);
    void setPlayerHPLevel(float hp);
    void applyRecoveryToPlayerHP(float amount);
    void updatePlayerHPMax(float change);
    int getPlayerTotalHP() const;
    // The controller's recovery phase at a stage start (the battle forwards its view override).
    void beginRecoveryByStage();

protected:
    virtual ~QuestBattleSoul();

    // --- what the soul of the battle ---
    virtual QuestBattleAttack& attack() = 0;
    virtual QuestBattleEffects& effects() = 0;
    virtual const QuestBattleEffects& effects() const = 0;
    virtual PelmoraCoreLayer* screenLayer() = 0;

    float _playerHP = -1;
    float _playerHPMax = 1;
    // The HP gauge's body (a layout member).
    engine::RefPtr<engine::Node> _playerHPBarBody;
    virtual bool isPuzzleMissionBattle() const = 0;
    virtual DebugParam* getDebugParam() const = 0;
    virtual QuestBattleStageMission& mission() = 0;
    virtual const QuestBattleStageMission& mission() const = 0;
    virtual QuestBattleBoard& board() = 0;
    virtual const QuestBattleBoard& board() const = 0;
    virtual std::vector<QuestPlayer*> getPlayerList() const = 0;
    virtual QuestBattleBoardFx& boardFx() = 0;
    virtual const QuestBattleBoardFx& boardFx() const = 0;
    virtual const std::shared_ptr<ConfigQuestBattle>& getConfig() const = 0;
    virtual float getPlayerHpRate() const = 0;
    virtual QuestBattleDisplay& display() = 0;
    virtual const QuestBattleDisplay& display() const = 0;
    virtual QuestBattleStageBoss& stageboss() = 0;
    virtual const QuestBattleStageBoss& stageboss() const = 0;
    virtual void playRandomPlayerVoice(int voiceType) = 0;
    virtual QuestBattleGauges& gauges() = 0;
    virtual const QuestBattleGauges& gauges() const = 0;
    virtual int getStageCounter() const = 0;
    virtual void postViewEvent(const std::string& name) = 0;
    virtual QuestBattleChain& chain() = 0;
    virtual const QuestBattleChain& chain() const = 0;
};
