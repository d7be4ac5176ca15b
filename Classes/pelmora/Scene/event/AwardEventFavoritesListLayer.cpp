/*
 * Shows the cards the player has voted for, either as a main ranking with up to three princes on
 * stage or as one winner per category. onNodeLoaded prepares the layout and the event data, and
 * updateScene redraws the page for the current mode after entry, a page switch or a vote. It reads
 * the vote table into rows, builds the list from them, then the fullscreen list or the princes.
 * Nearly every input first checks the move-page flag, which is set while a layout sequence runs or
 * the screen is leaving. Votes pass through voteButtonAction, which checks the term and the items
 * before starting one.
 */
#include "Classes/pelmora/Scene/event/AwardEventFavoritesListLayer.h"

#include <algorithm>
#include <map>
#include <memory>

#include "Classes/pelmora/Scene/event/AwardEventNominatedListLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/TapCheckArea.h"
#include "Classes/pelmora/parts/event/AwardEventVoteProcess.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

// Category sub types are numbered 1 to this value; categoryRows makes sure each of them has a row.
constexpr int kCategories = 10;

} // namespace

namespace {

constexpr const char* kNoVotePopup = "pelmora-popup-no-vote";
constexpr const char* kNoItemPopup = "pelmora-popup-no-item";
constexpr const char* kOutOfDatePopup = "pelmora-popup-out-of-date";
constexpr const char* kHeartParticle = "pelmora/images/effects/particles/pd_heart.plist";
const engine::Color3B kTitleColour(180, 129, 66);

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

// What the rankings need from one stored voting row, with the last vote's date turned into a
// number so that ties can be settled by a plain comparison.
struct Vote {
    std::int64_t cardId;
    int count;
    std::int64_t last;
    VotingSubType subType;
};

// Collects the rows that match the current account, this event and this voting type. Rows of other
// accounts or events can sit in the same table, so all three tests are needed. The result keeps
// the table's order; sorting is left to the caller.
std::vector<Vote> votesOf(const AwardEventInfoDto& event, VotingType type) {
    const long long account = PlatformUtils::getAccountId<long long>();
    std::vector<Vote> votes;
    auto [row, end] = TVotingStatusDao::selectAll();
    for (; row != end; ++row) {
        const TVotingStatus& s = row->second;
        if (s.accountId != account || s.awardEventId != event.awardEventId || s.votingType != type) continue;
        votes.push_back({s.cardId, s.voteCount, DateUtil::timeValueOf(s.lastVoteDate), s.votingSubType});
    }
    return votes;
}

} // namespace

// Builds the main ranking: most votes first, equal counts with the latest vote first, and at most
// ten rows. The stable sort leaves votes equal in both respects in table order. No votes give an
// empty result, which makes updateListView open a popup.
std::vector<AwardEventRankingDto>
AwardEventFavoritesListLayer::grandprixRows(const AwardEventInfoDto& event) {
    std::vector<Vote> votes = votesOf(event, VotingType::Main);
    std::stable_sort(votes.begin(), votes.end(), [](const Vote& a, const Vote& b) {
        return a.count != b.count ? a.count > b.count : a.last > b.last;
    });
    const std::string unit = AwardEventLogic::getVotingItemInfoByVotingType(event, VotingType::Main).unitName;
    std::vector<AwardEventRankingDto> rows;
    for (std::size_t i = 0; i < votes.size() && i < 10; ++i) {
        // Equal counts share a rank, and the next lower count takes its position as rank: counts
        // 9, 7, 7, 3 give ranks 1, 2, 2, 4. The rank is read from the previous row, so rows must
        // be filled in order.
        const int rank =
            i > 0 && votes[i].count == votes[i - 1].count ? rows.back().rank : static_cast<int>(i) + 1;
        rows.push_back({votes[i].cardId, rank, votes[i].count, VotingSubType{}, unit});
    }
    return rows;
}

// Keeps one leading card per sub type and then adds placeholder rows for the sub types without
// votes. Because every number from 1 to 10 ends up either among the winners or among the
// placeholders, the result is never empty.
std::vector<AwardEventRankingDto> AwardEventFavoritesListLayer::categoryRows(const AwardEventInfoDto& event) {
    std::map<int, Vote> winners;
    for (const Vote& vote : votesOf(event, VotingType::Category)) {
        const int sub = static_cast<int>(vote.subType);
        auto it = winners.find(sub);
        // A higher count wins; at equal counts the later vote wins. The >= also lets the row read
        // later replace the earlier one when even the times are equal.
        if (it == winners.end() || vote.count > it->second.count ||
            (vote.count == it->second.count && vote.last >= it->second.last))
            winners[sub] = vote;
    }
    const std::string unit =
        AwardEventLogic::getVotingItemInfoByVotingType(event, VotingType::Category).unitName;
    std::vector<AwardEventRankingDto> rows;
    // The map is ordered by sub type, so voted categories come first in ascending order and the
    // placeholders follow. Votes in 2 and 5 give the order 2, 5, 1, 3, 4, 6 and so on up to 10.
    for (const auto& [sub, vote] : winners)
        rows.push_back({vote.cardId, 1, vote.count, vote.subType, unit});
    // Card id 0 marks a row with no card. The fullscreen list drops rows whose card is unknown to
    // MCardDao, and the vote button sends them to the nominated list.
    for (int sub = 1; sub <= kCategories; ++sub)
        if (!winners.count(sub)) rows.push_back({0, 0, 0, VotingSubType{sub}, unit});
    return rows;
}

AwardEventFavoritesListLayer::AwardEventFavoritesListLayer() = default;

AwardEventFavoritesListLayer::~AwardEventFavoritesListLayer() = default;

engine::SEL_CCControlHandler AwardEventFavoritesListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    static constexpr handlertable::Button<AwardEventFavoritesListLayer> kButtons[] = {
        {"onClickedGrandprixButton", &AwardEventFavoritesListLayer::onClickedGrandprixButton},
        {"onClickedCategoryButton", &AwardEventFavoritesListLayer::onClickedCategoryButton},
        {"onClickedFullscreenButton", &AwardEventFavoritesListLayer::onClickedFullscreenButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void AwardEventFavoritesListLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Has to come first: the item icons set up below are chosen from this event's voting items.
    eventInfo = AwardEventLogic::getCurrentEvent();
    setupContentBackground();
    setupPrinceTouch();
    setupFullscreenTouch();
    setupPossessiveItemIcon();
    setupParticleBlendFunc();
}

void AwardEventFavoritesListLayer::setupContentBackground() {
    for (const char* name : {"_contentBackgroundGrandprix", "_contentBackgroundCategory"})
        if (engine::Node* node = getObject(name)) node->setIgnoreAnchorPointForPosition(false);
    for (const char* area : {"_tileAreaGrandprix", "_tileAreaCategory", "_tileAreaCategoryFullscreen"})
        if (getObject("_tileSprite") && getObject(area)) convertTileNode("_tileSprite", area);
}

void AwardEventFavoritesListLayer::setupPrinceTouch() {
    engine::Node* area = getObject("_princeTouchArea");
    if (!area) return;
    const float h = engine::Director::getInstance()->getWinSize().height;
    // Stretches the area from its own bottom edge to the top of the window: with a window height
    // of 1136 and a y of 300 it becomes 836 high. The tap area created next copies this size, so
    // the resize must come before it.
    area->setContentSize(engine::Size(area->getContentSize().width, h - area->getPositionY()));
    auto* tap = TapCheckArea::create();
    tap->setContentSize(area->getContentSize());
    // Taps count on the main page alone, outside fullscreen, with no sequence running and with the
    // first prince in place. Returning false leaves the touch to whatever lies beneath.
    tap->callbackOnTouchBegan([this](engine::Touch*, engine::Event*) {
        return !getIsMovePage() && mode == VotingType::Main && !isFullscreen && princes[0];
    });
    tap->callbackOnTouchEnded([this](engine::Touch* t, engine::Event*) {
        if (t) playPrinceTouchEffect(t->getLocation());
    });
    area->addChild(tap);
}

void AwardEventFavoritesListLayer::setupFullscreenTouch() {
    auto* whole = TapCheckArea::create();
    whole->setContentSize(engine::Director::getInstance()->getWinSize());
    // The area covers the whole window, so it must refuse touches outside fullscreen or it would
    // take them from the page. In fullscreen any tap ends that view.
    whole->callbackOnTouchBegan(
        [this](engine::Touch*, engine::Event*) { return !getIsMovePage() && isFullscreen; });
    whole->callbackOnTouchEnded([this](engine::Touch*, engine::Event*) {
        se("11001");
        endFullscreen();
    });
    addChild(whole);
}

void AwardEventFavoritesListLayer::setupPossessiveItemIcon() {
    setImg("_possessiveItemGrandprixSprite",
           PelmoraResourceUtil::getVotingItemIconPath(
               AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, VotingType::Main).itemId));
    setImg("_possessiveItemCategorySprite",
           PelmoraResourceUtil::getVotingItemIconPath(
               AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, VotingType::Category).itemId));
}

void AwardEventFavoritesListLayer::setupParticleBlendFunc() {
    // The cast gives null for a name the layout lacks or whose node is no particle system, and
    // such names are skipped.
    for (const char* name : {"_effectParticle1", "_effectParticle2", "_effectParticle3", "_effectParticle4"})
        if (auto* particle = dynamic_cast<engine::ParticleSystem*>(getObject(name)))
            particle->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
}

void AwardEventFavoritesListLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Shared by the main menu and the status bar so that both leave the screen the same way. It
    // returns false while the page is locked, and true once the move has been handed to leave.
    const SceneCallback menu = [this](PelmoraSceneType type) {
        if (getIsMovePage()) return false;
        leave([type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); },
              true);
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, menu);
    showStatusBar(true, 0.5f, 0.2f, menu, true);
    setCaption(SCENE_AWARD_EVENT_FAVORITES_LIST, true, this);
    hideCaptionTitle();
    if (caption) caption->setCaptionName("");
    // Comes after the menus and the caption are set up, because it may lock the page or open a
    // popup at once.
    updateScene();
}

void AwardEventFavoritesListLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// Safe to call repeatedly: it derives everything from mode and eventInfo, and the list builders
// remove their former views themselves.
void AwardEventFavoritesListLayer::updateScene() {
    const bool main = mode == VotingType::Main;
    for (const char* name : {"_possessiveItemGrandprixSprite", "_contentBackgroundGrandprixNode",
                             "_contentAreaGrandprix", "_princeNode"})
        setNodeVisible(name, main);
    for (const char* name :
         {"_possessiveItemCategorySprite", "_contentBackgroundCategoryNode", "_contentAreaCategory"})
        setNodeVisible(name, !main);
    // Hidden on each redraw; updateListViewFullscreen shows it again if the category page has no
    // card to list.
    setNodeVisible("_noItemLabelCategory", false);
    runLockingSequence(main ? "grandprixMode" : "categoryMode");
    updateSwitchButton();
    updateVoteCountLabel();
    updateItemCountLabel();
    updateListView();
}

void AwardEventFavoritesListLayer::completedAnimationSequenceNamed(const char*) {
    // The sequence's name isn't looked at: the end of any of them unlocks the page.
    setIsMovePage(false);
}

void AwardEventFavoritesListLayer::runLockingSequence(const char* sequence) {
    // Only the end of a sequence clears the lock: a layout without this one would leave the
    // screen locked for good (no button, touch or back key would answer again), so the lock
    // is set only when the sequence is there to end.
    auto* timelines = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
    if (!sequence || !timelines || !timelines->hasSequenceNamed(sequence)) return;
    timelines->runAnimationsForSequenceNamedTweenDuration(sequence, 0);
    setIsMovePage(true);
}

void AwardEventFavoritesListLayer::updateSwitchButton() {
    // The button of the page on show is disabled, so a press always means a change to the other
    // page.
    setBtnEnable("_grandprixButton", mode != VotingType::Main);
    setBtnEnable("_categoryButton", mode == VotingType::Main);
}

void AwardEventFavoritesListLayer::updateVoteCountLabel() {
    const VotingItemInfo item = AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, mode);
    setText("_voteItemCountLabel",
            longToStringWithComma(AwardEventLogic::getTotalVoteCountByVoteType(eventInfo, mode), false) +
                item.unitName);
}

void AwardEventFavoritesListLayer::updateItemCountLabel() {
    const VotingItemInfo item = AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, mode);
    setText("_possessiveItemCountLabel", longToStringWithComma(item.possessionCount, false) + item.unitName);
}

void AwardEventFavoritesListLayer::updateListView() {
    std::vector<AwardEventRankingDto> rows;
    if (mode == VotingType::Main) rows = grandprixRows(eventInfo);
    if (mode == VotingType::Category) rows = categoryRows(eventInfo);
    // This concerns the main page, since categoryRows always delivers rows. The return comes
    // before the old list is touched, so whatever is on screen stays behind the popup.
    if (rows.empty()) {
        showNoVotePopup();
        return;
    }
    if (listView) listView->removeFromParent();
    // Cleared at once because the parent's reference is gone and the returns below would otherwise
    // leave a pointer to a removed view. getShownRows relies on null meaning no list.
    listView = nullptr;
    engine::Node* parent =
        getObject(mode == VotingType::Main ? "_contentAreaGrandprix" : "_contentAreaCategory");
    if (!parent) return;
    auto* view = ListboxView<AwardEventRankingDto>::create(parent->getContentSize());
    if (!view) return;
    // The loader may create cells long after this call, when mode can have changed. It therefore
    // gets its own copies of the event id and of the mode the list was built for.
    const int eventId = eventInfo.awardEventId;
    const VotingType shownMode = mode;
    view->setCellLoader([this, eventId, shownMode]() -> ListboxCell<AwardEventRankingDto>* {
        AwardEventRankingCellNode* cell =
            AwardEventRankingCellNode::createFromFile(eventId, shownMode, false);
        if (cell)
            cell->setCallbackOnClickedVoteButton(
                [this](const AwardEventRankingDto& row) { voteButtonAction(row); });
        return cell;
    });
    // The rows and the cell count have to be in place before reloadData, which builds the cells
    // from them.
    view->setRows(rows);
    view->setCellCount(static_cast<long long>(rows.size()));
    view->reloadData();
    parent->addChild(view);
    listView = view;
    // The two calls divide the work by mode: the first acts on the category page, the second on
    // the main page, and each returns at once on the other.
    updateListViewFullscreen(rows);
    updatePrinces(rows);
}

const std::vector<AwardEventRankingDto>& AwardEventFavoritesListLayer::getShownRows() const {
    // A static empty list lets the function return a reference that stays valid even when there is
    // no view.
    static const std::vector<AwardEventRankingDto> kNone;
    return listView ? listView->getRows() : kNone;
}

void AwardEventFavoritesListLayer::updateListViewFullscreen(std::vector<AwardEventRankingDto> rows) {
    if (mode != VotingType::Category) return;
    if (fullscreenListView) fullscreenListView->removeFromParent();
    fullscreenListView = nullptr;
    engine::Node* parent = getObject("_contentAreaCategoryFullscreen");
    if (!parent) return;
    // rows is the function's own copy, so dropping the rows without a known card doesn't shorten
    // the normal list. With votes in two categories, ten rows come in and two remain.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const AwardEventRankingDto& r) { return !MCardDao::isById(r.cardId); }),
               rows.end());
    auto* view = ListboxView<AwardEventRankingDto>::create(parent->getContentSize());
    if (!view) return;
    const int eventId = eventInfo.awardEventId;
    view->setCellLoader([eventId]() -> ListboxCell<AwardEventRankingDto>* {
        return AwardEventRankingCellNode::createFromFile(eventId, VotingType::Category, true);
    });
    view->setCellCount(static_cast<long long>(rows.size()));
    // Both the count above and this test read rows before the move below; after it the vector's
    // content can't be relied on.
    setNodeVisible("_noItemLabelCategory", rows.empty());
    view->setRows(std::move(rows));
    view->setScrollBarVisible(false);
    view->reloadData();
    parent->addChild(view);
    fullscreenListView = view;
}

void AwardEventFavoritesListLayer::updatePrinces(const std::vector<AwardEventRankingDto>& rows) {
    if (mode != VotingType::Main) return;
    // The stage has three places, so later rows get no prince. With two rows, only slots 0 and 1
    // are refreshed.
    const std::size_t n = std::min<std::size_t>(rows.size(), 3);
    const auto favourites = FavoritePrinceLogic::getMainCardIdAndDispCardIdList();
    ResourcePreloader* preloader = getResourcePreloader();
    std::vector<std::pair<int, long>> steps;
    for (std::size_t i = 0; i < n; ++i) {
        std::int64_t c = rows[i].cardId;
        // Swaps a favourite's main card for the display card chosen for it; other cards are shown
        // as they are. The first matching pair decides.
        for (const auto& [main, disp] : favourites)
            if (main == c) {
                c = disp;
                break;
            }
        preloader->registerCard(c, ResourcePreloader::FLAG_ALL, false);
        // The slot and the swapped id are stored together, because the download callback runs
        // after the loop's variables are gone and holds its own copy of this list.
        steps.emplace_back(static_cast<int>(i), static_cast<long>(c));
    }
    showLoadingConnect();
    // The preloader is the layer's own and goes with it: its callback holds the layer plainly.
    preloader->download(
        [this, steps] {
            for (const auto& [slot, card] : steps)
                updatePrince(slot, card);
            // Comes after the princes have been placed, so the loading display covers the change;
            // this callback is what ends the showLoadingConnect above.
            hideLoadingLayer(0, 0);
        },
        false, true);
}

void AwardEventFavoritesListLayer::updatePrince(int slot, long cardId) {
    // princes has three entries, so any other slot is refused before it is used as an index.
    if (slot < 0 || slot >= 3) return;
    if (princes[slot]) princes[slot]->removeFromParent();
    // Emptied before the new prince is created, so a failed creation or a missing anchor node
    // leaves an empty slot instead of a pointer to the removed one.
    princes[slot] = nullptr;
    EmotionalPrince* prince = EmotionalPrince::create(CardViewSituationType(2602));
    if (!prince) return;
    prince->setScale(0.58f);
    prince->setCardId(cardId);
    prince->reload();
    // Takes the horizontal anchor from the card's face, so that faces line up over the slot's
    // position however the figure stands. The vertical anchor is a fixed 72% of the height.
    prince->setAnchorPoint(engine::Vec2(prince->getFaceCenterAnchorPoint().x, 0.72f));
    prince->startBlinking();
    engine::Node* anchor = getObject((PelmoraFormat::format("_princeAnchorPositions[%d]", slot)).c_str());
    if (!anchor) return;
    anchor->addChild(prince);
    // Stored only once the anchor node holds the prince as a child; that parent is what keeps the
    // object alive.
    princes[slot] = prince;
}

void AwardEventFavoritesListLayer::playPrinceTouchEffect(const engine::Vec2& location) {
    const float w = getNodeContentSize("_princeTouchArea").width;
    // Splits the width into left, right and centre. With a width of 640, x up to 192 means slot 1,
    // x from 448 means slot 2, and anything between means slot 0, the first row's prince.
    const int slot = location.x <= 0.3f * w ? 1 : location.x >= 0.7f * w ? 2 : 0;
    EmotionalPrince* prince = princes[slot];
    // The tap area checks just the first prince, so slots 1 and 2 may still be empty here when
    // fewer than three cards were voted for.
    if (!prince) return;
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(prince->getCardId(), CardVoiceType(5));
    // A voice without a file is passed over, but the hearts and the tap sound still answer the
    // touch.
    if (!voice.voiceFileId.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    showParticle(kHeartParticle, location, nullptr);
    se("11005");
}

void AwardEventFavoritesListLayer::onClickedGrandprixButton(engine::Ref*, unsigned int) {
    if (getIsMovePage()) return;
    // The mode has to change before updateScene, which picks the nodes, texts and rows from it.
    mode = VotingType::Main;
    se("11001");
    updateScene();
}

void AwardEventFavoritesListLayer::onClickedCategoryButton(engine::Ref*, unsigned int) {
    if (getIsMovePage()) return;
    mode = VotingType::Category;
    se("11001");
    updateScene();
}

void AwardEventFavoritesListLayer::onClickedFullscreenButton(engine::Ref* sender, unsigned int) {
    if (getIsMovePage()) return;
    se("11001");
    startFullscreen();
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setHighlighted(false);
}

// The moves are relative to where the nodes stand, so the fullscreen start and end must alternate
// and use exactly opposite values: 200, -100, 100 and then -200, 100, -100. Nodes that don't exist
// are left out.
void AwardEventFavoritesListLayer::moveFrame(float captionDy, float menuDy, float barDy) {
    const auto move = [](engine::Node* node, float dy) {
        if (node)
            node->runAction(engine::EaseBackOut::create(engine::MoveBy::create(0.3f, engine::Vec2(0, dy))));
    };
    move(caption, captionDy);
    move(getGlobalMenu(), menuDy);
    move(getStatusBar(), barDy);
}

void AwardEventFavoritesListLayer::startFullscreen() {
    // From here on the whole-window tap area accepts touches and the prince area refuses them,
    // though both wait until the sequence below has unlocked the page.
    isFullscreen = true;
    moveFrame(200, -100, 100);
    if (mode == VotingType::Main) {
        sendRegisterActionHistory(text("00356"), text("02706"));
        runLockingSequence("grandprixShareModeIn");
    } else if (mode == VotingType::Category) {
        sendRegisterActionHistory(text("00356"), text("02707"));
        runLockingSequence("categoryShareModeIn");
    }
}

void AwardEventFavoritesListLayer::endFullscreen() {
    isFullscreen = false;
    moveFrame(-200, 100, -100);
    // The lock set here also stops a second tap from ending fullscreen again and shifting the bars
    // twice.
    runLockingSequence(mode == VotingType::Main ? "grandprixShareModeOut" : "categoryShareModeOut");
}

void AwardEventFavoritesListLayer::voteButtonAction(const AwardEventRankingDto& row) {
    if (getIsMovePage()) return;
    se("11001");
    // The checks go from general to specific: first whether voting is open, then whether the
    // player has an item for this mode. Each failure opens its own popup and changes nothing else.
    if (!AwardEventLogic::canVote(eventInfo)) {
        showOutOfDatePopup();
        return;
    }
    if (!AwardEventLogic::haveVoteItem(eventInfo, mode)) {
        showHaveNotVoteItem();
        return;
    }
    // A row with a known card starts the vote directly. A placeholder with card id 0 has nothing
    // to vote for and goes on to the choice of a nominee.
    if (MCardDao::isById(row.cardId)) {
        executeVoteSequence(static_cast<long>(row.cardId), row.votingSubType);
        return;
    }
    AwardEventNominatedListLayerParameter list = AwardEventNominatedListLayer::createDefaultSceneParam();
    // Mode and sub type go along, so the nominated list opens for the very category whose row was
    // pressed.
    list.votingType = mode;
    list.votingSubType = row.votingSubType;
    leave([list] { ApplicationManager::getInstance()->changeScene(SCENE_AWARD_EVENT_NOMINATED_LIST, list); },
          false);
}

void AwardEventFavoritesListLayer::executeVoteSequence(long cardId, VotingSubType subType) {
    // The vote itself counts for cardId; the second id affects just what is shown. Category votes
    // show the voted card unchanged.
    const long shown = mode == VotingType::Main ? getDispCardIdByEmotionalPrince(cardId) : cardId;
    startVote(cardId, shown, mode, subType, [this] { updateScene(); });
}

// Finds the card to show for a main-page vote, preferring the one already on stage. With the pair
// (10, 25), card 10 yields 25 if a prince with card 25 stands in a slot, and otherwise 10. A card
// without a pair comes back as it is.
long AwardEventFavoritesListLayer::getDispCardIdByEmotionalPrince(long cardId) const {
    for (const auto& [main, disp] : FavoritePrinceLogic::getMainCardIdAndDispCardIdList()) {
        if (main != cardId) continue;
        for (EmotionalPrince* prince : princes)
            if (prince && prince->getCardId() == disp) return static_cast<long>(disp);
        return cardId;
    }
    return cardId;
}

void AwardEventFavoritesListLayer::showNoVotePopup() {
    // Just one combination gets the popup that also removes the previous scene; any other goes
    // back with the scene history untouched.
    if (eventInfo.term == 1 && mode == VotingType::Main)
        showNoVotePopupVotingTermGrandprix();
    else
        showNoVotePopupOtherTerm();
}

void AwardEventFavoritesListLayer::showNoVotePopupVotingTermGrandprix() {
    openNoVotePopup("00349", [] {
        // The previous scene is removed first, so that it is already gone when the move back to
        // the parent starts.
        ApplicationManager::getInstance()->deletePreviousScene();
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_AWARD_EVENT_TOP, nullptr));
    });
}

void AwardEventFavoritesListLayer::showNoVotePopupOtherTerm() {
    openNoVotePopup("00351", [] {
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_AWARD_EVENT_TOP, nullptr));
    });
}

// The button doesn't change the scene itself. It locks the page and hides the caption, while the
// change waits in pendingSceneChange; keyBackClicked takes the same path and leaves the stored
// change alone.
void AwardEventFavoritesListLayer::openNoVotePopup(const char* message, std::function<void()> change) {
    viewSingleButtonPopupNegative(text(message), text("00350"), engine::CallFunc::create([this] {
                                      se("11002");
                                      // Locks the page for good, as the screen is about to be
                                      // left: no button, menu or back key may start a second move.
                                      setIsMovePage(true);
                                      hideCaption();
                                  }),
                                  kNoVotePopup);
    pendingSceneChange = std::move(change);
}

// For notices after which the player stays here: the button just closes the popup, so neither the
// lock nor pendingSceneChange is touched. The popup's name matters, because keyBackClicked decides
// by it how to close.
void AwardEventFavoritesListLayer::showNegativePopup(const std::pair<std::string, std::string>& texts,
                                                     const char* name) {
    viewSingleButtonPopupNegative(texts.first, texts.second, text("00350"), engine::CallFunc::create([this] {
                                      se("11002");
                                      hidePopup(false);
                                  }),
                                  kTitleColour, name);
}

void AwardEventFavoritesListLayer::showOutOfDatePopup() {
    showNegativePopup(AwardEventLogic::getOutOfVotingTermPopupTexts(), kOutOfDatePopup);
}

void AwardEventFavoritesListLayer::showHaveNotVoteItem() {
    if (mode == VotingType::Main)
        showHaveNotVoteItemGrandprix();
    else if (mode == VotingType::Category)
        showHaveNotVoteItemCategory();
}

void AwardEventFavoritesListLayer::showHaveNotVoteItemGrandprix() {
    showNegativePopup(AwardEventLogic::getNotHasVoteItemPopupTexts(VotingType::Main), kNoItemPopup);
}

void AwardEventFavoritesListLayer::showHaveNotVoteItemCategory() {
    showNegativePopup(AwardEventLogic::getNotHasVoteItemPopupTexts(VotingType::Category), kNoItemPopup);
}

void AwardEventFavoritesListLayer::keyBackClicked(engine::Event*) {
    // In fullscreen the back key does nothing; a tap is the way out of it.
    if (getIsMovePage() || isFullscreen) return;
    // A running vote gets the key before the popup or the screen does, and ends the handling if it
    // used it.
    if (voteProcess && voteProcess->handleBackKey()) return;
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        // A reference into the popup, so it is compared before hidePopup and not read afterwards.
        const std::string& name = popup->getName();
        if (name == kNoVotePopup) {
            se("11002");
            hidePopup(false);
            setIsMovePage(true);
            hideCaption();
        } else if (name == kNoItemPopup || name == kOutOfDatePopup) {
            se("11002");
            hidePopup(false);
        }
        // An open popup uses up the key even if its name is none of those above; otherwise the
        // press would leave the screen from under it.
        return;
    }
    pressedBack(nullptr);
}

// keyBackClicked calls this with null, so the caption argument must not be followed. The lock is
// checked again here because the call can also come from elsewhere than the key handler.
void AwardEventFavoritesListLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    se("11002");
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); }, true);
}
