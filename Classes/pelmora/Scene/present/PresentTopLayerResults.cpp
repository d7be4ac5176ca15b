// What the present box shows after a reply: the received popup, the memory-piece popups and
// first-get scene, the summaries, the mission-clear notice, the welcome party, and the road
// of presents refused for a full card box.
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/Config/ConfigPresentReceive.h"
#include "Classes/pelmora/Config/ConfigPresentReceiveDirectWarehouse.h"
#include "Classes/pelmora/Config/ConfigPresentReceiveTogether.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/Scene/present/PresentTopLayer.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/LogInBonusInfo.h"
#include "Classes/pelmora/data/MMessageTemplateDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/navigation/MemopiFirstGetLayerParameter.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/present/PresentParts.h"
#include "Classes/pelmora/parts/present/PresentReceiveGuidePopup.h"
#include "Classes/pelmora/parts/present/PresentReceiveTogetherPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiGrantItemPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiLimitBreakPopup.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PresentReceiveDirectWarehousePopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace {

// Presents refused with this id lead straight to the guide popup. The other two ids lead there
// only in some cases, which createDidNotReceivePresentPopup sorts out.
constexpr int kGuideFull = 1003;
constexpr int kGoldOrFull = 1005;
constexpr int kWarehouseFull = 1007;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

std::string lang(const char* id) {
    return presentparts::lang(id);
}

} // namespace

// Keeps the ids whose row exists and has rarity 5, in the order of the reply. With 10 (rarity 5),
// 11 (rarity 4) and 12 (no row) the result is just 10. The isById test comes first so that
// selectById is asked only for rows that exist.
std::vector<std::int64_t> PresentTopLayer::getFirstGetAnimTargetMemoryPieceIdList() {
    std::vector<std::int64_t> ids;
    for (std::int64_t id : ConfigMemopiInfo::getInstance()->load().firstGetMemoryPieceIdList)
        if (MMemoryPieceDao::isById(id) && MMemoryPieceDao::selectById(id).rare == 5) ids.push_back(id);
    return ids;
}

// Reads the ids from ConfigMemopiInfo at the moment of the call, so it has to run before anything
// clears that info. The present box is the next scene, and the box's own return scene travels
// along so that leaving it later still leads back; without a parameter that is the top page.
void PresentTopLayer::goFirstGet(int receiveKind) {
    auto* parameter = new MemopiFirstGetLayerParameter();
    parameter->memoryPieceIds = getFirstGetAnimTargetMemoryPieceIdList();
    parameter->receiveMode = receiveKind;
    parameter->nextSceneType = SCENE_PRESENT_TOP;
    parameter->presentReturnSceneType = _parameter ? _parameter->returnSceneType : SCENE_TOP_PAGE;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_MEMOPI_FIRST_GET, parameter));
}

// Shows one popup per entry by calling itself with the next index whenever a popup closes. With
// two entries it runs for index 0 and 1, and index 2 fails the size test and runs `ending`. An
// empty list, another tab than the item tab or a popup that can't be created also goes straight to
// `ending`, so the flow behind it is never lost.
void PresentTopLayer::createMemopiLimitBreakPopup(std::vector<MemopiLimitBreak> list, int index,
                                                  std::function<void()> ending) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size() && _parameter &&
        _parameter->tab == kItemTab) {
        if (MemopiLimitBreakPopup* popup = MemopiLimitBreakPopup::createPopup()) {
            popup->setName(kLimitBreakName);
            popup->setDispData(list[static_cast<std::size_t>(index)]);
            popup->callbackOnClosed = [this, list, index, ending](MemopiLimitBreakPopup* shown) {
                // Removing the child may drop the last reference to the popup, and this lambda
                // with its captured list, index and ending lives inside it. The extra reference
                // keeps them alive until the next popup is made.
                engine::RefPtr<MemopiLimitBreakPopup> keep(shown);
                removeChild(shown, true);
                createMemopiLimitBreakPopup(list, index + 1, ending);
            };
            addChild(popup, kConfirmZ);
            return;
        }
    }
    if (ending) ending();
}

// One popup shows the whole list, unlike the limit-break popups. `ending` runs when it closes, or
// at once when there is nothing to show.
void PresentTopLayer::createMemopiGrantItemPopup(std::vector<MemopiOverLimitBreakGrantItem> list, int count,
                                                 std::function<void()> ending) {
    if (!list.empty() && _parameter && _parameter->tab == kItemTab) {
        if (MemopiGrantItemPopup* popup = MemopiGrantItemPopup::createPopup()) {
            popup->setName(kGrantItemName);
            popup->setDispData(list, count);
            popup->callbackOnClosed = [this, ending](MemopiGrantItemPopup* shown) {
                // `ending` is still read from this closure after the removal, so the popup has to
                // outlive the call.
                engine::RefPtr<MemopiGrantItemPopup> keep(shown);
                removeChild(shown, true);
                if (ending) ending();
            };
            addChild(popup, kConfirmZ);
            return;
        }
    }
    if (ending) ending();
}

// Copies of `info` go into the closures, so the chain still has its grant items if
// ConfigMemopiInfo is cleared while a popup is open. When neither step has anything to show,
// `ending` runs inside this very call.
void PresentTopLayer::memopiChain(const MemopiInfo& info, std::function<void()> ending) {
    createMemopiLimitBreakPopup(info.limitBreakPieceList, 0, [this, info, ending] {
        createMemopiGrantItemPopup(info.overLimitBreakGrantItemList, info.grantItemPieceCount, ending);
    });
}

// Picks the closing popup from the config that made the request: a summary when at least one
// present was received, the refusal popup when the count is 0.
void PresentTopLayer::afterTogetherChain(bool saleAllCounts) {
    ConfigMemopiInfo::getInstance()->clear();
    if (_isDirectWarehouse) {
        ConfigPresentReceiveDirectWarehouse* warehouse = ConfigPresentReceiveDirectWarehouse::getInstance();
        if (warehouse->getReceiveCount() > 0)
            createReceiveDirectWarehousePopup();
        else
            createDidNotReceivePresentPopup(warehouse->messageTemplateId);
        return;
    }
    // The sale-all flag works once: it swallows this summary and is reset, so the next receipt
    // shows its own. Callers passing false leave the flag as it is.
    if (saleAllCounts && _isSaleAllDone) {
        _isSaleAllDone = false;
        return;
    }
    ConfigPresentReceiveTogether* together = ConfigPresentReceiveTogether::getInstance();
    if (together->getReceiveCount() > 0)
        createReceiveTogetherPopup();
    else
        createDidNotReceivePresentPopup(together->messageTemplateId);
}

void PresentTopLayer::createTookPresentPopup() {
    // Taken when the popup opens and captured by value, so the OK tap works on the info of this
    // reply.
    const MemopiInfo info = ConfigMemopiInfo::getInstance()->load();
    viewSingleButtonPopup(lang("00841"), lang("10001"), engine::CallFunc::create([this, info] {
                              hidePopup(false);
                              engine::log(engine::LogLevel::Debug, "=================== _sendPOrbValue =%d",
                                          _isOrbTab ? 1 : 0);
                              // On the orb tab the flow ends with the popup; neither the
                              // memory-piece chain nor the mission and party checks follow.
                              if (_isOrbTab) return;
                              memopiChain(info, [this] {
                                  ConfigMemopiInfo::getInstance()->clear();
                                  createRewardPopup();
                              });
                          }),
                          kReceivedPopupName);
}

void PresentTopLayer::createReceiveTogetherPopup() {
    PresentReceiveTogetherPopup* popup = PresentReceiveTogetherPopup::createPopup();
    // Without a popup there is no OK tap to carry on, so the mission and party checks start from
    // here instead. The warehouse summary does the same.
    if (!popup) return createRewardPopup();
    popup->setName("PresentReceiveTogetherPopup");
    popup->setCallBackOnOk([this](PresentReceiveTogetherPopup* shown) {
        playSE("11001");
        shown->close();
        createRewardPopup();
    });
    popup->open();
    addChild(popup, kPopupZ);
}

// Counts, receive info and message id are read from the config now, so the reply must already be
// stored in it.
void PresentTopLayer::createReceiveDirectWarehousePopup() {
    PresentReceiveDirectWarehousePopup* popup = PresentReceiveDirectWarehousePopup::createPopup();
    if (!popup) return createRewardPopup();
    ConfigPresentReceiveDirectWarehouse* warehouse = ConfigPresentReceiveDirectWarehouse::getInstance();
    popup->setDispInfo(static_cast<long>(warehouse->getReceiveInfo()), warehouse->getReceiveCount(),
                       warehouse->getDidNotReceiveCount(), warehouse->messageTemplateId);
    popup->setName("PresentReceiveDirectWarehousePopup");
    popup->setCallBackOnOk([this](PresentReceiveDirectWarehousePopup* shown) {
        playSE("11001");
        shown->close();
        createRewardPopup();
    });
    popup->open();
    addChild(popup, kPopupZ);
}

void PresentTopLayer::createSalePresentPopup() {
    viewSingleButtonPopup(lang("10264"), lang("10001"),
                          engine::CallFunc::create([this] { hidePopup(false); }), "");
}

// checkOpenParty follows either way: as the notice's callback when showNotificationPopup reports
// true, directly when it reports false or no mission part is on the scene.
void PresentTopLayer::createRewardPopup() {
    MissionClearNotification* mission = MissionClearNotification::findOn(this);
    if (mission && mission->showNotificationPopup(0, [this] { checkOpenParty(); })) return;
    checkOpenParty();
}

// Last step after a receipt. A waiting party takes the player to another scene, so the reminder
// about refused presents is skipped then.
void PresentTopLayer::checkOpenParty() {
    if (!ConfigGacha::getInstance()->getPartyList().empty()) {
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_PARTY_ANIM, new PartyAnimLayerParameter(SCENE_PRESENT_TOP)));
        return;
    }
    // Only a receive-together (mode 1) can take some presents and refuse others.
    // afterTogetherChain sends a count of 0 to the refusal popup itself, so this reminder is for
    // receipts that took something: with 5 received and id 1005, the summary comes first and the
    // refusal after it.
    if (_receiveMode != 1) return;
    if (_isDirectWarehouse) {
        if (ConfigPresentReceiveDirectWarehouse::getInstance()->messageTemplateId == kWarehouseFull)
            createDidNotReceivePresentPopup(kWarehouseFull);
        return;
    }
    const int id = ConfigPresentReceiveTogether::getInstance()->messageTemplateId;
    if (id == kGuideFull || id == kGoldOrFull) createDidNotReceivePresentPopup(id);
}

// Turns a refusal id into a popup. The special ids are tested first; whatever falls through is
// looked up in the message table. Nothing here continues to the mission or party checks.
void PresentTopLayer::createDidNotReceivePresentPopup(int messageTemplateId) {
    // A factory rather than one shared action, so that each popup gets a CallFunc of its own.
    auto closeAction = [this] { return engine::CallFunc::create([this] { hidePopup(false); }); };
    if (messageTemplateId == kGuideFull) return createReceiveGuidePopup();
    if (messageTemplateId == kWarehouseFull) {
        ConfigPresentReceiveDirectWarehouse* warehouse = ConfigPresentReceiveDirectWarehouse::getInstance();
        if (warehouse->getReceiveCount() != 0) return createReceiveGuidePopup();
        // houseId counts from 1 and the module from 0, the reverse of sendPresentToWarehouse:
        // house 3 is reported as index 2. This branch is for a receipt that stored nothing; a
        // partial one gets the guide popup above.
        if (auto* module = PrinceWarehouseModule::findOn(this))
            module->openNoEmptySpacePopup(warehouse->houseId - 1);
        return;
    }
    if (messageTemplateId == -1) {
        viewSingleButtonPopup(lang("00843"), lang("10001"), closeAction(), "");
        return;
    }
    // On the orb tab this id skips the block and shows its text from the message table.
    if (messageTemplateId == kGoldOrFull && !_isOrbTab) {
        // Any of the three lowest category bits leads to the guide: a selection of 12 gives 12 & 7
        // = 4 and does, 8 gives 0 and goes on to the single present below.
        if ((ConfigPresentReceiveTogether::getInstance()->selectCategory & 7) != 0)
            return createReceiveGuidePopup();
        // The refused present is found in the loaded list by its id. Types 3 and 6 show the gold
        // limit; another type, or an id no longer listed, ends without a popup.
        const std::int64_t refused = ConfigPresentReceive::getInstance()->presentId;
        for (const ConfigPresent::PresentInfo& info : ConfigPresent::getInstance()->getPresentList()) {
            if (info.presentId != refused) continue;
            if (info.objectType != 3 && info.objectType != 6) return;
            const long limit = PelmoraAppConfig::getAsInt(APP_CONFIG_HAS_GOLD_LIMIT, 0);
            viewSingleButtonPopup(
                lang("00844"),
                PelmoraFormat::format(lang("00845"), PartsBaseObj::longToStringWithComma(limit, false)),
                lang("10001"), closeAction(), "", PartsBaseObj::_color3BMain);
            return;
        }
        return;
    }
    // Stands in when the message table has no row for the id.
    std::string message = lang("00846");
    if (MMessageTemplateDao::isById(messageTemplateId))
        message =
            LogInBonusInfo::convertLineBreaks(MMessageTemplateDao::selectById(messageTemplateId).message);
    viewSingleButtonPopup(message, lang("10001"), closeAction(), "");
}

// Offers the ways out of a refusal, with the warehouse as third option only when one is available.
// Expanding and the warehouse both lead back to a new request for the same presents.
void PresentTopLayer::createReceiveGuidePopup() {
    const int mode = PrinceWarehouseLogic::hasAvaliableWarehouse() ? PresentReceiveGuidePopup::kThreeOptions
                                                                   : PresentReceiveGuidePopup::kTwoOptions;
    PresentReceiveGuidePopup* guide = PresentReceiveGuidePopup::createPopup(mode);
    if (!guide) return;
    guide->setName("PresentReceiveGuidePopup");
    addChild(guide, kPopupZ);
    guide->setCallbackOnExpand([this](PresentReceiveGuidePopup* shown) {
        playSE("11001");
        // The follow-up hangs on the closed callback, set before hide, so the next window opens
        // only once the guide is gone.
        shown->setCallbackOnClosed([this](PresentReceiveGuidePopup*) {
            ExpandCardLimit* expand = ExpandCardLimit::findOn(this);
            if (!expand) return;
            expand->_callerType = 1;
            // Once the limit is raised, the refused receipt is sent again without another tap in
            // the list.
            expand->setCallbackCardLimitExpanded([this] { repeatRefusedReceive(); });
            expand->showExpandCardLimitPopup();
        });
        shown->hide(0);
    });
    guide->setCallbackOnPrince([](PresentReceiveGuidePopup* shown) {
        playSE("11001");
        shown->hide(0);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_TOP, nullptr));
    });
    guide->setCallbackOnWarehouse([this](PresentReceiveGuidePopup* shown) {
        playSE("11001");
        shown->setCallbackOnClosed([this](PresentReceiveGuidePopup*) {
            if (auto* module = PrinceWarehouseModule::findOn(this))
                module->openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_GET_PRESENT, -1);
        });
        shown->hide(0);
    });
    guide->setCallbackOnCancel([](PresentReceiveGuidePopup* shown) {
        playSE("11002");
        shown->hide(0);
    });
    // The warehouse popup reports its choice through the module, not through the guide, so the
    // module is told here where to send it.
    if (auto* module = PrinceWarehouseModule::findOn(this))
        module->setCallbackWarehouseGetPresent([this](int index) { sendPresentToWarehouse(index); });
}

// Sends the last request again from what its config still holds: only the delegate is set anew, so
// the selected categories or the present id must not be overwritten between refusal and repeat.
void PresentTopLayer::repeatRefusedReceive() {
    // Another box request on its way: the receipt the player confirmed goes once it is done.
    if (_isConnecting) {
        runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                           engine::CallFunc::create([this] { repeatRefusedReceive(); })));
        return;
    }
    startConnect();
    if (_receiveMode == 1) {
        ConfigPresentReceiveTogether::getInstance()->setDelegate(this);
        ConfigPresentReceiveTogether::getInstance()->sendTo(
            reqpath::ConfigPresentReceiveTogether::receiveSelect);
    } else {
        ConfigPresentReceive::getInstance()->setDelegate(this);
        ConfigPresentReceive::getInstance()->sendTo(_receiveOneApi);
    }
}

// Looks again every 0.1 s until no request is running, then sends the index waiting at that
// moment, not the one that started the wait.
void PresentTopLayer::retryWarehouseWhenFree() {
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
                                           if (_isConnecting) return retryWarehouseWhenFree();
                                           const int index = _warehouseWaiting;
                                           // Cleared before the call, because
                                           // sendPresentToWarehouse drops an index equal to the
                                           // waiting one and the choice would never be sent.
                                           _warehouseWaiting = -1;
                                           if (index >= 0) sendPresentToWarehouse(index);
                                       })));
}

void PresentTopLayer::sendPresentToWarehouse(int warehouseIndex) {
    // The same choice twice is sent once.
    if (warehouseIndex == _warehouseSent || warehouseIndex == _warehouseWaiting) return;
    // One request at a time: the player's choice goes once the request on its way is done.
    if (_isConnecting) {
        // Only the first waiting choice starts the polling. If 2 and then 4 are picked during a
        // request, 4 replaces 2 and is sent once.
        const bool waiting = _warehouseWaiting >= 0;
        _warehouseWaiting = warehouseIndex;
        if (!waiting) retryWarehouseWhenFree();
        return;
    }
    _warehouseSent = warehouseIndex;
    // From here on the summaries and refusals are read from the warehouse config instead of the
    // receive-together one.
    _isDirectWarehouse = 1;
    ConfigPresentReceiveDirectWarehouse* warehouse = ConfigPresentReceiveDirectWarehouse::getInstance();
    // The warehouse receipt repeats the refused selection. The fields of the other mode are zeroed
    // because this shared instance keeps its values from one receipt to the next.
    if (_receiveMode == 1) {
        warehouse->selectCategory = ConfigPresentReceiveTogether::getInstance()->selectCategory;
        warehouse->presentId = 0;
        warehouse->offset = 0;
    } else {
        warehouse->presentId = ConfigPresentReceive::getInstance()->presentId;
        warehouse->offset = ConfigPresentReceive::getInstance()->offset;
        warehouse->selectCategory = 0;
    }
    warehouse->houseId = warehouseIndex + 1;
    // No loading indicator: the box reload its reply starts shows one.
    _isConnecting = true;
    warehouse->setDelegate(this);
    warehouse->sendTo(ConfigPresentReceiveDirectWarehouse::requestTag, false, false);
}
