/*
 * Sends a stamina recovery by item or by stones through two request objects that are made once and
 * reused, and opens a yes/no popup whose yes runs the caller's action. Each send points its
 * request at the given delegate again, and forget undoes that before the delegate goes away.
 */
#include "Classes/pelmora/parts/shop/StaminaRecoveryRequests.h"

#include <vector>

#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/TUserItem.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

bool StaminaRecoveryRequests::sendItem(INetworkManager* delegate) {
    // Looked up on each call, so the id sent comes from the current list; the empty check must
    // come before front().
    const std::vector<TUserItem> items = UserItemLogic::getStaminaRecoveryItems();
    if (items.empty()) return false;
    if (!_item) {
        auto* request = new ConfigStaminaItemRecovery();
        _item = request; // retained here; the creation's own reference goes
        request->release();
    }
    // Set on every send, since the request is reused and forget may have cleared its delegate.
    _item->setDelegate(delegate);
    _item->setUseItem(items.front().itemId, 1);
    _item->sendTo(reqpath::ConfigStaminaItemRecovery::recover, false, false);
    return true;
}

void StaminaRecoveryRequests::sendStone(INetworkManager* delegate) {
    if (!_stone) _stone = ConfigShopRecoverStamina::create();
    _stone->setDelegate(delegate);
    _stone->sendTo(reqpath::Paying::shopRecoverStamina, false, false);
}

// Clears only a delegate that is still the given one: if B has sent since A, forgetting A leaves
// B's request alone.
void StaminaRecoveryRequests::forget(INetworkManager* delegate) {
    for (ConfigBase* request :
         {static_cast<ConfigBase*>(_stone.get()), static_cast<ConfigBase*>(_item.get())})
        if (request && request->getDelegate() == delegate) request->setDelegate(nullptr);
}

void StaminaRecoveryRequests::showRemind(engine::Node* anchor, const std::string& text,
                                         std::function<void()> yes) {
    CommonRemindPopup* remind = CommonRemindPopup::createPopup();
    if (!remind) return;
    remind->setName("pelmora-popup-CommonRemindPopup");
    remind->setDisplayText(text);
    // The action is captured by value because the popup stays open after this call returns.
    remind->setCallbackOnSelect([yes](CommonRemindPopup* chosen) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        chosen->close();
        if (yes) yes();
    });
    remind->setCallbackOnClose([](CommonRemindPopup* closed) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        closed->close();
    });
    remind->open();
    remind->show(anchor);
}
