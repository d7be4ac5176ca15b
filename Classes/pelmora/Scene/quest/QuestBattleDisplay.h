#pragma once
// What the party and the enemies show: the HP gauge and its overlays, recovery numbers,
// total damage, the alert tint, voices, prince motions and the target marks. The battle
// derives from it; the gauge's nodes are the screen's layout members, handed in below.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class LayerColor;
class Scale9Sprite;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class QuestBattleDisplay : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleDisplay& display() override { return *this; }
    const QuestBattleDisplay& display() const override { return *this; }
    using Done = std::function<void()>;

    // Party HP, recovery numbers, score and damage.
    float getPlayerCurrentHPByRate() const;
    void updatePlayerHP(float delta);
    void setHPStatusString(float hp, float maxHp);
    void updatePlayerHPBarMeterRecoveryPred();
    void popRecoveryPointEffect(int value);
    void popRecoveryPointByTurnEffect(int value);
    void popRecoveryPointEffect(PartsBase*& part, int& slotValue, const engine::Vec2& offset, int value);
    void popRecoveryPointValue(PartsBase* part, int value);
    // Drops both recovery numbers and their values.
    void removeRecoveryPointEffects();
    void addScoreRecoveryPoint(int value, const engine::Vec2& position);
    void setNumScoreString(std::int64_t score);
    void showTotalDamageNumText(int value, const engine::Vec2& position, int direction);
    PartsBase* showPlayerAttackEffect(int effectId, int variant);
    void setAlertMode(bool on);
    // Voices, prince motions and monster targets.
    void playPlayerVoice(QuestPlayer* player, CardVoiceType type);
    void playMonsterVoice(QuestMonster* monster, CardVoiceType type);
    void doRunPlayer(engine::Node* node);
    void doAttackPlayer(engine::Node* node);
    void doWaitPlayer(engine::Node* node);
    void doDamagePlayer(engine::Node* node);
    void doVictoryPlayer(engine::Node* node);
    void doPausePlayer(engine::Node* node);
    engine::Vec2 getMonsterMiddlePoint() const;
    // The enemies the party aims at, marked ones first (the units set them).
    const std::vector<QuestMonster*>& getTargetMonsterList() const { return _targetMonsterList; }
    void setTargetMonsterList(std::vector<QuestMonster*> targets) { _targetMonsterList = std::move(targets); }
    bool applyDamageForTargetMonsterList(int damage);
    void updateTargetMonsterEnabled();
    bool checkMonsterOnTouchBegan();
    int lotsMonsterSpecialLogicSkill(QuestMonster* monster);
    // The recovery number and its value, of the chain or (byTurn) of the turn's recovery.
    PartsBase*& recoveryPointPart(bool byTurn) {
        return byTurn ? _recoveryPointByTurnParts : _recoveryPointParts;
    }
    int& recoveryPointValue(bool byTurn) { return byTurn ? _recoveryPointByTurn : _recoveryPoint; }

protected:
    virtual ~QuestBattleDisplay();

    // --- what the display asks of the battle ---

    PartsBase* _recoveryPointParts = nullptr;
    int _recoveryPoint = 0;
    PartsBase* _recoveryPointByTurnParts = nullptr;
    int _recoveryPointByTurn = 0;
    engine::RefPtr<engine::Sprite> _playerHPBarMeterRecoveryPred;
    std::vector<QuestMonster*> _targetMonsterList;
    // The HP gauge's layout members (bound by the battle's member table).
    engine::RefPtr<engine::Label> _playerHPText;
    engine::RefPtr<engine::Scale9Sprite> _playerHPMeterBase;
    engine::RefPtr<engine::Sprite> _playerHPBarMeter, _playerHPBarMeterRecovery, _playerHPBarMeterDamage;
    engine::RefPtr<engine::LayerColor> _alertBackLayer;

private:
    friend struct testsupport::TestAccess;
    // The index (0-6) of the first running sum of the percents above r; -1 past them all.
    static int pickSpecialLogicSkill(const int (&percents)[7], int r);
};
