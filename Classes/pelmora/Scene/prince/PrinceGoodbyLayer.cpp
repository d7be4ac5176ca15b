/*
 * Lets the player choose princes to part with and sends them off for gold and rings. The choice is
 * a static map from user card id to number of copies; taps change it, and the items, totals and
 * buttons are then redrawn from it. The farewell button opens a confirmation, sendSale sends the
 * map, and the reply comes back through eventConnectionEnd to goodbyeReply, which reloads the
 * list. While the request is out, _isSaleConnecting holds off further choices and leaving by the
 * back button. Leaving goes in two steps: the target scene is stored and the caption hidden, and
 * the end of the caption's animation changes the scene.
 */
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"

#include "Classes/pelmora/Scene/prince/PrinceBookGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/Config/ConfigPrinceGoodbye.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailPopupButtons.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/Scene/prince/PrinceGuides.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CardMaterialLogic.h"
#include "Classes/pelmora/logic/CardSupporterLogic.h"
#include "Classes/pelmora/logic/CardTypeLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/PrinceGoodbyePopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {
constexpr const char* kRingPopupLayout = "ccbi/parts/prince/PrinceGoodbyeRingPopup";
constexpr const char* kRingPopupName = "PrinceGoodbyeRingPopup";
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// A card with this deckAssignType is chosen or not, with no number. Other cards can be chosen in
// several copies and also react to a double tap.
constexpr int kPrinceDeckAssignType = 1;
constexpr int kGoldRaceCardType = 1;
const engine::Color3B kCardLimitColour(255, 131, 138);
const engine::Color3B kRed(255, 0, 0);

// Searches depth first: a child is compared before its own descendants, and those before the next
// sibling. The starting node itself is not compared. Without a match the result is null.
engine::Node* findDescendant(const engine::Node* node, const std::string& name) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findDescendant(child, name)) return found;
    }
    return nullptr;
}

// Popups of this screen may sit anywhere in the running scene.
engine::Node* findInScene(const engine::Node* from, const std::string& name) {
    while (from->getParent())
        from = from->getParent();
    return findDescendant(from, name);
}
} // namespace

namespace princegoodbye {
// Builds just the list the confirmation shows; what is sent is still the whole map. Cards of rare
// 2 or below are skipped silently, gold race cards only when the option hides them, and then
// leftOut is set. With a rare 2 card, a hidden gold race card and a rare 4 card chosen, one is
// listed, leftOut is true and three are sold.
std::vector<TUserCard> confirmationList(const std::map<std::int64_t, int>& chosen, bool showGoldRace,
                                        bool& leftOut) {
    leftOut = false;
    std::vector<TUserCard> listed;
    for (const auto& [userCardId, count] : chosen) {
        TUserCard card = TUserCardDao::selectById(userCardId);
        // The local row now carries the number chosen instead of the number owned, so the list
        // shows what will go.
        card.cardCount = count;
        if (MCardDao::selectById(card.cardId).rare <= 2) continue;
        if (!showGoldRace && CardTypeLogic::getCardTypeByCardId(card.cardId) == kGoldRaceCardType) {
            leftOut = true;
            continue;
        }
        listed.push_back(card);
    }
    return listed;
}

// Taken as it stands (limit - gold in 32 bits whenever the sum passes the limit) the label
// would show a negative total: always when no limit is configured (0), and whenever the
// player's gold is already past the limit; large totals would wrap. So: no limit entry, no
// cap; never below 0; 64-bit throughout.
std::int64_t cappedSaleGold(std::int64_t total, std::int64_t gold, std::int64_t limit) {
    // With a limit of 1000 and 900 gold owned, a total of 500 would reach 1400 and is cut to 100.
    // With 1200 gold owned the room is -200 and the result 0. A sum exactly at the limit is not
    // cut.
    if (limit <= 0 || saturate::add(total, gold) <= limit) return total;
    return std::max<std::int64_t>(0, saturate::sub(limit, gold));
}

// One reason is enough to keep a prince out of the farewell. The rule is asked again when items
// are filled, on taps, before the confirmation and before sending, because a prince can become
// blocked after it was chosen.
bool isBlocked(const TUserCard& card) {
    return CardLogic::isBattleMember(card) || card.protectionExists == CARD_PROTECTION_LOCKED ||
           CardSupporterLogic::isCurrentSupporterCard(card.userCardId) || CardLogic::isProfilePrince(card) ||
           FavoritePrinceLogic::isFavoritePrince(card.userCardId);
}
} // namespace princegoodbye

// Maps user card id to the number of copies chosen. Being static it outlives the layer, so the
// choice is still there after a visit to the detail screen; onEnter removes what no longer holds.
std::map<std::int64_t, int> PrinceGoodbyLayer::s_goodbyeCards;
// A reference to the list CardMaterialLogic owns, not a copy: what goodbyeReply adds here is added
// there.
std::vector<std::int64_t>& PrinceGoodbyLayer::s_goodbyeCardIds = CardMaterialLogic::goodbyeCardIds();
const ConfigSortPrince PrinceGoodbyLayer::s_defaultConfigSort = ConfigSortPrince(
    static_cast<ConfigSortPrince::SortType>(sortdefault::PrinceGoodbyLayer::prince.sortType),
    sortdefault::PrinceGoodbyLayer::prince.ascending, sortdefault::PrinceGoodbyLayer::prince.membersFirst);
// Starts as a copy of the default above. Static objects of one source file are initialised in the
// order of their definitions, so this one has to stay below it.
ConfigSortPrince PrinceGoodbyLayer::g_configSort = PrinceGoodbyLayer::s_defaultConfigSort;

PrinceGoodbyLayer* PrinceGoodbyLayer::create() {
    return engine::createAutoreleased<PrinceGoodbyLayer>();
}

// The container comes from new and is the layer's own reference, released in the destructor. The
// lesson request is held by a RefPtr and may be null, which is why its delegate is set under a
// check.
PrinceGoodbyLayer::PrinceGoodbyLayer() {
    PrinceWarehouseModule::installOn(this);
    _cardContainer = new SortedCardContainer();
    _beginnerLessonConfig = engine::RefPtr<ConfigBeginnerLesson>(ConfigBeginnerLesson::create());
    if (_beginnerLessonConfig) _beginnerLessonConfig->setDelegate(this);
}

// The table, the loader and the requests may be held elsewhere and outlive the layer, so each
// pointer or callback leading back here is cut before the references are dropped.
PrinceGoodbyLayer::~PrinceGoodbyLayer() {
    PrinceSortPopup::resetScrollViewOffsetY(SCENE_PRINCE_GOODBY, 0);
    if (_beginnerLessonConfig) _beginnerLessonConfig->setDelegate(nullptr);
    if (_storyTextLoader) _storyTextLoader->setCallbackOnComplete(nullptr);
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
    if (_saleConfig) {
        // Cleared only while it still points here, so that another delegate set in the meantime
        // keeps its answers.
        if (_saleConfig->getDelegate() == this) _saleConfig->setDelegate(nullptr);
        _saleConfig->release();
    }
    if (_cardContainer) _cardContainer->release();
    princesortpopup::unhook(_sortPopup);
}

bool PrinceGoodbyLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// A member of another kind is reported and left empty.
static const layoutmembers::Contract* membersOfPrinceGoodbyLayer() {
    // The names are compared with those in the layout, so an index such as [0] is part of the
    // text. The type beside each name is the kind the node must have.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_memberCountLabel", engine::Label),
        LAYOUT_MEMBER("_sortLabel", engine::Label),
        LAYOUT_MEMBER("_saleTotalGoldLabel", engine::Label),
        LAYOUT_MEMBER("_saleTotalRingLabel", engine::Label),
        LAYOUT_MEMBER("_selectedCountLabel[0]", engine::Label),
        LAYOUT_MEMBER("_selectedCountLabel[1]", engine::Label),
        LAYOUT_MEMBER("_selectedCountLabel[2]", engine::Label),
        LAYOUT_MEMBER("_goodbyeButtonLabel", engine::Label),
        LAYOUT_MEMBER("_clearButtonLabel", engine::Label),
        LAYOUT_MEMBER("_goodbyeButton", engine::ControlButton),
        LAYOUT_MEMBER("_clearButton", engine::ControlButton),
        LAYOUT_MEMBER("_sortButton", engine::ControlButton),
        LAYOUT_MEMBER("_princeListArea", engine::Node),
        LAYOUT_MEMBER("_nodeSelectedCount", engine::Node),
        LAYOUT_MEMBER("node_base", engine::Node),
        LAYOUT_MEMBER("node_scroll", engine::Node),
        LAYOUT_MEMBER("node_baseScroll", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/prince/PrinceGoodbyLayer", kMembers,
                                                   false);
    return &kContract;
}
// Initialising this constant registers the contract that onAssignCCBMemberVariable later looks up
// for the layer.
[[maybe_unused]] const bool kPrinceGoodbyLayerRegistered =
    registerMemberContract<PrinceGoodbyLayer>(&membersOfPrinceGoodbyLayer);

engine::SEL_CCControlHandler PrinceGoodbyLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<PrinceGoodbyLayer> kButtons[] = {
        {"onClickedBackButton", &PrinceGoodbyLayer::onClickedBackButton},
        {"onClickedSortButton", &PrinceGoodbyLayer::onClickedSortButton},
        {"onClickedGoodbyeButton", &PrinceGoodbyLayer::onClickedGoodbyeButton},
        {"onClickedClearButton", &PrinceGoodbyLayer::onClickedClearButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceGoodbyLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return; // a wrapper of a layout the base read itself: nothing of the screen's
    // The menu and the status bar do not change the scene themselves. They store the target and
    // hide the caption; notifyCaptionEndComplete then makes the change.
    auto onMenu = [this](PelmoraSceneType type) {
        _nextSceneType = type;
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
    showStatusBar(true, 0.5f, 0.2f, onMenu, true);
    // Drops choices whose card is gone or now lies in the warehouse. erase returns the following
    // entry, so the iterator is advanced by hand only when nothing was erased.
    for (auto it = s_goodbyeCards.begin(); it != s_goodbyeCards.end();) {
        if (!TUserCardDao::isById(it->first) || TUserCardWarehouseStatusDao::isById(it->first))
            it = s_goodbyeCards.erase(it);
        else
            ++it;
    }
    // Runs after the loop above, so the blocked test reads rows of cards that still exist.
    dropBlockedChoices();
    setCaption(SCENE_PRINCE_GOODBY, true, this);
    g_configSort.loadSaveData();
    // The result is a difference of 1 or 0: a battle member against another prince gives 1, the
    // reverse -1, and two of the same kind 0, which leaves them to the chosen sort.
    _cardContainer->setHighPriorityMemberSortComparator([](const TUserCard& a, const TUserCard& b) {
        return (CardLogic::isBattleMember(a.userCardId) ? 1 : 0) -
               (CardLogic::isBattleMember(b.userCardId) ? 1 : 0);
    });
    // When merge reports that it has started, the view waits: the answer reaches createView
    // through eventConnectionEnd. In the other cases the view is built at once.
    if (!(_sceneParameter && _sceneParameter->isMergeOnEnter && CardMaterialLogic::merge(this))) createView();
    princebookgrid::followProtection(this, kProtectionCacheEvent, _cardContainer);
}

void PrinceGoodbyLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// The protection event is given up before the base leaves, so that no later change of a lock calls
// into a screen no longer shown.
void PrinceGoodbyLayer::onExit() {
    princebookgrid::stopFollowing(this, kProtectionCacheEvent);
    PelmoraCoreLayer::onExit();
    // A late merge reply reaches no screen. Only while it is still ours: the next screen's
    // onEnter, which runs before this, may have made itself the delegate.
    if (ConfigCardMaterial::getInstance()->getOwner() == this)
        ConfigCardMaterial::getInstance()->setDelegate(nullptr);
}

int PrinceGoodbyLayer::getListedCount() const {
    return _cardContainer ? _cardContainer->getCardCount() : 0;
}

// Builds the list either straight from onEnter or after the merge answer. The guiding flag is set
// before the table, because reloadPrinces reads the lesson state to choose the sort and to place
// the lesson's prince.
void PrinceGoodbyLayer::createView() {
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (lesson->hasAllCaseDispGuide() && lesson->getBeginnerLessonId() == kLessonId)
        lesson->setNowGuidingFlg(true);
    createTableView();
    if (auto* sort = dynamic_cast<engine::ControlButton*>(getObject("_sortButton")))
        sort->setTouchExtendMargin(5.f);
    if (lesson->getGuidedSeq() <= 4) setupBeginnerLesson();
}

void PrinceGoodbyLayer::createTableView() {
    _memberCount = static_cast<int>(TUserCardCustomDao::selectOutOfWarehouse().size());
    // The container is filled before the table exists, since the table asks
    // numberOfCellsInTableView and tableCellAtIndex for its content.
    reloadPrinces();
    setText("_sortLabel", lang("00910"));
    if (!_tableView)
        _tableView = princebookgrid::createTable(getObject("node_scroll"), getObject("node_base"),
                                                 getObject("node_baseScroll"), this, this);
    // The count changes colour as soon as the limit is reached, not just beyond it: 49/50 is
    // white, 50/50 has the limit colour.
    const int limit = TAccountDao::selectById(PlatformUtils::getAccountId<long>()).cardLimit;
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", _memberCount, limit);
    setText("_memberCountLabel", text);
    setTextColor("_memberCountLabel", _memberCount < limit ? _color3BWhite : kCardLimitColour);
    setSaleText();
    setGoodbyCount();
    if (_tableView) _tableView->reloadData();
    setGoodbyeButtonStatus();
    setClearButtonStatus();
    setupScrollBar();
}

// Reads the princes outside the warehouse again and sorts them. During the lesson the player's
// saved sort is reset first, so the list has a known order. If the saved sort cannot be applied,
// the default replaces it in the saved data too.
void PrinceGoodbyLayer::reloadPrinces() {
    _cardContainer->setCardList(TUserCardCustomDao::selectOutOfWarehouse());
    if (isGuidingLesson()) g_configSort.resetAndSave();
    if (!_cardContainer->applySortAndFilterByEnabledConfig(g_configSort, s_defaultConfigSort))
        g_configSort.overwriteAndSave(s_defaultConfigSort);
    // Comes after the sort, which would otherwise move the lesson's prince away from the front
    // again.
    putLessonPrinceFirst();
    setSortButtonColorByFiltering();
}

// The button shows whether the filter hides princes: 40 listed of 40 uses the first picture, 12 of
// 40 the second. Each button state gets a sprite object of its own.
void PrinceGoodbyLayer::setSortButtonColorByFiltering() {
    const bool all = _cardContainer->getCardCount() == _cardContainer->getCardAllCount();
    auto* button = getObjectAs<engine::ControlButton>("_sortButton");
    if (!button) return;
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED})
        if (engine::Scale9Sprite* sprite =
                engine::Scale9Sprite::create(all ? "images/ui/btn_00254.png" : "images/ui/btn_00253.png"))
            button->setBackgroundSpriteForState(sprite, state);
}

void PrinceGoodbyLayer::updateView() {
    setSaleText();
    setGoodbyeButtonStatus();
    setClearButtonStatus();
    setGoodbyCount();
}

// Adds both totals up from zero out of the map, so it must follow each change of the choice. Two
// copies at 300 gold and one at 500 make 1100.
void PrinceGoodbyLayer::setSaleText() {
    _saleTotalGold = 0;
    _saleTotalRing = 0;
    for (const auto& [userCardId, count] : s_goodbyeCards) {
        if (count <= 0) continue;
        const TUserCard card = TUserCardDao::selectById(userCardId);
        // Saturated: table values near the 32-bit limits on a few princes overflow 64 bits.
        saturate::addTo(_saleTotalGold, saturate::mul<std::int64_t>(count, card.saleGold));
        saturate::addTo(_saleTotalRing, saturate::mul<std::int64_t>(
                                            count, MCardDao::selectById(card.cardId).saleGrantItemNum));
    }
    // The cap works on the finished sum, not on single entries, and on the gold alone; the rings
    // are shown uncapped.
    _saleTotalGold = princegoodbye::cappedSaleGold(
        _saleTotalGold, TAccountDao::selectById(PlatformUtils::getAccountId<long>()).gold,
        PelmoraAppConfig::getAsInt64(APP_CONFIG_HAS_GOLD_LIMIT, 0));
    setText("_saleTotalGoldLabel", PartsBaseReader::longToStringWithComma(_saleTotalGold, false));
    setText("_saleTotalRingLabel", PartsBaseReader::longToStringWithComma(_saleTotalRing, false));
}

// Counts the entries of the map, not the copies. The width of 2 pads a single digit with a space,
// and the number turns red once kMaxEntries is reached.
void PrinceGoodbyLayer::setGoodbyCount() {
    char text[16];
    std::snprintf(text, sizeof text, "%2lu", static_cast<unsigned long>(s_goodbyeCards.size()));
    setText("_selectedCountLabel[0]", text);
    setTextColor("_selectedCountLabel[0]",
                 s_goodbyeCards.size() < static_cast<std::size_t>(kMaxEntries) ? _color3BWhite : kRed);
    setText("_selectedCountLabel[2]", std::to_string(kMaxEntries));
}

// Enabled from one entry up to and including kMaxEntries; a full choice can still be sent.
void PrinceGoodbyLayer::setGoodbyeButtonStatus() {
    const std::size_t n = s_goodbyeCards.size();
    const bool on = n >= 1 && n <= static_cast<std::size_t>(kMaxEntries);
    setBtnEnableWithColor("_goodbyeButton", on, on ? _color3BWhite : _color3BGray);
    setTextColor("_goodbyeButtonLabel", on ? _color3BWhite : _color3BGray);
}

void PrinceGoodbyLayer::setClearButtonStatus() {
    const bool on = !s_goodbyeCards.empty();
    setBtnEnableWithColor("_clearButton", on, on ? _color3BWhite : _color3BGray);
    setTextColor("_clearButtonLabel", on ? _color3BWhite : _color3BGray);
}

engine::Size PrinceGoodbyLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(princebookgrid::kCellWidth, princebookgrid::kCellHeight);
}

ssize_t PrinceGoodbyLayer::numberOfCellsInTableView(engine::TableView*) {
    return princebookgrid::rowsFor(getListedCount());
}

engine::TableViewCell* PrinceGoodbyLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = princebookgrid::row(
        table,
        [this](PrinceBookItem* tapped) {
            if (tapped) tapPrince(tapped->getTUserCard(), tapped);
        },
        [this](PrinceBookItem* tapped) { showDetailPopup(tapped); });
    // Turns row and column into a list index: with five items to a row, row 2 holds indexes 10 to
    // 14. refillAfterChoice and updateUnselectedPrinceBookItem use the same formula and have to
    // change with it.
    for (int i = 0; i < kItemsPerRow; ++i)
        if (PrinceBookItem* item = princebookgrid::itemAt(cell, i))
            fillItem(item, static_cast<long>(idx) * kItemsPerRow + i);
    return cell;
}

// The engine's list counts as dragging from the moment a finger is down on it, and the item
// reports its tap before the list hears the finger lift: that alone would drop every plain tap
// and every long press. A drag is a finger that moved the list.
bool PrinceGoodbyLayer::isListDragged() const {
    return _tableView && _tableView->isDragging() && _tableView->isTouchMoved();
}

// The name on the popup is what keeps a second one from opening over it, so it must be set before
// the popup is added.
void PrinceGoodbyLayer::showDetailPopup(PrinceBookItem* tapped) {
    if (!tapped || getChildByName(PrinceSimpleDetailPopup::kNodeName)) return;
    if (isListDragged()) return;
    play("11001");
    PrinceSimpleDetailPopup* popup = PrinceSimpleDetailPopup::createPopup(tapped->getTUserCard());
    if (!popup) return;
    popup->setName(PrinceSimpleDetailPopup::kNodeName);
    popup->callbackOnDetail = [this](PrinceSimpleDetailPopup* p) {
        play("11001");
        changeToPrinceDetail(p->getUserCardId());
    };
    princedetailpopup::setButtons(this, popup,
                                  [this](std::int64_t userCardId) { afterDetailPopupClosed(userCardId); });
    addChild(popup, kPopupZOrder);
}

// The scroll position is saved first, while the table is still there to be measured;
// setupScrollBar uses it when the list is built again.
void PrinceGoodbyLayer::changeToPrinceDetail(std::int64_t userCardId) {
    saveScrollPosition();
    // The screen takes no more taps or keys: a second scene change would be asked for while the
    // first is on its way.
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PRINCE_DETAIL, PrinceDetailLayerParameter::createOwnPrince(userCardId)));
}

void PrinceGoodbyLayer::showPrinceSkillPopup(std::int64_t userCardId) {
    princedetailpopup::showPrinceSkillPopup(this, userCardId);
}

void PrinceGoodbyLayer::afterDetailPopupClosed(std::int64_t userCardId) {
    // Null when the prince's item is not among those the table currently has. The selection is
    // corrected all the same, and the item gets its state when it is next filled.
    PrinceBookItem* shown = princedetailpopup::shownItem(_tableView, userCardId);
    if (shown) shown->updateLockStatusEx_wemdolq();
    // A prince locked in the popup is one the player keeps: it leaves the selection at once.
    const TUserCard card = TUserCardDao::selectById(userCardId);
    if (card.protectionExists == CARD_PROTECTION_LOCKED) {
        s_goodbyeCards.erase(userCardId);
        if (shown)
            shown->setGoodbyStatus(static_cast<long>(userCardId), true, CardLogic::isBattleMember(card),
                                   CardLogic::isProfilePrince(card),
                                   FavoritePrinceLogic::isFavoritePrince(userCardId), false,
                                   s_goodbyeCards.size() >= static_cast<std::size_t>(kMaxEntries), 0);
        setGoodbyeButtonStatus();
        setSaleText();
        setGoodbyCount();
        // With the last choice dropped the clear button is set again here, so that it is never
        // left enabled with nothing chosen.
        setClearButtonStatus();
    }
    // Sent whether or not the prince was locked. The id itself travels in the pointer argument; a
    // listener has to convert it back to a number and must not follow it as an address.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        kProtectionCacheEvent, reinterpret_cast<void*>(static_cast<std::intptr_t>(userCardId)));
}

// Sets up one item completely for a list index, as an item may have shown another prince before.
// An index past the end belongs to an unfilled place in the last row: with 13 princes and five to
// a row, 13 and 14 are hidden. Their name is emptied, so a search by name does not find the former
// prince.
void PrinceGoodbyLayer::fillItem(PrinceBookItem* item, long index) {
    if (index < 0 || index >= getListedCount()) {
        item->setVisible(false);
        item->setName("");
        return;
    }
    const TUserCard card = _cardContainer->getUserCard(index);
    item->setVisible(true);
    item->setName("thumb_" + std::to_string(static_cast<long long>(card.userCardId)));
    item->setBadgeIconFlg(true);
    item->setDispDataTuserCard(card, nullptr, _tableView);
    item->updateCardInfo(_cardContainer->getCurrentSortType());
    // A prince that has become blocked leaves the choice before the lookup below, so it cannot be
    // shown as chosen.
    if (princegoodbye::isBlocked(card)) s_goodbyeCards.erase(card.userCardId);
    auto chosen = s_goodbyeCards.find(card.userCardId);
    // The limit counts entries, not copies: a stack of many copies is one entry.
    item->setGoodbyStatus(static_cast<long>(card.userCardId), card.protectionExists == CARD_PROTECTION_LOCKED,
                          CardLogic::isBattleMember(card), CardLogic::isProfilePrince(card),
                          FavoritePrinceLogic::isFavoritePrince(card.userCardId),
                          chosen != s_goodbyeCards.end(),
                          s_goodbyeCards.size() >= static_cast<std::size_t>(kMaxEntries),
                          chosen != s_goodbyeCards.end() ? chosen->second : 0);
    // Switched off first, because the item may still have it on from a prince shown earlier. Only
    // cards that can be chosen in several copies switch it on again.
    item->setDoubleTapEnable(false);
    if (MCardDao::selectById(card.cardId).deckAssignType != kPrinceDeckAssignType) {
        item->setDoubleTapEnable(true);
        item->setCallbackOnDoubleClick([this](PrinceBookItem* tapped) {
            if (tapped) doubleTapPrince(tapped->getTUserCard());
        });
    }
}

// The work is delayed because it runs from within an item's own tap, and fillItem replaces that
// item's double tap callback. The action belongs to the layer. The tapped prince's item is found
// by its user card id among the existing cells, since the list may have been sorted anew.
void PrinceGoodbyLayer::refillAfterChoice(std::int64_t userCardId, bool refillUnchosen) {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.01f), engine::CallFunc::create([this, userCardId, refillUnchosen] {
            if (_tableView)
                for (engine::Node* node : _tableView->getContainer()->getChildren())
                    if (auto* cell = dynamic_cast<engine::TableViewCell*>(node))
                        for (int i = 0; i < kItemsPerRow; ++i)
                            if (PrinceBookItem* item = princebookgrid::itemAt(cell, i);
                                item && item->isVisible() && item->getTUserCard().userCardId == userCardId)
                                fillItem(item, static_cast<long>(cell->getIdx()) * kItemsPerRow + i);
            // Asked for when the limit was just reached or left: the items not chosen then have to
            // change too, as the limit is part of their state.
            if (refillUnchosen) updateUnselectedPrinceBookItem();
            // Comes last, because fillItem can remove blocked princes from the choice and the
            // totals must match what remains.
            updateView();
        }),
        nullptr));
}

// Walks the cells the table has at the moment and refills the items not in the choice. Rows out of
// view are not touched; they get the present state when tableCellAtIndex fills them.
void PrinceGoodbyLayer::updateUnselectedPrinceBookItem() {
    if (!_tableView) return;
    for (engine::Node* node : _tableView->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<engine::TableViewCell*>(node))
            for (int i = 0; i < kItemsPerRow; ++i)
                if (PrinceBookItem* item = princebookgrid::itemAt(cell, i);
                    item && s_goodbyeCards.count(item->getTUserCard().userCardId) == 0)
                    fillItem(item, static_cast<long>(cell->getIdx()) * kItemsPerRow + i);
}

// Adds, raises or drops one prince. A tap is ignored while a farewell is out, while the scene is
// changing, while lesson text holds the list, or when the finger dragged the list.
void PrinceGoodbyLayer::tapPrince(const TUserCard& tapped, PrinceBookItem* item) {
    if (_isSaleConnecting || getIsMovePage() || !_isLessonTextIdle) return;
    if (isListDragged()) return;
    // Read anew from the table, since the row stored in the item may be older than the last change
    // of its lock or count.
    const TUserCard card = TUserCardDao::selectById(tapped.userCardId);
    const bool freeAgain = item && item->takeFreeAgain();
    // Even a freed prince is checked again: a profile prince freed in the popup must not go.
    if (!TUserCardDao::isById(tapped.userCardId) || princegoodbye::isBlocked(card)) return;
    reloadPrinces();
    // A prince just freed starts over: with its old entry gone it is entered below with one copy
    // instead of being raised or dropped.
    if (freeAgain) s_goodbyeCards.erase(card.userCardId);
    bool added = false;
    // Three outcomes. A prince not yet chosen enters with one copy if there is room. A chosen one
    // of the single kind is dropped. Others gain a copy up to the number owned: with 3 owned,
    // three taps lead to 1, 2 and 3, and a fourth changes nothing and makes no sound.
    auto it = s_goodbyeCards.find(card.userCardId);
    if (it == s_goodbyeCards.end()) {
        if (s_goodbyeCards.size() >= static_cast<std::size_t>(kMaxEntries)) return;
        play("11001");
        s_goodbyeCards[card.userCardId] = 1;
        added = true;
    } else if (MCardDao::selectById(card.cardId).deckAssignType == kPrinceDeckAssignType) {
        play("11002");
        s_goodbyeCards.erase(it);
    } else if (it->second < card.cardCount) {
        play("11001");
        ++it->second;
        added = true;
    }
    // The items not chosen depend on whether the choice is full. They are refilled when an
    // addition leaves it at kMaxEntries, and when a drop leaves it one below.
    const std::size_t n = s_goodbyeCards.size();
    refillAfterChoice(card.userCardId, (added && n == static_cast<std::size_t>(kMaxEntries)) ||
                                           (!added && n == static_cast<std::size_t>(kMaxEntries) - 1));
    _isPrinceTapped = true;
    setupBeginnerLesson();
}

// Chooses all copies at once, or lets the prince go if all were chosen already. With 5 owned, a
// choice of 2 becomes 5, and a choice of 5 is released.
void PrinceGoodbyLayer::doubleTapPrince(const TUserCard& tapped) {
    if (_isSaleConnecting || getIsMovePage() || !_isLessonTextIdle) return;
    if (isListDragged()) return;
    const TUserCard card = TUserCardDao::selectById(tapped.userCardId);
    if (!TUserCardDao::isById(tapped.userCardId) || princegoodbye::isBlocked(card)) return;
    auto it = s_goodbyeCards.find(card.userCardId);
    const bool wasChosen = it != s_goodbyeCards.end();
    // Only a new entry needs room. A prince already chosen can be raised to all its copies even
    // when the choice is full.
    if (!wasChosen && s_goodbyeCards.size() >= static_cast<std::size_t>(kMaxEntries)) return;
    bool released = false;
    if (wasChosen && it->second >= card.cardCount) {
        play("11002");
        s_goodbyeCards.erase(it);
        released = true;
    } else {
        play("11001");
        // A count of at least one: a card row with no copies counted (0 or less) would
        // otherwise be chosen with nothing to sell and sent as such.
        s_goodbyeCards[card.userCardId] = std::max(1, card.cardCount);
    }
    // Raising the number of a prince already chosen leaves the count of entries as it was, so the
    // other items are refilled only when an entry came or went at the limit.
    const std::size_t n = s_goodbyeCards.size();
    refillAfterChoice(card.userCardId,
                      (released && n == static_cast<std::size_t>(kMaxEntries) - 1) ||
                          (!released && !wasChosen && n == static_cast<std::size_t>(kMaxEntries)));
    _isPrinceTapped = true;
    setupBeginnerLesson();
}

void PrinceGoodbyLayer::onClickedClearButton(engine::Ref*, unsigned int) {
    if (s_goodbyeCards.empty() || _isSaleConnecting) return;
    play("11002");
    s_goodbyeCards.clear();
    _saleTotalGold = 0;
    updateView();
    if (_tableView) {
        // The offset is taken before the reload and put back without animation, so the list stays
        // where the player left it.
        const engine::Vec2 offset = _tableView->getContentOffset();
        _tableView->reloadData();
        _tableView->setContentOffset(offset, false);
    }
}

void PrinceGoodbyLayer::onClickedSortButton(engine::Ref*, unsigned int) {
    if (_isSaleConnecting || getIsMovePage()) return;
    play("11001");
    // After OK has closed it: the list afresh from the tables, the choice applied unless it
    // leaves no prince, the popup gone.
    auto apply = [this] {
        // The popup holds the player's settings, so they are applied before it is dropped. The
        // table is reloaded after that, when the container has its new order.
        if (_sortPopup) applyPrinceSort(_sortPopup.get());
        setSortButtonColorByFiltering();
        princesortpopup::drop(_sortPopup);
        setText("_sortLabel", lang("00910"));
        if (_tableView) _tableView->reloadData();
        setupScrollBar();
    };
    princesortpopup::open(this, _sortPopup, &g_configSort, kSortPopupZOrder, apply);
}

// Returns true when the choice was applied. If it was refused, a message with one button tells the
// player and the result is false; a null popup gives false without a message.
bool PrinceGoodbyLayer::applyPrinceSort(const PrinceSortPopup* popup) {
    if (!popup) return false;
    if (princebookgrid::applySortChoice(*_cardContainer, TUserCardCustomDao::selectOutOfWarehouse(), *popup,
                                        g_configSort))
        return true;
    viewSingleButtonPopup(lang("00911"), lang("10001"), engine::CallFunc::create([this] {
                              play("11001");
                              hidePopup(false);
                          }),
                          "");
    return false;
}

// Tells the caller whether something was removed, so that labels and buttons are redrawn only when
// needed.
bool PrinceGoodbyLayer::dropBlockedChoices() {
    bool dropped = false;
    for (auto it = s_goodbyeCards.begin(); it != s_goodbyeCards.end();) {
        if (princegoodbye::isBlocked(TUserCardDao::selectById(it->first))) {
            it = s_goodbyeCards.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    return dropped;
}

void PrinceGoodbyLayer::onClickedGoodbyeButton(engine::Ref*, unsigned int) {
    if (_isSaleConnecting || getIsMovePage()) return;
    // A prince locked since it was chosen is not confirmed: it would be spent against the
    // player's lock.
    if (dropBlockedChoices()) updateView();
    if (s_goodbyeCards.empty()) return;
    if (findGoodbyePopup()) return;
    play("11001");
    PrinceGoodbyePopup* popup = PrinceGoodbyePopup::createPopup();
    if (!popup) return;
    popup->setName(PrinceGoodbyePopup::kNodeName);
    bool leftOut = false;
    // The popup gets both the filtered list to show and the whole map with its numbers. leftOut
    // tells it that gold race cards were chosen but are not listed.
    const std::vector<TUserCard> listed = princegoodbye::confirmationList(
        s_goodbyeCards, PelmoraOptionManager::getInstance()->getShowGoldRace(), leftOut);
    popup->setCardCountMap(s_goodbyeCards);
    popup->setDispData(listed, PelmoraOptionManager::getInstance()->getShowGoldRace(), leftOut);
    // sendSale raises _isSaleConnecting before the popup closes, so a second press on its button
    // while it is closing does not send again.
    popup->setCallbackOnGoodbye([this](PrinceGoodbyePopup* p) {
        if (_isSaleConnecting) return;
        sendSale();
        p->close();
    });
    popup->setCallbackOnClose([](PrinceGoodbyePopup* p) {
        if (!p->isOpen()) return;
        play("11002");
        p->close();
    });
    popup->open();
    popup->show(this);
}

PrinceGoodbyePopup* PrinceGoodbyLayer::findGoodbyePopup() const {
    return dynamic_cast<PrinceGoodbyePopup*>(findInScene(this, PrinceGoodbyePopup::kNodeName));
}

// Order matters here: the request and the master ids are prepared from the map while it is still
// full, and the map is emptied only after the request has left.
void PrinceGoodbyLayer::sendSale() {
    if (_isSaleConnecting) return;
    // Nor sent, when it was locked while the confirmation was open.
    if (dropBlockedChoices()) updateView();
    if (s_goodbyeCards.empty()) return;
    // Created at the first farewell and reused. retain makes it the layer's own reference, which
    // the destructor gives back.
    if (!_saleConfig) {
        _saleConfig = ConfigPrinceGoodbye::create();
        _saleConfig->retain();
    }
    std::map<long, int> selected;
    // The master ids are noted now, while the user cards can still be read. They stay pending
    // until the server has agreed, one id for each entry whatever its number of copies.
    _pendingGoodbyeCardIds.clear();
    for (const auto& [userCardId, count] : s_goodbyeCards) {
        selected[static_cast<long>(userCardId)] = count;
        _pendingGoodbyeCardIds.push_back(TUserCardDao::selectById(userCardId).cardId);
    }
    // The farewell ends the lesson's arrow on its button.
    if (_isPrinceTapped) {
        princeguides::removeSectionTutorial(this);
        _isPrinceTapped = false;
    }
    _saleConfig->setSelectedCards(selected);
    _saleConfig->setDelegate(this);
    // Kept apart from _saleTotalRing, which is counted again from the map and would be 0 by the
    // time the answer asks for the amount.
    _sentRing = _saleTotalRing;
    // Raised before sending, so that an answer handled within sendTo can lower it and is not
    // overwritten afterwards.
    _isSaleConnecting = true;
    if (!_saleConfig->sendTo(ConfigPrinceGoodbye::RequestTag, false, false)) {
        // Nothing left: the screen unlocks and the choice stays, or it would stay locked for
        // good with the player's choice lost and nothing sent.
        _isSaleConnecting = false;
        return;
    }
    s_goodbyeCards.clear();
    _saleTotalGold = 0;
    setGoodbyeButtonStatus();
    setClearButtonStatus();
    play("11001");
}

// The table handles the merge, which completes a delayed onEnter, and the farewell. Other answers
// are passed to the lesson, which may show its hand-out.
void PrinceGoodbyLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
    static const replytable::Row<PrinceGoodbyLayer> kRows[] = {
        {ConfigCardMaterial::RequestTag, &PrinceGoodbyLayer::createView},
        {ConfigPrinceGoodbye::RequestTag, &PrinceGoodbyLayer::goodbyeReply},
    };
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    princeguides::lessonReplied(apiPath, _afterLessonRecord, [this] { showLessonDistribution(); });
}

void PrinceGoodbyLayer::goodbyeReply() {
    // Only a farewell the server took parts with the princes: now their masters wait for the merge.
    s_goodbyeCardIds.insert(s_goodbyeCardIds.end(), _pendingGoodbyeCardIds.begin(),
                            _pendingGoodbyeCardIds.end());
    _pendingGoodbyeCardIds.clear();
    // The popup reads _sentRing for its text, so the value is reset only afterwards. A farewell
    // that brings no rings shows no popup.
    if (_sentRing != 0) showRingPopup();
    _sentRing = 0;
    refreshAfterSale();
}

void PrinceGoodbyLayer::showRingPopup() {
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kRingPopupLayout));
    if (!part) return;
    part->setName(kRingPopupName);
    auto* number = dynamic_cast<engine::Label*>(part->getObject("txt_num"));
    // The width is measured before the text is set. If the label grows from 40 to 70, d is 30 and
    // the parts on its two sides move 15 outwards each; a shorter text gives a negative d and
    // draws them in.
    const float before = number ? number->getContentSize().width : 0;
    part->setText("txt_num", PelmoraFormat::format(lang("00913"), static_cast<long long>(_sentRing)));
    const float d = (number ? number->getContentSize().width : 0) - before;
    if (engine::Node* left = part->getObject("txt_left")) left->setPositionX(left->getPositionX() - d / 2);
    if (engine::Node* right = part->getObject("txt_right"))
        right->setPositionX(right->getPositionX() + d / 2);
    // Its button plays "end"; once that has run the popup goes (after the timeline's own step).
    part->setAnimCallback([part](const char* sequence) {
        if (sequence && std::string(sequence) == "end") part->runAction(engine::RemoveSelf::create());
    });
    part->setCallbackOnClickBtn([](PartsBase* shown, engine::Ref*, unsigned int) {
        // A layout with an "end" sequence is hidden through it, and the callback above removes the
        // popup. Without that sequence the callback would not fire, so the popup is removed
        // directly.
        engine::LayoutAnimationManager* timelines = shown->getAnimationManager();
        if (timelines && timelines->hasSequenceNamed("end"))
            shown->hide(0);
        else
            shown->runAction(engine::RemoveSelf::create());
    });
    (getParent() ? getParent() : this)->addChild(part, kPopupZOrder);
}

// Shows the list as it is after the farewell. The scroll position is saved before the table is
// reloaded and restored by setupScrollBar at the end.
void PrinceGoodbyLayer::refreshAfterSale() {
    saveScrollPosition();
    // Read once and used for both the list and the member count, so the two agree.
    const std::vector<TUserCard> cards = TUserCardCustomDao::selectOutOfWarehouse();
    _cardContainer->setCardList(cards);
    _memberCount = static_cast<int>(cards.size());
    if (!_cardContainer->applySortAndFilterByEnabledConfig(g_configSort, s_defaultConfigSort))
        g_configSort.overwriteAndSave(s_defaultConfigSort);
    setSortButtonColorByFiltering();
    if (_tableView) _tableView->reloadData();
    const int limit = TAccountDao::selectById(PlatformUtils::getAccountId<long>()).cardLimit;
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", _memberCount, limit);
    setText("_memberCountLabel", text);
    setTextColor("_memberCountLabel", _memberCount < limit ? _color3BWhite : kCardLimitColour);
    updateView();
    reloadSetDispData();
    // Lowered only after the list, the totals and the buttons show the new state, so no choice is
    // made on princes already gone.
    _isSaleConnecting = false;
    setupScrollBar();
}

void PrinceGoodbyLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    static const replytable::Row<PrinceGoodbyLayer> kRows[] = {
        {ConfigPrinceGoodbye::RequestTag, &PrinceGoodbyLayer::goodbyeError},
        {ConfigBeginnerLesson::API_GET_DISTRIBUTION, &PrinceGoodbyLayer::distributionError},
        {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, &PrinceGoodbyLayer::lessonStepError},
    };
    replytable::dispatch(*this, kRows, apiPath);
    // While a farewell is still out the flag stays whatever else failed: the farewell spends
    // princes, and with the flag down a second one could leave before its answer.
    if (!(_saleConfig && PayingSend::isInFlight(_saleConfig))) _isSaleConnecting = false;
}

// Unlocks the screen for a failed farewell directly, without depending on whether the request
// still counts as in flight.
void PrinceGoodbyLayer::goodbyeError() {
    _isSaleConnecting = false;
}

// A lost hand-out gives the list back to the player.
void PrinceGoodbyLayer::distributionError() {
    _isLessonTextIdle = true;
}

// A step that could not be recorded is treated as answered, so that what waits in
// _afterLessonRecord is not held back by the failure.
void PrinceGoodbyLayer::lessonStepError() {
    princeguides::lessonStepAnswered(_afterLessonRecord);
}

// The position is stored in the scene parameter, not in the layer. Without a parameter nothing is
// kept.
void PrinceGoodbyLayer::saveScrollPosition() {
    if (_tableView && _sceneParameter)
        _sceneParameter->scrollOffsetY = princebookgrid::scrolledDistance(_tableView);
}

void PrinceGoodbyLayer::setupScrollBar() {
    princebookgrid::setupScrollBar(_tableView, _scrollBar, getObject("node_scroll"));
    if (!_tableView || !_sceneParameter) return;
    // At an offset of 0 or above the saved distance is discarded, and the list is set to distance
    // 0.
    if (_tableView->getContentOffset().y >= 0) _sceneParameter->scrollOffsetY = 0;
    princebookgrid::scrollToDistance(_tableView, _sceneParameter->scrollOffsetY);
    // A saved position is used once. Later calls without a new save, as after sorting, start the
    // list at distance 0.
    _sceneParameter->scrollOffsetY = 0;
}

void PrinceGoodbyLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// Gives the key to one taker at a time: an open popup, the warehouse part, the confirmation, the
// sort popup, the ring popup, the lesson's hand-out popup. Only when none of them takes it does
// the screen itself go back.
void PrinceGoodbyLayer::keyBackClicked(engine::Event* event) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (auto* warehouse = PrinceWarehouseModule::findOn(this); warehouse && warehouse->keyBackClicked(event))
        return;
    if (PrinceGoodbyePopup* confirmation = findGoodbyePopup()) {
        if (confirmation->isOpen()) {
            play("11002");
            confirmation->close();
        }
        // A confirmation that is already closing still uses up the key, so a quick second press
        // does not leave the screen.
        return;
    }
    if (princesortpopup::keyBack(this, _sortPopup)) return;
    if (auto* ring = dynamic_cast<PartsBase*>(findInScene(this, kRingPopupName))) {
        play("11001");
        ring->btnEvent(nullptr, PartsBase::kTouchUpInside); // as its button: it hides
        return;
    }
    if (princeguides::closeDistributionPopup(this, kDistributionName, kDistributionReceivedName)) return;
    pressedBack(nullptr);
}

void PrinceGoodbyLayer::pressedBack(Caption*) {
    if (_isSaleConnecting || getIsMovePage()) return;
    play("11002");
    // Called without a delegate: the player is leaving, so this screen does not wait for the
    // answer as it does in onEnter.
    CardMaterialLogic::merge(nullptr);
    // Only the target is set here; the scene changes when the caption has gone. Without a
    // parameter the way leads to SCENE_PRINCE_TOP.
    _nextSceneType = _sceneParameter ? _sceneParameter->returnSceneType : SCENE_PRINCE_TOP;
    hideCaption();
}

void PrinceGoodbyLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PrinceGoodbyLayer::notifyCaptionEndComplete(Caption*) {
    // The detail screen may have been asked for while the caption was leaving; that change has set
    // the flag, and a second one is not started.
    if (getIsMovePage()) return;
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}
