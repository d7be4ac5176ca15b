#pragma once
// A group of tips: the place where they are shown and the date window they are used in.
#include "Classes/zelklib/data/RecordSchema.h"

// Where tips are shown; 0 marks the general tips that most places add to their own.
enum TipsPlaceType : int {
    TIPS_PLACE_COMMON = 0,
    TIPS_PLACE_STORY = 1,
    TIPS_PLACE_SCORE_MODE_BATTLE = 2,
    TIPS_PLACE_CONTINUE_QUEST_BATTLE = 4,
    TIPS_PLACE_GACHA = 7,
    TIPS_PLACE_QUEST_BATTLE = 8,
    TIPS_PLACE_PUZZLE_MISSION_BATTLE = 10,
};

class MTipsGroup {
public:
    int tipsGroupId = 0;
    TipsPlaceType tipsPlace{}; // sent as decimal text
    int dateActivationId = 0;

    PELMORA_GAME_RECORD(MTipsGroup)
};
