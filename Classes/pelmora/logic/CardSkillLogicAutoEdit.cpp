// What a skill's effects do for automatic party building and for the leader-skill filter.
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

using AutoEditType = ConfigSortPrince::AutoEditType;

// The effect's value; below 0 it is a penalty.
long long effectValue(const MCardSkillEffect& effect) {
    // The parameter is text: strtoll reads the leading integer and ignores what follows, so "-15"
    // gives -15 and text that does not start with a number gives 0, which is no penalty.
    return std::strtoll(effect.skillEffectParam.c_str(), nullptr, 10);
}

// Clamps instead of casting directly. A parameter of 3000000000 becomes 2147483647; a plain cast
// would typically wrap it to a negative number and make a bonus look like a penalty.
int valueOf(const MCardSkillEffect& effect) {
    const long long v = effectValue(effect);
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int>(v));
}

bool isPenalty(const MCardSkillEffect& effect) {
    return effectValue(effect) < 0;
}

// The status kind of the effect's skill type (0 for an unknown type).
AutoDeckSortSkillType kindOf(const MCardSkillEffect& effect) {
    return MSkillTypeDao::selectById(effect.skillType).autoDeckSortSkillType;
}

bool isAttack(int t) {
    return t == 1 || t == 2 || t == 3;
}
bool isHp(int t) {
    return t == 4 || t == 5;
}
bool isRecovery(int t) {
    return t == 6 || t == 7 || t == 8;
}
// Together with isAttributeBound this splits the kinds 1 to 8 into two groups without overlap; 0,
// the unknown kind, is in neither. getEditTypeForSkill spells out the same split, so a new kind
// has to be added there too.
bool isUnbound(int t) {
    return t == 1 || t == 3 || t == 4 || t == 6 || t == 8;
}
bool isAttributeBound(int t) {
    return t == 2 || t == 5 || t == 7;
}
// Leaves 1, 2, 4, 5, 6 and 7. A negative effect of kind 3 therefore counts for hasDemeritAttack
// but not for hasDemeritSkill, and kind 8 likewise only for hasDemeritRecover.
bool isPenaltyKind(int t) {
    return t != 3 && t != 8 && (isAttack(t) || isHp(t) || isRecovery(t));
}

// Null entries are skipped, so the tests can take a reference. The search ends at the first effect
// that passes.
template <typename Test> bool any(const CardSkillLogic::Effects& effects, Test test) {
    for (const MCardSkillEffect* effect : effects)
        if (effect && test(*effect)) return true;
    return false;
}

// The first integer of the effect's target list; 0 for an empty list.
long long firstEffectTarget(const MCardSkillEffect& effect) {
    return std::strtoll(effect.skillEffectTarget.c_str(), nullptr, 10);
}

constexpr AutoEditType kAttack = AutoEditType::Attack;
constexpr AutoEditType kRecovery = AutoEditType::Recover;
constexpr AutoEditType kHp = AutoEditType::HP;

// Accepts the numbers getEditTypeForSkill returns for attack, recovery and HP. Its 0 is rejected
// here before the number is cast to AutoEditType and used as a map key.
bool isEditStatus(int t) {
    return t == 2 || t == 3 || t == 4;
}

} // namespace

// Only the first number of the target list is looked at: "2,5" passes, "5,2" does not.
bool CardSkillLogic::hasInferioritySkill(const Effects& effects) {
    return any(effects, [](const MCardSkillEffect& e) { return firstEffectTarget(e) == 2; });
}

bool CardSkillLogic::hasParameterUpSkill(const Effects& effects) {
    return any(effects, [](const MCardSkillEffect& e) { return isUnbound(kindOf(e)); });
}

bool CardSkillLogic::hasAttributeSkill(const Effects& effects) {
    return any(effects, [](const MCardSkillEffect& e) { return isAttributeBound(kindOf(e)); });
}

// Sign and kind are tested on the same effect, so a penalty of an unrelated kind next to a
// positive attack effect does not count.
bool CardSkillLogic::hasDemeritSkill(const Effects& effects) {
    return any(effects, [](const MCardSkillEffect& e) { return isPenalty(e) && isPenaltyKind(kindOf(e)); });
}

bool CardSkillLogic::hasDemeritAttack(const Effects& effects) {
    return any(effects, [](const MCardSkillEffect& e) { return isPenalty(e) && isAttack(kindOf(e)); });
}

bool CardSkillLogic::hasDemeritRecover(const Effects& effects) {
    return any(effects, [](const MCardSkillEffect& e) { return isPenalty(e) && isRecovery(kindOf(e)); });
}

bool CardSkillLogic::hasDemeritHp(const Effects& effects) {
    return any(effects, [](const MCardSkillEffect& e) { return isPenalty(e) && isHp(kindOf(e)); });
}

// These points are the reach that getLeaderSkillPriority averages; a target that is neither of the
// two kinds adds 0.
int CardSkillLogic::getAutoEditSkillTargetValue(SkillTargetType skillTargetType) {
    if (skillTargetType == SkillTargetType::AllMembers) return 20;
    if (skillTargetType == SkillTargetType::AttributeMembers) return 10;
    return 0;
}

// The value is sign-extended before it turns unsigned, and unsigned multiplication wraps by
// definition where a signed overflow would be undefined. Where long has 64 bits, weight 10 and
// value -2 come back as -20.
std::int64_t CardSkillLogic::calcPriority(unsigned long weight, int value) {
    return static_cast<std::int64_t>(weight * static_cast<unsigned long>(static_cast<long>(value)));
}

int CardSkillLogic::getEditTypeForSkill(const MCardSkillEffect& effect, int attr) {
    const int t = kindOf(effect);
    if (t == 1 || t == 3) return 2;
    if (t == 4) return 4;
    if (t == 6 || t == 8) return 3;
    // The unbound kinds have already returned, so this one test drops all attribute-bound kinds.
    // Kind 5 gives 4 when attr is 0 and 0 when attr is 3, while kind 4 gives 4 in both cases.
    if (attr != 0) return 0;
    if (t == 2) return 2;
    if (t == 5) return 4;
    if (t == 7) return 3;
    return 0;
}

// One matching effect is enough, and its sign is not looked at: a penalty on attack still selects
// the skill for attack.
bool CardSkillLogic::checkSelectedSkill(const Effects& effects, AutoEditType type, int attr) {
    return any(effects, [&](const MCardSkillEffect& e) {
        return getEditTypeForSkill(e, attr) == static_cast<int>(type);
    });
}

// Without a chosen attribute any kind from 1 to 8 passes; with one, only the unbound kinds do. The
// sign of the value is not part of this test.
bool CardSkillLogic::checkPositiveSkill(const Effects& effects, AutoEditType, int attr) {
    if (attr != 0) return hasParameterUpSkill(effects);
    return hasParameterUpSkill(effects) || hasAttributeSkill(effects);
}

bool CardSkillLogic::checkNegativeSkill(const Effects& effects, AutoEditType type, int attr) {
    // With an attribute chosen, any attribute-bound effect is unwanted.
    if (attr != 0 && hasAttributeSkill(effects)) return true;
    // A single goal minds only penalties on its own status, so lowered HP does not rule a skill
    // out for Attack. StatusAll minds penalties of all six penalty kinds and also a first target
    // of 2.
    switch (type) {
    case AutoEditType::StatusAll:
        return hasDemeritSkill(effects) || hasInferioritySkill(effects);
    case AutoEditType::Attack:
        return hasDemeritAttack(effects);
    case AutoEditType::Recover:
        return hasDemeritRecover(effects);
    case AutoEditType::HP:
        return hasDemeritHp(effects);
    }
    return false;
}

std::int64_t CardSkillLogic::calcResultPriority(AutoEditType type, EditValues& values) {
    // Indexing inserts a 0 for a missing status, which is why the map is taken by non-const
    // reference.
    const int a = values[kAttack];
    const int r = values[kRecovery];
    const int h = values[kHp];
    switch (type) {
    case AutoEditType::StatusAll:
        return calcPriority(100000, a) + calcPriority(100000, h) + calcPriority(100000, r);
    // The goal's own status decides the ranking as long as the other two terms together stay below
    // 1000000000. Attack 20, HP 15 and recovery 5 give 20000000000 + 1500000 + 50 = 20001500050;
    // under StatusAll, with equal weights, they give 4000000.
    case AutoEditType::Attack:
        return calcPriority(1000000000, a) + calcPriority(100000, h) + calcPriority(10, r);
    case AutoEditType::Recover:
        return calcPriority(1000000000, r) + calcPriority(100000, a) + calcPriority(10, h);
    case AutoEditType::HP:
        return calcPriority(1000000000, h) + calcPriority(100000, a) + calcPriority(10, r);
    }
    return 0;
}

// Gathers one value per status from the effects and has calcResultPriority weigh them. StatusAll
// adds up the best value of each skill type, while a single goal keeps just the largest effect per
// status.
std::pair<std::int64_t, int> CardSkillLogic::getLeaderSkillPriority(const Effects& effects, AutoEditType type,
                                                                    int attr) {
    EditValues values{{kAttack, 0}, {kRecovery, 0}, {kHp, 0}};
    EditValues reach{{kAttack, 0}, {kRecovery, 0}, {kHp, 0}};
    std::map<int, int> best, bestReach; // by raw skill type, for the balanced goal
    int counted = 0;
    for (const MCardSkillEffect* effect : effects) {
        if (!effect) continue;
        const int v = valueOf(*effect);
        // Penalties are passed over, not subtracted; checkNegativeSkill is the test that reports
        // them.
        if (v < 0) continue;
        const int g = getAutoEditSkillTargetValue(static_cast<SkillTargetType>(effect->skillTargetType));
        const int k = effect->skillType;
        const int t = getEditTypeForSkill(*effect, attr);
        if (!isEditStatus(t)) continue;
        const auto edit = static_cast<AutoEditType>(t);
        if (type == AutoEditType::StatusAll) {
            // One skill type keeps its largest value; different types add up.
            auto found = best.find(k);
            if (found != best.end()) {
                // On a tie the earlier effect stays, together with its reach.
                if (v <= found->second) continue;
                // Only the difference is added, since the old value is already in the sum: 10
                // followed by 15 for one skill type adds 10, then 5. The status cannot change
                // between the two, because the kind depends on the skill type alone. The old reach
                // is swapped out the same way, so bestReach must be read before it is overwritten
                // below.
                saturate::addTo(values[edit], v - found->second);
                reach[edit] += g - bestReach[k];
            } else {
                ++counted;
                // Effect values of the table: the sum of several skill types stays at the int's
                // limit instead of overflowing into a negative priority.
                saturate::addTo(values[edit], v);
                reach[edit] += g;
            }
            best[k] = v;
            bestReach[k] = g;
        } else {
            // The values start at 0 and the test is strict, so an effect of value 0 is not taken
            // here. Under StatusAll the first effect of a skill type counts even at 0.
            if (v <= values[edit]) continue;
            ++counted;
            values[edit] = v;
            reach[edit] = g;
        }
    }
    // Also keeps the division below from dividing by zero. That division drops the remainder;
    // under StatusAll, one attack effect of reach 20 and one HP effect of reach 10 give 30 / 2 =
    // 15.
    if (counted == 0) return {0, 0};
    return {calcResultPriority(type, values), (reach[kAttack] + reach[kRecovery] + reach[kHp]) / counted};
}

// Averages the weighted values of the effects that serve a status, with fixed weights in the order
// attack, HP, recovery whatever the goal. Attack 20 and HP 15 give (20000000000 + 1500000) / 2 =
// 10000750000.
std::uint64_t CardSkillLogic::getLeaderSkillVariantValue(const Effects& effects, int attr) {
    std::uint64_t sum = 0;
    std::uint64_t n = 0;
    for (const MCardSkillEffect* effect : effects) {
        if (!effect) continue;
        const int v = valueOf(*effect);
        if (v < 0) continue;
        const int t = getEditTypeForSkill(*effect, attr);
        const std::uint64_t weight = t == 2 ? 1000000000u : (t == 4 ? 100000u : (t == 3 ? 10u : 0u));
        if (weight == 0) continue;
        // Kept at the top instead of wrapping round to a small value.
        const std::uint64_t add = static_cast<std::uint64_t>(v) * weight;
        // A value is at most 2147483647, so a single product fits in 64 bits and only the sum can
        // pass the limit. Comparing with the maximum minus add detects that before the addition.
        sum = sum > std::numeric_limits<std::uint64_t>::max() - add
                  ? std::numeric_limits<std::uint64_t>::max()
                  : sum + add;
        ++n;
    }
    return n == 0 ? 0 : sum / n;
}

bool CardSkillLogic::isStatusUpLeaderSkillFilterType(ConfigSortPrince::LeaderSkillFilterType type) {
    const int t = static_cast<int>(type);
    return t >= 0 && t <= 2;
}

std::vector<ConfigSortPrince::LeaderSkillFilterType> CardSkillLogic::findLeaderSkillSortType(
    const TUserCard& userCard,
    const std::unordered_map<int, ConfigSortPrince::LeaderSkillFilterType>& filterBySkillType,
    const std::unordered_map<std::int64_t, std::set<const MCardSkillEffect*>>& effectsBySkill) {
    std::vector<ConfigSortPrince::LeaderSkillFilterType> found;
    for (const TUserCardSkill& skill : findLeaderSkill(userCard)) {
        const auto effects = effectsBySkill.find(skill.skillId);
        if (effects == effectsBySkill.end()) continue;
        // The set is ordered by pointer, so the order of filter types within one skill is not
        // fixed. Each effect is judged alone below, so one penalty does not drop the skill's other
        // effects.
        for (const MCardSkillEffect* effect : effects->second) {
            if (!effect) continue;
            const auto filter = filterBySkillType.find(effect->skillType);
            if (filter == filterBySkillType.end()) continue;
            // A lowered status does not make a status-up skill.
            if (isStatusUpLeaderSkillFilterType(filter->second) && hasDemeritSkill({effect})) continue;
            found.push_back(filter->second);
        }
    }
    return found;
}
