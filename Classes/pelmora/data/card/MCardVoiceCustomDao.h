#pragma once
// Card voice queries beyond the key: lines by voice type and order, whatever the card.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/MCardVoice.h"

class MCardVoiceCustomDao {
public:
    // The first row in key order (card id, voice type, seqNo) of that voice type and seqNo;
    // null when none.
    static const MCardVoice* selectByVoiceTypeSeq(CardVoiceType voiceType, int seqNo);
    // The card's lines of that voice type, in key order (by seqNo).
    static std::vector<MCardVoice> selectByVoiceType(std::int64_t cardId, CardVoiceType voiceType);
};
