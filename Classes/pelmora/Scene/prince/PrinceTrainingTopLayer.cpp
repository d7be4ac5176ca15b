/*
 * Runs the screen on which the player picks a base and up to kMaxMaterials materials and spends
 * them to train it, in one mode for cards and one for memory pieces. The choices live in static
 * data behind selection() and memopiSelection(); touches on grids and icons change them, and
 * redraw() then recalculates cost, levels and bars. The simulated totals left by that drawing
 * decide how many more copies a touch may add, so a changed choice needs a redraw before the next
 * touch. _state steers the touch guards, the sending of requests and the back key. A reply leads
 * through a cut-in to another scene for cards and to a popup for pieces.
 */
#include "Classes/pelmora/Scene/prince/PrinceTrainingTopLayer.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include <algorithm>
#include <cstdio>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/Config/ConfigMemopiEnhance.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/PrinceBookGrid.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailPopupButtons.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/Scene/prince/PrinceGuides.h"
#include "Classes/pelmora/Scene/prince/PrinceTraningAnimLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardEnhanceLogic.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CardMaterialLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CardTypeLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/logic/MemopiEnhanceLogic.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/logic/SortedMemopiContainer.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiEnhanceIconManager.h"
#include "Classes/pelmora/parts/common/MemopiLoader.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceEnhanceIconManager.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"
#include "Classes/pelmora/parts/prince/PrinceTraningPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStillFrame.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingResultPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryRewardPopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioMemoryPlayConfirmPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

// Eight below the largest 32-bit int, so that touch_all_guard lies over siblings of any ordinary
// z-order. The value ranks the node among children of the same parent, not across the whole scene.
constexpr int kTouchAllGuardZOrder = 2147483639;
constexpr int kErrorNotEnoughMaterial = 12007;
constexpr const char* kMemopiCutInLayout = "ccbi/parts/anim/training/TrainigCutin_mp";
// The cut-in's frame updater looks the still up by this tag on each frame instead of holding its
// pointer, so a still that was never made simply gives null. getChildByTag searches the direct
// children of the frame node.
constexpr int kCutInStillTag = 1000;

} // namespace

namespace {
constexpr const char* kCutInTimeline = "play";

void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// fmt has to take exactly one long long. The longest 64-bit number has 20 characters with its
// sign, so the buffer is ample for a bare number; a format with much text around it would be cut
// at 47 characters by snprintf.
std::string format(const char* fmt, long long value) {
    char text[48];
    std::snprintf(text, sizeof text, fmt, value);
    return text;
}

constexpr int kEducationCardType = 2;
// The limit itself is not warned about: a material of rarity 2 is passed over in warningList(),
// one of rarity 3 is the first to count.
constexpr int kWarnedAboveRarity = 2;
constexpr int kPrinceDeckAssignType = 1;
constexpr float kFullScreenBackgroundScale = 1.2f;
const engine::Color3B kCardLimitColour(255, 131, 138);
const engine::Color3B kShortColour(255, 0, 0);
const std::string& kMemopiSortPopupName = names::PrinceListAllLayer::MEMOPI_SORT_POPUP;
const std::string& kStoryOfferName = names::MemopiDetailLayer::SCENARIO_PLAY_CONFIRM_POPUP;

// Hands the back key to the screen's popup of that kind; false when none is shown.
template <class Popup> bool forwardKeyBack(engine::Node* screen) {
    // dynamic_cast gives null both for no child of that name and for a child of another class, so
    // both count as "not shown". Popup has to offer kNodeName and keyBackClicked().
    auto* popup = dynamic_cast<Popup*>(screen->getChildByName(Popup::kNodeName));
    if (!popup) return false;
    popup->keyBackClicked();
    return true;
}

// Returns the one static object, not a copy: a change made through the reference is seen at once
// by the grids, the icon delegate and the drawing, which read it anew each time.
ConfigCardEnhance::OnMemorySaveData& selection() {
    return ConfigCardEnhance::s_onMemorySaveData;
}

ConfigMemopiEnhance::OnMemorySaveData& memopiSelection() {
    return ConfigMemopiEnhance::s_onMemorySaveData;
}

// One grid of the screen over "node_scroll": the list behind it and what its three touches
// do. Every touch waits while the icons of its mode fly.
template <class Entry> struct GridHooks {
    // Asked again at each fill and touch, so a list that was rebuilt or filtered after the grid
    // was made is followed without making a new grid.
    std::function<int()> count;
    // Takes an index from 0 to count() - 1; the grid code below tests the upper bound before each
    // call.
    std::function<Entry(int index)> at;
    std::function<bool()> touchable;
    // Each of the three may stay empty; the touch is then ignored.
    std::function<void(const Entry&)> tap, doubleTap, longTap;
};

// Builds a grid on the host node and routes its callbacks to the hooks. The delegate's closures
// share one GridHooks through a shared_ptr, so the hooks live as long as any of those closures and
// are not copied per callback. Without a host node the result is null, which is why users of the
// grids test the pointer. The caller owns the returned view and deletes it.
template <class View, class Item, class Delegate, class Entry, class Fill>
View* createTrainingGrid(engine::Node* host, GridHooks<Entry> hooks, Fill fill) {
    if (!host) return nullptr;
    auto shared = std::make_shared<GridHooks<Entry>>(std::move(hooks));
    Delegate* delegate = Delegate::create();
    delegate->itemCount = [shared] { return shared->count(); };
    delegate->updateItem = [shared, fill = std::move(fill)](View* grid, Item* item, int column, int row) {
        const int i = View::convertIndex(column, row);
        // The grid thinks in columns and rows and may ask for a cell beyond the end of the list,
        // such as the rest of a last row; such a cell is not filled.
        if (item && i < shared->count()) fill(grid, item, shared->at(i));
    };
    // Takes a pointer to one of the three touch members and makes the callback for it, so the
    // checks stand in one place. The member is read from the shared hooks when the touch arrives,
    // not when the grid is built.
    auto touch = [shared](std::function<void(const Entry&)> GridHooks<Entry>::*action) {
        return [shared, action](View*, Item*, int column, int row) {
            const int i = View::convertIndex(column, row);
            const auto& run = (*shared).*action;
            // The test for an empty function has to be there, since calling an empty std::function
            // throws. touchable() is false while icons fly, so a second tap cannot change the
            // choice in the middle of a move.
            if (!run || !shared->touchable() || i >= shared->count()) return;
            // Held by value while the hook runs, so the hook may change or rebuild the list behind
            // the grid without losing the entry it works on.
            const Entry entry = shared->at(i);
            run(entry);
        };
    };
    delegate->onTap = touch(&GridHooks<Entry>::tap);
    delegate->onDoubleTap = touch(&GridHooks<Entry>::doubleTap);
    delegate->onLongTap = touch(&GridHooks<Entry>::longTap);
    delegate->isClickEventEnabled = [] { return true; };
    return View::create(host, delegate);
}

// The icons of one mode: where they sit, which grid item an id flies from, and the touches,
// refused while that mode's icons fly.
struct IconHooks {
    // An id of 0 or below means that no base is chosen.
    std::function<std::int64_t()> base;
    // One id for each chosen copy: a stacked material taken three times stands in the list three
    // times, so the list's size is the number of used places.
    std::function<std::vector<std::int64_t>()> materials;
    std::function<engine::Node*()> iconNode, baseNode, materialNode;
    // The grid cell that shows the id, in whichever grid holds it; it can be null when that grid
    // does not exist.
    std::function<ThumbnailViewItem*(std::int64_t)> item;
    std::function<bool()> touchable;
    std::function<void()> baseTouched;
    std::function<void(int)> materialTouched;
    std::function<void(std::int64_t)> longTouched;
};

// Adapts the hooks to the delegate of the icon manager. The getters answer at any time, even while
// icons fly, and read the live choice; the three touch callbacks ask touchable() first and drop
// the touch otherwise. The hooks are moved into a shared_ptr held by each closure, so the caller's
// struct may go out of scope.
EnhanceIconManagerDelegate* iconDelegate(IconHooks h) {
    EnhanceIconManagerDelegate* delegate = EnhanceIconManagerDelegate::create();
    auto shared = std::make_shared<IconHooks>(std::move(h));
    delegate->getBaseId = [shared] { return shared->base(); };
    delegate->getMaterialIds = [shared] { return shared->materials(); };
    delegate->getIconNode = [shared] { return shared->iconNode(); };
    delegate->getBaseNode = [shared] { return shared->baseNode(); };
    delegate->getMaterialNode = [shared] { return shared->materialNode(); };
    delegate->getThumbnailItem = [shared](std::int64_t id) { return shared->item(id); };
    delegate->singleBaseIconTouched = [shared] {
        if (shared->touchable()) shared->baseTouched();
    };
    delegate->singleMaterialIconTouched = [shared](int index) {
        if (shared->touchable()) shared->materialTouched(index);
    };
    delegate->longTouched = [shared](std::int64_t id) {
        if (shared->touchable()) shared->longTouched(id);
    };
    return delegate;
}
} // namespace

// --- rules ---

namespace princetraining {
// Decides whether entering the screen first merges the spent cards. All four conditions have to
// hold: straight after a training the merge is left for a later entry, since setupDisp() clears
// that flag on this one, and with materials still chosen it waits as well. For example (true,
// false, 0, true) merges, while the same call with 1 chosen material does not.
bool mergesOnEntry(bool tutorialFinished, bool afterTraining, std::size_t chosenMaterials, bool idsPending) {
    return tutorialFinished && !afterTraining && chosenMaterials == 0 && idsPending;
}

// A lack of gold wins over a warning. With 500 gold and a cost of 800 the answer is GOLD_SHORT
// even if cards would be warned about; with exactly 800 the gold is enough, and then the warning
// list decides between NONE and NOTABLE.
int confirmationDispType(std::int64_t gold, std::int64_t needGold, bool warningListEmpty) {
    if (gold < needGold) return PrinceTraningPopup::DISP_TYPE_GOLD_SHORT;
    return warningListEmpty ? PrinceTraningPopup::DISP_TYPE_NONE : PrinceTraningPopup::DISP_TYPE_NOTABLE;
}

// Collects the materials the player should be warned about, in the order they were chosen. An
// education card above the rarity limit is not listed while showEducation is off, but it raises
// hasEducation so the popup can still mention it. The list follows the ids, so a stacked card
// chosen twice appears twice.
Warnings warningList(const std::vector<std::int64_t>& materialUserCardIds, bool showEducation) {
    Warnings out;
    for (std::int64_t id : materialUserCardIds) {
        const TUserCard card = TUserCardDao::selectById(id);
        if (MCardDao::selectById(card.cardId).rare <= kWarnedAboveRarity) continue;
        if (CardTypeLogic::getCardTypeByCardId(card.cardId) == kEducationCardType && !showEducation) {
            out.hasEducation = true;
            continue;
        }
        out.cards.push_back(card);
    }
    return out;
}

// Turns the player's row ids into the ids of their cards, leaves out those with the prince deck
// type and returns each id once in rising order. Rows whose cards are 7, 5 and 7 give 5 and 7. The
// rows have to exist still, so the popup calls this before the training is sent.
std::vector<std::int64_t> spentMaterialCardIds(const std::vector<std::int64_t>& materialUserCardIds) {
    std::vector<std::int64_t> ids;
    for (std::int64_t id : materialUserCardIds) {
        const std::int64_t cardId = TUserCardDao::selectById(id).cardId;
        if (MCardDao::selectById(cardId).deckAssignType != kPrinceDeckAssignType) ids.push_back(cardId);
    }
    // std::unique drops only neighbours that are equal, so the ids have to be sorted first.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
// Decides what a double touch on a stack does, without touching any state. While there is room and
// a copy left it tries to add; once the list is full or every copy is chosen, it takes back all
// copies of this stack, or does nothing if none is in. So repeated double touches switch a stack
// on and off.
StackTouchResult doubleTouchStack(int chosen, int same, int copies,
                                  const std::function<int(int wanted)>& useful) {
    constexpr int kMax = PrinceTrainingTopLayer::kMaxMaterials;
    if (chosen < kMax && same < copies) {
        // Asks for as many copies as both limits allow. If kMax were 10, with 8 chosen, 1 of them
        // from this stack of 5, it would ask for min(2, 4) = 2. The answer is used as it comes, so
        // the callback must not return more than it was asked for.
        const int k = useful(std::min(kMax - chosen, copies - same));
        if (k > 0) return {StackTouch::Add, k};
        // No further copy would help the base. With none of this stack chosen the player gets the
        // "reached max" message; with some chosen the double touch means taking them back.
        return {same == 0 ? StackTouch::ReachedMax : StackTouch::RemoveAll, 0};
    }
    return {same > 0 ? StackTouch::RemoveAll : StackTouch::None, 0};
}

// Finds the card whose small figure plays in the cut-in. That is the card as dressed, except for a
// Twinkle card in its own look: there the figure is the stage before it, on the side the player
// raised higher. If A became B by a Sun step and B became this card, with Sun 60 and Moon 40, the
// result is B. Equal values match neither side and give 0.
std::int64_t cutInFigureCardId(const TUserCard& card) {
    const std::int64_t shown = CardStyleLogic::getDispCardId(card);
    if (CharacterTypeUtil::getType(shown) != CharacterType::Twinkle || shown != card.cardId) return shown;
    std::int64_t figure = 0;
    for (auto [it, end] = MCardEvolutionDao::selectAll(); it != end; ++it) {
        const MCardEvolution& row = it->second;
        // Rows are read backwards: evoAfterCardId is the card a step leads to and cardId the one
        // it starts from, so this row's cardId is the direct forerunner of the trained card.
        if (row.evoAfterCardId != card.cardId) continue;
        for (auto [before, last] = MCardEvolutionDao::selectAll(); before != last; ++before) {
            // The side is not stored on the forerunner itself but on the step that led to it,
            // hence the second walk over the same table.
            if (before->second.evoAfterCardId != row.cardId) continue;
            const CharacterType side = before->second.characterType;
            if ((side == CharacterType::Sun && card.characterSun > card.characterMoon) ||
                (side == CharacterType::Moon && card.characterMoon > card.characterSun))
                figure = row.cardId;
            // Ends the inner walk after the first step that leads to this forerunner, whether its
            // side matched or not. The outer walk goes on to other forerunners, since a card can
            // be reached from more than one.
            break;
        }
    }
    return figure;
}
// Picks the text key for what can rise no further. The combinations are tested before the single
// limits, because a lone test such as levelMax placed first would hide them: level and skill at
// their maximum give "02719", not "02716". Null tells the caller that no limit was reached.
const char* maxReachedMessage(bool levelMax, bool limitBreakMax, bool skillLevelMax) {
    if (levelMax && limitBreakMax && skillLevelMax) return "02722";
    if (limitBreakMax && skillLevelMax) return "02721";
    if (levelMax && limitBreakMax) return "02720";
    if (levelMax && skillLevelMax) return "02719";
    if (limitBreakMax) return "02718";
    if (skillLevelMax) return "02717";
    if (levelMax) return "02716";
    return nullptr;
}

} // namespace princetraining

// Makes a node that calls the function once a frame while it is in a running scene. Added as a
// child of the node the function works on, it stops together with that node, so the function may
// hold a plain pointer to its parent.
FrameUpdater* FrameUpdater::create(std::function<void()> function) {
    FrameUpdater* node = engine::createAutoreleased<FrameUpdater>();
    if (node) node->_function = std::move(function);
    return node;
}

void FrameUpdater::onEnter() {
    engine::Node::onEnter();
    // A node gets update() calls only after asking for them; onExit() takes the request back, so
    // the function is not called for a node outside the scene.
    scheduleUpdate();
}

void FrameUpdater::onExit() {
    engine::Node::onExit();
    unscheduleUpdate();
}

void FrameUpdater::update(float) {
    if (_function) _function();
}

// Static, so the screen opens again in the mode that was last shown. A scene parameter with
// isModeRequested set overrides it.
bool PrinceTrainingTopLayer::s_isPrinceMode = true;
// Set when a card training was accepted and read on the next entry, which may be another instance
// of this screen, hence static. setupDisp() clears it.
bool PrinceTrainingTopLayer::s_isAfterTraining = false;

// An alias of the list kept by CardMaterialLogic, not a copy: ids appended here on a training
// reply are the ones looked at on the next entry.
std::vector<std::int64_t>& PrinceTrainingTopLayer::s_usedMaterialCardIds =
    CardMaterialLogic::usedMaterialCardIds();

PrinceTrainingTopLayer* PrinceTrainingTopLayer::create() {
    return engine::createAutoreleased<PrinceTrainingTopLayer>();
}

PrinceTrainingTopLayer::PrinceTrainingTopLayer() {
    // The modules are attached to the layer once, here, and fetched again later through
    // findOn(this). They have to be in place before onEnter(), which sets the sort module's
    // callback.
    PrinceWarehouseModule::installOn(this);
    // The back key on the sort popup keeps the player's choices, as its OK button does.
    if (PrinceSortPopupModule* sort = PrinceSortPopupModule::installOn(this)) {
        sort->setKeyBackApplies(true);
        sort->setPopupPlacement(kPopupZOrder, names::PrinceListAllLayer::PRINCE_SORT_POPUP);
        sort->setCategoryBtnState(true);
    }
    MissionClearNotification::installOn(this);
}

PrinceTrainingTopLayer::~PrinceTrainingTopLayer() {
    // Containers, requests and the text loader are reference counted and get release(); grids,
    // icon managers and the piece loader belong to the screen alone and are deleted. delete
    // accepts null, so only the release() calls need a test.
    if (_sortedCardContainer) _sortedCardContainer->release();
    delete _cardThumbnailView;
    if (_sortedMemopiContainer) _sortedMemopiContainer->release();
    delete _memopiPieceThumbnailView;
    delete _memopiMaterialThumbnailView;
    delete _princeIconManager;
    delete _memopiIconManager;
    // A late reply reaches no screen.
    replytable::unhook(this, {_configCardEnhance, _configMemopiEnhance});
    if (_configCardEnhance) _configCardEnhance->release();
    if (_configMemopiEnhance) _configMemopiEnhance->release();
    delete _memopiLoader;
    if (_configBeginnerLesson) {
        // Unhooked before the release: somebody else may still hold the request, and its reply
        // would then call a screen that no longer exists.
        replytable::unhook(this, {_configBeginnerLesson});
        _configBeginnerLesson->release();
    }
    if (_storyTextLoader) {
        // The callbacks are cleared for the same reason, as another holder could keep the loader
        // alive after this release().
        _storyTextLoader->setCallbackOnComplete(nullptr);
        _storyTextLoader->setCallbackOnError(nullptr);
        _storyTextLoader->release();
    }
    PrinceSortPopup::resetScrollViewOffsetY(SCENE_PRINCE_TRAINING_TOP, 0);
    MemopiSortPopup::forgetFilterScrollOffset(this);
    _guideStoryTexts.clear();
    _functionOrder.clear();
    ConfigSectionTutorial::clearDelegate(this);
    // The merge object is shared by the whole program. Its listener is removed only if this screen
    // is still the owner; otherwise another screen's merge would lose its reply.
    if (ConfigCardMaterial::getInstance()->getOwner() == this)
        ConfigCardMaterial::getInstance()->setDelegate(nullptr);
}

bool PrinceTrainingTopLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceTrainingTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<PrinceTrainingTopLayer> kButtons[] = {
        {"btnEvent:", &PrinceTrainingTopLayer::btnEvent},
    };
    // Selectors aimed at another object are refused here, so that a button of a nested part is not
    // bound to this screen's handler. The table holds the names as the layout writes them, with
    // the colon.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceTrainingTopLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The grids fill the height the fixed panel leaves.
    engine::Node* scroll = getObject("node_scroll");
    // The scroll area grows by what the fixed panel leaves free: a height of 100 with a base of
    // 900 and a panel of 400 becomes 600. This has to happen before the grids are created on
    // node_scroll, and just once, because a second run would add the difference again.
    engine::Node* base = getObject("node_base");
    engine::Node* fix = getObject("node_fix");
    if (scroll && base && fix)
        scroll->setContentSize(engine::Size(scroll->getContentSize().width,
                                            scroll->getContentSize().height + base->getContentSize().height -
                                                fix->getContentSize().height));
}

void PrinceTrainingTopLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

// Takes over what the opener asked for and has to run before onEnter(), which builds the display
// from it. Null is allowed: later methods test _trainingParameter before reading it.
void PrinceTrainingTopLayer::setSceneParameter(PrinceTrainingTopLayerParameter* parameter) {
    _trainingParameter = parameter;
    if (!parameter) return;
    const std::int64_t base = parameter->baseUserCardId;
    // A new base is accepted only for a card whose master has enhanceType 0. If it is the base
    // already chosen nothing happens, so its materials stay.
    if (base > 0 && base != selection().baseUserCardId &&
        MCardDao::selectById(TUserCardDao::selectById(base).cardId).enhanceType == 0) {
        selection().setBaseUserCardId(base);
        // The materials were picked for the old base, so they go when the base changes.
        selection().removeAllMaterialUserCardId();
    }
    if (parameter->isModeRequested) {
        s_isPrinceMode = parameter->requestedPrinceMode;
        // The request is used up. The same parameter object is kept by this screen, and leaving
        // the flag set would force the mode once more if it were read again.
        parameter->isModeRequested = false;
    }
}

void PrinceTrainingTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return; // read through the framework's own loaders: not this screen's road
    listenTrainingErrorClosed();
    // The menu's choice is only noted here and the caption is sent away. The scene changes in
    // notifyCaptionEndComplete(), once the caption's animation is over, using _nextSceneType.
    auto onMenu = [this](PelmoraSceneType type) {
        _nextSceneType = type;
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0, 0, onMenu);
    showStatusBar(false, 0, 0.2f, onMenu, true);
    setNodeVisible("node_base", false);
    scheduleUpdate();
    setCaption(SCENE_PRINCE_TRAINING_TOP, true, this);
    if (PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(this))
        module->setCallbackOnChanged([this](const PrinceSortPopup* popup) { return applyPrinceSort(popup); });
    // Both guards are up until the display exists. If a merge is sent they stay for as long as its
    // reply takes, since _state reaches a free value only through setupDisp().
    setNodeVisible("touch_guard", true);
    setNodeVisible("touch_all_guard", true);
    if (engine::Node* guard = getObject("touch_all_guard")) guard->setLocalZOrder(kTouchAllGuardZOrder);

    const bool tutorialFinished = ConfigTutorialState::getInstance()->isForceTutorialFinished();
    // The pending ids are the merge lists, not the merge request's own ids: those stay from the
    // last merge sent (on leaving, say) and would be merged a second time.
    const bool pending = !CardMaterialLogic::goodbyeCardIds().empty() || !s_usedMaterialCardIds.empty();
    bool merging = false;
    // Checks the rule first and sends the merge only if it holds. When merge() reports that a
    // request is on its way, setupDisp() is left to cardMaterialReply(); in the other cases it
    // runs right here. Building it before the reply would show cards the merge is about to change.
    if (princetraining::mergesOnEntry(tutorialFinished, s_isAfterTraining,
                                      selection().materialUserCardIds.size(), pending))
        merging = CardMaterialLogic::merge(this); // the display is built on the reply
    if (!merging) setupDisp();

    if (auto* bk = dynamic_cast<engine::Sprite*>(getObject("img_bk"));
        bk && DefineFunc::getInstance()->isFullScreen())
        bk->setScale(kFullScreenBackgroundScale);
}

void PrinceTrainingTopLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    ConfigNaviVoice* voice = ConfigNaviVoice::getInstance();
    // A one-time order: the flag is cleared after the voice has started, so coming back to the
    // screen does not play it again.
    if (voice->isPlayNaviVoice) {
        PelmoraSoundManager::getInstance()->playVOICE(MVoiceDao::selectById(6667).voiceFileId.c_str());
        voice->isPlayNaviVoice = false;
    }
}

void PrinceTrainingTopLayer::onExit() {
    PelmoraCoreLayer::onExit();
    // Both modes are emptied, not just the visible one, because materials may have been chosen on
    // either tab. The bases stay chosen for the next visit. A mode without materials is skipped,
    // so no sound is played for it.
    for (bool prince : {true, false}) {
        const ModeSelection s = modeSelection(prince);
        if (s.materials.empty()) continue;
        play("11002");
        if (s.icons) s.icons->requestMoveIconByRemoveAllMaterial();
        s.removeAllMaterials();
    }
    unscheduleUpdate();
}

void PrinceTrainingTopLayer::update(float) {
    // The icons move on first and are asked afterwards, so the guard falls in the same frame in
    // which the last icon arrives.
    if (_princeIconManager) _princeIconManager->update();
    if (_memopiIconManager) _memopiIconManager->update();
    const bool moving = (_princeIconManager && _princeIconManager->isMoving()) ||
                        (_memopiIconManager && _memopiIconManager->isMoving());
    // Sets the guards from the state each frame, so a method that changes _state need not touch
    // them itself. keyBackClicked() also reads their visibility, which means the state decides
    // here whether the back key may leave the screen.
    switch (_state) {
    case STATE_BUILT:
        setNodeVisible("touch_guard", true);
        setNodeVisible("touch_all_guard", true);
        break;
    // Free for input, except that touch_guard stands while the icons of either mode fly.
    case STATE_IDLE:
        setNodeVisible("touch_all_guard", false);
        setNodeVisible("touch_guard", moving);
        break;
    // A request, a result or a scene change is under way and no touch may reach the screen.
    // touch_guard is left as it was, since the other guard is enough.
    case STATE_LEAVING:
    case STATE_SENDING:
    case STATE_MEMOPI_RESULT:
    case STATE_LESSON_LOADING:
    case STATE_LESSON_DISTRIBUTION:
        setNodeVisible("touch_all_guard", true);
        break;
    // Guided steps need the player's touches, so both guards are down, even while icons move. For
    // the lesson guide this would also let the back key through, which is why keyBackClicked()
    // names that state itself.
    case STATE_TUTORIAL:
    case STATE_TUTORIAL_BASE:
    case STATE_TUTORIAL_MATERIAL:
    case STATE_TUTORIAL_TRAINING:
    case STATE_LESSON_GUIDE:
        setNodeVisible("touch_guard", false);
        setNodeVisible("touch_all_guard", false);
        break;
    default:
        break;
    }
}

// Builds the whole display; it runs once per entry, either directly or on the merge's reply. The
// order counts: choices are validated before anything shows them, the containers exist before the
// grids that read them, and setupTab() binds its callbacks only if all three grids are there.
void PrinceTrainingTopLayer::setupDisp() {
    selection().validate();
    memopiSelection().validate();
    s_isAfterTraining = false;
    createSortedCardContainer();
    createCardThumbnailView();
    createSortedMemopiContainer();
    createMemopiPieceThumbnailView();
    createMemopiMaterialThumbnailView();
    createPrinceIconManager();
    createMemopiIconManager();
    setupTab();
    redraw();
    dispMemopiEmptyInfo();
    // The result left for the piece's detail comes back, without its cut-in, once the entry
    // has set the screen up (the entry would otherwise make it idle under the popup).
    std::vector<ConfigMemopiEnhance::Result> restored;
    // Copied before restoreParameter() runs, because that call empties the kept list and clears
    // isBackedUp.
    if (_trainingParameter && _trainingParameter->isBackedUp)
        restored = _trainingParameter->pendingMemopiResults;
    restoreParameter();
    setNodeVisible("node_base", true);
    if (ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        _state = STATE_IDLE;
        if (!restored.empty()) {
            // The step queue waits for the restored result: run now, its reward, outfit and
            // mission popups would open over the result popup (two popups at once, the back key
            // closing the wrong one) and its guides under it, with the screen idle beneath.
            memopiResultSequence(restored.front(), true);
            return;
        }
        setupFunctionOrder();
        executeNextFunction();
    } else {
        // During the forced tutorial neither the restored result nor the queue of popups is used;
        // the tutorial has its own steps and the touches are routed by its states.
        _state = STATE_TUTORIAL;
        setTutorialParts();
    }
}

// Makes the list behind the card grid from the cards outside the warehouse. The old container is
// released first. The grid survives a replacement, since its hooks read the member on each call
// and hold no pointer of their own.
void PrinceTrainingTopLayer::createSortedCardContainer() {
    if (_sortedCardContainer) _sortedCardContainer->release();
    _sortedCardContainer = new SortedCardContainer();
    ConfigSortPrince& saved = selection().configSort;
    saved.loadSaveData();
    _sortedCardContainer->setCardList(TUserCardCustomDao::selectOutOfWarehouse());
    // Ranks deck members by the difference of two 0 or 1 flags: 1 if just the first card is a
    // member, -1 if just the second is, and 0 if both or neither are, which leaves such a pair to
    // the ordinary sort.
    _sortedCardContainer->setHighPriorityMemberSortComparator([](const TUserCard& a, const TUserCard& b) {
        return (CardLogic::isBattleMember(a) ? 1 : 0) - (CardLogic::isBattleMember(b) ? 1 : 0);
    });
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        // The tutorial's list: level first, highest first, the deck's members ahead.
        saved.resetAndSave();
        saved.setSortType(ConfigSortPrince::SortType::Level);
        saved.setSelectAsc(false);
        saved.setSelectHighPriorityMembar(true);
        saved.setSelectGrowLimit(false);
        _sortedCardContainer->applySortAndFilterByConfig(saved);
        return;
    }
    const ConfigSortPrince& defaults = ConfigCardEnhance::OnMemorySaveData::getDefaultConfigSort();
    // A false return is taken to mean that the saved settings could not be used. The defaults then
    // replace them in the saved data too, so that the sort popup opens with what the list shows.
    if (!_sortedCardContainer->applySortAndFilterByEnabledConfig(saved, defaults))
        saved.overwriteAndSave(defaults);
    setSortButtonColorByFiltering();
}

void PrinceTrainingTopLayer::createCardThumbnailView() {
    delete _cardThumbnailView;
    GridHooks<TUserCard> hooks;
    // Zero without a container keeps the grid from calling the at hook, which uses the container
    // without a test.
    hooks.count = [this] { return _sortedCardContainer ? _sortedCardContainer->getCardCount() : 0; };
    hooks.at = [this](int i) { return _sortedCardContainer->getUserCard(i); };
    hooks.touchable = [this] { return isPrinceIconTouchable(); };
    // The tutorial states divert the single tap to their own handlers. With STATE_TUTORIAL_BASE a
    // tap has to pick the base and with STATE_TUTORIAL_MATERIAL a material; any other state uses
    // the normal choice.
    hooks.tap = [this](const TUserCard& card) {
        if (_state == STATE_TUTORIAL_BASE)
            touchedTutorialPartsBaseCard(card);
        else if (_state == STATE_TUTORIAL_MATERIAL)
            touchedTutorialPartsMaterialCard(card);
        else
            touchedThumbnailCard(card);
    };
    hooks.doubleTap = [this](const TUserCard& card) { doubleTouchedThumbnailCard(card); };
    hooks.longTap = [this](const TUserCard& card) { longTouchedThumbnailCard(card); };
    _cardThumbnailView =
        createTrainingGrid<PrinceThumbnailView, PrinceThumbnailViewItem, PrinceThumbnailViewDelegate>(
            getObject("node_scroll"), std::move(hooks),
            [this](PrinceThumbnailView* grid, PrinceThumbnailViewItem* item, const TUserCard& card) {
                updateCardThumbnailViewItem(grid, item, card);
            });
}

void PrinceTrainingTopLayer::updateCardThumbnailViewItem(PrinceThumbnailView*, PrinceThumbnailViewItem* item,
                                                         const TUserCard& card) {
    item->setStatus(PrinceThumbnailViewItem::Status::createTrainingStatus(
        card.userCardId, selection().baseUserCardId, selection().materialUserCardIds,
        static_cast<int>(_sortedCardContainer->getCurrentSortType()), true));
    // The name is written at each fill, so it belongs to the card shown now, for example thumb_42
    // for row 42, and not to the one the cell showed before.
    item->setName("thumb_" + std::to_string(static_cast<long long>(card.userCardId)));
}

// Makes the list behind both memory-piece grids. It runs on entry and again after each piece
// training, because levels and counts have changed by then. One container serves both grids; it
// offers separate index lists for pieces and for materials.
void PrinceTrainingTopLayer::createSortedMemopiContainer() {
    if (_sortedMemopiContainer) _sortedMemopiContainer->release();
    _sortedMemopiContainer = new SortedMemopiContainer();
    _sortedMemopiContainer->setHighPriorityMemberSortComparator(
        [](const TUserMemoryPiece& a, const TUserMemoryPiece& b) {
            return static_cast<int>(MemopiLogic::isBattleMember(a.userMemoryPieceId)) -
                   static_cast<int>(MemopiLogic::isBattleMember(b.userMemoryPieceId));
        });
    std::vector<TUserMemoryPiece> pieces;
    for (auto [it, end] = TUserMemoryPieceDao::selectAll(); it != end; ++it)
        pieces.push_back(it->second);
    _sortedMemopiContainer->setList(std::move(pieces));
    ConfigSortMemopi& saved = memopiSelection().configSort;
    const ConfigSortMemopi& defaults = memopiSelection().getDefaultConfigSort();
    // In the tutorial the saved settings are reset before use, so each player sees the same order.
    // The saved data is read only in the normal case further down.
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        saved.resetAndSave();
        _sortedMemopiContainer->applySortAndFilterByEnabledConfig(saved, defaults);
        return;
    }
    saved.loadSaveData();
    if (!_sortedMemopiContainer->applySortAndFilterByEnabledConfig(saved, defaults))
        saved.overwriteAndSave(defaults);
    setSortButtonColorByFiltering();
}

namespace {
// The memory-piece grids read their list through the piece or the material index list.
GridHooks<TUserMemoryPiece> memopiGridHooks(std::function<const SortedMemopiContainer*()> list, bool pieces) {
    // The container is passed as a function that fetches it, not as a pointer: it is replaced and
    // released after each piece training while the grids stay, and a stored pointer would then be
    // dangling.
    GridHooks<TUserMemoryPiece> hooks;
    hooks.count = [list, pieces] {
        const SortedMemopiContainer* l = list();
        if (!l) return 0;
        return static_cast<int>(pieces ? l->getViewPieceIndexList().size()
                                       : l->getViewMaterialIndexList().size());
    };
    // No null test is needed here: count gives 0 without a list, and the grid code asks for an
    // entry only below that count.
    hooks.at = [list, pieces](int i) {
        return pieces ? list()->getViewPiecePiece(i) : list()->getViewMaterialPiece(i);
    };
    return hooks;
}
} // namespace

// Both piece grids lie on the same node_scroll as the card grid. redraw() shows one of the three
// at a time, chosen by the mode and by whether a piece is the base.
MemopiThumbnailView* PrinceTrainingTopLayer::createMemopiGrid(bool pieces) {
    GridHooks<TUserMemoryPiece> hooks = memopiGridHooks([this] { return _sortedMemopiContainer; }, pieces);
    hooks.touchable = [this] { return isMemopiIconTouchable(); };
    hooks.tap = [this, pieces](const TUserMemoryPiece& p) {
        pieces ? touchedThumbnailPiece(p) : touchedThumbnailMaterial(p);
    };
    hooks.doubleTap = [this, pieces](const TUserMemoryPiece& p) {
        pieces ? doubleTouchedThumbnailPiece(p) : doubleTouchedThumbnailMaterial(p);
    };
    hooks.longTap = [this, pieces](const TUserMemoryPiece& p) {
        pieces ? longTouchedThumbnailPiece(p) : longTouchedThumbnailMaterial(p);
    };
    return createTrainingGrid<MemopiThumbnailView, MemopiThumbnailViewItem, MemopiThumbnailViewDelegate>(
        getObject("node_scroll"), std::move(hooks),
        [this](MemopiThumbnailView* grid, MemopiThumbnailViewItem* item, const TUserMemoryPiece& piece) {
            updateMemopiThumbnailViewItem(grid, item, piece);
        });
}

void PrinceTrainingTopLayer::createMemopiPieceThumbnailView() {
    // delete accepts null, so the first call and a rebuild take the same path.
    delete _memopiPieceThumbnailView;
    _memopiPieceThumbnailView = createMemopiGrid(true);
}

void PrinceTrainingTopLayer::createMemopiMaterialThumbnailView() {
    delete _memopiMaterialThumbnailView;
    _memopiMaterialThumbnailView = createMemopiGrid(false);
}

void PrinceTrainingTopLayer::updateMemopiThumbnailViewItem(MemopiThumbnailView*,
                                                           MemopiThumbnailViewItem* item,
                                                           const TUserMemoryPiece& piece) {
    const ConfigMemopiEnhance::OnMemorySaveData& s = memopiSelection();
    item->setStatus(MemopiThumbnailViewItem::Status::createTrainingStatus(
        piece.userMemoryPieceId, s.baseUserMemoryPieceId, s.materialUserMemoryPieceIdList,
        static_cast<int>(_sortedMemopiContainer->getCurrentSortType()), true));
    item->setName("thumb_" + std::to_string(static_cast<long long>(piece.userMemoryPieceId)));
}

void PrinceTrainingTopLayer::createPrinceIconManager() {
    delete _princeIconManager;
    IconHooks h;
    h.base = [] { return selection().baseUserCardId; };
    h.materials = [] { return selection().materialUserCardIds; };
    // The icons of each mode have a node of their own, which drawIcons() shows or hides, while the
    // places for base and materials are shared by both modes.
    h.iconNode = [this] { return getObject("node_card_icon"); };
    h.baseNode = [this] { return getObject("node_baseCard"); };
    h.materialNode = [this] { return getObject("node_material"); };
    h.item = [this](std::int64_t id) -> ThumbnailViewItem* { return getCardThumbnailViewItem(id); };
    h.touchable = [this] { return isPrinceIconTouchable(); };
    h.baseTouched = [this] { touchedBaseIconCard(); };
    h.materialTouched = [this](int index) { touchedMaterialIconCard(index); };
    h.longTouched = [this](std::int64_t id) { longTouchedThumbnailCard(TUserCardDao::selectById(id)); };
    _princeIconManager = PrinceEnhanceIconManager::create(iconDelegate(std::move(h)));
}

void PrinceTrainingTopLayer::createMemopiIconManager() {
    delete _memopiIconManager;
    IconHooks h;
    h.base = [] { return memopiSelection().baseUserMemoryPieceId; };
    h.materials = [] { return memopiSelection().materialUserMemoryPieceIdList; };
    h.iconNode = [this] { return getObject("node_memopi_icon"); };
    h.baseNode = [this] { return getObject("node_baseCard"); };
    h.materialNode = [this] { return getObject("node_material"); };
    h.item = [this](std::int64_t id) -> ThumbnailViewItem* {
        // Pieces and pure materials sit in different grids, so the id's kind decides in which one
        // the icon's start cell is looked up.
        if (MemopiLogic::isPiece(static_cast<long>(id))) return getMemopiPieceThumbnailViewItem(id);
        return getMemopiMaterialThumbnailViewItem(id);
    };
    h.touchable = [this] { return isMemopiIconTouchable(); };
    h.baseTouched = [this] { touchedBaseIconMemopi(); };
    h.materialTouched = [this](int index) { touchedMaterialIconMemopi(index); };
    h.longTouched = [this](std::int64_t id) {
        longTouchedThumbnailPiece(TUserMemoryPieceDao::selectById(id));
    };
    _memopiIconManager = MemopiEnhanceIconManager::create(iconDelegate(std::move(h)));
}

void PrinceTrainingTopLayer::setupTab() {
    auto* tab = dynamic_cast<MemopiTab*>(getObject("memopi_tab"));
    // The callbacks need all grids, because they end in a redraw that switches between them. If
    // one is absent the tabs stay without an action.
    if (!tab || !_cardThumbnailView || !_memopiPieceThumbnailView || !_memopiMaterialThumbnailView) return;
    tab->callbackOnPrinceTab = [this](engine::ControlButton*) {
        play("11001");
        s_isPrinceMode = true;
        redraw();
        dispMemopiEmptyInfo();
    };
    tab->callbackOnMemopiTab = [this](engine::ControlButton*) {
        play("11001");
        s_isPrinceMode = false;
        redraw();
        dispMemopiEmptyInfo();
        // Part of the introduction waits until the player opens this tab. The flag is cleared
        // before the guide starts, so it appears once, and the redraw comes first so that the
        // guide stands over the right grid.
        if (_isMemopiIntroPending) {
            _isMemopiIntroPending = false;
            setupMemopiIntroSecondGuide();
        }
    };
    if (s_isPrinceMode)
        tab->setMemopiTabActive(true);
    else
        tab->setPrinceTabActive(true);
    redraw();
}

void PrinceTrainingTopLayer::reloadCardThumbnailViewData() {
    if (_cardThumbnailView) _cardThumbnailView->reloadData();
}

void PrinceTrainingTopLayer::reloadMemopiPieceThumbnailViewData() {
    if (_memopiPieceThumbnailView) _memopiPieceThumbnailView->reloadData();
}

void PrinceTrainingTopLayer::reloadMemopiMaterialThumbnailViewData() {
    if (_memopiMaterialThumbnailView) _memopiMaterialThumbnailView->reloadData();
}

// Walks the shown list, which leaves out filtered cards. An id that is not in it gives 0, the same
// answer as for the first card, so the result is fit for choosing a cell but not for testing
// whether the card is listed.
int PrinceTrainingTopLayer::getSortedCardIndex(std::int64_t userCardId) const {
    if (!_sortedCardContainer) return 0;
    for (int i = 0; i < _sortedCardContainer->getCardCount(); ++i)
        if (_sortedCardContainer->getUserCard(i).userCardId == userCardId) return i;
    return 0;
}

PrinceThumbnailViewItem* PrinceTrainingTopLayer::getCardThumbnailViewItem(std::int64_t userCardId) const {
    if (!_cardThumbnailView) return nullptr;
    int column = 0, row = 0;
    // Splits the position into column and row through the two reference arguments; the grid finds
    // its cells by those.
    PrinceThumbnailView::convertIndex(getSortedCardIndex(userCardId), column, row);
    return _cardThumbnailView->getThumbnailViewItem(column, row);
}

namespace {
// Searches the index list of one grid, so the answer is a position in that grid and not in the
// whole container. As with the cards, 0 stands both for the first entry and for "not found" or no
// list.
int positionIn(const SortedMemopiContainer* list, bool pieces, std::int64_t userMemoryPieceId) {
    if (!list) return 0;
    const std::size_t n =
        pieces ? list->getViewPieceIndexList().size() : list->getViewMaterialIndexList().size();
    for (std::size_t i = 0; i < n; ++i) {
        const int at = static_cast<int>(i);
        const TUserMemoryPiece& p = pieces ? list->getViewPiecePiece(at) : list->getViewMaterialPiece(at);
        if (p.userMemoryPieceId == userMemoryPieceId) return at;
    }
    return 0;
}
} // namespace

int PrinceTrainingTopLayer::getSortedMemopiPieceIndex(std::int64_t userMemoryPieceId) const {
    return positionIn(_sortedMemopiContainer, true, userMemoryPieceId);
}

int PrinceTrainingTopLayer::getSortedMemopiMaterialIndex(std::int64_t userMemoryPieceId) const {
    return positionIn(_sortedMemopiContainer, false, userMemoryPieceId);
}

namespace {
MemopiThumbnailViewItem* itemAt(const MemopiThumbnailView* grid, int position) {
    if (!grid) return nullptr;
    int column = 0, row = 0;
    MemopiThumbnailView::convertIndex(position, column, row);
    return grid->getThumbnailViewItem(column, row);
}
} // namespace

MemopiThumbnailViewItem* PrinceTrainingTopLayer::getMemopiPieceThumbnailViewItem(std::int64_t id) const {
    return itemAt(_memopiPieceThumbnailView, getSortedMemopiPieceIndex(id));
}

MemopiThumbnailViewItem* PrinceTrainingTopLayer::getMemopiMaterialThumbnailViewItem(std::int64_t id) const {
    return itemAt(_memopiMaterialThumbnailView, getSortedMemopiMaterialIndex(id));
}

// Without an icon manager the answer is false, so taps on the grid and the screen's buttons are
// refused until setupDisp() has made it.
bool PrinceTrainingTopLayer::isPrinceIconTouchable() const {
    return _princeIconManager && !_princeIconManager->isMoving();
}

bool PrinceTrainingTopLayer::isMemopiIconTouchable() const {
    return _memopiIconManager && !_memopiIconManager->isMoving();
}

// Gives both modes one shape, so that clearing, taking back and drawing are written once. base and
// materials are copies from the moment of the call, while the three functions change the live
// data. After one of them has run the copies are out of date, and a caller that needs the new
// choice has to ask again.
PrinceTrainingTopLayer::ModeSelection PrinceTrainingTopLayer::modeSelection(bool prince) const {
    ModeSelection s;
    if (prince) {
        s.base = selection().baseUserCardId;
        s.materials = selection().materialUserCardIds;
        s.icons = _princeIconManager;
        s.removeBase = [] { selection().removeBaseUserCardId(); };
        s.removeAllMaterials = [] { selection().removeAllMaterialUserCardId(); };
        s.removeMaterialAt = [](int i) { selection().removeMaterialUserCardIdByIndex(i); };
    } else {
        s.base = memopiSelection().baseUserMemoryPieceId;
        s.materials = memopiSelection().materialUserMemoryPieceIdList;
        s.icons = _memopiIconManager;
        s.removeBase = [] { memopiSelection().removeBaseUserMemoryPieceId(); };
        s.removeAllMaterials = [] { memopiSelection().removeAllMaterialUserMemoryPieceId(); };
        s.removeMaterialAt = [](int i) { memopiSelection().removeMaterialUserMemoryPieceIdByIndex(i); };
    }
    return s;
}

void PrinceTrainingTopLayer::removeBaseWithIcon(const ModeSelection& s) {
    // With no base there is nothing to take back, and no sound either.
    if (s.base <= 0) return;
    play("11002");
    // The icon's move is requested before the data changes, here and in the other touch handlers.
    // The icon delegate reads the live choice, so during the request it still answers with the id
    // that is about to go.
    if (s.icons) s.icons->requestMoveIconByRemoveBase();
    s.removeBase();
}

void PrinceTrainingTopLayer::removeMaterialWithIcon(const ModeSelection& s, int index) {
    // An index outside the list, for example from an icon that has just been removed, is ignored.
    if (index < 0 || index >= static_cast<int>(s.materials.size())) return;
    play("11002");
    if (s.icons) s.icons->requestMoveIconByRemoveMaterial(index);
    s.removeMaterialAt(index);
}

// --- choosing ---

void PrinceTrainingTopLayer::touchedThumbnailCard(const TUserCard& card) {
    // One tap can mean four things, tested in this order: without a base the card becomes the
    // base, the base itself is taken back, a prince already chosen as material is taken back, and
    // otherwise one copy is added. The base test stands before the material test, so a card never
    // becomes material for itself. A stacked card is not taken back by a tap; a further tap adds
    // its next copy.
    ConfigCardEnhance::OnMemorySaveData& s = selection();
    const std::int64_t id = card.userCardId;
    const int chosen = static_cast<int>(s.materialUserCardIds.size());
    if (s.baseUserCardId <= 0) {
        play("11001");
        if (_princeIconManager) _princeIconManager->requestMoveIconBySetBase(id);
        s.setBaseUserCardId(id);
        checkBeginnerLessonBaseCardAviSelected();
    } else if (s.baseUserCardId == id) {
        play("11002");
        if (_princeIconManager) _princeIconManager->requestMoveIconByRemoveBase();
        s.removeBaseUserCardId();
    } else if (CardLogic::isPrinceCard(card) && s.isMaterialUserCardIdContain(id)) {
        play("11002");
        // The icon manager and the data both remove by position, so the id is turned into its
        // index first. It is certain to be found, as the branch has just checked that the list
        // contains it.
        const auto at = std::find(s.materialUserCardIds.begin(), s.materialUserCardIds.end(), id);
        const int index = static_cast<int>(at - s.materialUserCardIds.begin());
        if (_princeIconManager) _princeIconManager->requestMoveIconByRemoveMaterial(index);
        s.removeMaterialUserCardIdByIndex(index);
    } else if (chosen < kMaxMaterials &&
               CardEnhanceLogic::getSameMaterialCount(id, s.materialUserCardIds) < card.cardCount) {
        // Asks whether one more copy would still raise level, limit break or skill, starting from
        // the totals of the last drawing, which already include the materials chosen so far. Below
        // 1 it would be wasted, and the player gets a message in place of the copy.
        const int useful = CardEnhanceLogic::getMaxNeededMaterialCardCount(
            s.baseUserCardId, static_cast<float>(_simulatedTotalExp), _simulatedLimitBreakGain,
            _simulatedSkillLevelGain, id, 1);
        play("11001");
        if (useful < 1) {
            showReachedMaxCardLvPopup();
        } else {
            if (_princeIconManager) _princeIconManager->requestMoveIconByAddMaterial(id, 1);
            s.addMaterialUserCardId(id, 1);
            checkBeginnerLessonBaseCArdAviLevelOverTheBorder();
        }
    }
    // Also refreshes the simulated totals that the next tap will read.
    redraw();
}

void PrinceTrainingTopLayer::doubleTouchedThumbnailCard(const TUserCard& card) {
    // A prince is chosen singly and not as a stack, so its double touch does the same as a tap.
    if (CardLogic::isPrinceCard(card)) {
        touchedThumbnailCard(card);
        return;
    }
    ConfigCardEnhance::OnMemorySaveData& s = selection();
    const std::int64_t id = card.userCardId;
    // The lambda captures by reference, which is fine because doubleTouchStack() calls it before
    // returning and does not keep it. It answers for the wanted number of copies, where a single
    // tap asks for 1.
    const princetraining::StackTouchResult touch = princetraining::doubleTouchStack(
        static_cast<int>(s.materialUserCardIds.size()),
        CardEnhanceLogic::getSameMaterialCount(id, s.materialUserCardIds), card.cardCount, [&](int wanted) {
            return CardEnhanceLogic::getMaxNeededMaterialCardCount(
                s.baseUserCardId, static_cast<float>(_simulatedTotalExp), _simulatedLimitBreakGain,
                _simulatedSkillLevelGain, id, wanted);
        });
    switch (touch.action) {
    case princetraining::StackTouch::Add:
        play("11001");
        if (_princeIconManager) _princeIconManager->requestMoveIconByAddMaterial(id, touch.count);
        s.addMaterialUserCardId(id, touch.count);
        break;
    case princetraining::StackTouch::ReachedMax:
        play("11001");
        showReachedMaxCardLvPopup();
        break;
    case princetraining::StackTouch::RemoveAll:
        play("11002");
        // Takes every copy of this card out of the materials, not just the last one added.
        if (_princeIconManager) _princeIconManager->requestMoveIconByRemoveSameMaterial(id);
        s.removeSameMaterialUserCardId(id);
        break;
    case princetraining::StackTouch::None:
        break;
    }
    redraw();
}

void PrinceTrainingTopLayer::longTouchedThumbnailCard(const TUserCard& card) {
    play("11001");
    // A second popup would carry the same name, so the first one stays and the touch ends here.
    if (getChildByName(PrinceSimpleDetailPopup::kNodeName)) return;
    // A copy of the materials as they were when the popup opened. The detail screen is opened with
    // a different reason for a material, and this list still answers that if the live choice
    // changes in the meantime.
    const std::vector<std::int64_t> materials = selection().materialUserCardIds;
    PrinceSimpleDetailPopup* popup = princedetailpopup::createPrincePopup(
        card, [this, materials](long userCardId) { changeToPrinceDetail(userCardId, materials); });
    if (!popup) return;
    princedetailpopup::setButtons(this, popup, [this](std::int64_t userCardId) {
        reloadCardThumbnailViewData();
        // The lock may have been set inside the popup: a locked ordinary prince is no material.
        const TUserCard row = TUserCardDao::selectById(userCardId);
        if (row.protectionExists == CARD_PROTECTION_LOCKED &&
            MCardDao::selectById(row.cardId).enhanceType == 0) {
            const std::vector<std::int64_t>& chosen = selection().materialUserCardIds;
            const auto at = std::find(chosen.begin(), chosen.end(), userCardId);
            // Goes the usual way of taking a material back, with its icon, its sound and a redraw.
            // The card is looked up in the live list here, because its position may have changed
            // while the popup was open.
            if (at != chosen.end()) touchedMaterialIconCard(static_cast<int>(at - chosen.begin()));
        }
        redraw();
    });
    addChild(popup, kPopupZOrder);
}

// The piece grid chooses the base and nothing else: a tap sets it or takes it back. If another
// piece is the base already, the tap changes nothing. Materials come from the other grid, which
// redraw() shows once a base is set.
void PrinceTrainingTopLayer::touchedThumbnailPiece(const TUserMemoryPiece& piece) {
    ConfigMemopiEnhance::OnMemorySaveData& s = memopiSelection();
    const std::int64_t id = piece.userMemoryPieceId;
    if (s.baseUserMemoryPieceId <= 0) {
        play("11001");
        if (_memopiIconManager) _memopiIconManager->requestMoveIconBySetBase(id);
        s.setBaseUserMemoryPieceId(id);
    } else if (s.baseUserMemoryPieceId == id) {
        removeBaseWithIcon(modeSelection(false));
    }
    redraw();
}

void PrinceTrainingTopLayer::longTouchedThumbnailPiece(const TUserMemoryPiece& piece) {
    play("11001");
    princedetailpopup::showMemopiPopup(this, static_cast<long>(piece.userMemoryPieceId), kPopupZOrder,
                                       [this](long id) { changeToMemopiDetail(id, false); });
}

void PrinceTrainingTopLayer::touchedThumbnailMaterial(const TUserMemoryPiece& piece) {
    ConfigMemopiEnhance::OnMemorySaveData& s = memopiSelection();
    const std::int64_t id = piece.userMemoryPieceId;
    const int chosen = static_cast<int>(s.materialUserMemoryPieceIdList.size());
    // A single touch only ever adds a copy.
    if (chosen < kMaxMaterials && MemopiEnhanceLogic::getSameMaterialCount(
                                      id, s.materialUserMemoryPieceIdList) < piece.memoryPieceCount) {
        // Pieces are judged by experience alone; no limit-break or skill gain is passed on, unlike
        // for cards.
        const int useful = MemopiEnhanceLogic::getMaxNeededPieceMaterialCount(
            s.baseUserMemoryPieceId, static_cast<float>(_simulatedTotalExp), id, 1);
        play("11001");
        if (useful < 1) {
            showReachedMaxMemopiLvPopup();
        } else {
            if (_memopiIconManager) _memopiIconManager->requestMoveIconByAddMaterial(id, 1);
            s.addMaterialUserMemoryPieceId(id, 1);
        }
    }
    redraw();
}

void PrinceTrainingTopLayer::doubleTouchedThumbnailMaterial(const TUserMemoryPiece& piece) {
    ConfigMemopiEnhance::OnMemorySaveData& s = memopiSelection();
    const std::int64_t id = piece.userMemoryPieceId;
    const int chosen = static_cast<int>(s.materialUserMemoryPieceIdList.size());
    const int same = MemopiEnhanceLogic::getSameMaterialCount(id, s.materialUserMemoryPieceIdList);
    if (chosen < kMaxMaterials && same < piece.memoryPieceCount) play("11001");
    // The same decision as for cards. The counts were taken before the call and stay valid, since
    // doubleTouchStack() changes nothing itself.
    const princetraining::StackTouchResult touch =
        princetraining::doubleTouchStack(chosen, same, piece.memoryPieceCount, [&](int wanted) {
            return MemopiEnhanceLogic::getMaxNeededPieceMaterialCount(
                s.baseUserMemoryPieceId, static_cast<float>(_simulatedTotalExp), id, wanted);
        });
    switch (touch.action) {
    case princetraining::StackTouch::Add:
        if (_memopiIconManager) _memopiIconManager->requestMoveIconByAddMaterial(id, touch.count);
        s.addMaterialUserMemoryPieceId(id, touch.count);
        break;
    case princetraining::StackTouch::ReachedMax:
        play("11001");
        showReachedMaxMemopiLvPopup();
        break;
    case princetraining::StackTouch::RemoveAll:
        play("11002");
        if (_memopiIconManager) _memopiIconManager->requestMoveIconByRemoveSameMaterial(id);
        s.removeSameMaterialUserMemoryPieceId(id);
        break;
    case princetraining::StackTouch::None:
        break;
    }
    redraw();
}

void PrinceTrainingTopLayer::touchedBaseIconCard() {
    removeBaseWithIcon(modeSelection(true));
    redraw();
}

void PrinceTrainingTopLayer::touchedMaterialIconCard(int index) {
    removeMaterialWithIcon(modeSelection(true), index);
    redraw();
}

void PrinceTrainingTopLayer::touchedBaseIconMemopi() {
    removeBaseWithIcon(modeSelection(false));
    redraw();
}

void PrinceTrainingTopLayer::touchedMaterialIconMemopi(int index) {
    removeMaterialWithIcon(modeSelection(false), index);
    redraw();
}

// Used when the server has taken a card training. It plays no sound, in contrast to the clear
// button, and it leaves the base chosen.
void PrinceTrainingTopLayer::removeMaterialsWithIcons() {
    if (_princeIconManager) _princeIconManager->requestMoveIconByRemoveAllMaterial();
    selection().removeAllMaterialUserCardId();
}

void PrinceTrainingTopLayer::touchedClearButton() {
    // Clears in two steps: the first press drops all materials, the next one drops the base. The
    // snapshot is taken once at the start, so a single press cannot do both.
    const ModeSelection s = modeSelection(s_isPrinceMode);
    if (!s.materials.empty()) {
        play("11002");
        if (s.icons) s.icons->requestMoveIconByRemoveAllMaterial();
        s.removeAllMaterials();
    } else {
        removeBaseWithIcon(s);
    }
    redraw();
}

void PrinceTrainingTopLayer::touchedSelectButton() {
    // Takes back the latest choice, one per press, and the base last: with a base and three
    // materials it needs four presses to empty the screen. Index size - 1 is the newest material,
    // since new ones are added at the end.
    const ModeSelection s = modeSelection(s_isPrinceMode);
    if (!s.materials.empty())
        removeMaterialWithIcon(s, static_cast<int>(s.materials.size()) - 1);
    else
        removeBaseWithIcon(s);
    redraw();
}

void PrinceTrainingTopLayer::touchedSortButton() {
    play("11001");
    if (!s_isPrinceMode) {
        showMemopiSortPopup();
        return;
    }
    if (PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(this))
        module->openSortPopup(&selection().configSort, 0);
}

// Applies what the sort popup holds to the card list. The return value is true in every case; a
// choice that could not be applied is reported by a message, and the grid is reloaded even then.
bool PrinceTrainingTopLayer::applyPrinceSort(const PrinceSortPopup* popup) {
    if (!popup || !_sortedCardContainer) return true;
    if (!princebookgrid::applySortChoice(*_sortedCardContainer, TUserCardCustomDao::selectOutOfWarehouse(),
                                         *popup, selection().configSort))
        viewSingleButtonPopup(lang("01131"), lang("10001"), engine::CallFunc::create([this] {
                                  play("11001");
                                  hidePopup(false);
                              }),
                              "");
    reloadCardThumbnailViewData();
    redraw();
    return true;
}

void PrinceTrainingTopLayer::touchedTrainingButton() {
    play("11001");
    if (s_isPrinceMode)
        showPrinceTrainingPopup();
    else
        showMemopiTrainingPopup();
}

void PrinceTrainingTopLayer::showMemopiSortPopup() {
    // The popup is found again under this name by the back key, and the same name keeps a second
    // one from opening over it.
    if (getChildByName(kMemopiSortPopupName)) return;
    MemopiSortPopup* popup = MemopiSortPopup::createFromFile(&memopiSelection().configSort);
    if (!popup) return;
    popup->setCategoryButtonDisable();
    popup->setName(kMemopiSortPopupName);
    popup->setYesCallback([this](MemopiSortPopup* shown) {
        // The settings are read from the popup into a separate object first. They replace the
        // saved ones only if the list accepts them; otherwise a message appears and the old
        // settings stay.
        const ConfigSortMemopi chosen = ConfigSortMemopi::createConfigSortMemopiByMemopiSortPopup(shown);
        if (_sortedMemopiContainer &&
            _sortedMemopiContainer->applySortAndFilterByEnabledConfig(chosen, memopiSelection().configSort))
            memopiSelection().configSort.overwriteAndSave(chosen);
        else
            viewSingleButtonPopup(lang("01132"), lang("10001"), engine::CallFunc::create([this] {
                                      play("11001");
                                      hidePopup(false);
                                  }),
                                  "");
        reloadMemopiPieceThumbnailViewData();
        reloadMemopiMaterialThumbnailViewData();
        redraw();
        // Comes last, because removing the popup may destroy it together with this closure;
        // nothing captured may be used afterwards.
        shown->removeFromParent();
    });
    popup->setNoCallback([](MemopiSortPopup* shown) { shown->removeFromParent(); });
    addChild(popup, kPopupZOrder);
}

void PrinceTrainingTopLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != 32 && event != 64)) return;
    // Both icon managers have to be at rest, not just that of the visible mode: after a change of
    // tab the icons of the hidden mode may still be flying.
    if (!isPrinceIconTouchable() || !isMemopiIconTouchable()) return;
    const std::string& name = button->getName();
    if (name == "btn_clear") {
        touchedClearButton();
    } else if (name == "btn_select") {
        touchedSelectButton();
    } else if (name == "btn_sort") {
        touchedSortButton();
    } else if (name == "btn_training") {
        // The tutorial's own step replaces the confirmation popup. Outside the tutorial the button
        // asks the state once more, so that no second popup opens while a request or a scene
        // change is running.
        if (_state == STATE_TUTORIAL_TRAINING) {
            touchedTutorialTrainingButton();
            return;
        }
        if (_state == STATE_SENDING || _state == STATE_LEAVING) return;
        touchedTrainingButton();
    }
}

// --- popups ---

void PrinceTrainingTopLayer::showPrinceTrainingPopup() {
    if (getChildByName(PrinceTraningPopup::kNodeName)) return;
    const ConfigCardEnhance::OnMemorySaveData& s = selection();
    // Computed when the popup opens, from the materials chosen at that moment.
    const princetraining::Warnings warnings = princetraining::warningList(
        s.materialUserCardIds, PelmoraOptionManager::getInstance()->getShowEducation());
    auto* popup = dynamic_cast<PrinceTraningPopup*>(PartsBase::loadUI(PrinceTraningPopup::kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s: %s not read", __func__, PrinceTraningPopup::kLayout);
        return;
    }
    popup->setName(PrinceTraningPopup::kNodeName);
    // The right button has two meanings, set by the type the popup was opened with: with too
    // little gold it leads to the farewell screen, otherwise it sends the training. The state test
    // makes a second press harmless, which would otherwise spend gold and materials twice.
    popup->setCallbackOnRight([this](PrinceTraningPopup* p) {
        if (_state == STATE_SENDING || _state == STATE_LEAVING) return;
        if (p->getDispType() == PrinceTraningPopup::DISP_TYPE_GOLD_SHORT) {
            changeToPrinceGoodbyeScene();
            return;
        }
        // The spent masters are queued for the merge only once the server took the training:
        // the merge's reply updates and deletes the player's rows of those cards, and queued
        // before, a refused or lost training would still hand cards the player kept to it.
        _pendingSpentCardIds.clear();
        if (ConfigTutorialState::getInstance()->isForceTutorialFinished())
            _pendingSpentCardIds = princetraining::spentMaterialCardIds(selection().materialUserCardIds);
        sendCardEnhance();
    });
    const std::int64_t gold = TMyAccountDao::selectMyTAccount().gold;
    const std::int64_t need = CardEnhanceLogic::calcNeedGold(s.baseUserCardId, s.materialUserCardIds);
    // The popup takes its data as a map whose keys come from paramPrinceTraningPopup by index.
    // setDispData() runs before addChild(), so the popup is filled before it is shown.
    engine::ValueMap map{
        {paramPrinceTraningPopup[0],
         engine::Value(princetraining::confirmationDispType(gold, need, warnings.cards.empty()))},
        {paramPrinceTraningPopup[5], engine::Value(PelmoraOptionManager::getInstance()->getShowEducation())},
        {paramPrinceTraningPopup[6], engine::Value(warnings.hasEducation)}};
    popup->setDispData(map, warnings.cards);
    addChild(popup, kPopupZOrder);
}

void PrinceTrainingTopLayer::showReachedMaxCardLvPopup() {
    // The three flags come from the latest drawing and include the chosen materials, so the text
    // describes the state the training would reach. With no limit reached, showCantUsePopup()
    // decides whether there is another reason to tell.
    const char* text = princetraining::maxReachedMessage(_isLevelMax, _isLimitBreakMax, _isSkillLevelMax);
    if (!text) {
        showCantUsePopup();
        return;
    }
    viewSingleButtonPopup(lang(text), lang("10001"), engine::CallFunc::create([this] {
                              play("11001");
                              hidePopup(false);
                          }),
                          "");
}

void PrinceTrainingTopLayer::showMemopiTrainingPopup() {
    if (getChildByName(MemopiTrainingPopup::kNodeName)) return;
    const ConfigMemopiEnhance::OnMemorySaveData& s = memopiSelection();
    const std::int64_t need =
        MemopiEnhanceLogic::calcNeedGold(s.baseUserMemoryPieceId, s.materialUserMemoryPieceIdList);
    auto* popup = dynamic_cast<MemopiTrainingPopup*>(PartsBase::loadUI(MemopiTrainingPopup::kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s: %s not read", __func__, MemopiTrainingPopup::kLayout);
        return;
    }
    popup->setName(MemopiTrainingPopup::kNodeName);
    // The first argument is true when gold is short; exactly enough counts as enough. Of the three
    // callbacks the first sends the training, the second does nothing and the third leaves for the
    // farewell screen. The state tests keep a repeated press from sending or leaving twice.
    popup->setDispData(
        TMyAccountDao::selectMyTAccount().gold < need,
        [this](MemopiTrainingPopup*) {
            if (_state != STATE_SENDING && _state != STATE_LEAVING) sendMemopiEnhance();
        },
        [](MemopiTrainingPopup*) {},
        [this](MemopiTrainingPopup*) {
            if (_state != STATE_SENDING && _state != STATE_LEAVING) changeToPrinceGoodbyeScene();
        });
    addChild(popup, kPopupZOrder);
}

void PrinceTrainingTopLayer::showReachedMaxMemopiLvPopup() {
    // For pieces the level is the one limit that is reported, so without it no popup appears.
    if (!_isLevelMax) return;
    viewSingleButtonPopup(lang("02716"), lang("10001"), engine::CallFunc::create([this] {
                              play("11001");
                              hidePopup(false);
                          }),
                          "");
}

void PrinceTrainingTopLayer::showCantUsePopup() {
    // The flag is set in drawGetExp() by the kind of the base card. If it is false the tap ends
    // without a message.
    if (!_isCantUse) return;
    viewSingleButtonPopup(lang("10556"), "OK", engine::CallFunc::create([this] {
                              play("11001");
                              hidePopup(false);
                          }),
                          "");
}

bool PrinceTrainingTopLayer::keyBackPrinceTrainingPopup() {
    auto* popup = dynamic_cast<PrinceTraningPopup*>(getChildByName(PrinceTraningPopup::kNodeName));
    if (!popup) return false;
    // Presses the popup's own left button in code, so closing by the back key takes the same path
    // as closing by touch.
    popup->btnEvent(popup->getObject("btn_left"), PartsBase::kTouchUpInside);
    return true;
}

bool PrinceTrainingTopLayer::keyBackPrinceSkillPopup() {
    return princedetailpopup::keyBackSkillPopup(this);
}

bool PrinceTrainingTopLayer::keyBackMemopiSkillPopup() {
    return forwardKeyBack<MemopiSkillPopup>(this);
}

bool PrinceTrainingTopLayer::keyBackStoryCompPopup() {
    if (!currentPopup || !currentPopup->isOpen()) return false;
    // The first button: a message goes on, an error popup takes its first way out (the title
    // where offered), so a failed entry merge does not leave the screen unbuilt under its guards.
    currentPopup->execSingleButtonPressed();
    return true;
}

bool PrinceTrainingTopLayer::keyBackStyleReleasePopup() {
    auto* popup = dynamic_cast<PrinceStyleReleasePopup*>(getChildByName(PrinceStyleReleasePopup::kNodeName));
    if (!popup) return false;
    // Its button goes on with what waits for the popup; closing it alone would stall that.
    popup->onClickedButton(nullptr, PartsBase::kTouchUpInside);
    return true;
}

bool PrinceTrainingTopLayer::keyBackMemopiSimpleDetailPopup() {
    return forwardKeyBack<MemopiSimpleDetailPopup>(this);
}

bool PrinceTrainingTopLayer::keyBackMemopiTrainingPopup() {
    return forwardKeyBack<MemopiTrainingPopup>(this);
}

bool PrinceTrainingTopLayer::keyBackMemopiTrainingResultPopup() {
    return forwardKeyBack<MemopiTrainingResultPopup>(this);
}

bool PrinceTrainingTopLayer::keyBackMemopiSortPopup() {
    auto* popup = dynamic_cast<MemopiSortPopup*>(getChildByName(kMemopiSortPopupName));
    if (!popup) return false;
    popup->close();
    popup->removeFromParent(); // at once, so its settings are dropped
    return true;
}

bool PrinceTrainingTopLayer::keyBackPrinceSimpleDetailPopup() {
    return forwardKeyBack<PrinceSimpleDetailPopup>(this);
}

// --- requests ---

void PrinceTrainingTopLayer::sendCardEnhance() {
    // An earlier request is let go first. Its listener is cleared only if it is still this screen,
    // since another object may have taken it over.
    if (_configCardEnhance) {
        if (_configCardEnhance->getDelegate() == this) _configCardEnhance->setDelegate(nullptr);
        _configCardEnhance->release();
    }
    _configCardEnhance = new ConfigCardEnhance();
    _configCardEnhance->setDelegate(this);
    // Set before sendTo(), so that an error closed at once already finds the state that
    // listenTrainingErrorClosed() tests for.
    _state = STATE_SENDING;
    _configCardEnhance->sendTo(selection().baseUserCardId, selection().materialUserCardIds);
}

void PrinceTrainingTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    using L = PrinceTrainingTopLayer;
    // The base class goes first, then the row whose path matches handles the reply. A path found
    // in no row is offered to the beginner lesson.
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
    // Static, so the table is filled once, on the first reply, and the getUrl() values are read at
    // that moment.
    static const replytable::Row<L, engine::Ref*> kRows[] = {
        {ConfigCardMaterial::RequestTag, &L::cardMaterialReply},
        {ConfigCardEnhance::getUrl(), &L::cardEnhanceReply},
        {ConfigMemopiEnhance::getUrl(), &L::memopiEnhanceReply},
        {ConfigSectionTutorial::kStartPath, &L::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &L::sectionTutorialFinishReply},
    };
    if (!replytable::dispatch(*this, kRows, apiPath, request))
        princeguides::lessonReplied(apiPath, _afterLessonRecord,
                                    [this] { showBeginnerLessonGuideItemGranted(); });
}

// The merge is done: its ids are not sent again.
void PrinceTrainingTopLayer::cardMaterialReply(engine::Ref*) {
    ConfigCardMaterial* merge = ConfigCardMaterial::getInstance();
    std::vector<std::int64_t> ids = merge->getCardIds();
    ids.clear();
    merge->setCardIds(ids);
    // onEnter() skipped the set-up while the merge was on its way; this is where the display gets
    // built.
    setupDisp();
}

// Another screen's enhancement reaching this one is not ours to read.
void PrinceTrainingTopLayer::cardEnhanceReply(engine::Ref* request) {
    if (request && request != _configCardEnhance) return;
    receiveCardEnhance();
}

void PrinceTrainingTopLayer::memopiEnhanceReply(engine::Ref* request) {
    // Here the request has to exist, since receiveMemopiEnhance() uses it without a test. A reply
    // that names no request is accepted, one that names another is not.
    if (!_configMemopiEnhance || (request && request != _configMemopiEnhance)) return;
    receiveMemopiEnhance();
}

void PrinceTrainingTopLayer::sectionTutorialStartReply(engine::Ref*) {
    if (_awaitedTutorialOption == 0)
        scheduleDoubleTapIntroGuide();
    else if (_awaitedTutorialOption == 2)
        scheduleMemopiIntroSecondGuide();
}

void PrinceTrainingTopLayer::sectionTutorialFinishReply(engine::Ref*) {
    princeguides::removeSectionTutorial(this);
}

void PrinceTrainingTopLayer::receiveCardEnhance() {
    // Only a training the server took spends its materials: now they wait for the merge.
    if (!_pendingSpentCardIds.empty()) {
        // The ids go to two places: the static list, which survives this screen and triggers the
        // merge on a later entry, and the merge object itself. The pending list is emptied
        // afterwards, so a second reply would not add them again.
        std::vector<std::int64_t>& used = s_usedMaterialCardIds;
        used.insert(used.end(), _pendingSpentCardIds.begin(), _pendingSpentCardIds.end());
        ConfigCardMaterial::getInstance()->setCardIds(_pendingSpentCardIds);
        _pendingSpentCardIds.clear();
    }
    // The next entry sees this flag and does not merge at once.
    s_isAfterTraining = true;
    removeMaterialsWithIcons();
    // The screen stops listening but keeps the request, because onDone reads its result after the
    // cut-in.
    if (_configCardEnhance) _configCardEnhance->setDelegate(nullptr);
    std::int64_t trained = _configCardEnhance
                               ? PartsBaseReader::getDataLL(_configCardEnhance->result.cardData, "userCardId")
                               : 0;
    // A reply without the trained card's id would play the cut-in of no prince: the chosen
    // base is the one trained.
    if (trained <= 0) {
        engine::log(engine::LogLevel::Warn, "PrinceTrainingTopLayer: the training reply names no card");
        trained = selection().baseUserCardId;
    }
    const long userCardId = static_cast<long>(trained);
    // Runs at the end of the cut-in: it silences the effects and moves to the result scene. The
    // result is read at that moment from the kept request; without one an empty result is passed
    // on.
    auto onDone = [this] {
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        changeToPrinceTrainingAnimScene(_configCardEnhance ? _configCardEnhance->result
                                                           : ConfigCardEnhance::Result());
    };
    // With registerStatus 0 no download is started and the cut-in plays straight away.
    if (TMyAccountDao::selectMyTAccount().registerStatus == 0) {
        showTrainingPrinceCutIn(userCardId, onDone);
        return;
    }
    // The cut-in shows the prince as it is dressed: its art is fetched first.
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(CardStyleLogic::getDispCardId(userCardId)),
                            ResourcePreloader::FLAG_ALL, false);
    retain(); // the download may end after the screen has gone
    preloader->download(
        [this, userCardId, onDone] {
            hideLoadingConnect();
            // The retain() above keeps the object alive, but the player may have left meanwhile; a
            // screen without a parent starts no cut-in.
            if (getParent()) showTrainingPrinceCutIn(userCardId, onDone);
            // Pays back the retain() and stands last, since it may destroy the screen.
            release();
        },
        false, true);
    // Tested after download(): if everything was at hand, the callback has already run, and a
    // loading layer opened now would have nobody to hide it.
    if (preloader->isBusy()) showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
}

void PrinceTrainingTopLayer::sendMemopiEnhance() {
    releaseMemopiEnhance();
    _configMemopiEnhance = ConfigMemopiEnhance::create();
    // create() returns an autoreleased object, which would be gone after this frame without a
    // retain(). releaseMemopiEnhance() gives it back.
    _configMemopiEnhance->retain();
    _configMemopiEnhance->setDelegate(this);
    _state = STATE_SENDING;
    const ConfigMemopiEnhance::OnMemorySaveData& s = memopiSelection();
    if (!_configMemopiEnhance->sendTo(s.baseUserMemoryPieceId, s.materialUserMemoryPieceIdList)) {
        engine::log(engine::LogLevel::Error,
                    "PrinceTrainingTopLayer: the memory-piece training was not sent");
        // Nothing went out, so no reply will come to free the screen; the request is dropped and
        // the state set back here.
        releaseMemopiEnhance();
        _state = STATE_IDLE;
    }
}

void PrinceTrainingTopLayer::releaseMemopiEnhance() {
    if (!_configMemopiEnhance) return;
    if (_configMemopiEnhance->getDelegate() == this) _configMemopiEnhance->setDelegate(nullptr);
    _configMemopiEnhance->release();
    // Null marks that no request is open, which the reply and error handlers test, and it makes a
    // second call do nothing.
    _configMemopiEnhance = nullptr;
}

void PrinceTrainingTopLayer::receiveMemopiEnhance() {
    const ModeSelection s = modeSelection(false);
    const TUserMemoryPiece base = TUserMemoryPieceDao::selectById(s.base);
    // The row is read after the reply, so it holds the new level. A piece at 39 of 40 stays the
    // base and loses just its materials, ready for another round; at 40 of 40 it can gain no more
    // level and is taken out as the base.
    if (base.memoryPieceLevel < base.maxMemoryPieceLevel) {
        if (s.icons) s.icons->requestMoveIconByRemoveAllMaterial();
        s.removeAllMaterials();
    } else if (s.base > 0) {
        if (s.icons) s.icons->requestMoveIconByRemoveBase();
        s.removeBase();
    }
    _configMemopiEnhance->setDelegate(nullptr);
    // A copy, because the request is released below while the popups of the sequence still need
    // the result; each step captures it by value.
    const ConfigMemopiEnhance::Result result = _configMemopiEnhance->result;
    memopiResultSequence(result, false);
    releaseMemopiEnhance();
}

// Chains the steps after a piece training through callbacks: load, cut-in, result popup, perhaps a
// story offer, and at last refresh, which makes the screen idle again. Each step has to call the
// next one on every path, or the screen stays in STATE_MEMOPI_RESULT under its guard. A restored
// result starts at the popup.
void PrinceTrainingTopLayer::memopiResultSequence(const ConfigMemopiEnhance::Result& result, bool restored) {
    _state = STATE_MEMOPI_RESULT;
    // The list is rebuilt first, because the training changed levels and counts, and the grids and
    // icons are brought in line with it afterwards. The state is set to idle before the held queue
    // runs, since a step of that queue may set a state of its own.
    auto refresh = [this, restored] {
        createSortedMemopiContainer();
        reloadMemopiPieceThumbnailViewData();
        reloadMemopiMaterialThumbnailViewData();
        if (_memopiIconManager) _memopiIconManager->reset();
        redraw();
        reloadSetDispData();
        _state = STATE_IDLE;
        // The held step queue runs now.
        if (restored) {
            setupFunctionOrder();
            executeNextFunction();
        }
    };
    // If the training opened a story it is offered before the refresh, which serves as the answer
    // to "cancel". When the player accepts, the screen is left and no refresh takes place.
    auto afterResult = [this, result, refresh] {
        if (!result.enhanceMemoryPiece.isOpenStory) {
            refresh();
            return;
        }
        const MMemoryPiece& row = MMemoryPieceDao::selectById(result.enhanceMemoryPiece.memoryPieceId);
        showScenarioMemoryPlayConfirmPopup(result.enhanceMemoryPiece.memoryPieceId, row.storyId, refresh);
    };
    if (restored) {
        showMemopiTrainingResultPopup(result, true, afterResult);
        return;
    }
    // Made on first use and kept for later trainings; the destructor deletes it. The cut-in starts
    // when the loader reports back.
    if (!_memopiLoader) _memopiLoader = new MemopiLoader();
    const long piece = static_cast<long>(result.enhanceMemoryPiece.userMemoryPieceId);
    _memopiLoader->load(result.enhanceMemoryPiece.memoryPieceId,
                        [this, piece, result, afterResult](std::int64_t) {
                            showTrainingMemopiCutIn(piece, [this, result, afterResult] {
                                showMemopiTrainingResultPopup(result, false, afterResult);
                            });
                        });
}

void PrinceTrainingTopLayer::showTrainingMemopiCutIn(long userMemoryPieceId,
                                                     const std::function<void()>& onEnd) {
    const std::int64_t memoryPieceId = TUserMemoryPieceDao::selectById(userMemoryPieceId).memoryPieceId;
    auto* cutIn = dynamic_cast<PartsBase*>(PartsBase::loadUI(kMemopiCutInLayout));
    if (!cutIn) {
        // Without its layout the result is shown at once.
        engine::log(engine::LogLevel::Error, "PrinceTrainingTopLayer: %s not read", kMemopiCutInLayout);
        // Goes on to the next step at once; without this call the sequence would stop and the
        // screen stay locked.
        if (onEnd) onEnd();
        return;
    }
    cutIn->setImg("memopi", MemopiResourceManager::getInstance()->getMemopiImagePath(memoryPieceId));
    // Once: every timeline end fires the callback, and onEnd opens the result; a second end
    // would open a second result popup over the first.
    bool ended = false;
    engine::Node* held = cutIn;
    // The flag lives inside the closure, so the lambda has to be mutable to change it between
    // calls.
    cutIn->setAnimCallback([onEnd, ended, held](const char*) mutable {
        if (ended) return;
        ended = true;
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        if (onEnd) onEnd();
        // Removal is left to an action instead of being done directly: the callback is called from
        // the cut-in's own animation, and the node, which also owns this closure, must not vanish
        // while it runs.
        held->runAction(engine::RemoveSelf::create());
    });
    engine::Node* anim = cutIn->getObject("node_still_frame_anim");
    if (engine::Node* frame = cutIn->getObject("node_still_frame")) {
        if (MemopiStillFrame* still =
                MemopiStillFrame::create(static_cast<long>(memoryPieceId), nullptr, false)) {
            still->setCascadeOpacityEnabled(true);
            still->setTag(kCutInStillTag);
            if (anim) {
                still->setPosition(anim->getPosition());
                still->setOpacity(anim->getOpacity());
            }
            frame->addChild(still);
        }
    }
    // The layout's timeline moves a stand-in sprite and a mask size; the still and the mask follow.
    cutIn->addChild(FrameUpdater::create([cutIn] {
        // The timeline scales the sizing node, while the masks need a real size: content 200 by
        // 100 with scales 1.5 and 2 gives 300 by 200. The nodes are looked up anew each frame and
        // may be absent.
        engine::Node* size = cutIn->getObject("mask_content_size");
        if (size) {
            const engine::Size s(size->getContentSize().width * size->getScaleX(),
                                 size->getContentSize().height * size->getScaleY());
            for (const char* member : {"node_mask", "img_mask"})
                if (engine::Node* mask = cutIn->getObject(member)) mask->setContentSize(s);
        }
        engine::Node* anim = cutIn->getObject("node_still_frame_anim");
        engine::Node* frame = cutIn->getObject("node_still_frame");
        engine::Node* still = frame ? frame->getChildByTag(kCutInStillTag) : nullptr;
        if (anim && still) {
            still->setPosition(anim->getPosition());
            still->setOpacity(anim->getOpacity());
        }
    }));
    play("16006");
    addChild(cutIn, kPopupZOrder);
}

void PrinceTrainingTopLayer::showScenarioMemoryPlayConfirmPopup(std::int64_t memoryPieceId,
                                                                std::int64_t storyId,
                                                                const std::function<void()>& onCancel) {
    ScenarioMemoryPlayConfirmPopup* popup = ScenarioMemoryPlayConfirmPopup::openOn(
        this, kStoryOfferName, memoryPieceId, storyId, [this, memoryPieceId, storyId] {
            markLeaving();
            // The inner function captures the two ids and not the screen, as it may run after the
            // screen has been taken down.
            changeSceneWithRotation([memoryPieceId, storyId] {
                ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
                    SCENE_MEMOPI_SCENARIO_TOP,
                    new MemopiScenarioTopLayerParameter(storyId, memoryPieceId, SCENE_PRINCE_TRAINING_TOP)));
            });
        });
    if (!popup) {
        // No popup means no answer, so the offer counts as declined and the sequence goes on.
        if (onCancel) onCancel();
        return;
    }
    popup->setDispData(memoryPieceId, storyId, true);
    popup->setCallbackOnCancelButton([popup, onCancel] {
        play("11002");
        // Runs before close(), while the popup and this closure still exist. For the training
        // sequence this is the refresh that frees the screen.
        if (onCancel) onCancel();
        popup->close();
    });
}

bool PrinceTrainingTopLayer::keyBackScenarioMemoryPlayConfirmPopup() {
    auto* popup = dynamic_cast<ScenarioMemoryPlayConfirmPopup*>(getChildByName(kStoryOfferName));
    if (!popup) return false;
    popup->keyBackClicked();
    return true;
}

void PrinceTrainingTopLayer::showMemopiTrainingResultPopup(const ConfigMemopiEnhance::Result& result,
                                                           bool restored,
                                                           const std::function<void()>& onClosed) {
    MemopiTrainingResultPopup* popup = MemopiTrainingResultPopup::createPopup(result, restored);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceTrainingTopLayer: %s not read",
                    MemopiTrainingResultPopup::kLayout);
        // As in the cut-in, a popup that cannot be built must not stop the sequence.
        if (onClosed) onClosed();
        return;
    }
    popup->setName(MemopiTrainingResultPopup::kNodeName);
    const long piece = static_cast<long>(result.enhanceMemoryPiece.userMemoryPieceId);
    popup->callbackOnDetail = [this, piece, result](MemopiTrainingResultPopup*) {
        play("11001");
        // Keeps exactly one result for the way back. setupDisp() shows it again only if isBackedUp
        // is set as well, which changeToMemopiDetail() does through backupParameter(). Without a
        // parameter object the result is not kept.
        if (_trainingParameter) _trainingParameter->pendingMemopiResults.assign(1, result);
        changeToMemopiDetail(piece, true);
    };
    popup->callbackOnClosed = [onClosed](MemopiTrainingResultPopup* shown) {
        // The next step starts first and the popup is removed by an action afterwards, because it
        // must not be destroyed inside its own callback.
        if (onClosed) onClosed();
        shown->runAction(engine::RemoveSelf::create());
    };
    addChild(popup, kPopupZOrder);
    if (!restored) play("16004");
}

void PrinceTrainingTopLayer::listenTrainingErrorClosed() {
    auto* listener = engine::EventListenerCustom::create(
        PayingRequests::kErrorClosedEvent, [this](engine::EventCustom* e) {
            auto* closed = static_cast<PayingRequests::ErrorClosed*>(e->getUserData());
            // The event reaches every listener, so it counts here only if it names this screen and
            // a training is still being waited for.
            if (!closed || closed->layer != this || _state != STATE_SENDING) return;
            // The training spends gold and materials, so it is never sent again by itself: its
            // error popup closed without a retry would otherwise leave the screen waiting for
            // good. The materials count as spent only when a reply says so.
            if (closed->apiPath == ConfigCardEnhance::getUrl()) {
                _pendingSpentCardIds.clear();
                _state = STATE_IDLE;
            } else if (closed->apiPath == ConfigMemopiEnhance::getUrl()) {
                releaseMemopiEnhance();
                _state = STATE_IDLE;
            }
        });
    // The listener is tied to this node, since it captures the screen and has to disappear with
    // it.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// --- after the set-up ---

void PrinceTrainingTopLayer::setupFunctionOrder() {
    // Lists the steps that follow the set-up, in the order the player sees them. A step returns
    // true if it has opened something and will call executeNextFunction() when that closes, and
    // false if it has nothing to show. A step that returned true without ever calling on would
    // stop the rest.
    _functionOrder.clear();
    _functionOrder.emplace_back([this] { return setupShowStoryCompPopupFunction(); });
    _functionOrder.emplace_back([this] { return setupShowStyleReleasePopupFunction(); });
    _functionOrder.emplace_back([this] { return setupShowNotificationPopupFunction(); });
    _functionOrder.emplace_back([this] { return setupBeginnerLessonGuide(); });
    _functionOrder.emplace_back([this] { return setupDoubleTapIntroGuideFunction(); });
    _functionOrder.emplace_back([this] { return setupMemopiIntroGuideFunction(); });
}

void PrinceTrainingTopLayer::executeNextFunction() {
    // Runs steps until one shows something. If there is no story reward but an outfit popup, the
    // first step gives false, the second true, and the loop ends with four steps waiting; closing
    // the popup continues with the third.
    while (!_functionOrder.empty()) {
        // Moved out and taken off the queue before the call, because the step may itself run the
        // queue again or refill it; a reference to the front would then be invalid.
        const std::function<bool()> step = std::move(_functionOrder.front());
        _functionOrder.pop_front();
        if (step()) return;
    }
}

bool PrinceTrainingTopLayer::setupShowStoryCompPopupFunction() {
    // The callback runs when a reward popup closes and looks for the next reward. If one opens,
    // its own closing callback carries on; if none is left, the main queue continues.
    return PrinceStoryRewardPopup::showNextStoryCompleteReward(this, [this] {
        // An empty entry between two rewards is passed over, so the queue never stops on it.
        while (ConfigScenario::getInstance()->hasStoryCompleteReward())
            if (setupShowStoryCompPopupFunction()) return;
        executeNextFunction();
    });
}

bool PrinceTrainingTopLayer::setupShowStyleReleasePopupFunction() {
    return showStyleReleasePopup([this] { executeNextFunction(); });
}

bool PrinceTrainingTopLayer::showStyleReleasePopup(const std::function<void()>& onClosed) {
    return CardStyleLogic::showStyleReleasePopup(this, onClosed);
}

bool PrinceTrainingTopLayer::setupShowNotificationPopupFunction() {
    return showNotificationPopup([this] { executeNextFunction(); });
}

bool PrinceTrainingTopLayer::showNotificationPopup(const std::function<void()>& onClosed) {
    auto* notice = MissionClearNotification::findOn(this);
    // Without the module the answer is false, and the queue passes on to its next step.
    return notice && notice->showNotificationPopup(MissionClearNotification::PRINCE_MEMORIES, onClosed);
}

void PrinceTrainingTopLayer::showTrainingPrinceCutIn(long userCardId, const std::function<void()>& onEnd) {
    auto* cutIn = dynamic_cast<PartsBase*>(PartsBase::loadUI(kCutInLayout));
    if (!cutIn) {
        // Without its cut-in the training still reaches its result.
        engine::log(engine::LogLevel::Error, "PrinceTrainingTopLayer: no cut-in from %s", kCutInLayout);
        // The scene change hangs on onEnd, so each way out of this method has to lead to it.
        if (onEnd) onEnd();
        return;
    }
    const TUserCard& card = TUserCardDao::selectById(userCardId);
    cutIn->setImg("img_prince",
                  PelmoraResourceUtil::getCardImagePath(CardStyleLogic::getDispCardId(card), 0));
    ChibiSelfy* figure = ChibiSelfy::create();
    if (figure) {
        figure->setPosition(engine::Vec2(0, 0));
        // An id of 0 means that no fitting figure was found; the figure is then left without a
        // view instead of being set up with a wrong card.
        if (const std::int64_t shown = princetraining::cutInFigureCardId(card)) figure->setupView(shown);
        figure->setScale(2);
        figure->setCascadeOpacityEnabled(true);
    }
    cutIn->setImg("img_selfy", "images/ui/btn_00023.png");
    if (figure) cutIn->addChildObject("img_selfy", figure);
    // Once: every timeline end fires the callback, and onEnd changes the scene; a second
    // change would be asked for while the first is on its way.
    bool ended = false;
    // In contrast to the cut-in for pieces this one is not removed at its end: onEnd changes the
    // scene, and it stays visible until then.
    cutIn->setAnimCallback([onEnd, ended](const char*) mutable {
        if (ended) return;
        ended = true;
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        if (onEnd) onEnd();
    });
    engine::LayoutAnimationManager* timeline = cutIn->getAnimationManager();
    // Tested before the cut-in is added. Without the sequence its end would never be reported, so
    // onEnd is called straight away and the cut-in is not shown.
    if (!timeline || !timeline->hasSequenceNamed(kCutInTimeline)) {
        engine::log(engine::LogLevel::Error, "PrinceTrainingTopLayer: the cut-in has no \"%s\"",
                    kCutInTimeline);
        if (onEnd) onEnd();
        return;
    }
    play("16006");
    addChild(cutIn, kPopupZOrder);
    timeline->setDocumentControllerName("Default Timeline");
    timeline->runAnimationsForSequenceNamed(kCutInTimeline);
    // Started together with the timeline, so that the small figure's attack runs along with the
    // picture.
    if (figure) figure->doAttackAction();
}

void PrinceTrainingTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    using L = PrinceTrainingTopLayer;
    static const replytable::Row<L, engine::Ref*> kRows[] = {
        {ConfigCardEnhance::getUrl(), &L::enhanceError},
        {ConfigMemopiEnhance::getUrl(), &L::memopiEnhanceError},
        {ConfigSectionTutorial::kFinishPath, &L::tutorialFinishError},
        {ConfigBeginnerLesson::API_GET_DISTRIBUTION, &L::distributionError},
        {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, &L::lessonStepError},
    };
    // Only the enhancement short of materials shows its own popup in place of the base class's.
    if (apiPath == ConfigCardEnhance::getUrl() && _configCardEnhance &&
        _configCardEnhance->getErrorCode() == kErrorNotEnoughMaterial) {
        // The base class hides the loading layer on the usual path; this branch returns before
        // reaching it and has to do so itself. The refused training spent nothing, so the pending
        // ids are dropped and the screen becomes idle with its choice unchanged.
        hideLoadingConnect();
        _pendingSpentCardIds.clear();
        viewSingleButtonPopup(lang("02724"), lang("10001"), engine::CallFunc::create([this] {
                                  play("11001");
                                  hidePopup(false);
                              }),
                              "");
        _state = STATE_IDLE;
        return;
    }
    // The screen's own handlers run before the base class: they stop listening to the failed
    // request or leave their waiting state before the general error handling begins.
    replytable::dispatch(*this, kRows, apiPath, request);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void PrinceTrainingTopLayer::enhanceError(engine::Ref* request) {
    if (!_configCardEnhance || (request && request != _configCardEnhance)) return;
    // As for the memory pieces: the error popup decides.
    _configCardEnhance->setDelegate(nullptr);
}

void PrinceTrainingTopLayer::memopiEnhanceError(engine::Ref* request) {
    if (!_configMemopiEnhance || request != _configMemopiEnhance) return;
    // The error popup decides: its retry sends the request again and makes the screen its
    // listener once more; closing it without a retry frees the training button.
    _configMemopiEnhance->setDelegate(nullptr);
}

// Offered again on a later visit; the screen is free now.
void PrinceTrainingTopLayer::tutorialFinishError(engine::Ref*) {
    princeguides::removeSectionTutorial(this);
}

// Mends a stranding: the distribution state covers the whole screen and refuses the back key
// until its reply, so an error closed without a retry would leave the player no way out.
void PrinceTrainingTopLayer::distributionError(engine::Ref*) {
    if (_state == STATE_LESSON_DISTRIBUTION) _state = STATE_IDLE;
}

// Mends a stranding: no answer will come for the held step, and without it the lesson's last
// line would stay over the screen with the back key refused.
void PrinceTrainingTopLayer::lessonStepError(engine::Ref*) {
    princeguides::lessonStepAnswered(_afterLessonRecord);
}

// --- leaving ---

void PrinceTrainingTopLayer::keyBackClicked(engine::Event*) {
    // During the forced tutorial the back key does nothing, as its steps must not be left.
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return;
    // One press closes one thing: the first handler that finds its popup answers true and ends the
    // search. The detail and skill popups can lie over the training popups and are therefore asked
    // first.
    if (keyBackPrinceSimpleDetailPopup() || keyBackPrinceSkillPopup() || keyBackMemopiSimpleDetailPopup() ||
        keyBackMemopiSkillPopup() || keyBackPrinceTrainingPopup() || keyBackMemopiTrainingPopup() ||
        keyBackMemopiTrainingResultPopup() || keyBackScenarioMemoryPlayConfirmPopup() ||
        keyBackStoryCompPopup() || keyBackStyleReleasePopup())
        return;
    if (auto* warehouse = PrinceWarehouseModule::findOn(this);
        warehouse && warehouse->keyBackClicked(nullptr))
        return;
    if (MissionClearNotification::keyBackClickedOn(this, nullptr)) return;
    // The training screen closes them without a sound of its own.
    if (princeguides::closeDistributionPopup(this, kDistributionReceivedName, kDistributionName, nullptr))
        return;
    if (auto* sort = PrinceSortPopupModule::findOn(this); sort && sort->keyBackClicked(nullptr)) return;
    if (keyBackMemopiSortPopup()) return;
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(false);
        return;
    }
    // Stands after the popups, so those can be closed while a guard is up; only leaving the screen
    // is refused. Each guard follows _state and the flying icons.
    if (getNodeVisible("touch_guard") || getNodeVisible("touch_all_guard") || _state == STATE_LESSON_GUIDE)
        return;
    pressedBack(nullptr);
}

void PrinceTrainingTopLayer::pressedBack(Caption*) {
    if (_state == STATE_SENDING || _state == STATE_LEAVING) return;
    play("11002");
    // Sends the pending merge without a listener: the screen is leaving and does not wait for the
    // reply.
    CardMaterialLogic::merge(nullptr);
    int back = _trainingParameter ? _trainingParameter->previousSceneType : SCENE_PRINCE_TOP;
    // An opener that left the field unset (0) would send the player to no screen at all.
    if (back == SCENE_LAST || back <= 0) back = SCENE_PRINCE_TOP;
    // As with the menu, the target is only noted; the scene changes when the caption has gone.
    _nextSceneType = back;
    hideCaption();
}

void PrinceTrainingTopLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PrinceTrainingTopLayer::notifyCaptionEndComplete(Caption*) {
    // Locks the screen before the change is asked for, so no touch starts anything in between.
    markLeaving();
    // The detail screen is reached by going back to the previous scene rather than by building a
    // new one.
    if (_nextSceneType == SCENE_PRINCE_DETAIL) {
        ApplicationManager::getInstance()->changePreviousScene();
        return;
    }
    if (_nextSceneType == SCENE_MEMOPI_DETAIL) {
        const std::int64_t userPiece = _trainingParameter ? _trainingParameter->returnUserMemoryPieceId : 0;
        const std::int64_t piece = _trainingParameter ? _trainingParameter->returnMemoryPieceId : 0;
        SceneParameter* parameter =
            userPiece != 0
                ? MemopiDetailLayerParameter::createParameterByUserMemoryPiece(userPiece, false, false)
                : MemopiDetailLayerParameter::createParameterByMemoryPiece(
                      piece, false, !MemopiLogic::hasPiece(static_cast<long>(piece)));
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_MEMOPI_DETAIL, parameter));
        return;
    }
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(static_cast<PelmoraSceneType>(_nextSceneType), nullptr));
}

void PrinceTrainingTopLayer::changeToPrinceDetail(long userCardId,
                                                  const std::vector<std::int64_t>& materialUserCardIds) {
    // Has to come before the scene change, while the grids still exist and can give their scroll
    // offsets.
    backupParameter();
    // Searches the list taken when the popup was opened, so a card that was a material then is
    // opened with the material reason.
    const bool isMaterial = std::find(materialUserCardIds.begin(), materialUserCardIds.end(), userCardId) !=
                            materialUserCardIds.end();
    auto* parameter = PrinceDetailLayerParameter::createOwnPrince(
        userCardId, isMaterial ? PrinceDetailLayerParameter::kOpenReasonTrainingMaterial
                               : PrinceDetailLayerParameter::kOpenReasonTraining);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_DETAIL, parameter));
    markLeaving();
}

void PrinceTrainingTopLayer::changeToMemopiDetail(long userMemoryPieceId, bool flag) {
    backupParameter();
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
        SCENE_MEMOPI_DETAIL,
        MemopiDetailLayerParameter::createParameterByUserMemoryPiece(userMemoryPieceId, false, flag)));
    markLeaving();
}

void PrinceTrainingTopLayer::changeToPrinceTrainingAnimScene(const ConfigCardEnhance::Result& result) {
    backupParameter();
    // The result's fields are copied into the parameter, because the request that holds them is
    // released together with this screen.
    auto* parameter = new PrinceTraningAnimLayerParameter();
    parameter->successType = result.successType;
    parameter->cardMap = result.cardData;
    parameter->isSkillLevelUp = result.isSkillLevelUp;
    parameter->isLimitBreak = result.isLimitBreak;
    parameter->hasNewStory = result.isNewStory;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_TRAINING_ANIM, parameter));
    markLeaving();
}

void PrinceTrainingTopLayer::markLeaving() {
    // Whatever the screen was doing is over: should the next screen not be built, it is idle.
    if (_state != STATE_LEAVING) lockForLeave([this] { _state = STATE_IDLE; });
    _state = STATE_LEAVING;
}

void PrinceTrainingTopLayer::changeToPrinceGoodbyeScene() {
    // The list is static and outlives its screen, so an older choice would otherwise still be
    // there when the farewell screen opens.
    PrinceGoodbyLayer::s_goodbyeCards.clear();
    auto* parameter = new PrinceGoodbyLayerParameter();
    parameter->returnSceneType = SCENE_PRINCE_TRAINING_TOP;
    parameter->scrollOffsetY = 0;
    parameter->isMergeOnEnter = true;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_GOODBY, parameter));
    markLeaving();
}

void PrinceTrainingTopLayer::backupParameter() {
    // Without a parameter object there is nowhere to keep the offsets, and the next entry starts
    // at the top of its lists. A grid that does not exist leaves its offset as it was.
    if (!_trainingParameter) return;
    _trainingParameter->isBackedUp = true;
    if (_cardThumbnailView) _trainingParameter->cardScrollOffset = _cardThumbnailView->getScrollOffset();
    if (_memopiPieceThumbnailView)
        _trainingParameter->pieceScrollOffset = _memopiPieceThumbnailView->getScrollOffset();
    if (_memopiMaterialThumbnailView)
        _trainingParameter->materialScrollOffset = _memopiMaterialThumbnailView->getScrollOffset();
}

void PrinceTrainingTopLayer::restoreParameter() {
    // Works once per backup, since the flag is cleared at the end. It has to run after the grids
    // were created and filled, because the offsets are set on them.
    if (!_trainingParameter || !_trainingParameter->isBackedUp) return;
    if (_cardThumbnailView) _cardThumbnailView->setScrollOffset(_trainingParameter->cardScrollOffset);
    if (_memopiPieceThumbnailView)
        _memopiPieceThumbnailView->setScrollOffset(_trainingParameter->pieceScrollOffset);
    if (_memopiMaterialThumbnailView)
        _memopiMaterialThumbnailView->setScrollOffset(_trainingParameter->materialScrollOffset);
    // The entry shows a kept result itself, once the screen is set up.
    _trainingParameter->pendingMemopiResults.clear();
    // A later entry with the same parameter would otherwise jump to an old position.
    _trainingParameter->isBackedUp = false;
}

// --- drawing ---

void PrinceTrainingTopLayer::redraw() {
    // Brings the whole screen in line with the choice. One grid is visible: cards in prince mode,
    // else materials if a piece is the base and pieces if none is. Hidden grids are updated too,
    // so a change of tab shows no old marks. The drawing steps also store the simulated totals and
    // the max flags that the touch handlers rely on.
    const bool memopiBase = memopiSelection().baseUserMemoryPieceId > 0;
    if (_cardThumbnailView) {
        _cardThumbnailView->setVisible(s_isPrinceMode);
        _cardThumbnailView->updateAllItems();
    }
    if (_memopiPieceThumbnailView) {
        _memopiPieceThumbnailView->setVisible(!s_isPrinceMode && !memopiBase);
        _memopiPieceThumbnailView->updateAllItems();
    }
    if (_memopiMaterialThumbnailView) {
        _memopiMaterialThumbnailView->setVisible(!s_isPrinceMode && memopiBase);
        _memopiMaterialThumbnailView->updateAllItems();
    }
    drawButtons();
    drawInfoText();
    drawIcons();
    drawBaseInfo();
    drawNeedGold();
    drawGetExp();
    drawSkillUp();
    drawLimitBreak();
}

void PrinceTrainingTopLayer::drawIcons() {
    setNodeVisible("node_card_icon", s_isPrinceMode);
    setNodeVisible("node_memopi_icon", !s_isPrinceMode);
}

void PrinceTrainingTopLayer::drawButtons() {
    const ModeSelection s = modeSelection(s_isPrinceMode);
    // Training needs at least one material, while clearing needs a base or a material. With a base
    // alone the clear button works and the training button is grey.
    const bool hasMaterial = !s.materials.empty();
    const engine::Color3B& trainingColour = hasMaterial ? _color3BWhite : _color3BGray;
    setBtnEnableWithColor("btn_training", hasMaterial, trainingColour);
    setTextColor(s_isPrinceMode ? "txt_prince_training" : "txt_memopi_training", trainingColour);
    setNodeVisible("node_prince_training", s_isPrinceMode);
    setNodeVisible("node_memopi_training", !s_isPrinceMode);
    const bool clearable = s.base > 0 || hasMaterial;
    setBtnEnableWithColor("btn_clear", clearable, clearable ? _color3BWhite : _color3BGray);
    setTextColor("txt_clear", clearable ? _color3BWhite : _color3BGray);
    setSortButtonColorByFiltering();
}

void PrinceTrainingTopLayer::setSortButtonColorByFiltering() {
    // createSortedCardContainer() calls this while the set-up has not made the piece container
    // yet; that call ends here, and the redraw at the end of the set-up sets the picture.
    if (!_sortedCardContainer || !_sortedMemopiContainer) return;
    // The list counts as filtered when fewer entries are shown than it holds. For 40 cards of
    // which 25 are shown the button gets the first picture.
    const bool filtered =
        s_isPrinceMode ? _sortedCardContainer->getCardCount() != _sortedCardContainer->getCardAllCount()
                       : _sortedMemopiContainer->getViewIndexList().size() < _sortedMemopiContainer->size();
    setBtnimg("btn_sort", filtered ? "images/ui/btn_00253.png" : "images/ui/btn_00254.png");
}

void PrinceTrainingTopLayer::drawInfoText() {
    const ModeSelection s = modeSelection(s_isPrinceMode);
    // The two never hold together: the first asks for a base, the second for materials once there
    // is one.
    const bool noBase = s.base <= 0, noMaterial = s.base > 0 && s.materials.empty();
    setNodeVisible("node_training_prince_text", s_isPrinceMode && noBase);
    setNodeVisible("node_select_prince_material_text", s_isPrinceMode && noMaterial);
    setNodeVisible("node_member", s_isPrinceMode);
    setNodeVisible("node_training_memopi_text", !s_isPrinceMode && noBase);
    setNodeVisible("node_select_memopi_material_text", !s_isPrinceMode && noMaterial);
    setNodeVisible("node_no_material_message",
                   !s_isPrinceMode && s.base > 0 && _sortedMemopiContainer &&
                       _sortedMemopiContainer->getViewMaterialIndexList().empty());
    if (!s_isPrinceMode) return;
    // Counts the whole list, not just what the filter shows, so filtering does not change the
    // number next to the limit.
    const int count = _sortedCardContainer ? _sortedCardContainer->getCardAllCount() : 0;
    const int limit = TMyAccountDao::selectMyTAccount().cardLimit;
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", count, limit);
    setText("txt_member_count", text);
    // A full house is marked, not just an overfull one: 99/100 is white, 100/100 has the limit
    // colour.
    setTextColor("txt_member_count", count < limit ? _color3BWhite : kCardLimitColour);
}

void PrinceTrainingTopLayer::dispMemopiEmptyInfo() {
    // Not part of redraw(), so the set-up and the two tab callbacks call it themselves.
    setNodeVisible("node_info", !s_isPrinceMode && _sortedMemopiContainer &&
                                    _sortedMemopiContainer->getViewPieceIndexList().empty());
}

void PrinceTrainingTopLayer::drawBaseInfo() {
    const std::int64_t base = modeSelection(s_isPrinceMode).base;
    setNodeVisible("txt_prince_name", base > 0);
    // The name label is hidden already at this point, and looking up a row for an id of 0 would
    // give nothing to show.
    if (base <= 0) return;
    if (!s_isPrinceMode) {
        setEllipsisText("txt_prince_name",
                        MMemoryPieceDao::selectById(TUserMemoryPieceDao::selectById(base).memoryPieceId).name,
                        1);
        return;
    }
    const MCard& master = MCardDao::selectById(TUserCardDao::selectById(base).cardId);
    setEllipsisText("txt_prince_name", master.name + " " + master.shortDetail, 1);
}

void PrinceTrainingTopLayer::drawNeedGold() {
    const ModeSelection s = modeSelection(s_isPrinceMode);
    // No cost can be worked out without a base, so a placeholder in the normal colour stands in.
    if (s.base <= 0) {
        setText("txt_gold", "- -");
        setTextColor("txt_gold", _color3BWhite);
        return;
    }
    const std::int64_t need = s_isPrinceMode ? CardEnhanceLogic::calcNeedGold(s.base, s.materials)
                                             : MemopiEnhanceLogic::calcNeedGold(s.base, s.materials);
    setText("txt_gold", PartsBaseReader::longToStringWithComma(need, false));
    // Red only when the cost is above the player's gold; having exactly enough stays white, in
    // line with confirmationDispType().
    setTextColor("txt_gold", TMyAccountDao::selectMyTAccount().gold < need ? kShortColour : _color3BWhite);
}

// Simulates the training with the current choice and draws level, experience bars and remaining
// experience. It also writes the simulated totals and max flags for the touch handlers. These
// fields are shared by both modes and belong to the mode drawn last, which is why a change of tab
// redraws.
void PrinceTrainingTopLayer::drawGetExp() {
    const ModeSelection s = modeSelection(s_isPrinceMode);
    auto scaleBars = [this](float before, float after) {
        if (engine::Node* b = getObject("img_expBefore")) b->setScale(before, 1);
        if (engine::Node* a = getObject("img_expAfter")) a->setScale(after, 1);
    };
    if (s.base <= 0) {
        // Without a base nothing is simulated: the parts are hidden, the bars emptied and the
        // method ends, with the stored totals left as they were.
        for (const char* member : {"node_card_lv", "txt_skill_lv_before", "txt_skill_lv_after",
                                   "txt_expForNext", "img_next_level_exp"})
            setNodeVisible(member, false);
        scaleBars(0, 0);
        return;
    }
    setNodeVisible("node_card_lv", true);
    // Filled by simulateEnhance() through reference arguments: the level before and after, the
    // highest level, the experience gained, the limit breaks gained and the experience left to the
    // next level.
    int before = 0, after = 0, maxLevel = 0, limitBreak = 0;
    std::int64_t gained = 0, next = 0, f = 0, g = 0, t = 0;
    if (s_isPrinceMode) {
        CardEnhanceLogic::simulateEnhance(s.base, s.materials, before, after, maxLevel, gained, limitBreak,
                                          next);
        const TUserCard base = TUserCardDao::selectById(s.base);
        const MCard& master = MCardDao::selectById(base.cardId);
        // f and g bracket the level the training would reach: the total experience at which it
        // starts and the one at which the next level starts. min() keeps the latter at the highest
        // level, so at 40 of 40 both are asked for level 40 and come out equal.
        f = CardEnhanceLogic::getCardLevelUpTotalExp(base.cardId, after);
        // Levels, counts and experience of the reply: the arithmetic below saturates.
        g = CardEnhanceLogic::getCardLevelUpTotalExp(base.cardId,
                                                     std::min(maxLevel, saturate::add(after, 1)));
        t = base.totalExp;
        _simulatedLimitBreakGain = limitBreak;
        // True when the breaks already made plus those the materials would add hit the master's
        // limit exactly.
        _isLimitBreakMax = saturate::add(limitBreak, base.limitBreakCount) == master.maxLimitBreakCount;
        _isCantUse = master.rare == 7 ||
                     (master.rare == 6 && CharacterTypeUtil::getType(base.cardId) == CharacterType::None);
    } else {
        MemopiEnhanceLogic::simulateEnhance(s.base, s.materials, before, after, maxLevel, gained, limitBreak,
                                            next);
        const TUserMemoryPiece base = TUserMemoryPieceDao::selectById(s.base);
        f = MemopiEnhanceLogic::getMemoryPieceLevelUpTotalExp(base.memoryPieceId, after);
        g = MemopiEnhanceLogic::getMemoryPieceLevelUpTotalExp(base.memoryPieceId,
                                                              std::min(maxLevel, saturate::add(after, 1)));
        t = base.totalExp;
        _isLimitBreakMax = saturate::add(limitBreak, base.limitBreakCount) ==
                           MMemoryPieceDao::selectById(base.memoryPieceId).maxLimitBreakCount;
    }
    // The experience the base would have after this training. Touch handlers start from it when
    // they ask how many more copies are useful, so materials already chosen are counted.
    _simulatedTotalExp = saturate::add(gained, t);
    // Equal totals mean the highest level is reached. Both bars are full then, and the division
    // below, which would be by zero, is skipped.
    if (f == g) {
        scaleBars(1, 1);
        _isLevelMax = true;
    } else {
        auto clamp01 = [](double v) { return static_cast<float>(v <= 0 ? 0 : std::min(1.0, v)); };
        const double span = static_cast<double>(g) - static_cast<double>(f);
        // Both bars measure inside the level reached after training. With f 1000, g 1500, a total
        // of 900 and 300 gained, the first is (900 - 1000) / 500, clamped to 0, and the second is
        // (1200 - 1000) / 500 = 0.4. So the old bar drops to empty as soon as a level is gained.
        scaleBars(
            clamp01((static_cast<double>(t) - static_cast<double>(f)) / span),
            clamp01((static_cast<double>(gained) + static_cast<double>(t) - static_cast<double>(f)) / span));
        _isLevelMax = false;
    }
    setText("txt_expForNext", format("%lld", static_cast<long long>(next)));
    // At 0 or below there is no next level to count towards, so the number and its picture are
    // hidden together.
    setNodeVisible("txt_expForNext", next >= 1);
    setNodeVisible("img_next_level_exp", next >= 1);
    // format hands its value on as a long long: "%d" would read it as an int (undefined).
    setText("txt_lvBefore", format("%lld", before));
    setText("txt_lvAfter", format("%lld", after));
    setTextColor("txt_lvAfter", after > before ? _color3BGreen : _color3BWhite);
}

void PrinceTrainingTopLayer::drawSkillUp() {
    setNodeVisible("node_skill_lv", s_isPrinceMode);
    // Pieces have no skill level here, so the stored skill values stay those of the last card.
    if (!s_isPrinceMode) return;
    const ConfigCardEnhance::OnMemorySaveData& s = selection();
    if (s.baseUserCardId <= 0) {
        setNodeVisible("txt_skill_lv_before", false);
        setNodeVisible("txt_skill_lv_after", false);
        return;
    }
    setNodeVisible("txt_skill_lv_before", true);
    setNodeVisible("txt_skill_lv_after", true);
    const int level = CardSkillLogic::getSpecificSkillLevel(s.baseUserCardId);
    const int maxLevel = CardSkillLogic::getSpecificMaxSkillLevel(s.baseUserCardId);
    // getSkillUpCount() fills both: levels that are certain, and those that depend on chance.
    int sure = 0, chance = 0;
    CardEnhanceLogic::getSkillUpCount(s.baseUserCardId, s.materialUserCardIds, sure, chance);
    // The reply's skill level and the materials' levels: the sums saturate.
    const int after = std::min(maxLevel, saturate::add(level, sure));
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d", level, maxLevel);
    setText("txt_skill_lv_before", text);
    // As soon as chance plays a part the final level is unknown, so a question mark takes the
    // number's place.
    const std::string afterText = chance > 0 ? std::string("？") : std::to_string(after);
    setText("txt_skill_lv_after", afterText + "/" + std::to_string(maxLevel));
    setTextColor("txt_skill_lv_after", sure > 0 || chance > 0 ? _color3BGreen : _color3BWhite);
    _simulatedSkillLevel = after;
    // Judged by the certain steps alone; a possible lucky step does not count as having reached
    // the maximum, so more materials may still be added for it.
    _isSkillLevelMax = after == maxLevel;
    _simulatedSkillLevelGain = saturate::sub(after, level);
}

void PrinceTrainingTopLayer::drawLimitBreak() {
    // Both marks are hidden first, so each early return leaves the screen without one.
    setNodeVisible("node_limit_break", false);
    setNodeVisible("node_limit_break_max", false);
    const ConfigCardEnhance::OnMemorySaveData& s = selection();
    if (!s_isPrinceMode || s.baseUserCardId <= 0) return;
    const TUserCard base = TUserCardDao::selectById(s.baseUserCardId);
    // A reply's break count: the difference saturates.
    const int open =
        saturate::sub(MCardDao::selectById(base.cardId).maxLimitBreakCount, base.limitBreakCount);
    if (open <= 0) return;
    // The breaks the chosen materials would add. With a limit of 4 and 1 made, 3 are open; adding
    // 1 leaves 2 and shows the second picture, adding 3 leaves 0 and shows the "max" mark instead.
    const int added = CardEnhanceLogic::calcLimitBreakCount(s.baseUserCardId, s.materialUserCardIds);
    setNodeVisible("node_limit_break", open - added > 0);
    setNodeVisible("node_limit_break_max", open == added);
    static const char* const kImages[] = {"images/ui/ico_00188.png", "images/ui/ico_00189.png",
                                          "images/ui/ico_00190.png", "images/ui/ico_00191.png"};
    const int left = open - added;
    // There are four pictures, for 1 to 4 breaks left. Outside that range the index would leave
    // the array, so the picture is not touched.
    if (left >= 1 && left <= 4) setImg("img_limit_break", kImages[left - 1]);
}
