#pragma once
// Prince that can live in the hideout: his own hideout item, resources, greeting and
// gift voices, and the quest group of his walk.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MHideoutPrince {
public:
    std::string characterId;
    std::int64_t itemId = 0;
    std::int64_t resourceVersion = 0;
    std::int64_t goodMorningVoiceId = 0;
    std::int64_t goodNightVoiceId = 0;
    std::int64_t presentVoiceId = 0;
    std::int64_t questGroupId = 0;

    PELMORA_GAME_RECORD(MHideoutPrince)
};
