/*
 * Runs the shop's entry screen: it binds the layout's nodes by name, hides the shop buttons until
 * the shop list replies, and sends the player on to the chosen shop. Leaving takes two steps that
 * share _pendingTarget: a button, the menus or the back key writes the target and hides the
 * caption, and the caption's end callback then changes the scene. Stamina recovery checks for a
 * full bar, a recovery item and coins in that order, sends its request through _recovery, and gets
 * both kinds of reply in one handler. The month card's nodes, button and reply handling all follow
 * one flag read at construction.
 */
#include "Classes/pelmora/Scene/shop/ShopTopLayer.h"

#include <cstring>

#include "Classes/pelmora/Config/ConfigSalesShopList.h"
#include "Classes/pelmora/Config/ConfigShop.h"
#include "Classes/pelmora/Config/ConfigShopPlusCardMax.h"
#include "Classes/pelmora/Config/ConfigShopRecoverStamina.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItem.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/shop/ShopUseCoinStaminaRecoverPopup.h"
#include "Classes/pelmora/parts/shop/StaminaRecoveryRequests.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kNaviVoiceId = 6655;
// Hidden together in onEnter and shown together in listReply. The month card's node is not listed,
// because it is bound only while the card is on; both methods treat it separately.
const char* const kGroups[] = {"node_ToCoinShop", "node_CureStamina", "node_ExpandCardLimit",
                               "node_ToItemShop", "node_ToLimitedItemShop"};
const char* const kMonthCardMembers[] = {
    "node_ToMonthCard", "_saleIconToMonthCard",        "_expireIconToMonthCard",
    "_badgeLabel",      "_salesIconBeginnerMonthCard", "_remainBeginnerTimeMonthCard"};

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Compares the text, not the pointers, since the names come from the layout loader. The name must
// not be null; onAssignCCBMemberVariable checks that first.
bool isMonthCardMember(const char* name) {
    for (const char* m : kMonthCardMembers)
        if (std::strcmp(m, name) == 0) return true;
    return false;
}

// The first beginner item still on offer, or null.
const MPaymentItem* findBeginnerItem() {
    // Outside the beginner term no row is looked at, so every beginner mark goes whatever the sale
    // table holds.
    if (!PaymentSalesLogic::isInBeginnerTerm()) return nullptr;
    auto [it, end] = MPaymentItemDao::selectAll();
    for (; it != end; ++it) {
        const MPaymentItem& item = it->second;
        // Beginner items with a pack id other than 0 are passed over, so they alone do not bring
        // up the beginner marks.
        if (item.platformType != kPlatformBeginner || item.packId != 0) continue;
        // An item whose purchases are used up does not end the search; a later row may still have
        // some left. The result points at the row itself, not at a copy made here.
        if (PaymentSalesLogic::remainingPurchases(MSaleDao::selectById(item.saleId)) > 0) return &item;
    }
    return nullptr;
}

} // namespace

ShopTopLayer* ShopTopLayer::create() {
    auto* layer = new ShopTopLayer();
    if (!layer->init()) {
        // Deleted by hand, because the layer has not been handed to the autorelease pool yet.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The month-card flag is read once and kept for the layer's life. Node binding, button wiring and
// the list reply all ask it, so a config change while the screen is open cannot leave them
// disagreeing.
ShopTopLayer::ShopTopLayer() : _monthCard(PelmoraAppConfig::getAsBool(APP_CONFIG_MONTH_CARD, false)) {
    ExpandCardLimit::installOn(this); // with the warehouse module
}

// The shop list is a singleton that outlives this layer, and a recovery request may still be under
// way, so both links back to the layer are cut here.
ShopTopLayer::~ShopTopLayer() {
    // Another screen may have made itself the delegate in the meantime; clearing without this
    // check would take its replies away.
    if (ConfigSalesShopList::getInstance()->getDelegate() == this)
        ConfigSalesShopList::getInstance()->setDelegate(nullptr);
    _recovery.forget(this);
}

void ShopTopLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

// Collects the layout's nodes by name for setMember. Nodes meant for another target, null names
// and null nodes are refused, and for a name that occurs twice the first node stays.
bool ShopTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name || !node) return false;
    // The month-card members exist only in the month-card layout.
    if (isMonthCardMember(name) && !monthCardOn()) return false;
    if (_members.count(name)) return false;
    _members[name] = node;
    return true;
}

// Gives the layout loader the method behind a button name. Names meant for another target get
// null, and the month card's names are looked up last and only while the card is on.
engine::SEL_CCControlHandler ShopTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* name) {
    using L = ShopTopLayer;
    // Each name with and without the colon the layouts write after some of them.
    static constexpr handlertable::Button<L> kButtons[] = {
        {"onClickedBtnToCoinShop", &L::onClickedBtnToCoinShop},
        {"onClickedBtnToCoinShop:", &L::onClickedBtnToCoinShop},
        {"onClickedBtnToItemShop", &L::onClickedBtnToItemShop},
        {"onClickedBtnToItemShop:", &L::onClickedBtnToItemShop},
        {"onClickedBtnToLimitedItemShop", &L::onClickedBtnToLimitedItemShop},
        {"onClickedBtnToLimitedItemShop:", &L::onClickedBtnToLimitedItemShop},
        {"onClickedBtnCureStamina", &L::onClickedBtnCureStamina},
        {"onClickedBtnCureStamina:", &L::onClickedBtnCureStamina},
        {"onClickedBtnExpandCardLimit", &L::onClickedBtnExpandCardLimit},
        {"onClickedBtnExpandCardLimit:", &L::onClickedBtnExpandCardLimit},
    };
    // The month card's button is wired only while the card is sold.
    static constexpr handlertable::Button<L> kMonthCard[] = {
        {"onClickedBtnToMonthCard", &L::onClickedBtnToMonthCard},
        {"onClickedBtnToMonthCard:", &L::onClickedBtnToMonthCard},
    };
    if (target != this) return nullptr;
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return monthCardOn() ? handlertable::find(kMonthCard, name) : nullptr;
}

// Does nothing for a name the layout did not bind, so callers may name nodes that exist in some
// layouts only.
void ShopTopLayer::setMember(const char* name, bool visible) {
    auto it = _members.find(name);
    // The null test is needed besides the lookup: reading _members with [] in showSaleIcons and
    // listReply leaves an empty entry for a label that was not bound.
    if (it != _members.end() && it->second) it->second->setVisible(visible);
}

// The animation manager is expected as the layer's user object; without one the call does nothing.
// The scene change does not wait for a timeline, so a missing manager cannot keep the player here.
void ShopTopLayer::runTimeline(const char* name) {
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject()))
        manager->runAnimationsForSequenceNamed(name);
}

void ShopTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Menu and status-bar choices leave by the same route as this screen's buttons, through
    // _pendingTarget and the caption, but without the "end" timeline that leaveFor plays.
    auto hook = [this](PelmoraSceneType type) {
        _pendingTarget = type;
        hideCaptionThenLeave();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, hook);
    showStatusBar(true, 0.5f, 0.2f, hook, true);
    setCaption(SCENE_SHOP_TOP, true, this);
    showSaleIcons();
    // A recovery or expansion whose reply was lost: the stones and stamina shown are read again.
    _paidReload.listen(this,
                       {reqpath::Paying::shopRecoverStamina, reqpath::ConfigStaminaItemRecovery::recover,
                        ConfigShopPlusCardMax::RequestTag},
                       false);
    ConfigSalesShopList* list = ConfigSalesShopList::getInstance();
    // Set before the request goes out, so the reply finds this layer as its receiver.
    list->setDelegate(this);
    list->sendTo(reqpath::ConfigSalesShopList::list);
    // Until the list has come only the caption, the menus and the back key lead out.
    for (const char* group : kGroups)
        setMember(group, false);
    if (monthCardOn()) setMember("node_ToMonthCard", false);
    runTimeline("start");
}

void ShopTopLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    const MVoice& voice = MVoiceDao::selectById(kNaviVoiceId);
    // A voice row without a file id is skipped, and the screen opens without the greeting.
    if (!voice.voiceFileId.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    DateBoundaryLogic::checkChangeDate();
}

// Routes a finished request by its path. Recovery by stone and recovery by item have separate
// paths but share one handler, as the player gets the same notice for both.
void ShopTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<ShopTopLayer, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::Paying::shopRecoverStamina, &ShopTopLayer::shopRecoverStaminaReply},
        {reqpath::ConfigStaminaItemRecovery::recover, &ShopTopLayer::shopRecoverStaminaReply},
        {reqpath::ConfigSalesShopList::list, &ShopTopLayer::listReply},
    };
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

// The result code is read through a cast to ConfigBase; any code other than 0 goes to the error
// path. On success the displayed data is reloaded before the notice is put up.
void ShopTopLayer::shopRecoverStaminaReply(const std::string& apiPath, engine::Ref* request) {
    // A recovery the server refused recovered nothing: its error, never the success notice.
    if (auto* reply = dynamic_cast<ConfigBase*>(request); reply && reply->getResultCode() != 0) {
        eventConnectionError(apiPath, request);
        return;
    }
    reloadSetDispData();
    viewSingleButtonPopup(lang("01421"), lang("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          "");
}

// Fills in what depends on the shop list and then reveals the buttons that onEnter hid. It relies
// on showSaleIcons having run before, in onEnter.
void ShopTopLayer::listReply(const std::string&, engine::Ref*) {
    const ConfigSalesShopList* list = ConfigSalesShopList::getInstance();
    if (monthCardOn()) {
        setMember("node_ToMonthCard", true);
        setMember("_saleIconToMonthCard", !list->activeMonthCard);
        setMember("_expireIconToMonthCard", list->monthCardGetPresentState == 2);
        setMember("_badgeLabel", list->monthCardGetPresentState == 2);
        // The label is looked up by name and cast, so a layout without it, or with another kind of
        // node there, just shows no day count.
        if (auto* label = dynamic_cast<engine::Label*>(_members["_remainBeginnerTimeMonthCard"].get()))
            label->setString(std::to_string(list->monthCardRemainDay));
        // The mark warns the holder of a running card that it is about to end: with 5 days left it
        // shows, with 6 it does not, and without an active card it stays hidden whatever the day
        // count.
        setMember("_salesIconBeginnerMonthCard", list->monthCardRemainDay <= 5 && list->activeMonthCard);
    }
    for (const char* group : kGroups)
        setMember(group, true);
    // Can only take the second beginner mark away. Whether it was shown at all was settled by
    // showSaleIcons, so a valid sale in the list does not bring back a mark hidden there.
    if (!list->isValidBeginnerSale()) setMember("_salesIconBeginner2", false);
    runTimeline("start");
}

// Whole hours or minutes, rounded down: 7199 seconds give 1 hour, 3600 give 60 minutes because the
// hour form starts above 3600, and 59 give 0 minutes. A negative rest, after the term has ended,
// counts as 0.
std::string ShopTopLayer::remainTimeText(long long secondsLeft, bool second) {
    const long long left = secondsLeft > 0 ? secondsLeft : 0;
    const bool hours = left > 3600;
    const std::string value = std::to_string(hours ? left / 3600 : left / 60);
    const char* key = hours ? (second ? "10288" : "10287") : (second ? "10290" : "10289");
    // The number replaces the placeholder "1" of the text, so it is passed as a string.
    return CCINIParserManager::getInstance()->getCNLang(key, "1", value.c_str());
}

// Sets the sale and beginner marks from data already on the device, without waiting for the list
// reply.
void ShopTopLayer::showSaleIcons() {
    const bool saleNow = ConfigShop::getInstance()->isSaleNow();
    setMember("_saleIconToCoinShop", !saleNow);
    setMember("_saleIconToItemShop", !saleNow);
    if (!findBeginnerItem()) {
        setMember("_salesIconBeginner", false);
        setMember("_salesIconBeginner2", false);
        // With no beginner item on offer both marks are hidden and the remaining time is not
        // worked out.
        return;
    }
    // Stays 0 when no positive term length is configured, and both labels then read 0 minutes.
    // Otherwise it is the term's end minus the synchronised time, in seconds.
    long long left = 0;
    if (PelmoraAppConfig::getAsInt(APP_CONFIG_BEGINNER_TERM_HOUR, 0) > 0)
        left = PaymentSalesLogic::beginnerTermEnd() - TimeSyncLogic::getInstance()->getSyncedUnixTime();
    if (auto* label = dynamic_cast<engine::Label*>(_members["_remainBeginnerTime"].get()))
        label->setString(remainTimeText(left, false));
    if (auto* label = dynamic_cast<engine::Label*>(_members["_remainBeginnerTime2"].get()))
        label->setString(remainTimeText(left, true));
    setMember("_salesIconBeginner", true);
    setMember("_salesIconBeginner2", true);
}

// Starts the way out; _pendingTarget must already hold the destination, since the end of the
// hiding reads it. The fallback goes through the scheduler instead of calling directly, so the
// caller can finish its own steps, such as starting the "end" timeline, first.
void ShopTopLayer::hideCaptionThenLeave() {
    if (caption)
        caption->hide();
    else // without a caption no end of its hiding would come, and the screen could never be left
        scheduleOnce([this](float) { notifyCaptionEndComplete(nullptr); }, 0.0f, "captionEndFallback");
}

// The target is stored before the caption is hidden, because the callback at the end of the hiding
// takes whatever value stands there at that moment.
void ShopTopLayer::leaveFor(int sceneType) {
    _pendingTarget = sceneType;
    hideCaptionThenLeave();
    runTimeline("end");
}

void ShopTopLayer::toCoinShopCallback() {
    leaveFor(SCENE_SHOP_COIN);
}

void ShopTopLayer::onClickedBtnToCoinShop(engine::Ref*, unsigned int) {
    playSE("11001");
    leaveFor(SCENE_SHOP_COIN);
}

void ShopTopLayer::onClickedBtnToItemShop(engine::Ref*, unsigned int) {
    playSE("11001");
    leaveFor(SCENE_SHOP_ITEM);
}

void ShopTopLayer::onClickedBtnToLimitedItemShop(engine::Ref*, unsigned int) {
    playSE("11001");
    leaveFor(SCENE_SHOP_LIMITED_ITEM);
}

void ShopTopLayer::onClickedBtnToMonthCard(engine::Ref*, unsigned int) {
    playSE("11001");
    leaveFor(SCENE_SHOP_VIP_CARD_LAYER);
}

// Picks one of four outcomes, and the order matters: a full bar stops before anything can be
// spent, a recovery item is offered before coins, and the coin shop is suggested when there is
// neither.
void ShopTopLayer::onClickedBtnCureStamina(engine::Ref*, unsigned int) {
    playSE("11001");
    const long long me = PlatformUtils::getAccountId<long long>();
    const TAccount& account = TAccountDao::selectById(me);
    const TCoin& coin = TCoinDao::selectById(me);
    // Stamina may stand above its limit, so 120 of 100 counts as full just like 100 of 100.
    if (account.stamina >= account.staminaLimit) {
        viewSingleButtonPopup(lang("01423"), lang("10001"), engine::CallFunc::create([this] {
                                  playSE("11001");
                                  hidePopup(false);
                              }),
                              "");
        return;
    }
    if (UserItemLogic::isHaveStaminaRecoveryItem()) {
        // Offers one piece of the first recovery item in the list; front() is valid because the
        // check above found at least one.
        showStaminaRecoveryItemPopup(
            static_cast<long>(UserItemLogic::getStaminaRecoveryItems().front().itemId), 1);
        return;
    }
    // Both coin balances count together, and one is widened first so the sum is made in 64 bits.
    // With 0 and 3 the coin popup opens; with 0 and 0 the code goes on to the offer of the coin
    // shop.
    if (static_cast<long long>(coin.coin) + coin.fCoin > 0) {
        showStaminaRecoveryCoinPopup();
        return;
    }
    viewDoubleButtonPopup(lang("01424"), lang("01425"), engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                          }),
                          lang("01426"), engine::CallFunc::create([this] {
                              playSE("11001");
                              toCoinShopCallback();
                          }),
                          "");
}

// Offers recovery with an item. OK sends the request straight from this popup, with no second
// question, unlike the coin popup.
void ShopTopLayer::showStaminaRecoveryItemPopup(long itemId, int count) {
    ShopUseCoinStaminaRecoverPopup* popup = ShopUseCoinStaminaRecoverPopup::createPopup();
    if (!popup) return;
    popup->setName(ShopUseCoinStaminaRecoverPopup::kPopupName);
    popup->setCallbackOnOk([this](QuestStaminaRecoverConfirmPopup* shown) {
        playSE("11001");
        // An item list emptied since the popup opened sends nothing.
        _recovery.sendItem(this);
        shown->close();
    });
    popup->setCallbackOnCancel([](QuestStaminaRecoverConfirmPopup* shown) {
        playSE("11002");
        shown->close();
    });
    popup->setDispItemData(itemId, count);
    popup->open();
    addChild(popup, ShopUseCoinStaminaRecoverPopup::kZOrder);
}

// Offers recovery with coins. Its OK spends nothing yet: the popup closes and a reminder asks
// again, and the request goes out from cureStaminaCallback once that is confirmed.
void ShopTopLayer::showStaminaRecoveryCoinPopup() {
    ShopUseCoinStaminaRecoverPopup* popup = ShopUseCoinStaminaRecoverPopup::createPopup();
    if (!popup) return;
    // keyBackClicked looks for exactly this name on the running scene, so the two must be changed
    // together.
    popup->setName("pelmora-popup");
    popup->setDispData();
    popup->setCallbackOnOk([this](QuestStaminaRecoverConfirmPopup* shown) {
        playSE("11001");
        // Closed before the reminder opens, so the two popups do not stand on top of each other.
        shown->close();
        StaminaRecoveryRequests::showRemind(this, lang("01427"), [this] { cureStaminaCallback(); });
    });
    popup->setCallbackOnCancel([](QuestStaminaRecoverConfirmPopup* shown) {
        playSE("11002");
        shown->close();
    });
    popup->open();
    popup->show(this);
}

void ShopTopLayer::cureStaminaCallback() {
    _recovery.sendStone(this);
}

void ShopTopLayer::onClickedBtnExpandCardLimit(engine::Ref*, unsigned int) {
    playSE("11001");
    // The expansion is run by the part the constructor installed on this layer; if it is not
    // found, the tap has no effect beyond the sound.
    if (ExpandCardLimit* expand = ExpandCardLimit::findOn(this)) expand->showExpandCardLimitPopup();
}

// One press undoes one thing: the layer's own popup, then the card-limit part, the warehouse part,
// and the popups found by name. Only when none of them takes the key does the screen itself go
// back.
void ShopTopLayer::keyBackClicked(engine::Event* event) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (auto* expand = ExpandCardLimit::findOn(this); expand && expand->keyBackClicked(event)) return;
    if (auto* warehouse = PrinceWarehouseModule::findOn(this); warehouse && warehouse->keyBackClicked(event))
        return;
    // A popup closes as its own buttons close it; another node just goes.
    auto close = [](engine::Node* node) {
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(node))
            popup->close();
        else
            node->removeFromParent();
    };
    // There may be no running scene, so every search on it is guarded; the search among this
    // layer's own children works without it.
    engine::Node* root = engine::Director::getInstance()->getRunningScene();
    if (root) {
        if (engine::Node* popup = root->getChildByName("pelmora-popup")) {
            close(popup);
            return;
        }
    }
    engine::Node* staminaPopup = getChildByName("pelmora-popup-QuestStaminaRecoverConfirmPopup");
    // The reminder is sought on the scene, not on this layer, and only when no item popup is open
    // here.
    if (!staminaPopup && root) staminaPopup = root->getChildByName("pelmora-popup-CommonRemindPopup");
    if (staminaPopup) {
        playSE("11002");
        close(staminaPopup);
        return;
    }
    pressedBack(caption);
}

// Also reached from the back key, so both ways back play the same sound and lead to the top page.
void ShopTopLayer::pressedBack(Caption*) {
    playSE("11002");
    leaveFor(SCENE_TOP_PAGE);
}

// The caption's button is enabled once its entry has finished, so it cannot be pressed while the
// caption is still coming in.
void ShopTopLayer::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

// The one place in this layer where the scene changes. The caption is not used, which lets the
// fallback in hideCaptionThenLeave pass null.
void ShopTopLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_pendingTarget, nullptr));
}
