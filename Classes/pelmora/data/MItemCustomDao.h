#pragma once
// Searches of the item master table by columns other than its key.
#include <vector>

#include "Classes/pelmora/data/MItem.h"

class MItemCustomDao {
public:
    MItemCustomDao() = delete;
    // Copies of the items of the type that are valid now, by item id; an item lacking
    // either date is always valid.
    static std::vector<MItem> selectByItemType(int itemType);
};
