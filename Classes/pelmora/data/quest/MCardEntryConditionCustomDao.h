#pragma once
// Searches of the entry condition table by columns other than its key.
#include <cstdint>

#include "Classes/pelmora/data/quest/MCardEntryConditionDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MCardEntryConditionCustomDao {
public:
    using View = CollectionFilter<MCardEntryConditionDao::const_iterator>;
    // The rows of one quest group, in key order.
    static View selectByQuestGroupId(std::int64_t questGroupId);
};
