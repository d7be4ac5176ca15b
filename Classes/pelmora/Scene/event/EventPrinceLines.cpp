/*
 * Picks one card of the current event and gathers its voice texts by following ids from the event
 * card voice to the card voice to the text. The first function's result, null included, can be
 * passed straight to the second.
 */
#include "Classes/pelmora/Scene/event/EventPrinceLines.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/event/MEventCardCustomDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/event/MEventCardVoiceDao.h"

namespace eventprince {

const MEventCard* featured(EventCardType type) {
    // The body returns on its first pass, so the loop doubles as the test for an empty result.
    for (const MEventCard& card :
         MEventCardCustomDao::selectByEventCardType(ConfigEvent::getInstance()->getEventId(), type))
        return &MEventCardDao::selectById(card.eventCardId);
    return nullptr;
}

std::vector<std::string> lines(const MEventCard* card) {
    std::vector<std::string> out;
    if (!card) return out;
    const auto term =
        static_cast<EventVoiceTermType>(ConfigEvent::getInstance()->getEventStatus() != 0 ? 1 : 0);
    for (int i = 0; i < 14; ++i) {
        const auto disp = static_cast<EventVoiceDispType>(i);
        std::string line;
        if (MEventCardVoiceDao::isById(card->eventCardId, disp, term)) {
            const MEventCardVoice& voice = MEventCardVoiceDao::selectById(card->eventCardId, disp, term);
            line = MVoiceDao::selectById(
                       MCardVoiceDao::selectById(card->cardId, voice.voiceType, voice.seqNo).voiceId)
                       .voiceText;
        }
        // Pushed even when no voice was found, so that the index in the result stays the display
        // type.
        out.push_back(line);
    }
    return out;
}

} // namespace eventprince
