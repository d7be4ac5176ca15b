#pragma once
// The texts that say how a world not yet added is released; world 3 has its own while no
// quest group of it is active.
#include "Classes/pelmora/logic/QuestStatusLogic.h"

struct WorldReleaseTexts {
    const char* title = "02798";
    const char* message = "02799";
    const char* button = "02800";

    static WorldReleaseTexts of(int worldId) {
        WorldReleaseTexts t;
        if (worldId != WORLD_ID_3) return t;
        if (QuestStatusLogic::isActiveWorld3QuestGroup()) {
            t.message = "03123";
        } else {
            t.title = "03181";
            t.message = "03182";
            t.button = "03183";
        }
        return t;
    }
};
