#pragma once
// The party's share of the board: which princes a chain prepares and what it books for
// them. Kept apart from the battle scene so the scene's files need no unit header.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Value.h"
#include "engine/math/Geometry.h"

class ConfigMonster;
class ConfigPlayer;
class ConfigQuestBattle;
class QuestMonster;
class QuestPlayer;
struct SkillData;
namespace engine {
class Node;
}

namespace questparty {

std::vector<int> partyAttrs(const std::vector<QuestPlayer*>& players);
// Back to the wait motion: the members of an attribute, or (attr 0) every member not
// prepared to attack.
void waitMembersOfAttr(const std::vector<QuestPlayer*>& players, int attr);
void waitUnpreparedMembers(const std::vector<QuestPlayer*>& players);
void victoryMembers(const std::vector<QuestPlayer*>& players);
void clearErasedCounts(const std::vector<QuestPlayer*>& players);
// Prepares the members of the colours; answers the one of the newly prepared that speaks.
QuestPlayer* prepareMembers(const std::vector<QuestPlayer*>& players, const std::vector<int>& colourTypes,
                            int randomValue);
// Books one judged chain: each member's colour count, and its gauge when charged.
void bookErasedPieces(const std::vector<QuestPlayer*>& players, const int* counts, bool chargeSkill,
                      const QuestPlayer* excluded, float skillAddRate, bool scoreMode);
std::vector<int> attrsByCardIds(const std::vector<QuestPlayer*>& players,
                                const std::vector<std::int64_t>& cardIds);

using Callback = std::function<void()>;

// --- units of the stage ---
// The party's units in party order, laid out on the layer; the configuration keeps the data. Each
// unit's view is set up, then prepare runs on it (when given), then it is hidden and added.
std::vector<QuestPlayer*> createPartyMembers(ConfigQuestBattle* config, engine::Node* layer, float scale);
std::vector<QuestPlayer*> createPartyMembers(const std::vector<ConfigPlayer*>& players, engine::Node* layer,
                                             float scale,
                                             const std::function<void(QuestPlayer*)>& prepare = nullptr);
// The stage's enemies in fighting order, laid out side by side on the layer.
// An enemy whose data names a prince card is a small figure. Each is tagged with its index
// and the stage; transformAllowed lets the enemies with a transformation file set it up.
// What the battle tells each enemy of its form before the enemy builds its view.
struct MonsterForm {
    bool lastBoss = false;
    bool lastBossLastForm = false;
    bool undefeatable = false;
    bool partTwoBarrierLastBoss = false;
    bool showRemainTurn = true;
};
std::vector<QuestMonster*> createStageMonsters(ConfigQuestBattle* config, int stage, engine::Node* layer,
                                               float scale, bool transformAllowed = false,
                                               const MonsterForm& form = {});
// The enemies of a list of configurations, as a stage's are made.
std::vector<QuestMonster*> createMonsters(ConfigQuestBattle* config, const std::vector<ConfigMonster*>& list,
                                          engine::Node* layer, float scale, bool transformAllowed = false,
                                          const MonsterForm& form = {});
bool isAlive(const QuestMonster* monster);
int hpOf(const QuestMonster* monster);
bool isPrepared(const QuestPlayer* player);
int memberAttr(const QuestPlayer* player);
int remainTurnCount(const QuestMonster* monster);
void decrementTurnCount(QuestMonster* monster);
void resetTurnCount(QuestMonster* monster);
void showMonsterControls(QuestMonster* monster, bool show);
void removeMonster(QuestMonster* monster);
int goldOf(const QuestMonster* monster);
int itemsOf(const QuestMonster* monster);

// --- the party's attack ---
// Damage of one member on the target, at least 1.
int calcMemberDamage(ConfigQuestBattle* config, QuestPlayer* player, QuestMonster* target, int chain,
                     int hpRatePercent, bool critical, bool ignoreDefence,
                     const std::vector<std::vector<int>>& erasedIds);
// The member leaves its overlays and prepared flags and runs its attack. hit comes before
// end, each exactly once; both come after timeout seconds at the latest, so a member
// without a figure never holds the turn.
void memberAttack(engine::Node* host, QuestPlayer* player, float delay, const engine::Vec2& aim, Callback hit,
                  Callback end, float timeout);
// Lowers the enemy's HP; true when this hit defeated it.
bool damageMonster(QuestMonster* monster, int damage);
void monsterKnockBack(engine::Node* host, QuestMonster* monster, Callback done, float timeout);
void monsterDefeated(engine::Node* host, QuestMonster* monster, Callback done, float timeout);

// --- the enemies' attack ---
int monsterAttackDamage(const QuestMonster* monster);
engine::Vec2 attackFrontPos(const QuestMonster* monster);
// The enemy's attack on the party: hit once, then end, then the animation's end, each at
// most timeout seconds late.
void monsterAttack(engine::Node* host, QuestMonster* monster, int effectKind, float delay,
                   const engine::Vec2& target, Callback hit, Callback end, Callback animationEnd,
                   float timeout);

// --- entry ---
// The member stands one screen width right of its place, runs to it in 0.4 s, waits 0.5 s
// and arrives; arrive comes once, at most timeout seconds late.
void runInMember(engine::Node* host, QuestPlayer* player, const engine::Vec2& place, float screenWidth,
                 Callback arrive, float timeout);
void waitMember(QuestPlayer* player);

// --- resume data of the units ---
engine::ValueVector putBackMembers(const std::vector<QuestPlayer*>& players);
engine::ValueVector putBackMonsters(const std::vector<QuestMonster*>& monsters);
// Entry i of the saved list goes to unit i; missing entries leave their unit as built.
void loadMembers(const std::vector<QuestPlayer*>& players, const engine::ValueVector& saved);
void loadMonsters(const std::vector<QuestMonster*>& monsters, const engine::ValueVector& saved);

// The leader skill kept by the unit's configuration; an empty skill without one.
SkillData leaderSkillOf(const QuestPlayer* player);
// The unit's own battle skill; an empty skill without one.
SkillData ownSkillOf(const QuestPlayer* player);

} // namespace questparty
