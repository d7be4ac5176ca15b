/*
 * Runs the present box: it loads the list, receives presents singly or together, sells orbs and
 * shows the outcome in popups. Requests go out through config singletons with this layer as
 * delegate, and their replies return to eventConnectionEnd, which picks a handler by path.
 * Receiving together and selling all set _isReloadAfterReceive and request the list again, so
 * their outcome is handled in listReply once the fresh list is there. _isConnecting makes the
 * buttons refuse a second request until a reply handler or an error clears it.
 */
#include "Classes/pelmora/Scene/present/PresentTopLayer.h"

#include "Classes/pelmora/Config/ConfigPresentReceive.h"
#include "Classes/pelmora/Config/ConfigPresentReceiveDirectWarehouse.h"
#include "Classes/pelmora/Config/ConfigPresentReceiveTogether.h"
#include "Classes/pelmora/Config/ConfigPresentSaleOrb.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/present/PresentDetailPopup.h"
#include "Classes/pelmora/parts/present/PresentListBox.h"
#include "Classes/pelmora/parts/present/PresentListItem.h"
#include "Classes/pelmora/parts/present/PresentParts.h"
#include "Classes/pelmora/parts/present/PresentReceiveGuidePopup.h"
#include "Classes/pelmora/parts/present/PresentReceiveTogetherConfirmPopup.h"
#include "Classes/pelmora/parts/present/PresentReceiveTogetherPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiGrantItemPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiLimitBreakPopup.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PresentReceiveDirectWarehousePopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"

namespace {

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

} // namespace

// The three helpers are attached to the layer here and looked up again with findOn in
// keyBackClicked, where they get the back key ahead of the base class.
PresentTopLayer::PresentTopLayer() {
    ExpandCardLimit::installOn(this);
    PrinceWarehouseModule::installOn(this);
    MissionClearNotification::installOn(this);
}

// The configs are singletons that outlive this layer, so each one that may hold it as delegate has
// to let go here. A new request class used with setDelegate(this) belongs in this list too.
PresentTopLayer::~PresentTopLayer() {
    replytable::unhook(this,
                       {ConfigPresent::getInstance(), ConfigPresentReceive::getInstance(),
                        ConfigPresentReceiveTogether::getInstance(),
                        ConfigPresentReceiveDirectWarehouse::getInstance(),
                        ConfigPresentSaleOrbOne::getInstance(), ConfigPresentSaleOrbAll::getInstance()});
    ConfigSectionTutorial::clearDelegate(this);
}

engine::SEL_CCControlHandler PresentTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    static constexpr handlertable::Button<PresentTopLayer> kButtons[] = {
        {"onClickedReceiveTogetherButton", &PresentTopLayer::onClickedReceiveTogetherButton},
        {"onClickedHistoryButton", &PresentTopLayer::onClickedHistoryButton},
        {"onClickedChooseSaleButton", &PresentTopLayer::onClickedChooseSaleButton},
        {"onClickedAllSaleButton", &PresentTopLayer::onClickedAllSaleButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PresentBaseLayer::onResolveCCBCCControlSelector(target, name);
}

// The base call comes first because _parameter is read right after it. The list is requested here
// and not in onEnter; resumeMode keeps its value until listReply has acted on it and set it back
// to 0.
void PresentTopLayer::setSceneParameter(PresentSceneParameter* parameter) {
    PresentBaseLayer::setSceneParameter(parameter);
    _isReloadAfterReceive = false;
    if (_parameter->resumeMode == 2) _receiveMode = 1;
    loadPresentList(0);
}

void PresentTopLayer::onEnter() {
    PresentBaseLayer::onEnter();
    setCaption(SCENE_PRESENT_TOP, true, this);
}

void PresentTopLayer::onEnterTransitionDidFinish() {
    PresentBaseLayer::onEnterTransitionDidFinish();
    // The callback puts up the tutorial parts directly; when a start request is answered instead,
    // sectionTutorialStartReply gets to the same method after a short delay.
    ConfigSectionTutorial::getInstance()->startOrShowSectionTutorial(currentPelmoraSceneType(), this,
                                                                     [this] { setSectionTutorialParts(0); });
}

void PresentTopLayer::setSectionTutorialParts(float) {
    const int type = currentPelmoraSceneType();
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    parts->setWindowVisible(false);
    parts->setTag(kTutorialTag);
    parts->setWaitManager(this);
    addChild(parts, 2147483643);
    parts->setCallbackSectionInitialError([this](TutorialMessageParts* shown) { removeChild(shown, true); });
    parts->initializeSectionParts(this, type, 0, 0);
    // Finishing only hides the window. The node stays attached until the finish request is
    // answered or fails, when removeTutorialParts finds it by kTutorialTag.
    parts->setCallbackMessageFinish([this, type](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(type, this, 0);
    });
}

void PresentTopLayer::createListBox() {
    PresentBaseLayer::createListBox();
    _listBox->setCallbackOnReceive([this](PresentListItem* item) { onClickedReceiveButton(item); });
    _listBox->setCallbackOnTouch([this](PresentListItem* item) { onTouchedCell(item); });
    _listBox->buildListView(listAreaSize());
    if (_listBox->getTableView()) _listBox->getTableView()->showListItem();
}

// Does not test _isConnecting, because the reloads after receiving together and after selling all
// start while that flag is still set. The unused float lets the method serve as a scheduler
// callback.
void PresentTopLayer::loadPresentList(float) {
    startConnect();
    ConfigPresent::getInstance()->setDelegate(this);
    ConfigPresent::getInstance()->sendTo(reqpath::ConfigPresent::listEx);
}

// The flag is no counter: receiving together calls this twice, once for the receipt and once for
// the reload, and the single endConnect in listReply clears it.
void PresentTopLayer::startConnect() {
    _isConnecting = true;
    showLoadingConnect();
}

void PresentTopLayer::endConnect() {
    _isConnecting = false;
    _warehouseSent = -1;
    hideLoadingConnect();
}

void PresentTopLayer::onTouchedCell(PresentListItem* item) {
    if (!item || item->isTextShown()) return;
    playSE("11001");
    // Comes after the sound, so a tap during a request still clicks but opens nothing.
    if (_isConnecting) return;
    PresentDetailPopup* popup = PresentDetailPopup::createPopup();
    if (!popup) return;
    popup->setName("PresentDetailPopup");
    popup->setItemInfo(item->getItemInfo());
    popup->setCallBackOnReceive([this](PresentDetailPopup* shown) {
        playSE("11001");
        shown->close();
        receivePresent(shown->getItemInfo());
    });
    popup->setCallBackOnBack([](PresentDetailPopup* shown) {
        playSE("11002");
        shown->close();
    });
    popup->open();
    addChild(popup, kPopupZ);
}

void PresentTopLayer::onClickedReceiveButton(PresentListItem* item) {
    playSE("11001");
    if (!item || _isConnecting) return;
    receivePresent(item->getItemInfo());
}

// Takes the info by value, so the request does not depend on the cell or popup it came from. An id
// that is no longer in the list ends the call without a request or message.
void PresentTopLayer::receivePresent(ConfigPresent::PresentInfo info) {
    ConfigPresent* present = ConfigPresent::getInstance();
    if (!present->isById(info.presentId)) return;
    _receiveMode = 0;
    _isDirectWarehouse = 0;
    // An earlier receipt whose reload failed and was not retried has had its turn.
    _isReloadAfterReceive = false;
    startConnect();
    ConfigPresentReceive* receive = ConfigPresentReceive::getInstance();
    receive->setPresentData(info.presentId, present->getPresentOffset(info.presentId));
    receive->setDelegate(this);
    receive->sendTo(_receiveOneApi);
}

void PresentTopLayer::onClickedReceiveTogetherButton(engine::Ref*, unsigned int) {
    // With no list getter, a running request or an empty list, the button does nothing and makes
    // no sound.
    if (!_listGetFunc || _isConnecting) return;
    const std::vector<ConfigPresent::PresentInfo>& list = _listGetFunc();
    if (list.empty()) return;
    playSE("11001");
    // Orbs are received without the confirmation popup that the other path opens, so the request
    // starts at once.
    if (_receiveTogetherApi == reqpath::ConfigPresentReceiveTogether::receiveAllOrbEx) {
        startConnect();
        // A single orb goes out on the single-receipt path. Its reply therefore lands in
        // receiveOneReply, which updates the box in place, whereas two or more go through
        // receiveTogetherReply and a full reload.
        if (list.size() == 1) {
            ConfigPresentReceive* receive = ConfigPresentReceive::getInstance();
            receive->setPresentData(list[0].presentId,
                                    ConfigPresent::getInstance()->getPresentOffset(list[0].presentId));
            receive->setDelegate(this);
            receive->sendTo(_receiveOneApi);
        } else {
            ConfigPresentReceiveTogether::getInstance()->setDelegate(this);
            ConfigPresentReceiveTogether::getInstance()->sendTo(
                reqpath::ConfigPresentReceiveTogether::receiveAllOrbEx);
        }
        return;
    }
    _isDirectWarehouse = 0;
    _receiveMode = 1;
    PresentReceiveTogetherConfirmPopup* popup = PresentReceiveTogetherConfirmPopup::createFromFile();
    if (!popup) return;
    popup->setName(kConfirmPopupName);
    popup->setCallbackOnOk([this, popup] {
        // Tested again because time passes between opening the popup and this tap; once the first
        // tap has called startConnect, a second one sends nothing.
        if (_isConnecting) return;
        playSE("11001");
        popup->close();
        startConnect();
        ConfigPresentReceiveTogether* together = ConfigPresentReceiveTogether::getInstance();
        // The chosen category has to be in the config before sendTo, as the request is sent from
        // there.
        together->selectCategory = static_cast<int>(popup->getSelectFlg());
        together->setDelegate(this);
        together->sendTo(reqpath::ConfigPresentReceiveTogether::receiveSelect);
    });
    popup->setCallbackOnCancel([popup] {
        playSE("11002");
        popup->close();
    });
    popup->setCallbackOnSelect([popup] {
        playSE("11001");
        popup->checkButtonState();
    });
    popup->open();
    addChild(popup, kConfirmZ);
}

void PresentTopLayer::onClickedHistoryButton(engine::Ref*, unsigned int) {
    // leaveFor refuses a second call by itself; this test also keeps the sound from playing again.
    if (_isLeaving) return;
    playSE("11001");
    leaveFor(SCENE_PRESENT_HISTORY);
}

void PresentTopLayer::onClickedChooseSaleButton(engine::Ref*, unsigned int) {
    playSE("11001");
    const std::int64_t id = _selectedOrbPresent.presentId;
    // An id of 0 means that no orb is selected. saleOneOrbReply puts it back to 0 after a sale, so
    // another tap needs a new selection first.
    if (id == 0 || _isConnecting || !ConfigPresent::getInstance()->isById(id)) return;
    // Sets the flag alone, without the loading display of startConnect, which is why
    // saleOneOrbReply can clear the flag alone as well.
    _isConnecting = true;
    ConfigPresentSaleOrbOne* sale = ConfigPresentSaleOrbOne::getInstance();
    sale->setPresentData(id);
    sale->setDelegate(this);
    sale->sendTo(reqpath::ConfigPresentSaleOrb::saleOneOrb);
}

void PresentTopLayer::onClickedAllSaleButton(engine::Ref*, unsigned int) {
    playSE("11001");
    if (!_listGetFunc || _listGetFunc().empty() || _isConnecting) return;
    _isConnecting = true;
    ConfigPresentSaleOrbAll::getInstance()->setDelegate(this);
    ConfigPresentSaleOrbAll::getInstance()->sendTo(reqpath::ConfigPresentSaleOrb::saleAllOrb);
}

// Both badges are set whichever tab is open, since the counts come from ConfigPresent and not from
// the list on show.
void PresentTopLayer::refreshBadges() {
    setBadge(kItemTab, ConfigPresent::getInstance()->getPresentCount());
    setBadge(kOrbTab, ConfigPresent::getInstance()->getOrbCount());
}

void PresentTopLayer::downloadCards(const std::vector<std::int64_t>& cardIds) {
    // Without a preloader the cards are skipped. An empty id list registers nothing, but download
    // is still called.
    if (!resourcePreloader) return;
    for (std::int64_t id : cardIds)
        resourcePreloader->registerCard(static_cast<long>(id), 7, false);
    resourcePreloader->download(std::function<void()>(), false, true);
}

void PresentTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    using L = PresentTopLayer;
    // The list and a single receipt show their own badges when they are done.
    const replytable::Row<L> finishing[] = {
        {reqpath::ConfigPresent::listEx, &L::listReply},
        {_receiveOneApi, &L::receiveOneReply},
    };
    // A match here returns early, because these handlers call refreshBadges themselves or leave
    // for another scene. The tables are built anew on each call since they hold member paths,
    // which have to be the same now as when the request was sent.
    if (replytable::dispatch(*this, finishing, apiPath)) return;
    const replytable::Row<L> rows[] = {
        {_receiveTogetherApi, &L::receiveTogetherReply},
        {ConfigSectionTutorial::kStartPath, &L::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &L::removeTutorialParts},
        {ConfigPresentReceiveDirectWarehouse::requestTag, &L::receiveDirectWarehouseReply},
        {reqpath::ConfigPresentSaleOrb::saleOneOrb, &L::saleOneOrbReply},
        {reqpath::ConfigPresentSaleOrb::saleAllOrb, &L::saleAllOrbReply},
    };
    replytable::dispatch(*this, rows, apiPath);
    // Runs even when no row matched, so a reply with an unknown path still updates the badges.
    refreshBadges();
}

void PresentTopLayer::receiveTogetherReply() {
    // Must be set before the reload, as listReply decides by it. For three presents received
    // together, this reply sets the flag and requests the list, and only the list's reply shows
    // what was received; the card downloads start without waiting for it.
    _isReloadAfterReceive = true;
    loadPresentList(0);
    downloadCards(ConfigPresentReceiveTogether::getInstance()->receivedCardIdList);
}

void PresentTopLayer::sectionTutorialStartReply() {
    scheduleOnce([this](float dt) { setSectionTutorialParts(dt); }, 0.1f, "sectionTutorialParts");
}

// Serves both the reply and the failure of the finish request, so the tutorial cannot stay on
// screen after an error; with no parts attached it does nothing.
void PresentTopLayer::removeTutorialParts() {
    if (auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag)))
        parts->removeFromParentAndCleanup(true);
}

void PresentTopLayer::receiveDirectWarehouseReply() {
    // Follows the same reload as receiveTogetherReply, with the card ids taken from the warehouse
    // config; listReply tells the two apart by _isDirectWarehouse.
    _isReloadAfterReceive = true;
    loadPresentList(0);
    downloadCards(ConfigPresentReceiveDirectWarehouse::getInstance()->receivedCardIdList);
}

void PresentTopLayer::saleOneOrbReply() {
    // The list is rebuilt without asking the server again. The selected id is cleared last, after
    // the popup has been created.
    if (ConfigPresentSaleOrbOne::getInstance()->isSold) {
        if (_listBox) _listBox->buildListView(listAreaSize());
        reloadSetDispData();
        createSalePresentPopup();
        _selectedOrbPresent.presentId = 0;
    }
    // Not sold: the buttons come back all the same.
    _isConnecting = false;
}

void PresentTopLayer::saleAllOrbReply() {
    // Keeps the buttons refusing during the 0.1 seconds before the reload starts; endConnect in
    // listReply clears the flag.
    _isConnecting = true;
    _isReloadAfterReceive = true;
    // Tells listReply that this reload follows a sale, so that on the orb tab it shows no popup
    // about received presents.
    _isSaleAllDone = true;
    if (_listBox) _listBox->buildListView(listAreaSize());
    scheduleOnce([this](float dt) { loadPresentList(dt); }, 0.1f, "reloadAfterSale");
    viewSingleButtonPopup(presentparts::lang("10264"), presentparts::lang("10001"),
                          engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          "");
}

void PresentTopLayer::listReply() {
    endConnect();
    // After a receipt or a sale of all, the existing list box is kept and only its view is
    // rebuilt. Any other load, such as the first one, creates the box with its callbacks.
    if (_isReloadAfterReceive) {
        if (_listBox) _listBox->buildListView(listAreaSize());
        reloadSetDispData();
        reloadSetDispDataGlobalMenu();
        // On the orb tab the cases are tested in order: direct warehouse, sale of all, then
        // receiving together. With four orbs received the count is 4 and the result popup opens;
        // with a count of 0 the popup for nothing received appears, using the message id of the
        // config that handled the request.
        if (_isOrbTab) {
            if (_isDirectWarehouse) {
                ConfigPresentReceiveDirectWarehouse* warehouse =
                    ConfigPresentReceiveDirectWarehouse::getInstance();
                if (warehouse->getReceiveCount() > 0)
                    createReceiveDirectWarehousePopup();
                else
                    createDidNotReceivePresentPopup(warehouse->messageTemplateId);
            } else if (_isSaleAllDone) {
                _isSaleAllDone = false;
            } else if (ConfigPresentReceiveTogether::getInstance()->getReceiveCount() > 0) {
                createReceiveTogetherPopup();
            } else {
                createDidNotReceivePresentPopup(
                    ConfigPresentReceiveTogether::getInstance()->messageTemplateId);
            }
            _isReloadAfterReceive = false;
        } else {
            // First-time memory pieces go before everything else on the item tab. The return skips
            // the badges and leaves _isReloadAfterReceive set; setSceneParameter clears it when
            // the box is next given a parameter.
            if (!getFirstGetAnimTargetMemoryPieceIdList().empty()) {
                goFirstGet(1);
                return;
            }
            // The callback gets true here, after a receipt made on this screen, and false below,
            // where the box resumes with resumeMode 2.
            memopiChain(ConfigMemopiInfo::getInstance()->load(), [this] { afterTogetherChain(true); });
            _isReloadAfterReceive = false;
        }
    } else {
        if (_parameter->resumeMode == 1) {
            viewSingleButtonPopup(presentparts::lang("00841"), presentparts::lang("10001"),
                                  engine::CallFunc::create([this] {
                                      hidePopup(false);
                                      // The tab is read when the button is tapped, not when the
                                      // popup opens, so the chain follows the tab shown at that
                                      // moment.
                                      if (!_isOrbTab)
                                          memopiChain(ConfigMemopiInfo::getInstance()->load(),
                                                      [] { ConfigMemopiInfo::getInstance()->clear(); });
                                  }),
                                  kReceivedPopupName);
        } else if (_parameter->resumeMode == 2 && !_isOrbTab) {
            memopiChain(ConfigMemopiInfo::getInstance()->load(), [this] { afterTogetherChain(false); });
        }
        createListBox();
        // Uses up the resume state. With resumeMode 1 the first list reply opens the popup; the
        // next plain load finds 0 and opens none.
        _parameter->resumeMode = 0;
        _isReloadAfterReceive = false;
    }
    refreshBadges();
}

void PresentTopLayer::receiveOneReply() {
    endConnect();
    ConfigPresentReceive* receive = ConfigPresentReceive::getInstance();
    // A refused receipt still counts as an answered request: the list stays as it is, and the
    // player gets the reason through the message id.
    if (!receive->isReceived) {
        createDidNotReceivePresentPopup(receive->messageTemplateId);
        refreshBadges();
        return;
    }
    // Leaves before the list is rebuilt or the popup opens. The 0 passed on marks a single
    // receipt, against 1 in listReply, just as _receiveMode does.
    if (!_isOrbTab && !getFirstGetAnimTargetMemoryPieceIdList().empty()) {
        goFirstGet(0);
        return;
    }
    if (_listBox) {
        // The offset is read before the rebuild and put back after it, so the player stays at the
        // same place in the list when receiving one present after another.
        const float offset = _listBox->getScrollOffsetY();
        _listBox->buildListView(listAreaSize());
        _listBox->setScrollOffsetY(offset);
    }
    reloadSetDispData();
    reloadSetDispDataGlobalMenu();
    // The path is compared because the same config also serves the orb tab. A recoverCount of 1
    // schedules a reload 0.1 seconds later, while 0 keeps the list just rebuilt.
    if (_receiveOneApi == reqpath::ConfigPresentReceive::receiveOneEx && receive->recoverCount > 0)
        scheduleOnce([this](float dt) { reloadPresentList(dt); }, 0.1f, "reloadAfterRecover");
    createTookPresentPopup();
    downloadCards(receive->receivedCardIdList);
    refreshBadges();
}

void PresentTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    using L = PresentTopLayer;
    // Comes first and for every path, so that the buttons work again whichever request failed. The
    // base class handles the error last, after the screen has been put in order.
    endConnect();
    // Can be static, unlike the tables in eventConnectionEnd, because it holds fixed paths only.
    static const replytable::Row<L> kRows[] = {
        {reqpath::ConfigPresent::listEx, &L::listFailed},
        {ConfigSectionTutorial::kFinishPath, &L::removeTutorialParts},
    };
    replytable::dispatch(*this, kRows, apiPath);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void PresentTopLayer::listFailed() {
    // Cleared before createListBox, so the box is built empty and not from the presents of an
    // earlier load.
    ConfigPresent::getInstance()->clearPresentList();
    // The flag stays: the error popup's retry reloads the box, and that reply still shows
    // what was received.
    createListBox();
}

// Each press is given to the first match in this order, so one press does not close several
// popups. A new popup has to be entered before the base call, or the key would go past it to the
// base class.
void PresentTopLayer::keyBackClicked(engine::Event* event) {
    // Gives null for a missing child, for one that is no PelmoraPopupBase and for a popup that is
    // closed but still attached, so a closing popup does not swallow the key.
    auto openChild = [this](const char* name) {
        auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(name));
        return popup && popup->isOpen() ? popup : nullptr;
    };
    if (PelmoraPopupBase* popup = openChild("PresentDetailPopup")) return popup->close();
    if (PelmoraPopupBase* popup = openChild("PresentReceiveTogetherPopup")) return popup->close();
    if (PelmoraPopupBase* popup = openChild(kConfirmPopupName)) return popup->execBackKey();
    // From here to the grant popup, being attached is enough; isOpen() is not asked.
    if (auto* guide = dynamic_cast<PresentReceiveGuidePopup*>(getChildByName("PresentReceiveGuidePopup")))
        return guide->invokeButtonEventCancel();
    if (auto* warehouse =
            dynamic_cast<PelmoraPopupBase*>(getChildByName("PresentReceiveDirectWarehousePopup")))
        return warehouse->close();
    if (auto* limitBreak = dynamic_cast<MemopiLimitBreakPopup*>(getChildByName(kLimitBreakName)))
        return limitBreak->keyBackClicked();
    if (auto* grant = dynamic_cast<MemopiGrantItemPopup*>(getChildByName(kGrantItemName)))
        return grant->keyBackClicked();
    // Only the popup that listReply opens under kReceivedPopupName is handled here; another
    // current popup falls through to the steps below.
    if (currentPopup && currentPopup->isOpen() && currentPopup->getName() == kReceivedPopupName) {
        hidePopup(true);
        createRewardPopup();
        return;
    }
    // The attached helpers report whether they used the key. On false the search goes on, and the
    // base class gets the key only when none of them took it.
    if (auto* expand = ExpandCardLimit::findOn(this); expand && expand->keyBackClicked(event)) return;
    if (auto* warehouse = PrinceWarehouseModule::findOn(this); warehouse && warehouse->keyBackClicked(event))
        return;
    if (auto* mission = MissionClearNotification::findOn(this); mission && mission->keyBackClicked(event))
        return;
    PresentBaseLayer::keyBackClicked(event);
}
