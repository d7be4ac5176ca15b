#pragma once
// The gathering-dream quest, whose battle collects dreams.
class GatheringDreamQuestBattleWork {
public:
    GatheringDreamQuestBattleWork() = delete;
    static int getDreamCountMax() { return 100; }
    // Whether the quest being played is the gathering-dream quest.
    static bool isGatheringDreamQuestBattle();
};
