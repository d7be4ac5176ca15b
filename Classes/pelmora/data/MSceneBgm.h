#pragma once
// Music that replaces a screen's usual music for one screen and key, within a date
// window.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MSceneBgm {
public:
    RecordText sceneId;       // scene type name, e.g. "SCENE_QUEST_LIST"
    RecordText sceneKeyParam; // the screen's key text, e.g. a quest id in decimal
    RecordText playBgmId;     // cue name
    int dateActivationId = 0;

    PELMORA_GAME_RECORD(MSceneBgm)
};
