#pragma once
// Music that replaces a screen's usual music for one screen and key, within a date
// window.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MSceneBgm {
public:
    std::string sceneId;       // scene type name, e.g. "SCENE_QUEST_LIST"
    std::string sceneKeyParam; // the screen's key text, e.g. a quest id in decimal
    std::string playBgmId;     // cue name
    int dateActivationId = 0;

    PELMORA_GAME_RECORD(MSceneBgm)
    bool operator==(const MSceneBgm&) const = default;
};
