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
    SKILL_TARGET_KIND_INTERVAL_MAX = 11, // the turn time limit, val seconds longer
    SKILL_TARGET_KIND_SKILL_SEAL = 13,   // seals that enemy skills put on a prince's skill meter
    SKILL_TARGET_KIND_SKILL_SEAL_GUARD = 14,
    SKILL_TARGET_KIND_SKILL_SEAL_OTHER = 16,
    SKILL_TARGET_KIND_SKILL_SEAL_OTHER_GUARD = 17,
    // The corrections the battle state holds for the board and the battle as a whole.
    SKILL_TARGET_KIND_FEVER = 18,
    SKILL_TARGET_KIND_BOMB_CHANGE_INTERVAL = 19,
    SKILL_TARGET_KIND_BOMB_WITH_ENHANCED = 20,
    SKILL_TARGET_KIND_SKILL_MAX = 21, // a prince's skill-gauge maximum, val more
    SKILL_TARGET_KIND_RECOVERY_BY_STAGE = 23,
    SKILL_TARGET_KIND_DAMAGE_PLAYER_BY_TURN = 25,
    SKILL_TARGET_KIND_POISON_BY_PEACE_GUARD = 26,
    SKILL_TARGET_KIND_PANEL_RATE = 27, // piece-count rates from damage-rate table 2
    SKILL_TARGET_KIND_ATTACK_UP_BY_CHAIN = 28,
    SKILL_TARGET_KIND_CHANGE_GUARD_82 = 29,
    SKILL_TARGET_KIND_CHANGE_GUARD_83 = 30,
    SKILL_TARGET_KIND_ERASE_ENTRAINMENT = 31,
    SKILL_TARGET_KIND_ADDITIONAL_DAMAGE = 32,
    SKILL_TARGET_KIND_ERASE_LINE_BY_FLICK = 35,
    SKILL_TARGET_KIND_DAMAGE_LIMIT = 36, // one hit on an enemy is at most val
    SKILL_TARGET_KIND_CHANGE_PANEL_WHEN_MOVE_STAGE = 37,
    SKILL_TARGET_KIND_APPLY_PEACE_STATUS_WHEN_MOVE_STAGE = 38,
    SKILL_TARGET_KIND_GUARD_REDUCE_83 = 39, // new change guards of skill type 83 come shorter
    SKILL_TARGET_KIND_GUARD_REDUCE_82 = 40, // the same for skill type 82
};

inline bool isDamageCutSkillType(int type) {
    return (type >= SKILL_TYPE_DAMAGE_CUT_ATTR_1 && type <= SKILL_TYPE_DAMAGE_CUT_ATTR_5) ||
           type == SKILL_TYPE_DAMAGE_CUT_OTHER || type == SKILL_TYPE_DAMAGE_CUT;
}
