// The home screen's server-sent actions and its one direct purchase, the top-shop sale.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigMyPageShopSale.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestRoadBonus.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/SpecialEffectLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStoryOpenListPopup.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/quest/QuestRewardBox.h"
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/UserDefault.h"
#include <limits>

namespace {

// Names the timer that sendPurchaseAgain starts and that both cancelSendPurchaseAgain and
// sendDelayPurchase stop; all three must use the same key.
constexpr const char* kDelayPurchaseSchedule = "sendDelayPurchase";
// Types 1 to 3 are handled by their own code in checkMypageAction; every other type is treated as
// a link built from "actionUrl" and "actionParam".
constexpr int kProcessMovie = 1;
constexpr int kProcessQuestReward = 2;
constexpr int kProcessAreaStories = 3;
constexpr int kMovieFromHomeAction = 2;
constexpr const char* kSpecialEffectLink = "SCENE_SPECIAL_EFFECT";
constexpr const char* kQuestRewardEffectName = "pelmora-popup-QuestRewardEffect";
constexpr const char* kWatchLinkChange = "MyPageLayer::watchLinkChange";

// Turns an action into something executable without running it, so the caller can look at its type
// first. The special effect link is built here because its data sits in the action's own
// "specialEffect" map, not in "actionParam".
BannerAction actionOf(const engine::ValueMap& action) {
    const std::string url = PartsBaseObj::getDataStr(action, "actionUrl");
    if (url != kSpecialEffectLink)
        return BannerLogic::getBannerAction(url, PartsBaseObj::getDataStr(action, "actionParam"), 0);
    const engine::ValueMap effect = PartsBaseObj::getDataMap(action, "specialEffect");
    // The effect map is captured by copy, so the link does not depend on the caller's action map
    // staying alive.
    return BannerAction(BannerAction::SceneChange, [effect](PelmoraCoreLayer*) {
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_SPECIAL_EFFECT, SpecialEffectLogic::createHomeLayerParameter(effect)));
    });
}

} // namespace

// Handles one queued action per call. True means that something has taken over and must restart
// the chain itself through executeNextAsyncFunction or leave home; false lets the entry steps go
// on at once.
bool MyPageLayer::checkMypageAction() {
    ConfigMypageAction* queue = ConfigMypageAction::getInstance();
    // A copy of the list, so the front entry can still be read while the queue changes under
    // pop().
    const engine::ValueVector list = queue->getMypageActionList();
    if (list.empty()) return false;
    const bool readable = list.front().getType() == engine::Value::Type::MAP;
    const engine::ValueMap action = readable ? list.front().asValueMap() : engine::ValueMap();
    // Popped before it is handled: an action that then fails or is refused is not tried again from
    // this queue.
    queue->pop();
    // The rest goes to the front of the entry steps, ahead of those already waiting. With three
    // actions, the first call leaves two and queues itself, the second leaves one and does the
    // same, and the third empties the list and queues nothing.
    if (!queue->getMypageActionList().empty()) entrySteps.push_front([this] { return checkMypageAction(); });
    if (!readable) {
        // Not an action: skipped, never reported as action 0.
        engine::log(engine::LogLevel::Warn, "MyPageLayer: a home action that is not a map is skipped");
        return false;
    }

    switch (PartsBaseObj::getDataInt(action, "processType")) {
    case kProcessMovie: {
        ConfigPlayMovieGet* movie = ConfigPlayMovieGet::getInstance();
        auto* parameter = new MovieLayerParameter();
        parameter->kind = kMovieFromHomeAction;
        parameter->value1 = movie->getPlayMovieId();
        parameter->value2 = movie->getPlayMovieStatus();
        parameter->movieName = movie->getMovieFileName();
        parameter->nextActionName = movie->getActionUrl();
        parameter->nextActionParam = movie->getActionParam();
        parameter->flag = movie->getCanSkipMovie();
        uiLocked = true;
        // A false result means the change was refused, so the lock set just above has to be undone
        // or home would stay without touches.
        if (ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_MOVIE, parameter)))
            return true;
        // No movie screen opened to take over: home stays usable and its steps go on.
        uiLocked = false;
        return false;
    }
    // These two cases, like the movie, return from the switch and so never reach the API_UPDATE
    // report further down.
    case kProcessQuestReward:
        return showQuestRewardEffectPopup(action);
    case kProcessAreaStories:
        return showAreaStoryOpenListPopup(action);
    default:
        break;
    }

    const std::string url = PartsBaseObj::getDataStr(action, "actionUrl");
    const BannerAction link = actionOf(action);
    if (url != "SCENE_SCENARIO_SECOND_TOP" && url != "CHOICE_BASED_SCENARIO") {
        // Reported before it runs; the reply is not read. An id beyond the field's range would
        // be kept at its limit and mark another action as taken: none is sent.
        const long long id = PartsBaseObj::getDataLL(action, "mypageActionId");
        // An id of 2147483648, one above the int limit, ends here: only the report is dropped, and
        // the link below still runs.
        if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) {
            engine::log(engine::LogLevel::Error, "home: mypageActionId %lld is out of range", id);
        } else {
            queue->setDelegate(nullptr);
            queue->actionId = static_cast<int>(id);
            queue->sendTo(ConfigMypageAction::API_UPDATE);
        }
    }
    // A campaign the client has no data for is fetched first; its reply opens it.
    if (url == "SCENE_CAMPAIGN_TOP") {
        const int campaignId = PartsBaseObj::getDataInt(action, "actionParam");
        ConfigCampaign* campaigns = ConfigCampaign::getInstance();
        // A campaign that is already known falls through to the ordinary link handling. For an
        // unknown one the link is not executed here; returning true holds the entry steps while
        // the request is out.
        if (!campaigns->isCampaignById(campaignId)) {
            campaigns->setExecuteCampaignId(campaignId);
            campaigns->setDelegate(this);
            campaigns->sendTo(reqpath::ConfigCampaign::url, false, false);
            return true;
        }
    }
    switch (link.type) {
    case BannerAction::SceneChange: {
        ApplicationManager* app = ApplicationManager::getInstance();
        // Executing the link gives no result to check, so a refusal is recognised by this counter
        // moving. With 4 before and 5 after, the change was refused on the spot; with 4 still
        // there, it has opened or is being held, and the watch below keeps comparing against 4.
        const unsigned refused = app->getRefusedChangeCount();
        uiLocked = true;
        setVisible(false);
        link.execute(this);
        if (app->getRefusedChangeCount() != refused) {
            // The link's screen was refused: nothing takes over, so home shows itself again.
            uiLocked = false;
            setVisible(true);
            return false;
        }
        // A change held behind the report's request runs later; refused then, home comes back
        // and its steps go on. Home leaves the stage (and the watch with it) when one opens.
        schedule(
            [this, refused](float) {
                // An unchanged count means that the change is still pending, so the watch simply
                // waits for its next tick.
                if (ApplicationManager::getInstance()->getRefusedChangeCount() == refused) return;
                // Stopped first, because the count stays different from now on and every further
                // tick would run another entry step.
                unschedule(kWatchLinkChange);
                uiLocked = false;
                setVisible(true);
                // The step returned true earlier and so stopped the chain; this call is what sets
                // it going again.
                executeNextAsyncFunction();
            },
            kWatchLinkChange);
        // Holds the entry steps until the new screen opens or the watch sees a refusal.
        return true;
    }
    case BannerAction::Popup:
        // The action stays on the home screen: the chain goes on after it.
        link.execute(this);
        return false;
    default:
        return false;
    }
}

// Shows just the first entry of "rewardDtoList". When the effect is shown, its callback continues
// the entry steps; when false is returned, the caller does.
bool MyPageLayer::showQuestRewardEffectPopup(const engine::ValueMap& actionData) {
    const engine::ValueVector& rewards = PartsBaseObj::getDataVec(actionData, "rewardDtoList");
    if (rewards.empty() || rewards.front().getType() != engine::Value::Type::MAP) return false;
    QuestRoadBonus* effect = questrewardbox::show(this, rewards.front().asValueMap(), kQuestRewardEffectName,
                                                  [this](QuestRoadBonus*) { executeNextAsyncFunction(); });
    // Without an effect the two flags below stay as they are, since no reward has been played
    // here.
    if (!effect) return false;
    // The quest map must not play the same reward again.
    ConfigQuest::getInstance()->isOpenedRoadNow = false;
    ConfigQuestRoadBonus::getInstance()->isOpenedRoadNow = false;
    return true;
}

// Both outputs are cleared first. For example, if ids 12, 30 and 11 pass the checks, with 11 and
// 12 in area group 1 and 30 in area group 2, list becomes 11, 12, 30 and starts becomes 11, 30.
bool MyPageLayer::collectAreaStoryOpenList(const engine::ValueVector& questGroupIds,
                                           std::vector<std::int64_t>& list,
                                           std::vector<std::int64_t>& starts) {
    list.clear();
    starts.clear();
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // An ordered map, so the area groups come out by ascending id whatever the order of the input.
    std::map<std::int64_t, std::vector<std::int64_t>> byAreaGroup;
    // Each group's first open row, from one pass over the table (a pass per id cost ids x rows).
    std::map<std::int64_t, const MOpenCondition*> firstOpen;
    bool scanned = false;
    for (const engine::Value& v : questGroupIds) {
        // Ids are accepted as text or as numbers. Text without leading digits becomes 0 and then
        // has to pass the same table check as any other id.
        const std::int64_t id = v.getType() == engine::Value::Type::STRING
                                    ? std::strtoll(v.asString().c_str(), nullptr, 10)
                                    : v.asInt64();
        if (!MQuestGroupDao::isById(id)) continue;
        const MQuestGroup& group = MQuestGroupDao::selectById(id);
        if (!MAreaDao::isById(group.areaId)) continue;
        // Both ends count as playable: a group whose start or end equals now is kept.
        if (now < DateUtil::timeValueOf(group.playableStartDate) ||
            now > DateUtil::timeValueOf(group.playableEndDate))
            continue;
        // The rows come in priority order: the first open one decides.
        if (!scanned) {
            // Read at most once per call, and not at all when no id gets this far. emplace keeps
            // an existing entry, so later open rows of the same quest group cannot replace the
            // first.
            for (auto [it, end] = MOpenConditionDao::selectAll(); it != end; ++it)
                if (it->second.playStatus == 0) firstOpen.emplace(it->second.questGroupId, &it->second);
            scanned = true;
        }
        const auto found = firstOpen.find(id);
        const MOpenCondition* first = found == firstOpen.end() ? nullptr : found->second;
        // Only the deciding row's flag counts. If the first open row has viewPopupFlg off and a
        // later open row has it on, the group is still left out.
        if (!first || !first->viewPopupFlg) continue;
        byAreaGroup[MAreaDao::selectById(group.areaId).areaGroupId].push_back(id);
    }
    // An area group gets its entry only together with its first id, so ids.front() always has
    // something to return.
    for (auto& [areaGroup, ids] : byAreaGroup) {
        std::sort(ids.begin(), ids.end());
        starts.push_back(ids.front());
        list.insert(list.end(), ids.begin(), ids.end());
    }
    return !list.empty();
}

// False when no group qualifies or the popup cannot be created; the entry steps then go on without
// it.
bool MyPageLayer::showAreaStoryOpenListPopup(const engine::ValueMap& actionData) {
    std::vector<std::int64_t> list, starts;
    if (!collectAreaStoryOpenList(PartsBaseObj::getDataVec(actionData, "questGroupIdList"), list, starts))
        return false;
    AreaStoryOpenListPopup* popup = AreaStoryOpenListPopup::createFromFile(
        std::vector<long>(list.begin(), list.end()), std::set<long>(starts.begin(), starts.end()));
    if (!popup) return false;
    popup->setName("AreaStoryOpenListPopup");
    // The second callback continues the entry steps, which this function stopped by returning
    // true. The popup is removed last because that may free it, and nothing may use it afterwards.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, popup] {
                           executeNextAsyncFunction();
                           ConfigQuest::getInstance()->clearOpenAreaStoryQuestGroupIdList();
                           popup->removeFromParent();
                       }));
    // One below the largest int, which places the popup above siblings with a lower order.
    addChild(popup, 2147483646);
    popup->open();
    return true;
}

// Only looks at the front action and leaves it queued for checkMypageAction. A movie gives false
// here although it also opens another screen, because the test concerns links alone.
bool MyPageLayer::hasSceneChangeMypageAction() {
    const engine::ValueVector list = ConfigMypageAction::getInstance()->getMypageActionList();
    if (list.empty() || list.front().getType() != engine::Value::Type::MAP) return false;
    const engine::ValueMap& action = list.front().asValueMap();
    const int process = PartsBaseObj::getDataInt(action, "processType");
    if (process == kProcessMovie || process == kProcessQuestReward || process == kProcessAreaStories)
        return false;
    return BannerLogic::getBannerAction(PartsBaseObj::getDataStr(action, "actionUrl"),
                                        PartsBaseObj::getDataStr(action, "actionParam"), 0)
               .type == BannerAction::SceneChange;
}

// ---- the top-sale purchase

void MyPageLayer::shopTopSaleUpdate(float) {
    // Runs repeatedly on a timer. The stored key is the request to buy: without it a tick does
    // nothing.
    if (!engine::UserDefault::getInstance()->getBoolForKey(kShopTopSaleKey, false)) return;
    const engine::ValueMap sale = ConfigMyPageShopSale::getInstance()->getResultMap();
    const engine::ValueMap payment = PartsBaseObj::getDataMap(sale, "sendPaymentDto");
    // No payment data yet: the key stays set, so a later tick looks again.
    if (payment.empty()) return;
    if (PartsBaseObj::getDataBool(sale, "flag")) {
        // The manager refuses a start while another purchase runs (a kept order registered on
        // entry), without a word back: wait for it, the sale stays asked for.
        if (PelmoraPurchaseManager::getInstance()->isBusy()) return;
        // Blocked until the purchase manager reports the end.
        setGrayedOut(true);
        setAllGlobalMenuEnable(false, false);
        SendPayment record;
        record.paymentItemId = PartsBaseObj::getDataInt(payment, "paymentItemId");
        record.ageGroup = TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).ageCheckStatus;
        record.productId = PartsBaseObj::getDataStr(payment, "productId");
        record.paymentMoney = PartsBaseObj::getDataInt(payment, "amount");
        record.platformType = PartsBaseObj::getDataInt(payment, "platformType");
        record.itemName = PartsBaseObj::getDataStr(payment, "itemName");
        record.itemType = PartsBaseObj::getDataInt(payment, "itemType");
        PelmoraPurchaseManager* manager = PelmoraPurchaseManager::getInstance();
        const int saleId = PartsBaseObj::getDataInt(payment, "saleId");
        // A sale the table does not know is no sale: an earlier sale's count stays untouched.
        manager->setSaleId(MSaleDao::isById(saleId) ? saleId : 0);
        // Sale id, payment record and item counts are all handed over before
        // sendSalesPurchaseStart below.
        manager->setSendPayment(record);
        manager->setSendItem(
            {PartsBaseObj::getDataInt(payment, "num"), PartsBaseObj::getDataInt(payment, "bonusNum")});
        manager->sendSalesPurchaseStart(0);
        // Cleared once the purchase has been started, so the next tick does not start a second
        // one.
        engine::UserDefault::getInstance()->setBoolForKey(kShopTopSaleKey, false);
        return;
    }
    MyPageUiManager* ui = uiManager;
    createSinglePopup("活动已经结束", [ui] {
        PelmoraSoundManager::getInstance()->playSE(kBannerTapSe, false, 0.0f);
        if (ui) {
            ui->closeTopShopLimitSaleBase();
            ui->setMyPageShopSaleVisible(false, true);
        }
    });
    // The timer stops here, otherwise each further tick would put up another message.
    unschedule(kShopTopSaleSchedule);
}

// The home's own messages close once their step has run.
void MyPageLayer::createSinglePopup(const std::string& message, std::function<void()> callback) {
    // Forwards to the other overload and adds the closing, so callers pass a plain step, which may
    // be empty.
    createSinglePopup(message.c_str(), [callback](CommonSingleButtonPopup* popup) {
        if (callback) callback();
        popup->close();
    });
}

// Nothing is closed here: onOk receives the popup and has to close it. It is placed on the parent
// when there is one, otherwise on this layer.
void MyPageLayer::createSinglePopup(const char* message, std::function<void(CommonSingleButtonPopup*)> onOk) {
    CommonSingleButtonPopup::showOn(getParent() ? getParent() : this, message, std::move(onOk));
}

void MyPageLayer::finishPurchase(const char* message) {
    MyPageUiManager* ui = uiManager;
    // The explicit std::string picks the overload that closes its popup by itself; a null message
    // becomes an empty text.
    createSinglePopup(std::string(message ? message : ""), [this, ui] {
        PelmoraSoundManager::getInstance()->playSE(kBannerTapSe, false, 0.0f);
        setGrayedOut(false);
        setAllGlobalMenuEnable(true, true);
        if (ui) {
            ui->closeTopShopLimitSaleBase();
            ui->setMyPageShopSaleVisible(false, true);
        }
        // Home is replaced by a newly built one, after the graying and the menu block set in
        // shopTopSaleUpdate have been lifted.
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        ApplicationManager::getInstance()->deletePreviousScene();
    });
}

void MyPageLayer::showLoading() {
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
}

void MyPageLayer::hideLoading() {
    hideLoadingLayer(0.2f, 0.2f);
}

void MyPageLayer::showPutting() {
    showPurchaseLoading();
}

void MyPageLayer::hidePutting() {
    hidePurchaseLoading();
}

void MyPageLayer::finishCoinPackBuy(const ConfigSalesPurchasePut*) {
    finishPurchase("购买成功");
}

// Takes the same path as a success with the manager's message: after OK the sale is closed and
// home is rebuilt.
void MyPageLayer::failPurchase(const char* message) {
    finishPurchase(message);
}

// No message and no rebuild: the block is lifted at once and this layer refreshes what it shows.
void MyPageLayer::cancelPurchase(const char*) {
    setGrayedOut(false);
    setAllGlobalMenuEnable(true, true);
    setStatusBarButtonEnable(true);
    reloadSetDispData();
}

// Despite the repeating timer, each call leads to one check at most, because sendDelayPurchase
// stops the timer on its first tick.
void MyPageLayer::sendPurchaseAgain(const char*) {
    // The delay is in seconds: the first retry comes after 1000 s.
    schedule([this](float dt) { sendDelayPurchase(dt); }, 10000.0f, engine::kRepeatForever, 1000.0f,
             kDelayPurchaseSchedule);
}

void MyPageLayer::cancelSendPurchaseAgain(const char*) {
    unschedule(kDelayPurchaseSchedule);
}

// Stopping the timer before the check means that a new sendPurchaseAgain during the check can set
// it again without being undone here.
void MyPageLayer::sendDelayPurchase(float) {
    unschedule(kDelayPurchaseSchedule);
    // Before entering there is no manager to ask.
    if (purchaseManager) purchaseManager->paymentTransactionCheck();
}
