#pragma once
// How many of an item the player holds, and which stamina recovery items can be offered.
#include <cstdint>
#include <vector>

class TUserItem;

class UserItemLogic {
public:
    UserItemLogic() = delete;

    // 0 for an item the player never had.
    static int itemCount(std::int64_t itemId);
    static bool hasSpecificItem(std::int64_t itemId);
    // Only items valid now count, held or not.
    static bool isHaveStaminaRecoveryItem();
    static std::vector<TUserItem> getStaminaRecoveryItems();
};
