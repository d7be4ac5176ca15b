#pragma once
// Whether an account takes part in resource logging (1: it does).

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TResourceLogTargetAccount {
public:
    std::int64_t accountId = 0;
    int acquisitionEnable = 0;

    PELMORA_GAME_RECORD(TResourceLogTargetAccount)
};
