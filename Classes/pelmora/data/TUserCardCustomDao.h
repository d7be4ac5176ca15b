#pragma once
// The player's cards that are not stored in any warehouse.
#include <vector>

#include "Classes/pelmora/data/TUserCardDao.h"
#include "Classes/pelmora/data/TUserCardWarehouseStatusDao.h"

class TUserCardCustomDao {
public:
    static std::vector<TUserCard> selectOutOfWarehouse() {
        std::vector<TUserCard> out;
        auto [it, end] = TUserCardDao::selectAll();
        for (; it != end; ++it)
            if (!TUserCardWarehouseStatusDao::isById(it->second.userCardId)) out.push_back(it->second);
        return out;
    }
};
