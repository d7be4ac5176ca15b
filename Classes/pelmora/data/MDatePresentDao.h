/*
 * Keys presents by prince, spot, time of day and item; two rows that differ only in seqNo have
 * equal keys.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MDatePresent.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDatePresentDao : public GameDataDao<MDatePresentDao, MDatePresent, std::string, std::int64_t,
                                           DateTimeType, std::int64_t> {
public:
    static Key keyOf(const MDatePresent& r) {
        return Key(r.characterId, r.dateSpotId, r.dateTimeType, r.itemId);
    }
};
