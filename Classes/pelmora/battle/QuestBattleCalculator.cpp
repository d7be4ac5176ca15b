/*
 * Computes battle amounts from party members, their active skill effects and an enemy's strength,
 * without keeping any state between calls. The by-turn totals share one helper that walks the
 * effects of a type and asks each owner for its attack or recovery point. Enemy damage is first
 * varied at random and then passed through the party's cuts. Sums and float results are clamped to
 * the int range instead of wrapping.
 */
#include "Classes/pelmora/battle/QuestBattleCalculator.h"

#include <cmath>
#include <cstdlib>

#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace QuestBattleCalculator {
namespace {
// Sum over the logics of one type of the owner's point corrected by the logic's value.
template <class PointOf> int sumByOwner(const Members& members, int skillType, PointOf pointOf) {
    // Each effect corrects its owner's point separately before the sum, so two effects of one
    // owner count that owner twice. Missing logics and owners add nothing, and without a member
    // manager the total is 0.
    if (!members) return 0;
    int total = 0;
    for (const auto& [slot, logic] : members->getSkillEffectLogicManager()->getLogicMap(skillType)) {
        if (!logic) continue;
        const QuestPlayer* owner = members->getMember(logic->getOwnerIndex(nullptr));
        if (!owner) continue;
        saturate::addTo(total, QuestSkill::correctWithParams(pointOf(*owner), {logic->getValue(nullptr)}));
    }
    return total;
}
} // namespace

namespace Utility {
bool isValueToThresholdOrLess(int value, int threshold) {
    return value <= threshold;
}
} // namespace Utility

namespace Attack {
int calcPrinceAttackPointWithSkill(const QuestPlayer& prince, int chain, int hpPercent) {
    return prince.getAttackPoint(chain, hpPercent);
}

int calcPartyDamageMonsterByTurn(const Members& members, int chain, int hpPercent) {
    return sumByOwner(members, SKILL_TYPE_DAMAGE_MONSTER_BY_TURN, [&](const QuestPlayer& owner) {
        return calcPrinceAttackPointWithSkill(owner, chain, hpPercent);
    });
}
} // namespace Attack

namespace Recovery {
int calcPrinceRecoveryPointWithSkill(const QuestPlayer& prince, int hpPercent) {
    return prince.getRecoveryPoint(hpPercent);
}

int calcPartyRecoveryPointWithSkill(const std::vector<QuestPlayer*>& princes, int hpPercent) {
    int total = 0;
    for (const QuestPlayer* prince : princes)
        if (prince) saturate::addTo(total, calcPrinceRecoveryPointWithSkill(*prince, hpPercent));
    return total;
}

// Each piece restores 33 % of the party's recovery point: a total of 1000 with 3 pieces gives
// about 990. The product stays in float until the final clamp, so a large count can't overflow an
// int.
int calcHeartPieceRecovery(const std::vector<QuestPlayer*>& princes, int count, int hpPercent) {
    float r = static_cast<float>(calcPartyRecoveryPointWithSkill(princes, hpPercent)) * 0.33f;
    r *= static_cast<float>(count);
    return saturate::clamp<int>(r);
}

int calcPartyRecoveryByTurn(const Members& members, int hpPercent) {
    return sumByOwner(members, SKILL_TYPE_RECOVERY_BY_TURN, [&](const QuestPlayer& owner) {
        return calcPrinceRecoveryPointWithSkill(owner, hpPercent);
    });
}
} // namespace Recovery

namespace Damage {
int calcDamageFromMonsterWithValue(const Members& members, float damage, int attribute) {
    std::vector<int> cuts;
    if (members) {
        SkillEffectLogicSubKey key;
        // The key is read back below instead of the argument, because setAttribute decides which
        // values it accepts.
        key.setAttribute(attribute);
        const auto& logics = members->getSkillEffectLogicManager()->getLogicMap(SKILL_TYPE_DAMAGE_CUT);
        for (const auto& [slot, logic] : logics)
            if (logic) cuts.push_back(logic->getValue(&key));
        // An attack of one attribute meets the all-attribute cuts as well.
        if (key.attribute != 0) {
            // Runs only for a real attribute; with 0 the pass above has already collected these
            // values, and a second one would apply each cut twice.
            const SkillEffectLogicSubKey all;
            for (const auto& [slot, logic] : logics)
                if (logic) cuts.push_back(logic->getValue(&all));
        }
    }
    return QuestSkill::correctWithParams(saturate::clamp<int>(damage), cuts);
}

int calcDamageFromMonster(const Members& members, QuestMonster* monster) {
    if (!monster) {
        engine::log(engine::LogLevel::Error, "calcDamageFromMonster: no enemy");
        return 0;
    }
    const int strength = monster->getStrength();
    const float r = static_cast<float>(engine::random::rand()) * 0x1p-31f;
    // Maps r from 0..1 to -1..1 and then to a factor of 0.95..1.05. With r = 0.75 that is 0.5,
    // then 1.025, so a strength of 1000 hits for about 1025 before cuts.
    const float factor = std::fmaf(std::fmaf(r, 2.0f, -1.0f), 0.05f, 1.0f);
    return calcDamageFromMonsterWithValue(members, static_cast<float>(strength) * factor, monster->getAttr());
}
} // namespace Damage
} // namespace QuestBattleCalculator
