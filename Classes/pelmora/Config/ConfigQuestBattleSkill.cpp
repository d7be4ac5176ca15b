// The skill corrections that outlast a turn and concern the board or the battle as a
// whole: writers, queries and the counting down.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillRange.h"
#include "Classes/zelklib/utils/LocalizedString.h"
#include "Classes/zelklib/utils/Saturate.h"

using SkillCorrectInfo = QuestSkill::SkillCorrectInfo;

namespace {

// setChangeGuard writes its records to this slot and the change guard getters read only this one,
// so both sides have to use the same constant.
constexpr int kGuardSlot = 3;
// Also the upper bound of getBombChangeInterval, which starts from this value and only lowers it.
constexpr int kDefaultBombInterval = 6;

// A count of 0 in the skill data stands for no limit, while other counts pass unchanged: 0 becomes
// kUnlimited, 3 stays 3.
int unlimitedIfZero(int count) {
    return count == 0 ? QuestSkill::kUnlimited : count;
}
// The writers ask this before casting the slot to size_t, as a negative slot would turn into a
// huge index. They drop a record with a bad slot silently.
bool inSlots(int slot) {
    return slot >= 0 && slot < QuestSkill::kSlotKindCount;
}

} // namespace

// --- writers ---

void ConfigQuestBattle::applySkillCorrect(int slot, const SkillCorrectInfo& info) {
    if (!inSlots(slot)) return;
    SkillCorrectInfo r = info;
    r.countTurn = unlimitedIfZero(r.countTurn);
    r.countStage = unlimitedIfZero(r.countStage);
    // The key is the skill type, so applying the same type to the same slot again replaces the old
    // record, counts included. The same type in another slot is a record of its own, and the
    // summing queries add both.
    skillCorrect[static_cast<std::size_t>(slot)][r.skillType] = r;
}

// Stores the record exactly as given: unlike applySkillCorrect, a count of 0 is not turned into
// kUnlimited. The caller must also have set targetKind, since the queries find records by it.
void ConfigQuestBattle::setChangePanelWhenMoveStage(int slot, const SkillCorrectInfo& info) {
    if (inSlots(slot)) skillCorrect[static_cast<std::size_t>(slot)][info.skillType] = info;
}

void ConfigQuestBattle::setApplyPeaceStatusWhenMoveStage(int slot, const SkillCorrectInfo& info) {
    if (inSlots(slot)) skillCorrect[static_cast<std::size_t>(slot)][info.skillType] = info;
}

namespace {
// The common start of the setters below. Fields a setter does not assign keep the defaults of
// SkillCorrectInfo, so a default changed there reaches all these records.
SkillCorrectInfo fresh(int skillType, int kind) {
    SkillCorrectInfo r;
    r.skillType = skillType;
    r.targetKind = kind;
    return r;
}
} // namespace

void ConfigQuestBattle::setSkillSlotIntervalMax(int slot, int skillType, int countTurn, int countStage,
                                                int val) {
    if (!inSlots(slot)) return;
    SkillCorrectInfo r = fresh(skillType, SKILL_TARGET_KIND_INTERVAL_MAX);
    r.val = val;
    r.countTurn = unlimitedIfZero(countTurn);
    r.countStage = unlimitedIfZero(countStage);
    skillCorrect[static_cast<std::size_t>(slot)][skillType] = r;
}

// Assigns no turn or stage count, so both stay at the record's defaults. getBombChangeInterval
// ignores an interval of 0 or less.
void ConfigQuestBattle::setSkillSlotBombChangeInterval(int slot, int skillType, int interval) {
    if (!inSlots(slot)) return;
    SkillCorrectInfo r = fresh(skillType, SKILL_TARGET_KIND_BOMB_CHANGE_INTERVAL);
    r.val = interval;
    skillCorrect[static_cast<std::size_t>(slot)][skillType] = r;
}

void ConfigQuestBattle::setSkillSlotBombWithEnhanced(int slot, int skillType) {
    if (inSlots(slot))
        skillCorrect[static_cast<std::size_t>(slot)][skillType] =
            fresh(skillType, SKILL_TARGET_KIND_BOMB_WITH_ENHANCED);
}

void ConfigQuestBattle::setRecoveryByStage(int slot, int skillType, int countStage, int val) {
    if (!inSlots(slot)) return;
    SkillCorrectInfo r = fresh(skillType, SKILL_TARGET_KIND_RECOVERY_BY_STAGE);
    r.val = val;
    // Only the stage count is taken from the caller; the turn count stays at its default.
    r.countStage = unlimitedIfZero(countStage);
    skillCorrect[static_cast<std::size_t>(slot)][skillType] = r;
}

void ConfigQuestBattle::setDamagePlayerByTurn(int slot, int skillType, int skillEffectId, int countTurn,
                                              int attr, int val) {
    if (!inSlots(slot)) return;
    SkillCorrectInfo r = fresh(skillType, SKILL_TARGET_KIND_DAMAGE_PLAYER_BY_TURN);
    r.skillEffectId = skillEffectId;
    // Kept as passed, without the conversion of 0 to kUnlimited that the interval setter makes.
    r.countTurn = countTurn;
    // The list holds exactly one attribute, the one getDamagePlayerByTurnAttr reads back from the
    // front.
    r.attrList = {attr};
    r.val = val;
    skillCorrect[static_cast<std::size_t>(slot)][skillType] = r;
}

void ConfigQuestBattle::setSkillSlotPoisonByPeaceGuard(int slot, int skillType, int countTurn,
                                                       int guardCount) {
    if (!inSlots(slot)) return;
    SkillCorrectInfo r = fresh(skillType, SKILL_TARGET_KIND_POISON_BY_PEACE_GUARD);
    r.countTurn = countTurn;
    // Empty params mean a guard without a count. With guardCount 3 getPoisonByPeaceGuardCount adds
    // 3; with 0 or less params stay empty and hasPoisonByPeaceGuardAll answers true.
    if (guardCount > 0) r.params = {guardCount};
    skillCorrect[static_cast<std::size_t>(slot)][skillType] = r;
}

void ConfigQuestBattle::setAdditionalDamage(int slot, int skillType, int skillEffectId, int val,
                                            int rangeVal) {
    if (!inSlots(slot)) return;
    SkillCorrectInfo r = fresh(skillType, SKILL_TARGET_KIND_ADDITIONAL_DAMAGE);
    r.skillEffectId = skillEffectId;
    r.val = val;
    r.rangeVal = rangeVal;
    // isAdditionalDamage and getAdditionalDamageValue pass this type with rangeVal to
    // isValidByRange, so the two fields have to be set together.
    r.rangeType = 1;
    skillCorrect[static_cast<std::size_t>(slot)][skillType] = r;
}

// Skills 82 and 83 are opposites: setting one removes the other, so they do not stand side by
// side. The call either tops up the present guard or writes a new record, and returns the
// resulting count. Any other skill type changes nothing and returns 0.
int ConfigQuestBattle::setChangeGuard(int skillType, int skillEffectId, ChangeGuardType type, int count) {
    int own, opposite, oppositeSkill;
    if (skillType == 82) {
        own = SKILL_TARGET_KIND_CHANGE_GUARD_82, opposite = SKILL_TARGET_KIND_CHANGE_GUARD_83,
        oppositeSkill = 83;
    } else if (skillType == 83) {
        own = SKILL_TARGET_KIND_CHANGE_GUARD_83, opposite = SKILL_TARGET_KIND_CHANGE_GUARD_82,
        oppositeSkill = 82;
    } else {
        return 0;
    }
    auto& guards = skillCorrect[kGuardSlot];
    bool topUp = false;
    // The type -1 matches every guard type, so an opposite guard that still has a count is removed
    // whatever its type. This branch leaves topUp false, and the own guard therefore starts anew
    // even if its type is the same.
    if (hasChangeGuard(oppositeSkill, -1)) {
        removeSkillByTargetKindWithSlotKind(opposite, kGuardSlot);
        if (getChangeGuardType(skillType) != type) removeSkillByTargetKindWithSlotKind(own, kGuardSlot);
    } else if (getChangeGuardType(skillType) == type && guards.count(skillType)) {
        // Only the same type on an existing entry counts as a top-up. The entry then stays in
        // place with its old count and its old skillEffectId.
        topUp = true;
    } else if (getChangeGuardType(skillType) != type) {
        // A different type cannot be added to the present count, so the old guard goes first and a
        // new record follows.
        removeSkillByTargetKindWithSlotKind(own, kGuardSlot);
    }
    if (!topUp) {
        SkillCorrectInfo r = fresh(skillType, own);
        r.skillEffectId = skillEffectId;
        // For change guards rangeVal carries the guard type; getChangeGuardType and hasChangeGuard
        // read it from here.
        r.rangeVal = type;
        guards[skillType] = r;
    }
    SkillCorrectInfo& entry = guards[skillType];
    // Only type 0 accumulates, and a positive old count gives up one: old 3 and count 5 make 5 + 3
    // - 1 = 7. The other types take the new count as it is. The sum is built in 64 bits so that it
    // cannot overflow before the clamp.
    const int old = entry.val;
    // Counts come from the master's skill parameters: the top-up stops at the int range.
    entry.val = type == 0 ? saturate::clamp<int>(std::int64_t{count} + old - (old > 0 ? 1 : 0)) : count;
    return entry.val;
}

// --- queries ---

namespace {
// The read-only walk shared by most queries below. It hands the slot on as something an int
// parameter accepts, so callbacks can compare it with a plain slot number or ignore it.
template <class F> void eachActive(const SkillCorrectTable& table, int kind, F&& f) {
    QuestSkill::eachWithTarget(table, kind,
                               [&](SkillSlotKind slot, const SkillCorrectInfo& r) { f(slot, r); });
}
} // namespace

bool ConfigQuestBattle::isChangePanelWhenMoveStage() const {
    return QuestSkill::hasTargetKind(skillCorrect, SKILL_TARGET_KIND_CHANGE_PANEL_WHEN_MOVE_STAGE);
}

ConfigQuestBattle::SkillCorrectList
ConfigQuestBattle::getChangePanelWhenMoveStageSkillCorrect(int slot) const {
    SkillCorrectList out;
    eachActive(skillCorrect, SKILL_TARGET_KIND_CHANGE_PANEL_WHEN_MOVE_STAGE,
               [&](int s, const SkillCorrectInfo& r) {
                   // The slot is only compared, not used as an index, so one out of range simply
                   // yields an empty list.
                   if (s == slot) out.push_back(r);
               });
    return out;
}

bool ConfigQuestBattle::isApplyPeaceStatusWhenMoveStage() const {
    return QuestSkill::hasTargetKind(skillCorrect, SKILL_TARGET_KIND_APPLY_PEACE_STATUS_WHEN_MOVE_STAGE);
}

ConfigQuestBattle::SkillCorrectList
ConfigQuestBattle::getApplyPeaceStatusWhenMoveStageSkillCorrect(int slot) const {
    SkillCorrectList out;
    eachActive(skillCorrect, SKILL_TARGET_KIND_APPLY_PEACE_STATUS_WHEN_MOVE_STAGE,
               [&](int s, const SkillCorrectInfo& r) {
                   if (s == slot) out.push_back(r);
               });
    return out;
}

bool ConfigQuestBattle::isRecoveryByStage() const {
    return QuestSkill::hasTargetKind(skillCorrect, SKILL_TARGET_KIND_RECOVERY_BY_STAGE);
}

int ConfigQuestBattle::correctRecoveryPointByStage(int recovery) const {
    return QuestSkill::correctWithoutOne(recovery, SKILL_TARGET_KIND_RECOVERY_BY_STAGE, skillCorrect);
}

// Adds the damage of all matching records, stopping at the int limit, whereas the effect id and
// attribute getters below report a single record.
int ConfigQuestBattle::getDamagePlayerByTurn() const {
    int sum = 0;
    eachActive(skillCorrect, SKILL_TARGET_KIND_DAMAGE_PLAYER_BY_TURN,
               [&](int, const SkillCorrectInfo& r) { saturate::addTo(sum, r.val); });
    return sum;
}

int ConfigQuestBattle::getDamagePlayerByTurnEffectId() const {
    int id = 0;
    // Each visit overwrites the id, so with several records the last one visited wins; 0 means
    // there was none.
    eachActive(skillCorrect, SKILL_TARGET_KIND_DAMAGE_PLAYER_BY_TURN,
               [&](int, const SkillCorrectInfo& r) { id = r.skillEffectId; });
    return id;
}

int ConfigQuestBattle::getDamagePlayerByTurnAttr() const {
    int attr = 0;
    eachActive(skillCorrect, SKILL_TARGET_KIND_DAMAGE_PLAYER_BY_TURN,
               [&](int, const SkillCorrectInfo& r) { attr = r.attrList.empty() ? -1 : r.attrList.front(); });
    return attr;
}

// The values are charges that decEraseEntrainment takes off one at a time: with 2 and 1 in two
// slots this stays true for three uses. The flick pair below works the same way.
bool ConfigQuestBattle::isEraseEntrainment() const {
    int sum = 0;
    eachActive(skillCorrect, SKILL_TARGET_KIND_ERASE_ENTRAINMENT,
               [&](int, const SkillCorrectInfo& r) { saturate::addTo(sum, r.val); });
    return sum > 0;
}

bool ConfigQuestBattle::isEraseLineByFlick() const {
    int sum = 0;
    eachActive(skillCorrect, SKILL_TARGET_KIND_ERASE_LINE_BY_FLICK,
               [&](int, const SkillCorrectInfo& r) { saturate::addTo(sum, r.val); });
    return sum > 0;
}

namespace {
// One charge off the first entry of the kind that has any, whatever its counts.
void useCharge(SkillCorrectTable& table, int kind) {
    // Walks the slots in table order and stops at the first hit, so a call costs one charge in the
    // whole table, not one per slot.
    for (auto& slot : table)
        for (auto& [type, r] : slot)
            if (r.targetKind == kind && r.val > 0) {
                // A record that reaches 0 stays in the map; the test for a positive value skips it
                // next time, and it adds nothing to the sums above.
                --r.val;
                return;
            }
}
} // namespace

void ConfigQuestBattle::decEraseEntrainment() {
    useCharge(skillCorrect, SKILL_TARGET_KIND_ERASE_ENTRAINMENT);
}

void ConfigQuestBattle::decEraseLineByFlick() {
    useCharge(skillCorrect, SKILL_TARGET_KIND_ERASE_LINE_BY_FLICK);
}

// Gives the records of one slot that apply at this chain number: the range must admit it and it
// must be a multiple of the record's chain. With chain 5, a chain number of 10 passes and 12 does
// not.
ConfigQuestBattle::SkillCorrectList
ConfigQuestBattle::getValidAttackUpByChainNumWithSlotKind(int slot, int chainNum) const {
    SkillCorrectList out;
    if (slot < 0 || static_cast<std::size_t>(slot) >= skillCorrect.size()) return out;
    QuestSkill::eachWithTarget(
        skillCorrect, SKILL_TARGET_KIND_ATTACK_UP_BY_CHAIN, [&](SkillSlotKind in, const SkillCorrectInfo& r) {
            // The test for a positive chain has to come before the modulo, which would otherwise
            // divide by zero. A chainNum of 0 counts as a multiple of every chain, so there the
            // range alone decides.
            if (in == slot && r.chain > 0 &&
                QuestBattleCalculator::Utility::isValidByRange(chainNum, r.rangeType, r.rangeVal) &&
                chainNum % r.chain == 0)
                out.push_back(r);
        });
    return out;
}

bool ConfigQuestBattle::isAdditionalDamage(int value) const {
    bool any = false;
    eachActive(skillCorrect, SKILL_TARGET_KIND_ADDITIONAL_DAMAGE, [&](int, const SkillCorrectInfo& r) {
        any = any || QuestBattleCalculator::Utility::isValidByRange(value, r.rangeType, r.rangeVal);
    });
    return any;
}

// The two arguments have separate roles: value selects the records whose range admits it, and base
// is the number their values then correct.
int ConfigQuestBattle::getAdditionalDamageValue(int base, int value) const {
    std::vector<std::int32_t> vals;
    eachActive(skillCorrect, SKILL_TARGET_KIND_ADDITIONAL_DAMAGE, [&](int, const SkillCorrectInfo& r) {
        if (QuestBattleCalculator::Utility::isValidByRange(value, r.rangeType, r.rangeVal))
            vals.push_back(r.val);
    });
    // Without a matching record the answer is 0 and not base.
    return vals.empty() ? 0 : QuestSkill::correctWithParamsWithoutOne(base, vals);
}

int ConfigQuestBattle::getAdditionalDamageEffectId() const {
    int id = 0;
    eachActive(skillCorrect, SKILL_TARGET_KIND_ADDITIONAL_DAMAGE,
               [&](int, const SkillCorrectInfo& r) { id = r.skillEffectId; });
    return id;
}

int ConfigQuestBattle::getBombChangeInterval() const {
    int interval = kDefaultBombInterval;
    eachActive(skillCorrect, SKILL_TARGET_KIND_BOMB_CHANGE_INTERVAL, [&](int, const SkillCorrectInfo& r) {
        // The smallest positive value wins and cannot exceed the default: 4 and 8 give 4, while 8
        // alone leaves 6. Values of 0 or less are skipped, as the minimum would otherwise take
        // them.
        if (r.val > 0) interval = std::min(interval, r.val);
    });
    return interval;
}

bool ConfigQuestBattle::hasBombWithEnhanced() const {
    return QuestSkill::hasTargetKind(skillCorrect, SKILL_TARGET_KIND_BOMB_WITH_ENHANCED);
}

// True when at least one record has no count in params. Such a record is left out of
// getPoisonByPeaceGuardCount, so a caller needs both queries to know the full guard.
bool ConfigQuestBattle::hasPoisonByPeaceGuardAll() const {
    bool any = false;
    eachActive(skillCorrect, SKILL_TARGET_KIND_POISON_BY_PEACE_GUARD,
               [&](int, const SkillCorrectInfo& r) { any = any || r.params.empty(); });
    return any;
}

int ConfigQuestBattle::getPoisonByPeaceGuardCount() const {
    int sum = 0;
    eachActive(skillCorrect, SKILL_TARGET_KIND_POISON_BY_PEACE_GUARD, [&](int, const SkillCorrectInfo& r) {
        // 64-bit counts of skill data; a count below 1 (a damaged resume file) guards nothing.
        if (!r.params.empty() && r.params.front() > 0) saturate::addTo(sum, r.params.front());
    });
    return sum;
}

// Spends n over the counted guards in walk order: with guards of 2 and 5 and n = 4, the first is
// used up, 2 remain, and the second is left with 3.
void ConfigQuestBattle::decPoisonByPeaceGuardCount(int n) {
    int remaining = n;
    // Switching a slot's records off keeps them in the map: the walk goes on over the others.
    QuestSkill::eachWithTargetVariable(
        skillCorrect, SKILL_TARGET_KIND_POISON_BY_PEACE_GUARD, [&](SkillSlotKind slot, SkillCorrectInfo& r) {
            // Guards without a count are never used up. The walk has no early exit, so once
            // remaining is 0 the later records are passed over here.
            if (remaining <= 0 || r.params.empty()) return;
            // A resumed count is taken within the int range; one below 1 is used up and takes
            // nothing from the poison, which would otherwise raise what is left to guard.
            const int guard = saturate::clamp<int>(r.params.front());
            if (guard <= 0) {
                removeSkillByTargetKindWithSlotKind(SKILL_TARGET_KIND_POISON_BY_PEACE_GUARD, slot);
                return;
            }
            if (remaining >= guard) {
                remaining -= guard;
                removeSkillByTargetKindWithSlotKind(SKILL_TARGET_KIND_POISON_BY_PEACE_GUARD, slot);
            } else {
                // Reached only when remaining is below guard, so at least 1 is left and the record
                // stays valid.
                r.params.front() = guard - remaining;
                remaining = 0;
            }
        });
}

int ConfigQuestBattle::getChangeGuardType(int skillType) const {
    const auto& guards = skillCorrect[kGuardSlot];
    auto it = guards.find(skillType);
    // The -1 for no entry differs from the guard types 0 to 3, so setChangeGuard sees a missing
    // guard as a change of type. The count is not looked at; hasChangeGuard does that.
    return it == guards.end() ? -1 : it->second.rangeVal;
}

int ConfigQuestBattle::getChangeGuardCount(int skillType) const {
    const auto& guards = skillCorrect[kGuardSlot];
    auto it = guards.find(skillType);
    return it == guards.end() ? 0 : it->second.val;
}

int ConfigQuestBattle::getChangeGuardEffectId(int skillType) const {
    const auto& guards = skillCorrect[kGuardSlot];
    auto it = guards.find(skillType);
    return it == guards.end() ? 0 : it->second.skillEffectId;
}

int ConfigQuestBattle::decChangeGuardCount(int skillType, int n) {
    auto& guards = skillCorrect[kGuardSlot];
    auto it = guards.find(skillType);
    if (it == guards.end()) return 0;
    // Stops at 0: a count of 2 less 5 gives 0. The entry stays in the map with its type and effect
    // id, and hasChangeGuard treats the 0 as no guard.
    it->second.val = std::max(0, it->second.val - n);
    return it->second.val;
}

bool ConfigQuestBattle::hasChangeGuard(int skillType, ChangeGuardType type) const {
    const auto& guards = skillCorrect[kGuardSlot];
    auto it = guards.find(skillType);
    if (it == guards.end() || it->second.val == 0) return false;
    // An entry can remain in the map after its kind was switched off, so finding it is not enough:
    // the table must also still report the kind.
    if (skillType == 82 && !QuestSkill::hasTargetKind(skillCorrect, SKILL_TARGET_KIND_CHANGE_GUARD_82))
        return false;
    if (skillType == 83 && !QuestSkill::hasTargetKind(skillCorrect, SKILL_TARGET_KIND_CHANGE_GUARD_83))
        return false;
    // The slot's map is keyed by skill type and applySkillCorrect can put other skills there;
    // those are not change guards.
    if (skillType != 82 && skillType != 83) return false;
    // The type -1 asks for a guard of any type; otherwise the stored type has to be equal.
    return type == -1 || type == it->second.rangeVal;
}

std::string ConfigQuestBattle::getChangeGuardTypeUnit(ChangeGuardType type) {
    if (type == 1) return "chain";
    if (type == 2) return LocalizedString("00221", "");
    if (type == 3) return LocalizedString("00222", "");
    // Type 0 and every type not tested above share this text.
    return LocalizedString("00220", "");
}

// Covers all slots, while the variant below is limited to one and ignores a slot out of range.
void ConfigQuestBattle::removeSkillByTargetKind(int targetKind) {
    QuestSkill::removeByTargetKind(skillCorrect, targetKind);
}

void ConfigQuestBattle::removeSkillByTargetKindWithSlotKind(int targetKind, int slot) {
    if (!inSlots(slot)) return;
    QuestSkill::removeByTargetKindWithSlotKind(skillCorrect, targetKind, slot);
}

// The counting itself lies in QuestSkill. This and the next two methods are separate steps over
// the same table, so the battle flow has to call each at its own moment.
void ConfigQuestBattle::execByTurn() {
    QuestSkill::execByTurn(skillCorrect);
}

void ConfigQuestBattle::execByEndPlayerPhase() {
    QuestSkill::execByEndPlayerPhase(skillCorrect);
}

void ConfigQuestBattle::execByStage() {
    QuestSkill::execByStage(skillCorrect);
}
