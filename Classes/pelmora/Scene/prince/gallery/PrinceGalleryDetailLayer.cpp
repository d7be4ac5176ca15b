/*
 * Pages through stills, one page to an entry, and builds the picture parts only around the page in
 * view. Entering turns the parameter's still ids into _entries, adds an empty page for each and
 * lets switchMenu do the first fill. After that, swipes, arrow taps and menu toggles end in
 * setArrowBtn, which loads the current page and its two neighbours and refreshes arrows, voice
 * button and title. _shownPage remembers the page last filled, so repeated calls for it cost
 * nothing; setting it to -1 forces a refresh. Page index and index in _entries are the same number
 * throughout.
 */
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayer.h"

#include <algorithm>

#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayerParameter.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryImage.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/story/MCardStillCustomDao.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryStillCustomDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageView.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"

PrinceGalleryDetailLayer* PrinceGalleryDetailLayer::create() {
    return engine::createAutoreleased<PrinceGalleryDetailLayer>();
}

bool PrinceGalleryDetailLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceGalleryDetailLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<PrinceGalleryDetailLayer> kButtons[] = {
        {"btnEvent:", &PrinceGalleryDetailLayer::btnEvent},
    };
    // One handler serves the layout's buttons; btnEvent tells them apart by node name.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// ---- the stills

void PrinceGalleryDetailLayer::createTableViewData() {
    _entries.clear();
    if (!_sceneParameter) {
        engine::log(engine::LogLevel::Error, "PrinceGalleryDetailLayer: opened without stills");
        return;
    }
    const long account = PlatformUtils::getAccountId<long>();
    for (int id : _sceneParameter->stillIds) {
        // A still without a master row gets no entry, so positions here can differ from those in
        // stillIds: ids 5, 6, 7 with 6 unknown become entries 0 (still 5) and 1 (still 7).
        if (!MStillDao::isById(id)) {
            engine::log(engine::LogLevel::Error, "PrinceGalleryDetailLayer: no still %d; left out", id);
            continue;
        }
        UserStillDto entry;
        entry.still = MStillDao::selectById(id);
        entry.acquired = TGetStillDao::isById(account, id);
        entry.hasVoice = MVoiceDao::isById(entry.still.voiceId);
        _entries.push_back(entry);
    }
}

PrinceGalleryImage* PrinceGalleryDetailLayer::createGalleryNode() {
    PrinceGalleryImage* image = PrinceGalleryImage::createFromFile();
    // The centre of a page, whose size createTableView takes from the same width and the same
    // node_scroll height.
    if (image)
        image->setPosition(
            engine::Vec2(getContentSize().width * 0.5f, getNodeContentSizeHeight("node_scroll") * 0.5f));
    return image;
}

void PrinceGalleryDetailLayer::createTableView() {
    // Pages are added once; a second call would put another page view over the first.
    if (_pageView) return;
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "PrinceGalleryDetailLayer: the layout has no node_scroll");
        return;
    }
    const engine::Size pageSize(getContentSize().width, scroll->getContentSize().height);
    _pageView = PrinceGalleryPageView::create();
    _pageView->setTouchEnabled(true);
    _pageView->setContentSize(pageSize);
    // The order matters: the new page and its neighbours are filled first, then the pictures two
    // pages away are let go.
    _pageView->addCustomEventListener([this](engine::Ref*, engine::PageView::EventType) {
        setArrowBtn();
        releaseUnusePageResource();
    });
    _pageView->setCallbackOnClick([this](PrinceGalleryPageView*) { switchMenu(); });
    // This callback and the listener above can both report the same page change; the _shownPage
    // check in setArrowBtn makes the later one return at once.
    _pageView->pageChangedCallback = [this](std::int64_t, int) { setArrowBtn(); };
    scroll->addChild(_pageView);

    // A part that is never put on a page: it only lends the picture size that the button placement
    // below needs.
    engine::Size imageSize;
    if (PrinceGalleryImage* probe = PrinceGalleryImage::createFromFile()) imageSize = probe->getImageSize();
    int startPage = 0;
    // Adding a page for each entry up front keeps the indices equal; the picture part is built
    // here just for the still to open on, and setArrowBtn builds the others when they come near.
    // If the wanted still was left out of _entries, the viewer opens on page 0.
    for (int i = 0; i < static_cast<int>(_entries.size()); ++i) {
        engine::Layout* page = engine::Layout::create();
        page->setContentSize(pageSize);
        _pageView->addPage(page);
        if (_sceneParameter && _entries[i].still.stillId == _sceneParameter->stillId) {
            loadPage(i);
            startPage = i;
        }
    }

    engine::Node* voice = getObject("node_voice");
    const engine::Size parent =
        voice && voice->getParent() ? voice->getParent()->getContentSize() : getContentSize();
    const engine::Size voiceButton = getNodeContentSize("btn_voice");
    const engine::Size backButton = getNodeContentSize("btn_back");
    // The picture is taken as centred in the parent, so its lower edge is at (parent - picture) /
    // 2. Half the button's height and 10 more put a centred button 10 above that edge: parent
    // 1136, picture 640, button 60 give y = 288, and the button spans 258 to 318 over an edge at
    // 248.
    setNodePosition("node_voice", parent.width - voiceButton.width * 0.5f - 10,
                    (parent.height - imageSize.height + voiceButton.height) * 0.5f + 10);
    // The mirror case at the upper left: with the same heights y is 848, so the button ends at
    // 878, 10 below the picture's upper edge at 888.
    setNodePosition("node_back", backButton.width * 0.5f + 10,
                    parent.height - (parent.height - imageSize.height + backButton.height) * 0.5f - 10);
    // Reads the position just given to node_voice, so it has to come after it. The two half
    // heights plus 10 leave a gap of 10 between the voice button and the title's background.
    setNodePositionY("node_title", getNodePositionY("node_voice") +
                                       (voiceButton.height + getNodeContentSizeHeight("img_bk")) * 0.5f + 10);
    _pageView->scrollToPage(startPage);
}

PrinceGalleryImage* PrinceGalleryDetailLayer::loadPage(int page) {
    // A part is built once per page and stays in the map while the layer lives;
    // releaseUnusePageResource drops its picture, not the part. Null means a page out of range or
    // a layout that could not be read.
    auto found = _pageImages.find(page);
    if (found != _pageImages.end()) return found->second;
    if (!_pageView || page < 0 || page >= static_cast<int>(_pageView->getPages().size())) return nullptr;
    PrinceGalleryImage* image = createGalleryNode();
    if (!image) return nullptr;
    _pageView->getPage(page)->addChild(image);
    _pageImages[page] = image;
    return image;
}

PrinceGalleryImage* PrinceGalleryDetailLayer::getPageImage(int page) const {
    auto found = _pageImages.find(page);
    return found != _pageImages.end() ? found->second : nullptr;
}

int PrinceGalleryDetailLayer::currentPage() const {
    // -1 stands for no page view; callers check the range before indexing _entries.
    return _pageView ? static_cast<int>(_pageView->getCurPageIndex()) : -1;
}

bool PrinceGalleryDetailLayer::voiceOffered() const {
    const int c = currentPage();
    return _menuShown && c >= 0 && c < static_cast<int>(_entries.size()) && _entries[c].acquired &&
           _entries[c].hasVoice;
}

std::int64_t PrinceGalleryDetailLayer::titleCardId(int stillId) const {
    std::int64_t cardId = _sceneParameter ? _sceneParameter->cardId : 0;
    // Without an opener's card the still must belong to exactly one card. With two or more there
    // is no telling whose name to show, so the id stays 0.
    if (cardId == 0) {
        const auto cards = MCardStillCustomDao::selectByStillId(stillId);
        if (cards.count() == 1) cardId = cards.begin()->cardId;
    }
    return cardId;
}

void PrinceGalleryDetailLayer::setArrowBtn() {
    const int c = currentPage();
    // Reached with no page view or with every still left out; the code below indexes _entries and
    // must not run then.
    if (c < 0 || c >= static_cast<int>(_entries.size())) {
        // Nothing to show: no arrows, no voice, no title.
        setNodeVisible("ccb_left", false);
        setNodeVisible("ccb_right", false);
        setNodeVisible("node_voice", false);
        setNodeVisible("node_title", false);
        return;
    }
    // Swipe callbacks arrive repeatedly for one page. Without this check each would set the
    // pictures again and look up the titles anew.
    if (c == _shownPage) return;
    _shownPage = c;
    setNodeVisible("node_voice", voiceOffered());
    const UserStillDto& entry = _entries[c];
    // Only the page in view may start a download. A neighbour shows its picture if the file is
    // already there; if not, its running download is cancelled. Swiping from page 3 to 4 thus
    // stops an unfinished fetch for page 3, which starts again when that page is back in view.
    if (PrinceGalleryImage* image = loadPage(c)) image->setDispData(entry.still, entry.acquired, true);
    for (int n : {c - 1, c + 1})
        if (n >= 0 && n < static_cast<int>(_entries.size()))
            if (PrinceGalleryImage* image = loadPage(n))
                image->setDispData(_entries[n].still, _entries[n].acquired, false);
    const int pages = static_cast<int>(_entries.size());
    if (getObject("ccb_left") && getObject("ccb_right")) {
        // With three pages, page 0 has just the right arrow, page 1 both and page 2 just the left.
        setNodeVisible("ccb_left", pages >= 2 && c > 0);
        setNodeVisible("ccb_right", pages >= 2 && c < pages - 1);
    }
    std::string subtitle;
    const auto stories = MStoryStillCustomDao::selectByStillId(entry.still.stillId);
    // The first story that lists the still supplies the subtitle; with none it stays empty.
    if (stories.begin() != stories.end() && MStoryDao::isById(stories.begin()->storyId))
        subtitle = MStoryDao::selectById(stories.begin()->storyId).storySubtitle;
    const std::int64_t cardId = titleCardId(entry.still.stillId);
    // With a known card, the first title line holds the main card's name and the subtitle, and the
    // still's name takes offset 0. Without one, that line is hidden, the subtitle is not shown and
    // the still's name moves to offset 1.
    if (MCardDao::isById(cardId)) {
        const std::int64_t main = CardSelectLogic::getMainCardId(cardId);
        const std::string name = MCardDao::isById(main) ? MCardDao::selectById(main).name : std::string();
        setNodeVisible("txt_title1", true);
        setText("txt_title1", PelmoraFormat::format("%s %s", name.c_str(), subtitle.c_str()));
        const engine::Vec2& at = palette::PrinceGalleryDetailLayer::ARROW_OFFSETS[0];
        setNodePosition("txt_title2", at.x, at.y);
    } else {
        setNodeVisible("txt_title1", false);
        const engine::Vec2& at = palette::PrinceGalleryDetailLayer::ARROW_OFFSETS[1];
        setNodePosition("txt_title2", at.x, at.y);
    }
    setText("txt_title2", entry.still.stillName);
    // Has to stay last: the arrows were set above by page position alone, and a hidden menu
    // overrides that.
    if (!_menuShown) {
        setNodeVisible("ccb_left", false);
        setNodeVisible("ccb_right", false);
    }
}

void PrinceGalleryDetailLayer::switchMenu() {
    // The page has not changed, so without this reset setArrowBtn would return before applying the
    // new menu state. The flag is flipped before that call because setArrowBtn and voiceOffered
    // read it.
    _shownPage = -1;
    _menuShown = !_menuShown;
    setArrowBtn();
    setNodeVisible("node_voice", voiceOffered());
    setNodeVisible("node_back", _menuShown);
    setNodeVisible("node_title", _menuShown && !_entries.empty());
}

void PrinceGalleryDetailLayer::releaseUnusePageResource() {
    // The page in view and one to either side keep their pictures. On page 5 this frees 3 and 7
    // and leaves 4 to 6. getPageImage is used instead of loadPage so that freeing never builds a
    // part.
    const int c = currentPage();
    if (PrinceGalleryImage* image = getPageImage(c + 2)) image->releaseStillImg();
    if (c > 1)
        if (PrinceGalleryImage* image = getPageImage(c - 2)) image->releaseStillImg();
}

// ---- entering and leaving

void PrinceGalleryDetailLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    createTableViewData();
    createTableView();
    if (auto* left = getObjectAs<SwipeLeft>("ccb_left")) left->callback = [this](SwipeLeft*) { onArrow(-1); };
    if (auto* right = getObjectAs<SwipeLeft>("ccb_right"))
        right->callback = [this](SwipeLeft*) { onArrow(1); };
    // _menuShown starts as false, so the first call shows the controls and fills the opening page.
    // It needs the entries and pages made above.
    switchMenu();
}

void PrinceGalleryDetailLayer::onExit() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExit();
}

void PrinceGalleryDetailLayer::onArrow(int step) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (!_pageView || _entries.empty()) return;
    // The empty check above keeps the upper bound at 0 or more, which std::clamp requires. At
    // either end the target is the current page.
    const int target = std::clamp(currentPage() + step, 0, static_cast<int>(_entries.size()) - 1);
    _pageView->scrollToPage(target);
    // If the page view still reports the old index here, this does nothing and its callbacks
    // refresh the controls later.
    setArrowBtn();
}

void PrinceGalleryDetailLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as a press too.
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "btn_back") {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        // A second tap while the scene changes would go back twice.
        setIsMovePage(true);
        ApplicationManager::getInstance()->changePreviousScene();
    } else if (name == "btn_voice") {
        if (PrinceGalleryImage* image = getPageImage(_shownPage)) {
            // Stops the voice still playing, so that a second tap or another still's voice does
            // not sound over it.
            PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
            image->playStillVoice();
        }
    }
}

void PrinceGalleryDetailLayer::keyBackClicked(engine::Event*) {
    PelmoraPopupBase* current = getCurrentPopup();
    if (current && current->isOpen()) {
        hidePopup(true);
        return;
    }
    // Goes through the button's own handler, so the key shares its sound and its guard against
    // going back twice.
    if (engine::Node* back = getObject("btn_back")) btnEvent(back, PartsBase::kTouchUpInside);
}
