/*
 * Joins three tables to find a voice: the event card's row gives a type and order, these select a
 * card line, and the line names the voice.
 */
#include "Classes/pelmora/logic/EventCardVoiceLogic.h"

#include "Classes/pelmora/data/card/MCardVoiceCustomDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/event/MEventCardVoiceDao.h"

const MVoice& EventCardVoiceLogic::findCardVoiceByVoiceType(long eventCardId, CardVoiceType voiceType,
                                                            EventVoiceDispType dispType) {
    for (auto [it, end] = MEventCardVoiceDao::selectAll(); it != end; ++it) {
        const MEventCardVoice& row = it->second;
        if (row.eventCardId != eventCardId || row.voiceType != voiceType || row.dispType != dispType)
            continue;
        const MCardVoice* line = MCardVoiceCustomDao::selectByVoiceTypeSeq(row.voiceType, row.seqNo);
        // The first matching row decides: when it has no card line the result is the null row, and
        // later rows are not tried.
        return line ? MVoiceDao::selectById(line->voiceId) : MVoiceDao::NullObject;
    }
    return MVoiceDao::NullObject;
}
