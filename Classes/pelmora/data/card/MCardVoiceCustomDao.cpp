/*
 * Answers voice queries that don't supply the full key, by scanning the whole voice table on each
 * call.
 */
#include "Classes/pelmora/data/card/MCardVoiceCustomDao.h"

#include "Classes/pelmora/data/card/MCardVoiceDao.h"

// The result points at the table's own row, not at a copy, so it depends on that row staying in
// place.
const MCardVoice* MCardVoiceCustomDao::selectByVoiceTypeSeq(CardVoiceType voiceType, int seqNo) {
    for (auto [it, end] = MCardVoiceDao::selectAll(); it != end; ++it)
        if (it->second.voiceType == voiceType && it->second.seqNo == seqNo) return &it->second;
    return nullptr;
}

// An empty vector means no match.
std::vector<MCardVoice> MCardVoiceCustomDao::selectByVoiceType(std::int64_t cardId, CardVoiceType voiceType) {
    std::vector<MCardVoice> rows;
    for (auto [it, end] = MCardVoiceDao::selectAll(); it != end; ++it)
        if (it->second.cardId == cardId && it->second.voiceType == voiceType) rows.push_back(it->second);
    return rows;
}
