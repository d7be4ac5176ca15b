/*
 * Builds skills with their effects from the master tables or from saved data, and writes them out
 * as nested maps. SkillData collects the effect rows that carry its skill id, and SkillEffectData
 * turns each row's text columns into numbers and lists. Saving and loading share their keys, and a
 * plain value whose key is absent keeps the member's default. After init or deserialize the three
 * lists of an effect hold at least one element, which their readers rely on.
 */
#include "Classes/pelmora/logic/SkillData.h"

#include <cstdlib>
#include <sstream>

#include "Classes/pelmora/data/card/MCardSkill.h"
#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevel.h"
#include "Classes/pelmora/data/card/TUserCardSkill.h"
#include "Classes/zelklib/utils/StrUtil.h"

namespace {
// As a stream reads an int: blanks skipped, 0 without a number, the nearest limit when
// the number does not fit.
int streamInt(const std::string& text) {
    std::istringstream stream(text);
    int value = 0;
    stream >> value;
    return value;
}

std::vector<std::int64_t> int64List(const std::string& text) {
    std::vector<std::int64_t> out;
    // A piece that does not begin with a number becomes 0 and keeps its place, so "3,x,5" gives 3,
    // 0, 5.
    for (const std::string& piece : StrUtil::componentsSeparatedByString(text, ","))
        out.push_back(std::strtoll(piece.c_str(), nullptr, 10));
    return out;
}

// Consumers read the first element without checking.
void atLeastOne(std::vector<std::int64_t>& list) {
    if (list.empty()) list.push_back(0);
}

// Leaves out untouched when the key is absent, so the caller's default stands; the result only
// tells whether it was found.
bool readInt(const engine::ValueMap& map, const char* key, int& out) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    out = it->second.asInt();
    return true;
}

bool readString(const engine::ValueMap& map, const char* key, std::string& out) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    out = it->second.asString();
    return true;
}
} // namespace

SkillEffectData SkillEffectData::create(const MCardSkillEffect& row) {
    SkillEffectData data;
    if (!data.init(row)) return SkillEffectData();
    return data;
}

SkillEffectData SkillEffectData::createWithSaveData(const engine::ValueMap& map) {
    SkillEffectData data;
    if (!data.deserialize(map)) return SkillEffectData();
    return data;
}

bool SkillEffectData::init(const MCardSkillEffect& row) {
    skillType = row.skillType;
    skillTargetType = row.skillTargetType;
    effectApplyProbability = row.effectApplyProbability;
    // These three columns are text in the table and must hold a single number; the list columns
    // below may hold several, parted by commas.
    skillEffectParam = streamInt(row.skillEffectParam);
    skillTargetParam = streamInt(row.skillTargetParam);
    skillEffectId = streamInt(row.skillEffectId);
    effectApplyParams = int64List(row.effectApplyParam);
    skillEffectTargets = int64List(row.skillEffectTarget);
    skillEffectApplyParams = int64List(row.skillEffectApplyParam);
    // The filling has to follow the parsing, which replaces each list as a whole.
    atLeastOne(effectApplyParams);
    atLeastOne(skillEffectTargets);
    atLeastOne(skillEffectApplyParams);
    return true;
}

engine::ValueMap SkillEffectData::serialize() const {
    engine::ValueMap map;
    // Each key must stay the same as in deserialize; a renamed one would leave its value in
    // existing saves unread.
    map["skillType"] = skillType;
    map["skillTargetType"] = skillTargetType;
    map["skillEffectParam"] = skillEffectParam;
    map["skillTargetParam"] = skillTargetParam;
    map["effectApplyProbability"] = effectApplyProbability;
    writeVectorOfInt64Member("effectApplyParams", effectApplyParams, map);
    writeVectorOfInt64Member("skillEffectTargets", skillEffectTargets, map);
    writeVectorOfInt64Member("skillEffectApplyParams", skillEffectApplyParams, map);
    map["skillEffectId"] = skillEffectId;
    return map;
}

bool SkillEffectData::deserialize(const engine::ValueMap& map) {
    readInt(map, "skillType", skillType);
    readInt(map, "skillTargetType", skillTargetType);
    readInt(map, "skillEffectParam", skillEffectParam);
    readInt(map, "skillTargetParam", skillTargetParam);
    readInt(map, "effectApplyProbability", effectApplyProbability);
    readVectorOfInt64Member("effectApplyParams", effectApplyParams, map);
    // The guard is repeated on loading because this path does not go through init, and a save may
    // bring no element for a list.
    atLeastOne(effectApplyParams);
    readVectorOfInt64Member("skillEffectTargets", skillEffectTargets, map);
    atLeastOne(skillEffectTargets);
    readVectorOfInt64Member("skillEffectApplyParams", skillEffectApplyParams, map);
    atLeastOne(skillEffectApplyParams);
    readInt(map, "skillEffectId", skillEffectId);
    return true;
}

SkillData SkillData::create(const MCardSkill& skill, const TUserCardSkill& userSkill,
                            const MCardSkillLevel& skillLevel) {
    SkillData data;
    if (!data.init(skill, userSkill, skillLevel)) return SkillData();
    return data;
}

SkillData SkillData::create(const MCardSkill& skill, MemopiSkillDivisionType division) {
    SkillData data;
    if (!data.init(skill, division)) return SkillData();
    return data;
}

SkillData SkillData::createWithSaveData(const engine::ValueMap& map) {
    SkillData data;
    if (!data.deserialize(map)) return SkillData();
    return data;
}

bool SkillData::init(const MCardSkill& skill, const TUserCardSkill& userSkill,
                     const MCardSkillLevel& skillLevel) {
    name = skill.skillName;
    description = skill.skillDetail;
    // Level and division belong to the player's copy of the skill, the activation count to the row
    // of that level, and the texts to the skill itself.
    level = userSkill.skillLevel;
    skillDivision = userSkill.skillDivision;
    activeConditionNum = skillLevel.activeConditionNum;
    memopiSkillDivision = kMemopiSkillDivisionNormal;
    initSkillEffect(skill);
    return true;
}

bool SkillData::init(const MCardSkill& skill, MemopiSkillDivisionType division) {
    name = skill.skillName;
    description = skill.skillDetail;
    // There is no player row or level row on this path, so level and activation count stay 0.
    level = 0;
    activeConditionNum = 0;
    skillDivision = 3; // a memory piece's skill is always a hidden skill
    memopiSkillDivision = division;
    initSkillEffect(skill);
    return true;
}

void SkillData::initSkillEffect(const MCardSkill& skill) {
    const auto [first, last] = MCardSkillEffectDao::selectAll();
    // Effects are appended in table order and the list is not emptied first, so this must run once
    // on a fresh object, as both create functions do. A skill without effect rows ends up with an
    // empty list.
    for (auto it = first; it != last; ++it)
        if (it->second.skillId == skill.skillId) effects.push_back(SkillEffectData::create(it->second));
}

engine::ValueMap SkillData::serialize() const {
    engine::ValueMap map;
    map["name"] = name;
    map["description"] = description;
    map["level"] = level;
    map["activeConditionNum"] = activeConditionNum;
    map["skillDivision"] = skillDivision;
    map["memopiSkillDivision"] = memopiSkillDivision;
    // Each effect becomes a map of its own in one list, which keeps their order for loading.
    engine::ValueVector list;
    list.reserve(effects.size());
    for (const SkillEffectData& effect : effects)
        list.emplace_back(effect.serialize());
    map["effects"] = engine::Value(std::move(list));
    return map;
}

bool SkillData::deserialize(const engine::ValueMap& map) {
    readString(map, "name", name);
    readString(map, "description", description);
    readInt(map, "level", level);
    readInt(map, "activeConditionNum", activeConditionNum);
    readInt(map, "skillDivision", skillDivision);
    readInt(map, "memopiSkillDivision", memopiSkillDivision);
    // Loading appends as well, so it too needs a fresh object; createWithSaveData provides one.
    // Without the key the skill simply has no effects.
    if (auto it = map.find("effects"); it != map.end())
        for (const engine::Value& element : it->second.asValueVector())
            effects.push_back(SkillEffectData::createWithSaveData(element.asValueMap()));
    return true;
}
