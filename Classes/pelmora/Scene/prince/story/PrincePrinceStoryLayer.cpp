#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryLayerParameter.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySerchPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

bool rejects(const CardSelectCondtion& condition, const MCard& card) {
    return condition.predicate && !condition.predicate(card);
}

const char* const kArrows[] = {"ccb_left", "ccb_right", "ccb_left2", "ccb_right2", "ccb_left3", "ccb_right3"};
} // namespace

PrincePrinceStoryLayer* PrincePrinceStoryLayer::create() {
    return engine::createAutoreleased<PrincePrinceStoryLayer>();
}

PrincePrinceStoryLayer::~PrincePrinceStoryLayer() {
    ConfigSectionTutorial::getInstance()->setDelegate(nullptr);
    ConfigPrinceStory::getInstance()->setDelegate(nullptr);
    if (_storyListConfig) _storyListConfig->setDelegate(nullptr);
}

bool PrincePrinceStoryLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrincePrinceStoryLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    if (target != this || !name) return nullptr;
    if (std::string(name) == "btnEvent:") return cccontrol_selector(PrincePrinceStoryLayer::btnEvent);
    return nullptr;
}

void PrincePrinceStoryLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

std::vector<PrincePrinceStoryLayer::Entry> PrincePrinceStoryLayer::listEntries(const SearchParameter& search,
                                                                               std::int64_t now) {
    std::vector<MCard> candidates;
    auto [begin, end] = MCardDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (DateUtil::timeValueOf(it->second.releaseDate) <= now) candidates.push_back(it->second);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const MCard& a, const MCard& b) { return a.bookNo < b.bookNo; });
    const long account = PlatformUtils::getAccountId<long>();
    std::vector<Entry> entries;
    for (const MCard& card : candidates) {
        if (card.archiveViewType == 3 || card.bookViewType == 0 || card.enhanceType != 0) continue;
        if (card.archiveViewType == 1 && CardMeetLogic::getMeetStatus(card.cardId) == 1) continue;
        const auto leading = MCardEvolutionCustomDao::selectByEvolutionedCardId(card.cardId);
        if (leading.begin() != leading.end()) continue;
        if (rejects(search.attr, card) || rejects(search.rarity, card) || rejects(search.princeName, card) ||
            rejects(search.cvName, card) || rejects(search.age, card) || rejects(search.storyState, card))
            continue;
        entries.emplace_back(TUserCardBookDao::isById(account, card.cardId), card);
    }
    return entries;
}

// ---- entering

void PrincePrinceStoryLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    auto navigate = [this](PelmoraSceneType type) {
        _nextSceneType = type;
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    setCaption(SCENE_PRINCE_PRINCE_STORY, true, this);
    if (!_sceneParameter || !_sceneParameter->returnFromDetail)
        ConfigPrinceStory::getInstance()->clearParam();
    if (!_storyListConfig) _storyListConfig = ConfigPrinceStoryList::getInstance();
    _storyListConfig->setDelegate(this);
    _storyListConfig->request();
    createTableViewData();
    if (engine::Node* scroll = getObject("node_scroll")) {
        engine::Size size = scroll->getContentSize();
        size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position");
        scroll->setContentSize(size);
    }
    createTableView();
    bool hasNew = false;
    auto [begin, end] = TUserCardStoryStatusDao::selectAll();
    for (auto it = begin; it != end && !hasNew; ++it)
        hasNew = it->second.playStatus == 0;
    setNodeVisible("node_story", hasNew);
    const int targets[] = {-1, 1, -2, 2, -2, 2}; // -1/+1 a page, -2 the first, 2 the last
    for (int i = 0; i < 6; ++i) {
        auto* arrow = getObjectAs<SwipeLeft>(kArrows[i]);
        if (!arrow) continue;
        const int target = targets[i];
        arrow->callback = [this, target](SwipeLeft*) { onArrow(target); };
    }
}

void PrincePrinceStoryLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    princestory::checkSectionTutorial(this, SCENE_PRINCE_PRINCE_STORY);
}

void PrincePrinceStoryLayer::onArrow(int target) {
    playSE("11001");
    if (!_pageView) return;
    const int current = static_cast<int>(_pageView->getCurPageIndex());
    int page = target == -2 ? 0 : target == 2 ? lastPage() : current + target;
    // Before the first arrow update the arrows stand as the layout has them: a press past an
    // end stays on the end page.
    page = std::clamp(page, 0, std::max(lastPage(), 0));
    scrollToPage(page);
    setArrowBtn();
}

// ---- the list and its pages

void PrincePrinceStoryLayer::createTableViewData() {
    _searchParameter = ConfigPrinceStory::getInstance()->getSearchParamPrince();
    _entries = listEntries(_searchParameter, ConfigBase::_ttServerTime);
    const auto inBook =
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.first; });
    setText("txt_num", PelmoraFormat::format("%d/%zu", static_cast<int>(inBook), _entries.size()));
}

int PrincePrinceStoryLayer::pageCountOfView() const {
    return _pageView ? static_cast<int>(_pageView->getPages().size()) : 0;
}

void PrincePrinceStoryLayer::createTableView() {
    if (_pageView) {
        _pageView->removeFromParent();
        _pageView = nullptr;
        _shownPage = -1;
        setNodeVisible("ccb_left", false);
        setNodeVisible("ccb_right", false);
        setText("txt_move", "1/1");
    }
    if (_entries.empty()) {
        _searchParameter.pageIndex = 0;
        _searchParameter.pageCount = 0;
        return;
    }
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "PrincePrinceStoryLayer: the layout has no node_scroll");
        return;
    }
    const engine::Size size = scroll->getContentSize();
    _pageView = ImprovedPageView::create();
    _pageView->setTouchEnabled(true);
    _pageView->setContentSize(size);
    _pageView->addEventListener([this](engine::Ref*, engine::PageView::EventType) {
        setArrowBtn();
        createPrevNextPage();
    });
    _pageView->pageChangedCallback = [this](std::int64_t, int) {
        setArrowBtn();
        createPrevNextPage();
    };
    _pageView->pageChangeStartCallback = [this](std::int64_t target, std::int64_t) {
        createStoryItemNodeByPage(static_cast<int>(target));
    };
    scroll->addChild(_pageView);
    _columns = kColumns;
    _rows = static_cast<int>(size.height / kItemHeight);
    const int perPage = _rows * _columns;
    const int count = static_cast<int>(_entries.size());
    _searchParameter.pageCount = perPage > 0 ? (count + perPage - 1) / perPage : 1;
    for (int i = 0; i < _searchParameter.pageCount; ++i) {
        engine::Layout* page = engine::Layout::create();
        page->setContentSize(size);
        _pageView->addPage(page);
    }
    // A page saved before the list shrank (on the detail screen) is brought into range.
    _searchParameter.pageIndex = std::clamp(_searchParameter.pageIndex, 0, _searchParameter.pageCount - 1);
    scrollToPage(_searchParameter.pageIndex);
}

void PrincePrinceStoryLayer::createStoryItemNodeByPage(int page) {
    if (!_pageView || page < 0 || page >= pageCountOfView()) return;
    engine::Layout* holder = _pageView->getPage(page);
    if (!holder || !holder->getChildren().empty()) return;
    for (int r = 0; r < _rows; ++r)
        for (int c = 0; c < _columns; ++c) {
            const int index = c + _columns * (r + page * _rows);
            if (index >= static_cast<int>(_entries.size())) continue;
            if (PrinceStoryItem* item = createPageNode(index, r, c)) holder->addChild(item);
        }
}

PrinceStoryItem* PrincePrinceStoryLayer::createPageNode(int index, int row, int column) {
    auto* item = dynamic_cast<PrinceStoryItem*>(PartsBase::loadUI(kItemLayout));
    if (!item) {
        engine::log(engine::LogLevel::Error, "PrincePrinceStoryLayer: %s cannot be read", kItemLayout);
        return nullptr;
    }
    item->setTag(index + kItemTagBase);
    item->setCallbackOnClick([this](PrinceStoryItem* touched) { onTouchPrince(touched); });
    item->setDispData(_entries[index].second, _pageView);
    const engine::Size page = getNodeContentSize("node_scroll");
    const engine::Size cell = item->getContentSize();
    const float w = cell.width + 5;
    const float h = cell.height + 5;
    const float x = (page.width - _columns * w) / 2 + column * w + 3;
    const float y = page.height - ((page.height - _rows * h) / 2 + (row + 1) * h + 3);
    item->setPosition(engine::Vec2(x, y));
    return item;
}

void PrincePrinceStoryLayer::createPrevNextPage() {
    if (!_pageView) return;
    const int current = static_cast<int>(_pageView->getCurPageIndex());
    if (current > 0) createStoryItemNodeByPage(current - 1);
    if (current < lastPage()) createStoryItemNodeByPage(current + 1);
}

void PrincePrinceStoryLayer::scrollToPage(int page) {
    if (!_pageView) return;
    page = std::clamp(page, 0, std::max(lastPage(), 0));
    createStoryItemNodeByPage(page);
    _pageView->scrollToPage(page);
}

void PrincePrinceStoryLayer::setArrowBtn() {
    if (!_pageView) return;
    const int current = static_cast<int>(_pageView->getCurPageIndex());
    if (current == _shownPage) return;
    const int pages = pageCountOfView();
    _shownPage = current;
    _searchParameter.pageIndex = current;
    if (getObject("ccb_left") && getObject("ccb_right")) {
        setNodeVisible("ccb_left", pages >= 2 && current > 0);
        setNodeVisible("ccb_right", pages >= 2 && current < pages - 1);
    }
    setText("txt_move", PelmoraFormat::format("%d/%zu", current + 1, static_cast<std::size_t>(pages)));
}

// ---- buttons and the princes

void PrincePrinceStoryLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    engine::Node* holder = getParent() ? getParent() : this;
    const std::string& name = button->getName();
    if (name == "btn_serch") {
        playSE("11001");
        PrinceGallerySerchPopup* popup = PrinceGallerySerchPopup::createFromFile();
        if (!popup) return;
        popup->setName("pelmora-popup-PrinceGallerySerchPopup");
        popup->setDispData(PrinceGallerySerchPopup::DISP_PRINCE_STORY,
                           ConfigPrinceStory::getInstance()->getSearchParamPrince());
        popup->setCallbackOnClick([this](PrinceGallerySerchPopup* p) {
            ConfigPrinceStory::getInstance()->setSearchParamPrince(p->getSearchParameter());
            createTableViewData();
            createTableView();
            p->setIsMovePage(true);
            setNodeVisible("node_info", _entries.empty());
        });
        holder->addChild(popup);
    } else if (name == "btn_move") {
        playSE("11001");
        PrinceGalleryPagePopup* popup = PrinceGalleryPagePopup::createFromFile();
        if (!popup) return;
        popup->setName("pelmora-popup-PrinceGalleryPagePopup");
        popup->setCallbackOnClick([this](int page) {
            playSE("11001");
            _searchParameter.pageIndex = page;
            scrollToPage(page);
        });
        popup->setDispData(_searchParameter.pageCount);
        holder->addChild(popup);
    } else if (name == "btn_story") {
        NewStoryListLayerParameter parameter;
        parameter.beforeSceneId = SCENE_PRINCE_PRINCE_STORY;
        parameter.startTab = 5;
        ApplicationManager::getInstance()->changeScene(SCENE_NEW_STORY_LIST, parameter);
    }
}

void PrincePrinceStoryLayer::onTouchPrince(PrinceStoryItem* item) {
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    config->setSearchParamPrince(_searchParameter);
    config->setOriginalCardId(item->getMCard().cardId);
    config->setSelectUserCardId(0);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PRINCE_PRINCE_STORY_DETAIL, nullptr));
}

// ---- leaving

void PrincePrinceStoryLayer::keyBackClicked(engine::Event*) {
    PelmoraPopupBase* current = getCurrentPopup();
    if (current && current->isOpen()) {
        hidePopup(true);
        return;
    }
    engine::Node* holder = getParent() ? getParent() : this;
    auto closing = [&](const char* name, auto* typed) -> PartsBase* {
        engine::Node* node = holder->getChildByName(name);
        auto* popup = dynamic_cast<decltype(typed)>(node);
        return popup && !popup->getIsMovePage() ? popup : nullptr;
    };
    PartsBase* popup =
        closing("pelmora-popup-PrinceSelectPopup", static_cast<PrinceGallerySelectPopup*>(nullptr));
    if (!popup)
        popup =
            closing("pelmora-popup-PrinceGallerySerchPopup", static_cast<PrinceGallerySerchPopup*>(nullptr));
    if (!popup)
        popup =
            closing("pelmora-popup-PrinceGalleryPagePopup", static_cast<PrinceGalleryPagePopup*>(nullptr));
    if (popup) {
        playSE("11002");
        popup->setIsMovePage(true);
        popup->hide(0.0f);
        return;
    }
    pressedBack(nullptr);
}

void PrincePrinceStoryLayer::pressedBack(Caption*) {
    playSE("11002");
    _nextSceneType = SCENE_LAST;
    hideCaption();
}

void PrincePrinceStoryLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PrincePrinceStoryLayer::notifyCaptionEndComplete(Caption*) {
    if (_nextSceneType < 0) return;
    princestory::changeAfterCaption(_nextSceneType);
}

void PrincePrinceStoryLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    princestory::onSectionTutorialReply(this, SCENE_PRINCE_PRINCE_STORY, apiPath);
}

void PrincePrinceStoryLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (apiPath == "tutorial/exec/finish") princestory::removeSectionTutorialParts(this);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}
