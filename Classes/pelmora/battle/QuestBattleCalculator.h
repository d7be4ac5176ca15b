#pragma once
// The battle's small formulas that belong to no single unit: range tests of skill
// corrections, the party's damage and recovery by turn from its timed effects, the
// recovery of heart pieces and the damage of an enemy's attack after the damage cuts.
// Effect values are whole percentages combined by QuestSkill::correctWithParams.
#include <memory>
#include <vector>

#include "Classes/pelmora/logic/SkillRange.h" // isValidByRange

class BattleMemberLogicManager;
class QuestMonster;
class QuestPlayer;

namespace QuestBattleCalculator {
using Members = std::unique_ptr<BattleMemberLogicManager>;

namespace Utility {
bool isValueToThresholdOrLess(int value, int threshold);
} // namespace Utility

namespace Attack {
int calcPrinceAttackPointWithSkill(const QuestPlayer& prince, int chain, int hpPercent);
// What the party's damage-by-turn effects deal at the end of a turn; an effect whose
// owner is no longer in the party counts nothing.
int calcPartyDamageMonsterByTurn(const Members& members, int chain, int hpPercent);
} // namespace Attack

namespace Recovery {
int calcPrinceRecoveryPointWithSkill(const QuestPlayer& prince, int hpPercent);
int calcPartyRecoveryPointWithSkill(const std::vector<QuestPlayer*>& princes, int hpPercent);
int calcHeartPieceRecovery(const std::vector<QuestPlayer*>& princes, int count, int hpPercent);
int calcPartyRecoveryByTurn(const Members& members, int hpPercent);
} // namespace Recovery

namespace Damage {
// The damage after the party's damage cuts for that attribute and for all attributes;
// an attribute outside 0 to 6 counts as none.
int calcDamageFromMonsterWithValue(const Members& members, float damage, int attribute);
// The enemy's strength varied by ±5 % from the C library's rand().
int calcDamageFromMonster(const Members& members, QuestMonster* monster);
} // namespace Damage
} // namespace QuestBattleCalculator
