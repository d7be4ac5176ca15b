#pragma once
#include "Classes/pelmora/logic/SkillCodes.h"
// The battle's command and cut-in ids: the screen's vocabulary, shared by the rooms that
// issue a command or show a cut-in. The battle derives from it, so the ids answer to the
// battle's own names (QuestBattle::COMMAND_BOMB).

struct QuestBattleIds {
    // One battle frame as the engine's actions take it.
    static constexpr float kRenderInterval = 0.033333335f;
    // The key the board render is scheduled under, once per frame at most.
    static constexpr const char* kRenderKey = "QuestBattle::render";
    // The animation intervals of the player's turn and of the rest of the battle.
    static constexpr double kPlayerTurnInterval = 1.0 / 60.0;
    static constexpr double kNormalInterval = 1.0 / 30.0;
    // The frame time of the battle's own actions.
    static float getFrameRateForCocosAction() { return kRenderInterval; }

    // A member's victory voice, and the skill target kinds of the seal and the paralysis.
    static constexpr int kVoiceVictory = 15;
    static constexpr int kTargetKindSeal = SKILL_TARGET_KIND_SKILL_SEAL;
    static constexpr int kTargetKindParalysis = SKILL_TARGET_KIND_SKILL_SEAL_OTHER;

    // Battle commands (executeCommand).
    enum Command : int {
        COMMAND_QUEST_CLEAR = 655,
        COMMAND_QUEST_CLEAR_END = 656,
        COMMAND_MENU = 657,
        COMMAND_SHUFFLE = 658,
        COMMAND_HINT = 662,
        COMMAND_FEVER_START = 663,
        COMMAND_FEVER_END = 664,
        COMMAND_NO_MOVE = 665,
        COMMAND_BOMB = 666,
        COMMAND_CRITICAL = 667,
        COMMAND_HIDEOUT_PIECE = 668,
        COMMAND_SEND_FINISH = 670,
        COMMAND_UNDEFEATABLE_END = 671,
    };
    // Cut-in ids (also the cut-in's tag).
    enum CutIn : int {
        CUTIN_QUEST_START = 10001,
        CUTIN_QUEST_CLEAR = 10002,
        CUTIN_STAGE_STEP = 10003,
        CUTIN_STAGE_CLEAR = 10004,
        CUTIN_QUEST_FAILED = 10005,
        CUTIN_LOSE_UNDEFEATABLE = 10006,
        CUTIN_LOSE_CONTINUE = 10007,
        CUTIN_LEADER_SKILL = 10008,
        CUTIN_FRIEND_SKILL = 10009,
        CUTIN_MEMOPI_SKILL = 10010,
        CUTIN_FEVER = 10012,
        CUTIN_READY = 10013,
        CUTIN_SHUFFLE = 10014,
        CUTIN_BOSS_BATTLE = 10015,
        CUTIN_BOOST_ITEM = 10024,
    };
};
