/*
 * Three gtest helpers build on each other: a list of skills goes pair by pair to the single-skill
 * check, which hands its effects to the effect check. A differing field is reported and the
 * comparison goes on, so one run can show several differences, while a differing list length ends
 * only the helper that found it. The index traces nest, so a failing effect names its skill's
 * place in the list too.
 */
#pragma once
// Skills and their effects compared field by field, every effect included.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "Classes/pelmora/logic/SkillData.h"

namespace testsupport {

inline void expectSameEffects(const std::vector<SkillEffectData>& a, const std::vector<SkillEffectData>& b) {
    // Has to stop here: with 3 effects against 2 the loop would read b[2], past the end.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].skillType, b[i].skillType);
        EXPECT_EQ(a[i].skillTargetType, b[i].skillTargetType);
        EXPECT_EQ(a[i].skillEffectId, b[i].skillEffectId);
        EXPECT_EQ(a[i].skillEffectParam, b[i].skillEffectParam);
        EXPECT_EQ(a[i].skillTargetParam, b[i].skillTargetParam);
        EXPECT_EQ(a[i].effectApplyParams, b[i].effectApplyParams);
        EXPECT_EQ(a[i].effectApplyProbability, b[i].effectApplyProbability);
        EXPECT_EQ(a[i].skillEffectTargets, b[i].skillEffectTargets);
        EXPECT_EQ(a[i].skillEffectApplyParams, b[i].skillEffectApplyParams);
    }
}

inline void expectSameSkill(const SkillData& a, const SkillData& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.description, b.description);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.activeConditionNum, b.activeConditionNum);
    EXPECT_EQ(a.skillDivision, b.skillDivision);
    EXPECT_EQ(a.memopiSkillDivision, b.memopiSkillDivision);
    expectSameEffects(a.effects, b.effects);
}

inline void expectSameSkills(const std::vector<SkillData>& a, const std::vector<SkillData>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        expectSameSkill(a[i], b[i]);
    }
}

} // namespace testsupport
