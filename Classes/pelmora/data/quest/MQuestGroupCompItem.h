/*
 * Carries a completion item's own id, its quest group, a lottery id, and an image id kept as text.
 */
#pragma once
// A completion item of a quest group.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MQuestGroupCompItem {
public:
    std::int64_t questGroupCompItemId = 0;
    std::int64_t questGroupId = 0;
    std::int64_t lotteryId = 0;
    RecordText itemImageId;
    int seqNo = 0;

    PELMORA_GAME_RECORD(MQuestGroupCompItem)
};
