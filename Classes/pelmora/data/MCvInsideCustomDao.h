#pragma once
// Searches of the voice-actor links by voice actor and by card, in key order.
#include <cstdint>

#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MCvInsideCustomDao {
public:
    using View = CollectionFilter<MCvInsideDao::const_iterator>;
    static View selectByCvId(int cvId);
    static View selectByCardId(std::int64_t cardId);
};
