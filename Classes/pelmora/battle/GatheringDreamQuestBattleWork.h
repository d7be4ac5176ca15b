#pragma once
// The gathering-dream quest, whose battle collects dreams.
#include <cstdint>

class GatheringDreamQuestBattleWork {
public:
    GatheringDreamQuestBattleWork() = delete;
    static constexpr std::int64_t kQuestId = 212271;
    static int getDreamCountMax() { return 100; }
    // Whether the quest being played is the gathering-dream quest.
    static bool isGatheringDreamQuestBattle();
};
