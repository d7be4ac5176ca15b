#pragma once
// The player's state of one jigsaw still: owned pieces and chosen missions.
#include <cstdint>
#include <vector>

#include "Classes/zelklib/data/RecordSchema.h"

class TPuzzleEventStillStatus {
public:
    std::int64_t accountId = 0;
    int puzzleEventStillId = 0;
    int status = 0;
    std::vector<int> ownedPiecesJson;
    std::vector<int> selectedMissionIdsJson;
    int selectedMissionType = 0;

    PELMORA_GAME_RECORD(TPuzzleEventStillStatus)
    // The list of a JSON column: emptied, then the first "l" member's numbers.
    static void setIntegerList(std::vector<int>& list, const cJSON* value);
};
