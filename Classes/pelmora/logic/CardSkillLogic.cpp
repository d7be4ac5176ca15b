#include "Classes/pelmora/logic/CardSkillLogic.h"

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"

namespace {

std::vector<TUserCardSkill> skillsOfDivision(const TUserCard& userCard, SkillDivisionType division) {
    std::vector<TUserCardSkill> out;
    for (const TUserCardSkill& skill : userCard.skillJson)
        if (skill.skillDivision == static_cast<int>(division)) out.push_back(skill);
    return out;
}

} // namespace

std::vector<TUserCardSkill> CardSkillLogic::findSpecificSkill(const TUserCard& userCard) {
    return skillsOfDivision(userCard, SkillDivisionType::Specific);
}

std::vector<TUserCardSkill> CardSkillLogic::findLeaderSkill(const TUserCard& userCard) {
    return skillsOfDivision(userCard, SkillDivisionType::Leader);
}

int CardSkillLogic::getMaxSkillLevel(std::int64_t skillId, int fromLevel) {
    int level = fromLevel;
    while (MCardSkillLevelDao::isById(skillId, level))
        ++level;
    return level - 1;
}

int CardSkillLogic::getSkillCount(const TUserCard& userCard) {
    const std::vector<TUserCardSkill> skills = findSpecificSkill(userCard);
    if (skills.empty()) return -1;
    return MCardSkillLevelDao::selectById(skills.front().skillId, skills.front().skillLevel)
        .activeConditionNum;
}
