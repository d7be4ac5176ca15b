/*
 * Holds one area story's cast as plain ids that start at 0; the record macro declares the schema()
 * defined in the .cpp.
 */
#pragma once
// The princes that appear in an area story.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MQuestGroupAreaStoryAppearance {
public:
    std::int64_t questGroupId = 0;
    std::int64_t mainCardId = 0;
    // Seven separate members rather than an array, so code that walks the cast must name each one.
    std::int64_t appearanceCardId1 = 0;
    std::int64_t appearanceCardId2 = 0;
    std::int64_t appearanceCardId3 = 0;
    std::int64_t appearanceCardId4 = 0;
    std::int64_t appearanceCardId5 = 0;
    std::int64_t appearanceCardId6 = 0;
    std::int64_t appearanceCardId7 = 0;
    std::int64_t clearShowAreaId = 0;
    int seqNo = 0;

    PELMORA_GAME_RECORD(MQuestGroupAreaStoryAppearance)
};
