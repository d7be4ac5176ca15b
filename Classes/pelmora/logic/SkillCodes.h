#pragma once
// The values of the skill codes that the battle rules give a meaning: kinds of skill
// effects (SkillType, from the master tables) and what an effect acts on
// (SkillTargetKind). The codes stay plain ints: the tables carry values no name covers.

// Kinds of skill effects.
enum SkillTypeCode : int {
    SKILL_TYPE_DAMAGE_CUT_ATTR_1 = 8, // 8 to 12: a damage cut, one code per attribute
    SKILL_TYPE_DAMAGE_CUT_ATTR_5 = 12,
    SKILL_TYPE_ADD_TURN = 14,
    SKILL_TYPE_RECOVERY_BY_TURN = 18,
    SKILL_TYPE_DAMAGE_MONSTER_BY_TURN = 32,
    SKILL_TYPE_DAMAGE_CUT_OTHER = 62,
    SKILL_TYPE_DAMAGE_CUT = 101, // the kind every damage cut is kept under
};

// What an effect acts on.
enum SkillTargetKindCode : int {
    SKILL_TARGET_KIND_DAMAGE_CUT = 8,
    SKILL_TARGET_KIND_RECOVERY_BY_TURN = 9,
    SKILL_TARGET_KIND_DAMAGE_MONSTER_BY_TURN = 10,
    SKILL_TARGET_KIND_SKILL_SEAL = 13, // seals that enemy skills put on a prince's skill meter
    SKILL_TARGET_KIND_SKILL_SEAL_OTHER = 16,
};

inline bool isDamageCutSkillType(int type) {
    return (type >= SKILL_TYPE_DAMAGE_CUT_ATTR_1 && type <= SKILL_TYPE_DAMAGE_CUT_ATTR_5) ||
           type == SKILL_TYPE_DAMAGE_CUT_OTHER || type == SKILL_TYPE_DAMAGE_CUT;
}
