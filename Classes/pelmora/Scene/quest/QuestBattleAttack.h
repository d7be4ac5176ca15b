#pragma once
// Attacks both ways: what a chain books for the princes, the turn result and the party's
// attack, the damage by turn, the enemies' turn, an enemy's hit or rush on the party's HP,
// a hit on an enemy with its knock-back, defeat and drops, and the ring piece's attack.
// The battle derives from it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/math/Geometry.h"

class PartsBase;
class QuestMonster;
class QuestPlayer;
struct SkillData;
namespace testsupport {
struct TestAccess;
}

class QuestBattleAttack : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleAttack& attack() override { return *this; }
    const QuestBattleAttack& attack() const override { return *this; }
    int& monsterDamageSum() { return _monsterDamageSum; }
    using Done = std::function<void()>;
    using QueueStep = QuestBattleRooms::QueueStep;

    // --- party attack bookkeeping ---
    void clearErasePeaceCountForAttack();
    // The turn's attackers and attack total, empty for a new turn.
    void resetTurnAttack() {
        _turnAttackPlayerList.clear();
        _turnAttackPointTotal = 0;
    }
    void applyPlayerPreparedAttackFlg(const std::vector<int>& colourTypes);
    void applyErasePeaceCountForAttack(const int* counts, bool chargeSkill, QuestPlayer* excluded,
                                       bool recordForMission);
    std::vector<int> getAttrListByCardIdList(const std::vector<std::int64_t>& cardIds) const;
    // The configuration's attack-up-by-chain bonuses valid at the current chain count.
    void applyAttackUpByChainEffect();
    // The attack point the prince would deal now, shown on its skill meter.
    void popQuestPlayerAttackPoint(QuestPlayer* prince);

    // --- the turn result and the party's attack ---
    void doTurnResultEffect();
    bool hasPartySkillEffect(int skillType) const;
    // The turn's recovery: the pieces' figure plus the party's recovery by turn; negative hurts.
    int getTurnRecoveryTotal();
    // The attack point the turn result shows for the prince and adds to the turn's total.
    int getTurnAttackPointValue(QuestPlayer* prince);
    void attackToEnemy(float delay);
    void updateForCheckDamageMonsterByTurn(float dt);
    enum DamageDispType { DAMAGE_DISP_NORMAL = 0, DAMAGE_DISP_ADVANTAGE = 1, DAMAGE_DISP_DISADVANTAGE = 2 };
    // The number of one hit on an enemy; the part, or null without its layout.
    PartsBase* showDamageNumText(int damage, const engine::Vec2& position, DamageDispType type,
                                 int attribute);
    // The number of a hit of that attribute on the enemy, by whether the attribute beats it.
    void showHitNumber(QuestMonster* monster, int attribute, int damage, const engine::Vec2& offset);
    // How a hit's number shows against the enemy's attribute; an advantage counts a weak attack.
    DamageDispType countDamageDispType(int attribute, const QuestMonster* monster);
    int getGoldCounter() const { return _goldCounter; }
    void setGoldCounter(int gold) { _goldCounter = gold; }
    // The attacks still running; the mission finale counts its last attacks on it.
    int& pendingAttackCount() { return _pendingAttackCount; }

    // --- the enemies' turn ---
    virtual void updateForCheckToMonsterAttack(float dt);
    // Runs updateForCheckToMonsterAttack every interval seconds until it starts the enemy turn.
    void scheduleMonsterAttackCheck(float interval);
    virtual void attackToCharacterExec(QuestMonster* monster, float delay, std::function<bool()> predicate,
                                       Done done);

    // --- an enemy's hit on the party ---
    void execMonsterAttack(QuestMonster* attacker, float delay, int damage, int effectKind, bool partyWide,
                           std::function<bool()> done, Done partyDefeated);
    // One enemy hit or rush (hitCount > 1); an attacker of none hits after delay on its own.
    void execMonsterAttackAttr(QuestMonster* attacker, int attribute, float delay, int damage, int effectKind,
                               bool partyWide, int hitCount, std::function<bool()> done, Done partyDefeated);
    void applyDamageToPlayerHP(float damage);
    // Every prince shakes; with an effect id the guard effect shows at each of them.
    void doDamageShakeActionPlayerAll(float delay, bool survives, float duration, int effectId);
    bool isHpHoldActive() const { return _hpHoldActive; }

    // --- a hit on an enemy ---
    virtual void doKnockBackMonster(QuestMonster* monster, QuestPlayer* attacker, const engine::Vec2& point,
                                    int damage, bool critical, int attackIndex, int attackCount);
    virtual void doKnockBackMonster(QuestMonster* monster, QuestPlayer* prince, const engine::Vec2& offset,
                                    int damage, bool critical, int ignoreDefenceEffect, int cutEffect,
                                    bool voiceOnce);
    // done runs when the knock-back (or the death animation of a defeated enemy) has ended.
    void doKnockBackMonsterWithCallback(QuestMonster* monster, int attackEffect, int ignoreDefenceEffect,
                                        int cutEffect, int attribute, const engine::Vec2& offset, int damage,
                                        bool critical, bool showNumber, Done done, bool voiceOnce);
    void showCriticalMark(const engine::Vec2& position);
    // An enemy's defeat: its knock-back, death animation and then done; its item box, gold
    // and event points are booked at once.
    void onDefeatMonster(QuestMonster* monster, Done done);
    // The views of the enemies are going: their pending attacks and the ring's target with them.
    void forgetMonsterAttacks();

    // --- the ring attack ---
    // The ring piece that reached the bottom row hits every enemy, with its cut-in when shown.
    void attackRingAction(Done done);
    void dealRingDamage();
    bool isRingSequenceRunning() const { return _ringSequenceRunning; }
    // The ring piece's entry runs its flight under the same flag.
    void setRingSequenceRunning(bool running) { _ringSequenceRunning = running; }

protected:
    virtual ~QuestBattleAttack();

    void showMonsterHitEffects(int attribute, int effectKind, bool partyWide);
    // Sets the HP hold when the hit would be fatal and the rule applies; true when the party survives it.
    bool checkHpHold(float damage);
    void applyMonsterHitDamage(int damage, const engine::Vec2& numberAt);
    void runMonsterRush(int attribute, int damage, int effectKind, int hitCount, Done completion);
    int partyGuardEffectId(int attribute) const;
    // Additional damage and damage by turn on the enemies; done when their knock-backs end
    // (on a barrier stage 0.6 s later without waiting).
    void hitMonstersByTurn(const std::vector<QuestMonster*>& monsters, int damage, int effect,
                           const engine::Vec2& offset, bool barrierStage, Done done);
    // Score and mission battles: the enemies that have just acted leave the field.
    void doKnockBackMonsterByTurnEnd(Done done);

    bool _popAttackPoint = true;
    int _goldCounter = 0;
    int _pendingAttackCount = 0;
    // Attackers whose two ends (hit step and animation) have not both come.
    std::unordered_map<QuestMonster*, int> _monsterAttackPending;
    std::unordered_set<QuestMonster*> _damageVoicedMonsters;
    QuestMonster* _ringAttackedMonster = nullptr;
    // The enemy the ring emptied, and its defeat booked once: else its drops and gold were lost.
    QuestMonster* _ringFinishedMonster = nullptr;
    bool _ringFinishBooked = false;
    std::vector<QuestPlayer*> _turnAttackPlayerList;
    int _turnAttackPointTotal = 0;
    int _monsterDamageSum = 0;
    bool _hpHoldActive = false;
    bool _ringSequenceRunning = false;
    bool _ringDamagePending = false;

    // --- what the attack asks of the battle ---
    // The member logic in the form the battle calculator takes.
    virtual QuestPlayer* getPlayerRandom() = 0;
    // The enemy layer itself; null when the layout has none.
    virtual void changeAnimationInterval(double seconds) = 0;
    virtual int calcRingAttackDamage() = 0;

private:
    friend struct testsupport::TestAccess;
    // The value popQuestPlayerAttackPoint shows; 0 shows nothing.
    int getPopAttackPointValue(QuestPlayer* prince);
};
