#pragma once
// Searches of the prince action table by columns other than its key, in key order.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MHideoutPrinceActionCustomDao {
public:
    using View = CollectionFilter<MHideoutPrinceActionDao::const_iterator>;
    // The rows that obtaining this card opens (0: the rows without a card condition).
    static View selectByOpenCardId(std::int64_t cardId);
    // The prince's rows of that occasion that speak a line, up to his dearness level;
    // no season, clothes or card condition applies.
    static View selectFilterForRequireVoice(ActionTriger triger, std::string characterId, int dearnessLevel);
};
