#pragma once
// The NPC supporters the master data attaches to a quest. Stateless; main thread only.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/TUserCard.h"

class ConfigSupporter;

class QuestNpcSupportLogic {
public:
    QuestNpcSupportLogic() = delete;
    static bool isNpcSupporterExist(long questId);
    // Whether the NPCs are the only supporters the quest offers.
    static bool isNpcOnly(long questId);
    // New supporters (one reference each, the caller's) of the quest's NPC rows in use now.
    static std::vector<ConfigSupporter*> createNpcSupporterList(long questId);
    // The NPC's card as a player card, its values interpolated to the NPC's level; never
    // sent. Hidden skills are left out unless asked for.
    static TUserCard createNpcUserCard(long npcId, bool withHiddenSkills);
};
