/*
 * Keys voices by card, screen and phase together. Two rows that differ only in voiceType or seqNo
 * have the same key.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MEventCardVoice.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MEventCardVoiceDao : public GameDataDao<MEventCardVoiceDao, MEventCardVoice, std::int64_t,
                                              EventVoiceDispType, EventVoiceTermType> {
public:
    static Key keyOf(const MEventCardVoice& r) { return Key(r.eventCardId, r.dispType, r.termType); }
};
