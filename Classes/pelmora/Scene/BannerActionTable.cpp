// What a banner's or notice's link does: the action table by name, the requests some
// actions send first, and the popups and outside links of the others.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigFriendInviteReview.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/Config/ConfigIncentiveRecieve.h"
#include "Classes/pelmora/Config/ConfigLogInBonus.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/Config/ConfigTicketExchange.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TAccountInviteDao.h"
#include "Classes/pelmora/data/TIncentiveStatusDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoiceDao.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/logic/IRewardAdBannerAction.h"
#include "Classes/pelmora/logic/NetworkHandleDelegate.h"
#include "Classes/pelmora/logic/SpecialEffectLogic.h"
#include "Classes/pelmora/navigation/MissionTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/friend/FriendReviewPopup.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/data/CollectionFilter.h"
#include "Classes/zelklib/platform/OAuthWebview.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {

using Run = std::function<void(PelmoraCoreLayer*)>;

constexpr const char* kApiLoginBonusReplay = "campaign/login-bonus/replay";
// The reference is only bound at start-up, and the text is read when a tap sends the request, so
// nothing here depends on whether the path string has been constructed yet. A copy made here would
// depend on it.
const std::string& kApiSpecialEffect = reqpath::BannerAction::specialEffect;
constexpr int kPlanEventPuzzleMission = 6;
constexpr const char* kConfirmSe = "11001";

// The partner app of the cross-promotion link and the codes its page is opened with.
constexpr const char* kPartnerPackage = "jp.merlowin.app";
constexpr const char* kPartnerCampaignCode = "pelmora";
constexpr const char* kPartnerEventCode = "banner";

// Numbers in parameters read as the C library reads them: leading blanks and a sign, then
// digits up to the first other character; none gives 0.
int toInt(const std::string& text) {
    // A leading number survives trailing characters: "12abc" gives 12. Empty text and "abc" both
    // give 0, so a caller cannot tell a missing number from a written 0, and the branches below
    // treat the two alike. The result is narrowed to int; toInt64 keeps the full width.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

std::int64_t toInt64(const std::string& text) {
    return static_cast<std::int64_t>(std::strtoll(text.c_str(), nullptr, 10));
}

// Gives the name for scene type 0 when the application's scene manager is not a
// PelmoraSceneManager, so callers get a name in either case.
std::string currentSceneName() {
    auto* manager = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    return manager ? manager->getCurrentPelmoraSceneTypeToString()
                   : PelmoraSceneManager::getPelmoraSceneTypeToString(0);
}

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

// The callers here allocate a new parameter for each change and neither keep nor delete it
// afterwards. State that the next scene reads from a singleton has to be set before this call.
void changeTo(int sceneType, SceneParameter* parameter = nullptr) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

BannerAction sceneChange(int sceneType) {
    return BannerAction(BannerAction::SceneChange, [sceneType](PelmoraCoreLayer*) { changeTo(sceneType); });
}

// A scene change with a parameter made afresh by `make` for every run.
template <class Make> BannerAction sceneChangeWith(int sceneType, Make make) {
    // The action outlives the call that built it, so `make` is copied into it and the lambdas
    // passed here capture their values by copy. A captured reference to the table's arguments
    // would dangle by the time the banner is tapped.
    return BannerAction(BannerAction::SceneChange,
                        [sceneType, make](PelmoraCoreLayer*) { changeTo(sceneType, make()); });
}

// Puts the shared delegate between a request and the screen that ran the action.
NetworkHandleDelegate* attach(PelmoraCoreLayer* layer, bool withWaitTarget,
                              NetworkHandleDelegate::Completion completion) {
    // One delegate serves every request action, so attaching overwrites the target and completion
    // of the action before. That is why requestOut is tested first: attaching while a request is
    // out would send its reply to the wrong screen and completion. Replacing the completion also
    // drops the request that an earlier completionOwning still held. Without withWaitTarget,
    // waitTarget is left as it was.
    NetworkHandleDelegate* delegate = NetworkHandleDelegate::getInstance();
    delegate->target = layer;
    if (withWaitTarget) delegate->waitTarget = layer;
    delegate->completion = std::move(completion);
    return delegate;
}

// A completion that owns the request it was made for (the creator's reference is handed
// over): a reply lets it go, the completion staying set, and a failed one goes when the next
// request action replaces the completion, so it stays for the error popup's retry and never
// leaks. `then` runs first and may report to the screen; the target is cleared afterwards.
// A `then` that returns false keeps the request and the target, as for a reply not yet had.
template <class Request>
NetworkHandleDelegate::Completion completionOwning(Request* request,
                                                   std::function<bool(const std::string&, Request*)> then) {
    // The RefPtr takes its own reference before the creator's is released; in the reverse order
    // the count would reach zero and the request would be gone. The slot is shared because a
    // std::function may be copied: emptying it through one copy empties it for all of them.
    auto slot = std::make_shared<engine::RefPtr<Request>>(request);
    request->release();
    return [slot, then](const std::string& path) {
        // The local copy matters twice: `then` may do something that replaces the completion, and
        // the reset below drops the slot's reference. Without it the request could be destroyed
        // while it is still in use here.
        const engine::RefPtr<Request> held = *slot; // alive to the end of this run
        if (!held) return;                          // its reply was had already
        // An empty `then` counts as success, so a caller with nothing to do on the reply passes
        // nullptr.
        if (then && !then(path, held.get())) return;
        NetworkHandleDelegate::getInstance()->target = nullptr;
        // The request is cut from the delegate before its last reference may go.
        held->setDelegate(nullptr);
        slot->reset();
    };
}

void send(ConfigBase* request, NetworkHandleDelegate* delegate, const char* path) {
    // Marks the request as out, which is what requestOut looks at, and does so before sendTo, so
    // the mark is already there when the request starts. The delegate must have been prepared by
    // attach, since its target and completion belong to this request.
    delegate->busy = true;
    request->setDelegate(delegate);
    request->sendTo(path, false, false);
}

// Whether a request action's request is still out; a tap on another one then does nothing.
bool requestOut() {
    // Looks at s_instance itself: with no delegate yet, nothing can be out. Each request action
    // calls this before attach and before it creates or changes a request, so a refused tap leaves
    // no trace but the warning.
    if (!NetworkHandleDelegate::s_instance || !NetworkHandleDelegate::s_instance->busy) return false;
    engine::log(engine::LogLevel::Warn,
                "BannerAction: a request of an earlier banner is on its way; nothing sent");
    return true;
}

// ---- request actions

BannerAction gachaExchange(const std::string& param) {
    // Only the exact text "1" chooses tab 1; an empty or any other parameter opens tab 0.
    const int tab = param == "1" ? 1 : 0;
    return BannerAction(BannerAction::SceneChange, [tab](PelmoraCoreLayer* layer) {
        if (requestOut()) return;
        ConfigGachaExchange* request = ConfigGachaExchange::getInstance();
        // The request is a shared instance that is not owned here, so the completion only captures
        // its pointer and clears the delegate and target at the end. completionOwning is for
        // requests created with new.
        NetworkHandleDelegate* delegate = attach(layer, false, [tab, request](const std::string&) {
            auto* parameter = new GachaExchangeLayerParameter();
            parameter->tab = tab;
            parameter->keepScrollOffset = false;
            changeTo(SCENE_GACHA_EXCHANGE, parameter);
            NetworkHandleDelegate::getInstance()->target = nullptr;
            request->setDelegate(nullptr);
        });
        send(request, delegate, reqpath::ConfigGachaExchange::list.c_str());
    });
}

BannerAction ticketExchange(std::int64_t exchangeGroupId) {
    return BannerAction(BannerAction::SceneChange, [exchangeGroupId](PelmoraCoreLayer* layer) {
        if (requestOut()) return;
        ConfigTicketExchange* request = ConfigTicketExchange::getInstance();
        // The shared instance keeps its values between uses, so the group and the attribute are
        // set anew on every tap, before the request is sent. Opening a second ticket banner
        // therefore does not inherit the attribute chosen in the first.
        request->setExchangeGroupId(exchangeGroupId);
        request->setSelectAttr(CardAttr::Passion);
        NetworkHandleDelegate* delegate = attach(layer, true, [request](const std::string& path) {
            NetworkHandleDelegate* self = NetworkHandleDelegate::getInstance();
            // The reply has three ways on. Code 0 opens the exchange, kResultPeriodOver shows a
            // message and stays, and any other code goes to the common error popup. The codes are
            // sorted out here because the scene change below must be reached with code 0 only.
            if (const int code = request->getResultCode();
                code != 0 && code != ConfigTicketExchange::kResultPeriodOver) {
                // Any other refusal: the common error popup. Opening the exchange on it would
                // report a refused request as a success, with an empty list.
                if (auto* screen = dynamic_cast<PelmoraCoreLayer*>(self->target)) {
                    // The notice board is closed before the error is shown on the same screen.
                    BannerLogic::closeInformationPopup(screen);
                    screen->eventConnectionError(path, request);
                }
                return;
            }
            if (request->getResultCode() == ConfigTicketExchange::kResultPeriodOver) {
                // The exchange period has ended: say so and stay.
                auto* screen = dynamic_cast<PelmoraCoreLayer*>(self->target);
                // Without a target that is a PelmoraCoreLayer there is nothing to show the message
                // on, and the reply ends here.
                if (!screen) return;
                BannerLogic::closeInformationPopup(screen);
                screen->viewSingleButtonPopup(
                    ConfigTicketExchange::kPeriodOverMessage, ConfigTicketExchange::kMessageButton,
                    engine::CallFunc::create([screen] { screen->hidePopup(false); }), "");
                return;
            }
            // Has to be read before changeTo, while the current scene is still the one that holds
            // the banner; it is stored on the request for the way back.
            request->returnSceneType = currentPelmoraSceneType();
            changeTo(SCENE_TICKET_EXCHANGE);
            self->target = nullptr;
        });
        send(request, delegate, reqpath::ConfigTicketExchange::groupList.c_str());
    });
}

BannerAction loginBonusReplay() {
    return BannerAction(BannerAction::SceneChange, [](PelmoraCoreLayer* layer) {
        if (requestOut()) return;
        ConfigLogInBonus* request = ConfigLogInBonus::getInstance();
        NetworkHandleDelegate* delegate = attach(layer, true, [](const std::string&) {
            // The front event decides the kind, as in the login sequence. Testing for any event
            // first would give kind 2 to every advent bonus too (an advent bonus is always an
            // event bonus), showing it on the plain event screen: the wrong screen.
            ConfigLogInBonus* bonus = ConfigLogInBonus::getInstance();
            // Tested before the cast: a negative kind means that there is no event bonus to show,
            // and -1 turned into an unsigned 32-bit number would be 4294967295. In that case the
            // player stays on the screen.
            const int kind = bonus->currentEventKind();
            if (kind < 0) return;
            changeTo(SCENE_LOGIN_BONUS,
                     new LogInBonusParameter(static_cast<std::uint32_t>(kind), bonus->getLogInBonusInfo()));
        });
        send(request, delegate, kApiLoginBonusReplay);
    });
}

BannerAction campaignTop(int campaignId) {
    return BannerAction(BannerAction::SceneChange, [campaignId](PelmoraCoreLayer* layer) {
        // A campaign whose top layout is known opens at once; the others are fetched first.
        if (!ConfigCampaign::getInstance()->findCampaign(campaignId).topCcbPath.empty()) {
            BannerLogic::moveToCampaignTop(campaignId);
            return;
        }
        if (requestOut()) return;
        // After the reply moveToCampaignTop looks the campaign up again, so it uses the layout
        // path held then and not the empty one that led to the request. Only the id is captured.
        NetworkHandleDelegate* delegate = attach(layer, false, [campaignId](const std::string&) {
            BannerLogic::moveToCampaignTop(campaignId);
            NetworkHandleDelegate::getInstance()->target = nullptr;
        });
        send(ConfigCampaign::getInstance(), delegate, reqpath::ConfigCampaign::url.c_str());
    });
}

BannerAction specialEffect(const std::string& effectId) {
    return BannerAction(BannerAction::SceneChange, [effectId](PelmoraCoreLayer* layer) {
        // A second tap while the first request is on its way sends nothing.
        if (requestOut()) return;
        // A request of its own for each tap, unlike the shared instances of the actions above.
        // init comes before the parameter is added, and completionOwning takes over the reference
        // that new gave.
        auto* request = new ConfigCommonSimpleApi();
        request->init();
        request->addSendParam("specialEffectId", engine::Value(effectId));
        // A reply without its result keeps the request.
        NetworkHandleDelegate* delegate = attach(
            layer, false,
            completionOwning<ConfigCommonSimpleApi>(request, [](const std::string&,
                                                                ConfigCommonSimpleApi* sent) {
                const engine::ValueMap reply = sent->getResultValueMap();
                if (reply.find("result") == reply.end()) return false;
                // No parameter from the reply means no scene change, yet the request counts as
                // answered and is let go. Only a reply without "result" returns false above and
                // keeps it.
                if (SpecialEffectLayerParameter* parameter = SpecialEffectLogic::createLayerParameter(reply))
                    changeTo(SCENE_SPECIAL_EFFECT, parameter);
                return true;
            }));
        send(request, delegate, kApiSpecialEffect.c_str());
    });
}

BannerAction incentive(PelmoraAppConfigKey key, int incentiveId, bool closesNotice) {
    return BannerAction(BannerAction::Other, [key, incentiveId, closesNotice](PelmoraCoreLayer* layer) {
        // The address is read from the configuration at the tap, with empty text as the default,
        // and the sequence is 1 for all of these links. The page itself opens in the completion of
        // sendIncentiveRequest, after the reply, not here.
        BannerLogic::sendIncentiveRequest(incentiveId, 1, PelmoraAppConfig::getAsString(key, ""), layer);
        if (closesNotice) BannerLogic::closeInformationPopup(layer);
    });
}

// "address,incentive id,incentive sequence"; empty pieces are dropped before they are read.
BannerAction questionnaire(const std::string& param) {
    const std::vector<std::string> pieces = StrUtil::componentsSeparatedByString(param, ",");
    const std::string address = pieces.empty() ? std::string() : pieces[0];
    int incentiveId = 0;
    int incentiveSeq = 0;
    // Both numbers are read only when three pieces remain. "page,12,3" gives the address "page",
    // incentive 12 and sequence 3. "page,12" and "page,,3" leave two pieces, so the id stays 0 and
    // the page opens without a claim.
    if (pieces.size() >= 3) {
        incentiveId = toInt(pieces[1]);
        incentiveSeq = toInt(pieces[2]);
    }
    // Still an action of kind Other, one that does nothing when run, and not the default
    // BannerAction that the table returns for an unknown name.
    if (address.empty()) return BannerAction(BannerAction::Other, [](PelmoraCoreLayer*) {});
    if (incentiveId == 0) {
        return BannerAction(BannerAction::Other, [address](PelmoraCoreLayer*) {
            // The account id is put into the address at the tap, not when the action is built, so
            // the action uses the address made for the account of that moment.
            ReviewInterface::openWebView(WebViewUtil::replaceAccountId(address).c_str());
        });
    }
    return BannerAction(BannerAction::Other, [address, incentiveId, incentiveSeq](PelmoraCoreLayer* layer) {
        // A reward already claimed opens the page without a request. Looked up when the action
        // runs, not when it is built: an action kept on a banner and run again after its first
        // claim would otherwise send the same reward claim a second time.
        if (TIncentiveStatusDao::isById(incentiveId, incentiveSeq,
                                        PlatformUtils::getAccountId<long long>())) {
            ReviewInterface::openWebView(WebViewUtil::replaceAccountId(address).c_str());
            return;
        }
        BannerLogic::sendIncentiveRequest(incentiveId, incentiveSeq, WebViewUtil::replaceAccountId(address),
                                          layer);
    });
}

// ---- actions that stay on the screen

BannerAction singleButtonPopup(const std::string& message) {
    // The message is captured by value, since the action runs long after the table's parameter has
    // gone. The OK button plays the confirm sound and then hides the popup it sits in.
    return BannerAction(BannerAction::Popup, [message](PelmoraCoreLayer* layer) {
        if (!layer) return;
        layer->viewSingleButtonPopup(message, text("10001"), engine::CallFunc::create([layer] {
                                         PelmoraSoundManager::getInstance()->playSE(kConfirmSe, false, 0.0f);
                                         layer->hidePopup(false);
                                     }),
                                     "");
    });
}

BannerAction rewardAd() {
    return BannerAction(BannerAction::Other, [](PelmoraCoreLayer* layer) {
        // Works only on screens that also implement IRewardAdBannerAction. On any other screen,
        // and for a null layer, the cast gives null and the tap does nothing.
        if (auto* screen = dynamic_cast<IRewardAdBannerAction*>(layer)) screen->startRewardAd();
    });
}

BannerAction partnerPage(const std::string& address) {
    return BannerAction(BannerAction::Popup, [address](PelmoraCoreLayer*) {
        const bool installed = Installed::isAppInstalled(kPartnerPackage);
        std::string url = address;
        // The address is taken as one without a query: the first value added opens the query with
        // "?" and the others follow with "&". Whether the app is installed is looked up at each
        // tap and ends the address as ins=1 or ins=0.
        url += "?campaign=";
        url += kPartnerCampaignCode;
        url += "&eventid=";
        url += kPartnerEventCode;
        url += "&playerid=" + std::to_string(PlatformUtils::getAccountId<long long>());
        url += "&gps_adid=" + PlatformUtils::getAdId();
        url += installed ? "&ins=1" : "&ins=0";
        ReviewInterface::openWebView(url.c_str());
    });
}

BannerAction princeStudio() {
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    const int openLevel = PelmoraAppConfig::getAsInt(APP_CONFIG_FAVORITE_PRINCE_OPEN_LEVEL, 0);
    // The level and the favourite prince are looked up while the action is built, and they choose
    // one of three actions: a popup naming the level, the way into the studio, or a popup that
    // leads to the choice of a prince. With an open level of 20, level 19 gets the first and level
    // 20 goes on.
    if (account.lv < openLevel) {
        return BannerAction(BannerAction::Popup, [openLevel](PelmoraCoreLayer* layer) {
            if (!layer) return;
            // The captured openLevel is the number the account was compared with, so the popup
            // names the same level that held the player back.
            const std::string level = std::to_string(openLevel);
            layer->viewSingleButtonPopup(
                CCINIParserManager::getInstance()->getCNLang("01591", "1", level.c_str()), text("10001"),
                engine::CallFunc::create([layer] {
                    PelmoraSoundManager::getInstance()->playSE(kConfirmSe, false, 0.0f);
                    layer->hidePopup(false);
                }),
                "");
        });
    }
    if (FavoritePrinceStudioLogic::getInstance()->isSelectedFavoritePrince()) {
        return BannerAction(BannerAction::SceneChange, [](PelmoraCoreLayer* layer) {
            if (!layer) return;
            // The studio logic hands back the function that makes the transition, with the top
            // page given as the scene; an empty one is skipped, since calling an empty
            // std::function throws.
            if (auto enter =
                    FavoritePrinceStudioLogic::getInstance()->getTransitionFunc(layer, SCENE_TOP_PAGE))
                enter();
        });
    }
    // Without a favourite prince the player is sent to choose one first.
    return BannerAction(BannerAction::Popup, [](PelmoraCoreLayer* layer) {
        if (!layer) return;
        layer->viewSingleButtonPopup(text("01592"), text("10001"), engine::CallFunc::create([layer] {
                                         PelmoraSoundManager::getInstance()->playSE(kConfirmSe, false, 0.0f);
                                         // The OK button changes the scene and then hides the
                                         // popup; the other confirm popups here only hide theirs.
                                         changeTo(SCENE_FAVORITE_PRINCE);
                                         layer->hidePopup(false);
                                     }),
                                     "");
    });
}

BannerAction gachaTopById(const std::string& param) {
    // Ids that the master table does not know are dropped. For "7,x,9" the piece "x" reads as 0,
    // so 7, 0 and 9 are each looked up and only those found stay, in the order given. When none is
    // found the list is empty, as it is for gachaTop.
    std::vector<long> ids;
    for (const std::string& piece : PlatformUtils::split(param, ','))
        if (const std::int64_t id = toInt64(piece); MGachaDao::isById(id))
            ids.push_back(static_cast<long>(id));
    return BannerLogic::changeGachaScceneByModeAndGachaId(ConfigGacha::GACHA_MODE_PRINCE, ids);
}

BannerAction gachaTop(const std::string& param) {
    // The parameter is compared as text: "2", "3" and "4" choose their modes, and everything else,
    // "1" and empty text included, opens the prince gacha. The empty id list passed below names no
    // particular gacha.
    ConfigGacha::GachaMode mode = ConfigGacha::GACHA_MODE_PRINCE;
    if (param == "2")
        mode = ConfigGacha::GACHA_MODE_MEMORY_PIECE;
    else if (param == "3")
        mode = ConfigGacha::GACHA_MODE_EVENT;
    else if (param == "4")
        mode = ConfigGacha::GACHA_MODE_FRIEND_POINT;
    return BannerLogic::changeGachaScceneByModeAndGachaId(mode, {});
}

BannerAction jewelExchange(std::int64_t eventId) {
    // The event's type decides which of two exchange scenes opens, and it is looked up when the
    // action is built. The two scenes take parameters of different classes, so the branches cannot
    // share one although they fill the same fields.
    if (MPlanEventDao::selectById(eventId).planEventType == kPlanEventPuzzleMission) {
        return sceneChangeWith(SCENE_PUZZLE_MISSION_EXCHANGE, [eventId] {
            auto* parameter = new EventPuzzleMissionExchangeLayerParameter();
            parameter->eventId = eventId;
            parameter->flag = true;
            parameter->resetTab = true;
            return parameter;
        });
    }
    return sceneChangeWith(SCENE_JEWEL_EXCHANGE, [eventId] {
        auto* parameter = new JewelExchangeLayerParameter();
        parameter->eventId = eventId;
        parameter->flag = true;
        parameter->resetTab = true;
        return parameter;
    });
}

BannerAction scenarioSecond(std::int64_t storyId) {
    // Shared by two names of the table: SCENE_SCENARIO_SECOND_TOP calls it directly,
    // CHOICE_BASED_SCENARIO only after its check of the player's choice.
    return sceneChangeWith(SCENE_SCENARIO_SECOND_TOP, [storyId] {
        auto* parameter = new ScenarioSecondLayerParameter();
        parameter->storyId = storyId;
        return parameter;
    });
}

} // namespace

// ---- the table

BannerAction BannerLogic::getBannerAction(const std::string& name, const std::string& param,
                                          const int& campaignId, bool& keepsInformationPopup) {
    // Written on every call, so the caller's variable needs no starting value.
    // InformationDetailPopup is the only name that sets it to true. Names below are compared
    // exactly, case included, and the first match returns. Most parameters are turned into numbers
    // here, once, while the scene change itself waits for the tap.
    keepsInformationPopup = false;
    if (name == "SCENE_TOP_PAGE") return sceneChange(SCENE_TOP_PAGE);
    if (name == "SCENE_PRINCE_TOP") return sceneChange(SCENE_PRINCE_TOP);
    if (name == "SCENE_SHOP_TOP") return sceneChange(SCENE_SHOP_TOP);
    if (name == "SCENE_SHOP_LIMITED_ITEM") return sceneChange(SCENE_SHOP_LIMITED_ITEM);
    if (name == "SCENE_SHOP_COIN") {
        const int value = toInt(param);
        // The number goes to the layer unchecked, and an empty parameter arrives as 0.
        return sceneChangeWith(SCENE_SHOP_COIN, [value] { return new ShopCoinLayerParameter(value); });
    }
    if (name == "SCENE_FRIEND") return sceneChange(SCENE_FRIEND);
    if (name == "SCENE_EVENT_TOP") {
        // Read at full width: cut to 32 bits, an id past that range would open another event.
        ConfigEvent::getInstance()->setEventId(toInt64(param));
        return sceneChange(SCENE_EVENT_TOP);
    }
    if (name == "SCENE_QUEST_LIST") {
        const std::int64_t areaId = toInt64(param);
        return BannerAction(BannerAction::SceneChange, [areaId](PelmoraCoreLayer*) {
            ConfigQuest* quest = ConfigQuest::getInstance();
            // The area's group is looked up at the tap, and both ids are put on the shared quest
            // request before the scene changes. The scene type for the way back is also read then,
            // so it is that of the screen holding the banner.
            quest->areaGroupId = MAreaDao::selectById(areaId).areaGroupId;
            quest->areaId = areaId;
            changeTo(SCENE_QUEST_LIST, new QuestListLayerParameter(currentPelmoraSceneType(), 0, false));
        });
    }
    if (name == "SCENE_KEYQUEST_AREA") {
        // The number fills the area, the first argument, and the tab stays 0. The name after this
        // one opens the same scene with the number as the tab: "3" gives (3, top page, 0) here and
        // (0, top page, 3) there.
        const int areaId = toInt(param);
        return sceneChangeWith(SCENE_KEYQUEST_AREA, [areaId] {
            return new KeyquestAreaLayerParameter(areaId, SCENE_TOP_PAGE, 0);
        });
    }
    if (name == "SCENE_KEYQUEST_AREA_QUEST_TAB") {
        const int tab = toInt(param);
        return sceneChangeWith(SCENE_KEYQUEST_AREA,
                               [tab] { return new KeyquestAreaLayerParameter(0, SCENE_TOP_PAGE, tab); });
    }
    if (name == "SCENE_KEYQUEST_QUEST_LIST") {
        const int keyquestId = toInt(param);
        return BannerAction(BannerAction::SceneChange, [keyquestId](PelmoraCoreLayer*) {
            // The scene gets no parameter; the key quest's id travels on the shared request, so it
            // is set first.
            ConfigQuest::getInstance()->keyquestId = keyquestId;
            changeTo(SCENE_KEYQUEST_QUEST_LIST);
        });
    }
    if (name == "SCENE_GACHA_TOP") return gachaTop(param);
    if (name == "SCENE_GACHA_EXCHANGE") return gachaExchange(param);
    if (name == "SCENE_SERIAL_TOP") return sceneChange(SCENE_SERIAL_TOP);
    if (name == "SCENE_GUILD_TOP") {
        // Decided when the banner is touched: the membership may change after the table is read.
        return BannerAction(BannerAction::SceneChange, [](PelmoraCoreLayer*) {
            changeTo(GuildBelongingDao::getInstance()->isJoinedGuild() ? SCENE_GUILD_TOP
                                                                       : SCENE_GUILD_ENTRANCE);
        });
    }
    if (name == "SCENE_SPECIAL_EFFECT") return specialEffect(param);
    if (name == "SCENE_CAMPAIGN_TOP") return campaignTop(toInt(param));
    if (name == "InformationDetailPopup") {
        // Tells the caller that the notice board is to stay, since this action shows its notice on
        // that same board.
        keepsInformationPopup = true;
        const int informationId = toInt(param);
        return BannerAction(BannerAction::Popup, [informationId](PelmoraCoreLayer* layer) {
            if (!layer) return;
            // Fills the popup first and opens it only when it is fully closed. A board that is
            // open or opening just changes its content and does not play its opening again.
            auto show = [informationId](InformationPopup* popup, bool fromOpenBoard) {
                popup->showInformationDetail(informationId, fromOpenBoard, false, false);
                if (popup->getPopupStatus() == InformationPopup::CLOSED) popup->openPopup();
            };
            // An open board shows the notice with its way back to the list; else the topmost
            // board, closed, is used; else a board of its own, gone again once it closes.
            for (engine::Node* child : layer->getChildren())
                if (auto* open = dynamic_cast<InformationPopup*>(child); open && open->isOpen()) {
                    show(open, true);
                    return;
                }
            // back() on an empty list is undefined, hence the test before it.
            if (!layer->getChildren().empty())
                if (auto* top = dynamic_cast<InformationPopup*>(layer->getChildren().back())) {
                    show(top, false);
                    return;
                }
            InformationPopup* popup = InformationPopup::createFromFile();
            // A layout that cannot be loaded ends the tap without a popup.
            if (!popup) return;
            popup->setDelegate(layer);
            popup->setName("InformationPopup");
            // A board made here belongs to this tap alone. Without the removal each tap that finds
            // no board to reuse would leave another closed one on the layer.
            popup->setCallbackOnClosed([popup] { popup->removeFromParentAndCleanup(true); });
            layer->addChild(popup, InformationPopup::getDefaultZOrder());
            // The board is complete and on the layer before it is shown; false, because it was not
            // open and has no list to go back to.
            show(popup, false);
        });
    }
    if (name == "FriendReviewPopup") {
        return BannerAction(BannerAction::Popup, [](PelmoraCoreLayer* layer) {
            if (!layer) return;
            // Only the first row is used. With no rows both iterators are equal, and the code
            // stays empty instead of being read through the end iterator.
            auto [first, end] = TAccountInviteDao::selectAll();
            const std::string inviteCode = first == end ? std::string() : first->second.inviteCode;
            auto* popup = dynamic_cast<FriendReviewPopup*>(PartsBase::loadUI(FriendReviewPopup::kLayout));
            // Also null when the loaded layout is of another class, as dynamic_cast then gives
            // null.
            if (!popup) return;
            popup->setDispData(inviteCode);
            popup->setCallbackOnOk([layer](FriendReviewPopup*) {
                // The review page opens at every OK. Only the request that follows is held back
                // while another one is out, so the player's tap still has its effect.
                ReviewInterface::openReviewPage();
                if (requestOut()) return;
                // The banner's review sends no code of its own.
                auto* review = new ConfigFriendInviteReview();
                review->init();
                review->inviteCd.clear();
                send(review,
                     attach(layer, false, completionOwning<ConfigFriendInviteReview>(review, nullptr)),
                     ConfigFriendInviteReview::API_PATH);
            });
            // The code shown on the popup and the one copied are the same captured text, even if
            // the stored rows change while the popup is open.
            popup->setCallbackOnCopy([layer, inviteCode](FriendReviewPopup*) {
                ReviewInterface::copyToClipBorad(inviteCode);
                layer->viewSingleButtonPopup("", CCINIParserManager::getInstance()->getCNLang("01590"),
                                             CCINIParserManager::getInstance()->getCNLang("10001"),
                                             engine::CallFunc::create([layer] { layer->hidePopup(false); }),
                                             "", PartsBaseObj::_color3BMain);
            });
            // One below the largest 32-bit int, so the popup lies above siblings with a lower
            // order.
            layer->addChild(popup, 2147483646);
        });
    }
    if (name == "SCENE_COLLABORATE_TOP") return sceneChange(SCENE_COLLABORATE_TOP);
    if (name == "SingleButtonPopup") return singleButtonPopup(param);
    if (name == "SCENE_MAP_DETAIL") {
        const int areaGroupId = toInt(param);
        return BannerAction(BannerAction::SceneChange, [areaGroupId](PelmoraCoreLayer*) {
            // Only the group is put on the shared quest request; areaId keeps whatever it held.
            // The value is read as an int and widened, unlike SCENE_QUEST_LIST, which reads its
            // area at full width.
            ConfigQuest::getInstance()->areaGroupId = static_cast<std::int64_t>(areaGroupId);
            auto* parameter = new QuestMapLayerParameter();
            parameter->_fromCountryMap = false;
            parameter->_enterWithFocusInAndOut = true;
            changeTo(SCENE_QUEST_MAP_DETAIL, parameter);
        });
    }
    if (name == "SCENE_AWARD_EVENT_TOP") return sceneChange(SCENE_AWARD_EVENT_TOP);
    // The banner's name and the scene's constant differ here, as they do for SCENE_LV_FOUND_LAYER
    // further down, so a scene cannot be found by its banner name alone.
    if (name == "SCENE_TAKEOVER_INTEGRATED") return sceneChange(SCENE_TAKEOVER_INTEGRATED_TOP);
    // The number is the incentive's id that is claimed for opening the link, and the last argument
    // tells whether the notice board closes. It stays open for the second of these four links
    // only.
    if (name == "ORVANEL_LINE_INVITE_URL") return incentive(APP_CONFIG_ORVANEL_LINE_INVITE_URL, 1, true);
    if (name == "ORVANEL_TWITTER_URL") return incentive(APP_CONFIG_ORVANEL_TWITTER_URL, 6, false);
    if (name == "BRUNMIS_IOS_INSTALL_URL") return incentive(APP_CONFIG_BRUNMIS_IOS_INSTALL_URL, 4, true);
    if (name == "BRUNMIS_ANDROID_INSTALL_URL")
        return incentive(APP_CONFIG_BRUNMIS_ANDROID_INSTALL_URL, 5, true);
    if (name == "ENQUETE_INCENTIVE") return questionnaire(param);
    if (name == "SCENE_TICKET_EXCHANGE") return ticketExchange(toInt64(param));
    if (name == "SCENE_JEWEL_EXCHANGE") return jewelExchange(toInt64(param));
    if (name == "SCENE_SUGGESTIONBOX_TOP") {
        return BannerAction(BannerAction::SceneChange, [](PelmoraCoreLayer*) {
            // The return scene and the visible menu are kept on the shared request, not in a
            // parameter, so both are set at each tap before the scene opens.
            ConfigSuggestionboxTop::getInstance()->setReturnSceneType(SCENE_TOP_PAGE);
            ConfigSuggestionboxTop::getInstance()->setIsVisibleMenu(true);
            changeTo(SCENE_SUGGESTIONBOX_TOP);
        });
    }
    if (name == "SCENE_MOVIE") {
        // The only name that uses campaignId. SCENE_CAMPAIGN_TOP takes its campaign from the
        // parameter instead.
        const int campaign = campaignId;
        return sceneChangeWith(SCENE_MOVIE, [param, campaign] {
            auto* parameter = new MovieLayerParameter();
            parameter->kind = MovieLayerParameter::kKindBanner;
            parameter->movieName = param;
            parameter->campaignId = campaign;
            return parameter;
        });
    }
    if (name == "SCENE_FAVORITE_PRINCE") return sceneChange(SCENE_FAVORITE_PRINCE);
    if (name == "SCENE_EVENT_STORY") {
        const int eventId = toInt(param);
        // Empty text, "0", a negative number and text without digits all come out below 1 and open
        // the story list. From 1 on the number is an event, and its detail page opens.
        if (eventId < 1)
            return sceneChangeWith(SCENE_PRINCE_EVENT_STORY, [] {
                return new PrinceEventStoryLayerParameter(PrinceEventStoryLayer::createDefaultSceneParam());
            });
        return sceneChangeWith(SCENE_PRINCE_EVENT_STORY_DETAIL, [eventId] {
            auto* parameter = new PrinceEventStoryDetailLayerParameter();
            parameter->eventId = eventId;
            return parameter;
        });
    }
    if (name == "SCENE_ANIM_LIST") return sceneChange(SCENE_ANIM_LIST);
    if (name == "SCENE_WEB_MOVIE") {
        return sceneChangeWith(SCENE_WEB_MOVIE, [param] {
            auto* parameter = new WebMovieLayerParameter();
            parameter->url = param;
            return parameter;
        });
    }
    if (name == "SCENE_EVENT_LOGIN_BONUS") return loginBonusReplay();
    if (name == "SCENE_BEGINNER_LESSON_TOP") return sceneChange(SCENE_BEGINNER_LESSON_TOP);
    if (name == "SCENE_NEW_STORY_LIST") {
        const int listType = toInt(param);
        return BannerAction(BannerAction::SceneChange, [listType](PelmoraCoreLayer*) {
            auto* parameter = new NewStoryListLayerParameter();
            parameter->beforeSceneId = currentPelmoraSceneType();
            // 0, and so an empty parameter, means that no tab was asked for. "2" gives hasStartTab
            // true and startTab 2.
            parameter->hasStartTab = listType != 0;
            parameter->startTab = listType;
            changeTo(SCENE_NEW_STORY_LIST, parameter);
        });
    }
    if (name == "SCENE_SCORE_MODE_TOP") return sceneChange(SCENE_SCORE_MODE_TOP);
    if (name == "SCENE_QUEST_WORLDMAP") return sceneChange(SCENE_QUEST_WORLDMAP);
    if (name == "SCENE_MISSION_TOP") {
        const int number = toInt(param);
        // Banners count the lists from 1, the layer from 0: "1" gives 0 and "4" gives 3. "0", "5"
        // and an empty parameter leave the list unchosen.
        const int listType =
            number >= 1 && number <= 4 ? number - 1 : MissionTopLayerParameter::kListUnchosen;
        return sceneChangeWith(SCENE_MISSION_TOP,
                               [listType] { return new MissionTopLayerParameter(listType); });
    }
    if (name == "SCENE_CELEBRATION_LAYER") return sceneChange(SCENE_CELEBRATION_LAYER);
    if (name == "SCENE_RAFFLE_TOP") return sceneChange(SCENE_RAFFLE_TOP);
    if (name == "SCENE_LV_FOUND_LAYER") return sceneChange(SCENE_SHOP_PRINCE_FOUND_LAYER);
    if (name == "SCENE_SCENARIO_SECOND_TOP") return scenarioSecond(toInt64(param));
    if (name == "CHOICE_BASED_SCENARIO") {
        // A story that continues a prince choice opens only once the player has made it.
        const std::int64_t storyId = toInt64(param);
        const std::int64_t referUnitId = MStoryDao::selectById(storyId).choiceReferUnitId;
        // Looks among the player's stored choices for one made in the text unit that the story
        // refers to. One match is enough; with none the default BannerAction is returned, the same
        // as for a name the table does not know.
        auto made = collectionOf<TSelectedStoryPrinceChoiceDao>().filter(
            [referUnitId](const TSelectedStoryPrinceChoice& r) { return r.textUnitId == referUnitId; });
        if (made.begin() == made.end()) return BannerAction();
        return scenarioSecond(storyId);
    }
    if (name == "SCENE_PUZZLE_MISSION_TOP") {
        // Read at full width: cut to 32 bits, an id past that range would open another event.
        ConfigEvent::getInstance()->setEventId(toInt64(param));
        return sceneChangeWith(SCENE_PUZZLE_MISSION_TOP, [] {
            auto* parameter = new EventPuzzleMissionTopLayerParameter();
            parameter->scanPending = true;
            return parameter;
        });
    }
    if (name == "COLLABORATE_MERLOWIN") return partnerPage(param);
    if (name == "SCENE_FAVORITE_PRINCE_STUDIO") return princeStudio();
    if (name == "COMIC_ARCHIVE") {
        return BannerAction(BannerAction::SceneChange, [](PelmoraCoreLayer*) {
            auto* parameter = new ComicArchiveLayerParameter();
            // Read at the tap, before the change, so that it names the scene being left.
            parameter->returnSceneName = currentSceneName();
            changeTo(SCENE_COMIC_ARCHIVE, parameter);
        });
    }
    if (name == "SCENE_PRINCE_TRAINING_TOP") {
        // "0", an empty parameter and text without digits ask for the prince mode; any other
        // number asks for the other one. isModeRequested is set in both cases, so the mode given
        // here counts even when it is false.
        const bool princes = toInt(param) == 0;
        return BannerAction(BannerAction::SceneChange, [princes](PelmoraCoreLayer*) {
            auto* parameter = new PrinceTrainingTopLayerParameter();
            parameter->previousSceneType = currentPelmoraSceneType();
            parameter->isModeRequested = true;
            parameter->requestedPrinceMode = princes;
            changeTo(SCENE_PRINCE_TRAINING_TOP, parameter);
        });
    }
    if (name == "SCENE_ARCHIVE_PRINCE_SELECT") {
        const int value = toInt(param);
        return sceneChangeWith(SCENE_ARCHIVE_PRINCE_SELECT, [value] {
            auto* parameter = new ArchivePrinceSelectLayerParameter();
            parameter->value = value;
            return parameter;
        });
    }
    if (name == "SCENE_GACHA_TOP_BY_GACHA_ID") return gachaTopById(param);
    if (name == "SCENE_HIDEOUT") return sceneChange(SCENE_HIDEOUT);
    if (name == "REWARD_AD") return rewardAd();
    // An unknown name is only logged at debug level, and the caller gets a default action. Names
    // are data, so a new one needs a branch above before it does anything.
    engine::log(engine::LogLevel::Debug, "BannerLogic: no action named %s", name.c_str());
    return BannerAction();
}

BannerAction BannerLogic::getBannerAction(const std::string& actionName, const std::string& actionParam,
                                          const int& campaignId) {
    // For callers that have no use for the notice board flag; the full overload still needs a
    // variable to write to.
    bool keeps = false;
    return getBannerAction(actionName, actionParam, campaignId, keeps);
}

BannerAction BannerLogic::getBannerAction(const MBanner& banner, const int& campaignId) {
    // The action's name comes from the field actionUrl, which for these banners holds a name of
    // the table, and actionParam is passed on as it is.
    return getBannerAction(banner.actionUrl, banner.actionParam, campaignId);
}

BannerAction BannerLogic::changeGachaScceneByModeAndGachaId(ConfigGacha::GachaMode mode,
                                                            std::vector<long> gachaIds) {
    // Both gacha names of the table end here. The mode and the id list are copied into the action,
    // so it can run more than once with the same values.
    return BannerAction(BannerAction::SceneChange, [mode, gachaIds](PelmoraCoreLayer*) {
        // Switches the voice on for the prince gacha and off for the other modes. These shared
        // settings outlast the scene, so every run writes them all, before the change, and none is
        // left from an earlier visit.
        ConfigNaviVoice::getInstance()->setIsPlayNaviVoice(mode == ConfigGacha::GACHA_MODE_PRINCE);
        ConfigGacha::getInstance()->setGachaMode(mode);
        ConfigGacha::getInstance()->setReturnGachaId(0);
        auto* parameter = new GachaLayerParameter();
        parameter->backSceneType = SCENE_TOP_PAGE;
        parameter->isPickupRegistered = false;
        parameter->gachaIdList.assign(gachaIds.begin(), gachaIds.end());
        changeTo(SCENE_GACHA_TOP, parameter);
    });
}

void BannerLogic::moveToCampaignTop(int campaignId) {
    auto* parameter = new CampaignTopLayerParameter();
    // Reads the layout at the moment of the change. campaignTop calls this directly when the
    // layout is known and otherwise after the reply.
    parameter->layoutPath = ConfigCampaign::getInstance()->findCampaign(campaignId).topCcbPath;
    parameter->campaignId = campaignId;
    changeTo(SCENE_CAMPAIGN_TOP, parameter);
}

void BannerLogic::closeInformationPopup(PelmoraCoreLayer* layer) {
    if (!layer) return;
    // Null when the layer has no board or one of another class; the test below then leaves
    // everything as it is.
    auto* popup = dynamic_cast<InformationPopup*>(layer->getInformationPopup());
    // A board that is already closed (or closing) stays as it is: closing it again would write
    // the board's open time as now (news never seen counted as read) and replay its closing.
    if (popup && (popup->isOpen() || popup->getPopupStatus() == InformationPopup::OPENING))
        popup->closePopup();
}

void BannerLogic::sendIncentiveRequest(int incentiveId, int incentiveSeq, const std::string& url,
                                       PelmoraCoreLayer* layer) {
    // A claim spends nothing twice: while an earlier banner's request is out it is not sent.
    if (requestOut()) return;
    // Reached only when no request is out. The completion owns the request until its reply and
    // carries the page's address, since the page opens only after the claim was answered.
    auto* request = new ConfigIncentiveRecieve();
    request->init();
    request->setSendIncentiveRequest(SendIncentiveRequest{incentiveId, incentiveSeq});
    NetworkHandleDelegate* delegate = attach(
        layer, false,
        completionOwning<ConfigIncentiveRecieve>(
            request, [url, incentiveId, incentiveSeq](const std::string& path, ConfigIncentiveRecieve* sent) {
                // The claim is stored first, so that the banner opens the page at once from now on.
                TIncentiveStatus claim;
                claim.incentiveId = incentiveId;
                claim.incentiveSeq = incentiveSeq;
                claim.accountId = PlatformUtils::getAccountId<long long>();
                claim.incentiveStatus = 1;
                // Stored under the incentive, its sequence and the account, the three values by
                // which questionnaire looks the claim up before it sends another.
                TIncentiveStatusDao::updateEntity(claim);
                ReviewInterface::openWebView(url.c_str());
                NetworkHandleDelegate* self = NetworkHandleDelegate::getInstance();
                // The screen is told last, after the claim is stored and the page opened, so both
                // happen even when the target is null. Returning true lets the request go and
                // clears the target.
                if (self->target) self->target->eventConnectionEnd(path, sent);
                return true;
            }));
    send(request, delegate, ConfigIncentiveRecieve::API_PATH.c_str());
}
