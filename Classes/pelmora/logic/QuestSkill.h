#pragma once
// Skill effects in force on one owner (a prince, an enemy or the whole board): one record
// per skill type in each of 16 slot kinds, combined into corrected values, counted down
// by turn, player phase and stage, and saved under "skillCorrect".
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/Value.h"

// Plain numbers: the master data and the save format carry them as they are.
using SkillType = int;
using SkillSlotKind = int;
using SkillTargetKind = int;

namespace QuestSkill {
constexpr int kSlotKindCount = 16;
constexpr int kUnlimited = 9999;

struct SkillCorrectInfo {
    std::int32_t skillType = 0;
    std::int32_t skillEffectId = 0;
    std::int32_t targetKind = 0;
    std::vector<std::int32_t> attrList;
    std::int32_t val = 0;
    std::int32_t chain = 0;
    std::int32_t rangeVal = 0;
    std::int32_t rangeType = 0;
    std::int32_t countTurn = kUnlimited;
    std::int32_t countStage = kUnlimited;
    // 0 counts at the end of each turn, 1 at the end of each player phase, else never.
    std::int32_t countTurnCheckType = 0;
    std::vector<std::int64_t> params;
    std::vector<std::int64_t> monsterIds;

    bool isActive() const { return countTurn > 0 && countStage != 0; }
    bool operator==(const SkillCorrectInfo&) const = default;
};
} // namespace QuestSkill

using SkillCorrectMap = std::map<SkillType, QuestSkill::SkillCorrectInfo>;
using SkillCorrectTable = std::array<SkillCorrectMap, QuestSkill::kSlotKindCount>;

namespace QuestSkill {
using Callback = std::function<void(SkillSlotKind, const SkillCorrectInfo&)>;
using VariableCallback = std::function<void(SkillSlotKind, SkillCorrectInfo&)>;

// (product, sum): positive percentages add up, zero and negative ones multiply.
std::pair<float, float> getCoeWithParams(const std::vector<std::int32_t>& values);
int correctWithParams(int base, const std::vector<std::int32_t>& values);
int correctWithParamsWithoutOne(int base, const std::vector<std::int32_t>& values);
int correct(int base, SkillTargetKind kind, const SkillCorrectTable& table);
int correctWithoutOne(int base, SkillTargetKind kind, const SkillCorrectTable& table);

// Active records only, slot kinds 0 to 15, then ascending skill type.
void each(const SkillCorrectTable& table, const Callback& callback);
void eachWithTarget(const SkillCorrectTable& table, SkillTargetKind kind, const Callback& callback);
void eachWithTargetVariable(SkillCorrectTable& table, SkillTargetKind kind, const VariableCallback& callback);
bool hasTargetKind(const SkillCorrectTable& table, SkillTargetKind kind);
int getCountTurnByTargetKind(const SkillCorrectTable& table, SkillTargetKind kind);
int getSkillEffectIdByTargetKind(const SkillCorrectTable& table, SkillTargetKind kind);
int getAttrByTargetKind(const SkillCorrectTable& table, SkillTargetKind kind);
std::vector<std::int32_t> getAttrListByTargetKind(const SkillCorrectTable& table, SkillTargetKind kind);

// Switches matching active records off; they stay in the table (and in the save).
void removeByTargetKindWithSlotKind(SkillCorrectTable& table, SkillTargetKind kind, SkillSlotKind slot);
void removeByTargetKind(SkillCorrectTable& table, SkillTargetKind kind);

void execByTurn(SkillCorrectTable& table);
void execByEndPlayerPhase(SkillCorrectTable& table);
void execByStage(SkillCorrectTable& table);

engine::Value putBack(const SkillCorrectTable& table);
void loadFromData(const engine::Value& data, SkillCorrectTable& table);
} // namespace QuestSkill
