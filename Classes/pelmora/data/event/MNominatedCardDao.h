/*
 * Keys nominations by event and card, so one card can be nominated in several events.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MNominatedCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MNominatedCardDao : public GameDataDao<MNominatedCardDao, MNominatedCard, int, std::int64_t> {
public:
    static Key keyOf(const MNominatedCard& r) { return Key(r.awardEventId, r.cardId); }
};
