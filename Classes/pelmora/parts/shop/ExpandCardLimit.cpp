#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"

#include "Classes/pelmora/Config/ConfigShopPlusCardMax.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBaseUtil.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimitPopups.h"
#include "Classes/pelmora/parts/shop/ShopItemMenuItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {
// The flow's popups on the host, by node name.
constexpr const char* POPUP_CARD_LIMIT_OVER = "ExpandCardLimit::POPUP_CARD_LIMIT_OVER";
constexpr const char* POPUP_CANNOT_EXPAND_CARD_LIMIT = "ExpandCardLimit::POPUP_CANNOT_EXPAND_CARD_LIMIT";
constexpr const char* POPUP_CONFIRM_GO_SHOP = "ExpandCardLimit::POPUP_CONFIRM_GO_SHOP";
constexpr const char* POPUP_EXPAND_CARD_LIMIT = "ExpandCardLimit::POPUP_EXPAND_CARD_LIMIT";
constexpr const char* POPUP_CONFIRM_EXPAND_CARD_LIMIT = "ExpandCardLimit::POPUP_CONFIRM_EXPAND_CARD_LIMIT";
constexpr const char* POPUP_EXPAND_WAREHOUSE = "ExpandCardLimit::POPUP_EXPAND_WAREHOUSE";
constexpr const char* POPUP_EXPANDED_CARD_LIMIT = "ExpandCardLimit::POPUP_EXPANDED_CARD_LIMIT";

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

const TAccount& account() {
    return TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
}

void close(PelmoraPopupBase* popup) {
    if (popup) popup->close();
}

} // namespace

ExpandCardLimit* ExpandCardLimit::installOn(PelmoraCoreLayer* layer) {
    if (!layer) return nullptr;
    auto it = layer->layerModules.find(kModuleName);
    if (it != layer->layerModules.end()) return dynamic_cast<ExpandCardLimit*>(it->second);
    auto* module = new ExpandCardLimit();
    layer->layerModules[kModuleName] = module;
    module->init(layer);
    return module;
}

ExpandCardLimit* ExpandCardLimit::findOn(PelmoraCoreLayer* layer) {
    if (!layer) return nullptr;
    auto it = layer->layerModules.find(kModuleName);
    return it == layer->layerModules.end() ? nullptr : dynamic_cast<ExpandCardLimit*>(it->second);
}

ExpandCardLimit::~ExpandCardLimit() {
    // A reply after the host is gone must not reach it through this module.
    if (request && request->getDelegate() == this) request->setDelegate(nullptr);
}

bool ExpandCardLimit::init(PelmoraCoreLayer* layer) {
    PelmoraCoreLayerModule::init(layer);
    PrinceWarehouseModule::installOn(layer);
    return true;
}

engine::Node* ExpandCardLimit::popupOnHost(const char* name) const {
    return m_layer ? m_layer->getChildByName(name) : nullptr;
}

void ExpandCardLimit::addPopup(engine::Node* popup, const char* name) {
    if (!popup || !m_layer) return;
    popup->setName(name);
    if (auto* p = dynamic_cast<PelmoraPopupBase*>(popup)) p->open();
    m_layer->addChild(popup, kPopupZOrder);
}

void ExpandCardLimit::changeScene(PelmoraSceneType type) {
    if (callbackChangeScene)
        callbackChangeScene(type);
    else
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
}

void ExpandCardLimit::showCardLimitOverPopup() {
    PelmoraPopupBase* popup = PelmoraPopupBaseUtil::createDoubleButtonPopup(
        "", lang("02482"), lang("02483"),
        [this](PelmoraPopupBase* p) {
            playSE("11001");
            close(p);
            changeScene(SCENE_PRINCE_TOP);
        },
        lang("02484"),
        [this](PelmoraPopupBase* p) {
            close(p);
            playSE("11001");
            showExpandCardLimitPopup();
        },
        POPUP_CARD_LIMIT_OVER);
    if (!popup) return;
    popup->setCallbackOnTouchedOutOfFrame(
        [this](engine::Touch*, engine::Event*) { keyBackClicked(nullptr); });
    addPopup(popup, POPUP_CARD_LIMIT_OVER);
}

void ExpandCardLimit::showExpandCardLimitPopup() {
    const int maxLimit = PelmoraAppConfig::getAsInt(APP_CONFIG_HAS_CARD_LIMIT, 0);
    if (account().cardLimit >= maxLimit) {
        if (PrinceWarehouseLogic::isEnableExpandWarehouse())
            openCardLimitFullAndExpandWarehousePopup();
        else
            openCanNotExpandedCardLimitPopup();
        return;
    }
    if (shopCoinsOwned() <= 0) {
        openNotEnoughCoinPopup();
        return;
    }
    ShopUseCoinPopup* chooser = ShopUseCoinPopup::createPopup();
    if (!chooser) return;
    // The popups sound their own buttons.
    chooser->setCallbackOnOk([this](ShopUseCoinPopup* p) {
        close(p);
        openConfirmExpandCardLimitPopup(p->getUseCoin(), p->getCardMaxAfter());
    });
    chooser->setCallbackOnCancel([this](ShopUseCoinPopup* p) {
        close(p);
        if (callbackCanceled) callbackCanceled();
    });
    chooser->setCallbackOnExpandWarehouse([this](ShopUseCoinPopup* p) {
        close(p);
        openExpandWarehousePopup();
    });
    addPopup(chooser, POPUP_EXPAND_CARD_LIMIT);
}

void ExpandCardLimit::openConfirmExpandCardLimitPopup(int coins, int cardLimitAfter) {
    ConfirmExpandCardLimitPopup* confirm = ConfirmExpandCardLimitPopup::createPopup();
    if (!confirm) return;
    confirm->setDispData(coins, cardLimitAfter);
    confirm->setCallbackOnOk([this, coins](ConfirmExpandCardLimitPopup* p) {
        close(p);
        if (!request) {
            request = ConfigShopPlusCardMax::create();
            request->setDelegate(this);
        }
        request->request(coins, false);
    });
    confirm->setCallbackOnCancel([](ConfirmExpandCardLimitPopup* p) { close(p); });
    addPopup(confirm, POPUP_CONFIRM_EXPAND_CARD_LIMIT);
}

void ExpandCardLimit::openNotEnoughCoinPopup() {
    addPopup(PelmoraPopupBaseUtil::createDoubleButtonPopup(
                 "", lang("02485"), lang("02486"),
                 [](PelmoraPopupBase* p) {
                     playSE("11002");
                     close(p);
                 },
                 lang("02487"),
                 [this](PelmoraPopupBase*) {
                     playSE("11001");
                     changeScene(SCENE_SHOP_COIN);
                 },
                 POPUP_CONFIRM_GO_SHOP),
             POPUP_CONFIRM_GO_SHOP);
}

void ExpandCardLimit::openCanNotExpandedCardLimitPopup() {
    addPopup(PelmoraPopupBaseUtil::createSingleButtonPopup(
                 "", lang("02488"), lang("10001"),
                 [](PelmoraPopupBase* p) {
                     playSE("11001");
                     close(p);
                 },
                 POPUP_CANNOT_EXPAND_CARD_LIMIT, PartsBaseObj::_color3BMain),
             POPUP_CANNOT_EXPAND_CARD_LIMIT);
}

void ExpandCardLimit::openCardLimitFullAndExpandWarehousePopup() {
    ShopUseCoinLimitPopup* popup = ShopUseCoinLimitPopup::createPopup();
    if (!popup) return;
    popup->setCallbackOnOk([this](ShopUseCoinLimitPopup* p) {
        close(p);
        openExpandWarehousePopup();
    });
    popup->setCallbackOnCancel([](ShopUseCoinLimitPopup* p) { close(p); });
    addPopup(popup, POPUP_EXPAND_WAREHOUSE);
}

void ExpandCardLimit::openExpandWarehousePopup() {
    PrinceWarehouseModule* warehouse = PrinceWarehouseModule::findOn(m_layer);
    if (!warehouse) return;
    if (_callerType == 1) warehouse->_dispType = 2;
    warehouse->openExpandPopup([this] { showExpandCardLimitPopup(); },
                               [this] { openExpandWarehousePopup(); });
}

void ExpandCardLimit::openExpandedCardLimitPopup() {
    const std::string limit = PelmoraFormat::format(lang("02489"), account().cardLimit);
    auto acknowledge = [this](PelmoraPopupBase* p) {
        playSE("11001");
        close(p);
        if (callbackCardLimitExpanded) callbackCardLimitExpanded();
    };
    if (_callerType == 0) {
        addPopup(PelmoraPopupBaseUtil::createSingleButtonPopup("", limit, lang("10001"), acknowledge,
                                                               POPUP_EXPANDED_CARD_LIMIT,
                                                               PartsBaseObj::_color3BMain),
                 POPUP_EXPANDED_CARD_LIMIT);
        return;
    }
    addPopup(PelmoraPopupBaseUtil::createDoubleButtonPopup(
                 "", PelmoraFormat::format(lang("02490"), limit), lang("02486"),
                 [](PelmoraPopupBase* p) {
                     playSE("11002");
                     close(p);
                 },
                 lang("02487"), acknowledge, POPUP_EXPANDED_CARD_LIMIT),
             POPUP_EXPANDED_CARD_LIMIT);
}

bool ExpandCardLimit::keyBackClicked(engine::Event*) {
    for (const char* name : {POPUP_CARD_LIMIT_OVER, POPUP_CANNOT_EXPAND_CARD_LIMIT, POPUP_CONFIRM_GO_SHOP}) {
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(popupOnHost(name))) {
            playSE("11002");
            close(popup);
            return true;
        }
    }
    if (auto* chooser = dynamic_cast<ShopUseCoinPopup*>(popupOnHost(POPUP_EXPAND_CARD_LIMIT))) {
        chooser->invokeButtonEventCancel();
        return true;
    }
    if (auto* confirm =
            dynamic_cast<ConfirmExpandCardLimitPopup*>(popupOnHost(POPUP_CONFIRM_EXPAND_CARD_LIMIT))) {
        confirm->invokeButtonEventCancel();
        return true;
    }
    if (auto* full = dynamic_cast<ShopUseCoinLimitPopup*>(popupOnHost(POPUP_EXPAND_WAREHOUSE))) {
        full->invokeButtonEventCancel();
        return true;
    }
    if (auto* expanded = dynamic_cast<PelmoraPopupBase*>(popupOnHost(POPUP_EXPANDED_CARD_LIMIT))) {
        playSE("11002");
        close(expanded);
        if (callbackCardLimitExpanded) callbackCardLimitExpanded();
        return true;
    }
    return false;
}

void ExpandCardLimit::eventConnectionEnd(std::string apiPath, engine::Ref* ref) {
    if (apiPath != ConfigShopPlusCardMax::RequestTag) return;
    if (request && request->getResultCode() != 0) {
        if (m_layer) m_layer->eventConnectionError(apiPath, ref);
        return;
    }
    if (m_layer) m_layer->reloadSetDispData();
    if (callbackConnectionEnd) callbackConnectionEnd(this);
    openExpandedCardLimitPopup();
}

void ExpandCardLimit::eventConnectionError(std::string apiPath, engine::Ref* ref) {
    if (m_layer) m_layer->eventConnectionError(apiPath, ref);
}

void ExpandCardLimit::eventConnectionRetryNotify(engine::Ref* ref, bool flag) {
    if (m_layer) m_layer->eventConnectionRetryNotify(ref, flag);
}
