/*
 * Keys time slots by hideoutTimeSlotId alone; the clock texts are not part of the key.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutTimeSlot.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutTimeSlotDao : public GameDataDao<MHideoutTimeSlotDao, MHideoutTimeSlot, std::int64_t> {
public:
    static Key keyOf(const MHideoutTimeSlot& r) { return Key(r.hideoutTimeSlotId); }
};
