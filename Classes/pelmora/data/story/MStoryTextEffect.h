#pragma once
// An effect that script lines name by id: background effect (type 1) or cut-in (type 2).
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

// The special set-up a cut-in's layout gets; a number from the effect's row (0: none).
enum UnusualCutinType : int {};

class MStoryTextEffect {
public:
    int effectId = 0;
    int effectType = 0;
    int skippableFlg = 0;
    int showFrontViewFlg = 0;
    int unusualCutinType = 0;
    int timeLineCount = 0;
    RecordText ccbFile;
    RecordText note;

    PELMORA_GAME_RECORD(MStoryTextEffect)
};
