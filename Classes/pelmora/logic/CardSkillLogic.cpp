/*
 * Answers questions about skills from two sources: the skillJson list an owned card carries, and
 * the skill tables, which are scanned whole or probed by key. Lookups by kind filter skillJson,
 * and the level questions carry the skill id and level found there into the skill level table.
 * Hidden skills for a plain card id come from the MCardHaveSkill rows instead, so no owned card is
 * needed. The two table builders each gather one full scan into a map, and hasEnableEventSkill
 * takes such maps so that testing many cards needs no new scan.
 */
#include "Classes/pelmora/logic/CardSkillLogic.h"

#include <algorithm>
#include <limits>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"

namespace {

// Returns copies in skillJson order. getSkillCount takes the front of such a list, so the order
// decides which skill it reads.
std::vector<TUserCardSkill> skillsOfDivision(const TUserCard& userCard, SkillDivisionType division) {
    std::vector<TUserCardSkill> out;
    for (const TUserCardSkill& skill : userCard.skillJson)
        if (skill.skillDivision == static_cast<int>(division)) out.push_back(skill);
    return out;
}

// The effect type that raises the experience a card earns.
constexpr int kCardExpUprateSkillType = 1042;

} // namespace

CardSkillLogic* CardSkillLogic::getInstance() {
    // Created on the first call and not freed here, so later calls return the same pointer.
    static CardSkillLogic* instance = new CardSkillLogic();
    return instance;
}

// The first match wins. A miss gives a value-initialised skill rather than a null, so the caller
// has to look at its fields to notice it.
TUserCardSkill CardSkillLogic::findUserCardSkill(const TUserCard& userCard, std::int64_t id) {
    for (const TUserCardSkill& skill : userCard.skillJson)
        if (skill.id == id) return skill;
    return TUserCardSkill{};
}

std::vector<TUserCardSkill> CardSkillLogic::findHiddenSkill(const TUserCard& userCard) {
    return skillsOfDivision(userCard, SkillDivisionType::Hidden);
}

std::vector<TUserCardSkill> CardSkillLogic::findSpecificSkill(const TUserCard& userCard) {
    return skillsOfDivision(userCard, SkillDivisionType::Specific);
}

std::vector<TUserCardSkill> CardSkillLogic::findLeaderSkill(const TUserCard& userCard) {
    return skillsOfDivision(userCard, SkillDivisionType::Leader);
}

// Probes one level at a time and stops at the first gap. With rows for levels 1 to 5 and fromLevel
// 3 it finds 3, 4 and 5, misses 6 and returns 5; with rows 1, 2 and 4 and fromLevel 1 it returns
// 2.
int CardSkillLogic::getMaxSkillLevel(std::int64_t skillId, int fromLevel) {
    // A level row at the int's top would step the level past it: the walk stops there.
    if (fromLevel == std::numeric_limits<int>::min()) return fromLevel;
    int level = fromLevel;
    while (MCardSkillLevelDao::isById(skillId, level)) {
        if (level == std::numeric_limits<int>::max()) return level;
        ++level;
    }
    // The level that missed is one past the answer. If the very first probe misses, this is
    // fromLevel - 1, which would overflow for the smallest int; that is why it is turned away at
    // the top.
    return level - 1;
}

int CardSkillLogic::getSkillCount(const TUserCard& userCard) {
    const std::vector<TUserCardSkill> skills = findSpecificSkill(userCard);
    // The -1 keeps a card without a specific skill apart from a count of 0 in a level row.
    if (skills.empty()) return -1;
    return MCardSkillLevelDao::selectById(skills.front().skillId, skills.front().skillLevel)
        .activeConditionNum;
}

// Stops at the first specific skill, the same one getSkillCount reads, without building a list of
// copies.
int CardSkillLogic::getSpecificSkillLevel(const TUserCard& userCard) {
    for (const TUserCardSkill& skill : userCard.skillJson)
        if (skill.skillDivision == static_cast<int>(SkillDivisionType::Specific)) return skill.skillLevel;
    return 0;
}

int CardSkillLogic::getSpecificSkillLevel(std::int64_t userCardId) {
    return getSpecificSkillLevel(TUserCardDao::selectById(userCardId));
}

// The walk starts at the level the card already has, so gaps below it do not matter. If the table
// has no row for that level, say 4, the result is 3, one below the owned level.
int CardSkillLogic::getSpecificMaxSkillLevel(const TUserCard& userCard) {
    for (const TUserCardSkill& skill : userCard.skillJson)
        if (skill.skillDivision == static_cast<int>(SkillDivisionType::Specific))
            return getMaxSkillLevel(skill.skillId, skill.skillLevel);
    return 0;
}

int CardSkillLogic::getSpecificMaxSkillLevel(std::int64_t userCardId) {
    return getSpecificMaxSkillLevel(TUserCardDao::selectById(userCardId));
}

// Appends without clearing, so the caller must pass an empty vector to get this card's skills
// alone.
void CardSkillLogic::storingHiddenSkillList(std::int64_t cardId, std::vector<std::int64_t>& out) {
    std::vector<const MCardHaveSkill*> rows;
    auto [it, end] = MCardHaveSkillDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) rows.push_back(&it->second);
    // The table's own order need not follow seqNo, hence the sort; being stable, it leaves rows
    // with equal seqNo in table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MCardHaveSkill* a, const MCardHaveSkill* b) { return a->seqNo < b->seqNo; });
    for (const MCardHaveSkill* row : rows)
        if (row->skillDivision == static_cast<int>(SkillDivisionType::Hidden) &&
            MCardSkillDao::isById(row->skillId))
            out.push_back(row->skillId);
}

std::map<SkillLogic::SpecialUpEffectType, int>
CardSkillLogic::getSpecialUpEffectType(std::int64_t cardId, std::int64_t questGroupId) {
    std::vector<std::int64_t> hidden;
    storingHiddenSkillList(cardId, hidden);
    return SkillLogic::getSpecialUpEffectType(hidden, questGroupId);
}

bool CardSkillLogic::hasEnableEventSkill(std::int64_t cardId, std::int64_t questGroupId,
                                         const CardSkillTable& cardSkills,
                                         const SkillLogic::EffectTable& skillEffects) {
    // A card with no entry has no skills of the division the table was built for, so it cannot
    // have an enabled one.
    const auto entry = cardSkills.find(cardId);
    if (entry == cardSkills.end()) return false;
    return SkillLogic::hasEnableEventSkill(entry->second, questGroupId, skillEffects);
}

// Scans the effect table once per leader skill and leaves at the first hit. Only the effect's type
// is compared; its value plays no part.
bool CardSkillLogic::hasCardExpUprateLeaderSkill(const TUserCard& userCard) {
    for (const TUserCardSkill& skill : findLeaderSkill(userCard)) {
        auto [it, end] = MCardSkillEffectDao::selectAll();
        for (; it != end; ++it)
            if (it->second.skillId == skill.skillId && it->second.skillType == kCardExpUprateSkillType)
                return true;
    }
    return false;
}

CardSkillLogic::CardSkillTable
CardSkillLogic::getCardIdToSkillIdListTableBySkillDivisionType(SkillDivisionType division) {
    // Cards without a matching row get no entry at all, which hasEnableEventSkill reads as false.
    // The ids follow the table's order, not seqNo as in storingHiddenSkillList.
    CardSkillTable table;
    auto [it, end] = MCardHaveSkillDao::selectAll();
    for (; it != end; ++it) {
        const MCardHaveSkill& row = it->second;
        if (row.skillDivision == static_cast<int>(division) && MCardSkillDao::isById(row.skillId))
            table[row.cardId].push_back(row.skillId);
    }
    return table;
}

SkillLogic::EffectTable CardSkillLogic::getSkillIdToSkillTypeAndApplyParamMapTable() {
    // Groups the effect rows by skill id, in the form hasEnableEventSkill expects. A skill without
    // effect rows has no key.
    SkillLogic::EffectTable table;
    auto [it, end] = MCardSkillEffectDao::selectAll();
    for (; it != end; ++it)
        table[it->second.skillId].emplace(it->second.skillType, it->second.effectApplyParam);
    return table;
}
