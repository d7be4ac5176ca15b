/*
 * Shows the princes nominated for one award vote as a paged, filterable and sortable list and
 * opens the detail scene for the one tapped. The data flow is one way: setupDispInfo loads the
 * event and the stored filter, updateCardList turns them into a sorted list, and updateContent
 * builds a page view from that list, so the list has to be ready before the view. Only the current
 * page and its neighbours hold content. The filter and the sort orders are static and outlive the
 * layer, while the page index lives in the scene parameter. The move-page flag blocks input during
 * loading and leaving; scene changes wait in pendingAction until the caption has gone.
 */
#include "Classes/pelmora/Scene/event/AwardEventNominatedListLayer.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/AwardCategoryNameDataManager.h"
#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/event/MNominatedCardCustomDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/event/AwardEventCardSelectPopup.h"
#include "Classes/pelmora/parts/event/AwardEventNominatedListPage.h"
#include "Classes/pelmora/parts/event/AwardEventVotePopups.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/ui/LayoutWidget.h"

namespace {

constexpr const char* kPagePopup = "pelmora-popup-PrinceGalleryPagePopup";
constexpr const char* kSearchPopup = "pelmora-popup-AwardEventCardSelectPopup";

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

// Sort direction per vote type and sub type, true for ascending. It is a function-local static, so
// a chosen order survives leaving the scene and coming back, until resetSharedState clears it.
std::map<std::pair<VotingType, VotingSubType>, bool>& orderTable() {
    static std::map<std::pair<VotingType, VotingSubType>, bool> table;
    return table;
}

std::unique_ptr<PrinceAwardSearchParameter>& sharedSearch() {
    static std::unique_ptr<PrinceAwardSearchParameter> state;
    return state;
}

// Null both when no child has that name and when the child is of another class, so callers need a
// single check.
template <class T> T* childNamed(engine::Node* parent, const char* name) {
    return dynamic_cast<T*>(parent->getChildByName(name));
}

// Twenty entries to a page.
long pageCount(const std::vector<NominatedCardDto>& list) {
    // Rounds up, so a partly filled last page counts. With 20 to a page, 21 entries give (21 + 19)
    // / 20 = 2 pages, 20 give 1 and an empty list gives 0.
    const long per = AwardEventNominatedListPage::getMaxItemCount();
    return (static_cast<long>(list.size()) + per - 1) / per;
}

// The layout's buttons act only on a list at rest.
bool buttonsIdle(bool busy, const ImprovedPageView* view) {
    return !busy && view && !view->isMovingPage();
}

// The screen is left once the caption has gone: `change` is kept for then.
void leaveAfterCaption(AwardEventNominatedListLayer& layer, std::function<void()>& pending,
                       std::function<void()> change) {
    // The flag goes up first so that further taps are refused while the caption leaves. The change
    // is stored before hideCaption, because notifyCaptionEndComplete runs whatever is pending at
    // that moment.
    layer.setIsMovePage(true);
    pending = std::move(change);
    layer.hideCaption();
}

} // namespace

// Creates the state on first use. The reference points into a shared object that resetSharedState
// destroys, so it must not be kept across a reset.
PrinceAwardSearchParameter& AwardEventNominatedListLayer::searchState() {
    if (!sharedSearch()) sharedSearch() = std::make_unique<PrinceAwardSearchParameter>();
    return *sharedSearch();
}

bool AwardEventNominatedListLayer::isAscending(VotingType type, VotingSubType subType) {
    // try_emplace inserts true only for an unknown key and leaves a stored direction alone, so a
    // vote starts ascending. Reading therefore also creates the entry.
    return orderTable().try_emplace({type, subType}, true).first->second;
}

void AwardEventNominatedListLayer::resetSharedState() {
    sharedSearch().reset();
    orderTable().clear();
}

AwardEventNominatedListLayer::~AwardEventNominatedListLayer() {
    // The delegate is cleared only while it is still this layer. Another layer may have registered
    // itself in the meantime, and clearing it unconditionally would cut that one off.
    if (ConfigCardReleaseInfo::getInstance()->getDelegate() == this)
        ConfigCardReleaseInfo::getInstance()->setDelegate(nullptr);
}

bool AwardEventNominatedListLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                             engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void AwardEventNominatedListLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    PelmoraCoreLayer::onNodeLoaded(node, loader);
}

engine::SEL_CCControlHandler AwardEventNominatedListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    static constexpr handlertable::Button<AwardEventNominatedListLayer> kButtons[] = {
        {"onClickedCategoryButton", &AwardEventNominatedListLayer::onClickedCategoryButton},
        {"onClickedSearchButton", &AwardEventNominatedListLayer::onClickedSearchButton},
        {"onClickedOrderButton", &AwardEventNominatedListLayer::onClickedOrderButton},
        {"onClickedPageSelectButton", &AwardEventNominatedListLayer::onClickedPageSelectButton},
    };
    // Selectors aimed at another object are left unresolved; the table holds handlers of this
    // class only.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void AwardEventNominatedListLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00022", true);
}

void AwardEventNominatedListLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With no parameter passed in, the layer's own one is used, so the methods below can
    // dereference sceneParameter without a check. This has to come before setupDispInfo.
    if (!sceneParameter) sceneParameter = &fallbackParameter;
    const SceneCallback menu = [this](PelmoraSceneType type) {
        // Returns false when a move is already under way, so a second menu tap cannot replace the
        // pending scene change. True means the change was accepted, though it runs only after the
        // caption has gone.
        if (getIsMovePage()) return false;
        leaveAfterCaption(*this, pendingAction, [type] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
        });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, menu);
    showStatusBar(true, 0.5f, 0.2f, menu, true);
    // Refreshes the unreleased cards the detail's alternative list reads.
    ConfigCardReleaseInfo::getInstance()->setDelegate(this);
    // The delegate is set before the request goes out, so that this layer is the one registered
    // when the answer arrives.
    ConfigCardReleaseInfo::getInstance()->request();
    setCaption(SCENE_AWARD_EVENT_NOMINATED_LIST, true, this);
    // The list is built before the move flag is raised below: scroll returns at once while that
    // flag is set, and the saved page would then not be restored.
    setupDispInfo();
    setupPageButtons();
    setIsMovePage(true);
    showLoadingConnectLayerWithDelay(0.5f);
}

void AwardEventNominatedListLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void AwardEventNominatedListLayer::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
}

// Releases the flag that onEnter raised. Until this or the error handler runs, the buttons, the
// cells, the menu and the back key are refused.
void AwardEventNominatedListLayer::eventConnectionEnd(std::string, engine::Ref*) {
    setIsMovePage(false);
    hideLoadingLayer(0, 0);
}

// A failed request unlocks the list too, since its contents are built without waiting for the
// answer. The base class then handles the error itself.
void AwardEventNominatedListLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    setIsMovePage(false);
    hideLoadingLayer(0, 0);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// Runs on entering and again whenever a category is picked. The event must be read first because
// its id is part of the settings key, and the stored filter must be loaded before updateCardList
// applies it.
void AwardEventNominatedListLayer::setupDispInfo() {
    eventInfo = AwardEventLogic::getCurrentEvent();
    const std::string key = PrinceAwardSearchParameter::settingKey(
        eventInfo.awardEventId, sceneParameter->votingType, sceneParameter->votingSubType);
    searchState().loadSetting(PelmoraOptionManager::getInstance(), key);
    std::string title = AwardEventLogic::getAwardTextByVotingType(VotingType::Main);
    if (sceneParameter->votingType == VotingType::Category)
        title =
            AwardCategoryNameDataManager::getInstance()->getCategoryShortName(sceneParameter->votingSubType);
    if (caption) caption->setCaptionName(title);
    setNodeVisible("_nodeCategory", sceneParameter->votingType == VotingType::Category);
    updateBackground();
    updateCardList();
    updateContent();
}

void AwardEventNominatedListLayer::updateBackground() {
    if (DefineFunc::getInstance()->isFullScreen()) setNodeScale("_backgroundSprite", 1.2f, 1.2f);
    setImg("_backgroundSprite", AwardEventLogic::getBackgroundPathAndName(eventInfo));
}

void AwardEventNominatedListLayer::updateCardList() {
    list.clear();
    list.reserve(256);
    const std::set<std::int64_t> voted = AwardEventLogic::getVotedCardIdList(
        eventInfo.awardEventId, sceneParameter->votingType, sceneParameter->votingSubType);
    const PrinceAwardSearchParameter& search = searchState();
    const CommonSearchParameter& conditions = *search.searchParameter;
    // With no attribute switched on, the attribute filter is off and cards of every attribute
    // pass. As soon as one is on, a card needs its own attribute present and on.
    const bool anyAttr =
        std::any_of(conditions.attributeSelection.begin(), conditions.attributeSelection.end(),
                    [](const auto& entry) { return entry.second; });
    for (const MNominatedCard& row : MNominatedCardCustomDao::selectByAwardEventId(eventInfo.awardEventId)) {
        // Nominations whose card is missing from the card table are dropped here, before
        // selectById is asked for it.
        if (!MCardDao::isById(row.cardId)) continue;
        const MCard& card = MCardDao::selectById(row.cardId);
        if (anyAttr) {
            const auto it = conditions.attributeSelection.find(static_cast<CardAttr>(card.attr));
            if (it == conditions.attributeSelection.end() || !it->second) continue;
        }
        // A condition without a predicate lets the card through; the ones that are set must all
        // accept it. For example, with a name and an age chosen, a card matching only the name is
        // left out.
        bool passes = true;
        for (const CardSelectCondtion* c :
             {&conditions.princeNameCondition, &conditions.actorNameCondition, &conditions.ageCondition})
            if (c->predicate && !c->predicate(card)) passes = false;
        if (!passes) continue;
        if (search.viewOnlyVotedFlg && !voted.count(row.cardId)) continue;
        list.push_back({row.cardId, card.kanaName});
    }
    const bool ascending = isAscending(sceneParameter->votingType, sceneParameter->votingSubType);
    // The sort is stable and the descending case swaps the operands instead of reversing the
    // result, so cards with equal kana names keep the order of the query in both directions.
    std::stable_sort(list.begin(), list.end(),
                     [ascending](const NominatedCardDto& a, const NominatedCardDto& b) {
                         return ascending ? a.kanaName < b.kanaName : b.kanaName < a.kanaName;
                     });
}

// Rebuilds the view from scratch because the number of pages may have changed with the list. Call
// it after updateCardList.
void AwardEventNominatedListLayer::updateContent() {
    if (pageView) {
        pageView->removeFromParent();
        pageView = nullptr;
    }
    createPageView();
    const long saved = static_cast<long>(sceneParameter->pageIndex);
    // A saved page that no longer exists falls back to the first. With 3 pages, a saved index of 2
    // is kept, while 4 becomes 0.
    scroll(saved < pageCount(list) ? saved : 0);
    updateSearchState();
    setNodeVisible("_txtNotFound", list.empty());
    updateOrderState();
}

void AwardEventNominatedListLayer::createPageView() {
    if (pageView) pageView->removeFromParent();
    pageView = nullptr;
    engine::Node* area = getObject("_viewArea");
    engine::Node* top = getObject("_nodeTop");
    // Without either layout node pageView stays null, which the methods using it check for.
    if (!area || !top) return;
    auto* view = ImprovedPageView::create();
    view->setTouchEnabled(true);
    // The height is what remains between the top node and the area's own y. With the top node at
    // 900 and 100 high and the area at 60, it is 900 - 100 - 60 = 740.
    const engine::Size size(area->getContentSize().width,
                            top->getPositionY() - top->getContentSize().height - area->getPositionY());
    view->setContentSize(size);
    // Mind the crossed names: the view's pageChangedCallback drives onPageWillChangeCallback,
    // which fills the pages, while pageChangeStartCallback reaches onPageChangeCallback, which
    // does nothing.
    view->pageChangedCallback = [this](std::int64_t page, int direction) {
        onPageWillChangeCallback(static_cast<long>(page), direction);
    };
    view->pageChangeStartCallback = [this](std::int64_t page, std::int64_t previous) {
        onPageChangeCallback(static_cast<long>(page), static_cast<long>(previous));
    };
    // Only empty holders are added here, one per page, so the view knows its full length.
    // changePage puts the cells into them later.
    for (long i = 0, n = pageCount(list); i < n; ++i) {
        engine::Layout* page = engine::Layout::create();
        page->setContentSize(size);
        view->addPage(page);
    }
    area->addChild(view);
    pageView = view;
}

void AwardEventNominatedListLayer::onPageWillChangeCallback(long page, int) {
    changePage(page);
}

void AwardEventNominatedListLayer::onPageChangeCallback(long, long) {}

// Keeps content on the current page and one on each side and empties the rest, which bounds the
// number of live cells. With 5 pages and current 0, pages 0 and 1 are filled and 2 to 4 are
// emptied.
void AwardEventNominatedListLayer::changePage(long current) {
    const long n = pageCount(list);
    for (long i = 0; i < n; ++i) {
        if (std::max(current - 1, 0L) <= i && i <= std::min(current + 1, n - 1))
            createPageContent(i);
        else
            removePageContent(i);
    }
    updatePageIndex();
}

void AwardEventNominatedListLayer::createPageContent(long i) {
    if (!pageView || i < 0 || i >= pageCount(list)) return;
    const std::size_t per = AwardEventNominatedListPage::getMaxItemCount();
    const std::size_t from = static_cast<std::size_t>(i) * per;
    // The end is clipped to the list for a short last page. With 45 entries and 20 to a page, page
    // 2 takes entries 40 to 44.
    const std::vector<NominatedCardDto> entries(list.begin() + static_cast<long>(from),
                                                list.begin() +
                                                    static_cast<long>(std::min(list.size(), from + per)));
    engine::Layout* holder = pageView->getPage(i);
    if (!holder) return;
    // The content carries its page index as tag, so a page already filled is found here and only
    // given new entries. This is how a changed sort order reaches pages that are on display.
    if (engine::Node* shown = holder->getChildByTag(static_cast<int>(i))) {
        if (auto* page = dynamic_cast<AwardEventNominatedListPage*>(shown))
            page->setDispData(sceneParameter->votingType, entries);
        return;
    }
    auto* page = AwardEventNominatedListPage::createFromFile();
    if (!page) return;
    page->setTag(static_cast<int>(i));
    page->setPosition(pageView->getContentSize().width / 2, pageView->getContentSize().height);
    page->setDispData(sceneParameter->votingType, entries);
    // The page index is captured along with the card id so that onCellClicked can tell which page
    // the tap came from.
    page->setCallbackOnClicked([this, i](long cardId) { onCellClicked(i, cardId); });
    holder->addChild(page);
}

void AwardEventNominatedListLayer::removePageContent(long i) {
    if (!pageView || i < 0 || i >= pageCount(list)) return;
    if (engine::Layout* holder = pageView->getPage(i)) holder->removeAllChildren();
}

void AwardEventNominatedListLayer::onCellClicked(long page, long cardId) {
    // Neighbouring pages are filled as well, so a tap counts only if it comes from the page
    // updatePageIndex last recorded as current.
    if (getIsMovePage() || !pageView || page != sceneParameter->pageIndex) return;
    se("11001");
    AwardEventNominatedDetailLayerParameter detail;
    detail.cardId = cardId;
    detail.votingType = sceneParameter->votingType;
    detail.votingSubType = sceneParameter->votingSubType;
    // The parameter is captured by value: the change runs after this method has returned and the
    // local is gone.
    leaveAfterCaption(*this, pendingAction, [detail] {
        ApplicationManager::getInstance()->changeScene(SCENE_AWARD_EVENT_NOMINATED_DETAIL, detail);
    });
}

void AwardEventNominatedListLayer::updatePageIndex() {
    static constexpr const char* kPrev[] = {"_prevPageButton", "_fastPrevPageButton1",
                                            "_fastPrevPageButton2"};
    static constexpr const char* kNext[] = {"_nextPageButton", "_fastNextPageButton1",
                                            "_fastNextPageButton2"};
    if (!pageView) {
        for (const char* name : {"_navigatorNode", "_prevPageButton", "_nextPageButton"})
            setNodeVisible(name, false);
        return;
    }
    const long c = static_cast<long>(pageView->getCurPageIndex());
    const long n = pageCount(list);
    // Records the page in the scene parameter, from which updateContent restores it and against
    // which onCellClicked checks taps.
    sceneParameter->pageIndex = c;
    for (const char* name : kPrev)
        setNodeVisible(name, c > 0);
    for (const char* name : kNext)
        setNodeVisible(name, c < n - 1);
    setNodeVisible("_navigatorNode", n >= 1);
    // The index counts from 0 and the label from 1, so index 0 of 3 pages reads "1/3".
    setText("_pageSelectButtonLabel", PelmoraFormat::format("%d/%d", c + 1, n));
}

// Takes a page index counted from 0. Anything out of range is ignored, and so is a call during a
// scene change or a running page move; with an empty list even page 0 is refused.
void AwardEventNominatedListLayer::scroll(long page) {
    if (getIsMovePage() || !pageView || pageView->isMovingPage() || page < 0 || page >= pageCount(list))
        return;
    pageView->scrollToPage(page);
}

// The targets are functions, not numbers, so each tap works with the page and list of that moment.
// The buttons therefore stay valid when a filter or category rebuilds the view, and need binding
// only once per entry.
void AwardEventNominatedListLayer::setupPageButtons() {
    const auto current = [this] { return pageView ? static_cast<long>(pageView->getCurPageIndex()) : 0L; };
    // The previous buttons are left swipes, the next ones right swipes; another class is skipped.
    const auto bind = [this](const char* name, bool next, std::function<long()> target) {
        engine::Node* node = getObject(name);
        auto* button = next ? dynamic_cast<SwipeRight*>(node) : dynamic_cast<SwipeLeft*>(node);
        // The target is captured by value because the local lambdas here end with this method,
        // while the button keeps its callback.
        if (button) button->callback = [this, target](SwipeLeft*) { scroll(target()); };
    };
    bind("_prevPageButton", false, [current] { return std::max(current() - 1, 0L); });
    // Stops at the last page: on index 2 of 3 pages it gives min(3, 2) = 2. The inner max keeps
    // the target at 0 when there are no pages, and scroll then refuses it.
    bind("_nextPageButton", true,
         [this, current] { return std::min(current() + 1, std::max(pageCount(list) - 1, 0L)); });
    for (const char* name : {"_fastPrevPageButton1", "_fastPrevPageButton2"})
        bind(name, false, [] { return 0L; });
    for (const char* name : {"_fastNextPageButton1", "_fastNextPageButton2"})
        bind(name, true, [this] { return pageCount(list) - 1; });
}

void AwardEventNominatedListLayer::onClickedCategoryButton(engine::Ref*, unsigned int) {
    if (!buttonsIdle(getIsMovePage(), pageView)) return;
    se("11001");
    showCategoryPopup();
}

void AwardEventNominatedListLayer::onClickedPageSelectButton(engine::Ref*, unsigned int) {
    if (!buttonsIdle(getIsMovePage(), pageView)) return;
    se("11001");
    showPageSelectPopup();
}

void AwardEventNominatedListLayer::onClickedSearchButton(engine::Ref*, unsigned int) {
    if (!buttonsIdle(getIsMovePage(), pageView)) return;
    se("11001");
    showCardSelectPopup();
}

void AwardEventNominatedListLayer::onClickedOrderButton(engine::Ref*, unsigned int) {
    if (!buttonsIdle(getIsMovePage(), pageView)) return;
    se("11001");
    toggleOrderState();
    updateCardList();
    // Sorting leaves the page count alone, so the view is kept and only the pages around the
    // current one get their entries anew. The list must be sorted again before this.
    changePage(static_cast<long>(pageView->getCurPageIndex()));
}

void AwardEventNominatedListLayer::showCategoryPopup() {
    auto* popup = AwardEventCategorySelectPopup::createPopup();
    if (!popup) return;
    popup->setName(kCategoryPopup);
    popup->setCallbackOnCategoryButton([this](VotingSubType category, AwardEventCategorySelectPopup* p) {
        // Picking a category also switches the vote type, so the title, the stored filter, the
        // sort order and the voted cards all change with it. Both fields must be set before
        // setupDispInfo, which reads them.
        sceneParameter->votingType = VotingType::Category;
        sceneParameter->votingSubType = category;
        setupDispInfo();
        p->close();
    });
    addChild(popup, kPopupZOrder);
    popup->open();
}

void AwardEventNominatedListLayer::showPageSelectPopup() {
    auto* popup = PrinceGalleryPagePopup::createFromFile();
    if (!popup) return;
    popup->setName(kPagePopup);
    popup->setDispData(static_cast<int>(pageCount(list)));
    popup->setCallbackOnClick([this](int page) {
        se("11001");
        scroll(page);
    });
    addChild(popup, kPopupZOrder);
}

void AwardEventNominatedListLayer::showCardSelectPopup() {
    auto* popup = AwardEventCardSelectPopup::createFromFile();
    if (!popup) return;
    popup->setName(kSearchPopup);
    popup->setDispData(searchState(), eventInfo.awardEventId);
    popup->setCallbackOnOK([this](AwardEventCardSelectPopup* p) {
        // The flag is raised on the popup, not on this layer; raised here it would make the scroll
        // inside updateContent return early.
        p->setIsMovePage(true);
        // The shared state is overwritten first, since both the saving below and updateCardList
        // read it from there.
        searchState() = p->getSearchParameter();
        const PrinceAwardSearchParameter& state = searchState();
        const CommonSearchParameter& conditions = *state.searchParameter;
        const std::string key = PrinceAwardSearchParameter::settingKey(
            eventInfo.awardEventId, sceneParameter->votingType, sceneParameter->votingSubType);
        PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
        options->setAwardViewOnlyVotedFlg(key, state.viewOnlyVotedFlg, false);
        // For the name, actor and age conditions only the label is stored, not the predicate.
        options->setAwardPrinceSetting(key, conditions.princeNameCondition.label, false);
        options->setAwardActorSetting(key, conditions.actorNameCondition.label, false);
        options->setAwardAgeSetting(key, conditions.ageCondition.label, false);
        std::vector<CardAttr> selected;
        // The selection maps attributes to on or off; just those switched on are stored. An empty
        // result matches the unfiltered case in updateCardList.
        for (const auto& [attr, on] : conditions.attributeSelection)
            if (on) selected.push_back(attr);
        options->setAwardAttributeSetting(key, selected, false);
        options->flush();
        updateCardList();
        updateContent();
    });
    // Set, though empty: the popup leaves once its closing has ended.
    popup->setCallbackOnClose([](AwardEventCardSelectPopup*) {});
    addChild(popup, kPopupZOrder);
}

void AwardEventNominatedListLayer::updateSearchState() {
    const bool plain = searchState().isDefault();
    setText("_txtSearch", CCINIParserManager::getInstance()->getCNLang(plain ? "00366" : "00367"));
    setBtnimg("_btnSearch", plain ? "images/ui/btn_00031.png" : "images/ui/btn_00253.png");
}

void AwardEventNominatedListLayer::updateOrderState() {
    const bool ascending = isAscending(sceneParameter->votingType, sceneParameter->votingSubType);
    setNodeVisible("_orderArrowUp", ascending);
    setNodeVisible("_orderArrowDown", !ascending);
}

void AwardEventNominatedListLayer::toggleOrderState() {
    const auto key = std::make_pair(sceneParameter->votingType, sceneParameter->votingSubType);
    // The right side is evaluated before operator[] under C++17 rules, so an unknown key is first
    // read as ascending and then stored as false, rather than starting from the false that
    // operator[] would insert.
    orderTable()[key] = !isAscending(key.first, key.second);
    updateOrderState();
}

// Also called by keyBackClicked with a null caption, so the argument must stay unused.
void AwardEventNominatedListLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    se("11002");
    leaveAfterCaption(*this, pendingAction, [] {
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_AWARD_EVENT_TOP, nullptr));
    });
}

// One press closes one thing: an open popup of the base class first, then the category, page or
// search popup, and only with none of them present is the screen left. The three are found by the
// names given when they were created, so name and class here must match the show methods.
void AwardEventNominatedListLayer::keyBackClicked(engine::Event*) {
    if (getIsMovePage()) return;
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (auto* popup = childNamed<AwardEventCategorySelectPopup>(this, kCategoryPopup)) {
        popup->keyBackClicked();
        return;
    }
    if (auto* popup = childNamed<PrinceGalleryPagePopup>(this, kPagePopup)) {
        se("11002");
        popup->hide(0);
        return;
    }
    if (auto* popup = childNamed<AwardEventCardSelectPopup>(this, kSearchPopup)) {
        se("11002");
        popup->hide(0);
        return;
    }
    pressedBack(nullptr);
}

void AwardEventNominatedListLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void AwardEventNominatedListLayer::notifyCaptionEndComplete(Caption*) {
    // Runs the scene change stored by leaveAfterCaption. It is empty if the caption was hidden for
    // another reason, and calling an empty std::function would throw.
    if (pendingAction) pendingAction();
}
