#pragma once
// The stills of a card and the cards of a still, in key order.
#include <cstdint>

#include "Classes/pelmora/data/story/MCardStillDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MCardStillCustomDao {
public:
    using View = CollectionFilter<MCardStillDao::const_iterator>;
    static View selectByCardId(std::int64_t cardId);
    static View selectByStillId(int stillId);
};
