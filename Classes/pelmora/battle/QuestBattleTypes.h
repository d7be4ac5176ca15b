#pragma once
// Small value types shared by the battle scene, its units and its board.
#include <vector>

#include "Classes/pelmora/constants/RestorePhase.h"

// The battle's quest mode.
enum QuestMode : int {
    QUEST_MODE_NONE = 0,
    QUEST_MODE_READY = 1,
    QUEST_MODE_PLAYER_TURN = 2,
    QUEST_MODE_TURN_RESULT = 3,
    QUEST_MODE_ATTACK = 4,
    QUEST_MODE_DREAM = 5,
};

// Kind of a board piece.
enum PieceKind : int {
    PIECE_KIND_NORMAL = 0,
    PIECE_KIND_RING = 1,
    PIECE_KIND_BOMB = 2,
    PIECE_KIND_RECOVERY = 3,
    PIECE_KIND_RAINBOW = 4,
    PIECE_KIND_HIDEOUT = 5,
    // The date puzzle's own kinds.
    PIECE_KIND_DATE_NORMAL = 6,
    PIECE_KIND_DATE_GOLDEN = 7,
    PIECE_KIND_DATE_RAINBOW = 8,
};

// The direction a finger flicked away from the touched piece.
enum SkillFlickState : int {
    SKILL_FLICK_NONE = 0,
    SKILL_FLICK_DOWN = 1,
    SKILL_FLICK_DOWN_LEFT = 2,
    SKILL_FLICK_LEFT = 3,
    SKILL_FLICK_UP_LEFT = 4,
    SKILL_FLICK_UP = 5,
    SKILL_FLICK_UP_RIGHT = 6,
    SKILL_FLICK_RIGHT = 7,
    SKILL_FLICK_DOWN_RIGHT = 8,
};

// Colour of a piece: 0-5 charge the princes of attribute 1-6; 6 is none.
enum PeaceColorType : int {
    PEACE_COLOR_RED = 0,
    PEACE_COLOR_BLUE = 1,
    PEACE_COLOR_GREEN = 2,
    PEACE_COLOR_YELLOW = 3,
    PEACE_COLOR_PURPLE = 4,
    PEACE_COLOR_RECOVERY = 5,
    PEACE_COLOR_NONE = 6,
};

// One judged chain of a puzzle-mission battle, kept until a score flight consumes it.
struct QuestPanelEraseData {
    int eraseTurn = 0;
    int chainCount = 0;
    int erasedCount[6] = {};
    std::vector<int> erasedIds[6];
};

// The slot a skill runs from (a plain number, as the master data carries it): 4 + i and
// 10 + i are the memory-piece skills of the prince at party index i.
using SkillSlotKind = int;
constexpr SkillSlotKind SKILL_SLOT_LEADER = 0;
constexpr SkillSlotKind SKILL_SLOT_FRIEND = 2;
constexpr SkillSlotKind SKILL_SLOT_ACTIVE = 3;
constexpr SkillSlotKind SKILL_SLOT_MEMOPI = 4;
constexpr SkillSlotKind SKILL_SLOT_MEMOPI_SECOND = 10;
