/*
 * Shows another player's favourite princes and lets the user act on that player: ask for, accept,
 * decline or end a friendship, invite them to the guild or withdraw that invitation, and look at
 * their supporters. setupScene covers the screen and requests the set; favoritePrinceReply fills
 * the row, buttons and caption, has the princes' files downloaded and then builds the turntable.
 * Requests go out through configs that request() makes once per field and points at this layer,
 * and eventConnectionEnd hands each reply to a handler chosen by API path. isSending holds back
 * the supporter list and the answer popup while a reply is awaited. The menu, back and long-tap
 * exits share the move-page flag, so the first one wins.
 */
#include "Classes/pelmora/Scene/prince/favorite/OtherFavoritePrinceLayer.h"

#include <cstring>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigFavoritePrince.h"
#include "Classes/pelmora/Config/ConfigFriendAction.h"
#include "Classes/pelmora/Config/ConfigGuildInvitation.h"
#include "Classes/pelmora/Config/ConfigOthersAttributeSupport.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Scene/friend/FriendLayer.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/friend/FriendData.h"
#include "Classes/pelmora/logic/GuildRoleLogic.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/TurnTableView.h"
#include "Classes/pelmora/parts/friend/FriendListCell.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Retained.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"

namespace {

// Marks the popup that answers a friend request. showResponsePopup gives the popup this name and
// onTouchPopup compares against it, so a tap outside the frame closes that popup and leaves the
// others open.
constexpr const char* kResponsePopupName = "friend-request";

} // namespace

namespace {
constexpr const char* kSource = "Classes/pelmora/Scene/prince/favorite/OtherFavoritePrinceLayer";

// A style id, when set, takes the place of the card id: style 0 with card 120 gives 120, style 305
// with card 120 gives 305. Download, picture and spoken line all go through this function, so the
// files fetched are those of the prince that is shown.
std::int64_t dispCardIdOf(const TUserFavoritePrinceCard& card) {
    return card.princeStyleId != 0 ? card.princeStyleId : card.cardId;
}
} // namespace

OtherFavoritePrinceLayer* OtherFavoritePrinceLayer::create() {
    return engine::createAutoreleased<OtherFavoritePrinceLayer>();
}

OtherFavoritePrinceLayer::~OtherFavoritePrinceLayer() {
    // Late replies reach no screen.
    auto drop = [this](auto& config) {
        // The delegate is compared first, so a config that has since been pointed at another
        // object keeps its new one. The lambda is generic because the config fields have different
        // types.
        if (config && config->getDelegate() == this) config->setDelegate(nullptr);
    };
    // Every field that is filled through request() needs its line here, because the delegate set
    // there is this layer. A new kind of request has to be added to this list too, or its late
    // reply would call into a destroyed object.
    drop(friendDissolveConfig);
    drop(friendApproachConfig);
    drop(friendAgreeConfig);
    drop(friendNotAgreeConfig);
    drop(guildInvitationExecConfig);
    drop(guildInvitationReplyConfig);
    drop(othersAttributeSupportConfig);
    drop(otherFavoritePrinceConfig);
    // Gives back the reference held since onAssignCCBMemberVariable; the field is a plain pointer,
    // so nothing else releases it.
    if (fullBgc) fullBgc->release();
    // The princes' files still on their way are no longer wanted, and their end would set up a
    // screen that is gone.
    ResourcePreloader* preloader = getResourcePreloader();
    if (preloader->isBusy()) preloader->cancelAll();
}

// Returns the config kept in the field, making it on first use. Later calls reuse the same object,
// so a repeated request overwrites what the earlier reply left in it, and callers set their own
// parameters again before each sendTo.
template <class T> T* OtherFavoritePrinceLayer::request(engine::RefPtr<T>& field) {
    if (!field) {
        // A new object starts with a count of 1 and the assignment to the holder raises it to 2;
        // the release below brings it back to 1, so the config dies with the field.
        T* made = new T();
        made->init();
        field = made;
        made->release(); // the holder keeps the one reference
    }
    // Set on every call, not just on creation, so that a reused config reports to this layer again
    // whatever happened to its delegate in between.
    field->setDelegate(this);
    return field.get();
}

// Takes the full background for itself, since onEnter scales it and the destructor releases it,
// and still passes it to PartsBaseObj under its name. Other names, and other targets, go to the
// base class.
bool OtherFavoritePrinceLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_full_bgc") == 0) {
        if (!node) layoutmembers::reportAssertion(kSource, 106);
        retained::hold(fullBgc, node);
        PartsBaseObj::onAssignCCBMemberVariable(name, node);
        return true;
    }
    return FavoritePrinceBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler OtherFavoritePrinceLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    // The strings are the handler names the layout asks for. Renaming a method is harmless, but
    // changing a string cuts the button in the layout off from its handler.
    static constexpr handlertable::Button<OtherFavoritePrinceLayer> kButtons[] = {
        {"onClickedSwitchButton", &OtherFavoritePrinceLayer::onClickedSwitchButton},
        {"onClickedCommunityButton", &OtherFavoritePrinceLayer::onClickedCommunityButton},
        {"onClickedDisinviteButton", &OtherFavoritePrinceLayer::onClickedDisinviteButton},
        {"onClickedFriendDissolveButton", &OtherFavoritePrinceLayer::onClickedFriendDissolveButton},
        {"onClickedFriendApproachButton", &OtherFavoritePrinceLayer::onClickedFriendApproachButton},
        {"onClickedFriendAgreeButton", &OtherFavoritePrinceLayer::onClickedFriendAgreeButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void OtherFavoritePrinceLayer::onEnter() {
    engine::UserDefault::getInstance()->setIntegerForKey(kFavoriteKey, 0);
    // The main menu and the status bar share this one hook, so both leave through menuSelected and
    // fall under the same guard against leaving twice.
    auto hook = [this](PelmoraSceneType type) { return menuSelected(type); };
    showGlobalMainMenu(true, 0.4f, 0.2f, hook);
    showStatusBar(true, 0.5f, 0.2f, hook, true);
    setCaption(SCENE_OTHER_FAVORITE_PRINCE, true, this);
    FavoritePrinceBase::onEnter();
    // The screen opens on the friend row; onClickedSwitchButton later swaps the two nodes, relying
    // on exactly one of them being visible.
    setNodeVisible("ccb_supporter", false);
    const int dispType = sceneParameter ? sceneParameter->dispType : 0;
    setText("txt_switch", langText(dispType == 1 ? "01043" : "01044"));
    // Full-screen displays get the background enlarged by a fifth, so a width of 1000 covers 1200.
    // The null check covers a layout that assigned no _full_bgc.
    if (DefineFunc::getInstance()->isFullScreen() && fullBgc) fullBgc->setScale(1.2f);
}

// Returns false when a departure is already under way, so a second tap on the menu cannot start
// another scene change. The flag is raised before leaveTo to cover the time until the change
// happens.
bool OtherFavoritePrinceLayer::menuSelected(int sceneType) {
    if (getIsMovePage()) return false;
    setIsMovePage(true);
    leaveTo([sceneType] { changeSceneNow(sceneType); });
    // The display type lives in a static member of FriendLayer, so it outlasts this screen and the
    // friend list can pick it up.
    if (sceneParameter) FriendLayer::_dispType = sceneParameter->dispType;
    return true;
}

// Prepares the friend row and sends the request for the other player's set. Everything that
// depends on the answer, from the theme name to the turntable, waits for favoritePrinceReply.
void OtherFavoritePrinceLayer::setupScene() {
    FavoritePrinceBase::setupScene();
    if (uiNode) uiNode->setOpacity(255);
    if (auto* row = dynamic_cast<FriendListCell*>(getObject("ccb_friend"))) {
        // An anchor at the middle of the lower edge with x at half the window width centres the
        // row: in a window 640 wide it stands at x 320, whatever its own width.
        row->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        row->setPositionX(engine::Director::getInstance()->getWinSize().width / 2);
        const std::int64_t accountId = sceneParameter ? sceneParameter->accountId : 0;
        // The account id is copied into the callback, so the callback does not depend on
        // sceneParameter later. favoritePrinceReply replaces this callback with one using the id
        // from the reply, unless a friend request is waiting.
        row->setCallbackSupportList([this, accountId](FriendListCell*) { requestSupporters(accountId); });
    }
    setNodeVisible("_cellNode", true);
    // The opaque cover hides the still empty layout. It is taken away when the files are in, when
    // the set is refused or when the connection fails, so each way out of the request has to call
    // hideLoadingConnect.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    ConfigOtherFavoritePrince* config = request(otherFavoritePrinceConfig);
    config->otherAccountId = sceneParameter ? sceneParameter->accountId : 0;
    config->sendTo(ConfigOtherFavoritePrince::RequestTag, false, false);
}

void OtherFavoritePrinceLayer::setupTurnTable() {
    buildTurnTable();
}

// Fills one entry per deck slot. Slot numbers count from 1 and the vector from 0: with 5 slots, a
// card in slot 3 goes to index 2 and one in slot 6 is skipped. Slots without a card stay null, so
// users of the vector must expect gaps.
void OtherFavoritePrinceLayer::createEmotionalPrinceList() {
    const int slots = PelmoraAppConfig::getDeckSlotCount(); // a server setting, bounded
    emotionalPrinces.assign(slots, nullptr);
    for (const TUserFavoritePrinceCard& card : favoritePrince.cardJson) {
        // A position outside the table has no slot.
        if (card.slotNo < 1 || card.slotNo > slots) continue;
        emotionalPrinces[card.slotNo - 1] = createPicture(dispCardIdOf(card));
    }
    // The callback is installed before the first picture is loaded, so it is in place when that
    // prince appears. The first slot may be empty, in which case showBlackBackground receives
    // null.
    setupPrinceAppearCallback();
    showBlackBackground(emotionalPrinces.empty() ? nullptr : emotionalPrinces[0]);
    loadEmotionalPrince(0);
}

void OtherFavoritePrinceLayer::setupPrinceAppearCallback() {
    if (engine::Node* cell = getObject("_cellNode")) DispUtils::setCascadeOpacityEnabled(cell, true);
    princeAppearCallback = [this] {
        // An empty set has no first card, and front() on it would be undefined behaviour.
        if (favoritePrince.cardJson.empty()) return;
        showScript(dispCardIdOf(favoritePrince.cardJson.front()), serifVoiceType(), false);
    };
}

// Opens the detail screen of the prince in front. The turntable counts from 0 and slotNo from 1,
// so index 2 looks for the card with slotNo 3; if that slot holds no card, nothing happens.
void OtherFavoritePrinceLayer::longTapped() {
    if (getIsMovePage() || !turnTable) return;
    const int position = turnTable->getCurrentIndex() + 1;
    for (const TUserFavoritePrinceCard& card : favoritePrince.cardJson) {
        if (card.slotNo != position) continue;
        // Without a user card id there is no card to open. The return comes before the move flag
        // is raised, so the screen stays usable.
        if (card.userCardId == 0) return;
        setIsMovePage(true);
        // Friendship is tested before guild membership, so a player who is both is opened with the
        // friend reason. Without a scene parameter no reason is given.
        const int openReason = !sceneParameter            ? PrinceDetailLayerParameter::kOpenReasonNone
                               : sceneParameter->isFriend ? PrinceDetailLayerParameter::kOpenReasonFriend
                               : sceneParameter->isGuildMember
                                   ? PrinceDetailLayerParameter::kOpenReasonGuildMember
                                   : PrinceDetailLayerParameter::kOpenReasonNone;
        // Both ids are copied because the card belongs to favoritePrince, and the lambda may run
        // after this loop has ended. The parameter object is made inside the lambda, so none is
        // allocated unless the scene change really runs.
        const std::int64_t accountId = favoritePrince.accountId;
        const std::int64_t userCardId = card.userCardId;
        leaveTo([openReason, accountId, userCardId] {
            auto* parameter = new PrinceDetailLayerParameter();
            parameter->openReason = openReason;
            parameter->dispType = PrinceDetailLayerParameter::kDispOthersPrince;
            parameter->targetId = accountId;
            parameter->subTargetId = userCardId;
            changeSceneNow(SCENE_PRINCE_DETAIL, parameter);
        });
        return;
    }
}

void OtherFavoritePrinceLayer::onClickedSwitchButton(engine::Ref*, unsigned int) {
    playSound("11001");
    if (sceneParameter) {
        // Toggles between 1 and 0; any value other than 1 becomes 1. The new value is also what
        // menuSelected and pressedBack hand to FriendLayer.
        sceneParameter->dispType = sceneParameter->dispType == 1 ? 0 : 1;
        setText("txt_switch", langText(sceneParameter->dispType == 1 ? "01043" : "01044"));
    }
    // The swap goes by what is visible now and not by dispType, so the two nodes still change
    // places when there is no scene parameter.
    const bool supporterShown = getNodeVisible("ccb_supporter");
    setNodeVisible("ccb_friend", supporterShown);
    setNodeVisible("ccb_supporter", !supporterShown);
}

// Asks for the supporters unless their popup is already open or a reply is awaited. The flag goes
// up before sending, so quick repeated taps lead to one request; supporterReply then opens the
// popup.
void OtherFavoritePrinceLayer::requestSupporters(std::int64_t accountId) {
    if (getChildByName(kSupporterPopupName) || isSending) return;
    isSending = true;
    playSound("11001");
    sendOthersAttributeSupportApi(static_cast<long>(accountId));
}

void OtherFavoritePrinceLayer::sendOthersAttributeSupportApi(long accountId) {
    ConfigOthersAttributeSupport* config = request(othersAttributeSupportConfig);
    config->otherAccountId = accountId;
    // A request that was not sent brings no reply to lower the flag in eventConnectionEnd, so it
    // is lowered here; otherwise the supporter list would stay blocked.
    if (!config->sendTo(reqpath::ConfigOthersAttributeSupport::others, false, false)) isSending = false;
}

void OtherFavoritePrinceLayer::showSupporterInfoPopup() {
    if (!othersAttributeSupportConfig) return;
    SupporterInfoPopup* popup =
        SupporterInfoPopup::createPopup(othersAttributeSupportConfig->getSupporterList());
    if (!popup) return;
    // requestSupporters looks for this name to avoid a second popup, and keyBackClicked passes it
    // on so that the back key can reach the popup.
    popup->setName(kSupporterPopupName);
    popup->setCallbackOnClosed([](SupporterInfoPopup* shown) { shown->removeFromParent(); });
    addChild(popup, kPopupZOrder);
}

void OtherFavoritePrinceLayer::showPrinceSkillPopup(ConfigSupporter* supporter) {
    if (!supporter) return;
    PrinceSkillPopup* popup = PrinceSkillPopup::createPopup();
    if (!popup) return;
    popup->setName(PrinceSkillPopup::kNodeName);
    popup->setupSkillInfo(static_cast<long>(supporter->supportCardDto.cardId), supporter->supportCardDto,
                          true);
    // The popup comes as an argument instead of being captured, so the callback keeps no pointer
    // to it between calls.
    popup->setCallbackOnClose([](PrinceSkillPopup* shown) {
        playSound("11002");
        shown->close();
    });
    popup->open();
    addChild(popup, kPopupZOrder);
}

void OtherFavoritePrinceLayer::showMemopiSkillPopup(ConfigSupporter* supporter) {
    if (!supporter) return;
    MemopiSkillPopup::openOn(this, supporter->supportMemoryPiece, kPopupZOrder);
}

// Leaves for the screen the player came from. The caption argument is unused, which lets
// keyBackClicked call this with null.
void OtherFavoritePrinceLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    if (sceneParameter) FriendLayer::_dispType = sceneParameter->dispType;
    playSound("11002");
    const int previous = ApplicationManager::getInstance()->getPreviousSceneId();
    if (previous == SCENE_KEYQUEST_QUEST_LIST || previous == SCENE_QUEST_LIST) {
        // The quest list keeps the supporters it had rather than fetch them again.
        ConfigSupporterList::getInstance()->_intervalApplies = false;
        // The quest list is opened with a parameter of its own instead of through
        // changePreviousScene. The id is captured by value, so the key quest list and the ordinary
        // one both lead back to themselves.
        leaveTo([previous] { changeSceneNow(previous, new QuestListLayerParameter(0, 1, false)); });
        return;
    }
    leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

// The back key closes one thing at a time, from the top: the current popup first, then the prince
// and supporter popups, and only when none of them takes the key does the screen itself leave.
void OtherFavoritePrinceLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(false);
        return;
    }
    if (passBackKeyToPrincePopups(this, kSupporterPopupName)) return;
    pressedBack(nullptr);
}

// ---- the reply of the other player's set

void OtherFavoritePrinceLayer::eventConnectionEnd(std::string apiPath, engine::Ref* r) {
    using L = OtherFavoritePrinceLayer;
    // Maps each API path to its handler. Handlers shared by several paths receive the path as well
    // and tell the cases apart by it. A new request needs a row here for its reply to be handled.
    static const replytable::Row<L, const std::string&, engine::Ref*> kRows[] = {
        {ConfigOtherFavoritePrince::RequestTag, &L::favoritePrinceReply},
        {reqpath::ConfigOthersAttributeSupport::others, &L::supporterReply},
        {ConfigFriendApproach::API_PATH, &L::friendReply},
        {ConfigFriendAgree::API_PATH, &L::friendReply},
        {ConfigFriendNotAgree::API_PATH, &L::friendReply},
        {ConfigFriendDissolve::API_PATH, &L::friendReply},
        {ConfigGuildInvitationExec::API_PATH, &L::guildInvitationReply},
        {ConfigGuildInvitationReply::API_CANCEL, &L::guildInvitationReply},
    };
    replytable::dispatch(*this, kRows, apiPath, apiPath, r);
    // Lowered after the handler, whichever path the reply had. A handler that wants the flag to
    // stay up must therefore raise it later, as the dissolution popup does when its button is
    // pressed.
    isSending = false;
}

void OtherFavoritePrinceLayer::favoritePrinceReply(const std::string& apiPath, engine::Ref*) {
    if (!otherFavoritePrinceConfig) return;
    ConfigOtherFavoritePrince* config = otherFavoritePrinceConfig.get();
    // A refused set holds nothing to show: the player is told and may go back.
    if (config->getResultCode() != 0) {
        hideLoadingConnect();
        showRefusal(apiPath, config);
        isSending = false;
        return;
    }
    // The layer keeps the set in its own member, which createEmotionalPrinceList, the appear
    // callback and longTapped read later, so it has to be filled before the turntable is built.
    favoritePrince = config->getUserFavoritePrince();
    setText("_themeLabel", favoritePrince.themeName);
    if (auto* row = dynamic_cast<FriendListCell*>(getObject("ccb_friend"))) {
        row->setDispData(config->friendData);
        row->setInfoButtonVisible(false);
        row->setNodeVisible("btn_info", false);
        // With a request from this player waiting, the check mark stays and opens the answer
        // popup. Otherwise the check and its motion are hidden and the row offers the supporter
        // list.
        if (config->isRequested) {
            row->setCallbackCheck([this](FriendListCell*) {
                // The friend data is read from the config at the time of the tap, so the row needs
                // no copy of it; the test guards against a config that is gone.
                if (otherFavoritePrinceConfig) showResponsePopup(otherFavoritePrinceConfig->friendData);
            });
        } else {
            row->setNodeVisible("node_motion", false);
            row->setNodeVisible("node_check", false);
            const std::int64_t accountId = config->friendData.accountId;
            row->setCallbackSupportList([this, accountId](FriendListCell*) { requestSupporters(accountId); });
        }
    }
    refreshFriendButtons();
    if (caption) caption->setCaptionName(config->friendData.nickName + langText("01045"));
    ResourcePreloader* preloader = getResourcePreloader();
    // All cards are registered before the download starts, so that one run covers the whole set
    // and its end means that every prince can be drawn.
    for (const TUserFavoritePrinceCard& card : favoritePrince.cardJson)
        preloader->registerCard(static_cast<long>(dispCardIdOf(card)), 7, false);
    // Must be reset before download(), since the callback can run inside that call. Reset
    // afterwards, it would wipe out the callback's true and the cover would be shown over a
    // finished screen.
    _princesReady = false;
    preloader->download(
        [this] {
            _princesReady = true;
            setupTurnTable();
            hideLoadingConnect();
        },
        false, true);
    // With the princes' files in, the callback has run already while another screen's
    // download may keep the preloader busy: a cover shown then would stay for good.
    if (!_princesReady && !preloader->isFinished())
        showTouchableLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 0), 0, 0);
}

void OtherFavoritePrinceLayer::supporterReply(const std::string& apiPath, engine::Ref*) {
    // A refused list is said, not shown as an empty or earlier one.
    if (othersAttributeSupportConfig && othersAttributeSupportConfig->getResultCode() != 0)
        showRefusal(apiPath, othersAttributeSupportConfig.get());
    else
        showSupporterInfoPopup();
}

// A friend request, its answer or a dissolution: the path says which popup follows.
void OtherFavoritePrinceLayer::friendReply(const std::string& apiPath, engine::Ref* r) {
    auto* config = dynamic_cast<ConfigBase*>(r);
    // A reply object that is no ConfigBase counts as code 0, which takes the success branch.
    const int code = config ? config->getResultCode() : 0;
    // A refused dissolution is a failure too: its success popup would tell the player the
    // friendship had ended and leave for the friend list while it still stands.
    const bool failed = apiPath == ConfigFriendAgree::API_PATH ? code > 0 && code != 2 : code > 0;
    if (failed) {
        showErrorPopup(apiPath, code);
    } else if (apiPath == ConfigFriendApproach::API_PATH) {
        viewSingleButtonPopup(langText("01046"), langText("10001"), engine::CallFunc::create([this] {
                                  playSound("11001");
                                  hidePopup(false);
                              }),
                              "");
    } else if (apiPath == ConfigFriendDissolve::API_PATH) {
        viewSingleButtonPopup(langText("01049"), langText("10001"), engine::CallFunc::create([this] {
                                  playSound("11001");
                                  // The action is stored before hideCaption, so that it is there
                                  // when the caption has gone and the friend list can open.
                                  // Raising isSending meanwhile keeps the supporter list and the
                                  // answer popup from opening on a screen that is leaving.
                                  captionEndAction = [] { changeSceneNow(SCENE_FRIEND); };
                                  isSending = true;
                                  hideCaption();
                                  hidePopup(false);
                              }),
                              "");
    } else {
        viewSingleButtonPopup(langText(apiPath == ConfigFriendAgree::API_PATH ? "01047" : "01048"),
                              langText("10001"), engine::CallFunc::create([this] {
                                  playSound("11001");
                                  // Agreeing or declining changes what the row and the buttons
                                  // show, so the screen is opened anew and fetches the player's
                                  // data again instead of being patched in place.
                                  rebuild();
                              }),
                              "");
    }
}

void OtherFavoritePrinceLayer::guildInvitationReply(const std::string& apiPath, engine::Ref* r) {
    auto* config = dynamic_cast<ConfigBase*>(r);
    const int code = config ? config->getResultCode() : 0;
    // A refused invitation or withdrawal is said: these replies have no popup of their own, and
    // a refused withdrawal still takes the invitation out of the outbox, so a silent refusal
    // would pass for the action done (a failure shown as success). The buttons show the outbox
    // as the reply left it either way.
    if (code > 0) showErrorPopup(apiPath, code);
    refreshCommunityButtons();
    hideLoadingConnect();
}

// Opens the same screen again for the same player. The parameter is copied, because the present
// one belongs to the screen being replaced; without one there is no account to show and nothing
// happens.
void OtherFavoritePrinceLayer::rebuild() {
    if (!sceneParameter) return;
    auto* copy =
        new OtherFavoritePrinceLayerParameter(sceneParameter->accountId, sceneParameter->dispType,
                                              sceneParameter->isFriend, sceneParameter->isGuildMember);
    ApplicationManager::getInstance()->backToParentSceneExec(
        SceneBuildInfo(SCENE_OTHER_FAVORITE_PRINCE, copy));
}

void OtherFavoritePrinceLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // `isSending` stays set until a reply has been handled: after a failure closed without its
    // retry the answer popup and the supporters stay blocked on this screen.
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    hideLoadingConnect();
}

// ---- friend and guild buttons

void OtherFavoritePrinceLayer::refreshFriendButtons() {
    const int status = otherFavoritePrinceConfig ? otherFavoritePrinceConfig->friendData.friendType : 0;
    setNodeVisible("_friendAgreeButtonNode", status == FriendData::FRIEND_TYPE_RECEIVED);
    setNodeVisible("_friendDissolveButtonNode", status == FriendData::FRIEND_TYPE_FRIEND);
    setNodeVisible("_friendApproachButtonNode", status == FriendData::FRIEND_TYPE_NONE);
    refreshCommunityButtons();
}

// Without the right to invite, all guild buttons are hidden. Otherwise a player in a guild gets
// the grey button, an invited one the withdraw button, and one who is neither gets the invite
// button. Being invited is tested apart from membership, so a player who has since joined a guild
// while still in the outbox shows both grey and withdraw.
void OtherFavoritePrinceLayer::refreshCommunityButtons() {
    if (!GuildRoleLogic::canOperateInvite()) {
        setNodeVisible("_communityGrayButtonNode", false);
        setNodeVisible("_disinviteButtonNode", false);
        setNodeVisible("_communityButtonNode", false);
        return;
    }
    const bool joined = otherFavoritePrinceConfig && otherFavoritePrinceConfig->isGuildJoined;
    const std::int64_t accountId = sceneParameter ? sceneParameter->accountId : 0;
    const bool invited = GuildInvitationOutboxDao::getInstance()->containsAccountId(accountId);
    setNodeVisible("_communityGrayButtonNode", joined);
    if (joined) {
        // The grey button's picture depends on whether the other player is in the user's own guild
        // or in another one. The config can be used without a test here, since joined is true only
        // when it exists.
        const GuildMemberDto own =
            GuildMemberDao::getInstance()->findMember(PlatformUtils::getAccountId<long long>());
        const bool same = own.guildId == otherFavoritePrinceConfig->guildId;
        if (getObject("_imgCommunityGrayButtonName"))
            setBtnimg("_imgCommunityGrayButtonName",
                      same ? "images/ui/txt_btn_00006.png" : "images/ui/txt_btn_00005.png");
    }
    setNodeVisible("_disinviteButtonNode", invited);
    setNodeVisible("_communityButtonNode", !invited && !joined);
}

// Prefers the support information over the plain friend data when there is any; before the set has
// arrived the name is empty. otherRank follows the same order and gives 0.
std::string OtherFavoritePrinceLayer::otherNickname() const {
    if (!otherFavoritePrinceConfig) return "";
    const FriendData& data = otherFavoritePrinceConfig->friendData;
    return data.supportInfo ? data.supportInfo->nickname : data.nickName;
}

int OtherFavoritePrinceLayer::otherRank() const {
    if (!otherFavoritePrinceConfig) return 0;
    const FriendData& data = otherFavoritePrinceConfig->friendData;
    return data.supportInfo ? data.supportInfo->rank : data.rank;
}

void OtherFavoritePrinceLayer::onClickedFriendApproachButton(engine::Ref*, unsigned int) {
    if (!otherFavoritePrinceConfig) return;
    playSound("11001");
    ask(PelmoraFormat::format(langText("01059"), otherFavoritePrinceConfig->friendData.nickName), "01057",
        "01058", [this] {
            ConfigFriendApproach* config = request(friendApproachConfig);
            // The target is read when the player confirms, and it comes from the scene parameter,
            // not from the reply; without a parameter the id is 0.
            config->setAccountId(sceneParameter ? sceneParameter->accountId : 0);
            config->sendTo(ConfigFriendApproach::API_PATH, false, false);
        });
}

void OtherFavoritePrinceLayer::onClickedFriendDissolveButton(engine::Ref*, unsigned int) {
    if (!otherFavoritePrinceConfig) return;
    playSound("11001");
    // The message takes two values, the nickname and then the rank, so text 01056 has to use them
    // in that order in every language.
    ask(PelmoraFormat::format(langText("01056"), otherFavoritePrinceConfig->friendData.nickName, otherRank()),
        "01057", "01058", [this] {
            ConfigFriendDissolve* config = request(friendDissolveConfig);
            config->setAccountId(sceneParameter ? sceneParameter->accountId : 0);
            config->sendTo(ConfigFriendDissolve::API_PATH, false, false);
        });
}

void OtherFavoritePrinceLayer::onClickedCommunityButton(engine::Ref*, unsigned int) {
    playSound("11001");
    ask(PelmoraFormat::format(langText("01052"), otherNickname()), "01053", "10001", [this] {
        ConfigGuildInvitationExec* config = request(guildInvitationExecConfig);
        config->setTargetAccountId(sceneParameter ? sceneParameter->accountId : 0);
        config->sendTo(ConfigGuildInvitationExec::API_PATH, false, false);
    });
}

void OtherFavoritePrinceLayer::onClickedDisinviteButton(engine::Ref*, unsigned int) {
    playSound("11001");
    const std::string nickname =
        otherFavoritePrinceConfig ? otherFavoritePrinceConfig->friendData.nickName : "";
    ask(PelmoraFormat::format(langText("01054"), nickname), "01053", "10001", [this] {
        const std::int64_t accountId = sceneParameter ? sceneParameter->accountId : 0;
        // The outbox is read on confirmation, not when the question opens, because the entry may
        // have gone in the meantime; then nothing is sent. The withdrawal goes by invitation id
        // and not by account, and of several entries the first is used.
        const std::vector<GuildInvitationOutbox> invitations =
            GuildInvitationOutboxDao::getInstance()->findByAccountId(accountId);
        if (invitations.empty()) return;
        ConfigGuildInvitationReply* config = request(guildInvitationReplyConfig);
        config->setGuildInviteId(invitations.front().guildInviteId);
        config->sendTo(ConfigGuildInvitationReply::API_CANCEL, false, false);
    });
}

void OtherFavoritePrinceLayer::onClickedFriendAgreeButton(engine::Ref*, unsigned int) {
    if (!otherFavoritePrinceConfig) return;
    playSound("11001");
    showResponsePopup(otherFavoritePrinceConfig->friendData);
}

// Asks whether to accept the other player's friend request. Accepting sends at once, while
// declining closes this popup and asks a second time through ask(). Nothing opens while a reply is
// still awaited.
void OtherFavoritePrinceLayer::showResponsePopup(const FriendData& friendData) {
    if (isSending) return;
    // Copied because friendData refers into the config, while the buttons are pressed much later.
    const std::int64_t accountId = friendData.accountId;
    viewDoubleButtonPopup(PelmoraFormat::format(langText("01072"), friendData.nickName), langText("01073"),
                          engine::CallFunc::create([this, accountId] {
                              playSound("11002");
                              hidePopup(false);
                              ask(langText("01069"), "01057", "01058", [this, accountId] {
                                  ConfigFriendNotAgree* config = request(friendNotAgreeConfig);
                                  config->setAccountId(accountId);
                                  config->sendTo(ConfigFriendNotAgree::API_PATH, false, false);
                                  // From here until eventConnectionEnd has handled the reply, the
                                  // answer popup cannot be opened again and the supporter list
                                  // cannot be requested.
                                  isSending = true;
                              });
                          }),
                          langText("01074"), engine::CallFunc::create([this, accountId] {
                              playSound("11001");
                              hidePopup(false);
                              ConfigFriendAgree* config = request(friendAgreeConfig);
                              config->setAccountId(accountId);
                              config->sendTo(ConfigFriendAgree::API_PATH, false, false);
                              isSending = true;
                          }),
                          kResponsePopupName);
    if (!currentPopup) return;
    // Outside taps are routed to onTouchPopup for this popup; the popup made just above is the
    // current one, so this has to follow its creation.
    currentPopup->takeTouchesWith(
        [this](engine::Touch* touch, engine::Event* event) { return onTouchPopup(touch, event); });
}

// Puts a yes-or-no question before a request: cancel just closes the popup, while OK closes it and
// then runs send. Closing first leaves the place free for a popup that send or its reply may open.
void OtherFavoritePrinceLayer::ask(const std::string& message, const char* cancelText, const char* okText,
                                   std::function<void()> send) {
    viewDoubleButtonPopup(message, langText(cancelText), engine::CallFunc::create([this] {
                              playSound("11002");
                              hidePopup(false);
                          }),
                          langText(okText), engine::CallFunc::create([this, send = std::move(send)] {
                              const std::function<void()> run = send; // the popup may go with hidePopup
                              playSound("11001");
                              hidePopup(false);
                              run();
                          }),
                          "");
}

// Closes the answer popup on a tap outside its frame, which counts as no answer: neither agreement
// nor refusal is sent. True is returned just for that tap; in all other cases the result is false.
bool OtherFavoritePrinceLayer::onTouchPopup(engine::Touch* touch, engine::Event*) {
    if (!currentPopup || !currentPopup->isOpen() || currentPopup->getName() != kResponsePopupName)
        return false;
    if (!currentPopup->isTouchedOutOfFrame(touch)) return false;
    hidePopup(false);
    playSound("11002");
    return true;
}

// Chooses the message for a failed friend or guild request. Codes of 0 or less give an empty id,
// which showErrorPopup takes as nothing to say; a code without a case, such as 40, gives the
// general text 01068.
std::string OtherFavoritePrinceLayer::errorTextId(const std::string& apiPath, int resultCode) {
    if (resultCode <= 0) return "";
    switch (resultCode) {
    case 11:
        return "01062";
    case 19:
        // The same code has two messages: 01063 when the user was accepting a request, 01064 for
        // every other path.
        return apiPath == ConfigFriendAgree::API_PATH ? "01063" : "01064";
    case 25:
        return "01065";
    case 30:
        return "01046";
    case 32:
        return "01067";
    default:
        return "01068";
    }
}

// Used for the set and the supporter list, whose message comes from getApiErrorMsg with both the
// result and the error code; friend and guild replies go through errorTextId instead. The request
// must not be null, as both callers make sure.
void OtherFavoritePrinceLayer::showRefusal(const std::string& apiPath, ConfigBase* request) {
    engine::log(engine::LogLevel::Warn, "OtherFavoritePrinceLayer: %s refused with %d", apiPath.c_str(),
                request->getResultCode());
    viewSingleButtonPopup(getApiErrorMsg(apiPath, request->getResultCode(), request->getErrorCode()),
                          langText("10001"), engine::CallFunc::create([this] {
                              playSound("11001");
                              hidePopup(false);
                          }),
                          "");
}

void OtherFavoritePrinceLayer::showErrorPopup(const std::string& apiPath, int resultCode) {
    const std::string id = errorTextId(apiPath, resultCode);
    if (id.empty()) return;
    viewSingleButtonPopup(langText(id.c_str()), langText("10001"), engine::CallFunc::create([this] {
                              playSound("11001");
                              hidePopup(false);
                          }),
                          "");
}
