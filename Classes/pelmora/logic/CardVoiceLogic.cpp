#include "Classes/pelmora/logic/CardVoiceLogic.h"

#include <cstdlib>
#include <vector>

#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"

const MVoice& CardVoiceLogic::findVoiceAtRandom(std::int64_t cardId, CardVoiceType type) {
    std::vector<std::int64_t> voiceIds;
    auto [it, end] = MCardVoiceDao::selectAll();
    for (; it != end; ++it) {
        const MCardVoice& row = it->second;
        if (row.cardId == cardId && row.voiceType == type) voiceIds.push_back(row.voiceId);
    }
    if (voiceIds.empty()) return MVoiceDao::NullObject;
    const std::size_t pick = static_cast<std::size_t>(std::rand()) % voiceIds.size();
    return MVoiceDao::selectById(voiceIds[pick]);
}
