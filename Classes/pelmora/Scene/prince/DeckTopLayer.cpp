/*
 * Shows the player's decks as pages that can be turned, with a summary of the current one
 * (members, totals, leader skill, a spoken line), and starts the edits and scene changes offered
 * there. onEnter reads and sorts the deck rows, buildMemberDisplay makes the pages from them, and
 * showDeck fills the summary for sceneParameter->deckIndex, the index that taps, page turns and
 * saves share. Edits go through sendDeckSave, and the answers come back through eventConnectionEnd
 * or eventConnectionError, where flags set by the sender decide what is refreshed or put back.
 * Scene changes mostly pass through leaveWith, which lets the caption go first, and the move-page
 * lock stops a second one from starting. The first-run tutorial and the section tutorial lay a
 * message overlay over the same screen.
 */
#include "Classes/pelmora/Scene/prince/DeckTopLayer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "Classes/pelmora/Config/ConfigDeckSaveTemporary.h"
#include "Classes/pelmora/Config/ConfigDeckUpdate.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/AccountLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/DeckNameEditPopup.h"
#include "Classes/pelmora/parts/prince/DeckTopMembersLayout.h"
#include "Classes/pelmora/parts/prince/DeckTopPagingDisplay.h"
#include "Classes/pelmora/parts/prince/DeckTotalStatusNode.h"
#include "Classes/pelmora/parts/prince/PrinceAutoSelectPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

// Seconds between a tutorial step, or the reply to its start request, and the next tutorial
// request.
constexpr float kTutorialRequestDelay = 0.1f;
constexpr float kTouchAreaAbove = 180.0f;
constexpr float kTouchAreaBelow = 50.0f;
constexpr float kSpriteScale = 1.2f;

} // namespace

namespace {
// The largest value an int holds, so no sibling of the rename popup can have a higher order.
constexpr int kDeckNamePopupZOrder = 2147483647;
constexpr const char* kDeckNamePopupName = "pelmora-popup-DeckNameEditPopup";
const std::string& kPrinceSkillPopupName = names::PrinceListAllLayer::PRINCE_SKILL_POPUP;
// Crossed with kMemopiDetailPopupName on purpose: the back key looks them up so.
constexpr const char* kMemopiSkillPopupName = "pelmora-popup-MemopiPopup";

// Schedule keys. The poll under kVoiceKey has to be stopped by this same key, which
// playDownloadedVoice, onExit and the destructor do.
constexpr const char* kVoiceKey = "DeckTopLayer.playDownloadedVoice";
constexpr const char* kTutorialStartKey = "DeckTopLayer.requestTutorialStart";
constexpr const char* kTutorialFinishKey = "DeckTopLayer.requestTutorialFinish";
constexpr const char* kDotOn = "images/ui/ico_00087.png";
constexpr const char* kDotOff = "images/ui/ico_00088.png";
const engine::Color4B kSerifColour(64, 38, 0, 255);

void playSe(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// The parameter may be left out for scenes that need none; SceneBuildInfo then carries a null
// pointer.
void changeTo(int type, SceneParameter* parameter = nullptr) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, parameter));
}

// A manager of another class and a scene type of 0 both count as unknown, and the caller's
// fallback is returned for them.
int currentSceneType(int fallback) {
    auto* manager = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    return manager && manager->getCurrentPelmoraSceneType() != 0 ? manager->getCurrentPelmoraSceneType()
                                                                 : fallback;
}

bool tutorialFinished() {
    return ConfigTutorialState::getInstance()->isForceTutorialFinished();
}

// A page's delegate with the screen's three callables; the page given it keeps it.
ThumbnailViewItemDelegate* createPageDelegate(DeckTopLayer& screen) {
    // All three callables capture the screen itself, so the delegate is of use only while the
    // screen lives. The page view is handed over as a getter, which reads pagingDisplay at the
    // time of the call and so works for delegates made before or after it is set.
    ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
    delegate->getPageView = screen.createGetImprovedPageViewCallback();
    delegate->onTap = screen.createMemopiTouchedCallback();
    delegate->onLongTap = screen.createMemopiLongTouchedCallback();
    return delegate;
}

// The layer's own item search sees only layout widgets; the rename popup is a plain node.
engine::Node* findBelow(engine::Node* from, const std::string& name) {
    // Depth first: a child is compared, then everything below it, then the next sibling. The first
    // match in that order wins, and null means that no descendant has the name.
    for (engine::Node* child : from->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* hit = findBelow(child, name)) return hit;
    }
    return nullptr;
}

// Brings an index into 0 to n - 1 for negative values too, where % alone would keep the sign:
// wrap(-1, 5) is (-1 + 5) % 5 = 4, and wrap(5, 5) is 0. A count of zero or less gives 0 instead of
// a division by zero.
int wrap(int value, int n) {
    return n <= 0 ? 0 : ((value % n) + n) % n;
}

} // namespace

DeckTopLayer* DeckTopLayer::create() {
    return engine::createAutoreleased<DeckTopLayer>();
}

// Starting on the screen's own parameter keeps sceneParameter from ever being null, so the other
// methods use it without a test.
DeckTopLayer::DeckTopLayer() {
    sceneParameter = &ownParameter;
}

// Undoes what the screen holds or has registered: one release for each retain made on the
// support-set node, the deck request and the paging display, and the delegate pointers that would
// otherwise outlive the screen. The deck request's delegate is cleared only if it is still this
// screen.
DeckTopLayer::~DeckTopLayer() {
    unschedule(kVoiceKey);
    if (supportSetNode) supportSetNode->release();
    if (deckUpdate) {
        if (deckUpdate->getDelegate() == this) deckUpdate->setDelegate(nullptr);
        deckUpdate->release();
    }
    if (pagingDisplay) pagingDisplay->release();
    ConfigSectionTutorial::clearDelegate(this);
    // The members' files still on their way are no longer wanted.
    ResourcePreloader* preloader = getResourcePreloader();
    if (preloader->isBusy()) preloader->cancelAll();
}

// The parameter is kept by pointer and is written to as the decks are turned, so it must outlive
// the screen. Null falls back to the screen's own one.
void DeckTopLayer::setSceneParameter(DeckTopLayerParameter* parameter) {
    sceneParameter = parameter ? parameter : &ownParameter;
}

bool DeckTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (!name) return false;
    if (target == this && std::strcmp(name, "_supportSetNode") == 0) {
        // Held by the screen; the name map takes it too, which writes the assertion for a
        // layout that binds no node there.
        if (node) node->retain();
        // The new node was retained above before the old one is released here, so binding the same
        // node twice cannot free it in between.
        if (supportSetNode) supportSetNode->release();
        supportSetNode = node;
    }
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// A layout without the support-set node is reported once it is read.
static const layoutmembers::Contract* membersOfDeckTopLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_supportSetNode", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/prince/DeckTopLayer", kMembers,
                                                   false);
    return &kContract;
}
// Nothing reads the bool. It exists for its initialiser, which registers the contract during
// static initialisation, before any layout is read.
[[maybe_unused]] const bool kDeckTopLayerRegistered =
    registerMemberContract<DeckTopLayer>(&membersOfDeckTopLayer);

// Maps the handler names written in the layout to methods. The strings must match the layout
// letter for letter; a target other than this screen is answered with null.
engine::SEL_CCControlHandler DeckTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* name) {
    static constexpr handlertable::Button<DeckTopLayer> kButtons[] = {
        {"onClickedAssignMainButton", &DeckTopLayer::onClickedAssignMainButton},
        {"onClickedDeckNameEditButton", &DeckTopLayer::onClickedDeckNameEditButton},
        {"onClickedDeckAtOnceButton", &DeckTopLayer::onClickedDeckAtOnceButton},
        {"onClickedAutoEditButton", &DeckTopLayer::onClickedAutoEditButton},
        {"onClickedSkillOpenButton", &DeckTopLayer::onClickedSkillOpenButton},
        {"onClickedSupportEditButton", &DeckTopLayer::onClickedSupportEditButton},
        {"onClickedSupportSet", &DeckTopLayer::onClickedSupportSet},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void DeckTopLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
    // Opens the move-page lock. No other line here opens it again: whoever takes it is about to
    // leave the screen, and from then on taps, arrows and page turns are ignored.
    setIsMovePage(false);
}

// During the first-run tutorial nothing is registered or downloaded, and isFinishedPreloadResource
// then simply reports the state the preloader is in.
void DeckTopLayer::startPreloadResource() {
    if (!tutorialFinished()) return;
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerDeckMemberAll(ResourcePreloader::FLAG_ALL);
    preloader->download(nullptr, true, true);
}

bool DeckTopLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// The order matters. The dots must exist before buildMemberDisplay, because its call of showDeck
// lights one of them, and the decks must be loaded and sorted before pages are made from them.
void DeckTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // The callable serves the main menu and the status bar alike: a chosen scene is entered
    // through leaveWith, and true is returned to the menu at once, possibly before the change has
    // run.
    auto menu = [this](PelmoraSceneType type) {
        leaveWith([type] { changeTo(type); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, menu);
    showStatusBar(true, 0.5f, 0.2f, menu, true);
    EventEffectController::getInstance()->setShowEventEffect(false, -1);
    ConfigDeckSaveTemporary::destroyInstance();
    ConfigSupportDeckSaveTemporary::destroyInstance();
    setCaption(SCENE_DECK_TOP, true, this);

    if (engine::Node* dots = getObject("_deckGuideRoot")) {
        dots->removeAllChildren();
        // The dots follow the configured maximum, not the decks the player has.
        const int n = PelmoraAppConfig::getMaxDeckCount();
        for (int i = 0; i < n; ++i)
            if (engine::Sprite* dot = engine::Sprite::create(kDotOff)) {
                // Spaces the dots 10 apart and centres the row on the root. With n = 5 the
                // positions are -20, -10, 0, 10 and 20; with n = 1 the single dot sits at 0.
                dot->setPositionX(10.0f * i - 5.0f * (n - 1));
                dots->addChild(dot);
            }
    }
    if (auto* label = getObjectAs<engine::Label>("mainMemberLabel")) label->setLineHeight(22);

    // Read afresh on each entry. Pointers got from currentDeck earlier are invalid after this.
    userDecks.clear();
    auto [it, end] = TUserDeckDao::selectAll();
    for (; it != end; ++it)
        userDecks.push_back(it->second);
    // The rest of the screen takes deckIndex + 1 for the deck number, so the vector must be in
    // order of deckNo with numbers running from 1: index 0 is deck 1, index 2 is deck 3.
    std::stable_sort(userDecks.begin(), userDecks.end(),
                     [](const TUserDeck& a, const TUserDeck& b) { return a.deckNo < b.deckNo; });
    buildMemberDisplay();
    // Both arrows end in pressedArrow, with -1 for the previous page and 1 for the next.
    if (auto* prev = getObjectAs<SwipeLeft>("_prevDeckArrow"))
        prev->callback = [this](SwipeLeft*) { pressedArrow(-1); };
    if (auto* next = getObjectAs<SwipeRight>("_nextDeckArrow"))
        next->callback = [this](SwipeLeft*) { pressedArrow(1); };
    if (!tutorialFinished()) setAllGlobalMenuEnable(false, true);
    if (supportSetNode) supportSetNode->setVisible(true);
}

void DeckTopLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    // The line and its voice start here and not in onEnter, so they do not run during the
    // transition. The label and voice were already chosen when buildMemberDisplay called showDeck.
    startSerif();
    showCaption();
    // The first-run tutorial takes precedence. The section tutorial is tried only once the first
    // one is finished, so the two overlays, which share a tag, are not up together.
    if (!tutorialFinished()) {
        setTutorialParts();
    } else if (!ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_DECK_TOP, 0)) {
        sectionTutorialActive = true;
        setSectionTutorialParts();
    }
}

void DeckTopLayer::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void DeckTopLayer::onExit() {
    EventEffectController::getInstance()->setShowEventEffect(false, -1);
    // Ends the poll for the voice, so a download finishing after the screen has gone does not
    // start it.
    unschedule(kVoiceKey);
    PelmoraCoreLayer::onExit();
}

// Either part may be missing: the label when it could not be made, the voice when the chosen line
// has no file. Each is tested by itself, so text can run without sound.
void DeckTopLayer::startSerif() {
    if (serifLabel) serifLabel->start();
    if (!serifVoice.voiceFileId.empty())
        PelmoraSoundManager::getInstance()->playVOICE(serifVoice.voiceFileId.c_str());
}

// --- leaving ---

void DeckTopLayer::leaveWith(std::function<void()> change) {
    // Keeps the scene change until the caption has gone. The caption was given this screen as its
    // delegate in onEnter, and its end calls notifyCaptionEndComplete, which runs the change.
    // Without a caption nothing would call back, so it is called directly. A second call before
    // the first has run replaces the stored change.
    leaveAction = std::move(change);
    if (caption) {
        hideCaption();
        return;
    }
    notifyCaptionEndComplete(nullptr);
}

void DeckTopLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void DeckTopLayer::notifyCaptionEndComplete(Caption*) {
    if (!leaveAction) return;
    // The action is moved out and the member cleared before it runs, because the change may leave
    // the screen or bring another notification. A moved-from std::function has no guaranteed
    // state, so it is set to null explicitly; a repeated notification then finds nothing to do.
    auto run = std::move(leaveAction);
    leaveAction = nullptr;
    run();
}

// Switches touch on the pages only; buttons and arrows of the screen are not affected. Used when
// leaving, so the pages take no more taps while the caption slides out.
void DeckTopLayer::deckLayoutSetTouchEnabled(bool enabled) {
    if (!pagingDisplay) return;
    for (engine::Layout* page : pagingDisplay->getPages())
        page->setTouchEnabled(enabled);
}

void DeckTopLayer::toDeckSelectAtOnce(int deckNo, int slotNo, bool tabPreset, bool princeTab) {
    // The parameter is created inside the callable, so nothing is allocated until the scene really
    // changes.
    leaveWith([deckNo, slotNo, tabPreset, princeTab] {
        changeTo(SCENE_DECK_SELECT_ATONCE,
                 new DeckSelectAtOnceLayerParameter(deckNo, slotNo, tabPreset, princeTab));
    });
}

void DeckTopLayer::changeSceneToPrinceDetail(long userCardId) {
    setIsMovePage(true);
    leaveWith([userCardId] {
        changeTo(SCENE_PRINCE_DETAIL, PrinceDetailLayerParameter::createOwnPrince(userCardId));
    });
}

// The lock is tested and taken first, so a double tap plays one sound and starts one change. The
// deck index counts from 0 and the editor's deck number from 1: index 2 opens deck 3, here with no
// slot preselected and on the prince tab.
void DeckTopLayer::onClickedDeckAtOnceButton(engine::Ref* sender, unsigned int) {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    playSe("11001");
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    deckLayoutSetTouchEnabled(false);
    toDeckSelectAtOnce(sceneParameter->deckIndex + 1, 0, false, true);
}

void DeckTopLayer::onClickedSupportEditButton(engine::Ref* sender, unsigned int) {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    playSe("11001");
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    deckLayoutSetTouchEnabled(false);
    leaveWith([] { changeTo(SCENE_SUPPORTER_EDIT); });
}

void DeckTopLayer::onClickedSupportSet(engine::Ref*, unsigned int) {
    playSe("11001");
    // Changes the scene directly, without leaveWith. No action is stored by this method, so the
    // caption's end notification has nothing from here to run.
    changeTo(SCENE_SUPPORT_TOP);
    hideCaption();
}

void DeckTopLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    playSe("11002");
    leaveWith([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

// Closes the topmost thing that can be closed and goes back a scene only when nothing is open.
// Each branch returns, so one press closes one popup.
void DeckTopLayer::keyBackClicked(engine::Event*) {
    if (!tutorialFinished()) return;
    // Leaving while a deck save is on its way would lose its reply: a failed main-deck save
    // would keep the new flags in the tables, an automatic selection would never be stored.
    if (_saveOnItsWay) return;
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    // Looked up by name through the plain nodes, see findBelow. The key is used up here even when
    // the node turns out not to be the expected popup.
    if (engine::Node* node = findBelow(this, kDeckNamePopupName)) {
        playSe("11002");
        if (auto* popup = dynamic_cast<DeckNameEditPopup*>(node)) popup->close();
        return;
    }
    if (dynamic_cast<PrinceAutoSelectPopup*>(getChildByTag(kOptionPopupTag))) {
        playSe("11002");
        removeChildByTag(kOptionPopupTag, true);
        return;
    }
    // From here on each popup handles the key itself, where its own closing steps belong. They are
    // found among the direct children by the names given when they were opened.
    if (auto* popup = dynamic_cast<MemopiSimpleDetailPopup*>(getChildByName(kMemopiDetailPopupName))) {
        popup->keyBackClicked();
        return;
    }
    if (auto* popup = dynamic_cast<MemopiSkillPopup*>(getChildByName(kMemopiSkillPopupName))) {
        popup->keyBackClicked();
        return;
    }
    if (auto* popup = dynamic_cast<PrinceSimpleDetailPopup*>(getChildByName(kPrinceDetailPopupName))) {
        popup->keyBackClicked();
        return;
    }
    if (auto* popup = dynamic_cast<PrinceSkillPopup*>(getChildByName(kPrinceSkillPopupName))) {
        popup->keyBackClicked();
        return;
    }
    pressedBack(caption);
}

// --- pages and summary ---

std::function<ImprovedPageView*()> DeckTopLayer::createGetImprovedPageViewCallback() {
    // Reads the member at each call, so a caller gets null as long as no display has been built.
    return [this]() -> ImprovedPageView* { return pagingDisplay; };
}

std::function<void(ThumbnailViewItem*, int, int)> DeckTopLayer::createMemopiTouchedCallback() {
    return [this](ThumbnailViewItem* item, int, int) {
        auto* memopi = dynamic_cast<MemopiThumbnailViewItem*>(item);
        // Four cases are dropped. While a page moves or deckChanged is set, deckIndex may belong
        // to another deck than the one touched; an item on a neighbouring page would pair its slot
        // with the wrong deck number; and with the lock taken a change is already on its way.
        if (!memopi || (pagingDisplay && pagingDisplay->isMovingPage()) || deckChanged ||
            !isCurrentThumbnailItem(item) || getIsMovePage())
            return;
        setIsMovePage(true);
        playSe("11001");
        deckLayoutSetTouchEnabled(false);
        // The slot comes from the touched item and the deck from the screen. The last two
        // arguments preset the tab and choose the one that is not the prince tab.
        toDeckSelectAtOnce(sceneParameter->deckIndex + 1, memopi->getStatus().slotNo, true, false);
    };
}

// Same conditions as the tap, but the lock is only read, not taken: a popup opens and the screen
// stays in use.
std::function<void(ThumbnailViewItem*, int, int)> DeckTopLayer::createMemopiLongTouchedCallback() {
    return [this](ThumbnailViewItem* item, int, int) {
        auto* memopi = dynamic_cast<MemopiThumbnailViewItem*>(item);
        if (!memopi || (pagingDisplay && pagingDisplay->isMovingPage()) || deckChanged ||
            !isCurrentThumbnailItem(item) || getIsMovePage())
            return;
        const std::int64_t id = memopi->getStatus().userMemoryPieceId;
        // A slot whose id has no row, such as an empty one, opens nothing and makes no sound.
        if (!TUserMemoryPieceDao::isById(id)) return;
        playSe("11001");
        showMemopiSimpleDetailPopup(static_cast<long>(id));
    };
}

// Asks the page now in front whether the item is one of its own. With no display, or a page of
// another type, the answer is no.
bool DeckTopLayer::isCurrentThumbnailItem(ThumbnailViewItem* item) {
    if (!pagingDisplay) return false;
    auto* page =
        dynamic_cast<DeckTopMembersLayout*>(pagingDisplay->getPage(pagingDisplay->getCurPageIndex()));
    return page && page->existThumbnailItem(item);
}

void DeckTopLayer::buildMemberDisplay() {
    // Built once for the life of the screen; a second onEnter keeps the existing pages.
    if (pagingDisplay) return;
    engine::Node* area = getObject("_memberDispArea");
    const engine::Size size = area ? area->getContentSize() : engine::Size();
    pagingDisplay = engine::createAutoreleased<DeckTopPagingDisplay>();
    if (!pagingDisplay) return;
    // Held beyond its parent's reference, so the pointer stays good even when the layout has no
    // area to add it to. The destructor gives the reference back.
    pagingDisplay->retain();
    // An index past the decks (a deck gone since the parameter was written) would show no deck
    // and every save would miss its row: the nearest deck is shown instead.
    if (!userDecks.empty())
        sceneParameter->deckIndex =
            std::clamp(sceneParameter->deckIndex, 0, static_cast<int>(userDecks.size()) - 1);
    pagingDisplay->setCurPageIndex(sceneParameter->deckIndex);
    pagingDisplay->setTouchEnabled(true);
    pagingDisplay->setContentSize(size);
    // The three hooks work as a chain through deckChanged. The start of a scroll sets it, the
    // index change uses it to move deckIndex, and the turning event clears it and shows the new
    // deck. An index change without a started scroll loads textures but does not touch the deck.
    pagingDisplay->addEventListener([this](engine::Ref*, engine::PageView::EventType) { pageTurned(); });
    pagingDisplay->pageChangedCallback = [this](std::int64_t page, int code) {
        pageIndexChanged(page, code);
    };
    pagingDisplay->pageChangeStartCallback = [this](std::int64_t target, std::int64_t previous) {
        pageScrollStarted(target, previous);
    };
    ThumbnailViewItemDelegate* delegate = createPageDelegate(*this);

    // Two decks: the loop page view would copy both pages to have a neighbour on each side,
    // and a copy is a plain layout without the deck's members (only widgets are cloned), so
    // every other turn would show an empty page. Each deck gets two pages of its own instead.
    const std::size_t pages = userDecks.size() == 2 ? 4 : userDecks.size();
    // Two decks give the pages 0 to 3 the decks 1, 2, 1, 2, so a page index is not always a deck
    // index: page 3 is deck index 1. Without decks the loop does not run, and the division by the
    // size is not reached.
    for (std::size_t n = 0; n < pages; ++n) {
        const TUserDeck& deck = userDecks[n % userDecks.size()];
        DeckTopMembersLayout* page = DeckTopMembersLayout::create();
        page->setTouchEnabled(true);
        page->setContentSize(size);
        page->setUserDeck(deck, delegate);
        page->setCallbackOnSelected([this](int deckNo, int slotNo) {
            // A tap is accepted only for the deck now shown. One on a neighbouring page, or during
            // a turn after deckIndex has moved on, carries another number and is dropped.
            if (getIsMovePage() || deckNo != sceneParameter->deckIndex + 1) return;
            setIsMovePage(true);
            playSe("11001");
            deckLayoutSetTouchEnabled(false);
            toDeckSelectAtOnce(deckNo, slotNo, true, true);
        });
        page->setCallbackOnLongTapped([this](int deckNo, int slotNo) { princeLongTapped(deckNo, slotNo); });
        page->touchAreaAbove = kTouchAreaAbove;
        page->touchAreaBelow = kTouchAreaBelow;
        page->setSpriteScale(kSpriteScale);
        pagingDisplay->addPage(page);
    }
    if (area) area->addChild(pagingDisplay);
    pagingDisplay->scrollToPage(pagingDisplay->getCurPageIndex());
    // Called directly for the first deck, because pageTurned does nothing unless a turn has set
    // deckChanged.
    showDeck(sceneParameter->deckIndex);
    const ssize_t current = pagingDisplay->getCurPageIndex();
    // Loads the pages beside the first one ahead of a turn. The range test drops neighbours
    // outside the list: on page 0 only page 1 is loaded.
    for (ssize_t i : {current - 1, current + 1})
        if (i >= 0 && i < static_cast<ssize_t>(pagingDisplay->getPages().size()))
            if (auto* page = dynamic_cast<DeckTopMembersLayout*>(pagingDisplay->getPage(i)))
                page->reloadTexture();
}

void DeckTopLayer::pageScrollStarted(std::int64_t targetPage, std::int64_t previousPage) {
    // Marks a turn to another page. A scroll back to the same page leaves the flag alone, so the
    // summary is not rebuilt and no new line is spoken.
    if (!getIsMovePage() && targetPage != previousPage) deckChanged = true;
}

// Keeps textures only around the page in view and moves deckIndex with the turn. Code 1 means
// forwards; every other code counts as backwards.
void DeckTopLayer::pageIndexChanged(std::int64_t page, int moveCode) {
    if (getIsMovePage() || !pagingDisplay) return;
    const auto& pages = pagingDisplay->getPages();
    const int c = static_cast<int>(pages.size());
    if (c == 0) return;
    const int b = moveCode == 1 ? 1 : -1;
    const int i = wrap(static_cast<int>(page), c);
    auto layoutAt = [&](int index) {
        return dynamic_cast<DeckTopMembersLayout*>(pages[static_cast<size_t>(index)]);
    };
    // The page in view is loaded at once, since it is about to be seen. The next two in the
    // direction of travel are loaded in the background below.
    if (auto* p = layoutAt(i)) p->reloadTexture();
    if (c <= 1) {
        if (deckChanged) sceneParameter->deckIndex = 0;
        return;
    }
    // The two pages ahead are wanted, the one three behind no longer is. With 6 pages, page 4 and
    // a forward turn, pages 5 and 0 are loaded and page 1 is released.
    const int near1 = wrap(i + b, c), near2 = wrap(i + 2 * b, c), far = wrap(i - 3 * b, c);
    for (int n : {near1, near2})
        if (auto* p = layoutAt(n)) p->reloadTextureAsync();
    // With few pages the one behind is also one ahead: of 5 pages, page 0 going forwards has 1 and
    // 2 ahead, and three back is 2 again. Releasing it would undo the load just started.
    if (far != i && far != near1 && far != near2)
        if (auto* p = layoutAt(far)) p->releaseTexture(false);
    // Must come after the release above, which is what leaves textures without a user for the
    // cache to drop.
    engine::TextureCache::getInstance()->removeUnusedTextures();
    // Moved by one step and wrapped over the decks, not set from the page: with two decks on four
    // pages a turn from page 1 to page 2 takes deck index 1 to 0.
    if (deckChanged)
        sceneParameter->deckIndex = wrap(sceneParameter->deckIndex + b, static_cast<int>(userDecks.size()));
}

void DeckTopLayer::pageTurned() {
    // Without a real turn the event is ignored, so settling back on the same page does not restart
    // the line.
    if (getIsMovePage() || !deckChanged) return;
    deckChanged = false;
    showDeck(sceneParameter->deckIndex);
    // The old voice is stopped before the line of the new deck, chosen in showDeck just above,
    // begins.
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    startSerif();
}

void DeckTopLayer::pressedArrow(int step) {
    // A press while a page is still moving is dropped, so quick presses do not pile up.
    if (getIsMovePage() || !pagingDisplay || pagingDisplay->isMovingPage()) return;
    const ssize_t target = pagingDisplay->getCurPageIndex() + step;
    // Bounded by the pages: with two decks there are four, and the one shown may be the third.
    if (target < 0 || target >= static_cast<ssize_t>(pagingDisplay->getPages().size())) return;
    pagingDisplay->scrollToPage(target);
}

// Points into userDecks. It holds until the vector is filled again, so it should be used at once
// and not kept for a reply. Null means that there is no deck at the index.
TUserDeck* DeckTopLayer::currentDeck() {
    const int i = sceneParameter->deckIndex;
    if (i < 0 || i >= static_cast<int>(userDecks.size())) return nullptr;
    return &userDecks[static_cast<size_t>(i)];
}

// Fills everything around the pages for one deck: arrows, dots, totals, name, leader skill,
// main-deck marks and spoken line, then the warning. It loads no page textures. showSerif finds
// the speaker's slot through currentDeck, so the argument has to equal sceneParameter->deckIndex,
// as it does in the calls made here.
void DeckTopLayer::showDeck(int deckIndex) {
    if (deckIndex < 0 || deckIndex >= static_cast<int>(userDecks.size())) return;
    const TUserDeck& deck = userDecks[static_cast<size_t>(deckIndex)];
    const bool many = userDecks.size() > 1;
    setNodeVisible("_prevDeckArrow", many);
    setNodeVisible("_nextDeckArrow", many);
    if (engine::Node* dots = getObject("_deckGuideRoot")) {
        int k = 0;
        for (engine::Node* child : dots->getChildren()) {
            if (auto* dot = dynamic_cast<engine::Sprite*>(child))
                dot->setTexture(k == sceneParameter->deckIndex ? kDotOn : kDotOff);
            // Counts every child, sprite or not, so the position among the children is what must
            // match the deck index.
            ++k;
        }
    }
    std::vector<TUserCard> members;
    std::int64_t leaderId = 0; // the last entry with the leader flag counts
    int cost = 0;
    for (const TUserDeckCard& entry : deck.deckCardList) {
        members.push_back(TUserCardDao::selectById(entry.userCardId));
        if (entry.leaderFlg == 1) leaderId = entry.userCardId;
        // The cost is read through the member just added, so the push has to come first.
        saturate::addTo(cost, MCardDao::selectById(members.back().cardId).cost); // master costs: saturated
    }
    const TUserCard& leaderCard = TUserCardDao::selectById(leaderId);

    if (auto* totals = getObjectAs<DeckTotalStatusNode>("_deckTotalStatusNode")) {
        const DeckTotalStatus status = DeckStatusLogic::calcTotalStatus(deck);
        totals->showTotalStatus(status, status);
    }
    setText("_deckNameLabel", deck.deckName);
    // Kept for onClickedSkillOpenButton, which opens this card's skill. 0 says that the deck has
    // no leader.
    leaderUserCardId = leaderId != 0 ? leaderCard.userCardId : 0;

    const std::vector<TUserCardSkill> skills =
        leaderId != 0 ? CardSkillLogic::findLeaderSkill(leaderCard) : std::vector<TUserCardSkill>();
    if (skills.empty()) {
        setText("_leaderSKillName", "");
        setText("_leaderSkillDetail", "");
        setNodeVisible("_leaderSkillBtn", false);
    } else {
        const MCardSkill& skill = MCardSkillDao::selectById(skills.front().skillId);
        // Only the first skill found is shown. The text is set shortened and then read back: if it
        // differs from the full text, something was cut off, and the button that opens the whole
        // text appears. A detail that fits leaves the button hidden.
        setEllipsisText("_leaderSkillDetail", skill.skillDetail, 1);
        setNodeVisible("_leaderSkillBtn", getText("_leaderSkillDetail") != skill.skillDetail);
    }
    setMainDeckBtn(deck);
    showSerif(members);

    if (!sceneParameter->skipDeckCheck) {
        bool duplicate = false;
        // Looks for two different owned cards of the same kind. Owned cards 11 and 12 that both
        // have cardId 300 count as a duplicate; the same owned card met twice does not. The outer
        // loop stops as soon as one pair is found.
        for (std::size_t a = 0; a < members.size() && !duplicate; ++a)
            for (std::size_t b = a + 1; b < members.size(); ++b)
                if (members[a].userCardId != members[b].userCardId &&
                    members[a].cardId == members[b].cardId) {
                    duplicate = true;
                    break;
                }
        // One warning at most, the duplicate before the cost. The cost must exceed the limit: with
        // a limit of 100, a cost of 100 passes and 101 warns.
        const char* warning = duplicate                                                  ? "00863"
                              : TMyAccountDao::selectMyTAccount().attackCostLimit < cost ? "00864"
                                                                                         : nullptr;
        if (warning)
            viewSingleButtonPopup(lang(warning), lang("10001"), engine::CallFunc::create([this] {
                                      playSe("11001");
                                      hidePopup(false);
                                  }),
                                  "");
    }
    // The skip holds for one showing. The next deck shown is checked again, whether or not this
    // one was.
    sceneParameter->skipDeckCheck = false;
}

void DeckTopLayer::setMainDeckBtn(const TUserDeck& deck) {
    // The button and the icon are exclusive: the main deck shows the icon, every other deck the
    // button that would make it the main one.
    const bool main = deck.mainDeckFlg == 1;
    setNodeVisible("_assignMainButton", !main);
    setNodeVisible("_mainMemberIcon", main);
}

// Picks a random member, takes a line of the card it is displayed as, and replaces the label and
// the balloon's tail to suit. The text does not start running here; startSerif or the reply to a
// save does that.
void DeckTopLayer::showSerif(const std::vector<TUserCard>& members) {
    int slot = 1;
    std::int64_t dispCardId = 0;
    if (!members.empty()) {
        const TUserCard& speaker = members[static_cast<size_t>(engine::random::rand()) % members.size()];
        dispCardId = CardStyleLogic::getDispCardId(speaker);
        if (const TUserDeck* deck = currentDeck()) {
            // A result of 0 means that the speaker has no slot in the list, and the tail then
            // points at slot 1.
            const int s = DeckStatusLogic::getSlotNoByUserCardId(deck->deckCardList, speaker.userCardId);
            if (s != 0) slot = s;
        }
        serifVoice =
            CardVoiceLogic::findVoiceAtRandom(dispCardId, static_cast<CardVoiceType>(kSerifVoiceType));
    } else {
        // Without members the line is emptied too, so the voice of the deck shown before is not
        // played again.
        serifVoice = MVoice();
    }
    if (serifLabel) {
        // The old label goes before the area is tested, and its pointer is cleared, so a layout
        // without the area is not left with a pointer to a removed node.
        serifLabel->removeFromParent();
        serifLabel = nullptr;
    }
    engine::Node* area = getObject("_serifArea");
    if (!area) return;
    engine::Node* box = getObject("_nodeChar");
    engine::Size size = (box ? box : area)->getContentSize();
    // The casts cut the size down to whole numbers before it becomes the label's dimensions.
    size = engine::Size(static_cast<float>(static_cast<int>(size.width)),
                        static_cast<float>(static_cast<int>(size.height)));
    serifLabel = CharByCharLabel::createWithSysData(
        serifVoice.voiceText, "fonts/ModeMinAStd-B.ttf", 10, engine::Color4B(0, 0, 0, 255), engine::Size(),
        0.2f, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (serifLabel) {
        serifLabel->setTextColor(kSerifColour);
        serifLabel->setDimensions(size.width, size.height);
        serifLabel->setIntervalTime(PelmoraOptionManager::getInstance()->getDrawTextIntervalTime());
        serifLabel->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
        serifLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size content = area->getContentSize();
        serifLabel->setPosition(engine::Vec2(content.width / 2, content.height / 2));
        area->addChild(serifLabel);
    }
    auto* tail = getObjectAs<engine::Sprite>("_serifBallonTail");
    if (!tail) return;
    const int h = PelmoraAppConfig::getDeckSlotCount();
    const float x = area->getPositionX();
    const float w = area->getContentSize().width;
    // The tail moves between points 10 inside either edge, one stop per slot. For x = 160, w = 220
    // and 5 slots, left is 60, right 260 and the step 50, so slot 4 gives 60 + 150 = 210.
    const float left = x - w / 2 + 10, right = x + w / 2 - 10;
    // Fewer than two slots leave no spacing: the tail stays at the left end.
    const float step = h > 1 ? (right - left) / static_cast<float>(h - 1) : 0.0f;
    tail->setPositionX(left + step * static_cast<float>(slot - 1));
    // Past the middle the tail hangs by its right corner, otherwise by its left one and mirrored.
    // Integer division sets the limit: with 5 slots h / 2 is 2, so slots 4 and 5 take this branch
    // and slots 1 to 3 the other.
    if (slot - 1 > h / 2) {
        tail->setAnchorPoint(engine::Vec2(1, 1));
        tail->setFlippedX(false);
    } else {
        tail->setAnchorPoint(engine::Vec2(0, 1));
        tail->setFlippedX(true);
    }
}

void DeckTopLayer::playDownloadedVoice(float) {
    ResourcePreloader* preloader = getResourcePreloader();
    if (!preloader) {
        unschedule(kVoiceKey);
        return;
    }
    // Scheduled every 0.1 seconds after a save; until the files are there it just waits for the
    // next call. The voice id is read when it finally plays, so a line chosen in the meantime is
    // the one heard.
    if (!preloader->isFinished()) return;
    unschedule(kVoiceKey);
    PelmoraSoundManager::getInstance()->playVOICE(serifVoice.voiceFileId.c_str());
}

void DeckTopLayer::showBalloon(bool shown) {
    setNodeVisible("_serifBallonTail", shown);
    setNodeVisible("_serifArea", shown);
}

// --- saves ---

void DeckTopLayer::sendDeckSave(const TUserDeck& deck, int targetDeckNo, std::function<void()> onSuccess) {
    // Replaces the request of an earlier save. Its delegate is cleared before the release, since
    // another holder could keep it alive and it would still report here.
    if (deckUpdate) {
        if (deckUpdate->getDelegate() == this) deckUpdate->setDelegate(nullptr);
        deckUpdate->release();
    }
    // Both marks describe the request now held, so a new one starts without them. Callers set
    // theirs after this call; set before it, they would be lost.
    mainDeckRequestHeld = false;
    renameRequestHeld = false;
    deckUpdate = engine::createAutoreleased<ConfigDeckUpdate>();
    deckUpdate->retain();
    deckUpdate->setDelegate(this);
    // The number travels with the request. cardDeckExecReply reads it back to find which deck a
    // rename was for.
    deckUpdate->editDeckNo = targetDeckNo;
    deckUpdate->setUserDeckList({deck});
    if (onSuccess) deckUpdate->setCallback([run = std::move(onSuccess)](const engine::ValueMap&) { run(); });
    // A send refused at once answers nothing: the back key must not stay held.
    _saveOnItsWay = deckUpdate->setEditType(ConfigDeckUpdate::Normal);
}

void DeckTopLayer::onClickedAssignMainButton(engine::Ref*, unsigned int) {
    if (getIsMovePage()) return;
    TUserDeck* current = currentDeck();
    if (!current) return;
    playSe("11001");
    // The restore after a failed save writes this name back. Taking the current one here keeps a
    // name remembered from an earlier edit, perhaps of another deck, from being written.
    nameBeforeEdit = current->deckName;
    // Must come before the send: current points into userDecks, so the deck that is sent already
    // carries its new flag.
    applyMainDeck(sceneParameter->deckIndex + 1);
    sendDeckSave(*current, 0, nullptr);
    mainDeckRequestHeld = true;
    mainDeckSavePending = true;
    refreshLeaderAfterSave = true;
}

// Writes only the rows that change. If deck 1 was the main one and 3 is chosen, 1 is cleared and 3
// set, both in the list and in the table, and deck 2 is not touched.
void DeckTopLayer::applyMainDeck(int mainNo) {
    for (TUserDeck& deck : userDecks) {
        if (deck.deckNo == mainNo) {
            deck.mainDeckFlg = 1;
            TUserDeckDao::updateEntity(deck);
        } else if (deck.mainDeckFlg == 1) {
            deck.mainDeckFlg = 0;
            TUserDeckDao::updateEntity(deck);
        }
    }
}

void DeckTopLayer::onClickedDeckNameEditButton(engine::Ref*, unsigned int) {
    if (getIsMovePage()) return;
    TUserDeck* current = currentDeck();
    if (!current) return;
    playSe("11001");
    DeckNameEditPopup* popup = DeckNameEditPopup::createPopup();
    if (!popup) return;
    popup->setName(kDeckNamePopupName);
    popup->setText(current->deckName);
    // Remembered before the popup can change anything; restoreAfterFailedSave needs it if the
    // server refuses the rename.
    nameBeforeEdit = current->deckName;
    popup->setCallbackOnOk([this](DeckNameEditPopup* shown) {
        // The text is copied out before the popup closes, because the popup may not live on after
        // that.
        const std::string text = shown->getText();
        shown->close();
        applyNewDeckName(text);
    });
    popup->setCallbackOnCancel([](DeckNameEditPopup* shown) {
        playSe("11002");
        shown->close();
    });
    popup->open();
    addChild(popup, kDeckNamePopupZOrder);
}

// Applies a rename locally first and sends it afterwards. A name left empty by the trimming, or no
// current deck, changes and sends nothing and tells the player instead.
void DeckTopLayer::applyNewDeckName(const std::string& text) {
    playSe("11001");
    const std::string name = StrUtil::trimFirstLastSpace(text);
    TUserDeck* current = currentDeck();
    if (name.empty() || !current) {
        viewSingleButtonPopup(lang("00865"), lang("10001"), engine::CallFunc::create([this] {
                                  playSe("11001");
                                  hidePopup(false);
                              }),
                              "");
        return;
    }
    // List, table and label all take the new name before the server has answered. nameBeforeEdit,
    // set when the popup was opened, is what a failure puts back.
    current->deckName = name;
    newDeckName = name;
    TUserDeckDao::updateEntity(*current);
    sendDeckSave(*current, current->deckNo, nullptr);
    // Set after sendDeckSave, which clears it. It tells a later success, also one after a retry,
    // that this request carries newDeckName.
    renameRequestHeld = true;
    refreshLeaderAfterSave = false;
    setText("_deckNameLabel", name);
}

void DeckTopLayer::onClickedAutoEditButton(engine::Ref* sender, unsigned int) {
    if (getIsMovePage()) return;
    playSe("11001");
    // A popup that is already open is kept; a second one with the same tag could not be told from
    // it.
    if (dynamic_cast<PrinceAutoSelectPopup*>(getChildByTag(kOptionPopupTag))) return;
    PrinceAutoSelectPopup* popup = PrinceAutoSelectPopup::createFromFile();
    if (!popup && tutorialFinished()) return;
    if (!popup) {
        // The tutorial's step goes on without the popup; its OK step says it is missing.
        engine::log(engine::LogLevel::Error, "DeckTopLayer: the automatic choice's popup cannot be read");
        if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
        ConfigTutorialInfo* tutorial = ConfigTutorialInfo::getInstance();
        tutorial->setNextTutorialSceneData();
        startTutorial(tutorial->getTutorialIndex() - 1);
        return;
    }
    popup->setTag(kOptionPopupTag);
    if (TUserDeck* current = currentDeck()) nameBeforeEdit = current->deckName;
    popup->setYesCallback([this](PrinceAutoSelectPopup* chosen) {
        // The three choices are read into locals while the popup is there. Its removal comes last,
        // since that may destroy it together with this callable, so nothing after that line may
        // use chosen.
        chosen->rememberChoice();
        const ConfigSortPrince::EditTarget target = chosen->getEditTarget();
        const ConfigSortPrince::AutoEditType type = chosen->getAutoEditType();
        const CardAttr attr = chosen->getPrinceSortAttrType();
        execAutoMemberSelect(target, type, attr);
        removeChildByTag(kOptionPopupTag, true);
    });
    // Outside the tutorial the popup can be dismissed with its No button or the back key. In the
    // tutorial no No callback is set and the back key is ignored, so the OK button is the way on.
    if (tutorialFinished()) {
        popup->setBackgroundTouchEnable(false);
        popup->setNoCallback([this] { removeChildByTag(kOptionPopupTag, true); });
        addChild(popup, kPopupZOrder);
        return;
    }
    // The popup has to be on the screen before the tutorial moves on, because the step that points
    // at its OK button finds it by tag among the children.
    addChild(popup, kPopupZOrder);
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    ConfigTutorialInfo* tutorial = ConfigTutorialInfo::getInstance();
    tutorial->setNextTutorialSceneData();
    startTutorial(tutorial->getTutorialIndex() - 1);
}

// Has a deck chosen automatically, saves it, and takes it over only after the save succeeded.
// Until then the page is emptied or hidden, the balloon is hidden and the loading cover is up.
// cardDeckExecFailed brings them back on a failure, and finish does so at the end of a success.
void DeckTopLayer::execAutoMemberSelect(ConfigSortPrince::EditTarget target,
                                        ConfigSortPrince::AutoEditType type, CardAttr attr) {
    if (target == ConfigSortPrince::EditTarget::None) return;
    showLoadingConnectLayerWithBand(engine::Color4B(0, 0, 0, 0), 0, 0);
    if (!tutorialFinished()) {
        // The tutorial step shows its own deck and takes the cover down.
        ConfigTutorialInfo* tutorial = ConfigTutorialInfo::getInstance();
        tutorial->setNextTutorialSceneData();
        startTutorial(tutorial->getTutorialIndex() - 1);
        return;
    }
    const int d = sceneParameter->deckIndex;
    if (d < 0 || d >= static_cast<int>(userDecks.size())) {
        // No deck of that index to build: nothing is sent, and the cover must not stay.
        engine::log(engine::LogLevel::Error,
                    "DeckTopLayer: automatic selection for deck index %d of %d decks", d,
                    static_cast<int>(userDecks.size()));
        hideLoadingLayer(0, 0);
        return;
    }
    // The page is remembered beside the deck, as the two can differ: with two decks, deck index 1
    // may be on page 3. Both are captured below, so the reply updates the page the request was
    // made from.
    const ssize_t p = pagingDisplay ? pagingDisplay->getCurPageIndex() : 0;
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    if (auto* page =
            pagingDisplay ? dynamic_cast<DeckTopMembersLayout*>(pagingDisplay->getPage(p)) : nullptr) {
        // When only the memory pieces change, the page stays visible and is released with a
        // different argument; otherwise the whole page is hidden until its new members are loaded.
        if (target == ConfigSortPrince::EditTarget::Memory) {
            page->releaseTexture(true);
        } else {
            page->setVisible(false);
            page->releaseTexture(false);
        }
    }
    const TUserDeck built = DeckStatusLogic::getAutoSelectDeck(d + 1, target, type, attr, false);
    // A new line-up changes the account's leader data only if this deck is the main one.
    // sendDeckSave does not reset this flag, so it can be set before the send.
    refreshLeaderAfterSave = userDecks[static_cast<size_t>(d)].mainDeckFlg == 1;
    ResourcePreloader* preloader = getResourcePreloader();
    // Only registers the files the new members need. The download starts in the success callable,
    // so a refused deck does not start one from here.
    for (const TUserDeckCard& entry : built.deckCardList)
        preloader->registerCard(static_cast<long>(CardStyleLogic::getDispCardId(entry.userCardId)),
                                ResourcePreloader::FLAG_ALL, false);
    showBalloon(false);
    // Table and list take the new deck here, after the server accepted it, so a failure has no
    // members to put back. The deck is captured by copy, because the local one is gone by the time
    // of the reply.
    sendDeckSave(built, d + 1, [this, built, d, p] {
        TUserDeckDao::updateEntity(built);
        if (d < static_cast<int>(userDecks.size())) userDecks[static_cast<size_t>(d)] = built;
        auto finish = [this, d, p] {
            // Checks the index and the page again, since this may run later, at the end of the
            // download. The two calls below are outside the test, so balloon and cover are put
            // right in every case.
            if (pagingDisplay && d < static_cast<int>(userDecks.size()))
                if (auto* page = dynamic_cast<DeckTopMembersLayout*>(pagingDisplay->getPage(p))) {
                    ThumbnailViewItemDelegate* delegate = createPageDelegate(*this);
                    page->setUserDeck(userDecks[static_cast<size_t>(d)], delegate);
                    page->setSpriteScale(kSpriteScale);
                    page->reloadTexture();
                    page->setVisible(true);
                    // With two decks the deck's other page shows the new members too.
                    for (engine::Layout* other : pagingDisplay->getPages())
                        if (auto* twin = dynamic_cast<DeckTopMembersLayout*>(other);
                            twin && twin != page && twin->getDeckNo() == page->getDeckNo()) {
                            // The twin gets the data but no textures yet; pageIndexChanged loads
                            // those when a turn comes near it.
                            twin->setUserDeck(userDecks[static_cast<size_t>(d)], delegate);
                            twin->setSpriteScale(kSpriteScale);
                        }
                }
            showBalloon(true);
            hideLoadingLayer(0, 0);
        };
        // With a page to fill, finish waits for the download. Without one there is nothing to wait
        // for, and it is called directly so that the cover still comes down.
        if (pagingDisplay && dynamic_cast<DeckTopMembersLayout*>(pagingDisplay->getPage(p)))
            getResourcePreloader()->download(finish, false, true);
        else
            finish();
    });
}

// Puts the remembered name back into the deck, the table and the label. For a main-deck save or an
// automatic selection that is the name the deck already had. mainDeckRequestHeld and
// renameRequestHeld stay set, because the request can be sent again from the error popup and its
// success must still be recognised.
void DeckTopLayer::restoreAfterFailedSave() {
    if (nameBeforeEdit) {
        if (TUserDeck* current = currentDeck()) {
            current->deckName = *nameBeforeEdit;
            TUserDeckDao::updateEntity(*current);
            setText("_deckNameLabel", *nameBeforeEdit);
        }
    }
    refreshLeaderAfterSave = false;
    mainDeckSavePending = false;
}

// Every send of a deck save, retries from the error popup included.
void DeckTopLayer::eventConnectionStart(std::string apiPath) {
    if (apiPath == ConfigDeckUpdate::RequestTag) _saveOnItsWay = true;
}

void DeckTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Cleared before the reply is handled, so the back key is free again whatever the handler
    // does.
    if (apiPath == ConfigDeckUpdate::RequestTag) _saveOnItsWay = false;
    static const replytable::Row<DeckTopLayer, const std::string&, engine::Ref*> kReturning[] = {
        {ConfigDeckUpdate::RequestTag, &DeckTopLayer::cardDeckExecReply},
    };
    // The deck reply needs the path and the request, the tutorial replies need neither, hence two
    // tables. A path found in the first ends the dispatch.
    if (replytable::dispatch(*this, kReturning, apiPath, apiPath, request)) return;
    static const replytable::Row<DeckTopLayer> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &DeckTopLayer::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &DeckTopLayer::tutorialRequestEnded},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void DeckTopLayer::cardDeckExecReply(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // An answer can arrive and still be a refusal: a non-zero result code is sent down the error
    // path, exactly like a failed connection.
    if (config && config->getResultCode() != 0) {
        eventConnectionError(apiPath, request);
        return;
    }
    if (mainDeckRequestHeld) {
        // The failure cleared both flags, but a retry of the main-deck save that succeeds
        // still moves the leader: without this the account's leader data would stay the old
        // deck's and the button would not show the new main deck.
        refreshLeaderAfterSave = true;
        mainDeckSavePending = true;
        mainDeckRequestHeld = false;
    }
    if (renameRequestHeld) {
        // A failure wrote the old name back, but the held request carries the new one, and a
        // re-send that succeeds has the server store it: without this the label and the table
        // would keep the old name, a rename shown as failed though it went through.
        const int renamedNo = deckUpdate ? deckUpdate->editDeckNo : 0;
        // The deck is found by the number in the request, not by the current index, as the player
        // may have turned the page since. A name that already matches is not written again.
        for (TUserDeck& deck : userDecks)
            if (deck.deckNo == renamedNo && deck.deckName != newDeckName) {
                deck.deckName = newDeckName;
                TUserDeckDao::updateEntity(deck);
            }
        renameRequestHeld = false;
    }
    if (refreshLeaderAfterSave) {
        // Without favourites the home screen shows the main deck's princes: rebuild them.
        auto [begin, end] = TUserFavoritePrinceDao::selectAll();
        if (begin == end) ConfigMypage::getInstance()->cutinShownPrinceIds.clear();
        AccountLogic::updateLeaderCardInfo();
        refreshLeaderAfterSave = false;
    }
    if (mainDeckSavePending) {
        // Making a deck the main one changes no members, so the button and the icon are updated
        // and the method ends here, without a new summary or spoken line.
        if (TUserDeck* current = currentDeck()) setMainDeckBtn(*current);
        mainDeckSavePending = false;
        return;
    }
    // Has to stay before showDeck, which writes the label again from the deck itself. An automatic
    // selection relies on that, because newDeckName is set by renames.
    setText("_deckNameLabel", newDeckName);
    showDeck(sceneParameter->deckIndex);
    if (serifLabel) serifLabel->start();
    // The voice may belong to a member whose files are still being loaded, so it is polled for and
    // not played at once. The text does not wait for it.
    if (!serifVoice.voiceFileId.empty())
        schedule([this](float dt) { playDownloadedVoice(dt); }, 0.1f, kVoiceKey);
}

void DeckTopLayer::sectionTutorialStartReply() {
    // The start and finish requests share one ConfigSectionTutorial, so the second is sent a
    // little after the reply to the first and not from within it.
    scheduleOnce([this](float dt) { requestTutorialFinish(dt); }, kTutorialRequestDelay, kTutorialFinishKey);
}

void DeckTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (apiPath == ConfigDeckUpdate::RequestTag) _saveOnItsWay = false;
    static const replytable::Row<DeckTopLayer> kReturning[] = {
        {ConfigSectionTutorial::kStartPath, &DeckTopLayer::tutorialRequestEnded},
        {ConfigSectionTutorial::kFinishPath, &DeckTopLayer::tutorialRequestEnded},
    };
    // A failed tutorial request returns here and does not reach the base class.
    // tutorialRequestEnded lets the player go on as after a success.
    if (replytable::dispatch(*this, kReturning, apiPath)) return;
    static const replytable::Row<DeckTopLayer> kRows[] = {
        {ConfigDeckUpdate::RequestTag, &DeckTopLayer::cardDeckExecFailed},
    };
    if (!replytable::dispatch(*this, kRows, apiPath)) {
        restoreAfterFailedSave();
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void DeckTopLayer::cardDeckExecFailed() {
    // The cover is taken down before anything else: after an automatic selection it lies over the
    // screen, and the callable that would remove it runs only on success.
    hideLoadingLayer(0, 0);
    restoreAfterFailedSave();
    if (pagingDisplay)
        if (auto* page = dynamic_cast<DeckTopMembersLayout*>(
                pagingDisplay->getPage(pagingDisplay->getCurPageIndex()))) {
            // Undoes the release and the hiding done by execAutoMemberSelect. The page still holds
            // the old deck, since the new one is handed over only after success.
            page->reloadTexture();
            page->setVisible(true);
        }
    // The automatic selection hid the balloon until its download ends; a failed one never
    // gets there, and the page shown again would keep no balloon.
    showBalloon(true);
}

// --- member popups ---

void DeckTopLayer::princeLongTapped(int deckNo, int slotNo) {
    // Deck numbers count from 1, so deck 3 is read from userDecks[2]; numbers outside the list are
    // dropped. Below, an id of 0 or less stands for a slot with nobody in it.
    if (deckNo < 1 || deckNo > static_cast<int>(userDecks.size())) return;
    const std::int64_t id = DeckStatusLogic::getUserCardIdBySlotNo(
        userDecks[static_cast<size_t>(deckNo - 1)].deckCardList, slotNo);
    if (id <= 0 || getIsMovePage()) return;
    playSe("11001");
    showPrinceSimpleDetailPopup(static_cast<long>(id));
}

void DeckTopLayer::showPrinceSimpleDetailPopup(long userCardId) {
    showPrinceSimpleDetailPopup(TUserCardDao::selectById(userCardId));
}

void DeckTopLayer::showPrinceSimpleDetailPopup(const TUserCard& card) {
    PrinceSimpleDetailPopup* popup = PrinceSimpleDetailPopup::createPopup(card);
    if (!popup) return;
    // The callbacks run long after this method has returned, so they capture the id and not the
    // card, which is a reference.
    const long userCardId = static_cast<long>(card.userCardId);
    popup->setName(kPrinceDetailPopupName);
    popup->callbackOnDetail = [this, userCardId](PrinceSimpleDetailPopup*) {
        playSe("11001");
        changeSceneToPrinceDetail(userCardId);
    };
    popup->callbackOnSkillDetail = [this, userCardId](PrinceSimpleDetailPopup* shown) {
        playSe("11001");
        // The skill popup is opened before this one is removed. The removal may destroy the
        // callable and its captured id, so it has to stay last.
        showPrinceSkillPopup(userCardId);
        shown->removeFromScreen();
    };
    popup->callbackOnEnd = [](PrinceSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    addChild(popup, kPopupZOrder);
}

void DeckTopLayer::showPrinceSkillPopup(long userCardId) {
    const TUserCard card = TUserCardDao::selectById(userCardId);
    PrinceSkillPopup::openOn(this, static_cast<long>(card.cardId), card, false);
}

void DeckTopLayer::showMemopiSimpleDetailPopup(long userMemoryPieceId) {
    MemopiSimpleDetailPopup* popup = MemopiSimpleDetailPopup::createPopup(userMemoryPieceId);
    if (!popup) return;
    popup->setName(kMemopiDetailPopupName);
    popup->callbackOnDetail = [this, userMemoryPieceId](MemopiSimpleDetailPopup*) {
        playSe("11001");
        // Leaving for the detail screen takes the lock; merely opening the popup or its skill view
        // does not.
        setIsMovePage(true);
        leaveWith([userMemoryPieceId] {
            changeTo(SCENE_MEMOPI_DETAIL, MemopiDetailLayerParameter::createParameterByUserMemoryPiece(
                                              userMemoryPieceId, false, false));
        });
    };
    popup->callbackOnSkillDetail = [this, userMemoryPieceId](MemopiSimpleDetailPopup* shown) {
        playSe("11001");
        showMemopiSkillPopup(userMemoryPieceId);
        shown->removeFromScreen();
    };
    popup->callbackOnClosed = [](MemopiSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    addChild(popup, kPopupZOrder);
}

void DeckTopLayer::showMemopiSkillPopup(long userMemoryPieceId) {
    if (MemopiSkillPopup* popup = MemopiSkillPopup::openOn(this, userMemoryPieceId, kPopupZOrder))
        popup->setName(kMemopiSkillPopupName);
}

void DeckTopLayer::onClickedSkillOpenButton(engine::Ref*, unsigned int) {
    playSe("11001");
    // showDeck sets the id to 0 for a deck without a leader; the button then makes its sound and
    // opens nothing.
    if (leaderUserCardId == 0) return;
    const TUserCard card = TUserCardDao::selectById(static_cast<long>(leaderUserCardId));
    if (PrinceSkillPopup* popup = PrinceSkillPopup::openOn(this, static_cast<long>(card.cardId), card, false))
        popup->dispOneData(PrinceSkillPopup::LeaderSkill);
}

// --- tutorials ---

void DeckTopLayer::setTutorialParts() {
    // Prepares the first-run overlay: the callbacks are hung on it before the last line starts the
    // current step. It takes the touches and messages for startTutorial, which finds it again by
    // kTutorialTag.
    setGlobalMenuGrayOut(true, false, true, true, true);
    setBtnEnable("_deckNameEditButton", false);
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    parts->setTag(kTutorialTag);
    parts->setWaitManager(this);
    addChild(parts, kTutorialZOrder);
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    // After a resume the info is first moved by setTutorialLastScene, and the overlay is
    // initialised from it afterwards, without a skip button.
    if (info->isResumedFromCheckPoint()) {
        info->setTutorialLastScene();
        parts->initializeParts(0);
        parts->setCallbackEnable(false);
        parts->setSkipButtonVisible(false);
    } else {
        parts->initializeParts(0);
        parts->setCallbackEnable(false);
    }
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        // When a message has been read, the window and arrow are cleared before the info advances,
        // so the next step starts from an empty overlay and shows what it needs. Steps are
        // numbered by the info's index less one.
        shown->resetMessageWindow();
        shown->setWindowVisible(false);
        shown->setArrowVisible(false, 0);
        ConfigTutorialInfo* tutorial = ConfigTutorialInfo::getInstance();
        tutorial->setNextTutorialSceneData();
        startTutorial(tutorial->getTutorialIndex() - 1);
    });
    parts->setCallbackClickedSkipBtn([](TutorialMessageParts* shown) {
        ConfigTutorialInfo::getInstance()->setTutorialLastScene();
        shown->initializeParts(0);
        shown->setSkipButtonVisible(false);
    });
    startTutorial(info->getTutorialIndex() - 1);
}

void DeckTopLayer::setSectionTutorialParts() {
    const int scene = currentSceneType(SCENE_DECK_TOP);
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    // The window stays hidden until the section's own parts are initialised at the end. If that
    // fails, the overlay removes itself and the screen is free to use.
    parts->setWindowVisible(false);
    // The same tag as the first-run overlay, so tutorialRequestEnded finds either one;
    // sectionTutorialActive tells it which it has.
    parts->setTag(kTutorialTag);
    parts->setWaitManager(this);
    addChild(parts, kSectionTutorialZOrder);
    parts->setCallbackSectionInitialError([](TutorialMessageParts* shown) { shown->removeFromParent(); });
    parts->setCallbackMessageFinish([this, scene](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(scene, this, 0);
    });
    parts->initializeSectionParts(this, scene, 0, 0);
}

namespace {
// A button's rectangle in world space: its centre less half its size, and its size.
engine::Rect worldRect(engine::Node* node) {
    // Holds for a node that is anchored at its middle and not scaled, because neither is looked
    // at. A centre at (100, 50) and a size of 40 by 20 give a rectangle starting at (80, 40).
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre =
        node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}
} // namespace

// Runs one step of the first-run tutorial. Callers advance ConfigTutorialInfo first and pass its
// index less one. Steps either show a message, whose end advances, or narrow the touch area to one
// button, whose handler advances. Numbers not listed do nothing.
void DeckTopLayer::startTutorial(int step) {
    // Every step works on the overlay; without it there is nothing to show.
    auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag));
    if (!parts) return;
    switch (step) {
    case 14:
        parts->setWindowVisible(true);
        // The message cannot be finished yet. The start request leads to the finish request, and
        // tutorialRequestEnded turns the callback on again.
        parts->setCallbackEnable(false);
        scheduleOnce([this](float dt) { requestTutorialStart(dt); }, kTutorialRequestDelay,
                     kTutorialStartKey);
        break;
    case 15: {
        auto* button = dynamic_cast<engine::ControlButton*>(getObject("autoEditBtn"));
        if (!button) break;
        parts->createGuideArrow();
        parts->setWindowVisible(false);
        const engine::Rect area = worldRect(button);
        // Only the button takes touches now, and its handler, onClickedAutoEditButton, moves the
        // tutorial on. The arrow stands 30 above the button's middle.
        parts->setTouchEnableArea(area, false);
        parts->setArrowPosition(engine::Vec2(area.getMidX(), area.getMidY() + 30), 0);
        break;
    }
    case 16:
        parts->resetMessageWindow();
        parts->setArrowVisible(false, 0);
        parts->setWindowVisible(true);
        break;
    case 17: {
        auto* popup = dynamic_cast<PrinceAutoSelectPopup*>(getChildByTag(kOptionPopupTag));
        engine::ControlButton* ok = popup ? popup->getOkBtn() : nullptr;
        if (!ok) {
            // No OK to point at: with the menus off and the back key ignored the first run
            // would be stuck here, so the error popup's button takes the step the OK would.
            // The guide lets every touch through to the popup until the next step.
            const engine::Size window = engine::Director::getInstance()->getWinSize();
            parts->clearTouchEnableArea();
            parts->setTouchEnableArea(engine::Rect(0, 0, window.width, window.height), false);
            parts->setWindowVisible(false);
            showPartNotShown([this] {
                ConfigTutorialInfo* tutorial = ConfigTutorialInfo::getInstance();
                tutorial->setNextTutorialSceneData();
                startTutorial(tutorial->getTutorialIndex() - 1);
            });
            break;
        }
        const engine::Rect area = worldRect(ok);
        parts->clearTouchEnableArea();
        parts->setTouchEnableArea(area, false);
        parts->createGuideArrow();
        parts->setArrowPosition(engine::Vec2(area.getMidX(), area.getMidY() + 30), 0);
        parts->setWindowVisible(false);
        break;
    }
    case 18:
        // The deck is filled in while the loading cover from execAutoMemberSelect still lies over
        // the screen; the cover is faded out a few lines below.
        showTutorialDeck();
        parts->resetMessageWindow();
        parts->setArrowVisible(false, 0);
        parts->setWindowVisible(true);
        parts->setCallbackEnable(false);
        hideLoadingLayer(0.2f, 0.2f);
        scheduleOnce([this](float dt) { requestTutorialStart(dt); }, kTutorialRequestDelay,
                     kTutorialStartKey);
        break;
    case 19: {
        // Replaces the menu callback set in onEnter: during this step the menu leads to the
        // tutorial's base scene, whichever type it reports.
        showGlobalMainMenu(true, 0, 0, [this](PelmoraSceneType) {
            leaveWith([] { changeTo(SCENE_TUTORIAL_BASE); });
            return true;
        });
        setGlobalMenuEnable("btn_prince", true, false);
        const engine::Rect area = getMenuRect("btn_prince");
        parts->clearTouchEnableArea();
        parts->setTouchEnableArea(area, false);
        parts->createGuideArrow();
        parts->setWindowVisible(false);
        parts->setArrowAdjustPosition(area, 0, 0);
        // The step ends with the menu tap, so the callback that would advance the tutorial after a
        // message is taken off.
        parts->setCallbackMessageFinish(nullptr);
        break;
    }
    default:
        break;
    }
}

void DeckTopLayer::showTutorialDeck() {
    std::map<std::int64_t, std::int64_t> members;
    // The map is keyed by the owned card's id, with 0 as the value for each: the totals are worked
    // out for the three cards without memory pieces.
    for (long id : {1L, 2L, 3L})
        members[TUserCardDao::selectById(id).userCardId] = 0;
    const DeckTotalStatus status = DeckStatusLogic::calcTotalStatus(members);
    if (auto* totals = getObjectAs<DeckTotalStatusNode>("_deckTotalStatusNode"))
        totals->showTotalStatus(status, status);
    if (!pagingDisplay) return;
    if (auto* page = dynamic_cast<DeckTopMembersLayout*>(pagingDisplay->getPage(0))) {
        page->releaseTexture(false);
        // The deck is read from the table again, not from userDecks. Without a delegate, the
        // thumbnails' taps do not lead back to this screen.
        page->setUserDeck(TUserDeckDao::selectById(PlatformUtils::getAccountId<std::int64_t>(), 1), nullptr);
        page->setSpriteScale(kSpriteScale);
        page->reloadTexture();
    }
}

void DeckTopLayer::requestTutorialStart(float) {
    const int checkPoint = ConfigTutorialInfo::getInstance()->getTutorialNowCheckPointId();
    // Below 1 there is no check point to report, and nothing is sent.
    if (checkPoint < 1) return;
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    section->setDelegate(this);
    // The id is stored on the shared object before the send, because requestTutorialFinish later
    // works out its own id from it.
    section->setTutorialId(checkPoint);
    section->sendTo(ConfigSectionTutorial::kStartPath.c_str());
}

void DeckTopLayer::requestTutorialFinish(float) {
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    const int id = section->getTutorialId();
    // Finishes the check point before the one just started: with a stored id of 3, start was sent
    // for 3 and finish is sent for 2. An id of 1 has none before it, so nothing is sent.
    if (id < 2) return;
    section->setTutorialId(id - 1);
    section->setDelegate(this);
    section->sendTo(ConfigSectionTutorial::kFinishPath.c_str());
}

// The end of the exchange for both kinds of tutorial, reached after a success and after a failure.
// An overlay already removed is no error.
void DeckTopLayer::tutorialRequestEnded() {
    auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag));
    if (!parts) return;
    // Also on a failure: the section overlay's window is hidden once its lines are read, so
    // it takes no tap that could send again, and kept it would swallow every touch of the
    // screen for good.
    if (sectionTutorialActive) {
        parts->removeFromParent();
        return;
    }
    parts->setWaitManager(this);
    // In the first-run tutorial the overlay stays, and the message that startTutorial had blocked
    // can now be finished by the player.
    parts->setCallbackEnable(true);
}
