#pragma once
// Skills that work only in certain events or quest groups.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class SkillLogic {
public:
    SkillLogic() = delete;
    // The kind of bonus an event skill grants.
    enum class SpecialUpEffectType : int {};

    // Skill id to its effects' (skill type, apply-param text), built once per list.
    using EffectTable = std::unordered_map<std::int64_t, std::unordered_multimap<int, std::string>>;

    // Some effect of the skills applies in the quest group.
    static bool hasEnableEventSkill(const std::vector<std::int64_t>& skillIds, std::int64_t questGroupId,
                                    const EffectTable& table);
    // The bonuses the skills grant in the quest group, each kind with the rate of its
    // first qualifying effect.
    static std::map<SpecialUpEffectType, int>
    getSpecialUpEffectType(const std::vector<std::int64_t>& skillIds, std::int64_t questGroupId);
};
