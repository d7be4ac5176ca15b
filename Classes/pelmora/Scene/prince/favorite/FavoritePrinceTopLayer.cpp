/*
 * Runs the favourite-prince top screen: it preloads card pictures, fills the layout and turntable,
 * and sends the player on to selection, card detail, studio or parent scene. Pictures come from
 * the first TUserFavoritePrince record, or from the main deck when there is none. The working copy
 * in favoritePrince feeds the theme popup, the update request and the long tap. Leaving by menu,
 * back, long tap or choice button first takes the move-page guard, so a second tap during the exit
 * is ignored. Request replies come back to this layer as delegate and are routed by their path.
 */
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceTopLayer.h"

#include <cstring>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigFavoritePrince.h"
#include "Classes/pelmora/Config/ConfigOthersAttributeSupport.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/friend/FriendData.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/TurnTableView.h"
#include "Classes/pelmora/parts/friend/FriendListCell.h"
#include "Classes/pelmora/parts/prince/DeckNameEditPopup.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/SectionOverlay.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Retained.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kDecisionEffect = "ccbi/parts/anim/particleEffect/DecisionEffects";
constexpr const char* kThemePopupName = "pelmora-popup-DeckNameEditPopup";
// The largest 32-bit int, so the theme popup lies above the supporter popup (2147483646) and the
// tutorial overlay (2147483643).
constexpr int kThemePopupZOrder = 2147483647;
// Goes together with SCENE_PRINCE_TOP wherever the section tutorial is queried or reported
// finished; a different pair in one place would leave this screen waiting on another tutorial's
// state.
constexpr int kTutorialOption = 2;

} // namespace

namespace {

constexpr const char* kSource = "Classes/pelmora/Scene/prince/favorite/FavoritePrinceTopLayer";

// Gives the row itself, not a copy, so callers read it at once and don't store it. Null means the
// account table is empty, and callers have to check for that.
const TAccount* firstAccount() {
    auto [it, end] = TAccountDao::selectAll();
    return it != end ? &it->second : nullptr;
}

// Taking the anchor offset from the position gives the lower left corner in the parent's space,
// which is then converted to world space: position (100, 50) with anchor point (40, 20) starts
// from (60, 30). The size is the plain content size, without the node's scale. A null or
// parentless node gives an empty rectangle.
engine::Rect worldRectOf(engine::Node* node) {
    if (!node || !node->getParent()) return engine::Rect();
    const engine::Vec2 origin =
        node->getParent()->convertToWorldSpace(node->getPosition() - node->getAnchorPointInPoints());
    return engine::Rect(origin.x, origin.y, node->getContentSize().width, node->getContentSize().height);
}

} // namespace

FavoritePrinceTopLayer* FavoritePrinceTopLayer::create() {
    return engine::createAutoreleased<FavoritePrinceTopLayer>();
}

// Drops the references taken in onAssignCCBMemberVariable and withdraws this layer as delegate, so
// a late reply can't reach a destroyed object. Each delegate is compared with this first, because
// the update request is a shared singleton and another screen may already have registered itself
// there.
FavoritePrinceTopLayer::~FavoritePrinceTopLayer() {
    retained::letGo(btnPrinceChoice);
    retained::letGo(friendListCell);
    retained::letGo(fullBgc);
    if (othersAttributeSupportConfig && othersAttributeSupportConfig->getDelegate() == this)
        othersAttributeSupportConfig->setDelegate(nullptr);
    if (ConfigFavoritePrinceUpdate::_pSingleton &&
        ConfigFavoritePrinceUpdate::_pSingleton->getDelegate() == this)
        ConfigFavoritePrinceUpdate::_pSingleton->setDelegate(nullptr);
    ConfigSectionTutorial::clearDelegate(this);
}

// Copies the two flags, so the parameter need not outlive the call; null leaves the current
// values. Call it before preloading and before the picture list is built, since those steps read
// the flags.
void FavoritePrinceTopLayer::setSceneParameter(FavoritePrinceTopLayerParameter* parameter) {
    if (!parameter) return;
    sceneParameter.isFavoriteChanged = parameter->isFavoriteChanged;
    sceneParameter.isReturnFromStudio = parameter->isReturnFromStudio;
}

bool FavoritePrinceTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    // Nodes for another target, and names outside the member table, belong to the base class.
    if (target != this || !name || !layoutmembers::listedMember(this, name))
        return FavoritePrinceBase::onAssignCCBMemberVariable(target, name, node);
    // The table checks the kind and files the node; the field keeps what was filed.
    if (!assignListedMember(*this, layoutmembers::contractOf(this), name, node)) return false;
    engine::Node* bound = getObject(name);
    // The last branch takes whatever name is left, which today can only be _full_bgc. A new entry
    // in kMembers needs its own branch here, or its node would replace fullBgc.
    if (std::strcmp(name, "_uiNode") == 0)
        retained::hold(uiNode, bound);
    else if (std::strcmp(name, "_btnPrinceChoice") == 0)
        retained::hold(btnPrinceChoice, dynamic_cast<engine::ControlButton*>(bound));
    else if (std::strcmp(name, "_friendListCell") == 0)
        retained::hold(friendListCell, dynamic_cast<FriendListCell*>(bound));
    else
        retained::hold(fullBgc, bound);
    return true;
}

// The four members the screen keeps; one the layout leaves out, gives as none or of
// another kind is reported and stays null.
static const layoutmembers::Contract* membersOfFavoritePrinceTopLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_uiNode", engine::Node),
        LAYOUT_MEMBER("_btnPrinceChoice", engine::ControlButton),
        LAYOUT_MEMBER("_friendListCell", FriendListCell),
        LAYOUT_MEMBER("_full_bgc", engine::Node),
    };
    // Function-local statics, so the contract exists from the first call on and the returned
    // pointer stays valid for later lookups.
    static const layoutmembers::Contract kContract(kSource, kMembers, false);
    return &kContract;
}
// Nothing reads this constant; its initialiser does the work by registering the member table
// during static initialisation, before any layer is created at run time.
[[maybe_unused]] const bool kFavoritePrinceTopLayerRegistered =
    registerMemberContract<FavoritePrinceTopLayer>(&membersOfFavoritePrinceTopLayer);

engine::SEL_CCControlHandler FavoritePrinceTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    // The strings are matched against the handler names the layout asks for, so renaming a method
    // here must leave its string as it is unless the layout changes too.
    static constexpr handlertable::Button<FavoritePrinceTopLayer> kButtons[] = {
        {"onClickedPrinceChoiceButton", &FavoritePrinceTopLayer::onClickedPrinceChoiceButton},
        {"onClickedThemeEditButton", &FavoritePrinceTopLayer::onClickedThemeEditButton},
        {"onClickedCameraButton", &FavoritePrinceTopLayer::onClickedCameraButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void FavoritePrinceTopLayer::startPreloadResource() {
    if (sceneParameter.isReturnFromStudio) {
        // The studio may have no loader to give back, and calling an empty function object would
        // throw, hence the test.
        if (auto loader = FavoritePrinceStudioLogic::getInstance()->getReturnLoaderFunc(this)) loader();
    }
    ResourcePreloader* preloader = getResourcePreloader();
    // Looks the account up by the platform's account id, whereas firstAccount takes the first row
    // of the table.
    const TAccount account =
        TAccountDao::selectById(static_cast<std::int64_t>(PlatformUtils::getAccountId<long long>()));
    preloader->registerCard(static_cast<long>(FavoritePrinceLogic::getDispCardId(account)), 1, false);
    auto [first, end] = TUserFavoritePrinceDao::selectAll();
    // Has to follow the same choice as createEmotionalPrinceList: saved favourites if a record
    // exists, otherwise the main deck. If the two drift apart, the screen shows cards that were
    // not registered here.
    if (first == end) {
        preloader->registerMainDeckCard(7);
    } else {
        for (const TUserFavoritePrinceCard& card : first->second.cardJson)
            preloader->registerCard(
                static_cast<long>(CardStyleLogic::getDispCardId(TUserCardDao::selectById(card.userCardId))),
                7, false);
    }
    // Comes after all registrations, so that one download covers the whole set.
    preloader->download(nullptr, true, true);
}

bool FavoritePrinceTopLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// A missing account counts as level 0, and a missing setting as a required level of 0, which opens
// the screen to everyone. With a required level of 10, level 9 is refused and level 10 is let in.
bool FavoritePrinceTopLayer::isLevelOpen() const {
    const TAccount* account = firstAccount();
    const int level = account ? account->lv : 0;
    return level >= PelmoraAppConfig::getAsInt(APP_CONFIG_FAVORITE_PRINCE_OPEN_LEVEL, 0);
}

void FavoritePrinceTopLayer::onEnter() {
    FavoritePrinceBase::onEnter();
    // Both menus share this hook, so a scene chosen from either one passes through the guard in
    // menuSelected.
    auto hook = [this](PelmoraSceneType type) { return menuSelected(type); };
    showGlobalMainMenu(true, 0.4f, 0.2f, hook);
    showStatusBar(true, 0.5f, 0.2f, hook, true);
    setCaption(SCENE_FAVORITE_PRINCE, true, this);

    // Below the required level the content is hidden and the popup's one button leads to the top
    // page. Returning here also skips the friend cell setup, and onEnterTransitionDidFinish
    // repeats the level test to keep the tutorial from opening over this popup.
    if (!isLevelOpen()) {
        setNodeVisible("node_base", false);
        const int required = PelmoraAppConfig::getAsInt(APP_CONFIG_FAVORITE_PRINCE_OPEN_LEVEL, 0);
        viewSingleButtonPopup(PelmoraFormat::format(langText("01035"), required), langText("10001"),
                              engine::CallFunc::create([this] {
                                  playSound("11001");
                                  changeSceneNow(SCENE_TOP_PAGE);
                                  hidePopup(false);
                              }),
                              "");
        return;
    }
    if (friendListCell) {
        // The cell starts fully transparent and is faded in by princeAppearCallback. Cascading
        // makes its children follow that opacity; without it they would be visible from the start.
        DispUtils::setCascadeOpacityEnabled(friendListCell, true);
        friendListCell->setOpacity(0);
        friendListCell->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        const float width = engine::Director::getInstance()->getWinSize().width;
        float y = friendListCell->getPositionY();
        // On full screen devices the row sits 40 units lower, so a layout y of 300 becomes 260,
        // and the background is enlarged by a fifth.
        if (DefineFunc::getInstance()->isFullScreen()) {
            y -= 40;
            if (fullBgc) fullBgc->setScale(1.2f);
        }
        // With the anchor at the middle of the bottom edge, half the window width centres the
        // cell: a width of 640 gives x = 320.
        friendListCell->setPosition(engine::Vec2(width / 2, y));
        friendListCell->setNodeVisible("btn_info", false);
    }
}

// Builds the turntable whether or not the layout has a friend cell, then describes the player to
// that cell as if they were a friend, so the ordinary friend row can display them.
void FavoritePrinceTopLayer::setupScene() {
    FavoritePrinceBase::setupScene();
    setupTurnTable();
    if (!friendListCell) return;
    const TAccount* account = firstAccount();
    FriendData data;
    data.accountId = PlatformUtils::getAccountId<long long>();
    // Without an account row the name, message, rank and card keep the defaults of FriendData, and
    // the card queries below work on that default card.
    if (account) {
        data.nickName = account->nickname;
        data.message = account->profileMessage;
        data.rank = account->lv;
        data.card = TUserCardDao::selectById(FavoritePrinceLogic::getDispUserCardId(*account));
    }
    // The synced current time is used as last play time, since the player is looking at their own
    // row right now.
    data.lastPlayTime =
        DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime());
    data.friendType = FriendData::FRIEND_TYPE_FRIEND;
    data.isLeaderLimitBreakMax = CardLimitBreakLogic::isMaxLimitBreak(data.card);
    data.isLove = CardLimitBreakLogic::isLove(data.card);
    data.dearnessLevel = DearnessBonusWork::getDearnessLevel(data.card);
    friendListCell->setDispData(data);
    friendListCell->setInfoButtonVisible(false);
    friendListCell->setCallbackSupportList([this](FriendListCell*) { onClickedSupportList(); });
}

void FavoritePrinceTopLayer::setupTurnTable() {
    buildTurnTable();
}

// Fills the slots and the working record, then starts the first picture, either at once or from
// the decision effect. It begins by setting all slots to null, so a slot without a card stays null
// and readers must test for it.
void FavoritePrinceTopLayer::createEmotionalPrinceList() {
    emotionalPrinces.assign(kSlotCount, nullptr);
    auto [first, end] = TUserFavoritePrinceDao::selectAll();
    if (first != end) {
        favoritePrince = first->second;
        for (const TUserFavoritePrinceCard& card : favoritePrince.cardJson) {
            // A position outside the table is skipped, never written past the slots.
            if (card.slotNo < 1 || card.slotNo > kSlotCount) continue;
            // Slot numbers count from 1 and the vector from 0: slot 3 goes to index 2.
            emotionalPrinces[card.slotNo - 1] =
                createPicture(CardStyleLogic::getDispCardId(TUserCardDao::selectById(card.userCardId)));
        }
    } else {
        // Starts from a blank record, so cards from an earlier call are not mixed with the deck's.
        favoritePrince = TUserFavoritePrince();
        for (const TUserDeckCard& member : TUserDeckCustomDao::selectByMainDeck().deckCardList) {
            if (member.slotNo >= 1 && member.slotNo <= kSlotCount)
                emotionalPrinces[member.slotNo - 1] =
                    createPicture(CardStyleLogic::getDispCardId(TUserCardDao::selectById(member.userCardId)));
            // Converted outside the slot test, so every deck member enters the record. The record
            // must be complete because saving a theme sends all of favoritePrince, cards included,
            // and longTapped searches it too.
            favoritePrince.cardJson.push_back(FavoritePrinceLogic::convertDeckCardToFavoriteCard(member));
        }
        favoritePrince.themeName =
            PelmoraAppConfig::getAsString(APP_CONFIG_FAVORITE_PRINCE_DEFAULT_THEME, "");
    }
    setText("_themeLabel", favoritePrince.themeName);

    // Set before any picture starts loading, so it is in place by the time the first prince
    // appears.
    princeAppearCallback = [this] {
        if (friendListCell) friendListCell->runAction(engine::FadeIn::create(kUiFade));
        // The line is spoken only when nothing competes with it: the section tutorial is done, the
        // player has not just returned with changed favourites, and the first slot has a picture.
        if (ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_PRINCE_TOP,
                                                                          kTutorialOption) &&
            !sceneParameter.isFavoriteChanged && emotionalPrinces[0])
            showScript(emotionalPrinces[0]->getCardId(), serifVoiceType(), true);
    };
    showBlackBackground(emotionalPrinces[0]);

    // An unchanged selection loads the first picture straight away. After a change the decision
    // effect comes first and its callback does the loading, so the picture isn't shown ahead of
    // the effect.
    if (!sceneParameter.isFavoriteChanged) {
        loadEmotionalPrince(0);
        return;
    }
    engine::Node* effectNode = getObject("nodeEffect");
    if (!effectNode) return;
    if (auto* effect = dynamic_cast<PartsBase*>(PartsBase::loadUI(kDecisionEffect))) {
        effect->setCallFuncCcb([this](engine::Node*, PartsBase*) { loadEmotionalPrince(0); });
        effectNode->addChild(effect);
    } else {
        // Without the effect the pictures still come.
        loadEmotionalPrince(0);
    }
    playSound("15004");
}

void FavoritePrinceTopLayer::longTapped() {
    if (getIsMovePage() || !turnTable) return;
    // The turntable index counts from 0 and slotNo from 1, so index 0 looks for slot 1. If no card
    // has that slot, the loop ends and nothing happens.
    const int position = turnTable->getCurrentIndex() + 1;
    for (const TUserFavoritePrinceCard& card : favoritePrince.cardJson) {
        if (card.slotNo != position) continue;
        // An id of 0 marks a slot without a card. Returning before the guard is taken keeps the
        // screen usable.
        if (card.userCardId == 0) return;
        // Copied to a local so that the deferred scene change holds the value itself and doesn't
        // depend on this layer or its card list.
        const std::int64_t userCardId = card.userCardId;
        setIsMovePage(true);
        leaveTo([userCardId] {
            changeSceneNow(SCENE_PRINCE_DETAIL, PrinceDetailLayerParameter::createOwnPrince(userCardId));
        });
        return;
    }
}

// Also called with null by keyBackClicked, so the caption must not be used here.
void FavoritePrinceTopLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    playSound("11002");
    leaveTo([] {
        ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(SCENE_PRINCE_TOP, nullptr));
    });
}

// Each press closes one thing, tested in order: the message popup, the theme popup, the supporter
// popup. With none of them open the press leaves the screen like the caption's back button.
void FavoritePrinceTopLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(false);
        return;
    }
    if (auto* theme = dynamic_cast<DeckNameEditPopup*>(findBelow(this, kThemePopupName))) {
        playSound("11002");
        // Has the same effect as the popup's cancel callback, so both ways of closing it discard a
        // refused name.
        if (auto* label = dynamic_cast<engine::Label*>(getObject("_themeLabel")))
            favoritePrince.themeName = label->getString();
        theme->close();
        return;
    }
    if (auto* supporters = dynamic_cast<SupporterInfoPopup*>(getChildByName(kSupporterPopupName))) {
        supporters->keyBackClicked();
        return;
    }
    pressedBack(nullptr);
}

bool FavoritePrinceTopLayer::menuSelected(int sceneType) {
    if (getIsMovePage()) return false;
    setIsMovePage(true);
    leaveTo([sceneType] { changeSceneNow(sceneType); });
    return true;
}

void FavoritePrinceTopLayer::onClickedPrinceChoiceButton(engine::Ref*, unsigned int) {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    playSound("11001");
    // While the tutorial is unfinished, the press reports it finished instead of changing scene.
    // The guard stays taken during the request: sectionTutorialFinishReply2 then makes the scene
    // change, and tutorialFinishError releases the guard.
    if (!ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_PRINCE_TOP, kTutorialOption)) {
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_PRINCE_TOP, this,
                                                                        kTutorialOption);
        return;
    }
    leaveTo([] { changeSceneNow(SCENE_FAVORITE_PRINCE_SELECT); });
}

void FavoritePrinceTopLayer::onClickedSupportList() {
    // An open popup or a pending request blocks a second one; the popup is recognised by the name
    // given in showSupporterInfoPopup.
    if (getChildByName(kSupporterPopupName) || isSending) return;
    isSending = true;
    playSound("11001");
    if (!othersAttributeSupportConfig) {
        auto* config = new ConfigOthersAttributeSupport();
        config->init();
        othersAttributeSupportConfig = config;
        config->release(); // the holder keeps the one reference
    }
    othersAttributeSupportConfig->setDelegate(this);
    othersAttributeSupportConfig->otherAccountId = PlatformUtils::getAccountId<long long>();
    // When sending fails at once, no reply will come to clear the flag, so it is cleared here.
    if (!othersAttributeSupportConfig->sendTo(reqpath::ConfigOthersAttributeSupport::others, false, false))
        isSending = false;
}

void FavoritePrinceTopLayer::showSupporterInfoPopup() {
    if (!othersAttributeSupportConfig) return;
    SupporterInfoPopup* popup =
        SupporterInfoPopup::createPopup(othersAttributeSupportConfig->getSupporterList());
    if (!popup) return;
    // The name lets onClickedSupportList and keyBackClicked find the popup. Removing it from the
    // parent on close frees the name, and the list can be opened again.
    popup->setName(kSupporterPopupName);
    popup->setCallbackOnClosed([](SupporterInfoPopup* shown) { shown->removeFromParent(); });
    addChild(popup, kSupporterZOrder);
}

void FavoritePrinceTopLayer::onClickedThemeEditButton(engine::Ref*, unsigned int) {
    playSound("11001");
    openThemePopup();
}

void FavoritePrinceTopLayer::openThemePopup() {
    DeckNameEditPopup* popup = DeckNameEditPopup::createPopup();
    if (!popup) return;
    popup->setName(kThemePopupName);
    // Takes the name from the working copy rather than the label, so after a refused save the
    // player gets the refused text back to correct.
    popup->setText(favoritePrince.themeName);
    popup->setTitle(langText("01041"));
    popup->setCallbackOnCancel([this](DeckNameEditPopup* shown) {
        // The label holds the last accepted theme, while the working copy may hold a refused one.
        // With "A" on the label and "B" refused, cancelling puts "A" back, so a later request
        // doesn't carry "B".
        if (auto* label = dynamic_cast<engine::Label*>(getObject("_themeLabel")))
            favoritePrince.themeName = label->getString();
        playSound("11002");
        shown->close();
    });
    popup->setCallbackOnOk([this](DeckNameEditPopup* shown) {
        playSound("11001");
        // The text is read before the popup closes. Trimming turns " Rose " into "Rose", and a
        // name made of spaces into an empty one, which is turned down below without touching the
        // working copy.
        const std::string name = StrUtil::trimFirstLastSpace(shown->getText());
        shown->close();
        if (name.empty()) {
            viewSingleButtonPopup(langText("01042"), langText("10001"), engine::CallFunc::create([this] {
                                      playSound("11001");
                                      hidePopup(false);
                                  }),
                                  "");
            return;
        }
        showLoadingConnect();
        // The working copy changes before the server has answered, but the label waits for
        // favoritePrinceUpdateReply2. That gap is what allows cancelling to restore the old name.
        favoritePrince.themeName = name;
        ConfigFavoritePrinceUpdate* update = ConfigFavoritePrinceUpdate::getInstance();
        update->setUserFavoritePrince(favoritePrince);
        update->setDelegate(this);
        // A request that could not be sent brings no reply, so the loading display has to be taken
        // down here.
        if (!update->sendTo(ConfigFavoritePrinceUpdate::RequestTag, false, false)) hideLoadingConnect();
    });
    addChild(popup, kThemePopupZOrder);
    popup->setMaxInputLength(PelmoraAppConfig::getAsInt(APP_CONFIG_FAVORITE_PRINCE_THEME_NAME_MAX_LENGTH, 0));
    popup->open();
}

void FavoritePrinceTopLayer::onClickedCameraButton(engine::Ref*, unsigned int) {
    auto [first, end] = TUserFavoritePrinceDao::selectAll();
    // The studio needs a saved record. The main deck shown in its place doesn't count, so a player
    // who has not saved favourites gets a notice instead.
    if (first == end) {
        viewSingleButtonPopup(langText("01036"), langText("10001"), engine::CallFunc::create([this] {
                                  playSound("11002");
                                  hidePopup(false);
                              }),
                              "");
        return;
    }
    playSound("11001");
    viewDoubleButtonPopup(
        langText("01037"), langText("01038"), langText("01039"), engine::CallFunc::create([this] {
            playSound("11002");
            hidePopup(false);
        }),
        langText("01040"), engine::CallFunc::create([this] {
            playSound("11001");
            hidePopup(false);
            leaveTo(FavoritePrinceStudioLogic::getInstance()->getTransitionFunc(this, SCENE_FAVORITE_PRINCE));
        }),
        "", PartsBaseObj::_color3BMain);
}

// The tutorial waits until the scene transition is over, and starts only if the level allows the
// screen and the tutorial is still unfinished.
void FavoritePrinceTopLayer::onEnterTransitionDidFinish() {
    FavoritePrinceBase::onEnterTransitionDidFinish();
    if (isLevelOpen() &&
        !ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_PRINCE_TOP, kTutorialOption))
        setSectionTutorialParts(0.1f);
}

void FavoritePrinceTopLayer::setSectionTutorialParts(float) {
    TutorialMessageParts* parts = sectionoverlay::add(this, kSectionTutorialTag, kTutorialZOrder);
    if (!parts) return;
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        // The message window is hidden but its overlay stays, and setSectionTutorialArrow finds it
        // again by tag and switches it to arrow mode.
        shown->setWindowVisible(false);
        setSectionTutorialArrow();
    });
    parts->initializeSectionParts(this, PelmoraNavigation::getCurrentSceneType(), 0, 0);
}

// Reuses the overlay left by the message step, or creates one under the same tag, so that the
// reply handlers can remove it by that tag in either case.
void FavoritePrinceTopLayer::setSectionTutorialArrow() {
    auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kSectionTutorialTag));
    if (!parts) {
        parts = TutorialMessageParts::createMsgParts();
        if (!parts) return;
        parts->setTag(kSectionTutorialTag);
        addChild(parts, kTutorialZOrder);
    }
    parts->initializeArrowMode();
    parts->setWaitManager(this);
    const engine::Rect target = worldRectOf(btnPrinceChoice);
    parts->createGuideArrow();
    parts->setArrowAdjustPosition(target, 0, 0);
    // Earlier areas are cleared first, leaving the choice button's rectangle as the one enabled
    // here; pressing that button is what finishes the tutorial.
    parts->clearTouchEnableArea();
    parts->setTouchEnableArea(target, true);
}

void FavoritePrinceTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<FavoritePrinceTopLayer, const std::string&, engine::Ref*> kRows[] = {
        {ConfigSectionTutorial::kFinishPath, &FavoritePrinceTopLayer::sectionTutorialFinishReply2},
        {ConfigFavoritePrinceUpdate::RequestTag, &FavoritePrinceTopLayer::favoritePrinceUpdateReply2},
        {reqpath::ConfigOthersAttributeSupport::others, &FavoritePrinceTopLayer::othersReply2},
    };
    // The path is passed twice: once as the key to find the row, once as the argument handed to
    // the handler.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
    // Done after any reply, whichever path it had, so both the supporter flag and the loading
    // display are reset in one place.
    isSending = false;
    hideLoadingConnect();
}

// The guard was already taken by the choice button press that sent this request, so it is neither
// tested nor set here.
void FavoritePrinceTopLayer::sectionTutorialFinishReply2(const std::string&, engine::Ref*) {
    if (engine::Node* overlay = getChildByTag(kSectionTutorialTag)) overlay->removeFromParent();
    leaveTo([] { changeSceneNow(SCENE_FAVORITE_PRINCE_SELECT); });
}

void FavoritePrinceTopLayer::favoritePrinceUpdateReply2(const std::string& apiPath, engine::Ref* request) {
    auto* update = dynamic_cast<ConfigFavoritePrinceUpdate*>(request);
    // A request of another type counts as code 0, so update is certain to be non-null in the
    // branch for code 17.
    const int code = update ? update->getResultCode() : 0;
    if (code == 17) {
        viewSingleButtonPopup(getApiErrorMsg(apiPath, 17, update->getErrorCode()), langText("10001"),
                              engine::CallFunc::create([this] {
                                  hidePopup(false);
                                  // Reopens the editor after the message is dismissed. The refused
                                  // name is still in favoritePrince, so it appears there ready to
                                  // be changed.
                                  openThemePopup();
                              }),
                              "");
    } else if (code != 0) {
        // Another refusal saved nothing: the label keeps the saved theme, the name stays
        // to be tried again. The kept copy goes all the same, or the selection screen opened
        // next takes the rejected theme for an edit of its own; a retry hands it back.
        ConfigFavoritePrinceUpdate::getInstance()->resetCache();
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
    } else {
        // Marks the name as accepted: from here on, cancelling the editor returns to this text.
        setText("_themeLabel", favoritePrince.themeName);
        ConfigFavoritePrinceUpdate::getInstance()->resetCache();
    }
}

void FavoritePrinceTopLayer::requestAboutToBeSentAgain(engine::Ref* request) {
    ConfigFavoritePrinceUpdate* update = ConfigFavoritePrinceUpdate::getInstance();
    // Compares the request objects themselves, so a retry of any other request passes untouched.
    // The copy can be refilled because the refusal branch leaves favoritePrince with the name that
    // was sent.
    if (request == update) update->setUserFavoritePrince(favoritePrince);
}

void FavoritePrinceTopLayer::othersReply2(const std::string&, engine::Ref*) {
    // The reply's arguments are not needed, because the popup reads its list from the request
    // object kept in othersAttributeSupportConfig.
    showSupporterInfoPopup();
}

void FavoritePrinceTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    using L = FavoritePrinceTopLayer;
    static const replytable::Row<L, const std::string&, engine::Ref*> kRows[] = {
        {ConfigSectionTutorial::kFinishPath, &L::tutorialFinishError},
        {reqpath::ConfigOthersAttributeSupport::others, &L::othersError},
    };
    // The base handling runs here only for paths without a row, such as the theme update. A
    // handler in the table that still wants it must call it itself, as othersError does.
    if (!replytable::dispatch(*this, kRows, apiPath, apiPath, request))
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
    hideLoadingConnect();
}

void FavoritePrinceTopLayer::tutorialFinishError(const std::string&, engine::Ref*) {
    // This request is given up, so the delegate is withdrawn and the overlay removed. A new press
    // of the choice button registers this layer again and sends the request anew.
    ConfigSectionTutorial::clearDelegate(this);
    if (engine::Node* overlay = getChildByTag(kSectionTutorialTag)) overlay->removeFromParent();
    // Without the guard cleared the screen and its menus would stay locked.
    setIsMovePage(false);
}

void FavoritePrinceTopLayer::othersError(const std::string& apiPath, engine::Ref* request) {
    // `isSending` is left to a successful reply: a failure closed without a retry leaves the
    // supporter button inert until the screen is built again.
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}
