#pragma once
// Rules over the voice lines of princes.
#include <cstdint>


class MVoice;
enum class CardVoiceType : int; // declared in data/card/CardTypes.h

class CardVoiceLogic {
public:
    // One of the card's voice lines of that kind, chosen uniformly at random; the
    // empty voice row when the card has none.
    static const MVoice& findVoiceAtRandom(std::int64_t cardId, CardVoiceType type);
};
