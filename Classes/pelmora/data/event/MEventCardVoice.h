#pragma once
// Which card voice an event card's prince speaks on a screen in a phase of the event.
#include <cstdint>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MEventCardVoice {
public:
    std::int64_t eventCardId = 0;
    EventVoiceDispType dispType{};
    EventVoiceTermType termType{};
    CardVoiceType voiceType{};
    int seqNo = 0;

    PELMORA_GAME_RECORD(MEventCardVoice)
};
