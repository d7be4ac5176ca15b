/*
 * Runs the orb recovery offer as a chain of popups, each step started by a button of the one
 * before. openOrbRecovery() shows the offer; its right button calls checkCoinsForOrbRecovery(),
 * which reads cost and balance and opens either the coin-shortage popup or the confirmation. The
 * recovery is not sent from here: the caller's send function does that once the player confirms.
 * Screens that need no offer popup can start at the coin check.
 */
#include "Classes/pelmora/parts/scoremode/ScoreModeOrbRecovery.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupWarning.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeRewards.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

namespace scoremode {

namespace {

using cnlang::lang;

engine::Node* parentOf(PelmoraCoreLayer* layer, const OrbRecoveryWays& ways) {
    // A layer without a parent takes the popup itself, even when the parent was asked for.
    return !ways.onLayer && layer->getParent() ? layer->getParent() : layer;
}

} // namespace

OrbRecoveryPrice orbRecoveryPrice() {
    OrbRecoveryPrice price;
    price.cost = PelmoraAppConfig::getAsInt(APP_CONFIG_RECOVERY_ORB_COST_AMOUNT, 0);
    const TCoin& coin = TCoinDao::selectById(myAccountId());
    price.coin = coin.coin;
    price.fCoin = coin.fCoin;
    return price;
}

void checkCoinsForOrbRecovery(PelmoraCoreLayer* layer, const OrbRecoveryTexts& texts,
                              std::function<void()> send, const OrbRecoveryWays& ways) {
    if (!layer) return;
    // The price is read at the press, not when the offer opened, so coins gained or spent in
    // between count. Having exactly the cost is enough: 30 paid and 20 free coins cover 50.
    const OrbRecoveryPrice price = orbRecoveryPrice();
    if (!price.affordable()) {
        GachaPopupBase* popup = GachaPopupBase::createFromFile();
        auto* warning = dynamic_cast<GachaPopupWarning*>(PartsBase::loadUI(GachaPopupWarning::kLayout));
        // Both parts must load before anything is attached; if one fails, no popup appears and
        // nothing is sent.
        if (!popup || !warning) return;
        // The lambda outlives this call and ways is only a reference, so the function is copied
        // out first.
        std::function<void()> toShop = ways.toCoinShop;
        popup->setCallbackOnRight([toShop](GachaPopupBase*) {
            if (toShop)
                toShop();
            else
                ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
        });
        parentOf(layer, ways)->addChild(popup);
        engine::ValueMap disp;
        disp["TxtRightBtn"] = lang(texts.shopButton);
        disp["TxtLeftBtn"] = lang(texts.closeButton);
        disp["dispType"] = 5;
        const std::string first = lang(texts.shortTitle);
        // The numbered form takes two values as strings, the formatted one three numbers: cost,
        // total coins, then the paid coins alone. The flag must match the language entry behind
        // shortLine.
        const std::string second =
            texts.numberedShortLine
                ? CCINIParserManager::getInstance()->getCNLang(texts.shortLine, "2",
                                                               std::to_string(price.cost).c_str(),
                                                               std::to_string(price.coins()).c_str())
                : PelmoraFormat::format(lang(texts.shortLine), price.cost, price.coins(), price.coin);
        warning->setDispData(first.c_str(), second.c_str(), nullptr, false);
        popup->setDispData(disp, warning);
        return;
    }
    CommonRemindPopup* remind = CommonRemindPopup::createPopup();
    if (!remind) return;
    remind->setName(ways.confirmName);
    remind->setDisplayText(lang(texts.confirm));
    remind->setCallbackOnSelect([send](CommonRemindPopup* chosen) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
        // The confirmation closes before send runs, so whatever send opens does not share the
        // screen with it. Closing through the other callback sends nothing.
        chosen->close();
        if (send) send();
    });
    remind->setCallbackOnClose([](CommonRemindPopup* closed) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
        closed->close();
    });
    remind->open();
    // The confirmation is given the layer itself; ways.onLayer steers only the offer and the
    // shortage popup.
    remind->show(layer);
}

ScoreModeOrbCurePopup* openOrbRecovery(PelmoraCoreLayer* layer, const OrbRecoveryTexts& texts,
                                       std::function<void()> send, const char* name,
                                       const OrbRecoveryWays& ways) {
    if (!layer) return nullptr;
    auto* popup = ScoreModePopup::load<ScoreModeOrbCurePopup>(ScoreModeOrbCurePopup::kClass);
    if (!popup) return nullptr;
    if (name) popup->setName(name);
    const OrbRecoveryTexts copy = texts;
    popup->setCallbackOnRight(
        [layer, copy, send, ways](ScoreModePopup*) { checkCoinsForOrbRecovery(layer, copy, send, ways); });
    parentOf(layer, ways)->addChild(popup);
    return popup;
}

void rereadAfterLostRecovery(PelmoraCoreLayer* layer, PaidBalanceReload& reload,
                             std::function<void()> reshow) {
    // Only the recovery request's path is listened for, so other lost replies do not trigger this
    // reread.
    reload.listen(layer, {reqpath::ConfigScoreModeOrbCure::recovery}, false, std::move(reshow));
}

} // namespace scoremode
