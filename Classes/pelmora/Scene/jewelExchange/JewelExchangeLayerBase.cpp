/*
 * Carries a finished exchange from its result popup to the shop's next state. The opener for a
 * single prize or a set reads the shared config singletons, settles the shop and, when asked,
 * walks the memory-piece popups one by one until refreshAfterExchange runs. The set path also
 * starts the party scene. Each step starts the next from a popup's callback, so where a popup
 * cannot be made the code has to take that step itself.
 */
#include "Classes/pelmora/Scene/jewelExchange/JewelExchangeLayerBase.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeExchange.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangePopups.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiGrantItemPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiLimitBreakPopup.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"

// The Shop is copied, but its two names are plain pointers: the strings behind them must live as
// long as the screen, as literals do.
JewelExchangeLayerBase::JewelExchangeLayerBase(Shop shop) : _shop(shop) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the full
// PaidBalanceReload type, which the header only forward-declares.
JewelExchangeLayerBase::~JewelExchangeLayerBase() = default;

void JewelExchangeLayerBase::playShopSE(const char* cue) const {
    PelmoraSoundManager::getInstance()->playSE(cue, false, _shop.sePitch);
}

void JewelExchangeLayerBase::addPopup(engine::Node* popup, const char* name) {
    popup->setName(name);
    addChild(popup, kPopupZOrder);
}

void JewelExchangeLayerBase::requestTop(std::int64_t eventId) {
    ConfigJewelExchangeTop* top = ConfigJewelExchangeTop::getInstance();
    // The delegate is set before the request goes out, so that the reply finds this screen.
    top->setDelegate(this);
    top->request(eventId);
}

void JewelExchangeLayerBase::listenLostExchangeReply(std::function<void()> askAgain) {
    // Made on first use and kept for later calls, which only hand it a new askAgain. It listens
    // for the exchange request's tag alone.
    if (!_paidReload) _paidReload = std::make_unique<PaidBalanceReload>();
    _paidReload->listen(this, {ConfigJewelExchangeExchange::RequestTag}, true, std::move(askAgain));
}

void JewelExchangeLayerBase::openPartyAnimIfAny() {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    if (gacha->getPartyList().empty()) return;
    // The mode lives in the ConfigGacha singleton and is set before the scene change, so it is in
    // place when the party scene starts.
    gacha->setGachaMode(static_cast<ConfigGacha::GachaMode>(_shop.partyGachaMode));
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PARTY_ANIM, new PartyAnimLayerParameter(_shop.sceneType)));
}

void JewelExchangeLayerBase::openExchangeResultPopup(bool memopiFollowUp) {
    const engine::ValueVector& results = ConfigGacha::getInstance()->getResultList();
    // The empty test must come first, since front() on an empty list is undefined. Only the first
    // result is shown, and one that is no map counts as no popup.
    JewelExchangeResultPopup* popup = results.empty() || results.front().getType() != engine::Value::Type::MAP
                                          ? nullptr
                                          : JewelExchangeResultPopup::createPopup();
    if (!popup) {
        // No OK callback will ever run here, so the shop is settled at once; otherwise
        // JewelExchangeLayer's busy flag would stay set.
        exchangeSettled();
        return;
    }
    playShopSE("13013");
    popup->setDispInfo(results.front().asValueMap(),
                       ConfigJewelExchangeExchange::getInstance()->getExchangeCount());
    popup->setCallbackOnOk([this, memopiFollowUp](JewelExchangeResultPopup* p) {
        playShopSE("11001");
        // Settling, removal and the memory-piece chain wait in the second action, handed over
        // before close() is called. The OK tap itself only plays the sound and closes.
        p->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, p, memopiFollowUp] {
                           exchangeSettled();
                           p->removeFromParent();
                           if (memopiFollowUp)
                               displayMemopiLimitBreakPopup(ConfigMemopiInfo::getInstance()->load(), 0);
                       }));
        p->close();
    });
    addPopup(popup, _shop.resultName);
    popup->open();
}

void JewelExchangeLayerBase::openExchangeSetResultPopup(bool memopiFollowUp) {
    playShopSE("13013");
    JewelExchangeSetResultPopup* popup = JewelExchangeSetResultPopup::createPopup();
    if (!popup) {
        exchangeSettled();
        return;
    }
    // Takes no arguments, unlike the single popup, which is handed its result map and count.
    popup->setDispInfo();
    popup->setCallbackOnOk([this, memopiFollowUp](JewelExchangeSetListPopup* p) {
        // The popup's OK has no guard of its own: a second tap, or the back key, while it
        // closes would start the pieces' popups a second time.
        if (!p->isOpen()) return;
        // Settles on the tap itself, where the single popup leaves this to its second action.
        exchangeSettled();
        playShopSE("11001");
        p->close();
        openPartyAnimIfAny();
        if (memopiFollowUp) displayMemopiLimitBreakPopup(ConfigMemopiInfo::getInstance()->load(), 0);
    });
    addPopup(popup, _shop.setResultName);
    popup->open();
}

// Shows the piece at index and calls itself with the next one from the close callback. With two
// pieces it runs for 0 and 1; at 2 the index reaches the list's size and the granted items follow.
// The callback copies memopi, because the caller's object may be gone by the time the popup
// closes.
void JewelExchangeLayerBase::displayMemopiLimitBreakPopup(const MemopiInfo& memopi, std::size_t index) {
    if (index >= memopi.limitBreakPieceList.size()) {
        displayMemopiGrantItemPopup(memopi);
        return;
    }
    MemopiLimitBreakPopup* popup =
        createMemopiLimitBreakPopup(memopi, index, [this, memopi, index](MemopiLimitBreakPopup* p) {
            p->removeFromParent();
            displayMemopiLimitBreakPopup(memopi, index + 1);
        });
    if (!popup) {
        // Without a popup no close callback comes, so the chain steps on by itself and still
        // reaches the refresh.
        displayMemopiLimitBreakPopup(memopi, index + 1);
        return;
    }
    addChild(popup, kPopupZOrder);
}

// Last link of the chain: the refresh runs either when the popup closes or at once when there is
// nothing granted or no popup.
void JewelExchangeLayerBase::displayMemopiGrantItemPopup(const MemopiInfo& memopi) {
    MemopiGrantItemPopup* popup = memopi.overLimitBreakGrantItemList.empty()
                                      ? nullptr
                                      : createMemopiGrantItemPopup(memopi, [this](MemopiGrantItemPopup* p) {
                                            p->removeFromParent();
                                            refreshAfterExchange();
                                        });
    if (!popup) {
        refreshAfterExchange();
        return;
    }
    addChild(popup, kPopupZOrder);
}

MemopiLimitBreakPopup*
JewelExchangeLayerBase::createMemopiLimitBreakPopup(const MemopiInfo& memopi, std::size_t index,
                                                    std::function<void(MemopiLimitBreakPopup*)> callback) {
    // Checked again although the chain has already done so, because this method is public and may
    // be called with any index.
    if (index >= memopi.limitBreakPieceList.size()) return nullptr;
    MemopiLimitBreakPopup* popup = MemopiLimitBreakPopup::createPopup();
    if (!popup) return nullptr;
    popup->setName(kMemopiLimitBreak);
    popup->setDispData(memopi.limitBreakPieceList[index]);
    popup->callbackOnClosed = std::move(callback);
    return popup;
}

MemopiGrantItemPopup*
JewelExchangeLayerBase::createMemopiGrantItemPopup(const MemopiInfo& memopi,
                                                   std::function<void(MemopiGrantItemPopup*)> callback) {
    MemopiGrantItemPopup* popup = MemopiGrantItemPopup::createPopup();
    if (!popup) return nullptr;
    popup->setName(kMemopiGrantItem);
    popup->setDispData(memopi.overLimitBreakGrantItemList, memopi.grantItemPieceCount);
    popup->callbackOnClosed = std::move(callback);
    return popup;
}
