#pragma once
// Voice lines of a card for a situation.
#include <cstdint>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MVoice.h"

class CardVoiceLogic {
public:
    CardVoiceLogic() = delete;
    // One of the card's voice rows of that type, each equally likely; the empty voice
    // row when the card has none.
    static const MVoice& findVoiceAtRandom(std::int64_t cardId, CardVoiceType voiceType);
};
