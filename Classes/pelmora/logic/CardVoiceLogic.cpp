#include "Classes/pelmora/logic/CardVoiceLogic.h"

#include <random>
#include <vector>

#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"

const MVoice& CardVoiceLogic::findVoiceAtRandom(std::int64_t cardId, CardVoiceType voiceType) {
    std::vector<std::int64_t> voiceIds;
    auto [begin, end] = MCardVoiceDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.cardId == cardId && it->second.voiceType == voiceType)
            voiceIds.push_back(it->second.voiceId);
    if (voiceIds.empty()) return MVoiceDao::NullObject;
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, voiceIds.size() - 1);
    return MVoiceDao::selectById(voiceIds[pick(engine)]);
}
