/*
 * Keys scene settings by eventCardId, the same id that keys MEventCard, so one id finds both rows.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MEventCardSceneConfig.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MEventCardSceneConfigDao
    : public GameDataDao<MEventCardSceneConfigDao, MEventCardSceneConfig, std::int64_t> {
public:
    static Key keyOf(const MEventCardSceneConfig& r) { return Key(r.eventCardId); }
};
