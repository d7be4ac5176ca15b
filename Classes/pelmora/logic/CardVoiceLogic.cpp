/*
 * Resolves a card's voice lines in two steps: the card voice tables give rows with a voice id, and
 * MVoiceDao turns that id into the voice itself. The lookups by type share matchingRows, while the
 * lookup by sequence number reads its single row directly.
 */
#include "Classes/pelmora/logic/CardVoiceLogic.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/pelmora/data/card/MCardVoice.h"
#include "Classes/pelmora/data/card/MCardVoiceCustomDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "engine/base/Random.h"

namespace {
// The table is keyed by card, type and sequence number, so its order is sequence order.
std::vector<MCardVoice> matchingRows(std::int64_t cardId, CardVoiceType voiceType) {
    return MCardVoiceCustomDao::selectByVoiceType(cardId, voiceType);
}
} // namespace

std::list<MVoice> CardVoiceLogic::findVoice(std::int64_t cardId, CardVoiceType voiceType) {
    std::list<MVoice> voices;
    for (const MCardVoice& row : matchingRows(cardId, voiceType))
        voices.push_back(MVoiceDao::selectById(row.voiceId));
    return voices;
}

// Casts the plain number without a range check and forwards to the enum overload.
const MVoice& CardVoiceLogic::findVoice(std::int64_t cardId, int voiceType, int seqNo) {
    return findVoice(cardId, static_cast<CardVoiceType>(voiceType), seqNo);
}

const MVoice& CardVoiceLogic::findVoice(std::int64_t cardId, CardVoiceType voiceType, int seqNo) {
    return MVoiceDao::selectById(MCardVoiceDao::selectById(cardId, voiceType, seqNo).voiceId);
}

const MVoice& CardVoiceLogic::findVoiceAtRandom(std::int64_t cardId, CardVoiceType voiceType) {
    const std::vector<MCardVoice> rows = matchingRows(cardId, voiceType);
    // Without this return the remainder below would divide by zero.
    if (rows.empty()) return MVoiceDao::NullObject;
    // The unsigned operands keep the index in 0 to size - 1: a draw of 17 with 5 rows picks index
    // 2.
    const unsigned index = static_cast<unsigned>(engine::random::rand()) % static_cast<unsigned>(rows.size());
    return MVoiceDao::selectById(rows[index].voiceId);
}

std::vector<MVoice> CardVoiceLogic::findVoiceSortBySeqNo(std::int64_t cardId, CardVoiceType voiceType) {
    std::vector<MCardVoice> rows = matchingRows(cardId, voiceType);
    // Rows with equal sequence numbers keep their table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MCardVoice& a, const MCardVoice& b) { return a.seqNo < b.seqNo; });
    std::vector<MVoice> voices;
    for (const MCardVoice& row : rows)
        if (MVoiceDao::isById(row.voiceId)) voices.push_back(MVoiceDao::selectById(row.voiceId));
    return voices;
}
