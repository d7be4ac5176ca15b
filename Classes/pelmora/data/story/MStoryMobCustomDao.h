#pragma once
// Minor speakers by the name the script lines write, in key order.
#include <string>

#include "Classes/pelmora/data/story/MStoryMobDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MStoryMobCustomDao {
public:
    using View = CollectionFilter<MStoryMobDao::const_iterator>;
    static View selectByMobName(const std::string& name);
};
