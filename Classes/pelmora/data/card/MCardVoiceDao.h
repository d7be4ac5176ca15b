/*
 * Keys voice rows by card id, voice type and seqNo, so the same seqNo can recur under another
 * type.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCardVoice.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardVoiceDao : public GameDataDao<MCardVoiceDao, MCardVoice, std::int64_t, CardVoiceType, int> {
public:
    static Key keyOf(const MCardVoice& r) { return Key(r.cardId, r.voiceType, r.seqNo); }
};
