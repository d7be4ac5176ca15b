#pragma once
// The coin recovery of stamina offered by the quest screens: the confirmation, then the
// coin shop when the player has no coins, else a reminder before the coins are spent.
#include <string>

class ConfigShopRecoverStamina;
class ConfigStaminaItemRecovery;
class PelmoraCoreLayer;

namespace QuestStaminaRecovery {

// Text ids of one screen's wording.
struct Texts {
    const char* noCoins;         // the message when there are no coins
    const char* keep;            // its button that stays
    const char* toShop;          // its button to the coin shop
    const char* remind;          // the reminder before spending
    const char* title = nullptr; // the message's title, none when null
};

inline constexpr Texts kQuestListTexts{"01193", "01194", "01195", "01196"};
inline constexpr Texts kAreaMapTexts{"01217", "01218", "01219", "01220"};

// Opens the confirmation on the screen at the popup z-order; the reminder's OK spends the coins
// through request, which the screen owns and answers as its delegate.
void showCoinRecovery(PelmoraCoreLayer* screen, ConfigShopRecoverStamina*& request, const Texts& texts);

// The confirmation of an owned recovery item; its OK uses the player's first recovery item
// through request, which the screen owns and answers as its delegate.
void showItemRecovery(PelmoraCoreLayer* screen, ConfigStaminaItemRecovery*& request, long itemId, int count);

// The owned recovery item when there is one, else the coin recovery.
void offerRecovery(PelmoraCoreLayer* screen, ConfigStaminaItemRecovery*& request,
                   ConfigShopRecoverStamina*& coinRequest, const Texts& texts);

} // namespace QuestStaminaRecovery
