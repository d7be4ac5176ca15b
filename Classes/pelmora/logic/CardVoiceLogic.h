#pragma once
// Voice lines of a card for a situation.
#include <cstdint>
#include <list>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MVoice.h"

class CardVoiceLogic {
public:
    CardVoiceLogic() = default;
    virtual ~CardVoiceLogic() = default;

    // One copy per line of that type, in sequence order; a line whose voice row is
    // missing gives the empty voice.
    static std::list<MVoice> findVoice(std::int64_t cardId, CardVoiceType voiceType);
    static const MVoice& findVoice(std::int64_t cardId, int voiceType, int seqNo);
    static const MVoice& findVoice(std::int64_t cardId, CardVoiceType voiceType, int seqNo);
    // One of the card's voice rows of that type, drawn with rand(); the empty voice row
    // when the card has none.
    static const MVoice& findVoiceAtRandom(std::int64_t cardId, CardVoiceType voiceType);
    // The lines by sequence number, skipping those whose voice row is missing.
    static std::vector<MVoice> findVoiceSortBySeqNo(std::int64_t cardId, CardVoiceType voiceType);
};
