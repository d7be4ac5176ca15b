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

// Static operations only: the class holds no state and makes no instances.
class QuestSkill {
public:
    static constexpr int kSlotKindCount = 16;
    static constexpr int kUnlimited = 9999;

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
    };
    using SkillCorrectMap = std::map<SkillType, SkillCorrectInfo>;
    using SkillCorrectTable = std::array<SkillCorrectMap, kSlotKindCount>;
    using Callback = std::function<void(SkillSlotKind, const SkillCorrectInfo&)>;
    using VariableCallback = std::function<void(SkillSlotKind, SkillCorrectInfo&)>;

    QuestSkill() = delete;

    // (product, sum): positive percentages add up, zero and negative ones multiply.
    static std::pair<float, float> getCoeWithParams(const std::vector<std::int32_t>& values);
    static int correctWithParams(int base, const std::vector<std::int32_t>& values);
    static int correctWithParamsWithoutOne(int base, const std::vector<std::int32_t>& values);
    static int correct(int base, SkillTargetKind kind, const SkillCorrectTable& table);
    static int correctWithoutOne(int base, SkillTargetKind kind, const SkillCorrectTable& table);

    // Active records only, slot kinds 0 to 15, then ascending skill type.
    static void each(const SkillCorrectTable& table, const Callback& callback);
    static void eachWithTarget(const SkillCorrectTable& table, SkillTargetKind kind,
                               const Callback& callback);
    static void eachWithTargetVariable(SkillCorrectTable& table, SkillTargetKind kind,
                                       const VariableCallback& callback);
    static bool hasTargetKind(const SkillCorrectTable& table, SkillTargetKind kind);
    static int getCountTurnByTargetKind(const SkillCorrectTable& table, SkillTargetKind kind);
    static int getSkillEffectIdByTargetKind(const SkillCorrectTable& table, SkillTargetKind kind);
    static int getAttrByTargetKind(const SkillCorrectTable& table, SkillTargetKind kind);
    static std::vector<std::int32_t> getAttrListByTargetKind(const SkillCorrectTable& table,
                                                             SkillTargetKind kind);

    // Switches matching active records off; they stay in the table (and in the save).
    static void removeByTargetKindWithSlotKind(SkillCorrectTable& table, SkillTargetKind kind,
                                               SkillSlotKind slot);
    static void removeByTargetKind(SkillCorrectTable& table, SkillTargetKind kind);

    static void execByTurn(SkillCorrectTable& table);
    static void execByEndPlayerPhase(SkillCorrectTable& table);
    static void execByStage(SkillCorrectTable& table);

    static engine::Value putBack(const SkillCorrectTable& table);
    static void loadFromData(const engine::Value& data, SkillCorrectTable& table);

private:
    // In force: turns and stages left.
    static bool isActive(const SkillCorrectInfo& record) {
        return record.countTurn > 0 && record.countStage != 0;
    }
};

using SkillCorrectMap = QuestSkill::SkillCorrectMap;
using SkillCorrectTable = QuestSkill::SkillCorrectTable;
