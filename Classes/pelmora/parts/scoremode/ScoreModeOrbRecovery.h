#pragma once
// The orb recovery offer that several screens make when the orbs run short: the recovery
// popup, then the coin check (the coin shop's offer when the coins do not cover the cost, else
// a confirmation that sends the recovery). The texts differ by screen; the steps do not.
#include <functional>

#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/zelklib/utils/Saturate.h"

class PaidBalanceReload;
class PelmoraCoreLayer;

namespace scoremode {

struct OrbRecoveryTexts {
    const char* shopButton;  // the coin-shortage popup's right button (to the coin shop)
    const char* closeButton; // its left button
    const char* shortTitle;  // its first line
    const char* shortLine;   // its second line, a format of cost, coin + fCoin, coin
    const char* confirm;     // the confirmation's text
    // The second line takes numbered placeholders (cost, coin + fCoin) instead of a format.
    bool numberedShortLine = false;
};

// The recovery's cost (app-config 10) and the player's coins, paid and free.
struct OrbRecoveryPrice {
    long long cost = 0;
    long long coin = 0;
    long long fCoin = 0;
    // The two balances come from a reply: their sum is taken without overflow.
    long long coins() const { return saturate::add(coin, fCoin); }
    bool affordable() const { return coins() >= cost; }
};
OrbRecoveryPrice orbRecoveryPrice();

// Where a screen's recovery differs: the confirmation's node name (its back key looks for it),
// the coin-shortage popup's way to the coin shop, and whether the popups go on the layer
// itself rather than its parent.
struct OrbRecoveryWays {
    const char* confirmName = "pelmora-popup-CommonRemindPopup";
    std::function<void()> toCoinShop; // empty: the coin shop at once
    bool onLayer = false;
};

// Opens the recovery popup (under the layer's parent unless `ways` says the layer) with the
// coin check on its right button; `send` runs when the player confirms. `name` overrides the
// popup's node name when given. Null when the popup's layout cannot be read.
ScoreModeOrbCurePopup* openOrbRecovery(PelmoraCoreLayer* layer, const OrbRecoveryTexts& texts,
                                       std::function<void()> send, const char* name = nullptr,
                                       const OrbRecoveryWays& ways = {});
// The coin check alone.
void checkCoinsForOrbRecovery(PelmoraCoreLayer* layer, const OrbRecoveryTexts& texts,
                              std::function<void()> send, const OrbRecoveryWays& ways = {});

// The recovery spends stones: its lost reply is never sent again. Once its error popup is
// closed the stones and the orbs are read again from the server and `reshow` (the layer's
// hearts) runs, so the screen shows what the server holds.
void rereadAfterLostRecovery(PelmoraCoreLayer* layer, PaidBalanceReload& reload,
                             std::function<void()> reshow);

} // namespace scoremode
