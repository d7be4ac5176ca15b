#pragma once
// A battle skill and its effects as the battle carries them: built from the master
// tables when a battle player is set up, copied into the battle's units and written to
// and read from the battle resume data. Plain values: copies share nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/SerializableObject.h"

class MCardSkill;
class MCardSkillEffect;
class MCardSkillLevel;
class TUserCardSkill;

// The kind of a memory piece's skill.
enum MemopiSkillDivisionType : int {
    kMemopiSkillDivisionNormal = 0,
    kMemopiSkillDivisionSpecial = 1,
    kMemopiSkillDivisionExtra = 2,
};

struct SkillEffectData : public SerializableObject {
    int skillType = 0;
    int skillTargetType = 0;
    int skillEffectId = 0;
    int skillEffectParam = 0;
    int skillTargetParam = 0;
    // Every list holds at least one element once built or read back, so the first one
    // can always be read.
    std::vector<std::int64_t> effectApplyParams;
    int effectApplyProbability = 0;
    std::vector<std::int64_t> skillEffectTargets;
    std::vector<std::int64_t> skillEffectApplyParams;

    // A fresh object when the row cannot be read.
    static SkillEffectData create(const MCardSkillEffect& row);
    static SkillEffectData createWithSaveData(const engine::ValueMap& map);
    bool init(const MCardSkillEffect& row);

    engine::ValueMap serialize() const override;
    bool deserialize(const engine::ValueMap& map) override;
};

struct SkillData : public SerializableObject {
    std::string name;
    std::string description;
    int level = 0;
    int activeConditionNum = 0;
    int skillDivision = 1;       // SkillDivisionType
    int memopiSkillDivision = 0; // MemopiSkillDivisionType
    std::vector<SkillEffectData> effects;

    // A prince's skill at the player's skill level.
    static SkillData create(const MCardSkill& skill, const TUserCardSkill& userSkill,
                            const MCardSkillLevel& skillLevel);
    // A memory piece's skill (always the hidden division).
    static SkillData create(const MCardSkill& skill, MemopiSkillDivisionType division);
    static SkillData createWithSaveData(const engine::ValueMap& map);
    bool init(const MCardSkill& skill, const TUserCardSkill& userSkill, const MCardSkillLevel& skillLevel);
    bool init(const MCardSkill& skill, MemopiSkillDivisionType division);
    // Appends the skill's effect rows in key order (sequence number ascending).
    void initSkillEffect(const MCardSkill& skill);

    engine::ValueMap serialize() const override;
    bool deserialize(const engine::ValueMap& map) override;
};

// Save-format helpers: a list of 64-bit integers as a vector of 64-bit variants.
// The reader appends to out; false (out untouched) when the key is absent.
template <class T>
bool readVectorOfInt64Member(const char* key, std::vector<T>& out, const engine::ValueMap& map) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    for (const engine::Value& v : it->second.asValueVector())
        out.push_back(static_cast<T>(v.asInt64()));
    return true;
}

template <class T>
void writeVectorOfInt64Member(const char* key, const std::vector<T>& list, engine::ValueMap& map) {
    engine::ValueVector out;
    out.reserve(list.size());
    for (T v : list)
        out.emplace_back(static_cast<long long>(v));
    map[key] = engine::Value(std::move(out));
}
