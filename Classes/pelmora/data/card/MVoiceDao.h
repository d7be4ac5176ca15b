/*
 * Keys lines by voiceId, the field that MCardVoice rows carry too.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MVoiceDao : public GameDataDao<MVoiceDao, MVoice, std::int64_t> {
public:
    static Key keyOf(const MVoice& r) { return Key(r.voiceId); }
};
