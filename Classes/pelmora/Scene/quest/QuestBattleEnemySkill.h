#pragma once
// Enemy skills: which skill an enemy uses, the queue of its pause, cut-in, effects and
// tutorials, its target lists, the effects themselves (direct ones, the board at the hit
// moment of the attack motion, the units at its end), and the enemies' preemptive turns at a
// stage start. The battle derives from it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/logic/MonsterSpecialAction.h"
#include "engine/math/Geometry.h"

class BattleMemberLogicManager;
using SkillSlotKind = int;

class QuestBattleEnemySkill : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleEnemySkill& enemySkills() override { return *this; }
    const QuestBattleEnemySkill& enemySkills() const override { return *this; }
    using Done = std::function<void()>;
    using QueueStep = QuestBattleRooms::QueueStep;
    using PartDone = std::function<void(PartsBase*)>;
    using Cells = std::vector<engine::Vec2>;
    using MonsterPriority = MonsterSpecialAction::MonsterActionPriority;
    using MonsterSkill = ConfigMonster::Skill;
    using MonsterSkillEffect = ConfigMonster::SkillEffect;

    // --- which skill, and its queue ---
    void getEnemyActionSkillEffect(QuestMonster* monster, bool preemptive, int skillGiven,
                                   SkillSlotKind slotKind, MonsterPriority& priority, MonsterSkill& skill,
                                   std::vector<MonsterSkillEffect>& effects);
    bool pushQueueMonsterSkillEffect(QuestMonster* monster, float delay, bool start, int actionIndex);
    void pushQueueMonsterStartSkill();
    // An enemy's own turn: its battle skill when one fires, else its plain attack.
    virtual void attackToCharacter(QuestMonster* monster, float delay, std::function<bool()> predicate,
                                   Done done);
    std::vector<QuestMonster*> getAllMonsterListWithSkillParam(QuestMonster* monster, int targetType,
                                                               int param) const;
    std::vector<QuestMonster*> getMonsterListWithSkillParam(QuestMonster* monster, int targetType,
                                                            int param) const;
    bool execMonsterSkillWithSkill(QuestMonster* monster, float, SkillSlotKind slotKind,
                                   const MonsterSkillEffect& effect, Done done);
    void playEnemySkillCutIn(QuestMonster* monster, const MonsterPriority& priority,
                             const std::string& skillName, Done done);
    const std::string& getMonsterSkillName() const { return _monsterSkillName; }

    // --- the tutorials an enemy skill shows ---
    bool showMonsterSkillSectionTutorial(int skillType);
    void resumeMonsterSkillTutorialOnClose();
    void noteMonsterSkillTutorialType(int skillType) { _monsterSkillTutorialTypes.push_back(skillType); }

    // --- the preemptive turns (the controller's phases; the battle forwards them) ---
    void beginEnemiesPreemptiveAttack();
    void beginEnemyPreemptiveAttack();
    void beginEnemySkillEffect();
    void beginEnemySkillEffectTutorial();
    void endEnemyPreemptiveAttack();

    // Plays effect id on parent at point; done runs when it ends, at once when it cannot load.
    void playQuestEffect(engine::Node* parent, int effectId, const engine::Vec2& point, Done done);

    // Each type of an enemy's effect runs through one member per step (the hit moment of the
    // attack motion, its end), found in the battle's one effect table by the type.
    struct EnemySkillCall;
    struct EnemySkillHitCall;
    struct EnemySkillEndCall;
    using EnemySkillHandler = bool (QuestBattleEnemySkill::*)(EnemySkillCall&); // false: the plain motion
    using EnemySkillHitHandler = void (QuestBattleEnemySkill::*)(EnemySkillHitCall&);
    using EnemySkillEndHandler = void (QuestBattleEnemySkill::*)(EnemySkillEndCall&);

protected:
    virtual ~QuestBattleEnemySkill();
    std::vector<engine::Node*> _preemptiveAttackMonsterList;

    void execMonsterSkillHitStep(QuestMonster* monster, const MonsterSkillEffect& effect, Done done);
    void execMonsterSkillEndStep(QuestMonster* monster, const MonsterSkillEffect& effect, bool outsideTurn,
                                 Done done);
    void execMonsterSkillAttack(QuestMonster* monster, int damage, int effectId, int hits, Done done);
    // The hits on the party of attribute attr; done when they end, the party's loss on HP 0.
    void hitParty(QuestMonster* monster, int attr, float delay, int damage, int effectId, int hits,
                  Done done);
    // An effect part at a prince's skill piece; none when it has no piece.
    void playAtSkillPiece(QuestPlayer* player, int effectId);
    void beginOneEnemyPreemptiveAttack();

    bool enemySkillStrike(EnemySkillCall& c);
    bool enemySkillDrain(EnemySkillCall& c);
    bool enemySkillTurnTime(EnemySkillCall& c);
    bool enemySkillGauge(EnemySkillCall& c);
    bool enemySkillFeverDown(EnemySkillCall& c);
    bool enemySkillFeverCorrect(EnemySkillCall& c);
    bool enemySkillGaugeMax(EnemySkillCall& c);
    bool enemySkillStrikeByHp(EnemySkillCall& c);
    bool enemySkillDamageByTurn(EnemySkillCall& c);
    bool enemySkillStrikes(EnemySkillCall& c);
    bool enemySkillEraseRecovery(EnemySkillCall& c);
    bool enemySkillOnPlayerPieces(EnemySkillCall& c);
    bool enemySkillNothing(EnemySkillCall& c);
    void enemySkillHitLines(EnemySkillHitCall& c);
    void enemySkillHitCentre(EnemySkillHitCall& c);
    void enemySkillHitColour(EnemySkillHitCall& c);
    void enemySkillHitEraseAll(EnemySkillHitCall& c);
    void enemySkillHitAreaColours(EnemySkillHitCall& c);
    void enemySkillHitAreaErase(EnemySkillHitCall& c);
    void enemySkillHitPanelRate(EnemySkillHitCall& c);
    void enemySkillHitChangePanel(EnemySkillHitCall& c);
    void enemySkillHitPoison(EnemySkillHitCall& c);
    void enemySkillEndCorrect(EnemySkillEndCall& c);
    void enemySkillEndDefense(EnemySkillEndCall& c);
    void enemySkillEndRecovery(EnemySkillEndCall& c);
    void enemySkillEndPanelRate(EnemySkillEndCall& c);
    void enemySkillEndDispel(EnemySkillEndCall& c);
    void enemySkillEndChainCut(EnemySkillEndCall& c);
    void enemySkillEndFrontMark(EnemySkillEndCall& c);
    void enemySkillEndDamageCut(EnemySkillEndCall& c);
    void enemySkillEndGuard(EnemySkillEndCall& c);
    void enemySkillEndOnHit(EnemySkillEndCall& c);

    std::string _monsterSkillName;
    // The skill types still to show, and the enemy turn's continuation past its skill tutorials.
    std::vector<int> _monsterSkillTutorialTypes;
    std::function<void()> _monsterSkillTutorialNext;
    std::vector<QuestMonster*> _preemptiveMonsterList;
    std::vector<MonsterSkillEffect> _pendingEnemySkillEffects;
    // The preemptive turns run as a loop: an enemy that ends within the events its turn posts
    // asks for the next turn here. One call deeper per enemy, a resume file with a stage of
    // thousands of enemies would overflow the stack.
    bool _preemptiveLoopRunning = false;
    bool _preemptiveNextAsked = false;

    // --- what the enemy skills ask of the battle ---
    virtual BattleMemberLogicManager* memberLogic() const = 0;
    // The member logic in the form the battle calculator takes.
    virtual QuestPlayer* getPlayerRandom() = 0;
    virtual bool isShowSkillCutIn() const = 0;
    virtual EnemySkillHandler enemySkillHandler(int type) const = 0;
    virtual EnemySkillHitHandler enemySkillHitHandler(int type) const = 0;
    virtual EnemySkillEndHandler enemySkillEndHandler(int type) const = 0;
};
