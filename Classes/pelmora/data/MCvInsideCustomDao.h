#pragma once
// Searches of the voice-actor links by voice actor and by card, in key order.
#include <cstdint>

#include "Classes/pelmora/data/CollectionFilter.h"
#include "Classes/pelmora/data/MCvInsideDao.h"

class MCvInsideCustomDao {
public:
    using View = CollectionFilter<MCvInsideDao::const_iterator>;
    static View selectByCvId(int cvId);
    static View selectByCardId(std::int64_t cardId);
};
