#pragma once
// The skill corrections a battle unit (a prince or an enemy) holds, read back from its resume
// data as the next launch would read them, and the piece statuses a battle has recorded.
#include <map>
#include <optional>

#include "Classes/pelmora/logic/QuestSkill.h"

namespace testsupport {

template <class Unit> SkillCorrectTable correctionsOf(const Unit* unit) {
    SkillCorrectTable table;
    if (!unit) return table;
    const engine::ValueMap saved = unit->putBack();
    if (auto it = saved.find("skillCorrect"); it != saved.end()) QuestSkill::loadFromData(it->second, table);
    return table;
}

// The unit's record of that type in that slot, when it holds one (active or not).
template <class Unit>
std::optional<QuestSkill::SkillCorrectInfo> correctionOf(const Unit* unit, SkillSlotKind slot,
                                                         SkillType type) {
    const SkillCorrectTable table = correctionsOf(unit);
    auto it = table[slot].find(type);
    if (it == table[slot].end()) return std::nullopt;
    return it->second;
}

// Whether the record is in force, as the operations of QuestSkill see it: a table of that one
// record is walked.
inline bool inForce(const QuestSkill::SkillCorrectInfo& record) {
    SkillCorrectTable table;
    table[0][record.skillType] = record;
    bool visited = false;
    QuestSkill::each(table, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo&) { visited = true; });
    return visited;
}

// The piece statuses of a battle configuration's piece-status store, by piece id.
template <class Config> std::map<int, int> peaceStatusesOf(const Config& config) {
    std::map<int, int> statuses;
    for (const auto& r : config.configPeaceSkillStatus.getList())
        statuses[r.peaceId] = r.status;
    return statuses;
}

} // namespace testsupport
