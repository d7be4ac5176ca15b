#pragma once
// Card master rows released by a time ("releaseDate" at or before it; a row without a
// readable date is left out), in key order.
#include <cstdint>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MCardCustomDao {
public:
    using View = CollectionFilter<MCardDao::const_iterator>;
    static View selectByReleaseDate(std::int64_t time);
};
