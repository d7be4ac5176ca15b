/*
 * Lists the released cards that pass fixed display rules and the player's search as a paged grid,
 * and opens the story detail scene of a touched card. The search lives in ConfigPrinceStory:
 * createTableViewData copies it, rebuilds _entries from it and updates the counter, then
 * createTableView builds pages whose items are read from _entries by index, so the two must run in
 * that order. The search popup stores new conditions there and repeats both steps. The way back
 * and the menus record _nextSceneType and hide the caption, and the scene changes once the caption
 * has ended.
 */
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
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

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// A condition without a predicate rejects nothing, so an unset search field lets every card
// through.
bool rejects(const CardSelectCondtion& condition, const MCard& card) {
    return condition.predicate && !condition.predicate(card);
}
} // namespace

PrincePrinceStoryLayer* PrincePrinceStoryLayer::create() {
    return engine::createAutoreleased<PrincePrinceStoryLayer>();
}

PrincePrinceStoryLayer::PrincePrinceStoryLayer()
    : PrincePagedGridLayer(
          {"PrincePrinceStoryLayer", SCENE_PRINCE_PRINCE_STORY, kItemHeight, true, false, false},
          _searchParameter) {}

// Both configs are shared instances that can outlive this screen, so they must not keep a pointer
// to it. _storyListConfig is still null if the screen never entered.
PrincePrinceStoryLayer::~PrincePrinceStoryLayer() {
    ConfigPrinceStory::getInstance()->setDelegate(nullptr);
    if (_storyListConfig) _storyListConfig->setDelegate(nullptr);
}

void PrincePrinceStoryLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

// Works in two passes: released cards are collected and sorted by book number, then filtered. Each
// result pairs the card with whether it is in the player's card book.
std::vector<PrincePrinceStoryLayer::Entry> PrincePrinceStoryLayer::listEntries(const SearchParameter& search,
                                                                               std::int64_t now) {
    std::vector<MCard> candidates;
    auto [begin, end] = MCardDao::selectAll();
    // A card whose release time equals now already counts as released.
    for (auto it = begin; it != end; ++it)
        if (DateUtil::timeValueOf(it->second.releaseDate) <= now) candidates.push_back(it->second);
    // The stable sort keeps cards with the same bookNo in the order in which the table gave them.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const MCard& a, const MCard& b) { return a.bookNo < b.bookNo; });
    const long long account = PlatformUtils::getAccountId<long long>();
    std::vector<Entry> entries;
    for (const MCard& card : candidates) {
        if (card.archiveViewType == 3 || card.bookViewType == 0 || card.enhanceType != 0) continue;
        // Type 3 is dropped above whatever the player has done; type 1 is dropped only while the
        // card's meet status is 1.
        if (card.archiveViewType == 1 && CardMeetLogic::getMeetStatus(card.cardId) == 1) continue;
        // A card recorded as the result of a custom evolution is left out. If A evolves into B, A
        // can be listed and B is not.
        const auto leading = MCardEvolutionCustomDao::selectByEvolutionedCardId(card.cardId);
        if (leading.begin() != leading.end()) continue;
        // All six conditions must accept the card; a single rejection drops it.
        if (rejects(search.attributeCondition, card) || rejects(search.rarityCondition, card) ||
            rejects(search.princeNameCondition, card) || rejects(search.voiceActorCondition, card) ||
            rejects(search.ageCondition, card) || rejects(search.princeStatusCondition, card))
            continue;
        // The book flag doesn't filter: cards missing from the book are listed too and only lower
        // the first number of the counter.
        entries.emplace_back(TUserCardBookDao::isById(account, card.cardId), card);
    }
    return entries;
}

// ---- entering

void PrincePrinceStoryLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    // Only records the choice; the scene changes in notifyCaptionEndComplete.
    auto navigate = [this](PelmoraSceneType type) {
        _nextSceneType = type;
        hideCaption();
        return true;
    };
    showFrame(SCENE_PRINCE_PRINCE_STORY, navigate);
    // Coming back from the detail scene keeps the search that onTouchPrince stored. Any other
    // entry clears it, and this must happen before createTableViewData reads it.
    if (!_sceneParameter || !_sceneParameter->returnFromDetail)
        ConfigPrinceStory::getInstance()->clearParam();
    if (!_storyListConfig) _storyListConfig = ConfigPrinceStoryList::getInstance();
    // The delegate is set before the request, so that an answer finds this screen.
    _storyListConfig->setDelegate(this);
    _storyListConfig->request();
    createTableViewData();
    stretchScroll();
    createTableView();
    // One story with the status PLAY_STATUS_NOT_PLAYED is enough to show the node, so the loop
    // stops at the first.
    bool hasNew = false;
    auto [begin, end] = TUserCardStoryStatusDao::selectAll();
    for (auto it = begin; it != end && !hasNew; ++it)
        hasNew = it->second.playStatus == PLAY_STATUS_NOT_PLAYED;
    setNodeVisible("node_story", hasNew);
    bindArrows();
}

void PrincePrinceStoryLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    princestory::checkSectionTutorial(this, SCENE_PRINCE_PRINCE_STORY);
}

// ---- the list and its pages

void PrincePrinceStoryLayer::createTableViewData() {
    _searchParameter = ConfigPrinceStory::getInstance()->getSearchParamPrince();
    _entries = listEntries(_searchParameter, ConfigBase::_ttServerTime);
    const auto inBook =
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.first; });
    // Both numbers cover the filtered list: 45 cards in the book out of 120 entries read "45/120",
    // and a narrower search changes both.
    setText("txt_num", PelmoraFormat::format("%d/%zu", static_cast<int>(inBook), _entries.size()));
}

void PrincePrinceStoryLayer::createTableView() {
    buildPageView();
}

void PrincePrinceStoryLayer::createStoryItemNodeByPage(int page) {
    fillPage(page);
}

engine::Node* PrincePrinceStoryLayer::pageNodeAt(int index, int row, int column) {
    PrinceStoryItem* item = createPageNode(index, row, column);
    return item;
}

// index must lie within _entries, as it is used unchecked below. A layout that can't be read, or
// whose root has another type, is logged and gives nullptr.
PrinceStoryItem* PrincePrinceStoryLayer::createPageNode(int index, int row, int column) {
    auto* item = dynamic_cast<PrinceStoryItem*>(PartsBase::loadUI(kItemLayout));
    if (!item) {
        engine::log(engine::LogLevel::Error, "PrincePrinceStoryLayer: %s cannot be read", kItemLayout);
        return nullptr;
    }
    item->setTag(index + kItemTagBase);
    item->setCallbackOnClick([this](PrinceStoryItem* touched) { onTouchPrince(touched); });
    item->setDispData(_entries[index].second, _pageView);
    placeItem(item, row, column);
    return item;
}

// ---- buttons and the princes

void PrincePrinceStoryLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    // Touches are ignored once the screen is leaving.
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    engine::Node* holder = popupHolder();
    const std::string& name = button->getName();
    if (name == "btn_serch") {
        playSE("11001");
        PrinceGallerySerchPopup* popup = PrinceGallerySerchPopup::createFromFile();
        if (!popup) return;
        // backKeyPopup looks the popup up by this name, so the two strings must stay the same.
        popup->setName("pelmora-popup-PrinceGallerySerchPopup");
        // The popup opens with the stored conditions, so a new search starts from the last one.
        popup->setDispData(PrinceGallerySerchPopup::DISP_PRINCE_STORY,
                           ConfigPrinceStory::getInstance()->getSearchParamPrince());
        popup->setCallbackOnClick([this](PrinceGallerySerchPopup* p) {
            // Stored first, because createTableViewData takes the search from ConfigPrinceStory
            // and not from the popup. The empty note comes last, once _entries holds the new
            // result.
            ConfigPrinceStory::getInstance()->setSearchParamPrince(p->getSearchParameter());
            createTableViewData();
            createTableView();
            p->setIsMovePage(true);
            setNodeVisible("node_info", _entries.empty());
        });
        holder->addChild(popup);
    } else if (name == "btn_move") {
        playSE("11001");
        openPagePopup();
    } else if (name == "btn_story") {
        NewStoryListLayerParameter parameter;
        parameter.beforeSceneId = SCENE_PRINCE_PRINCE_STORY;
        parameter.startTab = 5;
        ApplicationManager::getInstance()->changeScene(SCENE_NEW_STORY_LIST, parameter);
    }
}

void PrincePrinceStoryLayer::onTouchPrince(PrinceStoryItem* item) {
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    // Stores the search behind the list on show, so that a return from the detail scene can build
    // the same list again.
    config->setSearchParamPrince(_searchParameter);
    config->setOriginalCardId(item->getMCard().cardId);
    // Replaces any user card id left from an earlier choice; the detail scene opens without a
    // parameter, so the selection goes through the config.
    config->setSelectUserCardId(0);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PRINCE_PRINCE_STORY_DETAIL, nullptr));
}

// ---- leaving

PartsBase* PrincePrinceStoryLayer::backKeyPopup(engine::Node* holder) {
    // Looks in a fixed order and gives the first popup that can be closed, or null if there is
    // none.
    PartsBase* popup = closable<PrinceGallerySelectPopup>(holder, "pelmora-popup-PrinceSelectPopup");
    if (!popup) popup = closable<PrinceGallerySerchPopup>(holder, "pelmora-popup-PrinceGallerySerchPopup");
    if (!popup) popup = closable<PrinceGalleryPagePopup>(holder, "pelmora-popup-PrinceGalleryPagePopup");
    return popup;
}

void PrincePrinceStoryLayer::pressedBack(Caption*) {
    playSE("11002");
    _nextSceneType = SCENE_LAST;
    hideCaption();
}

void PrincePrinceStoryLayer::notifyCaptionEndComplete(Caption*) {
    // A negative type means that no destination is set, so the end of the caption then changes
    // nothing.
    if (_nextSceneType < 0) return;
    princestory::changeAfterCaption(_nextSceneType);
}
