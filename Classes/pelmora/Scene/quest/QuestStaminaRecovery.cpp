/*
 * Offers a stamina refill, by item if the user holds one and otherwise for coins. Either way a
 * confirm popup opens on the screen, and a request goes out only from a popup callback, with the
 * screen as its delegate. The request pointers belong to the caller: they are filled at first use
 * and reused later. Since callbacks keep the address of that pointer, it and the screen must
 * outlive the popups.
 */
#include "Classes/pelmora/Scene/quest/QuestStaminaRecovery.h"

#include <vector>

#include "Classes/pelmora/Config/ConfigShopRecoverStamina.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItem.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/actions/ActionInstant.h"

namespace {

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

} // namespace

// Takes two confirmations before spending: OK here checks the balance, then a reminder popup asks
// again, and only choosing there sends the request. With too few coins the second popup offers the
// shop instead.
void QuestStaminaRecovery::showCoinRecovery(PelmoraCoreLayer* screen, ConfigShopRecoverStamina*& request,
                                            const Texts& texts) {
    if (!screen) return;
    QuestStaminaRecoverConfirmPopup* popup = QuestStaminaRecoverConfirmPopup::createPopup();
    if (!popup) return;
    popup->setName(QuestStaminaRecoverConfirmPopup::kPopupName);
    popup->setDispData();
    popup->setCallbackOnCancel([](QuestStaminaRecoverConfirmPopup* shown) {
        playSE("11002");
        shown->close();
    });
    // The callbacks run after this function has returned, so they keep the address of the caller's
    // pointer. Capturing its present value would freeze a null, and a request created later would
    // never reach the caller.
    ConfigShopRecoverStamina** held = &request;
    popup->setCallbackOnOk([screen, texts, held](QuestStaminaRecoverConfirmPopup* shown) {
        playSE("11001");
        // Read at the tap, not when the popup opened, so a balance changed in between counts. A
        // total of 0 leads to the shop offer, 1 is enough for the reminder.
        const TCoin& coins = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
        if (coins.total() < 1) {
            auto* keep = engine::CallFunc::create([screen] { screen->hidePopup(false); });
            auto* toShop = engine::CallFunc::create([] {
                ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
            });
            // The title is optional; without one the overload lacking title and colour is used.
            if (texts.title)
                screen->viewDoubleButtonPopup(lang(texts.title), lang(texts.noCoins), lang(texts.keep), keep,
                                              lang(texts.toShop), toShop, "", PartsBaseObj::_color3BMain);
            else
                screen->viewDoubleButtonPopup(lang(texts.noCoins), lang(texts.keep), keep, lang(texts.toShop),
                                              toShop, "");
        } else if (CommonRemindPopup* remind = CommonRemindPopup::createPopup()) {
            remind->setName("pelmora-popup-CommonRemindPopup");
            remind->setDisplayText(lang(texts.remind));
            // Captures nothing of the confirm popup, which is already closed by the time the
            // reminder is answered.
            remind->setCallbackOnSelect([screen, held](CommonRemindPopup* chosen) {
                playSE("11001");
                chosen->close();
                // Only the first choice creates the request. The extra retain is the stored
                // pointer's own reference; without it the object could be freed while the caller
                // still points to it.
                if (!*held) {
                    *held = ConfigShopRecoverStamina::create();
                    (*held)->retain();
                }
                (*held)->setDelegate(screen);
                // Spends stones: sent once, never again by itself (a second tap is refused).
                (*held)->sendTo(reqpath::Paying::shopRecoverStamina, false, false);
            });
            remind->setCallbackOnClose([](CommonRemindPopup* closed) {
                playSE("11002");
                closed->close();
            });
            remind->show(screen);
            remind->open();
        }
        // Reached in every branch, so the confirm popup goes away even when no reminder could be
        // created; in that case nothing is sent.
        shown->close();
    });
    screen->addChild(popup, QuestStaminaRecoverConfirmPopup::kZOrder);
    popup->open();
}

// itemId and count only feed the popup's display. What is spent is decided at OK: one unit of the
// first recovery item then in the list, with no second reminder.
void QuestStaminaRecovery::showItemRecovery(PelmoraCoreLayer* screen, ConfigStaminaItemRecovery*& request,
                                            long itemId, int count) {
    if (!screen) return;
    QuestStaminaRecoverConfirmPopup* popup = QuestStaminaRecoverConfirmPopup::createPopup();
    if (!popup) return;
    popup->setName(QuestStaminaRecoverConfirmPopup::kPopupName);
    ConfigStaminaItemRecovery** held = &request;
    popup->setCallbackOnOk([screen, held](QuestStaminaRecoverConfirmPopup* shown) {
        playSE("11001");
        // The reference from new goes straight to the caller's pointer, so no retain follows as it
        // does in the coin route.
        if (!*held) *held = new ConfigStaminaItemRecovery();
        // Fetched again because the stock may have changed while the popup was open. front() on an
        // empty list is undefined, so with no items left the popup closes and nothing is sent.
        const std::vector<TUserItem> items = UserItemLogic::getStaminaRecoveryItems();
        if (!items.empty()) {
            (*held)->setDelegate(screen);
            (*held)->setUseItem(items.front().itemId, 1);
            (*held)->sendTo(reqpath::ConfigStaminaItemRecovery::recover, false, false);
        }
        shown->close();
    });
    popup->setCallbackOnCancel([](QuestStaminaRecoverConfirmPopup* shown) {
        playSE("11002");
        shown->close();
    });
    popup->setDispItemData(itemId, count);
    screen->addChild(popup, QuestStaminaRecoverConfirmPopup::kZOrder);
    popup->open();
}

// The check must come first, as front() needs a non-empty list. Each route gets its own request
// pointer, so an item request and a coin request never share an object; texts matters only to the
// coin route.
void QuestStaminaRecovery::offerRecovery(PelmoraCoreLayer* screen, ConfigStaminaItemRecovery*& request,
                                         ConfigShopRecoverStamina*& coinRequest, const Texts& texts) {
    if (UserItemLogic::isHaveStaminaRecoveryItem())
        showItemRecovery(screen, request,
                         static_cast<long>(UserItemLogic::getStaminaRecoveryItems().front().itemId), 1);
    else
        showCoinRecovery(screen, coinRequest, texts);
}
