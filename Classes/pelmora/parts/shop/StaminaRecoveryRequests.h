#pragma once
// The two stamina recoveries a screen sends: with a recovery item, or with stones (the server
// charges and answers the new balances). Each request is made on first use and kept with the
// screen; both spend what was paid for, so each is sent once per tap.
#include <functional>
#include <string>

#include "Classes/pelmora/Config/ConfigShopRecoverStamina.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "engine/base/Ref.h"

class INetworkManager;
namespace engine {
class Node;
}

class StaminaRecoveryRequests {
public:
    // The first recovery item the player holds, one of it; false (nothing sent) without one.
    bool sendItem(INetworkManager* delegate);
    void sendStone(INetworkManager* delegate);
    // No reply reaches a screen that is gone.
    void forget(INetworkManager* delegate);

    // The remind question at the scene's root: its yes ("11001") closes it, then runs `yes`;
    // its no ("11002") only closes it.
    static void showRemind(engine::Node* anchor, const std::string& text, std::function<void()> yes);

private:
    engine::RefPtr<ConfigShopRecoverStamina> _stone;
    engine::RefPtr<ConfigStaminaItemRecovery> _item;
};
