/*
 * Keys comic princes by comic, then card, so one comic can feature several cards.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MComicPrince.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MComicPrinceDao : public GameDataDao<MComicPrinceDao, MComicPrince, int, std::int64_t> {
public:
    static Key keyOf(const MComicPrince& r) { return Key(r.comicId, r.cardId); }
};
