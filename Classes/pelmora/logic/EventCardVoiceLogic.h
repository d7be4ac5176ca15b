#pragma once
// The line an event card speaks for a voice type on one event screen.
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/event/EventTypes.h"

class MVoice;

class EventCardVoiceLogic {
public:
    // The voice (the null row when nothing fits): the event card's first line of that voice
    // type and screen, the lowest phase first, then the first card line of its type and order.
    static const MVoice& findCardVoiceByVoiceType(long eventCardId, CardVoiceType voiceType,
                                                  EventVoiceDispType dispType);
};
