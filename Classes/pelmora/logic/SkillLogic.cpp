/*
 * Tells whether skills have effects bound to a quest group and which special-up rates they give
 * there. Both entry points share one test: the effect's comma-separated apply text must contain
 * the id that its skill type is matched by, which is the quest group, its event or its event coin.
 * One takes the effects from a table handed in by the caller, the other collects them from the
 * master rows.
 */
#include "Classes/pelmora/logic/SkillLogic.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/constants/LookupConstants.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

// Event-bound effects name the event or its coin instead of the quest group.
std::int64_t targetIdOf(int skillType, std::int64_t questGroupId) {
    const MQuestGroup& group = MQuestGroupDao::selectById(questGroupId);
    switch (skillType) {
    case 34:
    case 1046:
        return group.planEventId;
    case 1039:
    case 1040:
        return group.eventCoinId;
    default:
        return questGroupId;
    }
}

// The comma-separated ids of an apply-param text (an item without digits is 0).
std::vector<std::int64_t> splitApplyParam(const std::string& text) {
    std::vector<std::int64_t> out;
    std::size_t start = 0;
    // "12,,7" gives 12, 0 and 7. An empty text gives no ids, and a trailing comma adds none.
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        out.push_back(std::strtoll(text.substr(start, comma - start).c_str(), nullptr, 10));
        start = comma + 1;
    }
    return out;
}

// An empty apply text matches nothing. For type 34, "5,8" applies when the group's planEventId is
// 5 or 8.
bool appliesIn(int skillType, const std::string& applyParam, std::int64_t questGroupId) {
    const std::vector<std::int64_t> ids = splitApplyParam(applyParam);
    return std::find(ids.begin(), ids.end(), targetIdOf(skillType, questGroupId)) != ids.end();
}

} // namespace

bool SkillLogic::hasEnableEventSkill(const std::vector<std::int64_t>& skillIds, std::int64_t questGroupId,
                                     const EffectTable& table) {
    for (std::int64_t skillId : skillIds) {
        auto entry = table.find(skillId);
        // An id without an entry is passed over, not treated as a failure.
        if (entry == table.end()) continue;
        for (const auto& [skillType, applyParam] : entry->second)
            if (appliesIn(skillType, applyParam, questGroupId)) return true;
    }
    return false;
}

std::map<SkillLogic::SpecialUpEffectType, int>
SkillLogic::getSpecialUpEffectType(const std::vector<std::int64_t>& skillIds, std::int64_t questGroupId) {
    std::map<SpecialUpEffectType, int> out;
    const auto& kinds = lookup::SkillLogic::SPECIAL_UP_EFFECT_TYPE;
    // One walk of the effect table for all the ids (not one per id): each id's rows, in key order.
    std::unordered_map<std::int64_t, std::vector<const MCardSkillEffect*>> effectsOf;
    // Unknown ids are dropped here and repeated ones share one entry.
    for (std::int64_t skillId : skillIds)
        if (MCardSkillDao::isById(skillId)) effectsOf.try_emplace(skillId);
    if (effectsOf.empty()) return out;
    {
        auto [it, end] = MCardSkillEffectDao::selectAll();
        for (; it != end; ++it)
            if (auto found = effectsOf.find(it->second.skillId); found != effectsOf.end())
                found->second.push_back(&it->second);
    }
    // Follows the caller's order, not the hash map's, because the first rate found for a kind is
    // kept: skills giving 10 and then 30 for the same kind yield 10, not 40.
    for (std::int64_t skillId : skillIds) {
        auto rows = effectsOf.find(skillId);
        if (rows == effectsOf.end()) continue;
        for (const MCardSkillEffect* row : rows->second) {
            const MCardSkillEffect& effect = *row;
            auto kind = kinds.find(effect.skillType);
            // The kind is checked first, which spares other skill types the parsing and the quest
            // group lookup.
            if (kind == kinds.end() || !appliesIn(effect.skillType, effect.effectApplyParam, questGroupId))
                continue;
            // A rate past the int's range stays at its limit instead of wrapping round.
            out.try_emplace(static_cast<SpecialUpEffectType>(kind->second),
                            saturate::clamp<int>(std::strtoll(effect.skillEffectParam.c_str(), nullptr, 10)));
        }
    }
    return out;
}
