#pragma once
// Whether the player may enter a quest group, and how far the player has come in each
// world of the main story. Stateless; main thread only.
#include <cstdint>

#include "Classes/pelmora/data/MQuestGroup.h"

// A world of the main story: 1 is shown by the world map, 2 and 3 by their own maps.
enum WorldId : int {
    WORLD_ID_1 = 1,
    WORLD_ID_2 = 2,
    WORLD_ID_3 = 3,
};

class QuestStatusLogic {
public:
    QuestStatusLogic() = delete;
    static bool isOpened(const MQuestGroup& group);
    static bool isPlayable(const MQuestGroup& group);
    static bool isPlayableByQuestId(std::int64_t questId);
    // The world of the last active main-story key quest; 0 when none.
    static WorldId getLastReleasedWorldId();
    static bool isActiveWorld3QuestGroup();
    // The main-story group the player cleared last in the world, walking its story back from
    // the newest root; an empty row when none.
    static MQuestGroup getMainQuestGroupLastClear(WorldId world);
    static std::int64_t getFirstOpenedQuestGroupId(WorldId world);
    static bool isWorldAdded(WorldId world);
    static bool isChapterZeroCleared(WorldId world);
    static int getNewWorldReleasedTutorialId(WorldId world);
};
