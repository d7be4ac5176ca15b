#pragma once
// The card box and the warehouses beside it: whether they are open, their room, and
// whether chosen cards fit.
#include <cstdint>
#include <vector>

class TUserCard;

class PrinceWarehouseLogic {
public:
    PrinceWarehouseLogic() = delete;
    static bool isUnlocked();
    static bool isVisibleWarehouseButton();
    static bool isEnableExpandWarehouse();
    // Paid and free coins together cover the next warehouse.
    static bool isEnoughCoins();
    static int calcTotalCapacity();
    static int getWarehouseCapacity();
    static int getCardLimit();
    static bool hasAvaliableWarehouse();
    // Free places of warehouse n (negative when over-full).
    static int getRemainCountByWarehouse(int warehouseNo);
    // More cards outside the warehouses than the box holds; exactly full is not over.
    static bool isOverCardLimit();
    // Owned material stacks (free cards that cannot join a deck).
    static std::vector<TUserCard> findTargetCardList();
    static std::vector<TUserCard> findWarehouseList(const std::vector<TUserCard>& cards, int warehouseNo,
                                                    std::int64_t cardId);
    static bool validMergeMaterialWareHouse(std::int64_t cardId, int addCount, int warehouseNo);
    static bool isNotMaxMaterialWareHouse(std::int64_t cardId, int warehouseNo);
    static bool hasEmptySpace(const std::vector<TUserCard>& cards, int warehouseNo);
};
