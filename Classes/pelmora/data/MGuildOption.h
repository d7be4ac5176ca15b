#pragma once
// One choice of a guild option group: 1 playing policies, 2 agreement policies,
// 3 favourite cards.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/GuildOptionGroupType.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MGuildOption {
public:
    GuildOptionGroupType guildOptionGroupId = static_cast<GuildOptionGroupType>(0);
    int guildOptionId = 0;
    RecordText guildOptionName;
    int sortOrder = 0;
    int wildCard = 0; // 1: the group's wild card
    RecordText note;

    PELMORA_GAME_RECORD(MGuildOption)
};
