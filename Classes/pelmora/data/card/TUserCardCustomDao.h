#pragma once
// The player's cards joined with the warehouse contents. Every result is a list of
// copies in ascending userCardId; nothing is cached, so results follow the tables.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class TUserCardWarehouseStatusCustomDao {
public:
    using View = CollectionFilter<TUserCardWarehouseStatusDao::const_iterator>;
    // The status rows of one warehouse.
    static View selectByWarehouseId(std::int64_t houseId);
};

class TUserCardCustomDao {
public:
    // The owned cards that lie in the warehouse.
    static std::vector<TUserCard> selectByWarehouseId(std::int64_t houseId);
    static std::vector<TUserCard> selectWarehouseByCardIds(std::int64_t houseId,
                                                           std::vector<std::int64_t> cardIds);
    // The ordinary card box: the owned cards that lie in no warehouse.
    static std::vector<TUserCard> selectOutOfWarehouse();
    static std::vector<TUserCard> selectOutOfWarehouseByCardId(std::int64_t cardId);
    static std::vector<TUserCard> selectOutOfWarehouseByCardIds(std::vector<std::int64_t> cardIds);
};
