#pragma once
// Guild option queries beyond the key lookup.
#include <vector>

#include "Classes/pelmora/data/GuildOptionGroupType.h"
#include "Classes/pelmora/data/MGuildOption.h"

class MGuildOptionCustomDao {
public:
    MGuildOptionCustomDao() = delete;
    // The options of one group by sortOrder, option id order among equals.
    static std::vector<MGuildOption> selectByOptionGroupType(GuildOptionGroupType groupType);
};
