#pragma once
// Whether the player may enter a quest group now, from the master and player tables.
#include <cstdint>

class MQuestGroup;

class QuestStatusLogic {
public:
    static bool isOpened(const MQuestGroup& group);
    static bool isPlayable(const MQuestGroup& group);
    static bool isPlayableByQuestId(std::int64_t questId);
    // The shift group of weekly open conditions for an account at a moment:
    // ((account mod n) + (day mod n)) mod n + 1, days turning at the configured zone.
    static int getShiftGroupSeq(std::int64_t accountId, std::int64_t now);
    static int getShiftGroupSeq();
};
