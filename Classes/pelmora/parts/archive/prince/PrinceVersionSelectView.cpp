/*
 * Builds the list of a prince's versions and shows it as a page view whose pages get their content
 * when they are first reached. setBaseCardId fills the list and picks the starting index, and
 * onEnter then creates the page view and arrows from it, so the id has to be set before the view
 * enters. Swipes and arrow taps both end in setupPage, with _currentIndex as the shared record of
 * the version shown. A page downloads its card's files first and adds the picture once they are
 * there.
 */
#include "Classes/pelmora/parts/archive/prince/PrinceVersionSelectView.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/data/card/MAlternativeCardCustomDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutWidget.h"

namespace {
using cnlang::lang;
} // namespace

// ---- one page

PrinceVersionSelectPage* PrinceVersionSelectPage::create() {
    return engine::createAutoreleased<PrinceVersionSelectPage>();
}

// A RefPtr, not a unique_ptr: a completion that lets the page go must not delete the preloader
// while its download is still on the stack holding it.
PrinceVersionSelectPage::PrinceVersionSelectPage() : _preloader(new ResourcePreloader()) {
    _preloader->release(); // the RefPtr holds the one reference
}

PrinceVersionSelectPage::~PrinceVersionSelectPage() = default;

bool PrinceVersionSelectPage::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

void PrinceVersionSelectPage::showLoading() {
    setNodeVisible("_nodeLoadingAnim", true);
}

void PrinceVersionSelectPage::hideLoading() {
    setNodeVisible("_nodeLoadingAnim", false);
}

// Needs the page's content size set beforehand, since the centre node is placed from it: a height
// of 960 puts the node at y = -480, half a page below the page's origin.
void PrinceVersionSelectPage::setCardInfo(long id) {
    setNodeVisible("_textNotMeet", false);
    if (engine::Node* center = getObject("_nodeCenter"))
        center->setPosition(engine::Vec2(0, -0.5f * getContentSize().height));
    _preloader->registerCard(id, ResourcePreloader::FLAG_CPK, false);
    // The preloader is the page's own: it cancels what is left when the page goes. Files already
    // present answer at once, before the page is added: it is built all the same.
    _preloader->download([this, id] { resourceLoaded(id); }, false, true);
    // With the files already present, resourceLoaded has run inside download and hidden the
    // animation; showing it regardless would leave it on screen for good.
    if (!_preloader->isFinished()) showLoading();
}

// Runs once the download completes. The loading animation is hidden even when no picture could be
// created.
void PrinceVersionSelectPage::resourceLoaded(long id) {
    if (auto* picture = EmotionalPrince::create(kPictureSituation)) {
        picture->setTextureScale(0.5f);
        picture->setCardId(id);
        picture->reloadAsync([picture] {
            picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            picture->setScale(0.5f);
        });
        // An id found among the cards is judged by its meet status: 0 is met, 2 gives text 1744,
        // any other value 1745. An id that is not a card counts as a style, which is met when the
        // account has a row for it.
        int notMet = 0; // 0 met, else the text of why not
        if (MCardDao::isById(id)) {
            const int status = CardMeetLogic::getMeetStatus(id);
            notMet = status == 0 ? 0 : (status == 2 ? 1744 : 1745);
        } else if (!TUserPrinceStyleDao::isById(PlatformUtils::getAccountId<long long>(), id)) {
            notMet = 1745;
        }
        picture->setColor(notMet != 0 ? _color3BGray : _color3BWhite);
        if (notMet != 0) {
            setText("_textNotMeet", lang(notMet == 1744 ? "01744" : "01745"));
            setNodeVisible("_textNotMeet", true);
        }
        if (engine::Node* body = getObject("_nodePrinceBody")) body->addChild(picture);
    }
    hideLoading();
}

// ---- the selector

PrinceVersionSelectView* PrinceVersionSelectView::create() {
    return engine::createAutoreleased<PrinceVersionSelectView>();
}

PrinceVersionSelectView* PrinceVersionSelectView::createFromFile() {
    auto* view = dynamic_cast<PrinceVersionSelectView*>(PartsBase::loadUI(kLayout));
    if (!view) engine::log(engine::LogLevel::Error, "PrinceVersionSelectView: %s could not be read", kLayout);
    return view;
}

bool PrinceVersionSelectView::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler PrinceVersionSelectView::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    static constexpr handlertable::Button<PrinceVersionSelectView> kButtons[] = {
        {"onClickedOk", &PrinceVersionSelectView::onClickedOk},
        {"onClickedCancel", &PrinceVersionSelectView::onClickedCancel},
    };
    // Names not in the table, and other targets, fall through to the base class.
    if (target == this)
        if (engine::SEL_CCControlHandler handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

std::int64_t PrinceVersionSelectView::mainCardOf(std::int64_t cardId) {
    return MAlternativeCardDao::isById(cardId) ? MAlternativeCardDao::selectById(cardId).mainCardId : cardId;
}

// The id is first brought back to a base card. An evolved card is replaced by the card it evolved
// from, then an alternative by its main card; a style starts from its base card. For example, if
// card 20 evolved from 10, and 10 is an alternative of 5, the list is built around 5 and the index
// points at 10.
std::vector<long> PrinceVersionSelectView::buildVersionList(long id, bool isCard, long& index) {
    std::int64_t shown = id;
    std::int64_t base = 0;
    if (isCard) {
        const auto before = MCardEvolutionCustomDao::selectByEvolutionedCardId(id).collectTo();
        if (!before.empty()) shown = before.front().cardId;
        base = mainCardOf(shown);
    } else {
        base = mainCardOf(MPrinceStyleDao::selectById(id).baseCardId);
    }
    std::vector<MAlternativeCard> alternatives =
        MAlternativeCardCustomDao::selectByMainCardId(base).collectTo();
    // The stable sort keeps the query's order for alternatives with the same seqNo.
    std::stable_sort(alternatives.begin(), alternatives.end(),
                     [](const MAlternativeCard& a, const MAlternativeCard& b) { return a.seqNo < b.seqNo; });
    const ConfigCardReleaseInfo* release = ConfigCardReleaseInfo::getInstance();
    // The base card goes in without a release check, so the list always has a first entry for
    // index 0 to refer to.
    std::vector<long> versions{static_cast<long>(base)};
    for (const MAlternativeCard& alternative : alternatives) {
        if (release->isReleased(MCardDao::selectById(alternative.cardId).cardId))
            versions.push_back(static_cast<long>(alternative.cardId));
    }
    auto [it, end] = MPrinceStyleDao::selectAll();
    for (; it != end; ++it)
        if (it->second.baseCardId == base && release->isReleased(it->second.princeStyleId))
            versions.push_back(static_cast<long>(it->second.princeStyleId));
    // A version that was left out, such as an unreleased alternative, is not found here, and the
    // selector opens on the base card instead.
    const auto found = std::find(versions.begin(), versions.end(), static_cast<long>(shown));
    index = found == versions.end() ? 0 : static_cast<long>(found - versions.begin());
    return versions;
}

// Changes the list and index alone; pages already built are replaced when setupPageView next runs.
void PrinceVersionSelectView::setBaseCardId(long id, bool isCard) {
    _versionIds = buildVersionList(id, isCard, _currentIndex);
}

void PrinceVersionSelectView::onEnter() {
    PartsBase::onEnter();
    setupPageView();
    setupArrowButton();
    setupArrowButtonVisible();
}

void PrinceVersionSelectView::onExit() {
    PartsBase::onExit();
}

// The bounds check also covers a view that was never given an id: its list is empty, so OK reports
// nothing.
void PrinceVersionSelectView::onClickedOk(engine::Ref*, unsigned int) {
    if (_onOk && _currentIndex >= 0 && static_cast<std::size_t>(_currentIndex) < _versionIds.size())
        _onOk(_versionIds[_currentIndex]);
}

void PrinceVersionSelectView::onClickedCancel(engine::Ref*, unsigned int) {
    if (_onCancel) _onCancel();
}

// Runs on every enter, so a page view left from an earlier one is removed and rebuilt at the
// current index.
void PrinceVersionSelectView::setupPageView() {
    engine::Node* holder = getObject("_nodePageView");
    if (!holder) return;
    holder->setContentSize(engine::Director::getInstance()->getWinSize());
    if (_pageView) _pageView->removeFromParent();
    _pageView = ImprovedPageView::create();
    _pageView->setTouchEnabled(true);
    _pageView->setContentSize(holder->getContentSize());
    // Both callbacks share this handler. Whichever comes first moves _currentIndex, and a second
    // call for the same page returns at once. After an arrow tap moveTo has already set the index,
    // so the scroll's arrival at that page does no work here either.
    auto changed = [this](std::int64_t page) {
        if (page == _currentIndex) return;
        _currentIndex = static_cast<long>(page);
        setupPage(_currentIndex);
        setupArrowButtonVisible();
    };
    _pageView->pageChangedCallback = [changed](std::int64_t page, int) { changed(page); };
    _pageView->pageChangeStartCallback = [changed](std::int64_t page, std::int64_t) { changed(page); };
    holder->addChild(_pageView);
    // Every version gets an empty layout up front, so that a page number equals its index in
    // _versionIds; setupPage puts the content in later.
    for (std::size_t i = 0; i < _versionIds.size(); ++i) {
        engine::Layout* page = engine::Layout::create();
        page->setContentSize(_pageView->getContentSize());
        _pageView->addPage(page);
    }
    // The old entries point to pages that went with the former page view. Keeping them would make
    // setupPage take the new, empty layouts for built ones.
    _builtPages.clear();
    setupPage(_currentIndex);
    _pageView->scrollToPage(_currentIndex);
}

void PrinceVersionSelectView::setupPage(long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _versionIds.size()) return;
    const long id = _versionIds[index];
    const bool isCard = MCardDao::isById(id);
    // The name and the style mark belong to the whole view, not to a page, so they are refreshed
    // before the return for pages already built.
    setText("_txtVersionName",
            isCard ? MCardDao::selectById(id).shortDetail : MPrinceStyleDao::selectById(id).styleName);
    setNodeVisible("_imgStyle", !isCard);
    if (_builtPages.count(index) || !_pageView) return;
    engine::Layout* holder = _pageView->getPage(index);
    auto* page = dynamic_cast<PrinceVersionSelectPage*>(PartsBase::loadUI(PrinceVersionSelectPage::kLayout));
    // Nothing is recorded on failure, so the next visit to this index tries to load the page
    // again.
    if (!holder || !page) return;
    const engine::Size size = _pageView->getContentSize();
    // The page's origin goes to the middle of the holder's top edge: (320, 960) for a size of 640
    // by 960. setCardInfo offsets the centre node downwards from there.
    page->setPosition(engine::Vec2(size.width * 0.5f, size.height));
    page->setContentSize(size);
    page->setCardInfo(id);
    _builtPages[index] = page;
    holder->addChild(page);
}

// The index is set before the scroll starts, so page callbacks for the target see no change. Steps
// past either end are ignored, as is the current index.
void PrinceVersionSelectView::moveTo(long index) {
    if (index == _currentIndex || index < 0 || static_cast<std::size_t>(index) >= _versionIds.size()) return;
    _currentIndex = index;
    if (_pageView) _pageView->scrollToPage(index);
    setupPage(index);
    setupArrowButtonVisible();
}

void PrinceVersionSelectView::setupArrowButton() {
    // The page the view is moving to counts, so a second tap during the scroll goes one further.
    if (auto* left = dynamic_cast<SwipeLeft*>(getObject("_leftButton")))
        left->callback = [this](SwipeLeft*) { moveTo(_currentIndex - 1); };
    if (auto* right = dynamic_cast<SwipeLeft*>(getObject("_rightButton")))
        right->callback = [this](SwipeLeft*) { moveTo(_currentIndex + 1); };
}

// With three versions, index 0 shows just the right arrow, 1 both and 2 just the left. A single
// version shows neither.
void PrinceVersionSelectView::setupArrowButtonVisible() {
    setNodeVisible("_leftButton", _currentIndex > 0);
    setNodeVisible("_rightButton", _currentIndex + 1 < static_cast<long>(_versionIds.size()));
}
