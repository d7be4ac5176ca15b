#pragma once
// Rules over the voice lines of princes.
#include <cstdint>

#include "Classes/pelmora/data/card/CardTypes.h"

class MVoice;

class CardVoiceLogic {
public:
    // One of the card's voice lines of that kind, chosen uniformly at random; the
    // empty voice row when the card has none.
    static const MVoice& findVoiceAtRandom(std::int64_t cardId, CardVoiceType type);
};
