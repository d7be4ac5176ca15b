/*
 * Runs the memory wall, which shows either a random choice of pieces or the player's own set, and
 * lets that set be edited and searched. One shared state decides which touches, keys and buttons
 * count; the handlers test it first and then move it on. Two id lists, normal and high, are the
 * data behind the wall: refreshMemopiData() fills them, loadList() picks what to load, and the
 * pictures are put up after the loader has reported back. The search setting is a single shared
 * object, stored again on every confirmed search.
 */
#include "Classes/pelmora/Scene/memopi/MemopiModeLayer.h"

#include <algorithm>
#include <string_view>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiModeLogic.h"
#include "Classes/pelmora/logic/MemopiModeSearchParameter.h"
#include "Classes/pelmora/navigation/MemopiModeLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiLoader.h"
#include "Classes/pelmora/parts/common/MemopiSelectParts.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/memopi/MemopiModeSearchPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kWallLayout = "ccbi/parts/common/memopi/MemorymodeBG";
constexpr const char* kActiveModeImage = "images/ui/btn_00254.png";
constexpr const char* kOtherModeImage = "images/ui/btn_00255.png";
constexpr const char* kTitleDecoration = "images/ui/dec_00060.png";
constexpr float kUiHideDelay = 2.0f;

} // namespace

namespace names::MemopiModeLayer {
const std::string FIRST_MEMORY_MODE_POPUP = "pelmora-popup-FirstMemoryModePopup";
const std::string SEARCH_POPUP = "pelmora-popup-SearchMemopi";
const std::string CHECK_REFRESH = "checkRefresh";
// The same key has to be used to start and to stop the timer that hides the buttons.
const std::string UI_DEACTIVE = "uiDeactive";
const std::string SELECTED_EDIT_MEMOPI = "selectedEditMemopi";
const std::string DECIDE_EDIT_MEMOPI = "decideEditMemopi";
} // namespace names::MemopiModeLayer

namespace modeNames = names::MemopiModeLayer;

namespace {
constexpr const char* kModeKey = "pelmora:memory_mode_selected_mode";
using cnlang::lang;
void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}
} // namespace

MemopiModeLayer* MemopiModeLayer::create() {
    return engine::createAutoreleased<MemopiModeLayer>();
}

MemopiModeLayer::MemopiModeLayer() {
    // Two fingers pinch the wall.
    multiTouchAllowed = true;
}

MemopiModeLayer::~MemopiModeLayer() {
    delete loader;
}

engine::SEL_CCControlHandler MemopiModeLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    static constexpr handlertable::Button<MemopiModeLayer> kButtons[] = {
        {"pressedBack:", &MemopiModeLayer::pressedBack},
        {"pressedMyset:", &MemopiModeLayer::pressedMyset},
        {"pressedRandom:", &MemopiModeLayer::pressedRandom},
        {"pressedEdit:", &MemopiModeLayer::pressedEdit},
        {"pressedFinish:", &MemopiModeLayer::pressedFinish},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool MemopiModeLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Random is the mode when nothing has been stored yet. The stored number is cast as it stands; for
// a value that is neither MySet nor Random, refreshMemopiData() leaves both lists empty and
// changeModeButton() does nothing.
MemoryModeSelectedType MemopiModeLayer::storedMode() {
    return static_cast<MemoryModeSelectedType>(
        CNUserDefault::getIntegerForKey(kModeKey, static_cast<int>(MemoryModeSelectedType::Random)));
}

// Joins the normal and the high ids, leaving out those without a master record, such as an
// unfilled slot. The two lists themselves are not filtered, since an id's position in them is its
// slot.
std::vector<std::int64_t> MemopiModeLayer::loadList() const {
    std::vector<std::int64_t> ids;
    for (const std::vector<std::int64_t>* set : {&normalPieceIds, &highPieceIds})
        for (std::int64_t id : *set)
            if (MMemoryPieceDao::isById(id)) ids.push_back(id);
    return ids;
}

void MemopiModeLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    PelmoraSoundManager::getInstance()->playBGM("00103", true);
    // Loading makes onTouchBegan() and the button handlers refuse input while the wall is being
    // prepared.
    state = Loading;
    setUIVisible(false);
    wallPart = dynamic_cast<PartsBase*>(PartsBase::loadUI(kWallLayout));
    if (!wallPart) engine::log(engine::LogLevel::Error, "MemopiModeLayer: %s does not load", kWallLayout);
    // Must come before loadList(), which reads the lists filled here.
    refreshMemopiData(storedMode());
    const std::vector<std::int64_t> ids = loadList();
    if (!loader) loader = new MemopiLoader();
    showCurtainLoadingLayer();
    setVisibleMaskImage(false);
    loader->load(ids, [this] { onLoadedAfterEnter(); });
    MemopiModeSearchParameter::getInstance().loadMemopiModeSetting(PelmoraOptionManager::getInstance());
}

// Builds the wall behind the closed curtain and opens it afterwards. Input starts with
// enableMemopi(), which runs at once or, when the first-time popup is due, only after that popup
// has been closed.
void MemopiModeLayer::onLoadedAfterEnter() {
    setVisibleMaskImage(true);
    initMemopiMode();
    openCurtainLoadingLayer([this] {
        hideLoadingLayer(0, 0);
        if (!MemopiModeLogic::isShowFirstMemoryMode()) {
            enableMemopi();
            return;
        }
        auto* left = engine::Sprite::create(kTitleDecoration);
        auto* right = engine::Sprite::create(kTitleDecoration);
        if (right) right->setFlippedX(true);
        viewSingleButtonPopupWithTitleImage(lang("00792"), lang("00790") + lang("00791"), lang("10001"),
                                            engine::CallFunc::create([this] { closeFirstPopup(); }), left,
                                            engine::Vec2(-35, 5), right, engine::Vec2(35, 5),
                                            modeNames::FIRST_MEMORY_MODE_POPUP, PartsBaseObj::_color3BMain);
    });
}

// Shared by the popup's button and the back key, so both record that the popup was seen and both
// start the wall.
void MemopiModeLayer::closeFirstPopup() {
    hidePopup(false);
    MemopiModeLogic::saveShowFirstMemoryMode();
    enableMemopi();
}

void MemopiModeLayer::enableMemopi() {
    const MemoryModeSelectedType mode = storedMode();
    // Relies on the mode and the state using the same numbers for MySet and Random. It has to be
    // set before startScheduleUIDeactive(), which does nothing unless a wall mode is showing.
    state = static_cast<int>(mode);
    changeModeButton(mode);
    enableTouchScrollView(true);
    startScheduleRefresh();
    startScheduleUIDeactive();
}

// Besides painting the two buttons, stores the mode for the next visit and sets the state.
// setUIVisible() comes last because it reads that state.
void MemopiModeLayer::changeModeButton(MemoryModeSelectedType mode) {
    if (mode != MemoryModeSelectedType::MySet && mode != MemoryModeSelectedType::Random) return;
    const bool random = mode == MemoryModeSelectedType::Random;
    auto paint = [](engine::Node* node, const char* image) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        if (!button) return;
        // Each of the four states gets a sprite of its own, since a node can have only one parent.
        // Using the same image for all of them keeps the button from changing its look when
        // pressed.
        for (auto s : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                       engine::Control::State::DISABLED, engine::Control::State::SELECTED})
            if (auto* sprite = engine::Scale9Sprite::create(image))
                button->setBackgroundSpriteForState(sprite, s);
    };
    paint(getObject("randomButton"), random ? kActiveModeImage : kOtherModeImage);
    paint(getObject("mysetButton"), random ? kOtherModeImage : kActiveModeImage);
    CNUserDefault::setIntegerForKey(kModeKey, static_cast<int>(mode));
    state = static_cast<int>(mode);
    setUIVisible(true);
}

// Empties the lists and the wall before filling them, so nothing of the previous mode remains. The
// new pictures are not put up here: callers first load what loadList() returns.
void MemopiModeLayer::refreshMemopiData(MemoryModeSelectedType mode) {
    normalPieceIds.clear();
    highPieceIds.clear();
    clearMemopiImage();
    if (mode == MemoryModeSelectedType::Random) {
        normalPieceIds = MemopiModeLogic::findRandomNormalMemopi();
        highPieceIds = MemopiModeLogic::findRandomHighMemopi();
    } else if (mode == MemoryModeSelectedType::MySet) {
        normalPieceIds = MemopiModeLogic::loadNormalMemoryPieceData();
        highPieceIds = MemopiModeLogic::loadHighMemoryPieceData();
    }
}

// The argument is a request that the state limits: edit appears only in MySet and finish only in
// Edit. In Focused, for example, even a true request hides both of them. Callers therefore set the
// state first and call this afterwards.
void MemopiModeLayer::setUIVisible(bool visible) {
    const bool shown = visible && isShown(state);
    setNodeVisible("node_back", shown);
    setNodeVisible("node_myset", shown);
    setNodeVisible("node_random", shown);
    setNodeVisible("node_edit", visible && state == MySet);
    setNodeVisible("node_finish", visible && state == Edit);
}

// Does nothing outside the wall modes. A release at 0 s followed by another at 1.5 s hides the
// buttons at 3.5 s, not at 2 s.
void MemopiModeLayer::startScheduleUIDeactive() {
    if (!isShown(state)) return;
    // The newest touch wins: the scheduler would keep a pending timer of the key.
    endScheduleUIDeactive();
    ScheduleUtil::scheduleOne(this, kUiHideDelay, modeNames::UI_DEACTIVE,
                              [this](float) { setUIVisible(false); });
}

void MemopiModeLayer::endScheduleUIDeactive() {
    ScheduleUtil::unschedule(this, modeNames::UI_DEACTIVE);
}

// Refuses touches in the states that wait for a load, a slide, an effect or a scene change. On the
// showing wall a touch brings the buttons back and stops their timer, which starts again when the
// finger lifts.
bool MemopiModeLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    switch (state) {
    case Loading:
    case Focusing:
    case ChangingSlot:
    case Unfocusing:
    case Leaving:
        return false;
    case MySet:
    case Random:
        endScheduleUIDeactive();
        setUIVisible(true);
        return true;
    // Focused has to accept the touch here, because onTouchEnded() uses its release to give up the
    // focus.
    default:
        return true;
    }
}

void MemopiModeLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (isShown(state)) {
        startScheduleUIDeactive();
        return;
    }
    if (state != Focused || !touch) return;
    engine::Node* area = getObject("node_ui_area");
    if (!area) return;
    const engine::Vec2 at = area->convertToNodeSpace(touch->getLocation());
    const engine::Size size = area->getContentSize();
    // The point is in the area's own coordinates, so the bounds run from 0 to its width and
    // height, edges included. A release inside belongs to the selector and keeps the focus.
    if (at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height) return;
    releaseFocus();
    clearMemopiEffect();
}

// Unfocusing shuts out touches until the selector's slide-out callback sets Edit. A focusIndex of
// -1 means that no slot is focused.
void MemopiModeLayer::releaseFocus() {
    state = Unfocusing;
    adjustFocus();
    if (selectParts) selectParts->slideOut();
    focusIndex = -1;
}

// The buttons and the stored mode change at once, while the pictures wait for the loader. The hide
// timer is stopped for that wait and started in the callback, so its two seconds count from when
// the new wall is up.
void MemopiModeLayer::reloadForMode(MemoryModeSelectedType mode) {
    se("11001");
    dropPendingRefresh();
    changeModeButton(mode);
    refreshMemopiData(mode);
    const std::vector<std::int64_t> ids = loadList();
    endScheduleUIDeactive();
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    setVisibleMaskImage(false);
    if (!loader) loader = new MemopiLoader();
    loader->load(ids, [this, mode] {
        setVisibleMaskImage(true);
        hideLoadingLayer(0, 0);
        refreshMemopiImage();
        // Only the random wall is renewed by a timer; the player's own set has to stay as it was
        // arranged.
        if (mode == MemoryModeSelectedType::Random)
            startScheduleRefresh();
        else
            endScheduleRefresh();
        startScheduleUIDeactive();
    });
}

void MemopiModeLayer::pressedMyset(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside || state != Random) return;
    reloadForMode(MemoryModeSelectedType::MySet);
}

// Unlike pressedMyset(), also accepted in the mode it selects: pressing it on a random wall draws
// a new choice.
void MemopiModeLayer::pressedRandom(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside || !isShown(state)) return;
    reloadForMode(MemoryModeSelectedType::Random);
    sendRegisterActionHistory(lang("00793"), lang("00794"));
}

void MemopiModeLayer::pressedEdit(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside || state != MySet) return;
    se("11001");
    state = Edit;
    // A hide timer still running from MySet would otherwise take the finish button away during
    // editing.
    endScheduleUIDeactive();
    setUIVisible(true);
    if (!attentionShown) showAttention();
}

// Moves the notice to y = h - 35, holds it for 5 seconds and moves it back to h; with a height of
// 1136 that is 1101 and back. After about 5.6 seconds the holder is removed and attentionShown
// keeps pressedEdit() from calling this again.
void MemopiModeLayer::showAttention() {
    engine::Node* contents = getObject("node_attentionContents");
    if (!contents) return;
    const float h = engine::Director::getInstance()->getWinSize().height;
    contents->setVisible(false);
    contents->runAction(engine::Sequence::create(
        engine::Show::create(), engine::MoveTo::create(0.3f, engine::Vec2(0, h - 35)),
        engine::DelayTime::create(5.0f), engine::MoveTo::create(0.3f, engine::Vec2(0, h)),
        engine::CallFunc::create([this] {
            if (engine::Node* holder = getObject("node_attention")) holder->removeFromParent();
            attentionShown = true;
        })));
}

// Saves both sets or neither. If either list does not have exactly kSlotCount entries, the stored
// sets stay as they are.
void MemopiModeLayer::saveSetsIfFull() {
    if (normalPieceIds.size() != kSlotCount || highPieceIds.size() != kSlotCount) return;
    MemopiModeLogic::saveNormalMemoryPieceData(normalPieceIds);
    MemopiModeLogic::saveHighMemoryPieceData(highPieceIds);
}

// Ends editing in this order: save, return to MySet, then report the choice. The report lists the
// ids with a comma after each, so 12 and 7 give "12,7,".
void MemopiModeLayer::pressedFinish(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside || state != Edit) return;
    se("11001");
    saveSetsIfFull();
    state = MySet;
    setUIVisible(true);
    startScheduleUIDeactive();
    std::string selection;
    // Saturating: ten stored ids from a damaged store could overflow a plain sum.
    std::int64_t sum = 0;
    for (const std::vector<std::int64_t>* set : {&normalPieceIds, &highPieceIds})
        for (std::int64_t id : *set) {
            selection += std::to_string(id) + ",";
            sum = saturate::add(sum, id);
        }
    // Ids that are all zero add up to zero, so a wall with nothing on it is not reported.
    if (sum == 0) return;
    sendRegisterActionHistory(lang("02702"), selection);
    MemopiModeLogic::saveUserActionSend();
}

void MemopiModeLayer::pressedBack(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside || !isShown(state)) return;
    se("11002");
    end();
}

// Leaving is set first, so onTouchBegan() refuses touches and a second back key falls into the
// default case instead of changing the scene again.
void MemopiModeLayer::end() {
    state = Leaving;
    // Without a parameter the return scene would be read through a null pointer: the top page.
    if (!sceneParameter)
        engine::log(engine::LogLevel::Error, "MemopiModeLayer: no scene parameter; back to the top");
    const int back = sceneParameter ? sceneParameter->returnSceneType : SCENE_TOP_PAGE;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(back, nullptr));
}

void MemopiModeLayer::keyBackClicked(engine::Event*) {
    // Has to come before the general popup test further down: closing this popup must also run
    // enableMemopi(), which hidePopup() alone would not do.
    if (getChildByName(modeNames::FIRST_MEMORY_MODE_POPUP)) {
        se("11002");
        closeFirstPopup();
        return;
    }
    // The search popup hangs on this layer's parent, where createSearchPopup() put it, so a search
    // among the layer's own children would miss it.
    if (engine::Node* parent = getParent())
        if (auto* search =
                dynamic_cast<MemopiModeSearchPopup*>(parent->getChildByName(modeNames::SEARCH_POPUP))) {
            se("11002");
            // Its buttons are already off while it closes: a second key press waits for it.
            if (!search->getIsMovePage()) {
                search->setIsMovePage(true);
                search->hide(0);
            }
            return;
        }
    if (currentPopup && currentPopup->isOpen()) {
        se("11002");
        hidePopup(false);
        return;
    }
    switch (state) {
    // Ends editing as the finish button does, saving included, but sends no action history.
    case Edit:
        se("11002");
        saveSetsIfFull();
        state = MySet;
        setUIVisible(true);
        startScheduleUIDeactive();
        return;
    case Focused:
        se("11002");
        releaseFocus();
        return;
    case FullScreen:
        returnFullScreen();
        return;
    case MySet:
    case Random:
        se("11002");
        end();
        return;
    // While loading, sliding, changing a slot or leaving, the key is dropped.
    default:
        return;
    }
}

// Connects the selector's callbacks to this screen. Without the selector the wall still works as a
// display, and only a warning is logged.
void MemopiModeLayer::wireSelector() {
    selectParts = dynamic_cast<MemopiSelectParts*>(getObject("node_ui"));
    if (!selectParts) {
        engine::log(engine::LogLevel::Warn, "MemopiModeLayer: node_ui is no MemopiSelectParts");
        return;
    }
    selectParts->searchParam = MemopiModeSearchParameter::getInstance();
    selectParts->callbackOnUpdateItem = [this](MemopiThumbnailViewItem* item, const TUserMemoryPiece& piece) {
        updateMemopiThumbnailViewItem(item, piece);
    };
    selectParts->callbackOnTouchItem = [this](const TUserMemoryPiece& piece, bool inThisSlot) {
        touchedThumbnailMemopi(piece, inThisSlot);
    };
    // The two slide callbacks complete the changes of state: touches refused during a slide are
    // accepted again once Focused or Edit is set here.
    selectParts->callbackOnSlideIn = [this] {
        state = Focused;
        setGrayOut();
        setUIVisible(true);
    };
    selectParts->callbackOnSlideOut = [this] {
        state = Edit;
        clearGrayOut();
        setUIVisible(true);
        enableTouchScrollView(true);
    };
    selectParts->callbackOnSearch = [this] { createSearchPopup(); };
    // Waits for the callbacks above: the first page's cells are filled while it is built.
    engine::Node* area = getObject("_scrollArea");
    selectParts->initUILayer(area ? area->getContentSize().width : 0.f);
}

// Works out how one thumbnail relates to the focused slot. Indexes below kSlotCount belong to the
// normal set and the next kSlotCount to the high set, so kSlotCount + 2 is position 2 of the high
// set. With no focus (-1) neither group applies, and position is not used as an index.
void MemopiModeLayer::updateMemopiThumbnailViewItem(MemopiThumbnailViewItem* item,
                                                    const TUserMemoryPiece& piece) {
    if (!item) return;
    const int rare = MMemoryPieceDao::selectById(piece.memoryPieceId).rare;
    const bool normal = focusIndex >= 0 && focusIndex < kSlotCount;
    const bool high = focusIndex >= kSlotCount && focusIndex < 2 * kSlotCount;
    const std::vector<std::int64_t>& set = normal ? normalPieceIds : highPieceIds;
    const int position = normal ? focusIndex : focusIndex - kSlotCount;
    const std::int64_t focused = (normal || high) && position < static_cast<int>(set.size())
                                     ? set[static_cast<std::size_t>(position)]
                                     : 0;
    // Normal slots do not take rare 5, and high slots do not take rare 3 or 4.
    const bool unselectable = (normal && rare == 5) || (high && (rare == 3 || rare == 4));
    const bool inThisSlot = MMemoryPieceDao::isById(focused) && focused == piece.memoryPieceId;
    bool inOtherSlot = false;
    // Searches only the focused slot's own set and skips that slot. With a set of 8, 3, 9 and
    // position 0, the thumbnail of piece 8 is marked as in this slot and that of piece 9 as in
    // another.
    if (!unselectable && (normal || high))
        for (int p = 0; p < static_cast<int>(set.size()); ++p)
            if (p != position && MMemoryPieceDao::isById(set[static_cast<std::size_t>(p)]) &&
                set[static_cast<std::size_t>(p)] == piece.memoryPieceId)
                inOtherSlot = true;
    item->setStatus(MemopiThumbnailViewItem::Status::createMemoryModeStatus(
        piece.userMemoryPieceId, unselectable, inThisSlot, inOtherSlot));
}

bool MemopiModeLayer::slotChangeStarted(bool started) {
    // A change that cannot run its effect has still changed the slot: it ends at once, or
    // the screen would wait for an end that never comes.
    if (!started) state = Focused;
    return started;
}

// Tapping the piece that already hangs in the focused slot takes it down, by changing the slot to
// id 0; any other piece is loaded and then hung there. ChangingSlot makes further taps do nothing
// until the effect has ended.
void MemopiModeLayer::touchedThumbnailMemopi(const TUserMemoryPiece& piece, bool inThisSlot) {
    if (state == ChangingSlot || focusIndex < 0) return;
    se("11001");
    state = ChangingSlot;
    const bool normal = focusIndex < kSlotCount;
    const int i = normal ? focusIndex : focusIndex - kSlotCount;
    auto onCue = [] { se("17018"); };
    auto onEnd = [this] { state = Focused; };
    if (inThisSlot) {
        if (slotChangeStarted(changeEffect(0, i, normal, onEnd, onCue, false)) && selectParts)
            selectParts->updateUITableView();
        return;
    }
    const std::int64_t id = piece.memoryPieceId;
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    if (!loader) loader = new MemopiLoader();
    // The slot is captured as i and normal at the time of the tap, so the load's end changes the
    // slot that was tapped.
    loader->load(id, [this, id, i, normal, onCue, onEnd](std::int64_t) {
        hideLoadingLayer(0, 0);
        // A piece hangs in one slot only: its old slot (and that slot's twin) is emptied first.
        for (bool group : {true, false}) {
            const std::vector<std::int64_t>& set = setOf(group);
            const auto it = std::find(set.begin(), set.end(), id);
            if (it == set.end()) continue;
            const int j = static_cast<int>(it - set.begin());
            // If the old slot cannot be emptied, the new one is left alone; slotChangeStarted()
            // has already set the state back to Focused.
            if (!slotChangeStarted(changeEffect(0, j, group, nullptr, nullptr, true))) return;
            break;
        }
        if (slotChangeStarted(changeEffect(id, i, normal, onEnd, onCue, false)) && selectParts)
            selectParts->updateUITableView();
    });
}

void MemopiModeLayer::createSearchPopup() {
    MemopiModeSearchPopup* popup = MemopiModeSearchPopup::createFromFile();
    engine::Node* parent = getParent();
    if (!popup || !parent) return;
    popup->setName(modeNames::SEARCH_POPUP);
    popup->setDispData(MemopiModeSearchParameter::getInstance());
    popup->setCallbackOnOK([this](MemopiModeSearchPopup* p) { confirmSearch(p); });
    // One level above this layer among the parent's children, so the popup covers the whole
    // screen.
    parent->addChild(popup, getLocalZOrder() + 1);
}

// Stores the new setting first and then decides whether the list has to change.
// setIsMovePage(true) makes keyBackClicked() leave the popup alone while it closes.
void MemopiModeLayer::confirmSearch(MemopiModeSearchPopup* popup) {
    if (!popup) return;
    popup->setIsMovePage(true);
    MemopiModeSearchParameter& shared = MemopiModeSearchParameter::getInstance();
    shared = popup->getSearchParameter();
    PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
    shared.saveMemopiModeSetting(options);
    if (!selectParts) return;
    // A setting equal to the one the list was built with needs no rebuild, unless the previous
    // search found nothing and the list is out of step with the setting.
    if (!forceSearchRefresh && selectParts->isSameSearchParam(shared)) return;
    forceSearchRefresh = false;
    // The test runs on a copy, so it cannot alter the shared setting.
    MemopiModeSearchParameter probe = shared;
    if (!selectParts->existPiece(probe)) {
        viewSingleButtonPopup(lang("00796"), lang("10001"), engine::CallFunc::create([this] {
                                  se("11001");
                                  hidePopup(false);
                              }),
                              "");
        // The list keeps showing its last result; the next search rebuilds it whatever it asks.
        shared = MemopiModeSearchParameter();
        forceSearchRefresh = true;
        selectParts->searchParam = shared;
        // The reset setting is stored as well, replacing the one saved above, so the search that
        // found nothing does not come back on the next visit.
        shared.saveMemopiModeSetting(options);
        selectParts->updateSearchButton();
        return;
    }
    // Set before the table is restored, so that the list is rebuilt with the new setting.
    selectParts->searchParam = shared;
    selectParts->restoreUITableView();
    selectParts->updateSearchButton();
}
