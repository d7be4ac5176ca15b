#pragma once
// What a resume file continues with ("restorePhase"); a stored 0 resumes like READY.

enum RestorePhase : int {
    RESTORE_PHASE_NEW = 0,
    RESTORE_PHASE_READY = 1,
    RESTORE_PHASE_ENEMY_TURN = 2,
    RESTORE_PHASE_QUEST_CLEAR = 3,
    RESTORE_PHASE_QUEST_LOSE = 4,
    RESTORE_PHASE_STAGE_END = 5,
};
