#pragma once
// The hideout's take-a-walk key quest: which key quest it is, whether it is open yet and
// which of its quest groups belongs to the prince now in the hideout.
#include <cstdint>

class TakeWalkQuestWork {
public:
    TakeWalkQuestWork() = delete;
    static bool isTakeWalkQuest(int keyquestId);
    // Open once the hideout's first-visit tutorial is finished.
    static bool isActiveTakeWalkQuest();
    static int getTakeWalkKeyquestId();
    static bool isCurrentTakeWalkQuestGroupId(std::int64_t questGroupId);
};
