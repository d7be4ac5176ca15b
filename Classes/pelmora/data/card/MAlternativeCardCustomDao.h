#pragma once
// The cards that count as another prince's card, searched by that prince.
#include <cstdint>

#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MAlternativeCardCustomDao {
public:
    using View = CollectionFilter<MAlternativeCardDao::const_iterator>;
    static View selectByMainCardId(std::int64_t mainCardId);
};
