/*
 * Shows the main-box princes that have an evolution as a grid, lights those that can evolve right
 * now, and leads to the evolution screen on a tap or to a detail popup on a long tap. candidates
 * supplies the cards, _cardContainer sorts and filters them by g_configSort, and the table
 * callbacks draw its rows, so the container must be filled before the table is loaded. Leaving
 * through the menu or the back key only records _nextSceneType and hides the caption; the scene
 * changes when the caption has gone. A beginner lesson or the screen's own explanation may be laid
 * over the grid after the transition.
 */
#include "Classes/pelmora/Scene/prince/PrinceEvolutionIndexLayer.h"

#include "Classes/pelmora/Scene/prince/PrinceBookGrid.h"

#include <algorithm>
#include <cstdint>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailPopupButtons.h"
#include "Classes/pelmora/Scene/prince/PrinceGuides.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/logic/CardEpisodeLogic.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

constexpr int kMaterialEnhanceType = 0; // enhance type of a card that can be trained and evolved

// Gives -1 for a card without a warehouse row, meaning the main box; the sort in getMaterialData
// relies on a negative value for that.
int houseOf(std::int64_t userCardId) {
    return TUserCardWarehouseStatusDao::isById(userCardId)
               ? TUserCardWarehouseStatusDao::selectById(userCardId).houseId
               : -1;
}

// Main-box cards with an evolution row that are no material cards.
std::vector<TUserCard> candidates() {
    std::vector<TUserCard> kept;
    for (const TUserCard& card : TUserCardCustomDao::selectOutOfWarehouse()) {
        if (MCardDao::selectById(card.cardId).enhanceType != kMaterialEnhanceType) continue;
        const auto rows = MCardEvolutionCustomDao::selectByCardId(card.cardId);
        // The rows are only tested for being there, so a card with several possible forms still
        // enters the list once.
        if (rows.begin() != rows.end()) kept.push_back(card);
    }
    return kept;
}

} // namespace

// g_configSort below is copied from this object during static initialisation, which follows the
// order of definition within a file, so the two must not be swapped.
const ConfigSortPrince PrinceEvolutionIndexLayer::s_defaultConfigSort = ConfigSortPrince(
    static_cast<ConfigSortPrince::SortType>(sortdefault::PrinceEvolutionIndexLayer::prince.sortType),
    sortdefault::PrinceEvolutionIndexLayer::prince.ascending,
    sortdefault::PrinceEvolutionIndexLayer::prince.membersFirst);
ConfigSortPrince PrinceEvolutionIndexLayer::g_configSort = PrinceEvolutionIndexLayer::s_defaultConfigSort;
// Static, so both values outlive the layer. setupScrollBar reads the offset only while the flag is
// on, and createTableView clears both after its own call to it.
bool PrinceEvolutionIndexLayer::_keepScrollOffsetY = false;
float PrinceEvolutionIndexLayer::_scrollOffsetY = 0;

// --- readiness ---

std::vector<TUserCard> PrinceEvolutionIndexLayer::getMaterialData(std::int64_t cardId,
                                                                  CardProtectionExists protectionExists) {
    // Searches the whole user card table, so copies in the warehouses are found as well as those
    // in the main box.
    std::vector<TUserCard> cards;
    auto [it, end] = TUserCardDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId && it->second.protectionExists == protectionExists)
            cards.push_back(it->second);
    // Main box first (no warehouse row), then the warehouses by ascending house.
    std::stable_sort(cards.begin(), cards.end(), [](const TUserCard& a, const TUserCard& b) {
        // Two main-box cards compare as equal, as a valid sort order requires, and the stable sort
        // keeps them in table order. Houses -1, 3, -1, 1 come out as -1, -1, 1, 3.
        const int ha = houseOf(a.userCardId), hb = houseOf(b.userCardId);
        if (ha < 0 || hb < 0) return ha < 0 && hb >= 0;
        return ha < hb;
    });
    return cards;
}

// True as soon as one form passes every test: level, gold, limited story, materials and read
// stories. It only reads the tables and spends nothing.
bool PrinceEvolutionIndexLayer::isEnableEvolution(const TUserCard& card) {
    if (card.cardLevel < MCardDao::selectById(card.cardId).maxCardLevel) return false;
    std::vector<CharacterType> types;
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(card.cardId))
        types.push_back(row.characterType);
    // The forms are tried in enum order. The answer does not depend on it, since one ready form is
    // enough.
    std::sort(types.begin(), types.end());
    if (types.empty()) return false;
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long>());
    const int total = CardEpisodeLogic::findTotalCardStoryCount(static_cast<long>(card.cardId));
    const int unread = CardEpisodeLogic::findUnreadCardStoryCount(card);
    for (CharacterType t : types) {
        // Between Sun and Moon the higher value decides, and a tie leaves both open: with Sun 3
        // and Moon 5 only Moon is tried further, with 4 and 4 both are. Other forms are not
        // affected by these values.
        if (t == CharacterType::Sun && card.characterSun < card.characterMoon) continue;
        if (t == CharacterType::Moon && card.characterMoon < card.characterSun) continue;
        if (account.gold < MCardEvolutionDao::selectById(card.cardId, t).evolutionNeedGold) continue;
        if (!CardEpisodeLogic::isReadLimitedStory(static_cast<long>(card.cardId), t)) continue;
        // hasRows keeps a form without any sacrifice rows from counting as ready, which
        // materialsMet alone would allow because it starts true.
        bool hasRows = false, materialsMet = true;
        for (const MEvolutionSacrifice& row :
             MEvolutionSacrificeCustomDao::selectEvolutionSacrifice(card.cardId, t)) {
            hasRows = true;
            int available = 0;
            // Copy counts of the player's rows: their sum stays at the int's top.
            for (const TUserCard& copy : getMaterialData(row.sacrificeCardId, CARD_PROTECTION_NOT_LOCKED))
                saturate::addTo(available, copy.cardCount);
            // Each row is compared with its own total of unlocked copies: two stacks of 2 and 1
            // make 3, which meets a need of 3 but not of 4. One short row is enough to rule the
            // form out.
            if (row.sacrificeCount > available) materialsMet = false;
        }
        if (!hasRows || !materialsMet) continue;
        // With stories present this asks that none is unread: 3 in total with 1 unread gives 2 < 3
        // and the form is skipped. A card without any stories is never ready. The counts belong to
        // the card, so the result is the same for each of its forms.
        if (total == 0 || total - unread < total) continue;
        return true;
    }
    return false;
}

// --- screen ---

PrinceEvolutionIndexLayer* PrinceEvolutionIndexLayer::create() {
    return engine::createAutoreleased<PrinceEvolutionIndexLayer>();
}

PrinceEvolutionIndexLayer::PrinceEvolutionIndexLayer() {
    PrinceWarehouseModule::installOn(this);
    // The layer owns this reference from creation and gives it back in the destructor.
    _cardContainer = new SortedCardContainer();
    _beginnerLesson = engine::RefPtr<ConfigBeginnerLesson>(ConfigBeginnerLesson::create());
    if (_beginnerLesson) _beginnerLesson->setDelegate(this);
}

// Cuts every link through which a longer-lived object could still call this layer: the table, the
// lesson, the text loader and the sort popup.
PrinceEvolutionIndexLayer::~PrinceEvolutionIndexLayer() {
    PrinceSortPopup::resetScrollViewOffsetY(SCENE_PRINCE_EVOLUTION_INDEX, 0);
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
    if (_cardContainer) _cardContainer->release();
    // Only our own delegate goes: the next screen enters before this one is freed and may have
    // sent its explanation's start already, whose reply would be lost.
    ConfigSectionTutorial::clearDelegate(this);
    if (_beginnerLesson) _beginnerLesson->setDelegate(nullptr);
    // The loader's callback captures this layer, and a load may still be under way when the screen
    // is freed.
    if (_storyTextLoader) _storyTextLoader->setCallbackOnComplete(nullptr);
    princesortpopup::unhook(_sortPopup);
    _lessonTexts.clear();
}

bool PrinceEvolutionIndexLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                          engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceEvolutionIndexLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<PrinceEvolutionIndexLayer> kButtons[] = {
        {"btnEvent:", &PrinceEvolutionIndexLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceEvolutionIndexLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void PrinceEvolutionIndexLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return; // a wrapper of a layout the base read itself: nothing of the screen's
    // Menu and status bar choices do not change the scene themselves: the target is stored, and
    // notifyCaptionEndComplete goes there once the caption is hidden.
    auto onMenu = [this](PelmoraSceneType type) {
        _nextSceneType = type;
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0, 0, onMenu);
    showStatusBar(false, 0, 0.2f, onMenu, true);
    setCaption(SCENE_PRINCE_EVOLUTION_INDEX, true, this);
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (lesson->hasAllCaseDispGuide() && lesson->getBeginnerLessonId() == kLessonId)
        lesson->setNowGuidingFlg(true);
    // The saved sort choice and the comparator for battle members must be in place before
    // createTableView, which sorts by them.
    g_configSort.loadSaveData();
    _cardContainer->setHighPriorityMemberSortComparator([](const TUserCard& a, const TUserCard& b) {
        // Gives 1 when only the first card is a battle member, -1 when only the second is, and 0
        // when both are alike.
        return (CardLogic::isBattleMember(a) ? 1 : 0) - (CardLogic::isBattleMember(b) ? 1 : 0);
    });
    createTableView();
    if (auto* sort = getObjectAs<engine::ControlButton>("btn_sort")) sort->setTouchExtendMargin(5.f);
    setNodeVisible("node_info", _cardContainer->getCardCount() == 0);
    // From here on the container follows lock changes announced through this event; onExit ends
    // it, so the two calls must stay paired.
    princebookgrid::followProtection(this, kProtectionCacheEvent, _cardContainer);
}

void PrinceEvolutionIndexLayer::onExit() {
    princebookgrid::stopFollowing(this, kProtectionCacheEvent);
    PelmoraCoreLayer::onExit();
}

// Guides wait for the end of the transition. A running lesson for this screen is set up first;
// otherwise the explanation is shown if it is still due, after its start has been reported to the
// server when that has not happened yet.
void PrinceEvolutionIndexLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    // The lesson goes first: its steps and the screen's explanation never share a visit.
    if (lesson->getNowGuidingFlg() && lesson->getBeginnerLessonId() == kLessonId) {
        setupBeginnerLesson();
        return;
    }
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    if (!state->checkShowSectionTutorial(SCENE_PRINCE_EVOLUTION_INDEX, 0)) return;
    // Started on an earlier visit: shown at once, built as after the start's reply.
    if (state->notStartedSectionTutorial(SCENE_PRINCE_EVOLUTION_INDEX, 0))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(SCENE_PRINCE_EVOLUTION_INDEX, this, 0);
    else
        setSectionTutorialParts(0);
}

// The base class handles the reply first, then the table picks the handler by path; a path without
// a row needs nothing more here.
void PrinceEvolutionIndexLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
    static const replytable::Row<PrinceEvolutionIndexLayer> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &PrinceEvolutionIndexLayer::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &PrinceEvolutionIndexLayer::sectionTutorialFinishReply},
        {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, &PrinceEvolutionIndexLayer::updateGuideSeqReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void PrinceEvolutionIndexLayer::sectionTutorialStartReply() {
    // The explanation is built after a short delay and not inside the reply handler. It runs on
    // this layer's schedule under a key of its own.
    ScheduleUtil::scheduleOne(this, princeguides::kSectionDelay, "PrinceEvolutionIndexLayer.section",
                              [this](float dt) { setSectionTutorialParts(dt); });
}

void PrinceEvolutionIndexLayer::sectionTutorialFinishReply() {
    princeguides::removeSectionTutorial(this);
}

void PrinceEvolutionIndexLayer::updateGuideSeqReply() {
    princeguides::lessonStepAnswered(_afterLessonRecord);
}

// A failed finish or lesson step is treated just like its reply, so a lost connection does not
// leave the player stuck under an overlay. A failed start has no row, and the explanation is
// simply not built.
void PrinceEvolutionIndexLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<PrinceEvolutionIndexLayer> kRows[] = {
        {ConfigSectionTutorial::kFinishPath, &PrinceEvolutionIndexLayer::tutorialFinishError},
        {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, &PrinceEvolutionIndexLayer::lessonStepError},
    };
    replytable::dispatch(*this, kRows, apiPath);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void PrinceEvolutionIndexLayer::tutorialFinishError() {
    princeguides::removeSectionTutorial(this);
}

void PrinceEvolutionIndexLayer::lessonStepError() {
    princeguides::lessonStepAnswered(_afterLessonRecord);
}

void PrinceEvolutionIndexLayer::setSectionTutorialParts(float) {
    // This screen's explanation shows no story image per line.
    if (TutorialMessageParts* parts =
            princeguides::showSectionTutorial(this, SCENE_PRINCE_EVOLUTION_INDEX, 0))
        parts->setCallbackSetNextMessage(nullptr);
}

// Looks only at the main box, because the grid shows nothing else; a copy in a warehouse could not
// be pointed at.
bool PrinceEvolutionIndexLayer::hasBeginnerLessonTargetCard() const {
    const std::int64_t prince = ConfigBeginnerLessonFixedId::getInstance()->getCardIds().avi;
    for (const TUserCard& card : TUserCardCustomDao::selectOutOfWarehouse())
        if (card.cardId == prince) return true;
    return false;
}

// Brings the lesson's prince to the first place so that the arrow step can point at the first
// item. The player's sort and filter are reset and saved first, since a filter could hide the
// prince.
void PrinceEvolutionIndexLayer::sortForBeginnerLessonGuide() {
    const std::int64_t prince = ConfigBeginnerLessonFixedId::getInstance()->getCardIds().avi;
    g_configSort.resetAndSave();
    _cardContainer->applySortAndFilterByConfig(g_configSort);
    std::vector<TUserCard> cards;
    std::vector<TUserCard> rest;
    // Only the first copy is pulled out, because cards is no longer empty afterwards. With the
    // lesson's prince as P, the order A, P1, B, P2 becomes P1, A, B, P2.
    for (const TUserCard& card : _cardContainer->getAllUserCards())
        (cards.empty() && card.cardId == prince ? cards : rest).push_back(card);
    cards.insert(cards.end(), rest.begin(), rest.end());
    _cardContainer->setCardList(cards);
    if (_tableView) _tableView->reloadData();
    setupScrollBar();
    _keepScrollOffsetY = false;
    _scrollOffsetY = 0;
}

// Carries out the lesson's current step and is called again after each text step has been
// recorded, so it works through the steps in turn. A sequence of 0 means there is no step to show.
// The old overlay is removed first, so that two are never stacked.
void PrinceEvolutionIndexLayer::setupBeginnerLesson() {
    princeguides::removeOverlay(this, kLessonTag);
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    const BeginnerLessonInfoRepository::LessonGuideInformation step =
        lesson->findNowTargetGuideInfo(kLessonSceneName, false);
    if (step.seq == 0) return;
    // Records the step and keeps the continuation in _afterLessonRecord until the server has
    // answered, either with a reply or with an error.
    auto report = [this](std::function<void()> then) {
        princeguides::recordLessonStep(_beginnerLesson.get(), _afterLessonRecord, std::move(then));
    };
    if (step.guideType == BeginnerLessonInfoRepository::kGuideTypeText) {
        if (step.guideParam == 0) return;
        if (!_storyTextLoader)
            _storyTextLoader = engine::RefPtr<MStoryTextLoader>(MStoryTextLoader::create());
        // Set before the load is started, so that a load which completes at once still reaches it.
        // An empty text ends the guide here without recording the step.
        _storyTextLoader->setCallbackOnComplete([this, report](const std::vector<MStoryText>& lines) {
            _lessonTexts = lines;
            if (_lessonTexts.empty()) return;
            // Without a window the step counts as read.
            princeguides::showLessonLines(this, _lessonTexts, kLessonTag, nullptr,
                                          [this, report] { report([this] { setupBeginnerLesson(); }); });
        });
        _storyTextLoader->loadTextUnit(step.guideParam);
        return;
    }
    if (step.guideType != BeginnerLessonInfoRepository::kGuideTypeArrow) return;
    if (hasBeginnerLessonTargetCard()) sortForBeginnerLessonGuide();
    if (_cardContainer->getCardCount() == 0) return;
    // The sort above has put the prince into the first cell, so only that item needs checking.
    PrinceBookItem* first = _tableView ? princebookgrid::itemAt(_tableView->cellAtIndex(0), 0) : nullptr;
    const std::int64_t prince = ConfigBeginnerLessonFixedId::getInstance()->getCardIds().avi;
    engine::Rect rect;
    // A different prince in first place shows that the sort did not run. The guided sequence is
    // then set to the number of guide entries: with 6 entries it becomes 6.
    if (first && first->getTUserCard().cardId != prince) {
        // The lesson's prince is not in the main box: its steps here count as passed.
        lesson->setGuidedSeq(static_cast<int>(lesson->getLessonGuideInfoList().size()));
        return;
    }
    if (first && first->getParent()) {
        // An item's position is relative to its parent, so it is converted through the parent to
        // world coordinates for the arrow and the touch area.
        const engine::Vec2 origin = first->getParent()->convertToWorldSpace(first->getPosition());
        rect =
            engine::Rect(origin.x, origin.y, first->getContentSize().width, first->getContentSize().height);
    }
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    parts->initializeParts(0);
    parts->setTag(kLessonTag);
    parts->setWindowVisible(false);
    addChild(parts, princeguides::kGuideZOrder);
    // The arrow and the touch area are computed once for the present place of the item, so the
    // list must not scroll away beneath them.
    if (_tableView) _tableView->setScrollLock(true);
    parts->createGuideArrow();
    parts->setArrowAdjustPosition(rect, 180, 0);
    parts->setTouchEnableArea(rect, true);
    // Recorded as soon as the arrow stands, with nothing to follow, because the awaited tap on the
    // prince leaves this screen.
    report(nullptr);
}

// Fills the container from the tables and then builds the table on it. If the saved choice cannot
// be applied, the default replaces it and is saved, so the next visit starts from a choice that
// works.
void PrinceEvolutionIndexLayer::createTableView() {
    _cardContainer->setCardList(candidates());
    if (!_cardContainer->applySortAndFilterByEnabledConfig(g_configSort, s_defaultConfigSort))
        g_configSort.overwriteAndSave(s_defaultConfigSort);
    setText("txt_sort", CCINIParserManager::getInstance()->getCNLang("00943"));
    // The table is created only once; later calls refresh the container, the scroll bar and the
    // sort button.
    if (!_tableView) {
        _tableView = princebookgrid::createTable(getObject("node_scroll"), getObject("node_base"),
                                                 getObject("node_baseScroll"), this, this);
        if (_tableView) _tableView->reloadData();
    }
    setupScrollBar();
    setSortButtonColorByFiltering();
    _keepScrollOffsetY = false;
    _scrollOffsetY = 0;
}

engine::Size PrinceEvolutionIndexLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(princebookgrid::kCellWidth, princebookgrid::kCellHeight);
}

ssize_t PrinceEvolutionIndexLayer::numberOfCellsInTableView(engine::TableView*) {
    return princebookgrid::rowsFor(_cardContainer->getCardCount());
}

// Fills one row of the grid. The row may have shown other cards before, so each item is set anew,
// whether it gets a card or not.
engine::TableViewCell* PrinceEvolutionIndexLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = princebookgrid::row(
        table, [this](PrinceBookItem* tapped) { onItemTapped(tapped); },
        [this](PrinceBookItem* tapped) { onItemLongTapped(tapped); });
    for (int i = 0; i < kItemsPerRow; ++i) {
        PrinceBookItem* item = princebookgrid::itemAt(cell, i);
        if (!item) continue;
        // Turns row and column into a position in the sorted list. If a row held 5 items, row 2
        // and column 3 would give 13; with 13 cards in the list that is past the last index, 12,
        // and the item is hidden.
        const long k = static_cast<long>(idx) * kItemsPerRow + i;
        if (idx < 0 || k >= _cardContainer->getCardCount()) {
            item->setVisible(false);
            item->setName("");
            continue;
        }
        const TUserCard card = _cardContainer->getUserCard(k);
        item->setVisible(true);
        item->setName("thumb_" + std::to_string(static_cast<long long>(card.userCardId)));
        item->setDispDataTuserCard(card, nullptr, table);
        // The caption under the picture follows the current sort type, so a changed sort needs the
        // rows to be loaded again.
        item->updateCardInfo(_cardContainer->getCurrentSortType());
        // The light says the prince can evolve now: level, gold, stories and materials.
        item->setEvolutionStatus(CardLogic::isBattleMember(card), isEnableEvolution(card), false, false);
        item->setButtonEnable(true);
    }
    return cell;
}

void PrinceEvolutionIndexLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// The scroll position is saved before leaving, and the move flag is set before the scene change so
// that a second tap is ignored.
void PrinceEvolutionIndexLayer::onItemTapped(PrinceBookItem* item) {
    if (getIsMovePage() || !item) return;
    play("11001");
    saveScrollOffsetY();
    auto* parameter = new PrinceEvolutionShowLayerParameter();
    parameter->userCardId = item->getTUserCard().userCardId;
    parameter->returnSceneType = SCENE_LAST;
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PRINCE_EVOLUTION_SHOW, parameter));
}

void PrinceEvolutionIndexLayer::onItemLongTapped(PrinceBookItem* item) {
    if (getIsMovePage() || !item) return;
    play("11001");
    // The popup is recognised by its name, so a further long tap does not open a second one on top
    // of it.
    if (getChildByName(PrinceSimpleDetailPopup::kNodeName)) return;
    PrinceSimpleDetailPopup* popup = PrinceSimpleDetailPopup::createPopup(item->getTUserCard());
    if (!popup) return;
    popup->setName(PrinceSimpleDetailPopup::kNodeName);
    popup->callbackOnDetail = [this](PrinceSimpleDetailPopup* p) {
        play("11001");
        changeToPrinceDetail(static_cast<long>(p->getUserCardId()));
    };
    princedetailpopup::setButtons(this, popup, [this](std::int64_t userCardId) {
        // The popup's lock button wrote the card table: the grid and the container follow it.
        if (PrinceBookItem* shown = princedetailpopup::shownItem(_tableView, userCardId))
            shown->updateLockStatus_wemdolq();
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            kProtectionCacheEvent, reinterpret_cast<void*>(static_cast<std::intptr_t>(userCardId)));
    });
    addChild(popup, kPopupZOrder);
}

// Hiding the caption ends in notifyCaptionEndComplete, which would change the scene as well; the
// move flag set here makes it return without doing so.
void PrinceEvolutionIndexLayer::changeToPrinceDetail(long userCardId) {
    saveScrollOffsetY();
    hideCaption();
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PRINCE_DETAIL, PrinceDetailLayerParameter::createOwnPrince(userCardId)));
}

void PrinceEvolutionIndexLayer::saveScrollOffsetY() {
    if (_tableView) _scrollOffsetY = princebookgrid::scrolledDistance(_tableView);
}

void PrinceEvolutionIndexLayer::setupScrollBar() {
    princebookgrid::setupScrollBar(_tableView, _scrollBar, getObject("node_scroll"));
    // The offset is restored only after the bar and the table have been set up, and any scrolling
    // still in motion is stopped last so that it cannot carry the list away from that place.
    if (_keepScrollOffsetY) princebookgrid::scrollToDistance(_tableView, _scrollOffsetY);
    if (_tableView) _tableView->forceStopScrolling(false);
}

void PrinceEvolutionIndexLayer::setSortButtonColorByFiltering() {
    // Judged by the numbers alone: 12 of 40 cards shown counts as filtered, while a filter that
    // happens to hide nothing counts as none.
    const bool all = _cardContainer->getCardCount() == _cardContainer->getCardAllCount();
    setBtnimg("btn_sort", all ? "images/ui/btn_00254.png" : "images/ui/btn_00253.png");
}

void PrinceEvolutionIndexLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != 32 && event != 64)) return;
    play("11001");
    if (button->getName() == "btn_sort") pressedSort();
}

void PrinceEvolutionIndexLayer::pressedSort() {
    // After OK has closed it: the list afresh from the tables, the choice applied unless it
    // leaves no prince, the popup gone.
    auto apply = [this] {
        if (_sortPopup) {
            // The list is read again from the tables, as cards may have changed since it was
            // built. If the choice is refused, the player gets a notice and the button keeps its
            // colour.
            if (princebookgrid::applySortChoice(*_cardContainer, candidates(), *_sortPopup, g_configSort)) {
                setSortButtonColorByFiltering();
            } else {
                auto* lang = CCINIParserManager::getInstance();
                viewSingleButtonPopup(lang->getCNLang("00944"), lang->getCNLang("10001"),
                                      engine::CallFunc::create([this] {
                                          play("11001");
                                          hidePopup(false);
                                      }),
                                      "");
            }
        }
        // Dropped only after the choice has been read from it above. The table is then reloaded in
        // either case, so the grid matches the container.
        princesortpopup::drop(_sortPopup);
        setText("txt_sort", CCINIParserManager::getInstance()->getCNLang("00943"));
        if (_tableView) _tableView->reloadData();
        setupScrollBar();
    };
    princesortpopup::open(this, _sortPopup, &g_configSort, kSortPopupZOrder, apply);
}

// The back key goes to the topmost layer first: the common popup, the sort popup, then the
// warehouse module. Only when none of them takes it does the screen itself close.
void PrinceEvolutionIndexLayer::keyBackClicked(engine::Event* event) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (princesortpopup::keyBack(this, _sortPopup)) return;
    if (auto* warehouse = PrinceWarehouseModule::findOn(this); warehouse && warehouse->keyBackClicked(event))
        return;
    pressedBack(nullptr);
}

// Does not set the move flag, because notifyCaptionEndComplete tests it and would then refuse to
// change the scene.
void PrinceEvolutionIndexLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    play("11002");
    _nextSceneType = SCENE_PRINCE_TOP;
    hideCaption();
}

void PrinceEvolutionIndexLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// The single exit for the menu, the status bar and the back key. It goes to whatever
// _nextSceneType was set last, unless a tap on a prince has already started another scene change.
void PrinceEvolutionIndexLayer::notifyCaptionEndComplete(Caption*) {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(static_cast<PelmoraSceneType>(_nextSceneType), nullptr));
}
