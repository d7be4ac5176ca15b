#pragma once
// Whether the server logs this account's card resources (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TResourceLogTargetAccount {
public:
    std::int64_t accountId = 0;
    int acquisitionEnable = 0;

    PELMORA_GAME_RECORD(TResourceLogTargetAccount)
};
