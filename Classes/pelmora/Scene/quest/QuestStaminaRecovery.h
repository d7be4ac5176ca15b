#pragma once
// The coin recovery of stamina offered by the quest screens: the confirmation, then the
// coin shop when the player has no coins, else a reminder before the coins are spent.
#include <string>

class PelmoraCoreLayer;

namespace QuestStaminaRecovery {

// Text ids of one screen's wording.
struct Texts {
    const char* noCoins; // the message when there are no coins
    const char* keep;    // its button that stays
    const char* toShop;  // its button to the coin shop
    const char* remind;  // the reminder before spending
};

// Opens the confirmation on the screen at the popup z-order.
void showCoinRecovery(PelmoraCoreLayer* screen, const Texts& texts);

} // namespace QuestStaminaRecovery
